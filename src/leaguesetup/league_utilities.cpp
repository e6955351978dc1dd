/*
 * Runs the league commands that work on whole folders: making the playoff folder and moving
 * between it and the season, building an all-star folder, naming logo and rink pictures, and
 * cleaning player data and media files. They share the program state, the loaded teams and the
 * loaded rules, which are loaded anew when the active folder changes. Record files are written
 * through a FileRewrite and committed at the end, after the reader of the old file is closed.
 * Choices and file names are worked out in functions without message boxes; the commands around
 * them ask and report.
 */
#include "leaguesetup/league_utilities.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "league/file_door.h"
#include "league/player_record.h"
#include "league/playoff_file.h"
#include "league/media_pictures.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "league/ticker_file.h"
#include "leaguesetup/league_tools.h"
#include "leaguesetup/zero_stats.h"
#include "reports/league_reports/standings.h"
#include "season/schedule/schedule_order.h"
#include "teams/loader/team_loader.h"
#include "ui/host.h"

namespace leaguesetup {

namespace fs = std::filesystem;

namespace {

constexpr const char* kModuleSuffix = "-Playoffs";

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), ::toupper);
  return s;
}

// The size test comes first because the subtraction is unsigned and would wrap for a string
// shorter than the tail. Case counts.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The text is also left in MessageText before the box opens, so the program state holds the last
// message shown.
void Tell(const std::string& text, int buttons = ui::vbOKOnly) {
  league::Program().MessageText = text;
  ui::MsgBox(text, buttons, text);
}

// False when the user stops because games are unplayed.
bool UnplayedGamesCheck() {
  league::LoadSchedule(season::ScheduleFile());
  const league::ScheduleState& s = league::ScheduleTables();
  for (int g = 1; g <= s.ScheduleCount; ++g)
    if (s.Schedule[g].Status == std::string(1, league::GameStatus::Unplayed)) {
      const std::string q = "There are unplayed games on the schedule. Continue?";
      return ui::MsgBox(q, ui::vbYesNo + ui::vbCritical, q) == ui::vbYes;
    }
  return true;
}

// Makes a folder holding a league the active one and loads it.
bool SwitchTo(const std::string& folder) {
  if (!league::HoldsLeague(folder)) {
    Tell("The folder " + folder + " holds no league.", ui::vbOKOnly + ui::vbExclamation);
    return false;
  }
  if (!league::SetLeagueFolder(folder) || !league::SaveSetup()) return false;
  league::LoadSetup();
  league::LoadTeams();
  league::LoadRules();
  league::Program().NewsStale = "Y";
  return true;
}

// Copies a file through a temporary name beside the target.
bool CopyWhole(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  const fs::path part = to.string() + ".part";
  league::CopyFileTo(from, part, ec);
  if (!ec) fs::rename(part, to, ec);
  if (ec) fs::remove(part, ec);
  return !ec;
}

// Gives -1 for a file that is missing, is no regular file or cannot be measured, which keeps those
// cases apart from an empty file with its 0. CleanMediaFolders stops on the negative value, while
// Probe turns it into 0.
long long FileSize(const fs::path& p) {
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) return -1;
  const auto size = fs::file_size(p, ec);
  return ec ? -1 : static_cast<long long>(size);
}

}  // namespace

std::string SeasonFolderOfModule(const std::string& moduleFolder) {
  // The suffix's length comes off whatever the module's folder is called.
  const std::string folder = league::WithoutTrailingSeparator(moduleFolder);
  // The suffix has 9 characters, so "/L/Liga-Playoffs" gives "/L/Liga". A path of 9 characters or
  // fewer has nothing left to name a season and gives an empty string.
  const std::size_t cut = std::string(kModuleSuffix).size();
  return folder.size() > cut ? folder.substr(0, folder.size() - cut) : std::string();
}

