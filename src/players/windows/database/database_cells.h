// The player database viewer's rows and cells without the window: which
// players a choice of filters lists, the identity cells, the headings and
// widths of a column code, and the text of every cell by its column
// keyword. Drawing a row writes back into its list entry: the recomputed
// salary (and the season year 2009 of a year without pro games) and, when
// a hitting column is shown, the one-time hitting rescale.
#pragma once

#include <string>
#include <vector>

#include "league/player_record.h"

namespace players {

// The viewer's statistics sets.
inline constexpr int ViewerReal = 1;
inline constexpr int ViewerReplay = 2;
// Marks of TeamShown, by team code 0..1288.
inline constexpr int TeamMarkCount = 1289;
// The built-in report layouts 1..18: the setup loader writes them afresh.
inline constexpr int LastBuiltInLayout = 18;
// Slots of a layout the viewer shows (slot 25 never).
inline constexpr int ViewerSlots = 24;

// What every cell reads besides the player.
struct CellContext {
  int StatSet = ViewerReal;
  bool HideRealStats = false;  // the rules' "Hide Real Stats"
  int OvertimeLossRule = 0;
};

// The keyword of a column code: its long label upper-cased, trailing blanks
// removed; empty for a code outside 0..400.
std::string ColumnKeyword(int code);

// The position text: "LW C", "F D", "G", or empty without flags.
std::string PositionText(const league::PlayerRecord& p);

// The salary the viewer shows, in thousands, recomputed from the real-life
// season, the ratings and the era of the player's season.
long long ViewerSalary(const league::PlayerRecord& p, int statSet);
// The row's frame: ViewerSalary stored into the entry's Salary; a season
// whose era holds no pro games takes its share from 2009 and the entry's
// season year becomes 2009.
void RecomputeSalary(league::PlayerRecord& p, int statSet);

// The one-time rescale of the hitting rating for the 16 listed seasons,
// marked done by HittingRescaleMarker 99 (set also in the other years).
void RescaleHittingRating(league::PlayerRecord& p);

// The text of one cell by its column keyword, the closing rules included
// (home and road cells empty with the "Real" set, ratings "NA" while real
// statistics are hidden). The salary cells show the entry's stored salary;
// "HITTING" rescales the entry first. A keyword without a case gives an
// empty cell.
std::string CellText(const std::string& keyword, league::PlayerRecord& p, const CellContext& c);

// Heading and width (twips, before the grid's scaling) of a slot's column.
struct ColumnHead {
  std::string Heading;
  int Width = 500;
};
ColumnHead HeadOfCode(int code);

// The viewer's filters, as the window's lists and boxes hold them.
struct RowFilter {
  int StatSet = ViewerReal;
  int ReportNumber = 0;
  std::vector<char> TeamShown = std::vector<char>(TeamMarkCount, 0);
  bool FreeAgents = false;  // the "Free Agents" box
  std::string Minimum;      // text of the minimum list
  std::string Position;     // text of the position list
  std::string FirstName, LastName;
  std::string FirstYear, LastYear;
};
// Whether the player gets a row.
bool RowListed(const league::PlayerRecord& p, const RowFilter& f);

// "Last,First", or "Last,F" when the display name is two characters longer
// than the last name.
std::string NameCell(const league::PlayerRecord& p);
// The team cell: the abbreviation of his team (of his old team for a former
// player), "ABC*" for a free agent whose original team was ABC.
std::string TeamCell(const league::PlayerRecord& p);

// The heading the rows of a layout are sorted by, chosen by the layout's
// name (upper-cased, trimmed); a name of no key sorts by points. The
// built-in goalie highs (13) and metrics (18) under their own names sort
// by saves and PDO.
std::string SortKeyOfLayout(const std::string& reportName, int reportNumber);
// Whether a layout sorts from the lowest ("Goalie": goals against average).
bool SortsAscending(const std::string& reportName);
// The "R vs R" layouts sort by team.
bool SortsByTeam(const std::string& reportName);

// Salary cells: thousands shown as whole currency units with grouping
// ("7,901,000"), empty for 0.
std::string GroupedSalary(long long thousands);

}  // namespace players
