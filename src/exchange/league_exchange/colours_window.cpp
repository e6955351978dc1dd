#include "exchange/league_exchange/colours_window.h"

#include "exchange/league_exchange/other_league.h"
#include "league/program_state.h"
#include "ui/host.h"

namespace exchange {

QvImportTeamColorsNicknamesLogos::QvImportTeamColorsNicknamesLogos() : Form("QvImportTeamColorsNicknamesLogos") {
  SetCaption("Import Team Colors, Nicknames, Logos");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 6900, 7000);
  Label1.SetCaption("Current League:");
  Label1.Move(120, 120, 1500, 285);
  CurrentLeagueLabel.Move(1680, 120, 4680, 480);
  CurrentLeagueLabel.SetWordWrap(true);
  FolderLabel.Move(120, 660, 6240, 480);
  FolderLabel.SetWordWrap(true);
  Dir1.Move(120, 1200, 6240, 3600);
  Dir1.SetToolTipText("Double click to open a folder.");
  Dir1.DblClick = [this] {
    if (Dir1.ListIndex() >= 0) Dir1.OpenEntry(Dir1.ListIndex());
  };
  Dir1.FolderChange = [this] { FolderLabel.SetCaption(Dir1.Folder()); };
  Label2.SetCaption("Double-click a folder to import team nicknames, abbreviations, colors, and logos.");
  Label2.Move(120, 4920, 6240, 480);
  Label2.SetWordWrap(true);
  Command2.SetCaption("Import");
  Command2.SetDefault(true);
  Command2.Move(2760, 5580, 1700, 420);
  Command2.Click = [this] { Command2_Click(); };
  Command1.SetCaption("Cancel");
  Command1.SetCancel(true);
  Command1.Move(4660, 5580, 1700, 420);
  Command1.Click = [this] { Hide(); };
}

void QvImportTeamColorsNicknamesLogos::Form_Activate() {
  const league::ProgramState& p = league::Program();
  CurrentLeagueLabel.SetCaption(" " + p.LeagueFolder + " ");
  const std::filesystem::path league = league::ToPath(p.LeagueFolder);
  Dir1.SetFolder(league.has_parent_path() ? league.parent_path().string() : p.ProgramFolder);
}

void QvImportTeamColorsNicknamesLogos::Command2_Click() {
  const std::string ask = "Import from " + Dir1.Folder();
  if (ui::MsgBox(ask, ui::vbYesNo, ask) != ui::vbYes) return;
  if (league::ToPath(Dir1.Folder()) == league::ToPath(league::Program().LeagueFolder)) {
    ui::MsgBox("That is the league in use: choose the folder of another league.", ui::vbOKOnly,
               "Import Team Colors, Nicknames, Logos");
    return;
  }
  std::string error;
  const auto other = ReadOtherLeagueTeams(league::ToPath(Dir1.Folder()), error);
  if (!other) {
    ui::MsgBox(error, ui::vbOKOnly | ui::vbExclamation, "Import Team Colors, Nicknames, Logos");
    return;
  }
  SetMousePointer(ui::vbHourglass);
  ImportTeamColours(*other);
  SetMousePointer(ui::vbDefault);
  Hide();
}

namespace {

ui::FormSlot<QvImportTeamColorsNicknamesLogos>& Slot() {
  static ui::FormSlot<QvImportTeamColorsNicknamesLogos> slot;
  return slot;
}

}  // namespace

void ShowImportTeamColours() { Slot()().Show(ui::vbModal); }

}  // namespace exchange
