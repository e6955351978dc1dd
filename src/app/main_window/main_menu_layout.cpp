/*
 * Computes positions and sizes in twips and returns them as plain structs; nothing is drawn here.
 * The button bar runs from left to right, with caption lengths setting the shares of the row. The
 * splash is worked out from the screen width inwards: panel, logo, frame, loading text, then the
 * photo grid.
 */
#include "app/main_window/main_menu_layout.h"

#include <algorithm>

#include "league/record.h"

namespace app {

namespace {
double Whole(double v) { return static_cast<double>(league::RoundHalfEven(v)); }
}  // namespace

MainButtonBar LayOutMainButtons(double windowWidth, double windowHeight, const std::vector<std::string>& captions,
                                double designedFontSize) {
  MainButtonBar bar;
  bar.Scale = std::max(0.3, windowHeight / 9000);
  bar.Gap = windowWidth * 0.001;
  bar.FontSize = std::max(2.0, static_cast<double>(static_cast<int>(9.5 * bar.Scale)));
  const double count = static_cast<double>(captions.size());
  for (const std::string& c : captions) bar.Total += static_cast<int>(c.size()) + 2;
  // With no captions this is 0 / 0, but the loop that reads it does not run and Buttons stays
  // empty.
  const double average = bar.Total / count;
  double left = bar.Gap;
  for (std::size_t n = 0; n < captions.size(); ++n) {
    const double adjust = n == 0 ? 2 : n == 1 ? -2 : 0;
    ButtonPlace b;
    // Captions of 4 and 8 characters in a 10000 wide window: Total 16, average 8, Gap 10, so both
    // get 5000 * 8 / 8 - 75 = 4925. The 15 gaps taken off across the row leave room for the
    // spacing.
    b.Width = Whole((windowWidth / count) * (static_cast<double>(captions[n].size()) + 2 + adjust) / average -
                    bar.Gap * 15 / count);
    b.Height = 32 * designedFontSize;
    b.Top = Whole(1.5 * bar.Gap);
    b.Left = left;
    left += b.Width + bar.Gap;
    bar.Buttons.push_back(b);
  }
  return bar;
}

SplashPlaces LayOutSplash(double screenWidth, double windowWidth, double windowHeight, double loadingWidth,
                          double loadingHeight) {
  SplashPlaces s;
  const double w = 0.4 * screenWidth;
  const double h = 0.7 * w;
  s.Panel = {0.5 * windowWidth - w / 2, 0.47 * windowHeight - h / 2, w, h};
  const double lw = 0.6 * w;
  const double lh = lw * 705 / 2865;  // the logo picture's proportions
  s.Logo = {w / 2 - lw / 2, h / 2 - lh / 2 - loadingHeight, lw, lh};
  s.Frame = {s.Logo.Left - 0.05 * lw, s.Logo.Top - 0.05 * lh, 1.06 * lw, 1.1 * lh};
  s.LoadingLeft = w / 2 - loadingWidth / 2;
  s.LoadingTop = s.Logo.Top + 1.2 * lh;
  s.Margin = 0.03 * h;
  // Eight photos and nine margins fill the panel's width exactly, before rounding.
  s.PhotoWidth = (w - 9 * s.Margin) / 8;
  s.PhotoHeight = 1.5 * s.PhotoWidth;
  for (int k = 0; k < 16; ++k) {
    const int column = k < 8 ? k : k - 8;
    s.PhotoLeft[k] = Whole(s.Margin + column * (s.PhotoWidth + s.Margin));
    s.PhotoTop[k] = k < 8 ? Whole(s.Margin) : SplashBottomRowTop(h, s.PhotoHeight, s.Margin);
  }
  return s;
}

double SplashBottomRowTop(double panelHeight, double photoHeight, double margin) {
  return Whole(panelHeight - photoHeight - 2 * margin);
}

}  // namespace app
