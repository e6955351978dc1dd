// Shared state of the main window module: the active-player list, the
// folders the program was started with and the window's own shared values.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "league/player_record.h"
#include "league/program_state.h"

namespace app {

class GameLink;

// The most entries the active-player list holds.
inline constexpr int MaxActivePlayers = 30000;

// The league's active players (teams 1..288 and free agents), whole
// records in the players file's order. Start-up builds it; some menu
// commands reload or empty it for the windows they open.
struct ActivePlayerState {
  // Entries 1..PlayerCount; element 0 is never used.
  std::vector<league::PlayerRecord> PlayerDatabase = std::vector<league::PlayerRecord>(1);
  int PlayerCount = 0;
};

ActivePlayerState& ActivePlayers();
// Entry n (1..PlayerCount) of the active-player list.
league::PlayerRecord& PlayerDatabase(int n);
// Empties the list (PlayerCount 0).
void ClearPlayerDatabase();
// Appends a record; false when the list is full.
bool AddToPlayerDatabase(const league::PlayerRecord& player);

// The developer folder (the developer button opens the season-data tool only
// while it exists).
using league::DeveloperFolder;

// Where the program keeps its files, resolved once at start.
struct ProgramFolders {
  std::filesystem::path ProgramFolder;  // setup, era table, phrase files, media packages
  std::filesystem::path DataRoot;       // "Seasons" and the media folders
  std::filesystem::path InstalledData;  // the installed data/ folder that seeds the program folder
};

struct MainWindowState {
  ProgramFolders Folders;
  // The opening screen's font size of its standings and leader lines. The
  // setup file has no field for it yet, so it keeps its default.
  int OpeningFontSize = 12;
  // The designed back colour of the main buttons.
  long ButtonNormalColor = 0;
  // Schedule game of each row (1..999) of the opening screen's upcoming-games
  // grid; the opening screen's news fill it.
  std::array<int, 1000> UpcomingGameRows{};
  // The first-run media step is tried once per run; a failure is retried at
  // the next start, not after every window.
  bool MediaStepTried = false;
  // Test doubles for links, by Link value; a link without one opens its own window.
  std::map<int, std::function<void()>> LinkHandlers;
  // The zip service that unpacks the media packages; empty: none yet.
  std::function<bool(const std::filesystem::path&, const std::filesystem::path&)> Unpacker;
  // The game flow's link; nullptr: the default one.
  GameLink* Game = nullptr;
};

MainWindowState& MainWindowData();

void ResetAppState();

}  // namespace app
