#include <gtest/gtest.h>

#include <vector>

#include "engine/game_copy.h"
#include "engine/lineups/lineups.h"
#include "league/dice.h"
#include "league/labels.h"
#include "league/team_file.h"
#include "lineup_fixture.h"

namespace engine {
namespace {

using lineup_test::LineupTest;

class GameLinesPanelTest : public LineupTest {
 protected:
  void SetUp() override {
    LineupTest::SetUp();
    league::LoadWordTables();
    league::SeedRandom(12);
    StartGame();
    auto& prog = league::Program();
    prog.GameScreenShown = "Y";
    prog.SideControl = {"C", "H", "H"};
    auto& team = league::Teams().LeagueTeams[lineup_test::kTeam[1]];
    team.City = "Port Merrow";
    team.Abbrev = "PMW";
    Game().NoDisplay = 0;
    Game().IceState = "NEUTRAL-ZONE";
    Game().PuckSide = 1;
  }
};

TEST_F(GameLinesPanelTest, PowerPlayUnitsAndTheTiredMark) {
  GameState& g = Game();
  g.InPenaltyBox(2, 5) = 1;  // five on four
  g.Energy(1, g.OnIce(1, 1)) = 75;
  DisplayGameLines();
  const GameLinesPanel& panel = g.LinesPanel;
  EXPECT_EQ(panel.FrameCaption, "Port Merrow Lines");
  EXPECT_EQ(panel.GroupFirst, 7);
  EXPECT_EQ(panel.GroupLast, 10);
  EXPECT_EQ(panel.Forwards(1, 0), "LW");
  EXPECT_EQ(panel.Forwards(1, 1), "P1-" + std::to_string(g.OnIce(1, 1)));
  EXPECT_EQ(panel.Forwards(1, 2), "75*");
  EXPECT_EQ(panel.Forwards(0, 1), "PMW   ");
  EXPECT_EQ(panel.Forwards(0, 4), " Line 1");
  // Column pair 4/5 is power-play unit 1, 6/7 unit 2.
  EXPECT_EQ(panel.Forwards(2, 4), "P1-" + std::to_string(g.LineChoiceB(2, 1, 7)));
  EXPECT_EQ(panel.Forwards(2, 6), "P1-" + std::to_string(g.LineChoiceB(2, 1, 8)));
  EXPECT_EQ(panel.Defence(0, 4), "P1-" + std::to_string(g.LineChoiceA(1, 1, 7)));
  EXPECT_EQ(panel.DefenceHeader(4), "Pair 1");
  EXPECT_EQ(panel.ForwardsHeader(11), "+  ");
  EXPECT_EQ(panel.Locked, 0);
}

TEST_F(GameLinesPanelTest, FourOnFourLeavesTheCentreRowAndARushLocks) {
  GameState& g = Game();
  g.Period = 4;
  league::Rules().Overtime4on4 = 255;
  g.IceState = "RUSH";
  DisplayGameLines();
  const GameLinesPanel& panel = g.LinesPanel;
  EXPECT_EQ(panel.GroupFirst, 20);
  EXPECT_EQ(panel.Forwards(2, 4), "---------------------");
  EXPECT_EQ(panel.Forwards(2, 1), "----------------");  // the centre is off
  EXPECT_EQ(panel.Forwards(2, 2), "---");
  EXPECT_EQ(panel.Locked, 1);
  EXPECT_EQ(panel.FrameCaption, "Line Changes Locked");
}

TEST_F(GameLinesPanelTest, FaceoffTurnsToTheSideNamedAndSkipsTheComputer) {
  GameState& g = Game();
  league::Program().SideControl = {"C", "H", "C"};
  g.IceState = "FACEOFF-CENTER-2";
  DisplayGameLines();
  EXPECT_EQ(g.PuckSide, 2);
  EXPECT_EQ(g.LinesPanel.FrameCaption, "");  // a computer side: nothing drawn
}

// The panel runs the unit selection on the game's own dice: the dice it
// draws are spent, as the selection alone spends them.
TEST_F(GameLinesPanelTest, TheUnitSelectionSpendsTheGamesDice) {
  const std::vector<float> script(400, 0.5f);
  std::size_t alone = 0;
  {
    const GameCopy kept;
    league::ScriptedRandom dice{script, true};
    CountAvailableSkaters();
    SelectUnitsForSituation(1);
    alone = dice.Used();
    kept.Restore();
  }
  ASSERT_GT(alone, 0u);
  league::ScriptedRandom dice{script, true};
  DisplayGameLines();
  EXPECT_EQ(dice.Used(), alone);
}

}  // namespace
}  // namespace engine
