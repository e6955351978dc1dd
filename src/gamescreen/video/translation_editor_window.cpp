/*
 * Runs the translation editor as a set of control handlers over the shared Narrator() table.
 * Typing a name looks up its entry and fills in the translation; typing in the fields enables the
 * buttons, and a save or an activation disables them again. The test buttons only speak, while
 * Save changes the table in memory first and then writes it out. Click handlers check their fields
 * again, because the Change handlers enable buttons but do not disable them when a field is
 * emptied.
 */
#include "gamescreen/video/translation_editor_window.h"

#include "gamescreen/video/announcer.h"
#include "gamescreen/video/narrator_table.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/record_file.h"
#include "ui/host.h"

namespace gamescreen {

namespace {

bool Matches(const std::string& typed, const NarratorEntry& e) {
  // Both sides are trimmed and upper-cased, so case and outer blanks never make two words differ.
  return league::UpperCase(league::Trim(typed)) == league::UpperCase(league::Trim(e.Word));
}

}  // namespace

QvTranslationEditor::QvTranslationEditor() : Form("QvTranslationEditor") {
  SetCaption("Narrator Translation Editor");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 7440, 4200);
  Label1.SetCaption("Player, Team or Word to Translate");
  Label1.Move(240, 240, 4200, 285);
  NameText.Move(240, 540, 4200, 390);
  NameText.Change = [this] { NameText_Change(); };
  Label2.SetCaption("Translation");
  Label2.Move(240, 1080, 4200, 285);
  TranslationText.Move(240, 1380, 4200, 390);
  TranslationText.Change = [this] { TranslationText_Change(); };
  Label3.SetCaption("Note: Text is not case sensitive.");
  Label3.Move(240, 1920, 4200, 285);
  NameSpeechCommand.SetCaption("Test Current Pronunciation");
  NameSpeechCommand.Move(4620, 540, 2520, 390);
  NameSpeechCommand.Click = [this] { NameSpeechCommand_Click(); };
  TestTranslationCommand.SetCaption("Test Translation");
  TestTranslationCommand.Move(4620, 1380, 2520, 390);
  TestTranslationCommand.Click = [this] { TestTranslationCommand_Click(); };
  SaveTranslationCommand.SetCaption("Save");
  SaveTranslationCommand.Move(240, 2400, 1500, 420);
  SaveTranslationCommand.Click = [this] { SaveTranslationCommand_Click(); };
  ExitCommand.SetCaption("Exit");
  ExitCommand.SetCancel(true);
  ExitCommand.Move(5640, 2400, 1500, 420);
  ExitCommand.Click = [this] { ExitCommand_Click(); };
  TranslationSaveLabel.SetCaption("Translation Saved");
  TranslationSaveLabel.Move(240, 3000, 6900, 285);
}

void QvTranslationEditor::EnableButtons(bool enabled) {
  for (ui::CommandButton* b : {&NameSpeechCommand, &TestTranslationCommand, &SaveTranslationCommand})
    b->SetEnabled(enabled);
}

void QvTranslationEditor::Form_Activate() {
  NameText.SetText("");
  TranslationText.SetText("");
  TranslationSaveLabel.SetCaption("");
  // With both fields blank there is nothing to speak or save; the Change handlers enable each
  // button once its text is there.
  EnableButtons(false);
}

void QvTranslationEditor::NameText_Change() {
  // Cleared before the lookup, so a translation found for the previous name does not stay beside a
  // new one.
  TranslationText.SetText("");
  // The loop runs to the end, so with duplicate words the last entry wins, as in
  // NameSpeechCommand_Click.
  for (const NarratorEntry& e : Narrator().Entries)
    if (Matches(NameText.Text(), e)) TranslationText.SetText(e.Replacement);
  if (!league::Trim(NameText.Text()).empty()) {
    NameSpeechCommand.SetEnabled(true);
    TranslationSaveLabel.SetCaption("");
  }
}

void QvTranslationEditor::TranslationText_Change() {
  if (league::Trim(TranslationText.Text()).empty()) return;
  // Saving needs both fields, testing only the translation.
  if (!league::Trim(NameText.Text()).empty()) SaveTranslationCommand.SetEnabled(true);
  TestTranslationCommand.SetEnabled(true);
  TranslationSaveLabel.SetCaption("");
}

void QvTranslationEditor::NameSpeechCommand_Click() {
  const std::string name = league::Trim(NameText.Text());
  if (name.empty()) {
    ui::Beep();
    return;
  }
  // This is a reference: the spoken words overwrite the program's shared MessageText. A name
  // without an entry is spoken as typed, less outer blanks.
  std::string& text = league::Program().MessageText;
  text = name;
  for (const NarratorEntry& e : Narrator().Entries)
    if (Matches(name, e)) text = e.Replacement;
  SpeakText(text);
}

void QvTranslationEditor::TestTranslationCommand_Click() {
  if (league::Trim(TranslationText.Text()).empty()) {
    ui::Beep();
    return;
  }
  std::string text = TranslationText.Text();
  SpeakText(text);
}

void QvTranslationEditor::SaveTranslationCommand_Click() {
  const std::string name = league::Trim(NameText.Text());
  const std::string translation = league::Trim(TranslationText.Text());
  if (name.empty() || translation.empty()) {
    ui::Beep();
    return;
  }
  bool matched = false;
  // No early exit: every entry matching the name gets the new text, so duplicates cannot disagree
  // afterwards.
  for (NarratorEntry& e : Narrator().Entries)
    if (Matches(name, e)) {
      e.Replacement = TranslationText.Text();  // as typed
      matched = true;
    }
  // A new entry is tried only when none matched, so a full table still accepts changes to its
  // existing words. On failure the fields keep their text for another try.
  if (!matched && !AddNarratorTranslation(name, translation)) {
    ui::MsgBox("The translation table is full (" + std::to_string(MaxNarratorTranslations) +
                   " entries). Change an entry instead.",
               ui::vbOKOnly + ui::vbExclamation, "Narrator Translation Editor");
    return;
  }
  // The table already holds the change here, so a failed write loses nothing for the running
  // session.
  try {
    SaveNarratorTranslations();
  } catch (const league::FileError& e) {
    ui::MsgBox(std::string("The translation is kept for this session, but the table could not be saved:\n") + e.what(),
               ui::vbOKOnly + ui::vbExclamation, "Narrator Translation Editor");
  }
  TranslationSaveLabel.SetCaption("'" + name + "' - '" + translation + "' Saved!");
  // The Change handlers drop the caption only for non-blank text, so emptying the fields leaves
  // the message up. The buttons are disabled last, after anything those handlers might enable.
  NameText.SetText("");
  TranslationText.SetText("");
  EnableButtons(false);
}

void QvTranslationEditor::ExitCommand_Click() { Hide(); }

void ShowTranslationEditor() {
  // The static slot outlives each call and Exit only hides the form, so Form_Activate has to clear
  // the old texts.
  static ui::FormSlot<QvTranslationEditor> editor;
  editor().Show(ui::vbModal);
}

}  // namespace gamescreen
