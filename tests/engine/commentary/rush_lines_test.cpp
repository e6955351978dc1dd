#include <gtest/gtest.h>

#include "commentary_fixture.h"

namespace engine {
namespace {

using league::ScriptedRandom;
using Strings = std::vector<std::string>;

class RushLinesTest : public CommentaryTest {
 protected:
  void SetUp() override {
    CommentaryTest::SetUp();
    AddPlayer(2, 4, "Nils", "Dahl");
    AddPlayer(2, 5, "Ove", "Falk");
    GameState& g = Game();
    g.OnIce(4, 2) = 4;
    g.OnIce(5, 2) = 5;
    g.RushCarrierSlot = 5;
    g.RushCarrierName = "Ilves";
  }
};

TEST_F(RushLinesTest, TwoOnOneWithTheLoneDefenderNamed) {
  GameState& g = Game();
  g.OddManRush = "2-1";
  g.SlotFlagB[5] = 1;  // right defence back
  g.Assist1Slot = 5, g.Assist1Name = "Ilves";
  g.PlayResult = "SAVE";
  ScriptedRandom dice{Roll(1, 2), Roll(3, 10), Roll(5, 10), Roll(2, 3),  Roll(2, 5), Roll(2, 50), Roll(5, 10),
                      Roll(1, 2), Roll(1, 3),  Roll(2, 5),  Roll(3, 10), Roll(2, 5), Roll(2, 20), Roll(2, 20)};
  DescribeRush();
  EXPECT_EQ(Lines(), (Strings{"Falk back to defend", "Ilves to Tarvo"}));
  EXPECT_EQ(g.LastNamedPlayer, "Tarvo");
  EXPECT_EQ(g.RushDefenderNames, "");
  EXPECT_EQ(dice.Used(), 14u);
}

TEST_F(RushLinesTest, BreakawayNamesTheShooterAfterALineThatDoesNot) {
  GameState& g = Game();
  g.OddManRush = "1-0";
  g.RushCarrierSlot = 7;
  g.RushCarrierName = "Tarvo";
  g.PlayResult = "GOAL";
  {
    ScriptedRandom dice{Roll(1, 2), Roll(2, 3), Roll(5, 10)};
    DescribeRush();
  }
  EXPECT_EQ(Lines(), (Strings{"he splits the defense!"}));
  g.PlayTextCount = 0;
  AppendPlayLine("Kestrel with a breakaway! ");
  {
    ScriptedRandom dice{Roll(1, 2), Roll(2, 3), Roll(5, 10)};
    DescribeRush();
  }
  EXPECT_EQ(Lines(), (Strings{"Kestrel with a breakaway!", "Tarvo will go end to end!"}));

  // The go-chance fails and the carrier shoots: nothing at all.
  g.PlayTextCount = 0;
  g.PlayResult = "TO";
  ScriptedRandom dice{Roll(1, 2), Roll(5, 10)};
  DescribeRush();
  EXPECT_EQ(g.PlayTextCount, 0);
}

// A saved rush: the defenders line is written on a roll of 4 or less, the
// breakaway told on 8 or less.
TEST_F(RushLinesTest, ASavedRushTellsItsLinesByTheirChances) {
  GameState& g = Game();
  g.PlayResult = "SAVE";
  for (const int roll : {4, 5}) {
    SCOPED_TRACE(testing::Message() << "defenders line, roll " << roll);
    g.PlayTextCount = 0;
    g.OddManRush = "2-1";
    g.SlotFlagB[5] = 1;  // right defence back
    g.Assist1Slot = 5, g.Assist1Name = "Ilves";
    ScriptedRandom dice({Roll(1, 2), Roll(roll, 10)}, true);
    DescribeRush();
    bool told = false;
    for (int k = 1; k <= g.PlayTextCount; ++k) told = told || LineText(k).rfind("Falk", 0) == 0;
    EXPECT_EQ(told, roll <= 4);
  }
  g.Assist1Slot = 0, g.Assist1Name.clear();
  g.OddManRush = "1-0";
  g.RushCarrierSlot = g.ShooterSlot = 7;
  g.RushCarrierName = "Tarvo";
  for (const int roll : {8, 9}) {
    SCOPED_TRACE(testing::Message() << "breakaway, roll " << roll);
    g.PlayTextCount = 0;
    ScriptedRandom dice{Roll(1, 2), Roll(roll, 10), Roll(2, 3), Roll(5, 10)};
    DescribeRush();
    EXPECT_EQ(Lines(), roll <= 8 ? Strings{"he splits the defense!"} : Strings{});
  }
}

// Two defenders back: both named in either order, the line considered one
// time in three; the slow-down form on a 1 of 5 for an exact "TO" only, or
// on a 1 of 50 for any result.
TEST_F(RushLinesTest, ThreeOnTwoNamesBothDefenders) {
  GameState& g = Game();
  g.OddManRush = "3-2";
  const struct {
    const char* result;
    int swap, consider, toRoll, anyRoll, slowRoll;
    const char* line;  // nullptr: no defenders line
  } cases[] = {
      {"TO-NEUTRAL", 2, 1, 1, 2, 0, "Dahl and Falk back on defense"},
      {"TO-NEUTRAL", 1, 1, 1, 2, 0, "Falk and Dahl back on defense"},
      {"TO-NEUTRAL", 2, 2, 0, 0, 0, nullptr},
      {"TO", 2, 1, 1, 2, 1, "Dahl and Falk slow them down"},
      {"TO-NEUTRAL", 2, 1, 2, 1, 3, "Dahl and Falk slow things down"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.result << " swap " << c.swap << " consider " << c.consider);
    g.PlayTextCount = 0;
    g.PlayResult = c.result;
    std::vector<float> script = {Roll(1, 2), Roll(c.swap, 2), Roll(c.consider, 3)};
    if (c.line) {
      for (float v : {Roll(1, 10), Roll(c.toRoll, 5), Roll(c.anyRoll, 50)}) script.push_back(v);
      if (c.slowRoll > 0) script.push_back(Roll(c.slowRoll, 10));
    }
    ScriptedRandom dice(script, true);
    DescribeRush();
    if (c.line) {
      ASSERT_GE(g.PlayTextCount, 1);
      EXPECT_EQ(LineText(1), c.line);
    }
    if (!c.line) EXPECT_FALSE(LineText(1).starts_with("Dahl and") || LineText(1).starts_with("Falk and")) << LineText(1);
    EXPECT_EQ(g.RushDefenderNames, "");
  }
}

// The carrier who shoots with a partner on the rush: never the quick
// passes, and the build-up gives the puck back to him.
TEST_F(RushLinesTest, CarrierWhoShootsGetsThePuckBack) {
  GameState& g = Game();
  g.OddManRush = "2-1";
  g.SlotFlagB[5] = 1;
  g.PlayResult = "GOAL";
  g.RushCarrierSlot = g.ShooterSlot = 7;
  g.RushCarrierName = "Tarvo";
  g.Assist1Slot = 9, g.Assist1Name = "Kaare";
  ScriptedRandom dice{Roll(1, 2),                           // who is back
                      Roll(3, 10),                          // no defenders line on a goal
                      Roll(2, 2),  Roll(1, 3),              // quick chance withdrawn
                      Roll(2, 5),  Roll(2, 3), Roll(2, 3),  // no stop, no fall
                      Roll(2, 20), Roll(2, 5), Roll(2, 5),  // no give-and-go, no deke
                      Roll(1, 10), Roll(2, 10),             // "to Kaare", no deke
                      Roll(1, 10),                          // "back to Tarvo"
                      Roll(2, 5),  Roll(2, 5), Roll(2, 20), Roll(2, 20)};
  DescribeRush();
  EXPECT_EQ(Lines(), (Strings{"to Kaare", "back to Tarvo"}));
  EXPECT_EQ(g.LastNamedPlayer, "Tarvo");
  EXPECT_EQ(dice.Used(), 17u);
}

// The defenders line by its rolls: the three plain forms, and one time in
// three the "alone" forms for one defender back.
TEST_F(RushLinesTest, DefendersLineByItsRolls) {
  GameState& g = Game();
  g.OddManRush = "2-1";
  g.SlotFlagB[5] = 1;
  g.PlayResult = "TO-NEUTRAL";
  const struct {
    int a, alone, b;
    const char* line;
  } cases[] = {{2, 2, 0, "Falk back on defense"},  {3, 2, 0, "Falk on defense"},
               {4, 2, 0, "Falk back to defend"},   {10, 2, 0, "Falk back to defend"},
               {1, 1, 3, "Falk back alone to defend"}, {1, 1, 4, "Falk alone to defend"},
               {1, 1, 5, "Falk alone to defend"},  {1, 1, 6, "Falk back alone"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.alone << " " << c.b);
    g.PlayTextCount = 0;
    std::vector<float> script = {Roll(1, 2), Roll(c.a, 10), Roll(c.alone, 3)};
    if (c.alone == 1) script.push_back(Roll(c.b, 10));
    script.push_back(Roll(2, 5));
    script.push_back(Roll(2, 50));
    ScriptedRandom dice(script, true);
    DescribeRush();
    ASSERT_GE(g.PlayTextCount, 1);
    EXPECT_EQ(LineText(1), c.line);
  }
}

TEST_F(RushLinesTest, SkatePastAndFall) {
  GameState& g = Game();
  g.OddManRush = "3-2";
  g.PlayResult = "TO";
  g.RushDefenderNames = "Dahl and Falk";
  {
    ScriptedRandom dice{Roll(2, 10), Roll(2, 4)};
    DescribeSkatePast("Kaare");
  }
  {
    ScriptedRandom dice{Roll(1, 20), Roll(5, 20), Roll(2, 10), Roll(2, 10)};
    DescribeFall("Kaare");
  }
  EXPECT_EQ(Lines(), (Strings{"Kaare jets past Dahl and Falk!", "Kaare tripped and fell!"}));
}

}  // namespace
}  // namespace engine
