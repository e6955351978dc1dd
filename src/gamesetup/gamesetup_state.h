// Launch state of the game options window and the chooser that the game
// flow does not keep: the zoom lock of the launchers, the options window's
// stop flag, the exhibition's folders, and the steps of the game flow and
// the game screen the launches call through (tests replace them).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace gamesetup {

// The defaults of the hooks below: the engine's InitNewGame, and a game
// screen that tells the user it is not available.
void EngineInitNewGame();
// Plays the game in progress without display to its end, or until a
// zoom-ahead hands it back to be shown; false, the user told, when it did
// not come to an end (nothing is posted then).
bool FinishUnshownGame();
// Start-up installs the game screen; a game launched before is a fault of
// the program, which the event's dispatcher reports.
[[noreturn]] bool NoGameScreen();

struct GameSetupState {
  int ZoomLocked = 0;  // 1 while the console or the chooser shows the options window
  // InitNewGame of the game flow (on the two loaded team slots).
  std::function<void()> InitNewGame = EngineInitNewGame;
  // "Y" when an exhibition's two teams come from different folders
  // (also TwoLeagueExhibition, ExhibitionFromTwoFolders).
  std::string MixedFolderGame = "N";
  // Shows the game screen modally for the game in progress; false with the
  // user told when it cannot be shown.
  std::function<bool()> ShowGameScreen = NoGameScreen;
  // The game screen's redraw before a zoom-ahead; empty without a game screen.
  std::function<void()> RefreshGameScreen;
  // The game screen's team lineup grid refilled; empty without a game screen.
  std::function<void()> FillTeamLineupGrid;
  // The game screen's rink picture of the home team; empty without a game screen.
  std::function<void()> LoadRinkPicture;
  // Internet host: the opponent's side chosen and the game sent to the
  // client; false when no side was chosen. Empty without internet play.
  std::function<bool()> SetUpInternetGame;
  // The speech engine's voices in its order, for the options' voice list
  // (start-up fills it; empty without a speech engine).
  std::vector<std::string> NarratorVoices;
};

GameSetupState& GameSetup();
void ResetGameSetupState();

}  // namespace gamesetup
