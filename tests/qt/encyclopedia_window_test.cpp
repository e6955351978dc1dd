// The encyclopedia window on the desktop front-end (offscreen, real
// widgets) over a small history: choosing the season lists its skaters,
// careers fold seasons into one row, a heading click sorts, the CSV command
// hands the list to the export dialog, and Exit hides the window; the
// Records tab shows the record book, View/Print hands the list report to the
// router, and the Tools menu cleans the encyclopedia and opens the names
// editor. With ZZ_SCREENSHOT_DIR set the pictures are written there.
#include "reports/encyclopedia/encyclopedia_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabBar>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "league/program_state.h"
#include "league/setup_file.h"
#include "players/history_files.h"
#include "menu_clicks.h"
#include "reports/encyclopedia/encyclopedia_editors.h"
#include "reports/pipeline/report_router.h"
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
  // Before a listing: one heading row whose first cell runs across the grid.
  EXPECT_EQ(w.Grid.Rows(), 1);
  EXPECT_EQ(w.Grid.ColWidth(0), 130000);
  EXPECT_GT(Table(w.Grid)->columnWidth(0), Table(w.Grid)->viewport()->width());
  // The statistics shown at first: "Replay Stats", on screen too.
  EXPECT_EQ(w.PlayerZList.ListIndex(), 1);
  EXPECT_EQ(qobject_cast<QComboBox*>(host.WidgetOf(w.PlayerZList))->currentText().toStdString(), "Replay Stats");
  // The team report choice: its three entries, "General" at first.
  const QComboBox* teamReport = qobject_cast<QComboBox*>(host.WidgetOf(w.TeamReportList));
  ASSERT_NE(teamReport, nullptr);
  ASSERT_EQ(teamReport->count(), 3);
  EXPECT_EQ(teamReport->itemText(1).toStdString(), "Team Stats");
  EXPECT_EQ(teamReport->itemText(2).toStdString(), "Opponent Stats");
  EXPECT_EQ(teamReport->currentText().toStdString(), "General");
  EXPECT_EQ(w.SeasonsIncludedList.List(0), "2001 (Players-2)");
  EXPECT_EQ(w.SeasonsIncludedList.Text(), "Seasons:2");

  Choose(w.SeasonsIncludedList, 0);  // 2001
  EXPECT_EQ(w.StartYearText.Text(), "2001");
  ASSERT_EQ(w.Grid.Rows(), 3);
  EXPECT_EQ(Table(w.Grid)->item(1, 0)->text().toStdString(), "Aalto,Bea");
  EXPECT_EQ(w.RecordsFoundLabel.Caption(), "2 Records Found");
  EXPECT_EQ(w.HeaderGrid.TextMatrix(0, 3), "70");
  // Widths: the design's x the window's fit x 1.05; the totals row on the
  // grid's lower edge, three rows high plus 20.
  const double fit = w.Width() / w.GridColumnX();
  EXPECT_EQ(w.Grid.ColWidth(0), std::lround(fit * 2000 * 1.05));
  EXPECT_EQ(w.Grid.ColWidth(1), std::lround(fit * 550 * 1.05));
  EXPECT_EQ(w.Grid.ColWidth(3), std::lround(fit * 600 * 1.05));
  EXPECT_DOUBLE_EQ(w.Grid.Height(), 3 * w.Grid.RowHeight(0) + 20);
  {
    QTableWidget* grid = Table(w.Grid);
    QWidget* totals = host.WidgetOf(w.HeaderGrid);
    ASSERT_NE(totals, nullptr);
    QWidget* window = host.WindowOf(w);
    const int gridBottom = grid->mapTo(window, QPoint(0, grid->height())).y();
    const int totalsTop = totals->mapTo(window, QPoint(0, 0)).y();
    EXPECT_LE(std::abs(totalsTop - gridBottom), 1);
    EXPECT_TRUE(totals->isVisible());
    // On screen each column ends where the twips of the columns up to it
    // end, so each is its design width to within a pixel.
    double summed = 0;
    for (int c = 0; c < w.Grid.Cols(); ++c) {
      summed += w.Grid.ColWidth(c);
      EXPECT_EQ(grid->columnViewportPosition(c) + grid->columnWidth(c), std::lround(summed / 15)) << c;
      EXPECT_NEAR(grid->columnWidth(c), w.Grid.ColWidth(c) / 15.0, 1.0) << c;
    }
    // 135 from the tab control's left and 270 below its top, in design
    // twips scaled with the window's fit.
    QWidget* tabs = host.WidgetOf(w.EncTab);
    ASSERT_NE(tabs, nullptr);
    const double px = tabs->height() / w.EncTab.Height();
    const QPoint tab = tabs->mapTo(window, QPoint(0, 0)), at = grid->mapTo(window, QPoint(0, 0));
    EXPECT_NEAR(at.x() - tab.x(), 135 * fit * px, 1.5);
    EXPECT_NEAR(at.y() - tab.y(), 270 * fit * px, 1.5);
  }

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
  EXPECT_EQ(reports::CsvLines(reports::CsvForm().Grid)[2].rfind("Zorn,Ada,", 0), 0u);

  Click(w.Command1);
  EXPECT_FALSE(w.Visible());
}

