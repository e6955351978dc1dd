// Available games, durability, goalie start limits, rest values, role
// adjustments and salary values of a loaded team slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "league/era_file.h"
#include "league/game_plan.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "teams/loader/available_games.h"
#include "teams/loader/rest_values.h"
#include "teams/loader/role_adjustments.h"
#include "teams/loader/salary_value.h"
#include "teams/team_slots.h"

using namespace teams;

namespace {

constexpr int kTeam = 9;
constexpr int kSide = 2;

class PlayerFiguresTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    for (int y = 1900; y <= 2050; ++y) {
      auto& e = league::EraTable().Era[y];
      e.GamesPro = 82;
      e.GamesCollege = 35;
      e.GoalsPerGamePro = 3;
      e.PimPerGamePro = 30;
    }
    Team().SeasonYear = 2005;
    Team().Kind = "P";
  }
  league::TeamRecord& Team() { return league::Teams().LeagueTeams[kTeam]; }
  PlayerRecord& Player(int slot, int position, int year = 2005) {
    PlayerRecord& p = SlotPlayer(kSide, slot);
    p = PlayerRecord{};
    p.TeamCode = kTeam;
    p.SeasonYear = static_cast<league::Integer>(year);
    if (position) p.PositionFlags[position] = 1;
    return p;
  }
  double& PW(int slot) { return Weights().PlayerWeight(slot, kSide, 1); }
};

}  // namespace

TEST_F(PlayerFiguresTest, AvailableGamesAndDurability) {
  struct Case {
    int startMonth, startDay, endMonth, endDay, games, year;
    int available, durability;
  } cases[] = {
      {1, 1, 1, 1, 82, 2005, 82, 10},    // whole season
      {3, 15, 12, 31, 40, 2005, 62, 6},  // joined 15 November
      {1, 1, 8, 31, 40, 2005, 82, 4},    // 40 of 82: 4.978 -> 4
      {8, 30, 0, 0, 5, 2005, 10, 5},     // late start raised to 10
      {1, 1, 1, 1, 41, 1899, 82, 5},     // outside the era table: row 2008
      {5, 10, 0, 0, 37, 2005, 37, 10},   // 82 - (g x 10/31 + 3g) = 36.59
      {7, 7, 0, 0, 10, 2005, 10, 10},    // March counts days in thirtieths: 82 - (g x 7/30 + 5g) = 10.48
      {1, 1, 5, 15, 17, 2005, 34, 5},    // 82 - (g x 16/31 + 3g) = 33.95
      {1, 1, 2, 31, 3, 2005, 10, 3},     // left in October: 82 - 6g = 0, raised to 10
  };
  for (const auto& c : cases) {
    PlayerRecord& p = Player(1, 2, c.year);
    p.StartMonth = static_cast<league::Byte>(c.startMonth);
    p.StartDay = static_cast<league::Byte>(c.startDay);
    p.EndMonth = static_cast<league::Byte>(c.endMonth);
    p.EndDay = static_cast<league::Byte>(c.endDay);
    p.SeasonStats[1].GamesPlayed = static_cast<league::Byte>(c.games);
    ComputeDurabilityRatings(kTeam, kSide);
    EXPECT_EQ(Weights().AvailableGames(kSide, 1), c.available) << c.startMonth << "/" << c.startDay;
    EXPECT_EQ(p.DurabilityRating, c.durability) << c.startMonth << "/" << c.startDay;
  }
  PlayerRecord& other = Player(2, 2);
  other.TeamCode = kTeam + 1000;
  other.DurabilityRating = 7;
  ComputeDurabilityRatings(kTeam, kSide);
  EXPECT_EQ(Weights().AvailableGames(kSide, 2), 0);
  EXPECT_EQ(other.DurabilityRating, 7);
}

// Season years outside 1900..2050 use the era row of 2008; the bounds use
// their own rows. More games played than available rate 10.
TEST_F(PlayerFiguresTest, AvailableGamesEraRowAtTheTableBounds) {
  league::EraTable().Era[2008].GamesPro = 60;
  struct Case {
    int year, games, available, durability;
  } cases[] = {
      {1899, 30, 60, 5}, {1900, 41, 82, 5}, {2050, 41, 82, 5}, {2051, 30, 60, 5}, {2005, 90, 82, 10},
  };
  for (const auto& c : cases) {
    PlayerRecord& p = Player(1, 2, c.year);
    p.StartMonth = p.EndMonth = 1;
    p.StartDay = p.EndDay = 1;
    p.SeasonStats[1].GamesPlayed = static_cast<league::Byte>(c.games);
    ComputeDurabilityRatings(kTeam, kSide);
    EXPECT_EQ(Weights().AvailableGames(kSide, 1), c.available) << c.year;
    EXPECT_EQ(p.DurabilityRating, c.durability) << c.year;
  }
}

