// The computer general manager's roster decisions: dressed-player limits,
// availability, dressed counts, automatic dressing, depth-chart and line
// autofill, extra-attacker and shootout ranks. All work in memory on a team
// slot; the callers save.
#pragma once

namespace teams {

// Skater and goalie dress limits of the slot from the rules (SideCodeA/B).
void SetTeamGameOptionCodes(int sideSlot);
// Availability of one player for the current game (Scratched, AvailableToDress).
void CheckPlayerAvailability(int rosterSlot, int sideSlot);
// Counts the available players of the slot, marking inactive ones scratched.
void CountDressedPlayers(int sideSlot, int currentTeam);
// The computer general manager dresses the slot's team for its next game.
void AutoDressRoster(int sideSlot, int currentTeam);

void AutofillForwardDepth(int sideSlot, int currentTeam);
void AutofillDefenseDepth(int sideSlot, int currentTeam);
void AutofillPowerPlayDepth(int sideSlot, int currentTeam);
void AutofillPenaltyKillDepth(int sideSlot, int currentTeam);
void AutofillGoalieDepth(int sideSlot, int currentTeam);
// Forward lines, defence pairs, extra-attacker and shootout ranks.
void RunLineAutofill(int sideSlot, int currentTeam);

}  // namespace teams
