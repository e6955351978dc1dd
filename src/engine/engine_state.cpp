#include "engine/engine_state.h"

#include "engine/flow.h"
#include "engine/game_state.h"
#include "engine/screen_port.h"

namespace engine {

void ResetEngineModuleState() {
  ResetGameState();
  SetScreenPort(nullptr);
  SetSpecialSeasonSurname("");
}

}  // namespace engine
