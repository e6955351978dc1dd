// The pop-ups of the game screen: the player card over the rink, the live
// box score under the scoreboard, and the mouse handlers that open and hide
// them.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "league/file_door.h"
#include "engine/game_state.h"
#include "gamescreen/media_files.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/labels.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "postgame/box_score_text.h"
#include "postgame/postgame_state.h"
#include "reports/pipeline/report_state.h"
#include "teams/team_slots.h"
#include "ui/colour.h"
#include "ui/number_text.h"

namespace gamescreen {

namespace {

using engine::Game;
using engine::GameState;
using league::Trim;

// Dividing by 10.0 rather than 10 keeps the fraction: a stored rating of 87 becomes 8.7, where
// integer division would give 8.
std::string Tenths(int rating) {
  return ui::FormatFixed(rating / 10.0, 1);
}

// The report lines the box score pop-up reads back at most.
constexpr int kBoxPopupLines = 9999;

// A photo counts when its name ends as a picture and its file is longer
// than 10 bytes.
const league::PictureRule kCardPhotoRule{{".BMP", ".JPG", "JPEG", ".GIF"}, 0, 11};

// The caller's two endings carry their own spacing, so pieces can be joined directly. Only exactly
// 1 takes the singular; 0 takes the plural, as in "0 Saves".
std::string Count(int n, const char* one, const char* many) {
  return std::to_string(n) + (n == 1 ? one : many);
}

}  // namespace

// Markers 1 to 6 are side 1 and the rest side 2, with positions counted from 1 again: marker 9 is
// side 2, position 3. An index out of range returns the untouched default, and the mouse handlers
// take slot 0 to mean that there is nobody to show.
CardPlayer PlayerOfMarker(int index) {
  const GameState& g = Game();
  CardPlayer c;
  if (index < 1 || index > kMarkers) return c;
  c.side = index <= 6 ? 1 : 2;
  c.position = index <= 6 ? index : index - 6;
  c.slot = g.OnIce(c.position, c.side);
  // While this flag is set for the marker's side, the slot comes from PrevOnIce instead of OnIce.
  if (g.PlayFlagB == 1 && g.PendingChangeSide == c.side) c.slot = g.PrevOnIce(c.position, c.side);
  // In a shootout the markers at positions 1 to 5 of both sides stand for the one shooter: markers
  // 3 and 9 both give ShooterSlot on PuckSide. Without a valid PuckSide the normal lookup stands.
  if (g.IceState == "SHOOTOUT" && IsSide(g.PuckSide)) {
    c.side = g.PuckSide;
    if (c.position <= 5)
      c.slot = g.ShooterSlot;
    else
      c.side = g.OtherSide;
  }
  return c;
}

// A goalie's line is built even when all counts are zero, but a skater's line leaves out zero
// counts and can come back empty, which makes the card hide its label. Two goals and one hit give
// "2 Goals  1 Hit"; the trim drops the spacing after the last piece.
std::string PlayerCardStats(const league::StatLine& s, int fights, bool goalie, int greatSaves) {
  if (goalie) {
    std::string text = Count(s.GoalsAgainst, " Goal Allowed  ", " Goals Allowed  ") + Count(s.Saves, " Save", " Saves");
    // Great saves are mentioned only beside at least one save, and follow without a space: "12
    // Saves(3 Great)".
    if (greatSaves >= 1 && s.Saves > 0) text += "(" + std::to_string(greatSaves) + " Great)";
    return Trim(text);
  }
  std::string text;
  if (s.Goals >= 1) text += Count(s.Goals, " Goal  ", " Goals  ");
  if (s.ShotsOnGoal >= 1) text += std::to_string(s.ShotsOnGoal) + " SOG  ";
  if (s.Assists >= 1) text += std::to_string(s.Assists) + " Ast  ";
  if (s.PenaltyMinutes >= 1) text += std::to_string(s.PenaltyMinutes) + " PIM  ";
  if (s.Hits >= 1) text += Count(s.Hits, " Hit  ", " Hits  ");
  if (fights >= 1) text += Count(fights, " Fight  ", " Fights  ");
  if (s.BlockedShots >= 1) text += std::to_string(s.BlockedShots) + " Blk  ";
  if (s.Giveaways >= 1) text += std::to_string(s.Giveaways) + " GvA  ";
  return Trim(text);
}

// Ratings above 100 are capped in the text as "10+"; exactly 100 still goes through Tenths.
std::string RatingText(const char* what, int rating) {
  return std::string(what) + (rating > 100 ? " 10+" : " " + Tenths(rating));
}

// Places the card beside a marker or its photo, inside the rink and the
// window; below the rink it may end bottomMargin past the picture (a marker
// label 20, a marker photo 40).
void QvGamescreen::PlaceCard(const ui::Control& marker, const CardPlayer& c, double bottomMargin) {
  const double w = MouseOverPicture.Width(), h = MouseOverPicture.Height();
  double x = marker.Left();
  // The card may overhang the rink by up to 20 before it is pulled back to end 20 inside it. With
  // a rink 800 wide and a card 200 wide, a marker at 610 keeps its x, while one at 650 moves the
  // card to 580.
  if (x + w > IcePicture.Width() + 20) x = IcePicture.Width() - w - 20;
  double y = marker.Top() + marker.Height();
  // Too low to fit below the marker, the card flips to sit directly above it.
  if (y + h > IcePicture.Height() + bottomMargin) y = marker.Top() - h;
  y = std::max(y, 40.0);
  x = std::max(x, 40.0);
  // This runs after the minimum of 40, so the window's right edge wins: in a window narrower than
  // the card plus 80, x drops below 40.
  if (x + w > Width() - 40) x = Width() - w - 40;
  DisplayPlayerMouseOver(c, std::round(x), std::round(y));
}

// A card already on show blocks this handler, so moving on to another marker does not replace it;
// it has to be hidden first, as ScoreboardPicture_MouseMove does.
void QvGamescreen::oLab_MouseMove(int index) {
  if (MouseOverPicture.Visible()) return;
  const CardPlayer c = PlayerOfMarker(index);
  if (c.slot == 0) return;
  PlaceCard(oLab[index], c, 20);
}

void QvGamescreen::OlabImage_MouseMove(int index) {
  if (MouseOverPicture.Visible() || index < 1 || index > kMarkers) return;
  const CardPlayer c = PlayerOfMarker(index);
  if (c.slot == 0) return;
  PlaceCard(OlabImage[index], c, 40);
}

void QvGamescreen::HorOlabImage_MouseMove(int index) {
  if (MouseOverPicture.Visible()) return;
  const CardPlayer c = PlayerOfMarker(index);
  if (c.slot == 0) return;
  // The card goes to a fixed place, not beside the photo: 90 from the left for side 1, 90 from the
  // right for side 2. With a rink 1000 wide and a card 300 wide, side 2 gets x = 610.
  const double x = c.side == 1 ? 90 : IcePicture.Width() - MouseOverPicture.Width() - 90;
  DisplayPlayerMouseOver(c, x, IcePicture.Height() / 2 - MouseOverPicture.Height() / 2);
}

void QvGamescreen::DisplayPlayerMouseOver(const CardPlayer& c, double x, double y) {
  const GameState& g = Game();
  // These ranges protect the table lookups below. Returning here, or at the dashes test, leaves
  // the card's controls as they were.
  if (!IsSide(c.side) || c.slot < 1 || c.slot > 50 || c.position < 1 || c.position > 6) return;
  // An empty position: its row of the side's lineup grid is dashes.
  const ui::Grid& grid = TeamGrid[c.side];
  if (grid.Rows() > c.position && grid.Cols() > 1 && grid.TextMatrix(c.position, 1).starts_with("---")) return;
  const league::PlayerRecord& p = teams::SlotPlayer(c.side, c.slot);
  const int team = league::Program().GameTeam.at(static_cast<std::size_t>(c.side));
  // A team number outside 1 to 288 falls back to record 0, which keeps the index in range.
  const league::TeamRecord& t = league::Teams().LeagueTeams[team >= 1 && team <= 288 ? team : 0];
  const std::string name = Trim(p.FirstName.str()) + " " + Trim(p.LastName.str());
  // When this is true, position 6 is treated as a skater throughout: the "XA" prefix, the skater's
  // generic picture, and offense and defense ratings in place of the goalie rating.
  const bool pulled = g.PlaySideTable(c.side) == 1;
  std::string line = league::Labels().PositionAbbrev[c.position] + " " + name;
  if (pulled && c.position == 6) line = "XA " + name;
  // Comes last so that a shootout drops the position prefix, "XA" included.
  if (g.IceState == "SHOOTOUT") line = name;
  MouseOverLabel.SetCaption(line);

  const ui::Label& scoreboard = TeamLabel[c.side];
  // The name label reverses the scoreboard label's colours, while the card's background keeps the
  // scoreboard's. The loop below copies from this label, so it must be coloured first.
  MouseOverLabel.SetBackColor(scoreboard.ForeColor());
  MouseOverLabel.SetForeColor(scoreboard.BackColor());
  MouseOverPicture.SetBackColor(scoreboard.BackColor());
  MouseOverAbbrevLabel.SetBackColor(scoreboard.ForeColor());
  MouseOverAbbrevLabel.SetForeColor(scoreboard.BackColor());
  MouseOverAbbrevLabel.SetCaption(Trim(t.Abbrev.str()));
  for (ui::Label* l : {&MouseOverOffenseLabel, &MouseOverDefenseLabel, &MouseOverFaceoffLabel,
                       &MouseOverSportsmanshipLabel, &MouseOverTodayLabel}) {
    l->SetBackColor(MouseOverLabel.BackColor());
    l->SetForeColor(MouseOverLabel.ForeColor());
  }
  // A third colour beyond the colour range is drawn black.
  const long third = t.ThirdColor > 99999999 ? 0 : t.ThirdColor;
  // The labels' text colour equals the card's background, so an accent line in that colour would
  // disappear; it then takes the labels' background colour instead.
  MouseOverAccentLine.SetBorderColor(third == MouseOverOffenseLabel.ForeColor() ? MouseOverOffenseLabel.BackColor() : third);

  // The photo, a generic picture, or the team's abbreviation; a picture
  // that cannot be loaded leaves the abbreviation.
  MouseOverAbbrevLabel.SetVisible(true);
  MouseOverImage.SetVisible(false);
  std::string picture = league::MediaPicture(league::Program().PhotoFolder, p.PhotoFile.str(), kCardPhotoRule);
  // Generic pictures: 1 skater, 4 defenceman, 5 goalie.
  if (picture.empty() && league::Settings().ProgramSetup.UseGenericPhotos == 1)
    picture = GenericPicture(c.position <= 3 || (c.position == 6 && pulled) ? 1 : c.position <= 5 ? 4 : 5);
  if (!picture.empty()) {
    if (ShowPicture(MouseOverImage, picture)) {
      MouseOverImage.SetVisible(true);
      MouseOverAbbrevLabel.SetVisible(false);
    } else {
      MouseOverImage.SetVisible(false);
    }
  }
  MouseOverImage.SetWidth(MouseOverImage.Height() * 0.666);

  // All rating labels are hidden first, so none stays over from the previous card when this player
  // shows fewer of them.
  for (ui::Label* l : {&MouseOverOffenseLabel, &MouseOverDefenseLabel, &MouseOverFaceoffLabel,
                       &MouseOverSportsmanshipLabel})
    l->SetVisible(false);
  if (league::Rules().HideRealStats != 1) {
    if (!pulled && c.position == 6) {
      MouseOverOffenseLabel.SetCaption(RatingText("Goalie", p.GoalieRating));
      MouseOverOffenseLabel.SetVisible(true);
    } else {
      MouseOverOffenseLabel.SetCaption(RatingText("Offense", p.OffenseRating));
      std::string defence = RatingText("Defense", p.DefenseRating);
      // The penalty-kill mark appears only while this side has fewer skaters than the other, such
      // as 4 against 5. A rating of 2 then adds "PK **", and 0 adds "PK -".
      if (g.SkatersOnIce(c.side) < g.SkatersOnIce(c.side == 1 ? 2 : 1)) {
        static const char* const kStars[] = {"-", "*", "**", "***"};
        defence += "   PK ";
        if (p.PenaltyKillRating <= 3) defence += kStars[p.PenaltyKillRating];
      }
      MouseOverDefenseLabel.SetCaption(defence);
      MouseOverOffenseLabel.SetVisible(true);
      MouseOverDefenseLabel.SetVisible(true);
    }
    // Unlike the other ratings, the faceoff rating is printed as stored, not in tenths.
    if (g.IceState.starts_with("FACEOFF") && c.position <= 3) {
      MouseOverFaceoffLabel.SetCaption("Faceoff: " + std::to_string(p.FaceoffRating));
      MouseOverFaceoffLabel.SetVisible(true);
    }
  }
  // The goalie or skater wording follows the player's own position flag, not the position he holds
  // on the ice.
  const std::string today = PlayerCardStats(p.SeasonStats[3], p.Fights[3], p.PositionFlags[5] == 1, p.GreatGames[3]);
  MouseOverTodayLabel.SetCaption(today);
  MouseOverTodayLabel.SetVisible(!today.empty());
  // The card is shown last, once filled and placed. Its visibility is also the flag that the
  // marker handlers test.
  MouseOverPicture.Move(x, y);
  MouseOverPicture.SetVisible(true);
}

// Fills the shared ReportLines from index 1 and returns the last index used, so callers loop from
// 1 to n; an empty file gives 0.
int ReadBoxPopupLines() {
  reports::ReportState& r = reports::Reports();
  league::DoorStream in(reports::ReportTextPath());
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    // getline removes only the line feed, so a carriage return left by a Windows line ending is
    // cut here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (n < kBoxPopupLines) ++n;
    r.ReportLines[static_cast<std::size_t>(n)] = std::move(line);
  }
  return n;
}

