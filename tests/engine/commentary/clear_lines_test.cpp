/*
 * Checks the lines, side marks, sounds and log entries that clears, icings and passes leave in the
 * shared game state. A test changes a few fields of the fixture's game, scripts its dice, calls
 * one describing or picking routine and reads the state back. The order of draws is pinned too:
 * Roll(k, n) suits a die of n sides, so a changed die or an extra roll upsets those after it.
 * Game() is the same state on every pass of a loop, which is why several loops set the line count
 * back to 0.
 */
#include <gtest/gtest.h>

#include "commentary_fixture.h"
#include "league/rules_file.h"
#include "league/setup_file.h"

namespace engine {
namespace {

using league::ScriptedRandom;
using Strings = std::vector<std::string>;

using ClearLinesTest = CommentaryTest;

TEST_F(ClearLinesTest, ReceiverWithoutAStickIsNeverPicked) {
  GameState& g = Game();
  g.CarrierName = "Tarvo";
  // Flags every attacking skater but the carrier, who is in slot 7 at position 2.
  for (int slot : {5, 9, 11, 12}) g.PlayerGameFlagB(1, slot) = 1;
  // Each draw gives position 1, which is slot 5 and flagged, so no try finds a receiver. The pick
  // then falls back on the carrier with his own position and turns breakout passing on.
  ScriptedRandom dice(std::vector<float>(101, Roll(1, 5)));
  PickPassReceiverName();
  EXPECT_EQ(g.ReceiverName, "Tarvo");
  EXPECT_EQ(g.ReceiverPosition, 2);
  EXPECT_EQ(g.BreakoutPassing, 1);
  EXPECT_EQ(dice.Used(), 101u);
}

// The 101st try gives up whatever it draws; the 100th still takes its receiver.
TEST_F(ClearLinesTest, ReceiverDrawGivesUpOnTheHundredAndFirstTry) {
  struct Case {
    int refused;
    const char* receiver;
    int breakoutPassing;
  } cases[] = {{99, "Kaare", 0}, {100, "Tarvo", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refused);
    GameState& g = Game();
    g.CarrierName = "Tarvo";
    g.BreakoutPassing = 0;
    g.PlayerGameFlagB(1, 5) = 1;
    // Position 1 is the flagged slot 5, so each of these draws is refused. After 99 of them the
    // Roll(3, 5) below is try 100 and gives slot 9, Kaare; after 100 it is try 101, which is drawn
    // and counted but changes nothing.
    std::vector<float> script(static_cast<std::size_t>(c.refused), Roll(1, 5));
    script.push_back(Roll(3, 5));
    ScriptedRandom dice(script);
    PickPassReceiverName();
    EXPECT_EQ(g.ReceiverName, c.receiver);
    EXPECT_EQ(g.BreakoutPassing, c.breakoutPassing);
    EXPECT_EQ(dice.Used(), script.size());
  }
}

TEST_F(ClearLinesTest, BackPassWithItsPasserLine) {
  GameState& g = Game();
  g.CarrierName = "Tarvo";
  ScriptedRandom dice{Roll(3, 3), Roll(3, 5),                           // receiver: Kaare
                      Roll(3, 5), Roll(1, 5), Roll(1, 3), Roll(1, 20),  // passer: Ilves (after Kaare again)
                      Roll(3, 20)};
  // The receiver is drawn first but told last: the passer's line leads in to his, so the last
  // player named is the receiver.
  DescribeBackPass();
  EXPECT_EQ(Lines(), (Strings{"Ilves has control", "to Kaare"}));
  EXPECT_EQ(g.LastNamedPlayer, "Kaare");
  EXPECT_EQ(g.PlayTextSide[2], 1);
}

TEST_F(ClearLinesTest, ClearOverTheGlassWithoutAPenalty) {
  GameState& g = Game();
  g.PlayStartIceState = "DEFENSE-ZONE";
  g.OverGlassPenalty = 1;
  g.PlayResult = "CLEAR";
  // Differs from the puck side so that the two can be told apart: "no penalty" is marked for side
  // 2, while the log names Kestrel, side 1.
  g.PlayAttackSide = 2;
  ScriptedRandom dice{};
  DescribeClearAttempt();
  EXPECT_EQ(Lines(), (Strings{"Tarvo clears it", "and it's over the glass", "the puck was deflected out of play",
                              "no penalty"}));
  EXPECT_EQ(g.PlayTextSide[4], 2);
  EXPECT_EQ(g.PbpLines[1], "Kestrel clears the puck over the glass");
  EXPECT_EQ(g.NoShotBuildUp, 1);
}

TEST_F(ClearLinesTest, ClearAllTheWayDownWithTheIcingWavedOff) {
  GameState& g = Game();
  g.PlayStartIceState = "DEFENSE-ZONE";
  g.IceState = "DEFENSE-ZONE";
  g.PlayResult = "CLEAR";
  g.SkatersOnIce[1] = 4;
  g.PlaySideTable[2] = 1;  // short one skater against an extra attacker
  // In order: the clear line, on 25 sides for a short-handed team; the follow-up, where a 1 of 7
  // sends the puck all the way down; the d100 for the icing, 10 being under 30; and a last draw
  // for the waved-off line.
  ScriptedRandom dice{Roll(7, 25), Roll(1, 7), Roll(10, 100), Roll(1, 20)};
  DescribeClearAttempt();
  EXPECT_EQ(Lines(), (Strings{"Tarvo sends it clear", "it goes all the way down", "the icing is waved off"}));
  EXPECT_EQ(g.StepSound[1], 3);
  EXPECT_EQ(g.PbpLines[1], "Kestrel clears the puck all the way down");
  // Waved off below 30 of 100, and never under the icing-allowed rule.
  struct Case {
    int roll, rule;
    bool waved;
  } cases[] = {{29, 0, true}, {30, 0, false}, {1, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    // The call above left three lines, and without this reset the counts would add up.
    g.PlayTextCount = 0;
    league::Rules().Icing = c.rule;
    // A 29 waves the icing off and needs a fourth draw for its line; a 30 does not. Under rule 2
    // even a 1 leaves two lines, yet the d100 is still drawn, so the script keeps three rolls.
    std::vector<float> script = {Roll(7, 25), Roll(1, 7), Roll(c.roll, 100)};
    if (c.waved) script.push_back(Roll(1, 20));
    ScriptedRandom again(script);
    DescribeClearAttempt();
    EXPECT_EQ(g.PlayTextCount, c.waved ? 3 : 2);
    EXPECT_EQ(again.Used(), script.size());
  }
}

TEST_F(ClearLinesTest, IcingReplacesTheLastLogEntry) {
  GameState& g = Game();
  league::Rules().Icing = 0;
  // The entry to be overwritten. Were the icing added after it instead, the count would be 2 and
  // slot 1 would still tell of the clear.
  AppendPbpLine("Kestrel clears the puck all the way down");
  ScriptedRandom dice{Roll(1, 6), Roll(5, 10)};
  DescribeIcing();
  EXPECT_EQ(Lines(), (Strings{"touched up for icing"}));
  EXPECT_EQ(g.PbpLineCount, 1);
  EXPECT_EQ(g.PbpLines[1], "icing called against Kestrel");
  EXPECT_EQ(g.StepSound[1], 2);
}

// The icing line: phrase 144 on a d6 of 2 to 6; on a 1, the sentence of the
// icing rule by a d10, each at its bounds.
TEST_F(ClearLinesTest, IcingLineByTheRuleAndItsRolls) {
  // Under rule 0 the sentence changes between 2 and 3 and between 4 and 5, under rule 3 between 2
  // and 3, under rule 1 between 3 and 4. Rule 2 shares the sentences of rule 1 and is tried at 1
  // and 10. The d10 of 0 in the first row is a filler, as a d6 of 2 rolls no d10.
  const struct {
    int rule, d6, d10;
    const char* line;
  } cases[] = {
      {0, 2, 0, "icing"},
      {0, 1, 2, "they touch it for icing"},
      {0, 1, 3, "icing called on the touch up"},
      {0, 1, 4, "icing called on the touch up"},
      {0, 1, 5, "touched up for icing"},
      {3, 1, 2, "and icing is called"},
      {3, 1, 3, "icing is called"},
      {1, 1, 3, "icing called as it crosses the line"},
      {1, 1, 4, "crosses the line for icing"},
      {2, 1, 1, "icing called as it crosses the line"},
      {2, 1, 10, "crosses the line for icing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.rule) + " " + std::to_string(c.d6) + " " + std::to_string(c.d10));
    GameState& g = Game();
    g.PlayTextCount = 0;
    league::Rules().Icing = c.rule;
    // Both ways take two draws, but the second die differs: ten sides for the sentence after a 1,
    // twenty for the phrase after a higher roll.
    ScriptedRandom dice = c.d6 == 1 ? ScriptedRandom{Roll(1, 6), Roll(c.d10, 10)} : ScriptedRandom{Roll(c.d6, 6), Roll(1, 20)};
    DescribeIcing();
    EXPECT_EQ(Lines(), (Strings{c.line}));
    EXPECT_EQ(g.StepSound[1], 2);
  }
}

TEST_F(ClearLinesTest, ShortPlayByPlayClearWritesOnlyTheLog) {
  GameState& g = Game();
  league::Settings().ProgramSetup.PbpOption = 1;
  g.IceState = "NEUTRAL-ZONE";
  ScriptedRandom dice{};
  // DescribeClear credits the clear to OtherSide, here Osprey, and marks the line's slot for
  // PuckSide, here 1. The mark is set even though no line is added.
  DescribeClear();
  EXPECT_EQ(g.PlayTextCount, 0);
  EXPECT_EQ(g.PbpLines[1], "Osprey clears the puck to the neutral zone");
  EXPECT_EQ(g.PlayTextSide[1], 1);
}

// A clear that scores is told by the resolver: nothing here, no flag moved.
TEST_F(ClearLinesTest, ClearAttemptThatScoresLeavesEverythingAlone) {
  GameState& g = Game();
  g.PlayResult = "CLEAR-GOAL";
  g.PlayStartIceState = "DEFENSE-ZONE";
  // Starts at 1 so that a reset would show. NoShotBuildUp is watched the other way: it must not
  // rise to 1 as it does for a clear over the glass.
  g.HitPending = 1;
  ScriptedRandom dice{};
  DescribeClearAttempt();
  EXPECT_EQ(g.PlayTextCount, 0);
  EXPECT_EQ(g.PbpLineCount, 0);
  EXPECT_EQ(g.NoShotBuildUp, 0);
  EXPECT_EQ(g.HitPending, 1);
}

TEST_F(ClearLinesTest, ClearOverTheGlassCalledAPenaltyIsTwoLines) {
  GameState& g = Game();
  g.PlayStartIceState = "DEFENSE-ZONE";
  g.OverGlassPenalty = 1;
  // With this result the account ends at the glass; the deflection and "no penalty" lines come
  // with the result CLEAR.
  g.PlayResult = "PENALTY";
  ScriptedRandom dice{};
  DescribeClearAttempt();
  EXPECT_EQ(Lines(), (Strings{"Tarvo clears it", "and it's over the glass"}));
}

// Rolls 6 and 7 rewrite the line before instead of adding one.
TEST_F(ClearLinesTest, ClearRollsSixAndSevenRewriteTheLineBefore) {
  struct Case {
    int roll;
    const char* line;
  } cases[] = {{6, "gets it back but can't hold the zone"}, {7, "the puck bounces back to center"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    GameState& g = Game();
    g.PlayTextCount = 0;
    g.PbpLineCount = 0;
    g.IceState = "NEUTRAL-ZONE";
    // Swapped from the fixture's sides, because DescribeClear logs OtherSide as the team that
    // clears and the entry should name Kestrel.
    g.PuckSide = 2, g.OtherSide = 1;
    AppendPlayLine("Dahl has the puck");
    // Set to the other side so that the rewrite shows: the mark must turn to 2, the puck side.
    // StepSound stays 0, unlike the 3 that goes with a clear line.
    g.PlayTextSide[1] = 1;
    ScriptedRandom dice{Roll(c.roll, 10)};
    DescribeClear();
    EXPECT_EQ(Lines(), (Strings{c.line}));
    EXPECT_EQ(g.PlayTextSide[1], 2);
    EXPECT_EQ(g.StepSound[1], 0);
    EXPECT_EQ(g.PbpLines[1], "Kestrel clears the puck to the neutral zone");
  }
}

// A follow-up taken back leaves the clear line last; in the neutral zone
// rolls 5 to 10 put a clear line without a name in its place.
TEST_F(ClearLinesTest, FollowUpTakenBackLeavesTheClearLine) {
  struct Case {
    const char* ice;
    int follow, sides;
    const char* line;
  } cases[] = {
      {"NEUTRAL-ZONE", 5, 20, "clears it to the neutral zone"},
      {"NEUTRAL-ZONE", 7, 20, "clears it to the neutral zone"},
      {"NEUTRAL-ZONE", 8, 20, "cleared back to the neutral zone"},
      {"NEUTRAL-ZONE", 10, 20, "cleared back to the neutral zone"},
      {"NEUTRAL-ZONE", 12, 20, "Tarvo sends it clear"},
      {"DEFENSE-ZONE", 5, 7, "Tarvo sends it clear"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ice) + " " + std::to_string(c.follow));
    GameState& g = Game();
    g.PlayTextCount = 0;
    g.PlayStartIceState = "DEFENSE-ZONE";
    g.IceState = c.ice;
    g.PlayResult = "CLEAR";
    std::vector<float> script = {Roll(7, 23), Roll(c.follow, c.sides)};
    // Replacing the clear line costs one more d20, while a follow-up of 12 keeps Tarvo's line and
    // draws nothing further.
    if (c.follow >= 5 && c.follow <= 10 && c.sides == 20) script.push_back(Roll(1, 20));
    // From the defensive zone the d100 for the icing is drawn even when the follow-up is taken
    // back; 50 is over the bound, so no line comes of it.
    if (c.sides == 7) script.push_back(Roll(50, 100));
    ScriptedRandom dice(script);
    DescribeClearAttempt();
    EXPECT_EQ(Lines(), (Strings{c.line}));
    // Side and sound belong to the clear itself and hold whether its line is kept or replaced.
    EXPECT_EQ(g.PlayTextSide[1], 1);
    EXPECT_EQ(g.StepSound[1], 3);
    EXPECT_EQ(dice.Used(), script.size());
  }
}

// No waved-off icing when icing was called on the play or when the clearing
// side is not short of skaters.
TEST_F(ClearLinesTest, IcingNotWavedOffWhenCalledOrNotShortHanded) {
  struct Case {
    int icingCalled, skaters;
    bool waved;
  } cases[] = {{0, 4, true}, {1, 4, false}, {0, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.icingCalled) + " " + std::to_string(c.skaters));
    GameState& g = Game();
    g.PlayTextCount = 0;
    g.PlayStartIceState = "DEFENSE-ZONE";
    g.IceState = "DEFENSE-ZONE";
    g.PlayResult = "CLEAR";
    league::Rules().Icing = 0;
    g.IcingCalled = c.icingCalled;
    g.SkatersOnIce[1] = c.skaters;
    g.PlaySideTable[2] = c.skaters == 4 ? 1 : 0;
    // The first die has 25 sides with four skaters and 23 with five, and the script must match:
    // Roll(7, 25) is 0.26, which lies in the sixth of 23 equal parts, not the seventh. The d100 of
    // 1 is under 30, so only the called icing or the full side can stop the wave-off; it is drawn
    // in all three cases.
    std::vector<float> script = {Roll(7, c.skaters == 5 ? 23 : 25), Roll(1, 7), Roll(1, 100)};
    if (c.waved) script.push_back(Roll(1, 20));
    ScriptedRandom dice(script);
    DescribeClearAttempt();
    EXPECT_EQ(g.PlayTextCount, c.waved ? 3 : 2);
    EXPECT_EQ(dice.Used(), script.size());
  }
}

// With the breakout call still to come, breakout passing leaves the puck with
// the carrier (the drawn position stays), unless no carrier is named, when the
// pass keeps the player it reaches; an offside during breakout passing gives
// the carrier with his own position.
TEST_F(ClearLinesTest, ReceiverIsTheCarrierBeforeTheBreakoutCallAndOnAnOffside) {
  struct Case {
    int pending;
    const char* carrier;
    const char* result;
    const char* receiver;
    int position;
  } cases[] = {
      {1, "Tarvo", "TO-NEUTRAL", "Tarvo", 3},
      {1, "", "TO-NEUTRAL", "Kaare", 3},
      {0, "Tarvo", "TO-NEUTRAL", "Kaare", 3},
      {0, "Tarvo", "OFFSIDES", "Tarvo", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.result) + " " + std::to_string(c.pending));
    GameState& g = Game();
    g.CarrierName = c.carrier;
    g.BreakoutPassing = 1;
    g.BreakoutCallPending = c.pending;
    g.PlayResult = c.result;
    // One draw is enough, as nobody is flagged. It lands on position 3, Kaare's, so Tarvo with
    // position 3 shows that only the name was replaced.
    ScriptedRandom dice{Roll(3, 5)};
    PickPassReceiverName();
    EXPECT_EQ(g.ReceiverName, c.receiver);
    EXPECT_EQ(g.ReceiverPosition, c.position);
  }
}

// A passer line whose passer the line before already names is dropped again.
TEST_F(ClearLinesTest, BackPassDropsAPasserLineTheLineBeforeNames) {
  GameState& g = Game();
  g.CarrierName = "Tarvo";
  AppendPlayLine("x");
  AppendPlayLine("Ilves wins the battle");
  // The same six draws as for a passer line that stays: the dice for it are spent before it is
  // dropped. Skipping them would hand the receiver's line a roll meant for the passer.
  ScriptedRandom dice{Roll(3, 3), Roll(3, 5), Roll(1, 5), Roll(1, 3), Roll(1, 20), Roll(3, 20)};
  DescribeBackPass();
  EXPECT_EQ(Lines(), (Strings{"x", "Ilves wins the battle", "to Kaare"}));
  EXPECT_EQ(g.LastNamedPlayer, "Kaare");
  EXPECT_EQ(dice.Used(), 6u);
}

// A shot missed or blocked gets no set-up pass, but its receiver is noted.
TEST_F(ClearLinesTest, MissedOrBlockedShotGetsNoSetUpPass) {
  for (const char* result : {"MISS", "BLOCK"}) {
    GameState& g = Game();
    g.PlayResult = result;
    g.ActorName = "Kaare";
    // Cleared on each pass, or the name noted for MISS would satisfy the check for BLOCK.
    g.SetupReceiverName.clear();
    ScriptedRandom dice{};
    DescribeShotSetup();
    EXPECT_EQ(g.SetupReceiverName, "Kaare") << result;
    EXPECT_EQ(g.PlayTextCount, 0) << result;
  }
}

}  // namespace
}  // namespace engine
