#include <gtest/gtest.h>

#include "commentary_fixture.h"
#include "league/program_state.h"
#include "teams/team_slots.h"

namespace engine {
namespace {

using league::ScriptedRandom;
using Strings = std::vector<std::string>;

using BreakoutLinesTest = CommentaryTest;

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
  g.PlayTextCount = 0;
  {
    ScriptedRandom dice{Roll(3, 3), Roll(4, 5), Roll(1, 5), Roll(1, 3), Roll(1, 20), Roll(7, 33), Roll(1, 3)};
    DescribeBreakoutPass();
  }
  EXPECT_EQ(Lines(), (Strings{"Ilves has control", "sent ahead to open ice", "picked up by Mikko"}));
}

TEST_F(BreakoutLinesTest, HolderOffTheIceIsReplacedByADrawnDefencemanAndTheDefensiveEndIsTold) {
  GameState& g = Game();
  g.PlayResult = "TO-DEFENSE";
  g.PlayStartIceState = "DEFENSE-ZONE";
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
    g.NewCarrierSlot = 12;
    ScriptedRandom dice{Roll(3, 3),  Roll(1, 3),    Roll(c.roll, 70), Roll(2, 2),    Roll(1, 3),    Roll(50, 100),
                        Roll(1, 3),  Roll(50, 100), Roll(50, 100),    Roll(2, 200),  Roll(50, 100), Roll(50, 100),
                        Roll(50, 100), Roll(5, 10), Roll(2, 100),     Roll(1, 3),    Roll(2, 150),  Roll(2, 200)};
    DescribeBreakout();
    EXPECT_EQ(Lines(), (Strings{c.line, ".."}));
    EXPECT_EQ(dice.Used(), 18u);
  }
}

TEST_F(BreakoutLinesTest, ExhibitionsHaveNoLastGameRemark) {
  league::Program().GameType = "E";
  teams::Slots().GamePlayers(1, 11).LastGameGoals = 3;
  ScriptedRandom dice{Roll(3, 3), Roll(4, 5), Roll(1, 5), Roll(1, 3), Roll(1, 20), Roll(20, 33), Roll(1, 3)};
  DescribeBreakoutPass();
  EXPECT_EQ(Game().PlayTextCount, 2);
}

}  // namespace
}  // namespace engine
