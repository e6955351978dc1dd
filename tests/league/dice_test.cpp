#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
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
      {{0.79f, 0.0f}, 1, 2},   // x = 80: the last of 1..5
      {{0.79f, 0.99f}, 5, 2},
      {{0.965f, 0.0f}, 6, 2},  // x = 97: the last of 6..10
      {{0.97f, 0.0f}, 11, 2},
      {{0.98f, 0.99f}, 15, 2},  // x = 99: the last of 11..15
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

// The engine's dice take their face from the draw's 24 bits in integers; it
// must be the face the double formula gives, for every draw the engine can
// make, at every die size the game rolls and at the ends of the exact range.
TEST_F(DiceTest, FaceOfBitsIsTheDoubleFaceForEveryDraw) {
  constexpr std::int32_t kDraws = 1 << 24;
  auto drawOf = [](std::int32_t b) { return static_cast<float>(b) * (1.0f / 16777216.0f); };
  for (int n : {0,  1,  2,  3,  4,  5,  6,  7,  8,   9,   10,  12,  14,  15,   20,   22,   25,    28, 30,
                35, 40, 50, 60, 70, 80, 90, 100, 120, 150, 180, 300, 360, 500, 600, 1000, 4000, 5000, 10000,
                30000, -1, -5, -1000}) {
    for (std::int32_t b = 0; b < kDraws; ++b)
      if (detail::FaceOfBits(b, n) != detail::FaceOfDraw(drawOf(b), n))
        FAIL() << "n " << n << " bits " << b;
  }
  // Near the range's ends each draw is a face of its own: the ends of the
  // draws, both sides of one half, and a stride through the rest.
  constexpr int kEnd = static_cast<int>(detail::kExactFaces);
  for (int n : {kEnd - 1, kEnd - 2, -kEnd, -kEnd + 1, (1 << 28) + 3, -(1 << 28) - 3}) {
    std::vector<std::int32_t> draws{0, 1, 2, (1 << 23) - 1, 1 << 23, (1 << 23) + 1, kDraws - 2, kDraws - 1};
    for (std::int32_t b = 5; b < kDraws; b += 4099) draws.push_back(b);
    for (std::int32_t b : draws)
      ASSERT_EQ(detail::FaceOfBits(b, n), detail::FaceOfDraw(drawOf(b), n)) << "n " << n << " bits " << b;
  }
  // Past it the double rounds some draws up to the next face, so those dice
  // must take the double way.
  EXPECT_NE(detail::FaceOfBits(kDraws - 1, (1 << 30) + 1), detail::FaceOfDraw(drawOf(kDraws - 1), (1 << 30) + 1));
  const struct {
    int n;
    bool fromBits;
  } range[] = {{0, true},      {kEnd - 1, true},   {kEnd, false},         {-kEnd, true},
               {-kEnd - 1, false}, {2147483647, false}, {-2147483647 - 1, false}, {-1, true}};
  for (const auto& r : range) EXPECT_EQ(detail::FacesFromBits(r.n), r.fromBits) << r.n;
}

// RandomInt on the engine, inside the exact range and outside it (where it
// goes the double way), rolls what the double formula gives on the same
// draws, one draw a die.
TEST_F(DiceTest, EngineFacesAreTheDrawnFaces) {
  constexpr int kEnd = static_cast<int>(detail::kExactFaces);
  for (int n : {0, 1, 6, 1000, -7, kEnd - 1, -kEnd, kEnd, -kEnd - 1, 2147483647, -2147483647}) {
    SeedRandom(21);
    std::vector<int> rolled(3000);
    for (int& face : rolled) face = RandomInt(n);
    const UniformBits after = Dice().engine;
    SeedRandom(21);
    for (int i = 0; i < 3000; ++i)
      ASSERT_EQ(rolled[static_cast<std::size_t>(i)], detail::FaceOfDraw(RandomDraw(), n)) << "n " << n << " die " << i;
    EXPECT_EQ(Dice().engine, after) << n;
  }
}

// A script with the engine behind it: the script's faces first, then the
// engine's faces from where the script found it.
TEST_F(DiceTest, ScriptedThenEngineRollsTheEnginesFaces) {
  SeedRandom(9);
  std::vector<int> plain(50);
  for (int& face : plain) face = RandomInt(1000);
  SeedRandom(9);
  {
    ScriptedRandom dice({0.5f, 0.25f}, true);
    EXPECT_EQ(RandomInt(10), 6);
    EXPECT_EQ(RandomInt(4), 2);
    for (std::size_t i = 0; i < plain.size(); ++i) ASSERT_EQ(RandomInt(1000), plain[i]) << i;
    EXPECT_EQ(dice.Used(), 2u);
  }
  // Put back as it was before the script.
  EXPECT_EQ(RandomInt(1000), plain[0]);
}

// The bound of a test that holds for the low bits only is the first bits
// it fails at, whatever the guess it starts from.
TEST_F(DiceTest, BitsBoundIsWhereATestFirstFails) {
  constexpr std::int32_t kAll = std::int32_t{1} << 24;
  const auto firstFail = [](auto holds) {
    std::int32_t b = 0;
    while (b < kAll && holds(b)) ++b;
    return b;
  };
  for (float figure : {1.0f, 2.0f, 2.0000002f, 2.7f, 3.9999998f, 4.0f, NAN}) {
    const auto holds = [figure](std::int32_t b) { return figure > 2 + 2 * detail::DrawOfBits(b); };
    const std::int32_t bound = firstFail(holds);
    for (double guess : {-5.0, 0.0, bound - 3.0, bound + 0.0, bound + 4.0, 1e30, static_cast<double>(NAN)}) {
      if (std::isfinite(guess) && std::abs(guess - bound) > 8) continue;  // a far guess only walks longer
      EXPECT_EQ(BitsBound(guess, holds), bound) << figure << " from " << guess;
    }
  }
  // A face against a rating: RandomInt(n) <= k.
  const std::pair<int, int> dice[] = {{10, 0}, {10, 3}, {7, 6}, {7, 7}, {1, 1}};
  for (const auto& [n, k] : dice) {
    const auto holds = [n = n, k = k](std::int32_t b) { return HeldDice::FaceOf(b, n) <= k; };
    EXPECT_EQ(BitsBound(static_cast<double>(k) * kAll / n, holds), firstFail(holds)) << n << " " << k;
  }
}

// The held generator's dice are the game's dice, and it leaves the
// generator where they leave it.
TEST_F(DiceTest, HeldDiceDrawTheGamesDice) {
  SeedRandom(21);
  std::vector<float> plain;
  for (int i = 0; i < 200; ++i) plain.push_back(i % 2 ? RandomDraw() : static_cast<float>(RandomInt(i + 1)));
  const UniformBits end = Dice().engine;
  SeedRandom(21);
  {
    HeldDice dice;
    for (int i = 0; i < 200; ++i)
      ASSERT_EQ(i % 2 ? dice.Draw() : static_cast<float>(dice.Int(i + 1)), plain[static_cast<std::size_t>(i)]) << i;
  }
  EXPECT_EQ(Dice().engine, end);
}
