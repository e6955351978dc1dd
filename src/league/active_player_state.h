// The league's active-player list: start-up builds it from the players file
// (teams 1..288 and free agents); the database viewer's and leader boards'
// reload adds the combined records of split seasons; closing the leader
// boards empties it. One table for all of them.
#pragma once

#include <vector>

#include "league/player_record.h"

namespace league {

// The most entries the active-player list holds.
inline constexpr int MaxActivePlayers = 30000;

struct ActivePlayerState {
  // Entries 1..PlayerCount, whole records in the players file's order;
  // element 0 is never used.
  std::vector<PlayerRecord> PlayerDatabase = std::vector<PlayerRecord>(1);
  int PlayerCount = 0;
};

ActivePlayerState& ActivePlayers();
// Entry n (1..PlayerCount) of the active-player list.
PlayerRecord& PlayerDatabase(int n);
// Empties the list (PlayerCount 0).
void ClearPlayerDatabase();
// Appends a record; false when the list is full.
bool AddToPlayerDatabase(const PlayerRecord& player);

}  // namespace league
