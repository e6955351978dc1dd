/*
 * Supplies scripted values until they run out, then generator draws, as fractions or dice.
 */
#include "gamescreen/display_dice.h"

#include <cmath>

namespace gamescreen {

double DisplayDice::Draw() {
  if (pos_ < script_.size()) return script_[pos_++];
  return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

int DisplayDice::Int(int n) {
  if (n < 1) return 1;
  // With n = 6 a draw of 0.5 gives 4; the cap turns a scripted 1.0 into 6, not 7.
  int v = static_cast<int>(std::floor(Draw() * n + 1));
  return v > n ? n : v;
}

}  // namespace gamescreen
