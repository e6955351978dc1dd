#include <functional>
#include <cmath>
#include <vector>

#include "engine/flow/flow.h"
#include "engine/flow/flow_chart.h"
#include "flow_fixture.h"
#include "league/era_file.h"

namespace engine {
namespace {

using flow::ChartBranch;

class ChartTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    GameState& g = Game();
    g.ClockSeconds = 800;
    g.PlayCount = 150;
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 6; ++k) {
        AddPlayer(side, k, k <= 3 ? k : k == 6 ? 5 : 4);
        g.OnIce(k, side) = k;
        g.Energy(side, k) = 100;
      }
  }
};

TEST_F(ChartTest, BackZonesAdvanceByManpowerAndPotential) {
  GameState& g = Game();
  g.IceState = "NEUTRAL-ZONE";
  g.PlayCall = "BALANCED";
  g.SkatersOnIce[2] = 3;  // two skaters up
  g.PotentialPlay = 0;
  league::ScriptedRandom dice({}, true);
  ChartBranch();
  EXPECT_EQ(g.ChartAdvance, 330);
  g.PotentialPlay = 1;
  g.PlayCallValue = 10;
  ChartBranch();
  EXPECT_EQ(g.ChartAdvance, 500);
}

TEST_F(ChartTest, SafeCallAgainstAnEmptyNet) {
  GameState& g = Game();
  g.IceState = "DEFENSE-ZONE";
  g.PlayCall = "SAFE";
  g.PlaySideTable[2] = g.FaceoffTable[2] = 1;  // B = +1
  league::ScriptedRandom dice({}, true);
  ChartBranch();
  EXPECT_EQ(g.ChartShot, 338);  // 750 x 0.45 = 337.5, halves to even
  EXPECT_DOUBLE_EQ(g.ShotChance, 0.5);
}

TEST_F(ChartTest, AttackingZoneRetreatAndPass) {
  GameState& g = Game();
  g.IceState = "OFFENSE-ZONE";
  g.PlayCall = "RETREAT";
  struct Case {
    int defenders;
    long pass;
  };
  for (const Case& c : {Case{5, 700}, Case{4, 800}, Case{3, 900}}) {
    g.SkatersOnIce[2] = c.defenders;
    ChartBranch();
    EXPECT_EQ(g.ChartPass, c.pass) << c.defenders;
    EXPECT_EQ(g.ChartShot, 0);
  }
  // Short-handed nothing is added or taken: 700, within the range 350 to 950.
  g.SkatersOnIce[1] = 3;
  g.SkatersOnIce[2] = 5;
  ChartBranch();
  EXPECT_EQ(g.ChartPass, 700);
  g.SkatersOnIce[1] = 5;
  g.SkatersOnIce[2] = 5;
  g.PlayCall = "PASS";
  g.ShooterSlot = 2;
  teams::Slots().GamePlayers(1, 2).PassingRating = 10;
  ChartBranch();
  EXPECT_EQ(g.ChartPass, 950);
  EXPECT_EQ(g.PasserSlot, 2);
}

// The back zones' clear weight: 0 only for a computer side trailing in the
// last minute of the last regulation period or later.
TEST_F(ChartTest, BackZonesClearInTheLastMinute) {
  GameState& g = Game();
  g.IceState = "NEUTRAL-ZONE";
  g.PlayCall = "BALANCED";
  struct Case {
    const char* what;
    const char* control;
    int period, clock, goals1, goals2;
    long clear;
  };
  const Case cases[] = {
      {"computer trailing, 60 s", "C", 3, 60, 1, 2, 0},  {"computer trailing, 61 s", "C", 3, 61, 1, 2, 150},
      {"computer trailing, period 2", "C", 2, 30, 1, 2, 150}, {"computer trailing, overtime", "C", 4, 30, 1, 2, 0},
      {"computer tied", "C", 3, 30, 2, 2, 150},           {"computer leading", "C", 3, 30, 3, 2, 150},
      {"human trailing", "H", 3, 30, 1, 2, 150},
  };
  for (const Case& c : cases) {
    league::Program().SideControl[1] = c.control;
    g.Period = c.period;
    g.ClockSeconds = c.clock;
    g.Goals[1] = c.goals1;
    g.Goals[2] = c.goals2;
    league::ScriptedRandom dice({}, true);
    ChartBranch();
    EXPECT_EQ(g.ChartClear, c.clear) << c.what;
  }
}

// Evaluate-only still rolls both dice per skater but applies no factor.
TEST_F(ChartTest, SkatePassRollsEvenWhenOnlyEvaluating) {
  GameState& g = Game();
  g.IceState = "NEUTRAL-ZONE";
  g.PlayCall = "SKATE/PASS";
  for (int k = 1; k <= 5; ++k) teams::Slots().GamePlayers(1, k).SkatingRating = 10;
  struct Case {
    int skip;
    long shot, advance;
  };
  // 350 x 1.1 = 385, then five times x 1.01 with rounding: 389, 393, 397, 401, 405.
  for (const Case& c : {Case{0, 405, 33}, Case{1, 385, 33}}) {
    g.SkipShooterList = c.skip;
    g.ChartPenaltyOffence = 0;
    league::ScriptedRandom dice(std::vector<float>(10, Face(4, 4)));
    ChartBranch();
    EXPECT_EQ(g.ChartShot, c.shot) << c.skip;
    EXPECT_EQ(g.ChartAdvance, c.advance) << c.skip;
    EXPECT_EQ(dice.Used(), 10u) << c.skip;
  }
}

TEST_F(ChartTest, RushShooterAndRushChance) {
  GameState& g = Game();
  g.IceState = "RUSH";
  g.PlayCall = "SHOOT";
  g.GameEraRate = 0.094;
  teams::Slots().GamePlayers(2, 6).GoalieRating = 65;
  struct Case {
    const char* rush;
    int position;
    int goalie;
    double eraRate;
    double chance;
    long shot;
  };
  // The floors: 2.5 x the era's rate on a breakaway, 2 x otherwise.
  const Case cases[] = {{"1-0", 2, 65, 0.094, 0.294, 995}, {"2-1", 4, 80, 0.094, 0.196, 800},
                        {"1-0", 2, 65, 0.12, 0.3, 995},    {"1-0", 2, 65, 0.11, 0.294, 995},
                        {"2-1", 2, 80, 0.1, 0.2, 800},     {"2-1", 2, 80, 0.08, 0.164, 800}};
  for (const Case& c : cases) {
    g.GameEraRate = c.eraRate;
    g.OddManRush = c.rush;
    g.SlotFlagA.Fill(0);
    g.SlotFlagA[c.position] = 1;
    teams::Slots().GamePlayers(2, 6).GoalieRating = static_cast<league::Byte>(c.goalie);
    // Position drawn, then the acceptance tests: the roll of 1..20 accepts.
    league::ScriptedRandom dice({Face(c.position, 6), 0.0f, 0.0f, Face(2, 2), 0.99f, Face(1, 20), 0.99f, Face(2, 5),
                                 Face(2, 100)});
    ChartBranch();
    EXPECT_EQ(g.ShooterSlot, c.position);
    EXPECT_EQ(g.PlayStep, c.position);
    EXPECT_NEAR(g.ShotChance, c.chance, 1e-12) << c.rush << " " << c.eraRate;
    EXPECT_EQ(g.ChartShot, c.shot);
  }
}

