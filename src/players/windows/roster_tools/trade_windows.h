// The roster's team commands that move players or the team itself:
// QVTRADEPLAYER (one player to another team), QvMoveMultiplePlayers
// (delete or release several players) and QVMOVETEAM (the team to a blank
// slot). The windows choose; the teams module does the work and the writing.
#pragma once

#include <vector>

#include "ui/controls.h"
#include "ui/form.h"

namespace players {

class QVTRADEPLAYER : public ui::Form {
 public:
  QVTRADEPLAYER();
  ui::Label Label1{*this, "Label1"};
  ui::ListBox TeamList{*this, "TeamList"};
  ui::CommandButton TradeCommand{*this, "TradeCommand"};
  ui::CommandButton CancelCommand{*this, "CancelCommand"};
  // Team number behind each list row.
  std::vector<int> TeamNumbers;

 protected:
  void Form_Activate() override;

 private:
  void TradeCommand_Click();
};

class QvMoveMultiplePlayers : public ui::Form {
 public:
  QvMoveMultiplePlayers();
  void DisplayPlayers();
  ui::Label TeamLabel{*this, "TeamLabel"};
  ui::ListBox PlayerList{*this, "PlayerList"};
  ui::ComboBox TeamList{*this, "TeamList"};
  ui::CommandButton DeleteCommand{*this, "DeleteCommand"};
  ui::CommandButton ReleaseCommand{*this, "ReleaseCommand"};
  ui::CommandButton TradeCommand{*this, "TradeCommand"};
  ui::CommandButton ExitCommand{*this, "ExitCommand"};
  std::vector<int> PlayerSlots;  // list row -> roster slot
  std::vector<int> TradeTeams;   // trade list entry -> team (entry 0 the prompt)
  int TradeTeam = 0;             // the chosen trade team, 0 for none

 protected:
  void Form_Activate() override;

 private:
  std::vector<int> Selection() const;
  void DeleteCommand_Click();
  void ReleaseCommand_Click();
  void TradeCommand_Click();
};

class QVMOVETEAM : public ui::Form {
 public:
  QVMOVETEAM();
  ui::Frame Frame1{*this, "Frame1"};
  ui::ListBox List1{Frame1, "List1"};
  ui::Label Label1{Frame1, "Label1"};
  ui::CommandButton Command1{*this, "Command1"};

 protected:
  void Form_Activate() override;

 private:
  void List1_DblClick();
};

}  // namespace players
