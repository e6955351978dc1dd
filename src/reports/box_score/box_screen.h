// The box score screen inside the report viewer: draws the box report on
// show (viewer.Box, its text in ReportLines) into the viewer's box controls
// for the chosen section (viewer.BoxSection). The viewer calls it at the end
// of every drawing of a box kind, after its own header band.
#pragma once

namespace reports {

class QVSTATREPORT;

void DisplayBoxScore2014(QVSTATREPORT& viewer);

}  // namespace reports
