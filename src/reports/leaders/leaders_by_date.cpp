/*
 * Totals players' box score lines over a range of season days and shows them as a skater grid and
 * a goalie grid. LeadersByDate does the counting: it walks the played games, reads the boxes of
 * the chosen teams and turns the totals into rows of text. The window passes it the dates and team
 * picked in its lists, copies the rows below the grid headings and sorts them. The report is made
 * from the grid cells, so it keeps the order on screen. List positions stand for months, days and
 * teams, so the lists must be filled before a refresh.
 */
#include "reports/leaders/leaders_by_date.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/schedule_file.h"
#include "league/season_date.h"
#include "league/team_file.h"
#include "postgame/box_file.h"
#include "reports/game_logs/game_logs.h"
#include "reports/leaders/leader_boards.h"
#include "reports/league_reports/league_reports.h"
#include "reports/league_reports/league_reports_window.h"
#include "ui/form_scaling.h"
#include "ui/host.h"
#include "ui/window_looks.h"

namespace reports {

namespace {

namespace fs = std::filesystem;

ui::FormSlot<QvLeadersByDate>& Slot() {
  static ui::FormSlot<QvLeadersByDate> slot;
  return slot;
}

// Headings and widths run in parallel, in the column order in which LeadersByDate builds its rows.
// LeadersByDateReport also reads the heading text to pick its wider columns, so renaming "Saves"
// would narrow that column in the report.
const char* const kSkaterHeadings[] = {"Skaters", "", "   GP", "Goals", "    Ast", "   Pts", "  PIM", "  +/-", " SOG",
                                       "   S%"};
const int kSkaterWidths[] = {1600, 450, 500, 500, 500, 500, 500, 500, 500, 500};
const char* const kGoalieHeadings[] = {"Goalies", "", "   GP", "   GA", "       GAA", "    Saves", " Save%"};
const int kGoalieWidths[] = {1600, 450, 500, 500, 750, 750, 750};

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Right-aligns a value by putting six blanks in front and keeping the last width characters: "12"
// at width 6 becomes four blanks and "12". A value longer than the width loses its leading
// characters.
std::string Tail(const std::string& s, size_t width) {
  const std::string padded = std::string(6, ' ') + s;
  return padded.size() > width ? padded.substr(padded.size() - width) : padded;
}

}  // namespace

// Both ends belong to the range. Days matter only in the first and last month: with 2/10 to 4/5,
// day 31 of month 3 is inside and 4/6 is outside.
bool InLeaderDateRange(const LeaderDateRange& r, int s, int day) {
  return !(s > r.LastMonth || s < r.FirstMonth || (s == r.LastMonth && day > r.LastDay) ||
           (s == r.FirstMonth && day < r.FirstDay));
}

LeadersByDateTable LeadersByDate(const LeaderDateRange& range, int team) {
  LeadersByDateTable out;
  const std::vector<league::PlayerRecord> players = league::ReadAllPlayers();
  const long count = static_cast<long>(players.size()) - 1;
  std::vector<RangeTotals> totals(count + 1);
  std::vector<char> selected(league::MaxTeams + 1, 0);
  std::vector<int> gamesInRange(league::MaxTeams + 1, 0);
  for (int t = 1; t <= league::MaxTeams; ++t) selected[t] = team == 0 || t == team;

  league::LoadScores();
  const league::ScheduleState& s = league::ScheduleTables();
  for (int g = 1; g <= s.PlayedGamesCount; ++g) {
    const league::GameRecord& game = s.PlayedGames[g];
    if (!InLeaderDateRange(range, league::SeasonMonthOf(game.Month), game.Day)) continue;
    // The box is read once, for whichever of its sides are chosen.
    std::optional<postgame::BoxFile> box;
    // Tells a box not yet tried from one that failed, so a bad box is reported once even when both
    // its teams are selected.
    bool read = false;
    for (int side = 1; side <= 2; ++side) {
      const int t = game.Team[side];
      if (t < 1 || t > league::MaxTeams || !selected[t]) continue;
      ++gamesInRange[t];
      if (!read) {
        read = true;
        const std::string name = league::Trim(game.BoxFile.str());
        std::string error;
        box = ReadPlayedGameBox(game, error);
        if (!box) out.Problems.push_back(name + ": " + error);
      }
      if (!box) continue;
      const postgame::BoxScoreHead& h = box->Score.Head;
      for (int slot = 1; slot <= 50; ++slot) {
        const long n = h.PlayerNumber(slot, side);
        // The box's team on this side must match the player's present one: after a move from team
        // 3 to team 7, his lines in team 3's boxes are passed over. The number checks keep the
        // index within players and totals, where entry 0 is no player.
        if (n <= 0 || n > count || h.Team[side] != players[n].TeamCode) continue;
        const postgame::BoxPlayerLine& l = h.PlayerGameLine(slot, side);
        RangeTotals& r = totals[n];
        r.GamesPlayed += l.GamesPlayed;
        r.Goals += l.Goals;
        r.Assists += l.Assists;
        r.PenaltyMinutes += l.PenaltyMinutes;
        r.ShotsOnGoal += l.ShotsOnGoal;
        r.GoalsAgainst += l.GoalsAgainst;
        r.Saves += l.Saves;
        // The box keeps plus/minus raised by 20, so a stored 23 counts as +3 and 17 as -3. The
        // offset must come off each line before it is added.
        r.PlusMinus += static_cast<long>(l.PlusMinus) - 20;
        r.TimeOnIce += h.TimeOnIce(slot, side);
      }
    }
  }
  for (long p = 1; p <= count; ++p) {
    const league::PlayerRecord& rec = players[p];
    const int t = rec.TeamCode;
    RangeTotals& r = totals[p];
    // Besides leaving out players without a game in the range, this keeps GamesPlayed nonzero for
    // the average below.
    if (t < 1 || t > league::MaxTeams || gamesInRange[t] == 0 || r.GamesPlayed == 0) continue;
    r.Player = p;
    r.Team = t;
    r.Goalie = rec.PositionFlags[5] == 1;
    const std::string name = league::Trim(rec.LastName.str()) + "," + league::Trim(rec.FirstName.str());
    const std::string abbrev = league::Teams().LeagueTeams[t].Abbrev.str();
    // Flag 5 at 0 makes a skater row and at 1 a goalie row. The two tests are not exact opposites:
    // another value would put the player in both tables.
    if (rec.PositionFlags[5] != 1) {
      const double shooting = r.ShotsOnGoal > 0 ? 100.0 * r.Goals / r.ShotsOnGoal : 0.0;
      out.Skaters.push_back({name, abbrev, std::to_string(r.GamesPlayed), std::to_string(r.Goals),
                             std::to_string(r.Assists), std::to_string(r.Goals + r.Assists),
                             std::to_string(r.PenaltyMinutes), std::to_string(r.PlusMinus),
                             std::to_string(r.ShotsOnGoal), MaskNumber(shooting, 1, 1)});
      out.SkaterTotals.push_back(r);
    }
    if (rec.PositionFlags[5] != 0) {
      // The average per game stands only when there is no ice time. Otherwise it is goals per 60
      // minutes, with the time taken as seconds: 5 goals in 7200 seconds are 5 / 120 * 60 = 2.5.
      double gaa = static_cast<double>(r.GoalsAgainst) / r.GamesPlayed;
      if (r.TimeOnIce > 0) gaa = r.GoalsAgainst / (r.TimeOnIce / 60.0) * 60.0;
      const long faced = r.GoalsAgainst + r.Saves;
      const double save = faced > 0 ? static_cast<double>(r.Saves) / faced : 0.0;
      out.Goalies.push_back({name, abbrev, std::to_string(r.GamesPlayed), std::to_string(r.GoalsAgainst),
                             MaskNumber(gaa, 1, 2), std::to_string(r.Saves), MaskNumber(save, 0, 3)});
      out.GoalieTotals.push_back(r);
    }
  }
  return out;
}

// Lays the cells out in fixed columns. The first row of each block must be the headings and at
// least as long as the rows below it, since every number cell looks up its heading there.
std::vector<std::string> LeadersByDateReport(const std::string& title,
                                             const std::vector<std::vector<std::string>>& skaters,
                                             const std::vector<std::vector<std::string>>& goalies, int maxRows) {
  std::vector<std::string> out = {title, ""};
  auto block = [&](const std::vector<std::vector<std::string>>& rows, size_t width) {
    // The limit does not count the heading: 10 allows 11 lines, for skaters and goalies
    // separately.
    const size_t last = maxRows > 0 ? std::min(rows.size(), static_cast<size_t>(maxRows) + 1) : rows.size();
    for (size_t r = 0; r < last; ++r) {
      const std::vector<std::string>& cells = rows[r];
      std::string line = (cells.empty() ? "" : cells[0]).substr(0, 25);
      line.resize(26, ' ');
      line += (cells.size() > 1 ? cells[1] : "").substr(0, 7);
      // A team text of up to three characters ends at column 29; a longer one pushes the numbers
      // of its row to the right.
      line.resize(std::max<size_t>(line.size(), 29), ' ');
      for (size_t c = 2; c < cells.size(); ++c) {
        const std::string heading = Upper(league::Trim(rows[0][c]));
        const bool wide =
            heading == "GAA" || heading == "AVE" || heading == "AVG" || heading == "SAVE%" || heading == "SAVES";
        line += Tail(league::Trim(cells[c]), wide ? 7 : width);
      }
      out.push_back(line);
    }
  };
  block(skaters, 6);
  out.emplace_back();
  block(goalies, 4);
  return out;
}

QvLeadersByDate::QvLeadersByDate() : Form("QvLeadersByDate") {
  SetCaption("Leaders By Date");
  Move(0, 0, 15000, 9600);
  SkaterGrid.Move(120, 120, 8300, 6600);
  GoalieGrid.Move(8520, 120, 6240, 6600);
  for (ui::Grid* g : {&SkaterGrid, &GoalieGrid}) {
    g->SetFixedRows(1);
    g->SetFixedCols(0);
  }
  SkaterGrid.Click = [this] { SkaterGrid_Click(); };
  GoalieGrid.Click = [this] { GoalieGrid_Click(); };

  Frame1.SetCaption("Search Filter");
  Frame1.Move(120, 6900, 11400, 1900);
  // One entry per filter, b being null where a single list is enough. A month and day pair takes
  // 1600 + 80 + 720 = 2400, as wide as a single list, so the groups can start at an even step of
  // 2640: 120, 2760, 5400, 8040.
  struct Pair {
    ui::Label* label;
    const char* caption;
    ui::ComboBox* a;
    ui::ComboBox* b;
  } pairs[] = {{&Label1, "First Day", &FirstMonthList, &FirstDayList},
               {&Label2, "Last Day", &LastMonthList, &LastDayList},
               {&Label3, "Teams", &LeagueList, nullptr},
               {&Label4, "View/Print Max", &ViewMaxList, nullptr}};
  int left = 120;
  for (const Pair& p : pairs) {
    p.label->SetCaption(p.caption);
    p.label->Move(left, 300, 2400, 255);
    p.a->SetStyle(2);
    p.a->Move(left, 600, p.b ? 1600 : 2400, 315);
    if (p.b) {
      p.b->SetStyle(2);
      p.b->Move(left + 1680, 600, 720, 315);
    }
    left += 2640;
  }
  ViewPrintDiskCommand.SetCaption("View/Print");
  ViewPrintDiskCommand.Move(120, 1200, 1800, 480);
  ViewPrintDiskCommand.Click = [this] { ViewPrintDiskCommand_Click(); };
  RefreshCommand.SetCaption("Refresh");
  RefreshCommand.Move(11760, 7100, 1500, 480);
  RefreshCommand.Click = [this] { RefreshCommand_Click(); };
  ExitCommand.SetCaption("Exit");
  ExitCommand.Move(11760, 7700, 1500, 480);
  ExitCommand.SetCancel(true);
  ExitCommand.Click = [this] { Hide(); };
}

void QvLeadersByDate::Form_Load() {
  // Its own background, the texture in the program folder; none without it.
  std::error_code ec;
  const fs::path texture = league::ProgramFile("VevudaTexture.jpg");
  if (fs::is_regular_file(texture, ec)) SetPicture(texture.string());
  ui::FitToScreenWidth(*this);
  ViewMaxList.Clear();
  ViewMaxList.AddItem("All");
  // Position k must go on meaning 10 * k rows, because ViewPrintDiskCommand_Click works the limit
  // out from the position.
  for (int k = 1; k <= 10; ++k) ViewMaxList.AddItem(std::to_string(10 * k));
  ViewMaxList.SetListIndex(0);
  auto headings = [](ui::Grid& g, const char* const* names, const int* widths, int cols) {
    g.SetBackColorFixed(LeagueReportsWindowLooks().LabelBackColor);
    g.SetForeColorFixed(0xFFFFFF);
    g.SetCols(cols);
    g.SetRows(1);
    for (int c = 0; c < cols; ++c) {
      g.SetTextMatrix(0, c, names[c]);
      g.SetColWidth(c, static_cast<int>(std::nearbyint(widths[c] * ui::ScreenScale())));
    }
  };
  headings(SkaterGrid, kSkaterHeadings, kSkaterWidths, 10);
  headings(GoalieGrid, kGoalieHeadings, kGoalieWidths, 7);
  for (ui::ComboBox* l : {&FirstMonthList, &LastMonthList}) {
    l->Clear();
    for (int m = 1; m <= 12; ++m) l->AddItem(league::SeasonMonthName(m));
  }
  for (ui::ComboBox* l : {&FirstDayList, &LastDayList}) {
    l->Clear();
    for (int d = 1; d <= 31; ++d) l->AddItem(std::to_string(d));
  }
  // Opens on the whole season, September 1 to August 31. A list position plus one is the season
  // month or the day.
  FirstMonthList.SetListIndex(0);
  LastMonthList.SetListIndex(11);
  FirstDayList.SetListIndex(0);
  LastDayList.SetListIndex(30);
}

// Rebuilds the team list and sets it back to "All Teams". TeamMap keeps a 0 at position 0, which
// matches that first line and is also LeadersByDate's value for all teams; the exchange sort
// therefore starts at 1.
void QvLeadersByDate::Form_Activate() {
  TeamMap.assign(1, 0);
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::TeamInUse(t)) TeamMap.push_back(t);
  const auto& teams = league::Teams().LeagueTeams;
  const int n = static_cast<int>(TeamMap.size()) - 1;
  for (int i = 1; i <= n; ++i)
    for (int j = i; j <= n; ++j)
      if (teams[TeamMap[i]].City.str() > teams[TeamMap[j]].City.str()) std::swap(TeamMap[i], TeamMap[j]);
  LeagueList.Clear();
  LeagueList.AddItem("All Teams");
  for (int i = 1; i <= n; ++i) LeagueList.AddItem(league::RTrim(teams[TeamMap[i]].City.str()));
  LeagueList.SetListIndex(0);
}

