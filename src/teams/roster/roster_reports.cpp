/*
 * Turns roster records into rows of plain text and sends them out as one file. A command checks
 * the team number, calls the builder for its report and passes the returned lines to
 * PublishReport, so the builders write nothing themselves. Rows are laid out in a ReportLine,
 * which pads to fixed columns, and collected with Append. Team and slot come from the shared
 * program state at the moment of the call, players are read through SlotPlayer, and the draft
 * command also loads its tables before its builder reads them.
 */
#include "teams/roster/roster_reports.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "league/draft_file.h"
#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "teams/lines/line_usage.h"
#include "teams/roster/roster_window.h"
#include "teams/team_slots.h"
#include "ui/host.h"
#include "ui/number_text.h"

namespace teams {

ReportLine& ReportLine::Add(const std::string& text) {
  current_ += text;
  return *this;
}

// Columns count from 1, so Tab(25) pads the line to 24 characters and the next item starts in
// column 25. A line of exactly 24 characters is left as it is; one of 25 is closed and the padding
// starts again on a fresh line.
ReportLine& ReportLine::Tab(int column) {
  const std::size_t want = column > 1 ? static_cast<std::size_t>(column - 1) : 0;
  if (current_.size() > want) {
    done_.push_back(current_);
    current_.clear();
  }
  // The wrap above guarantees that the length is at most want here. Without it this unsigned
  // subtraction would wrap round to a huge count.
  current_.append(want - current_.size(), ' ');
  return *this;
}

ReportLine& ReportLine::Spc(int n) {
  // A zero or negative count adds nothing, which lets callers pass "field width minus text length"
  // without testing for text that is too long.
  if (n > 0) current_.append(static_cast<std::size_t>(n), ' ');
  return *this;
}

std::vector<std::string> ReportLine::Lines() const {
  std::vector<std::string> all = done_;
  // The open line is added even when empty, so a ReportLine gives at least one line.
  all.push_back(current_);
  return all;
}

// With width 4, 7 becomes "   7" and 1234 becomes " 1234", then "1234" as the blank is cut. 12345
// loses its first digit and prints "2345", so a column must be wide enough for its largest value.
std::string RightAligned(long long value, int width) {
  std::string text = (value >= 0 ? " " : "") + std::to_string(value);
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text.substr(text.size() - static_cast<std::size_t>(width));
}

std::string GroupedNumber(long long value, int minDigits) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  // Zeros are added before grouping so that they are grouped too: 0 with minDigits 3 gives "000".
  if (static_cast<int>(digits.size()) < minDigits)
    digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
  std::string out;
  // A comma goes in wherever the number of digits still to come is a multiple of three. For
  // 1234567 that is at i = 1 (six left) and i = 4 (three left), giving "1,234,567".
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return (value < 0 ? "-" : "") + out;
}

std::string PositionsText(const league::PlayerRecord& p) {
  std::string text;
  static const char* const forwards[] = {"LW", "C", "RW"};
  for (int k = 1; k <= 3; ++k)
    if (p.PositionFlags[k] == 1) text += std::string(" ") + forwards[k - 1];
  // Replaces the text instead of adding to it, so it has to come before the D and G tests; a
  // player with all three forward flags and the D flag gives "F D".
  if (p.PositionFlags[1] == 1 && p.PositionFlags[2] == 1 && p.PositionFlags[3] == 1) text = "F";
  if (p.PositionFlags[4] == 1) text += " D";
  if (p.PositionFlags[5] == 1) text += " G";
  return league::Trim(text);
}

