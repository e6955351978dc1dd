#include "app/season_runner/posted_season.h"

#include <cstdlib>

#include "app/season_runner/season_runner.h"
#include "app/startup.h"
#include "engine/game_state.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "season/schedule/schedule_order.h"
#include "tools/leaguebuilder/league_activation.h"
#include "tools/leaguebuilder/league_builder.h"

namespace app {

namespace fs = std::filesystem;

fs::path MakeDemoLeague(const fs::path& home) {
  fs::create_directories(home);
  setenv("VEVUDA_HOME", fs::absolute(home).c_str(), 1);
  ProgramFolders folders = ResolveProgramFolders();
  UseProgramFolders(folders);
  SeedProgramFolder(folders);
  const fs::path leagueFolder = fs::absolute(home) / "Seasons" / "Demo League";
  tools::BuildLeague(leagueFolder, tools::DemoLeagueOptions(folders.InstalledData / "era-averages.csv"));
  tools::MakeActiveLeague(league::Program().ProgramFolder, leagueFolder);
  RunLoaders();
  league::Settings().ProgramSetup.InstantPlay = 0;  // "Instant"
  return leagueFolder;
}

PlayedSchedule PlayAndPostSchedule(unsigned seed, long maxGames) {
  league::SeedRandom(seed);
  EngineGameRunner runner;
  const league::ScheduleState& sked = league::ScheduleTables();
  PlayedSchedule run;
  for (int i = 1; i <= sked.ScheduleCount && (maxGames < 0 || run.Games < maxGames); ++i) {
    const league::GameRecord& game = sked.Schedule[i];
    if (game.Status.str() == "D" || game.Status.str() == "P") continue;
    std::string message;
    ++run.Games;
    if (!runner.PlayOnItsDate(i, message)) {
      if (++run.Failed <= 5) run.Failures.push_back(message);
      continue;
    }
    const engine::GameState& g = engine::Game();
    for (int side = 1; side <= 2; ++side) {
      run.Goals += g.Goals[side];
      run.Shots += g.ShotsOnGoal[side];
      run.PenaltyMinutes += g.PenaltyMinutes[side];
    }
    if (g.ShootoutRound >= 2) ++run.ShootoutGames;
  }
  return run;
}

}  // namespace app
