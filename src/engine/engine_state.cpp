#include "engine/engine_state.h"

#include "engine/flow.h"
#include "engine/game_state.h"
#include "engine/incidents.h"
#include "engine/play_box_links.h"
#include "engine/screen_port.h"

namespace engine {

void ResetEngineModuleState() {
  ResetGameState();
  ResetFightTallies();
  SetScreenPort(nullptr);
  ResetPlayBoxLinks();
  SetSpecialSeasonSurname("");
}

}  // namespace engine
