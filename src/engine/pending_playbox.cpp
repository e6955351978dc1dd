#include "engine/pending_playbox.h"

#include <stdexcept>

namespace engine {

void AutoLineChange() { throw std::logic_error("AutoLineChange is not built yet"); }
void ApplyGamePlanAdjustments() { throw std::logic_error("ApplyGamePlanAdjustments is not built yet"); }
void ChooseExtraAttacker() { throw std::logic_error("ChooseExtraAttacker is not built yet"); }
std::string Phrases(int, int) { throw std::logic_error("Phrases is not built yet"); }

}  // namespace engine
