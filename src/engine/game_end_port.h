// What the engine's end-of-game step asks of the game-end processing, which
// sits above the engine: the three stars and the posting of the finished
// game into the league. The game-end module implements it and installs it
// with SetGameEndPort; with nothing installed the calls do nothing.
#pragma once

namespace engine {

class GameEndPort {
 public:
  virtual ~GameEndPort() = default;
  // Chooses the three stars of the game just ended (before PostGame).
  virtual void SelectStars() {}
  // Posts the finished game: schedule entry, results, statistics,
  // standings, box file. Returns when done; it never waits for a window.
  virtual void PostGame() {}
  // Shows the game-over window modally (returns when it closes).
  virtual void ShowGameOver() {}
};

// The installed game-end processing, or the one that does nothing.
GameEndPort& GameEnd();
// Installs it (nullptr: the one that does nothing); the caller keeps it alive.
void SetGameEndPort(GameEndPort* port);

}  // namespace engine
