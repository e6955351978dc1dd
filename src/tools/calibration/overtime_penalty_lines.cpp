// Ties, overtime and shootouts, the penalty table, suspensions and penalty
// shots.
#include "tools/calibration/calibration_totals.h"

namespace tools::calibration {

// Writes ties, overtime and shootouts, two summed rates, the penalty table, and suspensions and
// penalty shots. Table rows compare a real count per team game with the replay's, both divided by
// their own slot of t.TeamGames. Replay penalties, majors and the skater seconds are raised from 0
// to 1 in t along the way, and that value lasts beyond this call.
void WriteOvertimeAndPenaltyLines(ReportWriter& w, CalibrationTotals& t, const ReportInputs& in) {
  const BySet& games = t.TeamGames;
  auto sum3 = [&](std::string_view label, const BySet& a, const BySet& b, const BySet& c) {
    w << label << Format((a[1] + b[1] + c[1]) / games[1], "##.0") << " "
      << Format((a[2] + b[2] + c[2]) / games[2], "##.0");
    w.End();
  };
  // Keeps replay as a Total so that NumberText can leave out an empty one; a plain double would
  // print 0. With 9840 penalties in 2460 games the row shows 4.00 and Tot: 9840.
  auto penalty = [&](std::string_view label, double real, const Total& replay) {
    w << label << Format(real / games[1], "#0.00") << " " << Format(replay / games[2], "#0.00")
      << "  Tot:" << NumberText(replay);
    w.End();
  };
  // A reference to one total that serves as ties and as overtime losses in the lines below.
  const Total& tiesOt = t.ReplayTiesPlusOvertimeLosses;

  // The count is halved but the percentage is not: 300 over 2460 games prints 150 and 12.2.
  // Halving also yields a double, so an empty total shows as 0 here, while the lines that pass
  // tiesOt itself print nothing.
  w << "League Ties (2011-12 = 12%, 67-68 =18%) " << NumberText(tiesOt / 2) << " "
    << Format(100 * tiesOt / games[2], "##0.0");
  w.End();
  w.End();
  w << "        2015-16 Go To Overtime: 11%   Overtime Losses: 275,  Shootouts: 84  (30%)";
  w.End();
  // The shootout share adds 0.1 so that no overtime gives 0.0: 84 of 275 make 8400 / 275.1, shown
  // as 30.5.
  w << "                Go To Overtime:" << Format(100 * tiesOt / games[2], "##0.0")
    << "    Overtime Losses:" << NumberText(tiesOt) << "   Shootouts:" << NumberText(t.ReplayShootouts) << "  "
    << Format(100 * t.ReplayShootouts / (tiesOt + 0.1), "##0.0");
  w.End();
  w << "Ties:" << NumberText(tiesOt) << "  Overtime Losses:" << NumberText(t.ReplayOvertimeLosses);
  w.End();
  w.End();
  sum3("       Blocks + Miss + Saves: ", t.LeagueBlockedShots, t.LeagueMissedShots, t.LeagueSaves);
  sum3("Takeaways + Giveaways + Hits: ", t.LeagueTakeaways, t.LeagueGiveaways, t.LeagueHits);
  t.LeaguePenaltyCount[2].RaiseZero();
  w << "Replay Majors(11% of total) " << Format(100 * t.MajorPenalties[2] / t.LeaguePenaltyCount[2], "##0.00");
  w.End();
  // Sits between the two percentages because majors are first the numerator and then the divisor.
  // The raise carries into the Major and Non-Fight rows, which start from 1 when there were no
  // majors.
  t.MajorPenalties[2].RaiseZero();
  w << "Replay Misconduct(12% of majors) " << Format(100 * t.MisconductPenalties[2] / t.MajorPenalties[2], "##0.00");
  w.End();
  w << "Penalties/Game";
  w.End();
  penalty("Minor           ", t.RealMinorPenalties, t.MinorPenalties[2]);
  penalty("Major           ", t.RealMajorPenalties, t.MajorPenalties[2]);
  // A difference of two totals is a plain double, so it is written even when both are empty, with
  // a minus in place of the leading blank if fights outnumber majors.
  const double nonFight = t.MajorPenalties[2] - t.LeagueFights[2];
  w << "Non-Fight Major " << Format(nonFight / games[2], "#0.00") << "  Total:" << PlainText(nonFight);
  w.End();
  penalty("Misconduct      ", t.RealMisconductPenalties, t.MisconductPenalties[2]);
  penalty("Game Misconduct ", t.RealGameMisconductPenalties, t.GameMisconductPenalties[2]);
  w << "Goalie PIM/G " << Format(t.GoaliePenaltyMinutes[1] / games[1], "0.00") << " "
    << Format(t.GoaliePenaltyMinutes[2] / games[2], "0.00");
  w.End();
  // The label ends without a blank because PlainText supplies one.
  w << "Total Games Suspended" << PlainText(t.SuspensionGames[2]);
  w.End();
  w << "Match Penalties(goal of 10):" << NumberText(t.ReplayMatchPenalties);
  w.End();
  w.End();
  w.End();
  w << "To Many On Ice Penalty:" << NumberText(in.TooManyMenCount);
  w.End();
  w << "Replay Penalty Shots: (Goal of 78 for modern NHL season)" << PlainText(in.PenaltyShotCount);
  w.End();
  w.End();
  // The offense lines that follow divide by these.
  t.ForwardSeconds.RaiseZero();
  t.DefenseSeconds.RaiseZero();
  w << "Penalty Att:" << PlainText(t.LeaguePenaltyShotAttempts[1]) << " " << PlainText(t.LeaguePenaltyShotAttempts[2]);
  w.End();
  w << "Penalty Goals:" << PlainText(t.LeaguePenaltyShotGoals[1]) << " " << PlainText(t.LeaguePenaltyShotGoals[2]);
  w.End();
  w.End();
}

}  // namespace tools::calibration
