// The team statistics grid of the team reports, without a window: the
// "Stats" column set (columns 1 to 22: name, Pos, GP, G, A, P, +/-, PIM,
// TOI, T/GP, SOG, S%, PPG, SHG, PROD, Shft, MsS, GvA, Hits, BkS, TkA, FO%)
// of a team's players in one statistics set, and the grid as fixed-width
// text (name left in 12, PROD right in 7, every other column right in 5, a
// column headed "HIDDEN" left out). The players come from the players file
// read-only: no team is loaded into a game slot.
#pragma once

#include <string>
#include <vector>

#include "league/player_record.h"
#include "league/team_file.h"

namespace reports {

struct TeamGrid {
  std::vector<std::string> Headings;           // columns 1..N-1 (the city as stored first)
  std::vector<std::vector<std::string>> Rows;  // one per listed player, the same columns
};

// The players of a team's roster slots 1..50 whose team code is the team,
// in slot order, read from the league's players file.
std::vector<league::PlayerRecord> TeamRosterPlayers(int team);

// The position text of the grid (" LW C", " F", " SK", " D G").
std::string TeamGridPositionText(const league::PlayerRecord& p);
// Ice time per point as m:ss, "-" without points or ice time.
std::string IceTimePerPoint(long seconds, int points);

// The "Stats" columns of the listed players (games above 0 in the set; a
// goalie only with a point), in roster order.
TeamGrid TeamStatsGrid(const league::TeamRecord& team, const std::vector<league::PlayerRecord>& players, int statSet);

// Rows by name ascending (the grid's generic sort on column 1).
void SortTeamGridByName(TeamGrid& grid);

// The heading row and the rows as fixed-width lines.
std::vector<std::string> TeamGridLines(const TeamGrid& grid);

}  // namespace reports
