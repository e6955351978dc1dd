// The phrase editor QVDESCRIPS: edits the phrase table in memory, searches
// it, and chooses, saves, copies and deletes the phrase files of the
// program folder. Only Save and Save As write a phrase file.
#pragma once

#include <string>

#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace engine {

class QVDESCRIPS : public ui::Form {
 public:
  QVDESCRIPS();

  int CurrentPhrase = 1;

  ui::ListBox PBPlist{*this, "PBPlist"};
  ui::Frame PBPframe{*this, "PBPframe"};
  ui::ControlArray<ui::TextBox> PBPtext{PBPframe, "PBPtext"};
  ui::Label Label3{*this, "Label3"};
  ui::FileList PbpFileList{*this, "PbpFileList"};
  ui::Label Label8{*this, "Label8"};
  ui::TextBox SearchText{*this, "SearchText"};
  ui::CommandButton SearchCommand{*this, "SearchCommand"};
  ui::ListBox SearchList{*this, "SearchList"};
  ui::CommandButton SaveCommand{*this, "SaveCommand"};
  ui::CommandButton CancelCommand{*this, "CancelCommand"};
  ui::CommandButton DeleteCommand{*this, "DeleteCommand"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::CommandButton SaveAsCommand{*this, "SaveAsCommand"};
  ui::Frame SaveAsFrame{*this, "SaveAsFrame"};
  ui::TextBox SaveAsText{SaveAsFrame, "SaveAsText"};
  ui::Label Label5{SaveAsFrame, "Label5"};
  ui::CommandButton SmallSaveAsCommandCommand{SaveAsFrame, "SmallSaveAsCommandCommand"};
  ui::Label Label2{SaveAsFrame, "Label2"};
  ui::Image Image2{*this, "Image2"};

  // Shows the current phrase's variants in the edit boxes.
  void DISPLAYpbp();

  void PBPlist_Click();
  void PBPtext_Change(int index);
  void Command1_Click();
  void SearchCommand_Click();
  void SaveCommand_Click();
  void CancelCommand_Click();
  void PbpFileList_Click();
  void DeleteCommand_Click();
  void SaveAsCommand_Click();
  void SmallSaveAsCommandCommand_Click();
  void Label2_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void ReshowCurrentPhrase();
  void RefreshFileList();
  int Ask(const std::string& question, int buttons);
};

// Shows the editor modally (the main window's "Play-By-Play" command).
void ShowPhraseEditor();

}  // namespace engine
