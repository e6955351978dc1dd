#include "teams/team_slots.h"

#include <memory>

namespace teams {

constinit TeamSlotState TheTeamSlots{};
constinit GameWeightState TheGameWeights{};

void ResetTeamSlots() {
  Slots() = TeamSlotState{};
  Weights() = GameWeightState{};
}

}  // namespace teams
