#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/lineups/lineups.h"
#include "engine/playbox/play_commands.h"
#include "engine/playbox/play_keys.h"
#include "engine/screen_port.h"
#include "engine/state_screen.h"
#include "league/dice.h"
#include "league/team_file.h"
#include "league/rules_file.h"
#include "lineup_fixture.h"
#include "teams/team_slots.h"

namespace engine {
namespace {

using lineup_test::LineupTest;

class CoachTest : public LineupTest {
 protected:
  void SetUp() override {
    LineupTest::SetUp();
    league::Program().GameScreenShown = "Y";
    g().PuckSide = 1;
    g().OtherSide = 2;
    g().PendingAction = "NONE";
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 6; ++k) g().OnIce(k, side) = k == 6 ? 20 : k <= 3 ? 4 * (k - 1) + 1 : 9 + k;
  }
  static GameState& g() { return Game(); }
  // Late in the last regulation period, side 1 scoring `own`, side 2 `other`.
  void Late(int own, int other, int clock) {
    g().Period = 3;
    g().ClockSeconds = clock;
    g().Goals(1) = own;
    g().Goals(2) = other;
  }
};

TEST_F(CoachTest, ShootOrPenetrateByRatings) {
  auto& p = P(1, 5);
  p.SkatingRating = p.ScoringInsideRating = p.ScoringOutsideRating = 5;  // ratio 10/7
  g().ShooterSlot = 5;
  {
    league::ScriptedRandom dice{0.0f};  // a roll of 1
    ChooseShootOrPenetrate();
  }
  EXPECT_EQ(g().PlayCall, "PENETRATE");
  {
    league::ScriptedRandom dice{0.05f};  // a roll of 2
    ChooseShootOrPenetrate();
  }
  EXPECT_EQ(g().PlayCall, "SHOOT");
}

TEST_F(CoachTest, BreakoutCallLateInAGame) {
  g().PlayCallValue = 5;
  struct Case {
    const char* what;
    int own, other, clock;
    const char* ice;
    int ownGoaliePulled, otherGoaliePulled, shorthanded;
    std::vector<std::string> allowed;
    const char* shown = nullptr;  // the call shown with the play, when fixed
  } cases[] = {
      {"trailing by one, under a minute", 1, 2, 55, "DEFENSE-ZONE", 0, 0, 0, {"AGGRESSIVE"}},
      {"trailing by two, 1:50 left", 1, 3, 110, "NEUTRAL-ZONE", 0, 0, 0, {"AGGRESSIVE"}},
      {"opposing net empty", 3, 1, 55, "NEUTRAL-ZONE", 0, 1, 0, {"AGGRESSIVE"}},
      {"leading by two, 2:00 left", 3, 1, 120, "DEFENSE-ZONE", 0, 0, 0, {"SAFE"}, "SAFE"},
      {"short-handed with the own net empty", 2, 2, 900, "DEFENSE-ZONE", 1, 0, 1, {"SAFE"}, "SAFE"},
      {"leading, the neutral zone", 4, 1, 100, "NEUTRAL-ZONE", 0, 0, 0, {"DUMP/CHASE"}, "SAFE"},
  };
  for (const Case& c : cases)
    for (unsigned seed = 1; seed <= 30; ++seed) {
      Late(c.own, c.other, c.clock);
      g().IceState = c.ice;
      g().PlaySideTable(1) = c.ownGoaliePulled;
      g().PlaySideTable(2) = c.otherGoaliePulled;
      g().SkatersOnIce(1) = c.shorthanded ? 4 : 5;
      league::SeedRandom(seed);
      ChooseBreakoutCall();
      EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), g().PlayCall), c.allowed.end())
          << c.what << " seed " << seed << ": " << g().PlayCall;
      if (c.shown) EXPECT_EQ(g().ShownPlayCall, c.shown) << c.what << " seed " << seed;
    }
}

// At potential 10 the high-potential steps always hold: A is 80 and F is 0
// before the score steps, so a tied game early turns "AGGRESSIVE" on an
// aggression roll of 80 and stays "BALANCED" on 81, never "SAFE".
TEST_F(CoachTest, BreakoutCallAtTopPotential) {
  auto& plan = league::GamePlans(lineup_test::kTeam[1]);
  plan.Breakout = plan.BreakoutAdjHighPotential = plan.BreakoutAdjLowPotential = plan.BreakoutAdjLeading =
      plan.BreakoutAdjTrailing = plan.BreakoutAdjOvermatched = plan.BreakoutAdjUndermatched = 4;
  g().PlayCallValue = 10;
  g().Period = 1;
  g().ClockSeconds = 900;
  g().Goals(1) = g().Goals(2) = 0;
  g().SkatersOnIce(1) = g().SkatersOnIce(2) = 5;
  g().UnitOffense(1) = g().UnitDefense(2) = 50;
  g().IceState = "DEFENSE-ZONE";
  struct Case {
    float roll;
    const char* call;
  } cases[] = {{0.795f, "AGGRESSIVE"}, {0.805f, "BALANCED"}};
  for (const Case& c : cases) {
    std::vector<float> script(34, 0.0f);
    script[0] = 0.5f;     // the default call's d10: 6, "BALANCED"
    script[16] = c.roll;  // the aggression roll, after sixteen draws
    league::ScriptedRandom dice(script);
    ChooseBreakoutCall();
    EXPECT_EQ(g().PlayCall, c.call) << c.roll;
  }
}

