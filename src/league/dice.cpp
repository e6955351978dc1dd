#include "league/dice.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace league {

namespace detail {
constinit DiceState diceState{};

float ScriptedDraw() {
  DiceState& d = diceState;
  if (d.scriptPos < d.script.size()) return d.script[d.scriptPos++];
  if (!d.fallBackToEngine) throw std::logic_error("scripted dice exhausted");
  return EngineDraw(d);
}

namespace {
// Set true to check every jump against drawing the same dice one by one.
constexpr bool kCheckJump = false;

// Made on the first long skip (a few million instructions, once), then
// read a byte at a time: 256 KiB kept for the rest of the run.
const UniformBits::WindowTable& JumpWindows() {
  static const auto windows = [] {
    auto made = std::make_unique<UniformBits::WindowTable>();
    UniformBits::MakeWindows(UniformBits::MakeJump(kJumpDraws), *made);
    return made;
  }();
  return *windows;
}
}  // namespace

void JumpDraws(UniformBits& engine, int n) {
  UniformBits drawn = engine;
  if constexpr (kCheckJump)
    for (int i = 0; i < n; ++i) drawn();
  for (; n >= kJumpDraws; n -= kJumpDraws) engine.Jump(JumpWindows());
  for (; n > 0; --n) engine();
  if constexpr (kCheckJump)
    if (!(engine == drawn)) std::abort();
}
}  // namespace detail

void ResetDiceState() { Dice() = DiceState{}; }

void SeedRandom(std::uint32_t seed) { Dice().engine.Seed(seed); }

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

ScriptedRandom::ScriptedRandom(std::vector<float> values, bool thenEngine) : saved_(Dice()) {
  DiceState& d = Dice();
  d.script = std::move(values);
  d.scriptPos = 0;
  d.scripted = true;
  d.fallBackToEngine = thenEngine;
}

ScriptedRandom::~ScriptedRandom() { Dice() = saved_; }

std::size_t ScriptedRandom::Used() const { return Dice().scriptPos; }

}  // namespace league
