/*
 * Finds past player and team seasons in the history files that match a filter and turns them into
 * text grids of headers, column widths, sorted rows, a count label and a totals row. A player
 * search tests each record with PassesRow, adds the chosen statistics block into Sums, applies the
 * minimums and formats cells. In a career search the records are first gathered in memory and then
 * summed by name. The totals are worked out from the finished cell texts, not from the records, so
 * headers, cells and the fixed column numbers in the totals code have to keep the same order.
 */
#include "reports/encyclopedia/encyclopedia.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "league/file_door.h"
#include "league/record_file.h"
#include "teams/roster/roster_texts.h"
#include "ui/grid.h"

namespace reports {

namespace {

using league::PlayerRecord;

std::string Num(long long v) { return std::to_string(v); }

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
  return s;
}

bool HasText(const std::string& s) { return s.find_first_not_of(' ') != std::string::npos; }

// Only the stored name is trimmed; blank typed text matches everything. Letter case is ignored:
// "smi" finds "Smith", while "Smithson" does not, being longer than the stored name.
bool PrefixMatches(const std::string& typed, const std::string& stored) {
  if (!HasText(typed)) return true;
  const std::string want = Upper(typed);
  const std::string have = Upper(league::Trim(stored));
  return have.size() >= want.size() && have.compare(0, want.size(), want) == 0;
}

// Wide sums of one player's chosen block.
struct Sums {
  // Seconds holds time on ice in seconds; minutes are derived only when a cell or a minimum needs
  // them.
  long long Games = 0, Goals = 0, Assists = 0, PlusMinus = 0, PenaltyMinutes = 0, Seconds = 0, Shots = 0;
  long long PowerPlayGoals = 0, ShortHandedGoals = 0, GoalsAgainst = 0, Wins = 0, Losses = 0, Saves = 0, Shutouts = 0,
            Ties = 0, OvertimeLosses = 0, PenaltyShotsFaced = 0, PenaltyShotGoalsAgainst = 0;
  void Add(const league::StatLine& s) {
    Ties += s.Ties;
    OvertimeLosses += s.OvertimeLosses;
    PenaltyShotsFaced += s.PenaltyShotsFaced;
    PenaltyShotGoalsAgainst += s.PenaltyShotGoalsAgainst;
    Games += s.GamesPlayed;
    Goals += s.Goals;
    Assists += s.Assists;
    PlusMinus += s.PlusMinus;
    PenaltyMinutes += s.PenaltyMinutes;
    Seconds += s.TimeOnIce;
    Shots += s.ShotsOnGoal;
    PowerPlayGoals += s.PowerPlayGoals;
    ShortHandedGoals += s.ShortHandedGoals;
    GoalsAgainst += s.GoalsAgainst;
    Wins += s.Wins;
    Losses += s.Losses;
    Saves += s.Saves;
    Shutouts += s.Shutouts;
  }
};

bool MeetsMinimums(const Sums& s, const SkaterFilter& f) {
  auto fails = [](double minimum, double value) { return minimum > 0 && minimum > value; };
  const double share =
      s.GoalsAgainst + s.Saves > 0 ? static_cast<double>(s.Saves) / static_cast<double>(s.GoalsAgainst + s.Saves) : 0;
  return !(fails(f.MinGames, s.Games) || fails(f.MinGoals, s.Goals) || fails(f.MinAssists, s.Assists) ||
           fails(f.MinPoints, s.Goals + s.Assists) || fails(f.MinPenaltyMinutes, s.PenaltyMinutes) ||
           fails(f.MinMinutes, s.Seconds / 60.0) || fails(f.MinWins, s.Wins) || fails(f.MinLosses, s.Losses) ||
           fails(f.MinShutouts, s.Shutouts) || fails(f.MinSaves, s.Saves) || fails(f.MinSavePercent, share));
}

// Every test but the minimums.
bool PassesRow(const PlayerRecord& p, const SkaterFilter& f, int set) {
  if (p.TeamCode < 1 || p.TeamCode > league::MaxTeams) return false;
  // The goalie listing takes every row whose goalie flag is set; the skater
  // listing leaves out the flag 1 rows.
  if (f.Goalies ? p.PositionFlags[5] == 0 : p.PositionFlags[5] == 1) return false;
  if (league::Trim(p.LastName.str()).empty() || league::Trim(p.ShortName.str()).empty()) return false;
  if (!PrefixMatches(f.First, p.FirstName.str()) || !PrefixMatches(f.Last, p.LastName.str())) return false;
  // With no abbreviation filled in there is no team test. Once one is filled in, blank entries are
  // compared too, so a record without a team text matches a blank entry.
  if (std::any_of(f.Abbrevs.begin(), f.Abbrevs.end(), HasText)) {
    const std::string own = Upper(league::Trim(p.EncyclopediaTeam.str()));
    if (std::none_of(f.Abbrevs.begin(), f.Abbrevs.end(),
                     [&](const std::string& a) { return Upper(league::Trim(a)) == own; }))
      return false;
  }
  // A year of 0 leaves that end of the range open; both ends are inclusive.
  if (f.StartYear > 0 && p.SeasonYear < f.StartYear) return false;
  if (f.LastYear > 0 && p.SeasonYear > f.LastYear) return false;
  // Real and Replay listings take only records without the playoff mark, Playoff listings only
  // those with it.
  if (players::IsPlayoffRow(p) != (f.Kind == StatsKind::Playoff)) return false;
  if (f.Draft && !players::IsDraftTeamRow(p)) return false;
  if (p.SeasonYear < (f.Goalies ? 1900 : 1920) || p.SeasonYear > 2100) return false;
  // Games are looked up in the chosen block, so a record with replay games alone does not show up
  // in a Real listing.
  if (p.SeasonStats[set].GamesPlayed == 0) return false;
  // Only the kinds "P" and "C" can be switched off; a record of another kind passes whatever Pro
  // and College say.
  const std::string level = p.PlayerKind.str();
  if (level == "P" && !f.Pro) return false;
  if (level == "C" && !f.College) return false;
  return true;
}

// Gives "Smith,John", without a blank after the comma. The text is the first cell, the sort key
// and the name by which a career counts as already listed.
std::string NameCell(const PlayerRecord& p) {
  return league::Trim(p.LastName.str()) + "," + league::Trim(p.FirstName.str());
}

// These cells fill columns 3 to 14 of the skater headers in this order, and SkaterTotals reads
// columns 3, 4, 9 and 11 by number. Minutes are cut to whole ones but the per-game time is not:
// 1,250 seconds in one game give 20 and 20.8.
std::vector<std::string> SumCells(const Sums& s) {
  return {
      Num(s.Games),
      Num(s.Goals),
      Num(s.Assists),
      Num(s.Goals + s.Assists),
      Num(s.PlusMinus),
      Num(s.PenaltyMinutes),
      Num(s.Seconds / 60),
      teams::FormatFixed(s.Games > 0 ? s.Seconds / 60.0 / static_cast<double>(s.Games) : 0.0, 1),
      Num(s.Shots),
      teams::FormatFixed(s.Shots > 0 ? 100.0 * static_cast<double>(s.Goals) / static_cast<double>(s.Shots) : 0.0, 1),
      Num(s.PowerPlayGoals),
      Num(s.ShortHandedGoals)};
}

// Passes on a fraction of shots stopped, 0 when there were no shots, which avoids a division by
// zero.
std::string SavePercent(long long saves, long long goalsAgainst) {
  return teams::FormatThousandths(
      saves + goalsAgainst > 0 ? static_cast<double>(saves) / static_cast<double>(saves + goalsAgainst) : 0.0);
}

// Goals against per 60 minutes on ice, or per game without time on ice.
std::string GoalsAgainstAverage(long long goalsAgainst, long long seconds, long long games) {
  // Five goals against in 7,200 seconds give 5 × 3600 / 7200 = 2.50.
  if (seconds > 0)
    return teams::FormatFixed(static_cast<double>(goalsAgainst) * 3600.0 / static_cast<double>(seconds), 2);
  return teams::FormatFixed(games > 0 ? static_cast<double>(goalsAgainst) / static_cast<double>(games) : 0.0, 2);
}

// A goalie listing's number: a blank before it unless negative.
std::string Signed(long long v) { return (v >= 0 ? " " : "") + Num(v); }

// These cells fill columns 3 to 15 of the goalie headers. The last one keeps raw seconds, because
// GoalieTotals needs them to work out the average for the whole listing. The cell before it is the
// share of penalty shots stopped: 4 faced and 1 scored give 0.75.
std::vector<std::string> GoalieCells(const Sums& s, bool career) {
  return {career ? Num(s.Games) : Signed(s.Games),
          Signed(s.GoalsAgainst),
          GoalsAgainstAverage(s.GoalsAgainst, s.Seconds, s.Games),
          Signed(s.Saves),
          SavePercent(s.Saves, s.GoalsAgainst),
          Signed(s.Wins),
          Signed(s.Losses),
          Signed(s.Ties),
          Signed(s.OvertimeLosses),
          Signed(s.Shutouts),
          Signed(s.PenaltyShotGoalsAgainst),
          teams::FormatThousandths(s.PenaltyShotsFaced > 0
                                       ? static_cast<double>(s.PenaltyShotsFaced - s.PenaltyShotGoalsAgainst) /
                                             static_cast<double>(s.PenaltyShotsFaced)
                                       : 0.0),
          Signed(s.Seconds)};
}

// A sum's decimal text: whole numbers without a point, others as they are.
std::string SumText(double v) {
  // The size limit keeps the cast within the range of long long; larger sums go through the %.12g
  // text below.
  if (v == std::floor(v) && std::fabs(v) < 1e15) return Num(static_cast<long long>(v));
  char text[40];
  std::snprintf(text, sizeof text, "%.12g", v);
  std::string out = text;
  // Drops the zero before the point: "0.75" becomes ".75", and on the next line "-0.5" becomes
  // "-.5".
  if (out.rfind("0.", 0) == 0) out.erase(0, 1);
  if (out.rfind("-0.", 0) == 0) out.erase(1, 1);
  return out;
}

// Truncated to nothing, as a career row's totals start from the scratch
// file's empty first record; the empty file stays. A file that cannot be
// made changes no total.
void EmptyScratchRecord(const std::filesystem::path& file) {
  // Without a scratch path no file is touched.
  if (file.empty()) return;
  try {
    league::EmptyFile(file);
  } catch (const league::FileError&) {
  }
}

// What a career search keeps of each record.
struct SeasonRow {
  bool Passes = false;  // every row test but the minimums
  bool Playoff = false;
  // Kept apart from Passes because a record that fails the filter can still be summed into a
  // career that an earlier record opened. For skaters, Playoff and TeamCode then decide whether it
  // counts.
  int TeamCode = 0;
  int Year = 0;
  std::string Name;  // the listing key: trimmed last name, ",", trimmed first name
  league::StatLine Stats;
};

}  // namespace

