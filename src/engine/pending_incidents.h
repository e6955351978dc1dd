// Procedures of other engine parts that faceoffs and incidents call, declared
// here until their owners' headers are merged. Each throws until then.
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

// --- play box ---

// --- play resolution ---

// --- lineups and computer coach ---

// --- game flow ---

// --- commentary (with the phrase table) ---
// Phrase `phrase` of variant 1..20 of the play-by-play phrase table.

}  // namespace engine