// Showing the window selects the stored encyclopedia as a choice would: the
// choice is written to the setup file and the missing files are made. A
// heading click turns the sort direction also on a grid of one data row.
TEST_F(EncyclopediaOnScreen, ShowingSavesTheChoiceAndEveryHeadingClickTurns) {
  auto& setup = league::Settings().ProgramSetup;
  setup.EncyclopediaNames(3) = "Third";
  setup.CurrentEncyclopedia = 3;
  reports::VUZORORIZAVORI& w = reports::EncyclopediaWindow();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  EXPECT_EQ(w.EncyclopediaList.ListIndex(), 2);
  EXPECT_TRUE(std::filesystem::exists(dataRoot / "Third"));
  EXPECT_TRUE(std::filesystem::exists(dataRoot / "Third-Team"));
  ASSERT_EQ(w.SeasonsIncludedList.ListCount(), 1);
  EXPECT_EQ(w.SeasonsIncludedList.List(0), "None");
  setup.CurrentEncyclopedia = 1;
  league::LoadSetupRecord();
  EXPECT_EQ(league::Settings().ProgramSetup.CurrentEncyclopedia, 3);

  league::Settings().ProgramSetup.EncyclopediaNames(1) = "History";
  Choose(w.EncyclopediaList, 0);
  w.Lasttext.SetText("Aalto");
  Choose(w.SeasonsIncludedList, 0);  // 2001: Aalto alone
  ASSERT_EQ(w.Grid.Rows(), 2);
  EXPECT_EQ(w.RecordsFoundLabel.Caption(), "1 Record Found");
  EXPECT_FALSE(w.HeaderGrid.Visible());
  ClickCell(w.Grid, 0, 3);
  EXPECT_EQ(w.SortDirection, 1);
  ClickCell(w.Grid, 0, 4);
  EXPECT_EQ(w.SortDirection, 2);
  EXPECT_EQ(w.LastSortColumn, 4);
  ClickCell(w.Grid, 0, 3);
  EXPECT_EQ(w.SortDirection, 1);
}

