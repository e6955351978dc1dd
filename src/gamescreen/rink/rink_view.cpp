// The rink view on QvGamescreen: the scene is read from the controls, placed
// by the procedures of rink.h and written back; then the pictures beside the
// markers and the rink, the comparison grids, uniforms and logos.
#include <string>

#include "engine/game_state.h"
#include "gamescreen/media_files.h"
#include "gamescreen/panels/panel_figures.h"
#include "gamescreen/panels/panels.h"
#include "gamescreen/rink/rink.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/labels.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "teams/team_slots.h"
#include "ui/controls.h"

namespace gamescreen {

namespace {


const league::SetupRecord& Setup() { return league::Settings().ProgramSetup; }

// Index into the settings kept per layout, such as PhotoSize and SkaterPhotos. Only a VerticalRink
// of exactly 1 selects the upright layout.
int Layout() { return Setup().VerticalRink == 1 ? 1 : 0; }


Place PlaceOf(const ui::Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height(), c.Visible()}; }

void Apply(const Place& p, ui::Control& c) {
  c.Move(p.Left, p.Top, p.Width, p.Height);
  c.SetVisible(p.Visible);
}

// Copies the controls into a fresh scene. A control that doesn't exist leaves its default place,
// which has no size but counts as visible. Frame colours aren't read and start at 0.
RinkScene ReadScene(QvGamescreen& f) {
  RinkScene s;
  s.W = f.IcePicture.ScaleWidth();
  s.H = f.IcePicture.ScaleHeight();
  s.IW = f.IceImage.Width();
  s.IH = f.IceImage.Height();
  s.PictureLeft = f.IcePicture.Left();
  s.PictureTop = f.IcePicture.Top();
  s.FormWidth = f.ScaleWidth();
  s.FormHeight = f.ScaleHeight();
  for (int k = 1; k <= kMarkers; ++k) {
    if (f.oLab.Exists(k)) s.Markers[k] = PlaceOf(f.oLab[k]);
    if (f.OlabShape.Exists(k)) s.Frames[k] = PlaceOf(f.OlabShape[k]);
    if (f.HorOlabImage.Exists(k)) s.EdgePhotos[k] = PlaceOf(f.HorOlabImage[k]);
  }
  // Frame 1 speaks for all frames; without it the scene keeps its default of 15.
  if (f.OlabShape.Exists(1)) s.FrameBorder = f.OlabShape[1].BorderWidth();
  s.Puck = PlaceOf(f.PuckShape);
  s.Lamp = PlaceOf(f.RoundLampShape);
  for (int side = 1; side <= 2; ++side) {
    if (f.HorTeamGrid.Exists(side)) s.TeamGrids[side] = PlaceOf(f.HorTeamGrid[side]);
    if (f.HorTeamImage.Exists(side)) s.TeamImages[side] = PlaceOf(f.HorTeamImage[side]);
  }
  return s;
}

// Markers, frames, puck and lamp get their whole place back. For edge photos, team grids and team
// images only the visibility is written, so moving one of those in a scene has no effect on the
// screen.
void WriteScene(const RinkScene& s, QvGamescreen& f) {
  for (int k = 1; k <= kMarkers; ++k) {
    if (f.oLab.Exists(k)) Apply(s.Markers[k], f.oLab[k]);
    if (f.OlabShape.Exists(k)) {
      Apply(s.Frames[k], f.OlabShape[k]);
      f.OlabShape[k].SetBorderColor(s.FrameColour[k]);
    }
    if (f.HorOlabImage.Exists(k)) f.HorOlabImage[k].SetVisible(s.EdgePhotos[k].Visible);
  }
  Apply(s.Puck, f.PuckShape);
  Apply(s.Lamp, f.RoundLampShape);
  for (int side = 1; side <= 2; ++side) {
    if (f.HorTeamGrid.Exists(side)) f.HorTeamGrid[side].SetVisible(s.TeamGrids[side].Visible);
    if (f.HorTeamImage.Exists(side)) f.HorTeamImage[side].SetVisible(s.TeamImages[side].Visible);
  }
}

void ColourLabels(QvGamescreen& f) {
  const SideColours colours[2] = {MarkerColours(1), MarkerColours(2)};
  for (int k = 1; k <= kMarkers; ++k) {
    if (!f.oLab.Exists(k)) continue;
    const SideColours& c = colours[k <= 6 ? 0 : 1];
    f.oLab[k].SetForeColor(c.Fore);
    f.oLab[k].SetBackColor(c.Back);
  }
}

// Picks the generic picture number. Without a player the position decides: 1 to 3 give 1, 4 and 5
// give 4, and 6 gives 5 while the goalie is in, otherwise 1. With a player, his flags decide
// instead, and a goalie gives 1 rather than 5 when PlaySideTable is 1 for his side.
int GenericElement(int side, int position, const league::PlayerRecord* p) {
  const engine::GameState& g = engine::Game();
  if (p) {  // the penalty box goes by the player's own positions
    if (p->PositionFlags[5] == 1) return g.PlaySideTable[side] == 1 ? 1 : 5;
    return p->PositionFlags[4] == 1 ? 4 : 1;
  }
  if (position == 6) return g.PlaySideTable[side] != 0 ? 1 : 5;
  return position >= 4 ? 4 : 1;
}

}  // namespace