bool PlayoffModuleLeavesOut(const std::string& fileName) {
  // Compares the last four characters in upper case, so "Game12.box" is left out like
  // "GAME12.BOX". A name shorter than four is compared whole and cannot match.
  const std::string tail = Upper(fileName.size() >= 4 ? fileName.substr(fileName.size() - 4) : fileName);
  return tail == ".BOX" || tail == ".HAL" || tail == ".FLM";
}

// The two refusals come before the schedule is read, so the question about unplayed games is put
// only where a module can still be made.
void CreatePlayoffFolderCommand() {
  const league::RulesRecord& r = league::Rules();
  if (r.LeagueState == 1) return Tell("This is a playoff module!");
  if (r.PlayoffLeagueCreated == 1) return Tell("A playoff module already exists for this league!");
  if (!UnplayedGamesCheck()) return;
  CreatePlayoffModule();
}

namespace {
// The static inside the function is built at first use, so the setter and the reader share one
// object whatever the order in which they are first called. An empty function means that no
// progress is shown.
std::function<void(const std::string&)>& ModuleProgress() {
  static std::function<void(const std::string&)> show;
  return show;
}
void ShowModuleProgress(const std::string& caption) {
  if (ModuleProgress()) ModuleProgress()(caption);
}
}  // namespace

// The function is held until the next call replaces it, so whatever it captures must live that
// long; passing an empty one turns the progress off.
void SetPlayoffModuleProgress(std::function<void(const std::string&)> show) { ModuleProgress() = std::move(show); }

