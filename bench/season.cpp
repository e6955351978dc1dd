// The season benchmark: the demo league's schedule played without display
// and without posting, from a fixed seed, on one thread. Prints the speed,
// the peak memory, the league's rates beside the season's era row, and a
// signature that any change of the engine's behaviour changes.
//
//   bench-season [--games N] [--seed S] [--check] [--census] [--post DIR]
//
// --check plays each game from its own seed (S plus the game's number) and
// checks its books, its event log and every play's ice; the first broken
// invariant ends the run with its game named. N may pass the schedule's
// end: the schedule then starts again.
//
// --census counts every play by its situation and call: the chart's mean
// weights, the results drawn and the seconds the plays took; the plays that
// end in a goal or a save by situation and shot location; and every kind of
// event of the season with the share of play at each strength (with --post,
// of the posted season too).
//
// --post DIR then plays the same schedule again with every game posted into
// a fresh copy of the demo league built in DIR (kept for inspection), and
// prints that speed beside the engine-only one, the posted season's rates
// from the league's records (the figures the league calibration reads), each
// player's replay against his real season by position, the posted games' own
// signature (their goals without the shootout winners', shots, penalty
// minutes and shootouts), and the posting's own time (wall and processor)
// and bytes written a game beside the league folder's size. Posting's
// processor time is set against the engine's twice: the engine-only run's,
// and that of the posted run's own games (its processor time less the
// posting's), which the same machine load weighs on. Both blocks of rates
// use the same definitions.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "app/season_runner/posted_season.h"
#include "app/program_state.h"
#include "engine/event_census.h"
#include "engine/game_end_port.h"
#include "engine/game_check.h"
#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "engine/play_observer.h"
#include "league/dice.h"
#include "league/era_file.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file_bytes.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "postgame/post_game.h"
#include "postgame/postgame_state.h"
#include "season/posting_group.h"
#include "teams/team_slots.h"

namespace fs = std::filesystem;

