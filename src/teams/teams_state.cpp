#include "teams/teams_state.h"

#include "teams/lines/ice_time.h"
#include "teams/loader/player_corrections.h"
#include "teams/loader/roster_corrections.h"
#include "teams/team_slots.h"

namespace teams {

// Each shared table of this module is put back here; add new ones below.
void ResetTeamsModuleState() {
  ResetTeamSlots();
  ResetPlayerCorrections();
  ResetRosterCorrections();
  ResetLineUsage();
}

}  // namespace teams