// A college team starts from and is bounded by the college season, but its
// monthly share comes from the pro season.
TEST_F(PlayerFiguresTest, CollegeTeamCountsItsOwnSeasonInProMonths) {
  Team().Kind = "C";
  struct Case {
    int startMonth, startDay, games;
    int available, durability;
  } cases[] = {
      {1, 1, 35, 35, 10},   // the college season whole
      {2, 31, 21, 21, 10},  // 35 - 82/6 = 21.33
  };
  for (const auto& c : cases) {
    PlayerRecord& p = Player(1, 2);
    p.StartMonth = static_cast<league::Byte>(c.startMonth);
    p.StartDay = static_cast<league::Byte>(c.startDay);
    p.EndMonth = p.EndDay = 0;
    p.SeasonStats[1].GamesPlayed = static_cast<league::Byte>(c.games);
    ComputeDurabilityRatings(kTeam, kSide);
    EXPECT_EQ(Weights().AvailableGames(kSide, 1), c.available) << c.startMonth << "/" << c.startDay;
    EXPECT_EQ(p.DurabilityRating, c.durability) << c.startMonth << "/" << c.startDay;
  }
}

TEST_F(PlayerFiguresTest, SeasonLengthOfTwoTeamsIn1975) {
  league::Teams().LeagueTeams[1].City = "Chicago";
  Team().City = "Minnesota";
  Team().SeasonYear = 1975;
  Player(1, 2, 1975).StartMonth = 1;
  ComputeDurabilityRatings(kTeam, kSide);
  EXPECT_EQ(Weights().AvailableGames(kSide, 1), 57);
  Team().SeasonYear = 1976;
  ComputeDurabilityRatings(kTeam, kSide);
  EXPECT_EQ(Weights().AvailableGames(kSide, 1), 82);
  // The other team of that year, and every player of the team, not the first alone.
  Team().City = "Ottawa";
  Team().SeasonYear = 1975;
  Player(2, 2, 1975).StartMonth = 1;
  ComputeDurabilityRatings(kTeam, kSide);
  EXPECT_EQ(Weights().AvailableGames(kSide, 1), 41);
  EXPECT_EQ(Weights().AvailableGames(kSide, 2), 41);
}

TEST_F(PlayerFiguresTest, GoalieStartLimits) {
  struct Case {
    int games, target, expected;
  } cases[] = {{30, 70, 6}, {20, 0, 4}, {20, 70, 4}, {82, 81, 82}};
  for (const auto& c : cases) {
    PlayerRecord& g = Player(1, 5);
    g.SeasonStats[1].GamesPlayed = static_cast<league::Byte>(c.games);
    g.GoalieTargetStarts = static_cast<league::Byte>(c.target);
    Weights().AvailableGames(kSide, 1) = 82;
    ComputeGoalieStartLimits(kTeam, kSide);
    EXPECT_EQ(g.MaxConsecutiveGoalieGames, c.expected) << c.games << " " << c.target;
  }
  PlayerRecord& skater = Player(2, 2);
  skater.MaxConsecutiveGoalieGames = 9;
  ComputeGoalieStartLimits(kTeam, kSide);
  EXPECT_EQ(skater.MaxConsecutiveGoalieGames, 0);
}

