// A game's state put back to its opening faceoff, whatever an earlier game
// left: nobody on the ice or in the box, five skaters a side, the first
// period's whole clock. The sides' starting sixes are chosen after it.
#pragma once

#include "engine/game_state.h"
#include "league/rules_file.h"

namespace qt_tests {

inline void ClearIceForOpeningFaceoff() {
  engine::GameState& g = engine::Game();
  g.Period = 1;
  g.ClockSeconds = league::Rules().PeriodMinutes * 60;
  for (int side = 1; side <= 2; ++side) {
    g.SkatersOnIce(side) = 5;
    for (int slot = 1; slot <= 50; ++slot) {
      g.InPenaltyBox(side, slot) = 0;
      g.PenaltySeconds(side, slot) = g.MisconductSeconds(side, slot) = 0;
    }
    for (int position = 1; position <= 6; ++position) g.OnIce(position, side) = 0;
  }
}

}  // namespace qt_tests
