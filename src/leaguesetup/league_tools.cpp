/*
 * Runs the bulk commands that change a whole league at once: season reset, draft, coaching, photo
 * name and team setup tools. Team work goes through ForEachTeamInUse, which brings one team after
 * another into slot 1, applies the change and saves it; player work that needs no team goes
 * straight through the players file with RewritePlayersWhere. Both act on the active league, found
 * through the program state's LeagueFolder. Options are applied in a fixed order inside each
 * command, and several steps depend on it, such as archiving statistics before they are zeroed.
 */
#include "leaguesetup/league_tools.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "league/draft_file.h"
#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "players/history_files.h"
#include "teams/lines/line_members_version.h"
#include "teams/loader/lineup_defaults.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/strategy/strategy_defaults.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "teams/lines/usage_defaults.h"

namespace leaguesetup {

namespace fs = std::filesystem;
using league::PlayerRecord;

namespace {

// Roster places run from 1 to 50 and the loops include both ends; index 0 is not a roster place.
constexpr int kRosterSize = 50;
constexpr int kLineSlots = 30;
constexpr int kDraftPicksCleared = 80;
// A roster place holding 999 names no player record: it is cleared too.
constexpr int kMarkedRosterEntry = 999;

std::string Lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The league folder's files whose names hold this ending after their first
// character ("*.HAL*", "*.flm*").
void DeleteFilesMatching(const std::string& ending) {
  // The ending must be passed in lower case, because only the file name is lowered before the
  // search.
  std::error_code ec;
  const fs::path folder = league::ToPath(league::Program().LeagueFolder);
  std::vector<fs::path> doomed;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = Lower(entry.path().filename().string());
    // Searching from position 1 matches "a.hal" and "a.hal2", but not a file named just ".hal".
    if (entry.is_regular_file(ec) && name.find(ending, 1) != std::string::npos) doomed.push_back(entry.path());
  }
  for (const fs::path& p : doomed) {
    fs::remove(p, ec);
    // The first file that cannot go stops the whole command by exception; files deleted before it
    // are gone. ResetLeague calls this first, so statistics and rosters are then still untouched.
    if (ec) throw league::FileError("The saved game " + p.filename().string() + " could not be deleted.");
  }
}

// Loads every team in use into slot 1, lets change work on it and saves it.
template <class Change>
void ForEachTeamInUse(Change change) {
  // CurrentTeam, SideSlot and GameTeam[1] are left on the last team visited. Only slot 1 is saved,
  // so change must do its player work there; its changes to the team's own record go through the
  // number t it is given.
  auto& p = league::Program();
  for (int t = 1; t <= league::MaxTeams; ++t) {
    if (league::Teams().LeagueTeams(t).InUse != 1) continue;
    p.CurrentTeam = t;
    p.SideSlot = 1;
    p.GameTeam[1] = t;
    teams::LoadTeam(t, 1);
    change(t);
    teams::SaveTeam(t, 1);
  }
}

// Runs change on a copy of each record, numbered from 1, and writes it back only when change
// returns true. A change that alters the copy but returns false has no effect on the file.
template <class Change>
void RewritePlayersWhere(Change change) {
  league::FolderSyncBatch batch;
  league::RecordFile file(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
  const long count = file.Count(league::PlayerCountConstant);
  for (long r = 1; r <= count; ++r) {
    PlayerRecord player = file.Get<PlayerRecord>(r);
    if (change(player)) file.Put(r, player);
  }
  file.Close();
  batch.Finish();
}

// Appends every record of the players file to the current encyclopedia's
// player seasons, each with its team's abbreviation ("FA" outside a team).
void AddSeasonToEncyclopedia() {
  const players::HistoryFiles files = players::CurrentHistoryFiles();
  // The season is read whole inside its own block, which ends the use of the players file before
  // the encyclopedia's file is opened.
  std::vector<PlayerRecord> season;
  {
    league::RecordFile players(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
    const long n = players.Count(league::PlayerCountConstant);
    for (long r = 1; r <= n; ++r) season.push_back(players.Get<PlayerRecord>(r));
  }
  league::RecordFile book(files.Players, league::PlayerRecordLength);
  const long b = book.Count(league::PlayerCountConstant);
  // Records go after the last one: with 200 in the book the first player becomes 201 and the third
  // 203. Nothing looks for a season already there, so a second run adds it again.
  for (std::size_t i = 0; i < season.size(); ++i) {
    PlayerRecord& p = season[i];
    p.EncyclopediaTeam = league::IsTeamNumber(p.TeamCode) ? league::Teams().LeagueTeams(p.TeamCode).Abbrev.str() : "FA";
    book.Put(b + 1 + static_cast<long>(i), p);
  }
  book.Close();
}

// A place is kept only if the roster entry and the player agree: the entry is neither 0 nor 999
// and the player's TeamCode is this team. Otherwise both sides are cleared together, so that no
// half of the link remains.
void CleanRosters() {
  ForEachTeamInUse([](int t) {
    auto& team = league::Teams().LeagueTeams(t);
    for (int i = 1; i <= kRosterSize; ++i) {
      const int entry = team.RosterPlayers(i);
      PlayerRecord& p = teams::Slots().GamePlayers(1, i);
      if (entry != 0 && entry != kMarkedRosterEntry && p.TeamCode == t) continue;
      team.RosterPlayers(i) = 0;
      p.TeamCode = 0;
      p.PlayerNumber = 0;
    }
  });
}

// Lines are held twice, in the slot's two tables and in each player's own positions, and both have
// to be emptied.
void ClearLines(int side) {
  auto& s = teams::Slots();
  for (int p = 1; p <= kRosterSize; ++p) {
    PlayerRecord& player = s.GamePlayers(side, p);
    for (int l = 1; l <= kLineSlots; ++l) {
      s.LineMembers(p, side, l) = 0;
      s.LineMembersB(p, side, l) = 0;
      player.ForwardLinePositions(l) = 0;
      player.DefensePairPositions(l) = 0;
    }
  }
  // Code that writes the line tables directly follows it with this call, here and where a line set
  // is loaded; a new writer needs it too.
  teams::LineMembersChanged();
}

std::string WithoutBlanks(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

}  // namespace

void ResetLeague(const ResetOptions& o, const StatusLine& status) {
  auto& p = league::Program();
  p.NewsStale = "Y";
  p.GameInProgress = "N";
  // A new season's league keeps no saved game or film of the old one.
  DeleteFilesMatching(".hal");
  DeleteFilesMatching(".flm");
  // The season must reach the encyclopedia before zeroSTATS runs, or empty statistics would be
  // stored.
  if (o.AddToEncyclopedia) {
    if (status) status("Adding stats to encyclopedia..");
    AddSeasonToEncyclopedia();
  }
  league::LoadScores();
  if (o.ZeroStatistics) zeroSTATS(status);
  if (o.SetAllActive) SetAllActive();
  if (o.ResetInjuries) leaguesetup::ResetInjuries(status);
  // Rosters are tidied only along with zeroed statistics, and after the steps above have run.
  if (o.ZeroStatistics) CleanRosters();
  // The two options empty a file of the same name in different places: the league folder here, the
  // data root in the next line.
  if (o.LeagueRecords) league::TruncateFile(league::LeagueFile("QVRECORDS"));
  if (o.AllTimeRecords) league::TruncateFile(league::ResolveName(league::ToPath(p.DataRoot), "QVRECORDS"));
  if (status) status("");
  p.NewsStale = "Y";
}

// The separator is cut first so that "Seasons/Demo/" gives the neighbour "Seasons/Demo-Playoffs"
// and not a folder inside the league.
std::string PlayoffFolderOf(const std::string& leagueFolder) {
  return league::WithoutTrailingSeparator(leagueFolder) + "-Playoffs";
}

// The rules stop naming a playoff league before any file is deleted, so that holds even if the
// folder cannot be removed. The result is true when the folder is gone, which includes one that
// never existed.
bool DeletePlayoffFolder() {
  league::TruncateFile(league::LeagueFile("QVPLAYOFF"));
  league::Rules().PlayoffLeagueCreated = 0;
  league::SaveRules();
  const fs::path folder = league::ToPath(PlayoffFolderOf(league::Program().LeagueFolder));
  // The folder's files, then the folder itself: a folder that still holds
  // something (a file that would not go, a folder of its own) stays.
  std::error_code ec;
  if (fs::is_directory(folder, ec)) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ec))
      if (!entry.is_directory(ec)) files.push_back(entry.path());
    for (const fs::path& f : files) fs::remove(f, ec);
    fs::remove(folder, ec);
  }
  return !fs::exists(folder, ec);
}

