// The season console's game runner over the engine and the posting: a
// computer game is played without display and posted (through the game-end
// processing start-up installs); a game with a person coaching passes
// through the game options window, and goes on to the game screen unless
// both sides were given to the computer there.
#pragma once

#include "season/game_runner.h"

namespace app {

class EngineGameRunner : public season::GameRunner {
 public:
  bool PlayWithoutDisplay(int game, std::string& message) override;
  bool PlayOnScreen(int game, std::string& message) override;
  bool JoinGameInProgress() override;
  bool GameJoinable() const override;
  bool PlayPlayoffGameWithoutDisplay(std::string& message, const std::function<void()>& setUpDone) override;
  bool PlayPlayoffGameOnScreen(std::string& message) override;
  bool LoadBoxScore(const std::string& boxFile, std::vector<std::string>& lines, std::string& message) override;
  bool BoxScoreOfGameInProgress(std::vector<std::string>& lines, std::string& message) override;
  void ShowReport(const std::string& kind) override;

  // Schedule entry `game` played without display on its own date, as the
  // console plays the day's games: the league date moves to the entry's.
  bool PlayOnItsDate(int game, std::string& message);
};

// Installs the runner (start-up).
void InstallSeasonRunner();

}  // namespace app
