/*
 * Brings the engine's shared state back to its start in one call; the screen port is left null
 * until it is set again.
 */
#include "engine/engine_state.h"

#include "engine/commentary/commentary_lines.h"
#include "engine/commentary/phrase_table.h"
#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/playbox/play_box_links.h"
#include "engine/screen_port.h"

namespace engine {

void ResetEngineModuleState() {
  ResetGameState();
  ResetPhraseTable();
  ResetCommentaryServices();
  SetScreenPort(nullptr);
  ResetPlayBoxLinks();
  SetSpecialSeasonSurname("");
}

}  // namespace engine
