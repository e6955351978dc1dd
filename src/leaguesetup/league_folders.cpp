/*
 * Makes, copies, activates and deletes the folders that hold a league each. The functions share
 * one state, the program's LeagueFolder: whatever names a league file while it is changed works in
 * the new folder. Creating a blank league runs as a callback inside BuildLeagueIn, which switches
 * LeagueFolder first, activates the folder on success, and on failure puts the old league back and
 * clears away what was added. Copying works on plain paths and switches only at the end, through
 * ActivateLeague. Refusals come back as a FolderResult with a text; one with empty texts means the
 * command stopped without anything to show.
 */
#include "leaguesetup/league_folders.h"

#include <algorithm>
#include <system_error>

#include "league/file_door.h"
#include "league/active_player_state.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"

namespace leaguesetup {

namespace fs = std::filesystem;

fs::path SeasonsFolder() { return league::ToPath(league::Program().DataRoot) / "Seasons"; }

// Joining an empty name onto the path is what adds the final separator.
std::string SeasonsFolderLabel() { return (SeasonsFolder() / "").string(); }

// Reports the first problem met. Characters are compared as unsigned, since a signed char would
// make the bytes of accented letters negative and so refuse them as control characters.
std::string FolderNameProblem(const std::string& name) {
  if (name.empty()) return "You must enter a new folder name!";
  if (name == "." || name == "..") return "\"" + name + "\" is not a folder name.";
  for (const char c : name) {
    if (c == '/' || c == '\\')
      return "The folder name must be a name inside the seasons folder, without \"" + std::string(1, c) + "\".";
    // Only a separator or a control character is refused: every other
    // character is an ordinary file name's here.
    if (static_cast<unsigned char>(c) < 32) return "A folder name may not hold a control character.";
  }
  return "";
}

// Hidden dot files count here, unlike in the check CreateBlankLeague makes before it asks about
// overwriting.
bool HoldsFiles(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return false;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec)) return true;
  return false;
}

// The setup is saved before anything is reloaded, so a failed save only needs the folder name put
// back: teams and rules in memory are still those from before the call.
bool ActivateLeague(const fs::path& folder) {
  const std::string before = league::Program().LeagueFolder;
  if (!league::SetLeagueFolder(folder.string())) return false;
  if (!league::SaveSetup()) {
    league::Program().LeagueFolder = before;
    return false;
  }
  league::LoadSetup();
  league::LoadTeams();
  league::LoadRules();
  return true;
}

// BuildLeagueIn takes this list before a build starts; RemoveFailedBuild later compares against it
// to tell added entries from old ones.
std::vector<std::string> FolderEntryNames(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) names.push_back(entry.path().filename().string());
  return names;
}

// With madeHere false an empty before marks everything in the folder as added, so a caller must
// pass the real list for a folder that already existed. The comparison is by name alone: a file
// rewritten under its old name stays as rewritten.
void RemoveFailedBuild(const fs::path& folder, bool madeHere, const std::vector<std::string>& before) {
  std::error_code ec;
  if (madeHere) {
    fs::remove_all(folder, ec);
    return;
  }
  // What stood there before the build is the user's: it stays.
  std::vector<fs::path> added;
  // The paths are gathered first and removed afterwards, so the folder does not change while it is
  // being listed.
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (std::find(before.begin(), before.end(), entry.path().filename().string()) == before.end())
      added.push_back(entry.path());
  for (const fs::path& path : added) fs::remove_all(path, ec);
}

