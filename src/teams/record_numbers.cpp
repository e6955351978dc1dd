/*
 * Derives the next free player number from the file's length alone; nothing is reserved, so a
 * second call before the record is written gives the same number.
 */
#include "teams/record_numbers.h"

#include <filesystem>

#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"

namespace teams {

// For 3600 bytes, 2.4 records, 0.9 gives 3 + 1 = 4 and 0.5 gives 2 + 1 = 3.
long NextPlayerRecordNumberFor(std::uint64_t fileLength, double rounding) {
  return league::RecordCount(fileLength, league::PlayerRecordLength, rounding) + 1;
}

long AllocatePlayerRecordNumber(double rounding) {
  const std::filesystem::path path = league::LeagueFile(league::PlayersFileName);
  std::error_code ec;
  long n = 1;
  if (std::filesystem::exists(path, ec)) {
    // Through the record file: it sees the writes a posting still holds.
    league::RecordFile file(path, league::PlayerRecordLength);
    n = NextPlayerRecordNumberFor(file.Length(), rounding);
  }
  return league::IsPlayerNumber(n) ? n : 0;
}

}  // namespace teams
