/*
 * Runs the two windows that send played games to an export file and take them in from such files.
 * Each fills a grid when activated, keeps the user's marks in a vector indexed by grid row with
 * row 0 as the heading, and on its begin button turns the marks into a list for the export or
 * import functions. Grid text is for display only: what gets processed comes from marks_ together
 * with rowGame_ or files_, so these must be rebuilt whenever the grid is. Both windows share the
 * layout and wiring of their folder frame.
 */
#include "exchange/league_exchange/exchange_windows.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "exchange/league_exchange/game_export.h"
#include "exchange/league_exchange/game_import.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "postgame/postgame_state.h"
#include "ui/host.h"
#include "ui/window_looks.h"

namespace exchange {

namespace {

namespace fs = std::filesystem;

// The user's Downloads folder, else the folder that holds the league's.
std::string DownloadsFolder() {
  // Passing an error code makes is_directory report a failure as false instead of throwing, so an
  // unreadable path just leads to the fallback.
  std::error_code ec;
  const char* home = std::getenv("HOME");
  if (home && fs::is_directory(fs::path(home) / "Downloads", ec)) return (fs::path(home) / "Downloads").string();
  // Reached when HOME is unset or has no Downloads folder. A league in /data/Seasons/Alpha gives
  // /data/Seasons.
  return league::ToPath(league::Program().LeagueFolder).parent_path().string();
}

// The handlers hold the folder list by reference, so the list and the buttons must live equally
// long; both callers pass members of one window.
void WireFolderButtons(reports::FolderList& dirs, ui::CommandButton& downloads, ui::CommandButton& league,
                       ui::CommandButton& game) {
  // The folder is looked up at each click, not when the button is wired, so a league opened later
  // is followed.
  downloads.Click = [&dirs] { dirs.SetFolder(DownloadsFolder()); };
  league.Click = [&dirs] { dirs.SetFolder(league::Program().LeagueFolder); };
  game.Click = [&dirs] { dirs.SetFolder(league::Program().ProgramFolder); };
  dirs.DblClick = [&dirs] {
    if (dirs.ListIndex() >= 0) dirs.OpenEntry(dirs.ListIndex());
  };
}

// The three buttons are stacked in the order given, a at the top. What each one does is settled by
// WireFolderButtons, so the order here affects only the look.
void LayOutFolderFrame(ui::Frame& frame, ui::Label& label, reports::FolderList& dirs, ui::CommandButton& a,
                       ui::CommandButton& b, ui::CommandButton& c, double left, double top) {
  frame.Move(left, top, 4200, 5400);
  label.Move(120, 300, 3960, 480);
  label.SetWordWrap(true);
  dirs.Move(120, 840, 3960, 2700);
  dirs.SetToolTipText("Double click to open a folder.");
  a.Move(120, 3660, 3960, 420);
  b.Move(120, 4140, 3960, 420);
  c.Move(120, 4620, 3960, 420);
}

}  // namespace

// --- export ---

QVEXPORTGAMES::QVEXPORTGAMES() : Form("QVEXPORTGAMES") {
  SetCaption("Export Games");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 10400, 7800);
  Label1.Move(120, 120, 5500, 285);
  GameGrid.Move(120, 420, 5600, 5100);
  GameGrid.Click = [this] { GameGrid_Click(); };
  Label5.SetCaption("My Name:");
  Label5.Move(120, 5640, 1500, 285);
  MyNameText.SetText("MyName");
  MyNameText.Move(1700, 5600, 4020, 315);
  MyNameText.Change = [this] {
    // Form_Activate raises filling_ while it puts the stored name in the box; without this check
    // that would save the rules again.
    if (filling_) return;
    // The rules are saved at every change of the text, with the name trimmed and cut to 25
    // characters. SetExportName then proposes a file name from the text in the box.
    league::Rules().MyName = league::Trim(MyNameText.Text()).substr(0, 25);
    league::SaveRules();
    SetExportName();
  };
  Label2.SetCaption("Export File Name:");
  Label2.Move(120, 6040, 1500, 285);
  ExportText.SetText("ExportFile");
  ExportText.Move(1700, 6000, 3400, 315);
  Label3.SetCaption(".QVX");
  Label3.Move(5160, 6040, 600, 285);
  Label4.SetCaption("The export file is placed in the export folder. Zip it before you send it by e-mail.");
  Label4.Move(120, 6480, 5600, 500);
  Label4.SetWordWrap(true);

