#include "exchange/league_exchange/player_import_window.h"

#include <algorithm>

#include "league/program_state.h"
#include "ui/host.h"

namespace exchange {

QVImportPlayer::QVImportPlayer(int targetTeam) : Form("QVImportPlayer"), target_(targetTeam) {
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 13200, 7300);
  Label1.SetCaption("Import Folder");
  Label1.Move(120, 120, 3000, 285);
  FolderLabel.Move(120, 420, 3000, 480);
  FolderLabel.SetWordWrap(true);
  Dir1.Move(120, 960, 3000, 4800);
  Dir1.SetToolTipText("Double click to open a folder.");
  Dir1.DblClick = [this] {
    if (Dir1.ListIndex() >= 0) Dir1.OpenEntry(Dir1.ListIndex());
  };
  Dir1.FolderChange = [this] {
    FolderLabel.SetCaption(Dir1.Folder());
    FillTeamList();
  };
  Label2.SetCaption("Available Teams");
  Label2.Move(3240, 120, 2700, 285);
  TeamList.Move(3240, 420, 2700, 5340);
  TeamList.Click = [this] { TeamList_Click(); };
  Label3.SetCaption("Available Players    Pos       GP    Off    Def   Goalie");
  Label3.SetFontName("Courier New");
  Label3.Move(6060, 120, 6600, 285);
  BatterList.SetFontName("Courier New");
  BatterList.Move(6060, 420, 6600, 5340);
  BatterList.DblClick = [this] { BatterList_DblClick(); };
  Label4.SetCaption("Double-click player to import a copy to your team.");
  Label4.Move(120, 5940, 6600, 285);
  ExitCommand.SetCaption("Exit");
  ExitCommand.SetCancel(true);
  ExitCommand.Move(10860, 5880, 1800, 420);
  ExitCommand.Click = [this] { Hide(); };
}

void QVImportPlayer::Form_Activate() {
  const league::ProgramState& p = league::Program();
  SetCaption("Import A Player To " +
             (league::IsTeamNumber(target_) ? league::Teams().LeagueTeams[target_].City.str() : std::string()));
  const std::filesystem::path league = league::ToPath(p.LeagueFolder);
  Dir1.SetFolder(league.has_parent_path() ? league.parent_path().string() : p.ProgramFolder);
  FillTeamList();
}

void QVImportPlayer::FillTeamList() {
  TeamList.Clear();
  BatterList.Clear();
  listedTeams_.clear();
  listedSlots_.clear();
  source_.reset();
  std::string error;
  const auto teams = ReadOtherLeagueTeams(league::ToPath(Dir1.Folder()), error);
  if (!teams) return;
  listedTeams_ = TeamsByCity(*teams);
  for (int t : listedTeams_) {
    const league::TeamRecord& r = (*teams)[static_cast<std::size_t>(t)];
    TeamList.AddItem(std::to_string(r.SeasonYear) + " " + r.City.str());
  }
}

void QVImportPlayer::TeamList_Click() {
  const int line = TeamList.ListIndex();
  BatterList.Clear();
  listedSlots_.clear();
  source_.reset();
  if (line < 0 || line >= static_cast<int>(listedTeams_.size())) return;
  const int team = listedTeams_[static_cast<std::size_t>(line)];
  std::string error;
  source_ = ReadOtherLeagueTeam(league::ToPath(Dir1.Folder()), team, error);
  if (!source_) return;
  for (int k = 1; k <= 50; ++k) {
    const league::PlayerRecord& p = source_->Players[static_cast<std::size_t>(k)];
    if (source_->Team.RosterPlayers[k] < 1 || p.TeamCode != team) continue;
    listedSlots_.push_back(k);
    BatterList.AddItem(ImportPlayerLine(p));
  }
}

void QVImportPlayer::BatterList_DblClick() {
  const int line = BatterList.ListIndex();
  if (!source_ || line < 0 || line >= static_cast<int>(listedSlots_.size())) return;
  std::string error;
  const league::PlayerRecord& p =
      source_->Players[static_cast<std::size_t>(listedSlots_[static_cast<std::size_t>(line)])];
  if (!ImportPlayerCopy(p, target_, error)) {
    ui::MsgBox(error, ui::vbOKOnly, error);
    return;
  }
  const std::string done =
      league::Trim(p.FirstName.view()) + " " + league::Trim(p.LastName.view()) + " has been imported!";
  ui::MsgBox(done, ui::vbOKOnly, done);
}

void ShowImportPlayer(int targetTeam) {
  QVImportPlayer window(targetTeam);
  window.Show(ui::vbModal);
}

}  // namespace exchange
