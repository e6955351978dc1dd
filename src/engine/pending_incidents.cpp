#include "engine/pending_incidents.h"

#include <stdexcept>

namespace engine {


}  // namespace engine
