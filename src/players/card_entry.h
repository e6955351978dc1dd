// The one way into the player card. Every window that shows a player's card
// (roster, reports, game screen, viewer, search, draft, opening screen ...)
// says what it shows in a CardContext; the card window registers itself at
// start-up. Until it has, a call tells the user the card is not available.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "league/player_record.h"

namespace players {

enum class CardOpener {
  Roster,
  TeamOrganisation,
  TeamReports,
  Strategy,
  GameScreen,
  Transactions,
  Viewer,
  Search,
  MainWindow,
  Draft,
  Encyclopedia,
  Reports,
  OpeningScreen,
};

struct CardContext {
  CardOpener Opener = CardOpener::Roster;
  // A player of a loaded team: the team slot of GamePlayers (1 or 2) and
  // his roster slot (1..50); the card moves through that team's roster.
  int TeamSlot = 0;
  int RosterSlot = 0;
  // Or records shown on their own: the card shows its own copies, starting
  // at First, and never writes them into a team slot. (The viewer, the
  // search, the opening screen and the draft hand their player over in a
  // team slot instead, through a scratch file below.)
  std::vector<league::PlayerRecord> Records;
  std::size_t First = 0;
  // The card's player list is league::Program().RosterSlotTable, entries
  // 1..FormModeA, as the opener (or an earlier one) left it.
  // Nothing on the card may be changed (combined entries, another league).
  bool ReadOnly = false;
};

// The scratch files of one player record through which a window copies a
// player into a team slot before it shows him on the card: "VIEWPLAYER" for
// the database viewer and the search, "TempPlayer" for the opening screen,
// "TEMPPLAYER" for the draft; the trade copies through "TRADEPLAYER" and the
// roster's Copy Player through "TEMPID".
inline constexpr const char* ViewPlayerFile = "VIEWPLAYER";
inline constexpr const char* TempPlayerFile = "TempPlayer";
inline constexpr const char* DraftPlayerFile = "TEMPPLAYER";
inline constexpr const char* TradePlayerFile = "TRADEPLAYER";
inline constexpr const char* CopyPlayerFile = "TEMPID";

// Writes player as record 1 of the scratch file `name` (1500-byte records,
// in the current folder), reads that record back into `into` and closes
// the file; the file stays for the next copy. A file error is
// league::FileError, with `into` as it was.
void CopyThroughScratchFile(const std::string& name, const league::PlayerRecord& player,
                            league::PlayerRecord& into);

// The database windows' way to the card (viewer, search): the player is
// copied through "VIEWPLAYER" into `slotOne`, the team slot 1, roster slot
// 1 record of GamePlayers; SideSlot and SelectedPlayer become 1, CurrentTeam
// and GameTeam entry 1 his team code, the card's list that one slot; then
// the card shows him.
void ShowDatabasePlayer(CardOpener opener, const league::PlayerRecord& player, league::PlayerRecord& slotOne);

using CardWindow = std::function<void(const CardContext&)>;
// The card window sets this at start-up; an empty one removes it (tests).
void SetPlayerCardWindow(CardWindow open);
// Shows the card modally; returns when it hides.
void OpenPlayerCard(const CardContext& context);

}  // namespace players