namespace {

// Red, green and blue all 255 in the packing BlankTeamColour uses: 255 + 256 * 255 + 65536 * 255.
constexpr long kWhite = 16777215;

std::string Upper(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// The folder is switched before build runs, so ActivateLeague's own fallback would only return to
// the new folder. The name kept in before is therefore needed to get back to the league that was
// open.
FolderResult BuildLeagueIn(const fs::path& folder, bool madeHere, const std::function<FolderResult()>& build,
                           bool reused) {
  auto& p = league::Program();
  const std::string before = p.LeagueFolder;
  const std::vector<std::string> held = madeHere ? std::vector<std::string>{} : FolderEntryNames(folder);
  // LeagueFolder goes back first, because the two loads must read the former league and not the
  // failed one. A reused folder is left as the build left it.
  auto restore = [&] {
    p.LeagueFolder = before;
    if (!reused) RemoveFailedBuild(folder, madeHere, held);
    league::LoadTeams();
    league::LoadRules();
  };
  try {
    p.LeagueFolder = folder.string();
    FolderResult r = build();
    if (!r.Ok || !ActivateLeague(folder)) {
      restore();
      // Only a build that succeeded gets this text; a failed build keeps its own message.
      if (r.Ok) r = {false, "The league could not be made the active league.", "League Not Created"};
    }
    return r;
  } catch (const std::exception& e) {
    restore();
    return {false, std::string("The league could not be created:\r") + e.what(), "League Not Created"};
  }
}

// Two divisions of three teams give 1, 2, 3, 13, 14, 15: each division starts a new block of 12
// and leaves the rest of its block unused. Counts above 8 divisions or 10 teams are cut to those
// limits, and a count below 1 gives an empty list.
std::vector<int> BlankLeagueTeamNumbers(int divisions, int teamsPerDivision) {
  std::vector<int> numbers;
  if (divisions < 1 || teamsPerDivision < 1) return numbers;
  for (int d = 1; d <= std::min(divisions, 8); ++d)
    for (int k = 1; k <= std::min(teamsPerDivision, 10); ++k) numbers.push_back(league::TeamBlockSize * (d - 1) + k);
  return numbers;
}

// A draw of 210, 220, 30 has two parts above 200 and is thrown away whole; 210, 100, 30 is kept
// and gives 210 + 25600 + 1966080 = 1991890. Separate statements fix the order in which draw is
// called.
long BlankTeamColour(const std::function<int()>& draw) {
  int r = 0, g = 0, b = 0;
  do {
    r = draw();
    g = draw();
    b = draw();
  } while ((r > 200) + (g > 200) + (b > 200) >= 2);
  return r + 256L * g + 65536L * b;
}

// All refusals and both questions come before the folder is created. Without a confirm callback a
// folder that holds files is never reused.
FolderResult CreateBlankLeague(const std::string& typed, int divisions, int teamsPerDivision, int year,
                               const std::function<bool(const std::string&)>& confirm) {
  // Leading blanks stay in the folder and league name; trailing ones are
  // cut from the folder, as every league path here is read without them
  // (the league's files would be looked for in another folder). The closing
  // message shows the name as typed.
  const std::string name = league::RTrim(typed);
  if (league::Trim(name).empty()) return {false, "You Must Specify A Folder Name!", "Invalid Choice!"};
  if (const std::string problem = FolderNameProblem(name); !problem.empty()) return {false, problem, "Invalid Choice!"};
  const fs::path folder = SeasonsFolder() / name;
  std::error_code ec;
  if (fs::exists(folder, ec) && !fs::is_directory(folder, ec))
    return {false, folder.string() + "\r\rAlready Exists!\r\rIt is a file, not a folder.", "Invalid Choice!"};
  if (!league::LeagueFolderFits(folder.string()))
    return {false, "The folder path is longer than the 70 characters the setup keeps:\r" + folder.string(),
            "Invalid Choice!"};
  // Only a folder holding a file that is not hidden (a dot file) is asked about.
  bool reused = false;
  if (fs::is_directory(folder, ec))
    for (const auto& entry : fs::directory_iterator(folder, ec))
      if (entry.is_regular_file(ec) && entry.path().filename().string().front() != '.') reused = true;
  if (reused) {
    const std::string shown = (folder / "").string() + "\r\rAlready Exists!\r\r";
    if (!confirm || !confirm(shown + "Overwrite Teams And Players?")) return {false, "", ""};
    if (!confirm(shown + "Please Confirm!\r\rWARNING: Overwrite Teams And Players?")) return {false, "", ""};
  }
  // This must be read before create_directories, after which the folder exists either way. A wrong
  // true here would let a failed build remove a folder that was there before.
  const bool made = !fs::exists(folder, ec);
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec))
    return {false, "The folder " + folder.string() + " could not be created.", "Invalid Choice!"};

