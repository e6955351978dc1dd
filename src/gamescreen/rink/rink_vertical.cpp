/*
 * Places the twelve markers of a scene on the upright rink. It first writes goalie depths for the
 * situation into the shared formation table, then turns the table's fractions into marker places
 * according to the side with the puck, and last keeps the skaters inside the picture. Frames, edge
 * photos and team grids are only shown or hidden. Since the goalie depths feed both the clearance
 * test and the final places, they must be settled before the marker loop.
 */
#include <cmath>
#include <string>

#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "gamescreen/rink/rink.h"
#include "gamescreen/view_state.h"

namespace gamescreen {

namespace {

bool IsOneOf(const std::string& s, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (s == w) return true;
  return false;
}

}  // namespace

void PlaceMarkersVertical(RinkScene& scene) {
  const engine::GameState& g = engine::Game();
  ViewState& v = View();
  // A hold leaves the scene, the table and the view state as they are.
  if (engine::ShownGame().HoldMarkers == 1) return;
  if (g.IceState == "NEUTRAL-ZONE") v.LastDrawnZone = "N";
  for (int k = 1; k <= 12; ++k) {
    scene.Frames[k].Visible = false;
    scene.EdgePhotos[k].Visible = false;
  }
  for (int s = 1; s <= 2; ++s) scene.TeamGrids[s].Visible = scene.TeamImages[s].Visible = false;

  const double W = scene.W, H = scene.H;
  const double w = scene.Markers[1].Width, h = scene.Markers[1].Height;
  // Depths are measured against a picture-to-image ratio of 0.602. An image without height counts
  // as exactly that, so the corrections below come out neutral.
  const double r = scene.IH > 0 ? H / scene.IH : 0.602;
  // The situation the redraw draws (a copy of IceState it took).
  const std::string& view = v.DisplayState;
  // The goalie entries and the clearance nudges stay in the table, so the
  // next placement of the same formation starts from them.
  FormationTable& tableX = FormationX();
  FormationTable& tableY = FormationY();
  auto posX = [&](int p, int s) -> double& { return tableX(s, p); };
  auto posY = [&](int p, int s) -> double& { return tableY(s, p); };

  for (int s = 1; s <= 2; ++s) {
    // Half a marker is taken off to centre the goalie, and the value works mirrored or not: x * W
    // and (1 - x) * W - w both give W / 2 - w / 2.
    posX(6, s) = W > 0 ? 0.5 - (w / 2) / W : 0.5;
    // Far outside the picture, so a goalie given no depth below isn't seen.
    posY(6, s) = 9999;
  }
  const bool attacking = IsOneOf(view, {"OFFENSE-ZONE", "OFFENSE-SHOOTER", "RUSH"});
  if (attacking) {
    if (g.PuckSide == 1) posY(6, 2) = 0.13;
    if (g.PuckSide == 2) posY(6, 1) = 0.12;
    posY(6, 1) *= 0.602 / r;
    posY(6, 2) *= 0.602 / r;
  } else if (IsOneOf(view, {"FACEOFF-NEUTRAL-1-1", "FACEOFF-NEUTRAL-1-2"})) {
    posY(6, 1) = 0.09;
  } else if (IsOneOf(view, {"FACEOFF-NEUTRAL-2-1", "FACEOFF-NEUTRAL-2-2"})) {
    posY(6, 2) = 0.88;
  } else if (view == "DEFENSE-ZONE") {
    if (g.PuckSide == 1) {
      double q = 0.602 / r;
      posY(6, 1) = 0.91;
      // Example: r = 0.5 gives q = 1.204, which passes two of the three tests, so 0.91 becomes
      // 0.87; the shift further down then adds 0.0204.
      if (q > 1.07) posY(6, 1) -= 0.02;
      if (q > 1.14) posY(6, 1) -= 0.02;
      if (q > 1.21) posY(6, 1) -= 0.02;
    }
    if (g.PuckSide == 2) posY(6, 2) = 0.9;
  } else if (IsOneOf(view, {"FACEOFF-DEFENSE-1-1", "FACEOFF-DEFENSE-1-2"})) {
    posY(6, 1) = 0.09;
  } else if (IsOneOf(view, {"FACEOFF-DEFENSE-2-1", "FACEOFF-DEFENSE-2-2"})) {
    posY(6, 2) = 0.87;
  }
  if (!attacking) {
    double d = (0.602 - r) * 0.2;
    posY(6, 1) += d;
    posY(6, 2) -= d;
  }
  for (int s = 1; s <= 2; ++s) {
    if (g.PlaySideTable[s] != 1) continue;
    // With the goalie off, position 6 stands midway between positions 4 and 5, a tenth of the rink
    // off their depth. This replaces any goalie depth set above.
    posY(6, s) = (posY(4, s) + posY(5, s)) / 2 - 0.1;
    posX(6, s) = (posX(4, s) + posX(5, s)) / 2;
  }

  const bool faceoff = view.rfind("FACEOFF", 0) == 0;
  // The clearance's across test: within 0.7 marker widths, as a share of the picture.
  const double across = W > 0 ? 0.7 * w / W : 0;
  for (int p = 1; p <= 6; ++p) {
    for (int s = 1; s <= 2; ++s) {
      const int m = MarkerOf(s, p);
      const double offset = (!faceoff && p <= 5 && g.PuckSide == 2) ? 40 : 0;
      double depthScale = 1;
      if (p <= 5) {
        if (view == "DEFENSE-ZONE" && s == g.OtherSide) depthScale = r / 0.602;
        if (attacking) depthScale = 0.602 / r;
        // Both bounds included, as the goalie's depth plus and minus 0.02.
        const double y = posY(p, s), x = posX(p, s), gy = posY(6, s), gx = posX(6, s);
        if (y >= gy - 0.02 && y <= gy + 0.02 && x >= gx - across && x <= gx + across)
          posY(p, s) += s == 1 ? 0.01 : -0.01;
      }
      Place& marker = scene.Markers[m];
      if (faceoff) {
        marker.Move((1 - posX(p, s)) * W - w, posY(p, s) * H + offset);
      } else if (g.PuckSide == 1) {
        marker.Move((1 - posX(p, s)) * W - w, RoundHalfEven((1 - depthScale * posY(p, s)) * H) + offset);
      } else if (g.PuckSide == 2) {
        marker.Move(posX(p, s) * W, RoundHalfEven(depthScale * posY(p, s) * H - h) + offset);
      }
      // Values other than 0 and 1 leave the marker's visibility as it was.
      int hidden = v.HiddenMarkerPositions(s, p);
      if (hidden == 0) marker.Visible = true;
      if (hidden == 1) marker.Visible = false;
      scene.Frames[m].Visible = marker.Visible;
      if (g.IceState == "OFFENSE-SHOOTER" && g.PlayStep != 6 && (g.PuckSide == 1 || g.PuckSide == 2) &&
          g.PlaySideTable[g.PuckSide] == 1)
        scene.Markers[g.PuckSide == 1 ? 6 : 12].Visible = false;
    }
  }
  for (int m = 1; m <= 12; ++m) {
    // Goalies are left out, or the limits would pull one parked at 9999 back into view.
    if (m == 6 || m == 12) continue;
    Place& marker = scene.Markers[m];
    if (marker.Top < 20) marker.Top = 20;
    if (marker.Top + marker.Height + 20 > H) marker.Top = H - marker.Height - 20;
  }
}

}  // namespace gamescreen
