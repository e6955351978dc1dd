#include "players/default_ratings.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <random>
#include <tuple>

#include "league/team_file.h"
#include "support/fixture.h"

using namespace league;
using namespace players;

namespace {

constexpr int Team = 7;

EraRecord TestEra() {
  EraRecord e;
  e.GamesPro = 82;
  e.GoalsPerGamePro = 2.785;
  e.AssistsPerGoalPro = 1.65;
  e.PimPerGamePro = 27.914;
  e.SavePctPro = 90.5;
  e.GamesCollege = 35;
  e.GoalsPerGameCollege = 3.4;
  e.PimPerGameCollege = 20;
  e.AssistsPerGoalCollege = 1.5;
  return e;
}

// A roster of the team in hand; slots of other teams may be added.
struct Roster {
  std::vector<PlayerRecord> players;
  EraRecord era = TestEra();

  explicit Roster(int size) : players(static_cast<std::size_t>(size)) {
    for (PlayerRecord& p : players) p.TeamCode = Team;
  }
  RatingTeam Team_(double minutesPerGame = 0) {
    RatingTeam t;
    t.CurrentTeam = Team;
    t.Era = [this](int) -> const EraRecord& { return era; };
    for (PlayerRecord& p : players) t.Slots.push_back({&p, minutesPerGame, 0});
    return t;
  }
};

StatLine& Real(PlayerRecord& p) { return p.SeasonStats[StatSetReal]; }

PlayerRecord& Forward(PlayerRecord& p) {
  p.PositionFlags[2] = 1;
  return p;
}
PlayerRecord& Defenseman(PlayerRecord& p) {
  p.PositionFlags[4] = 1;
  return p;
}
PlayerRecord& Goalie(PlayerRecord& p) {
  p.PositionFlags[5] = 1;
  return p;
}

// Figures set by hand: the team goal rate 0 unless given.
TeamFigures Figures(std::size_t slots, double teamGoalValue = 0, double teamMinutes = 1) {
  TeamFigures f;
  f.Players.resize(slots);
  f.Classes[0].GoalValue = teamGoalValue;
  f.Classes[0].Minutes = teamMinutes;
  return f;
}

}  // namespace

TEST(DefaultRatingsTest, ValidationMessagesInOrder) {
  struct Case {
    double RatingAverages::*box;
    double value;
    const char* message;
  };
  const Case cases[] = {
      {&RatingAverages::LeagueShots, 60, ""},
      {&RatingAverages::LeagueShots, 60.01, "Shots per game must be between 1 and 60"},
      {&RatingAverages::LeagueShots, 0, "Shots per game must be between 1 and 60"},
      {&RatingAverages::TeamShots, 70, ""},
      {&RatingAverages::TeamShots, 70.5, "Shots per game must be between 1 and 70"},
      {&RatingAverages::TeamShotsAllowed, 0.5, "Shots per game must be between 1 and 70"},
      {&RatingAverages::GoalsPerGame, 10.1, "Goals per game must be between 1 and 10"},
      {&RatingAverages::AssistsPerGoal, 0.1, ""},
      {&RatingAverages::AssistsPerGoal, 0.09, "Assists per goal must be between .1 and 2"},
      {&RatingAverages::SeasonLength, 0, "Season length must be between 5 and 150"},
      {&RatingAverages::SeasonLength, 151, "Season length must be between 5 and 150"},
      {&RatingAverages::PimPerGame, 99.5, "Penalty minutes per game must be between 1 and 99"},
      {&RatingAverages::SavePct, 59, "Save % must be between 60 and 99"},
  };
  for (const Case& c : cases) {
    RatingAverages a;
    a.*c.box = c.value;
    EXPECT_EQ(ValidateAverages(a), c.message) << c.value;
  }
  // The first failing box speaks.
  RatingAverages a;
  a.SavePct = 0;
  a.GoalsPerGame = 0;
  EXPECT_EQ(ValidateAverages(a), "Goals per game must be between 1 and 10");
}

TEST(DefaultRatingsTest, TeamShotBoxesAndDefaults) {
  EXPECT_DOUBLE_EQ(*ShotsPerGame(501, 82), 6.1);
  EXPECT_DOUBLE_EQ(*ShotsPerGame(2558, 82), 31.2);
  EXPECT_FALSE(ShotsPerGame(500, 82));
  EXPECT_FALSE(ShotsPerGame(2558, 0));  // an empty season-length box divides by nothing

  Roster r(3);
  Real(r.players[0]).ShotsOnGoal = 300;
  Real(Goalie(r.players[1])).Saves = 1800;
  Real(r.players[1]).GoalsAgainst = 180;
  const TeamShotTotals t = CountTeamShots(r.Team_());
  EXPECT_EQ(t.Shots, 300);
  EXPECT_EQ(t.ShotsAllowed, 1980);

  Roster years(0);
  EraRecord early = TestEra(), row2009 = TestEra();
  early.GamesPro = 12;
  early.GoalsPerGamePro = 4.1;
  row2009.GamesPro = 80;
  row2009.SavePctPro = 91;
  const EraLookup era = [&](int y) -> const EraRecord& { return y == 2009 ? row2009 : early; };
  const RatingAverages a1905 = DefaultAverages(1905, TeamKindPro, era);
  EXPECT_EQ(a1905.SeasonLength, 80);  // the 2009 row
  EXPECT_EQ(a1905.SavePct, 91);
  EXPECT_DOUBLE_EQ(a1905.GoalsPerGame, 8.2);  // the 1905 row
  const RatingAverages college = DefaultAverages(2019, TeamKindCollege, era);
  EXPECT_DOUBLE_EQ(college.GoalsPerGame, 6.8);
  EXPECT_DOUBLE_EQ(college.AssistsPerGoal, 1.5);
  EXPECT_EQ(college.SeasonLength, 12);  // the Pro column whatever the kind
  const RatingAverages pro = DefaultAverages(2019, TeamKindPro, [](int) -> const EraRecord& {
    static const EraRecord e = TestEra();
    return e;
  });
  EXPECT_DOUBLE_EQ(pro.PimPerGame, 27.915);
  EXPECT_DOUBLE_EQ(pro.GoalsPerGame, 5.57);
}