namespace {

// The era row keeps no shots: they follow from its goals and save %.
double EraShotsPerGame(const league::EraRecord& era) {
  return era.SavePctPro < 100 ? era.GoalsPerGamePro / (1 - era.SavePctPro / 100) : 0.0;
}

struct Totals {
  long games = 0, unfinished = 0, plays = 0;
  long goals = 0, assists = 0, shots = 0, saves = 0, penaltyMinutes = 0;
  long powerPlayGoals = 0, powerPlayChances = 0, overtimeGames = 0, shootoutGames = 0;
  long emptyNetGoals = 0, teamFights = 0;
};

// A season's rates beside the era row's. Per team-game; goals count the
// shootout winner's goal; save % is the goaltenders' (empty-net goals left
// out, as the era's); fights count once for each team in them (as the team
// records keep them).
struct Rates {
  double teamGames = 0, games = 0, goals = 0, assists = 0, shots = 0, emptyNetGoals = 0, penaltyMinutes = 0;
  double powerPlayGoals = 0, powerPlayChances = 0, teamFights = 0, overtimeGames = 0, shootoutGames = 0;
};

void PrintRates(const char* title, const Rates& r, const league::EraRecord& era) {
  auto per = [&](double n) { return r.teamGames > 0 ? n / r.teamGames : 0.0; };
  auto share = [&](double n) { return r.games > 0 ? n / r.games : 0.0; };
  const double faced = r.shots - r.emptyNetGoals;
  std::printf("%-28s %10s %10s\n", title, "season", "era row");
  std::printf("%-28s %10.3f %10.3f\n", "goals", per(r.goals), era.GoalsPerGamePro);
  std::printf("%-28s %10.3f %10.3f\n", "assists per goal", r.goals > 0 ? r.assists / r.goals : 0.0,
              era.AssistsPerGoalPro);
  std::printf("%-28s %10.2f %10.2f\n", "shots on goal", per(r.shots), EraShotsPerGame(era));
  std::printf("%-28s %10.2f %10.2f\n", "save % of goaltenders",
              faced > 0 ? 100.0 * (1 - (r.goals - r.shootoutGames - r.emptyNetGoals) / faced) : 0.0, era.SavePctPro);
  std::printf("%-28s %10.2f %10.2f\n", "power-play %",
              r.powerPlayChances > 0 ? 100.0 * r.powerPlayGoals / r.powerPlayChances : 0.0, era.PowerPlayPctPro);
  std::printf("%-28s %10.2f %10.2f\n", "penalty minutes", per(r.penaltyMinutes), era.PimPerGamePro / 2);
  if (era.FightsPerGame > 0)
    std::printf("%-28s %10.3f %10.3f\n", "fights", per(r.teamFights), era.FightsPerGame);
  else
    std::printf("%-28s %10.3f %10s\n", "fights", per(r.teamFights), "-");
  std::printf("%-28s %10.3f %10s\n", "games to overtime", share(r.overtimeGames), "-");
  std::printf("%-28s %10.3f %10s\n", "games to a shootout", share(r.shootoutGames), "-");
}

void Add(Totals& t, const engine::HeadlessGameResult& r) {
  const engine::GameState& g = engine::Game();
  ++t.games;
  if (!r.Finished) ++t.unfinished;
  t.plays += g.PlayBoxPassCount;
  for (int side = 1; side <= 2; ++side) {
    t.goals += g.Goals[side];
    t.shots += g.ShotsOnGoal[side];
    t.penaltyMinutes += g.PenaltyMinutes[side];
    t.powerPlayGoals += g.PowerPlayGoals[side];
    t.powerPlayChances += g.PowerPlayChances[side];
  }
  // Assists as credited to the players (the team total is the posting's).
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 50; ++slot) t.assists += teams::SlotPlayer(side, slot).SeasonStats[3].Assists;
  // Saves: shots on goal that were not goals (empty-net goals have no save).
  for (int side = 1; side <= 2; ++side) {
    int saved = 0;
    for (int period = 0; period <= 20; ++period) saved += g.PeriodShots(side, period);
    t.saves += saved - g.Goals[side] > 0 ? saved - g.Goals[side] : 0;
  }
  if (g.Period > league::Rules().RegulationPeriods && g.ShootoutRound < 2) ++t.overtimeGames;
  if (g.ShootoutRound >= 2) ++t.shootoutGames;
  for (int n = 1; n <= g.PlayCount && n < static_cast<int>(g.ScoringPlayText.size()); ++n) {
    const engine::EventLogRow& row = g.ScoringPlayText[static_cast<std::size_t>(n)];
    if (row.Kind.starts_with("GOAL") && row.Strength.starts_with("EN")) ++t.emptyNetGoals;
  }
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 50; ++slot) t.teamFights += teams::SlotPlayer(side, slot).Fights[3];
}

