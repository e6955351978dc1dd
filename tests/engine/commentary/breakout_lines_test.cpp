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

TEST_F(BreakoutLinesTest, ExhibitionsHaveNoLastGameRemark) {
  league::Program().GameType = "E";
  teams::Slots().GamePlayers(1, 11).LastGameGoals = 3;
  ScriptedRandom dice{Roll(3, 3), Roll(4, 5), Roll(1, 5), Roll(1, 3), Roll(1, 20), Roll(20, 33), Roll(1, 3)};
  DescribeBreakoutPass();
  EXPECT_EQ(Game().PlayTextCount, 2);
}

}  // namespace
}  // namespace engine
