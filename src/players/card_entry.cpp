#include "players/card_entry.h"
#include "ui/form_registry.h"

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

void OpenPlayerCard(const CardContext& context) {
  if (Window()) {
    Window()(context);
    return;
  }
  ui::NoSuchWindow("QVPLAYERCARD");
}

}  // namespace players
