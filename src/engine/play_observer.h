// A watcher of the games the engine plays without display: told when the
// teams of a game are loaded, before each play is rolled, once it is
// resolved, and when the game is over. With none installed the engine only
// tests one pointer per play.
#pragma once

namespace engine {

class PlayObserver {
 public:
  virtual ~PlayObserver() = default;
  // Both teams are loaded into their slots; nothing is played yet.
  virtual void GameStarting() {}
  // A play is about to be rolled: its players are on the ice.
  virtual void PlayStarting() {}
  // The play is resolved and its time is off the clock: its result word and
  // length are still in the game state.
  virtual void PlayEnded() {}
  // The game is over and its records are complete; nothing of it is posted
  // yet.
  virtual void GameEnded() {}
};

// The installed observer, or nullptr.
PlayObserver* ActivePlayObserver();
// Installs one (nullptr: none); the caller keeps it alive.
void SetPlayObserver(PlayObserver* observer);

}  // namespace engine