// Dice whose face cannot change the call are spent, not read: the count
// drawn stays the same in every situation, so the games that follow do too.
TEST_F(CoachTest, BreakoutCallSpendsItsDiceWhateverTheScore) {
  struct Case {
    const char* what;
    int period, own, other, clock, skaters;
    std::size_t dice;
  } cases[] = {
      {"tied, first period", 1, 0, 0, 900, 5, 34},
      {"leading by one, second period", 2, 2, 1, 600, 5, 34},
      {"leading by five, late", 3, 6, 1, 100, 5, 34},
      {"trailing by one, early in the last", 3, 1, 2, 1100, 5, 36},
      {"trailing by three, late", 3, 0, 3, 100, 5, 36},
      {"leading by three, short-handed", 2, 4, 1, 500, 4, 35},
  };
  std::vector<float> script;
  for (int i = 0; i < 40; ++i) script.push_back(i % 3 == 0 ? 0.0f : i % 3 == 1 ? 0.5f : 0.99f);
  for (const Case& c : cases)
    for (float first : {0.0f, 0.5f, 0.99f}) {
      g().Period = c.period;
      g().ClockSeconds = c.clock;
      g().Goals(1) = c.own;
      g().Goals(2) = c.other;
      g().SkatersOnIce(1) = c.skaters;
      g().SkatersOnIce(2) = 5;
      g().IceState = "DEFENSE-ZONE";
      script[0] = first;
      league::ScriptedRandom dice(script);
      ChooseBreakoutCall();
      EXPECT_EQ(dice.Used(), c.dice) << c.what << " first " << first;
    }
}

// The overmatched and undermatched steps compare the units' shown values
// ("O-", "D-") with the defence + 10 + die and - 10 - die. Tied early, at
// potential 5 with neutral settings, A is 30; the step under test adds 6
// and the aggression roll of 33 turns the call "AGGRESSIVE" only then.
TEST_F(CoachTest, BreakoutCallWeighsTheUnitsOnTheIce) {
  auto& plan = league::GamePlans(lineup_test::kTeam[1]);
  g().IceState = "DEFENSE-ZONE";
  g().PlayCallValue = 5;
  Late(1, 1, 900);
  g().Period = 1;
  struct Case {
    const char* what;
    bool overmatched;  // else the undermatched step
    double offence, defence;
    int face;  // the step's RandomInt(20)
    bool applies;
  } cases[] = {
      {"best unit against the weakest, die 1", true, 10, 0, 1, false},
      {"at offence = defence + 11, die 1", true, 11, 0, 1, false},
      {"past it", true, 11.5, 0, 1, true},
      {"at offence = defence + 30, die 20", true, 30, 0, 20, false},
      {"past it", true, 30.5, 0, 20, true},
      {"weakest unit against the best, die 1", false, 0, 10, 1, true},
      {"at offence = defence - 11, die 1", false, 0, 11, 1, false},
      {"past it", false, 0, 10.5, 1, true},
      {"at offence = defence - 30, die 20", false, 0, 30, 20, false},
      {"past it", false, 0, 29.5, 20, true},
  };
  for (const Case& c : cases) {
    plan.Breakout = plan.BreakoutAdjHighPotential = plan.BreakoutAdjLowPotential = 4;
    plan.BreakoutAdjLeading = plan.BreakoutAdjTrailing = 4;
    plan.BreakoutAdjOvermatched = c.overmatched ? 7 : 4;
    plan.BreakoutAdjUndermatched = c.overmatched ? 4 : 7;
    g().UnitOffense(1) = c.offence;
    g().UnitDefense(2) = c.defence;
    // The call die (4: "BALANCED"), four potential draws, then the two
    // steps' dice; every later die shows 33 of 100.
    std::vector<float> script(60, 0.325f);
    script[0] = 0.35f;
    script[c.overmatched ? 5 : 6] = (c.face - 0.5f) / 20;
    league::ScriptedRandom dice(script);
    ChooseBreakoutCall();
    EXPECT_EQ(g().PlayCall, c.applies ? "AGGRESSIVE" : "BALANCED") << c.what;
  }
}

