#include "engine/pending_playbox.h"

#include <stdexcept>

namespace engine {

std::string Phrases(int, int) { throw std::logic_error("Phrases is not built yet"); }

}  // namespace engine
