// The units of every strength for the extra unit lists. The game prepares
// only the current strength's units, since its later decisions read them;
// the lists show every strength prepared, worked out on a copy of the game
// so that nothing of the game changes.
#pragma once

#include "league/record.h"

namespace gamescreen {

struct DisplayUnits {
  league::Arr2<int, 0, 3, 0, 30> Forwards{};  // (position 1..3, line slot) roster slot
  league::Arr2<int, 0, 2, 0, 30> Defence{};   // (position 1..2, line slot) roster slot
};

// The side's units as the game's tables hold them.
DisplayUnits UnitsAsPicked(int side);
// Every strength's units prepared as the unit selection prepares the current
// one; the current strength's units are the game's own.
DisplayUnits PrepareDisplayUnits(int side);

}  // namespace gamescreen