// The defending goalie's term: his rating, a skater in goal, an empty net and
// the consecutive-game excess, with the rush's cap.
TEST_F(ChartTest, RushChanceGoalieTerm) {
  GameState& g = Game();
  g.IceState = "RUSH";
  g.PlayCall = "SHOOT";
  g.GameEraRate = 0.05;  // floors of 0.1 / 0.125 stay below every row
  struct Case {
    const char* what;
    const char* rush;
    int position;
    int rating;
    bool skaterInGoal;
    bool emptyNet;
    int excess;
    int noConsecPenalty;
    double chance;
  };
  const Case cases[] = {
      {"rated 65", "2-1", 2, 65, false, false, 0, 0, 0.194},
      {"one game over", "2-1", 2, 65, false, false, 1, 0, 0.204},
      {"three over", "2-1", 2, 65, false, false, 3, 0, 0.204},
      {"four over", "2-1", 2, 65, false, false, 4, 0, 0.214},
      {"six over", "2-1", 2, 65, false, false, 6, 0, 0.214},
      {"seven over", "2-1", 2, 65, false, false, 7, 0, 0.224},
      {"nine over", "2-1", 2, 65, false, false, 9, 0, 0.224},
      {"ten over", "2-1", 2, 65, false, false, 10, 0, 0.234},
      {"over, rule off", "2-1", 2, 65, false, false, 5, 1, 0.194},
      {"skater in goal", "2-1", 2, 65, true, false, 0, 0, 0.344},
      {"empty net", "2-1", 2, 80, false, true, 0, 0, 0.194},
      {"capped", "1-0", 4, 65, true, false, 0, 0, 0.5},
  };
  for (const Case& c : cases) {
    g.OddManRush = c.rush;
    g.SlotFlagA.Fill(0);
    g.SlotFlagA[c.position] = 1;
    league::PlayerRecord& goalie = teams::Slots().GamePlayers(2, 6);
    goalie.GoalieRating = static_cast<league::Byte>(c.rating);
    goalie.PositionFlags[5] = c.skaterInGoal ? 0 : 1;
    goalie.PositionFlags[4] = c.skaterInGoal ? 1 : 0;
    goalie.MaxConsecutiveGoalieGames = 5;
    goalie.ConsecutiveGoalieGames[2] = static_cast<league::Integer>(5 + c.excess);
    league::Rules().NoGoalieConsecutivePenalty = static_cast<league::Byte>(c.noConsecPenalty);
    g.PlaySideTable[2] = g.FaceoffTable[2] = c.emptyNet ? 1 : 0;
    league::ScriptedRandom dice({Face(c.position, 6), 0.0f, 0.0f, Face(2, 2), 0.99f, Face(1, 20), 0.99f, Face(2, 5),
                                 Face(2, 100)});
    ChartBranch();
    EXPECT_EQ(g.ShooterSlot, c.position) << c.what;
    EXPECT_NEAR(g.ShotChance, c.chance, 1e-12) << c.what;
  }
}

// Tries that can take nobody still draw their position die, one each: the
// shooter is found after exactly that many dice, wherever the search resumes.
TEST_F(ChartTest, RushShooterSpendsOneDiePerFruitlessTry) {
  GameState& g = Game();
  g.IceState = "RUSH";
  g.PlayCall = "SHOOT";
  g.OddManRush = "2-1";
  g.GameEraRate = 0.094;
  const std::vector<float> accept = {0.0f, 0.0f, Face(2, 2), 0.99f, Face(1, 20), 0.99f, Face(2, 5), Face(2, 100)};
  struct Case {
    const char* what;
    bool participant;   // position 2 marked taking part
    int handsOff;       // position 2 may not touch the puck
    int fruitless;      // tries that can take nobody
    std::vector<float> found;  // the try that takes position 2, before its acceptance dice
  };
  const Case cases[] = {
      {"takeable at once", true, 0, 0, {Face(2, 6)}},
      {"hands off until the 100th try", true, 1, 100, {Face(2, 6)}},
      {"nobody taking part until the 1000th try", false, 0, 1000, {Face(2, 6), Face(5, 10)}},
  };
  for (const Case& c : cases) {
    g.SlotFlagA.Fill(0);
    g.SlotFlagA[2] = c.participant ? 1 : 0;
    g.PlayerGameFlagB(1, 2) = c.handsOff;
    g.ShooterSlot = g.PlayStep = 0;
    // The fruitless tries show position 2 too: a try read where it should be
    // spent, or spent where it should be read, moves every die after it.
    std::vector<float> script(static_cast<std::size_t>(c.fruitless), Face(2, 6));
    script.insert(script.end(), c.found.begin(), c.found.end());
    script.insert(script.end(), accept.begin(), accept.end());
    league::ScriptedRandom dice(script);
    ChartBranch();
    EXPECT_EQ(g.ShooterSlot, 2) << c.what;
    EXPECT_EQ(g.PlayStep, 2) << c.what;
    EXPECT_EQ(dice.Used(), script.size()) << c.what;
  }
}

TEST_F(ChartTest, NeutralZoneTurnoverShares) {
  GameState& g = Game();
  g.IceState = "NEUTRAL-ZONE";
  g.PlayCall = "BALANCED";
  g.PotentialPlay = 1;
  g.PlayCallValue = 5;
  g.SideWordsA[2] = 2;
  g.EraShotsPerGame = 33;
  league::ScriptedRandom dice({0.0f});
  flow::ChartAdvanceAndTurnovers();
  EXPECT_DOUBLE_EQ(g.ToDefenseShare, 0);
  EXPECT_NEAR(g.ToNeutralShare, 0.198275, 1e-12);
  EXPECT_NEAR(g.ToRushShare, 0.042, 1e-12);
}

// The turnover shares and the advance bound by zone, manpower, call,
// potential and system (forecheck pressure 2: rush x 1.05, neutral x 1.03).
TEST_F(ChartTest, TurnoverSharesByCallManpowerAndPotential) {
  GameState& g = Game();
  struct Case {
    const char* what;
    const char* ice;
    const char* call;
    int attackers, defenders, potential;
    double potentialValue, eraShots;
    int system;
    double toD, toN, toR;
  };
  const double dz = 0.2 + 0.8 * 2 / 1.5;
  const double aggressive = 0.95 + 0.05 * 1.03 + 0.05 * 4 * 1.05 * 0.8;
  const Case cases[] = {
      {"clear", "DEFENSE-ZONE", "CLEAR", 5, 5, 0, 0, 33, 0, 1, 0, 0},
      {"clear, cycle low", "DEFENSE-ZONE", "CLEAR", 5, 5, 0, 0, 33, 2, 1, 0, 0},
      {"power play", "NEUTRAL-ZONE", "BALANCED", 5, 4, 0, 0, 33, 0, 0, 0.55 * 0.35 * 0.4 * 1.03, 0},
      {"attacking zone", "OFFENSE-ZONE", "BALANCED", 5, 5, 0, 0, 33, 0, 0, 0, 0.05 * 1.05 * 0.8},
      {"era at 30 shots", "OFFENSE-ZONE", "BALANCED", 5, 5, 0, 0, 30, 0, 0, 0, 0.04 * 1.05 * 0.8},
      {"potential 1.0", "NEUTRAL-ZONE", "BALANCED", 5, 5, 1, 1.0, 33, 0, 0, 0.55 * 0.35 * 2 * 1.03, 0.05 * 2 * 1.05 * 0.8},
      {"potential 10.0", "NEUTRAL-ZONE", "BALANCED", 5, 5, 1, 10.0, 33, 0, 0, 0.55 * 0.35 * 0.5 * 1.03,
       0.05 * 0.5 * 1.05 * 0.8},
      {"defensive system", "DEFENSE-ZONE", "BALANCED", 5, 5, 0, 0, 33, 3, 0.12 * dz * 0.8, 0.55 * dz * 1.03 * 0.8,
       0.05 * 1.05 * 0.8 * 0.8},
      {"short-handed aggressive", "DEFENSE-ZONE", "AGGRESSIVE", 3, 5, 0, 0, 33, 0, 0.95 / aggressive,
       0.05 * 1.03 / aggressive, 0.05 * 4 * 1.05 * 0.8 / aggressive},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.IceState = c.ice;
    g.PlayCall = c.call;
    g.SkatersOnIce[1] = c.attackers;
    g.SkatersOnIce[2] = c.defenders;
    g.PotentialPlay = c.potential;
    g.PlayCallValue = c.potentialValue;
    g.EraShotsPerGame = c.eraShots;
    g.StrategyOptionE[1] = c.system;
    g.SideWordsA[2] = 2;
    league::ScriptedRandom dice({0.0f});
    flow::ChartAdvanceAndTurnovers();
    EXPECT_NEAR(g.ToDefenseShare, c.toD, 1e-12);
    EXPECT_NEAR(g.ToNeutralShare, c.toN, 1e-12);
    EXPECT_NEAR(g.ToRushShare, c.toR, 1e-12);
  }
}

