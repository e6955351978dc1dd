// A game of two six-player sides for the play resolution tests: slots 1-3
// forwards, 4-5 defencemen, 6 the goalie, all on the ice at the position of
// their slot. Side 1 "VIS" (names V1..V6), side 2 "HOM" (H1..H6).
#pragma once

#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/resolution/resolution.h"
#include "league/dice.h"
#include "league/player_record.h"
#include "support/fixture.h"

namespace engine::testing {

// Scripted dice of one stage after another's.
inline std::vector<float> Join(std::vector<float> a, const std::vector<float>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class ResolutionTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override;

  static league::PlayerRecord& P(int side, int slot);
  static league::StatLine& S(int side, int slot, int set);
  // The draw that makes RandomInt(n) give k.
  static float Die(int k, int n) { return (static_cast<float>(k) - 0.5f) / static_cast<float>(n); }
  // Empties every on-ice position of a side.
  static void ClearIce(int side);
};

}  // namespace engine::testing
