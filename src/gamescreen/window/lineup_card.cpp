// The lineup card: the unit under the pointer on a line header, its members
// with their ratings and fatigue, and the unit's averages.
#include <cstdio>
#include <filesystem>

#include "engine/game_state.h"
#include "engine/lineups/lineups.h"
#include "gamescreen/media_files.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamescreen/window/line_slots.h"
#include "league/labels.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "teams/team_slots.h"
#include "ui/host.h"
#include "ui/number_text.h"

namespace gamescreen {

namespace {

using engine::Game;
using league::Trim;

std::string Format(double v) {
  return ui::FormatFixed(v, 1);
}

// A number that is not negative gets a leading space where the minus sign would stand, so 5
// becomes " 5" and -5 stays "-5". Callers rely on that space as the gap after their word.
std::string Signed(long n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

}  // namespace

// Offense and defense ratings are held in tenths: 87 prints as "Offense 8.7", 100 as "Offense
// 10.0", and from 101 on the text is just "10+". Lines are parted by a carriage return, and
// fatigue comes last without one. With hideRatings set, fatigue is the whole text.
std::string LineupCardRatings(const league::PlayerRecord& p, int energy, bool forward, bool hideRatings) {
  std::string text;
  if (!hideRatings) {
    text += p.OffenseRating <= 100 ? "Offense " + Format(p.OffenseRating / 10.0) : "Offense 10+";
    text += "\r";
    text += p.DefenseRating <= 100 ? "Defense " + Format(p.DefenseRating / 10.0) : "Defense: 10+";
    text += "\r";
    if (forward) text += "Faceoff" + Signed(p.FaceoffRating) + "\r";
  }
  return text + "Fatigue" + Signed(energy);
}

// Fills the card for the side with the puck: the column and the side's strength code give a line
// slot, the slot gives the members, and their ratings are summed on the way for the averages in
// the grid. Forwards have three members, a defence pair two.
void QvGamescreen::DisplayLineupMouseOverPicture(bool forwards, int column) {
  const engine::GameState& g = Game();
  const int side = g.PuckSide;
  // Without a valid side the card stays as it is, whereas a column that maps to slot 0 hides it.
  if (!IsSide(side)) return;
  const int slot = LineSlotFor(engine::StrengthCode(side), column);
  if (slot == 0) {
    LineupMouseOverPicture.SetVisible(false);
    return;
  }
  LineupMouseOverPicture.Move(LineupTab.Left(), LineupTab.Top(), LineupTab.Width(), LineupTab.Height());
  LineupMouseOverPicture.SetVisible(true);
  const int team = league::Program().GameTeam.at(static_cast<std::size_t>(side));
  // A team number outside 1 to 288 reads record 0, which keeps the index within the table.
  const std::string name = Trim(league::Teams().LeagueTeams[team >= 1 && team <= 288 ? team : 0].City.str());
  const ui::Grid& header = forwards ? ForwardsGridHeader : DefensemenGridHeader;
  const std::string unit = column < header.Cols() ? header.TextMatrix(0, column) : "";
  MouseOverTeamLineupLabel.SetCaption(" " + name + " " + unit + " ");
  const ui::Label& colours = TeamLabel[side];
  MouseOverTeamLineupLabel.SetForeColor(colours.ForeColor());
  MouseOverTeamLineupLabel.SetBackColor(colours.BackColor());
  for (int k = 1; k <= 3; ++k) {
    LineupMouseOverPlayerImage[k].SetVisible(false);
    for (ui::Label* l : {&LineupMouseOverPlayerLabel[k], &LineupMouseOverRatingLabel[k], &LineupMouseOverAbbrevLabel[k]}) {
      l->SetForeColor(colours.ForeColor());
      l->SetBackColor(colours.BackColor());
    }
    LineupMouseOverAbbrevLabel[k].SetVisible(false);
  }
  // The third row belongs to forwards only. Setting it both ways matters because the same controls
  // serve the next card: a line shown after a pair needs the row back.
  const bool thirdShown = forwards;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LineupMouseOverPlayerLabel[3], &LineupMouseOverRatingLabel[3],
                                                            &LineupMouseOverPlayerImage[3], &LineupMouseOverAbbrevLabel[3]})
    c->SetVisible(thirdShown);

