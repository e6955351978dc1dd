// Procedures of other parts that the play resolution calls, declared until
// their owners' code is merged (each defined in pending_resolution.cpp).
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

namespace engine {

// --- game flow ---

// --- faceoffs, incidents ---

// --- lineups ---

// --- play box ---

// --- commentary ---

// --- presentation, shot video and announcer ---
void BuildGoalCall();

}  // namespace engine
