// The general managers window QVDRAFTGENERALMANAGERS ("Vantor Zareze General
// Managers"): for every team whether a human or the computer makes its
// draft picks, and the computer's Offense, Defense and Goaltending
// preferences (0 "Normal" .. 10 "High Priority"). Changes stay in the draft
// log in memory until "&Ok" saves the draft files.
#pragma once

#include <vector>

#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace season {

class QVDRAFTGENERALMANAGERS : public ui::Form {
 public:
  QVDRAFTGENERALMANAGERS();

  ui::Frame Frame1{*this, "Frame1"};
  ui::ListBox TeamList{Frame1, "TeamList"};
  ui::Frame Frame2{*this, "Frame2"};
  ui::ControlArray<ui::OptionButton> GMOption{Frame2, "GMOption"};  // 1 Human, 2 Computer
  ui::Frame Frame3{*this, "Frame3"};
  ui::ControlArray<ui::ScrollBar> Scroll{Frame3, "Scroll"};  // 1 Offense, 2 Defense, 3 Goaltending
  ui::ControlArray<ui::Label> PreferenceLabel{Frame3, "PreferenceLabel"};
  ui::Label NormalLabel{Frame3, "NormalLabel"};
  ui::Label HighLabel{Frame3, "HighLabel"};
  ui::Label TeamLabel{*this, "TeamLabel"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::Menu TOOLSMENU{*this, "TOOLSMENU"};
  ui::Menu ALLCOMPUTERGM{TOOLSMENU, "ALLCOMPUTERGM"};
  ui::Menu ALLHUMANGM{TOOLSMENU, "ALLHUMANGM"};

  std::vector<int> SortedTeams;
  int CurrentTeam = 0;  // 0 = none

  void DisplayTeam();
  void TeamList_Click();
  void GMOption_Click(int index);
  void Scroll_Change(int index);
  void ALLCOMPUTERGM_Click();
  void ALLHUMANGM_Click();
  void Command1_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  bool displaying_ = false;  // DisplayTeam sets the controls: their handlers store nothing
};

void ShowDraftGeneralManagers();

}  // namespace season