// The advance weight: none short-handed, at most 700, and its room taken
// out of the shot weight with the penalty weights.
TEST_F(ChartTest, AdvanceBoundAndTheShotWeightsRoom) {
  GameState& g = Game();
  g.IceState = "NEUTRAL-ZONE";
  g.PlayCall = "BALANCED";
  struct Case {
    int attackers, defenders;
    long advance, penalties, advanceAfter, shot;
  };
  const Case cases[] = {
      {5, 5, 700, 0, 700, 300}, {5, 5, 701, 0, 700, 300}, {5, 5, 500, 100, 500, 400},
      {4, 5, 500, 0, 0, 1000},  {5, 5, 0, 0, 0, 1000},
  };
  for (const Case& c : cases) {
    g.SkatersOnIce[1] = c.attackers;
    g.SkatersOnIce[2] = c.defenders;
    g.ChartAdvance = c.advance;
    g.ChartPenaltyDefence = c.penalties;
    g.ChartPenaltyOffence = g.ChartPenaltyBoth = 0;
    g.ChartShot = 1000;
    league::ScriptedRandom dice({0.0f});
    flow::ChartAdvanceAndTurnovers();
    EXPECT_EQ(g.ChartAdvance, c.advanceAfter) << c.advance;
    EXPECT_EQ(g.ChartShot, c.shot) << c.advance;
  }
}

TEST_F(ChartTest, HomeIceAndTheEraScale) {
  GameState& g = Game();
  g.IceState = "NEUTRAL-ZONE";
  g.PuckSide = 2;
  g.OtherSide = 1;
  g.PlayCall = "BALANCED";
  g.ChartShot = 600;
  {
    league::ScriptedRandom dice({}, true);
    flow::ChartFinishing();
  }
  EXPECT_EQ(g.ChartShot, 720);  // 632 at home, x 0.95, x 1.2
  g.ChartShot = 600;
  g.SkipShooterList = 1;
  {
    league::ScriptedRandom dice({}, true);
    flow::ChartFinishing();
  }
  EXPECT_EQ(g.ChartShot, 600);
}

// Tired players at 79 energy or less and the era's penalty scale W
// (1.2, x 1.05 from 1.2, x 1.1 from 1.5, x 1.15 from 1.8, x 1.2 from 2.1).
TEST_F(ChartTest, FatigueAndTheEraPenaltyScale) {
  GameState& g = Game();
  g.NeutralIce = "Y";
  g.IceState = "NEUTRAL-ZONE";
  g.PlayCall = "BALANCED";
  struct Case {
    int attackerEnergy, defenderEnergy;
    double era;
    long shot, penalty;
  };
  // 600 x 0.95 = 570 before W; a tired defender x 1.1 x 0.972, a tired attacker x 0.9.
  const Case cases[] = {
      {100, 100, 1.0, 684, 120},  {100, 100, 1.19, 684, 120}, {100, 100, 1.2, 718, 126},
      {100, 100, 1.49, 718, 126}, {100, 100, 1.5, 752, 132},  {100, 100, 1.8, 787, 138},
      {100, 100, 2.09, 787, 138}, {100, 100, 2.1, 821, 144},  {100, 100, 2.2, 821, 144},
      {100, 79, 1.0, 732, 120},   {100, 80, 1.0, 684, 120},   {79, 100, 1.0, 616, 120},
      {80, 100, 1.0, 684, 120},
  };
  for (const Case& c : cases) {
    g.Energy(1, 1) = c.attackerEnergy;
    g.Energy(2, 1) = c.defenderEnergy;
    g.EraPenaltyFactor = c.era;
    g.ChartShot = 600;
    g.ChartPenaltyDefence = 100;
    league::ScriptedRandom dice({}, true);
    flow::ChartFinishing();
    EXPECT_EQ(g.ChartShot, c.shot) << c.attackerEnergy << " " << c.defenderEnergy << " " << c.era;
    EXPECT_EQ(g.ChartPenaltyDefence, c.penalty) << c.era;
  }
}

// The shares of a shot attempt that reach the goal and, of the rest, miss:
// 0.53 plus 0.003 a season before 2004 (at most 0.15), by the manpower, the
// location and the rush.
TEST_F(ChartTest, OnGoalAndMissShares) {
  GameState& g = Game();
  g.NeutralIce = "Y";
  g.PlayCall = "BALANCED";
  g.PlayStep = 2;
  struct Case {
    const char* ice;
    const char* rush;
    int spot, year;
    double onGoal, miss;
  } cases[] = {
      {"RUSH", "1-0", 5, 2008, 0.53 * 1.1 * 0.9 * 1.3 * 1.3, 1.0},
      {"RUSH", "2-1", 3, 2008, 0.53 * 1.1 * 1.1 * 1.3, 0.51 * 0.8 * 1.5},
      {"OFFENSE-ZONE", "", 4, 2004, 0.53 * 1.1, 0.51},
      {"OFFENSE-ZONE", "", 4, 2003, 0.53 * 1.1, 0.51},
      {"OFFENSE-ZONE", "", 4, 2002, 0.533 * 1.1, 0.51},
      {"OFFENSE-ZONE", "", 4, 1954, (0.53 + 0.147) * 1.1, 0.51},
      {"OFFENSE-ZONE", "", 4, 1953, 0.68 * 1.1, 0.51},
      {"OFFENSE-ZONE", "", 5, 1950, 0.68 * 1.1 * 0.9, 0.51 * 1.3},
  };
  for (const Case& c : cases) {
    g.IceState = c.ice;
    g.OddManRush = c.rush;
    g.ShooterSlot = 2;
    g.AttackerSpot[2] = c.spot;
    teams::Slots().GamePlayers(1, 2).SeasonYear = static_cast<league::Integer>(c.year);
    g.ChartShot = 600;
    league::ScriptedRandom dice({}, true);
    flow::ChartFinishing();
    EXPECT_NEAR(g.OnGoalShare, c.onGoal, 1e-12) << c.ice << " " << c.rush << " " << c.year;
    EXPECT_NEAR(g.MissShare, c.miss, 1e-12) << c.ice << " " << c.rush << " " << c.year;
  }
}

TEST_F(ChartTest, ShootCallInATiedPlayoffGameGoesAboveThousand) {
  GameState& g = Game();
  league::Program().PlayoffGame = "Y";
  g.IceState = "OFFENSE-ZONE";
  g.PlayCall = "SHOOT";
  g.Period = 3;
  g.ClockSeconds = 30;
  g.ShotChance = 0.1;
  g.ShotLocation = 1;
  league::ScriptedRandom dice({}, true);
  flow::ChartFinishing();
  EXPECT_EQ(g.ChartShot, 1310);  // 1092 x 1.2
  flow::CompleteChart();
  EXPECT_EQ(g.ChartShot, 1000);
  EXPECT_EQ(g.GoalChance, 1000);  // the shot value the shooter box reads
  EXPECT_GT(g.ChartGoal + g.ChartSave + g.ChartMiss, 1000);
  EXPECT_EQ(g.ChartTurnover, 0);
  RollOutcomeChart();
  EXPECT_GT(g.ChartMiss, 1000);  // cumulative as it stands: the top misses are out of the roll's reach
  EXPECT_TRUE(g.PlayResult == "GOAL" || g.PlayResult == "SAVE" || g.PlayResult == "MISS") << g.PlayResult;
}

TEST_F(ChartTest, PenaltyWeightsStayOutOfTheAttackingZone) {
  GameState& g = Game();
  for (const char* ice : {"OFFENSE-ZONE", "OFFENSE-SHOOTER", "RUSH"}) {
    g.IceState = ice;
    ResetOutcomeChart();
    ComputeClearAndPenaltyWeights();
    EXPECT_EQ(g.ChartPenaltyDefence + g.ChartPenaltyOffence + g.ChartPenaltyBoth + g.ChartFight, 0) << ice;
    EXPECT_EQ(g.ChartClear, 20);
  }
  g.SkatersOnIce[1] = 3;  // two skaters down: the clear weight grows
  ComputeClearAndPenaltyWeights();
  EXPECT_EQ(g.ChartClear, 100);
}

