// The new game and its start: the live state put into its start position,
// special-team ranks, goalie form, the league calibration, the computer
// general manager for both teams, then the first units and the first play box.
#include <cmath>
#include <map>
#include <optional>

#include "engine/flow/flow.h"
#include "engine/flow/flow_internal.h"
#include "engine/flow/flow_util.h"
#include "engine/engine.h"
#include "engine/screen_port.h"
#include "engine/state_screen.h"
#include "league/dice.h"
#include "league/era_file.h"
#include "league/game_plan.h"
#include "league/halted_game.h"
#include "league/player_record.h"
#include "league/record_file.h"
#include "league/ticker_file.h"
#include "teams/decisions/roster_decisions.h"

using namespace std::string_view_literals;

namespace engine {

using namespace flow;

namespace {

std::string& SurnameSetting() {
  static std::string surname;
  return surname;
}

// Place of a game team among the league's teams by a percentage; 0 without
// a figure. Only strictly higher percentages count, so equal teams share it.
template <class Rate>
int RankOf(int team, Rate rate) {
  double own = 0;
  if (!rate(team, own)) return 0;
  int rank = 1;
  for (int t = 1; t <= league::MaxTeams; ++t) {
    double other = 0;
    if (t != team && league::TeamInUse(t) && rate(t, other) && other > own) ++rank;
  }
  return rank;
}

bool PowerPlayRate(int t, double& pct) {
  const league::TeamRecord& r = league::Teams().LeagueTeams[t];
  if (r.PowerPlayChancesTotal[2] <= 0) return false;
  pct = static_cast<double>(r.PowerPlayGoalsTotal[2]) / r.PowerPlayChancesTotal[2];
  return true;
}

bool PenaltyKillRate(int t, double& pct) {
  const league::TeamRecord& r = league::Teams().LeagueTeams[t];
  if (r.PenaltyKillChances[2] <= 0) return false;
  pct = static_cast<double>(r.PenaltyKillChances[2] - r.PenaltyKillGoalsAgainst[2]) / r.PenaltyKillChances[2];
  return true;
}

}  // namespace

namespace flow {

void SpecialTeamRanks() {
  GameState& g = Game();
  g.PowerPlayRank.Fill(0);
  g.PenaltyKillRank.Fill(0);
  for (int side = 1; side <= 2; ++side) {
    const int t = GameTeamOf(side);
    if (t == 0) continue;
    g.PowerPlayRank[t] = RankOf(t, PowerPlayRate);
    g.PenaltyKillRank[t] = RankOf(t, PenaltyKillRate);
  }
}

}  // namespace flow

namespace {

void SpecialSeasonCase() {
  GameState& g = Game();
  g.SeasonCaseYear = 0;
  if (TeamOf(1).SeasonYear != 1973 || SurnameSetting().empty()) return;
  // Record 1 goes into a scratch record: the active-player list stays as it is.
  league::PlayerRecord first;
  try {
    first = league::ReadPlayerRecord(1);
  } catch (const std::exception&) {
    return;  // no players file: the case does not apply
  }
  if (Trim(first.LastName.str()) == SurnameSetting() && first.SeasonYear == 1973) g.SeasonCaseYear = 1973;
}

void ZeroCurrentGameGoals(int team) {
  if (team == 0) return;
  league::TeamRecord& r = league::Teams().LeagueTeams[team];
  r.GoalsFiveOnFive[3] = 0;
  for (auto* b : {&r.GoalsFiveOnFour, &r.GoalsFiveOnThree, &r.GoalsFourOnFour, &r.GoalsFourOnThree,
                  &r.GoalsThreeOnThree, &r.GoalsThreeOnFour, &r.GoalsThreeOnFive, &r.GoalsFourOnFive, &r.GoalsEmptyNet,
                  &r.GoalsPenaltyShot})
    (*b)[3] = 0;
}

// The current game's statistics (set 3) of a player start at zero: his
// game line and every per-set counter the game raises.
void ZeroCurrentGameStatistics(league::PlayerRecord& p) {
  p.SeasonStats[3] = league::StatLine{};
  p.GameHighs[3] = league::StatLine{};
  p.Fights[3] = 0;
  p.MajorPenalties[3] = p.MinorPenalties[3] = 0;
  p.Misconducts[3] = p.GameMisconducts[3] = p.MatchPenalties[3] = 0;
  p.ConsecutiveGoalieGames[3] = 0;  // in goal in this game
  for (int kind = 1; kind <= 6; ++kind) {
    p.ShotsByType(kind, 3) = 0;
    p.GoalsByType(kind, 3) = 0;
  }
  p.PowerPlayShots[3] = 0;
  p.GreatGames[3] = 0;
  p.GoalieEmptyNetGoals[3] = 0;
}

}  // namespace

namespace flow {

void RollGoalieForm() {
  GameState& g = Game();
  g.GoalieGameForm = PlayerInts{};
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 50; ++slot) {
      const league::PlayerRecord& p = Player(side, slot);
      if (!IsGoalie(p)) continue;
      int a = league::RandomInt(10);
      int b = league::RandomInt(10);
      int form = a - b;
      if (league::RandomInt(3) == 1) {
        int c = league::RandomInt(10);
        int d = league::RandomInt(10);
        form += c - d;
      }
      if (league::RandomInt(5) == 1) {
        int c = league::RandomInt(15);
        int d = league::RandomInt(15);
        form += c - d;
      }
      if (league::RandomInt(7) == 1) {
        int c = league::RandomInt(20);
        int d = league::RandomInt(20);
        form += c - d;
      }
      const int rating = p.GoalieRating;
      if (rating + form > 99) form = 100 - rating;
      if (rating + form < 1) form = -rating;
      g.GoalieGameForm(side, slot) = form;
    }
}

}  // namespace flow

