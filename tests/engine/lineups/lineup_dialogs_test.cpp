#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/internet_calls.h"
#include "engine/lineups/goalie_penalty_server_window.h"
#include "engine/lineups/lineups.h"
#include "engine/lineups/quick_sub_window.h"
#include "engine/state_screen.h"
#include "league/labels.h"
#include "league/team_file.h"
#include "lineup_fixture.h"
#include "support/test_host.h"
#include "teams/team_slots.h"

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

// Ratings of 100 in tenths, above 100 as "10+"; the name cut at 20.
TEST_F(LineupDialogsTest, QuickSubRowsAtTheRatingBoundAndALongName) {
  auto& p = P(1, 2);
  p.FirstName = "Bartholomew";
  p.LastName = "Vanderhoeven";
  p.PositionFlags = {};
  p.PositionFlags[2] = 1;
  p.PositionFlags[4] = 1;
  p.OffenseRating = 100;
  p.DefenseRating = 0;
  p.FaceoffRating = 101;
  p.GoalieRating = 101;
  Game().Energy(1, 2) = 5;
  EXPECT_EQ(QuickSubRow(1, 2, 2, false), "C D     Bartholomew Vanderho   5   Off: 10.0   Def: 0.0   FO:  10+");
  EXPECT_EQ(QuickSubRow(1, 2, 6, false), "G Bartholomew Vanderho   5  Goalie: 10+");
  EXPECT_EQ(QuickSubRow(1, 2, 6, true), "C       Bartholomew Vanderho   5   Off: 10.0   Def: 0.0");
}

// Nobody in the box, waiting for a stoppage, under a misconduct, out of the
// game or inactive is listed; with the goalie pulled and position 6 empty the
// caption and the label ask for the extra attacker, and Ok asks for a goalie
// once the box is unticked.
TEST_F(LineupDialogsTest, QuickSubLeavesOutTheUnavailableAndAsksForTheExtraAttacker) {
  GameState& g = Game();
  g.StoppageWait(1, 2) = 1;
  g.MisconductSeconds(1, 3) = 600;
  g.GameMisconduct(1, 4) = 1;
  teams::Slots().Scratched(1, 5) = 1;
  P(1, 6).InactiveFlag = 99;
  g.OnIce(6, 1) = 0;
  g.PlaySideTable(1) = 1;
  ShownGame().QuickSubPosition = 6;
  ShownGame().QuickSubSavedEmptyNet(1) = 1;
  ShownGame().QuickSubSavedGoalie(1) = 0;
  QVQUICKSUB form;
  std::vector<int> listed;
  std::string caption, label;
  host.modalScripts["QVQUICKSUB"] = [&](ui::Form&) {
    listed = form.ListedSlots();
    caption = form.Caption();
    label = form.SubLabel.Caption();
    form.PullGoalieCheck.SetValue(0);
    form.OKCommand.UserClick();
    form.Command1.UserClick();
  };
  form.Show(ui::vbModal);
  EXPECT_EQ(caption, "Select Extra Attacker");
  EXPECT_EQ(label, "  Select Extra Attacker  ");
  ASSERT_FALSE(listed.empty());
  for (int slot : {2, 3, 4, 5, 6}) EXPECT_EQ(std::count(listed.begin(), listed.end(), slot), 0) << slot;
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "You Must Select A Goalie!");
  EXPECT_EQ(g.PlaySideTable(1), 1);
  EXPECT_EQ(g.OnIce(6, 1), 0);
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