// The clear weight by d = the attacking strength - the defending skaters +
// the defending extra skater: 100 at -2, 50 at -1, 20 at 0, none above.
TEST_F(ChartTest, ClearWeightByManpower) {
  GameState& g = Game();
  struct Case {
    int attackers, defenders, attackingExtra, defendingExtra;
    long clear;
  };
  const Case cases[] = {
      {3, 5, 0, 0, 100}, {4, 5, 0, 0, 50}, {3, 4, 0, 0, 50}, {5, 5, 0, 0, 20}, {4, 4, 0, 0, 20},
      {5, 4, 0, 0, 0},   {5, 3, 0, 0, 0},  {4, 5, 1, 0, 20}, {4, 5, 0, 1, 20}, {5, 5, 0, 1, 0},
  };
  g.IceState = "OFFENSE-ZONE";
  ASSERT_EQ(g.PuckSide, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.attackers) + " on " + std::to_string(c.defenders));
    g.SkatersOnIce[1] = c.attackers;
    g.SkatersOnIce[2] = c.defenders;
    g.PlaySideTable[1] = g.FaceoffTable[1] = c.attackingExtra;
    g.PlaySideTable[2] = g.FaceoffTable[2] = c.defendingExtra;
    ResetOutcomeChart();
    g.ChartClear = 7;  // the weight is set, not added to
    ComputeClearAndPenaltyWeights();
    EXPECT_EQ(g.ChartClear, c.clear);
  }
}

// The unit ratings of the skaters on the ice scale the shot weight: a
// stronger attack and a weaker defence both raise it.
TEST_F(ChartTest, UnitRatingsMoveTheShotWeight) {
  GameState& g = Game();
  g.IceState = "NEUTRAL-ZONE";
  auto shot = [&](double offence, double defence) {
    g.UnitOffense[1] = offence;
    g.UnitDefense[2] = defence;
    g.ChartShot = 400;
    league::SeedRandom(11);
    flow::ChartTeamClockStreak();
    return g.ChartShot;
  };
  const long even = shot(5, 5);
  EXPECT_GT(shot(8, 5), even);
  EXPECT_GT(shot(5, 2), even);
  EXPECT_LT(shot(2, 8), even);
}

// The defending unit's discipline rating scales the penalty weight: a
// disciplined unit draws fewer calls.
TEST_F(ChartTest, DisciplineMovesThePenaltyWeight) {
  GameState& g = Game();
  g.IceState = "NEUTRAL-ZONE";
  auto penalties = [&](double discipline) {
    g.UnitPenalty[2] = discipline;
    ResetOutcomeChart();
    league::SeedRandom(12);
    ComputeClearAndPenaltyWeights();
    return g.ChartPenaltyDefence;
  };
  EXPECT_GT(penalties(2), penalties(9));
}

// Special-team scorers: a forward's power-play share of his real goals
// against the league's 0.58 / 2.67, limited to 0.1..1.9.
TEST_F(ChartTest, SpecialTeamScorersByTheirRealShares) {
  GameState& g = Game();
  g.IceState = "NEUTRAL-ZONE";
  struct Case {
    const char* what;
    int ppg, gp, replayPpg, attackers, defenders, shortHandedTotal;
    std::vector<float> dice;
    long shot;
  };
  const Case cases[] = {
      // 20 of 40: t = 0.488 / 0.2172 = 2.25, limited to 1.9.
      {"even strength", 20, 60, 0, 5, 5, 0, {}, 482},
      // + 36, then the roster's 20 power-play goals pass the roll of 6: replay
      // share 0 is below 1 - 0.2 r, x 1.5.
      {"power play, cold", 20, 60, 0, 5, 4, 0, {Face(6, 6), 0.5f, 0.5f, 0.5f}, 804},
      // replay share 1.5 times the real one: x 0.2.
      {"power play, hot", 20, 60, 30, 5, 4, 0, {Face(6, 6), 0.99f}, 107},
      // The bounds: PPG 2 or GP 19 are passed over; PPG 3 at GP 20 is weighed
      // (t = 0.3368: 500 + 13.26).
      {"PPG 2", 2, 60, 0, 5, 5, 0, {}, 500},
      {"GP 19", 20, 19, 0, 5, 5, 0, {}, 500},
      {"PPG 3, GP 20", 3, 20, 0, 5, 5, 0, {}, 513},
      // Short-handed, no real short-handed goal: x 0.85 (425), no early-season
      // halving (2008 > 1970 + 10), t = 0.1 (- 27: 398), x 0.2 (80), x 0.01.
      {"short-handed", 20, 60, 0, 4, 5, 3, {Face(10, 20), Face(1, 3), Face(1, 2)}, 1},
  };
  for (const Case& c : cases) {
    league::PlayerRecord& p = teams::Slots().GamePlayers(1, 1);
    p.SeasonStats[1].PowerPlayGoals = static_cast<league::Integer>(c.ppg);
    p.SeasonStats[1].Goals = 40;
    p.SeasonStats[1].GamesPlayed = static_cast<league::Integer>(c.gp);
    p.SeasonStats[2].PowerPlayGoals = static_cast<league::Integer>(c.replayPpg);
    p.SeasonStats[2].Goals = 40;
    g.SkatersOnIce[1] = c.attackers;
    g.SkatersOnIce[2] = c.defenders;
    g.ShortHandedGoalsTotal = c.shortHandedTotal;
    g.ChartShot = 500;
    league::ScriptedRandom dice(c.dice);
    flow::ChartSpecialTeams();
    EXPECT_EQ(g.ChartShot, c.shot) << c.what;
    EXPECT_EQ(dice.Used(), c.dice.size()) << c.what;
  }
}

// Workload: a usage ratio (replayed games + 1) / real games above
// (T + 1) / 100 reaches that level (thresholds 104, 114, 124 here: 1.05,
// 1.15, 1.25); the rules' switches of the league's state turn each check on.
TEST_F(ChartTest, WorkloadLevelsOfGoalieShooterAndDefenders) {
  GameState& g = Game();
  g.IceState = "NEUTRAL-ZONE";
  league::RulesRecord& rules = league::Rules();
  rules.SkaterUsageLevels = rules.GoalieUsageLevels = {{104, 114, 124}};
  rules.PlayoffSkaterUsageLevels = rules.PlayoffGoalieUsageLevels = {{104, 114, 124}};
  struct Used {
    int side, slot, replayGames;  // of 100 real games
  };
  struct Case {
    const char* what;
    int state, skaterSwitch, goalieSwitch, playoffSwitches, pulled;
    std::vector<Used> used;
    int goalieLevel, shooterLevel, defenderLevel;
    long shot;
    double chance;
  };
  const Case cases[] = {
      {"goalie at the first bound", 0, 0, 1, 0, 0, {{2, 6, 104}}, 0, 0, 0, 1000, 0.1},
      {"goalie past it", 0, 0, 1, 0, 0, {{2, 6, 105}}, 1, 0, 0, 1000, 0.1 * 1.15 + 0.005},
      {"goalie level 2", 0, 0, 1, 0, 0, {{2, 6, 115}}, 2, 0, 0, 1000, 0.1 * 1.25 + 0.01},
      {"goalie level 3", 0, 0, 1, 0, 0, {{2, 6, 125}}, 3, 0, 0, 1000, 0.1 * 1.35 + 0.015},
      {"goalie pulled", 0, 0, 1, 0, 1, {{2, 6, 125}}, 0, 0, 0, 1000, 0.1},
      {"goalie switch off", 0, 1, 0, 0, 0, {{2, 6, 125}}, 0, 0, 0, 1000, 0.1},
      {"shooter level 1", 0, 1, 0, 0, 0, {{1, 1, 105}}, 0, 1, 0, 900, 0.09},
      {"shooter level 2", 0, 1, 0, 0, 0, {{1, 1, 115}}, 0, 2, 0, 800, 0.08},
      {"shooter level 3", 0, 1, 0, 0, 0, {{1, 1, 125}}, 0, 3, 0, 700, 0.07},
      // A forward at level 3 in position 2, a defenceman at level 1 in
      // position 5: the last one counts, 1 x 3.
      {"two defenders", 0, 1, 0, 0, 0, {{2, 2, 125}, {2, 5, 105}}, 0, 0, 3, 1060, 0.106},
      {"defenceman level 3 last", 0, 1, 0, 0, 0, {{2, 3, 105}, {2, 4, 125}}, 0, 0, 9, 1180, 0.118},
      {"forward level 1", 0, 1, 0, 0, 0, {{2, 1, 105}}, 0, 0, 1, 1020, 0.102},
      // The playoff set in the playoffs, none in any other state.
      {"playoffs", 1, 0, 0, 1, 0, {{1, 1, 115}, {2, 6, 105}}, 1, 2, 0, 800, (0.1 * 1.15 + 0.005) * 0.8},
      {"playoffs, regular switches", 1, 1, 1, 0, 0, {{1, 1, 115}, {2, 6, 105}}, 0, 0, 0, 1000, 0.1},
      {"other state", 2, 1, 1, 1, 0, {{1, 1, 115}, {2, 6, 105}}, 0, 0, 0, 1000, 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 6; ++slot) {
        league::PlayerRecord& p = teams::Slots().GamePlayers(side, slot);
        p.SeasonStats[1].GamesPlayed = 100;
        p.SeasonStats[2].GamesPlayed = 50;
      }
    for (const Used& u : c.used)
      teams::Slots().GamePlayers(u.side, u.slot).SeasonStats[2].GamesPlayed = static_cast<league::Byte>(u.replayGames);
    rules.LeagueState = static_cast<league::Byte>(c.state);
    rules.SkaterUsagePenalties = static_cast<league::Byte>(c.skaterSwitch);
    rules.GoalieUsagePenalties = static_cast<league::Byte>(c.goalieSwitch);
    rules.PlayoffSkaterUsagePenalties = rules.PlayoffGoalieUsagePenalties = static_cast<league::Byte>(c.playoffSwitches);
    g.PlaySideTable[2] = c.pulled;
    g.ShooterSlot = 1;
    g.GoalieUsageLevel = g.ShooterUsageLevel = g.DefenderUsageLevel = 0;
    g.ChartShot = 1000;  // no special-team terms
    g.ShotChance = 0.1;
    league::ScriptedRandom dice({});
    flow::ChartSpecialTeams();
    EXPECT_EQ(g.GoalieUsageLevel, c.goalieLevel);
    EXPECT_EQ(g.ShooterUsageLevel, c.shooterLevel);
    EXPECT_EQ(g.DefenderUsageLevel, c.defenderLevel);
    EXPECT_EQ(g.ChartShot, c.shot);
    EXPECT_NEAR(g.ShotChance, c.chance, 1e-12);
  }
}

