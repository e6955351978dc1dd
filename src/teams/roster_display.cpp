// The roster grid of the roster window: rows, column sets, cells, sorting
// and the panels under the grid.
#include "teams/roster_window.h"

namespace teams {

void QVROSTER::DisplayRoster() {}
void QVROSTER::GetTeamRatings() {}
void QVROSTER::DisplayRosterEstimatedToi() {}
void QVROSTER::RosterGrid_Click() {}
void QVROSTER::RosterGrid_DblClick() {}
void QVROSTER::RosterGrid_MouseDown(int) {}
void QVROSTER::RosterGrid_MouseMove() {}
void QVROSTER::RosterGrid_EnterCell() {}
void QVROSTER::RosterGridHeader_Click() {}

}  // namespace teams
