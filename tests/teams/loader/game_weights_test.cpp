#include "teams/loader/game_weights.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "league/dice.h"
#include "league/era_file.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "teams/team_slots.h"

using namespace teams;

namespace {

constexpr int kTeam = 7;
constexpr int kSide = 1;

class GameWeightsTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    auto& e = league::EraTable().Era[2005];
    e.GamesPro = 82;
    e.GoalsPerGamePro = 2.8;
    e.AssistsPerGoalPro = 1.7;
    e.SavePctPro = 90;
    league::Teams().LeagueTeams[kTeam].SeasonYear = 2005;
    league::Teams().LeagueTeams[kTeam].Kind = "P";
  }
  PlayerRecord& Player(int slot, int position) {
    PlayerRecord& p = SlotPlayer(kSide, slot);
    p = PlayerRecord{};
    p.TeamCode = kTeam;
    p.SeasonYear = 2005;
    p.PlayerKind = "P";
    p.PositionFlags[position] = 1;
    p.ShotAggressionOffensiveZone = p.ShotAggressionRush = p.ShotAggressionDeflect = 3;
    p.SportsmanshipRating = 10;
    return p;
  }
  void Compute() {
    league::SeedRandom(11);
    ComputePlayerGameWeights(kTeam, kSide);
  }
  GameWeightState& W() { return Weights(); }
};

}  // namespace

TEST_F(GameWeightsTest, EstimatedIceTimeOfTheWorkedExample) {
  for (int slot : {1, 2}) {
    PlayerRecord& p = Player(slot, slot == 1 ? 2 : 4);
    p.SeasonStats[1].GamesPlayed = 82;
    p.SeasonStats[1].Goals = 20;
    p.SeasonStats[1].Assists = 40;
    p.SeasonStats[1].ShotsOnGoal = 150;
  }
  Compute();
  EXPECT_NEAR(W().PlayerWeight(1, kSide, 1), 16.98, 0.005);
  EXPECT_EQ(W().EvenStrengthMinutes(1, kSide, 1), 14);
  EXPECT_EQ(W().PowerPlayMinutes(1, kSide, 1), 2);
  EXPECT_EQ(W().ShorthandedMinutes(1, kSide, 1), 1);
  EXPECT_NEAR(W().PlayerWeight(2, kSide, 1), 20.80, 0.005);
}

TEST_F(GameWeightsTest, KnownTimeOnIceAndBonuses) {
  PlayerRecord& known = Player(1, 1);  // 40 minutes a game: no bonus, no 28 cap
  known.SeasonStats[1].GamesPlayed = 10;
  known.SeasonStats[1].Goals = 60;
  known.SeasonStats[1].TimeOnIce = 10 * 40 * 60;
  PlayerRecord& noGames = Player(2, 1);  // time on ice without games counts as one game
  noGames.SeasonStats[1].TimeOnIce = 90 * 60;
  PlayerRecord& scorer = Player(3, 3);  // 55 goals, 120 points: +3.5 and +1
  scorer.SeasonStats[1].GamesPlayed = 82;
  scorer.SeasonStats[1].Goals = 55;
  scorer.SeasonStats[1].Assists = 65;
  PlayerRecord& weak = Player(4, 4);  // defenceman far below average: 15
  weak.SeasonStats[1].GamesPlayed = 82;
  weak.SeasonYear = 0;  // takes the team's season
  Compute();
  EXPECT_DOUBLE_EQ(W().PlayerWeight(1, kSide, 1), 40);
  EXPECT_DOUBLE_EQ(W().PlayerWeight(2, kSide, 1), 60);
  const double ppg = 120.0 / 82, base = 16 + 3 * (ppg - 15.12 / 37.46);
  EXPECT_NEAR(W().PlayerWeight(3, kSide, 1), std::min(base + 3.5 + 1, 28.0), 1e-9);
  EXPECT_EQ(W().EvenStrengthMinutes(3, kSide, 1), league::RoundHalfEven((base + 3.5) * 0.8));
  EXPECT_DOUBLE_EQ(W().PlayerWeight(4, kSide, 1), 20 + 2 * (0 - 15.12 / 45.4));
  EXPECT_EQ(weak.SeasonYear, 2005);
}

