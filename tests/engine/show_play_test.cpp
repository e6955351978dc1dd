// The engine's half of showing a play and the announcer's calls: the screen
// finds them when the play is shown, and they are gone after the play either
// way.
#include <string>

#include "engine/flow.h"
#include "engine/screen_port.h"
#include "flow_fixture.h"

namespace engine {
namespace {

// Copies the four call strings while ShowPlay runs, since they are empty again once ShowPlayResult
// returns and a test could not read them then. The copies keep their last values until the next
// ShowPlay.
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
    // Play text is filled from index 1, so a count of 1 goes with PlayText[1].
    GameState& g = Game();
    g.PlayTextCount = 1;
    g.PlayText[1] = "a line";
    g.SpokenTimeText = "goal call";
    g.PenaltyAnnouncement = "penalty call";
    g.GoalieChangeSpeech = "goalie change";
    g.SpokenSummaryText = "period score";
  }
  // The port points at a member of this fixture, so it is unset before that member is destroyed.
  void TearDown() override {
    SetScreenPort(nullptr);
    FlowTest::TearDown();
  }
  static void ExpectCleared() {
    const GameState& g = Game();
    // The joined string is empty only if all four parts are, so one comparison covers them, and a
    // failure prints whatever was left.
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
    // One screen serves all the cases, so the count restarts here; Arrange then refills the
    // strings that the case before left cleared.
    screen.shown = 0;
    Arrange();
    Game().NoDisplay = c.noDisplay;
    Game().PlayResult = c.result;
    ShowPlayResult();
    ASSERT_EQ(screen.shown, c.shown);
    // In the unshown case the screen still holds the strings of the GOAL case, so they are
    // compared only after a showing. The clearing below is checked in every case.
    if (c.shown == 1) {
      EXPECT_EQ(screen.goal, "goal call");
      EXPECT_EQ(screen.penalty, c.penaltySeen);
      EXPECT_EQ(screen.faceoff, "goalie change");
      EXPECT_EQ(screen.score, "period score");
    }
    ExpectCleared();
  }
}

}  // namespace
}  // namespace engine
