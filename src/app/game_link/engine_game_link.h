// The game flow behind the main window's game launches: the engine plays,
// the box files bring a halted game back, the game screen shows it.
#pragma once

#include "app/game_link/game_link.h"

namespace app {

class EngineGameLink : public GameLink {
 public:
  void InitNewGame() override;
  void StartGame() override;
  bool GameGoesOn() const override;
  void ClearGameTexts() override;
  bool LoadBoxScore(bool anyName, bool restore, HaltedGame& game) override;
  void MarkResumed() override;
  void SendGameToClient() override;
  void SelectUnits(int side) override;
  void RestoreOnIce(const HaltedGame& game, int side) override;
  void RestoreAttackerTables(const HaltedGame& game) override;
  void ResumeIceState() override;
  void PrepareScheduledGame(bool neutralIce) override;
  void AfterResumedGameScreen() override;
};

// The link the program installs at start.
EngineGameLink& TheEngineGameLink();

}  // namespace app
