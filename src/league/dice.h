// The program's one source of chance. Every die goes through RandomInt or
// RandomSkewedCount, which draw from one uniform generator of reals in [0, 1).
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace league {

// The generator state, a value so that an evaluate-only run can save it and
// put it back (looking at an estimate never changes the game).
struct DiceState {
  std::mt19937 engine{20180101u};
  // When scripted, draws come from here first (tests drive a chosen path).
  std::vector<float> script;
  std::size_t scriptPos = 0;
  bool scripted = false;
  bool fallBackToEngine = false;  // after the script: engine draws, or an error
};

DiceState& Dice();
void ResetDiceState();

// Seeds the generator (start-up seeds it once from the clock).
void SeedRandom(std::uint32_t seed);
// One uniform draw 0 <= r < 1, single precision.
float RandomDraw();
// A die of n faces: Int(r * n + 1). 1..n for n >= 1; 1 for n = 0.
int RandomInt(int n);
// A phrase variant 1..20, weighted towards the first ones; n is not used.
int RandomSkewedCount(int n = 20);

// Replaces the generator with a scripted sequence for its lifetime.
//   ScriptedRandom dice{0.30f, 0.99f};
class ScriptedRandom {
 public:
  ScriptedRandom(std::initializer_list<float> values, bool thenEngine = false);
  explicit ScriptedRandom(std::vector<float> values, bool thenEngine = false);
  ~ScriptedRandom();
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;
  std::size_t Used() const;

 private:
  DiceState saved_;
};

}  // namespace league
