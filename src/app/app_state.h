// Shared state of the main window module: the folders the program was
// started with and the window's own shared values.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "league/active_player_state.h"
#include "league/program_state.h"

namespace app {

class GameLink;

// The active-player list is the league module's (league::ActivePlayers).
using league::ActivePlayers;
using league::ActivePlayerState;
using league::AddToPlayerDatabase;
using league::ClearPlayerDatabase;
using league::MaxActivePlayers;
using league::PlayerDatabase;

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
