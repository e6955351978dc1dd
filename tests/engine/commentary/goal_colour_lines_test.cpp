#include <gtest/gtest.h>

#include "commentary_fixture.h"
#include "league/program_state.h"
#include "teams/team_slots.h"

namespace engine {
namespace {

using league::ScriptedRandom;
using Strings = std::vector<std::string>;

class GoalColourTest : public CommentaryTest {
 protected:
  void SetUp() override {
    CommentaryTest::SetUp();
    GameState& g = Game();
    g.PlayResult = "GOAL";
    g.ShotKind = "WRIST";
    g.Goals[1] = 1, g.Goals[2] = 2;
    teams::Slots().GamePlayers(1, 7).SeasonStats[2].Goals = 9;
  }
};

TEST_F(GoalColourTest, GoalCountsSeasonLineAndTheTie) {
  struct Case {
    int before;
    const char* gameType;
    const char* playoff;
    std::vector<float> countDice;
    Strings lines;
  } cases[] = {
      {2,
       "L",
       "N",
       {Roll(5, 10)},
       {"a hat trick for Tarvo!", "goal #10 on the year for Tarvo", "that ties the game at 2"}},
      {5,
       "L",
       "N",
       {},
       {"what a game for Tarvo!", "6 goals today!!", "goal #10 on the year for Tarvo", "that ties the game at 2"}},
      // Four before is still a count line; five before is "what a game".
      {4, "L", "N", {}, {"5 goals today for Tarvo!", "goal #10 on the year for Tarvo", "that ties the game at 2"}},
      {1, "L", "N", {}, {"goal #10 on the year for Tarvo", "that ties the game at 2"}},
      {3, "E", "N", {}, {"4 goals today for Tarvo!", "that ties the game at 2"}},
      {0, "P", "Y", {}, {"goal #10 of the playoffs for Tarvo", "that ties the game at 2"}},
  };
  for (const Case& c : cases) {
    Game().PlayTextCount = 0;
    teams::Slots().GamePlayers(1, 7).SeasonStats[3].Goals = static_cast<league::Byte>(c.before);
    league::Program().GameType = c.gameType;
    league::Program().PlayoffGame = c.playoff;
    std::vector<float> script = {Roll(2, 25), Roll(2, 25), Roll(2, 5),  Roll(2, 10),
                                 Roll(2, 5),  Roll(2, 10), Roll(8, 10), Roll(2, 5)};
    script.insert(script.end(), c.countDice.begin(), c.countDice.end());
    ScriptedRandom dice(script);
    DescribeScoringChance();
    EXPECT_EQ(Lines(), c.lines) << c.before << " " << c.gameType;
    EXPECT_EQ(dice.Used(), script.size());
  }
}

TEST_F(GoalColourTest, OvertimeWinnerEndsTheColour) {
  GameState& g = Game();
  g.GoalieOtLoss = 1;
  ScriptedRandom dice{Roll(2, 25), Roll(2, 25), Roll(2, 5), Roll(2, 10), Roll(2, 5),
                      Roll(2, 10), Roll(8, 10), Roll(2, 5), Roll(5, 10)};
  DescribeScoringChance();
  EXPECT_EQ(Lines(), (Strings{"Kestrel wins!"}));
}

TEST_F(GoalColourTest, CornerRefinedFromTheShotLine) {
  GameState& g = Game();
  g.PuckSide = 2, g.OtherSide = 1;
  g.ShooterSlot = 1;
  g.ActorName = "Rask";
  g.GoalieName = "Mikko";
  g.Goals[1] = 5, g.Goals[2] = 1;  // down by four: no catchphrase
  AppendPlayLine("Rask fires it glove side high");
  AppendPlayLine("GOAL!");
  // Nobody holds the first assist, and the empty name is found in every line:
  // the great-pass rolls are drawn though they cannot apply.
  ScriptedRandom dice{Roll(1, 8),  Roll(1, 3),  Roll(1, 5),
                      Roll(2, 25), Roll(1, 25),               // no bad defence; catchphrase roll, but down by 4
                      Roll(2, 5),  Roll(2, 10), Roll(2, 5),   // no announcer calls
                      Roll(2, 10),                            // short name
                      Roll(1, 10), Roll(1, 6),  Roll(1, 20),  // generic: "glove side"
                      Roll(1, 20), Roll(2, 2),                // refined high: phrase 168
                      Roll(2, 5),                             // no power play
                      Roll(1, 3)};                            // down by three after it
  DescribeScoringChance();
  EXPECT_EQ(Lines(), (Strings{"Rask fires it glove side high", "GOAL!", "Mikko got beat glove side high",
                              "goal #1 on the year for Rask", "but they're still way behind"}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(GoalColourTest, HomeAnnouncerCalls) {
  GameState& g = Game();
  g.PuckSide = 2, g.OtherSide = 1;
  g.ShooterSlot = 1;
  g.ActorName = "Rask";
  g.Goals[1] = 5;
  teams::Slots().GamePlayers(2, 1).UniformNumber = "31";
  league::ScriptedRandom dice{Roll(2, 25), Roll(2, 25), Roll(1, 5),  Roll(1, 10), Roll(1, 10),
                              Roll(2, 5),  Roll(2, 10), Roll(8, 10), Roll(2, 5),  Roll(2, 3)};
  DescribeScoringChance();
  EXPECT_EQ(Lines(), (Strings{"HANNU RASK!", "number 31!", "goal #1 on the year for Rask"}));
}

}  // namespace
}  // namespace engine
