// Defaults of a player's usage settings: the coaching limits of the player
// card's usage tab and the shot-aggressiveness preferences. Both work on
// one player in memory; the caller saves the team for them to last.
#pragma once

namespace teams {

// Pull level 80, every option cleared; a goalie's target starts = his
// real-life games; heavy use for a defenceman of 22 real minutes a game or
// more and a forward of 20 or more (PlayerWeight of set 1).
void ResetPlayerUsageLimits(int rosterSlot, int sideSlot);

// The four shot-aggressiveness preferences and the four bytes after them
// set to 3 (real life); the two bytes between the first two are kept.
void DefaultPlayerUsage(int rosterSlot, int sideSlot);

}  // namespace teams
