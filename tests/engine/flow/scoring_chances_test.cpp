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

}  // namespace
}  // namespace engine
