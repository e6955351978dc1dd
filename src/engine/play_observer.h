// A watcher of the games the engine plays without display: told when the
// teams of a game are loaded and before each play the computer runs. With
// none installed the engine only tests one pointer per play.
#pragma once

namespace engine {

class PlayObserver {
 public:
  virtual ~PlayObserver() = default;
  // Both teams are loaded into their slots; nothing is played yet.
  virtual void GameStarting() {}
  // The coming play's players are on the ice (line changes done).
  virtual void PlayStarting() {}
};

// The installed observer, or nullptr.
PlayObserver* ActivePlayObserver();
// Installs one (nullptr: none); the caller keeps it alive.
void SetPlayObserver(PlayObserver* observer);

}  // namespace engine
