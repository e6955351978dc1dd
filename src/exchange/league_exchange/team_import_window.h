// The team import window QVIMPORTTEAM ("Import Team"): a team of another
// league folder, with its game plan and players, into a blank team slot.
#pragma once

#include <vector>

#include "reports/save_dialogs.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace exchange {

class QVIMPORTTEAM : public ui::Form {
 public:
  explicit QVIMPORTTEAM(int targetTeam);
  ~QVIMPORTTEAM() override;

  ui::Frame Frame1{*this, "Frame1"};
  ui::Label FolderLabel{Frame1, "FolderLabel"};
  reports::FolderList Dir1{Frame1, "Dir1"};
  ui::Label Label1{Frame1, "Label1"};
  ui::ListBox TeamList{Frame1, "TeamList"};
  ui::CommandButton ImportCommand{*this, "ImportCommand"};
  ui::CommandButton CANCEL{*this, "CANCEL"};

  void FillTeamList();
  void ImportCommand_Click();
  void CANCEL_Click();
  int SelectedTeam() const { return selected_; }

 protected:
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  int target_ = 0;
  int selected_ = 0;
  std::vector<int> listed_;
  bool keptFolder_ = false;
  // Back to the active league: its folder and team table.
  void BackToActiveLeague();
};

// Shows the window for the blank slot targetTeam of the active league.
void ShowImportTeam(int targetTeam);

}  // namespace exchange
