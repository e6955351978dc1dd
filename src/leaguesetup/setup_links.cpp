#include "leaguesetup/setup_links.h"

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
  ui::MsgBox("The window " + window + " is not available yet in this version of Vantor Zareze.",
             ui::vbOKOnly + ui::vbInformation, "Not Available Yet");
}

}  // namespace leaguesetup