// While the home lineup is masked, its positions 1 to 5 are hidden, and position 6 too once an
// extra skater holds it. A home goalie in net stays visible, and visitors are never affected.
bool PendingHomeLineupHidden(int side, int position) {
  const engine::GameState& g = engine::Game();
  return side == 2 && HomeLineupMasked() && (position != 6 || g.PlaySideTable[side] == 1);
}

void ColorIceMarkers() {
  if (!ScreenDrawing()) return;
  QvGamescreen& f = GameScreenForm();
  ColourLabels(f);
  RinkScene s = ReadScene(f);
  ColorIceMarkers(s);
  WriteScene(s, f);
}

// Border photos and the comparison come after WriteScene, because it sets the visibility of edge
// photos, team grids and team images from the scene and would undo their result. If the scene
// procedure returns false, nothing on the screen is changed.
void PlaceMarkersHorizontal() {
  if (!ScreenDrawing()) return;
  QvGamescreen& f = GameScreenForm();
  RinkScene s = ReadScene(f);
  if (!PlaceMarkersHorizontal(s)) return;
  WriteScene(s, f);
  ColourLabels(f);
  const engine::GameState& g = engine::Game();
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 6; ++k) {
      int m = MarkerOf(side, k), slot = g.OnIce(k, side);
      if (Setup().DisplayBorderPhotos == 1 && slot > 0)
        ShowRinkEdgePhotos(side, k, slot);
      else if (f.HorOlabImage.Exists(m))
        f.HorOlabImage[m].SetVisible(false);
    }
  ShowTeamComparison();
}

// The point travels to and from the scene procedure through RinkX and RinkY of the view state,
// which keep the result. The scene is a throwaway copy, so no control moves. When the screen isn't
// drawing, the caller's values come back untouched.
void SnapMarkerToGrid(int& rinkX, int& rinkY) {
  if (!ScreenDrawing()) return;
  ViewState& v = View();
  v.RinkX = rinkX;
  v.RinkY = rinkY;
  SnapMarkerToGrid(ReadScene(GameScreenForm()));
  rinkX = static_cast<int>(v.RinkX);
  rinkY = static_cast<int>(v.RinkY);
}

// No photos or grids are filled in here, as the vertical placement hides them.
void PlaceMarkersVertical() {
  if (!ScreenDrawing()) return;
  QvGamescreen& f = GameScreenForm();
  RinkScene s = ReadScene(f);
  PlaceMarkersVertical(s);
  WriteScene(s, f);
}

