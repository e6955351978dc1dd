#include "engine/flow/flow.h"
#include "engine/state_screen.h"
#include "flow_fixture.h"

namespace engine {
namespace {

class FightSetupTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    GameState& g = Game();
    g.Period = 2;
    g.ClockSeconds = 500;
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 6; ++k) {
        AddPlayer(side, k, k <= 3 ? k : k == 6 ? 5 : 4).SportsmanshipRating = 0;
        g.OnIce(k, side) = k;
      }
    for (int t = 1; t <= 2; ++t) league::Teams().LeagueTeams[t].SeasonYear = 1975;  // a rough era
    g.TensionFlag = 1;
  }
  void Fight(std::uint32_t seed) {
    GameState& g = Game();
    g.SidePenaltyCount[1] = g.SidePenaltyCount[2] = 1;
    g.LineBrawlFlag = g.GoalieFightFlag = 0;
    league::SeedRandom(seed);
    SetUpFight();
  }
};

TEST_F(FightSetupTest, UnequalSidesFightOnePair) {
  GameState& g = Game();
  g.SkatersOnIce[2] = 4;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    Fight(seed);
    EXPECT_EQ(g.SidePenaltyCount[1], 1) << seed;
    EXPECT_EQ(g.SidePenaltyCount[2], 1) << seed;
    EXPECT_EQ(g.LineBrawlFlag, 0) << seed;
  }
}

TEST_F(FightSetupTest, ThreeAsideBrawlHasThreeFighters) {
  GameState& g = Game();
  g.SkatersOnIce[1] = g.SkatersOnIce[2] = 3;
  int brawls = 0;
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    Fight(seed);
    if (g.LineBrawlFlag == 1) {
      ++brawls;
      EXPECT_EQ(g.SidePenaltyCount[1], 3) << seed;
    } else {
      EXPECT_LE(g.SidePenaltyCount[1], 3) << seed;
    }
  }
  EXPECT_GT(brawls, 0);
}

TEST_F(FightSetupTest, GoaliesNeverFightInAResumedGame) {
  GameState& g = Game();
  ShownGame().ResumedGame = "Y";
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    Fight(seed);
    EXPECT_EQ(g.GoalieFightFlag, 0) << seed;
  }
}

}  // namespace
}  // namespace engine
