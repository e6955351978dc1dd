// The developer's play trace: its text, asked Yes/No when the switch is set;
// No ends the program before the play is shown.
#include <gtest/gtest.h>

#include "engine/flow/play_trace.h"
#include "engine/game_state.h"
#include "engine/screen_port.h"
#include "engine/state_screen.h"
#include "league/program_state.h"
#include "league/team_file.h"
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
    g.TraceStrength = " 5- 5";
    league::Teams().LeagueTeams[7].City = "Harbor Town";
    league::Teams().LeagueTeams[8].City = "Lakeside";
    league::Program().GameTeam = {0, 7, 8};
    g.TraceFromFaceoff = 1;
    g.TraceZoneDrawWon = 0;
    g.PlayTextCount = 0;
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
  EXPECT_NE(text.find("\rPlayStartedWithFaceoff: 1\rFaceoffWonInOpponentZone: 0\r"), std::string::npos) << text;
  // The counts after the play, recounted, each with its sign's blank.
  const std::string after = " " + std::to_string(g.SkatersOnIce[1]) + "- " + std::to_string(g.SkatersOnIce[2]);
  EXPECT_NE(text.find("\r\r" + after + "\rPlayresult:SAVE"), std::string::npos) << text;
  EXPECT_EQ(text.substr(0, text.find('\r')), "Harbor Town Lakeside   5- 5");
  EXPECT_EQ(league::Program().MessageText, text);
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
