// The game-plan e-mail window QVEMAILGAMEPLAN ("Email Gameplan"): the
// current team's coach file, zipped, mailed to the member double-clicked in
// the list of the league's address book. The opponent chooser
// (QvGamePlanTeamChoose) is a window of its own; the send does not ask it.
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

// The message text: it names the coach file.
std::string GamePlanMailText(const std::string& coachFile);

// The opponent chooser "Choose Opponent For Game Plan Number": the teams
// in use, by city, below "No specific team"; the current team is refused.
class QvGamePlanTeamChoose : public ui::Form {
 public:
  QvGamePlanTeamChoose();

  ui::ListBox TeamList{*this, "TeamList"};
  ui::CommandButton Command1{*this, "Command1"};

  // Hides on "No specific team" or another team; the current team is
  // refused. The choice is kept nowhere.
  void TeamList_DblClick();

  // Team number of each line below "No specific team" (entry 0 unused).
  const std::vector<int>& ListedTeams() const { return ListedTeams_; }

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  std::vector<int> ListedTeams_;
};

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

// The roster's e-mail command: the opponent chooser, then the e-mail window.
void ShowEmailGamePlan();

}  // namespace exchange
