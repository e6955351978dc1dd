// The box score screen on the desktop front-end, offscreen: a posted game of
// a small league's played season opens in the report viewer, a real click
// on each section button draws that section, the cells read back from the
// widgets, and the viewer's close command ends the showing. With
// ZZ_SCREENSHOT_DIR set the "Complete" picture is written there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/season_runner/season_runner.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "postgame/box_load.h"
#include "postgame/post_game.h"
#include "reports/pipeline/report_state.h"
#include "reports/pipeline/report_viewer.h"
#include "season/schedule/schedule_order.h"
#include "support/generated_league.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"
#include "scroll_bar_clicks.h"

namespace {

class BoxScoreOnScreen : public testing_support::GeneratedLeagueTest {
 protected:
  void ShapeSmallLeague(tools::LeagueOptions& options) const override {
    options.Teams = 4;
    options.ScheduleGames = 2;
  }
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    postgame::InstallGameEnd();
    reports::Reports() = reports::ReportState{};
  }
  void TearDown() override {
    postgame::UninstallGameEnd();
    GeneratedLeagueTest::TearDown();
  }
  // Plays and posts the schedule; the first posted game's box becomes the
  // report, as the schedule window hands it over.
  void PostSeasonAndReportFirstBox() {
    league::Rules().SaveGameFilms = 1;
    league::SeedRandom(42);
    app::EngineGameRunner runner;
    league::ProgramState& p = league::Program();
    const league::ScheduleState& sked = league::ScheduleTables();
    for (int i = 1; i <= sked.ScheduleCount; ++i) {
      p.SelectedMonth = sked.Schedule[i].Month;
      p.TodayDay = sked.Schedule[i].Day;
      p.TodayMonth = season::SeasonMonthIndex(sked.Schedule[i].Month);
      p.GameInProgress = "Y";
      p.GameScreenShown = "N";
      std::string message;
      ASSERT_TRUE(runner.PlayWithoutDisplay(i, message)) << message;
    }
    p.GameInProgress = "N";
    ASSERT_GT(sked.PlayedGamesCount, 0);
    const std::string name = league::Trim(sked.PlayedGames[1].BoxFile.view());
    std::string error;
    const std::vector<std::string> lines = postgame::BoxReportLines(name, error);
    ASSERT_FALSE(lines.empty()) << error;
    std::ofstream out(leagueDir / "VZ.txt", std::ios::binary);
    for (const auto& l : lines) out << l << "\r\n";
    p.BoxFileName = name;
    p.ReportKind = "BOX";
  }
};

