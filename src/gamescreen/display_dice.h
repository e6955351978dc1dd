// The rink view's own chance: the marker grid's search, the turnover push
// and the jitter. Drawing never draws from the game's generator, so a game
// shown and the same game unshown end the same.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace gamescreen {

class DisplayDice {
 public:
  DisplayDice() : DisplayDice(20240101u) {}
  explicit DisplayDice(std::uint32_t seed) : engine_(seed) {}
  // A uniform draw 0 <= r < 1; a scripted value first while any is left.
  double Draw();
  // A die of n faces, 1..n (1 for n below 1).
  int Int(int n);
  // Tests drive a chosen path.
  void Script(std::vector<double> values) {
    script_ = std::move(values);
    pos_ = 0;
  }
  std::size_t ScriptLeft() const { return script_.size() - pos_; }

 private:
  std::mt19937 engine_;
  std::vector<double> script_;
  std::size_t pos_ = 0;
};

}  // namespace gamescreen
