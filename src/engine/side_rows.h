// One side's rows of several (side, roster slot) tables of the live game
// state, walked together. The tables all lie in the one GameState at fixed
// distances from each other, so a loop over the roster steps a single row
// pointer and reads each table at a constant byte distance from it, where a
// pointer per table would take a register (or a stack slot) each.
// Internal to the engine's per-play roster loops.
#pragma once

#include <cstddef>

#include "engine/game_state.h"

namespace engine::lineup {

class SideRows {
 public:
  // A row of the tables: [0] is the first table's entry, [Place(t)] t's.
  struct Row {
    char* at;
    int& operator[](std::ptrdiff_t place) const { return *reinterpret_cast<int*>(at + place); }
  };

  SideRows(PlayerInts& first, int side) : first_(&first(side, 0)), side_(side) {}
  // Where the table's entry lies from the first table's in the same row.
  // A table read only (the penalty box, whose writes go through its own
  // bookkeeping) is placed the same way.
  std::ptrdiff_t Place(const PlayerInts& table) const {
    return reinterpret_cast<const char*>(&table(side_, 0)) - reinterpret_cast<const char*>(first_);
  }
  // The row of a roster slot 0..51, without index checks.
  Row operator[](int slot) const {
    return {reinterpret_cast<char*>(first_ + PlayerInts::Count1 * static_cast<std::size_t>(slot))};
  }

 private:
  int* first_;
  int side_;
};

}  // namespace engine::lineup
