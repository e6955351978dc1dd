/*
 * Lists the played games that can be exported, proposes and checks a file name, and packs the box
 * files of chosen games into one export file. The results table in memory ties the steps together:
 * ExportableGames hands out its record numbers, and WriteExportFile uses them to find each game's
 * box file. ExportNameRefusal belongs before ExportPath, which joins whatever name it is given.
 * All games are gathered in memory first, so one unreadable box leaves an earlier export file
 * untouched.
 */
#include "exchange/league_exchange/game_export.h"

#include <fstream>
#include <system_error>

#include "league/file_door.h"
#include "league/halted_game.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "postgame/box_file.h"

namespace exchange {

namespace {

std::string CityOf(int team) {
  return league::IsTeamNumber(team) ? league::RTrim(league::Teams().LeagueTeams[team].City.str()) : std::string();
}

// The length is tested first because size() - 4 would wrap around for a shorter name and substr
// would throw.
bool EndsWithQvx(const std::string& name) {
  return name.size() >= 4 && league::UpperCase(name.substr(name.size() - 4)) == ".QVX";
}

}  // namespace

std::vector<ExportRow> ExportableGames() {
  std::vector<ExportRow> rows;
  const league::ScheduleState& s = league::ScheduleTables();
  // Records are numbered from 1, and counting down puts the latest record first.
  for (int n = s.PlayedGamesCount; n >= 1; --n) {
    const league::GameRecord& g = s.PlayedGames[n];
    // Only the visiting side decides whether a row is made; a home side that is no team number
    // just shows an empty city.
    if (!league::IsTeamNumber(g.Team[1])) continue;
    ExportRow r;
    r.Game = n;
    r.Score = CityOf(g.Team[1]) + " " + std::to_string(g.Goals[1]) + "  " + CityOf(g.Team[2]) + " " +
              std::to_string(g.Goals[2]) + " ";
    r.GameDate = std::to_string(g.Month) + "/" + std::to_string(g.Day) + "/" + std::to_string(g.Year);
    r.Played = league::Trim(g.PostedOn.str());
    rows.push_back(r);
  }
  return rows;
}

std::string ProposedExportName(const std::string& memberName, const std::string& leagueName,
                               const std::string& dateText) {
  // With member "Ann Lee", league "East/West" and date "1-2-2024" the result is
  // "Export-QV-ANNLEE-EastWest    1-2-2024". The date text is added after the cleaning, so
  // characters unfit for a file name would stay in it.
  const std::string joined = league::UpperCase(league::Trim(memberName)) + "-" + league::Trim(leagueName);
  std::string cleaned;
  for (char c : joined)
    if (c != ' ' && c != ':' && c != '?' && c != '/' && c != '\\' && c != '@') cleaned += c;
  return "Export-QV-" + cleaned + "    " + dateText;
}

std::string ExportNameRefusal(const std::string& typedName) {
  const std::string name = league::RTrim(typedName);
  // Trailing blanks do not count but a typed extension does: "a.QVX" has 5 characters and is
  // refused, "ab.QVX" has 6 and passes this test.
  if (name.size() <= 5) return "You must specify an export file larger than 5 characters!";
  if (!league::IsPlainFileName(name))
    return "The export file name must be a plain file name, without a folder.";
  return "";
}

std::filesystem::path ExportPath(const std::filesystem::path& folder, const std::string& typedName) {
  std::string name = league::RTrim(typedName);
  if (!EndsWithQvx(name)) name += ".QVX";
  // Joining an absolute name would replace the folder altogether, which is why the name has to be
  // a plain one by now.
  return folder / name;
}

bool WriteExportFile(const std::vector<int>& games, const std::filesystem::path& path, std::string& error) {
  error.clear();
  if (games.empty()) {
    error = "There are no games marked for export!";
    return false;
  }
  const league::ScheduleState& s = league::ScheduleTables();
  std::string bytes;
  // Games are written in the order given, and a number listed twice is written twice.
  for (int n : games) {
    if (n < 1 || n > s.PlayedGamesCount) {
      error = "Game " + std::to_string(n) + " is not a played game of this league.";
      return false;
    }
    const std::string box = league::RTrim(s.PlayedGames[n].BoxFile.str());
    std::string game, why;
    // Through the door, no further than the records a game takes.
    const league::ReadOutcome read =
        box.empty() || !postgame::IsBoxFileName(box)
            ? league::ReadOutcome::kMissing
            : league::ReadFileStart(league::LeagueFile(box), ExportRecordLength * RecordsPerGame, game, why);
    if (read == league::ReadOutcome::kRefused) {
      error = league::ReadRefusalText(league::LeagueFile(box), why) + " Nothing was exported.";
      return false;
    }
    if (read == league::ReadOutcome::kMissing) {
      error = "The box file \"" + box + "\" of game " + std::to_string(n) + " is missing; nothing was exported.";
      return false;
    }
    // The length actually read is kept before the padding below hides it.
    const std::size_t got = game.size();
    game.resize(ExportRecordLength * RecordsPerGame, '\0');
    // Three full records are 90000 bytes, so at least 90001 must have been read: the fourth record
    // may be short, its rest being zeros, but it may not be absent.
    if (got <= ExportRecordLength * (RecordsPerGame - 1)) {
      error = "The box file \"" + box + "\" is incomplete; nothing was exported.";
      return false;
    }
    // Each game adds exactly 120000 bytes. The import relies on this to find game g at offset (g -
    // 1) * 120000.
    bytes += game;
  }
  // A new file in place of the old: nothing of an earlier, longer export
  // stays behind to be imported.
  try {
    league::WriteTextFileAtomically(path, bytes);
  } catch (const league::FileError& e) {
    error = "The export file " + path.string() + " could not be written: " + e.what();
    return false;
  }
  return true;
}

}  // namespace exchange
