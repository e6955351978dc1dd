// The announcer in a shown play: the words with each line, then the goal,
// penalty, goalie-change and period-score calls, each said once after the
// lines (and after the media players went quiet) and cleared either way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio_fixture.h"
#include "engine/game_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamescreen/presentation/show_play.h"
#include "gamescreen/video/shown_speech.h"
#include "gamescreen/window/shown_screen.h"
#include "league/record.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "support/test_host.h"

namespace gamescreen {
namespace {

// What the voice was given, with the scoreboard as it stood at that moment
// and how long the media players still had to play.
struct Heard {
  std::string text;
  int flags;
  std::string visitors, home, clock;
  int mediaLeft;
};

// A player still playing for a number of looks at it.
struct BusyPlayer : RecordingPlayer {
  // Playing() is const, so the count it uses up has to be mutable. Each look that answers true
  // costs one: from 2 the answers run true, true, false, and at 0 or below the answer stays false.
  mutable int pollsLeft = 0;
  bool Playing() const override {
    if (pollsLeft <= 0) return false;
    --pollsLeft;
    return true;
  }
};

struct BusyDevice : platform::SoundDevice {
  BusyPlayer players[3];
  // The channel's numeric value is the array index, so it has to stay within 0 to 2.
  platform::MediaPlayer& Player(platform::MediaChannel c) override { return players[static_cast<int>(c)]; }
  int Left() const { return players[0].pollsLeft + players[1].pollsLeft + players[2].pollsLeft; }
};

struct ScoreboardVoice : RecordingVoice {
  std::vector<Heard> heard;
  // Must be set before the first Speak(), which reads through it without a check; SetUp() does so
  // before it installs the voice.
  const BusyDevice* device = nullptr;
  void Speak(const std::string& text, int flags) override {
    RecordingVoice::Speak(text, flags);
    QvGamescreen& f = GameScreenForm();
    // The text is trimmed but the captions are kept as they stand, so expected sentences carry no
    // outer spaces while the team labels do, as in " Harbor Town 3 ".
    heard.push_back({league::Trim(text), flags, f.TeamLabel[1].Caption(), f.TeamLabel[2].Caption(),
                     f.ClockLabel.Caption(), device->Left()});
  }
};

class ShownSpeechTest : public AudioTest {
 protected:
  testing_support::TestHost host;
  BusyDevice busy;
  ScoreboardVoice heard;

