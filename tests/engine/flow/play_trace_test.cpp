// The developer's play trace: its text, and that tracing leaves the game as
// it was (the switch aside).
#include <gtest/gtest.h>

#include "engine/flow/play_trace.h"
#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "support/fixture.h"

namespace {

class PlayTraceTest : public testing_support::ProgramTest {};

TEST_F(PlayTraceTest, TextAndSwitch) {
  engine::GameState& g = engine::Game();
  g.ClockSeconds = 1200;
  g.PlayResult = "SAVE";
  engine::ShownGame().PlaySummaryLine = "a / ";
  g.IceState = "OFFENSE-ZONE";
  g.SkatersOnIce = {0, 5, 4};
  const std::string text = engine::PlayDebugTraceText();
  EXPECT_NE(text.find("\rClockticks: 1200\r"), std::string::npos);
  // No lines: two empty lines between the summary and the next box.
  EXPECT_NE(text.find("\r\ra / \r\r\rNew Playbox: OFFENSE-ZONE\r"), std::string::npos);
  EXPECT_NE(text.find("\r\r 5- 4\rPlayresult:SAVE"), std::string::npos);
  g.PlayTraceSwitch = 1;
  engine::TracePlay();
  EXPECT_EQ(g.PlayTraceSwitch, 0);
  EXPECT_EQ(g.SkatersOnIce[2], 4);
}

}  // namespace
