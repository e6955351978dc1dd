// The chart reset and its first entries: the clear weight by manpower and
// the penalty model (the era's penalty minutes per shot, corrected for
// manpower, rules, seasons, discipline, penalties called, score and clock).
#include <cmath>

#include "engine/flow/flow.h"
#include "engine/flow/flow_util.h"
#include "engine/engine.h"
#include "engine/state_words.h"
#include "league/dice.h"

using namespace std::string_view_literals;

namespace engine {

using namespace flow;

// ChartPass is not cleared here; ComputeClearAndPenaltyWeights does that. The penalty entries must
// start at zero because that function returns before setting them when the play is in the
// attacking zone.
void ResetOutcomeChart() {
  GameState& g = Game();
  g.ChartGoal = g.ChartMiss = g.ChartSave = g.ChartTurnover = g.ChartClear = g.ChartOffside = 0;
  g.ChartAdvance = g.ChartBlock = g.ChartPenaltyOffence = g.ChartPenaltyDefence = g.ChartPenaltyBoth = 0;
  g.ChartFight = 0;
  g.ScrumPlayers = 1;
}

namespace {

// Step 11: a random defender's replay penalty pace against his real one.
long ReplayPenaltyPace(long d) {
  GameState& g = Game();
  const int o = g.OtherSide;
  const int slot = g.OnIce(league::RandomInt(5), o);
  // An empty position leaves the weight as it was, and so does a player with too few games,
  // minutes or penalties in either set to give a usable pace.
  if (slot < 1) return d;
  const league::PlayerRecord& p = Player(o, slot);
  const auto& w = teams::Weights();
  const auto& real = p.SeasonStats[1];
  const auto& replay = p.SeasonStats[2];
  if (!(real.GamesPlayed * w.PlayerWeight(slot, o, 1) > 200 && real.PenaltyMinutes >= 26 &&
        replay.PenaltyMinutes >= 5 && replay.GamesPlayed * w.PlayerWeight(slot, o, 2) > 25 && real.GamesPlayed >= 6 &&
        replay.GamesPlayed >= 3))
    return d;
  g.PlayerFactor[1] = w.PenaltyMinutesPer60(slot, o, 1);
  g.PlayerFactor[2] = w.PenaltyMinutesPer60(slot, o, 2);
  if (g.PlayerFactor[1] <= 0) return d;
  // Above 1 the player takes more penalties in the replay than in his real season, so the weight
  // goes down; below 1 it goes up. Each test draws its own bound: a draw of 0.5 puts the first at
  // 1.075, so a ratio of 1.1 gives 0.8.
  const double r = g.PlayerFactor[2] / g.PlayerFactor[1];
  if (r >= 1 + 0.15 * league::RandomDraw()) return Scaled(d, 0.8);
  if (r >= 1 + 0.05 * league::RandomDraw()) return Scaled(d, 0.9);
  if (1 - 0.15 * league::RandomDraw() >= r) return Scaled(d, 1.2);
  if (1 - 0.05 * league::RandomDraw() >= r) return Scaled(d, 1.1);
  return d;
}

}  // namespace

void ComputeClearAndPenaltyWeights() {
  GameState& g = Game();
  const league::RulesRecord& rules = league::Rules();
  // An estimate leaves out the replay pace, the balance of penalty minutes and the count of
  // penalties called.
  const bool estimate = g.SkipShooterList == 1;
  const int p = g.PuckSide, o = g.OtherSide;
  g.ChartPass = 0;
  // A side one skater short gets 50, two short 100, at even strength 20, and with an advantage
  // nothing.
  switch (Strength(p) - g.SkatersOnIce[o] + ExtraSkater(o)) {
    case -2: g.ChartClear = 100; break;
    case -1: g.ChartClear = 50; break;
    case 0: g.ChartClear = 20; break;
    default: g.ChartClear = 0; break;
  }
  if (WordIs(g.IceState, "OFFENSE-ZONE") || WordIs(g.IceState, "OFFENSE-SHOOTER") || WordIs(g.IceState, "RUSH")) return;

  const double era = g.EraPenaltyFactor;
  // An era factor of 1 gives the base of 38. The added constant damps the era: a factor of 2 gives
  // about 59, not 76.
  long d = Whole((era * 1.3 + 1) / 2.3 * 38);
  // Calibrate sets the factor above 1 when the replay has more penalty minutes than its era, so
  // dividing by it steers the rate back.
  d = Scaled(d, 1.0 / (g.PenaltyRateFactor > 0 ? g.PenaltyRateFactor : 1.0));
  d = Scaled(d, g.SkatersOnIce[o] < g.SkatersOnIce[p] ? 0.4 : 1.2);
  const int fights = rules.FightFrequency;
  if (fights != 3) d = Scaled(d, (fights - 3) * 0.1 + 1);
  const int defendingYear = TeamOf(o).SeasonYear;
  if (defendingYear <= 1969) d = Scaled(d, 1.3);
  // A die whose face no test can read is spent unread (league::SkipDraws).
  // The second die adds 1..10 years: a later season never passes.
  if (defendingYear <= 1970) {
    int r2 = league::RandomInt(2);
    int r10 = league::RandomInt(10);
    // A 1965 team passes the year test on the faces 5 to 10, a 1970 team only on 10.
    if (teams::Slots().SideCodeA[o] <= 15 + r2 && defendingYear <= 1960 + r10) d = Scaled(d, 0.85);
  } else {
    league::SkipDraws(2);
  }
  // The steps multiply: an era of 1.5 passes two bounds and gets 1.44, one above 2.1 passes all
  // four and gets about 2.07.
  for (double bound : {1.1, 1.4, 1.8, 2.1})
    if (era > bound) d = Scaled(d, 1.2);
  if (TeamOf(2).Kind[0] == 'C') d = Scaled(d, 0.7);
  if (!estimate) {
    const bool paced = fights == 3 && TeamOf(1).SeasonYear == TeamOf(2).SeasonYear && g.SkatersOnIce[1] == 5 &&
                       g.SkatersOnIce[2] == 5 && rules.AlternateReality == 0;
    if (!paced) league::SkipDraws(1);
    // In the first period the step runs half the time, later always. The die is rolled only when
    // paced holds, and the skipped draw above stands in for it otherwise.
    if (paced && g.Period >= league::RandomInt(2)) d = ReplayPenaltyPace(d);
  }
  d += 3 * rules.DoubleMinors;
  if (!estimate) {
    // Evens out the calls: each threshold the defending side's lead in penalty minutes clears
    // halves its weight. A lead of 12 clears all four and leaves a sixteenth; a lead of 3 is
    // halved once, on two faces in three.
    for (int k : {0, 3, 5, 7}) {
      // The die adds 1..3 minutes: outside that reach its face cannot change the test.
      const int lead = g.PenaltyMinutes[o] - g.PenaltyMinutes[p] - k;
      bool halve = lead > 3;
      if (lead == 2 || lead == 3)
        halve = lead > league::RandomInt(3);
      else
        league::SkipDraws(1);
      if (halve) d = Scaled(d, 0.5);
    }
    float u = league::RandomDraw();
    // The limit on penalties called is 3 to 6 in the first period, 8 to 13 in the second and 10 to
    // 15 after that.
    float t = g.Period == 1 ? u * 3 + 3 : g.Period == 2 ? u * 5 + 8 : u * 5 + 10;
    if (t <= static_cast<float>(g.PenaltySummaryCount)) d = Scaled(d, 0.3);
  }
  if (g.Period > 3) d = Scaled(d, 0.25);
  // Uneven strength quarters the weight, but the floor of 1 keeps it from being rounded away here.
  if (Strength(1) != Strength(2)) d = std::max(1L, Scaled(d, 0.25));
  if (!WordIs(g.NeutralIce, "Y")) d = Scaled(d, o == 1 ? 1.03 : 0.97);
  // Both cuts apply in the last 150 seconds, leaving 15 percent.
  if (g.Period == RegulationPeriods()) {
    if (g.ClockSeconds < 420) d = Scaled(d, 0.5);
    if (g.ClockSeconds < 150) d = Scaled(d, 0.3);
  }
  if (IsPlayoff()) {
    if (g.Period == 1) {
      d = Scaled(d, 0.99);
    } else if (g.Period == 2) {
      d = Scaled(d, 0.96);
    } else {
      d = Scaled(d, 0.95);
      for (int bound : {720, 360, 180})
        if (g.ClockSeconds < bound) d = Scaled(d, 0.8);
    }
  }
  // A setting of 3 is neutral; 2 gives three quarters of the weight.
  d = Scaled(d, (g.StrategyOptionA[o] + 1) / 4.0);
  d += Whole((g.SideWordsA[o] + 1) / 2.2);
  g.ChartPenaltyOffence = Whole(era);
  if (era < 1.5) {
    // Most plays find every penalty clock at zero: one pass over the table settles it.
    static constexpr decltype(g.PenaltySeconds.items) kNoPenalties{};
    const bool anyClock = g.PenaltySeconds.items != kNoPenalties;
    int n = 0;
    for (int slot = 1; slot <= 50 && anyClock; ++slot)
      if (g.PenaltySeconds(o, slot) > 0) ++n;
    // In low-penalty eras a side with three or more running penalty clocks hardly draws another.
    if (n >= 4) d = Scaled(d, 0.1);
    if (n == 3) d = Scaled(d, 0.3);
  }
  {
    // A higher UnitPenalty lowers the weight, by at most 10 percent either way: a value of 6 gives
    // about 0.96. Short of five skaters on either side it has no effect.
    double v = std::clamp(6.75 / (g.UnitPenalty[o] + 1), 0.9, 1.1);
    if (g.SkatersOnIce[1] < 5 || g.SkatersOnIce[2] < 5) v = 1.0;
    d = Scaled(d, v);
  }
  g.ChartPenaltyOffence = std::min(g.ChartPenaltyOffence, 25L);
  g.ChartPenaltyBoth = Scaled(d, 0.07);
  // Moves a share of the defence weight into penalties on both sides: a weight of 100 gives 7 plus
  // 20 there and keeps 80.
  if (era >= 1.3) {
    g.ChartPenaltyBoth = Scaled(d, 0.2) + g.ChartPenaltyBoth;
    d = Scaled(d, 0.8);
  }
  if (g.Period == 1) {
    if (g.ClockSeconds > 840) g.ChartPenaltyBoth = Scaled(g.ChartPenaltyBoth, 0.7);
    if (g.ClockSeconds > 1020) g.ChartPenaltyBoth = Scaled(g.ChartPenaltyBoth, 0.7);
  }
  // CheckBrawl runs on the chart, not on the local value, so the weight is stored before the call
  // and read back after it.
  g.ChartPenaltyDefence = d;
  CheckBrawl();
  d = g.ChartPenaltyDefence;
  if (g.Period > RegulationPeriods()) {
    d = Scaled(d, 0.2);
    g.ChartPenaltyOffence = Scaled(g.ChartPenaltyOffence, 0.2);
    g.ChartPenaltyBoth = Scaled(g.ChartPenaltyBoth, 0.2);
    g.ChartFight = Scaled(g.ChartFight, 0.05);
  }
  if (g.SkatersOnIce[1] == 3 && g.SkatersOnIce[2] == 3) {
    // Three against three leaves a tenth of each weight, 0.5 times 0.2; an estimate takes only the
    // first cut and keeps half.
    for (int pass = 0; pass < (estimate ? 1 : 2); ++pass) {
      double f = pass == 0 ? 0.5 : 0.2;
      d = Scaled(d, f);
      g.ChartPenaltyOffence = Scaled(g.ChartPenaltyOffence, f);
      g.ChartPenaltyBoth = Scaled(g.ChartPenaltyBoth, f);
      g.ChartFight = Scaled(g.ChartFight, f);
    }
  }
  g.ChartPenaltyDefence = d;
}

}  // namespace engine
