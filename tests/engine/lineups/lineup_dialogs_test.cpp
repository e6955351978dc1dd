#include <gtest/gtest.h>

#include <string>

#include "engine/lineups/goalie_penalty_server_window.h"
#include "engine/lineups/lineups.h"
#include "engine/lineups/quick_sub_window.h"
#include "engine/state_screen.h"
#include "league/labels.h"
#include "league/team_file.h"
#include "lineup_fixture.h"
#include "support/test_host.h"

namespace engine {
namespace {

using lineup_test::LineupTest;

class LineupDialogsTest : public LineupTest {
 protected:
  void SetUp() override {
    LineupTest::SetUp();
    league::LoadWordTables();
    auto& prog = league::Program();
    prog.GameScreenShown = "Y";
    prog.SideSlot = 1;
    prog.CurrentTeam = lineup_test::kTeam[1];
    prog.SideControl = {"C", "H", "C"};
    league::Teams().LeagueTeams[lineup_test::kTeam[1]].City = "Port Merrow";
    for (int k = 1; k <= 6; ++k) Game().OnIce(k, 1) = k == 6 ? 20 : k <= 3 ? 4 * (k - 1) + 1 : 9 + k;
    Game().IceState = "NEUTRAL-ZONE";
  }
  testing_support::TestHost host;
};

TEST_F(LineupDialogsTest, QuickSubRowsShowRatingsUnlessHidden) {
  auto& p = P(1, 2);
  p.FirstName = "Aldo";
  p.LastName = "Brenner";
  p.PositionFlags[3] = 1;
  p.OffenseRating = 75;
  p.DefenseRating = 101;
  p.FaceoffRating = 100;
  Game().Energy(1, 2) = 87;
  EXPECT_EQ(QuickSubRow(1, 2, 1, false), "LW RW   Aldo Brenner          87   Off: 7.5   Def:  10+   FO: 100");
  league::Rules().HideRealStats = 1;
  EXPECT_EQ(QuickSubRow(1, 2, 1, false), "LW RW   Aldo Brenner          87  ");
  league::Rules().HideRealStats = 0;
  P(1, 21).GoalieRating = 92;
  EXPECT_EQ(QuickSubRow(1, 21, 6, false), "G First Last21         100  Goalie: 9.2");
}

TEST_F(LineupDialogsTest, QuickSubListsFitsFirstAndPutsThePickOn) {
  GameState& g = Game();
  ShownGame().QuickSubPosition = 1;  // left wing
  P(1, 10).PositionFlags[1] = 0;
  g.InjuryState(1, 2) = 1;        // hurt: not listed
  g.PenaltySeconds(1, 3) = 60;    // in the box: not listed
  QVQUICKSUB form;
  int listedBefore = 0;
  host.modalScripts["QVQUICKSUB"] = [&](ui::Form&) {
    listedBefore = form.PlayerList.ListCount();
    form.PlayerList.UserDblClick();  // no row selected: nothing happens
    EXPECT_TRUE(form.Visible());
    form.PlayerList.SetListIndex(0);
    form.PlayerList.UserDblClick();
  };
  form.Show(ui::vbModal);
  const auto& slots = form.ListedSlots();
  ASSERT_EQ(static_cast<int>(slots.size()), listedBefore);
  EXPECT_EQ(slots.front(), 4);  // the only free left wing
  // Right wings (the neighbouring wing) before centres, defencemen last.
  EXPECT_TRUE(P(1, slots[1]).PositionFlags[3] == 1);
  EXPECT_EQ(P(1, slots.back()).PositionFlags[4], 1);
  for (int slot : slots) {
    EXPECT_NE(slot, 1);  // on the ice
    EXPECT_NE(slot, 2);
    EXPECT_NE(slot, 3);
    EXPECT_NE(slot, 20);
  }
  EXPECT_EQ(g.OnIce(1, 1), 4);
  EXPECT_EQ(form.Caption(), "Sub for LW First Last1");
  EXPECT_EQ(ShownGame().PlayFlagC, 1);
}

TEST_F(LineupDialogsTest, QuickSubPullGoalieChecksAndCancel) {
  GameState& g = Game();
  ShownGame().QuickSubPosition = 6;
  ShownGame().QuickSubSavedEmptyNet(1) = 0;
  ShownGame().QuickSubSavedGoalie(1) = 20;
  QVQUICKSUB form;
  host.modalScripts["QVQUICKSUB"] = [&](ui::Form&) {
    EXPECT_EQ(P(1, form.ListedSlots().front()).PositionFlags[5], 1);  // goalies only
    form.PullGoalieCheck.SetValue(1);
    EXPECT_EQ(g.PlaySideTable(1), 1);
    EXPECT_EQ(form.Caption(), "Sub for G First Last20");
    for (int slot : form.ListedSlots()) EXPECT_EQ(P(1, slot).PositionFlags[5], 0);
    form.OKCommand.UserClick();  // a goalie still at position 6
    form.Command1.UserClick();
  };
  form.Show(ui::vbModal);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "You Must Select An Extra Attacker!");
  EXPECT_EQ(host.messages[0].title, "You Must Select An Extra Attacker!");
  EXPECT_EQ(g.PlaySideTable(1), 0);
  EXPECT_EQ(g.OnIce(6, 1), 20);
}

class GoalieServerTest : public LineupDialogsTest {
 protected:
  void SetUp() override {
    LineupDialogsTest::SetUp();
    GameState& g = Game();
    g.PrevOnIce = g.OnIce;
    g.PrevOnIce(1, 1) = 0;  // the left wing had gone off
    g.GoaliePenaltyPending = 1;
    g.GoaliePenaltySide = 1;
    g.GoaliePenaltyServer = 5;  // the centre serves a goalie's major
    g.PenaltySeconds(1, 5) = 300;
    g.PenaltyKind(1, 5) = 2;
    g.InPenaltyBox(1, 5) = 1;
    g.PenaltySeconds(1, 9) = 40;  // the right wing has his own minor
    g.InPenaltyBox(1, 9) = 1;
  }
};

TEST_F(GoalieServerTest, ReplacementGetsTheRemainingPenaltyAndOnlyFreeSkatersAreOffered) {
  GameState& g = Game();
  QvGoaliePenaltyServer form;
  host.modalScripts["QvGoaliePenaltyServer"] = [&](ui::Form&) {
    EXPECT_EQ(form.Label1.Caption(), "Choose skater to serve goalie penalty. Computer selected Last5.");
    EXPECT_EQ(form.PlayerList.List(0), "-------------------------------------");
    EXPECT_EQ(form.PlayerList.List(1), "C First Last5");
    EXPECT_EQ(form.PlayerList.List(2), "-------------------------------------");  // already penalised
    form.PlayerList.SetListIndex(2);
    form.PlayerList.UserDblClick();
    form.PlayerList.SetListIndex(3);
    form.PlayerList.UserDblClick();
  };
  form.Show(ui::vbModal);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "You must select a skater!");
  EXPECT_EQ(host.messages[0].title, "Invalid Choice!");
  EXPECT_EQ(form.ChosenSlot(), 13);
  EXPECT_EQ(g.PenaltySeconds(1, 13), 300);
  EXPECT_EQ(g.PenaltyKind(1, 13), 2);
  EXPECT_EQ(g.InPenaltyBox(1, 13), 1);
  EXPECT_EQ(g.PenaltySeconds(1, 5), 0);
  EXPECT_EQ(g.InPenaltyBox(1, 5), 0);
  EXPECT_EQ(g.PenaltySeconds(1, 9), 40);  // his own penalty untouched
}

