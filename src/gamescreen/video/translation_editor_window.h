// The narrator translation editor: looks up how the announcer says a word,
// tries a spelling that sounds better and stores it in the pronunciation
// table, which is written to its file at once.
#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/form.h"

namespace gamescreen {

class QvTranslationEditor : public ui::Form {
 public:
  QvTranslationEditor();

  ui::Label Label1{*this, "Label1"};
  ui::TextBox NameText{*this, "NameText"};
  ui::Label Label2{*this, "Label2"};
  ui::TextBox TranslationText{*this, "TranslationText"};
  ui::Label Label3{*this, "Label3"};
  ui::CommandButton NameSpeechCommand{*this, "NameSpeechCommand"};
  ui::CommandButton TestTranslationCommand{*this, "TestTranslationCommand"};
  ui::CommandButton SaveTranslationCommand{*this, "SaveTranslationCommand"};
  ui::CommandButton ExitCommand{*this, "ExitCommand"};
  ui::Label TranslationSaveLabel{*this, "TranslationSaveLabel"};

  void NameText_Change();
  void TranslationText_Change();
  void NameSpeechCommand_Click();
  void TestTranslationCommand_Click();
  void SaveTranslationCommand_Click();
  void ExitCommand_Click();

 protected:
  void Form_Activate() override;

 private:
  void EnableButtons(bool enabled);
};

// Shows the editor modally (the main window's and the game screen's
// "Edit Narrator Translations").
void ShowTranslationEditor();

}  // namespace gamescreen
