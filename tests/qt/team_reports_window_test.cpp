// The team reports window on the desktop front-end (offscreen, real
// widgets) over the demo league with some replay figures: a team is picked,
// the tabs and a heading click change the grid, a roster row opens the card
// and the games list is printed. With ZZ_SCREENSHOT_DIR set the picture is
// written there.
#include "reports/team_reports/team_reports_window.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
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
#include "players/card_entry.h"
#include "reports/pipeline/report_router.h"
#include "support/fixture.h"
#include "teams/team_slots.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/qt_widgets.h"

namespace {

class TeamReportsOnScreen : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv"));
    // Replay figures for every rostered player, so that the grid has rows.
    for (int t = 1; t <= league::MaxTeams; ++t) {
      const league::TeamRecord& r = league::Teams().LeagueTeams[t];
      if (r.InUse != 1) continue;
      for (int slot = 1; slot <= 50; ++slot) {
        if (r.RosterPlayers[slot] < 1) continue;
        league::PlayerRecord p = league::ReadPlayerRecord(r.RosterPlayers[slot]);
        if (p.TeamCode != t) continue;
        league::StatLine& s = p.SeasonStats[2];
        s.GamesPlayed = 10, s.Goals = static_cast<league::Byte>(slot % 7), s.Assists = slot % 5;
        s.TimeOnIce = 600L * (20 + slot), s.ShotsOnGoal = 12;
        league::WritePlayerRecord(p);
      }
    }
    reports::SetStatReport([this] { routed.push_back(league::Program().ReportKind); });
    players::SetPlayerCardWindow([this](const players::CardContext& c) { cards.push_back(c); });
  }
  void TearDown() override {
    players::SetPlayerCardWindow(nullptr);
    reports::SetStatReport(nullptr);
    reports::ResetTeamReportsWindow();
    ProgramTest::TearDown();
  }
  QTableWidget* Table(const ui::Grid& g) {
    host.SyncAll();
    return qobject_cast<QTableWidget*>(host.WidgetOf(g));
  }
  void ClickTab(const ui::TabControl& tabs, int tab) {
    host.SyncAll();
    auto* view = dynamic_cast<ui::qt::TabView*>(host.WidgetOf(tabs));
    ASSERT_NE(view, nullptr);
    QTest::mouseClick(view->bar, Qt::LeftButton, Qt::NoModifier, view->bar->tabRect(tab).center());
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

  ui::qt::QtHost host;
  std::vector<std::string> routed;
  std::vector<players::CardContext> cards;
};

TEST_F(TeamReportsOnScreen, TeamTabsSortCardAndScores) {
  reports::QVTEAMREPORTS& w = reports::TeamReportsWindow();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  ASSERT_EQ(w.TeamList.ListCount(), league::Teams().TeamsInUse);
  EXPECT_TRUE(w.RealOption.Value());  // real statistics at load
  w.ComputerOption.SetValue(true);
  auto* list = qobject_cast<QListWidget*>(host.WidgetOf(w.TeamList));
  ASSERT_NE(list, nullptr);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(w.CurrentTeam, w.TeamListNumbers[1]);
  EXPECT_GT(w.Grid.Rows(), 10);
  EXPECT_EQ(w.Grid.TextMatrix(0, 15), " PROD");
  EXPECT_EQ(w.RecordLabel.Caption(), "Record: 0-0-0-0");
  EXPECT_EQ(w.HeaderLabel.Caption(), reports::TeamScoresHeading);
  // The grid's own alignment: numbers to the right, texts (the position,
  // PROD's minutes and seconds) to the left, as the headings' blanks expect.
  {
    QTableWidget* grid = Table(w.Grid);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->item(1, 2)->textAlignment() & Qt::AlignLeft) << w.Grid.TextMatrix(1, 2);
    EXPECT_TRUE(grid->item(1, 3)->textAlignment() & Qt::AlignRight) << w.Grid.TextMatrix(1, 3);
    EXPECT_TRUE(grid->item(1, 15)->textAlignment() & Qt::AlignLeft) << w.Grid.TextMatrix(1, 15);
  }

  // Two clicks on the goals heading: ascending, then descending.
  ClickCell(w.Grid, 0, 4);
  EXPECT_EQ(w.SortDirection, 1);
  EXPECT_EQ(w.Grid.TextMatrix(1, 4), "0");
  ClickCell(w.Grid, 0, 4);
  EXPECT_EQ(w.SortDirection, 2);
  EXPECT_EQ(w.Grid.TextMatrix(1, 4), "6");
  // Another heading after a descending sort: ascending; the same one
  // again: descending; a third time: ascending.
  ClickCell(w.Grid, 0, 5);
  EXPECT_EQ(w.SortDirection, 1);
  EXPECT_EQ(w.Grid.TextMatrix(1, 5), "0");
  ClickCell(w.Grid, 0, 5);
  EXPECT_EQ(w.SortDirection, 2);
  EXPECT_EQ(w.Grid.TextMatrix(1, 5), "4");
  ClickCell(w.Grid, 0, 5);
  EXPECT_EQ(w.SortDirection, 1);
  EXPECT_EQ(w.Grid.TextMatrix(1, 5), "0");
  EXPECT_EQ(league::Settings().ProgramSetup.TeamReportColumnsA[0], 5);
  EXPECT_EQ(league::Settings().ProgramSetup.TeamReportColumnsB[0], 1);

  ClickTab(w.SSTab1, 1);
  EXPECT_EQ(w.Grid.Cols(), 20);
  EXPECT_EQ(w.Grid.TextMatrix(0, 3), "  Off");
  ClickTab(w.SSTab1, 3);
  EXPECT_EQ(w.Grid.Cols(), 18);
  ClickTab(w.SSTab1, 0);

  // The roster list's points column shows three digits whole.
  QTableWidget* roster = Table(w.RosterGrid);
  ASSERT_NE(roster, nullptr);
  EXPECT_GE(roster->columnWidth(2), QFontMetrics(roster->font()).horizontalAdvance("120") + 2);

  // The card shows the row's player in team slot 1, where the team is loaded.
  ClickCell(w.RosterGrid, 2, 1);
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0].Opener, players::CardOpener::TeamReports);
  EXPECT_EQ(cards[0].TeamSlot, 1);
  const int slot = std::atoi(w.RosterGrid.TextMatrix(2, 3).c_str());
  EXPECT_EQ(cards[0].RosterSlot, slot);
  EXPECT_EQ(league::Program().SelectedPlayer, slot);
  EXPECT_EQ(league::Program().GameTeam[1], w.CurrentTeam);
  const league::PlayerRecord& shown = teams::Slots().GamePlayers(1, slot);
  EXPECT_EQ(league::RTrim(shown.LastName.str()) + "," + league::RTrim(shown.FirstName.str()),
            w.RosterGrid.TextMatrix(2, 1));

  Click(w.ViewPrintGameScoreCommand);
  EXPECT_EQ(routed, (std::vector<std::string>{"DATA"}));
  host.SyncAll();
  if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
    host.WindowOf(w)->grab().save(QString::fromStdString((std::filesystem::path(dir) / "team-reports.png").string()));
  Click(w.Command1);
  EXPECT_FALSE(w.Visible());
}

}  // namespace
