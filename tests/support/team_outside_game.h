// A team loaded as the program has it between games: the team the
// windows open on, in side slot 1.
#pragma once

#include "league/program_state.h"
#include "teams/loader/team_loader.h"

namespace testing_support {

inline void LoadTeamOutsideAGame(int team) {
  league::ProgramState& p = league::Program();
  p.GameInProgress = "N";
  p.CurrentTeam = team;
  p.SideSlot = 1;
  p.GameTeam[1] = team;
  teams::LoadTeam(team, 1);
}

}  // namespace testing_support
