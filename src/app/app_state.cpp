/*
 * Builds the window state on first use; a reset overwrites it in place.
 */
#include "app/app_state.h"

namespace app {

MainWindowState& MainWindowData() {
  static MainWindowState s;
  return s;
}

void ResetAppState() {
  ClearPlayerDatabase();
  MainWindowData() = MainWindowState{};
}

}  // namespace app
