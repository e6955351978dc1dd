// Sound effects, crowd reactions and the goal-song cut-off.
#include "gamescreen/video/sound_effects.h"

#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "gamescreen/window/game_screen_window.h"
#include "engine/game_state.h"
#include "league/setup_file.h"
#include "league/team_file.h"

namespace gamescreen {
namespace {

using engine::Game;

class SoundEffectsTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    league::SetupRecord& s = league::Settings().ProgramSetup;
    s.SoundVolume = 80;
    s.GoalMusicVolume = 50;
    league::Program().GameTeam = {0, 1, 2};
    for (int t = 1; t <= 2; ++t) league::Teams().LeagueTeams[t].InUse = 1;
    // Side 2, the home team, is the scoring side unless a test changes it; GameOver "N" keeps the
    // final-buzzer rule for goal songs out of play.
    Game().PlayStartSide = 2;
    Game().GameOver = "N";
  }
  // Puts the code in step slot 4 and points StepIndex at that same slot, since the effect is taken
  // from the current step. The dice are scripted just before the call; draws are used in order,
  // the variant first where there is one, then the volume.
  void Play(int code, std::vector<float> draws = {}) {
    Game().StepSound[4] = code;
    View().StepIndex = 4;
    ScriptGameDice(std::move(draws));
    PlaySoundEffect();
  }
};

