// The team organisation window QVTEAMORG ("Organize Teams"): the league's
// 288 team slots as 24 divisions of 12 on four tab pages of six, the
// division and league names, and the team commands on the selected slot.
#pragma once

#include <string>

#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace leaguesetup {

// Where a slot lies: its division (1..24), row in the division (0..11),
// tab page (1..4) and column on the page (1..6); and the slot of a cell.
struct SlotPlace {
  int Division, Row, Page, Column;
};
SlotPlace PlaceOfSlot(int team);
int SlotAt(int page, int column, int row);
// The first 13 characters of a team's stored name, as the list shows it.
std::string ListedName(const std::string& storedName);
// Whether a team has any result of the season (wins, losses, ties or
// overtime losses): it may then be neither deleted nor moved.
bool TeamHasPlayed(int team);

class QVTEAMORG : public ui::Form {
 public:
  QVTEAMORG();

  ui::TabControl SSTab1{*this, "SSTab1", 4};
  ui::ControlArray<ui::TextBox> DIVLABEL{*this, "DIVLABEL"};
  ui::ControlArray<ui::Grid> TeamList{*this, "TeamList"};
  ui::TextBox Text1{*this, "Text1"};
  ui::Image Image2{*this, "Image2"};  // the banner
  ui::Label Label1{*this, "Label1"};
  ui::CommandButton CreateCommand{*this, "CreateCommand"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::CommandButton EraseCommand{*this, "EraseCommand"};
  ui::CommandButton MoveCommand{*this, "MoveCommand"};
  ui::CommandButton ModifyCommand{*this, "ModifyCommand"};
  ui::CommandButton RosterCommand{*this, "RosterCommand"};
  ui::CommandButton FreeAgentsCommand{*this, "FreeAgentsCommand"};
  ui::CommandButton Command6{*this, "Command6"};

  int ShownPage() const { return shownPage_; }
  void BuildTeamList();

  void TeamList_Click(int k);
  void TeamList_DblClick(int k);
  void CreateCommand_Click();
  void Command1_Click();
  void EraseCommand_Click();
  void MoveCommand_Click();
  void ModifyCommand_Click();
  void RosterCommand_Click();
  void FreeAgentsCommand_Click();
  void Command6_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void ColumnLayout();
  // The message of a refusal, as text and title.
  void Tell(const std::string& text);
  bool SelectedBlank();
  bool SelectedInUse();
  int shownPage_ = 1;
};

QVTEAMORG& TeamOrganisationWindow();
void ResetTeamOrganisationWindow();
// The main window's "Rosters": shows the window modally.
void ShowTeamOrganisation();

}  // namespace leaguesetup
