// The texts of the roster window's line and depth-chart grids, built from
// the spot tables and rank bytes of a team slot, with the repair of values
// out of range to 0. The window copies them into its grids; the editors
// find a cell's meaning through the same mapping.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "league/player_record.h"

namespace teams {

// A grid of texts, [row][column]; row 0 and column 0 hold the headings.
using GridTexts = std::vector<std::vector<std::string>>;

// Which rating a player cell shows.
enum class CellRating { Offense, Defense, Goalie };
// The cell text of a roster slot: status tag, roster name, a blank, the
// rating text (the roster display prepares the three parts).
using CellTextFn = std::function<std::string(int rosterSlot, CellRating rating)>;

// The filler of a spot a unit does not use.
std::string UnusedSpotFiller();
// Whether forward spot 1..3 of line slot 1..21 is one its unit uses.
bool ForwardSpotUsed(int lineSlot, int spot);

struct LineGridSet {
  GridTexts ForwardLines;   // 22 x 4
  GridTexts DefenseLines;   // 22 x 3
  GridTexts Even3Forward;   // 3 x 4 (column 2 hidden)
  GridTexts Even3Defense;   // 3 x 3
  GridTexts ExtraAttacker;  // 16 x 2
  GridTexts ShootOut;       // 16 x 2
};
// DisplayLines: every roster slot 1..50 of the team slot, whatever its
// team code; `formation` is the plan's three-man even formation (1 or 2
// marks its unused column with "*** "). Repairs spots outside their range
// (and forward spot 2 of slots 22, 23) and ranks outside 1..15 to 0.
LineGridSet BuildLineGrids(int slot, int formation, const CellTextFn& cellText);

// The depth-rank byte of a chart column.
enum class DepthChart { Even, Power, Penalty, Goalie };
using RankField = league::Byte league::PlayerRecord::*;
// Column 1..4 (as shown: left wing, centre, right wing, defence) of a chart;
// nullptr for a column the chart lacks.
RankField DepthColumnField(DepthChart chart, int column);
int DepthColumnCount(DepthChart chart);

struct DepthGridSet {
  GridTexts Even, Power, Penalty, Goalie;  // 11 rows each
};
// DisplayDepthCharts: only the players whose team code is `team`; ranks
// outside 1..10 of those players are repaired to 0.
DepthGridSet BuildDepthGrids(int slot, int team, const CellTextFn& cellText);

}  // namespace teams
