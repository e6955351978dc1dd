#include "engine/engine_state.h"

#include "engine/game_state.h"
#include "engine/screen_port.h"

namespace engine {

void ResetEngineModuleState() {
  ResetGameState();
  SetScreenPort(nullptr);
}

}  // namespace engine
