// The screen's own dice, for what only the formations' jitter draws. While
// a ScreenDice lives, league::RandomInt draws from View().ShowDice, so these
// draws leave the game's dice alone. The play-step display, the marker
// grid's search, the shot video, the rink animations and the sounds draw the
// game's own dice, as a shown game does.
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
