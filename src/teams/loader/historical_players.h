// The historical tables (players/historical_tables.h) applied to a roster
// slot of a team slot, as the team loader calls them.
#pragma once

namespace teams {

void SetHistoricalUniformNumber(int rosterSlot, int sideSlot);
void SetHistoricalNickname(int rosterSlot, int sideSlot);
// Reads the slot's PenaltyMinutesPer60 of set 1 (real life), so it runs
// after the game weights of the load.
void SetHistoricalSportsmanship(int rosterSlot, int sideSlot);

}  // namespace teams
