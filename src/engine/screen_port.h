// What the engine asks of the game screen. The game screen implements it and
// installs it with SetScreenPort; without display (NoDisplay 1, or no screen
// installed) the engine calls nothing of it, and every default does nothing,
// so a game plays to its end without a window.
#pragma once

#include <string>

namespace engine {

class ScreenPort {
 public:
  virtual ~ScreenPort() = default;
  // Shows the play just resolved (its play text, markers, sounds).
  virtual void ShowPlay() {}
  // A computer game's starting lineups are up: waits until they are put
  // away ("Hide"), hides them and says so; false when they are not up.
  virtual bool AwaitStartingLineups() { return false; }
  // Redraws the game screen from the game state.
  virtual void Refresh() {}
  // The mouse pointer over the game screen, or over the game options window
  // when it stands on the screen (ui::MousePointerKind: 11 hourglass, 0 default).
  virtual void SetGameScreenPointer(int pointer) { (void)pointer; }
  virtual void SetGameOptionsPointer(int pointer) { (void)pointer; }
  // A centre thrown out of the faceoff circle: rink markers a and b (1..12)
  // trade captions and the screen is painted; the next redraw captions them
  // from the players on the ice again.
  virtual void SwapMarkerCaptions(int markerA, int markerB) {
    (void)markerA;
    (void)markerB;
  }
  // A shown play starts: the rink markers as they stand now (visibility,
  // captions, the players on the ice) are what its video steps start from.
  virtual void TakePlayStartSnapshot() {}
  // The play box is set and waits for a human side's decision.
  virtual void AwaitDecision(int side) { (void)side; }
  // A watched computer game waits for its PauseCommand (Game().PauseCaption
  // "Start", or "Pause" offered for about 1.5 s); the screen calls SetPlayBox
  // again when the wait is over.
  virtual void AwaitPause() {}
  // The game screen is showing (the engine's messages need it).
  virtual bool Visible() const { return false; }
  // The starting line-ups panel (StartingLineupPicture) covers the rink;
  // a call made puts it away.
  virtual bool StartingLineupsShown() const { return false; }
  virtual void HideStartingLineups() {}
  // A call made puts away what stood over the panels: the extra line and
  // pair choosers, the special-teams strip, the lineup pop-up.
  virtual void HideExtraUnitFrames() {}
  virtual void HidePowerPlayStrip() {}
  virtual void HideLineupPopup() {}
  // A message box with an OK button over the game screen.
  virtual void ShowMessage(const std::string& prompt, const std::string& title) {
    (void)prompt;
    (void)title;
  }
  // Draws the lines panel from Game().LinesPanel.
  virtual void ShowGameLines() {}
  // Shows or hides LineChangePendingLabel as Game() has it
  // (LineChangePendingVisible, LineChangePendingCaption).
  virtual void ShowPendingLineChange() {}
  // Redraws the coach panel for the side to decide at its current strength.
  virtual void ShowCoachSettings() {}
  // Before a shootout attempt: the rink markers of the skaters are hidden,
  // the two goalies' stay.
  virtual void HideSkaterMarkers() {}
  // The game has ended: the clocks show "0:00".
  virtual void ShowFinalClock() {}
  // The game has been posted: the team labels show the final score (the
  // shootout winner one up), the shots labels the shots.
  virtual void ShowFinalScore() {}
  // The game has ended: the final clock and the "Game Over" message.
  virtual void ShowGameOver() {}
  // The finished game's result: the box score or the game-over window.
  virtual void ShowGameResult() {}
  // An internet client's game has ended: its screen closes.
  virtual void CloseGameScreen() {}
  // A new game: the shown screen's plate timer (the goal song's count) stops.
  virtual void StopPlateTimer() {}
  // A simulate-ahead run reached its target: bring the game screen up.
  virtual void ShowGameScreen() {}
  // A Yes/No question over the game screen; without a window the engine
  // goes on with the default answer.
  virtual bool AskYesNo(const std::string& prompt, bool defaultAnswer) {
    (void)prompt;
    return defaultAnswer;
  }
  // The system beep of a refused click.
  virtual void Beep() {}
  // Plays sound effect step StepIndex (anthems: sound code 81 and up).
  virtual void PlaySound(int soundCode) { (void)soundCode; }
  // Stops the anthem, crowd and effects players.
  virtual void StopSoundEffects() {}
  // Redraws only the players on the rink.
  virtual void RefreshIcePlayers() {}
};

// The installed screen, or the one that does nothing.
ScreenPort& Screen();
// Installs a screen (nullptr: the one that does nothing); the caller keeps it alive.
void SetScreenPort(ScreenPort* port);

}  // namespace engine
