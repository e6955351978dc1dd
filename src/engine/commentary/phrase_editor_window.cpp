/*
 * Runs the modal window in which a user edits the play-by-play phrases. The edit boxes write
 * straight into the shared phrase table, so a change is live in memory at once and reaches the
 * disk only through SavePhraseTable; Cancel undoes it by loading the file again. Saving and
 * loading both act on the file name held in the setup, so the handlers that switch, copy or delete
 * files must change that name at the right moment between the two. CurrentPhrase ties the list,
 * the frame caption and the boxes together and must be set before the boxes are filled.
 */
#include "engine/commentary/phrase_editor_window.h"

#include <filesystem>

#include "engine/commentary/phrase_table.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/setup_file.h"
#include "ui/host.h"
#include "ui/window_looks.h"

namespace engine {
namespace {

// Phrases 1 to 223 have built-in texts to show in the list. The search covers the whole table up
// to kPhraseCount.
constexpr int kListedPhrases = 223;
constexpr const char* kSaveAsExtension = ".QVp";

}  // namespace

QVDESCRIPS::QVDESCRIPS() : Form("QVDESCRIPS") {
  SetCaption("Vantor Zareze Play-By-Play");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 11700, 8400);

  PBPlist.Move(120, 120, 4200, 5400);
  PBPlist.Click = [this] { PBPlist_Click(); };
  PBPframe.Move(4440, 120, 6960, 5180);
  for (int i = 1; i <= kPhraseVariants; ++i) {
    ui::TextBox& box = PBPtext.Add(i);
    // Boxes run down columns of ten: box 10 sits at left 120, top 4680, and box 11 starts the next
    // column at left 3540, top 360.
    box.Move(120 + ((i - 1) / 10) * 3420, 360 + ((i - 1) % 10) * 480, 3300, 390);
  }
  PBPtext.On(&ui::TextBox::Change, [this](int index) { PBPtext_Change(index); });
  Label3.SetCaption("10% Usage Each");
  Label3.Move(4440, 5330, 2400, 285);  // clear of the search box below it

  PbpFileList.Move(120, 5640, 2880, 1800);
  PbpFileList.SetPattern("*.QVp");
  PbpFileList.Click = [this] { PbpFileList_Click(); };
  Label8.Move(120, 7500, 5400, 285);

  SearchText.Move(3120, 5640, 3000, 390);
  SearchCommand.SetCaption("Search PBP");
  SearchCommand.SetToolTipText(" Search Play-By-Play For This Phrase. ");
  SearchCommand.Move(6240, 5640, 1440, 390);
  SearchCommand.Click = [this] { SearchCommand_Click(); };
  SearchList.Move(3120, 6120, 4560, 1680);
  SearchList.SetFontName("Courier New");

  SaveCommand.SetCaption("&Save");
  SaveCommand.Move(7920, 5640, 1680, 420);
  SaveCommand.Click = [this] { SaveCommand_Click(); };
  CancelCommand.SetCaption("&Cancel");
  CancelCommand.SetCancel(true);
  CancelCommand.Move(9720, 5640, 1680, 420);
  CancelCommand.Click = [this] { CancelCommand_Click(); };
  Command1.SetCaption("Set Default PBP");
  Command1.Move(7920, 6180, 1680, 420);
  Command1.Click = [this] { Command1_Click(); };
  SaveAsCommand.SetCaption("Save As");
  SaveAsCommand.Move(9720, 6180, 1680, 420);
  SaveAsCommand.Click = [this] { SaveAsCommand_Click(); };
  DeleteCommand.SetCaption("Delete");
  DeleteCommand.Move(7920, 6720, 1680, 420);
  DeleteCommand.Click = [this] { DeleteCommand_Click(); };

  SaveAsFrame.SetCaption("Save As Name");
  SaveAsFrame.Move(120, 5440, 4200, 1200);
  // This frame lies over the file list, so it stays hidden until Save As is pressed.
  SaveAsFrame.SetVisible(false);
  SaveAsText.SetText("NewPbpFile");
  SaveAsText.Move(120, 360, 2400, 390);
  Label5.SetCaption(".QVp");
  Label5.Move(2580, 400, 600, 285);
  SmallSaveAsCommandCommand.SetCaption("Save");
  SmallSaveAsCommandCommand.Move(3180, 360, 840, 390);
  SmallSaveAsCommandCommand.Click = [this] { SmallSaveAsCommandCommand_Click(); };
  Label2.SetCaption("X");
  Label2.Move(3900, 60, 240, 285);
  Label2.Click = [this] { Label2_Click(); };
  Image2.Move(9720, 6720, 1680, 960);
  Image2.SetStretch(true);
}