// Counts records, not people: a player with two records in a year counts twice, and playoff
// records count too. A year without a valid record gets no entry.
SeasonCounts CountSeasons(const players::HistoryFiles& files) {
  SeasonCounts c;
  players::ForEachPlayerSeason(files.Players, [&](long, const PlayerRecord& p) {
    if (p.TeamCode != 0 && p.TeamCode <= league::MaxTeams && p.SeasonYear >= 1920 && p.SeasonYear <= 2100)
      ++c.Players[p.SeasonYear];
  });
  players::ForEachTeamSeason(files.Teams, [&](long, const league::TeamRecord& t) {
    if (t.InUse == 1 && t.SeasonYear >= 1880 && t.SeasonYear <= 2100) ++c.Teams[t.SeasonYear];
  });
  return c;
}

std::vector<std::string> SeasonListEntries(const SeasonCounts& counts) {
  // Merges both counts in rising year order. Indexing a missing year creates the pair 0, 0, so a
  // year found in one file alone keeps 0 for the other and gets the shorter text.
  std::map<int, std::pair<long, long>> years;
  for (const auto& [y, n] : counts.Players) years[y].first = n;
  for (const auto& [y, n] : counts.Teams) years[y].second = n;
  std::vector<std::string> out;
  for (const auto& [y, pt] : years) {
    const auto [p, t] = pt;
    if (p > 0 && t > 0)
      out.push_back(Num(y) + " (Players-" + Num(p) + ", Teams-" + Num(t) + ")");
    else if (p > 0)
      out.push_back(Num(y) + " (Players-" + Num(p) + ")");
    else if (t > 0)
      out.push_back(Num(y) + " (Team-" + Num(t) + ")");
  }
  if (out.empty()) return {"None"};
  // The size is taken before the line is added: two years give "Seasons: All 2" as the third
  // entry.
  out.push_back("Seasons: All " + Num(static_cast<long long>(out.size())));
  return out;
}

