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

// With nothing saved there is nothing to choose: no dice, and the carrier,
// the spots and the places stay as they were. One saved record, however
// empty, is searched for and taken whole after the 10001st draw.
TEST_F(DisplayDecisionsTest, NoSavedDisplayDrawsNothingButOneEmptyRecordIsTaken) {
  for (int saved : {0, 1}) {
    SCOPED_TRACE(saved);
    if (saved == 1) {
      league::IceDisplayTable& t = league::SavedIceDisplays();
      t.IceDisplays[1] = league::IceDisplayRecord{};
      t.IceDisplaysCount = 1;
    }
    GameState& g = Situation("DEFENSE-ZONE", "5-5");
    g.PlayStep = 3;
    g.GameWordA = 0;
    g.PendingIceDisplay = 0;
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 5; ++k) {
        engine::ShownGame().IcePositionX(side, k) = 0.1 * k;
        engine::ShownGame().IcePositionY(side, k) = 0.5;
      }
    std::size_t used = 0;
    {
      league::ScriptedRandom dice(std::vector<float>(12000, 0.5f));
      engine::FindIceDisplay();
      used = dice.Used();
    }
    if (saved == 0) {
      EXPECT_EQ(used, 0u);
      EXPECT_EQ(g.GameWordA, 0);
      EXPECT_EQ(g.PlayStep, 3);
    } else {
      EXPECT_GE(used, 10001u);
      EXPECT_EQ(g.GameWordA, 1);
      EXPECT_EQ(g.PlayStep, 0);
    }
    EXPECT_DOUBLE_EQ(engine::ShownGame().IcePositionX(1, 2), saved == 0 ? 0.2 : 0.0);
    EXPECT_DOUBLE_EQ(engine::ShownGame().IcePositionY(2, 4), saved == 0 ? 0.5 : 0.0);
  }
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

// Draws the search takes for one display in the table (every draw gives
// it): 1 when it fits at once, else the count at which its test gives way.
class DisplaySearchTest : public DisplayDecisionsTest {
 protected:
  // The dice after the choice (the shooter list's) are the same for every
  // row: a display taken at once counts them.
  std::size_t Draws(const char* state, const char* manpower) {
    Situation(state, manpower);
    Game().PendingIceDisplay = 0;
    league::ScriptedRandom dice(std::vector<float>(12000, 0.0f));
    engine::FindIceDisplay();
    return dice.Used();
  }
};

TEST_F(DisplaySearchTest, AFiveOnFiveDisplayServesTheOtherStrengthsAndAThreeManOneTheThreeManSituations) {
  struct Case {
    const char* shown;
    const char* now;
    std::size_t draws;
  };
  Display(1, "DEFENSE", "5-5", 2, 1);
  Game().SideWordsA[2] = 0;
  const std::size_t after = Draws("DEFENSE-ZONE", "5-5") - 1;
  for (const Case& c : {Case{"5-5", "5-4", 1}, Case{"5-5", "4-4", 1}, Case{"5-5", "4-5", 1}, Case{"5-5", "3-3", 1},
                        Case{"5-5", "3-4", 5001}, Case{"3-3", "3-4", 1}, Case{"3-4", "3-5", 1},
                        Case{"3-3", "3-3", 1}, Case{"3-3", "5-5", 5001}, Case{"5-4", "5-5", 5001},
                        Case{"4-4", "5-5", 5001}, Case{"5-4", "4-4", 5001}}) {
    SCOPED_TRACE(std::string(c.shown) + " for " + c.now);
    Display(1, "DEFENSE", c.shown, 2, 1);
    Game().SideWordsA[2] = 0;
    EXPECT_EQ(Draws("DEFENSE-ZONE", c.now) - after, c.draws);
    EXPECT_EQ(Game().GameWordA, 1);
  }
}

TEST_F(DisplaySearchTest, ForecheckersAtLeastThoseSentLessOneOrAfterAThousandDraws) {
  struct Case {
    int sent, shownLessOne;
    std::size_t draws;
  };
  Display(1, "DEFENSE", "5-5", 2, 1);
  const std::size_t after = Draws("DEFENSE-ZONE", "5-5") - 1;
  for (const Case& c : {Case{3, 2, 1}, Case{3, 1, 1001}, Case{1, 0, 1}, Case{2, 0, 1001}, Case{0, 0, 1}}) {
    SCOPED_TRACE(std::to_string(c.sent) + " sent, index " + std::to_string(c.shownLessOne));
    Display(1, "DEFENSE", "5-5", 2, 1).DisplayForecheckers = static_cast<league::Byte>(c.shownLessOne);
    Game().SideWordsA[2] = c.sent;
    EXPECT_EQ(Draws("DEFENSE-ZONE", "5-5") - after, c.draws);
  }
  // The neutral zone asks nothing of the forecheck.
  Display(1, "NEUTRAL", "5-5", 2, 1).DisplayForecheckers = 0;
  Game().SideWordsA[2] = 3;
  EXPECT_EQ(Draws("NEUTRAL-ZONE", "5-5") - after, 1u);
}