void QvLeadersByDate::Fill(ui::Grid& grid, const std::vector<std::vector<std::string>>& rows) {
  // Cutting the grid down to its heading first drops the rows of the previous refresh.
  grid.SetRows(1);
  grid.SetRows(static_cast<int>(rows.size()) + 1);
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c)
      grid.SetTextMatrix(static_cast<int>(r) + 1, static_cast<int>(c), rows[r][c]);
}

void QvLeadersByDate::RefreshCommand_Click() {
  LeaderDateRange range{FirstMonthList.ListIndex() + 1, FirstDayList.ListIndex() + 1, LastMonthList.ListIndex() + 1,
                        LastDayList.ListIndex() + 1};
  // Month and day form one comparable number: 2/10 is 210 and 4/5 is 405. Equal ends pass, so a
  // single day can be chosen.
  if (range.FirstMonth * 100 + range.FirstDay > range.LastMonth * 100 + range.LastDay) {
    ui::MsgBox("The last day of the range must be after the first day!", ui::vbOKOnly, "Leaders By Date");
    return;
  }
  SetMousePointer(ui::vbHourglass);
  const int k = LeagueList.ListIndex();
  const LeadersByDateTable table = LeadersByDate(range, k >= 1 ? TeamMap[k] : 0);
  Fill(SkaterGrid, table.Skaters);
  Fill(GoalieGrid, table.Goalies);
  if (SkaterGrid.Rows() > 1) {
    SkaterGrid.SetRow(1);
    SkaterGrid.SetCol(6);
    SkaterGrid.Sort(ui::flexSortGenericDescending);
  }
  if (GoalieGrid.Rows() > 1) {
    GoalieGrid.SetRow(1);
    GoalieGrid.SetCol(6);
    GoalieGrid.Sort(ui::flexSortGenericAscending);
  }
  GoalieSortState = 1;
  SetMousePointer(ui::vbDefault);
  if (!table.Problems.empty())
    ui::MsgBox("Some box scores could not be read and are not counted:\n" + table.Problems.front(), ui::vbOKOnly,
               "Leaders By Date");
}

