#include "players/card_entry.h"

#include <utility>

#include "ui/host.h"

namespace players {
namespace {
CardWindow& Window() {
  static CardWindow window;
  return window;
}
}  // namespace

void SetPlayerCardWindow(CardWindow open) { Window() = std::move(open); }

bool PlayerCardAvailable() { return static_cast<bool>(Window()); }

void OpenPlayerCard(const CardContext& context) {
  if (Window()) {
    Window()(context);
    return;
  }
  ui::MsgBox("The player card is not available yet in this version of Vantor Zareze.",
             ui::vbOKOnly + ui::vbInformation, "Not Available Yet");
}

}  // namespace players
