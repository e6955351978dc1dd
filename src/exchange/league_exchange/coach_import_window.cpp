/*
 * Lists the coach files of the active league's folder and applies the one that is double-clicked.
 * The window only picks the file and reports the outcome; reading, checking and saving are done by
 * the coach import functions.
 */
#include "exchange/league_exchange/coach_import_window.h"

#include "exchange/league_exchange/coach_import.h"
#include "league/program_state.h"
#include "ui/host.h"

namespace exchange {

QVIMPORTCOACHES::QVIMPORTCOACHES() : Form("QVIMPORTCOACHES") {
  SetCaption("Import Coaches");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 6300, 6000);
  Label1.Move(120, 120, 5640, 480);
  Label1.SetWordWrap(true);
  File1.Move(120, 660, 5640, 3240);
  // The closing asterisk also admits names with more text after the extension.
  File1.SetPattern("*.COA*");
  File1.DblClick = [this] { File1_DblClick(); };
  Label2.SetCaption("Double-click the file to assign it to it's proper team.");
  Label2.Move(120, 4020, 5640, 285);
  Command1.SetCaption("&Ok");
  // One button is both default and cancel, so Enter and Esc both close the window.
  Command1.SetDefault(true);
  Command1.SetCancel(true);
  Command1.Move(4200, 4440, 1560, 420);
  Command1.Click = [this] { Hide(); };
}

void QVIMPORTCOACHES::Form_Activate() {
  const std::string& folder = league::Program().LeagueFolder;
  File1.SetPath(folder);
  Label1.SetCaption("Coaching files in " + folder);
  if (File1.ListCount() == 0) {
    const std::string text = "The folder " + folder + " doesn't contain any .coa files!";
    ui::MsgBox(text, ui::vbOKOnly, text);
  }
}

void QVIMPORTCOACHES::File1_DblClick() {
  const std::string name = File1.FileName();
  if (name.empty()) return;
  const std::filesystem::path file = league::ToPath(league::Program().LeagueFolder) / name;
  // Read ahead of the import because ApplyCoachFile reports only success or an error, while the
  // closing message needs the team's name.
  const CoachFileTarget target = CoachFileTeam(file);
  std::string error;
  if (!ApplyCoachFile(file, error)) {
    // An empty error means the file names no team; such a file is passed over silently.
    if (!error.empty()) ui::MsgBox(error, ui::vbOKOnly | ui::vbExclamation, "Import Coaches");
    return;
  }
  const std::string done = target.TeamName + " gameplan is updated.";
  ui::MsgBox(done, ui::vbOKOnly, done);
}

namespace {

ui::FormSlot<QVIMPORTCOACHES>& Slot() {
  static ui::FormSlot<QVIMPORTCOACHES> slot;
  return slot;
}

}  // namespace

void ShowImportCoaches() {
  Slot()().Show(ui::vbModal);
}

}  // namespace exchange