// The estimate's set-1 steps at their bounds, over 82 games of an 82-game
// season: x 1.15 up to 1966, + 1.5 from 40 goals and + 2 more from 50, + 1,
// 1.5 or 2 from 100, 150 or 200 points, then the cap of 28 (34 for defence).
TEST_F(GameWeightsTest, EstimatedIceTimeBonusesAndCapsAtTheirBounds) {
  for (int year : {1966, 1967}) league::EraTable().Era[year] = league::EraTable().Era[2005];
  struct Row {
    int position, year, goals, assists;
    double factor, goalBonus, pointsBonus, cap;
  };
  const Row rows[] = {
      {2, 2005, 39, 0, 1, 0, 0, 28},     {2, 2005, 40, 0, 1, 1.5, 0, 28},   {2, 2005, 49, 0, 1, 1.5, 0, 28},
      {2, 2005, 50, 0, 1, 3.5, 0, 28},   {2, 2005, 0, 99, 1, 0, 0, 28},     {2, 2005, 0, 100, 1, 0, 1, 28},
      {2, 2005, 0, 149, 1, 0, 1, 28},    {2, 2005, 0, 150, 1, 0, 1.5, 28},  {2, 2005, 0, 199, 1, 0, 1.5, 28},
      {2, 2005, 0, 200, 1, 0, 2, 28},    {2, 1966, 0, 0, 1.15, 0, 0, 28},   {2, 1967, 0, 0, 1, 0, 0, 28},
      {2, 2005, 0, 400, 1, 0, 2, 28},    {4, 2005, 0, 400, 1, 0, 2, 34},    {4, 2005, 0, 700, 1, 0, 2, 34},
  };
  for (const Row& r : rows) {
    PlayerRecord& p = Player(1, r.position);
    p.SeasonYear = static_cast<league::Integer>(r.year);
    p.SeasonStats[1].GamesPlayed = 82;
    p.SeasonStats[1].Goals = static_cast<league::Byte>(r.goals);
    p.SeasonStats[1].Assists = static_cast<league::Integer>(r.assists);
    Compute();
    const double ppg = (r.goals + r.assists) / 82.0;
    const double estimate = r.position == 4 ? std::max(15.0, 20 + 2 * (ppg - 15.12 / 45.4))
                                            : 16 + 3 * (ppg - 15.12 / 37.46);
    const double beforePoints = estimate * r.factor + r.goalBonus;
    EXPECT_NEAR(W().PlayerWeight(1, kSide, 1), std::min(beforePoints + r.pointsBonus, r.cap), 1e-9)
        << r.position << " " << r.year << " " << r.goals << "+" << r.assists;
    EXPECT_EQ(W().EvenStrengthMinutes(1, kSide, 1), league::RoundHalfEven(beforePoints * 0.8))
        << r.position << " " << r.year << " " << r.goals << "+" << r.assists;
  }
}

TEST_F(GameWeightsTest, NoGamesAndEmptyEraRowsDivideByNothing) {
  league::Teams().LeagueTeams[kTeam].SeasonYear = 1901;  // era row of no games at all
  for (int slot = 1; slot <= 3; ++slot) {
    PlayerRecord& p = Player(slot, slot == 1 ? 2 : slot == 2 ? 4 : 5);
    p.SeasonYear = 1901;
    p.SeasonStats[1].PenaltyMinutes = 40;  // minutes without games
    p.SeasonStats[2].PenaltyMinutes = 12;
  }
  Compute();
  for (int slot = 1; slot <= 3; ++slot)
    for (int set = 1; set <= 2; ++set) {
      EXPECT_TRUE(std::isfinite(W().PlayerWeight(slot, kSide, set)));
      EXPECT_TRUE(std::isfinite(W().GoalsPer60(slot, kSide, set)));
      EXPECT_TRUE(std::isfinite(W().ShotsPer60(slot, kSide, set)));
      EXPECT_GE(W().OtherPenaltyMinutesPer60(slot, kSide, set), 0);
      EXPECT_GE(W().FightRate(slot, kSide, set), 0);
    }
  EXPECT_DOUBLE_EQ(W().ShootingPercentage(3, kSide), 0.001);  // goalie without shots
}

