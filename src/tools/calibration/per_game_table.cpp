// The league's counting totals and their rates per team game, and assists
// per shot of forwards and defensemen.
#include "tools/calibration/calibration_totals.h"

namespace tools::calibration {

// Writes the league's totals twice over, as plain counts and as rates per team game, real before
// replay, then assists per shot for forwards and defensemen. Nothing is read from the inputs; all
// figures come from t. Goals, hits and replay power plays are raised from 0 to 1 partway through,
// so lines above a raise show the true total and lines below it the raised one.
void WritePerGameTable(ReportWriter& w, CalibrationTotals& t, const ReportInputs&) {
  const BySet& games = t.TeamGames;
  // Shows the totals undivided; an empty one leaves its place blank, while one that was added to
  // and is still 0 prints 0.
  auto plain = [&](std::string_view label, const BySet& total) {
    w << label << PlainText(total[1]) << " " << PlainText(total[2]);
    w.End();
  };
  auto perGame = [&](std::string_view label, const BySet& total, std::string_view pattern) {
    w << label << Format(total[1] / games[1], pattern) << " " << Format(total[2] / games[2], pattern);
    w.End();
  };
  const std::string_view dashes = "------------------------------------------";

  plain("    Games ", t.TeamGames);
  plain("Player Games ", t.PlayerGames);
  w.End();
  plain("    Goals ", t.LeagueGoals);
  plain("      SOG ", t.LeagueShotsOnGoal);
  // Without a "0" before the point the leading zero is dropped: 7500 goals on 75000 shots print
  // .100.
  w << "Shooting% " << Format(t.LeagueGoals[1] / t.LeagueShotsOnGoal[1], "#.000") << " "
    << Format(t.LeagueGoals[2] / t.LeagueShotsOnGoal[2], "#.000");
  w.End();
  perGame("  Blocks  ", t.LeagueBlockedShots, "##.0");
  // The position in the label limits the numerator only. The divisor is still team games, so this
  // is blocks by all forwards in a game, not per forward; the takeaway and hit lines work the same
  // way.
  perGame("Blocks/Forward ", t.ForwardBlockedShots, "##.0");
  perGame("Blocks/Defense ", t.DefenseBlockedShots, "##.0");
  perGame(" Miss Net ", t.LeagueMissedShots, "##.0");
  perGame("    Saves ", t.LeagueSaves, "##.0");
  w.End();
  plain("      Ast ", t.LeagueAssists);
  // Both slots are divisors in the next line. Goals were already printed as counted above, but
  // Goals/G and Total Goals below read these values.
  t.LeagueGoals[2].RaiseZero();
  t.LeagueGoals[1].RaiseZero();
  w << " Ast/Goal " << Format(t.LeagueAssists[1] / t.LeagueGoals[1], "0.00") << " "
    << Format(t.LeagueAssists[2] / t.LeagueGoals[2], "0.00");
  w.End();
  perGame("Takeaways ", t.LeagueTakeaways, "##.0");
  perGame("Giveaways ", t.LeagueGiveaways, "##.0");
  perGame("     Hits ", t.LeagueHits, "##.0");
  perGame("Takeaways/Forwards ", t.ForwardTakeaways, "##.0");
  perGame("Takeaways/Defensemen ", t.DefenseTakeaways, "##.0");
  t.ForwardHits[2].RaiseZero();
  t.DefenseHits[2].RaiseZero();
  perGame("Hits/Forward ", t.ForwardHits, "##.0");
  perGame("Hits/Defense ", t.DefenseHits, "##.0");
  perGame(" Faceoffs ", t.LeagueFaceoffsWon, "#0.0");
  w.End();
  perGame("     Goals/G ", t.LeagueGoals, "0.000");
  perGame("Power Play/G ", t.LeaguePowerPlayGoals, "0.000");
  perGame("Short Hand/G ", t.LeagueShortHandedGoals, "0.000");
  plain("Total Goals ", t.LeagueGoals);
  // Raised before the count is printed as well as before the division, so no power plays show as
  // 1. Otherwise 1500 goals on 7500 chances give 20.0%.
  t.LeagueReplayPowerPlays.RaiseZero();
  w << "Replay Power Plays " << PlainText(t.LeagueReplayPowerPlays) << " "
    << Format(100 * (t.LeaguePowerPlayGoals[2] / t.LeagueReplayPowerPlays), "##0.0") + "%";
  w.End();
  w.End();
  plain("Penalty Att  ", t.LeaguePenaltyShotAttempts);
  plain("Penalty Goal ", t.LeaguePenaltyShotGoals);
  w.End();
  plain("        PIM ", t.LeaguePenaltyMinutes);
  w << dashes;
  w.End();
  // One extra shot keeps all four ratios finite without touching t: 40 assists on 99 shots give 40
  // / 100, shown as .40.
  w << "Forward AST/SOG: " << Format(t.RealForwardAssists / (t.RealForwardShots + 1), "#.00") << " "
    << Format(t.ReplayForwardAssists / (t.ReplayForwardShots + 1), "#.00");
  w.End();
  w << "Defense AST/SOG: " << Format(t.RealDefenseAssists / (t.RealDefenseShots + 1), "#.00") << " "
    << Format(t.ReplayDefenseAssists / (t.ReplayDefenseShots + 1), "#.00");
  w.End();
  w << dashes;
  w.End();
  w.End();
}

}  // namespace tools::calibration
