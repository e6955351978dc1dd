/*
 * Keeps one set of colours and a background picture for windows to share, applies them to forms
 * and grids, and replaces a text colour that would be lost on its background.
 */
#include "ui/window_looks.h"

#include <algorithm>
#include <cmath>

namespace ui {

WindowLooks& MainWindowLooks() {
  static WindowLooks looks;
  return looks;
}

void TakeBackground(Form& form) {
  if (!MainWindowLooks().BackgroundPicture.empty()) form.SetPicture(MainWindowLooks().BackgroundPicture);
}

void ColourHeadings(Grid& grid) {
  grid.SetBackColorFixed(MainWindowLooks().LabelBackColor);
  grid.SetForeColorFixed(vbWhite);
}

void ColourHeadingsAsButtons(Grid& grid) {
  grid.SetBackColorFixed(MainWindowLooks().ButtonColor);
  grid.SetForeColorFixed(vbWhite);
}

namespace {

double Channel(int v) {
  const double c = v / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(long colour) {
  const long c = ResolveColour(colour);
  return 0.2126 * Channel(RedOf(c)) + 0.7152 * Channel(GreenOf(c)) + 0.0722 * Channel(BlueOf(c));
}

}  // namespace

double ContrastRatio(long a, long b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

long ReadableOn(long fore, long back) {
  // Below this the text is lost in its background (navy on black, grey on grey).
  constexpr double kUnreadable = 1.5;
  // Navy (0, 0, 128) on black gives about 0.066 / 0.05 = 1.3, below 1.5. Black on black then gives
  // 1 and white on black 21, so white is returned.
  if (ContrastRatio(fore, back) >= kUnreadable) return fore;
  return ContrastRatio(vbBlack, back) >= ContrastRatio(vbWhite, back) ? vbBlack : vbWhite;
}

}  // namespace ui
