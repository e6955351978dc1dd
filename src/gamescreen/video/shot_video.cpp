/*
 * Plays one recorded shot step as a moving puck, with one entry for the horizontal rink and one
 * for the upright rink. RunShotVideo gates the run and holds the animation mark; the entry's own
 * phases then read the step into a Shot, carry the puck in where the step asks for it, sound the
 * release, pick a landing point and fly there, and LandAndFollowUp adds the rebound. The target
 * functions move nothing: they return a ShotPath whose FollowUp code chooses the second flight.
 * Random draws are made in a fixed order, so adding or moving one changes what later draws
 * receive.
 */
#include "gamescreen/video/shot_video.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/game_state.h"
#include "gamescreen/video/rink_motion.h"
#include "gamescreen/video/sound_effects.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/dice.h"
#include "league/record.h"
#include "league/setup_file.h"
#include "teams/team_slots.h"
#include "ui/host.h"

namespace gamescreen {

namespace {

double Rnd() { return league::RandomDraw(); }
int Die(int n) { return league::RandomInt(n); }
// a x Rnd - a x Rnd, the first draw added and the second subtracted.
double Spread(double a) {
  // Two statements fix which draw is added; inside one expression C++ leaves the order of the
  // calls open. With a = 20 and draws 0.75 and 0.25 the result is 15 - 5 = 10.
  const double first = Rnd();
  const double second = Rnd();
  return a * first - a * second;
}

// Such a step uses marker 1 whichever side shoots, gets a carry, and is framed by a lead-in and a
// possible extra pause at the end.
bool AttemptStep(const std::string& ice) { return ice == "SHOOTOUT" || ice == "PENALTY-SHOT"; }

// The step as the animation reads it, with the rink's measures.
struct Shot {
  int k = 0, side = 1;
  std::string result, ice, call, text;  // text: VideoStepText trimmed, upper case
  // A range of 99 is the empty net: it fixes the frame delay and, on the upright rink, narrows the
  // wide misses.
  int spot = 0, range = 0, deflection = 0;
  std::string deflectResult;
  double W = 0, H = 0, mw = 0, mh = 0;
  int ph = 0;
  int marker = 1;
  bool intoNet = false;  // a goal that stands
};

// Takes the step's fields and the control sizes once, before anything moves. k indexes the step
// tables unchecked here; RunShotVideo has already held it to 1 through MaxVideoStep.
Shot ReadShot(QvGamescreen& f, int k) {
  const engine::GameState& g = engine::Game();
  Shot s;
  s.k = k;
  s.side = g.StepSide[k] == 2 ? 2 : 1;
  s.result = g.StepResult[k];
  s.ice = g.StepIceState[k];
  s.call = g.StepPlayCall[k];
  s.text = league::UpperCase(league::Trim(g.VideoStepText[k]));
  s.spot = g.StepShooterSpot[k];
  s.range = g.StepShotRange[k];
  s.deflection = g.StepDeflected[k];
  s.deflectResult = g.StepDeflectResult[k];
  s.W = f.IcePicture.Width();
  s.H = f.IcePicture.Height();
  s.mw = f.oLab[1].Width();
  s.mh = f.oLab[1].Height();
  s.ph = RinkRound(f.PuckShape.Height());
  // The clamp keeps the index within the side's six markers: side 2 with player 3 gives (2 - 1) *
  // 6 + 3 = 9.
  const int player = std::clamp(View().StepPlayer, 1, 6);
  s.marker = AttemptStep(s.ice) ? 1 : (s.side - 1) * 6 + player;
  // A reviewed goal goes in, as the call tells it, whether it stands or is
  // then taken away.
  s.intoNet = s.result == "GOAL" || g.GoalReviewed == 1;
  return s;
}

// This multiplies delays, so a larger PuckSpeed means a slower puck: 15 leaves them as written and
// 30 doubles them.
double SpeedFactor() { return league::Settings().ProgramSetup.PuckSpeed / 15.0; }

// Moves the puck from where it lies to the target in Int(50 x dist / H)
// frames of `delay` seconds.
void FlyPuck(QvGamescreen& f, int x0, int y0, int x1, int y1, double H, double delay, bool roundDistance) {
  const double dx = x0 - x1, dy = y0 - y1;
  double dist = std::sqrt(dx * dx + dy * dy);
  if (roundDistance) dist = RinkRound(dist);
  // Frames grow with distance, which keeps the pace even: H = 400 and dist = 100 give floor(12.5)
  // = 12 frames. A hop shorter than H / 50 gets no frames and the puck stays put; the test on H
  // avoids a division by zero.
  const int frames = H > 0 ? static_cast<int>(std::floor(50 * dist / H)) : 0;
  for (int i = 1; i <= frames; ++i) {
    ViewState& v = View();
    v.RinkX = Between(x0, x1, i, frames);
    v.RinkY = Between(y0, y1, i, frames);
    f.PuckShape.Move(v.RinkX, v.RinkY);
    FramePause(Milliseconds(delay));
  }
}

// Step 7.4 of the shot: skilled shooters release faster; an empty net
// always takes 12 ms a frame.
double ShotDelay(const Shot& s) {
  const engine::GameState& g = engine::Game();
  double delay = 0.015;
  // The three dice are thrown before any test, so their number doesn't depend on the rating or the
  // result.
  const int r = Die(100), a = Die(2), b = Die(2);
  const int slot = g.StepShooter[s.k];
  // A slot outside 0 to 51 rates 0 instead of reaching into the roster.
  const int rating = slot >= 0 && slot <= 51 ? teams::Slots().GamePlayers(s.side, slot).OffenseRating : 0;
  // A goal gets a second chance at the quick release through b. A draw of 0.5 gives the factor
  // 0.85, turning 15 ms into 12.75 ms before the speed setting.
  if (rating > r && (a == 1 || (s.result == "GOAL" && b == 1))) delay *= 0.7 + 0.3 * Rnd();
  delay *= SpeedFactor();
  // Assigned last so that it replaces both the skill cut and the speed setting.
  if (s.range == 99) delay = 0.012;
  return delay;
}

void ShotSoundAtRelease(int k) {
  const league::SetupRecord& setup = league::Settings().ProgramSetup;
  const engine::GameState& g = engine::Game();
  // With full sound off, the goals-only setting still lets code 99 through.
  if (setup.SoundOn == 1 || (setup.GoalSoundEffectsOnly == 1 && g.StepSound[k] == 99)) {
    // PlaySoundEffect has no parameters, so the step has to be in the view state before the call.
    View().StepIndex = k;
    PlaySoundEffect();
  }
}

void LandingSound(const Shot& s, int followUp) {
  // A follow-up below 1 means the puck stays where it landed, as after a goal or a freeze, and no
  // landing is heard.
  if (followUp < 1 || league::Settings().ProgramSetup.SoundOn != 1) return;
  if (s.result != "MISS")
    PlayLandingSound(s.k, 8);
  else if (s.text == "POST" || s.text == "CROSS")
    PlayLandingSound(s.k, 21);
}

int SaveFollowUp(const std::string& stepText) {
  // 0 ends the flight, 3 is a slow puck played aside after a short wait, and 1 is a short rebound.
  if (stepText == "FREEZE") return 0;
  if (stepText == "DEFENSE-ZONE" || stepText == "CLEAR" || stepText == "GOALIE-PASS") return 3;
  return 1;
}

int DeflectedFollowUp(const std::string& result) {
  // Codes from 11 up are the second leg of a deflected shot: past the net, to the goalie or into
  // the net. With another result the puck stops at the deflection point.
  return result == "MISS" ? 11 : result == "SAVE" ? 12 : result == "GOAL" ? 13 : 0;
}

// ---- horizontal rink

struct HorizontalRink {
  double u = 0;  // the rink unit
  int NL = 0, NT = 0;
  int n = 2;  // defended side
};

HorizontalRink HorizontalMeasures(const Shot& s) {
  HorizontalRink r;
  // The floor comes before the scaling, so u can be fractional. A width of 7364 gives 0.15 * 1420
  // = 213.
  r.u = 0.15 * std::floor(s.W * 1420 / 7364);
  // Side 1 attacks the right end and side 2 the left, which is why the X offsets below come in
  // mirrored pairs.
  r.n = s.side == 1 ? 2 : 1;
  r.NL = View().GoalieMarkerLeft[r.n];
  r.NT = View().GoalieMarkerTop[r.n];
  return r;
}

// Out of play: off the rink sideways, near the middle.
void OutOfPlay(ShotPath& p, const Shot& s) {
  // The old X1 decides which end the puck leaves by, so a target must be set first. For Y1, with H
  // = 500, a draw of 0.5 and a target in the upper half, e is 50 and Y1 becomes 200.
  p.X1 = p.X1 < RinkRound(s.W / 2) ? -200 : RinkRound(s.W + 200);
  const double e = 0.2 * s.H * Rnd();
  p.Y1 = p.Y1 <= RinkRound(s.H / 2) ? RinkRound(s.H / 2 - e) : RinkRound(s.H / 2 + e);
}

// Later blocks overwrite earlier ones, so their order is the priority: save or miss, then block,
// deflection, goal, and out of play last. Draws made for an overwritten target are still spent.
// The upright version ranks a goal below block and deflection, so the two orders can't be swapped
// freely.
ShotPath HorizontalShotTarget(QvGamescreen& f, const Shot& s, const HorizontalRink& r) {
  const engine::GameState& g = engine::Game();
  const ViewState& v = View();
  const double u = r.u, ph = s.ph, mw = v.MarkerWidth;
  const int one = s.side == 1;
  ShotPath p;
  p.Y1 = RinkRound(mw / 2 + r.NT - ph);
  p.Y1 = RinkRound(p.Y1 + Spread(1.5 * ph));
  p.X1 = r.NL;
  if (v.NameLabelMode == 1 && r.n == 1) p.X1 = RinkRound(r.NL + 0.6 * mw);
  if (s.result == "SAVE") {
    p.FollowUp = SaveFollowUp(g.VideoStepText[s.k]);
    p.Y1 = RinkRound(r.NT + u / 2 - ph);
    // When the side's table entry is 0, the height comes from the goalie's marker on screen
    // instead of the stored top.
    if (g.PlaySideTable[r.n] == 0) p.Y1 = RinkRound(f.oLab[r.n == 1 ? 6 : 12].Top() + u / 2 - ph);
    p.Y1 = RinkRound(p.Y1 + Spread(0.7 * ph));
    if (one) {
      // Separate declarators make a the first draw and b the second.
      const double a = Rnd(), b = Rnd();
      p.X1 = RinkRound(p.X1 - 0.3 * u + 0.3 * ph + 0.5 * u * a + (0.2 + 0.4 * b) * mw);
    } else {
      const double a = Rnd(), b = Rnd();
      p.X1 = RinkRound(p.X1 + u - 0.3 * ph - 0.5 * u * a - (0.2 + 0.4 * b) * mw);
    }
  } else if (s.result == "MISS") {
    // A miss ends where it lands unless it strikes the crossbar or a post, which set 1 below.
    p.FollowUp = 0;
    p.Y1 = RinkRound(r.NT + u / 2 - ph);
    p.Y1 = RinkRound(p.Y1 + Spread(0.7 * ph));
    p.X1 = one ? RinkRound(s.W - ph - 20) : 20;
    const std::string& t = s.text;
    if (t == "LEFT") {
      // Left is the shooter's left: up the screen for side 1, shooting right, and down for side 2,
      // shooting left.
      p.Y1 = one ? RinkRound(p.Y1 - 0.8 * u - 0.5 * u * Rnd()) : RinkRound(p.Y1 + 0.8 * u + 0.5 * u * Rnd());
    } else if (t == "RIGHT") {
      p.Y1 = one ? RinkRound(p.Y1 + 0.8 * u + 0.5 * u * Rnd()) : RinkRound(p.Y1 - 0.8 * u - 0.5 * u * Rnd());
    } else if (t == "CROSS") {
      p.Y1 = RinkRound((0.45 + 0.07 * Rnd()) * s.H);
      p.X1 = RinkRound(one ? 0.94 * s.W : 0.05 * s.W);
      p.FollowUp = 1;
    } else if (t == "HIGH" || t == "OUT") {
      p.Y1 = RinkRound((0.45 + 0.07 * Rnd()) * s.H);
      p.X1 = one ? RinkRound(s.W - ph) : s.ph;
      if (t == "OUT") p.X1 = one ? RinkRound(s.W + ph) : -s.ph;
    } else if (t == "POST") {
      // One die picks the upper or lower post; with H = 500 the puck strikes at 220 or 265.
      p.Y1 = RinkRound((Die(2) == 1 ? 0.44 : 0.53) * s.H);
      p.X1 = RinkRound(one ? 0.94 * s.W : 0.05 * s.W);
      p.FollowUp = 1;
    } else {
      p.Y1 = Die(2) == 1 ? RinkRound(p.Y1 - u - u * Rnd()) : RinkRound(p.Y1 + u + u * Rnd());
      if (t == "WEAK") p.X1 = one ? RinkRound(s.W - ph - 20 - mw) : RinkRound(mw + 20);
      // std::clamp requires its low bound not to exceed the high one, so on a very narrow rink the
      // high bound is raised to 20.
      p.X1 = std::clamp(p.X1, 20, std::max(20, RinkRound(s.W - ph - 20)));
    }
  }
  if (s.result == "BLOCK") {
    p.X1 = RinkRound(v.BlockPointX + 0.5 * mw);
    // Half the marker's height down and half the puck's back up centres the puck on the blocker.
    p.Y1 = RinkRound(v.BlockPointY + 0.5 * s.mh - 0.5 * f.PuckShape.Height());
    p.FollowUp = Die(2);
  }
  if (s.deflection == 1) {
    p.Y1 = v.DeflectPointY;
    p.X1 = RinkRound(v.DeflectPointX + 0.5 * mw + Spread(0.2 * mw));
    p.FollowUp = DeflectedFollowUp(s.deflectResult);
  }
  if (s.intoNet) {
    p.FollowUp = 0;
    p.Y1 = RinkRound(r.NT + u / 2 - ph);
    p.Y1 = RinkRound(p.Y1 + Spread(ph));
    const ui::Shape& lamp = f.RoundLampShape;
    // The lamp must already stand at the attacked end; AnimateShotHorizontal moves it there before
    // asking for a target.
    p.X1 = one ? RinkRound(lamp.Left() - 20 - Die(30)) : RinkRound(lamp.Left() + lamp.Width() + Die(50));
  }
  if (g.MissOutOfPlay == 1 || g.SecondReboundOut == 1) OutOfPlay(p, s);
  return p;
}

// p arrives as the landing point and leaves as the next target. Codes 1 to 3 move on from that
// point, while 11 to 13 start afresh from the goal.
ShotPath HorizontalFollowUpTarget(QvGamescreen& f, const Shot& s, const HorizontalRink& r, ShotPath p) {
  const double u = r.u, ph = s.ph, mw = View().MarkerWidth;
  const bool one = s.side == 1;
  switch (p.FollowUp) {
    case 11:
      p.Y1 = RinkRound(r.NT + u / 2 - ph);
      p.Y1 = RinkRound(Die(2) == 1 ? p.Y1 + 3 * u : p.Y1 - 3 * u);
      p.Y1 = RinkRound(p.Y1 + Spread(0.7 * ph));
      p.X1 = one ? RinkRound(s.W - ph - 20) : 20;
      break;
    case 12:
      p.Y1 = RinkRound(r.NT + u / 2 - ph);
      p.Y1 = RinkRound(p.Y1 + Spread(0.7 * ph));
      p.X1 = one ? RinkRound(r.NL - 0.3 * u + 0.3 * ph + 0.5 * u * Rnd())
                 : RinkRound(r.NL + u - 0.3 * ph - 0.5 * u * Rnd());
      break;
    case 13: {
      // This clears the returned copy; LandAndFollowUp has kept the code it needs for the pace.
      p.FollowUp = 0;
      p.Y1 = RinkRound(r.NT + u / 2 - ph);
      p.Y1 = RinkRound(p.Y1 + Spread(ph));
      const ui::Shape& lamp = f.RoundLampShape;
      p.X1 = one ? RinkRound(lamp.Left() - 20 - Die(30)) : RinkRound(lamp.Left() + lamp.Width() + Die(50));
      break;
    }
    case 1:
      p.Y1 = RinkRound(p.Y1 + Spread(u));
      // The rebound comes back toward the shooter, hence minus for side 1. Code 2 below does the
      // same over a longer way.
      p.X1 = one ? RinkRound(p.X1 - 0.7 * mw - u * Rnd()) : RinkRound(p.X1 + 0.7 * mw + u * Rnd());
      break;
    case 2:
      p.Y1 = RinkRound(p.Y1 + Spread(3 * u));
      p.X1 = one ? RinkRound(p.X1 - u - 2 * u * Rnd()) : RinkRound(p.X1 + u + 2 * u * Rnd());
      break;
    case 3:
      p.Y1 = Die(2) == 1 ? RinkRound(p.Y1 + u + 1.5 * u * Rnd()) : RinkRound(p.Y1 - u - 1.5 * u * Rnd());
      p.X1 = RinkRound(p.X1 - Spread(0.5 * u));  // the first draw subtracted
      break;
    default:
      break;
  }
  if (engine::Game().SecondReboundOut == 1) OutOfPlay(p, s);
  return p;
}

// ---- upright rink

struct UprightRink {
  // NX is the left edge of a goal mouth one marker wide; NY is the goal-side height at which a
  // save is met.
  int NX = 0, NY = 0;
};

// The puck clears the mouth by at least 0.01 W, plus a random part. With NX = 200, W = 400 and a
// draw of 0.5 it lands at 200 - 4 - 4 = 192.
int WideLeft(const Shot& s, const UprightRink& r) { return RinkRound(r.NX - 0.02 * s.W * Rnd() - 0.01 * s.W); }
int WideRight(const Shot& s, const UprightRink& r) { return RinkRound(r.NX + s.mw + 0.02 * s.W * Rnd() + 0.01 * s.W); }

// Blocks run from lowest to highest priority, a deflection winning. The block branch sets no
// follow-up of its own, so the caller's startFollowUp passes through it.
ShotPath UprightShotTarget(const Shot& s, const UprightRink& r, int startFollowUp) {
  const engine::GameState& g = engine::Game();
  const ViewState& v = View();
  const double mw = s.mw, mh = s.mh;
  const bool one = s.side == 1;
  ShotPath p;
  p.FollowUp = startFollowUp;
  p.X1 = RinkRound(r.NX + mw * Rnd());
  p.Y1 = one ? RinkRound(r.NY + mh) : RinkRound(r.NY - 2.25 * mh);
  if (s.result == "SAVE") {
    p.Y1 = r.NY;
    p.X1 = RinkRound(r.NX + 0.1 * mw + 0.9 * mw * Rnd());
    // Half the saves are drawn again from a narrower, more central span.
    if (Die(2) == 1) p.X1 = RinkRound(r.NX + 0.2 * mw + 0.6 * mw * Rnd());
    p.FollowUp = SaveFollowUp(g.VideoStepText[s.k]);
  } else if (s.result == "MISS") {
    p.Y1 = one ? RinkRound(s.H - s.ph - 20) : 20;
    const std::string& t = s.text;
    const bool emptyNet = s.range == 99;
    if (t == "LEFT" || t == "RIGHT") {
      // Side 1 shoots down the screen, so its left is screen right; side 2 shoots up and its left
      // is screen left.
      const bool toRight = (t == "LEFT") == one;
      // Wide of the net first (its draw is made), then an empty net's post.
      p.X1 = toRight ? WideRight(s, r) : WideLeft(s, r);
      if (emptyNet) p.X1 = toRight ? RinkRound(r.NX + mw) : r.NX;
      p.FollowUp = 2;
    } else if (t == "CROSS" || t == "HIGH" || t == "OUT") {
      p.X1 = RinkRound(r.NX + 0.05 * mw + 0.9 * mw * Rnd());
      if (t == "OUT") p.Y1 = one ? RinkRound(s.H + s.ph) : -s.ph;
      p.FollowUp = 2;
    } else if (t == "POST") {
      p.X1 = RinkRound(r.NX + 0.25 * mw);
      if (Die(2) == 1) p.X1 = RinkRound(r.NX + 0.7 * mw);
      p.Y1 = one ? RinkRound(r.NY + 1.5 * mh) : RinkRound(r.NY - 1.5 * mh);
      p.FollowUp = 1;
    } else {
      p.X1 = Die(2) == 1 ? WideLeft(s, r) : WideRight(s, r);
      if (emptyNet) p.X1 = Die(2) == 1 ? r.NX : RinkRound(r.NX + mw);
      // A weak shot stops at least two marker heights short of the net.
      if (t == "WEAK")
        p.Y1 = one ? RinkRound(r.NY - 2 * mh - 5 * mh * Rnd()) : RinkRound(r.NY + 2 * mh + 5 * mh * Rnd());
      p.FollowUp = 2;
    }
  }
  if (s.intoNet) {
    p.FollowUp = 0;
    p.X1 = RinkRound(r.NX + 0.3 * mw + 0.3 * mw * Rnd());
    p.Y1 = one ? RinkRound(r.NY + 2 * mh) : RinkRound(r.NY - 2 * mh);
  }
  if (s.result == "BLOCK") {
    p.X1 = RinkRound(v.BlockPointX + 0.5 * mw);
    // The nudge is toward the middle of the rink, whichever half the block happened in.
    p.X1 =
        v.BlockPointX < RinkRound(0.5 * s.W) ? RinkRound(p.X1 + 0.4 * mw * Rnd()) : RinkRound(p.X1 - 0.4 * mw * Rnd());
    p.Y1 = v.VerticalBlockPointY;
  }
  if (s.deflection == 1) {
    p.Y1 = v.VerticalDeflectPointY;
    p.X1 = RinkRound(r.NX + 0.5 * mw + Spread(0.2 * mw));
    p.FollowUp = DeflectedFollowUp(s.deflectResult);
  }
  return p;
}

// Y1 for codes 1, 2, 3 and 11 is reckoned from the landing point; 12 and 13 go to the goalie or
// the net whatever the landing was.
ShotPath UprightFollowUpTarget(const Shot& s, const UprightRink& r, ShotPath p) {
  const double mw = s.mw, mh = s.mh;
  const bool one = s.side == 1;
  switch (p.FollowUp) {
    case 11:
      p.Y1 = one ? RinkRound(p.Y1 + (3 + 2 * Rnd()) * mh) : RinkRound(p.Y1 - (3 + 2 * Rnd()) * mh);
      p.X1 = Die(2) == 1 ? WideLeft(s, r) : WideRight(s, r);
      break;
    case 12:
      p.X1 = RinkRound(r.NX + mw * Rnd());
      p.Y1 = r.NY;
      break;
    case 13:
      p.FollowUp = 0;
      p.X1 = RinkRound(r.NX + 0.3 * mw + 0.3 * mw * Rnd());
      p.Y1 = one ? RinkRound(r.NY + 2 * mh) : RinkRound(r.NY - 2 * mh);
      break;
    case 1:
      p.X1 = RinkRound(p.X1 + Spread(0.7 * mw));
      p.Y1 = one ? RinkRound(p.Y1 - mh - mh * Rnd()) : RinkRound(p.Y1 + mh + mh * Rnd());
      break;
    case 2:
      p.X1 = RinkRound(p.X1 + Spread(mw));
      p.Y1 = one ? RinkRound(p.Y1 - mh - 2 * mh * Rnd()) : RinkRound(p.Y1 + mh + 2 * mh * Rnd());
      break;
    case 3:
      p.X1 = Die(2) == 1 ? RinkRound(r.NX + mw + mw * Rnd()) : RinkRound(r.NX - mw * Rnd());
      p.Y1 = one ? RinkRound(p.Y1 + mh - 2 * mh * Rnd()) : RinkRound(p.Y1 - mh + 2 * mh * Rnd());
      break;
    default:
      break;
  }
  return p;
}

// ---- the phases

// The carry: the shooter skates in with the puck at his stick, 30 frames.
template <class Target, class Stick>
void Carry(QvGamescreen& f, const Shot& s, Target target, Stick stick) {
  ui::Label& marker = f.oLab[s.marker];
  const int x0 = RinkRound(marker.Left()), y0 = RinkRound(marker.Top());
  int x1 = 0, y1 = 0;
  // Called once, ahead of the loop: the targets draw random numbers, so asking again per frame
  // would make the skater jump about.
  target(x1, y1);
  constexpr int kFrames = 30;
  for (int i = 1; i <= kFrames; ++i) {
    const int x = Between(x0, x1, i, kFrames), y = Between(y0, y1, i, kFrames);
    // During the carry these hold the skater's position; FlyPuck later stores the puck's there.
    View().RinkX = x;
    View().RinkY = y;
    marker.Move(x, y);
    RingMarker(marker, f.OlabShape[s.marker]);
    int px = 0, py = 0;
    // The puck's place follows from the marker's in the same frame, and the last frame leaves the
    // puck where the shot starts.
    stick(x, y, px, py);
    f.PuckShape.Move(px, py);
    FramePause(Milliseconds(0.02 * SpeedFactor()));
  }
}

// Other steps shoot from wherever the puck already lies.
bool Carries(const Shot& s) { return s.ice == "RUSH" || AttemptStep(s.ice) || s.call == "PENETRATE"; }

void FollowUpFlight(QvGamescreen& f, double H, const ShotPath& from, const ShotPath& to, int code) {
  // Before the speed factor, code 3 runs at 50 ms a frame, 11 and 12 at 30 ms, and the rest at 20
  // ms.
  double delay = 0.02;
  if (code == 3) delay += 0.03;
  if (code >= 11) delay += 0.01;
  FlyPuck(f, from.X1, from.Y1, to.X1, to.Y1, H, delay * SpeedFactor(), true);
}

bool StepSoundsNear(int k) {
  const engine::GameState& g = engine::Game();
  for (int i = k; i <= k + 2; ++i)
    if (g.StepSound.InRange(i) && g.StepSound[i] != 0) return true;
  return false;
}

// The frame both twins share: the gate, the lead-in of a penalty shot or
// shootout attempt, then the twin's own phases.
template <class Phases>
void RunShotVideo(int k, int leadIn, Phases phases) {
  // The gate comes before the guard, so a refused run leaves the mark untouched; after it, the
  // guard's destructor restores the mark however the phases end.
  if (!RinkAnimates() || k < 1 || k > engine::MaxVideoStep) return;
  AnimationRuns runs;
  const bool attempt = AttemptStep(engine::Game().StepIceState[k]);
  if (attempt) FramePause(leadIn);
  phases(GameScreenForm(), attempt);
}

// The landing sound, then the follow-up flight to `next`'s target.
template <class NextTarget>
void LandAndFollowUp(QvGamescreen& f, const Shot& s, ShotPath path, double H, NextTarget next) {
  // Sounded at the landing, ahead of the wait and the second flight.
  LandingSound(s, path.FollowUp);
  if (s.result == "SAVE" && engine::Game().VideoStepText[s.k] == "FREEZE" && !next.upright) path.FollowUp = 0;
  if (path.FollowUp < 1) return;
  // Kept aside because the pace below depends on the code that chose the target.
  const int code = path.FollowUp;
  if (code == 3) FramePause(Milliseconds(0.2 * SpeedFactor()));
  const ShotPath to = next(path);
  // A deflected goal is passed as 0 and so flies at the plain pace, not the slower one of codes 11
  // and 12.
  FollowUpFlight(f, H, path, to, code == 13 ? 0 : code);
}

}  // namespace

void PlayLandingSound(int shownStep, int code) {
  engine::GameState& g = engine::Game();
  if (!g.StepSound.InRange(shownStep)) return;
  View().StepIndex = shownStep;
  // The step's recorded code is replaced before the effect is played, so the landing sound is the
  // one stored for that step.
  g.StepSound[shownStep] = code;
  PlaySoundEffect();
  // Later lines of the play lose the same code (through the play's last line).
  const int last = std::min(g.PlayTextCount, 100);
  for (int i = shownStep + 1; i <= last; ++i)
    if (g.StepSound[i] == code) g.StepSound[i] = 0;
}

void AnimateShotHorizontal(int k) {
  RunShotVideo(k, 1000, [k](QvGamescreen& f, bool attempt) {
    try {
      const Shot s = ReadShot(f, k);
      ViewState& v = View();
      // The carry and both target functions read this width from the view state, so it is set
      // before them.
      v.MarkerWidth = RinkRound(s.mw);
      const HorizontalRink r = HorizontalMeasures(s);
      for (int m = 1; m <= 12; ++m)
        if (m != 6 && m != 12 && m != s.marker) f.OlabImage[m].SetVisible(false);
      ui::Shape& lamp = f.RoundLampShape;
      // The lamp goes to the attacked end now, since a goal's target is measured from its edges.
      lamp.Move(RinkRound((s.side == 1 ? 0.97 : 0.03) * s.W - 0.5 * lamp.Width()),
                RinkRound(s.H / 2 - lamp.Height() / 2));
      const double u = r.u, ph = s.ph, mw = v.MarkerWidth;
      if (Carries(s)) {
        Carry(
            f, s,
            [&](int& x1, int& y1) {
              y1 = RinkRound(r.NT + u / 2 - ph / 2);
              y1 = RinkRound(y1 + Spread(2 * u));
              x1 = s.side == 1 ? RinkRound(r.NL - 2 * u - u * Rnd()) : RinkRound(r.NL + 2 * u + u * Rnd());
              // The closest shot is taken straight in front of the goal; it replaces the random
              // spot, whose draws are already spent.
              if (s.spot == 1 && s.range == 1) {
                y1 = RinkRound(r.NT + u / 2 - ph / 2);
                x1 = s.side == 1 ? RinkRound(r.NL - u) : RinkRound(r.NL + 0.5 * u);
              }
            },
            [&](int x, int y, int& px, int& py) {
              // The puck rides at the leading edge: the marker's right side for side 1, its left
              // for side 2.
              px = s.side == 1 ? RinkRound(x + mw) : RinkRound(x - ph);
              py = RinkRound(y + u / 2 - ph / 2);
            });
      }
      ShotSoundAtRelease(k);
      Shot shot = s;
      shot.ph = RinkRound(f.PuckShape.Height());
      v.PuckHeight = shot.ph;
      // Read after the carry, so the flight starts from the stick.
      const int x0 = RinkRound(f.PuckShape.Left()), y0 = RinkRound(f.PuckShape.Top());
      ShotPath path = HorizontalShotTarget(f, shot, r);
      FlyPuck(f, x0, y0, path.X1, path.Y1, RinkRound(s.H), ShotDelay(shot), true);
      struct Next {
        QvGamescreen& f;
        const Shot& shot;
        const HorizontalRink& r;
        bool upright = false;
        ShotPath operator()(const ShotPath& p) const { return HorizontalFollowUpTarget(f, shot, r, p); }
      };
      LandAndFollowUp(f, shot, path, RinkRound(s.H), Next{f, shot, r});
    } catch (const std::exception&) {
      // Leaves the lambda alone: the closing pauses are skipped, and RunShotVideo's guard still
      // restores the mark.
      return;  // a control that fails ends the video where it stands
    }
    ui::Sleep(250);
    // An attempt holds 500 ms longer unless sound is on and this step or the next two have one.
    if (attempt && !(league::Settings().ProgramSetup.SoundOn != 0 && StepSoundsNear(k))) ui::Sleep(500);
  });
}

void AnimateShotVertical(int k) {
  RunShotVideo(k, 500, [k](QvGamescreen& f, bool attempt) {
    try {
      ViewState& v = View();
      v.PuckHeight = RinkRound(f.PuckShape.Height());
      const Shot s = ReadShot(f, k);
      UprightRink r;
      r.NX = v.NetPuckX;
      // Side 1 attacks marker 12 from above, so its top edge counts; side 2 attacks marker 6 from
      // below, so its bottom edge does. Half the puck's height centres the puck on that edge.
      r.NY = s.side == 1 ? RinkRound(f.oLab[12].Top() - s.ph / 2.0)
                         : RinkRound(f.oLab[6].Top() + f.oLab[6].Height() - s.ph / 2.0);
      v.NetPuckY = r.NY;
      // Drawn before the carry, and for a block alone; moving it would hand its draw to another
      // step.
      const int startFollowUp = s.result == "BLOCK" ? Die(2) : 2;
      const double mw = s.mw, mh = s.mh, H = s.H;
      if (Carries(s)) {
        Carry(
            f, s,
            [&](int& x1, int& y1) {
              x1 = RinkRound(r.NX + Spread(0.3 * mw));
              // A goal is released 5% of H nearer the net and a block 5% farther out. For side 1,
              // H = 1000 and a draw of 0.5 give 650, then 700 for a goal or 600 for a block.
              const double goal = s.result == "GOAL" ? 1 : s.result == "BLOCK" ? -1 : 0;
              if (s.side == 1) {
                y1 = RinkRound((0.7 - 0.1 * Rnd()) * H);
                if (goal != 0) y1 = RinkRound(y1 + goal * 0.05 * H);
              } else {
                y1 = RinkRound((0.3 + 0.1 * Rnd()) * H);
                if (goal != 0) y1 = RinkRound(y1 - goal * 0.05 * H);
              }
              if (s.spot == 1 && s.range == 1)
                y1 = s.side == 1 ? RinkRound((0.77 - 0.1 * Rnd()) * H) : RinkRound((0.21 + 0.1 * Rnd()) * H);
            },
            [&](int x, int y, int& px, int& py) {
              px = x;
              py = s.side == 1 ? RinkRound(y + mh - s.ph / 2.0) : RinkRound(y - s.ph / 2.0);
            });
      }
      ShotSoundAtRelease(k);
      const int x0 = RinkRound(f.PuckShape.Left()), y0 = RinkRound(f.PuckShape.Top());
      ShotPath path = UprightShotTarget(s, r, startFollowUp);
      FlyPuck(f, x0, y0, path.X1, path.Y1, H, ShotDelay(s), false);
      struct Next {
        const Shot& s;
        const UprightRink& r;
        bool upright = true;
        ShotPath operator()(const ShotPath& p) const { return UprightFollowUpTarget(s, r, p); }
      };
      LandAndFollowUp(f, s, path, s.H, Next{s, r});
    } catch (const std::exception&) {
      // The upright twin still takes its closing pause.
    }
    // This pause also follows a failed control, and unlike the horizontal one it doesn't consult
    // the sound setting.
    if (attempt && !StepSoundsNear(k)) FramePause(1000);
  });
}

}  // namespace gamescreen
