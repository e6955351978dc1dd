/*
 * Turns the situation into marker places on the sideways rink. PlaceMarkersHorizontal sets the
 * reference lines, lamp and goalies, then takes one of three ways: the fixed layout, a faceoff
 * formation, or open play marker by marker. RinkX and RinkY in the view are working storage that
 * hands a point from step to step and to SnapMarkerToGrid, so they hold no lasting place. The
 * frames are fitted to the markers at the end by ColorIceMarkers, after the last move.
 */
#include <cmath>
#include <string>

#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "gamescreen/panels/panel_figures.h"
#include "gamescreen/rink/rink.h"
#include "gamescreen/screen_dice.h"
#include "gamescreen/view_state.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/setup_file.h"
#include "league/team_file.h"

namespace gamescreen {

namespace {

constexpr long kWhite = 16777215;

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The 17th character of a faceoff word: the end of the rink, '1' left.
char EndDigit(const std::string& iceState) { return iceState.size() >= 17 ? iceState[16] : ' '; }

// Board side of the last play: 1 the upper half, 2 the lower.
int BoardSide() { return engine::Game().PlayLane; }

// Reads and moves the scene's live markers, so a place read after a Move is already the new one.
// The layouts below build each marker from earlier ones and their lines cannot be reordered
// freely.
struct Formation {
  RinkScene& s;
  double L(int k) const { return s.Markers[k].Left; }
  double T(int k) const { return s.Markers[k].Top; }
  double w(int k) const { return s.Markers[k].Width; }
  double h(int k) const { return s.Markers[k].Height; }
  void Move(int k, double left, double top) { s.Markers[k].Move(left, top); }
};

void PlaceGoalies(RinkScene& scene, ViewState& v) {
  const double W = scene.W, H = scene.H;
  const Place& m1 = scene.Markers[1];
  for (int side = 1; side <= 2; ++side) {
    v.RinkY = RoundHalfEven(H / 2 - m1.Height / 2);
    if (side == 1) {
      // With a rink 10000 wide and a marker 500 wide, the left goalie stands at 750, or at 562
      // when names are shown; the right one stands at 8950.
      v.RinkX = RoundHalfEven(W * 0.055 + m1.Width * 0.4);
      if (v.NameLabelMode == 1) v.RinkX = RoundHalfEven(v.RinkX - m1.Width * 0.375);
    } else {
      v.RinkX = RoundHalfEven(W * 0.925 - m1.Width * 0.6);
    }
    int k = MarkerOf(side, 6);
    scene.Markers[k].Move(v.RinkX, v.RinkY);
    scene.Frames[k].Move(scene.Markers[k].Left - scene.FrameBorder, scene.Markers[k].Top - scene.FrameBorder);
    // Kept for the end-zone faceoffs, which line skaters up with the goalies.
    v.GoalieMarkerTop[side] = RoundHalfEven(scene.Markers[k].Top);
    v.GoalieMarkerLeft[side] = RoundHalfEven(scene.Markers[k].Left);
  }
}

// Steps 7 to 9: the three faceoff formations. Leaves the dot in the state.
void PlaceFaceoff(RinkScene& scene, ViewState& v, const std::string& state) {
  Formation f{scene};
  const double W = scene.W, H = scene.H;
  const double MW = v.MarkerWidth, LH = scene.Markers[1].Height;
  const double PW = scene.Puck.Width, PH = scene.Puck.Height;
  // Used as a factor: at 0 the terms with N vanish, at 1 they make room for name labels.
  const double N = v.NameLabelMode;
  const int board = BoardSide();
  const char end = EndDigit(state);
  // Sets the draw point, where the puck is put later, and the visiting centre to its left.
  // homeCentre copies his top and must follow. With baseX 5000, label height 300, label width 500
  // and puck width 100, the centres start at 4200 and 5400, leaving 300 free on either side of the
  // puck.
  auto centres = [&](double baseX, double baseY) {
    v.FaceoffPointX = baseX;
    v.FaceoffPointY = baseY;
    f.Move(2, baseX - LH - MW, baseY - PH * 0.3);
  };
  auto homeCentre = [&](double baseX) { f.Move(8, baseX + LH + PW, f.T(2)); };

  if (state.compare(0, 14, "FACEOFF-CENTER") == 0) {
    double baseX = v.CenterX - PW * 0.3, baseY = H / 2 - LH / 2;
    centres(baseX, baseY);
    f.Move(1, f.L(2), f.T(2) - H * 0.18);
    f.Move(3, f.L(2), f.T(2) + H * 0.18);
    // The defencemen stand halfway in height between centre and wing, so both must be placed
    // first.
    f.Move(4, v.ZoneLine[1] + MW - N * MW, (f.T(2) + f.T(1)) / 2);
    f.Move(5, v.ZoneLine[1] + MW - N * MW, (f.T(2) + f.T(3)) / 2);
    homeCentre(baseX);
    // The teams face each other, so the home wings are the other way up: 7 below the centre and 9
    // above.
    f.Move(7, f.L(8), f.T(8) + H * 0.18);
    f.Move(9, f.L(8), f.T(8) - H * 0.18);
    f.Move(11, v.ZoneLine[2] - MW + N * MW, f.T(4));
    f.Move(10, v.ZoneLine[2] - MW + N * MW, f.T(5));
    ColorIceMarkers(scene);
  } else if (state.compare(0, 15, "FACEOFF-NEUTRAL") == 0) {
    // Any other board side takes the upper dot, any other end the left one.
    double baseY = board == 2 ? H * 0.727 : H * 0.22;
    double baseX = end == '2' ? W * 0.615 : W * 0.38;
    centres(baseX, baseY);
    f.Move(1, f.L(2), f.T(2) - H * 0.18);
    f.Move(3, f.L(2), f.T(2) + H * 0.18);
    f.Move(4, f.L(2) - 2 * MW, f.T(2) - H * 0.12);
    f.Move(5, f.L(2) - 2 * MW, f.T(2) + H * 0.12);
    homeCentre(baseX);
    f.Move(7, f.L(8), f.T(8) + H * 0.18);
    f.Move(9, f.L(8), f.T(8) - H * 0.18);
    f.Move(10, f.L(8) + 2 * MW, f.T(8) + H * 0.12);
    f.Move(11, f.L(8) + 2 * MW, f.T(8) - H * 0.12);
    ColorIceMarkers(scene);
  } else if (state.compare(0, 15, "FACEOFF-DEFENSE") == 0) {
    double baseX = end == '2' ? W * 0.842 : W * 0.157;
    double baseY = board == 2 ? H * 0.727 : H * 0.22;
    centres(baseX, baseY);
    homeCentre(baseX);
    // With another end or board side only the two centres move.
    auto GL = [&](int s) { return static_cast<double>(v.GoalieMarkerLeft[s]); };
    // These read what PlaceGoalies stored in the same pass, which is why the goalies go first.
    auto GT = [&](int s) { return static_cast<double>(v.GoalieMarkerTop[s]); };
    if (end == '1' && board == 1) {
      f.Move(1, f.L(2), f.T(2) - H * 0.18);
      // On a rink 4000 high this is 720 below the centre; with names shown and a label 300 high it
      // is 720 - 450 = 270.
      f.Move(5, f.L(2), f.T(2) + H * 0.18 - 1.5 * N * f.h(5));
      f.Move(4, GL(1) - 0.6 * N * f.w(4), f.T(2) - 1.5 * N * f.h(2));
      f.Move(3, f.L(5), GT(1) - 1.5 * N * f.h(3));
      f.Move(9, f.L(8), f.T(8) - H * 0.18);
      f.Move(7, f.L(8), f.T(8) + H * 0.18);
      f.Move(11, W * 0.27, f.T(9));
      f.Move(10, W * 0.27, f.T(7));
    } else if (end == '1' && board == 2) {
      f.Move(3, f.L(2), f.T(2) + H * 0.18);
      f.Move(4, f.L(2), f.T(2) - H * 0.18 + 1.5 * N * f.h(4));
      f.Move(5, GL(1) - 0.6 * N * f.w(5), f.T(2) + 1.5 * N * f.h(5));
      f.Move(1, f.L(4), GT(1) + 1.5 * N * f.h(4));
      f.Move(9, f.L(8), f.T(8) - H * 0.18);
      f.Move(7, f.L(8), f.T(8) + H * 0.18);
      f.Move(11, W * 0.27, f.T(9));
      f.Move(10, W * 0.27, f.T(7));
    } else if (end == '2' && board == 1) {
      f.Move(1, f.L(2), f.T(2) - H * 0.18);
      f.Move(3, f.L(2), f.T(2) + H * 0.18);
      f.Move(4, W * 0.7 - N * MW, f.T(1));
      f.Move(5, W * 0.7 - N * MW, f.T(3));
      f.Move(9, f.L(8), f.T(8) - H * 0.18);
      f.Move(10, f.L(8) - 0.6 * N * MW, f.T(8) + H * 0.18 - N * LH);
      f.Move(7, f.L(8), GT(2) - 1.5 * N * LH);
      f.Move(11, GL(2) + 0.5 * N * MW, f.T(8) + 1.5 * N * LH);
    } else if (end == '2' && board == 2) {
      f.Move(1, f.L(2), f.T(2) - H * 0.18);
      f.Move(3, f.L(2), f.T(2) + H * 0.18);
      f.Move(4, f.L(1) - MW - LH, f.T(1));
      f.Move(5, f.L(3) - MW - LH, f.T(3));
      f.Move(11, f.L(8) + 0.5 * N * MW, f.T(8) - H * 0.18 + 1.5 * N * LH);
      f.Move(7, f.L(8), f.T(8) + H * 0.18);
      f.Move(9, f.L(8), GT(2) + 1.5 * N * LH);
      f.Move(10, GL(2) + 0.5 * N * MW, f.T(8) + 1.5 * N * LH);
    }
    ColorIceMarkers(scene);
  }
  // The forward chosen to take the draw changes places with the centre.
  const engine::GameState& g = engine::Game();
  for (int side = 1; side <= 2; ++side) {
    int taker = g.FaceoffTakerPosition[side];
    // A taker of 0, 2 or outside 1 to 3 leaves the formation as it is.
    if (taker == 0 || taker == 2 || taker < 1 || taker > 3) continue;
    int a = MarkerOf(side, taker), b = MarkerOf(side, 2);
    // Both places are copied before either marker moves, or the second would receive its own place
    // back. The frames are then fitted again.
    Place pa = scene.Markers[a], pb = scene.Markers[b];
    scene.Markers[a].Move(pb.Left, pb.Top);
    scene.Markers[b].Move(pa.Left, pa.Top);
    ColorIceMarkers(scene);
  }
}

// Steps 1 to 9 of one marker of open play, from its starting place.
void PlaceOpenMarker(RinkScene& scene, ViewState& v, int side, int k) {
  const engine::GameState& g = engine::Game();
  const double W = scene.W, H = scene.H, LH = scene.Markers[1].Height;
  const std::string& state = g.IceState;
  const int puck = g.PuckSide;
  const bool defending = side != puck;
  // The table axes are crossed on this rink: FormationX is a share of the height, FormationY a
  // share of the length.
  const double A = FormationX()(side, k), B = FormationY()(side, k);
  double X = static_cast<double>(v.RinkX), Y = static_cast<double>(v.RinkY);
  // Shifts along the length toward the end the puck side attacks: right for side 1, left for side
  // 2.
  auto dirShift = [&](double amount) {
    if (puck == 1) X = RoundHalfEven(X + amount);
    if (puck == 2) X = RoundHalfEven(X - amount);
  };

  if (puck == 1 || puck == 2) {
    bool attackRow = state == "RUSH" || state == "OFFENSE-ZONE" || state == "OFFENSE-SHOOTER";
    if (attackRow) {
      if (puck == 1) {
        // FormationY counts from the attacked goal. With 0.2 on a rink 10000 long, side 1 stands
        // at 8800 and side 2 at 1200; the height is mirrored too, so both sides keep the same
        // formation as seen from the bench.
        X = RoundHalfEven((1 - B * 0.6) * W);
        Y = RoundHalfEven(H * A);
      } else {
        X = RoundHalfEven(W * B * 0.6);
        Y = RoundHalfEven((1 - A) * H);
      }
      if (state == "OFFENSE-SHOOTER" && defending) dirShift(1.5 * LH);
    } else if (state == "NEUTRAL-ZONE" || state == "DEFENSE-ZONE") {
      bool neutral = state == "NEUTRAL-ZONE";
      if (puck == 1) {
        X = RoundHalfEven(neutral ? W * 0.31 + (1 - B) * W * 0.37 : (1 - B) * W * 0.42);
      } else {
        X = RoundHalfEven(neutral ? W * B * 0.37 + W * 0.3 : W * B * 0.37 + W * 0.5);
      }
      if (defending) {
        // Defenders stand nearer the goal they guard. With a label height of 300 forwards move
        // 450, and positions from 4 up move 900.
        dirShift(1.5 * LH);
        if (k >= 4) dirShift(1.5 * LH);
      }
      Y = puck == 1 ? RoundHalfEven(H * A + 2 * LH) : RoundHalfEven((1 - A) * H - 2 * LH);
    }
  }

  // A turnover in the defensive zone slides the formation out of it.
  if (state == "DEFENSE-ZONE" && g.PlayResult == "TO" && g.PlayStep != 6 && (puck == 1 || puck == 2)) {
    int d = puck == 1 ? 1 : -1;
    int n = static_cast<int>(RoundHalfEven(LH));
    // Each marker rolls its own slide. The next two rolls are made before the test, so their
    // number does not depend on which condition holds; keep the order, since these are the game's
    // dice.
    X = RoundHalfEven(X + d * league::RandomInt(n));
    int first = league::RandomInt(2);
    int second = league::RandomInt(10);
    if (g.PlayStep <= 3 || (g.PrevCarrierPosition >= 4 && first == 1) || second == 1)
      X = RoundHalfEven(X + d * (LH + league::RandomInt(n)));
  }

  if (state == "OFFENSE-ZONE" || state == "NEUTRAL-ZONE" || state == "DEFENSE-ZONE" || state == "CONTINUE-BOX") {
    // Spreads play toward the boards by cutting the distance to the nearer board by a ninth. On a
    // rink 4500 high, 900 becomes 800 and 3600 becomes 3700; the band around the middle is left
    // alone.
    if (Y < RoundHalfEven(0.45 * H - LH))
      Y = RoundHalfEven(8 * Y / 9);
    else if (RoundHalfEven(0.56 * H) < Y)
      Y = RoundHalfEven((H + 8 * Y) / 9);
  }

  if (v.NameLabelMode == 1 && scene.IH > 0) {
    const double IH = scene.IH, IW = scene.IW;
    // Name labels snap to rows of a twentieth of the image height. The puck side takes even rows
    // and its opponent odd ones, which keeps the two sides' names off a shared row.
    Y = std::floor(Y / IH / 0.05 + 0.5) * 0.05 * IH;
    int row = static_cast<int>(std::floor(Y / IH / 0.05 + 0.5));
    if (row < 0) row = 0;
    if (row > 20) row = 20;
    bool wantEven = !defending;
    if ((row % 2 == 0) != wantEven) {
      // Wings leave a wrong row outward, the others toward the middle: a defending wing on row 6
      // goes to 5, his centre to 7. A row pushed past the edge is caught by the limits further
      // down.
      if (k == 1 || k == 3) row = row < 10 ? row - 1 : row + 1;
      if (k == 2 || k == 4 || k == 5) row = row > 10 ? row - 1 : row + 1;
    }
    // Near either goal the middle rows belong to the goalie's label. A step of two keeps the row
    // even or odd: 10 goes to 8, 11 to 13.
    if (row >= 9 && row <= 11 && IW > 0 && (X / IW < 0.15 || (X + v.MarkerWidth) / IW > 0.85))
      row = row <= 10 ? row - 2 : row + 2;
    Y = IH * (0.05 * row);
  }

  // SnapMarkerToGrid takes and returns its point through the view. While names are shown it
  // changes nothing, so the row chosen above survives.
  v.RinkX = RoundHalfEven(X);
  v.RinkY = RoundHalfEven(Y);
  SnapMarkerToGrid(scene);
  X = static_cast<double>(v.RinkX);
  Y = static_cast<double>(v.RinkY);

  Y = RoundHalfEven(Y - 0.4 * LH);
  X = RoundHalfEven(X - 0.4 * LH);
  const double MW = v.MarkerWidth;
  // The jitter is the difference of two draws, so it leans to neither side. Names are left out
  // because SeparateNameLabels finds labels on one row by comparing their tops for equality.
  if (v.NameLabelMode != 1) {
    double r1 = ScreenDraw(), r2 = ScreenDraw();
    X = RoundHalfEven(X + r1 * MW * 0.2 - r2 * MW * 0.2);
    double r3 = ScreenDraw(), r4 = ScreenDraw();
    Y = RoundHalfEven(Y + r3 * MW * 0.2 - r4 * MW * 0.2);
  }
  // The limits come after the shifts and the jitter, as any of these can carry a marker over the
  // edge.
  if (X < 40) X = 40;
  if (X + MW + v.PhotoBaseWidth + 40 > W - 40) X = RoundHalfEven(W - MW - 40);
  if (Y < 20) Y = 20;
  if (Y + LH + 20 > H) Y = RoundHalfEven(H - LH - 20);
  v.RinkX = static_cast<long>(X);
  v.RinkY = static_cast<long>(Y);
  int m = MarkerOf(side, k);
  scene.Markers[m].Move(X, Y);
  scene.Frames[m].Move(X - scene.FrameBorder, Y - scene.FrameBorder);
}

// Step 10: team-mates' name labels on one row are pulled apart.
void SeparateNameLabels(RinkScene& scene, const ViewState& v) {
  // Goes once through the pairs of a side, so a later pair can move a label that an earlier pair
  // has already placed. It changes markers alone; the frames follow in ColorIceMarkers.
  const engine::GameState& g = engine::Game();
  const double IW = scene.IW, MW = v.MarkerWidth;
  if (IW <= 0) return;
  for (int side = 1; side <= 2; ++side) {
    for (int K = 1; K <= 5; ++K) {
      for (int J = K + 1; J <= 5; ++J) {
        if (g.OnIce(K, side) <= 0 || g.OnIce(J, side) <= 0) continue;
        Place& A = scene.Markers[MarkerOf(side, K)];
        Place& B = scene.Markers[MarkerOf(side, J)];
        if (A.Top != B.Top) continue;
        double r = A.Left / IW;
        if (std::fabs(A.Left - B.Left) >= 1.4 * MW) continue;
        // In the left half the left label gives way by half a width, unless it is already within a
        // fifth of the edge, and the other is set 1.4 widths from it. With width 500 on an image
        // 10000 wide, labels at 3000 and 3300 end at 2750 and 3450. The right half mirrors this.
        if (r < 0.5) {
          Place& left = B.Left < A.Left ? B : A;
          Place& other = &left == &A ? B : A;
          if (left.Left / IW > 0.2) left.Left -= 0.5 * MW;
          other.Left = left.Left + 1.4 * MW;
        } else if (r > 0.5) {
          Place& right = B.Left > A.Left ? B : A;
          Place& other = &right == &A ? B : A;
          if (right.Left / IW < 0.8) right.Left += 0.5 * MW;
          other.Left = right.Left - 1.4 * MW;
        }
      }
    }
  }
}

// Step 12: one fixed layout whatever the situation.
void PlaceLockedLayout(RinkScene& scene, ViewState& v) {
  Formation f{scene};
  const double H = scene.H, LH = scene.Markers[1].Height;
  // This way skips the width set for the other layouts, so it sets its own before using it.
  v.MarkerWidth = static_cast<int>(RoundHalfEven(scene.Markers[1].Width));
  const double MW = v.MarkerWidth, Hc = H / 2 - LH / 2;
  f.Move(2, v.CenterX - 1.5 * MW, Hc);
  f.Move(1, f.L(2), f.T(2) - 0.22 * H);
  f.Move(3, f.L(2), f.T(2) + 0.22 * H);
  f.Move(4, v.ZoneLine[1] - 1.5 * MW, f.T(2) - 0.14 * H);
  f.Move(5, v.ZoneLine[1] - 1.5 * MW, f.T(2) + 0.14 * H);
  f.Move(8, v.CenterX + 0.7 * MW, Hc);
  f.Move(7, f.L(8), f.T(8) + 0.22 * H);
  f.Move(9, f.L(8), f.T(8) - 0.22 * H);
  f.Move(10, v.ZoneLine[2] + 1.5 * MW, f.T(8) + 0.14 * H);
  f.Move(11, v.ZoneLine[2] + 1.5 * MW, f.T(8) - 0.14 * H);
  ColorIceMarkers(scene);
  // A faceoff moves the puck to this point in the fixed layout too, so it has to be filled here.
  v.FaceoffPointX = v.CenterX;
  v.FaceoffPointY = Hc;
}

}  // namespace

// The engine's own tables: the display pickers and the faceoff and rush
// layouts write them there.
FormationTable& FormationX() { return engine::ShownGame().IcePositionX; }
FormationTable& FormationY() { return engine::ShownGame().IcePositionY; }

SideColours MarkerColours(int side) {
  SideColours c;
  const league::TeamRecord* record = GameTeamRecord(side);
  // Without a team record the colours stay at 0.
  if (!record) return c;
  const league::TeamRecord& t = *record;
  if (side == 1) {
    c.Fore = t.RoadForeColor;
    c.Back = t.RoadBackColor;
    // The outline passes over white: first the home foreground, then the third colour, then the
    // road foreground. The home side starts with its third colour and falls back on its home
    // foreground, even a white one.
    c.Outline = t.HomeForeColor != kWhite ? t.HomeForeColor : t.ThirdColor != kWhite ? t.ThirdColor : c.Fore;
  } else {
    c.Fore = t.HomeForeColor;
    c.Back = t.HomeBackColor;
    c.Outline = t.ThirdColor != kWhite ? t.ThirdColor : t.HomeForeColor;
  }
  return c;
}

void ColorIceMarkers(RinkScene& scene) {
  if (engine::Game().NoDisplay == 1) return;
  const SideColours colours[2] = {MarkerColours(1), MarkerColours(2)};
  for (int k = 1; k <= 12; ++k) {
    const Place& label = scene.Markers[k];
    Place& frame = scene.Frames[k];
    double b = scene.FrameBorder;
    // The border is added on both sides: a label 500 wide with a border of 20 gets a frame 540
    // wide, starting 20 to its left.
    frame.Width = label.Width + 2 * b;
    frame.Height = label.Height + 2 * b;
    frame.Move(label.Left - b, label.Top - b);
    // PlaceMarkersHorizontal hides the frames first; here they return for visible labels. With
    // NoDisplay at 1 this is never reached.
    frame.Visible = label.Visible;
    scene.FrameColour[k] = colours[k <= 6 ? 0 : 1].Outline;
  }
}

bool PlaceMarkersHorizontal(RinkScene& scene) {
  engine::GameState& g = engine::Game();
  ViewState& v = View();
  // Tested before anything is rolled, so a held screen uses none of the game's dice.
  if (engine::ShownGame().HoldMarkers == 1) return false;
  // A play that left no board side gets one by the die.
  if (g.PlayLane == 0) g.PlayLane = league::RandomInt(2);
  const std::string state = g.IceState;
  if (state == "NEUTRAL-ZONE") v.LastDrawnZone = "N";
  // Points taken in the previous placement must be free again, or the search would drive markers
  // away from empty ice.
  v.MarkerGrid.Fill(0);
  for (int k = 1; k <= 12; ++k) scene.Frames[k].Visible = false;

  const double W = scene.W, H = scene.H;
  // Needed by the centre-ice faceoff and the fixed layout. A length of 10000 gives 5000, 3400 and
  // 6350.
  v.CenterX = static_cast<int>(RoundHalfEven(W * 0.5));
  v.ZoneLine[1] = static_cast<int>(RoundHalfEven(W * 0.34));
  v.ZoneLine[2] = static_cast<int>(RoundHalfEven(W * 0.635));

  v.RinkY = RoundHalfEven(H / 2 - scene.Lamp.Height / 2);
  // The lamp stands at the end the puck side attacks: for a rink 10000 long and a lamp 200 wide,
  // left 9600 for side 1 and 200 for side 2.
  if (g.PuckSide == 1) v.RinkX = RoundHalfEven(W * 0.97 - scene.Lamp.Width * 0.5);
  if (g.PuckSide == 2) v.RinkX = RoundHalfEven(W * 0.03 - scene.Lamp.Width * 0.5);
  scene.Lamp.Move(v.RinkX, v.RinkY);

  PlaceGoalies(scene, v);

  const bool faceoff = StartsWith(state, "FACEOFF");
  // The setting goes before the situation, so even a faceoff uses the fixed layout.
  if (league::Settings().ProgramSetup.FixedPlayerDisplayLocations == 1) {
    PlaceLockedLayout(scene, v);
  } else {
    v.MarkerWidth = static_cast<int>(RoundHalfEven(scene.Markers[1].Width));
    if (faceoff) {
      PlaceFaceoff(scene, v, state);
    } else {
      // The puck side goes first and gets its lattice points; the other side has to search around
      // them.
      int first = g.PuckSide == 2 ? 2 : 1;
      for (int side : {first, 3 - first}) {
        // A side whose entry is 1 has its sixth marker placed as well, which takes the marker
        // PlaceGoalies put in the net out into the play.
        for (int k = 1; k <= 5 + (g.PlaySideTable[side] == 1 ? 1 : 0); ++k) {
          v.RinkX = v.RinkY = -999;
          // This start counts where PlaceOpenMarker has no formula for the situation, such as
          // "CONTINUE-BOX".
          v.RinkX = RoundHalfEven(W * FormationY()(side, k) * 0.6);
          v.RinkY = RoundHalfEven((1 - FormationX()(side, k)) * H);
          PlaceOpenMarker(scene, v, side, k);
        }
      }
      // Labels are pulled apart before the frames are fitted, or the frames would stay at the old
      // places.
      if (v.NameLabelMode == 1) SeparateNameLabels(scene, v);
      ColorIceMarkers(scene);
    }
  }
  // Waits until a layout has set the draw point. In open play the puck is not moved here.
  if (faceoff) scene.Puck.Move(v.FaceoffPointX, v.FaceoffPointY);
  return true;
}

}  // namespace gamescreen
