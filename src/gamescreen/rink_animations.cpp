/*
 * Moves the rink's markers frame by frame for two moments of a play: offenders gliding off after a
 * penalty, and the scorer's team gathering after a goal. Both functions leave at once unless
 * RinkAnimates() holds, work out a Glide per marker first and then step the markers together, with
 * a FramePause after each frame. Markers are numbered (side - 1) * 6 + position. The celebration
 * learns the scorer's position from View().StepPlayer, which ShowPlayStep leaves behind.
 */
#include "gamescreen/rink_animations.h"

#include <algorithm>
#include <exception>

#include "engine/game_state.h"
#include "gamescreen/game_screen_window.h"
#include "gamescreen/rink_motion.h"
#include "gamescreen/screen_dice.h"
#include "gamescreen/view_state.h"
#include "league/dice.h"

namespace gamescreen {

namespace {

double Rnd() { return league::RandomDraw(); }

struct Glide {
  double startLeft = 0, startTop = 0, targetLeft = 0, targetTop = 0;
};

// Spot r of the three-by-three ring round the scorer (5 is the scorer).
void MoveToSpot(int r, double w, double h, int& x, int& y) {
  // Index 0 is unused. Spots 1 to 3 lie above the scorer, 4 to 6 level with him and 7 to 9 below,
  // in marker widths and heights: spot 3 from (300, 200) with a 40 by 20 marker gives (360, 170).
  static const double kAcross[] = {0, -1.5, 0, 1.5, -1.5, 0, 1.5, -1.5, 0, 1.5};
  static const double kDown[] = {0, -1.5, -2, -1.5, 0, 0, 0, 1.5, 2, 1.5};
  x = RinkRound(x + kAcross[r] * w);
  y = RinkRound(y + kDown[r] * h);
}

}  // namespace

// The players sent off on the play are the engine's PenaltyOffender marks
// (position, side), cleared at each play's start.
void AnimatePenalty() {
  if (!RinkAnimates()) return;
  AnimationRuns runs;
  QvGamescreen& f = GameScreenForm();
  const engine::GameState& g = engine::Game();
  constexpr int kFrames = 35;
  Glide glide[3][7];
  try {
    const double iw = f.IceImage.Width(), w = f.oLab[1].Width();
    for (int s = 1; s <= 2; ++s)
      for (int p = 1; p <= 6; ++p) {
        const int m = (s - 1) * 6 + p;
        Glide& gl = glide[s][p];
        gl.startLeft = gl.targetLeft = f.oLab[m].Left();
        gl.startTop = gl.targetTop = f.oLab[m].Top();
        if (g.PenaltyOffender(p, s) != 1) continue;
        f.oLab[m].SetVisible(true);
        f.OlabShape[m].SetVisible(f.oLab[m].Visible());
        gl.targetTop = 20;
        gl.targetLeft = s == 1 ? iw * 0.48 - w : iw * 0.52;
      }
  } catch (const std::exception&) {
    return;
  }
  for (int i = 1; i <= kFrames; ++i) {
    for (int s = 1; s <= 2; ++s)
      for (int p = 1; p <= 6; ++p) {
        if (g.PenaltyOffender(p, s) != 1) continue;
        const int m = (s - 1) * 6 + p;
        const Glide& gl = glide[s][p];
        // The two weights add up to 1 and the last frame gives the start none, so the marker lands
        // on its target. From 100 to 450, frame 7 of 35 gives 90 + 80 = 170.
        f.oLab[m].Move(RinkRound(gl.targetLeft * i / kFrames + gl.startLeft * (kFrames - i) / kFrames),
                       RinkRound(gl.targetTop * i / kFrames + gl.startTop * (kFrames - i) / kFrames));
        RingMarker(f.oLab[m], f.OlabShape[m]);
      }
    FramePause(30);
  }
  FramePause(500);
}

void AnimateGoalCelebration() {
  if (!RinkAnimates()) return;
  AnimationRuns runs;
  // Must stand before the first draw: until it is destroyed, Rnd and league::RandomInt below use
  // the screen's dice.
  ScreenDice dice;
  QvGamescreen& f = GameScreenForm();
  const engine::GameState& g = engine::Game();
  VideoState& v = View();
  try {
    const int side = g.PlayStartSide == 2 ? 2 : 1;
    const int scorer = (side - 1) * 6 + std::clamp(v.StepPlayer, 1, 6);
    Glide glide[13];
    const double first = Rnd(), second = Rnd();
    // Lies between 0.5 and 0.9 and weighs the scorer's own place against the puck's, so he goes at
    // most half way to it: 0.75 with him at 400 and the puck at 200 gives 350.
    const double share = 0.7 + 0.2 * first - 0.2 * second;
    glide[scorer] = {f.oLab[scorer].Left(), f.oLab[scorer].Top(),
                     static_cast<double>(RinkRound(f.oLab[scorer].Left() * share + f.PuckShape.Left() * (1 - share))),
                     static_cast<double>(RinkRound(f.oLab[scorer].Top() * share + f.PuckShape.Top() * (1 - share)))};
    bool taken[10] = {};
    v.MarkerWidth = RinkRound(f.oLab[1].Width());
    for (int k = 1; k <= 11; ++k) {
      if (k == 6 || k == scorer) continue;
      Glide& gl = glide[k];
      gl.startLeft = gl.targetLeft = f.oLab[k].Left();
      gl.startTop = gl.targetTop = f.oLab[k].Top();
      if ((k <= 6 ? 1 : 2) != side) continue;
      // Eight spots for at most five team-mates: a free one turns up; the
      // bound only guards against a broken die.
      int r = 0;
      for (int tries = 0; tries < 1000; ++tries) {
        r = league::RandomInt(9);
        if (r != 5 && !taken[r]) break;
      }
      if (r == 5 || taken[r]) r = static_cast<int>(std::find(taken + 1, taken + 10, false) - taken);
      // Spot 5 is never marked taken, so the search can return it, but only with 1 to 4 all taken.
      // At most four team-mates are placed by then, so 6 is free.
      if (r == 5) r = 6;
      taken[r] = true;
      int x = RinkRound(glide[scorer].targetLeft), y = RinkRound(glide[scorer].targetTop);
      MoveToSpot(r, v.MarkerWidth, f.oLab[1].Height(), x, y);
      x = x + league::RandomInt(50) - league::RandomInt(50);
      y = y + league::RandomInt(50) - league::RandomInt(50);
      gl.targetLeft = x;
      gl.targetTop = y;
    }
    constexpr int kGlideFrames = 15;
    for (int i = 1; i <= kGlideFrames; ++i) {
      for (int k = 1; k <= 11; ++k) {
        if (k == 6) continue;
        const Glide& gl = glide[k];
        f.oLab[k].Move(Between(gl.startLeft, gl.targetLeft, i, kGlideFrames),
                       Between(gl.startTop, gl.targetTop, i, kGlideFrames));
        RingMarker(f.oLab[k], f.OlabShape[k]);
      }
      for (int k = 1; k <= 12; ++k) f.OlabShape[k].SetVisible(f.oLab[k].Visible());
      FramePause(40);
    }
    const int frames = 8 + league::RandomInt(3);
    const int firstMarker = (side - 1) * 6 + 1;
    for (int i = 1; i <= frames; ++i) {
      const int a = RinkRound(f.oLab[1].Height() * 0.3);
      for (int k = firstMarker; k <= firstMarker + 4; ++k) {
        ui::Label& m = f.oLab[k];
        // Each shake starts from where the last one left the marker, so the offsets add up. With a
        // marker 40 high, a is 12 and one offset lies within -11 to 11.
        const int dx = league::RandomInt(a) - league::RandomInt(a);
        const int dy = league::RandomInt(a) - league::RandomInt(a);
        m.Move(m.Left() + dx, m.Top() + dy);
        RingMarker(m, f.OlabShape[k]);
        f.OlabShape[k].SetVisible(m.Visible());
      }
      FramePause(50);
    }
  } catch (const std::exception&) {
    // A failing control ends the celebration with the markers where they are.
  }
}

}  // namespace gamescreen
