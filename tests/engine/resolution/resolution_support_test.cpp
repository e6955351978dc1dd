#include <gtest/gtest.h>

#include <cmath>

#include "engine/resolution/resolution_support.h"

namespace engine::testing {
namespace {

using resolution::RoundEven;

// Halves go to the even neighbour on either side of zero; anything else to
// the nearest whole number.
TEST(RoundEvenTest, HalvesGoToTheEvenNeighbour) {
  const struct {
    double x;
    long rounded;
  } cases[] = {{0.5, 0},     {1.5, 2},    {2.5, 2},     {3.5, 4},           {-0.5, 0},
               {-1.5, -2},   {-2.5, -2},  {2.4999, 2},  {2.5001, 3},        {-2.5001, -3},
               {0.0, 0},     {-0.0, 0},   {7.0, 7},     {4503599627370497.0, 4503599627370497},
               {1e15 + 0.5, 1000000000000000}};
  for (const auto& c : cases) EXPECT_EQ(RoundEven(c.x), c.rounded) << c.x;
}

// The weights are worked out in doubles of every size: the rounding is the
// C library's, value for value.
TEST(RoundEvenTest, MatchesTheLibraryRounding) {
  for (double x = -3000.0; x <= 3000.0; x += 0.125) {
    ASSERT_EQ(RoundEven(x), std::lrint(x)) << x;
    ASSERT_EQ(RoundEven(x * 1.37), std::lrint(x * 1.37)) << x;
    ASSERT_EQ(RoundEven(x * 1e9), std::lrint(x * 1e9)) << x;
  }
}

}  // namespace
}  // namespace engine::testing
