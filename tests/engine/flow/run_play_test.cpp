#include "engine/flow/flow.h"
#include "engine/play_observer.h"
#include "engine/screen_port.h"
#include "engine/state_screen.h"
#include "flow_fixture.h"
#include "league/game_plan.h"
#include "league/setup_file.h"

namespace engine {
namespace {

class RunPlayTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    GameState& g = Game();
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 6; ++k) {
        AddPlayer(side, k, k <= 3 ? k : k == 6 ? 5 : 4);
        g.OnIce(k, side) = k;
      }
    g.IceState = "NEUTRAL-ZONE";
    g.PlayCall = "BALANCED";
  }
};

TEST_F(RunPlayTest, StopRequestRunsNothing) {
  GameState& g = Game();
  g.StopRequest = 1;
  g.ShooterUsageLevel = 2;
  const GameState before = g;
  league::ScriptedRandom dice({});
  RunPlay();
  EXPECT_EQ(dice.Used(), 0u);
  EXPECT_EQ(g.ShooterUsageLevel, 0);
  EXPECT_EQ(g.PauseCaption, "Continue");
  EXPECT_EQ(g.PauseVisible, 1);
  EXPECT_EQ(g.IceState, before.IceState);
  EXPECT_EQ(g.ClockSeconds, before.ClockSeconds);
}

// A run ahead leaves the play while the starting line-ups are up on the
// screen; without a target, unshown, or with the line-ups put away, the play
// runs.
TEST_F(RunPlayTest, ARunAheadPlaysNothingWhileTheStartingLineupsAreUp) {
  struct LineupsScreen : ScreenPort {
    bool up = true;
    bool StartingLineupsShown() const override { return up; }
  };
  const struct {
    const char* pending;
    int noDisplay;
    bool lineupsUp, runs;
  } cases[] = {{"End 1st Period", 0, true, false},
               {"NONE", 0, true, true},
               {"End 1st Period", 1, true, true},
               {"End 1st Period", 0, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.pending) + " " + std::to_string(c.noDisplay) + " " + std::to_string(c.lineupsUp));
    SetUp();
    GameState& g = Game();
    g.PendingAction = c.pending;
    g.NoDisplay = c.noDisplay;
    g.ClockSeconds = 1000;
    g.LastPlayCall = "SAFE";
    g.ClearDestination.clear();
    LineupsScreen screen;
    screen.up = c.lineupsUp;
    SetScreenPort(&screen);
    {
      league::ScriptedRandom dice({Face(2, 4)}, true);
      RunPlay();
    }
    SetScreenPort(nullptr);
    EXPECT_EQ(g.ClockSeconds != 1000, c.runs);
    EXPECT_EQ(g.LastPlayCall, c.runs ? "BALANCED" : "SAFE");
    // The steps before the leave have run.
    EXPECT_EQ(g.ClearDestination, "DEFENSE-ZONE");
  }
}

TEST_F(RunPlayTest, InternetClientStopsAfterTheThreeOnThreeFormation) {
  GameState& g = Game();
  league::Program().InternetClient = "Y";
  league::GamePlans(1).ThreeOnThreeUnit = 2;  // one forward, two defencemen
  g.SkatersOnIce[1] = g.SkatersOnIce[2] = 3;
  g.ClockTenths = 4;
  league::ScriptedRandom dice({Face(2, 4)});
  RunPlay();
  EXPECT_EQ(g.OnIce(2, 1), 0);
  EXPECT_EQ(g.OnIce(3, 1), 0);
  EXPECT_EQ(g.OnIce(4, 1), 4);
  EXPECT_EQ(g.OnIce(2, 2), 0);
  EXPECT_EQ(g.OnIce(3, 2), 3);
  EXPECT_EQ(g.ClockTenths, 4);
}

