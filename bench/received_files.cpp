// Peak memory of reading received files of 4 GiB (sparse: no disk used):
// a season-data export, a game export (".QVX"), a draft league's source
// players file and a folder journal. Each is read in a child process of its
// own, whose peak resident size is the counter "peak_MB"; the time is that
// of the whole child.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "exchange/league_exchange/game_import.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "leaguesetup/draft_league.h"
#include "tools/seasondata/conventions.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kReceivedBytes = std::uint64_t{4} << 30;

// A data root with a "Seasons" folder, its league "Received" and the sparse
// file of that name in it.
fs::path SparseFile(const fs::path& root, const std::string& name) {
  const fs::path folder = root / "Seasons" / "Received";
  fs::create_directories(folder);
  const fs::path file = folder / name;
  std::ofstream(file, std::ios::binary).put('\0');
  fs::resize_file(file, kReceivedBytes);
  auto& p = league::Program();
  p.DataRoot = root.string();
  p.ProgramFolder = p.CurrentFolder = (root / "program").string();
  fs::create_directories(root / "program");
  p.LeagueFolder = folder.string();
  return file;
}

// Runs read in a child; the child's peak resident size in MB.
double ChildPeakMegabytes(const std::function<void()>& read) {
  const pid_t child = ::fork();
  if (child == 0) {
    try {
      read();
    } catch (...) {
    }
    std::_Exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  rusage usage{};
  ::getrusage(RUSAGE_CHILDREN, &usage);  // the largest child so far: each case runs once
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Received(benchmark::State& state, const char* fileName, void (*read)(const fs::path&)) {
  const fs::path root = fs::temp_directory_path() / ("zz-received-" + std::to_string(::getpid()));
  double peak = 0;
  for (auto _ : state) {
    const pid_t runner = ::fork();
    if (runner == 0) {
      // A process of its own per case, so the children's peak is this case's.
      const fs::path file = SparseFile(root, fileName);
      const double mb = ChildPeakMegabytes([&] { read(file); });
      std::ofstream(root / "peak") << mb;
      std::_Exit(0);
    }
    int status = 0;
    ::waitpid(runner, &status, 0);
    std::ifstream(root / "peak") >> peak;
  }
  state.counters["peak_MB"] = peak;
  std::error_code ec;
  fs::remove_all(root, ec);
}

void SeasonDataExport(const fs::path& file) { tools::ExportFieldReader in(file); }

void GameExport(const fs::path& file) {
  exchange::ImportGameFiles({file}, [](const exchange::ImportMessage&) {});
}

void DraftPlayersFile(const fs::path& file) {
  leaguesetup::DraftLeagueOptions o;
  o.FolderName = "Draft";
  o.Teams = leaguesetup::DraftTeams::Create;
  o.ImportPlayers = true;
  o.PlayerFolder = file.parent_path().filename().string();
  leaguesetup::CreateDraftLeague(o);
}

void FolderJournal(const fs::path& file) { league::RecordFile(file.parent_path() / "A", 10).Close(); }

}  // namespace

BENCHMARK_CAPTURE(Received, SeasonDataExport, "QV2010Skaters.csv", SeasonDataExport)->Iterations(1);
BENCHMARK_CAPTURE(Received, GameExport, "Games.QVX", GameExport)->Iterations(1);
BENCHMARK_CAPTURE(Received, DraftPlayersFile, league::PlayersFileName, DraftPlayersFile)->Iterations(1);
BENCHMARK_CAPTURE(Received, FolderJournal, "Folder.jnl~", FolderJournal)->Iterations(1);

BENCHMARK_MAIN();
