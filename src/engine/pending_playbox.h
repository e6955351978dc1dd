// Procedures of other engine parts that the play box calls, declared here
// until their owners' headers are merged. Each takes its inputs from the
// live game state (SideSlot = league::Program().SideSlot where a Part says so).
#pragma once

#include <string>

namespace engine {

// --- game flow ---
// Runs one play: builds the outcome chart, draws and applies the result.
// With SkipShooterList 1 it builds the chart of the call and returns before
// the roll.
void RunPlay();

// --- play resolution ---
// Picks the shooter of a penalty shot or shootout attempt for PuckSide
// (ShooterSlot, ActorName).
void PickPenaltyShooter();
// Picks the defending skater who covers the shooter (DefenderSlot ...).
void PickDefendingSkater();

// --- faceoffs and incidents ---
// Chooses each side's faceoff taker for the coming faceoff.
void PickFaceoffTakers();

// --- lineups and computer coach ---
// For the side SideSlot: puts the next line and pair on the ice.
void AutoLineChange();
// For the side SideSlot: copies its game-plan tactics into the live settings.
void ApplyGamePlanAdjustments();
// Recounts SkatersOnIce of both sides and the Manpower text.
void CountAvailableSkaters();
// The computer coach's call for the deciding side, carried out (runs the play).
void CpuCoachTurn();
// For the side with the puck: sets LineChangeState after a change and
// recomputes PlayCallValue from PlayCallValueBeforeChanges.
void DetectLineChange();
// Redraws the lines panel and writes LineChangesLocked.
void DisplayGameLines();
// Fills empty skater positions of both sides.
void FillOpenIcePositions();
// For the side SideSlot: puts the best available extra attacker in position 6.
void ChooseExtraAttacker();

// --- commentary (phrase table) ---
// Phrase `phrase` of variant 1..20 of the play-by-play phrase table.
std::string Phrases(int phrase, int variant);

}  // namespace engine
