// Program-wide variables: folders, the team and slot the team operations work
// on, the league date and the game-launch flags that the loaders read.
#pragma once

#include <array>
#include <filesystem>
#include <string>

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

  // Team operations' inputs.
  int CurrentTeam = 0;  // league team 1..288
  int SideSlot = 0;     // team slot 0..2
  std::array<int, 3> GameTeam{};  // league team of each side (1 visitors, 2 home)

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

  // Shared message string and scratch yes/no of the windows.
  std::string MessageText;
  int OkFlag = 0;
};

ProgramState& Program();
void ResetProgramVars();

// A stored folder text as a path (a backslash in a stored name is a separator).
std::filesystem::path ToPath(const std::string& stored);

// Finds name inside folder without regard to letter case; when no file of
// any spelling exists, the path with the name as given (to be created).
std::filesystem::path ResolveName(const std::filesystem::path& folder, const std::string& name);

// A file of the active league folder / of the current (program) folder.
std::filesystem::path LeagueFile(const std::string& name);
std::filesystem::path ProgramFile(const std::string& name);

}  // namespace league
