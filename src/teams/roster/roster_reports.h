// The roster window's text reports on the team in hand: "Roster" (the grid
// as shown), "Salary", "Real vs Replay", "Draft" and "Game Plan". Each is
// written to the league's "VZ.txt" and handed to the report router.
#pragma once

#include <string>
#include <vector>

#include "league/player_record.h"
#include "teams/lines/line_grids.h"

namespace teams {

// The report file's print layout: items one after another, Tab(n) to
// column n (a new line when the line is already past it), Spc(n) blanks.
class ReportLine {
 public:
  ReportLine& Add(const std::string& text);
  ReportLine& Tab(int column);
  ReportLine& Spc(int n);
  // The line, or the lines when a Tab wrapped.
  std::vector<std::string> Lines() const;

 private:
  std::vector<std::string> done_;
  std::string current_;
};
// A number as decimal text, one leading blank when not negative, blanks in
// front, the rightmost `width` characters kept.
std::string RightAligned(long long value, int width);
// A whole number with thousands separators and at least `minDigits` digits
// ("##,##0" is 1, "###,###,000" is 3).
std::string GroupedNumber(long long value, int minDigits = 1);
// " LW C", all three forwards "F", then " D", " G", trimmed.
std::string PositionsText(const league::PlayerRecord& p);

// Report texts of the team in the slot.
std::vector<std::string> SalaryReportLines(int team, int slot);
std::vector<std::string> DraftReportLines(int team, int slot);
std::vector<std::string> GamePlanReportLines(int team, int slot);
// rows: the roster slots of the roster grid's rows, in the order shown.
std::vector<std::string> RealVsReplayLines(int team, int slot, const std::vector<int>& rows);
// The roster grid as shown: row 0 the headings, column 0 the roster slot;
// `statusTab` adds the team salary and leaves the last column out.
std::vector<std::string> RosterReportLines(int team, int slot, const GridTexts& grid, bool statusTab);

// Writes the lines to "VZ.txt" (replacing it), sets ReportKind and calls
// the router, with ReportFlagA 1 around the call when `keepOpeningPage`.
void PublishReport(const std::string& kind, const std::vector<std::string>& lines, bool keepOpeningPage);

// The menu commands. Salary works on the slot's game team during a game;
// Real vs Replay refuses in a league whose real statistics are hidden.
void SalaryReportCommand();
void DraftReportCommand();
void GamePlanReportCommand();
void RealVsReplayCommand(const std::vector<int>& rows);
void RosterReportCommand(const GridTexts& grid, bool statusTab);

}  // namespace teams
