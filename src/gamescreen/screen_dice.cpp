#include "gamescreen/screen_dice.h"

#include <utility>

#include "gamescreen/view_state.h"

namespace gamescreen {

ScreenDice::ScreenDice() {
  if (View().ShowDiceDepth++ == 0) std::swap(league::Dice(), View().ShowDice);
}

ScreenDice::~ScreenDice() {
  if (--View().ShowDiceDepth == 0) std::swap(league::Dice(), View().ShowDice);
}

}  // namespace gamescreen
