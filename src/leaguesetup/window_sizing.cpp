#include "leaguesetup/window_sizing.h"

#include <cmath>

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
  form.SetWidth(width);
  form.SetHeight(height);
}

}  // namespace leaguesetup
