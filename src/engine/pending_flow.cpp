#include "engine/pending_flow.h"

#include <stdexcept>

namespace engine {

void ApplyPlayResult() { throw std::logic_error("ApplyPlayResult is not built yet"); }
void PickShooter() { throw std::logic_error("PickShooter is not built yet"); }
void PickAssistingPlayers() { throw std::logic_error("PickAssistingPlayers is not built yet"); }
void PickDefendingSkater() { throw std::logic_error("PickDefendingSkater is not built yet"); }
void PickPlayerByStatRate() { throw std::logic_error("PickPlayerByStatRate is not built yet"); }
void PickPenaltyShooter() { throw std::logic_error("PickPenaltyShooter is not built yet"); }
void SetPlayBox() { throw std::logic_error("SetPlayBox is not built yet"); }
void BuildShooterCallList() { throw std::logic_error("BuildShooterCallList is not built yet"); }
void SetOffensivePositions() { throw std::logic_error("SetOffensivePositions is not built yet"); }
void AdjustPlayPotential() { throw std::logic_error("AdjustPlayPotential is not built yet"); }
void ComputeEffectiveRatings() { throw std::logic_error("ComputeEffectiveRatings is not built yet"); }
void BuildAvailablePlayerList() { throw std::logic_error("BuildAvailablePlayerList is not built yet"); }
void CheckBrawl() { throw std::logic_error("CheckBrawl is not built yet"); }
void CheckForFight() { throw std::logic_error("CheckForFight is not built yet"); }
void CallPenalty() { throw std::logic_error("CallPenalty is not built yet"); }
void ApplyGamePlanAdjustments() { throw std::logic_error("ApplyGamePlanAdjustments is not built yet"); }
void RebuildLinesFromGamePlan() { throw std::logic_error("RebuildLinesFromGamePlan is not built yet"); }
void AutoLineChange() { throw std::logic_error("AutoLineChange is not built yet"); }
void CountAvailableSkaters() { throw std::logic_error("CountAvailableSkaters is not built yet"); }
void DescribeWhistleScrum() { throw std::logic_error("DescribeWhistleScrum is not built yet"); }
void DescribeEndOfPeriod() { throw std::logic_error("DescribeEndOfPeriod is not built yet"); }
void ShowPlayResult() { throw std::logic_error("ShowPlayResult is not built yet"); }
std::string Phrase(int, int) { throw std::logic_error("Phrase is not built yet"); }

}  // namespace engine
