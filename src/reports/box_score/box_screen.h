// The box score screen inside the report viewer: the box report on show
// (viewer.Box, its text in ReportLines) in the viewer's box controls. The
// viewer sets the screen up and draws it at the end of every drawing of a
// box kind, after its own header band; a section button only draws.
#pragma once

#include <string>

namespace reports {

class QVSTATREPORT;

// Line score, viewport, canvas and buttons from the window's present size;
// the section chosen last becomes viewer.BoxSection.
void SetupBoxScore2014(QVSTATREPORT& viewer);
// The section viewer.BoxSection on the canvas.
void DisplayBoxScore2014(QVSTATREPORT& viewer);
// The headline of the game on show: the teams' names and final scores, the
// shootout's winner one goal up (the stored box, or the game in hand).
std::string BoxScreenHeadline(QVSTATREPORT& viewer);

}  // namespace reports
