// The team slots: the players of the loaded teams (slot 1 visitors, slot 2
// home; one-team windows use slot 1; slot 0 exists but is never loaded) and
// the per-slot tables that the loader, the roster decisions and the game
// share. The loader's derived game figures live in game_weights.h.
#pragma once

#include <string>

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
  // The daily lineup's permission for the general manager, copied per player
  // of a side whose team uses its daily lineups; kept otherwise.
  Arr2<Integer, 0, 2, 0, 51> GmChangesAllowed;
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

  // Dressed totals of each side, made by CountDressedPlayers and kept in step
  // by the general manager. Skaters = forwards + defencemen; centres are
  // forwards with the centre flag.
  Arr<Integer, 0, 2> DressedSkaterCount;
  Arr<Integer, 0, 2> DressedGoalieCount;
  Arr<Integer, 0, 2> DressedForwardCount;
  Arr<Integer, 0, 2> DressedDefenseCount;
  Arr<Integer, 0, 2> DressedCenterCount;
  // 1 while a caller wants only the adjustment to the league limits from
  // AutoDressRoster (no rest scratching); the callers set and clear it.
  int RosterLimitMode = 0;
  // The game's injury line: the loader appends the names of the players it
  // keeps out at random (each followed by one blank); the game launchers
  // empty it before they load the teams of a game.
  std::string InjuryText;
};

// Per-player figures the loader derives at every load for the engine's
// weighted draws. Index order (roster slot 0..51, team slot 0..2, set 0..2);
// set 1 real-life, set 2 replay.
struct GameWeightState {
  Arr3<double, 0, 51, 0, 2, 0, 2> PlayerWeight;  // ice time per game, minutes
  Arr3<Integer, 0, 51, 0, 2, 0, 2> EvenStrengthMinutes;
  Arr3<Integer, 0, 51, 0, 2, 0, 2> PowerPlayMinutes;
  Arr3<Integer, 0, 51, 0, 2, 0, 2> ShorthandedMinutes;
  Arr2<double, 0, 51, 0, 2> ShootingPercentage;
  Arr3<double, 0, 51, 0, 2, 0, 2> PlayerWeights;  // assists per 60 minutes
  Arr3<double, 0, 51, 0, 2, 0, 2> GoalsPer60;
  Arr3<double, 0, 51, 0, 2, 0, 2> ShotsPer60;
  Arr3<double, 0, 51, 0, 2, 0, 2> HitsPer60;
  Arr3<double, 0, 51, 0, 2, 0, 2> PenaltyMinutesPer60;
  Arr2<double, 0, 51, 0, 2> ShotQualityFactor;
  Arr3<double, 0, 51, 0, 2, 0, 2> FightRate;  // fights per 1000 minutes
  Arr3<double, 0, 51, 0, 2, 0, 2> OtherPenaltyMinutesPer60;
  // Rest value (seconds of shift until energy falls below 80) and TOI meter
  // (energy when fully rested), (roster slot, team slot).
  Arr2<league::Long, 0, 51, 0, 2> RestSeconds;
  Arr2<Byte, 0, 100, 0, 2> SideByteTableA;
  // (team slot, roster slot)
  Arr2<std::string, 0, 2, 0, 51> PlayerShortNames;
  Arr2<std::string, 0, 2, 0, 51> RosterGridNames;
  Arr2<Integer, 0, 2, 0, 51> AvailableGames;
  // 1 when some league player has real-life fights (kept by the news refresh).
  int FightDataPresent = 0;
};

// Large (about 250 KB): kept off the stack, reset in place. Plain globals,
// so no call pays a first-use check; no static object's start-up reads them.
// (Not constinit: their strings are not constant-initialisable with every
// compiler and standard library.)
extern TeamSlotState TheTeamSlots;
extern GameWeightState TheGameWeights;
inline TeamSlotState& Slots() { return TheTeamSlots; }
inline GameWeightState& Weights() { return TheGameWeights; }
void ResetTeamSlots();

// Convenience: the player in a roster slot of a team slot.
inline PlayerRecord& SlotPlayer(int slot, int rosterSlot) { return Slots().GamePlayers(slot, rosterSlot); }

}  // namespace teams
