/*
 * Keeps one shared SetupLinks object and opens a named window through it, reporting the name when
 * no link is set.
 */
#include "leaguesetup/setup_links.h"
#include "ui/form_registry.h"

#include "ui/host.h"

namespace leaguesetup {

SetupLinks& Links() {
  static SetupLinks links;
  return links;
}

void OpenLinkedWindow(const std::string& window) {
  if (Links().OpenWindow) {
    Links().OpenWindow(window);
    return;
  }
  ui::NoSuchWindow(window);
}

}  // namespace leaguesetup