TEST_F(PlayerFiguresTest, RestValues) {
  Slots().SideCodeA[kSide] = 16;
  PlayerRecord& goalie = Player(1, 5);
  goalie.TeamCode = 77;  // any team
  Player(2, 4, 2015);
  PW(2) = 20;
  PlayerRecord& enforcer1940 = Player(3, 2, 1940);
  enforcer1940.EnforcerFlag = 1;
  PW(3) = 12;
  Player(4, 2, 1960);
  PW(4) = 21;
  PlayerRecord& d1975 = Player(5, 4, 1975);  // defence games / season = 4
  d1975.SeasonStats[1].GamesPlayed = 82;
  for (int slot = 6; slot <= 8; ++slot) Player(slot, 4, 1975).SeasonStats[1].GamesPlayed = 82;
  PW(5) = 18;
  PlayerRecord& pim = Player(9, 2, 2015);  // penalty minutes without games
  pim.SeasonStats[1].PenaltyMinutes = 10;
  PlayerRecord& other = Player(10, 2);
  other.TeamCode = 3;
  Weights().SideByteTableA(10, kSide) = 97;
  InitPlayerRestValues(kTeam, kSide);
  const auto& rest = Weights().RestSeconds;
  EXPECT_EQ(rest(1, kSide), 360000);
  EXPECT_EQ(Weights().SideByteTableA(1, kSide), 100);
  EXPECT_EQ(rest(2, kSide), 85);
  EXPECT_EQ(Weights().SideByteTableA(2, kSide), 100);
  EXPECT_EQ(rest(3, kSide), 107);
  EXPECT_EQ(rest(4, kSide), 90);  // 83 + 7.5 = 90.5, halves to even
  EXPECT_EQ(rest(5, kSide), 85 + 10 + 10 + 15 + 15 + 0);
  EXPECT_EQ(rest(9, kSide), 85);  // 82 + 3
  EXPECT_EQ(rest(10, kSide), 100);
  EXPECT_EQ(Weights().SideByteTableA(10, kSide), 97);
}

// The rest value's steps at their bounds: heavy minutes from 22 (defence)
// and 20 (forwards), the era bonus of 1920..1980 for defence, the old-time
// bonus by season and the three penalty-rate steps. No replay games.
TEST_F(PlayerFiguresTest, RestValueBoundsOfEachStep) {
  struct Row {
    int position, year;
    double pw;
    int games, penaltyMinutes;
    long rest;
  };
  const Row rows[] = {
      {4, 2015, 21.5, 0, 0, 85},  {4, 2015, 22, 0, 0, 85},   {4, 2015, 22.5, 0, 0, 86},  // 85.5 to even
      {4, 2015, 23.5, 0, 0, 86},  {4, 2015, 24, 0, 0, 87},                                 // 86.5 to even
      {2, 2015, 19.5, 0, 0, 82},  {2, 2015, 20, 0, 0, 82},   {2, 2015, 21.5, 0, 0, 84},  // 83.5 to even
      // Defence of era years 1920..1980 whose side dresses any number and
      // whose team has no defence games: + 15 + 15; 1919 uses the year 2019.
      {4, 1919, 18, 0, 0, 85 + 20},  {4, 1920, 18, 0, 0, 85 + 30 + 20}, {4, 1980, 18, 0, 0, 85 + 30},
      {4, 1981, 18, 0, 0, 85},
      // Old-time bonus: 20 up to 1949, then (1975 - year) / 2, rounded.
      {2, 1949, 18, 0, 0, 102},  {2, 1950, 18, 0, 0, 94},  {2, 1974, 18, 0, 0, 82},  {2, 1975, 18, 0, 0, 82},
      // Penalty rate over 10 games of 10 minutes (100.01 minutes): 20 is
      // below 0.2 a minute, 21 above; 31 above 0.3; 40 below 0.4, 41 above.
      {2, 2015, 10, 10, 20, 82},  {2, 2015, 10, 10, 21, 83},  {2, 2015, 10, 10, 31, 84},
      {2, 2015, 10, 10, 40, 84},  {2, 2015, 10, 10, 41, 85},
  };
  Slots().SideCodeA[kSide] = 99;
  for (const Row& r : rows) {
    PlayerRecord& p = Player(1, r.position, r.year);
    p.SeasonStats[1].GamesPlayed = static_cast<league::Byte>(r.games);
    p.SeasonStats[1].PenaltyMinutes = static_cast<league::Integer>(r.penaltyMinutes);
    PW(1) = r.pw;
    InitPlayerRestValues(kTeam, kSide);
    EXPECT_EQ(Weights().RestSeconds(1, kSide), r.rest) << r.position << " " << r.year << " " << r.pw << " " << r.penaltyMinutes;
  }
}