// Puts one player's photo beside the rink, visitors to the left and home to the right.
// Out-of-range arguments are dropped before they reach the tables. RinkX, RinkY and the edge photo
// size in the view state are overwritten on the way.
void ShowRinkEdgePhotos(int side, int position, int slot) {
  if (!ScreenDrawing() || (side != 1 && side != 2) || position < 1 || position > 6 || slot < 1 || slot > 51) return;
  QvGamescreen& f = GameScreenForm();
  const engine::GameState& g = engine::Game();
  ViewState& v = View();
  const int m = MarkerOf(side, position);
  if (!f.HorOlabImage.Exists(m)) return;
  ui::Image& image = f.HorOlabImage[m];
  EndPhotoFolderWithSeparator();
  if (PendingHomeLineupHidden(side, position)) {
    image.SetVisible(false);
    return;
  }
  const league::PlayerRecord& p = teams::Slots().GamePlayers(side, slot);
  const std::string photo = MediaPicture(league::Program().PhotoFolder, p.PhotoFile.str(), kPlayerPhotoRule);
  const double X = f.IcePicture.Left(), Y = f.IcePicture.Top(), W = f.IcePicture.Width(), H = f.IcePicture.Height();
  EdgePhotoSize size = EdgePhotoSizeFor(H, X);
  v.EdgePhotoWidth = static_cast<int>(size.Width);
  v.EdgePhotoHeight = static_cast<int>(size.Height);
  const double EW = size.Width, EH = size.Height;
  image.SetWidth(EW);
  image.SetHeight(EH);
  // Goalies stand in an outer column. With X = 3000 and EW = 600 a visiting skater's photo starts
  // at 2310, while the goalie's starts at 1530 and ends at 2130, leaving 180 between the columns.
  // The home side has the same gaps.
  if (position == 6)
    v.RinkX = RoundHalfEven(side == 1 ? X - EW * 2 - 270 : X + W + EW + 270);
  else
    v.RinkX = RoundHalfEven(side == 1 ? X - EW - 90 : X + W + 90);
  const std::string word = position == 6 && g.PlaySideTable[side] == 1 ? "XA" : league::Labels().PositionAbbrev[position];
  image.SetToolTipText("  " + word + " " + league::Trim(p.ShortName.str()) + "  ");
  const double c = Y + H / 2 - EH / 2;
  // Rows from the top edge: the home column is the visitors' turned over.
  static const int kRowOfVisitor[] = {0, 0, 2, 3, 1, 4, 2};
  // Entry 0 is only a filler, since positions start at 1.
  static const int kRowOfHome[] = {0, 4, 2, 1, 3, 0, 2};
  const int row = side == 1 ? kRowOfVisitor[position] : kRowOfHome[position];
  // Rows 0 to 3 are spaced by a photo height plus 45 around the centre, and row 4 sits on the
  // picture's lower edge. With Y = 0, H = 5000 and EH = 900 the tops are 160, 1105, 2050, 2995 and
  // 4100.
  const double rows[] = {c - EH * 2 - 90, c - EH - 45, c, c + EH + 45, Y + H - EH};
  v.RinkY = RoundHalfEven(rows[row]);
  image.Move(static_cast<double>(v.RinkX), static_cast<double>(v.RinkY));
  bool shown = !photo.empty() && ShowPicture(image, photo);
  // The generic picture is tried only after the player's own fails, and if neither loads the image
  // is hidden.
  if (!shown && Setup().UseGenericPhotos == 1) shown = ShowPicture(image, GenericPicture(GenericElement(side, position, nullptr)));
  image.SetVisible(shown);
}

