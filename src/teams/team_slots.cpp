#include "teams/team_slots.h"

#include <memory>

namespace teams {

void ResetTeamSlots() {
  Slots() = TeamSlotState{};
  Weights() = GameWeightState{};
}

}  // namespace teams
