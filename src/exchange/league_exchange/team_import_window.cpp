#include "exchange/league_exchange/team_import_window.h"

#include "exchange/league_exchange/other_league.h"
#include "league/program_state.h"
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
  CANCEL.Click = [this] { Hide(); };
}

void QVIMPORTTEAM::Form_Activate() {
  selected_ = 0;
  const std::filesystem::path league = league::ToPath(league::Program().LeagueFolder);
  Dir1.SetFolder(league.has_parent_path() ? league.parent_path().string() : league::Program().ProgramFolder);
  FillTeamList();
}

void QVIMPORTTEAM::Form_QueryUnload(int& cancel, int) {
  cancel = 1;
  Hide();
}

void QVIMPORTTEAM::FillTeamList() {
  TeamList.Clear();
  listed_.clear();
  selected_ = 0;
  std::string error;
  const auto teams = ReadOtherLeagueTeams(league::ToPath(Dir1.Folder()), error);
  if (!teams) return;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if ((*teams)[static_cast<std::size_t>(t)].InUse == 1) {
      TeamList.AddItem((*teams)[static_cast<std::size_t>(t)].City.str());
      listed_.push_back(t);
    }
}

void QVIMPORTTEAM::ImportCommand_Click() {
  if (selected_ == 0) {
    ui::Beep();
    ui::MsgBox("A team has not been selected!", ui::vbOKOnly, "No team selected!");
    return;
  }
  std::string error;
  const auto source = ReadOtherLeagueTeam(league::ToPath(Dir1.Folder()), selected_, error);
  if (!source || !ImportOtherTeam(*source, target_, error)) {
    ui::MsgBox(error, ui::vbOKOnly | ui::vbExclamation, "Import Team");
    return;
  }
  league::Program().NewsStale = "Y";
  Hide();
}

void ShowImportTeam(int targetTeam) {
  QVIMPORTTEAM window(targetTeam);
  window.Show(ui::vbModal);
}

}  // namespace exchange
