// The game screen's own state for the game screen window and its commands.
#pragma once

namespace gamescreen {

struct WindowState {};

}  // namespace gamescreen
