/*
 * Plays the penalty, goal, fight and faceoff scenes by moving the form's markers, their rings and
 * the puck one frame at a time, with a pause after each frame. Each scene first checks whether it
 * may be shown, then reads its starting places from the controls themselves, so it begins where
 * the last display left them and leaves them where it ends. Markers 1 to 6 belong to side 1 and 7
 * to 12 to side 2, so a marker's number is its position plus 6 for side 2. The engine's state says
 * what happened, and dice add the scatter. Only the scrum draw writes back to the engine, and the
 * celebration also writes to the shared view state.
 */
#include "gamescreen/video/rink_animations.h"

#include <algorithm>
#include <exception>

#include "engine/game_state.h"
#include "gamescreen/video/rink_motion.h"
#include "gamescreen/video/sound_effects.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/dice.h"
#include "league/player_record.h"
#include "league/setup_file.h"
#include "platform/sound.h"
#include "teams/team_slots.h"

namespace gamescreen {

namespace {

double Rnd() { return league::RandomDraw(); }

// Both ends are kept as doubles, so each frame is worked out afresh from them and rounding never
// builds up along the way.
struct Glide {
  double startLeft = 0, startTop = 0, targetLeft = 0, targetTop = 0;
};

// Spot r of the three-by-three ring round the scorer (5 is the scorer).
void MoveToSpot(int r, double w, double h, int& x, int& y) {
  // Offsets in marker widths and heights, indexed 1 to 9 with entry 0 as filler. Spots 1 to 3 lie
  // above the centre, 4 to 6 level with it and 7 to 9 below. With w and h at 40, spot 3 turns
  // (200, 200) into (260, 140); x and y bring the centre in and carry the spot out.
  static const double kAcross[] = {0, -1.5, 0, 1.5, -1.5, 0, 1.5, -1.5, 0, 1.5};
  static const double kDown[] = {0, -1.5, -2, -1.5, 0, 0, 0, 1.5, 2, 1.5};
  x = RinkRound(x + kAcross[r] * w);
  y = RinkRound(y + kDown[r] * h);
}

}  // namespace

// The players sent off on the play are the engine's PenaltyOffender marks
// (position, side), cleared at each play's start. They leave the ice also
// when a request came in while the play was shown.
void AnimatePenalty() {
  if (engine::Game().NoDisplay == 1 || !GameScreenExists()) return;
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
        // Players who stay keep a target equal to their start, and the frame loop skips them by
        // this same test.
        if (g.PenaltyOffender(p, s) != 1) continue;
        f.oLab[m].SetVisible(true);
        f.OlabShape[m].SetVisible(f.oLab[m].Visible());
        gl.targetTop = 20;
        // Side 1 ends with its right edge at 48% of the ice width and side 2 with its left edge at
        // 52%. On ice 1000 wide with markers 40 wide, that is a left of 440 and of 520. Offenders
        // of one side share the same target.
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
        // Weighted mean of the two ends. From 100 to 450, frame 7 of 35 gives 90 + 80 = 170, and
        // frame 35 lands exactly on the target. The doubles come first in each product, which
        // keeps the division from being an integer one.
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
  QvGamescreen& f = GameScreenForm();
  const engine::GameState& g = engine::Game();
  ViewState& v = View();
  try {
    // Any value other than 2 counts as side 1, so the marker numbers below stay in range.
    const int side = g.PlayStartSide == 2 ? 2 : 1;
    const int scorer = (side - 1) * 6 + std::clamp(v.StepPlayer, 1, 6);
    Glide glide[13];
    const double first = Rnd(), second = Rnd();
    // The share of the scorer's own place in the target; the rest pulls towards the puck. Draws
    // between 0 and 1 keep it between 0.5 and 0.9. At 0.7, a marker at 200 with the puck at 300
    // heads for 230.
    const double share = 0.7 + 0.2 * first - 0.2 * second;
    glide[scorer] = {f.oLab[scorer].Left(), f.oLab[scorer].Top(),
                     static_cast<double>(RinkRound(f.oLab[scorer].Left() * share + f.PuckShape.Left() * (1 - share))),
                     static_cast<double>(RinkRound(f.oLab[scorer].Top() * share + f.PuckShape.Top() * (1 - share)))};
    bool taken[10] = {};
    v.MarkerWidth = RinkRound(f.oLab[1].Width());
    for (int k = 1; k <= 11; ++k) {
      // The scorer's glide is already set. Marker 6 is left out here and 12 lies past the loop's
      // end, so neither side's sixth marker glides.
      if (k == 6 || k == scorer) continue;
      Glide& gl = glide[k];
      gl.startLeft = gl.targetLeft = f.oLab[k].Left();
      gl.startTop = gl.targetTop = f.oLab[k].Top();
      // Opponents keep a target equal to their start, so the glide leaves them in place.
      if ((k <= 6 ? 1 : 2) != side) continue;
      // Eight spots for at most five team-mates: a free one turns up; the
      // bound only guards against a broken die.
      int r = 0;
      for (int tries = 0; tries < 1000; ++tries) {
        r = league::RandomInt(9);
        if (r != 5 && !taken[r]) break;
      }
      // Reached with an unusable spot only when the rolls ran out: takes the first free one. Spot
      // 5 is never marked as taken, so the search can stop there, but only once 1 to 4 are gone.
      // With at most five to place, 6 is then still free.
      if (r == 5 || taken[r]) r = static_cast<int>(std::find(taken + 1, taken + 10, false) - taken);
      if (r == 5) r = 6;
      taken[r] = true;
      // The ring is built round the place the scorer is heading for, not where the marker stands
      // now.
      int x = RinkRound(glide[scorer].targetLeft), y = RinkRound(glide[scorer].targetTop);
      MoveToSpot(r, v.MarkerWidth, f.oLab[1].Height(), x, y);
      // The difference of two equal rolls scatters evenly to both sides, by up to 49 each way.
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
        v.RinkX = Between(gl.startLeft, gl.targetLeft, i, kGlideFrames);
        v.RinkY = Between(gl.startTop, gl.targetTop, i, kGlideFrames);
        f.oLab[k].Move(v.RinkX, v.RinkY);
        RingMarker(f.oLab[k], f.OlabShape[k]);
      }
      for (int k = 1; k <= 11; ++k) f.OlabShape[k].SetVisible(f.oLab[k].Visible());
      FramePause(40);
    }
    const int frames = 8 + league::RandomInt(3);
    const int firstMarker = (side - 1) * 6 + 1;
    for (int i = 1; i <= frames; ++i) {
      const int a = RinkRound(f.oLab[1].Height() * 0.3);
      // Five markers of the scoring side, 1 to 5 or 7 to 11; the sixth stays still.
      for (int k = firstMarker; k <= firstMarker + 4; ++k) {
        ui::Label& m = f.oLab[k];
        // Each jump starts from the marker's present place, so the jumps add up to a random walk.
        // A marker 40 high gives a = 12, which is up to 11 each way per frame.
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

namespace {

// The position is turned into a roster slot through OnIce. The slot is not checked here, so the
// caller must pass a position that is filled.
const league::PlayerRecord& Fighter(int side, int position) {
  return teams::Slots().GamePlayers(side, engine::Game().OnIce(position, side));
}

// The scrum's two skaters, written into line `line` of PlayerTableB: each
// side's first who qualifies (a 1 in 100, an enforcer, or a sportsmanship at
// most a 1..7 roll). Bounded: a side with no skater on the ice keeps 0.
void PickScrumPair(int line) {
  engine::GameState& g = engine::Game();
  g.PlayerTableB(1, line) = g.PlayerTableB(2, line) = 0;
  for (int tries = 0; tries < 10000 && (g.PlayerTableB(1, line) == 0 || g.PlayerTableB(2, line) == 0); ++tries) {
    const int s = league::RandomInt(2);
    // A side that already has its man is passed over, so the first to qualify stays.
    if (g.PlayerTableB(s, line) != 0) continue;
    const int p = league::RandomInt(5);
    const int slot = g.OnIce(p, s);
    // A slot outside 1 to 51 means there is nobody to look up at this position, and the try is
    // spent.
    if (slot < 1 || slot > 51) continue;
    const int rare = league::RandomInt(100), temper = league::RandomInt(7);
    const league::PlayerRecord& player = teams::Slots().GamePlayers(s, slot);
    // A sportsmanship of 3 passes on temper rolls 3 to 7, five in seven. Above 7, only the
    // enforcer flag or the 1 in 100 roll lets a player in.
    if (rare == 1 || player.EnforcerFlag == 1 || player.SportsmanshipRating <= temper) g.PlayerTableB(s, line) = p;
  }
}

void PlayOnPlayer(platform::MediaChannel channel, int volume, const std::string& file) {
  const std::string path = SoundFilePath(file);
  // With no path for the sound, the player is left untouched, volume included.
  if (path.empty()) return;
  platform::MediaPlayer& player = platform::Sound().Player(channel);
  player.SetVolume(volume);
  player.SetUrl(path);
}

}  // namespace

// Brings two markers together at a point near the middle of their places, then jolts them about it
// for a number of rounds. The pair is read from PlayerTableB at this line, so it must be recorded
// there beforehand unless the scrum draw fills it.
void AnimateFight(int line) {
  if (!RinkOnScreen()) return;
  const engine::GameState& g = engine::Game();
  // The scene's per-line tables stop at line 99: the call one past a play of
  // 99 lines or more shows nothing.
  constexpr int kLastSceneLine = 99;
  if (line < 0 || line > kLastSceneLine) return;
  AnimationRuns runs;
  QvGamescreen& f = GameScreenForm();
  // A post-whistle scrum, its pair drawn here or recorded by the resolver:
  // a short scuffle, silent and bloodless.
  const bool scrum = g.PlayWordC == 1 || g.ScrumPairRecorded == 1;
  if (g.PlayWordC == 1 && g.ScrumPairRecorded != 1) PickScrumPair(line);
  const int p1 = g.PlayerTableB(1, line), p2 = g.PlayerTableB(2, line);
  // Also catches the 0 that the scrum draw leaves for a side without a man, before any marker has
  // moved.
  if (p1 < 1 || p1 > 6 || p2 < 1 || p2 > 6) return;
  try {
    ui::Label& visitor = f.oLab[p1];
    ui::Label& host = f.oLab[p2 + 6];
    const double startLeft[3] = {0, visitor.Left(), host.Left()};
    const double startTop[3] = {0, visitor.Top(), host.Top()};
    const double W = f.oLab[1].Width(), H = f.oLab[1].Height();
    // The meeting point is the host's left edge; the visitor stands a marker width and 20 further
    // left. With W = 40 and a point of 500, the visitor is at 440 and the host at 500.
    double meetX = (startLeft[1] + startLeft[2]) / 2 - W;
    double meetY = (startTop[1] + startTop[2]) / 2 - H / 2;
    {
      const double a = Rnd(), b = Rnd(), c = Rnd(), d = Rnd();
      meetX = meetX + a * W * 5 - b * W * 5;
      meetY = meetY + c * H * 5 - d * H * 5;
    }
    const double iw = f.IceImage.Width(), ih = f.IceImage.Height();
    // The margins leave room for the visitor's offset: at the least value, W + 100, the visitor's
    // left edge is still at 80. The random shift above is why this comes after it.
    if (meetX < W + 100) meetX = W + 100;
    if (meetX + W + 100 > iw) meetX = iw - W - 100;
    if (meetY < H + 100) meetY = H + 100;
    if (meetY + H + 100 > ih) meetY = ih - H - 100;
    ui::Label* markers[3] = {nullptr, &visitor, &host};
    ui::Shape* rings[3] = {nullptr, &f.OlabShape[p1], &f.OlabShape[p2 + 6]};
    auto place = [&](int side, int x, int y) {
      if (side == 1) x = RinkRound(x - W - 20);
      markers[side]->Move(x, y);
      RingMarker(*markers[side], *rings[side]);
    };
    double n = 13 + league::RandomInt(4);
    // A shortened n may be fractional: 14 becomes 8.4, so eight frames run and the last stops
    // about 95% of the way. The first round's jump covers the rest.
    if (g.ScrumKind != 2) n *= 0.6;
    for (int frame = 1; frame <= n; ++frame) {
      for (int side = 1; side <= 2; ++side)
        place(side, RinkRound(meetX * frame / n + startLeft[side] * (n - frame) / n),
              RinkRound(meetY * frame / n + startTop[side] * (n - frame) / n));
      FramePause(30);
    }
    FramePause(250);
    const league::PlayerRecord& a = Fighter(1, p1);
    const league::PlayerRecord& b = Fighter(2, p2);
    // 16 to 25 rounds, with 10 more for each of the three tests below that passes, so 55 at most.
    int rounds = 15 + league::RandomInt(10);
    {
      const int coin = league::RandomInt(2), temper = league::RandomInt(7);
      if (coin == 1 && a.SportsmanshipRating <= temper) rounds += 10;
    }
    if (league::RandomInt(2) == 1 && b.EnforcerFlag == 1) rounds += 10;
    if (league::RandomInt(2) == 1 && a.EnforcerFlag == 1) rounds += 10;
    bool blood = false;
    // One scene in three can turn bloody at all. Two enforcers then have at least an even chance,
    // so about one in six overall.
    if (league::RandomInt(3) == 1) {
      if (league::RandomInt(100) == 1) blood = true;
      const int d1 = league::RandomInt(5), d2 = league::RandomInt(5), d3 = league::RandomInt(5);
      if (d1 == 1 && a.SportsmanshipRating <= d2 && b.SportsmanshipRating <= d3) blood = true;
      if (league::RandomInt(2) == 1 && a.EnforcerFlag == 1 && b.EnforcerFlag == 1) blood = true;
    }
    // Comes after all the rolls so that it overrides them: 2 to 4 rounds and no blood.
    if (scrum) {
      blood = false;
      rounds = 1 + league::RandomInt(3);
    }
    const bool heard = league::Settings().ProgramSetup.SoundOn == 1 && !scrum && g.ScrumKind == 2;
    for (int round = 1; round <= rounds; ++round) {
      for (int side = 1; side <= 2; ++side) {
        // Measured from the fixed meeting point and not from the last place, so the pair never
        // drifts away however many rounds there are.
        const int x = RinkRound(meetX + W * 0.7 * Rnd());
        const int y = RinkRound(meetY + H * 0.7 * Rnd());
        place(side, x, y);
      }
      if (heard) {
        // Holds for a single round, about a quarter of the way in: with 20 rounds, 5.5 is cut to
        // round 5.
        if (round == static_cast<int>(rounds * 0.25 + 0.5))
          PlayOnPlayer(platform::MediaChannel::Anthem, 25, "VZ Boo 2.mp3");
        if (league::RandomInt(10) <= 8) {
          const int which = league::RandomInt(3), variant = league::RandomInt(4);
          static const platform::MediaChannel kPlayers[] = {
              platform::MediaChannel::Anthem, platform::MediaChannel::Crowd, platform::MediaChannel::Action};
          PlayOnPlayer(kPlayers[which - 1], 100, "VZ Punch " + std::to_string(variant) + ".mp3");
        }
      }
      if (blood) {
        const double r1 = Rnd(), r2 = Rnd(), r3 = Rnd(), r4 = Rnd();
        const int x = RinkRound(meetX + W * r1 - W * r2);
        const int y = RinkRound(meetY + H * r3 - H * r4 + H);
        // The roll starts at 1 and the array at 0. Ten spots are reused, so in a long fight a
        // later round may move an earlier one.
        ui::Shape& spot = f.BloodShape[league::RandomInt(10) - 1];
        spot.SetShapeType(league::RandomInt(6) - 1);
        const int width = 30 + league::RandomInt(50), height = 30 + league::RandomInt(50);
        spot.SetVisible(true);
        spot.Move(x, y, width, height);
      }
      FramePause(120);
    }
    FramePause(500);
  } catch (const std::exception&) {
    // A failing control ends the scene where it stands.
  }
}

void AnimateFaceoff(int line) {
  if (!RinkOnScreen()) return;
  const engine::GameState& g = engine::Game();
  // A line outside the cue table has no faceoff to show, and indexing it below would be out of
  // range.
  if (!g.FaceoffCueSides.InRange(line)) return;
  AnimationRuns runs;
  QvGamescreen& f = GameScreenForm();
  const int winner = g.FaceoffCueSides[line];
  const bool heard = league::Settings().ProgramSetup.SoundOn == 1;
  try {
    FramePause(250);
    for (int k = 1; k <= 12; ++k)
      if (k != 6 && k != 12) f.OlabImage[k].SetVisible(false);
    ui::Shape& puck = f.PuckShape;
    const double iw = f.IceImage.Width(), ih = f.IceImage.Height();
    // A puck within the first tenth of the ice from the left or the top is put at the centre. On
    // ice 1000 by 500, that is a left below 100 or a top below 50.
    if (0.1 * iw > puck.Left() || 0.1 * ih > puck.Top()) puck.Move(RinkRound(0.5 * iw), RinkRound(0.5 * ih));
    const int drawFrames = std::clamp(g.FaceoffCueSteps, 1, 3);
    for (int frame = 1; frame <= drawFrames; ++frame) {
      // In the outer quarters of the ice the puck's sideways jitter shrinks to 15%, while the
      // vertical one keeps its size. On ice 500 high, 20 each way becomes 3.
      const double j = puck.Left() / iw < 0.25 || puck.Left() / iw > 0.75 ? 0.15 : 1;
      const double r1 = Rnd(), r2 = Rnd(), r3 = Rnd(), r4 = Rnd();
      double x = RinkRound(puck.Left() + r1 * ih * 0.04 * j - r2 * ih * 0.04 * j);
      double y = RinkRound(puck.Top() + r3 * ih * 0.04 - r4 * ih * 0.04);
      x = std::clamp(x, static_cast<double>(RinkRound(puck.Width())),
                     static_cast<double>(RinkRound(iw - puck.Width())));
      y = std::clamp(y, static_cast<double>(RinkRound(puck.Height())),
                     static_cast<double>(RinkRound(ih - puck.Height())));
      puck.Move(x, y);
      const double W = f.oLab[1].Width(), H = f.oLab[1].Height();
      for (int side = 1; side <= 2; ++side) {
        const int p = std::clamp(g.FaceoffTakerPosition[side], 1, 3);
        const int m = side == 1 ? p : p + 6;
        int my = RinkRound(puck.Height() / 2 + puck.Top() - H / 2);
        my = my + league::RandomInt(300) - league::RandomInt(300);
        int mx = side == 1 ? RinkRound(puck.Left() - 30 - league::RandomInt(150) - W)
                           : RinkRound(puck.Left() + puck.Width() + 30 + league::RandomInt(150));
        // Only on the last draw frame does the winner's marker touch the puck, level with its
        // middle; until then both takers stand 31 to 180 off it.
        const bool winning = frame == drawFrames && side == winner;
        if (winning) {
          my = RinkRound(puck.Height() / 2 + puck.Top() - H / 2);
          mx = side == 1 ? RinkRound(puck.Left() - W) : RinkRound(puck.Left() + puck.Width());
        }
        if (heard) {
          const int roll = league::RandomInt(10);
          if (winning || roll <= 9) {
            const int variant = league::RandomInt(4), which = league::RandomInt(3);
            static const platform::MediaChannel kPlayers[] = {
                platform::MediaChannel::Anthem, platform::MediaChannel::Crowd, platform::MediaChannel::Action};
            PlayOnPlayer(kPlayers[which - 1], 100, "VZ QV Pass " + std::to_string(variant) + ".wav");
          }
        }
        f.oLab[m].Move(mx, my);
        RingMarker(f.oLab[m], f.OlabShape[m]);
      }
      FramePause(200);
    }
    double frames = 7 + league::RandomInt(7);
    int dy = 50 + league::RandomInt(100);
    if (league::RandomInt(2) == 1) dy = -dy;
    int dx = 75 + league::RandomInt(100);
    // Side 1 stands left of the puck, so a puck it wins travels left, towards its own side.
    if (winner == 1) dx = -dx;
    // The defensive-zone side's draw play, called by its human coach
    // ("DRAW FORWARD" sends it the other way).
    if (winner == g.DrawCallSide && g.DrawCall == "DRAW FORWARD") dx = -dx;
    // Matches only at the start of the text. The halved count may be fractional: 9 becomes 4.5,
    // which runs four frames.
    if (g.PrevIceState.rfind("FACEOFF-DEFENSE", 0) == 0) frames *= 0.5;
    const double pw = f.IcePicture.Width(), phh = f.IcePicture.Height();
    for (int frame = 1; frame <= frames; ++frame) {
      int x = RinkRound(puck.Left() + dx);
      // The inner max keeps the upper bound from falling below 100, since std::clamp needs its
      // bounds in order.
      x = std::clamp(x, 100, std::max(100, RinkRound(iw - 100)));
      int y = RinkRound(puck.Top() + dy);
      y = std::clamp(y, 100, std::max(100, RinkRound(ih - 100)));
      // Keeps the puck out of the corners: in the top or bottom 12% of the picture, it is pulled
      // in from the outer 5% at either end. On a picture 4000 wide, x = 150 becomes 220. On the
      // right it is the puck's right edge that is set, to 94.5%.
      if (y / phh <= 0.12 || y / phh >= 0.88) {
        if (x / pw <= 0.05)
          x = RinkRound(pw * 0.055);
        else if (x / pw >= 0.95)
          x = RinkRound(pw * 0.945 - puck.Width());
      }
      puck.Move(x, y);
      FramePause(50);
    }
    FramePause(500);
  } catch (const std::exception&) {
    // A failing control ends the faceoff where it stands.
  }
}

}  // namespace gamescreen
