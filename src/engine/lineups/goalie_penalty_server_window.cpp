/*
 * Moves a goalie's penalty from the skater in GoaliePenaltyServer to another one, by a double
 * click in the dialog or by a client's message. Both ways test the skater with MayServe and then
 * change the penalty tables through MoveGoaliePenalty. The dialog lists the five skating positions
 * from PrevOnIce, and a click turns the row back into a position and then a roster slot. On an
 * internet client the move is made locally first and the slot is then sent as text.
 * ApplyClientGoalieSub parses that text and repeats the checks against its own game state.
 */
#include "engine/lineups/goalie_penalty_server_window.h"

#include <cctype>
#include <cstdio>

#include "engine/lineups/lineup_support.h"
#include "engine/engine.h"
#include "league/labels.h"
#include "ui/host.h"

using namespace std::string_view_literals;

namespace engine {

using namespace lineup;

namespace {

const char* const kEmptyRow = "-------------------------------------";

// A skater of the side who was on the ice at the penalty and may take the
// goalie's penalty: not the computer's choice and without a penalty of his own.
bool MayServe(int side, int slot) {
  const GameState& g = Game();
  // The range is tested first because the slot is used as an index further down.
  if (slot < 1 || slot > 50) return false;
  bool wasOn = false;
  for (int k = 1; k <= 5; ++k) wasOn = wasOn || g.PrevOnIce(k, side) == slot;
  if (!wasOn) return false;
  // The present server already has the penalty, so the tests below would refuse him. Accepting him
  // here lets the coach confirm the computer's choice.
  if (slot == g.GoaliePenaltyServer) return true;
  return g.PenaltySeconds(side, slot) == 0 && g.InPenaltyBox(side, slot) == 0 && g.MisconductSeconds(side, slot) == 0;
}

}  // namespace

std::string GoalieSubMessage(int slot) {
  char number[8];
  // The number is padded to two characters, " 7" or "12", because the receiver accepts just that
  // length.
  std::snprintf(number, sizeof number, "%2d", slot);
  return std::string("CLIENT-GOALIE-SUB   ") + number;
}

void MoveGoaliePenalty(int side, int slot) {
  GameState& g = Game();
  const int server = g.GoaliePenaltyServer;
  // Without this return the block at the end would clear the penalty just given to the same slot.
  if (slot == server) return;
  // The chosen skater serves a two-minute minor, whatever the computer's
  // choice was serving.
  g.PenaltySeconds(side, slot) = 120;
  g.PenaltyKind(side, slot) = 1;
  g.InPenaltyBox(side, slot) = 1;
  g.JustPenalized(side, slot) = 0;
  g.SubstituteAllowed(side, slot) = 0;
  if (server >= 1 && server <= 50) {
    g.PenaltySeconds(side, server) = 0;
    g.PenaltyKind(side, server) = 0;
    g.InPenaltyBox(side, server) = 0;
    g.JustPenalized(side, server) = 0;
    g.SubstituteAllowed(side, server) = 0;
  }
}

int GoalieSubSlot(std::string_view digits) {
  if (digits.size() != 2) return 0;
  const char a = digits[0], b = digits[1];
  // A blank may stand in the first place only: " 7" gives 7, while "7 " gives 0. The casts keep
  // isdigit defined for negative char values.
  if (!std::isdigit(static_cast<unsigned char>(b)) || (a != ' ' && !std::isdigit(static_cast<unsigned char>(a))))
    return 0;
  const int slot = (a == ' ' ? 0 : a - '0') * 10 + (b - '0');
  // Two digits can still lie outside the roster: "00" and "51" both give 0.
  return slot >= 1 && slot <= 50 ? slot : 0;
}

bool ApplyClientGoalieSub(int clientSide, const std::string& message) {
  GameState& g = Game();
  const std::string head = "CLIENT-GOALIE-SUB   ";
  if (message.size() != head.size() + 2 || message.compare(0, head.size(), head) != 0) return false;
  // The message carries no side, so the sender's side must match the side whose penalty is
  // pending.
  if (g.GoaliePenaltyPending != 1 || g.GoaliePenaltySide != clientSide || (clientSide != 1 && clientSide != 2))
    return false;
  const int slot = GoalieSubSlot(std::string_view(message).substr(head.size()));
  if (slot == 0 || !MayServe(clientSide, slot)) return false;
  MoveGoaliePenalty(clientSide, slot);
  return true;
}

QvGoaliePenaltyServer::QvGoaliePenaltyServer() : Form("QvGoaliePenaltyServer") {
  SetCaption("Choose Skater To Serve Penalty");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 5400, 3840);
  Label1.SetCaption("Choose skater to serve goalie penalty");
  Label1.SetWordWrap(true);
  Label1.Move(120, 120, 5040, 600);
  PlayerList.Move(120, 780, 5040, 1800);
  CancelCommand.SetCaption("Cancel");
  CancelCommand.SetCancel(true);
  CancelCommand.Move(3960, 2700, 1200, 420);
  PlayerList.DblClick = [this] { PlayerList_DblClick(); };
  CancelCommand.Click = [this] { CancelCommand_Click(); };
}

void QvGoaliePenaltyServer::Form_Activate() {
  const GameState& g = Game();
  const int side = g.GoaliePenaltySide;
  if (side != 1 && side != 2) return;
  Label1.SetCaption("Choose skater to serve goalie penalty. Computer selected " +
                    Trim(Player(side, g.GoaliePenaltyServer).LastName.str()) + ".");
  // Cleared when the list is filled, so ChosenSlot gives 0 after Cancel and not an earlier pick.
  chosen_ = 0;
  PlayerList.Clear();
  // Row k stands for position k; only an empty position shows as dashes.
  for (int k = 1; k <= 5; ++k) {
    const int slot = g.PrevOnIce(k, side);
    if (slot == 0) {
      PlayerList.AddItem(kEmptyRow);
      continue;
    }
    const auto& p = Player(side, slot);
    PlayerList.AddItem(league::Labels().PositionAbbrev(k) + " " + Trim(p.FirstName.str()) + " " +
                       Trim(p.LastName.str()));
  }
}

void QvGoaliePenaltyServer::PlayerList_DblClick() {
  const int index = PlayerList.ListIndex();
  const int side = Game().GoaliePenaltySide;
  if (index < 0 || index > 4 || (side != 1 && side != 2)) return;
  // Row 0 is position 1. This holds because Form_Activate adds a row for an empty position too.
  const int slot = Game().PrevOnIce(index + 1, side);
  // A skater with a penalty of his own is refused too: his would be lost.
  if (slot == 0 || !MayServe(side, slot)) {
    ui::MsgBox("You must select a skater!", ui::vbOKOnly, "Invalid Choice!");
    return;
  }
  chosen_ = slot;
  // Confirming the computer's choice moves nothing and sends nothing.
  if (slot != Game().GoaliePenaltyServer) {
    MoveGoaliePenalty(side, slot);
    if (league::Program().InternetClient == "Y"sv) ClientSendData(GoalieSubMessage(slot));
  }
  Hide();
}

void QvGoaliePenaltyServer::CancelCommand_Click() { Hide(); }

}  // namespace engine
