// Chart completion: coaching, shadows, fatigue, the power-play era and the
// shooter's replay pace adjust the attempt; the attempt is split into goal,
// save, block and miss; the turnover takes the rest. Then the screener.
#include <cmath>

#include "engine/flow/flow.h"
#include "engine/flow/flow_chart.h"
#include "engine/flow/flow_util.h"
#include "league/dice.h"
#include "league/era_file.h"

using namespace std::string_view_literals;

namespace engine::flow {

namespace {

bool Computer(int side) { return league::Program().SideControl[static_cast<std::size_t>(side)] == "C"sv; }

}  // namespace

// Needs OnGoalShare, MissShare and ShotChance as ChartFinishing leaves them, and the usage levels
// from ChartSpecialTeams, so both must have run. The multipliers come first because the split
// further down turns ChartShot into counts once and is not redone.
void CompleteChart() {
  GameState& g = Game();
  const int p = g.PuckSide, o = g.OtherSide;
  const bool estimate = g.SkipShooterList == 1;
  // A reference, so every change to c is written straight to ShotChance.
  double& c = g.ShotChance;
  if (Computer(p)) {
    g.ChartShot = Scaled(g.ChartShot, 1.05);
    c *= 1.03;
  }
  if (Computer(o)) {
    g.ChartShot = Scaled(g.ChartShot, 1 / 1.05);
    c /= 1.03;
  }
  // Shadowing counts only while the defending side does not have more skaters than the attack.
  // Both men of a pair must be on the ice; two such pairs give 1.03 x 1.03 = 1.0609.
  if (!(g.SkatersOnIce[o] > g.SkatersOnIce[p]))
    for (int n = 1; n <= 2; ++n) {
      const int shadowed = g.ShadowOffenseSlot(o, n), shadow = g.ShadowDefenseSlot(o, n);
      if (shadowed < 1) continue;
      for (int a = 1; a <= 5; ++a) {
        if (shadowed != g.OnIce(a, p)) continue;
        for (int b = 1; b <= 5; ++b)
          if (shadow == g.OnIce(b, o)) {
            c *= 1.03;
            g.ChartShot = Scaled(g.ChartShot, 1.03);
          }
      }
    }
  if (g.OnIce(6, o) > 0 && g.PlayerGameFlagB(o, g.OnIce(6, o)) == 1) c += 0.03;
  // The factor is exactly 1 at energy 79, so there is no jump at the limit. Energy 69 gives 1 -
  // 0.07 = 0.93.
  if (g.ShooterSlot > 0 && g.Energy(p, g.ShooterSlot) <= 79) c *= 1 - 0.007 * (79 - g.Energy(p, g.ShooterSlot));
  // Tired men at positions 4 and 5 of the defending side help the shooter, and the effects
  // multiply: two at energy 69 give 1.07 x 1.07 = 1.1449.
  for (int k = 4; k <= 5; ++k) {
    const int slot = g.OnIce(k, o);
    if (slot > 0 && g.Energy(o, slot) <= 79) c *= 1 + 0.007 * (79 - g.Energy(o, slot));
  }
  if (g.IceState != "RUSH"sv && g.SkatersOnIce[p] > g.SkatersOnIce[o] && g.ChartShot < 850 && g.ChartAdvance < 850 &&
      g.OnIce(6, p) > 0) {
    const league::PlayerRecord& goalie = Player(p, g.OnIce(6, p));
    if (goalie.SeasonYear > 1930 && goalie.SeasonYear < 2100 && goalie.PlayerKind[0] != 'C') {
      double pct = league::EraRow(goalie.SeasonYear).PowerPlayPctPro;
      if (pct == 0) pct = 16.0;
      double f = 1.0;
      if (pct > 17.9) f = (17.8 / pct) * (17.8 / pct);
      if (pct < 17.7) f = (pct / 17.8) * (pct / 17.8);
      f = std::clamp(f, 0.7, 1.3);
      g.ChartShot = Scaled(g.ChartShot, f);
      g.ChartAdvance = Scaled(g.ChartAdvance, f);
      // The chance takes half of the change applied to the weights: f of 0.8 gives 0.9.
      c *= (f + 1) / 2;
      g.ChartShot = Scaled(g.ChartShot, g.PowerPlayFactor);
      g.ChartAdvance = Scaled(g.ChartAdvance, g.PowerPlayFactor);
    }
  }
  if (league::Program().SideControl[static_cast<std::size_t>(p)] == "H"sv && !estimate && g.PendingAction == "NONE"sv) {
    double f = 0.97;
    // The period is clamped to keep the table index between 0 and 20 in a long overtime.
    const int shots = g.PeriodShots(p, std::clamp(g.Period, 0, 20));
    int r10 = league::RandomInt(10);
    if (shots >= 10 + r10) f *= 0.95;
    // Both draws are made even when the shot count already rules the test out. Moving them into
    // the condition would shift every later random result.
    int r8 = league::RandomInt(8);
    int r600 = league::RandomInt(600);
    if (shots >= 8 + r8 && g.ClockSeconds > 600 + r600) f *= 0.95;
    c *= f;
    g.ChartShot = Scaled(g.ChartShot, f);
    g.ChartAdvance = Scaled(g.ChartAdvance, f);
  }
  if (g.SkatersOnIce[1] == 4 && g.SkatersOnIce[2] == 4) {
    g.ChartAdvance = Scaled(g.ChartAdvance, 1.2);
    if (g.ChartShot > 0) g.ChartShot = Scaled(g.ChartShot, 1.4);
  } else if (g.SkatersOnIce[1] == 3 && g.SkatersOnIce[2] == 3) {
    g.ChartAdvance = Scaled(g.ChartAdvance, 1.4);
    if (g.ChartShot > 0) g.ChartShot = Scaled(g.ChartShot, 1.7);
  }
  {
    // Level 5 is neutral. ChartGoal uses both values, so level 7 raises goals by 1.2 x 1.2 = 1.44.
    const double q = g.ShootingLevel;
    g.OnGoalShare *= 1 + 0.1 * (q - 5);
    c *= 1 + 0.1 * (q - 5);
  }
  const league::PlayerRecord& shooter = Player(p, g.ShooterSlot);
  // The pace correction compares real and replayed scoring, so it runs only when both teams share
  // a season and no workload penalty is already acting on the shooter or goalie.
  if (TeamOf(p).Kind[0] != 'D' && TeamOf(1).SeasonYear == TeamOf(2).SeasonYear &&
      league::Rules().AlternateReality == 0 && g.GoalieUsageLevel == 0 && g.ShooterUsageLevel == 0 && !estimate &&
      g.ShooterSlot >= 1 && c > 0.02) {
    const auto& real = shooter.SeasonStats[1];
    const auto& played = shooter.SeasonStats[2];
    int r20 = league::RandomInt(20);
    int r3 = league::RandomInt(3);
    // Minimum samples, partly random, keep a few early shots from swinging the ratio.
    if (real.ShotsOnGoal > 10 + r20 && played.ShotsOnGoal > 3 && real.Goals >= 5 + r3 && played.Goals > 2) {
      const double realRate =
          static_cast<double>(real.Goals) / real.ShotsOnGoal * teams::Weights().ShotQualityFactor(g.ShooterSlot, p);
      const double playedRate = static_cast<double>(played.Goals) / played.ShotsOnGoal;
      const double ratio = realRate > 0 ? playedRate / realRate : 1.0;
      // A shooter ahead of his real rate is held back and one behind it is helped: c of 0.10
      // becomes 0.07 or 0.13. The second test makes its own draw.
      if (1 + 0.03 * league::RandomDraw() <= ratio)
        c = c * 0.8 - 0.01;
      else if (1 - 0.03 * league::RandomDraw() >= ratio)
        c = c * 1.2 + 0.01;
      // With both sides on "C" the correction goes further: 0.07 becomes 0.053, and the wider test
      // can take it to 0.0424.
      if (Computer(1) && Computer(2)) {
        if (1 + 0.03 * league::RandomDraw() <= ratio)
          c = c * 0.9 - 0.01;
        else if (1 - 0.03 * league::RandomDraw() >= ratio)
          c = c * 1.1 + 0.01;
        if (1.01 + 0.2 * league::RandomDraw() < ratio)
          c *= 0.8;
        else if (0.99 - 0.2 * league::RandomDraw() > ratio)
          c *= 1.2;
      }
    }
  }
  // The subtractions above can push c below zero; this floor keeps the goal weight from going
  // negative.
  c = std::max(c, 0.005);
  const bool emptyNet = ExtraSkater(o) == 1;
  // With ChartShot 400, OnGoalShare 0.6, c 0.1 and MissShare 0.5: goal 24, save 200, miss half of
  // the remaining 176, which is 88, and block the last 88.
  g.ChartGoal = Whole(g.ChartShot * g.OnGoalShare * c);
  g.ChartSave = Whole(g.ChartShot * (g.OnGoalShare - c));
  g.ChartMiss = Scaled(g.ChartShot - g.ChartGoal - g.ChartSave, g.MissShare);
  if (emptyNet) {
    // Saves move into misses before the block is taken as the remainder, so the block weight is
    // the same as with a goalie in net.
    g.ChartMiss += g.ChartSave;
    g.ChartSave = 0;
  }
  g.ChartBlock = g.ChartShot - g.ChartGoal - g.ChartSave - g.ChartMiss;
  // Nothing is blocked here. Continuing the example, misses become 88 + 88 = 176, three quarters
  // of them turn into saves (200 + 132 = 332) and 44 stay misses.
  if (g.PlayCall == "PENETRATE"sv || g.ShotLocation == 1) {
    g.ChartMiss += g.ChartBlock;
    g.ChartSave = Whole(g.ChartSave + 0.75 * g.ChartMiss);
    g.ChartMiss = Scaled(g.ChartMiss, 0.25);
    g.ChartBlock = 0;
  }
  // Must follow the branch above, which would otherwise rebuild saves out of the misses.
  if (emptyNet) g.ChartMiss = g.ChartSave = 0;
  if (Strength(p) > Strength(o)) g.ChartClear = Scaled(g.ChartClear, 0.05);
  auto zeroSix = [&] {
    g.ChartShot = g.ChartAdvance = g.ChartPenaltyDefence = g.ChartPenaltyOffence = g.ChartPenaltyBoth = g.ChartPass = 0;
  };
  // A full shot weight pushes out the other results except ChartAdvance, which is why the turnover
  // below can become negative.
  if (g.ChartShot >= 1000) {
    g.ChartShot = 1000;
    g.ChartPass = g.ChartPenaltyDefence = g.ChartPenaltyOffence = g.ChartPenaltyBoth = g.ChartClear = g.ChartOffside = 0;
  }
  if (g.IceState == "RUSH"sv && g.PlayCall == "CLEAR"sv) {
    g.ChartClear = 1000;
    zeroSix();
  }
  // A clear gets at least 950; with the six other weights at zero, the turnover receives the
  // remaining 50. After a rush clear the weight is already 1000 and this is skipped.
  if (g.PlayCall == "CLEAR"sv && g.ChartClear < 950) {
    g.ChartClear = 950;
    zeroSix();
  }
  if (emptyNet) {
    g.ChartShot += g.ChartAdvance;
    g.ChartAdvance = 0;
  }
  // From here on the four parts no longer add up to ChartShot, because only the block is rescaled.
  g.ChartBlock = Scaled(g.ChartBlock, 1.3);
  {
    int y = shooter.SeasonYear;
    if (y < 1900 || y > 2050) y = 2014;
    // Earlier seasons block less: 2003 gives 0.8, 1980 gives 0.731, and 1936 and before stay at
    // 0.6.
    if (y <= 2003) g.ChartBlock = Scaled(g.ChartBlock, std::max(0.6, 0.8 - 0.003 * (2003 - y)));
    for (int k = 1; k <= 5; ++k) {
      const int slot = g.OnIce(k, o);
      if (slot > 0 && g.PlayerGameFlagB(o, slot) == 1) g.ChartBlock = Scaled(g.ChartBlock, 0.8);
    }
  }
  if (g.ChartShot == 1000) g.ChartClear = 0;
  // Negative when the weights exceed 1000: the roll then never reaches the turnovers.
  g.ChartTurnover = 1000 - g.ChartShot - g.ChartAdvance - g.ChartPenaltyDefence - g.ChartPenaltyOffence -
                    g.ChartPenaltyBoth - g.ChartPass - g.ChartClear;
  // Raised after the turnover was computed, so the turnover still reflects the smaller shot
  // weight.
  if (g.IceState == "RUSH"sv && g.OddManRush == "1-0"sv) g.ChartShot = std::max(g.ChartShot, 950L);
  // The shot's value out of 1000, which the shooter box shows as a band; a
  // rebound's draw writes its own percent over it.
  g.GoalChance = static_cast<int>(g.ChartShot);
}

void PickScreener() {
  GameState& g = Game();
  const int p = g.PuckSide, o = g.OtherSide;
  g.ScreenerCount = 0;
  // Positions left empty by penalties: with four skaters position 2 is off, with three only
  // position 2 remains of the forwards.
  auto manned = [&](int k) {
    const int n = g.SkatersOnIce[p];
    return !((n == 3 && (k == 1 || k == 3)) || (n == 4 && k == 2));
  };
  // The man at the current PlayStep is not counted as a screener.
  for (int k = 1; k <= 3; ++k)
    if (manned(k) && g.OnIce(k, p) > 0 && g.AttackerSpot[k] == 2 && k != g.PlayStep) ++g.ScreenerCount;
  int chosen = 6;
  // Bounded: with no forward in the screening spot the pick ends at once.
  for (int tries = 0; tries < 10000; ++tries) {
    int k = league::RandomInt(3);
    int choice = 0;
    if (g.ScreenerCount == 0) choice = 6;
    if (g.AttackerSpot[k] == 2) choice = k;
    // Tested last, so a rare roll drops the screener even when a forward was found.
    if (league::RandomInt(100) == 1) choice = 6;
    if (choice != 0) {
      chosen = choice;
      break;
    }
  }
  // Position 6 stands for no screener.
  if (chosen == 6 || g.OnIce(chosen, p) == 0) {
    g.ScreenerSlot = g.ScreenerPosition = 0;
  } else {
    g.ScreenerSlot = g.OnIce(chosen, p);
    g.ScreenerPosition = chosen;
  }
  int r5 = league::RandomInt(5);
  int r2 = league::RandomInt(2);
  // These situations cancel the pick after it was made; ScreenerCount keeps its value.
  if (g.PlayCall == "PENETRATE"sv || g.PlaySideTable[o] == 1 || g.ShortestPenaltyLeft <= 5 + r5 ||
      g.IceState == "PENALTY-SHOT"sv || g.ShotLocation == 1 || (g.ShotLocation == 2 && r2 == 1))
    g.ScreenerSlot = g.ScreenerPosition = 0;
  g.ShownSkaterCount[1] = g.SkatersOnIce[1];
  g.ShownSkaterCount[2] = g.SkatersOnIce[2];
}

}  // namespace engine::flow