// The replay adjustment of a 2005 forward (rest 82 before it; seasons of 82
// games): its four gates at their bounds, a replay far above and far below
// real life (meter 95 and 15 seconds less; the cap of (PW - 10) / 2 within
// 1..5), minutes a game raised to 15 on both sides, the progress of 0.2 of
// the real games, and the share factor within 0.3..0.9 that counts only the
// team's wins and losses.
TEST_F(PlayerFiguresTest, RestValueReplayAdjustment) {
  struct Row {
    const char* what;
    double pw;
    int realGames;
    long realSeconds;
    int replayGames;
    long replaySeconds;
    int wins, losses, ties;
    long rest;
    int meter;
  };
  const Row rows[] = {
      {"far more in the replay", 18, 80, 80 * 15 * 60, 40, 40 * 25 * 60, 20, 20, 0, 67, 95},
      {"far less, cap 4", 18, 80, 80 * 20 * 60, 40, 40 * 10 * 60, 20, 20, 0, 94, 100},
      {"far less, cap 5", 30, 80, 80 * 25 * 60, 40, 40 * 10 * 60, 20, 20, 0, 107, 100},
      {"far less, cap 1", 11, 80, 80 * 20 * 60, 40, 40 * 10 * 60, 20, 20, 0, 85, 100},
      {"real games 4", 18, 4, 4 * 10 * 60, 40, 40 * 17 * 60, 20, 20, 0, 82, 100},
      {"real games 5", 18, 5, 5 * 10 * 60, 4, 4 * 17 * 60, 2, 2, 0, 77, 98},
      {"replay games 1", 18, 80, 80 * 10 * 60, 1, 17 * 60, 20, 20, 0, 82, 100},
      {"replay games 2", 18, 80, 80 * 10 * 60, 2, 2 * 17 * 60, 1, 1, 0, 81, 100},
      {"real seconds 50", 18, 80, 50, 40, 40 * 17 * 60, 20, 20, 0, 82, 100},
      {"real seconds 51", 18, 80, 51, 40, 40 * 17 * 60, 20, 20, 0, 77, 98},
      {"replay seconds 30", 18, 80, 80 * 10 * 60, 40, 30, 20, 20, 0, 82, 100},
      {"replay seconds 31", 18, 80, 80 * 10 * 60, 40, 31, 20, 20, 0, 83, 100},
      {"replay minutes raised to 15", 18, 80, 80 * 10 * 60, 10, 10 * 10 * 60, 20, 20, 10, 82, 100},
      {"share factor at most 0.9", 18, 80, 80 * 10 * 60, 10, 10 * 10 * 60, 10, 0, 0, 83, 100},
      {"ties not counted", 18, 80, 80 * 10 * 60, 10, 10 * 10 * 60, 6, 5, 5, 83, 100},
      {"share factor at least 0.3", 18, 80, 80 * 10 * 60, 10, 10 * 16 * 60, 20, 20, 10, 82, 100},
      {"real minutes times 1.02", 18, 80, 80 * 10 * 60, 10, 10 * 16 * 60, 10, 10, 20, 81, 100},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    PlayerRecord& p = Player(1, 2, 2005);
    p.SeasonStats[1].GamesPlayed = static_cast<league::Byte>(r.realGames);
    p.SeasonStats[1].TimeOnIce = r.realSeconds;
    p.SeasonStats[2].GamesPlayed = static_cast<league::Byte>(r.replayGames);
    p.SeasonStats[2].TimeOnIce = r.replaySeconds;
    Team().Wins = static_cast<league::Integer>(r.wins);
    Team().Losses = static_cast<league::Integer>(r.losses);
    Team().Ties = static_cast<league::Integer>(r.ties);
    PW(1) = r.pw;
    InitPlayerRestValues(kTeam, kSide);
    EXPECT_EQ(Weights().RestSeconds(1, kSide), r.rest);
    EXPECT_EQ(Weights().SideByteTableA(1, kSide), r.meter);
  }
}

TEST_F(PlayerFiguresTest, RestValuesWithoutSeasonGamesOrOutsideTheTable) {
  league::EraTable().Era[1970].GamesPro = 0;  // no depth figure: counts as 0
  PlayerRecord& d = Player(1, 4, 1970);
  d.SeasonStats[1].GamesPlayed = 70;
  Slots().SideCodeA[kSide] = 99;
  PW(1) = 18;
  PlayerRecord& future = Player(2, 2, 2080);  // replay adjustment reads row 2019
  future.SeasonStats[1] = {};
  future.SeasonStats[1].GamesPlayed = 60;
  future.SeasonStats[1].TimeOnIce = 60 * 18 * 60;
  future.SeasonStats[2].GamesPlayed = 20;
  future.SeasonStats[2].TimeOnIce = 20 * 12 * 60;
  Team().Wins = 10;
  Team().Losses = 10;
  PW(2) = 18;
  InitPlayerRestValues(kTeam, kSide);
  EXPECT_EQ(Weights().RestSeconds(1, kSide), 85 + 30 + 3);  // old-time 1970: + 2.5 -> 2
  EXPECT_EQ(Weights().SideByteTableA(2, kSide), 100);
  EXPECT_GT(Weights().RestSeconds(2, kSide), 82);
}