TEST_F(CoachTest, BreakoutCallLeavesAHumansCallAlone) {
  league::Program().SideControl[1] = "H";
  g().PlayCall = "BALANCED";
  g().ShownPlayCall = "X";
  Late(1, 2, 30);
  ChooseBreakoutCall();
  EXPECT_EQ(g().PlayCall, "BALANCED");
  EXPECT_EQ(g().ShownPlayCall, "X");
  g().CpuCallRequested = 1;
  league::SeedRandom(3);
  ChooseBreakoutCall();
  EXPECT_EQ(g().PlayCall, "AGGRESSIVE");
  EXPECT_NE(g().ShownPlayCall, "X");
}

TEST_F(CoachTest, PassTargetNeverAScreenerAndAPlainPassWithoutCandidates) {
  g().IceState = "OFFENSE-ZONE";
  for (int k = 1; k <= 5; ++k) g().AttackerSpot(k) = 2;  // everyone screening
  {
    league::ScriptedRandom none{};  // no die is needed
    ChoosePassTarget();
  }
  EXPECT_EQ(g().PassTargetResult, -99);

  // Only the right wing free of the goalie: he is the target whenever the
  // plain-pass roll does not take over.
  g().AttackerSpot(3) = 4;
  g().ShooterStars(3) = 3;  // x = 1: no plain-pass chance before period 3
  for (unsigned seed = 1; seed <= 20; ++seed) {
    league::SeedRandom(seed);
    ChoosePassTarget();
    EXPECT_EQ(g().PassTargetResult, 3) << seed;
  }
}

// The draw repeats until it lands on a skater, however often it lands on a
// goalie first; only with no skater within its reach is the pass plain.
TEST_F(CoachTest, PassTargetDrawRepeatsUntilASkater) {
  g().IceState = "OFFENSE-ZONE";
  g().PlayStep = 0;
  for (int k = 1; k <= 5; ++k) g().AttackerSpot(k) = 2;
  ASSERT_EQ(P(1, 20).PositionFlags[5], 1);
  g().OnIce(1, 1) = 20;  // a goalie at left wing, heavily weighted
  g().AttackerSpot(1) = 4;
  g().ShooterStars(1) = 3;
  {
    league::ScriptedRandom none{};
    ChoosePassTarget();
  }
  EXPECT_EQ(g().PassTargetResult, -99);

  g().AttackerSpot(3) = 4;  // the right wing, no stars, the top of the roll
  g().ShooterStars(3) = 0;
  std::vector<float> dice(150, 0.0f);  // 150 rolls of 1: the goalie
  dice.push_back(0.9999f);             // the last face: the right wing
  dice.push_back(0.0f);                // r = 0 < x: no plain-pass chance
  dice.push_back(0.5f);
  league::ScriptedRandom script(dice);
  ChoosePassTarget();
  EXPECT_EQ(script.Used(), dice.size());
  EXPECT_EQ(g().PassTargetResult, 3);
}

TEST_F(CoachTest, PassTargetCarrierBehindTheNetOnALooseRebound) {
  g().IceState = "OFFENSE-ZONE";
  for (int k = 1; k <= 5; ++k) g().AttackerSpot(k) = 4;
  g().AttackerSpot(2) = 1;
  g().PlayStep = 2;
  g().ReboundPass = 1;
  g().ShootingLevel = 9;  // 50 + 12
  {
    league::ScriptedRandom dice{0.61f};  // roll 62
    ChoosePassTarget();
  }
  EXPECT_EQ(g().PassTargetResult, 2);
}

// Forecheck 2, 4 and 6 add a forechecker when the d100 is at most
// (5 - potential) x 1.5 + 5: 11 at potential 1, 5 at potential 5.
TEST_F(CoachTest, ExtraForecheckerByThePlaysPotential) {
  auto& plan = league::GamePlans(lineup_test::kTeam[1]);
  plan.IgnoreLineStrategies = 1;
  league::Program().SideSlot = 1;
  league::Program().SideControl[1] = "H";
  g().SideFlagA(1) = 1;  // a human side whose plan applies: no nudges
  g().Period = 1;
  struct Case {
    int forecheck, potential, roll, forecheckers;
  };
  for (const Case& c : {Case{2, 1, 11, 1}, Case{2, 1, 12, 0}, Case{4, 5, 5, 2}, Case{4, 5, 6, 1}, Case{6, 3, 8, 3},
                        Case{6, 3, 9, 2}, Case{3, 1, 1, 1}}) {
    plan.Forecheck = static_cast<decltype(plan.Forecheck)>(c.forecheck);
    g().PlayCallValue = c.potential;
    league::ScriptedRandom dice{(c.roll - 0.5f) / 100};
    ApplyGamePlanAdjustments();
    EXPECT_EQ(g().SideWordsA(1), c.forecheckers) << c.forecheck << " " << c.potential << " " << c.roll;
  }
}

