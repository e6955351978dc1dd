#include "engine/game_state.h"

#include <gtest/gtest.h>

#include "app/program_state.h"
#include "engine/game_copy.h"
#include "engine/state_screen.h"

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

// The screen's fields of the game live apart from GameState; the one reset
// puts both back, so a new game never shows the last game's screen.
TEST(GameStateTest, ResetPutsBackTheScreensFieldsOfTheGameWithIt) {
  ResetProgramState();
  Game().IceState = "RUSH";
  ScreenState& s = ShownGame();
  s.ResumedGame = "Y";
  s.IceQuality = 4;
  s.PbpTextLines = {"", "1 19:40 VIS"};
  s.ShownPlayCount = 12;
  s.IcePositionX(1, 3) = 0.4;
  s.LocalSlotA = 2;
  s.PlayFlagC = 1;

  ResetGameState();
  EXPECT_EQ(Game().IceState, "");
  EXPECT_EQ(s.ResumedGame, "N");
  EXPECT_EQ(s.IceQuality, 10);  // "Ice: 10" at a new game
  EXPECT_TRUE(s.PbpTextLines.empty());
  EXPECT_EQ(s.ShownPlayCount, 0);
  EXPECT_EQ(s.IcePositionX(1, 3), 0.0);
  EXPECT_EQ(s.LocalSlotA, 0);
  EXPECT_EQ(s.PlayFlagC, 0);
}

// An evaluate-only run works on the live state and puts back its copy: what
// the run wrote to the screen's fields goes, what the screen held stays.
TEST(GameStateTest, AGameCopyPutsBackTheScreensFieldsAsWellAsTheGame) {
  ResetProgramState();
  Game().PlayCall = "SAFE";
  ShownGame().PbpTextLines = {"", "held"};
  ShownGame().IcePositionY(2, 5) = 0.25;
  ShownGame().KeyWaiting = 1;
  const GameCopy copy;
  Game().PlayCall = "SHOOT";
  ShownGame().PbpTextLines.push_back("written by the run");
  ShownGame().IcePositionY(2, 5) = 0.55;
  ShownGame().KeyWaiting = 0;
  ShownGame().ChosenListRow = 3;

  copy.Restore();
  EXPECT_EQ(Game().PlayCall, "SAFE");
  EXPECT_EQ(ShownGame().PbpTextLines, (std::vector<std::string>{"", "held"}));
  EXPECT_EQ(ShownGame().IcePositionY(2, 5), 0.25);
  EXPECT_EQ(ShownGame().KeyWaiting, 1);
  EXPECT_EQ(ShownGame().ChosenListRow, 0);
}

}  // namespace
}  // namespace engine
