#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "league/dice.h"
#include "support/fixture.h"

using namespace league;

class DiceTest : public testing_support::ProgramTest {};

TEST_F(DiceTest, RandomIntEdges) {
  {
    ScriptedRandom dice{0.0f, 0.5f, 0.99999994f};
    EXPECT_EQ(RandomInt(0), 1);
    EXPECT_EQ(RandomInt(1), 1);
    EXPECT_EQ(RandomInt(1000), 1000);
  }
  {
    // A negative n gives n + 1 .. 1 by the same formula.
    ScriptedRandom dice{0.0f, 0.99f};
    EXPECT_EQ(RandomInt(-5), 1);
    EXPECT_EQ(RandomInt(-5), -4);  // Int(-3.95) = -4
  }
  SeedRandom(7);
  for (int i = 0; i < 20000; ++i) {
    int v = RandomInt(1000);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 1000);
  }
}

// Around each boundary k / n between two faces, the face is Int(r * n + 1)
// worked out in double, for dice of the sizes the game rolls.
TEST_F(DiceTest, RandomIntFaceAtEveryBoundary) {
  for (int n : {0, 1, 2, 3, 5, 7, 10, 20, 50, 100, 1000, 30000}) {
    std::vector<float> draws{0.0f, std::nextafter(1.0f, 0.0f)};
    for (int k = 1; k < n; ++k) {
      const float at = static_cast<float>(k) / static_cast<float>(n);
      draws.push_back(std::nextafter(at, 0.0f));
      draws.push_back(at);
      draws.push_back(std::nextafter(at, 1.0f));
    }
    ScriptedRandom dice(draws);
    for (float r : draws) {
      const int expected = static_cast<int>(std::floor(static_cast<double>(r) * n + 1.0));
      ASSERT_EQ(RandomInt(n), expected) << "n " << n << " draw " << r;
    }
  }
}

TEST_F(DiceTest, SkewedCountBands) {
  struct Case {
    std::vector<float> draws;
    int result;
    std::size_t used;
  } cases[] = {
      {{0.0f}, 1, 1},
      {{0.29f}, 1, 1},
      {{0.30f, 0.99f}, 5, 2},
      {{0.965f, 0.0f}, 6, 2},  // x = 97: the last of 6..10
      {{0.97f, 0.0f}, 11, 2},
      {{0.80f, 0.0f}, 6, 2},
      {{0.999f, 0.999f}, 20, 2},
  };
  for (const auto& c : cases) {
    ScriptedRandom dice(c.draws);
    EXPECT_EQ(RandomSkewedCount(20), c.result) << c.draws[0];
    EXPECT_EQ(dice.Used(), c.used);
  }
}

TEST_F(DiceTest, SkewedCountStaysWithinOneToTwenty) {
  SeedRandom(11);
  int counts[21] = {};
  for (int i = 0; i < 50000; ++i) {
    int v = RandomSkewedCount(0);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 20);
    ++counts[v];
  }
  // The first variant is heard most: about 40 %.
  EXPECT_NEAR(counts[1] / 50000.0, 0.40, 0.02);
}

TEST_F(DiceTest, ScriptRunsOutLoudlyAndRestoresTheGenerator) {
  SeedRandom(3);
  DiceState before = Dice();
  {
    ScriptedRandom dice{0.5f};
    RandomInt(2);
    EXPECT_THROW(RandomInt(2), std::logic_error);
  }
  EXPECT_EQ(Dice().engine, before.engine);
  EXPECT_FALSE(Dice().scripted);
}

TEST_F(DiceTest, SeededDrawsRepeatAndSpreadEvenly) {
  auto draws = [](std::uint32_t seed) {
    SeedRandom(seed);
    std::vector<float> v(20000);
    for (float& r : v) r = RandomDraw();
    return v;
  };
  const std::vector<float> first = draws(5);
  EXPECT_EQ(draws(5), first);
  EXPECT_NE(draws(6), first);
  int bins[10] = {};
  for (float r : first) {
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    ++bins[static_cast<int>(r * 10)];
  }
  double chi = 0;  // 9 degrees of freedom: 27.9 is the 0.1 % tail
  for (int b : bins) chi += (b - 2000.0) * (b - 2000.0) / 2000.0;
  EXPECT_LT(chi, 27.9);
}

TEST_F(DiceTest, SkippedDrawsLeaveTheDiceWhereDrawnOnesWould) {
  // Long skips jump by table: on both sides of its step and past several.
  for (int n : {0, 1, 999, 1000, 1001, 2000, 2999}) {
    SeedRandom(11);
    for (int i = 0; i < n; ++i) RandomInt(6);
    const UniformBits drawn = Dice().engine;
    SeedRandom(11);
    SkipDraws(n);
    EXPECT_EQ(Dice().engine, drawn) << n;
  }
  // Scripted: the script is spent first, then the generator; a script
  // without the generator behind it runs out as loudly as drawn dice would.
  SeedRandom(11);
  {
    ScriptedRandom dice({0.1f, 0.2f}, true);
    SkipDraws(3);
    EXPECT_EQ(dice.Used(), 2u);
    UniformBits oneDrawn(11);
    oneDrawn();
    EXPECT_EQ(Dice().engine, oneDrawn);
  }
  {
    ScriptedRandom dice{0.1f};
    EXPECT_THROW(SkipDraws(2), std::logic_error);
  }
}