// Fills the two comparison grids and sets the logos and uniforms below them. It copies logos from
// TeamImage, so ShowGameTeamLogo has to run first for a new logo to appear here. The edge photo
// size in the view state is replaced by its own calculation.
void ShowTeamComparison() {
  if (!ScreenDrawing()) return;
  QvGamescreen& f = GameScreenForm();
  if (!f.HorTeamGrid.Exists(1) || !f.HorTeamGrid.Exists(2)) return;
  ViewState& v = View();
  const double picTop = f.IcePicture.Top(), picHeight = f.IcePicture.Height();
  // Five photos and four gaps of 45 fill the picture's height. A height of 5000 gives photos of
  // 964 by 642 and grids 1973 high; a picture lower than the gaps gives 0 instead of a negative
  // size.
  v.EdgePhotoHeight = static_cast<int>(std::max(0L, RoundHalfEven((picHeight - 180) / 5)));
  v.EdgePhotoWidth = static_cast<int>(RoundHalfEven(v.EdgePhotoHeight * 0.666));
  ui::Grid& first = f.HorTeamGrid[1];
  first.SetHeight(v.EdgePhotoHeight * 2 + 45);
  f.HorTeamGrid[2].SetHeight(first.Height());
  for (int side = 1; side <= 2; ++side) f.HorTeamGrid[side].SetRows(8);
  for (int r = 0; r <= 7; ++r) {
    first.SetRowHeight(r, static_cast<int>(RoundHalfEven(first.Height() * 0.115)));
    f.HorTeamGrid[2].SetRowHeight(r, first.RowHeight(r));
  }
  auto place = [&](int side) {
    ui::Grid& grid = f.HorTeamGrid[side];
    grid.SetTop(picTop);
    grid.SetBackColorBkg(f.TeamLabel.Exists(side) ? f.TeamLabel[side].BackColor() : 0);
    // The home grid's place is taken from the window's outer width.
    grid.SetLeft(side == 1 ? 45 : f.Width() - grid.Width() - 45);
  };
  place(1);
  place(2);
  // The left margin must hold a grid, a photo column and 240 of spacing. A grid of 2000 with
  // photos of 642 needs more than 2882. If it doesn't fit, both grids are hidden and the logos and
  // uniforms stay as they were.
  if (first.Width() + v.EdgePhotoWidth + 240 >= f.IcePicture.Left()) {
    first.SetVisible(false);
    f.HorTeamGrid[2].SetVisible(false);
    return;
  }
  for (int side = 1; side <= 2; ++side) {
    ui::Grid& grid = f.HorTeamGrid[side];
    grid.SetCols(2);
    grid.SetRows(8);
    grid.SetFixedRows(0);
    grid.SetFixedCols(1);
    if (f.TeamLabel.Exists(side)) {
      grid.SetBackColorFixed(f.TeamLabel[side].BackColor());
      grid.SetForeColorFixed(f.TeamLabel[side].ForeColor());
    }
    place(side);
    // The two columns take 94 percent of the width, for example 1220 and 660 of 2000.
    grid.SetColWidth(0, static_cast<int>(RoundHalfEven(grid.Width() * 0.61)));
    grid.SetColWidth(1, static_cast<int>(RoundHalfEven(grid.Width() * 0.33)));
    auto cells = TeamComparisonCells(side);
    for (int r = 0; r <= 7; ++r) {
      grid.SetTextMatrix(r, 0, cells(r, 0));
      grid.SetTextMatrix(r, 1, cells(r, 1));
    }
    grid.SetVisible(true);
  }
  for (int side = 1; side <= 2; ++side) {
    if (!f.HorTeamImage.Exists(side) || !f.HiddenUniformImage.Exists(side)) continue;
    ui::Grid& grid = f.HorTeamGrid[side];
    ui::Image& logo = f.HorTeamImage[side];
    logo.SetWidth(grid.Width());
    // The grid's width serves as the height too, which makes the logo square.
    logo.SetHeight(grid.Width());
    if (f.TeamImage.Exists(side)) {
      logo.SetPicture(f.TeamImage[side].Picture());
      logo.SetVisible(f.TeamImage[side].Visible());
    }
    logo.Move(grid.Left(), picTop + picHeight - logo.Height());
    ui::Image& uniform = f.HiddenUniformImage[side];
    // The height has to be set first, because the width is worked out from it. The uniform then
    // stands on the rink side of the logo, 100 away from the grid's edge.
    uniform.SetHeight(logo.Height());
    uniform.SetWidth(uniform.Height() * 0.666);
    double left = side == 1 ? grid.Left() + grid.Width() + 100 : grid.Left() - uniform.Width() - 100;
    uniform.Move(static_cast<double>(RoundHalfEven(left)), static_cast<double>(RoundHalfEven(logo.Top())));
  }
}

