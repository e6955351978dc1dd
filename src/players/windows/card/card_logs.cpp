// The card's game logs, read from SCORES and each game's box into the card's
// own buffers, and the card's two reports. Nothing of the league date, the
// selected game, the game teams or the team slots changes; the box of a
// clicked game is shown through the report router.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "league/labels.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/season_date.h"
#include "league/team_file.h"
#include "players/windows/card/card_texts.h"
#include "players/windows/card/player_card_window.h"
#include "postgame/box_file.h"
#include "postgame/box_load.h"
#include "reports/game_logs/game_logs.h"
#include "reports/league_reports/league_reports.h"
#include "reports/pipeline/report_router.h"
#include "ui/host.h"

namespace players {

namespace {

using league::Trim;

// Builds the game log grid, sorts it, opens the box score behind a row and turns the card's grids
// into report text. DisplayGameLogs collects the games in which the player was listed and fills
// logRows_ beside the grid, so that grid row r belongs to logRows_[r - 1]. Sorting moves both
// together, and a click relies on that match to find its game. The report builders read the grids
// as they stand, so they print what was last displayed, in its present order. The commands that
// open a report raise skipNextDisplay_ and ReportFlagA just for the time the report is open.
std::string Num(long long v) { return std::to_string(v); }

// The box's side of the team: the game record holds both team numbers in
// full, so teams above 255 are found too.
int SideOf(const league::GameRecord& game, int team) { return game.Team[2] == team ? 2 : 1; }

// The last roster slot of the side that holds the player's record number, 0 when none.
int SlotOf(const postgame::BoxScoreHead& h, int side, int playerNumber) {
  // The loop does not stop at the first match, which is what makes the last slot win. Callers take
  // 0 as "not listed".
  int found = 0;
  for (int slot = 1; slot <= 50; ++slot)
    if (h.PlayerNumber(slot, side) == playerNumber) found = slot;
  return found;
}

// The sequential print's tab: pad to column n, or go on at column n of a new line.
void TabTo(std::string& line, std::vector<std::string>& lines, std::size_t column) {
  // Columns count from 1: for column 17 a line of 10 characters gets 6 blanks, so the next text
  // starts at the 17th. A line that already has 17 or more is stored, and a new one starts with 16
  // blanks.
  if (line.size() >= column) {
    lines.push_back(line);
    line.assign(column - 1, ' ');
    return;
  }
  line.append(column - 1 - line.size(), ' ');
}

// Callers put blanks in front of the text, so keeping the right end aligns it to the right: with
// width 4, blanks and "12" give "  12". Longer text loses its left end.
std::string RightCut(const std::string& text, std::size_t width) {
  return text.size() <= width ? text : text.substr(text.size() - width);
}

}  // namespace

void QVPLAYERCARD::DisplayGameLogs() {
  // Emptied in place: during a game the rows and the games they name stay.
  GameLogGrid.Clear();
  GameLogGrid.SetForeColorFixed(PlayerLabel.ForeColor());
  GameLogGrid.SetBackColorFixed(PlayerLabel.BackColor());
  if (league::Program().GameInProgress == "Y") {
    GameLogGrid.SetRowHeight(0, 285);
    GameLogGrid.SetTextMatrix(0, 0, "Not Available During A Game.");
    // Wide enough for the message to fill the grid. The next normal display sets all widths again.
    GameLogGrid.SetColWidth(0, 99999);
    return;
  }
  SetMousePointer(ui::vbHourglass);
  // The grid's own heading row is hidden because HeaderGrid shows the headings; this also undoes
  // the height given to the message during a game.
  GameLogGrid.SetRowHeight(0, 0);
  logRows_.clear();
  const league::PlayerRecord& p = Shown();
  const int team = CardTeam();
  const bool goalie = p.PositionFlags[5] == 1;

  // The played games, newest first, whose box lists the player on the team's side.
  struct Entry {
    LoggedGame game;
    std::shared_ptr<postgame::BoxFile> box;
  };
  std::vector<Entry> entries;
  // A player number of 0 is refused because it would match any roster slot that holds 0.
  if (team >= 1 && team <= league::MaxTeams && p.PlayerNumber != 0) {
    try {
      league::LoadScores();
    } catch (const std::exception&) {
      // No results file: no games to log.
    }
    const league::ScheduleState& s = league::ScheduleTables();
    for (int n = s.PlayedGamesCount; n >= 1; --n) {
      const league::GameRecord& game = s.PlayedGames[n];
      // SideOf answers 1 for any team that is not the second one, so its result means something
      // only once this test has shown that the team played.
      if (game.Team[1] != team && game.Team[2] != team) continue;
      const std::string name = Trim(game.BoxFile.str());
      std::string error;
      // A box that cannot be read drops its game from the log without a message.
      auto box = reports::ReadPlayedGameBox(game, error);
      if (!box) continue;
      if (SlotOf(box->Score.Head, SideOf(game, team), p.PlayerNumber) == 0) continue;
      // The position in PlayedGames is kept with the box name, because a click needs both. The box
      // stays in memory so that the fill loop below need not read it again.
      entries.push_back({{n, name}, std::make_shared<postgame::BoxFile>(std::move(*box))});
    }
  }

  struct Column {
    std::string header;
    int width;
  };
  std::vector<Column> columns;
  if (goalie) {
    // Columns 3 to 7 are the game, 8 the decision, 9 a gap, 10 to 14 the running totals and 15 to
    // 18 the running record. The fill loop writes to these numbers directly.
    columns = {{"", 1150},      {"", 510},      {"", 200},      {" Toi", 400},  {"  GA", 400},
               {"  Sv", 400},   {"    A", 400}, {"PIM", 400},   {"", 400},      {"", 400},
               {"   Toi", 500}, {"  GA", 400},  {"  Sv", 400},  {"    A", 400}, {"PIM", 400},
               {"   W", 400},   {"    L", 400}, {"    T", 400}, {"  OL", 400}};
  } else {
    // Columns 3 to 11 are the game, 12 a gap and 13 to 21 the running totals in the same order.
    columns = {{league::RTrim(p.ShortName.str()), 1150},
               {"Opp", 520},
               {"", 200},
               {"   Toi", 500},
               {"    G", 390},
               {"    A", 400},
               {" Pts", 400},
               {"Pim", 410},
               {"TkA", 400},
               {"GvA", 420},
               {" Hit", 400},
               {"BkS", 400},
               {"", 325},
               {"   Toi", 500},
               {"    G", 390},
               {"    A", 400},
               {" Pts", 400},
               {"Pim", 410},
               {"TkA", 400},
               {"GvA", 420},
               {" Hit", 400},
               {"BkS", 400}};
  }
  const int n = static_cast<int>(entries.size());
  GameLogGrid.SetRows(n + 1);
  GameLogGrid.SetCols(static_cast<int>(columns.size()));
  for (std::size_t c = 0; c < columns.size(); ++c) {
    GameLogGrid.SetTextMatrix(0, static_cast<int>(c), columns[c].header);
    // Widths grow by 7 percent, rounded to the nearest whole: 510 becomes 545.7 and then 546.
    GameLogGrid.SetColWidth(static_cast<int>(c), static_cast<int>(std::floor(columns[c].width * 1.07 + 0.5)));
  }
  GameLogGrid.SetRowHeight(0, 0);

  long seconds = 0;
  std::vector<long> totals(10, 0);
  int wins = 0, losses = 0, ties = 0, overtimeLosses = 0;
  const league::ScheduleState& s = league::ScheduleTables();
  // Entries run from newest to oldest, so the loop goes backwards to add up from the oldest game.
  // With 1, 0 and 2 goals in order of play, row 3 shows 1, row 2 shows 1 and row 1, the newest,
  // shows 3.
  for (int r = n; r >= 1; --r) {
    const Entry& e = entries[static_cast<std::size_t>(r - 1)];
    const league::GameRecord& game = s.PlayedGames[e.game.PlayedGame];
    const postgame::BoxScoreHead& h = e.box->Score.Head;
    const postgame::BoxScoreTail& t = e.box->Score.Tail;
    const int side = SideOf(game, team), other = 3 - side;
    const int slot = SlotOf(h, side, p.PlayerNumber);
    const postgame::BoxPlayerLine& line = h.PlayerGameLine(slot, side);
    const long toi = h.TimeOnIce(slot, side);
    seconds += toi;
    GameLogGrid.SetTextMatrix(r, 0, reports::GameLogDate(game));
    // The clamp keeps an out-of-range team number in the game record from indexing outside 0..289.
    GameLogGrid.SetTextMatrix(r, 1,
                              league::Teams().LeagueTeams[std::clamp<int>(game.Team[other], 0, 289)].Abbrev.str());
    // A player listed without ice time keeps blank game cells, but his running totals are still
    // written so the column has no holes.
    const bool played = toi != 0;
    if (played) GameLogGrid.SetTextMatrix(r, 2, side == 1 ? "A" : "H");
    std::vector<long> counts;
    int col = 3;
    if (goalie) {
      counts = {line.GoalsAgainst, line.Saves, line.Assists, line.PenaltyMinutes};
      if (played) {
        GameLogGrid.SetTextMatrix(r, col, Num(LogMinutes(toi)));
        for (std::size_t k = 0; k < counts.size(); ++k)
          GameLogGrid.SetTextMatrix(r, col + 1 + static_cast<int>(k), Num(counts[k]));
      }
      std::string decision;
      // The credit names the side and the slot names the goalie; both must match, since the same
      // slot number exists on either side.
      if (h.GoalieWinCredit == side && h.GoalieWinSlot == slot) decision = "  W";
      // A loss becomes an overtime loss only when the league rule is on and the game reached
      // overtime.
      if (h.GoalieLossCredit == side && h.GoalieLossSlot == slot)
        decision = league::Rules().OvertimeLossRule == 1 && h.OvertimeReached == 1 ? " OL" : "  L";
      // Shootout goals count here, so 3-3 with a 1-0 shootout compares 4 with 3 and is no tie. A
      // level game is a tie for the goalie named in the tail's GoalieSlot, and this last test
      // overrides the two before it.
      if (h.Goals[1] + h.ShootoutGoals[1] == h.Goals[2] + h.ShootoutGoals[2] && t.GoalieSlot[side] == slot)
        decision = "  T";
      const std::string d = Trim(decision);
      // Each comparison adds 1 or 0, so at most one of the four counters moves per game.
      wins += d == "W";
      losses += d == "L";
      ties += d == "T";
      overtimeLosses += d == "OL";
      GameLogGrid.SetTextMatrix(r, 8, decision);
      GameLogGrid.SetTextMatrix(r, 9, "");
      for (std::size_t k = 0; k < counts.size(); ++k) totals[k] += counts[k];
      // Worked out from the summed seconds rather than by adding up the minutes shown per game.
      GameLogGrid.SetTextMatrix(r, 10, Num(LogMinutes(seconds)));
      for (std::size_t k = 0; k < counts.size(); ++k)
        GameLogGrid.SetTextMatrix(r, 11 + static_cast<int>(k), Num(totals[k]));
      GameLogGrid.SetTextMatrix(r, 15, Num(wins));
      GameLogGrid.SetTextMatrix(r, 16, Num(losses));
      GameLogGrid.SetTextMatrix(r, 17, Num(ties));
      GameLogGrid.SetTextMatrix(r, 18, Num(overtimeLosses));
    } else {
      counts = {line.Goals,     line.Assists, line.Goals + line.Assists, line.PenaltyMinutes, line.Takeaways,
                line.Giveaways, line.Hits,    line.BlockedShots};
      if (played) {
        GameLogGrid.SetTextMatrix(r, col, Num(LogMinutes(toi)));
        for (std::size_t k = 0; k < counts.size(); ++k)
          GameLogGrid.SetTextMatrix(r, col + 1 + static_cast<int>(k), Num(counts[k]));
      }
      for (std::size_t k = 0; k < counts.size(); ++k) totals[k] += counts[k];
      GameLogGrid.SetTextMatrix(r, 13, Num(LogMinutes(seconds)));
      for (std::size_t k = 0; k < counts.size(); ++k)
        GameLogGrid.SetTextMatrix(r, 14 + static_cast<int>(k), Num(totals[k]));
    }
  }
  // Stored in the same order as the rows, newest first, which sets up the row-to-game match that
  // sorting and clicking need.
  for (const Entry& e : entries) logRows_.push_back(e.game);

  HeaderGrid.SetForeColorFixed(GameLogGrid.ForeColorFixed());
  HeaderGrid.SetBackColorFixed(GameLogGrid.BackColorFixed());
  HeaderGrid.SetCols(GameLogGrid.Cols());
  // Widths and texts are copied after the log grid is finished, so the visible headings stand over
  // their columns.
  for (int c = 0; c < GameLogGrid.Cols(); ++c) {
    HeaderGrid.SetColWidth(c, GameLogGrid.ColWidth(c));
    HeaderGrid.SetTextMatrix(0, c, GameLogGrid.TextMatrix(0, c));
  }
  SetMousePointer(ui::vbDefault);
}

void QVPLAYERCARD::HeaderGrid_MouseDown(int button) {
  const int c = HeaderGrid.Col();
  // Date and opponent columns do not sort, and with at most one game there is nothing to reorder.
  if (c < 2 || c >= GameLogGrid.Cols() || GameLogGrid.Rows() <= 2) return;
  if (button != 1 && button != 2) return;
  // A selected range of rows is sorted on its own; a single row selected
  // sorts every game row.
  const int rows = GameLogGrid.Rows();
  // The selection may have been dragged upwards, so the smaller of the two ends becomes the first
  // row.
  int first = std::min(GameLogGrid.Row(), GameLogGrid.RowSel()), last = std::max(GameLogGrid.Row(), GameLogGrid.RowSel());
  if (first == last || first < 1) {
    first = 1;
    last = rows - 1;
  }
  // The games move with their rows: sort an index column along.
  std::vector<int> order;
  for (int r = first; r <= last; ++r) order.push_back(r);
  auto key = [&](int r) { return GameLogGrid.TextMatrix(r, c); };
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    double x = 0, y = 0;
    const std::string ka = key(a), kb = key(b);
    const bool na = ui::ReadsAsNumber(ka, &x), nb = ui::ReadsAsNumber(kb, &y);
    // Numbers are compared by value only if both cells read as numbers: 9 then comes before 10,
    // whereas as text "10" would come before "9".
    const bool less = na && nb ? x < y : ka < kb;
    const bool more = na && nb ? x > y : ka > kb;
    // The left button puts the largest first, the right button the smallest. Equal rows keep their
    // order because the sort is stable.
    return button == 1 ? more : less;
  });
  std::vector<std::vector<std::string>> texts;
  // Starts as a full copy, so games outside the sorted range keep their places.
  std::vector<LoggedGame> games = logRows_;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const int r = order[i];
    std::vector<std::string> row;
    for (int col = 0; col < GameLogGrid.Cols(); ++col) row.push_back(GameLogGrid.TextMatrix(r, col));
    texts.push_back(row);
    // Grid rows count from 1 and logRows_ from 0. If the range starts at row 2 and its first
    // sorted row was row 4, entry 3 moves to entry 1.
    const auto to = static_cast<std::size_t>(first - 1) + i, from = static_cast<std::size_t>(r - 1);
    if (to < games.size() && from < logRows_.size()) games[to] = logRows_[from];
  }
  // Written back only after all texts were copied; writing during the copy would overwrite rows
  // still to be read.
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (int col = 0; col < GameLogGrid.Cols(); ++col)
      GameLogGrid.SetTextMatrix(first + static_cast<int>(i), col, texts[i][static_cast<std::size_t>(col)]);
  logRows_ = games;
  GameLogGrid.SetCol(c);
}

