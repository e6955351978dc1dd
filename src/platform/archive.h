// Reading zip archives that come from outside the program (season archives,
// media packages): listing their entries and extracting them into one
// folder without letting any entry land outside it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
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

// What an extraction takes: entries it leaves out, and the most it writes.
// The bounds lie far above any league or media package.
struct ExtractRules {
  // True for a file name (folder parts dropped) the extraction leaves out.
  std::function<bool(const std::string&)> Skip;
  std::uint64_t MostEntryBytes = std::uint64_t{256} << 20;
  std::uint64_t MostBytes = std::uint64_t{2} << 30;
};

// Extracts every file entry into folder under its file name (folder parts
// dropped), replacing a file of that name, and returns the names written in
// archive order. Every entry is checked first, and the archive refused with
// nothing written: an unsafe name, two entries that would land on one file
// name (any case, trailing blanks and dots aside), an entry or all of them
// together larger than the rules allow. A failed read or write, or an entry
// whose extracted size differs from its stored size (the extraction stops
// once it is past it), is ArchiveError; the file being written is removed,
// files written before it stay (callers extract into a new folder and
// remove it on failure).
std::vector<std::string> ExtractFlat(const std::filesystem::path& zipFile, const std::filesystem::path& folder,
                                     const ExtractRules& rules = {});

// Writes a new zip file holding each of files under its bare file name (in
// this order, a name met again skipped), replacing a file of that name only
// once the whole archive is written. ArchiveError, the old file kept, when a
// file cannot be read or the archive cannot be written.
void WriteArchive(const std::filesystem::path& zipFile, const std::vector<std::filesystem::path>& files);

}  // namespace platform