// Releasing players comes before deleting teams because it visits the teams in use, and after the
// deletion there would be none.
void RunDraftTools(const DraftToolOptions& o) {
  auto& p = league::Program();
  p.GameInProgress = "N";
  if (o.ReleaseAllPlayers) {
    // Membership is stored on both sides, so the players' codes are changed here and the teams'
    // roster places in the loop after it. Players without a team number keep the code they have.
    RewritePlayersWhere([](PlayerRecord& player) {
      if (!league::IsTeamNumber(player.TeamCode)) return false;
      player.TeamCode = league::PlayerTeamCode::FreeAgent;
      return true;
    });
    ForEachTeamInUse([](int t) {
      auto& team = league::Teams().LeagueTeams(t);
      for (int i = 1; i <= kRosterSize; ++i) team.RosterPlayers(i) = 0;
    });
    // The draft files are loaded first so that saving writes back their other contents; just the
    // grid and the log with index 1 are emptied.
    league::LoadDraftFiles();
    auto& d = league::Drafts();
    // Only the first 80 picks of each round: a draft has at most 80 teams.
    for (int round = 1; round <= 35; ++round)
      for (int pick = 1; pick <= kDraftPicksCleared; ++pick) d.DraftGrid(1).PickPlayer(round, pick) = 0;
    d.DraftTakenLog(1) = league::DraftLogTable{};
    league::SaveDraftFiles();
  }
  if (o.DeleteAllTeams) {
    league::ScheduleTables().ScheduleCount = 0;
    league::TruncateFile(league::LeagueFile(league::SafeScheduleFileName(league::Rules().ScheduleFileName)));
    league::TruncateFile(league::LeagueFile(league::TeamsFileName));
    // The loop also blanks the entries at 0 and MaxTeams + 1, on either side of the real team
    // numbers, before the empty table is saved and read back.
    for (int t = 0; t <= league::MaxTeams + 1; ++t) league::Teams().LeagueTeams(t) = league::TeamRecord{};
    league::SaveTeams();
    league::LoadTeams();
  }
}

