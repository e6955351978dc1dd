// Showing a play, the film and the play-by-play log, the now-playing panel,
// the formations and the redraw: what the other parts of the game screen call.
#pragma once

#include "gamescreen/presentation/film_recording.h"
#include "gamescreen/presentation/formations.h"
#include "gamescreen/presentation/now_playing.h"
#include "gamescreen/presentation/play_panel_texts.h"
#include "gamescreen/presentation/show_play.h"
#include "gamescreen/redraw/redraw.h"
#include "gamescreen/window/game_screen_port.h"