  Frame1.SetCaption("Export Folder:");
  LayOutFolderFrame(Frame1, FolderLabel, Dir1, LookInDownloadsFolderCommand, LookInLeagueFolderFolderCommand,
                    LookInGameCommand, 5880, 120);
  LookInDownloadsFolderCommand.SetCaption("Export To Downloads Folder");
  LookInLeagueFolderFolderCommand.SetCaption("Export To League Folder");
  LookInGameCommand.SetCaption("Export To Game Folder");
  WireFolderButtons(Dir1, LookInDownloadsFolderCommand, LookInLeagueFolderFolderCommand, LookInGameCommand);
  Dir1.FolderChange = [this] { FolderLabel.SetCaption(Dir1.Folder()); };

  Command1.SetCaption("Select &All");
  Command1.Move(5880, 5640, 2040, 420);
  Command1.Click = [this] {
    // Starts at 1 to spare the heading row. Blank rows at the bottom are marked too and are
    // dropped later by MarkedGames.
    for (std::size_t r = 1; r < marks_.size(); ++r) {
      marks_[r] = 1;
      GameGrid.SetTextMatrix(static_cast<int>(r), 1, "Yes");
    }
  };
  Command2.SetCaption("Select &None");
  Command2.Move(8040, 5640, 2040, 420);
  Command2.Click = [this] {
    for (std::size_t r = 1; r < marks_.size(); ++r) {
      marks_[r] = 0;
      GameGrid.SetTextMatrix(static_cast<int>(r), 1, "");
    }
  };
  Command3.SetCaption("&Begin Export");
  Command3.SetDefault(true);
  Command3.Move(5880, 6240, 2040, 480);
  Command3.Click = [this] { Command3_Click(); };
  Command4.SetCaption("&Cancel");
  Command4.SetCancel(true);
  Command4.Move(8040, 6240, 2040, 480);
  Command4.Click = [this] { Hide(); };
}

void QVEXPORTGAMES::Form_Load() { ui::TakeBackground(*this); }

void QVEXPORTGAMES::Form_Activate() {
  league::Program().NewsStale = "N";
  // The copy an export leaves is of the settings as stored, not as changed
  // and left unsaved since.
  league::ReadSetupRecordBack();
  Dir1.SetFolder(league::Program().LeagueFolder);
  Label1.SetCaption("Mark games for export:");
  // Scores and rules are loaded before the code below reads the player's name, the league name and
  // the count of played games.
  league::LoadScores();
  league::LoadRules();
  const std::string name = league::Trim(league::Rules().MyName.str());
  filling_ = true;
  if (MyNameText.Text() != name) MyNameText.SetText(name);
  filling_ = false;
  // Called directly because the Change handler does nothing while filling_ is set.
  SetExportName();
  // With no played games the window closes itself and the grid is not filled.
  if (league::ScheduleTables().PlayedGamesCount == 0) {
    ui::MsgBox("No games are available for export!", ui::vbOKOnly, "No games are available for export!");
    Hide();
    return;
  }
  DisplayGames();
}

void QVEXPORTGAMES::DisplayGames() {
  const std::vector<ExportRow> rows = ExportableGames();
  // A row for every played game: rows left over by games not listed stay
  // blank at the bottom, and export nothing when marked.
  const int played = std::max<int>(league::ScheduleTables().PlayedGamesCount, static_cast<int>(rows.size()));
  GameGrid.Clear();
  GameGrid.SetCols(5);
  // One row more than the games, for the heading.
  GameGrid.SetRows(played + 1);
  GameGrid.SetFixedRows(1);
  GameGrid.SetFixedCols(0);
  // The first column has width 0: it carries the game number without showing it.
  const int widths[] = {0, 500, 2500, 1000, 1000};
  const char* heads[] = {"", "", "Game Score", "Game Date", "Played"};
  for (int c = 0; c < 5; ++c) {
    GameGrid.SetColWidth(c, widths[c]);
    GameGrid.SetTextMatrix(0, c, heads[c]);
  }
  // Rows that get no game keep number 0, which MarkedGames takes as nothing to export. Assigning
  // also drops the marks of an earlier showing.
  rowGame_.assign(static_cast<std::size_t>(played) + 1, 0);
  marks_.assign(static_cast<std::size_t>(played) + 1, 0);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int row = static_cast<int>(r) + 1;
    rowGame_[r + 1] = rows[r].Game;
    GameGrid.SetTextMatrix(row, 0, std::to_string(rows[r].Game));
    GameGrid.SetTextMatrix(row, 2, rows[r].Score);
    GameGrid.SetTextMatrix(row, 3, rows[r].GameDate);
    GameGrid.SetTextMatrix(row, 4, rows[r].Played);
  }
}