TEST(DefaultRatingsTest, TeamFiguresByClass) {
  Roster r(4);
  PlayerRecord& both = r.players[0];
  both.PositionFlags[1] = both.PositionFlags[4] = 1;  // a forward and a defenceman
  PlayerRecord& wingD = r.players[1];
  wingD.PositionFlags[3] = wingD.PositionFlags[4] = 1;  // only a defenceman
  Real(Goalie(r.players[2])).GamesPlayed = 10;
  r.players[3].TeamCode = Team + 1000;  // a former player: not of the team
  Real(r.players[3]).TimeOnIce = 60000;
  for (int i = 0; i < 2; ++i) {
    Real(r.players[i]).TimeOnIce = 60000;
    Real(r.players[i]).Goals = 10;
    Real(r.players[i]).Hits = 100;
  }
  RatingTeam team = r.Team_(60);
  const TeamFigures f = ComputeTeamFigures(team);
  EXPECT_EQ(f.Classes[0].PlayerCount, 3);
  EXPECT_EQ(f.Classes[1].PlayerCount, 1);
  EXPECT_EQ(f.Classes[2].PlayerCount, 2);
  EXPECT_DOUBLE_EQ(f.Players[2].Minutes, 600);  // a goalie: games times minutes a game
  EXPECT_DOUBLE_EQ(f.Players[3].Minutes, 0);
  EXPECT_DOUBLE_EQ(f.Classes[0].Minutes, 2600);
  EXPECT_DOUBLE_EQ(f.Classes[2].DefensiveActs, 100);
  EXPECT_EQ(f.Classes[0].DefensiveActs, 0);
  EXPECT_FALSE(f.HitStatsAvailable);  // forwards' acts 50, not above 100

  // Counted acts: both groups strictly above 100 and 250.
  struct Case {
    int forwardActs, defenceActs;
    bool available;
  };
  const Case cases[] = {{100, 251, false}, {101, 251, true}, {101, 250, false}};
  for (const Case& c : cases) {
    Roster g(2);
    StatLine& fs = Real(Forward(g.players[0]));
    StatLine& ds = Real(Defenseman(g.players[1]));
    fs.TimeOnIce = ds.TimeOnIce = 60000;
    fs.Hits = 2;  // counted half: 1
    fs.BlockedShots = static_cast<Integer>(c.forwardActs - 1);
    ds.Takeaways = static_cast<Integer>(c.defenceActs);
    EXPECT_EQ(ComputeTeamFigures(g.Team_()).HitStatsAvailable, c.available) << c.forwardActs << " " << c.defenceActs;
  }
}

TEST(DefaultRatingsTest, PassingAndScoring) {
  RatingAverages a;
  a.GoalsPerGame = 5.57;
  a.AssistsPerGoal = 1.65;
  a.SeasonLength = 82;
  struct Case {
    bool defense;
    int gp, goals, assists;
    int passing, inside, outside;
  };
  const Case cases[] = {
      {false, 80, 30, 40, 7, 7, 4},  // passing 6.852; scoring 7.25
      {false, 30, 30, 40, 5, 7, 4},  // under half a season: 6.852 x 0.8
      {true, 80, 30, 40, 7, 2, 8},   // a defenceman: 0.3 and 1.1 of 7.25
      {false, 80, 0, 4, 3, 1, 0},    // no goals and few shots: scoring 1
      {false, 80, 0, 0, 0, 1, 0},    // no assists, no passing
      {false, 5, 0, 40, 1, 2, 1},    // a tenth of the season: x 0.2; 10 shots in 5 games: no goal, no point off
  };
  for (const Case& c : cases) {
    Roster r(1);
    PlayerRecord& p = c.defense ? Defenseman(r.players[0]) : Forward(r.players[0]);
    Real(p).GamesPlayed = static_cast<Byte>(c.gp);
    Real(p).Goals = static_cast<Byte>(c.goals);
    Real(p).Assists = static_cast<Integer>(c.assists);
    Real(p).ShotsOnGoal = c.goals > 0 ? 200 : 10;
    RatingTeam team = r.Team_();
    TeamFigures f = Figures(1);
    f.Players[0].Minutes = 1500;
    f.Players[0].Goals = c.goals;
    f.Players[0].Assists = c.assists;
    RatePassing(team, f, a);
    RateScoring(team, f, a);
    EXPECT_EQ(p.PassingRating, c.passing) << c.gp << " " << c.assists;
    EXPECT_EQ(p.ScoringInsideRating, c.inside) << c.gp << " " << c.goals;
    EXPECT_EQ(p.ScoringOutsideRating, c.outside) << c.gp << " " << c.goals;
  }
}

// The games limits of passing against an 82-game season (8, 16, 29, 41):
// at each limit the next factor applies, one game below it this one.
TEST(DefaultRatingsTest, PassingGamesLimitsAtAndBelowEachBound) {
  RatingAverages a;
  a.GoalsPerGame = 5.57;
  a.AssistsPerGoal = 1.65;
  a.SeasonLength = 82;
  // 40 assists in 1,500 minutes: 6.852 before the games factor.
  struct Case {
    int gp, passing;
  };
  const Case cases[] = {{7, 1},  {8, 3},  {15, 3}, {16, 4},  // x 0.2, x 0.4, x 0.4, x 0.65
                        {28, 4}, {29, 5}, {40, 5}, {41, 7}};  // x 0.65, x 0.8, x 0.8, kept
  for (const Case& c : cases) {
    Roster r(1);
    PlayerRecord& p = Forward(r.players[0]);
    Real(p).GamesPlayed = static_cast<Byte>(c.gp);
    Real(p).Assists = 40;
    RatingTeam team = r.Team_();
    TeamFigures f = Figures(1);
    f.Players[0].Minutes = 1500;
    f.Players[0].Assists = 40;
    RatePassing(team, f, a);
    EXPECT_EQ(p.PassingRating, c.passing) << c.gp;
  }
}

