/*
 * Builds a new league folder out of two others: team records and rules come from the base league,
 * player records from the data folder, and a data player joins a team when his name equals that of
 * a man on its base roster. Paths are checked and the overwrite question is asked before anything
 * is written; the build itself runs as a callback of BuildLeagueIn. The shared LeagueFolder
 * decides which league the load and save calls touch, so it is switched between base and target in
 * a fixed order.
 */
#include "leaguesetup/model_league.h"

#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "leaguesetup/zero_stats.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"

namespace leaguesetup {

namespace fs = std::filesystem;
using league::PlayerRecord;

namespace {

constexpr int kRosterSize = 50;

bool HoldsFile(const fs::path& folder, const char* name) {
  std::error_code ec;
  // With the error_code overload a missing or unreadable path answers false instead of throwing.
  return fs::is_regular_file(league::ResolveName(folder, name), ec);
}

// Puts team t into side 1 of the game slots, where BuildModelLeague reads its men as
// GamePlayers(1, i) and SaveTeam picks them up. Side 1 serves one team at a time, so finish with a
// team before loading the next.
void LoadTeamInto(int t) {
  auto& p = league::Program();
  p.CurrentTeam = t;
  p.SideSlot = 1;
  p.GameTeam[1] = t;
  teams::LoadTeam(t, 1);
}

}  // namespace

// Keys are compared as exact strings, so a difference in letter case or inner spacing is no match.
std::string ModelNameKey(const PlayerRecord& player) {
  return league::Trim(player.FirstName.str()) + league::Trim(player.LastName.str());
}

FolderResult BuildModelLeague(const std::string& baseText, const std::string& dataText, const std::string& newText,
                              const std::function<bool(const std::string&)>& confirmOverwrite) {
  const std::string title = "Missing folder";
  if (league::RTrim(baseText).empty())
    return {false, "You must specify an 'Original' folder for the new league file!", title};
  if (league::RTrim(dataText).empty()) return {false, "You must specify a folder to obtain data from!", title};
  if (league::RTrim(newText).empty()) return {false, "You must specify a folder for the new league file!", title};
  const fs::path base = league::ToPath(league::WithoutTrailingSeparator(league::RTrim(baseText)));
  const fs::path data = league::ToPath(league::WithoutTrailingSeparator(league::RTrim(dataText)));
  const fs::path target = league::ToPath(league::WithoutTrailingSeparator(league::RTrim(newText)));
  if (!HoldsFile(base, league::TeamsFileName) || !HoldsFile(base, league::kRulesFileName) ||
      !HoldsFile(base, league::PlayersFileName))
    return {false, base.string() + " holds no league (teams, rules and players files).", title};
  if (!HoldsFile(data, league::PlayersFileName)) return {false, data.string() + " holds no players file.", title};
  std::error_code ec;
  // Any folder the user names will do; a root has no folder to build in.
  if (target.filename().empty() || target.filename() == "." || target.filename() == "..")
    return {false, "You must specify a folder for the new league file!", title};
  // Built over the base folder, the build would match against the emptied
  // rosters it has just written there. The data folder's players are read
  // before anything of theirs is written, so that folder may be built over.
  if (fs::equivalent(target, base, ec))
    return {false, target.string() + " is the original league's folder itself.", "Model League"};
  if (!league::LeagueFolderFits(target.string()))
    return {false, "The folder path is longer than the 70 characters the setup keeps:\r" + target.string(),
            "Model League"};
  const bool reused = HoldsFiles(target);
  if (reused) {
    std::string shown = league::RTrim(newText);
    if (shown.back() != '/' && shown.back() != '\\') shown += "/";
    const std::string question = shown + " already exists, overwrite?";
    // With no question function given the answer counts as No, and a refusal returns an empty
    // message.
    if (!confirmOverwrite || !confirmOverwrite(question)) return {false, "", ""};
  }
  // Asked before create_directories, after which the folder would exist in either case.
  const bool made = !fs::exists(target, ec);
  fs::create_directories(target, ec);
  if (!fs::is_directory(target, ec))
    return {false, "The folder " + target.string() + " could not be created.", "Model League"};

  return BuildLeagueIn(target, made, [&]() -> FolderResult {
    auto& p = league::Program();
    auto& teams = league::Teams().LeagueTeams;
    p.GameInProgress = "N";
    // Teams and rules of the base league.
    p.LeagueFolder = base.string();
    league::LoadTeams();
    league::LoadRules();
    // From here the save calls write to the new folder what was just loaded from the base.
    p.LeagueFolder = target.string();
    for (int t = 1; t <= league::MaxTeams; ++t) {
      if (teams(t).InUse != 1) continue;
      teams(t).SeasonYear = static_cast<league::Integer>(teams(t).SeasonYear + 1);
      // Roster places hold record numbers of the base league's players file, which mean nothing in
      // the new file.
      for (int i = 1; i <= kRosterSize; ++i) teams(t).RosterPlayers(i) = 0;
    }
    league::SaveTeams();
    league::SaveRules();

    // The data folder's players, free agents unless matched.
    std::vector<PlayerRecord> work;
    {
      league::RecordFile file(league::ResolveName(data, league::PlayersFileName), league::PlayerRecordLength);
      const long n = league::RecordCount(file.Length(), league::PlayerRecordLength, 0.75);
      for (long k = 1; k <= n; ++k) work.push_back(file.Get<PlayerRecord>(k));
    }
    std::multimap<std::string, std::size_t> byKey;
    for (std::size_t k = 0; k < work.size(); ++k) {
      PlayerRecord& w = work[k];
      // Rostered players and free agents all start as free agents. Other codes are kept unless a
      // roster name matches below.
      if (league::IsTeamNumber(w.TeamCode) || w.TeamCode == league::PlayerTeamCode::FreeAgent)
        w.TeamCode = league::PlayerTeamCode::FreeAgent;
      byKey.emplace(ModelNameKey(w), k);
    }
    // The rosters in memory were emptied above, so the base teams are read again to learn who was
    // on them.
    p.LeagueFolder = base.string();
    league::LoadTeams();
    // Every data record is compared with each rostered name: once one is
    // compared, all names reach the new file trimmed.
    bool compared = false;
    for (int t = 1; t <= league::MaxTeams; ++t) {
      if (teams(t).InUse != 1) continue;
      LoadTeamInto(t);
      for (int i = 1; i <= kRosterSize; ++i) {
        const PlayerRecord& rostered = teams::Slots().GamePlayers(1, i);
        if (rostered.TeamCode != t) continue;
        const std::string key = ModelNameKey(rostered);
        // A blank key would claim every nameless data record for this team.
        if (key.empty()) continue;
        compared = true;
        const auto [from, to] = byKey.equal_range(key);
        // Every data record with this key moves to the team. Teams run upwards, so a name on teams
        // 3 and 8 ends on 8.
        for (auto it = from; it != to; ++it) work[it->second].TeamCode = static_cast<league::Integer>(t);
      }
    }
    if (compared)
      for (PlayerRecord& w : work) {
        w.FirstName = league::Trim(w.FirstName.str());
        w.LastName = league::Trim(w.LastName.str());
      }

    // The new players file, rosters in data-file order, and cleared results.
    p.LeagueFolder = target.string();
    // Emptied first: a longer players file already in a reused folder would otherwise leave old
    // records behind the new ones.
    league::TruncateFile(league::LeagueFile(league::PlayersFileName));
    {
      league::FolderSyncBatch batch;
      league::RecordFile file(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
      for (std::size_t k = 0; k < work.size(); ++k) file.Put(static_cast<long>(k) + 1, work[k]);
      file.Close();
      batch.Finish();
    }
    // Brings back the new folder's teams, whose roster places are all 0, ready to be filled.
    league::LoadTeams();
    // Index k is record k + 1: a player at k = 7 with team code 3 puts 8 into the first empty
    // place of team 3.
    for (std::size_t k = 0; k < work.size(); ++k) {
      const int t = work[k].TeamCode;
      if (!league::IsTeamNumber(t)) continue;
      // A rostered player is saved at the place his own number names.
      if (work[k].PlayerNumber != static_cast<league::Integer>(k + 1)) {
        work[k].PlayerNumber = static_cast<league::Integer>(k + 1);
        league::RecordFile file(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
        file.Put(static_cast<long>(k) + 1, work[k]);
      }
      // With all 50 places taken the player keeps his team code only.
      for (int i = 1; i <= kRosterSize; ++i)
        if (teams(t).RosterPlayers(i) == 0) {
          teams(t).RosterPlayers(i) = static_cast<league::Integer>(k + 1);
          break;
        }
    }
    league::SaveTeams();
    // The saved rosters are loaded team by team, cleared with ZeroTeam and written back, so this
    // must follow SaveTeams.
    for (int t = 1; t <= league::MaxTeams; ++t) {
      if (teams(t).InUse != 1) continue;
      LoadTeamInto(t);
      ZeroTeam(t);
      teams::SaveTeam(t, 1);
    }
    p.NewsStale = "Y";
    return {true, "", "Model League"};
  }, reused);
}

}  // namespace leaguesetup
