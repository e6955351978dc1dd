// zareze-make-demo-league FOLDER [--seed N] [--activate PROGRAMFOLDER]
//
// Writes the demo league (tools::DemoLeagueOptions, see tools/league_builder.h)
// into FOLDER, which must not exist yet or be empty. The league is built in
// a hidden folder beside FOLDER and renamed into place when complete, so an
// interrupted run never leaves a half league behind. --seed picks another
// league (the same seed always gives the same files). --activate makes the
// new league the one the program opens: it stores FOLDER in the setup file
// of PROGRAMFOLDER (creating the setup record when there is none).
//
// Exit status: 0 done, 1 the league could not be built, 2 bad arguments,
// 3 built but not made the active league.
#include <charconv>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>

#include "league/setup_file.h"
#include "tools/leaguebuilder/league_activation.h"
#include "tools/leaguebuilder/league_builder.h"

namespace fs = std::filesystem;

namespace {

int Usage(const std::string& why) {
  std::cerr << "zareze-make-demo-league: " << why << "\n"
            << "usage: zareze-make-demo-league FOLDER [--seed N] [--activate PROGRAMFOLDER]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folderArg, programArg;
  std::uint32_t seed = 0;
  bool seedGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--seed" || a == "--activate") {
      if (i + 1 >= argc) return Usage(a + " needs a value");
      const std::string v = argv[++i];
      if (a == "--activate") {
        programArg = v;
        continue;
      }
      auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
      if (ec != std::errc() || end != v.data() + v.size()) return Usage("the seed must be a whole number, not " + v);
      seedGiven = true;
    } else if (!a.empty() && a[0] == '-') {
      return Usage("unknown option " + a);
    } else if (folderArg.empty()) {
      folderArg = a;
    } else {
      return Usage("one league folder only");
    }
  }
  if (folderArg.empty()) return Usage("no league folder given");

  fs::path target = fs::absolute(folderArg).lexically_normal();
  if (target.filename().empty()) target = target.parent_path();
  fs::path temp;
  try {
    std::error_code ec;
    if (fs::exists(target, ec) && !(fs::is_directory(target, ec) && fs::is_empty(target, ec))) {
      std::cerr << "zareze-make-demo-league: " << target.string() << " already exists and is not an empty folder\n";
      return 1;
    }
    fs::create_directories(target.parent_path());
    std::random_device rd;
    temp = target.parent_path() / ("." + target.filename().string() + ".partial-" + std::to_string(rd()));

    tools::LeagueOptions options = tools::DemoLeagueOptions(fs::path(ZZ_DATA_DIR) / "era-averages.csv");
    if (seedGiven) options.Seed = seed;
    const tools::BuiltLeague built = tools::BuildLeague(temp, options);
    if (fs::exists(target, ec)) fs::remove(target);
    fs::rename(temp, target);
    std::cout << "Made the demo league in " << target.string() << ": " << built.TeamNumbers.size() << " teams, "
              << built.Players << " players (" << built.FreeAgents << " free agents), " << built.Games << " games\n";
  } catch (const std::exception& e) {
    std::error_code ec;
    if (!temp.empty()) fs::remove_all(temp, ec);
    std::cerr << "zareze-make-demo-league: the league could not be made: " << e.what() << "\n";
    return 1;
  }

  if (!programArg.empty()) {
    try {
      if (!tools::MakeActiveLeague(fs::absolute(programArg).lexically_normal(), target)) {
        std::cerr << "zareze-make-demo-league: the path " << target.string() << " is longer than "
                  << league::kLeagueFolderFieldLength << " characters, more than the setup file holds;"
                  << " choose the league in the program instead\n";
        return 3;
      }
      std::cout << "It is now the active league.\n";
    } catch (const std::exception& e) {
      std::cerr << "zareze-make-demo-league: the league could not be made the active one: " << e.what() << "\n";
      return 3;
    }
  }
  return 0;
}
