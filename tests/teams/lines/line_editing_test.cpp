#include "teams/lines/line_editing.h"

#include <gtest/gtest.h>

#include <string>

#include "league/game_plan.h"
#include "league/labels.h"
#include "league/program_state.h"
#include "teams/roster_builders.h"
#include "support/fixture.h"
#include "support/test_host.h"
#include "teams/lines/line_grids.h"
#include "teams/team_slots.h"

using namespace league;
using namespace teams;
using roster_test::Put;
using testing_support::ProgramTest;
using testing_support::TestHost;

namespace {
constexpr int kTeam = 3;
constexpr int kSide = 1;

class LineEditingTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    LoadLineSetNames();
    Program().CurrentTeam = kTeam;
    Program().SideSlot = kSide;
    Program().GameTeam[kSide] = kTeam;
    Put(kSide, 1, kTeam, {1}).LastName = "Lenk";
    Put(kSide, 2, kTeam, {2}).LastName = "Orme";
    SlotPlayer(kSide, 2).FirstName = "Ed";
    Put(kSide, 3, kTeam, {4}).LastName = "Tarrant";
    Put(kSide, 4, kTeam, {5}).LastName = "Varrow";
    Put(kSide, 5, kTeam + 1000, {3}).LastName = "Former";
  }
  Byte& F(int s, int line) { return Slots().LineMembers(s, kSide, line); }
  Byte& D(int s, int line) { return Slots().LineMembersB(s, kSide, line); }
  void PickSlot(int s) { picked = s; }
  int picked = 0;
  TestHost host;
};

std::string Text(int s, CellRating r) {
  return "p" + std::to_string(s) + (r == CellRating::Offense ? "o" : r == CellRating::Defense ? "d" : "g");
}
}  // namespace

TEST_F(LineEditingTest, PlacingOnTheSpotGrids) {
  PickSlot(1);
  // Line 2, centre: placed, and kept picked.
  EXPECT_EQ(PlaceOnSpotGrid(SpotGrid::ForwardLines, 2, 2, false, picked), EditResult::Changed);
  EXPECT_EQ(F(1, 2), 2);
  EXPECT_EQ(picked, 1);
  EXPECT_EQ(Program().SelectedPlayer, 1);
  // Moving him to left wing of line 2; a new centre takes the spot.
  EXPECT_EQ(PlaceOnSpotGrid(SpotGrid::ForwardLines, 2, 1, false, picked), EditResult::Changed);
  EXPECT_EQ(F(1, 2), 1);
  PickSlot(2);
  PlaceOnSpotGrid(SpotGrid::ForwardLines, 2, 1, false, picked);
  EXPECT_EQ(F(1, 2), 0);
  EXPECT_EQ(F(2, 2), 1);
  // A penalty-kill centre is no spot: nothing, no beep.
  EXPECT_EQ(PlaceOnSpotGrid(SpotGrid::ForwardLines, 11, 2, false, picked), EditResult::Ignored);
  EXPECT_EQ(F(2, 11), 0);
  // A power-play defenceman placed at forward loses his defence spot there.
  D(2, 7) = 1;
  PlaceOnSpotGrid(SpotGrid::ForwardLines, 7, 3, false, picked);
  EXPECT_EQ(F(2, 7), 3);
  EXPECT_EQ(D(2, 7), 0);
  EXPECT_EQ(F(2, 2), 1);  // he keeps his place on line 2 as well
  // Right click empties the spot and places the pick again.
  F(3, 4) = 2;
  EXPECT_EQ(PlaceOnSpotGrid(SpotGrid::ForwardLines, 4, 2, true, picked), EditResult::Changed);
  EXPECT_EQ(F(3, 4), 0);
  EXPECT_EQ(F(2, 4), 2);
  // Without a pick a right click only empties, and nothing is redrawn.
  PickSlot(0);
  EXPECT_EQ(PlaceOnSpotGrid(SpotGrid::ForwardLines, 4, 2, true, picked), EditResult::Emptied);
  EXPECT_EQ(F(2, 4), 0);
  // On a dashed penalty-kill centre a right click takes the unused spot and places nobody.
  F(3, 12) = 2;
  PickSlot(1);
  EXPECT_EQ(PlaceOnSpotGrid(SpotGrid::ForwardLines, 12, 2, true, picked), EditResult::Emptied);
  EXPECT_EQ(F(3, 12), 0);
  EXPECT_EQ(F(1, 12), 0);
  PickSlot(0);
  EXPECT_EQ(PlaceOnSpotGrid(SpotGrid::ForwardLines, 4, 2, false, picked), EditResult::Ignored);
  // Three-man defence: a forward is asked about.
  PickSlot(1);
  host.answers = {ui::vbNo};
  EXPECT_EQ(PlaceOnSpotGrid(SpotGrid::Even3Defense, 1, 2, false, picked), EditResult::Declined);
  EXPECT_EQ(host.messages.back().prompt, "Play Lenk out of position?");
  EXPECT_EQ(D(1, 22), 0);
  host.answers = {ui::vbYes};
  EXPECT_EQ(PlaceOnSpotGrid(SpotGrid::Even3Defense, 1, 2, false, picked), EditResult::Changed);
  EXPECT_EQ(D(1, 22), 2);
  EXPECT_EQ(PlaceOnSpotGrid(SpotGrid::Even3Forward, 2, 2, false, picked), EditResult::Ignored);
  // On the defence pairs a forward is placed without a question.
  const std::size_t asked = host.messages.size();
  EXPECT_EQ(PlaceOnSpotGrid(SpotGrid::DefenseLines, 3, 1, false, picked), EditResult::Changed);
  EXPECT_EQ(D(1, 3), 1);
  EXPECT_EQ(host.messages.size(), asked);
  EXPECT_EQ(host.beeps, 0);
}

