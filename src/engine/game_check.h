// The books and the ice of a game played without display, checked: the
// score against the goals credited, goals against and saves against the
// shots, the statistics of the game (set 3) and of the replay season (set 2)
// against each other and against the game's event log, and before every
// play the players on the ice against the manpower (never more skaters
// than it allows, never fewer than three).
//
// Install a checker as the play observer for the game, then call Finish()
// once the game has ended.
#pragma once

#include <string>

#include "engine/play_observer.h"
#include "engine/state_types.h"

namespace engine {

class GameChecker : public PlayObserver {
 public:
  void GameStarting() override;
  void PlayStarting() override;
  // Checks the finished game. Returns the first broken invariant of the
  // game, as "invariant: detail", or "" when every one holds.
  std::string Finish();
  // Plays watched in the game so far.
  int Plays() const { return plays_; }
  // Plays a side played with fewer skaters than its manpower allowed (a
  // hole not filled yet; legal, but worth watching).
  int ShortPlays() const { return shortPlays_; }

 private:
  void Fail(const std::string& invariant, const std::string& detail);
  void CheckBooks();
  void CheckEventLog();

  struct Books {
    int Goals = 0, Assists = 0, PenaltyMinutes = 0, Shots = 0, Saves = 0, GoalsAgainst = 0;
  };
  std::string failure_;
  int plays_ = 0;
  int shortPlays_ = 0;
  Arr2<Books, 0, 2, 0, 51> replayAtStart_{};  // set 2 of every roster slot as loaded
};

}  // namespace engine
