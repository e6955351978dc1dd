// Posting speed without the engine: a season of a six-team test league,
// each game filled by hand (a 3-2 home win) and posted with every file the
// posting writes. Loading the teams and filling the game are not timed.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/program_state.h"
#include "engine/game_state.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "postgame/post_game.h"
#include "postgame/postgame_state.h"
#include "postgame/three_stars.h"
#include "support/league_builder.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"

namespace {

// Builds a finished game from the teams already in the slots: GameTeam and both rosters must be
// set first, since players are matched by team code. Index 0 of the per-side arrays is unused;
// side 2 is the home side.
void FillGame() {
  engine::ResetGameState();
  auto& g = engine::Game();
  auto& prog = league::Program();
  g.Period = 3;
  g.GameOver = "Y";
  for (int side = 1; side <= 2; ++side) {
    int goalie = 0, skaters = 0;
    for (int slot = 1; slot <= 50; ++slot) {
      league::PlayerRecord& p = teams::Slots().GamePlayers(side, slot);
      if (p.TeamCode != prog.GameTeam[side]) continue;
      // Cleared before the goalie and skater branches, so a player who does not dress keeps an
      // empty line for this game.
      p.SeasonStats[3] = league::StatLine{};
      if (p.PositionFlags[5] == 1) {
        // A second goalie is passed over entirely: no ice time, no game played, and he does not
        // use up one of the 18 skater places.
        if (goalie) continue;
        goalie = slot;
        g.TimeOnIce(side, slot) = 3600;
      } else if (++skaters <= 18) {
        g.TimeOnIce(side, slot) = 900 + slot;
        p.SeasonStats[3].Shifts = 20;
        // The limit is 2 for side 1 and 3 for side 2, so the first skaters found score one goal
        // each and their sum matches the 2 and 3 set in Goals below.
        if (skaters <= 3 - (side == 1)) {
          p.SeasonStats[3].Goals = 1;
          engine::Game().GoalScorers(side, skaters) = slot;
        }
      }
      if (g.TimeOnIce(side, slot) > 0) p.SeasonStats[3].GamesPlayed = 1;
    }
    g.GoalieSlot[side] = goalie;
    g.GoaliesUsed[side] = 1;
    g.GoalieSlots(side, 1) = goalie;
    engine::Game().StartingGoalie[side] = goalie;
    g.ShotsOnGoal[side] = 30;
  }
  g.Goals = {0, 2, 3};
  // Side 2 wins 3-2, so its goalie takes the win and side 1's the loss.
  g.GoalieWinSlot = g.GoalieSlot[2];
  g.GoalieLossSlot = g.GoalieSlot[1];
}

void BM_PostSeasonGame(benchmark::State& state) {
  ResetProgramState();
  const auto root = std::filesystem::temp_directory_path() / "zz-bench-post";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "program");
  std::filesystem::create_directories(root / "league");
  auto& prog = league::Program();
  prog.ProgramFolder = prog.CurrentFolder = (root / "program").string();
  prog.LeagueFolder = (root / "league").string();
  prog.DataRoot = root.string();
  testing_support::LeagueBuilder b(2005);
  for (const char* city : {"Port Merrow", "Eastmarch", "Lowhaven", "Carrow Bay", "Tellmoor", "Ashford Vale"})
    b.AddRoster(b.AddTeam(city));
  b.AddSeason(82);
  b.Write();
  league::Rules().SaveGameFilms = 1;
  league::SeedRandom(11);
  const auto& sched = league::ScheduleTables();
  int k = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Schedule entries count from 1; past the last one the schedule starts again.
    if (++k > sched.ScheduleCount) k = 1;
    const league::GameRecord& e = sched.Schedule[k];
    prog.GameInProgress = "Y";
    prog.GameType = "L";
    prog.GameTeam = {0, e.Team[1], e.Team[2]};
    prog.SelectedGame = k;
    prog.GameBoxFlag = "Y";
    prog.SelectedMonth = e.Month;
    prog.TodayDay = e.Day;
    prog.TodayMonth = 2;
    prog.TodayYear = 2005;
    teams::LoadTeam(e.Team[1], 1);
    teams::LoadTeam(e.Team[2], 2);
    // Needs the teams loaded above, and must come before the stars are selected from the filled
    // game.
    FillGame();
    postgame::SelectThreeStars();
    state.ResumeTiming();
    postgame::PostFinishedGame();
  }
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  std::filesystem::remove_all(root);
}
// 246 iterations are one pass of the schedule: 6 teams * 82 games / 2. Wall time is used so that
// waiting on the disk counts, in the games/s rate too.
BENCHMARK(BM_PostSeasonGame)->Unit(benchmark::kMillisecond)->Iterations(246)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
