/*
 * Works out where players stand on the rink picture for zone play, faceoffs and rushes. Zone play
 * returns a list of marker moves in picture units, and a separate test tells which positions are
 * shown. Faceoffs and rushes instead write into the shared IcePositionX and IcePositionY of the
 * shown game, as shares of the picture, for sides 1 and 2 and positions 1 to 5. A Y of 2.0 there
 * parks a position outside the range the formations use.
 */
#include "gamescreen/presentation/formations.h"

#include <array>

#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "gamescreen/screen_dice.h"

namespace gamescreen {

namespace {

// A negative left is not a share but a code for a formula, resolved by the lambda in
// ZoneFormationMoves.
struct Row {
  int marker;
  double left;  // share of W
  double top;   // share of H
};

}  // namespace

// Returns the moves for the side with the puck, or none when that side is neither 1 nor 2. The
// horizontal rink returns early with ten skaters and ignores goaliePulled; the upright rink
// ignores the zone and name flag, and adds the other side's goalie and perhaps an extra attacker.
std::vector<MarkerMove> ZoneFormationMoves(int puckSide, const std::string& zone, bool vertical,
                                           const RinkMetrics& m, int nameLabelFlag,
                                           const engine::SideInts& goaliePulled) {
  std::vector<MarkerMove> moves;
  if (puckSide != 1 && puckSide != 2) return moves;
  if (!vertical) {
    // The zone shift slides the whole formation away from the attacked end; a zone other than N or
    // D leaves it in place.
    const double z = zone == "N" ? 0.15 * m.W : zone == "D" ? 0.30 * m.W : 0.0;
    const double s = 0.4 * nameLabelFlag * m.LW;
    const double s2 = 0.2 * nameLabelFlag * m.LW;
    // Attackers' and defenders' lines by puck side: (marker, share of W, share of H, offset).
    struct H {
      int marker;
      double left, top;
      int shift;  // 1: - s - z, 2: - z, 3: + s2 + z, 4: - s + z
    };
    static const std::array<H, 10> side1{{{1, 0.70, 0.20, 1}, {2, 0.70, 0.50, 1}, {3, 0.70, 0.80, 1},
                                          {4, 0.62, 0.35, 1}, {5, 0.62, 0.65, 1}, {7, 0.75, 0.75, 2},
                                          {8, 0.75, 0.50, 2}, {9, 0.75, 0.25, 2}, {10, 0.85, 0.65, 2},
                                          {11, 0.85, 0.35, 2}}};
    static const std::array<H, 10> side2{{{7, 0.27, 0.80, 3}, {8, 0.27, 0.50, 3}, {9, 0.27, 0.20, 3},
                                          {10, 0.35, 0.65, 3}, {11, 0.35, 0.35, 3}, {1, 0.22, 0.25, 4},
                                          {2, 0.22, 0.50, 4}, {3, 0.22, 0.75, 4}, {4, 0.12, 0.35, 4},
                                          {5, 0.12, 0.65, 4}}};
    for (const H& r : puckSide == 1 ? side1 : side2) {
      // Side 1 is shifted left and side 2 right. With W 1000, LW 50, name flag 1 and zone D, s is
      // 20, s2 is 10 and z is 300: marker 1 goes to 700 - 20 - 300 = 380 for puck side 1, and
      // marker 7 to 270 + 10 + 300 = 580 for puck side 2.
      double left = r.left * m.W;
      switch (r.shift) {
        case 1: left += -s - z; break;
        case 2: left += -z; break;
        case 3: left += s2 + z; break;
        default: left += -s + z; break;
      }
      // Half a label height comes off so that the share marks the label's middle, not its top.
      moves.push_back({r.marker, left, r.top * m.H - m.LH / 2});
    }
    return moves;
  }
  static const std::array<Row, 11> v1{{{3, -1, 0.38}, {2, 0.4, 0.38}, {1, -2, 0.38}, {5, -3, 0.21}, {4, -4, 0.21},
                                       {7, -1, 0.55}, {8, 0.4, 0.55}, {9, -2, 0.55}, {10, -3, 0.72}, {11, -4, 0.72},
                                       {12, -5, 0.83}}};
  static const std::array<Row, 11> v2{{{7, -1, 0.52}, {8, 0.4, 0.52}, {9, -2, 0.52}, {10, -3, 0.79}, {11, -4, 0.79},
                                       {3, -1, 0.35}, {2, 0.4, 0.35}, {1, -2, 0.35}, {5, -3, 0.20}, {4, -4, 0.20},
                                       {6, -5, 0.14}}};
  // Negative codes name the Left formulas of the table.
  auto left = [&m](double code) {
    // The codes mirror each other about the centre. With W 600 and LW 80, code -1 starts at 40 and
    // -2 at 480, whose right edge of 560 leaves 40 free as well; -3 and -4 leave 80 on either
    // side.
    if (code == -1) return m.LW / 2;
    if (code == -2) return m.W - 1.5 * m.LW;
    if (code == -3) return m.LW;
    if (code == -4) return m.W - 2 * m.LW;
    if (code == -5) return 0.5 * m.W - m.LW / 2;
    return code * m.W;
  };
  for (const Row& r : puckSide == 1 ? v1 : v2) moves.push_back({r.marker, left(r.left), r.top * m.H});
  // The extra attacker of a pulled goalie stands between the defencemen.
  if (goaliePulled[puckSide] == 1) {
    const int d4 = puckSide == 1 ? 4 : 10;
    double l4 = 0, l5 = 0, t4 = 0, t5 = 0;
    // The defencemen are found by marker number because the tables list them in no fixed order:
    // the first has marker 5 before 4.
    for (const MarkerMove& mv : moves) {
      if (mv.Marker == d4) l4 = mv.Left, t4 = mv.Top;
      if (mv.Marker == d4 + 1) l5 = mv.Left, t5 = mv.Top;
    }
    moves.push_back({puckSide == 1 ? 6 : 12, (l4 + l5) / 2 + m.LW / 2, (t4 + t5) / 2 - 1.1 * m.LH});
  }
  return moves;
}

// Tells whether a position has a marker at the current strength. Three against three with
// formation 1 or 2 has its own sets, both including the goalie. Otherwise the side's own count
// decides: four skaters show 1, 3, 4 and 5, three show 2, 4 and 5. Position 6 then shows only for
// the side without the puck.
bool ShownInFormation(int side, int position, int puckSide, const engine::SideInts& playSkaters,
                      const engine::SideInts& threeOnThreeFormation) {
  if (side != 1 && side != 2) return false;
  const int n = playSkaters[side];
  if (playSkaters[1] == 3 && playSkaters[2] == 3) {
    if (threeOnThreeFormation[side] == 1) return position == 1 || position == 3 || position == 4 || position == 6;
    if (threeOnThreeFormation[side] == 2) return position == 1 || position == 4 || position == 5 || position == 6;
  }
  switch (position) {
    case 1:
    case 3: return n >= 4;
    case 2: return n == 3 || n == 5;
    case 4:
    case 5: return true;
    case 6: return side != puckSide;
    default: return false;
  }
}

// Sets both sides for a faceoff from the prefix of iceState. Everyone is parked first, so a state
// with none of the three prefixes leaves no one placed. Cells are chosen by role, shifted across,
// rearranged, shifted up or down, and only then assigned to positions; later steps use the results
// of earlier ones.
void PlaceFaceoffDisplay(const std::string& iceState, const FaceoffMetrics& fm) {
  engine::GameState& g = engine::Game();
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 5; ++k) engine::ShownGame().IcePositionY(side, k) = 2.0;
  const double w = fm.w, h = fm.h;
  // Subtracting half a marker width centres the marker. With w 0.1, c is 0.45, gap is 0.11 and R
  // is 0.76.
  const double c = 0.5 - w / 2, gap = w + 0.01, R = 0.87 - gap;
  const bool centre = iceState.rfind("FACEOFF-CENTER", 0) == 0;
  const bool neutral = iceState.rfind("FACEOFF-NEUTRAL-", 0) == 0;
  const bool defence = iceState.rfind("FACEOFF-DEFENSE-", 0) == 0;
  if (!centre && !neutral && !defence) return;
  const bool topOffset = fm.PictureTop == 0;
  // Cells (X, Y) by role: taker, first winger, second winger, D4, D5.
  using Cells = std::array<std::array<double, 2>, 5>;
  Cells s1{}, s2{};
  if (centre) {
    // The sides face each other, so the first winger stands left of the taker for side 1 and right
    // of him for side 2.
    s1 = {{{c, 0.44 + h / 2}, {c - gap, 0.44 + h / 2}, {c + gap, 0.44 + h / 2}, {c - gap, 0.28 + h / 2},
           {c + gap, 0.28 + h / 2}}};
    s2 = {{{c, 0.50 + h / 2}, {c + gap, 0.50 + h / 2}, {c - gap, 0.50 + h / 2}, {c + gap, 0.66 + h / 2},
           {c - gap, 0.66 + h / 2}}};
  } else if (neutral && topOffset) {
    s2 = {{{R, h + 0.62}, {R + 0.11, h + 0.66}, {R - 0.11, h + 0.66}, {R + 0.11, 0.85}, {R - 0.11, 0.85}}};
    s1 = {{{R, 0.62 - h}, {R - 0.11, 0.58 - h}, {R + 0.11, 0.58 - h}, {R - 0.11, 0.45}, {R + 0.11, 0.45}}};
  } else if (neutral) {
    s2 = {{{R, h + 0.33}, {R + 0.11, h + 0.37}, {R - 0.11, h + 0.37}, {R + 0.11, h + 0.52}, {R - 0.11, h + 0.52}}};
    s1 = {{{R, 0.33 - h}, {R - 0.11, 0.29 - h}, {R + 0.11, 0.29 - h}, {R - 0.11, 0.10}, {R + 0.11, 0.10}}};
  } else if (topOffset) {
    s2 = {{{R, h + 0.23}, {R + 0.11, h + 0.28}, {R - 0.11, h + 0.28}, {R + 0.11, h + 0.51}, {R - 0.11, h + 0.51}}};
    s1 = {{{R, 0.23 - h}, {c - 0.05, 0.195 - h}, {R + 0.11, 0.195 - h}, {R - 0.11, 0.195 - h}, {R, 0.11 - h}}};
  } else {
    // Side 2's second winger gets his across value after the shift below.
    s2 = {{{R, h + 0.75}, {R + 0.11, h + 0.79}, {0.35 + 0.51, h + 0.79}, {R, h + 0.90}, {R - 0.11, h + 0.79}}};
    s1 = {{{R, 0.75 - h}, {R - 0.11, 0.70 - h}, {R + 0.11, 0.70 - h}, {R - 0.11, 0.50}, {R + 0.11, 0.50}}};
  }
  const double lane = g.PlayLane == 2 ? 0.51 : 0.0;
  // The tables describe the right half; 0.51 less moves them to the left, so an R of 0.76 becomes
  // 0.25. Neutral faceoffs move only when the play lane is 2, defensive ones in either case.
  if ((neutral && lane > 0) || defence)
    for (Cells* s : {&s1, &s2})
      for (auto& cell : *s) cell[0] -= 0.51;
  if (defence && topOffset) {
    // Side 1 rearranged: D4 takes D5's place, D5 the second winger's.
    const double wbX2 = s2[2][0];
    // The order counts: each cell is copied before it is overwritten, and the across value saved
    // above is already the shifted one. The second winger keeps his height and changes only his
    // across value.
    s1[3] = s1[4];
    s1[4] = s1[2];
    s1[1][0] = wbX2;
    s1[2][0] = 0.45;
  }
  if (neutral || defence) {
    const double k = (0.602 - fm.ViewOverPicture) * (neutral ? 1.35 : 0.6);
    // Both prefixes are 16 characters long, so index 16 is the first character after them; the
    // size test covers a state that ends there.
    const bool firstEnd = iceState.size() > 16 && iceState[16] == '1';
    for (Cells* s : {&s1, &s2})
      for (auto& cell : *s) cell[1] += firstEnd ? 0.02 + k : -(neutral ? 0.005 : 0.02) - k;
  }
  for (int side = 1; side <= 2; ++side) {
    const Cells& s = side == 1 ? s1 : s2;
    int taker = g.FaceoffTakerPosition[side];
    // An unknown taker counts as position 2. The wingers below are the two remaining forwards, so
    // taker 1 gives the order 1, 2, 3, 4, 5 and taker 3 gives 3, 1, 2, 4, 5, and each position
    // receives exactly one cell.
    if (taker < 1 || taker > 3) taker = 2;
    const int wa = taker == 1 ? 2 : 1;
    const int wb = taker == 3 ? 2 : 3;
    const std::array<int, 5> at{taker, wa, wb, 4, 5};
    for (int r = 0; r < 5; ++r) {
      engine::ShownGame().IcePositionX(side, at[static_cast<std::size_t>(r)]) = s[static_cast<std::size_t>(r)][0];
      engine::ShownGame().IcePositionY(side, at[static_cast<std::size_t>(r)]) = s[static_cast<std::size_t>(r)][1];
    }
  }
}

