// The sizing rules of the league set-up windows at load.
#pragma once

#include "ui/form.h"

namespace leaguesetup {

// Height 85 % of the screen, the width in the design's proportion, narrowed
// to 98 % of the screen width (and the height in proportion) when wider.
// The controls are scaled with it. A host without a screen keeps the
// design size.
void SizeByScreenHeight(ui::Form& form);

// The era window's rule: on a screen wider than 1000 and taller than 500
// twips the width is the screen width / 18270 of the design width, the
// height in the design's proportion, held to 0.9 of the screen height (the
// width then in proportion). Returns {width, height}; the design size on a
// smaller screen.
struct FormSize {
  double Width = 0, Height = 0;
};
FormSize ScreenWidthSize(double designWidth, double designHeight, double screenWidth, double screenHeight);
void SizeByScreenWidth(ui::Form& form);

}  // namespace leaguesetup
