// The leader board window on the desktop front-end (offscreen, real
// widgets) over the demo league: its tabs, lists and commands take clicks
// as a person gives them, the highlighted team's lines take its colours and
// the report reaches the router. With ZZ_SCREENSHOT_DIR set the picture is
// written there.
#include "reports/leaders/leader_board_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "league/program_state.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "reports/leaders/leaders_by_date.h"
#include "reports/pipeline/report_router.h"
#include "support/fixture.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/qt_widgets.h"

namespace {

class LeaderBoardOnScreen : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv"));
    reports::SetStatReport([this] { routed.push_back(league::Program().ReportKind); });
    league::Settings().ProgramSetup.LeaderStatSet = 1;
  }
  void TearDown() override {
    reports::SetStatReport(nullptr);
    reports::ResetLeaderBoardWindow();
    reports::ResetLeadersByDateWindow();
    ProgramTest::TearDown();
  }
  void ClickTab(const ui::TabControl& tabs, int tab) {
    host.SyncAll();
    auto* view = dynamic_cast<ui::qt::TabView*>(host.WidgetOf(tabs));
    ASSERT_NE(view, nullptr);
    QTest::mouseClick(view->bar, Qt::LeftButton, Qt::NoModifier, view->bar->tabRect(tab).center());
  }
  void Click(const ui::CommandButton& b) {
    host.SyncAll();
    auto* w = qobject_cast<QPushButton*>(host.WidgetOf(b));
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton);
  }
  void Choose(const ui::ComboBox& c, int index) {
    host.SyncAll();
    auto* list = qobject_cast<QComboBox*>(host.WidgetOf(c));
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(index);
    list->activated(index);
  }

  ui::qt::QtHost host;
  std::vector<std::string> routed;
};

TEST_F(LeaderBoardOnScreen, TabsHighlightReportAndExit) {
  reports::LoadDataBase();
  ASSERT_GT(reports::LeaderData().PlayerCount, 0);
  reports::QVLEADERBOARD& w = reports::LeaderBoardWindow();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  EXPECT_EQ(w.MainLeaderLabel[0].Caption().substr(0, 12), "     Scoring");
  ASSERT_GT(w.List1.ListCount(), 0);
  EXPECT_EQ(w.MainLeaderLabel[1].Caption(), w.List1.List(0));
  EXPECT_EQ(w.SecLabel[0].Caption(), "Goals");
  EXPECT_EQ(w.ConferenceList.ListCount(), 25);
  EXPECT_EQ(w.LeaderZlist.Text(), "Real Statistics");

  ClickTab(w.SSTab1, 7);
  EXPECT_EQ(w.Label3.Caption(), "Goalies");
  EXPECT_EQ(w.SecLabel[0].Caption(), "GAA");
  ClickTab(w.SSTab1, 0);

  // The first team highlighted: its players' lines take its colours.
  Choose(w.HighlightList, 1);
  const std::string team = w.HighlightList.Text();
  int coloured = 0;
  for (int k = 1; k <= 35; ++k)
    if (w.MainLeaderLabel[k].Caption().size() >= 21 && w.MainLeaderLabel[k].Caption().substr(18, 3) == team)
      coloured += w.MainLeaderLabel[k].BackColor() != 0xFFFFFF || w.MainLeaderLabel[k].ForeColor() != 0;
  EXPECT_GT(coloured, 0);
  // The board built for the choice stored it in the setup file.
  league::Settings().ProgramSetup.LeaderTeamAbbrev = "";
  league::LoadSetupRecord();
  EXPECT_EQ(league::Settings().ProgramSetup.LeaderTeamAbbrev.str(), (team + "   ").substr(0, 3));
  // "-----" is kept as its first three characters, on the next board too.
  Choose(w.HighlightList, 0);
  ClickTab(w.SSTab1, 1);
  league::LoadSetupRecord();
  EXPECT_EQ(league::Settings().ProgramSetup.LeaderTeamAbbrev.str(), "---");
  ClickTab(w.SSTab1, 0);
  Choose(w.HighlightList, 1);

  // The second division: only combined entries, free agents and its teams.
  Choose(w.ConferenceList, 2);
  EXPECT_EQ(league::Settings().ProgramSetup.LeaderConference, 2);
  Choose(w.ConferenceList, 0);

  Click(w.Command4);
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(w.LeaderCheck[k].Value(), ui::vbChecked);
  Click(w.Command5);
  EXPECT_EQ(w.LeaderCheck[1].Value(), ui::vbUnchecked);
  w.LeaderCheck[1].SetValue(ui::vbChecked);
  Choose(w.PrimaryList, 3);
  Click(w.VIEWCommand);
  EXPECT_EQ(routed, std::vector<std::string>{"LEADERS"});
  // Build/View stores the choices first.
  league::Settings().ProgramSetup.LeaderTab = 0;
  league::LoadSetupRecord();
  EXPECT_EQ(league::Settings().ProgramSetup.LeaderTab, 3);

  host.SyncAll();
  if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
    host.WindowOf(w)->grab().save(QString::fromStdString((std::filesystem::path(dir) / "leader-board.png").string()));
  Click(w.Command2);
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(league::Settings().ProgramSetup.LeaderTeamAbbrev.str(), team);

  // Shown again: the stored highlight stands.
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  EXPECT_EQ(w.HighlightList.Text(), team);
  Click(w.Command2);
}

