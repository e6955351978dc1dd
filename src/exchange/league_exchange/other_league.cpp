/*
 * Reads teams and players from another league's folder and copies them into the active league.
 * ReadOtherLeagueTeams unpacks stored records and leaves the global tables alone, while
 * ReadOtherLeagueTeam points those tables at scratch copies, lets the team loader work, and puts
 * everything back. ImportOtherTeam writes a whole team straight to the files; ImportPlayerCopy and
 * ImportTeamColours go through team slot 1 and SaveTeam. Those two work on whatever LeagueFolder
 * names, so the active league must be loaded first, and they leave slot 1, CurrentTeam and
 * SideSlot changed.
 */
#include "exchange/league_exchange/other_league.h"

#include <cstdio>
#include <cstring>
#include <stdlib.h>
#include <memory>
#include <utility>
#include <fstream>

#include "league/file_door.h"
#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/record_file.h"
#include "league/team_file.h"
#include "teams/roster/roster_reports.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "teams/player_import_frame.h"
#include "ui/number_text.h"

namespace exchange {

namespace fs = std::filesystem;

std::optional<std::vector<league::TeamRecord>> ReadOtherLeagueTeams(const fs::path& folder, std::string& error) {
  fs::path file = folder / league::TeamsFileName;
  if (league::WhatIsAt(AT_FDCWD, file) == league::kNothingThere) {
    error = "The folder " + folder.string() + " holds no league (no " + league::TeamsFileName + " file).";
    return std::nullopt;
  }
  // Through the door, no further than the teams a league holds.
  std::string bytes, why;
  if (league::ReadFileStart(file, league::MaxTeams * league::TeamRecordLength, bytes, why) !=
      league::ReadOutcome::kRead) {
    error = why.empty() ? "The folder " + folder.string() + " holds no league (no " + league::TeamsFileName + " file)."
                        : league::ReadRefusalText(file, why);
    return std::nullopt;
  }
  std::vector<league::TeamRecord> teams(league::MaxTeams + 1);
  std::vector<league::Byte> image(league::TeamRecordLength);
  for (int n = 1; n <= league::MaxTeams; ++n) {
    // Records count from 1, so team 3 starts at 2 * TeamRecordLength.
    const std::size_t at = static_cast<std::size_t>(n - 1) * league::TeamRecordLength;
    // A short file ends the loop early. The remaining teams keep their default values, and the
    // result still has MaxTeams + 1 entries.
    if (at >= bytes.size()) break;
    // The buffer is reused for each team. Without the clearing, a last record cut short would be
    // filled up with bytes of the team before it.
    std::fill(image.begin(), image.end(), 0);
    std::copy_n(bytes.begin() + static_cast<long>(at), std::min(image.size(), bytes.size() - at), image.begin());
    league::Unpack(teams[n], image);
  }
  return teams;
}

std::optional<OtherTeam> ReadOtherLeagueTeam(const fs::path& folder, int team, std::string& error) {
  if (!league::IsTeamNumber(team)) {
    error = "No team was chosen.";
    return std::nullopt;
  }
  auto teams = ReadOtherLeagueTeams(folder, error);
  if (!teams) return std::nullopt;
  // The stored record is enough for this test, so a blank team is refused before a scratch folder
  // is made or a global table is touched.
  if ((*teams)[team].InUse != 1) {
    error = "Team " + std::to_string(team) + " of " + folder.string() + " is not in use.";
    return std::nullopt;
  }

  // The team as the teams loader delivers it from that folder, its repairs
  // and roster completion applied. The loader opens its files for writing
  // (and settles a folder's journal), so it reads copies of the three files
  // in a scratch folder: the other league's folder is never opened that
  // way. The active league's tables, date and team slot 1 are put back.
  std::string pattern = (fs::temp_directory_path() / "zz-other-league-XXXXXX").string();
  // mkdtemp writes the unique name over the X characters in place, so pattern holds the real path
  // from here on.
  if (mkdtemp(pattern.data()) == nullptr) {
    error = "No scratch folder could be made to read " + folder.string() + ".";
    return std::nullopt;
  }
  const fs::path scratch = pattern;
  std::error_code ec;
  // Each no larger than its format allows (a loader reads no record past
  // its largest number): a file grown larger is refused, not copied.
  const std::pair<const char*, std::uint64_t> files[] = {
      {league::TeamsFileName, std::uint64_t{league::MaxTeams + 1} * league::TeamRecordLength},
      {league::GamePlanFileName, std::uint64_t{league::MaxTeams + 1} * league::GamePlanRecordLength},
      {league::PlayersFileName, std::uint64_t{league::MaxPlayerNumber + 1} * league::PlayerRecordLength},
  };
  for (const auto& [name, most] : files) {
    // A file that is absent is simply not copied; the loader then meets its absence in the scratch
    // folder and not in the other league's.
    if (league::WhatIsAt(AT_FDCWD, folder / name) == league::kNothingThere) continue;
    std::string why;
    if (!league::CopyFileTo(folder / name, scratch / name, ec, most, &why)) {
      // No global state has changed yet, so removing the scratch folder is all the cleaning up
      // this exit needs.
      fs::remove_all(scratch, ec);
      error = why + ". No team was read from " + folder.string() + ".";
      return std::nullopt;
    }
  }
  league::ProgramState& prog = league::Program();
  // The snapshots must be taken before LeagueFolder moves. The whole team table is kept because
  // LoadTeams loads a league, not just the team asked for.
  const auto teamsBefore = std::make_unique<league::TeamsState>(league::Teams());
  const auto slotsBefore = std::make_unique<teams::TeamSlotState>(teams::Slots());
  const league::GamePlan planBefore = league::GamePlans(team);
  const std::string folderBefore = prog.LeagueFolder;
  const int monthBefore = prog.TodayMonth, dayBefore = prog.TodayDay, yearBefore = prog.TodayYear;
  const auto gameTeamBefore = prog.GameTeam;
  const int currentBefore = prog.CurrentTeam, sideBefore = prog.SideSlot;
  // Puts back the saved copies without reading the active league from disk again, so changes held
  // in memory and not yet saved survive. Both the normal exit and the FileError exit call it.
  auto restore = [&] {
    prog.LeagueFolder = folderBefore;
    prog.TodayMonth = monthBefore;
    prog.TodayDay = dayBefore;
    prog.TodayYear = yearBefore;
    prog.GameTeam = gameTeamBefore;
    prog.CurrentTeam = currentBefore;
    prog.SideSlot = sideBefore;
    league::Teams() = *teamsBefore;
    teams::Slots() = *slotsBefore;
    league::GamePlans(team) = planBefore;
    fs::remove_all(scratch, ec);
  };
  OtherTeam t;
  try {
    prog.LeagueFolder = scratch.string();
    league::LoadTeams();
    prog.CurrentTeam = team;
    prog.SideSlot = 1;
    teams::LoadTeam(team, 1);
    // The results are copied into t before restore runs, because restore overwrites the very
    // tables and slot they come from.
    t.Team = league::Teams().LeagueTeams[team];
    t.PlanImage = league::Pack(league::GamePlans(team));
    // Entry 0 is unused, so that index k is the roster slot. Slots without a player keep a default
    // record.
    t.Players.resize(51);
    for (int k = 1; k <= 50; ++k)
      if (t.Team.RosterPlayers[k] >= 1) t.Players[k] = teams::SlotPlayer(1, k);
  } catch (const league::FileError& e) {
    restore();
    error = e.what();
    return std::nullopt;
  }
  restore();
  return t;
}

bool ImportOtherTeam(const OtherTeam& source, int target, std::string& error) {
  if (!league::IsTeamNumber(target) || league::TeamInUse(target)) {
    error = "You must select a blank location!";
    return false;
  }
  const fs::path folder = league::ToPath(league::Program().LeagueFolder);
  std::error_code ec;
  const auto length = fs::file_size(folder / league::PlayersFileName, ec);
  // Adding 0.5 rounds to the nearest whole record: a length of 10.4 records counts as 10, one of
  // 10.6 as 11. A players file whose size cannot be read counts as 0, so numbering starts at 1.
  const int n = ec ? 0 : static_cast<int>(static_cast<double>(length) / league::PlayerRecordLength + 0.5);
  league::TeamRecord team = source.Team;
  // The record as the teams loader delivers it: its repairs go along.
  league::RepairTeam(team);
  std::vector<std::pair<int, league::PlayerRecord>> players;
  for (int k = 1; k <= 50; ++k) {
    // Cleared first, because the old number belongs to the other league's players file. A slot
    // skipped below stays at 0.
    team.RosterPlayers[k] = 0;
    const league::PlayerRecord& p = source.Players[k];
    if (source.Team.RosterPlayers[k] < 1 || p.TeamCode < 1) continue;
    // The number follows the roster slot, filled or not before it.
    const int number = n + k;
    // The players are gathered in memory and their numbers checked before any file is opened, so
    // this refusal leaves the league as it was.
    if (number > league::MaxPlayerNumber) {
      error = "The players file of this league is full: the team's players cannot be added.";
      return false;
    }
    league::PlayerRecord copy = p;
    copy.TeamCode = static_cast<league::Integer>(target);
    copy.PlayerNumber = static_cast<league::Integer>(number);
    team.RosterPlayers[k] = static_cast<league::Integer>(number);
    players.emplace_back(number, copy);
  }
  // The plan is written directly to its file and does not pass through the loader, so it is
  // validated here on a local copy.
  std::vector<league::Byte> plan = source.PlanImage;
  league::GamePlan parsed;
  league::Unpack(parsed, plan);
  parsed.InitMarker = league::kInitMarkerDone;
  league::ValidateGamePlan(parsed);
  // The batch spans all three writes. Each file object lives in its own block, so it is gone
  // before the next one opens and before Finish is called.
  league::FolderSyncBatch batch;
  {
    league::RecordFile file(folder / league::TeamsFileName, league::TeamRecordLength);
    file.Put(target, team);
  }
  {
    league::RecordFile file(folder / league::GamePlanFileName, league::GamePlanRecordLength);
    file.Put(target, parsed);
  }
  {
    league::RecordFile file(folder / league::PlayersFileName, league::PlayerRecordLength);
    for (const auto& [number, p] : players) file.Put(number, p);
  }
  // Just the files have been written. The team table in memory still shows the target as blank
  // until the teams are loaded again.
  batch.Finish();
  return true;
}

std::vector<int> TeamsByCity(const std::vector<league::TeamRecord>& teams) {
  std::vector<int> listed;
  for (std::size_t t = 1; t < teams.size() && t <= static_cast<std::size_t>(league::MaxTeams); ++t)
    if (teams[t].InUse == 1) listed.push_back(static_cast<int>(t));
  auto city = [&](int t) { return teams[static_cast<std::size_t>(t)].City.str(); };
  // The sort is not stable, and the import lists depend on its order. Teams 1, 2 and 3 with cities
  // B, B and A come out as 3, 2, 1: the swap that brings team 3 forward sends team 1 to the end. A
  // library sort could order equal cities differently.
  for (std::size_t i = 0; i < listed.size(); ++i)
    for (std::size_t j = i; j < listed.size(); ++j)
      if (city(listed[i]) > city(listed[j])) std::swap(listed[i], listed[j]);
  return listed;
}

// Builds a line of 55 characters as long as each number fits its column. Names and positions are
// cut or padded to their width, but a number that is too wide is kept whole and pushes the rest to
// the right. Ratings are stored in tenths, so 753 shows as 75.3.
std::string ImportPlayerLine(const league::PlayerRecord& p) {
  auto fit = [](std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
  };
  auto right = [](const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
  };
  auto tenths = [](int v) {
    return ui::FormatFixed(v / 10.0, 1);
  };
  return fit(league::Trim(p.LastName.str()) + ", " + league::Trim(p.FirstName.str()), 20) + " " +
         fit(teams::PositionsText(p), 8) + right(std::to_string(p.SeasonStats[1].GamesPlayed), 4) +
         right(tenths(p.OffenseRating), 7) + right(tenths(p.DefenseRating), 7) + right(tenths(p.GoalieRating), 8);
}

// Finds a record number first, then a roster slot, and changes the player's slot and the roster
// only when both are found. SaveTeam at the end does the writing, so either "full" refusal leaves
// the files untouched by this function's own changes.
bool ImportPlayerCopy(const league::PlayerRecord& player, int target, std::string& error) {
  if (!league::TeamInUse(target)) {
    error = "The team to import to is not a team of this league.";
    return false;
  }
  const fs::path file = league::ToPath(league::Program().LeagueFolder) / league::PlayersFileName;
  std::error_code ec;
  const auto length = fs::file_size(file, ec);
  // Whole records are counted here. A partial one at the end is left out, and its place is the
  // next number given out.
  const long records = ec ? 0 : static_cast<long>(length / league::PlayerRecordLength);
  int number = 0;
  {
    // Numbers past the loader's largest would fall off the roster: no more
    // of the file is read.
    std::string bytes, why;
    // Only a refusal stops the import. A file that is missing gives no records, and the player
    // becomes number 1.
    if (league::ReadFileStart(file, league::MaxPlayerNumber * league::PlayerRecordLength, bytes, why) ==
        league::ReadOutcome::kRefused) {
      error = league::ReadRefusalText(file, why);
      return false;
    }
    std::vector<league::Byte> image(league::PlayerRecordLength);
    for (long n = 1; n <= records && n <= league::MaxPlayerNumber && number == 0; ++n) {
      const std::size_t at = static_cast<std::size_t>(n - 1) * league::PlayerRecordLength;
      std::fill(image.begin(), image.end(), 0);
      if (at < bytes.size())
        std::copy_n(bytes.begin() + static_cast<long>(at), std::min(image.size(), bytes.size() - at), image.begin());
      league::PlayerRecord p;
      league::Unpack(p, image);
      // A team code of 0 marks a record that can be used again. The loop condition stops at the
      // first one, so the lowest number wins.
      if (p.TeamCode == 0) number = static_cast<int>(n);
    }
  }
  // Without a free record the file grows by one: 100 records give number 101. When it already
  // holds MaxPlayerNumber records, number stays 0 and the import is refused.
  if (number == 0 && records < league::MaxPlayerNumber) number = static_cast<int>(records) + 1;
  if (number == 0) {
    error = "Data base is full!";
    return false;
  }
  league::ProgramState& prog = league::Program();
  prog.SideSlot = 1;
  prog.CurrentTeam = target;
  teams::LoadTeam(target, 1);
  league::TeamRecord& team = league::Teams().LeagueTeams[target];
  int slot = 0;
  for (int k = 1; k <= 50 && slot == 0; ++k) {
    const league::PlayerRecord& held = teams::SlotPlayer(1, k);
    // A slot can be free although the roster has a number in it. It is also taken when the record
    // held there has no team code or one above MaxTeams, or when the player is another team's and
    // has no games in SeasonStats[2]. Another team's player with games there keeps the slot.
    const bool free = team.RosterPlayers[k] == 0 || held.TeamCode == 0 || held.TeamCode > league::MaxTeams ||
                      (held.SeasonStats[2].GamesPlayed == 0 && held.TeamCode != target &&
                       held.TeamCode != target + league::PlayerTeamCode::FormerPlayerBase);
    if (free) slot = k;
  }
  if (slot == 0) {
    error = "Roster is full!";
    return false;
  }
  league::PlayerRecord& copy = teams::SlotPlayer(1, slot);
  // The whole record is replaced, so the new number, team code and cleared ranks must be set after
  // this line. Depth ranks from the old team would otherwise compete with those of the new one.
  copy = player;
  copy.PlayerNumber = static_cast<league::Integer>(number);
  copy.TeamCode = static_cast<league::Integer>(target);
  copy.OriginalTeam = "   ";
  copy.OriginalTeamMarker = 0;
  copy.ExtraAttackerRank = copy.ShootoutRank = 0;
  copy.DepthLW = copy.DepthRW = copy.DepthC = copy.DepthDef = copy.DepthGoalie = 0;
  copy.DepthPowerPlayLW = copy.DepthPowerPlayRW = copy.DepthPowerPlayC = copy.DepthPowerPlayDef = 0;
  copy.DepthPenaltyKillLW = copy.DepthPenaltyKillC = copy.DepthPenaltyKillRW = 0;
  // Line places are stored by roster slot, apart from the player record. Left alone, the newcomer
  // would inherit those of the slot's last holder.
  for (int n = 1; n <= 30; ++n) {
    teams::Slots().LineMembers(slot, 1, n) = 0;
    teams::Slots().LineMembersB(slot, 1, n) = 0;
  }
  team.RosterPlayers[slot] = static_cast<league::Integer>(number);
  teams::SaveTeam(target, 1);
  return true;
}

bool WriteImportPlayerFile(const league::PlayerRecord& player, std::string& error) {
  try {
    league::RecordFile file(teams::ImportPlayerFile(), league::PlayerRecordLength);
    // Record 1 is overwritten on each pick, so a later pick replaces the one before it.
    file.Put(1, player);
  } catch (const league::FileError& e) {
    error = e.what();
    return false;
  }
  return true;
}

bool ReadImportPlayerFile(league::PlayerRecord& player, std::string& error) {
  std::error_code ec;
  // When the size cannot be read, file_size returns the largest value of its type, which passes
  // the length test. The check of ec is what catches a missing file.
  if (fs::file_size(teams::ImportPlayerFile(), ec) < league::PlayerRecordLength || ec) {
    error = "The picked player was not handed over (" + teams::ImportPlayerFile().string() + ").";
    return false;
  }
  try {
    league::RecordFile file(teams::ImportPlayerFile(), league::PlayerRecordLength);
    file.Get(1, player);
  } catch (const league::FileError& e) {
    error = e.what();
    return false;
  }
  return true;
}

int ImportTeamColours(const std::vector<league::TeamRecord>& other) {
  league::ProgramState& prog = league::Program();
  int matched = 0;
  for (int t = 1; t <= league::MaxTeams; ++t) {
    const std::string city = league::Trim(league::Teams().LeagueTeams[t].City.str());
    if (city.empty()) continue;
    prog.SideSlot = 1;
    prog.CurrentTeam = t;
    // SaveTeam below works from slot 1, so the team has to be loaded there first; otherwise the
    // slot would still hold the team handled before it.
    teams::LoadTeam(t, 1);
    league::TeamRecord& team = league::Teams().LeagueTeams[t];
    bool found = false;
    // Every record of the city is copied in turn: the highest-numbered wins.
    // Its values come over as stored, blanks and zeros too.
    for (std::size_t r = 1; r < other.size(); ++r) {
      const league::TeamRecord& match = other[r];
      if (league::Trim(match.City.str()) != city) continue;
      found = true;
      team.Nickname = match.Nickname;
      team.Abbrev = match.Abbrev;
      team.RoadBackColor = match.RoadBackColor;
      team.RoadForeColor = match.RoadForeColor;
      team.ThirdColor = match.ThirdColor;
      team.HomeBackColor = match.HomeBackColor;
      team.HomeForeColor = match.HomeForeColor;
      team.LogoFile = match.LogoFile;
    }
    teams::SaveTeam(t, 1);
    // Adds one per team, however many records of that city were found.
    matched += found;
  }
  return matched;
}

}  // namespace exchange
