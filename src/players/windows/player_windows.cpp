/*
 * Maps window names to functions that build or reuse the window, then shows the one asked for
 * modally.
 */
#include "players/windows/player_windows.h"

#include <functional>
#include <map>
#include <memory>

#include "players/windows/editors/player_editor_window.h"
#include "players/windows/editors/player_photos_window.h"
#include "players/windows/roster_tools/roster_management_window.h"
#include "players/windows/editors/team_editor_window.h"
#include "players/windows/roster_tools/trade_windows.h"
#include "ui/form.h"

namespace players {

namespace {
// Holds one instance per window type. An unloaded window is replaced by a new one, so a reference
// obtained earlier must not be kept across calls.
template <class W>
ui::Form& Kept() {
  static std::unique_ptr<W> window;
  if (!window || window->WasUnloaded()) window = std::make_unique<W>();
  return *window;
}

// The table holds functions, not windows, so looking up a name constructs nothing; a window is
// built when its entry is called.
const std::map<std::string, std::function<ui::Form&()>>& Windows() {
  static const std::map<std::string, std::function<ui::Form&()>> windows = {
      {"QVAVAIL", Kept<QVAVAIL>},
      {"QVTRADEPLAYER", Kept<QVTRADEPLAYER>},
      {"QvMoveMultiplePlayers", Kept<QvMoveMultiplePlayers>},
      {"QVMOVETEAM", Kept<QVMOVETEAM>},
      {"QvModifyPlayer", Kept<QvModifyPlayer>},
      {"QVMODIFYTEAM", Kept<QVMODIFYTEAM>},
      {"QVPHOTOS", Kept<QVPHOTOS>},
  };
  return windows;
}
}  // namespace

bool OpenPlayerWindow(const std::string& name) {
  const auto it = Windows().find(name);
  if (it == Windows().end()) return false;
  it->second().Show(ui::vbModal);
  return true;
}

void ShowMoveTeam() { OpenPlayerWindow("QVMOVETEAM"); }

void ShowTeamEditor() { OpenPlayerWindow("QVMODIFYTEAM"); }

}  // namespace players
