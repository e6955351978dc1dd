// The live game state: everything the engine, the play box and the game
// screen share about the game in progress, as one copyable value (an
// evaluate-only run works on a copy). The two team slots it plays with are
// the team loader's (teams::Slots(), teams::Weights()).
//
// Each part of the engine keeps its own fields in its own struct; GameState
// joins them, so a field is reached as Game().IceState wherever it lives.
#pragma once

#include <string>
#include <vector>

#include "engine/state_commands.h"
#include "engine/state_commentary.h"
#include "engine/state_flow.h"
#include "engine/state_incidents.h"
#include "engine/state_lineups.h"
#include "engine/state_playbox.h"
#include "engine/state_resolution.h"
#include "engine/state_types.h"
#include "engine/state_video_steps.h"

namespace engine {

// Copies the game screen keeps of the game state, and the screen's own
// flags that the engine reads or sets.
struct ScreenState {
  // The play parked while IceState is "CONTINUE-BOX"; Continue restores it.
  std::string HeldIceState, HeldPlayCall;
  int HeldPuckSide = 0, HeldPuckSideB = 0;
  std::string RemoteCommand;   // word an internet client sends instead of running the step
  std::string ResumedGame = "N";
  int PlayFlagC = 0;           // a game-screen command has its own window open
  int KeyWaiting = 0;
  std::vector<std::string> PbpLines;  // the long play-by-play of the game
  int PbpLineCount = 0;
  Arr<int, 0, 100> OneMinuteLine{};
  int PbpLabelOffset = 0;
  int HoldMarkers = 0;
  std::string PregameLineupsShown = "N", StartingLineupsSpoken = "N";
  IceInts PlayBoxOnIce{};    // (position, side) copy of OnIce taken by every play box
};

struct GameState : FlowState,
                   ResolutionState,
                   PlayBoxState,
                   IncidentState,
                   LineupState,
                   CommentaryState,
                   CommandState,
                   VideoStepState,
                   ScreenState {};

// The game in progress.
GameState& Game();
// Puts the live game state back to its start value (InitNewGame resets the
// game's fields itself, in its own order).
void ResetGameState();

}  // namespace engine
