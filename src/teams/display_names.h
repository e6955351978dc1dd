// The names the game prints for the players of a team slot.
#pragma once

namespace teams {

// PlayerShortNames(sideSlot, 1..50): the trimmed last name, or first name,
// one blank and last name when another slot of the side has the same last
// name (exact comparison, all 50 slots, empty ones included).
void BuildPlayerDisplayNames(int sideSlot);

}  // namespace teams
