// SetPlayBox: the game loop between plays.
#include <stdexcept>
#include <string>

#include "engine/playbox/play_box_common.h"
#include "engine/playbox/play_box_links.h"
#include "engine/playbox/play_box_steps.h"
#include "engine/playbox/playbox.h"
#include "engine/screen_port.h"
#include "engine/state_words.h"

using namespace std::string_view_literals;

namespace engine {

namespace {
// The loop runs at most once: RunPlay's call at the end of a computer play
// (its tail call) only asks the running loop for another pass.
bool loopRunning = false;
bool passRequested = false;

struct LoopGuard {
  LoopGuard() { loopRunning = true; }
  ~LoopGuard() { loopRunning = false; }
};

// A whole game without display takes a few thousand passes, the longest
// overtime included; a loop this far past that no longer plays the game.
constexpr long MaxPassesPerCall = 200000;

[[noreturn]] void StandsStill(const GameState& g) {
  throw std::runtime_error("The game does not move on: " + std::to_string(MaxPassesPerCall) +
                           " passes of the play box at period " + std::to_string(g.Period) + ", " +
                           std::to_string(g.ClockSeconds) + " seconds left, in " + g.IceState + ".");
}
}  // namespace

bool PlayBoxPassPending() { return loopRunning && passRequested; }

FreshPlayLoop::FreshPlayLoop() : running_(loopRunning), requested_(passRequested), depth_(Game().RunPlayDepth) {
  loopRunning = false;
  passRequested = false;
  Game().RunPlayDepth = 0;
}

FreshPlayLoop::~FreshPlayLoop() {
  loopRunning = running_;
  passRequested = requested_;
  Game().RunPlayDepth = depth_;
}

void SetPlayBox() {
  using namespace playbox;
  if (loopRunning) {
    passRequested = true;
    return;
  }
  LoopGuard guard;
  GameState& g = G();
  g.PlayBoxShown = 0;
  bool resumed = g.PaceResume == 1;
  g.PaceResume = 0;

  for (long passes = 1;; ++passes) {
    if (passes > MaxPassesPerCall) StandsStill(g);
    if (g.StopRequest == 1) return;
    // Stopped before its end (its window closed mid-play): no further play.
    if (WordIs(g.GameStopFlag, "Y") && !WordIs(g.GameOver, "Y")) return;
    if (!resumed) PerPassValues();
    if (WatchedGamePacing(resumed)) return;
    resumed = false;

    LineupRepairsFirst();
    if (league::Program().InternetClient == "Y"sv) return;
    LineupRepairsSecond();
    ComputerGoaliePull();
    RefreshBeforeDecision();
    LineChangesBeforePlay();

    if (WordIs(g.GameStopFlag, "Y") || WordIs(g.GameOver, "Y")) return;
    ComputerDecisionRule();
    if (g.ComputerDecides != 1) break;

    // The computer's turn: the coach calls the play and runs it.
    if (Displayed()) HidePlayCallPictures();
    passRequested = false;
    g.PlayCallBeforeCoach = g.PlayCall;
    Links().CpuCoachTurn();
    g.CoachPlayCall = g.PlayCall;
    if (!WordIs(g.PendingAction, "NONE") || g.NoDisplay == 1 || g.WatchedComputerGame == 1 || passRequested) continue;
    return;
  }

  BuildPlayBox();
  g.PlayBoxShown = 1;
  Screen().AwaitDecision(g.TurnSide);
}

}  // namespace engine
