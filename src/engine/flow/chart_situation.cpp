// The chart's shape by situation and call: the rush, the attacking zone with
// or without a shooter set up, and the defensive and neutral zones; on a
// rush also the rush shooter and his scoring chance.
#include <cmath>

#include "engine/flow/flow.h"
#include "engine/flow/flow_chart.h"
#include "engine/flow/flow_util.h"
#include "engine/state_words.h"
#include "league/dice.h"
#include "league/era_file.h"

using namespace std::string_view_literals;

namespace engine {

using namespace flow;

namespace flow {

// Counts an extra skater on either side as a gain for the puck side: at 5 against 5 the result is
// 1 whichever side has ExtraSkater at 1. The call branches compare it with exact values, so a
// change here moves their weights.
int ManpowerBalance() {
  const GameState& g = Game();
  // B adds the defending side's extra skater on purpose: it is not the strength difference.
  return g.SkatersOnIce[g.PuckSide] + ExtraSkater(g.PuckSide) - g.SkatersOnIce[g.OtherSide] + ExtraSkater(g.OtherSide);
}

}  // namespace flow

namespace {

// The rush's shooter among the attackers taking part; bounded, with the
// first occupied position as the fallback.
void PickRushShooter() {
  GameState& g = Game();
  const int p = g.PuckSide;
  const auto& w = teams::Weights();
  constexpr int kMaxTries = 20000;
  // Up to the 1000th try a position is taken only when it is filled and
  // marked taking part (up to the 100th also free to touch the puck), and
  // nothing in the loop changes that: while no position can be taken, each
  // try draws only its position die, spent unread here in one skip.
  const auto anyTakeable = [&](bool freeOnly) {
    for (int k = 1; k <= 6; ++k) {
      const int s = g.OnIce(k, p);
      if (g.SlotFlagA[k] == 1 && s > 0 && (!freeOnly || g.PlayerGameFlagB(p, s) == 0)) return true;
    }
    return false;
  };
  // The loop resumes at the try where the rules loosen. If the only takeable players have
  // PlayerGameFlagB set, 100 draws are skipped and it starts at 101; if nobody is takeable, 1000
  // are skipped and it starts at 1001. The dice that follow therefore stay the same as in a full
  // loop.
  int firstTry = 1;
  if (!anyTakeable(true)) {
    firstTry = anyTakeable(false) ? 101 : 1001;
    league::SkipDraws(firstTry - 1);
  }
  for (int tries = firstTry; tries <= kMaxTries; ++tries) {
    int k = league::RandomInt(6);
    int s = g.OnIce(k, p);
    // From try 1001 on, filled positions are marked as taking part: 1 to 3 at once, 4 to 6 on a
    // one in ten roll. The die is drawn for every filled position, and the mark stays in the game
    // state afterwards.
    if (tries > 1000 && s > 0) {
      int r10 = league::RandomInt(10);
      if (k <= 3 || r10 == 1) g.SlotFlagA[k] = 1;
    }
    const bool participant = g.SlotFlagA[k] == 1;
    if (!(participant && s > 0 && (tries > 100 || g.PlayerGameFlagB(p, s) == 0))) continue;
    bool accept = false;
    float r1 = league::RandomDraw();
    float r2 = league::RandomDraw();
    int d = league::RandomInt(2);
    // The 0.01 keeps the division defined for a player whose GoalsPer60 is 0; such a player gets a
    // very large q and mostly depends on the plain dice further down.
    double q = w.PlayerWeights(s, p, 1) / (w.GoalsPer60(s, p, 1) + 0.01);
    // With r1 equal to r2 the bound is 1.71, so a q of 1.5 passes, but only if the two-sided die
    // also shows 1.
    if (2.0 * r1 + 1.71 - 2.0 * r2 > q && d == 1) accept = true;
    float r3 = league::RandomDraw();
    // This rejection cancels only the acceptance above it. The tests that follow can still accept
    // the player, so their order matters.
    if (3.0 * r3 + 1.5 < q) accept = false;
    if (league::RandomInt(20) == 1) accept = true;
    float r4 = league::RandomDraw();
    if (k >= 4 && r4 + 0.5 < w.GoalsPer60(s, p, 1)) accept = true;
    // The die stands before the skater test so that it is drawn at any strength; swapping the two
    // would shift the later random numbers.
    if (league::RandomInt(5) == 1 && g.SkatersOnIce[p] == 3) accept = true;
    if (league::RandomInt(100) == 1) accept = true;
    if (accept) {
      // ShooterSlot holds the roster slot and PlayStep the on-ice position it was found at.
      g.ShooterSlot = s;
      g.PlayStep = k;
      g.ActorName = Trim(w.PlayerShortNames(p, s));
      return;
    }
  }
  // Reached only when every try failed. It draws nothing, and with no position filled the three
  // fields keep their earlier values.
  for (int k = 1; k <= 6; ++k)
    if (g.OnIce(k, p) > 0) {
      g.ShooterSlot = g.OnIce(k, p);
      g.PlayStep = k;
      g.ActorName = Trim(w.PlayerShortNames(p, g.ShooterSlot));
      return;
    }
}

void RushChance() {
  GameState& g = Game();
  const int p = g.PuckSide, o = g.OtherSide;
  // A reference, so each step below changes the game's ShotChance directly.
  double& c = g.ShotChance;
  c = 0.094;
  double gt = 0;
  // With an extra skater on the defending side no goalie term is added. Otherwise a goalie rated
  // 80 gives (65 - 80) * 0.002 = -0.03, and a player in goal who is no goalie gives a flat 0.15.
  if (ExtraSkater(o) == 0) {
    const league::PlayerRecord& goalie = Player(o, g.OnIce(6, o));
    gt = IsGoalie(goalie) ? (65 - static_cast<double>(goalie.GoalieRating)) * 0.002 : 0.15;
    if (league::Rules().NoGoalieConsecutivePenalty == 0 && !IsPlayoff()) {
      // Games beyond the goalie's limit raise the chance in steps of three: 12 in a row against a
      // limit of 8 is 4 over and adds 0.02.
      int d = goalie.ConsecutiveGoalieGames[2] - goalie.MaxConsecutiveGoalieGames;
      if (d >= 1 && d <= 3) gt += 0.01;
      if (d >= 4 && d <= 6) gt += 0.02;
      if (d >= 7 && d <= 9) gt += 0.03;
      if (d >= 10) gt += 0.04;
    }
  }
  c += gt;
  // The factor comes before the flat 0.1, which it must not scale: 0.094 with no goalie term
  // becomes 0.141, then 0.241.
  if (IsDefence(Player(p, g.ShooterSlot))) c *= 1.5;
  c += 0.1;
  if (WordIs(g.OddManRush, "1-0")) c += 0.1;
  c = std::max(c, 0.05);
  // The floor follows the era: at a GameEraRate of 0.094 it is 0.235 for a 1-0 rush and 0.188 for
  // others. The cap of 0.5 comes last and wins over both floors.
  c = std::max(c, (WordIs(g.OddManRush, "1-0") ? 2.5 : 2.0) * g.GameEraRate);
  c = std::min(c, 0.5);
}

void BranchRush() {
  GameState& g = Game();
  g.ChartClear = 0;
  g.ChartShot = WordIs(g.OddManRush, "1-0") ? 995 : 800;
  if (WordIs(g.PlayCall, "PASS")) {
    g.ChartShot = 0;
    g.ChartAdvance = 700;
  } else if (WordIs(g.PlayCall, "CLEAR")) {
    g.ChartShot = 0;
    g.ChartAdvance = 0;
    g.ChartClear = 1000;
  }
  // The shooter must be picked first because RushChance reads ShooterSlot. Both run for a PASS or
  // CLEAR call too.
  PickRushShooter();
  RushChance();
}

// A rating of 7 gives 900. The result is not bounded here; both callers clamp it to 300 to 950
// after adding their manpower bonus.
long PassWeight(int slot) { return 550 + 50L * Player(Game().PuckSide, slot).PassingRating; }

void BranchShooter() {
  GameState& g = Game();
  g.ChartClear = 0;
  const std::string& call = g.PlayCall;
  if (WordIs(call, "SHOOT")) {
    g.ChartShot = 1000;
    g.ChartPass = 0;
  } else if (WordIs(call, "PENETRATE")) {
    g.ChartPass = 0;
    g.ChartShot = 600;
    const double d = Player(g.OtherSide, g.DefenderSlot).DefenseRating;
    // A chance of 0.10 against a defender rated 80 becomes 0.105 + 0.01 = 0.115.
    g.ShotChance = g.ShotChance * 1.05 + (100 - d) * 0.0005;
    // The die is drawn only when SkipShooterList is not 1. A 1 raises the chance by 40 percent, a
    // 2 lowers it by 40 percent, and 3 or 4 leave it alone.
    if (g.SkipShooterList != 1) {
      int roll = league::RandomInt(4);
      if (roll == 1) g.ShotChance *= 1.4;
      if (roll == 2) g.ShotChance *= 0.6;
    }
  } else if (WordIs(call, "CLEAR")) {
    g.ChartPass = 0;
    g.ChartShot = 0;
    g.ChartClear = 950;
  } else if (WordIs(call, "PASS")) {
    g.ChartShot = g.ChartAdvance = g.ChartClear = 0;
    g.PasserSlot = g.ShooterSlot;
    g.ChartPass = PassWeight(g.PasserSlot);
    // Only balances of exactly 1 or 2 earn a bonus. A passer rated 6 has 850, and the 300 for a
    // balance of 1 is cut back to 950 in all.
    const int b = ManpowerBalance();
    if (b == 1) g.ChartPass += 300;
    if (b == 2) g.ChartPass += 400;
    g.ChartPass = std::clamp(g.ChartPass, 300L, 950L);
  }
}

void BranchZone() {
  GameState& g = Game();
  g.ChartClear = 0;
  const std::string& call = g.PlayCall;
  const int p = g.PuckSide, o = g.OtherSide;
  if (WordIs(call, "PLAY-SHOOT") || WordIs(call, "SHOOT")) {
    g.ChartShot = 1000;
  } else if (WordIs(call, "PLAY-TO")) {
    g.ChartShot = 0;
  } else if (WordIs(call, "CLEAR")) {
    g.ChartPass = g.ChartShot = 0;
    g.ChartClear = 950;
  } else if (WordIs(call, "RETREAT")) {
    g.ChartPass = 700;
    // Counts only SkatersOnIce, unlike the passing branch below, which compares Strength.
    const int n = g.SkatersOnIce[p] - g.SkatersOnIce[o];
    if (n == 1) g.ChartPass += 100;
    if (n == 2) g.ChartPass += 200;
    g.ChartPass = std::clamp(g.ChartPass, 350L, 950L);
    g.ChartShot = 0;
  } else {
    // Every call not matched above, an empty one included, is played as a pass.
    g.ChartShot = g.ChartClear = g.ChartAdvance = 0;
    g.PasserSlot = g.ShooterSlot;
    g.ChartPass = PassWeight(g.ShooterSlot);
    const int d = Strength(p) - Strength(o);
    if (d == 1) g.ChartPass += 200;
    if (d == 2) g.ChartPass += 300;
    g.ChartPass = std::clamp(g.ChartPass, 300L, 950L);
  }
}

void BranchBackZones() {
  GameState& g = Game();
  const int p = g.PuckSide, o = g.OtherSide;
  const bool play = g.SkipShooterList != 1;
  const bool advantage = Strength(o) < Strength(p), shortHanded = Strength(p) < Strength(o);
  g.ChartAdvance = 30;
  if (g.PotentialPlay == 1) g.ChartAdvance = Whole(30 * g.PlayCallValue);
  // Zeroed here and again after the extra skater rules, since those can set ChartAdvance back to
  // 50.
  if (shortHanded) g.ChartAdvance = 0;
  if (advantage) {
    // From the plain base of 30, one skater more gives 230 and two or more give 330.
    g.ChartAdvance += 200;
    if (Strength(o) + 1 < Strength(p)) g.ChartAdvance += 100;
  }
  g.ChartAdvance = std::min(g.ChartAdvance, 500L);
  g.ChartShot = 350;
  // The slot test protects the roster lookup, as there may be no shooter yet in these zones.
  if (advantage && g.ShooterSlot > 0) {
    const league::PlayerRecord& shooter = Player(p, g.ShooterSlot);
    g.ChartShot += 200;
    int r = league::RandomInt(10);
    // A shooter from 1970 gets the tenth more on rolls of 5 to 10; one from 1966 or earlier gets
    // it on every roll.
    if (play && shooter.SeasonYear <= 1965 + r) g.ChartShot = Scaled(g.ChartShot, 1.1);
    if (g.SkatersOnIce[p] == g.SkatersOnIce[o] + 2) g.ChartShot += 250;
    // 17.8 is the neutral percentage: a base of 550 with an era figure of 20 becomes about 618.
    g.ChartShot = Scaled(g.ChartShot, league::EraRow(shooter.SeasonYear).PowerPlayPctPro / 17.8);
    if (play) g.ChartShot = Scaled(g.ChartShot, g.PowerPlayFactor);
  }
  const int system = g.StrategyOptionE[p];
  if (system == 1 || system == 2) g.ChartShot += 25;
  if (system == 3) g.ChartShot -= 25;
  // Fixed values replace all the shot adjustments above. When both sides have an extra skater the
  // second test wins, leaving 750.
  if (ExtraSkater(p) == 1) g.ChartShot = 900;
  if (ExtraSkater(o) == 1) {
    g.ChartShot = 750;
    g.ChartAdvance = 50;
    g.ShotChance = 0.5;
  }
  if (shortHanded) g.ChartAdvance = 0;
  g.ChartClear = 150;
  // A side marked "C" that trails in the last minute of the final regulation period or later gets
  // no clearing weight.
  if (WordIs(league::Program().SideControl[static_cast<std::size_t>(p)], "C") && g.Period >= RegulationPeriods() &&
      g.ClockSeconds <= 60 && g.Goals[p] < g.Goals[o])
    g.ChartClear = 0;
  const std::string& call = g.PlayCall;
  const int b = ManpowerBalance();
  if (WordIs(call, "SHOOT")) {
    g.ChartShot = 1000;
    g.ChartClear = g.ChartAdvance = 0;
  } else if (WordIs(call, "SAFE") || WordIs(call, "DUMP/CHASE")) {
    g.ChartAdvance = Scaled(g.ChartAdvance, 0.45);
    g.ChartShot = Scaled(g.ChartShot, 0.45);
    g.ChartClear = Scaled(g.ChartClear, 1.5);
    g.ChartPenaltyOffence = 0;
    if (b == -2) {
      g.ChartClear = 300;
      g.ChartShot = 10;
      g.ChartAdvance = 0;
    } else if (b == -1) {
      g.ChartClear = 400;
      g.ChartShot = 30;
      g.ChartAdvance = 0;
    }
  } else if (WordIs(call, "AGGRESSIVE") || WordIs(call, "SKATE/PASS")) {
    g.ChartAdvance = Scaled(g.ChartAdvance, 1.1);
    g.ChartShot = Scaled(g.ChartShot, 1.1);
    if (WordIs(call, "SKATE/PASS")) {
      for (int k = 1; k <= 5; ++k) {
        const int slot = g.OnIce(k, p);
        if (slot <= 0) continue;
        int r1 = league::RandomInt(4);
        int r2 = league::RandomInt(4);
        const league::PlayerRecord& pl = Player(p, slot);
        // The dice add 1 to 4, so a rating of 10 always passes and a 7 passes on a roll of 1. Each
        // player who passes on either rating compounds the weights by one percent.
        if (play && (pl.SkatingRating >= r1 + 6 || pl.PassingRating >= r2 + 6)) {
          g.ChartShot = Scaled(g.ChartShot, 1.01);
          g.ChartAdvance = Scaled(g.ChartAdvance, 1.01);
        }
      }
    }
    g.ChartClear = 0;
    g.ChartPenaltyOffence = Scaled(g.ChartPenaltyOffence, 2.5);
    // When short, the fixed shot weight replaces everything scaled above.
    if (b == -2) g.ChartShot = 100;
    if (b == -1) g.ChartShot = 200;
  } else if (WordIs(call, "CLEAR")) {
    // Any other balance keeps the clearing weight set before, 150 or 0, while shot and advance
    // still drop to 0.
    if (b == -2) g.ChartClear = 500;
    if (b == -1) g.ChartClear = 700;
    if (b == 0) g.ChartClear = 990;
    g.ChartShot = g.ChartAdvance = 0;
  }
}

}  // namespace

namespace flow {

// Any state other than the three named ones takes the defensive and neutral zone branch.
void ChartBranch() {
  GameState& g = Game();
  if (WordIs(g.IceState, "OFFENSE-ZONE"))
    BranchZone();
  else if (WordIs(g.IceState, "OFFENSE-SHOOTER"))
    BranchShooter();
  else if (WordIs(g.IceState, "RUSH"))
    BranchRush();
  else
    BranchBackZones();
}

}  // namespace flow

void ChartBySituation() {
  ChartBranch();
  ChartSpecialTeams();
  ChartTeamClockStreak();
  ChartAdvanceAndTurnovers();
  ChartFinishing();
}

}  // namespace engine
