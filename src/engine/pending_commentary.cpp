#include "engine/pending_commentary.h"

#include <stdexcept>

namespace engine {

void TallyScoringChance() { throw std::logic_error("TallyScoringChance is not built yet"); }

void SpokenEventTime() { throw std::logic_error("SpokenEventTime is not built yet"); }

void PickDefendingSkater() { throw std::logic_error("PickDefendingSkater is not built yet"); }

void PickAssistingPlayers() { throw std::logic_error("PickAssistingPlayers is not built yet"); }

void PickTurnoverPlayer() { throw std::logic_error("PickTurnoverPlayer is not built yet"); }

void PickRandomSkaterName() { throw std::logic_error("PickRandomSkaterName is not built yet"); }

void SetOffensivePositions() { throw std::logic_error("SetOffensivePositions is not built yet"); }

}  // namespace engine
