/*
 * Gathers the player and team rows of chosen season folders, appends them to the current
 * encyclopedia's two history files, and runs the window that picks the folders. The window lists
 * what lies in the folder browsed to, checks the selection and asks for confirmation, then hands
 * full paths and option flags to AddSeasonFolders. That function does the file work and reports
 * failures as league::FileError, which the window turns into a message. The one window instance
 * lives in a static slot, and its buttons only hide it.
 */
#include "reports/encyclopedia/encyclopedia_add.h"

#include <filesystem>
#include <fstream>

#include "league/file_door.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "league/setup_file.h"
#include "players/history_files.h"
#include "reports/encyclopedia/encyclopedia.h"
#include "reports/encyclopedia/encyclopedia_window.h"
#include "ui/host.h"

namespace reports {

namespace fs = std::filesystem;

// Works in three passes: empty both files if asked, read every folder into memory, then append. A
// folder whose files cannot be opened therefore stops the add before any row is appended, but
// files emptied in the first pass stay empty.
AddedSeasons AddSeasonFolders(const std::vector<std::string>& folders, bool playerData, bool teamData,
                              bool emptyFirst) {
  const players::HistoryFiles files = players::CurrentHistoryFiles();
  if (emptyFirst) {
    // Both files are emptied whatever playerData and teamData say: with emptyFirst, adding only
    // team data still clears the player rows.
    for (const fs::path& f : {files.Players, files.Teams}) {
      try {
        league::WriteWholeFile(f, "");
      } catch (const league::FileError& e) {
        // The path is put in front of the cause because the window shows this text unchanged.
        throw league::FileError("The encyclopedia file " + f.string() + " cannot be written: " + e.what());
      }
    }
  }
  AddedSeasons added;
  std::vector<players::SeasonFolderRows> seasons;
  for (const std::string& folder : folders) {
    const fs::path path = league::ToPath(folder);
    // Opened as a league folder is: the teams and rules files by both
    // parts of the add, the players file by the players' part.
    std::vector<const char*> opened = {league::TeamsFileName, league::kRulesFileName};
    if (playerData) opened.push_back(league::PlayersFileName);
    for (const char* name : opened) {
      const fs::path file = league::ResolveName(path, name);
      try {
        // Must come before ReadSeasonFolder, so that the files are there when it reads and one
        // that cannot be opened is named in the error.
        league::TouchFile(file);
      } catch (const league::FileError& e) {
        throw league::FileError("The season folder's file " + file.string() + " cannot be opened: " + e.what());
      }
    }
    // A folder that yields no value is passed over without an error. Rows of both kinds are kept
    // here; the two flags choose between them below.
    if (auto rows = players::ReadSeasonFolder(path)) seasons.push_back(std::move(*rows));
  }
  if (playerData)
    for (const players::SeasonFolderRows& s : seasons) {
      // Rows go in the order of the folders given. The count is of rows handed over: folders with
      // 500 and 520 player rows give 1020.
      players::AppendPlayerSeasons(files.Players, s.Players);
      added.PlayerRows += static_cast<long>(s.Players.size());
    }
  if (teamData)
    for (const players::SeasonFolderRows& s : seasons) {
      players::AppendTeamSeasons(files.Teams, s.Teams);
      added.TeamRows += static_cast<long>(s.Teams.size());
    }
  return added;
}

QVENCADD::QVENCADD() : Form("QVENCADD") {
  SetCaption("Add Data To Encyclopedia");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 9400, 7400);
  Label2.Move(120, 100, 9000, 500);
  Label2.SetWordWrap(true);
  FolderLabel.Move(120, 660, 4200, 285);
  Dir1.Move(120, 960, 4200, 1800);
  FolderList.Move(120, 2880, 4200, 2900);
  // More than one folder can be selected, which the two select-all buttons and the loop in
  // AddDataCommand_Click rely on.
  FolderList.SetMultiSelect(2);
  SelectAllSeasonsCommand.SetCaption("Select All Seasons");
  SelectAllSeasonsCommand.Move(120, 5880, 2040, 420);
  DeSelectCommand.SetCaption("Deselect All Seasons");
  DeSelectCommand.Move(2280, 5880, 2040, 420);
  Label24.SetCaption("Years Already Present In Encyclopedia");
  Label24.Move(4560, 660, 4600, 285);
  IncludedList.Move(4560, 960, 4600, 2900);
  Frame1.SetCaption("Data Options");
  Frame1.Move(4560, 3960, 4600, 1300);
  PlayerDataCheck.SetCaption("Add Player Data");
  PlayerDataCheck.Move(120, 270, 4300, 285);
  TeamDataCheck.SetCaption("Add Team Data");
  TeamDataCheck.Move(120, 580, 4300, 285);
  DeleteCurrentEncyCheck.SetCaption("Delete Current Encyclopedia Before Adding Data");
  DeleteCurrentEncyCheck.Move(120, 890, 4400, 285);
  PlayerDataCheck.SetValue(1);
  TeamDataCheck.SetValue(1);
  CurrentEncyclopediaLabel.Move(4560, 5380, 4600, 285);
  AddDataCommand.SetCaption("&Add Data");
  AddDataCommand.Move(4560, 5880, 2200, 420);
  CancelCommand.SetCaption("&Cancel");
  CancelCommand.Move(6960, 5880, 2200, 420);
  CancelCommand.SetCancel(true);
  Dir1.FolderChange = [this] { Dir1_Change(); };
  Dir1.DblClick = [this] { Dir1.OpenEntry(Dir1.ListIndex()); };
  SelectAllSeasonsCommand.Click = [this] { SelectAllSeasonsCommand_Click(); };
  DeSelectCommand.Click = [this] { DeSelectCommand_Click(); };
  AddDataCommand.Click = [this] { AddDataCommand_Click(); };
  CancelCommand.Click = [this] { CancelCommand_Click(); };
}

