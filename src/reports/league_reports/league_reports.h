// The main window's league-wide text reports: records, injuries,
// suspensions, transactions, salaries, highlights, top performances, the
// quick league report and team versus team. Each builder returns the
// report's lines from the league's files; each command writes them to
// "VZ.txt" with its kind and hands them to the router. None of them loads a
// team into a slot or changes the current team.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace reports {

// What the league reports window provides for the quick league report;
// unset parts are left out of it.
struct LeagueReportsPort {
  // The standings by division (false) or conference (true), as lines.
  std::function<std::vector<std::string>(bool conference)> Standings;
  // The power rankings: team, rating and record text per place from 1.
  struct PowerPlace {
    int Team = 0;
    double Rating = 0;
    std::string Record;
  };
  std::function<std::vector<PowerPlace>()> PowerRankings;
  // The main window's opening page painted again.
  std::function<void()> PaintNews;
};
LeagueReportsPort& LeagueReportsLinks();

// Writes the lines to the league folder's "VZ.txt" and sets ReportKind.
void WriteReport(const std::vector<std::string>& lines, const std::string& kind);
// WriteReport, then the router.
void PublishReport(const std::vector<std::string>& lines, const std::string& kind);

// Record book of the records folder: players (slots 1..200) or teams.
std::vector<std::string> IndividualRecordsLines();
std::vector<std::string> TeamRecordsLines();
std::vector<std::string> InjuriesLines();
std::vector<std::string> SuspensionsLines();
std::vector<std::string> TransactionsLines();
// Each team in use (number order) with the salary values of its loaded
// roster, in thousands; then the report of those totals, largest first.
struct TeamSalary {
  int Team = 0;
  long long Total = 0;
};
std::vector<TeamSalary> TeamSalaryTotals();
std::vector<std::string> TeamSalariesLines(std::vector<TeamSalary> totals);
std::vector<std::string> TeamSalariesLines();
std::vector<std::string> TopPlayerSalariesLines();
std::vector<std::string> HighlightsLines();
std::vector<std::string> TopPerformancesLines();
std::vector<std::string> QuickLeagueReportLines();
std::vector<std::string> TeamVsTeamLines();

// The menu commands.
void LeagueRecordsCommand();
void AllTimeRecordsCommand();
void InjuriesCommand();
void SuspensionsCommand();
void TransactionsCommand();
void TeamSalariesCommand();
void TopPlayerSalariesCommand();
void HighlightsCommand();
void TopPerformancesCommand();
void QuickLeagueReportCommand();
void TeamVsTeamCommand();

// Formatting shared with the tests: v with thousands separators
// ("###,###,###,##0"), and a save fraction x 10000 as "#.000".
std::string GroupedNumber(long long v);
std::string SaveFraction(int stored);

}  // namespace reports
