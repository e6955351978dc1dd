// The main window's computed layout: the main button bar sized to the
// window, and the splash montage placed on the screen. Lengths in twips.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace app {

struct ButtonPlace {
  double Left = 0, Top = 0, Width = 0, Height = 0;
};

struct MainButtonBar {
  double Scale = 0;     // h: window height / 9000, at least 0.3
  double Gap = 0;       // g: a thousandth of the window width
  double FontSize = 0;  // Int(9.5 h), at least 2
  int Total = 0;        // T: the captions' lengths plus 2 each
  std::vector<ButtonPlace> Buttons;
};

// One row of buttons across the window, each as wide as its caption's share
// of the row; the first is widened and the second narrowed by two
// characters' share. designedFontSize gives the height (32 twips a point).
// The width and height are the window's outer size.
MainButtonBar LayOutMainButtons(double windowWidth, double windowHeight, const std::vector<std::string>& captions,
                                double designedFontSize);

struct SplashPlaces {
  ButtonPlace Panel;  // in the window
  ButtonPlace Logo;   // in the panel, as are the rest
  ButtonPlace Frame;
  double LoadingLeft = 0, LoadingTop = 0;
  double Margin = 0;
  double PhotoWidth = 0, PhotoHeight = 0;
  std::array<double, 16> PhotoLeft{}, PhotoTop{};
};

// Two rows of eight photos around the logo: the panel is 0.4 of the screen
// wide and 0.7 as high as wide, centred across the window a little above
// its middle.
SplashPlaces LayOutSplash(double screenWidth, double windowWidth, double windowHeight, double loadingWidth,
                          double loadingHeight);
// The bottom row's top from the photo height the image reports back (a
// window system that keeps whole pixels moves the row with it).
double SplashBottomRowTop(double panelHeight, double photoHeight, double margin);

}  // namespace app