// Starts in the data root's "seasons" folder, or in the root itself when there is none. The
// error_code form of is_directory returns false on failure instead of throwing.
void QVENCADD::Form_Load() {
  const fs::path root = league::ToPath(league::Program().DataRoot);
  const fs::path seasons = league::ResolveName(root, "seasons");
  std::error_code ec;
  Dir1.SetFolder((fs::is_directory(seasons, ec) ? seasons : root).string());
}

// The name is read at each activation, not at load, so a change of current encyclopedia shows when
// the window comes back.
void QVENCADD::Form_Activate() {
  const std::string name = players::EncyclopediaName(league::Settings().ProgramSetup.CurrentEncyclopedia);
  SetCaption("Add Data To '" + name + "'");
  CurrentEncyclopediaLabel.SetCaption("Current Encyclopedia: " + name);
  Label2.SetCaption("Select the seasons and data types you would like to add to '" + name + "' and press Add Data.");
}

// Refills the list from the folder browser, without its ".." entry. Clearing drops the old
// selection, so the selected names always belong to the folder in Dir1.
void QVENCADD::Dir1_Change() {
  FolderLabel.SetCaption(Dir1.Folder());
  FolderList.Clear();
  for (int i = 0; i < Dir1.ListCount(); ++i)
    if (Dir1.List(i) != "..") FolderList.AddItem(Dir1.List(i));
}

void QVENCADD::SelectAllSeasonsCommand_Click() {
  for (int i = 0; i < FolderList.ListCount(); ++i) FolderList.SetSelected(i, true);
}

void QVENCADD::DeSelectCommand_Click() {
  for (int i = 0; i < FolderList.ListCount(); ++i) FolderList.SetSelected(i, false);
}

void QVENCADD::AddDataCommand_Click() {
  std::vector<std::string> folders;
  // The list holds bare names, so each is joined to the browsed folder: "2001" under "seasons"
  // becomes the path of 2001 inside seasons.
  for (int i = 0; i < FolderList.ListCount(); ++i)
    if (FolderList.Selected(i)) folders.push_back((fs::path(Dir1.Folder()) / FolderList.List(i)).string());
  if (folders.empty()) {
    ui::MsgBox("You must select at least one season folder.");
    return;
  }
  const bool playerData = PlayerDataCheck.Value() == 1, teamData = TeamDataCheck.Value() == 1;
  if (!playerData && !teamData) {
    ui::MsgBox("You must select player data, team data, or both!", ui::vbOKOnly, "Invalid Choice!");
    return;
  }
  const std::string name = players::EncyclopediaName(league::Settings().ProgramSetup.CurrentEncyclopedia);
  // Refused before any question is put or any file touched.
  if (!players::IsEncyclopediaName(name)) {
    ui::MsgBox("The encyclopedia's name \"" + name + "\" is not a plain file name. Choose another name first.",
               ui::vbOKOnly + ui::vbExclamation, "Invalid Choice!");
    return;
  }
  // The case of neither kind was turned away above, so the last branch can only mean teams alone.
  const std::string word = playerData && teamData ? "PLAYER and TEAM" : playerData ? "PLAYER" : "TEAM";
  if (ui::MsgBox("Add " + word + " data to the encyclopedia " + name + "?", ui::vbYesNo, "Confirm Data Addition.") !=
      ui::vbYes)
    return;
  SetMousePointer(ui::vbHourglass);
  const bool emptyFirst = DeleteCurrentEncyCheck.Value() == 1;
  if (emptyFirst) {
    // A "No" here gives up the whole add, not just the deletion, and must put the pointer back
    // before leaving.
    if (ui::MsgBox("Delete Current Encyclopedia?", ui::vbYesNo + ui::vbCritical, "Please Confirm!") != ui::vbYes) {
      SetMousePointer(ui::vbDefault);
      return;
    }
    league::SaveSetup();
    EncyclopediaWindow().Grid.Clear();
    EncyclopediaWindow().Grid.SetRows(1);
    // The files are emptied and filled again: a list made before names
    // other rows.
    EncyclopediaWindow().ForgetListing();
  }
  AddedSeasons added;
  // On failure the window stays open with its selection, so the add can be tried again.
  try {
    added = AddSeasonFolders(folders, playerData, teamData, emptyFirst);
  } catch (const league::FileError& e) {
    SetMousePointer(ui::vbDefault);
    ui::MsgBox(e.what(), ui::vbOKOnly + ui::vbExclamation, "Add Data To Encyclopedia");
    return;
  }
  SetMousePointer(ui::vbDefault);
  ui::MsgBox("Encyclopedia Update Complete!");
  // The encyclopedia window's season list is rebuilt only after a successful add, since the years
  // held may have changed.
  EncyclopediaWindow().BuildSeasonsIncludedList();
  Hide();
}

void QVENCADD::CancelCommand_Click() { Hide(); }

namespace {

ui::FormSlot<QVENCADD>& AddSlot() {
  static ui::FormSlot<QVENCADD> slot;
  return slot;
}

}  // namespace

QVENCADD& AddDataWindow() { return AddSlot()(); }

void ResetAddDataWindow() { AddSlot().Reset(); }

}  // namespace reports
