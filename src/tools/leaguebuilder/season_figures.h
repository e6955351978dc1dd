// The real-life season of a generated league: each team's record and
// totals, drawn around the league averages of the season's era row, and
// each player's statistics (set 1 of SeasonStats) handed out from his
// team's totals so that they add up exactly; then each team rated from
// those statistics by the ratings generator's procedures, so strong seasons
// make strong players.
#pragma once

#include <string>
#include <vector>

#include "league/era_file.h"
#include "league/player_record.h"
#include "tools/leaguebuilder/builder_random.h"
#include "tools/leaguebuilder/fictional_names.h"

namespace tools {

enum class Position { LeftWing, Center, RightWing, Defense, Goalie };

// Marks the position's flag of the player record (1 LW, 2 C, 3 RW, 4 D, 5 G).
inline void SetPositionFlag(league::PlayerRecord& p, Position pos) { p.PositionFlags[static_cast<int>(pos) + 1] = 1; }

struct SeasonShape {
  int Teams = 0;
  int PlayersPerTeam = 0;  // roster players of each team
  int FreeAgents = 0;      // players without a team who played part of the season for one
  int SeasonYear = 0;
};

// One player-season. Record holds names, positions, biography, ratings and
// set-1 statistics; numbers, team codes and the team abbreviation are the
// caller's.
struct GeneratedPlayer {
  league::PlayerRecord Record;
  Position Primary = Position::Center;
  int TeamIndex = 0;  // the team he played for (the team he is released from, for a free agent)
  bool FreeAgent = false;
};

struct GeneratedTeamSeason {
  int Wins = 0, Losses = 0, OvertimeLosses = 0;
  int GoalsFor = 0, GoalsAgainst = 0;
};

struct GeneratedSeason {
  std::vector<GeneratedTeamSeason> Teams;
  // Roster players of team 0, then of team 1 ..., then the free agents.
  std::vector<GeneratedPlayer> Players;
};

// Least roster a team must have for a season's lineups: 12 forwards, 6
// defencemen and 2 goalies.
inline constexpr int MinPlayersPerTeam = 20;

GeneratedSeason MakeSeason(const SeasonShape& shape, const league::EraRecord& era, BuilderRandom& rnd,
                           NameMaker& names);

}  // namespace tools