std::string SeasonListText(const SeasonCounts& counts) {
  const std::vector<std::string> entries = SeasonListEntries(counts);
  // A list with seasons has at least two entries, a year and the closing count, so a single entry
  // can only be "None". The closing line is subtracted below.
  if (entries.size() == 1) return "None";
  return "Seasons:" + Num(static_cast<long long>(entries.size()) - 1);
}

// Playoff listings read the replay block as well; what sets them apart is the record's playoff
// mark, tested in PassesRow.
int StatsSetFor(StatsKind kind) { return kind == StatsKind::Real ? league::StatSetReal : league::StatSetReplay; }

std::string FoundLabel(long count) { return Num(count) + (count == 1 ? " Record Found" : " Records Found"); }
std::string FoundLabelAlwaysPlural(long count) { return Num(count) + " Records Found"; }

Listing SearchSkaters(const std::filesystem::path& playersFile, const SkaterFilter& f) {
  const int set = StatsSetFor(f.Kind);
  Listing out;
  // Indexed by the value of StatsKind, so the order here has to follow that enum.
  static const char* const kKind[] = {"Real", "Replay", "Playoff"};
  if (f.Goalies) {
    // GoalieTotals recognises columns by these words, trimmed and in capitals. Renaming "GAA" or
    // "Sv%" would turn its total into a plain sum of the column.
    out.Headers = {kKind[static_cast<int>(f.Kind)],
                   f.Career ? "" : " Year",
                   f.Career ? "" : "Team",
                   "     GP",
                   "    GA",
                   "  GAA",
                   "   Svs",
                   "   Sv%",
                   "      W",
                   "       L",
                   "      T",
                   "     OL",
                   "    SO",
                   "   Pen",
                   " Pen%",
                   " Toi storage location only"};
    out.Widths.assign(16, 600);
    out.Widths[0] = 2000;
    out.Widths[1] = f.Career ? 0 : 500;
    out.Widths[2] = f.Career ? 0 : 520;
    // Width 0 hides the columns but their cells stay: the seconds in column 15 feed the total
    // average.
    out.Widths[13] = out.Widths[14] = out.Widths[15] = 0;
  } else {
    out.Headers = {kKind[static_cast<int>(f.Kind)],
                   f.Career ? "" : " Year",
                   f.Career ? "" : "Team",
                   "     GP",
                   "       G",
                   "     Ast",
                   "     Pts",
                   "     +/-",
                   "    PIM",
                   "    TOI",
                   "  T/GP",
                   "  SOG",
                   "    S%",
                   "   PPG",
                   "  SHG"};
    out.Widths.assign(15, 600);
    out.Widths[0] = 2000;
    // A career has no single year or team, so both columns shrink to nothing. They are not
    // removed, which keeps the statistics starting at column 3.
    out.Widths[1] = out.Widths[2] = f.Career ? 0 : 550;
  }
  auto cellsOf = [&](const Sums& s) { return f.Goalies ? GoalieCells(s, f.Career) : SumCells(s); };
  // The count label as each added or removed row leaves it; a goalie
  // listing and a career row taken off say "Records" for one row too.
  auto label = [&](bool removed) {
    // Runs only when a row is added or removed; a search in which no row is ever added leaves
    // FoundText at its default.
    const long n = static_cast<long>(out.Rows.size());
    out.FoundText = removed || f.Goalies ? FoundLabelAlwaysPlural(n) : FoundLabel(n);
  };

  if (!f.Career) {
    players::ForEachPlayerSeason(playersFile, [&](long r, const PlayerRecord& p) {
      if (!PassesRow(p, f, set)) return;
      Sums s;
      s.Add(p.SeasonStats[set]);
      // Here the minimums apply to one season record; a career is tested on its sum instead.
      if (!MeetsMinimums(s, f)) return;
      ListedRow row{r, {NameCell(p), f.Goalies ? Signed(p.SeasonYear) : Num(p.SeasonYear),
                        (f.Goalies ? "" : "  ") + p.EncyclopediaTeam.str()}};
      for (std::string& c : cellsOf(s)) row.Cells.push_back(std::move(c));
      out.Rows.push_back(std::move(row));
      label(false);
    });
  } else {
    // A career opens at the player's first listed record and sums his
    // records from there to the end of the file: those whose last and first
    // name fields match, letter case aside (skaters: of a league team). A
    // skater's records of the listing's kind alone are summed, so playoff and
    // regular-season figures stay apart; a goalie's are summed whatever their
    // mark. A name already listed (letter case
    // counting) opens no second row.
    std::vector<SeasonRow> rows(1);
    std::map<std::string, std::vector<long>> byKey;
    players::ForEachPlayerSeason(playersFile, [&](long r, const PlayerRecord& p) {
      if (static_cast<long>(rows.size()) <= r) rows.resize(static_cast<std::size_t>(r) + 1);
      SeasonRow& row = rows[static_cast<std::size_t>(r)];
      row.Passes = PassesRow(p, f, set);
      row.Playoff = players::IsPlayoffRow(p);
      row.TeamCode = p.TeamCode;
      row.Year = p.SeasonYear;
      row.Name = NameCell(p);
      row.Stats = p.SeasonStats[set];
      // The key joins the untrimmed last and first name fields in capitals. The numbers are stored
      // in the order of the walk, which has to be ascending for the binary search below.
      byKey[Upper(p.LastName.str() + p.FirstName.str())].push_back(r);
    });
    // Points into the lists of byKey, which must not change from here on. A row that passes has a
    // list, since both are set in the same visit, so the dereference below cannot meet a null
    // pointer.
    std::vector<const std::vector<long>*> listOf(rows.size(), nullptr);
    for (const auto& [key, records] : byKey)
      for (long r : records) listOf[static_cast<std::size_t>(r)] = &records;
    std::set<std::string> listed;
    const bool playoffKind = f.Kind == StatsKind::Playoff;
    for (long r = 1; r < static_cast<long>(rows.size()); ++r) {
      const SeasonRow& opening = rows[static_cast<std::size_t>(r)];
      if (!opening.Passes || listed.count(opening.Name)) continue;
      EmptyScratchRecord(f.CareerScratch);
      Sums totals;
      const std::vector<long>& same = *listOf[static_cast<std::size_t>(r)];
      // Starts the sum at the opening record. If records 4, 9 and 12 share a name and 4 fails the
      // filter, 9 opens the career and sums 9 and 12. Year limits and abbreviations are not tested
      // again, so a record after LastYear still counts.
      const auto from = std::lower_bound(same.begin(), same.end(), r);
      // A goalie's later rows are all summed, whatever their playoff mark.
      for (auto it = from; it != same.end(); ++it) {
        const SeasonRow& later = rows[static_cast<std::size_t>(*it)];
        if (!f.Goalies && later.Playoff != playoffKind) continue;
        if (!f.Goalies && (later.TeamCode < 1 || later.TeamCode > league::MaxTeams)) continue;
        totals.Add(later.Stats);
      }
      // A skater's career sums no goalie figures: a goalie minimum finds 0.
      if (!f.Goalies) totals.GoalsAgainst = totals.Wins = totals.Losses = totals.Saves = totals.Shutouts = 0;
      // The year and team cells are fillers for the two hidden columns and keep the cells in line
      // with the headers.
      ListedRow row{r, {opening.Name, f.Goalies ? Signed(0) : Num(0), f.Goalies ? "" : "  "}};
      for (std::string& cell : cellsOf(totals)) row.Cells.push_back(std::move(cell));
      out.Rows.push_back(std::move(row));
      label(false);
      // A career that misses a minimum is not entered in listed, so the player's next passing
      // record opens a new attempt summed from there. That can succeed: a goalie with 80 saves and
      // 20 goals against, then 95 and 5, has 0.875 over both but 0.95 from the second record,
      // enough for a minimum of 0.9.
      if (!MeetsMinimums(totals, f)) {
        out.Rows.pop_back();
        label(true);
        continue;
      }
      listed.insert(opening.Name);
    }
  }
  // Ordered as the grid's generic ascending sort orders the name column:
  // letter case aside.
  std::stable_sort(out.Rows.begin(), out.Rows.end(), [](const ListedRow& a, const ListedRow& b) {
    // The sort is stable, so the seasons of one player stay in file order.
    return ui::CompareGenericCells(a.Cells[0], b.Cells[0]) < 0;
  });
  out.Totals = f.Goalies ? GoalieTotals(out.Headers, out.Rows) : SkaterTotals(out.Headers, out.Rows);
  return out;
}

