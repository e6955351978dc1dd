/*
 * Checks that making a league active writes its folder into the program's setup file. Each test
 * builds a small real league, calls MakeActiveLeague on a program folder, then runs StartProgram,
 * which clears the global state and reads the setup file again. What the tests compare therefore
 * comes from disk, not from values left in memory.
 */
#include "tools/leaguebuilder/league_activation.h"

#include <gtest/gtest.h>

#include "app/program_state.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "support/fixture.h"
#include "tools/leaguebuilder/league_builder.h"

using namespace league;
using testing_support::ReadFileBytes;

namespace fs = std::filesystem;

namespace {

class LeagueActivationTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // The setup record holds 70 characters of path: a short league folder.
    shortDir = testing_support::MakeUniqueTempFolder("zzL");
    // The builder throws on 19 players a team and on odd team or game counts, so keep changes
    // within those limits.
    tools::LeagueOptions options;
    options.LeagueName = "Active League";
    options.Teams = 4;
    options.Divisions = 1;
    options.PlayersPerTeam = 20;
    options.FreeAgents = 0;
    options.ScheduleGames = 6;
    options.EraAverages = testing_support::SourceDataFolder() / "era-averages.csv";
    tools::BuildLeague(shortDir, options);
  }
  void TearDown() override {
    // With an error code, a failed removal does not throw, so the base teardown still runs.
    std::error_code ec;
    fs::remove_all(shortDir, ec);
    ProgramTest::TearDown();
  }
  // The program's start-up read of the setup file.
  void StartProgram() {
    // The reset comes first, since it would wipe folders set before it.
    ResetProgramState();
    Program().ProgramFolder = programDir.string();
    Program().CurrentFolder = programDir.string();
    Program().DataRoot = dataRoot.string();
    LoadSetup();
  }
  fs::path shortDir;
};

TEST_F(LeagueActivationTest, FirstStartOpensTheLeague) {
  const fs::path fresh = programDir / "new";
  ASSERT_TRUE(tools::MakeActiveLeague(fresh, shortDir));
  // StartProgram reads programDir, so it must point at the new folder.
  programDir = fresh;
  StartProgram();
  EXPECT_EQ(Program().LeagueFolder, shortDir.string());
  EXPECT_EQ(TrimText(Rules().LeagueName.str()), "Active League");
}

TEST_F(LeagueActivationTest, KeepsTheOtherSettings) {
  StartProgram();  // a used program folder: its setup file exists
  Settings().ProgramSetup.ExportName = "Coach Orvan";
  SaveSetupRecord();
  ASSERT_TRUE(tools::MakeActiveLeague(programDir, shortDir));
  StartProgram();
  EXPECT_EQ(Program().LeagueFolder, shortDir.string());
  EXPECT_EQ(TrimText(Settings().ProgramSetup.ExportName.str()), "Coach Orvan");
}

TEST_F(LeagueActivationTest, RefusesAPathTheRecordCannotHold) {
  StartProgram();
  const auto before = ReadFileBytes(programDir / kSetupFileName);
  // The 80 characters of the last component alone exceed the record's 70, wherever the temporary
  // folder lies.
  const fs::path longPath = shortDir / std::string(80, 'x');
  EXPECT_FALSE(tools::MakeActiveLeague(programDir, longPath));
  EXPECT_EQ(ReadFileBytes(programDir / kSetupFileName), before);
}

}  // namespace
