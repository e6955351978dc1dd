#include <gtest/gtest.h>

#include "commentary_fixture.h"
#include "engine/state_screen.h"
#include "league/rules_file.h"
#include "teams/team_slots.h"

namespace engine {
namespace {

using league::ScriptedRandom;
using Strings = std::vector<std::string>;

class SaveLinesTest : public CommentaryTest {
 protected:
  void SetUp() override {
    CommentaryTest::SetUp();
    Game().IceState = "OFFENSE-ZONE";
    Game().PlayResult = "SAVE";
    Game().SaveDestination = "SAVE";
    Goalie().GoalieRating = 50;
  }
  league::PlayerRecord& Goalie() { return teams::Slots().GamePlayers(2, 1); }
  league::StatLine& GoalieGame() { return Goalie().SeasonStats[3]; }
  league::StatLine& ShooterGame() { return teams::Slots().GamePlayers(1, 7).SeasonStats[3]; }
  std::string LogLine(int n) { return Game().PbpLines.at(static_cast<std::size_t>(n)); }
};

TEST_F(SaveLinesTest, MilestoneSavesOfAShutout) {
  struct Case {
    int savesBefore, goalsAgainst, period;
    Strings lines;
  } cases[] = {
      {29, 0, 3, {"saved by Rask", "save number 30 for Rask"}},
      {39, 0, 2, {"saved by Rask", "save number 40 for Rask!"}},
      {19, 0, 1, {"saved by Rask", "save number 20 for Rask"}},
      {19, 0, 2, {"saved by Rask"}},
      {9, 0, 1, {"saved by Rask"}},
      {29, 1, 3, {"saved by Rask"}},
  };
  for (const Case& c : cases) {
    Game().PlayTextCount = 0;
    Game().PbpLineCount = 0;
    Game().Period = c.period;
    GoalieGame().Saves = static_cast<league::Integer>(c.savesBefore);
    GoalieGame().GoalsAgainst = static_cast<league::Integer>(c.goalsAgainst);
    ScriptedRandom dice{Roll(2, 200), Roll(2, 10),   Roll(2, 7),    Roll(2, 3), Roll(100, 110),
                        Roll(1, 20),  Roll(50, 100), Roll(2, 1000), Roll(5, 10)};
    DescribeShotAndSave();
    EXPECT_EQ(Lines(), c.lines) << c.savesBefore << " " << c.period;
    EXPECT_EQ(Game().StepSound[1], 8);
    EXPECT_EQ(Game().FreezeDescribed, 0);
    EXPECT_EQ(LogLine(1), "Tarvo shot saved by Rask");
  }
}

// Who picks the puck up after a shot: taken back when the line before names
// him, from three lines on and never on a block; nothing on other results.
TEST_F(SaveLinesTest, PossessionAfterShotLooksBackFromThreeLines) {
  GameState& g = Game();
  struct Case {
    const char* result;
    int before;
    int count;
    int roll;
    const char* line;
  } cases[] = {
      {"SAVE", 2, 2, 2, ""},  {"SAVE", 1, 2, 2, "Tarvo has control"},   {"BLOCK", 2, 3, 3, "Tarvo has the puck"},
      {"MISS", 2, 2, 4, ""},  {"HIT", 0, 1, 5, "Tarvo in possession"}, {"GOAL", 2, 2, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.result) + " " + std::to_string(c.before));
    g.PlayTextCount = 0;
    for (int k = 1; k <= c.before; ++k) AppendPlayLine(k == c.before ? "Tarvo shoots" : "line");
    g.PlayResult = c.result;
    g.CarrierSide = 2;
    std::vector<float> script;
    if (c.roll > 0) script = {Roll(c.roll, 10), Roll(1, 20)};
    ScriptedRandom dice(script);
    DescribePossessionAfterShot();
    EXPECT_EQ(g.PlayTextCount, c.count);
    if (*c.line) {
      EXPECT_EQ(LastLine(), c.line);
      EXPECT_EQ(g.PlayTextSide[c.count], 2);
    }
    if (c.roll > 0) EXPECT_EQ(g.LastNamedPlayer, "Tarvo");
    EXPECT_EQ(dice.Used(), script.size());
  }
}

// An empty name matches every line: with three lines the possession line is
// taken back, except after a block.
TEST_F(SaveLinesTest, PossessionAfterShotWithAnEmptyName) {
  for (const char* result : {"SAVE", "BLOCK"}) {
    SCOPED_TRACE(result);
    GameState& g = Game();
    g.PlayTextCount = 0;
    AppendPlayLine("line");
    AppendPlayLine("Tarvo shoots");
    g.PlayResult = result;
    g.ActorName = "";
    g.CarrierSide = 1;
    ScriptedRandom dice{Roll(1, 10), Roll(1, 20)};
    DescribePossessionAfterShot();
    EXPECT_EQ(g.PlayTextCount, std::string(result) == "BLOCK" ? 3 : 2);
    EXPECT_EQ(g.LastNamedPlayer, "");
    EXPECT_EQ(dice.Used(), 2u);
  }
}

TEST_F(SaveLinesTest, HeldSaveIsOneLineWithoutTheSaveSound) {
  GameState& g = Game();
  g.SaveDestination = "FREEZE";
  g.ShotKind = "WRIST";
  ScriptedRandom dice{Roll(2, 200), Roll(2, 10), Roll(2, 7), Roll(1, 3), Roll(2, 6)};
  DescribeShotAndSave();
  EXPECT_EQ(Lines(), (Strings{"Rask saves it and holds on"}));
  EXPECT_EQ(LogLine(1), "Tarvo wrist shot saved and held by Rask");
  EXPECT_EQ(g.FreezeDescribed, 1);
  EXPECT_EQ(g.StepSound[1], 0);
  EXPECT_EQ(dice.Used(), 5u);
  DescribeGoalieFreeze();  // already told: nothing more
  EXPECT_EQ(g.PlayTextCount, 1);
}

TEST_F(SaveLinesTest, GoalieWithoutHisStickMakesNoStickSave) {
  Game().PlayerGameFlagB(2, 1) = 1;
  ScriptedRandom dice{Roll(2, 200), Roll(2, 10),    Roll(2, 7),  Roll(2, 3),    Roll(40, 110),
                      Roll(1, 20),  Roll(100, 110), Roll(1, 20), Roll(50, 100), Roll(2, 1000)};
  DescribeShotAndSave();
  EXPECT_EQ(Lines(), (Strings{"saved by Rask"}));
  EXPECT_EQ(dice.Used(), 10u);
}

TEST_F(SaveLinesTest, AcrobaticSaveRaisesTheGreatSaveBanner) {
  GameState& g = Game();
  g.SaveDestination = "GOALIE-PASS";
  g.OtherSide = 2;
  // Upgrade chain: rating 50 beats the roll of 30, then the acrobatic phrase.
  ScriptedRandom dice{Roll(2, 200), Roll(2, 10), Roll(2, 7),  Roll(2, 3),  Roll(3, 100), Roll(1, 20),  Roll(30, 100),
                      Roll(1, 20),  Roll(1, 3),  Roll(1, 20), Roll(2, 10), Roll(1, 80),  Roll(5, 100), Roll(2, 1000)};
  DescribeShotAndSave();
  EXPECT_EQ(Lines(), (Strings{"Rask with an acrobatic save!!"}));
  EXPECT_EQ(g.AcrobaticSave, 1);
  EXPECT_EQ(ShownGame().PbpLineKinds[1], "S");
}

TEST_F(SaveLinesTest, SaveAtAnEmptyNetIsOnlyLogged) {
  Game().PlaySideTable[2] = 1;
  ScriptedRandom dice{Roll(2, 200), Roll(2, 10)};
  DescribeShotAndSave();
  EXPECT_EQ(Game().PlayTextCount, 0);
  EXPECT_EQ(LogLine(1), "Tarvo shot saved by Rask");
}

TEST_F(SaveLinesTest, ShooterWithManyShotsAndNoGoal) {
  struct Case {
    int shotsBefore;
    std::vector<float> dice;
    Strings lines;
  } cases[] = {
      {9, {Roll(2, 3), Roll(2, 5), Roll(5, 10)}, {"Tarvo with 10 shots, no goals"}},
      {14, {Roll(2, 3), Roll(2, 5), Roll(2, 10)}, {"Tarvo with 15 shots, and nothing to show for it"}},
      {7, {Roll(2, 3), Roll(1, 5)}, {}},  // 8th shot: only on a roll of 3 giving 1
      {7, {Roll(1, 3), Roll(2, 5), Roll(9, 10)}, {"Tarvo with 8 shots, no goals"}},
  };
  for (const Case& c : cases) {
    Game().PlayTextCount = 0;
    ShooterGame().ShotsOnGoal = static_cast<league::Integer>(c.shotsBefore);
    ScriptedRandom dice(c.dice);
    DescribeShotsWithoutGoal();
    EXPECT_EQ(Lines(), c.lines) << c.shotsBefore;
    EXPECT_EQ(dice.Used(), c.dice.size());
  }
}

TEST_F(SaveLinesTest, DeflectionLineForms) {
  Game().ActorName = "Ilves";
  {
    ScriptedRandom dice{Roll(4, 10), Roll(1, 20)};
    DescribeDeflection();
  }
  {
    ScriptedRandom dice{Roll(5, 10), Roll(1, 20)};
    DescribeDeflection();
  }
  EXPECT_EQ(Lines(), (Strings{"Ilves with the deflection", "redirected by Ilves"}));
  EXPECT_EQ(Game().PlayTextSide[2], 1);
}

}  // namespace
}  // namespace engine
