// The game screen's per-game fields that the engine and the modules below
// the screen reach: copies the screen keeps of the game and the screen's own
// per-game flags. Not part of GameState: ResetGameState resets both, and an
// evaluate-only run saves and restores both (GameCopy, game_copy.h). The
// engine may read them; it never includes the screen.
#pragma once

#include <string>
#include <vector>

#include "engine/state_types.h"

namespace engine {

// Copies the game screen keeps of the game state, and the screen's own
// flags that the engine reads or sets.
struct ScreenState {
  std::string ResumedGame = "N";
  int PlayFlagC = 0;  // a game-screen command has its own window open
  int KeyWaiting = 0;
  int PbpLabelOffset = 0;
  int HoldMarkers = 0;
  std::string PregameLineupsShown = "N", StartingLineupsSpoken = "N";
  // Marker formation of the rink view, (side, position 1..6): proportions of
  // the rink view in faceoff states, the puck side's frame in zone and rush
  // states; 2.0 parks a marker. The saved-display choice (display_decisions.cpp,
  // made by the shown redraw) and the screen's placements write it.
  Arr2<double, 0, 2, 0, 6> IcePositionX{}, IcePositionY{};
  // The game film's frame count (the frames are postgame's GameFilm) and the
  // box-score play-by-play log, both recorded as plays are shown.
  int FilmFrameCount = 0;
  std::vector<std::string> PbpTextLines;  // entries 1.. at n - 1, at most MaxPbpTextLines
  int BoxTeamWord = 0;                    // lines in PbpTextLines
  std::string PlaySummaryLine;            // last lines of the play, for the debug trace
  // The season console's now-playing panel for this game.
  int NowPlayingShown = 0;
  int NoRinkPictures = 0;  // 1 once the game screen holds this game's rink picture
  int LatePeriodPauseTaken = 0;
  int IceQuality = 10;  // the ice shown on the scoreboard ("Ice: 10" at a new game)

  Arr<std::string, 0, 100> PbpLineKinds;  // banner of a line: "H", "S", "G", "T"
  Arr<int, 0, 100> PbpLineValues{};       // side credited with the banner
  int ShownPlayCount = 0;                 // plays shown so far in the game (PlaysShown, ShownLines)

  std::string PreviousActorName;  // player the commentary named last

  SideInts QuickSubSavedGoalie{};
  int QuickSubPosition = 0;  // ice position the quick substitution fills
  SideInts QuickSubSavedEmptyNet{};

  int ChosenListRow = 0;  // 1..6, an ice position

  // --- pre-game ceremony (the dress limits are the team slots' SideCodeA/SideCodeB) ---
  SideInts AnthemPlayed{};

  int RebuildBoxOnly = 0;  // the game screen rebuilds the box after its options window

  // --- internet play ---
  int LocalSlotA = 0, LocalSlotB = 0;  // the side coached here
};

// The screen's fields of the game in progress (a plain global, as Game()).
inline ScreenState TheShownGame{};
inline ScreenState& ShownGame() { return TheShownGame; }

}  // namespace engine
