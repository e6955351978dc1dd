// The report's last stretch: replay fights per 1000 minutes by
// sportsmanship rating and shooting by minutes played per game.
#include "tools/calibration/calibration_totals.h"

namespace tools::calibration {

void WriteSportsmanshipAndPlayTimeLines(ReportWriter& w, CalibrationTotals& t, const ReportInputs&) {
  w.Blank(2);
  w << "Fights By Sportsmanship Rating - Fights\\1000 minutes";
  w.End();
  for (int r = 0; r <= 10; ++r) {
    w << RightAligned(std::to_string(r), 2);
    // The rate turns seconds into minutes and adds 1: 5 fights in 59,940 seconds are 5 * 1000 /
    // (999 + 1) = 5.0. Under 100 seconds dashes are printed in place of a rate.
    const double seconds = t.ReplayIceSecondsBySportsmanship[r];
    if (seconds < 100)
      w << "---";
    else
      w << " " << RightAligned(Format(t.ReplayFightsBySportsmanship[r] * 1000 / (seconds / 60 + 1), "##0.0"), 5);
    w.End();
  }
  w << std::string(99, '-');
  w.End();
  w << "Shooting Percentage By Playing Time";
  w.End();
  // The added 0.1 keeps a band without shots from dividing by zero and hardly moves the others: 10
  // goals on 100 shots give 10 / 100.1, printed as .100. Index 1 is the left column, 2 the right.
  auto band = [&](std::string_view label, const BySet& goals, const BySet& shots) {
    w << label << Format(goals[1] / (shots[1] + 0.1), "#.000") << " " << Format(goals[2] / (shots[2] + 0.1), "#.000");
    w.End();
  };
  band("20+ Minutes ", t.PlayTime20Goals, t.PlayTime20Shots);
  band("15+ Minutes ", t.PlayTime15Goals, t.PlayTime15Shots);
  band("10+ Minutes ", t.PlayTime10Goals, t.PlayTime10Shots);
  band(" 5+ Minutes ", t.PlayTime5Goals, t.PlayTime5Shots);
  band(" 0+ Minutes ", t.PlayTime0Goals, t.PlayTime0Shots);
}

}  // namespace tools::calibration
