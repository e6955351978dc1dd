// The box-search windows on the desktop front-end (offscreen, real widgets)
// over a small league's played and posted season: a team and a player are
// picked, filters typed, the search refreshed, the grid printed and a row's
// box opened, as a person does it. With ZZ_SCREENSHOT_DIR set the pictures
// are written there.
#include "reports/game_logs/game_log_windows.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/played_season.h"
#include "app/startup.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "reports/pipeline/report_router.h"
#include "teams/team_slots.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"
#include "ui/window_looks.h"

namespace {

class GameLogsOnScreen : public app_tests::PlayedSmallLeagueTest {
 protected:
  void SetUp() override {
    PlayedSmallLeagueTest::SetUp();
    reports::SetStatReport([this] { routed.push_back(league::Program().ReportKind); });
    host.SetMessageBoxHook([this](QMessageBox& box) {
      prompts.push_back(box.text().toStdString());
      if (QAbstractButton* b = box.defaultButton()) b->click();
    });
  }
  void TearDown() override {
    reports::ResetPlayerGameLogsWindow();
    reports::ResetTeamGameLogsWindow();
    PlayedSmallLeagueTest::TearDown();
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
    ASSERT_TRUE(list->isEnabled());
    list->setCurrentIndex(index);
    list->activated(index);
  }
  void Type(const ui::TextBox& box, const char* text) {
    host.SyncAll();
    auto* edit = qobject_cast<QLineEdit*>(host.WidgetOf(box));
    ASSERT_NE(edit, nullptr);
    edit->clear();
    QTest::keyClicks(edit, text);
  }
  void DoubleClickRow(const ui::Grid& g, int row) {
    host.SyncAll();
    auto* t = qobject_cast<QTableWidget*>(host.WidgetOf(g));
    ASSERT_NE(t, nullptr);
    const QPoint at = t->visualRect(t->model()->index(row, 1)).center();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  }
  void Shoot(ui::Form& w, const char* name) {
    host.SyncAll();
    if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
      host.WindowOf(w)->grab().save(QString::fromStdString((std::filesystem::path(dir) / name).string()));
  }

