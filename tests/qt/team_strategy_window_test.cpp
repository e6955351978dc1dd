// The strategy window on the desktop front-end (offscreen, real widgets)
// over the demo league: its tabs, a line-strategy cell, a daily dress cell
// and its Save button take clicks as a person gives them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QLabel>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "league/game_plan.h"
#include "league/program_state.h"
#include "support/fixture.h"
#include "league/season_date.h"
#include "teams/strategy/daily_tab.h"
#include "teams/strategy/strategy_window.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/qt_widgets.h"

namespace {

class TeamStrategyOnScreen : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv"));
    league::ProgramState& p = league::Program();
    p.CurrentTeam = 1;
    p.SideSlot = 1;
    p.GameTeam[1] = 1;
    teams::LoadTeam(1, 1);
    host.SetMessageBoxHook([this](QMessageBox& box) {
      prompts.push_back(box.text().toStdString());
      if (QAbstractButton* yes = box.button(QMessageBox::Yes))
        yes->click();
      else if (QAbstractButton* b = box.defaultButton())
        b->click();
    });
  }
  void TearDown() override {
    teams::ResetTeamStrategyWindow();
    ProgramTest::TearDown();
  }
  QTableWidget* Table(const ui::Grid& g) {
    host.SyncAll();
    return qobject_cast<QTableWidget*>(host.WidgetOf(g));
  }
  std::string Cell(const ui::Grid& g, int row, int col) {
    QTableWidget* t = Table(g);
    if (!t || !t->item(row, col)) return "";
    return t->item(row, col)->text().toStdString();
  }
  bool ClickTab(const ui::TabControl& tabs, int tab) {
    host.SyncAll();
    auto* view = dynamic_cast<ui::qt::TabView*>(host.WidgetOf(tabs));
    if (!view) return false;
    QTest::mouseClick(view->bar, Qt::LeftButton, Qt::NoModifier, view->bar->tabRect(tab).center());
    return true;
  }
  bool ClickCell(const ui::Grid& g, int row, int col) {
    QTableWidget* t = Table(g);
    if (!t || !t->isVisible()) return false;
    t->scrollToItem(t->item(row, col));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier,
                      t->visualRect(t->model()->index(row, col)).center());
    return true;
  }
  void Shot(QWidget* window, const char* name) {
    host.SyncAll();
    if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
      window->grab().save(QString::fromStdString((std::filesystem::path(dir) / name).string()), "PNG");
  }

  ui::qt::QtHost host;
  std::vector<std::string> prompts;
};

}  // namespace

