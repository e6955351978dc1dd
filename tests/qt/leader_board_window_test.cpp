// The leader board window on the desktop front-end (offscreen, real
// widgets) over the demo league: its tabs, lists and commands take clicks
// as a person gives them, the highlighted team's lines take its colours and
// the report reaches the router. With ZZ_SCREENSHOT_DIR set the picture is
// written there.
#include "reports/leaders/leader_board_window.h"

#include <gtest/gtest.h>
#include <QImage>

#include <QAbstractButton>
#include <QComboBox>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "league/program_state.h"
#include "league/rules_file.h"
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
  ASSERT_GT(league::ActivePlayers().PlayerCount, 0);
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

  // The second division: only combined entries, free agents and its teams;
  // the choice is in the setup file at once.
  Choose(w.ConferenceList, 2);
  league::Settings().ProgramSetup.LeaderConference = 0;
  league::LoadSetupRecord();
  EXPECT_EQ(league::Settings().ProgramSetup.LeaderConference, 2);
  Choose(w.ConferenceList, 0);
  // Replay statistics, stored as 2 as soon as chosen.
  Choose(w.LeaderZlist, 1);
  league::Settings().ProgramSetup.LeaderStatSet = 0;
  league::LoadSetupRecord();
  EXPECT_EQ(league::Settings().ProgramSetup.LeaderStatSet, 2);
  Choose(w.LeaderZlist, 0);

  Click(w.Command4);
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(w.LeaderCheck[k].Value(), ui::vbChecked);
  Click(w.Command5);
  EXPECT_EQ(w.LeaderCheck[1].Value(), ui::vbUnchecked);
  w.LeaderCheck[1].SetValue(ui::vbChecked);
  // The report choices are written when chosen.
  Choose(w.PrimaryList, 3);
  Choose(w.SecondaryList, 4);
  league::Settings().ProgramSetup.LeaderTab = 0;
  league::Settings().ProgramSetup.LeaderCategory = 0;
  league::LoadSetupRecord();
  EXPECT_EQ(league::Settings().ProgramSetup.LeaderTab, 3);
  EXPECT_EQ(league::Settings().ProgramSetup.LeaderCategory, 4);
  Click(w.VIEWCommand);
  EXPECT_EQ(routed, std::vector<std::string>{"LEADERS"});

  host.SyncAll();
  if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
    host.WindowOf(w)->grab().save(QString::fromStdString((std::filesystem::path(dir) / "leader-board.png").string()));
  Click(w.Command2);
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(league::Settings().ProgramSetup.LeaderTeamAbbrev.str(), team);

  // Shown again: every showing starts on "---", and stores it.
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  EXPECT_EQ(w.HighlightList.Text(), "---");
  league::Settings().ProgramSetup.LeaderTeamAbbrev = "";
  league::LoadSetupRecord();
  EXPECT_EQ(league::Settings().ProgramSetup.LeaderTeamAbbrev.str(), "---");
  // The first column's lines and the main board's fit their text; the
  // second column keeps its width.
  EXPECT_TRUE(w.SecLabel[1].AutoSize());
  EXPECT_TRUE(w.SecLabel[35].AutoSize());
  EXPECT_FALSE(w.SecLabel[37].AutoSize());
  EXPECT_TRUE(w.MainLeaderLabel[50].AutoSize());
  EXPECT_FALSE(w.MainLeaderLabel[0].AutoSize());
  Click(w.Command2);
}

