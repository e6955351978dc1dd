/*
 * Checks the options for a new draft league, then fills its folder through the function handed to
 * BuildLeagueIn. Every check of the options comes before the folder is created. Inside that
 * function the order is teams, players, resets, then rules and an empty schedule, because later
 * steps work on files and tables that earlier ones filled. Imported players first pass through
 * DELETEPARTIALPLAYERS, which keeps the fullest record of each name; the records that remain
 * become free agents.
 */
#include "leaguesetup/draft_league.h"

#include <filesystem>
#include <cctype>
#include <limits>
#include <map>
#include <system_error>

#include "league/active_player_state.h"
#include "league/file_door.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "leaguesetup/zero_stats.h"

namespace leaguesetup {

namespace fs = std::filesystem;
using league::PlayerRecord;

namespace {

constexpr long kWhite = 16777215;

// Measures how much of a real season a record covers, so that records of one name can be compared.
// The cast comes before the additions, so the sum is formed in long.
long Total(const PlayerRecord& p) {
  const league::StatLine& real = p.SeasonStats(league::StatSetReal);
  return static_cast<long>(real.TimeOnIce) + real.PenaltyMinutes + real.ShotsOnGoal;
}

// Copies one file under the same name into the open league's folder. A failed copy throws instead
// of returning a FolderResult, so the steps after the call don't run on a file that isn't there.
void CopyFrom(const fs::path& sourceFolder, const char* name) {
  std::error_code ec;
  league::CopyFileTo(league::ResolveName(sourceFolder, name), league::LeagueFile(name), ec);
  if (ec)
    throw league::FileError(std::string(name) + " could not be copied from " + sourceFolder.string() + ": " +
                            ec.message());
}

}  // namespace

// Takes two passes: the first finds the largest Total of each name, the second lists the records
// below it. Totals of 900, 400 and 900 under one name list only the 400, since equal best records
// all stay. A name that occurs once equals its own best and is not listed.
std::vector<std::size_t> PartialPlayerRecords(const std::vector<PlayerRecord>& players) {
  std::map<std::string, long> best;
  for (const PlayerRecord& p : players) {
    const std::string key = p.FirstName.str() + p.LastName.str();
    // For a name already in the map, emplace leaves the stored total alone, so a larger one has to
    // be set separately.
    auto [it, fresh] = best.emplace(key, Total(p));
    if (!fresh && Total(p) > it->second) it->second = Total(p);
  }
  std::vector<std::size_t> partial;
  for (std::size_t i = 0; i < players.size(); ++i)
    if (Total(players[i]) < best[players[i].FirstName.str() + players[i].LastName.str()]) partial.push_back(i);
  return partial;
}

// " +2021 " gives 2021, while an empty text, a lone sign or "20a" gives nothing.
std::optional<int> WholeYear(const std::string& text) {
  const std::string t = league::Trim(text);
  std::size_t i = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
  // At most nine digits pass, leading zeros included, so the value stays within 999999999 and stoi
  // can't overflow a 32-bit int.
  if (i == t.size() || t.size() - i > 9) return std::nullopt;
  for (std::size_t k = i; k < t.size(); ++k)
    if (!std::isdigit(static_cast<unsigned char>(t[k]))) return std::nullopt;
  return std::stoi(t);
}

// Reads all records before changing one, because the best total of a name may stand in the last
// record. Emptied records are written back in place, so the others keep their record numbers.
void DELETEPARTIALPLAYERS() {
  league::FolderSyncBatch batch;
  league::RecordFile file(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
  const long count = file.Count(league::PlayerCountConstant);
  std::vector<PlayerRecord> players;
  for (long r = 1; r <= count; ++r) players.push_back(file.Get<PlayerRecord>(r));
  for (std::size_t i : PartialPlayerRecords(players)) {
    players[i].TeamCode = league::PlayerTeamCode::NoPlayer;
    // The list counts from 0 and the file from 1: index 4 is record 5.
    file.Put(static_cast<long>(i) + 1, players[i]);
  }
  file.Close();
  batch.Finish();
}

FolderResult CreateDraftLeague(const DraftLeagueOptions& o) {
  const fs::path seasons = SeasonsFolder();
  if (o.Teams == DraftTeams::Import && o.TeamFolder.empty())
    return {false, "You must select a TEAM folder!", "Missing Selection!"};
  if (o.ImportPlayers && o.PlayerFolder.empty())
    return {false, "You must select a PLAYER folder!", "Missing Selection!"};
  if (o.FolderName.empty()) return {false, "You must enter a new folder name!", "Invalid Selection!"};
  // Trailing blanks go, leading ones stay; a name of blanks names the
  // seasons folder itself, which exists.
  const std::string name = league::RTrim(o.FolderName);
  if (name.empty()) return {false, (seasons / "").string() + " already exists!", "Folder already exists!"};
  if (const std::string problem = FolderNameProblem(name); !problem.empty())
    return {false, problem, "Invalid Selection!"};
  const fs::path folder = seasons / name;
  std::error_code ec;
  if (fs::exists(folder, ec)) return {false, folder.string() + " already exists!", "Folder already exists!"};
  if (!league::LeagueFolderFits(folder.string()))
    return {false, "The folder path is longer than the 70 characters the setup keeps:\r" + folder.string(),
            "Invalid Selection!"};
  // The earlier tests for an empty selection matter here: joining an empty name would give the
  // seasons folder itself as the source.
  const fs::path teamSource = seasons / o.TeamFolder, playerSource = seasons / o.PlayerFolder;
  if (o.Teams == DraftTeams::Import && !league::HoldsLeague(teamSource.string()))
    return {false, teamSource.string() + " holds no teams file.", "Missing Selection!"};
  if (o.ImportPlayers && !fs::is_regular_file(league::ResolveName(playerSource, league::PlayersFileName), ec))
    return {false, playerSource.string() + " holds no players file.", "Missing Selection!"};
  // Sized before it is copied and read: more records than a league has
  // players is no league's players file.
  if (o.ImportPlayers) {
    const std::uintmax_t size = fs::file_size(league::ResolveName(playerSource, league::PlayersFileName), ec);
    if (ec ||
        league::RecordCount(size, league::PlayerRecordLength, league::PlayerCountConstant) > league::MaxPlayerNumber)
      return {false,
              "The players file of " + playerSource.string() + " holds more than the " +
                  std::to_string(league::MaxPlayerNumber) + " players a league can have; no league was made.",
              "Invalid Selection!"};
  }
  // The list's own years run 1920 to 2050, but any whole number typed is
  // taken that the team record's 16-bit year can hold.
  if (o.Year < std::numeric_limits<league::Integer>::min() || o.Year > std::numeric_limits<league::Integer>::max())
    return {false, "The year must be a whole number from -32768 to 32767.", "Invalid Selection!"};
  // Creates missing parent folders too, so the seasons folder need not exist yet.
  fs::create_directories(folder, ec);
  if (ec) return {false, "The folder " + folder.string() + " could not be created.", "Invalid Selection!"};

  return BuildLeagueIn(folder, true, [&]() -> FolderResult {
    auto& p = league::Program();
    p.ReportFlagA = 0;
    // The new league's own rules from the start: the batches below read them.
    league::ResetRules();
    league::LoadRules();
    league::LoadTeams();
    auto& teams = league::Teams().LeagueTeams;
    if (o.Teams == DraftTeams::Import) {
      CopyFrom(teamSource, league::TeamsFileName);
      {
        league::RecordFile file(league::LeagueFile(league::TeamsFileName), league::TeamRecordLength);
        for (int t = 1; t <= league::MaxTeams; ++t) {
          league::TeamRecord team = file.Get<league::TeamRecord>(t);
          team.SeasonYear = static_cast<league::Integer>(o.Year);
          // The copied teams would otherwise still list the players of their source season.
          for (int i = 1; i <= 50; ++i) team.RosterPlayers(i) = 0;
          file.Put(t, team);
        }
      }
      // The loop changed the file, not the table loaded earlier. Loading must come before saving,
      // or the older table would replace the imported teams.
      league::LoadTeams();
      league::SaveTeams();
    } else if (o.Teams == DraftTeams::Create) {
      // Counts the teams made, apart from their team number t, so the names run Team1, Team2 and
      // so on even if the numbers have gaps.
      int s = 1;
      for (int t : BlankLeagueTeamNumbers(std::min(o.Divisions, 4), o.TeamsPerDivision)) {
        league::TeamRecord& team = teams(t);
        team.InUse = 1;
        team.City = "Team" + std::to_string(s);
        team.Nickname = "Team" + std::to_string(s);
        team.Abbrev = "T" + std::to_string(s);
        team.SeasonYear = static_cast<league::Integer>(o.Year);
        team.HomeForeColor = kWhite;
        team.HomeBackColor =
            league::RandomInt(32000) + league::RandomInt(32000) + league::RandomInt(32000) + league::RandomInt(32000);
        // The road colors are the home colors swapped: white on the random color at home, the
        // random color on white away.
        team.RoadForeColor = team.HomeBackColor;
        team.RoadBackColor = team.HomeForeColor;
        team.ThirdColor = 0;
        ++s;
      }
      league::SaveTeams();
      league::LoadTeams();
    } else {
      league::SaveTeams();
    }
    if (o.ImportPlayers) {
      CopyFrom(playerSource, league::PlayersFileName);
      // Must run before the loop below, which tells emptied records from live ones by their team
      // code.
      DELETEPARTIALPLAYERS();
      league::FolderSyncBatch batch;
      league::RecordFile file(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
      const long count = file.Count(league::PlayerCountConstant);
      // The player list then holds the new league's records, emptied ones
      // too, in file order.
      league::ClearPlayerDatabase();
      for (long r = 1; r <= count; ++r) {
        PlayerRecord player = file.Get<PlayerRecord>(r);
        // Emptied records keep their code; making them free agents would bring the partial
        // duplicates back.
        if (player.TeamCode != league::PlayerTeamCode::NoPlayer) {
          player.TeamCode = league::PlayerTeamCode::FreeAgent;
          file.Put(r, player);
        }
        league::AddToPlayerDatabase(player);
      }
      file.Close();
      batch.Finish();
    } else {
      // Without an import the league starts with an empty players file.
      league::TruncateFile(league::LeagueFile(league::PlayersFileName));
    }
    ResetInjuries();
    zeroSTATS();
    league::Rules().HideRealStats = 0;
    league::SaveRules();
    league::LoadTeams();
    p.ReportFlagA = 0;
    // Set before the save, so that the schedule file is written without games.
    league::ScheduleTables().ScheduleCount = 0;
    league::SaveSchedule(league::SafeScheduleFileName(league::Rules().ScheduleFileName));
    return {true, "New Folder Created!", "New Folder Created!"};
  });
}

}  // namespace leaguesetup
