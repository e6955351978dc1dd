/*
 * Hands out the cells that report sections fill, with the column, side and colour helpers they
 * share. Next places a cell by the one before it, so a row is built from left to right, its first
 * cell on an empty canvas at RinkX.
 */
#include "reports/box_score/box_canvas.h"

#include <cmath>

#include "league/record.h"

namespace reports {

BoxCell& BoxCanvas::New() {
  if (Full()) {
    scratch_ = BoxCell{};
    return scratch_;
  }
  Cells.emplace_back();
  return Cells.back();
}

BoxCell& BoxCanvas::Last() { return Full() || Cells.empty() ? scratch_ : Cells.back(); }

BoxCell& BoxCanvas::Next(double width, int gaps) {
  // The left edge follows the cell before, as the label reports it.
  const bool first = Cells.empty();
  // Copied, not referenced: New() may move the cells as the vector grows, or reset the scratch
  // cell.
  const BoxCell before = first ? BoxCell{} : (Full() ? scratch_ : Cells.back());
  BoxCell& c = New();
  c.Width = width;
  c.Left = first ? RinkX : before.Left + before.Width + gaps * BoxColumnGap;
  c.Top = RinkY;
  return c;
}

long BoxCanvas::Nearest(double v) { return static_cast<long>(std::nearbyint(v)); }

std::string BoxTrim(std::string_view s) { return league::Trim(s); }

// n is a count, not an end column: a = 3, n = 2 on "ABCDEF" gives "CD".
std::string_view BoxCols(std::string_view line, int a, int n) {
  if (a < 1 || n <= 0 || static_cast<std::size_t>(a) > line.size()) return {};
  return line.substr(static_cast<std::size_t>(a - 1), static_cast<std::size_t>(n));
}

int BoxSideOfAbbrev(const BoxGame& game, std::string_view text) {
  const std::string t = BoxTrim(text);
  for (int side = 1; side <= 2; ++side)
    if (t == BoxTrim(game.Teams[static_cast<std::size_t>(side)].Abbrev)) return side;
  return 0;
}

void SetBoxHighlightColors(BoxCell& cell, const BoxGame& game, int side) {
  if (side != 1 && side != 2) return;
  const BoxTeam& t = game.Teams[static_cast<std::size_t>(side)];
  cell.BackColor = side == 1 ? t.RoadBackColor : t.HomeBackColor;
  cell.ForeColor = side == 1 ? t.RoadForeColor : t.HomeForeColor;
}

}  // namespace reports