// The plays of the run counted by situation and call, with the chart's mean
// weights before the roll and the results and lengths that came of them.
// Forwards to an inner observer (the checker) when one is given.
class PlayCensus : public engine::PlayObserver {
 public:
  explicit PlayCensus(engine::PlayObserver* inner) : inner_(inner) {}
  void GameStarting() override {
    if (inner_) inner_->GameStarting();
  }
  void PlayStarting() override {
    if (inner_) inner_->PlayStarting();
    const engine::GameState& g = engine::Game();
    key_ = g.IceState + " / " + g.PlayCall;
    Row& row = rows_[key_];
    ++row.plays;
    const long w[] = {g.ChartAdvance, g.ChartPenaltyDefence + g.ChartPenaltyOffence + g.ChartPenaltyBoth,
                      g.ChartFight,   g.ChartPass,
                      g.ChartGoal,    g.ChartSave,
                      g.ChartBlock,   g.ChartMiss,
                      g.ChartClear,   g.ChartOffside};
    long total = 0;
    for (int k = 0; k < kWeights; ++k) {
      row.weights[k] += static_cast<double>(w[k]);
      if (k != 2) total += w[k];  // the fight band lies inside the pass band
    }
    if (total > 1000) ++row.over;
    row.shotChance += g.ShotChance;
    shotKey_ = ShotKey(g.IceState, g.ShotLocation);
    shotChance_ = g.ShotChance;
    goalsBefore_ = g.Goals[1] + g.Goals[2];
    assistsBefore_ = Assists();
    factors_[0] += g.ShotRateFactor;
    factors_[1] += g.PenaltyRateFactor;
    factors_[2] += g.EraPenaltyFactor;
  }
  void PlayEnded() override {
    const engine::GameState& g = engine::Game();
    Row& row = rows_[key_];
    ++row.results[g.PlayResult];
    if (g.PlayResult == "GOAL" || g.PlayResult == "SAVE") {
      ShotRow& shot = shots_[shotKey_];
      ++shot.plays;
      if (g.PlayResult == "GOAL") ++shot.goals;
      shot.chance += shotChance_;
    }
    row.seconds += g.PlaySeconds;
    if (g.Goals[1] + g.Goals[2] > goalsBefore_) {
      ++row.goals;
      row.assists += Assists() - assistsBefore_;
    }
  }
  void Print() const {
    for (const auto& [key, shot] : shots_)
      std::printf("shots %-30s %7ld plays ending GOAL or SAVE, %5.1f%% GOAL, chance %.3f\n", key.c_str(), shot.plays,
                  100.0 * shot.goals / shot.plays, shot.chance / shot.plays);
    static const char* names[kWeights] = {"adv", "pen", "fight", "pass", "goal", "save", "block", "miss", "clear", "offs"};
    long plays = 0;
    double seconds = 0;
    for (const auto& [key, row] : rows_) plays += row.plays, seconds += row.seconds;
    std::printf("census: %ld plays, %.2f s a play; mean factors: shot rate %.3f, penalty rate %.3f, era penalty %.3f\n",
                plays, plays ? seconds / plays : 0.0, factors_[0] / plays, factors_[1] / plays, factors_[2] / plays);
    for (const auto& [key, row] : rows_) {
      const double n = static_cast<double>(row.plays);
      std::printf("%-34s %7ld plays (%4.1f%%) %5.1f s, chance %.3f, over 1000 %ld\n   mean weights:", key.c_str(),
                  row.plays, 100.0 * n / static_cast<double>(plays), row.seconds / n, row.shotChance / n, row.over);
      for (int k = 0; k < kWeights; ++k) std::printf(" %s %.0f", names[k], row.weights[k] / n);
      if (row.goals) std::printf("\n   goals %ld, assists a goal %.2f", row.goals, double(row.assists) / row.goals);
      std::printf("\n   results:");
      for (const auto& [word, count] : row.results) std::printf(" %s %.1f%%", word.c_str(), 100.0 * count / n);
      std::printf("\n");
    }
  }

 private:
  static constexpr int kWeights = 10;
  struct Row {
    long plays = 0, over = 0, goals = 0, assists = 0;
    double weights[kWeights] = {};
    double shotChance = 0, seconds = 0;
    std::map<std::string, long> results;
  };
  engine::PlayObserver* inner_;
  std::string key_;
  int goalsBefore_ = 0;
  long assistsBefore_ = 0;
  double factors_[3] = {};
  static long Assists() {
    long n = 0;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 50; ++slot) n += teams::SlotPlayer(side, slot).SeasonStats[3].Assists;
    return n;
  }
  std::map<std::string, Row> rows_;
  // The plays that end in a goal or a save, by where the shot was taken.
  struct ShotRow {
    long plays = 0, goals = 0;
    double chance = 0;
  };
  static std::string ShotKey(const std::string& ice, int location) {
    static const char* where[] = {"-", "close-in", "mid-range", "point", "rush"};
    return ice.substr(0, ice.find('-', 8)) + " " + where[std::clamp(location, 0, 4)];
  }
  std::map<std::string, ShotRow> shots_;
  std::string shotKey_;
  double shotChance_ = 0;
};

long PeakMemoryKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

int Usage() {
  std::fprintf(stderr, "usage: bench-season [--games N] [--seed S] [--check] [--census] [--post DIR]\n");
  return 2;
}

// The posting run's folder must be new or empty: a league left there by an
// earlier run is never played into again. For timing, give a new name
// rather than one just emptied: some file systems make every new file slower
// while many files were deleted in the last minutes.
bool PostFolderUsable(const fs::path& dir) {
  std::error_code ec;
  if (!fs::exists(dir, ec)) return true;
  if (fs::is_directory(dir, ec) && fs::is_empty(dir, ec)) return true;
  std::fprintf(stderr, "bench-season: %s exists and is not empty; give a new or empty folder to --post\n",
               dir.c_str());
  return false;
}

struct PostedRun {
  long games = 0, failed = 0;
  double seconds = 0, cpuSeconds = 0, postSeconds = 0, postCpuSeconds = 0;  // cpuSeconds: the whole run's
  std::uint64_t bytes = 0, postBytes = 0;  // written by the record layer: in the run, in the postings
  app::PlayedSchedule played;
};

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The installed game end, with the time its posting takes (wall and CPU)
// and the bytes it writes.
class TimedGameEnd : public engine::GameEndPort {
 public:
  explicit TimedGameEnd(engine::GameEndPort& inner) : inner_(inner) {}
  void SelectStars() override { inner_.SelectStars(); }
  void PostGame() override {
    const auto start = std::chrono::steady_clock::now();
    const double cpu = CpuSeconds();
    const std::uint64_t written = league::RecordFileBytesWritten();
    inner_.PostGame();
    bytes += league::RecordFileBytesWritten() - written;
    cpuSeconds += CpuSeconds() - cpu;
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  void ShowGameOver() override { inner_.ShowGameOver(); }
  double seconds = 0, cpuSeconds = 0;
  std::uint64_t bytes = 0;

 private:
  engine::GameEndPort& inner_;
};

// Plays and posts the schedule as the season console does, into a demo
// league built in `dir`, with the game end installed as at start-up.
// The bytes of the files under dir.
std::uint64_t FolderBytes(const fs::path& dir) {
  std::uint64_t total = 0;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fileEc;
    if (it->is_regular_file(fileEc)) total += it->file_size(fileEc);
  }
  return total;
}

PostedRun PlayAndPostSeason(const fs::path& dir, unsigned seed, long maxGames, engine::PlayObserver* census) {
  ResetProgramState();
  app::MakeDemoLeague(dir);
  postgame::InstallGameEnd();
  TimedGameEnd timed(engine::GameEnd());
  engine::SetGameEndPort(&timed);
  engine::SetPlayObserver(census);

  PostedRun run;
  const auto start = std::chrono::steady_clock::now();
  const double cpu = CpuSeconds();
  const std::uint64_t written = league::RecordFileBytesWritten();
  run.played = app::PlayAndPostSchedule(seed, maxGames);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.cpuSeconds = CpuSeconds() - cpu;
  run.bytes = league::RecordFileBytesWritten() - written;
  run.postBytes = timed.bytes;
  engine::SetPlayObserver(nullptr);
  run.games = run.played.Games;
  run.failed = run.played.Failed;
  for (const std::string& message : run.played.Failures) std::fprintf(stderr, "bench-season: %s\n", message.c_str());
  // A group's end is its games' posting too: their journal flush.
  run.postBytes += run.played.GroupBytes;
  run.postSeconds = timed.seconds + run.played.GroupSeconds;
  run.postCpuSeconds = timed.cpuSeconds + run.played.GroupCpuSeconds;
  postgame::UninstallGameEnd();
  return run;
}

