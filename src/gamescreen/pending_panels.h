// Calls into other parts of the game screen that are not built on this
// branch yet. The lead removes this file when the parts meet.
#pragma once

namespace gamescreen {

// The on-ice refresh of the markers (a drawing: does nothing here).
void RefreshIcePlayers();

}  // namespace gamescreen
