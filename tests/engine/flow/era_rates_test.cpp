/*
 * Checks how ComputeEraRates turns season averages into shots per game, a penalty factor and
 * scoring rates. Each test sets the era choice, the teams or the shooter in the shared game state,
 * calls the function and reads the results back from that same state. The fixture's SetUp fills
 * the era table first, and the expected numbers are worked out from those figures.
 */
#include <cmath>

#include "engine/flow/flow.h"
#include "flow_fixture.h"

namespace engine {
namespace {

class EraRatesTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    auto& era = league::EraTable().Era;
    // The reference divides these minutes by 2.8 / 0.094, about 29.8 shots, not by the 30 shots
    // that the goals and save percentage below give.
    era[2008].PimPerGamePro = 2 * 2.8 / 0.094;  // a reference of 2.0
    era[2008].SavePctPro = 90;
    era[2008].GoalsPerGamePro = 3;
    // Shots are goals over the share not saved: 2.5 / (1 - 0.90) = 25, so 25 penalty minutes make
    // exactly one per shot.
    era[1950].GoalsPerGamePro = 2.5;
    era[1950].SavePctPro = 90;
    era[1950].PimPerGamePro = 25;
    era[2050].GoalsPerGamePro = 4;
    era[2050].SavePctPro = 80;
    era[2050].PimPerGamePro = 20;
    era[2014].SavePctPro = 91;
  }
};

TEST_F(EraRatesTest, PenaltyFactorAndShotsByEraChoice) {
  GameState& g = Game();
  struct Case {
    int choice;
    double shots, factor, gameRate;
  };
  const double ref = 2.0;
  // Choice 1 reads no season and takes one penalty minute per shot. Choice 0 doubles both minutes
  // and shots, so the doubling cancels in the factor but shows in the 60 shots.
  const Case cases[] = {
      {1, 1.0, std::pow(1.0 / ref, 1.4), 0.094},
      {2, 25.0, std::pow(25.0 / 25.0 / ref, 1.4), 0.1},  // 1950
      {255, 20.0, std::pow(20.0 / 20.0 / ref, 1.4), 0.2},  // clamped to the table's last year
      {0, 60.0, std::pow(2 * 2 * 2.8 / 0.094 / 60.0 / ref, 1.4), 0.1},  // both goalies of 2008
  };
  for (const Case& c : cases) {
    league::Rules().GameEra = static_cast<league::Byte>(c.choice);
    ComputeEraRates();
    EXPECT_NEAR(g.EraShotsPerGame, c.shots, 1e-9) << c.choice;
    EXPECT_NEAR(g.EraPenaltyFactor, c.factor, 1e-9) << c.choice;
    EXPECT_NEAR(g.GameEraRate, c.gameRate, 1e-9) << c.choice;
  }
}

TEST_F(EraRatesTest, SpecialSeasonUsesFixedFigures) {
  GameState& g = Game();
  league::Rules().GameEra = 0;
  g.SeasonCaseYear = 1973;
  ComputeEraRates();
  EXPECT_NEAR(g.EraShotsPerGame, 2 * 3.64 / (1 - 0.8888), 1e-9);
  EXPECT_NEAR(g.GameEraRate, 0.1112, 1e-12);
  EXPECT_NEAR(g.ShooterEraRate, 0.1112, 1e-12);
}

TEST_F(EraRatesTest, ShooterRatesAndTheirDefaults) {
  GameState& g = Game();
  // AddPlayer fills in 2008, so the season has to be cleared after it.
  AddPlayer(1, 3, 1).SeasonYear = 0;
  g.ShooterSlot = 3;
  ComputeEraRates();
  EXPECT_NEAR(g.ShooterSeasonRate, 0.09, 1e-9);  // counted as 2014
  EXPECT_NEAR(g.ShooterEraRate, 0.09, 1e-12);     // no season of his own
  EXPECT_EQ(g.ShooterEraRateFromSeason, 0);
  teams::Slots().GamePlayers(1, 3).SeasonYear = 1950;
  ComputeEraRates();
  EXPECT_NEAR(g.ShooterSeasonRate, 0.1, 1e-9);
  EXPECT_NEAR(g.ShooterEraRate, 0.1, 1e-9);
  EXPECT_EQ(g.ShooterEraRateFromSeason, 1);
}

TEST_F(EraRatesTest, SpecialSeasonLeavesFixedEraChoicesAlone) {
  GameState& g = Game();
  g.SeasonCaseYear = 1973;
  const double ref = 2.0;
  const struct {
    int choice;
    // Choice 2 expects the same factor as choice 1 because 1950 has 25 minutes over 25 shots,
    // which is 1.0.
    double factor;
  } cases[] = {{1, std::pow(1.0 / ref, 1.4)}, {2, std::pow(1.0 / ref, 1.4)}};
  for (const auto& c : cases) {
    league::Rules().GameEra = static_cast<league::Byte>(c.choice);
    ComputeEraRates();
    EXPECT_NEAR(g.EraPenaltyFactor, c.factor, 1e-9) << c.choice;
  }
}

// The reference follows the home team's kind, the era values the attacking team's.
TEST_F(EraRatesTest, CollegeVisitorUsesProReferenceAndCollegeValues) {
  GameState& g = Game();
  auto& era = league::EraTable().Era;
  era[2008].PimPerGameCollege = 4 * 2.8 / 0.094;  // a college reference of 4.0
  era[1950].GoalsPerGameCollege = 4;
  era[1950].SavePctCollege = 80;
  era[1950].PimPerGameCollege = 30;
  league::Rules().GameEra = 2;  // 1950
  league::Teams().LeagueTeams[1].Kind = "C";
  ComputeEraRates();
  EXPECT_NEAR(g.EraShotsPerGame, 20.0, 1e-9);
  EXPECT_NEAR(g.EraPenaltyFactor, std::pow(30.0 / 20.0 / 2.0, 1.4), 1e-9);
  EXPECT_NEAR(g.GameEraRate, 0.2, 1e-9);
  // Both side fields change together so that the attacking and defending teams stay distinct.
  g.PuckSide = 2;  // the professional hosts attack: professional values
  g.OtherSide = 1;
  ComputeEraRates();
  EXPECT_NEAR(g.EraPenaltyFactor, std::pow(25.0 / 25.0 / 2.0, 1.4), 1e-9);
  league::Teams().LeagueTeams[1].Kind = "P";
  league::Teams().LeagueTeams[2].Kind = "C";  // college hosts: the college reference
  ComputeEraRates();
  EXPECT_NEAR(g.EraPenaltyFactor, std::pow(30.0 / 20.0 / 4.0, 1.4), 1e-9);
}

}  // namespace
}  // namespace engine
