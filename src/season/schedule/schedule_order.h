// Season order of schedule games, the schedule file written in that order,
// and the schedule table kept numbered as its file is, so that a game's
// record number stays the same game across saves and reloads.
#pragma once

#include <string>
#include <vector>

#include "league/schedule_file.h"

namespace season {

// No game: the date key of a record whose month or day is not a date.
inline constexpr int NoDateKey = 1232;

// Season month index of a calendar month (September 1 .. August 12); 0 for
// anything else.
int SeasonMonthIndex(int calendarMonth);
// Season month index x 100 + day of a game; NoDateKey when its month is not
// 1..12 or its day not 1..31.
int GameDateKey(const league::GameRecord& g);
// Days of a calendar month as the schedule counts them (February 28).
int ScheduleMonthLength(int calendarMonth);

// Maps old record numbers to new ones after the table was renumbered
// (entry 0 unused; 0 = the game is gone).
using Renumbering = std::vector<int>;
int Renumbered(const Renumbering& map, int oldNumber);

// Writes the schedule file (the rules' schedule file name) through the league
// store's SaveSchedule, then keeps in memory exactly the games the file now
// holds, in its order. With no team in use nothing is written or changed.
Renumbering SaveScheduleKeepingNumbers();

// The schedule file in season order (October .. September, days 1..31,
// table order within a day): games with both teams, a date and a status
// other than "D". The table in memory is put in the same order.
Renumbering UnloadSortedSchedule();

// The name of the schedule file in use (rules, made safe).
std::string ScheduleFile();

// Earliest date, in season order, of a game whose status is in `statuses`:
// calendar month and day, the day held to the month's length; with none,
// September 30.
struct MonthDay {
  int Month = 0, Day = 0;
};
MonthDay EarliestOpenDate(const std::string& statuses);

// Sets every "N" game back to "U"; returns how many changed.
int UnmarkAllGames();
// "Y" when some game has status "N".
std::string AnyMarked();

}  // namespace season
