/*
 * Produces a team's statistics table by way of the shared grid builder and prints it as
 * fixed-width lines. TeamStatsGrid numbers the players, has BuildTeamGridSet make the "STATS"
 * columns and keeps the headings and rows; sorting and printing then work on that result, taking
 * the first cell of a row as the name.
 */
#include "reports/team_reports/team_grid.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "league/program_state.h"
#include "league/record_file.h"
#include "postgame/text_lines.h"
#include "ui/grid.h"

namespace reports {

namespace {

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::string TeamGridPositionText(const league::PlayerRecord& p) {
  const auto& f = p.PositionFlags;
  std::string text;
  // The first flag assigns and the next four append, so flags 4 and 5 give " D G"; no flag set
  // gives an empty text.
  if (f[1] == 1) text = " LW";
  if (f[2] == 1) text += " C";
  if (f[3] == 1) text += " RW";
  if (f[4] == 1) text += " D";
  if (f[5] == 1) text += " G";
  if (f[1] == 1 && f[2] == 1 && f[3] == 1) text = " F";
  if (f[1] == 1 && f[2] == 1 && f[3] == 1 && f[4] == 1) text = " SK";
  return text;
}

// The early return keeps zero points out of the division. For example, 500 seconds for 4 points
// are 125 each, shown as "2:05".
std::string IceTimePerPoint(long seconds, int points) {
  if (points < 1 || seconds <= 0) return "-";
  const double x = static_cast<double>(seconds) / points;
  const long m = static_cast<long>(x / 60);
  const long sec = static_cast<long>(x - 60.0 * m);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%ld:%02ld", m, sec);
  return buf;
}

TeamGrid TeamStatsGrid(const league::TeamRecord& team, const std::vector<league::PlayerRecord>& players, int statSet) {
  std::vector<TeamGridPlayer> listed;
  // The size is read before the push, so the numbers run from 1 in the order the players were
  // passed.
  for (const league::PlayerRecord& p : players) listed.push_back({static_cast<int>(listed.size()) + 1, p});
  TeamGridSet set = BuildTeamGridSet("STATS", team, listed, statSet);
  // The set is local and not used again, so its vectors are moved, not copied.
  return TeamGrid{std::move(set.Headings), std::move(set.Rows)};
}

// A result below 0 puts a before b, and names that compare equal keep their order. Each row needs
// at least one cell, as the first is read unchecked.
void SortTeamGridByName(TeamGrid& grid) {
  std::stable_sort(grid.Rows.begin(), grid.Rows.end(),
                   [](const auto& a, const auto& b) { return ui::CompareGenericCells(a[0], b[0]) < 0; });
}

std::vector<std::string> TeamGridLines(const TeamGrid& grid) {
  std::vector<std::string> lines;
  auto line = [&](const std::vector<std::string>& cells) {
    std::string out;
    // Stops at the shorter of the two, so a cell without a heading is not printed.
    for (std::size_t c = 0; c < cells.size() && c < grid.Headings.size(); ++c) {
      const std::string key = Upper(league::Trim(grid.Headings[c]));
      if (key == "HIDDEN") continue;
      const std::string text = league::Trim(cells[c]);
      out += c == 0 ? postgame::Left(text, 12) : postgame::Right(std::string(7, ' ') + text, key == "PROD" ? 7 : 5);
    }
    return out;
  };
  lines.push_back(line(grid.Headings));
  for (const auto& r : grid.Rows) lines.push_back(line(r));
  return lines;
}

}  // namespace reports