// Works out where a marker's photo goes and leaves the answer in RinkX and RinkY; the image itself
// isn't moved, but the marker may be. The caller must already have set MarkerWidth and the image's
// height, as both are read here.
void PlaceMarkerPhoto(int marker, int side, int position, double PW, double PH) {
  if (engine::Game().NoDisplay == 1 || !GameScreenExists()) return;
  QvGamescreen& f = GameScreenForm();
  if (!f.oLab.Exists(marker) || !f.OlabImage.Exists(marker)) return;
  const engine::GameState& g = engine::Game();
  ViewState& v = View();
  ui::Label& m = f.oLab[marker];
  const double W = f.IcePicture.ScaleWidth(), H = f.IcePicture.ScaleHeight(), MW = v.MarkerWidth;
  const double imageHeight = f.OlabImage[marker].Height();
  const int vertical = Setup().VerticalRink;
  if (vertical == 0) {
    if (side == 1) v.RinkX = RoundHalfEven(m.Left() - PW);
    if (side == 2) v.RinkX = RoundHalfEven(m.Left() + m.Width());
    v.RinkY = RoundHalfEven(m.Top() + m.Height() / 2 - PH / 2);
    if (v.RinkY < 40) v.RinkY = 40;
    if (imageHeight + v.RinkY + 40 > H) v.RinkY = RoundHalfEven(H - imageHeight - 40);
    if (side == g.PuckSide) {
      // Example for side 1: with W = 10000, a marker at 9600 and PW = 600, the photo would start
      // at 9000, beyond 8900, so it goes to 10200. The right limit below then brings it to 9360
      // and puts the marker on its left.
      if (side == 1 && W * 0.89 < v.RinkX) v.RinkX = RoundHalfEven(m.Left() + PW);
      if (side == 2 && W * 0.11 > v.RinkX) v.RinkX = RoundHalfEven(m.Left() - PW);
    }
    // At either edge the photo is held 40 inside the picture and the marker is moved to make room,
    // since it would otherwise be covered.
    if (v.RinkX < 40) {
      v.RinkX = 40;
      m.SetLeft(PW + 40);
    }
    if (W < PW + v.RinkX + 40) {
      v.RinkX = RoundHalfEven(W - 40 - PW);
      m.SetLeft(v.RinkX - MW - 40);
    }
    const int taker = (side == 1 || side == 2) ? g.FaceoffTakerPosition[side] : 0;
    // At a faceoff away from centre the taker's photo goes above his marker, in place of the
    // sideways position found so far. A taker of 0 means position 2.
    if (g.IceState.rfind("FACEOFF", 0) == 0 && g.IceState.rfind("FACEOFF-CENTER", 0) != 0 &&
        position == (taker == 0 ? 2 : taker)) {
      v.RinkX = RoundHalfEven(m.Left() + MW / 2 - PW / 2);
      v.RinkY = RoundHalfEven(m.Top() - PH - 30);
    }
  } else if (vertical == 1) {
    // On the upright rink both sides have the photo left of the marker. The lower limit comes from
    // the window's height, and the upper limit is applied last, so it wins when both are crossed.
    v.RinkX = RoundHalfEven(m.Left() - PW);
    if (v.RinkX < 40) {
      v.RinkX = 40;
      m.SetLeft(PW + 40);
    }
    v.RinkY = RoundHalfEven(m.Top() + m.Height() / 2 - PH / 2);
    if (f.Height() - 40 < PH + v.RinkY) v.RinkY = RoundHalfEven(f.Height() - PH - 40);
    if (v.RinkY < 40) v.RinkY = 40;
  }
}

