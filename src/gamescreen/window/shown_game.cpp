/*
 * Prepares the game first, then clears NoDisplay on the prepared state, so that play starts with
 * its display on.
 */
#include "gamescreen/window/shown_game.h"

#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/headless_game.h"

namespace gamescreen {

void StartHomeCoachedGame(int visitors, int home) {
  engine::PrepareNewGame(visitors, home, "C", "H");
  engine::Game().NoDisplay = 0;
  engine::StartGame();
}

}  // namespace gamescreen