namespace {
using Lines = std::vector<std::string>;

// Takes the lines one by one because a row that wrapped at a Tab holds more than one.
void Append(Lines& out, const ReportLine& line) {
  for (const std::string& l : line.Lines()) out.push_back(l);
}

std::string TeamName(int team) { return league::Trim(league::Teams().LeagueTeams[team].City.view()); }
std::string First(const PlayerRecord& p) { return league::Trim(p.FirstName.view()); }
std::string Last(const PlayerRecord& p) { return league::Trim(p.LastName.view()); }

std::string Fixed(double v, int decimals) {
  return ui::FormatFixed(v, decimals);
}
// Format "#.000": no leading zero.
std::string NoLeadingZero(double v) {
  std::string s = Fixed(v, 3);
  // Only a leading "0." is shortened: 0.915 prints as ".915", while a perfect 1.000 keeps its
  // digit.
  if (s.starts_with("0.")) s.erase(0, 1);
  return s;
}
// Keeps the rightmost characters when the text is too long, as RightAligned does for numbers, so
// the columns after it stay in place.
std::string RightText(const std::string& text, int width) {
  if (static_cast<int>(text.size()) >= width) return text.substr(text.size() - static_cast<std::size_t>(width));
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

// Returns the roster slot, 1 to 50, or 0 when the number is not there. Numbers of zero or less are
// turned away first, so a slot whose PlayerNumber is 0 cannot match.
int FindByNumber(int slot, long number) {
  if (number <= 0) return 0;
  for (int s = 1; s <= 50; ++s)
    if (SlotPlayer(slot, s).PlayerNumber == number) return s;
  return 0;
}

// Column width for a grid heading, compared without regard to case or outer blanks. A heading not
// named here gets 5 characters, and RightText then cuts longer cells from the left, so a new wide
// column needs an entry.
int ReportWidth(std::string header) {
  header = league::Trim(header);
  for (char& c : header) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (header == "CURRENT LINES") return 14;
  for (const char* h : {"T-SHOOT%", "T-SAVE%", "PDO", "CORSI", "CORSI REL", "FENWICK", "FENWICK REL"})
    if (header == h) return 12;
  if (header == "REPLAY TOI" || header == "REAL TOI" || header == "VALUE") return 11;
  if (header == "CONSEC") return 10;
  if (header == "PROD") return 8;
  if (header == "TOI/G" || header == "P-SHOT" || header == "LINES") return 7;
  if (header == "SPORT") return 6;
  for (const char* h : {"START", "END", "INJ RETURN", "INJURY", "SALARY VALUE", "SALARY"})
    if (header == h) return 14;
  return 5;
}
}  // namespace

Lines SalaryReportLines(int team, int slot) {
  Lines out{league::RTrim(league::Teams().LeagueTeams[team].City.view()) + " Salary Report", ""};
  std::vector<int> slots;
  for (int s = 1; s <= 50; ++s)
    if (SlotPlayer(slot, s).TeamCode == team) slots.push_back(s);
  auto salary = [&](int s) { return SlotPlayer(slot, s).Salary; };
  // Exchange sort on the slot numbers, highest salary first; the player records do not move. Equal
  // salaries are not swapped with each other, but a swap with a third player can still change
  // their order.
  for (std::size_t i = 0; i < slots.size(); ++i)
    for (std::size_t j = i; j < slots.size(); ++j)
      if (salary(slots[j]) > salary(slots[i])) std::swap(slots[i], slots[j]);
  long long total = 0;
  for (int s : slots) {
    const PlayerRecord& p = SlotPlayer(slot, s);
    const std::string f = GroupedNumber(p.Salary);
    total += p.Salary;
    ReportLine line;
    // Salaries are held in thousands, hence the fixed ",000". The blanks right-align the grouped
    // figure in six characters: 1500 gives "1,500", one blank in front, and prints " 1,500,000". A
    // name that runs past column 24 pushes the amount onto a line of its own.
    line.Add(" " + First(p) + " " + Last(p)).Tab(25).Spc(6 - static_cast<int>(f.size())).Add(f + ",000");
    Append(out, line);
  }
  out.emplace_back();
  const std::string g = GroupedNumber(total);
  ReportLine line;
  // Same columns as the player rows. A total of 100,000 thousands or more has seven characters, so
  // Spc adds nothing and the figure reaches further right.
  line.Add(" Total Payroll:").Tab(25).Spc(6 - static_cast<int>(g.size())).Add(g + ",000");
  Append(out, line);
  return out;
}

Lines DraftReportLines(int team, int slot) {
  Lines out{TeamName(team) + " Draft Report"};
  const league::DraftTables& d = league::Drafts();
  // The league's round count is capped at the size of the draft grid, which keeps the round index
  // in range.
  const int rounds = std::min<int>(d.DraftSettings[1].DraftRounds, league::kMaxDraftRounds);
  auto named = [&](int s) {
    const PlayerRecord& p = SlotPlayer(slot, s);
    return First(p) + " " + Last(p) + " - " + PositionsText(p);
  };
  for (int round = 1; round <= rounds; ++round)
    for (int pick = 1; pick <= 255; ++pick) {
      if (d.DraftGrid[1].PickTeam(round, pick) != team || pick > 288) continue;
      const int s = FindByNumber(slot, d.DraftGrid[1].PickPlayer(round, pick));
      // The grid holds player numbers, not slots. A pick whose player is not among the slot's 50
      // has no record to print and is left out.
      if (s == 0) continue;
      ReportLine line;
      // The longest label for a two-digit round, such as "12-255", has six characters, so names
      // start in column 8 without wrapping.
      line.Add(RightAligned(round, 2) + "-" + std::to_string(pick)).Tab(8).Add(named(s));
      Append(out, line);
    }
  // Column 1 of the log is the team and column 2 the player number. These rows follow all the grid
  // picks and carry "FA" in place of round and pick.
  for (int k = 1; k <= 8000; ++k) {
    if (d.DraftTakenLog[1].TakenPlayers(k, 1) != team || d.DraftTakenLog[1].TakenPlayers(k, 2) < 1) continue;
    const int s = FindByNumber(slot, d.DraftTakenLog[1].TakenPlayers(k, 2));
    if (s == 0) continue;
    ReportLine line;
    line.Add(" FA").Tab(8).Add(named(s));
    Append(out, line);
  }
  return out;
}

Lines GamePlanReportLines(int team, int /*slot*/) { return {TeamName(team) + " Coach", "", "Depth Chart"}; }

Lines RealVsReplayLines(int team, int slot, const std::vector<int>& rows) {
  Lines out{league::RTrim(league::Teams().LeagueTeams[team].City.view()) + " Real Versus Replay", ""};
  static const char* const sets[] = {"Real", "Replay"};
  for (int s : rows) {
    // Rows outside 1 to 50 are dropped, so the caller may pass grid rows that hold no player.
    if (s < 1 || s > 50) continue;
    const PlayerRecord& p = SlotPlayer(slot, s);
    const bool goalie = p.PositionFlags[5] == 1;
    ReportLine head;
    head.Add(p.LastName.str()).Tab(17);
    head.Add(goalie ? " GP  GA   GAA   Svs   Sv%   W  L  OL  T  SO"
                    : " GP   G Ast Pts PIM  +/-  SOG    S%  TOI  Avg    PROD");
    Append(out, head);
    // SeasonStats[1] holds the real figures and SeasonStats[2] the replay ones, matching the order
    // of the labels.
    for (int set = 1; set <= 2; ++set) {
      const league::StatLine& st = p.SeasonStats[set];
      ReportLine line;
      line.Add(sets[set - 1]).Tab(17);
      if (goalie) {
        double gaa = 0, svp = 0;
        if (st.GamesPlayed > 0) gaa = static_cast<double>(st.GoalsAgainst) / st.GamesPlayed;
        // Time on ice is in seconds. Goals per game is used only when no time is recorded;
        // otherwise the figure is goals per 60 minutes, so 5 goals in 7200 seconds give 2.50.
        if (st.TimeOnIce > 0) gaa = st.GoalsAgainst * 60.0 / (st.TimeOnIce / 60.0);
        // Shots faced are taken as goals plus saves: 45 saves and 5 goals give .900. With no shots
        // the figure stays 0.
        if (st.GoalsAgainst + st.Saves > 0) svp = static_cast<double>(st.Saves) / (st.GoalsAgainst + st.Saves);
        line.Add(RightAligned(st.GamesPlayed, 3))
            .Add(RightAligned(st.GoalsAgainst, 4))
            .Add(RightText(Fixed(gaa, 2), 6))
            .Add(RightAligned(st.Saves, 6))
            .Add(RightText(NoLeadingZero(svp), 6))
            .Add(RightAligned(st.Wins, 4))
            .Add(RightAligned(st.Losses, 3))
            .Add(RightAligned(st.OvertimeLosses, 4))
            .Add(RightAligned(st.Ties, 3))
            .Add(RightAligned(st.Shutouts, 4));
      } else {
        const int points = st.Goals + st.Assists;
        const double shooting = st.ShotsOnGoal > 0 ? static_cast<double>(st.Goals) / st.ShotsOnGoal * 100 : 0;
        const double avg = st.GamesPlayed > 0 ? st.TimeOnIce / 60.0 / st.GamesPlayed : 0;
        std::string prod = "-------";
        // Ice time per point as minutes and seconds. 5000 seconds and 40 points make 125 seconds,
        // printed "2:05"; without a point or any ice time the dashes stay, which also avoids a
        // division by zero.
        if (st.TimeOnIce >= 1 && points >= 1) {
          const double per = static_cast<double>(st.TimeOnIce) / points;
          const long minutes = static_cast<long>(per / 60);
          const long seconds = static_cast<long>(per) - minutes * 60;
          prod = std::to_string(minutes) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds);
        }
        line.Add(RightAligned(st.GamesPlayed, 3))
            .Add(RightAligned(st.Goals, 4))
            .Add(RightAligned(st.Assists, 4))
            .Add(RightAligned(points, 4))
            .Add(RightAligned(st.PenaltyMinutes, 4))
            .Add(RightAligned(st.PlusMinus, 5))
            .Add(RightAligned(st.ShotsOnGoal, 5))
            .Add(RightText(Fixed(shooting, 1), 6))
            .Add(RightAligned(st.TimeOnIce / 60, 5))
            .Add(RightText(Fixed(avg, 1), 5))
            .Add(" ")
            .Add(RightText(prod, 7));
      }
      Append(out, line);
    }
    // Skaters get a second block because these columns do not fit on the first line's layout;
    // goalies have none.
    if (!goalie) {
      ReportLine fo;
      fo.Tab(17).Add("FO-W  FO-L    FO%  MsS  GvA  TkA  Hits  BkS");
      Append(out, fo);
      for (int set = 1; set <= 2; ++set) {
        const league::StatLine& st = p.SeasonStats[set];
        const int taken = st.FaceoffsWon + st.FaceoffsLost;
        const double pct = taken > 0 ? static_cast<double>(st.FaceoffsWon) / taken * 100 : 0;
        ReportLine line;
        line.Add(sets[set - 1])
            .Tab(17)
            .Add(RightAligned(st.FaceoffsWon, 5))
            .Add(RightAligned(st.FaceoffsLost, 5))
            .Add(RightText(Fixed(pct, 1), 7))
            .Add(RightAligned(st.MissedShots, 5))
            .Add(RightAligned(st.Giveaways, 5))
            .Add(RightAligned(st.Takeaways, 5))
            .Add(RightAligned(st.Hits, 6))
            .Add(RightAligned(st.BlockedShots, 5));
        Append(out, line);
      }
    }
    out.emplace_back();
  }
  return out;
}

