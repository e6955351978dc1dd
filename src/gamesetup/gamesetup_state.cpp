#include "gamesetup/gamesetup_state.h"

#include <memory>

namespace gamesetup {

GameSetupState& GameSetup() {
  static GameSetupState s;
  return s;
}

void ResetGameSetupState() {
  GameSetupState& s = GameSetup();
  std::destroy_at(&s);
  std::construct_at(&s);
}

}  // namespace gamesetup
