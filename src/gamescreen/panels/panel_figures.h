// What the panels show, worked out from the game state: grid texts, the
// penalty-box order, the analysis figures, the potential line. Nothing here
// changes the game but the analysis's evaluate-only runs; the panels of
// panels.h put the results on the form.
// Grids are passed in, so each is filled and checked on its own.
#pragma once

#include <string>
#include <vector>

#include "league/record.h"
#include "league/team_file.h"
#include "ui/controls.h"
#include "ui/grid.h"

namespace gamescreen {

// The league team record of a game side (1 visitors, 2 home); null when
// the side has no team.
const league::TeamRecord* GameTeamRecord(int side);
// Whether the panels and the rink draw now: a game shown on an existing
// game screen.
bool ScreenDrawing();

// --- lineup tab ---
struct LineupGrids {
  league::Arr<ui::Grid*, 0, 2> TeamGrid{}, TeamRatingGrid{}, PenaltyBoxGrid{};
};
// Both sides' lineup, rating and penalty-box grids from the live game.
void FillTeamLineupGrid(LineupGrids& grids);
// Whether the home side's pending faceoff lineup is kept from view.
bool HomeLineupMasked();
// A marker, photo or row of that player is kept from view for it.
bool PendingHomeLineupHidden(int side, int position);

// --- penalty box beside the clock ---
// A side's players in the box, least time left first, at most six.
struct PenaltyBoxEntry {
  int Slot = 0;
  std::string Caption;  // " name time "
};
std::vector<PenaltyBoxEntry> PenaltyBoxListing(int side);

// --- analysis tab ---
struct AnalysisColumn {
  long Shot = 0, Setup = 0, ZoneMove = 0, PenaltyDef = 0, PenaltyOff = 0, PenaltyBoth = 0;
  double NeutralShare = 0, DefenseShare = 0, RushShare = 0;
};
// The 13 figure texts of one column (rows 1..13; separators empty).
league::Arr<std::string, 1, 13> AnalysisFigures(const AnalysisColumn& c);
struct AnalysisOption {
  std::string Caption, Call;
  bool Hidden = false;
};
// The four options on offer in the current situation.
league::Arr<AnalysisOption, 1, 4> AnalysisOptions();
// The chart a call would give, from the engine's evaluate-only run of the
// coming play; the call and the run's switches are put back afterwards.
AnalysisColumn EvaluateAnalysisCall(const std::string& call);

// --- potential line ---
// "Potential 12.3     O-6.5   D-4.0   Fore-2" for the attacking side.
std::string PlayPotentialText(int attacker);

// --- score ticker ---
struct TickerEntry {
  enum KindOf { InProgress, Final, Later } Kind = Later;
  int Visitor = 0, Home = 0;
  league::Arr<std::string, 1, 4> Lines;  // a later entry uses three
  league::Arr<long, 1, 2> Fore{}, Back{};  // lines 2 (visitors) and 3 (home)
};
// The other games of today at the current game's ticker slot: in progress,
// then final, then later; each team listed once, the current game never.
std::vector<TickerEntry> TickerEntries();

// --- team comparison beside the horizontal rink ---
// Labels and figures of a side's eight rows.
league::Arr2<std::string, 0, 7, 0, 1> TeamComparisonCells(int side);

// --- skater statistics tabs ---
// Fills a side's grid: statSet 3 the game in progress, 1 real, 2 replay.
void FillSkaterStatGrid(ui::Grid& grid, int side, int statSet);

// --- shootout ---
// The shootout grid's cells (3 rows, 11 columns) for the rounds so far.
void FillShootoutGrid(ui::Grid& grid);

// --- edge photos ---
// The size of a rink-edge photo beside a rink picture of that height, with
// the rink's Left on the form; never negative.
struct EdgePhotoSize {
  long Width = 0, Height = 0;
};
EdgePhotoSize EdgePhotoSizeFor(double rinkHeight, double rinkLeft);

}  // namespace gamescreen
