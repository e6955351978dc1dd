// Fights, the second block of league rates and the average ratings.
#include "tools/calibration/calibration_totals.h"

namespace tools::calibration {

// Writes fight counts, a block of per-game rates and three average ratings, usually the real
// figure first and the replay one after it. A rate divides slot 1 or 2 of a league total by the
// same slot of t.TeamGames, often through the local pair and sum3. The totals are changed on the
// way: a zero divisor raised to 1 stays 1 for whatever reads t later, so the place of each raise
// among the prints matters. Team games are not raised here and have to arrive non-zero.
void WriteFightAndRatingLines(ReportWriter& w, CalibrationTotals& t, const ReportInputs& in) {
  const BySet& games = t.TeamGames;
  // Divides straight by team games: 7380 goals over 2460 games with "0.000" give "3.000".
  auto pair = [&](std::string_view label, const BySet& total, std::string_view pattern) {
    w << label << Format(total[1] / games[1], pattern) << " " << Format(total[2] / games[2], pattern);
    w.End();
  };
  auto sum3 = [&](std::string_view label, const BySet& a, const BySet& b, const BySet& c) {
    w << label << Format((a[1] + b[1] + c[1]) / games[1], "##.0") << " "
      << Format((a[2] + b[2] + c[2]) / games[2], "##.0");
    w.End();
  };

  // The percentage divides by FightCount, so the line is left out below one fight. The factor
  // 100.0 comes first to keep the arithmetic in floating point: 3 of 120 give 2.5.
  if (in.FightCount >= 1) {
    w << "TotalFightsAltL:" << NumberText(in.FightCount) << " PostPlayFightsAltL:" << NumberText(in.PostPlayFightCount)
      << "  %Post Play Fights:" << Format(100.0 * in.PostPlayFightCount / in.FightCount, "##0.0");
    w.End();
  }
  pair(" Total Plays/G ", t.LeagueTotalPlays, "##0.0");
  pair("     Goals/G ", t.LeagueGoals, "0.000");
  pair("Power Play/G ", t.LeaguePowerPlayGoals, "0.000");
  // Written out instead of through pair because the replay count follows on the same line.
  // NumberText brings its own leading blank and leaves an empty total out.
  w << "Short Hand/G " << Format(t.LeagueShortHandedGoals[1] / games[1], "0.000") << " "
    << Format(t.LeagueShortHandedGoals[2] / games[2], "0.000")
    << " Tot SH Goals:" << NumberText(t.LeagueShortHandedGoals[2]);
  w.End();
  // Comes after the first Goals/G line, which still shows the true total. The later Goals/G and
  // shooting lines read the raised one: no goals in 50 games print 0.000 above and 0.02 below.
  t.LeagueGoals[2].RaiseZero();
  w << " Ast/Goal " << Format(Ratio(t.LeagueAssists[1], t.LeagueGoals[1]), "0.00") << " "
    << Format(t.LeagueAssists[2] / t.LeagueGoals[2], "0.00");
  w.End();
  t.ReplayPowerPlayChances.RaiseZero();
  w << " Power Play% " << Format(100 * t.ReplayPowerPlayGoals / t.ReplayPowerPlayChances, "##0.00");
  w.End();
  w << "        SOG/G " << Format(t.LeagueShotsOnGoal[1] / games[1], "##.00") << "  "
    << Format(t.LeagueShotsOnGoal[2] / games[2], "#0.00");
  w.End();
  pair("      Goals/G ", t.LeagueGoals, "0.00");
  pair("      PIM/G ", t.LeaguePenaltyMinutes, "0.00");
  // The real figure is taken ready-made from the inputs; only the replay one is divided here.
  w << "Fights/game/team " << Format(in.GameTeamEra.FightsPerGame, "#.00") << " "
    << Format(t.LeagueFights[2] / games[2], "#.00") << " ---------------";
  w.End();
  w << "    Shooting% " << Format(t.LeagueGoals[1] / t.LeagueShotsOnGoal[1], "#.0000") << " "
    << Format(t.LeagueGoals[2] / t.LeagueShotsOnGoal[2], "#.0000");
  w.End();
  pair("  Blocks  ", t.LeagueBlockedShots, "##.0");
  pair(" Miss Net ", t.LeagueMissedShots, "##.0");
  // Printed as a fraction, not multiplied by 100: 30 shots on goal, 15 blocks and 12 misses give
  // 30 / 57, shown as 0.53.
  w << "SogAsPctOfTotalShots# - (SOG/(SOG+BLOCK+MISS): "
    << Format(t.LeagueShotsOnGoal[2] / (t.LeagueShotsOnGoal[2] + t.LeagueBlockedShots[2] + t.LeagueMissedShots[2]),
              "##0.00");
  w.End();
  w.End();
  pair("Power Play/G ", t.LeaguePowerPlayGoals, "0.00");
  t.ReplayPowerPlayChances.RaiseZero();
  w << "  Power Play% " << Format(100 * t.ReplayPowerPlayGoals / t.ReplayPowerPlayChances, "##0.00");
  w.End();
  t.LeaguePenaltyCount[2].RaiseZero();
  pair("Takeaways ", t.LeagueTakeaways, "##.0");
  pair("Giveaways ", t.LeagueGiveaways, "##.0");
  pair("     Hits ", t.LeagueHits, "##.0");
  sum3("       Blocks + Miss + Saves: ", t.LeagueBlockedShots, t.LeagueMissedShots, t.LeagueSaves);
  sum3("Takeaways + Giveaways + Hits: ", t.LeagueTakeaways, t.LeagueGiveaways, t.LeagueHits);
  w.End();
  w << "Skaters/Game: " << Format(t.ReplaySkaterGames / games[2], "#0.00");
  w.End();
  w.End();
  w << "Fight Instigations:" << NumberText(t.ReplayFightInstigations);
  w.End();
  w.End();
  // The sum is scaled down by ten, and the added 0.1 keeps the divisor above zero when there are
  // no games. It lowers small samples slightly: 800 over 10 games gives 80 / 10.1 = 7.92.
  w << "Average Goalie: " << Format((t.GoalieRatingGames / 10) / (t.GoalieRealGames + 0.1), "#0.00");
  w.End();
  w << "Average Defenseman Defense: " << Format((t.DefenseRatingGames / 10) / (t.DefenseRealGames + 0.1), "#0.00");
  w.End();
  w << "Average Forward Defense: " << Format((t.ForwardDefenseRatingGames / 10) / (t.ForwardRealGames + 0.1), "#0.00");
  w.End();
  w.End();
}

}  // namespace tools::calibration
