#include "engine/pending_flow.h"

#include <stdexcept>

namespace engine {


}  // namespace engine
