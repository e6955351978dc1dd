// The chart adjustments common to every situation: special-team scorers and
// workload, team, clock and streak modifiers, zone advance and turnover
// shares, home ice, fatigue, late game and the shot finishing.
#include <cmath>
#include <cstdlib>

#include "engine/flow/flow.h"
#include "engine/flow/flow_chart.h"
#include "engine/flow/flow_util.h"
#include "league/dice.h"
#include "league/era_file.h"

using namespace std::string_view_literals;

namespace engine::flow {

namespace {

// Callers use this to leave out parts of the chart, such as the replay-pace corrections and the
// last-seconds shot.
bool Estimate() { return Game().SkipShooterList == 1; }

// The rules set of the league's state: 0 regular season, 1 playoffs, -1 none.
int UsageSet() {
  int s = league::Rules().LeagueState;
  // With -1 both workload switches read as off.
  return (s == 0 || s == 1) ? s : -1;
}

// Compares replayed games plus one with real games, against percent limits that get one extra
// point. With 80 real and 88 replayed games the share is 89 / 80 = 1.1125, which passes a limit of
// 110 (1.11) but not 111 (1.12). The highest k passed wins, and a player with no real games has a
// share of 0.
int UsageLevel(const league::PlayerRecord& p, bool goalie) {
  const league::RulesRecord& r = league::Rules();
  const int set = UsageSet();
  const auto& levels = goalie ? (set == 1 ? r.PlayoffGoalieUsageLevels : r.GoalieUsageLevels)
                              : (set == 1 ? r.PlayoffSkaterUsageLevels : r.SkaterUsageLevels);
  const double gp = p.SeasonStats[1].GamesPlayed;
  const double u = gp == 0 ? 0 : (p.SeasonStats[2].GamesPlayed + 1) / gp;
  int level = 0;
  for (int k = 1; k <= 3; ++k)
    if ((levels[k] + 1) / 100.0 < u) level = k;
  return level;
}

// Regular season and playoffs have separate switches; any other league state leaves the penalties
// off.
bool SkaterWorkloadOn() {
  const int set = UsageSet();
  const league::RulesRecord& r = league::Rules();
  return set == 0 ? r.SkaterUsagePenalties == 1 : set == 1 ? r.PlayoffSkaterUsagePenalties == 1 : false;
}
bool GoalieWorkloadOn() {
  const int set = UsageSet();
  const league::RulesRecord& r = league::Rules();
  return set == 0 ? r.GoalieUsagePenalties == 1 : set == 1 ? r.PlayoffGoalieUsagePenalties == 1 : false;
}

// q is the replay rate divided by the real rate. Every comparison draws again, so the limits are
// soft: with a draw of 0.5 the first is 1.3. A player well ahead of his real rate cuts the shot
// weight to a fifth, one behind it raises it by half.
void StreakTest(double q) {
  GameState& g = Game();
  if (q >= 1.2 + 0.2 * league::RandomDraw())
    g.ChartShot = Scaled(g.ChartShot, 0.2);
  else if (q >= 1 + 0.2 * league::RandomDraw())
    g.ChartShot = Scaled(g.ChartShot, 0.5);
  else if (q <= 1 - 0.2 * league::RandomDraw())
    g.ChartShot = Scaled(g.ChartShot, 1.5);
}

// Sums the real-season goals over roster slots 1 to 50, skipping those that OnSideTeam rejects.
int RosterTotal(int side, bool powerPlay) {
  int total = 0;
  for (int slot = 1; slot <= 50; ++slot)
    if (OnSideTeam(side, slot)) {
      const auto& real = Player(side, slot).SeasonStats[1];
      total += powerPlay ? real.PowerPlayGoals : real.ShortHandedGoals;
    }
  return total;
}

bool SameSeasons() { return TeamOf(1).SeasonYear == TeamOf(2).SeasonYear; }
int TeamGames(int side) {
  const league::TeamRecord& t = TeamOf(side);
  return t.Wins + t.Losses + t.Ties + t.OvertimeLosses;
}

}  // namespace

// Run this before ChartTeamClockStreak and CompleteChart: both read the goalie and shooter usage
// levels set here to decide whether their pace corrections apply.
void ChartSpecialTeams() {
  GameState& g = Game();
  const int p = g.PuckSide, o = g.OtherSide;
  // Checked once, before the loop, so the weight may leave this range while the three forwards are
  // applied.
  if (g.ChartShot > 100 && g.ChartShot < 900 && !Estimate()) {
    for (int k = 1; k <= 3; ++k) {
      const int slot = g.OnIce(k, p);
      if (slot <= 0) continue;
      const league::PlayerRecord& pl = Player(p, slot);
      const auto& real = pl.SeasonStats[1];
      const auto& replay = pl.SeasonStats[2];
      // More than 2 power-play goals also means s1 cannot be zero when it is used as a divisor
      // below.
      if (!(real.PowerPlayGoals > 2 && real.GamesPlayed > 19)) continue;
      const double s1 = real.PowerPlayGoals / (real.Goals + 1.0), s2 = replay.PowerPlayGoals / (replay.Goals + 1.0);
      // Power-play share of the player's goals against a fixed norm of about 0.217. With 12 of 29
      // goals, s1 is 12 / 30 = 0.4 and t about 1.84: some 17 off the weight at even strength, some
      // 34 added with the advantage. The clamp limits these shifts to 18 and 36.
      double t = std::clamp(s1 / (0.58 / 2.67), 0.1, 1.9);
      if (g.SkatersOnIce[p] == g.SkatersOnIce[o]) g.ChartShot = Whole(g.ChartShot - (t - 1) * 20);
      if (g.SkatersOnIce[o] < g.SkatersOnIce[p]) {
        g.ChartShot = Whole(g.ChartShot + (t - 1) * 40);
        int roll = league::RandomInt(6);
        if (RosterTotal(p, true) >= roll) StreakTest(s2 / s1);
      }
      if (g.SkatersOnIce[p] < g.SkatersOnIce[o]) {
        // Applied for each qualifying forward, so three of them leave about 0.61 of the weight.
        g.ChartShot = Scaled(g.ChartShot, 0.85);
        int r = league::RandomInt(20);
        // The draw blurs the season limit: a roll of 8 halves the weight for seasons up to 1978.
        if (pl.SeasonYear <= 1970 + r) g.ChartShot = Scaled(g.ChartShot, 0.5);
        int roll = league::RandomInt(3);
        if (g.ShortHandedGoalsTotal >= roll) {
          const double h1 = real.ShortHandedGoals / (real.GamesPlayed + 1.0);
          const double h2 = replay.ShortHandedGoals / (replay.GamesPlayed + 1.0);
          // Short-handed goals per game against a norm of about 0.03. Three goals in 79 games give
          // 3 / 80 = 0.0375, th about 1.25 and roughly 7.5 more weight.
          double th = std::clamp(h1 / (0.08 / 2.67), 0.1, 1.9);
          g.ChartShot = Whole(g.ChartShot + (th - 1) * 30);
          int r2 = league::RandomInt(2);
          if (real.ShortHandedGoals < r2) g.ChartShot = Scaled(g.ChartShot, 0.2);
          if (real.ShortHandedGoals == 0) g.ChartShot = Scaled(g.ChartShot, 0.01);
          // A player without real short-handed goals has h1 of 0 and must not reach this division.
          if (h1 > 0) StreakTest(h2 / h1);
        }
      }
    }
  }
  // A floor, not a fixed value: a higher chance is kept, and later steps may still change it.
  if (ExtraSkater(o) == 1) g.ShotChance = std::max(g.ShotChance, 0.35);
  if (g.PlaySideTable[o] == 0 && GoalieWorkloadOn()) {
    g.GoalieUsageLevel = UsageLevel(Player(o, g.OnIce(6, o)), true);
    // An overused goalie concedes more. A chance of 0.10 becomes 0.12, 0.135 or 0.15 at levels 1
    // to 3.
    if (g.GoalieUsageLevel == 1) g.ShotChance = g.ShotChance * 1.15 + 0.005;
    if (g.GoalieUsageLevel == 2) g.ShotChance = g.ShotChance * 1.25 + 0.01;
    if (g.GoalieUsageLevel == 3) g.ShotChance = g.ShotChance * 1.35 + 0.015;
  }
  if (SkaterWorkloadOn() && g.ShooterSlot > 0) {
    g.ShooterUsageLevel = UsageLevel(Player(p, g.ShooterSlot), false);
    // An overused shooter loses on both counts: level 2 takes 20% off his chance and 20% off the
    // shot weight.
    const double f = g.ShooterUsageLevel == 1 ? 0.9 : g.ShooterUsageLevel == 2 ? 0.8 : g.ShooterUsageLevel == 3 ? 0.7 : 1;
    g.ShotChance *= f;
    g.ChartShot = Scaled(g.ChartShot, f);
  }
  // Reset first, because the loop writes only when it finds an overused defender.
  g.DefenderUsageLevel = 0;
  if (SkaterWorkloadOn())
    for (int k = 1; k <= 5; ++k) {
      const int slot = g.OnIce(k, o);
      if (slot <= 0) continue;
      const int level = UsageLevel(Player(o, slot), false);
      // Levels are not added up: the last overused position in order decides, and positions 4 and
      // 5 count triple. Level 2 at position 5 gives 6, which is a factor of 1.12 below.
      if (level > 0) g.DefenderUsageLevel = level * (k <= 3 ? 1 : 3);
    }
  if (g.DefenderUsageLevel > 0) {
    g.ShotChance *= 1 + 0.02 * g.DefenderUsageLevel;
    g.ChartShot = Scaled(g.ChartShot, 1 + 0.02 * g.DefenderUsageLevel);
  }
}

// Each section checks its own range of ChartShot, so an earlier one can switch a later one off: a
// weight left at 950 by section A skips section B, which stops at 900.
void ChartTeamClockStreak() {
  GameState& g = Game();
  const int p = g.PuckSide, o = g.OtherSide;
  const auto& w = teams::Weights();
  const bool alternate = league::Rules().AlternateReality == 1;
  const bool draftAttack = TeamOf(p).Kind[0] == 'D';
  // A. Shooting pace against the real season.
  if (g.ShooterUsageLevel == 0 && g.ChartShot > 50 && g.ChartShot < 900 && !Estimate() && !draftAttack &&
      SameSeasons() && !alternate && g.GoalieUsageLevel == 0) {
    int roll = league::RandomInt(5);
    if (TeamGames(p) >= roll) {
      for (int k = 1; k <= 4; ++k) {
        // Drawn before the empty-position check, so a vacant position uses up the same three draws
        // as a filled one.
        double r = league::RandomDraw();
        int a = league::RandomInt(100);
        int b = league::RandomInt(3);
        const int slot = g.OnIce(k, p);
        if (slot <= 0) continue;
        const league::PlayerRecord& pl = Player(p, slot);
        const double real = w.ShotsPer60(slot, p, 1), replay = w.ShotsPer60(slot, p, 2);
        // Needs a real sample of more than 150 shots plus a roll, and a real rate of at least 1
        // plus twice the draw, which also keeps the divisor below away from zero.
        if (!(pl.SeasonStats[1].ShotsOnGoal > a + 150 && pl.SeasonStats[2].ShotsOnGoal > b + 3 && real >= 2 * r + 1))
          continue;
        const double q = replay / real;
        double f = 1.0;
        if (q >= 1.1 + 0.15 * league::RandomDraw())
          f = 0.8;
        else if (q >= 1.01 + 0.1 * league::RandomDraw())
          f = 0.9;
        else if (q <= 0.99 - 0.1 * league::RandomDraw())
          f = 1.1;
        else if (q >= 0.95 - 0.15 * league::RandomDraw())
          f = 1.2;
        // Applied per position, so the factors multiply: two men at 0.8 leave 0.64 of the weight.
        g.ChartShot = Scaled(g.ChartShot, f);
        g.ChartAdvance = Scaled(g.ChartAdvance, f);
        g.ChartPenaltyDefence = Scaled(g.ChartPenaltyDefence, f);
      }
      g.ChartShot = std::min(g.ChartShot, 950L);
    }
  }
  // B. Strength on the ice.
  if (g.ChartShot > 50 && g.ChartShot < 900) {
    if (Strength(o) < Strength(p)) g.ChartShot = Scaled(g.ChartShot, 1.3);
    // A defence rating of 5 is neutral: 4 gives 1.175 and 6 gives 0.825. The offence factor
    // further down works the other way, with 6 giving 1.15.
    g.ChartShot = Scaled(g.ChartShot, 1 + 0.035 * (25 - 5 * g.UnitDefense[o]));
    // The 5% loss is taken once, even when both positions lack a defenceman.
    if (!IsDefence(Player(p, g.OnIce(4, p))) || !IsDefence(Player(p, g.OnIce(5, p))) || g.OnIce(4, p) == 0 ||
        g.OnIce(5, p) == 0)
      g.ChartShot = Scaled(g.ChartShot, 0.95);
    g.ChartShot = Scaled(g.ChartShot, 1 + 0.03 * (5 * g.UnitOffense[p] - 25));
    // A call value of 5.8 is neutral; 7 adds 24.
    if (g.PotentialPlay == 1) g.ChartShot = Whole(g.ChartShot + (g.PlayCallValue - 5.8) * 20);
    if (g.IceState == "OFFENSE-ZONE"sv || g.IceState == "OFFENSE-SHOOTER"sv) {
      // The defending side's option trades quantity for quality: option 1 allows 100 more shot
      // weight but takes 0.01 off the chance, option 3 changes neither. The strength comparison
      // decides which of the two settings is read.
      const int a = Strength(o) < Strength(p) ? g.StrategyOptionB[o] : g.StrategyOptionA[o];
      g.ChartShot += 150 - 50L * a;
      g.ShotChance -= (3 - a) * 0.005;
    }
    g.ChartShot = Scaled(g.ChartShot, 0.995);
    int d = league::RandomInt(360);
    // A side trailing late shoots more as time runs out. Every mark from 120 down to 40 seconds
    // that has been reached adds 2%: at 75 seconds five marks give about 1.10, at 40 or less all
    // nine give about 1.20.
    if (g.Period >= RegulationPeriods() && g.ClockSeconds < d + 360 && g.Goals[p] < g.Goals[o])
      for (int k = 120; k >= 40; k -= 10)
        if (g.ClockSeconds <= k) g.ChartShot = Scaled(g.ChartShot, 1.02);
    g.ChartShot = std::min(g.ChartShot, 950L);
  }
  // C. Overtime and a random player's streak.
  g.ChartShot = std::clamp(g.ChartShot, 0L, 1000L);
  if (g.Period > RegulationPeriods() && !Estimate()) g.ChartShot = Scaled(g.ChartShot, 0.8);
  if (g.ChartShot > 50 && g.ChartShot < 800 && !draftAttack && !Estimate() && g.ShooterUsageLevel == 0 &&
      SameSeasons() && g.SkatersOnIce[p] > 3) {
    int side = 0, slot = 0;
    // Bounded draw: a rink with nobody on it has no streak to weigh.
    for (int tries = 0; tries < 1000 && slot <= 0; ++tries) {
      int k = league::RandomInt(5);
      // The skater may come from either side; his streak acts on the attack's weights in both
      // cases.
      side = league::RandomInt(2);
      slot = g.OnIce(k, side);
    }
    if (slot > 0) {
      const auto& real = Player(side, slot).SeasonStats[1];
      const auto& replay = Player(side, slot).SeasonStats[2];
      // The minimum counts also keep every divisor in the ratio above zero.
      if (real.GamesPlayed >= 4 && real.ShotsOnGoal >= 11 && replay.ShotsOnGoal >= 11 && replay.GamesPlayed >= 4) {
        // Shots per game, replay against real: 40 in 10 games is 4.0, 200 in 80 is 2.5, so q is
        // 1.6 and the shot weight drops to 0.7.
        const double q = (static_cast<double>(replay.ShotsOnGoal) / replay.GamesPlayed) /
                         (static_cast<double>(real.ShotsOnGoal) / real.GamesPlayed);
        double f = 1.0;
        if (q >= 1.05 + 0.15 * league::RandomDraw())
          f = 0.7;
        else if (q >= 1.01 + 0.07 * league::RandomDraw())
          f = 0.9;
        else if (q <= 0.95 - 0.15 * league::RandomDraw())
          f = 1.3;
        else if (q <= 0.99 - 0.07 * league::RandomDraw())
          f = 1.1;
        g.ChartShot = Scaled(g.ChartShot, f);
        g.ChartAdvance = Scaled(g.ChartAdvance, f);
      }
    }
  }
  // D. Clock, location, offside and forecheck.
  {
    int d = league::RandomInt(3);
    // With a roll of 2 this covers the last five seconds. The shot is forced, at half the chance.
    if (g.ChartShot > 50 && !Estimate() && g.ClockSeconds <= d + 3) {
      g.ChartShot = 1000;
      g.ShotChance *= 0.5;
      g.LastSecondsShot = 1;  // the shot description tells a desperation shot
    }
  }
  if (g.IceState == "OFFENSE-ZONE"sv || g.IceState == "OFFENSE-SHOOTER"sv) {
    // Must stay after the last-seconds rule, since it also cancels a forced shot from these spots.
    // The clamp keeps the index between 0 and 6.
    if (g.AttackerSpot[std::clamp(g.PlayStep, 0, 6)] <= 2 && g.ChartShot > 0) g.ChartShot = 0;
    g.ChartClear = 0;
  }
  if (g.IceState == "DEFENSE-ZONE"sv) g.ChartOffside = league::Rules().TwoLinePassNotAllowed == 1 ? 45 : Scaled(45, 1.5);
  // Overrides the offside weight set just above for a clear out of the defensive zone.
  if (g.PlayCall == "CLEAR"sv) g.ChartOffside = 0;
  if (g.IceState == "DEFENSE-ZONE"sv) {
    // A setting of 1.5 is neutral. A value of 2 takes 25 off shot and advance but adds 0.0015 to
    // the chance; 1 does the reverse.
    const double f = g.SideWordsA[o];
    g.ChartShot = Whole(g.ChartShot - (f - 1.5) * 50);
    g.ChartAdvance = Whole(g.ChartAdvance - (f - 1.5) * 50);
    g.ShotChance += (f - 1.5) * 0.003;
  }
}

// Fits the shot weight beside the advance, then builds the three turnover shares. The order
// matters: base values, multipliers, the play call, which may overwrite them, zone overrides, and
// scaling back to a sum of at most 1.
void ChartAdvanceAndTurnovers() {
  GameState& g = Game();
  const int p = g.PuckSide, o = g.OtherSide;
  const bool advantage = Strength(o) < Strength(p);
  if (Strength(p) < Strength(o)) g.ChartAdvance = 0;
  g.ChartAdvance = std::clamp(g.ChartAdvance, 0L, 700L);
  // The shot keeps only the part of 1000 that advance and penalties leave. With an advance of 300
  // and penalties totalling 40 the factor is 0.66, and a shot of 400 becomes 264.
  if (g.ChartAdvance > 0 && g.ChartAdvance < 1000)
    g.ChartShot = Scaled(g.ChartShot, (1000.0 - g.ChartAdvance - g.ChartPenaltyOffence - g.ChartPenaltyDefence -
                                       g.ChartPenaltyBoth) / 1000.0);
  double& toD = g.ToDefenseShare;
  double& toN = g.ToNeutralShare;
  double& toR = g.ToRushShare;
  toD = 0.12;
  toN = 0.55;
  if (g.IceState == "NEUTRAL-ZONE"sv) toN *= 0.35;
  {
    float r = league::RandomDraw();
    // Both sides are narrowed to float; comparing in double could decide a near tie differently.
    toR = static_cast<float>(30 + 2 * r) < static_cast<float>(g.EraShotsPerGame) ? 0.05 : 0.04;
  }
  if (g.PotentialPlay == 1 && g.PlayCallValue > 0) {
    // A call value of 5 is neutral and higher ones lose the puck less: 8 gives 0.625, while 2
    // would give 2.5 and is held at 2. The test for a positive value prevents a division by zero.
    const double w = std::min(2.0, 5 / g.PlayCallValue);
    toD *= w;
    toN *= w;
    toR *= w;
  }
  if (advantage) {
    toD *= 0.4;
    toN *= 0.4;
  }
  const double f = g.SideWordsA[o];
  if (g.IceState == "DEFENSE-ZONE"sv) {
    // Scales from 0.2 at a setting of 0 to 1.0 at 1.5 and about 1.27 at 2.
    toD *= 0.2 + 0.8 * f / 1.5;
    toN *= 0.2 + 0.8 * f / 1.5;
  }
  const std::string& call = g.PlayCall;
  const int b = ManpowerBalance();
  // Calls that assign a share discard the scaling done above; those that multiply keep it.
  if (call == "PENETRATE"sv) {
    toN = toD = 0;
    toR = 0.2;
  } else if (call == "CLEAR"sv) {
    toD = 1;
    toN = toR = 0;
  } else if (call == "PASS"sv || call == "PLAY-TO"sv || call == "PLAY-SHOOT"sv || call == "SHOOT"sv || call == "RUSH"sv) {
    toN = toD = 0;
  } else if (call == "PASS-SAFE"sv) {
    toN = toD = 0;
    toR *= 0.2;
  } else if (call == "SAFE"sv || call == "DUMP/CHASE"sv) {
    toD *= 0.2;
    toN *= 0.2;
    toR *= 0.2;
    // Combined with the 0.2 above, a balance of -2 leaves 0.4 of the share and -1 leaves 0.3.
    if (b == -2) {
      toD *= 2;
      toN *= 2;
    } else if (b == -1) {
      toD *= 1.5;
      toN *= 1.5;
    }
  } else if (call == "AGGRESSIVE"sv || call == "SKATE/PASS"sv) {
    toD *= 2;
    toR *= 4;
    if (b == -2) {
      // These two already add up to 1, so any rush share on top is settled by the scaling at the
      // end.
      toD = 0.95;
      toN = 0.05;
    } else if (b == -1) {
      toD = 0.85;
      toN = 0.15;
    }
  }
  // The zone rules come after the play call so that no call can bring back a turnover that does
  // not fit the zone.
  if (g.IceState == "OFFENSE-ZONE"sv || g.IceState == "OFFENSE-SHOOTER"sv) toN = toD = 0;
  if (advantage) toR = 0;
  if (g.IceState == "NEUTRAL-ZONE"sv) toD = 0;
  if (g.IceState == "RUSH"sv && g.OddManRush == "1-0"sv) g.ChartClear = g.ChartOffside = 0;
  if (call == "CLEAR"sv) toR = 0;
  if (f == 0) {
    toR *= 0.05;
    toN *= 0.5;
  } else if (f == 1) {
    toR *= 0.8;
    toN *= 0.9;
  } else {
    toR *= 1.05;
    toN *= 1.03;
  }
  toR *= 0.8;
  // Systems 1 and 2 raise all three shares by 20%, system 3 lowers them by 20%.
  const int system = g.StrategyOptionE[p];
  const double sf = (system == 1 || system == 2) ? 1.2 : system == 3 ? 0.8 : 1.0;
  toD *= sf;
  toN *= sf;
  toR *= sf;
  const double sum = toD + toN + toR;
  // Scaled only when the sum is too large: 0.9, 0.3 and 0.3 become 0.6, 0.2 and 0.2. A smaller sum
  // stays as it is.
  if (sum > 1) {
    toD /= sum;
    toN /= sum;
    toR /= sum;
  }
}

// Sets the on-goal and miss shares that CompleteChart splits by, and gives the chance its random
// spread. It must follow ChartAdvanceAndTurnovers, because an offensive-zone draw clears two of
// the shares set there.
void ChartFinishing() {
  GameState& g = Game();
  const int p = g.PuckSide, o = g.OtherSide;
  if (g.NeutralIce != "Y"sv && g.ChartShot > 50 && g.ChartShot < 950) {
    // Off neutral ice side 2 has the edge: side 1 loses 5%, side 2 gains about 5.3%.
    if (p == 1) {
      g.ChartShot = Scaled(g.ChartShot, 0.95);
      g.ShotChance *= 0.95;
    } else {
      g.ChartShot = Scaled(g.ChartShot, 1 / 0.95);
      g.ShotChance /= 0.95;
    }
  }
  // Position 6 is included only when ExtraSkater adds it. Each tired man takes a flat 10% plus
  // 0.7% per point below 79, so energy 69 leaves 0.9 x 0.93 = 0.837.
  for (int k = 1; k <= 5 + ExtraSkater(p); ++k) {
    const int slot = g.OnIce(k, p);
    if (slot > 0 && g.Energy(p, slot) <= 79) {
      g.ChartShot = Scaled(g.ChartShot, 0.9);
      g.ChartShot = Scaled(g.ChartShot, 1 - (79 - g.Energy(p, slot)) * 0.007);
    }
  }
  for (int k = 1; k <= 5 + ExtraSkater(o); ++k) {
    const int slot = g.OnIce(k, o);
    if (slot > 0 && g.Energy(o, slot) <= 79) {
      g.ChartShot = Scaled(g.ChartShot, 1.1);
      g.ChartShot = Scaled(g.ChartShot, 1 + (75 - g.Energy(o, slot)) * 0.007);
    }
  }
  // Placed after fatigue so tired legs cannot reduce a called shot, though the scaling below still
  // does: outside the playoffs 1000 becomes 950.
  if (g.PlayCall == "SHOOT"sv || g.PlayCall == "PLAY-SHOOT"sv) g.ChartShot = 1000;
  g.ChartShot = Scaled(g.ChartShot, 0.95);
  if (IsPlayoff()) g.ChartShot = Scaled(g.ChartShot, 1.15);
  {
    // A tied game opens up at the end of regulation; a roll of 30 starts this below 90 seconds.
    int d = league::RandomInt(60);
    if (g.Period == RegulationPeriods() && !Estimate() && g.ClockSeconds < d + 60 && g.Goals[1] == g.Goals[2] &&
        g.ChartShot > 10 && g.ChartShot < 900)
      g.ChartShot = Scaled(g.ChartShot, 1.1);
  }
  const league::PlayerRecord& shooter = Player(p, g.ShooterSlot);
  double& onGoal = g.OnGoalShare;
  double& miss = g.MissShare;
  onGoal = 0.53;
  {
    int y = shooter.SeasonYear;
    if (y < 1900 || y > 2050) y = 2014;
    // Adds 0.003 for each year before 2003, up to 0.15 in 1953 and earlier: 1983 gives 0.53 + 0.06
    // = 0.59.
    if (y <= 2003) onGoal += std::min(0.15, (2003 - y) * 0.003);
  }
  {
    int y2 = Player(p, g.OnIce(6, p)).SeasonYear;
    // Year 0 falls back to the other side's man at position 6, then to 2010.
    if (y2 == 0) y2 = Player(o, g.OnIce(6, o)).SeasonYear;
    if (y2 == 0) y2 = 2010;
    if (g.SeasonCaseYear == 0) {
      const league::EraRecord& e = league::EraRow(y2);
      // Shots are worked back from goals and save percentage: 3 goals at 90% means 30 shots. The
      // check below 100 avoids dividing by zero. Penalty minutes add a fifth of their number, so
      // 10 bring the pace to 32.
      const double shots = e.SavePctPro < 100 ? e.GoalsPerGamePro / (1 - e.SavePctPro / 100) : 0;
      const double pace = shots + e.PimPerGamePro / 2.5 / 2;
      if (5 * league::RandomDraw() + 35 < pace) onGoal += 0.06;
    }
  }
  const int spot = g.AttackerSpot[std::clamp(g.PlayStep, 0, 6)];
  miss = 0.51;
  if (spot == 3) miss = 0.51 * 0.8;
  if (spot == 5) miss = 0.51 * 1.3;
  // A negative balance puts more shots on goal and a positive one fewer; a value outside -2 to 2
  // changes nothing.
  switch (ManpowerBalance()) {
    case -2:
    case -1:
      onGoal *= 1.2;
      miss *= 1.1;
      break;
    case 0: onGoal *= 1.1; break;
    case 1:
      onGoal *= 0.9;
      miss *= 0.8;
      break;
    case 2:
      onGoal *= 0.8;
      miss *= 0.7;
      break;
    default: break;
  }
  if (spot == 3) onGoal *= 1.1;
  if (spot == 5) onGoal *= 0.9;
  if (g.IceState == "RUSH"sv) {
    onGoal *= 1.3;
    miss *= 1.5;
    if (g.OddManRush == "1-0"sv) {
      onGoal *= 1.3;
      // With a miss share of 1, CompleteChart gives misses everything not on goal, so nothing is
      // left to block.
      miss = 1;
    }
  }
  if (g.OffensiveZoneDraw == 1) {
    g.ChartShot = Scaled(g.ChartShot, 1.1);
    if (g.SkatersOnIce[o] < g.SkatersOnIce[p]) g.ChartShot = Scaled(g.ChartShot, 1.2);
    g.ChartPenaltyDefence = Scaled(g.ChartPenaltyDefence, 0.2);
    g.ChartPenaltyOffence = Scaled(g.ChartPenaltyOffence, 0.2);
    g.ChartPenaltyBoth = Scaled(g.ChartPenaltyBoth, 0.2);
    g.ToNeutralShare = g.ToDefenseShare = 0;
    // Clear and offside are added to the shot before being zeroed; swapping these two lines would
    // lose their weight.
    g.ChartShot = g.ChartShot + g.ChartClear + g.ChartOffside;
    g.ChartClear = g.ChartOffside = 0;
  }
  // Stacked factors can pass 1: 0.53 x 1.2 x 1.1 x 1.3 x 1.3 is about 1.18. The miss share is
  // capped as well, since above 1 it would make the block remainder negative.
  onGoal = std::clamp(onGoal, 0.25, 0.95);
  miss = std::min(miss, 1.0);
  {
    const double era = g.EraPenaltyFactor;
    double w = 1.2;
    // Tested from the highest limit down, so one step applies: w runs from 1.2 up to 1.2 x 1.2 =
    // 1.44.
    if (era >= 2.1)
      w *= 1.2;
    else if (era >= 1.8)
      w *= 1.15;
    else if (era >= 1.5)
      w *= 1.1;
    else if (era >= 1.2)
      w *= 1.05;
    if (!Estimate()) {
      g.ChartShot = Scaled(g.ChartShot, w);
      g.ChartPenaltyDefence = Scaled(g.ChartPenaltyDefence, w);
      g.ChartPenaltyOffence = Scaled(g.ChartPenaltyOffence, w);
      g.ChartPenaltyBoth = Scaled(g.ChartPenaltyBoth, w);
    }
  }
  {
    const double factor = IsDefence(shooter) ? g.DefenceScoringFactor : g.ForwardScoringFactor;
    // A factor of zero leaves the chance unchanged instead of dividing by it.
    if (factor > 0) g.ShotChance /= factor;
  }
  // Shooters who almost never score are held to 0.015, except at an empty net.
  if (ExtraSkater(o) == 0 && teams::Weights().ShootingPercentage(g.ShooterSlot, p) < 0.01 && g.ShotChance > 0.02)
    g.ShotChance = 0.015;
  {
    int a = league::RandomInt(4);
    // Only a PENETRATE call can change the chance in here. For other calls a roll of 1 just uses
    // one more draw, so removing it would shift the random sequence that follows.
    if (a == 1 || g.PlayCall == "PENETRATE"sv) {
      int b = league::RandomInt(3);
      if (b == 1 && g.PlayCall == "PENETRATE"sv && !Estimate()) {
        double r1 = league::RandomDraw();
        double r2 = league::RandomDraw();
        // The difference of two draws centres on zero, so the chance moves either way; the floor
        // of 0.05 below catches large drops.
        g.ShotChance += 0.2 * r1 - 0.2 * r2;
        int c = league::RandomInt(10);
        if (c == 1)
          g.ShotChance += 0.27 * league::RandomDraw();
        else
          g.ShotChance -= 0.03;
        g.ShotChance = std::max(g.ShotChance, 0.05);
      }
    }
  }
  double& c = g.ShotChance;
  {
    double r = league::RandomDraw();
    int d = league::RandomInt(10);
    if (c > 0.09 * r + 0.06 && d == 1) c += 0.2 * r;
  }
  // The starting value picks one of four bands, and higher bands get wider noise. Each test draws
  // again, so the borders move: with draws of 0.5 they lie at 0.145, 0.095 and 0.035.
  const double s = c;
  // On one roll out of five, adds or subtracts a further random amount up to the given size.
  auto swing = [&](double size) {
    if (league::RandomInt(5) == 1) {
      int dir = league::RandomInt(2);
      double r = league::RandomDraw();
      c += dir == 1 ? size * r : -size * r;
    }
  };
  if (s > 0.07 * league::RandomDraw() + 0.11) {
    double r1 = league::RandomDraw();
    double r2 = league::RandomDraw();
    c += 0.09 * (r1 - r2);
    swing(0.1);
    // A chance just above 0.11 could lose up to 0.19 here and turn negative. The lower bands have
    // no floor of their own and rely on the 0.005 minimum in CompleteChart.
    c = std::max(c, 0.04);
  } else if (s > 0.05 * league::RandomDraw() + 0.07) {
    double r1 = league::RandomDraw();
    double r2 = league::RandomDraw();
    c += 0.03 * (r1 - r2);
    swing(0.05);
  } else if (s >= 0.03 * league::RandomDraw() + 0.02) {
    double r1 = league::RandomDraw();
    double r2 = league::RandomDraw();
    c += 0.02 * (r1 - r2);
    swing(0.04);
  } else {
    double r1 = league::RandomDraw();
    double r2 = league::RandomDraw();
    c += 0.01 * (r1 - r2);
  }
}

}  // namespace engine::flow