void QVPLAYERCARD::GameLogGrid_Click() {
  league::ProgramState& program = league::Program();
  const int row = GameLogGrid.Row();
  // Row 0 is the heading. During a game the log shows only its message, so a click does nothing.
  if (row < 1 || row > static_cast<int>(logRows_.size()) || program.GameInProgress == "Y") return;
  const LoggedGame& game = logRows_[static_cast<std::size_t>(row - 1)];
  std::string error;
  const std::vector<std::string> lines = postgame::BoxReportLines(game.BoxFile, error);
  if (error == postgame::BoxNameRefused) return;  // it has beeped
  if (!error.empty()) {
    ui::MsgBox("The box score of this game cannot be shown: " + error + ".", ui::vbOKOnly + ui::vbExclamation,
               "Box Score");
    return;
  }
  // The viewer reads the box by its name; everything it is given is put back.
  const std::string boxName = program.BoxFileName;
  const int selectedGame = program.SelectedGame, flag = program.ReportFlagA;
  const int month = program.TodayMonth, day = program.TodayDay, team = program.CurrentTeam, side = program.SideSlot;
  // Held as a copy, so the viewer's changes to the program's game teams cannot reach it.
  const auto gameTeams = program.GameTeam;
  program.BoxFileName = game.BoxFile;
  program.SelectedGame = game.PlayedGame;
  reports::WriteReport(lines, "BOX");
  skipNextDisplay_ = true;
  program.ReportFlagA = 1;
  reports::StatReport();
  skipNextDisplay_ = false;
  // The earlier value returns here, whereas the two report commands below set the flag to 0.
  program.ReportFlagA = flag;
  program.SelectedGame = selectedGame;
  program.BoxFileName = boxName;
  program.TodayMonth = month;
  program.TodayDay = day;
  program.CurrentTeam = team;
  program.SideSlot = side;
  program.GameTeam = gameTeams;
}

