#include <gtest/gtest.h>

#include "commentary_fixture.h"

namespace engine {
namespace {

using league::ScriptedRandom;
using Strings = std::vector<std::string>;

class PassLinesTest : public CommentaryTest {
 protected:
  void SetUp() override {
    CommentaryTest::SetUp();
    Game().PlayCall = "PASS-SAFE";
    Game().SetupPasserName = "Kaare";
    Game().SetupReceiverName = "Tarvo";
  }
};

TEST_F(PassLinesTest, PassToShooter) {
  GameState& g = Game();
  {
    ScriptedRandom dice{Roll(11, 20), Roll(2, 4), Roll(1, 4)};
    DescribePassToShooter();
  }
  EXPECT_EQ(Lines(), (Strings{"to Tarvo"}));
  EXPECT_EQ(g.LastNamedPlayer, "Tarvo");
  EXPECT_EQ(g.StepSound[1], 3);
  DescribePassToShooter();  // the receiver was named last: silent, no dice
  EXPECT_EQ(g.PlayTextCount, 1);

  // A pass call: the pause and the receiver's possession, even when he was just named.
  g.PlayTextCount = 0;
  g.LastNamedPlayer.clear();
  g.PlayCall = "PASS";
  AppendPlayLine("Kaare passes to Tarvo");
  {
    ScriptedRandom dice{Roll(2, 3), Roll(1, 20)};
    DescribePassToShooter();
  }
  EXPECT_EQ(Lines(), (Strings{"..", "Tarvo has the puck"}));
  EXPECT_EQ(g.PlayTextSide[2], 1);
}

// A last line naming the receiver, blanks around it: he counts as named,
// and the line keeps its blanks.
TEST_F(PassLinesTest, PassToShooterReadsTheLastLineTrimmedAndLeavesIt) {
  AppendPlayLine("  Kaare passes to Tarvo ");
  ScriptedRandom dice{};
  DescribePassToShooter();
  EXPECT_EQ(Lines(), (Strings{"  Kaare passes to Tarvo "}));
  EXPECT_EQ(Game().StepSound[1], 3);
}

TEST_F(PassLinesTest, PassAfterAPauseBecomesPossession) {
  AppendPlayLine("..");
  ScriptedRandom dice{Roll(1, 20), Roll(2, 4), Roll(2, 4), Roll(3, 10), Roll(1, 20)};
  DescribePassToShooter();
  EXPECT_EQ(Lines(), (Strings{"..", "Tarvo has the puck"}));
}

TEST_F(PassLinesTest, PointAndCenteringPassesWhenTheReceiverWasJustNamed) {
  AppendPlayLine("first line");
  AppendPlayLine("  Kaare passes to Tarvo ");
  {
    ScriptedRandom dice{Roll(3, 3), Roll(1, 20)};
    DescribePassToPoint();
  }
  EXPECT_EQ(Lines(), (Strings{"first line", "Kaare passes to Tarvo", "at the right point"}));
  Game().PlayTextCount = 2;
  Game().LastNamedPlayer.clear();
  {
    ScriptedRandom dice{Roll(2, 3), Roll(1, 20)};
    DescribeCenteringPass();
  }
  EXPECT_EQ(Lines(), (Strings{"first line", "Kaare passes to Tarvo", "in the slot"}));

  Game().PlayTextCount = 0;
  Game().LastNamedPlayer.clear();
  ScriptedRandom dice{Roll(12, 17), Roll(2, 4), Roll(2, 4), Roll(2, 4)};
  DescribePassToPoint();
  EXPECT_EQ(Lines(), (Strings{"played back to Tarvo at the point"}));
}

TEST_F(PassLinesTest, BuildUpTellsTheAssistersPasses) {
  GameState& g = Game();
  int positions = 0, assists = 0;
  CommentaryServices().SetOffensivePositions = [&] {
    ++positions;
    g.AttackerSpot[4] = 4;  // the first assister at mid range
    g.AttackerSpot[2] = 3;  // the shooter inside
  };
  CommentaryServices().PickAssistingPlayers = [&] { ++assists; };
  g.Assist1Slot = 11, g.Assist1Name = "Mikko", g.Assist1Position = 4;
  g.Assist2Slot = 12, g.Assist2Name = "Oskari";
  g.PlayStep = 2;
  g.CarrierSlot = 12;
  ScriptedRandom dice{Roll(2, 3), Roll(2, 6), Roll(1, 3),
                      // second assister to the first, at mid range
                      Roll(1, 20), Roll(2, 4), Roll(2, 4), Roll(2, 4),
                      // first assister to the shooter inside: "centers it for"
                      Roll(5, 10), Roll(2, 4), Roll(2, 4), Roll(2, 4)};
  DescribeShotBuildUp();
  EXPECT_EQ(Lines(), (Strings{"Oskari passes to Mikko", "centers it for Tarvo"}));
  EXPECT_EQ(g.LastPuckHolderSlot, 7);
  EXPECT_EQ(positions, 1);
  EXPECT_EQ(assists, 0);
  EXPECT_EQ(dice.Used(), 11u);
}

// A shot without assisters: a pass to a random team-mate only with at
// least 4 skaters on the ice, no assister passes, and the assisters picked
// at the end.
TEST_F(PassLinesTest, BuildUpWithoutAssisters) {
  GameState& g = Game();
  int assists = 0;
  CommentaryServices().SetOffensivePositions = [] {};
  CommentaryServices().PickAssistingPlayers = [&] { ++assists; };
  g.CarrierSlot = 9;
  const struct {
    int skaters;
    std::vector<float> dice;
    Strings lines;
  } cases[] = {
      {4, {Roll(2, 3), Roll(1, 6), Roll(1, 3), Roll(2, 100), Roll(1, 5), Roll(1, 20), Roll(2, 4), Roll(2, 4)},
       {"passes to Ilves"}},
      {3, {Roll(2, 3), Roll(1, 6), Roll(1, 3)}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skaters);
    g.PlayTextCount = 0;
    g.LastNamedPlayer.clear();
    g.Assist1Slot = g.Assist2Slot = 0;
    g.SkatersOnIce[1] = c.skaters;
    assists = 0;
    ScriptedRandom dice(c.dice);
    DescribeShotBuildUp();
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(assists, 1);
    EXPECT_EQ(g.LastPuckHolderSlot, 7);
    EXPECT_EQ(dice.Used(), c.dice.size());
  }
}

}  // namespace
}  // namespace engine
