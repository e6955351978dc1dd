// The frame of the box score screen: the game in hand as a box of its own,
// the line score grid, the pictures and the featured players of the photo
// column.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/box_score/box_canvas.h"

namespace reports {

// The box screen's view of a league team (0 or out of range: blank).
BoxTeam BoxTeamOf(int team);

// The game in hand as a box of its own, built from the live game (which is
// only read), with its box text lines and the viewer's teams.
BoxGame BoxGameOfLiveGame(const std::vector<std::string>& lines, const std::array<int, 3>& teams);

// The headline: both names and finals, the shootout winner's raised by one.
std::string BoxHeadline(const BoxGame& game);

// The line score grid: rows 0 (headers), 1 (visitors), 2 (home), 3 (empty).
struct BoxLineScore {
  std::vector<std::array<std::string, 4>> Columns;  // [column][row]
  std::vector<long> Widths;
  long Width = 0;
};
// For a window of that outer size (the design width 19560 scales widths).
// Periods beyond what the box holds (10) are not shown.
BoxLineScore BoxLineScoreGrid(const BoxGame& game, double outerWidth, double outerHeight);

// A player photo's path inside folder when the trimmed name stays there,
// ends in ".BMP", ".GIF", ".JPG" or "JPEG" and the file is longer than 50
// bytes, else ""; nothing is created. generic (1, 4 or 5) tells which
// stock picture stands in for a missing or short one (0 when none: a file
// of exactly 50 bytes shows nothing).
std::string BoxPhotoPath(const std::string& folder, std::string_view name, int positionGeneric, int& generic);

// A featured player of the photo column.
struct BoxFeatured {
  int Slot = 0;  // photo slot: 1..3 visitors, 11..13 home
  int Side = 0;
  int RosterSlot = 0;
  int PlayerNumber = 0;
  int Score = 0;
  std::string Caption;  // last name and a blank, CR, the statistics line
  std::string ToolTip;
  std::string PhotoPath;  // "" for the stock picture
  int Generic = 0;        // the stock picture's element when PhotoPath is ""
  long ForeColor = 0, BackColor = 0xFFFFFF;
};
int BoxPhotoScore(const postgame::BoxPlayerLine& line, bool goalies);
std::string BoxPhotoStatsLine(const postgame::BoxPlayerLine& line, bool goalies);
// Up to three players a side, by falling score (equal scores by roster
// slot); their names and photos read from the players file by number. A
// photo folder without its closing separator gets it (the shared path
// keeps it) once a player is featured.
std::vector<BoxFeatured> BoxFeaturedPlayers(const BoxGame& game, const std::string& section);

}  // namespace reports
