/*
 * Runs three small windows that edit encyclopedia data: the ten stored names, a team abbreviation
 * and a player's name. The names editor changes only the setup record. The other two change the
 * current encyclopedia's player-season file, and share one path: trim and check the boxes,
 * confirm, open the file through CurrentPlayersFile, replace under an hourglass pointer, report.
 * Each window has its own static slot, and ResetEncyclopediaEditors empties all three.
 */
#include "reports/encyclopedia/encyclopedia_editors.h"

#include "league/program_state.h"
#include "league/record_file.h"
#include "league/setup_file.h"
#include "players/history_files.h"
#include "reports/encyclopedia/encyclopedia_tools.h"
#include "ui/host.h"

namespace reports {

namespace {

// A function-local static is built at the first call, so no window slot exists before its editor
// is asked for. The two slots below work the same way.
ui::FormSlot<QvEncEditNames>& NamesSlot() {
  static ui::FormSlot<QvEncEditNames> slot;
  return slot;
}
ui::FormSlot<QvEditEncyclopediaTeamAbbreviations>& AbbreviationsSlot() {
  static ui::FormSlot<QvEditEncyclopediaTeamAbbreviations> slot;
  return slot;
}
ui::FormSlot<QvEditEncyclopediaPlayerNames>& PlayerNamesSlot() {
  static ui::FormSlot<QvEditEncyclopediaPlayerNames> slot;
  return slot;
}

// The text serves as both the message and the box's title.
void Tell(const std::string& text) { ui::MsgBox(text, ui::vbOKOnly, text); }

// The player-season file of the current encyclopedia; false (the user told)
// when its name is not a plain file name.
bool CurrentPlayersFile(std::filesystem::path& file, const std::string& title) {
  try {
    // The path is set before the file is opened, so it may be filled in even when the result is
    // false; callers go on only after true.
    file = players::CurrentHistoryFiles().Players;
    // Opened just to prove that it can be, so a failure is told here. The object goes out of scope
    // on return, before the replacement starts.
    league::RecordFile opened(file, league::PlayerRecordLength);  // a missing file is made empty
    return true;
  } catch (const league::FileError& e) {
    ui::MsgBox(e.what(), ui::vbOKOnly + ui::vbExclamation, title);
    return false;
  }
}

}  // namespace

QvEncEditNames::QvEncEditNames() : Form("QvEncEditNames") {
  SetCaption("Edit Encyclopedia Names");
  Move(0, 0, 4200, 5100);
  // The keys run from 1 to 10, the numbers EncyclopediaName and EncyclopediaNames take. Rows are
  // 390 apart: box 10 starts at 210 + 390 * 9 = 3720 and ends at 4035, just above the buttons at
  // 4200.
  for (int k = 1; k <= 10; ++k) {
    ui::Label& label = EncLabel.Add(k);
    label.SetCaption(std::to_string(k));
    label.Move(240, 240 + 390 * (k - 1), 400, 285);
    ui::TextBox& box = EncText.Add(k);
    // The stored width: the default names ("VUzororizavori 10") pass 15.
    box.SetMaxLength(20);
    box.Move(720, 210 + 390 * (k - 1), 3000, 315);
  }
  Command1.SetCaption("Save");
  Command1.Move(720, 4200, 1400, 420);
  Command1.Click = [this] { Command1_Click(); };
  Command2.SetCaption("Cancel");
  Command2.Move(2320, 4200, 1400, 420);
  Command2.SetCancel(true);
  Command2.Click = [this] { Command2_Click(); };
}

// Each activation reloads the stored names, so text left behind by Cancel does not come back.
void QvEncEditNames::Form_Activate() {
  for (int k = 1; k <= 10; ++k) EncText[k].SetText(players::EncyclopediaName(k));
}

void QvEncEditNames::Command1_Click() {
  // A name whose text sorts before "3" (an empty box among them) keeps the
  // old name; any other must be a plain file name of the data root, or
  // nothing is stored.
  auto taken = [this](int k) { return league::Trim(EncText[k].Text()) >= std::string("3"); };
  // All ten are checked before any is stored, so a bad name 10 cannot leave names 1 to 9 changed.
  // The comparison is by text, not by number: "10 Best" sorts before "3" because '1' does, and so
  // keeps the old name, while "3" itself is taken.
  for (int k = 1; k <= 10; ++k) {
    const std::string name = league::Trim(EncText[k].Text());
    if (taken(k) && !players::IsEncyclopediaName(name)) {
      ui::MsgBox("Name " + std::to_string(k) + " (\"" + name +
                     "\") is not a plain file name. An encyclopedia's name may not hold \\, / or :, nor be \"..\".",
                 ui::vbOKOnly + ui::vbExclamation, "Edit Encyclopedia Names");
      EncText[k].SetFocus();
      return;
    }
  }
  // A reference to the live settings, so the names change in memory first and SaveSetupRecord then
  // writes them out.
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  for (int k = 1; k <= 10; ++k)
    if (taken(k)) setup.EncyclopediaNames(k) = EncText[k].Text();  // as typed; readers trim
  league::SaveSetupRecord();
  Hide();
}

void QvEncEditNames::Command2_Click() { Hide(); }

QvEditEncyclopediaTeamAbbreviations::QvEditEncyclopediaTeamAbbreviations()
    : Form("QvEditEncyclopediaTeamAbbreviations") {
  SetCaption("Edit Encyclopedia Team Abbreviations");
  Move(0, 0, 5400, 2900);
  Label1.SetCaption("Edit Current Encyclopedia Team Abbreviations");
  Label1.Move(240, 180, 4800, 285);
  Label2.SetCaption("Current Abbreviation");
  Label2.Move(240, 660, 2200, 285);
  // Both boxes stop at three characters.
  OldText.SetMaxLength(3);
  OldText.Move(2600, 630, 800, 315);
  Label3.SetCaption("Change To");
  Label3.Move(240, 1110, 2200, 285);
  NewText.SetMaxLength(3);
  NewText.Move(2600, 1080, 800, 315);
  EditCommand.SetCaption("Make Changes");
  EditCommand.Move(240, 1800, 2200, 420);
  EditCommand.Click = [this] { EditCommand_Click(); };
  Command1.SetCaption("Exit");
  Command1.Move(2700, 1800, 2200, 420);
  Command1.SetCancel(true);
  Command1.Click = [this] { Command1_Click(); };
}

void QvEditEncyclopediaTeamAbbreviations::EditCommand_Click() {
  // The trimmed text is put back in the box, so the question and the replacement below use the
  // same abbreviation.
  OldText.SetText(league::Trim(OldText.Text()));
  const std::string replacement = league::Trim(NewText.Text());
  if (replacement.empty()) {
    Tell("You Must Specify A New Abbreviation!");
    return;
  }
  const std::string question =
      "Confirm: Change All Players With '" + OldText.Text() + "' to '" + replacement + "?";
  if (ui::MsgBox(question, ui::vbYesNo + ui::vbCritical, question) != ui::vbYes) return;
  std::filesystem::path file;
  // Opened only after the "Yes": opening creates a missing file, and a refusal should leave the
  // disk as it was.
  if (!CurrentPlayersFile(file, Caption())) return;
  SetMousePointer(ui::vbHourglass);
  try {
    ReplaceTeamAbbreviation(file, OldText.Text(), NewText.Text());
  } catch (const league::FileError& e) {
    // The pointer is put back before the message on this path as on the successful one; otherwise
    // the hourglass would stay.
    SetMousePointer(ui::vbDefault);
    ui::MsgBox(e.what(), ui::vbOKOnly + ui::vbExclamation, Caption());
    return;
  }
  SetMousePointer(ui::vbDefault);
  // The window stays open for another replacement; only Exit hides it.
  Tell("Modification Complete!");
}

void QvEditEncyclopediaTeamAbbreviations::Command1_Click() { Hide(); }

QvEditEncyclopediaPlayerNames::QvEditEncyclopediaPlayerNames() : Form("QvEditEncyclopediaPlayerNames") {
  SetCaption("Edit Encyclopedia Player Names");
  Move(0, 0, 6000, 3100);
  Label1.SetCaption("Edit Current Encyclopedia Player Names");
  Label1.Move(240, 180, 5400, 285);
  Label2.SetCaption("First Name");
  Label2.Move(1200, 600, 2000, 285);
  Label3.SetCaption("Last Name");
  Label3.Move(3400, 600, 2000, 285);
  Label4.SetCaption("Current");
  Label4.Move(240, 930, 900, 285);
  Label5.SetCaption("New");
  Label5.Move(240, 1380, 900, 285);
  // Index 0 is the "Current" row and index 1 the "New" row, at tops 900 and 1350.
  for (int i = 0; i <= 1; ++i) {
    ui::TextBox& first = FirstNameText.Add(i);
    first.SetMaxLength(15);
    first.Move(1200, 900 + 450 * i, 2000, 315);
    ui::TextBox& last = LastNameText.Add(i);
    last.SetMaxLength(15);
    last.Move(3400, 900 + 450 * i, 2000, 315);
  }
  // Only the "Current" boxes have a Change handler. Typing in the "New" row therefore leaves the
  // "Current" row alone.
  FirstNameText[0].Change = [this] { FirstNameText_Change(); };
  LastNameText[0].Change = [this] { LastNameText_Change(); };
  EditCommand.SetCaption("Make Changes");
  EditCommand.Move(1200, 2000, 2000, 420);
  EditCommand.Click = [this] { EditCommand_Click(); };
  Command1.SetCaption("Exit");
  Command1.Move(3400, 2000, 2000, 420);
  Command1.SetCancel(true);
  Command1.Click = [this] { Command1_Click(); };
}

// Copies the current name into the new one as it is typed, so only the part that differs needs
// retyping. Changing the current name later overwrites a new name already entered.
// LastNameText_Change does the same for its own pair.
void QvEditEncyclopediaPlayerNames::FirstNameText_Change() {
  FirstNameText[1].SetText(league::Trim(FirstNameText[0].Text()));
}

void QvEditEncyclopediaPlayerNames::LastNameText_Change() {
  LastNameText[1].SetText(league::Trim(LastNameText[0].Text()));
}

void QvEditEncyclopediaPlayerNames::EditCommand_Click() {
  const std::string first = league::Trim(FirstNameText[0].Text()), last = league::Trim(LastNameText[0].Text());
  const std::string newFirst = league::Trim(FirstNameText[1].Text()), newLast = league::Trim(LastNameText[1].Text());
  // Pairs each trimmed text with its complaint, in the order they are checked; the first empty one
  // is told and ends the edit. The pointers refer to the locals above, which outlive the loop.
  const std::pair<const std::string*, const char*> checks[] = {{&first, "You Must Specify A First Name!"},
                                                              {&last, "You Must Specify A Last Name!"},
                                                              {&newFirst, "You Must Specify A New First Name!"},
                                                              {&newLast, "You Must Specify A New Last Name!"}};
  for (const auto& [text, message] : checks)
    if (text->empty()) {
      Tell(message);
      return;
    }
  const std::string question = "Confirm: Change All Players With '" + first + " " + last + "' to '" + newFirst + " " +
                               newLast + "'";
  if (ui::MsgBox(question, ui::vbYesNo + ui::vbCritical, question) != ui::vbYes) return;
  std::filesystem::path file;
  // As in the abbreviation editor, the file is opened only once the user has agreed.
  if (!CurrentPlayersFile(file, Caption())) return;
  SetMousePointer(ui::vbHourglass);
  try {
    // All four names go in trimmed, exactly as the question showed them.
    ReplacePlayerName(file, first, last, newFirst, newLast);
  } catch (const league::FileError& e) {
    SetMousePointer(ui::vbDefault);
    ui::MsgBox(e.what(), ui::vbOKOnly + ui::vbExclamation, Caption());
    return;
  }
  SetMousePointer(ui::vbDefault);
  Tell("Modification Complete!");
}

void QvEditEncyclopediaPlayerNames::Command1_Click() { Hide(); }

QvEncEditNames& EncyclopediaNamesEditor() { return NamesSlot()(); }
QvEditEncyclopediaTeamAbbreviations& EncyclopediaAbbreviationsEditor() { return AbbreviationsSlot()(); }
QvEditEncyclopediaPlayerNames& EncyclopediaPlayerNamesEditor() { return PlayerNamesSlot()(); }

// Each slot makes a new window at its next use, so references obtained from the three functions
// above must not be kept across this call.
void ResetEncyclopediaEditors() {
  NamesSlot().Reset();
  AbbreviationsSlot().Reset();
  PlayerNamesSlot().Reset();
}

}  // namespace reports
