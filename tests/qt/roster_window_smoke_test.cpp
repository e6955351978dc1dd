// The roster window on the desktop front-end (offscreen, real widgets) over
// the demo league: a person clicks every tab and a heading of each, reads
// the grid and leaves by "Exit". With ZZ_SCREENSHOT_DIR set the pictures
// are written there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QPixmap>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <filesystem>

#include "league/program_state.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "teams/team_slots.h"
#include "support/fixture.h"
#include "support/team_outside_game.h"
#include "teams/roster/roster_window.h"
#include "teams/loader/team_loader.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/qt_widgets.h"

namespace {

// Gives each test a freshly built demo league with team 1 loaded. The tests make their own QtHost
// and window, so whatever must be in place before the window opens is set here or ahead of Show().
class RosterWindowOnScreen : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv"));
    testing_support::LoadTeamOutsideAGame(1);
    // Fixes the tab and column options to known values, both in memory and in the saved setup
    // record, so the tests don't depend on the demo league's defaults.
    league::Settings().ProgramSetup.RosterTabOption = 0;
    league::Settings().ProgramSetup.RosterDisplayOption = 1;
    league::SaveSetupRecord();
  }
  // The window is grabbed on every run, so drawing is exercised even when no folder is set; only
  // the writing depends on ZZ_SCREENSHOT_DIR. The ASSERT leaves this helper only: on a null window
  // the test is marked failed, but the caller goes on.
  void Save(QWidget* window, const char* name) {
    ASSERT_NE(window, nullptr);
    const QPixmap shot = window->grab();
    EXPECT_FALSE(shot.isNull());
    if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
      shot.save(QString::fromStdString((std::filesystem::path(dir) / name).string()), "PNG");
  }
};

