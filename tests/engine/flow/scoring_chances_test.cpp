#include <vector>

#include "engine/flow/flow.h"
#include "flow_fixture.h"
#include "league/setup_file.h"

namespace engine {
namespace {

class ScoringChanceTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    GameState& g = Game();
    g.Period = 2;
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 5; ++k) {
        AddPlayer(side, k, k <= 3 ? k : 4);
        g.OnIce(k, side) = k;
      }
    g.ShooterSlot = 2;
  }
  bool Chance(const char* result, double chance, int phraseRoll = 10, int skaters2 = 5) {
    GameState& g = Game();
    const int before = g.ScoringChances[1];
    g.PlayResult = result;
    g.ShotChance = chance;
    g.SkatersOnIce[2] = skaters2;
    league::ScriptedRandom dice({0.99f, 0.99f, Face(100, 100), Face(phraseRoll, 10)}, true);
    TallyScoringChance();
    return g.ScoringChances[1] > before;
  }
};

TEST_F(ScoringChanceTest, WhichShotsAreChances) {
  EXPECT_TRUE(Chance("GOAL", 0.01));
  EXPECT_FALSE(Chance("SAVE", 0.04));
  EXPECT_TRUE(Chance("SAVE", 0.2));
  EXPECT_TRUE(Chance("BLOCK", 0.2));
  Game().BadAngleShot = 1;
  EXPECT_FALSE(Chance("GOAL", 0.3, 9));
  EXPECT_TRUE(Chance("GOAL", 0.3, 10));
  GameState& g = Game();
  EXPECT_EQ(g.GoalieStatC(1, 2), g.ScoringChances[1]);
  EXPECT_EQ(g.SideByteTableB(1, 2), g.ScoringChances[1]);
}

// A shot past 0.05 + 0.05 r counts as a chance above its own bound
// (0.08/0.10/0.10 + 0.04 r'), or else on a roll of 1 to 100 at most 80 for
// a save, 55 for a miss, 30 for a block.
TEST_F(ScoringChanceTest, ChanceRollsOfEachShotResult) {
  GameState& g = Game();
  struct Case {
    const char* result;
    double chance;
    float r;
    int roll;
    bool counted;
  } cases[] = {
      {"SAVE", 0.07, 0.0f, 80, true},    {"SAVE", 0.07, 0.0f, 81, false}, {"MISS", 0.07, 0.0f, 55, true},
      {"MISS", 0.07, 0.0f, 56, false},   {"BLOCK", 0.07, 0.0f, 30, true}, {"BLOCK", 0.07, 0.0f, 31, false},
      {"SAVE", 0.0999, 0.99f, 80, true}, {"SAVE", 0.099, 0.99f, 1, false},
      {"SAVE", 0.13, 0.0f, 100, true},   // above 0.08 + 0.04 x 0.99
      {"MISS", 0.13, 0.0f, 100, false},  // not above 0.10 + 0.04 x 0.99
  };
  for (const Case& c : cases) {
    const int before = g.ScoringChances[1];
    g.PlayResult = c.result;
    g.ShotChance = c.chance;
    league::ScriptedRandom dice({c.r, 0.99f, Face(c.roll, 100), Face(10, 10)}, true);
    TallyScoringChance();
    EXPECT_EQ(g.ScoringChances[1] > before, c.counted) << c.result << " " << c.chance << " " << c.roll;
  }
}

TEST_F(ScoringChanceTest, EvenStrengthOnIceAttempts) {
  GameState& g = Game();
  g.SkatersOnIce[1] = 4;
  Chance("GOAL", 0.3, 10, 4);
  EXPECT_EQ(g.SlotByteTableA(1, 3), 1);
  EXPECT_EQ(g.PlayerByteTableA(1, 3), 1);
  EXPECT_EQ(g.OnIceGoalsAgainst(2, 4), 1);
  EXPECT_EQ(teams::Slots().GamePlayers(2, 4).OnIceShots[2], 1);
  g.SkatersOnIce[1] = 5;
  Chance("SAVE", 0.3, 10, 4);  // five on four: not counted
  EXPECT_EQ(g.PlayerByteTableA(1, 3), 1);
}