// Sizes, loads and places the photo belonging to one marker. Whether it shows is built up in two
// stages: first the settings and the situation may allow it, then a series of tests can only take
// that away. Slot 0 stands for an empty position and hides the image.
void ShowMarkerPictures(int marker, int side, int position, int slot) {
  if (!ScreenDrawing()) return;
  EndPhotoFolderWithSeparator();
  const engine::GameState& g = engine::Game();
  if (g.PendingAction != "NONE" || marker < 1 || marker > kMarkers || slot < 0 || slot > 50) return;
  if ((side != 1 && side != 2) || position < 1 || position > 6) return;
  QvGamescreen& f = GameScreenForm();
  if (!f.oLab.Exists(marker) || !f.OlabImage.Exists(marker)) return;
  ViewState& v = View();
  const league::SetupRecord& set = Setup();
  const int L = Layout();
  ui::Label& m = f.oLab[marker];
  ui::Image& image = f.OlabImage[marker];
  v.MarkerWidth = static_cast<int>(RoundHalfEven(f.oLab[1].Width()));
  // Each product is kept as a whole number.
  long base = RoundHalfEven(f.oLab[1].Height() * (L == 0 ? 1.1 : 1.5));
  // Rounding at each stage affects the result. A marker 300 high on the upright rink gives 450,
  // size 2 makes it 675, and the height of 1012.5 is kept as 1012.
  if (set.PhotoSize[L] == 1) base = RoundHalfEven(base * 1.2);
  if (set.PhotoSize[L] == 2) base = RoundHalfEven(base * 1.5);
  v.PhotoBaseWidth = static_cast<int>(base);
  v.PhotoBaseHeight = static_cast<int>(RoundHalfEven(base * 1.5));
  const std::string& state = g.IceState;
  const bool faceoff = state.rfind("FACEOFF", 0) == 0;
  const bool centre = state.rfind("FACEOFF-CENTER", 0) == 0;
  const int takerRaw = g.FaceoffTakerPosition[side];
  const int taker = takerRaw == 0 ? 2 : takerRaw;
  auto hide = [&] { image.SetVisible(false); };
  // Away from centre only the two takers and the goalie markers can have a picture.
  if (faceoff && !centre && marker != 6 && marker != 12 && position != taker) return hide();
  if (slot == 0 || !m.Visible()) return hide();
  if (PendingHomeLineupHidden(side, position)) return;

  // PlaySideTable decides what position 6 is: 0 means a goalie in net, 1 an extra skater. With
  // another value it is neither, and neither photo rule applies.
  const bool goalieInNet = position == 6 && g.PlaySideTable[side] == 0;
  const bool skater = position <= 5 || (position == 6 && g.PlaySideTable[side] == 1);
  const league::PlayerRecord& p = teams::Slots().GamePlayers(side, slot);
  std::string tip = " " + league::Trim(p.FirstName.str()) + " " + league::Trim(p.LastName.str()) + " ";
  if (position <= 5 || goalieInNet) tip = " " + league::Labels().PositionAbbrev[position] + tip;
  else tip = " XA" + tip;
  image.SetToolTipText(tip);

  double F = 0.9;
  if (centre) F *= 1.4;
  if (state == "RUSH" || state == "OFFENSE-SHOOTER" || state == "PENALTY-SHOT" || state == "SHOOTOUT") F = 1.5;
  // The goalie's factor falls as the chosen size grows, because the base has already been
  // enlarged. Together they give 1.2, 1.32 and 1.5 times the unenlarged base for sizes 0, 1 and 2.
  if (goalieInNet) F = set.PhotoSize[L] == 2 ? 1.0 : set.PhotoSize[L] == 1 ? 1.1 : 1.2;
  const double PW = static_cast<double>(RoundHalfEven(v.PhotoBaseWidth * F));
  const double PH = static_cast<double>(RoundHalfEven(PW * 1.5));
  image.SetWidth(PW);
  image.SetHeight(PH);
  v.PhotoHeight = static_cast<int>(PH);  // the shot video sets markers clear of the photo

  image.SetPicture("");
  v.MarkerPictureLoaded[marker] = 0;
  const league::PlayerRecord* photoOwner = &p;
  if ((state == "SHOOTOUT" || state == "PENALTY-SHOT") && g.ShooterSlot >= 0 && g.ShooterSlot <= 51 &&
      (g.PuckSide == 1 || g.PuckSide == 2))
    photoOwner = &teams::Slots().GamePlayers(g.PuckSide, g.ShooterSlot);
  bool usable = ShowPicture(image, MediaPicture(league::Program().PhotoFolder, photoOwner->PhotoFile.str(), kPlayerPhotoRule));
  if (!usable && set.UseGenericPhotos == 1) {
    usable = true;  // the generic picture counts, whether or not it is on disk
    ShowPicture(image, GenericPicture(GenericElement(side, position, nullptr)));
  }
  if (usable) v.MarkerPictureLoaded[marker] = 1;
  // The uniform only replaces the picture. Whether anything shows still depends on the photo found
  // above.
  if (set.DisplayUniformInsteadOfPhoto == 1 && f.HiddenUniformImage.Exists(side) && f.HiddenUniformImage[side].Visible())
    image.SetPicture(f.HiddenUniformImage[side].Picture());

  const int O = set.SkaterPhotos[L];
  const int carrier = g.PlayStep;
  const int other = g.PuckSide == 1 ? 2 : 1;
  bool show = false;
  if (skater || (faceoff && position == taker)) {
    // Setting 1 allows the puck carrier in the OFFENSE states, setting 2 the whole side with the
    // puck. Either also allows the faceoff taker, and the other side during a shot or a rush. With
    // PuckSide 1, PlayStep 3 and setting 1, OFFENSE-ZONE allows only side 1's position 3.
    show = (O == 1 && state.rfind("OFFENSE", 0) == 0 && side == g.PuckSide && position == carrier) ||
           (O == 2 && side == g.PuckSide) || ((O == 1 || O == 2) && state == "OFFENSE-SHOOTER" && side == other) ||
           ((O == 1 || O == 2) && state == "RUSH" && side == other) || (O == 2 && state == "RUSH") ||
           ((O == 1 || O == 2) && faceoff && position == taker) || set.FixedPlayerDisplayLocations == 1;
  }
  if (centre) show = true;
  if (set.GoaliePhotos[L] == 1 && goalieInNet) show = true;
  const double W = f.IcePicture.ScaleWidth(), H = f.IcePicture.ScaleHeight();
  // From here on tests only withdraw permission. A photo needs a visible marker whose corner lies
  // within the picture.
  if (!m.Visible() || m.Left() < 0 || m.Left() > W || m.Top() < 0 || m.Top() > H) show = false;
  if (v.HiddenMarkerPositions(side, position) == 1 || !usable) show = false;
  // Needed again at this point because a centre faceoff allows everyone, even with photos switched
  // off.
  if ((marker == 6 || marker == 12) ? set.GoaliePhotos[L] == 0 : set.SkaterPhotos[L] == 0) show = false;
  if (faceoff && !centre && set.FixedPlayerDisplayLocations != 1 && skater && position != taker) show = false;
  // Of the positions 1 to 5, only the carrier survives, which overrides the wider permission given
  // to the other side above.
  if (state == "OFFENSE-SHOOTER" && position != 6 && (side == other || position != carrier)) show = false;
  if (state == "RUSH") {
    const auto& rush = g.SlotFlagA;
    const auto& back = g.SlotFlagB;
    // In a rush the side with the puck shows just its flagged positions, and the other side at
    // most its positions 4 and 5.
    if (side == g.PuckSide && position <= 6 && rush[std::min(position, 6)] != 1) show = false;
    if (side == other && position <= 3) show = false;
    if (side == other && (position == 4 || position == 5) && back[position] == 0) show = false;
  }
  if (f.ClickToShootCommand.Visible()) show = false;

  // Called even when the photo won't show, since it may also move the marker. The marker's place
  // is therefore read afterwards, and the cases below adjust the RinkX and RinkY it left.
  PlaceMarkerPhoto(marker, side, position, PW, PH);
  const double Lm = m.Left(), Tm = m.Top(), Wm = m.Width(), Hm = m.Height();
  if (centre && show) {
    if (L == 0) {
      v.RinkY = RoundHalfEven(Tm + Hm / 2 - PH / 2);
      v.RinkX = RoundHalfEven(side == 1 ? Lm - PW - 40 : Lm + Wm + 40);
    } else {
      v.RinkX = RoundHalfEven(Lm + Wm / 2 - PW / 2);
      v.RinkY = RoundHalfEven(side == 1 ? Tm - PH - 40 : Tm + Hm + 40);
    }
  }
  if (goalieInNet) {
    if (L == 0) {
      // A goalie's photo goes to his end of the rink image at the marker's height, or on the
      // upright rink beyond the marker by 0.7 of its height. This also replaces the centre faceoff
      // position.
      v.RinkX = RoundHalfEven(side == 1 ? 40 : f.IceImage.Width() - PW - 40);
      if (v.RinkX < 40) v.RinkX = 40;
      if (W < v.RinkX + PW + 40) v.RinkX = RoundHalfEven(W - PW - 40);
      v.RinkY = RoundHalfEven(Tm + Hm / 2 - PH / 2);
    } else {
      v.RinkX = RoundHalfEven(Lm + f.oLab[1].Width() / 2 - PW / 2);
      v.RinkY = RoundHalfEven(side == 1 ? Tm - PH - 0.7 * Hm : Tm + Hm + 0.7 * Hm);
    }
  }
  if (L == 1 && faceoff && !centre) {
    // The marker of the taker is compared by its number, as the layout has it.
    if (side == 1 && marker == g.FaceoffTakerPosition[1]) v.RinkY = RoundHalfEven(v.RinkY + f.oLab[1].Height());
    // Side 2's numbers start after 6, so its position 2 is marker 8.
    if (side == 2 && marker == g.FaceoffTakerPosition[2] + 6) {
      v.RinkX = RoundHalfEven(Lm + f.oLab[1].Width() + 20);
      v.RinkY = RoundHalfEven(v.RinkY - f.oLab[1].Height());
    }
  }
  // RinkX and RinkY are set either way, but a hidden image keeps its old place.
  if (show) image.Move(static_cast<double>(v.RinkX), static_cast<double>(v.RinkY));
  image.SetVisible(show);
  if (f.oLab.Exists(0)) f.oLab[0].SetVisible(false);
  if (f.OlabImage.Exists(0)) f.OlabImage[0].SetVisible(false);
}