// The file list is read once here; a later showing keeps its choice, which
// Save As goes back to.
void QVDESCRIPS::Form_Load() {
  ui::TakeBackground(*this);
  RefreshFileList();
}

void QVDESCRIPS::Form_Activate() {
  Label8.SetCaption("Play-by-play file: " + PhraseFileName());
  // The load must come before the list is filled, because BuiltInPhrase reads the defaults that it
  // puts in the table. It also drops edits that were not saved.
  LoadPhraseTable();
  PBPlist.Clear();
  for (int p = 1; p <= kListedPhrases; ++p) PBPlist.AddItem(std::to_string(p) + " " + BuiltInPhrase(p));
  CurrentPhrase = 1;
  DISPLAYpbp();
}

void QVDESCRIPS::DISPLAYpbp() {
  PBPframe.SetCaption("'" + league::RTrim(Phrase(CurrentPhrase, 1)) + "'");
  for (int v = 1; v <= kPhraseVariants; ++v) PBPtext[v].SetText(league::RTrim(Phrase(CurrentPhrase, v)));
}

void QVDESCRIPS::PBPlist_Click() {
  // An index below 0 means that no row is chosen. Rows count from 0 and phrases from 1, so row 0
  // is phrase 1.
  if (PBPlist.ListIndex() < 0) return;
  CurrentPhrase = PBPlist.ListIndex() + 1;
  DISPLAYpbp();
}

void QVDESCRIPS::PBPtext_Change(int index) {
  // The text is stored without a length check. In the file it is cut to the record length, and a
  // text under 5 characters is replaced by the phrase's default at the next load.
  PhraseTable().Phrases(CurrentPhrase, index) = league::RTrim(PBPtext[index].Text());
}

// Copies variant 1 of each phrase over its other variants, in memory only. After a load variant 1
// is the built-in text, but an edit made in box 1 since then is what gets copied.
void QVDESCRIPS::Command1_Click() {
  PhraseTableState& t = PhraseTable();
  for (int p = 1; p <= kPhraseCount; ++p)
    for (int v = 1; v <= kPhraseVariants; ++v) t.Phrases(p, v) = t.Phrases(p, 1);
}

void QVDESCRIPS::SearchCommand_Click() {
  SearchList.Clear();
  // Both sides are put in upper case, so case does not matter. An empty search text is found at
  // position 0 of every variant and lists them all.
  const std::string wanted = league::UpperCase(league::Trim(SearchText.Text()));
  for (int p = 1; p <= kPhraseCount; ++p) {
    for (int v = 1; v <= kPhraseVariants; ++v) {
      const std::string& text = Phrase(p, v);
      const std::size_t at = league::UpperCase(text).find(wanted);
      // A match that starts beyond the record length is passed over, as that part of the text
      // would not fit in the file.
      if (at == std::string::npos || at >= kPhraseRecordLength) continue;
      // The last three characters give a column of fixed width: 7 becomes two blanks and "7", and
      // 223 stays as it is. With the list's fixed-pitch font the texts line up.
      const std::string number = "    " + std::to_string(p);
      SearchList.AddItem(number.substr(number.size() - 3) + " " + text);
    }
  }
}

void QVDESCRIPS::SaveCommand_Click() {
  // If the save throws, Hide is not reached and the window stays open with the edits.
  SavePhraseTable();
  Hide();
}

void QVDESCRIPS::CancelCommand_Click() {
  // The edits are already in the shared table, so only a fresh load takes them back. Saves made on
  // the way, by a file switch or Save As, remain.
  LoadPhraseTable();
  Hide();
}

// Switching files keeps the edits in the file in use, saved before the
// question and again on Yes, then takes the chosen file's phrases.
void QVDESCRIPS::PbpFileList_Click() {
  SaveAsFrame.SetVisible(false);
  const std::string name = league::Trim(PbpFileList.FileName());
  if (name.empty()) return;
  SavePhraseTable();
  if (Ask("Change play-by-play file to " + name + "?", ui::vbYesNo) != ui::vbYes) return;
  SavePhraseTable();
  // The old file must be saved before this line and the new one loaded after it, since both calls
  // go by the name in the setup. In the other order the edits would land in the chosen file.
  SetPhraseFileName(name);
  league::SaveSetupRecord();
  LoadPhraseTable();
  ReshowCurrentPhrase();
}

