// The six unit ratings of each side's skaters on the ice (0..10): offence,
// defence, passing, scoring in close and from outside, discipline.
#include <algorithm>

#include "engine/lineups/lineup_support.h"
#include "engine/playbox/play_box_common.h"
#include "engine/playbox/playbox.h"
#include "league/era_file.h"

using namespace std::string_view_literals;

namespace engine {

namespace {

double PositionFactor(const league::PlayerRecord& p, int k, int side) {
  const auto& flags = p.PositionFlags;
  bool lw = flags[1] == 1, c = flags[2] == 1, rw = flags[3] == 1, d = flags[4] == 1;
  double f = 1.0;
  if (k == 1) {
    if (!lw) {
      f = 0.9;
      if (rw) f = 0.95;
      if (c) f = 0.98;
    }
  } else if (k == 2) {
    if (!c) f = 0.85;
  } else if (k == 3) {
    if (!rw) {
      f = 0.9;
      if (lw) f = 0.95;
      if (c) f = 0.98;
    }
  }
  if (k <= 3 && !lw && !c && !rw) f = 0.66;
  if ((k == 4 || k == 5) && !d) {
    const GameState& g = Game();
    f = g.SkatersOnIce[side] - g.SkatersOnIce[playbox::Other(side)] >= 1 ? 0.95 : 0.66;
  }
  return f;
}

double PenaltyKillFactor(int rating) {
  switch (rating) {
    case 0: return 0.6;
    case 1: return 0.8;
    case 2: return 1.0;
    case 3: return 1.1;
    default: return 1.0;
  }
}

}  // namespace

void ComputeEffectiveRatings() {
  GameState& g = Game();
  if (g.SkipShooterList == 1) return;
  for (int s = 1; s <= 2; ++s)
    if (g.SkatersOnIce[s] == 0) g.SkatersOnIce[s] = 5;
  for (auto* unit : {&g.UnitOffense, &g.UnitDefense, &g.UnitPassing, &g.UnitScoreIn, &g.UnitScoreOut, &g.UnitPenalty})
    unit->Fill(0);

  // Read once: the zone decides which defensive mix the side defending uses.
  const bool offenceZone = g.IceState == "OFFENSE-ZONE"sv || g.IceState == "OFFENSE-SHOOTER"sv;
  const bool defenceZone = !offenceZone && g.IceState == "DEFENSE-ZONE"sv;
  const auto& weights = teams::Weights();
  // A team's skaters mostly share a season: the era figure is looked up
  // again only when the year changes (the table cannot change in here).
  int eraYear = 0;
  double e = 0;
  bool eraKnown = false;
  for (int s = 1; s <= 2; ++s) {
    int o = playbox::Other(s);
    bool shortHanded = g.SkatersOnIce[s] < g.SkatersOnIce[o];
    int last = 5 + g.PlaySideTable[s];
    // Summed here from 0 in the same order as into the tables, which are
    // written once a side.
    double offense = 0, defense = 0, passing = 0, scoreIn = 0, scoreOut = 0, penalty = 0;
    // The side's columns, read without index checks: the slots are checked
    // against 1..51 below, the tables' range.
    const int* onIce = &g.OnIce(0, s);
    const auto players = lineup::Players(s);
    const auto noStick = lineup::Column(g.PlayerGameFlagB, s);
    const auto injury = lineup::Column(g.InjuryState, s);
    const double* realMinutes = &weights.PlayerWeight(0, s, 1);
    for (int k = 1; k <= last && k <= 6; ++k) {
      int slot = onIce[k];
      if (slot <= 0 || slot > 51) continue;
      const league::PlayerRecord& p = players[slot];

      // The defensive mixes count only for the side defending in a zone:
      // the others' defence is the plain rating.
      double z = p.DefenseRating;
      if (s == g.OtherSide && (offenceZone || defenceZone)) {
        double coverageMix = 0.5 * p.ShotBlockingRating + 0.3 * p.TakeawayRating + 0.1 * p.HittingRating +
                             0.1 * p.SkatingRating + p.PenaltyKillRating / 8.0;
        double forecheckMix = 0.2 * p.ShotBlockingRating + 0.5 * p.TakeawayRating + 0.2 * p.HittingRating +
                              0.1 * p.SkatingRating + (p.PenaltyKillRating - 2) / 6.0;
        double d = p.DefenseRating / 10.0;
        double forecheck, coverage;
        if (forecheckMix > coverageMix) {
          forecheck = d + 0.2 * (forecheckMix - coverageMix);
          coverage = d - 0.5 * (forecheckMix - coverageMix);
        } else {
          forecheck = d - 0.5 * (coverageMix - forecheckMix);
          coverage = d + 0.2 * (coverageMix - forecheckMix);
        }
        z = offenceZone ? coverage * 10 : forecheck * 10;
      }

      double fPos = PositionFactor(p, k, s);
      double fStick = noStick[slot] == 1 ? 0.5 : 1.0;
      double fInjury = injury[slot] >= 1 ? 0.7 : 1.0;

      double w = p.OffenseRating * fPos * fStick * fInjury;
      if (w > 60 && (k == 4 || k == 5)) w = 60;
      offense += w / 10;

      double fPk = shortHanded ? PenaltyKillFactor(p.PenaltyKillRating) : 1.0;
      w = z * fPos * fPk * fStick * fInjury;
      if (w > 60 && k <= 3) w = 60;
      defense += w / 10;

      passing += p.PassingRating;
      scoreIn += p.ScoringInsideRating;
      scoreOut += p.ScoringOutsideRating;

      // Discipline: real-life penalty minutes per 60 against the season's
      // league figure. A season without a figure adds nothing (never a
      // division by zero).
      if (!eraKnown || p.SeasonYear != eraYear) {
        eraYear = p.SeasonYear;
        eraKnown = true;
        e = league::EraRow(eraYear, 2008).PimPerGamePro / 5;
      }
      if (e > 0) {
        const league::StatLine& real = p.SeasonStats[league::StatSetReal];
        double minutes = real.GamesPlayed * realMinutes[slot];
        if (minutes == 0) minutes = 1;
        double r = real.PenaltyMinutes / minutes * 60;
        penalty += r / e * 5;
      }
    }
    g.UnitOffense[s] = std::clamp(offense / 5, 0.0, 10.0);
    g.UnitDefense[s] = std::clamp(defense / 5, 0.0, 10.0);
    g.UnitPassing[s] = std::clamp(passing / 5, 0.0, 10.0);
    g.UnitPenalty[s] = std::clamp((10 - penalty / g.SkatersOnIce[s]) * 0.8, 0.0, 10.0);
    g.UnitScoreIn[s] = std::clamp(scoreIn / 5, 0.0, 10.0);
    g.UnitScoreOut[s] = std::clamp(scoreOut / 5, 0.0, 10.0);
  }
}

}  // namespace engine
