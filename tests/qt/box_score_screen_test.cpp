// The box score screen on the desktop front-end, offscreen: a posted game of
// a small league's played season opens in the report viewer, a real click
// on each section button draws that section, the cells read back from the
// widgets, and the viewer's close command ends the showing. With
// ZZ_SCREENSHOT_DIR set the "Complete" picture is written there.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/season_runner/season_runner.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/rules_file.h"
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

}  // namespace