TEST_F(BoxScoreOnScreen, EverySectionButtonDrawsAndTheViewerCloses) {
  PostSeasonAndReportFirstBox();
  // Every team plays in one arena picture.
  const std::filesystem::path arenas = root / "Arenas";
  std::filesystem::create_directories(arenas);
  std::filesystem::copy_file(testing_support::SourceDataFolder() / "Generic Team.bmp", arenas / "Arena.bmp");
  league::Program().ArenaFolder = arenas.string();
  for (int t = 1; t <= league::MaxTeams; ++t) league::Teams().LeagueTeams[t].ArenaPictureFile = "Arena.bmp";
  league::SaveTeams();
  ui::qt::QtHost host;
  reports::QVSTATREPORT viewer;
  ui::Dispatch([&] { viewer.Show(); });
  host.SyncAll();
  QWidget* window = host.WindowOf(viewer);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 1}) {
    host.SyncAll();
    QWidget* button = host.WidgetOf(viewer.BoxButton[n]);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible()) << n;
    const QPoint at = button->mapTo(window, button->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    host.SyncAll();
    const std::string section = viewer.BoxButton[n].Caption();
    EXPECT_EQ(viewer.BoxSection, section);
    ASSERT_GE(viewer.BoxLabelCount, 1) << section;
    auto* cell = qobject_cast<QLabel*>(host.WidgetOf(viewer.BoxLabel[1]));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isVisible()) << section;
    EXPECT_EQ(cell->text().toStdString(), viewer.BoxLabel[1].Caption()) << section;
    if (section == "Complete" || section == "Player Statistics") {
      // The arena picture stands on the canvas under the last cell, also
      // where that lies below the viewport.
      EXPECT_EQ(viewer.ArenaImage.Container(), &viewer.BoxPicture) << section;
      EXPECT_TRUE(viewer.ArenaImage.Visible()) << section;
      const ui::Label& last = viewer.BoxLabel[viewer.BoxLabelCount];
      EXPECT_GE(viewer.ArenaImage.Top(), last.Top() + last.Height()) << section;
      EXPECT_GE(viewer.BoxPicture.Height(), viewer.ArenaImage.Top() + viewer.ArenaImage.Height()) << section;
    }
    if (section == "Penalties") {
      ASSERT_GT(viewer.BoxLabelCount, 5) << "the game has penalties";
      // The text's "Per Time Team" line is a row on the header's place; the
      // header shows over it.
      EXPECT_EQ(viewer.BoxLabel[6].Caption(), "Pe");
      for (int k = 2; k <= 5; ++k) {
        QWidget* head = host.WidgetOf(viewer.BoxLabel[k]);
        QWidget* under = host.WidgetOf(viewer.BoxLabel[k + 4]);
        ASSERT_NE(head, nullptr);
        ASSERT_EQ(head->parentWidget(), under->parentWidget());
        EXPECT_EQ(head->parentWidget()->childAt(head->geometry().center()), head) << k;
      }
    }
    if (section == "Game Film") {
      // The posted game's film, played back from its first play.
      EXPECT_EQ(viewer.BoxLabel[1].Caption(), "1 20:00");
      EXPECT_GT(viewer.BoxLabelCount, 2);
      // A word of the first play typed into the search box a key at a time:
      // the box keeps every letter, and the film still lists that play.
      std::string word = league::Trim(viewer.BoxLabel[3].Caption());
      word = word.substr(0, word.find(' '));
      ASSERT_GE(word.size(), 3u) << viewer.BoxLabel[3].Caption();
      auto* search = qobject_cast<QLineEdit*>(host.WidgetOf(viewer.SearchText));
      ASSERT_NE(search, nullptr);
      ASSERT_TRUE(search->isVisible());
      QTest::mouseClick(search, Qt::LeftButton, Qt::NoModifier, search->rect().center());
      for (char letter : word) {
        QTest::keyClick(search, letter);
        host.SyncAll();
      }
      EXPECT_EQ(viewer.SearchText.Text(), word);
      EXPECT_EQ(search->text().toStdString(), word);
      EXPECT_EQ(viewer.BoxLabel[1].Caption(), "1 20:00");
      EXPECT_GT(viewer.BoxLabelCount, 2);
      ui::Dispatch([&] { viewer.SearchText.SetText(""); });
    }
    if (section == "Complete") {
      EXPECT_GT(viewer.ArenaImage.Top(), viewer.BackgroundPicture.Height());
      EXPECT_EQ(viewer.BoxLabel[1].Caption(), league::Trim(reports::ReportLine(1)));
      if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
        window->grab().save(QString::fromStdString((std::filesystem::path(dir) / "box-score-complete.png").string()),
                            "PNG");
    }
  }
  ui::Dispatch([&] { viewer.ExitCommand_Click(); });
  host.SyncAll();
  EXPECT_FALSE(viewer.Visible());
  EXPECT_EQ(reports::Reports().ReportWordA, 0);
}

