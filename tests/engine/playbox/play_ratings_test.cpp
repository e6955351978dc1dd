#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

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


// The defending side's defence mixes: coverage in the offensive-zone states,
// forecheck in its defensive zone, the plain rating elsewhere and always for
// the side with the puck. Shot Blocking 10 and nothing else: A = 5.0,
// B = 2 - 2/6, so F = d - 0.5 (A - B) and C = d + 0.2 (A - B).
TEST_F(PlayBoxTest, DefenceMixesByTheZoneAndThePenaltyKill) {
  const double a = 5.0, b = 2.0 - 2.0 / 6;
  const double coverage = (5.0 + 0.2 * (a - b)) * 10, forecheck = (5.0 - 0.5 * (a - b)) * 10;
  for (int side = 1; side <= 2; ++side) {
    for (int k = 1; k <= 6; ++k) Game().OnIce(k, side) = 0;
    Game().OnIce(1, side) = 2;
    ClearFlags(side, 2);
    Rec(side, 2).PositionFlags[1] = 1;
    Rec(side, 2).DefenseRating = 50;
    Rec(side, 2).ShotBlockingRating = 10;
  }
  Game().PuckSide = 1;
  Game().OtherSide = 2;
  struct Case {
    const char* state;
    double defending;
  };
  for (const Case& c : {Case{"OFFENSE-ZONE", coverage}, Case{"OFFENSE-SHOOTER", coverage},
                        Case{"DEFENSE-ZONE", forecheck}, Case{"NEUTRAL-ZONE", 50}, Case{"RUSH", 50}}) {
    Game().IceState = c.state;
    ComputeEffectiveRatings();
    EXPECT_NEAR(Game().UnitDefense[2], c.defending / 10 / 5, 1e-9) << c.state;
    EXPECT_NEAR(Game().UnitDefense[1], 50.0 / 10 / 5, 1e-9) << c.state;
  }
  // A tie of the mixes counts as own-zone coverage the stronger (+0.2 of 0).
  Rec(2, 2).ShotBlockingRating = 0;
  Rec(2, 2).TakeawayRating = 0;
  Rec(2, 2).PenaltyKillRating = 2;  // A = 2/8, B = 0
  Game().IceState = "DEFENSE-ZONE";
  ComputeEffectiveRatings();
  EXPECT_NEAR(Game().UnitDefense[2], (5.0 - 0.5 * (0.25 - 0.0)) * 10 / 10 / 5, 1e-9);

  // Short-handed, the penalty kill scales the defence: 0.6, 0.8, 1.0, 1.1.
  Game().IceState = "NEUTRAL-ZONE";
  Game().SkatersOnIce[1] = 5;
  Game().SkatersOnIce[2] = 4;
  for (auto [pk, factor] : {std::pair{0, 0.6}, std::pair{1, 0.8}, std::pair{2, 1.0}, std::pair{3, 1.1}}) {
    Rec(2, 2).PenaltyKillRating = static_cast<league::Byte>(pk);
    ComputeEffectiveRatings();
    EXPECT_NEAR(Game().UnitDefense[2], 50 * factor / 10 / 5, 1e-9) << pk;
  }
  // At even strength it counts nothing.
  Game().SkatersOnIce[2] = 5;
  ComputeEffectiveRatings();
  EXPECT_NEAR(Game().UnitDefense[2], 50.0 / 10 / 5, 1e-9);
}

