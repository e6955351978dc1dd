// The daily lineups: the dates on which a player is scratched (his list of
// 100 date keys, PlayerRecord.UnavailableDates) and the line set a team
// plays with on a date (GamePlan.DailyLineSet). They take effect at game
// time only while the team's UseDailyLineups is 1.
#pragma once

#include "league/game_plan.h"
#include "league/record.h"
#include "league/season_date.h"

namespace teams {

// A player's scratch dates: 100 entries, each 0 (free) or a date key.
using ScratchDateList = league::Arr<league::Integer, 1, 100>;

// True when any entry holds the key; never for key 0 (no date).
bool IsScratchedOn(const ScratchDateList& dates, league::Integer key);
// Records the key in the lowest free entry, also when it is listed already
// (it then holds two entries). Returns false when the key is 0 or the list is full, so
// the caller can tell the user the player stays dressed.
bool ScratchOn(ScratchDateList& dates, league::Integer key);
// Frees every entry holding the key.
void DressOn(ScratchDateList& dates, league::Integer key);
void ClearScratchDates(ScratchDateList& dates);

// The DailyLineSet byte of GamePlans(team) for a date; 0 (no preference)
// for a month outside 1..12 or a day outside 1..31.
int LineSetFor(int team, int seasonMonth, int day);
// Stores a line set 0..5 for a date; anything out of range is ignored.
void SetLineSetFor(int team, int seasonMonth, int day, int lineSet);

// Game time. The daily lineups of a team apply only while its plan has
// UseDailyLineups 1; every reader uses the league date (TodayMonth,
// TodayDay), and without a valid one applies neither scratches nor a line
// set.
bool DailyLineupsApply(int team);

}  // namespace teams
