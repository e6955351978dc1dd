// The player import window QVImportPlayer: a copy of a player of another
// league folder into one team of the active league.
#pragma once

#include <optional>
#include <vector>

#include "exchange/league_exchange/other_league.h"
#include "reports/save_dialogs.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace exchange {

class QVImportPlayer : public ui::Form {
 public:
  explicit QVImportPlayer(int targetTeam);
  ~QVImportPlayer() override;

  ui::Label Label1{*this, "Label1"};
  ui::Label FolderLabel{*this, "FolderLabel"};
  reports::FolderList Dir1{*this, "Dir1"};
  ui::Label Label2{*this, "Label2"};
  ui::ListBox TeamList{*this, "TeamList"};
  ui::Label Label3{*this, "Label3"};
  ui::ListBox BatterList{*this, "BatterList"};
  ui::Label Label4{*this, "Label4"};
  ui::CommandButton ExitCommand{*this, "ExitCommand"};

  void FillTeamList();
  void TeamList_Click();
  void BatterList_DblClick();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  int target_ = 0;
  int sourceTeam_ = 0;
  bool keptFolder_ = false;
  std::vector<int> listedTeams_;
  std::vector<int> listedSlots_;
  // The players the list shows, as loaded from their league: a line keeps
  // importing the player it shows after the folder changes.
  std::vector<league::PlayerRecord> listedPlayers_;
};

// Shows the window for team targetTeam of the active league.
void ShowImportPlayer(int targetTeam);

}  // namespace exchange
