// A game runner for tests of the season windows: it "plays" a scheduled game
// by posting a result made from the game's record number, as the real
// posting does: the record's status, score, decision, standings texts and
// stars, a box file, "SCORES", the teams' records (saved, as the console's
// standings reload them), the schedule file and the leaders file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "season/game_runner.h"

namespace testing_support {

class FakeGameRunner : public season::GameRunner {
 public:
  FakeGameRunner();   // installs itself
  ~FakeGameRunner() override;

  bool PlayWithoutDisplay(int game, std::string& message) override;
  bool PlayOnScreen(int game, std::string& message) override;
  // Playoff games and joining need the engine: this runner refuses them.
  // A playoff game played unseen runs the set-up's end and duringGame first.
  bool PlayPlayoffGameWithoutDisplay(std::string& message, const std::function<void()>& setUpDone) override {
    if (setUpDone) setUpDone();
    if (duringGame) duringGame();
    return Refuse(message);
  }
  bool PlayPlayoffGameOnScreen(std::string& message) override { return Refuse(message); }
  bool JoinGameInProgress() override {
    ++joins;
    return false;
  }
  bool GameJoinable() const override { return joinable; }
  bool GamePlaying() const override { return playing_; }
  bool LoadBoxScore(const std::string& boxFile, std::vector<std::string>& lines, std::string& message) override;
  bool BoxScoreOfGameInProgress(std::vector<std::string>& lines, std::string& message) override;
  void ShowReport(const std::string& kind) override { reports.push_back(kind); }

  std::vector<int> played;           // record numbers, in playing order
  std::vector<std::string> reports;  // kinds shown
  int nestedCalls = 0;               // a game started while another played
  int failGame = 0;                  // this record number cannot be played
  bool screenEnds = true;            // PlayOnScreen finishes the game
  bool joinable = true;              // the held game may be joined
  int joins = 0;                     // joins asked for
  // Called in the middle of each game (a timer tick arriving then, say).
  std::function<void()> duringGame;

 private:
  static bool Refuse(std::string& message) {
    message = "The test runner plays no playoff game.";
    return false;
  }
  bool Post(int game);
  bool playing_ = false;
};

}  // namespace testing_support