TEST_F(PlayerFiguresTest, DoubleShiftOnceAndCentreFirst) {
  PlayerRecord& star = Player(1, 1);
  star.PositionFlags[2] = 1;
  star.ForwardLinePositions[1] = 1;
  PW(1) = 25;
  PlayerRecord& holder = Player(2, 2);
  holder.ForwardLinePositions[4] = 2;
  Slots().LineMembers(2, kSide, 4) = 2;
  PlayerRecord& busy = Player(3, 3);  // also on line 2
  busy.ForwardLinePositions[1] = 3;
  busy.ForwardLinePositions[2] = 3;
  PW(3) = 30;
  PlayerRecord& slow = Player(4, 3);
  slow.ForwardLinePositions[1] = 3;
  PW(4) = 23.9;
  PlayerRecord& defence = Player(5, 4);
  defence.ForwardLinePositions[1] = 1;
  PW(5) = 30;
  PlayerRecord& wing = Player(6, 1);  // a pure left wing at exactly 24 minutes
  wing.ForwardLinePositions[1] = 1;
  PW(6) = 24.0;
  DoubleShiftTopForwards(kTeam, kSide);
  EXPECT_EQ(wing.ForwardLinePositions[4], 1);
  EXPECT_EQ(Slots().LineMembers(6, kSide, 4), 1);
  EXPECT_EQ(star.ForwardLinePositions[4], 2);
  EXPECT_EQ(Slots().LineMembers(1, kSide, 4), 2);
  EXPECT_EQ(holder.ForwardLinePositions[4], 0);
  EXPECT_EQ(Slots().LineMembers(2, kSide, 4), 0);
  EXPECT_EQ(busy.ForwardLinePositions[4], 0);
  EXPECT_EQ(slow.ForwardLinePositions[4], 0);
  EXPECT_EQ(defence.ForwardLinePositions[4], 0);
  EXPECT_EQ(league::GamePlans(kTeam).DoubleShiftMarker, 55);
  star.ForwardLinePositions[4] = 0;
  DoubleShiftTopForwards(kTeam, kSide);  // marker set: nothing more
  EXPECT_EQ(star.ForwardLinePositions[4], 0);
}

TEST_F(PlayerFiguresTest, EnforcerFlags) {
  struct Case {
    double eraPim, rate, hitsPer60;
    int games;
    double minutes;
    int flag;
  } cases[] = {
      {15, 5.1, 0, 60, 15, 1}, {15, 4.9, 0, 60, 15, 0}, {15, 4.9, 16, 60, 15, 1}, {40, 9.1, 0, 60, 15, 1},
      {40, 8.9, 0, 60, 15, 0}, {15, 50, 0, 20, 15, 0},  {15, 50, 0, 60, 0, 0},  // no ice time: no rate, no flag
      {50, 10.1, 0, 60, 15, 1},  // b = 5, above 4: r / b above 2
      {50, 9.9, 0, 60, 15, 0},
      {30, 7.2, 0, 60, 15, 0},   // b = 3 is not above 3: 2.5 stands (7.2 / 3 = 2.4)
      {15, 50, 0, 21, 15, 1},    // 21 games are more than 20
      {15, 6, 0, 60, 8, 1},      // 8 minutes a game are not below 8
      {15, 6, 0, 60, 7.9, 0},
  };
  for (const auto& c : cases) {
    league::EraTable().Era[2005].PimPerGamePro = c.eraPim;
    PlayerRecord& p = Player(1, 2);
    p.SeasonStats[1].GamesPlayed = static_cast<league::Byte>(c.games);
    p.SeasonStats[1].PenaltyMinutes = static_cast<league::Integer>(c.rate * c.games * c.minutes / 60 + 0.5);
    PW(1) = c.minutes;
    Weights().HitsPer60(1, kSide, 1) = c.hitsPer60;
    DeriveEnforcerFlags(kTeam, kSide);
    EXPECT_EQ(p.EnforcerFlag, c.flag) << c.eraPim << " " << c.rate << " " << c.minutes;
    EXPECT_EQ(p.EnforcerMarker, 55);
  }
}