TEST_F(CoachTest, PlanAdjustmentsLateInAGame) {
  auto& plan = league::GamePlans(lineup_test::kTeam[1]);
  plan.IncreaseTrailingByOne[1] = 1;
  plan.Forecheck = 6;
  plan.PkForecheck = 2;
  plan.IgnoreLineStrategies = 1;
  league::Program().SideSlot = 1;
  g().StrategyOptionA(1) = 3;
  g().PlayCallValue = 9;  // no extra forechecker from the die
  Late(1, 2, 299);        // 4:59 left, trailing by one
  for (int run = 0; run < 3; ++run) {
    league::SeedRandom(100 + run);
    const int before = g().SideWordsA(1);
    (void)before;
    ApplyGamePlanAdjustments();
    EXPECT_EQ(g().Forecheck(1), 7);
    EXPECT_EQ(g().PkForecheck(1), 3);
    // One up from the live value at every run, up to 5: 4, 5, 5.
    EXPECT_EQ(g().StrategyOptionA(1), std::min(4 + run, 5)) << run;
    EXPECT_GE(g().SideWordsA(1), 1);
    EXPECT_LE(g().SideWordsA(1), 3);
  }
  // Fifteen minutes left: outside the last window, the plan's settings.
  g().ClockSeconds = 900;
  league::SeedRandom(5);
  ApplyGamePlanAdjustments();
  EXPECT_EQ(g().Forecheck(1), 6);
  EXPECT_EQ(g().PkForecheck(1), 2);
  // The window is Int(clock / 300) + 1: 5:00 left is window 2, 4:59 window 1,
  // 14:59 window 3; at 15:00 no window applies.
  struct Window {
    int clock, ticked;
    bool changes;
  } windows[] = {{300, 2, true}, {300, 1, false}, {299, 1, true}, {899, 3, true}, {900, 3, false}};
  for (const Window& c : windows) {
    for (int w = 1; w <= 3; ++w) plan.IncreaseTrailingByOne[w] = w == c.ticked ? 1 : 0;
    Late(1, 2, c.clock);
    league::SeedRandom(7);
    ApplyGamePlanAdjustments();
    EXPECT_EQ(g().Forecheck(1), c.changes ? 7 : 6) << c.clock << " " << c.ticked;
  }

  // Leading late: one down from the live value while it is at least 1,
  // so down to 0 and no further.
  plan.DecreaseLeadingByOne[1] = 1;
  Late(3, 2, 200);
  for (const int expected : {4, 3, 2, 1, 0, 0}) {
    league::SeedRandom(6);
    ApplyGamePlanAdjustments();
    EXPECT_EQ(g().StrategyOptionA(1), expected);
  }
}

// Short-handed late: the live penalty-kill aggressiveness moves by one, up
// while below 5, down while at least 1; the plan's value is not read.
TEST_F(CoachTest, PenaltyKillAggressivenessLateFromItsLiveValue) {
  auto& plan = league::GamePlans(lineup_test::kTeam[1]);
  plan.IgnoreLineStrategies = 1;
  plan.PkDzAggressiveness = 3;
  league::Program().SideSlot = 1;
  g().SkatersOnIce(1) = 4;
  g().SkatersOnIce(2) = 5;
  struct Case {
    int live, trailing, leading, expected;
  } cases[] = {{0, 1, 0, 1}, {4, 1, 0, 5}, {5, 1, 0, 5}, {1, 1, 0, 2},
               {2, 0, 1, 1}, {1, 0, 1, 0}, {0, 0, 1, 0}, {5, 0, 1, 4}};
  for (const Case& c : cases) {
    g().StrategyOptionB(1) = c.live;
    plan.IncreaseTrailingByOne[1] = static_cast<league::Byte>(c.trailing);
    plan.DecreaseLeadingByOne[1] = static_cast<league::Byte>(c.leading);
    Late(c.trailing ? 1 : 3, 2, 299);
    league::SeedRandom(1);  // the forecheck nudges only
    ApplyGamePlanAdjustments();
    EXPECT_EQ(g().StrategyOptionB(1), c.expected) << c.live << " " << c.trailing;
  }
}

