#include "engine/side_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "app/program_state.h"

namespace engine {
namespace {

// Tables from different parts of the game state, the first one included:
// every row must land on exactly the (side, slot) entry of each, and on
// nothing of the other side.
TEST(SideRowsTest, RowsReachOnlyTheSidesEntryOfEveryTable) {
  ResetProgramState();
  GameState& g = Game();
  const std::array<PlayerInts*, 5> tables = {&g.ShiftSeconds, &g.Energy, &g.InjuryState, &g.OnIceThisPlay,
                                             &g.JustPenalized};
  const std::array<int, 5> slots = {0, 1, 27, 50, 51};
  auto value = [](int side, std::size_t t, int slot) { return 1000 * side + 100 * static_cast<int>(t) + slot; };
  for (int side = 1; side <= 2; ++side) {
    const lineup::SideRows rows(g.ShiftSeconds, side);
    for (std::size_t t = 0; t < tables.size(); ++t)
      for (const int slot : slots) rows[slot][rows.Place(*tables[t])] = value(side, t, slot);
  }
  for (std::size_t t = 0; t < tables.size(); ++t)
    for (int side = 0; side <= 2; ++side)
      for (int slot = 0; slot <= 51; ++slot) {
        const bool written = side != 0 && std::find(slots.begin(), slots.end(), slot) != slots.end();
        EXPECT_EQ((*tables[t])(side, slot), written ? value(side, t, slot) : 0)
            << "table " << t << " side " << side << " slot " << slot;
      }

  // Reading goes the same way.
  g.Energy(2, 33) = 71;
  const lineup::SideRows rows(g.ShiftSeconds, 2);
  EXPECT_EQ(rows[33][rows.Place(g.Energy)], 71);
}

}  // namespace
}  // namespace engine
