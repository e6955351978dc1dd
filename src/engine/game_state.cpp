#include "engine/game_state.h"

namespace engine {

namespace {
// The start value, made once: a reset copies it over the live state in
// place of building and clearing a whole new state every game.
const GameState kFreshGame{};
}  // namespace

void ResetGameState() { Game() = kFreshGame; }

}  // namespace engine
