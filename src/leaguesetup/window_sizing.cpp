/*
 * Works out how large a league set-up window becomes at load and has ui::ScaleFormTo apply it.
 * Both entry points ask the host for the screen size and leave the form alone when there is none
 * or the form has no height or width. One rule starts from the screen height, the other from its
 * width, and both keep the design's proportion.
 */
#include "leaguesetup/window_sizing.h"

#include <algorithm>
#include <cmath>

#include "ui/control.h"
#include "ui/form_scaling.h"
#include "ui/host.h"

namespace leaguesetup {

void SizeByScreenHeight(ui::Form& form) {
  double screenWidth = 0, screenHeight = 0;
  if (!ui::TheHost().ScreenSize(screenWidth, screenHeight) || form.Height() <= 0 || form.Width() <= 0) return;
  const double designWidth = form.Width(), designHeight = form.Height();
  double height = std::round(screenHeight * 0.85);
  // An 8000 by 6000 design on a 12000 by 12000 screen gives 10200 high and 13600 wide; that is
  // over 11760, so the size becomes 11760 by 8820.
  double width = std::round(designWidth * height / designHeight);
  if (width > screenWidth * 0.98) {
    width = std::round(screenWidth * 0.98);
    height = std::round(designHeight * width / designWidth);
  }
  ui::ScaleFormTo(form, width, height);
}

FormSize ScreenWidthSize(double designWidth, double designHeight, double screenWidth, double screenHeight) {
  if (screenWidth <= 1000 || screenHeight <= 500 || designWidth <= 0) return {designWidth, designHeight};
  const double aspect = designHeight / designWidth;
  double width = screenWidth / 18270 * designWidth;
  double height = width * aspect;
  if (height > 0.9 * screenHeight) {
    height = 0.9 * screenHeight;
    width = height / aspect;
  }
  return {std::round(width), std::round(height)};
}

void SizeByScreenWidth(ui::Form& form) {
  double screenWidth = 0, screenHeight = 0;
  if (!ui::TheHost().ScreenSize(screenWidth, screenHeight) || form.Height() <= 0 || form.Width() <= 0) return;
  const FormSize size = ScreenWidthSize(form.Width(), form.Height(), screenWidth, screenHeight);
  ui::ScaleFormTo(form, size.Width, size.Height);
}

}  // namespace leaguesetup
