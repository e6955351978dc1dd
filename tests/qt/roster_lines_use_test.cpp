// The Lines side of the roster window on the desktop front-end (offscreen,
// real widgets) over the demo league: its menus, tabs and line grids take
// clicks as a person gives them, and the lines they make show in the grids.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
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
#include "teams/lines/ice_time.h"
#include "teams/roster/roster_window.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "tools/leaguebuilder/league_builder.h"
#include "menu_clicks.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/qt_widgets.h"

namespace {

using qt_tests::Plain;

class RosterLinesOnScreen : public testing_support::ProgramTest {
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
    teams::ResetRosterWindow();
    ProgramTest::TearDown();
  }

  // Opens a menu of the window's menu bar and picks an item by clicks.
  bool ClickMenu(ui::Form& form, const std::vector<std::string>& path) {
    return qt_tests::ClickMenu(host, form, path);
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
  bool ClickCell(const ui::Grid& g, int row, int col, Qt::MouseButton button = Qt::LeftButton) {
    QTableWidget* t = Table(g);
    if (!t || !t->isVisible()) return false;
    QTest::mouseClick(t->viewport(), button, Qt::NoModifier, t->visualRect(t->model()->index(row, col)).center());
    return true;
  }

  ui::qt::QtHost host;
  std::vector<std::string> prompts;
};

}  // namespace