TEST_F(LeaderBoardOnScreen, OpensOnTheTabLastChosenUnlessToldToStartOver) {
  reports::LoadDataBase();
  reports::QVLEADERBOARD& w = reports::LeaderBoardWindow();
  league::ProgramState& p = league::Program();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  ClickTab(w.SSTab1, 7);
  EXPECT_EQ(p.LeaderBoardTab, 7);
  Click(w.Command2);

  // Without the word the next showing stays on the goalies' tab.
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  EXPECT_EQ(w.SSTab1.Tab(), 7);
  EXPECT_EQ(w.Label3.Caption(), "Goalies");
  Click(w.Command2);

  // 99, as the main window's command sets it: the first tab, and the word back to 0.
  p.LeaderBoardTab = 99;
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  EXPECT_EQ(w.SSTab1.Tab(), 0);
  EXPECT_EQ(p.LeaderBoardTab, 0);
  EXPECT_EQ(w.MainLeaderLabel[0].Caption().substr(0, 12), "     Scoring");
  Click(w.Command2);
}

TEST_F(LeaderBoardOnScreen, LeadersByDateRefreshRangeCheckAndReport) {
  std::vector<std::string> prompts;
  host.SetMessageBoxHook([&](QMessageBox& box) {
    prompts.push_back(box.text().toStdString());
    if (QAbstractButton* b = box.defaultButton()) b->click();
  });
  reports::QvLeadersByDate& w = reports::LeadersByDateWindow();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  EXPECT_EQ(w.LeagueList.List(0), "All Teams");
  EXPECT_EQ(w.LeagueList.ListCount(), league::Teams().TeamsInUse + 1);
  EXPECT_EQ(w.FirstMonthList.Text(), "September");
  EXPECT_EQ(w.LastDayList.Text(), "31");
  EXPECT_EQ(w.SkaterGrid.TextMatrix(0, 9), "   S%");
  EXPECT_EQ(w.GoalieGrid.TextMatrix(0, 6), " Save%");

  Click(w.RefreshCommand);  // no games posted: headings alone
  EXPECT_EQ(w.SkaterGrid.Rows(), 1);
  EXPECT_TRUE(prompts.empty());
  Choose(w.FirstMonthList, 5);
  Choose(w.LastMonthList, 4);
  Click(w.RefreshCommand);
  EXPECT_EQ(prompts, std::vector<std::string>{"The last day of the range must be after the first day!"});
  Click(w.ViewPrintDiskCommand);
  EXPECT_EQ(routed, std::vector<std::string>{"DATABASE"});
  Click(w.ExitCommand);
  EXPECT_FALSE(w.Visible());
}

}  // namespace
