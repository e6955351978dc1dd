/*
 * Lets the user browse league folders, choose one team that is in use there and copy it into the
 * target slot of the active league. Browsing redirects the shared LeagueFolder and reloads the
 * shared team table, so while the window is up both may describe a foreign league. Form_Activate
 * puts the active folder aside first, FillTeamList redirects on each folder change, and
 * BackToActiveLeague undoes this before an import writes and when the window closes.
 */
#include "exchange/league_exchange/team_import_window.h"

#include "exchange/league_exchange/other_league.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "ui/host.h"

namespace exchange {

QVIMPORTTEAM::QVIMPORTTEAM(int targetTeam) : Form("QVIMPORTTEAM"), target_(targetTeam) {
  SetCaption("Import Team");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 8700, 7100);
  Frame1.SetCaption("Import Team");
  Frame1.Move(120, 120, 8040, 5160);
  FolderLabel.Move(120, 300, 7800, 480);
  FolderLabel.SetWordWrap(true);
  Dir1.Move(120, 840, 3840, 4140);
  Dir1.SetToolTipText("Double click to open a folder.");
  Dir1.DblClick = [this] {
    if (Dir1.ListIndex() >= 0) Dir1.OpenEntry(Dir1.ListIndex());
  };
  Dir1.FolderChange = [this] {
    FolderLabel.SetCaption(Dir1.Folder());
    FillTeamList();
  };
  Label1.SetCaption("Available Teams:");
  Label1.Move(4080, 840, 3840, 285);
  TeamList.Move(4080, 1140, 3840, 3840);
  TeamList.Click = [this] {
    const int line = TeamList.ListIndex();
    selected_ = line >= 0 && line < static_cast<int>(listed_.size()) ? listed_[static_cast<std::size_t>(line)] : 0;
  };
  ImportCommand.SetCaption("&Import Team");
  ImportCommand.SetDefault(true);
  ImportCommand.Move(4440, 5460, 1800, 480);
  ImportCommand.Click = [this] { ImportCommand_Click(); };
  CANCEL.SetCaption("&Cancel");
  CANCEL.SetCancel(true);
  CANCEL.Move(6360, 5460, 1800, 480);
  CANCEL.Click = [this] { CANCEL_Click(); };
}

QVIMPORTTEAM::~QVIMPORTTEAM() {
  BackToActiveLeague();
  // Cleared only by the window that filled it, and only after BackToActiveLeague has used it.
  if (keptFolder_) league::Program().SavedLeagueFolder.clear();
}

void QVIMPORTTEAM::BackToActiveLeague() {
  league::ProgramState& p = league::Program();
  // With the active league already in place nothing is reloaded, so repeated calls cost little.
  if (p.SavedLeagueFolder.empty() || p.LeagueFolder == p.SavedLeagueFolder) return;
  p.LeagueFolder = p.SavedLeagueFolder;
  league::LoadTeams();
}

void QVIMPORTTEAM::CANCEL_Click() {
  BackToActiveLeague();
  Hide();
}

void QVIMPORTTEAM::Form_Activate() {
  league::ProgramState& p = league::Program();
  selected_ = 0;
  // The active league is kept aside while the shared folder and team table
  // describe the browsed one.
  if (p.SavedLeagueFolder.empty()) {
    p.SavedLeagueFolder = p.LeagueFolder;
    keptFolder_ = true;
  }
  Dir1.SetFolder((league::ToPath(p.DataRoot) / "Seasons").string());
  FolderLabel.SetCaption(Dir1.Folder());
  FillTeamList();
}

void QVIMPORTTEAM::Form_QueryUnload(int& cancel, int) {
  // The unload is refused and the window hidden instead; the object itself ends when
  // ShowImportTeam returns.
  cancel = 1;
  CANCEL_Click();
}

void QVIMPORTTEAM::FillTeamList() {
  TeamList.Clear();
  listed_.clear();
  league::ProgramState& p = league::Program();
  p.LeagueFolder = league::WithoutTrailingSeparator(Dir1.Folder());
  league::LoadTeams();
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::Teams().LeagueTeams[t].InUse == 1) {
      TeamList.AddItem(league::Teams().LeagueTeams[t].City.str());
      listed_.push_back(t);
    }
  selected_ = 0;
}

void QVIMPORTTEAM::ImportCommand_Click() {
  if (selected_ == 0) {
    ui::Beep();
    ui::MsgBox("A team has not been selected!", ui::vbOKOnly, "No team selected!");
    return;
  }
  std::string error;
  // The team is read from its folder as the loader delivers it, then
  // written into the active league.
  BackToActiveLeague();
  // selected_ and the list survive the switch back, so the number still refers to the browsed
  // folder.
  const auto source = ReadOtherLeagueTeam(league::ToPath(Dir1.Folder()), selected_, error);
  if (!source || !ImportOtherTeam(*source, target_, error)) {
    // The window stays open after a failure, so folder and table must again match the teams it
    // lists.
    league::Program().LeagueFolder = league::WithoutTrailingSeparator(Dir1.Folder());
    league::LoadTeams();
    ui::MsgBox(error, ui::vbOKOnly | ui::vbExclamation, "Import Team");
    return;
  }
  league::Program().CurrentTeam = target_;
  league::Program().NewsStale = "Y";
  CANCEL_Click();
}

void ShowImportTeam(int targetTeam) {
  QVIMPORTTEAM window(targetTeam);
  window.Show(ui::vbModal);
}

}  // namespace exchange
