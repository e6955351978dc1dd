/*
 * Swaps the screen's dice into league::Dice() for as long as a ScreenDice lives, so league draws
 * inside that scope leave the game's sequence where it was.
 */
#include "gamescreen/screen_dice.h"

#include <utility>

#include "gamescreen/view_state.h"
#include "league/dice.h"

namespace gamescreen {

namespace {

// The game's dice and the screen's change places.
void SwapDice() {
  const league::DiceState screen = View().ShowDice;
  View().ShowDice = league::Dice();
  league::Dice() = screen;
}

}  // namespace

ScreenDice::ScreenDice() {
  const int depth = View().ShowDiceDepth;
  View().ShowDiceDepth = depth + 1;
  // Only the outermost guard swaps; a second swap inside it would bring the game's dice back.
  if (depth == 0) SwapDice();
}

ScreenDice::~ScreenDice() {
  const int depth = View().ShowDiceDepth - 1;
  View().ShowDiceDepth = depth;
  if (depth == 0) SwapDice();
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
