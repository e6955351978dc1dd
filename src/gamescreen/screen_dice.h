// The screen's own dice, the generator of what is only seen or heard and
// draws nothing of the game's: sound variants and volumes, the jitter of the
// markers and animations. (The play-step display and the marker grid's
// search roll the game's dice.) While a ScreenDice lives, league::RandomInt
// draws from View().ShowDice instead of the game's generator.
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
