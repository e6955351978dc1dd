// Ice time by real minutes per game, usage by position in three real
// ice-time bands, and four tables of replay rates by band of the real rate.
#include <cmath>

#include "tools/calibration/calibration_totals.h"

namespace tools::calibration {

namespace {

// Writes ice time and replay rates in three stretches: rows stepping down by minutes per game,
// average minutes by position in three bands, and four tables of banded rates. Index 1 of the
// second dimension is the real season, index 2 the replay. Average minutes rely on zero games
// being raised to 1 in t beforehand, while the banded rates add a small constant to the divisor
// and leave t as it is. This helper writes one half of a row, with the minutes total shown for the
// real side only.
void IceColumns(ReportWriter& w, const Arr2<Total, 0, 30, 0, 2>& minutes, const Arr2<Total, 0, 30, 0, 2>& games,
                int m) {
  w << RightAligned(ShortestText(std::floor(minutes(m, 1))), 7) << " "
    << RightAligned(Format(minutes(m, 1) / games(m, 1), "#0.0"), 5) << "  "
    << RightAligned(Format(minutes(m, 2) / games(m, 2), "#0.0"), 5);
}

}  // namespace

void WriteIceTimeTables(ReportWriter& w, CalibrationTotals& t, const ReportInputs& in) {
  // Guarded by the opening lines; kept for a caller that writes this alone.
  for (int m = 1; m <= 30; ++m)
    for (int s = 1; s <= 2; ++s) {
      // Raises indexes 1 to 30 although the table below reads just the multiples of three.
      t.ForwardIceTableGames(m, s).RaiseZero();
      t.DefenseIceTableGames(m, s).RaiseZero();
    }
  w << "TOI             Forwards                    Defense";
  w.End();
  // Ten rows, 30 down to 3; what the indexes between them hold is not shown.
  for (int m = 30; m >= 3; m -= 3) {
    w << RightAligned(std::to_string(m), 2) << " ";
    w.Tab(7);
    IceColumns(w, t.ForwardIceTableMinutes, t.ForwardIceTableGames, m);
    // The first half is a fixed 20 characters from column 7 to 26, since RightAligned cuts longer
    // text, so this tab stays on the same line.
    w.Tab(35);
    IceColumns(w, t.DefenseIceTableMinutes, t.DefenseIceTableGames, m);
    w.End();
  }
  // Holds references, so the raises in the loop reach the totals in t even though each Usage is a
  // copy.
  struct Usage {
    const char* heading;
    Arr2<Total, 0, 4, 0, 2>& minutes;
    Arr2<Total, 0, 4, 0, 2>& games;
  };
  for (Usage u : {Usage{" 20+ Min", t.IceBand20Minutes, t.IceBand20Games},
                  Usage{" 15+ Min", t.IceBand15Minutes, t.IceBand15Games},
                  Usage{" 10+ Min", t.IceBand10Minutes, t.IceBand10Games}}) {
    w << u.heading;
    w.End();
    for (int k = 1; k <= 4; ++k) {
      u.games(k, 2).RaiseZero();
      u.games(k, 1).RaiseZero();
      w << in.PositionAbbrev[k];
      w.Tab(5);
      w << Format(u.minutes(k, 1) / u.games(k, 1), "0.00") << " " << Format(u.minutes(k, 2) / u.games(k, 2), "0.00");
      w.End();
    }
    w.End();
  }
  const std::string rule(60, '_');
  w << rule;
  w.End();
  // Walks the bands downward while b is at least last: 24, 3, 1 gives eight rows, 24 to 3. The
  // value callback receives the band and the slot and returns the finished rate.
  auto table = [&](std::string_view label, int first, int step, int last, std::string_view after,
                   std::string_view between, auto value) {
    for (int b = first; b >= last; b -= step) {
      w << label << Format(b, "##.0") << after << Format(value(b, 1), "##.0") << between << Format(value(b, 2), "##.0");
      w.End();
    }
    w << rule;
    w.End();
  };
  // The 0.1 makes an empty band come out as .0: 50 shots in 600 minutes give 5000 / 600.1, shown
  // as 8.3.
  table("Sog/Toi ", 24, 3, 1, "+   ", "  ",
        [&](int b, int s) { return 100 * t.ShotRateShots(b, s) / (t.ShotRateMinutes(b, s) + 0.1); });
  table("Pim/Toi ", 24, 3, 1, "   ", "  ",
        [&](int b, int s) { return 100 * t.PimRatePim(b, s) / (t.PimRateMinutes(b, s) + 0.1); });
  // Shots faced are rebuilt as saves plus goals against: 900 and 100 give 90.0. The rows go down
  // one point at a time.
  table("Goalie Save% ", 94, 1, 85, "   ", "    ", [&](int v, int s) {
    return 100 * t.SavePctSaves(v, s) / (t.SavePctSaves(v, s) + t.SavePctGoalsAgainst(v, s) + 0.1);
  });
  // Here a whole shot is added: 10 goals on 99 shots give 1000 / 100 = 10.0.
  table("Shooting% ", 24, 3, 1, "   ", "    ",
        [&](int b, int s) { return 100 * t.ShootingPctGoals(b, s) / (t.ShootingPctShots(b, s) + 1); });
}

}  // namespace tools::calibration