TEST_F(CoachTest, PlanAdjustmentsFromTheLineOnTheIceAndTheHumanGate) {
  auto& plan = league::GamePlans(lineup_test::kTeam[1]);
  plan.LineForecheck[2] = 9;
  plan.LineSystem[2] = 2;
  plan.LineDzAggressiveness[2] = 1;
  for (int k = 1; k <= 3; ++k) g().OnIce(k, 1) = 4 * (k - 1) + 2;  // line 2's forwards
  league::Program().SideSlot = 1;
  league::SeedRandom(2);
  ApplyGamePlanAdjustments();
  EXPECT_EQ(g().Forecheck(1), 7);
  EXPECT_EQ(g().PkForecheck(1), 3);
  EXPECT_EQ(g().StrategyOptionE(1), 2);
  EXPECT_EQ(g().StrategyOptionA(1), 4);
  EXPECT_EQ(g().OtherSide, 2);

  // A human side whose "this shift only" box is unticked keeps its settings.
  league::Program().SideControl[1] = "H";
  g().SideFlagA(1) = 0;
  g().Forecheck(1) = 5;
  g().OtherSide = 0;
  ApplyGamePlanAdjustments();
  EXPECT_EQ(g().Forecheck(1), 5);
  EXPECT_EQ(g().OtherSide, 0);
}

// Short-handed, the penalty-kill slot 11 matches with its centre empty; a
// mix of two lines takes no line settings; a human side late with "don't
// adjust" ticked only has the side without the puck set.
TEST_F(CoachTest, PlanAdjustmentsPenaltyKillLineMixedLinesAndTheLateHumanGate) {
  auto& plan = league::GamePlans(lineup_test::kTeam[1]);
  auto& slots = teams::Slots();
  plan.Forecheck = 5;
  plan.PkForecheck = 1;
  plan.LineForecheck[11] = 2;
  plan.LineSystem[11] = 3;
  slots.LineMembers(1, 1, 11) = 1;
  slots.LineMembers(9, 1, 11) = 3;
  league::Program().SideSlot = 1;
  g().Period = 1;
  g().StrategyOptionA(1) = 3;
  g().StrategyOptionE(1) = 0;
  g().SkatersOnIce(1) = 4;
  g().SkatersOnIce(2) = 5;
  g().OnIce(1, 1) = 1;
  g().OnIce(2, 1) = 0;
  g().OnIce(3, 1) = 9;
  league::SeedRandom(3);
  ApplyGamePlanAdjustments();
  EXPECT_EQ(g().Forecheck(1), 2);
  EXPECT_EQ(g().PkForecheck(1), 2);
  EXPECT_EQ(g().StrategyOptionE(1), 3);
  EXPECT_EQ(g().StrategyOptionA(1), 3);  // short-handed: not from the line

  // Line 1's wings with line 2's centre at even strength.
  g().SkatersOnIce(1) = 5;
  g().OnIce(2, 1) = 6;
  g().StrategyOptionE(1) = 0;
  league::SeedRandom(3);
  ApplyGamePlanAdjustments();
  EXPECT_EQ(g().Forecheck(1), 5);
  EXPECT_EQ(g().PkForecheck(1), 1);
  EXPECT_EQ(g().StrategyOptionE(1), 0);

  league::Program().SideControl[1] = "H";
  g().SideFlagA(1) = 1;
  plan.DontAdjustWhenHuman = 1;
  g().Period = league::Rules().RegulationPeriods;
  g().Forecheck(1) = 7;
  g().OtherSide = 0;
  ApplyGamePlanAdjustments();
  EXPECT_EQ(g().Forecheck(1), 7);
  EXPECT_EQ(g().OtherSide, 2);
}

// A visible game screen that records its message boxes.
struct FakeScreen : ScreenPort {
  bool Visible() const override { return true; }
  void ShowMessage(const std::string& prompt, const std::string& title) override {
    prompts.push_back(prompt);
    titles.push_back(title);
  }
  std::vector<std::string> prompts, titles;
};

TEST_F(CoachTest, LineupCheckMessagesForAHumanCoach) {
  FakeScreen screen;
  struct Case {
    const char* what;
    int emptyA, emptyB, duplicate, pulled;
    const char* text;
  } cases[] = {
      {"left wing and centre", 1, 2, 0, 0, "Center"},
      {"goalie pulled, no extra attacker", 6, 0, 0, 1, "You are missing an extra attacker!"},
      {"no goalie", 6, 0, 0, 0, "You are missing a goalie!"},
      {"the same player twice", 0, 0, 1, 0, "Duplicate Player"},
      // The last fault found names the message.
      {"centre missing and a player twice", 2, 0, 1, 0, "Duplicate Player"},
      {"no goalie and a player twice", 6, 0, 1, 0, "You are missing a goalie!"},
  };
  auto fresh = [&] {
    TearDown();
    SetUp();
    SetScreenPort(&screen);
    league::Teams().LeagueTeams[lineup_test::kTeam[1]].City = "Port Merrow";
    league::Program().SideControl[1] = "H";
    g().NoDisplay = 0;
    g().IceState = "NEUTRAL-ZONE";
  };
  for (const Case& c : cases) {
    fresh();
    if (c.emptyA) g().OnIce(c.emptyA, 1) = 0;
    if (c.emptyB) g().OnIce(c.emptyB, 1) = 0;
    if (c.duplicate) g().OnIce(5, 1) = g().OnIce(1, 1);
    g().PlaySideTable(1) = c.pulled;
    ValidateLineup();
    EXPECT_EQ(g().LineupValid, 0) << c.what;
    ASSERT_FALSE(screen.prompts.empty()) << c.what;
    EXPECT_EQ(screen.prompts.back(), std::string("Port Merrow Lineup Is Invalid!\r\r") + c.text) << c.what;
    EXPECT_EQ(screen.titles.back(), "Port Merrow Lineup Is Invalid!");
  }
  // A valid lineup; without display a duplicate is refused all the same, with no message.
  const std::size_t shown = screen.prompts.size();
  fresh();
  g().NoDisplay = 1;
  ValidateLineup();
  EXPECT_EQ(g().LineupValid, 1);
  g().OnIce(5, 1) = g().OnIce(1, 1);
  ValidateLineup();
  EXPECT_EQ(g().LineupValid, 0);
  EXPECT_EQ(screen.prompts.size(), shown);
  SetScreenPort(nullptr);
}

