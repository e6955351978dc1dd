/*
 * Maintains the two history files and writes the listing grid as a text report. The maintenance
 * functions each hand a callback to a rewrite of the whole file: the callback may change the
 * record, its result says whether the row stays, and a captured counter becomes the return value.
 * EncyclopediaReportText prints the visible columns row by row, sums the columns by number and
 * lets Block set the totals at fixed positions.
 */
#include "reports/encyclopedia/encyclopedia_tools.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <set>
#include <tuple>

#include "league/record_file.h"
#include "players/history_files.h"
#include "teams/roster/roster_texts.h"

namespace reports {

namespace {

using league::PlayerRecord;

using DuplicateKey = std::tuple<std::string, std::string, int, int, int, long, int, int, long>;

// Two rows are duplicates when all nine parts agree: both names with case ignored, the season, and
// goals, penalty minutes and ice time of both blocks. The team is not part of the key.
DuplicateKey KeyOf(const PlayerRecord& p) {
  const league::StatLine& real = p.SeasonStats[league::StatSetReal];
  const league::StatLine& replay = p.SeasonStats[league::StatSetReplay];
  return {league::UpperCase(p.FirstName.str()),
          league::UpperCase(p.LastName.str()),
          p.SeasonYear,
          real.Goals,
          real.PenaltyMinutes,
          static_cast<long>(real.TimeOnIce),
          replay.Goals,
          replay.PenaltyMinutes,
          static_cast<long>(replay.TimeOnIce)};
}

// Gives exactly `width` characters: longer text loses its end, shorter text is filled with blanks.
std::string Padded(const std::string& s, std::size_t width) {
  std::string out = s.substr(0, width);
  out.resize(width, ' ');
  return out;
}

// The last `width` characters, right-aligned.
std::string RightField(const std::string& text, std::size_t width) {
  if (text.size() >= width) return text.substr(text.size() - width);
  return std::string(width - text.size(), ' ') + text;
}

// The width follows from the heading, so a column's cells and its heading line up. Headings not
// named here get 7.
std::size_t FieldWidth(const std::string& heading) {
  const std::string h = league::UpperCase(league::Trim(heading));
  if (h.empty() || h == "SOG" || h == "SVS") return 6;
  for (const char* w : {"G", "AST", "PTS", "PPG", "SHG", "PIM", "PEN", "GA"})
    if (h == w) return 5;
  for (const char* w : {"GP", "W", "L", "T", "OL", "SO"})
    if (h == w) return 4;
  return 7;
}

// Hidden columns have width 0 and are skipped. The first column is left-aligned in 18 characters
// plus a blank, the others are right-aligned to the width of their heading in row 0.
std::string GridLine(const ui::Grid& grid, int row, const ui::Grid& headings) {
  std::string line;
  for (int c = 0; c < grid.Cols(); ++c) {
    if (grid.ColWidth(c) == 0) continue;
    const std::string cell = league::Trim(grid.TextMatrix(row, c));
    if (c == 0)
      line += Padded(cell, 18) + " ";
    else
      line += RightField(cell, FieldWidth(headings.TextMatrix(0, c)));
  }
  return line;
}

// A plain total: its decimal form, a blank before it unless negative; a sum
// of the team listing's averages keeps its fraction (".5" without the 0).
std::string Plain(double total) {
  // Whole totals below 1e15 take the integer path; the rest are printed with up to 15 significant
  // digits, so 0.5 becomes " .5" and -0.5 becomes "-.5".
  if (total == std::floor(total) && std::fabs(total) < 1e15) return league::NumberText(std::llround(total));
  char digits[40];
  std::snprintf(digits, sizeof digits, "%.15g", std::fabs(total));
  std::string out = digits;
  if (out.rfind("0.", 0) == 0) out.erase(0, 1);
  return (total < 0 ? "-" : " ") + out;
}

// The totals block: fields of 7 at their start positions; a field left of
// the current position starts the next line.
class Block {
 public:
  // Keeps a reference to the report text, which must outlive the block. The shift moves every
  // field to the left.
  Block(std::string& text, int shift) : text_(text), shift_(shift) {}
  // Start positions count from 1. A field at 31 fills columns 31 to 37; one at 36 asked for after
  // that would overlap, so the line is written out and a new one begun.
  void Field(int start, const std::string& value) {
    const std::size_t at = static_cast<std::size_t>(std::max(1, start - shift_) - 1);
    if (line_.size() > at) {
      text_ += line_ + "\r\n";
      line_.clear();
    }
    line_.resize(at, ' ');
    line_ += RightField(value, 7);
  }
  // Adds the unfinished line without a line break. Without this call the last line of totals would
  // be missing.
  void End() { text_ += line_; }

