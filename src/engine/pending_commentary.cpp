#include "engine/pending_commentary.h"

#include <stdexcept>

namespace engine {








}  // namespace engine
