// The league builder's own dice: one std::mt19937 seeded from the caller's
// seed, turned into numbers by plain arithmetic (no library distributions,
// whose output differs between standard libraries), so a seed gives the
// same league everywhere. The program's dice (league::RandomInt) are never
// touched.
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace tools {

class BuilderRandom {
 public:
  explicit BuilderRandom(std::uint32_t seed) : gen_(seed) {}

  // Uniform in [0, 1).
  double Uniform() { return static_cast<double>(gen_()) / 4294967296.0; }
  double Uniform(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
  // Whole number lo..hi, both included.
  int Int(int lo, int hi) { return lo + static_cast<int>(Uniform() * (hi - lo + 1)); }
  bool Chance(double p) { return Uniform() < p; }
  // Mean 0, standard deviation 1: twelve uniforms less 6 (bounded at +-6).
  double Normal() {
    double s = 0;
    for (int i = 0; i < 12; ++i) s += Uniform();
    return s - 6.0;
  }
  template <class T>
  void Shuffle(std::vector<T>& v) {
    for (std::size_t i = v.size(); i > 1; --i)
      std::swap(v[i - 1], v[static_cast<std::size_t>(Int(0, static_cast<int>(i) - 1))]);
  }
  template <class T>
  const T& Pick(const std::vector<T>& v) {
    return v[static_cast<std::size_t>(Int(0, static_cast<int>(v.size()) - 1))];
  }

 private:
  std::mt19937 gen_;
};

}  // namespace tools
