// Depth-chart autofill: each chart byte of the team's players is rebuilt,
// 10 for the first choice down to 1, from ratings, positions and the
// real-life statistics (set 1) with the loader's per-game figures.
#include <array>

#include "teams/decisions/roster_decisions.h"
#include "teams/decisions/roster_pick.h"
#include "teams/team_slots.h"

namespace teams {

using league::Byte;
using league::PlayerRecord;

namespace {

using ChartField = Byte PlayerRecord::*;

constexpr int kRealSet = league::StatSetReal;

double Minutes(int side, int slot) { return Weights().PlayerWeight(slot, side, kRealSet); }
const league::StatLine& Real(const PlayerRecord& p) { return p.SeasonStats[kRealSet]; }

// Whether a chart's score reads the rank k being given out.
enum class RankedScore { No, Yes };

// Clears the chart of roster slots 1..50, then gives out 10 down to 1 by
// repeated best picks among the team's players not yet on it. The team's
// candidates are found once; a score that does not read k cannot change
// while the chart fills (it reads no byte of this chart), so it is worked
// out once a player instead of once a rank.
template <class Candidate, class Score>
void FillChart(int side, int team, ChartField chart, bool needPositiveBest, const Candidate& candidate,
               const Score& score, RankedScore ranked = RankedScore::No) {
  std::array<int, 50> slots{};
  std::array<double, 50> scores{};
  int count = 0;
  for (int slot = 1; slot <= 50; ++slot) {
    PlayerRecord& p = SlotPlayer(side, slot);
    p.*chart = 0;
    if (p.TeamCode != team || !candidate(p)) continue;
    slots[static_cast<std::size_t>(count++)] = slot;
  }
  if (ranked == RankedScore::No)
    for (int i = 0; i < count; ++i) {
      const int slot = slots[static_cast<std::size_t>(i)];
      scores[static_cast<std::size_t>(i)] = score(slot, SlotPlayer(side, slot), 0);
    }
  for (int k = 10; k >= 1; --k) {
    BestPick pick;
    for (int i = 0; i < count; ++i) {
      const int slot = slots[static_cast<std::size_t>(i)];
      const PlayerRecord& p = SlotPlayer(side, slot);
      if (p.*chart != 0) continue;
      pick.Offer(slot, ranked == RankedScore::No ? scores[static_cast<std::size_t>(i)] : score(slot, p, k));
    }
    if (pick.Slot >= 1 && (!needPositiveBest || pick.Best > 0))
      SlotPlayer(side, pick.Slot).*chart = static_cast<Byte>(k);
  }
}

bool Anyone(const PlayerRecord&) { return true; }
bool NotGoalie(const PlayerRecord& p) { return !IsGoalie(p); }
// The forward charts score 0 for anyone else, and a score of 0 is never chosen.
bool Forward(const PlayerRecord& p) { return HasForwardFlag(p); }
bool ForwardNotDefence(const PlayerRecord& p) { return HasForwardFlag(p) && !HasFlag(p, 4); }

double Off(const PlayerRecord& p) { return p.OffenseRating; }
double Def(const PlayerRecord& p) { return p.DefenseRating; }

// The ice-time and games factors that most charts apply to a score.
double WithUsage(int side, int slot, const PlayerRecord& p, double score) {
  return score * IceTimeFactor(Minutes(side, slot)) * GamesFactor(Real(p).GamesPlayed);
}

}  // namespace

double IceTimeFactor(double minutesPerGame) {
  return minutesPerGame < 18 ? 1 - (18 - minutesPerGame) * 0.08 : 1.0;
}

double GamesFactor(int gamesPlayed) { return gamesPlayed < 30 ? 1 - (30 - gamesPlayed) * 0.01 : 1.0; }

double FaceoffBonus(double faceoffsPer60) {
  if (faceoffsPer60 <= 5) return 1000 * 0.01;
  if (faceoffsPer60 <= 12) return 1000 * 0.05;
  if (faceoffsPer60 <= 20) return 1000 * 0.1;
  return 1000;
}

double PenaltyKillShareFactor(long timeOnIce, long penaltyKillTime) {
  if (timeOnIce <= 50 || penaltyKillTime <= 10) return 1.0;
  double share = static_cast<double>(penaltyKillTime) / static_cast<double>(timeOnIce);
  if (share <= 0.08) return 0.8;
  if (share > 0.11) return 1.1;
  return 1.0;
}

void AutofillForwardDepth(int side, int team) {
  // Faceoffs taken per 60 minutes on the ice; 0 without games or minutes.
  std::array<double, 51> rate{};
  for (int slot = 1; slot <= 50; ++slot) {
    const PlayerRecord& p = SlotPlayer(side, slot);
    double minutes = Minutes(side, slot);
    if (p.TeamCode != team || Real(p).GamesPlayed == 0 || minutes <= 0) continue;
    rate[slot] = (Real(p).FaceoffsWon + Real(p).FaceoffsLost) / (Real(p).GamesPlayed * minutes) * 60;
  }
  FillChart(side, team, &PlayerRecord::DepthC, true, Anyone, [&](int slot, const PlayerRecord& p, int) {
    bool centre = HasFlag(p, 2);
    double s = 1000 + Off(p) / 7 + Def(p) / 30;
    if (centre) s += 100000;
    if (centre && (rate[slot] > 0 || p.SeasonYear >= 1998)) s += FaceoffBonus(rate[slot]);
    s = WithUsage(side, slot, p, s);
    return centre ? s : 0.0;
  });
  FillChart(side, team, &PlayerRecord::DepthLW, true, Anyone, [&](int slot, const PlayerRecord& p, int) {
    double s = 1000 + Off(p) / 10 + Def(p) / 30;
    if (HasFlag(p, 1))
      s += 100000;
    else
      s *= 0.9;
    if (p.PreferredSide == 2) s *= 0.5;
    s = WithUsage(side, slot, p, s);
    return HasForwardFlag(p) ? s : 0.0;
  });
  FillChart(side, team, &PlayerRecord::DepthRW, true, Forward, [&](int slot, const PlayerRecord& p, int k) {
    double s = (10 + (Off(p) / 10 + Def(p) / 30) * 1.5) * 100;
    if (HasFlag(p, 3))
      s += 100000;
    else
      s *= 0.9;
    if (!HasFlag(p, 3) && p.DepthLW >= k) s *= 0.7;
    if (p.PreferredSide == 1) s *= 0.5;
    if (!HasForwardFlag(p)) s = 0;
    return WithUsage(side, slot, p, s);
  }, RankedScore::Yes);
}

void AutofillDefenseDepth(int side, int team) {
  FillChart(side, team, &PlayerRecord::DepthDef, true, Anyone, [&](int slot, const PlayerRecord& p, int) {
    double s = 10 + (Off(p) / 2 + Def(p)) * 10;
    if (!HasFlag(p, 4)) s = 0;
    return WithUsage(side, slot, p, s);
  });
}

void AutofillGoalieDepth(int side, int team) {
  FillChart(side, team, &PlayerRecord::DepthGoalie, true, IsGoalie, [](int, const PlayerRecord& p, int) {
    return p.GoalieRating * 100.0 + Real(p).TimeOnIce / 1000.0 + 10000;
  });
}

void AutofillPowerPlayDepth(int side, int team) {
  struct ForwardChart {
    int position;
    ChartField chart;
  };
  const std::array<ForwardChart, 3> charts = {{{2, &PlayerRecord::DepthPowerPlayC},
                                               {1, &PlayerRecord::DepthPowerPlayLW},
                                               {3, &PlayerRecord::DepthPowerPlayRW}}};
  for (const ForwardChart& c : charts) {
    // Only a chosen player is needed here, not a positive rounded best.
    FillChart(side, team, c.chart, false, ForwardNotDefence, [&](int slot, const PlayerRecord& p, int k) {
      double s = (Off(p) + 10) * 10;
      if (HasFlag(p, 4) || !HasForwardFlag(p)) s = 0;
      // Held back where he already ranks high on another power-play forward chart.
      for (const ForwardChart& other : charts)
        if (other.chart != c.chart && p.*other.chart >= k) s *= 0.7;
      if (OnlyForwardFlag(p, c.position)) s *= 1.05;
      if (!HasFlag(p, c.position)) s *= 0.7;
      if (c.position == 2 && !HasFlag(p, 2)) s *= 0.1;
      return WithUsage(side, slot, p, s);
    }, RankedScore::Yes);
  }
  FillChart(side, team, &PlayerRecord::DepthPowerPlayDef, true, Anyone, [&](int slot, const PlayerRecord& p, int) {
    int gp = Real(p).GamesPlayed;
    double s = Real(p).PowerPlayTimeOnIce / (gp + 0.1) * 5 + Off(p) * 10;
    if (HasFlag(p, 4))
      s += 10000;
    else
      s = 0;
    double minutes = Minutes(side, slot);
    if (minutes < 4) s *= 0.5;
    if (minutes < 8) s *= 0.5;
    if (gp <= 5) s *= gp / 6.0;
    return s;
  });
}

// Byte 776 (stored name DepthPenaltyKillRW) holds the penalty-kill defence
// chart; 774 the wing chart and 775 the centre chart.
void AutofillPenaltyKillDepth(int side, int team) {
  FillChart(side, team, &PlayerRecord::DepthPenaltyKillLW, true, NotGoalie, [&](int slot, const PlayerRecord& p, int) {
    double s = (100 + p.PenaltyKillRating * 1000.0 + Off(p) / 5.5 + Def(p)) * 10;
    if (HasForwardFlag(p)) s += 10000;
    return WithUsage(side, slot, p, s);
  });
  FillChart(side, team, &PlayerRecord::DepthPenaltyKillC, true, NotGoalie, [&](int slot, const PlayerRecord& p, int) {
    double s = (Real(p).ShortHandedTimeOnIce / (Real(p).GamesPlayed + 0.1) +
                Weights().EvenStrengthMinutes(slot, side, kRealSet) * 0.25) *
                   10 +
               Def(p) * p.PenaltyKillRating * 10;
    if (HasForwardFlag(p)) s += 5000;
    if (HasFlag(p, 2)) s += 10000;
    if (OnlyForwardFlag(p, 2)) s *= 1.1;
    if (!HasForwardFlag(p)) s = 0;
    return WithUsage(side, slot, p, s);
  });
  FillChart(side, team, &PlayerRecord::DepthPenaltyKillRW, true, NotGoalie, [&](int slot, const PlayerRecord& p, int) {
    double s = (p.PenaltyKillRating * 3.0 + Weights().ShorthandedMinutes(slot, side, kRealSet)) * 100;
    s = WithUsage(side, slot, p, s);
    return s * PenaltyKillShareFactor(Real(p).TimeOnIce, Real(p).ShortHandedTimeOnIce);
  });
}

}  // namespace teams
