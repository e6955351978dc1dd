// The league reports window's team comparison tables, without a window:
// "General" (statistics per game or season totals), "Goals" (goals by
// manpower situation) and "Penalties", each with its totals row, and the
// fixed-width text of a table as shown ("View/Print"). The web site's team
// charts page builds the "General" table too. Counters out of their range
// are repaired in LeagueTeams once the "General" table is drawn.
#pragma once

#include <string>
#include <vector>

#include "reports/league_reports/standings.h"

namespace reports {

enum class CompareKind { General = 0, Goals = 1, Penalties = 2 };

struct CompareTable {
  std::vector<std::string> Headings;           // row 0, column 0 empty
  std::vector<int> Widths;                     // design widths in twips; hidden columns 0
  std::vector<std::vector<std::string>> Rows;  // data rows, each Headings.size() cells
  std::vector<std::string> Totals;             // the totals row, column 0 "Total"
};

// Teams marked in shown (index = team number, 0..288) that are in use and
// have played, in team-number order. With totals the "General" table shows
// season totals instead of figures per game (the other tables ignore it).
// The totals row covers the rows shown.
CompareTable BuildCompareTable(CompareKind kind, const TeamTable& teams, const std::vector<char>& shown, bool totals);

// After drawing the "General" table: a listed team's fights above 200, and
// of every team in use fights above 1000, power plays above 2000 (with
// their goals), power-play goals above 1000, times shorthanded above 1000
// (with the goals against) and those goals above 1000, become 0.
void RepairGeneralCounts(TeamTable& teams, const std::vector<char>& shown);

// Width of a column by its heading (the window's rule), before scaling.
int CompareColumnWidth(CompareKind kind, int column, const std::string& heading);

// The text report of a table as shown: headings, rows in their order and the
// column widths as drawn (twips); no totals row, no title line.
std::vector<std::string> CompareReportLines(const std::vector<std::string>& headings, const std::vector<int>& widths,
                                            const std::vector<std::vector<std::string>>& rows);

// The formats of the tables: "##0.0" one decimal, "##0.00" two, "###.000"
// (".908"), "###.0" (".7").
std::string Decimals(double v, int places);
std::string NoLeadingZero(double v, int places);

}  // namespace reports
