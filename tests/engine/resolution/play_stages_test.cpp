// The stages of a play before its result is dispatched, each with its own
// dice scripted: who may start a scrum, the early corrections of the drawn
// result, the preset penalties and penalty shots, the goalie-started goal,
// the delayed penalty and the hit, the clock running out, the line change
// texts and the play call's commentary.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "league/engine_counters.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "engine/commentary/commentary.h"
#include "engine/resolution/resolution_support.h"
#include "engine/state_screen.h"
#include "resolution_fixture.h"
#include "teams/team_slots.h"

namespace engine::testing {
namespace {

using league::ScriptedRandom;
using resolution::EventRow;

std::vector<float> Filler(int n) { return std::vector<float>(static_cast<std::size_t>(n), 0.5f); }

class PlayStagesTest : public ResolutionTest {
 protected:
  void SetUp() override {
    ResolutionTest::SetUp();
    auto& g = Game();
    g.PlayStep = 2;
    g.ShooterSlot = 2;
    g.SkatersOnIce[1] = g.SkatersOnIce[2] = 5;
    g.EventLineText = "line";
    g.PrevIceState = "OFFENSE-ZONE";
    g.IceState = "OFFENSE-ZONE";
    g.PlayIceState = "OFFENSE-ZONE";
    g.PlayCall = "SHOOT";
    g.ShortestPenaltyLeft = 999;
    league::Rules().RegulationPeriods = 3;
  }
  static void Tired(int side, int energy) {
    for (int s = 1; s <= 5; ++s) Game().Energy(side, s) = energy;
  }
};

// A skater may start a scrum after the whistle when he is fresh (energy 95
// or more), passes the coin or his fighting rate, then the pace or a second
// coin, and his fighting rate is at least r3 x 20 + 5. Positions are tried
// from 5 down to 1, so the lowest qualifying position wins; a position out
// from the start spends its two first dice unread.
TEST_F(PlayStagesTest, ScrumCandidateByEnergyAndFightingRate) {
  struct Case {
    const char* what;
    int energy1, energy5;
    float r3;
    int candidate;
  } cases[] = {
      {"fresh at 95, rate 10 >= 10", 95, 90, 0.25f, 1},
      {"rate 10 < 10.2", 95, 90, 0.26f, 0},
      {"94 is tired", 94, 90, 0.25f, 0},
      {"positions 5 and 1: 1 wins", 100, 100, 0.25f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto& g = Game();
    g.PlayResult = "DELAY";
    Tired(1, 90);
    Tired(2, 90);
    g.Energy(1, 1) = c.energy1;
    g.Energy(1, 5) = c.energy5;
    teams::Weights().FightRate(1, 1, 1) = 10;
    teams::Weights().FightRate(5, 1, 1) = 10;
    league::Rules().FightFrequency = 2;
    // A qualifying skater: r 0.9 (rate test fails), coin 1, the unread d3,
    // pace r1 0.99 fails, r2 unread, coin 1, then r3.
    const std::vector<float> qualifies = {0.9f, Die(1, 2), 0.5f, 0.99f, 0.5f, Die(1, 2), c.r3};
    std::vector<float> dice;
    for (int p = 5; p >= 1; --p) {
      const int energy = p == 1 ? c.energy1 : p == 5 ? c.energy5 : 90;
      if (energy >= 95)
        dice = Join(dice, p == 5 ? std::vector<float>{0.9f, Die(1, 2), 0.5f, 0.99f, 0.5f, Die(1, 2), 0.25f} : qualifies);
      else
        dice = Join(dice, Filler(2));
    }
    dice = Join(dice, Filler(10));  // side 2: all tired
    ScriptedRandom script(dice);
    StartPlay();
    EXPECT_EQ(script.Used(), dice.size());
    EXPECT_EQ(g.ScrumCandidate[1], c.candidate);
    EXPECT_EQ(g.ScrumCandidate[2], 0);
  }
}

// A side's list of the goalies it used holds 99 entries: a goalie not yet
// in it is added at the end, one already in it is not added again.
TEST_F(PlayStagesTest, GoaliesUsedListsEachGoalieOnce) {
  struct Case {
    const char* what;
    int usedBefore, listedAt, usedAfter;
  } cases[] = {
      {"the eleventh goalie", 10, 0, 11},
      {"the 99th", 98, 0, 99},
      {"the list full at 99", 99, 0, 99},
      {"already listed", 5, 3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto& g = Game();
    g.PlayResult = "PASS";
    P(1, 6).PositionFlags(5) = 1;
    g.GoaliesUsed[1] = c.usedBefore;
    for (int n = 1; n <= c.usedBefore; ++n) g.GoalieSlots(1, n) = n == c.listedAt ? 6 : 40;
    ScriptedRandom noDice{};
    EarlyAdjustments();
    EXPECT_EQ(g.GoaliesUsed[1], c.usedAfter);
    if (c.usedAfter > c.usedBefore) {
      EXPECT_EQ(g.GoalieSlots(1, c.usedAfter), 6);
    }
    for (int n = 1; n <= c.usedBefore; ++n) EXPECT_EQ(g.GoalieSlots(1, n), n == c.listedAt ? 6 : 40) << n;
  }
}

// The early corrections: a long play without display loses its penalty
// (13 lines or more), a power-play goal against a side whose coincidental
// minor is ending is a save while another of its players still serves, a
// long clear with 61 seconds or more left may reach the net (d25000, then
// d100, both drawn), and a clear from the own zone may go over the glass
// (d25 of 1, teams from 2005, then a d3 of 1 calls it).
TEST_F(PlayStagesTest, EarlyCorrectionsOfTheDrawnResult) {
  struct Case {
    const char* what;
    const char* result;
    int noDisplay, lines;
    const char* prev;
    int clock, minors, year, playCount;
    std::vector<float> dice;
    const char* after;
    int overGlass;
  } cases[] = {
      {"13 lines unseen", "PENALTY", 1, 13, "OFFENSE-ZONE", 1000, 1, 2000, 0, {}, "TO", 0},
      {"12 lines unseen", "PENALTY", 1, 12, "OFFENSE-ZONE", 1000, 1, 2000, 0, {}, "PENALTY", 0},
      {"13 lines shown", "PENALTY", 0, 13, "OFFENSE-ZONE", 1000, 1, 2000, 0, {}, "PENALTY", 0},
      {"long clear on goal", "CLEAR", 1, 0, "NEUTRAL-ZONE", 61, 0, 2000, 0, {Die(1, 25000), Die(2, 100)}, "CLEAR-GOAL", 0},
      {"long clear saved", "CLEAR", 1, 0, "NEUTRAL-ZONE", 61, 0, 2000, 0, {Die(2, 25000), Die(1, 100)}, "CLEAR-SAVE", 0},
      {"goal then save", "CLEAR", 1, 0, "NEUTRAL-ZONE", 61, 0, 2000, 0, {Die(1, 25000), Die(1, 100)}, "CLEAR-SAVE", 0},
      {"60 seconds: no long clear", "CLEAR", 1, 0, "NEUTRAL-ZONE", 60, 0, 2000, 0, {}, "CLEAR", 0},
      {"over the glass, penalty", "CLEAR", 1, 0, "DEFENSE-ZONE", 1000, 1, 2005, 0,
       {Die(2, 25000), Die(2, 100), Die(1, 25), Die(1, 3)}, "PENALTY", 1},
      {"over the glass, no call", "CLEAR", 1, 0, "DEFENSE-ZONE", 1000, 1, 2005, 0,
       {Die(2, 25000), Die(2, 100), Die(1, 25), Die(2, 3)}, "CLEAR", 1},
      {"d25 of 2", "CLEAR", 1, 0, "DEFENSE-ZONE", 1000, 1, 2005, 0, {Die(2, 25000), Die(2, 100), Die(2, 25)}, "CLEAR", 0},
      {"a 2004 team", "CLEAR", 1, 0, "DEFENSE-ZONE", 1000, 1, 2004, 0, {Die(2, 25000), Die(2, 100), Die(1, 25)}, "CLEAR", 0},
      {"249 logged", "CLEAR", 1, 0, "DEFENSE-ZONE", 1000, 1, 2005, 249,
       {Die(2, 25000), Die(2, 100), Die(1, 25), Die(2, 3)}, "CLEAR", 1},
      {"250 logged", "CLEAR", 1, 0, "DEFENSE-ZONE", 1000, 1, 2005, 250, {Die(2, 25000), Die(2, 100)}, "CLEAR", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto& g = Game();
    g.PlayResult = c.result;
    g.NoDisplay = c.noDisplay;
    g.PlayTextCount = c.lines;
    g.PrevIceState = c.prev;
    g.ClockSeconds = c.clock;
    g.PlayCount = c.playCount;
    league::Rules().MinorPenalties = static_cast<league::Byte>(c.minors);
    league::Teams().LeagueTeams(1).SeasonYear = static_cast<league::Integer>(c.year);
    ScriptedRandom script(c.dice);
    EarlyAdjustments();
    EXPECT_EQ(script.Used(), c.dice.size());
    EXPECT_EQ(g.PlayResult, c.after);
    EXPECT_EQ(g.OverGlassPenalty, c.overGlass);
  }
}

TEST_F(PlayStagesTest, PowerPlayGoalAtTheEndOfACoincidentalMinor) {
  struct Case {
    int coincidentalLeft, otherLeft;
    const char* after;
  } cases[] = {{29, 50, "SAVE"}, {30, 50, "GOAL"}, {29, 0, "GOAL"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coincidentalLeft);
    SetUp();
    auto& g = Game();
    g.PlayResult = "GOAL";
    g.SkatersOnIce[2] = 4;
    g.CoincidentalPenalty(2, 3) = 1;
    g.PenaltySeconds(2, 3) = c.coincidentalLeft;
    g.PenaltySeconds(2, 4) = c.otherLeft;
    ScriptedRandom none{};
    EarlyAdjustments();
    EXPECT_EQ(g.PlayResult, c.after);
  }
}

// Preset penalties: after the goalie test (d10 of 1, then d20 at most the
// goalie's real minutes and his replay rate against r1 + 1 - 0.5 r2), a
// team from 2005 in its own zone takes a delay of game; a screening forward
// draws a d10: 1-3 slashing, 4-6 roughing, 7-10 tripping.
TEST_F(PlayStagesTest, PresetPenaltyKinds) {
  struct Case {
    const char* what;
    int year;
    const char* state;
    std::vector<float> dice;
    int preset;
    const char* name;
  } cases[] = {
      {"delay of game", 2005, "DEFENSE-ZONE", {Die(1, 10), Die(20, 20), 0.5f, 0.5f, Die(2, 3)}, 1, "DELAY"},
      {"2004: screen d10 3", 2004, "DEFENSE-ZONE", {Die(1, 10), Die(20, 20), 0.5f, 0.5f, Die(2, 3), Die(3, 10)}, 1,
       "SLASHING"},
      {"screen d10 4", 2004, "NEUTRAL-ZONE", {Die(1, 10), Die(20, 20), 0.5f, 0.5f, Die(2, 3), Die(4, 10)}, 1, "ROUGHING"},
      {"screen d10 6", 2004, "NEUTRAL-ZONE", {Die(1, 10), Die(20, 20), 0.5f, 0.5f, Die(2, 3), Die(6, 10)}, 1, "ROUGHING"},
      {"screen d10 7", 2004, "NEUTRAL-ZONE", {Die(1, 10), Die(20, 20), 0.5f, 0.5f, Die(2, 3), Die(7, 10)}, 1, "TRIPPING"},
      {"2005 delay, then d3 1 screen", 2005, "DEFENSE-ZONE",
       {Die(1, 10), Die(20, 20), 0.5f, 0.5f, Die(1, 3), Die(10, 10)}, 1, "TRIPPING"},
      {"goalie test d10 2", 2005, "DEFENSE-ZONE", {Die(2, 10)}, 0, ""},
      {"d20 of 20 above his 19 minutes", 2005, "DEFENSE-ZONE", {Die(1, 10), Die(20, 20), 0.5f, 0.5f}, 0, ""},
      {"offence zone", 2005, "OFFENSE-ZONE", {Die(1, 10), Die(20, 20), 0.5f, 0.5f, Die(1, 3)}, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto& g = Game();
    g.PlayResult = "PENALTY";
    g.IceState = c.state;
    league::Teams().LeagueTeams(1).SeasonYear = static_cast<decltype(league::Teams().LeagueTeams(1).SeasonYear)>(c.year);
    // His replay minutes stay 0: the rate test passes.
    S(2, 6, 1).PenaltyMinutes = std::string(c.what).starts_with("d20 of 20") ? 19 : 20;
    for (int p = 1; p <= 5; ++p) g.AttackerSpot(p) = p == 1 ? 2 : 4;
    const std::vector<float>& dice = c.dice;
    ScriptedRandom script(dice);
    PresetPenalties();
    EXPECT_EQ(script.Used(), dice.size());
    EXPECT_EQ(g.PresetPenalty, c.preset);
    EXPECT_EQ(g.PresetPenaltyName, c.name);
    if (c.preset == 1) {
      EXPECT_EQ(g.SidePenaltyCount[2], 1);
      EXPECT_EQ(g.SidePenaltyCount[1], 0);
    }
  }
}

// A foul on a rush is a penalty shot on a d1000 of 1, and again on a second
// d1000 of at most 20 for "1-0", 7 for "2-1" and "3-1", 3 for "3-2"; other
// rushes have no second roll.
TEST_F(PlayStagesTest, PenaltyShotOnARush) {
  struct Case {
    const char* rush;
    std::vector<float> dice;
    const char* after;
  } cases[] = {
      {"1-0", {Die(2, 1000), Die(20, 1000)}, "PENALTY-SHOT"}, {"1-0", {Die(2, 1000), Die(21, 1000)}, "SAVE"},
      {"2-1", {Die(2, 1000), Die(7, 1000)}, "PENALTY-SHOT"},  {"2-1", {Die(2, 1000), Die(8, 1000)}, "SAVE"},
      {"3-1", {Die(2, 1000), Die(7, 1000)}, "PENALTY-SHOT"},  {"3-1", {Die(2, 1000), Die(8, 1000)}, "SAVE"},
      {"3-2", {Die(2, 1000), Die(3, 1000)}, "PENALTY-SHOT"},  {"3-2", {Die(2, 1000), Die(4, 1000)}, "SAVE"},
      {"4-1", {Die(1, 1000)}, "PENALTY-SHOT"},                {"4-1", {Die(2, 1000)}, "SAVE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rush) + " " + c.after);
    SetUp();
    auto& g = Game();
    g.PlayResult = "SAVE";
    g.IceState = "RUSH";
    g.OddManRush = c.rush;
    ScriptedRandom script(Join({Die(2, 10)}, c.dice));
    PresetPenalties();
    EXPECT_EQ(script.Used(), c.dice.size() + 1);
    EXPECT_EQ(g.PlayResult, c.after);
  }
}

// A penalty with a goalie pulled on either side never gets a preset kind;
// a turnover rush is a plain turnover while a delayed penalty is pending or
// when a skater of the side gaining the puck has no stick.
TEST_F(PlayStagesTest, NoPresetWithAGoaliePulledAndRushesCancelled) {
  for (int pulledSide : {1, 2}) {
    SCOPED_TRACE(pulledSide);
    SetUp();
    auto& g = Game();
    g.PlayResult = "PENALTY";
    g.IceState = "DEFENSE-ZONE";
    g.PlaySideTable[pulledSide] = 1;
    S(2, 6, 1).PenaltyMinutes = 20;
    const std::vector<float> dice = {Die(1, 10), Die(1, 20), 0.5f, 0.5f};
    ScriptedRandom script(dice, true);
    PresetPenalties();
    EXPECT_EQ(g.PresetPenalty, 0);
  }
  const struct {
    const char* what;
    int delayed, noStick;
    const char* after;
  } cases[] = {
      {"delay signalled", 1, 0, "TO"},
      {"delay running", 2, 0, "TO"},
      {"gaining skater without a stick", 0, 3, "TO"},
      {"losing skater without a stick", 0, -3, "TO-RUSH"},
      {"nothing in the way", 0, 0, "TO-RUSH"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto& g = Game();
    g.PlayResult = "TO-RUSH";
    g.IceState = "OFFENSE-ZONE";
    g.DelayedPenalty = c.delayed;
    if (c.noStick > 0) g.PlayerGameFlagB(g.OtherSide, c.noStick) = 1;
    if (c.noStick < 0) g.PlayerGameFlagB(g.PuckSide, -c.noStick) = 1;
    ScriptedRandom script({Die(2, 10)});
    PresetPenalties();
    EXPECT_EQ(g.PlayResult, c.after);
  }
}

// With both sides penalised every player on the ice may be drawn in: a d100
// of at most 7, or a d3 of 1 with r x 35 below his fighting rate; an
// involved player gets a game misconduct on a d100 of at most 20 when the
// rule allows it. The four dice are drawn for every occupied position.
TEST_F(PlayStagesTest, PlayersDrawnIntoCoincidentalPenalties) {
  struct Case {
    const char* what;
    int rule;
    float involve, misconduct;
    int involved, gameMisconduct;
  } cases[] = {
      {"7 involves, 20 misconduct", 1, Die(7, 100), Die(20, 100), 1, 1},
      {"8 does not", 1, Die(8, 100), Die(20, 100), 0, 0},
      {"21 no misconduct", 1, Die(7, 100), Die(21, 100), 1, 0},
      {"rule off", 0, Die(7, 100), Die(1, 100), 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto& g = Game();
    g.PlayResult = "PENALTY";
    g.SidePenaltyCount[1] = g.SidePenaltyCount[2] = 1;
    league::Rules().PossibleGameMisconduct = static_cast<league::Byte>(c.rule);
    std::vector<float> dice = {Die(2, 10)};
    for (int side = 1; side <= 2; ++side)
      for (int p = 1; p <= 6; ++p) {
        const bool his = side == 2 && p == 3;
        dice = Join(dice, {his ? c.involve : Die(100, 100), 0.9f, Die(2, 3), his ? c.misconduct : Die(1, 100)});
      }
    ScriptedRandom script(dice);
    PresetPenalties();
    EXPECT_EQ(script.Used(), dice.size());
    EXPECT_EQ(g.MisconductCandidate(3, 2), c.involved);
    EXPECT_EQ(g.GameMisconductCandidate(3, 2), c.gameMisconduct);
    EXPECT_EQ(g.MisconductCandidate(3, 1), 0);
  }
}

// A goal started by the own goalie's outlet: the carrier on the ice, a d100
// of at most 50, no faceoff before, and the goalie's real assists at least a
// d3 or a d15 of 1 (all three drawn); then a d10 at most his passing byte
// with a d3 of 1, or a d30 of 1, scores, and the goalie has the second
// assist. The instigator's d100 follows in every play.
TEST_F(PlayStagesTest, GoalStartedByTheOwnGoaliesPass) {
  struct Case {
    const char* what;
    int assists;
    const char* prev;
    std::vector<float> dice;
    const char* after;
    int quickStrike;
  } cases[] = {
      {"d10 5 of 5, d3 1", 0, "OFFENSE-ZONE", {Die(50, 100), Die(3, 3), Die(1, 15), Die(5, 10), Die(1, 3), Die(2, 30)}, "GOAL", 1},
      {"d10 6 of 5", 0, "OFFENSE-ZONE", {Die(50, 100), Die(3, 3), Die(1, 15), Die(6, 10), Die(1, 3), Die(2, 30)}, "SAVE", 1},
      {"second d3 2", 0, "OFFENSE-ZONE", {Die(50, 100), Die(3, 3), Die(1, 15), Die(1, 10), Die(2, 3), Die(2, 30)}, "SAVE", 1},
      {"d30 1", 0, "OFFENSE-ZONE", {Die(50, 100), Die(3, 3), Die(1, 15), Die(10, 10), Die(3, 3), Die(1, 30)}, "GOAL", 1},
      {"d100 51", 0, "OFFENSE-ZONE", {Die(51, 100), Die(1, 3), Die(1, 15)}, "SAVE", 0},
      {"2 assists, d3 2", 2, "OFFENSE-ZONE", {Die(50, 100), Die(2, 3), Die(2, 15), Die(5, 10), Die(1, 3), Die(2, 30)}, "GOAL", 1},
      {"1 assist, d3 2", 1, "OFFENSE-ZONE", {Die(50, 100), Die(2, 3), Die(2, 15)}, "SAVE", 0},
      {"after a faceoff", 0, "FACEOFF-CENTER-1", {Die(1, 100), Die(1, 3), Die(1, 15)}, "SAVE", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto& g = Game();
    g.PlayResult = "SAVE";
    g.PlayResultB = "SAVE";
    g.PrevSaveFollowUp = "GOALIE-PASS";
    g.PrevIceState = c.prev;
    g.CarrierSlot = 2;
    P(1, 6).PassingRating = 5;
    S(1, 6, 1).Assists = static_cast<decltype(S(1, 6, 1).Assists)>(c.assists);
    const std::vector<float> dice = Join(c.dice, {Die(100, 100)});
    ScriptedRandom script(dice);
    GoalieStartedGoals();
    EXPECT_EQ(script.Used(), dice.size());
    EXPECT_EQ(g.PlayResult, c.after);
    EXPECT_EQ(g.QuickStrike, c.quickStrike);
    EXPECT_EQ(g.Assist2Slot, c.quickStrike == 1 ? 6 : 0);
    EXPECT_EQ(g.Assist1Slot, c.quickStrike == 1 ? 2 : 0);
    EXPECT_EQ(g.ManpowerWords, "");
  }
  for (int visitors : {4, 5, 6}) {
    SetUp();
    Game().PlayResult = "SAVE";
    Game().SkipShooterList = 1;  // the skaters as counted before the play
    Game().SkatersOnIce[1] = visitors;
    ScriptedRandom script({Die(100, 100), 0.5f, 0.5f, Die(100, 100)});
    GoalieStartedGoals();
    EXPECT_EQ(Game().ManpowerWords, visitors == 4 ? " - Shorthanded" : visitors == 6 ? " - Power Play" : "");
  }
}

// A penalty on the defending side alone at even strength, with 91 seconds
// or more left and 21 or more before a running penalty ends, is delayed on
// a d100 of at most 90: play goes on as a pass, a turnover on a d100 of at
// most 80, and a shot on a d100 of at most 40 (1-30 save, 40-50 block, else
// a miss, a goal on a d100 at most the goal chance). After it the lane, the
// fouls and the hit spend eight more dice here.
TEST_F(PlayStagesTest, DelayedPenaltyPlaysOn) {
  struct Case {
    const char* what;
    int clock, endsIn;
    std::vector<float> dice;
    const char* after;
    int delayed, penalised;
  } cases[] = {
      {"90 delays", 91, 21, {Die(90, 100), Die(81, 100), Die(41, 100)}, "PASS", 1, 1},
      {"91 is called", 91, 21, {Die(91, 100)}, "PENALTY", 0, 1},
      {"90 seconds left", 90, 21, {Die(1, 100)}, "PENALTY", 0, 1},
      {"20 before a penalty ends", 91, 20, {Die(1, 100)}, "PENALTY", 0, 1},
      {"80 turnover", 91, 21, {Die(1, 100), Die(80, 100), Die(41, 100)}, "TO", 1, 1},
      {"30 save", 91, 21, {Die(1, 100), Die(80, 100), Die(40, 100), Die(30, 100), Die(11, 100)}, "SAVE", 1, 1},
      {"31 miss", 91, 21, {Die(1, 100), Die(80, 100), Die(40, 100), Die(31, 100), Die(11, 100)}, "MISS", 1, 1},
      {"goal 10 of 10", 91, 21, {Die(1, 100), Die(80, 100), Die(40, 100), Die(31, 100), Die(10, 100)}, "GOAL", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto& g = Game();
    g.PlayResult = "PENALTY";
    g.ClockSeconds = c.clock;
    g.ShortestPenaltyLeft = c.endsIn;
    g.SidePenaltyCount[2] = 1;
    g.ShotChance = 0.1;
    const std::vector<float> dice = Join(c.dice, Filler(8));
    ScriptedRandom script(dice);
    DelayedPenaltiesAndHits();
    EXPECT_EQ(script.Used(), dice.size());
    EXPECT_EQ(g.PlayResult, c.after);
    EXPECT_EQ(g.DelayedPenalty, c.delayed);
    EXPECT_EQ(g.SidePenaltyCount[2], c.penalised);
  }
}

// The defending side's hit: 10 % for a penalty and 65 % for a turnover,
// times 1.1, times 1.05 in the playoffs and 0.75 against a goalie born
// before 1976; none in a move up the ice. The d100 is drawn after the d5
// that names the defender.
TEST_F(PlayStagesTest, HitChanceOfThePlay) {
  struct Case {
    const char* what;
    const char* result;
    int goalieYear;
    const char* playoff;
    int roll, hit;
  } cases[] = {
      {"turnover 71 of 71.5", "TO", 2000, "N", 71, 1},    {"turnover 72", "TO", 2000, "N", 72, 0},
      {"penalty 11 of 11", "PENALTY", 2000, "N", 11, 1},  {"penalty 12", "PENALTY", 2000, "N", 12, 0},
      {"playoff 75 of 75.075", "TO", 2000, "Y", 75, 1},   {"playoff 76", "TO", 2000, "Y", 76, 0},
      {"goalie 1975: 53 of 53.6", "TO", 1975, "N", 53, 1}, {"goalie 1975: 54", "TO", 1975, "N", 54, 0},
      {"goalie 1976: 71", "TO", 1976, "N", 71, 1},        {"move up", "MOVE-UP", 2000, "N", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto& g = Game();
    g.PlayResult = c.result;
    g.IceState = "DEFENSE-ZONE";
    P(2, 6).SeasonYear = static_cast<decltype(P(2, 6).SeasonYear)>(c.goalieYear);
    league::Program().PlayoffGame = c.playoff;
    // delay d100, lane d2 d2, foul d50, three foul dice, the defender's d5, the hit
    const std::vector<float> dice = Join(Filler(8), {Die(c.roll, 100)});
    ScriptedRandom script(dice, true);  // the hitter's pick draws on
    DelayedPenaltiesAndHits();
    EXPECT_GE(script.Used(), dice.size());
    EXPECT_EQ(g.HitPending, c.hit);
  }
}

// A turnover foul needs a d50 of 1 and four or more defending skaters; its
// kind is a d10: 1-3 interference, 4-5 slashing, 6-10 tripping. The lane is
// the first d2 unless a second d2 of 1 lets the carrier's position decide.
TEST_F(PlayStagesTest, FoulKindsAndTheLane) {
  struct Case {
    const char* what;
    int defenders;
    float d50;
    std::vector<float> kind;
    int interference, slashing, tripping;
  } cases[] = {
      {"d10 3", 4, Die(1, 50), {Die(3, 10)}, 1, 0, 0}, {"d10 4", 4, Die(1, 50), {Die(4, 10)}, 0, 1, 0},
      {"d10 5", 4, Die(1, 50), {Die(5, 10)}, 0, 1, 0}, {"d10 6", 4, Die(1, 50), {Die(6, 10)}, 0, 0, 1},
      {"d50 2", 4, Die(2, 50), {}, 0, 0, 0},           {"three defenders", 3, Die(1, 50), {}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto& g = Game();
    g.PlayResult = "TO";
    g.SkatersOnIce[2] = c.defenders;
    // The penalty's two d3 and r are drawn after the d50 whether or not it fouls.
    std::vector<float> dice = {0.5f, Die(2, 2), Die(2, 2), c.d50, 0.5f, 0.5f, 0.5f};
    dice = Join(Join(dice, c.kind), {0.5f, Die(100, 100)});
    ScriptedRandom script(dice);
    DelayedPenaltiesAndHits();
    EXPECT_EQ(script.Used(), dice.size());
    EXPECT_EQ(g.InterferenceCall, c.interference);
    EXPECT_EQ(g.SlashingCall, c.slashing);
    EXPECT_EQ(g.TrippingCall, c.tripping);
    EXPECT_EQ(g.PlayLane, 2);
  }
  struct Lane {
    int side, step;
    float second;
    int lane;
  } lanes[] = {{1, 1, Die(1, 2), 2}, {1, 4, Die(1, 2), 2}, {1, 2, Die(1, 2), 1}, {1, 5, Die(1, 2), 1},
               {2, 1, Die(1, 2), 1}, {2, 5, Die(1, 2), 2}, {1, 3, Die(1, 2), 1}, {1, 1, Die(2, 2), 1}};
  for (const Lane& l : lanes) {
    SCOPED_TRACE(l.step);
    SetUp();
    auto& g = Game();
    g.PlayResult = "PASS";
    g.PuckSide = l.side;
    g.OtherSide = 3 - l.side;
    g.PlayStep = l.step;
    ScriptedRandom script(Join({0.5f, Die(1, 2), l.second}, Filler(6)));
    DelayedPenaltiesAndHits();
    EXPECT_EQ(g.PlayLane, l.lane);
  }
}

// The dice of the shot set-up for a shot: the era's r and d2, the solo
// efforts' d10 (for every call), r and d10, the struggle die, the no-play
// dice of the back zones, the two d10 of a struggling shot, the no-time and
// period-end dice, the d10 of a struggle's end and the late-game d3 and d10.
std::vector<float> ClockDice(const char* state, float struggle, float periodEnd, float late3, float late10) {
  auto die = [](int k, int n) { return (static_cast<float>(k) - 0.5f) / static_cast<float>(n); };
  std::vector<float> dice = {0.99f, die(2, 2), die(2, 10), 0.99f, die(2, 10), struggle};
  const std::string s = state;
  if (s != "OFFENSE-SHOOTER" && s != "RUSH" && s != "OFFENSE-ZONE") dice = Join(dice, {0.99f, 0.99f});
  return Join(dice, {die(10, 10), die(10, 10), 0.5f, periodEnd, die(10, 10), late3, late10});
}

// The clock on a shot: it struggles when ClockSeconds is at most k + d(n):
// 1 + d2 from the shooter's spot, 2 + d3 on a rush, 3 + d4 in the zone,
// 4 + d5 in the neutral zone, 5 + d6 elsewhere (each at its top face and one
// second past it). The period ends with the play when ClockSeconds is below
// 4 + d2 from the shooter's spot; a goal is scored before it ends.
TEST_F(PlayStagesTest, ClockRunningOutOnAShot) {
  struct Case {
    const char* state;
    int clock, n, struggle;
  } cases[] = {
      {"OFFENSE-SHOOTER", 3, 2, 1}, {"OFFENSE-SHOOTER", 4, 2, 0}, {"RUSH", 5, 3, 1},         {"RUSH", 6, 3, 0},
      {"OFFENSE-ZONE", 7, 4, 1},    {"OFFENSE-ZONE", 8, 4, 0},    {"NEUTRAL-ZONE", 9, 5, 1}, {"NEUTRAL-ZONE", 10, 5, 0},
      {"DEFENSE-ZONE", 11, 6, 1},   {"DEFENSE-ZONE", 12, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " " + std::to_string(c.clock));
    SetUp();
    auto& g = Game();
    g.PlayResult = "SAVE";
    g.IceState = c.state;
    g.ClockSeconds = c.clock;
    const std::vector<float> dice = ClockDice(c.state, Die(c.n, c.n), 0.5f, Die(2, 3), 0.5f);
    ScriptedRandom script(dice);
    ShotSetupAndClock();
    EXPECT_EQ(script.Used(), dice.size());
    EXPECT_EQ(g.ShotStruggle, c.struggle);
  }
  struct End {
    const char* result;
    int clock, ends;
  } ends[] = {{"SAVE", 5, 1}, {"SAVE", 6, 0}, {"GOAL", 5, 0}};
  for (const End& e : ends) {
    SCOPED_TRACE(std::string(e.result) + " " + std::to_string(e.clock));
    SetUp();
    auto& g = Game();
    g.PlayResult = e.result;
    g.IceState = "OFFENSE-SHOOTER";
    g.ClockSeconds = e.clock;
    ScriptedRandom script(ClockDice("OFFENSE-SHOOTER", Die(1, 2), Die(2, 2), Die(2, 3), 0.5f));
    ShotSetupAndClock();
    EXPECT_EQ(g.PeriodEndingFlag, e.ends);
  }
  // The period ends with the play when ClockSeconds is below k + d(n) by
  // the zone: 5 + d2 on a rush, 7 + d3 in the zone, 9 + d3 in the neutral
  // zone, 10 + d3 elsewhere (at the top face, and one second past it).
  struct Zone {
    const char* state;
    int k, n, struggleFaces;
  } zones[] = {{"RUSH", 5, 2, 3}, {"OFFENSE-ZONE", 7, 3, 4}, {"NEUTRAL-ZONE", 9, 3, 5}, {"DEFENSE-ZONE", 10, 3, 6}};
  for (const Zone& z : zones)
    for (int past = 0; past <= 1; ++past) {
      SCOPED_TRACE(std::string(z.state) + " " + std::to_string(past));
      SetUp();
      auto& g = Game();
      g.PlayResult = "SAVE";
      g.IceState = z.state;
      g.ClockSeconds = z.k + z.n - 1 + past;
      const std::vector<float> dice = ClockDice(z.state, Die(1, z.struggleFaces), Die(z.n, z.n), Die(2, 3), 0.5f);
      ScriptedRandom script(dice);
      ShotSetupAndClock();
      EXPECT_EQ(script.Used(), dice.size());
      EXPECT_EQ(g.PlayResult, "SAVE");
      EXPECT_EQ(g.PeriodEndingFlag, past == 0 ? 1 : 0);
    }
}

// The back zones' no-play test of a shot with the clock nearly out holds
// only before the last regulation period: there the shot keeps its struggle.
TEST_F(PlayStagesTest, NoPlayOnAShotOnlyBeforeTheLastRegulationPeriod) {
  for (int period : {2, 3, 4}) {
    SCOPED_TRACE(period);
    SetUp();
    auto& g = Game();
    g.PlayResult = "SAVE";
    g.IceState = "DEFENSE-ZONE";
    g.Period = period;
    g.ClockSeconds = 2;  // at most 1 + d3 on a 1
    std::vector<float> dice = ClockDice("DEFENSE-ZONE", Die(1, 6), 0.5f, Die(2, 3), 0.5f);
    dice[6] = Die(1, 3);
    dice[7] = Die(1, 2);
    ScriptedRandom script(dice);
    ShotSetupAndClock();
    EXPECT_EQ(g.ShotStruggle, period < 3 ? 0 : 1);
    if (period < 3) {
      EXPECT_EQ(g.PlayResult, "NO-PLAY");
    }
  }
}

// A side that has just pulled its goalie: the long play-by-play names the
// goalie in its net, the play text tells him off (d10 of 1-3) or the team
// pulling him, except after a faceoff, then the extra attacker coming on.
TEST_F(PlayStagesTest, GoaliePullTexts) {
  struct Case {
    const char* prev;
    int die;
    std::vector<std::string> lines;
  } cases[] = {
      {"OFFENSE-ZONE", 3, {"Keeper is headed for the bench", "V4 on as an extra attacker"}},
      {"OFFENSE-ZONE", 4, {"Visitors pulls its goalie", "V4 on as an extra attacker"}},
      {"FACEOFF-CENTER-1", 0, {"V4 on as an extra attacker"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prev) + " " + std::to_string(c.die));
    SetUp();
    auto& g = Game();
    g.PlayResult = "PASS";
    g.PrevIceState = c.prev;
    g.PlayTextCount = 0;
    g.PbpLines.clear();
    g.PlaySideTable[1] = 1;
    g.OnIce(6, 1) = 4;
    g.GoalieInNetName(1) = "Keeper";
    g.GoaliePullNotice[1] = 1;
    std::vector<float> dice = {0.99f, Die(2, 2), Die(2, 10), 0.99f, Die(2, 10), Die(10, 10), Die(10, 10),
                               0.5f, 0.5f, Die(10, 10), Die(2, 3), 0.5f};
    if (c.die != 0) dice.push_back(Die(c.die, 10));
    ScriptedRandom script(dice);
    ShotSetupAndClock();
    EXPECT_EQ(script.Used(), dice.size());
    ASSERT_FALSE(g.PbpLines.empty());
    EXPECT_EQ(g.PbpLines.back(), "Visitors pulls Keeper for the extra attacker");
    ASSERT_EQ(g.PlayTextCount, static_cast<int>(c.lines.size()));
    for (std::size_t k = 0; k < c.lines.size(); ++k) EXPECT_EQ(g.PlayText(static_cast<int>(k) + 1), c.lines[k]);
    EXPECT_EQ(g.GoaliePullNotice[1], 2);
    EXPECT_EQ(g.GoalieInNetName(1), "Keeper");  // kept while he is off
    EXPECT_EQ(g.GoalieInNetName(2), "H6");
  }
}

// A struggling shot's goal is saved on a d10 of 4 or less, and its save
// missed on 6 or less (each at its bound and one past it).
TEST_F(PlayStagesTest, StrugglingShotLosesItsGoalOrItsSave) {
  auto die = [](int k, int n) { return (static_cast<float>(k) - 0.5f) / static_cast<float>(n); };
  struct Case {
    const char* result;
    int goalToSave, saveToMiss;
    const char* after;
  } cases[] = {{"GOAL", 4, 10, "SAVE"}, {"GOAL", 5, 10, "GOAL"}, {"SAVE", 10, 6, "MISS"},
               {"SAVE", 10, 7, "SAVE"}, {"GOAL", 4, 6, "MISS"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.result) + " " + std::to_string(c.goalToSave) + " " + std::to_string(c.saveToMiss));
    SetUp();
    auto& g = Game();
    g.PlayResult = c.result;
    g.IceState = "OFFENSE-SHOOTER";
    g.ClockSeconds = 3;  // struggles at 1 + d2 = 3
    std::vector<float> dice = ClockDice("OFFENSE-SHOOTER", die(2, 2), 0.5f, die(2, 3), 0.5f);
    dice[6] = die(c.goalToSave, 10);
    dice[7] = die(c.saveToMiss, 10);
    ScriptedRandom script(dice);
    ShotSetupAndClock();
    ASSERT_EQ(g.ShotStruggle, 1);
    EXPECT_EQ(g.PlayResult, c.after);
  }
}

// A trailing team's late-game line: once a game, on a d3 of 1, in the third
// period with fewer than 20 + d10 seconds left, one goal down, in the
// offensive zone; its tail by a d10: 1-2, 3-4, 5-6, 7-10.
TEST_F(PlayStagesTest, LateGameLineOfATrailingTeam) {
  struct Case {
    const char* what;
    int clock, behind, written;
    float tail;
    const char* line;
  } cases[] = {
      {"tail 2", 29, 1, 0, Die(2, 10), "Visitors struggling to get a shot off"},
      {"tail 3", 29, 1, 0, Die(3, 10), "Visitors trying to tie it"},
      {"tail 6", 29, 1, 0, Die(6, 10), "Visitors trying to get a shot off"},
      {"tail 7", 29, 1, 0, Die(7, 10), "Visitors scrambling to get a shot off"},
      {"30 seconds", 30, 1, 0, -1, ""},
      {"two down", 29, 2, 0, -1, ""},
      {"written before", 29, 1, 1, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto& g = Game();
    g.PlayResult = "SAVE";
    g.IceState = "OFFENSE-ZONE";
    g.Period = 3;
    g.ClockSeconds = c.clock;
    g.Goals[2] = c.behind;
    g.LateGameText = c.written;
    g.PlayTextCount = 0;
    std::vector<float> dice = ClockDice("OFFENSE-ZONE", Die(1, 4), 0.5f, Die(1, 3), Die(10, 10));
    if (c.tail >= 0) dice.push_back(c.tail);
    ScriptedRandom script(dice);
    ShotSetupAndClock();
    EXPECT_EQ(script.Used(), dice.size());
    EXPECT_EQ(g.PlayTextCount, c.tail >= 0 ? 1 : 0);
    if (c.tail >= 0) {
      EXPECT_EQ(g.PlayText(1), c.line);
    }
    EXPECT_EQ(g.LateGameText, c.tail >= 0 || c.written == 1 ? 1 : 0);
  }
}

// A side's change since the play before, late in a game nobody watches
// (from 200 logged events), is told in one plain line of the change kind
// (2) for the side with the puck: "<team> with a line change", or "both
// teams change lines"; earlier, or on the screen, the commentary tells it.
TEST_F(PlayStagesTest, LineChangeToldPlainlyLateInAnUnwatchedGame) {
  struct Case {
    const char* what;
    int noDisplay, playCount;
    bool both;
    const char* line;  // "" when the commentary's own words tell it
  } cases[] = {
      {"200 unseen", 1, 200, false, "Visitors with a line change"},
      {"both, 230 unseen", 1, 230, true, "both teams change lines"},
      {"199 unseen", 1, 199, false, ""},
      {"250 on the screen", 0, 250, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto& g = Game();
    g.PlayResult = "SAVE";
    g.NoDisplay = c.noDisplay;
    g.PlayCount = c.playCount;
    g.PlayTextCount = 0;
    ShownGame().ShownPlayCount = 5;
    g.SkaterSignature(1) = " 11/ 12/ 13/ 14/ 15/";
    g.SkaterSignature(2) = c.both ? " 11/ 12/ 13/ 14/ 15/" : " 1/ 2/ 3/ 4/ 5/";
    // The commentary's own words would take a d10 of 1 here (a phrase of its table).
    ScriptedRandom script({Die(1, 10), Die(2, 3)}, true);
    LineChangesAndBreakout();
    EXPECT_EQ(g.LineChanged[1], 1);
    EXPECT_EQ(g.LineChanged[2], c.both ? 1 : 0);
    ASSERT_GE(g.PlayTextCount, 1);
    if (*c.line) {
      EXPECT_EQ(g.PlayText(1), c.line);
      EXPECT_EQ(g.SlotFlagC(1), 2);
      EXPECT_EQ(g.PlayTextSide(1), 1);
      EXPECT_EQ(g.LineChangeTextPlay, 6);
    } else {
      EXPECT_NE(g.PlayText(1), "Visitors with a line change");
    }
  }
}

// The play after an attacking-zone faceoff win (the faceoff's 999 and its
// zone draw) tells a shot at an empty net: "empty <defending team> net!";
// not after another faceoff, nor for a clear or a turnover back.
TEST_F(PlayStagesTest, EmptyNetLineAfterAnAttackingZoneFaceoffWin) {
  const struct {
    const char* what;
    int zoneDraw, fromFaceoff, emptyNet;
    const char* result;
    bool told;
  } cases[] = {
      {"zone draw won, empty net", 1, 999, 1, "MISS", true},
      {"zone draw won, goal", 1, 999, 1, "GOAL", true},
      {"goalie in", 1, 999, 0, "MISS", false},
      {"no zone draw", 0, 999, 1, "MISS", false},
      {"began with another faceoff", 1, 1, 1, "MISS", false},
      {"cleared", 1, 999, 1, "CLEAR", false},
      {"turned over back", 1, 999, 1, "TO-DEFENSE", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto& g = Game();
    g.PuckSide = 1;
    g.OtherSide = 2;
    g.PlayResult = c.result;
    g.OffensiveZoneDraw = c.zoneDraw;
    g.PlayFromFaceoff = c.fromFaceoff;
    g.EmptyNetShot = c.emptyNet;
    g.NoDisplay = 1;
    g.PlayCount = 220;
    g.PlayTextCount = 0;
    ScriptedRandom script({}, true);
    LineChangesAndBreakout();
    int found = 0;
    for (int n = 1; n <= g.PlayTextCount; ++n) found += g.PlayText(n) == "empty Home net!";
    EXPECT_EQ(found, c.told ? 1 : 0);
  }
}

// A change is never told on the first play (no signature kept yet), after
// a penalty, at a faceoff, or for a side just back from the box.
TEST_F(PlayStagesTest, LineChangeNotToldWithoutAnEarlierLineOrAtAStop) {
  struct Case {
    const char* what;
    const char* kept;
    const char* resultB;
    const char* state;
    int back, changed;
  } cases[] = {
      {"changed", " 11/ 12/ 13/ 14/ 15/", "SAVE", "OFFENSE-ZONE", 0, 1},
      {"first play", "", "SAVE", "OFFENSE-ZONE", 0, 0},
      {"9 characters kept", " 1/ 2/ 3/", "SAVE", "OFFENSE-ZONE", 0, 0},
      {"after a penalty", " 11/ 12/ 13/ 14/ 15/", "PENALTY", "OFFENSE-ZONE", 0, 0},
      {"at a faceoff", " 11/ 12/ 13/ 14/ 15/", "SAVE", "FACEOFF-CENTER-1", 0, 0},
      {"back from the box", " 11/ 12/ 13/ 14/ 15/", "SAVE", "OFFENSE-ZONE", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto& g = Game();
    g.PlayResult = "SAVE";
    g.PlayResultB = c.resultB;
    g.IceState = c.state;
    g.NoDisplay = 1;
    g.PlayCount = 220;
    g.PlayTextCount = 0;
    ShownGame().ShownPlayCount = 5;
    g.SkaterSignature(1) = c.kept;
    g.SkaterSignature(2) = " 1/ 2/ 3/ 4/ 5/";
    g.ReturnedFromBox[1] = c.back;
    ScriptedRandom script({}, true);
    LineChangesAndBreakout();
    EXPECT_EQ(g.LineChanged[1], c.changed);
    EXPECT_EQ(g.ReturnedFromBox[1], 0);
    EXPECT_EQ(g.PlayTextCount >= 1 && g.PlayText(1) == "Visitors with a line change", c.changed == 1);
  }
}

// The breakout text's chance by the play's result in the two back zones
// (70 for a clear, 100 for a turnover in the offensive or own zone, 50 for
// anything else), 40 for a play begun in the neutral zone, none for a call
// to retreat, a quick strike or a play in the offensive zone.
TEST_F(PlayStagesTest, BreakoutChanceByTheResult) {
  const struct {
    const char* state;
    const char* result;
    const char* call;
    int quickStrike;
    int chance;
  } cases[] = {
      {"DEFENSE-ZONE", "CLEAR", "PASS", 0, 70},      {"DEFENSE-ZONE", "CLEAR-SAVE", "PASS", 0, 70},
      {"DEFENSE-ZONE", "GOAL", "PASS", 0, 50},       {"DEFENSE-ZONE", "CLEAR-GOAL", "PASS", 0, 50},
      {"DEFENSE-ZONE", "TO", "PASS", 0, 100},        {"DEFENSE-ZONE", "TO-NEUTRAL", "PASS", 0, 50},
      {"DEFENSE-ZONE", "TO-DEFENSE", "PASS", 0, 100}, {"DEFENSE-ZONE", "OFFSIDES", "PASS", 0, 50},
      {"NEUTRAL-ZONE", "TO", "PASS", 0, 40},         {"NEUTRAL-ZONE", "CLEAR", "PASS", 0, 40},
      {"OFFENSE-ZONE", "TO", "PASS", 0, 0},          {"DEFENSE-ZONE", "TO", "RETREAT", 0, 0},
      {"DEFENSE-ZONE", "TO", "PASS", 1, 0},          {"DEFENSE-ZONE", "MOVE-UP", "PASS", 0, 0},
      {"DEFENSE-ZONE", "NO-PLAY", "PASS", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " " + c.result + " " + c.call);
    SetUp();
    auto& g = Game();
    g.IceState = g.PlayIceState = c.state;
    g.PlayResult = c.result;
    g.PlayCall = c.call;
    g.QuickStrike = c.quickStrike;
    g.NoDisplay = 1;
    g.PlayCount = 220;
    ScriptedRandom script({}, true);
    LineChangesAndBreakout();
    EXPECT_EQ(g.BreakoutChance, c.chance);
  }
}

// The zone-exit call of a back zone (no breakout call due, none told) tells
// its zone entry without the entry test: in the period's last seconds, with
// a delayed penalty up or the other net empty. A breakout call that was due
// keeps the test.
TEST_F(PlayStagesTest, TheZoneExitCallSkipsTheEntryTest) {
  struct Case {
    const char* what;
    int clock, delayed, otherPulled;
    bool due;  // a breakout call due: the one of its own step, with the test
    int entries;
  };
  const Case cases[] = {
      {"mid-period", 600, 0, 0, false, 1},
      {"3 seconds left", 3, 0, 0, false, 1},
      {"a delayed penalty up", 600, 1, 0, false, 1},
      {"the other net empty", 600, 0, 1, false, 1},
      {"3 seconds left, the call due", 3, 0, 0, true, 0},
      {"mid-period, the call due", 600, 0, 0, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto& g = Game();
    g.IceState = g.PlayIceState = "DEFENSE-ZONE";
    g.PlayResult = "MISS";
    g.PlayCall = "SKATE/PASS";  // no dump: the call is a zone entry
    g.QuickStrike = 1;          // no breakout text
    g.BreakoutCallPending = c.due ? 1 : 999;
    g.ClockSeconds = c.clock;
    g.DelayedPenalty = c.delayed;
    g.PlaySideTable[2] = c.otherPulled;
    g.ZoneEntryForced = g.ZoneEntryDone = g.BreakoutCallDone = 0;
    ScriptedRandom script({}, true);
    LineChangesAndBreakout();
    EXPECT_EQ(g.ZoneEntryForced, c.due ? 0 : 1);
    EXPECT_EQ(g.ZoneEntryDone, c.entries);
    int marked = 0;
    for (int n = 1; n <= g.PlayTextCount; ++n)
      if (g.SlotFlagC[n] == 3) ++marked;
    EXPECT_EQ(marked, c.entries);
  }
}

// A penalty on a side that has just changed is now and then too many men on
// the ice: a d100 of at most 20 makes it a bench minor, served by the
// forward on the ice with the lowest rating (the first of equals), or with
// no forward on by position 3 + d2.
TEST_F(PlayStagesTest, TooManyMenBenchMinor) {
  struct Case {
    const char* what;
    float roll;
    bool forwards;
    std::vector<float> more;
    int called, server;
  } cases[] = {
      {"20 calls it", Die(20, 100), true, {}, 1, 2},
      {"21 does not", Die(21, 100), true, {}, 0, 0},
      {"no forward, d2 1", Die(1, 100), false, {Die(1, 2)}, 1, 4},
      {"no forward, d2 2", Die(1, 100), false, {Die(2, 2)}, 1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto& g = Game();
    g.PlayResult = "PENALTY";
    g.NoDisplay = 1;
    g.PlayCount = 220;  // the plain line and no offensive set-up: the d100 is the first die
    ShownGame().ShownPlayCount = 5;
    g.SkaterSignature(1) = " 11/ 12/ 13/ 14/ 15/";
    g.SkaterSignature(2) = " 1/ 2/ 3/ 4/ 5/";
    g.SidePenaltyCount[1] = 1;
    P(1, 1).DefenseRating = 50;
    P(1, 2).DefenseRating = 30;
    P(1, 3).DefenseRating = 30;
    if (!c.forwards)
      for (int p = 1; p <= 3; ++p) g.OnIce(p, 1) = 0;
    ScriptedRandom script(Join({c.roll}, c.more), true);
    const std::int32_t counted = league::EngineCounters().TooManyMenCount;
    LineChangesAndBreakout();
    EXPECT_EQ(g.TooManyMenPenalty, c.called);
    // The game's count of bench minors, which the calibration report reads.
    EXPECT_EQ(league::EngineCounters().TooManyMenCount - counted, c.called);
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(g.PenaltyOffender(p, 1), p == c.server ? 1 : 0) << p;
  }
}

// The play's row of the event log: period, "-----", the team, the strength
// ("EV", "PP", "PK", then "EN" at a net emptied before the play), and the
// shot: "(miss)", "(save-" goalie ")", a block on the blocking team's row, a
// goal. A save at an empty net is a miss. The call's commentary spends a
// d1000, a d10 and a d1000 here (the carrier's spot 1 tells no pass).
TEST_F(PlayStagesTest, PlayRowOfTheEventLog) {
  struct Case {
    const char* what;
    const char* result;
    int visitors, home, emptyNet;
    const char* team;
    const char* strength;
    const char* kind;
    const char* text;
  } cases[] = {
      {"save", "SAVE", 5, 5, 0, "VIS", "EV", "Shot", "V2(save-H6)"},
      {"miss on the power play", "MISS", 5, 4, 0, "VIS", "PP", "Shot", "V2(miss)"},
      {"block short-handed", "BLOCK", 4, 5, 0, "HOM", "PK", "Shot", "V2"},
      {"goal", "GOAL", 5, 5, 0, "VIS", "EV", "GOAL", "V2"},
      {"empty-net save is a miss", "SAVE", 5, 4, 1, "VIS", "EN", "Shot", "V2(miss)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto& g = Game();
    g.PlayResult = c.result;
    g.SkatersOnIce[1] = c.visitors;
    g.SkatersOnIce[2] = c.home;
    g.PlaySideTable[2] = g.FaceoffTable[2] = c.emptyNet;
    g.EmptyNetShot = c.emptyNet;
    g.GoalieName = "H6";
    g.ActorName = "V2";
    g.Period = 2;
    g.PlayCount = 7;
    g.AttackerSpot(2) = 1;
    const std::vector<float> dice = {Die(2, 1000), Die(2, 10), Die(2, 1000)};
    ScriptedRandom script(dice);
    PlayCallCommentary();
    EXPECT_EQ(script.Used(), dice.size());
    EXPECT_EQ(g.PlayCount, 8);
    const EventLogRow& row = EventRow(8);
    EXPECT_EQ(row.Period, 2);
    EXPECT_EQ(row.Time, "-----");
    EXPECT_EQ(row.Team, c.team);
    EXPECT_EQ(row.Strength, c.strength);
    EXPECT_EQ(row.Kind, c.kind);
    EXPECT_EQ(row.Text, c.text);
  }
}

// The log's table ends at row 350; a long game's later rows are kept after
// it rather than written over row 350, so no event leaves the box score.
TEST_F(PlayStagesTest, EventLogKeepsTheRowsPastItsLastNumber) {
  for (int before : {349, 350}) {
    SCOPED_TRACE(before);
    SetUp();
    auto& g = Game();
    g.PlayResult = "SAVE";
    g.GoalieName = "H6";
    g.ActorName = "V2";
    g.AttackerSpot(2) = 1;
    g.PlayCount = before;
    EventRow(before).Text = "earlier";
    const std::vector<float> dice = {Die(2, 1000), Die(2, 10), Die(2, 1000)};
    ScriptedRandom script(dice);
    PlayCallCommentary();
    EXPECT_EQ(g.PlayCount, before + 1);
    EXPECT_EQ(EventRow(before).Text, "earlier");
    EXPECT_EQ(EventRow(before + 1).Text, "V2(save-H6)");
  }
}

// A breakaway's deke, when a d10 is below 6: a d35 below 5 "makes a move",
// below 10 a phrase, below 15 "moves it to his backhand", below 20 "to his
// forehand", below 25 "fakes a shot", below 27 a phrase and "dekes again!",
// otherwise a phrase alone. A d10 of 6 tells no deke.
TEST_F(PlayStagesTest, BreakawayDekeByTheDie) {
  const struct {
    int tenth, face;
    const char* line;  // "*" a phrase of the table
    int lines;
  } cases[] = {
      {5, 4, "makes a move", 1},  {5, 5, "*", 1},  {5, 9, "*", 1},
      {5, 10, "moves it to his backhand", 1},     {5, 14, "moves it to his backhand", 1},
      {5, 15, "to his forehand", 1},              {5, 19, "to his forehand", 1},
      {5, 20, "fakes a shot", 1},                 {5, 24, "fakes a shot", 1},
      {5, 25, "*", 2},  {5, 26, "*", 2},  {5, 27, "*", 1},  {5, 35, "*", 1},
      {6, 4, "", 0},
  };
  const std::set<std::string> fixed = {"makes a move", "moves it to his backhand", "to his forehand",
                                       "fakes a shot", "dekes again!"};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.tenth) + "/" + std::to_string(c.face));
    SetUp();
    auto& g = Game();
    g.PlayCall = "RUSH";
    g.IceState = g.PlayIceState = "RUSH";
    g.OddManRush = "1-0";
    g.PlayResult = "SAVE";
    g.AttackerSpot(2) = 1;  // no pass told
    g.PlayTextCount = 0;
    std::vector<float> dice = {Die(2, 1000), Die(2, 10), Die(c.tenth, 10)};
    if (c.tenth < 6) dice.push_back(Die(c.face, 35));
    ScriptedRandom script(dice, true);
    PlayCallCommentary();
    ASSERT_EQ(g.PlayTextCount, c.lines);
    if (c.lines == 0) continue;
    if (*c.line == '*')
      EXPECT_EQ(fixed.count(g.PlayText(1)), 0u) << g.PlayText(1);
    else
      EXPECT_EQ(g.PlayText(1), c.line);
    if (c.lines == 2) EXPECT_EQ(g.PlayText(2), "dekes again!");
  }
}

// A shot, turnover or penalty of a faceoff or neutral-zone play marks the
// side with the puck; other situations and other results leave no mark.
TEST_F(PlayStagesTest, FaceoffAndNeutralZonePlaysMarkTheirSide) {
  struct Case {
    const char* state;
    const char* result;
    int mark;
  } cases[] = {
      {"FACEOFF-CENTER-1", "SAVE", 2},
      {"NEUTRAL-ZONE", "TO", 2},
      {"NEUTRAL-ZONE", "PENALTY", 2},
      {"OFFENSE-ZONE", "SAVE", 0},
      {"DEFENSE-ZONE", "GOAL", 0},
      {"NEUTRAL-ZONE", "HOLD", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " " + c.result);
    SetUp();
    auto& g = Game();
    g.PuckSide = 2;
    g.OtherSide = 1;
    g.IceState = c.state;
    g.PlayResult = c.result;
    g.AttackerSpot(2) = 1;  // behind the net: no pass told
    g.ActorName = "H2";
    g.GoalieName = "V6";
    const std::vector<float> dice = {Die(2, 1000), Die(2, 10), Die(2, 1000)};
    ScriptedRandom script(dice);
    PlayCallCommentary();
    EXPECT_EQ(script.Used(), dice.size());
    EXPECT_EQ(g.PenaltyRelayMarkC, c.mark);
  }
}

// Line numbers restart with every play's text: the marks naming a line of
// the last play, and the side mark of its situation, are cleared.
TEST_F(PlayStagesTest, PlayStartClearsTheLastPlaysLineMarks) {
  auto& g = Game();
  g.PlayResult = "PASS";
  g.PenaltyRelayMarkC = 2;
  g.ScrumLine = 5;
  ScriptedRandom script({}, true);
  StartPlay();
  EXPECT_EQ(g.PenaltyRelayMarkC, 0);
  EXPECT_EQ(g.ScrumLine, 0);
}

// "PLAY-TO" always tells the carrier, and as any call but "PLAY-SHOOT" it
// then draws the d10 that may tell him again. The carrier told is the
// play's actor, whatever name the carrier held before.
TEST_F(PlayStagesTest, PlayToCallTellsTheCarrierThenDrawsItsD10) {
  const std::vector<float> dice(200, 0.5f);
  std::size_t carrier = 0;
  {
    SetUp();
    ScriptedRandom script(dice);
    DescribePuckCarrier();
    carrier = script.Used();
  }
  SetUp();
  auto& g = Game();
  g.PlayCall = "PLAY-TO";
  g.PlayResult = "HOLD";
  g.AttackerSpot(2) = 1;
  g.ActorName = "V2";
  g.PuckCarrierName = "V3";
  ScriptedRandom script(dice);
  PlayCallCommentary();
  EXPECT_EQ(script.Used(), carrier + 3);  // d1000, the carrier, d10, d1000
  EXPECT_EQ(g.PuckCarrierName, "V2");
  ASSERT_GE(g.PlayTextCount, 1);
  EXPECT_EQ(g.PlayText(1), "V2 looks for help");  // the d10 of 6
}

// The play's resets clear the carrier's name with the other texts of the
// play before, and the rush carrier once the rush commentary is past.
TEST_F(PlayStagesTest, PlayResetsClearTheCarrierName) {
  auto& g = Game();
  g.PlayResult = "PASS";
  g.PuckCarrierName = "V3";
  g.TakeawayName = "H1";
  g.RushCarrierSlot = 5, g.RushCarrierName = "V5";
  ScriptedRandom script(Filler(12));
  DelayedPenaltiesAndHits();
  EXPECT_EQ(g.PuckCarrierName, "");
  EXPECT_EQ(g.TakeawayName, "");
  // The rush carrier is emptied after the point of the rush commentary.
  EXPECT_EQ(g.RushCarrierSlot, 0);
  EXPECT_EQ(g.RushCarrierName, "");
}

// An instigator in a fight (rule on, d100 at most 3, both sides with one
// penalty, none yet this game): a penalised defender whose mark is clear
// and whose byte 61 is at most a d2, then enforcer or byte 119 at most a d9.
// The d2 is drawn for every penalised defender.
TEST_F(PlayStagesTest, FightInstigator) {
  struct Case {
    const char* what;
    int rule, marked, temper, sport;
    std::vector<float> dice;
    int called;
  } cases[] = {
      {"3 calls", 1, 0, 2, 9, {Die(3, 100), Die(2, 2), Die(9, 9)}, 1},
      {"4 does not", 1, 0, 2, 9, {Die(4, 100)}, 0},
      {"rule off", 0, 0, 2, 9, {Die(1, 100)}, 0},
      {"byte 61 above the d2", 1, 0, 2, 9, {Die(3, 100), Die(1, 2)}, 0},
      {"marked: the d2 still drawn", 1, 1, 0, 0, {Die(3, 100), Die(2, 2)}, 0},
      {"byte 119 above the d9", 1, 0, 2, 9, {Die(3, 100), Die(2, 2), Die(8, 9)}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto& g = Game();
    g.PlayResult = "PENALTY";
    g.ScrumKind = 2;
    g.SidePenaltyCount[1] = g.SidePenaltyCount[2] = 1;
    league::Rules().FightInstigator = static_cast<league::Byte>(c.rule);
    g.PenaltyOffender(3, 2) = 1;
    g.PlayerGameFlagA(2, 3) = c.marked;
    P(2, 3).GameFlagTotal = static_cast<league::Byte>(c.temper);
    P(2, 3).SportsmanshipRating = static_cast<league::Byte>(c.sport);
    ScriptedRandom script(c.dice);
    DrawInstigator();
    EXPECT_EQ(script.Used(), c.dice.size());
    EXPECT_EQ(g.InstigatorCalled, c.called);
    EXPECT_EQ(g.InstigatorThisGame, c.called);
    EXPECT_EQ(g.MisconductCandidate(3, 2), c.called);
  }
}

// The bench minor's d100 is drawn for a penalised side that has just
// changed, whatever the play's result: it is the stage's first die (the
// plain line draws none), so the pass receiver's draw reads the dice after
// it: position d3 2, d10 2, r 0 (taken) names slot 2.
TEST_F(PlayStagesTest, BenchMinorDieDrawnWhateverTheResult) {
  for (const char* result : {"SAVE", "PENALTY"}) {
    SCOPED_TRACE(result);
    SetUp();
    auto& g = Game();
    g.PlayResult = result;
    g.NoDisplay = 1;
    g.PlayCount = 220;
    ShownGame().ShownPlayCount = 5;
    g.SkaterSignature(1) = " 11/ 12/ 13/ 14/ 15/";
    g.SkaterSignature(2) = " 1/ 2/ 3/ 4/ 5/";
    g.SidePenaltyCount[1] = 1;
    ScriptedRandom script({Die(21, 100), Die(2, 3), Die(2, 10), 0.0f, Die(3, 5)}, true);
    LineChangesAndBreakout();
    EXPECT_EQ(g.TooManyMenPenalty, 0);
    EXPECT_EQ(g.ReceiverSlot, 2);
  }
}

}  // namespace
}  // namespace engine::testing
