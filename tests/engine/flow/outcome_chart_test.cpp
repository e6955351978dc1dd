#include "engine/flow/flow.h"
#include "flow_fixture.h"

namespace engine {
namespace {

class OutcomeChartTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    GameState& g = Game();
    g.ClockSeconds = 800;
    g.PlayCount = 150;  // no random stoppage
    g.IceState = "DEFENSE-ZONE";
    g.PlayCall = "BALANCED";
    for (int k = 1; k <= 6; ++k) {
      AddPlayer(1, k, k <= 3 ? k : k == 6 ? 5 : 4);
      AddPlayer(2, k, k <= 3 ? k : k == 6 ? 5 : 4);
      g.OnIce(k, 1) = k;
      g.OnIce(k, 2) = k;
    }
  }
  // Separate weights; the bands are cumulative in this order.
  void Weights(long advance, long pd, long po, long pb, long fight, long pass, long goal, long save, long block, long miss,
               long clear, long offside) {
    GameState& g = Game();
    g.ChartAdvance = advance;
    g.ChartPenaltyDefence = pd;
    g.ChartPenaltyOffence = po;
    g.ChartPenaltyBoth = pb;
    g.ChartFight = fight;
    g.ChartPass = pass;
    g.ChartGoal = goal;
    g.ChartSave = save;
    g.ChartBlock = block;
    g.ChartMiss = miss;
    g.ChartClear = clear;
    g.ChartOffside = offside;
  }
  std::string Roll(int roll, float turnoverDraw = 0.99f) {
    league::ScriptedRandom dice({Face(1, 120), Face(roll, 1000), turnoverDraw}, true);
    RollOutcomeChart();
    return Game().PlayResult;
  }
};

TEST_F(OutcomeChartTest, EachBandGivesItsResult) {
  struct Case {
    int roll;
    const char* result;
  };
  // Bands: defence penalty 1..10, offence 11..20, both 21..25, pass 26..125,
  // goal ..175, save ..375, miss ..475, clear ..625, offside ..670, then turnovers.
  const Case cases[] = {{5, "PENALTY"},  {15, "PENALTY"}, {22, "PENALTY"}, {100, "PASS"},     {150, "GOAL"},
                        {300, "SAVE"},   {400, "MISS"},   {600, "CLEAR"},  {650, "OFFSIDES"}, {900, "TO"}};
  for (const Case& c : cases) {
    Weights(0, 10, 10, 5, 0, 100, 50, 200, 0, 100, 150, 45);
    Game().SidePenaltyCount.Fill(0);
    Game().ScrumKind = 0;
    EXPECT_EQ(Roll(c.roll), c.result) << c.roll;
    EXPECT_EQ(Game().PlayRoll, c.roll);
  }
  Weights(0, 10, 10, 5, 0, 100, 50, 200, 0, 100, 150, 45);
  Roll(5);
  EXPECT_EQ(Game().SidePenaltyCount[2], 1);
  EXPECT_EQ(Game().SidePenaltyCount[1], 0);
  Weights(0, 10, 10, 5, 0, 100, 50, 200, 0, 100, 150, 45);
  Game().SidePenaltyCount.Fill(0);
  Roll(22);
  EXPECT_EQ(Game().SidePenaltyCount[1], 1);
  EXPECT_EQ(Game().SidePenaltyCount[2], 1);
  EXPECT_EQ(Game().ScrumKind, 1);
  EXPECT_EQ(Game().ChartOffside, 670);  // the bands are left cumulative
}

TEST_F(OutcomeChartTest, TurnoverSharesSplitTheRest) {
  struct Case {
    float draw;
    const char* result;
  };
  const Case cases[] = {{0.10f, "TO-DEFENSE"}, {0.50f, "TO-NEUTRAL"}, {0.69f, "TO-RUSH"}, {0.90f, "TO"}};
  for (const Case& c : cases) {
    Weights(0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0);
    GameState& g = Game();
    g.ToDefenseShare = 0.12;
    g.ToNeutralShare = 0.55;
    g.ToRushShare = 0.04;
    league::ScriptedRandom dice({Face(1, 120), Face(800, 1000), c.draw, Face(2, 6)}, true);
    RollOutcomeChart();
    EXPECT_EQ(g.PlayResult, c.result) << c.draw;
  }
}

