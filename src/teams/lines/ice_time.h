// Line usage shares and the estimated time on ice of a team's players.
#pragma once

#include "league/record.h"

namespace teams {

struct LineUsageState {
  // (team slot 0..2, unit): the unit's share of its group in whole percent.
  league::Arr2<league::Integer, 0, 2, 1, 4> LineUsagePercent;
  league::Arr2<league::Integer, 0, 2, 1, 3> PairUsagePercent;
  league::Arr2<league::Integer, 0, 2, 1, 2> PowerPlayUsagePercent;
  league::Arr2<league::Integer, 0, 2, 1, 2> PenaltyKillUsagePercent;
  // (team slot 0..2, roster slot 0..50): estimated minutes a game.
  league::Arr2<league::Integer, 0, 2, 0, 50> EstimatedToi;
};
LineUsageState& LineUsage();
void ResetLineUsage();

// The percentages of the team's usage weights into the slot's row: each
// unit's weight over its group's sum, rounded down from + 0.5. Does nothing
// for a team outside 1..288 or a slot other than 1 and 2.
void ComputeLineUsage(int team, int slot);
// The estimated minutes of the slot's players of the team, from the lines,
// the usage percentages (ComputeLineUsage first) and the depth charts, the
// era's penalty minutes splitting even strength from special teams. Clears
// the whole table; a team outside 1..288 leaves it alone; a slot other than
// 1 and 2 reads as 1, and SideSlot becomes 1.
void ComputeEstimatedToi(int team, int slot);
// The factor that brings a group's estimated minutes back to the minutes a
// game has for it (180 forwards, 120 defence): never below 0.7.
double TeamLimitScale(double total, double minutes);

}  // namespace teams
