// The league date a team is loaded with is the date of its next game as the
// schedule file holds it: after the season's first games were played and
// posted, both in the program that played them and in one started again on
// the league.
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/main_window/main_menu.h"
#include "app/program_state.h"
#include "app/startup.h"
#include "league/league_lock.h"
#include "next_game_dates.h"
#include "played_season.h"
#include "app/season_runner/season_runner.h"
#include "season/console/console_window.h"
#include "season/schedule/schedule_order.h"
#include "season/season_state.h"
#include "support/this_test_again.h"

namespace {

class NextGameAfterRestartTest : public app_tests::PostingLeagueTest {
 protected:
  void ShapeSmallLeague(tools::LeagueOptions& options) const override {
    options.Teams = 6;
    options.ScheduleGames = 20;
  }
};

TEST_F(NextGameAfterRestartTest, ARosterShowsTheTeamsNextGameBeforeAndAfterTheProgramStartsAgain) {
  ASSERT_GE(app_tests::PlayOpeningGames(12, 97).size(), 12u);
  app_tests::ExpectRostersBeforeAndAfterRestart("the program that played the games");
}

// The schedule window's Save writes the games in date order between two
// runs of games, before the restart.
TEST_F(NextGameAfterRestartTest, ARosterShowsTheTeamsNextGameAfterTheScheduleWasSavedInDateOrder) {
  ASSERT_GE(app_tests::PlayOpeningGames(6, 97).size(), 6u);
  league::LoadSchedule(season::ScheduleFile());
  season::UnloadSortedSchedule();
  ASSERT_GE(app_tests::PlayOpeningGames(6, 98).size(), 6u);
  app_tests::ExpectRostersBeforeAndAfterRestart("the program that played the games");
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
  app_tests::ExpectRostersBeforeAndAfterRestart("the program that played the week");
}

// The program started again as a program of its own: started by the test
// below once the week is played, it opens the league as the program starts
// and passes when every roster shows its team's next game.
TEST(NextGameInASecondProgram, EveryRosterShowsItsTeamsNextGame) {
  if (std::getenv("ZZ_NEXT_GAME_PROGRAM") == nullptr) GTEST_SKIP() << "started by the test below only";
  testing_support::TestHost host;
  ResetProgramState();
  app::UseProgramFolders(app::ResolveProgramFolders());
  app::RunLoaders();
  app::QVMAINMENU window;
  window.Form_Initialize();
  window.Show();
  app_tests::ExpectRostersShowNextGames(host, "the program started again");
}

// This program ends as far as the league goes (its lock let go, its
// journals left as they stand) and is started again: its exit status.
int EndAndRunProgramAgain() {
  league::detail::Journals().clear();
  league::ReleaseLeagueFolder();
  return testing_support::RunThisTestAgain("NextGameInASecondProgram.EveryRosterShowsItsTeamsNextGame",
                                           {"ZZ_NEXT_GAME_PROGRAM=1"});
}

TEST_F(NextGameAfterRestartDemoTest, ARosterShowsTheTeamsNextGameInTheProgramStartedAgain) {
  ASSERT_GE(app_tests::PlayOpeningGames(40, 97, true).size(), 40u);
  EXPECT_EQ(EndAndRunProgramAgain(), 0) << "a roster of the program started again showed another date";
}

// The week played from the season console: "Play Through Oct 9", its run
// to the end, then Cancel; the program then started again.
TEST_F(NextGameAfterRestartDemoTest, ARosterShowsTheTeamsNextGameAfterAWeekPlayedFromTheConsole) {
  app::InstallSeasonRunner();
  testing_support::TestHost host;
  int year = 0;
  host.modalScripts["QVAUTOPLAY"] = [&](ui::Form& f) {
    auto& c = static_cast<season::QVAUTOPLAY&>(f);
    year = league::ScheduleTables().Schedule[1].Year;
    c.MonthView.UserClickDate(ui::Date{year, 10, 9});
    c.PlayDayCommand[2].UserClick();
    for (int ticks = 0; season::Season().RunActive == "Y" && ticks < 5000; ++ticks) host.FireTimer(c.Timer1);
    if (c.Visible()) c.Command1.UserClick();
  };
  league::Program().GameInProgress = "Y";
  season::ShowConsole();
  league::Program().GameInProgress = "N";
  ASSERT_GT(year, 1900);
  int played = 0;
  league::LoadSchedule(season::ScheduleFile());
  for (int i = 1; i <= league::ScheduleTables().ScheduleCount; ++i)
    played += league::ScheduleTables().Schedule[i].Status[0] == 'P';
  ASSERT_EQ(played, 40);  // October 3 to 9
  app_tests::ExpectRostersShowNextGames(host, "the program that played the week");
  EXPECT_EQ(EndAndRunProgramAgain(), 0) << "a roster of the program started again showed another date";
}

}  // namespace