Lines RosterReportLines(int team, int slot, const GridTexts& grid, bool statusTab) {
  Lines out{TeamName(team), ""};
  long long salary = 0;
  if (statusTab)
    for (int s = 1; s <= 50; ++s)
      if (SlotPlayer(slot, s).TeamCode == team) salary += SlotPlayer(slot, s).Salary;
  // Without a grid the report is the title alone, and the salary line is left out even on the
  // status tab.
  if (grid.empty()) return out;
  const int lastColumn = static_cast<int>(grid[0].size()) - (statusTab ? 2 : 1);
  for (std::size_t r = 0; r < grid.size(); ++r) {
    ReportLine line;
    // Column 0 of each row must exist and hold the slot as text. Text that is not a number reads
    // as 0, and such a row prints no name.
    const int s = r == 0 ? 0 : std::atoi(grid[r][0].c_str());
    for (int c = 2; c <= lastColumn && c < static_cast<int>(grid[r].size()); ++c) {
      // Name and positions are printed together from the player record at column 2, so the grid's
      // own column 3 is passed over.
      if (c == 3) continue;
      if (c == 2) {
        if (r == 0) {
          line.Tab(27);
        } else if (s >= 1 && s <= 50) {
          const PlayerRecord& p = SlotPlayer(slot, s);
          // The name is cut to 20 characters so that positions start in column 21. Position text
          // longer than six characters, such as "LW RW D", passes column 27 and wraps the row.
          line.Add((Last(p) + "," + First(p)).substr(0, 20)).Tab(21).Add(PositionsText(p)).Tab(27);
        }
        continue;
      }
      // The width comes from the heading in row 0 for every row, which keeps cells under their
      // headings.
      line.Add(RightText(league::Trim(grid[r][static_cast<std::size_t>(c)]), ReportWidth(grid[0][c])));
    }
    Append(out, line);
  }
  if (statusTab) {
    out.emplace_back();
    ReportLine line;
    // Three digits at least, so an empty payroll prints "000".
    line.Tab(40).Add("Team Salary: " + GroupedNumber(salary * 1000, 3));
    Append(out, line);
  }
  return out;
}

