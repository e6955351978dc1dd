// Calls of the lineups into parts not yet in this branch. Each throws until
// the owner's procedure replaces it at merge.
#pragma once

#include <string>

namespace engine {

// --- game flow ---
void RunPlay();

// --- play resolution ---
void PickPenaltyShooter();

// --- game screen entry points the computer coach invokes as a human's
// clicks would (reached without display as well) ---
void OffenseCommandClicked();
void ContinueRoutine();
void PenetrateCalled();
void OffenseCalledRetreat();
void PlayCallListDoubleClickCalled();
void ShootoutCommandClicked();
void PenaltyShotCommandClicked();

// --- internet play (subsystem 46): the client's socket, SendData ---
void ClientSendData(const std::string& message);

}  // namespace engine
