/*
 * Keeps the active-player list in one static object, made on first use, which lookup, append and
 * clear all reach through ActivePlayers().
 */
#include "league/active_player_state.h"

#include <stdexcept>
#include <string>

namespace league {

ActivePlayerState& ActivePlayers() {
  static ActivePlayerState s;
  return s;
}

PlayerRecord& PlayerDatabase(int n) {
  ActivePlayerState& s = ActivePlayers();
  if (n < 1 || n > s.PlayerCount) throw std::out_of_range("active-player entry " + std::to_string(n));
  return s.PlayerDatabase[static_cast<std::size_t>(n)];
}

void ClearPlayerDatabase() { ActivePlayers() = ActivePlayerState{}; }

bool AddToPlayerDatabase(const PlayerRecord& player) {
  ActivePlayerState& s = ActivePlayers();
  if (s.PlayerCount >= MaxActivePlayers) return false;
  // Element 0 already exists, so the first record lands at index 1, matching the raised count.
  s.PlayerDatabase.push_back(player);
  ++s.PlayerCount;
  return true;
}

}  // namespace league