  // The option hides the ratings and their averages, but fatigue is still shown.
  const bool hide = league::Rules().HideRealStats == 1;
  double offence = 0, defence = 0, passing = 0, sportsmanship = 0, fatigue = 0;
  const int members = forwards ? 3 : 2;
  for (int k = 1; k <= members; ++k) {
    const int s = forwards ? g.LineChoiceB(k, side, slot) : g.LineChoiceA(k, side, slot);
    ui::Image& photo = LineupMouseOverPlayerImage[k];
    ui::Label& nameLabel = LineupMouseOverPlayerLabel[k];
    photo.SetPicture("");
    // The photo is two thirds as wide as it is high and ends at the right edge of the name label.
    // With a height of 150 it is 99.9 wide, so a label from 100 to 400 puts its left edge at
    // 300.1.
    photo.SetWidth(photo.Height() * 0.666);
    photo.SetLeft(nameLabel.Left() + nameLabel.Width() - photo.Width());
    LineupMouseOverAbbrevLabel[k].SetLeft(nameLabel.Left());
    // A slot outside 1 to 50 is an empty place: dashes and the generic picture, and nothing is
    // added to the sums.
    if (s <= 0 || s > 50) {
      nameLabel.SetCaption(std::string(99, '-'));
      LineupMouseOverRatingLabel[k].SetVisible(false);
      LineupMouseOverAbbrevLabel[k].SetVisible(false);
      photo.SetPicture(GenericPicture(forwards ? 1 : 4));
      photo.SetVisible(true);
      continue;
    }
    const league::PlayerRecord& p = teams::SlotPlayer(side, s);
    const int energy = g.Energy(side, s);
    // Forwards use abbreviations 1 to 3 and the pair 4 and 5, hence the shift by 3.
    LineupMouseOverAbbrevLabel[k].SetCaption(league::Labels().PositionAbbrev[forwards ? k : k + 3]);
    LineupMouseOverAbbrevLabel[k].SetVisible(true);
    offence += p.OffenseRating;
    defence += p.DefenseRating;
    passing += p.PassingRating;
    sportsmanship += p.SportsmanshipRating;
    fatigue += energy;
    nameLabel.SetCaption(Trim(p.FirstName.str()) + " " + Trim(p.LastName.str()));
    LineupMouseOverRatingLabel[k].SetCaption(LineupCardRatings(p, energy, forwards, hide));
    LineupMouseOverRatingLabel[k].SetVisible(true);
    // The photo when it qualifies, else the generic skater or defenceman.
    const std::string file = Trim(p.PhotoFile.str());
    // The upper-case copy serves only the extension test; the path is built from the name as
    // stored, since some file systems tell case apart.
    std::string upper = file;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    bool used = false;
    if ((upper.ends_with(".JPG") || upper.ends_with(".BMP") || upper.ends_with(".JPEG")) &&
        file.find('*') == std::string::npos && file.find('/') == std::string::npos &&
        file.find('\\') == std::string::npos) {
      std::error_code ec;
      const std::filesystem::path path = league::ToPath(league::Program().PhotoFolder) / file;
      // With the error code a missing file does not throw. A file of 10 bytes or less is treated
      // like a missing one and gets the generic picture.
      const std::uintmax_t size = std::filesystem::file_size(path, ec);
      if (!ec && size > 10) {
        photo.SetPicture(path.string());
        used = true;
      }
    }
    if (!used) photo.SetPicture(GenericPicture(forwards ? 1 : 4));
    photo.SetVisible(true);
  }

