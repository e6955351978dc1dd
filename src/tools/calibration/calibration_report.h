// The league calibration report: every team in use of the open league is
// loaded into team slot 1 and its players' real-life (set 1) and replay
// (set 2) figures summed; the report sets the league's rates, real beside
// replay, beside reference figures of real seasons. A maker's tool, offered
// only while the developer folder exists.
#pragma once

#include <string>
#include <vector>

#include "tools/calibration/calibration_totals.h"

namespace tools::calibration {

// The walk over teams 1..80 in use, with the fix-ups that follow it. Loads
// each team into slot 1 (the league date is kept); nothing is saved.
CalibrationTotals WalkLeague();
// The era rows and event counters of the open league.
ReportInputs OpenLeagueInputs();
// The walk and the whole report; team slot 1 and its game team (set to team
// 1 first) are left as the walk's loads leave them, StatSet at 3, where the
// walk's stat-set loop ends.
std::vector<std::string> CalibrationReportLines();

}  // namespace tools::calibration
