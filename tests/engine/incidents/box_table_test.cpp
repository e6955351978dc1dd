#include "engine/incidents/box_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Every write keeps the count of occupied entries and moves the stamp on
// exactly when the table changes.
TEST(BoxTableTest, WritesKeepTheEmptyTestAndTheStamp) {
  struct Write {
    int side, slot, value;
    bool changes, empty;
  } writes[] = {
      {1, 1, 0, false, true},   // zero over zero: no change
      {2, 50, 1, true, false},  // the last slot of side 2
      {2, 50, 1, false, false},
      {1, 0, 2, true, false},   // any value but zero counts
      {2, 50, 0, true, false},
      {1, 0, 1, true, false},   // one non-zero value for another
      {1, 0, 0, true, true},
  };
  BoxTable box;
  EXPECT_TRUE(box.Empty());
  EXPECT_EQ(box.Stamp(), 0u);
  for (const Write& w : writes) {
    const auto before = box.Stamp();
    box(w.side, w.slot) = w.value;
    EXPECT_EQ(box(w.side, w.slot), w.value);
    EXPECT_EQ(box.Stamp() != before, w.changes) << w.side << "," << w.slot << "=" << w.value;
    EXPECT_EQ(box.Empty(), w.empty) << w.side << "," << w.slot << "=" << w.value;
  }
  box.Set(2, 3, 1);
  EXPECT_EQ(std::as_const(box)(2, 3), 1);
  EXPECT_THROW(box(3, 1) = 1, std::out_of_range);
}

// A side's bits are its slots whose entry is 1, whatever the other side holds.
TEST(BoxTableTest, InBoxBitsAreTheSlotsStandingInTheBox) {
  BoxTable box;
  box(1, 3) = 1;
  box(1, 50) = 1;
  box(2, 3) = 2;  // not 1: not standing in the box
  EXPECT_EQ(box.InBox(1), (std::uint64_t{1} << 3) | (std::uint64_t{1} << 50));
  EXPECT_EQ(box.InBox(2), 0u);
  box(1, 3) = 0;
  box(2, 3) = 1;
  EXPECT_EQ(box.InBox(1), std::uint64_t{1} << 50);
  EXPECT_EQ(box.InBox(2), std::uint64_t{1} << 3);
}

// A copy carries its stamp; copies changed apart never share one, so a
// stamp always names one content.
TEST(BoxTableTest, CopiesChangedApartHaveTheirOwnStamps) {
  BoxTable original;
  original(1, 4) = 1;
  const BoxTable copy = original;
  EXPECT_EQ(copy.Stamp(), original.Stamp());
  BoxTable left = original, right = original;
  left(1, 5) = 1;
  right(2, 5) = 1;
  EXPECT_NE(left.Stamp(), right.Stamp());
  EXPECT_NE(left.Stamp(), original.Stamp());
  EXPECT_NE(right.Stamp(), original.Stamp());
}

}  // namespace
}  // namespace engine
