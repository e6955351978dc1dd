/*
 * Turns a set of ticked choices into a list of existing files and writes them as one archive in
 * the league folder. ZipLeagueFiles refuses a bad name first, then has ZipFileList gather the
 * paths and hands them to the archive writer. League files are looked up by name whatever their
 * case, and each marked game brings its box file and the film that FilmNameOfPlayedGame names.
 * Everything is read from the global tables and the current LeagueFolder, so the wanted league
 * must be loaded beforehand.
 */
#include "exchange/league_exchange/league_zip.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "league/halted_game.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/season_date.h"
#include "league/team_file.h"
#include "platform/archive.h"
#include "postgame/game_film.h"

using namespace std::string_view_literals;

namespace exchange {

namespace {

namespace fs = std::filesystem;

std::string City(int team) {
  return league::IsTeamNumber(team) ? league::Teams().LeagueTeams[team].City.str() : std::string();
}

// The league folder's file of that name, whatever its case; "" when none.
fs::path LeagueFileOfName(const std::string& name) {
  const fs::path folder = league::ToPath(league::Program().LeagueFolder);
  std::error_code ec;
  // The exact spelling is tried first, so it wins where the disk holds several names that differ
  // in case. Otherwise the first match in directory order is taken, and that order is unspecified.
  if (fs::is_regular_file(folder / name, ec)) return folder / name;
  const std::string upper = league::UpperCase(name);
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (league::UpperCase(e.path().filename().string()) == upper && e.is_regular_file(ec)) return e.path();
  return {};
}

// The ordinary files of the league folder, in name order (any case).
std::vector<fs::path> LeagueFolderListing() {
  const fs::path folder = league::ToPath(league::Program().LeagueFolder);
  std::vector<fs::path> files;
  std::error_code ec;
  // A folder that cannot be opened gives an end iterator at once, so the listing is empty and no
  // error is raised.
  for (const auto& e : fs::directory_iterator(folder, ec)) {
    std::error_code fe;
    const std::string name = e.path().filename().string();
    // Ordinary files only: no folders, links or hidden files.
    if (!e.is_regular_file(fe) || e.is_symlink(fe) || name.starts_with(".")) continue;
    files.push_back(e.path());
  }
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
    return league::UpperCase(a.filename().string()) < league::UpperCase(b.filename().string());
  });
  return files;
}

}  // namespace

std::string ZipFileName(const std::string& typed) {
  std::string name = league::Trim(typed);
  if (name.empty()) return "";
  // The length test comes first because size() - 4 would wrap round for a short name and substr
  // would throw. "abc" becomes "abc.zip", while "Week1.Zip" stays as typed.
  if (name.size() < 4 || league::UpperCase(name.substr(name.size() - 4)) != ".ZIP") name += ".zip";
  return name;
}

std::string FilmNameOfPlayedGame(int g) {
  const league::ScheduleState& s = league::ScheduleTables();
  if (g < 1 || g > s.PlayedGamesCount) return "";
  const league::GameRecord& r = s.PlayedGames[g];
  int number = 0;
  // The loop runs to the end without a break, so the last match wins; number stays 0 when no entry
  // matches.
  for (int k = 1; k <= s.ScheduleCount; ++k) {
    const league::GameRecord& e = s.Schedule[k];
    if (e.Status.str() == "P"sv && e.Month == r.Month && e.Day == r.Day && e.Team[1] == r.Team[1] &&
        e.Team[2] == r.Team[2] && e.Goals[1] == r.Goals[1] && e.Goals[2] == r.Goals[2])
      number = k;
  }
  // The film is named after the goals of play; the results give a
  // shootout's winner one goal more, which its film's name does not count.
  int visitorGoals = r.Goals[1], homeGoals = r.Goals[2];
  // With Decision 2, a result of 3 to 4 gives a film name with 3 to 3. The schedule match above
  // has to use the goals before this reduction.
  if (r.Decision == 2) {
    if (visitorGoals > homeGoals) --visitorGoals;
    else if (homeGoals > visitorGoals) --homeGoals;
  }
  return postgame::FilmName(number, league::SeasonMonthOf(r.Month), r.Day, City(r.Team[1]), visitorGoals,
                            City(r.Team[2]), homeGoals);
}

std::vector<fs::path> ZipFileList(const ZipChoices& c) {
  std::vector<fs::path> files;
  std::set<fs::path> held;
  // A file named by two options goes in once, at its first place.
  auto add = [&](const fs::path& p) {
    if (held.insert(p).second) files.push_back(p);
  };
  auto take = [&](const std::string& name) {
    if (name.empty()) return;
    const fs::path p = LeagueFileOfName(name);
    if (!p.empty()) add(p);
  };
  if (c.Players)
    for (const char* n :
         {"QvHighlights.txt", "QVPLAYER", "QVTEAMS", "QvGamePlan", "SCORES", "QVPLAYOFF", "QVTICKER", "QVTOP40"})
      take(n);
  if (c.Schedule) {
    take(league::SafeScheduleFileName(league::Rules().ScheduleFileName.str()));
    for (const fs::path& p : LeagueFolderListing()) {
      const std::string upper = league::UpperCase(p.filename().string());
      // Earlier archives stay out of the new one, and box files and films are left to the
      // BoxScores choice.
      if (!upper.ends_with(".ZIP") && !upper.ends_with(".BOX") && !upper.ends_with(".FLM")) add(p);
    }
  }
  take("QVgameplan");
  if (c.Rules) take("QVRULES");
  if (c.Records) take("QvRecords");
  if (c.AddressBook) take("QVADDRESSBOOK");
  if (c.BoxScores)
    for (int g : c.Games) {
      // The marks come from the caller and are used as an index, so a number outside the current
      // results is passed over.
      if (g < 1 || g > league::ScheduleTables().PlayedGamesCount) continue;
      take(league::RTrim(league::ScheduleTables().PlayedGames[g].BoxFile.str()));
      take(FilmNameOfPlayedGame(g));
    }
  if (c.TeamLogos) {
    std::set<std::string> logos;
    for (int t = 1; t <= league::MaxTeams; ++t) {
      const league::TeamRecord& team = league::Teams().LeagueTeams[t];
      const std::string logo = league::RTrim(team.LogoFile.str());
      // Teams may share a logo. The insert stands last, so a team not in use does not claim the
      // name.
      if (team.InUse != 1 || logo.empty() || !logos.insert(logo).second) continue;
      const fs::path p = league::ToPath(league::Program().LogoFolder) / logo;
      std::error_code ec;
      if (league::FileNameSafe(logo) == logo && fs::is_regular_file(p, ec)) add(p);
    }
  }
  return files;
}

bool ZipLeagueFiles(const std::string& zipName, const ZipChoices& choices, std::string& error) {
  error.clear();
  if (zipName.empty()) {
    error = "You must specify a zip file!";
    return false;
  }
  // The name is joined to the league folder with the path operator, which drops the left side when
  // the right one is absolute.
  if (!league::IsPlainFileName(zipName)) {
    error = "The zip file name must be a plain file name, without a folder.";
    return false;
  }
  const std::vector<fs::path> files = ZipFileList(choices);
  try {
    platform::WriteArchive(league::ToPath(league::Program().LeagueFolder) / zipName, files);
  } catch (const platform::ArchiveError& e) {
    error = std::string("The zip file could not be made: ") + e.what();
    return false;
  }
  return true;
}

}  // namespace exchange
