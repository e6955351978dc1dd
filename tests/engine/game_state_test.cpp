#include "engine/game_state.h"

#include <gtest/gtest.h>

#include "app/program_state.h"

namespace engine {
namespace {

TEST(GameStateTest, CopyIsIndependentAndResetRestoresStartValues) {
  ResetProgramState();
  Game().IceState = "OFFENSE-ZONE";
  Game().OnIce(6, 2) = 30;
  GameState copy = Game();
  copy.IceState = "RUSH";
  copy.OnIce(6, 2) = 31;
  EXPECT_EQ(Game().IceState, "OFFENSE-ZONE");
  EXPECT_EQ(Game().OnIce(6, 2), 30);

  ResetProgramState();
  EXPECT_EQ(Game().IceState, "");
  EXPECT_EQ(Game().OnIce(6, 2), 0);
  EXPECT_EQ(Game().SkatersOnIce[1], 5);
  EXPECT_EQ(Game().GameOver, "N");
  EXPECT_EQ(Game().PendingAction, "NONE");
}

}  // namespace
}  // namespace engine