// Gives no totals for an empty listing, for more than 998 rows or for fewer than 16 headers, since
// column 15 is read by number. A single row does get a total, unlike in SkaterTotals.
std::vector<std::string> GoalieTotals(const std::vector<std::string>& headers, const std::vector<ListedRow>& rows) {
  if (rows.empty() || rows.size() > 998 || headers.size() < 16) return {};
  std::vector<std::string> totals(headers.size());
  std::vector<double> sums(headers.size(), 0);
  totals[0] = "Total";
  // All columns are summed before any total is written, because the average in column 5 needs the
  // seconds in column 15, further right.
  for (std::size_t c = 3; c < headers.size(); ++c)
    for (const ListedRow& r : rows)
      if (c < r.Cells.size()) sums[c] += ui::LeadingNumber(r.Cells[c]);
  for (std::size_t c = 3; c < headers.size(); ++c) {
    const std::string word = Upper(league::Trim(headers[c]));
    if (word.empty() || word == "TOI STORAGE LOCATION ONLY" || word == "YEAR" || word == "TEAM") continue;
    if (word == "GAA") {
      // Ten goals against in 14,400 seconds are 240 minutes and give 2.50. Without time on ice the
      // total is 0; there is no fall back to goals per game as in the rows.
      const double minutes = sums[15] / 60;
      totals[c] = teams::FormatFixed(minutes > 0 ? sums[4] / minutes * 60 : 0.0, 2);
    } else if (word == "SV%") {
      totals[c] = SavePercent(static_cast<long long>(sums[6]), static_cast<long long>(sums[4]));
    } else {
      totals[c] = SumText(sums[c]);  // the hidden share column sums fractions
    }
  }
  return totals;
}

