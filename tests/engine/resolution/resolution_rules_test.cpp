// The rules of the play resolution and its pickers with scripted dice: each
// case gives the dice a rule draws, in its order, and the face at each bound
// and one past it, so a changed constant, bound or order of the dice moves
// the result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/commentary/phrase_table.h"
#include "engine/resolution/resolution_support.h"
#include "league/era_file.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "resolution_fixture.h"
#include "teams/team_slots.h"

namespace engine::testing {
namespace {

using league::ScriptedRandom;

class ResolutionRulesTest : public ResolutionTest {
 protected:
  void SetUp() override {
    ResolutionTest::SetUp();
    auto& g = Game();
    g.SkatersOnIce[1] = g.SkatersOnIce[2] = 5;
    g.PlayTextCount = 0;
  }
  static std::string Line(int n) { return Game().PlayText(n); }
};

// --- after the play: the carrier draw of the back zones ---

TEST_F(ResolutionRulesTest, CarrierDrawInTheBackZones) {
  // A try draws: position of 5, coin of 2 [defenceman of 2], spot die of 3,
  // die of 10 [forward of 3], die of 10 [forward of 3], die of 5 [forward of 3].
  const float no10 = Die(10, 10), spot3 = Die(3, 3), no5 = Die(2, 5);
  struct Case {
    const char* name;
    std::vector<float> dice;
    int step;
    const char* result = "PASS";
    int startCarrier = 0, startSpot = 0, threeASide = 0, takeaway = 0;
  } cases[] = {
      {"the previous carrier's place is drawn again",
       {Die(2, 5), Die(2, 2), spot3, no10, no10, no5, Die(3, 5), Die(2, 2), spot3, no10, no10, no5}, 3},
      {"coin of 1: a defenceman", {Die(1, 5), Die(1, 2), Die(2, 2), spot3, no10, no10, no5}, 5},
      {"three a side: the defenceman at 4", {Die(1, 5), Die(1, 2), Die(2, 2), spot3, no10, no10, no5}, 4, "PASS", 0, 0,
       1},
      {"spot 4 >= 2 + 2, die 7: a forward", {Die(4, 5), Die(2, 2), Die(2, 3), Die(7, 10), Die(1, 3), no10, no5}, 1,
       "PASS", 4, 4},
      {"spot 4 < 2 + 3", {Die(4, 5), Die(2, 2), Die(3, 3), Die(7, 10), no10, no5}, 4, "PASS", 4, 4},
      {"spot die 8", {Die(4, 5), Die(2, 2), Die(2, 3), Die(8, 10), no10, no5}, 4, "PASS", 4, 4},
      {"TO from a defenceman, die 9", {Die(4, 5), Die(2, 2), spot3, no10, Die(9, 10), Die(3, 3), no5}, 3, "TO", 4},
      {"TO from a defenceman, die 10", {Die(4, 5), Die(2, 2), spot3, no10, Die(10, 10), no5}, 4, "TO", 4},
      {"TO from a forward", {Die(4, 5), Die(2, 2), spot3, no10, Die(1, 10), no5}, 4, "TO", 3},
      {"die of 5 gives 1", {Die(5, 5), Die(2, 2), spot3, no10, no10, Die(1, 5), Die(1, 3)}, 1},
      {"a takeaway carries it", {Die(3, 5), Die(2, 2), spot3, no10, no10, no5}, 5, "PASS", 0, 0, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    g.IceState = "DEFENSE-ZONE";
    g.PlayStep = 2;
    g.PlayResult = c.result;
    g.PlayStartCarrier = c.startCarrier;
    g.AttackerSpot(c.startCarrier) = c.startSpot;
    g.TakeawayPosition = c.takeaway;
    if (c.threeASide) g.SkatersOnIce[1] = g.SkatersOnIce[2] = 3;
    g.LastPuckHolderSlot = 9;
    std::vector<float> dice = c.dice;
    ScriptedRandom script(std::move(dice), true);  // the assist pick after it draws freely
    FinishPlaySituation();
    EXPECT_EQ(g.PlayStep, c.step);
    EXPECT_EQ(g.ShooterSlot, c.step);
    EXPECT_EQ(g.ActorName, "V" + std::to_string(c.step));
    EXPECT_EQ(g.LastPuckHolderSlot, 0);
    EXPECT_EQ(g.PlayEndSide, 1);
  }
}

// The shooter's set-up: the two assistants' passing lines by a die of 10,
// the possession phrase by a die of 3 then its variant by a die of 20, then
// the shooter's spot: 3 + a die of 2, and mid range for a forward on a die
// of 100 up to 95 (drawn for a defenceman too, who keeps his spot).
TEST_F(ResolutionRulesTest, ShooterSetUpTellsThePassesAndPlacesTheShooter) {
  struct Case {
    const char* name;
    int step;                 // the shooter's position
    std::vector<float> dice;  // after the assist pick
    std::string first, second;
    int spot;
  } cases[] = {
      {"die 5: the second assistant in control, then to the first",
       2, {Die(5, 10), Die(1, 3), Die(1, 20), Die(2, 2), Die(2, 2), Die(96, 100)}, "A2 has control", "to A1", 5},
      {"phrase die 3 read before its variant", 2, {Die(5, 10), Die(3, 3), Die(1, 20), Die(2, 2), Die(2, 2), Die(95, 100)},
       "A2 in possession", "to A1", 4},
      {"die 6: one line", 2, {Die(6, 10), Die(1, 2), Die(1, 100)}, "A2 to A1", "", 4},
      {"die 7: one line", 3, {Die(7, 10), Die(2, 2), Die(96, 100)}, "A2 to A1", "", 5},
      {"a defenceman keeps the point", 4, {Die(6, 10), Die(2, 2), Die(1, 100)}, "A2 to A1", "", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto start = [&] {
      SetUp();
      auto& g = Game();
      g.IceState = "OFFENSE-SHOOTER";
      g.PlayResult = "PASS";
      g.PlayStep = c.step;
      g.ShooterSlot = c.step;
      g.ActorName = "V" + std::to_string(c.step);
      for (int slot = 1; slot <= 5; ++slot) S(1, slot, 2).GamesPlayed = 0;  // no replay balance
      PhraseTable().Phrases(100, 1) = "has control";
      PhraseTable().Phrases(102, 1) = "in possession";
      // An era whose second assist stays on this die.
      league::EraTable().Era[league::ClampEraYear(resolution::TeamOf(1).SeasonYear)].AssistsPerGoalPro = 1.80;
    };
    const float fill = Die(2, 1000);
    // The assist pick's own dice, counted on a run of its own.
    start();
    std::size_t assistDice = 0;
    {
      ScriptedRandom pick(std::vector<float>(2000, fill));
      PickAssistingPlayers();
      assistDice = pick.Used();
    }
    const int a1 = Game().Assist1Slot, a2 = Game().Assist2Slot;
    ASSERT_GE(a1, 1);
    ASSERT_GE(a2, 1);
    start();
    std::vector<float> dice(assistDice, fill);
    dice = Join(dice, c.dice);
    ScriptedRandom script(std::move(dice), true);  // the defender's pick after it draws freely
    FinishPlaySituation();
    auto& g = Game();
    auto named = [&](std::string text) {
      for (auto [mark, slot] : {std::pair{"A1", a1}, std::pair{"A2", a2}})
        if (auto at = text.find(mark); at != std::string::npos) text.replace(at, 2, "V" + std::to_string(slot));
      return text;
    };
    EXPECT_EQ(Line(1), named(c.first));
    if (!c.second.empty()) EXPECT_EQ(Line(2), named(c.second));
    EXPECT_EQ(g.AttackerSpot(c.step), c.spot);
    EXPECT_EQ(g.LastPuckHolderSlot, c.step);
  }
  ResetPhraseTable();
}

// The back-zone draw passes over the previous carrier's place; after more
// than 100 tries the player it then finds hands the puck to a defenceman.
TEST_F(ResolutionRulesTest, CarrierDrawAfterAHundredTriesGoesToADefenceman) {
  const float no10 = Die(10, 10), spot3 = Die(3, 3), no5 = Die(2, 5), coin = Die(2, 2);
  const std::vector<float> again = {Die(2, 5), coin, spot3, no10, no10, no5};  // the previous carrier's place
  const std::vector<float> found = {Die(3, 5), coin, spot3, no10, no10, no5};  // V3
  const struct {
    int passed, step;
  } cases[] = {{99, 3}, {100, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.passed);
    SetUp();
    auto& g = Game();
    g.IceState = "DEFENSE-ZONE";
    g.PlayStep = 2;
    g.PlayResult = "PASS";
    std::vector<float> dice;
    for (int k = 0; k < c.passed; ++k) dice = Join(dice, again);
    dice = Join(dice, found);
    if (c.passed >= 100) dice.push_back(Die(1, 2));  // the defenceman of 3 + a die of 2
    ScriptedRandom script(std::move(dice), true);    // the assist pick after it draws freely
    FinishPlaySituation();
    EXPECT_EQ(g.PlayStep, c.step);
    EXPECT_EQ(g.ShooterSlot, c.step);
  }
}

// A faceoff word clears the shooter, both candidates and the last receiver;
// a period ending in the play sets the centre faceoff and the break, unless
// the game is over; the shooter set-up leaves its shooter as the receiver.
TEST_F(ResolutionRulesTest, NextSituationMarks) {
  auto& g = Game();
  for (const char* over : {"N", "Y"}) {
    SCOPED_TRACE(over);
    SetUp();
    g.IceState = "DEFENSE-ZONE";
    g.PeriodEndingFlag = 1;
    g.GameOver = over;
    g.ShooterSlot = 2;
    g.Assist1Slot = 3;
    g.Assist2Slot = 4;
    g.LastPuckHolderSlot = 3;
    g.LineChanged[1] = 1;
    g.GameWordA = 4;  // a saved ice display in use
    ScriptedRandom script({}, true);
    FinishPlaySituation();
    EXPECT_EQ(g.GameWordA, 0);
    EXPECT_EQ(g.IceState, "FACEOFF-CENTER-1");
    EXPECT_EQ(g.PeriodBreak, over[0] == 'N' ? 1 : 0);
    EXPECT_EQ(g.PeriodEndDescribed, 1);
    EXPECT_EQ(g.ShooterSlot + g.Assist1Slot + g.Assist2Slot + g.LastPuckHolderSlot, 0);
    EXPECT_EQ(g.LineChanged[1], 0);
  }
  SetUp();
  g.IceState = "OFFENSE-SHOOTER";
  g.ShooterSlot = 2;
  g.ActorName = "V2";
  g.PlayStep = 2;
  g.LastPuckHolderSlot = 0;
  {
    ScriptedRandom script({}, true);
    FinishPlaySituation();
  }
  EXPECT_EQ(g.LastPuckHolderSlot, 2);
  EXPECT_EQ(Line(g.PlayTextCount).substr(Line(g.PlayTextCount).size() - 3), " V2");
}

// Without display the offensive-zone set-up builds no shooter call list.
TEST_F(ResolutionRulesTest, NoCallListWithoutDisplay) {
  auto& g = Game();
  g.IceState = "OFFENSE-ZONE";
  g.PendingAction = "NONE";
  g.NoDisplay = 1;
  g.ShooterSlot = 2;
  g.CallListShooterSlot = 9;
  ScriptedRandom script({}, true);
  FinishPlaySituation();
  EXPECT_EQ(g.CallListShooterSlot, 9);
  EXPECT_GE(g.ShooterSlot, 1);
}

// --- the penalty-shot award ---

TEST_F(ResolutionRulesTest, PenaltyShotAward) {
  struct Case {
    int fouler, roll;
    const char* foul;
    int position;
    bool threeASide = false;
  } cases[] = {
      {1, 5, "checking from behind", 4}, {2, 6, "high sticking", 5}, {1, 9, "high sticking", 4},
      {1, 10, "slashing", 4},            {1, 40, "slashing", 4},     {1, 41, "tripping", 4},
      {1, 70, "tripping", 4},            {1, 71, "hooking", 4},      {2, 100, "hooking", 5},
      {2, 40, "slashing", 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    SetUp();
    auto& g = Game();
    g.IceState = "PENALTY-SHOT";
    g.PlayResult = "PENALTY-SHOT";
    g.ActorName = "V1";
    if (c.threeASide) g.SkatersOnIce[1] = g.SkatersOnIce[2] = 3;
    const int summaries = g.PenaltySummaryCount;
    ScriptedRandom script{Die(c.fouler, 2), Die(c.roll, 100), Die(1, 20)};
    FinishPlaySituation();
    EXPECT_EQ(script.Used(), 3u);
    const std::string fouler = "H" + std::to_string(c.position);
    EXPECT_EQ(g.PenaltyShotFouler, c.position);
    EXPECT_EQ(g.PenaltyName, c.foul);
    ASSERT_EQ(g.PenaltySummaryCount, summaries + 1);
    EXPECT_EQ(g.PenaltySummaryLines[static_cast<std::size_t>(g.PenaltySummaryCount)],
              "HOM " + fouler + " - " + c.foul + " (penalty shot)");
    ASSERT_EQ(g.PlayTextCount, 2);
    EXPECT_EQ(Line(1).substr(Line(1).size() - 3), " " + fouler);
    EXPECT_EQ(Line(2), "V1 will get a penalty shot!");
    EXPECT_EQ(g.PbpLines[static_cast<std::size_t>(g.PbpLineCount)], "V1 is awarded a penalty shot");
  }
}

// The delayed-penalty whistle: the penalty is called and the pulled goalie
// returns when the puck is turned over, changes sides, a goal is scored or
// play stops; a save or goal keeps its word; play that goes on calls nothing.
TEST_F(ResolutionRulesTest, DelayedPenaltyWhistle) {
  struct Case {
    const char* state;
    const char* result;
    int puckSide;
    bool blows;
    const char* after;
  } cases[] = {
      {"FACEOFF-CENTER-1", "SAVE", 1, true, "SAVE"},   {"FACEOFF-CENTER-1", "PASS", 1, true, "PENALTY"},
      {"FACEOFF-CENTER-1", "GOAL", 1, true, "GOAL"},   {"RUSH", "TO", 1, true, "PENALTY"},
      {"RUSH", "PASS", 2, true, "PENALTY"},            {"RUSH", "PASS", 1, false, "PASS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " " + c.result);
    SetUp();
    auto& g = Game();
    g.IceState = c.state;
    g.PlayResult = c.result;
    g.PuckSide = c.puckSide;
    g.DelayedPenalty = 1;
    g.DelayedFouledSide = 1;
    g.PlaySideTable[1] = 1;
    g.PulledGoalieSlot[1] = 6;
    g.OnIce(6, 1) = 0;
    ScriptedRandom script({}, true);
    FinishPlaySituation();
    EXPECT_EQ(g.PlayResult, c.after);
    EXPECT_EQ(g.DelayedPenalty, c.blows ? 0 : 1);
    EXPECT_EQ(g.PlaySideTable[1], c.blows ? 0 : 1);
    EXPECT_EQ(g.OnIce(6, 1), c.blows ? 6 : 0);
  }
}

// --- roughing after the whistle ---

TEST_F(ResolutionRulesTest, RoughingAfterTheWhistle) {
  struct Case {
    const char* name;
    int chance, spare;
    std::vector<float> offenders;  // the offender draws, side 1 then side 2
    std::vector<std::string> lines;
    double factor = 1.0;  // the era's penalty factor
  } cases[] = {
      {"2 of 100: called, side 1 spared", 2, 1, {Die(3, 5), Die(3, 3), Die(5, 5), Die(7, 7), Die(9, 9)},
       {"penalty called", "H3 2:00 - roughing"}},
      {"3 of 100: not called", 3, 0, {}, {}},
      // 6.1 to the power 1.3, times 1.8, plus 1: a chance of 19.9 in 100.
      {"factor 6.1, 19 of 100: called", 19, 1, {Die(3, 5), Die(3, 3), Die(5, 5), Die(7, 7), Die(9, 9)},
       {"penalty called", "H3 2:00 - roughing"}, 6.1},
      {"factor 6.1, 20 of 100: not called", 20, 0, {}, {}, 6.1},
      {"both sides; one past the rating, then a player rated 0",
       2,
       3,
       {Die(3, 5), Die(3, 3), Die(5, 5), Die(7, 7), Die(9, 9), Die(3, 5), Die(3, 3), Die(5, 5), Die(7, 7), Die(9, 9),
        Die(1, 5), Die(1, 3), Die(1, 5), Die(1, 7), Die(1, 9)},
       {"penalty called", "V3 2:00 - roughing", "H1 2:00 - roughing"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    auto& rules = league::Rules();
    rules.MinorPenalties = rules.MajorPenalties = 1;
    rules.MinorLength = 1;
    g.IceState = "FACEOFF-CENTER-1";
    g.PlayResult = "SAVE";
    g.FightScrum = 1;  // the scrum's own lines are not told here
    g.EraPenaltyFactor = c.factor;  // chance 2.8 in 100 at 1.0
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 6; ++slot) P(side, slot).SportsmanshipRating = 10;
    P(1, 3).SportsmanshipRating = 3;  // chosen on a die of 3 at 3
    P(2, 3).SportsmanshipRating = c.spare == 3 ? 4 : 3;
    P(2, 1).SportsmanshipRating = 0;
    std::vector<float> dice;
    for (int k = 0; k < 10; ++k) dice.insert(dice.end(), {Die(25, 25), Die(100, 100)});  // momentum: no swing
    dice.insert(dice.end(), {Die(2, 20), Die(1, 50), Die(c.chance, 100)});
    if (c.spare) dice.push_back(Die(c.spare, 7));
    dice.insert(dice.end(), c.offenders.begin(), c.offenders.end());
    const std::size_t count = dice.size();
    g.ScrumLine = 77;
    ScriptedRandom script(std::move(dice));
    MomentumAndRoughing();
    EXPECT_EQ(script.Used(), count);
    // The line before "penalty called" (line 1) is the incident's first.
    EXPECT_EQ(g.ScrumLine, c.lines.empty() ? 77 : 0);
    ASSERT_EQ(g.PlayTextCount, static_cast<int>(c.lines.size()));
    for (std::size_t k = 0; k < c.lines.size(); ++k) EXPECT_EQ(Line(static_cast<int>(k) + 1), c.lines[k]);
    if (c.lines.empty()) continue;
    const int last = g.PlayTextCount;
    EXPECT_EQ(g.StepSound(last), 9);
    const int home = c.spare == 3 ? 1 : 3;
    EXPECT_EQ(g.PenaltySeconds(2, home), 120);
    EXPECT_EQ(g.PenaltyKind(2, home), 1);
    EXPECT_EQ(g.InPenaltyBox(2, home), 1);
    EXPECT_EQ(g.FightPenaltyFlag(2, home), 1);
    EXPECT_EQ(S(2, home, 2).PenaltyMinutes, 2);
    EXPECT_EQ(S(2, home, 3).PenaltyMinutes, 2);
    EXPECT_EQ(g.PenaltyMinutes[2], 2);
    EXPECT_EQ(g.PenaltySummaryLines[static_cast<std::size_t>(g.PenaltySummaryCount)],
              "HOM H" + std::to_string(home) + " (2), 2:00 - roughing");
    EXPECT_EQ(g.PenaltyTotal, c.spare == 3 ? 2 : 0);
    EXPECT_EQ(g.ScrumKind, c.spare == 3 ? 1 : 0);
    EXPECT_EQ(g.CoincidentalPenalty(2, home), c.spare == 3 ? 1 : 0);
  }
}

// The roughing call's own rules with both sides called: the league's minor
// length, substitutes for coincidental minors, the exhibition's summary line;
// and the whistle scrum's gates: none in the last ten seconds of the last
// regulation period, none while a major is served.
TEST_F(ResolutionRulesTest, RoughingLengthsSubstitutesAndGates) {
  struct Case {
    const char* name;
    int minorLength = 1;  // list index: minutes - 1
    int sub = 0;          // "Sub On Coincidental Minors"
    const char* gameType = "S";
    int clock = 1000, period = 1;
    bool majorServed = false;
    bool called = true;
    std::string summary = "VIS V3 (2), 2:00 - roughing";
    int seconds = 120, minors = 1, gamePenalties = 1, substitute = 0;
  } cases[] = {
      {"two-minute minors"},
      {"four-minute minors", 3, 0, "S", 1000, 1, false, true, "VIS V3 (4), 4:00 - roughing", 240, 2, 2},
      {"substitutes on coincidental minors", 1, 1, "S", 1000, 1, false, true, "VIS V3 (2), 2:00 - roughing", 120, 1, 1,
       1},
      {"an exhibition", 1, 0, "E", 1000, 1, false, true, "VIS V3 2:00 - roughing"},
      {"ten seconds left in the last period", 1, 0, "S", 10, 3, false, false},
      {"eleven seconds left in the last period", 1, 0, "S", 11, 3},
      {"ten seconds left in the second", 1, 0, "S", 10, 2},
      {"a major being served", 1, 0, "S", 1000, 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    auto& rules = league::Rules();
    rules.MinorPenalties = rules.MajorPenalties = 1;
    rules.MinorLength = static_cast<league::Byte>(c.minorLength);
    rules.SubOnCoincidentalMinors = static_cast<league::Byte>(c.sub);
    rules.RegulationPeriods = 3;
    league::Program().GameType = c.gameType;
    g.IceState = "FACEOFF-CENTER-1";
    g.PlayResult = "SAVE";
    g.ClockSeconds = c.clock;
    g.Period = c.period;
    g.FightScrum = 1;  // the scrum's own lines are not told here
    g.EraPenaltyFactor = 1.0;
    if (c.majorServed) g.PenaltyKind(2, 9) = 2;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 6; ++slot) P(side, slot).SportsmanshipRating = 10;
    P(1, 3).SportsmanshipRating = P(2, 3).SportsmanshipRating = 3;
    std::vector<float> dice;
    // Momentum (only below 1100 s): no swing; the scrum on the d50's 1.
    if (c.clock < 1100)
      for (int k = 0; k < 10; ++k) dice.insert(dice.end(), {Die(25, 25), Die(100, 100)});
    dice.insert(dice.end(), {Die(2, 20), Die(1, 50)});
    if (c.called) {
      dice.insert(dice.end(), {Die(2, 100), Die(3, 7)});
      for (int side = 1; side <= 2; ++side) dice.insert(dice.end(), {Die(3, 5), Die(3, 3), Die(5, 5), Die(7, 7), Die(9, 9)});
    }
    const std::size_t count = dice.size();
    ScriptedRandom script(std::move(dice));
    MomentumAndRoughing();
    EXPECT_EQ(script.Used(), count);
    if (!c.called) {
      EXPECT_EQ(g.PlayTextCount, 0);
      EXPECT_EQ(g.ScrumDescribed, 0);
      continue;
    }
    EXPECT_EQ(Line(1), "penalty called");
    const std::string minutes = std::to_string(c.minorLength + 1);
    EXPECT_EQ(Line(2), "V3 " + minutes + ":00 - roughing");
    EXPECT_EQ(Line(3), "H3 " + minutes + ":00 - roughing");
    EXPECT_EQ(g.PenaltySummaryLines[static_cast<std::size_t>(g.PenaltySummaryCount) - 1], c.summary);
    for (int side = 1; side <= 2; ++side) {
      SCOPED_TRACE(side);
      EXPECT_EQ(g.PenaltySeconds(side, 3), c.seconds);
      EXPECT_EQ(S(side, 3, 2).PenaltyMinutes, c.minorLength + 1);
      EXPECT_EQ(P(side, 3).MinorPenalties(2), c.minors);
      EXPECT_EQ(P(side, 3).MinorPenalties(3), c.minors);
      EXPECT_EQ(g.GamePenaltyCount(side, 3), c.gamePenalties);
      EXPECT_EQ(g.PenaltyMinutes[side], c.minorLength + 1);
      EXPECT_EQ(g.SubstituteAllowed(side, 3), c.substitute);
      EXPECT_EQ(g.ServesFullTime(side, 3), c.substitute);
      EXPECT_EQ(g.CoincidentalPenalty(side, 3), 1);
    }
  }
}

// --- post-play incidents: the big hit ---

TEST_F(ResolutionRulesTest, BigHitAfterThePlay) {
  struct Case {
    const char* name;
    std::vector<float> dice;  // stick 1000, hit 150, 10; then position 5, text 10, call 20, reaction 40 [, 10]
    std::vector<std::string> lines;
    int clock = 31;
    const char* result = "PASS";
    const char* state = "NEUTRAL-ZONE";
    int candidates = 0;
  } cases[] = {
      {"run over", {Die(2, 1000), Die(1, 150), Die(2, 10), Die(2, 5), Die(3, 10), Die(1, 20), Die(2, 40)},
       {"V2 just got run over!", ""}},
      {"30 seconds left", {Die(2, 1000), Die(1, 150), Die(2, 10)}, {}, 30},
      {"tripped", {Die(2, 1000), Die(1, 150), Die(2, 10), Die(3, 5), Die(4, 10), Die(1, 20), Die(2, 40)},
       {"V3 just got tripped!", ""}},
      {"leveled", {Die(2, 1000), Die(1, 150), Die(2, 10), Die(3, 5), Die(6, 10), Die(1, 20), Die(2, 40)},
       {"V3 just got leveled!", ""}},
      {"second die with both scrum candidates",
       {Die(2, 1000), Die(2, 150), Die(1, 10), Die(1, 5), Die(5, 10), Die(1, 20), Die(2, 40)},
       {"V1 just got tripped!", ""}, 31, "PASS", "NEUTRAL-ZONE", 1},
      {"second die without them", {Die(2, 1000), Die(2, 150), Die(1, 10)}, {}},
      {"after a save: no call",
       {Die(2, 1000), Die(1, 150), Die(2, 10), Die(2, 5), Die(3, 10), Die(1, 20), Die(2, 40)},
       {"V2 just got run over!", "no call!"}, 31, "SAVE"},
      {"at a faceoff: no call",
       {Die(2, 1000), Die(1, 150), Die(2, 10), Die(2, 5), Die(3, 10), Die(1, 20), Die(2, 40)},
       {"V2 just got run over!", "no call!"}, 31, "PASS", "FACEOFF-CENTER-1"},
      {"the team hit reacts",
       {Die(2, 1000), Die(1, 150), Die(2, 10), Die(2, 5), Die(3, 10), Die(1, 20), Die(1, 40), Die(1, 10)},
       {"V2 just got run over!", "", "that hit upset Visitors!"}},
      {"upset",
       {Die(2, 1000), Die(1, 150), Die(2, 10), Die(2, 5), Die(3, 10), Die(1, 20), Die(1, 40), Die(2, 10)},
       {"V2 just got run over!", "", "Visitors is upset with the hit!"}},
      {"didn't like it",
       {Die(2, 1000), Die(1, 150), Die(2, 10), Die(2, 5), Die(3, 10), Die(1, 20), Die(1, 40), Die(9, 10)},
       {"V2 just got run over!", "", "Visitors didn't like that hit!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    g.ClockSeconds = c.clock;
    g.PlayResult = c.result;
    g.IceState = c.state;
    g.ScrumCandidate[1] = g.ScrumCandidate[2] = c.candidates;
    const std::size_t count = c.dice.size();
    std::vector<float> dice = c.dice;
    ScriptedRandom script(std::move(dice));
    PostPlayIncidents();
    EXPECT_EQ(script.Used(), count);
    ASSERT_EQ(g.PlayTextCount, static_cast<int>(c.lines.size()));
    for (std::size_t k = 0; k < c.lines.size(); ++k) {
      if (c.lines[k].empty()) {
        EXPECT_EQ(Line(static_cast<int>(k) + 1).back(), '!');  // the call line: a phrase and "!"
      } else {
        EXPECT_EQ(Line(static_cast<int>(k) + 1), c.lines[k]);
      }
    }
    EXPECT_EQ(g.HitVictimSlot, c.lines.empty() ? 0 : Line(1)[1] - '0');
    EXPECT_EQ(g.ScrumMark, c.lines.empty() ? 0 : 1);
  }
}

// A delayed penalty on a play that goes on sends the extra attacker on.
TEST_F(ResolutionRulesTest, ExtraAttackerOnADelayedPenalty) {
  for (const char* result : {"PASS", "GOAL"}) {
    SCOPED_TRACE(result);
    SetUp();
    auto& g = Game();
    g.IceState = "NEUTRAL-ZONE";
    g.DelayedPenalty = 1;
    g.PlayResult = result;
    ScriptedRandom script({}, true);
    PostPlayIncidents();
    const bool pulled = result[0] == 'P';
    EXPECT_EQ(g.PlaySideTable[1], pulled ? 1 : 0);
    EXPECT_EQ(g.PulledGoalieSlot[1], pulled ? 6 : 0);
    EXPECT_EQ(g.GoaliePullNotice[1], pulled ? 2 : 0);
    EXPECT_EQ(g.OnIce(6, 1) == 6, !pulled);
    EXPECT_EQ(g.PlayTextCount, pulled ? 1 : 0);
    if (pulled) {
      const int attacker = g.OnIce(6, 1);
      EXPECT_EQ(Line(1), (attacker ? "V" + std::to_string(attacker) : std::string()) + " on as an extra attacker");
    }
  }
}

// The broken stick's line: told for the breaker's side, unless the period
// ends in the play, the game is over or the shot's own line told it. A hit
// on an empty place tells nothing; a side whose goalie is off already keeps
// its extra attacker on a delayed penalty.
TEST_F(ResolutionRulesTest, BrokenStickLineEmptyHitAndAPulledGoalie) {
  const struct {
    const char* name;
    int periodEnds = 0;
    const char* over = "N";
    int onShot = 0;
    bool told = true;
  } cases[] = {
      {"told"}, {"the period ends", 1, "N", 0, false}, {"the game is over", 0, "Y", 0, false},
      {"told with the shot", 0, "N", 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    g.IceState = "NEUTRAL-ZONE";
    g.PlayResult = "PASS";
    g.ClockSeconds = 500;
    g.PlayFlagF = 1;  // broken earlier in the play
    g.StickBreakerName = "H2";
    g.StickBreakerSide = 2;
    g.PeriodEndingFlag = c.periodEnds;
    g.GameOver = c.over;
    g.StickBroken = c.onShot;
    ScriptedRandom script({Die(2, 1000), Die(2, 150), Die(2, 10)});
    PostPlayIncidents();
    EXPECT_EQ(script.Used(), 3u);
    EXPECT_EQ(g.PlayTextCount, c.told ? 1 : 0);
    if (c.told) {
      EXPECT_EQ(Line(1), "H2 broke his stick");
      EXPECT_EQ(g.PlayTextSide(1), 2);
    }
  }
  SetUp();
  auto& g = Game();
  g.IceState = "NEUTRAL-ZONE";
  g.PlayResult = "PASS";
  g.ClockSeconds = 500;
  g.OnIce(3, 1) = 0;
  {
    ScriptedRandom script({Die(2, 1000), Die(1, 150), Die(2, 10), Die(3, 5)});
    PostPlayIncidents();
    EXPECT_EQ(script.Used(), 4u);
  }
  EXPECT_EQ(g.PlayTextCount, 0);
  EXPECT_EQ(g.HitVictimSlot, 0);
  EXPECT_EQ(g.ScrumMark, 0);
  SetUp();
  g.IceState = "NEUTRAL-ZONE";
  g.PlayResult = "PASS";
  g.DelayedPenalty = 1;
  g.PlaySideTable[1] = 1;
  g.PulledGoalieSlot[1] = 6;
  g.OnIce(6, 1) = 7;  // the extra attacker already on
  g.GoaliePullNotice[1] = 2;
  ScriptedRandom script({Die(2, 1000), Die(2, 150), Die(2, 10)});
  PostPlayIncidents();
  EXPECT_EQ(script.Used(), 3u);
  EXPECT_EQ(g.OnIce(6, 1), 7);
  EXPECT_EQ(g.PulledGoalieSlot[1], 6);
  EXPECT_EQ(g.PlayTextCount, 0);
}

// A penalty's time goes into the announcer's sentence only in a shown game.
TEST_F(ResolutionRulesTest, PenaltyTimeIsAnnouncedOnlyWhenShown) {
  auto& g = Game();
  g.PlayResult = "PENALTY";
  g.NoDisplay = 1;
  g.PenaltyAnnouncement = "x";
  ScriptedRandom script({}, true);
  PlayTimeAndNotes();
  EXPECT_EQ(g.PenaltyAnnouncement, "x");
}

// The one-minute warning: a play from 61 seconds left always crosses the
// minute (a play lasts at least 3 seconds), one from 60 never does.
TEST_F(ResolutionRulesTest, OneMinuteWarning) {
  const struct {
    int clock, period, regulation;
    const char* words;  // nullptr: no warning
  } cases[] = {
      {61, 1, 3, " one minute remaining in the  first  period , "},
      {60, 1, 3, nullptr},
      {61, 3, 3, " one minute remaining in the  third  period , "},
      {61, 4, 3, " one minute remaining in overtime "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clock * 10 + c.period);
    SetUp();
    auto& g = Game();
    league::Rules().RegulationPeriods = static_cast<league::Byte>(c.regulation);
    g.ClockSeconds = c.clock;
    g.Period = c.period;
    g.PlayResult = "PASS";
    g.PlayTextCount = 1;
    g.PlayText(1) = "V1 has the puck";
    ScriptedRandom script({}, true);
    PlayTimeAndNotes();
    EXPECT_GE(g.PlaySeconds, 3.0);
    EXPECT_EQ(g.AnnouncerLines(1), c.words ? c.words : "");
    EXPECT_EQ(g.OneMinuteLine(1), c.words ? 1 : 0);
  }
}

// The line that carries the one-minute warning moves back one line for a
// play over 10 seconds that ends at 55 or less, two for one over 15 that
// ends at 50 or less; a period above the fifth has no word of its own.
TEST_F(ResolutionRulesTest, OneMinuteWarningLineOfALongPlay) {
  const struct {
    const char* name;
    int clock, lines;
    double play;
    int line;
    int period = 1;
  } cases[] = {
      {"20 s from 70, three lines: two before the last", 70, 3, 20, 1},
      {"12 s from 65, two lines: one before the last", 65, 2, 12, 1},
      {"10 s from 65: the last line", 65, 2, 10, 2},
      {"10.5 s from 65: one before", 65, 2, 10.5, 1},
      {"11 s from 66, ends at 55: one before", 66, 2, 11, 1},
      {"11 s from 67, ends at 56: the last line", 67, 2, 11, 2},
      {"15 s from 65, three lines: one before", 65, 3, 15, 2},
      {"16 s from 66, three lines: two before", 66, 3, 16, 1},
      {"16 s from 67, ends at 51: one before", 67, 3, 16, 2},
      {"20 s from 70, two lines: one before", 70, 2, 20, 1},
      {"a sixth period", 61, 1, 3, 1, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    league::Rules().RegulationPeriods = 7;
    g.ClockSeconds = c.clock;
    g.Period = c.period;
    g.PlaySeconds = c.play;
    g.PlayResult = "PASS";
    g.PlayTextCount = c.lines;
    ScriptedRandom script({}, true);
    PlayClockNotes();
    const std::string word = c.period == 6 ? "" : " first ";
    for (int k = 1; k <= c.lines; ++k) {
      EXPECT_EQ(g.AnnouncerLines(k), k == c.line ? " one minute remaining in the " + word + " period , " : "") << k;
      EXPECT_EQ(g.OneMinuteLine(k), k == c.line ? 1 : 0) << k;
    }
  }
}

// The shot video's last step ends on the clock after the play; a play that
// is neither a goal nor a frozen save adds a die of 3 from 4 seconds, of 2
// from 3, one second from 2. A penalty at 0:45 tells its seconds alone.
TEST_F(ResolutionRulesTest, VideoClockAndPenaltyTime) {
  const struct {
    const char* result;
    const char* destination;
    double play;
    std::vector<float> dice;
    int clock;
  } cases[] = {
      {"GOAL", "", 7.5, {}, 92},          {"SAVE", "FREEZE", 7.5, {}, 92},
      {"SAVE", "", 7.5, {Die(2, 3)}, 94}, {"SAVE", "REBOUND-SHOT", 4, {Die(3, 3)}, 99},
      {"MISS", "", 3.5, {Die(2, 2)}, 98}, {"MISS", "", 2.5, {}, 99},
      {"MISS", "", 1.5, {}, 98},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.result) + " " + std::to_string(c.play));
    SetUp();
    auto& g = Game();
    g.ClockSeconds = 100;
    g.Period = 1;
    g.PlaySeconds = c.play;
    g.PlayResult = c.result;
    g.SaveDestination = c.destination;
    g.VideoStepCount = 2;
    g.VideoStepClock(2) = 0;
    std::vector<float> dice = c.dice;
    ScriptedRandom script(std::move(dice), true);
    PlayClockNotes();
    EXPECT_EQ(script.Used(), c.dice.size());
    EXPECT_EQ(g.VideoStepClock(2), c.clock);
  }
  SetUp();
  auto& g = Game();
  league::Rules().PeriodMinutes = 20;
  g.Period = 1;
  g.ClockSeconds = 1160;  // 0:40 gone before the play, 0:45 after it
  g.PlaySeconds = 5;
  g.PlayResult = "PENALTY";
  g.NoDisplay = 0;
  g.PenaltyAnnouncement.clear();
  ScriptedRandom script({}, true);
  PlayClockNotes();
  EXPECT_EQ(g.PenaltyAnnouncement, " , time of the penalty , 45 seconds ");
}

// The closing commentary in the attacking zone: a ".." last line gets the
// carrier's line unless the call is "PENETRATE"; the passing sequence runs on
// a die of 4 giving 1 when the clock has at least the die of 60 left.
TEST_F(ResolutionRulesTest, ClosingCommentaryInTheZone) {
  const struct {
    const char* name;
    const char* call;
    std::vector<float> dice;
    int lines;
    bool passing;
  } cases[] = {
      {"carrier line, 30 of 60 at 30 s", "SHOOT", {Die(1, 3), Die(1, 20), Die(1, 4), Die(30, 60)}, 2, true},
      {"carrier line, 31 of 60", "SHOOT", {Die(1, 3), Die(1, 20), Die(1, 4), Die(31, 60), Die(2, 2)}, 2, false},
      {"die of 4 gives 2", "SHOOT", {Die(1, 3), Die(1, 20), Die(2, 4), Die(1, 60), Die(2, 2)}, 2, false},
      {"PENETRATE", "PENETRATE", {Die(2, 4), Die(1, 60), Die(2, 2)}, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    g.IceState = "OFFENSE-ZONE";
    g.PlayCall = c.call;
    g.ClockSeconds = 30;
    g.ShooterSlot = 1;
    g.ActorName = "V1";
    g.Assist1Slot = g.Assist2Slot = 0;
    g.PlayTextCount = 1;
    g.PlayText(1) = "..";
    std::vector<float> dice = c.dice;
    ScriptedRandom script(std::move(dice), true);
    ClosingCommentary();
    if (!c.passing) {
      EXPECT_EQ(g.PlayTextCount, c.lines);
      EXPECT_EQ(g.Assist1Slot, 0);  // no assist pick
      if (c.lines == 2) {
        EXPECT_EQ(Line(2).rfind("V1", 0), 0u);
      }
    } else {
      EXPECT_GE(g.Assist1Slot, 2);  // the passing sequence's pick
      bool carrier = false;         // and the carrier's line stays or comes back
      for (int n = 2; n <= g.PlayTextCount; ++n) carrier = carrier || Line(n).rfind("V1", 0) == 0;
      EXPECT_TRUE(carrier);
    }
  }
}

// Pushing after a boarding or charging call: on a die of 2 giving 1, once,
// and not after a scrum the faceoff whistle has narrated already.
TEST_F(ResolutionRulesTest, PushingAfterBoardingOrCharging) {
  const struct {
    const char* name;
    const char* penalty;
    int two, told;  // the die of 2; ScrumTextGiven before
    bool scrumAtFaceoff;
    int mark;
  } cases[] = {
      {"boarding, 1", "boarding", 1, 0, false, 1},
      {"boarding, 2", "boarding", 2, 0, false, 0},
      {"charging, 1", "charging", 1, 0, false, 1},
      {"tripping, 1", "tripping", 1, 0, false, 0},
      {"told already", "boarding", 1, 1, false, 0},
      {"scrum at the faceoff told it", "boarding", 1, 0, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    g.IceState = "FACEOFF-NEUTRAL-1-1";
    g.PlayResult = "PENALTY";
    g.PenaltyName = c.penalty;
    g.ScrumTextGiven = c.told;
    g.ScrumMark = 0;
    g.ScrumDescribed = 0;
    g.ScrumCandidate[1] = g.ScrumCandidate[2] = c.scrumAtFaceoff ? 1 : 0;
    std::vector<float> dice = {Die(2, 4), Die(1, 60)};
    if (!c.scrumAtFaceoff) dice.push_back(Die(c.two, 2));
    ScriptedRandom script(std::move(dice), true);
    ClosingCommentary();
    EXPECT_EQ(g.ScrumMark, c.mark);
    EXPECT_EQ(g.ScrumTextGiven, c.mark == 1 || c.told == 1 || c.scrumAtFaceoff ? 1 : 0);
  }
}

// --- the pickers ---

// Shot rates 2 everywhere: weights 15 for the forwards, round(15 x 0.65) = 10
// for the defence; the running sums 15/30/45/55/65 take the roll.
TEST_F(ResolutionRulesTest, ShooterPickWeights) {
  struct Case {
    const char* name;
    int roll, position;
    int total = 65;
    double firstRate = 2;
    float firstRnd = 0.99f;
    int thirdEnergy = 100;
  } cases[] = {
      {"15 at 1", 15, 1},
      {"16 at 2", 16, 2},
      {"30 at 2", 30, 2},
      {"31 at 3", 31, 3},
      {"55 at 4", 55, 4},
      {"56 at 5", 56, 5},
      {"rate 8 above 7 + 7 x 0.07: 60 x 0.6 = 36", 36, 1, 86, 8, 0.07f},
      {"36 + 1", 37, 2, 86, 8, 0.07f},
      {"rate 8 not above 7 + 7 x 0.15: 60", 60, 1, 110, 8, 0.15f},
      {"60 + 1", 61, 2, 110, 8, 0.15f},
      {"energy 69: 15 x 0.8 = 12", 42, 3, 62, 2, 0.99f, 69},
      {"42 + 1", 43, 4, 62, 2, 0.99f, 69},
      {"energy 70", 45, 3, 65, 2, 0.99f, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    g.IceState = "OFFENSE-ZONE";
    for (int slot = 1; slot <= 5; ++slot) {
      teams::Weights().ShotsPer60(slot, 1, 1) = slot == 1 ? c.firstRate : 2;
      P(1, slot).ShotAggressionOffensiveZone = 3;
    }
    g.Energy(1, 3) = c.thirdEnergy;
    std::vector<float> dice;
    for (int slot = 1; slot <= 5; ++slot)  // Rnd of the heavy shooter, then the two shot-count dice
      dice.insert(dice.end(), {slot == 1 ? c.firstRnd : 0.99f, 0.5f, 0.5f});
    dice.insert(dice.end(), {Die(1, 2), Die(c.roll, c.total)});
    ScriptedRandom script(std::move(dice));
    PickShooter();
    EXPECT_EQ(script.Used(), 17u);
    EXPECT_EQ(g.PlayStep, c.position);
    EXPECT_EQ(g.ShooterSlot, c.position);
    EXPECT_EQ(g.AttackerSpot(c.position), c.position <= 3 ? 1 : 5);
  }
}

// The first assist: a = 2 weighs round(2^5 + 1) = 33, halved at even
// strength to 16 (an a of 0: 1, halved twice, then at least 1); on a power
// play the defence takes x 2.5 (82 and 2) and nothing is halved.
TEST_F(ResolutionRulesTest, FirstAssistWeights) {
  struct Case {
    const char* name;
    int home, roll, total, position;
  } cases[] = {
      {"even, 1 at 2", 5, 1, 19, 2}, {"even, 2 at 3", 5, 2, 19, 3},   {"even, 3 at 4", 5, 3, 19, 4},
      {"even, 18 at 4", 5, 18, 19, 4}, {"even, 19 at 5", 5, 19, 19, 5}, {"power play, 84 at 4", 4, 84, 86, 4},
      {"power play, 85 at 5", 4, 85, 86, 5}, {"power play, 2 at 3", 4, 2, 86, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    g.IceState = "OFFENSE-ZONE";
    g.SkatersOnIce[2] = c.home;
    g.ShooterSlot = 1;
    teams::Weights().PlayerWeights(4, 1, 1) = 2.0;
    std::vector<float> dice;
    if (c.home == 5)
      for (int p = 2; p <= 5; ++p) dice.insert(dice.end(), {0.5f, 0.5f});  // season-year die, Rnd
    dice.insert(dice.end(), {Die(1, 2), Die(c.roll, c.total)});
    ScriptedRandom script(std::move(dice), true);
    PickAssistingPlayers();
    EXPECT_EQ(g.Assist1Position, c.position);
    EXPECT_EQ(g.Assist1Slot, c.position);
  }
}

// The receiver: a forward nine draws in ten; a skater is taken when his
// assists per 60 reach Rnd x 7 or a die of 5 gives 1.
TEST_F(ResolutionRulesTest, PassReceivers) {
  struct Case {
    const char* name;
    std::vector<float> dice;
    int receiver, second;
  } cases[] = {
      {"3.5 reaches 0.5 x 7",
       {Die(2, 3), Die(2, 10), 0.5f, Die(2, 5), Die(3, 5), 0.1f, Die(1, 5), Die(2, 3), Die(1, 2)}, 2, 3},
      {"3.5 short of 0.51 x 7, then a 0 reaching 0",
       {Die(2, 3), Die(2, 10), 0.51f, Die(2, 5), Die(1, 3), Die(2, 10), 0.0f, Die(2, 5), Die(3, 5), 0.1f, Die(1, 5),
        Die(2, 3), Die(1, 2)},
       1, 3},
      {"die of 10 gives 1: any skater",
       {Die(2, 3), Die(1, 10), Die(5, 5), 0.9f, Die(1, 5), Die(3, 5), 0.1f, Die(1, 5), Die(2, 3), Die(1, 2)}, 5, 3},
      {"the second dropped on a die of 3",
       {Die(2, 3), Die(2, 10), 0.5f, Die(2, 5), Die(3, 5), 0.1f, Die(1, 5), Die(1, 3), Die(1, 2)}, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    teams::Weights().PlayerWeights(2, 1, 1) = 3.5;
    const std::size_t count = c.dice.size();
    std::vector<float> dice = c.dice;
    ScriptedRandom script(std::move(dice));
    PickPassReceivers();
    EXPECT_EQ(script.Used(), count);
    EXPECT_EQ(g.ReceiverSlot, c.receiver);
    EXPECT_EQ(g.ReceiverPosition, c.receiver);
    EXPECT_EQ(g.SecondReceiverSlot, c.second);
    EXPECT_EQ(g.SecondReceiverName, c.second ? "V" + std::to_string(c.second) : "");
  }
}

TEST_F(ResolutionRulesTest, DefendingSkater) {
  struct Case {
    const char* name;
    std::vector<float> dice;
    int position;
    bool shadow = false, shortHanded = false, emptyFour = false;
  } cases[] = {
      {"a defenceman", {Die(1, 2), Die(2, 3), Die(10, 10)}, 4},
      {"die of 3 gives 1: any skater", {Die(2, 2), Die(1, 3), Die(2, 5), Die(10, 10)}, 2},
      {"empty: a defenceman again", {Die(1, 2), Die(2, 3), Die(2, 2), Die(10, 10)}, 5, false, false, true},
      {"shadow on 9", {Die(1, 2), Die(2, 3), Die(9, 10)}, 1, true},
      {"no shadow on 10", {Die(1, 2), Die(2, 3), Die(10, 10)}, 4, true},
      {"no shadow against a power play", {Die(1, 2), Die(2, 3), Die(9, 10)}, 4, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    g.ShooterSlot = 3;
    if (c.shadow) {
      g.ShadowOffenseSlot(2, 1) = 3;
      g.ShadowDefenseSlot(2, 1) = 1;
    }
    if (c.shortHanded) g.SkatersOnIce[1] = 4;
    if (c.emptyFour) g.OnIce(4, 2) = 0;
    const std::size_t count = c.dice.size();
    std::vector<float> dice = c.dice;
    ScriptedRandom script(std::move(dice));
    PickDefendingSkater();
    EXPECT_EQ(script.Used(), count);
    EXPECT_EQ(g.DefenderPosition, c.position);
    EXPECT_EQ(g.DefenderName, "H" + std::to_string(c.position));
  }
}

// No takeaways: a forward weighs round(5.3) = 5, a defenceman 2; he is taken
// when Rnd x 30 reaches no more than that, or on a die of 100 giving 1.
TEST_F(ResolutionRulesTest, TakeawayPlayer) {
  struct Case {
    const char* name;
    std::vector<float> dice;
    int position;
    const char* result = "TO";
    int defenceTakeaways = 0;  // H4's real takeaways, in a season without games: per minute the same
  } cases[] = {
      {"forward, 0.166 x 30 <= 5", {Die(2, 5), Die(1, 3), 0.166f, Die(2, 100), 0.9f}, 2},
      // 7 a minute: 70, x 0.35 = 24.5, rounded to 24, + 2.
      {"defenceman at 7 a minute weighs 26: 0.86 x 30 <= 26", {Die(4, 5), Die(1, 3), 0.86f, Die(2, 100), 0.9f}, 4,
       "TO", 7},
      {"0.87 x 30 > 26",
       {Die(4, 5), Die(1, 3), 0.87f, Die(2, 100), Die(2, 5), Die(1, 3), 0.1f, Die(2, 100), 0.9f}, 2, "TO", 7},
      {"forward, 0.167 x 30 > 5; defenceman, 0.066 x 30 <= 2",
       {Die(2, 5), Die(1, 3), 0.167f, Die(2, 100), Die(4, 5), Die(1, 3), 0.066f, Die(2, 100), 0.9f}, 4},
      {"defenceman, 0.067 x 30 > 2; die of 100 gives 1",
       {Die(4, 5), Die(1, 3), 0.067f, Die(2, 100), Die(5, 5), Die(1, 3), 0.99f, Die(1, 100), 0.9f}, 5},
      {"TO-RUSH: drawn again while 2 x Rnd passes his assists",
       {Die(2, 5), Die(1, 3), 0.1f, Die(2, 100), 0.3f, Die(3, 5), Die(1, 3), 0.1f, Die(2, 100), 0.0f}, 3, "TO-RUSH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    g.PlayResult = c.result;
    S(2, 4, 1).Takeaways = static_cast<league::Integer>(c.defenceTakeaways);
    S(2, 4, 1).GamesPlayed = 0;
    S(2, 4, 2).Takeaways = 0;  // no replay figures: no replay test
    const std::size_t count = c.dice.size();
    std::vector<float> dice = c.dice;
    ScriptedRandom script(std::move(dice));
    PickTurnoverPlayer();
    EXPECT_EQ(script.Used(), count);
    EXPECT_EQ(g.TakeawaySlot, c.position);
    EXPECT_EQ(g.TakeawayPosition, c.position);
  }
}

// No blocked shots: the rate is a die of 3 for a forward, 3 for a
// defenceman, against Rnd x 7; one pass in ten ends on a defenceman.
TEST_F(ResolutionRulesTest, ShotBlocker) {
  struct Case {
    const char* name;
    std::vector<float> dice;
    int position, homeSkaters = 5;
  } cases[] = {
      {"defenceman, 3 >= 0.428 x 7", {Die(4, 5), 0.428f, Die(2, 10), Die(2, 10)}, 4},
      {"3 < 0.429 x 7; the die of 10 takes a defenceman",
       {Die(4, 5), 0.429f, Die(2, 10), Die(1, 10), Die(2, 2)}, 5},
      {"forward, die 1 >= 0.142 x 7", {Die(2, 5), Die(1, 3), 0.142f, Die(2, 10), Die(2, 10)}, 2},
      {"die of 10 on the rate", {Die(2, 5), Die(1, 3), 0.9f, Die(1, 10), Die(2, 10)}, 2},
      {"four a side: position 2 stays empty", {Die(2, 5), Die(1, 10), Die(1, 2)}, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    g.SkatersOnIce[2] = c.homeSkaters;
    const std::size_t count = c.dice.size();
    std::vector<float> dice = c.dice;
    ScriptedRandom script(std::move(dice));
    PickPlayerByStatRate();
    EXPECT_EQ(script.Used(), count);
    EXPECT_EQ(g.BlockerSlot, c.position);
    EXPECT_EQ(g.BlockerPosition, c.position);
  }
}

// Hits per 60 of 1: 15, forwards x 0.45 = 6.75, stored 7 (sums 7/14/21/36/51);
// against a defenceman shooter the forwards x 10 (67.5 stored 68) and the
// defence x 0.5 (7.5 stored 8; sums 68/136/204/212/220).
TEST_F(ResolutionRulesTest, HitterWeights) {
  struct Case {
    int roll, total, position;
    bool defencemanShooter;
  } cases[] = {{21, 51, 3, false}, {22, 51, 4, false}, {36, 51, 4, false}, {37, 51, 5, false},
               {204, 220, 3, true}, {205, 220, 4, true}, {212, 220, 4, true}, {213, 220, 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    SetUp();
    auto& g = Game();
    g.ShooterSlot = c.defencemanShooter ? 4 : 1;
    for (int slot = 1; slot <= 5; ++slot) teams::Weights().HitsPer60(slot, 2, 1) = 1;
    ScriptedRandom script{Die(1, 5), Die(c.roll, c.total)};
    PickHitter();
    EXPECT_EQ(script.Used(), 2u);
    EXPECT_EQ(g.HitterSlot, c.position);
  }
}

// Penalty rate 0: weight 0 + 1; a rate of 0.07 weighs 100 x 0.07 + 1 = 8
// (sums 1/2/10/11/12). Four dice per candidate whatever his figures.
TEST_F(ResolutionRulesTest, PenalisedPlayerWeights) {
  struct Case {
    int roll, position;
  } cases[] = {{2, 2}, {3, 3}, {10, 3}, {11, 4}, {12, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    SetUp();
    auto& g = Game();
    g.SidePenaltyCount[1] = 1;
    teams::Weights().OtherPenaltyMinutesPer60(3, 1, 1) = 0.07;
    std::vector<float> dice;
    for (int p = 1; p <= 5; ++p) dice.insert(dice.end(), {Die(1, 3), Die(1, 10), Die(1, 10), Die(1, 10)});
    dice.push_back(Die(c.roll, 12));
    ScriptedRandom script(std::move(dice));
    PickPenalizedPlayers();
    EXPECT_EQ(script.Used(), 21u);
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(g.PenaltyOffender(p, 1), p == c.position ? 1 : 0) << p;
  }
  // The draw's total is 12 exactly: a face just under 10/12 is roll 10
  // (position 3), just over it roll 11 (position 4). A total of 11 or 13
  // would move the edge.
  for (const auto& [fraction, position] : {std::pair{0.8330f, 3}, std::pair{0.8340f, 4}}) {
    SCOPED_TRACE(fraction);
    SetUp();
    auto& g = Game();
    g.SidePenaltyCount[1] = 1;
    teams::Weights().OtherPenaltyMinutesPer60(3, 1, 1) = 0.07;
    std::vector<float> dice;
    for (int p = 1; p <= 5; ++p) dice.insert(dice.end(), {Die(1, 3), Die(1, 10), Die(1, 10), Die(1, 10)});
    dice.push_back(fraction);
    ScriptedRandom script(std::move(dice));
    PickPenalizedPlayers();
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(g.PenaltyOffender(p, 1), p == position ? 1 : 0) << p;
  }
}

// Everyone in the box weighs 0: the fall-back draws a position, Rnd and a
// die of 10 until the position holds a player and the die shows 1 or Rnd x 5
// is below his penalty rate (0.7 here, at position 3).
TEST_F(ResolutionRulesTest, PenalisedFallBackTakesTheRateOrADieOfOne) {
  struct Case {
    const char* name;
    std::vector<float> fallBack;
    int position;
  } cases[] = {
      {"0.139 x 5 below 0.7", {Die(3, 5), 0.139f, Die(5, 10)}, 3},
      {"0.14 x 5 not below: drawn again", {Die(3, 5), 0.14f, Die(5, 10), Die(4, 5), 0.9f, Die(1, 10)}, 4},
      {"a die of 1 whatever the rate", {Die(3, 5), 0.99f, Die(1, 10)}, 3},
      {"rate 0 and a die of 2: drawn again", {Die(2, 5), 0.0f, Die(2, 10), Die(5, 5), 0.5f, Die(1, 10)}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    g.SidePenaltyCount[1] = 1;
    for (int slot = 1; slot <= 5; ++slot) g.PenaltySeconds(1, slot) = 60;
    teams::Weights().OtherPenaltyMinutesPer60(3, 1, 1) = 0.7;
    std::vector<float> dice;
    for (int p = 1; p <= 5; ++p) dice.insert(dice.end(), {Die(1, 3), Die(1, 10), Die(1, 10), Die(1, 10)});
    dice.push_back(0.5f);  // the draw over a total of 0
    dice.insert(dice.end(), c.fallBack.begin(), c.fallBack.end());
    const std::size_t count = dice.size();
    ScriptedRandom script(std::move(dice));
    PickPenalizedPlayers();
    EXPECT_EQ(script.Used(), count);
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(g.PenaltyOffender(p, 1), p == c.position ? 1 : 0) << p;
  }
}

// On a power play the first assist's defence weighs x 2.5: 33 gives 82 (half
// to even), so the sums stand at 1, 2, 84 and 86; x 2.4 (79) would move the
// edge between positions 4 and 5.
TEST_F(ResolutionRulesTest, FirstAssistPowerPlayDefenceWeight) {
  struct Case {
    float roll;
    int position;
  } cases[] = {{0.9762f, 4}, {0.9768f, 5}, {0.011f, 2}, {0.0117f, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    SetUp();
    auto& g = Game();
    g.IceState = "OFFENSE-ZONE";
    g.SkatersOnIce[2] = 4;
    g.ShooterSlot = 1;
    teams::Weights().PlayerWeights(4, 1, 1) = 2.0;
    ScriptedRandom script(std::vector<float>{Die(1, 2), c.roll}, true);
    PickAssistingPlayers();
    EXPECT_EQ(g.Assist1Position, c.position);
  }
}

// Minor penalties per replay game: 0.75 above 0.6 + 0.3 x Rnd takes 0.3 of
// the weight (10 -> 3, + 1); otherwise above 0.4 + 0.3 x Rnd a half (10 -> 5,
// + 1). The other skaters weigh 1 each: the draw's running sums stand at 1, 2,
// 2 + his weight, then one more each.
TEST_F(ResolutionRulesTest, PenalisedPlayerWeighedByHisMinorsPerGame) {
  struct Case {
    const char* name;
    std::vector<float> minorTests;
    int total, roll, position;
  } cases[] = {
      {"Rnd 0.49: 0.747 < 0.75, weight 4, roll 6", {0.49f}, 8, 6, 3},
      {"Rnd 0.49: weight 4, roll 7", {0.49f}, 8, 7, 4},
      {"Rnd 0.51: 0.753, then 0.55: weight 6, roll 8", {0.51f, 0.5f}, 10, 8, 3},
      {"Rnd 0.51, then 0.55: weight 6, roll 9", {0.51f, 0.5f}, 10, 9, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    g.SidePenaltyCount[1] = 1;
    teams::Weights().OtherPenaltyMinutesPer60(3, 1, 1) = 0.1;
    S(1, 3, 2).GamesPlayed = 20;
    P(1, 3).MinorPenalties(2) = 15;
    std::vector<float> dice;
    for (int p = 1; p <= 5; ++p) {
      dice.insert(dice.end(), {Die(1, 3), Die(1, 10), Die(1, 10), Die(1, 10)});
      if (p == 3) dice.insert(dice.end(), c.minorTests.begin(), c.minorTests.end());
    }
    dice.push_back(Die(c.roll, c.total));
    const std::size_t count = dice.size();
    ScriptedRandom script(std::move(dice));
    PickPenalizedPlayers();
    EXPECT_EQ(script.Used(), count);
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(g.PenaltyOffender(p, 1), p == c.position ? 1 : 0) << p;
  }
}

// --- the goal ---

TEST_F(ResolutionRulesTest, LongClearIntoTheNet) {
  struct Case {
    std::vector<float> dice;
    std::vector<std::string> lines;
  } cases[] = {
      {{Die(4, 10), Die(1, 4)}, {"V1 clears it", "off the glass", "and into the net!"}},
      {{Die(1, 10), Die(2, 4)}, {"V1 clears it", "off the boards", "and into the net!"}},
      {{Die(5, 10), Die(3, 10)},
       {"V1 clears it", "", "rolling towards the net", "H6 is behind the net!", "he dives for the puck",
        "but he can't get it"}},
      {{Die(8, 10), Die(4, 10)}, {"V1 clears it", "", "bouncing towards the net"}},
      {{Die(5, 10), Die(5, 10)}, {"V1 clears it", "", "bouncing towards the net"}},
      {{Die(5, 10), Die(6, 10)}, {"V1 clears it", "", "towards the net"}},
      {{Die(9, 10)}, {"V1 clears it", "and it bounced into the net!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.back());
    SetUp();
    auto& g = Game();
    g.PlayResult = "CLEAR-GOAL";
    g.ShooterSlot = 1;
    g.LoopGoalie = 6;
    g.GoalieName = "H6";
    g.Assist1Slot = 2;
    std::vector<float> dice = c.dice;
    ScriptedRandom script(std::move(dice), true);
    ApplyGoal();
    for (std::size_t k = 0; k < c.lines.size(); ++k) EXPECT_EQ(Line(static_cast<int>(k) + 1), c.lines[k]) << k;
    EXPECT_EQ(g.PlayResult, "GOAL");
    EXPECT_EQ(g.Goals[1], 1);
    EXPECT_EQ(g.IceState, "FACEOFF-CENTER-1");
  }
}

TEST_F(ResolutionRulesTest, ScorersGoalOfTheGame) {
  const struct {
    int before;
    const char* line;
  } cases[] = {{0, nullptr},
               {1, "his 2nd goal of the game"},
               {2, "his 3rd goal of the game!"},
               {3, "his 4th goal of the game!"},
               {4, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    SetUp();
    auto& g = Game();
    g.PlayResult = "GOAL";
    g.ShooterSlot = 1;
    g.LoopGoalie = 6;
    S(1, 1, 3).Goals = static_cast<league::Byte>(c.before);
    league::Program().MessageText = "x";
    ScriptedRandom script({}, true);
    ApplyGoal();
    EXPECT_EQ(league::Program().MessageText, "x");  // no goal call without display
    int found = 0, lamp = 0, lampLine = 0;
    for (int n = 1; n <= g.PlayTextCount; ++n)
      if (g.SlotFlagC(n) == 99) ++lamp, lampLine = n;
    EXPECT_EQ(lamp, 1);  // the goal line lights the lamp, no other
    for (int n = 1; n <= g.PlayTextCount; ++n)
      if (Line(n).find("goal of the game") != std::string::npos) {
        EXPECT_LT(lampLine, n);
        ++found;
        if (c.line) {
          EXPECT_EQ(Line(n), c.line);
        }
      }
    EXPECT_EQ(found, c.line ? 1 : 0);
  }
}

}  // namespace
}  // namespace engine::testing
