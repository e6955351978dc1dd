// The first stages of every pass of the loop: the shooting level of the
// coming play, the pass count, the display mode, and the pacing of a watched
// game between two computer teams.
#include <algorithm>

#include "engine/playbox/play_box_common.h"
#include "engine/playbox/play_box_steps.h"
#include "engine/screen_port.h"
#include "league/dice.h"

using namespace std::string_view_literals;

namespace engine::playbox {

namespace {

// level + a die of 3 - a die of 3, the dice drawn in that order.
void AdjustLevel(int& level) {
  int up = league::RandomInt(3);
  int down = league::RandomInt(3);
  level += up - down;
}

void DrawShootingLevel() {
  GameState& g = G();
  int level = 5;
  if (league::RandomInt(3) == 1) level = 4;
  if (league::RandomInt(3) == 1) AdjustLevel(level);
  if (league::RandomInt(5) == 1) AdjustLevel(level);
  if (league::RandomInt(7) == 1) AdjustLevel(level);

  // Pulled towards the shooter's real-life shooting percentage.
  if (g.ShooterSlot >= 1 && g.ShooterSlot <= 51) {
    const league::PlayerRecord& p = Player(g.PuckSide, g.ShooterSlot);
    const league::StatLine& real = p.SeasonStats[league::StatSetReal];
    const league::StatLine& replay = p.SeasonStats[league::StatSetReplay];
    int die = league::RandomInt(20);
    if (real.ShotsOnGoal > 30 && replay.ShotsOnGoal > 10 + die) {
      g.PlayerFactor[1] = static_cast<double>(real.Goals) / real.ShotsOnGoal;
      g.PlayerFactor[2] = static_cast<double>(replay.Goals) / replay.ShotsOnGoal;
      if (g.PlayerFactor[1] > 0) {
        double ratio = g.PlayerFactor[2] / g.PlayerFactor[1];
        double above = league::RandomDraw();
        if (1 + above * 0.15 <= ratio) {
          level -= league::RandomInt(2);
        } else {
          double below = league::RandomDraw();
          if (1 - below * 0.15 >= ratio) level += league::RandomInt(2);
        }
      }
    }
  }
  g.ShootingLevel = std::clamp(level, 1, 9);
}

}  // namespace

void PerPassValues() {
  GameState& g = G();
  if (!ValidSide(g.PuckSide)) g.PuckSide = 1;

  if (g.ShootingLevel < 1 || g.ShootingLevel > 9) g.ShootingLevel = 5;
  if (league::Program().InternetClient == "Y"sv) g.ShootingLevelDraw = 0;
  if (g.ShootingLevelDraw == 1) DrawShootingLevel();
  g.ShootingLevel = std::clamp(g.ShootingLevel, 1, 9);

  // The count starts again at every thousandth pass. The box is built all
  // the same: stopping there would leave the game standing without a box,
  // and this loop runs without growing the stack.
  g.PlayBoxPassCount = g.PlayBoxPassCount + 1 >= 1000 ? 1 : g.PlayBoxPassCount + 1;

  bool bothComputer = BothComputer();
  if (bothComputer && PlayMode() == 0) {
    g.NoDisplay = 1;
    g.PauseVisible = 0;
  } else {
    g.NoDisplay = 0;
  }
  g.WatchedComputerGame = (bothComputer && PlayMode() == 1 && g.PendingAction == "NONE"sv) ? 1 : 0;
  if (bothComputer && g.NoDisplay == 0) g.Panel.LineChangeFrameVisible = g.WatchedComputerGame == 1 ? 0 : 1;
}

bool WatchedGamePacing(bool resumed) {
  GameState& g = G();
  bool watchedRegular = BothComputer() && PlayMode() == 1;
  bool shown = league::Program().GameScreenShown == "Y"sv;

  if (!resumed) {
    bool nothingPlayed = g.Period == 1 && FullClock();
    bool startWanted = g.PauseCaption == "Start"sv || !shown || nothingPlayed;
    if (g.PendingAction == "NONE"sv && g.NoDisplay == 0 && watchedRegular && startWanted && g.StartClicked != 1) {
      g.PauseCaption = "Start";
      g.PauseGreen = 1;
      g.PauseVisible = 1;
      Screen().AwaitPause();
      return true;
    }
    const auto& control = league::Program().SideControl;
    if (control[1] == "H"sv || control[2] == "H"sv) g.PauseVisible = 0;
    // The pause window: the screen offers Pause for about 1.5 s and calls
    // SetPlayBox again, at once or after Continue.
    if (g.PendingAction == "NONE"sv && watchedRegular && shown && g.PauseCaption != "Start"sv) {
      g.PauseCaption = "Pause";
      g.PauseGreen = 0;
      g.PauseVisible = 1;
      g.PaceResume = 1;
      Screen().AwaitPause();
      return true;
    }
  } else {
    g.PauseCaption = "Pause";
    g.PauseVisible = 0;
  }

  if (watchedRegular) {
    g.PauseVisible = 1;
  } else if (g.NoDisplay == 0) {
    g.PauseVisible = 0;
  }
  if (g.PendingAction != "NONE"sv && g.NoDisplay == 0) {
    g.PauseVisible = 1;
    g.PauseCaption = shown ? "Continue" : "Start";
    g.PauseGreen = 1;
  }
  return false;
}

}  // namespace engine::playbox
