#include "engine/pending_flow.h"

#include <stdexcept>

namespace engine {

void ShowPlayResult() { throw std::logic_error("ShowPlayResult is not built yet"); }

}  // namespace engine
