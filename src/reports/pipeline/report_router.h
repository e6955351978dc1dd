// The report router: shows the report text file "VZ.txt" of the league
// folder by ReportKind, in the viewer (mode 0), with the desktop's default
// program (1) or as the HTML page "TEMPVZ.htm" in the browser (2); the box
// kinds take the box choice of the setup, the others the report choice.
// The main window's StatReportXXX runs it and then repaints its opening
// screen; the windows below reach that through their ShowReport links.
#pragma once

#include <functional>

namespace reports {

// The mode for the report now in the file: BoxOutputMode for a kind
// beginning "BOX", else ReportOutputMode.
int ReportMode();

// Shows the report by ReportMode. When the desktop's program cannot open the
// file or page, the user is told and the viewer shows the report instead.
void RouteReport();

// The main window's StatReportXXX, which the report producers call; until
// it is installed, RouteReport alone.
void StatReport();
void SetStatReport(std::function<void()> router);
// Forgets that the user was told the desktop opens no report (a new run).
void ResetReportRouter();

}  // namespace reports
