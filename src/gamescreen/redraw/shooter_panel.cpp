// Redraw: the shooter panel over the rink, the puck beside the carrier on
// the upright rink, and the shooter of a shootout or penalty shot.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/game_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamescreen/media_files.h"
#include "gamescreen/panels/panel_figures.h"
#include "gamescreen/panels/panel_text.h"
#include "gamescreen/panels/panels.h"
#include "gamescreen/rink/rink_scene.h"
#include "gamescreen/redraw/redraw_sections.h"
#include "gamescreen/view_state.h"
#include "league/dice.h"
#include "league/labels.h"
#include "league/program_state.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "teams/team_slots.h"
#include "ui/number_text.h"

namespace gamescreen {

namespace {

using league::Trim;

// Read anew from the settings at each call, so a changed option shows at the next redraw.
const league::SetupRecord& Setup() { return league::Settings().ProgramSetup; }

// Callers pass either the engine's IceState or the view's DisplayState, two separate strings, so
// which one is tested matters at each call.
bool ShotFromTheSpot(const std::string& state) { return state == "SHOOTOUT" || state == "PENALTY-SHOT"; }

// Keeps a slot inside 0 to 51 before it indexes a player table: 51 stays 51, while 52 or -1
// becomes 0, the slot used for nobody.
int SlotOrNone(int slot) { return slot >= 0 && slot <= 51 ? slot : 0; }

const league::PlayerRecord& Player(int side, int slot) { return teams::Slots().GamePlayers(side, SlotOrNone(slot)); }

// The text right-aligned in width characters; a longer text keeps its end.
std::string RightIn(const std::string& text, std::size_t width) {
  if (text.size() >= width) return text.substr(text.size() - width);
  return std::string(width - text.size(), ' ') + text;
}

void ColourAs(ui::Control& c, long fore, long back) {
  c.SetForeColor(fore);
  c.SetBackColor(back);
}

void LayOutShooterGrid(ui::Grid& grid, const league::PlayerRecord& p) {
  const double w = grid.Width(), h = grid.Height();
  // The font follows the grid's width: 5400 wide gives size 10.
  grid.SetFontSize(w / 540);
  grid.Clear();
  // Rows and columns are only ever added, and before the fixed row and column are set and the
  // cells addressed.
  if (grid.Rows() < 4) grid.SetRows(4);
  if (grid.Cols() < 2) grid.SetCols(2);
  grid.SetFixedRows(1);
  grid.SetFixedCols(1);
  grid.SetColWidth(0, static_cast<int>(std::lround(0.15 * w)));
  grid.SetColWidth(1, static_cast<int>(std::lround(0.85 * w)));
  // The three stat rows take 0.27 of the height each and the heading the rest less a tenth of a
  // row: at a height of 1000 that is 270 each and 163, 973 in all, so the rows end just inside the
  // grid.
  const int row = static_cast<int>(std::lround(0.27 * h));
  for (int r = 1; r <= 3; ++r) grid.SetRowHeight(r, row);
  grid.SetRowHeight(0, static_cast<int>(std::lround(h - 3.1 * row)));
  static const char* const kSets[] = {"", "Real", "Replay", "Game"};
  // The set names share their index with SeasonStats, 1 to 3; the empty entry 0 only keeps the two
  // in step.
  for (int b = 1; b <= 3; ++b) grid.SetTextMatrix(b, 0, kSets[b]);
  grid.SetTextMatrix(0, 1, " GP   G Ast Pts PIM  +/-    S%");
  for (int b = 1; b <= 3; ++b) grid.SetTextMatrix(b, 1, ShooterStatRow(p.SeasonStats[b]));
}

void PlaceShooterPanel(QvGamescreen& f, const std::string& state, int puckSide) {
  ViewState& v = View();
  ui::PictureBox& panel = f.PlayerShootPicture;
  const double W = f.IcePicture.Width(), H = f.IcePicture.Height(), w = panel.Width(), h = panel.Height();
  // The centred left edge is stored in the view state even when neither side has the puck; the
  // panel itself then stays where it was.
  v.RinkX = std::lround(W / 2 - w / 2);
  if (puckSide != 1 && puckSide != 2) return;
  if (Setup().VerticalRink != 1) {
    panel.Move(puckSide == 1 ? 90 : W - w - 120, std::round(H / 2 - h / 2));
  } else if (ShotFromTheSpot(state)) {
    // From the spot the panel stands 1200 further in from the rink's end than for a set-up shot:
    // 1700 instead of 500 for side 1, and the same distance from the foot for side 2.
    panel.Move(v.RinkX, puckSide == 1 ? 1700 : H - h - 500 - 1200);
  } else {
    panel.Move(v.RinkX, puckSide == 1 ? 500 : H - h - 500);
  }
}

// The scoring labels of a set-up shooter and the defender who covers him.
void ShowScoringLabels(QvGamescreen& f, const league::PlayerRecord& p, int other) {
  const engine::GameState& g = engine::Game();
  auto label = [&](int k, const std::string& text) {
    if (f.ShooterScoringLabel.Exists(k)) f.ShooterScoringLabel[k].SetCaption(text);
  };
  label(1, "Score-Out: " + std::to_string(p.ScoringOutsideRating));
  label(2, "Score-In: " + std::to_string(p.ScoringInsideRating));
  // 0 shows the other side's goalie, taken from ice position 6, and 1 shows that there is none;
  // with another value label 3 keeps its last caption.
  if (g.PlaySideTable[other] == 0)
    label(3, "Goalie: " + OneDecimal(Player(other, g.OnIce(6, other)).GoalieRating / 10.0));
  else if (g.PlaySideTable[other] == 1)
    label(3, "Goalie: none");
  label(4, "Skating: " + std::to_string(p.SkatingRating));
  label(5, "Passing: " + std::to_string(p.PassingRating));
  const league::PlayerRecord& defender = Player(other, g.DefenderSlot);
  // Ratings are held in tenths: 87 is shown from 8.7 and 100 from 10.0, while 101 and above all
  // read "10+".
  const std::string rating = defender.DefenseRating >= 101 ? "10+" : OneDecimal(defender.DefenseRating / 10.0);
  f.PlayPotentialLabel.SetCaption("Defended by " + Trim(defender.ShortName.str()) + " " + rating);
  // Markers 1 to 6 belong to side 1 and 7 to 12 to side 2, so 6 and 12 are the goalies; the label
  // borrows the defending side's colours from its goalie's marker.
  const ui::Label& goalie = f.oLab[other == 1 ? 6 : 12];
  ColourAs(f.PlayPotentialLabel, goalie.ForeColor(), goalie.BackColor());
}

// The endings of the photo of a shooter from the penalty spot ("JPEG"
// takes ".JPEG" in).
const PictureRule kSpotShooterPhotoRule{{".JPG", ".BMP", "JPEG"}, 0, 11};

// The endings of a shooter's photo on the rink view of a set-up shot.
const PictureRule kRinkViewPhotoRule{{".BMP", ".JPG", "JPEG", ".GIF"}, 0, 11};

// The shooter's photo in place of his team's picture: a file of the photo
// folder with a picture ending, longer than 10 bytes. A name of another
// ending keeps the team's picture, or, with genericWhenMissing, falls back
// as a photo too short would.
void ShowShooterPhoto(QvGamescreen& f, const league::PlayerRecord& p, const PictureRule& rule,
                      bool genericWhenMissing) {
  ui::Image& image = f.PlayerShootImage;
  // Only the endings of the rule are passed on, with its two figures set to 0. The length is
  // tested below instead, which lets a name without a usable file be told apart from a photo that
  // is too short.
  const PictureRule named{rule.Endings, 0, 0};
  const std::string path = MediaPicture(league::Program().PhotoFolder, p.PhotoFile.str(), named);
  // Returning here keeps whatever the image already holds, so callers must put the team's picture
  // and a square shape in place first.
  if (path.empty() && !genericWhenMissing) return;
  std::error_code ec;
  const auto bytes = path.empty() ? 0 : std::filesystem::file_size(path, ec);
  // The error code has to be tested as well as the length: on failure file_size returns the
  // largest value of its type, which would pass as a long file.
  if (!ec && bytes > 10) {
    std::string picture;
    try {
      picture = ui::LoadPicture(path);
    } catch (const std::exception&) {
      picture.clear();
    }
    // An unreadable photo leaves the team's picture; on the rink view it
    // still takes the photo's shape.
    if (picture.empty() && !genericWhenMissing) return;
    if (!picture.empty()) image.SetPicture(picture);
    image.SetVisible(true);
    image.SetWidth(std::round(0.666 * image.Height()));
    return;
  }
  // Reached for a photo that is too short or whose size can't be read, and, with
  // genericWhenMissing, for a missing one. The generic picture is tried only when the option is
  // on.
  const std::string generic = Setup().UseGenericPhotos == 1 ? GenericPicture(1) : "";
  if (!generic.empty() && ShowPicture(image, generic)) {
    image.SetWidth(std::round(0.66 * image.Height()));
    return;
  }
  // Nothing replaced the team's picture, so the image goes back to the square shape used for it.
  image.SetWidth(image.Height());
}

void PresentShooter(QvGamescreen& f, int puck) {
  const engine::GameState& g = engine::Game();
  for (int k = 1; k <= kMarkers; ++k) {
    // The goalies' markers stay as they are; the ten skaters' markers and their shapes are hidden.
    if (k == 6 || k == 12) continue;
    f.oLab[k].SetVisible(false);
    f.OlabShape[k].SetVisible(false);
  }
  const league::PlayerRecord& p = Player(puck, g.ShooterSlot);
  const league::TeamRecord* team = GameTeamRecord(puck);
  f.PlayCallLabel.SetCaption(Trim(p.FirstName.str()) + " " + Trim(p.ShortName.str()) + " (" +
                             (team != nullptr ? Trim(team->Abbrev.str()) : "") + ") now shooting");
  f.PlayerShootRatingLabel.SetCaption("Breakaway " + SignedNumber(p.PenaltyShotRating));
  ui::Image& image = f.PlayerShootImage;
  image.SetPicture(f.TeamImage[puck].Picture());
  image.SetVisible(true);
  image.SetWidth(image.Height());
  // The team's picture set above stays when no shooter is chosen, that is for slot 0 or below.
  if (g.ShooterSlot >= 1) ShowShooterPhoto(f, p, kSpotShooterPhotoRule, false);
}

// On the upright rink the puck sits at a corner of the carrier's marker.
void PlaceCarrierPuckUpright(QvGamescreen& f, int puck) {
  const engine::GameState& g = engine::Game();
  const int step = g.PlayStep;
  if (ShotFromTheSpot(g.IceState) || step < 1 || step > 6) return;
  const double P = std::round(f.PuckShape.Height());
  // Corner 1 is the marker's lower right and corner 2 its upper left; each side starts with the
  // corner of its own number.
  int corner = puck;
  const ui::Label& m = f.oLab[MarkerOf(puck, step)];
  const std::string& state = View().DisplayState;
  if (state == "OFFENSE-ZONE" || state == "OFFENSE-SHOOTER") {
    // Past the other goalie's marker the puck goes to the other corner.
    if (puck == 1 && m.Top() > f.oLab[12].Top()) corner = 2;
    if (puck == 2 && m.Top() < f.oLab[6].Top()) corner = 1;
  }
  if (Setup().VerticalRink != 1) return;
  // The size is read from marker 1 and the place from the carrier's own marker. With a puck of
  // 100, corner 1 lets it stand out 20 to the right and 60 below; corner 2 lets it stand out 20 to
  // the left and 50 above.
  const double W = f.oLab[1].Width(), H = f.oLab[1].Height();
  if (corner == 1)
    f.PuckShape.Move(std::round(m.Left() + W - P + P / 5), std::round(m.Top() + H - 0.4 * P));
  else
    f.PuckShape.Move(std::round(m.Left() - P / 5), std::round(m.Top() - P / 2));
}

}  // namespace

void ShowSituationPictures(QvGamescreen& f) {
  const engine::GameState& g = engine::Game();
  const std::string& state = View().DisplayState;
  // A puck side other than 2 counts as side 1, so the tables indexed by side below never see 0.
  const int puck = g.PuckSide == 2 ? 2 : 1;
  if (state == "RUSH") {
    std::string list;
    for (int k = 1; k <= 6; ++k)
      if (g.SlotFlagA[k] == 1) list += Trim(Player(puck, g.OnIce(k, puck)).ShortName.str()) + " - ";
    // Each name brings its own " - ", so the last dash must go: "A - B - " is trimmed to "A - B
    // -", loses the dash, and is trimmed again to "A - B". Without rushers the list stays empty
    // and the caption is just blanks.
    list = Trim(list);
    if (!list.empty() && list.back() == '-') list.pop_back();
    f.RushPlayersLabel.SetCaption(" " + Trim(list) + " ");
    ColourAs(f.RushPlayersLabel, f.TeamLabel[puck].ForeColor(), f.TeamLabel[puck].BackColor());
    return;
  }
  if (state != "PENALTY-SHOT" && state != "OFFENSE-SHOOTER") return;
  const league::PlayerRecord& p = Player(puck, g.ShooterSlot);
  ui::Image& image = f.PlayerShootImage;
  // The team's picture goes in before the photo is tried, because ShowShooterPhoto may leave the
  // image's picture untouched.
  image.SetPicture(f.TeamImage[puck].Picture());
  image.SetWidth(image.Height());
  image.SetVisible(true);
  ShowShooterPhoto(f, p, kRinkViewPhotoRule, true);
  if (state == "PENALTY-SHOT")
    f.PlayerShootRatingLabel.SetCaption("Breakaway" + SignedNumber(p.PenaltyShotRating));
  else
    f.PlayerShootRatingLabel.SetCaption("Inside" + SignedNumber(p.ScoringInsideRating) + "  Outside" +
                                        SignedNumber(p.ScoringOutsideRating));
}

std::string ShooterStatRow(const league::StatLine& s) {
  // The widths 3, 4, 4, 4, 4, 5 and 6 match the heading that LayOutShooterGrid writes; change both
  // together or the columns drift apart. RightIn cuts a figure that is too wide from the left, so
  // 1234 in 3 places would read "234".
  std::string row = RightIn(SignedNumber(s.GamesPlayed), 3) + RightIn(SignedNumber(s.Goals), 4) +
                    RightIn(SignedNumber(s.Assists), 4) + RightIn(SignedNumber(s.Goals + s.Assists), 4) +
                    RightIn(SignedNumber(s.PenaltyMinutes), 4) + RightIn(SignedNumber(s.PlusMinus), 5);
  // The shots test prevents a division by zero, and a player without goals gets no percentage at
  // all. 12 goals on 90 shots give 13.33, written as "13.3" in 6 places.
  if (s.ShotsOnGoal >= 1 && s.Goals * 100.0 / s.ShotsOnGoal > 0) {
    row += RightIn(ui::FormatFixed(s.Goals * 100.0 / s.ShotsOnGoal, 1), 6);
  }
  return row;
}

std::string ShooterNameCaption(const league::PlayerRecord& p, const std::string& position, bool uniformNumbers) {
  // The outer Trim removes the blank left at the end when the position is empty.
  std::string caption = Trim(Trim(p.FirstName.str()) + " " + Trim(p.LastName.str()) + " " + position);
  const std::string number = Trim(p.UniformNumber.str());
  // atoi gives 0 for "0" and "00" as well as for text that is no number, so those two are accepted
  // by name.
  if (uniformNumbers && !number.empty() && (number == "0" || number == "00" || std::atoi(number.c_str()) > 0))
    caption = number + " " + caption;
  return caption;
}

void ShowShooterPanel(QvGamescreen& f) {
  const engine::GameState& g = engine::Game();
  const std::string& state = View().DisplayState;
  const int puck = g.PuckSide == 2 ? 2 : 1;
  const int other = puck == 1 ? 2 : 1;
  // Hidden first, so that every situation without a shooter leaves the panel off.
  f.PlayerShootPicture.SetVisible(false);
  const league::PlayerRecord& p = Player(puck, g.ShooterSlot);
  if (state == "OFFENSE-SHOOTER" || ShotFromTheSpot(state)) {
    const league::TeamRecord* team = GameTeamRecord(puck);
    // Without a team record both colours are 0 and the team texts below are empty.
    const long fore = team != nullptr ? team->HomeForeColor : 0, back = team != nullptr ? team->HomeBackColor : 0;
    ColourAs(f.PlayerShootLabel, fore, back);
    std::string position = g.PlayStep >= 1 && g.PlayStep <= 6 ? league::Labels().PositionAbbrev[g.PlayStep] : "";
    // The tests run in order and the later one wins: "XA" for step 6 replaces a position cleared
    // just before, and a shootout in the engine's state clears even that.
    if (ShotFromTheSpot(state)) position.clear();
    if (g.PlayStep == 6) position = "XA";
    if (g.IceState == "SHOOTOUT") position.clear();
    f.PlayerShootLabel.SetCaption(ShooterNameCaption(p, position, Setup().DisplayUniform == 1));
    ColourAs(f.TeamPlayerShootLabel, fore, back);
    f.TeamPlayerShootLabel.SetCaption(team != nullptr ? Trim(team->Nickname.str()) : "");
    f.PlayerShootAbbrevLabel.SetCaption(team != nullptr ? Trim(team->Abbrev.str()) : "");
    ColourAs(f.PlayerShootAbbrevLabel, fore, back);
    ui::Grid& grid = f.PlayerShootGrid;
    grid.SetForeColorFixed(fore);
    grid.SetBackColorFixed(back);
    grid.SetBackColorBkg(back);
    LayOutShooterGrid(grid, p);
    PlaceShooterPanel(f, state, g.PuckSide);
    f.PlayerShootPicture.SetVisible(true);
  }
  if (state == "OFFENSE-SHOOTER") ShowScoringLabels(f, p, other);
}

// This redraw step writes to the engine's state: PlayStep (the carrier's ice position, 1 to 6),
// ShooterSlot and ActorName. The carrier must be settled before the puck is placed and the shooter
// presented, since both read these values.
void ShowPuckCarrierAndShooter(QvGamescreen& f) {
  engine::GameState& g = engine::Game();
  const int puck = g.PuckSide == 2 ? 2 : 1;
  auto& names = teams::Weights().PlayerShortNames;
  // The carrier: the shooter's position when the play left none.
  if (g.PlayStep == 0)
    for (int k = 1; k <= 6; ++k)
      if (g.OnIce(k, puck) == g.ShooterSlot) {
        // The loop runs on after a match, so the highest matching position wins. With ShooterSlot
        // 0 an empty position matches too, which is why the test below also asks for a player
        // there.
        g.PlayStep = k;
        g.ActorName = names(puck, SlotOrNone(g.ShooterSlot));
      }
  // In the back zones a carrier not on the ice is one of the defencemen, by
  // the game's dice.
  const std::string& state = View().DisplayState;
  const bool known = g.PlayStep >= 1 && g.PlayStep <= 6 && g.OnIce(g.PlayStep, puck) != 0;
  if ((state == "DEFENSE-ZONE" || state == "NEUTRAL-ZONE") && !known) {
    // Once a player is found on the drawn position, later redraws see the carrier as known and
    // don't draw again; an empty position leads to a new draw.
    g.PlayStep = league::RandomInt(2) + 3;
    g.ShooterSlot = g.OnIce(g.PlayStep, puck);
  }
  // The player on the carrier's position carries the puck and is the one
  // the lines name.
  if (!ShotFromTheSpot(g.IceState) && g.PlayStep >= 1 && g.PlayStep <= 6) {
    // In a shootout or penalty shot this is skipped, so the chosen shooter isn't replaced by
    // whoever holds the carrier's position.
    g.ShooterSlot = g.OnIce(g.PlayStep, puck);
    g.ActorName = names(puck, SlotOrNone(g.ShooterSlot));
  }
  PlaceCarrierPuckUpright(f, puck);
  ShowPenaltyBox();
  if (ShotFromTheSpot(View().DisplayState)) PresentShooter(f, puck);
}

}  // namespace gamescreen
