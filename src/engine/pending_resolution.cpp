/*
 * Gives BuildGoalCall a body that throws, so callers link.
 */
#include "engine/pending_resolution.h"

#include <stdexcept>

namespace engine {

void BuildGoalCall() { throw std::logic_error("BuildGoalCall is not built yet"); }

}  // namespace engine
