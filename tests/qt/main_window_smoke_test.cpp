// The main window on the desktop front-end, offscreen, over a small league:
// its menu bar, button bar and season list show, and it can be grabbed.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <filesystem>

#include "app/main_window/main_menu.h"
#include "app/program_state.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/setup_file.h"
#include "support/fixture.h"
#include "support/league_builder.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"

namespace {

namespace fs = std::filesystem;

TEST(MainWindowOnScreen, ShowsMenusButtonsAndSeasons) {
  ResetProgramState();
  const fs::path root = testing_support::MakeUniqueTempFolder("zzq");
  const fs::path league = root / "Seasons" / "Harbour League";
  fs::create_directories(root / "program");
  fs::create_directories(league);
  league::ProgramState& p = league::Program();
  p.ProgramFolder = p.CurrentFolder = (root / "program").string();
  p.DataRoot = root.string();
  p.LeagueFolder = league.string();
  testing_support::LeagueBuilder builder(2019);
  builder.AddRoster(builder.AddTeam("Harbour"));
  builder.AddRoster(builder.AddTeam("Ridge"));
  builder.Write();
  league::SetupRecord setup;
  setup.FirstUseMarker = 1;
  setup.InstallDoneMarker = 129;  // past the first run's season installation
  setup.LeagueFolder = league.string();
  league::RecordFile(root / "program" / league::kSetupFileName, league::kSetupRecordLength).Put(1, setup);

  {
    ui::qt::QtHost host;
    app::QVMAINMENU window;
    window.Form_Initialize();
    ui::Dispatch([&] { window.Show(); });
    host.SyncAll();

    QMenuBar* menus = host.MenuBarOf(window);
    ASSERT_NE(menus, nullptr);
    QStringList titles;
    for (QAction* a : menus->actions()) titles << a->text();
    EXPECT_EQ(titles.size(), 12);
    EXPECT_EQ(titles.front(), "Play");
    EXPECT_EQ(titles.back(), "Exit");
    auto* play = qobject_cast<QLabel*>(host.WidgetOf(window.MainCommand[0]));
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->text(), "Play");
    EXPECT_TRUE(play->isVisible());
    auto* seasons = qobject_cast<QComboBox*>(host.WidgetOf(window.OpeningSeasonList));
    ASSERT_NE(seasons, nullptr);
    EXPECT_EQ(seasons->currentText(), "Harbour League");
    EXPECT_FALSE(host.WindowOf(window)->grab().isNull());
  }
  ResetProgramState();
  std::error_code ec;
  fs::remove_all(root, ec);
}

}  // namespace