  void SetUp() override {
    AudioTest::SetUp();
    league::Teams().LeagueTeams[7].City = "Harbor Town";
    league::Teams().LeagueTeams[8].City = "Lakeside";
    // Slot 1 is the visitors and slot 2 the home team, in the same order as Goals: team 7 with
    // Goals[1] = 3 gives the Harbor Town label, team 8 with Goals[2] = 1 the Lakeside one.
    league::Program().GameTeam = {0, 7, 8};
    heard.device = &busy;
    platform::SetSoundDevice(&busy);
    platform::SetSpeechVoice(&heard);
    league::SetupRecord& s = league::Settings().ProgramSetup;
    s.NarratorOn = 1;
    s.NarratorVoice = 0;
    testing_support::ShowGameScreenQuietly();
    engine::GameState& g = engine::Game();
    g.PlayTextCount = 2;
    g.PlayText[1] = "the puck is dropped";
    g.PlayText[2] = "he shoots and scores";
    g.Goals = {0, 3, 1};
    // 725 seconds are 12 x 60 + 5, the 12:05 that the tests expect on the clock.
    g.ClockSeconds = 725;
  }
  void TearDown() override {
    GameScreenForm().Hide();
    AudioTest::TearDown();
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const Heard& h : heard.heard) out.push_back(h.text);
    return out;
  }
  // Fills all four calls at once, so that where the narrator is on, the options alone decide which
  // are spoken. Each text is long enough not to be dropped as a short leftover.
  static void SetAllCalls() {
    engine::GameState& g = engine::Game();
    g.SpokenTimeText = " Harbor Town goal scored by a skater time of the goal ";
    g.PenaltyAnnouncement = " Lakeside penalty to a skater , two minutes for tripping ";
    g.GoalieChangeSpeech = "Lakeside goalie change , now in goal a goalie , ";
    g.SpokenSummaryText = " at the end of the first period , the score , ";
  }
  static void ExpectCallsCleared() {
    const engine::GameState& g = engine::Game();
    EXPECT_EQ(g.SpokenTimeText, "");
    EXPECT_EQ(g.PenaltyAnnouncement, "");
    EXPECT_EQ(g.GoalieChangeSpeech, "");
    EXPECT_EQ(g.SpokenSummaryText, "");
  }
};

TEST_F(ShownSpeechTest, TheGoalIsCalledOnceAfterTheLinesWithTheScoreboardUpToDate) {
  league::SetupRecord& s = league::Settings().ProgramSetup;
  s.NarratorScoring = s.NarratorMisc = 1;
  engine::GameState& g = engine::Game();
  g.AnnouncerLines[1] = " one minute remaining in the first period , ";
  g.AnnouncerLines[2] = "ab ";  // too short to be a sentence
  g.SpokenTimeText = " Harbor Town goal scored by a skater time of the goal ";
  // Six looks are left on two players together; the call may only come once both counts are used
  // up, which mediaLeft then shows as 0.
  busy.players[1].pollsLeft = 4;  // the goal song still on the anthem player
  busy.players[2].pollsLeft = 2;
  ShowPlayOnScreen();
  ASSERT_EQ(Texts(), (std::vector<std::string>{"one minute remaining in the first period ,",
                                               "Harbor Town goal scored by a skater time of the goal"}));
  EXPECT_EQ(heard.heard[0].flags, platform::SpeakQueued);
  const Heard& call = heard.heard[1];
  // No goalie change is set here, so the goal may queue; with one pending, the next test expects
  // SpeakPurgeAndWait instead.
  EXPECT_EQ(call.flags, platform::SpeakQueued);
  EXPECT_EQ(call.visitors, " Harbor Town 3 ");
  EXPECT_EQ(call.home, " Lakeside 1 ");
  EXPECT_EQ(call.clock, "12:05");
  EXPECT_EQ(call.mediaLeft, 0) << "the song ends before the call";
  EXPECT_EQ(GameScreenForm().ExtraPbpHeader.Caption(), "12:05");
  ExpectCallsCleared();
}

TEST_F(ShownSpeechTest, EachCallByItsOptionInOrderAndClearedEitherWay) {
  league::SetupRecord& s = league::Settings().ProgramSetup;
  const std::string goal = "Harbor Town goal scored by a skater time of the goal",
                    penalty = "Lakeside penalty to a skater , two minutes for tripping",
                    faceoff = "Lakeside goalie change , now in goal a goalie ,",
                    score = "at the end of the first period , the score ,";
  // Four option switches, then the sentences expected in speaking order. goalFlags is compared
  // only for the goal sentence, so the 0 in rows without it has no effect.
  const struct {
    const char* name;
    int scoring, fouls, misc, periodScores;
    std::vector<std::string> spoken;
    int goalFlags;
  } cases[] = {
      // A goalie change to follow (said or not): the goal is said to its end.
      {"goal", 1, 0, 0, 0, {goal}, platform::SpeakPurgeAndWait},
      {"penalty", 0, 1, 0, 0, {penalty}, 0},
      {"goalie change", 0, 0, 1, 0, {faceoff}, 0},
      {"period score", 0, 0, 0, 1, {score}, 0},
      {"all", 1, 1, 1, 1, {goal, penalty, faceoff, score},
       platform::SpeakPurgeAndWait},
      {"none", 0, 0, 0, 0, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    heard.heard.clear();
    s.NarratorScoring = c.scoring;
    s.NarratorFouls = c.fouls;
    s.NarratorMisc = c.misc;
    s.NarratorPeriodScores = c.periodScores;
    // Blanked so that 12:05 at the penalty call proves SpeakPlayCalls() itself refreshed the clock
    // before speaking; no ShowPlayOnScreen() runs in this test.
    GameScreenForm().ClockLabel.SetCaption("");
    busy.players[0].pollsLeft = 3;
    SetAllCalls();
    SpeakPlayCalls();
    EXPECT_EQ(Texts(), c.spoken);
    for (const Heard& h : heard.heard) {
      EXPECT_EQ(h.mediaLeft, 0);
      EXPECT_EQ(h.flags, h.text == goal ? c.goalFlags : platform::SpeakQueued);
      if (h.text == penalty) {
        EXPECT_EQ(h.clock, "12:05");
      }
    }
    // With nothing to say nobody waits for the players.
    EXPECT_EQ(busy.players[0].pollsLeft, c.spoken.empty() ? 3 : 0);
    ExpectCallsCleared();
  }
}

TEST_F(ShownSpeechTest, WithTheNarratorOffNothingIsSaidAndTheCallsStillGo) {
  league::SetupRecord& s = league::Settings().ProgramSetup;
  s.NarratorScoring = s.NarratorFouls = s.NarratorMisc = s.NarratorPeriodScores = s.NarratorFullPbp = 1;
  // Every option above is on, so this switch alone keeps the voice quiet.
  s.NarratorOn = 0;
  engine::Game().AnnouncerLines[1] = " one minute remaining in the first period , ";
  SetAllCalls();
  ShowPlayOnScreen();
  EXPECT_TRUE(heard.heard.empty());
  ExpectCallsCleared();
  // Short leftovers are not spoken either, and go the same way.
  s.NarratorOn = 1;
  // Scoring is still on and the narrator is back, so the length alone silences this one: trimmed,
  // it is a single character. It must still be emptied, or it would be left over for the next
  // play.
  engine::Game().SpokenTimeText = " 5 ";
  SpeakPlayCalls();
  EXPECT_TRUE(heard.heard.empty());
  ExpectCallsCleared();
}

TEST_F(ShownSpeechTest, FullPlayByPlaySaysEveryLineToItsEnd) {
  league::SetupRecord& s = league::Settings().ProgramSetup;
  s.NarratorFullPbp = 1;
  // SetUp() counted two lines; without the raise PlayText[3] would lie beyond the count.
  engine::Game().PlayTextCount = 3;
  engine::Game().PlayText[3] = "  the crowd roars  ";
  ShowPlayOnScreen();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"the puck is dropped", "he shoots and scores", "the crowd roars"}));
  // Each line cuts off what still waits and holds the caller until it is said, so the lines cannot
  // pile up in the voice's queue.
  for (const Heard& h : heard.heard) EXPECT_EQ(h.flags, platform::SpeakPurgeAndWait);
}

}  // namespace
}  // namespace gamescreen
