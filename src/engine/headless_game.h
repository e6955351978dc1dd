// A game between two computer-coached teams played to its end without
// display: what the season console's quick path, the season benchmark and
// the tests run. The game ends with its final state in Game().
#pragma once

#include <functional>
#include <string>

namespace engine {

struct HeadlessGameResult {
  bool Finished = false;  // GameOver "Y" within the bound of play-box calls
  int PlayBoxCalls = 0;   // calls of SetPlayBox it took (1 when nothing paused)
  bool HandedBack = false;  // a zoom-ahead reached its target and gave the game to the user
};

// Loads league team `visitors` into slot 1 and `home` into slot 2, resets
// the game state, starts the game and runs the play box until the game is
// over. Both sides are computer-coached and nothing is shown. The dice are
// the program's: seed them first for a reproducible game.
HeadlessGameResult PlayGameWithoutDisplay(int visitors, int home, const std::function<void()>& setUpDone = {});

// A new game between the two teams as the launchers prepare it: the teams
// loaded for a game not yet under way with the given controls ("C" the
// computer, "H" a person), their game names built, the game state new.
// The caller sets NoDisplay and starts the game.
void PrepareNewGame(int visitors, int home, const std::string& visitorsControl, const std::string& homeControl);

// Runs the play box of a started game without display until the game is
// over, within the bound of calls (a launcher's game once both sides are
// computer-coached). A zoom-ahead that reaches its target with a side now
// coached by a person stops the run there: the game goes on on the screen.
HeadlessGameResult FinishGameWithoutDisplay();

}  // namespace engine
