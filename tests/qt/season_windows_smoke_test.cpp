// The schedule window and the season console on the desktop front-end,
// offscreen, over the demo league: both show and can be grabbed, the
// console in the middle of a run (a game being played). With
// ZZ_SCREENSHOT_DIR set the pictures are written there.
#include <gtest/gtest.h>

#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "league/setup_file.h"
#include "reports/save_dialogs.h"
#include "season/console/console_window.h"
#include "season/schedule/schedule_csv.h"
#include "season/schedule/schedule_window.h"
#include "season/season_state.h"
#include "season/season_windows.h"
#include "support/fake_game_runner.h"
#include "support/fixture.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"

namespace {

class SeasonWindowsOnScreen : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv"));
  }
  void Save(QWidget* window, const char* name) {
    ASSERT_NE(window, nullptr);
    const QPixmap shot = window->grab();
    EXPECT_FALSE(shot.isNull());
    if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
      shot.save(QString::fromStdString((std::filesystem::path(dir) / name).string()), "PNG");
  }
};

TEST_F(SeasonWindowsOnScreen, ScheduleWindow) {
  ui::qt::QtHost host;
  season::QVSCHEDULE window;
  ui::Dispatch([&] { window.Show(); });
  window.SkedTeamList.UserSelect(0);
  host.SyncAll();
  EXPECT_GT(window.Grid.Rows(), 1);
  Save(host.WindowOf(window), "schedule-window.png");

  // "Export CSV Schedule" shows the shared export dialog; its Save writes the
  // games one a line, four fields, no heading, no quoting.
  reports::QvCsv& dialog = reports::CsvForm();
  bool saved = false;
  std::function<void()> save = [&] {
    if (!dialog.Visible() || !host.WindowOf(dialog) || !host.WindowOf(dialog)->isVisible()) {
      QTimer::singleShot(50, save);
      return;
    }
    host.SyncAll();
    EXPECT_EQ(host.WindowOf(dialog)->windowTitle().toStdString(), "Export To CSV File");
    Save(host.WindowOf(dialog), "schedule-csv.png");
    dialog.FileNameText.SetText("sked");
    dialog.SaveCommand.UserClick();
    saved = true;
  };
  QTimer::singleShot(0, save);
  ui::Dispatch([&] { window.ExportCSVScheduleMenu.UserClick(); });
  EXPECT_TRUE(saved);
  EXPECT_FALSE(dialog.Visible());
  std::ifstream in(leagueDir / "sked.csv", std::ios::binary);
  std::string first;
  ASSERT_TRUE(std::getline(in, first));
  const std::vector<season::CsvRow> rows = season::ScheduleCsvRows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(first, rows[0][0] + "," + rows[0][1] + "," + rows[0][2] + "," + rows[0][3] + "\r");
  window.Hide();
}

TEST_F(SeasonWindowsOnScreen, ConsoleInTheMiddleOfARun) {
  ui::qt::QtHost host;
  testing_support::FakeGameRunner runner;
  league::Settings().ProgramSetup.InstantPlay = 0;
  season::QVAUTOPLAY& console = season::ConsoleWindow();
  ui::Dispatch([&] { console.Show(); });
  bool grabbed = false;
  runner.duringGame = [&] {
    if (runner.played.size() != 300 || grabbed) return;
    grabbed = true;
    host.SyncAll();
    Save(host.WindowOf(console), "console-mid-run.png");
  };
  ui::Dispatch([&] { console.PlayDayCommand[4].UserClick(); });
  for (int i = 0; i < 400 && season::Season().RunActive == "Y"; ++i) console.Timer1_Timer();
  EXPECT_TRUE(grabbed);
  ui::Dispatch([&] { console.PauseCommand.UserClick(); });
  console.Hide();
  season::ResetSeasonWindows();  // before the host goes
}

}  // namespace
