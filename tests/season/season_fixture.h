// The demo league built into the test's league folder, opened as the
// program opens it.
#pragma once

#include "league/program_state.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "support/test_host.h"
#include "tools/leaguebuilder/league_builder.h"

namespace season_test {

// SetUp builds the league on disk before the test body runs and keeps the builder's result in
// built, whose TeamNumbers tell a test which team numbers exist.
class DemoLeagueTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    tools::LeagueOptions options = tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv");
    Customise(options);
    built = tools::BuildLeague(leagueDir, options);
  }
  // SetUp calls this before BuildLeague, so an override can still change the options; left alone,
  // they stay the demo league's.
  virtual void Customise(tools::LeagueOptions&) {}

  static league::ScheduleState& Sked() { return league::ScheduleTables(); }
  static league::TeamRecord& TeamOf(int n) { return league::Teams().LeagueTeams[n]; }

  tools::BuiltLeague built;
  testing_support::TestHost host;
};

}  // namespace season_test
