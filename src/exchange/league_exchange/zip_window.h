// The league-file zip window QVZIPLEAGUEFILES ("Zip League Files"), made
// afresh for each use.
#pragma once

#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace exchange {

// "QV" + league name + "-LeagueFile-" + dateText + ".zip".
std::string DefaultZipName(const std::string& leagueName, const std::string& dateText);

// Modal window whose state is its controls plus marks_; each activation refills the grid and
// clears the marks.
class QVZIPLEAGUEFILES : public ui::Form {
 public:
  QVZIPLEAGUEFILES();

  ui::Label Label2{*this, "Label2"};
  ui::Label Label1{*this, "Label1"};
  // A frame must be declared before the controls that name it as parent, because members are
  // constructed in the order of declaration.
  ui::Frame Frame3{*this, "Frame3"};
  ui::TextBox Text1{Frame3, "Text1"};
  ui::Frame Frame2{*this, "Frame2"};
  ui::CheckBox PlayerCheck{Frame2, "PlayerCheck"};
  ui::CheckBox RulesCheck{Frame2, "RulesCheck"};
  ui::CheckBox ScheduleCheck{Frame2, "ScheduleCheck"};
  ui::CheckBox RecordsCheck{Frame2, "RecordsCheck"};
  ui::CheckBox BoxScoreCheck{Frame2, "BoxScoreCheck"};
  ui::CheckBox AddressBookCheck{Frame2, "AddressBookCheck"};
  ui::CheckBox TeamLogosCheck{Frame2, "TeamLogosCheck"};
  ui::Frame Frame1{*this, "Frame1"};
  // Column 0 is hidden and holds the game number, column 1 shows the mark.
  ui::Grid GameGrid{Frame1, "GameGrid"};
  ui::Label Label3{Frame1, "Label3"};
  ui::ComboBox SelectMostRecentGames{Frame1, "SelectMostRecentGames"};
  ui::CommandButton Command1{Frame1, "Command1"};
  ui::CommandButton Command2{Frame1, "Command2"};
  ui::CommandButton Command4{*this, "Command4"};
  ui::CommandButton Command3{*this, "Command3"};

  void DisplayGames();
  void Command4_Click();
  // Expects a grid row from 1 up, not a game number.
  void MarkRow(int row, bool marked);

 protected:
  void Form_Activate() override;

 private:
  // One element for each grid row, header included; nonzero means marked. Its size must change
  // together with the grid's row count.
  std::vector<char> marks_;
};

void ShowZipLeagueFiles();

}  // namespace exchange