// Needs at least two rows and at most 998. One pass is enough here, because the ratio columns use
// only sums to their left: T/GP in column 10 needs 3 and 9, S% in column 12 needs 4 and 11.
std::vector<std::string> SkaterTotals(const std::vector<std::string>& headers, const std::vector<ListedRow>& rows) {
  if (rows.size() < 2 || rows.size() > 998) return {};
  std::vector<std::string> totals(headers.size());
  std::vector<double> sums(headers.size(), 0);
  totals[0] = "Total";
  for (std::size_t c = 3; c < headers.size(); ++c) {
    const std::string word = Upper(league::Trim(headers[c]));
    if (word.empty() || word == "YEAR" || word == "TEAM") continue;
    if (word == "T/GP") {
      totals[c] = teams::FormatFixed(sums[3] > 0 ? sums[9] / sums[3] : 0.0, 1);
    } else if (word == "S%") {
      // Worked out from the summed goals and shots, not by averaging the rows: 30 goals on 200
      // shots give 15.0.
      totals[c] = teams::FormatFixed(sums[11] > 0 ? sums[4] / sums[11] * 100 : 0.0, 1);
    } else {
      for (const ListedRow& r : rows)
        if (c < r.Cells.size()) sums[c] += ui::LeadingNumber(r.Cells[c]);
      totals[c] = Num(static_cast<long long>(sums[c]));
    }
  }
  return totals;
}

