#include <stdexcept>

#include "engine/flow/flow.h"
#include "engine/flow/flow_internal.h"
#include "flow_fixture.h"
#include <cstdlib>
#include "league/program_state.h"
#include "engine/internet_calls.h"
#include "engine/screen_port.h"

namespace engine {
namespace {

class GameClockTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    Game().PeriodEndingFlag = 1;  // the end-of-period commentary is the commentary's
  }
  // Runs the clock step; the game-end display belongs to the presentation,
  // not in this branch yet, so a finished game stops at that call.
  void Advance(double seconds) {
    Game().PlaySeconds = seconds;
    league::ScriptedRandom dice({}, true);
    try {
      AdvanceClock();
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), "ShowPlayResult is not built yet");
      EXPECT_EQ(Game().GameOver, "Y");
    }
  }
};

TEST_F(GameClockTest, PlayTimeComesOffTheClockAndNeverPutsTimeBack) {
  GameState& g = Game();
  Advance(12.5);
  EXPECT_EQ(g.ClockSeconds, 1188);  // 1187.5, halves to even
  Advance(-3);
  EXPECT_EQ(g.ClockSeconds, 1188);
}

TEST_F(GameClockTest, PeriodEndRestartsAtFullLength) {
  GameState& g = Game();
  g.ClockSeconds = 5;
  g.IceState = "OFFENSE-ZONE";
  g.PuckSide = 2;
  Advance(8);
  EXPECT_EQ(g.Period, 2);
  EXPECT_EQ(g.ClockSeconds, 1200);
  EXPECT_EQ(g.IceState, "FACEOFF-CENTER-1");
  EXPECT_EQ(g.PuckSide, 1);
}

// A shown game's pending line change ends with the period; a mid-period play
// or a game without the screen leaves it.
// Every period end the clock processes leaves its mark, which stays; a play
// that leaves a second on the clock, or an overtime goal that ends the game
// before the period's end, leaves none.
TEST_F(GameClockTest, APeriodEndProcessedLeavesItsMark) {
  struct Case {
    int period, clock;
    double play;
    int goals2, marked;
  };
  const Case cases[] = {
      {1, 8, 8, 0, 1},     // the clock at 0: the period ends
      {1, 8, 7, 0, 0},     // one second left
      {3, 8, 8, 1, 1},     // the game's end is a period end too
      {4, 200, 10, 1, 0},  // sudden death: the goal ends it mid-period
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.period << " " << c.clock << " " << c.play);
    ResetGameState();
    FlowTest::SetUp();
    GameClockTest::SetUp();
    league::Rules().OvertimeLength = 1;
    GameState& g = Game();
    g.Period = c.period;
    g.ClockSeconds = c.clock;
    g.Goals[2] = c.goals2;
    g.IceState = "NEUTRAL-ZONE";
    Advance(c.play);
    EXPECT_EQ(g.PeriodEndedFlag, c.marked);
  }
  // The next period's plays keep it.
  ResetGameState();
  FlowTest::SetUp();
  GameClockTest::SetUp();
  GameState& g = Game();
  g.ClockSeconds = 5;
  Advance(8);
  ASSERT_EQ(g.Period, 2);
  Advance(20);
  EXPECT_EQ(g.ClockSeconds, 1180);
  EXPECT_EQ(g.PeriodEndedFlag, 1);
}

TEST_F(GameClockTest, PeriodEndClearsTheLineChangePendingOnAShownScreen) {
  struct PendingScreen : ScreenPort {
    bool visible = true;
    int shown = 0;
    bool Visible() const override { return visible; }
    void ShowPendingLineChange() override { ++shown; }
  };
  struct Case {
    bool visible;
    int clock;  // seconds left before a play of 8
    bool cleared;
  };
  for (const Case& c : {Case{true, 8, true}, Case{true, 9, false}, Case{false, 5, false}}) {
    SCOPED_TRACE(::testing::Message() << c.visible << " " << c.clock);
    ResetGameState();
    FlowTest::SetUp();
    GameClockTest::SetUp();
    GameState& g = Game();
    g.ClockSeconds = c.clock;
    g.IceState = "DEFENSE-ZONE";
    g.PlayFlagB = 1;
    g.PendingChangeSide = 2;
    g.LineChangePendingVisible = 1;
    g.LineChangePendingCaption = " * Line Change Pending: Smith ";
    PendingScreen screen;
    screen.visible = c.visible;
    SetScreenPort(&screen);
    Advance(8);
    SetScreenPort(nullptr);
    EXPECT_EQ(g.PlayFlagB, c.cleared ? 0 : 1);
    EXPECT_EQ(g.PendingChangeSide, c.cleared ? 0 : 2);
    EXPECT_EQ(g.LineChangePendingVisible, c.cleared ? 0 : 1);
    EXPECT_EQ(screen.shown, c.cleared ? 1 : 0);
  }
}