TEST_F(RunPlayTest, PlayStartClearsTheLastPlaysCommentaryMarks) {
  GameState& g = Game();
  league::Program().InternetClient = "Y";  // the play stops once the marks are cleared
  g.LastNamedPlayer = "Abel";
  g.BreakoutCallDone = g.CarryUpIceDone = g.PressureDescribed = g.GoalReviewed = g.DelayedPenaltyAnnounced = 1;
  g.PlayerTableB(1, 3) = 4;
  g.PlayFlagD = 1;  // set by the faceoff just before this play
  g.TensionFlag = 1;  // a hit of the last play, whose stoppage has passed
  league::ScriptedRandom dice({Face(2, 4)});
  RunPlay();
  EXPECT_EQ(g.PrevLastNamedPlayer, "Abel");
  EXPECT_EQ(g.LastNamedPlayer, "");
  for (int mark : {g.BreakoutCallDone, g.CarryUpIceDone, g.PressureDescribed, g.GoalReviewed, g.DelayedPenaltyAnnounced,
                   g.PlayerTableB(1, 3), g.TensionFlag})
    EXPECT_EQ(mark, 0);
  EXPECT_EQ(g.PlayFlagD, 1);

  // The faceoff just before the play raised tempers: they last this play.
  g.PrevIceState = "FACEOFF";
  g.TensionFlag = 1;
  {
    league::ScriptedRandom again({Face(2, 4)});
    RunPlay();
  }
  EXPECT_EQ(g.TensionFlag, 1);
}

// A brawl's joiners are forgotten when the next play starts: a fight there
// without a brawl finds nobody left to penalise.
TEST_F(RunPlayTest, PlayStartForgetsTheLastBrawlsJoiners) {
  GameState& g = Game();
  league::Program().InternetClient = "Y";  // the play stops once the marks are cleared
  g.BrawlJoinerCount[1] = 2;
  g.BrawlJoinerCount[2] = 1;
  g.BrawlJoiner(1, 7) = g.BrawlJoiner(1, 8) = g.BrawlJoiner(2, 50) = 1;
  league::ScriptedRandom dice({Face(2, 4)});
  RunPlay();
  EXPECT_EQ(g.BrawlJoinerCount[1], 0);
  EXPECT_EQ(g.BrawlJoinerCount[2], 0);
  for (int side = 1; side <= 2; ++side)
    for (int slot = 0; slot <= 51; ++slot) EXPECT_EQ(g.BrawlJoiner(side, slot), 0) << side << " " << slot;
}

// Every sentence line goes, the first and the last of the table too, and
// a line already empty stays empty.
TEST_F(RunPlayTest, PlayStartClearsEveryAnnouncerLine) {
  GameState& g = Game();
  league::Program().InternetClient = "Y";  // the play stops once the lines are cleared
  for (int n : {0, 1, 2, 3, 4, 5, 74, 100, 101, 147, 148, 149, 150}) g.AnnouncerLines[n] = "TV Timeout";
  g.AnnouncerLines[75] = std::string(40, 'x');  // a line held outside the string itself
  league::ScriptedRandom dice({Face(2, 4)});
  RunPlay();
  for (int n = 0; n <= 150; ++n) EXPECT_EQ(g.AnnouncerLines[n], "") << n;
}

TEST_F(RunPlayTest, GoalieInNetIsMarkedAsPlayingThisGame) {
  GameState& g = Game();
  league::Program().SideControl = {"C", "H", "H"};
  league::Rules().NoComputerPlayCalls = 1;
  AddPlayer(2, 7, 1);
  struct Case {
    bool homeGoaliePulled;
    int homeGoalieMark, extraAttackerMark;
  };
  {
    league::ScriptedRandom dice({}, true);
    EvaluatePlayCall("BALANCED", true);
    EXPECT_EQ(teams::Slots().GamePlayers(1, 6).ConsecutiveGoalieGames[3], 0);  // an estimate marks nobody
  }
  for (const Case& c : {Case{false, 1, 0}, Case{true, 0, 0}}) {
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 7; ++slot) teams::Slots().GamePlayers(side, slot).ConsecutiveGoalieGames[3] = 0;
    g.OnIce(6, 2) = c.homeGoaliePulled ? 7 : 6;
    g.PlaySideTable[2] = c.homeGoaliePulled ? 1 : 0;
    g.IceState = "NEUTRAL-ZONE";
    g.PlayCall = "BALANCED";
    league::ScriptedRandom dice({Face(2, 4), Face(5, 10), Face(50, 100)}, true);
    RunPlay();
    EXPECT_EQ(teams::Slots().GamePlayers(1, 6).ConsecutiveGoalieGames[3], 1) << c.homeGoaliePulled;
    EXPECT_EQ(teams::Slots().GamePlayers(2, 6).ConsecutiveGoalieGames[3], c.homeGoalieMark) << c.homeGoaliePulled;
    EXPECT_EQ(teams::Slots().GamePlayers(2, 7).ConsecutiveGoalieGames[3], c.extraAttackerMark) << c.homeGoaliePulled;
  }
}

