// Line usage weights: the shares of the four forward lines, three defence
// pairs and two units each of the power play and penalty kill, the rules a
// coach's move of a weight must keep, and the texts of the usage box. The
// shares themselves (ComputeLineUsage, LineUsage) are in ice_time.h.
#pragma once

#include <string>

#include "league/game_plan.h"
#include "league/record.h"
#include "teams/lines/ice_time.h"

namespace teams {

// Minutes of a 60-minute game for a rounded percentage.
int UsageMinutes(int percent);

// What became of a coach's move of one weight.
enum class UsageMoveResult {
  Stored,     // kept as moved
  Refused,    // beeped, plan unchanged (order rule)
  Corrected,  // stored, then lowered to the share limit with a message
};
struct UsageMove {
  UsageMoveResult Result = UsageMoveResult::Stored;
  std::string Message;  // the share-rule message ("" unless Corrected)
};
inline constexpr const char* kUsageMessageTitle = "Invalid Setting!";

// Moves of the roster's usage bars: forward line 1..4, defence pair 1..3,
// special bar 1..4 (power play 1, 2, penalty kill 1, 2). Values are 0..25.
// A refused move beeps; a corrected one shows its message (OK box). A group
// driven to 0 shows 0 % everywhere; the team loader restores the weights.
UsageMove MoveLineUsage(league::GamePlan& plan, int line, int value);
UsageMove MovePairUsage(league::GamePlan& plan, int pair, int value);
UsageMove MoveSpecialUsage(league::GamePlan& plan, int bar, int value);

// Caption of a usage-box unit: "Line 2:  " or "Pair 1:  " and its players
// (left wing, centre, right wing / left and right defence) of the team in
// the slot, "X" for an empty spot, "*" and the name in capitals for a
// player not available today (then `unavailable` is set).
std::string UsageUnitCaption(bool pair, int n, int slot, int team, bool& unavailable);
// The note under the pairs: "* Not Available For October 12", a carriage
// return, "Estimated TOI May Vary".
std::string NotAvailableNote(int seasonMonth, int day);

}  // namespace teams