// The season stays the active league through the copying. SetLeagueFolder then moves the program
// into the module, and the later steps work on the module's files, so a step moved across that
// line would change the other league.
bool CreatePlayoffModule() {
  league::ProgramState& p = league::Program();
  const std::string season = league::WithoutTrailingSeparator(p.LeagueFolder);
  const std::string target = PlayoffFolderOf(season);
  // The module must fit the setup record before anything is made.
  if (!league::LeagueFolderFits(target)) {
    Tell("The playoff module's folder " + target + " is too long for the setup.", ui::vbOKOnly + ui::vbCritical);
    return false;
  }
  try {
    std::error_code ec;
    fs::create_directories(league::ToPath(target), ec);
    ShowModuleProgress("Creating Playoffs..");
    std::vector<std::string> failed;
    for (fs::directory_iterator it(league::ToPath(season), ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code kind;
      // Subfolders are not copied. The entry's own error goes into a separate code, so one
      // unreadable entry is skipped while ec still tells whether the listing itself broke off.
      if (!it->is_regular_file(kind) || kind) continue;
      const std::string name = it->path().filename().string();
      if (PlayoffModuleLeavesOut(name)) continue;
      if (!CopyWhole(it->path(), league::ToPath(target) / name)) failed.push_back(name);
    }
    // When no file name was gathered it is the listing that broke, so the message names the season
    // folder instead.
    if (ec || !failed.empty()) {
      Tell("The playoff module could not be made: " + (failed.empty() ? season : failed.front()) +
               " could not be copied. The season stays the active league.",
           ui::vbOKOnly + ui::vbCritical);
      return false;
    }
    // Saved before the switch, so the mark goes into the season's own rules. The module's copy was
    // made earlier and gets its mark further down.
    league::Rules().PlayoffLeagueCreated = 1;
    league::SaveRules();
    if (!league::SetLeagueFolder(target) || !league::SaveSetup()) return false;
    league::LoadSetup();
    league::LoadTeams();
    ShowModuleProgress("Creating Playoffs..");
    {
      // The players keep their numbers; their daily scratch dates are cleared.
      const fs::path players = league::LeagueFile(league::PlayersFileName);
      league::RecordFile in(players, league::PlayerRecordLength);
      const long count = in.Count(0.5);
      league::FileRewrite out(players, league::PlayerRecordLength);
      for (long i = 1; i <= count; ++i) {
        league::PlayerRecord player = in.Get<league::PlayerRecord>(i);
        // The dates are counted from 1, so slots 1 to 100 are cleared.
        for (int k = 1; k <= 100; ++k) player.UnavailableDates[k] = 0;
        out.File().Put(i, player);
      }
      // The reader must let go of the players file before Commit puts the new one in its place.
      in.Close();
      out.Commit();
    }
    ShowModuleProgress("Creating Playoffs...");
    zeroSTATS();
    ShowModuleProgress("Creating Playoffs....");
    // Read after the switch, so the changes below start from the module's copy of the rules and
    // not from the season's record in memory.
    league::LoadRules();
    league::RulesRecord& r = league::Rules();
    // Only a path the field holds whole is kept (nothing switches by it).
    r.RegularSeasonFolder = season.size() < 100 ? season + "/" : std::string();
    r.PlayoffLeagueCreated = 1;
    r.LeagueState = 1;
    league::SaveRules();
    league::TruncateFile(league::LeagueFile(league::ScheduleTemplateFileName));
  } catch (const std::exception& e) {
    Tell(std::string("The playoff module could not be made: ") + e.what(), ui::vbOKOnly + ui::vbCritical);
    return false;
  }
  p.NewsStale = "Y";
  return true;
}

// From the season the way leads into the module, after the question about unplayed games; from the
// module it leads back without one. Other values of LeagueState do nothing.
void SwitchSeasonMode() {
  league::ProgramState& p = league::Program();
  const league::RulesRecord& r = league::Rules();
  if (r.LeagueState == 0) {
    if (!UnplayedGamesCheck()) return;
    if (r.PlayoffLeagueCreated != 1) {
      const std::string q = "A playoff module does not exist for this league. Create it now?";
      if (ui::MsgBox(q, ui::vbYesNo, q) != ui::vbYes) return;
      // Creating the module already makes it the active league, so no SwitchTo follows.
      CreatePlayoffModule();
      return;
    }
    SwitchTo(PlayoffFolderOf(p.LeagueFolder));
  } else if (r.LeagueState == 1) {
    SwitchTo(SeasonFolderOfModule(p.LeagueFolder));
  }
}

namespace {

// One step of the choice: the ranking to read in the all-star table, and how many players each
// side takes from it.
struct AllStarPick {
  int Slot, Quota;
};
// Forwards by position, then defence twice (the second pick takes the next
// three), then goalies.
constexpr AllStarPick kAllStarPicks[] = {{1, 4}, {2, 4}, {3, 4}, {4, 3}, {4, 3}, {6, 3}};

// A set gives each division once and in ascending order, and AllStarSplitDivision relies on both.
std::set<int> DivisionsInUse() {
  std::set<int> divisions;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::Teams().LeagueTeams[t].InUse == 1) divisions.insert(league::TeamBlockOf(t));
  return divisions;
}

// The coach of the side's team with most points.
std::string BestCoachOf(int side, int splitDivision) {
  const reports::StandingsTable table = reports::ComputeStandings(league::Teams().LeagueTeams, {}, false);
  for (const reports::StandingsRow& row : table.Rows)
    if (AllStarSideOf(row.Team, splitDivision) == side) return league::Teams().LeagueTeams[row.Team].CoachName.str();
  return "";
}

league::TeamRecord AllStarTeam(int side, const std::string& coach, const std::vector<AllStarChoice>& choices) {
  league::TeamRecord team;
  const char* name = side == 1 ? "East" : "West";
  team.InUse = 1;
  team.City = name;
  team.Nickname = name;
  team.Abbrev = side == 1 ? "E" : "W";
  team.SeasonYear = league::Teams().LeagueTeams[1].SeasonYear;
  team.HomeBackColor = side == 1 ? 255 : 16711680;
  team.HomeForeColor = 16777215;
  team.CoachNameMarker = 99;
  team.CoachName = coach;
  int slot = 0;
  // The roster entry is the player's place among all choices, counted from 1, because
  // WriteAllStarFolder writes him at that record. If side 1 has 21 players, side 2's first is
  // choice 22 and goes into roster slot 1 of his team.
  for (std::size_t i = 0; i < choices.size(); ++i)
    if (choices[i].Side == side) team.RosterPlayers[++slot] = static_cast<league::Integer>(i + 1);
  return team;
}

}  // namespace