// The set-up's places: the line score's rows and columns, the viewport and
// canvas under the header band, the buttons along the window's bottom and
// the highlighted section, on the widgets as the window's inner scale (its
// outer size, spread over the inner area) draws them.
TEST_F(BoxScoreOnScreen, TheSetUpPlacesTheLineScoreViewportAndButtons) {
  PostSeasonAndReportFirstBox();
  league::Settings().ProgramSetup.BoxScreenOptionA = 0;  // never chosen: "Complete"
  ui::qt::QtHost host;
  reports::QVSTATREPORT viewer;
  ui::Dispatch([&] { viewer.Show(); });
  host.SyncAll();
  QWidget* window = host.WindowOf(viewer);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  ASSERT_TRUE(viewer.Box) << viewer.BoxError;
  const postgame::BoxScoreHead& h = viewer.Box->Score.Head;
  const bool shootout = h.ShootoutGoals[1] > 0 || h.ShootoutGoals[2] > 0;

  auto checkLayout = [&](const std::string& at) {
    SCOPED_TRACE(at);
    const double W = viewer.Width(), H = viewer.Height();
    // The inner scale is the window's outer size.
    EXPECT_EQ(viewer.ScaleWidth(), W);
    EXPECT_EQ(viewer.ScaleHeight(), H);
    const ui::Grid& g = viewer.ScoreGrid;
    std::vector<long> bases{2600};
    for (int k = 1; k <= h.Period; ++k) bases.push_back(500);
    if (shootout) bases.push_back(500);
    bases.push_back(700);
    bases.push_back(150);
    ASSERT_EQ(g.Cols(), static_cast<int>(bases.size()));
    ASSERT_EQ(g.Rows(), 4);
    const double s = W > 100 ? W / 19560 : 1;
    long sum = 0;
    for (int k = 0; k < g.Cols(); ++k) {
      EXPECT_EQ(g.ColWidth(k), std::nearbyint(bases[static_cast<std::size_t>(k)] * s)) << k;
      sum += g.ColWidth(k);
    }
    EXPECT_EQ(g.Width(), sum);
    EXPECT_EQ(g.Height(), 880);  // the window's design
    const double rowShare[] = {0.32, 0.30, 0.30, 0.08};
    for (int r = 0; r < 4; ++r) EXPECT_EQ(g.RowHeight(r), std::nearbyint(rowShare[r] * 880)) << r;
    EXPECT_EQ(g.FontName(), "Arial");
    EXPECT_EQ(g.FontSize(), 9.75);
    EXPECT_TRUE(g.FontBold());
    const ui::Shape& band = viewer.HeaderShape;
    const ui::Label& headline = viewer.HeadlineLabel;
    EXPECT_DOUBLE_EQ(g.Left(), headline.Left() + headline.Width() / 2 - sum / 2.0);
    EXPECT_DOUBLE_EQ(g.Top(), band.Top() + band.Height() - 880 - 140);

    EXPECT_EQ(viewer.VScroll1.Height(), H);
    const double buttonH = viewer.BoxButton[1].Height();
    EXPECT_EQ(buttonH, 420);  // the window's design
    const ui::PictureBox& view = viewer.BackgroundPicture;
    EXPECT_EQ(view.Left(), band.Left());
    EXPECT_EQ(view.Top(), band.Top() + band.Height() + 20);
    EXPECT_EQ(view.Width(), band.Width());
    EXPECT_EQ(view.Height(), H - band.Height() - band.Top() - 110 - buttonH);
    EXPECT_EQ(viewer.BoxPicture.Width(), view.Width());
    EXPECT_EQ(viewer.BoxPicture.ScaleWidth(), viewer.BoxPicture.Width());
    const double buttonW = view.Width() / 9;
    const double fx = viewer.ClientWidth() / W, fy = viewer.ClientHeight() / H;
    for (int n = 1; n <= 9; ++n) {
      SCOPED_TRACE(n);
      const ui::Label& b = viewer.BoxButton[n];
      EXPECT_DOUBLE_EQ(b.Left(), (n - 1) * buttonW);
      EXPECT_DOUBLE_EQ(b.Top(), H - buttonH - 20);
      EXPECT_DOUBLE_EQ(b.Width(), buttonW);
      EXPECT_EQ(b.FontName(), "Arial");
      EXPECT_EQ(b.FontSize(), 12);
      EXPECT_TRUE(b.FontBold());
      // On screen: the same place in the window's inner area, inside it.
      QWidget* w = host.WidgetOf(b);
      ASSERT_NE(w, nullptr);
      EXPECT_TRUE(w->isVisible());
      EXPECT_NEAR(w->geometry().x(), b.Left() * fx / 15, 1.5);
      EXPECT_NEAR(w->geometry().y(), b.Top() * fy / 15, 1.5);
      EXPECT_NEAR(w->geometry().width(), buttonW * fx / 15, 1.5);
      EXPECT_LE(w->geometry().bottom(), w->parentWidget()->height());
    }
    const char* captions[] = {"Complete", "Scoring", "Penalties", "Team Totals", "Goalies", "Player Statistics"};
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(viewer.BoxButton[n].Caption(), captions[n - 1]);
    EXPECT_EQ(viewer.BoxButton[9].Caption(), "Game Film");
  };
  checkLayout("first showing");
  EXPECT_EQ(league::Settings().ProgramSetup.BoxScreenOptionA, 99);
  EXPECT_EQ(league::Settings().ProgramSetup.BoxScreenOptionB, 1);
  EXPECT_EQ(viewer.BoxSection, "Complete");
  EXPECT_EQ(viewer.BoxButton[1].BackColor(), 0x000000);
  EXPECT_EQ(viewer.BoxButton[1].ForeColor(), 0xFFFFFF);  // the header band's colour

  // Real clicks. From scroll value 0 the click's return of the scroll bar
  // to 1 redraws with a set-up: "Penalties" black with white text. From 1
  // the next click only draws: "Goalies" keeps the buttons' peach text.
  auto click = [&](int n) {
    QWidget* b = host.WidgetOf(viewer.BoxButton[n]);
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, b->mapTo(window, b->rect().center()));
    host.SyncAll();
  };
  ASSERT_EQ(viewer.VScroll1.Value(), 0);
  click(3);
  EXPECT_EQ(viewer.BoxSection, "Penalties");
  EXPECT_EQ(league::Settings().ProgramSetup.BoxScreenOptionB, 3);
  EXPECT_EQ(viewer.BoxButton[3].BackColor(), 0x000000);
  EXPECT_EQ(viewer.BoxButton[3].ForeColor(), 0xFFFFFF);
  EXPECT_EQ(viewer.BoxButton[1].BackColor(), reports::kPeach);
  EXPECT_EQ(viewer.BoxButton[1].ForeColor(), 0x000000);
  ASSERT_EQ(viewer.VScroll1.Value(), 1);
  click(5);
  EXPECT_EQ(viewer.BoxSection, "Goalies");
  EXPECT_EQ(viewer.BoxButton[5].BackColor(), 0x000000);
  EXPECT_EQ(viewer.BoxButton[5].ForeColor(), reports::kPeach);
  EXPECT_EQ(viewer.BoxButton[3].BackColor(), reports::kPeach);
  ui::Dispatch([&] { viewer.HostResized(viewer.Width() - 1500, viewer.Height() - 900); });
  host.SyncAll();
  checkLayout("resized");
  EXPECT_EQ(viewer.BoxSection, "Goalies");
  EXPECT_EQ(viewer.BoxButton[5].BackColor(), 0x000000);
  EXPECT_EQ(viewer.BoxButton[5].ForeColor(), 0xFFFFFF);
  QWidget* shown = host.WidgetOf(viewer.BoxButton[5]);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->palette().color(QPalette::WindowText), QColor(255, 255, 255));

  // At the design width every column has its base width.
  ui::Dispatch([&] { viewer.HostResized(19560, 12000); });
  host.SyncAll();
  checkLayout("design width");
  EXPECT_EQ(viewer.ScoreGrid.ColWidth(0), 2600);
  EXPECT_EQ(viewer.ScoreGrid.ColWidth(1), 500);
  EXPECT_EQ(viewer.ScoreGrid.TextMatrix(0, viewer.ScoreGrid.Cols() - 2), " Final");
  if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
    window->grab().save(QString::fromStdString((std::filesystem::path(dir) / "box-score-design.png").string()), "PNG");
  // A stored choice of button 7: the visitors' name, blanks at its ends cut.
  league::Settings().ProgramSetup.BoxScreenOptionB = 7;
  ui::Dispatch([&] { viewer.HostResized(19560, 11000); });
  host.SyncAll();
  const std::string visitors = league::Trim(league::Teams().LeagueTeams[viewer.BoxTeam[1]].City.str());
  ASSERT_FALSE(visitors.empty());
  EXPECT_EQ(viewer.BoxButton[7].Caption(), visitors);
  EXPECT_EQ(viewer.BoxSection, visitors);
  EXPECT_EQ(viewer.BoxButton[7].BackColor(), 0x000000);
  EXPECT_EQ(viewer.BoxButton[7].ForeColor(), 0xFFFFFF);
  EXPECT_EQ(viewer.BoxButton[5].BackColor(), reports::kPeach);
  // A window one twip lower than the band, its gaps and the buttons has an
  // empty viewport, not a negative one (nor the last one); one as low as
  // them an empty one too; the buttons stay at the window's bottom.
  for (const double low : {2149.0, 2150.0}) {
    SCOPED_TRACE(low);
    ui::Dispatch([&] { viewer.HostResized(19560, low); });
    host.SyncAll();
    EXPECT_EQ(viewer.BackgroundPicture.Height(), 0);
    EXPECT_EQ(viewer.BoxButton[9].Top(), low - 420 - 20);
    EXPECT_TRUE(viewer.Visible());
  }
  ui::Dispatch([&] { viewer.ExitCommand_Click(); });
  host.SyncAll();
}

