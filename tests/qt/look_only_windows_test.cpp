// A league another copy of the program holds, open here to look at only, on
// the desktop front-end (offscreen, real widgets): the console's Cancel and
// the roster window's Exit each close their window at one click, each click's
// refused save said once.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "league/league_lock.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "season/console/console_window.h"
#include "season/schedule/schedule_order.h"
#include "season/schedule/schedule_window.h"
#include "season/season_windows.h"
#include "support/fake_game_runner.h"
#include "support/fixture.h"
#include "support/team_outside_game.h"
#include "teams/loader/team_loader.h"
#include "teams/roster/roster_window.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"

namespace {

class LookOnlyOnScreen : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv"));
    league::LoadTeams();
    league::ReleaseLeagueFolder();
    other = ::open((leagueDir / league::kLeagueLockFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  }
  void TearDown() override {
    season::ResetSeasonWindows();
    teams::ResetRosterWindow();
    if (other >= 0) ::close(other);
    league::ResetLeagueLock();
    ProgramTest::TearDown();
  }
  // Clicks the button's widget at its centre.
  static void Click(ui::qt::QtHost& host, const ui::CommandButton& button) {
    host.SyncAll();
    auto* widget = qobject_cast<QAbstractButton*>(host.WidgetOf(button));
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isVisible());
    QTest::mouseClick(widget, Qt::LeftButton);
    host.SyncAll();
  }
  int other = -1;
};

TEST_F(LookOnlyOnScreen, CancelAndExitCloseTheirWindowsAtOneClick) {
  ui::qt::QtHost host;
  testing_support::FakeGameRunner runner;  // the console's runner; it plays nothing here
  std::vector<std::string> prompts;
  host.SetMessageBoxHook([&](QMessageBox& box) {
    prompts.push_back(box.text().toStdString());
    if (QAbstractButton* b = box.defaultButton()) b->click();
  });
  ASSERT_FALSE(league::HoldLeagueFolder(leagueDir));
  ASSERT_EQ(prompts.size(), 1u);  // the league is in use
  prompts.clear();

  season::QVAUTOPLAY& console = season::ConsoleWindow();
  ui::Dispatch([&] { console.Show(); });
  host.SyncAll();
  EXPECT_NE(console.DateLabel.Caption(), "Today");
  EXPECT_FALSE(league::TrimText(console.VisitorLabel[0].Caption()).empty());
  Click(host, console.Command1);
  EXPECT_FALSE(console.Visible());

  testing_support::LoadTeamOutsideAGame(1);
  teams::QVROSTER& roster = teams::RosterWindow();
  ui::Dispatch([&] { roster.Show(); });
  Click(host, roster.OKCommand);
  EXPECT_FALSE(roster.Visible());

  // Cancel's save and Exit's save: each refusal said, once.
  int refusals = 0;
  for (const std::string& text : prompts) refusals += text.find("nothing was saved") != std::string::npos;
  EXPECT_EQ(refusals, 2);
  EXPECT_EQ(prompts.size(), 2u);
}

// The schedule window opens without a word of the refusal; a roster Exit
// after another window's refused save still says its own.
TEST_F(LookOnlyOnScreen, TheScheduleOpensQuietlyAndEachRefusedSaveIsSaid) {
  ui::qt::QtHost host;
  std::vector<std::string> prompts;
  host.SetMessageBoxHook([&](QMessageBox& box) {
    prompts.push_back(box.text().toStdString());
    if (QAbstractButton* b = box.defaultButton()) b->click();
  });
  ASSERT_FALSE(league::HoldLeagueFolder(leagueDir));
  prompts.clear();
  auto refusals = [&] {
    int n = 0;
    for (const std::string& text : prompts) n += text.find("nothing was saved") != std::string::npos;
    return n;
  };

  season::QVSCHEDULE& schedule = season::ScheduleWindow();
  ui::Dispatch([&] {
    league::LoadSchedule(season::ScheduleFile());
    schedule.Show();
  });
  host.SyncAll();
  QTest::qWait(50);
  host.SyncAll();
  EXPECT_TRUE(schedule.Visible());
  EXPECT_EQ(prompts, std::vector<std::string>{});
  ui::Dispatch([&] { schedule.Hide(); });

  season::QVAUTOPLAY& console = season::ConsoleWindow();
  ui::Dispatch([&] { console.Show(); });
  Click(host, console.Command1);
  const int afterConsole = refusals();
  EXPECT_LE(afterConsole, 1);
  testing_support::LoadTeamOutsideAGame(1);
  teams::QVROSTER& roster = teams::RosterWindow();
  ui::Dispatch([&] { roster.Show(); });
  Click(host, roster.OKCommand);
  EXPECT_FALSE(roster.Visible());
  EXPECT_EQ(refusals(), afterConsole + 1);
}

}  // namespace
