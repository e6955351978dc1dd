#include <gtest/gtest.h>

#include <algorithm>

#include "engine/playbox/playbox.h"
#include "league/dice.h"
#include "league/era_file.h"
#include "league/program_state.h"
#include "play_box_fixture.h"
#include "teams/team_slots.h"

namespace engine::testing {
namespace {

league::PlayerRecord& Rec(int side, int slot) { return teams::Slots().GamePlayers(side, slot); }

void ClearFlags(int side, int slot) { Rec(side, slot).PositionFlags.Fill(0); }

// Only the player at `position` of side 1 on the ice.
void Alone(int position, int slot) {
  for (int k = 1; k <= 6; ++k) Game().OnIce(k, 1) = 0;
  Game().OnIce(position, 1) = slot;
}

TEST_F(PlayBoxTest, UnitOffenseFollowsPositionFit) {
  Rec(1, 2).OffenseRating = 50;
  struct Case {
    int position, flag;
    double factor;
  };
  // Centre at left wing, right wing at left wing, defenceman at a forward
  // spot, left wing at centre, forward on defence at even strength.
  for (Case c : {Case{1, 2, 0.98}, Case{1, 3, 0.95}, Case{3, 4, 0.66}, Case{2, 1, 0.85}, Case{4, 1, 0.66},
                 Case{1, 1, 1.0}}) {
    SCOPED_TRACE(c.position * 10 + c.flag);
    ClearFlags(1, 2);
    Rec(1, 2).PositionFlags[c.flag] = 1;
    Alone(c.position, 2);
    ComputeEffectiveRatings();
    EXPECT_NEAR(Game().UnitOffense[1], 50 * c.factor / 10 / 5, 1e-9);
  }
  // A forward on defence on the power play.
  Alone(4, 2);
  Game().SkatersOnIce[2] = 4;
  ComputeEffectiveRatings();
  EXPECT_NEAR(Game().UnitOffense[1], 50 * 0.95 / 10 / 5, 1e-9);
}

TEST_F(PlayBoxTest, UnitRatingsCapsEmptySideAndNoStick) {
  Rec(1, 5).OffenseRating = 90;  // a defenceman's offence counts 6.0 at most
  Rec(1, 2).DefenseRating = 80;  // a forward's defence too
  for (int k = 1; k <= 6; ++k) Game().OnIce(k, 1) = 0;
  Game().OnIce(4, 1) = 5;
  Game().OnIce(1, 1) = 2;
  ComputeEffectiveRatings();
  EXPECT_NEAR(Game().UnitOffense[1], 6.0 / 5, 1e-9);
  EXPECT_NEAR(Game().UnitDefense[1], 6.0 / 5, 1e-9);

  // Own position, no stick and hurt: Offense x 0.35.
  Rec(1, 2).OffenseRating = 40;
  Game().PlayerGameFlagB(1, 2) = 1;
  Game().InjuryState(1, 2) = 1;
  Game().OnIce(4, 1) = 0;
  ComputeEffectiveRatings();
  EXPECT_NEAR(Game().UnitOffense[1], 40 * 0.35 / 10 / 5, 1e-9);

  // Nobody on the ice: averages 0 and discipline 8.0.
  for (int k = 1; k <= 6; ++k) Game().OnIce(k, 2) = 0;
  ComputeEffectiveRatings();
  EXPECT_EQ(Game().UnitOffense[2], 0);
  EXPECT_EQ(Game().UnitPassing[2], 0);
  EXPECT_NEAR(Game().UnitPenalty[2], 8.0, 1e-9);
}

TEST_F(PlayBoxTest, DisciplineUsesTheEraFigureAndSurvivesAZeroFigure) {
  for (int k = 2; k <= 6; ++k) Game().OnIce(k, 1) = 0;
  Game().OnIce(1, 1) = 2;
  league::StatLine& real = Rec(1, 2).SeasonStats[league::StatSetReal];
  real.GamesPlayed = 10;
  real.PenaltyMinutes = 40;
  teams::Weights().PlayerWeight(2, 1, 1) = 20;  // 200 minutes: 12 PIM per 60

  // No era figure for the season: the player adds nothing, no division by zero.
  ComputeEffectiveRatings();
  EXPECT_NEAR(Game().UnitPenalty[1], 8.0, 1e-9);

  league::EraTable().Era[2005].PimPerGamePro = 30;  // E = 6
  ComputeEffectiveRatings();
  EXPECT_NEAR(Game().UnitPenalty[1], (10 - 12.0 / 6 * 5 / 5) * 0.8, 1e-9);

  Game().SkipShooterList = 1;
  Game().UnitPenalty[1] = 3;
  ComputeEffectiveRatings();
  EXPECT_EQ(Game().UnitPenalty[1], 3);
}

TEST_F(PlayBoxTest, DisciplineTakesEachSkatersOwnSeason) {
  league::EraTable().Era[2005].PimPerGamePro = 30;  // E = 6: 12 PIM per 60 adds 10
  league::EraTable().Era[1990].PimPerGamePro = 60;  // E = 12: it adds 5
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 6; ++k) Game().OnIce(k, side) = 0;
  struct Skater {
    int side, position, slot, year;
  };
  // The seasons alternate within side 1, and side 2 starts on another one.
  for (Skater p : {Skater{1, 1, 2, 2005}, Skater{1, 2, 3, 1990}, Skater{1, 3, 4, 2005}, Skater{2, 1, 2, 1990}}) {
    Game().OnIce(p.position, p.side) = p.slot;
    Rec(p.side, p.slot).SeasonYear = static_cast<league::Integer>(p.year);
    league::StatLine& real = Rec(p.side, p.slot).SeasonStats[league::StatSetReal];
    real.GamesPlayed = 10;
    real.PenaltyMinutes = 40;
    teams::Weights().PlayerWeight(p.slot, p.side, 1) = 20;  // 200 minutes: 12 PIM per 60
  }
  ComputeEffectiveRatings();
  EXPECT_NEAR(Game().UnitPenalty[1], std::clamp((10 - 25.0 / Game().SkatersOnIce[1]) * 0.8, 0.0, 10.0), 1e-9);
  EXPECT_NEAR(Game().UnitPenalty[2], std::clamp((10 - 5.0 / Game().SkatersOnIce[2]) * 0.8, 0.0, 10.0), 1e-9);
}

TEST_F(PlayBoxTest, UnitRatingsAverageEachRatingOfTheSideAndStayOnTheScale) {
  for (int k = 1; k <= 6; ++k) Game().OnIce(k, 1) = 0;
  Game().OnIce(1, 1) = 2;
  Game().OnIce(2, 1) = 3;
  struct Ratings {
    int slot, passing, inside, outside;
  };
  for (Ratings r : {Ratings{2, 7, 3, 9}, Ratings{3, 8, 4, 1}}) {
    Rec(1, r.slot).PassingRating = static_cast<league::Byte>(r.passing);
    Rec(1, r.slot).ScoringInsideRating = static_cast<league::Byte>(r.inside);
    Rec(1, r.slot).ScoringOutsideRating = static_cast<league::Byte>(r.outside);
  }
  ComputeEffectiveRatings();
  EXPECT_DOUBLE_EQ(Game().UnitPassing[1], 15.0 / 5);
  EXPECT_DOUBLE_EQ(Game().UnitScoreIn[1], 7.0 / 5);
  EXPECT_DOUBLE_EQ(Game().UnitScoreOut[1], 10.0 / 5);

  // Past the scale: 80 / 5 is 10; a discipline figure far past 10 gives 0.
  Rec(1, 2).PassingRating = Rec(1, 3).PassingRating = 40;
  Rec(1, 2).SeasonYear = 2005;
  league::StatLine& real = Rec(1, 2).SeasonStats[league::StatSetReal];
  real.GamesPlayed = 1;
  real.PenaltyMinutes = 100;
  teams::Weights().PlayerWeight(2, 1, 1) = 1;
  league::EraTable().Era[2005].PimPerGamePro = 30;
  ComputeEffectiveRatings();
  EXPECT_EQ(Game().UnitPassing[1], 10.0);
  EXPECT_EQ(Game().UnitPenalty[1], 0.0);
  EXPECT_DOUBLE_EQ(Game().UnitScoreIn[1], 7.0 / 5);  // a second run starts from 0
}

TEST_F(PlayBoxTest, PlayPotentialProbes) {
  GameState& g = Game();
  g.PuckSide = 1;
  g.OtherSide = 2;
  // Base 5.7 + 2 r1 - 2 r2, the two coin flips lose, then the manpower term.
  g.IceState = "FACEOFF-CENTER-1";
  {
    league::ScriptedRandom dice{0.9f, 0.1f, 0.9f, 0.9f, 0.9f, 0.5f, 0.9f};
    AdjustPlayPotential(2);
  }
  EXPECT_EQ(g.PlayCallValue, 5.0);

  // Two skaters up: 6.3 + 4.5 clamped to 10.
  g.IceState = "NEUTRAL-ZONE";
  g.SkatersOnIce[2] = 3;
  {
    league::ScriptedRandom dice{0.5f, 0.35f, 0.9f, 0.9f, 0.9f, 0.9f};
    AdjustPlayPotential(2);
    EXPECT_EQ(dice.Used(), 6u);
  }
  EXPECT_EQ(g.PlayCallValue, 10.0);
}

TEST_F(PlayBoxTest, PlayPotentialCountsTheOffensiveSystemOfTheSideItIsGiven) {
  GameState& g = Game();
  g.PuckSide = 1;
  g.OtherSide = 2;
  g.IceState = "NEUTRAL-ZONE";
  g.PlayResultB = "TO";
  g.PlayStartIceState = "DEFENSE-ZONE";
  g.StrategyOptionE[1] = 3;  // Defensive: -1
  g.StrategyOptionE[2] = 1;  // Point/Screens: +1
  league::Program().SideSlot = 1;  // whatever a caller's loop left there does not count
  auto draw = [&](int side) {
    // r1 = r2; call coin loses; result coin wins; aggressiveness coin loses;
    // d = 0: minus r (0); reroll die.
    league::ScriptedRandom dice{0.5f, 0.5f, 0.9f, 0.0f, 0.9f, 0.0f, 0.9f};
    AdjustPlayPotential(side);
    return g.PlayCallValue;
  };
  EXPECT_NEAR(draw(2), 6.7, 1e-6);
  EXPECT_NEAR(draw(1), 4.7, 1e-6);
}

}  // namespace
}  // namespace engine::testing
