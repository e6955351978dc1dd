// The penalty-box table (side, roster slot): who sits in the box. It is
// read several times a play but changes only with a penalty, so every write
// goes through one place that keeps what the readers ask for cheaply: a
// stamp that moves on with every change, the number of entries not zero and
// each side's slots in the box as bits.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "engine/state_types.h"

namespace engine {

class BoxTable {
 public:
  static constexpr std::size_t Count1 = PlayerInts::Count1;
  // An entry's place is side + Count1 * slot, and a side's slots fit one word.
  static_assert(PlayerInts::Count2 <= 64);

  // A write through table(side, slot) = v goes to Set; a read gives the value.
  class Entry {
   public:
    Entry(BoxTable& table, std::size_t at) : table_(table), at_(at) {}
    operator int() const { return table_.table_.items[at_]; }
    int operator=(int v) const {
      table_.Put(at_, v);
      return v;
    }
    int operator=(const Entry& other) const { return *this = static_cast<int>(other); }

   private:
    BoxTable& table_;
    std::size_t at_;
  };

  const int& operator()(int side, int slot) const { return table_(side, slot); }
  Entry operator()(int side, int slot) { return Entry(*this, PlayerInts::Index(side, slot)); }
  void Set(int side, int slot, int v) { Put(PlayerInts::Index(side, slot), v); }

  const PlayerInts& Table() const { return table_; }
  bool Empty() const { return nonZero_ == 0; }
  // Bit k set: the side's entry of roster slot k is 1 (standing in the box).
  std::uint64_t InBox(int side) const { return inBox_.at(static_cast<std::size_t>(side)); }
  // Equal stamps mean equal tables: a stamp is never given out twice, and a
  // copy of the table carries its stamp along.
  std::uint64_t Stamp() const { return stamp_; }

 private:
  void Put(std::size_t at, int v) {
    int& old = table_.items[at];
    if (old == v) return;
    nonZero_ += (v != 0) - (old != 0);
    const std::uint64_t bit = std::uint64_t{1} << (at / Count1);
    std::uint64_t& inBox = inBox_[at % Count1];
    inBox = v == 1 ? inBox | bit : inBox & ~bit;
    old = v;
    stamp_ = ++lastStamp_;
  }

  PlayerInts table_{};
  int nonZero_ = 0;
  std::array<std::uint64_t, Count1> inBox_{};
  std::uint64_t stamp_ = 0;  // 0 only for the empty table it starts as
  // The stamps given out so far, over every copy of the game state: never
  // reset, only ever new.
  static inline std::uint64_t lastStamp_ = 0;
};

}  // namespace engine
