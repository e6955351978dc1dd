// Procedures of other parts that the play commands call, declared here until
// their owners' headers are merged. Those another part's pending file
// already defines are only declared (one definition per program).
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

// --- internet play: sends SentCallWord (Game().RemoteCommand) to the host ---
void SendPlayCall();

}  // namespace engine
