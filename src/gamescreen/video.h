// The game screen's video steps, animations, sounds and announcer: what the
// presentation, the window's commands and the main window call.
#pragma once

#include "gamescreen/announcer.h"
#include "gamescreen/narrator_table.h"
#include "gamescreen/play_step.h"
#include "gamescreen/rink_animations.h"
#include "gamescreen/shot_video.h"
#include "gamescreen/sound_effects.h"
#include "gamescreen/translation_editor_window.h"
