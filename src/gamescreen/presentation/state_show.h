// The game screen's own state for showing a play, the film and log.
#pragma once

#include <string>

#include "engine/state_types.h"

namespace gamescreen {

struct ShowState {
  // The zone code drawn on the rink: the formation's, "N" after a
  // neutral-zone placement, "" at a play's start.
  std::string LastDrawnZone;
  int PbpVisibleLines = 24;  // panel lines that fit, at most 24
  int LastPbpLabel = 0;      // label that took the play's last line
  bool PauseWasVisible = false;
};

}  // namespace gamescreen