void QVDESCRIPS::SaveAsCommand_Click() {
  SaveAsFrame.Move(PbpFileList.Left(), CancelCommand.Top() - 200, SaveAsFrame.Width(), SaveAsFrame.Height());
  SaveAsFrame.SetVisible(true);
}

void QVDESCRIPS::Label2_Click() { SaveAsFrame.SetVisible(false); }

void QVDESCRIPS::SmallSaveAsCommandCommand_Click() {
  std::string name = league::Trim(SaveAsText.Text());
  // A typed extension is taken off so that it is not doubled: "Mine.QVp" and "Mine" both give
  // "Mine.QVp". A bare ".QVp" leaves nothing and is refused with a beep.
  if (name.size() >= 4 && name.substr(name.size() - 4) == kSaveAsExtension) name.resize(name.size() - 4);
  if (name.empty()) {
    ui::Beep();
    return;
  }
  const std::string file = name + kSaveAsExtension;
  // The setup's name field keeps 50 characters: a longer name would be
  // written under its cut form, over whatever file has that name.
  if (!league::IsPlainFileName(file) || file.size() > 50) {
    ui::MsgBox("\"" + name + "\" cannot be used as a file name. Type a plain name, without a folder.",
               ui::vbOKOnly + ui::vbExclamation, "Save As");
    return;
  }
  SavePhraseTable();  // the edits go to the file in use as well
  SaveAsFrame.SetVisible(false);
  const std::string previous = PhraseFileName();
  SetPhraseFileName(file);
  try {
    SavePhraseTable();
  } catch (...) {
    // The name was changed only to steer the save. Putting it back keeps a failed copy from
    // becoming the file in use.
    SetPhraseFileName(previous);
    throw;
  }
  // The commentary goes on with the file chosen in the list (none chosen:
  // the standard file); the new file is there to be chosen.
  SetPhraseFileName(league::Trim(PbpFileList.FileName()));
  league::SaveSetupRecord();
  // If no file is chosen, the name is empty at this point, and the load puts the standard file's
  // name in its place.
  LoadPhraseTable();
  ReshowCurrentPhrase();
  RefreshFileList();
}

void QVDESCRIPS::DeleteCommand_Click() {
  const std::string name = PhraseFileName();
  // The comparison ignores case, so the standard file is also protected when the setup spells its
  // name differently.
  if (league::UpperCase(name) == league::UpperCase(kStandardPhraseFile)) {
    Ask("You may not delete the standard play-by-play file!", ui::vbOKOnly);
    return;
  }
  if (!league::IsPlainFileName(name)) {
    Ask("Only play-by-play files of the program folder can be deleted here.", ui::vbOKOnly);
    return;
  }
  if (Ask("Delete " + name + "?", ui::vbYesNo) != ui::vbYes) return;
  std::error_code ec;
  // With an error code, remove does not throw. A file that is already gone is no error, so the
  // code goes on as after a deletion.
  std::filesystem::remove(PhraseFile(name), ec);
  if (ec) {
    ui::MsgBox("Could not delete " + name + ": " + ec.message(), ui::vbOKOnly + ui::vbExclamation, "Delete");
    // Leaving here keeps the setup name and the table as they were, still on the file that could
    // not be deleted.
    return;
  }
  // The built-in phrases: a file of this name holds none of its own.
  SetPhraseFileName(std::string(kBuiltInPhraseFile) + kSaveAsExtension);
  LoadPhraseTable();
  league::SaveSetupRecord();
  ReshowCurrentPhrase();
  RefreshFileList();
}

// Needed after each load from a handler: the number of the current phrase is the same but its
// texts may not be. DISPLAYpbp is called outright, so the boxes are filled whether or not setting
// the index raises a click.
void QVDESCRIPS::ReshowCurrentPhrase() {
  PBPlist.SetListIndex(CurrentPhrase - 1);
  DISPLAYpbp();
}

void QVDESCRIPS::RefreshFileList() {
  PbpFileList.SetPath(league::Program().ProgramFolder);
  PbpFileList.Refresh();
}

int QVDESCRIPS::Ask(const std::string& question, int buttons) {
  league::Program().MessageText = question;
  return ui::MsgBox(question, buttons, question);
}

void ShowPhraseEditor() {
  // The slot is static and outlives the call, so a later showing can find the window's earlier
  // state.
  static ui::FormSlot<QVDESCRIPS> editor;
  editor().Show(ui::vbModal);
}

}  // namespace engine
