// The event census: how often each kind of event happens over many games,
// counted from what the games themselves record (team and player tables,
// the penalty summary, the event log, the player's game statistics) and,
// for events nothing records, from the game state around each play.
//
// Install it as the play observer; the game end tells it that a game's
// records are complete. Each kind keeps its name, so a report lists the
// counts and a test looks them up.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/play_observer.h"
#include "engine/state_types.h"

namespace engine {

class EventCensus : public PlayObserver {
 public:
  // Forwards every call to `inner` (the checker, say) when one is given.
  explicit EventCensus(PlayObserver* inner = nullptr) : inner_(inner) {}

  void GameStarting() override;
  void PlayStarting() override;
  void PlayEnded() override;
  void GameEnded() override;

  // The fixed kinds, in report order: every one is listed even at zero.
  // Penalties and injuries are also counted by name ("penalty: tripping",
  // "injury: knee"), listed after them.
  static const std::vector<std::string_view>& Kinds();
  long Count(std::string_view kind) const;
  const std::map<std::string, long, std::less<>>& Counts() const { return counts_; }
  long Games() const { return Count("games"); }
  // The share of the played time (0..1) at each strength, from the skaters
  // each side had as its plays started; the four shares add up to 1.
  enum class Strength { FiveOnFive, FourOnFour, ThreeOnThree, PowerPlay };
  double StrengthShare(Strength strength) const;
  // The whole census, one kind a line, with its count per game, then the
  // shares of play by strength.
  std::string Report() const;

 private:
  void Add(std::string_view kind, long n = 1);
  // Changes of the per-side and per-player state since the last look: goalie
  // pulls, timeouts, injuries applied and healed.
  void Watch();
  void CountPenaltyLine(const std::string& line);

  PlayObserver* inner_;
  std::map<std::string, long, std::less<>> counts_;
  bool watching_ = false;
  SideInts pulled_{}, timeoutsLeft_{};
  PlayerInts injured_{};
  int goalsBefore_ = 0;
  long assistsBefore_ = 0;
  std::string injuryPendingBefore_;
  // Seconds played at each strength, by the Strength order.
  double strengthSeconds_[4] = {};
  int strengthOfPlay_ = 0;
  double clockBefore_ = 0;
};

}  // namespace engine
