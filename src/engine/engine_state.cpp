#include "engine/engine_state.h"

#include "engine/commentary_lines.h"
#include "engine/game_state.h"
#include "engine/phrase_table.h"
#include "engine/screen_port.h"

namespace engine {

void ResetEngineModuleState() {
  ResetGameState();
  ResetPhraseTable();
  ResetCommentaryServices();
  SetScreenPort(nullptr);
}

}  // namespace engine
