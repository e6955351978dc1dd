// Game export files (".QVX"): the four box-file records of each exported
// game, one game after another, in 30000-byte records. Written here from
// the league's played games; read by the game import.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace exchange {

inline constexpr std::size_t ExportRecordLength = 30000;
inline constexpr int RecordsPerGame = 4;

// A played game offered for export (a row of the export grid).
struct ExportRow {
  int Game = 0;          // record number in "SCORES"
  std::string Score;     // "Visitors 3  Home 2 "
  std::string GameDate;  // month/day/year
  std::string Played;    // the date it was posted
};

// The played games whose visiting team is a team number, newest first.
std::vector<ExportRow> ExportableGames();

// "Export-QV-" + the member name in capitals, "-", the league name, with
// blanks, ":", "?", "/", "\" and "@" left out, four blanks and dateText.
std::string ProposedExportName(const std::string& memberName, const std::string& leagueName,
                               const std::string& dateText);

// Why the typed name cannot be exported to ("" when it can): 5 characters
// or fewer, or not a bare file name.
std::string ExportNameRefusal(const std::string& typedName);

// folder / typed name, ".QVX" appended unless it ends so (any case).
std::filesystem::path ExportPath(const std::filesystem::path& folder, const std::string& typedName);

// Writes the games (results record numbers, in this order) as a new export
// file at path, replacing one of that name only when every box was read.
// False with error set, nothing written, when a game or its box is missing
// or the file cannot be written.
bool WriteExportFile(const std::vector<int>& games, const std::filesystem::path& path, std::string& error);

}  // namespace exchange
