#include <cmath>
#include <stdexcept>

#include "engine/flow/flow.h"
#include "league/dice.h"
#include "flow_fixture.h"

namespace engine {
namespace {

class ShotChanceTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    GameState& g = Game();
    league::EraTable().Era[2008].SavePctPro = 90;
    for (int side = 1; side <= 2; ++side) {
      AddPlayer(side, 2, 2);
      AddPlayer(side, 6, 5).GoalieRating = 65;
      g.OnIce(2, side) = 2;
      g.OnIce(6, side) = 6;
      teams::Weights().ShotQualityFactor(2, side) = 1.0;
    }
    teams::Weights().ShootingPercentage(2, 1) = 0.115;
    g.ShooterSlot = 2;
    g.PlayStep = 2;
    g.ShooterSeasonRate = 0.1;
    g.GameEraRate = 0.1;
    g.ShooterEraRate = 0.1;
    g.IceState = "RUSH";
    g.OddManRush = "1-0";
  }
  double Chance() {
    league::ScriptedRandom dice({Face(1, 360)});
    ComputeShotChance();
    return Game().ShotChance;
  }
};

TEST_F(ShotChanceTest, BreakawayByGoalie) {
  struct Case {
    const char* name;
    int rating;
    bool goalieFlag;
    double chance;
  };
  const Case cases[] = {
      {"average goalie", 65, true, (0.105 + 0.2) * 1.12 * 1.25},
      {"goalie rated 99", 99, true, (0.105 - 0.034 - 0.063 + 0.2) * 1.12 * 1.25},
      {"skater in goal", 65, false, 0.45},
  };
  for (const Case& c : cases) {
    league::PlayerRecord& goalie = teams::Slots().GamePlayers(2, 6);
    goalie.GoalieRating = static_cast<league::Byte>(c.rating);
    goalie.PositionFlags[5] = c.goalieFlag ? 1 : 0;
    EXPECT_NEAR(Chance(), c.chance, 1e-12) << c.name;
    EXPECT_EQ(Game().ShotLocation, 4);
  }
}

// The chance against the shooter's league: x1.3 from a ratio of 1.4, x1.2
// from 1.2, x0.8 up to 0.85, x0.7 below 0.65, unchanged between.
TEST_F(ShotChanceTest, RatioToTheShootersLeague) {
  GameState& g = Game();
  g.OddManRush = "2-1";
  // The shooting share whose ratio the step computes as exactly r.
  const auto shareFor = [&](double r) {
    double pct = r * 0.115;
    for (int i = 0; i < 64 && pct / (g.ShooterSeasonRate * 1.15) * g.GameEraRate / g.ShooterSeasonRate != r; ++i)
      pct = std::nextafter(pct, pct / (g.ShooterSeasonRate * 1.15) * g.GameEraRate / g.ShooterSeasonRate < r ? 1.0 : 0.0);
    return pct;
  };
  struct Case {
    double ratio, factor;
  } cases[] = {{1.4, 1.3}, {1.39, 1.2}, {1.2, 1.2}, {1.19, 1.0}, {1.0, 1.0},
               {0.86, 1.0}, {0.85, 0.8}, {0.65, 0.8}, {0.64, 0.7}};
  for (const Case& c : cases) {
    teams::Weights().ShootingPercentage(2, 1) = shareFor(c.ratio);
    // x1.05 of step 6, +0.1 on the rush, x1.12 x1.25 for a forward.
    EXPECT_NEAR(Chance(), (c.ratio * 0.1 * c.factor * 1.05 + 0.1) * 1.12 * 1.25, 1e-12) << c.ratio;
  }
}

TEST_F(ShotChanceTest, NoShooterNoChanceOutsideARush) {
  GameState& g = Game();
  g.IceState = "NEUTRAL-ZONE";
  g.ShooterSlot = 0;
  g.PlayStep = 0;
  g.ShooterSeasonRate = 0;
  EXPECT_DOUBLE_EQ(Chance(), 0);
}

// Outside a rush the chance is held at 1.9 times the shooter's league rate
// before the later terms; a mid-range shot then takes 0.7 of it, less the
// rating tilt, within 0.8 to 2.3 times the shooter's era rate.
TEST_F(ShotChanceTest, ChanceHeldAtTheShootersLeagueRate) {
  GameState& g = Game();
  g.IceState = "NEUTRAL-ZONE";
  g.OddManRush.clear();
  g.AttackerSpot[2] = 4;  // mid-range
  struct Case {
    double shootingPct, chance;
  } cases[] = {
      // 4 x 0.1, x1.3, x1.05 = 0.546, held at 0.19; x1.12 x1.25, x0.7 - 0.001.
      {0.46, 0.19 * 1.12 * 1.25 * 0.7 - 0.001},
      // 1 x 0.1 x1.05 = 0.105, below the hold.
      {0.115, 0.105 * 1.12 * 1.25 * 0.7 - 0.001},
  };
  for (const Case& c : cases) {
    teams::Weights().ShootingPercentage(2, 1) = c.shootingPct;
    EXPECT_NEAR(Chance(), c.chance, 1e-12) << c.shootingPct;
    EXPECT_EQ(g.ShotLocation, 2);
  }
}

