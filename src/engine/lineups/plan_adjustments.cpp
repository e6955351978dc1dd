// A side's game plan turned into the live tactics of the play engine:
// zone entry, depths, forecheck and forecheckers, the settings of the line
// on the ice and the plan's late-game changes.
#include <algorithm>

#include "engine/lineups/lineup_support.h"
#include "engine/lineups/lineups.h"
#include "league/dice.h"

namespace engine {

using namespace lineup;

namespace {

int Limit(int v, int lo, int hi) { return std::clamp(v, lo, hi); }

// The line slot whose forwards are on the ice (lowest of those that match).
int LineOnIce(int side, const int* slots, int count, bool centreMayBeEmpty) {
  // A slot matches when each forward on the ice stands at the position he holds in its
  // LineMembers; 0 means that none did. A later match overwrites found, so the callers list their
  // slots from high to low: with 4, 3, 2, 1 a trio that fits both 3 and 1 is reported as 1.
  const GameState& g = Game();
  int found = 0;
  for (int i = 0; i < count; ++i) {
    const int slot = slots[i];
    bool match = true;
    for (int k = 1; k <= 3 && match; ++k) {
      const int p = g.OnIce(k, side);
      if (p == 0) {
        // An empty wing rules the slot out at once; an empty centre is let through only for the
        // penalty-kill slots, whose units play without one.
        match = k == 2 && centreMayBeEmpty;
        continue;
      }
      match = teams::Slots().LineMembers(p, side, slot) == k;
    }
    if (match) found = slot;
  }
  return found;
}

}  // namespace

void ApplyGamePlanAdjustments() {
  GameState& g = Game();
  const int s = league::Program().SideSlot;
  if (s != 1 && s != 2) return;
  const int o = Other(s);
  const bool computer = Computer(s);
  if (!computer && g.SideFlagA(s) == 0) return;
  g.OtherSide = g.PuckSide == 2 ? 1 : 2;
  const auto& plan = PlanOf(s);
  const int regulation = RegulationPeriods();
  // Counts overtime as well as the last regulation period. OtherSide has been refreshed by then,
  // but the tactics keep their earlier values.
  if (!computer && g.Period >= regulation && plan.DontAdjustWhenHuman == 1) return;
  const int S = g.Goals(s), O = g.Goals(o);
  auto die = [](int n) { return league::RandomInt(n); };

  int line = 0;
  if (plan.IgnoreLineStrategies != 1) {
    const int d = g.SkatersOnIce(s) - g.SkatersOnIce(o);
    static const int kEven[] = {4, 3, 2, 1};
    static const int kKill[] = {12, 11};
    // With more skaters than the opponent neither test holds, so line stays 0 and no line settings
    // replace the plan's.
    if (d == 0) line = LineOnIce(s, kEven, 4, false);
    if (d < 0) line = LineOnIce(s, kKill, 2, true);
  }

  g.ZoneEntry(s) = plan.ZoneEntry;
  g.StrategyOptionC(s) = plan.DzDepth;
  g.StrategyOptionD(s) = plan.PkDzDepth;
  g.Forecheck(s) = Limit(plan.Forecheck, 1, 7);
  g.PkForecheck(s) = Limit(plan.PkForecheck, 1, 3);

  auto strength = [&](int x) { return g.SkatersOnIce(x) + g.PlaySideTable(x) * g.FaceoffTable(x); };
  int& fore = g.SideWordsA(s);
  if (strength(s) < strength(o)) {
    fore = 0;
  } else {
    static const int kCount[] = {0, 0, 0, 1, 1, 2, 2, 3};
    // Forecheck was limited to 1..7 above, which keeps the index inside kCount. An even setting
    // may send one man more: 4 sends 1, and with PlayCallValue 1 a roll of up to 4 * 1.5 + 5 = 11
    // makes it 2.
    const int setting = g.Forecheck(s);
    fore = kCount[setting];
    if (setting == 2 || setting == 4 || setting == 6) {
      const int roll = die(100);
      if (roll <= (5 - g.PlayCallValue) * 1.5 + 5) ++fore;
    }
  }
  if (computer) {
    const int last = g.Period == regulation;
    auto rule = [&](bool holds) {
      // Thrown before holds is looked at; with a, b, c and e also thrown unconditionally, a
      // computer side spends twelve dice here whatever the score.
      const int chance = die(3);
      return holds && chance == 1;
    };
    const int a = die(4);
    if (rule(S > O + a)) --fore;
    if (rule(S > O && g.Period >= 2)) --fore;
    const int b = die(240);
    if (rule(S > O && last && g.ClockSeconds <= 240 + b)) --fore;
    if (rule(S > O + 1 && last && g.ClockSeconds <= 180)) --fore;
    const int c = die(4);
    if (rule(S + c < O)) ++fore;
    if (rule(S < O && g.Period >= 2)) ++fore;
    const int e = die(240);
    if (rule(S < O && last && g.ClockSeconds <= 240 + e)) ++fore;
    if (rule(S + 1 < O && last && g.ClockSeconds <= 180)) ++fore;
  }
  fore = std::max(fore, 0);
  fore = std::min(fore, g.SkatersOnIce(s) < g.SkatersOnIce(o) ? 2 : 3);

  if (line > 0) {
    // The line's forecheck replaces the plan's as the live setting, while fore keeps the count
    // worked out from the plan's.
    g.Forecheck(s) = Limit(plan.LineForecheck[line], 1, 7);
    // Left unlimited for now: the late step may still move it, and the end of the function brings
    // it into 1..3.
    g.PkForecheck(s) = plan.LineForecheck[line];
    g.StrategyOptionE(s) = plan.LineSystem[line];
    if (g.SkatersOnIce(s) >= g.SkatersOnIce(o)) {
      g.StrategyOptionA(s) = Limit(plan.DzAggressiveness + plan.LineDzAggressiveness[line], 1, 5);
    }
  }

  bool lateRan = false;
  const int preset = fore;
  if ((computer || plan.DontAdjustWhenHuman != 1) && g.Period >= 3 && g.ClockSeconds < 900) {
    lateRan = true;
    // Five-minute windows counted back from the end of the period: 650 seconds left gives 3, 450
    // gives 2 and 120 gives 1. The maximum keeps the index at 1 or more.
    const int window = std::max(1, g.ClockSeconds / 300 + 1);
    const int diff = S - O;
    const bool trailing = (diff == -1 && plan.IncreaseTrailingByOne[window] == 1) ||
                          (diff >= -5 && diff <= -2 && plan.IncreaseTrailingByTwo[window] == 1);
    const bool leading = (diff == 1 && plan.DecreaseLeadingByOne[window] == 1) ||
                         (diff >= 2 && diff <= 5 && plan.DecreaseLeadingByTwo[window] == 1);
    const int step = trailing ? 1 : leading ? -1 : 0;
    if (step != 0) {
      fore += step;
      g.Forecheck(s) += 2 * step;
      g.PkForecheck(s) += 2 * step;
      // From the live value, so the steps add up from play to play: up to 5,
      // down to 0 (the coach panel shows a 0 as 3).
      int& aggressiveness = g.SkatersOnIce(s) < g.SkatersOnIce(o) ? g.StrategyOptionB(s) : g.StrategyOptionA(s);
      if (step > 0 && aggressiveness < 5) ++aggressiveness;
      if (step < 0 && aggressiveness >= 1) --aggressiveness;
    }
  }
  // These limits follow the score changes so that they have the last word: a count taken down to 0
  // goes back to 1 under the second rule, even for a side short of skaters.
  if (plan.NeverMoreThanTwoForecheckers == 1) fore = std::min(fore, 2);
  if (plan.NeverLessThanOneForechecker == 1) fore = std::max(fore, 1);
  if (plan.NeverChangeByMoreThanOne == 1 && lateRan) fore = Limit(fore, preset - 1, preset + 1);
  fore = Limit(fore, 0, 3);
  g.Forecheck(s) = Limit(g.Forecheck(s), 1, 7);
  g.PkForecheck(s) = Limit(g.PkForecheck(s), 1, 3);
}

}  // namespace engine
