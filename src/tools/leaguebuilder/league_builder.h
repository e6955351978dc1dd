// The league builder: writes a complete fictional league into a folder
// through the league record layer, for the bundled demo league and for
// tests that need a real league on disk.
//
// What a built league holds:
// - "QVTEAMS": the teams, in blocks of 12 team slots (one block per
//   division; the standings split the used blocks into two conferences),
//   with invented cities, nicknames, arenas, colours and coaches, and the
//   real-life record of their season;
// - "QVPLAYER": every team's roster (12+ forwards, 6+ defencemen, 2 or 3
//   goalies) and the free agents (TeamCode 999), with invented names,
//   positions, preferred side, height, weight, age, uniform numbers,
//   real-life statistics of the season (StatSet 1) and ratings derived from
//   them. The statistics are handed out from team totals drawn around the
//   era row of the season year, so the league's goals, assists, shots,
//   saves, penalty minutes and games per team-game are those of the era
//   table;
// - "QVRULES": the default rules with the league's, divisions' and
//   conferences' names;
// - "QVgameplan": a zeroed plan per team (the team loader gives a plan
//   never initialised its defaults, depth charts and lines);
// - the schedule file: each team's games, half at home, no team twice a
//   day, from October to early April, all unplayed.
// The same seed gives byte-identical files; the builder draws from its own
// generator and never from the program's dice.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "league/era_file.h"

namespace tools {

struct LeagueOptions {
  std::string LeagueName = "Demo League";
  int Teams = 24;           // even, 2..288
  int Divisions = 4;        // 1..24; at most 12 teams each
  int PlayersPerTeam = 26;  // 20..50
  int FreeAgents = 24;
  int SeasonYear = 2018;  // its era row must be complete
  std::uint32_t Seed = 1;
  int ScheduleGames = 82;  // games per team in the schedule: even, at most one a day
  // The shipped league averages table ("era-averages.csv" of data/).
  std::filesystem::path EraAverages;
};

// The demo league: 24 teams in 2 conferences of 2 divisions, 26 players a
// team, 24 free agents, season 2018, an 82-game schedule.
LeagueOptions DemoLeagueOptions(const std::filesystem::path& eraAverages);

struct BuiltLeague {
  std::vector<int> TeamNumbers;  // team slots in use, ascending
  int Players = 0;               // player records written, free agents included
  int FreeAgents = 0;
  int Games = 0;  // schedule games
};

// Writes the league into folder (created when missing). A folder that
// already holds league files is refused (std::invalid_argument), as is a
// options out of range. Leaves the new league open: LeagueFolder, SeasonYear,
// LeagueTeams, the rules, the schedule and the plans of its teams hold what
// was written.
BuiltLeague BuildLeague(const std::filesystem::path& folder, const LeagueOptions& options);

// The era row of a season year as the shipped league averages table gives
// it (through BuildShippedEraTable). A year without games, goals, assists,
// penalty minutes, power-play or save percentage is std::invalid_argument.
league::EraRecord ShippedEraRow(const std::filesystem::path& eraAverages, int year);

// The team slots a options's teams take: division d (1..Divisions) fills
// slots from 12 (d - 1) + 1 on, the teams spread as evenly as possible.
std::vector<int> TeamSlots(const LeagueOptions& options);

}  // namespace tools
