// The game-plan e-mail window QVEMAILGAMEPLAN ("Email Gameplan"): the
// current team's coach file, zipped, mailed to one member of the league's
// address book after the user has seen the recipient.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"

namespace exchange {

// The members the window offers: in use, an address of more than 6
// characters and a name (slots, in slot order).
std::vector<int> GamePlanRecipients();

// Writes the team's coach file and its zip (city + " Coach.zip") in the
// league folder and mails the zip to the member. False with error set
// when a file cannot be written or the mail client does not take it.
bool MailGamePlan(int team, int sideSlot, int member, std::string& error);

class QVEMAILGAMEPLAN : public ui::Form {
 public:
  QVEMAILGAMEPLAN();

  ui::Label Label1{*this, "Label1"};
  ui::ListBox List1{*this, "List1"};
  ui::CommandButton Command1{*this, "Command1"};

  void List1_DblClick();

 protected:
  void Form_Activate() override;

 private:
  std::vector<int> listed_;
};

void ShowEmailGamePlan();

}  // namespace exchange