// The manpower term of the potential and the short-handed reroll, each row
// at its bound: r1 = r2 gives the base 5.7; the three coins lose; the
// reroll die is 2 unless a row says 1.
TEST_F(PlayBoxTest, PlayPotentialManpowerRows) {
  GameState& g = Game();
  g.PuckSide = 1;
  g.OtherSide = 2;
  g.IceState = "NEUTRAL-ZONE";
  const float lose = 0.75f, reroll = 0.3f, rerollOne = 0.1f;
  struct Row {
    int own, other;
    double balance;
    std::vector<float> dice;
    double value;
  };
  const Row rows[] = {
      {5, 3, 0, {0.5f, 0.5f, lose, lose, lose, reroll}, 10.0},                   // 10.2 clamped
      {5, 3, -5, {0.5f, 0.5f, lose, lose, lose, 0.5f, reroll}, 5.0},             // 5.2 < 5.6: 5.25 - 0.25
      {5, 3, -1.1, {0.5f, 0.5f, lose, lose, lose, reroll}, 9.1},                 // 4.6 + 4.5
      {5, 3, -4.6, {0.5f, 0.5f, lose, lose, lose, reroll}, 5.6},                 // 5.6 is not below 5.6
      {5, 3, -4.7, {0.5f, 0.5f, lose, lose, lose, 0.5f, reroll}, 5.0},           // 5.5 < 5.6: 5.25 - 0.25
      {5, 4, 0, {0.5f, 0.5f, lose, lose, lose, reroll}, 7.7},                    // + 2
      {5, 4, 0, {0.75f, 0.0f, lose, lose, lose, 0.5f, reroll}, 8.5},             // 9.2 > 8.5: 8.25 + 0.25
      {5, 4, -4, {0.5f, 0.5f, lose, lose, lose, 0.5f, reroll}, 4.0},             // 3.7 < 4.5: 4.25 - 0.25
      {5, 5, 0, {0.5f, 0.5f, lose, lose, lose, 0.5f, reroll}, 5.2},              // - r
      {5, 5, 0, {0.75f, 0.0f, lose, lose, lose, 0.0f, reroll}, 7.2},             // 7.2 is not above 7.5
      {5, 5, 0, {0.9375f, 0.0f, lose, lose, lose, 0.0f, 0.5f, reroll}, 7.5},     // 7.575: 7.25 + 0.25
      {4, 4, 0, {0.5f, 0.5f, lose, lose, lose, 0.0f, reroll}, 6.7},              // four on four + 1
      {3, 3, 0, {0.5f, 0.5f, lose, lose, lose, 0.0f, 0.5f, reroll}, 7.5},        // three on three + 2: 7.7 > 7.5
      {4, 5, 0, {0.5f, 0.5f, lose, lose, lose, 0.5f, reroll}, 2.25},             // 3.7 > 2: 2 + 0.25
      {4, 5, 0, {0.5f, 0.5f, lose, lose, lose, 0.5f, rerollOne, 0.5f}, 3.5},     // reroll: 2 + 1.5
      {3, 5, 0, {0.5f, 0.5f, lose, lose, lose, 0.5f, reroll}, 1.25},             // 1.7 > 1.25: 1 + 0.25
      {4, 5, -2, {0.5f, 0.5f, lose, lose, lose, reroll}, 1.7},                   // 3.7 - 2 is not above 2
      {3, 5, -0.5, {0.5f, 0.5f, lose, lose, lose, reroll}, 1.2},                 // 5.2 - 4 is not above 1.25
      {5, 5, 3, {0.5f, 0.5f, lose, lose, lose, 0.0f, reroll}, 5.7},              // momentum for side 1
      {5, 5, -3, {0.5f, 0.5f, lose, lose, lose, 0.0f, reroll}, 2.7},             // momentum against it
  };
  for (const Row& row : rows) {
    g.SkatersOnIce[1] = row.own;
    g.SkatersOnIce[2] = row.other;
    g.PlayBalance = row.balance;
    SCOPED_TRACE(::testing::Message() << row.own << "v" << row.other << " " << row.value);
    league::ScriptedRandom dice(row.dice);
    AdjustPlayPotential(2);
    EXPECT_EQ(dice.Used(), row.dice.size()) << row.own << "v" << row.other << " " << row.value;
    EXPECT_NEAR(g.PlayCallValue, row.value, 1e-6) << row.own << "v" << row.other;
  }
}

