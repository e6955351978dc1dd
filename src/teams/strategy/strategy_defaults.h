// The built-in game plan: the default coach settings, and the per-line
// strategies worked out from the forwards placed in each unit.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "league/game_plan.h"

namespace teams {

// Writes the default team-wide settings, the three per-line arrays of all 30
// line slots and the usage weights into the plan. Leaves the markers,
// TeamNumber, GoalieHook, DailyGoalie, IgnoreLineStrategies, DailyLineSet,
// the shadows, the faceoff lines, ThreeOnThreeUnit, LineupRuleScope, the
// switches at ActivateAdditionalPlayers .. UseDailyLineups, the spare bytes
// other than PlanSpare3 and the export blocks as they are.
void DefaultCoach(league::GamePlan& plan);
// The same for GamePlans(CurrentTeam).
void DefaultCoach();

// What the line strategy needs of one forward placed in a unit: his
// PlayerRecord ratings (offence and defence 0..100, scoring 0..10).
struct UnitForward {
  int OffenseRating = 0;
  int DefenseRating = 0;
  int ScoringInsideRating = 0;
  int ScoringOutsideRating = 0;
};

// One line slot's entries of LineSystem, LineForecheck, LineDzAggressiveness.
struct LineStrategy {
  league::Byte LineSystem = 0;
  league::Byte LineForecheck = 0;
  league::Integer LineDzAggressiveness = 0;
  bool operator==(const LineStrategy&) const = default;
};

// The units the line strategy covers, in the order it sets them: forward
// lines, power-play units, penalty-kill units, each from its highest slot.
inline constexpr std::array<int, 8> kLineStrategySlots = {4, 3, 2, 1, 8, 7, 12, 11};

// The strategy of line slot `lineSlot` from the forwards found in it (one
// entry per member found; a unit whose count is not 3, or 2..3 on the
// penalty-kill slots 11 and up, gets zeros).
LineStrategy LineStrategyFor(int lineSlot, std::span<const UnitForward> forwards);

// Sets the per-line arrays of the covered units of the plan and nothing
// else. forwardsOf(lineSlot) lists the forwards of that unit: outside a game
// the slot's players whose LineMembers entry for the unit is 1, 2 or 3;
// during a game the players LineChoiceB names for spots 1..3.
void DefaultLineStrategy(league::GamePlan& plan,
                         const std::function<std::vector<UnitForward>(int lineSlot)>& forwardsOf);

}  // namespace teams
