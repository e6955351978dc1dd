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
  // Marker formation of the rink view, (side, position 1..6): proportions of
  // the rink view in faceoff states, the puck side's frame in zone and rush
  // states; 2.0 parks a marker. The saved-display choice (an engine decision,
  // display_decisions.cpp) and the screen's placements write it.
  Arr2<double, 0, 2, 0, 6> IcePositionX{}, IcePositionY{};
  int GameWordA = 0;          // saved ice display in use, 0 none
  int PendingIceDisplay = 0;  // display a loaded box file hands back for the next choice
  // The game film's frame count (the frames are postgame's GameFilm) and the
  // box-score play-by-play log, both recorded as plays are shown.
  int FilmFrameCount = 0;
  std::vector<std::string> PbpTextLines;  // entries 1.. at n - 1, at most MaxPbpTextLines
  int BoxTeamWord = 0;                    // lines in PbpTextLines
  std::string PlaySummaryLine;            // last lines of the play, for the debug trace
  int PlayTraceSwitch = 0;                // 1 traces the next play (debug builds log it)
  std::string DisplayChoiceState;         // IceState the saved display was chosen for
  // The season console's now-playing panel for this game.
  int NowPlayingShown = 0;
  int NoRinkPictures = 0;  // 1 once the game screen holds this game's rink picture
  int LatePeriodPauseTaken = 0;
  int IceQuality = 10;  // the ice shown on the scoreboard ("Ice: 10" at a new game)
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

// The game in progress. A plain global, so no call pays a first-use check;
// no static object's start-up reads it. (Not constinit: its strings are not
// constant-initialisable with every compiler and standard library.)
inline GameState TheGame{};
inline GameState& Game() { return TheGame; }
// Puts the live game state back to its start value (InitNewGame resets the
// game's fields itself, in its own order).
void ResetGameState();

}  // namespace engine
