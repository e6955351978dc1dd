#include "league/player_record.h"

#include <stdexcept>

#include "league/program_state.h"
#include "league/record_file.h"

namespace league {

static_assert(sizeof(Integer) == 2 && sizeof(Long) == 4);

long PlayerRecordCount(std::uint64_t fileLength) {
  return RecordCount(fileLength, PlayerRecordLength, PlayerCountConstant);
}

PlayerRecord ReadPlayerRecord(long playerNumber) {
  if (!IsPlayerNumber(playerNumber))
    throw std::out_of_range("player number " + std::to_string(playerNumber) + " outside 1..30000");
  RecordFile file(LeagueFile(PlayersFileName), PlayerRecordLength);
  return file.Get<PlayerRecord>(playerNumber);
}

void WritePlayerRecord(const PlayerRecord& player) {
  if (!IsPlayerNumber(player.PlayerNumber))
    throw std::out_of_range("player number " + std::to_string(player.PlayerNumber) + " outside 1..30000");
  RecordFile file(LeagueFile(PlayersFileName), PlayerRecordLength);
  file.Put(player.PlayerNumber, player);
}

}  // namespace league