namespace {

int GamesPlayed(const league::TeamRecord& t) { return t.Wins + t.Losses + t.Ties + t.OvertimeLosses; }

// The era year a team counts with in the calibration.
// The players read for calibration, through one open players file: a league-wide
// calibration draws dozens of records a game, and opening the file for each
// costs more than reading it. A record that cannot be read counts as empty.
class CalibrationPlayers {
 public:
  const league::PlayerRecord& Get(long number) {
    auto it = players_.find(number);
    if (it != players_.end()) return it->second;
    league::PlayerRecord p;
    try {
      if (!tried_) {
        tried_ = true;
        file_.emplace(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
      }
      if (file_) league::GetPlayer(*file_, number, p);
    } catch (const std::exception&) {
    }
    return players_.emplace(number, p).first->second;
  }

 private:
  std::map<long, league::PlayerRecord> players_;
  std::optional<league::RecordFile> file_;
  bool tried_ = false;
};

int CalibrationYear(int teamNumber, const league::TeamRecord& team, int games, CalibrationPlayers& players) {
  const int setting = league::Rules().GameEra;
  if (setting == 1) return 1960 + league::RandomInt(60);
  if (setting >= 2) return setting + 1948;
  int year = team.SeasonYear;
  // Bounded: without a decision the team's own season year stands.
  for (int pass = 0; pass < 1000; ++pass) {
    bool decided = false;
    const int slot = league::RandomInt(50);
    const float r = league::RandomDraw();
    const long number = team.RosterPlayers[slot];
    if (league::IsPlayerNumber(number)) {
      const league::PlayerRecord& p = players.Get(number);
      // Only a current member of the team (a former one is kept under another code).
      if (p.TeamCode == teamNumber && p.SeasonYear > 0 && p.SeasonStats[2].GamesPlayed > games * (0.5 + 0.5 * r)) {
        year = p.SeasonYear;
        decided = true;
      }
    }
    if (league::RandomInt(50) == 1) {
      year = team.SeasonYear;
      decided = true;
    }
    if (decided) return year;
  }
  return team.SeasonYear;
}

}  // namespace

namespace flow {

void Calibrate() {
  GameState& g = Game();
  g.ShotRateFactor = g.ShootingFactor = g.PenaltyRateFactor = g.FightRateFactor = g.PowerPlayFactor = 1.0;
  g.ForwardScoringFactor = g.DefenceScoringFactor = 1.0;
  const league::TeamsState& teams = league::Teams();
  long totalGames = 0;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::TeamInUse(t)) totalGames += GamesPlayed(teams.LeagueTeams[t]);
  const int roll = league::RandomInt(10);
  const league::ProgramState& program = league::Program();
  if (!(totalGames >= 5 + roll && program.GameType != "E"sv && program.PlayoffGame != "Y"sv)) return;

