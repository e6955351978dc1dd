/*
 * Paces the animation frames, keeps a ring round its marker and holds the Animating mark in the
 * shared view state; the guard saves the old mark and restores it, so a nested run leaves the
 * outer run's mark set.
 */
#include "gamescreen/video/rink_motion.h"

#include "engine/game_state.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "ui/host.h"

namespace gamescreen {

void FramePause(int milliseconds) {
  ui::Sleep(milliseconds > 0 ? milliseconds : 0);
  ui::DoEvents();
}

void RingMarker(const ui::Label& marker, ui::Shape& ring) {
  ring.Move(marker.Left() - ring.BorderWidth(), marker.Top() - ring.BorderWidth());
}

AnimationRuns::AnimationRuns() : before_(View().Animating) { View().Animating = 1; }

AnimationRuns::~AnimationRuns() { View().Animating = before_; }

bool RinkAnimates() {
  const engine::GameState& g = engine::Game();
  return g.NoDisplay != 1 && g.PendingAction == "NONE" && GameScreenExists();
}

bool RinkOnScreen() { return engine::Game().NoDisplay != 1 && GameScreenExists(); }

}  // namespace gamescreen
