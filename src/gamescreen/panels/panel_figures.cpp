#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamescreen/panels/panel_text.h"
#include "gamescreen/panels/panel_figures.h"
#include "gamescreen/rink/rink_scene.h"
#include "league/labels.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "teams/team_slots.h"

namespace gamescreen {

const league::TeamRecord* GameTeamRecord(int side) {
  if (side != 1 && side != 2) return nullptr;
  int team = league::Program().GameTeam[static_cast<std::size_t>(side)];
  return team >= 1 && team <= 288 ? &league::Teams().LeagueTeams[team] : nullptr;
}

bool ScreenDrawing() { return engine::Game().NoDisplay != 1 && GameScreenExists(); }

league::Arr<std::string, 1, 13> AnalysisFigures(const AnalysisColumn& c) {
  league::Arr<std::string, 1, 13> rows;
  auto put = [&](int row, double v) { rows[row] = OneDecimal(v) + "  "; };
  put(1, c.Shot / 10.0);
  put(2, c.Setup / 10.0);
  put(4, (1 - c.NeutralShare - c.DefenseShare - c.RushShare) * c.ZoneMove / 10);
  put(5, c.NeutralShare * c.ZoneMove / 10);
  put(6, c.DefenseShare * c.ZoneMove / 10);
  put(7, c.RushShare * c.ZoneMove / 10);
  put(9, c.PenaltyDef / 10.0);
  put(10, c.PenaltyOff / 10.0);
  put(11, c.PenaltyBoth / 10.0);
  // The rest of the chart, as a 16-bit difference.
  auto misc = static_cast<std::int16_t>(1000 - c.Shot - c.Setup - c.ZoneMove - c.PenaltyDef - c.PenaltyOff - c.PenaltyBoth);
  put(13, misc / 10.0);
  return rows;
}

league::Arr<AnalysisOption, 1, 4> AnalysisOptions() {
  const engine::GameState& g = engine::Game();
  league::Arr<AnalysisOption, 1, 4> o;
  o[1] = {"   Balanced", "BALANCED", false};
  o[2] = {"        Safe", "SAFE", false};
  o[3] = {"Aggressive", "AGGRESSIVE", false};
  o[4] = {"     Clear", "CLEAR", true};
  if (g.IceState == "NEUTRAL-ZONE") {
    o[1] = {"Skate/Pass", "SKATE/PASS", false};
    o[2] = {"Dump/Chase", "DUMP/CHASE", false};
    o[3].Hidden = true;
  }
  int p = g.PuckSide == 2 ? 2 : 1, other = 3 - p;
  if (g.SkatersOnIce[other] < g.SkatersOnIce[p]) {
    o[1] = {"     Continue", "BALANCED", false};
    o[2] = {"           Safe", "SAFE", false};
    o[3].Hidden = true;
  } else if (g.SkatersOnIce[p] < g.SkatersOnIce[other]) {
    o[1] = {"          Safe", "SAFE", false};
    o[2] = {" Aggressive", "AGGRESSIVE", false};
    o[3].Hidden = true;
  }
  return o;
}

AnalysisColumn EvaluateAnalysisCall(const std::string& call) {
  // The run is the engine's own evaluate-only play on the live game: what it
  // draws and sets stays. Only the call and the run's switches are put back,
  // however it ends.
  engine::GameState& g = engine::Game();
  struct Restore {
    engine::GameState& g;
    std::string call = g.PlayCall;
    int skip = g.SkipShooterList, estimate = g.EstimateRun;
    ~Restore() {
      g.PlayCall = call;
      g.SkipShooterList = skip;
      g.EstimateRun = estimate;
    }
  } restore{g};
  g.PlayCall = call;
  g.SkipShooterList = 1;
  g.EstimateRun = 0;
  engine::RunPlay();
  AnalysisColumn c;
  c.Shot = g.ChartShot;
  c.Setup = g.ChartAdvance;
  c.ZoneMove = g.ChartTurnover;
  c.PenaltyDef = g.ChartPenaltyDefence;
  c.PenaltyOff = g.ChartPenaltyOffence;
  c.PenaltyBoth = g.ChartPenaltyBoth;
  c.NeutralShare = g.ToNeutralShare;
  c.DefenseShare = g.ToDefenseShare;
  c.RushShare = g.ToRushShare;
  return c;
}

std::string PlayPotentialText(int attacker) {
  const engine::GameState& g = engine::Game();
  int a = attacker == 2 ? 2 : 1, d = 3 - a;
  return "Potential " + OneDecimal(g.PlayCallValue) + "     O-" + OneDecimal(g.UnitOffense[a]) + "   D-" +
         OneDecimal(g.UnitDefense[d]) + "   Fore-" + std::to_string(g.SideWordsA[d]);
}

league::Arr2<std::string, 0, 7, 0, 1> TeamComparisonCells(int side) {
  const engine::GameState& g = engine::Game();
  int s = side == 2 ? 2 : 1, o = 3 - s;
  league::Arr2<std::string, 0, 7, 0, 1> cells;
  int faceoffs = g.FaceoffsWon[s] + g.FaceoffsWon[o];
  double pct = faceoffs > 0 ? 100.0 * g.FaceoffsWon[s] / faceoffs : 0;
  const std::pair<const char*, std::string> rows[] = {
      {"SOG", std::to_string(g.ShotsOnGoal[s])},
      {"FO%", OneDecimal(pct)},
      {"Hits", std::to_string(g.Hits[s])},
      {"Blocks", std::to_string(g.BlockedShots[s])},
      {"Shot Att", std::to_string(g.ShotsOnGoal[s] + g.MissedNet[s] + g.BlockedShots[o])},
      {"Chances", std::to_string(g.ScoringChances[s])},
      {"PIM", std::to_string(g.PenaltyMinutes[s])},
      {"PP", std::to_string(g.PowerPlayGoals[s]) + "-" + std::to_string(g.PowerPlayChances[s])},
  };
  for (int r = 0; r <= 7; ++r) {
    cells(r, 0) = rows[r].first;
    cells(r, 1) = rows[r].second;
  }
  return cells;
}

void FillSkaterStatGrid(ui::Grid& grid, int side, int statSet) {
  const engine::GameState& g = engine::Game();
  if (g.NoDisplay == 1 || (side != 1 && side != 2)) return;
  const bool game = statSet == 3;
  if (!game && statSet != 2) statSet = 1;
  grid.Clear();
  grid.SetRows(7);
  grid.SetCols(7);
  for (int r = 0; r <= 6; ++r) grid.SetRowHeight(r, static_cast<int>(RoundHalfEven(grid.Height() / 7.1)));
  if (const league::TeamRecord* t = GameTeamRecord(side)) {
    grid.SetForeColor(t->HomeForeColor);
    grid.SetBackColor(t->HomeBackColor);
    grid.SetForeColorFixed(t->HomeBackColor);
    grid.SetBackColorFixed(t->HomeForeColor);
    grid.SetBackColorBkg(t->HomeForeColor);
    grid.SetTextMatrix(0, 1, t->Nickname.str());
  }
  grid.SetColWidth(0, static_cast<int>(RoundHalfEven(grid.Width() * 0.1)));
  grid.SetColWidth(1, static_cast<int>(RoundHalfEven(grid.Width() * 0.34)));
  for (int c = 2; c <= 6; ++c) grid.SetColWidth(c, static_cast<int>(RoundHalfEven(grid.Width() * 0.11)));
  const char* gameHeads[] = {"TOI", "  G", "Ast", "SOG", "PIM"};
  const char* seasonHeads[] = {" GP", "   G", "Ast", "SOG", "PIM"};
  for (int c = 2; c <= 6; ++c) grid.SetTextMatrix(0, c, (game ? gameHeads : seasonHeads)[c - 2]);

  const bool pending = g.PlayFlagB == 1 && side == g.PendingChangeSide;
  const int last = 5 + (g.PlaySideTable[side] == 1 ? 1 : 0);
  for (int k = 1; k <= last; ++k) {
    int slot = pending ? g.PrevOnIce(k, side) : g.OnIce(k, side);
    if (slot <= 0 || slot > 51) {
      for (int c = 0; c <= 6; ++c) grid.SetTextMatrix(k, c, std::string(99, '-'));
      continue;
    }
    const league::PlayerRecord& p = teams::Slots().GamePlayers(side, slot);
    grid.SetTextMatrix(k, 0, k <= 5 ? league::Labels().PositionAbbrev[k] : "XA");
    grid.SetTextMatrix(k, 1, league::Trim(p.ShortName.str()));
    const league::StatLine& st = p.SeasonStats[game ? 3 : statSet];
    long first = game ? static_cast<long>(std::floor(g.TimeOnIce(side, slot) / 60.0 + 0.5)) : st.GamesPlayed;
    const long figures[] = {first, st.Goals, st.Assists, st.ShotsOnGoal, st.PenaltyMinutes};
    for (int c = 2; c <= 6; ++c) grid.SetTextMatrix(k, c, FourWide(figures[c - 2]));
  }
}

void FillShootoutGrid(ui::Grid& grid) {
  const engine::GameState& g = engine::Game();
  grid.SetRows(3);
  grid.SetCols(11);
  for (int r = 0; r <= 2; ++r) grid.SetRowHeight(r, static_cast<int>(RoundHalfEven(grid.Height() * 0.3)));
  grid.SetColWidth(0, static_cast<int>(RoundHalfEven(grid.Width() * 0.26)));
  for (int c = 1; c <= 9; ++c) grid.SetColWidth(c, static_cast<int>(RoundHalfEven(grid.Width() * 0.07)));
  grid.SetColWidth(10, static_cast<int>(RoundHalfEven(grid.Width() * 0.11)));
  for (int side = 1; side <= 2; ++side)
    if (const league::TeamRecord* t = GameTeamRecord(side)) grid.SetTextMatrix(side, 0, league::Trim(t->City.str()));
  int round = std::clamp(g.ShootoutRound, 1, 50);
  int offset = round <= 9 ? 0 : round - 9;
  for (int c = 1; c <= 9; ++c) {
    int r = c + offset;
    grid.SetTextMatrix(0, c, SignedNumber(r));
    for (int side = 1; side <= 2; ++side) grid.SetTextMatrix(side, c, " " + g.BoxLines(r, side));
  }
  grid.SetTextMatrix(0, 10, "Tot");
  for (int side = 1; side <= 2; ++side) grid.SetTextMatrix(side, 10, " " + SignedNumber(g.ShootoutGoals[side]));
}

EdgePhotoSize EdgePhotoSizeFor(double rinkHeight, double rinkLeft) {
  // Both are kept as whole numbers; a small rink never gives a negative size.
  EdgePhotoSize s;
  s.Height = std::max(0L, RoundHalfEven((rinkHeight - 180) / 5));
  s.Width = RoundHalfEven(s.Height * 0.666);
  if (s.Width * 2 + 360 > rinkLeft) {
    s.Width = std::max(0L, RoundHalfEven(rinkLeft / 2.5 - 120));
    s.Height = RoundHalfEven(s.Width * 1.5);
  }
  return s;
}

}  // namespace gamescreen
