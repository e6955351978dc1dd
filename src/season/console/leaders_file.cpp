/*
 * Loads and stores the leaders table as record 1 of one fixed-length file, and gives an empty
 * table when the path is no regular file or cannot be examined.
 */
#include "season/console/leaders_file.h"

#include <filesystem>

#include "league/program_state.h"
#include "league/record_file.h"

namespace season {

LeadersRecord ReadLeaders() {
  LeadersRecord r;
  const auto path = league::LeagueFile(LeadersFileName);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return r;
  league::RecordFile file(path, LeadersRecordLength);
  file.Get(1, r);
  return r;
}

void WriteLeaders(const LeadersRecord& r) {
  league::RecordFile file(league::LeagueFile(LeadersFileName), LeadersRecordLength);
  file.Put(1, r);
}

}  // namespace season
