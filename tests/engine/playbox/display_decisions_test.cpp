// The saved ice display the rink view takes for zone play.
#include <gtest/gtest.h>

#include <vector>

#include "engine/game_state.h"
#include "engine/playbox/display_decisions.h"
#include "engine/state_screen.h"
#include "league/dice.h"
#include "league/ice_display_file.h"
#include "support/fixture.h"

namespace {

using engine::Game;
using engine::GameState;

class DisplayDecisionsTest : public testing_support::ProgramTest {
 protected:
  // Display n of the saved table: zone, manpower, carrier, spots 1..5 = spot.
  static league::IceDisplayRecord& Display(int n, const char* zone, const char* manpower, int carrier, int spot) {
    league::IceDisplayTable& t = league::SavedIceDisplays();
    t.IceDisplaysCount = std::max<league::Integer>(t.IceDisplaysCount, static_cast<league::Integer>(n));
    league::IceDisplayRecord& d = t.IceDisplays[n];
    d.DisplayInUse = 1;
    d.DisplayZone = zone;
    d.DisplayManpower = manpower;
    d.DisplayPuckCarrier = static_cast<league::Byte>(carrier);
    for (int k = 1; k <= 6; ++k) {
      d.DisplayFlags[k] = static_cast<league::Byte>(spot);
      d.AttackX[k] = 0.1 * k;
      d.AttackY[k] = 0.3;
      d.DefendX[k] = 0.2;
      d.DefendY[k] = 0.05 * k;
    }
    return d;
  }
  static GameState& Situation(const char* state, const char* manpower) {
    GameState& g = Game();
    g.IceState = state;
    g.Manpower = manpower;
    g.PuckSide = 1;
    g.OtherSide = 2;
    return g;
  }
};

TEST_F(DisplayDecisionsTest, NoSavedDisplayDrawsNothingAndChangesNothing) {
  GameState& g = Situation("DEFENSE-ZONE", "5-5");
  g.PlayStep = 3;
  league::ScriptedRandom dice{};
  engine::FindIceDisplay();
  EXPECT_EQ(dice.Used(), 0u);
  EXPECT_EQ(g.PlayStep, 3);
  EXPECT_EQ(g.GameWordA, 0);
}

TEST_F(DisplayDecisionsTest, ManpowerZoneAndCarrierDecideTheDisplay) {
  Display(1, "NEUTRAL", "5-5", 2, 1);
  Display(2, "DEFENSE", "5-4", 5, 1);
  Display(3, "DEFENSE", "5-5", 4, 1);
  GameState& g = Situation("DEFENSE-ZONE", "4-4");
  g.PlayStep = 1;
  {
    // Draws 1 (wrong zone), 2 ("5-4" never serves "4-4"), 3 (a "5-5" does).
    league::ScriptedRandom dice({0.0f, 0.4f, 0.9f}, true);
    engine::FindIceDisplay();
    EXPECT_EQ(dice.Used(), 3u);
  }
  EXPECT_EQ(g.GameWordA, 3);
  EXPECT_EQ(g.PlayStep, 4);  // the carrier comes from the display
  EXPECT_DOUBLE_EQ(engine::ShownGame().IcePositionX(1, 2), 0.2);
  EXPECT_DOUBLE_EQ(engine::ShownGame().IcePositionY(2, 3), 0.15);

  // At three on three a display carrier on position 5 becomes 4.
  Display(3, "DEFENSE", "3-3", 5, 1);
  Situation("DEFENSE-ZONE", "3-3");
  {
    league::ScriptedRandom dice({0.9f}, true);
    engine::FindIceDisplay();
  }
  EXPECT_EQ(g.PlayStep, 4);
}

TEST_F(DisplayDecisionsTest, OffensiveDisplayMustMatchTheCarriersSpotAndAPendingOneIsUsedOnce) {
  Display(1, "OFFENSE", "5-5", 1, 2);
  Display(2, "OFFENSE", "5-5", 1, 4).AttackY[4] = 0.7;
  GameState& g = Situation("OFFENSE-ZONE", "5-5");
  g.PlayStep = 3;
  g.AttackerSpot[3] = 4;
  g.BlockerPosition = 0;
  {
    league::ScriptedRandom dice({0.0f, 0.9f}, true);
    engine::FindIceDisplay();
  }
  EXPECT_EQ(g.GameWordA, 2);
  EXPECT_EQ(g.PlayStep, 3);  // the offensive zone keeps its carrier
  // Attacking defencemen deep in the zone stand at the point.
  EXPECT_DOUBLE_EQ(engine::ShownGame().IcePositionY(1, 4), 0.55);
  EXPECT_DOUBLE_EQ(engine::ShownGame().IcePositionY(1, 5), 0.3);
  g.PendingIceDisplay = 1;
  {
    league::ScriptedRandom dice({0.9f}, true);
    engine::FindIceDisplay();
  }
  EXPECT_EQ(g.GameWordA, 1);
  EXPECT_EQ(g.PendingIceDisplay, 0);
}

// The search gives up its tests by the draw count: the forecheck after 1000
// draws, the manpower after 5000, everything after 10000.
TEST_F(DisplayDecisionsTest, TheSearchGivesUpItsTestsByTheDrawCount) {
  struct Case {
    const char* what;
    const char* zone;
    const char* manpower;
    int forecheckers;
    std::size_t draws;
  };
  // The draws after the choice (the shooter list's) are the same each time:
  // the first case, taken at once, counts them.
  std::size_t after = 0;
  for (const Case& c : {Case{"all fits", "DEFENSE", "5-5", 3, 1},
                        Case{"fewer forecheckers", "DEFENSE", "5-5", 0, 1001},
                        Case{"another manpower", "DEFENSE", "5-4", 3, 5001},
                        Case{"another zone", "OFFENSE", "5-5", 3, 10001}}) {
    SCOPED_TRACE(c.what);
    league::IceDisplayRecord& d = Display(1, c.zone, c.manpower, 2, 1);
    d.DisplayForecheckers = static_cast<league::Byte>(c.forecheckers);
    GameState& g = Situation("DEFENSE-ZONE", "5-5");
    g.SideWordsA[2] = 3;
    g.PendingIceDisplay = 0;
    league::ScriptedRandom dice(std::vector<float>(12000, 0.0f));
    engine::FindIceDisplay();
    if (c.draws == 1) after = dice.Used() - 1;
    EXPECT_EQ(dice.Used() - after, c.draws);
    EXPECT_EQ(g.GameWordA, 1);
  }
}

TEST_F(DisplayDecisionsTest, ADisplayOfAnotherSituationNoLongerStands) {
  GameState& g = Situation("NEUTRAL-ZONE", "5-5");
  g.GameWordA = 3;
  g.DisplayChoiceState = "NEUTRAL-ZONE";
  engine::ForgetIceDisplayOfAnotherSituation();
  EXPECT_EQ(g.GameWordA, 3);
  g.IceState = "DEFENSE-ZONE";
  engine::ForgetIceDisplayOfAnotherSituation();
  EXPECT_EQ(g.GameWordA, 0);
  EXPECT_EQ(g.DisplayChoiceState, "DEFENSE-ZONE");
}

}  // namespace