// The order of the options decides what wins when several are chosen: clearing comes after the
// computer's filling and undoes it, while a loaded line set comes after clearing and stays.
void RunCoachingTools(const CoachingOptions& o) {
  league::Program().GameInProgress = "N";
  ForEachTeamInUse([&o](int t) {
    auto& s = teams::Slots();
    // The scratch marks belong to the shared slots and not to one team, so they are emptied for
    // each team in turn.
    for (int side = 1; side <= 2; ++side)
      for (int i = 0; i <= 51; ++i) s.Scratched(side, i) = 0;
    if (o.DefaultPlayerUsage) {
      for (int i = 1; i <= kRosterSize; ++i) {
        teams::DefaultPlayerUsage(i, 1);
        teams::ResetPlayerUsageLimits(i, 1);
      }
    }
    if (o.ComputerDepth) {
      teams::AutofillGoalieDepth(1, t);
      teams::AutofillForwardDepth(1, t);
      teams::AutofillDefenseDepth(1, t);
      teams::AutofillPowerPlayDepth(1, t);
      teams::AutofillPenaltyKillDepth(1, t);
    }
    if (o.ComputerLines) {
      // The old lines are emptied first, so that autofill starts from blank tables.
      ClearLines(1);
      s.AutofillAllowInactive = 1;
      teams::RunLineAutofill(1, t);
    }
    if (o.ClearDepth) {
      for (int i = 1; i <= kRosterSize; ++i) {
        PlayerRecord& p = s.GamePlayers(1, i);
        p.DepthLW = p.DepthRW = p.DepthC = p.DepthDef = p.DepthGoalie = 0;
        p.DepthPowerPlayLW = p.DepthPowerPlayRW = p.DepthPowerPlayC = p.DepthPowerPlayDef = 0;
        p.DepthPenaltyKillLW = p.DepthPenaltyKillC = p.DepthPenaltyKillRW = 0;
      }
    }
    if (o.ClearLines) ClearLines(1);
    if (o.DefaultStrategy) {
      teams::DefaultCoach(league::GamePlans(t));
      teams::RunDefaultLineStrategy(t, 1);
    }
    if (o.LoadLineSet) {
      // Copies each player's stored set 1 into the slot's tables: forward positions to
      // LineMembers, defense positions to LineMembersB. A place the set does not use overwrites an
      // older one with its stored value.
      for (int i = 1; i <= kRosterSize; ++i) {
        const PlayerRecord& p = s.GamePlayers(1, i);
        for (int l = 1; l <= kLineSlots; ++l) {
          s.LineMembers(i, 1, l) = p.LineSetForwardPositions(1, l);
          s.LineMembersB(i, 1, l) = p.LineSetDefensePositions(1, l);
        }
      }
      teams::LineMembersChanged();
    }
    if (o.ClearAlwaysActive)
      for (int i = 1; i <= kRosterSize; ++i) s.GamePlayers(1, i).AlwaysActiveWhenAvailable = 0;
    if (o.SetStartStop) leaguesetup::SetStartStop(1);
    if (o.RostersToLeagueLimit) {
      // Everyone is made active and unscratched first, so that the adjustment starts from the full
      // roster and not from earlier choices.
      for (int i = 1; i <= kRosterSize; ++i) {
        s.Scratched(1, i) = 0;
        s.GamePlayers(1, i).InactiveFlag = league::PlayerActive;
      }
      // Only the adjustment to the league limits: no rest scratching and
      // no daily-lineup shortcut.
      s.RosterLimitMode = 1;
      teams::AutoDressRoster(1, t);
      // The mode is shared state, so it goes back to 0 before the next team or another caller
      // dresses a roster.
      s.RosterLimitMode = 0;
    }
  });
}