// The posted season's rates from the league's records: the replay figures
// the league calibration and the shooters' replay pace measure themselves
// against, so these are the rates of a league that calibrates.
void PrintPostedRates() {
  const league::TeamsState& teams = league::Teams();
  Rates r;
  for (int t = 1; t <= league::MaxTeams; ++t) {
    if (!league::TeamInUse(t)) continue;
    const league::TeamRecord& team = teams.LeagueTeams[t];
    const league::TeamStatTotals& totals = team.TeamTotals[2];
    r.teamGames += team.Wins + team.Losses + team.Ties + team.OvertimeLosses;
    r.goals += totals.Goals;
    r.assists += totals.Assists;
    r.shots += totals.ShotsOnGoal;
    r.emptyNetGoals += totals.EmptyNetGoals;
    r.penaltyMinutes += totals.PenaltyMinutes;
    r.powerPlayGoals += team.PowerPlayGoalsTotal[2];
    r.powerPlayChances += team.PowerPlayChancesTotal[2];
    r.teamFights += team.Fights[2];
  }
  if (r.teamGames <= 0) return;
  const league::ScheduleState& sked = league::ScheduleTables();
  for (int i = 1; i <= sked.ScheduleCount; ++i) {
    const league::GameRecord& game = sked.Schedule[i];
    if (game.Status.str() != "P") continue;
    ++r.games;
    if (game.Decision >= 1) ++r.overtimeGames;
    if (game.Decision == 2) ++r.shootoutGames;
  }
  PrintRates("posted, per team-game", r, league::EraRow(league::Program().SeasonYear));
}

// Every player's replay against his real season, by position, from the
// posted league's players file: for each figure the ratio of the replay
// total to the real pace over the games he played in the replay, and the
// Pearson correlation, over the players with 20 games or more in both, of
// his replay rate against his real one. For goalies the rates are save %
// and goals against a 60 minutes.
struct PlayerPair {
  double replay = 0, real = 0, weight = 0;
};

double Pearson(const std::vector<PlayerPair>& v) {
  const double n = static_cast<double>(v.size());
  if (n < 3) return 0;
  double sx = 0, sy = 0;
  for (const PlayerPair& p : v) sx += p.replay, sy += p.real;
  const double mx = sx / n, my = sy / n;
  double sxy = 0, sxx = 0, syy = 0;
  for (const PlayerPair& p : v) {
    sxy += (p.replay - mx) * (p.real - my);
    sxx += (p.replay - mx) * (p.replay - mx);
    syy += (p.real - my) * (p.real - my);
  }
  return sxx > 0 && syy > 0 ? sxy / std::sqrt(sxx * syy) : 0.0;
}