TEST_F(LineEditingTest, TheComputerSideIsLockedDuringAGame) {
  Program().GameInProgress = "Y";
  Program().SideControl[kSide] = "C";
  Program().SelectedPlayer = 1;
  PickSlot(1);
  EXPECT_EQ(PlaceOnSpotGrid(SpotGrid::ForwardLines, 1, 1, false, picked), EditResult::Refused);
  EXPECT_EQ(PlaceOnOrderGrid(OrderGrid::ShootOut, 1, false, picked), EditResult::Refused);
  // Only the even-strength chart is locked; the other three are edited.
  EXPECT_EQ(ClickDepthChart(DepthChart::Even, 1, 1, picked), EditResult::Refused);
  for (DepthChart c : {DepthChart::Power, DepthChart::Penalty, DepthChart::Goalie})
    EXPECT_EQ(ClickDepthChart(c, 1, 1, picked), EditResult::Changed);
  EXPECT_EQ(PlaceDailyGoalie(1, 5, false, picked), EditResult::Refused);
  EXPECT_EQ(host.beeps, 4);
  EXPECT_EQ(F(1, 1), 0);
  EXPECT_EQ(SlotPlayer(kSide, 1).DepthLW, 0);
  EXPECT_EQ(SlotPlayer(kSide, 1).DepthPowerPlayLW, 10);
  EXPECT_EQ(SlotPlayer(kSide, 1).DepthPenaltyKillLW, 10);
  EXPECT_EQ(SlotPlayer(kSide, 1).DepthGoalie, 10);
  SlotPlayer(kSide, 1).DepthPowerPlayLW = SlotPlayer(kSide, 1).DepthPenaltyKillLW = SlotPlayer(kSide, 1).DepthGoalie = 0;
  // The human side: an inactive player cannot join a line, but may be ranked.
  Program().SideControl[kSide] = "H";
  Slots().Scratched(kSide, 1) = 1;
  EXPECT_EQ(PlaceOnSpotGrid(SpotGrid::ForwardLines, 1, 1, false, picked), EditResult::Refused);
  EXPECT_EQ(PlaceOnOrderGrid(OrderGrid::ExtraAttacker, 1, false, picked), EditResult::Changed);
  EXPECT_EQ(SlotPlayer(kSide, 1).ExtraAttackerRank, 15);
}

