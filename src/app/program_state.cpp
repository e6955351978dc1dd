#include "app/program_state.h"

#include "app/app_state.h"
#include "league/league_state.h"
#include "teams/teams_state.h"

void ResetProgramState() {
  league::ResetLeagueState();
  teams::ResetTeamsModuleState();
  app::ResetAppState();
}