// Sorts only while the current row is 0 or 1; further down a click does nothing. No column is set
// here, so the grid's own current column is the key.
void QvLeadersByDate::SkaterGrid_Click() {
  if (SkaterGrid.Row() >= 2 || SkaterGrid.Rows() < 2) return;
  SkaterGrid.SetRow(1);
  SkaterGrid.Sort(ui::flexSortGenericDescending);
}

void QvLeadersByDate::GoalieGrid_Click() {
  if (GoalieGrid.Row() >= 2 || GoalieGrid.Rows() < 2) return;
  GoalieGrid.SetRow(1);
  // State 1 means the rows were last sorted ascending, as a refresh leaves them, so this sort
  // turns the order round. The state belongs to the whole grid and carries over when another
  // column is sorted.
  GoalieGrid.Sort(GoalieSortState == 1 ? ui::flexSortGenericDescending : ui::flexSortGenericAscending);
  GoalieSortState = GoalieSortState == 1 ? 2 : 1;
}

void QvLeadersByDate::ViewPrintDiskCommand_Click() {
  auto cells = [](const ui::Grid& g) {
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < g.Rows(); ++r) {
      std::vector<std::string> row;
      for (int c = 0; c < g.Cols(); ++c) row.push_back(g.TextMatrix(r, c));
      rows.push_back(std::move(row));
    }
    return rows;
  };
  const std::string title = "Leaders from " + FirstMonthList.Text() + " " + FirstDayList.Text() + " to " +
                            LastMonthList.Text() + " " + LastDayList.Text();
  // Position 3 gives 30 rows; position 0 or no selection gives 0, which means no limit.
  const int max = ViewMaxList.ListIndex() > 0 ? 10 * ViewMaxList.ListIndex() : 0;
  PublishReport(LeadersByDateReport(title, cells(SkaterGrid), cells(GoalieGrid), max), "DATABASE");
}

QvLeadersByDate& LeadersByDateWindow() { return Slot()(); }
void ShowLeadersByDate() { LeadersByDateWindow().Show(ui::vbModal); }
void ResetLeadersByDateWindow() { Slot().Reset(); }

}  // namespace reports
