// A copy of the game in progress for an evaluate-only run: the game state
// and the screen's fields of it, put back together, so a run that works on
// the live state leaves no trace on either.
#pragma once

#include "engine/game_state.h"
#include "engine/state_screen.h"

namespace engine {

struct GameCopy {
  GameState game = Game();
  ScreenState screen = ShownGame();
  void Restore() const {
    Game() = game;
    ShownGame() = screen;
  }
};

}  // namespace engine