// Places a rush with the puck side's flagged skaters in front. The upright rink shows only flagged
// skaters and leaves the rest parked; the horizontal one gives all ten a place. A small random
// offset is added at the end.
void PlaceRushFormation(bool vertical, double w) {
  engine::GameState& g = engine::Game();
  const int puck = g.PuckSide;
  const int other = g.OtherSide;
  if (vertical)
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 5; ++k)
        engine::ShownGame().IcePositionX(side, k) = engine::ShownGame().IcePositionY(side, k) = 2.0;
  const double c = 0.5 - w / 2;
  static const std::array<double, 6> attackX{0, -0.3, 0, 0.3, -0.25, 0.25};
  // Both sides serve as array indexes below, so nothing is placed unless each is 1 or 2.
  const bool sidesKnown = (puck == 1 || puck == 2) && (other == 1 || other == 2);
  if (sidesKnown) {
    for (int k = 1; k <= 5; ++k) {
      const bool rushing = g.SlotFlagA[k] == 1;
      if (!rushing && vertical) continue;
      engine::ShownGame().IcePositionX(puck, k) = c + attackX[static_cast<std::size_t>(k)];
      // Defencemen stand 0.15 further down than forwards: 0.78 against 0.63 in the rush, 1.25
      // against 1.1 when trailing.
      engine::ShownGame().IcePositionY(puck, k) = (rushing ? 0.63 : 1.1) + (k >= 4 ? 0.15 : 0.0);
    }
    for (int k = 4; k <= 5; ++k) {
      const bool back = g.SlotFlagB[k] == 1;
      if (back) {
        engine::ShownGame().IcePositionX(other, k) = c + (k == 4 ? -0.2 : 0.2);
        engine::ShownGame().IcePositionY(other, k) = 0.35;
      } else if (!vertical) {
        engine::ShownGame().IcePositionX(other, k) = c + (k == 4 ? -0.25 : 0.25);
        engine::ShownGame().IcePositionY(other, k) = 0.95;
      }
    }
    if (!vertical)
      for (int k = 1; k <= 3; ++k) {
        engine::ShownGame().IcePositionX(other, k) = c + (k == 1 ? -0.4 : k == 2 ? 0.0 : 0.4);
        engine::ShownGame().IcePositionY(other, k) = 0.9;
      }
  }
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 5; ++k) {
      // Separate statements fix the order of the draws. Every position takes four, parked ones
      // too, so a call uses 40 draws whatever the situation; the difference of two draws lets the
      // offset go either way.
      const double r1 = ScreenDraw(), r2 = ScreenDraw();
      engine::ShownGame().IcePositionX(side, k) += 0.07 * r1 - 0.07 * r2;
      const double r3 = ScreenDraw(), r4 = ScreenDraw();
      engine::ShownGame().IcePositionY(side, k) += 0.07 * r3 - 0.07 * r4;
    }
}

}  // namespace gamescreen
