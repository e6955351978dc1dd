/*
 * Runs the window that browses other leagues' folders and copies a double-clicked player into a
 * team of the active league. Browsing switches the program's LeagueFolder and reloads the global
 * team table, so SavedLeagueFolder keeps the way back. A folder change refills the team list, a
 * team click loads that team into slot 2 and lists its players, and a double click returns to the
 * active league for the copy and then to the browsed one. The member vectors run line for line
 * with the lists on screen.
 */
#include "exchange/league_exchange/player_import_window.h"

#include <algorithm>

#include "league/program_state.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "ui/host.h"
#include "ui/window_looks.h"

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
  // The heading is spaced to the columns of ImportPlayerLine, with Pos starting at column 22 and
  // GP ending at 33. Heading and list both need the fixed-width font to line up.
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
  ExitCommand.Click = [this] {
    // The window under it comes back on the active league.
    league::ProgramState& p = league::Program();
    // The tables are reloaded only if the folder really moved.
    if (!p.SavedLeagueFolder.empty() && p.LeagueFolder != p.SavedLeagueFolder) {
      p.LeagueFolder = p.SavedLeagueFolder;
      league::LoadTeams();
    }
    Hide();
  };
}

QVImportPlayer::~QVImportPlayer() {
  // However the window goes, the active league is the one in hand again.
  league::ProgramState& p = league::Program();
  // After "Exit" the folders already agree and nothing is loaded twice. The saved folder is
  // cleared last because the way back depends on it.
  if (!p.SavedLeagueFolder.empty() && p.LeagueFolder != p.SavedLeagueFolder) {
    p.LeagueFolder = p.SavedLeagueFolder;
    league::LoadTeams();
  }
  // Opened without its frame: the folder it kept is given up with it.
  if (keptFolder_) p.SavedLeagueFolder.clear();
}

void QVImportPlayer::Form_QueryUnload(int& cancel, int) {
  // The close box leaves as "Exit" does.
  cancel = 1;
  ExitCommand.UserClick();
}

void QVImportPlayer::Form_Load() { ui::TakeBackground(*this); }

void QVImportPlayer::Form_Activate() {
  league::ProgramState& p = league::Program();
  // A nonzero ImportTargetTeam takes precedence over the team given to the constructor.
  if (p.ImportTargetTeam != 0) target_ = p.ImportTargetTeam;
  // The city is read before FillTeamList loads the browsed league over the team table.
  SetCaption("Import A Player To " +
             (league::IsTeamNumber(target_) ? league::Teams().LeagueTeams[target_].City.str() : std::string()));
  // Kept once: activated again while browsing, the folder in hand is not
  // the active league's.
  if (p.SavedLeagueFolder.empty()) {
    p.SavedLeagueFolder = p.LeagueFolder;
    keptFolder_ = true;
  }
  Dir1.SetFolder((league::ToPath(p.DataRoot) / "Seasons").string());
  FolderLabel.SetCaption(Dir1.Folder());
  FillTeamList();
  BatterList.Clear();
  listedSlots_.clear();
  listedPlayers_.clear();
}

void QVImportPlayer::FillTeamList() {
  TeamList.Clear();
  listedTeams_.clear();
  league::ProgramState& p = league::Program();
  p.LeagueFolder = league::WithoutTrailingSeparator(Dir1.Folder());
  // LoadTeams reads from LeagueFolder, so the folder has to be set first. From here on the global
  // table holds the browsed league.
  league::LoadTeams();
  std::vector<league::TeamRecord> teams(league::MaxTeams + 1);
  for (int t = 1; t <= league::MaxTeams; ++t) teams[static_cast<std::size_t>(t)] = league::Teams().LeagueTeams[t];
  listedTeams_ = TeamsByCity(teams);
  for (int t : listedTeams_) {
    const league::TeamRecord& r = teams[static_cast<std::size_t>(t)];
    TeamList.AddItem(std::to_string(r.SeasonYear) + " " + r.City.str());
  }
}

void QVImportPlayer::TeamList_Click() {
  const int line = TeamList.ListIndex();
  if (line < 0 || line >= static_cast<int>(listedTeams_.size())) return;
  league::ProgramState& p = league::Program();
  // The browsed team uses slot 2 because ImportPlayerCopy loads its target into slot 1.
  p.SideSlot = 2;
  sourceTeam_ = listedTeams_[static_cast<std::size_t>(line)];
  p.CurrentTeam = sourceTeam_;
  teams::LoadTeam(sourceTeam_, 2);
  BatterList.Clear();
  listedSlots_.clear();
  listedPlayers_.clear();
  for (int k = 1; k <= 50; ++k) {
    const league::PlayerRecord& pl = teams::SlotPlayer(2, k);
    // Slots whose record carries another team code are left out, so a list line is not the roster
    // slot; the vectors translate it.
    if (pl.TeamCode != sourceTeam_) continue;
    listedSlots_.push_back(k);
    // A copy is kept, so a later pick does not depend on what slot 2 holds by then.
    listedPlayers_.push_back(pl);
    BatterList.AddItem(ImportPlayerLine(pl));
  }
}

void QVImportPlayer::BatterList_DblClick() {
  const int line = BatterList.ListIndex();
  if (line < 0 || line >= static_cast<int>(listedPlayers_.size())) return;
  league::ProgramState& p = league::Program();
  const league::PlayerRecord picked = listedPlayers_[static_cast<std::size_t>(line)];
  std::string error;
  bool done = false;
  // The file is written while the browsed league is still in hand; if that fails, no switch has
  // taken place and there is nothing to undo.
  if (!WriteImportPlayerFile(picked, error)) {
    error = "The player could not be handed over: " + error;
  } else {
    // The active league for the copy, then back to the browsed one.
    p.LeagueFolder = p.SavedLeagueFolder;
    // Without this reload, ImportPlayerCopy would check and save the target against the browsed
    // league's teams.
    league::LoadTeams();
    league::PlayerRecord copy;
    // The copy is tried only when the file was read back, and error holds the text of whichever
    // step failed.
    done = ReadImportPlayerFile(copy, error) && ImportPlayerCopy(copy, target_, error);
    p.SideSlot = 2;
    // The return to the browsed league happens whether or not the copy worked, and its team is
    // loaded into slot 2 again so that the window can go on picking.
    p.LeagueFolder = league::WithoutTrailingSeparator(Dir1.Folder());
    league::LoadTeams();
    if (league::IsTeamNumber(sourceTeam_)) {
      p.CurrentTeam = sourceTeam_;
      teams::LoadTeam(sourceTeam_, 2);
    }
  }
  if (!done) {
    ui::MsgBox(error, ui::vbOKOnly, error);
    return;
  }
  const std::string text =
      league::Trim(picked.FirstName.view()) + " " + league::Trim(picked.LastName.view()) + " has been imported!";
  ui::MsgBox(text, ui::vbOKOnly, text);
}

void ShowImportPlayer(int targetTeam) {
  QVImportPlayer window(targetTeam);
  // Show returns once the window is hidden. The local object then goes out of scope, and its
  // destructor makes sure the active league is back.
  window.Show(ui::vbModal);
}

}  // namespace exchange
