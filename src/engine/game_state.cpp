#include "engine/game_state.h"

namespace engine {

void ResetGameState() { Game() = GameState{}; }

}  // namespace engine
