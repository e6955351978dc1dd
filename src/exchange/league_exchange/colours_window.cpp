/*
 * Lets the user pick another league's folder and imports its teams' colours, nicknames and logos
 * into the active league. The window handles the choice, the confirmation and the wait pointer;
 * the other league's teams are read into a list that is handed to ImportTeamColours.
 */
#include "exchange/league_exchange/colours_window.h"

#include <fstream>

#include "exchange/league_exchange/other_league.h"
#include "league/file_door.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "ui/host.h"
#include "ui/window_looks.h"

namespace exchange {

QvImportTeamColorsNicknamesLogos::QvImportTeamColorsNicknamesLogos() : Form("QvImportTeamColorsNicknamesLogos") {
  SetCaption("Import Team Colors, Nicknames, Logos");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 6900, 7000);
  Label1.SetCaption("Current League:");
  Label1.Move(120, 120, 1500, 285);
  CurrentLeagueLabel.Move(1680, 120, 4680, 480);
  CurrentLeagueLabel.SetWordWrap(true);
  Drive1.Move(120, 660, 6240, 315);
  FolderLabel.Move(120, 1080, 6240, 480);
  FolderLabel.SetWordWrap(true);
  Dir1.Move(120, 1620, 6240, 3180);
  Dir1.SetToolTipText("Double click to open a folder.");
  Dir1.DblClick = [this] {
    // Opens an entry only when one is selected; a negative index means none is.
    if (Dir1.ListIndex() >= 0) Dir1.OpenEntry(Dir1.ListIndex());
  };
  // Keeps the shown path in step with the folder list, whose current folder is what the import
  // uses.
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

void QvImportTeamColorsNicknamesLogos::Form_Load() { ui::TakeBackground(*this); }

void QvImportTeamColorsNicknamesLogos::Form_Activate() {
  const league::ProgramState& p = league::Program();
  CurrentLeagueLabel.SetCaption(" " + p.LeagueFolder + " ");
  // Each showing starts again at the Seasons folder under the data root, not at the folder used
  // last.
  Dir1.SetFolder((league::ToPath(p.DataRoot) / "Seasons").string());
  // Comes after SetFolder, since the drive shown is taken from the list's new folder.
  Drive1.SetDrive(Dir1.Folder());
}

void QvImportTeamColorsNicknamesLogos::Command2_Click() {
  const std::string ask = "Import from " + Dir1.Folder();
  // Any answer but Yes returns before a file is touched.
  if (ui::MsgBox(ask, ui::vbYesNo, ask) != ui::vbYes) return;
  SetMousePointer(ui::vbHourglass);
  // A folder without a teams file matches nothing; the file is made there
  // empty, as any league file opened.
  const std::filesystem::path teams = league::ToPath(Dir1.Folder()) / league::TeamsFileName;
  // Failing to create the file, as in a folder that cannot be written to, does not end the import;
  // the read below settles what there is to work with.
  try {
    league::TouchFile(teams);
  } catch (const league::FileError&) {
  }
  std::string error;
  const auto other = ReadOtherLeagueTeams(league::ToPath(Dir1.Folder()), error);
  // When nothing could be read, a list of default team records stands in. It has one entry more
  // than MaxTeams, so team numbers from 1 to MaxTeams are valid indexes.
  ImportTeamColours(other ? *other : std::vector<league::TeamRecord>(league::MaxTeams + 1));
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
