// Single players onto the ice: open positions after a penalty, the extra
// attacker, the best free skater for a position, the goalie.
#include <algorithm>
#include <cctype>
#include <string>

#include "engine/flow/flow_util.h"
#include "engine/lineups/lineup_support.h"
#include "engine/lineups/lineups.h"
#include "league/dice.h"
#include "league/era_file.h"
#include "league/playoff_file.h"
#include "league/team_file.h"

using namespace std::string_view_literals;

namespace engine {

using namespace lineup;

namespace {

// Steps of the fatigue test that hold: energy plus leeway below the pull
// threshold + 3, - 17, - 37.
int FatigueSteps(int side, int slot) {
  const int e = Game().Energy(side, slot) + Game().FatigueLeeway;
  const int t = Player(side, slot).PullWhenFatigueBelow;
  // The three limits are nested, so the sum is 0 to 3. With a pull threshold of 80 and no leeway,
  // energy 82 gives 1, 60 gives 2 and 40 gives 3.
  return (e < t + 3) + (e < t - 17) + (e < t - 37);
}

}  // namespace

namespace {

// The best free player of the side for an open ice position k, by depth
// chart and position flags, tired players marked down, a die against ties.
void FillOpenIcePosition(int side, int k) {
  GameState& g = Game();
  long best = 0;
  int bestSlot = 0;
  for (int i = 1; i <= 50; ++i) {
    if (g.SkaterAvailable(i) != 1 || AtPosition(side, i)) continue;
    const auto& p = Player(side, i);
    const int lw = Plays(p, 1), c = Plays(p, 2), rw = Plays(p, 3);
    double score = 0;
    switch (k) {
      // The depth chart outweighs the position flags, and the position itself counts ten times a
      // neighbouring one. A centre with DepthC 2 who also plays left wing scores 2000 + 100 + 10 =
      // 2110 at centre.
      case 1: score = p.DepthLW * 1000 + lw * 100 + c * 10 + rw * 10; break;
      case 2: score = p.DepthC * 1000 + c * 100 + lw * 10 + rw * 10; break;
      case 3: score = p.DepthRW * 1000 + rw * 100 + lw * 10 + c * 10; break;
      default: score = p.DepthDef * 1000 + Plays(p, 4) * 100; break;
    }
    // A goalie stays at 0 and gets no die below, so he cannot beat the starting best of 0.
    if (PlaysGoal(p)) score = 0;
    // Each fatigue step leaves 30 percent: 2110 becomes 633, then 190, then 57.
    for (int step = FatigueSteps(side, i); step > 0; --step) score = Round(score * 0.3);
    if (!PlaysGoal(p)) {
      const int roll = league::RandomInt(3);
      score += roll;
    }
    if (score > best) {
      best = static_cast<long>(score);
      bestSlot = i;
    }
  }
  if (bestSlot > 0) g.OnIce(k, side) = bestSlot;
}

}  // namespace

void FillOpenIcePositions() {
  GameState& g = Game();
  for (int side = 1; side <= 2; ++side) {
    // SkaterAvailable is indexed by slot alone and so serves one side at a time. The line work is
    // therefore redone for each side before its players are read.
    ClearLineWork(side);
    const int count = g.SkatersOnIce(side);
    // Picks the UnitPositions row by strength: 1 for five skaters, 7 for four, 15 for fewer. Each
    // pick goes into OnIce at once, so AtPosition passes over him for the next position.
    const int row = count == 5 ? 1 : count == 4 ? 7 : 15;
    for (int k = 1; k <= 5; ++k)
      if (g.UnitPositions(row, k) == 1 && g.OnIce(k, side) == 0) FillOpenIcePosition(side, k);
    // Three on three the plan's formation plays a wing the short-handed row
    // has no place for; left open it would keep the side a skater or two
    // short on the ice until its next line change.
    if (count == 3 && g.SkatersOnIce(Other(side)) == 3) {
      const int formation = Formation(side);
      if ((formation == 1 || formation == 2) && g.OnIce(1, side) == 0) FillOpenIcePosition(side, 1);
      if (formation == 1 && g.OnIce(3, side) == 0) FillOpenIcePosition(side, 3);
    }
  }
}

void ChooseExtraAttacker(int side) {
  if (side != 1 && side != 2) return;
  GameState& g = Game();
  // Emptied before the search, so the man there now is no longer counted as being in position 6.
  g.OnIce(6, side) = 0;
  long best = 0;
  int bestSlot = 0;
  ClearLineWork(side);
  for (int i = 1; i <= 50; ++i) {
    const auto& p = Player(side, i);
    if (g.SkaterAvailable(i) != 1 || PlaysGoal(p) || AtPosition(side, i, 5 + g.PlaySideTable(side))) continue;
    double score = p.ExtraAttackerRank * 10.0;
    // Each fatigue step leaves 70 percent: rank 8 scores 80, then 56, then 39.2.
    for (int step = FatigueSteps(side, i); step > 0; --step) score *= 0.7;
    // Set before the forwards' die, so a barred forward can still be taken on his roll when nobody
    // scores higher. A barred defenceman stays at 0 and is not chosen.
    if (p.NeverUseAsExtraAttacker == 1) score = 0;
    if (IsForward(p)) {
      const int roll = league::RandomInt(10);
      score += roll;
    }
    if (score > best) {
      best = static_cast<long>(Round(score));
      bestSlot = i;
    }
  }
  // Written even when nobody was found, which leaves position 6 empty.
  g.OnIce(6, side) = bestSlot;
}

void FillOpenSkaterPositions(int side, int k) {
  if ((side != 1 && side != 2) || k < 1 || k > 5) return;
  GameState& g = Game();
  const int o = Other(side);
  const bool powerPlay = g.SkatersOnIce(o) < g.SkatersOnIce(side);
  const bool shorthanded = g.SkatersOnIce(o) > g.SkatersOnIce(side);
  const auto& plan = PlanOf(side);
  const int blowout = plan.LineupRuleScope;
  // LineupRuleScope says whose stars are rested in a decided game: 1 for a human side, 2 for a
  // computer side, 3 for both.
  const bool restStars = blowout == 3 || (blowout == 1 && !Computer(side)) || (blowout == 2 && Computer(side));
  const auto& w = teams::Weights();
  long best = 0;
  int bestSlot = 0;
  // A worn-out player (rested energy 93 or less) scores below 0 and is not
  // chosen; only when nobody else scores above 0 does the one whose factor is
  // held a little above 0 take the place, which must not stay empty.
  long bestWorn = 0;
  int bestWornSlot = 0;
  for (int r = 1; r <= 50; ++r) {
    if (g.SkaterAvailable(r) != 1 || AtPosition(side, r) || g.InPenaltyBox(side, r) != 0 ||
        g.PenaltySeconds(side, r) != 0 || g.MisconductSeconds(side, r) != 0 || teams::Slots().Scratched(side, r) != 0)
      continue;
    const auto& p = Player(side, r);
    // Compares with the table that RebuildLinesFromGamePlan loads the starting energy from.
    const bool fullyRested = g.Energy(side, r) == w.SideByteTableA(r, side);
    const bool stickless = g.PlayerGameFlagB(side, r) == 1;
    double s = 0;
    double worn = 0;  // the score with the factor held above 0
    if (k <= 3) {
      const int flags = Plays(p, 1) + Plays(p, 2) + Plays(p, 3);
      // Two or more forward positions count 100, a single one just 1. At centre the 100 drops to
      // 50 for a player without the centre flag.
      s = flags >= 2 ? 100 : flags;
      if (s == 100 && k == 2 && !Plays(p, 2)) s = 50;
      s += p.OffenseRating / 10.0;
      if (Plays(p, k)) s += 1000;
      if (powerPlay) {
        // The cut applies to what has been added so far, so the order of these steps matters.
        if (p.DepthPowerPlayLW + p.DepthPowerPlayC + p.DepthPowerPlayRW == 0) s *= 0.1;
        s += 1000.0 * (k == 1 ? p.DepthPowerPlayLW : k == 2 ? p.DepthPowerPlayC : p.DepthPowerPlayRW);
      } else if (shorthanded) {
        // Penalty-kill chart: wing 774, centre 775.
        if (p.DepthPenaltyKillLW + p.DepthPenaltyKillC == 0) s *= 0.1;
        s += k == 1 ? 1500.0 * p.DepthPenaltyKillC : k == 2 ? 1000.0 * p.DepthPenaltyKillC : 1000.0 * p.DepthPenaltyKillLW;
      } else {
        s += 1000.0 * (k == 1 ? p.DepthLW : k == 2 ? p.DepthC : p.DepthRW);
      }
      const double minutes = w.PlayerWeight(r, side, 1);
      const float r1 = league::RandomDraw();
      if (static_cast<float>(minutes) > 24 + 4 * r1) s *= 1.3;
      // One cut at most applies, the strongest whose limit is passed. With draws of 0.5 the limits
      // are 19, 17 and 15 minutes: 20 minutes leaves 1 percent, 18 leaves 30, 16 leaves 80 and 14
      // leaves the score whole.
      if (s > 1000 && g.GameDecided == 1 && restStars) {
        const float r2 = league::RandomDraw();
        if (minutes > 18 + 2 * r2) {
          s *= 0.01;
        } else {
          const float r3 = league::RandomDraw();
          if (minutes > 16 + 2 * r3) {
            s *= 0.3;
          } else {
            const float r4 = league::RandomDraw();
            if (minutes > 14 + 2 * r4) s *= 0.8;
          }
        }
      }
      if (g.SkatersOnIce(side) == 5 && ((k == 1 && p.PreferredSide == 2) || (k == 3 && p.PreferredSide == 1)))
        s *= 0.1;
      // Rolled before the test, so the die is used up whether or not the bonus applies. Moving it
      // into the condition would shift the random numbers that follow.
      const int enforcerRoll = league::RandomInt(10);
      if (w.FightRate(r, side, 1) > 25 + enforcerRoll && p.SportsmanshipRating == 0 && fullyRested && s > 1000) {
        const int bonus = league::RandomInt(5000);
        s += bonus;
      }
      if (shorthanded) {
        s += 100.0 * p.PenaltyKillRating;
        if (p.NeverUseOnPenaltyKill == 1) s *= 0.1;
      }
      // Added after the cuts for chart, ice time and side, so a player of the right position keeps
      // this lead over others in spite of them.
      if (Plays(p, k)) s += 10000;
      if (IsForward(p)) s += 1000;
      // Comes after the bonuses so that it shrinks them too: 11000 becomes 110.
      if (g.SkaterRested(r) == 1) s *= 0.01;
      if (stickless) s = 0;
    } else {
      if (TeamOf(side) != p.TeamCode) continue;
      // On a power play a forward marked in ForwardOnDefence counts as a fit defenceman. His score
      // is doubled here and again near the end, which puts him ahead of regular defencemen in most
      // cases.
      const bool pointForward = powerPlay && g.ForwardOnDefence(r) == 1;
      const bool defenceFit = PlaysDefence(p) || pointForward;
      s = defenceFit ? 10000 : 0;
      if (pointForward) s *= 2;
      s += p.DefenseRating;
      if (defenceFit) s += 100;
      if (powerPlay)
        s += 1000.0 * (g.ForwardOnDefence(r) + p.DepthPowerPlayDef);
      else if (shorthanded)
        s += 1000.0 * p.DepthPenaltyKillRW;  // penalty-kill defence chart (776)
      else
        s += 1000.0 * p.DepthDef;
      // AutoLineChange sets state 2 when the opponent to be shadowed is on the ice and 1 when he
      // is not, so the shadow is held back until his man appears.
      if (g.ShadowState(r) == 1) s *= 0.5;
      if (g.ShadowState(r) == 2) s += 1000;
      if ((k == 4 && p.PreferredSide == 2) || (k == 5 && p.PreferredSide == 1)) s *= 0.1;
      const int enforcerRoll = league::RandomInt(10);
      if (w.FightRate(r, side, 1) > 25 + enforcerRoll && p.SportsmanshipRating == 0 && fullyRested && s > 1000) {
        const int bonus = league::RandomInt(4000);
        s += bonus;
      }
      // Late in a game the side leads, 20 is taken off the tiredness limits of a heavily used
      // defenceman. With a pull threshold of 80 the halvings start at 85, 75 and 60, or at 65, 55
      // and 40 with the allowance. Energy 74 is then halved not twice but not at all.
      const int extra = g.Goals(side) > g.Goals(o) && g.Period >= RegulationPeriods() && g.ClockSeconds <= 299 &&
                                p.HeavyUseDefense == 1
                            ? 20
                            : 0;
      if (fullyRested) s *= 5;
      const int e = g.Energy(side, r) + g.FatigueLeeway, t = p.PullWhenFatigueBelow;
      if (e <= t + 5 - extra) s *= 0.5;
      if (e <= t - 5 - extra) s *= 0.5;
      if (e <= t - 20 - extra) s *= 0.5;
      if (shorthanded) {
        s += 100.0 * p.PenaltyKillRating;
        if (p.NeverUseOnPenaltyKill == 1) s *= 0.1;
      }
      if (defenceFit) s += 10000;
      if (pointForward) s *= 2;
      if (g.SkaterRested(r) == 1) s *= 0.01;
      // Must be worked out before the next line, which overwrites the score both factors start
      // from.
      worn = s * RestedFactorAboveZero(side, r, 0.15);
      s *= RestedFactor(side, r, 0.15);
      if (stickless) s = worn = 0;
    }
    // For forwards the two scores part only at the rest factors below, after the dice. Defencemen
    // have had theirs already.
    if (k <= 3) worn = s;
    if (!PlaysGoal(p)) {
      const int roll = league::RandomInt(10);
      // With the flag at 1 the 100 is cancelled, so a player whose score was set to 0 has nothing
      // but the dice left.
      s += 100 - 100 * g.PlayerGameFlagB(side, r) + roll;
      worn += 100 - 100 * g.PlayerGameFlagB(side, r) + roll;
    }
    if (PlaysGoal(p)) {
      s = worn = 0;
    } else {
      const int roll = league::RandomInt(3);
      s += roll;
      worn += roll;
    }
    if (k <= 3) {
      worn *= RestedFactorAboveZero(side, r, 0.15);
      s *= RestedFactor(side, r, 0.15);
    }
    if (s > best) {
      best = static_cast<long>(Round(s));
      bestSlot = r;
    }
    if (worn > bestWorn) {
      bestWorn = static_cast<long>(Round(worn));
      bestWornSlot = r;
    }
  }
  // The worn-out choice is used only when no ordinary score beat 0. If that fails too, the
  // position keeps what it held.
  if (bestSlot == 0) bestSlot = bestWornSlot;
  if (bestSlot > 0) g.OnIce(k, side) = bestSlot;
}

void ChooseGoalie(int side) {
  if (side != 1 && side != 2) return;
  GameState& g = Game();
  const auto& prog = league::Program();
  const bool projection = flow::ProjectionLeague();
  const auto& team = league::Teams().LeagueTeams[TeamOf(side)];
  const int teamGames = team.Wins + team.Losses + team.Ties + team.OvertimeLosses;
  long best = 0;
  int bestSlot = 0;
  for (int r = 1; r <= 50; ++r) {
    if (g.SkaterAvailable(r) == 0) continue;
    if (teams::Slots().Scratched(side, r) == 1 || g.InPenaltyBox(side, r) == 1 || g.InjuryState(side, r) > 0 ||
        AtPosition(side, r))
      continue;  // not eligible: score 0, no dice
    const auto& p = Player(side, r);
    const bool goalie = PlaysGoal(p);
    double s = goalie ? 10.0 * p.GoalieRating : 0;
    s += projection ? 100.0 * p.DepthGoalie : 100.0 * p.GoalieTargetStarts;
    s += 100.0 * p.DepthGoalie;
    if (goalie) s += p.SeasonStats(1).GamesPlayed;
    const int rotationRoll = league::RandomInt(2);
    const int consecutive = p.ConsecutiveGoalieGames[2];
    const int replayGames = p.SeasonStats(2).GamesPlayed;
    if (consecutive >= rotationRoll && replayGames > 1 && p.GoalieTargetStarts != 0) {
      int year = p.SeasonYear;
      // A year outside 1900 to 2050 is read as 2010 before the era row is looked up.
      if (year < 1900 || year > 2050) year = 2010;
      // Compares planned and actual shares of games. A target of 41 in an 82-game season plans
      // about 0.50, and 35 starts after 49 team games make 35 / 50 = 0.70, a ratio of 1.4 that
      // passes both limits for draws of 0.5. The 0.1 and 1.0 keep the divisors above 0, and the
      // test for a target other than 0 does so for the ratio.
      const double planned = p.GoalieTargetStarts / (league::EraRow(year).GamesPro + 0.1);
      const double actual = replayGames / (teamGames + 1.0);
      const float r1 = league::RandomDraw();
      const float r2 = league::RandomDraw();
      if (actual / planned > 1 + 0.2 * r1) s *= 0.0001;
      if (actual / planned > 1.1 + 0.2 * r2) s *= 0.0001;
    }
    if (prog.PlayoffGame != "Y"sv) {
      const int limit = p.MaxConsecutiveGoalieGames;
      // With a limit of 10, seven games in a row cut the score once and ten cut it twice. Playoff
      // games skip this.
      if (consecutive >= limit) s *= 0.0001;
      if (consecutive >= 0.7 * limit) s *= 0.0001;
    }
    const int jitter = league::RandomInt(3);
    s += jitter;
    if (goalie) {
      const int roll = league::RandomInt(10);
      // Added after the cuts, so an overused goalie still keeps about 1000 and normally stays
      // ahead of a skater.
      s += 1000 + roll;
    }
    if (InGame() && !ScreenShown() && prog.TodayMonth > 0) {
      // The plan is read for CurrentTeam, not for the side passed in, so the caller must have set
      // it to the side's team. AutoLineChange does so.
      const auto& plan = league::GamePlans(prog.CurrentTeam);
      int month = prog.TodayMonth, day = prog.TodayDay;
      if (league::Rules().LeagueState == 1) {
        const auto& b = league::Playoffs().Bracket;
        const int series = prog.PlayoffSeries;
        month = prog.PlayoffRound;
        // In this state the round stands for the month and the game of the series for the day: at
        // 2 wins to 1 it is 2 + 1 + 1 = game 4.
        day = (series >= 0 && series <= 15 ? b.TeamAWins[series] + b.TeamBWins[series] : 0) + 1;
      }
      // The named goalie outranks the normal scores, but he must have passed the eligibility tests
      // above: a scratched or injured one is not forced in.
      if (month >= 1 && month <= 12 && day >= 1 && day <= 31 && plan.DailyGoalie(month, day) == r) s = 999999;
    }
    if (s > best) {
      best = static_cast<long>(Round(s));
      bestSlot = r;
    }
  }
  if (bestSlot > 0) g.OnIce(6, side) = bestSlot;
}

}  // namespace engine
