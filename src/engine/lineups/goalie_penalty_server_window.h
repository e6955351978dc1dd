// QvGoaliePenaltyServer: after a goalie's penalty went to a skater chosen by
// the computer, the human coach of that side may pick another skater who
// was on the ice to serve it. On an internet client the choice also goes to
// the host, which applies it with ApplyClientGoalieSub.
#pragma once

#include <string>
#include <string_view>

#include "ui/controls.h"
#include "ui/form.h"

namespace engine {

// The message an internet client sends for its choice: "CLIENT-GOALIE-SUB"
// and three blanks, then the roster slot right-aligned in 2 characters.
std::string GoalieSubMessage(int slot);

// Moves the goalie's penalty from the computer's choice to `slot`: its
// remaining seconds and kind go with it, and the former server is freed.
void MoveGoaliePenalty(int side, int slot);

// The roster slot (1..50) the two characters of a goalie choice name
// (" 7", "12"); 0 when they name none.
int GoalieSubSlot(std::string_view digits);

// The host's handling of a client's "CLIENT-GOALIE-SUB" message: applied
// only while the client's own side has a goalie penalty pending and the
// message names, as a number, a skater 1..50 who was on that side's ice and
// has no penalty of his own; anything else is ignored. True when applied.
bool ApplyClientGoalieSub(int clientSide, const std::string& message);

class QvGoaliePenaltyServer : public ui::Form {
 public:
  QvGoaliePenaltyServer();

  ui::Label Label1{*this, "Label1"};
  ui::ListBox PlayerList{*this, "PlayerList"};
  ui::CommandButton CancelCommand{*this, "CancelCommand"};

  int ChosenSlot() const { return chosen_; }

 protected:
  void Form_Activate() override;

 private:
  void PlayerList_DblClick();
  void CancelCommand_Click();

  int chosen_ = 0;
};

}  // namespace engine
