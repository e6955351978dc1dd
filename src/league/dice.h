// The program's one source of chance. Every die goes through RandomInt or
// RandomSkewedCount, which draw from one uniform generator of reals in [0, 1).
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace league {

// The uniform generator: xoshiro256** seeded through splitmix64. Small,
// fast and of good statistical quality; its state is a plain value.
class UniformBits {
 public:
  constexpr explicit UniformBits(std::uint64_t seed = 20180101u) { Seed(seed); }

  constexpr void Seed(std::uint64_t seed) {
    for (std::uint64_t& word : s_) {
      seed += 0x9e3779b97f4a7c15ull;
      std::uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
      word = z ^ (z >> 31);
    }
  }

  constexpr std::uint64_t operator()() {
    const std::uint64_t result = Rotate(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotate(s_[3], 45);
    return result;
  }

  friend constexpr bool operator==(const UniformBits&, const UniformBits&) = default;

  // A draw moves the state by a linear map over GF(2), so many draws at once
  // are a table: the state each single set bit would reach, summed by XOR.
  using JumpTable = std::array<std::array<std::uint64_t, 4>, 256>;
  static constexpr JumpTable MakeJump(int draws) {
    JumpTable table{};
    for (std::size_t bit = 0; bit < 256; ++bit) {
      UniformBits unit;
      unit.s_ = {};
      unit.s_[bit / 64] = std::uint64_t{1} << (bit % 64);
      for (int i = 0; i < draws; ++i) unit();
      table[bit] = unit.s_;
    }
    return table;
  }
  // The same map read a byte of the state at a time: for each of the 32
  // bytes, the sum of every value it can hold, so a jump is 32 lookups.
  using WindowTable = std::array<std::array<std::array<std::uint64_t, 4>, 256>, 32>;
  static constexpr void MakeWindows(const JumpTable& bits, WindowTable& windows) {
    for (std::size_t w = 0; w < 32; ++w) {
      windows[w][0] = {};
      for (std::size_t v = 1; v < 256; ++v) {
        const auto& rest = windows[w][v & (v - 1)];
        const auto& low = bits[w * 8 + static_cast<std::size_t>(std::countr_zero(v))];
        for (std::size_t k = 0; k < 4; ++k) windows[w][v][k] = rest[k] ^ low[k];
      }
    }
  }
  constexpr void Jump(const WindowTable& windows) {
    std::array<std::uint64_t, 4> next{};
    for (std::size_t w = 0; w < 32; ++w) {
      const auto& image = windows[w][(s_[w / 8] >> (w % 8 * 8)) & 0xff];
      for (std::size_t k = 0; k < 4; ++k) next[k] ^= image[k];
    }
    s_ = next;
  }

 private:
  static constexpr std::uint64_t Rotate(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::array<std::uint64_t, 4> s_{};
};

// The generator state, a value so that an evaluate-only run can save it and
// put it back (looking at an estimate never changes the game).
struct DiceState {
  UniformBits engine{};
  // When scripted, draws come from here first (tests drive a chosen path).
  std::vector<float> script;
  std::size_t scriptPos = 0;
  bool scripted = false;
  bool fallBackToEngine = false;  // after the script: engine draws, or an error
};

namespace detail {
// The one state, constant-initialised so that no start-up order can see it unmade.
extern constinit DiceState diceState;
float ScriptedDraw();
// Skips of at least this many draws jump by table instead of drawing.
inline constexpr int kJumpDraws = 1000;
void JumpDraws(UniformBits& engine, int n);

// The top 24 bits of the next output.
inline std::int32_t EngineBits(DiceState& d) { return static_cast<std::int32_t>(d.engine() >> 40); }
// 24 random bits give every single-precision value in [0, 1) a step of 2^-24.
inline float DrawOfBits(std::int32_t b) { return static_cast<float>(b) * (1.0f / 16777216.0f); }
inline float EngineDraw(DiceState& d) { return DrawOfBits(EngineBits(d)); }
}  // namespace detail

inline DiceState& Dice() { return detail::diceState; }
void ResetDiceState();

// Seeds the generator (start-up seeds it once from the clock).
void SeedRandom(std::uint32_t seed);

// One uniform draw 0 <= r < 1, single precision.
inline float RandomDraw() {
  DiceState& d = detail::diceState;
  if (d.scripted) [[unlikely]]
    return detail::ScriptedDraw();
  return detail::EngineDraw(d);
}

// n draws whose results nothing reads: the generator ends where n dice
// would leave it, without working out their faces.
inline void SkipDraws(int n) {
  DiceState& d = detail::diceState;
  if (d.scripted) [[unlikely]] {
    for (int i = 0; i < n; ++i) detail::ScriptedDraw();
    return;
  }
  if (n >= detail::kJumpDraws) {
    detail::JumpDraws(d.engine, n);
    return;
  }
  // Nothing on the way can script the dice: the generator steps in a local
  // copy, which stays in registers.
  UniformBits engine = d.engine;
  for (int i = 0; i < n; ++i) engine();
  d.engine = engine;
}

namespace detail {
// Int(r * n + 1) worked out in double, as the die is defined.
inline int FaceOfDraw(float r, int n) {
  const double x = static_cast<double>(r) * static_cast<double>(n) + 1.0;
  const int i = static_cast<int>(x);  // rounds towards zero; Int rounds down
  if (n >= 0) return i;                // x >= 1 there: rounding towards zero is rounding down
  return x < i ? i - 1 : i;
}
// The same face from the engine's 24 bits b, where r = b / 2^24. For
// -2^29 <= n < 2^29, |b * n| + 2^24 < 2^53, so the double r * n + 1 above is
// exactly (b * n + 2^24) / 2^24 and its Int is floor(b * n / 2^24) + 1: the
// arithmetic shift, which rounds down for negative n too.
inline constexpr unsigned kExactFaces = 1u << 29;
constexpr bool FacesFromBits(int n) { return static_cast<unsigned>(n) + kExactFaces < 2 * kExactFaces; }
inline int FaceOfBits(std::int32_t b, int n) { return static_cast<int>((std::int64_t{b} * n) >> 24) + 1; }
}  // namespace detail

// A die of n faces: Int(r * n + 1). 1..n for n >= 1; 1 for n = 0.
inline int RandomInt(int n) {
  DiceState& d = detail::diceState;
  if (!d.scripted && detail::FacesFromBits(n)) [[likely]]
    return detail::FaceOfBits(detail::EngineBits(d), n);
  return detail::FaceOfDraw(RandomDraw(), n);
}

// The generator taken into a local for a stretch of dice that nothing on
// the way can script (only while Dice().scripted is false): it stays in
// registers and is stored back once, as the holder ends. Each die is the
// one RandomInt or RandomDraw would give.
class HeldDice {
 public:
  HeldDice() : engine_(detail::diceState.engine) {}
  ~HeldDice() { detail::diceState.engine = engine_; }
  HeldDice(const HeldDice&) = delete;
  HeldDice& operator=(const HeldDice&) = delete;

  static constexpr bool kHeld = true;

  // The face RandomInt(n) reads off a die's 24 bits b.
  static int FaceOf(std::int32_t b, int n) {
    if (detail::FacesFromBits(n)) [[likely]]
      return detail::FaceOfBits(b, n);
    return detail::FaceOfDraw(detail::DrawOfBits(b), n);
  }
  int Int(int n) { return FaceOf(Bits(), n); }
  float Draw() { return detail::DrawOfBits(Bits()); }
  // A test of the die worked out once as the bound of its bits (BitsBound).
  bool Below(std::int32_t bound) { return Bits() < bound; }

 private:
  std::int32_t Bits() { return static_cast<std::int32_t>(engine_() >> 40); }
  UniformBits engine_;
};

// The dice as RandomInt and RandomDraw give them, a script included: the
// general path beside HeldDice, with the same faces where none is scripted.
struct GameDice {
  static constexpr bool kHeld = false;
  int Int(int n) { return RandomInt(n); }
  float Draw() { return RandomDraw(); }
};

// For a test of a die's 24 bits b that holds for every b below some bound
// and for none from it (a rising face or draw set against a figure), that
// bound, found by the test itself from a guess near it.
template <class Test>
std::int32_t BitsBound(double guess, Test holds) {
  constexpr std::int32_t kAll = std::int32_t{1} << 24;
  std::int32_t b = guess > 0 ? (guess < kAll ? static_cast<std::int32_t>(guess) : kAll) : 0;  // NaN too
  while (b > 0 && !holds(b - 1)) --b;
  while (b < kAll && holds(b)) ++b;
  return b;
}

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
