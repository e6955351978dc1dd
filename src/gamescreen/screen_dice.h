// The screen's own dice, the one generator of everything only seen or heard:
// sound variants and volumes, the jitter of the markers and animations, the
// marker grid's search. While a ScreenDice lives, league::RandomInt draws
// from View().ShowDice, so a game shown and the same game unshown draw the
// same game dice.
#pragma once

namespace gamescreen {

class ScreenDice {
 public:
  ScreenDice();
  ~ScreenDice();
  ScreenDice(const ScreenDice&) = delete;
  ScreenDice& operator=(const ScreenDice&) = delete;
};

// One uniform draw 0 <= r < 1 from the screen's dice.
double ScreenDraw();
// A die of n faces, 1..n (1 for n below 1), from the screen's dice.
int ScreenInt(int n);

}  // namespace gamescreen