TEST(DefaultRatingsTest, OffenceAndSkating) {
  RatingAverages a;  // league and team shots 30: T0 5
  struct Case {
    int year;
    bool defense;
    int stored;  // with no weighted minutes the team average counts as 4: x 5/4
  };
  // E 0.5, 80 games, 25 goals, 30 assists, 200 shots in 72,000 s: 5.8 before
  // the era factor.
  const Case cases[] = {{2019, false, 88}, {1985, false, 85}, {2019, true, 70}};
  for (const Case& c : cases) {
    Roster r(1);
    PlayerRecord& p = c.defense ? Defenseman(r.players[0]) : Forward(r.players[0]);
    p.SeasonYear = static_cast<Integer>(c.year);
    StatLine& s = Real(p);
    s.GamesPlayed = 80;
    s.Goals = 25;
    s.Assists = 30;
    s.ShotsOnGoal = 200;
    s.TimeOnIce = 72000;
    RatingTeam team = r.Team_();
    TeamFigures f = Figures(1);
    f.Players[0].Minutes = 1200;
    f.Players[0].GoalValue = 0.5 * 1201;
    RateOffense(team, f, a);
    // A defenceman: 5 + 0.5 + 0.2 = 5.7, no era factor; 57 x 5/4 = 71.25.
    EXPECT_EQ(p.OffenseRating, c.defense ? 71 : c.stored) << c.year;
  }

  // Skating from the offence, scoring and passing stored.
  Roster r(3);
  PlayerRecord& f = Forward(r.players[0]);
  f.OffenseRating = 70;
  f.ScoringInsideRating = 7;
  f.ScoringOutsideRating = 4;
  f.PassingRating = 7;
  Forward(r.players[1]).OffenseRating = 19;
  Goalie(r.players[2]).OffenseRating = 70;
  RatingTeam team = r.Team_();
  RateSkating(team);
  EXPECT_EQ(f.SkatingRating, 5);  // 14 - 18 / 2.05
  EXPECT_EQ(r.players[1].SkatingRating, 1);
  EXPECT_EQ(r.players[2].SkatingRating, 0);
}

// A forward whose value falls below 2 gets 1; one at 2.0 keeps it. League
// shots 20 and team shots 11 put T0 at 2; a slot without games is not
// rescaled, so 0.7 (few games) and 1.2 (era) give the stored byte.
TEST(DefaultRatingsTest, OffenceForwardBelowTwoGetsOne) {
  RatingAverages a;
  a.LeagueShots = 20;
  a.TeamShots = 11;
  struct Case {
    double edge;  // E
    int stored;
  };
  const Case cases[] = {{0, 17},          // 2.0 kept: 2.0 x 0.7 x 1.2 = 1.68
                        {-1 / 12.0, 8}};  // 1.9 falls to 1: 0.84
  for (const Case& c : cases) {
    Roster r(1);
    Forward(r.players[0]).SeasonYear = 2000;
    RatingTeam team = r.Team_();
    TeamFigures f = Figures(1);
    f.Players[0].Minutes = 999;
    f.Players[0].GoalValue = 1000 * c.edge;
    RateOffense(team, f, a);
    EXPECT_EQ(r.players[0].OffenseRating, c.stored) << c.edge;
  }
}

TEST(DefaultRatingsTest, OffenceTeamRescaleCentresOnTarget) {
  // Two forwards of equal minutes: their weighted mean moves to T0 (5.0).
  Roster r(2);
  for (int i = 0; i < 2; ++i) {
    StatLine& s = Real(Forward(r.players[static_cast<std::size_t>(i)]));
    s.GamesPlayed = 82;
    s.TimeOnIce = 82 * 1200;
    s.Goals = static_cast<Byte>(i == 0 ? 40 : 10);
    s.Assists = static_cast<Integer>(i == 0 ? 50 : 15);
  }
  RatingTeam team = r.Team_(20);
  const TeamFigures f = ComputeTeamFigures(team);
  RateOffense(team, f, RatingAverages{});
  const int a = r.players[0].OffenseRating, b = r.players[1].OffenseRating;
  EXPECT_GT(a, b);
  EXPECT_NEAR((a + b) / 2.0, 50, 1);
}

TEST(DefaultRatingsTest, OffenceAboveTheScaleAndTheRatingsLeftOut) {
  // Edges 5 and -2 with the team goal rate 0: 11 x 1.18 and 2.6 x 1.18
  // store 130 and 31; weights 1 and 9 give the average 4.09, so the
  // rescale by 5 / 4.09 gives 159 and 38.
  Roster r(2);
  RatingTeam team = r.Team_();
  TeamFigures f = Figures(2);
  const double edge[] = {5, -2};
  for (std::size_t i = 0; i < 2; ++i) {
    StatLine& s = Real(Forward(r.players[i]));
    s.GamesPlayed = 80;
    s.Goals = 10;
    team.Slots[i].MinutesPerGame = i == 0 ? 1 : 9;
    f.Players[i].Minutes = 999;
    f.Players[i].GoalValue = 1000 * edge[i];
  }
  RateOffense(team, f, RatingAverages{});
  EXPECT_EQ(r.players[0].OffenseRating, 159);
  EXPECT_EQ(r.players[1].OffenseRating, 38);

  // 20.0 x 1.18: 236 stored, and a rating of 200 or more is not rescaled.
  Roster one(1);
  StatLine& s = Real(Forward(one.players[0]));
  s.GamesPlayed = 80;
  s.Goals = 30;
  RatingTeam ot = one.Team_(10);
  TeamFigures of = Figures(1);
  of.Players[0].Minutes = 999;
  of.Players[0].GoalValue = 12500;
  RateOffense(ot, of, RatingAverages{});
  EXPECT_EQ(one.players[0].OffenseRating, 236);
}

