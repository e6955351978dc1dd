// QVQUICKSUB: the coach of a human side puts one player into an ice
// position during a game (a skater, the goalie, or the extra attacker while
// the goalie is pulled). The game screen sets SideSlot, CurrentTeam,
// QuickSubPosition and the saved empty-net flag and goalie first, shows the
// window modally, then detects and shows the line change itself.
#pragma once

#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"

namespace engine {

// One row of the list: positions, name, energy and (unless real statistics
// are hidden) the ratings of a roster slot of the side, for a position 1..6.
std::string QuickSubRow(int side, int slot, int position, bool goaliePulled);

class QVQUICKSUB : public ui::Form {
 public:
  QVQUICKSUB();

  ui::Image TeamImage{*this, "TeamImage"};
  ui::Label TeamLabel{*this, "TeamLabel"};
  ui::Label SubLabel{*this, "SubLabel"};
  ui::ListBox PlayerList{*this, "PlayerList"};
  ui::CheckBox PullGoalieCheck{*this, "PullGoalieCheck"};
  ui::CommandButton OKCommand{*this, "OKCommand"};
  ui::CommandButton Command1{*this, "Command1"};

  void DisplaySubs();
  void DisplayLogo();

  // The listed roster slots, best fits first (entries 1..n at 0..n-1).
  const std::vector<int>& ListedSlots() const { return slots_; }

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void PlayerList_DblClick();
  void OKCommand_Click();
  void Command1_Click();
  void PullGoalieCheck_Click();
  void PullGoalieCheck_MouseUp();

  std::vector<int> slots_;
  std::vector<long> keys_;
};

}  // namespace engine
