// The screen's own dice. Sound variants, volumes and the jitter of the
// animations are drawn through league::RandomInt as usual, but while a
// ScreenDice lives the draws come from View().ShowDice, so a game shown and
// the same game unshown draw the same game dice.
#pragma once

namespace gamescreen {

class ScreenDice {
 public:
  ScreenDice();
  ~ScreenDice();
  ScreenDice(const ScreenDice&) = delete;
  ScreenDice& operator=(const ScreenDice&) = delete;
};

}  // namespace gamescreen
