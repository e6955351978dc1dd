#include <gtest/gtest.h>

#include "commentary_fixture.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "teams/team_slots.h"

namespace engine {
namespace {

using league::ScriptedRandom;
using Strings = std::vector<std::string>;

using SituationLinesTest = CommentaryTest;

TEST_F(SituationLinesTest, LineThreeOfATwentyCharacterCityFallsBackToTheShortForm) {
  GameState& g = Game();
  league::Teams().LeagueTeams[1].City = "Kestrel Harbour City";  // 20 characters
  g.LineChanged[1] = 1;
  // Ilves, Tarvo and Kaare are forward line 3; Tarvo has 120 real-life points.
  for (int pos = 1; pos <= 3; ++pos) teams::Slots().LineMembers(g.OnIce(pos, 1), 1, 3) = static_cast<league::Byte>(pos);
  teams::Slots().GamePlayers(1, 7).SeasonStats[1].Goals = 50;
  teams::Slots().GamePlayers(1, 7).SeasonStats[1].Assists = 70;
  // The home side's nickname die is drawn for the visitors too.
  ScriptedRandom dice{Roll(7, 10), Roll(2, 3),                             // "with a line change", no nickname
                      Roll(1, 20), Roll(2, 2),  Roll(1, 40), Roll(5, 10),  // the star names the line
                      Roll(1, 4),                                          // no home side here
                      Roll(1, 3),  Roll(1, 10), Roll(2, 3)};               // "line three on the ice for"
  DescribeLineChange();
  EXPECT_EQ(Lines(), (Strings{"three line on the ice for Kestrel Harbour City", ".."}));
  EXPECT_EQ(g.SlotFlagC[1], 2);
  EXPECT_EQ(g.PlayTextSide[1], 1);
  EXPECT_EQ(dice.Used(), 10u);
}

// A fourth line keeps its star's name: the number die is drawn and a 1 on it
// changes nothing. The home side's nickname form takes the star's name too.
TEST_F(SituationLinesTest, FourthLineKeepsTheStarsName) {
  GameState& g = Game();
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE(side);
    g.PlayTextCount = 0;
    g.LineChanged[1] = side == 1 ? 1 : 0;
    g.LineChanged[2] = side == 2 ? 1 : 0;
    for (int pos = 1; pos <= 3; ++pos) {
      const int slot = side * 10 + pos;
      g.OnIce(pos, side) = slot;
      teams::Slots().GamePlayers(side, slot).TeamCode = static_cast<league::Integer>(side);
      teams::Slots().LineMembers(slot, side, 4) = static_cast<league::Byte>(pos);
      teams::Weights().PlayerShortNames(side, slot) = "Forward" + std::to_string(pos);
    }
    g.SkatersOnIce[side] = 5;
    teams::Slots().GamePlayers(side, side * 10 + 2).SeasonStats[1].Goals = 60;
    teams::Slots().GamePlayers(side, side * 10 + 2).SeasonStats[1].Assists = 50;
    ScriptedRandom dice{Roll(7, 10), Roll(2, 3),                             // "<city> with a line change"
                        Roll(1, 20), Roll(2, 2),  Roll(1, 40), Roll(1, 10),  // 110 points: named
                        Roll(1, 4),  Roll(1, 3)};                            // nickname die, number die
    DescribeLineChange();
    const std::string city = TeamName(side);
    const std::string named = side == 2 ? "Forward2 line for the " + TeamNickname(2) : "Forward2 line for " + city;
    EXPECT_EQ(Lines(), (Strings{named, ".."}));
    EXPECT_EQ(dice.Used(), 8u);
  }
}

TEST_F(SituationLinesTest, BothSidesChangeInOneLine) {
  Game().LineChanged[1] = Game().LineChanged[2] = 1;
  ScriptedRandom dice{Roll(2, 10)};
  DescribeLineChange();
  EXPECT_EQ(Lines(), (Strings{"both teams change on the fly"}));
}

TEST_F(SituationLinesTest, OrdinaryOffsideWithTheBuiltInPhrases) {
  GameState& g = Game();
  g.PlayCall = "PENETRATE";  // the zone entry writes nothing on a penetration
  g.PuckDumpedIn = 1;
  g.ZoneEntryForced = 1;
  ScriptedRandom dice{Roll(2, 20), Roll(3, 10), Roll(1, 20)};
  DescribeOffside();
  EXPECT_EQ(Lines(), (Strings{"offside is called"}));
  EXPECT_EQ(g.StepSound[1], 2);
  EXPECT_EQ(g.PbpLines[1], "offside called against Kestrel");
  EXPECT_EQ(g.PuckDumpedIn, 0);
  EXPECT_EQ(g.TwoLinePassCalled, 0);
}

TEST_F(SituationLinesTest, TwoLinePassWhereTheLeagueForbidsIt) {
  GameState& g = Game();
  league::Rules().TwoLinePassNotAllowed = 1;
  g.CarrierName = "Tarvo";
  ScriptedRandom dice{Roll(1, 20), Roll(3, 5), Roll(6, 10), Roll(1, 20), Roll(1, 20)};
  DescribeOffside();
  EXPECT_EQ(Lines(), (Strings{"long pass to Kaare", "that's a 2 line pass"}));
  EXPECT_EQ(g.StepSound[1], 3);
  EXPECT_EQ(g.StepSound[2], 2);
  EXPECT_EQ(g.PbpLines[1], "Kestrel called for a 2 line pass");
  EXPECT_EQ(g.TwoLinePassCalled, 1);
}

TEST_F(SituationLinesTest, SituationAsAPossessionStarts) {
  GameState& g = Game();
  g.IceState = "NEUTRAL-ZONE";
  g.ClockSeconds = 45;
  g.Goals[1] = 2, g.Goals[2] = 1;
  g.SkatersOnIce[2] = 4;
  ScriptedRandom dice{Roll(3, 3), Roll(1, 17), Roll(1, 500), Roll(7, 10), Roll(2, 3),  // score
                      Roll(2, 4), Roll(1, 2),  Roll(1, 10)};                           // no manpower; time
  DescribeOffensiveSetup();
  EXPECT_EQ(Lines(), (Strings{"Kestrel leads 2-1", ":45 until the horn sounds"}));
  g.PlayTextCount = 0;
  ScriptedRandom dice2{Roll(3, 3), Roll(2, 17), Roll(1, 500), Roll(1, 4), Roll(9, 10), Roll(2, 3)};
  DescribeOffensiveSetup();
  EXPECT_EQ(Lines(), (Strings{"Kestrel is on the powerplay", ".."}));
}

}  // namespace
}  // namespace engine
