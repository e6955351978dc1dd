// The sections of the box score screen. Each cuts the fixed columns of the
// box text (and, for the team totals, the box record) into cells of the
// canvas, starting at the pen's RinkY and leaving it below its last row.
#pragma once

#include <string>
#include <string_view>

#include "reports/box_score/box_canvas.h"

namespace reports {

struct BoxFilm;

// Scoring summary and shootout attempts.
void BoxScoreScoring(BoxCanvas& c, const BoxGame& game);
// Penalty summary.
void BoxPenaltySummary(BoxCanvas& c, const BoxGame& game);
// Shots by period, the eleven game totals, stars, notables, game-winning
// goal and injuries.
void BoxTeamTotals(BoxCanvas& c, const BoxGame& game);
// One side's goaltenders (1 visitors, 2 home).
void BoxGoalieStats(BoxCanvas& c, const BoxGame& game, int side);
// One side's skaters.
void BoxScorePlayerStats(BoxCanvas& c, const BoxGame& game, int side);

// "m:ss" of a time of attack in seconds.
std::string BoxTimeOfAttack(int seconds);
// A side's share of the faceoffs, "##0.0".
std::string BoxFaceoffShare(int won, int otherWon);
// The skater table's column layout: "NEW", "OLD" or "BASIC".
std::string BoxPlayerLayout(const BoxGame& game);

// The captions of the nine section buttons.
std::string BoxSectionCaption(const BoxGame& game, int button);

// Draws section (a button caption) on a canvas whose pool is fresh: the
// sections in their order, each below the last. The film is drawn from
// film (loaded by the caller) with the search text.
void DrawBoxSection(BoxCanvas& c, const BoxGame& game, const std::string& section, const BoxFilm* film,
                    std::string_view search);

// The lowest edge of the cells drawn (top + 1.2 × height).
long BoxContentBottom(const BoxCanvas& c, double cellHeight);

// Font size and cell height of the box canvas for its width and the
// font step (0..2; anything else counts as 0).
double BoxFontSize(double canvasWidth, int fontStep);
double BoxRowHeight(double fontSize);

}  // namespace reports
