/*
 * Sets up a demo league on disk and in the program's shared state, then plays its schedule through
 * the runner while grouping the postings. The league must be loaded before a run, because the
 * schedule is read from the shared tables. Each game passes from the group's start through play to
 * the group's end, and its figures are then read from the engine's state.
 */
#include "app/season_runner/posted_season.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "app/season_runner/season_runner.h"
#include "app/startup.h"
#include "engine/game_state.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/record_file_bytes.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "season/posting_group.h"
#include "season/schedule/schedule_order.h"
#include "tools/leaguebuilder/league_activation.h"
#include "tools/leaguebuilder/league_builder.h"

namespace app {

namespace fs = std::filesystem;

fs::path MakeDemoLeague(const fs::path& home) {
  fs::create_directories(home);
  // Set before the folders are resolved, since ResolveProgramFolders reads this variable. With
  // home "/tmp/x" the program folder becomes "/tmp/x/program".
  setenv("VEVUDA_HOME", fs::absolute(home).c_str(), 1);
  ProgramFolders folders = ResolveProgramFolders();
  UseProgramFolders(folders);
  SeedProgramFolder(folders);
  const fs::path leagueFolder = fs::absolute(home) / "Seasons" / "Demo League";
  tools::BuildLeague(leagueFolder, tools::DemoLeagueOptions(folders.InstalledData / "era-averages.csv"));
  tools::MakeActiveLeague(league::Program().ProgramFolder, leagueFolder);
  RunLoaders();
  // Set after RunLoaders, which loads the setup record; the change is made in memory and not saved
  // here.
  league::Settings().ProgramSetup.InstantPlay = 0;  // "Instant"
  return leagueFolder;
}

namespace {

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Ends a group, timed into the run; false when it could not be saved.
bool EndGroup(PlayedSchedule& run, season::PostingGroup& group, bool full) {
  if (!group.Open()) return true;
  const auto start = std::chrono::steady_clock::now();
  const double cpu = CpuSeconds();
  const std::uint64_t written = league::RecordFileBytesWritten();
  std::string message;
  const bool saved = full ? group.AfterGame(message) : group.End(message);
  // AfterGame may leave the group open for more games; such a call is no group end, so none of its
  // time or bytes are counted.
  if (group.Open()) return true;
  ++run.Groups;
  run.GroupBytes += league::RecordFileBytesWritten() - written;
  run.GroupCpuSeconds += CpuSeconds() - cpu;
  run.GroupSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!saved && run.Failures.size() < 5) run.Failures.push_back(message);
  if (!saved) ++run.Failed;
  return saved;
}

}  // namespace

PlayedSchedule PlayAndPostSchedule(unsigned seed, long maxGames) {
  league::SeedRandom(seed);
  EngineGameRunner runner;
  const league::ScheduleState& sked = league::ScheduleTables();
  PlayedSchedule run;
  season::PostingGroup group;
  // Entries count from 1. Skipped entries do not use up maxGames, but games that fail do: with a
  // limit of 2 and entry 1 already "P", entries 2 and 3 are tried.
  for (int i = 1; i <= sked.ScheduleCount && (maxGames < 0 || run.Games < maxGames); ++i) {
    const league::GameRecord& game = sked.Schedule[i];
    if (game.Status.str() == "D" || game.Status.str() == "P") continue;
    std::string message;
    ++run.Games;
    group.BeforeGame();
    const bool played = runner.PlayOnItsDate(i, message);
    // Failed rises for every unplayed game, while messages stop once the count passes five.
    if (!played && ++run.Failed <= 5) run.Failures.push_back(message);
    // A game not posted ends its group at once: a posting that failed
    // leaves nothing of the group to keep.
    if (!EndGroup(run, group, played)) return run;
    if (!played) continue;
    // Read now, before the next game replaces the engine's state.
    const engine::GameState& g = engine::Game();
    for (int side = 1; side <= 2; ++side) {
      run.Goals += g.Goals[side];
      run.Shots += g.ShotsOnGoal[side];
      run.PenaltyMinutes += g.PenaltyMinutes[side];
    }
    if (g.ShootoutRound >= 2) ++run.ShootoutGames;
  }
  // The last group may still be open here; a failed save shows in Failed and Failures.
  EndGroup(run, group, false);
  return run;
}

}  // namespace app
