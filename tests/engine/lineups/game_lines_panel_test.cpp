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

// The lines panel, the lineup grid and the shot video's steps all star a
// tired player alike.
TEST(TiredEnergyText, StarredAtSeventyNineAndBelow) {
  struct Case {
    int energy;
    const char* text;
  } cases[] = {{0, "0*"}, {79, "79*"}, {80, "80"}, {100, "100"}};
  for (const Case& c : cases) EXPECT_EQ(TiredEnergyText(c.energy), c.text) << c.energy;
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

// At a faceoff the panel turns to the side the faceoff names and draws it
// when a human coaches that side.
TEST_F(GameLinesPanelTest, FaceoffDrawsTheNamedHumanSide) {
  GameState& g = Game();
  league::Teams().LeagueTeams[lineup_test::kTeam[2]].City = "Vell Harbour   ";
  g.IceState = "FACEOFF-CENTER-2";
  DisplayGameLines();
  EXPECT_EQ(g.PuckSide, 2);
  EXPECT_EQ(g.LinesPanel.FrameCaption, "Vell Harbour Lines");
  EXPECT_EQ(g.LinesPanel.Forwards(1, 1), "P2-" + std::to_string(g.OnIce(1, 2)));
}

// Four on four and three on three: the unit rows the strength does not use
// keep the placeholder, the others name the units of the strength's slots.
TEST_F(GameLinesPanelTest, UnitRowsByStrengthAndFormation) {
  const std::string unused = "---------------------";
  struct Case {
    const char* what;
    int fourOnFour, threeOnThree, formation;
    int first;
    bool forwardRow[4];  // rows 1..3 of the first forward unit filled
    bool defenceRow[2];  // rows 0..1 of the first pair filled
  } cases[] = {
      {"4-4", 255, 0, 1, 20, {false, true, false, true}, {true, true}},
      {"3-3, formation 1", 0, 255, 1, 22, {false, true, false, true}, {true, false}},
      {"3-3, formation 2", 0, 255, 2, 22, {false, true, false, false}, {true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    GameState& g = Game();
    g.Period = 4;
    league::Rules().Overtime4on4 = static_cast<league::Byte>(c.fourOnFour);
    league::Rules().Overtime3on3 = static_cast<league::Byte>(c.threeOnThree);
    league::GamePlans(lineup_test::kTeam[1]).ThreeOnThreeUnit = static_cast<league::Byte>(c.formation);
    // The unit lists a player at every place, used at this strength or not.
    for (int k = 1; k <= 3; ++k) teams::Slots().LineMembers(4 * k - 3, 1, c.first) = static_cast<league::Byte>(k);
    for (int k = 1; k <= 2; ++k) teams::Slots().LineMembersB(12 + k, 1, c.first) = static_cast<league::Byte>(k);
    teams::LineMembersChanged();
    DisplayGameLines();
    const GameLinesPanel& panel = g.LinesPanel;
    EXPECT_EQ(panel.GroupFirst, c.first);
    EXPECT_EQ(panel.GroupLast, c.first + 1);
    for (int k = 1; k <= 3; ++k) {
      const int p = g.LineChoiceB(k, 1, c.first);
      if (c.forwardRow[k]) {
        EXPECT_EQ(panel.Forwards(k, 4), "P1-" + std::to_string(p)) << k;
        EXPECT_EQ(panel.Forwards(k, 6), "P1-" + std::to_string(g.LineChoiceB(k, 1, c.first + 1))) << k;
      } else {
        // Three on three the unit keeps every place: listed, but not shown.
        if (c.threeOnThree != 0) EXPECT_NE(p, 0) << k;
        EXPECT_EQ(panel.Forwards(k, 4), unused) << k;
      }
      EXPECT_EQ(panel.Forwards(k, 8), unused) << k;  // a group of two slots
    }
    for (int k = 1; k <= 2; ++k) {
      if (c.defenceRow[k - 1]) {
        EXPECT_EQ(panel.Defence(k - 1, 4), "P1-" + std::to_string(g.LineChoiceA(k, 1, c.first))) << k;
        EXPECT_EQ(panel.Defence(k - 1, 6), "P1-" + std::to_string(g.LineChoiceA(k, 1, c.first + 1))) << k;
      } else {
        EXPECT_NE(g.LineChoiceA(k, 1, c.first), 0) << k;
        EXPECT_EQ(panel.Defence(k - 1, 4), unused) << k;
        EXPECT_EQ(panel.Defence(k - 1, 1), "----------------");
        EXPECT_EQ(panel.Defence(k - 1, 2), "---");
      }
      EXPECT_EQ(panel.Defence(k - 1, 8), unused) << k;
    }
  }
}

// A player who came on while the side's change is pending is marked before
// his name; the mark needs the pending flag and the pending side.
TEST_F(GameLinesPanelTest, IncomingPlayersOfAPendingChangeAreMarked) {
  GameState& g = Game();
  DisplayGameLines();
  const int onIce = g.OnIce(2, 1);
  g.PrevOnIce = g.OnIce;
  g.PrevOnIce(2, 1) = onIce == 6 ? 7 : 6;
  struct Case {
    int flag, side;
    const char* mark;
  } cases[] = {{1, 1, "*"}, {0, 1, ""}, {1, 2, ""}};
  for (const Case& c : cases) {
    g.PlayFlagB = c.flag;
    g.PendingChangeSide = c.side;
    DisplayGameLines();
    EXPECT_EQ(g.LinesPanel.Forwards(2, 1), c.mark + ("P1-" + std::to_string(onIce))) << c.flag << c.side;
    EXPECT_EQ(g.LinesPanel.Forwards(1, 1), "P1-" + std::to_string(g.OnIce(1, 1)));  // unchanged: no mark
  }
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