void ShowGameUniforms(int side) {
  if (!ScreenDrawing() || (side != 1 && side != 2)) return;
  QvGamescreen& f = GameScreenForm();
  if (!f.HiddenUniformImage.Exists(side)) return;
  ui::Image& image = f.HiddenUniformImage[side];
  // Hidden first, so that a missing team or file leaves no old uniform showing.
  image.SetVisible(false);
  image.SetWidth(image.Height() * 0.666);
  // The side's team is left the current one.
  league::Program().CurrentTeam = league::Program().GameTeam[static_cast<std::size_t>(side)];
  const league::TeamRecord* team = GameTeamRecord(side);
  if (!team) return;
  const std::string path = MediaPicture(league::Program().UniformFolder, team->UniformFiles[side].str(), kUniformRule);
  if (path.empty()) return;
  // On the upright rink the uniform is parked out of sight yet still marked visible when it loads.
  // ShowMarkerPictures checks that flag before using the uniform in place of a photo, so hiding it
  // here would stop that.
  if (Setup().VerticalRink != 0) image.Move(-999, -999);
  image.SetVisible(ShowPicture(image, path));
}

void ShowGameLeagueLogo() {
  if (!ScreenDrawing()) return;
  ui::Image& image = GameScreenForm().LeagueLogoImage;
  // Clearing first means that a league without a usable logo file shows nothing, not the previous
  // logo.
  image.SetVisible(false);
  image.SetPicture("");
  const std::string path =
      MediaPicture(league::Program().LogoFolder, league::Rules().LeagueLogoFile.str(), kAnyPictureRule);
  if (!path.empty()) image.SetVisible(ShowPicture(image, path));
}

void ShowGameTeamLogo(int side) {
  if (!ScreenDrawing() || (side != 1 && side != 2)) return;
  QvGamescreen& f = GameScreenForm();
  if (!f.TeamImage.Exists(side)) return;
  ui::Image& image = f.TeamImage[side];
  image.SetPicture(GameScreenLinks().SkateImage);
  const league::TeamRecord* team = GameTeamRecord(side);
  if (!team) return;
  const std::string path = MediaPicture(league::Program().LogoFolder, team->LogoFile.str(), kTeamLogoRule);
  if (path.empty()) return;
  if (ShowPicture(image, path))
    image.SetVisible(true);
  else
    image.SetPicture(GameScreenLinks().SkateImage);
}

}  // namespace gamescreen