TEST_F(DisplaySearchTest, TheCarriersSpotMustMatchUnlessNoCarrierOrADefencemanAfterFiveThousand) {
  struct Case {
    int carrier, spotNow;
    std::size_t draws;
  };
  for (const Case& c : {Case{0, 4, 1}, Case{3, 2, 1}, Case{3, 4, 10001}, Case{4, 4, 5001}, Case{5, 3, 5001},
                        Case{1, 5, 10001}}) {
    SCOPED_TRACE("carrier " + std::to_string(c.carrier));
    // The display's spots are 2; the dice after the choice follow them and
    // the carrier, so a carrier already on spot 2 counts them.
    Display(1, "OFFENSE", "5-5", 1, 2);
    GameState& g = Game();
    auto setSpots = [&](int spot) {
      g.PlayStep = c.carrier;
      for (int k = 1; k <= 6; ++k) g.AttackerSpot[k] = static_cast<league::Byte>(spot);
      g.BlockerPosition = 0;
    };
    setSpots(2);
    const std::size_t after = Draws("OFFENSE-ZONE", "5-5") - 1;
    setSpots(c.spotNow);
    EXPECT_EQ(Draws("OFFENSE-ZONE", "5-5") - after, c.draws);
    // The offensive zone keeps its carrier.
    EXPECT_EQ(g.PlayStep, c.carrier);
  }
}

// After a save the goalie passed out, the old carrier keeps the puck.
TEST_F(DisplayDecisionsTest, AGoaliePassKeepsTheCarrierTheDisplayWouldReplace) {
  struct Case {
    const char* result;
    const char* rebound;
    int carrier;
  };
  for (const Case& c : {Case{"SAVE", "GOALIE-PASS", 1}, Case{"SAVE", "FREEZE", 5}, Case{"GOAL", "GOALIE-PASS", 5}}) {
    SCOPED_TRACE(std::string(c.result) + " " + c.rebound);
    Display(1, "DEFENSE", "5-5", 5, 1);
    GameState& g = Situation("DEFENSE-ZONE", "5-5");
    g.SideWordsA[2] = 0;
    g.PlayStep = 1;
    g.PlayResultB = c.result;
    g.PrevSaveFollowUp = c.rebound;
    league::ScriptedRandom dice({0.0f}, true);
    engine::FindIceDisplay();
    EXPECT_EQ(g.PlayStep, c.carrier);
  }
}

// In the offensive states the defender picked for the play stands in front
// of his net, whatever the display holds for him.
TEST_F(DisplayDecisionsTest, ThePickedDefenderStandsInFrontOfHisNet) {
  for (const char* state : {"OFFENSE-ZONE", "OFFENSE-SHOOTER"}) {
    SCOPED_TRACE(state);
    for (int n = 0; n < 200; ++n) {
      Display(1, "OFFENSE", "5-5", 1, 3);
      GameState& g = Situation(state, "5-5");
      g.PlayStep = 0;
      g.BlockerPosition = 2;
      engine::FindIceDisplay();
      const double x = engine::ShownGame().IcePositionX(2, 2), y = engine::ShownGame().IcePositionY(2, 2);
      ASSERT_GE(y, 0.15);
      ASSERT_LE(y, 0.25);
      ASSERT_GE(x, 0.25);
      ASSERT_LE(x, 0.55);
      // The others keep the display's places.
      EXPECT_DOUBLE_EQ(engine::ShownGame().IcePositionY(2, 3), 0.15);
    }
  }
  // Outside the offensive states the display's place stands.
  Display(1, "NEUTRAL", "5-5", 1, 3);
  GameState& g = Situation("NEUTRAL-ZONE", "5-5");
  g.BlockerPosition = 2;
  engine::FindIceDisplay();
  EXPECT_DOUBLE_EQ(engine::ShownGame().IcePositionY(2, 2), 0.1);
}

// A box file's display the table does not hold is not used.
TEST_F(DisplayDecisionsTest, APendingDisplayBeyondTheTableIsDroppedForTheDrawnOne) {
  Display(1, "NEUTRAL", "5-5", 2, 1);
  Display(2, "NEUTRAL", "5-5", 3, 4);
  GameState& g = Situation("NEUTRAL-ZONE", "5-5");
  for (int pending : {3, 2}) {
    SCOPED_TRACE(pending);
    g.PendingIceDisplay = pending;
    league::ScriptedRandom dice({0.0f}, true);
    engine::FindIceDisplay();
    EXPECT_EQ(g.GameWordA, pending == 2 ? 2 : 1);
    EXPECT_EQ(g.PendingIceDisplay, 0);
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