TEST_F(PlayerFiguresTest, HittingRescale) {
  struct Case {
    int year, hitting, defense, position, expected;
  } cases[] = {
      {1975, 10, 30, 4, 10},
      {1975, 2, 75, 2, 1},
      {1976, 7, 30, 4, 7},
      {1975, 12, 0, 2, 10},
  };
  for (const auto& c : cases) {
    PlayerRecord& p = Player(1, c.position, c.year);
    p.HittingRating = static_cast<league::Byte>(c.hitting);
    p.DefenseRating = static_cast<league::Byte>(c.defense);
    RescaleHittingRatings(kTeam, kSide);
    EXPECT_EQ(p.HittingRating, c.expected) << c.year << " " << c.hitting << " " << c.defense;
    EXPECT_EQ(p.HittingRescaleMarker, 99);
  }
}

// The rescale reaches the sixteen listed seasons and no other.
TEST_F(PlayerFiguresTest, HittingRescaleSeasons) {
  const int listed[] = {1954, 1960, 1966, 1967, 1970, 1973, 1975, 1977, 1983, 1985, 1988, 1993, 1998, 2003, 2008, 2009};
  for (int year = 1950; year <= 2012; ++year) {
    const bool inList = std::find(std::begin(listed), std::end(listed), year) != std::end(listed);
    PlayerRecord& p = Player(1, 2, year);
    p.HittingRescaleMarker = 0;
    p.HittingRating = 2;
    p.DefenseRating = 75;  // 2 - 7.5 < -4: 3.5 -> 4; 4 - 7.5 + 4.5 = 1
    RescaleHittingRatings(kTeam, kSide);
    EXPECT_EQ(p.HittingRating, inList ? 1 : 2) << year;
    EXPECT_EQ(p.HittingRescaleMarker, 99) << year;
  }
}

TEST_F(PlayerFiguresTest, SalaryValue) {
  PlayerRecord& empty = SlotPlayer(kSide, 1);
  empty = PlayerRecord{};
  EXPECT_EQ(ComputeSalaryValue(1, kSide), 250);

  // A goalie's value rests on his rating and share: V after step 5 = 140 + 20.
  PlayerRecord& g = Player(2, 5);
  g.GoalieRating = 100;
  g.SeasonStats[1].GamesPlayed = 82;
  EXPECT_EQ(ComputeSalaryValue(2, kSide), 10400);
  g.GoalieRating = 101;  // V 161 -> 160
  EXPECT_EQ(ComputeSalaryValue(2, kSide), 10400);
  g.GoalieRating = 102;  // V 163 -> 162: 162 x (162/160)^2 x 65 = 10794.9
  EXPECT_EQ(ComputeSalaryValue(2, kSide), 10794);

  // 41 real games (a share of 41 / (0.8 x 82) = 0.625): values below 400 rise to 400.
  g.SeasonStats[1].GamesPlayed = 41;
  g.GoalieRating = 60;  // V = 84 x 0.625 = 52.5 -> 52 + 20 = 72 -> 947
  EXPECT_EQ(ComputeSalaryValue(2, kSide), 947);
  g.GoalieRating = 40;  // V = 56 x 0.625 = 35 + 20 = 55 -> 422
  EXPECT_EQ(ComputeSalaryValue(2, kSide), 422);
  g.GoalieRating = 30;  // V = 42 x 0.625 = 26.25 -> 26 + 20 = 46 -> 247 -> 400
  EXPECT_EQ(ComputeSalaryValue(2, kSide), 400);

  // The games-played floors, at each bound and one past it. Rating 30 keeps
  // the scaled value under 250 for all of these games counts.
  const struct {
    int games;
    league::Long expected;
  } floors[] = {{30, 250}, {31, 300}, {35, 300}, {36, 350}, {40, 350}, {41, 400}};
  g.GoalieRating = 30;
  for (const auto& c : floors) {
    g.SeasonStats[1].GamesPlayed = static_cast<league::Byte>(c.games);
    EXPECT_EQ(ComputeSalaryValue(2, kSide), c.expected) << c.games;
  }
}

TEST_F(PlayerFiguresTest, SalaryValueNeverOverflowsNorMovesTheSeason) {
  league::EraTable().Era[1930].GamesPro = 0;
  PlayerRecord& p = Player(1, 2, 1930);
  p.SeasonStats[1].GamesPlayed = 40;
  Weights().GoalsPer60(1, kSide, 1) = 600.0 * 255;  // real goals without games
  EXPECT_EQ(ComputeSalaryValue(1, kSide), std::numeric_limits<league::Long>::max());
  EXPECT_EQ(p.SeasonYear, 1930);
}