TEST_F(ScoringChanceTest, ScoringChanceMarkInThePlayText) {
  league::Settings().ProgramSetup.IndicateScoringChanges = 1;
  GameState& g = Game();
  g.PlayTextCount = 2;
  g.PlayText[1] = "he shoots";
  g.PlayText[2] = "..";
  Chance("GOAL", 0.3);
  EXPECT_EQ(g.PlayText[1], "he shoots  *SC*");
}

// The incident after the whistle: the fight band's width decides at the
// first draw, a goal needs a 100, and the players sent off number one plus
// one for each of four dice pairs, the third pair only with four skaters a
// side or more and the fourth only with five.
class StoppageIncidentTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    GameState& g = Game();
    g.Period = 1;
    for (int side = 1; side <= 2; ++side) {
      for (int k = 1; k <= 5; ++k) {
        AddPlayer(side, k, k <= 3 ? k : 4);
        g.OnIce(k, side) = k;
      }
      AddPlayer(side, 6, 5);
      g.OnIce(6, side) = 6;
    }
    g.IceState = "FACEOFF-CENTER-1";  // no scrum commentary at a faceoff
    g.PlayResult = "SAVE";
    g.ChartPenaltyBoth = 100;
    g.ChartFight = 600;  // a band 500 wide
    g.TensionFlag = 1;
  }
};

TEST_F(StoppageIncidentTest, TheBandsWidthDecidesFirst) {
  GameState& g = Game();
  g.ChartFight = g.ChartPenaltyBoth;  // width 0
  {
    league::ScriptedRandom dice({0.01f});
    CheckStoppageIncidents();
    EXPECT_EQ(dice.Used(), 1u);
  }
  EXPECT_EQ(g.ScrumKind, 0);
  EXPECT_EQ(g.TensionFlag, 1);  // nothing done
}

TEST_F(StoppageIncidentTest, AfterAGoalOnlyAHundred) {
  GameState& g = Game();
  g.PlayResult = "GOAL";
  {
    league::ScriptedRandom dice({0.0f, Face(99, 100)});
    CheckStoppageIncidents();
    EXPECT_EQ(dice.Used(), 2u);
  }
  EXPECT_EQ(g.ScrumKind, 0);
  EXPECT_EQ(g.TensionFlag, 1);
}

TEST_F(StoppageIncidentTest, PlayersSentOffByStrength) {
  struct Case {
    int visitors, home, players;
  } cases[] = {{5, 5, 5}, {4, 4, 4}, {5, 4, 4}, {3, 3, 3}, {5, 3, 3}};
  for (const Case& c : cases) {
    GameState& g = Game();
    g.SkatersOnIce[1] = c.visitors;
    g.SkatersOnIce[2] = c.home;
    g.TensionFlag = 1;
    g.ScrumKind = 0;
    g.PlayWordC = 0;
    std::vector<float> faces = {0.0f,                                          // 10r = 0, below the width
                                Face(8, 8), Face(8, 8),                        // late-period trigger
                                0.99f,      0.99f,                             // toughness
                                0.0f,       0.0f,       0.99f, 0.99f, 0.99f};  // 1 + 0 + 0 below 500
    for (int pair = 0; pair < 4; ++pair) faces.insert(faces.end(), {Face(1, 10), Face(1, 500)});
    league::ScriptedRandom dice(faces, true);
    CheckStoppageIncidents();
    EXPECT_EQ(g.ScrumPlayers, c.players) << c.visitors << "-" << c.home;
    EXPECT_EQ(g.FightAtStoppage, 1);
    EXPECT_EQ(g.TensionFlag, 0);
    EXPECT_EQ(g.PlayWordC, 0);
  }
}

}  // namespace
}  // namespace engine