  double eTeams = 0, eShots = 0, ePim = 0, eFights = 0, eGoals = 0;
  double games = 0, shots = 0, pim = 0, fights = 0, goals = 0, ppChances = 0, ppGoals = 0;
  CalibrationPlayers players;
  for (int t = 1; t <= league::MaxTeams; ++t) {
    if (!league::TeamInUse(t)) continue;
    const league::TeamRecord& team = teams.LeagueTeams[t];
    const int g0 = GamesPlayed(team);
    const league::EraRecord& e = league::EraRow(CalibrationYear(t, team, g0, players));
    eTeams += 1;
    if (e.SavePctPro < 100) eShots += e.GoalsPerGamePro / (1 - e.SavePctPro / 100);
    ePim += e.PimPerGamePro / 2;
    eFights += e.FightsPerGame;
    eGoals += e.GoalsPerGamePro;
    const league::TeamStatTotals& totals = team.TeamTotals[2];
    games += g0;
    shots += totals.ShotsOnGoal;
    pim += totals.PenaltyMinutes;
    fights += team.Fights[2];
    goals += totals.Goals;
    ppChances += team.PowerPlayChancesTotal[2];
    ppGoals += team.PowerPlayGoalsTotal[2];
  }
  // A zero divisor (no games, no era values) leaves its factor at 1.0; a
  // replay count of nothing (no penalty minutes, no fights) is a rate of 0
  // and takes the factor's lower bound.
  auto factor = [&](double replay, double expected, double lo, double hi) {
    if (games <= 0 || eTeams <= 0 || expected <= 0) return 1.0;
    const double q = (replay / games) / (expected / eTeams);
    return std::clamp(q * q, lo, hi);
  };
  // No shots recorded at all: the shot rate stays at 1.0, as the shooting rate does.
  if (shots > 0) g.ShotRateFactor = factor(shots, eShots, 0.85, 1.15);
  g.PenaltyRateFactor = factor(pim, ePim, 0.7, 1.5);
  g.FightRateFactor = factor(fights, eFights, 0.5, 1.5);
  if (shots > 0 && eShots > 0 && eGoals > 0 && goals > 0) {
    const double q = (goals / shots) / (eGoals / eShots);
    g.ShootingFactor = std::clamp(q * q, 0.8, 1.2);
  }
  if (ppChances >= 100) {
    const double p = 100 * ppGoals / ppChances;
    if (p > 0) {
      // The era of team 1 of the league; a season year the era table does not
      // cover leaves the factor at 1.0.
      const int year = teams.LeagueTeams[1].SeasonYear;
      if (year >= league::FirstEraYear && year <= league::LastEraYear) {
        double era = league::EraRow(year).PowerPlayPctPro;
        if (era < 12) era = 18.0;
        g.PowerPlayFactor = std::pow(std::clamp(era / p, 0.7, 1.3), 1.3);
      }
    }
  }
}

}  // namespace flow

namespace {

void LiveSettingsFromPlans() {
  GameState& g = Game();
  for (int side = 1; side <= 2; ++side) {
    const int t = GameTeamOf(side);
    if (t == 0) continue;
    league::GamePlan& plan = league::GamePlans(t);
    if (plan.Forecheck == 0) plan.Forecheck = 2;
    if (plan.DzAggressiveness == 0) plan.DzAggressiveness = 2;
    g.StrategyOptionE[side] = plan.OffenseSystem;
    g.ZoneEntry[side] = plan.ZoneEntry;
    g.Forecheck[side] = plan.Forecheck;
    g.PkForecheck[side] = plan.PkForecheck;
    g.StrategyOptionA[side] = plan.DzAggressiveness;
    g.StrategyOptionB[side] = plan.PkDzAggressiveness;
    g.StrategyOptionC[side] = plan.DzDepth;
    g.StrategyOptionD[side] = plan.PkDzDepth;
    g.SkatersOnIce[1] = g.SkatersOnIce[2] = 5;
    league::Program().SideSlot = side;
    ApplyGamePlanAdjustments();
  }
}

}  // namespace

