/*
 * Opens the player card through one registered window function, and first sets up team slot and
 * program state when a database window asks.
 */
#include "players/card_entry.h"
#include "ui/form_registry.h"

#include <utility>

#include "league/program_state.h"
#include "league/record_file.h"
#include "ui/host.h"

namespace players {
namespace {
// Built on first use, so a registration made during static initialisation finds it ready.
CardWindow& Window() {
  static CardWindow window;
  return window;
}
}  // namespace

void CopyThroughScratchFile(const std::string& name, const league::PlayerRecord& player,
                            league::PlayerRecord& into) {
  league::RecordFile file(league::ProgramFile(name), league::PlayerRecordLength);
  file.Put(1, player);
  // Read into a local first: when a file call throws, `into` is still untouched.
  league::PlayerRecord copy;
  file.Get(1, copy);
  file.Close();
  into = copy;
}

void ShowDatabasePlayer(CardOpener opener, const league::PlayerRecord& player, league::PlayerRecord& slotOne) {
  league::ProgramState& program = league::Program();
  const int team = player.TeamCode;
  program.SideSlot = 1;
  program.SelectedPlayer = 1;
  program.CurrentTeam = team;
  program.GameTeam[1] = team;
  CopyThroughScratchFile(ViewPlayerFile, player, slotOne);
  slotOne.TeamCode = static_cast<league::Integer>(team);
  CardContext context;
  context.Opener = opener;
  context.TeamSlot = 1;
  context.RosterSlot = 1;
  // A list of one: the card offers no other player.
  program.FormModeA = 1;
  // The card's list is entries 1..FormModeA of this table, so both are set before the card opens.
  program.RosterSlotTable[1] = 1;
  OpenPlayerCard(context);
}

void SetPlayerCardWindow(CardWindow open) { Window() = std::move(open); }

void OpenPlayerCard(const CardContext& context) {
  // Calling an empty std::function would throw std::bad_function_call.
  if (Window()) {
    Window()(context);
    return;
  }
  ui::NoSuchWindow("QVPLAYERCARD");
}

}  // namespace players