TEST_F(SoundEffectsTest, EachCodePlaysItsFileOnItsPlayer) {
  // At a volume setting of 80 a draw of 0.5 gives 40 for most effects and the whistle's 0.0 gives
  // 24 (80 x 0.3), while the post expects 100 and the anthems the plain 80. Effects with one fixed
  // file script only the volume draw. The cheer's ten-sided die does not name the file directly:
  // face 2 gives Cheer 4, face 7 gives Cheer 1.
  struct Case {
    int code;
    std::vector<float> draws;
    const char* file;
    bool anthem;
    int volume;  // -1: not checked
  } cases[] = {
      {1, {Face(2, 10), 0.5f}, "VZ Cheer 4.wav", false, 40},
      {1, {Face(7, 10), 0.5f}, "VZ Cheer 1.wav", false, 40},
      {2, {Face(3, 3), 0.0f}, "VZ Referee Whistle 3.wav", false, 24},
      {3, {Face(10, 10), 0.5f}, "VZ QV Pass 10.wav", false, 40},
      {4, {Face(1, 2), 0.5f}, "VZ QV Puck Hit Boards 1.wav", false, 40},
      {5, {Face(2, 3), 0.5f}, "VZ QV Slapshot 2.wav", false, 40},
      {6, {0.5f}, "VZ QV Hit 2.wav", false, 40},
      {7, {0.5f}, "VZ QV Wristshot.wav", false, 40},
      {8, {0.5f}, "VZ QV Glove Save.wav", false, 40},
      {9, {0.5f}, "VZ Boo.wav", false, 40},
      {16, {0.5f}, "VZ QV Hit Into Boards.wav", false, 40},
      {21, {0.5f}, "VZ QV Hit Post.wav", false, 100},
      {81, {}, "USA_anthem_short 3.mp3", true, 80},
      {82, {}, "CAN_anthem_short 3.mp3", true, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    device = RecordingDevice{};
    Play(c.code, c.draws);
    RecordingPlayer& used = c.anthem ? device.Anthem() : device.Action();
    RecordingPlayer& other = c.anthem ? device.Action() : device.Anthem();
    ASSERT_EQ(used.urls.size(), 1u);
    EXPECT_EQ(used.urls[0], Sound(c.file));
    EXPECT_TRUE(other.urls.empty());
    EXPECT_EQ(used.volume, c.volume);
  }
}

TEST_F(SoundEffectsTest, UnknownCodesAndAHiddenScreenPlayNothing) {
  Play(42, {0.5f});
  EXPECT_TRUE(device.Action().urls.empty());
  screen.shown = false;
  // With this option on, a shown screen would clear code 3 to 0, as the next test expects; that it
  // stays 3 shows the hidden screen is dealt with first.
  league::Settings().ProgramSetup.GoalSoundEffectsOnly = 1;
  Play(3, {Face(1, 10), 0.5f});
  EXPECT_TRUE(device.Action().urls.empty());
  EXPECT_EQ(Game().StepSound[4], 3) << "a hidden screen consumes nothing";
}

TEST_F(SoundEffectsTest, HomeGoalsOnlyConsumesEveryOtherCode) {
  league::Settings().ProgramSetup.GoalSoundEffectsOnly = 1;
  Play(3, {Face(1, 10), 0.5f});
  EXPECT_TRUE(device.Action().urls.empty());
  // A suppressed code is set to 0, not just passed over; the home goal's 99 below still gets
  // through.
  EXPECT_EQ(Game().StepSound[4], 0);
  Play(99);
  ASSERT_EQ(device.Anthem().urls.size(), 1u);
  EXPECT_EQ(device.Anthem().urls[0], Sound("VZ Cheer 5.wav"));
}

TEST_F(SoundEffectsTest, SoundVolumeZeroSilencesEffectsButNotTheBuzzer) {
  league::Settings().ProgramSetup.SoundVolume = 0;
  Play(7, {0.5f});
  EXPECT_TRUE(device.Action().urls.empty());
  device.Action().volume = 33;
  Play(10);
  ASSERT_EQ(device.Action().urls.size(), 1u);
  EXPECT_EQ(device.Action().urls[0], Sound("VZ buzzer.wav"));
  EXPECT_EQ(device.Action().volume, 33) << "the buzzer keeps the player's volume";
  Play(81);
  EXPECT_EQ(device.Anthem().volume, 0) << "an anthem starts at the effects volume";
}

TEST_F(SoundEffectsTest, TheGoalSongIsTheScorersSongOrTheCheerAndStartsTheCutOff) {
  league::TeamRecord& home = league::Teams().LeagueTeams[2];
  home.GoalSongFile = " Our Song ";
  home.GoalSongSet = 1;
  // Not zero beforehand, so that the 0 after the call proves the count was restarted.
  View().GoalMusicTicks = 7;
  Play(99);
  ASSERT_EQ(device.Anthem().urls.size(), 1u);
  EXPECT_EQ(device.Anthem().urls[0], Sound("Our Song.wav"));
  EXPECT_EQ(View().GoalMusicTicks, 0);

  home.GoalSongSet = 0;
  Play(99);
  EXPECT_EQ(device.Anthem().Url(), Sound("VZ Cheer 5.wav"));
}

// A name with a "/" or a control character plays nothing; a backslash or a
// colon is part of a file name of the sound folder.
TEST_F(SoundEffectsTest, AGoalSongNameOutsideTheSoundFolderPlaysNothing) {
  league::TeamRecord& home = league::Teams().LeagueTeams[2];
  home.GoalSongSet = 1;
  for (const char* name : {"../../secret", "sub/song", "tab\tsong"}) {
    SCOPED_TRACE(name);
    home.GoalSongFile = name;
    Play(99);
    // The list is not emptied between names, so finding it empty here covers the names tried
    // before as well.
    EXPECT_TRUE(device.Anthem().urls.empty());
  }
  for (const std::string name : {"..\\x", "C:song"}) {
    SCOPED_TRACE(name);
    home.GoalSongFile = name;
    Play(99);
    ASSERT_FALSE(device.Anthem().urls.empty());
    EXPECT_EQ(device.Anthem().urls.back(), Sound(name + ".wav"));
  }
}

TEST_F(SoundEffectsTest, AtTheFinalBuzzerTheGoalSongPlaysOnlyForAHomeWin) {
  Game().GameOver = "Y";
  // With the game over the score decides, not the scoring side: 3 against 3 is no win and plays
  // nothing, 4 against 3 plays the song.
  Game().PlayStartSide = 1;
  Game().Goals[1] = 3;
  Game().Goals[2] = 3;
  ui::Timer& cutOff = GameScreenForm().PlateTimer;
  cutOff.SetEnabled(false);
  Play(99);
  EXPECT_TRUE(device.Anthem().urls.empty());
  EXPECT_FALSE(cutOff.Enabled()) << "nothing played, nothing to cut off";
  Game().Goals[2] = 4;
  Play(99);
  EXPECT_EQ(device.Anthem().Url(), Sound("VZ Cheer 5.wav")) << "the home team's song, not the last scorer's";
  EXPECT_TRUE(cutOff.Enabled());
}

TEST_F(SoundEffectsTest, BoosOfAVisitorsGoalQuietenWithTheMargin) {
  // margin 0: 80 x (0.3 + 0.2 x 0.5) = 32, no reduction
  Play(98, {0.5f, Face(1, 3), Face(1, 3)});
  EXPECT_EQ(device.Action().volume, 32);
  // margin 6: both reductions whatever the dice: 32 x 0.7 = 22.4 -> 22, x 0.5 = 11
  Game().Goals[1] = 6;
  // Goals[2] is still 0, so the margin is 6. The first draw sets the base volume as before; the
  // two three-sided dice now show their highest face, and both cuts happen all the same.
  Play(98, {0.5f, Face(3, 3), Face(3, 3)});
  EXPECT_EQ(device.Action().volume, 11);
  EXPECT_EQ(device.Action().Url(), Sound("VZ Boo.wav"));
}

TEST_F(SoundEffectsTest, StopEmptiesAllThreePlayers) {
  StopSoundEffects();
  // Stopping is done by loading an empty url, which is recorded as one entry even on a player that
  // has not played anything.
  for (RecordingPlayer* p : {&device.Anthem(), &device.Crowd(), &device.Action()}) {
    ASSERT_EQ(p->urls.size(), 1u);
    EXPECT_EQ(p->urls[0], "");
  }
}

// Volume follows the level times 60: 0.9 gives 54 and 0.5 gives 30, but 0.1575 expects 10 although
// the product is 9.45, so rounding that product to the nearest number would not do. Codes 66 and
// 90 share the same boo files.
TEST_F(SoundEffectsTest, CrowdReactionsPlayTheirFileAtAtMostSixty) {
  struct Case {
    int code;
    float level;
    float draw;
    const char* file;
    int volume;
  } cases[] = {
      {60, 0.9f, Face(5, 5), "VZ Short Cheer 5.mp3", 54},
      {61, 0.0f, Face(2, 3), "VZ Cheer Loud 2.mp3", 60},  // no level: full loudness
      {66, 0.5f, Face(1, 2), "VZ Boo 1.mp3", 30},
      {90, 0.5f, Face(2, 2), "VZ Boo 2.mp3", 30},
      {70, 0.1575f, Face(1, 2), "VZ Ohh 1.mp3", 10},
      {80, 1.0f, Face(3, 5), "VZ Applause 3.mp3", 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    device = RecordingDevice{};
    Game().CrowdCode[4] = c.code;
    Game().CrowdLevel[4] = c.level;
    View().StepIndex = 4;
    ScriptGameDice({c.draw});
    PlayCrowdReaction();
    ASSERT_EQ(device.Crowd().urls.size(), 1u);
    EXPECT_EQ(device.Crowd().urls[0], Sound(c.file));
    EXPECT_EQ(device.Crowd().volume, c.volume);
  }
  device = RecordingDevice{};
  Game().CrowdCode[4] = 5;
  PlayCrowdReaction();
  EXPECT_TRUE(device.Crowd().urls.empty());
}

// The variant and the volume are the game's own dice, drawn while shown.
TEST_F(SoundEffectsTest, AHeardSoundDrawsTheGamesDice) {
  // Three draws are scripted for two uses: scriptPos 2 shows that the third was left alone.
  ScriptGameDice({Face(7, 10), 0.5f, 0.5f});
  // A copy taken before the call, to compare with afterwards: the separate ShowDice must not
  // advance when a sound draws from the game's dice.
  const league::DiceState screen = View().ShowDice;
  Game().StepSound[4] = 3;
  View().StepIndex = 4;
  PlaySoundEffect();
  EXPECT_EQ(league::Dice().scriptPos, 2u) << "a variant and a volume";
  EXPECT_EQ(device.Action().Url(), Sound("VZ QV Pass 7.wav"));
  EXPECT_EQ(View().ShowDice.engine, screen.engine);
  EXPECT_EQ(View().ShowDice.scriptPos, screen.scriptPos);
}

}  // namespace
}  // namespace gamescreen
