// Importing game export files: games played in another copy of the league
// posted into this one as if played here. Every field of every marked file
// is checked before anything is written; each game is posted whole or not
// at all; a file is removed only when all its games were posted.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "postgame/box_file.h"

namespace exchange {

// The games the import list shows for a file of length bytes, and the
// games the import reads from it (a record counts from 7500 bytes on).
int ListedGameCount(std::uint64_t length);
int ImportGameCount(std::uint64_t length);

// The export files of a folder ("*.QVX*", any case), by name.
struct ImportFileRow {
  std::string Name;
  int Games = 0;
};
std::vector<ImportFileRow> ExportFilesIn(const std::filesystem::path& folder);

// Game g (from 1) of an export file's bytes.
postgame::BoxFile GameOfExportFile(const std::vector<std::uint8_t>& bytes, int g);

// A message of the import: its text and title.
struct ImportMessage {
  std::string Text;
  std::string Title;
};

// A field of the game that this league cannot take (a team, player, slot,
// date or playoff value out of range or not this league's), or nullopt.
std::optional<ImportMessage> BadGameField(const postgame::BoxFile& box);
// Why the game is not posted against the schedule as it stands (already
// played, teams or month not matching), or nullopt.
std::optional<ImportMessage> ScheduleRefusal(const postgame::BoxFile& box, std::uint64_t fileLength);

struct ImportResult {
  bool Stopped = false;  // a file was refused whole: nothing was imported
  int Posted = 0;
  std::vector<std::string> Removed;  // files removed, all their games posted
};

// Imports the files in order, each from its last game to its first, telling
// each refusal. A file without a complete game or with a bad field stops
// the import before anything is written.
ImportResult ImportGameFiles(const std::vector<std::filesystem::path>& files,
                             const std::function<void(const ImportMessage&)>& tell);

}  // namespace exchange
