// The game screen loaded and shown for a test, as a window of its own over
// it shows it: the activation starts no game.
#pragma once

#include <gtest/gtest.h>

#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "gamescreen/window/game_screen_window.h"

namespace testing_support {

inline void ShowGameScreenQuietly() {
  ASSERT_TRUE(gamescreen::LoadGameScreen());
  engine::ShownGame().PlayFlagC = 1;
  gamescreen::GameScreenForm().Show();
  engine::ShownGame().PlayFlagC = 0;
}

}  // namespace testing_support
