// The demo league built into the test's league folder, opened as the
// program opens it, with a headless host for the windows' messages.
#pragma once

#include "league/program_state.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "support/test_host.h"
#include "tools/league_builder.h"

namespace leaguesetup_test {

class DemoLeagueTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    built = tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv"));
  }
  tools::BuiltLeague built;
  testing_support::TestHost host;
};

}  // namespace leaguesetup_test
