/*
 * Sums player and team figures into CalibrationTotals, real season under set 1 and replay season
 * under set 2. A player is visited once per set, and the five per-player steps each pick from his
 * record what belongs to that pass; sums that must count him once are tied to one of the two sets.
 * Bands are mostly chosen by his real figures in both passes, so real and replay sums of a band
 * describe the same players. FinishWalk must follow the last visit, and WriteReport then prints
 * from the finished totals.
 */
#include "tools/calibration/calibration_totals.h"

#include <algorithm>
#include <cmath>

namespace tools::calibration {

namespace {

bool IsGoalie(const league::PlayerRecord& p) { return p.PositionFlags[5] == 1; }
// Exact like the goalie test: a goalie flag other than 0 or 1 makes neither.
bool IsSkater(const league::PlayerRecord& p) { return p.PositionFlags[5] == 0; }
// Looks at the defense flag alone, so a player who also carries the goalie flag passes here but
// not in IsDefenseman.
bool IsDefenseFlagged(const league::PlayerRecord& p) { return p.PositionFlags[4] == 1; }
// The shift, scoring and location groups.
bool IsDefenseman(const league::PlayerRecord& p) { return p.PositionFlags[5] == 0 && p.PositionFlags[4] == 1; }
// Takes any defense flag other than 1, where the forward rating pair in AddGroupTotals asks for
// exactly 0.
bool IsForward(const league::PlayerRecord& p) { return p.PositionFlags[5] == 0 && p.PositionFlags[4] != 1; }

// Halves go up: 2.5 gives 3, unlike the halves-to-even rounding of the filled ice time.
int Rounded(double x) { return static_cast<int>(std::floor(x + 0.5)); }
// Multiples of 3, held within 1..25.
int RateBand(int rate) { return std::clamp(3 * static_cast<int>(std::floor(rate / 3.0)), 1, 25); }

}  // namespace

CalibrationTotals::CalibrationTotals() {
  // Both sets start one shot above a default Total, and the counted shots are added on top of
  // that.
  for (int s = 1; s <= 2; ++s) LeagueShotsOnGoal[s] += 1;
}

void AddTeamRecordTotals(CalibrationTotals& t, const league::TeamRecord& team) {
  t.ReplayPowerPlayChances += team.PowerPlayChancesTotal[2];
  t.ReplayPowerPlayGoals += team.PowerPlayGoalsTotal[2];
  // Overtime losses go into two sums: 4 ties and 6 overtime losses add 10 here and 6 to the next.
  t.ReplayTiesPlusOvertimeLosses += team.Ties + team.OvertimeLosses;
  t.ReplayOvertimeLosses += team.OvertimeLosses;
  // A shootout has one winner, so adding wins alone counts it once and not once for each team.
  t.ReplayShootouts += team.ShootoutWins;
}

void AddTeamGames(CalibrationTotals& t, const league::TeamRecord& team, int set) {
  // The real season takes its length from the era row of the team's season year; the replay season
  // counts the games in the team's own record, so a season half played adds only those.
  if (set == 1)
    t.TeamGames[1] += league::EraRow(team.SeasonYear).GamesPro;
  else
    t.TeamGames[2] += team.Wins + team.Losses + team.Ties + team.OvertimeLosses;
}

league::Long FilledRealTimeOnIce(const league::PlayerRecord& player, double realMinutesPerGame) {
  const league::StatLine& real = player.SeasonStats[1];
  // Recorded ice time wins over the estimate. Without it, 80 games at 15 minutes give 80 * 15 * 60
  // = 72000 seconds.
  if (real.TimeOnIce != 0) return real.TimeOnIce;
  return league::ToWhole<league::Long>(real.GamesPlayed * realMinutesPerGame * 60.0);
}

void AddGroupTotals(CalibrationTotals& t, const PlayerVisit& v) {
  const league::PlayerRecord& p = v.player;
  const league::StatLine& real = p.SeasonStats[1];
  const league::StatLine& replay = p.SeasonStats[2];
  const bool replayPass = v.set == 2;
  // Everything under replayPass is added in one of the two passes only; taken out of it, these
  // sums would double.
  if (replayPass) {
    if (IsDefenseman(p)) {
      t.ReplayDefenseMinutes += replay.TimeOnIce / 60.0;
      t.ReplayDefenseShifts += replay.Shifts;
    } else if (IsForward(p)) {
      t.ReplayForwardMinutes += replay.TimeOnIce / 60.0;
      t.ReplayForwardShifts += replay.Shifts;
    }
    t.ReplayMatchPenalties += p.MatchPenalties[2];
    t.ReplayFightInstigations += p.GameFlagTotal;
    if (IsSkater(p)) t.ReplaySkaterGames += replay.GamesPlayed;
  }
  // The three rating pairs run in both passes. A goalie rated 8 with 40 real games ends at 80
  // games and 640 rating games, and the quotient is still 8, as long as both halves of a pair are
  // added together.
  if (IsGoalie(p)) {
    t.GoalieRealGames += real.GamesPlayed;
    t.GoalieRatingGames += real.GamesPlayed * p.GoalieRating;
  }
  if (IsDefenseFlagged(p)) {
    t.DefenseRealGames += real.GamesPlayed;
    t.DefenseRatingGames += real.GamesPlayed * p.DefenseRating;
  }
  if (p.PositionFlags[4] == 0 && p.PositionFlags[5] == 0) {
    t.ForwardRealGames += real.GamesPlayed;
    t.ForwardDefenseRatingGames += real.GamesPlayed * p.DefenseRating;
  }
  if (replayPass) {
    if (IsDefenseman(p)) {
      for (int k = 1; k <= 5; ++k) {
        t.ReplayDefenseShotsByLocation[k] += p.ShotsByType(k, 2);
        t.ReplayDefenseGoalsByLocation[k] += p.GoalsByType(k, 2);
      }
      // Real figures gathered in the replay pass: the pass serves only to count each player once,
      // and the set number does not choose the season here.
      t.RealDefenseShots += real.ShotsOnGoal;
      t.RealDefenseAssists += real.Assists;
      t.ReplayDefenseShots += replay.ShotsOnGoal;
      t.ReplayDefenseAssists += replay.Assists;
    } else if (IsForward(p)) {
      t.RealForwardShots += real.ShotsOnGoal;
      t.RealForwardGoals += real.Goals;
      t.RealForwardAssists += real.Assists;
      t.ReplayForwardShots += replay.ShotsOnGoal;
      t.ReplayForwardGoals += replay.Goals;
      t.ReplayForwardAssists += replay.Assists;
      for (int k = 1; k <= 5; ++k) {
        t.ReplayForwardShotsByLocation[k] += p.ShotsByType(k, 2);
        t.ReplayForwardGoalsByLocation[k] += p.GoalsByType(k, 2);
      }
    }
    // A rating outside 0..10 is counted at the nearest end.
    const int r = std::clamp<int>(p.SportsmanshipRating, 0, 10);
    t.ReplayFightsBySportsmanship[r] += p.Fights[2];
    t.ReplayIceSecondsBySportsmanship[r] += replay.TimeOnIce;
  }
}

void AddShootingTotals(CalibrationTotals& t, const PlayerVisit& v) {
  const league::PlayerRecord& p = v.player;
  const int s = v.set;
  const league::StatLine& real = p.SeasonStats[1];
  const league::StatLine& own = p.SeasonStats[s];
  if (s == 2)
    for (int k = 1; k <= 5; ++k) {
      t.ReplayGoalsByLocation[k] += p.GoalsByType(k, 2);
      t.ReplayShotsByLocation[k] += p.ShotsByType(k, 2);
    }
  // Playing time is banded by the minutes of the set in hand, so a player may change bands between
  // passes: 16 real minutes put his real shots in the 15 band, 12 replay minutes put his replay
  // shots in the 10 band.
  const double m = v.figures.MinutesPerGame[s];
  BySet* shots = &t.PlayTime0Shots;
  BySet* goals = &t.PlayTime0Goals;
  if (m >= 20)
    shots = &t.PlayTime20Shots, goals = &t.PlayTime20Goals;
  else if (m >= 15)
    shots = &t.PlayTime15Shots, goals = &t.PlayTime15Goals;
  else if (m >= 10)
    shots = &t.PlayTime10Shots, goals = &t.PlayTime10Goals;
  else if (m >= 5)
    shots = &t.PlayTime5Shots, goals = &t.PlayTime5Goals;
  (*shots)[s] += own.ShotsOnGoal;
  (*goals)[s] += own.Goals;

  const double realMinutes = real.TimeOnIce / 60.0;
  // From here on the real season decides both admission and band for either set; own only supplies
  // what is added.
  if (IsSkater(p) && realMinutes > 100) {
    if (real.ShotsOnGoal >= 10) {
      // 17 goals on 120 shots are 14.2 percent, rounded to 14 and put in band 12. Rates of 0 to 2
      // land in band 1, and rates of 27 or more in band 25.
      const int b = RateBand(Rounded(real.Goals * 100.0 / real.ShotsOnGoal));
      t.ShootingPctShots(b, s) += own.ShotsOnGoal;
      t.ShootingPctGoals(b, s) += own.Goals;
    }
    // Holds real minutes with one second added; the factor 100 comes at the use. 200 shots in
    // 72000 seconds give 16.7 per 100 minutes, rounded to 17, band 15.
    const double per100 = (static_cast<double>(real.TimeOnIce) + 1) / 60.0;
    const int shotBand = RateBand(Rounded(real.ShotsOnGoal / per100 * 100));
    t.ShotRateShots(shotBand, s) += own.ShotsOnGoal;
    t.ShotRateMinutes(shotBand, s) += own.TimeOnIce / 60.0;
    const int pimBand = RateBand(Rounded(real.PenaltyMinutes / per100 * 100));
    t.PimRatePim(pimBand, s) += own.PenaltyMinutes;
    t.PimRateMinutes(pimBand, s) += own.TimeOnIce / 60.0;
  }
  // The floor of 100 saves also keeps the shots faced from being 0.
  if (IsGoalie(p) && real.Saves >= 100) {
    const double faced = static_cast<double>(real.Saves) + real.GoalsAgainst;
    // 910 saves and 90 goals against give row 91. The tables have rows 80 to 95 only, so the clamp
    // also keeps the index in range.
    const int row = std::clamp(Rounded(real.Saves / faced * 100), 80, 95);
    t.SavePctSaves(row, s) += own.Saves;
    t.SavePctGoalsAgainst(row, s) += own.GoalsAgainst;
  }
}

void AddGamesAndPenaltyTotals(CalibrationTotals& t, const PlayerVisit& v) {
  const league::PlayerRecord& p = v.player;
  const int s = v.set;
  // Real games choose the band in both passes. A goalie with 55 real and 40 replay games adds 55
  // to set 1 and 40 to set 2 of the 50 band.
  int realGames = p.SeasonStats[1].GamesPlayed;
  const league::StatLine& own = p.SeasonStats[s];
  const bool goalie = IsGoalie(p);
  Total* count = nullptr;
  BySet* games = nullptr;
  if (!goalie && !IsSkater(p))
    realGames = 0;  // neither goalie nor skater: in no band
  if (realGames >= 70)
    count = goalie ? &t.Count70Goalies : &t.Count70Skaters, games = goalie ? &t.Games70Goalies : &t.Games70Skaters;
  else if (realGames >= 50)
    count = goalie ? &t.Count50Goalies : &t.Count50Skaters, games = goalie ? &t.Games50Goalies : &t.Games50Skaters;
  else if (realGames >= 30)
    count = goalie ? &t.Count30Goalies : &t.Count30Skaters, games = goalie ? &t.Games30Goalies : &t.Games30Skaters;
  else if (realGames >= 10 && goalie)
    count = &t.Count10Goalies, games = &t.Games10Goalies;
  else if (realGames >= 1 && goalie)
    count = &t.Count1Goalies, games = &t.Games1Goalies;
  // Still null for a skater under 30 real games and for anyone without a real game; they enter no
  // band.
  if (count) {
    // Heads are counted in one pass, so this is a number of players and not of visits.
    if (s == 1) *count += 1;
    (*games)[s] += own.GamesPlayed;
  }
  t.LeaguePenaltyShotAttempts[s] += own.PenaltyShotAttempts;
  t.LeaguePenaltyShotGoals[s] += own.PenaltyShotGoals;
  // Once per team: by its own player in the first roster slot. The team's
  // power-play counter is only ever cleared by the team reset, never counted;
  // while it holds nothing its replay chances stand for it.
  if (s == 2 && v.slot == 1)
    t.LeagueReplayPowerPlays += v.team.ResetIntegerA != 0 ? v.team.ResetIntegerA : v.team.PowerPlayChancesTotal[2];
  t.LeagueFights[s] += p.Fights[s];
  if (s == 2) {
    // Game misconducts are kept out of the penalty count and summed only on their own below.
    t.LeaguePenaltyCount[2] += p.MajorPenalties[2] + p.MinorPenalties[2] + p.MatchPenalties[2] + p.Misconducts[2];
    t.MisconductPenalties[2] += p.Misconducts[2];
    t.GameMisconductPenalties[2] += p.GameMisconducts[2];
    t.MajorPenalties[2] += p.MajorPenalties[2];
    t.MinorPenalties[2] += p.MinorPenalties[2];
    t.SuspensionGames[2] += p.GamesSuspended;
  } else {
    // The real counts come from fields of their own, not from element 1 of the arrays used for the
    // replay season.
    t.RealMinorPenalties += p.MinorPenaltiesReal;
    t.RealMajorPenalties += p.MajorPenaltiesReal;
    t.RealMisconductPenalties += p.MisconductsReal;
    t.RealGameMisconductPenalties += p.GameMisconductsReal;
  }
  t.PlayerGames[s] += own.GamesPlayed;
}

void AddLeagueTotals(CalibrationTotals& t, const PlayerVisit& v) {
  const league::PlayerRecord& p = v.player;
  const int s = v.set;
  const league::StatLine& own = p.SeasonStats[s];
  const league::StatLine& real = p.SeasonStats[1];
  const bool goalie = IsGoalie(p);
  // Splits by the defense flag alone: a goalie without it falls on the forward side of the paired
  // sums below, so each visit lands on one side or the other.
  const bool defense = IsDefenseFlagged(p);
  if (goalie) t.GoalieAssists[s] += own.Assists;
  t.LeagueTotalPlays[s] +=
      own.ShotsOnGoal + own.BlockedShots + own.MissedShots + own.Takeaways + own.Giveaways + own.PenaltyMinutes / 2.54;
  // Set 1 only, so each skater is weighed once. An assist counts by the era's assists per goal
  // over 1.7: at 0.85 it is worth half a goal, and 20 goals with 30 assists make 35 points.
  if (s == 1 && !goalie && p.SeasonYear > 1900 && p.SeasonYear < 2100) {
    // A season after the era table's last year weighs by that year's row.
    const double eraPoints = real.Goals + (league::EraRow(p.SeasonYear).AssistsPerGoalPro / 1.7) * real.Assists;
    // Rating times seconds, to be set against the plain seconds: 50 over 60000 seconds and 70 over
    // 20000 average 55, not 60.
    const double offense = static_cast<double>(p.OffenseRating) * real.TimeOnIce;
    if (defense) {
      t.DefenseOffenseSeconds += offense;
      t.DefenseSeconds += real.TimeOnIce;
      t.DefenseEraPoints += eraPoints;
    } else {
      t.ForwardOffenseSeconds += offense;
      t.ForwardSeconds += real.TimeOnIce;
      t.ForwardEraPoints += eraPoints;
    }
  }
  (defense ? t.DefensePowerPlayGoals : t.ForwardPowerPlayGoals)[s] += own.PowerPlayGoals;
  (defense ? t.DefenseTakeaways : t.ForwardTakeaways)[s] += own.Takeaways;
  t.LeagueTakeaways[s] += own.Takeaways;
  t.LeagueGiveaways[s] += own.Giveaways;
  t.LeagueBlockedShots[s] += own.BlockedShots;
  (defense ? t.DefenseBlockedShots : t.ForwardBlockedShots)[s] += own.BlockedShots;
  t.LeagueHits[s] += own.Hits;
  (defense ? t.DefenseHits : t.ForwardHits)[s] += own.Hits;
  t.LeagueGoals[s] += own.Goals;
  t.LeagueAssists[s] += own.Assists;
  t.LeagueShotsOnGoal[s] += own.ShotsOnGoal;
  t.LeagueMissedShots[s] += own.MissedShots;
  t.LeaguePowerPlayGoals[s] += own.PowerPlayGoals;
  t.LeagueShortHandedGoals[s] += own.ShortHandedGoals;
  t.LeaguePenaltyMinutes[s] += own.PenaltyMinutes;
  // These minutes are in the league sum above as well; this is a part of it, not an addition to
  // it.
  if (goalie) t.GoaliePenaltyMinutes[s] += own.PenaltyMinutes;
  t.LeagueFaceoffsWon[s] += own.FaceoffsWon;
  t.LeagueSaves[s] += own.Saves;
}

void AddPositionTotals(CalibrationTotals& t, const PlayerVisit& v) {
  const league::PlayerRecord& p = v.player;
  const int s = v.set;
  const league::StatLine& own = p.SeasonStats[s];
  const league::StatLine& real = p.SeasonStats[1];
  const bool goalie = IsGoalie(p);
  for (int k = 1; k <= 4; ++k) {
    // A skater flagged for two positions is added in full to both, so the position rows can sum to
    // more than the league.
    if (p.PositionFlags[k] != 1 || !IsSkater(p)) continue;
    t.PositionGoals(k, s) += own.Goals;
    t.PositionAssists(k, s) += own.Assists;
    t.PositionShots(k, s) += own.ShotsOnGoal;
    t.PositionPenaltyMinutes(k, s) += own.PenaltyMinutes;
    t.PositionGames(k, s) += own.GamesPlayed;
    // The loader's figure is per game, so it is multiplied by the games of the same set to give
    // season minutes.
    t.PositionEvenStrengthMinutes(k, s) += own.GamesPlayed * v.figures.EvenStrengthMinutes[s];
    t.PositionPowerPlayMinutes(k, s) += own.GamesPlayed * v.figures.PowerPlayMinutes[s];
    t.PositionPenaltyKillMinutes(k, s) += own.GamesPlayed * v.figures.PenaltyKillMinutes[s];
    if (real.GamesPlayed >= 20) {
      // Seconds per game, with one game added to the divisor. This pulls the average down: 20
      // games of 20 minutes are 24000 / 21 = 1142 seconds, which is the 15 band and not the 20
      // band.
      const double icePerGame = real.TimeOnIce / (real.GamesPlayed + 1.0);
      if (icePerGame >= 1200) {
        t.IceBand20Minutes(k, s) += own.TimeOnIce / 60.0;
        t.IceBand20Games(k, s) += own.GamesPlayed;
      } else if (icePerGame >= 900) {
        t.IceBand15Minutes(k, s) += own.TimeOnIce / 60.0;
        t.IceBand15Games(k, s) += own.GamesPlayed;
      } else if (icePerGame >= 600) {
        t.IceBand10Minutes(k, s) += own.TimeOnIce / 60.0;
        t.IceBand10Games(k, s) += own.GamesPlayed;
      }
    }
  }
  // There is no minimum of games here, so the added game also keeps a player without real games
  // from dividing by 0.
  const double minutesPerGame = real.TimeOnIce / 60.0 / (real.GamesPlayed + 1.0);
  if (IsDefenseFlagged(p)) {
    // Defense rows are whole minutes, and anything above 30 is gathered in row 30.
    const int m = std::min(static_cast<int>(std::floor(minutesPerGame + 0.5)), 30);
    t.DefenseIceTableGames(m, s) += own.GamesPlayed;
    t.DefenseIceTableMinutes(m, s) += own.TimeOnIce / 60.0;
  } else if (!goalie) {
    // Forward rows are the nearest multiple of 3: 16.4 minutes go to row 15 and 16.5 to row 18.
    // Unlike defense, a forward past row 30 is left out, which also keeps the index inside the
    // table.
    const int m = 3 * static_cast<int>(std::floor(minutesPerGame / 3 + 0.5));
    if (m <= 30) {
      t.ForwardIceTableGames(m, s) += own.GamesPlayed;
      t.ForwardIceTableMinutes(m, s) += own.TimeOnIce / 60.0;
    }
  }
}

// Belongs after the last visit, as these totals are adjusted for use as divisors and not for
// further adding.
void FinishWalk(CalibrationTotals& t) {
  t.TeamGames[1].RaiseZero();
  t.TeamGames[2].RaiseZero();
  for (int k = 1; k <= 4; ++k) {
    t.PositionShots(k, 1).RaiseZero();
    t.PositionShots(k, 2).RaiseZero();
  }
}

// The sections take the totals by non-const reference and may raise some of them, so changing the
// order can change figures as well as layout.
void WriteReport(ReportWriter& w, CalibrationTotals& t, const ReportInputs& in) {
  WriteOpeningLines(w, t, in);
  WriteFightAndRatingLines(w, t, in);
  WriteOvertimeAndPenaltyLines(w, t, in);
  WriteOffenseAndBandLines(w, t, in);
  WritePerGameTable(w, t, in);
  WritePositionTables(w, t, in);
  WriteIceTimeTables(w, t, in);
  WriteShotLocationTables(w, t, in);
  WriteSportsmanshipAndPlayTimeLines(w, t, in);
}

}  // namespace tools::calibration