// Each clock step: the game screen's pointer is the hourglass while a
// simulate-ahead target is pending, the options window's too when the game
// is shown; the host sends its update after the clock, and once more after a
// period's end that leaves the game going.
TEST_F(GameClockTest, PointersAndHostUpdatesOfTheClockStep) {
  struct PointerScreen : ScreenPort {
    int screenPointer = -1, optionsPointer = -1;
    bool Visible() const override { return true; }
    void SetGameScreenPointer(int p) override { screenPointer = p; }
    void SetGameOptionsPointer(int p) override { optionsPointer = p; }
  };
  struct Case {
    const char* target;
    int noDisplay, clock;  // seconds left before a play of 8
    const char* goals2;    // home goals after regulation's end (visitors 2)
    int screenPointer, optionsPointer, updates;
  };
  const Case cases[] = {
      {"NONE", 0, 100, "", 0, -1, 1},
      {"End 3rd Period", 0, 100, "", 11, 11, 1},
      {"End 3rd Period", 1, 100, "", 11, -1, 1},
      {"3rd Period - 1 Minute", 0, 67, "", 0, -1, 1},  // reached at 59: the run ends
      {"NONE", 0, 8, "2", 0, -1, 2},                    // tied: overtime follows
      {"NONE", 0, 8, "3", 0, -1, 2},                    // decided: the game end sends the second
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.target << " " << c.noDisplay << " " << c.clock << " " << c.goals2);
    ResetGameState();
    FlowTest::SetUp();
    GameClockTest::SetUp();
    league::Rules().OvertimeLength = 1;
    GameState& g = Game();
    g.Period = 3;
    g.ClockSeconds = c.clock;
    g.PendingAction = c.target;
    g.NoDisplay = c.noDisplay;
    g.Goals[1] = 2;
    g.Goals[2] = *c.goals2 ? std::atoi(c.goals2) : 2;
    g.IceState = "NEUTRAL-ZONE";
    int updates = 0;
    InternetSenders senders;
    senders.SendUpdate = [&updates] { ++updates; };
    SetInternetSenders(senders);
    league::Program().InternetHost = "Y";
    league::Program().RemoteSlot = 2;  // a side coached from the other computer
    PointerScreen screen;
    SetScreenPort(&screen);
    Advance(8);
    SetScreenPort(nullptr);
    league::Program().InternetHost = "N";
    league::Program().RemoteSlot = 0;
    SetInternetSenders({});
    EXPECT_EQ(screen.screenPointer, c.screenPointer);
    EXPECT_EQ(screen.optionsPointer, c.optionsPointer);
    EXPECT_EQ(updates, c.updates);
  }
}

struct EndCase {
  const char* name;
  bool playoff;
  int length, type, shootout;
  int period;  // period whose end is played
  int goals2;
  const char* ice;
  const char* gameOver;
  int periodAfter;
  int clockAfter;
};

TEST_F(GameClockTest, DecisionAtTheEndOfRegulationAndOvertime) {
  const EndCase cases[] = {
      {"regular, no overtime, no shootout: tie", false, 0, 0, 0, 3, 0, "", "Y", 3, 0},
      {"regular, no overtime, shootout", false, 0, 0, 1, 3, 0, "SHOOTOUT", "N", 3, 0},
      {"regular, lead after regulation", false, 1, 0, 1, 3, 1, "", "Y", 3, 0},
      {"regular, sudden death: overtime", false, 1, 0, 2, 3, 0, "FACEOFF-CENTER-1", "N", 4, 300},
      {"regular, after sudden death: shootout", false, 1, 0, 2, 4, 0, "SHOOTOUT", "N", 4, 0},
      {"regular, after sudden death, no shootout: tie", false, 1, 0, 0, 4, 0, "", "Y", 4, 0},
      {"regular, continuous: another period", false, 2, 1, 2, 4, 0, "FACEOFF-CENTER-1", "N", 5, 600},
      {"playoff, no length, shootout", true, 0, 0, 3, 3, 0, "SHOOTOUT", "N", 3, 0},
      {"playoff, no length, no shootout: full periods", true, 0, 0, 0, 3, 0, "FACEOFF-CENTER-1", "N", 4, 1200},
      {"playoff, no length, no shootout, again", true, 0, 0, 0, 4, 0, "FACEOFF-CENTER-1", "N", 5, 1200},
      {"playoff, full period after overtime, no shootout", true, 4, 2, 0, 4, 0, "FACEOFF-CENTER-1", "N", 5, 1200},
  };
  for (const EndCase& c : cases) {
    ResetGameState();
    FlowTest::SetUp();
    GameClockTest::SetUp();
    league::Program().PlayoffGame = c.playoff ? "Y" : "N";
    auto& rules = league::Rules();
    (c.playoff ? rules.PlayoffOvertimeLength : rules.OvertimeLength) = static_cast<league::Byte>(c.length);
    (c.playoff ? rules.PlayoffOvertimeType : rules.OvertimeType) = static_cast<league::Byte>(c.type);
    (c.playoff ? rules.PlayoffShootout : rules.Shootout) = static_cast<league::Byte>(c.shootout);
    GameState& g = Game();
    g.Period = c.period;
    g.ClockSeconds = 4;
    g.Goals[1] = 2;
    g.Goals[2] = 2 + c.goals2;
    g.GoalieOtLoss = c.period > 3 ? 1 : 0;
    g.IceState = "NEUTRAL-ZONE";
    Advance(10);
    EXPECT_EQ(g.GameOver, c.gameOver) << c.name;
    EXPECT_EQ(g.Period, c.periodAfter) << c.name;
    if (std::string(c.ice) != "") {
      EXPECT_EQ(g.IceState, c.ice) << c.name;
    }
    if (c.clockAfter > 0) {
      EXPECT_EQ(g.ClockSeconds, c.clockAfter) << c.name;
    }
  }
}

