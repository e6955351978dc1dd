// One-time removal from the power-play units of skaters who hardly play on
// the power play in real life.
#pragma once

namespace teams {

// Takes the team's skaters with too few real power-play minutes a game off
// the power-play line slots (7..10, 17..19) and to the bottom of the four
// power-play depth charts, refills the units with the line autofill when
// anything changed (AutofillAllowInactive left at 1), and closes the gaps
// of the four charts.
void CheckPowerPlayEligibility(int currentTeam, int sideSlot);

}  // namespace teams
