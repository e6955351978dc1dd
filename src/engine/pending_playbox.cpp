#include "engine/pending_playbox.h"

#include <stdexcept>

namespace engine {

void RunPlay() { throw std::logic_error("RunPlay is not built yet"); }
void PickPenaltyShooter() { throw std::logic_error("PickPenaltyShooter is not built yet"); }
void PickDefendingSkater() { throw std::logic_error("PickDefendingSkater is not built yet"); }
void PickFaceoffTakers() { throw std::logic_error("PickFaceoffTakers is not built yet"); }
void AutoLineChange() { throw std::logic_error("AutoLineChange is not built yet"); }
void ApplyGamePlanAdjustments() { throw std::logic_error("ApplyGamePlanAdjustments is not built yet"); }
void CountAvailableSkaters() { throw std::logic_error("CountAvailableSkaters is not built yet"); }
void CpuCoachTurn() { throw std::logic_error("CpuCoachTurn is not built yet"); }
void DetectLineChange() { throw std::logic_error("DetectLineChange is not built yet"); }
void DisplayGameLines() { throw std::logic_error("DisplayGameLines is not built yet"); }
void FillOpenIcePositions() { throw std::logic_error("FillOpenIcePositions is not built yet"); }
void ChooseExtraAttacker() { throw std::logic_error("ChooseExtraAttacker is not built yet"); }
std::string Phrases(int, int) { throw std::logic_error("Phrases is not built yet"); }

}  // namespace engine
