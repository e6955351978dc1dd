/*
 * Checks what the engine leaves in the shared game state after a shot, a clear or a turnover:
 * destination words, counters, event rows and text lines. Draw functions turn scripted dice into a
 * destination word, and the follow-up functions turn that word into a zone, a side in possession
 * and told lines; the tests enter at either stage by drawing the word or by writing it into the
 * state. Dice are consumed in order, so a draw added, dropped or moved in the engine shifts the
 * ones after it, which the checks on the number of dice used bring out. The table tests run SetUp
 * again for each case and then write the case's own values, an order that must be kept because
 * SetUp writes some of the same fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/program_state.h"
#include "league/rules_file.h"
#include "engine/resolution/resolution_support.h"
#include "resolution_fixture.h"
#include "teams/team_slots.h"

namespace engine::testing {
namespace {

using league::ScriptedRandom;
using resolution::EventRow;

// Side 1 is the shooting side, with V1 in slot 1, and side 2 defends, with its goalie in slot 6.
// The table loops also call SetUp by hand, so it has to be repeatable: each run must give the same
// starting state whatever the case before it changed.
class ShotResultsTest : public ResolutionTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, so the values below are laid over its state and are not reset
    // by it.
    ResolutionTest::SetUp();
    auto& g = Game();
    g.ShooterSlot = 1;
    g.ActorName = "V1";
    g.PlayStep = 1;
    g.LoopGoalie = 6;
    teams::Weights().PlayerWeights(1, 1, 1) = 1.0;  // shooter's assists per 60
    // Slots 4 and 5 are rated alike, so the bands listed in the tables hold whichever of the two
    // defencemen a draw picks.
    P(2, 4).DefenseRating = 100;
    P(2, 5).DefenseRating = 100;
  }
};

// One roll of the outcome tables. The visitors shoot, so the "key" in the case names is visitors
// minus home: 5 against 3 is key 2, 3 against 5 is key -2.
struct OutcomeCase {
  const char* name;
  int visitors, home;        // SkatersOnIce
  // 999 puts the end of a penalty far away; the cases with 4 test the override for a penalty about
  // to end.
  int penaltyEnds;           // ShortestPenaltyLeft
  // The draws in the order the engine makes them. The list's length is part of the expectation,
  // since the band reached decides how many draws follow the d100.
  std::vector<float> dice;
  const char* word;
  int shiftedAssist;         // Assist1Slot after the draw
};

// The bands are stacked from 1 upwards and probed at their edges. At key 2 the widths 60, 5, 1, 3
// and 31 give OFFENSE-ZONE 1-60, REBOUND-SHOT 61-65, CLEAR 66, REBOUND-OUT-OF-PLAY 67-69 and
// DEFENSE-ZONE 70-100. An OFFENSE-ZONE roll costs two more draws, a d50 and a d6. A REBOUND-SHOT
// roll costs a d10, where 7 keeps the shot and 6 turns it into DEFENSE-ZONE.
TEST_F(ShotResultsTest, MissOutcomeBandsByManpower) {
  // The first three draws are the same in all cases, and the band is chosen by the fourth. The
  // closing draw of 0.5 lies below the shooter's rate of 1.0 from SetUp, so it overturns no result
  // here.
  const float defence = Die(1, 2), high = Die(1, 3), low = Die(1, 5), rnd = 0.5f;
  const OutcomeCase cases[] = {
      // two skaters up: OFFENSE-ZONE 60, REBOUND-SHOT 5, CLEAR 1, OUT-OF-PLAY 3, DEFENSE-ZONE 31
      {"key 2, 60", 5, 3, 999, {defence, high, low, Die(60, 100), Die(2, 50), Die(2, 6), rnd}, "OFFENSE-ZONE", 1},
      {"key 2, 61", 5, 3, 999, {defence, high, low, Die(61, 100), Die(7, 10), rnd}, "REBOUND-SHOT", 1},
      {"key 2, 65 kept back", 5, 3, 999, {defence, high, low, Die(65, 100), Die(6, 10), rnd}, "DEFENSE-ZONE", 0},
      {"key 2, 66", 5, 3, 999, {defence, high, low, Die(66, 100), rnd}, "CLEAR", 0},
      {"key 2, 69", 5, 3, 999, {defence, high, low, Die(69, 100), rnd}, "REBOUND-OUT-OF-PLAY", 0},
      {"key 2, 70", 5, 3, 999, {defence, high, low, Die(70, 100), rnd}, "DEFENSE-ZONE", 0},
      // even strength: a defenceman rated 100 (as stored) cuts OFFENSE-ZONE to 3.5
      {"key 0, 3", 5, 5, 999, {defence, high, low, Die(3, 100), Die(2, 50), Die(2, 6), rnd}, "OFFENSE-ZONE", 1},
      {"key 0, 4", 5, 5, 999, {defence, high, low, Die(4, 100), Die(7, 10), rnd}, "REBOUND-SHOT", 1},
      {"penalty ends", 5, 3, 4, {defence, high, low, Die(60, 100), Die(2, 50), Die(2, 6), rnd}, "DEFENSE-ZONE", 0},
      // one skater up: OFFENSE-ZONE 50, REBOUND-SHOT 4, CLEAR 22, OUT-OF-PLAY 3
      {"key 1, 50", 5, 4, 999, {defence, high, low, Die(50, 100), Die(2, 50), Die(2, 6), rnd}, "OFFENSE-ZONE", 1},
      {"key 1, 51", 5, 4, 999, {defence, high, low, Die(51, 100), Die(7, 10), rnd}, "REBOUND-SHOT", 1},
      {"key 1, 54", 5, 4, 999, {defence, high, low, Die(54, 100), Die(7, 10), rnd}, "REBOUND-SHOT", 1},
      {"key 1, 55", 5, 4, 999, {defence, high, low, Die(55, 100), rnd}, "CLEAR", 0},
      {"key 1, 76", 5, 4, 999, {defence, high, low, Die(76, 100), rnd}, "CLEAR", 0},
      {"key 1, 77", 5, 4, 999, {defence, high, low, Die(77, 100), rnd}, "REBOUND-OUT-OF-PLAY", 0},
      {"key 1, 79", 5, 4, 999, {defence, high, low, Die(79, 100), rnd}, "REBOUND-OUT-OF-PLAY", 0},
      {"key 1, 80", 5, 4, 999, {defence, high, low, Die(80, 100), rnd}, "DEFENSE-ZONE", 0},
      // one skater down: REBOUND-SHOT 2, CLEAR 40, OUT-OF-PLAY 3
      {"key -1, 2", 4, 5, 999, {defence, high, low, Die(2, 100), Die(7, 10), rnd}, "REBOUND-SHOT", 1},
      {"key -1, 3", 4, 5, 999, {defence, high, low, Die(3, 100), rnd}, "CLEAR", 0},
      {"key -1, 42", 4, 5, 999, {defence, high, low, Die(42, 100), rnd}, "CLEAR", 0},
      {"key -1, 43", 4, 5, 999, {defence, high, low, Die(43, 100), rnd}, "REBOUND-OUT-OF-PLAY", 0},
      {"key -1, 45", 4, 5, 999, {defence, high, low, Die(45, 100), rnd}, "REBOUND-OUT-OF-PLAY", 0},
      {"key -1, 46", 4, 5, 999, {defence, high, low, Die(46, 100), rnd}, "DEFENSE-ZONE", 0},
      // two down: REBOUND-SHOT 1 (three attackers keep no rebound), CLEAR 60, OUT-OF-PLAY 3
      {"key -2, 1", 3, 5, 999, {defence, high, low, Die(1, 100), Die(7, 10), rnd}, "DEFENSE-ZONE", 0},
      {"key -2, 2", 3, 5, 999, {defence, high, low, Die(2, 100), rnd}, "CLEAR", 0},
      {"key -2, 61", 3, 5, 999, {defence, high, low, Die(61, 100), rnd}, "CLEAR", 0},
      {"key -2, 62", 3, 5, 999, {defence, high, low, Die(62, 100), rnd}, "REBOUND-OUT-OF-PLAY", 0},
      {"key -2, 64", 3, 5, 999, {defence, high, low, Die(64, 100), rnd}, "REBOUND-OUT-OF-PLAY", 0},
      {"key -2, 65", 3, 5, 999, {defence, high, low, Die(65, 100), rnd}, "DEFENSE-ZONE", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a fresh state, the flags and assist slot left by one case would be read as the
    // result of the next.
    SetUp();
    auto& g = Game();
    g.SkatersOnIce[1] = c.visitors;
    g.SkatersOnIce[2] = c.home;
    g.ShortestPenaltyLeft = c.penaltyEnds;
    ScriptedRandom dice(c.dice);
    DrawMissOutcome();
    // A matching word isn't enough: a case also fails when the engine stops short of the scripted
    // draws.
    EXPECT_EQ(dice.Used(), c.dice.size());
    EXPECT_EQ(g.MissDestination, c.word);
    // The expected 1 equals the ShooterSlot from SetUp. It goes with the attackers keeping the
    // puck, by OFFENSE-ZONE or REBOUND-SHOT; the other words leave the slot at 0.
    EXPECT_EQ(g.Assist1Slot, c.shiftedAssist);
    // The flag has to agree with the word in both directions, so it must also stay 0 for the words
    // that keep the puck in play.
    EXPECT_EQ(g.MissOutOfPlay, std::string(c.word) == "REBOUND-OUT-OF-PLAY" ? 1 : 0);
  }
}

// Stacked, the widths give GOALIE-PASS 1-2, REBOUND-SHOT 3-4, REBOUND-OFFENSE-ZONE 5-10, CLEAR
// 11-15, DEFENSE-ZONE 16-40, REBOUND-OUT-OF-PLAY 41-43 and FREEZE 44-100. Unlike a miss, a save
// draws a second d100 before the closing draw: on a 10 it freezes a puck that a 40 had sent to
// DEFENSE-ZONE, on a 50 it changes nothing. A failed rebound shot ends as FREEZE here, not as
// DEFENSE-ZONE.
TEST_F(ShotResultsTest, SaveOutcomeBandsAtEvenStrength) {
  const float defence = Die(1, 2), high = Die(1, 3), low = Die(1, 5), noFreeze = Die(50, 100), rnd = 0.5f;
  // goalie with no assists, defenceman rated 100: GOALIE-PASS 2, REBOUND-SHOT 2,
  // REBOUND-OFFENSE-ZONE 6, CLEAR 5, DEFENSE-ZONE 25, OUT-OF-PLAY 3, FREEZE 57
  const OutcomeCase cases[] = {
      {"2", 5, 5, 999, {defence, high, low, Die(2, 100), noFreeze, rnd}, "GOALIE-PASS", 0},
      {"3", 5, 5, 999, {defence, high, low, Die(3, 100), Die(7, 10), noFreeze, rnd}, "REBOUND-SHOT", 0},
      {"4 frozen", 5, 5, 999, {defence, high, low, Die(4, 100), Die(6, 10), noFreeze, rnd}, "FREEZE", 0},
      {"10", 5, 5, 999, {defence, high, low, Die(10, 100), Die(2, 50), Die(2, 6), noFreeze, rnd},
       "REBOUND-OFFENSE-ZONE", 1},
      {"11", 5, 5, 999, {defence, high, low, Die(11, 100), noFreeze, rnd}, "CLEAR", 0},
      {"40", 5, 5, 999, {defence, high, low, Die(40, 100), noFreeze, rnd}, "DEFENSE-ZONE", 0},
      {"43", 5, 5, 999, {defence, high, low, Die(43, 100), noFreeze, rnd}, "REBOUND-OUT-OF-PLAY", 0},
      {"44", 5, 5, 999, {defence, high, low, Die(44, 100), noFreeze, rnd}, "FREEZE", 0},
      {"late freeze", 5, 5, 999, {defence, high, low, Die(40, 100), Die(10, 100), rnd}, "FREEZE", 0},
      {"penalty ends", 5, 5, 4, {defence, high, low, Die(40, 100), noFreeze, rnd}, "FREEZE", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    g.ShortestPenaltyLeft = c.penaltyEnds;
    ScriptedRandom dice(c.dice);
    DrawSaveOutcome();
    EXPECT_EQ(dice.Used(), c.dice.size());
    EXPECT_EQ(g.SaveDestination, c.word);
    // The destination is stored twice, and both copies must hold the word after the overrides, not
    // the one first rolled.
    EXPECT_EQ(g.PrevSaveFollowUp, c.word);
    // After a save the slot moves with REBOUND-OFFENSE-ZONE but stays 0 for REBOUND-SHOT, where
    // the miss tables expect 1.
    EXPECT_EQ(g.Assist1Slot, c.shiftedAssist);
    EXPECT_EQ(g.SecondReboundOut, std::string(c.word) == "REBOUND-OUT-OF-PLAY" ? 1 : 0);
  }
}

// The save's bands by manpower, a goalie of no assists and a defenceman
// rated 100 (REBOUND-OFFENSE-ZONE x 1.5): each band at its last roll and the
// next one's first.
TEST_F(ShotResultsTest, SaveOutcomeBandsByManpower) {
  // A second d100 of 50 is high enough to leave the rolled band alone, so the words in the table
  // come from the band roll and the rebound's d10.
  const float defence = Die(1, 2), high = Die(1, 3), low = Die(1, 5), noFreeze = Die(50, 100), rnd = 0.5f;
  // One builder for each number of draws a band costs. Choosing the wrong one for a roll fails on
  // the number of dice used, or shifts the draws that follow.
  auto plain = [&](int roll) { return std::vector<float>{defence, high, low, Die(roll, 100), noFreeze, rnd}; };
  // A 7 on the d10 is enough to keep the rebound shot, except with three attackers: at key -2 the
  // same 7 ends in FREEZE.
  auto rebound = [&](int roll) {
    return std::vector<float>{defence, high, low, Die(roll, 100), Die(7, 10), noFreeze, rnd};
  };
  // The d50 and d6 belong to the REBOUND-OFFENSE-ZONE band and come before the freeze draw.
  auto zone = [&](int roll) {
    return std::vector<float>{defence, high, low, Die(roll, 100), Die(2, 50), Die(2, 6), noFreeze, rnd};
  };
  // The edges are running sums of the widths. At key 2, 2 + 6 = 8 ends REBOUND-SHOT, + 75 = 83
  // ends REBOUND-OFFENSE-ZONE, + 5 = 88 ends CLEAR, + 8 = 96 ends DEFENSE-ZONE and + 3 = 99 ends
  // REBOUND-OUT-OF-PLAY, leaving 100 for FREEZE. A changed width moves all the later edges of its
  // key.
  const OutcomeCase cases[] = {
      // two up: GOALIE-PASS 2, REBOUND-SHOT 6, REBOUND-OFFENSE-ZONE 75, CLEAR 5, DEFENSE-ZONE 8, OUT-OF-PLAY 3
      {"key 2, 8", 5, 3, 999, rebound(8), "REBOUND-SHOT", 0},
      {"key 2, 9", 5, 3, 999, zone(9), "REBOUND-OFFENSE-ZONE", 1},
      {"key 2, 83", 5, 3, 999, zone(83), "REBOUND-OFFENSE-ZONE", 1},
      {"key 2, 84", 5, 3, 999, plain(84), "CLEAR", 0},
      {"key 2, 88", 5, 3, 999, plain(88), "CLEAR", 0},
      {"key 2, 89", 5, 3, 999, plain(89), "DEFENSE-ZONE", 0},
      {"key 2, 96", 5, 3, 999, plain(96), "DEFENSE-ZONE", 0},
      {"key 2, 97", 5, 3, 999, plain(97), "REBOUND-OUT-OF-PLAY", 0},
      {"key 2, 99", 5, 3, 999, plain(99), "REBOUND-OUT-OF-PLAY", 0},
      {"key 2, 100", 5, 3, 999, plain(100), "FREEZE", 0},
      // one up: REBOUND-SHOT 4, REBOUND-OFFENSE-ZONE 60, DEFENSE-ZONE 10
      {"key 1, 6", 5, 4, 999, rebound(6), "REBOUND-SHOT", 0},
      {"key 1, 7", 5, 4, 999, zone(7), "REBOUND-OFFENSE-ZONE", 1},
      {"key 1, 66", 5, 4, 999, zone(66), "REBOUND-OFFENSE-ZONE", 1},
      {"key 1, 67", 5, 4, 999, plain(67), "CLEAR", 0},
      {"key 1, 71", 5, 4, 999, plain(71), "CLEAR", 0},
      {"key 1, 72", 5, 4, 999, plain(72), "DEFENSE-ZONE", 0},
      {"key 1, 81", 5, 4, 999, plain(81), "DEFENSE-ZONE", 0},
      {"key 1, 82", 5, 4, 999, plain(82), "REBOUND-OUT-OF-PLAY", 0},
      {"key 1, 84", 5, 4, 999, plain(84), "REBOUND-OUT-OF-PLAY", 0},
      {"key 1, 85", 5, 4, 999, plain(85), "FREEZE", 0},
      // one down: REBOUND-SHOT 2, no REBOUND-OFFENSE-ZONE, DEFENSE-ZONE 35
      {"key -1, 4", 4, 5, 999, rebound(4), "REBOUND-SHOT", 0},
      {"key -1, 5", 4, 5, 999, plain(5), "CLEAR", 0},
      {"key -1, 9", 4, 5, 999, plain(9), "CLEAR", 0},
      {"key -1, 10", 4, 5, 999, plain(10), "DEFENSE-ZONE", 0},
      {"key -1, 44", 4, 5, 999, plain(44), "DEFENSE-ZONE", 0},
      {"key -1, 45", 4, 5, 999, plain(45), "REBOUND-OUT-OF-PLAY", 0},
      {"key -1, 47", 4, 5, 999, plain(47), "REBOUND-OUT-OF-PLAY", 0},
      {"key -1, 48", 4, 5, 999, plain(48), "FREEZE", 0},
      // two down: REBOUND-SHOT 1 (frozen with three attackers), DEFENSE-ZONE 45
      {"key -2, 3", 3, 5, 999, rebound(3), "FREEZE", 0},
      {"key -2, 4", 3, 5, 999, plain(4), "CLEAR", 0},
      {"key -2, 8", 3, 5, 999, plain(8), "CLEAR", 0},
      {"key -2, 9", 3, 5, 999, plain(9), "DEFENSE-ZONE", 0},
      {"key -2, 53", 3, 5, 999, plain(53), "DEFENSE-ZONE", 0},
      {"key -2, 54", 3, 5, 999, plain(54), "REBOUND-OUT-OF-PLAY", 0},
      {"key -2, 56", 3, 5, 999, plain(56), "REBOUND-OUT-OF-PLAY", 0},
      {"key -2, 57", 3, 5, 999, plain(57), "FREEZE", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    // Written after SetUp, since the difference between these two numbers selects the set of
    // bands.
    g.SkatersOnIce[1] = c.visitors;
    g.SkatersOnIce[2] = c.home;
    g.ShortestPenaltyLeft = c.penaltyEnds;
    ScriptedRandom dice(c.dice);
    DrawSaveOutcome();
    EXPECT_EQ(dice.Used(), c.dice.size());
    EXPECT_EQ(g.SaveDestination, c.word);
    EXPECT_EQ(g.Assist1Slot, c.shiftedAssist);
  }
}

// The overrides after the roll, each at its case and just outside it. Even
// strength, a defenceman rated 100: OFFENSE-ZONE 3.5 after a miss,
// REBOUND-OFFENSE-ZONE 6 after a save.
struct OverrideCase {
  const char* name;
  // Compared with the closing draw: with a rate of 0.3, a draw of 0.5 loses the zone or rebound
  // and a draw of 0.2 keeps it.
  double shooterAssists;     // set-1 assists per 60
  const char* earlierSave;   // SaveDestination before a miss
  // The sign of brokenStickAt carries the side: 2 is slot 2 of the shooting side, -2 is slot 2 of
  // the defenders, and 0 breaks no stick.
  int missOutOfPlay, brokenStickAt, periodEnds;
  std::vector<float> dice;
  const char* word;
};

// The shooter's rate matters after a miss when the save before it left a rebound: with the same
// dice and a rate of 0.3, REBOUND-SHOT loses the zone and FREEZE keeps it. A broken stick counts
// against an attacker, not against a defender.
TEST_F(ShotResultsTest, MissOutcomeOverrides) {
  const float defence = Die(1, 2), high = Die(1, 3), low = Die(1, 5);
  // A roll of 3 is inside the 3.5 wide OFFENSE-ZONE band, so a result of DEFENSE-ZONE can only
  // come from an override after the roll.
  auto zone = [&](float rnd) {
    return std::vector<float>{defence, high, low, Die(3, 100), Die(2, 50), Die(2, 6), rnd};
  };
  const OverrideCase cases[] = {
      {"after a saved rebound, Rnd above the rate", 0.3, "REBOUND-SHOT", 0, 0, 0, zone(0.5f), "DEFENSE-ZONE"},
      {"after a saved rebound, Rnd below the rate", 0.3, "REBOUND-SHOT", 0, 0, 0, zone(0.2f), "OFFENSE-ZONE"},
      {"after a frozen save", 0.3, "FREEZE", 0, 0, 0, zone(0.5f), "OFFENSE-ZONE"},
      {"a rate of 1 keeps the zone", 1.0, "REBOUND-OFFENSE-ZONE", 0, 0, 0, zone(0.99f), "OFFENSE-ZONE"},
      {"an attacker's broken stick", 1.0, "", 0, 2, 0, zone(0.5f), "DEFENSE-ZONE"},
      {"a defender's broken stick", 1.0, "", 0, -2, 0, zone(0.5f), "OFFENSE-ZONE"},
      {"puck already out of play", 1.0, "", 1, 0, 0, {defence, high, low, Die(40, 100), 0.5f},
       "REBOUND-OUT-OF-PLAY"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    // This replaces the rate of 1.0 that SetUp has just written; placed before SetUp it would be
    // lost.
    teams::Weights().PlayerWeights(1, 1, 1) = c.shooterAssists;
    // Stands for the save that came before this miss. It must be in place before the draw, which
    // reads it to decide whether the rate applies.
    g.SaveDestination = c.earlierSave;
    g.MissOutOfPlay = c.missOutOfPlay;
    if (c.brokenStickAt > 0) g.PlayerGameFlagB(1, c.brokenStickAt) = 1;
    // The slot is negated back to a positive index before it is used on side 2.
    if (c.brokenStickAt < 0) g.PlayerGameFlagB(2, -c.brokenStickAt) = 1;
    ScriptedRandom dice(c.dice);
    DrawMissOutcome();
    EXPECT_EQ(dice.Used(), c.dice.size());
    EXPECT_EQ(g.MissDestination, c.word);
    EXPECT_EQ(g.MissOutOfPlay, std::string(c.word) == "REBOUND-OUT-OF-PLAY" ? 1 : 0);
  }
}

// After a save the shooter's rate applies without any earlier rebound. The end of a period turns a
// rebound into FREEZE but leaves a plain DEFENSE-ZONE as it is, as the last two cases show.
TEST_F(ShotResultsTest, SaveOutcomeOverrides) {
  const float defence = Die(1, 2), high = Die(1, 3), low = Die(1, 5), noFreeze = Die(50, 100);
  // A roll of 10 is the last one of REBOUND-OFFENSE-ZONE at even strength, so a FREEZE here comes
  // from an override and not from the band.
  auto zone = [&](float rnd) {
    return std::vector<float>{defence, high, low, Die(10, 100), Die(2, 50), Die(2, 6), noFreeze, rnd};
  };
  const OverrideCase cases[] = {
      {"Rnd above the shooter's rate", 0.3, "", 0, 0, 0, zone(0.5f), "FREEZE"},
      {"Rnd below the shooter's rate", 0.3, "", 0, 0, 0, zone(0.2f), "REBOUND-OFFENSE-ZONE"},
      {"a rate of 1 keeps the rebound", 1.0, "", 0, 0, 0, zone(0.99f), "REBOUND-OFFENSE-ZONE"},
      {"the period ends on the play", 1.0, "", 0, 0, 1, zone(0.5f), "FREEZE"},
      {"the period ends, no rebound", 1.0, "", 0, 0, 1, {defence, high, low, Die(40, 100), noFreeze, 0.5f},
       "DEFENSE-ZONE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    teams::Weights().PlayerWeights(1, 1, 1) = c.shooterAssists;
    g.PeriodEndingFlag = c.periodEnds;
    ScriptedRandom dice(c.dice);
    DrawSaveOutcome();
    EXPECT_EQ(dice.Used(), c.dice.size());
    EXPECT_EQ(g.SaveDestination, c.word);
  }
}

// A roll of 35 falls in DEFENSE-ZONE for a goalie with no assists, so GOALIE-PASS shows that his
// assists widened the band. With the rule set, the same roll gives "SAVE", a word the band tables
// above don't contain.
TEST_F(ShotResultsTest, GoaliePassBandCapAndRule) {
  S(2, 6, 1).Assists = 11;  // 3 x 11 + 2, capped at 35
  {
    // The inner block destroys this script before the second one is constructed, so the two lists
    // of dice don't overlap.
    ScriptedRandom dice{Die(1, 2), Die(1, 3), Die(1, 5), Die(35, 100), Die(50, 100), 0.5f};
    DrawSaveOutcome();
    EXPECT_EQ(Game().SaveDestination, "GOALIE-PASS");
  }
  // Dice and assists are the same as in the first draw, so the changed word comes from the rule
  // alone.
  league::Rules().NoGoaliePassing = 1;
  ScriptedRandom dice{Die(1, 2), Die(1, 3), Die(1, 5), Die(35, 100), Die(50, 100), 0.5f};
  DrawSaveOutcome();
  EXPECT_EQ(Game().SaveDestination, "SAVE");
}

// Expected counts for one saved shot by V1. A shotKind of 0 is counted under kind 3, while 1, 2
// and 5 are counted under their own number.
struct SaveCase {
  const char* name;
  int visitors, home, homePulled, shotKind;
  int kindCounted, goalieSaves, powerPlayShots;
};

// The shot counts for the shooter even at an empty net, but the goalie then gets no save. The
// power-play count rises with more skaters than the defenders (5 against 4) and stays 0 at 5
// against 5 and at 4 against 5.
TEST_F(ShotResultsTest, SaveCountsTheShotAndTheSaveInBothSets) {
  const SaveCase cases[] = {
      {"even strength, no kind", 5, 5, 0, 0, 3, 1, 0},
      {"power play, kind 2", 5, 4, 0, 2, 2, 1, 1},
      {"short-handed", 4, 5, 0, 5, 5, 1, 0},
      {"empty net", 5, 5, 1, 1, 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    g.SkatersOnIce[1] = c.visitors;
    g.SkatersOnIce[2] = c.home;
    g.PlaySideTable[2] = c.homePulled;
    g.ShotKindCode = c.shotKind;
    // Starts from a longer word to show that the counting also rewrites the result to plain
    // "SAVE".
    g.PlayResult = "CLEAR-SAVE";
    // The script is empty because counting a save calls for no random draw.
    ScriptedRandom noDice{};
    CountSaveStatistics();
    EXPECT_EQ(g.PlayResult, "SAVE");
    EXPECT_EQ(g.ShotsOnGoal[1], 1);
    EXPECT_EQ(g.PeriodShots(1, 1), 1);
    // Sets 2 and 3 are both kept up to date by the same call; a count added to one and not the
    // other fails here.
    for (int set = 2; set <= 3; ++set) {
      SCOPED_TRACE(set);
      EXPECT_EQ(S(1, 1, set).ShotsOnGoal, 1);
      EXPECT_EQ(P(1, 1).ShotsByType(c.kindCounted, set), 1);
      EXPECT_EQ(S(2, 6, set).Saves, c.goalieSaves);
      EXPECT_EQ(P(1, 1).PowerPlayShots(set), c.powerPlayShots);
      EXPECT_EQ(S(1, 1, set).Goals, 0);
    }
    // The run of saves is held in the player's record and again in the game state, and the two
    // must move together.
    EXPECT_EQ(P(2, 6).SaveStreak, c.goalieSaves);
    EXPECT_EQ(g.SaveStreak(2, 6), c.goalieSaves);
  }
}

// 255 is the largest value an unsigned byte can hold, and one more would wrap to 0. The save run
// and the period's shots stay at that top, while the side's total of shots on goal goes on
// counting.
TEST_F(ShotResultsTest, SaveRunStopsAtItsTop) {
  P(2, 6).SaveStreak = 255;
  Game().PeriodShots(1, 1) = 255;
  ScriptedRandom noDice{};
  CountSaveStatistics();
  EXPECT_EQ(P(2, 6).SaveStreak, 255);
  EXPECT_EQ(Game().PeriodShots(1, 1), 255);
  EXPECT_EQ(Game().ShotsOnGoal[1], 1);
}

// A block is credited to the defending side's blocker and a miss to the shooter, in sets 2 and 3
// as well as in the side totals. The two calls share one state with no SetUp between them.
TEST_F(ShotResultsTest, BlockAndMissCounts) {
  auto& g = Game();
  g.BlockerSlot = 4;
  g.BlockerName = "H4";
  // Makes row 1 the current event row, so the block's note is appended to the shooter's text
  // there: "V1" becomes "V1(block-H4)".
  g.PlayCount = 1;
  EventRow(1).Text = "V1";
  CountBlockStatistics();
  for (int set = 2; set <= 3; ++set) EXPECT_EQ(S(2, 4, set).BlockedShots, 1);
  EXPECT_EQ(g.BlockedShots[2], 1);
  EXPECT_EQ(g.SideTableD(2, 1), 1);
  EXPECT_EQ(EventRow(1).Text, "V1(block-H4)");

  CountMissStatistics();
  for (int set = 2; set <= 3; ++set) EXPECT_EQ(S(1, 1, set).MissedShots, 1);
  EXPECT_EQ(g.MissedNet[1], 1);
}

// A block whose puck leaves the rink adds the out-of-play lines after the
// block's own line; a block kept in the zone adds none.
TEST_F(ShotResultsTest, BlockOutOfPlayWritesItsLines) {
  const float defence = Die(1, 2), high = Die(1, 3), low = Die(1, 5), rnd = 0.5f;
  const struct {
    const char* name;
    // A negative glass means that no d10 is scripted, for the case where the puck stays in play.
    float band, glass;
    const char* word;
    std::vector<std::string> lines;
  } cases[] = {
      {"out of play, over the glass", Die(69, 100), Die(2, 10), "REBOUND-OUT-OF-PLAY",
       {"didn't make it through", "over the glass", "and out of play"}},
      {"out of play", Die(69, 100), Die(3, 10), "REBOUND-OUT-OF-PLAY", {"didn't make it through", "out of play"}},
      {"kept in the zone", Die(70, 100), -1.0f, "DEFENSE-ZONE", {"didn't make it through"}},
  };
  // Five skaters against three give the key 2 bands, where 69 is the last roll out of play and 70
  // the first of DEFENSE-ZONE.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    g.PlayResult = "BLOCK";
    g.SkatersOnIce[1] = 5;
    g.SkatersOnIce[2] = 3;
    g.ShortestPenaltyLeft = 999;
    g.BlockerSlot = 4;
    g.PlayCount = 1;
    EventRow(1).Text = "V1";
    // With the count at 0, the lines told by the call are numbered from 1, which the comparison
    // below relies on.
    g.PlayTextCount = 0;
    // The outcome's five draws come first, then a d12, and the d10 for the glass last. The d12 is
    // drawn in all three cases, the d10 only once the puck is out of play.
    std::vector<float> dice = {defence, high, low, c.band, rnd, Die(6, 12)};
    if (c.glass >= 0) dice.push_back(c.glass);
    ScriptedRandom script(dice);
    CountMissOrBlock();
    EXPECT_EQ(script.Used(), dice.size());
    EXPECT_EQ(g.MissDestination, c.word);
    // Stops the test on a wrong count, so the loop below doesn't read lines that were not told.
    ASSERT_EQ(g.PlayTextCount, static_cast<int>(c.lines.size()));
    for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(g.PlayText(static_cast<int>(i) + 1), c.lines[i]);
  }
}

// The word drawn for a miss at an empty net and the word it is settled to. The fields between them
// are the conditions that decide between icing, a plain clear and a puck left in the defenders'
// zone.
struct IcingCase {
  const char* name;
  const char* iceState;
  int visitors, home, hitPost, icingRule, delayed;
  const char* drawn;
  const char* settled;
};

// The first case is icing, and the next four each change one condition of it. Being short-handed,
// or an icing rule of 2, leaves the clear standing; a hit post, or a shot from the neutral zone,
// gives DEFENSE-ZONE. From the offensive zone the clear stands too, unless a delayed penalty of 2
// is running.
TEST_F(ShotResultsTest, MissedShotAtAnEmptyNetFromTheOwnZoneIsIcing) {
  const IcingCase cases[] = {
      {"own zone", "DEFENSE-ZONE", 5, 5, 0, 0, 0, "CLEAR", "ICING"},
      {"short-handed", "DEFENSE-ZONE", 4, 5, 0, 0, 0, "CLEAR", "CLEAR"},
      {"hit the post", "DEFENSE-ZONE", 5, 5, 1, 0, 0, "CLEAR", "DEFENSE-ZONE"},
      {"neutral zone", "NEUTRAL-ZONE", 5, 5, 0, 0, 0, "CLEAR", "DEFENSE-ZONE"},
      {"icing allowed", "DEFENSE-ZONE", 5, 5, 0, 2, 0, "CLEAR", "CLEAR"},
      {"offensive zone", "OFFENSE-ZONE", 5, 5, 0, 0, 0, "CLEAR", "CLEAR"},
      {"delayed penalty", "OFFENSE-ZONE", 5, 5, 0, 0, 2, "CLEAR", "DEFENSE-ZONE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    g.PlayResult = "MISS";
    g.EmptyNetShot = 1;
    g.IceState = c.iceState;
    g.SkatersOnIce[1] = c.visitors;
    g.SkatersOnIce[2] = c.home;
    g.HitPost = c.hitPost;
    g.DelayedPenalty = c.delayed;
    league::Rules().Icing = static_cast<league::Byte>(c.icingRule);
    // The drawn word is written directly, so settling it is tested apart from the dice.
    g.MissDestination = c.drawn;
    SettleMissDestination();
    EXPECT_EQ(g.MissDestination, c.settled);
  }
}

// What follows a miss when the puck stays in play: icing gives the defending
// faceoff to the shooters' opponents; a defender's clear leaves the puck with the shooting side; the defenders' recovery hands it to
// them in their zone; the attackers' recovery keeps it in the zone drawn.
TEST_F(ShotResultsTest, MissDestinationsEndTheLoop) {
  // The scripted dice cover the first draws that matter to the case. Since more may follow, this
  // test doesn't check how many were used.
  const struct {
    const char* dest;
    std::vector<float> dice;  // the first draws; the engine's dice follow
    int puckSide;
    const char* iceState;     // empty: either zone the clear may give
  } cases[] = {
      {"ICING", {}, 1, "FACEOFF-DEFENSE-1-1"},
      {"CLEAR", {Die(1, 2), Die(2, 5)}, 1, ""},
      {"DEFENSE-ZONE", {Die(2, 20)}, 2, "DEFENSE-ZONE"},
      {"OFFENSE-ZONE", {Die(2, 30), Die(2, 20), Die(2, 5)}, 1, "OFFENSE-ZONE"},
      {"NEUTRAL-ZONE", {Die(2, 30), Die(2, 20), Die(2, 5)}, 1, "NEUTRAL-ZONE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dest);
    SetUp();
    auto& g = Game();
    g.PlayResult = "MISS";
    g.PuckSide = 1;
    g.OtherSide = 2;
    g.IceState = "OFFENSE-ZONE";
    g.MissDestination = c.dest;
    ScriptedRandom script(c.dice, true);
    // False means that no further shot follows; a rebound shot after a save returns true instead.
    EXPECT_FALSE(AfterMissOrBlock());
    EXPECT_EQ(g.PuckSide, c.puckSide);
    if (*c.iceState) {
      EXPECT_EQ(g.IceState, c.iceState);
    } else {
      EXPECT_TRUE(g.IceState == "NEUTRAL-ZONE" || g.IceState == "DEFENSE-ZONE") << g.IceState;
    }
    if (std::string(c.dest) == "ICING") {
      // The icing mark goes on side 1, the side that shot, and the faceoff word names the same
      // side.
      EXPECT_EQ(g.IcingCalled, 1);
      EXPECT_EQ(g.SideFlagD[1], 1);
    }
    if (std::string(c.dest) == "CLEAR") {
      EXPECT_EQ(g.HitPending, 0);
    }
  }
}

// A missed or blocked shot out of play: "over the glass" and "and out of
// play" on a d10 of 1 or 2, "out of play" from 3, nothing when the shot's
// text told it already; a defensive-zone faceoff for the defenders with the
// whistle's sound on the last line.
TEST_F(ShotResultsTest, MissOutOfPlayLinesAndFaceoff) {
  // A face of 2 is the last to tell of the glass and 3 the first that doesn't. With toldAlready
  // set the d10 isn't drawn at all, so the script for that case is empty.
  const struct {
    int face, toldAlready;
    std::vector<std::string> lines;
  } cases[] = {
      {1, 0, {"over the glass", "and out of play"}},
      {2, 0, {"over the glass", "and out of play"}},
      {3, 0, {"out of play"}},
      {10, 0, {"out of play"}},
      {1, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.face) + "/" + std::to_string(c.toldAlready));
    SetUp();
    auto& g = Game();
    g.PlayResult = "MISS";
    g.PuckSide = 1;
    g.OtherSide = 2;
    g.MissDestination = "REBOUND-OUT-OF-PLAY";
    g.MissOutOfPlay = c.toldAlready;
    // One line is already there, so new lines start at number 2 and the shot's own line must
    // survive.
    g.PlayTextCount = 1;
    g.PlayText(1) = "shot";
    std::vector<float> dice;
    if (!c.toldAlready) dice.push_back(Die(c.face, 10));
    ScriptedRandom script(dice);
    EXPECT_FALSE(AfterMissOrBlock());
    EXPECT_EQ(script.Used(), dice.size());
    ASSERT_EQ(g.PlayTextCount, 1 + static_cast<int>(c.lines.size()));
    for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(g.PlayText(static_cast<int>(i) + 2), c.lines[i]);
    EXPECT_EQ(g.IceState, "FACEOFF-DEFENSE-2-1");
    EXPECT_EQ(g.PuckSide, 1);
    // The sound belongs to whichever line is last. When nothing was added, that is the shot's
    // line, number 1.
    EXPECT_EQ(g.StepSound(g.PlayTextCount), 2);
  }
}

// A dump from beyond the own zone of a play begun in the neutral zone is
// icing on a d100 of 15 or less, unless the puck is still in the neutral
// zone; from a play begun elsewhere it never is.
TEST_F(ShotResultsTest, DumpFromBeyondTheNeutralZoneIsIcingAtFifteen) {
  // Side 1 dumps the puck. The first and second cases differ in the face alone, 15 against 16; the
  // other two roll a 1, which would be icing if the zones allowed it.
  const struct {
    const char* state;
    const char* begun;
    int face;
    const char* destination;
  } cases[] = {
      {"OFFENSE-ZONE", "NEUTRAL-ZONE", 15, "ICING"},
      {"OFFENSE-ZONE", "NEUTRAL-ZONE", 16, "DEFENSE-ZONE"},
      {"OFFENSE-ZONE", "OFFENSE-ZONE", 1, "DEFENSE-ZONE"},
      {"NEUTRAL-ZONE", "NEUTRAL-ZONE", 1, "DEFENSE-ZONE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " " + c.begun + " " + std::to_string(c.face));
    SetUp();
    auto& g = Game();
    g.IceState = c.state;
    g.PlayIceState = c.begun;
    g.SideWordsA[1] = 0;  // no forecheckers: the recovery's d100 is spent unread
    g.AttackerSpot(1) = 5;
    std::vector<float> dice = {Die(c.face, 100)};
    // From the offensive zone the recovery's d100 is consumed even when the first roll has made it
    // icing; from the neutral zone there is a single draw.
    if (std::string(c.state) == "OFFENSE-ZONE") dice.push_back(Die(1, 100));
    ScriptedRandom script(dice);
    EXPECT_EQ(DrawClearDestination(), c.destination);
    EXPECT_EQ(script.Used(), dice.size());
  }
}

// A clear's destination applied: icing faces off in the clearing side's
// own zone with side 1 in possession and the side marked; a clear to the
// back zone or the neutral zone (taken at the receiver's position) hands
// the puck over; over the glass the faceoff word stands, and the last line
// goes to the side that began the play. The other side is left as it was.
TEST_F(ShotResultsTest, ClearDestinationApplied) {
  // Expected state after the clear. The step starts at 2 and is expected to change, to 3, in the
  // neutral zone case alone.
  const struct {
    const char* name;
    int side, overGlass;
    float roll;
    const char* state;
    int puckSide, step, iced;
  } cases[] = {
      {"icing by the visitors", 1, 0, Die(90, 100), "FACEOFF-DEFENSE-1-1", 1, 2, 1},
      {"icing by the home side", 2, 0, Die(81, 100), "FACEOFF-DEFENSE-2-1", 1, 2, 1},
      {"to the back zone", 1, 0, Die(35, 100), "DEFENSE-ZONE", 2, 2, 0},
      {"to the neutral zone", 1, 0, Die(80, 100), "NEUTRAL-ZONE", 2, 3, 0},
      {"over the glass", 2, 1, Die(50, 100), "FACEOFF-NEUTRAL-2-1", 1, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    g.PuckSide = c.side;
    // 3 - side swaps 1 and 2. OtherSide must keep this value through the call, so after the
    // visitors lose the puck both PuckSide and OtherSide are 2.
    g.OtherSide = 3 - c.side;
    g.PlayAttackSide = c.side;
    // The play begins and stands in the clearing side's own zone, so the icing rule for dumps of
    // plays begun in the neutral zone stays out of these cases.
    g.IceState = g.PlayIceState = g.PlayStartIceState = "DEFENSE-ZONE";
    g.OverGlassPenalty = c.overGlass;
    g.ShortestPenaltyLeft = 999;
    g.PlayStep = 2;
    g.ReceiverPosition = 3;
    g.PlayResult = "CLEAR";
    g.PlayTextCount = 0;
    // The second d100 is needed by the neutral zone and over-the-glass cases; any later draws come
    // from the engine's own dice.
    ScriptedRandom script({c.roll, Die(95, 100)}, true);
    ApplyClear();
    EXPECT_EQ(g.IceState, c.state);
    EXPECT_EQ(g.PuckSide, c.puckSide);
    EXPECT_EQ(g.OtherSide, 3 - c.side);
    EXPECT_EQ(g.PlayStep, c.step);
    EXPECT_EQ(g.IcingCalled, c.iced);
    EXPECT_EQ(g.SideFlagD(c.side), c.iced);
    // A case may tell no line at all, and then there is no last line whose side could be checked.
    if (g.PlayTextCount > 0) {
      EXPECT_EQ(g.PlayTextSide(g.PlayTextCount), c.overGlass == 1 ? c.side : c.puckSide);
    }
  }
}

// One clear or dump by side 1, with the destination word it must return. The dice are listed in
// full, because their number is checked too.
struct ClearCase {
  const char* name;
  const char* iceState;
  int visitors, home, icingRule, overGlass, forecheckers;
  std::vector<float> dice;
  const char* destination;
};

// From the own zone at even strength, rolls up to 35 stay in DEFENSE-ZONE, 36 to 80 reach
// NEUTRAL-ZONE at the cost of a second d100, and 81 to 90 are icing. A short-handed side, or an
// icing rule of 2, gets DEFENSE-ZONE in place of icing. On a dump with two forecheckers a second
// roll of 20 recovers the puck and 21 doesn't; with none, even a 1 fails.
TEST_F(ShotResultsTest, ClearDestinationsAndIcing) {
  const ClearCase cases[] = {
      {"35", "DEFENSE-ZONE", 5, 5, 0, 0, 0, {Die(35, 100)}, "DEFENSE-ZONE"},
      {"36", "DEFENSE-ZONE", 5, 5, 0, 0, 0, {Die(36, 100), Die(95, 100)}, "NEUTRAL-ZONE"},
      {"80", "DEFENSE-ZONE", 5, 5, 0, 0, 0, {Die(80, 100), Die(10, 100)}, "NEUTRAL-ZONE"},
      {"81 icing", "DEFENSE-ZONE", 5, 5, 0, 0, 0, {Die(81, 100)}, "ICING"},
      {"90 icing", "DEFENSE-ZONE", 5, 5, 0, 0, 0, {Die(90, 100)}, "ICING"},
      {"short-handed", "DEFENSE-ZONE", 4, 5, 0, 0, 0, {Die(90, 100)}, "DEFENSE-ZONE"},
      {"icing allowed", "DEFENSE-ZONE", 5, 5, 2, 0, 0, {Die(90, 100)}, "DEFENSE-ZONE"},
      {"over the glass", "DEFENSE-ZONE", 5, 5, 0, 1, 0, {Die(50, 100), Die(95, 100)}, "FACEOFF-NEUTRAL-1-1"},
      {"dump, forecheck wins", "OFFENSE-ZONE", 5, 5, 0, 0, 2, {Die(50, 100), Die(20, 100)}, "RECOVER"},
      {"dump, forecheck loses", "OFFENSE-ZONE", 5, 5, 0, 0, 2, {Die(50, 100), Die(21, 100)}, "DEFENSE-ZONE"},
      {"dump, no forecheckers", "OFFENSE-ZONE", 5, 5, 0, 0, 0, {Die(50, 100), Die(1, 100)}, "DEFENSE-ZONE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    g.IceState = c.iceState;
    // The play is taken to have begun where the puck is, which keeps a dump from the offensive
    // zone clear of the icing rule for plays begun in the neutral zone.
    g.PlayIceState = c.iceState;
    g.SkatersOnIce[1] = c.visitors;
    g.SkatersOnIce[2] = c.home;
    g.OverGlassPenalty = c.overGlass;
    g.SideWordsA[1] = c.forecheckers;
    g.AttackerSpot(1) = 5;
    league::Rules().Icing = static_cast<league::Byte>(c.icingRule);
    ScriptedRandom dice(c.dice);
    EXPECT_EQ(DrawClearDestination(), c.destination);
    EXPECT_EQ(dice.Used(), c.dice.size());
  }
}

// Each case starts with one event row. An expected playCount of 0 means that the call must take
// that row back, which happens when the puck is lost without a hit.
struct TurnoverCase {
  const char* name;
  int hitPending;
  std::vector<float> dice;
  const char* kind;
  int playCount;
  const char* rowKind;
  const char* rowText;
  const char* list;
  int giveaways, takeawaysH4, takeawaysH2;
  double balance;
};

// Without a hit, the d100 gives LOST up to 11, TAKEAWAY from 12 to 38 and GIVEAWAY from 39. With a
// hit pending, 91 is still LOST and 92 is HIT/TAKEAWAY, and a lost puck keeps its row as a "Hit"
// by H2.
TEST_F(ShotResultsTest, TurnoverCreditAndEventRow) {
  // takeaway pick: position 4, its weight 2 beats Rnd x 30 = 0.3
  const std::vector<float> pickH4 = {Die(4, 5), Die(1, 3), 0.01f, Die(50, 100), 0.5f};
  // Appends the draws that pick the player to those before them, in the order the engine makes
  // them. The first list is taken by value so that it can be extended without touching the
  // caller's.
  auto with = [](std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // In "(1,31)" the 31 is the 30 giveaways seeded in set 2 plus this one. The balance of -0.1 goes
  // with a 2 on the hitter's d50; a 3 leaves it at 0.
  const TurnoverCase cases[] = {
      {"giveaway", 0, {Die(50, 100)}, "GIVEAWAY", 1, "Giveaway", "V1", " GvA-V1(1,31)", 1, 0, 0, 0},
      {"takeaway", 0, with({Die(20, 100)}, pickH4), "TAKEAWAY", 1, "Takeaway", "H4", " TkA-H4(1,1)", 0, 1, 0, 0},
      {"lost", 0, {Die(5, 100)}, "LOST", 0, "", "", "", 0, 0, 0, 0},
      // A hitter's two dice (temper d50, enforcer d100) are drawn whatever his ratings.
      {"lost in a hit", 1, {Die(2, 50), Die(1, 100), Die(50, 100)}, "LOST", 1, "Hit", "H2", "", 0, 0, 0, -0.1},
      {"hit and takeaway", 1, {Die(3, 50), Die(1, 100), Die(95, 100)}, "HIT/TAKEAWAY", 1, "Takeaway", "H2",
       " TkA-H2(1,1)", 0, 0, 1, 0},
      // Each band at its last face and the next one's first.
      {"lost at 11", 0, {Die(11, 100)}, "LOST", 0, "", "", "", 0, 0, 0, 0},
      {"takeaway at 12", 0, with({Die(12, 100)}, pickH4), "TAKEAWAY", 1, "Takeaway", "H4", " TkA-H4(1,1)", 0, 1, 0, 0},
      {"takeaway at 38", 0, with({Die(38, 100)}, pickH4), "TAKEAWAY", 1, "Takeaway", "H4", " TkA-H4(1,1)", 0, 1, 0, 0},
      {"giveaway at 39", 0, {Die(39, 100)}, "GIVEAWAY", 1, "Giveaway", "V1", " GvA-V1(1,31)", 1, 0, 0, 0},
      {"lost in a hit at 91", 1, {Die(3, 50), Die(1, 100), Die(91, 100)}, "LOST", 1, "Hit", "H2", "", 0, 0, 0, 0},
      {"hit and takeaway at 92", 1, {Die(3, 50), Die(1, 100), Die(92, 100)}, "HIT/TAKEAWAY", 1, "Takeaway", "H2",
       " TkA-H2(1,1)", 0, 0, 1, 0},
      // A hitter without a stick is not credited: the takeaway pick names H4.
      {"hit and takeaway, hitter without a stick", 1, with({Die(3, 50), Die(1, 100), Die(95, 100)}, pickH4),
       "HIT/TAKEAWAY", 1, "Takeaway", "H4", " TkA-H4(1,1)", 0, 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    // The broken stick is switched on by the end of the case's name, so renaming that case would
    // silently drop its condition. Slot 2 of side 2 is the hitter, H2.
    if (std::string(c.name).ends_with("without a stick")) g.PlayerGameFlagB(2, 2) = 1;
    g.PlayResult = "TO";
    g.PlayCount = 1;
    EventRow(1).Kind = "";
    g.HitPending = c.hitPending;
    g.HitDescribed = 1;
    g.HitterSlot = 2;
    g.HitterName = "H2";
    P(2, 2).SportsmanshipRating = 5;
    // A start other than 0 in set 2 makes the two sets differ, so a count read from the wrong set
    // shows up in the list and in the totals.
    S(1, 1, 2).Giveaways = 30;
    ScriptedRandom dice(c.dice);
    CreditTurnover();
    EXPECT_EQ(dice.Used(), c.dice.size());
    EXPECT_EQ(g.TurnoverKind, c.kind);
    EXPECT_EQ(g.PlayCount, c.playCount);
    // The row is compared only where it is expected to remain.
    if (c.playCount == 1) {
      EXPECT_EQ(EventRow(1).Kind, c.rowKind);
      EXPECT_EQ(EventRow(1).Text, c.rowText);
    }
    EXPECT_EQ(g.TurnoverList, c.list);
    EXPECT_DOUBLE_EQ(g.PlayBalance, c.balance);
    for (int set = 2; set <= 3; ++set) {
      // Set 2 starts from the 30 seeded above and set 3 from 0; both must rise by the same amount.
      EXPECT_EQ(S(1, 1, set).Giveaways, (set == 2 ? 30 : 0) + c.giveaways);
      EXPECT_EQ(S(2, 4, set).Takeaways, c.takeawaysH4);
      EXPECT_EQ(S(2, 2, set).Takeaways, c.takeawaysH2);
    }
  }
}


// After a freeze the goalie's shutout of his last game may be told: only
// after "FREEZE", once per game, never in an exhibition, with the breakout
// chance at least a d3. The faceoff goes to his zone with the whistle's
// sound on the last line, none while a delayed penalty was just signalled.
TEST_F(ShotResultsTest, FreezeTellsTheLastShutoutOnceAndBlowsTheWhistle) {
  // The first case tells the note, and the next six each take away one condition for it. The last
  // two show that a delayed penalty affects the whistle and not the note: 1 silences it, 2
  // doesn't.
  const struct {
    const char* name;
    const char* dest;
    const char* gameType;
    int given, shutout, chance, delayed;
    bool note;
    int sound;
  } cases[] = {
      {"freeze", "FREEZE", "L", 0, 1, 3, 0, true, 2},
      {"already told this game", "FREEZE", "L", 1, 1, 3, 0, false, 2},
      {"exhibition", "FREEZE", "E", 0, 1, 3, 0, false, 2},
      {"no shutout", "FREEZE", "L", 0, 0, 3, 0, false, 2},
      {"breakout chance below every d3", "FREEZE", "L", 0, 1, 0, 0, false, 2},
      {"kept without a pass", "SAVE", "L", 0, 1, 3, 0, false, 2},
      {"out of play", "REBOUND-OUT-OF-PLAY", "L", 0, 1, 3, 0, false, 2},
      {"delayed penalty signalled", "FREEZE", "L", 0, 1, 3, 1, true, 0},
      {"delayed penalty running", "FREEZE", "L", 0, 1, 3, 2, true, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    g.GoalieName = "H6";
    g.SaveDestination = c.dest;
    g.PlayerNoteGiven(2, 6) = c.given;
    g.BreakoutChance = c.chance;
    g.DelayedPenalty = c.delayed;
    g.PlayTextCount = 1;
    g.PlayText(1) = "save";
    league::Program().GameType = c.gameType;
    P(2, 6).LastGameShutout = static_cast<league::Byte>(c.shutout);
    P(2, 6).LastGameSaves = 27;
    P(2, 6).LastOpponent = "Northfield";
    // All the dice are the engine's own here. The result still doesn't depend on them: a chance of
    // 3 is at least any d3, and a chance of 0 is below all of them.
    ScriptedRandom dice({}, true);
    EXPECT_FALSE(AfterSave());
    // Built from the values set above: the goalie's name, his last opponent and his 27 saves.
    const std::string note = "H6 shutout Northfield last game on 27 shots";
    bool told = false;
    // The whole list is searched, because the test doesn't fix the line on which the note is told.
    for (int n = 1; n <= g.PlayTextCount; ++n) told = told || g.PlayText(n) == note;
    EXPECT_EQ(told, c.note);
    // The condition groups as (given or note) ? 1 : 0. The mark is set by telling the note, stays
    // set if it was set before, and must stay 0 when the note was withheld.
    EXPECT_EQ(g.PlayerNoteGiven(2, 6), c.given == 1 || c.note ? 1 : 0);
    EXPECT_EQ(g.IceState, "FACEOFF-DEFENSE-2-1");
    EXPECT_EQ(g.PuckSide, 1);
    EXPECT_EQ(g.PlayTextSide(g.PlayTextCount), 2);
    EXPECT_EQ(g.StepSound(g.PlayTextCount), c.sound);
    // A puck out of play replaces the existing "save" line instead of adding one after it.
    if (std::string(c.dest) == "REBOUND-OUT-OF-PLAY") EXPECT_EQ(g.PlayText(1), "deflected out of play by H6");
  }
}

// A defender clears the rebound: the attackers keep the puck in the neutral
// zone, in their own zone on a d10 of 1; the clearing defenceman is at 4 or
// 5 by a d2.
TEST_F(ShotResultsTest, ClearedReboundLeavesThePuckWithTheAttackers) {
  // A d10 of 1 is tested against its neighbour 2 and the top face 10, and both defencemen are
  // reached through the d2.
  const struct {
    float zone, defender;
    const char* state;
    const char* actor;
  } cases[] = {
      {Die(1, 10), Die(1, 2), "DEFENSE-ZONE", "H4"},
      {Die(2, 10), Die(2, 2), "NEUTRAL-ZONE", "H5"},
      {Die(10, 10), Die(1, 2), "NEUTRAL-ZONE", "H4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    SetUp();
    auto& g = Game();
    g.SaveDestination = "CLEAR";
    // Set beforehand so that the 0 checked below proves that clearing the rebound drops the
    // pending hit.
    g.HitPending = 1;
    g.IceState = "OFFENSE-ZONE";
    // The zone's d10 is drawn before the defender's d2; swapping the two in the engine would
    // change both the state and the actor.
    ScriptedRandom dice({c.zone, c.defender, Die(2, 5)}, true);
    EXPECT_FALSE(AfterSave());
    EXPECT_EQ(g.IceState, c.state);
    EXPECT_EQ(g.ActorName, c.actor);
    EXPECT_EQ(g.PuckSide, 1);
    EXPECT_EQ(g.HitPending, 0);
  }
}

// A rebound at an empty net is a goal or a miss, never a save; with the
// goalie in, more than half of the shots that do not score are saved.
TEST_F(ShotResultsTest, ReboundAtAnEmptyNetIsNeverSaved) {
  // The run with the goalie in place keeps the empty-net check meaningful: no saves at an empty
  // net would prove little if rebounds were not saved at all.
  for (int pulled : {1, 0}) {
    int saves = 0, shots = 0;
    // Fixed seeds give 200 different but repeatable rebounds, so a failure can be reproduced from
    // its seed.
    for (unsigned seed = 1; seed <= 200; ++seed) {
      SetUp();
      auto& g = Game();
      g.SaveDestination = "REBOUND-SHOT";
      // The result starts as "SAVE", so the rebound has to overwrite it. If it didn't, the
      // empty-net run would count a save.
      g.PlayResult = "SAVE";
      g.PlaySideTable[2] = pulled;
      g.NoDisplay = 1;
      // Seeding comes last before the call, so nothing done while preparing the state can shift
      // the rebound's dice.
      league::SeedRandom(seed);
      // A rebound shot must report true. The assertion also keeps shots at 200, which makes the
      // bound below 200 / 3 = 66, so at least 67 saves are needed.
      ASSERT_TRUE(AfterSave());
      ++shots;
      if (g.PlayResult == "SAVE") ++saves;
    }
    SCOPED_TRACE(pulled);
    if (pulled == 1)
      EXPECT_EQ(saves, 0);
    else
      EXPECT_GT(saves, shots / 3);
  }
}

}  // namespace
}  // namespace engine::testing
