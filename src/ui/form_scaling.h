// Windows fitted to the screen they open on, and made larger or smaller as
// a whole: their controls follow in the window's proportion, as a resizing
// control placed on the window scales them.
//
// A window's load step calls one of the fits with its own rule:
//   ui::FitToScreenHeight(*this, 0.85);   // a share of the screen height
//   ui::FitToScreenWidth(*this);          // screen width / 18270 (ScreenScale)
// Either sets the window's size and scales every control to it.
#pragma once

#include "ui/form.h"

namespace ui {

struct FormSize {
  double Width = 0, Height = 0;
};

// The height is share x the screen height and the width in the design's
// proportion; when 0.98 of the screen width is less than that width, the
// width is 0.98 of the screen width and the height in proportion. Whole
// twips, halves to even.
FormSize ScreenHeightFit(double designWidth, double designHeight, double screenWidth, double screenHeight,
                         double share);

// On a screen wider than 1000 and taller than 500 twips the width is
// ScreenScale (screen width / 18270) x the design width and the height in
// the design's proportion, held to 0.9 of the screen height (the width then
// in proportion). The design size on a smaller screen.
FormSize ScreenWidthFit(double designWidth, double designHeight, double screenWidth, double screenHeight);

// The shared scale of the windows that size themselves by the screen width:
// screen width / 18270 as the last of them set it (1 before any did).
double ScreenScale();

// The load-step fits: the window's present size is its design size. False
// (the window unchanged) where the host has no screen to measure.
bool FitToScreenHeight(Form& form, double share);
bool FitToScreenWidth(Form& form);

// Sets the window to width x height (twips, outer size); every control's
// place and size scale with the window's inner area, fonts with the smaller
// of the two factors, grids' column widths and row heights with it, and
// labels that size themselves to their text size themselves again. Controls
// placed in a scale of their own (a picture box or window whose scale was
// set) keep their places, which the scale carries.
void ScaleFormTo(Form& form, double width, double height);

// Gives the window a scale of its own, width x height units over its inner
// area, as the platform does: every control placed on the window keeps its
// place on the screen, its numbers now in the new units (those inside
// containers are in their container's units and stay). Sizes of 0 or less
// leave the scale as it was.
void SetFormScale(Form& form, double width, double height);

// A window larger than the screen's available area is made smaller, in its
// proportion, to fit, and one that would reach past the area's right or
// bottom edge moves in. Every window passes here before it first shows.
void KeepWithinScreen(Form& form);

}  // namespace ui