// Returns one cell for each of the 24 headers in SearchTeamSeasons, in the same order. The totals
// flag switches the counting columns between season sums and per-game averages; percentages are
// the same either way.
std::vector<std::string> TeamSeasonCells(const league::TeamRecord& h, bool totals) {
  // Shootout wins have a column of their own and are not added to the games.
  const int games = h.Wins + h.Losses + h.Ties + h.OvertimeLosses;
  // Teams keep no real-life statistics block: the replay block serves.
  const league::TeamStatTotals& mine = h.TeamTotals[2];
  const league::TeamStatTotals& opp = h.OpponentTotals[2];
  // With 246 goals in 82 games this gives "246" for totals and 3.00 per game. The check for zero
  // games matters to a caller that has not filtered such records out.
  auto per = [&](long total, int decimals) {
    return totals ? Num(total) : teams::FormatFixed(games == 0 ? 0 : static_cast<double>(total) / games, decimals);
  };
  const int faceoffs = mine.FaceoffsWon + mine.FaceoffsLost;
  return {Num(h.SeasonYear),
          h.City.str(),
          Num(games),
          Num(h.Wins),
          Num(h.Losses),
          Num(h.Ties),
          Num(h.OvertimeLosses),
          Num(h.ShootoutWins),
          per(mine.Goals, 2),
          per(opp.Goals, 2),
          per(mine.Assists, 1),
          per(mine.ShotsOnGoal, 1),
          per(opp.ShotsOnGoal, 1),
          teams::FormatFixed(faceoffs == 0 ? 0 : mine.FaceoffsWon * 100.0 / faceoffs, 1),
          teams::FormatFixed(mine.ShotsOnGoal < 1 ? 0 : mine.Goals * 100.0 / mine.ShotsOnGoal, 1),
          per(mine.PenaltyMinutes, 1),
          teams::HistorySavePercentText(opp.ShotsOnGoal, opp.Goals),
          Num(h.TimesShutOut),
          per(mine.Hits, 1),
          per(mine.BlockedShots, 1),
          per(mine.Takeaways, 1),
          teams::HistoryPowerPlayText(h.PowerPlayGoalsTotal[2], h.PowerPlayChancesTotal[2]),
          teams::HistoryPenaltyKillText(h.PenaltyKillGoalsAgainst[2], h.PenaltyKillChances[2]),
          teams::HistoryFightsText(h.Fights[2], games)};
}

