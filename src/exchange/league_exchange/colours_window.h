// The import of team colours, nicknames and logos from another league's
// folder, QvImportTeamColorsNicknamesLogos ("Import Team Colors, Nicknames,
// Logos").
#pragma once

#include "reports/save_dialogs.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace exchange {

class QvImportTeamColorsNicknamesLogos : public ui::Form {
 public:
  QvImportTeamColorsNicknamesLogos();

  ui::Label Label1{*this, "Label1"};
  ui::Label CurrentLeagueLabel{*this, "CurrentLeagueLabel"};
  // Shows the folder's drive; choosing another one changes nothing.
  reports::DriveList Drive1{*this, "Drive1"};
  ui::Label FolderLabel{*this, "FolderLabel"};
  reports::FolderList Dir1{*this, "Dir1"};
  ui::Label Label2{*this, "Label2"};
  ui::CommandButton Command2{*this, "Command2"};
  ui::CommandButton Command1{*this, "Command1"};

  void Command2_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
};

void ShowImportTeamColours();

}  // namespace exchange
