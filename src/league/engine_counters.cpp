#include "league/engine_counters.h"

#include <limits>

#include "league/program_state.h"

namespace league {

namespace {

EngineCounterState counters;

// The folder as the loaders leave it: without trailing separators.
std::string FolderKey(std::string folder) {
  while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder;
}

}  // namespace

EngineCounterState& EngineCounters() {
  const std::string open = FolderKey(Program().LeagueFolder);
  if (counters.League != open) {
    counters = EngineCounterState{};
    counters.League = open;
  }
  return counters;
}

void ResetEngineCounters() { counters = EngineCounterState{}; }

void CountEvent(std::int32_t& counter) {
  if (counter < std::numeric_limits<std::int32_t>::max()) ++counter;
}

}  // namespace league
