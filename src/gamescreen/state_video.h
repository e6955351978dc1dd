// The game screen's own state for video steps, animation, sound and the announcer.
#pragma once

#include "league/dice.h"

namespace gamescreen {

struct VideoState {
  int StepIndex = 0;      // play-text line whose sound or crowd reaction plays
  int GoalSongTicks = 0;  // whole seconds the goal song has played
  int SpeakFlags = 0;     // 1 queued, 2 cut off and wait; left by the last speaker
  // The screen's own dice (ScreenDice): what is only seen or heard never
  // draws from the game's generator.
  league::DiceState ShowDice;
  int ShowDiceDepth = 0;  // nested guards swap once

  // owned by window; here until merged
  int PlateTimerEnabled = 0;  // the goal-song cut-off timer runs
};

}  // namespace gamescreen
