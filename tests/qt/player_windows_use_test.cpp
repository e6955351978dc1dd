// Roster management, the player editor and the team editor on the desktop
// front-end (offscreen, real widgets) over the demo league: a person's
// clicks and typing reach the records, and the commands close the windows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

#include "league/program_state.h"
#include "league/team_file.h"
#include "players/windows/editors/player_editor_window.h"
#include "players/windows/roster_tools/roster_management_window.h"
#include "players/windows/editors/team_editor_window.h"
#include "support/fixture.h"
#include "teams/roster/roster_window.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"

namespace {

// Clicks and types into three editing windows and checks that the records in memory follow, and
// for the team editor also the stored file. The fixture loads team 1 into slot 1 and answers
// message boxes by itself, keeping their texts in prompts. The helpers sync the host before they
// look up a widget, so a test can go straight from one click to the next check. The host is a
// fixture member and so outlives each test's own windows.
class PlayerWindowsOnScreen : public testing_support::ProgramTest {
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
      // Recorded before the answer, so prompts keeps the order of asking. Yes is preferred to the
      // default button; a box with neither is recorded but not closed here.
      prompts.push_back(box.text().toStdString());
      if (QAbstractButton* yes = box.button(QMessageBox::Yes))
        yes->click();
      else if (QAbstractButton* b = box.defaultButton())
        b->click();
    });
  }
  void TearDown() override {
    // Done before the base class tears down, while the host member still exists.
    teams::ResetRosterWindow();
    ProgramTest::TearDown();
  }
  template <class W>
  W* Widget(const ui::Control& c) {
    host.SyncAll();
    // Gives null both when the control has no widget and when the widget is of another class than
    // W.
    return qobject_cast<W*>(host.WidgetOf(c));
  }
  void Click(const ui::Control& c) {
    auto* b = Widget<QAbstractButton>(c);
    ASSERT_NE(b, nullptr) << c.Name();
    ASSERT_TRUE(b->isEnabled()) << c.Name();
    // Check boxes and option buttons take clicks on their box and caption.
    const bool boxed = qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b);
    // The centre of a wide check box can lie to the right of its caption, where Qt ignores the
    // click; 8 pixels from the left edge at half height falls on the box.
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, boxed ? QPoint(8, b->height() / 2) : b->rect().center());
  }
  void Show(ui::Form& w) {
    ui::Dispatch([&] { w.Show(); });
    host.SyncAll();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  }
  ui::qt::QtHost host;
  std::vector<std::string> prompts;
};

}  // namespace

TEST_F(PlayerWindowsOnScreen, RosterManagementTakesClicks) {
  // The roster window's grid lists the team, as its own redraw leaves it.
  teams::QVROSTER& roster = teams::RosterWindow();
  // Filled by hand because the roster window is not shown. Entries start at index 1: with team 1's
  // players in slots 2 and 5, the table gets [1] = 2 and [2] = 5, and FormModeA ends at 2.
  roster.FormModeA = 0;
  for (int k = 1; k <= 50; ++k)
    if (teams::SlotPlayer(1, k).TeamCode == 1) roster.RosterSlotTable[static_cast<std::size_t>(++roster.FormModeA)] = k;
  players::QVAVAIL w;
  Show(w);
  // Before a player is picked the setting frames are enabled on screen.
  for (const ui::Frame* f : {&w.Frame1, &w.Frame2, &w.Frame3, &w.Frame4, &w.Frame5, &w.Frame6}) {
    ASSERT_NE(host.WidgetOf(*f), nullptr) << f->Caption();
    EXPECT_TRUE(host.WidgetOf(*f)->isEnabled()) << f->Caption();
  }
  auto* list = Widget<QListWidget>(w.PlayerList);
  ASSERT_NE(list, nullptr);
  ASSERT_GT(list->count(), 0);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
  ASSERT_NE(w.ShownPlayer(), 0);
  // A reference to the stored record, so the checks below see each click's effect without fetching
  // it again.
  league::PlayerRecord& p = teams::SlotPlayer(1, w.ShownPlayer());
  EXPECT_EQ(Widget<QComboBox>(w.PreferredSideList)->currentIndex(), p.PreferredSide);
  // A copy, compared for change and not for a fixed value, so the test holds whichever state the
  // player starts in.
  const int wasInactive = p.InactiveFlag;
  Click(w.ActiveCheck);
  EXPECT_NE(p.InactiveFlag, wasInactive);
  const int onPowerPlay = p.NeverUseOnPowerPlay;
  Click(w.NeverUseOnPowerPlayCheck);
  EXPECT_NE(p.NeverUseOnPowerPlay, onPowerPlay);
  auto* side = Widget<QComboBox>(w.PreferredSideList);
  // Always differs from the present value: 2 becomes 1, anything else becomes 2.
  const int newSide = p.PreferredSide == 2 ? 1 : 2;
  side->setCurrentIndex(newSide);
  // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the signal is
  // sent by hand.
  emit side->activated(newSide);
  EXPECT_EQ(p.PreferredSide, newSide);
  EXPECT_EQ(Widget<QLabel>(w.TotalActiveLabel)->text().toStdString(), w.TotalActiveLabel.Caption());
  Click(w.Command1);
  EXPECT_FALSE(w.Visible());
}