TEST_F(GameWeightsTest, StatisticsOutOfRangeCountAsTheNearestMeaningfulValue) {
  // Each damaged player (odd slot) gets the figures of his twin (next slot)
  // whose statistics hold the values the damaged ones count as.
  struct Case {
    int position;
    league::Long toi, pp, sh;        // as stored
    league::Long toiAs, ppAs, shAs;  // as counted
    league::Integer count;           // assists, penalty minutes and hits
  } cases[] = {
      {2, -2147483647 - 1, 2147483647, 2147483647, 0, 0, 0, -32768},
      {4, 12000, 2147483647, 2147483647, 12000, 12000, 0, 5},
      {1, 2147483647, -5, 2147483647, 10 * 3 * 3600, 0, 10 * 3 * 3600, 5},
  };
  int slot = 1;
  for (const Case& c : cases) {
    for (bool damaged : {true, false}) {
      PlayerRecord& p = Player(slot++, c.position);
      for (int set = 1; set <= 2; ++set) {
        league::StatLine& st = p.SeasonStats[set];
        st.GamesPlayed = 10;
        st.Goals = 4;
        st.TimeOnIce = damaged ? c.toi : c.toiAs;
        st.PowerPlayTimeOnIce = damaged ? c.pp : c.ppAs;
        st.ShortHandedTimeOnIce = damaged ? c.sh : c.shAs;
        st.ShotsOnGoal = 30;  // no estimate: the twins draw no dice
        st.Assists = st.PenaltyMinutes = st.Hits = damaged ? c.count : std::max<league::Integer>(c.count, 0);
      }
    }
  }
  Compute();
  for (int damaged = 1; damaged < slot; damaged += 2)
    for (int set = 1; set <= 2; ++set) {
      const int twin = damaged + 1;
      const std::string at = std::to_string(damaged) + "/" + std::to_string(set);
      EXPECT_EQ(W().PlayerWeight(damaged, kSide, set), W().PlayerWeight(twin, kSide, set)) << at;
      EXPECT_GE(W().PlayerWeight(damaged, kSide, set), 0) << at;
      EXPECT_LE(W().PlayerWeight(damaged, kSide, set), 60) << at;
      EXPECT_EQ(W().EvenStrengthMinutes(damaged, kSide, set), W().EvenStrengthMinutes(twin, kSide, set)) << at;
      EXPECT_EQ(W().PowerPlayMinutes(damaged, kSide, set), W().PowerPlayMinutes(twin, kSide, set)) << at;
      EXPECT_EQ(W().ShorthandedMinutes(damaged, kSide, set), W().ShorthandedMinutes(twin, kSide, set)) << at;
      EXPECT_EQ(W().PlayerWeights(damaged, kSide, set), W().PlayerWeights(twin, kSide, set)) << at;
      EXPECT_EQ(W().ShotsPer60(damaged, kSide, set), W().ShotsPer60(twin, kSide, set)) << at;
      EXPECT_EQ(W().HitsPer60(damaged, kSide, set), W().HitsPer60(twin, kSide, set)) << at;
      EXPECT_EQ(W().PenaltyMinutesPer60(damaged, kSide, set), W().PenaltyMinutesPer60(twin, kSide, set)) << at;
    }
  EXPECT_EQ(W().PowerPlayMinutes(4, kSide, 1), 20);  // all his 20 minutes a game on the power play
}

