/*
 * Passes the player in a roster slot to the historical tables, adding a penalty rate for
 * sportsmanship; slot numbers out of range do nothing.
 */
#include "teams/loader/historical_players.h"

#include "players/historical_tables.h"
#include "teams/team_slots.h"

namespace teams {

namespace {
// Roster slots count from 1, team slots from 0: (50, 2) passes, (0, 2) does not.
bool InSlots(int rosterSlot, int sideSlot) { return rosterSlot >= 1 && rosterSlot <= 50 && sideSlot >= 0 && sideSlot <= 2; }
}  // namespace

void SetHistoricalUniformNumber(int rosterSlot, int sideSlot) {
  if (InSlots(rosterSlot, sideSlot)) players::SetHistoricalUniformNumber(SlotPlayer(sideSlot, rosterSlot));
}

void SetHistoricalNickname(int rosterSlot, int sideSlot) {
  if (InSlots(rosterSlot, sideSlot)) players::SetHistoricalNickname(SlotPlayer(sideSlot, rosterSlot));
}

void SetHistoricalSportsmanship(int rosterSlot, int sideSlot) {
  if (!InSlots(rosterSlot, sideSlot)) return;
  // SlotPlayer takes the team slot first, the weights table the roster slot first.
  players::SetHistoricalSportsmanship(SlotPlayer(sideSlot, rosterSlot),
                                      Weights().PenaltyMinutesPer60(rosterSlot, sideSlot, league::StatSetReal));
}

}  // namespace teams
