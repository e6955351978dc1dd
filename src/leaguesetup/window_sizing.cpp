#include "leaguesetup/window_sizing.h"

#include <algorithm>
#include <cmath>

#include "ui/control.h"
#include "ui/host.h"

namespace leaguesetup {

namespace {

// The controls follow in the window's proportion, as its resizing control
// scales them.
void Resize(ui::Form& form, double width, double height) {
  const double f = height / form.Height();
  for (ui::Control* c : form.Controls()) {
    if (c->Kind() == ui::ControlKind::Menu || c->Kind() == ui::ControlKind::Timer) continue;
    c->Move(std::round(c->Left() * f), std::round(c->Top() * f), std::round(c->Width() * f),
            std::round(c->Height() * f));
    if (c->FontSize() > 0) c->SetFontSize(std::max(6.0, std::round(c->FontSize() * f * 2) / 2));
  }
  form.SetWidth(width);
  form.SetHeight(height);
}

}  // namespace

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
  Resize(form, width, height);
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
  Resize(form, size.Width, size.Height);
}

}  // namespace leaguesetup