  // While this runs LeagueFolder already names the new folder, but the rules in memory are still
  // those of the former league until ResetRules.
  return BuildLeagueIn(folder, made, [&]() -> FolderResult {
    auto& sked = league::ScheduleTables();
    sked.ScheduleCount = 0;
    sked.PlayedGamesCount = 0;
    for (int side = 0; side <= 2; ++side)
      for (int i = 0; i <= 51; ++i) teams::Slots().GamePlayers(side, i) = league::PlayerRecord{};
    league::ClearPlayerDatabase();
    // The schedule file emptied is the one the rules in memory name (the
    // league active before); the new rules then name the default.
    auto& oldRules = league::Rules();
    const std::string schedule = league::SafeScheduleFileName(oldRules.ScheduleFileName.str());
    oldRules.ScheduleFileName = schedule;
    for (const std::string& file : {std::string(league::PlayersFileName), std::string(league::TeamsFileName), schedule,
                                    std::string(league::kRulesFileName), std::string(league::ResultsFileName)})
      league::TruncateFile(league::LeagueFile(file));
    // The league's own settings follow the reset and the load, so that neither can replace them,
    // and are saved before the teams are set up.
    league::ResetRules();
    league::LoadRules();
    auto& rules = league::Rules();
    rules.LeagueName = name;
    rules.RegulationPeriods = 2;
    rules.PeriodMinutes = 20;
    rules.Injuries = 1;
    rules.ScheduleFileName = league::DefaultScheduleFileName;
    league::SaveRules();
    league::LoadTeams();
    int n = 0;
    // The running number n ignores the gaps between blocks: with three teams per division, team
    // number 13 is named "Team 4".
    for (int t : BlankLeagueTeamNumbers(divisions, teamsPerDivision)) {
      league::TeamRecord& team = league::Teams().LeagueTeams(t);
      const std::string city = "Team " + std::to_string(++n);
      team.City = city;
      team.Nickname = city;
      team.Abbrev = city.substr(0, 3);
      team.SeasonYear = static_cast<league::Integer>(year);
      team.InUse = 1;
    }
    league::SaveTeams();
    league::LoadTeams();
    auto& p = league::Program();
    p.GameInProgress = "N";
    // The second pass goes through the team slot: each team is loaded, coloured and saved again.
    // Colours are set after LoadTeam and before SaveTeam, and numbers between the blocks are
    // skipped as not in use.
    for (int t = 1; t <= league::MaxTeams; ++t) {
      if (league::Teams().LeagueTeams(t).InUse != 1) continue;
      p.CurrentTeam = t;
      p.SideSlot = 1;
      p.GameTeam[1] = t;
      teams::LoadTeam(t, 1);
      league::TeamRecord& team = league::Teams().LeagueTeams(t);
      // Subtracting 1 moves the draw to 0 to 255, the range of one colour byte.
      team.HomeForeColor = BlankTeamColour([] { return league::RandomInt(256) - 1; });
      team.HomeBackColor = kWhite;
      // The road colours are the home colours swapped, so the drawn colour is paired with white
      // both times; the limit on bright parts keeps it from coming close to white.
      team.RoadBackColor = team.HomeForeColor;
      team.RoadForeColor = kWhite;
      team.ThirdColor = 0;
      teams::SaveTeam(t, 1);
    }
    p.NewsStale = "Y";
    return {true, Upper(typed) + " Created!", "New League Folder Created!"};
  }, reused);
}