TEST_F(RosterWindowOnScreen, ClickTabsAndHeadingsThenExit) {
  ui::qt::QtHost host;
  {
    teams::QVROSTER w;
    ui::Dispatch([&] { w.Show(); });
    host.SyncAll();
    QWidget* window = host.WindowOf(w);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* tabs = dynamic_cast<ui::qt::TabView*>(host.WidgetOf(w.SSTab1));
    ASSERT_NE(tabs, nullptr);
    auto* header = qobject_cast<QTableWidget*>(host.WidgetOf(w.RosterGridHeader));
    ASSERT_NE(header, nullptr);
    auto* grid = qobject_cast<QTableWidget*>(host.WidgetOf(w.RosterGrid));
    ASSERT_NE(grid, nullptr);
    Save(window, "roster-stats.png");
    // The tab row is 300 of the roster tab's 6900; the line grids start 1.03 rows down.
    EXPECT_DOUBLE_EQ(w.SSTab1.TabHeight(), w.SSTab1.Height() * 300 / 6900);
    // 6900 / 300 is 23, so a ratio from 21.5 to 24.5 passes, which leaves room for whole-pixel
    // heights. The cast makes it a floating-point division.
    EXPECT_NEAR(static_cast<double>(tabs->height()) / tabs->barHeight, 6900.0 / 300, 1.5);
    QWidget* lineTabs = host.WidgetOf(w.Linestab);
    QWidget* forwards = host.WidgetOf(w.ForwardLinesGrid);
    ASSERT_NE(lineTabs, nullptr);
    ASSERT_NE(forwards, nullptr);
    // Both tops are taken in window coordinates, so their difference holds whatever the parents
    // are. The unit is the roster tab's row height: with a row of 20 px the grid should start 20.6
    // px down, give or take 2.
    EXPECT_NEAR(forwards->mapTo(window, QPoint(0, 0)).y() - lineTabs->mapTo(window, QPoint(0, 0)).y(),
                tabs->barHeight * 1.03, 2);
    // The tab constants serve directly as tab bar indexes, so their order must match the order of
    // the tabs on screen.
    for (int tab = teams::SkatersTab; tab <= teams::HistoryTab; ++tab) {
      const QRect r = tabs->bar->tabRect(tab);
      QTest::mouseClick(tabs->bar, Qt::LeftButton, Qt::NoModifier, r.center());
      host.SyncAll();
      EXPECT_EQ(w.SSTab1.Tab(), tab);
      // The history tab hides the grid, so the heading and cell checks below can't run on it. It
      // is the last value of the loop, so the break skips no other tab.
      if (tab == teams::HistoryTab) {
        EXPECT_FALSE(grid->isVisible());
        break;
      }
      ASSERT_TRUE(grid->isVisible());
      EXPECT_EQ(grid->rowCount(), w.RosterGrid.Rows());
      // The "GP" heading: the first click sorts highest first.
      ASSERT_GT(header->columnCount(), 4);
      // visualItemRect answers in viewport coordinates, so the click goes to the viewport and not
      // to the table itself. The headings are a grid of their own, and the click sorts the other
      // one, RosterGrid.
      QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                        header->visualItemRect(header->item(0, 4)).center());
      host.SyncAll();
      EXPECT_EQ(w.LastSortColumn, 4);
      // Row 0 holds headings, so the first pair compared is rows 1 and 2. Equal values pass. The
      // comparison is by number because as text "9" would rank above "10".
      for (int row = 2; row < w.RosterGrid.Rows(); ++row)
        EXPECT_GE(teams::LeadingNumber(w.RosterGrid.TextMatrix(row - 1, 4)),
                  teams::LeadingNumber(w.RosterGrid.TextMatrix(row, 4)));
      // What the person reads is what the grid holds.
      ASSERT_GT(grid->rowCount(), 1);
      // A QTableWidget returns null for a cell that was never given an item.
      ASSERT_NE(grid->item(1, 3), nullptr);
      EXPECT_EQ(grid->item(1, 3)->text().toStdString(), w.RosterGrid.TextMatrix(1, 3));
    }
    // The "Lines" column set.
    QTest::mouseClick(tabs->bar, Qt::LeftButton, Qt::NoModifier, tabs->bar->tabRect(0).center());
    QWidget* lines = host.WidgetOf(w.DisplayOption[4]);
    ASSERT_NE(lineTabs, nullptr);
    QTest::mouseClick(lines, Qt::LeftButton, Qt::NoModifier, lines->rect().center());
    host.SyncAll();
    // RosterView runs one above the button's index: button 4 gives view 5.
    EXPECT_EQ(w.RosterView, 5);
    EXPECT_EQ(w.RosterGrid.TextMatrix(0, 7), "Current Lines");
    Save(window, "roster-lines.png");
    QWidget* exit = host.WidgetOf(w.OKCommand);
    ASSERT_NE(exit, nullptr);
    QTest::mouseClick(exit, Qt::LeftButton, Qt::NoModifier, exit->rect().center());
    host.SyncAll();
    // Leaving only hides the window; the object lives to the end of the block, so it can still be
    // asked.
    EXPECT_FALSE(w.Visible());
  }
}