TEST_F(GameWeightsTest, ShootingPercentageCappedByShotVolume) {
  PlayerRecord& a = Player(1, 2);
  a.SeasonStats[1].GamesPlayed = 20;
  a.SeasonStats[1].Goals = 5;
  a.SeasonStats[1].ShotsOnGoal = 40;
  PlayerRecord& b = Player(2, 2);
  b.SeasonStats[1].GamesPlayed = 40;
  b.SeasonStats[1].Goals = 1;
  b.SeasonStats[1].ShotsOnGoal = 5;
  Compute();
  EXPECT_DOUBLE_EQ(W().ShootingPercentage(1, kSide), 0.125);
  EXPECT_DOUBLE_EQ(W().ShootingPercentage(2, kSide), 0.07);
}

// A record whose shot aggressiveness was never defaulted (0) is weighed as
// "Real Life", as the same load defaults it; 1 and 5 keep their factors.
TEST_F(GameWeightsTest, ShotAggressionNeverDefaultedCountsAsRealLife) {
  auto weigh = [&](league::Byte setting) {
    PlayerRecord& p = Player(1, 2);
    p.ShotAggressionOffensiveZone = p.ShotAggressionRush = p.ShotAggressionDeflect = setting;
    p.SeasonStats[1].GamesPlayed = 60;
    p.SeasonStats[1].Goals = 12;
    p.SeasonStats[1].ShotsOnGoal = 120;
    p.SeasonStats[1].TimeOnIce = 60 * 15 * 60;
    Compute();
    return std::make_pair(W().ShotQualityFactor(1, kSide), W().ShotsPer60(1, kSide, 1));
  };
  const auto realLife = weigh(3);
  EXPECT_DOUBLE_EQ(realLife.first, 1.0);
  const struct {
    league::Byte setting;
    double factor;
  } cases[] = {{0, 1.0}, {6, 1.0}, {255, 1.0}, {1, 0.6}, {5, 1.4}};
  for (const auto& c : cases) {
    const auto [quality, shots] = weigh(c.setting);
    EXPECT_NEAR(quality, std::pow(1 / c.factor, 1.15), 1e-12) << int(c.setting);
    EXPECT_NEAR(shots, realLife.second * c.factor, 1e-9) << int(c.setting);
  }
}

TEST_F(GameWeightsTest, FightRatesAndPenaltyMinutesOutsideFights) {
  PlayerRecord& counted = Player(1, 2);  // 10 fights in 1000 minutes
  counted.SeasonStats[1].GamesPlayed = 50;
  counted.SeasonStats[1].TimeOnIce = static_cast<league::Long>(50 * 19.98 * 60);
  counted.Fights[1] = 10;
  PlayerRecord& brawler = Player(2, 2);  // sportsmanship 0, estimated 30
  brawler.SportsmanshipRating = 0;
  brawler.SeasonStats[1].GamesPlayed = 60;
  brawler.SeasonStats[1].TimeOnIce = 60 * 15 * 60;
  PlayerRecord& replay = Player(3, 2);  // replay penalty minutes below its fight minutes
  replay.Fights[1] = 1;
  replay.SeasonStats[1].GamesPlayed = 10;
  replay.SeasonStats[1].TimeOnIce = 10 * 10 * 60;
  replay.Fights[2] = 5;
  replay.SeasonStats[2].GamesPlayed = 2;
  replay.SeasonStats[2].TimeOnIce = 2 * 10 * 60;
  replay.SeasonStats[2].PenaltyMinutes = 2;
  Compute();
  EXPECT_NEAR(W().FightRate(1, kSide, 1), 10, 1e-9);
  EXPECT_NEAR(W().FightRate(2, kSide, 1), 30, 1e-9);
  EXPECT_GT(W().FightRate(3, kSide, 2), 0);
  // The replay figure is left as it comes, below 0 here: 5 fights in 20
  // minutes is a rate of 250, above 30x + 10 for any draw, so 5.6 a fight.
  EXPECT_NEAR(W().OtherPenaltyMinutesPer60(3, kSide, 2), W().PenaltyMinutesPer60(3, kSide, 2) - 5.6 * 250 * 0.06, 1e-9);
  EXPECT_LT(W().OtherPenaltyMinutesPer60(3, kSide, 2), 0);
  EXPECT_GE(W().OtherPenaltyMinutesPer60(2, kSide, 1), 0.01);
}

