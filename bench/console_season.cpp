// The demo season played through the season console's own run, without a
// display (a test host, whose timer the run's ticks are fired on), in
// "Instant", every game posted; beside it, in the same run, the schedule
// played and posted as bench-season --post plays it. Each on a fresh demo
// league; prints both speeds and their ratio.
//
//   bench_console_season [--benchmark_...]
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/season_runner/posted_season.h"
#include "app/program_state.h"
#include "app/season_runner/season_runner.h"
#include "league/dice.h"
#include "league/schedule_file.h"
#include "postgame/post_game.h"
#include "reports/pipeline/report_router.h"
#include "season/console/console_window.h"
#include "season/game_runner.h"
#include "season/season_state.h"
#include "season/season_windows.h"
#include "support/test_host.h"

namespace {

namespace fs = std::filesystem;

fs::path FreshHome(const char* name) {
  const fs::path home = fs::temp_directory_path() / name;
  fs::remove_all(home);
  return home;
}

// Games a second of the schedule played and posted as bench-season does.
double PostedScheduleSpeed(long& games) {
  ResetProgramState();
  app::MakeDemoLeague(FreshHome("zz-bench-console-posted"));
  postgame::InstallGameEnd();
  const auto start = std::chrono::steady_clock::now();
  const app::PlayedSchedule run = app::PlayAndPostSchedule(17, -1);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  postgame::UninstallGameEnd();
  games = run.Games - run.Failed;
  return static_cast<double>(games) / seconds;
}

// Games a second of the console's "Play All Games" run to its end.
double ConsoleSeasonSpeed(long& games) {
  ResetProgramState();
  testing_support::TestHost host;
  app::MakeDemoLeague(FreshHome("zz-bench-console-run"));
  postgame::InstallGameEnd();
  app::InstallSeasonRunner();
  league::SeedRandom(17);
  double seconds = 0;
  host.modalScripts["QVAUTOPLAY"] = [&](ui::Form& f) {
    auto& c = static_cast<season::QVAUTOPLAY&>(f);
    const auto start = std::chrono::steady_clock::now();
    c.PlayDayCommand[4].UserClick();
    while (season::Season().RunActive == "Y") host.FireTimer(c.Timer1);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (c.Visible()) c.Command1.UserClick();
  };
  season::ShowConsole();
  season::ResetSeasonWindows();
  season::SetRunner(nullptr);
  postgame::UninstallGameEnd();
  games = league::ScheduleTables().PlayedGamesCount;
  return seconds > 0 ? static_cast<double>(games) / seconds : 0.0;
}

void BM_ConsoleSeason(benchmark::State& state) {
  double posted = 0, console = 0;
  long postedGames = 0, consoleGames = 0;
  reports::SetStatReport([] {});
  for (auto _ : state) {
    posted = PostedScheduleSpeed(postedGames);
    console = ConsoleSeasonSpeed(consoleGames);
  }
  reports::SetStatReport(nullptr);
  std::printf("console's run: %ld games, %.1f games/s; bench-season --post's run: %ld games, %.1f games/s; "
              "ratio %.2f\n",
              consoleGames, console, postedGames, posted, posted > 0 ? console / posted : 0.0);
  state.counters["console_games_per_s"] = console;
  state.counters["posted_games_per_s"] = posted;
  state.counters["ratio"] = posted > 0 ? console / posted : 0.0;
}
BENCHMARK(BM_ConsoleSeason)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