// A game set up and its screen not yet shown: the starting-goalie list
// offers the side's available goalies and shows the goalie now in goal; a
// choice takes the goalie and shows him as the list's text. The options
// panel and its buttons wear the team's colours.
TEST_F(RosterWindowOnScreen, StartingGoalieListAndTheTeamsColours) {
  league::ProgramState& p = league::Program();
  teams::TeamSlotState& held = teams::Slots();
  // Slots are gathered in ascending order, and the list is expected to offer them in that same
  // order.
  std::vector<int> goalies;
  for (int i = 1; i <= 50; ++i) {
    const auto& pl = held.GamePlayers(1, i);
    if (pl.TeamCode == 1 && pl.PositionFlags[5] == 1) goalies.push_back(i);
  }
  // Each of the first three has a part: goalies[0] is picked later, goalies[1] is in goal and
  // goalies[2] is scratched.
  ASSERT_GE(goalies.size(), 3u);
  held.Scratched(1, goalies[2]) = 1;  // not available: not offered
  league::TeamRecord& team = league::Teams().LeagueTeams[1];
  team.HomeBackColor = ui::RGB(0, 40, 104);
  team.HomeForeColor = ui::RGB(255, 209, 0);
  p.GameInProgress = "Y";
  p.GameScreenShown = "N";
  p.SideControl[1] = "H";
  int inGoal = goalies[1], chosen = 0;
  teams::RosterHooks& links = teams::RosterLinks();
  // The hooks are shared by the whole program, so a copy is kept to put back at the end.
  const teams::RosterHooks saved = links;
  links.StartingGoalie = [&](int) { return inGoal; };
  // The choice is only recorded. StartingGoalie goes on answering goalies[1], so the new list text
  // checked after the pick can't come from that hook.
  links.SetStartingGoalie = [&](int, int slot) { chosen = slot; };
  // Builds the expected text. The rating is held in tenths, so 87 reads "8.7". The lead differs by
  // place: one blank for an offered item, two for the goalie in goal, none after a pick.
  auto text = [&](int slot, const char* lead) {
    const auto& g = held.GamePlayers(1, slot);
    char rating[16];
    std::snprintf(rating, sizeof rating, "%.1f", g.GoalieRating / 10.0);
    return std::string(lead) + league::Trim(g.FirstName.str()) + " " + league::Trim(g.LastName.str()) + " " + rating;
  };
  ui::qt::QtHost host;
  {
    teams::QVROSTER w;
    ui::Dispatch([&] { w.Show(); });
    host.SyncAll();
    ASSERT_TRUE(w.StartingGoalieFrame.Visible());
    auto* list = qobject_cast<QComboBox*>(host.WidgetOf(w.StartingGoalieList));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    // One fewer than the team's goalies, for the scratched one: three goalies give two items.
    ASSERT_EQ(list->count(), static_cast<int>(goalies.size()) - 1);
    EXPECT_EQ(list->itemText(0).toStdString(), text(goalies[0], " "));
    EXPECT_EQ(list->itemText(1).toStdString(), text(goalies[1], " "));
    EXPECT_EQ(list->currentText().toStdString(), text(inGoal, "  "));
    EXPECT_TRUE(w.GoalieImage.Visible());
    // The picture is half as tall again as it is wide: 40 wide means 60 high.
    EXPECT_NEAR(w.GoalieImage.Height(), w.GoalieImage.Width() * 1.5, 1);
    // The person picks the first goalie.
    ui::Dispatch([&] { emit list->activated(0); });
    host.SyncAll();
    // The hook receives the player's slot, not the index 0 of the list item.
    EXPECT_EQ(chosen, goalies[0]);
    EXPECT_EQ(list->currentText().toStdString(), text(goalies[0], ""));
    // The options panel, its four buttons and the four check boxes.
    QWidget* panel = host.WidgetOf(w.Picture1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(0, 40, 104));
    std::vector<ui::Control*> parts;
    for (int i = 1; i <= 4; ++i) parts.push_back(&w.DisplayOption[i]);
    // The casts give the braced list a single element type; the controls are of different classes.
    for (ui::Control* c : {static_cast<ui::Control*>(&w.ZCheck), static_cast<ui::Control*>(&w.LineUsageCheck),
                           static_cast<ui::Control*>(&w.PhotosCheck),
                           static_cast<ui::Control*>(&w.DisplayAllPlayersCheck)})
      parts.push_back(c);
    for (ui::Control* c : parts) {
      auto* button = qobject_cast<QAbstractButton*>(host.WidgetOf(*c));
      ASSERT_NE(button, nullptr) << c->Name();
      EXPECT_EQ(button->palette().color(QPalette::Window), QColor(0, 40, 104)) << c->Name();
      EXPECT_EQ(button->palette().color(QPalette::WindowText), QColor(255, 209, 0)) << c->Name();
    }
    Save(host.WindowOf(w), "roster-starting-goalie.png");
    w.Hide();
  }
  // The lambdas refer to locals of this test, so they must not stay in the shared hooks after it
  // returns. The window is already destroyed here and can't call them.
  links = saved;
  p.GameInProgress = "N";
}

}  // namespace