TEST_F(LineEditingTest, OrderGridsDepthChartsAndTheDailyGoalie) {
  PickSlot(1);
  PlaceOnOrderGrid(OrderGrid::ExtraAttacker, 1, false, picked);
  PickSlot(2);
  PlaceOnOrderGrid(OrderGrid::ExtraAttacker, 1, false, picked);
  EXPECT_EQ(SlotPlayer(kSide, 1).ExtraAttackerRank, 0);
  EXPECT_EQ(SlotPlayer(kSide, 2).ExtraAttackerRank, 15);
  EXPECT_EQ(PlaceOnOrderGrid(OrderGrid::ShootOut, 15, true, picked), EditResult::Changed);
  EXPECT_EQ(picked, 0);  // a right click ends the pick

  Program().SelectedPlayer = 2;
  PickSlot(2);
  ClickDepthChart(DepthChart::Even, 1, 2, picked);
  EXPECT_EQ(SlotPlayer(kSide, 2).DepthC, 10);
  ClickDepthChart(DepthChart::Even, 3, 2, picked);
  EXPECT_EQ(SlotPlayer(kSide, 2).DepthC, 8);
  // Rank 8 taken by another: the previous holder loses it.
  PickSlot(1);
  ClickDepthChart(DepthChart::Even, 3, 2, picked);
  EXPECT_EQ(SlotPlayer(kSide, 1).DepthC, 8);
  EXPECT_EQ(SlotPlayer(kSide, 2).DepthC, 0);
  // No position check: a skater in the goalie chart, a goalie at defence.
  ClickDepthChart(DepthChart::Goalie, 2, 1, picked);
  EXPECT_EQ(SlotPlayer(kSide, 1).DepthGoalie, 9);
  PickSlot(4);
  ClickDepthChart(DepthChart::Even, 1, 4, picked);
  EXPECT_EQ(SlotPlayer(kSide, 4).DepthDef, 10);
  PickSlot(2);
  ClickDepthChart(DepthChart::Even, 3, 2, picked);
  EXPECT_EQ(SlotPlayer(kSide, 1).DepthC, 0);
  PickSlot(4);
  ClickDepthChart(DepthChart::Goalie, 1, 1, picked);
  ClickDepthChart(DepthChart::Penalty, 2, 3, picked);
  EXPECT_EQ(SlotPlayer(kSide, 4).DepthGoalie, 10);
  EXPECT_EQ(SlotPlayer(kSide, 4).DepthPenaltyKillRW, 9);
  PickSlot(0);
  ClickDepthChart(DepthChart::Even, 3, 2, picked);  // no pick: the rank is taken away
  EXPECT_EQ(SlotPlayer(kSide, 2).DepthC, 0);
  EXPECT_EQ(Program().SelectedPlayer, 0);
  EXPECT_EQ(ClickDepthChart(DepthChart::Even, 3, 2, picked), EditResult::Ignored);  // nobody highlighted

  Program().SelectedPlayer = 2;
  PickSlot(2);
  host.answers = {ui::vbYes};
  EXPECT_EQ(PlaceDailyGoalie(3, 7, false, picked), EditResult::Changed);
  EXPECT_EQ(host.messages.back().prompt, "Ed Orme is not a goalie! Play him out of position?");
  EXPECT_EQ(GamePlans(kTeam).DailyGoalie(3, 7), 2);
  EXPECT_EQ(PlaceDailyGoalie(13, 7, false, picked), EditResult::Ignored);  // no such date in the table
  host.answers = {ui::vbNo};
  EXPECT_FALSE(ClearDailyGoaliesCommand());
  EXPECT_EQ(GamePlans(kTeam).DailyGoalie(3, 7), 2);
  host.answers = {ui::vbYes};
  EXPECT_TRUE(ClearDailyGoaliesCommand());
  EXPECT_EQ(GamePlans(kTeam).DailyGoalie(3, 7), 0);
}