// The play balance's easing follows the play only in a shown game: an
// "Instant" game of two computer sides keeps counting its seconds past 300.
TEST_F(RunPlayTest, PlayBalanceEasesOnlyInAShownGame) {
  GameState& g = Game();
  league::Settings().ProgramSetup.InstantPlay = 0;
  struct Case {
    const char* home;
    bool shown;
  };
  for (const Case& c : {Case{"C", false}, Case{"H", true}}) {
    SCOPED_TRACE(c.home);
    league::Program().SideControl = {"C", "C", c.home};
    g.IceState = "NEUTRAL-ZONE";
    g.PlayCall = "BALANCED";
    g.PlayBalanceSeconds = 400;
    league::ScriptedRandom dice({}, true);
    RunPlay();
    if (c.shown)
      EXPECT_LT(g.PlayBalanceSeconds, 300);  // eased and restarted, then this play's seconds
    else
      EXPECT_GE(g.PlayBalanceSeconds, 400);
  }
}

// A delayed penalty signalled against the hosts while the visitors keep the
// puck: the plays that follow keep the offender marked until the whistle
// calls his penalty, whatever ends it (a turnover, a stoppage or a goal).
TEST_F(RunPlayTest, DelayedPenaltyIsCalledOnItsOffenderAtTheWhistle) {
  GameState& g = Game();
  league::Program().SideControl = {"C", "H", "H"};
  league::Rules().NoComputerPlayCalls = 1;  // each RunPlay runs one play
  const GameState start = g;
  for (int seed : {3, 5, 8, 13}) {
    g = start;
    g.IceState = "OFFENSE-ZONE";
    g.PuckSide = 1;
    g.OtherSide = 2;
    g.DelayedPenalty = 1;
    g.DelayedFouledSide = 1;
    g.DelayedOffendingSide = 2;
    g.DelayedPenaltyKind = "HIT";
    g.SidePenaltyCount.Fill(0);
    g.SidePenaltyCount[2] = 1;
    g.PenaltyOffender = IceInts{};
    g.PenaltyOffender(4, 2) = 1;
    league::SeedRandom(seed);
    for (int play = 0; play < 40 && g.DelayedPenalty != 0; ++play) {
      g.PlayCall = "BALANCED";
      RunPlay();
    }
    ASSERT_EQ(g.DelayedPenalty, 0) << seed;
    ASSERT_GE(g.PenaltySummaryCount, 1) << seed;
    EXPECT_NE(g.PenaltySummaryLines.at(1).find("HOS "), std::string::npos) << seed << g.PenaltySummaryLines.at(1);
  }
}

TEST_F(RunPlayTest, ClockTenthsStayWithinZeroToNine) {
  GameState& g = Game();
  // People coach both sides and make every call: the next play waits for
  // one, so only this play runs and its start stays the last play's clock.
  league::Program().SideControl = {"C", "H", "H"};
  league::Rules().NoComputerPlayCalls = 1;
  struct Case {
    int roll, lastClock, tenths;
  };
  // The digit is the roll less 2; the roll of 1 shows 0, not -1.
  for (const Case& c : {Case{1, 900, 0}, Case{2, 900, 0}, Case{3, 900, 1}, Case{10, 900, 8}, Case{7, 1200, 0}}) {
    g.ClockSeconds = 1200;
    g.ClockAtLastPlay = c.lastClock;
    g.IceState = "NEUTRAL-ZONE";
    g.PlayCall = "BALANCED";
    league::ScriptedRandom dice({Face(2, 4), Face(c.roll, 10), Face(50, 100)}, true);
    RunPlay();
    EXPECT_EQ(g.ClockTenths, c.tenths) << c.roll;
    EXPECT_EQ(g.ClockAtLastPlay, 1200) << c.roll;
    EXPECT_EQ(g.RunPlayDepth, 0);
  }
}