TEST_F(GameWeightsTest, SameSeedSameFigures) {
  for (int slot = 1; slot <= 6; ++slot) {
    PlayerRecord& p = Player(slot, slot % 3 + 1);
    p.SportsmanshipRating = static_cast<league::Byte>(slot);
    p.SeasonYear = 2017;
    p.SeasonStats[1].GamesPlayed = 70;
    p.SeasonStats[1].Goals = static_cast<league::Byte>(slot * 7);
  }
  league::EraTable().Era[2017] = league::EraTable().Era[2005];
  Compute();
  const GameWeightState first = W();
  Compute();
  for (int slot = 1; slot <= 6; ++slot) {
    EXPECT_EQ(W().ShootingPercentage(slot, kSide), first.ShootingPercentage(slot, kSide));
    EXPECT_EQ(W().FightRate(slot, kSide, 1), first.FightRate(slot, kSide, 1));
  }
}

// No shot count: a forward of a 90.0 % season with both scoring ratings 5
// shoots 0.10 x 1.15 when neither draw adds 0.06. A fight rate of 30 takes
// 5.1 x 30 x 0.06 from the penalty minutes: set 1 is raised to 35 % of its
// rate, set 2 (no replay games) stays at 0.
// The replay pass: penalty minutes per 60 of about 2.0 and a fight rate of
// 30 (36 fights in 1200 minutes), the draw adding nothing: 2.0 - 5.1 x 30 x
// 0.06 = -7.18, and the replay figure stays negative (only set 1 is raised).
TEST_F(GameWeightsTest, ReplayPenaltyMinutesOutsideFightsMayBeNegative) {
  PlayerRecord& fighter = Player(2, 2);
  fighter.SportsmanshipRating = 0;
  fighter.SeasonStats[1].GamesPlayed = 60;
  fighter.SeasonStats[1].TimeOnIce = 60 * 20 * 60;
  fighter.SeasonStats[1].PenaltyMinutes = 40;
  fighter.Fights[2] = 36;
  fighter.SeasonStats[2].GamesPlayed = 60;
  fighter.SeasonStats[2].TimeOnIce = 1200 * 60;
  fighter.SeasonStats[2].PenaltyMinutes = 40;
  league::Program().GameType = "E";  // an exhibition: no replay correction
  league::ScriptedRandom dice(std::vector<float>(40, 0.99f));
  ComputePlayerGameWeights(kTeam, kSide);
  EXPECT_NEAR(W().FightRate(2, kSide, 2), 30, 1e-9);
  const double pim60 = W().PenaltyMinutesPer60(2, kSide, 2);
  EXPECT_NEAR(pim60, 2.0, 1e-3);
  EXPECT_NEAR(W().OtherPenaltyMinutesPer60(2, kSide, 2), pim60 - 5.1 * 30 * 0.06, 1e-9);
  EXPECT_NEAR(W().OtherPenaltyMinutesPer60(2, kSide, 2), -7.18, 1e-3);
}