void QVEXPORTGAMES::SetExportName() {
  ExportText.SetText(ProposedExportName(MyNameText.Text(), league::Rules().LeagueName.str(),
                                        postgame::ComputerDateText()));
}

void QVEXPORTGAMES::GameGrid_Click() {
  const int r = GameGrid.Row();
  // Only the mark column of a game row reacts; clicks on the heading or another column change
  // nothing.
  if (GameGrid.Col() != 1 || r < 1 || r >= static_cast<int>(marks_.size())) return;
  marks_[r] = marks_[r] ? 0 : 1;
  GameGrid.SetTextMatrix(r, 1, marks_[r] ? "Yes" : "");
}

std::vector<int> QVEXPORTGAMES::MarkedGames() const {
  std::vector<int> games;
  // With 10 played games and 8 listed, Select All marks rows 1 to 10, but rows 9 and 10 hold game
  // 0, so 8 numbers are returned.
  for (std::size_t r = 1; r < marks_.size(); ++r)
    if (marks_[r] && rowGame_[r] != 0) games.push_back(rowGame_[r]);
  return games;
}

void QVEXPORTGAMES::Command3_Click() {
  const std::string typed = league::RTrim(ExportText.Text());
  // The name is checked before the marks, and both before the pointer changes, so a refusal leaves
  // the window ready for another try.
  if (const std::string refusal = ExportNameRefusal(typed); !refusal.empty()) {
    // A refusal under 70 characters also serves as the title; a longer one gets the window's name
    // instead.
    ui::MsgBox(refusal, ui::vbOKOnly, refusal.size() < 70 ? refusal : "Export Games");
    return;
  }
  const std::vector<int> games = MarkedGames();
  if (games.empty()) {
    ui::MsgBox("There are no games marked for export!", ui::vbOKOnly, "There are no games marked for export!");
    return;
  }
  SetMousePointer(ui::vbHourglass);
  const fs::path path = ExportPath(league::ToPath(Dir1.Folder()), typed);
  std::string error;
  if (!WriteExportFile(games, path, error)) {
    // The pointer is restored before the message, and the window stays open with its marks.
    SetMousePointer(ui::vbDefault);
    ui::MsgBox(error, ui::vbOKOnly | ui::vbCritical, "Export Games");
    return;
  }
  // The name is remembered only once the file has been written, cut to 30 characters. It must be
  // set before SaveSetupCopy for the saved settings to include it.
  league::Settings().ProgramSetup.ExportName = typed.substr(0, 30);
  league::SaveSetupCopy();
  SetMousePointer(ui::vbDefault);
  ui::MsgBox("Games Exported To:" + path.string(), ui::vbOKOnly, "Export Games Complete!");
  Hide();
}

// --- import ---

QVIMPORTGAMES::QVIMPORTGAMES() : Form("QVIMPORTGAMES") {
  SetCaption("Import Games");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 10500, 7000);
  Frame1.SetCaption("Import Folder:");
  // Here the game button stands above the league button, the reverse of the export window. The
  // wiring call below still names league before game, because its parameters go by purpose and not
  // by position.
  LayOutFolderFrame(Frame1, FolderLabel, Dir1, LookInDownloadsFolderCommand, LookInGameCommand,
                    LookInLeagueFolderFolderCommand, 120, 120);
  LookInDownloadsFolderCommand.SetCaption("Look In Downloads Folder");
  LookInGameCommand.SetCaption("Look In Game Folder");
  LookInLeagueFolderFolderCommand.SetCaption("Look In League Folder");
  WireFolderButtons(Dir1, LookInDownloadsFolderCommand, LookInLeagueFolderFolderCommand, LookInGameCommand);
  // Another folder means other files, so the grid is rebuilt and the marks made so far are lost.
  Dir1.FolderChange = [this] {
    FolderLabel.SetCaption(Dir1.Folder());
    DisplayImportGrid();
  };
  ImportGrid.Move(4440, 120, 5760, 5400);
  ImportGrid.Click = [this] { ImportGrid_Click(); };
  Command2.SetCaption("&Begin Import");
  Command2.SetDefault(true);
  Command2.Move(4440, 5640, 2760, 480);
  Command2.Click = [this] { Command2_Click(); };
  Command1.SetCaption("&Cancel");
  Command1.SetCancel(true);
  Command1.Move(7440, 5640, 2760, 480);
  Command1.Click = [this] { Hide(); };
}

void QVIMPORTGAMES::Form_Load() { ui::TakeBackground(*this); }