void SetSpecialSeasonSurname(const std::string& surname) { SurnameSetting() = Trim(surname); }

void InitNewGame() {
  league::ProgramState& program = league::Program();
  const league::RulesRecord& rules = league::Rules();
  // Nothing of the previous game survives; the steps below set the start values.
  ResetGameState();
  GameState& g = Game();
  SpecialTeamRanks();
  g.SideFlagE[1] = 1;
  SpecialSeasonCase();
  league::StartGameTicker(TeamOf(2).TimeZone);
  league::ResetHaltLabels();
  g.ShootoutFavouredSide = league::RandomInt(2);
  if (league::RandomInt(4) == 1) g.ShootoutFavouredSide = 2;
  g.NeutralIce = rules.AllGamesNeutralIce ? "Y" : "N";
  program.StatSet = 3;
  for (int side = 1; side <= 2; ++side) ZeroCurrentGameGoals(GameTeamOf(side));
  RollGoalieForm();
  Calibrate();
  program.GameScreenShown = "N";
  program.GameEndWordA = 0;
  g.GoalieOtLoss = 0;
  for (int side = 1; side <= 2; ++side) {
    program.SideSlot = side;
    teams::SetTeamGameOptionCodes(side);
    teams::CountDressedPlayers(side, GameTeamOf(side));
    teams::AutoDressRoster(side, GameTeamOf(side));
  }
  g.PlayCount = 0;
  LiveSettingsFromPlans();
  g.PlayStep = 0;
  g.PlaySeconds = 0;
  g.SideFlagA[1] = g.SideFlagA[2] = 1;
  const int faceoffs = rules.AutolineFaceoffs ? 1 : 0;
  const int always = rules.AutoLinesAlways ? 1 : 0;
  g.SideSettingC[1] = g.SideSettingC[2] = faceoffs || always;
  g.SideSettingB[1] = g.SideSettingB[2] = always;
  g.PlayBalance = 0;
  g.ShootoutRound = 1;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 50; ++slot) ZeroCurrentGameStatistics(Player(side, slot));
  g.StepValues[1] = g.StepValues[2] = 1;
  program.GameInProgress = "Y";
  g.IceState = "FACEOFF-CENTER-1";
  g.Manpower = "5-5";
  g.SkatersOnIce[1] = g.SkatersOnIce[2] = 5;
  g.LineChangeState = "";
  g.TurnSide = 1;
  g.PuckSide = 1;
  g.OtherSide = 2;
  g.ClockWordA = 10;
  g.PlayTextCount = 0;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 0; slot <= 50; ++slot) {
      g.Energy(side, slot) = FreshEnergy(side, slot);
      Player(side, slot).ConsecutiveGoalieGames[3] = 0;
    }
  g.Period = 1;
  g.ClockSeconds = PeriodMinutes() * 60;
  Screen().StopPlateTimer();
}

void StartGame() {
  GameState& g = Game();
  if (g.GameOver == "Y"sv) return;
  league::ProgramState& program = league::Program();
  program.GameInProgress = "Y";
  g.GameStopFlag = "N";
  g.PuckSide = 1;
  g.OtherSide = 2;
  g.TurnSide = 2;
  // A side coached on this computer of an internet game: the other
  // computer's side decides first.
  if (ShownGame().LocalSlotB > 0) g.TurnSide = program.RemoteSlot;
  for (int side = 1; side <= 2; ++side) {
    program.SideSlot = side;
    RebuildLinesFromGamePlan(side);
  }
  for (int side = 1; side <= 2; ++side) {
    g.SkatersOnIce[1] = g.SkatersOnIce[2] = 5;
    program.SideSlot = side;
    AutoLineChange(side);
  }
  if (g.NoDisplay == 0) Screen().Refresh();
  g.IceState = "FACEOFF-CENTER-1";
  SetPlayBox();
}

}  // namespace engine
