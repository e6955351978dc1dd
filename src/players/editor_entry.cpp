/*
 * Keeps one pending list of roster slots; a new offer replaces it.
 */
#include "players/editor_entry.h"

#include <utility>

namespace players {

namespace {
std::optional<std::vector<int>>& Offered() {
  static std::optional<std::vector<int>> offered;
  return offered;
}
}  // namespace

void OfferEditorPlayers(std::vector<int> rosterSlots) { Offered() = std::move(rosterSlots); }

std::optional<std::vector<int>> TakeEditorPlayers() {
  std::optional<std::vector<int>> taken = std::move(Offered());
  // A moved-from optional still holds a value, so it must be reset.
  Offered().reset();
  return taken;
}

void ResetEditorPlayers() { Offered().reset(); }

}  // namespace players