void QVIMPORTGAMES::Form_Activate() {
  Dir1.SetFolder(league::Program().LeagueFolder);
  // Filled explicitly, so the list is fresh even if setting the folder brings no change event, as
  // when it was already the current one.
  DisplayImportGrid();
}

void QVIMPORTGAMES::DisplayImportGrid() {
  const std::vector<ImportFileRow> rows = ExportFilesIn(league::ToPath(Dir1.Folder()));
  ImportGrid.Clear();
  ImportGrid.SetCols(3);
  ImportGrid.SetRows(static_cast<int>(rows.size()) + 1);
  ImportGrid.SetFixedRows(1);
  ImportGrid.SetFixedCols(0);
  const double share[] = {0.15, 0.65, 0.15};
  const char* heads[] = {"Import?", "QVx File Name", "Games"};
  for (int c = 0; c < 3; ++c) {
    // Adding 0.5 rounds to the nearest whole unit. At a width of 5760 the columns get 864, 3744
    // and 864, which leaves 288 units free.
    ImportGrid.SetColWidth(c, static_cast<int>(ImportGrid.Width() * share[c] + 0.5));
    ImportGrid.SetTextMatrix(0, c, heads[c]);
  }
  // Names are stored from index 0 while marks_ and the grid count from 1, so grid row r belongs to
  // files_[r - 1].
  files_.clear();
  marks_.assign(rows.size() + 1, 0);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    files_.push_back(rows[r].Name);
    ImportGrid.SetTextMatrix(static_cast<int>(r) + 1, 1, rows[r].Name);
    ImportGrid.SetTextMatrix(static_cast<int>(r) + 1, 2, std::to_string(rows[r].Games));
  }
}

void QVIMPORTGAMES::ImportGrid_Click() {
  const int r = ImportGrid.Row();
  if (ImportGrid.Col() != 0 || r < 1 || r >= static_cast<int>(marks_.size())) return;
  marks_[r] = marks_[r] ? 0 : 1;
  ImportGrid.SetTextMatrix(r, 0, marks_[r] ? "Yes" : "");
}

void QVIMPORTGAMES::Command2_Click() {
  std::vector<fs::path> marked;
  // Paths are built from the folder on show. That fits the names in files_, because a folder
  // change rebuilds them.
  for (std::size_t r = 1; r < marks_.size(); ++r)
    if (marks_[r]) marked.push_back(league::ToPath(Dir1.Folder()) / files_[r - 1]);
  if (marked.empty()) {
    ui::MsgBox("There are no games marked for import!", ui::vbOKOnly, "There are no games marked for import!");
    return;
  }
  SetMousePointer(ui::vbHourglass);
  // Messages arrive through the callback while the import is running, so each box is shown before
  // the result is returned.
  const ImportResult result = ImportGameFiles(marked, [](const ImportMessage& m) {
    ui::MsgBox(m.Text, ui::vbOKOnly | ui::vbCritical, m.Title);
  });
  SetMousePointer(ui::vbDefault);
  if (result.Stopped) {
    // Refused before anything was taken: the list and its marks stand.
    if (result.Posted != 0 || !result.Removed.empty()) DisplayImportGrid();
    return;
  }
  std::string done = "Import Complete!";
  // The counts are added only when some marked file was kept. With 3 files marked, 2 removed and
  // 41 games posted, the text says 41 games posted and 2 of 3 files imported whole.
  if (result.Removed.size() != marked.size())
    done += "\r" + std::to_string(result.Posted) + " games posted; " + std::to_string(result.Removed.size()) + " of " +
            std::to_string(marked.size()) + " files imported whole and removed, the others kept.";
  ui::MsgBox(done, ui::vbOKOnly, "Import Complete!");
  // Set only after an import that was not stopped; opening the export window sets the same flag to
  // "N".
  league::Program().NewsStale = "Y";
  Hide();
}

namespace {

// Each window has its own static slot, created at the first request and kept until the program
// ends.
ui::FormSlot<QVEXPORTGAMES>& ExportSlot() {
  static ui::FormSlot<QVEXPORTGAMES> slot;
  return slot;
}
ui::FormSlot<QVIMPORTGAMES>& ImportSlot() {
  static ui::FormSlot<QVIMPORTGAMES> slot;
  return slot;
}

}  // namespace

// Shown modally, so the call returns only once the window has been hidden.
void ShowExportGames() { ExportSlot()().Show(ui::vbModal); }
void ShowImportGames() { ImportSlot()().Show(ui::vbModal); }

}  // namespace exchange