// The showing tab's boards on the labels, the highlighted team's lines in
// its colours whatever the case typed, and the report file of the checked
// tabs in tab order.
TEST_F(LeaderBoardOnScreen, BoardsOnTheLabelsAndInTheReportFile) {
  reports::LoadDataBase();
  reports::QVLEADERBOARD& w = reports::LeaderBoardWindow();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_GT(w.List1.ListCount(), 35);
  EXPECT_EQ(w.MainLeaderLabel[0].Caption(), "     Scoring" + std::string(11, ' ') + "GP   G Ast Pts ");
  EXPECT_TRUE(w.MainLeaderLabel[0].FontBold());
  EXPECT_TRUE(w.MainLeaderLabel[0].FontUnderline());
  EXPECT_EQ(w.MainLeaderLabel[35].Caption(), w.List1.List(34));
  EXPECT_EQ(w.MainLeaderLabel[36].Caption(), "");

  // Each category takes six rows: its name, then its first five lines.
  const std::vector<std::string> shownLines = [&] {
    std::vector<std::string> rows;
    for (int r = 0; r < 72; ++r) rows.push_back(w.SecLabel[r].Caption());
    return rows;
  }();
  const int categories = w.List3.ListCount();
  ASSERT_EQ(categories, 5);
  w.SortOptionMain();
  for (int e = 0; e < categories; ++e) {
    SCOPED_TRACE(e);
    w.List3.SetListIndex(e);
    w.SortOptionSec();
    EXPECT_EQ(shownLines[6 * e], w.List3.List(e));
    EXPECT_TRUE(w.SecLabel[6 * e].FontBold());
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(shownLines[6 * e + 1 + k], k < w.List2.ListCount() ? league::Trim(w.List2.List(k)) : "");
  }
  EXPECT_EQ(shownLines[6 * categories], "");

  // The first line's team typed in small letters.
  ui::Dispatch([&] { w.DisplayLeadersByTab(); });
  const std::string team = w.List1.List(0).substr(18, 3);
  const league::TeamRecord* record = nullptr;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::Trim(league::Teams().LeagueTeams[t].Abbrev.str()) == league::Trim(team)) record = &league::Teams().LeagueTeams[t];
  ASSERT_NE(record, nullptr);
  ASSERT_NE(record->HomeBackColor, 0xFFFFFF);
  std::string typed = team;
  for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  ui::Dispatch([&] {
    w.HighlightList.SetText(" " + typed);
    w.HighlightList_Click();
  });
  int other = 0;
  for (int k = 1; k <= 35; ++k) {
    const std::string line = w.MainLeaderLabel[k].Caption();
    const bool mine = line.substr(18, 3) == team;
    EXPECT_EQ(w.MainLeaderLabel[k].BackColor(), mine ? record->HomeBackColor : 0xFFFFFF) << line;
    EXPECT_EQ(w.MainLeaderLabel[k].ForeColor(), mine ? record->HomeForeColor : 0) << line;
    other += !mine;
  }
  EXPECT_GT(other, 0);
  for (int e = 0; e < categories; ++e) EXPECT_EQ(w.SecLabel[6 * e].BackColor(), 0xFFFFFF);

  // "Scoring" and "Goals", "Top 5", no categories; then "Penalties" with
  // "Top 5" of each category. The pointer is back before the report shows.
  std::vector<int> pointers;
  reports::SetStatReport([&] { pointers.push_back(w.MousePointer()); });
  const std::vector<std::string> scoring = [&] {
    std::vector<std::string> l;
    for (int k = 0; k < w.List1.ListCount(); ++k) l.push_back(w.List1.List(k));
    return l;
  }();
  auto report = [&] {
    std::ifstream in(league::LeagueFile("VZ.txt"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> lines;
    std::string all = text.str(), line;
    for (size_t at = 0, end; (end = all.find("\r\n", at)) != std::string::npos; at = end + 2) lines.push_back(all.substr(at, end - at));
    return lines;
  };
  for (int k = 1; k <= 9; ++k) w.LeaderCheck[k].SetValue(k <= 2 ? ui::vbChecked : ui::vbUnchecked);
  Choose(w.PrimaryList, 0);
  Choose(w.SecondaryList, 0);
  Click(w.VIEWCommand);
  EXPECT_EQ(pointers, std::vector<int>{ui::vbDefault});
  EXPECT_EQ(w.SSTab1.Tab(), 1);
  const std::string heading = "GP   G Ast Pts";
  std::vector<std::string> lines = report();
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "  League Leaders: " + league::Trim(league::Rules().LeagueName.str()) + " ");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "     Scoring" + std::string(11, ' ') + heading + std::string(24, ' ') + heading);
  EXPECT_EQ(lines[3], scoring[0] + " " + scoring[3]);
  EXPECT_EQ(lines[4], scoring[1] + " " + scoring[4]);
  EXPECT_EQ(lines[5], scoring[2] + " ");
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[7], "     Goals" + std::string(13, ' ') + heading + std::string(24, ' ') + heading);
  EXPECT_EQ(lines[8], w.List1.List(0) + " " + w.List1.List(3));
  EXPECT_EQ(lines[11], "");

  for (int k = 1; k <= 9; ++k) w.LeaderCheck[k].SetValue(k == 6 ? ui::vbChecked : ui::vbUnchecked);
  Choose(w.SecondaryList, 1);
  Click(w.VIEWCommand);
  lines = report();
  ASSERT_GE(lines.size(), 7u + 4 * 2);
  EXPECT_EQ(lines[2].substr(0, 14), "     Penalties");
  EXPECT_EQ(lines[6], "");
  // Real statistics hold no minor penalty counts: the name, then the gap.
  EXPECT_EQ(lines[7], "      Minor");
  EXPECT_EQ(lines[8], "");
  EXPECT_EQ(lines[9], "      Major");

  // No tab checked: the two heading lines alone, and no board drawn to put
  // the pointer back before the report shows.
  for (int k = 1; k <= 9; ++k) w.LeaderCheck[k].SetValue(ui::vbUnchecked);
  pointers.clear();
  Click(w.VIEWCommand);
  EXPECT_EQ(pointers, std::vector<int>{ui::vbDefault});
  lines = report();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], "");
  Click(w.Command2);
}