// Returns the first division of the upper half. Divisions 1, 2, 3, 4 have half = 2 and give 3; 1,
// 2, 3 have half = 1 and give 2, so with an odd count the upper half is the larger. An empty set
// gives 0.
int AllStarSplitDivision(const std::set<int>& divisionsInUse) {
  const int half = static_cast<int>(divisionsInUse.size()) / 2;
  int counted = 0;
  for (int d : divisionsInUse)
    if (++counted > half) return d;
  return 0;
}

// For each side the picks are worked through in order, and each ranking is read from rank 1 until
// the quota is met or the ranking ends, so a side can come out short. The set of chosen players
// spans both sides and all picks, which keeps a player from being taken twice.
std::vector<AllStarChoice> ChooseAllStars(const reports::AllStarTable& table, int splitDivision,
                                          const std::function<int(int)>& teamCodeOf) {
  std::vector<AllStarChoice> choices;
  std::set<int> chosen;
  for (int side = 1; side <= 2; ++side)
    for (const AllStarPick& pick : kAllStarPicks) {
      int taken = 0;
      const reports::Ranking& ranking = table.Slots[pick.Slot];
      for (std::size_t rank = 1; rank < ranking.size() && taken < pick.Quota; ++rank) {
        const int number = ranking[rank].PlayerRecordNumber;
        if (number <= 0 || chosen.count(number)) continue;
        const int team = teamCodeOf(number);
        // The team code is tested first because a free agent or an unknown player belongs to no
        // side.
        if (!league::IsTeamNumber(team) || AllStarSideOf(team, splitDivision) != side) continue;
        chosen.insert(number);
        choices.push_back({side, number});
        ++taken;
      }
    }
  return choices;
}