TEST(DefaultRatingsTest, DefenseOfADefencemanAndAForward) {
  // League and team shots 30: D0 5, forward target 4, defenceman 6.5.
  RatingAverages a;
  Roster r(2);
  PlayerRecord& d = Defenseman(r.players[0]);
  PlayerRecord& fw = Forward(r.players[1]);
  Real(d).GamesPlayed = 80;
  Real(fw).GamesPlayed = 80;
  RatingTeam team = r.Team_();
  // Weights of 8 to 9 put the team's average at D0: the rescale keeps both.
  team.Slots[0].MinutesPerGame = 8;
  team.Slots[1].MinutesPerGame = 9;
  TeamFigures f = Figures(2);
  f.Players[0].Minutes = 1800;
  f.Players[0].Points = 40;
  f.Players[1].Minutes = 1200;
  f.Players[1].Points = 50;
  f.Classes[1].Minutes = 20000;
  f.Classes[1].GamesPlayed = 1200;
  f.Classes[1].PlayerCount = 14;
  f.Classes[2].Minutes = 12000;
  f.Classes[2].GamesPlayed = 600;
  f.Classes[2].PlayerCount = 8;
  f.Classes[2].Points = 210;
  RateDefense(team, f, a);
  EXPECT_EQ(d.DefenseRating, 68);   // 7.0, 7.075, 6.8175
  EXPECT_EQ(fw.DefenseRating, 34);  // 3.79, 3.757, 3.445

  // Defencemen without minutes: the first step compares with 0 minutes,
  // the guard makes them 1 for the share step. One game, no points:
  // 6.5 + 0, then 3 x (0 - 1) = 3.5, less the points edge 0.7: 2.8.
  // Without weights the team average counts as 3: 28 x 5 / 3 = 46.7.
  Roster z(1);
  Real(Defenseman(z.players[0])).GamesPlayed = 1;
  RatingTeam zt = z.Team_();
  TeamFigures zf = Figures(1);
  zf.Classes[2].GamesPlayed = 1;
  zf.Classes[2].PlayerCount = 1;
  RateDefense(zt, zf, a);
  EXPECT_EQ(z.players[0].DefenseRating, 47);
}

// The penalty-kill step of the defence: a forward of 40 after step 2
// (4 + 0.003 - 0.03), 100 games, an 82-game era. K after the scaling by
// 0.2 of 0.45 becomes 0.2 (+2), one of 0.39 adds 3.9; 50 team
// short-handed minutes or fewer: no step. Without weights the average
// counts as 3, so the rescale is 5 / 3.
TEST(DefaultRatingsTest, DefencePenaltyKillStep) {
  RatingAverages a;
  struct Case {
    int shortHanded, toi;  // seconds
    int stored;
  };
  const Case cases[] = {{6000, 1214, 70},   // K 0.45: 42
                        {6000, 1382, 73},   // K 0.39: 43.9
                        {3000, 1214, 67},   // 50 minutes: 40
                        {3060, 1214, 70}};  // 51 minutes: K 0.23, 42.3
  for (const Case& c : cases) {
    Roster r(1);
    StatLine& s = Real(Forward(r.players[0]));
    s.GamesPlayed = 100;
    s.ShortHandedTimeOnIce = c.shortHanded;
    s.TimeOnIce = c.toi;
    RatingTeam team = r.Team_();
    TeamFigures f = Figures(1);
    f.Players[0].Minutes = 1000;
    f.Classes[0].PlayerCount = 1;
    f.Classes[1].Minutes = 1000;
    f.Classes[1].GamesPlayed = 100;
    f.Classes[1].PlayerCount = 1;
    RateDefense(team, f, a);
    EXPECT_EQ(r.players[0].DefenseRating, c.stored) << c.shortHanded << " " << c.toi;
  }
}

TEST(DefaultRatingsTest, Durability) {
  RatingAverages a;
  a.SeasonLength = 82;
  const int games[] = {82, 81, 41, 1, 0, 90};
  const int rating[] = {10, 9, 5, 1, 1, 11};  // more games than the season's: above 10
  Roster r(6);
  for (std::size_t i = 0; i < 6; ++i) Real(Forward(r.players[i])).GamesPlayed = static_cast<Byte>(games[i]);
  RatingTeam team = r.Team_();
  RateDurability(team, a);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(r.players[i].DurabilityRating, rating[i]) << games[i];

  // Goalies sharing the work.
  struct Case {
    int goalies, gp, rating;
  };
  const Case cases[] = {{2, 20, 10}, {3, 48, 9}, {3, 30, 6}, {4, 58, 9}, {4, 20, 3}};
  for (const Case& c : cases) {
    Roster g(c.goalies);
    for (PlayerRecord& p : g.players) Real(Goalie(p)).GamesPlayed = 10;
    Real(g.players[0]).GamesPlayed = static_cast<Byte>(c.gp);
    RatingTeam gt = g.Team_();
    RateDurability(gt, a);
    EXPECT_EQ(g.players[0].DurabilityRating, c.rating) << c.goalies << " " << c.gp;
  }
}

