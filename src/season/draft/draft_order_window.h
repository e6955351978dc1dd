// The draft order window QVDRAFTORDER ("Vantor Zareze Draft Order"): the
// rounds of a round-by-round draft, the team holding each pick, the fill of
// later rounds (loop or standard), a random order, clearing the open picks
// and cancelling a pick made. Changes stay in the draft records in memory
// until "&Ok" (or "&Clear Draft Grid") saves the draft files.
#pragma once

#include <vector>

#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace season {

class QVDRAFTORDER : public ui::Form {
 public:
  QVDRAFTORDER();

  ui::Grid Grid{*this, "Grid"};
  ui::Label Label3{*this, "Label3"};
  ui::ComboBox TeamList{*this, "TeamList"};
  ui::Label Label1{*this, "Label1"};
  ui::ComboBox RoundsList{*this, "RoundsList"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::ControlArray<ui::OptionButton> DraftStyle{Frame1, "DraftStyle"};  // 1 Loop, 2 Standard
  ui::CommandButton Command1{*this, "Command1"};
  ui::Label Label4{*this, "Label4"};
  ui::Label Label2{*this, "Label2"};
  ui::Menu DRAFTORDERTOOLS{*this, "DRAFTORDERTOOLS"};
  ui::Menu CLEARDRAFTGRID{DRAFTORDERTOOLS, "CLEARDRAFTGRID"};
  ui::Menu RANDOMDRAFTORDER{DRAFTORDERTOOLS, "RANDOMDRAFTORDER"};

  // The teams in use in list order; a draft here has one pick per team and
  // round.
  std::vector<int> SortedTeams;
  int TeamToEnter = 0;  // 0 = none chosen

  void DisplayGrid();
  void TeamList_Click();
  void RoundsList_Click();
  void DraftStyle_Click(int index);
  void Grid_Click();
  void CLEARDRAFTGRID_Click();
  void RANDOMDRAFTORDER_Click();
  void Command1_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  int TeamCount() const { return static_cast<int>(SortedTeams.size()); }
};

void ShowDraftOrder();

}  // namespace season
