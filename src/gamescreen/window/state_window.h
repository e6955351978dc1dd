// The game screen's own state for the game screen window and its commands.
#pragma once

#include <string>


namespace gamescreen {

struct WindowState {
  // 1 once the roster window was shown for that side before the game (1..2).
  int PregameRosterShown[3] = {0, 0, 0};
  // 1 once an internet client's screen was redrawn on activation.
  int ClientScreenRefreshed = 0;
  // True while a command of the window runs the engine: a second command
  // arriving meanwhile (a click during a paced showing) is refused.
  bool CommandRunning = false;
  // The window closed while the engine was mid-play: the game's reset waits
  // until the engine's step has returned (see FinishClosedGame).
  bool ClosedGameResetDue = false;
  // 1 while the line-change panel is being filled (its switches store nothing).
  int LinesPanelFilling = 0;
  // The line header column under the pointer, and the header it was last
  // over ("FORWARDS" or "DEFENSEMEN").
  int HoveredHeaderColumn = 0;
  std::string HoveredHeaderGrid;
  // Whole seconds the home goal music has played.
  int GoalMusicTicks = 0;
};

}  // namespace gamescreen
