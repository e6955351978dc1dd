// Scores of the forward and defence units of one strength group: usage
// weights of the plan, starting and zone-faceoff units, fatigue and shift
// length, shadows, balance of use, resting the top lines in a decided game.
#include "engine/lineups/lineup_support.h"
#include "engine/lineups/lineups.h"
#include "league/dice.h"

using namespace std::string_view_literals;

namespace engine {

using namespace lineup;

namespace {

// One score, rounded to a whole number after every step that is not whole.
struct Score {
  long v = 1000;
  void Add(double x) { v = static_cast<long>(Round(static_cast<double>(v) + x)); }
  // A whole step needs no rounding.
  void Add(int x) { v += x; }
  void Times(double x) { v = static_cast<long>(Round(static_cast<double>(v) * x)); }
};

// Marks a unit down once for each of four thresholds of over-use it passes.
[[gnu::always_inline]] inline void BalanceTest(Score& score, double planned, double actual) {
  static constexpr double kThresholds[] = {1.3, 1.2, 1.1, 1.0};
  if (!(planned > 0)) {
    league::SkipDraws(4);
    return;
  }
  // A die only raises its threshold above c x planned: use at or below that
  // cannot pass it whatever the face. The thresholds fall, so those come
  // first, and their dice are spent unread.
  int t = 0;
  while (t < 4 && actual <= kThresholds[t] * planned) ++t;
  if (t > 0) league::SkipDraws(t);
  int passed = 0;
  for (; t < 4; ++t) {
    const float r = league::RandomDraw();
    if (actual > (kThresholds[t] + 0.2 * r) * planned) ++passed;
  }
  // The marks, each rounded as it is made: nothing above reads the score.
  for (; passed > 0; --passed) score.Times(0.9);
}

bool FullPeriodClock() {
  const GameState& g = Game();
  const auto& rules = league::Rules();
  if (g.Period <= rules.RegulationPeriods) return g.ClockSeconds == rules.PeriodMinutes * 60;
  // The playoff overtime length, in every kind of game.
  const int length = rules.PlayoffOvertimeLength;
  return length >= 1 && length <= 4 && g.ClockSeconds == 300 * length;
}

}  // namespace

void SelectUnitsWorker(int side, int firstSlot, int lastSlot) {
  if ((side != 1 && side != 2) || firstSlot < 1 || lastSlot > 30) return;
  GameState& g = Game();
  const int o = Other(side);
  const auto& plan = PlanOf(side);
  const auto& w = teams::Weights();
  const int margin = Margin();
  const bool lateClose = margin <= 3 && g.Period >= 3 && g.ClockSeconds < 240;
  const int regulation = RegulationPeriods();
  int lineSum = 0, pairSum = 0;
  for (int i = 1; i <= 4; ++i) lineSum += plan.LineUsage[i];
  for (int i = 1; i <= 3; ++i) pairSum += plan.PairUsage[i];
  const int ppSum = plan.PowerPlayUsage[1] + plan.PowerPlayUsage[2];
  const int pkSum = plan.PenaltyKillUsage[1] + plan.PenaltyKillUsage[2];

  // Everything below that no unit changes is read once for the whole group,
  // the side's columns without index checks (members are roster slots 0..50).
  const auto players = Players(side);
  const auto energyOf = Column(g.Energy, side);
  const auto shiftOf = Column(g.ShiftSeconds, side);
  const double* realMinutes = &w.PlayerWeight(0, side, 1);
  const double* replayMinutes = &w.PlayerWeight(0, side, 2);
  const int own = g.SkatersOnIce(side), opp = g.SkatersOnIce(o);
  int ef = 0, ed = 0;
  for (int k = 1; k <= 3; ++k) ef += energyOf[g.OnIce(k, side)];
  for (int k = 4; k <= 5; ++k) ed += energyOf[g.OnIce(k, side)];
  const bool fullClock = FullPeriodClock();
  // The zone of a faceoff with five skaters: '1' or '2', else none.
  char zone = 0;
  if (g.IceState.size() >= 17 && g.IceState.compare(0, 15, "FACEOFF-DEFENSE") == 0 && own == 5) {
    const char x = g.IceState[16];
    if (x == '1' || x == '2') zone = x;
  }
  const bool longShiftTime = g.Period <= 2 || g.ClockSeconds > 120;
  const bool enforcerTime = g.Period < regulation || g.ClockSeconds > 300;
  const bool balanceTime = g.Period <= 2 || g.ClockSeconds >= 300;
  int linesUsed = 0, pairsUsed = 0;
  for (int i = 1; i <= 4; ++i) linesUsed += g.ForwardUnitUsage(i, side);
  for (int i = 1; i <= 3; ++i) pairsUsed += g.DefenceUnitUsage(i, side);
  // By roster slot; members are slots 0..50.
  const int* rested = &g.SkaterRested(0);
  const int* forwardOnDefence = &g.ForwardOnDefence(0);
  // The shadow assignments: the units only write the marks.
  const int shadowDefender[3] = {0, g.ShadowDefenseSlot(side, 1), g.ShadowDefenseSlot(side, 2)};
  const int shadowTarget[3] = {0, g.ShadowOffenseSlot(side, 1), g.ShadowOffenseSlot(side, 2)};

  for (int L = firstSlot; L <= lastSlot; ++L) {
    Score F, D;
    int f[4] = {0, g.LineChoiceB(1, side, L), g.LineChoiceB(2, side, L), g.LineChoiceB(3, side, L)};
    int d[3] = {0, g.LineChoiceA(1, side, L), g.LineChoiceA(2, side, L)};
    auto pull = [&](int slot) { return static_cast<int>(players[slot].PullWhenFatigueBelow); };

    // Planned usage.
    if (L <= 4) {
      F.Add(plan.LineUsage[L] * 39.0 / (lineSum + 1));
      const float r = league::RandomDraw();
      F.Add(r);
      if (L <= 3) {
        D.Add(plan.PairUsage[L] * 0.666 * 43 / (pairSum + 1));
        const float r2 = league::RandomDraw();
        D.Add(r2);
      }
    } else if (L == 7 || L == 8) {
      const int u = plan.PowerPlayUsage[L - 6];
      F.Add(u * 25.0 / (ppSum + 1));
      D.Add(u * 0.666 * 25 / (ppSum + 1));
    } else if (L == 11 || L == 12) {
      const int u = plan.PenaltyKillUsage[L - 10];
      F.Add(u * 0.666 * 25 / (pkSum + 1));
      D.Add(u * 0.666 * 25 / (pkSum + 1));
    }
    // Start of a period: the plan's starting units.
    if (fullClock) {
      if (plan.StartingForwardLine == L) F.Times(1000);
      if (plan.StartingDefensePair == L) D.Times(1000);
    }
    // Faceoff in a zone: the plan's zone units.
    if (zone != 0) {
      const bool ownZone = zone - '0' == side;
      const int chosenF = ownZone ? plan.DefZoneFaceoffForwardLine : plan.OffZoneFaceoffForwardLine;
      const int chosenD = ownZone ? plan.DefZoneFaceoffDefensePair : plan.OffZoneFaceoffDefensePair;
      const int passedF = ownZone ? plan.OffZoneFaceoffForwardLine : plan.DefZoneFaceoffForwardLine;
      const int passedD = ownZone ? plan.OffZoneFaceoffDefensePair : plan.DefZoneFaceoffDefensePair;
      if (chosenF == L && ef >= 279) F.Add(1000);
      if (chosenD == L && ed >= 186) D.Add(1000);
      if (passedF == L) F.Add(-30);
      if (passedD == L) D.Add(-30);
    }
    // Stars in close games.
    if (margin <= 3 && (L == 1 || L == 7 || L == 11))
      for (int k = 1; k <= 3; ++k) {
        const float r = league::RandomDraw();
        if (f[k] > 0 && static_cast<float>(realMinutes[f[k]]) > 24 + 5 * r) F.Add(10);
      }
    auto overUse = [&](Score& score, int slot) {
      const double real = realMinutes[slot], replay = replayMinutes[slot];
      if (real >= 12 && replay >= 18 && replay > real) score.Add(-(replay - real) * 0.5);
    };
    // Over-use, fatigue and long shifts of a unit's members in one pass over
    // them. The terms keep their order; the whole steps between two rounded
    // ones are summed first, which gives the same score. Says whether a
    // member is below 80 energy.
    auto members = [&](Score& score, const int* unit, int count) {
      int spare[4] = {};  // energy above the pull threshold
      int spareSum = 0, longSum = 0;
      bool tired = false, low = false;
      for (int k = 1; k <= count; ++k) {
        const int m = unit[k];
        if (m <= 0) continue;
        if (!lateClose) overUse(score, m);
        const int e = energyOf[m];
        low |= e < 80;
        spare[k] = e - pull(m);
        spareSum += spare[k];
        tired |= spare[k] < 0;
        if (longShiftTime && shiftOf[m] > 80) longSum -= shiftOf[m] - 80;
      }
      score.Add(spareSum);
      if (tired)
        for (int k = 1; k <= count; ++k)
          if (unit[k] > 0 && spare[k] < 0) score.Add(spare[k] * 0.7 - 1);
      score.Add(longSum);
      return low;
    };
    const bool lowForward = members(F, f, 3);
    if (enforcerTime && (L == 3 || L == 4))
      for (int k = 1; k <= 3; ++k)
        if (f[k] > 0 && players[f[k]].EnforcerFlag == 1) F.Add(3);
    if (L == 5 || L == 6 || L == 9 || L == 10 || L == 13 || L == 14) F.Times(0.2);
    if (lowForward || rested[f[1]] == 1 || rested[f[2]] == 1 || rested[f[3]] == 1) F.Times(0.1);

    members(D, d, 2);
    if (own > opp)
      for (int k = 1; k <= 2; ++k)
        if (d[k] > 0 && forwardOnDefence[d[k]] == 1) D.Times(1.5);
    // Shadows. An empty place matches an empty assignment too: a pair short
    // of a defenceman is marked down for each assignment left empty.
    for (int k = 1; k <= 2; ++k) {
      const int dk = d[k];
      g.ShadowState(dk) = 0;
      for (int j = 1; j <= 2; ++j) {
        const int target = shadowTarget[j];
        if (shadowDefender[j] != dk || target < 0 || target > 51 || teams::Slots().Scratched(o, target) != 0) continue;
        const bool onIce = target > 0 && AtPosition(o, target, 5);
        g.ShadowState(dk) = onIce ? 2 : 1;
        if (onIce)
          D.Add(10000);
        else
          D.Times(0.2);
      }
    }
    // Balance of use against the plan.
    if (own == 5 && opp == 5 && L <= 4 && balanceTime) {
      BalanceTest(F, static_cast<double>(plan.LineUsage[L]) / (lineSum + 1),
                  static_cast<double>(g.ForwardUnitUsage(L, side)) / (linesUsed + 1));
      if (L == 4 && g.ClockSeconds < 600) F.Times(1.2);
      if (L <= 3) {
        BalanceTest(D, static_cast<double>(plan.PairUsage[L]) / (pairSum + 1),
                    static_cast<double>(g.DefenceUnitUsage(L, side)) / (pairsUsed + 1));
        if (g.GameDecided == 1 && g.Period >= 3) {
          if (L == 1) D.Times(0.3);
          if (L == 2) D.Times(0.5);
        }
      }
    }
    if (own == 5 && own == opp + 1 && (L == 7 || L == 8) && balanceTime) {
      const double planned = static_cast<double>(plan.PowerPlayUsage[L - 6]) / (ppSum + 1);
      BalanceTest(F, planned,
                  static_cast<double>(g.ForwardUnitUsage(L, side)) /
                      (g.ForwardUnitUsage(7, side) + g.ForwardUnitUsage(8, side) + 1));
      if (g.GameDecided == 1 && L == 7) F.Times(0.3);
      BalanceTest(D, planned,
                  static_cast<double>(g.DefenceUnitUsage(L, side)) /
                      (g.DefenceUnitUsage(7, side) + g.DefenceUnitUsage(8, side) + 1));
      if (g.GameDecided == 1 && L == 7) D.Times(0.3);
    }
    if (g.GameDecided == 1) {
      if (L == 1) {
        F.Times(0.01);
        F.Times(0.01);
      } else if (L == 2) {
        F.Times(0.2);
        F.Times(0.2);
      } else if (L == 3) {
        F.Times(0.5);
      }
    }
    if (L <= 4 && plan.LineUsage[L] == 0) F.v = 0;
    if (L <= 3 && plan.PairUsage[L] == 0) D.v = 0;
    if ((L == 7 || L == 8) && plan.PowerPlayUsage[L - 6] == 0) F.v = D.v = 0;
    if ((L == 11 || L == 12) && plan.PenaltyKillUsage[L - 10] == 0) F.v = D.v = 0;
    g.ForwardUnitScore(L, side) = F.v;
    g.DefenceUnitScore(L, side) = D.v;
  }
}

}  // namespace engine
