#include "leaguesetup/window_sizing.h"

#include <algorithm>
#include <cmath>

#include "ui/control.h"
#include "ui/host.h"

namespace leaguesetup {

void SizeByScreenHeight(ui::Form& form) {
  double screenWidth = 0, screenHeight = 0;
  if (!ui::TheHost().ScreenSize(screenWidth, screenHeight) || form.Height() <= 0 || form.Width() <= 0) return;
  const double designWidth = form.Width(), designHeight = form.Height();
  double height = std::round(screenHeight * 0.85);
  double width = std::round(designWidth * height / designHeight);
  if (width > screenWidth * 0.98) {
    width = std::round(screenWidth * 0.98);
    height = std::round(designHeight * width / designWidth);
  }
  // The controls follow in the same proportion, as the window's resizing
  // control scales them.
  const double f = height / designHeight;
  for (ui::Control* c : form.Controls()) {
    if (c->Kind() == ui::ControlKind::Menu || c->Kind() == ui::ControlKind::Timer) continue;
    c->Move(std::round(c->Left() * f), std::round(c->Top() * f), std::round(c->Width() * f),
            std::round(c->Height() * f));
    if (c->FontSize() > 0) c->SetFontSize(std::max(6.0, std::round(c->FontSize() * f * 2) / 2));
  }
  form.SetWidth(width);
  form.SetHeight(height);
}

}  // namespace leaguesetup
