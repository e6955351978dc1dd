// The game screen window and its commands: the form, its activation and
// closing, and the entry points the launchers and the other parts of the
// screen call.
#pragma once

#include "gamescreen/window/game_screen_window.h"
