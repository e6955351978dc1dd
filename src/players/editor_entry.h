// The player editor's player list as its opener leaves it. The roster
// window's list is its grid; another opener (the transactions window) hands
// its own list over before it shows the editor, for that one showing.
#pragma once

#include <optional>
#include <vector>

namespace players {

// Roster slots in list order, for the editor's next showing only.
void OfferEditorPlayers(std::vector<int> rosterSlots);
// The offered list, taken (the next showing reads the roster window's grid
// again); none when no opener offered one.
std::optional<std::vector<int>> TakeEditorPlayers();
void ResetEditorPlayers();

}  // namespace players
