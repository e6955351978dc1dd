// Cells of the opening screen's label pool for the "Snapshot" and "The Best"
// pages: each takes the next label and sets it; nothing once the pool is
// used up, so a page stops drawing at label 1000.
#pragma once

#include <string>
#include <vector>

#include "app/opening_screen/opening_news.h"
#include "ui/controls.h"

namespace app {

class QVMAINMENU;

inline constexpr long OpeningBlack = 0x000000;
inline constexpr long OpeningWhite = 0xFFFFFF;
// Labels of a line overlap by 7 twips.
inline constexpr double OpeningOverlap = 7;

// The nearest whole twip, a half going to the even neighbour.
double WholeTwips(double v);

// The next label with its caption, width (never below 0), alignment and
// place; a heading is white bold on black. nullptr when the pool is full.
ui::Label* PageCell(QVMAINMENU& w, const std::string& caption, double width, int align, double left, double top,
                    bool heading = false);
// The next label of a line: left of the label before + its width - 7, on its top.
ui::Label* PageCellBeside(QVMAINMENU& w, const std::string& caption, double width, int align, bool heading = false);
// The label drawn last (label 1 before any).
const ui::Label& LastPageCell(QVMAINMENU& w);
// The last n labels in a team's home colours when the team is a favourite.
void FavouriteColours(QVMAINMENU& w, int n, int team);

}  // namespace app
