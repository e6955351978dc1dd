/*
 * Turns the fixed-width text of a box report, with the totals held in the box itself, into
 * positioned cells on a canvas. DrawBoxSection picks the blocks for a section name and sets the
 * starting row; each block function finds its heading in the text, cuts the lines below it by
 * column and lays the pieces out. They all share the canvas position: RinkX and RinkY say where
 * the next free-standing cell goes, LeftMargin where a row begins, and chained cells follow the
 * last one made. The order in which cells are made therefore decides where they land.
 */
#include "reports/box_score/box_sections.h"

#include <algorithm>

#include "reports/box_score/box_film.h"
#include "teams/roster/roster_texts.h"

namespace reports {

namespace {

constexpr long kBlack = 0x000000;
constexpr long kWhite = 0xFFFFFF;

// Sides are 1 for the visitors and 2 for the home team, and the index is not checked.
const BoxTeam& TeamOf(const BoxGame& game, int side) { return game.Teams[static_cast<std::size_t>(side)]; }

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
// The size test has to come first: for a shorter s the unsigned subtraction would wrap and substr
// would throw.
bool EndsWith(std::string_view s, std::string_view p) {
  return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

// A cell at (left, RinkY).
BoxCell& At(BoxCanvas& c, double left, double width, int align, std::string caption) {
  // No caller in these functions uses the returned reference after making another cell. Keep to
  // that, and set colours and captions before the next At or Chain.
  BoxCell& cell = c.New();
  cell.Alignment = align;
  cell.Width = width;
  cell.Caption = std::move(caption);
  cell.Left = left;
  cell.Top = static_cast<double>(c.RinkY);
  return cell;
}

// A cell right of the last one, gaps × the column gap between.
BoxCell& Chain(BoxCanvas& c, double width, int align, std::string caption, int gaps = 1) {
  // The position comes from the last cell made, not from RinkX, so a row must open with At and
  // nothing may be made in between.
  BoxCell& cell = c.Next(width, gaps);
  cell.Alignment = align;
  cell.Caption = std::move(caption);
  return cell;
}

BoxCell& Inverted(BoxCell& cell) {
  cell.BackColor = kBlack;
  cell.ForeColor = kWhite;
  return cell;
}

BoxCell& Coloured(BoxCell& cell, long fore, long back) {
  cell.ForeColor = fore;
  cell.BackColor = back;
  return cell;
}

// Column-header lines the writer puts under a block's title: the title row
// already shows them.
bool IsColumnHeaderLine(std::string_view line) { return StartsWith(BoxTrim(line), "Per Time"); }

// The clock of a goal line: the first word of columns 3 to 10, so that a
// line whose period has no leading blank (the clock one column earlier)
// does not bring the strength's first letter along.
std::string GoalTime(std::string_view line) {
  const std::string t = BoxTrim(BoxCols(line, 3, 8));
  // With no blank in t, find returns npos and the whole text is kept. Columns 3 to 10 holding "
  // 12:34 E" trim to "12:34 E" and give "12:34"; one column earlier they hold "12:34 EV" and give
  // the same.
  return t.substr(0, t.find(' '));
}

// Looks at the first seven columns only, so a line with text further right still counts as blank
// here.
bool BlankStart(std::string_view line) { return BoxTrim(BoxCols(line, 1, 7)).empty(); }

}  // namespace

std::string BoxTimeOfAttack(int seconds) {
  // Rounds down for negative input too, which keeps r within 0 to 59. 125 seconds give m = 2 and r
  // = 5, so "2:05"; 45 give "0:45"; -5 give m = -1 and r = 55, and since m is below 1 the text is
  // "0:55".
  int m = seconds >= 0 ? seconds / 60 : -((-seconds + 59) / 60);
  int r = seconds - 60 * m;
  std::string text = m < 1 ? "0:" : std::to_string(m) + ":";
  if (r == 0) return text + "00";
  if (r < 10) return text + "0" + std::to_string(r);
  return text + std::to_string(r);
}

std::string BoxFaceoffShare(int won, int otherWon) {
  int total = won + otherWon;
  // Avoids dividing by zero when neither side has won a faceoff; the share is then 0.
  if (total == 0) total = 1;
  // "##0.0" rounds a half away from zero: 1 of 16 is 6.3.
  return teams::FormatFixed(static_cast<double>(won) / total * 100.0, 1);
}

void BoxScoreScoring(BoxCanvas& c, const BoxGame& game) {
  const double W = c.W;
  const auto& h = game.Head();
  c.LeftMargin = BoxCanvas::Nearest(0.19 * W);
  c.RinkX = c.LeftMargin;
  // Zero means "heading not found" and keeps the reading loop below from running. The first line
  // that begins with the word wins.
  c.SectionLine = 0;
  for (int i = 1; i <= game.LineCount(); ++i)
    if (StartsWith(BoxTrim(game.Line(i)), "Scoring")) {
      c.SectionLine = i;
      break;
    }
  Inverted(At(c, c.RinkX, 0.12 * W, AlignLeft, " Scoring Summary"));
  c.Step(1.15);
  Inverted(At(c, c.RinkX, 0.03 * W, AlignCentre, "Per"));
  Inverted(Chain(c, 0.04 * W, AlignCentre, "Time"));
  Inverted(Chain(c, 0.03 * W, AlignCentre, "Str"));
  Inverted(Chain(c, 0.04 * W, AlignCentre, " Team"));
  Inverted(Chain(c, 0.45 * W, AlignLeft, " Scoring"));
  // The header row is not stepped past until the block's first line (its
  // column-header line, not drawn again) is read: a game without a scoring
  // block has its shootout row right under the header row.
  bool belowHeader = false;
  // A goalless game reads no goal lines even when the text has a scoring heading, so a 0-0 game
  // settled by a shootout also gets its shootout row right under the headers.
  const bool anyGoal = h.Goals[1] + h.Goals[2] > 0;
  for (int i = c.SectionLine + 1; c.SectionLine > 0 && anyGoal && i <= game.LineCount() && !c.Full(); ++i) {
    std::string_view line = game.Line(i);
    // The block ends at the penalty heading or at a line under three characters, whichever comes
    // first.
    if (StartsWith(BoxTrim(line), "Penalty") || line.size() < 3) break;
    if (!belowHeader) {
      c.Step();
      belowHeader = true;
    }
    if (IsColumnHeaderLine(line)) continue;
    c.RinkX = c.LeftMargin;
    At(c, c.RinkX, 0.03 * W, AlignCentre, BoxTrim(BoxCols(line, 1, 2)));
    Chain(c, 0.04 * W, AlignRight, GoalTime(line) + " ");
    Chain(c, 0.03 * W, AlignCentre, BoxTrim(BoxCols(line, 9, 4)));
    BoxCell& team = Chain(c, 0.04 * W, AlignCentre, BoxTrim(BoxCols(line, 14, 4)) + " ");
    // The side is found from the abbreviation in the line, since a goal line does not say whether
    // the visitors or the home team scored.
    SetBoxHighlightColors(team, game, BoxSideOfAbbrev(game, team.Caption));
    Chain(c, 0.45 * W, AlignLeft, " " + BoxTrim(BoxCols(line, 18, 66)));
    c.Step();
  }
  // The shootout block depends on the goals held in the box, not on the text: with none on either
  // side it is left out.
  if (h.ShootoutGoals[1] == 0 && h.ShootoutGoals[2] == 0) return;

  // After goal rows RinkY already stands one row below the last goal, so this step leaves an empty
  // row before the shootout.
  c.Step();
  c.RinkX = c.LeftMargin;
  Inverted(At(c, c.RinkX, 0.07 * W, AlignCentre, " Shootout"));
  for (int side = 1; side <= 2; ++side) {
    BoxCell& cell =
        Inverted(Chain(c, 0.10 * W, AlignCentre,
                       " " + BoxTrim(TeamOf(game, side).City) + " " + std::to_string(h.ShootoutGoals[side])));
    SetBoxHighlightColors(cell, game, side);
  }
  c.Step(1.25);
  c.SectionLine = 0;
  for (int i = 1; i <= game.LineCount(); ++i)
    if (StartsWith(BoxTrim(game.Line(i)), "Shooter")) {
      // Starts one past the "Shooter" heading, at the first attempt; the heading line itself is
      // not drawn.
      c.SectionLine = i + 1;
      break;
    }
  for (int i = c.SectionLine; c.SectionLine > 0 && i <= game.LineCount() && !c.Full(); ++i) {
    std::string_view line = game.Line(i);
    if (BoxTrim(line).size() < 3) break;
    c.RinkX = c.LeftMargin;
    BoxCell& team = Inverted(At(c, c.RinkX, 0.04 * W, AlignLeft, " " + std::string(BoxCols(line, 1, 4))));
    // Called after Inverted so that the highlight has the last word on the colours.
    SetBoxHighlightColors(team, game, BoxSideOfAbbrev(game, team.Caption));
    Chain(c, 0.095 * W, AlignLeft, " " + BoxTrim(BoxCols(line, 5, 15)));
    Chain(c, 0.10 * W, AlignLeft, " vs " + BoxTrim(BoxCols(line, 21, 15)));
    // The result of the attempt stands two column gaps away from the names.
    Inverted(Chain(c, 0.03 * W, AlignCentre, BoxTrim(BoxCols(line, 36, 3)), 2));
    c.Step();
  }
}

void BoxPenaltySummary(BoxCanvas& c, const BoxGame& game) {
  const double W = c.W;
  c.RinkX = BoxCanvas::Nearest(0.21 * W);
  c.LeftMargin = c.RinkX;
  c.SectionLine = 0;
  for (int i = 1; i <= game.LineCount(); ++i)
    if (StartsWith(BoxTrim(game.Line(i)), "Penalty")) {
      c.SectionLine = i;
      break;
    }
  Inverted(At(c, c.RinkX, 0.12 * W, AlignLeft, " Penalty Summary"));
  c.Step(1.15);
  // The text's column-header line "Per Time Team" comes first in the block
  // and makes a row on the header row's place; the header stays over it.
  Inverted(At(c, c.RinkX, 0.03 * W, AlignCentre, "Per")).Front = true;
  Inverted(Chain(c, 0.04 * W, AlignCentre, "Time")).Front = true;
  Inverted(Chain(c, 0.04 * W, AlignCentre, "Team")).Front = true;
  Inverted(Chain(c, 0.45 * W, AlignLeft, " Penalty")).Front = true;
  for (int i = c.SectionLine + 1; c.SectionLine > 0 && i <= game.LineCount() && !c.Full(); ++i) {
    std::string_view line = game.Line(i);
    // Looks one line ahead: the line directly above the one beginning with "SOG" ends the block
    // and is not drawn itself. A line under three characters ends it as well.
    if (line.size() < 3 || StartsWith(BoxTrim(game.Line(i + 1)), "SOG")) break;
    c.RinkX = c.LeftMargin;
    At(c, c.RinkX, 0.03 * W, AlignCentre, BoxTrim(BoxCols(line, 1, 2)));
    Chain(c, 0.04 * W, AlignRight, BoxTrim(BoxCols(line, 4, 6)) + " ");
    BoxCell& club = Chain(c, 0.04 * W, AlignCentre, BoxTrim(BoxCols(line, 10, 4)) + " ");
    // Both abbreviations are compared with their blanks removed, so "N J" in the text matches "NJ"
    // in the team.
    std::string code;
    for (char ch : club.Caption)
      if (ch != ' ') code += ch;
    int side = 0;
    // Runs from home to visitors, so the visitors win if both abbreviations match. With no match
    // side stays 0.
    for (int s = 2; s >= 1; --s) {
      std::string abbrev;
      for (char ch : TeamOf(game, s).Abbrev)
        if (ch != ' ') abbrev += ch;
      if (code == abbrev) side = s;
    }
    SetBoxHighlightColors(club, game, side);
    Chain(c, 0.45 * W, AlignLeft, " " + BoxTrim(BoxCols(line, 14, 66)));
    c.Step();
  }
}

void BoxTeamTotals(BoxCanvas& c, const BoxGame& game) {
  const double W = c.W;
  const auto& h = game.Head();
  const auto& t = game.Tail();
  const BoxTeam& visitors = TeamOf(game, 1);
  const BoxTeam& home = TeamOf(game, 2);
  // The box holds shots for 20 periods.
  const int periods = std::min<int>(h.Period, 20);

  // Shots on goal by period.
  const long x0 = BoxCanvas::Nearest(c.GridLeft + 100);
  c.RinkX = x0;
  c.LeftMargin = x0;
  // At least three headings and at most nine: a game in its second period still shows SOG 1 to SOG
  // 3, one in its fifth shows five. The value loop below fills in only the periods the game has
  // reached.
  for (int k = 1; k <= std::max(3, std::min(periods, 9)); ++k) {
    BoxCell& cell = k == 1 ? At(c, x0, 0.05 * W, AlignCentre, "SOG 1")
                           : Chain(c, 0.05 * W, AlignCentre, "SOG " + std::to_string(k));
    Inverted(cell);
  }
  for (int side = 1; side <= 2; ++side) {
    c.Step();
    const BoxTeam& team = TeamOf(game, side);
    BoxCell& name = At(c, 0, 0.11 * W, AlignLeft, " " + team.City);
    // Made at 0 and moved once its width is known, to end one gap left of the margin. The first
    // period value is chained to this cell and so lands at the margin, under SOG 1.
    name.Left = c.LeftMargin - name.Width - BoxColumnGap;
    if (side == 1)
      Coloured(name, team.RoadForeColor, team.RoadBackColor);
    else
      Coloured(name, team.HomeForeColor, team.HomeBackColor);
    for (int p = 1; p <= periods; ++p) Chain(c, 0.05 * W, AlignCentre, std::to_string(h.PeriodShots(p, side)));
  }

  // The game totals, the home column right of the visitors'.
  c.Step(1.5);
  const long valueLeft = BoxCanvas::Nearest(0.42 * W);
  BoxCell& homeHead =
      Coloured(At(c, 0, 0.06 * W, AlignCentre, BoxTrim(home.Abbrev)), home.HomeForeColor, home.HomeBackColor);
  // The home heading goes one value column to the right of the visitors', at the same left edge
  // the home values work out for themselves further down.
  homeHead.Left = static_cast<double>(BoxCanvas::Nearest(valueLeft + homeHead.Width + BoxColumnGap));
  BoxCell& visitorsHead = Coloured(At(c, valueLeft, 0.06 * W, AlignCentre, BoxTrim(visitors.Abbrev)),
                                   visitors.RoadForeColor, visitors.RoadBackColor);
  // Kept so that the captions and both value columns start on the same row, one below the team
  // headings.
  const long yR = BoxCanvas::Nearest(visitorsHead.Top + c.RowStep);
  const long xC = BoxCanvas::Nearest(visitorsHead.Left - 0.1 * W - BoxColumnGap);
  // Row order is shared with the values array below: a caption added, removed or moved here needs
  // the same change there, or the numbers stand beside the wrong labels.
  static const char* const captions[] = {
      " SOG", " FOW", " FO%", " Hits", " Blocks", " Missed Net", " Shot Attempts", " Scoring Chances",
      " PIM", " PP",  " TOA"};
  c.RinkX = xC;
  c.RinkY = yR;
  for (const char* caption : captions) {
    Inverted(At(c, c.RinkX, 0.1 * W, AlignLeft, caption));
    c.Step();
  }
  for (int s = 1; s <= 2; ++s) {
    const int o = 3 - s;
    c.RinkY = yR;
    c.RinkX = valueLeft;
    // The last cell here is the visitors' final value, 0.06 W wide, so the home column starts one
    // value width and one gap further right. Making another cell between the two passes would
    // shift it.
    if (s == 2) c.RinkX = BoxCanvas::Nearest(c.Last().Width + c.RinkX + BoxColumnGap);
    // Shot attempts add the shots the other side blocked to the side's own shots on goal and
    // misses: 30 on goal, 10 missed and 12 blocked by the opponent make 52. The Blocks row shows
    // the side's own blocks.
    const std::string values[] = {
        std::to_string(h.ShotsOnGoal[s]),
        std::to_string(h.FaceoffsWon[s]),
        BoxFaceoffShare(h.FaceoffsWon[s], h.FaceoffsWon[o]),
        std::to_string(h.Hits[s]),
        std::to_string(h.BlockedShots[s]),
        std::to_string(h.MissedNet[s]),
        std::to_string(h.ShotsOnGoal[s] + h.MissedNet[s] + h.BlockedShots[o]),
        std::to_string(t.ScoringChances[s]),
        std::to_string(h.PenaltyMinutes[s]),
        std::to_string(h.PowerPlayGoals[s]) + "-" + std::to_string(h.PowerPlayChances[s]),
        BoxTimeOfAttack(h.TimeOfAttack[s]),
    };
    for (const std::string& v : values) {
      At(c, c.RinkX, 0.06 * W, AlignCentre, v);
      c.Step();
    }
  }

  // Three stars.
  const int n = game.LineCount();
  for (int star = 1; star <= 3; ++star) {
    // Steps before looking for the star, so a star that the text lacks leaves its row empty and
    // the next one keeps its place.
    c.Step();
    c.RinkX = BoxCanvas::Nearest(0.25 * W);
    const std::string key = "Star " + std::to_string(star);
    for (int i = 1; i <= n && !c.Full(); ++i) {
      std::string_view line = game.Line(i);
      // The line must carry the star's number in its first six columns; "Star 2" is passed over
      // while star 1 is looked for.
      if (BoxTrim(BoxCols(line, 1, 6)) != key) continue;
      Inverted(At(c, c.RinkX, 0.08 * W, AlignCentre, " Star " + std::to_string(star)));
      BoxCell& team = Chain(c, 0.035 * W, AlignCentre, " " + BoxTrim(BoxCols(line, 9, 3)));
      SetBoxHighlightColors(team, game, BoxSideOfAbbrev(game, team.Caption));
      Chain(c, 0.25 * W, AlignLeft, " " + BoxTrim(BoxCols(line, 12, 35)));
    }
  }
  // Notables: the visitors' line and the home line below it.
  for (int i = 1; i <= n && !c.Full(); ++i) {
    if (!StartsWith(BoxTrim(game.Line(i)), "Notables")) continue;
    c.RinkX = BoxCanvas::Nearest(0.25 * W);
    c.Step(1.5);
    Inverted(At(c, c.RinkX, 0.08 * W, AlignCentre, "Notables"));
    for (int row = 0; row < 2; ++row) {
      std::string_view line = game.Line(i + row);  // empty past the text
      BoxCell& team = row == 0 ? Chain(c, 0.035 * W, AlignCentre, " " + BoxTrim(BoxCols(line, 11, 3)))
                               : At(c, c.MarkX, 0.035 * W, AlignCentre, " " + BoxTrim(BoxCols(line, 11, 3)));
      // Remembers the left edge of the visitors' abbreviation. The home row has no label cell to
      // chain from, so it starts at this mark and lines up under the row above.
      if (row == 0) c.MarkX = team.Left;
      SetBoxHighlightColors(team, game, BoxSideOfAbbrev(game, team.Caption));
      Chain(c, 0.42 * W, AlignLeft, " " + BoxTrim(BoxCols(line, 15, 99)));
      if (row == 0) c.Step();
    }
  }

  // Game-winning goal.
  for (int i = 1; i <= n && !c.Full(); ++i) {
    if (!StartsWith(BoxTrim(game.Line(i)), "GWG")) continue;
    c.RinkX = BoxCanvas::Nearest(0.33 * W);
    c.Step(1.5);
    Inverted(At(c, c.RinkX, 0.04 * W, AlignCentre, "GWG"));
    Chain(c, 0.16 * W, AlignLeft, " " + BoxTrim(BoxCols(game.Line(i), 5, 99)));
  }
  // Injuries: the heading always, each injuries line's text to the right
  // of the label before it on the heading's row.
  c.RinkX = BoxCanvas::Nearest(0.25 * W);
  c.Step(1.5);
  Inverted(At(c, c.RinkX, 0.08 * W, AlignLeft, " Injuries "));
  for (int i = 1; i <= n && !c.Full(); ++i) {
    if (!StartsWith(BoxTrim(game.Line(i)), "Injuries")) continue;
    Chain(c, 0.6 * W, AlignLeft, " " + BoxTrim(BoxCols(game.Line(i), 11, 60)));
  }
  c.Step(1.5);
}

void BoxGoalieStats(BoxCanvas& c, const BoxGame& game, int side) {
  const double W = c.W;
  const BoxTeam& team = TeamOf(game, side);
  // The side's header: the first line from line 5 whose trimmed text ends
  // as a goaltender heading and begins with the first 13 characters of the
  // side's name. When both names begin alike the home side takes the
  // second such line, not the visitors' block.
  auto key = [&](int s) { return (TeamOf(game, s).City + std::string(13, ' ')).substr(0, 13); };
  const bool sameKey = key(1) == key(2);
  int header = 0;
  for (int i = 5, found = 0; i <= game.LineCount(); ++i) {
    const std::string t = BoxTrim(game.Line(i));
    // Three endings are accepted because the goaltender heading varies between texts. They also
    // keep out the skater headings, which begin with the same team name but end in "EV" or "Shft".
    if (!(EndsWith(t, "Rate") || EndsWith(t, "OL") || EndsWith(t, " L  T"))) continue;
    if (t.substr(0, 13) != key(side)) continue;
    if (++found == (sameKey ? side : 1)) {
      header = i;
      break;
    }
  }
  // The last goaltender line is the one before the first line under three characters. Without such
  // a closing line last stays 0 and only the header row is drawn, as when no heading was found.
  int last = 0;
  for (int i = header + 1; header > 0 && i <= game.LineCount(); ++i)
    if (BoxTrim(game.Line(i)).size() < 3) {
      last = i - 1;
      break;
    }
  const long x0 = BoxCanvas::Nearest(0.24 * W);
  c.RinkX = x0;
  c.LeftMargin = x0;
  // Both sides wear their home colours in this table, unlike the team totals, where the visitors
  // have their road colours.
  auto home = [&](BoxCell& cell) -> BoxCell& { return Coloured(cell, team.HomeForeColor, team.HomeBackColor); };
  home(At(c, x0, 0.13 * W, AlignLeft, " " + team.City));
  home(Chain(c, 0.03 * W, AlignCentre, "GA"));
  home(Chain(c, 0.03 * W, AlignCentre, "SV"));
  home(Chain(c, 0.06 * W, AlignCentre, "Save%"));
  home(Chain(c, 0.06 * W, AlignCentre, "TOI"));
  home(Chain(c, 0.03 * W, AlignCentre, "W"));
  home(Chain(c, 0.03 * W, AlignCentre, "L"));
  // This heading is copied from the text because it differs between layouts, "OL" in some and "T"
  // in others; the values below come from the same columns.
  home(Chain(c, 0.03 * W, AlignCentre, header > 0 ? BoxTrim(BoxCols(game.Line(header), 46, 3)) : ""));
  home(Chain(c, 0.1 * W, AlignCentre, "Rate"));
  c.Step();
  for (int i = header + 1; header > 0 && i <= last && !c.Full(); ++i) {
    std::string_view g = game.Line(i);
    home(At(c, c.LeftMargin, 0.13 * W, AlignLeft, " " + BoxTrim(BoxCols(g, 1, 16))));
    Chain(c, 0.03 * W, AlignCentre, BoxTrim(BoxCols(g, 17, 3)));
    Chain(c, 0.03 * W, AlignCentre, BoxTrim(BoxCols(g, 20, 3)));
    Chain(c, 0.06 * W, AlignCentre, BoxTrim(BoxCols(g, 24, 6)));
    Chain(c, 0.06 * W, AlignCentre, BoxTrim(BoxCols(g, 31, 6)));
    Chain(c, 0.03 * W, AlignCentre, BoxTrim(BoxCols(g, 40, 2)));
    Chain(c, 0.03 * W, AlignCentre, BoxTrim(BoxCols(g, 43, 2)));
    Chain(c, 0.03 * W, AlignCentre, BoxTrim(BoxCols(g, 46, 2)));
    Chain(c, 0.1 * W, AlignCentre, BoxTrim(BoxCols(g, 50, 12)));
    c.Step();
  }
}

namespace {

// Compared as a whole with the trimmed heading of the report, spacing included, so a change of
// even one blank makes BoxPlayerLayout answer "BASIC".
constexpr std::string_view kNewHeading =
    "G A P +/-  PIM P#   S SC Ms Hit Gv Tk Bs  FW FL    F%    TOI Shft   Avg     PP    SH     EV";
constexpr std::string_view kOldHeading =
    "G A P +/-  PIM P#   S Ms Hit Gv Tk Bs  FW FL    F%    TOI Shft   Avg     PP    SH     EV";

bool IsSkaterHeading(std::string_view line) { return BoxCols(line, 25, 14) == "G A P +/-  PIM"; }

// One column of the skater table: heading, layouts shown in, cell.
struct PlayerColumn {
  const char* heading;                 // nullptr: the position cell (under the name heading)
  int startNew, startOld, startBasic;  // 0: not in that layout
  int chars;
  const char* before;
  const char* after;
  int align;
  double width;
  int gaps;
};

// Order matters beyond the drawing: the code below knows entries 0 and 1 as position and name and
// entry 5 as plus/minus. From "Ms" on, the old layout starts three columns earlier than the new
// one, because it lacks "SC": "Hit" is at 53 in the new and at 50 in the old.
constexpr PlayerColumn kColumns[] = {
    {nullptr, 1, 1, 1, 8, " ", "", AlignLeft, 0.05, 0},
    {"", 9, 9, 9, 15, " ", "", AlignLeft, 0.1, 1},  // the name; its heading is the team's name
    {"G", 25, 25, 25, 1, "", "", AlignCentre, 0.03, 5},
    {"A", 27, 27, 27, 1, "", "", AlignCentre, 0.03, 1},
    {"P", 29, 29, 29, 1, "", "", AlignCentre, 0.03, 1},
    {"+/-", 31, 31, 31, 4, "", "", AlignCentre, 0.04, 1},
    {"PIM", 36, 36, 36, 3, "", " ", AlignRight, 0.03, 5},
    {"P#", 40, 40, 0, 2, "", "", AlignCentre, 0.03, 1},
    {"S", 44, 44, 41, 2, "", "", AlignCentre, 0.03, 5},
    {"SC", 47, 0, 0, 2, "", "", AlignCentre, 0.03, 1},
    {"Ms", 50, 47, 0, 2, "", "", AlignCentre, 0.03, 1},
    {"Hit", 53, 50, 44, 3, "", "", AlignCentre, 0.03, 1},
    {"Gv", 57, 54, 0, 2, "", "", AlignCentre, 0.03, 1},
    {"Tk", 60, 57, 0, 2, "", "", AlignCentre, 0.03, 1},
    {"Bs", 63, 60, 0, 2, "", "", AlignCentre, 0.03, 1},
    {"FW", 67, 64, 49, 2, "", "  ", AlignRight, 0.03, 5},
    {"FL", 70, 67, 52, 2, "", "  ", AlignRight, 0.03, 1},
    {"F%", 73, 70, 0, 5, "", "  ", AlignRight, 0.04, 1},
    {"TOI", 80, 77, 56, 5, "", "  ", AlignRight, 0.04, 5},
    {"Shift", 86, 83, 62, 4, "", "   ", AlignRight, 0.04, 1},
    {"Avg", 91, 88, 0, 5, "", "", AlignCentre, 0.04, 1},
    {"PP", 98, 95, 0, 5, "", "", AlignCentre, 0.04, 1},
    {"SH", 104, 101, 0, 5, "", "", AlignCentre, 0.04, 1},
    {"EV", 111, 108, 0, 5, "", "  ", AlignRight, 0.04, 1},
};

int StartOf(const PlayerColumn& col, std::string_view layout) {
  // A layout name other than "NEW" or "OLD" falls to the basic starts.
  return layout == "NEW" ? col.startNew : layout == "OLD" ? col.startOld : col.startBasic;
}

}  // namespace

std::string BoxPlayerLayout(const BoxGame& game) {
  std::string heading;
  // There is no break, so the last skater heading in the text decides, and both teams are drawn
  // with that one layout. A text without such a heading leaves heading empty and gives "BASIC".
  for (int i = 1; i <= game.LineCount(); ++i)
    if (IsSkaterHeading(game.Line(i))) heading = BoxTrim(BoxCols(game.Line(i), 25, 99));
  if (heading == kOldHeading) return "OLD";
  if (heading == kNewHeading) return "NEW";
  return "BASIC";
}

void BoxScorePlayerStats(BoxCanvas& c, const BoxGame& game, int side) {
  const double W = c.W;
  const BoxTeam& team = TeamOf(game, side);
  const int n = game.LineCount();
  // The side's heading: the first line whose trimmed text ends as a skater
  // heading and begins with the first 12 characters of the side's name.
  // When both names begin alike the home side takes the second such line,
  // not the visitors' block.
  auto key = [&](int s) { return (TeamOf(game, s).City + std::string(12, ' ')).substr(0, 12); };
  const bool sameKey = key(1) == key(2);
  int header = 0;
  for (int i = 1, found = 0; i <= n; ++i) {
    const std::string t = BoxTrim(game.Line(i));
    if (!(EndsWith(t, "EV") || EndsWith(t, "Shft")) || t.substr(0, 12) != key(side)) continue;
    if (++found == (sameKey ? side : 1)) {
      header = i;
      break;
    }
  }
  int last = 0;
  for (int i = header + 1; header > 0 && i <= n; ++i)
    if (BlankStart(game.Line(i)) && BlankStart(game.Line(i + 1))) {
      last = i - 1;
      break;
    }
  const std::string layout = BoxPlayerLayout(game);
  // The more columns a layout has, the further left its table starts: the new one at 0.01 W, the
  // old at 0.027 W and the basic at 0.21 W.
  c.RinkX = BoxCanvas::Nearest(W * (layout == "BASIC" ? 0.21 : layout == "NEW" ? 0.01 : 0.027));
  c.LeftMargin = c.RinkX;

  auto teamColours = [&](BoxCell& cell) -> BoxCell& { return Coloured(cell, team.HomeForeColor, team.HomeBackColor); };
  teamColours(At(c, c.RinkX, 0.15 * W, AlignLeft, " " + BoxTrim(BoxCols(game.Line(header), 1, 24))));
  // Begins at 2 because the team name cell above covers both the position and the name column.
  for (std::size_t k = 2; k < std::size(kColumns); ++k) {
    const PlayerColumn& col = kColumns[k];
    // Must skip the same columns as the row loop below, or headings and values drift apart.
    if (StartOf(col, layout) == 0) continue;
    teamColours(Chain(c, col.width * W, AlignCentre, col.heading, col.gaps));
  }

  c.Step();
  for (int k = header + 1; header > 0 && k <= last && !c.Full(); ++k) {
    std::string_view line = game.Line(k);
    if (BoxTrim(line).empty()) {
      // A spacer line becomes a gap of three tenths of a row, with no cells.
      c.Step(0.3);
      continue;
    }
    c.RinkX = c.LeftMargin;
    for (std::size_t j = 0; j < std::size(kColumns); ++j) {
      const PlayerColumn& col = kColumns[j];
      const int start = StartOf(col, layout);
      if (start == 0) continue;
      std::string text = BoxTrim(BoxCols(line, start, col.chars));
      // Entry 5 is plus/minus: the blank moves a bare 0 over in its centred cell, as a sign would.
      if (j == 5 && text == "0") text = " 0";
      // The name gives up one gap so that position, gap and name together are as wide as the 0.15
      // W team heading: 0.05 W + gap + 0.1 W - gap. Without this the values would stand one gap to
      // the right of their headings.
      const double width = j == 1 ? 0.1 * W - BoxColumnGap : col.width * W;
      BoxCell& cell = j == 0 ? At(c, c.RinkX, width, col.align, col.before + text + col.after)
                             : Chain(c, width, col.align, col.before + text + col.after, col.gaps);
      if (j < 2) teamColours(cell);
    }
    c.Step();
  }
}

std::string BoxSectionCaption(const BoxGame& game, int button) {
  // DrawBoxSection compares its section with these same texts, so a caption reworded here has to
  // be reworded there too.
  switch (button) {
    case 1:
      return "Complete";
    case 2:
      return "Scoring";
    case 3:
      return "Penalties";
    case 4:
      return "Team Totals";
    case 5:
      return "Goalies";
    case 6:
      return "Player Statistics";
    case 7:
      return BoxTrim(game.Teams[1].City);
    case 8:
      return BoxTrim(game.Teams[2].City);
    case 9:
      return "Game Film";
    default:
      return "";
  }
}

void DrawBoxSection(BoxCanvas& c, const BoxGame& game, const std::string& section, const BoxFilm* film,
                    std::string_view search) {
  c.RinkY = BoxTopMargin;
  if (game.LineCount() == 0) return;
  auto belowLast = [&](double f) {
    // Counts from the top of the last cell made, so the distance between blocks does not depend on
    // how many steps the previous block took at its end. With a last top of 1000 and a row step of
    // 300, a factor of 1.75 gives row 1525. On an empty canvas RinkY stays as it is.
    c.RinkY = c.Cells.empty() ? c.RinkY : BoxCanvas::Nearest(c.Cells.back().Top + f * c.RowStep);
  };
  auto teamSection = [&](int side) {
    // Skaters first, then the goaltenders of the same team, starting two rows below the last
    // skater cell.
    BoxScorePlayerStats(c, game, side);
    c.Step();
    belowLast(2);
    BoxGoalieStats(c, game, side);
    c.Step();
  };
  const std::string visitorsName = BoxTrim(game.Teams[1].City), homeName = BoxTrim(game.Teams[2].City);
  // The film and the search text matter to this section alone. A name that none of the branches
  // knows draws nothing.
  if (section == "Game Film") {
    c.RinkY = 2 * BoxTopMargin;
    BoxScoreGameFilm(c, game, film, search);
  } else if (section == "Complete") {
    BoxCell& title = Inverted(c.New());
    title.Alignment = AlignCentre;
    title.Caption = BoxTrim(game.Line(1));
    title.Width = c.W;
    title.Left = 0;
    // Placed directly, without moving RinkY, so belowLast has to follow before the first block is
    // drawn.
    title.Top = 40;
    belowLast(1.75);
    BoxScoreScoring(c, game);
    belowLast(1.75);
    BoxPenaltySummary(c, game);
    belowLast(1.75);
    BoxTeamTotals(c, game);
    belowLast(1.75);
    for (int side = 1; side <= 2; ++side) {
      BoxGoalieStats(c, game, side);
      c.Step();
    }
    belowLast(1.75);
    for (int side = 1; side <= 2; ++side) {
      BoxScorePlayerStats(c, game, side);
      c.Step();
    }
  } else if (section == "Goalies") {
    BoxCell& head = Inverted(c.New());
    head.Alignment = AlignCentre;
    head.Caption = "Goalies";
    // Spans the line score grid, not the whole canvas as the title of the complete report does.
    head.Width = c.GridWidth;
    head.Left = c.GridLeft;
    head.Top = 40;
    belowLast(1.5);
    for (int side = 1; side <= 2; ++side) {
      BoxGoalieStats(c, game, side);
      c.Step();
    }
  } else if (section == "Player Statistics") {
    for (int side = 1; side <= 2; ++side) teamSection(side);
  } else if (section == visitorsName) {
    teamSection(1);
  } else if (section == homeName) {
    teamSection(2);
  } else if (section == "Scoring") {
    c.RinkY = 2 * BoxTopMargin;
    BoxScoreScoring(c, game);
  } else if (section == "Penalties") {
    c.RinkY = 2 * BoxTopMargin;
    BoxPenaltySummary(c, game);
  } else if (section == "Team Totals") {
    c.RinkY = 2 * BoxTopMargin;
    BoxTeamTotals(c, game);
  }
}

long BoxContentBottom(const BoxCanvas& c, double cellHeight) {
  long bottom = 0;
  // Looks at every cell because the last one made need not be the lowest. A cell at 1000 with a
  // height of 300 reaches 1360, the extra fifth being room below it; no cells give 0.
  for (const BoxCell& cell : c.Cells)
    if (cell.Top + 1.2 * cellHeight > bottom) bottom = BoxCanvas::Nearest(cell.Top + 1.2 * cellHeight);
  return bottom;
}

double BoxFontSize(double canvasWidth, int fontStep) {
  // An unknown step counts as 0, the smallest size. At a canvas width of 14678 the base is 9.6, so
  // steps 0, 1 and 2 give 7.6, 9.6 and 11.6.
  if (fontStep < 0 || fontStep > 2) fontStep = 0;
  return canvasWidth * 0.96 / 14678 * 10 + (fontStep - 1) * 2;
}

// Grows in proportion to the font: size 12 gives 285 × 1.1 = 313.5.
double BoxRowHeight(double fontSize) { return fontSize * 285 / 12 * 1.1; }

}  // namespace reports
