// The sizing rules of the league set-up windows at load.
#pragma once

#include "ui/form.h"

namespace leaguesetup {

// Height 85 % of the screen, the width in the design's proportion, narrowed
// to 98 % of the screen width (and the height in proportion) when wider.
// The controls are scaled with it. A host without a screen keeps the
// design size.
void SizeByScreenHeight(ui::Form& form);

}  // namespace leaguesetup
