#include "engine/pending_commentary.h"

#include <stdexcept>

namespace engine {

void TallyScoringChance() { throw std::logic_error("TallyScoringChance is not built yet"); }

}  // namespace engine