// The screening forward: the manned forward spots by the skaters on the
// ice, and the plays that leave nobody in front of the goalie.
TEST_F(ChartTest, ScreeningForwardCountsAndExceptions) {
  GameState& g = Game();
  g.IceState = "OFFENSE-ZONE";
  g.PlayCall = "BALANCED";
  g.ShotLocation = 3;
  g.ShortestPenaltyLeft = 999;
  struct Count {
    int skaters, playStep, count;
  };
  for (const Count& c : {Count{5, 0, 3}, Count{4, 0, 2}, Count{3, 0, 1}, Count{5, 1, 2}}) {
    g.SkatersOnIce[1] = c.skaters;
    g.PlayStep = c.playStep;
    for (int k = 1; k <= 3; ++k) g.AttackerSpot[k] = 2;
    league::ScriptedRandom dice({Face(1, 3), Face(50, 100), Face(5, 5), Face(2, 2)});
    flow::PickScreener();
    EXPECT_EQ(g.ScreenerCount, c.count) << c.skaters << " skaters, shooter at " << c.playStep;
  }
  // Only the manned positions count: with four skaters 1 and 3, with three 2.
  struct Spots {
    int skaters, spot1, spot2, spot3, count;
  };
  for (const Spots& c : {Spots{4, 2, 0, 2, 2}, Spots{4, 0, 2, 0, 0}, Spots{3, 0, 2, 0, 1}, Spots{3, 2, 0, 2, 0}}) {
    g.SkatersOnIce[1] = c.skaters;
    g.PlayStep = 0;
    g.AttackerSpot[1] = c.spot1;
    g.AttackerSpot[2] = c.spot2;
    g.AttackerSpot[3] = c.spot3;
    league::ScriptedRandom dice({Face(1, 3), Face(2, 3), Face(50, 100), Face(5, 5), Face(2, 2)}, true);
    flow::PickScreener();
    EXPECT_EQ(g.ScreenerCount, c.count) << c.skaters << " skaters, spots " << c.spot1 << c.spot2 << c.spot3;
  }
  struct Case {
    const char* what;
    const char* call;
    int location, penaltyLeft, r5, r2, slot;
  };
  const Case cases[] = {
      {"screens", "BALANCED", 3, 999, 5, 2, 1},
      {"penetrate", "PENETRATE", 3, 999, 5, 2, 0},
      {"close range", "BALANCED", 1, 999, 5, 2, 0},
      {"mid-range, roll 1", "BALANCED", 2, 999, 5, 1, 0},
      {"mid-range, roll 2", "BALANCED", 2, 999, 5, 2, 1},
      // A penalty ending within 5 + a roll of 1..5 seconds.
      {"penalty ends in 6, roll 1", "BALANCED", 3, 6, 1, 2, 0},
      {"penalty ends in 7, roll 1", "BALANCED", 3, 7, 1, 2, 1},
      {"penalty ends in 10, roll 5", "BALANCED", 3, 10, 5, 2, 0},
      {"penalty ends in 11, roll 5", "BALANCED", 3, 11, 5, 2, 1},
  };
  g.SkatersOnIce[1] = 5;
  g.PlayStep = 0;
  g.AttackerSpot.Fill(0);
  g.AttackerSpot[1] = 2;
  for (const Case& c : cases) {
    g.PlayCall = c.call;
    g.ShotLocation = c.location;
    g.ShortestPenaltyLeft = c.penaltyLeft;
    league::ScriptedRandom dice({Face(1, 3), Face(50, 100), Face(c.r5, 5), Face(c.r2, 2)});
    flow::PickScreener();
    EXPECT_EQ(g.ScreenerSlot, c.slot) << c.what;
    EXPECT_EQ(g.ScreenerPosition, c.slot) << c.what;
    EXPECT_EQ(dice.Used(), 4u) << c.what;
  }
  // Each draw of a forward is followed by a d100 whose 1 leaves nobody in
  // front of the goalie, even when the drawn forward is screening.
  struct Draw {
    const char* what;
    std::vector<float> dice;
    int slot;
  };
  const Draw draws[] = {
      {"screening forward, d100 1", {Face(1, 3), Face(1, 100), Face(5, 5), Face(2, 2)}, 0},
      {"screening forward, d100 2", {Face(1, 3), Face(2, 100), Face(5, 5), Face(2, 2)}, 1},
      {"forward elsewhere, d100 1", {Face(2, 3), Face(1, 100), Face(5, 5), Face(2, 2)}, 0},
      {"forward elsewhere, d100 2, drawn again",
       {Face(2, 3), Face(2, 100), Face(1, 3), Face(50, 100), Face(5, 5), Face(2, 2)},
       1},
  };
  g.PlayCall = "BALANCED";
  g.ShotLocation = 3;
  g.ShortestPenaltyLeft = 999;
  for (const Draw& d : draws) {
    league::ScriptedRandom dice(d.dice);
    flow::PickScreener();
    EXPECT_EQ(g.ScreenerSlot, d.slot) << d.what;
    EXPECT_EQ(g.ScreenerPosition, d.slot) << d.what;
    EXPECT_EQ(dice.Used(), d.dice.size()) << d.what;
  }
}

