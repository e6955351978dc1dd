// The game screen's play commands on the engine side: the entry points the
// buttons, the keyboard, the computer coach and the internet host call alike.
// Each works on Game(); what is only drawn goes through Screen().
#pragma once

#include <string>

#include "engine/game_state.h"

namespace engine {

// --- play calls ---
void PowerPlayCommandCalled();   // option in SideFlagE: 1 "BALANCED", 2 "SAFE"
void ShortHandCommandCalled();   // option in SideFlagE: 1 "CLEAR", 2 "SAFE", 3 "AGGRESSIVE"
void ShootCalled();
void PenetrateCalled();
void PassCommandCalled();
void PassSafeCommandCalled();
void RushCommandClicked();
void OffenseCalledPass();
void RushClearCalled();
void OffensePlayCallShootCommandCalled();
void OffensePlayCallClearCommandCalled();
void OffenseCalledRetreat();
// The 7-Shoot button's check of the carrier's spot (beeps when refused).
bool OffenseShotAllowed();
// The dress-limit questions at the start of a game for one side; false when
// the user answered No.
bool DressLimitsAccepted(int side);
// A pass-list row (ChosenListRow) chosen: false when the row is refused.
bool PlayCallListChosen();
void PlayCallListDoubleClickCalled();
// The central call: option in SideFlagE (0 keeps PlayCall).
void OffenseCommandClicked();
// Moves a stopped game on: the faceoff line-change protocol or the parked play.
void ContinueRoutine();
// An empty-net call made at a faceoff: it is the side's call for the draw
// (the line-change protocol keeps the home side's earlier call in its own
// zone and never takes the visitors').
void KeepEmptyNetFaceoffCall();
// The computer makes the call of the side to move.
void CPUcommandCalled();
// A watched computer game's Start: the play box goes on from where it
// waited, so the first play is prepared as it is in a game not watched.
void WatchedGameStarted();

// --- shootout and penalty shot ---
void ShootoutCommandClicked();
void DesShootOut();
void PenaltyShotCommandClicked();

// --- timeout ---
// The button's checks: the refusal message, or "" when the timeout may be called.
std::string TimeoutRefusal();
void TimeoutCalled();

// --- simulate ahead ---
inline constexpr int ZoomTargetCount = 13;
const std::string& ZoomCaption(int item);  // items 0..12
// Is the target still ahead (Period, ClockSeconds, GameScreenShown)?
bool ZoomTargetValid(const std::string& caption);
// The Zoom menu's item chosen: sets PendingAction and starts the run.
void ZoomMenuChosen(int item);

}  // namespace engine
