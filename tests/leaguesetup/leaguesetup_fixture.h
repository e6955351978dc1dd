// The demo league built into the test's league folder, opened as the
// program opens it, with a headless host for the windows' messages.
#pragma once

#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "postgame/post_game.h"
#include "support/fixture.h"
#include "support/test_host.h"
#include "tools/leaguebuilder/league_builder.h"

namespace leaguesetup_test {

class DemoLeagueTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    built = tools::BuildLeague(leagueDir,
                               tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv"));
    // The settings as the program has them after its first start, naming
    // this league.
    league::LoadSetup();
    ASSERT_TRUE(league::SetLeagueFolder(leagueDir.string()));
    ASSERT_TRUE(league::SaveSetup());
    league::LoadSetup();
    league::LoadTeams();
    league::LoadRules();
    postgame::InstallGameEnd();  // as start-up does: played games are posted
  }
  tools::BuiltLeague built;
  testing_support::TestHost host;
};

}  // namespace leaguesetup_test
