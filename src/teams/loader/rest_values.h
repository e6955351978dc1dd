// Fatigue values of the players of a team slot, set at every load.
#pragma once

namespace teams {

// RestSeconds (seconds of shift before energy falls below 80; goalies
// 360000) and the TOI meter SideByteTableA (energy when rested, 95..100)
// of roster slots 1..50 of sideSlot. Needs PlayerWeight of the slot, the
// era table and SideCodeA of the slot.
void InitPlayerRestValues(int currentTeam, int sideSlot);

}  // namespace teams
