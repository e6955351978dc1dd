#include "engine/game_state.h"

namespace engine {

namespace {
GameState& Instance() {
  static GameState state;
  return state;
}
}  // namespace

GameState& Game() { return Instance(); }

void ResetGameState() { Instance() = GameState{}; }

}  // namespace engine
