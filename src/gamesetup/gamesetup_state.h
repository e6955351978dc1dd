// Launch state of the game options window that the game flow does not keep
// (yet): the neutral-ice choice, the zoom lock of the launchers, the sides'
// control chosen for a zoom-ahead, the options window's stop flag, and the
// game-flow steps the window runs once the engine provides them.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace gamesetup {

struct GameSetupState {
  std::string NeutralIce = "N";  // "Y": the game is played on neutral ice
  int ZoomLocked = 0;            // 1 while the console or the chooser shows the options window
  std::array<std::string, 3> ChosenSideControl{"", "C", "C"};
  std::string GameStopFlag = "N";
  // InitNewGame of the game flow; empty until the engine is wired in.
  std::function<void()> InitNewGame;
  // "Y" when an exhibition's two teams come from different folders.
  std::string MixedFolderGame = "N";
  // Starts the game the chooser prepared (teams in their slots, options
  // chosen): the game flow's start and the game screen; false with a
  // message when it cannot. Empty until the engine is wired in.
  std::function<bool(std::string& message)> StartChosenGame;
  // The game screen's redraw before a zoom-ahead; empty without a game screen.
  std::function<void()> RefreshGameScreen;
};

GameSetupState& GameSetup();
void ResetGameSetupState();

}  // namespace gamesetup
