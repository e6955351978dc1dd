// Table shapes of the live game state. Sides 1 (visitors) and 2 (home);
// roster slots 1..50 (tables 0..51); on-ice positions 1 LW, 2 C, 3 RW, 4 LD,
// 5 RD, 6 goalie or extra attacker; periods 0..20. Counters are plain int in
// memory: the box files keep their stored widths.
#pragma once

#include "league/record.h"

namespace engine {

using league::Arr;
using league::Arr2;
using league::Arr3;

using SideInts = Arr<int, 0, 2>;
using PlayerInts = Arr2<int, 0, 2, 0, 51>;   // (side, roster slot)
using PeriodInts = Arr2<int, 0, 2, 0, 20>;   // (side, period)
using IceInts = Arr2<int, 0, 6, 0, 2>;       // (ice position, side)

}  // namespace engine
