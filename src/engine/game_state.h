// The live game state: everything the engine, the play box and the game
// screen share about the game in progress, as one copyable value (an
// evaluate-only run works on a copy, GameCopy in game_copy.h). The two team
// slots it plays with are the team loader's (teams::Slots(), teams::Weights()).
// The screen's own fields of the game are ScreenState (state_screen.h).
//
// Each part of the engine keeps its own fields in its own struct; GameState
// joins them, so a field is reached as Game().IceState wherever it lives.
#pragma once

#include "engine/commentary/state_commentary.h"
#include "engine/commentary/state_video_steps.h"
#include "engine/flow/state_flow.h"
#include "engine/incidents/state_incidents.h"
#include "engine/lineups/state_lineups.h"
#include "engine/playbox/state_commands.h"
#include "engine/playbox/state_playbox.h"
#include "engine/resolution/state_resolution.h"
#include "engine/state_types.h"

namespace engine {

struct GameState : FlowState,
                   ResolutionState,
                   PlayBoxState,
                   IncidentState,
                   LineupState,
                   CommentaryState,
                   CommandState,
                   VideoStepState {};

// The game in progress. A plain global, so no call pays a first-use check;
// no static object's start-up reads it. (Not constinit: its strings are not
// constant-initialisable with every compiler and standard library.)
inline GameState TheGame{};
inline GameState& Game() { return TheGame; }
// Puts the live game state and the screen's fields of the game back to their
// start values, both at once (InitNewGame resets the game's fields itself, in
// its own order).
void ResetGameState();

}  // namespace engine