// The places a strength needs: at four skaters the listed centre is taken
// off before the check; three on three by the plan's formation (1: both
// wings and the left defenceman, 2: the left wing and both defencemen). A
// computer side's gap is repaired, not told, also on a shown screen.
TEST_F(CoachTest, LineupCheckByStrengthAndFormation) {
  FakeScreen screen;
  struct Case {
    const char* what;
    int box;        // a side-1 skater in the box: four against five
    int formation;  // three-on-three overtime with this formation, 0 none
    int empty;      // the place left empty
    const char* control;
    int valid;
    const char* text;
  } cases[] = {
      {"four skaters, a centre still listed", 5, 0, 0, "H", 1, ""},
      {"four skaters, no left wing", 5, 0, 1, "H", 0, "Left Wing"},
      {"three on three, formation 1, no right defenceman", 0, 1, 5, "H", 1, ""},
      {"three on three, formation 1, no right wing", 0, 1, 3, "H", 0, "Right Wing"},
      {"three on three, formation 2, no right defenceman", 0, 2, 5, "H", 0, "Right Defenseman"},
      {"three on three, formation 2, no right wing", 0, 2, 3, "H", 1, ""},
      {"a computer side without its left wing", 0, 0, 1, "C", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    SetScreenPort(&screen);
    screen.prompts.clear();
    league::Teams().LeagueTeams[lineup_test::kTeam[1]].City = "Port Merrow";
    league::Program().SideControl[1] = c.control;
    g().NoDisplay = 0;
    g().IceState = "NEUTRAL-ZONE";
    g().ClockSeconds = 200;
    if (c.formation) {
      g().Period = 4;
      league::Rules().Overtime3on3 = 255;
      for (int side = 1; side <= 2; ++side)
        league::GamePlans(lineup_test::kTeam[side]).ThreeOnThreeUnit = static_cast<league::Byte>(c.formation);
    }
    if (c.box) g().InPenaltyBox(1, 6) = 1;
    if (c.empty) g().OnIce(c.empty, 1) = 0;
    ValidateLineup();
    EXPECT_EQ(g().LineupValid, c.valid);
    if (c.text[0] != 0) {
      ASSERT_EQ(screen.prompts.size(), 1u);
      EXPECT_EQ(screen.prompts[0], std::string("Port Merrow Lineup Is Invalid!\r\r") + c.text);
    } else {
      EXPECT_TRUE(screen.prompts.empty());
    }
    if (c.box) EXPECT_EQ(g().OnIce(2, 1), 0);
    if (c.control[0] == 'C') EXPECT_NE(g().OnIce(1, 1), 0);
  }
  SetScreenPort(nullptr);
}

TEST_F(CoachTest, ComputerSideLineupIsRepairedNotReported) {
  g().OnIce(2, 1) = 0;
  league::SeedRandom(7);
  ValidateLineup();
  EXPECT_EQ(g().LineupValid, 0);
  EXPECT_NE(g().OnIce(2, 1), 0);
  EXPECT_EQ(g().LineupMessage, "");
}

TEST_F(CoachTest, CoachTurnDecidesBeforeItActs) {
  // An unknown situation does nothing.
  g().IceState = "GAME-OVER";
  g().PlayCall = "X";
  CpuCoachTurn();
  EXPECT_EQ(g().PlayCall, "X");

  // A faceoff: the call is recorded for the side and the panels set before
  // the offence command runs. With a human coach on side 2 the faceoff
  // waits for that side's call, so no play runs and nothing is overwritten.
  league::Program().SideControl[2] = "H";
  g().IceState = "FACEOFF-CENTER-1";
  g().NoDisplay = 0;
  g().InPenaltyBox(2, 1) = 1;
  league::SeedRandom(4);
  CpuCoachTurn();
  EXPECT_EQ(g().IceState, "FACEOFF-CENTER-2");
  EXPECT_EQ(g().PuckSide, 2);
  EXPECT_NE(g().PlayCall, "X");
  EXPECT_EQ(g().FaceoffCalls(1), g().PlayCall);
  EXPECT_EQ(g().CpuCallRequested, 0);
  // The coach's power-play panel gave way to side 2's box: short-handed.
  EXPECT_EQ(g().Panel.ShortHandPicture, 1);
  EXPECT_EQ(g().Panel.PowerPlayPicture, 0);
  EXPECT_EQ(g().Panel.BalancedPicture, 0);

  // A penalty shot against a human coach waits behind the continue panel.
  league::Teams().LeagueTeams[lineup_test::kTeam[1]].City = "Port Merrow";
  g().PuckSide = 1;
  g().IceState = "PENALTY-SHOT";
  CpuCoachTurn();
  EXPECT_EQ(g().Panel.ShootoutContinuePicture, 1);
  EXPECT_EQ(g().CoachPanel.ShootoutContinueCaption, "Port Merrow\rPenalty Shot");

  // On an internet host the attempt waits as well when the human opponent
  // is the other computer's (slot 2): the host's own coach, whose turn it
  // is, presses Continue. When the other computer's side shoots (slot 1,
  // the shooter's) the host's play box is covered on that side's turn, so
  // nobody could press it: the attempt is taken at once.
  league::Program().InternetHost = "Y";
  for (int remote : {2, 1}) {
    league::Program().RemoteSlot = remote;
    const bool waits = remote == 2;
    for (const char* state : {"PENALTY-SHOT", "SHOOTOUT"}) {
      SCOPED_TRACE(std::string(state) + " remote " + std::to_string(remote));
      g().Panel.ShootoutContinuePicture = 0;
      g().PuckSide = 1;
      g().IceState = state;
      g().PlayResult = "X";
      CpuCoachTurn();
      EXPECT_EQ(g().Panel.ShootoutContinuePicture, waits ? 1 : 0);
      // The attempt ran (the penalty shot of this fixture has no shooter),
      // or waits untaken.
      if (std::string_view(state) == "SHOOTOUT") {
        if (waits)
          EXPECT_EQ(g().PlayResult, "X");
        else
          EXPECT_TRUE(g().PlayResult.starts_with("SHOOTOUT-")) << g().PlayResult;
      }
    }
  }
  league::Program().InternetHost = "N";
  league::Program().RemoteSlot = 0;
}

// A shootout attempt or a penalty shot waits behind the continue panel only
// while a human coaches the other side and nothing is simulated ahead; the
// penalty shot's panel is a shown game's only, the shootout's is not. The
// panel's key takes the waiting attempt.
TEST_F(CoachTest, ContinuePanelBeforeAnAttemptAgainstAWatchingHuman) {
  league::Teams().LeagueTeams[lineup_test::kTeam[1]].City = "Port Merrow  ";
  const struct {
    const char* state;
    const char* opponent;
    const char* pending;
    int noDisplay;
    bool waits;  // the attempt is not taken
    bool shown;  // the continue panel is shown and the play-call panels hidden
    const char* caption;
  } cases[] = {
      {"SHOOTOUT", "H", "NONE", 0, true, true, "Port Merrow\rContinue Shootout"},
      {"SHOOTOUT", "H", "NONE", 1, true, true, "Port Merrow\rContinue Shootout"},
      {"SHOOTOUT", "H", "End 2nd Period", 0, false, false, ""},
      {"SHOOTOUT", "C", "NONE", 0, false, false, ""},
      {"PENALTY-SHOT", "H", "NONE", 0, true, true, "Port Merrow\rPenalty Shot"},
      {"PENALTY-SHOT", "H", "NONE", 1, true, false, ""},
      {"PENALTY-SHOT", "H", "End 2nd Period", 0, false, false, ""},
      {"PENALTY-SHOT", "C", "NONE", 1, false, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " " + c.opponent + " " + c.pending + " " + std::to_string(c.noDisplay));
    league::Program().SideControl[2] = c.opponent;
    g().PendingAction = c.pending;
    g().NoDisplay = c.noDisplay;
    g().IceState = c.state;
    g().PuckSide = 1;
    g().OtherSide = 2;
    g().ShooterSlot = g().OnIce(1, 1);
    g().PlayResult = "X";
    g().CoachPanel.ShootoutContinueCaption.clear();
    PlayBoxPanel& box = g().Panel;
    box.ShootoutContinuePicture = 0;
    box.ShootOutPicture = box.BalancedPicture = box.RushPicture = 1;
    g().StopRequest = 1;  // a play box the attempt asks for returns at once
    CpuCoachTurn();
    g().StopRequest = 0;
    const bool taken = g().PlayResult != "X";
    EXPECT_EQ(taken, !c.waits);
    EXPECT_EQ(box.ShootoutContinuePicture, c.waits && c.shown ? 1 : 0);
    EXPECT_EQ(g().CoachPanel.ShootoutContinueCaption, c.caption);
    if (c.waits) {
      const bool penaltyShot = std::string_view(c.state) == "PENALTY-SHOT";
      EXPECT_EQ(box.ShootOutPicture, c.shown ? 0 : 1);
      EXPECT_EQ(box.BalancedPicture, penaltyShot && c.shown ? 0 : 1);
      EXPECT_EQ(box.RushPicture, penaltyShot && c.shown ? 0 : 1);
      if (c.shown) {
        ShownGame().KeyWaiting = 1;
        EXPECT_EQ(HandlePlayKey('1', true, false).first,
                  penaltyShot ? PlayKeyCommand::PenaltyShot : PlayKeyCommand::Shootout);
      }
    }
  }
  g().PendingAction = "NONE";
}

// A faceoff call of a short-handed side marks nothing beyond its own
// panels: a later call at even strength takes the offence button's call.
TEST_F(CoachTest, AShortHandedFaceoffLeavesTheNextCallsButtonsAlone) {
  league::Program().SideControl[2] = "H";
  g().NoDisplay = 0;
  g().IceState = "FACEOFF-CENTER-1";
  g().InPenaltyBox(1, 1) = 1;
  league::SeedRandom(4);
  CpuCoachTurn();
  ASSERT_EQ(g().IceState, "FACEOFF-CENTER-2");  // waiting for side 2's person

  // Later, even strength in the neutral zone: side 1's person presses
  // "1-Balanced" after a line change, so the call is held to be seen.
  g().InPenaltyBox(1, 1) = 0;
  g().ClockSeconds = 900;
  g().IceState = "NEUTRAL-ZONE";
  g().PuckSide = 1;
  g().OtherSide = 2;
  league::Program().SideControl[1] = "H";
  PlayBoxPanel& box = g().Panel;
  box.ShortHandPicture = box.PowerPlayPicture = 0;
  box.BalancedPicture = 1;
  for (int k = 1; k <= 6; ++k) g().OnIce(k, 1) = g().PrevOnIce(k, 1) = k == 6 ? 20 : k <= 3 ? 4 * (k - 1) + 1 : 9 + k;
  g().PrevOnIce(1, 1) = 2;  // a new left wing
  g().SideFlagE[0] = 1;
  g().StopRequest = 1;
  OffenseCommandClicked();
  g().StopRequest = 0;
  EXPECT_EQ(g().IceState, "CONTINUE-BOX");
  EXPECT_EQ(g().HeldPlayCall, "BALANCED");
}

// The call a person presses in the defensive or neutral zone is the call the
// play is shown with; the computer's turn (no button) leaves the call its
// coach chose, before the neutral-zone renaming; a faceoff button is no
// call shown with a play.
TEST_F(CoachTest, APersonsBreakoutCallIsTheCallShown) {
  struct Case {
    const char* what;
    const char* ice;
    const char* control;
    int option;
    const char* shown;  // the call shown before the command
    const char* played;
    const char* after;
  } cases[] = {
      {"a person's 3-Safe, defensive zone", "DEFENSE-ZONE", "H", 3, "AGGRESSIVE", "SAFE", "SAFE"},
      {"a person's 2-Aggressive, neutral zone", "NEUTRAL-ZONE", "H", 2, "SAFE", "AGGRESSIVE", "AGGRESSIVE"},
      {"a person's 4-Clear, defensive zone", "DEFENSE-ZONE", "H", 4, "", "CLEAR", "CLEAR"},
      {"the computer's call stands", "NEUTRAL-ZONE", "C", 0, "SAFE", "DUMP/CHASE", "SAFE"},
      {"a faceoff button", "FACEOFF-CENTER-1", "H", 1, "AGGRESSIVE", "", "AGGRESSIVE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    league::Program().SideControl[1] = c.control;
    g().IceState = c.ice;
    g().ClockSeconds = 900;
    g().PuckSide = 1;
    g().OtherSide = 2;
    g().Panel.ShortHandPicture = 0;
    g().ShownPlayCall = c.shown;
    g().PlayCall = c.option == 0 ? c.played : "BALANCED";
    g().SideFlagE[0] = c.option;
    g().StopRequest = 1;
    OffenseCommandClicked();
    g().StopRequest = 0;
    if (c.played[0] != 0) EXPECT_EQ(g().LastPlayCall, c.played);
    EXPECT_EQ(g().ShownPlayCall, c.after);
  }
}

}  // namespace
}  // namespace engine
