// The league date a team is loaded with is the date of its next game as the
// schedule file holds it: after the season's first games were played and
// posted, both in the program that played them and in one started again on
// the league.
#include <gtest/gtest.h>

#include "app/main_window/main_menu.h"
#include "app/program_state.h"
#include "next_game_dates.h"
#include "played_season.h"
#include "season/schedule/schedule_order.h"

namespace {

class NextGameAfterRestartTest : public testing_support::GeneratedLeagueTest {
 protected:
  void ShapeSmallLeague(tools::LeagueOptions& options) const override {
    options.Teams = 6;
    options.ScheduleGames = 20;
  }
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    postgame::InstallGameEnd();
    reports::SetStatReport([] {});
  }
  void TearDown() override {
    reports::SetStatReport(nullptr);
    postgame::UninstallGameEnd();
    GeneratedLeagueTest::TearDown();
  }
};

TEST_F(NextGameAfterRestartTest, ARosterShowsTheTeamsNextGameBeforeAndAfterTheProgramStartsAgain) {
  ASSERT_GE(app_tests::PlayOpeningGames(12, 97).size(), 12u);
  {
    testing_support::TestHost host;
    app_tests::ExpectRostersShowNextGames(host, "the program that played the games");
  }
  app_tests::StartProgramAgain();
  testing_support::TestHost host;
  app::QVMAINMENU window;
  window.Form_Initialize();
  window.Show();
  app_tests::ExpectRostersShowNextGames(host, "the program started again");
}

// The schedule window's Save writes the games in date order between two
// runs of games, before the restart.
TEST_F(NextGameAfterRestartTest, ARosterShowsTheTeamsNextGameAfterTheScheduleWasSavedInDateOrder) {
  ASSERT_GE(app_tests::PlayOpeningGames(6, 97).size(), 6u);
  league::LoadSchedule(season::ScheduleFile());
  season::UnloadSortedSchedule();
  ASSERT_GE(app_tests::PlayOpeningGames(6, 98).size(), 6u);
  {
    testing_support::TestHost host;
    app_tests::ExpectRostersShowNextGames(host, "the program that played the games");
  }
  app_tests::StartProgramAgain();
  testing_support::TestHost host;
  app::QVMAINMENU window;
  window.Form_Initialize();
  window.Show();
  app_tests::ExpectRostersShowNextGames(host, "the program started again");
}

// The demo league's first week (its games of October 3 to 9), as a person
// plays it before starting the program again.
class NextGameAfterRestartDemoTest : public NextGameAfterRestartTest {
 protected:
  bool WholeDemoLeague() const override { return true; }
};

TEST_F(NextGameAfterRestartDemoTest, ARosterShowsTheTeamsNextGameAfterTheFirstWeek) {
  // Posted in groups as the console's run posts them: the week's 40 games
  // fill more than one.
  ASSERT_GE(app_tests::PlayOpeningGames(40, 97, true).size(), 40u);
  {
    testing_support::TestHost host;
    app_tests::ExpectRostersShowNextGames(host, "the program that played the week");
  }
  app_tests::StartProgramAgain();
  testing_support::TestHost host;
  app::QVMAINMENU window;
  window.Form_Initialize();
  window.Show();
  app_tests::ExpectRostersShowNextGames(host, "the program started again");
}

}  // namespace
