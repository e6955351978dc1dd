// The program's start: where its folders are, the first-run seeding of the
// program folder, the steps of the main window's initialise and load events
// that are not window layout, and the program's entry for main().
#pragma once

#include <memory>
#include <string>

#include "app/app_state.h"
#include "reports/team_reports/team_grid.h"
#include "teams/roster/roster_texts.h"

namespace app {

class QVMAINMENU;

// Program folder: $VEVUDA_HOME/program, else
// ${XDG_DATA_HOME:-~/.local/share}/vevuda/program. Data root: $VEVUDA_HOME,
// else ${XDG_DATA_HOME:-~/.local/share}/wrqsports-data/vevuda. Installed
// data: $VEVUDA_DATA_DIR, else the data/ folder the program was built from.
ProgramFolders ResolveProgramFolders();
// Keeps the folders and makes the program folder the current one.
void UseProgramFolders(const ProgramFolders& folders);
// Creates the program folder and copies into it the installed files it
// lacks; builds the era table from the shipped league averages when it has
// none. A file that cannot be installed is reported; the start goes on.
void SeedProgramFolder(const ProgramFolders& folders);

// The user phrase file "QVpbp.QVp" shorter than 1000 bytes is replaced by
// the built-in "ZulyPbp" when that is longer than 50000 bytes.
void RepairPhraseFile();
// The data root, "Seasons" and the six media folders; errors ignored.
void CreateDataRootTree();
// The shipped sound effects and default rinks into the data root's "Sounds"
// and "Rinks" folders, keeping files already there; errors ignored.
void InstallShippedMedia();
// PhotoFolder, LogoFolder ... of the data root, with a trailing separator.
void SetMediaFolders();
// The roster's status facts of a player in the game in progress (side 1
// visitors, 2 home; his game slot): hurt or out, ejected, box time.
void FillRosterGameFacts(int side, int slot, teams::PlayerStatusFacts& facts);
// The default player data generator's links: the roster's "&Default
// Ratings" opens it, the window takes the main window's picture.
void InstallRatingsGenerator(const std::string& leaderPicture);
// Seeds the one generator from the time of day.
void SeedRandomFromClock();

// Why no league is in use ("" when one is): none chosen (the program folder
// stands in for it), or the folder chosen or named in the settings is missing
// or holds no league.
std::string NoLeagueReason();
// The load step's loaders in their order: the setup, the league's rules and
// teams, the era table, the setup record, the phrase and pronunciation
// tables, and the team loader's tables of the program folder.
void RunLoaders();
// The active players (teams 1..288 and free agents) of the league's players
// file into the active-player list, in file order, at most 30000.
void BuildActivePlayerList();
// The league's players file into the active-player list, in file order:
// every record, or only the active players. A file of more than 30000 is
// cut there, and the user told.
void ReadPlayersIntoDatabase(bool activeOnly);

// Makes the main window for the program or the screenshot tool: resolves
// and seeds the folders when nobody has, then runs its initialise step.
std::unique_ptr<QVMAINMENU> CreateMainWindow();
// The main window lends its background picture and its label and button
// colours to the other windows (at its load, when its picture is there).
void LendMainWindowLooks(QVMAINMENU& window);
// The program's start: state reset, folders, main window shown.
void StartProgram();
// The draft order, general managers and transactions windows as the main
// window's links (StartProgram installs them).
void InstallDraftOrderLinks();
// Internet play: the session windows, the engine's senders and the Internet
// menu's commands (StartProgram installs them).
void InstallInternetLinks(QVMAINMENU& window);
// The maker's season-data tool as the developer button's link, with the ice
// display test area it shows (StartProgram installs them).
void InstallSeasonDataToolLinks();
// The season folder, team organisation, rules and era windows and the league
// utilities (playoff module, all-star folder, picture names, clean-ups,
// media reinstalls) as the main window's links; the media packages unpack
// through the platform's archives (StartProgram installs them).
void InstallLeagueUtilityLinks(QVMAINMENU& window);
// The main window's commands behind links: they work on the open main window
// (its pointer, its news, its looks at the moment of the click).
void SwitchToPlayoffsCommand();
void CreatePlayoffFolderCommand();
void CreateAllStarFolderCommand();
void CleanLeagueFolderCommand();
void CleanMediaFoldersCommand();
void ReinstallSoundsCommand();
void ReinstallRinksCommand();
void ReinstallLogosCommand();
void ShowLeagueReportsInMainWindowLooks();
void ShowWebSiteOnMainWindowPicture();
// Registers the main window and the about box for showing by name.
void RegisterAppForms();
// During a game, the team reports' status figures of a team in it: ice time,
// rest value and energy from the side that holds the team.
reports::TeamGridLive TeamReportsLiveFigures(int team);

}  // namespace app