TEST_F(GoalieServerTest, ClientMessageAndTheHostsStrictHandling) {
  EXPECT_EQ(GoalieSubMessage(7), "CLIENT-GOALIE-SUB    7");
  EXPECT_EQ(GoalieSubMessage(12), "CLIENT-GOALIE-SUB   12");
  EXPECT_EQ(GoalieSubMessage(7).size(), 22u);
  GameState& g = Game();
  EXPECT_FALSE(ApplyClientGoalieSub(2, GoalieSubMessage(13)));      // not the penalised side
  EXPECT_FALSE(ApplyClientGoalieSub(1, "CLIENT-GOALIE-SUB   x3"));  // not a number
  EXPECT_FALSE(ApplyClientGoalieSub(1, GoalieSubMessage(0)));
  EXPECT_FALSE(ApplyClientGoalieSub(1, GoalieSubMessage(30)));      // was not on the ice
  EXPECT_FALSE(ApplyClientGoalieSub(1, GoalieSubMessage(9)));       // has his own penalty
  EXPECT_EQ(g.PenaltySeconds(1, 5), 300);
  EXPECT_TRUE(ApplyClientGoalieSub(1, GoalieSubMessage(14)));
  EXPECT_EQ(g.PenaltySeconds(1, 14), 300);
  EXPECT_EQ(g.PenaltySeconds(1, 5), 0);
  g.GoaliePenaltyPending = 0;
  EXPECT_FALSE(ApplyClientGoalieSub(1, GoalieSubMessage(13)));
}

}  // namespace
}  // namespace engine