  ui::qt::QtHost host;
  std::vector<std::string> routed, prompts;
};

TEST_F(GameLogsOnScreen, PlayerSearchByTeamPlayerAndMinimum) {
  app::ReadPlayersIntoDatabase(false);  // as "Box Search - Players" opens it
  reports::QVPLAYERGAMELOGS& w = reports::PlayerGameLogsWindow();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  ASSERT_EQ(w.TeamList.ListCount(), league::Teams().TeamsInUse + 1);
  EXPECT_EQ(w.TeamList.Text(), "All Teams");
  EXPECT_FALSE(w.PlayerList.Enabled());

  Click(w.Command2);  // every team and no filter: refused
  EXPECT_EQ(prompts, (std::vector<std::string>{reports::NoMinimumMessage}));
  EXPECT_EQ(w.Grid.Rows(), 1);

  const int month = league::Program().TodayMonth, day = league::Program().TodayDay;
  Choose(w.TeamList, 1);
  const int team = w.TeamMap[1];
  ASSERT_GT(w.PlayerList.ListCount(), 1);
  // The chosen team is loaded into game-team slot 1; the league date stays.
  EXPECT_EQ(league::Program().CurrentTeam, team);
  EXPECT_EQ(league::Program().SideSlot, 1);
  EXPECT_EQ(teams::SlotPlayer(1, 1).PlayerNumber, league::Teams().LeagueTeams[team].RosterPlayers[1]);
  EXPECT_EQ(league::Program().TodayMonth, month);
  EXPECT_EQ(league::Program().TodayDay, day);
  const ui::WindowLooks looks = ui::MainWindowLooks();
  struct Restore { ui::WindowLooks was; ~Restore() { ui::MainWindowLooks() = was; } } restore{looks};
  ui::MainWindowLooks().ButtonColor = 0x00123456;  // the main window's button colour
  Click(w.Command2);
  ASSERT_GT(w.Grid.Rows(), 1);
  EXPECT_EQ(w.Grid.TextMatrix(0, 4), "  Toi");
  EXPECT_EQ(w.Grid.BackColorFixed(), 0x00123456);
  // Column 3: "H" on the visitors' lines (the opponent at home), "A" on the home side's.
  for (int r = 1; r < w.Grid.Rows(); ++r) {
    const league::GameRecord& game = league::ScheduleTables().PlayedGames[w.RowGame[static_cast<std::size_t>(r)]];
    EXPECT_EQ(w.Grid.TextMatrix(r, 3), game.Team[1] == team ? "H" : "A") << r;
  }
  const std::string abbrev = league::Trim(league::Teams().LeagueTeams[team].Abbrev.str());
  int played = 0;
  for (int g = 1; g <= league::ScheduleTables().PlayedGamesCount; ++g) {
    const league::GameRecord& game = league::ScheduleTables().PlayedGames[g];
    played += game.Team[1] == team || game.Team[2] == team;
  }
  std::set<int> games;
  for (int r = 1; r < w.Grid.Rows(); ++r) games.insert(w.RowGame[static_cast<std::size_t>(r)]);
  EXPECT_EQ(static_cast<int>(games.size()), played);
  const std::string player = w.Grid.TextMatrix(1, 1);

  // One player: his lines alone, one per game.
  Choose(w.PlayerList, 1);
  ASSERT_GT(w.SelectedPlayer, 0);
  Click(w.Command2);
  ASSERT_GT(w.Grid.Rows(), 1);
  for (int r = 1; r < w.Grid.Rows(); ++r)
    EXPECT_EQ(w.Grid.TextMatrix(r, 1), league::Trim(w.PlayerSlotMap[0].ShortName.str()) + " (" + abbrev + ")");

  // Back to every team with a minimum: only lines with a goal.
  Choose(w.TeamList, 0);
  EXPECT_EQ(league::Program().CurrentTeam, 0);
  Type(w.GText, "1");
  Click(w.Command2);
  ASSERT_GT(w.Grid.Rows(), 1);
  for (int r = 1; r < w.Grid.Rows(); ++r) EXPECT_GE(std::stoi(w.Grid.TextMatrix(r, 5)), 1) << r;
  Shoot(w, "player-game-logs.png");

  // "Maximum GA": "-----", then 0 to 9; the entry at position p shows p - 1;
  // only lines with a save and at most that many goals against are listed.
  ASSERT_EQ(w.MaxGAList.ListCount(), 11);
  EXPECT_EQ(w.MaxGAList.List(0), "-----");
  EXPECT_EQ(w.MaxGAList.List(1), "0");
  EXPECT_EQ(w.MaxGAList.List(10), "9");
  Type(w.GText, "0");
  std::size_t listed[2] = {};
  for (int p : {1, 3}) {
    Choose(w.MaxGAList, p);
    EXPECT_EQ(w.MaxGAList.Text(), std::to_string(p - 1));
    Click(w.Command2);
    if (p == 3) ASSERT_GT(w.Grid.Rows(), 1) << "no goalie allowed two or fewer";
    for (int r = 1; r < w.Grid.Rows(); ++r) {
      EXPECT_LE(std::stoi(w.Grid.TextMatrix(r, 15)), p - 1) << r;
      EXPECT_GE(std::stoi(w.Grid.TextMatrix(r, 16)), 1) << r;
    }
    listed[p == 1 ? 0 : 1] = static_cast<std::size_t>(w.Grid.Rows());
  }
  EXPECT_GE(listed[1], listed[0]);
  Choose(w.MaxGAList, 0);
  Type(w.GText, "1");
  Click(w.Command2);

  Click(w.Command4);
  DoubleClickRow(w.Grid, 1);
  EXPECT_EQ(routed, (std::vector<std::string>{"GAMELOGS", "BOX"}));
  // "&Clear Filter" empties the minimums and leaves "Maximum GA" in force.
  Choose(w.MaxGAList, 2);
  Click(w.Command3);
  EXPECT_EQ(w.GText.Text(), "");
  EXPECT_EQ(w.MaxGAList.Text(), "1");
  // Every team with no filter left: refused, and the grid keeps its rows.
  const int rows = w.Grid.Rows();
  ASSERT_GT(rows, 1);
  Choose(w.MaxGAList, 0);
  Click(w.Command2);
  EXPECT_EQ(w.Grid.Rows(), rows);
  Click(w.Command1);
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(prompts.size(), 2u);
  EXPECT_FALSE(player.empty());
}

TEST_F(GameLogsOnScreen, TeamSearchByTeamAndBothTeamsMinimum) {
  reports::QVTeamGameLogs& w = reports::TeamGameLogsWindow();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  Click(w.Command2);
  EXPECT_EQ(prompts, (std::vector<std::string>{reports::NoMinimumMessage}));

  Choose(w.TeamList, 2);
  const int team = w.TeamMap[2];
  EXPECT_EQ(league::Program().CurrentTeam, team);  // loaded into game-team slot 1
  EXPECT_EQ(teams::SlotPlayer(1, 1).PlayerNumber, league::Teams().LeagueTeams[team].RosterPlayers[1]);
  struct Restore { ui::WindowLooks was; ~Restore() { ui::MainWindowLooks() = was; } } restore{ui::MainWindowLooks()};
  ui::MainWindowLooks().ButtonColor = 0x00654321;
  Click(w.Command2);
  EXPECT_EQ(w.Grid.BackColorFixed(), 0x00654321);  // headings in the button colour
  const league::ScheduleState& s = league::ScheduleTables();
  int played = 0;
  for (int g = 1; g <= s.PlayedGamesCount; ++g) played += s.PlayedGames[g].Team[1] == team || s.PlayedGames[g].Team[2] == team;
  ASSERT_EQ(w.Grid.Rows(), played + 1);
  for (int r = 1; r < w.Grid.Rows(); ++r) {
    EXPECT_EQ(w.Grid.TextMatrix(r, 1), league::Teams().LeagueTeams[team].City.str());
    const league::GameRecord& game = s.PlayedGames[w.RowGame[static_cast<std::size_t>(r)]];
    EXPECT_EQ(w.Grid.TextMatrix(r, 10), std::to_string(game.Goals[1] + game.Goals[2]));
  }

  // Every team, games with five goals or more between them: both sides listed.
  Choose(w.TeamList, 0);
  Type(w.BothGoalsText, "5");
  Click(w.Command2);
  int high = 0;
  for (int g = 1; g <= s.PlayedGamesCount; ++g) high += s.PlayedGames[g].Goals[1] + s.PlayedGames[g].Goals[2] >= 5;
  EXPECT_EQ(w.Grid.Rows(), 2 * high + 1);
  Shoot(w, "team-game-logs.png");

  Click(w.Command4);
  ASSERT_GT(w.Grid.Rows(), 1) << "no game of five goals";
  DoubleClickRow(w.Grid, 1);
  EXPECT_EQ(routed, (std::vector<std::string>{"GAMELOGS", "BOX"}));
  Click(w.Command3);
  EXPECT_EQ(w.BothGoalsText.Text(), "");
  Click(w.Command1);
  EXPECT_FALSE(w.Visible());
}

}  // namespace
