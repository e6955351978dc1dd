// The game screen's own state for showing a play, the film and log, the redraw.
#pragma once

namespace gamescreen {

struct ShowState {};

}  // namespace gamescreen
