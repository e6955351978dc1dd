// The demo league's schedule played and posted as the season console plays
// it, without a display: the season benchmark's posting run, and the tests
// that check what the league's records and reports make of that season.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app {

// Builds a fresh demo league in `home` ("Seasons/Demo League", the program
// folder beside it), makes it the active league and runs every loader, in
// the play mode "Instant". Returns the league folder.
std::filesystem::path MakeDemoLeague(const std::filesystem::path& home);

// Each played game's own figures as it ended, added up over the run, the
// goals without the shootout winner's (which is credited to no player).
struct PlayedSchedule {
  long Games = 0, Failed = 0;
  long Goals = 0, Shots = 0, PenaltyMinutes = 0, ShootoutGames = 0;
  std::vector<std::string> Failures;  // the first five messages
  // The groups' ends (their journal flushes), which no game's posting
  // times: wall and processor seconds, bytes the record layer wrote.
  long Groups = 0;
  double GroupSeconds = 0, GroupCpuSeconds = 0;
  std::uint64_t GroupBytes = 0;
};

// Plays and posts the loaded schedule's games not yet posted, in schedule
// order, from `seed` (at most `maxGames` when it is not negative); the
// league date follows each game. The postings go in groups (the console's
// run posts each game on its own); a group that cannot be saved ends the
// run. The game end must be installed.
PlayedSchedule PlayAndPostSchedule(unsigned seed, long maxGames);

}  // namespace app
