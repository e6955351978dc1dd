/*
 * Keeps one program-wide set of event counts, handed out by reference, raised one at a time and
 * cleared together.
 */
#include "league/engine_counters.h"

#include <limits>


namespace league {

namespace {

EngineCounterState counters;

}  // namespace

EngineCounterState& EngineCounters() { return counters; }

void ResetEngineCounters() { counters = EngineCounterState{}; }

void CountEvent(std::int32_t& counter) {
  if (counter < std::numeric_limits<std::int32_t>::max()) ++counter;
}

}  // namespace league