TEST_F(RunPlayTest, EstimateLeavesTheGameAndTheDiceAsTheyWere) {
  GameState& g = Game();
  g.SideWordsA[2] = 1;
  g.LastPlayCall = "SAFE";
  league::SeedRandom(11);
  const float next = [] {
    const league::DiceState saved = league::Dice();
    float r = league::RandomDraw();
    league::Dice() = saved;
    return r;
  }();
  const GameState before = g;
  const ChartWeights w = EvaluatePlayCall("SHOOT", true);
  // The estimate computed a chart, yet the game still holds the one before.
  EXPECT_GT(w.Goal + w.Save, 0);
  EXPECT_EQ(g.ChartGoal, before.ChartGoal);
  EXPECT_EQ(g.ChartSave, before.ChartSave);
  EXPECT_DOUBLE_EQ(g.ShotChance, before.ShotChance);
  EXPECT_EQ(g.IceState, before.IceState);
  EXPECT_EQ(g.ClockSeconds, before.ClockSeconds);
  EXPECT_EQ(g.PlayTextCount, before.PlayTextCount);
  EXPECT_EQ(g.OnIce(1, 1), before.OnIce(1, 1));
  EXPECT_EQ(g.PlayCall, "BALANCED");
  EXPECT_EQ(g.LastPlayCall, "SAFE");
  EXPECT_EQ(g.SkipShooterList, 0);
  EXPECT_EQ(g.EstimateRun, 0);
  EXPECT_EQ(g.RunPlayDepth, 0);
  EXPECT_EQ(league::RandomDraw(), next);
}

// A shown play hides the box's play-call pictures as it runs; the box's own
// shot estimate, an unshown play and a play under a command's window leave
// them up.
TEST_F(RunPlayTest, OnlyAShownPlayBoxRunHidesThePlayCallPictures) {
  struct Case {
    int estimateRun, noDisplay;
    const char* pending;
    int windowOpen;
    bool hidden;
  } cases[] = {{0, 0, "NONE", 0, true},
               {1, 0, "NONE", 0, false},
               {0, 1, "NONE", 0, false},
               {0, 0, "PERIOD", 0, false},
               {0, 0, "NONE", 1, false}};
  for (const Case& c : cases) {
    SetUp();
    GameState& g = Game();
    g.Panel.BalancedPicture = g.Panel.ShooterPicture = g.Panel.EmptyNetPicture = 1;
    g.NoDisplay = c.noDisplay;
    g.PendingAction = c.pending;
    ShownGame().PlayFlagC = c.windowOpen;
    g.SkipShooterList = 1;  // the run stops before its roll
    g.EstimateRun = c.estimateRun;
    RunPlay();
    const int up = c.hidden ? 0 : 1;
    EXPECT_EQ(g.Panel.BalancedPicture, up) << c.estimateRun << c.noDisplay << c.pending << c.windowOpen;
    EXPECT_EQ(g.Panel.ShooterPicture, up);
    EXPECT_EQ(g.Panel.EmptyNetPicture, up);
    g.SkipShooterList = g.EstimateRun = 0;
    ShownGame().PlayFlagC = 0;
  }
}

// A shown play starts with the default mouse pointer over the game screen;
// the sides of the lines still to come are the attacking side's only while
// the game is shown.
TEST_F(RunPlayTest, ShownPlayStartResetsThePointerAndTheComingLinesSides) {
  struct PointerPort : ScreenPort {
    std::vector<int> pointers;
    void SetGameScreenPointer(int pointer) override { pointers.push_back(pointer); }
  };
  struct Case {
    int noDisplay;
    const char* pending;
    bool pointer;
    int sideOfLine10;
  } cases[] = {{0, "NONE", true, 2}, {1, "NONE", false, 0}, {0, "PERIOD", false, 2}};
  for (const Case& c : cases) {
    SetUp();
    GameState& g = Game();
    PointerPort port;
    SetScreenPort(&port);
    g.NoDisplay = c.noDisplay;
    g.PendingAction = c.pending;
    g.PuckSide = 2;
    g.OtherSide = 1;
    g.PlayTextCount = 3;
    g.PlayTextSide.Fill(0);
    g.SkipShooterList = 1;  // the run stops before its roll
    RunPlay();
    SetScreenPort(nullptr);
    EXPECT_EQ(port.pointers.size() == 1 && port.pointers[0] == 0, c.pointer) << c.noDisplay << c.pending;
    EXPECT_EQ(g.PlayTextSide[10], c.sideOfLine10) << c.noDisplay << c.pending;
    EXPECT_EQ(g.PlayTextSide[3], 0);
    g.SkipShooterList = 0;
  }
}

