// Shared state of the schedule windows and the season console: the console's
// run flags and hold words (the game's presentation and end read the hold
// words), and the schedule naming of the schedule window.
#pragma once

#include <string>

namespace season {

struct SeasonState {
  // Console run flags ("Y"/"N", 0/1).
  std::string RunActive = "N";          // the run timer may start the next marked game
  std::string RunPaused = "N";          // the user stopped the run
  std::string TimerContinuation = "N";  // the run timer is calling the runner
  int SingleGameRun = 0;                // 1: a card's "Auto" started the run (no closing message)
  std::string AnyGamesMarked = "N";     // some game has status "N"
  int CalendarFollowsSelection = 0;     // 1: a calendar selection change redraws the console
  // Hold words shared with the game's presentation and end (1 = on).
  int NowPlayingHold = 0;
  int FinishWithoutPause = 0;
  int PauseAfterNextPlay = 0;
  int NowPlayingCountdownActive = 0;
  int ConsoleExitFlag = 0;
  // 1 while the console's date is partly played and the ticker hides scores.
  int HideDayResults = 0;
  int SeasonComplete = 0;

  // The theme colour of heading cells (the main window's current-label colour).
  long ThemeColor = 0x00804000;

  // Schedule naming.
  std::string CurrentScheduleName;  // trimmed name of the schedule file in use
  std::string ScheduleNameMode;     // "NEW" or "MODIFY"
};

SeasonState& Season();
void ResetSeasonState();

}  // namespace season