// The last call's term on a won coin, by the zone it was made in; the
// aggressiveness term after an offensive-zone play.
// The rush, a miss or save, lost sticks on either side and a pulled goalie
// that counts only once its extra skater has joined.
TEST_F(PlayBoxTest, PlayPotentialRushResultSticksAndPulledGoalie) {
  GameState& g = Game();
  const float win = 0.25f, lose = 0.75f, reroll = 0.3f;
  struct Row {
    const char* what;
    const char* state;
    double balance;
    const char* result;
    const char* lastState;
    int ownStick, theirStick, pulled, joined;
    std::vector<float> dice;  // after the base: call coin, result coin, aggressiveness coin, ...
    double value;
  };
  const Row rows[] = {
      {"rush", "RUSH", -1, "GOAL", "NEUTRAL-ZONE", 0, 0, 0, 0, {lose, lose, lose, 0.0f, reroll}, 6.7},
      {"no rush", "NEUTRAL-ZONE", -1, "GOAL", "NEUTRAL-ZONE", 0, 0, 0, 0, {lose, lose, lose, 0.0f, reroll}, 4.7},
      {"miss", "NEUTRAL-ZONE", 0, "MISS", "NEUTRAL-ZONE", 0, 0, 0, 0, {lose, win, lose, 0.0f, reroll}, 5.2},
      {"save", "NEUTRAL-ZONE", 0, "SAVE", "NEUTRAL-ZONE", 0, 0, 0, 0, {lose, win, lose, 0.0f, reroll}, 5.2},
      {"penalty", "NEUTRAL-ZONE", 0, "PENALTY", "NEUTRAL-ZONE", 0, 0, 0, 0, {lose, win, lose, 0.0f, reroll}, 5.7},
      {"own stick", "NEUTRAL-ZONE", 0, "GOAL", "NEUTRAL-ZONE", 1, 0, 0, 0, {lose, lose, lose, 0.0f, reroll}, 3.7},
      {"their stick", "NEUTRAL-ZONE", 0, "GOAL", "NEUTRAL-ZONE", 0, 1, 0, 0, {lose, lose, lose, 0.0f, reroll}, 6.2},
      {"both sticks", "NEUTRAL-ZONE", 0, "GOAL", "NEUTRAL-ZONE", 1, 1, 0, 0, {lose, lose, lose, 0.0f, reroll}, 4.2},
      // Defending goalie pulled and joined: 5 against 6 takes B (-1.5), d = 1 (+2).
      {"joined", "NEUTRAL-ZONE", 0, "GOAL", "OFFENSE-ZONE", 0, 0, 1, 1, {lose, lose, win, reroll}, 6.2},
      // Pulled but not yet joined: equal strength takes A (+1.5), d = 0.
      {"not joined", "NEUTRAL-ZONE", 0, "GOAL", "OFFENSE-ZONE", 0, 0, 1, 0, {lose, lose, win, 0.0f, reroll}, 7.2},
  };
  for (const Row& row : rows) {
    g.PuckSide = 1;
    g.OtherSide = 2;
    g.SkatersOnIce[1] = g.SkatersOnIce[2] = 5;
    g.IceState = row.state;
    g.PlayBalance = row.balance;
    g.LastPlayCall = "BALANCED";
    g.PlayResultB = row.result;
    g.PlayStartIceState = row.lastState;
    g.StrategyOptionA[1] = 5;
    g.StrategyOptionB[1] = 1;
    for (int side = 1; side <= 2; ++side) {
      for (int k = 1; k <= 6; ++k) g.OnIce(k, side) = 0;
      for (int slot = 1; slot <= 50; ++slot) g.PlayerGameFlagB(side, slot) = 0;
      g.PlaySideTable[side] = g.FaceoffTable[side] = 0;
    }
    g.OnIce(2, 1) = 7;
    g.OnIce(4, 2) = 9;
    g.PlayerGameFlagB(1, 7) = row.ownStick;
    g.PlayerGameFlagB(2, 9) = row.theirStick;
    g.PlaySideTable[2] = row.pulled;
    g.FaceoffTable[2] = row.joined;
    std::vector<float> dice = {0.5f, 0.5f};
    dice.insert(dice.end(), row.dice.begin(), row.dice.end());
    league::ScriptedRandom scripted(dice);
    AdjustPlayPotential(2);
    EXPECT_EQ(scripted.Used(), dice.size()) << row.what;
    EXPECT_NEAR(g.PlayCallValue, row.value, 1e-6) << row.what;
  }
}

