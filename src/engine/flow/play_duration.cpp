// How many seconds the play just resolved took: a base of about 14.5 s
// shaped by the situation, the result, the manpower, the era, the rules,
// the score and the time left.
#include <cmath>

#include "engine/flow/flow.h"
#include "engine/flow/flow_util.h"
#include "league/dice.h"
#include "league/era_file.h"

using namespace std::string_view_literals;

namespace engine {

using namespace flow;

namespace {

int SeasonYearOf(int side) { return TeamOf(side).SeasonYear; }
// The one-letter kind compared in place: this runs every play.
bool TeamKindIs(int side, char kind) { return TeamOf(side).Kind[0] == kind; }

}  // namespace

// Works directly on PlaySeconds through t, so the order of steps matters: a floor or a replacement
// value set early can be scaled again later, and only the last steps tie the length to the clock.
// It also sets OtherSide, may use up KeepPuckInZone, and at a period's end sets the next faceoff.
void ComputePlayDuration() {
  GameState& g = Game();
  league::ProgramState& program = league::Program();
  const league::RulesRecord& rules = league::Rules();
  double& t = g.PlaySeconds;
  program.GameScreenShown = "Y";
  g.OtherSide = g.PuckSide == 1 ? 2 : 1;
  const int p = g.PuckSide, o = g.OtherSide;
  const int reg = RegulationPeriods();

  double a = league::RandomDraw();
  double b = league::RandomDraw();
  t = 14.5 + 4 * a - 4 * b;
  // Late in the last regulation period or beyond, 14.5 becomes about 5.1, which the test for less
  // than 7 below then replaces with 4 or 5.
  if (g.Period >= reg && g.ClockSeconds < 120) t *= 0.35;
  // A die whose face no test below can read is spent unread (league::SkipDraws).
  if (t > 10 && g.Period == reg) {
    int r = league::RandomInt(90);
    if (g.ClockSeconds < 90 + r && g.Goals[1] == g.Goals[2] && g.ChartShot > 10 && g.ChartShot < 900) t *= 0.8;
  } else {
    league::SkipDraws(1);
  }
  if (t < 7) t = 3 + league::RandomInt(2);
  {
    // The die adds 1..20 years: a later season never passes.
    const int year = SeasonYearOf(p);
    // A 1960 season always passes the roll, a 1970 season needs 10 or more (11 chances in 20), and
    // a 1980 season needs exactly 20.
    if (year <= 1980) {
      int r = league::RandomInt(20);
      if (year <= 1960 + r) t *= 0.8;
    } else {
      league::SkipDraws(1);
    }
  }
  const std::string& opening = g.PlayStartIceState;
  if (opening == "OFFENSE-SHOOTER"sv)
    t *= 0.5;
  else if (opening == "OFFENSE-ZONE"sv || opening == "RUSH"sv)
    t *= 0.8;
  if (g.SkatersAtPlayStart[p] > g.SkatersAtPlayStart[o] && g.PlayResultB != "CLEAR"sv) {
    int r = league::RandomInt(10);
    if (t >= 12 + r) {
      t *= 0.8;
      if (t < 3) t = 3;
    }
  }
  if (g.SkatersOnIce[p] == g.SkatersOnIce[o] + 2) t *= 0.8;
  // Replaces everything worked out so far: with both draws at 0.5 the play takes 6 seconds,
  // whatever the earlier factors gave.
  if (g.PlayResult == "MOVE-UP"sv) {
    double a2 = league::RandomDraw();
    double b2 = league::RandomDraw();
    t = 3 + 3 * a2 + 3 * b2;
  }

  // Era factor of a defenceman's or goalie's season.
  int side = league::RandomInt(2);
  int position = 3 + league::RandomInt(3);
  int year = Player(side, g.OnIce(position, side)).SeasonYear;
  if (year < 1900 || year > 2050) year = 2014;
  const league::EraRecord& era = league::EraRow(year);
  const bool collegeHome = TeamKindIs(2, 'C');
  double u, tp, ofights;
  if (!collegeHome) {
    // Goals divided by the share of shots not saved gives shots: 3 goals at a save percentage of
    // 90 make 30. A percentage of 100 or more gives 0 instead of dividing by zero.
    u = era.SavePctPro < 100 ? era.GoalsPerGamePro / (100 - era.SavePctPro) * 100 : 0;
    tp = (era.PimPerGamePro - era.FightsPerGame * 5 * 1.3) / 2 / 2.52;
    ofights = era.FightsPerGame;
  } else {
    u = era.SavePctCollege < 100 ? era.GoalsPerGameCollege / (100 - era.SavePctCollege) * 100 : 0;
    tp = era.PimPerGameCollege / 2 / 2.52;
    ofights = 0;
  }
  // The busier the era, the shorter the play, by the squared ratio to 34 below: a v of 30
  // lengthens it by about 1.28, a v of 40 shortens it to about 0.72.
  double v = u + tp + ofights;
  // The shots part shrinks by half a percent for each year before 2003: 5 percent for 1993, and
  // the full 20 percent from 1963 back.
  if (year <= 2003) v -= u * std::min(0.2, 0.005 * (2003 - year));
  // An era row without figures leaves the length as it is.
  if (v > 0) t *= std::clamp((34 / v) * (34 / v), 0.7, 1.3);
  {
    double a3 = league::RandomDraw();
    if (tp > 5.5 + 2 * a3) t = (t + 1) * 1.2;
  }
  {
    const float h = static_cast<float>(era.PimPerGamePro / 2);
    double a4 = league::RandomDraw();
    if (static_cast<float>(7 + 5 * a4) > h) t *= 0.93;
    double a5 = league::RandomDraw();
    if (static_cast<float>(12 + 7 * a5) < h) t *= 1.1;
  }
  if (rules.OvertimeLength > 0) t *= 1 + 0.07 * rules.OvertimeLength;
  if (rules.OvertimeType == 1) t *= 1.05;
  if (collegeHome) t *= 0.9;
  if (t > 40) {
    int r = league::RandomInt(30);
    if (g.ClockSeconds < 30 + r) t = 30 + league::RandomInt(10);
  } else {
    league::SkipDraws(1);
  }
  if (t <= 3 && g.PlayResultB == "CLEAR"sv) t = 3 + league::RandomInt(2);
  // This can also lengthen the play: the new value is 14 to 18, so 15 may become 18.
  if (t >= 15 && g.PlayResult == "PENALTY"sv) t = 13 + league::RandomInt(5);
  if (opening == "DEFENSE-ZONE"sv)
    t = std::max(t, 5.0);
  else if (opening == "NEUTRAL-ZONE"sv)
    t = std::max(t, 4.0);
  else
    t = std::max(t, 3.0);
  const bool draftTeam = TeamKindIs(p, 'D');
  if (draftTeam) t *= 1.1;
  {
    const league::TeamsState& teamsState = league::Teams();
    // The size test also keeps the division for share below away from zero.
    const bool shorterLeague = draftTeam && teamsState.HistoricalLeagueSize > 9 && teamsState.TeamsInUse > 0;
    int r = 0;
    if (shorterLeague)
      r = league::RandomInt(5);
    else
      league::SkipDraws(1);
    if (shorterLeague && t > 8 + r) {
      double share = static_cast<double>(teamsState.TeamsInUse) / teamsState.HistoricalLeagueSize;
      double a6 = league::RandomDraw();
      // At most one of the two cuts applies. With 12 teams of 20 the share is 0.6, and a draw of
      // 0.5 gives 0.65, so the first one does.
      if (0.5 + 0.3 * a6 > share) {
        t *= 0.9;
      } else {
        double b6 = league::RandomDraw();
        if (share < 0.8 + 0.15 * b6) t *= 0.9;
      }
    }
  }
  // Serves one play and then clears itself. The early return skips the score, penalty and
  // period-end steps and the attack time below; in the closing 90 seconds the flag is left set and
  // the normal path runs.
  if (g.KeepPuckInZone == 1 && !(g.Period >= reg && g.ClockSeconds <= 90)) {
    g.KeepPuckInZone = 0;
    t = league::RandomInt(5);
    if (t >= g.ClockSeconds) t = g.ClockSeconds - 1;
    if (t < 0) t = 0;
    return;
  }
  const int s = g.Goals[p], og = g.Goals[o];
  if (g.Period >= reg && t > 20 && g.ClockSeconds <= 119) t *= 0.7;
  if (s < og) {
    int r = league::RandomInt(60);
    league::SkipDraws(1);  // drawn, no effect
    if (g.ClockSeconds < 60 + r) t *= 0.7;
  } else {
    league::SkipDraws(2);
  }
  // The factors stack for a side protecting a lead: a one-goal lead fails the goal rolls, since
  // each adds at least 1, but still gets the fixed and clock factors. With everything passing in
  // period 3 the play grows about 2.34 times.
  if (s > og && g.Period >= 2) {
    t *= 1.05;
    int r1 = league::RandomInt(3);
    if (s > og + r1) t *= 1.1;
    int r2 = league::RandomInt(3);
    if (s > og + 2 + r2) t *= 1.1;
    if (g.Period == 3) {
      t *= 1.05;
      int q1 = league::RandomInt(2);
      if (s > og + q1) t *= 1.1;
      int q2 = league::RandomInt(2);
      if (s > og + 2 + q2) t *= 1.2;
      int r180 = league::RandomInt(180);
      int q3 = league::RandomInt(3);
      if (g.ClockSeconds < 180 + r180 && s > og + q3) t *= 1.1;
      int r120 = league::RandomInt(120);
      if (g.ClockSeconds < 120 + r120) t *= 1.1;
      int r60 = league::RandomInt(60);
      if (g.ClockSeconds < 60 + r60) t *= 1.1;
    }
  }
  // The die adds 1 or 2: from 4 seconds on it cannot pass.
  if (t < 4) {
    int r = league::RandomInt(2);
    if (t < 2 + r) t = 2 + league::RandomInt(2);
  } else {
    league::SkipDraws(1);
  }
  {
    // NextPenaltyExpiry leaves 999 here when no penalty runs, which none of these tests can meet.
    // Otherwise a play ending near or past the expiry stops exactly on it: with 20 seconds left,
    // 25 becomes 20, and 13 does so on a roll of 2 or more.
    const double pen = g.ShortestPenaltyLeft;
    if (t > 7 && pen < 30 && pen - t <= 5) t = pen - 5;
    if (t > pen) t = pen;
    // The die adds 1..5: more than 10 seconds apart never pass.
    if (pen - t >= 1 && pen - t <= 10) {
      int r = league::RandomInt(5);
      if (pen - t <= 5 + r) t = pen;
    } else {
      league::SkipDraws(1);
    }
  }
  if (rules.AllowOffensiveZonePlayCalls == 0) t *= opening.rfind("OFFENSE", 0) == 0 ? 0.65 : 0.95;
  if (t >= 5 && program.GameType != "E"sv) t *= g.ShotRateFactor;
  if (g.ClockSeconds > 2) t = std::max(t, 3.0);
  t = std::max(t, 1.0);
  // The cap follows the floors so that the clock wins: with 2 seconds left the play cannot take 3.
  t = std::min(t, static_cast<double>(g.ClockSeconds));
  if (g.PeriodEndingFlag == 1) {
    t = g.ClockSeconds;
    g.IceState = "FACEOFF-CENTER-1";
    g.LineChangeState = "";
  } else if (t >= g.ClockSeconds) {
    // Leaves 1 to 3 seconds on the clock, so with 10 left the play takes 7 to 9. With 2 left this
    // can reach -1, which the check below raises to 0.
    t = g.ClockSeconds - league::RandomInt(3);
  }
  if (g.PlayResult == "END"sv) t = g.ClockSeconds;
  // A play never puts time back on the clock.
  if (t < 0) t = 0;
  if (g.PlayStartIceState == "OFFENSE-ZONE"sv || g.PlayStartIceState == "OFFENSE-SHOOTER"sv)
    g.TimeOfAttack[g.PlayAttackSide] += static_cast<int>(Whole(t));
}

}  // namespace engine