TEST_F(GameWeightsTest, EstimatedShootingAndPenaltyMinutesOutsideFights) {
  PlayerRecord& shooter = Player(1, 2);
  shooter.ScoringInsideRating = shooter.ScoringOutsideRating = 5;
  shooter.SeasonStats[1].GamesPlayed = 60;
  PlayerRecord& fighter = Player(2, 2);
  fighter.SportsmanshipRating = 0;  // estimated 30 fights per 1000 minutes
  fighter.SeasonStats[1].GamesPlayed = 60;
  fighter.SeasonStats[1].TimeOnIce = 60 * 20 * 60;
  fighter.SeasonStats[1].ShotsOnGoal = 100;
  fighter.SeasonStats[1].PenaltyMinutes = 40;
  // 0.99: the goals-per-60 draw and the 30-faced die add nothing, and
  // 30 x 0.99 + 10 is not below 30 (5.1 a fight).
  league::ScriptedRandom dice(std::vector<float>(40, 0.99f));
  ComputePlayerGameWeights(kTeam, kSide);
  EXPECT_NEAR(W().ShootingPercentage(1, kSide), 0.115, 1e-12);
  EXPECT_NEAR(W().FightRate(2, kSide, 1), 30, 1e-12);
  const double pim60 = 40 / (60 * 20 + 0.1) * 60;  // about 2.0
  EXPECT_NEAR(W().PenaltyMinutesPer60(2, kSide, 1), pim60, 1e-9);
  EXPECT_NEAR(W().OtherPenaltyMinutesPer60(2, kSide, 1), 0.35 * pim60, 1e-9);  // not 2.0 - 9.18
  EXPECT_NEAR(W().OtherPenaltyMinutesPer60(2, kSide, 1), 0.7, 1e-3);
  EXPECT_DOUBLE_EQ(W().OtherPenaltyMinutesPer60(2, kSide, 2), 0);
}

// A fight rate estimated without a fights count, every draw the same: 0
// makes each die show 1, 0.99 its highest face. Shots are counted, so the
// estimate's dice are the first the player draws.
TEST_F(GameWeightsTest, FightEstimateBySportsmanshipAndItsSteps) {
  league::EraTable().Era[2016] = league::EraTable().Era[2005];
  struct Row {
    int sportsmanship;
    bool enforcer;
    int year, penaltyMinutes, fightData;
    float draw;
    double rate;
  };
  const Row rows[] = {
      {10, false, 2005, 0, 0, 0, 0},    {9, false, 2005, 0, 0, 0, 1},     {9, false, 2005, 0, 0, 0.99f, 0},
      {8, false, 2005, 0, 0, 0, 1},     {8, false, 2005, 0, 0, 0.99f, 0}, {7, false, 2005, 0, 0, 0.99f, 1},
      {6, false, 2005, 0, 0, 0, 1},     {6, false, 2005, 0, 0, 0.99f, 3}, {5, false, 2005, 0, 0, 0, 2},
      {5, false, 2005, 0, 0, 0.99f, 5}, {4, false, 2005, 0, 0, 0, 3},     {4, false, 2005, 0, 0, 0.99f, 6},
      {3, false, 2005, 0, 0, 0, 4},     {3, false, 2005, 0, 0, 0.99f, 8}, {2, false, 2005, 0, 0, 0, 10},
      {1, false, 2005, 0, 0, 0, 20},    {0, false, 2005, 0, 0, 0, 30},    {11, false, 2005, 0, 0, 0, 0},
      // An enforcer below 2: + 5 and at least 35.
      {1, true, 2005, 0, 0, 0, 35},     {0, true, 2005, 0, 0, 0, 35},     {2, true, 2005, 0, 0, 0, 10},
      // A league whose players carry fight counts: (11 - b) x 0.1.
      {0, false, 2005, 0, 1, 0, 1.1},   {10, false, 2005, 0, 1, 0, 0.1},
      // Penalty minutes over M1 = 60 x 15 + 1 = 901 minutes: above 0.2 a
      // minute adds the excess x 100, then 45 at most.
      {0, false, 2005, 180, 0, 0, 30},  {0, false, 2005, 270, 0, 0, 30 + (270.0 / 901 - 0.2) * 100},
      {0, false, 2005, 400, 0, 0, 45},
      // After 2015: x 1.3, halved when b <= RandomInt(4), again when b <= RandomInt(2).
      {0, false, 2016, 0, 0, 0, 30 * 1.3 / 4}, {2, false, 2016, 0, 0, 0, 10 * 1.3},
      {2, false, 2016, 0, 0, 0.99f, 10 * 1.3 / 4}, {3, false, 2016, 0, 0, 0.99f, 8 * 1.3 / 2},
  };
  for (const Row& r : rows) {
    PlayerRecord& p = Player(1, 2);
    p.SportsmanshipRating = static_cast<league::Byte>(r.sportsmanship);
    p.EnforcerFlag = r.enforcer ? 1 : 0;
    p.SeasonYear = static_cast<league::Integer>(r.year);
    p.SeasonStats[1].GamesPlayed = 60;
    p.SeasonStats[1].TimeOnIce = 60 * 15 * 60;
    p.SeasonStats[1].ShotsOnGoal = 100;
    p.SeasonStats[1].PenaltyMinutes = static_cast<league::Integer>(r.penaltyMinutes);
    W().FightDataPresent = r.fightData;
    league::ScriptedRandom dice(std::vector<float>(40, r.draw));
    ComputePlayerGameWeights(kTeam, kSide);
    EXPECT_NEAR(W().FightRate(1, kSide, 1), r.rate, 1e-9)
        << "b " << r.sportsmanship << (r.enforcer ? " enforcer " : " ") << r.year << " pim " << r.penaltyMinutes
        << " data " << r.fightData << " draw " << r.draw;
  }
  W().FightDataPresent = 0;
}

