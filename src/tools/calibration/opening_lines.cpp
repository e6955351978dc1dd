// The report's first stretch: shift lengths, shots, goals, penalty minutes,
// shooting, the power play and assists by position.
#include "tools/calibration/calibration_totals.h"

namespace tools::calibration {

// Writes the report's first lines, mostly a real figure followed by its replay counterpart, as
// league totals over team games or as ratios of two totals. It also changes t: ice table games and
// several other divisors are raised in place and stay raised for later writers. A raise therefore
// has to come before the division it protects, and any print after it shows the raised total.
void WriteOpeningLines(ReportWriter& w, CalibrationTotals& t, const ReportInputs& in) {
  for (int m = 1; m <= 30; ++m)
    for (int s = 1; s <= 2; ++s) {
      t.ForwardIceTableGames(m, s).RaiseZero();
      t.DefenseIceTableGames(m, s).RaiseZero();
    }
  const BySet& games = t.TeamGames;
  // The slot s picks both the total and its games, so a real total is never divided by replay
  // games.
  auto perGame = [&](const BySet& total, int s) { return Ratio(total[s], games[s]); };
  auto pair = [&](std::string_view label, const BySet& total, std::string_view pattern, std::string_view between) {
    w << label << Format(perGame(total, 1), pattern) << between << Format(perGame(total, 2), pattern);
    w.End();
  };

  w << " ";
  w.End();
  // Both shift counts are divisors, so the two lines appear together or not at all. The factor 60
  // turns minutes into seconds: 15000 minutes over 20000 shifts give 45.
  if (t.ReplayForwardShifts > 0 && t.ReplayDefenseShifts > 0) {
    w << "Forward Shift Average Time :" << Format(60 * t.ReplayForwardMinutes / t.ReplayForwardShifts, "#0");
    w.End();
    w << "Defense Shift Average Time :" << Format(60 * t.ReplayDefenseMinutes / t.ReplayDefenseShifts, "#0");
    w.End();
  }
  w.End();
  const double savePct = in.FirstTeamEra.SavePctPro;
  // Real shots are derived from goals and save percentage, which is on a 0 to 100 scale: 3.00
  // goals at 90 give 3 / 0.1 = 30.00. The SOG/G line further down uses the counted real shots
  // instead, so the two can differ.
  const double eraShots = Ratio(in.FirstTeamEra.GoalsPerGamePro, 1 - savePct / 100);
  w << "        SOG/G " << Format(eraShots, "##.00") << "  " << Format(perGame(t.LeagueShotsOnGoal, 2), "#0.00")
    << "   Real SOG is from ZUROV";
  w.End();
  pair("      Goals/G ", t.LeagueGoals, "0.00", " ");
  pair("      PIM/G ", t.LeaguePenaltyMinutes, "0.00", " ");
  w << " Shooting% " << Format(t.LeagueGoals[1] / t.LeagueShotsOnGoal[1], "#.00") << " "
    << Format(t.LeagueGoals[2] / t.LeagueShotsOnGoal[2], "#.00");
  w.End();
  pair("Power Play/G ", t.LeaguePowerPlayGoals, "0.000", " ");
  t.ReplayPowerPlayChances.RaiseZero();
  w << " Power Play% " << Format(100 * t.ReplayPowerPlayGoals / t.ReplayPowerPlayChances, "##0.00");
  w.End();
  w.End();
  pair("  Power Play Goals-Forwards ", t.ForwardPowerPlayGoals, "0.00", " ");
  pair("Power Play Goals-Defensemen ", t.DefensePowerPlayGoals, "0.00", " ");
  w.End();
  // Pools positions 1 to 3 before dividing, so busier positions weigh more: 300 shots in 100 games
  // and 50 in 50 give 350 / 150 = 2.33, not the 2.00 a mean of the rates would give.
  auto forwardShots = [&](int s) {
    return Ratio(t.PositionShots(1, s) + t.PositionShots(2, s) + t.PositionShots(3, s),
                 t.PositionGames(1, s) + t.PositionGames(2, s) + t.PositionGames(3, s));
  };
  w << "SOG/G Forwards: " << Format(forwardShots(1), "0.00") << "  ";
  // Raising one of the three positions is enough to keep the pooled replay divisor from being
  // zero. It has to precede forwardShots(2).
  t.PositionGames(1, 2).RaiseZero();
  w << Format(forwardShots(2), "0.00");
  w.End();
  w << " SOG/G Defense: " << Format(Ratio(t.PositionShots(4, 1), t.PositionGames(4, 1)), "0.00") << "  "
    << Format(t.PositionShots(4, 2) / (t.PositionGames(4, 2) + 0.1), "0.00");
  w.End();
  w << "        SOG/G " << Format(perGame(t.LeagueShotsOnGoal, 1), "##.00") << "  "
    << Format(perGame(t.LeagueShotsOnGoal, 2), "#0.00");
  w.End();
  pair("      Goals/G ", t.LeagueGoals, "0.00", " ");
  // The real shots are raised in t, while the replay side adds 0.1 to the divisor and leaves its
  // total unchanged.
  t.RealForwardShots.RaiseBelowOne();
  w << "  Forwards " << Format(t.RealForwardGoals / t.RealForwardShots, "#.00") << " "
    << Format(t.ReplayForwardGoals / (t.ReplayForwardShots + 0.1), "#.00");
  w.End();
  w << "Defensemen " << Format(t.PositionGoals(4, 1) / t.PositionShots(4, 1), "#.00") << " "
    << Format(t.PositionGoals(4, 2) / t.PositionShots(4, 2), "#.00");
  w.End();
  w << " Shooting% " << Format(t.LeagueGoals[1] / t.LeagueShotsOnGoal[1], "#.00") << " "
    << Format(t.LeagueGoals[2] / t.LeagueShotsOnGoal[2], "#.00");
  w.End();
  w << " Ast by Pos/G";
  w.End();
  for (int k = 1; k <= 4; ++k) {
    w << in.PositionAbbrev[k];
    // An abbreviation of up to four characters stays on the line; a longer one would push the
    // figures to the next.
    w.Tab(5);
    w << Format(t.PositionAssists(k, 1) / games[1], "0.00") << " "
      << " " << Format(t.PositionAssists(k, 2) / games[2], "0.00");
    w.End();
  }
  w.End();
}

}  // namespace tools::calibration
