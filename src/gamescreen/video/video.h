// The game screen's video steps, animations, sounds and announcer: what the
// presentation, the window's commands and the main window call.
#pragma once

#include "gamescreen/video/announcer.h"
#include "gamescreen/video/narrator_table.h"
#include "gamescreen/video/play_step.h"
#include "gamescreen/video/rink_animations.h"
#include "gamescreen/video/shot_video.h"
#include "gamescreen/video/sound_effects.h"
#include "gamescreen/video/translation_editor_window.h"
