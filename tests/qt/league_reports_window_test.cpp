// The league reports window on the desktop front-end (offscreen, real
// widgets) over the demo league with some results: its tabs, team list,
// heading clicks and commands take clicks as a person gives them, and the
// reports they make reach the router. With ZZ_SCREENSHOT_DIR set the
// picture is written there.
#include "reports/league_reports/league_reports_window.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QComboBox>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "league/program_state.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "reports/pipeline/report_router.h"
#include "reports/league_reports/standings_by_date.h"
#include "support/fixture.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/qt_widgets.h"

namespace {

// Drives the league reports window and the standings-by-date window through their Qt widgets and
// checks the result on the ui objects behind them. SetUp builds the demo league, gives its teams
// results and sets a stat-report handler that appends the current ReportKind to routed, so a test
// can compare which reports were asked for and in what order. A test shows its window inside
// ui::Dispatch, syncs the host so that the widgets exist, acts on them and then reads the window's
// own fields. The click helpers sync for themselves.
class LeagueReportsOnScreen : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv"));
    // A few results in memory, so that the tables have rows.
    int n = 0;
    // Slots count from 1, and n moves on just for teams in use, so a gap in the slots leaves no
    // gap in the results. The first such team gets 10 wins, 9 losses, 0 overtime losses and 40
    // goals, the second 11, 8, 1 and 43.
    for (int t = 1; t <= league::MaxTeams; ++t) {
      league::TeamRecord& r = league::Teams().LeagueTeams[t];
      if (r.InUse != 1) continue;
      r.Wins = 10 + n % 7;
      r.Losses = 9 - n % 5;
      r.OvertimeLosses = n % 3;
      r.TeamTotals[2].Goals = 40 + 3 * n;
      r.OpponentTotals[2].Goals = 45;
      r.TeamTotals[2].ShotsOnGoal = 500;
      r.OpponentTotals[2].ShotsOnGoal = 480;
      // Fights is the one figure here equal to n itself, different for each team and running from
      // 0 upward. The sort test relies on both ends of that run.
      r.Fights[2] = n;
      ++n;
    }
    league::SaveTeams();
    reports::SetStatReport([this] { routed.push_back(league::Program().ReportKind); });
  }
  void TearDown() override {
    // The handler captures this fixture, so it has to go before the fixture and its routed list
    // do.
    reports::SetStatReport(nullptr);
    reports::ResetLeagueReportWindows();
    ProgramTest::TearDown();
  }
  QTableWidget* Table(const ui::Grid& g) {
    host.SyncAll();
    return qobject_cast<QTableWidget*>(host.WidgetOf(g));
  }
  // Reads the text from the Qt table, where TextMatrix reads the ui grid. A missing table or item
  // gives an empty string, so a test for non-empty text also proves that the item is there.
  std::string Cell(const ui::Grid& g, int row, int col) {
    QTableWidget* t = Table(g);
    if (!t || !t->item(row, col)) return "";
    return t->item(row, col)->text().toStdString();
  }
  void ClickTab(const ui::TabControl& tabs, int tab) {
    host.SyncAll();
    auto* view = dynamic_cast<ui::qt::TabView*>(host.WidgetOf(tabs));
    ASSERT_NE(view, nullptr);
    // tabRect is in the coordinates of the tab bar, so the click goes to the bar and not to the
    // view around it.
    QTest::mouseClick(view->bar, Qt::LeftButton, Qt::NoModifier, view->bar->tabRect(tab).center());
  }
  void ClickCell(const ui::Grid& g, int row, int col) {
    QTableWidget* t = Table(g);
    ASSERT_NE(t, nullptr);
    // visualRect is relative to the viewport, which is also the widget that takes a table's mouse
    // events.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier,
                      t->visualRect(t->model()->index(row, col)).center());
  }
  void Click(const ui::CommandButton& b) {
    host.SyncAll();
    auto* w = qobject_cast<QPushButton*>(host.WidgetOf(b));
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton);
  }

  ui::qt::QtHost host;
  std::vector<std::string> routed;
};

