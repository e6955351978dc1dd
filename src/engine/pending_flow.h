// Procedures of other engine parts that the game flow calls and that are not
// in this branch yet. Each is defined in pending_flow.cpp to throw.
#pragma once

#include <string>

namespace engine {

// --- play resolution ---
void ApplyPlayResult();
void PickShooter();
void PickAssistingPlayers();
void PickDefendingSkater();
void PickPlayerByStatRate();
void PickPenaltyShooter();

// --- play box ---
void SetPlayBox();
void BuildShooterCallList();
void SetOffensivePositions();
void AdjustPlayPotential();
void ComputeEffectiveRatings();
void BuildAvailablePlayerList();

// --- faceoffs, incidents ---
void CheckBrawl();
void CheckForFight();
void CallPenalty();

// --- lineups, computer coach (each for the side in league::Program().SideSlot) ---
void ApplyGamePlanAdjustments();
void RebuildLinesFromGamePlan();
void AutoLineChange();
void CountAvailableSkaters();

// --- commentary and presentation ---
void DescribeWhistleScrum();
void DescribeEndOfPeriod();
void ShowPlayResult();
// The phrase table: phrase `number` in variant 1..20.
std::string Phrase(int variant, int number);

}  // namespace engine
