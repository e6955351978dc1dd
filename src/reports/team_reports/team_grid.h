// The team statistics grid of the team reports, without a window: the
// "Stats" column set (columns 1 to 22: name, Pos, GP, G, A, P, +/-, PIM,
// TOI, T/GP, SOG, S%, PPG, SHG, PROD, Shft, MsS, GvA, Hits, BkS, TkA, FO%)
// of a team's players in one statistics set, and the grid as fixed-width
// text (name left in 12, PROD right in 7, every other column right in 5, a
// column headed "HIDDEN" left out). The players come from the players file
// read-only: no team is loaded into a game slot.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "league/player_record.h"
#include "league/team_file.h"

namespace reports {

struct TeamGrid {
  std::vector<std::string> Headings;           // columns 1..N-1 (the city as stored first)
  std::vector<std::vector<std::string>> Rows;  // one per listed player, the same columns
};

// The position text of the grid (" LW C", " F", " SK", " D G").
std::string TeamGridPositionText(const league::PlayerRecord& p);
// Ice time per point as m:ss, "-" without points or ice time.
std::string IceTimePerPoint(long seconds, int points);

// The "Stats" columns of the listed players (games above 0 in the set; a
// goalie only with a point), in roster order.
TeamGrid TeamStatsGrid(const league::TeamRecord& team, const std::vector<league::PlayerRecord>& players, int statSet);

// A player of the team with his roster slot (1..50).
struct TeamGridPlayer {
  int RosterSlot = 0;
  league::PlayerRecord Player;
};

// The roster slots 1..50 of a team whose player carries the team's code, in
// slot order, read from the league's players file.
std::vector<TeamGridPlayer> TeamGridRoster(int team);

// The figures of the game in progress for the slot that holds the shown team
// (indexed by roster slot). Without a game, or when the team is in no game
// slot, Known stays false and the in-game cells stay empty.
struct TeamGridLive {
  bool GameInProgress = false;
  bool Known = false;
  std::array<long, 52> PlaySeconds{};  // ice time in this game
  std::array<long, 52> RestSeconds{};
  std::array<int, 52> Energy{};
};

// One column set of the team grid, built afresh on every call. Column 0 of
// the window's grid (the roster slot) is kept per row in RosterSlots; the
// headings and every row start at column 1 (the name). Widths are in twips
// before the window scales them, one per column from column 1.
struct TeamGridSet {
  std::string Keyword;  // "STATS", "RATINGS", ... (the tab caption in upper case)
  std::vector<std::string> Headings;
  std::vector<int> Widths;
  std::vector<std::vector<std::string>> Rows;
  std::vector<int> RosterSlots;
};

// The tab captions in tab order ("Stats" .. "Roster").
extern const std::array<const char*, 9> TeamGridTabs;

// The column set named by keyword for the players of one team in statSet
// (1 real, 2 replay). An unknown keyword gives the name and position only.
TeamGridSet BuildTeamGridSet(const std::string& keyword, const league::TeamRecord& team,
                             const std::vector<TeamGridPlayer>& players, int statSet, const TeamGridLive& live = {});

// A column width at the window's width: width x current / atLoad x 1.01,
// rounded to the nearest (a half to the even neighbour).
int ScaledColumnWidth(int width, int currentWidth, int widthAtLoad);

// The roster list beside the grid: every player of the team (no games
// test), most points of statSet first.
struct RosterListRow {
  std::string Letters;  // "LW C", "F D", "G"
  std::string Name;     // "Last,First"
  int Points = 0;
  int RosterSlot = 0;
};
std::string RosterListLetters(const league::PlayerRecord& p);
std::vector<RosterListRow> TeamRosterList(const std::vector<TeamGridPlayer>& players, int statSet);

// The grid's generic sort on one column (1 ascending, 2 descending; any
// other direction is ascending): numbers numerically and before other
// texts, other texts alphabetically; ties keep their order. Column 0 is the
// roster slot.
void SortTeamGridSet(TeamGridSet& grid, int column, int direction);

// Rows by name ascending (the grid's generic sort on column 1).
void SortTeamGridByName(TeamGrid& grid);

// The heading row and the rows as fixed-width lines.
std::vector<std::string> TeamGridLines(const TeamGrid& grid);

}  // namespace reports
