// A small league's season played without display and posted, then shown in
// the roster window: the replay figures of the season reach its Stats,
// Usage and Metrics views, and the team's lines are still there.
#include <gtest/gtest.h>

#include "app/season_runner/season_runner.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "played_season.h"
#include "postgame/post_game.h"
#include "season/schedule/schedule_order.h"
#include "support/generated_league.h"
#include "support/test_host.h"
#include "teams/roster/roster_texts.h"
#include "teams/roster/roster_window.h"
#include "teams/team_slots.h"
#include "ui/dispatch.h"

namespace {

class RosterSeasonTest : public testing_support::GeneratedLeagueTest {
 protected:
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    postgame::InstallGameEnd();
  }
  void TearDown() override {
    teams::ResetRosterWindow();
    postgame::UninstallGameEnd();
    GeneratedLeagueTest::TearDown();
  }
  void PlaySeason() { ASSERT_NO_FATAL_FAILURE(app_tests::PlayScheduledSeason(44)); }
  static int ColumnOf(const ui::Grid& g, const std::string& header) {
    for (int c = 0; c < g.Cols(); ++c)
      if (g.TextMatrix(0, c) == header) return c;
    return -1;
  }
  testing_support::TestHost host;
};

TEST_F(RosterSeasonTest, ThePlayedSeasonShowsInTheReplayViews) {
  PlaySeason();
  league::LoadTeams();
  const league::TeamRecord& team = league::Teams().LeagueTeams[1];
  const int teamGames = team.Wins + team.Losses + team.Ties + team.OvertimeLosses;
  ASSERT_GT(teamGames, 0);
  league::Settings().ProgramSetup.RosterTabOption = 0;
  league::Settings().ProgramSetup.RosterDisplayOption = 1;
  league::Settings().ProgramSetup.RosterViewOption = 2;  // replay statistics
  league::SaveSetupRecord();
  bool shown = false;
  host.modalScripts["QVROSTER"] = [&](ui::Form& form) {
    auto& w = static_cast<teams::QVROSTER&>(form);
    shown = true;
    EXPECT_EQ(league::Program().StatSet, 2);
    // Stats: the season's games and points of the team's skaters.
    int games = 0, points = 0;
    for (int r = 1; r < w.RosterGrid.Rows(); ++r) {
      games = std::max(games, std::stoi(w.RosterGrid.TextMatrix(r, 4)));
      points += std::stoi(w.RosterGrid.TextMatrix(r, 7));
    }
    EXPECT_EQ(games, teamGames);
    EXPECT_GT(points, 0);
    // Usage: every regular's replay games paced over the team's schedule.
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(teams::UsageTab); });
    const int pace = ColumnOf(w.RosterGrid, "Pace");
    ASSERT_GE(pace, 0);
    int paced = 0;
    for (int r = 1; r < w.RosterGrid.Rows(); ++r)
      if (!w.RosterGrid.TextMatrix(r, pace).empty()) ++paced;
    EXPECT_GT(paced, 0);
    EXPECT_EQ(w.UsageSeasonGames, teamGames);
    // Metrics: on-ice figures of the skaters who played, Rel only beside their own.
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(teams::MetricsTab); });
    int withCorsi = 0;
    for (int r = 1; r < w.RosterGrid.Rows(); ++r) {
      const bool own = !w.RosterGrid.TextMatrix(r, 9).empty();
      withCorsi += own ? 1 : 0;
      EXPECT_EQ(own, !w.RosterGrid.TextMatrix(r, 10).empty()) << r;
    }
    EXPECT_GT(withCorsi, 0);
    ui::Dispatch([&] { w.OKCommand.UserClick(); });
  };
  teams::OpenRoster(1, 1, teams::RosterOpener::Console);
  EXPECT_TRUE(shown);
}

// A new league's plans are filled at the first load, in the team's first
// game; the lines chosen there must outlive the game's save.
TEST_F(RosterSeasonTest, ATeamThatPlayedStillShowsItsLines) {
  PlaySeason();
  league::LoadTeams();
  const league::TeamRecord& team = league::Teams().LeagueTeams[1];
  ASSERT_GT(team.Wins + team.Losses + team.Ties + team.OvertimeLosses, 0);
  league::Settings().ProgramSetup.RosterTabOption = teams::SkatersTab;
  league::Settings().ProgramSetup.RosterDisplayOption = 4;  // lines view
  league::SaveSetupRecord();
  bool shown = false;
  host.modalScripts["QVROSTER"] = [&](ui::Form& form) {
    auto& w = static_cast<teams::QVROSTER&>(form);
    shown = true;
    // Lines 1..4 and pairs 1..3 full.
    ui::Dispatch([&] { w.Linestab.UserSelectTab(0); });
    for (int line = 1; line <= 4; ++line)
      for (int place = 1; place <= 3; ++place)
        EXPECT_FALSE(w.ForwardLinesGrid.TextMatrix(line, place).empty()) << "line " << line << " place " << place;
    for (int pair = 1; pair <= 3; ++pair)
      for (int place = 1; place <= 2; ++place)
        EXPECT_FALSE(w.DefenseLinesGrid.TextMatrix(pair, place).empty()) << "pair " << pair << " place " << place;
    // The 18 skaters of those units have them, and most of them more than
    // the estimate of a skater on no unit (one hurt or scratched on the day
    // keeps his place but not his time); without the lines none has either.
    const int units = ColumnOf(w.RosterGrid, "Current Lines");
    const int toi = ColumnOf(w.RosterGrid, "Est TOI");
    ASSERT_GE(units, 0);
    ASSERT_GE(toi, 0);
    int inUnits = 0, timed = 0;
    for (int r = 1; r < w.RosterGrid.Rows(); ++r) {
      inUnits += !w.RosterGrid.TextMatrix(r, units).empty();
      const std::string est = w.RosterGrid.TextMatrix(r, toi);
      timed += !est.empty() && est != "0-2";
    }
    EXPECT_GE(inUnits, 18);
    EXPECT_GE(timed, 12);
    ui::Dispatch([&] { w.OKCommand.UserClick(); });
  };
  teams::OpenRoster(1, 1, teams::RosterOpener::Console);
  EXPECT_TRUE(shown);
}

}  // namespace
