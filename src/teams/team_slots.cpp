#include "teams/team_slots.h"

#include <memory>

namespace teams {

TeamSlotState& Slots() {
  // Large (about 250 KB): kept off the stack, reset in place.
  static auto* s = new TeamSlotState();
  return *s;
}

GameWeightState& Weights() {
  static auto* s = new GameWeightState();
  return *s;
}

void ResetTeamSlots() {
  Slots() = TeamSlotState{};
  Weights() = GameWeightState{};
}

}  // namespace teams
