/*
 * Builds one team's statistics as a table of text cells and lays it out as fixed-width lines.
 * TeamRosterPlayers reads the players, TeamStatsGrid turns them into rows in the order given,
 * SortTeamGridByName reorders those rows, and TeamGridLines cuts each cell to its column's width.
 * Headings and cells are matched by position alone, so a column added to one must be added at the
 * same place in the other.
 */
#include "reports/team_grid.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "league/program_state.h"
#include "league/record_file.h"
#include "postgame/text_lines.h"

namespace reports {

namespace {

namespace fs = std::filesystem;

// With the city put in front, these 21 headings match the 22 cells of a row; the 21 used when they
// are copied must change with the array. The padding blanks are trimmed again by TeamGridLines.
const char* const kStatsHeadings[21] = {" Pos",  " GP",  "  G", "   A",  "   P", "+/-",  " PIM",
                                        "  TOI", "T/GP", "SOG", " S%",   "PPG",  "SHG",  " PROD",
                                        "Shft",  "MsS",  "GvA", " Hits", " BkS", " TkA", " FO%"};

std::string OneDecimalText(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

// The cast to unsigned char is needed because std::toupper is undefined for negative values, which
// bytes above 127 can have as plain char.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::vector<league::PlayerRecord> TeamRosterPlayers(int team) {
  std::vector<league::PlayerRecord> out;
  // Checked first because the number indexes LeagueTeams below. A bad number and a missing players
  // file both give an empty list, not an error.
  if (!league::IsTeamNumber(team)) return out;
  const fs::path path = league::LeagueFile(league::PlayersFileName);
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return out;
  league::RecordFile file(path, league::PlayerRecordLength);
  const long count = league::PlayersToRead(file);
  const league::TeamRecord& r = league::Teams().LeagueTeams[team];
  for (int slot = 1; slot <= 50; ++slot) {
    const long n = r.RosterPlayers[slot];
    // Record numbers start at 1, so a slot holding 0 or a number past the last player to read is
    // skipped.
    if (n < 1 || n > count) continue;
    league::PlayerRecord p;
    league::GetPlayer(file, n, p);
    // The player's own record has the last word: a slot that names a player with another team code
    // is left out.
    if (p.TeamCode == team) out.push_back(p);
  }
  return out;
}

std::string TeamGridPositionText(const league::PlayerRecord& p) {
  const auto& f = p.PositionFlags;
  std::string text;
  if (f[1] == 1) text = " LW";
  if (f[2] == 1) text += " C";
  if (f[3] == 1) text += " RW";
  if (f[4] == 1) text += " D";
  if (f[5] == 1) text += " G";
  // These two lines replace the text built so far and must stay in this order: flags 1 to 3 give "
  // F", and flag 4 on top of them turns that into " SK". Flags 1 and 2 alone keep " LW C".
  if (f[1] == 1 && f[2] == 1 && f[3] == 1) text = " F";
  if (f[1] == 1 && f[2] == 1 && f[3] == 1 && f[4] == 1) text = " SK";
  return text;
}

// Fractions of a second are cut, not rounded, so the seconds part does not reach 60: 3700 seconds
// for 3 points are 1233.3 each, shown as "20:33".
std::string IceTimePerPoint(long seconds, int points) {
  if (points < 1 || seconds <= 0) return "-";
  const double x = static_cast<double>(seconds) / points;
  const long m = static_cast<long>(x / 60);
  const long sec = static_cast<long>(x - 60.0 * m);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%ld:%02ld", m, sec);
  return buf;
}

// The caller must pass a valid statSet, as it indexes SeasonStats unchecked.
TeamGrid TeamStatsGrid(const league::TeamRecord& team, const std::vector<league::PlayerRecord>& players, int statSet) {
  TeamGrid grid;
  grid.Headings.push_back(team.City.str());
  grid.Headings.insert(grid.Headings.end(), kStatsHeadings, kStatsHeadings + 21);
  for (const league::PlayerRecord& p : players) {
    const league::StatLine& s = p.SeasonStats[statSet];
    // Also keeps the time per game below from dividing by zero.
    if (s.GamesPlayed == 0) continue;
    if (p.PositionFlags[5] == 1 && s.Goals == 0 && s.Assists == 0) continue;
    const int points = s.Goals + s.Assists;
    const int faceoffs = s.FaceoffsWon + s.FaceoffsLost;
    grid.Headings[1] = "  Pos";  // the heading once a row is written
    // The cells follow the heading order. Total ice time is in whole minutes, with halves going to
    // the even number in the default rounding mode: 150 seconds give 2. A ratio without a base is
    // "-": 5 goals on 40 shots give "12.5", no shots give "-".
    grid.Rows.push_back({
        league::RTrim(p.ShortName.str()),
        TeamGridPositionText(p),
        std::to_string(s.GamesPlayed),
        std::to_string(s.Goals),
        std::to_string(s.Assists),
        std::to_string(points),
        std::to_string(s.PlusMinus),
        std::to_string(s.PenaltyMinutes),
        std::to_string(static_cast<long>(std::nearbyint(s.TimeOnIce / 60.0))),
        OneDecimalText(s.TimeOnIce / 60.0 / s.GamesPlayed),
        std::to_string(s.ShotsOnGoal),
        s.ShotsOnGoal > 0 ? OneDecimalText(100.0 * s.Goals / s.ShotsOnGoal) : "-",
        std::to_string(s.PowerPlayGoals),
        std::to_string(s.ShortHandedGoals),
        IceTimePerPoint(s.TimeOnIce, points),
        std::to_string(s.Shifts),
        std::to_string(s.MissedShots),
        std::to_string(s.Giveaways),
        std::to_string(s.Hits),
        std::to_string(s.BlockedShots),
        std::to_string(s.Takeaways),
        faceoffs >= 1 ? OneDecimalText(100.0 * s.FaceoffsWon / faceoffs) : "-",
    });
  }
  return grid;
}

// Compares bytes, so capitals sort before small letters; players with equal names keep their
// roster order.
void SortTeamGridByName(TeamGrid& grid) {
  std::stable_sort(grid.Rows.begin(), grid.Rows.end(), [](const auto& a, const auto& b) { return a[0] < b[0]; });
}

std::vector<std::string> TeamGridLines(const TeamGrid& grid) {
  std::vector<std::string> lines;
  auto line = [&](const std::vector<std::string>& cells) {
    std::string out;
    for (std::size_t c = 0; c < cells.size() && c < grid.Headings.size(); ++c) {
      // The key comes from the heading for data rows too, so a hidden column drops out of every
      // line and the rest stay aligned.
      const std::string key = Upper(league::Trim(grid.Headings[c]));
      if (key == "HIDDEN") continue;
      const std::string text = league::Trim(cells[c]);
      // Seven blanks in front give Right enough to cut from even when the cell is empty: "12"
      // becomes "   12". A text longer than its width loses characters on the left.
      out += c == 0 ? postgame::Left(text, 12) : postgame::Right(std::string(7, ' ') + text, key == "PROD" ? 7 : 5);
    }
    return out;
  };
  lines.push_back(line(grid.Headings));
  for (const auto& r : grid.Rows) lines.push_back(line(r));
  return lines;
}

}  // namespace reports
