// The system's own salary scale for a player of a loaded team slot.
#pragma once

#include "league/record.h"

namespace teams {

// The salary value (thousands, at least 250) of roster slot rosterSlot of
// sideSlot from his ratings, his real-life scoring rates (GoalsPer60 and
// PlayerWeights of set 1, as the weights left them) and the share of the
// season he played. Reads the era table; changes nothing.
league::Long ComputeSalaryValue(int rosterSlot, int sideSlot);

}  // namespace teams
