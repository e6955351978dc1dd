#include "engine/engine_state.h"

#include "engine/game_state.h"
#include "engine/phrase_table.h"
#include "engine/screen_port.h"

namespace engine {

void ResetEngineModuleState() {
  ResetGameState();
  ResetPhraseTable();
  SetScreenPort(nullptr);
}

}  // namespace engine
