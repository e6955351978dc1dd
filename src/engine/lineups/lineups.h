// In-game lineups, line changes and the computer coach: the game's line
// tables and skater counts, filling the ice, the automatic line change, the
// unit scores, lines from the game plan, lineup validation, the game lines
// panel, the computer coach's calls and game-plan adjustments.
//
// Routines with a side argument work on that side; the others read the side
// from PuckSide or SideSlot as noted. All work on Game() and the team slots.
#pragma once

#include <array>
#include <string>

#include "engine/game_state.h"

namespace engine {

// --- line tables, strength ---
// Recomputes SkaterAvailable, SkaterRested and ForwardOnDefence for a side.
void ClearLineWork(int side);
// ClearLineWork again with nothing changed since the last one for the side:
// only its dice are drawn anew (a full ClearLineWork for another side).
void RedrawRestedRegulars(int side);
// SkatersOnIce of both sides, AllowedSkaters, PenalisedSkaters, Manpower;
// empties the ice positions the strength does not use.
void CountAvailableSkaters();
// The skaters each side (index 1, 2) may have on the ice with the given
// skaters of each side in the box costing it a place: the count above
// without the game state. `allowed` is the format's skaters a side (5, or in
// overtime 4 or 3), `extra` the overtime extra skaters.
std::array<int, 3> SkatersForPenalties(int allowed, bool overtime, std::array<int, 3> penalised,
                                       std::array<int, 3> extra);
// The side's skaters in the box who cost it a place on the ice, counted now.
int SkatersCostingAPlace(int side);
// The ice positions (bit k for position k) the side keeps at the strength
// `own` against `opp`: the ones the emptying below leaves alone.
unsigned IcePositionsKept(int side, int own, int opp);
// Empties the side's ice positions its strength does not use (3-on-3 by the
// plan's formation, 3 against more: the wings, 4 skaters: the centre).
void EmptyUnusedIcePositions(int side);
// Own count "-" opponent's count, from SkatersOnIce.
std::string StrengthCode(int side);
// Did the side in possession change players? LineChangeState, PlayCallValue.
void DetectLineChange();
// PlayFlagB / PendingChangeSide for a defensive-zone change of PuckSide.
void ShowPendingLineChange();

// --- filling the ice ---
void FillOpenIcePositions();
void ChooseExtraAttacker(int side);
void FillOpenSkaterPositions(int side, int position);
void ChooseGoalie(int side);

// --- units ---
void SelectUnitsForSituation(int side);
// The same right after ClearLineWork(side) when lineWorkFresh: its tables are
// kept and only its dice drawn again.
void SelectUnitsAfterLineWork(int side, bool lineWorkFresh);
void FillUnitPositions(int side);
void RefillUnitPositions(int side);
void SelectUnitsWorker(int side, int firstSlot, int lastSlot);

// --- line changes ---
void AutoLineChange(int side);
void RebuildLinesFromGamePlan(int side);
// Checks PuckSide's lineup; result in LineupValid.
void ValidateLineup();
// Works out LinesPanel for PuckSide (human-coached, display on).
void DisplayGameLines();
// As DisplayGameLines; when the computer has the puck, the panel shows the
// human-coached side's lines as they stand (a run played unseen ends here).
void DisplayCoachedGameLinesAfterRun();
// A player's energy as the panels show it: starred when he is tired.
std::string TiredEnergyText(int energy);

// --- computer coach ---
void ChooseShootOrPenetrate();
void ChooseBreakoutCall();
void ChoosePassTarget();
// Live tactics of the side in SideSlot from its game plan.
void ApplyGamePlanAdjustments();
void CpuCoachTurn();

}  // namespace engine