// The board labels laid out under the first ones as the window is sized:
// each as large as the first, directly below the one before, 30 twips more
// before rows 6, 12, 18, 24 and 30; the second column 200 twips right of
// the first at the first's top, its rows 4 twips apart.
TEST_F(LeaderBoardOnScreen, BoardLabelsFollowTheFirstAtTheWindowsSize) {
  reports::LoadDataBase();
  reports::QVLEADERBOARD& w = reports::LeaderBoardWindow();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  const ui::Label& first = w.SecLabel[0];
  EXPECT_NE(first.Height(), 200.0);  // sized with the window
  for (int k = 1; k <= 35; ++k) {
    SCOPED_TRACE(k);
    const double gap = k % 6 == 0 ? 30 : 0;
    EXPECT_DOUBLE_EQ(w.SecLabel[k].Left(), first.Left());
    EXPECT_NEAR(w.SecLabel[k].Top(), w.SecLabel[k - 1].Top() + first.Height() + gap, 0.5);
  }
  EXPECT_NEAR(w.SecLabel[6].Top() - w.SecLabel[5].Top(), first.Height() + 30, 0.5);
  EXPECT_NEAR(w.SecLabel[7].Top() - w.SecLabel[6].Top(), first.Height(), 0.5);
  EXPECT_NEAR(w.SecLabel[36].Left(), first.Left() + first.Width() + 200, 0.5);
  EXPECT_DOUBLE_EQ(w.SecLabel[36].Top(), first.Top());
  for (int k = 37; k <= 71; ++k) {
    SCOPED_TRACE(k);
    EXPECT_DOUBLE_EQ(w.SecLabel[k].Height(), first.Height());
    EXPECT_DOUBLE_EQ(w.SecLabel[k].Width(), first.Width());
    EXPECT_NEAR(w.SecLabel[k].Top(), w.SecLabel[k - 1].Top() + first.Height() + 4, 0.5);
  }
  for (int k = 1; k <= 50; ++k)
    EXPECT_NEAR(w.MainLeaderLabel[k].Top(), w.MainLeaderLabel[k - 1].Top() + w.MainLeaderLabel[0].Height(), 0.5) << k;
  Click(w.Command2);
}

