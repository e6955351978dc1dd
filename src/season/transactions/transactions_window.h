// The transactions window QvTransactions ("Transactions And Roster Tools"):
// the league's teams, the chosen team's players, one highlighted player's
// availability (season window, five inactive periods, Active flag) and the
// roster commands (create, delete, release, import, modify, trade). The
// team is held in team slot 1; every team display saves it first.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "league/player_record.h"
#include "league/program_state.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace season {

// The windows above this module that the commands open ("QvModifyPlayer",
// "QVTRADEPLAYER", "QVImportPlayer"); the program sets it at start-up.
struct TransactionsHooks {
  std::function<void(const std::string& window)> OpenWindow;
};
TransactionsHooks& TransactionsLinks();

// A player list line: marker, "last, first" (25), positions (8), Real
// games (3) and Real minutes a game (6).
std::string TransactionPlayerLine(const league::PlayerRecord& p);

class QvTransactions : public ui::Form {
 public:
  QvTransactions();

  ui::Frame Frame1{*this, "Frame1"};
  ui::CommandButton ModifyRatingsCommand{Frame1, "ModifyRatingsCommand"};
  ui::CommandButton TradeCommand{Frame1, "TradeCommand"};
  ui::CommandButton ReleaseCommand{Frame1, "ReleaseCommand"};
  ui::CommandButton DeleteCommand{Frame1, "DeleteCommand"};
  ui::CommandButton ImportPlayerCommand{Frame1, "ImportPlayerCommand"};
  ui::CommandButton CreateCommand{Frame1, "CreateCommand"};
  ui::CommandButton OKCommand{*this, "OKCommand"};
  ui::ListBox TeamList{*this, "TeamList"};
  ui::Frame Frame5{*this, "Frame5"};
  ui::ControlArray<ui::ComboBox> InactiveStartMonth{Frame5, "InactiveStartMonth"};  // 1..5
  ui::ControlArray<ui::ComboBox> InactiveStartDay{Frame5, "InactiveStartDay"};
  ui::ControlArray<ui::Label> ToLabel{Frame5, "ToLabel"};
  ui::ControlArray<ui::ComboBox> InactiveStopMonth{Frame5, "InactiveStopMonth"};
  ui::ControlArray<ui::ComboBox> InactiveStopDay{Frame5, "InactiveStopDay"};
  ui::CommandButton Command1{Frame5, "Command1"};
  ui::Frame Frame2{*this, "Frame2"};
  ui::Label StartLabel{Frame2, "StartLabel"};
  ui::ComboBox StartMonthList{Frame2, "StartMonthList"};
  ui::ComboBox StartDayList{Frame2, "StartDayList"};
  ui::Label EndLabel{Frame2, "EndLabel"};
  ui::ComboBox EndMonthList{Frame2, "EndMonthList"};
  ui::ComboBox EndDayList{Frame2, "EndDayList"};
  ui::CheckBox ActiveCheck{Frame2, "ActiveCheck"};
  ui::ListBox PlayerList{*this, "PlayerList"};
  ui::Label PlayerLabel{*this, "PlayerLabel"};
  ui::Label RosterLabel{*this, "RosterLabel"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label1{*this, "Label1"};

  // Team list order; row r is SortedTeams[r].
  std::vector<int> SortedTeams;
  // Player list order: row r is roster slot RosterSlotTable[r + 1], rows
  // 0..FormModeA - 1; the program-wide list, which the card and the
  // editor opened from here offer.
  std::array<int, 101>& RosterSlotTable = league::Program().RosterSlotTable;
  int& FormModeA = league::Program().FormModeA;
  int SkipActivateRebuild = 0;
  int SavedTeamRow = -1, SavedPlayerRow = -1;

  void DisplayRoster();
  void DisplayTeam();
  void DisplayPlayer();

  void TeamList_Click();
  void PlayerList_Click();
  void PlayerList_DblClick();
  void StartMonthList_Click();
  void StartDayList_Click();
  void EndMonthList_Click();
  void EndDayList_Click();
  void InactiveStartMonth_Click(int k);
  void InactiveStartDay_Click(int k);
  void InactiveStopMonth_Click(int k);
  void InactiveStopDay_Click(int k);
  void ActiveCheck_Click();
  void Command1_Click();
  void OKCommand_Click();
  void CreateCommand_Click();
  void DeleteCommand_Click();
  void ReleaseCommand_Click();
  void ImportPlayerCommand_Click();
  void ModifyRatingsCommand_Click();
  void TradeCommand_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  league::PlayerRecord* Highlighted();
  // Stores one availability byte of the highlighted player, as chosen.
  void StoreAvailability(league::Byte& field, int value, const ui::ComboBox& list);
  void ChooseTeamRow(int row);
  void ChoosePlayerRow(int row);
  void OpenWindow(const std::string& name);
  int loadedTeam_ = 0;       // the team this window holds in slot 1
  bool displaying_ = false;  // DisplayPlayer sets the lists: their handlers store nothing
  bool quiet_ = false;  // a row chosen by code: the list's handler waits
};

void ShowTransactions();

}  // namespace season