// After every play, shown or not, the zone codes of its lines are gone: the
// next play's formation lines find none of them.
TEST_F(RunPlayTest, EveryPlayLeavesNoZoneCodesBehind) {
  struct ShowingPort : ScreenPort {
    int shown = 0;
    std::string zoneAtShow;
    void ShowPlay() override {
      if (++shown == 1) zoneAtShow = Game().PbpSideCodes[2];
    }
  };
  // The codes as the play leaves them, before any next play is run.
  struct EndWatch : PlayObserver {
    int ended = 0;
    std::vector<std::string> codes;
    void PlayEnded() override {
      if (++ended > 1) return;
      for (int n = 0; n <= 100; ++n)
        if (!Game().PbpSideCodes[n].empty()) codes.push_back(std::to_string(n) + Game().PbpSideCodes[n]);
    }
  };
  // A watched game with a person on each bench; a computer game without display.
  const struct {
    int noDisplay;
    const char* coach;
    bool shown;
  } cases[] = {{0, "H", true}, {1, "C", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.noDisplay);
    SetUp();
    GameState& g = Game();
    ShowingPort port;
    EndWatch watch;
    SetScreenPort(&port);
    SetPlayObserver(&watch);
    league::Program().SideControl = {"", c.coach, c.coach};
    g.NoDisplay = c.noDisplay;
    g.PendingAction = "NONE";
    g.PlayTextCount = 3;
    g.PbpSideCodes[2] = "D";
    g.PbpSideCodes[3] = "N";
    RunPlay();
    SetPlayObserver(nullptr);
    SetScreenPort(nullptr);
    EXPECT_EQ(port.shown >= 1, c.shown);
    if (c.shown) EXPECT_EQ(port.zoneAtShow, "D");  // still there while the play is shown
    ASSERT_GE(watch.ended, 1);
    EXPECT_EQ(watch.codes, std::vector<std::string>{});
  }
}

// An estimate leaves the screen's fields of the game as the screen holds
// them: the run neither clears them nor leaves anything of its own there.
TEST_F(RunPlayTest, AnEstimateLeavesTheScreensFieldsOfTheGameAsShown) {
  ScreenState& s = ShownGame();
  s.PbpTextLines = {"", "1 19:40 VIS  N  faceoff"};
  s.FilmFrameCount = 3;
  s.ShownPlayCount = 3;
  s.IcePositionX(1, 2) = 0.35;
  s.PlayFlagC = 1;
  s.KeyWaiting = 1;
  s.PreviousActorName = "Abel";
  league::SeedRandom(11);
  EvaluatePlayCall("SHOOT", true);
  EvaluatePlayCall("BALANCED", false);
  EXPECT_EQ(s.PbpTextLines, (std::vector<std::string>{"", "1 19:40 VIS  N  faceoff"}));
  EXPECT_EQ(s.FilmFrameCount, 3);
  EXPECT_EQ(s.ShownPlayCount, 3);
  EXPECT_EQ(s.IcePositionX(1, 2), 0.35);
  EXPECT_EQ(s.PlayFlagC, 1);
  EXPECT_EQ(s.KeyWaiting, 1);
  EXPECT_EQ(s.PreviousActorName, "Abel");
}

// The defending side's forecheck pressure at play start: its bounds (2 when
// short-handed or leading, else 3, at least 0) and the push after its own
// breakout call failed. An estimate draws no drift die, so only the rules act.
TEST_F(RunPlayTest, ForecheckPressureBoundsAndFailedBreakout) {
  GameState& g = Game();
  g.SkipShooterList = 1;
  struct Case {
    const char* what;
    int start, defenders, defendersGoals;
    const char* lastCall;
    int attackSide, after;
  };
  const Case cases[] = {
      {"even, level", 3, 5, 0, "SAFE", 1, 3},
      {"above 3", 4, 5, 0, "SAFE", 1, 3},
      {"defenders short-handed", 3, 4, 0, "SAFE", 1, 2},
      {"defenders lead", 3, 5, 1, "SAFE", 1, 2},
      {"below 0", -1, 5, 0, "SAFE", 1, 0},
      {"aggressive breakout lost", 0, 5, 0, "AGGRESSIVE", 2, 2},
      {"balanced breakout lost", 0, 5, 0, "BALANCED", 2, 1},
      {"balanced breakout lost, already 2", 2, 5, 0, "BALANCED", 2, 2},
      {"aggressive, same side kept the puck", 0, 5, 0, "AGGRESSIVE", 1, 0},
  };
  for (const Case& c : cases) {
    g.SideWordsA[2] = c.start;
    g.SkatersOnIce[1] = 5;
    g.SkatersOnIce[2] = c.defenders;
    g.Goals[1] = 0;
    g.Goals[2] = c.defendersGoals;
    g.LastPlayCall = c.lastCall;
    g.PlayAttackSide = c.attackSide;
    g.PuckSide = 1;
    g.IceState = "NEUTRAL-ZONE";
    RunPlay();
    EXPECT_EQ(g.SideWordsA[2], c.after) << c.what;
    EXPECT_EQ(g.LastPlayCall, c.lastCall) << c.what;  // an estimate does not remember its call
  }
}

