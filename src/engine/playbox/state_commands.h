// Live game state kept by the play commands: the calls the game screen's
// buttons, the keyboard, the computer coach and the internet host make
// through the same entry points. Part of GameState (game_state.h).
#pragma once

#include <string>

#include "engine/state_types.h"

namespace engine {

struct CommandState {
  // --- the option buttons as the engine reads them ---
  // OffenseCommand(1..4) captions, which change with the faceoff; the call word
  // is taken from them ("2-Aggressive" gives "AGGRESSIVE").
  Arr<std::string, 0, 4> OffenseCaptions{{"", "1-Balanced", "2-Aggressive", "3-Safe", "4-Clear"}};
  // --- pass list ---
  int PrevCarrierPosition = 0;  // PlayStep as a pass-list call began
  int PrevCarrierSlot = 0;      // ShooterSlot then (first element of SideValueC)
  // --- simulate ahead ---
  std::string ZoomMessage;  // last refusal shown ("Invalid Zoom Choice!")
};

}  // namespace engine