void PublishReport(const std::string& kind, const Lines& lines, bool keepOpeningPage) {
  std::string content;
  for (const std::string& line : lines) content.append(line).append("\r\n");
  // The file and ReportKind must both be in place before ShowReport runs. All reports share this
  // one file, so each replaces the one before.
  league::WriteTextFileAtomically(league::LeagueFile("VZ.txt"), content);
  league::ProgramState& p = league::Program();
  p.ReportKind = kind;
  if (keepOpeningPage) p.ReportFlagA = 1;
  if (RosterLinks().ShowReport) RosterLinks().ShowReport();
  // Set back to 0, not to the value it had before the call.
  if (keepOpeningPage) p.ReportFlagA = 0;
}

namespace {
int Team() { return league::Program().CurrentTeam; }
int Side() { return league::Program().SideSlot; }
}  // namespace

void SalaryReportCommand() {
  league::ProgramState& p = league::Program();
  // The range test protects the GameTeam index. The new CurrentTeam remains in force after the
  // report, and Team() below reads it afresh.
  if (p.GameInProgress == "Y" && p.SideSlot >= 0 && p.SideSlot <= 2)
    p.CurrentTeam = p.GameTeam[static_cast<std::size_t>(p.SideSlot)];
  if (!league::IsTeamNumber(Team())) return;
  PublishReport("SALARY", SalaryReportLines(Team(), Side()), true);
}

void DraftReportCommand() {
  if (!league::IsTeamNumber(Team())) return;
  // Has to come before DraftReportLines, which reads the tables through Drafts().
  league::LoadDraftFiles();
  PublishReport("DRAFTLOG", DraftReportLines(Team(), Side()), true);
}

void GamePlanReportCommand() {
  if (!league::IsTeamNumber(Team())) return;
  PublishReport("GAMEPLAN", GamePlanReportLines(Team(), Side()), false);
}

void RealVsReplayCommand(const std::vector<int>& rows) {
  if (!league::IsTeamNumber(Team())) return;
  // Refuses before anything is written, so the last report file stays as it was.
  if (league::Rules().HideRealStats == 1) {
    const char* hidden = "Real Stat Are Hidden For This League!";
    ui::MsgBox(hidden, ui::vbOKOnly, hidden);
    return;
  }
  PublishReport("REALVSREPLAY", RealVsReplayLines(Team(), Side(), rows), true);
}

void RosterReportCommand(const GridTexts& grid, bool statusTab) {
  if (!league::IsTeamNumber(Team())) return;
  PublishReport("ROSTER", RosterReportLines(Team(), Side(), grid, statusTab), false);
}

}  // namespace teams