// The choices stored in the setup file, repaired when outside their lists.
TEST_F(LeaderBoardOnScreen, StoredChoicesAtTheirBoundsAndOnePast) {
  reports::LoadDataBase();
  struct Case {
    int statSet, marker, division, primary, secondary, hideReal;
    const char *statText, *divisionText, *primaryText, *secondaryText;
    int storedStatSet, storedDivision, storedPrimary, storedSecondary;
  };
  const std::string division2 = "Division:" + league::Rules().GroupNames[2].str();
  const std::string division24 = "Division:" + league::Rules().GroupNames[24].str();
  const std::vector<Case> cases = {
      {1, 99, 2, 10, 11, 0, "Real Statistics", division2.c_str(), "All", "All", 1, 2, 10, 11},
      {2, 99, 24, 0, 0, 0, "Replay Statistics", division24.c_str(), "Top 5", "None", 2, 24, 0, 0},
      {0, 99, 0, 11, 12, 0, "Real Statistics", "All Teams", "Top 15", "Top 5", 1, 0, 2, 1},
      {3, 98, 5, 255, 255, 0, "Real Statistics", "All Teams", "Top 15", "Top 5", 1, 0, 2, 1},
      {1, 99, 25, 1, 2, 0, "Real Statistics", "All Teams", "Top 10", "Top 10", 1, 0, 1, 2},
      {1, 99, 0, 1, 1, 1, "Replay Statistics", "All Teams", "Top 10", "Top 5", 2, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.statText) + " " + c.divisionText + " " + c.primaryText + " " + c.secondaryText);
    league::SetupRecord& r = league::Settings().ProgramSetup;
    r.LeaderStatSet = static_cast<league::Byte>(c.statSet);
    r.LeaderConferenceMarker = static_cast<league::Byte>(c.marker);
    r.LeaderConference = static_cast<league::Byte>(c.division);
    r.LeaderTab = static_cast<league::Byte>(c.primary);
    r.LeaderCategory = static_cast<league::Byte>(c.secondary);
    league::SaveSetupRecord();
    league::Rules().HideRealStats = static_cast<league::Byte>(c.hideReal);
    league::Program().LeaderBoardTab = 99;
    reports::QVLEADERBOARD& w = reports::LeaderBoardWindow();
    ui::Dispatch([&] { w.Show(); });
    host.SyncAll();
    EXPECT_EQ(w.LeaderZlist.Text(), c.statText);
    EXPECT_EQ(w.LeaderZlist.Enabled(), c.hideReal == 0);
    EXPECT_EQ(league::Program().StatSet, c.storedStatSet);
    EXPECT_EQ(w.ConferenceList.Text(), c.divisionText);
    EXPECT_EQ(w.PrimaryList.Text(), c.primaryText);
    EXPECT_EQ(w.SecondaryList.Text(), c.secondaryText);
    r = league::SetupRecord{};
    league::LoadSetupRecord();
    EXPECT_EQ(r.LeaderStatSet, c.storedStatSet);
    EXPECT_EQ(r.LeaderConferenceMarker, 99);
    EXPECT_EQ(r.LeaderConference, c.storedDivision);
    EXPECT_EQ(r.LeaderTab, c.storedPrimary);
    EXPECT_EQ(r.LeaderCategory, c.storedSecondary);
    Click(w.Command2);
    reports::ResetLeaderBoardWindow();
  }
  league::Rules().HideRealStats = 0;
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
  // The window's background is the program folder's texture, not the main window's picture.
  const std::string texture = league::ProgramFile("VevudaTexture.jpg").string();
  QImage(8, 8, QImage::Format_RGB32).save(QString::fromStdString(texture), "JPG");
  reports::QvLeadersByDate& w = reports::LeadersByDateWindow();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  EXPECT_EQ(w.Picture(), texture);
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
