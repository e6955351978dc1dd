// Shots and scoring by shot location, shooting by position, and shots per
// game of forwards, defensemen and the league.
#include "tools/calibration/calibration_totals.h"

namespace tools::calibration {

namespace {

// The labels are padded to seven characters so the figures after them line up. Entry 0 is a
// placeholder, because the loops count locations from 1 to 5.
const char* const kLocationLabels[6] = {"", " Inside", "    Mid", "Outside", "   Rush", "Deflect"};

void LocationTable(ReportWriter& w, const Arr<Total, 0, 5>& shots, const Arr<Total, 0, 5>& goals) {
  // Starting the sum at 1 keeps the division defined when there are no shots, and it lowers each
  // share slightly: 99 shots in all make the divisor 100, so 33 of them print as 33.0%.
  double all = 1;
  for (int k = 1; k <= 5; ++k) all += shots[k];
  for (int k = 1; k <= 5; ++k) {
    w << kLocationLabels[k] << " " << RightAligned(Format(100 * shots[k] / all, "##0.0"), 5) << "% ";
    const double rate = shots[k] > 0 ? goals[k] / shots[k] : 0;
    // A rate of 0, from no shots or from no goals, prints as fixed text of the same
    // seven-character width, so the Goals column stays in place.
    w << (rate != 0 ? RightAligned(Format(rate, "#.000"), 7) : std::string("    0.0"));
    w << "    Goals " << PlainText(goals[k]) << "    Att " << PlainText(shots[k]);
    w.End();
  }
}

}  // namespace

void WriteShotLocationTables(ReportWriter& w, CalibrationTotals& t, const ReportInputs& in) {
  w.Blank(5);
  for (int k = 1; k <= 5; ++k) {
    const double shots = t.ReplayShotsByLocation[k];
    // Percentages here are of the location's own shots: 3 goals on 20 shots print as 15.0, and a
    // location without shots prints 0.0.
    const double pct = shots > 0 ? t.ReplayGoalsByLocation[k] / shots * 100 : 0;
    w << kLocationLabels[k] << " " << RightAligned(ShortestText(shots), 5) << " " << Format(pct, "##0.0");
    w.End();
  }
  w.End();
  w << " Shoot% by Pos";
  w.End();
  // Positions 1 to 3 are the ones summed as forwards further down, and 4 is the one printed as
  // Defensemen. The second argument selects the column, 1 left and 2 right.
  for (int k = 1; k <= 4; ++k) {
    w << in.PositionAbbrev[k];
    w.Tab(5);
    w << Format(t.PositionGoals(k, 1) / t.PositionShots(k, 1), "#.000") << " "
      << Format(t.PositionGoals(k, 2) / t.PositionShots(k, 2), "#.000");
    w.End();
  }
  // Both counts are divisors in the Forwards line, so these calls have to come before it.
  t.RealForwardShots.RaiseZero();
  t.ReplayForwardShots.RaiseZero();
  w << "  Forwards";
  w.Tab(15);
  w << Format(t.RealForwardGoals / t.RealForwardShots, "#.000") << " "
    << Format(t.ReplayForwardGoals / t.ReplayForwardShots, "#.000");
  w.End();
  w << "Defensemen";
  w.Tab(15);
  w << Format(t.PositionGoals(4, 1) / t.PositionShots(4, 1), "#.000") << " "
    << Format(t.PositionGoals(4, 2) / t.PositionShots(4, 2), "#.000");
  w.End();
  w << "Shooting% " << Format(t.LeagueGoals[1] / t.LeagueShotsOnGoal[1], "#.0000") << " "
    << Format(t.LeagueGoals[2] / t.LeagueShotsOnGoal[2], "#.0000");
  w.End();
  w.End();
  w << "     Forwards Shooting ";
  w.End();
  LocationTable(w, t.ReplayForwardShotsByLocation, t.ReplayForwardGoalsByLocation);
  w.End();
  w << "  Defensemen Shooting ";
  w.End();
  LocationTable(w, t.ReplayDefenseShotsByLocation, t.ReplayDefenseGoalsByLocation);
  w.End();
  // Shots and games are summed before dividing, so a position with more games weighs more: 200
  // shots in 100 games plus twice 50 in 50 gives 300 / 200 = 1.50, not the 1.33 of averaging three
  // ratios.
  auto forwards = [&](int s) {
    return Ratio(t.PositionShots(1, s) + t.PositionShots(2, s) + t.PositionShots(3, s),
                 t.PositionGames(1, s) + t.PositionGames(2, s) + t.PositionGames(3, s));
  };
  w << "SOG/G Forwards: " << Format(forwards(1), "0.00") << "  " << Format(forwards(2), "0.00");
  w.End();
  w << " SOG/G Defense: " << Format(Ratio(t.PositionShots(4, 1), t.PositionGames(4, 1)), "0.00") << "  "
    << Format(Ratio(t.PositionShots(4, 2), t.PositionGames(4, 2)), "0.00");
  w.End();
  // The divisor is TeamGames here and not the positions' games as in the two lines above, so this
  // figure is not their sum.
  w << "   Total SOG/G: " << Format(t.LeagueShotsOnGoal[1] / t.TeamGames[1], "#0.00") << "  "
    << Format(t.LeagueShotsOnGoal[2] / t.TeamGames[2], "#0.00");
  w.End();
}

}  // namespace tools::calibration
