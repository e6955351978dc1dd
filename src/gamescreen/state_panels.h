// The game screen's own state for the panels and the rink view.
#pragma once

namespace gamescreen {

struct PanelState {};

}  // namespace gamescreen
