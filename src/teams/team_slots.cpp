/*
 * Defines the shared slot tables and a line-change counter that writers must bump themselves.
 */
#include "teams/team_slots.h"

#include <memory>

#include "teams/lines/line_members_version.h"

namespace teams {

TeamSlotState TheTeamSlots{};
GameWeightState TheGameWeights{};

namespace {
std::uint64_t lineMembersVersion = 0;
}  // namespace

std::uint64_t LineMembersVersion() { return lineMembersVersion; }
void LineMembersChanged() { ++lineMembersVersion; }

void ResetTeamSlots() {
  Slots() = TeamSlotState{};
  Weights() = GameWeightState{};
  // The reset clears LineMembers too, so the counter advances rather than restarting at 0.
  LineMembersChanged();
}

}  // namespace teams
