// Showing a play, the film and the play-by-play log, the now-playing panel,
// the formations and the redraw: what the other parts of the game screen call.
#pragma once

#include "gamescreen/film_recording.h"
#include "gamescreen/formations.h"
#include "gamescreen/now_playing.h"
#include "gamescreen/play_panel_texts.h"
#include "gamescreen/redraw.h"
#include "gamescreen/show_play.h"
#include "gamescreen/window/game_screen_port.h"
