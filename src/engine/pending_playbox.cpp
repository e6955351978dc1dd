#include "engine/pending_playbox.h"

#include <stdexcept>

namespace engine {


}  // namespace engine
