// Reading zip archives that come from outside the program (season archives,
// media packages): listing their entries and extracting them into one
// folder without letting any entry land outside it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class ArchiveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ArchiveEntry {
  std::string Name;  // as stored, folder parts included
  std::uint64_t Size = 0;
  bool IsFolder = false;
};

// The entries of a zip file; ArchiveError when it cannot be opened or read.
std::vector<ArchiveEntry> ListArchive(const std::filesystem::path& zipFile);

// False for an entry name that could reach outside a target folder: a ".."
// part, an absolute path ("/" or "\" first), a drive letter ("C:"), or an
// empty name. Both "/" and "\" count as separators.
bool IsSafeEntryName(const std::string& name);

// The entry's file name without its folder parts ("" for a folder entry).
std::string EntryFileName(const std::string& name);

// Extracts every file entry into folder under its file name (folder parts
// dropped), replacing a file of that name, and returns the names written in
// archive order. Every entry name is checked first: when one is unsafe the
// archive is refused and nothing is written. A failed read or write, or an
// entry whose extracted size differs from its stored size, is ArchiveError;
// the file being written is removed, files written before it stay (callers
// extract into a new folder and remove it on failure).
std::vector<std::string> ExtractFlat(const std::filesystem::path& zipFile, const std::filesystem::path& folder);

// Writes a new zip file holding each of files under its bare file name (in
// this order, a name met again skipped), replacing a file of that name only
// once the whole archive is written. ArchiveError, the old file kept, when a
// file cannot be read or the archive cannot be written.
void WriteArchive(const std::filesystem::path& zipFile, const std::vector<std::filesystem::path>& files);

}  // namespace platform
