// Whole games with every sound and announcer option on, heard through the
// screen's sound and speech procedures: with no sound device and no voice
// they play to their end and record a video step for their shots; the
// sounds draw the game's dice, so the same game unshown goes its own way.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/commentary/video_steps.h"
#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "engine/play_observer.h"
#include "engine/playbox/playbox.h"
#include "engine/screen_port.h"
#include "gamescreen/video/announcer.h"
#include "gamescreen/video/sound_effects.h"
#include "gamescreen/view_state.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "platform/sound.h"
#include "support/generated_league.h"
#include "teams/loader/team_loader.h"

namespace gamescreen {
namespace {

using engine::Game;

// Plays each shown play's sounds, crowd and words as the presentation does.
struct HeardScreen : engine::ScreenPort {
  int plays = 0, steps = 0;
  std::set<std::string> stepResults;
  bool Visible() const override { return true; }
  void ShowPlay() override {
    engine::GameState& g = Game();
    ++plays;
    StopSoundEffects();
    for (int line = 1; line <= g.PlayTextCount; ++line) {
      View().StepIndex = line;
      const bool step = engine::StepRecordedAt(line);
      if (step) {
        ++steps;
        stepResults.insert(g.StepResult[line]);
        EXPECT_LE(line, engine::MaxVideoStep);
        EXPECT_TRUE(g.StepSide[line] == 1 || g.StepSide[line] == 2);
      }
      if (g.StepSound[line] >= 1 && !step) PlaySoundEffect();
      if (g.CrowdCode[line] > 0) PlayCrowdReaction();
      std::string text = g.PlayText[line];
      View().SpeakFlags = platform::SpeakPurgeAndWait;
      SpeakText(text);
    }
    std::string call = g.SpokenTimeText;
    if (call.size() > 3) SpeakText(call);
  }
};

class HeardGameTest : public testing_support::GeneratedLeagueTest {
 protected:
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    league::SetupRecord& s = league::Settings().ProgramSetup;
    s.InstantPlay = 2;  // two computer sides, shown without pauses
    s.SoundOn = 1;
    s.SoundVolume = 80;
    s.GoalMusicVolume = 80;
    s.NarratorOn = s.NarratorScoring = s.NarratorMisc = s.NarratorFullPbp = 1;
    s.NarratorVoice = 3;  // no voice of that index on this machine
    league::Program().SoundFolder = (dataRoot / "Sounds").string() + "/";
  }
  void TearDown() override {
    engine::SetScreenPort(nullptr);
    engine::SetPlayObserver(nullptr);
    GeneratedLeagueTest::TearDown();
  }
  // The headless game's start, with room for a shown game, whose play box
  // hands back to the screen after every play.
  static bool PlayGame(int visitors, int home) {
    league::ProgramState& program = league::Program();
    program.SideControl = {"C", "C", "C"};
    program.GameTeam = {0, visitors, home};
    teams::LoadTeam(visitors, 1);
    teams::LoadTeam(home, 2);
    engine::GameState& g = Game();
    g.GameOver = "N";
    g.GameStopFlag = "N";
    g.PendingAction = "NONE";
    engine::InitNewGame();
    engine::StartGame();
    for (int calls = 0; g.GameOver != "Y" && calls < 5000; ++calls) {
      g.StopRequest = 0;
      engine::SetPlayBox();
    }
    return g.GameOver == "Y";
  }
};

TEST_F(HeardGameTest, AGameWithSoundAndSpeechButNoDeviceOrVoicePlaysToItsEnd) {
  const league::GameRecord& game = league::ScheduleTables().Schedule[1];
  HeardScreen heard;
  engine::SetScreenPort(&heard);
  league::SeedRandom(77);
  ASSERT_TRUE(PlayGame(game.Team[1], game.Team[2]));
  EXPECT_GT(heard.plays, 20);
  EXPECT_GT(heard.steps, 0);
  EXPECT_TRUE(heard.stepResults.count("SAVE")) << "a saved shot was recorded";
  if (Game().Goals[1] + Game().Goals[2] > 0) {
    EXPECT_TRUE(heard.stepResults.count("GOAL")) << "a goal was recorded";
  }
  const league::DiceState shownDice = league::Dice();

  engine::SetScreenPort(nullptr);
  league::SeedRandom(77);
  ASSERT_TRUE(PlayGame(game.Team[1], game.Team[2]));
  // The sounds heard drew the game's dice: the unheard game goes its own way.
  EXPECT_NE(league::Dice().engine, shownDice.engine);
}

// The commentary records its shot steps only in a game played with its
// display; the rebound dropped in front of the net and a shootout attempt
// are recorded in every game.
TEST_F(HeardGameTest, OnlyAShownGamesCommentaryRecordsShotSteps) {
  struct StepWatch : engine::PlayObserver {
    int plays = 0, told = 0, dropped = 0;
    void PlayEnded() override {
      const engine::GameState& g = Game();
      ++plays;
      for (int line = 1; line <= std::min(g.PlayTextCount + 1, engine::MaxVideoStep); ++line) {
        if (!engine::StepRecordedAt(line)) continue;
        const bool attempt = g.StepIceState[line] == "SHOOTOUT" || g.StepIceState[line] == "PENALTY-SHOT";
        if (g.PlayText[line - 1] == "he dropped it in front of the net!" || attempt)
          ++dropped;
        else
          ++told;
      }
    }
  };
  const league::GameRecord& game = league::ScheduleTables().Schedule[1];
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.InstantPlay = 0;  // two computer sides without display
  StepWatch unshown;
  engine::SetPlayObserver(&unshown);
  league::SeedRandom(78);
  ASSERT_TRUE(engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished);
  EXPECT_GT(unshown.plays, 50);
  EXPECT_EQ(unshown.told, 0) << "no told shot of an unshown game has a step";

  setup.InstantPlay = 2;  // the same game shown
  StepWatch shown;
  engine::SetPlayObserver(&shown);
  league::SeedRandom(78);
  ASSERT_TRUE(PlayGame(game.Team[1], game.Team[2]));
  engine::SetPlayObserver(nullptr);
  EXPECT_GT(shown.plays, 50);
  EXPECT_GT(shown.told, 0) << "the shown game's told shots have their steps";
}

}  // namespace
}  // namespace gamescreen