void PrintReplayAgainstReal() {
  const std::vector<league::PlayerRecord> players = league::ReadAllPlayers();
  constexpr int kMinGames = 20;
  struct Figure {
    double replay = 0, realPace = 0;
    std::vector<PlayerPair> rates;
  };
  // Forwards, defencemen: points, goals, assists. Goalies: save %, GAA.
  Figure skaters[2][3];
  Figure goalies[2];
  int counted[3] = {};
  double minutesPlayed = 0;  // the goalies' replay seconds
  for (std::size_t n = 1; n < players.size(); ++n) {
    const league::PlayerRecord& p = players[n];
    if (p.TeamCode < 1 || p.TeamCode > league::MaxTeams || !league::TeamInUse(p.TeamCode)) continue;
    const league::StatLine& real = p.SeasonStats[1];
    const league::StatLine& replay = p.SeasonStats[2];
    if (replay.GamesPlayed < 1 || real.GamesPlayed < 1) continue;
    const bool qualified = replay.GamesPlayed >= kMinGames && real.GamesPlayed >= kMinGames;
    if (p.PositionFlags[5] == 1) {
      const double realFaced = real.Saves + real.GoalsAgainst, replayFaced = replay.Saves + replay.GoalsAgainst;
      if (realFaced < 1 || replayFaced < 1 || real.TimeOnIce < 60 || replay.TimeOnIce < 60) continue;
      ++counted[2];
      minutesPlayed += replay.TimeOnIce;
      // Save %: saves against the real rate on the shots he faced in the
      // replay; GAA: goals against the real rate over his replay minutes.
      goalies[0].replay += replay.Saves;
      goalies[0].realPace += replayFaced * real.Saves / realFaced;
      goalies[1].replay += replay.GoalsAgainst;
      goalies[1].realPace += replay.TimeOnIce * real.GoalsAgainst / static_cast<double>(real.TimeOnIce);
      if (qualified) {
        goalies[0].rates.push_back({replay.Saves / replayFaced, real.Saves / realFaced, replayFaced});
        goalies[1].rates.push_back({3600.0 * replay.GoalsAgainst / static_cast<double>(replay.TimeOnIce),
                                    3600.0 * real.GoalsAgainst / static_cast<double>(real.TimeOnIce), 1});
      }
      continue;
    }
    const bool forward = p.PositionFlags[1] == 1 || p.PositionFlags[2] == 1 || p.PositionFlags[3] == 1;
    const int group = forward ? 0 : 1;
    ++counted[group];
    const double share = static_cast<double>(replay.GamesPlayed) / real.GamesPlayed;
    const double replayFigures[3] = {double(replay.Goals + replay.Assists), double(replay.Goals),
                                     double(replay.Assists)};
    const double realFigures[3] = {double(real.Goals + real.Assists), double(real.Goals), double(real.Assists)};
    for (int k = 0; k < 3; ++k) {
      Figure& f = skaters[group][k];
      f.replay += replayFigures[k];
      f.realPace += realFigures[k] * share;
      if (qualified)
        f.rates.push_back({replayFigures[k] / replay.GamesPlayed, realFigures[k] / real.GamesPlayed, 1});
    }
  }
  auto line = [](const char* what, const Figure& f) {
    std::printf("  %-22s replay %8.1f real pace %8.1f ratio %6.3f Pearson %6.3f (%zu players)\n", what, f.replay,
                f.realPace, f.realPace > 0 ? f.replay / f.realPace : 0.0, Pearson(f.rates), f.rates.size());
  };
  std::printf("replay against real, by position (ratio: replay over real pace in the replay's games; Pearson over "
              "players with %d games or more in both)\n", kMinGames);
  const char* groupNames[2] = {"forwards", "defencemen"};
  const char* figureNames[3] = {"points", "goals", "assists"};
  for (int group = 0; group < 2; ++group) {
    std::printf(" %s (%d)\n", groupNames[group], counted[group]);
    for (int k = 0; k < 3; ++k) line(figureNames[k], skaters[group][k]);
  }
  std::printf(" goalies (%d)\n", counted[2]);
  // The pooled rates: save % over the shots faced, GAA over the minutes.
  const double faced = goalies[0].replay + goalies[1].replay, minutes = minutesPlayed / 60.0;
  if (faced > 0 && minutes > 0)
    std::printf("  %-22s replay %8.3f real pace %8.3f ratio %6.3f Pearson %6.3f (%zu players)\n", "save %",
                100.0 * goalies[0].replay / faced, 100.0 * goalies[0].realPace / faced,
                goalies[0].replay / goalies[0].realPace, Pearson(goalies[0].rates), goalies[0].rates.size());
  if (minutes > 0)
    std::printf("  %-22s replay %8.3f real pace %8.3f ratio %6.3f Pearson %6.3f (%zu players)\n", "GAA",
                60.0 * goalies[1].replay / minutes, 60.0 * goalies[1].realPace / minutes,
                goalies[1].realPace > 0 ? goalies[1].replay / goalies[1].realPace : 0.0, Pearson(goalies[1].rates),
                goalies[1].rates.size());
}

}  // namespace

