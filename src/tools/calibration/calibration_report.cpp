#include "tools/calibration/calibration_report.h"

#include "league/engine_counters.h"
#include "league/labels.h"
#include "league/program_state.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"

namespace tools::calibration {

namespace {

constexpr int kSide = 1;
// The teams the report covers: numbers past it are left out even in use.
constexpr int kLastWalkedTeam = 80;

LoadedFigures FiguresOf(int slot) {
  const teams::GameWeightState& weights = teams::Weights();
  LoadedFigures f;
  for (int s = 1; s <= 2; ++s) {
    f.MinutesPerGame[s] = weights.PlayerWeight(slot, kSide, s);
    f.EvenStrengthMinutes[s] = weights.EvenStrengthMinutes(slot, kSide, s);
    f.PowerPlayMinutes[s] = weights.PowerPlayMinutes(slot, kSide, s);
    f.PenaltyKillMinutes[s] = weights.ShorthandedMinutes(slot, kSide, s);
  }
  return f;
}

}  // namespace

CalibrationTotals WalkLeague() {
  league::ProgramState& p = league::Program();
  const int month = p.TodayMonth, day = p.TodayDay, year = p.TodayYear;
  CalibrationTotals t;
  for (int team = 1; team <= kLastWalkedTeam; ++team) {
    if (league::Teams().LeagueTeams[team].InUse != 1) continue;
    p.SideSlot = kSide;
    p.CurrentTeam = team;
    teams::LoadTeam(team, kSide);
    const league::TeamRecord& record = league::Teams().LeagueTeams[team];
    AddTeamRecordTotals(t, record);
    for (int set = 1; set <= 2; ++set) {
      AddTeamGames(t, record, set);
      for (int slot = 1; slot <= 50; ++slot) {
        const league::PlayerRecord& loaded = teams::SlotPlayer(kSide, slot);
        if (loaded.TeamCode != team) continue;
        const LoadedFigures figures = FiguresOf(slot);
        // The walk's own copy: the loaded record keeps its real ice time.
        league::PlayerRecord player = loaded;
        player.SeasonStats[1].TimeOnIce = FilledRealTimeOnIce(loaded, figures.MinutesPerGame[1]);
        AddPlayer(t, PlayerVisit{player, figures, record, slot, set});
      }
    }
  }
  FinishWalk(t);
  // The walk's team counter ends one past the last number it covers.
  p.CurrentTeam = kLastWalkedTeam + 1;
  p.TodayMonth = month, p.TodayDay = day, p.TodayYear = year;
  return t;
}

ReportInputs OpenLeagueInputs() {
  const league::ProgramState& p = league::Program();
  ReportInputs in;
  in.FirstTeamEra = league::EraRow(league::Teams().LeagueTeams[1].SeasonYear);
  const int gameTeam = p.GameTeam[1] >= 1 && p.GameTeam[1] <= 288 ? p.GameTeam[1] : 1;
  in.GameTeamEra = league::EraRow(league::Teams().LeagueTeams[gameTeam].SeasonYear);
  const league::EngineCounterState& c = league::EngineCounters();
  in.TooManyMenCount = c.TooManyMenCount;
  in.PenaltyShotCount = c.PenaltyShotCount;
  in.FightCount = c.FightCount;
  in.PostPlayFightCount = c.PostPlayFightCount;
  in.DeflectedShotCount = c.DeflectedShotCount;
  in.DeflectionGoalCount = c.DeflectionGoalCount;
  for (int k = 1; k <= 4; ++k) {
    const std::string& abbrev = league::Labels().PositionAbbrev[k];
    if (!abbrev.empty()) in.PositionAbbrev[k] = abbrev;
  }
  return in;
}

std::vector<std::string> CalibrationReportLines() {
  // Team slot 1 is the walk's; its game team starts at team 1 (the real
  // fights per game come from the era of the game team a load leaves).
  league::ProgramState& p = league::Program();
  p.SideSlot = kSide;
  p.GameTeam[kSide] = 1;
  p.CurrentTeam = 1;
  teams::LoadTeam(1, kSide);
  league::LoadEra();
  CalibrationTotals t = WalkLeague();
  // Where the walk's stat-set loop ends.
  p.StatSet = 3;
  const ReportInputs in = OpenLeagueInputs();
  ReportWriter w;
  WriteReport(w, t, in);
  return w.Lines();
}

}  // namespace tools::calibration