// Every player's energy is restored at the first play of a period and of
// an overtime period, not at the second.
// A new game's potential is 0 until its first draw: a play from a back zone
// draws it before its chart, a rush does not. After the play the potential
// drawn for the coming one is also the one its line changes are costed from.
TEST_F(RunPlayTest, ThePotentialIsZeroUntilTheFirstDraw) {
  struct AtTheRoll : PlayObserver {
    double potential = -1;
    void PlayStarting() override { potential = Game().PlayCallValue; }
  } roll;
  for (const char* state : {"NEUTRAL-ZONE", "DEFENSE-ZONE", "RUSH"}) {
    SCOPED_TRACE(state);
    ResetGameState();
    SetUp();
    GameState& g = Game();
    EXPECT_EQ(g.PlayCallValue, 0);
    g.IceState = state;
    g.PlayCall = std::string_view(state) == "RUSH" ? "RUSH" : "BALANCED";
    SetPlayObserver(&roll);
    league::ScriptedRandom dice({}, true);
    RunPlay();
    SetPlayObserver(nullptr);
    if (std::string_view(state) == "RUSH") {
      EXPECT_EQ(roll.potential, 0);
    } else {
      EXPECT_GE(roll.potential, 1);
      EXPECT_LE(roll.potential, 10);
    }
    EXPECT_GE(g.PlayCallValue, 1);
    EXPECT_EQ(g.PlayCallValueBeforeChanges, g.PlayCallValue);
  }
}

TEST_F(RunPlayTest, EnergyRestoredAtAPeriodStart) {
  GameState& g = Game();
  g.SkipShooterList = 1;
  league::Rules().OvertimeLength = 1;  // 300 seconds
  struct Case {
    int clock, overtime;
    bool rested;
  };
  for (const Case& c :
       {Case{1200, 0, true}, Case{1199, 0, false}, Case{300, 1, true}, Case{299, 1, false}, Case{300, 0, false}}) {
    g.ClockSeconds = c.clock;
    g.GoalieOtLoss = c.overtime;
    g.IceState = "NEUTRAL-ZONE";
    g.Energy(1, 2) = 50;
    g.ShiftSeconds(1, 2) = 40;
    RunPlay();
    EXPECT_EQ(g.Energy(1, 2), c.rested ? 100 : 50) << c.clock;
    EXPECT_EQ(g.ShiftSeconds(1, 2), c.rested ? 0 : 40) << c.clock;
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The trace belongs to a play: asked by the play, after its commentary, and
// cleared after every play; showing a play by any other way asks nothing.
TEST_F(RunPlayTest, TheTraceIsAskedByThePlayOnly) {
  struct Asked : ScreenPort {
    int traces = 0;
    int linesThen = -1;
    std::string text;
    bool AskYesNo(const std::string& asked, bool answer) override {
      if (asked.find("\rClockticks:") != std::string::npos) {
        ++traces;
        text = asked;
        linesThen = Game().PlayTextCount;
      }
      return answer;
    }
  } screen;
  SetScreenPort(&screen);
  GameState& g = Game();
  g.PlayTraceSwitch = 1;
  ShowPlayResult();  // as the shoot-out and the time-out show theirs
  EXPECT_EQ(screen.traces, 0);
  EXPECT_EQ(g.PlayTraceSwitch, 1);
  // A play after an attacking-zone draw win: the trace shows the marks as
  // the play started, though the play itself resets them.
  g.PlayFromFaceoff = 999;
  g.OffensiveZoneDraw = 1;
  {
    league::ScriptedRandom dice({}, true);
    RunPlay();
  }
  EXPECT_EQ(screen.traces, 1);
  EXPECT_GT(screen.linesThen, 0);
  EXPECT_NE(screen.text.find("\rPlayStartedWithFaceoff: 999\rFaceoffWonInOpponentZone: 1\r"), std::string::npos)
      << screen.text;
  EXPECT_EQ(g.PlayFromFaceoff, 1);
  EXPECT_EQ(g.PlayTraceSwitch, 0);
  {
    league::ScriptedRandom dice({}, true);
    RunPlay();
  }
  EXPECT_EQ(screen.traces, 1);
  SetScreenPort(nullptr);
}

}  // namespace
}  // namespace engine
