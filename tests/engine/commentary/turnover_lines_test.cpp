#include <gtest/gtest.h>

#include "commentary_fixture.h"
#include "engine/state_screen.h"
#include "teams/team_slots.h"

namespace engine {
namespace {

using league::ScriptedRandom;
using Strings = std::vector<std::string>;

class TurnoverLinesTest : public CommentaryTest {
 protected:
  void SetUp() override {
    CommentaryTest::SetUp();
    AddPlayer(2, 4, "Nils", "Dahl");
    AddPlayer(2, 5, "Ove", "Falk");
    Game().OnIce(4, 2) = 4;
    Game().OnIce(5, 2) = 5;
    teams::Slots().GamePlayers(2, 4).DefenseRating = 60;
    teams::Slots().GamePlayers(2, 5).DefenseRating = 80;
  }
};

TEST_F(TurnoverLinesTest, ScrambleWonByTheDefenders) {
  GameState& g = Game();
  g.PlayResult = "SAVE";
  g.ScrambleSide = 2;
  ScriptedRandom dice{Roll(3, 3), Roll(5, 10), Roll(1, 20), Roll(5, 10), Roll(1, 3), Roll(4, 10), Roll(1, 20),
                      Roll(2, 2),
                      // visitors' battler (losing side): centre Tarvo on the one-in-three roll
                      Roll(2, 3), Roll(1, 3),
                      // home battler (winning side): left defence Dahl, rated above nobody
                      Roll(1, 2), Roll(2, 4), Roll(2, 3), Roll(4, 10), Roll(5, 10), Roll(7, 10)};
  DescribeScramble();
  EXPECT_EQ(Lines(), (Strings{"loose puck in the corner", "Tarvo and Dahl..", "battling for the puck", "won by Dahl"}));
  EXPECT_EQ(g.PlayTextSide[4], 2);
  EXPECT_EQ(dice.Used(), 16u);
}

TEST_F(TurnoverLinesTest, NoScrambleInTheLastSeconds) {
  Game().ClockSeconds = 5;
  ScriptedRandom dice{Roll(3, 3)};
  DescribeScramble();
  EXPECT_EQ(Game().PlayTextCount, 0);
}

// Nothing with 4 + the roll of 3 seconds or fewer left, the scramble with one more.
TEST_F(TurnoverLinesTest, ScrambleNeedsMoreThanFourSecondsAndTheRoll) {
  GameState& g = Game();
  g.ScrambleSide = 1;
  for (const int roll : {1, 3}) {
    for (const int clock : {4 + roll, 5 + roll}) {
      SCOPED_TRACE(testing::Message() << "roll " << roll << ", " << clock << " s");
      g.PlayTextCount = 0;
      g.ClockSeconds = clock;
      ScriptedRandom dice({Roll(roll, 3)}, true);
      DescribeScramble();
      EXPECT_EQ(g.PlayTextCount > 0, clock > 4 + roll);
    }
  }
}

TEST_F(TurnoverLinesTest, ScrambleWithNobodyToBattleNamesNobody) {
  GameState& g = Game();
  g.ScrambleSide = 1;
  for (int pos = 1; pos <= 5; ++pos) g.OnIce(pos, 2) = 0;
  ScriptedRandom dice({}, true);
  DescribeScramble();
  ASSERT_GE(g.PlayTextCount, 3);
  const std::string names = LineText(g.PlayTextCount - 2);
  EXPECT_EQ(names.substr(names.size() - 7), " and ..");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class DescribeTurnoverTest : public TurnoverLinesTest {
 protected:
  void SetUp() override {
    TurnoverLinesTest::SetUp();
    GameState& g = Game();
    g.PlayResult = "TO";
    g.PlayZoneLetter = "O";
    g.TakeawaySlot = 4;
    g.TakeawayName = "Dahl";
  }
  const std::string& Log() const { return Game().PbpLines.at(static_cast<std::size_t>(Game().PbpLineCount)); }
};

TEST_F(DescribeTurnoverTest, LogOnlyAfterARecoveredDumpOrAFailedPenetration) {
  GameState& g = Game();
  g.DumpRecovered = 1;
  DescribeTurnover();
  EXPECT_EQ(Log(), "Kestrel dumps the puck in, recovered by Osprey");
  g.DumpRecovered = 0;
  g.PlayCall = "PENETRATE";
  g.DefenderName = "Dahl";
  DescribeTurnover();
  EXPECT_EQ(Log(), "Tarvo failed to penetrate against Dahl");
  EXPECT_EQ(g.PlayTextCount, 0);
}

TEST_F(DescribeTurnoverTest, TakeawayCarriesTheBanner) {
  GameState& g = Game();
  g.TurnoverKind = "TAKEAWAY";
  g.PlayResult = "TO-NEUTRAL";
  ScriptedRandom dice{Roll(2, 2), Roll(8, 10), Roll(1, 20)};
  DescribeTurnover();
  EXPECT_EQ(Lines(), (Strings{"stolen by Dahl"}));
  EXPECT_EQ(Log(), "takeaway by Dahl in the neutral zone");
  EXPECT_EQ(ShownGame().PbpLineKinds[1], "T");
  EXPECT_EQ(ShownGame().PbpLineValues[1], 1);
  EXPECT_EQ(g.PbpLineZones[1], "O");
  EXPECT_EQ(g.PlayTextSide[1], 2);
  EXPECT_EQ(g.LastNamedPlayer, "Dahl");
}

TEST_F(DescribeTurnoverTest, GiveawayAndLostPuck) {
  GameState& g = Game();
  g.TurnoverKind = "GIVEAWAY";
  AppendPlayLine("Kaare passes to Tarvo");
  {
    ScriptedRandom dice{Roll(2, 10), Roll(1, 20), Roll(1, 20)};
    DescribeTurnover();
  }
  EXPECT_EQ(Lines(), (Strings{"Kaare passes to Tarvo", "in trouble", "Tarvo lost the puck"}));
  EXPECT_EQ(Log(), "giveaway by Tarvo in the Osprey zone");
  EXPECT_EQ(ShownGame().PbpLineKinds[3], "G");
  EXPECT_EQ(g.PlayTextSide[2], 1);
  EXPECT_EQ(g.PlayTextSide[3], 2);

  // "in trouble" only on a d10 below 4.
  for (const auto& [face, trouble] : {std::pair{3, true}, std::pair{4, false}}) {
    g.PlayTextCount = 0;
    g.TurnoverKind = "GIVEAWAY";
    AppendPlayLine("Kaare passes to Tarvo");
    ScriptedRandom dice{Roll(face, 10), Roll(1, 20), Roll(1, 20)};
    DescribeTurnover();
    const Strings expected = trouble ? Strings{"Kaare passes to Tarvo", "in trouble", "Tarvo lost the puck"}
                                     : Strings{"Kaare passes to Tarvo", "he lost the puck"};
    EXPECT_EQ(Lines(), expected) << face;
  }

  g.PlayTextCount = 0;
  g.TurnoverKind = "LOST";
  ScriptedRandom dice{Roll(9, 10)};
  DescribeTurnover();
  EXPECT_EQ(Lines(), (Strings{"Tarvo lost the puck"}));
}

}  // namespace
}  // namespace engine
