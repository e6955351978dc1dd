/*
 * Draws one step of a play on the rink: ShowPlayStep reads the engine's step arrays at index k and
 * places the shooter, puck, defender, screening attacker, goalies and pictures. One Stage runs
 * through the helpers, and each uses what earlier ones left in it, so their order is fixed:
 * GoaliesAndNets, then the horizontal or the upright set, then pictures and captions. Points for
 * the net, a block and a deflection go to View() and outlive the step. TakePlayStartSnapshot holds
 * the line, captions and visibility that the last stage puts back.
 */
#include "gamescreen/video/play_step.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <string>

#include "engine/lineups/lineups.h"
#include "engine/commentary/phrase_table.h"
#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "gamescreen/media_files.h"
#include "gamescreen/panels/panels.h"
#include "gamescreen/video/rink_motion.h"
#include "gamescreen/video/step_texts.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/setup_file.h"
#include "teams/team_slots.h"

namespace gamescreen {

namespace {

// Where two of these draws enter one expression, this file stores them in named variables first.
// C++ leaves the evaluation order of operands open but runs declarators left to right, so a given
// dice state keeps giving the same picture.
double Rnd() { return league::RandomDraw(); }

// Such a step shows one skater against a goalie. He is drawn with marker 1 whichever side shoots,
// so every place that works out a marker number has to ask this first.
bool AttemptStep(const std::string& ice) { return ice == "SHOOTOUT" || ice == "PENALTY-SHOT"; }

// The values the stages of one step hand on (the Parts' locals).
struct Stage {
  // Side is the attacking team and defending the other one. A marker's number is (side - 1) * 6 +
  // position, so 1 to 6 belong to side 1 and 7 to 12 to side 2, with the goalies at 6 and 12.
  int k = 0, side = 1, defending = 2;
  int player = 0;  // on-ice position of the step's player
  int marker = 0;
  double W = 0, H = 0, aspect = 1, w = 0, h = 0;
  int rinkX = 0, rinkY = 0;
  // Added to a position to give the defending team's marker: 6 while side 1 attacks, 0 once a
  // helper has seen that side 2 does.
  int defenderOffset = 6;
  // The goalie's share, out of 4, in the mix that places the defender between goalie and shooter;
  // 2 is half way.
  double defenderWeight = 2;
  int puckHand = 2;
};

const league::PlayerRecord& PlayerOf(int side, int slot) { return teams::Slots().GamePlayers(side, slot); }

// The range test comes first, so an empty or out-of-range slot is never looked up and counts as no
// goalie.
bool IsGoalie(int side, int slot) { return slot >= 1 && slot <= 51 && PlayerOf(side, slot).PositionFlags[5] == 1; }

// A photo is usable when its bare name ends in a picture extension and the
// file in the photo folder holds at least 20 bytes.
std::string UsablePhoto(const league::PlayerRecord& p) {
  // The shortest name that passes has six characters, such as "ab.jpg". The tail is the last four,
  // which is why "JPEG" is compared without its dot. The plain-name test precedes the joining with
  // the folder, and a size that cannot be read counts as no photo.
  const std::string name = league::Trim(std::string(p.PhotoFile));
  if (name.size() < 6) return "";
  const std::string tail = league::UpperCase(name.substr(name.size() - 4));
  if (tail != ".BMP" && tail != ".JPG" && tail != "JPEG" && tail != ".GIF") return "";
  if (!league::IsPlainFileName(name) || league::Program().PhotoFolder.empty()) return "";
  std::error_code ec;
  const std::filesystem::path file = league::ResolvePlainName(league::ToPath(league::Program().PhotoFolder), name);
  const auto size = std::filesystem::file_size(file, ec);
  return !ec && size >= 20 ? file.string() : "";
}

void ShootoutPicture(QvGamescreen& f, const Stage& st) {
  const league::SetupRecord& setup = league::Settings().ProgramSetup;
  // Photo settings are kept per orientation: element 1 for the upright rink, element 0 for the
  // horizontal one.
  const int o = setup.VerticalRink == 1 ? 1 : 0;
  const int slot = engine::Game().StepShooter[st.k];
  ui::Image& picture = f.OlabImage[1];
  picture.SetPicture("");
  const std::string photo = slot >= 0 && slot <= 51 ? UsablePhoto(PlayerOf(st.side, slot)) : "";
  if (!photo.empty()) {
    picture.SetPicture(photo);
    picture.SetVisible(setup.SkaterPhotos[o] >= 1);
    return;
  }
  picture.SetVisible(false);
  // Marker 1 stands for position 1: the generic skater picture.
  if (setup.UseGenericPhotos == 1 && setup.SkaterPhotos[o] >= 1) {
    ShowPicture(picture, GenericPicture(1));
    picture.SetVisible(true);
  }
}

void ShowClock(QvGamescreen& f, int k) {
  const engine::GameState& g = engine::Game();
  const std::string text = StepClockText(g.VideoStepClock[k], g.ClockTenths);
  // A step without a clock text leaves both labels and the program's message as the previous step
  // set them.
  if (text.empty()) return;
  f.ClockLabel.SetCaption(text);
  f.ExtraPbpHeader.SetCaption(text);
  league::Program().MessageText = text;
}

void Ring(QvGamescreen& f, int m) { RingMarker(f.oLab[m], f.OlabShape[m]); }

// The screening attacker at the stage's spot; a marker without a caption
// stays hidden.
void PlaceScreeningAttacker(QvGamescreen& f, int marker, const Stage& st) {
  ui::Label& attacker = f.oLab[marker];
  attacker.Move(st.rinkX, st.rinkY);
  Ring(f, marker);
  attacker.SetVisible(!league::Trim(attacker.Caption()).empty());
}

// Goalies, nets and the stage values shared by both orientations.
void GoaliesAndNets(QvGamescreen& f, Stage& st, bool upright) {
  const engine::GameState& g = engine::Game();
  ViewState& v = View();
  const league::SetupRecord& setup = league::Settings().ProgramSetup;
  if (upright) {
    for (int m = 1; m <= 12; ++m) {
      f.oLab[m].SetVisible(false);
      f.OlabShape[m].SetVisible(false);
    }
  } else {
    f.oLab[6].SetVisible(true);
    f.oLab[12].SetVisible(true);
  }
  f.OlabShape[6].SetVisible(f.oLab[6].Visible());
  f.OlabShape[12].SetVisible(f.oLab[12].Visible());
  // The ice picture can be taller than its frame. For side 1 its bottom edge is put on the
  // frame's, for side 2 its top edge: ice 1400 high in a frame of 600 goes to -800 or to 0.
  f.IceImage.Move(f.IceImage.Left(), st.side == 1 ? st.H - f.IceImage.Height() : 0);
  st.defending = st.side == 1 ? 2 : 1;
  const double ph = v.PuckHeight;
  if (!upright) {
    st.rinkY = RinkRound(st.H * 0.5 - st.h * 0.5);
    st.rinkX = RinkRound(st.W * 0.925 - st.w * 0.6);
    v.NetPuckX = st.rinkX;
    v.NetPuckY = RinkRound(st.rinkY - ph * 0.5);
  } else {
    st.rinkX = RinkRound(st.W * 0.5 - st.w * 0.5);
    v.NetPuckX = st.rinkX;
    if (st.side == 1) {
      // H times aspect is practically W, so the goalie's distance from the end is a share of the
      // width. With W 500, H 800 and a marker 20 high his top comes to 800 - 80 - 20 = 700; the
      // branch for side 2 gives 95.
      st.rinkY = RinkRound(st.H * (1 - st.aspect * 0.16) - f.oLab[12].Height());
      v.NetPuckY = RinkRound(st.rinkY - ph * 0.5);
      f.oLab[12].Move(st.rinkX, st.rinkY);
      f.oLab[12].SetVisible(true);
      f.oLab[6].SetVisible(!IsGoalie(1, v.OnIceAtPlayStart(1, 6)));  // an extra attacker stands there
    } else {
      st.rinkY = RinkRound(st.H * st.aspect * 0.19);
      v.NetPuckY = RinkRound(st.h + st.rinkY - ph * 0.5);
      f.oLab[6].Move(st.rinkX, st.rinkY);
      f.oLab[6].SetVisible(true);
      f.oLab[12].SetVisible(!IsGoalie(2, v.OnIceAtPlayStart(2, 6)));
    }
  }
  Ring(f, 6);
  Ring(f, 12);
  const int goalieMarker = (st.defending - 1) * 6 + 6;
  if (upright) {
    // NetPuckX and NetPuckY are already set, so they keep the goalie's first place while his
    // marker is now pushed on towards his end of the rink. On a penalty shot or shootout step
    // marker 1 is moved instead and the goalie stays.
    const int m = AttemptStep(g.StepIceState[st.k]) ? 1 : goalieMarker;
    ui::Label& marker = f.oLab[m];
    const double y = st.defending == 1 ? marker.Top() - v.PhotoHeight - 10 : marker.Top() + marker.Height() + 10;
    marker.Move(RinkRound(st.W / 2 - marker.Width() / 2), RinkRound(y));
    if (setup.GoaliePhotos[1] == 1) {
      ui::Label& goalie = f.oLab[goalieMarker];
      ui::Image& picture = f.OlabImage[goalieMarker];
      const double py = st.defending == 1 ? st.H * 0.05 : st.H * 0.95 - picture.Height();
      picture.Move(RinkRound(goalie.Left() + goalie.Width() / 2 - picture.Width() / 2), RinkRound(py));
      picture.SetVisible(g.PlaySideTable[st.defending] != 1 && setup.GoaliePhotos[1] == 1);
      Ring(f, goalieMarker);
    }
  }
  // The shooter matched no position on the ice, but the lanes and offsets further on need one.
  if (st.player == 0) st.player = 1;
  st.puckHand = 2;
  if (st.player == 2 && league::RandomInt(2) == 1) st.puckHand = 1;
  st.defenderOffset = 6;
  const double r1 = Rnd(), r2 = Rnd();
  // Lies between 1 and 3, so an ordinary defender stands somewhere from a quarter to three
  // quarters of the way to his goalie.
  st.defenderWeight = 2 + r1 - r2;
}

// The depth of a shot at an empty net, along a rink `depth` long: both
// dice are drawn on every such step.
int EmptyNetDepth(const std::string& result, double depth, double markerHeight) {
  // Later tests overwrite earlier ones, so the last one decides. With depth 1200, marker height 20
  // and draws of 0.5 the three places are 960, 840 and 1150; a MISS always ends at the last of
  // them, two to three marker heights short of the end.
  int y = RinkRound((0.75 + 0.1 * Rnd()) * depth);
  const int nearer = league::RandomInt(4);
  if (result == "GOAL" || nearer == 1) y = RinkRound((0.65 + 0.1 * Rnd()) * depth);
  const int wide = league::RandomInt(2);
  if (result == "MISS" || wide == 1) y = RinkRound(depth - (2 + Rnd()) * markerHeight);
  return y;
}

// The horizontal shooter's spot.
void HorizontalShooterSpot(QvGamescreen& f, Stage& st) {
  const engine::GameState& g = engine::Game();
  ViewState& v = View();
  const int k = st.k;
  const double W = st.W, H = st.H, h = st.h;
  double x = st.side == 1 ? W * 0.69 : W * 0.28;
  v.MarkerWidth = RinkRound(f.oLab[1].Width());
  int y = RinkRound(H * 0.5 - h * 0.5);
  int lane = 0;
  // The lane is the direction of the sideways shift, -1 up and 1 down, and mirrors with the
  // attacking side. Position 2 keeps 0 and stays near the middle.
  if (st.player == 1 || st.player == 4) lane = st.side == 1 ? -1 : 1;
  if (st.player == 3 || st.player == 5) lane = st.side == 1 ? 1 : -1;
  const std::string& call = g.StepPlayCall[k];
  if (call == "PENALTY-SHOT" || call == "SHOOTOUT" || call == "RUSH") {
    x = st.side == 1 ? W * 0.74 : W * 0.22;
  } else {
    const int range = g.StepShotRange[k];
    if (range == 99) {
      // Along the rink's length W / 0.9999: on a wide picture the clamp
      // below keeps the shooter on the ice.
      y = EmptyNetDepth(g.StepResult[k], H * st.aspect, h);
    } else {
      const double spread = range == 2 ? 0.08 : 0.07;
      const double a = Rnd(), b = Rnd();
      y = RinkRound(y + a * spread * H - b * spread * H);
      // One draw scales the sideways shift, whose reach grows with the range: up to 0.15 H at
      // range 1, 0.05 to 0.37 H at range 2 and 0.13 to 0.48 H beyond. With H 600, lane -1 and a
      // draw of 0.5 the last case moves y from 290 to 107.
      const double r3 = Rnd();
      if (range == 1) {
        y = RinkRound(y + lane * r3 * 0.15 * H);
        x = st.side == 1 ? W * 0.83 : W * 0.14;
        if (g.StepShooterSpot[k] == 1) {
          const double ih = f.IceImage.Height();
          x = st.side == 1 ? f.IceImage.Width() - 1.3 * h : 0.3 * h;
          // The shooter's marker has not been moved for this step yet, so its present half of the
          // rink decides whether he appears above or below the middle.
          y = RinkRound(ih * 0.5 > f.oLab[std::clamp(st.marker, 0, 13)].Top() ? ih * 0.35 - h : ih * 0.65);
        }
      } else if (range == 2) {
        y = RinkRound(y + lane * H * (0.05 + 0.32 * r3));
        x = st.side == 1 ? W * 0.76 : W * 0.21;
      } else {
        y = RinkRound(y + lane * H * (0.13 + 0.35 * r3));
        x = st.side == 1 ? W * 0.68 : W * 0.29;
      }
    }
  }
  // A rebound drops the spot found from the range and puts the shooter three to four marker
  // heights out from the goalie. With the goalie of side 2 at 1100, h 20 and b 0.5, x is 1100 - 70
  // = 1030.
  if (g.StepRebound[k] == 1) {
    const int d = st.defending;
    const double a = Rnd(), b = Rnd();
    y = RinkRound(v.GoalieMarkerTop[d] + a * h);
    x = d == 1 ? v.GoalieMarkerLeft[d] + (3 + b) * h : v.GoalieMarkerLeft[d] - (3 + b) * h;
  }
  if (g.StepBadAngle[k] == 1) {
    int board = 1;
    if (st.player == 3 || st.player == 5) board = 2;
    if (st.player == 2 && league::RandomInt(2) == 1) board = 2;
    if (st.side == 2) board = board == 2 ? 1 : 2;
    const bool upper = st.side == 1 ? board == 1 : board == 2;
    // The shot moves a tenth of the height outward and at least into the outer quarter. With H 600
    // a y of 290 becomes 230 and is then cut to 150, while 180 becomes 120 and stays.
    if (upper) {
      y = RinkRound(y - 0.1 * H);
      if (y > 0.25 * H) y = RinkRound(0.25 * H);
    } else {
      y = RinkRound(y + 0.1 * H);
      if (y < 0.75 * H) y = RinkRound(0.75 * H);
    }
  }
  const double a = Rnd(), b = Rnd();
  st.rinkX = RinkRound(RinkRound(x) + a * 0.03 * W - b * 0.03 * W);
  // These limits come after every case above, since the range shifts, the empty-net depth and the
  // rebound can each leave the ice. y is the marker's top edge, so its height still has to fit
  // below 0.91 H.
  if (y < 0.05 * H) y = RinkRound(0.05 * H);
  if (y > 0.91 * H) y = RinkRound(0.91 * H);
  st.rinkY = y;
  if (st.marker == 0) st.marker = (st.side - 1) * 6 + st.player;
  if (st.marker == 0) st.marker = 1;
}

void PuckAgainst(QvGamescreen& f, const ui::Label& m, int side) {
  const double pW = f.PuckShape.Width(), pH = f.PuckShape.Height();
  // The puck is centred on the marker's height and overlaps the edge facing the attacked net by
  // 0.3 of its own width. A marker at 500, 40 wide, with a puck 10 wide gives 537 for side 1 and
  // 493 for side 2.
  const double y = m.Top() + m.Height() / 2 - pH / 2;
  if (side == 1)
    f.PuckShape.Move(RinkRound(m.Left() + m.Width() - 0.3 * pW), RinkRound(y));
  else if (side == 2)
    f.PuckShape.Move(RinkRound(m.Left() - pW + 0.3 * pW), RinkRound(y));
}

// The carrier, the puck at his stick and the defender in the shot's way.
void HorizontalCarrierAndDefender(QvGamescreen& f, Stage& st) {
  const engine::GameState& g = engine::Game();
  ViewState& v = View();
  const int k = st.k;
  if (AttemptStep(g.StepIceState[k])) st.marker = 1;
  ui::Label& carrier = f.oLab[st.marker];
  carrier.Move(st.rinkX, st.rinkY);
  Ring(f, st.marker);
  carrier.SetVisible(true);
  f.OlabShape[st.marker].SetVisible(true);
  v.PuckHeight = RinkRound(f.PuckShape.Height());
  PuckAgainst(f, carrier, st.side);
  const int defender = g.StepDefender[k];
  if (defender < 1 || defender > 6) return;
  if (st.side == 2) st.defenderOffset = 0;
  // A weight of 3 to 4 holds the defender close to his goalie on these plays.
  if (g.StepIceState[k] == "RUSH" || g.StepPlayCall[k] == "PENETRATE") st.defenderWeight = 3 + Rnd();
  const double wgt = st.defenderWeight;
  // With the goalie at 1100 and the carrier at 800, weight 2 gives 950 and weight 3.5 gives
  // 1062.5. The limits that follow keep the defender out of the goalie's end, and name labels give
  // him a fixed column instead.
  double x = (v.GoalieMarkerLeft[st.defending] * wgt + (4 - wgt) * carrier.Left()) / 4;
  const double y = (v.GoalieMarkerTop[st.defending] * wgt + (4 - wgt) * carrier.Top()) / 4;
  if (st.defending == 1 && 0.13 * st.W > x) x = 0.13 * st.W;
  if (st.defending == 2 && x > 0.86 * st.W) x = 0.86 * st.W;
  if (v.NameLabelMode == 1) x = st.defending == 1 ? 0.15 * st.W : 0.85 * st.W;
  st.rinkX = RinkRound(x);
  st.rinkY = RinkRound(y);
  const int m = defender + st.defenderOffset;
  f.oLab[m].Move(st.rinkX, st.rinkY);
  f.oLab[m].SetVisible(true);
  Ring(f, m);
}

// The puck at the shooter once more, the block point and the screening
// attacker in front of the attacked net.
void HorizontalBlockAndScreen(QvGamescreen& f, Stage& st) {
  const engine::GameState& g = engine::Game();
  ViewState& v = View();
  const int k = st.k;
  // NameLabelRows and NameLabelSpacing may have moved the shooter since the puck was first placed,
  // so the puck is set again from where his marker stands now. This has to stay behind both of
  // them.
  int shooter = (st.side - 1) * 6 + st.player;
  if (AttemptStep(g.StepIceState[k])) shooter = 1;
  PuckAgainst(f, f.oLab[shooter], st.side);
  const double ph = v.PuckHeight;
  const ui::Label& blocker = f.oLab[std::clamp(g.StepDefender[k], 0, 6) + st.defenderOffset];
  v.BlockPointX = RinkRound(blocker.Left());
  v.BlockPointY = RinkRound(blocker.Top() - ph * 0.5);
  st.defenderOffset = st.side == 2 ? 0 : 6;
  const int screen = std::clamp(g.StepScreen[k], 0, 6);
  const ui::Label& provisional = f.oLab[screen + st.defenderOffset];
  // Written even without a screening attacker, so that such a step does not keep the deflection
  // point of an earlier one. A real screen replaces it below.
  v.DeflectPointX = RinkRound(provisional.Left());
  v.DeflectPointY = RinkRound(provisional.Top() - ph * 0.5);
  if (screen < 1) return;
  const int o = st.side == 1 ? 0 : 6;
  const double h = st.h;
  const double a = Rnd(), b = Rnd();
  st.rinkY = RinkRound(v.GoalieMarkerTop[st.defending] + h * a - h * b);
  // One to two marker heights in front of the goalie: from 1100 with h 20 and a draw of 0.5, side
  // 1's attacker stands at 1070.
  st.rinkX = st.side == 1 ? RinkRound(v.GoalieMarkerLeft[2] - h - h * Rnd()) : RinkRound(v.GoalieMarkerLeft[1] + h + h * Rnd());
  v.DeflectPointX = st.rinkX;
  v.DeflectPointY = RinkRound(st.rinkY - ph * 0.5);
  PlaceScreeningAttacker(f, screen + o, st);
}

// The upright rink: the shooter's spot in the attacking zone and the puck
// on the corner of his marker that faces the attacked net.
void UprightShooterSpot(QvGamescreen& f, Stage& st) {
  const engine::GameState& g = engine::Game();
  ViewState& v = View();
  const int k = st.k;
  // V is practically the picture's width. The depths below are shares of it, counted from the
  // attacked end, and only afterwards turned round for side 1.
  const double W = st.W, H = st.H, V = st.H * st.aspect, w = st.w, h = st.h;
  const double iw = f.IceImage.Width(), ih = f.IceImage.Height();
  const int offset = st.side == 2 ? 6 : 0;
  ui::Label& shooter = f.oLab[st.marker];
  int x = RinkRound(f.oLab[st.player + offset].Width() / 2 + shooter.Left() - 100);
  int y = 0;
  bool inSlot = false;
  const std::string& call = g.StepPlayCall[k];
  const int range = g.StepShotRange[k];
  if (call == "PENALTY-SHOT" || call == "SHOOTOUT") {
    y = RinkRound(0.7 * V);
  } else if (call == "RUSH") {
    y = RinkRound((0.35 + 0.2 * Rnd()) * V);
  } else if (range == 1) {
    y = RinkRound((0.21 + 0.22 * Rnd()) * V);
    const double a = Rnd(), b = Rnd();
    x = RinkRound(v.NetPuckX + 0.4 * w * a - 0.4 * w * b);
    inSlot = true;
    if (g.StepShooterSpot[k] == 1) {
      y = RinkRound(0.06 * ih);
      x = RinkRound(shooter.Left() < 0.5 * iw ? 0.25 * iw - RinkRound(w) : 0.75 * iw);
      inSlot = false;
    }
  } else if (range == 2) {
    y = RinkRound((0.41 + 0.19 * Rnd()) * V);
    // Nearly half the mid-range shots come from the slot.
    constexpr double kSlotThreshold = 0.6;
    // True for a draw above about 0.533, which is 47 times in 100.
    inSlot = 0.52 + 0.15 * Rnd() > kSlotThreshold;
  } else if (range == 99) {
    y = EmptyNetDepth(g.StepResult[k], V, h);
  } else {
    y = RinkRound((0.53 + 0.03 * Rnd()) * V);
  }
  if (AttemptStep(g.StepIceState[k])) {
    y = RinkRound(0.75 * V);
    x = v.NetPuckX;
  }
  // Side 1 attacks the lower end, so its depth is turned round here: with H 800 and h 20 a depth
  // of 350 becomes a top edge of 430.
  if (st.side == 1) y = RinkRound(H - y - h);
  x = RinkRound(x - w / 2);
  const double d = (Rnd() + 0.1) * 0.2 * W;
  const bool leftSide = st.player == 1 || st.player == 4;
  // Positions 1 and 4 of side 1, which plays downwards, shift to the viewer's right and its other
  // positions to the left; side 2 is the mirror image. The shift is 0.02 to 0.22 of the width.
  x = RinkRound(leftSide == (st.side == 1) ? x + d : x - d);
  {
    const double a = Rnd(), b = Rnd();
    x = RinkRound(x + 0.1 * W * a - 0.1 * W * b);
  }
  if (x < 0.2 * W) x = RinkRound(0.2 * W);
  if (x + w > 0.8 * W) x = RinkRound(0.8 * W - w);
  // From here on each case replaces x, so the order counts. The bad-angle spot lies within the
  // outer 13% of the width and would be pulled back to 0.2 or 0.8 W if the limits above ran after
  // it.
  if (inSlot) {
    const double a = Rnd(), b = Rnd();
    x = RinkRound(v.NetPuckX + 0.7 * w * a - 0.7 * w * b);
  }
  if (g.StepBadAngle[k] == 1) {
    int board = 1;
    if (st.player == 3 || st.player == 5) board = 2;
    if (st.player == 2) board = league::RandomInt(2) == 1 ? 2 : 1;
    if (st.side == 2) board = board == 2 ? 1 : 2;
    x = board == 1 ? RinkRound(0.01 * W + 0.12 * W * Rnd()) : RinkRound(0.99 * W - 0.12 * W * Rnd() - w);
  }
  st.rinkX = x;
  st.rinkY = y;
  shooter.Move(x, y);
  shooter.SetVisible(true);
  Ring(f, st.marker);
  f.OlabShape[st.marker].SetVisible(shooter.Visible());
  v.PuckHeight = RinkRound(f.PuckShape.Height());
  const double p = 0.7 * v.PuckHeight;
  const double L = shooter.Left(), mW = shooter.Width(), mH = shooter.Height();
  // Comparing the two truths mirrors the hand for side 2: the default hand 2 gives the left corner
  // for side 1 and the right one for side 2. The puck then sits at the lower edge for side 1 and
  // at the upper edge for side 2.
  const bool right = (st.puckHand == 1) == (st.side == 1);
  const double px = right ? L + mW - p : L - p;
  const double py = st.side == 1 ? y + mH - p : y - p;
  f.PuckShape.Move(RinkRound(px), RinkRound(py));
}

// The upright rink: the defender on the line to his goalie and the
// screening attacker in front of the net, with their points.
void UprightDefenderAndScreen(QvGamescreen& f, Stage& st) {
  const engine::GameState& g = engine::Game();
  ViewState& v = View();
  const int k = st.k;
  const double h = st.h, w = st.w, ph = v.PuckHeight;
  const int defender = g.StepDefender[k];
  if (defender >= 1 && defender <= 6) {
    if (st.side == 2) st.defenderOffset = 0;
    if (g.StepIceState[k] == "RUSH" || g.StepPlayCall[k] == "PENETRATE") st.defenderWeight = 3 + Rnd();
    const double wgt = st.defenderWeight;
    const ui::Label& goalie = f.oLab[6 + st.defenderOffset];
    const ui::Label& shooter = f.oLab[st.marker];
    st.rinkX = RinkRound((goalie.Left() * wgt + (4 - wgt) * shooter.Left()) / 4);
    st.rinkY = RinkRound((goalie.Top() * wgt + (4 - wgt) * shooter.Top()) / 4);
    v.BlockPointX = st.rinkX;
    // The block point lies on the edge the shot meets: the lower one when side 2 shoots upwards,
    // the upper one when side 1 shoots downwards.
    v.VerticalBlockPointY = RinkRound(st.side == 2 ? st.rinkY + h - ph * 0.5 : st.rinkY - ph * 0.5);
    const int m = defender + st.defenderOffset;
    f.oLab[m].Move(st.rinkX, st.rinkY);
    f.oLab[m].SetVisible(true);
    Ring(f, m);
  }
  const int screen = g.StepScreen[k];
  if (screen >= 1 && screen <= 6) {
    const int o = st.side == 1 ? 0 : 6;
    const double a = Rnd(), b = Rnd();
    st.rinkX = RinkRound(v.NetPuckX + 0.2 * w * a - 0.2 * w * b);
    // Counted from the net point towards the shooter, one to two marker heights: 30 with h 20 and
    // a draw of 0.5.
    const double out = (1 + Rnd()) * h;
    st.rinkY = RinkRound(st.side == 1 ? v.NetPuckY - out : v.NetPuckY + out);
    v.DeflectPointX = st.rinkX;
    v.VerticalDeflectPointY = RinkRound(st.rinkY - ph * 0.5);
    PlaceScreeningAttacker(f, screen + o, st);
  }
}

// Name labels: every skater on one of 21 rows, the attacking team on the
// even rows and the defending team on the odd ones.
void NameLabelRows(QvGamescreen& f, Stage& st) {
  const engine::GameState& g = engine::Game();
  const double iw = f.IceImage.Width(), ih = f.IceImage.Height(), mw = View().MarkerWidth;
  if (ih <= 0) return;
  const int k3 = st.k;
  for (int s = 1; s <= 2; ++s)
    for (int k = 1; k <= 5; ++k) {
      ui::Label& m = f.oLab[(s - 1) * 6 + k];
      const bool attacking = s == st.side;
      // Rounds to the nearest row, each 5% of the ice high: a top of 333 on ice 600 high is 11.1
      // rows, so row 11. For an attacker that is the wrong parity, and positions 1 and 3 then step
      // away from the middle to 12, the others towards it to 10.
      int row = static_cast<int>(std::floor(RinkRound(m.Top()) / ih / 0.05 + 0.5));
      row = std::clamp(row, 0, 20);
      if ((attacking && row % 2 == 1) || (!attacking && row % 2 == 0)) {
        if (k == 1 || k == 3)
          row = row < 10 ? row - 1 : row + 1;
        else
          row = row > 10 ? row - 1 : row + 1;
      }
      if (!attacking && k == g.StepDefender[k3]) {
        if (st.side == 1 && 0.87 * iw - mw > m.Left()) m.Move(RinkRound(0.87 * iw - mw), m.Top());
        if (st.side == 2 && 0.13 * iw < m.Left()) m.Move(RinkRound(0.13 * iw), m.Top());
        row = 10;
      }
      if (attacking && k == g.StepScreen[k3]) {
        const int roll = league::RandomInt(10);
        // Three times in ten the screen stands two rows off the middle, on the puck's side. A
        // rebound discards this and draws again: row 8 and row 12 two times in ten each, row 10
        // otherwise.
        row = roll <= 3 ? (f.PuckShape.Top() / ih > 0.5 ? 12 : 8) : 10;
        if (st.side == 1 && 0.85 * iw - mw > m.Left()) m.Move(RinkRound(0.85 * iw - mw), m.Top());
        if (st.side == 2 && 0.15 * iw < m.Left()) m.Move(RinkRound(0.15 * iw), m.Top());
        if (g.StepRebound[k3] == 1) {
          const int again = league::RandomInt(10);
          row = again <= 2 ? 8 : again <= 4 ? 12 : 10;
        }
      }
      if (row >= 9 && row <= 11 && (st.rinkX / iw < 0.15 || (mw + st.rinkX) / iw > 0.85))
        row = row <= 10 ? row - 2 : row + 2;
      st.rinkY = RinkRound(0.05 * row * ih);
      m.Move(m.Left(), st.rinkY);
    }
}

// Name labels: team-mates sharing a row are pulled apart, away from the
// middle; the blocking defender joins the carrier's half.
void NameLabelSpacing(QvGamescreen& f, Stage& st) {
  const engine::GameState& g = engine::Game();
  const double iw = f.IceImage.Width(), ih = f.IceImage.Height(), mw = View().MarkerWidth;
  if (iw <= 0 || ih <= 0) return;
  for (int s = 1; s <= 2; ++s)
    for (int k = 1; k <= 5; ++k)
      for (int j = k + 1; j <= 5; ++j) {
        if (g.OnIce(k, s) < 1 || g.OnIce(j, s) < 1) continue;
        ui::Label& a = f.oLab[(s - 1) * 6 + k];
        ui::Label& b = f.oLab[(s - 1) * 6 + j];
        // Comparing the tops for equality works because NameLabelRows gave every label of a row
        // the same rounded top; spacing therefore has to run after it.
        if (a.Top() != b.Top() || std::abs(a.Left() - b.Left()) >= 1.4 * mw) continue;
        const double half = a.Left() / iw;
        auto set = [](ui::Label& m, double left) { m.Move(left, m.Top()); };
        // The label nearer the boards moves out by half a width unless it is already in the outer
        // fifth, and the other is set 1.4 widths inside its new place. On ice 1000 wide with
        // labels of 50, lefts of 300 and 320 become 275 and 345.
        if (half < 0.5) {
          ui::Label& outer = a.Left() <= b.Left() ? a : b;
          ui::Label& inner = a.Left() <= b.Left() ? b : a;
          if (outer.Left() / iw > 0.2) set(outer, outer.Left() - 0.5 * mw);
          set(inner, outer.Left() + 1.4 * mw);
        } else if (half > 0.5) {
          ui::Label& outer = a.Left() >= b.Left() ? a : b;
          ui::Label& inner = a.Left() >= b.Left() ? b : a;
          if (outer.Left() / iw < 0.8) set(outer, outer.Left() + 0.5 * mw);
          set(inner, outer.Left() - 1.4 * mw);
        }
      }
  const int defender = g.StepDefender[st.k];
  if (defender < 1 || defender > 6) return;
  const ui::Label& carrier = f.oLab[std::clamp((st.side - 1) * 6 + st.player, 0, 13)];
  ui::Label& d = f.oLab[defender + st.defenderOffset];
  const double fc = carrier.Top() / ih, fd = d.Top() / ih;
  if ((fc < 0.5 && fd > 0.5) || (fc >= 0.5 && fd < 0.5)) d.Move(d.Left(), 0.5 * ih);
}

// The step player's and the goalies' pictures; the defending goalie leans
// towards the step's player.
void Pictures(QvGamescreen& f, Stage& st, bool upright) {
  const engine::GameState& g = engine::Game();
  ViewState& v = View();
  const league::SetupRecord& setup = league::Settings().ProgramSetup;
  for (int m = 1; m <= 11; ++m) f.OlabShape[m].SetVisible(f.oLab[m].Visible());
  v.MarkerWidth = RinkRound(f.oLab[1].Width());
  int marker = (st.side - 1) * 6 + st.player;
  if (AttemptStep(g.StepIceState[st.k])) marker = 1;
  // The upright rink needs only the rings and the marker width from here; GoaliesAndNets has
  // already placed its goalie picture.
  if (upright) return;
  const double W = v.MarkerWidth;
  const ui::Label& m = f.oLab[marker];
  ui::Image& p = f.OlabImage[marker];
  const double top = m.Top() + m.Height() / 2 - p.Height() / 2;
  p.Move(st.side == 1 ? m.Left() - p.Width() : m.Left() + W, top);
  // Keeps the photo 60 away from the upper and lower edge. The lower limit is applied last and
  // wins when a photo is too tall for both.
  if (p.Top() < 60) p.Move(p.Left(), 60);
  if (p.Top() + p.Height() + 60 > f.IcePicture.Height()) p.Move(p.Left(), f.IcePicture.Height() - p.Height() - 60);
  if (setup.SkaterPhotos[0] == 0)
    p.SetVisible(false);
  else if (v.MarkerPictureLoaded[marker] == 1)
    p.SetVisible(true);
  const double shooterCentre = m.Top() + W / 2;
  const int goalieMarker = (st.defending - 1) * 6 + 6;
  ui::Label& goalie = f.oLab[goalieMarker];
  ui::Image& q = f.OlabImage[goalieMarker];
  st.rinkX = st.defending == 1 ? 40 : RinkRound(f.IceImage.Width() - q.Width() - 40);
  st.rinkY = RinkRound(goalie.Top() + goalie.Height() / 2 - q.Height() / 2);
  q.Move(st.rinkX, st.rinkY);
  for (int s = 1; s <= 2; ++s) {
    ui::Image& picture = f.OlabImage[(s - 1) * 6 + 6];
    if (setup.GoaliePhotos[0] == 0)
      picture.SetVisible(false);
    else if (g.PlaySideTable[s] != 1)
      picture.SetVisible(true);
  }
  if (g.PlaySideTable[st.defending] != 0) return;
  const double ih = f.IcePicture.Height(), c = shooterCentre;
  if (ih <= 0) return;
  // Shots from within 1% of the middle leave the goalie still. Beyond that he shifts in
  // proportion: with ih 600, c 180 and W 50 he goes up by 0.19 * 0.8 * 50 = 7.6. His picture was
  // placed before and does not follow.
  if (c < 0.49 * ih)
    goalie.Move(goalie.Left(), goalie.Top() - (0.49 - c / ih) * 0.8 * W);
  else if (c > 0.51 * ih)
    goalie.Move(goalie.Left(), goalie.Top() + (c / ih - 0.51) * 0.8 * W);
}

// The common tail: the skaters as the play began, their pictures and
// frames, the lineup grids and the marker labels.
void CaptionsGridsAndLabels(QvGamescreen& f, Stage& st, bool upright) {
  const engine::GameState& g = engine::Game();
  const ViewState& v = View();
  if (!upright) SnapMarkerToGrid(st.rinkX, st.rinkY);
  for (int s = 1; s <= 2; ++s)
    for (int p = 1; p <= 5; ++p) {
      const int m = (s - 1) * 6 + p;
      const int slot = v.OnIceAtPlayStart(s, p);
      f.oLab[m].SetCaption(v.MarkerCaptionAtPlayStart[m]);
      f.oLab[m].SetVisible(v.MarkerVisibleAtPlayStart[m] != 0);
      ShowMarkerPictures(m, s, p, slot);
      // Only the play's shooter keeps his picture.
      if (slot != g.SideValueC[0]) f.OlabImage[m].SetVisible(false);
    }
  ColorIceMarkers();
  for (int s = 1; s <= 2; ++s) {
    const bool grid = f.TeamGrid.Exists(s);
    for (int p = 1; p <= 5; ++p) {
      int slot = g.OnIce(p, s);
      // A position that is empty now still shows the player who held it last, so his name and
      // energy do not vanish from grid and marker.
      if (slot == 0) slot = g.PrevOnIce(p, s);
      if (slot < 1 || slot > 51) continue;
      const league::PlayerRecord& player = PlayerOf(s, slot);
      if (grid && f.TeamGrid[s].Rows() > p && f.TeamGrid[s].Cols() > 2) {
        f.TeamGrid[s].SetTextMatrix(p, 1, std::string(player.ShortName));
        f.TeamGrid[s].SetTextMatrix(p, 2, engine::TiredEnergyText(g.Energy(s, slot)));
      }
      const int m = (s - 1) * 6 + p;
      f.oLab[m].SetCaption(MarkerLabelText(player, p, g.PlayerGameFlagB(s, slot) == 1));
    }
  }
  for (int m = 1; m <= 12; ++m)
    if (!f.oLab[m].Visible()) f.OlabShape[m].SetVisible(false);
  // Has to come last, because the loops above bring back the visibility from the play's start. It
  // leaves marker 1 and the two goalies.
  if (AttemptStep(g.StepIceState[st.k]))
    for (int m = 2; m <= 11; ++m)
      if (m != 6) {
        f.oLab[m].SetVisible(false);
        f.OlabShape[m].SetVisible(false);
      }
}

}  // namespace

// Runs from ShowPlayStep only while SnapshotTaken is not 1. Later steps then share one picture of
// the line, even when the engine's OnIce has changed since.
void TakePlayStartSnapshot() {
  if (!GameScreenExists()) return;
  QvGamescreen& f = GameScreenForm();
  ViewState& v = View();
  const engine::GameState& g = engine::Game();
  for (int m = 1; m <= 12; ++m) {
    v.MarkerVisibleAtPlayStart[m] = f.oLab[m].Visible() ? 1 : 0;
    v.MarkerCaptionAtPlayStart[m] = f.oLab[m].Caption();
  }
  for (int s = 1; s <= 2; ++s)
    for (int p = 1; p <= 6; ++p) v.OnIceAtPlayStart(s, p) = g.OnIce(p, s);
  v.SnapshotTaken = 1;
}

void ShowPlayStep(int k) {
  if (!RinkAnimates() || k < 1 || k > engine::MaxVideoStep) return;
  if (View().SnapshotTaken != 1) TakePlayStartSnapshot();
  QvGamescreen& f = GameScreenForm();
  const engine::GameState& g = engine::Game();
  ViewState& v = View();
  const league::SetupRecord& setup = league::Settings().ProgramSetup;
  const bool upright = setup.VerticalRink == 1;
  Stage st;
  st.k = k;
  st.side = g.StepSide[k] == 2 ? 2 : 1;
  try {
    st.W = f.IcePicture.Width();
    st.H = f.IcePicture.Height();
    // With W 1200 and H 600 this is 2.0002, so that H times aspect gives 1200.12. A picture
    // without height gets 1 instead of a division by zero.
    st.aspect = st.H > 0 ? st.W / st.H / 0.9999 : 1;
    st.w = f.oLab[1].Width();
    st.h = f.oLab[1].Height();
    // The goalie places that the horizontal helpers read from View() come from a marker placement,
    // so one is made before anything is positioned.
    if (v.LastDrawnZone == "N") {
      if (setup.VerticalRink == 0) PlaceMarkersHorizontal();
      if (setup.VerticalRink == 1) PlaceMarkersVertical();
    }
    f.KeyPressList.SetEnabled(true);
    engine::ShownGame().KeyWaiting = 1;
    v.PuckHeight = RinkRound(f.PuckShape.Height());
    if (upright)
      for (int m = 1; m <= 12; ++m) {
        f.OlabImage[m].SetVisible(false);
        f.oLab[m].SetVisible(false);
        f.OlabShape[m].SetVisible(false);
      }
    // With no match the player stays 0 until GoaliesAndNets replaces it by 1.
    for (int p = 1; p <= 6; ++p)
      if (g.StepShooter[k] == g.OnIce(p, st.side)) st.player = p;
    st.marker = (st.side - 1) * 6 + st.player;
    if (AttemptStep(g.StepIceState[k])) {
      st.player = 1;
      st.marker = 1;
      ShootoutPicture(f, st);
    }
    ShowClock(f, k);
    f.MouseOverPicture.SetVisible(false);
    f.PlayerShootPicture.SetVisible(false);
    GoaliesAndNets(f, st, upright);
    v.StepPlayer = st.player;
    if (setup.VerticalRink == 0) {
      HorizontalShooterSpot(f, st);
      HorizontalCarrierAndDefender(f, st);
      if (v.NameLabelMode == 1) {
        NameLabelRows(f, st);
        NameLabelSpacing(f, st);
      }
      HorizontalBlockAndScreen(f, st);
    } else if (setup.VerticalRink == 1) {
      UprightShooterSpot(f, st);
      UprightDefenderAndScreen(f, st);
    }
    Pictures(f, st, upright);
    CaptionsGridsAndLabels(f, st, upright);
  } catch (const std::exception&) {
    // A control that fails ends the step where it stands; the game goes on.
  }
  // Set again after the catch, so a step that failed before the first assignment still leaves its
  // own player and not the previous step's.
  v.StepPlayer = st.player;
}

}  // namespace gamescreen
