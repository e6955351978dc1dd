// What the league set-up windows ask of the windows above them; the program
// sets them at start-up.
#pragma once

#include <functional>
#include <string>

namespace leaguesetup {

struct SetupLinks {
  // Opens another window of the program modally by its name ("QVMODIFYTEAM",
  // "QVMOVETEAM", "QVIMPORTTEAM", "QVDRAFTFORM", "QVINSTALLFORM").
  std::function<void(const std::string& window)> OpenWindow;
  // The main window's banner picture, the background of these windows.
  std::string LeaderPicture;
  // The back colour of the main window's league label.
  long CurrentLabelBackColor = 0x804000;
};

SetupLinks& Links();
// Opens a window through the link.
void OpenLinkedWindow(const std::string& window);

}  // namespace leaguesetup