// Penalty minutes outside fights: 5.1 a fight (5.6 for an enforcer), half a
// minute more when 30 x the draw + 10 is below the fight rate.
TEST_F(GameWeightsTest, FightMinutesTakenFromThePenaltyMinutes) {
  struct Row {
    bool enforcer;
    float draw;
    double perFight;
  };
  for (const Row& r : {Row{false, 0.99f, 5.1}, Row{false, 0, 5.6}, Row{true, 0.99f, 5.6}, Row{true, 0, 6.1}}) {
    PlayerRecord& p = Player(1, 2);
    p.EnforcerFlag = r.enforcer ? 1 : 0;
    p.Fights[1] = 36;
    p.SeasonStats[1].GamesPlayed = 60;
    p.SeasonStats[1].TimeOnIce = 60 * 20 * 60;
    p.SeasonStats[1].ShotsOnGoal = 100;
    p.SeasonStats[1].PenaltyMinutes = 400;
    league::ScriptedRandom dice(std::vector<float>(40, r.draw));
    ComputePlayerGameWeights(kTeam, kSide);
    const double rate = 36.0 / (60 * 20 + 1) * 1000;
    const double pim60 = 400 / (60 * 20 + 0.1) * 60;
    EXPECT_NEAR(W().FightRate(1, kSide, 1), rate, 1e-9);
    EXPECT_NEAR(W().OtherPenaltyMinutesPer60(1, kSide, 1), pim60 - r.perFight * rate * 60 / 1000, 1e-9)
        << r.enforcer << " " << r.draw;
  }
}

