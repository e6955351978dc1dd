// The encyclopedia window on the desktop front-end (offscreen, real
// widgets) over a small history: choosing the season lists its skaters,
// careers fold seasons into one row, a heading click sorts, the CSV command
// hands the list to the export dialog, and Exit hides the window. With
// ZZ_SCREENSHOT_DIR set the picture is written there.
#include "reports/encyclopedia_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "league/program_state.h"
#include "league/setup_file.h"
#include "players/history_files.h"
#include "reports/save_dialogs.h"
#include "support/fixture.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/qt_widgets.h"

namespace {

league::PlayerRecord Season(const char* first, const char* last, int year, int games, int goals) {
  league::PlayerRecord p;
  p.FirstName = first;
  p.LastName = last;
  p.ShortName = last;
  p.SeasonYear = static_cast<league::Integer>(year);
  p.Age = static_cast<league::Byte>(year - 1975);
  p.TeamCode = 1;
  p.PlayerKind = "P";
  p.EncyclopediaTeam = "ABC";
  p.SeasonStats[2].GamesPlayed = static_cast<league::Byte>(games);
  p.SeasonStats[2].Goals = static_cast<league::Byte>(goals);
  p.SeasonStats[2].ShotsOnGoal = 100;
  return p;
}

class EncyclopediaOnScreen : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    auto& setup = league::Settings().ProgramSetup;
    setup.CurrentEncyclopedia = 1;
    setup.EncyclopediaNames(1) = "History";
    players::AppendPlayerSeasons(dataRoot / "History",
                                 {Season("Ada", "Zorn", 2001, 40, 10), Season("Bea", "Aalto", 2001, 30, 5),
                                  Season("Ada", "Zorn", 2002, 41, 12)});
  }
  void TearDown() override {
    reports::ResetEncyclopediaWindow();
    ProgramTest::TearDown();
  }
  QTableWidget* Table(const ui::Grid& g) {
    host.SyncAll();
    return qobject_cast<QTableWidget*>(host.WidgetOf(g));
  }
  void ClickCell(const ui::Grid& g, int row, int col) {
    QTableWidget* t = Table(g);
    ASSERT_NE(t, nullptr);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier,
                      t->visualRect(t->model()->index(row, col)).center());
  }
  void Click(const ui::CommandButton& b) {
    host.SyncAll();
    auto* w = qobject_cast<QPushButton*>(host.WidgetOf(b));
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton);
  }
  void Choose(const ui::ComboBox& box, int index) {
    host.SyncAll();
    auto* list = qobject_cast<QComboBox*>(host.WidgetOf(box));
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(index);
    list->activated(index);
  }

  ui::qt::QtHost host;
};

TEST_F(EncyclopediaOnScreen, SeasonsSearchSortExportAndExit) {
  reports::VUZORORIZAVORI& w = reports::EncyclopediaWindow();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  ASSERT_EQ(w.SeasonsIncludedList.ListCount(), 3);
  EXPECT_EQ(w.SeasonsIncludedList.List(0), "2001 (Players-2)");
  EXPECT_EQ(w.SeasonsIncludedList.Text(), "Seasons:2");

  Choose(w.SeasonsIncludedList, 0);  // 2001
  EXPECT_EQ(w.StartYearText.Text(), "2001");
  ASSERT_EQ(w.Grid.Rows(), 3);
  EXPECT_EQ(Table(w.Grid)->item(1, 0)->text().toStdString(), "Aalto,Bea");
  EXPECT_EQ(w.RecordsFoundLabel.Caption(), "2 Records Found");
  EXPECT_EQ(w.HeaderGrid.TextMatrix(0, 3), "70");

  ClickCell(w.Grid, 0, 4);  // "G" heading: ascending, then descending
  EXPECT_EQ(w.Grid.TextMatrix(1, 4), "5");
  ClickCell(w.Grid, 0, 4);
  EXPECT_EQ(w.Grid.TextMatrix(1, 4), "10");

  Choose(w.PlayerSingleCareerList, 1);
  Choose(w.SeasonsIncludedList, 2);  // every season
  EXPECT_TRUE(w.StartYearText.Text().empty());
  ASSERT_EQ(w.Grid.Rows(), 3);
  EXPECT_EQ(w.Grid.TextMatrix(2, 0), "Zorn,Ada");
  EXPECT_EQ(w.Grid.TextMatrix(2, 3), "81");
  EXPECT_EQ(w.Grid.ColWidth(1), 0);
  host.SyncAll();
  if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
    host.WindowOf(w)->grab().save(QString::fromStdString((std::filesystem::path(dir) / "encyclopedia.png").string()));

  // The export dialog gets the list; it is cancelled here.
  QTimer::singleShot(0, [&] {
    host.SyncAll();
    reports::CsvForm().CancelCommand_Click();
  });
  Click(w.CsvCommand);
  EXPECT_EQ(reports::CsvLines(reports::CsvForm().Grid)[2].rfind("\"Zorn,Ada\",", 0), 0u);

  Click(w.Command1);
  EXPECT_FALSE(w.Visible());
}

}  // namespace
