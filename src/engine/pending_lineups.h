// Calls of the lineups into parts not yet in this branch. Each throws until
// the owner's procedure replaces it at merge.
#pragma once

#include <string>

#include "engine/play_commands.h"

namespace engine {

// --- game flow ---
void RunPlay();

// --- play resolution ---
void PickPenaltyShooter();


// --- internet play (subsystem 46): the client's socket, SendData ---
void ClientSendData(const std::string& message);

}  // namespace engine
