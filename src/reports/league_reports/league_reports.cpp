/*
 * Builds the league-wide text reports as lists of lines and publishes them. A builder reads league
 * tables or files, lays out its columns and returns the lines; a command hands them to
 * PublishReport, which writes VZ.txt, sets ReportKind and then starts the router. Injuries,
 * suspensions and salary totals go through ForEachLoadedTeam, which fills a team slot and, outside
 * a game, moves the current team. The records commands must choose RecordsFolder before their
 * lines are built. The quick report also calls the functions held in LeagueReportsLinks, and the
 * highlights builder fills the shared ReportLines as well as its result.
 */
#include "reports/league_reports/league_reports.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "league/file_door.h"
#include "league/labels.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/record_book_file.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/season_date.h"
#include "league/team_file.h"
#include "postgame/leaders_top40.h"
#include "postgame/text_lines.h"
#include "reports/league_reports/all_stars.h"
#include "reports/pipeline/report_router.h"
#include "reports/pipeline/report_state.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "ui/number_text.h"

namespace reports {

namespace {

namespace fs = std::filesystem;
using league::PlayerRecord;
using league::Trim;
using postgame::Left;
using postgame::Right;
using postgame::TextLines;

std::string Str(long long v) { return league::NumberText(v); }

// No range check here: code that takes a team number from a record or a ranking tests IsTeamNumber
// first.
const league::TeamRecord& Team(int t) { return league::Teams().LeagueTeams[t]; }

// Record 1 of a 30000-byte random-access file; a missing file is created
// empty and reads as an empty record, as does a folder that cannot be opened.
template <class R>
void ReadRecordOne(const fs::path& path, R& record) {
  try {
    league::RecordFile file(path, 30000);
    file.Get(1, record);
  } catch (const std::exception&) {
    // The record is replaced as a whole, so a read that fails part way leaves no half-filled
    // tables.
    record = R{};
  }
}

std::string LeagueNameTrimmed() { return Trim(league::Rules().LeagueName.str()); }


// Flags 1 to 3 are the forward positions, 4 is D and 5 is G; a player with no flag set gives an
// empty text. Without trim the leading blank stays in the result.
std::string PositionText(const PlayerRecord& p, bool trim) {
  const auto& abbrev = league::Labels().PositionAbbrev;
  std::string text;
  for (int k = 1; k <= 3; ++k)
    if (p.PositionFlags[k] == 1) text += " " + abbrev[k];
  // All three forward flags: "F", without the blank the others carry.
  if (p.PositionFlags[1] == 1 && p.PositionFlags[2] == 1 && p.PositionFlags[3] == 1) text = "F";
  // D and G are added after the forward texts may have been replaced by "F", since that assignment
  // would wipe them out: flags 1 to 4 all set give "F D".
  if (p.PositionFlags[4] == 1) text += " D";
  if (p.PositionFlags[5] == 1) text += " G";
  return trim ? Trim(text) : text;
}

std::string NameLastFirst(const PlayerRecord& p) { return Trim(p.LastName.str()) + "," + Trim(p.FirstName.str()); }

std::string MonthDay(int month, int day) { return league::SeasonMonthName(month) + Str(day); }

std::string FixedDecimals(double v, int decimals) {
  return ui::FormatFixed(v, decimals);
}

// The record book as lines; its names lose their trailing blanks only.
std::vector<std::string> RecordLines(bool teams) {
  // Loaded at each call, so the RecordsFolder a command has just set decides which book is shown.
  league::LoadRecords();
  const league::RecordBookTables& b = league::RecordBooks();
  TextLines out;
  out.Line("Vantor Zareze Records").Line();
  // Players use slots 1 to 200 and teams 201 to 400, but each kind has its own name table from 1:
  // team slot 201 takes name 1 and slot 400 name 200.
  for (int slot = teams ? 201 : 1; slot <= (teams ? 400 : 200); ++slot) {
    const std::string& name = b.RecordCategoryNames[teams ? slot - 200 : slot];
    const league::RecordBookRecord& game = b.RecordBook(slot, league::kSingleGameRecords);
    const league::RecordBookRecord& season = b.RecordBook(slot, league::kSeasonRecords);
    // First place stands for the whole table: a category with a name is shown when either its game
    // or its season book has a value above zero there.
    if (name.empty() || (game.RecordValues[1] <= 0 && season.RecordValues[1] <= 0)) continue;
    out.Put("    " + name + " (Game)").Tab(45);
    if (!teams) out.Put("     ");
    if (season.RecordValues[1] >= 1) out.Put(teams ? "     " + name + " (Season)" : name + " (Season)");
    out.End();
    for (int p = 1; p <= 5; ++p) {
      if (game.RecordValues[p] < 1) {
        out.End();
      } else {
        out.PutRight(Str(game.RecordValues[p]), 3).Put(" ").Put(league::RTrim(game.RecordHolders[p].str()));
        if (teams)
          out.Put(" vs " + league::RTrim(game.RecordOpponents[p].str()));
        else
          out.Put("(" + league::RTrim(game.RecordTeams[p].str()) + " vs " +
                  league::RTrim(game.RecordOpponents[p].str()) + ")");
        out.Tab(30).Put(game.RecordDates[p].str());
      }
      out.Tab(45);
      if (season.RecordValues[p] < 1) {
        out.End();
        continue;
      }
      out.PutRight(Str(season.RecordValues[p]), teams ? 5 : 4)
          .Put(" ")
          .Put(league::RTrim(season.RecordHolders[p].str()));
      if (!teams) out.Put("(" + league::RTrim(season.RecordTeams[p].str()) + ")");
      out.Tab(70).Put(season.RecordDates[p].str()).End();
    }
    out.End();
  }
  return out.Lines();
}

// Calls visit(team, its roster slots 1..50) for every team in use, each as
// the team loader makes it: that works out the salary values and returns
// healed players. Each team is made the current team and loaded into slot
// 1, which keeps the last one; during a game slot 1 holds its visitors, so
// the spare slot 0 is used and the current team is left alone. The league
// date stays.
void ForEachLoadedTeam(const std::function<void(int, const std::vector<const PlayerRecord*>&)>& visit) {
  league::ProgramState& p = league::Program();
  const bool playing = p.GameInProgress == "Y";
  const int slot = playing ? 0 : 1;
  // Kept before the first load and put back after the last, so a date changed during the walk does
  // not outlast it.
  const int month = p.TodayMonth, day = p.TodayDay;
  for (int t = 1; t <= league::MaxTeams; ++t) {
    if (!league::TeamInUse(t)) continue;
    if (!playing) {
      p.CurrentTeam = t;
      p.SideSlot = slot;
    }
    teams::LoadTeam(t, slot);
    // The pointers lead into the slot, which the next team overwrites, so visit must take what it
    // needs and not keep them. The vector counts from 0: roster[0] is slot player 1.
    std::vector<const PlayerRecord*> roster;
    for (int k = 1; k <= 50; ++k) roster.push_back(&teams::SlotPlayer(slot, k));
    visit(t, roster);
  }
  p.TodayMonth = month, p.TodayDay = day;
}

// The teams as the teams file holds them, unless a game is being played.
void ReloadTeamsUnlessPlaying() {
  if (league::Program().GameInProgress != "Y") league::LoadTeams();
}

// Injuries and suspensions: the listed players of every team in use.
template <class Listed, class Write>
std::vector<std::string> StatusLines(const std::string& title, Listed listed, Write write) {
  // The reload comes before the walk so that the abbreviations written in the rows are those of
  // the teams file.
  ReloadTeamsUnlessPlaying();
  TextLines out;
  out.Line(league::RTrim(league::Rules().LeagueName.str()) + title).Line();
  // A player must carry the visited team's own code, which passes over slots holding no player of
  // that team, and must have at least one game in the replay set. An injured or suspended player
  // without such a game is not listed.
  ForEachLoadedTeam([&](int t, const std::vector<const PlayerRecord*>& roster) {
    for (const PlayerRecord* p : roster)
      if (p->TeamCode == t && p->SeasonStats[league::StatSetReplay].GamesPlayed >= 1 && listed(*p)) {
        // The writer fills the row and leaves it open; the row is closed here, once for each
        // player.
        write(out, *p, t);
        out.End();
      }
  });
  return out.Lines();
}

// The lines are built in full before anything is written, so a builder that throws leaves the
// earlier VZ.txt and ReportKind as they were.
void CommandWith(std::vector<std::string> (*lines)(), const std::string& kind) { PublishReport(lines(), kind); }

}  // namespace

LeagueReportsPort& LeagueReportsLinks() {
  // One object, made at the first call and shared by all callers through the reference; a function
  // stored in it stays until it is replaced.
  static LeagueReportsPort port;
  return port;
}

void WriteReport(const std::vector<std::string>& lines, const std::string& kind) {
  std::string text;
  // Each line gets CR LF, the last one too; an empty list gives an empty text.
  for (const std::string& l : lines) text += l + "\r\n";
  league::WriteTextFileAtomically(league::LeagueFile("VZ.txt"), text);
  league::Program().ReportKind = kind;
}

void PublishReport(const std::vector<std::string>& lines, const std::string& kind) {
  // StatReport is passed neither the lines nor the kind, so the file and ReportKind must be in
  // place before it runs.
  WriteReport(lines, kind);
  StatReport();
}

std::string GroupedNumber(long long v) {
  std::string digits = std::to_string(v < 0 ? -v : v);
  std::string out;
  for (std::size_t k = 0; k < digits.size(); ++k) {
    // A comma goes before a digit when the digits left, itself included, are a multiple of three:
    // in 1234567 that is at k = 1 (six left) and k = 4 (three left), giving 1,234,567. The k > 0
    // test keeps 123456 from starting with a comma.
    if (k > 0 && (digits.size() - k) % 3 == 0) out += ',';
    out += digits[k];
  }
  // The sign is added after grouping so that it does not count as a digit: -123456 gives -123,456.
  return v < 0 ? "-" + out : out;
}

std::string SaveFraction(int stored) {
  // 9134 becomes 0.9134, then "0.913", and loses its zero to read ".913"; 10000 gives "1.000" and
  // keeps its first digit.
  std::string text = FixedDecimals(stored / 10000.0, 3);
  if (text.starts_with("0.")) text.erase(0, 1);
  return text;
}

std::vector<std::string> IndividualRecordsLines() { return RecordLines(false); }
std::vector<std::string> TeamRecordsLines() { return RecordLines(true); }

std::vector<std::string> InjuriesLines() {
  // A return month above zero is what marks a player as injured.
  return StatusLines(
      " Injuries", [](const PlayerRecord& p) { return p.InjuryReturnMonth > 0; },
      [](TextLines& out, const PlayerRecord& p, int t) {
        // The name is cut to 28 characters to leave room for the position before the team column.
        // Injury numbers above 199 show the name at 199, which keeps the lookup from going past
        // that entry.
        out.Put(NameLastFirst(p).substr(0, 28))
            .Put(" " + PositionText(p, true))
            .Tab(36)
            .Put(Team(t).Abbrev.str())
            .Tab(40)
            .Put(MonthDay(p.InjuryReturnMonth, p.InjuryReturnDay))
            .Tab(55)
            .Put(league::Labels().InjuryNames[std::min<int>(p.InjuryName, 199)]);
      });
}

std::vector<std::string> SuspensionsLines() {
  return StatusLines(
      " Current Suspensions", [](const PlayerRecord& p) { return p.SuspensionGames > 0; },
      [](TextLines& out, const PlayerRecord& p, int t) {
        out.Put(NameLastFirst(p) + " " + PositionText(p, true))
            .Tab(30)
            .Put(Team(t).Abbrev.str())
            .Tab(35)
            .Put(Str(p.SuspensionGames) + " Games");
      });
}

std::vector<std::string> TransactionsLines() {
  const std::vector<PlayerRecord> players = league::ReadAllPlayers();
  struct Candidate {
    std::string key;
    long n;
  };
  // The strict comparison in the exchanges below can reverse equal keys: B (record 4), B (record
  // 7), A (record 9) come out as A, B (7), B (4). A stable library sort would print another order.
  std::vector<Candidate> list;
  // Entry 0 is passed over, and n is kept as the index into players for the printing loop.
  for (std::size_t n = 1; n < players.size(); ++n) {
    const PlayerRecord& p = players[n];
    // Start day 0 or 1 of month 1 and end day 30 or 31 of month 12 count as the whole season. A
    // record from 1/1 to 3/10 is listed, one from 1/1 to 12/31 is not.
    const bool wholeSeason = p.StartMonth == 1 && p.StartDay < 2 && p.EndMonth == 12 && p.EndDay > 29;
    if (!wholeSeason) list.push_back({p.LastName.str() + p.FirstName.str(), static_cast<long>(n)});
  }
  // The exchange order: a traded player's records (equal keys) stand in
  // the order the swaps leave them, not necessarily in file order.
  for (std::size_t a = 0; a < list.size(); ++a)
    for (std::size_t b = a + 1; b < list.size(); ++b)
      if (list[a].key > list[b].key) std::swap(list[a], list[b]);
  TextLines out;
  out.Line("Transactions");
  for (const Candidate& c : list) {
    const PlayerRecord& p = players[c.n];
    // Records without a team number are dropped only now, after the sort. They took part in the
    // exchanges, so filtering them earlier could change the order of equal names.
    if (!league::IsTeamNumber(p.TeamCode)) continue;
    const std::string name = Trim(p.LastName.str()) + " " + Trim(p.FirstName.str());
    out.Put(Team(p.TeamCode).Abbrev.str() + " " + name.substr(0, 30) + " " + PositionText(p, true))
        .Tab(34)
        .Put(MonthDay(p.StartMonth, p.StartDay) + " to " + MonthDay(p.EndMonth, p.EndDay))
        .End();
  }
  return out.Lines();
}

// The sums use the salary values the loader works out. A team in use whose roster adds nothing
// still gets an entry with total 0.
std::vector<TeamSalary> TeamSalaryTotals() {
  std::vector<TeamSalary> list;
  ForEachLoadedTeam([&](int t, const std::vector<const PlayerRecord*>& roster) {
    long long total = 0;
    for (const PlayerRecord* player : roster)
      if (player->TeamCode == t) total += player->SalaryValue;
    list.push_back({t, total});
  });
  return list;
}

// The list is taken by value, so sorting it leaves the caller's totals in their own order. Totals
// are in thousands: 5250 is printed as 5,250,000.
std::vector<std::string> TeamSalariesLines(std::vector<TeamSalary> list) {
  // The exchange order: each place takes the largest total of those left,
  // the last of equal ones swapped in (A, B, C at 5, 5, 7 give C, B, A).
  for (std::size_t i = 0; i < list.size(); ++i)
    for (std::size_t j = i; j < list.size(); ++j)
      if (list[i].Total < list[j].Total) std::swap(list[i], list[j]);
  TextLines out;
  out.Line("League Salary Report");
  for (const TeamSalary& e : list)
    out.Put(Team(e.Team).City.str() + " ").PutRight(GroupedNumber(e.Total * 1000), 15).End();
  return out.Lines();
}

std::vector<std::string> TeamSalariesLines() { return TeamSalariesLines(TeamSalaryTotals()); }

std::vector<std::string> TopPlayerSalariesLines() {
  const std::vector<PlayerRecord> players = league::ReadAllPlayers();
  // Record numbers are sorted instead of the records, which keeps the exchanges cheap and leaves
  // players in file order.
  std::vector<long> order;
  for (std::size_t n = 1; n < players.size(); ++n) order.push_back(static_cast<long>(n));
  for (std::size_t a = 0; a < order.size(); ++a)
    for (std::size_t b = a + 1; b < order.size(); ++b)
      if (players[order[b]].SalaryValue > players[order[a]].SalaryValue) std::swap(order[a], order[b]);
  TextLines out;
  out.Tab(41).Put(" Player Salaries").End();
  out.Line();
  // Stops at 50 places or at the end of the list, whichever comes first.
  for (int k = 1; k <= 50 && k <= static_cast<int>(order.size()); ++k) {
    const PlayerRecord& p = players[order[k - 1]];
    // The order is descending, so once a value is below 1 the remaining places are too, and the
    // printed ranks have no gaps.
    if (p.SalaryValue < 1) continue;
    // The test also keeps a code that is no team number from indexing the team table; such a
    // player shows as "FA".
    const std::string team = league::IsTeamNumber(p.TeamCode) ? Trim(Team(p.TeamCode).Abbrev.str()) : "FA";
    out.PutRight(Str(k), 3)
        .Put(" ")
        .Put(Left(Trim(p.FirstName.str()) + " " + Trim(p.LastName.str()) + " - " + PositionText(p, false), 27))
        .Put(" ")
        .PutRight(team, 3)
        .Put("  ")
        .PutRight(GroupedNumber(static_cast<long long>(p.SalaryValue) * 1000), 12)
        .End();
  }
  return out.Lines();
}

std::vector<std::string> HighlightsLines() {
  std::vector<std::string> items;
  // Through the door: a FIFO or a device there is refused, never waited on.
  std::istringstream in(league::ReadFileOrTell(league::LeagueFile("QvHighlights.txt")).value_or(""));
  std::string line;
  while (std::getline(in, line)) {
    // getline removes only the LF. A CR left at the end would hide the closing quote from the test
    // that follows.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // One quoted item a line; a doubled quote inside stands for one.
    std::string item = line;
    // The length test keeps a line of one single quote from being taken as both the opening and
    // the closing one.
    if (item.size() >= 2 && item.front() == '"' && item.back() == '"') {
      item = item.substr(1, item.size() - 2);
      std::string plain;
      for (std::size_t k = 0; k < item.size(); ++k) {
        plain += item[k];
        // The first quote of a pair has been copied, so the second is stepped over: a""b gives
        // a"b, while a lone quote is kept.
        if (item[k] == '"' && k + 1 < item.size() && item[k + 1] == '"') ++k;
      }
      item = plain;
    }
    // Empty lines become items too.
    items.push_back(item);
  }
  // The items are the report's lines as read, as for every other reading;
  // the list holds its capacity, the report every item.
  ReportState& r = Reports();
  // The whole array is cleared first, so nothing of a longer earlier report remains beyond the new
  // count.
  for (std::string& l : r.ReportLines) l.clear();
  r.ReportLineCount = static_cast<int>(std::min<std::size_t>(items.size(), kMaxReportLines));
  // ReportLines counts from 1 and items from 0.
  for (int i = 1; i <= r.ReportLineCount; ++i) r.ReportLines[i] = items[i - 1];
  std::vector<std::string> out = {LeagueNameTrimmed() + " Highlights"};
  // The returned report runs backwards through the file: items A, B, C come out as title, C, B, A,
  // while ReportLines holds A, B, C.
  out.insert(out.end(), items.rbegin(), items.rend());
  return out;
}

std::vector<std::string> TopPerformancesLines() {
  auto top = std::make_unique<postgame::Top40Record>();
  ReadRecordOne(league::LeagueFile(postgame::Top40FileName), *top);
  TextLines out;
  out.Line("Top 40 Performances");
  const char* headers[3][3] = {{"    Points", "    Goals", "    Assists"},
                               {"    PIM", "    Saves", "     Great Saves"},
                               {"    Hits", "    Blocks", "     Takeaways"}};
  for (int table = 0; table < 3; ++table) {
    if (table > 0) out.Line();
    out.Put(headers[table][0]).Tab(45).Put(headers[table][1]).Tab(90).Put(headers[table][2]).End();
    for (int k = 1; k <= 40; ++k) {
      for (int i = 0; i < 3; ++i) {
        // Categories run 1 to 9 across the three tables, so the headings must keep that order:
        // table 1, i = 2 is category 6, "Great Saves".
        const int c = table * 3 + i + 1;
        // Gives columns 1, 45 and 90, the places of the headings; the maximum turns the 0 of the
        // first into column 1.
        out.Tab(std::max(1, i * 45));
        const float v = top->Top40Value(c, k);
        // A zero marks an unused place and prints nothing, but the row is still ended, so each
        // table keeps its 40 rows.
        if (v != 0)
          out.PutRight(Str(static_cast<long long>(std::llround(v))), 3)
              .Put(" " + top->Top40Name(c, k).str() + "  " + top->Top40Game(c, k).str());
      }
      out.End();
    }
  }
  return out.Lines();
}

std::vector<std::string> QuickLeagueReportLines() {
  auto leaders = std::make_unique<postgame::LeadersRecord>();
  ReadRecordOne(league::LeagueFile(postgame::LeadersFileName), *leaders);
  TextLines out;
  ReloadTeamsUnlessPlaying();
  LeagueReportsPort& port = LeagueReportsLinks();
  // StandingsBy 1 asks for the standings by conference, other values for those by division.
  if (port.Standings)
    for (const std::string& l : port.Standings(league::Rules().StandingsBy == 1)) out.Line(l);
  if (port.PowerRankings) {
    const auto places = port.PowerRankings();
    out.Line().Line("  Power Rankings");
    // Ten rows are printed however many places came back; a missing one is a default PowerPlace
    // with an empty record and rating 0.0.
    for (int r = 1; r <= 10; ++r) {
      const LeagueReportsPort::PowerPlace place =
          r <= static_cast<int>(places.size()) ? places[r - 1] : LeagueReportsPort::PowerPlace{};
      // Both are padded by hand to a fixed width, the rating to 6: "7.5" gets three blanks. The
      // maximum with 0 below matters because a negative count would turn into a huge string
      // length.
      const std::string rank = std::to_string(r), rating = FixedDecimals(place.Rating, 1);
      out.Put(std::string(std::max<int>(0, 2 - static_cast<int>(rank.size())), ' ') + rank + " ")
          .Put((league::IsTeamNumber(place.Team) ? league::RTrim(Team(place.Team).City.str()) : "") + " ")
          .Tab(30)
          .Put(place.Record)
          .Tab(37)
          .Put(std::string(std::max<int>(0, 6 - static_cast<int>(rating.size())), ' ') + rating + " ")
          .End();
    }
  }
  out.Line().Line("  League Leaders");
  // Prints four neighbouring leader categories side by side: first = 1 covers 1 to 4 and first = 5
  // covers 5 to 8, so heads must follow the category order.
  auto table = [&](int first, const char* const heads[4]) {
    out.Put(heads[0]).Tab(32).Put(heads[1]).Tab(62).Put(heads[2]).Tab(92).Put(heads[3]).End();
    for (int p = 1; p <= 5; ++p) {
      for (int c = first; c < first + 4; ++c) {
        out.Tab(std::max(1, (c - first) * 30));
        out.Put(std::to_string(p) + " " + Left(leaders->LeaderName(c, p).str(), 14));
        // In the first table a zero is printed like other values; in the second it leaves out team
        // and value, and only rank and name stand. Category 5 holds save fractions times 10000 and
        // goes through SaveFraction.
        const int value = leaders->LeaderValue(c, p);
        if (first == 1 || value != 0)
          out.Put(" " + leaders->LeaderTeam(c, p).str() + " " + (c == 5 ? SaveFraction(value) : std::to_string(value)));
      }
      out.End();
    }
  };
  const char* const firstHeads[4] = {"  Points", "Goals", "Assists", "+/-"};
  const char* const secondHeads[4] = {"  Save%", "Shutouts", "PIM", "Fights"};
  table(1, firstHeads);
  out.Line();
  table(5, secondHeads);
  // Three all-star teams and the first ten of the MVP standings close it.
  out.Line();
  for (const std::string& l : AllStarLines(AllStarTeams(), true)) out.Line(l);
  for (const std::string& l : MvpLines(LeagueMVP(), true)) out.Line(l);
  return out.Lines();
}

std::vector<std::string> TeamVsTeamLines() {
  ReloadTeamsUnlessPlaying();
  league::LoadScores();
  const league::ScheduleState& s = league::ScheduleTables();
  const int n = league::MaxTeams;
  // W[at(a, b)] counts the wins of a over b, T their ties and G the goals a scored against b. Row
  // and column 0 stay unused so that team numbers index directly.
  std::vector<long> W((n + 1) * (n + 1)), T((n + 1) * (n + 1)), G((n + 1) * (n + 1));
  auto at = [n](int a, int b) { return static_cast<std::size_t>(a) * (n + 1) + b; };
  for (int k = 1; k <= s.PlayedGamesCount; ++k) {
    const league::GameRecord& g = s.PlayedGames[k];
    const int v = g.Team[1], h = g.Team[2];
    // Both numbers must be valid before they are used as indexes into the tables.
    if (!league::IsTeamNumber(v) || !league::IsTeamNumber(h)) continue;
    const int gv = g.Goals[1], gh = g.Goals[2];
    G[at(v, h)] += gv;
    G[at(h, v)] += gh;
    // The winner's total loses one goal when Decision is 1: a 4-3 game adds 3 goals to each side.
    // gv and gh stay unchanged, so the win is still counted below.
    if (g.Decision == 1 && gv != gh) {
      if (gv > gh) G[at(v, h)] -= 1;
      if (gh > gv) G[at(h, v)] -= 1;
    }
    // A tie is entered for both teams, a win only for the winner; a team's losses are read from
    // the opponent's wins in the mirrored cell.
    if (gv == gh) {
      ++T[at(v, h)];
      ++T[at(h, v)];
    } else if (gv > gh) {
      ++W[at(v, h)];
    } else {
      ++W[at(h, v)];
    }
  }
  // Teams are printed in blocks of 12 numbers: block 1 is 1 to 12, block 2 is 13 to 24. Only teams
  // in use are returned, so a block can be short or empty.
  auto blockTeams = [](int b) {
    std::vector<int> teams;
    for (int t = (b - 1) * 12 + 1; t <= b * 12; ++t)
      if (league::TeamInUse(t)) teams.push_back(t);
    return teams;
  };
  // Blocks without a team in use are left out here, which spares the report empty sections.
  std::vector<int> used;
  for (int b = 1; b <= 24; ++b)
    if (!blockTeams(b).empty()) used.push_back(b);
  std::vector<std::string> out = {LeagueNameTrimmed() + " Team Versus Team Report"};
  for (int B : used) {
    // A block meets itself first and then the others in number order: with blocks 1, 2, 3 in use,
    // block 2 is set against 2, 1, 3.
    std::vector<int> columns = {B};
    for (int C : used)
      if (C != B) columns.push_back(C);
    for (int C : columns) {
      // The 17 blanks stand above the city names, which use the same width.
      std::string header(17, ' ');
      for (int c : blockTeams(C)) header += Left(Team(c).Abbrev.str(), 17);
      out.push_back(header);
      for (int t : blockTeams(B)) {
        std::string line = Left(Team(t).City.str(), 17);
        for (int c : blockTeams(C)) {
          if (c == t) {
            // A team against itself shows a dash; with 16 blanks it fills the 17 places of a
            // column, like the 15 plus 2 of a normal cell.
            line += "-" + std::string(16, ' ');
            continue;
          }
          // Wins of the row team come first, then those of the column team. Ties are added only
          // when there are some: 3-1, or 3-1-2 with two ties.
          std::string record = std::to_string(W[at(t, c)]) + "-" + std::to_string(W[at(c, t)]);
          if (T[at(t, c)] > 0) record += "-" + std::to_string(T[at(t, c)]);
          line +=
              Left(Left(record, 7) + " " + std::to_string(G[at(t, c)]) + "/" + std::to_string(G[at(c, t)]), 15) + "  ";
        }
        out.push_back(line);
      }
      out.push_back("");
    }
    out.push_back(std::string(117, '-'));
  }
  return out;
}

void LeagueRecordsCommand() {
  // Set before the lines are built, because the record book is loaded while building them.
  league::Program().RecordsFolder = league::Program().LeagueFolder;
  PublishReport(IndividualRecordsLines(), "RECORDS");
}

void AllTimeRecordsCommand() {
  // The choice stays in the program state after the command; the league's own records command sets
  // it back to the league folder.
  league::Program().RecordsFolder = league::Program().DataRoot;
  PublishReport(IndividualRecordsLines(), "RECORDS");
}

// The kind goes into ReportKind exactly as spelled here, and it need not be unique: injuries,
// suspensions, transactions and team salaries share "DATABASE".
void InjuriesCommand() { CommandWith(InjuriesLines, "DATABASE"); }
void SuspensionsCommand() { CommandWith(SuspensionsLines, "DATABASE"); }
void TransactionsCommand() { CommandWith(TransactionsLines, "DATABASE"); }
// TeamSalariesLines has two overloads; the pointer type CommandWith takes selects the one without
// arguments, which works out the totals itself.
void TeamSalariesCommand() { CommandWith(TeamSalariesLines, "DATABASE"); }
void TopPlayerSalariesCommand() { CommandWith(TopPlayerSalariesLines, "LEAGUE"); }
void HighlightsCommand() { CommandWith(HighlightsLines, "Highlights"); }
void TopPerformancesCommand() { CommandWith(TopPerformancesLines, "TOPPERFORMANCES"); }
void QuickLeagueReportCommand() { CommandWith(QuickLeagueReportLines, "QUICKLEAGUEREPORT"); }
void TeamVsTeamCommand() { CommandWith(TeamVsTeamLines, "POWER"); }

}  // namespace reports