// The weights are made cumulative as they stand: a chart heavier than 1000
// leaves its last bands out of reach of the roll.
TEST_F(OutcomeChartTest, ChartAboveThousandLeavesTheLastBandsUnreachable) {
  GameState& g = Game();
  g.IceState = "OFFENSE-ZONE";
  g.PlayCall = "SHOOT";
  struct Case {
    long goal, save, miss, clear;
    int roll;
    const char* result;
    long missTop, clearTop;
  };
  const Case cases[] = {
      // 600 + 600 + 300: saves to 1200, the misses are never drawn.
      {600, 600, 300, 0, 600, "GOAL", 1500, 1500},
      {600, 600, 300, 0, 601, "SAVE", 1500, 1500},
      {600, 600, 300, 0, 1000, "SAVE", 1500, 1500},
      // Exactly 1000: the last band takes the top roll.
      {400, 300, 300, 0, 700, "SAVE", 1000, 1000},
      {400, 300, 300, 0, 701, "MISS", 1000, 1000},
      {400, 300, 300, 0, 1000, "MISS", 1000, 1000},
      // 1100: the clears lie past the roll's reach.
      {400, 300, 300, 100, 1000, "MISS", 1000, 1100},
  };
  for (const Case& c : cases) {
    Weights(0, 0, 0, 0, 0, 0, c.goal, c.save, 0, c.miss, c.clear, 0);
    EXPECT_EQ(Roll(c.roll), c.result) << c.roll;
    EXPECT_EQ(g.ChartMiss, c.missTop) << c.roll;
    EXPECT_EQ(g.ChartClear, c.clearTop) << c.roll;
  }
}

TEST_F(OutcomeChartTest, NegativePassWeightIsAnEmptyBand) {
  for (int roll = 1; roll <= 1000; roll += 37) {
    Weights(0, 0, 0, 0, 0, -100, 200, 0, 0, 0, 0, 0);
    EXPECT_NE(Roll(roll), "PASS") << roll;
  }
  Weights(0, 0, 0, 0, 0, -100, 200, 0, 0, 0, 0, 0);
  EXPECT_EQ(Roll(50), "GOAL");
  Weights(0, 0, 0, 0, 0, -100, 200, 0, 0, 0, 0, 0);
  EXPECT_EQ(Roll(150), "TO");
}

TEST_F(OutcomeChartTest, FightBandLargerThanPassBandLeavesNoPasses) {
  Weights(0, 0, 0, 0, 100, 50, 100, 0, 0, 0, 0, 0);
  EXPECT_EQ(Roll(75), "PENALTY");
  EXPECT_EQ(Game().ScrumKind, 2);
  EXPECT_GE(Game().SidePenaltyCount[1], 1);
  Weights(0, 0, 0, 0, 100, 50, 100, 0, 0, 0, 0, 0);
  Game().ScrumKind = 0;
  EXPECT_EQ(Roll(120), "GOAL");
}

