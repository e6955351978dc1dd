// What the engine asks of the game screen. The game screen implements it and
// installs it with SetScreenPort; without display (NoDisplay 1, or no screen
// installed) the engine calls nothing of it, and every default does nothing,
// so a game plays to its end without a window.
#pragma once

namespace engine {

class ScreenPort {
 public:
  virtual ~ScreenPort() = default;
  // Shows the play just resolved (its play text, markers, sounds).
  virtual void ShowPlay() {}
  // Redraws the game screen from the game state.
  virtual void Refresh() {}
  // The play box is set and waits for a human side's decision.
  virtual void AwaitDecision(int side) { (void)side; }
  // Records the shot video's step for the shot being told (sets VideoStep).
  virtual void RecordVideoStep() {}
  // Attaches the crowd's reaction to the last play-text line.
  virtual void SetCrowdReaction() {}
};

// The installed screen, or the one that does nothing.
ScreenPort& Screen();
// Installs a screen (nullptr: the one that does nothing); the caller keeps it alive.
void SetScreenPort(ScreenPort* port);

}  // namespace engine