TEST_F(PlayBoxTest, PlayPotentialLastCallAndAggressiveness) {
  GameState& g = Game();
  g.PuckSide = 1;
  g.OtherSide = 2;
  g.IceState = "NEUTRAL-ZONE";
  g.SkatersOnIce[1] = g.SkatersOnIce[2] = 5;
  const float win = 0.25f, lose = 0.75f, reroll = 0.3f;
  const float d80 = 79.5f / 100, d81 = 80.5f / 100, d50 = 49.5f / 100, d51 = 50.5f / 100;
  struct Row {
    const char* call;
    const char* zone;
    std::vector<float> dice;  // after the base, up to the manpower r (0)
    double value;
  };
  const Row rows[] = {
      {"PENETRATE", "NEUTRAL-ZONE", {win, lose, lose}, 7.2},
      {"BALANCED", "NEUTRAL-ZONE", {win, lose, lose}, 5.7},
      {"SAFE", "NEUTRAL-ZONE", {win, d80, 0.5f, lose, lose}, 4.95},
      {"SAFE", "NEUTRAL-ZONE", {win, d81, lose, lose}, 5.7},
      {"SAFE", "DEFENSE-ZONE", {win, d50, 0.5f, lose, lose}, 5.2},
      {"SAFE", "DEFENSE-ZONE", {win, d51, lose, lose}, 5.7},
      {"SAFE", "RUSH", {win, lose, lose}, 3.7},
      {"CLEAR", "DEFENSE-ZONE", {win, 0.5f, lose, lose}, 5.8},
      {"CLEAR", "NEUTRAL-ZONE", {win, 0.5f, lose, lose}, 4.7},
      {"CLEAR", "RUSH", {win, 0.5f, lose, lose}, 3.95},
      {"AGGRESSIVE", "NEUTRAL-ZONE", {win, d50, 0.5f, lose, lose}, 6.2},
      {"AGGRESSIVE", "NEUTRAL-ZONE", {win, d51, lose, lose}, 5.7},
      {"SAFE", "NEUTRAL-ZONE", {lose, lose, lose}, 5.7},  // the coin lost: no term
  };
  for (const Row& row : rows) {
    g.LastPlayCall = row.call;
    g.PlayStartIceState = row.zone;
    std::vector<float> dice = {0.5f, 0.5f};
    dice.insert(dice.end(), row.dice.begin(), row.dice.end());
    dice.insert(dice.end(), {0.0f, reroll});
    league::ScriptedRandom scripted(dice);
    AdjustPlayPotential(2);
    EXPECT_EQ(scripted.Used(), dice.size()) << row.call << " " << row.zone;
    EXPECT_NEAR(g.PlayCallValue, row.value, 1e-6) << row.call << " " << row.zone;
  }
  // After an offensive-zone play: (A - 3) x 0.75 at equal strength, B when
  // the side has fewer skaters than the other.
  g.LastPlayCall = "BALANCED";
  g.PlayStartIceState = "OFFENSE-ZONE";
  g.StrategyOptionA[1] = 5;
  g.StrategyOptionB[1] = 1;
  {
    league::ScriptedRandom dice({0.5f, 0.5f, lose, lose, win, 0.0f, reroll});
    AdjustPlayPotential(2);
  }
  EXPECT_NEAR(g.PlayCallValue, 5.7 + 1.5, 1e-6);
  g.SkatersOnIce[1] = 4;
  {
    league::ScriptedRandom dice({0.5f, 0.5f, lose, lose, win, 0.5f, reroll});
    AdjustPlayPotential(2);
  }
  EXPECT_NEAR(g.PlayCallValue, 2.25, 1e-6);  // 5.7 - 1.5 - 2 = 2.2, above 2: 2 + 0.25
}

}  // namespace
}  // namespace engine::testing
