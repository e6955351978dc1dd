// A game between two small teams with the built-in phrases loaded, for
// driving the commentary with scripted dice.
#pragma once

#include <string>

#include "engine/commentary/commentary.h"
#include "engine/game_state.h"
#include "league/dice.h"
#include "support/fixture.h"
#include "support/test_host.h"

namespace engine {

// The draw that makes RandomInt(n) give k.
inline float Roll(int k, int n) { return (static_cast<float>(k) - 0.5f) / static_cast<float>(n); }

class CommentaryTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override;
  // A player with his names in a roster slot.
  void AddPlayer(int side, int slot, const std::string& first, const std::string& last);
  // Lines 1..PlayTextCount of the play text.
  std::vector<std::string> Lines() const;

  testing_support::TestHost host;
  int tallies = 0;
};

}  // namespace engine