// The players, teams and rules files are written in full before the first is committed, so an
// error while writing leaves files already in the folder as they were. The reason for a failure is
// handed back in error for the caller to show.
bool WriteAllStarFolder(const fs::path& folder, const std::vector<AllStarChoice>& choices, std::string& error) {
  try {
    // Worked out again from the loaded teams. It must give the same split the choices were made
    // with, or the coach would come from the other side, so the teams must not change in between.
    const int split = AllStarSplitDivision(DivisionsInUse());
    // Each all-star is read from the players file at his record number.
    league::RecordFile in(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
    const long count = in.Count(0.5);
    league::FileRewrite players(folder / league::PlayersFileName, league::PlayerRecordLength);
    for (std::size_t i = 0; i < choices.size(); ++i) {
      // Record numbers come from the rankings and may lie beyond the end of the players file; the
      // exception leads to the catch below before anything is committed.
      if (choices[i].PlayerRecordNumber > count) throw std::runtime_error("a ranked player is not in the players file");
      league::PlayerRecord player = in.Get<league::PlayerRecord>(choices[i].PlayerRecordNumber);
      player.TeamCode = static_cast<league::Integer>(choices[i].Side);
      // The player number has to equal the record he is written to, since the new rosters find him
      // by it.
      player.PlayerNumber = static_cast<league::Integer>(i + 1);
      // Lines and orders belong to the old team.
      for (int k = 1; k <= 30; ++k) player.ForwardLinePositions[k] = player.DefensePairPositions[k] = 0;
      player.ExtraAttackerRank = player.ShootoutRank = 0;
      player.DepthLW = player.DepthRW = player.DepthC = player.DepthDef = player.DepthGoalie = 0;
      player.DepthPowerPlayLW = player.DepthPowerPlayRW = player.DepthPowerPlayC = player.DepthPowerPlayDef = 0;
      player.DepthPenaltyKillLW = player.DepthPenaltyKillC = player.DepthPenaltyKillRW = 0;
      players.File().Put(static_cast<long>(i + 1), player);
    }
    in.Close();

    league::FileRewrite teamsFile(folder / league::TeamsFileName, league::TeamRecordLength);
    for (int side = 1; side <= 2; ++side)
      teamsFile.File().Put(side, AllStarTeam(side, BestCoachOf(side, split), choices));

    // A copy, so that the open season's rules keep their group names.
    league::RulesRecord rules = league::Rules();
    rules.GroupNames[1] = "All-Stars";
    for (int g = 2; g <= 36; ++g) rules.GroupNames[g] = "";
    league::FileRewrite rulesFile(folder / league::kRulesFileName, league::kRulesRecordLength);
    rulesFile.File().Put(1, rules);

    players.Commit();
    teamsFile.Commit();
    rulesFile.Commit();
    for (const char* empty : {league::ResultsFileName, league::TickerFileName, league::PlayoffFileName})
      league::TruncateFile(folder / empty);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  return true;
}

// Returns the reason against an all-star folder, or an empty string when there is none.
std::string AllStarRefusal() {
  if (league::Rules().LeagueState == 1) return "All-Star Teams Many Only Be Created For Regular Season Leagues.";
  // Opened as a record file: a missing one is made empty.
  const fs::path scores = league::LeagueFile(league::ResultsFileName);
  try {
    league::TouchFile(scores);
  } catch (const league::FileError&) {
  }
  // A results file that could not even be made has size -1 and is refused here too, which is why
  // the error above can be passed over.
  if (FileSize(scores) < 20) return "No games have been played in this league!";
  if (EndsWith(league::WithoutTrailingSeparator(league::Program().LeagueFolder), "All-Star"))
    return "This folder is already an All-Star folder!";
  // Two divisions are the least that give each half of the split one of its own.
  if (DivisionsInUse().size() < 2) return "There must be at least two divisions for an All-Star folder!";
  return "";
}

void CreateAllStarFolderCommand() {
  const std::string refusal = AllStarRefusal();
  if (!refusal.empty()) return Tell(refusal);
  const std::string ask = "Create An All Star Folder?";
  if (ui::MsgBox(ask, ui::vbYesNo, ask) != ui::vbYes) return;

  const std::string target = league::WithoutTrailingSeparator(league::Program().LeagueFolder) + "-All-Star";
  const fs::path folder = league::ToPath(target);
  // The new folder must fit the setup record before anything is made.
  if (!league::LeagueFolderFits(target))
    return Tell("The All-Star folder's path " + target + " is too long for the setup file.",
                ui::vbOKOnly + ui::vbExclamation);
  std::error_code ec;
  // Returns false without an error when the folder already exists; made therefore tells later
  // whether the folder is this call's own.
  const bool made = fs::create_directory(folder, ec);
  if (ec) {
    Tell("The All-Star folder " + target + " could not be created: " + ec.message(), ui::vbOKOnly + ui::vbCritical);
    return;
  }
  if (!made) {
    if (!fs::is_directory(folder, ec)) {
      Tell("The All-Star folder " + target + " could not be created: a file has its name.",
           ui::vbOKOnly + ui::vbCritical);
      return;
    }
    const std::string overwrite = "An All-Star folder already exists for this league. Overwrite?";
    if (ui::MsgBox(overwrite, ui::vbYesNo, overwrite) != ui::vbYes) {
      // Declining to overwrite still opens the existing all-star folder as it stands.
      SwitchTo(target);
      return;
    }
  }
  const reports::AllStarTable table = reports::AllStarTeams();
  league::RecordFile codes(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
  const long count = codes.Count(0.5);
  const std::vector<AllStarChoice> choices = ChooseAllStars(table, AllStarSplitDivision(DivisionsInUse()), [&](int n) {
    // A number beyond the file's records is answered with 0, which is no team number, so
    // ChooseAllStars passes over that player instead of reading past the end.
    return n <= count ? league::StoredTeamCode(codes, n) : 0;
  });
  codes.Close();
  std::string error;
  if (!WriteAllStarFolder(folder, choices, error)) {
    // An existing folder is kept after a failure; one made by this call is removed so that no
    // half-filled folder remains.
    if (made) fs::remove_all(folder, ec);
    Tell("The All-Star folder could not be written: " + error + ". The season stays the active league.",
         ui::vbOKOnly + ui::vbCritical);
    return;
  }
  SwitchTo(target);
}

// Tries up to four names and takes the first whose size is at least 100 bytes, so an empty file
// does not count as a logo. "San Jose" tries SanJose1.jpg, then "San Jose1.jpg", "San Jose2.jpg"
// and "San Jose3.jpg". If none fits, the name is the city plus ".jpg" and Found stays false.
LogoNames LogoNamesFor(const std::string& city, const std::function<long long(const std::string&)>& logoSize) {
  static const std::map<std::string, std::string> kLogos = {
      {"New York R", "NewYorkR1.jpg"},    {"New York I", "NewYorkI1.jpg"}, {"New Jersey", "NewJersey1.jpg"},
      {"Los Angeles", "LosAngeles1.jpg"}, {"San Jose", "SanJose1.jpg"},    {"St. Louis", "StLouis1.jpg"},
      {"Tampa Bay", "TampaBay1.jpg"}};
  LogoNames names;
  names.RoadUniform = "Uni-Road-" + city + ".jpg";
  names.HomeUniform = "Uni-Home-" + city + ".jpg";
  const auto listed = kLogos.find(city);
  const std::string first = listed != kLogos.end() ? listed->second : city + ".jpg";
  for (const std::string& candidate : {first, city + "1.jpg", city + "2.jpg", city + "3.jpg"})
    if (logoSize(candidate) >= 100) {
      names.Logo = candidate;
      names.Found = true;
      return names;
    }
  names.Logo = city + ".jpg";
  return names;
}

RinkNames RinkNamesFor(const std::string& city) {
  static const std::map<std::string, std::string> kRinks = {
      {"New York R", "NewYorkR2"},   {"New York I", "NewYorkI1"}, {"New Jersey", "NewJersey"},
      {"Los Angeles", "LosAngeles"}, {"San Jose", "SanJose"},     {"St. Louis", "StLouis"},
      {"Tampa Bay", "TampaBay"},     {"Detroit", "Detroit3"},     {"Colorado", "Colorado3"}};
  const auto listed = kRinks.find(city);
  std::string name = listed != kRinks.end() ? listed->second : city;
  if (!EndsWith(name, "jpg")) name += ".jpg";
  std::string base = name.size() >= 4 ? name.substr(0, name.size() - 4) : "";
  if (base == "Colorado3") base = "ColoradoA";
  return {name, base + "-h.jpg"};
}

namespace {

// Walks the teams in use: each loaded into slot 1, named, saved.
template <class Name>
void EachTeam(Name name) {
  league::ProgramState& p = league::Program();
  for (int t = 1; t <= league::MaxTeams; ++t) {
    if (league::Teams().LeagueTeams[t].InUse != 1) continue;
    p.CurrentTeam = t;
    p.SideSlot = 1;
    p.GameTeam[1] = t;
    teams::LoadTeam(t, 1);
    name(league::Teams().LeagueTeams[t], league::Trim(league::Teams().LeagueTeams[t].City.str()));
    teams::SaveTeam(t, 1);
  }
}

// A size probe: the file opened as a record file, so that a missing one is
// made empty (length 0). A name that would leave the folder makes nothing.
long long Probe(const fs::path& folder, const std::string& name) {
  if (!league::IsPlainFileName(name)) return 0;
  const fs::path path = folder / name;
  try {
    league::TouchFile(path);
  } catch (const league::FileError&) {
  }
  // A failed touch is passed over above because the missing file then has size -1, which becomes 0
  // here.
  return std::max(0LL, FileSize(path));
}

void Complete() {
  const std::string text = "Assignment Complete!";
  Tell(text);
}

}  // namespace

void AssignLogos() {
  const fs::path folder = league::ToPath(league::Program().LogoFolder);
  EachTeam([&](league::TeamRecord& team, const std::string& city) {
    const LogoNames names = LogoNamesFor(city, [&](const std::string& f) { return Probe(folder, f); });
    // The name is stored even when no file was found, so a picture added later under the city's
    // name is picked up without another run.
    team.LogoFile = names.Logo;
    team.UniformFiles[1] = names.RoadUniform;
    team.UniformFiles[2] = names.HomeUniform;
    if (!names.Found) Tell("Unable to find logo: " + city + ".jpg");
  });
  Complete();
}

void AssignRinks() {
  const fs::path folder = league::ToPath(league::Program().RinkFolder);
  EachTeam([&](league::TeamRecord& team, const std::string& city) {
    const RinkNames names = RinkNamesFor(city);
    team.VerticalRinkFile = names.Vertical;
    // The size is of no interest here; the call is made because it creates a missing file.
    Probe(folder, names.Vertical);
    team.RinkFile = names.Horizontal;
    Probe(folder, names.Horizontal);
  });
  Complete();
}

// Returns the number of players dropped, or -1 when the user declines or the players file cannot
// be rewritten.
int CleanLeagueFolder(bool ask, const std::function<void(int)>& pointer) {
  const std::string q = "Clean folder by removing duplicate or damaged player data?";
  if (ask && ui::MsgBox(q, ui::vbYesNo, q) != ui::vbYes) return -1;
  auto setPointer = [&](int kind) {
    if (pointer) pointer(kind);
  };
  setPointer(ui::vbHourglass);
  // The numbers the rosters of the teams in use list, each team as its
  // load leaves it.
  std::set<int> listed;
  for (int t = 1; t <= league::MaxTeams; ++t) {
    if (league::Teams().LeagueTeams[t].InUse != 1) continue;
    league::Program().CurrentTeam = t;
    teams::LoadTeam(t, 1);
    for (int r = 1; r <= 50; ++r)
      if (league::Teams().LeagueTeams[t].RosterPlayers[r] > 0)
        listed.insert(league::Teams().LeagueTeams[t].RosterPlayers[r]);
  }
  // Reads the teams again, so the rosters renumbered and saved below are the stored ones and not
  // what the loads above left in memory.
  league::LoadTeams();
  int dropped = 0;
  // Old number and new of each kept player of a team 1 to 288.
  std::vector<std::pair<int, std::pair<int, int>>> renumbered;  // team, (old, new)
  try {
    const fs::path path = league::LeagueFile(league::PlayersFileName);
    league::RecordFile in(path, league::PlayerRecordLength);
    const long count = in.Count(0.5);
    long n = 0;
    // Written whole beside the old file and swapped in: a failure on the
    // way leaves every player where he was.
    league::FileRewrite out(path, league::PlayerRecordLength);
    for (long i = 1; i <= count; ++i) {
      league::PlayerRecord player = in.Get<league::PlayerRecord>(i);
      // The roster holds record numbers, so the position i is looked up and not the number inside
      // the record. A player on no roster is dropped unless he is a free agent.
      const bool keep = listed.count(static_cast<int>(i)) || player.TeamCode == league::PlayerTeamCode::FreeAgent;
      if (!keep) continue;
      // Kept players close up without gaps: if records 2 and 4 of five go, 3 becomes 2, 5 becomes
      // 3, and the result is 5 - 3 = 2 dropped.
      ++n;
      player.PlayerNumber = static_cast<league::Integer>(n);
      out.File().Put(n, player);
      if (league::IsTeamNumber(player.TeamCode))
        renumbered.push_back({player.TeamCode, {static_cast<int>(i), static_cast<int>(n)}});
    }
    in.Close();
    out.Commit();
    dropped = static_cast<int>(count - n);
  } catch (const std::exception& e) {
    setPointer(ui::vbDefault);
    Tell(std::string("The league folder could not be cleaned: ") + e.what(), ui::vbOKOnly + ui::vbCritical);
    return -1;
  }
  // Only the player's own team's roster follows his new number.
  for (const auto& [team, numbers] : renumbered)
    for (int r = 1; r <= 50; ++r) {
      // Pairs come in ascending order of the old number, and a new number is never larger than its
      // old one. An entry changed from 5 to 3 therefore cannot match a later pair, whose old
      // number is above 5, so no entry is changed twice.
      league::Integer& entry = league::Teams().LeagueTeams[team].RosterPlayers[r];
      if (entry == numbers.first) entry = static_cast<league::Integer>(numbers.second);
    }
  // Has to follow the commit of the players file: until this save the stored rosters still hold
  // the old numbers.
  league::SaveTeams();
  league::Program().NewsStale = "Y";
  setPointer(ui::vbDefault);
  Tell("Clean Complete!");
  return dropped;
}

// Returns the names of the deleted files without their folders; the list is empty when the user
// declines, and after an error it holds what was deleted up to then.
std::vector<std::string> CleanMediaFolders(bool ask, const std::function<void(int)>& pointer) {
  std::vector<std::string> deleted;
  const std::string q = "Clean logo, photo, and uniform folders by removing blank or invalid files?";
  if (ask && ui::MsgBox(q, ui::vbYesNo, q) != ui::vbYes) return deleted;
  auto setPointer = [&](int kind) {
    if (pointer) pointer(kind);
  };
  setPointer(ui::vbHourglass);
  const league::ProgramState& p = league::Program();
  // The first error ends the command; what was deleted until then stays so.
  auto stop = [&](const std::string& what) {
    setPointer(ui::vbDefault);
    Tell("The clean-up stopped: " + what, ui::vbOKOnly + ui::vbExclamation);
    return deleted;
  };
  for (const std::string& folder : {p.LogoFolder, p.UniformFolder, p.PhotoFolder}) {
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(league::ToPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = Upper(it->path().filename().string());
      // Looks for the ending anywhere in the name, so "A.JPG.OLD" counts as a picture too. ".JPEG"
      // needs its own test because it does not contain ".JPG".
      const bool picture = name.find(".JPG") != std::string::npos || name.find(".WMF") != std::string::npos ||
                           name.find(".BMP") != std::string::npos || name.find(".GIF") != std::string::npos ||
                           name.find(".JPEG") != std::string::npos;
      std::error_code kind;
      // The files are gathered first and deleted after the walk, because removing entries while a
      // folder is being listed makes it uncertain what the listing still shows.
      if (picture && it->is_regular_file(kind)) files.push_back(it->path());
    }
    if (ec) return stop(folder + " could not be listed.");
    // Directory order is unspecified; sorting fixes the order of deletion and so which files are
    // gone when an error stops the command.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      const long long size = FileSize(file);
      if (size < 0) return stop(file.string() + " could not be opened.");
      // Files of 10 bytes or fewer are deleted, among them the empty ones that Probe leaves in the
      // logo folder.
      if (size > 10) continue;
      std::error_code gone;
      // remove returns false without an error when the file has already gone, so both results are
      // tested.
      if (!fs::remove(file, gone) || gone) return stop(file.string() + " could not be deleted.");
      deleted.push_back(file.filename().string());
    }
  }
  setPointer(ui::vbDefault);
  return deleted;
}

}  // namespace leaguesetup
