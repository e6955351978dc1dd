// The game screen as the engine sees it: the screen port (installed while
// the game screen is open) and the play recording (installed for the whole
// run, so unshown games are filmed and the console's panel follows them).
#pragma once

#include "engine/play_record_port.h"
#include "engine/screen_port.h"

namespace gamescreen {

class GameScreenPort : public engine::ScreenPort {
 public:
  void ShowPlay() override;
  bool AwaitStartingLineups() override;
  void Refresh() override;
  void SwapMarkerCaptions(int markerA, int markerB) override;
  void TakePlayStartSnapshot() override;
  void SetGameScreenPointer(int pointer) override;
  void SetGameOptionsPointer(int pointer) override;
  // The play box is built for a person: the screen is redrawn for it.
  void AwaitDecision(int side) override;
  // The pause window of a watched computer game: PauseCommand as the game
  // state has it (the window's Pause/Continue calls SetPlayBox again).
  void AwaitPause() override;
  bool Visible() const override;
  bool StartingLineupsShown() const override;
  void HideStartingLineups() override;
  void HideExtraUnitFrames() override;
  void HidePowerPlayStrip() override;
  void HideLineupPopup() override;
  void ShowCoachSettings() override;
  void HideSkaterMarkers() override;
  void ShowPendingLineChange() override;
  void ShowMessage(const std::string& prompt, const std::string& title) override;
  bool AskYesNo(const std::string& prompt, bool defaultAnswer) override;
  // The final horn: the clocks at 0:00 and the "Game Over" message.
  void ShowFinalClock() override;
  void ShowFinalScore() override;
  void ShowGameOver() override;
  // The finished game's box score, or the game-over window; then the
  // screen closes and the launcher goes on.
  void ShowGameResult() override;
  void CloseGameScreen() override;
  void StopPlateTimer() override;
  void Beep() override;
  void PlaySound(int soundCode) override;
  void StopSoundEffects() override;
  void RefreshIcePlayers() override;
};

class PlayRecording : public engine::PlayRecordPort {
 public:
  void ListOnConsole() override;
  void RecordFilm() override;
  void CheckConsolePause() override;
};

// Installs the screen port (the game screen's load) and takes it away again
// (its unload).
void InstallGameScreenPort();
void UninstallGameScreenPort();
// Installs the play recording; the program's start does it.
void InstallPlayRecording();

}  // namespace gamescreen
