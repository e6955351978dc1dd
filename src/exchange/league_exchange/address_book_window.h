// The league address book window QVADDRESSBOOK ("League Address Book"): up
// to 50 members with their e-mail addresses and the two flags that choose
// who gets the game reports and the statistician's game data.
#pragma once

#include <string>

#include "league/record.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace exchange {

class QVADDRESSBOOK : public ui::Form {
 public:
  QVADDRESSBOOK();

  ui::Label Label1{*this, "Label1"};
  ui::Label Label3{*this, "Label3"};
  ui::TextBox LeagueNameText{*this, "LeagueNameText"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::ListBox MemberList{Frame1, "MemberList"};
  ui::CommandButton AddCommand{Frame1, "AddCommand"};
  ui::CommandButton DeleteCommand{Frame1, "DeleteCommand"};
  ui::Label Label2{Frame1, "Label2"};
  ui::TextBox MemberText{Frame1, "MemberText"};
  ui::Label Label10{Frame1, "Label10"};
  ui::TextBox EmailText{Frame1, "EmailText"};
  ui::Frame Frame2{Frame1, "Frame2"};
  ui::CheckBox AutoReportCheck{Frame2, "AutoReportCheck"};
  ui::CheckBox LeagueStatisticianCheck{Frame2, "LeagueStatisticianCheck"};
  ui::CommandButton Command2{*this, "Command2"};
  ui::CommandButton Command1{*this, "Command1"};

  void DisplayMember();
  void BuildMemberList();
  void AddCommand_Click();
  void DeleteCommand_Click();
  void Command2_Click();
  int CurrentMember() const { return current_; }

 protected:
  void Form_Activate() override;

 private:
  int current_ = 0;
  league::Arr<int, 0, 50> listed_{};
};

void ShowAddressBook();

}  // namespace exchange
