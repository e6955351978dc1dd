// The main window on the desktop front-end, offscreen, over a small league:
// its menu bar, button bar and season list show, and it can be grabbed.
#include <cmath>
#include <gtest/gtest.h>

#include <QColor>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <filesystem>
#include <vector>

#include "app/main_window/main_menu.h"
#include "app/program_state.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/setup_file.h"
#include "support/fixture.h"
#include "support/league_builder.h"
#include "ui/dispatch.h"
#include "ui/form_scaling.h"
#include "ui/qt/qt_host.h"

namespace {

namespace fs = std::filesystem;

// A data root with a two-team league, its program folder's setup past the
// first run; returns the root.
fs::path TwoTeamLeagueRoot() {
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
  return root;
}

TEST(MainWindowOnScreen, ShowsMenusButtonsAndSeasons) {
  const fs::path root = TwoTeamLeagueRoot();
  league::ProgramState& p = league::Program();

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

// The start-up montage on a real window: while the opening screen's second
// passes, window events run and the panel is painted, 0.4 of the screen wide
// and 0.7 as high, one photo in every place and the program's logo in its
// frame; after it the panel is gone.
TEST(MainWindowOnScreen, SplashIsPaintedDuringStartUp) {
  const fs::path root = TwoTeamLeagueRoot();
  fs::copy_file(testing_support::SourceDataFolder() / "Splash Logo.bmp", root / "program" / "Splash Logo.bmp");
  fs::create_directories(root / "PlayerPhotos");
  QImage red(40, 60, QImage::Format_RGB32);
  red.fill(QColor(255, 0, 0));
  ASSERT_TRUE(red.save(QString::fromStdString((root / "PlayerPhotos" / "Keller.jpg").string()), "JPG"));

  {
    ui::qt::QtHost host;
    app::QVMAINMENU window;
    window.Form_Initialize();
    // A screen grab every 50 ms, as a person would see the window.
    struct Seen {
      int grabs = 0;
      int panelWidth = 0, panelHeight = 0;
      QColor gap, photo, logo;
    } seen;
    QTimer grabber;
    QObject::connect(&grabber, &QTimer::timeout, [&] {
      QWidget* top = host.WindowOf(window);
      QWidget* panel = host.WidgetOf(window.SplashPicture);
      if (!top || !panel || !top->isVisible() || !panel->isVisibleTo(top)) return;
      const QImage shot = top->grab().toImage();
      const QPoint at = panel->mapTo(top, QPoint(0, 0));
      const QWidget* first = host.WidgetOf(window.SplashPlayerImage[0]);
      if (!first || !first->isVisibleTo(top)) return;
      ++seen.grabs;
      seen.panelWidth = panel->width();
      seen.panelHeight = panel->height();
      // Between the first two photos of the top row, and photo 0's middle.
      seen.gap = shot.pixelColor(at + QPoint(first->x() + first->width() + 2, first->y() + first->height() / 2));
      seen.photo = shot.pixelColor(at + first->geometry().center());
      // The logo's dark ground, left of its sticks, halfway down.
      if (const QWidget* logo = host.WidgetOf(window.SplashWRQImage); logo && logo->isVisibleTo(top))
        seen.logo = shot.pixelColor(at + logo->geometry().topLeft() +
                                    QPoint(logo->width() * 5 / 100, logo->height() / 2));
    });
    grabber.start(50);
    ui::Dispatch([&] { window.Show(); });
    grabber.stop();
    host.SyncAll();

    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    ASSERT_NE(host.WindowOf(window)->width(), screenWidth);  // else the two widths cannot be told apart
    ASSERT_GT(seen.grabs, 0);
    EXPECT_NEAR(seen.panelWidth, 0.4 * screenWidth, 1);
    EXPECT_NEAR(seen.panelHeight, 0.7 * 0.4 * screenWidth, 1);
    EXPECT_EQ(seen.gap, QColor(0, 64, 64));
    EXPECT_GT(seen.photo.red(), 200);
    EXPECT_LT(seen.photo.green(), 60);
    EXPECT_NEAR(seen.logo.red(), 16, 12);
    EXPECT_NEAR(seen.logo.green(), 36, 12);
    EXPECT_NEAR(seen.logo.blue(), 72, 12);
    EXPECT_FALSE(window.SplashPicture.Visible());
    EXPECT_FALSE(host.WidgetOf(window.SplashPicture)->isVisible());
  }
  ResetProgramState();
  std::error_code ec;
  fs::remove_all(root, ec);
}

// The button row at design scale (the window 18360 x 10980 when it was laid
// out): h = 1.22, Int(9.5 h) = 11 points, each button as wide as
// its caption's share of the row, one row 28 twips from the top; hovering
// lights one button, and "Setup" opens nothing while a game is in progress.
TEST(MainWindowOnScreen, ButtonRowAtDesignScale) {
  const fs::path root = TwoTeamLeagueRoot();
  league::ProgramState& p = league::Program();

  {
    ui::qt::QtHost host;
    app::QVMAINMENU window;
    window.Form_Initialize();
    ui::Dispatch([&] { window.Show(); });
    host.SyncAll();
    // Back to design scale: the opening screen's panel at its 8880 x 8430.
    ui::Dispatch([&] {
      for (int step = 0; step < 3; ++step) {
        const double sx = window.NewsPicture.Width() / 8880, sy = window.NewsPicture.Height() / 8430;
        ui::ScaleFormTo(window, window.Width() / sx, window.Height() / sy);
      }
    });
    host.SyncAll();
    ASSERT_NEAR(window.NewsPicture.Width(), 8880, 2);

    const std::vector<std::string> captions = {"Play",    "Exhibition", "Rosters",  "Standings",    "Team Reports",
                                               "Compare", "Leaders",    "Database", "Encyclopedia", "Rules",
                                               "Tools",   "Setup",      "Season",   "Exit"};
    // The row's rule over the window's outer size: gap g = width / 1000,
    // widths by the captions' shares (+2 for "Play", -2 for "Exhibition"),
    // top 1.5 g; font Int(9.5 x height / 9000), designed height 32 x 9.75.
    const double w = window.Width(), h = window.Height();
    const double g = w * 0.001;
    double total = 0;
    for (const std::string& c : captions) total += static_cast<double>(c.size()) + 2;
    double left = g;
    for (int n = 0; n <= 13; ++n) {
      SCOPED_TRACE(captions[static_cast<std::size_t>(n)]);
      const double adjust = n == 0 ? 2 : n == 1 ? -2 : 0;
      const double width =
          std::nearbyint((w / 14) * (static_cast<double>(captions[static_cast<std::size_t>(n)].size()) + 2 + adjust) /
                             (total / 14) -
                         g * 15 / 14);
      const ui::Label& b = window.MainCommand[n];
      EXPECT_NEAR(b.Left(), left, 2);
      EXPECT_NEAR(b.Top(), std::nearbyint(1.5 * g), 1);
      EXPECT_NEAR(b.Width(), width, 1);
      EXPECT_NEAR(b.Height(), 312, 2);
      // Laid out at Int(9.5 x outer height / 9000); the fit to the screen and
      // back to design scale rounds fonts to quarter points on the way.
      EXPECT_NEAR(b.FontSize(), std::max(2, static_cast<int>(9.5 * std::max(0.3, h / 9000))), 1);
      EXPECT_EQ(b.FontSize(), window.MainCommand[0].FontSize());
      auto* label = qobject_cast<QLabel*>(host.WidgetOf(b));
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->text().toStdString(), captions[static_cast<std::size_t>(n)]);
      EXPECT_NEAR(label->x(), b.Left() / 15, 1);
      EXPECT_NEAR(label->width(), b.Width() / 15, 1);
      left += width + g;
    }
    // The widths and gaps add up to the outer width less about one gap.
    const double end = window.MainCommand[13].Left() + window.MainCommand[13].Width();
    EXPECT_LE(end, w);
    EXPECT_GE(end, w - 3 * g);

    ui::Dispatch([&] {
      window.MainCommand[13].UserMouseMove(0, 0, 10, 10);
      window.MainCommand[0].UserMouseMove(0, 0, 10, 10);
    });
    const long normal = window.MainCommand[1].BackColor();
    EXPECT_EQ(window.MainCommand[0].BackColor(), ui::vbWhite);
    EXPECT_EQ(window.MainCommand[13].BackColor(), normal);
    p.GameInProgress = "Y";
    ui::Dispatch([&] { window.MainCommand[11].UserClick(); });
    EXPECT_EQ(window.MainCommand[11].BackColor(), normal);
    EXPECT_EQ(ui::ActiveForm(), &window);
    p.GameInProgress = "N";
  }
  ResetProgramState();
  std::error_code ec;
  fs::remove_all(root, ec);
}

}  // namespace
