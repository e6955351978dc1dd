// Goals, assists and penalty minutes per team game by position, minutes
// per game by situation, and shots per game by position.
#include "tools/calibration/calibration_totals.h"

namespace tools::calibration {

// Writes goals, assists and penalty minutes by position per team game, then minutes and shots by
// position per game played at that position. The first group divides by t.TeamGames, the second by
// t.PositionGames, so their figures are not on the same scale. Real divisors in the second group
// go through Ratio, while the replay ones are raised from 0 to 1 in t before a plain division.
void WritePositionTables(ReportWriter& w, CalibrationTotals& t, const ReportInputs& in) {
  const BySet& games = t.TeamGames;
  // Takes the rate as a callback of position and slot, so the three tables share one layout of
  // four rows.
  auto rows = [&](std::string_view heading, auto value) {
    w << heading;
    w.End();
    for (int k = 1; k <= 4; ++k) {
      w << in.PositionAbbrev[k];
      w.Tab(5);
      w << Format(value(k, 1), "0.00") << " "
        << " " << Format(value(k, 2), "0.00");
      w.End();
    }
  };
  rows(" Goals by Pos/G", [&](int k, int s) { return t.PositionGoals(k, s) / games[s]; });
  w.End();
  rows(" Ast by Pos/G", [&](int k, int s) { return t.PositionAssists(k, s) / games[s]; });
  // The rows above read position totals, so raising the league goals does not affect them.
  t.LeagueGoals[1].RaiseZero();
  t.LeagueGoals[2].RaiseZero();
  w << " Ast/Goal " << Format(t.LeagueAssists[1] / t.LeagueGoals[1], "0.00") << " "
    << Format(t.LeagueAssists[2] / t.LeagueGoals[2], "0.00");
  w.End();
  w.End();
  rows(" Pim by Pos", [&](int k, int s) { return t.PositionPenaltyMinutes(k, s) / games[s]; });
  // The "Forward" lines read the centres, the "Defense" lines the
  // defensemen: the positions whose players carry each situation's load.
  constexpr int forward = 2, defense = 4;
  // Only the replay slot needs raising, because minutes divides it directly.
  t.PositionGames(forward, 2).RaiseZero();
  t.PositionGames(defense, 2).RaiseZero();
  w.End();
  // The divisor is games at position k: 30000 minutes in 2000 games give 15.0.
  auto minutes = [&](std::string_view label, const Arr2<Total, 0, 4, 0, 2>& total, int k) {
    w << label << Format(Ratio(total(k, 1), t.PositionGames(k, 1)), "#0.0") << " "
      << Format(total(k, 2) / t.PositionGames(k, 2), "#0.0");
    w.End();
  };
  minutes("Even Toi - Forward ", t.PositionEvenStrengthMinutes, forward);
  minutes("           Defense ", t.PositionEvenStrengthMinutes, defense);
  w.End();
  minutes("  PP Toi - Forward ", t.PositionPowerPlayMinutes, forward);
  minutes("           Defense ", t.PositionPowerPlayMinutes, defense);
  w.End();
  minutes("  PK Toi - Forward ", t.PositionPenaltyKillMinutes, forward);
  minutes("           Defense ", t.PositionPenaltyKillMinutes, defense);
  w.End();
  w << " SOG by Pos/G";
  w.End();
  for (int k = 1; k <= 4; ++k) {
    // Brings in positions 1 and 3, which were not raised earlier. The pooled forward line below
    // reads these values too, so a position without games counts there as one game.
    t.PositionGames(k, 2).RaiseZero();
    w << in.PositionAbbrev[k];
    w.Tab(5);
    w << Format(Ratio(t.PositionShots(k, 1), t.PositionGames(k, 1)), "0.00") << " "
      << " " << Format(t.PositionShots(k, 2) / t.PositionGames(k, 2), "0.00");
    w.End();
  }
  w.End();
  // Sums shots and games over positions 1 to 3 first, which weights each position by its games.
  auto forwards = [&](int s) {
    return Ratio(t.PositionShots(1, s) + t.PositionShots(2, s) + t.PositionShots(3, s),
                 t.PositionGames(1, s) + t.PositionGames(2, s) + t.PositionGames(3, s));
  };
  w << "SOG/G Forwards: " << Format(forwards(1), "0.00") << "  " << Format(forwards(2), "0.00");
  w.End();
  // The plain replay division relies on position 4 having been raised above.
  w << " SOG/G Defense: " << Format(Ratio(t.PositionShots(4, 1), t.PositionGames(4, 1)), "0.00") << "  "
    << Format(t.PositionShots(4, 2) / t.PositionGames(4, 2), "0.00");
  w.End();
  w.End();
}

}  // namespace tools::calibration