// The live box score under the scoreboard: its short form written to the
// report text file and read back line by line.
void QvGamescreen::DisplayMouseOverBox() {
  // The panel is centred under the scoreboard: a window 1000 wide gives a width of 900 and a left
  // edge of 50.
  MouseOverBoxPicture.SetWidth(0.9 * Width());
  MouseOverBoxPicture.SetHeight(Height() - 1.5 * ScoreboardPicture.Height());
  MouseOverBoxPicture.Move((Width() - MouseOverBoxPicture.Width()) / 2,
                           ScoreboardPicture.Top() + ScoreboardPicture.Height());
  MouseOverBoxPicture.SetVisible(true);
  postgame::PostgameState& post = postgame::Post();
  post.BoxSummaryOnly = 1;
  bool written = true;
  try {
    postgame::WriteBoxScoreText();
  } catch (const std::exception&) {
    written = false;  // the panel stays empty
  }
  // The flag is shared state, so it is cleared after a failed write as well; left at 1, it would
  // still be set for the next box score written.
  post.BoxSummaryOnly = 0;
  // After a failed write the file is not read, so text left from an earlier report cannot appear
  // as the live score.
  const int n = written ? ReadBoxPopupLines() : 0;
  const reports::ReportState& r = reports::Reports();
  std::string text;
  for (int i = 1; i <= n; ++i) text += " " + r.ReportLines[static_cast<std::size_t>(i)] + "\r";
  MouseOverBoxText.Move(0, 0, MouseOverBoxPicture.Width(), MouseOverBoxPicture.Height());
  MouseOverBoxText.SetCaption(text);
}

// The box score is written and read once per opening, not on each mouse move. Its text stays as it
// was until the panel is hidden and opened again.
void QvGamescreen::ClockLabel_MouseMove() {
  if (!MouseOverBoxPicture.Visible()) DisplayMouseOverBox();
}

}  // namespace gamescreen