// Lists the team records that pass the filter, then sorts them by year and adds a totals row if
// asked for. Widths follow from the header words, so a new column needs a header here and a cell
// at the same place in TeamSeasonCells.
Listing SearchTeamSeasons(const std::filesystem::path& teamsFile, const TeamFilter& f) {
  Listing out;
  out.Headers = {"Year",    "Team", "  GP",    "   W",  "   L",  "   T", "  OL", "SoW",
                 "      G", "  GA", "      A", " SOG",  "   SA", "FO%",  " S%",  "   PIM",
                 " Sv%",    "So",   "  Hits",  "  BkS", "  TkA", " PP%", " PK%", "Fights"};
  for (const std::string& h : out.Headers) {
    const std::string word = Upper(league::Trim(h));
    int w = 500;
    // Compares whole words: "So" gets the narrow width, "SoW" keeps 500.
    if (word == "W" || word == "L" || word == "OL" || word == "T" || word == "GP" || word == "SO") w = 400;
    if (word == "FIGHTS") w = 600;
    out.Widths.push_back(w);
  }
  // Set after the loop, which has already given these two columns the default width.
  out.Widths[0] = 450;
  out.Widths[1] = 1600;
  const bool byAbbrev = std::any_of(f.Abbrevs.begin(), f.Abbrevs.end(), HasText);
  players::ForEachTeamSeason(teamsFile, [&](long r, const league::TeamRecord& t) {
    if (t.InUse == 0) return;
    // Shows either playoff or regular seasons, not both in one listing.
    if ((t.EncyclopediaByte == players::HistoryMark) != f.Playoffs) return;
    if (t.Wins + t.Losses + t.Ties + t.OvertimeLosses == 0) return;
    if (f.StartYear > 0 && f.StartYear > t.SeasonYear) return;
    if (f.LastYear > 0 && f.LastYear < t.SeasonYear) return;
    // The empty boxes take part: a season without an abbreviation matches one.
    if (byAbbrev) {
      const std::string own = Upper(league::Trim(t.Abbrev.str()));
      if (std::none_of(f.Abbrevs.begin(), f.Abbrevs.end(),
                       [&](const std::string& a) { return Upper(league::Trim(a)) == own; }))
        return;
    }
    out.Rows.push_back({r, TeamSeasonCells(t, f.Totals)});
  });
  std::stable_sort(out.Rows.begin(), out.Rows.end(), [](const ListedRow& a, const ListedRow& b) {
    // Years are compared as numbers, and teams of the same year stay in file order.
    return ui::LeadingNumber(a.Cells[0]) < ui::LeadingNumber(b.Cells[0]);
  });
  // Per-game averages cannot be added up, so only a listing of season totals gets this row.
  if (f.Totals && !out.Rows.empty()) {
    out.Totals.assign(out.Headers.size(), "");
    out.Totals[0] = "Total";
    for (std::size_t c = 2; c < out.Headers.size(); ++c) {
      const std::string word = Upper(league::Trim(out.Headers[c]));
      // Percentage columns stay blank, since a sum of percentages means nothing.
      if (word.find('%') != std::string::npos) continue;
      double sum = 0;
      // Reads the cell without a size check and relies on TeamSeasonCells returning as many cells
      // as there are headers.
      for (const ListedRow& r : out.Rows) sum += ui::LeadingNumber(r.Cells[c]);
      out.Totals[c] = Num(static_cast<long long>(sum));
    }
  }
  return out;
}

}  // namespace reports
