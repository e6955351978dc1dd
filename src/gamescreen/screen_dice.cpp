#include "gamescreen/screen_dice.h"

#include <utility>

#include "gamescreen/view_state.h"
#include "league/dice.h"

namespace gamescreen {

ScreenDice::ScreenDice() {
  if (View().ShowDiceDepth++ == 0) std::swap(league::Dice(), View().ShowDice);
}

ScreenDice::~ScreenDice() {
  if (--View().ShowDiceDepth == 0) std::swap(league::Dice(), View().ShowDice);
}

double ScreenDraw() {
  ScreenDice dice;
  return league::RandomDraw();
}

int ScreenInt(int n) {
  ScreenDice dice;
  return league::RandomInt(n);
}

}  // namespace gamescreen