TEST(DefaultRatingsTest, GoalieRatingAndShotsAllowedEstimate) {
  RatingAverages a;
  a.SavePct = 90;
  a.LeagueShots = 30;
  struct Case {
    int saves, against, gp, rating;
  };
  const Case cases[] = {
      {1800, 180, 60, 74},  // 90.91 %: 9.09 + 65
      {700, 100, 60, 40},   // 87.5 %: -25 + 65
      {700, 300, 60, 15},   // 5 points and more below: 15
  };
  for (const Case& c : cases) {
    Roster r(1);
    StatLine& s = Real(Goalie(r.players[0]));
    s.Saves = static_cast<Integer>(c.saves);
    s.GoalsAgainst = static_cast<Integer>(c.against);
    s.GamesPlayed = static_cast<Byte>(c.gp);
    s.TimeOnIce = c.gp * 3600;
    RatingTeam team = r.Team_();
    RateGoalie(team, a);
    EXPECT_EQ(r.players[0].GoalieRating, c.rating) << c.saves;
  }

  // A backup of 20 games behind a goalie of 3,600 minutes loses 4; one of
  // 1 game and 60 minutes is held to 60 / 16 + 25.
  Roster r(3);
  for (PlayerRecord& p : r.players) {
    Real(Goalie(p)).Saves = 1800;
    Real(p).GoalsAgainst = 180;
  }
  Real(r.players[0]).GamesPlayed = 60;
  Real(r.players[0]).TimeOnIce = 3600 * 60;
  Real(r.players[1]).GamesPlayed = 20;
  Real(r.players[1]).TimeOnIce = 1200 * 60;
  Real(r.players[2]).GamesPlayed = 1;
  Real(r.players[2]).TimeOnIce = 60 * 60;
  RatingTeam team = r.Team_();
  RateGoalie(team, a);
  EXPECT_EQ(r.players[0].GoalieRating, 74);
  EXPECT_EQ(r.players[1].GoalieRating, 71);  // 74 + 1 (H 66.7) - 4
  EXPECT_EQ(r.players[2].GoalieRating, 29);  // 28.75

  // The estimate: goalies averaging 6.0 and 7.0, 250 goals allowed.
  for (const auto& [rating, pct, shots] : {std::tuple{60, 89.45, 28.9}, std::tuple{70, 90.55, 32.3}}) {
    Roster g(2);
    for (PlayerRecord& p : g.players) {
      Real(Goalie(p)).GamesPlayed = 41;
      Real(p).GoalsAgainst = 125;
      p.GoalieRating = static_cast<Byte>(rating);
    }
    const auto e = EstimateShotsAllowed(g.Team_(), 90, 82);
    ASSERT_TRUE(e);
    EXPECT_NEAR(e->AverageGoalie, rating / 10.0, 1e-9);
    EXPECT_NEAR(e->EstimatedSavePct, pct, 1e-9);
    EXPECT_NEAR(e->ShotsAllowed, shots, 0.05);
  }
  Roster none(1);
  EXPECT_FALSE(EstimateShotsAllowed(none.Team_(), 90, 82));  // no goalie games
}

// A backup's workload against a number-one goalie of 60 games (G1 60):
// limits 18, 24, 30, 36 and 48, a row at each and one game below it.
// League shots 60 puts the games bonus at H = GP / 60 x 100.
TEST(DefaultRatingsTest, GoalieWorkloadAtAndBelowEachLimit) {
  RatingAverages a;
  a.SavePct = 90;
  a.LeagueShots = 60;
  struct Case {
    int gp, rating;  // 74 before the workload
  };
  const Case cases[] = {{17, 69}, {18, 70}, {23, 70}, {24, 71}, {29, 71},
                        {30, 72}, {35, 72}, {36, 73}, {47, 75}, {48, 76}};  // 47, 48: H above 70, + 2
  for (const Case& c : cases) {
    Roster r(2);
    for (PlayerRecord& p : r.players) {
      Real(Goalie(p)).Saves = 1800;
      Real(p).GoalsAgainst = 180;
    }
    Real(r.players[0]).GamesPlayed = 60;
    Real(r.players[0]).TimeOnIce = 60 * 3600;
    Real(r.players[1]).GamesPlayed = static_cast<Byte>(c.gp);
    Real(r.players[1]).TimeOnIce = c.gp * 3600;
    RatingTeam team = r.Team_();
    RateGoalie(team, a);
    EXPECT_EQ(r.players[0].GoalieRating, 74) << c.gp;
    EXPECT_EQ(r.players[1].GoalieRating, c.rating) << c.gp;
  }
}

