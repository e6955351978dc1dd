// Procedures of other engine parts that the game flow calls and that are not
// in this branch yet. Each is defined in pending_flow.cpp to throw.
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

// --- play resolution ---

// --- play box ---

// --- faceoffs, incidents ---

// --- lineups, computer coach (each for the side in league::Program().SideSlot) ---

// --- commentary and presentation ---
// The phrase table: phrase `number` in variant 1..20.

}  // namespace engine
