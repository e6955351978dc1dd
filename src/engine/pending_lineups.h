// Calls of the lineups into parts not yet in this branch. Each throws until
// the owner's procedure replaces it at merge.
#pragma once

#include "engine/commentary.h"
#include "engine/flow.h"
#include "engine/incidents.h"
#include "engine/lineups.h"
#include "engine/phrase_table.h"
#include "engine/play_commands.h"
#include "engine/playbox.h"
#include "engine/resolution.h"

#include <string>

#include "engine/play_commands.h"

namespace engine {

// --- game flow ---

// --- play resolution ---


// --- internet play (subsystem 46): the client's socket, SendData ---
void ClientSendData(const std::string& message);

}  // namespace engine
