#include "app/program_state.h"

#include "league/league_state.h"

void ResetProgramState() {
  league::ResetLeagueState();
}