TEST_F(LineEditingTest, LineSetsKeepTheLowestSlotOfAContestedSpot) {
  F(1, 1) = 1;
  F(2, 1) = 2;
  D(3, 6) = 2;
  F(4, 30) = 3;
  SaveLineSet(3);
  ClearLines(LineGroup::All);
  EXPECT_EQ(F(1, 1), 0);
  LoadLineSet(3);
  EXPECT_EQ(F(1, 1), 1);
  EXPECT_EQ(F(2, 1), 2);
  EXPECT_EQ(D(3, 6), 2);
  EXPECT_EQ(F(4, 30), 3);

  SlotPlayer(kSide, 2).LineSetForwardPositions(3, 1) = 1;  // contests slot 1's left wing
  LoadLineSet(3);
  EXPECT_EQ(F(1, 1), 1);
  EXPECT_EQ(F(2, 1), 0);
  EXPECT_EQ(SlotPlayer(kSide, 2).LineSetForwardPositions(3, 1), 0);
  LoadLineSet(5);  // never saved: everything clears
  EXPECT_EQ(F(1, 1), 0);
  EXPECT_EQ(D(3, 6), 0);
}

TEST_F(LineEditingTest, AutofillAsksTwiceAndClearCommandsEmptyTheirFields) {
  F(1, 3) = 1;
  SlotPlayer(kSide, 1).ShootoutRank = 12;
  host.answers = {ui::vbYes, ui::vbNo};
  PickSlot(2);
  AutofillLinesCommand(LineGroup::Forwards, picked);
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[0].prompt, "Clear existing lines before autofilling?");
  EXPECT_EQ(host.messages[1].prompt, "Allow autofill to use inactive players?");
  EXPECT_EQ(Slots().AutofillAllowInactive, 0);
  EXPECT_EQ(picked, 0);
  EXPECT_EQ(SlotPlayer(kSide, 1).ShootoutRank, 12);  // a forwards fill leaves the orders

  SlotPlayer(kSide, 2).DepthPenaltyKillC = 4;
  SlotPlayer(kSide, 2).DepthC = 4;
  ClearDepth(DepthGroup::PenaltyKill);
  EXPECT_EQ(SlotPlayer(kSide, 2).DepthPenaltyKillC, 0);
  EXPECT_EQ(SlotPlayer(kSide, 2).DepthC, 4);
  AutofillDepthCommand(DepthGroup::EvenStrength, picked);
  EXPECT_EQ(SlotPlayer(kSide, 4).DepthGoalie, 10);  // even strength refills the goalies too
  ClearLines(LineGroup::All);
  EXPECT_EQ(SlotPlayer(kSide, 1).ShootoutRank, 0);
}

