/*
 * Starts a new game with the home team on side 2 marked "H" and the visitors on side 1 marked "C":
 * flags first, then both teams, then the engine.
 */
#include "gamescreen/shown_game.h"

#include "engine/flow.h"
#include "engine/game_state.h"
#include "league/program_state.h"
#include "teams/team_loader.h"
#include "teams/team_slots.h"

namespace gamescreen {

void StartHomeCoachedGame(int visitors, int home) {
  league::ProgramState& p = league::Program();
  // The teams are loaded as for a game not yet under way.
  p.GameInProgress = "N";
  p.GameScreenShown = "N";
  p.SideControl = {"C", "C", "H"};
  // Indexed by side, like LoadTeam's second argument; element 0 belongs to no side.
  p.GameTeam = {0, visitors, home};
  teams::Slots().InjuryText.clear();
  teams::LoadTeam(visitors, 1);
  teams::LoadTeam(home, 2);
  engine::GameState& g = engine::Game();
  g.GameOver = "N";
  g.GameStopFlag = "N";
  g.PendingAction = "NONE";
  engine::InitNewGame();
  g.NoDisplay = 0;
  engine::StartGame();
}

}  // namespace gamescreen
