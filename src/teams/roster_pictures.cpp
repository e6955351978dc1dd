// Team pictures, player photos, captions and colours, the daily
// starting-goalie grid and the team history pane of the roster window.
#include "teams/roster_window.h"

namespace teams {

void QVROSTER::DisplayCoachImage() {}
void QVROSTER::DisplayLogo() {}
void QVROSTER::DisplayUniformImage() {}
void QVROSTER::DisplayRosterPhotoBar() {}
void QVROSTER::DisplayIndividualRosterPhoto() {}
void QVROSTER::DisplayArenaImage() {}
void QVROSTER::DisplayDailyGoalieGrid() {}
void QVROSTER::DisplayRosterGoalieImage() {}
void QVROSTER::DisplayHistory() {}
void QVROSTER::ShowCaptionsFirst() {}
void QVROSTER::ShowCaptionsSecond() {}

}  // namespace teams
