// Offense of forwards and defensemen, games played by bands of real games,
// deflections and goalie assists.
#include "tools/calibration/calibration_totals.h"

namespace tools::calibration {

// Writes offense averages for forwards and defensemen, games played by skaters and goalies in
// bands of games, and per-game figures for deflections and goalie assists. Divisors are raised in
// t before they are used, seconds from 0 to 1 and head counts from anything below 1 to 1, and they
// keep that value afterwards. Team games are divided by as they stand.
void WriteOffenseAndBandLines(ReportWriter& w, CalibrationTotals& t, const ReportInputs& in) {
  auto one = [&](std::string_view label, double v) {
    w << label << Format(v, "#0.0");
    w.End();
  };
  // One head count divides both slots: 700 real and 650 replay games over 10 players give 70.0 and
  // 65.0.
  auto band = [&](std::string_view label, const BySet& games, double count) {
    w << label << Format(games[1] / count, "#0.0") << " " << Format(games[2] / count, "#0.0");
    w.End();
  };
  // Guarded by the penalty lines before them; kept here for a caller that
  // writes this stretch alone.
  t.ForwardSeconds.RaiseZero();
  t.DefenseSeconds.RaiseZero();
  one("Offense-Forward:", t.ForwardOffenseSeconds / t.ForwardSeconds / 10);
  one("Offense-Defense:", t.DefenseOffenseSeconds / t.DefenseSeconds / 10);
  // 3600 turns points per second into points per hour: 40 points in 72000 seconds give 2.0.
  one("Points/60-Forward:", 3600 * (t.ForwardEraPoints / t.ForwardSeconds));
  one("Points/60-Defense:", 3600 * (t.DefenseEraPoints / t.DefenseSeconds));
  w.End();
  // The list holds pointers so that the raise reaches t itself. A band with no players and no
  // games then prints 0.0 twice.
  for (Total* c : {&t.Count70Skaters, &t.Count50Skaters, &t.Count30Skaters}) c->RaiseBelowOne();
  band("70+ G Skaters:", t.Games70Skaters, t.Count70Skaters);
  band("50-69 G Skaters:", t.Games50Skaters, t.Count50Skaters);
  band("30-49 G Skaters:", t.Games30Skaters, t.Count30Skaters);
  w.End();
  for (Total* c : {&t.Count70Goalies, &t.Count50Goalies, &t.Count30Goalies, &t.Count10Goalies, &t.Count1Goalies})
    c->RaiseBelowOne();
  band("70+ G Goalies:", t.Games70Goalies, t.Count70Goalies + 0.1);
  band("50-69 G Goalies:", t.Games50Goalies, t.Count50Goalies);
  band("30-49 G Goalies:", t.Games30Goalies, t.Count30Goalies);
  band("10-39 G Goalies:", t.Games10Goalies, t.Count10Goalies);
  band("  1-9 G Goalies:", t.Games1Goalies, t.Count1Goalies);
  w.End();
  const double replayGames = t.TeamGames[2];
  // replayGames is a double, so the counts are not cut to whole numbers: 123 over 50 games,
  // halved, gives 1.23. The + joins number and label into one item before << runs.
  w << "Deflected Shots(1.23/game)  " + Format(in.DeflectedShotCount / replayGames / 2, "#.00")
    << "/G   Goals:(20%/.24)  " + Format(in.DeflectionGoalCount / replayGames / 2, "#.00") << "/G";
  w.End();
  // PlainText puts a blank on both sides of a count, so three blanks stand between the two
  // numbers. An empty total writes nothing.
  w << "     Goalie Ast:" << PlainText(t.GoalieAssists[1]) << " " << PlainText(t.GoalieAssists[2]);
  w.End();
  w << "   Goalie Ast/G:" << Format(t.GoalieAssists[1] / t.TeamGames[1], "0.000") << " "
    << Format(t.GoalieAssists[2] / t.TeamGames[2], "0.000");
  w.End();
  w.End();
}

}  // namespace tools::calibration
