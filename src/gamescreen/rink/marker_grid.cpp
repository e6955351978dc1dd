/*
 * Gives each marker a lattice point of its own by rounding the wanted place to the nearest point
 * and looking elsewhere when that one is taken. The grid in the view carries the taken points from
 * one marker to the next, so it must be cleared before a new placement and the result depends on
 * the order of calls.
 */
#include <cmath>

#include "gamescreen/rink/rink.h"
#include "gamescreen/view_state.h"
#include "league/dice.h"

namespace gamescreen {

namespace {

// Middle row, two outermost columns at either end: points kept free of markers.
bool NetPoint(int r, int c) { return r == 4 && (c == 0 || c == 1 || c == 13 || c == 14); }

// Walks column c from row r down the order 5, 2, 6, 1, 7, 0, 8 while the
// cell in hand is taken.
int WalkRows(const league::Arr2<int, 0, 8, 0, 14>& grid, int r, int c) {
  for (int next : {5, 2, 6, 1, 7, 0, 8})
    if (grid(r, c) != 0) r = next;
  return r;
}

// The search rolls the game's own dice.
int Spread(int n) {
  // Two rolls subtracted centre on 0 and favour short steps; n = 2 gives -1, 0 or 1.
  int a = league::RandomInt(n);
  return a - league::RandomInt(n);
}

}  // namespace

void SnapMarkerToGrid(const RinkScene& scene) {
  ViewState& v = View();
  if (v.NameLabelMode == 1) return;
  double w = scene.W, h = scene.H;
  v.MarkerWidth = static_cast<int>(RoundHalfEven(scene.Markers[1].Width));
  int r = h > 0 ? static_cast<int>(std::floor(v.RinkY / h * 8 + 0.5)) : 0;
  int c = w > 0 ? static_cast<int>(std::floor(v.RinkX / w * 14 + 0.5)) : 0;
  if (r < 0) r = 0;
  if (c < 0) c = 0;
  if (r > 8) r = 8;
  if (c > 14) c = 14;
  if (NetPoint(r, c)) {
    int first = c;
    r = WalkRows(v.MarkerGrid, 3, c);
    if (v.MarkerGrid(r, c) != 0) {
      c = first <= 1 ? 2 : 12;
      r = WalkRows(v.MarkerGrid, 4, c);
    }
  }
  int r0 = r, c0 = c;
  if (v.MarkerGrid(r0, c0) != 0) {
    for (int n = 1;; ++n) {
      r = r0 + Spread(2);
      c = c0;
      // The search widens with failed tries. Earlier rolls are made even when overwritten, so
      // dropping one would shift the game's later dice: try 21 rolls six times. After 1000 tries a
      // taken point is accepted to end the loop.
      if (n > 20) r = r0 + Spread(2), c = c0 + Spread(2);
      if (n > 40) r = r0 + Spread(3), c = c0 + Spread(2);
      if (n > 80) r = r0 + Spread(2), c = c0 + Spread(3);
      if (n > 120) r = r0 + Spread(3), c = c0 + Spread(3);
      if (n > 200) r = r0 + Spread(4), c = c0 + Spread(4);
      if (n > 300) r = r0 + Spread(5), c = c0 + Spread(5);
      if (r < 0 || r > 8 || c < 0 || c > 14) r = r0, c = c0;
      if (NetPoint(r, c)) r = r0, c = c0;
      if (v.MarkerGrid(r, c) == 0 || n > 1000) break;
    }
  }
  v.MarkerGrid(r, c) = 1;
  v.RinkY = RoundHalfEven(r / 8.0 * h);
  v.RinkX = RoundHalfEven(c / 14.0 * w);
  if (c == 1) v.RinkX += v.MarkerWidth;
  if (c == 2) v.RinkX = RoundHalfEven(v.RinkX + v.MarkerWidth * 0.5);
  if (c == 12) v.RinkX = RoundHalfEven(v.RinkX - v.MarkerWidth * 0.5);
  if (c == 13) v.RinkX -= v.MarkerWidth;
}

}  // namespace gamescreen