TEST(DefaultRatingsTest, HitsBlocksTakeaways) {
  RatingAverages a;
  a.PimPerGame = 27.91;
  struct Case {
    const char* what;
    bool defense, counted;
    int defenseRating, gp, pim, weight;
    double edge;                  // the offensive edge G
    int hits, blocks, takeaways;  // H, B, T of the counted path
    int hitting, takeaway, block;
  };
  const Case cases[] = {
      {"counted", false, true, 50, 80, 0, 200, 0, 100, 50, 30, 5, 4, 5},
      {"20 acts: estimated", false, true, 40, 82, 40, 195, -0.9, 10, 5, 5, 4, 5, 4},
      {"21 acts: counted", false, true, 40, 82, 40, 195, -0.9, 11, 5, 5, 4, 4, 4},
      // D 3.5: a block rating of 8 is over Int(4.0) + 3 and becomes 6.5 rounded
      // to even; 7 stays.
      {"counted, block 8 capped", false, true, 35, 80, 0, 200, 0, 5, 51, 5, 3, 3, 6},
      {"counted, block 7 kept", false, true, 35, 80, 0, 200, 0, 5, 41, 5, 4, 3, 7},
      {"estimated defenceman", true, false, 60, 80, 60, 210, 0.6, 0, 0, 0, 4, 5, 6},
      {"estimated forward", false, false, 40, 82, 40, 195, -0.9, 0, 0, 0, 4, 5, 4},
      {"defenceman, 5 games, 210 lb", true, false, 50, 5, 0, 210, 0, 0, 0, 0, 5, 4, 5},
      {"defenceman, 5 games, 125 lb", true, false, 50, 5, 0, 125, 0, 0, 0, 0, 3, 5, 4},
      {"forward, 5 games, 130 lb", false, false, 50, 5, 0, 130, 0, 0, 0, 0, 4, 6, 5},
      {"forward, 10 games, 130 lb", false, false, 50, 10, 30, 130, 0, 0, 0, 0, 7, 5, 5},
      // Ten games and more, over 130 pounds: 30 / 10 + 5 - 27.91 / 30 = 7.07;
      // nine games: (200 - 190) / 30 + 5 = 5.33. 131 pounds is over 130.
      {"forward, 10 games, 200 lb", false, false, 50, 10, 30, 200, 0, 0, 0, 0, 7, 5, 5},
      {"forward, 9 games, 200 lb", false, false, 50, 9, 30, 200, 0, 0, 0, 0, 5, 6, 5},
      {"forward, 5 games, 131 lb", false, false, 50, 5, 0, 131, 0, 0, 0, 0, 3, 6, 5},
      {"defenceman, 10 games, 200 lb", true, false, 50, 10, 30, 200, 0, 0, 0, 0, 6, 4, 4},
      {"defenceman, 9 games, 200 lb", true, false, 50, 9, 30, 200, 0, 0, 0, 0, 4, 4, 5},
      // D 8.5: a block rating of 12 is not over Int(9.0) + 3 and stays.
      {"counted, D 8.5, block 12 kept", false, true, 85, 80, 0, 200, 0, 10, 82, 10, 4, 8, 12},
  };
  for (const Case& c : cases) {
    Roster r(1);
    PlayerRecord& p = c.defense ? Defenseman(r.players[0]) : Forward(r.players[0]);
    p.DefenseRating = static_cast<Byte>(c.defenseRating);
    p.Weight = static_cast<Integer>(c.weight);
    StatLine& s = Real(p);
    s.GamesPlayed = static_cast<Byte>(c.gp);
    s.PenaltyMinutes = static_cast<Integer>(c.pim);
    s.TimeOnIce = 72000;
    s.Hits = static_cast<Integer>(c.hits);
    s.BlockedShots = static_cast<Integer>(c.blocks);
    s.Takeaways = static_cast<Integer>(c.takeaways);
    RatingTeam team = r.Team_();
    TeamFigures f = Figures(1);
    f.HitStatsAvailable = c.counted;
    f.Players[0].Minutes = 1000;
    f.Players[0].GoalValue = 1000 * c.edge;
    RateHitsBlocksTakeaways(team, f, a);
    EXPECT_EQ(p.HittingRating, c.hitting) << c.what;
    EXPECT_EQ(p.TakeawayRating, c.takeaway) << c.what;
    EXPECT_EQ(p.ShotBlockingRating, c.block) << c.what;
  }

  // A goalie gets 0 also without minutes; a skater without minutes keeps his.
  Roster r(2);
  Goalie(r.players[0]).HittingRating = 5;
  Forward(r.players[1]).HittingRating = 6;
  RatingTeam team = r.Team_();
  RateHitsBlocksTakeaways(team, Figures(2), a);
  EXPECT_EQ(r.players[0].HittingRating, 0);
  EXPECT_EQ(r.players[1].HittingRating, 6);
}

TEST(DefaultRatingsTest, PenaltyShotKillAndFaceoff) {
  // Penalty shots: a team total of 25 attempts; base 0.8 x inside 5 = 4.
  Roster ps(5);
  const int attempts[] = {6, 5, 2, 0, 12};
  for (std::size_t i = 0; i < 5; ++i) {
    Forward(ps.players[i]).ScoringInsideRating = 5;
    Real(ps.players[i]).PenaltyShotAttempts = static_cast<Byte>(attempts[i]);
  }
  RatingTeam pst = ps.Team_();
  RatePenaltyShot(pst);
  const int shot[] = {5, 4, 3, 2, 5};  // more than 5: x 1.2; exactly 5 unchanged; 1..4 x 0.8; none x 0.6
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(ps.players[i].PenaltyShotRating, shot[i]) << attempts[i];

  // Penalty kill with T = 400.
  Roster pk(4);
  const int minutes[] = {30, 6, 4, 360};
  for (std::size_t i = 0; i < 4; ++i) {
    Real(Forward(pk.players[i])).GamesPlayed = 80;
    Real(pk.players[i]).ShortHandedTimeOnIce = minutes[i] * 60;
  }
  RatingTeam pkt = pk.Team_();
  RatePenaltyKill(pkt);
  EXPECT_EQ(pk.players[0].PenaltyKillRating, 2);
  EXPECT_EQ(pk.players[1].PenaltyKillRating, 1);
  EXPECT_EQ(pk.players[2].PenaltyKillRating, 0);
  // A team below 30 short-handed minutes: every slot 2; at 30 the rule holds.
  for (const auto& [most, team, rating] : {std::tuple{28, 29, 2}, std::tuple{29, 30, 0}}) {
    Roster few(2);
    Real(Forward(few.players[0])).GamesPlayed = 80;
    Real(few.players[0]).ShortHandedTimeOnIce = most * 60;
    Real(Forward(few.players[1])).GamesPlayed = 80;
    Real(few.players[1]).ShortHandedTimeOnIce = 60;
    RatingTeam ft = few.Team_();
    RatePenaltyKill(ft);
    EXPECT_EQ(few.players[1].PenaltyKillRating, rating) << team;
  }

  // Faceoffs: a centre of 800 won and 700 lost on a team of 4,000.
  Roster fo(4);
  PlayerRecord& c = Forward(fo.players[0]);
  Real(c).GamesPlayed = 80;
  Real(c).FaceoffsWon = 800;
  Real(c).FaceoffsLost = 700;
  Real(Forward(fo.players[1])).FaceoffsWon = 1250;
  Real(fo.players[1]).FaceoffsLost = 1250;
  Real(fo.players[1]).GamesPlayed = 80;
  PlayerRecord& wing = fo.players[2];
  wing.PositionFlags[1] = 1;
  Real(wing).GamesPlayed = 80;
  Real(wing).FaceoffsWon = 10;
  Defenseman(fo.players[3]);
  RatingTeam fot = fo.Team_();
  RateFaceoff(fot, Figures(4));
  EXPECT_EQ(c.FaceoffRating, 8);  // 7.23 + 0.5
  EXPECT_EQ(wing.FaceoffRating, 3);
  EXPECT_EQ(fo.players[3].FaceoffRating, 0);
  // 65 % and more: 11.56, and 0.5 for the many faceoffs: 12.
  Roster best(1);
  Real(Forward(best.players[0])).GamesPlayed = 80;
  Real(best.players[0]).FaceoffsWon = 1300;
  Real(best.players[0]).FaceoffsLost = 700;
  RatingTeam bt = best.Team_();
  RateFaceoff(bt, Figures(1));
  EXPECT_EQ(best.players[0].FaceoffRating, 12);

  // The best shooter on a team of 22 attempts: 10 and then x 1.2.
  Roster sh(3);
  for (std::size_t i = 0; i < 3; ++i) Real(Forward(sh.players[i])).PenaltyShotAttempts = static_cast<Byte>(i ? 6 : 10);
  sh.players[0].ScoringInsideRating = sh.players[0].ScoringOutsideRating = sh.players[0].SkatingRating = 10;
  RatingTeam sht = sh.Team_();
  RatePenaltyShot(sht);
  EXPECT_EQ(sh.players[0].PenaltyShotRating, 12);
}

