/*
 * Checks the lines told when a side brings the puck out, by feeding scripted dice to
 * DescribeBreakout and DescribeBreakoutPass and reading back the play text. Roll(k, n) stands for
 * a draw of k out of n, and the draws must be listed in the order the code makes them. Many tests
 * also compare dice.Used() with the length of the script, so an added or dropped draw fails even
 * when the text is right. Lines gather in the shared GameState, which is why loops set
 * PlayTextCount back to 0 before each row.
 */
#include <gtest/gtest.h>

#include "commentary_fixture.h"
#include "engine/state_words.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "teams/team_slots.h"

namespace engine {
namespace {

using league::ScriptedRandom;
using Strings = std::vector<std::string>;

using BreakoutLinesTest = CommentaryTest;

// The draw of 33 picks the pass line: 20 is a single line, 7 is a pair. Mikko, slot 11 of side 1,
// had 2 goals and 1 assist, which the remark words as "2 goals with an assist".
TEST_F(BreakoutLinesTest, BreakoutPassWithTheReceiversLastGameOncePerGame) {
  GameState& g = Game();
  teams::Slots().GamePlayers(1, 11).LastGameGoals = 2;
  teams::Slots().GamePlayers(1, 11).LastGameAssists = 1;
  {
    ScriptedRandom dice{Roll(3, 3), Roll(4, 5), Roll(1, 5), Roll(1, 3), Roll(1, 20), Roll(20, 33), Roll(1, 3)};
    DescribeBreakoutPass();
  }
  EXPECT_EQ(Lines(),
            (Strings{"Ilves has control", "breakout pass to Mikko", "he scored 2 goals with an assist last game"}));
  EXPECT_EQ(g.LastGameTold(1, 11), 1);
  EXPECT_EQ(g.LastNamedPlayer, "Mikko");
  // Drops the lines of the first play but leaves LastGameTold set, which is what the second play
  // is about.
  g.PlayTextCount = 0;
  {
    // The last roll is again 1 of 3, as when the remark was told, so its absence now comes from
    // the mark and not from the dice.
    ScriptedRandom dice{Roll(3, 3), Roll(4, 5), Roll(1, 5), Roll(1, 3), Roll(1, 20), Roll(7, 33), Roll(1, 3)};
    DescribeBreakoutPass();
  }
  EXPECT_EQ(Lines(), (Strings{"Ilves has control", "sent ahead to open ice", "picked up by Mikko"}));
}

TEST_F(BreakoutLinesTest, HolderOffTheIceIsReplacedByADrawnDefencemanAndTheDefensiveEndIsTold) {
  GameState& g = Game();
  g.PlayResult = "TO-DEFENSE";
  g.PlayStartIceState = "DEFENSE-ZONE";
  // Because slot 30 is not on the ice, three extra draws choose a holder, and the choice is
  // written to NewCarrierSlot as 12. They account for the 21 draws here against 18 in the table
  // test below.
  g.ShooterSlot = 30;  // no longer on the ice
  g.PlayCall = "SAFE";
  ScriptedRandom dice{Roll(3, 3),                                   // time left
                      Roll(2, 5),    Roll(3, 10),   Roll(2, 2),     // holder: right defence Oskari
                      Roll(1, 3),    Roll(12, 70),                  // "sets up the breakout"
                      Roll(2, 2),    Roll(1, 3),                    // no power play
                      Roll(50, 100), Roll(1, 3),                    // no call line
                      Roll(50, 100), Roll(50, 100),                 // pass count 0
                      Roll(2, 200),                                 // no tag-up
                      Roll(50, 100), Roll(50, 100), Roll(50, 100),  // no forced retreat
                      Roll(5, 10),                                  // TO-DEFENSE: no pass
                      Roll(2, 100),  Roll(1, 3),    Roll(2, 150),  Roll(2, 200)};
  DescribeBreakout();
  EXPECT_EQ(Lines(), (Strings{"Oskari sets up the breakout", ".."}));
  EXPECT_EQ(g.NewCarrierSlot, 12);
  EXPECT_EQ(g.LastNamedPlayer, "Oskari");
  EXPECT_EQ(dice.Used(), 21u);
}

// The defensive-end line by its roll of 70, a row at each end of every range.
TEST_F(BreakoutLinesTest, DefensiveEndLineTable) {
  GameState& g = Game();
  g.PlayResult = "TO-DEFENSE";
  g.PlayStartIceState = "DEFENSE-ZONE";
  g.PlayCall = "SAFE";
  // The ranges are 1 to 9, 10 to 24, 25 to 29, 30 to 39, 40 to 54, 55 to 59 and 60 to 70. The 12
  // rolled in the test above falls in the second, hence "sets up the breakout".
  struct Case {
    int roll;
    const char* line;
  } cases[] = {
      {1, "Oskari has it in the defensive end"},  {9, "Oskari has it in the defensive end"},
      {10, "Oskari sets up the breakout"},        {24, "Oskari sets up the breakout"},
      {25, "Oskari deep in the defensive zone"},  {29, "Oskari deep in the defensive zone"},
      {30, "Oskari in the defensive zone"},       {39, "Oskari in the defensive zone"},
      {40, "Oskari setting up the breakout"},     {54, "Oskari setting up the breakout"},
      {55, "Oskari behind the Kestrel net"},      {59, "Oskari behind the Kestrel net"},
      {60, "Oskari in his own zone"},             {70, "Oskari in his own zone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    g.PlayTextCount = 0;
    // Names a holder who is on the ice, so the script goes from the clock's roll straight on
    // without the three draws for a replacement. It is set again for each row because
    // DescribeBreakout can write this field.
    g.NewCarrierSlot = 12;
    ScriptedRandom dice{Roll(3, 3),  Roll(1, 3),    Roll(c.roll, 70), Roll(2, 2),    Roll(1, 3),    Roll(50, 100),
                        Roll(1, 3),  Roll(50, 100), Roll(50, 100),    Roll(2, 200),  Roll(50, 100), Roll(50, 100),
                        Roll(50, 100), Roll(5, 10), Roll(2, 100),     Roll(1, 3),    Roll(2, 150),  Roll(2, 200)};
    DescribeBreakout();
    EXPECT_EQ(Lines(), (Strings{c.line, ".."}));
    EXPECT_EQ(dice.Used(), 18u);
  }
}

// The pass line by its roll of 33 and the breakout call, checked against the
// whole table (roll 7's two lines are checked above).
TEST_F(BreakoutLinesTest, BreakoutPassTable) {
  // Most rolls give one line whatever else is set here, and are tried with SAFE alone. Roll 3 also
  // depends on the receiver, position 4 or 2, and rolls 5 and 6 on the call: 5 is "long pass" when
  // AGGRESSIVE, "moves the puck" when PENETRATE, and "plays it safely" for both SAFE and CLEAR.
  struct Case {
    int roll;
    const char* call;
    int receiver;  // on-ice position drawn
    const char* line;
  } cases[] = {
      {1, "SAFE", 4, "played ahead to Mikko"},
      {2, "SAFE", 4, "plays it safely to Mikko"},
      {3, "SAFE", 4, "plays it to Mikko"},
      {3, "SAFE", 2, "headman pass to Tarvo"},
      {4, "SAFE", 4, "played along the boards to Mikko"},
      {5, "AGGRESSIVE", 4, "long pass to Mikko"},
      {5, "SAFE", 4, "plays it safely to Mikko"},
      {5, "CLEAR", 4, "plays it safely to Mikko"},
      {5, "PENETRATE", 4, "moves the puck to Mikko"},
      {6, "AGGRESSIVE", 4, "risky pass to Mikko"},
      {6, "CLEAR", 4, "played ahead along the boards to Mikko"},
      {6, "PENETRATE", 4, "passed ahead to Mikko"},
      {8, "SAFE", 4, "able to chip the puck to Mikko"},
      {9, "SAFE", 4, "chipped on ahead to Mikko"},
      {10, "SAFE", 4, "rink-wide pass to Mikko"},
      {11, "SAFE", 4, "slides it on ahead to Mikko"},
      {12, "SAFE", 4, "slides it to Mikko"},
      {13, "SAFE", 4, "Mikko receives the puck"},
      {14, "SAFE", 4, "Mikko gets the puck off the boards"},
      {15, "SAFE", 4, "played along the wall to Mikko"},
      {16, "SAFE", 4, "drop pass for Mikko"},
      {17, "SAFE", 4, "the puck is played to Mikko"},
      {18, "SAFE", 4, "to Mikko"},
      {19, "SAFE", 4, "pass gets through to Mikko"},
      {20, "SAFE", 4, "breakout pass to Mikko"},
      {21, "SAFE", 4, "long breakout pass to Mikko"},
      {22, "SAFE", 4, "passed out of the zone to Mikko"},
      {23, "SAFE", 4, "passed ahead to Mikko in the neutral zone"},
      {24, "SAFE", 4, "Mikko receives a pass by the bench"},
      {25, "SAFE", 4, "moved out with a pass to Mikko"},
      {26, "SAFE", 4, "to Mikko at center"},
      {27, "SAFE", 4, "to Mikko in the neutral zone"},
      {28, "SAFE", 4, "saucer pass to Mikko"},
      {29, "SAFE", 4, "hard pass to Mikko"},
      {30, "SAFE", 4, "long saucer pass to Mikko"},
      {31, "SAFE", 4, "stretch pass to Mikko"},
      {32, "SAFE", 4, "to Mikko"},
      {33, "SAFE", 4, "to Mikko"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.roll) + " " + c.call);
    GameState& g = Game();
    g.PlayTextCount = 0;
    g.PlayCall = c.call;
    std::vector<float> script = {Roll(3, 3), Roll(c.receiver, 5), Roll(1, 5), Roll(1, 3), Roll(1, 20), Roll(c.roll, 33)};
    // Some of the first six lines cost one more draw of 20, and this condition says which. Roll 5
    // with AGGRESSIVE uses 8 draws in all, with PENETRATE 7. A changed pass line may need a change
    // here too, or the count at the end of the loop fails.
    const bool phrase = c.roll <= 6 && !(c.roll == 3 && c.receiver == 4) &&
                        !(c.roll == 5 && std::string(c.call) == "PENETRATE") &&
                        !(c.roll == 6 && std::string(c.call) != "AGGRESSIVE");
    if (phrase) script.push_back(Roll(1, 20));
    script.push_back(Roll(2, 3));
    ScriptedRandom dice(script);
    DescribeBreakoutPass();
    EXPECT_EQ(Lines(), (Strings{"Ilves has control", c.line}));
    // Play text is indexed from 1, so entry 2 is the pass line, credited to side 1.
    EXPECT_EQ(g.PlayTextSide[2], 1);
    EXPECT_EQ(dice.Used(), script.size());
  }
}

// Nothing is told after a foul by the side with the puck, on a clear that
// scores or is saved, or with 4 + RandomInt(3) seconds or less left; the
// clock's roll is drawn in every case.
TEST_F(BreakoutLinesTest, BreakoutPassSilencedButTheClocksRollDrawn) {
  // The first three rows have 600 seconds left, so the foul or the result alone keeps them silent.
  // The others sit on either side of the limit: a late roll of 3 makes it 7, silent at 7 and told
  // at 8; a roll of 1 makes it 5, silent at 5 and told at 6.
  struct Case {
    int penalty;
    const char* result;
    int clock;
    int late;  // RandomInt(3)
    bool told;
  } cases[] = {
      {1, "TO-NEUTRAL", 600, 3, false}, {0, "CLEAR-SAVE", 600, 3, false}, {0, "CLEAR-GOAL", 600, 3, false},
      {0, "TO-NEUTRAL", 7, 3, false},   {0, "TO-NEUTRAL", 8, 3, true},    {0, "TO-NEUTRAL", 5, 1, false},
      {0, "TO-NEUTRAL", 6, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.result) + " " + std::to_string(c.clock));
    GameState& g = Game();
    g.PlayTextCount = 0;
    g.OverGlassPenalty = c.penalty;
    g.PlayResult = c.result;
    g.ClockSeconds = c.clock;
    std::vector<float> script = {Roll(c.late, 3)};
    // A silent row keeps a script of one roll, so the count below shows that the clock's roll was
    // drawn and nothing after it. A told row draws six more.
    if (c.told) script.insert(script.end(), {Roll(4, 5), Roll(1, 5), Roll(1, 3), Roll(1, 20), Roll(20, 33), Roll(2, 3)});
    ScriptedRandom dice(script);
    DescribeBreakoutPass();
    EXPECT_EQ(Lines(), c.told ? (Strings{"Ilves has control", "breakout pass to Mikko"}) : Strings{});
    EXPECT_EQ(dice.Used(), script.size());
  }
}

TEST_F(BreakoutLinesTest, ExhibitionsHaveNoLastGameRemark) {
  league::Program().GameType = "E";
  teams::Slots().GamePlayers(1, 11).LastGameGoals = 3;
  // These are the dice that bring out the last-game remark in the first test, and Mikko has goals
  // to report, so the game type is what holds it back. The two lines left are possession and pass.
  ScriptedRandom dice{Roll(3, 3), Roll(4, 5), Roll(1, 5), Roll(1, 3), Roll(1, 20), Roll(20, 33), Roll(1, 3)};
  DescribeBreakoutPass();
  EXPECT_EQ(Game().PlayTextCount, 2);
}

// With 4 + RandomInt(3) seconds or less left the breakout is not told.
TEST_F(BreakoutLinesTest, NoBreakoutInThePeriodsLastSeconds) {
  GameState& g = Game();
  g.ClockSeconds = 7;
  // The limit is 4 + 3 = 7, and a clock of exactly 7 already counts as too late. The single draw
  // shows that the method stops before choosing a holder.
  ScriptedRandom dice{Roll(3, 3)};
  DescribeBreakout();
  EXPECT_EQ(g.PlayTextCount, 0);
  EXPECT_EQ(dice.Used(), 1u);
}

// A tag-up is told only under the tag-up offside rule, with more than two
// minutes left and the other goalie in his net; after it nothing else is
// told. A play started in the neutral zone tells no breakout pass.
TEST_F(BreakoutLinesTest, TagUpAndItsConditions) {
  // The first row meets all the conditions, at 121 seconds, one above the limit. The next three
  // each break one of them and keep the other two. The last is about the missing pass, and its
  // rule of 1 keeps the tag-up out of the way.
  struct Case {
    const char* name;
    int rule, clock, pulled;
    const char* result;
    float count;  // both pass-count rolls
    bool tagUp;
  } cases[] = {
      {"told", 0, 121, 0, "TO-NEUTRAL", Roll(50, 100), true},
      {"two minutes left", 0, 120, 0, "TO-NEUTRAL", Roll(50, 100), false},
      {"delayed rule", 1, 1200, 0, "TO-NEUTRAL", Roll(50, 100), false},
      {"goalie pulled", 0, 1200, 1, "TO-NEUTRAL", Roll(50, 100), false},
      {"neutral-zone start", 1, 1200, 0, "MOVE-UP", Roll(1, 100), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameState& g = Game();
    g.PlayTextCount = 0;
    g.PlayStartIceState = "NEUTRAL-ZONE";
    g.PlayResult = c.result;
    g.PlayCall = "SAFE";
    g.ClockSeconds = c.clock;
    g.PlaySideTable[2] = c.pulled;
    g.NewCarrierSlot = 12;
    league::Rules().Offsides = c.rule;
    // The closing roll of 1 in 200 is the one that allows a tag-up, and it is drawn in all rows,
    // so where none is told the conditions stopped it and not the dice. In the last row the
    // pass-count rolls are 1 instead of 50, the value that gives a count of 0 elsewhere.
    std::vector<float> script = {Roll(3, 3), Roll(2, 3),    Roll(2, 2), Roll(1, 3), Roll(50, 100),
                                 Roll(1, 3), c.count,       c.count,    Roll(1, 200)};
    if (c.tagUp) {
      script.insert(script.end(), {Roll(2, 2), Roll(3, 4), Roll(2, 4), Roll(1, 20)});
    } else {
      script.insert(script.end(), {Roll(50, 100), Roll(50, 100), Roll(50, 100)});  // no forced retreat
      // The roll of 10 that decides on a pass belongs to TO-NEUTRAL here; MOVE-UP goes without it.
      // That makes 19 draws for the silent TO-NEUTRAL rows, 18 for MOVE-UP and 13 when the tag-up
      // ends the telling early.
      if (WordIs(g.PlayResult, "TO-NEUTRAL")) script.push_back(Roll(5, 10));         // no pass
      script.insert(script.end(), {Roll(2, 100), Roll(1, 3), Roll(2, 150), Roll(2, 200), Roll(50, 100), Roll(1, 4)});
    }
    ScriptedRandom dice(script);
    DescribeBreakout();
    EXPECT_EQ(Lines(), c.tagUp ? (Strings{"Kestrel has a player over the line", "tags up"}) : Strings{});
    EXPECT_EQ(dice.Used(), script.size());
  }
}

// A pass right after a pause becomes the receiver's possession line, and
// unless a neutral-zone carry was told the possession line is written anew.
TEST_F(BreakoutLinesTest, PassAfterAPauseBecomesThePossessionLine) {
  // A pass roll of 20 would read "breakout pass to Mikko", but the possession line takes its
  // place. Its wording follows a draw of 3: 1 gives "has control", 3 gives "in possession". With
  // no carry told, a second pair of draws replaces the first wording, so that row uses 8 draws
  // instead of 6.
  struct Case {
    int carried;
    std::vector<float> dice;
    const char* line;
  } cases[] = {
      {1, {Roll(3, 3), Roll(4, 5), Roll(20, 33), Roll(1, 3), Roll(1, 20), Roll(2, 3)}, "Mikko has control"},
      {0, {Roll(3, 3), Roll(4, 5), Roll(20, 33), Roll(1, 3), Roll(1, 20), Roll(3, 3), Roll(1, 20), Roll(2, 3)},
       "Mikko in possession"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.carried);
    GameState& g = Game();
    g.PlayTextCount = 0;
    // The pause has to be the last line before the call, since that is what turns the pass into a
    // possession line.
    for (const char* line : {"a", "b", ".."}) AppendPlayLine(line);
    g.CarryNeutralDone = c.carried;
    g.CarrierSide = 1;
    ScriptedRandom dice(c.dice);
    DescribeBreakoutPass();
    // Still four lines: the rewritten possession line replaces the earlier one and is not added
    // after it.
    EXPECT_EQ(Lines(), (Strings{"a", "b", "..", c.line}));
    EXPECT_EQ(g.PlayTextSide[4], 1);
    EXPECT_EQ(g.ActorName, "Tarvo");
    EXPECT_EQ(dice.Used(), c.dice.size());
  }
}

}  // namespace
}  // namespace engine
