// What the daily tab of the team strategy window works out: the team's game
// dates, the date the tab opens on, who is available and dressed on a date,
// the display order and texts of its rows, and the dress and scratch
// commands over a player's 100 scratch dates. Deleted games count nowhere.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "league/player_record.h"
#include "league/record.h"
#include "teams/daily/daily_lineups.h"

namespace teams {

// The date keys of the team's schedule records (unplayed, played or
// deleted), in schedule order.
std::vector<league::Integer> TeamGameKeys(int team);
// The opponent of the team's last schedule record (in schedule order, any
// status) on the date; 0 for none.
int OpponentOn(int team, int seasonMonth, int day);

// A season date (September = 1).
struct SeasonDay {
  int SeasonMonth = 0;
  int Day = 0;
  bool operator==(const SeasonDay&) const = default;
};
// The date the tab opens on: the team's earliest unplayed game of the
// regular season, else 1 June; in the playoffs the earliest next-game date
// of its series, else 1 April. Reads the bracket as it is in memory.
SeasonDay DailyTabOpeningDate(int team);
// The calendar year the tab shows a date in: the team's season year for
// every month, the next year for a 29 February of a year not divisible by 4.
int CalendarYearOf(int seasonYear, int calendarMonth, int day);

// On the date by the player's availability window and inactive periods;
// every player is available unless `useTransactionDates`.
bool AvailableOnDate(const league::PlayerRecord& p, bool useTransactionDates, int seasonMonth, int day);

struct DressedCounts {
  int Dressed = 0, Goalies = 0, Skaters = 0, Forwards = 0, Defensemen = 0;
  bool operator==(const DressedCounts&) const = default;
};
// The players of the team in the slot who dress on the date: not scratched
// on it and available.
DressedCounts CountDressedOn(int sideSlot, int team, int seasonMonth, int day);
// "Goalies 2", or "Goalies 1 (Max-2)" when the count is not the limit (the
// recount after a status click writes "Goalies 1  Max-2", and there a limit
// of 99 counts like any other; the display takes 99 as no limit). `offLimit`
// tells whether the label goes red.
std::string LimitedCountCaption(const std::string& text, int count, int limit, bool& offLimit,
                                bool afterClick = false);

// The grid's six column widths for its width in twips (bases 800, 900,
// 2300, 500, 1000, 2500 of 8000, halves to even).
std::array<int, 6> DailyGridColumnWidths(int gridWidth);
// The roster slots of the team's players in display order: goalies, then
// defencemen, right wings, centres, left wings, most real-life games first.
std::vector<int> DailyDisplayOrder(int sideSlot, int team);
// "LW C", "F D", "G" ...
std::string DailyPositionText(const league::PlayerRecord& p);
// The team's games the player is not scratched for on the date: all its
// games, one fewer when he is scratched on a game date.
int TotActiveGames(int team, const league::PlayerRecord& p, int seasonMonth, int day);

// A scratch for a date by the grid: the key goes into a free entry; a full
// list first frees repeated keys, then gives every entry whose date has no
// schedule record of the team to the key. False when every entry is a date
// of the team: the player stays dressed.
bool ScratchForDate(ScratchDateList& dates, league::Integer key, int team);
// The bulk commands, on the team's players only. They return the number of
// players whose list could not take every key.
void DressAllOn(int sideSlot, int team, league::Integer key);
int ScratchAllOn(int sideSlot, int team, league::Integer key);
void DressAllSeason(int sideSlot, int team);
int ScratchAllSeason(int sideSlot, int team);
// Scratches one player for every game of the team and marks him inactive for
// the season (InactiveFlag 1); a team without games changes nothing. Keys he
// holds already are written again. Returns the keys that found no room.
int InactivateForSeason(league::PlayerRecord& p, int team);
// Active again with no scratch date.
void ActivateForSeason(league::PlayerRecord& p);

// The team's skaters scratched on the date although line set 1..5 uses them,
// and those dressed although it does not, in roster order.
std::vector<int> ScratchedInLineSet(int sideSlot, int team, int lineSet, league::Integer key);
std::vector<int> DressedNotInLineSet(int sideSlot, int team, int lineSet, league::Integer key);

}  // namespace teams