  ui::Grid& grid = LineupMouseOverGrid;
  if (grid.Rows() < 6) grid.SetRows(6);
  if (grid.Cols() < 2) grid.SetCols(2);
  // Adding 0.5 before the cast rounds to the nearest whole width: 1001 splits into 701 and 300.
  grid.SetColWidth(0, static_cast<int>(grid.Width() * 0.7 + 0.5));
  grid.SetColWidth(1, static_cast<int>(grid.Width() * 0.3 + 0.5));
  static const char* const kRows[] = {"Offense", "Passing", "Defense", "Sportsmanship", "Fatigue"};
  for (int r = 0; r < 5; ++r) grid.SetTextMatrix(r, 0, kRows[r]);
  // Empty members count in the unit's size.
  const double divisor = forwards ? g.SkatersOnIce(side) - 2 : 2;
  // For forwards the divisor is the skater count less the two defencemen: 5 skaters divide by 3, 4
  // by 2. A count of 2 or less would divide by zero or a negative number, so the averages are
  // skipped.
  if (divisor > 0) {
    if (!hide) {
      // Offense and defense are divided by ten once more to leave tenths: a sum of 240 over 3
      // members shows 8.0. Passing and sportsmanship are shown on their stored scale.
      grid.SetTextMatrix(0, 1, Format(offence / divisor / 10) + "  ");
      grid.SetTextMatrix(1, 1, Format(passing / divisor) + "  ");
      grid.SetTextMatrix(2, 1, Format(defence / divisor / 10) + "  ");
      grid.SetTextMatrix(3, 1, Format(sportsmanship / divisor) + "  ");
    }
    grid.SetTextMatrix(4, 1, Format(fatigue / divisor) + "  ");
  }
  grid.SetVisible(true);
}

// The pointer over a line header: the card of the unit under it.
void QvGamescreen::GridHeader_MouseMove(bool forwards, double x) {
  ui::Grid& header = forwards ? ForwardsGridHeader : DefensemenGridHeader;
  if (!header.Enabled() || TurnGuard() || PauseGuard()) return;
  // The frame's caption doubles as the lock state, so rewording it elsewhere would unlock this
  // card.
  if (league::Trim(LineChangeFrame.Caption()) == "Line Changes Locked") return;
  if (Game().IceState == "PENALTY-SHOT") {
    ui::Beep();
    return;
  }
  gamescreen::WindowState& w = View();
  // Read before the loop overwrites it; the test for an unchanged column below needs the old
  // value.
  const int previous = w.HoveredHeaderColumn;
  double left = 0;
  // A negative column width means no width of its own, so such a column counts as an equal share
  // of the header.
  const double fallback = header.Cols() > 0 ? header.Width() / header.Cols() : 0;
  for (int c = 0; c < header.Cols(); ++c) {
    const double width = header.ColWidth(c) >= 0 ? header.ColWidth(c) : fallback;
    // The left edge belongs to the column and the right edge to the next one: with widths of 100,
    // x = 100 is column 1. Past the last column the remembered one stays.
    if (x >= left && x < left + width) w.HoveredHeaderColumn = c;
    left += width;
  }
  const int column = w.HoveredHeaderColumn;
  // The remembered column may come from the other header, which can have more columns, so it is
  // checked against this one.
  const std::string text = column < header.Cols() ? Trim(header.TextMatrix(0, column)) : "";
  const char* unitWord = forwards ? "Line " : "Pair ";
  bool show = false;
  for (int n = 1; n <= 4; ++n)
    if (text == unitWord + std::to_string(n)) show = true;
  if (!show) LineupMouseOverPicture.SetVisible(false);
  // Moving within one column keeps the card that is already up instead of rebuilding it.
  if (column == previous && LineupMouseOverPicture.Visible()) show = false;
  // Coming from the other header forces a rebuild, because the same column number there stands for
  // a different unit. The comparison must come before the next line stores the new header.
  if (w.HoveredHeaderGrid == (forwards ? "DEFENSEMEN" : "FORWARDS")) show = true;
  w.HoveredHeaderGrid = forwards ? "FORWARDS" : "DEFENSEMEN";
  if (show) DisplayLineupMouseOverPicture(forwards, column);
}

}  // namespace gamescreen