TEST_F(GameClockTest, OvertimeGoalEndsSuddenDeathButNotAFullPeriod) {
  league::Rules().OvertimeLength = 1;
  GameState& g = Game();
  g.Period = 4;
  g.ClockSeconds = 200;
  g.Goals[2] = 1;
  Advance(10);
  EXPECT_EQ(g.GameOver, "Y");
  EXPECT_EQ(g.ClockSeconds, 190);

  ResetGameState();
  FlowTest::SetUp();
  league::Rules().OvertimeType = 2;
  g.Period = 4;
  g.ClockSeconds = 200;
  g.Goals[2] = 1;
  Advance(10);
  EXPECT_EQ(g.GameOver, "N");
  EXPECT_EQ(g.GoalieOtLoss, 1);
}

TEST_F(GameClockTest, SimulateAheadTargetRaisesTheStopRequest) {
  GameState& g = Game();
  g.Period = 2;
  g.ClockSeconds = 610;
  g.PendingAction = "2nd Period - 10 Minutes";
  Advance(5);
  EXPECT_EQ(g.PendingAction, "2nd Period - 10 Minutes");
  Advance(10);
  EXPECT_EQ(g.PendingAction, "NONE");
  EXPECT_EQ(g.StopRequest, 1);

  g.StopRequest = 0;
  g.PendingAction = "End 2nd Period";
  g.Period = 3;
  g.ClockSeconds = 50;
  Advance(5);
  EXPECT_EQ(g.PendingAction, "End 2nd Period");
  EXPECT_EQ(g.StopRequest, 0);
}

// The score text keeps printf's "%3d" for the visitors and reuses the
// buffer it is written into (the text it held must go).
TEST_F(GameClockTest, ScoreTextPadsTheVisitorsToThreePlaces) {
  struct Case {
    int visitors, home;
    const char* text;
  };
  const Case cases[] = {{0, 0, "  0-0"}, {3, 12, "  3-12"}, {12, 4, " 12-4"}, {123, 0, "123-0"}, {1234, 7, "1234-7"},
                        {-2, -1, " -2--1"}};
  std::string reused = "an older, longer text than any score";
  for (const Case& c : cases) {
    Game().Goals[1] = c.visitors;
    Game().Goals[2] = c.home;
    std::string fresh;
    flow::WriteScoreText(fresh);
    EXPECT_EQ(fresh, c.text);
    flow::WriteScoreText(reused);
    EXPECT_EQ(reused, c.text);
  }
}

TEST_F(GameClockTest, ShootoutTakesNoClock) {
  GameState& g = Game();
  g.IceState = "SHOOTOUT";
  g.ClockWordA = 7;
  Advance(30);
  EXPECT_EQ(g.ClockSeconds, 1200);
  EXPECT_EQ(g.ClockWordA, 7);
}

TEST_F(GameClockTest, IntermissionEndsShortInjuries) {
  GameState& g = Game();
  AddPlayer(1, 1, 1);
  AddPlayer(1, 2, 1);
  g.InjuryState(1, 1) = 2;
  g.InjuryState(1, 2) = 99;
  g.ClockSeconds = 3;
  Advance(5);
  EXPECT_EQ(g.InjuryState(1, 1), 0);
  EXPECT_EQ(g.InjuryState(1, 2), 99);
}

}  // namespace
}  // namespace engine