// Files of the same name in the target are replaced, and other files already there stay.
FolderResult CopyLeague(const std::string& typed, const std::function<bool()>& confirmOverwrite,
                        const std::function<void()>& tellNoFiles) {
  const std::string targetText = league::RTrim(typed);
  const fs::path source = league::ToPath(league::WithoutTrailingSeparator(league::Program().LeagueFolder));
  const fs::path target = league::ToPath(league::WithoutTrailingSeparator(targetText));
  std::error_code ec;
  if (targetText.empty()) return {false, "You must enter a folder to copy to!", "Copy Data Base"};
  // A path naming a file, or ending with a separator and naming a folder
  // that holds files, is refused; without the separator such a folder is
  // asked about below.
  const bool endsWithSeparator = targetText.back() == '/' || targetText.back() == '\\';
  if ((fs::exists(target, ec) && !fs::is_directory(target, ec)) || (endsWithSeparator && HoldsFiles(target)))
    return {false, targetText + " already exists!", kFolderExistsTitle};
  // Comparing the folders themselves also catches another spelling of the same path or a link to
  // it. It is asked only for a target that exists, as a missing one cannot be compared.
  if (fs::exists(target, ec) && fs::equivalent(source, target, ec))
    return {false, "The league cannot be copied onto itself!", "Copy Data Base"};
  if (!league::LeagueFolderFits(target.string()))
    return {false, "The folder path is longer than the 70 characters the setup keeps:\r" + target.string(),
            "Copy Data Base"};
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(source, ec))
    if (entry.is_regular_file(ec)) files.push_back(entry.path());
  if (files.empty() && tellNoFiles) tellNoFiles();
  // A missing callback counts as a no.
  if (HoldsFiles(target) && !(confirmOverwrite && confirmOverwrite())) return {false, "", ""};
  const bool made = !fs::exists(target, ec);
  fs::create_directories(target, ec);
  if (!fs::is_directory(target, ec))
    return {false, "The folder " + target.string() + " could not be created.", "Copy Data Base"};
  for (const fs::path& file : files) {
    league::CopyFileTo(file, target / file.filename(), ec);
    // The first failed copy ends the command before ActivateLeague, so LeagueFolder never changed.
    // Only a folder made by this call is removed; in an older one the files copied so far remain.
    if (ec) {
      if (made) RemoveFailedBuild(target, true);
      return {false,
              file.filename().string() + " could not be copied:\r" + ec.message() + "\rThe active league stays " +
                  source.string() + ".",
              "Copy Data Base"};
    }
  }
  if (!ActivateLeague(target)) {
    if (made) RemoveFailedBuild(target, true);
    return {false, "The copy could not be made the active league.", "Copy Data Base"};
  }
  return {true, "", ""};
}

// Both paths are resolved before they are compared, so a path that climbs out with ".." or through
// a link is judged by where it really leads.
std::string DeletionProblem(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return "Double-Click A Valid Season Folder!";
  const fs::path seasons = fs::weakly_canonical(SeasonsFolder(), ec);
  const fs::path below = fs::weakly_canonical(folder, ec).lexically_relative(seasons);
  // The relative path is "." for the seasons folder itself and starts with ".." for a folder
  // outside it; it is empty when no relative path exists, as between two drives.
  if (ec || below.empty() || below == "." || *below.begin() == "..") return "Double-Click A Valid Season Folder!";
  const fs::path active = league::ToPath(league::WithoutTrailingSeparator(league::Program().LeagueFolder));
  if (fs::equivalent(folder, active, ec)) return "You Can't Delete The Active League Folder!";
  // The text comparison without regard to case still refuses the active league when the folders
  // could not be compared on disk, at the price of refusing a folder whose name differs only in
  // case.
  std::string a = active.lexically_normal().string(), f = folder.lexically_normal().string();
  if (Upper(a) == Upper(f)) return "You Can't Delete The Active League Folder!";
  return "";
}

// The checks are made again here, so a caller need not have asked DeletionProblem first.
// Sub-folders are not entered: one left inside makes the last remove fail, since it takes only an
// empty folder.
FolderResult DeleteLeagueFolder(const fs::path& folder) {
  if (const std::string problem = DeletionProblem(folder); !problem.empty())
    return {false, problem, "Invalid Selection!"};
  std::error_code ec;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec)) files.push_back(entry.path());
  if (ec) return {false, "", ""};
  for (const fs::path& file : files)
    if (!fs::remove(file, ec) || ec) return {false, "", ""};
  if (!fs::remove(folder, ec) || ec) return {false, "", ""};
  return {true, "", ""};
}

}  // namespace leaguesetup
