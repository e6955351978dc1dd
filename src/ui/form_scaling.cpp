/*
 * Fits windows to the screen by working out a new outer size and then scaling controls, fonts and
 * grid cells by the growth of the client area. The two size calculations are pure and use only
 * their arguments; the functions that take a window ask the host for the screen and pass the
 * result to ScaleFormTo. Changing a window's scale units is separate: it converts coordinates and
 * leaves the window's size alone.
 */
#include "ui/form_scaling.h"

#include <algorithm>
#include <cmath>

#include "ui/control.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/host.h"

namespace ui {

namespace {

// The design screen's width in twips: a window designed for it keeps its size.
constexpr double kDesignScreenWidth = 18270;
constexpr double kWidthCap = 0.98;
constexpr double kHeightCap = 0.9;
// Fonts are not made smaller than this by a fit.
constexpr double kSmallestFont = 6;

// Stays 1 until FitToScreenWidth meets a screen above its minimum size.
double screenScale = 1;

// Halves to even, as the fits round.
double Whole(double v) { return std::nearbyint(v); }

// A control's place (a line's ends) times fx across and fy down, in whole
// units when `whole`.
void ScalePlace(Control& c, double fx, double fy, bool whole) {
  auto at = [whole](double v) { return whole ? Whole(v) : v; };
  if (c.Kind() == ControlKind::Line) {
    auto& line = static_cast<Line&>(c);
    line.SetX1(at(line.X1() * fx));
    line.SetX2(at(line.X2() * fx));
    line.SetY1(at(line.Y1() * fy));
    line.SetY2(at(line.Y2() * fy));
  } else {
    c.Move(at(c.Left() * fx), at(c.Top() * fy), at(c.Width() * fx), at(c.Height() * fy));
  }
}

// Such a control's coordinates are in units that stretch with the container, so scaling them too
// would enlarge it twice.
bool PlacedInOwnScale(const Control& c) {
  const Control* container = c.Container();
  if (!container) return c.ParentForm().CustomScale();
  return container->Kind() == ControlKind::PictureBox && static_cast<const PictureBox*>(container)->CustomScale();
}

// Negative widths and heights are left as they are.
void ScaleGrid(Grid& grid, double fx, double fy) {
  for (int col = 0; col < grid.Cols(); ++col)
    if (const int w = grid.ColWidth(col); w >= 0) grid.SetColWidth(col, static_cast<int>(Whole(w * fx)));
  for (int row = 0; row < grid.Rows(); ++row)
    if (const int h = grid.RowHeight(row); h >= 0) grid.SetRowHeight(row, static_cast<int>(Whole(h * fy)));
}

}  // namespace

FormSize ScreenHeightFit(double designWidth, double designHeight, double screenWidth, double screenHeight,
                         double share) {
  if (designWidth <= 0 || designHeight <= 0) return {designWidth, designHeight};
  double height = Whole(share * screenHeight);
  double width = Whole(designWidth / designHeight * height);
  // The width cap wins over the share of the height. A 9000 x 6000 design on a 12000 x 10800
  // screen with share 0.9 starts as 14580 x 9720 and ends as 11760 x 7840.
  if (kWidthCap * screenWidth < width) {
    width = Whole(kWidthCap * screenWidth);
    height = Whole(designHeight / designWidth * width);
  }
  return {width, height};
}

FormSize ScreenWidthFit(double designWidth, double designHeight, double screenWidth, double screenHeight) {
  if (screenWidth <= 1000 || screenHeight <= 500 || designWidth <= 0) return {designWidth, designHeight};
  const double aspect = designHeight / designWidth;
  double width = screenWidth / kDesignScreenWidth * designWidth;
  double height = width * aspect;
  // Height is capped with the shape kept: a 9000 x 6000 design on a 36540 x 12000 screen doubles
  // to 18000 x 12000, then shrinks to 16200 x 10800.
  if (height > kHeightCap * screenHeight) {
    height = kHeightCap * screenHeight;
    width = height / aspect;
  }
  return {Whole(width), Whole(height)};
}

double ScreenScale() { return screenScale; }

bool FitToScreenHeight(Form& form, double share) {
  double screenWidth = 0, screenHeight = 0;
  if (!TheHost().ScreenSize(screenWidth, screenHeight) || form.Width() <= 0 || form.Height() <= 0) return false;
  const FormSize size = ScreenHeightFit(form.Width(), form.Height(), screenWidth, screenHeight, share);
  ScaleFormTo(form, size.Width, size.Height);
  return true;
}

bool FitToScreenWidth(Form& form) {
  double screenWidth = 0, screenHeight = 0;
  if (!TheHost().ScreenSize(screenWidth, screenHeight) || form.Width() <= 0 || form.Height() <= 0) return false;
  // Uses the same limits as ScreenWidthFit. This is the plain width ratio, even where the height
  // cap makes the window itself smaller.
  if (screenWidth > 1000 && screenHeight > 500) screenScale = screenWidth / kDesignScreenWidth;
  const FormSize size = ScreenWidthFit(form.Width(), form.Height(), screenWidth, screenHeight);
  ScaleFormTo(form, size.Width, size.Height);
  return true;
}

void SetFormScale(Form& form, double width, double height) {
  const double oldWidth = form.ScaleWidth(), oldHeight = form.ScaleHeight();
  if (width <= 0 || height <= 0 || oldWidth <= 0 || oldHeight <= 0) return;
  const double fx = width / oldWidth, fy = height / oldHeight;
  if (fx != 1 || fy != 1) {
    for (Control* c : form.Controls()) {
      const ControlKind kind = c->Kind();
      // Controls inside a container are placed in the container's units, which this change does
      // not touch.
      if (c->Container() || kind == ControlKind::Menu || kind == ControlKind::Timer ||
          kind == ControlKind::ColourDialog)
        continue;
      // Left unrounded, as scale units may be coarse. When the scale goes from 1000 to 2000 wide,
      // a control at 100 moves to 200 and stays at the same spot on screen.
      ScalePlace(*c, fx, fy, false);
    }
  }
  form.SetScaleWidth(width);
  form.SetScaleHeight(height);
}

void ScaleFormTo(Form& form, double width, double height) {
  // Taken before the resize, because the factors compare client areas. The frame does not grow:
  // doubling a framed width of 4800 takes the client area from 4560 to 9360, a factor of about
  // 2.05.
  const double oldWidth = form.ClientWidth(), oldHeight = form.ClientHeight();
  form.SetWidth(width);
  form.SetHeight(height);
  if (oldWidth <= 0 || oldHeight <= 0 || form.ResizesItsControls()) return;
  const double fx = form.ClientWidth() / oldWidth, fy = form.ClientHeight() / oldHeight;
  const double fontFactor = std::min(fx, fy);
  for (Control* c : form.Controls()) {
    const ControlKind kind = c->Kind();
    if (kind == ControlKind::Menu || kind == ControlKind::Timer || kind == ControlKind::ColourDialog) continue;
    if (!PlacedInOwnScale(*c)) ScalePlace(*c, fx, fy, true);
    // Sizes go to the nearest quarter: 8.25 times 1.1 becomes 9. A font of 8 halved stops at 6,
    // while one already at 5 is never made smaller than 5.
    if (c->FontSize() > 0)
      c->SetFontSize(std::max(std::min(kSmallestFont, c->FontSize()), std::round(c->FontSize() * fontFactor * 4) / 4));
    if (kind == ControlKind::Grid) ScaleGrid(static_cast<Grid&>(*c), fx, fy);
    if (kind == ControlKind::Label && static_cast<Label*>(c)->AutoSize()) static_cast<Label*>(c)->SetAutoSize(true);
  }
}

void KeepWithinScreen(Form& form) {
  double areaWidth = 0, areaHeight = 0;
  if (!TheHost().ScreenArea(areaWidth, areaHeight) || areaWidth <= 0 || areaHeight <= 0) return;
  if (form.Width() > areaWidth || form.Height() > areaHeight) {
    // One factor for both directions keeps the shape, and rounding down keeps the result inside:
    // 20000 x 9000 in an area of 16000 x 12000 becomes 16000 x 7200.
    const double f = std::min(areaWidth / form.Width(), areaHeight / form.Height());
    ScaleFormTo(form, std::floor(form.Width() * f), std::floor(form.Height() * f));
  }
  // Done after any shrinking, so the final size decides the move. A window over the right or
  // bottom edge moves back, but not past 0.
  if (form.Left() + form.Width() > areaWidth) form.SetLeft(std::max(0.0, areaWidth - form.Width()));
  if (form.Top() + form.Height() > areaHeight) form.SetTop(std::max(0.0, areaHeight - form.Height()));
}

}  // namespace ui
