#include "engine/flow/flow.h"
#include "flow_fixture.h"

namespace engine {
namespace {

class PlayDurationTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    league::Rules().AllowOffensiveZonePlayCalls = 1;
    auto& era = league::EraTable().Era;
    era[2014].GoalsPerGamePro = 2.8;
    era[2014].SavePctPro = 91;
    era[2014].PimPerGamePro = 20;
    Game().PlayStartIceState = "NEUTRAL-ZONE";
  }
  double Duration(std::uint32_t seed) {
    league::SeedRandom(seed);
    ComputePlayDuration();
    return Game().PlaySeconds;
  }
};

TEST_F(PlayDurationTest, LastSecondsOfThePeriod) {
  GameState& g = Game();
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    g.ClockSeconds = 10;
    g.PeriodEndingFlag = 0;
    double t = Duration(seed);
    EXPECT_GE(t, 7);
    EXPECT_LE(t, 9);
    // Three seconds or fewer left: the play never puts time back.
    g.ClockSeconds = 2;
    t = Duration(seed);
    EXPECT_GE(t, 0);
    EXPECT_LE(t, 2);
    g.ClockSeconds = 10;
    g.PeriodEndingFlag = 1;
    EXPECT_EQ(Duration(seed), 10);
    EXPECT_EQ(g.IceState, "FACEOFF-CENTER-1");
  }
}

TEST_F(PlayDurationTest, PlayRunsUntilAPenaltyEnds) {
  GameState& g = Game();
  g.ShortestPenaltyLeft = 8;
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    g.ClockSeconds = 900;
    EXPECT_EQ(Duration(seed), 8) << seed;
  }
}

TEST_F(PlayDurationTest, FaceoffBreakoutIsShortAndEndsTheStep) {
  GameState& g = Game();
  g.PlayStartIceState = "OFFENSE-ZONE";
  g.PlayAttackSide = 1;
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    g.ClockSeconds = 900;
    g.KeepPuckInZone = 1;
    double t = Duration(seed);
    EXPECT_GE(t, 1);
    EXPECT_LE(t, 5);
    EXPECT_EQ(g.KeepPuckInZone, 0);
  }
  EXPECT_EQ(g.TimeOfAttack[1], 0);
  g.ClockSeconds = 900;
  Duration(7);
  EXPECT_GT(g.TimeOfAttack[1], 0);
}

}  // namespace
}  // namespace engine
