// The postings of a run of many computer games (a benchmark's schedule)
// made one change of the league files: the games of a group stand together
// once it ends, after one journal flush. A group ends after MostGames
// games, when the run ends or is stopped, or before anything else is done
// with the league. A killed run leaves the league as it was after the last
// whole group.
#pragma once

#include <optional>
#include <string>

#include "league/record_file.h"

namespace season {

// After a posting that failed: the schedule, results, teams and playoffs in
// memory are read again from the league's files, as the posting left them.
void ReadPostedFilesAgain();

class PostingGroup {
 public:
  // A bound on a group: a kill loses at most this many games' work, and the
  // writes held meanwhile stay small.
  static constexpr int MostGames = 32;

  // Before a game of the run: opens a group when none is open.
  void BeforeGame();
  // After the game, posted or not: a group of MostGames games ends. False
  // with the message when the group could not be saved (as End says).
  bool AfterGame(std::string& message);
  // Ends the group: its games stand. False with a message for the user when
  // its postings could not be saved (a game's posting failed, or the
  // journal's write): the league's files are then as before the group (or,
  // when the journal's record stood, as after it), and the schedule, results, teams
  // and playoffs in memory are read from them again.
  // True when no group was open.
  bool End(std::string& message);
  bool Open() const { return batch_.has_value(); }
  int Games() const { return games_; }

 private:
  std::optional<league::FolderSyncBatch> batch_;
  int games_ = 0;
};

}  // namespace season