// The box score scrolls by the mouse: the wheel over the canvas steps the
// off-screen wheel list, a click in the scroll bar's trough moves by a page,
// and a dragged thumb moves the picture when it is let go. Each step of the
// scroll value is 300 twips of the picture.
TEST_F(BoxScoreOnScreen, TheMouseWheelTroughAndThumbScrollTheBox) {
  PostSeasonAndReportFirstBox();
  league::Settings().ProgramSetup.BoxScreenOptionB = 1;  // "Complete": the longest section
  ui::qt::QtHost host;
  reports::QVSTATREPORT viewer;
  ui::Dispatch([&] { viewer.Show(); });
  host.SyncAll();
  // A low window: the box runs far below its viewport.
  ui::Dispatch([&] { viewer.HostResized(19560, 7000); });
  host.SyncAll();
  QWidget* window = host.WindowOf(viewer);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  ASSERT_EQ(viewer.BoxSection, "Complete");
  ASSERT_GE(viewer.VScroll1.Max(), 8) << "the box is taller than its viewport";
  auto expectedTop = [&](int value) {
    double top = -300.0 * (value - 1);
    top = std::max(top, viewer.BackgroundPicture.Height() - viewer.BoxPicture.Height());
    return top;
  };
  ASSERT_LE(viewer.VScroll1.Value(), 1);
  ASSERT_EQ(viewer.BoxPicture.Top(), 0);

  // The wheel, turned over the canvas: three notches down are wheel entry 3.
  QWidget* canvas = host.WidgetOf(viewer.BackgroundPicture);
  ASSERT_NE(canvas, nullptr);
  const QPoint over = canvas->rect().center();
  const int entry = viewer.WheelList.ListIndex() + 3;
  for (int notch = 0; notch < 3; ++notch) {
    // Through the window, as the system hands it over.
    const QPointF at(canvas->mapTo(window, over));
    QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(window->windowHandle(), &wheel);
    host.SyncAll();
  }
  EXPECT_EQ(viewer.WheelList.ListIndex(), entry);
  const int units = std::min(viewer.VScroll1.Max(), 50);
  const int wheeled =
      std::clamp(static_cast<int>(static_cast<double>(entry) / units * viewer.VScroll1.Max()), 1, viewer.VScroll1.Max());
  EXPECT_EQ(viewer.VScroll1.Value(), wheeled);
  EXPECT_EQ(viewer.BoxPicture.Top(), expectedTop(wheeled));
  EXPECT_LT(viewer.BoxPicture.Top(), 0);

  auto* bar = qobject_cast<QScrollBar*>(host.WidgetOf(viewer.VScroll1));
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->isVisible());
  auto part = [&](QStyle::SubControl sc) { return qt_tests::ScrollBarPart(bar, sc); };
  auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) { qt_tests::MouseOnBar(bar, type, at, held); };

  // A click in the trough below the thumb: one page further.
  const int before = viewer.VScroll1.Value();
  const QRect thumb = part(QStyle::SC_ScrollBarSlider);
  const QRect trough = part(QStyle::SC_ScrollBarAddPage);
  ASSERT_FALSE(trough.isEmpty());
  mouse(QEvent::MouseButtonPress, trough.center(), Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, trough.center(), Qt::NoButton);
  host.SyncAll();
  const int paged = std::min(viewer.VScroll1.Max(), before + std::max(1, viewer.VScroll1.LargeChange()));
  EXPECT_EQ(viewer.VScroll1.Value(), paged);
  EXPECT_EQ(viewer.BoxPicture.Top(), expectedTop(paged));

  // The thumb dragged down: while it is held the box is redrawn, not moved
  // to the thumb's place; let go, the picture moves there.
  const QRect held = part(QStyle::SC_ScrollBarSlider);
  ASSERT_FALSE(held.isEmpty());
  (void)thumb;
  const QPoint from = held.center();
  const QPoint to = from + QPoint(0, bar->height() / 4);
  qt_tests::PressAndDrag(bar, from, to);
  host.SyncAll();
  const int dragged = viewer.VScroll1.Value();
  EXPECT_GT(dragged, paged);
  EXPECT_NE(viewer.BoxPicture.Top(), expectedTop(dragged));
  mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
  host.SyncAll();
  EXPECT_EQ(viewer.VScroll1.Value(), dragged);
  EXPECT_EQ(viewer.BoxPicture.Top(), expectedTop(dragged));
  EXPECT_LT(viewer.BoxPicture.Top(), expectedTop(paged));
  EXPECT_EQ(viewer.BoxSection, "Complete");

  ui::Dispatch([&] { viewer.ExitCommand_Click(); });
  host.SyncAll();
}

}  // namespace