TEST_F(EncyclopediaOnScreen, RecordBookReportAndToolsMenu) {
  players::AppendPlayerSeasons(dataRoot / "History", {Season("Ada", "Zorn", 2002, 41, 12)});  // a duplicate
  for (int k = 2; k <= 10; ++k) league::Settings().ProgramSetup.EncyclopediaNames(k) = "Book " + std::to_string(k);
  int reports = 0;
  reports::SetStatReport([&] { ++reports; });
  std::vector<std::string> prompts;
  host.SetMessageBoxHook([&](QMessageBox& box) {
    prompts.push_back(box.text().toStdString());
    if (QAbstractButton* yes = box.button(QMessageBox::Yes))
      yes->click();
    else if (QAbstractButton* b = box.defaultButton())
      b->click();
  });
  reports::VUZORORIZAVORI& w = reports::EncyclopediaWindow();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));

  Choose(w.SeasonsIncludedList, 0);  // 2001
  Click(w.Command3);                 // View/Print
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(league::Program().ReportKind, "DATA");

  auto* tabs = dynamic_cast<ui::qt::TabView*>(host.WidgetOf(w.EncTab));
  ASSERT_NE(tabs, nullptr);
  Choose(w.SeasonsIncludedList, w.SeasonsIncludedList.ListCount() - 1);
  w.StartYearText.SetText("");
  w.LastYearText.SetText("");
  QTest::mouseClick(tabs->bar, Qt::LeftButton, Qt::NoModifier, tabs->bar->tabRect(2).center());
  host.SyncAll();
  ASSERT_EQ(w.EncTab.Tab(), 2);
  QTableWidget* skaters = Table(w.RecordGrid[0]);
  ASSERT_NE(skaters, nullptr);
  EXPECT_TRUE(skaters->isVisible());
  EXPECT_FALSE(Table(w.Grid)->isVisible());
  EXPECT_EQ(w.RecordGrid[0].TextMatrix(0, 1), "Skater Records");
  {
    // The middle record grid centred on the tab control, 135 below its top.
    QWidget* window = host.WindowOf(w);
    QWidget* book = host.WidgetOf(w.RecordGrid[1]);
    ASSERT_NE(book, nullptr);
    const double px = tabs->height() / w.EncTab.Height();
    const QPoint tab = tabs->mapTo(window, QPoint(0, 0)), at = book->mapTo(window, QPoint(0, 0));
    // 135 design twips, scaled with the window's fit to the screen.
    const double fit = w.Width() / w.GridColumnX();
    EXPECT_NEAR(at.y() - tab.y(), 135 * fit * px, 1.5);
    EXPECT_NEAR(at.x() + book->width() / 2.0, tab.x() + tabs->width() / 2.0, 1.5);
    EXPECT_NEAR(book->width(), 0.3 * tabs->width(), 1.5);
  }
  EXPECT_EQ(w.RecordGrid[0].TextMatrix(1, 0), "------");
  EXPECT_EQ(w.RecordGrid[0].TextMatrix(2, 0), "12");  // Points: the 2002 season
  EXPECT_EQ(w.RecordGrid[0].TextMatrix(2, 1), "Ada Zorn");
  if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
    host.WindowOf(w)->grab().save(
        QString::fromStdString((std::filesystem::path(dir) / "encyclopedia-records.png").string()));

  ASSERT_TRUE(qt_tests::ClickMenu(host, w, {"Tools", "Clean Encyclopedia"}));
  host.SyncAll();
  ASSERT_GE(prompts.size(), 2u);
  EXPECT_EQ(prompts[prompts.size() - 2], "Clean encyclopedia and remove duplicate entries?");
  EXPECT_EQ(prompts.back(), "Cleanup Complete!");
  EXPECT_EQ(players::HistoryRowCount(dataRoot / "History"), 3);

  // "Delete Found Records" twice on the skater listing asks both questions
  // each time; "Delete Encyclopedia" leaves a grid without any row.
  QTest::mouseClick(tabs->bar, Qt::LeftButton, Qt::NoModifier, tabs->bar->tabRect(0).center());
  host.SyncAll();
  ASSERT_EQ(w.Grid.Rows(), 4);
  for (int run = 0; run < 2; ++run) {
    prompts.clear();
    ASSERT_TRUE(qt_tests::ClickMenu(host, w, {"Tools", "Delete Found Records"}));
    host.SyncAll();
    EXPECT_EQ(prompts, (std::vector<std::string>{"Delete all found records?", "Confirm..Delete all found records?"}))
        << run;
  }
  ASSERT_TRUE(qt_tests::ClickMenu(host, w, {"Tools", "Delete Encyclopedia"}));
  host.SyncAll();
  EXPECT_EQ(prompts.back(), "Please confirm. Delete the current encyclopedia: History?");
  EXPECT_EQ(w.Grid.Rows(), 0);
  EXPECT_EQ(Table(w.Grid)->rowCount(), 0);
  EXPECT_FALSE(std::filesystem::exists(dataRoot / "History"));

  // The names editor: a name with a folder in it is refused, a plain one kept.
  reports::QvEncEditNames& names = reports::EncyclopediaNamesEditor();
  // The editor is filled once it shows (the menus run events before it).
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!names.Visible()) return;
    poll.stop();
    host.SyncAll();
    auto* box = qobject_cast<QLineEdit*>(host.WidgetOf(names.EncText[2]));
    auto* save = qobject_cast<QPushButton*>(host.WidgetOf(names.Command1));
    if (box == nullptr || save == nullptr) {
      ADD_FAILURE() << "no names editor on screen";
      names.Command2_Click();
      return;
    }
    box->selectAll();
    QTest::keyClicks(box, "x/../escape");
    QTest::mouseClick(save, Qt::LeftButton);
    box->selectAll();
    QTest::keyClicks(box, "Second Book");
    QTest::mouseClick(save, Qt::LeftButton);
  });
  poll.start();
  ASSERT_TRUE(qt_tests::ClickMenu(host, w, {"Tools", "Edit Encyclopedia Names"}));
  host.SyncAll();
  EXPECT_FALSE(names.Visible());
  EXPECT_EQ(players::EncyclopediaName(2), "Second Book");
  EXPECT_NE(prompts.back().find("not a plain file name"), std::string::npos);
  reports::SetStatReport(nullptr);
}

}  // namespace
