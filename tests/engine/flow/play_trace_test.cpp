// The developer's play trace: its text, asked Yes/No when the switch is set;
// No ends the program before the play is shown.
#include <gtest/gtest.h>

#include "engine/flow/play_trace.h"
#include "engine/game_state.h"
#include "engine/screen_port.h"
#include "engine/state_screen.h"
#include "support/fixture.h"

namespace {

class PlayTraceTest : public testing_support::ProgramTest {
 protected:
  struct Asked : engine::ScreenPort {
    bool answer = true;
    int questions = 0;
    std::string prompt;
    bool AskYesNo(const std::string& text, bool) override {
      ++questions;
      prompt = text;
      return answer;
    }
  };
  static void OnePlay() {
    engine::GameState& g = engine::Game();
    g.ClockSeconds = 1200;
    g.PlayResult = "SAVE";
    engine::ShownGame().PlaySummaryLine = "a / ";
    g.IceState = "OFFENSE-ZONE";
    g.SkatersOnIce = {0, 5, 4};
  }
};

TEST_F(PlayTraceTest, TextAskedOnceAndTheSwitchClears) {
  engine::GameState& g = engine::Game();
  OnePlay();
  Asked screen;
  engine::SetScreenPort(&screen);
  engine::TracePlay();  // switch off: nothing asked
  EXPECT_EQ(screen.questions, 0);
  g.PlayTraceSwitch = 1;
  engine::TracePlay();
  engine::SetScreenPort(nullptr);
  ASSERT_EQ(screen.questions, 1);
  const std::string& text = screen.prompt;
  EXPECT_NE(text.find("\rClockticks: 1200\r"), std::string::npos) << text;
  // No lines: two empty lines between the summary and the next box.
  EXPECT_NE(text.find("\r\ra / \r\r\rNew Playbox: OFFENSE-ZONE\r"), std::string::npos) << text;
  EXPECT_NE(text.find("\rPlayresult:SAVE"), std::string::npos) << text;
  // Yes: the game goes on and the next play shows no trace.
  EXPECT_EQ(g.PlayTraceSwitch, 0);
}

TEST_F(PlayTraceTest, NoEndsTheProgram) {
  OnePlay();
  EXPECT_EXIT(
      {
        Asked screen;
        screen.answer = false;
        engine::SetScreenPort(&screen);
        engine::Game().PlayTraceSwitch = 1;
        engine::TracePlay();
        std::exit(3);  // not reached when No ends the program
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