// The replay figure outside fights is only kept from going below 0: a
// positive one is neither raised to 35 % of the penalty minutes nor to 0.01.
TEST_F(GameWeightsTest, ReplayPenaltyMinutesOutsideFightsKeepTheirValue) {
  PlayerRecord& p = Player(1, 2);
  p.Fights[1] = 1;
  p.Fights[2] = 2;
  p.SeasonStats[1].GamesPlayed = 60;
  p.SeasonStats[1].TimeOnIce = 60 * 20 * 60;
  p.SeasonStats[1].ShotsOnGoal = 100;
  p.SeasonStats[2].GamesPlayed = 10;
  p.SeasonStats[2].TimeOnIce = 10 * 20 * 60;  // 200 minutes: 10 fights per 1000
  p.SeasonStats[2].PenaltyMinutes = 12;
  league::ScriptedRandom dice(std::vector<float>(40, 0.99f));
  ComputePlayerGameWeights(kTeam, kSide);
  const double pim60 = 12 / (10 * 20 + 0.1) * 60;
  EXPECT_NEAR(W().FightRate(1, kSide, 2), 10, 1e-12);
  EXPECT_NEAR(W().OtherPenaltyMinutesPer60(1, kSide, 2), pim60 - 5.1 * 10 * 60 / 1000, 1e-9);
  EXPECT_LT(W().OtherPenaltyMinutesPer60(1, kSide, 2), 0.35 * pim60);
}

// The replay correction of the real fight rate (10 fights in 1000 minutes),
// every draw the same. Replay minutes m over g games with f fights give the
// replay rate f / m x 1000 and f / g fights a game.
TEST_F(GameWeightsTest, ReplayFightRateCorrectsTheRealOne) {
  struct Row {
    int fights, games;
    league::Long seconds;
    float draw;
    const char* gameType;
    const char* playoff;
    double rate;
  };
  const Row rows[] = {
      {3, 20, 200 * 60, 0.99f, "L", "N", 4},    // 1.5 times: above 1 + 0.2 x draw
      {2, 20, 10000, 0.99f, "L", "N", 4},       // 1.2 times: just above 1 + 0.2 x 0.99
      {2, 20, 10909, 0.99f, "L", "N", 7},       // 1.1 times: above 1 + 0.05 x draw only
      {2, 20, 200 * 60, 0.99f, "L", "N", 10},   // the same rate: unchanged
      {1, 20, 6667, 0.99f, "L", "N", 13},       // 0.9 times: below 1 - 0.05 x draw only
      {1, 20, 200 * 60, 0.99f, "L", "N", 16},   // 0.5 times: below 1 - 0.2 x draw
      {3, 2, 200 * 60, 0.99f, "L", "N", 10},    // fewer than 3 replay games
      {3, 3, 200 * 60, 0.99f, "E", "N", 10},    // an exhibition
      {3, 3, 200 * 60, 0.99f, "L", "Y", 10},    // a playoff game
      // Two fights in three games at the same rate, draws 0: each of the
      // three fights-a-game tests holds in turn.
      {2, 3, 200 * 60, 0, "L", "N", 10 * 0.4 * 0.4 * 0.4},
  };
  league::ProgramState& program = league::Program();
  for (const Row& r : rows) {
    PlayerRecord& p = Player(1, 2);
    p.Fights[1] = 10;
    p.SeasonStats[1].GamesPlayed = 50;
    p.SeasonStats[1].TimeOnIce = static_cast<league::Long>(50 * 19.98 * 60);
    p.SeasonStats[1].ShotsOnGoal = 100;
    p.Fights[2] = static_cast<league::Byte>(r.fights);
    p.SeasonStats[2].GamesPlayed = static_cast<league::Byte>(r.games);
    p.SeasonStats[2].TimeOnIce = r.seconds;
    program.GameType = r.gameType;
    program.PlayoffGame = r.playoff;
    league::ScriptedRandom dice(std::vector<float>(40, r.draw));
    ComputePlayerGameWeights(kTeam, kSide);
    EXPECT_NEAR(W().FightRate(1, kSide, 2), r.fights / (r.seconds / 60.0) * 1000, 1e-9);
    EXPECT_NEAR(W().FightRate(1, kSide, 1), r.rate, 1e-9)
        << r.fights << " fights, " << r.games << " games, " << r.seconds << " s, " << r.gameType << r.playoff;
  }
  program.GameType = "L";
  program.PlayoffGame = "N";
}
