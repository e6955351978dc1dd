/*
 * Feeds scripted dice to the commentary routines for a whistle scrum, a broken stick, a side
 * forced back and a won forecheck, then checks the play lines, the log and the flags left in the
 * shared GameState. A test sets the ice state and the players first, because the routines read
 * them from Game(). The script's values are taken in draw order, so the order of the rolls matters
 * as much as their faces. State lasts through a test: one that calls a routine again resets
 * PlayTextCount or the flag it is about to check.
 */
#include <gtest/gtest.h>

#include "commentary_fixture.h"

namespace engine {
namespace {

using league::ScriptedRandom;
using Strings = std::vector<std::string>;

class StoppageLinesTest : public CommentaryTest {
 protected:
  void SetUp() override {
    CommentaryTest::SetUp();
    // The home side defends with a goalie and skaters in slots 2..6.
    const char* names[] = {"", "", "Berg", "Dahl", "Eklund", "Falk", "Grahn"};
    // Position and slot differ by one: position 3 holds slot 4, Eklund. The dice of the stick
    // tests draw positions, while their expectations name slots.
    for (int pos = 1; pos <= 5; ++pos) {
      AddPlayer(2, pos + 1, "First", names[pos + 1]);
      Game().OnIce(pos, 2) = pos + 1;
    }
  }
};

TEST_F(StoppageLinesTest, WhistleScrumMendsACutPhraseAndNamesTheJawingPair) {
  GameState& g = Game();
  g.IceState = "FACEOFF-CENTER-1";
  // The stored phrase ends after 40 characters, inside its last word; the expected line has the
  // word completed.
  PhraseTable().Phrases(210, 1) = "some pushing and shoving after the whist";
  // The index is the side and the value a slot: slot 7 of side 1 is Tarvo, slot 3 of side 2 is
  // Dahl.
  g.ScrumCandidate[1] = 7, g.ScrumCandidate[2] = 3;
  ScriptedRandom dice{Roll(9, 10), 0.0f, Roll(2, 20), Roll(3, 10)};  // variant 1 of phrase 210
  DescribeWhistleScrum();
  EXPECT_EQ(Lines(), (Strings{"some pushing and shoving after the whistle", "Tarvo and Dahl getting heated"}));
  EXPECT_EQ(g.PlayWordC, 1);
  EXPECT_EQ(dice.Used(), 4u);
}

TEST_F(StoppageLinesTest, WhistleScrumOutsideAFaceoffOnlyMarksThePlay) {
  Game().IceState = "OFFENSE-ZONE";
  ScriptedRandom dice{};
  DescribeWhistleScrum();
  EXPECT_EQ(Game().PlayTextCount, 0);
  EXPECT_EQ(Game().PlayWordC, 1);
  // Cleared by hand, so that a 0 after the second call shows FightScrum kept the mark from being
  // set again.
  Game().PlayWordC = 0;
  Game().FightScrum = 1;
  DescribeWhistleScrum();
  EXPECT_EQ(Game().PlayWordC, 0);
}

TEST_F(StoppageLinesTest, GoalieRunOverAfterASave) {
  GameState& g = Game();
  g.IceState = "FACEOFF-DEFENSE-2-1";
  g.PlayResult = "SAVE";
  // The 1 of 20 brings the run-over line and the last roll words it: 5 gives "leveled", where 8 in
  // the next test gives "run over".
  ScriptedRandom dice{Roll(1, 10), Roll(1, 3), Roll(6, 10), Roll(1, 20), Roll(5, 10)};
  DescribeWhistleScrum();
  EXPECT_EQ(Lines(), (Strings{"a little scrum in front of the net", "Rask just got leveled!"}));
}

// The run-over line: on a 1 of 20, and only while the defending net is not empty.
TEST_F(StoppageLinesTest, NoRunOverLineAtAnEmptyNet) {
  GameState& g = Game();
  g.IceState = "FACEOFF-DEFENSE-2-1";
  g.PlayAttackSide = 1, g.PlayDefendSide = 2;
  const struct {
    int runRoll, netEmpty;
    bool runOver;
  } cases[] = {{1, 0, true}, {2, 0, false}, {1, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.runRoll << " " << c.netEmpty);
    g.PlayTextCount = 0;
    g.PlaySideTable[2] = c.netEmpty;
    // The roll of 20 is drawn even at an empty net, so both quiet cases use two values. Only a
    // told line draws a third, for its wording.
    std::vector<float> script = {Roll(6, 10), Roll(c.runRoll, 20)};
    if (c.runOver) script.push_back(Roll(8, 10));
    ScriptedRandom dice(script);
    DescribeWhistleScrum();
    EXPECT_EQ(Lines(), c.runOver ? (Strings{"some shoving after the whistle", "Rask just got run over!"})
                                 : (Strings{"some shoving after the whistle"}));
    EXPECT_EQ(dice.Used(), script.size());
  }
}

// A goalie without his stick on the ice keeps the side from a stick break.
TEST_F(StoppageLinesTest, NoStickBreakWhileTheGoalieIsMarked) {
  GameState& g = Game();
  // Slot 1 is the goalie, who holds none of positions 1 to 5; his mark must still count for the
  // whole side.
  g.PlayerGameFlagB(2, 1) = 1;
  ScriptedRandom dice{};
  PickStickBreaker();
  EXPECT_EQ(g.PlayFlagF, 0);
  EXPECT_EQ(g.StickBreakerSlot, 0);
}

// Neither retreat word: the first line only, and an empty log entry.
TEST_F(StoppageLinesTest, ForcedBackOutsideARetreatIsOneLineAndAnEmptyLogEntry) {
  GameState& g = Game();
  g.IceState = "OFFENSE-ZONE";
  ScriptedRandom dice{Roll(7, 12)};
  DescribeForcedBack();
  EXPECT_EQ(Lines(), (Strings{"forced to regroup"}));
  EXPECT_EQ(g.PbpLineCount, 1);
  EXPECT_EQ(g.PbpLines[1], "");
  EXPECT_EQ(dice.Used(), 1u);
}

TEST_F(StoppageLinesTest, ForecheckWinsThePuckBack) {
  GameState& g = Game();
  const struct {
    int roll;
    const char* line;
  } cases[] = {{1, "Kestrel wins it back"},
               {2, "won back by Kestrel"},
               {3, "the forecheck wins it back"},
               {4, "but Kestrel wins it back"},
               {5, "taken back by the forecheck"},
               {6, "but the forecheck keeps control"},
               {7, "but Kestrel keeps control"},
               {8, "Kestrel wins it back on the forecheck"},
               {9, "but Kestrel recovers the puck"},
               {10, "but Kestrel recovers the puck"}};
  for (const auto& c : cases) {
    g.PlayTextCount = 0;
    ScriptedRandom dice{Roll(c.roll, 10)};
    DescribeForecheck();
    EXPECT_EQ(Lines(), (Strings{c.line})) << c.roll;
  }
}

TEST_F(StoppageLinesTest, StickBreakerSkipsEmptyPositionsAndGivesUpAfterNineDraws) {
  GameState& g = Game();
  g.OnIce(1, 2) = 0;  // left wing empty
  {
    // Position 1 is empty and costs a draw; the 3 then finds slot 4. The braces end this script
    // before the later calls.
    ScriptedRandom dice{Roll(1, 5), Roll(3, 5)};
    PickStickBreaker();
  }
  EXPECT_EQ(g.StickBreakerSlot, 4);
  EXPECT_EQ(g.StickBreakerSide, 2);
  EXPECT_EQ(g.StickBreakerName, "Eklund");
  EXPECT_EQ(g.PlayFlagF, 1);
  EXPECT_EQ(g.PlayerGameFlagB(2, 4), 1);
  EXPECT_EQ(g.BrokeStickInGame(2, 4), 1);

  // A marked player on the ice: no second break for the side.
  g.PlayFlagF = 0;
  PickStickBreaker();
  EXPECT_EQ(g.PlayFlagF, 0);

  // Nobody to pick: nine draws, then nothing.
  g.PlayerGameFlagB(2, 4) = 0;
  // The mark on slot 4 had to go first, since it alone would keep the side from a break.
  for (int pos = 1; pos <= 5; ++pos) g.OnIce(pos, 2) = 0;
  // Slot 4 is still stored from the first pick; without this reset the final check for 0 would
  // fail.
  g.StickBreakerSlot = 0;
  ScriptedRandom dice(std::vector<float>(9, Roll(2, 5)));
  PickStickBreaker();
  EXPECT_EQ(dice.Used(), 9u);
  EXPECT_EQ(g.PlayFlagF, 0);
  EXPECT_EQ(g.StickBreakerSlot, 0);
}

TEST_F(StoppageLinesTest, StickBreakerPassesOverAPlayerWhoseStickBrokeEarlierInTheGame) {
  GameState& g = Game();
  g.BrokeStickInGame(2, 4) = 1;  // centre (slot 4) broke one before; he has a new stick now
  // Two rolls of 3 both land on slot 4 and are passed over; the 5 reaches slot 6. PlayerGameFlagB
  // stays 0 for slot 4, as only BrokeStickInGame remembers the earlier break.
  ScriptedRandom dice{Roll(3, 5), Roll(3, 5), Roll(5, 5)};
  PickStickBreaker();
  EXPECT_EQ(dice.Used(), 3u);
  EXPECT_EQ(g.StickBreakerSlot, 6);
  EXPECT_EQ(g.PlayerGameFlagB(2, 4), 0);
  EXPECT_EQ(g.BrokeStickInGame(2, 6), 1);
}

TEST_F(StoppageLinesTest, ForcedBackToTheDefensiveZoneIsOneLine) {
  GameState& g = Game();
  g.IceState = "DEFENSE-ZONE-RETREAT";
  {
    ScriptedRandom dice{Roll(3, 12), Roll(4, 8)};
    DescribeForcedBack();
  }
  EXPECT_EQ(Lines(), (Strings{"forced back to the Kestrel end"}));
  EXPECT_EQ(g.PbpLines[1], "Kestrel regroups to the defensive zone");
  // Only the play lines start over. The log keeps counting, so the next entry is PbpLines[2].
  g.PlayTextCount = 0;
  g.IceState = "NEUTRAL-ZONE-RETREAT";
  {
    ScriptedRandom dice{Roll(11, 12), Roll(5, 10), Roll(9, 11)};
    DescribeForcedBack();
  }
  EXPECT_EQ(Lines(), (Strings{"Kestrel retreats back to center", "played back to the neutral zone"}));
  EXPECT_EQ(g.PbpLines[2], "Kestrel regroups to the neutral zone");
  // The second line comes on 5 or less of 10 only.
  g.PlayTextCount = 0;
  {
    // A 6 fails the test for the second line, so no third value is drawn to word it.
    ScriptedRandom dice{Roll(11, 12), Roll(6, 10)};
    DescribeForcedBack();
    EXPECT_EQ(dice.Used(), 2u);
  }
  EXPECT_EQ(Lines(), (Strings{"Kestrel retreats back to center"}));
}

}  // namespace
}  // namespace engine
