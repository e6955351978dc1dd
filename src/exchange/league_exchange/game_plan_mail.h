// The game-plan e-mail window QVEMAILGAMEPLAN ("Email Gameplan"): the
// current team's coach file, zipped, mailed to one member of the league's
// address book after the user has picked the opponent the plan is for
// (QvGamePlanTeamChoose) and seen the recipient.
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

// The message text: it names the coach file, whatever opponent was chosen.
std::string GamePlanMailText(const std::string& coachFile);

// The opponent chooser "Choose Opponent For Game Plan Number": the teams
// in use, by city, below "No specific team"; the current team is refused.
class QvGamePlanTeamChoose : public ui::Form {
 public:
  QvGamePlanTeamChoose();

  ui::ListBox TeamList{*this, "TeamList"};
  ui::CommandButton Command1{*this, "Command1"};

  void TeamList_DblClick();

  // What the last showing chose: a team number, 0 for "No specific team",
  // -1 when it was cancelled.
  int Chosen() const { return chosen_; }
  // Team number of each line below "No specific team" (entry 0 unused).
  const std::vector<int>& ListedTeams() const { return ListedTeams_; }

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  std::vector<int> ListedTeams_;
  int chosen_ = -1;
};

// Shows the chooser modally; its choice as Chosen() gives it.
int ChooseGamePlanOpponent();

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