namespace {

// With both year options and 1957, "First" and "Last" become "1957-First_Last-1957" in the first
// format.
std::string JoinedPhotoName(const std::string& f, const std::string& l, int year, const PhotoOptions& o) {
  std::string name;
  switch (o.Format) {
    case PhotoFormat::FirstLast:
      name = f + "_" + l;
      break;
    case PhotoFormat::LastFirst:
      name = l + "_" + f;
      break;
    case PhotoFormat::CommaFirstLast:
      name = f + "," + l;
      break;
    case PhotoFormat::CommaLastFirst:
      name = l + "," + f;
      break;
  }
  if (o.YearPrefix) name = std::to_string(year) + "-" + name;
  if (o.YearSuffix) name += "-" + std::to_string(year);
  return name;
}

}  // namespace

// The question's example is shown whole, without the field's cuts.
std::string PhotoExample(const PhotoOptions& o) { return JoinedPhotoName("First", "Last", 1957, o) + "." + o.Extension; }

// With the extension "jpg", a joined name of 21 characters just fits with its ending; one of 22
// ends in ".jp", and one of 24 keeps only the point.
std::string PhotoFileName(const std::string& first, const std::string& last, int year, const PhotoOptions& o) {
  std::string name = JoinedPhotoName(league::Trim(first), league::Trim(last), year, o);
  // Cut to the field, blanks out, the extension added, cut again: a long
  // name loses its extension's end first.
  constexpr std::size_t kPhotoField = 25;
  // Blanks go after the first cut, so they use up room: 25 characters with one blank among them
  // leave 24. Blanks inside a name vanish as well.
  name = WithoutBlanks(name.substr(0, kPhotoField)) + "." + o.Extension;
  return name.substr(0, kPhotoField);
}

// Codes such as 0, 81 to 98, 100 and those above 180 are refused; AssignPhotoNames leaves the
// photo name of such players as it is.
bool PhotoNamedTeamCode(int code) { return (code >= 1 && code <= 80) || code == 99 || (code >= 101 && code <= 180); }

void AssignPhotoNames(const PhotoOptions& o) {
  RewritePlayersWhere([&o](PlayerRecord& p) {
    if (!PhotoNamedTeamCode(p.TeamCode)) return false;
    p.PhotoFile = PhotoFileName(p.FirstName.str(), p.LastName.str(), p.SeasonYear, o);
    return true;
  });
}

// "Springfield" gives "Springfield1.jpg"; the 1 sets the logo apart from the vertical rink
// picture, which is "Springfield.jpg".
std::string LogoFileOf(const std::string& city) { return league::Trim(city) + "1.jpg"; }
std::string VerticalRinkFileOf(const std::string& city) { return league::Trim(city) + ".jpg"; }
// Takes the vertical name apart at its last four characters: "Springfield.jpg" becomes
// "Springfield-h.jpg". The name always ends in ".jpg", so the subtraction cannot go below zero,
// even for an empty city.
std::string HorizontalRinkFileOf(const std::string& city) {
  const std::string v = VerticalRinkFileOf(city);
  return v.substr(0, v.size() - 4) + "-h." + v.substr(v.size() - 3);
}

// An empty Kind or a Year of 0 or less means that field stays unchanged. Logo and rink names are
// built from the city and stored without checking that such pictures exist.
void RunTeamSetupTools(const TeamSetupOptions& o) {
  league::Program().GameInProgress = "N";
  ForEachTeamInUse([&o](int t) {
    auto& team = league::Teams().LeagueTeams(t);
    if (o.ClearPreviousTeams) {
      for (int i = 1; i <= kRosterSize; ++i) {
        PlayerRecord& p = teams::Slots().GamePlayers(1, i);
        p.OriginalTeam = "";
        p.OriginalTeamMarker = 0;
      }
    }
    if (!o.Kind.empty()) team.Kind = o.Kind;
    if (o.Year > 0) team.SeasonYear = static_cast<league::Integer>(o.Year);
    const std::string city = team.City.str();
    if (o.AssignLogo) team.LogoFile = LogoFileOf(city);
    if (o.AssignRinks) {
      team.VerticalRinkFile = VerticalRinkFileOf(city);
      team.RinkFile = HorizontalRinkFileOf(city);
    }
  });
  if (o.ResetSalaries) {
    // The option only opens and counts the players file: no salary rule
    // goes with it, so no record is changed.
    league::RecordFile file(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
    file.Count(league::PlayerCountConstant);
    file.Close();
  }
}

}  // namespace leaguesetup
