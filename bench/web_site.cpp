// The web site of a posted demo season: the demo league built in a fresh
// folder, its whole schedule played and posted once (not timed), then the
// site built with every page the window offers (standings, team pages,
// records, team charts and every game's box page). Beside the site's time
// it prints the time the season took to play and post.
//
//   bench_web_site [--benchmark_...]   ZZ_WEB_GAMES=N posts only N games
#include "reports/web_site/web_site.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/season_runner/posted_season.h"
#include "app/program_state.h"
#include "league/program_state.h"
#include "postgame/post_game.h"
#include "reports/pipeline/report_router.h"

namespace {

namespace fs = std::filesystem;

double postedSeconds = 0;  // the season played and posted

// The posted league, made on first use and kept for every run.
long PostedGames() {
  static long games = [] {
    ResetProgramState();
    const fs::path home = fs::temp_directory_path() / "zz-bench-web-site";
    fs::remove_all(home);
    app::MakeDemoLeague(home);
    postgame::InstallGameEnd();
    reports::SetStatReport([] {});
    const char* limit = std::getenv("ZZ_WEB_GAMES");
    const auto start = std::chrono::steady_clock::now();
    const app::PlayedSchedule run = app::PlayAndPostSchedule(29, limit ? std::atol(limit) : -1);
    postedSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    reports::SetStatReport(nullptr);
    postgame::UninstallGameEnd();
    return run.Games - run.Failed;
  }();
  return games;
}

void BM_BuildWebSite(benchmark::State& state) {
  const long games = PostedGames();
  reports::WebSiteOptions o;
  o.Standings = o.TeamPages = o.Records = o.TeamCompare = true;
  o.GameList = 6;  // every game
  long errors = 0;
  double siteSeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    errors += static_cast<long>(reports::BuildWebSite(o).size());
    siteSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  siteSeconds /= static_cast<double>(state.iterations());
  std::printf("web site of %ld posted games: %.2f s a build; the season played and posted in %.2f s\n", games,
              siteSeconds, postedSeconds);
  state.counters["season_posted_s"] = postedSeconds;
  state.counters["games"] = static_cast<double>(games);
  state.counters["errors"] = static_cast<double>(errors);
}
BENCHMARK(BM_BuildWebSite)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