// In the attacking zone the shooter the call list picked shoots at half
// the chance of a team-mate the puck was moved to.
TEST_F(ShotChanceTest, CallListShooterHalvedInTheZone) {
  GameState& g = Game();
  g.IceState = "OFFENSE-ZONE";
  g.OddManRush.clear();
  auto chance = [&](int listed) {
    g.CallListShooterSlot = listed;
    league::SeedRandom(11);
    ComputeShotChance();
    return g.ShotChance;
  };
  const double other = chance(7);
  ASSERT_GT(other, 0.01);
  EXPECT_DOUBLE_EQ(chance(2), other * 0.5);
  g.IceState = "NEUTRAL-ZONE";
  EXPECT_DOUBLE_EQ(chance(2), chance(7));
}

class PenaltyWeightTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    GameState& g = Game();
    g.Period = 2;
    g.IceState = "NEUTRAL-ZONE";
    g.SkipShooterList = 1;  // without the random and history terms
    g.EraPenaltyFactor = 1.0;
    g.StrategyOptionA[2] = 3;
    league::Rules().FightFrequency = 3;
  }
  // The brawl check is the incidents part's, not in this branch yet: the
  // weights are complete when it is called.
  void Weights() {
    league::ScriptedRandom dice({Face(2, 2), Face(10, 10)});
    ResetOutcomeChart();
    EXPECT_THROW(ComputeClearAndPenaltyWeights(), std::logic_error);
  }
};

TEST_F(PenaltyWeightTest, DefencePenaltyFromTheEraAndTheSide) {
  GameState& g = Game();
  Weights();
  EXPECT_EQ(g.ChartPenaltyDefence, 50);  // 38, x1.2, x0.97 at home, x1.1 discipline
  EXPECT_EQ(g.ChartPenaltyOffence, 1);
  EXPECT_EQ(g.ChartPenaltyBoth, 4);      // 50 x 0.07 = 3.5
  for (int slot = 1; slot <= 4; ++slot) {
    AddPlayer(2, slot, 1);
    g.PenaltySeconds(2, slot) = 60;
  }
  Weights();
  EXPECT_EQ(g.ChartPenaltyDefence, 4);  // a tenth with four in the box
}

// The era bounds of the penalty model: step 9's factors start above 1.1,
// step 27's share of coincidental penalties at 1.3 and above.
TEST_F(PenaltyWeightTest, EraBoundsOfThePenaltyModel) {
  GameState& g = Game();
  struct Case {
    double era;
    long defence, both;
  };
  const Case cases[] = {
      {1.1, 52, 4},         // 40, x1.2 48, x0.97 47, x1.1 52; both 3.64
      {1.1 + 1e-9, 62, 4},  // and x1.2 before home ice: 58, 56, 62
      {1.3 - 1e-7, 68, 5},  // 44, 53, 64, 62, 68; both 4.76
      {1.3, 54, 19},        // both 13.6 + 5, then the defence x0.8
  };
  for (const Case& c : cases) {
    g.EraPenaltyFactor = c.era;
    Weights();
    EXPECT_EQ(g.ChartPenaltyDefence, c.defence) << c.era;
    EXPECT_EQ(g.ChartPenaltyBoth, c.both) << c.era;
    EXPECT_EQ(g.ChartPenaltyOffence, 1) << c.era;
  }
}

// The penalty balance of a played play: each of four tests, with its own
// roll of 1 to 3, halves the weight when the defending side's penalty
// minutes exceed the attacking side's by more than k plus the roll (k = 0,
// 3, 5, 7). At 10 against 2 the first two always hold, the third unless its
// roll is 3, the fourth never.
TEST_F(PenaltyWeightTest, PenaltyBalanceHalvesTheWeight) {
  GameState& g = Game();
  g.SkipShooterList = 0;
  struct Case {
    int minutesDefending, minutesAttacking, roll5, roll7;
    long defence;
  } cases[] = {
      {2, 2, 1, 1, 50},   // 46 before the tests: no halving
      {10, 2, 3, 1, 13},  // 46, 23, 12 (11.5 to even); x0.97 12, x1.1 13
      {10, 2, 2, 1, 7},   // and 6; x0.97 6, x1.1 7
      {10, 2, 1, 1, 7},
  };
  for (const Case& c : cases) {
    g.PenaltyMinutes[2] = c.minutesDefending;
    g.PenaltyMinutes[1] = c.minutesAttacking;
    // The season dice (2), the replay pace's period and position, the four
    // balance rolls, then the penalties already called (none yet, u high).
    league::ScriptedRandom dice({Face(2, 2), Face(10, 10), Face(1, 2), Face(1, 5), Face(1, 3), Face(1, 3),
                                 Face(c.roll5, 3), Face(c.roll7, 3), 0.99f});
    ResetOutcomeChart();
    EXPECT_THROW(ComputeClearAndPenaltyWeights(), std::logic_error);
    EXPECT_EQ(g.ChartPenaltyDefence, c.defence) << c.minutesDefending << " " << c.roll5 << " " << c.roll7;
  }
}

}  // namespace
}  // namespace engine