// A pulled goalie on the defending side, a penalty shot or nobody in the
// screening spot leave the play without a screener; the skater numbers of
// both sides are kept for the presentation.
TEST_F(ChartTest, ScreenerLeftOutAndSkatersShown) {
  struct Case {
    const char* what;
    std::function<void(GameState&)> set;
    int slot;
  };
  const Case cases[] = {
      {"a screener", [](GameState&) {}, 1},
      {"defending goalie pulled", [](GameState& g) { g.PlaySideTable[2] = 1; }, 0},
      {"attacking goalie pulled", [](GameState& g) { g.PlaySideTable[1] = 1; }, 1},
      {"penalty shot", [](GameState& g) { g.IceState = "PENALTY-SHOT"; }, 0},
      {"nobody in the spot", [](GameState& g) { g.AttackerSpot[1] = 0; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState& g = Game();
    g.IceState = "OFFENSE-ZONE";
    g.PlayCall = "BALANCED";
    g.ShotLocation = 3;
    g.ShortestPenaltyLeft = 999;
    g.PlaySideTable[1] = g.PlaySideTable[2] = 0;
    g.SkatersOnIce[1] = 5;
    g.SkatersOnIce[2] = 4;
    g.PlayStep = 0;
    g.AttackerSpot.Fill(0);
    g.AttackerSpot[1] = 2;
    c.set(g);
    league::ScriptedRandom dice({Face(1, 3), Face(50, 100), Face(5, 5), Face(2, 2)});
    flow::PickScreener();
    EXPECT_EQ(g.ScreenerSlot, c.slot);
    EXPECT_EQ(g.ScreenerPosition, c.slot);
    EXPECT_EQ(dice.Used(), 4u);
    EXPECT_EQ(g.ShownSkaterCount[1], 5);
    EXPECT_EQ(g.ShownSkaterCount[2], 4);
  }
}

// The defensive zone's offside weight and the defending side's forecheck.
TEST_F(ChartTest, DefensiveZoneOffsideAndForecheck) {
  GameState& g = Game();
  g.IceState = "DEFENSE-ZONE";
  g.SkipShooterList = 1;  // without the pace and streak terms
  struct Case {
    int forecheck, twoLinePassOut;
    const char* call;
    long shot, advance, offside;
    double chance;
  };
  const Case cases[] = {
      {0, 1, "BALANCED", 1025, 175, 45, 0.0955},
      {3, 1, "BALANCED", 875, 25, 45, 0.1045},
      {3, 0, "BALANCED", 875, 25, 68, 0.1045},  // 45 x 1.5 = 67.5, halves to even
      {3, 0, "CLEAR", 875, 25, 0, 0.1045},
  };
  for (const Case& c : cases) {
    g.SideWordsA[2] = c.forecheck;
    league::Rules().TwoLinePassNotAllowed = static_cast<league::Byte>(c.twoLinePassOut);
    g.PlayCall = c.call;
    g.ChartShot = 950;  // past the strength terms
    g.ChartAdvance = 100;
    g.ShotChance = 0.1;
    league::ScriptedRandom dice({Face(3, 3)});
    flow::ChartTeamClockStreak();
    EXPECT_EQ(g.ChartShot, c.shot) << c.forecheck << c.call;
    EXPECT_EQ(g.ChartAdvance, c.advance) << c.forecheck << c.call;
    EXPECT_EQ(g.ChartOffside, c.offside) << c.twoLinePassOut << c.call;
    EXPECT_NEAR(g.ShotChance, c.chance, 1e-12) << c.forecheck;
  }
}

// The last seconds: with at most 3 + a roll of 1..3 seconds left a play
// with any shot weight becomes a shot of weight 1000 at half the chance.
TEST_F(ChartTest, LastSecondsDesperationShot) {
  GameState& g = Game();
  g.IceState = "NEUTRAL-ZONE";
  g.PlayCall = "BALANCED";
  g.SkatersOnIce[1] = g.SkatersOnIce[2] = 5;
  g.UnitOffense[1] = g.UnitDefense[2] = 5;  // even units: the strength terms keep the weight
  g.PotentialPlay = 0;
  struct Case {
    int clock, roll;
    bool desperate;
  };
  for (const Case& c : {Case{5, 2, true}, Case{6, 2, false}, Case{6, 3, true}, Case{7, 3, false}}) {
    g.ClockSeconds = c.clock;
    g.ChartShot = 60;
    g.ShotChance = 0.2;
    // The pace die (no games yet), the clock die of the strength terms, the
    // streak skater's position and side, then the last-seconds die.
    league::ScriptedRandom dice({Face(5, 5), Face(1, 360), Face(1, 5), Face(1, 2), Face(c.roll, 3)});
    flow::ChartTeamClockStreak();
    EXPECT_EQ(dice.Used(), 5u) << c.clock;
    EXPECT_EQ(g.ChartShot == 1000, c.desperate) << c.clock << " s, roll " << c.roll;
    EXPECT_DOUBLE_EQ(g.ShotChance, c.desperate ? 0.1 : 0.2) << c.clock;
  }
}

// Late in the last regulation period a trailing attack gets x 1.02 for each
// of 120, 110, ..., 40 seconds the clock is at or below; even units and a
// team without replayed games leave the rest of the weight alone.
TEST_F(ChartTest, TrailingLateRaisesTheShotWeight) {
  GameState& g = Game();
  g.IceState = "NEUTRAL-ZONE";
  g.PlayCall = "BALANCED";
  g.UnitOffense[1] = g.UnitDefense[2] = 5;
  g.PotentialPlay = 0;
  struct Case {
    int period, clock, goalsFor, goalsAgainst;
    long shot;
  };
  // 500 x 0.995 = 498, then x 1.02 per step, each rounded.
  const Case cases[] = {
      {3, 38, 1, 2, 595}, {3, 40, 1, 2, 595}, {3, 41, 1, 2, 583}, {3, 120, 1, 2, 508},
      {3, 121, 1, 2, 498}, {3, 38, 2, 2, 498}, {2, 38, 1, 2, 498},
  };
  for (const Case& c : cases) {
    g.Period = c.period;
    g.ClockSeconds = c.clock;
    g.Goals[1] = c.goalsFor;
    g.Goals[2] = c.goalsAgainst;
    g.ChartShot = 500;
    // The pace die (no games: step A is skipped), the clock die, the streak
    // skater's position and side (no games: no streak), the last-seconds die.
    league::ScriptedRandom dice({Face(1, 5), Face(360, 360), Face(1, 5), Face(1, 2), Face(1, 3)});
    flow::ChartTeamClockStreak();
    EXPECT_EQ(g.ChartShot, c.shot) << c.period << " " << c.clock << " " << c.goalsFor;
    EXPECT_EQ(dice.Used(), 5u);
  }
  // An attacker behind the net in the zone gets no shot attempt.
  g.IceState = "OFFENSE-ZONE";
  g.Goals[1] = g.Goals[2] = 0;
  g.ClockSeconds = 800;
  g.PlayStep = 2;
  for (int spot : {1, 2, 3}) {
    g.AttackerSpot[2] = spot;
    g.ChartShot = 500;
    g.ChartClear = 20;
    league::ScriptedRandom dice({}, true);
    flow::ChartTeamClockStreak();
    EXPECT_EQ(g.ChartShot == 0, spot <= 2) << spot;
    EXPECT_EQ(g.ChartClear, 0);
  }
}

// The power-play era: on a power play the attacking goalie's season sets f
// from the era's power-play percentage p (16.0 when 0): 1.0 for 17.7..17.9,
// (17.8 / p)^2 above, (p / 17.8)^2 below, held within 0.7..1.3; the attempt
// and advance weights take f, then the league's power-play factor.
TEST_F(ChartTest, PowerPlayEraFactor) {
  GameState& g = Game();
  league::Program().SideControl = {"", "H", "H"};
  g.IceState = "OFFENSE-ZONE";
  g.PlayCall = "BALANCED";
  g.SkipShooterList = 1;  // without the human damping and the replay pace
  g.ShooterSlot = 1;
  struct Case {
    const char* what;
    double pct;
    int defenders;
    const char* goalieKind;
    double powerPlayFactor;
    long shot, advance;
  };
  const Case cases[] = {
      {"17.7", 17.7, 4, "P", 1.0, 400, 100},
      {"17.6", 17.6, 4, "P", 1.0, 391, 98},    // (17.6/17.8)^2 = 0.9777
      {"17.9", 17.9, 4, "P", 1.0, 400, 100},
      {"18.0", 18.0, 4, "P", 1.0, 391, 98},    // (17.8/18)^2 = 0.9779
      {"none: 16.0", 0, 4, "P", 1.0, 323, 81},  // (16/17.8)^2 = 0.8080
      {"held at 0.7", 10, 4, "P", 1.0, 280, 70},
      {"high held at 0.7", 25, 4, "P", 1.0, 280, 70},
      {"league factor", 17.8, 4, "P", 1.1, 440, 110},
      {"even strength", 10, 5, "P", 1.1, 400, 100},
      {"college goalie", 10, 4, "C", 1.1, 400, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    league::EraTable().Era[2000].PowerPlayPctPro = c.pct;
    league::PlayerRecord& goalie = teams::Slots().GamePlayers(1, 6);
    goalie.SeasonYear = 2000;
    goalie.PlayerKind = c.goalieKind;
    g.SkatersOnIce[1] = 5;
    g.SkatersOnIce[2] = c.defenders;
    g.PowerPlayFactor = c.powerPlayFactor;
    g.ChartShot = 400;
    g.ChartAdvance = 100;
    g.OnGoalShare = 0.5;
    g.MissShare = 0.5;
    g.ShotChance = 0.2;
    league::ScriptedRandom dice({});
    flow::CompleteChart();
    EXPECT_EQ(g.ChartShot, c.shot);
    EXPECT_EQ(g.ChartAdvance, c.advance);
  }
}

// The division of the attempt weight into goal, save, miss and block.
TEST_F(ChartTest, AttemptWeightDividedIntoShotResults) {
  GameState& g = Game();
  league::Program().SideControl = {"", "H", "H"};
  g.IceState = "OFFENSE-ZONE";
  g.SkipShooterList = 1;  // without the human damping and the replay pace
  g.SkatersOnIce[1] = g.SkatersOnIce[2] = 5;
  g.ShooterSlot = 1;
  struct Case {
    const char* what;
    const char* call;
    int location, emptyNet, year;
    long goal, save, miss, block;
  };
  const Case cases[] = {
      // 600 x 0.5 x 0.2, 600 x (0.5 - 0.2), (600 - 240) x 0.5, the rest x 1.3.
      {"open play", "BALANCED", 3, 0, 2008, 60, 180, 180, 234},
      {"empty net", "BALANCED", 3, 1, 2008, 60, 0, 0, 234},
      {"penetrate", "PENETRATE", 3, 0, 2008, 60, 450, 90, 0},
      {"close range", "BALANCED", 1, 0, 2008, 60, 450, 90, 0},
      // The era's blocks: 2003 x 0.8, 1900 x max(0.6, 0.491); 2004 none.
      {"2004", "BALANCED", 3, 0, 2004, 60, 180, 180, 234},
      {"2003", "BALANCED", 3, 0, 2003, 60, 180, 180, 187},
      {"1900", "BALANCED", 3, 0, 1900, 60, 180, 180, 140},
  };
  for (const Case& c : cases) {
    g.PlayCall = c.call;
    g.ShotLocation = c.location;
    g.PlaySideTable[2] = g.FaceoffTable[2] = c.emptyNet;
    teams::Slots().GamePlayers(1, 1).SeasonYear = static_cast<league::Integer>(c.year);
    g.ChartShot = 600;
    g.ChartAdvance = 0;
    g.OnGoalShare = 0.5;
    g.MissShare = 0.5;
    g.ShotChance = 0.2;
    league::ScriptedRandom dice({});
    flow::CompleteChart();
    EXPECT_EQ(g.ChartGoal, c.goal) << c.what;
    EXPECT_EQ(g.ChartSave, c.save) << c.what;
    EXPECT_EQ(g.ChartMiss, c.miss) << c.what;
    EXPECT_EQ(g.ChartBlock, c.block) << c.what;
  }
}


// The adjustments before the division, each alone on an attempt of 400, an
// advance of 100 and a shot chance of 0.2 at five on five.
TEST_F(ChartTest, ChartCompletionAdjustments) {
  struct Case {
    const char* what;
    std::function<void(GameState&)> set;
    long shot, advance;
    double chance;
  };
  auto control = [](const char* visitors, const char* hosts) {
    return [=](GameState&) { league::Program().SideControl = {"", visitors, hosts}; };
  };
  const Case cases[] = {
      {"humans, an estimate", [](GameState&) {}, 400, 100, 0.2},
      {"computer attack", control("C", "H"), 420, 100, 0.206},
      {"computer defence", control("H", "C"), 381, 100, 0.2 / 1.03},
      {"both computer", control("C", "C"), 400, 100, 0.2},
      {"shadow on the ice",
       [](GameState& g) {
         g.ShadowOffenseSlot(2, 1) = 2;
         g.ShadowDefenseSlot(2, 1) = 4;
       },
       412, 100, 0.206},
      {"shadowed player off the ice",
       [](GameState& g) {
         g.ShadowOffenseSlot(2, 2) = 9;
         g.ShadowDefenseSlot(2, 2) = 4;
       },
       400, 100, 0.2},
      {"shadow while outnumbered",
       [](GameState& g) {
         g.ShadowOffenseSlot(2, 1) = 2;
         g.ShadowDefenseSlot(2, 1) = 4;
         g.SkatersOnIce[1] = 4;
       },
       400, 100, 0.2},
      {"marked goalie", [](GameState& g) { g.PlayerGameFlagB(2, 6) = 1; }, 400, 100, 0.23},
      {"tired shooter", [](GameState& g) { g.Energy(1, 1) = 69; }, 400, 100, 0.2 * 0.93},
      {"shooter at 80", [](GameState& g) { g.Energy(1, 1) = 80; }, 400, 100, 0.2},
      {"tired defenceman", [](GameState& g) { g.Energy(2, 5) = 59; }, 400, 100, 0.2 * 1.14},
      {"tired forward of the defence", [](GameState& g) { g.Energy(2, 3) = 59; }, 400, 100, 0.2},
      {"4-4", [](GameState& g) { g.SkatersOnIce[1] = g.SkatersOnIce[2] = 4; }, 560, 120, 0.2},
      {"3-3", [](GameState& g) { g.SkatersOnIce[1] = g.SkatersOnIce[2] = 3; }, 680, 140, 0.2},
      {"shot quality 7", [](GameState& g) { g.ShootingLevel = 7; }, 400, 100, 0.24},
      {"shot quality 3", [](GameState& g) { g.ShootingLevel = 3; }, 400, 100, 0.16},
      {"floor", [](GameState& g) { g.ShotChance = 0.001; }, 400, 100, 0.005},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState& g = Game();
    league::Program().SideControl = {"", "H", "H"};
    g.IceState = "OFFENSE-ZONE";
    g.PlayCall = "BALANCED";
    g.ShotLocation = 3;
    g.SkipShooterList = 1;  // without the human damping and the replay pace
    g.SkatersOnIce[1] = g.SkatersOnIce[2] = 5;
    g.ShooterSlot = 1;
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 6; ++k) {
        g.Energy(side, k) = 100;
        g.PlayerGameFlagB(side, k) = 0;
      }
    for (int n = 1; n <= 2; ++n) g.ShadowOffenseSlot(2, n) = g.ShadowDefenseSlot(2, n) = 0;
    g.ShootingLevel = 5;
    g.ChartShot = 400;
    g.ChartAdvance = 100;
    g.OnGoalShare = 0.5;
    g.MissShare = 0.5;
    g.ShotChance = 0.2;
    c.set(g);
    const double onGoal = 0.5 * (1 + 0.1 * (g.ShootingLevel - 5));
    league::ScriptedRandom dice({});
    flow::CompleteChart();
    EXPECT_EQ(g.ChartShot, c.shot);
    EXPECT_EQ(g.ChartAdvance, c.advance);
    EXPECT_NEAR(g.ShotChance, c.chance, 1e-9);
    EXPECT_NEAR(g.OnGoalShare, onGoal, 1e-9);
    EXPECT_EQ(g.ChartGoal, std::lround(static_cast<double>(c.shot) * onGoal * c.chance));
  }
}

// A human attack in a played game: 0.97, x 0.95 with 10 + d10 shots on goal
// in the period, x 0.95 again with 8 + d8 shots and more than 600 + d600
// seconds left; never in an estimate or with a target pending.
TEST_F(ChartTest, HumanAttackIsDamped) {
  struct Case {
    const char* what;
    int shots, clock, estimate;
    const char* pending;
    long shot, advance;
    double chance;
  };
  const double both = 0.97 * 0.95 * 0.95;
  const Case cases[] = {
      {"no shots", 0, 800, 0, "NONE", 388, 97, 0.2 * 0.97},
      {"10 shots", 10, 800, 0, "NONE", 388, 97, 0.2 * 0.97},
      {"11 shots", 11, 801, 0, "NONE", 350, 88, 0.2 * both},
      {"11 shots, 800 s left", 11, 800, 0, "NONE", 369, 92, 0.2 * 0.97 * 0.95},
      {"an estimate", 11, 801, 1, "NONE", 400, 100, 0.2},
      {"a target pending", 11, 801, 0, "END OF PERIOD", 400, 100, 0.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState& g = Game();
    league::Program().SideControl = {"", "H", "H"};
    g.IceState = "OFFENSE-ZONE";
    g.PlayCall = "BALANCED";
    g.ShotLocation = 3;
    g.SkipShooterList = c.estimate;
    g.PendingAction = c.pending;
    g.SkatersOnIce[1] = g.SkatersOnIce[2] = 5;
    g.ShooterSlot = 1;
    g.Period = 1;
    g.PeriodShots(1, 1) = c.shots;
    g.ClockSeconds = c.clock;
    g.ChartShot = 400;
    g.ChartAdvance = 100;
    g.OnGoalShare = 0.5;
    g.MissShare = 0.5;
    g.ShotChance = 0.2;
    // d10 = 1, d8 = 3, d600 = 200, then the replay pace's two dice.
    league::ScriptedRandom dice({Face(1, 10), Face(3, 8), Face(200, 600), 0.5f, 0.5f}, true);
    flow::CompleteChart();
    EXPECT_EQ(g.ChartShot, c.shot);
    EXPECT_EQ(g.ChartAdvance, c.advance);
    EXPECT_NEAR(g.ShotChance, c.chance, 1e-9);
  }
}

// The shooter's replay pace: a shooter scoring faster in the season played
// than in his real one is slowed (x 0.8 - 0.01), a slower one sped up
// (x 1.2 + 0.01); between two computer sides twice more. Off with
// "Alternate Reality", different seasons, an estimate or too few shots.
TEST_F(ChartTest, ReplayPaceOfTheShooter) {
  struct Case {
    const char* what;
    const char* hosts;
    int playedGoals, realShots;
    std::function<void()> set;
    double chance;
  };
  const double start = 0.2 * 1.03;  // a computer attack
  const Case cases[] = {
      {"fast, computer against human", "H", 10, 100, [] {}, start * 0.8 - 0.01},
      {"slow, computer against human", "H", 5, 100, [] {}, start * 1.2 + 0.01},
      {"fast, two computers", "C", 10, 100, [] {}, ((0.2 * 0.8 - 0.01) * 0.9 - 0.01) * 0.8},
      {"slow, two computers", "C", 5, 100, [] {}, ((0.2 * 1.2 + 0.01) * 1.1 + 0.01) * 1.2},
      {"on pace", "H", 8, 100, [] {}, start},
      {"alternate reality", "H", 10, 100, [] { league::Rules().AlternateReality = 1; }, start},
      {"seasons differ", "H", 10, 100, [] { league::Teams().LeagueTeams[2].SeasonYear = 2009; }, start},
      {"draft team", "H", 10, 100, [] { league::Teams().LeagueTeams[1].Kind = "D"; }, start},
      {"30 real shots", "H", 10, 30, [] {}, start},
      {"31 real shots", "H", 10, 31, [] {}, start * 0.8 - 0.01},
      {"two goals this season", "H", 2, 100, [] {}, start},
      {"an estimate", "H", 10, 100, [] { Game().SkipShooterList = 1; }, start},
      {"over-used shooter", "H", 10, 100, [] { Game().ShooterUsageLevel = 1; }, start},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState& g = Game();
    league::Program().SideControl = {"", "C", c.hosts};
    league::Rules().AlternateReality = 0;
    league::Teams().LeagueTeams[1].Kind = "P";
    league::Teams().LeagueTeams[2].SeasonYear = 2008;
    g.SkipShooterList = 0;
    g.ShooterUsageLevel = g.GoalieUsageLevel = 0;
    g.IceState = "OFFENSE-ZONE";
    g.PlayCall = "BALANCED";
    g.SkatersOnIce[1] = g.SkatersOnIce[2] = 5;
    g.ShooterSlot = 1;
    g.ChartShot = 400;
    g.ChartAdvance = 100;
    g.OnGoalShare = 0.5;
    g.MissShare = 0.5;
    g.ShotChance = 0.2;
    auto& shooter = teams::Slots().GamePlayers(1, 1);
    // Real season 20 in the shots given; played 40 shots: 10 goals is 0.25.
    shooter.SeasonStats[1].Goals = static_cast<league::Integer>(c.realShots / 5);
    shooter.SeasonStats[1].ShotsOnGoal = static_cast<league::Integer>(c.realShots);
    shooter.SeasonStats[2].Goals = static_cast<league::Integer>(c.playedGoals);
    shooter.SeasonStats[2].ShotsOnGoal = 40;
    teams::Weights().ShotQualityFactor(1, 1) = 1.0;
    c.set();
    // d20 = 20, d3 = 1 (31 real shots and 6 goals are the least let in), then r = 0.5.
    league::ScriptedRandom dice({Face(20, 20), Face(1, 3), 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    flow::CompleteChart();
    EXPECT_NEAR(g.ShotChance, c.chance, 1e-6);
  }
}

// The weights after the division: a strength edge cuts the clear, a full
// attempt weight or a clear call empties the others, the turnover takes
// the rest (negative above 1000), and a 1-0 rush shows at least 950.
TEST_F(ChartTest, ChartCompletionCapsAndTurnover) {
  struct Case {
    const char* what;
    const char* state;
    const char* call;
    const char* rush;
    int defenders;
    long shotIn, clearIn;
    long shot, advance, clear, pass, turnover, goal;
  };
  const Case cases[] = {
      // 1000 - 400 - 100 - 50 - 100 - 20 x 3.
      {"open play", "OFFENSE-ZONE", "BALANCED", "", 5, 400, 100, 400, 100, 100, 50, 290, 40},
      {"power play cuts the clear", "OFFENSE-ZONE", "BALANCED", "", 4, 400, 100, 400, 100, 5, 50, 385, 40},
      {"full attempt", "OFFENSE-ZONE", "BALANCED", "", 5, 1000, 100, 1000, 100, 0, 0, -100, 100},
      {"above 1000", "OFFENSE-ZONE", "BALANCED", "", 5, 1092, 100, 1000, 100, 0, 0, -100, 109},
      {"clear call", "OFFENSE-ZONE", "CLEAR", "", 5, 400, 100, 0, 0, 950, 0, 50, 40},
      {"clear call on a rush", "RUSH", "CLEAR", "2-1", 5, 400, 100, 0, 0, 1000, 0, 0, 40},
      {"1-0 rush", "RUSH", "BALANCED", "1-0", 5, 400, 100, 950, 100, 100, 50, 290, 40},
      {"2-1 rush", "RUSH", "BALANCED", "2-1", 5, 400, 100, 400, 100, 100, 50, 290, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState& g = Game();
    league::Program().SideControl = {"", "H", "H"};
    g.SkipShooterList = 1;
    g.IceState = c.state;
    g.PlayCall = c.call;
    g.OddManRush = c.rush;
    g.ShotLocation = 3;
    g.SkatersOnIce[1] = 5;
    g.SkatersOnIce[2] = c.defenders;
    g.ShooterSlot = 1;
    g.PowerPlayFactor = 1.0;
    league::EraTable().Era[2008].PowerPlayPctPro = 17.8;
    g.ChartShot = c.shotIn;
    g.ChartAdvance = 100;
    g.ChartClear = c.clearIn;
    g.ChartPass = 50;
    g.ChartPenaltyDefence = g.ChartPenaltyOffence = g.ChartPenaltyBoth = 20;
    g.OnGoalShare = 0.5;
    g.MissShare = 0.5;
    g.ShotChance = 0.2;
    league::ScriptedRandom dice({});
    flow::CompleteChart();
    EXPECT_EQ(g.ChartShot, c.shot);
    EXPECT_EQ(g.ChartAdvance, c.advance);
    EXPECT_EQ(g.ChartClear, c.clear);
    EXPECT_EQ(g.ChartPass, c.pass);
    EXPECT_EQ(g.ChartTurnover, c.turnover);
    EXPECT_EQ(g.ChartGoal, c.goal);  // the split of the attempt, not redone for the rush
  }
}

}  // namespace
}  // namespace engine
