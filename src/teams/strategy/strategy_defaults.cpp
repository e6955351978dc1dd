/*
 * Fills a game plan with built-in settings and derives per-line strategies from the ratings of the
 * forwards in a unit. DefaultCoach writes fixed values, while DefaultLineStrategy asks its
 * callback for the forwards of each covered slot, passes them to LineStrategyFor and copies the
 * result into the plan. DefaultCoach also resets the per-line arrays, so it has to run before
 * DefaultLineStrategy when both are wanted.
 */
#include "teams/strategy/strategy_defaults.h"

#include <algorithm>

#include "league/program_state.h"

namespace teams {

using league::Byte;
using league::GamePlan;
using league::Integer;

void DefaultCoach(GamePlan& p) {
  for (int slot = 1; slot <= 30; ++slot) {
    p.LineSystem[slot] = 0;
    // Slots 11 to 14 start at 0, which LineForecheckText shows as "0"; the others start at 4,
    // shown as "1-2".
    p.LineForecheck[slot] = slot >= 11 && slot <= 14 ? 0 : 4;
    p.LineDzAggressiveness[slot] = 0;
  }

  p.Forecheck = 4;
  p.PkForecheck = 1;
  p.DzDepth = 3;
  p.PkDzDepth = 3;
  p.DzAggressiveness = 3;
  p.PkDzAggressiveness = 2;
  p.OffenseSystem = 0;
  p.ZoneEntry = 3;
  p.DontPullGoalieWhenHuman = 1;
  // Pull times are in seconds: PullTimeText turns 100 into "Under 1:40" and the 80 below into
  // "Under 1:20".
  p.PullTrailingByTwo = 100;
  p.WaitPossessionTrailingByTwo = 1;
  p.PullTrailingByOne = 80;
  p.WaitPossessionTrailingByOne = 1;
  p.BalancedMatching = 1;
  p.DefVsScoring = 0;
  p.StartingForwardLine = 1;
  p.StartingDefensePair = 1;
  p.RotateLines = 1;
  p.FillFromDepth = 0;
  p.Breakout = 4;
  p.BreakoutAdjHighPotential = 5;
  p.BreakoutAdjLowPotential = 3;
  p.BreakoutAdjLeading = 2;
  p.BreakoutAdjTrailing = 6;
  p.BreakoutAdjOvermatched = 3;
  p.BreakoutAdjUndermatched = 5;
  p.BreakoutAdjForecheckLessTwo = 4;
  p.BreakoutAdjForecheckMoreTwo = 4;
  p.DontAdjustWhenHuman = 1;
  p.NeverMoreThanTwoForecheckers = 0;
  p.NeverLessThanOneForechecker = 0;
  p.NeverChangeByMoreThanOne = 0;
  p.PlanSpare3 = 0;

  p.LineUsage.items = {6, 5, 4, 3};
  p.PairUsage.items = {5, 4, 3};
  p.PowerPlayUsage.items = {5, 3};
  p.PenaltyKillUsage.items = {5, 3};
  p.IncreaseTrailingByOne.items = {1, 0, 0};
  p.IncreaseTrailingByTwo.items = {1, 1, 0};
  p.DecreaseLeadingByOne.items = {0, 0, 0};
  p.DecreaseLeadingByTwo.items = {0, 0, 0};
}

void DefaultCoach() { DefaultCoach(league::GamePlans(league::Program().CurrentTeam)); }

LineStrategy LineStrategyFor(int lineSlot, std::span<const UnitForward> forwards) {
  const int count = static_cast<int>(forwards.size());
  const bool penaltyKill = lineSlot >= 11;
  // Besides choosing valid units, this test keeps an empty list from reaching the divisions by
  // count below.
  if (!(count == 3 || (count == 2 && penaltyKill))) return {};

  double offense = 0, defense = 0, shotIn = 0, shotOut = 0;
  for (const UnitForward& f : forwards) {
    offense += f.OffenseRating;
    defense += f.DefenseRating;
    shotIn += f.ScoringInsideRating;
    shotOut += f.ScoringOutsideRating;
  }
  const double avgO = offense / count;
  const double avgD = defense / count;

  LineStrategy s;
  // The inside sum divides the outside sum below, so it must be above zero first.
  if (shotIn > 0 && avgO > 65) {
    double ratio = shotOut / shotIn;
    if (ratio > 0.65)
      s.LineSystem = 2;  // Cycle Low
    else if (ratio < 0.4)
      s.LineSystem = 1;  // Point Emphasis
  }

  // Three forwards averaging 78 on offence and 58 on defence give 18 / 3 / 10 / 1.2 = 0.5 from
  // each line, 1.0 together. The clamp keeps any result within -1 to 1.
  double a = (avgO - 60) / count / 10 / 1.2;
  if (avgO >= 60) a += (avgD - 40) / count / 10 / 1.2;
  s.LineDzAggressiveness = league::ToWhole<Integer>(std::clamp(a, -1.0, 1.0));

  if (!penaltyKill) {
    double o = avgO / 10;
    double f = std::clamp(3 + o - 6.5, 1.0, 5.0);
    double t = f + 0.7 * (o - 4);
    if (o < 6.2) f = t;
    f = std::clamp(f, t - 1, t + 1);
    f = std::clamp(f, 1.0, 5.0);
    s.LineForecheck = league::ToWhole<Byte>(f);
  } else {
    s.LineForecheck = offense / 2 > 45 && defense / 2 > 30 ? 1 : 0;
  }
  return s;
}

void DefaultLineStrategy(GamePlan& plan, const std::function<std::vector<UnitForward>(int lineSlot)>& forwardsOf) {
  for (int slot : kLineStrategySlots) {
    std::vector<UnitForward> forwards = forwardsOf(slot);
    LineStrategy s = LineStrategyFor(slot, forwards);
    plan.LineSystem[slot] = s.LineSystem;
    plan.LineForecheck[slot] = s.LineForecheck;
    plan.LineDzAggressiveness[slot] = s.LineDzAggressiveness;
  }
}

}  // namespace teams
