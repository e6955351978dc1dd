// The numbering of a side's in-game units (line slots) as the line-change
// panel reaches them.
#pragma once

#include <string>

namespace gamescreen {

// The line slot a click in a unit column (4, 6, 8, 10) reaches at a side's
// strength word ("5-4"); 0 where the column has no unit.
int LineSlotFor(const std::string& strength, int column);
// The label of line slot 1..21 in the extra unit lists (" EV-1" .. "4EV-2").
std::string ExtraUnitLabel(int lineSlot);
// Row n (line slot 1..21) of a side's extra forward or defence list, from
// the side's unit tables as they stand.
std::string ExtraUnitRow(int lineSlot, bool forwards, int side);
inline constexpr int kExtraUnitRows = 21;

}  // namespace gamescreen