TEST_F(RosterLinesOnScreen, LinesCommandsTabsAndAPlacement) {
  teams::QVROSTER& w = teams::RosterWindow();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));

  // Clear Lines > All Lines empties every unit.
  ASSERT_TRUE(ClickMenu(w, {"Lines", "Clear Lines", "All Lines"}));
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(Cell(w.ForwardLinesGrid, r, c), "") << r << "," << c;
  EXPECT_EQ(Cell(w.ForwardLinesGrid, 11, 2), std::string(99, '-'));  // a spot the unit does not use
  EXPECT_EQ(Cell(w.ForwardLinesGrid, 2, 0), "Line 2");

  // Autofill Lines > All Lines asks its two questions and fills line 1.
  prompts.clear();
  ASSERT_TRUE(ClickMenu(w, {"Lines", "Autofill Lines", "All Lines"}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return prompts.size() == 2; }, 3000));
  EXPECT_EQ(prompts[0], "Clear existing lines before autofilling?");
  EXPECT_EQ(prompts[1], "Allow autofill to use inactive players?");
  for (int c = 1; c <= 3; ++c) EXPECT_NE(Cell(w.ForwardLinesGrid, 1, c), "") << c;
  const std::string lineOneCentre = Cell(w.ForwardLinesGrid, 1, 2);

  // Save the set, clear, load it back.
  ASSERT_TRUE(ClickMenu(w, {"Lines", "Save Line Set", "Save As Line Set 2"}));
  ASSERT_TRUE(ClickMenu(w, {"Lines", "Clear Lines", "Forwards"}));
  EXPECT_EQ(Cell(w.ForwardLinesGrid, 1, 2), "");
  ASSERT_TRUE(ClickMenu(w, {"Lines", "Load Line Set", "Load Line Set 2"}));
  EXPECT_EQ(Cell(w.ForwardLinesGrid, 1, 2), lineOneCentre);

  // A picked player clicked onto line 2's left wing is placed there.
  int picked = 0;
  for (int s = 1; s <= 50 && picked == 0; ++s)
    if (teams::SlotPlayer(1, s).TeamCode == 1 && teams::SlotPlayer(1, s).PositionFlags[1] == 1) picked = s;
  ASSERT_NE(picked, 0);
  w.PickedPlayer = picked;
  ASSERT_TRUE(ClickCell(w.ForwardLinesGrid, 2, 1));
  EXPECT_EQ(teams::Slots().LineMembers(picked, 1, 2), 1);
  EXPECT_EQ(w.PickedPlayer, picked);  // the pick lasts
  EXPECT_NE(Cell(w.ForwardLinesGrid, 2, 1), "");
  // A right click empties the spot once no one is picked any more.
  w.PickedPlayer = 0;
  ASSERT_TRUE(ClickCell(w.ForwardLinesGrid, 2, 1, Qt::RightButton));
  EXPECT_EQ(teams::Slots().LineMembers(picked, 1, 2), 0);
  EXPECT_EQ(Cell(w.ForwardLinesGrid, 2, 1), "");
  // On a dashed penalty-kill centre it blanks that cell and redraws nothing.
  ASSERT_TRUE(ClickCell(w.ForwardLinesGrid, 11, 2, Qt::RightButton));
  EXPECT_EQ(Cell(w.ForwardLinesGrid, 11, 2), "");
  EXPECT_EQ(Cell(w.ForwardLinesGrid, 12, 2), std::string(99, '-'));

  // The tabs: "Display All Lines" shows on the forward and defence tabs only.
  ASSERT_TRUE(ClickTab(w.Linestab, 3));
  EXPECT_EQ(w.Linestab.Tab(), 3);
  EXPECT_FALSE(w.DisplayAllLinesCheck.Visible());
  ASSERT_TRUE(ClickTab(w.Linestab, 1));
  EXPECT_TRUE(w.DisplayAllLinesCheck.Visible());
  ASSERT_TRUE(ClickTab(w.Linestab, 2));
  EXPECT_FALSE(w.DisplayAllLinesCheck.Visible());
  ASSERT_TRUE(ClickTab(w.Linestab, 0));
  EXPECT_TRUE(w.DisplayAllLinesCheck.Visible());

  // Autofill Depth > All Depth fills the even-strength chart.
  ASSERT_TRUE(ClickMenu(w, {"Depth", "Autofill Depth", "All Depth"}));
  EXPECT_NE(Cell(w.EvenDepthGrid, 1, 2), "");
  ASSERT_TRUE(ClickMenu(w, {"Depth", "Clear Depth", "All Depth"}));
  EXPECT_EQ(Cell(w.EvenDepthGrid, 1, 2), "");
  EXPECT_EQ(Cell(w.EvenDepthGrid, 0, 2), "Center");

  // During a game the computer's side keeps its even-strength chart; its
  // power-play chart takes the click.
  league::Program().GameInProgress = "Y";
  league::Program().SideControl[1] = "C";
  league::Program().SelectedPlayer = picked;
  w.PickedPlayer = picked;
  ASSERT_TRUE(ClickTab(w.DepthTab, 0));
  ASSERT_TRUE(ClickCell(w.EvenDepthGrid, 1, 1));
  EXPECT_EQ(teams::SlotPlayer(1, picked).DepthLW, 0);
  EXPECT_EQ(Cell(w.EvenDepthGrid, 1, 1), "");
  ASSERT_TRUE(ClickTab(w.DepthTab, 1));
  ASSERT_TRUE(ClickCell(w.PowerDepthGrid, 1, 1));
  EXPECT_EQ(teams::SlotPlayer(1, picked).DepthPowerPlayLW, 10);
  EXPECT_NE(Cell(w.PowerDepthGrid, 1, 1), "");
  league::Program().GameInProgress = "N";
  league::Program().SideControl[1] = "H";

  // "Line Usage" shows the box; line 1 moved to 25 is cut to 12 (50 %), and
  // the move redraws the last roster column with ranges capped at 30.
  league::GamePlan& plan = league::GamePlans(1);
  const int weights[] = {10, 5, 4, 3};
  for (int k = 1; k <= 4; ++k) plan.LineUsage[k] = static_cast<league::Byte>(weights[k - 1]);
  host.SyncAll();
  QWidget* usage = host.WidgetOf(w.LineUsageCheck);
  ASSERT_NE(usage, nullptr);
  QTest::mouseClick(usage, Qt::LeftButton, Qt::NoModifier, QPoint(8, usage->height() / 2));
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.LineupStrategyBox.Visible(); }, 3000));
  prompts.clear();
  ui::Dispatch([&] { w.LineUsageScroll[1].UserChange(25); });
  host.SyncAll();
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_EQ(prompts[0], "50% Is The Maximum Line Usage!");
  EXPECT_EQ(plan.LineUsage[1], 12);
  int highest = 0;
  for (int r = 1; r < w.RosterGrid.Rows(); ++r) {
    const int slot = w.RosterSlotTable[static_cast<std::size_t>(r)];
    if (slot < 1 || slot > 50) continue;
    const int e = teams::LineUsage().EstimatedToi(1, slot);
    if (teams::SlotPlayer(1, slot).PositionFlags[5] != 1) highest = std::max(highest, e);
    const int lo = std::max(e - 2, 0), hi = e + 2;
    std::string want = e >= 30   ? "30+"
                       : hi > 30 ? std::to_string(lo) + "-30+"
                                 : std::to_string(lo) + "-" + std::to_string(hi);
    if (teams::Slots().Scratched(1, slot) == 1 && lo == 0) want = "";
    EXPECT_EQ(Cell(w.RosterGrid, r, w.RosterGrid.Cols() - 1), want) << "row " << r;
  }
  EXPECT_GE(highest, 26);  // past the roster display's own 25 cap

  if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR")) {
    ASSERT_TRUE(ClickMenu(w, {"Depth", "Autofill Depth", "All Depth"}));
    host.SyncAll();
    host.WindowOf(w)->grab().save(QString::fromStdString((std::filesystem::path(dir) / "roster-lines.png").string()));
    host.WidgetOf(w.Linestab)
        ->grab()
        .save(QString::fromStdString((std::filesystem::path(dir) / "roster-lines-tab.png").string()));
    host.WidgetOf(w.DepthTab)
        ->grab()
        .save(QString::fromStdString((std::filesystem::path(dir) / "roster-depth-tab.png").string()));
  }
  w.Hide();
}
