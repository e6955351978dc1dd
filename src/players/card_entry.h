// The one way into the player card. Every window that shows a player's card
// (roster, reports, game screen, viewer, search, draft, opening screen ...)
// says what it shows in a CardContext; the card window registers itself at
// start-up. Until it has, a call tells the user the card is not available.
#pragma once

#include <cstddef>
#include <functional>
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
  // Or records shown on their own (viewer, search, draft, encyclopedia):
  // the card shows its own copies, starting at First, and never writes
  // them into a team slot.
  std::vector<league::PlayerRecord> Records;
  std::size_t First = 0;
  // The opener's order of roster slots for the card's player list (empty:
  // the team's filled slots in slot order).
  std::vector<int> RosterOrder;
  // Nothing on the card may be changed (combined entries, another league).
  bool ReadOnly = false;
};

using CardWindow = std::function<void(const CardContext&)>;
// The card window sets this at start-up; an empty one removes it (tests).
void SetPlayerCardWindow(CardWindow open);
// Shows the card modally; returns when it hides.
void OpenPlayerCard(const CardContext& context);

}  // namespace players
