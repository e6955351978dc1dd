// A simple regular-season schedule for a generated league: every team plays
// the same number of games, half of them at home, at most one a day, from
// early October of the season year to early April of the next.
#pragma once

#include <vector>

#include "tools/leaguebuilder/builder_random.h"

namespace tools {

struct ScheduledGame {
  int Visitors = 0;  // team indexes 0..teams-1
  int Home = 0;
  int Year = 0;  // calendar date of the game
  int Month = 0;
  int Day = 0;
};

// The first and last day games may be played on.
inline constexpr int ScheduleFirstMonth = 10, ScheduleFirstDay = 3;
inline constexpr int ScheduleLastMonth = 4, ScheduleLastDay = 6;

// Days from the first to the last schedule day of a season, both included.
int ScheduleDays(int seasonYear);

// teams and gamesPerTeam must be even (half the games at home) and
// gamesPerTeam at most ScheduleDays(seasonYear); otherwise
// std::invalid_argument. Games come in date order.
std::vector<ScheduledGame> MakeSchedule(int teams, int gamesPerTeam, int seasonYear, BuilderRandom& rnd);

}  // namespace tools
