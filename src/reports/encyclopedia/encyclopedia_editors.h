// The encyclopedia's three name editors, opened from its Tools menu: the
// ten encyclopedia names of the setup, one team abbreviation replaced by
// another and one player's names replaced by others, in every player-season
// row of the current encyclopedia. Names that are not plain file names are
// refused with a message.
#pragma once

#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace reports {

class QvEncEditNames : public ui::Form {
 public:
  QvEncEditNames();
  ui::ControlArray<ui::Label> EncLabel{*this, "EncLabel"};
  ui::ControlArray<ui::TextBox> EncText{*this, "EncText"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::CommandButton Command2{*this, "Command2"};

  void Command1_Click();
  void Command2_Click();

 protected:
  void Form_Activate() override;
};

class QvEditEncyclopediaTeamAbbreviations : public ui::Form {
 public:
  QvEditEncyclopediaTeamAbbreviations();
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::TextBox OldText{*this, "OldText"};
  ui::Label Label3{*this, "Label3"};
  ui::TextBox NewText{*this, "NewText"};
  ui::CommandButton EditCommand{*this, "EditCommand"};
  ui::CommandButton Command1{*this, "Command1"};

  void EditCommand_Click();
  void Command1_Click();
};

class QvEditEncyclopediaPlayerNames : public ui::Form {
 public:
  QvEditEncyclopediaPlayerNames();
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label3{*this, "Label3"};
  ui::Label Label4{*this, "Label4"};
  ui::Label Label5{*this, "Label5"};
  ui::ControlArray<ui::TextBox> FirstNameText{*this, "FirstNameText"};
  ui::ControlArray<ui::TextBox> LastNameText{*this, "LastNameText"};
  ui::CommandButton EditCommand{*this, "EditCommand"};
  ui::CommandButton Command1{*this, "Command1"};

  void FirstNameText_Change();
  void LastNameText_Change();
  void EditCommand_Click();
  void Command1_Click();
};

QvEncEditNames& EncyclopediaNamesEditor();
QvEditEncyclopediaTeamAbbreviations& EncyclopediaAbbreviationsEditor();
QvEditEncyclopediaPlayerNames& EncyclopediaPlayerNamesEditor();
void ResetEncyclopediaEditors();

}  // namespace reports
