// The box score screen drawn as data: the game on show (its box, its text,
// its two teams) and the canvas of cells the section routines fill. The
// window only copies the cells onto its labels, so every section can be
// checked without one.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "postgame/box_file.h"

namespace reports {

inline constexpr int BoxLabelPool = 6000;
inline constexpr int BoxColumnGap = 45;
inline constexpr int BoxTopMargin = 100;

// Label alignments.
inline constexpr int AlignLeft = 0;
inline constexpr int AlignRight = 1;
inline constexpr int AlignCentre = 2;

// One cell of the canvas (a label of the pool), in twips.
struct BoxCell {
  std::string Caption;
  std::string ToolTip;
  double Left = 0, Top = 0, Width = 0;
  int Alignment = AlignRight;
  long ForeColor = 0x000000;
  long BackColor = 0xFFFFFF;
  bool Front = false;  // shown over the cells it overlaps
};

// What the box screen shows of a team.
struct BoxTeam {
  std::string City;    // the 20-character name as stored
  std::string Abbrev;  // as stored
  long HomeForeColor = 0x000000, HomeBackColor = 0xFFFFFF;
  long RoadForeColor = 0x000000, RoadBackColor = 0xFFFFFF;
};

// The game on show, owned by the viewer: nothing here is the live game's.
struct BoxGame {
  std::shared_ptr<const postgame::BoxFile> Box;  // never null once shown
  std::vector<std::string> Lines;                // the box text, line 1 first
  std::array<BoxTeam, 3> Teams;                  // [1] visitors, [2] home
  bool InProgress = false;                       // the game being played now

  int LineCount() const { return static_cast<int>(Lines.size()); }
  // Line i (from 1); empty outside 1..LineCount.
  std::string_view Line(int i) const {
    return i >= 1 && i <= LineCount() ? std::string_view(Lines[static_cast<std::size_t>(i - 1)]) : std::string_view();
  }
  const postgame::BoxScoreHead& Head() const { return Box->Score.Head; }
  const postgame::BoxScoreTail& Tail() const { return Box->Score.Tail; }
};

// The canvas and its pen. Cells are taken from a pool of BoxLabelPool; once
// it is used up a section gets a scratch cell, nothing more is kept, and
// Full() tells its loops to stop.
class BoxCanvas {
 public:
  explicit BoxCanvas(double width, double rowStep) : W(width), RowStep(rowStep) {}

  double W;        // width of the canvas
  double RowStep;  // cell height + 30
  double CellHeight = 0;
  long RinkX = 0, RinkY = BoxTopMargin;
  long LeftMargin = 0;
  int SectionLine = 0;
  double MarkX = 0;
  // Left and width of the line score grid (the film's message and the
  // goalie header stand by it; the totals start from it).
  double GridLeft = 0, GridWidth = 0;

  std::vector<BoxCell> Cells;

  bool Full() const { return static_cast<int>(Cells.size()) >= BoxLabelPool; }
  int Count() const { return static_cast<int>(Cells.size()); }
  // A new cell: white, black text, right-aligned, as the pool is reset.
  BoxCell& New();
  // The last cell taken (the scratch cell once full).
  BoxCell& Last();
  // A new cell placed right of the last one with gaps × BoxColumnGap between.
  BoxCell& Next(double width, int gaps = 1);
  // Rounds to the nearest whole twip, halves to even.
  static long Nearest(double v);
  void Step(double rows = 1) { RinkY = Nearest(RinkY + rows * RowStep); }

 private:
  BoxCell scratch_;
};

// Trim of blanks at both ends.
std::string BoxTrim(std::string_view s);
// Characters a to b (from 1) of a line, fewer or none where it ends.
std::string_view BoxCols(std::string_view line, int a, int n);

// The side (1, 2) whose trimmed abbreviation the text equals, visitors
// first; 0 for neither.
int BoxSideOfAbbrev(const BoxGame& game, std::string_view text);
// The team highlight of a cell: the visitors' road colours, the home
// team's home colours.
void SetBoxHighlightColors(BoxCell& cell, const BoxGame& game, int side);

}  // namespace reports
