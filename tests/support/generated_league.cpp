/*
 * Builds a league with the league tools in the fixture's temporary folders and loads it through
 * the app's own start-up calls, in the order seed, build, activate, load.
 */
#include "support/generated_league.h"

#include <cstdlib>

#include "app/startup.h"
#include "league/program_state.h"
#include "league/setup_file.h"
#include "tools/leaguebuilder/league_activation.h"
#include "tools/leaguebuilder/league_builder.h"

namespace testing_support {

void GeneratedLeagueTest::SetUp() {
  ProgramTest::SetUp();
  setenv("VEVUDA_HOME", root.c_str(), 1);
  setenv("VEVUDA_DATA_DIR", SourceDataFolder().c_str(), 1);
  app::ProgramFolders folders = app::ResolveProgramFolders();
  app::UseProgramFolders(folders);
  app::SeedProgramFolder(folders);
  tools::LeagueOptions options = tools::DemoLeagueOptions(SourceDataFolder() / "era-averages.csv");
  // ShapeSmallLeague comes after the defaults, so a test's values win; the whole demo league never
  // reaches it.
  if (!WholeDemoLeague()) {
    options.Teams = 4;
    options.Divisions = 1;
    options.FreeAgents = 0;
    options.ScheduleGames = 6;
    ShapeSmallLeague(options);
  }
  tools::BuildLeague(leagueDir, options);
  tools::MakeActiveLeague(league::Program().ProgramFolder, leagueDir);
  app::RunLoaders();
  // Set after the loaders so that loading cannot replace it.
  league::Settings().ProgramSetup.InstantPlay = 0;  // "Instant"
}

void GeneratedLeagueTest::TearDown() {
  unsetenv("VEVUDA_HOME");
  unsetenv("VEVUDA_DATA_DIR");
  ProgramTest::TearDown();
}

}  // namespace testing_support
