#include "tools/leaguebuilder/apportion.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>

using tools::Apportion;

namespace {

struct Case {
  long total;
  std::vector<double> weights;
  std::vector<long> caps;
  std::vector<long> expected;
};

TEST(ApportionTest, SharesAddUpWithinCaps) {
  const Case cases[] = {
      {10, {1, 1, 1}, {10, 10, 10}, {4, 3, 3}},      // the tie goes to the earlier entry
      {10, {5, 3, 2}, {10, 10, 10}, {5, 3, 2}},      // exact proportions
      {10, {8, 1, 1}, {4, 10, 10}, {4, 3, 3}},       // a capped share frees the rest for the others
      {7, {0, 0, 0}, {1, 2, 4}, {1, 2, 4}},          // no weight: the room decides
      {5, {1, 0, 1}, {1, 9, 1}, {1, 3, 1}},          // weighted entries full: the rest goes where there is room
      {3, {0.2, 0.45, 0.35}, {9, 9, 9}, {1, 1, 1}},  // largest remainders
      {0, {1, 2}, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    const auto got = Apportion(c.total, c.weights, c.caps);
    EXPECT_EQ(got, c.expected) << "total " << c.total;
    EXPECT_EQ(std::accumulate(got.begin(), got.end(), 0L), c.total);
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_LE(got[i], c.caps[i]);
  }
}

TEST(ApportionTest, RefusesATotalBeyondTheCaps) {
  EXPECT_THROW(Apportion(8, {1, 1}, {3, 4}), std::invalid_argument);
  EXPECT_THROW(Apportion(-1, {1}, {3}), std::invalid_argument);
  EXPECT_NO_THROW(Apportion(7, {1, 1}, {3, 4}));
}

}  // namespace
