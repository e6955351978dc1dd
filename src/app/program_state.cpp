#include "app/program_state.h"

#include "app/app_state.h"
#include "engine/engine_state.h"
#include "league/league_state.h"
#include "players/players_state.h"
#include "postgame/postgame_state.h"
#include "teams/teams_state.h"

void ResetProgramState() {
  league::ResetLeagueState();
  players::ResetPlayersModuleState();
  teams::ResetTeamsModuleState();
  engine::ResetEngineModuleState();
  postgame::ResetPostgameState();
  app::ResetAppState();
}