TEST_F(TeamStrategyOnScreen, TabsCellsAndSave) {
  teams::QVTEAMSTRATEGY& w = teams::TeamStrategyWindow();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  QWidget* window = host.WindowOf(w);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

  // The strategies tab shows the plan's forecheck in words.
  ASSERT_TRUE(ClickTab(w.SSTab1, teams::StrategiesTab));
  EXPECT_EQ(w.SSTab1.Tab(), teams::StrategiesTab);
  EXPECT_TRUE(w.ForecheckLabel.Caption().starts_with("Forecheck: "));
  Shot(window, "strategy-strategies.png");

  // A click on line 1's forecheck cell moves it one step.
  ASSERT_TRUE(ClickTab(w.SSTab1, teams::LineStrategyTab));
  const int before = league::GamePlans(1).LineForecheck[1];
  ASSERT_TRUE(ClickCell(w.LinesGrid, 1, 7));
  EXPECT_EQ(league::GamePlans(1).LineForecheck[1], before + 1 > 7 ? 1 : before + 1);
  // Its heading changes nothing.
  ASSERT_TRUE(ClickCell(w.LinesGrid, 0, 7));
  EXPECT_EQ(league::GamePlans(1).LineForecheck[1], before + 1 > 7 ? 1 : before + 1);
  EXPECT_EQ(Cell(w.LinesGrid, 0, 8), "    DZ Agg");
  EXPECT_NE(Cell(w.LinesGrid, 1, 2), "");  // the centre of line 1
  // Each grid is as high as its rows and its frame: every row is in view.
  for (const ui::Grid* g : {&w.LinesGrid, &w.PPLinesGrid, &w.PKLinesGrid}) {
    QTableWidget* t = Table(*g);
    ASSERT_NE(t, nullptr);
    const QRect last = t->visualRect(t->model()->index(g->Rows() - 1, 1));
    EXPECT_LE(last.bottom(), t->viewport()->height() + 1) << g->Name();
    // The columns share the grid's width: the last one shows its value, with
    // no scroll bar over it.
    const QRect right = t->visualRect(t->model()->index(1, g->Cols() - 1));
    EXPECT_LE(right.left() + right.width() / 2, t->viewport()->width()) << g->Name();
    EXPECT_FALSE(t->horizontalScrollBar()->isVisible()) << g->Name();
    EXPECT_FALSE(t->verticalScrollBar()->isVisible()) << g->Name();
  }
  Shot(window, "strategy-lines.png");

  // The shadow tab lists the league's other teams.
  ASSERT_TRUE(ClickTab(w.SSTab1, teams::ShadowTab));
  EXPECT_GT(w.ShadowOpponentList[1].ListCount(), 1);
  EXPECT_EQ(w.ShadowOpponentList[1].List(0), "None");
  Shot(window, "strategy-shadows.png");

  // The daily tab: a dressed skater clicked is scratched for the date.
  ASSERT_TRUE(ClickTab(w.SSTab1, teams::DailyDressedTab));
  EXPECT_EQ(Cell(w.Grid, 0, 0), "Today");
  int row = 0;
  for (int r = 1; r < w.Grid.Rows() && row == 0; ++r)
    if (w.Grid.TextMatrix(r, 0) == "Dress" &&
        teams::SlotPlayer(1, w.GridRowSlots[static_cast<std::size_t>(r)]).PositionFlags[5] != 1 &&
        teams::SlotPlayer(1, w.GridRowSlots[static_cast<std::size_t>(r)]).AlwaysActiveWhenAvailable != 1)
      row = r;
  ASSERT_NE(row, 0);
  ASSERT_TRUE(ClickCell(w.Grid, row, 0));
  EXPECT_EQ(Cell(w.Grid, row, 0), "Scratch");
  Shot(window, "strategy-daily.png");

  // Save asks about the daily lineups (Yes) and closes the window.
  prompts.clear();
  auto* save = qobject_cast<QPushButton*>(host.WidgetOf(w.SaveCommand));
  ASSERT_NE(save, nullptr);
  QTest::mouseClick(save, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !w.Visible(); }, 3000));
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_EQ(league::GamePlans(1).UseDailyLineups, 1);
}

TEST_F(TeamStrategyOnScreen, DailyPreferencesHoldTheGmCheckWithItsWholeCaption) {
  teams::QVTEAMSTRATEGY& w = teams::TeamStrategyWindow();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  QWidget* window = host.WindowOf(w);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  ASSERT_TRUE(ClickTab(w.SSTab1, teams::DailyDressedTab));
  host.SyncAll();

  // The copy of the daily tab stands inside "Daily Lineup Preferences",
  // every line of its caption within the frame and the caption whole.
  auto* frame = host.WidgetOf(w.DailyPreferencesFrame);
  auto* box = qobject_cast<QCheckBox*>(host.WidgetOf(w.ActivateAdditionalPlayersCheck[0]));
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(w.ActivateAdditionalPlayersCheck[0].Container(), &w.DailyPreferencesFrame);
  EXPECT_EQ(box->parentWidget(), frame);
  EXPECT_TRUE(box->isVisible());
  EXPECT_TRUE(frame->rect().contains(box->geometry()));
  const QString text = box->text();
  EXPECT_EQ(QString(text).replace('\n', ' ').toStdString(),
            "Allow Computer GM To Make Roster Changes (Subject To League Rules)");
  const QFontMetrics fm(box->font());
  const int lines = static_cast<int>(text.count('\n')) + 1;
  EXPECT_GE(lines, 2);
  EXPECT_LE(lines * fm.height(), box->height());
  for (const QString& line : text.split('\n')) EXPECT_LE(fm.horizontalAdvance(line), box->width()) << line.toStdString();
  // The box does not overlap the "Use Daily Dressed List" check above it
  // nor the line-set label below it.
  EXPECT_FALSE(box->geometry().intersects(host.WidgetOf(w.UseDailyLinesIfAvailableCheck)->geometry()));
  EXPECT_FALSE(box->geometry().intersects(host.WidgetOf(w.LineSetPreferenceLabel)->geometry()));
  Shot(window, "strategy-daily-preferences.png");

  // A click on it stores its value in the plan at once.
  const int before = league::GamePlans(1).ActivateAdditionalPlayers;
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
  EXPECT_EQ(league::GamePlans(1).ActivateAdditionalPlayers, before == 1 ? 0 : 1);
}

