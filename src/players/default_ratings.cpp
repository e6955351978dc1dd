/*
 * Turns a team's season statistics into rating bytes on the player records. ComputeTeamFigures
 * first sums minutes, goal value and defensive acts by group; the Rate functions then write
 * straight into the records, and several read ratings that earlier ones stored, so their order
 * matters. Defence and offence are finally scaled so that the team's average approaches a target
 * drawn from shots per game. Other functions check and fill in the averages, estimate shots
 * allowed, and read a ratings file whose values become notes, except the penalty shot rating,
 * which is stored.
 */
#include "league/file_door.h"
#include "players/default_ratings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "league/team_file.h"
#include "players/historical_tables.h"

namespace players {

using league::Byte;
using league::PlayerRecord;
using league::StatLine;

namespace {

const StatLine& Real(const PlayerRecord& p) { return p.SeasonStats[league::StatSetReal]; }
bool IsGoalie(const PlayerRecord& p) { return p.PositionFlags[5] == 1; }
double Clamp(double v, double lo, double hi) { return std::min(hi, std::max(lo, v)); }
double Round(double v) { return static_cast<double>(league::RoundHalfEven(v)); }
// A divisor that is 0 counts as 1.
double NonZero(double v) { return v == 0 ? 1 : v; }

// Stores v rounded within 0..top; later steps read the stored byte.
void Store(Byte& field, double v, int top) {
  // Clamping the rounded long long before the cast keeps the byte from wrapping: -12 stores 0, and
  // 300 with a top of 255 stores 255.
  field = static_cast<Byte>(std::clamp<long long>(league::RoundHalfEven(v), 0, top));
}
// A rating byte may hold more than its scale (the displays cap it); only
// the byte's own range bounds what a step stores.
constexpr int ByteTop = 255;
// Top of a rating kept in tenths: 100 stands for 10.0.
constexpr int TenthsTop = 100;
constexpr int PenaltyKillTop = 3;

// The index passed to f counts team.Slots and also fits TeamFigures::Players, which has the same
// size. The slot's player is dereferenced, so OfTeam has to turn away empty slots.
template <class F>
void EachOfTeam(RatingTeam& team, F f) {
  for (std::size_t i = 0; i < team.Slots.size(); ++i)
    if (team.OfTeam(team.Slots[i])) f(*team.Slots[i].Player, i);
}

// Weighted by games times minutes per game over the team's skaters with
// games: the average of a tenths rating, on the 0..10 scale.
double TeamAverage(RatingTeam& team, Byte PlayerRecord::*rating, double ifZero) {
  // Two skaters, one with 80 games of 20 minutes rated 60 and one with 40 games of 10 minutes
  // rated 30, weigh 1600 and 400: (1600 * 6 + 400 * 3) / 2000 = 5.4. An average of 0 becomes
  // ifZero, because the callers divide by the result.
  double s = 0, n = 0;
  EachOfTeam(team, [&](PlayerRecord& p, std::size_t i) {
    if (Real(p).GamesPlayed == 0 || IsGoalie(p)) return;
    const double w = Real(p).GamesPlayed * team.Slots[i].MinutesPerGame;
    s += w * (p.*rating) / 10.0;
    n += w;
  });
  const double av = s / NonZero(n);
  return av == 0 ? ifZero : av;
}

double SeasonLimit(double seasonLength, double share) { return Round(seasonLength * share); }

// Adds up the players' minutes, not the clock's: four skaters killing two minutes together add 8.
// The records hold seconds.
double ShortHandedMinutes(RatingTeam& team) {
  double t = 0;
  EachOfTeam(team, [&](PlayerRecord& p, std::size_t) { t += Real(p).ShortHandedTimeOnIce / 60.0; });
  return t;
}

}  // namespace

// Returns the message of the first check that fails, in table order, or an empty text when the
// figures pass.
std::string ValidateAverages(const RatingAverages& a) {
  struct Check {
    double v, lo, hi;
    const char* message;
  };
  const Check checks[] = {
      {a.LeagueShots, 1, 60, "Shots per game must be between 1 and 60"},
      {a.TeamShots, 1, 70, "Shots per game must be between 1 and 70"},
      {a.TeamShotsAllowed, 1, 70, "Shots per game must be between 1 and 70"},
      {a.GoalsPerGame, 1, 10, "Goals per game must be between 1 and 10"},
      {a.AssistsPerGoal, 0.1, 2, "Assists per goal must be between .1 and 2"},
      {a.SeasonLength, 5, 150, "Season length must be between 5 and 150"},
      {a.PimPerGame, 1, 99, "Penalty minutes per game must be between 1 and 99"},
      {a.SavePct, 60, 99, "Save % must be between 60 and 99"},
  };
  // The negated range test makes NaN fail too; asking for v < lo or v > hi would let it through.
  for (const Check& c : checks)
    if (!(c.v >= c.lo && c.v <= c.hi)) return c.message;
  return "";
}

// Season length and save percentage come from the professional figures even for a college team;
// only goals, penalty minutes and assists follow the kind. The shot averages are not set here and
// keep what RatingAverages starts with.
RatingAverages DefaultAverages(int seasonYear, char kind, const EraLookup& era) {
  RatingAverages a;
  // A season before 1910 borrows these two figures from 2009, while the goals, penalty minutes and
  // assists below still come from its own clamped year.
  const league::EraRecord& pro = era(league::ClampEraYear(seasonYear < 1910 ? 2009 : seasonYear));
  a.SeasonLength = pro.GamesPro;
  a.SavePct = pro.SavePctPro;
  const league::EraRecord& own = era(league::ClampEraYear(seasonYear));
  const bool college = kind == league::TeamKindCollege;
  auto hundredths = [](double v) { return std::round(v * 100) / 100; };
  // The era figure is doubled, and RatePassing and RateScoring halve it again: 3.126 gives 6.25
  // here and 3.125 there. Whoever sets GoalsPerGame must use the doubled scale.
  a.GoalsPerGame = hundredths(2 * (college ? own.GoalsPerGameCollege : own.GoalsPerGamePro));
  // Rounded while doubled, so the halved result may end on half a hundredth: 12.343 gives 24.69
  // and then 12.345.
  a.PimPerGame = hundredths(2 * (college ? own.PimPerGameCollege : own.PimPerGamePro)) / 2;
  a.AssistsPerGoal = hundredths(college ? own.AssistsPerGoalCollege : own.AssistsPerGoalPro);
  return a;
}

bool IsRatingDefenseman(const PlayerRecord& p) { return p.PositionFlags[4] == 1; }
// Flag 3 together with flag 4 makes a defenseman only. Flag 1 or 2 together with flag 4 passes
// both tests, and ComputeTeamFigures then adds the player to both groups.
bool IsRatingForward(const PlayerRecord& p) {
  return p.PositionFlags[1] == 1 || p.PositionFlags[2] == 1 || (p.PositionFlags[3] == 1 && p.PositionFlags[4] != 1);
}

// Players runs parallel to team.Slots, and a slot that is not of the team keeps its starting
// figures. Classes[0] sums the whole team, goalies included, Classes[1] the forwards and
// Classes[2] the defensemen.
TeamFigures ComputeTeamFigures(const RatingTeam& team) {
  constexpr double ActivationAssistsPerGoal = 1.65;
  TeamFigures f;
  f.Players.resize(team.Slots.size());
  for (std::size_t i = 0; i < team.Slots.size(); ++i) {
    const RatingSlot& slot = team.Slots[i];
    if (!team.OfTeam(slot)) continue;
    const PlayerRecord& p = *slot.Player;
    const StatLine& s = Real(p);
    PlayerFigures& pf = f.Players[i];
    if (!IsGoalie(p)) pf.Minutes = s.TimeOnIce / 60.0;
    // Used for goalies, and for skaters without recorded ice time.
    if (pf.Minutes == 0) pf.Minutes = s.GamesPlayed * slot.MinutesPerGame;
    pf.Goals = s.Goals;
    pf.Assists = s.Assists;
    pf.Points = pf.Goals + pf.Assists;
    // A goal counts 100 and an assist 100 / 1.65: 20 goals and 33 assists make 100 * (20 + 20) =
    // 4000. Later steps divide this by minutes, so a player without minutes gets 0 and cannot lift
    // the team's rate.
    pf.GoalValue = pf.Minutes != 0 ? 100 * (pf.Goals + pf.Assists / ActivationAssistsPerGoal) : 0;
    const double acts = 0.5 * s.Hits + s.BlockedShots + s.Takeaways;
    if (pf.Minutes != 0) pf.DefensiveActsPer60 = acts / (pf.Minutes / 60);
    auto add = [&](ClassFigures& c, bool withActs) {
      c.PlayerCount += 1;
      c.Minutes += pf.Minutes;
      c.GoalValue += pf.GoalValue;
      c.GamesPlayed += s.GamesPlayed;
      c.Points += pf.Points;
      if (withActs) c.DefensiveActs += acts;
    };
    // The team total leaves out defensive acts; they are compared only within forwards or
    // defensemen.
    add(f.Classes[0], false);
    if (IsRatingDefenseman(p)) add(f.Classes[2], true);
    if (IsRatingForward(p)) add(f.Classes[1], true);
  }
  // Both groups must show enough counted acts. Otherwise RateDefense drops its acts term and
  // RateHitsBlocksTakeaways works from weight and penalty minutes.
  f.HitStatsAvailable = f.Classes[1].DefensiveActs > 100 && f.Classes[2].DefensiveActs > 250;
  return f;
}

// Works in three passes over the stored byte: a first rating from ice time, points and acts, a
// shift for penalty killing, and a scaling to the team's target. Each pass reads the rounded
// result of the one before, so merging or reordering them changes the ratings.
void RateDefense(RatingTeam& team, const TeamFigures& f, const RatingAverages& a) {
  const double L = a.LeagueShots, tsa = a.TeamShotsAllowed;
  // The team's target on the 0..10 scale: 5 at the league's shots, and one more for each 15
  // percent fewer allowed. With 30 in the league and 25.5 allowed, d0 is 5 + 15 / 15 = 6; forwards
  // then start from 4.6 and defensemen from 7.5.
  const double d0 = 5 + (100 * (L - tsa) / NonZero(L)) / 15;
  const double d1 = std::min(d0 - 1, 4.6);
  const double d2 = d0 + 1.5;
  const ClassFigures& fw = f.Classes[1];
  const ClassFigures& de = f.Classes[2];
  const double tgp1 = NonZero(fw.GamesPlayed), tm1 = NonZero(fw.Minutes), tpc1 = NonZero(fw.PlayerCount);
  const double tgp2 = NonZero(de.GamesPlayed), tm2 = NonZero(de.Minutes), tpc2 = NonZero(de.PlayerCount);
  EachOfTeam(team, [&](PlayerRecord& p, std::size_t i) {
    const double gp = Real(p).GamesPlayed;
    if (gp <= 0) return;
    const PlayerFigures& pf = f.Players[i];
    double v;
    if (IsRatingDefenseman(p)) {
      // The minutes guard comes after the first step: a group without
      // minutes compares with 0 there.
      v = d2 + (pf.Minutes / gp - de.Minutes / tgp2) / 5;
      // His share of the group's minutes against an even share: 1600 of 8000 minutes among eight
      // defensemen is 0.2 - 0.125, which adds 0.225. The next step works against scorers: many
      // points per game cost up to 0.7, few give back up to 1.
      v += 3 * (pf.Minutes / tm2 - 1 / tpc2);
      v -= Clamp((pf.Points + 3) / gp - 0.8 * de.Points / tgp2, -1, 0.7);
      if (f.HitStatsAvailable) v += Clamp((pf.DefensiveActsPer60 - de.DefensiveActs / (tm2 / 60)) / 150, -0.6, 0.4);
      v = std::max(v, 2.0);
    } else {
      v = d1 + (pf.Minutes / gp - tm1 / tgp1) / 8;
      v += 3 * (pf.Minutes / tm1 - (tm1 / tpc1) / (tm1 + 1));
      v -= Clamp((pf.Points + 3) / gp - de.Points / tgp2, -1, 1);
      if (f.HitStatsAvailable) v += Clamp((pf.DefensiveActsPer60 - fw.DefensiveActs / (tm1 / 60)) / 150, -0.5, 0.5);
      v = Clamp(v, 0, 6);
    }
    Store(p.DefenseRating, 10 * v, 255);
  });

  // Penalty killers gain by their share of the team's short-handed time.
  const double t = ShortHandedMinutes(team);
  if (t > 50) {
    const double tpc0 = NonZero(f.Classes[0].PlayerCount);
    EachOfTeam(team, [&](PlayerRecord& p, std::size_t) {
      const StatLine& s = Real(p);
      if (s.GamesPlayed <= 0) return;
      double e = team.Era(league::ClampEraYear(p.SeasonYear)).GamesPro;
      if (e <= 0) e = a.SeasonLength;  // no era figure for the year: the season's
      // Short-handed minutes per game against an even share of the team's, plus half the part of
      // his ice time spent short-handed. The added seconds keep the last divisor above 0 for a
      // player without ice time.
      double k = (s.ShortHandedTimeOnIce + 1) / 60.0 / s.GamesPlayed - (t / tpc0) / NonZero(e) +
                 (s.ShortHandedTimeOnIce + 1.0) / (s.TimeOnIce + 1.0) / 2;
      k *= 0.2;
      if (k > 0.4) k = 0.2;
      if (k < -0.4) k = -0.2;
      if (IsRatingDefenseman(p)) k *= 1.5;
      // The byte is in tenths, so k of 0.1 adds 1. Ratings of 10 or less are left alone.
      if (p.DefenseRating > 10) Store(p.DefenseRating, p.DefenseRating + 10 * k, 255);
    });
  }

  // The team's minutes-weighted average moves to D0.
  const double av = TeamAverage(team, &PlayerRecord::DefenseRating, 3);
  // With d0 6 and an average of 5, a stored 50 becomes 60. The bounds and the rounding come after
  // the scaling, so the new average only comes near the target. Defensemen end within 20..100;
  // forwards get a floor of 5 and may pass 100. Goalies were left out of the average and end at 0.
  EachOfTeam(team, [&](PlayerRecord& p, std::size_t) {
    const double r = Round(d0 / av * p.DefenseRating);
    if (IsRatingDefenseman(p))
      Store(p.DefenseRating, Clamp(r, 20, 100), TenthsTop);
    else
      Store(p.DefenseRating, std::max(r, 5.0), ByteTop);
    if (IsGoalie(p)) p.DefenseRating = 0;
  });
}

void RateOffense(RatingTeam& team, const TeamFigures& f, const RatingAverages& a) {
  const double L = a.LeagueShots, T = a.TeamShots;
  // The counterpart of d0 in RateDefense: 5 at the league's shots, and one more for each 15
  // percent above them.
  const double t0 = 5 - (100 * (L - T) / NonZero(L)) / 15;
  const double t1 = t0 + 1;
  const double tr = f.Classes[0].GoalValue / NonZero(f.Classes[0].Minutes);
  EachOfTeam(team, [&](PlayerRecord& p, std::size_t i) {
    const StatLine& s = Real(p);
    const PlayerFigures& pf = f.Players[i];
    const bool d = IsRatingDefenseman(p);
    const double gp = s.GamesPlayed;
    // How far his goal value per minute lies above the team's. The extra minute keeps the divisor
    // above 0: 4000 over 1000 minutes against a team rate of 3 gives 3.996 - 3, about 1.
    const double e = pf.GoalValue / (pf.Minutes + 1) - tr;
    double v;
    if (d) {
      v = std::max(t0 + e, 0.5);
    } else {
      v = t0 + 1.2 * e;
      if (v < 2) v = 1;
    }
    // Shots per minute are compared with a tenth of the league's per 30 minutes: with L 30 that is
    // 0.1, and 200 shots in 1200 minutes give 3 * (0.167 - 0.1) = 0.2 more. The ice time test also
    // keeps the division away from 0.
    if (s.ShotsOnGoal > gp / 3 + 15 && s.TimeOnIce > 100)
      v += Clamp(3 * (s.ShotsOnGoal / (s.TimeOnIce / 60.0) - L / 300), -0.4, 0.4);
    // Real points limit the rating, so a good rate over little ice time does not carry far. With
    // t1 6, 2 goals and 1 assist make 2.52 points and a limit of 4.52; a defenseman who meets the
    // limit drops further, to 2.62.
    const double points = (s.Goals + 0.8 * s.Assists) * 0.9;
    if (v > t1 / 6 * points + 2) {
      v = t1 / 6 * points + 2;
      if (d) v *= 0.58;
    }
    // Few games shrink the rating: 10 games keep 80 percent of it and allow at most 7.5.
    if (gp < 30) {
      v = v * (70 + gp) / 100;
      v = std::min(v, gp / 10 + 6.5);
    }
    if (!d) v *= p.SeasonYear < 1990 ? 1.18 : 1.2;
    if (IsGoalie(p)) v = 0;
    Store(p.OffenseRating, 10 * v < 255 ? 10 * v : TenthsTop, ByteTop);
  });

  // The team's minutes-weighted average moves to T0.
  const double av = TeamAverage(team, &PlayerRecord::OffenseRating, 4);
  // A rating of 200 or more is left as it is.
  EachOfTeam(team, [&](PlayerRecord& p, std::size_t) {
    if (Real(p).GamesPlayed <= 0 || p.OffenseRating >= 200) return;
    double r = Round(t0 / av * p.OffenseRating);
    if (r < 20 && !IsRatingDefenseman(p)) r = 20;
    if (r < 5) r = 5;
    Store(p.OffenseRating, r, ByteTop);
    // The floors above would lift a goalie from the 0 he was given in the first pass, so he is set
    // back. One without games has already returned with his 0.
    if (IsGoalie(p)) p.OffenseRating = 0;
  });
}

void RatePassing(RatingTeam& team, const TeamFigures& f, const RatingAverages& a) {
  const double pb = a.GoalsPerGame / 2 * a.AssistsPerGoal / 2;
  const double sl = a.SeasonLength;
  struct Row {
    double share, factor;
  };
  constexpr Row rows[] = {{0.1, 0.2}, {0.2, 0.4}, {0.35, 0.65}, {0.5, 0.8}};
  EachOfTeam(team, [&](PlayerRecord& p, std::size_t i) {
    const StatLine& s = Real(p);
    const PlayerFigures& pf = f.Players[i];
    double v = 0;
    if (pf.Minutes != 0 && pb > 0) {
      // Assists per 60 minutes, times 5, over pb; a ratio of 2 lands on 5. With 6 goals a game and
      // 1.65 assists a goal, pb is 2.475; 40 assists in 1200 minutes are 2 an hour, the ratio is
      // 4.04 and the rating 7.55, stored as 8.
      v = (5 * pf.Assists / (pf.Minutes / 60)) / pb;
      v = 5 * (1 + 0.25 * (v - 2));
    }
    v = std::max(v, 0.0);
    // The shares rise, so the first limit above his games decides and the break keeps factors from
    // multiplying. In a season of 82 games the limits are 8, 16, 29 and 41: 20 games keep 65
    // percent.
    for (const Row& r : rows)
      if (s.GamesPlayed < SeasonLimit(sl, r.share)) {
        v *= r.factor;
        break;
      }
    if (s.Assists == 0) v = 0;
    if (v > 5 && s.Assists < 5) v = 5;
    Store(p.PassingRating, v, ByteTop);
  });
}

void RateScoring(RatingTeam& team, const TeamFigures& f, const RatingAverages& a) {
  const double gpg = a.GoalsPerGame / 2;
  EachOfTeam(team, [&](PlayerRecord& p, std::size_t i) {
    const StatLine& s = Real(p);
    const PlayerFigures& pf = f.Players[i];
    double v = 0;
    if (pf.Minutes != 0) {
      // With gpg 3, 30 goals in 1200 minutes give 5 * 1.5 - 3 = 4.5 and then 0.7 * 4.5 + 5 = 8.15.
      // The limit by goals below holds back short stints: 3 goals allow no more than 3.
      v = 5 * pf.Goals / (pf.Minutes / 60) - gpg;
      v = 0.7 * v + 5;
    }
    v = std::max(v, 0.0);
    if (IsGoalie(p)) v = 0;
    v = std::min(v, s.Goals / 3.0 + 2);
    if (s.GamesPlayed / 2.0 + 5 > s.ShotsOnGoal && s.Goals < 2) v -= 1;
    v = std::max(v, 1.0);
    // One value is split by position. From 8.15 a forward gets 8 inside and 4 outside, a
    // defenseman 2 inside and 9 outside.
    if (IsRatingDefenseman(p)) {
      Store(p.ScoringInsideRating, 0.3 * v, ByteTop);
      Store(p.ScoringOutsideRating, 1.1 * v, ByteTop);
    } else {
      Store(p.ScoringInsideRating, v, ByteTop);
      Store(p.ScoringOutsideRating, 0.5 * v, ByteTop);
    }
  });
}

// Reads the stored offence, scoring and passing ratings, so those steps have to come first.
void RateSkating(RatingTeam& team) {
  EachOfTeam(team, [&](PlayerRecord& p, std::size_t) {
    const double o = p.OffenseRating / 10.0;
    if (p.OffenseRating < 20) {
      p.SkatingRating = 1;
    } else {
      // The part of the offence the scoring and passing do not explain.
      double s = 2 * o - (p.ScoringOutsideRating + p.ScoringInsideRating + p.PassingRating) / 2.05;
      // The band of 2 around the offence is applied last and can override the 1..10 range. Offence
      // 70, scoring 8 and 4 and passing 7 give 14 - 19 / 2.05 = 4.73, raised to 5; an offence of
      // 140 gives at least 12.
      s = Clamp(s, 1, 10);
      if (s > o + 2) s = o + 2;
      if (s < o - 2) s = o - 2;
      Store(p.SkatingRating, s, ByteTop);
    }
    if (IsGoalie(p)) p.SkatingRating = 0;
  });
}

void RateSportsmanship(RatingTeam& team) {
  EachOfTeam(team, [&](PlayerRecord& p, std::size_t i) {
    const double era = team.Era(SportsmanshipEraYear(p)).PimPerGamePro;
    p.SportsmanshipRating =
        static_cast<Byte>(std::clamp(HistoricalSportsmanship(p, team.Slots[i].PenaltyMinutesPer60, era), 0, 10));
  });
}

void RateHitsBlocksTakeaways(RatingTeam& team, const TeamFigures& f, const RatingAverages& a) {
  const double teamRate = f.Classes[0].GoalValue / NonZero(f.Classes[0].Minutes);
  const double L = a.PimPerGame;
  EachOfTeam(team, [&](PlayerRecord& p, std::size_t i) {
    const StatLine& s = Real(p);
    const PlayerFigures& pf = f.Players[i];
    // The stored defence rating brought to 1..8.5; the takeaway and shot blocking ratings are
    // built around it.
    const double d = Clamp(p.DefenseRating, 10, 85) / 10;
    if (pf.Minutes != 0) {
      const double H = s.Hits, B = s.BlockedShots, T = s.Takeaways;
      if (f.HitStatsAvailable && H + B + T > 20) {
        // Counted: the mix of his acts and his hits per minute.
        const double minutes = s.TimeOnIce > 0 ? s.TimeOnIce / 60.0 : pf.Minutes;
        // 100 hits, 60 blocks and 39 takeaways in 1200 minutes give 1 - 0.613 + 4 + 0.417 = 4.8,
        // stored as 5. The limits below compare the stored, rounded bytes: with d 6.2 none of the
        // three ends above 9.
        Store(p.HittingRating, (H / (B + T + 1) - 0.613) + 4 + H / minutes * 5, ByteTop);
        Store(p.TakeawayRating, (T / NonZero(B + H) - 0.48) * 2 + d, ByteTop);
        Store(p.ShotBlockingRating, (B / NonZero(H + T) - 0.6) + d, ByteTop);
        const double cap = std::floor(d + 0.5) + 3;
        if (p.HittingRating > d + 3) Store(p.HittingRating, d + 3, ByteTop);
        if (p.ShotBlockingRating > cap) Store(p.ShotBlockingRating, d + 3, ByteTop);
        if (p.TakeawayRating > cap) Store(p.TakeawayRating, d + 3, ByteTop);
      } else {
        // Estimated from games, weight and penalty minutes; ten games and
        // more count as a season's worth.
        const bool def = IsRatingDefenseman(p);
        const double gp = s.GamesPlayed, w = p.Weight, pim = s.PenaltyMinutes;
        const bool games = gp >= 10, heavy = w > 130;
        // A forward of weight 210 with 80 games, 80 penalty minutes and L 15 gets 1 + 5 - 0.5 +
        // 0.5 = 6. A weight of 130 or less leaves the weight out, and the games test also keeps
        // pim / gp from dividing by 0.
        double ht;
        if (def)
          ht = games ? (heavy ? pim / gp + 4 - L / 30 + (w - 200) / 25 : pim / gp + 3)
                     : (heavy ? (w - 190) / 30 + 4 : 3);
        else
          ht = games ? (heavy ? pim / gp + 5 - L / 30 + (w - 200) / 20 : pim / gp + 4)
                     : (heavy ? (w - 190) / 30 + 5 : 4);
        Store(p.HittingRating, ht, ByteTop);
        if (p.HittingRating > 10) p.HittingRating = 10;
        if (p.HittingRating == 0) p.HittingRating = 1;
        const double h = p.HittingRating;
        const double g = pf.GoalValue / NonZero(pf.Minutes) - teamRate;
        if (def) {
          // Each Store rounds, and the next line goes on from the byte. With d 6, h 4 and g 3,
          // takeaways go from 5.4 to 5 and then to 6, and shot blocking stays at 5. A higher
          // takeaway rating lowers shot blocking, so takeaways come first.
          Store(p.TakeawayRating, 0.9 * d - (h - 4) / 2, ByteTop);
          Store(p.TakeawayRating, p.TakeawayRating + g / 3, ByteTop);
          Store(p.ShotBlockingRating, d - 1, ByteTop);
          Store(p.ShotBlockingRating, p.ShotBlockingRating - (p.TakeawayRating - d) - (h - 4) / 3.5, ByteTop);
        } else {
          Store(p.TakeawayRating, 1.1 * d - (h - 5) / 3, ByteTop);
          Store(p.TakeawayRating, p.TakeawayRating + g / 3, ByteTop);
          Store(p.ShotBlockingRating, d + 0.5 - (p.TakeawayRating - d) / 2 - (h - 4) / 3.5, ByteTop);
        }
      }
    }
    if (IsGoalie(p)) p.HittingRating = p.TakeawayRating = p.ShotBlockingRating = 0;
  });
}

void RateDurability(RatingTeam& team, const RatingAverages& a) {
  const double sl = a.SeasonLength > 0 ? a.SeasonLength : 1;
  int goalies = 0;
  EachOfTeam(team, [&](PlayerRecord& p, std::size_t) {
    const double gp = Real(p).GamesPlayed;
    // Tenths of the season played, halves rounded up: 41 of 82 games give 5. The lowest result is
    // 1, and missing even one game rules out 10: 80 of 82 would round to 10 and becomes 9.
    double r = std::floor(10 * gp / sl + 0.5);
    if (r == 0) r = 1;
    if (gp < sl && r == 10) r = 9;
    Store(p.DurabilityRating, r, ByteTop);
    if (IsGoalie(p)) ++goalies;
  });
  // Goalies share the work: two of them both play every game they can.
  EachOfTeam(team, [&](PlayerRecord& p, std::size_t) {
    if (!IsGoalie(p)) return;
    const double gp = Real(p).GamesPlayed;
    // This pass needs the full count of goalies from the first. Over 82 games, a goalie with 40
    // gets 10 as one of two, 400 / 48.2 = 8 as one of three, and 400 / 58.6 = 7 as one of four or
    // more.
    double r = 10;
    if (goalies == 3) r = std::floor(10 * gp / (sl / 1.7) + 0.5);
    if (goalies > 3) r = std::floor(10 * gp / (sl / 1.4) + 0.5);
    r = std::min(r, 10.0);
    if (gp < 0.9 * sl && r == 10 && goalies > 2) r = 9;
    Store(p.DurabilityRating, r, ByteTop);
  });
}

void RatePenaltyShot(RatingTeam& team) {
  long attempts = 0;
  EachOfTeam(team, [&](PlayerRecord& p, std::size_t) {
    // The weights add up to 1, so the result stays on the scale of the three ratings, which must
    // already be stored.
    Store(p.PenaltyShotRating, 0.8 * p.ScoringInsideRating + 0.05 * p.ScoringOutsideRating + 0.15 * p.SkatingRating,
          ByteTop);
    attempts += Real(p).PenaltyShotAttempts;
  });
  if (attempts <= 20) return;
  const double many = Round(0.2 * static_cast<double>(attempts));
  // With 40 attempts on the team, `many` is 8: no attempt keeps 60 percent of the rating, one to
  // four keep 80, five to eight leave it alone, and nine or more add 20 percent.
  EachOfTeam(team, [&](PlayerRecord& p, std::size_t) {
    const int psa = Real(p).PenaltyShotAttempts;
    if (psa == 0)
      Store(p.PenaltyShotRating, 0.6 * p.PenaltyShotRating, ByteTop);
    else if (psa < 5)
      Store(p.PenaltyShotRating, 0.8 * p.PenaltyShotRating, ByteTop);
    else if (psa > many)
      Store(p.PenaltyShotRating, 1.2 * p.PenaltyShotRating, ByteTop);
  });
}

void RatePenaltyKill(RatingTeam& team) {
  const double t = ShortHandedMinutes(team);
  EachOfTeam(team, [&](PlayerRecord& p, std::size_t) {
    const double m = Real(p).ShortHandedTimeOnIce / 60.0;
    // With 400 minutes on the team, 4 minutes give 0, 6 give 1 and 8 or more give 2. The next test
    // gives 2 for a high rate in few games: over 12 minutes in 10 games.
    int r = m < 5 ? 0 : m < 0.02 * t ? 1 : 2;
    if (m > 0.7 * Real(p).GamesPlayed + 5) r = 2;
    if (t < 30) r = 2;  // a team without short-handed time
    p.PenaltyKillRating = static_cast<Byte>(std::min(r, PenaltyKillTop));
  });
}

void RateFaceoff(RatingTeam& team, const TeamFigures& f) {
  std::vector<double> fo(team.Slots.size(), 0);
  double n = 0;
  // Starting values by position, where flag 2 wins over flags 1 and 3. The team's total n must be
  // complete before the second pass compares players with it.
  EachOfTeam(team, [&](PlayerRecord& p, std::size_t i) {
    if (p.PositionFlags[1] == 1 || p.PositionFlags[3] == 1) fo[i] = 3;
    if (p.PositionFlags[2] == 1) fo[i] = 5;
    n += Real(p).FaceoffsWon + Real(p).FaceoffsLost;
  });
  EachOfTeam(team, [&](PlayerRecord& p, std::size_t i) {
    const StatLine& s = Real(p);
    const double won = s.FaceoffsWon, taken = s.FaceoffsWon + s.FaceoffsLost;
    double& v = fo[i];
    // Winning 60 percent gives 6 + 10 / 2.7 = 9.7; the clamp keeps results between 2.3 and 11.6.
    // More than 20 wins also means that taken is not 0.
    if (won > 20) v = 6 + (Clamp(won / taken * 100, 40, 65) - 50) / 2.7;
    if (n > 100) {
      // His faceoffs per game against the team's over 82 games. With n 4920, u is 60: more than 18
      // a game add 0.5, more than 9 add 0.2, and below that fewer than 2 a game lower the value.
      const double r = taken / (s.GamesPlayed + 0.01), u = n / 82;
      if (r > 0.3 * u)
        v += 0.5;
      else if (r > 0.15 * u)
        v += 0.2;
      else if (r < 1)
        v = std::min(v * 0.75, 5.0);
      else if (r < 1.5)
        v = std::min(v != 0 ? v - 1 : v, 6.0);
      else if (r < 2)
        v = std::min(v != 0 ? v - 0.7 : v, 7.0);
      // The limits tighten as wins fall, so the last one that applies decides: 19 wins allow at
      // most 4.
      if (won < 80 && v > 6) v = 6;
      if (won < 50 && v > 5) v = 5;
      if (won < 20 && v > 4) v = 4;
      const bool def = IsRatingDefenseman(p);
      if (!def && won > 5 && v < 3) v = 3;
      if (def && won > 5 && v < 1) v = 1;
    }
  });
  const double tgv = f.Classes[0].GoalValue;
  EachOfTeam(team, [&](PlayerRecord& p, std::size_t i) {
    double v = fo[i];
    if (n <= 100) {
      // No faceoff statistics: centres by their share of the goal value.
      const double pgv = f.Players[i].GoalValue;
      if (p.PositionFlags[2] == 1)
        v = pgv > 0.15 * tgv ? 8 : pgv > 0.08 * tgv ? 7 : pgv < 0.01 * tgv ? 5 : 6;
      else
        v = 3;
      if (IsRatingDefenseman(p)) v = 1;
    }
    if (IsGoalie(p)) v = 0;
    Store(p.FaceoffRating, v, ByteTop);
  });
}

void RateGoalie(RatingTeam& team, const RatingAverages& a) {
  auto goalieMinutes = [](const StatLine& s) {
    const double m = Round(s.TimeOnIce / 60.0);
    return m != 0 ? m : s.GamesPlayed * 60.0;
  };
  double most = 0;
  EachOfTeam(team, [&](PlayerRecord& p, std::size_t) {
    const StatLine& s = Real(p);
    if (s.Saves > 0) {
      // A tenth of a percent is worth one point: 900 saves and 100 goals are 90 percent, and
      // against an average of 89 that makes 75. Without saves, the rating already in the record
      // goes on to the second pass.
      const double pct = 100.0 * s.Saves / (s.Saves + s.GoalsAgainst);
      // A goalie's later steps hold it to the scale; a skater keeps it.
      Store(p.GoalieRating, std::max(10 * (pct - a.SavePct), -50.0) + 65, ByteTop);
    }
    if (IsGoalie(p)) most = std::max(most, goalieMinutes(s));
  });
  // The busiest goalie's minutes as full games. If this is 60, the limits below are 18, 24, 30, 36
  // and 48 games; a backup with 20 loses 4, because the first match ends the search.
  const double g1 = most / 60;
  struct Row {
    double share;
    int change;
  };
  constexpr Row rows[] = {{0.3, 5}, {0.4, 4}, {0.5, 3}, {0.6, 2}, {0.8, 1}};
  EachOfTeam(team, [&](PlayerRecord& p, std::size_t) {
    if (!IsGoalie(p)) return;
    const StatLine& s = Real(p);
    const double gp = s.GamesPlayed;
    double r = p.GoalieRating;
    const double h = gp / NonZero(a.LeagueShots) * 100;
    if (h <= 85) r += h > 70 ? 2 : h > 60 ? 1 : 0;
    // A backup loses by his games against the number-one goalie's.
    for (const Row& row : rows)
      if (gp < Round(row.share * g1)) {
        r = row.change == 5 && r < 5 ? 0 : r - row.change;
        break;
      }
    r = std::max(r, 0.0);
    const double gm = goalieMinutes(s);
    // Little ice time limits the rating: 600 minutes allow 62.5 before rounding, and 1200 are
    // needed for 100.
    if (r > gm / 16 + 25) r = Round(gm / 16 + 25);
    Store(p.GoalieRating, Clamp(r, 15, 100), TenthsTop);
  });
}

// The order is part of the result: skating reads offence, passing and scoring; hits, blocks and
// takeaways read defence; the penalty shot reads scoring and skating. A step that is not chosen
// leaves the old bytes, and later steps work from those. The figures must come from this same
// team, since they are matched by slot index.
void RunRatings(RatingTeam& team, const TeamFigures& f, const RatingAverages& a, const RatingChoices& c) {
  if (c.Defense) RateDefense(team, f, a);
  if (c.Offense) RateOffense(team, f, a);
  if (c.Passing) RatePassing(team, f, a);
  if (c.Scoring) RateScoring(team, f, a);
  if (c.Skating) RateSkating(team);
  if (c.Sportsmanship) RateSportsmanship(team);
  if (c.HitsBlocksTakeaways) RateHitsBlocksTakeaways(team, f, a);
  if (c.Durability) RateDurability(team, a);
  if (c.PenaltyShot) RatePenaltyShot(team);
  if (c.PenaltyKill) RatePenaltyKill(team);
  if (c.Faceoff) RateFaceoff(team, f);
  if (c.Goalie) RateGoalie(team, a);
}

// Counts any slot that holds a player, without the OfTeam test used by the rating steps.
TeamShotTotals CountTeamShots(const RatingTeam& team) {
  TeamShotTotals t;
  for (const RatingSlot& s : team.Slots) {
    if (s.Player == nullptr) continue;
    const StatLine& r = Real(*s.Player);
    t.Shots += r.ShotsOnGoal;
    t.ShotsAllowed += r.Saves + r.GoalsAgainst;
  }
  return t;
}

// A total of 500 or less gives no figure. Otherwise the result has one decimal: 2500 shots over 82
// games give 30.5. The negated test refuses a NaN season length as well as 0.
std::optional<double> ShotsPerGame(long long total, double seasonLength) {
  if (total <= 500 || !(seasonLength > 0)) return std::nullopt;
  return Round(static_cast<double>(total) / seasonLength * 10) / 10;
}

std::optional<ShotsAllowedEstimate> EstimateShotsAllowed(const RatingTeam& team, double savePct, double seasonLength) {
  double games = 0, weighted = 0, against = 0;
  for (const RatingSlot& slot : team.Slots) {
    if (!team.OfTeam(slot)) continue;
    const PlayerRecord& p = *slot.Player;
    const StatLine& s = Real(p);
    if (IsGoalie(p)) games += s.GamesPlayed;
    weighted += p.GoalieRating / 10.0 * s.GamesPlayed;
    against += s.GoalsAgainst;
  }
  if (games <= 0 || !(seasonLength > 0)) return std::nullopt;
  ShotsAllowedEstimate e;
  e.AverageGoalie = weighted / games;
  // An average goalie of 7.5 with savePct 90 gives 91.1; 240 goals against then mean 240 * 100 /
  // 8.9 = 2697 shots, or 32.9 a game over 82.
  e.EstimatedSavePct = savePct + 1.1 * (e.AverageGoalie - 6.5);
  // At 100 or more the divisor below would be 0 or negative.
  if (e.EstimatedSavePct >= 100) return std::nullopt;
  e.ShotsAllowed = against * 100 / (100 - e.EstimatedSavePct) / seasonLength;
  return e;
}

namespace {

// Fields of one line, comma-separated; a field in double quotes may hold
// commas and doubled quotes.
std::vector<std::string> SplitLine(const std::string& line) {
  // Starting with one field makes an empty line one empty field. The text "a,b",4 gives two
  // fields, and a doubled quote inside quotes gives one quote. An unclosed quote runs to the end
  // of the line.
  std::vector<std::string> out(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        out.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        out.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

}  // namespace

RatingFile ReadRatingFile(const std::filesystem::path& path) {
  RatingFile file;
  league::DoorStream in(path);
  // A file that cannot be opened gives an empty result without a problem entry.
  if (!in) return file;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  // Blank lines at the end are dropped first, so that the test for the last line below finds the
  // last one with content.
  std::size_t last = lines.size();
  while (last > 0 && league::Trim(lines[last - 1]).empty()) --last;
  // The first 1000 rows count, those skipped included.
  int rows = 0;
  for (std::size_t n = 0; n < last && rows < RatingFileMaxRows; ++n) {
    const std::string& line = lines[n];
    if (league::Trim(line).empty()) continue;
    ++rows;
    const std::string where = std::string(RatingFileName) + ", line " + std::to_string(n + 1) + ": ";
    std::vector<std::string> fields = SplitLine(line);
    // A short line would take its missing fields from the next one; the
    // file's last line has no next one and keeps its missing fields empty.
    if (static_cast<int>(fields.size()) < RatingFileFields && n + 1 < last) {
      file.Problems.push_back(where + std::to_string(fields.size()) + " fields instead of " +
                              std::to_string(RatingFileFields) + "; the line is skipped.");
      continue;
    }
    // Only ever lengthens the list; extra fields stay and are not read.
    fields.resize(std::max<std::size_t>(fields.size(), RatingFileFields));
    RatingFileRow row;
    row.LastName = league::Trim(fields[0]);
    row.FirstName = league::Trim(fields[1]);
    std::string bad;
    // k counts fields from 1, as row.Field does, while `fields` counts from 0. The loop stops at
    // the first bad field, so a line reports one problem.
    for (int k = 3; k <= RatingFileFields && bad.empty(); ++k) {
      if (k == 16) continue;  // a text field
      const std::string text = league::Trim(fields[static_cast<std::size_t>(k - 1)]);
      if (text.empty()) continue;  // counts as not above 0
      char* end = nullptr;
      const double v = std::strtod(text.c_str(), &end);
      // Text after the number, as in 12x, is refused, and so are inf and nan, which strtod
      // accepts. A negative number passes here and later counts as not above 0.
      if (end == text.c_str() || *end != '\0' || !std::isfinite(v))
        bad = "field " + std::to_string(k) + " \"" + text + "\" is not a number";
      else if (v > 255)
        bad = "field " + std::to_string(k) + " is " + text + ", above 255";
      else
        row.Field[static_cast<std::size_t>(k)] = v;
    }
    if (!bad.empty()) {
      file.Problems.push_back(where + bad + "; the line is skipped.");
      continue;
    }
    file.Rows.push_back(std::move(row));
  }
  return file;
}

void ApplyRatingFile(RatingTeam& team, const RatingFile& file, const RatingChoices& c,
                     std::vector<std::string>& notes) {
  // One note per slot, by the same index; notes from an earlier run are cleared.
  notes.assign(team.Slots.size(), "");
  // A number as the system writes one: a leading blank when not negative.
  auto number = [](double v) {
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return " " + std::string(buf, end);
  };
  EachOfTeam(team, [&](PlayerRecord& p, std::size_t i) {
    // First and last name are joined without a blank, and the rows are joined the same way. All
    // rows are tried: a second row for the same player adds to his note, and its penalty shot
    // rating replaces the first.
    const std::string key = league::UpperCase(league::Trim(p.FirstName.str()) + league::Trim(p.LastName.str()));
    std::string& note = notes[i];
    for (const RatingFileRow& row : file.Rows) {
      if (league::UpperCase(row.FirstName + row.LastName) != key) continue;
      auto field = [&](int k) { return row.Field[static_cast<std::size_t>(k)]; };
      auto append = [&](bool when, int k, const char* label) {
        if (when && field(k) > 0) note += label + number(field(k));
      };
      append(true, 11, " Bk:");
      append(true, 12, " Hit:");
      append(true, 13, " TkA:");
      append(true, 9, " Skt:");
      append(true, 6, " Pass:");
      append(c.Faceoff, 5, " FO:");
      append(c.Offense, 3, " Off:");
      append(true, 7, " S-I:");
      append(true, 8, " S-O:");
      if (c.PenaltyShot && field(10) > 0) {
        // The one value written into the record instead of the note. Age 35 to 39 costs 1 and 40
        // or more costs 2, so a field of 8 becomes 6 at 40.
        double r = Round(field(10));
        if (p.Age > 34) r -= 1;
        if (p.Age > 39) r -= 1;
        Store(p.PenaltyShotRating, std::max(r, 0.0), ByteTop);
      }
      append(true, 4, " Def:");
    }
  });
}

// One state for the whole program. ResetRatingNotes assigns over it, so references taken earlier
// stay valid and see the cleared state.
RatingNotesState& RatingNotes() {
  static RatingNotesState state;
  return state;
}

void ResetRatingNotes() { RatingNotes() = RatingNotesState{}; }

}  // namespace players
