#include "app/app_state.h"

#include <stdexcept>

namespace app {

ActivePlayerState& ActivePlayers() {
  static ActivePlayerState s;
  return s;
}

league::PlayerRecord& PlayerDatabase(int n) {
  ActivePlayerState& s = ActivePlayers();
  if (n < 1 || n > s.PlayerCount) throw std::out_of_range("active-player entry " + std::to_string(n));
  return s.PlayerDatabase[static_cast<std::size_t>(n)];
}

void ClearPlayerDatabase() { ActivePlayers() = ActivePlayerState{}; }

bool AddToPlayerDatabase(const league::PlayerRecord& player) {
  ActivePlayerState& s = ActivePlayers();
  if (s.PlayerCount >= MaxActivePlayers) return false;
  s.PlayerDatabase.push_back(player);
  ++s.PlayerCount;
  return true;
}

MainWindowState& MainWindowData() {
  static MainWindowState s;
  return s;
}

void ResetAppState() {
  ClearPlayerDatabase();
  MainWindowData() = MainWindowState{};
}

}  // namespace app
