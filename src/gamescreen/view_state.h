// The game screen's run-time state: what it shows and remembers between
// plays, apart from the game state (engine::Game()), which it only reads
// (drawing makes no engine decision). Each part of the screen keeps its own
// fields in its own struct; ViewState joins them.
#pragma once

#include "gamescreen/panels/state_panels.h"
#include "gamescreen/presentation/state_show.h"
#include "gamescreen/redraw/state_redraw.h"
#include "gamescreen/rink/state_rink.h"
#include "gamescreen/video/state_video.h"
#include "gamescreen/window/state_window.h"
#include "league/dice.h"

namespace gamescreen {

struct ViewState : WindowState, ShowState, PanelState, VideoState, RedrawState, RinkState {
  // The screen's own dice (ScreenDice): what is only seen or heard never
  // draws from the game's generator.
  league::DiceState ShowDice;
  int ShowDiceDepth = 0;  // nested guards swap once
};

// The game screen's state.
ViewState& View();
// Back to the start value (a new program state, or a test).
void ResetViewState();

}  // namespace gamescreen