// Whatever the statistics and averages: the bounds the steps give hold,
// and other teams' records are untouched.
TEST(DefaultRatingsTest, RandomTeamsKeepTheStepsBoundsAndOwnPlayers) {
  std::mt19937 rnd(47);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rnd); };
  for (int round = 0; round < 200; ++round) {
    Roster r(50);
    for (std::size_t i = 0; i < 50; ++i) {
      PlayerRecord& p = r.players[i];
      p.PositionFlags[pick(1, 5)] = 1;
      if (pick(0, 4) == 0) p.PositionFlags[4] = 1;
      if (pick(0, 9) == 0) p.TeamCode = static_cast<Integer>(pick(0, 1) ? Team + 1000 : 0);
      p.SeasonYear = static_cast<Integer>(pick(1890, 2060));
      p.Weight = static_cast<Integer>(pick(0, 300));
      p.Age = static_cast<Byte>(pick(18, 45));
      StatLine& s = Real(p);
      s.GamesPlayed = static_cast<Byte>(pick(0, 255));
      s.Goals = static_cast<Byte>(pick(0, 255));
      s.Assists = static_cast<Integer>(pick(0, 400));
      s.TimeOnIce = pick(0, 3) == 0 ? pick(0, 200) : pick(0, 400000);
      s.ShortHandedTimeOnIce = pick(0, 30000);
      s.ShotsOnGoal = static_cast<Integer>(pick(0, 600));
      s.PenaltyMinutes = static_cast<Integer>(pick(0, 500));
      s.Hits = static_cast<Integer>(pick(0, 400));
      s.BlockedShots = static_cast<Integer>(pick(0, 300));
      s.Takeaways = static_cast<Integer>(pick(0, 200));
      s.FaceoffsWon = static_cast<Integer>(pick(0, 1500));
      s.FaceoffsLost = static_cast<Integer>(pick(0, 1500));
      s.PenaltyShotAttempts = static_cast<Byte>(pick(0, 10));
      s.Saves = static_cast<Integer>(pick(0, 3000));
      s.GoalsAgainst = static_cast<Integer>(pick(0, 300));
    }
    auto ratings = [](const PlayerRecord& p) {
      return std::array<Byte, 15>{
          p.OffenseRating,        p.DefenseRating,    p.GoalieRating,        p.PassingRating, p.ScoringInsideRating,
          p.ScoringOutsideRating, p.SkatingRating,    p.SportsmanshipRating, p.HittingRating, p.ShotBlockingRating,
          p.TakeawayRating,       p.DurabilityRating, p.PenaltyShotRating,   p.FaceoffRating, p.PenaltyKillRating};
    };
    std::vector<std::array<Byte, 15>> before;
    for (PlayerRecord& p : r.players) {
      p.OffenseRating = p.DefenseRating = p.HittingRating = 77;  // stale figures of another team's record
      before.push_back(ratings(p));
    }
    RatingAverages a;
    a.LeagueShots = pick(1, 60);
    a.TeamShots = pick(1, 70);
    a.TeamShotsAllowed = pick(1, 70);
    a.GoalsPerGame = pick(1, 10);
    a.AssistsPerGoal = pick(1, 20) / 10.0;
    a.SeasonLength = pick(5, 150);
    a.PimPerGame = pick(1, 99);
    a.SavePct = pick(60, 99);
    ASSERT_EQ(ValidateAverages(a), "");
    RatingTeam team = r.Team_(pick(0, 30));
    if (round % 3 == 0) r.era.GamesPro = 0;  // no era figure for the year
    RunRatings(team, ComputeTeamFigures(team), a, RatingChoices{});
    for (std::size_t i = 0; i < 50; ++i) {
      const PlayerRecord& p = r.players[i];
      if (p.TeamCode != Team) {
        EXPECT_EQ(ratings(p), before[i]) << "slot " << i + 1 << " is not of the team";
        continue;
      }
      if (p.PositionFlags[5] == 1) {
        EXPECT_GE(p.GoalieRating, 15);
        EXPECT_LE(p.GoalieRating, 100);
        EXPECT_LE(p.DurabilityRating, 10);
        for (Byte v : {p.OffenseRating, p.DefenseRating, p.SkatingRating, p.HittingRating, p.ShotBlockingRating,
                       p.TakeawayRating, p.FaceoffRating})
          EXPECT_EQ(v, 0);
      } else if (p.PositionFlags[4] == 1) {
        EXPECT_GE(p.DefenseRating, 20);
        EXPECT_LE(p.DefenseRating, 100);
      } else {
        EXPECT_GE(p.DefenseRating, 5);
      }
      EXPECT_GE(p.SkatingRating, p.PositionFlags[5] == 1 ? 0 : 1);
      EXPECT_LE(p.SportsmanshipRating, 10);
      EXPECT_LE(p.PenaltyKillRating, 2);
    }
  }
}

