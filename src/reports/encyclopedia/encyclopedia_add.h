// The add-data window QVENCADD ("Add Data To Encyclopedia"): the players
// and teams of chosen season folders appended to the current encyclopedia.
// Each folder is read as it stands, never through the active league's
// loaders, so the league folder, its rules and players stay the active
// league's. The loaders' opening makes a missing teams, rules or (with
// player data) players file of a folder empty, so such a folder adds no
// rows of that kind.
#pragma once

#include <string>
#include <vector>

#include "reports/save_dialogs.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace reports {

struct AddedSeasons {
  long PlayerRows = 0;
  long TeamRows = 0;
};
// Appends the folders' rows (every folder's players first, then the teams)
// to the current encyclopedia; emptyFirst empties both files before.
AddedSeasons AddSeasonFolders(const std::vector<std::string>& folders, bool playerData, bool teamData, bool emptyFirst);

class QVENCADD : public ui::Form {
 public:
  QVENCADD();
  ui::Label FolderLabel{*this, "FolderLabel"};
  reports::FolderList Dir1{*this, "Dir1"};
  ui::ListBox FolderList{*this, "FolderList"};
  ui::CommandButton SelectAllSeasonsCommand{*this, "SelectAllSeasonsCommand"};
  ui::CommandButton DeSelectCommand{*this, "DeSelectCommand"};
  ui::Label Label24{*this, "Label24"};
  ui::ListBox IncludedList{*this, "IncludedList"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::CheckBox PlayerDataCheck{Frame1, "PlayerDataCheck"};
  ui::CheckBox TeamDataCheck{Frame1, "TeamDataCheck"};
  ui::CheckBox DeleteCurrentEncyCheck{Frame1, "DeleteCurrentEncyCheck"};
  ui::CommandButton AddDataCommand{*this, "AddDataCommand"};
  ui::CommandButton CancelCommand{*this, "CancelCommand"};
  ui::Label CurrentEncyclopediaLabel{*this, "CurrentEncyclopediaLabel"};
  ui::Label Label2{*this, "Label2"};

  void Dir1_Change();
  void SelectAllSeasonsCommand_Click();
  void DeSelectCommand_Click();
  void AddDataCommand_Click();
  void CancelCommand_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
};

QVENCADD& AddDataWindow();
// Drops the window (tests; a new one is made at its next use).
void ResetAddDataWindow();

}  // namespace reports
