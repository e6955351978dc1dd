#include "league/dice.h"

#include <cmath>
#include <stdexcept>

namespace league {

namespace {
DiceState& State() {
  static DiceState s;
  return s;
}
}  // namespace

DiceState& Dice() { return State(); }

void ResetDiceState() { State() = DiceState{}; }

void SeedRandom(std::uint32_t seed) {
  State().engine.seed(seed);
}

float RandomDraw() {
  DiceState& d = State();
  if (d.scripted) {
    if (d.scriptPos < d.script.size()) return d.script[d.scriptPos++];
    if (!d.fallBackToEngine) throw std::logic_error("scripted dice exhausted");
  }
  // 24 random bits give every single-precision value in [0, 1) a step of 2^-24.
  std::uint32_t bits = d.engine() >> 8;
  return static_cast<float>(bits) * (1.0f / 16777216.0f);
}

int RandomInt(int n) {
  double r = RandomDraw();
  return static_cast<int>(std::floor(r * static_cast<double>(n) + 1.0));
}

int RandomSkewedCount(int) {
  int x = static_cast<int>(std::floor(static_cast<double>(RandomDraw()) * 100.0 + 1.0));
  if (x <= 30) return 1;
  double r = RandomDraw();
  int base;
  if (x <= 80)
    base = 0;
  else if (x <= 97)
    base = 5;
  else if (x <= 99)
    base = 10;
  else
    base = 15;
  return static_cast<int>(std::floor(r * 5.0 + base + 1.0));
}

ScriptedRandom::ScriptedRandom(std::initializer_list<float> values, bool thenEngine)
    : ScriptedRandom(std::vector<float>(values), thenEngine) {}

ScriptedRandom::ScriptedRandom(std::vector<float> values, bool thenEngine) : saved_(State()) {
  DiceState& d = State();
  d.script = std::move(values);
  d.scriptPos = 0;
  d.scripted = true;
  d.fallBackToEngine = thenEngine;
}

ScriptedRandom::~ScriptedRandom() { State() = saved_; }

std::size_t ScriptedRandom::Used() const { return State().scriptPos; }

}  // namespace league
