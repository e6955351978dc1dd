// Program-wide variables: folders, the team and slot the team operations work
// on, the league date and the game-launch flags that the loaders read.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace league {

struct ProgramState {
  // Folders. LeagueFolder has no trailing separator.
  std::string LeagueFolder;
  std::string ProgramFolder;
  // The folder bare file names resolve against; always ProgramFolder
  // between operations (the process never changes its own folder).
  std::string CurrentFolder;
  std::string DataRoot;
  std::string PhotoFolder, LogoFolder, RinkFolder, SoundFolder, UniformFolder, ArenaFolder;
  std::string RecordsFolder;  // alias RecordBookFolder
  // The player import browses other leagues through LeagueFolder: the
  // active league's folder is kept here while its window is open (empty
  // otherwise). ImportTargetTeam: the team a player or team import fills.
  std::string SavedLeagueFolder;
  int ImportTargetTeam = 0;

  // Team operations' inputs.
  int CurrentTeam = 0;  // league team 1..288
  int SideSlot = 0;     // team slot 0..2
  int SelectedPlayer = 0;  // roster slot the player card or roster window shows (0 = none)
  std::array<int, 3> GameTeam{};  // league team of each side (1 visitors, 2 home)
  // The player list a window leaves for the player card and the player
  // editor: entries 1..FormModeA are roster slots in that window's order.
  // The roster window keeps its grid rows here; an opener that sets no list
  // leaves the last one.
  std::array<int, 101> RosterSlotTable{};
  int FormModeA = 0;

  // League date: season month (1 September .. 12 August) and day.
  int TodayMonth = 0;
  int TodayDay = 0;
  int TodayYear = 0;
  int SelectedMonth = 0;
  int SeasonYear = 0;

  // Game launch state.
  std::string GameInProgress = "N";
  std::string GameType = "L";      // "E" exhibition, "L" league
  std::string PlayoffGame = "N";
  int PlayoffRound = 0;
  int PlayoffSeries = 0;
  std::array<std::string, 3> SideControl{"C", "C", "C"};  // "H" human, "C" computer
  std::string GameBoxFlag = "N";
  int SelectedGame = 0;
  std::string InternetGame = "N";
  std::string InternetClient = "N";  // "Y" on the client of an internet game
  // "Y" once the game screen has been shown (or a play run) for the game in
  // progress; the game flow sets "N" when it prepares a game.
  std::string GameScreenShown = "N";
  std::string NewsStale = "N";
  int StatSet = 1;  // 1 Real, 2 Replay, 3 the game in progress
  // 1 while the player card holds the chosen encyclopedia's names in memory;
  // the encyclopedia window's choice of an encyclopedia sets 0, so the card
  // reads them again.
  int EncyclopediaLoaded = 0;

  // Set by the main window's game launches for the windows that pick and
  // play the games.
  int ScenarioGame = 0;             // 1: the exhibition being chosen is a scenario
  int AutoPlayActive = 0;           // 1 while the season console is open from the main window
  int GameLaunchFlag = 0;           // 1 just before a launch shows the game screen
  int GameEndWordA = 0;             // 1 once the game-over window has come up
  int SkipGameOverWindow = 0;       // 1: the game's end shows neither the game-over window nor the box
  std::string BoxFileName;          // box file of the league folder to load or store
  int PreviewPlayChoice = 0;        // 1: the upcoming-game preview chose "Play Now!"
  int PlayoffGameNumber = 0;
  int PlayoffFlags = 0;

  // Internet session (set by the session windows).
  std::string InternetHost = "N";
  int RemoteSlot = 0;  // side the remote player coaches, 0 = none

  // 1 makes the opening screen's repaint do nothing (report producers set it).
  int ReportFlagA = 0;

  // Set by the main window's menu commands for the windows they open.
  // The leader boards' tab last chosen (0..8); 99: their next activation
  // opens on the first tab.
  int LeaderBoardTab = 0;
  int DraftStartTeam = 0;          // 0 = none chosen
  int RecapsSkipActivation = 0;    // 1: the recaps window's next activation does nothing
  std::string TeamEditorScope;     // "LEAGUE" any team, "TEAM" the team in hand
  std::string ReportKind;          // report-kind keyword of the report pipeline
  std::string StandingsDateLabel;  // printed after " Standings" when longer than 3 characters
  // Season folder names of the opening screen's list, entries 1..998 (0 and 999 stay empty).
  std::array<std::string, 1000> SeasonFolderNames;

  // Shared message string and scratch yes/no of the windows.
  std::string MessageText;
  int OkFlag = 0;
};

// A header-defined variable: a file's static objects that reach it come after
// it, so it is ready for them; no call pays a first-use check.
inline ProgramState TheProgram;
inline ProgramState& Program() { return TheProgram; }
void ResetProgramVars();

// A stored folder text as a path (a backslash in a stored name is a separator).
std::filesystem::path ToPath(const std::string& stored);

// A folder text without trailing separators ("\" or "/"); a bare "/" stays.
std::string WithoutTrailingSeparator(std::string folder);

// The folder of the program folder whose presence turns the maker's tools
// on (the season-data tool, the console's team-selection frame).
inline constexpr char DeveloperFolder[] = "SeasonDataTools";
bool DeveloperFolderPresent();

// Finds name inside folder without regard to letter case; when no file of
// any spelling exists, the path with the name as given (to be created).
std::filesystem::path ResolveName(const std::filesystem::path& folder, const std::string& name);

// A name of one file inside its folder: not empty, not "." or "..", without
// a "/" or a control character. Everything else ("Smith Jr..jpg", "a\b",
// "x:y", "CON") is an ordinary name on this system.
bool IsPlainFileName(std::string_view name);
// ResolveName for a plain file name taken as it stands: a backslash in it is
// part of the name, not a separator.
std::filesystem::path ResolvePlainName(const std::filesystem::path& folder, const std::string& name);

// A file of the active league folder / of the current (program) folder.
std::filesystem::path LeagueFile(const std::string& name);
std::filesystem::path ProgramFile(const std::string& name);

}  // namespace league
