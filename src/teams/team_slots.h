// The team slots: the players of the loaded teams (slot 1 visitors, slot 2
// home; one-team windows use slot 1; slot 0 exists but is never loaded) and
// the per-slot tables that the loader, the roster decisions and the game
// share. The loader's derived game figures live in game_weights.h.
#pragma once

#include "league/player_record.h"
#include "league/record.h"

namespace teams {

using league::Arr;
using league::Arr2;
using league::Arr3;
using league::Byte;
using league::Integer;
using league::PlayerRecord;

struct TeamSlotState {
  // (team slot 0..2, roster slot 0..51)
  Arr2<PlayerRecord, 0, 2, 0, 51> GamePlayers;
  // 1 = the player is kept out of the current game (alias Dressed).
  Arr2<Integer, 0, 2, 0, 51> Scratched;
  // 1 = available on the league date by window and inactive periods (alias DressedB).
  Arr2<Integer, 0, 2, 0, 51> AvailableToDress;
  // Per team slot: availability settled for the game in progress (alias AvailabilityChecked).
  Arr<Integer, 0, 2> AvailabilitySettled;
  // Most skaters / goalies the side may dress in the current game, 99 = no limit.
  Arr<Integer, 0, 2> SideCodeA;
  Arr<Integer, 0, 2> SideCodeB;
  // Scheduled season games of the loaded team (0 in the playoffs).
  Arr<Integer, 0, 2> SeasonGames;
  // (roster slot 0..51, team slot 0..2, line slot 0..30): forward place 1..3 /
  // defence place 1..2 of the player in the line slot, 0 = not in it.
  Arr3<Byte, 0, 51, 0, 2, 0, 30> LineMembers;
  Arr3<Byte, 0, 51, 0, 2, 0, 30> LineMembersB;
  // 1 lets the line autofill place players who are not dressed.
  int AutofillAllowInactive = 0;
};

TeamSlotState& Slots();
void ResetTeamSlots();

// Convenience: the player in a roster slot of a team slot.
inline PlayerRecord& SlotPlayer(int slot, int rosterSlot) { return Slots().GamePlayers(slot, rosterSlot); }

}  // namespace teams
