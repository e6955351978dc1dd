// The engine's half of showing a play and the announcer's calls: the screen
// finds them when the play is shown, and they are gone after the play either
// way.
#include <string>

#include "engine/commentary/commentary_lines.h"
#include "engine/flow/flow.h"
#include "engine/screen_port.h"
#include "engine/state_screen.h"
#include "flow_fixture.h"

namespace engine {
namespace {

struct CallsSeen : ScreenPort {
  int shown = 0;
  std::string goal, penalty, faceoff, score;
  bool Visible() const override { return true; }
  void ShowPlay() override {
    const GameState& g = Game();
    ++shown;
    goal = g.SpokenTimeText;
    penalty = g.PenaltyAnnouncement;
    faceoff = g.GoalieChangeSpeech;
    score = g.SpokenSummaryText;
  }
};

class ShowPlayTest : public FlowTest {
 protected:
  CallsSeen screen;
  void SetUp() override {
    FlowTest::SetUp();
    SetScreenPort(&screen);
    league::Program().SideControl = {"C", "H", "H"};
    Game().PendingAction = "NONE";
  }
  // One play's text and calls.
  static void Arrange() {
    GameState& g = Game();
    g.PlayTextCount = 1;
    g.PlayText[1] = "a line";
    g.SpokenTimeText = "goal call";
    g.PenaltyAnnouncement = "penalty call";
    g.GoalieChangeSpeech = "goalie change";
    g.SpokenSummaryText = "period score";
    g.ShootingLevelDraw = 0;  // as an internet client's play box leaves it
  }
  void TearDown() override {
    SetScreenPort(nullptr);
    FlowTest::TearDown();
  }
  static void ExpectCleared() {
    const GameState& g = Game();
    EXPECT_EQ(g.SpokenTimeText + g.PenaltyAnnouncement + g.GoalieChangeSpeech + g.SpokenSummaryText, "");
  }
};

TEST_F(ShowPlayTest, TheScreenFindsTheCallsAndTheyGoAfterThePlay) {
  const struct {
    const char* name;
    int noDisplay;
    const char* result;
    int shown;
    const char* penaltySeen;
  } cases[] = {
      {"shown", 0, "SAVE", 1, "penalty call"},
      {"a goal waives the penalty's call", 0, "GOAL", 1, ""},
      {"unshown", 1, "SAVE", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    screen.shown = 0;
    Arrange();
    Game().NoDisplay = c.noDisplay;
    Game().PlayResult = c.result;
    ShowPlayResult();
    ASSERT_EQ(screen.shown, c.shown);
    if (c.shown == 1) {
      EXPECT_EQ(screen.goal, "goal call");
      EXPECT_EQ(screen.penalty, c.penaltySeen);
      EXPECT_EQ(screen.faceoff, "goalie change");
      EXPECT_EQ(screen.score, "period score");
    }
    ExpectCleared();
    // The next play box draws its shooting level afresh.
    EXPECT_EQ(Game().ShootingLevelDraw, 1);
  }
}

// The engine's half counts no play: a play is counted where it is shown
// (the screen's log of it), so a play without display or zoomed past is not.
// Every play stops the last one's sounds, shown or not (a zoom, a game
// without display); only a computer game's play held while its starting
// lineups are up returns before.
TEST_F(ShowPlayTest, EveryPlayStopsTheSoundEffects) {
  struct Sounds : CallsSeen {
    int stops = 0;
    bool lineupsUp = false;
    void StopSoundEffects() override { ++stops; }
    bool AwaitStartingLineups() override { return lineupsUp; }
  } sounds;
  SetScreenPort(&sounds);
  const struct {
    const char* what;
    const char* pending;
    int noDisplay;
    bool computers, lineupsUp;
    int stops;
  } cases[] = {
      {"shown", "NONE", 0, false, false, 1},
      {"a zoom", "End 1st Period", 0, false, false, 1},
      {"no display", "NONE", 1, false, false, 1},
      {"the lineups up in a computer game", "NONE", 0, true, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sounds.stops = 0;
    sounds.lineupsUp = c.lineupsUp;
    const char* coach = c.computers ? "C" : "H";
    league::Program().SideControl = {"", coach, coach};
    Game().PendingAction = c.pending;
    Game().NoDisplay = c.noDisplay;
    Arrange();
    ShowPlayResult();
    EXPECT_EQ(sounds.stops, c.stops);
  }
  SetScreenPort(&screen);
}

TEST_F(ShowPlayTest, OnlyTheScreenCountsAShownPlay) {
  const struct {
    const char* name;
    int noDisplay;
    const char* pending;
    int shown;
  } cases[] = {
      {"shown", 0, "NONE", 1},
      {"without display", 1, "NONE", 0},
      {"played ahead to a zoom target", 0, "End 2nd Period", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    screen.shown = 0;
    ShownGame().ShownPlayCount = 4;
    Arrange();
    Game().NoDisplay = c.noDisplay;
    Game().PendingAction = c.pending;
    ShowPlayResult();
    EXPECT_EQ(screen.shown, c.shown);
    EXPECT_EQ(ShownGame().ShownPlayCount, 4);
  }
}

// The clear after a play reaches every line written in it, also when the
// count has come down since: taken-back lines, the zone mark one past the
// last line, the announcer's line, a count reset without clearing the text.
TEST_F(ShowPlayTest, LinesWrittenBeyondTheFinalCountAreCleared) {
  const struct {
    const char* name;
    int finalCount;
  } cases[] = {{"lines taken back", 2}, {"count reset, text left", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameState& g = Game();
    for (int n = 1; n <= 7; ++n) AppendPlayLine("line " + std::to_string(n));
    g.PbpSideCodes[8] = "O";
    g.PbpSideCodes[7] = "N";
    g.AnnouncerLines[7] = "announced";
    if (c.finalCount == 0)
      g.PlayTextCount = 0;  // as the timeout's clear leaves it
    else
      while (g.PlayTextCount > c.finalCount) TakeBackLine();
    g.NoDisplay = 1;
    ShowPlayResult();
    for (int n = 0; n <= 100; ++n) {
      EXPECT_EQ(g.PlayText[n], "") << n;
      EXPECT_EQ(g.PbpSideCodes[n], "") << n;
    }
    for (int n = 0; n <= 150; ++n) EXPECT_EQ(g.AnnouncerLines[n], "") << n;
    // A later play clears as far as its own lines go.
    AppendPlayLine("next play");
    ShowPlayResult();
    EXPECT_EQ(g.PlayText[1], "");
  }
}

// A shown play's texts stay as shown; a play without display or zoomed past
// leaves none.
TEST_F(ShowPlayTest, AShownPlaysTextsStayAndAnUnshownPlaysGo) {
  const struct {
    const char* name;
    int noDisplay;
    const char* pending;
    int count;
    const char* line;
  } cases[] = {
      {"shown", 0, "NONE", 1, "a line"},
      {"without display", 1, "NONE", 0, ""},
      {"played ahead to a zoom target", 0, "End 2nd Period", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Arrange();
    GameState& g = Game();
    g.PbpLineCount = 0;
    AppendPbpLine("short line");
    g.PbpSideCodes[1] = "N";
    g.SideValueB[1] = 2;
    ShownGame().PbpLineKinds[1] = "H";
    ShownGame().PbpLineValues[1] = 1;
    g.NoDisplay = c.noDisplay;
    g.PendingAction = c.pending;
    ShowPlayResult();
    EXPECT_EQ(g.PlayTextCount, c.count);
    EXPECT_EQ(g.PlayText[1], c.line);
    EXPECT_EQ(g.PbpLineCount, c.count);
    EXPECT_EQ(g.PbpSideCodes[1], c.count == 1 ? "N" : "");
    EXPECT_EQ(g.SideValueB[1], c.count == 1 ? 2 : 0);
    // The screen empties the banners after showing them; an unseen play's go here.
    EXPECT_EQ(ShownGame().PbpLineKinds[1], c.count == 1 ? "H" : "");
    EXPECT_EQ(ShownGame().PbpLineValues[1], c.count == 1 ? 1 : 0);
    ExpectCleared();
  }
}

// Every play, shown or not, leaves the remembered play-box buttons enabled
// and ends a computer call asked for a human side.
TEST_F(ShowPlayTest, EveryPlayResetsTheRememberedButtonsAndTheComputersCall) {
  for (const int noDisplay : {0, 1}) {
    SCOPED_TRACE(noDisplay);
    GameState& g = Game();
    Arrange();
    g.NoDisplay = noDisplay;
    g.SavedRetreatEnabled = g.SavedShootEnabled = g.SavedPassEnabled = 0;
    g.CpuCallRequested = 1;
    ShowPlayResult();
    EXPECT_EQ(g.SavedRetreatEnabled, -1);
    EXPECT_EQ(g.SavedShootEnabled, -1);
    EXPECT_EQ(g.SavedPassEnabled, -1);
    EXPECT_EQ(g.CpuCallRequested, 0);
  }
}

}  // namespace
}  // namespace engine
