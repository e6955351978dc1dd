// The main window's league utilities: the playoff module and the switch
// between a season and its playoffs, the all-star folder's checks, the
// logo, uniform and rink names of all teams, and the clean-up of the
// league's players file and of the picture folders.
#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "league/team_file.h"
#include "reports/league_reports/all_stars.h"

namespace leaguesetup {

// The season folder of a playoff module ("-Playoffs" taken off); the
// module of a season is PlayoffFolderOf (league_tools.h).
std::string SeasonFolderOfModule(const std::string& moduleFolder);
// Files the module does not receive: box files, halted games, game films.
bool PlayoffModuleLeavesOut(const std::string& fileName);

// "Create Playoff Folder": refused in a module and when one exists; asks
// about unplayed games; then creates the module and makes it active.
void CreatePlayoffFolderCommand();
// Copies the active league into its module (the module's statistics and
// schedule emptied) and makes the module the active league. False, with a
// message, when it could not.
bool CreatePlayoffModule();
// Where the module's making shows its progress ("Creating Playoffs.." and
// more points); the main window installs its mode label.
void SetPlayoffModuleProgress(std::function<void(const std::string&)> show);
// "Switch To Playoffs" and the mode label: between a season and its module.
void SwitchSeasonMode();

// The all-star folder's refusal for the active league, "" when it may be
// made: a playoff module, no games played, already an all-star folder,
// fewer than two divisions.
std::string AllStarRefusal();
// "Create All-Star Folder": after the checks and the question, builds the
// East and West all-star league in LeagueFolder + "-All-Star" and makes it
// active; an existing one is overwritten or, on No, made active unchanged.
void CreateAllStarFolderCommand();

// The division a side starts at: the first division in use at which the
// count of divisions in use passed so far exceeds half of them. Divisions
// below it are East (side 1), the rest West (side 2).
int AllStarSplitDivision(const std::set<int>& divisionsInUse);
inline int AllStarSideOf(int team, int splitDivision) { return league::TeamBlockOf(team) < splitDivision ? 1 : 2; }
// The all-stars of each side in the order they are written (East's first):
// for each side the picks 4 of rankings 1, 2 and 3, 6 of ranking 4 and 3 of
// ranking 6, taking only players whose team code (teamCodeOf a record
// number; 0 for none) is a team of the side, and no player twice.
struct AllStarChoice {
  int Side = 0;
  int PlayerRecordNumber = 0;  // in the league's players file
};
std::vector<AllStarChoice> ChooseAllStars(const reports::AllStarTable& table, int splitDivision,
                                          const std::function<int(int)>& teamCodeOf);
// Writes the all-star league into folder (made already): its players
// renumbered 1.. in choice order, the East and West teams, the rules with
// one group "All-Stars", empty results, ticker and playoffs. Every file goes
// in whole through a temporary file. false, with the reason, when not done.
bool WriteAllStarFolder(const std::filesystem::path& folder, const std::vector<AllStarChoice>& choices,
                        std::string& error);

// Names of a team's pictures from its city. The logo takes the first name
// whose file (logoSize) has 100 bytes or more; with none, city + ".jpg" and
// found false.
struct LogoNames {
  std::string Logo, RoadUniform, HomeUniform;
  bool Found = false;
};
LogoNames LogoNamesFor(const std::string& city, const std::function<long long(const std::string&)>& logoSize);
struct RinkNames {
  std::string Vertical, Horizontal;
};
RinkNames RinkNamesFor(const std::string& city);
// The two commands over every team in use, then "Assignment Complete!". The
// size probes make a missing picture file empty in its folder; a team whose
// logo is not found is told of before it is saved.
void AssignLogos();
void AssignRinks();

// "Clean League Folder": the players file keeps every player a roster of a
// team in use lists and every free agent; every other record (a second
// copy, a former player, combined totals, a record of no team) is dropped.
// The kept ones are numbered 1, 2, ... in file order, and his own team's
// roster follows each one's new number. The file is written anew and
// swapped in. Returns the number of records dropped, -1 when not done.
// pointer (when given) sets the window's mouse pointer: the hourglass from
// the answer Yes until the work is done, before any closing message.
int CleanLeagueFolder(bool ask = true, const std::function<void(int)>& pointer = {});
// "Clean Logo, Photo, Uniform Folders": deletes pictures of 10 bytes or
// less; the first error ends it. Returns the files deleted. pointer as for
// CleanLeagueFolder.
std::vector<std::string> CleanMediaFolders(bool ask = true, const std::function<void(int)>& pointer = {});

}  // namespace leaguesetup
