// What the main window lends the program's other windows when they load:
// its background picture, the theme colour of its labels and the colour
// of its buttons. The main window fills it at start-up; a window's load
// step takes what its design names:
//   ui::TakeBackground(*this);
//   ui::ColourHeadings(Grid);            // label colour, white text
//   ui::ColourHeadingsAsButtons(Grid);   // button colour, white text
#pragma once

#include <string>

#include "ui/colour.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace ui {

struct WindowLooks {
  std::string BackgroundPicture;     // the main window's LeaderPicture
  long LabelBackColor = 0x00804000;  // its CurrentLabel, the theme colour
  long LabelForeColor = vbWhite;
  long ButtonColor = 0x00808000;  // its first main button
};
WindowLooks& MainWindowLooks();

// The main window's background picture as the window's; nothing when it
// has none.
void TakeBackground(Form& form);
// The grid's heading cells in the label colour, or the button colour, with
// white text.
void ColourHeadings(Grid& grid);
void ColourHeadingsAsButtons(Grid& grid);

// How far apart two colours read, 1 (the same) to 21 (black on white):
// the ratio of their relative luminances, each plus 0.05.
double ContrastRatio(long a, long b);
// The text colour fore on back, unless the two read as one colour (a team's
// text and back colour alike): then black or white, whichever reads better.
long ReadableOn(long fore, long back);

}  // namespace ui
