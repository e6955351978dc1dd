// Procedures of other engine parts that the play box calls, declared here
// until their owners' headers are merged. Each takes its inputs from the
// live game state (SideSlot = league::Program().SideSlot where a Part says so).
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
// Runs one play: builds the outcome chart, draws and applies the result.
// With SkipShooterList 1 it builds the chart of the call and returns before
// the roll.

// --- play resolution ---
// Picks the shooter of a penalty shot or shootout attempt for PuckSide
// (ShooterSlot, ActorName).
// Picks the defending skater who covers the shooter (DefenderSlot ...).

// --- faceoffs and incidents ---
// Chooses each side's faceoff taker for the coming faceoff.

// --- lineups and computer coach ---
// For the side SideSlot: puts the next line and pair on the ice.
// For the side SideSlot: copies its game-plan tactics into the live settings.
// Recounts SkatersOnIce of both sides and the Manpower text.
// The computer coach's call for the deciding side, carried out (runs the play).
// For the side with the puck: sets LineChangeState after a change and
// recomputes PlayCallValue from PlayCallValueBeforeChanges.
// Redraws the lines panel and writes LineChangesLocked.
// Fills empty skater positions of both sides.
// For the side SideSlot: puts the best available extra attacker in position 6.

// --- commentary (phrase table) ---
// Phrase `phrase` of variant 1..20 of the play-by-play phrase table.

}  // namespace engine