TEST_F(OutcomeChartTest, SituationCorrectionsOfTheWord) {
  GameState& g = Game();
  // A breakaway against a pulled goalie always scores.
  g.IceState = "RUSH";
  g.OddManRush = "1-0";
  g.PlayCall = "SHOOT";
  g.PlaySideTable[2] = 1;
  for (int roll : {10, 500, 990}) {
    Weights(0, 0, 0, 0, 0, 0, 100, 300, 0, 300, 0, 0);
    EXPECT_EQ(Roll(roll), "GOAL") << roll;
    EXPECT_EQ(g.ScrumKind, 0);
  }
  g.PlaySideTable[2] = 0;
  // A clear call never ends in a shot result.
  g.IceState = "OFFENSE-ZONE";
  g.PlayCall = "CLEAR";
  for (int roll : {50, 200, 300}) {
    Weights(0, 0, 0, 0, 0, 0, 100, 100, 0, 100, 700, 0);
    EXPECT_EQ(Roll(roll), "CLEAR") << roll;
  }
  // Under 20 seconds no penalty and no fight is drawn.
  g.IceState = "NEUTRAL-ZONE";
  g.PlayCall = "BALANCED";
  g.ClockSeconds = 19;
  Weights(0, 100, 100, 100, 100, 100, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(Roll(50), "PASS");
  EXPECT_EQ(g.ChartPenaltyBoth, 0);
  // At 20 seconds they are drawn.
  g.ClockSeconds = 20;
  Weights(0, 100, 100, 100, 100, 100, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(Roll(50), "PENALTY");
  EXPECT_EQ(g.SidePenaltyCount[2], 1);
}

TEST_F(OutcomeChartTest, AdvanceBandCallsThePlayResolutionPickers) {
  Weights(300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  GameState& g = Game();
  g.PasserSlot = 7;
  // Past the script the generator draws for the pickers.
  league::ScriptedRandom dice({Face(1, 120), Face(100, 1000), Face(50, 100)}, true);
  RollOutcomeChart();
  EXPECT_EQ(g.PlayResult, "OFFENSE-ZONE");
  ASSERT_GE(g.PbpLineCount, 1);
  EXPECT_EQ(g.PbpLines[1], "Visitors gains the offensive zone");
  EXPECT_EQ(g.PasserSlot, 0);
  // The shooter is a skater of the attacking side at the carrier's position.
  ASSERT_TRUE(g.PlayStep >= 1 && g.PlayStep <= 5) << g.PlayStep;
  EXPECT_EQ(g.ShooterSlot, g.OnIce(g.PlayStep, 1));
  // The assists are someone other than the shooter.
  EXPECT_NE(g.Assist1Slot, 0);
  EXPECT_NE(g.Assist1Slot, g.ShooterSlot);
  // Every attacker has a spot in the zone; the goalie's is the crease.
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(g.AttackerSpot[k] >= 1 && g.AttackerSpot[k] <= 6) << k;
  EXPECT_EQ(g.AttackerSpot[6], 5);
}


// A sure zone entry puts every roll in the first band; a won draw play keeps
// the word "OFFENSE-ZONE" even when the second roll asks for the shooter.
TEST_F(OutcomeChartTest, ForcedZoneEntryTakesEveryRoll) {
  GameState& g = Game();
  struct Case {
    int breakout, drawPlay, roll, second;
    const char* result;
  };
  const Case cases[] = {{1, 0, 1000, 50, "OFFENSE-ZONE"}, {1, 0, 1000, 20, "OFFENSE-SHOOTER"},
                        {0, 1, 1000, 20, "OFFENSE-ZONE"},  {0, 1, 1, 1, "OFFENSE-ZONE"},
                        {0, 0, 1000, 20, "TO"}};
  for (const Case& c : cases) {
    Weights(0, 0, 0, 0, 0, 100, 100, 100, 0, 100, 0, 0);
    g.KeepPuckInZone = c.breakout;
    g.DrawPlayWon = c.drawPlay;
    g.ToDefenseShare = g.ToNeutralShare = g.ToRushShare = 0;
    league::ScriptedRandom dice({Face(1, 120), Face(c.roll, 1000), Face(c.second, 100)}, true);
    RollOutcomeChart();
    EXPECT_EQ(g.PlayResult, c.result) << c.breakout << c.drawPlay << " " << c.roll;
  }
}

// The penalty rules and the three-skater side: single penalties shrink by
// 0.9 without minors and 0.1 without majors, the coincidental ones need both,
// the fight weight stays.
TEST_F(OutcomeChartTest, PenaltyRulesAndThreeSkaters) {
  GameState& g = Game();
  league::RulesRecord& rules = league::Rules();
  struct Case {
    int minors, majors, puckSkaters, otherSkaters, roll;
    const char* result;
    int defenceFlag, offenceFlag, scrum;
  };
  // Bands of 100 each, pass 100: with minors off D 10, O 10 (to 20), fight to 120.
  const Case cases[] = {
      {1, 1, 5, 5, 100, "PENALTY", 1, 0, 0}, {1, 1, 5, 5, 250, "PENALTY", 1, 1, 1},
      {0, 1, 5, 5, 10, "PENALTY", 1, 0, 0},  {0, 1, 5, 5, 11, "PENALTY", 0, 1, 0},
      {0, 1, 5, 5, 21, "PENALTY", 1, 1, 2},  {0, 1, 5, 5, 121, "GOAL", 0, 0, 0},
      {1, 0, 5, 5, 90, "PENALTY", 1, 0, 0},  {1, 0, 5, 5, 91, "PENALTY", 0, 1, 0},
      {0, 0, 5, 5, 1, "PENALTY", 1, 1, 2},   {0, 0, 5, 5, 100, "PENALTY", 1, 1, 2},
      {0, 0, 5, 5, 101, "GOAL", 0, 0, 0},
      // Three defenders: no penalty against them; three attackers: none against those.
      {1, 1, 5, 3, 50, "PENALTY", 0, 1, 0},  {1, 1, 3, 5, 150, "PENALTY", 1, 1, 1},
  };
  for (const Case& c : cases) {
    rules.MinorPenalties = static_cast<league::Byte>(c.minors);
    rules.MajorPenalties = static_cast<league::Byte>(c.majors);
    g.SkatersOnIce[1] = c.puckSkaters;
    g.SkatersOnIce[2] = c.otherSkaters;
    g.SidePenaltyCount.Fill(0);
    g.ScrumKind = 0;
    Weights(0, 100, 100, 100, 100, 100, 100, 0, 0, 0, 0, 0);
    EXPECT_EQ(Roll(c.roll), c.result) << c.minors << c.majors << " " << c.roll;
    EXPECT_EQ(g.SidePenaltyCount[2] >= 1, c.defenceFlag == 1) << c.minors << c.majors << " " << c.roll;
    EXPECT_EQ(g.SidePenaltyCount[1] >= 1, c.offenceFlag == 1) << c.minors << c.majors << " " << c.roll;
    EXPECT_EQ(g.ScrumKind, c.scrum) << c.minors << c.majors << " " << c.roll;
  }
}

// "ADVANCE" turns the word into a turnover and moves up on a roll of at most
// 60; the chart runs with the display mode cleared, so the chance holds past
// the 200th play.
TEST_F(OutcomeChartTest, AdvanceMovesUpOnSixtyInAHundred) {
  GameState& g = Game();
  g.PlayCall = "ADVANCE";
  struct Case {
    int playCount, neutralRoll, moveUpRoll;
    const char* result;
  };
  const Case cases[] = {{150, 50, 60, "MOVE-UP"},    {150, 50, 61, "TO-DEFENSE"}, {150, 20, 61, "TO-NEUTRAL"},
                        {150, 21, 61, "TO-DEFENSE"}, {250, 50, 60, "MOVE-UP"}};
  for (const Case& c : cases) {
    g.PlayCount = c.playCount;
    Weights(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    // Period die, the roll, the turnover draw, the short-handed die, the
    // late-tie die, the neutral-zone die, the move-up die, the stoppage die.
    league::ScriptedRandom dice(
        {Face(1, 120), Face(900, 1000), 0.99f, 0.5f, 0.5f, Face(c.neutralRoll, 100), Face(c.moveUpRoll, 100), 0.5f},
        true);
    RollOutcomeChart();
    EXPECT_EQ(g.PlayResult, c.result) << c.playCount << " " << c.neutralRoll << " " << c.moveUpRoll;
  }
}

}  // namespace
}  // namespace engine