// The list's order by its keys: 10000 + offence for a forward spot, 1000
// more for the spot's own position, else 100 for its neighbouring wing,
// 10000 more for a non-defenceman; 1000 + defence (+10000 for a
// defenceman) on the blue line; 1000 + goalie rating in goal.
TEST_F(LineupDialogsTest, QuickSubOrdersByTheFitKeys) {
  struct Candidate { int lw, c, rw, d, g, offence, defence, goalie; };
  struct Case {
    const char* name;
    int position;
    std::vector<Candidate> players;  // at slots 22, 23, ...
    std::vector<int> order;          // the listed slots, best first
  } cases[] = {
      {"left wing",
       1,
       {{0, 1, 0, 0, 0, 99, 0, 0},    // 20099
        {0, 0, 1, 0, 0, 0, 0, 0},     // 20100: the neighbouring wing outweighs 99 of offence
        {1, 0, 0, 0, 0, 0, 0, 0},     // 21000
        {0, 0, 1, 0, 0, 99, 0, 0},    // 20199
        {1, 0, 0, 1, 0, 99, 0, 0},    // 11099: plays defence too
        {0, 0, 0, 1, 0, 99, 0, 0},    // 10099
        {0, 1, 0, 0, 0, 100, 0, 0}},  // 20100, after the equal key before it
       {24, 25, 23, 28, 22, 26, 27}},
      {"centre: the left wing is the neighbour",
       2,
       {{0, 0, 1, 0, 0, 50, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0, 0}},
       {24, 23, 22}},
      {"right wing: the left wing is the neighbour",
       3,
       {{0, 1, 0, 0, 0, 50, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0, 0, 0}},
       {24, 23, 22}},
      {"left defence",
       4,
       {{1, 0, 0, 0, 0, 0, 99, 0}, {0, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0, 1, 0}},
       {24, 23, 22}},
      {"goal", 6, {{0, 0, 0, 0, 1, 0, 0, 70}, {0, 0, 0, 0, 1, 0, 0, 71}}, {23, 22}},
  };
  for (const Case& c : cases) {
    ShownGame().QuickSubSavedGoalie(1) = 20;
    for (int r = 1; r <= 50; ++r) Game().InjuryState(1, r) = 1;
    for (std::size_t i = 0; i < c.players.size(); ++i) {
      const int slot = 22 + static_cast<int>(i);
      const Candidate& k = c.players[i];
      auto& p = P(1, slot);
      p.TeamCode = static_cast<league::Integer>(lineup_test::kTeam[1]);
      p.InactiveFlag = 0;
      p.PositionFlags[1] = static_cast<league::Byte>(k.lw);
      p.PositionFlags[2] = static_cast<league::Byte>(k.c);
      p.PositionFlags[3] = static_cast<league::Byte>(k.rw);
      p.PositionFlags[4] = static_cast<league::Byte>(k.d);
      p.PositionFlags[5] = static_cast<league::Byte>(k.g);
      p.OffenseRating = static_cast<league::Byte>(k.offence);
      p.DefenseRating = static_cast<league::Byte>(k.defence);
      p.GoalieRating = static_cast<league::Byte>(k.goalie);
      Game().InjuryState(1, slot) = 0;
    }
    ShownGame().QuickSubPosition = c.position;
    QVQUICKSUB form;
    std::vector<int> listed;
    host.modalScripts["QVQUICKSUB"] = [&](ui::Form&) {
      listed = form.ListedSlots();
      form.Command1.UserClick();
    };
    form.Show(ui::vbModal);
    EXPECT_EQ(listed, c.order) << c.name;
  }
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

TEST_F(GoalieServerTest, ReplacementGetsTheRemainingPenaltyAndOnlyFreeSkatersMayServe) {
  GameState& g = Game();
  QvGoaliePenaltyServer form;
  host.modalScripts["QvGoaliePenaltyServer"] = [&](ui::Form&) {
    EXPECT_EQ(form.Label1.Caption(), "Choose skater to serve goalie penalty. Computer selected Last5.");
    EXPECT_EQ(form.PlayerList.List(0), "-------------------------------------");
    EXPECT_EQ(form.PlayerList.List(1), "C First Last5");
    // A skater with his own penalty is listed by name, but refused.
    EXPECT_EQ(form.PlayerList.List(2), "RW First Last9");
    EXPECT_EQ(form.PlayerList.List(3), "LD First Last13");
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
  // A two-minute minor, whatever the computer's choice was serving.
  EXPECT_EQ(g.PenaltySeconds(1, 13), 120);
  EXPECT_EQ(g.PenaltyKind(1, 13), 1);
  EXPECT_EQ(g.InPenaltyBox(1, 13), 1);
  EXPECT_EQ(g.PenaltySeconds(1, 5), 0);
  EXPECT_EQ(g.InPenaltyBox(1, 5), 0);
  EXPECT_EQ(g.PenaltySeconds(1, 9), 40);  // his own penalty untouched
}

// The computer's own choice picked again changes nothing and sends nothing;
// another skater is sent to the host from a client only.
TEST_F(GoalieServerTest, OnlyAClientsChangedChoiceIsSent) {
  GameState& g = Game();
  std::vector<std::string> sent;
  InternetSenders senders;
  senders.ClientSendData = [&](const std::string& m) { sent.push_back(m); };
  SetInternetSenders(senders);
  struct Case {
    const char* client;
    int row, chosen;
    std::vector<std::string> sent;
  } cases[] = {
      {"Y", 1, 5, {}},                           // the centre, the computer's choice
      {"N", 3, 13, {}},                          // a local game
      {"Y", 3, 13, {"CLIENT-GOALIE-SUB   13"}},  // a client
  };
  for (const Case& c : cases) {
    // The major back on the centre, the left defenceman free.
    g.PenaltySeconds(1, 5) = 300;
    g.PenaltyKind(1, 5) = 2;
    g.InPenaltyBox(1, 5) = 1;
    g.PenaltySeconds(1, 13) = g.PenaltyKind(1, 13) = g.InPenaltyBox(1, 13) = 0;
    sent.clear();
    league::Program().InternetClient = c.client;
    QvGoaliePenaltyServer form;
    host.modalScripts["QvGoaliePenaltyServer"] = [&](ui::Form&) {
      form.PlayerList.SetListIndex(c.row);
      form.PlayerList.UserDblClick();
    };
    form.Show(ui::vbModal);
    EXPECT_EQ(form.ChosenSlot(), c.chosen) << c.client << c.row;
    EXPECT_EQ(sent, c.sent) << c.client << c.row;
    // The computer's own choice keeps his major; another skater serves a minor.
    EXPECT_EQ(g.PenaltySeconds(1, c.chosen), c.chosen == 5 ? 300 : 120) << c.client << c.row;
    EXPECT_EQ(g.PenaltyKind(1, c.chosen), c.chosen == 5 ? 2 : 1) << c.client << c.row;
  }
  league::Program().InternetClient = "N";
  SetInternetSenders({});
}

// A client's choice for a goalie's minor clears the computer's choice in
// all five tables; naming the skater who serves it changes nothing.
TEST_F(GoalieServerTest, ClientChoiceOfAMinorsServer) {
  GameState& g = Game();
  g.PenaltySeconds(1, 5) = 120;
  g.PenaltyKind(1, 5) = 1;
  g.JustPenalized(1, 5) = -99;
  g.SubstituteAllowed(1, 5) = 1;
  ASSERT_TRUE(ApplyClientGoalieSub(1, GoalieSubMessage(5)));
  EXPECT_EQ(g.PenaltySeconds(1, 5), 120);
  EXPECT_EQ(g.InPenaltyBox(1, 5), 1);
  EXPECT_EQ(g.PenaltySeconds(1, 14), 0);
  ASSERT_TRUE(ApplyClientGoalieSub(1, GoalieSubMessage(14)));
  EXPECT_EQ(g.PenaltySeconds(1, 14), 120);
  EXPECT_EQ(g.PenaltyKind(1, 14), 1);
  EXPECT_EQ(g.JustPenalized(1, 14), 0);
  EXPECT_EQ(g.SubstituteAllowed(1, 14), 0);
  for (const int v : std::initializer_list<int>{g.PenaltySeconds(1, 5), g.PenaltyKind(1, 5), g.InPenaltyBox(1, 5),
                                                g.JustPenalized(1, 5), g.SubstituteAllowed(1, 5)})
    EXPECT_EQ(v, 0);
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
  EXPECT_EQ(g.PenaltySeconds(1, 14), 120);  // the major becomes the server's minor
  EXPECT_EQ(g.PenaltyKind(1, 14), 1);
  EXPECT_EQ(g.PenaltySeconds(1, 5), 0);
  g.GoaliePenaltyPending = 0;
  EXPECT_FALSE(ApplyClientGoalieSub(1, GoalieSubMessage(13)));
}

}  // namespace
}  // namespace engine