int main(int argc, char** argv) {
  long maxGames = -1;
  unsigned seed = 20180101u;
  fs::path postDir;
  bool check = false, census = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--check") {
      check = true;
    } else if (a == "--census") {
      census = true;
    } else if (a == "--post" && i + 1 < argc) {
      postDir = argv[++i];
      if (postDir.empty()) return Usage();
    } else if ((a == "--games" || a == "--seed") && i + 1 < argc) {
      char* end = nullptr;
      unsigned long v = std::strtoul(argv[++i], &end, 10);
      if (*end != '\0') return Usage();
      if (a == "--games") maxGames = static_cast<long>(v);
      else seed = static_cast<unsigned>(v);
    } else {
      return Usage();
    }
  }
  if (!postDir.empty() && !PostFolderUsable(postDir)) return 2;

  // A fresh home for the program and the demo league, removed at the end.
  char pattern[] = "/tmp/zz-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const fs::path home = pattern;
  setenv("VEVUDA_HOME", home.c_str(), 1);
  setenv("VEVUDA_DATA_DIR", ZZ_DATA_DIR, 1);
  int status = 0;
  try {
    app::MakeDemoLeague(home);
    league::SeedRandom(seed);

    const league::ScheduleState& sked = league::ScheduleTables();
    engine::GameChecker checker;
    PlayCensus counter(check ? &checker : nullptr);
    engine::EventCensus events(&counter);
    if (check) engine::SetPlayObserver(&checker);
    if (census) engine::SetPlayObserver(&events);
    Totals t;
    long checkedPlays = 0, shortPlays = 0;
    const auto start = std::chrono::steady_clock::now();
    const double startCpu = CpuSeconds();
    // The schedule once, or round again until N games are played.
    for (int i = 1; i <= sked.ScheduleCount && (maxGames < 0 || t.games < maxGames); ++i) {
      const league::GameRecord& game = sked.Schedule[i];
      if (game.Status.str() != "D") {
        const unsigned gameSeed = seed + static_cast<unsigned>(t.games + 1);
        if (check) league::SeedRandom(gameSeed);
        Add(t, engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]));
        if (check) {
          checkedPlays += checker.Plays();
          shortPlays += checker.ShortPlays();
          const std::string failure = checker.Finish();
          if (!failure.empty()) {
            std::printf("game %ld (schedule entry %d, teams %d at %d, seed %u) fails: %s\n", t.games, i,
                        int(game.Team[1]), int(game.Team[2]), gameSeed, failure.c_str());
            // The failing game's event log, for the one who mends it.
            for (const engine::EventLogRow& row : engine::Game().ScoringPlayText)
              std::fprintf(stderr, "%d %5s %-3s %-2s %-10s %s\n", row.Period, row.Time.c_str(), row.Team.c_str(),
                           row.Strength.c_str(), row.Kind.c_str(), row.Text.c_str());
            engine::SetPlayObserver(nullptr);
            status = 1;
            break;
          }
        }
      }
      if (i == sked.ScheduleCount && maxGames > t.games && t.games > 0) i = 0;
    }
    engine::SetPlayObserver(nullptr);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpuSeconds = CpuSeconds() - startCpu;

    const league::EraRecord& era = league::EraRow(league::Program().SeasonYear);
    const double teamGames = 2.0 * static_cast<double>(t.games);
    std::printf("games %ld (unfinished %ld) in %.2f s: %.1f games/s, %.0f plays/s, peak memory %ld KiB\n", t.games,
                t.unfinished, seconds, t.games / seconds, t.plays / seconds, PeakMemoryKb());
    Rates r;
    r.teamGames = teamGames;
    r.games = static_cast<double>(t.games);
    r.goals = static_cast<double>(t.goals + t.shootoutGames);  // the shootout's winner is given a goal, as posted
    r.assists = static_cast<double>(t.assists);
    r.shots = static_cast<double>(t.shots);
    r.emptyNetGoals = static_cast<double>(t.emptyNetGoals);
    r.penaltyMinutes = static_cast<double>(t.penaltyMinutes);
    r.powerPlayGoals = static_cast<double>(t.powerPlayGoals);
    r.powerPlayChances = static_cast<double>(t.powerPlayChances);
    r.teamFights = static_cast<double>(t.teamFights);
    r.overtimeGames = static_cast<double>(t.overtimeGames + t.shootoutGames);
    r.shootoutGames = static_cast<double>(t.shootoutGames);
    std::printf("engine only: nothing is posted, so the league calibration (which reads the posted season) does not "
                "apply; see --post\n");
    PrintRates("engine only, per team-game", r, era);
    std::printf("signature goals %ld shots %ld saves %ld pim %ld ppg %ld ppo %ld ot %ld so %ld\n", t.goals, t.shots,
                t.saves, t.penaltyMinutes, t.powerPlayGoals, t.powerPlayChances, t.overtimeGames, t.shootoutGames);
    if (census) {
      counter.Print();
      std::printf("events of the season, engine only:\n%s", events.Report().c_str());
    }
    if (check && status == 0)
      std::printf("checked %ld games, %ld plays: every invariant holds (%ld plays with a side short of its manpower)\n",
                  t.games, checkedPlays, shortPlays);
    if (t.unfinished > 0) status = 1;
    if (!postDir.empty()) {
      engine::EventCensus postedEvents;
      const PostedRun posted = PlayAndPostSeason(postDir, seed, maxGames, census ? &postedEvents : nullptr);
      std::printf("posted games %ld (not posted %ld) in %.2f s: %.1f games/s with posting, %.1f games/s engine only\n",
                  posted.games, posted.failed, posted.seconds, posted.games / posted.seconds, t.games / seconds);
      PrintPostedRates();
      PrintReplayAgainstReal();
      // The posted games' own figures, as the signature counts them.
      std::printf("posted signature goals %ld shots %ld pim %ld so %ld\n", posted.played.Goals, posted.played.Shots,
                  posted.played.PenaltyMinutes, posted.played.ShootoutGames);
      if (census) std::printf("events of the posted season:\n%s", postedEvents.Report().c_str());
      const double perGame = posted.games > 0 ? 1000.0 / static_cast<double>(posted.games) : 0.0;
      const double postCpu = posted.postCpuSeconds * perGame;
      const double engineCpu = t.games > 0 ? 1000.0 * cpuSeconds / static_cast<double>(t.games) : 0.0;
      // The posted run's games less their posting: measured in the same
      // minutes as the posting, so a machine busy for a while weighs on both.
      const double postedEngineCpu = (posted.cpuSeconds - posted.postCpuSeconds) * perGame;
      std::printf("posting alone %.2f ms a game (%.2f ms of it on the processor), %.1f KiB written a game; "
                  "engine alone %.2f ms a game (%.2f ms on the processor)\n",
                  posted.postSeconds * perGame, postCpu,
                  static_cast<double>(posted.postBytes) * perGame / 1000.0 / 1024.0,
                  t.games > 0 ? 1000.0 * seconds / static_cast<double>(t.games) : 0.0, engineCpu);
      if (engineCpu > 0 && postedEngineCpu > 0)
        std::printf("posting's processor time over the engine's: %.2f (engine alone), %.2f (its games in the posted "
                    "run, %.2f ms a game); %ld journal flushes (groups of at most %d games)\n",
                    postCpu / engineCpu, postCpu / postedEngineCpu, postedEngineCpu, posted.played.Groups,
                    season::PostingGroup::MostGames);
      const fs::path leagueDir = fs::absolute(postDir) / "Seasons" / "Demo League";
      std::printf("written in the posted run %.1f MiB (%.1f KiB a game); the league folder holds %.1f MiB\n",
                  static_cast<double>(posted.bytes) / (1024.0 * 1024.0),
                  static_cast<double>(posted.bytes) * perGame / 1000.0 / 1024.0,
                  static_cast<double>(FolderBytes(leagueDir)) / (1024.0 * 1024.0));
      std::printf("league kept in %s\n", leagueDir.c_str());
      if (posted.failed > 0) status = 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench-season: %s\n", e.what());
    status = 1;
  }
  std::error_code ec;
  fs::remove_all(home, ec);
  return status;
}