std::vector<std::string> PlayerReportLines(const QVPLAYERCARD& card) {
  std::vector<std::string> lines;
  lines.push_back(card.YearLabel.Caption() + "     " + card.PlayerLabel.Caption() + "     " +
                  card.PositionLabel.Caption());
  lines.push_back("");
  // For each grid: the width of the first column, the width of the others, the blanks put before a
  // text, whether the last row is printed too, and whether the corner cell reads "Season".
  struct Block {
    const ui::Grid* grid;
    std::size_t first, other, pad;
    bool allRows, season;
  } blocks[] = {
      {&card.Statsgrid, 9, 6, 11, false, true},   {&card.StatsGrid2, 9, 5, 11, false, true},
      {&card.STeamsGrid, 9, 12, 11, false, true}, {&card.PenaltiesGrid, 9, 10, 16, false, true},
      {&card.GoalieGrid, 9, 10, 16, false, true}, {&card.ShotGrid, 9, 19, 16, false, false},
      {&card.OtherGrid, 11, 11, 16, true, false},
  };
  for (const Block& b : blocks) {
    // All grids but OtherGrid leave their last row out of the report.
    const int last = b.allRows ? b.grid->Rows() - 1 : b.grid->Rows() - 2;
    for (int r = 0; r <= last; ++r) {
      std::string line;
      for (int c = 0; c < b.grid->Cols(); ++c) {
        const std::string text = r == 0 && c == 0 && b.season ? "Season" : Trim(b.grid->TextMatrix(r, c));
        // In Statsgrid a cell "45" gets 11 blanks in front and is cut to 6 characters, then one
        // blank separates it from the next.
        line += RightCut(std::string(b.pad, ' ') + text, c == 0 ? b.first : b.other) + " ";
      }
      lines.push_back(line);
    }
    lines.push_back("");
    if (b.allRows) lines.push_back("");
  }
  lines.push_back("Ratings");
  const ui::Grid& g = card.RatingsGrid;
  // The ratings print in two halves side by side, row k beside row k + 10, so RatingsGrid must
  // have at least 20 rows.
  for (int k = 0; k <= 9; ++k) {
    std::string line = Trim(g.TextMatrix(k, 0));
    TabTo(line, lines, 17);
    line += " " + Trim(g.TextMatrix(k, 1));
    TabTo(line, lines, 32);
    line += Trim(g.TextMatrix(k + 10, 0));
    TabTo(line, lines, 47);
    line += " " + Trim(g.TextMatrix(k + 10, 1));
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> GameLogReportLines(const QVPLAYERCARD& card) {
  std::vector<std::string> lines;
  lines.push_back(std::string(14, ' ') + card.PlayerLabel.Caption());
  const ui::Grid& g = card.GameLogGrid;
  for (int r = 0; r < g.Rows(); ++r) {
    std::string line;
    for (int c = 0; c < g.Cols(); ++c) {
      const std::string text = r == 0 && c == 0 ? "" : Trim(g.TextMatrix(r, c));
      // The first column is left-aligned in 12 characters, the others right-aligned in 4, each
      // followed by a blank. Row 0 is hidden on screen but its headings are printed, apart from
      // the corner.
      line += (c == 0 ? (text + std::string(15, ' ')).substr(0, 12) : RightCut(std::string(11, ' ') + text, 4)) + " ";
    }
    lines.push_back(line);
  }
  return lines;
}

void QVPLAYERCARD::ViewPrintPlayerReportCommand_Click() {
  league::ProgramState& program = league::Program();
  reports::WriteReport(PlayerReportLines(*this), "PLAYERREPORT");
  skipNextDisplay_ = true;
  program.ReportFlagA = 1;
  reports::StatReport();
  skipNextDisplay_ = false;
  program.ReportFlagA = 0;
  // The card is drawn again only after the flag is lowered.
  DisplayPlayer();
}

void QVPLAYERCARD::Command3_Click() {
  // A single row is just the heading, so there is no game to report.
  if (GameLogGrid.Rows() <= 1) {
    ui::MsgBox("No games played!", ui::vbOKOnly, "No games played!");
    return;
  }
  league::ProgramState& program = league::Program();
  reports::WriteReport(GameLogReportLines(*this), "GAMELOGS");
  skipNextDisplay_ = true;
  program.ReportFlagA = 1;
  reports::StatReport();
  skipNextDisplay_ = false;
  program.ReportFlagA = 0;
}

}  // namespace players
