// The active league folder window QVSETUPFORM ("Active Season Folder
// Selection"): opens on the seasons folder; "&Save" makes the folder open
// in the list the active league and loads it; "Install New Season" hands
// over to the season installation.
#pragma once

#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"

namespace leaguesetup {

// Whether a path names a folder called "Seasons" (any case, with or
// without a final separator): the folder that holds the leagues, not one.
bool IsSeasonsFolderItself(const std::string& path);

// The drives of the computer as mount-table lines list them ("device
// mount-point type ..."): the root first, then each mount point of a device
// file, in order, without repeats.
std::vector<std::string> DrivesOfMountTable(const std::string& mounts);

enum class FolderChoice { Chosen, SeasonsFolder, TooLong };
// Makes the folder the active league: refused, with its message, when it is
// the seasons folder itself or does not fit the setup record; else stores it
// in the setup file and loads setup, rules, teams and schedule from it (a
// folder without league files is taken: the loaders read what it holds).
FolderChoice ChooseLeagueFolder(const std::string& path);

class QVSETUPFORM : public ui::Form {
 public:
  QVSETUPFORM();

  // The drives: the file system's root and each mounted volume.
  ui::ComboBox Drive1{*this, "Drive1"};
  // The folder list: ".." and the sub-folders of the open folder; a
  // double-click opens one.
  ui::ListBox Dir1{*this, "Dir1"};
  ui::Label Label1{*this, "Label1"};
  ui::Label PLAYERDIRLABEL{*this, "PLAYERDIRLABEL"};
  ui::Label Label2{*this, "Label2"};
  ui::CommandButton SaveCommand{*this, "SaveCommand"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::CommandButton InstallSeasonCommand{*this, "InstallSeasonCommand"};

  // The folder open in the list.
  const std::string& OpenFolder() const { return openFolder_; }
  void OpenFolderPath(const std::string& path);

  void EXITSETUP() { Hide(); }
  void SaveCommand_Click();
  void Command1_Click() { EXITSETUP(); }
  void InstallSeasonCommand_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;

 private:
  void Dir1_DblClick();
  void Drive1_Change();
  // The entry of Drive1 the open folder lies on.
  void ShowDriveOf(const std::string& folder);
  std::string openFolder_;
  bool settingDrive_ = false;
};

QVSETUPFORM& SetupFormWindow();
void ResetSetupFormWindow();
// The main window's "Active Season": shows it modally.
void ShowSetupForm();

}  // namespace leaguesetup