TEST_F(LeagueReportsOnScreen, TabsTeamListSortAndCommands) {
  reports::QVLEAGUEREPORTS& w = reports::LeagueReportsWindow();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  EXPECT_EQ(w.Grid.TextMatrix(0, 1), "GP");
  const int teams = league::Teams().TeamsInUse;
  // Row 0 is the heading, hence one row more than there are teams.
  EXPECT_EQ(w.Grid.Rows(), teams + 1);
  EXPECT_EQ(w.TotalGrid.TextMatrix(0, 0), "Total");
  EXPECT_FALSE(Cell(w.Grid, 1, 0).empty());

  // Two clicks on the "Fights" heading: ascending, then descending.
  ClickCell(w.Grid, 0, 29);
  EXPECT_EQ(w.GridSortOrder, 1);
  EXPECT_EQ(w.Grid.TextMatrix(1, 29), "0");
  ClickCell(w.Grid, 0, 29);
  EXPECT_EQ(w.GridSortOrder, 2);
  // Descending order puts the largest count first. With 30 teams the fights run from 0 to 29, so
  // row 1 would show 29.
  EXPECT_EQ(w.Grid.TextMatrix(1, 29), std::to_string(teams - 1));

  ClickTab(w.SSTab, 1);
  EXPECT_EQ(w.Grid.Cols(), 15);
  EXPECT_EQ(w.Grid.TextMatrix(0, 2), "5 on 5");
  ClickTab(w.SSTab, 2);
  EXPECT_EQ(w.Grid.Cols(), 9);
  EXPECT_EQ(Cell(w.Grid, 0, 8), " PIM/G");

  // The second group of the list: only its twelve team numbers.
  host.SyncAll();
  auto* list = qobject_cast<QComboBox*>(host.WidgetOf(w.TeamList));
  ASSERT_NE(list, nullptr);
  list->setCurrentIndex(2);
  // Qt sends activated for a choice by the user and not for setCurrentIndex, so the test emits it
  // by hand.
  list->activated(2);
  EXPECT_EQ(league::Settings().ProgramSetup.LeagueReportChoice, 2);
  for (int t = 1; t <= league::MaxTeams; ++t) EXPECT_EQ(w.TeamShown[t], league::TeamBlockOf(t) == 2 ? 1 : 0);

  Click(w.Command5);  // View/Print
  Click(w.Command2);  // Standings
  Click(w.Command3);  // Power Rankings
  Click(w.Command6);  // Injuries
  // Three of the four commands route the same kind, so the whole list is compared: a click that
  // routed nothing, or routed twice, changes its length.
  EXPECT_EQ(routed, (std::vector<std::string>{"DATABASE", "STANDINGS", "DATABASE", "DATABASE"}));

  list->setCurrentIndex(0);
  list->activated(0);
  ClickTab(w.SSTab, 0);
  EXPECT_EQ(w.Grid.Rows(), teams + 1);
  host.SyncAll();
  if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
    host.WindowOf(w)->grab().save(QString::fromStdString((std::filesystem::path(dir) / "league-reports.png").string()));
  Click(w.Command1);  // Cancel
  EXPECT_FALSE(w.Visible());
}

TEST_F(LeagueReportsOnScreen, StandingsByDateFromACalendarDayAndAMonth) {
  reports::QvStandingsByDate& w = reports::StandingsByDateWindow();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  auto* calendar = qobject_cast<QCalendarWidget*>(host.WidgetOf(w.MonthView));
  ASSERT_NE(calendar, nullptr);
  calendar->activated(QDate(2005, 10, 15));  // a double-click on a day
  EXPECT_EQ(w.StandingsMode, "DATE");
  EXPECT_EQ(w.StandingsMonth, 10);
  EXPECT_EQ(w.StandingsDay, 15);
  auto* months = qobject_cast<QListWidget*>(host.WidgetOf(w.MonthList));
  ASSERT_NE(months, nullptr);
  ASSERT_EQ(months->count(), 12);
  // The list does not begin with January: row 4 has to come out as month 1, so a month cannot be
  // taken as the row plus one.
  QListWidgetItem* january = months->item(4);
  months->setCurrentItem(january);
  months->itemDoubleClicked(january);
  EXPECT_EQ(w.StandingsMode, "MONTH");
  EXPECT_EQ(w.StandingsMonth, 1);
  EXPECT_EQ(routed, (std::vector<std::string>{"STANDINGS", "STANDINGS"}));
  Click(w.Command2);
  EXPECT_FALSE(w.Visible());
}

}  // namespace