 private:
  std::string& text_;
  int shift_;
  std::string line_;
};

}  // namespace


long CleanPlayerSeasons(const std::filesystem::path& file) {
  std::set<DuplicateKey> seen;
  long dropped = 0;
  players::RewritePlayerSeasons(file, [&](long, PlayerRecord& p) {
    // The insertion fails when the key was met before, so the first row of a group stays and later
    // ones are dropped.
    if (seen.insert(KeyOf(p)).second) return true;
    ++dropped;
    return false;
  });
  return dropped;
}

long MarkPlayerSeasonsDeleted(const std::filesystem::path& file, const std::vector<long>& records) {
  const std::set<long> wanted(records.begin(), records.end());
  long marked = 0;
  players::RewritePlayerSeasons(file, [&](long n, PlayerRecord& p) {
    // The set makes a record number listed twice count once. Every row is kept, so the record
    // numbers of the others do not shift.
    if (wanted.count(n) != 0) {
      p.TeamCode = 0;
      ++marked;
    }
    return true;
  });
  return marked;
}

long MarkTeamSeasonsDeleted(const std::filesystem::path& file, const std::vector<long>& records) {
  const std::set<long> wanted(records.begin(), records.end());
  long marked = 0;
  players::RewriteTeamSeasons(file, [&](long n, league::TeamRecord& t) {
    if (wanted.count(n) != 0) {
      // BuildRecordBook takes only team-seasons whose flag is 1, so a marked one no longer appears
      // there.
      t.InUse = 0;
      ++marked;
    }
    return true;
  });
  return marked;
}

long ReplaceTeamAbbreviation(const std::filesystem::path& file, const std::string& oldAbbrev,
                             const std::string& newAbbrev) {
  long changed = 0;
  players::RewritePlayerSeasons(file, [&](long, PlayerRecord& p) {
    // Case counts, and only the stored side is trimmed: an old abbreviation passed with outer
    // blanks matches nothing.
    if (league::Trim(p.EncyclopediaTeam.str()) == oldAbbrev) {
      // Filled or cut to three characters, so "NY" is stored as "NY ".
      p.EncyclopediaTeam = Padded(newAbbrev, 3);
      ++changed;
    }
    return true;
  });
  return changed;
}

long ReplacePlayerName(const std::filesystem::path& file, const std::string& oldFirst, const std::string& oldLast,
                       const std::string& newFirst, const std::string& newLast) {
  const std::string first = league::UpperCase(league::Trim(oldFirst)), last = league::UpperCase(league::Trim(oldLast));
  long changed = 0;
  players::RewritePlayerSeasons(file, [&](long, PlayerRecord& p) {
    // First and last name must both match. The comparison ignores case, but the new names are
    // stored with the case they were given.
    if (league::UpperCase(league::Trim(p.FirstName.str())) == first &&
        league::UpperCase(league::Trim(p.LastName.str())) == last) {
      p.FirstName = Padded(league::Trim(newFirst), 15);
      p.LastName = Padded(league::Trim(newLast), 15);
      ++changed;
    }
    return true;
  });
  return changed;
}

std::string EncyclopediaReportText(const ui::Grid& grid, ReportBlock block, bool career) {
  std::string text;
  // The grid serves as its own source of headings, so its row 0 must hold them.
  for (int r = 0; r < grid.Rows(); ++r) text += GridLine(grid, r, grid) + "\r\n";
  // A fixed 31 sums, starting at 0, keep the column numbers below valid even when the grid has
  // fewer columns. Hidden columns are summed too, though they are not printed.
  std::vector<double> sum(31, 0.0);
  for (int r = 0; r < grid.Rows(); ++r)
    for (int c = 0; c < std::min(grid.Cols(), 31); ++c)
      sum[static_cast<std::size_t>(c)] += ui::LeadingNumber(grid.TextMatrix(r, c));
  auto s = [&](int c) { return sum[static_cast<std::size_t>(c)]; };
  // Career listings move the whole totals block 14 positions to the left.
  Block out(text, career ? 14 : 0);
  if (block == ReportBlock::Skaters) {
    out.Field(31, Plain(s(3)));
    out.Field(41, Plain(s(5)));
    out.Field(53, Plain(s(7)));
    out.Field(65, Plain(s(9)));
    out.Field(78, Plain(s(11)));
    out.Field(90, Plain(s(13)));
    // Position 36 lies left of the line's end, so this field starts the second line of totals; the
    // calls must keep this order.
    out.Field(36, Plain(s(4)));
    out.Field(46, Plain(s(6)));
    out.Field(58, Plain(s(8)));
    // Ratios are formed from the summed columns rather than by averaging the rows, and a divisor
    // of 0 gives 0.
    out.Field(72, teams::FormatFixed(s(3) > 0 ? s(9) / s(3) : 0.0, 1));
    out.Field(85, teams::FormatFixed(s(11) > 0 ? s(4) / s(11) * 100 : 0.0, 1));
    out.Field(95, Plain(s(14)));
  } else {
    // Goals against per game; Sv% = saves / (saves + GA).
    out.Field(31, Plain(s(3)));
    out.Field(43, teams::FormatFixed(s(3) > 0 ? s(4) / s(3) : 0.0, 2));
    out.Field(56, teams::FormatThousandths(s(6) + s(4) > 0 ? s(6) / (s(6) + s(4)) : 0.0));
    out.Field(64, Plain(s(9)));
    out.Field(72, Plain(s(11)));
    out.Field(36, Plain(s(4)));
    out.Field(49, Plain(s(6)));
    out.Field(60, Plain(s(8)));
    out.Field(68, Plain(s(10)));
    out.Field(76, Plain(s(12)));
  }
  out.End();
  return text;
}

}  // namespace reports