TEST_F(TeamStrategyOnScreen, AFullScratchListGivesTheDateToEveryEntryWithoutAGame) {
  teams::QVTEAMSTRATEGY& w = teams::TeamStrategyWindow();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  QWidget* window = host.WindowOf(w);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  ASSERT_TRUE(ClickTab(w.SSTab1, teams::DailyDressedTab));
  const league::Integer key = league::DateKeyOf(w.SelectedSeasonMonth, w.SelectedDay);
  const std::vector<league::Integer> games = teams::TeamGameKeys(1);
  ASSERT_FALSE(games.empty());
  ASSERT_NE(games.back(), key);
  // A second game date of the team, neither the chosen one nor the last.
  league::Integer other = 0;
  for (league::Integer g : games)
    if (g != key && g != games.back()) other = g;
  ASSERT_NE(other, 0);
  int row = 0;
  for (int r = 1; r < w.Grid.Rows() && row == 0; ++r)
    if (w.Grid.TextMatrix(r, 0) == "Dress" &&
        teams::SlotPlayer(1, w.GridRowSlots[static_cast<std::size_t>(r)]).PositionFlags[5] != 1 &&
        teams::SlotPlayer(1, w.GridRowSlots[static_cast<std::size_t>(r)]).AlwaysActiveWhenAvailable != 1)
      row = r;
  ASSERT_NE(row, 0);
  league::PlayerRecord& p = teams::SlotPlayer(1, w.GridRowSlots[static_cast<std::size_t>(row)]);
  // One game date first, then 98 dates in month 0 (no game of the team) and
  // one game date: each of entries 2-99 takes the date, the game dates stay.
  p.UnavailableDates[1] = other;
  for (int j = 2; j <= 99; ++j) p.UnavailableDates[j] = static_cast<league::Integer>(j);
  p.UnavailableDates[100] = games.back();
  prompts.clear();
  ASSERT_TRUE(ClickCell(w.Grid, row, 0));
  EXPECT_EQ(Cell(w.Grid, row, 0), "Scratch");
  EXPECT_EQ(p.UnavailableDates[1], other);
  for (int j = 2; j <= 99; ++j) EXPECT_EQ(p.UnavailableDates[j], key) << j;
  EXPECT_EQ(p.UnavailableDates[100], games.back());
  EXPECT_TRUE(prompts.empty());
  // The recount after a click writes the limit as "  Max-n", 99 included.
  const int goalieLimit = teams::Slots().SideCodeB[1];
  host.SyncAll();
  auto* goalieLabel = qobject_cast<QLabel*>(host.WidgetOf(w.GoalieLabel));
  ASSERT_NE(goalieLabel, nullptr);
  const std::string goalies = goalieLabel->text().toStdString();
  EXPECT_EQ(goalies, w.GoalieLabel.Caption());
  if (goalies.find("Goalies " + std::to_string(goalieLimit)) != 0)
    EXPECT_TRUE(goalies.ends_with("  Max-" + std::to_string(goalieLimit))) << goalies;
  const int limit = teams::Slots().SideCodeA[1];
  const std::string skaters = w.SkaterLabel.Caption();
  if (skaters != "Skaters " + std::to_string(limit))
    EXPECT_TRUE(skaters.ends_with("  Max-" + std::to_string(limit))) << skaters;
  // A second click dresses him: the date is freed.
  ASSERT_TRUE(ClickCell(w.Grid, row, 0));
  EXPECT_EQ(Cell(w.Grid, row, 0), "Dress");
  EXPECT_EQ(std::count(p.UnavailableDates.begin(), p.UnavailableDates.end(), key), 0);
  EXPECT_EQ(p.UnavailableDates[100], games.back());
}
