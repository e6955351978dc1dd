// Load-time upkeep of a team's game plan: one-time resets behind the plan's
// and the team's markers, and for a plan never initialised the default
// coach settings with depth charts and lines chosen by the computer.
// Each works on GamePlans(currentTeam) and the players of team slot sideSlot.
#pragma once

namespace teams {

// Once per plan: goalie hooks of periods 1..3 back to no preference.
void ResetGoalieHooks(int currentTeam);
// A zone entry of 0 becomes 3 (balanced).
void DefaultZoneEntry(int currentTeam);
// Once per plan: default coach settings, every slot's depth ranks, lines,
// extra-attacker and shootout ranks cleared, then the depth-chart autofills
// and the line autofill with inactive players allowed; the lines also into
// the team players' line bytes. Leaves AutofillAllowInactive at 1.
void InitialiseGamePlan(int currentTeam, int sideSlot);
// Once per plan: the per-line system, forecheck (4; 0 on the penalty-kill
// slots 11..16) and defensive-zone aggressiveness of the 30 line slots.
void InitialiseLineSettings(int currentTeam);
// At every load: a forecheck above 3 on line slots 11..16 becomes 1.
void CapPenaltyKillLineSettings(int currentTeam);
// Once per team: the line strategies derived from the forwards of the
// slot's current lines. Sets GameTeam(sideSlot) to currentTeam first (the
// strategy works on the slot's game team).
void ApplyDefaultLineStrategy(int currentTeam, int sideSlot);
// The same whatever the team's marker holds (the league tools' defaults).
void RunDefaultLineStrategy(int currentTeam, int sideSlot);

}  // namespace teams
