// The probability that a shot on goal by the current shooter scores, from
// his shooting record against his league, the era, the defenders, the
// goalie, the score and clock, the shot's location and the manpower.
#include <cmath>

#include "engine/flow/flow.h"
#include "engine/flow/flow_util.h"
#include "league/dice.h"
#include "league/era_file.h"

using namespace std::string_view_literals;

namespace engine {

using namespace flow;

// Runs one candidate value through a fixed chain of factors, additions and caps, so moving a step
// changes which limits still bind it. Shooter, carrier position, ice situation and era rates are
// read from the shared game state and must be set before the call. Besides the chance it leaves
// ShotLocation, sometimes PlayerFactor[1], and a PuckSide of 1 where that was 0. Dice are drawn on
// some paths, so equal states can give different results.
void ComputeShotChance() {
  GameState& g = Game();
  const league::RulesRecord& rules = league::Rules();
  const auto& w = teams::Weights();
  if (g.PuckSide == 0) g.PuckSide = 1;
  const int p = g.PuckSide, o = Other(p);
  const int slot = g.ShooterSlot;
  const league::PlayerRecord& shooter = Player(p, slot);
  const bool hasShooter = slot > 0;
  const bool rush = g.IceState == "RUSH"sv;
  const double shootingPct = w.ShootingPercentage(slot, p);
  const bool collegeAttack = TeamOf(p).Kind.view() == "C"sv;

  // A reference into the game state: every change to c below is at once the stored ShotChance.
  double& c = g.ShotChance;
  c = 0.094;
  double skill = 0;
  if (hasShooter) {
    // A forward shooting 0.12 at a season rate of 0.09 gets 0.12 / 0.1035 = 1.16; a zero rate or
    // no shooter leaves skill at 0.
    double divisor = g.ShooterSeasonRate * (IsForward(shooter) ? 1.15 : 0.57);
    skill = divisor > 0 ? shootingPct / divisor : 0;
  }
  c = skill * g.GameEraRate;
  if (TeamOf(2).Kind.view() == "C"sv) c *= 1.2;
  if (g.IceState == "OFFENSE-ZONE"sv) {
    auto def = [&](int pos) { return static_cast<double>(Player(o, g.OnIce(pos, o)).DefenseRating); };
    // A rating of 65 is neutral: a 75 defender takes off 0.005, and a weaker one than 65 adds to
    // the chance.
    if (g.PlayStep == 1) c -= (def(5) - 65) / 2000;
    if (g.PlayStep == 2) c -= ((def(4) + def(5)) / 2 - 65) / 2000;
    if (g.PlayStep == 3) c -= (def(4) - 65) / 2000;
  }
  // Widens the gap to the season rate: a ratio of 1.25 earns 1.2, while ratios above 0.85 and
  // below 1.2 stay as they are. The guard also keeps the division off zero.
  if (g.ShooterSeasonRate > 0.05) {
    double r = c / g.ShooterSeasonRate;
    if (r >= 1.4)
      c *= 1.3;
    else if (r >= 1.2)
      c *= 1.2;
    else if (r < 0.65)
      c *= 0.7;
    else if (r <= 0.85)
      c *= 0.8;
  }
  c = c / (g.ShootingFactor > 0 ? g.ShootingFactor : 1.0) * w.ShotQualityFactor(slot, p) * 1.05;
  {
    int roll = league::RandomInt(360);
    if (g.Period >= RegulationPeriods() && g.Goals[p] < g.Goals[o] && g.ClockSeconds < roll + 360)
      for (int k = 120; k >= 40; k -= 10)
        if (g.ClockSeconds <= k) c *= 0.97;
  }
  double goalieTerm = 0;
  if (ExtraSkater(o) != 1) {
    const league::PlayerRecord& goalie = Player(o, g.OnIce(6, o));
    const double rating = goalie.GoalieRating;
    const double e = goalie.SeasonYear <= 1979 ? 1.1 : 1.0;
    goalieTerm = (65 - rating - g.GoalieGameForm(o, g.OnIce(6, o))) * 0.001 * e;
    // A 93 goalie passes three steps, so 0.021 comes off on top of the linear 0.028.
    if (rating > 90)
      for (int k = 91; k <= 99; ++k)
        if (rating >= k) goalieTerm -= 0.007;
    // Replaces the whole rating term, but the adjustments below still add to it.
    if (!IsGoalie(goalie)) goalieTerm = 0.15;
    const double saves = goalie.SeasonStats[1].Saves, against = goalie.SeasonStats[1].GoalsAgainst;
    if (saves > 99) {
      double sv = saves / (saves + against);
      if (sv > 0.85 && sv < 0.88) goalieTerm += 0.012;
      if (sv > 0.92 && sv < 0.97) goalieTerm -= 0.012;
    }
    if (rules.NoGoalieConsecutivePenalty == 0 && !IsPlayoff()) {
      int d = goalie.ConsecutiveGoalieGames[2] - goalie.MaxConsecutiveGoalieGames;
      if (d >= 1 && d <= 3) goalieTerm += 0.01;
      if (d >= 4 && d <= 6) goalieTerm += 0.03;
      if (d >= 7 && d <= 10) goalieTerm += 0.05;
      if (d > 10) goalieTerm += 0.07;
    }
    if (rules.AlternateReality == 1) goalieTerm -= goalie.Form * 0.005;
  }
  c += goalieTerm;
  // The cap comes before the rush bonus and spares rushes; at a season rate of 0.09 it is 0.171.
  if (!rush && c > 1.9 * g.ShooterSeasonRate) c = 1.9 * g.ShooterSeasonRate;
  if (rush) {
    c += 0.1;
    if (g.OddManRush == "1-0"sv) c += 0.1;
    if (g.SkatersOnIce[p] < g.SkatersOnIce[o]) {
      c -= 0.05;
      int r3 = league::RandomInt(3);
      if (g.ShortHandedGoalsTotal >= r3) {
        int r2 = league::RandomInt(2);
        const int shg = shooter.SeasonStats[1].ShortHandedGoals;
        // A shooter without short-handed goals takes both cuts, leaving 0.02 of the chance.
        if (shg <= r2) c *= 0.2;
        if (shg == 0) c *= 0.1;
      }
    }
  }
  // The factors below can lift the value past 0.5 again; the later cap of 0.45 is the binding one.
  c = std::min(c, 0.5);
  {
    double cls = shootingPct < 0.09 ? 0.1 : shootingPct < 0.13 ? 0.4 : shootingPct < 0.19 ? 0.7 : 1.0;
    c += w.PlayerWeights(slot, p, 1) / 100 * cls;
  }
  c *= 1.12;
  if (g.PlayStep >= 1 && g.PlayStep <= 3) c *= 1.25;
  if (shooter.SeasonYear <= 1973 && g.PlayStep > 3) c *= 1.05;
  if (shooter.SeasonYear <= 1973) c *= 1.08;
  if (shooter.SeasonYear > 2011) c *= 1.05;
  {
    // The year falls back from the attackers' goalie to the defenders', then to 2010, so the era
    // lookup never gets year 0.
    int y = Player(p, g.OnIce(6, p)).SeasonYear;
    if (y == 0) y = Player(o, g.OnIce(6, o)).SeasonYear;
    if (y == 0) y = 2010;
    const league::EraRecord& e = league::EraRow(y);
    if (collegeAttack) {
      if ((100 - e.SavePctCollege) / 100 > 0.11) c *= 1.07;
    } else if (g.SeasonCaseYear == 0) {
      if ((100 - e.SavePctPro) / 100 > 0.11) c *= 1.07;
      if ((100 - e.SavePctPro) / 100 > 0.12) c *= 1.05;
    }
  }
  double close = c, mid = c, point = c;
  if (g.ShooterEraRateFromSeason == 1) {
    const double goals = shooter.SeasonStats[1].Goals, shots = shooter.SeasonStats[1].ShotsOnGoal;
    g.PlayerFactor[1] = goals / (shots + 1);
    // Adding 2 to both rates damps the correction: 0.15 against 0.09 gives 2.15 / 2.09, about 3
    // percent.
    if (g.PlayerFactor[1] > 0.02 && g.ShooterEraRate > 0.06 && shots > 50 &&
        g.PlayerFactor[1] / g.ShooterEraRate > 1.1)
      c = (g.PlayerFactor[1] + 2) / (g.ShooterEraRate + 2) * c;
  }
  if ((g.PlayStep >= 1 && g.PlayStep <= 3) || g.PlayStep == 6) {
    // With c at 0.10 this gives 0.16 close in, 0.07 from mid-range and 0.045 from the point.
    close = c * 1.1 + 0.05;
    mid = c * 0.7;
    point = c * 0.45;
  } else if (g.PlayStep == 4 || g.PlayStep == 5) {
    close = c * 1.7 + 0.1;
    mid = c * 0.75;
    point = c * 0.3;
    // The three location values are already taken, so this reaches only a rush shot, which keeps
    // c.
    if (!IsDefence(shooter)) c *= 1.2;
  }
  {
    const double t = static_cast<double>(shooter.ScoringOutsideRating) - shooter.ScoringInsideRating;
    close -= 0.002 * (t + 2);
    mid -= 0.001 * (t + 1);
    point += 0.002 * (t - 2);
    // Keeps the locations at least 0.03 apart; mid is settled first because close is measured
    // against it.
    if (point + 0.03 > mid) mid = point + 0.03;
    if (mid + 0.03 > close) close = mid + 0.03;
  }
  if (rules.AlternateReality == 1) c *= 1 + 0.005 * shooter.Form;
  g.ShotLocation = 0;
  if (rush) {
    g.ShotLocation = 4;
  } else {
    const int step = std::clamp(g.PlayStep, 0, 6);
    const int spot = g.AttackerSpot[step];
    if (spot >= 3 && spot <= 5) g.ShotLocation = spot - 2;
    if (g.ShotLocation == 0) {
      if ((step >= 1 && step <= 3) || step == 6) {
        g.ShotLocation = 2;
        if (league::RandomInt(10) <= 7) g.ShotLocation = 3;
      } else if (step == 4 || step == 5) {
        g.ShotLocation = 3;
      }
    }
    // An open shot overrides the location chosen above, so this must stay ahead of the picks
    // below.
    if (g.IceState.rfind("OFFENSE", 0) == 0 && spot == 1 && g.OpenShotFlag == 1) g.ShotLocation = 1;
    if (g.ShotLocation == 1) c = close;
    if (g.ShotLocation == 2) c = mid;
    if (g.ShotLocation == 3) c = point;
  }
  const double r = g.ShooterEraRate;
  if (g.ShotLocation == 1) {
    c = std::max(c, 1.2 * r);
    if (c > 3.5 * r) c = 3.8 * r;
  } else if (g.ShotLocation == 2) {
    c = std::clamp(c, 0.8 * r, 2.3 * r);
  } else if (g.ShotLocation == 3) {
    // At an era rate of 0.09 a point shot stays within 0.009 and 0.0855.
    c = std::clamp(c, 0.1 * r, 0.95 * r);
  }
  if (Strength(o) < Strength(p)) {
    const double wl = (g.ShotLocation == 1 || g.ShotLocation == 2) ? 1.5 : 0.5;
    c += wl * 0.006;
    if (g.SkipShooterList != 1) {
      c *= g.PowerPlayFactor;
      int r10 = league::RandomInt(10);
      if (shooter.SeasonYear <= 1965 + r10) c += 0.007;
    }
    // A two-man advantage adds 0.106 from close or mid-range, 0.102 elsewhere.
    if (g.SkatersOnIce[p] == g.SkatersOnIce[o] + 2) c += wl * 0.004 + 0.1;
    if (g.AttackerSpot[std::clamp(g.PlayStep, 0, 6)] == 5) c = c * 1.1 + 0.01;
  }
  if (ExtraSkater(o) == 1) c += 0.1;
  c = std::min(c, 0.45);
  // The shooter the call list picked (the list is built for shown plays only).
  if (g.IceState == "OFFENSE-ZONE"sv && g.ShooterSlot == g.CallListShooterSlot) c *= 0.5;
}

}  // namespace engine