TEST_F(LineEditingTest, LineGridsShowSpotsRanksAndRepairs) {
  F(1, 2) = 1;   // line 2 left wing
  F(2, 11) = 2;  // a penalty-kill centre: stays, hidden by the filler
  F(3, 22) = 2;  // a three-man forward 2... spot 2 is erased
  F(4, 5) = 7;   // out of range: erased
  F(5, 3) = 3;   // the top forward spot stays
  F(6, 4) = 4;   // one past it: erased
  D(6, 1) = 3;   // one past the top defence spot: erased
  D(3, 7) = 2;
  SlotPlayer(kSide, 1).ExtraAttackerRank = 15;
  SlotPlayer(kSide, 2).ShootoutRank = 16;  // erased
  SlotPlayer(kSide, 3).ShootoutRank = 1;   // the last rank shows in row 15
  const LineGridSet g = BuildLineGrids(kSide, 1, Text);
  EXPECT_EQ(g.ForwardLines[0][2], "Center");
  EXPECT_EQ(g.ForwardLines[2][0], "Line 2");
  EXPECT_EQ(g.ForwardLines[2][1], "p1o");
  EXPECT_EQ(g.ForwardLines[11][2], UnusedSpotFiller());
  EXPECT_EQ(F(2, 11), 2);
  EXPECT_EQ(F(3, 22), 0);
  EXPECT_EQ(F(4, 5), 0);
  EXPECT_EQ(F(5, 3), 3);
  EXPECT_EQ(g.ForwardLines[3][3], "p5o");
  EXPECT_EQ(F(6, 4), 0);
  EXPECT_EQ(D(6, 1), 0);
  EXPECT_EQ(g.DefenseLines[7][2], "p3o");  // power-play points show offence
  EXPECT_EQ(g.Even3Defense[1][2], "*** ");
  EXPECT_EQ(g.ExtraAttacker[1][1], "p1o");
  EXPECT_EQ(SlotPlayer(kSide, 2).ShootoutRank, 0);
  EXPECT_EQ(g.ShootOut[15][1], "p3o");
  EXPECT_EQ(SlotPlayer(kSide, 3).ShootoutRank, 1);

  SlotPlayer(kSide, 2).DepthC = 10;
  SlotPlayer(kSide, 3).DepthDef = 1;
  SlotPlayer(kSide, 5).DepthC = 12;  // another team code: not shown, not repaired
  SlotPlayer(kSide, 4).DepthGoalie = 11;
  const DepthGridSet d = BuildDepthGrids(kSide, kTeam, Text);
  EXPECT_EQ(d.Even[1][2], "p2o");
  EXPECT_EQ(d.Even[10][4], "p3d");
  EXPECT_EQ(d.Goalie[0][1], "Goalie Depth");
  EXPECT_EQ(d.Penalty[0].size(), 4u);
  EXPECT_EQ(SlotPlayer(kSide, 5).DepthC, 12);
  EXPECT_EQ(SlotPlayer(kSide, 4).DepthGoalie, 0);
  // Two holders of one rank: the higher roster slot shows, both keep it.
  SlotPlayer(kSide, 4).DepthC = 10;
  EXPECT_EQ(BuildDepthGrids(kSide, kTeam, Text).Even[1][2], "p4o");
  EXPECT_EQ(SlotPlayer(kSide, 2).DepthC, 10);
}

TEST_F(LineEditingTest, LineGridsShowTheLastHolderFillersAndTheFormationMark) {
  // Two holders of line 1's centre and of shootout rank 15: the higher slot shows.
  F(1, 1) = 2;
  F(3, 1) = 2;
  SlotPlayer(kSide, 1).ShootoutRank = 15;
  SlotPlayer(kSide, 2).ShootoutRank = 15;
  F(2, 15) = 1;  // a three-man penalty-kill wing: kept, covered by the filler
  F(1, 23) = 3;
  const LineGridSet g = BuildLineGrids(kSide, 2, Text);
  EXPECT_EQ(g.ForwardLines[1][2], "p3o");
  EXPECT_EQ(F(1, 1), 2);
  EXPECT_EQ(g.ShootOut[1][1], "p2o");
  EXPECT_EQ(SlotPlayer(kSide, 1).ShootoutRank, 15);
  for (int r : {15, 16}) {
    EXPECT_EQ(g.ForwardLines[r][1], UnusedSpotFiller()) << r;
    EXPECT_EQ(g.ForwardLines[r][3], UnusedSpotFiller()) << r;
    EXPECT_EQ(g.ForwardLines[r][2], "") << r;
  }
  EXPECT_EQ(g.ForwardLines[15][0], "3-Man PK 1    ");
  EXPECT_EQ(F(2, 15), 1);
  EXPECT_EQ(g.ForwardLines[10][2], "");  // power play 4 uses its centre
  // Formation 2 marks "Forward 2" of both rows, and "Right Defense" stays plain.
  EXPECT_EQ(g.Even3Forward[1][3], "*** ");
  EXPECT_EQ(g.Even3Forward[2][3], "*** p1o");
  EXPECT_EQ(g.Even3Defense[1][2], "");
  EXPECT_EQ(g.Even3Forward[2][0], "3-Man Even 2 ");
}