class RatingFileTest : public testing_support::ProgramTest {
 protected:
  std::filesystem::path Write(const std::string& text) {
    const std::filesystem::path p = programDir / RatingFileName;
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
};

TEST_F(RatingFileTest, ReadsLineByLineAndReportsBadLines) {
  const RatingFile f =
      ReadRatingFile(Write("Varnik,Teso,0,0,0,0,0,0,0,7.5,7,5,0,0,0,x,0\r\n"
                           "Short,Line,1,2\n"
                           "\"Vale, Jr\",Anna,0,0,0,0,0,0,0,300,0,0,0,0,0,,0\n"
                           "Kint,Bo,0,0,0,0,0,0,0,abc,0,0,0,0,0,,0\n"
                           "varnik,teso,0,0,0,0,0,0,0,6.5,0,0,0,0,0,,0\n"
                           "\"Vale, Jr\",Anna,0,0,0,0,0,0,0,4,0,0,0,0,0,,0\n"));
  ASSERT_EQ(f.Rows.size(), 3U);  // the short line, the value 300 and "abc" skipped
  ASSERT_EQ(f.Problems.size(), 3U);
  EXPECT_NE(f.Problems[0].find("line 2"), std::string::npos);
  EXPECT_NE(f.Problems[1].find("above 255"), std::string::npos);
  EXPECT_NE(f.Problems[2].find("not a number"), std::string::npos);
  EXPECT_EQ(f.Rows[2].LastName, "Vale, Jr");  // a quoted comma stays in its field
  EXPECT_TRUE(ReadRatingFile(programDir / "none.csv").Rows.empty());

  // At most 1000 rows, a skipped one among them.
  std::string many = "Short,Line\n";
  for (int k = 2; k <= 1001; ++k) many += "Row" + std::to_string(k) + ",A,0,0,0,0,0,0,0,5,0,0,0,0,0,,0\n";
  const RatingFile capped = ReadRatingFile(Write(many));
  ASSERT_EQ(capped.Rows.size(), 999U);
  EXPECT_EQ(capped.Rows.back().LastName, "Row1000");

  // The file ending inside a row: the row counts, its unread fields empty.
  for (const char* end : {"", "\n", "\r\n\n"}) {
    const RatingFile g = ReadRatingFile(Write("Varnik,Teso,0,0,0,0,0,0,0,7.5,7,5,0,0,0,,0\n"
                                              "Kint,Bo,0,0,0,0,0,0,0,6" + std::string(end)));
    ASSERT_EQ(g.Rows.size(), 2U) << end;
    EXPECT_TRUE(g.Problems.empty()) << end;
    EXPECT_EQ(g.Rows[1].FirstName, "Bo");
    EXPECT_EQ(g.Rows[1].Field[10], 6);
    EXPECT_EQ(g.Rows[1].Field[11], 0);
  }
}

TEST_F(RatingFileTest, NotesAndPenaltyShots) {
  const RatingFile f =
      ReadRatingFile(Write("Varnik,Teso,0,0,0,0,0,0,0,7.5,7,5,0,0,0,,0\n"
                           "VARNIK,TESO,0,0,0,0,0,0,0,6.5,0,0,0,0,0,,0\n"
                           "Old,Timer,0,0,0,0,0,0,0,1,0,0,0,0,0,,0\n"
                           "Mid,Age,0,0,0,0,0,0,0,7.5,0,0,0,0,0,,0\n"
                           "Forty,Five,0,0,0,0,0,0,0,5,0,0,0,0,0,,0\n"));
  Roster r(4);
  r.players[0].FirstName = "Teso";
  r.players[0].LastName = "Varnik";
  r.players[1].FirstName = "Timer";
  r.players[1].LastName = "Old";
  r.players[1].Age = 40;
  r.players[2].FirstName = "Age";
  r.players[2].LastName = "Mid";
  r.players[2].Age = 35;
  r.players[3].FirstName = "Age";
  r.players[3].LastName = "Mid";
  r.players[3].TeamCode = Team + 1;  // another team's: untouched
  r.players[3].PenaltyShotRating = 4;
  r.players.emplace_back();
  r.players[4].TeamCode = Team;
  r.players[4].FirstName = "Five";
  r.players[4].LastName = "Forty";
  r.players[4].Age = 40;
  RatingTeam team = r.Team_();
  std::vector<std::string> notes;
  RatingChoices c;
  ApplyRatingFile(team, f, c, notes);
  EXPECT_EQ(notes[0], " Bk: 7 Hit: 5");
  EXPECT_EQ(r.players[0].PenaltyShotRating, 6);  // the second row's 6.5 stays
  EXPECT_EQ(r.players[1].PenaltyShotRating, 0);  // 1 at 40: 0
  EXPECT_EQ(r.players[2].PenaltyShotRating, 7);  // 8 at 35: 7
  EXPECT_EQ(r.players[3].PenaltyShotRating, 4);
  EXPECT_EQ(r.players[4].PenaltyShotRating, 3);  // 5 at 40: 2 off
  c.PenaltyShot = false;
  r.players[2].PenaltyShotRating = 3;
  ApplyRatingFile(team, f, c, notes);
  EXPECT_EQ(r.players[2].PenaltyShotRating, 3);
}