TEST_F(PlayerWindowsOnScreen, PlayerEditorSavesTypingAndSwitchesSets) {
  // Chosen before the window is shown; it is the player read as SlotPlayer(1, 1) below.
  league::Program().SelectedPlayer = 1;
  players::QvModifyPlayer w;
  Show(w);
  league::PlayerRecord& p = teams::SlotPlayer(1, 1);
  const long toi = p.SeasonStats[1].TimeOnIce;
  auto* offence = Widget<QLineEdit>(*w.Box("Offensetext"));
  ASSERT_NE(offence, nullptr);
  // Selects the old text so that the typing replaces it instead of adding to it.
  offence->selectAll();
  QTest::keyClicks(offence, "4.5");
  auto* first = Widget<QLineEdit>(w.Firsttext);
  first->selectAll();
  QTest::keyClicks(first, "Jonas");
  // The replay set: the real boxes are stored first.
  Click(w.Computeropt);
  EXPECT_EQ(w.ShownSet(), 2);
  // Ratings are stored in tenths: "4.5" becomes 45.
  EXPECT_EQ(p.OffenseRating, 45);
  EXPECT_EQ(league::Trim(p.FirstName.view()), "Jonas");
  EXPECT_EQ(p.SeasonStats[1].TimeOnIce, toi);  // untouched: as stored, not rounded to minutes
  Click(w.Realopt);
  // Forgets whatever was asked so far, so the count below covers Cancel alone.
  prompts.clear();
  Click(w.Command1);  // Cancel asks first
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_EQ(prompts[0], "Exit without saving?");
  EXPECT_FALSE(w.Visible());
}

TEST_F(PlayerWindowsOnScreen, TeamEditorOkAndCancel) {
  league::Program().TeamEditorScope = "TEAM";
  players::QVMODIFYTEAM w;
  Show(w);
  // A copy, not a reference, so it keeps the old nickname for the comparison after Cancel.
  const league::TeamRecord before = league::Teams().LeagueTeams[1];
  auto* nickname = Widget<QLineEdit>(w.NicknameText);
  ASSERT_NE(nickname, nullptr);
  nickname->selectAll();
  QTest::keyClicks(nickname, "Comets");
  Click(w.TeamOption[2]);
  // The kind reaches the record at the click itself, before OK or Cancel.
  EXPECT_EQ(league::Trim(league::Teams().LeagueTeams[1].Kind.view()), "D");
  // Cancel stores no box; the kind chosen stays.
  Click(w.Command2);
  EXPECT_EQ(league::Trim(league::Teams().LeagueTeams[1].Nickname.view()), league::Trim(before.Nickname.view()));
  EXPECT_EQ(league::Trim(league::Teams().LeagueTeams[1].Kind.view()), "D");
  Show(w);
  // Uses the widget fetched before the window was closed, so the form must keep its widgets while
  // hidden.
  nickname->selectAll();
  QTest::keyClicks(nickname, "Comets");
  Click(w.Command1);
  EXPECT_FALSE(w.Visible());
  // Reads the teams back from the file, so the last check proves that OK saved the nickname and
  // did not just change it in memory.
  league::LoadTeams();
  EXPECT_EQ(league::Trim(league::Teams().LeagueTeams[1].Nickname.view()), "Comets");
}
