#include "engine/game_state.h"

#include "engine/state_screen.h"

namespace engine {

namespace {
// The start value, made once: a reset copies it over the live state in
// place of building and clearing a whole new state every game.
const GameState kFreshGame{};
const ScreenState kFreshScreen{};
}  // namespace

void ResetGameState() {
  Game() = kFreshGame;
  ShownGame() = kFreshScreen;
}

}  // namespace engine
