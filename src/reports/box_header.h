// The frame of the box score screen: the game on show read from its box
// (or built from the game in progress), the headline, the line score grid,
// the team pictures and the featured players of the photo column.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/box_canvas.h"

namespace reports {

// The team whose name's first 15 characters equal those of the text (its
// leading blanks removed), searching every team slot; the last match wins,
// 0 for none.
int BoxTeamByName(std::string_view text);
// The box screen's view of a league team (0 or out of range: blank).
BoxTeam BoxTeamOf(int team);

// The game of a stored box, read into the viewer's own object; the live
// game and the league's tables stay as they are. nullopt with error set
// when the box is refused or missing.
std::optional<BoxGame> BoxGameOfFile(const std::string& boxName, std::string& error);
// The game in progress as a box of its own (built from the live game,
// which is only read), with its box text lines.
BoxGame BoxGameOfLiveGame(const std::vector<std::string>& lines);
// The game a box report shows: the stored box that Program().BoxFileName
// names when it is a posted box whose text is the report's, else the game
// in hand (being played, or just finished), built from the live game.
BoxGame BoxGameOfReport(const std::vector<std::string>& lines);
// Fills the teams of a box from its team numbers, or by name from line
// 2 + side of its text when a number is not a league team.
void BoxFindTeams(BoxGame& game);

// The headline: both names and finals, the shootout winner's raised by one.
std::string BoxHeadline(const BoxGame& game);
// A side's final as the headline shows it.
int BoxFinalGoals(const BoxGame& game, int side);

// The line score grid: rows 0 (headers), 1 (visitors), 2 (home), 3 (empty).
struct BoxLineScore {
  std::vector<std::array<std::string, 4>> Columns;  // [column][row]
  std::vector<long> Widths;
  long Width = 0;
};
// For a window of that outer size (the design width 19560 scales widths).
// Periods beyond what the box holds (10) are not shown.
BoxLineScore BoxLineScoreGrid(const BoxGame& game, double outerWidth, double outerHeight);

// A picture path for a team logo, arena or player photo when the trimmed
// name stays in its folder, has an accepted ending and the file is long
// enough; "" otherwise. Nothing is created.
std::string BoxLogoPath(const std::string& folder, std::string_view name);
// The photo path, "" when the file is missing, badly named or 50 bytes or
// less; generic (1, 4 or 5) tells which stock picture stands in for a
// missing or short one (0 when none: a file of exactly 50 bytes).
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
// slot); their names and photos read from the players file by number.
std::vector<BoxFeatured> BoxFeaturedPlayers(const BoxGame& game, const std::string& section);

}  // namespace reports
