// Plain-text tables shipped in the program folder and read at start-up:
// one entry a line, fields separated by "|", blanks around a field ignored,
// empty lines and lines starting with "#" skipped. Text is Windows-1252.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace league {

struct DataLine {
  int Number = 0;  // line number in the file, for messages
  std::vector<std::string> Fields;
};

// The entries of a table file; a missing file has none. A line with another
// number of fields than `fieldCount` is a league::FileError naming the file
// and the line.
std::vector<DataLine> ReadDataTable(const std::filesystem::path& path, std::size_t fieldCount);

// A FileError "<file>, line <n>: <message>".
[[noreturn]] void DataTableError(const std::filesystem::path& path, int line, const std::string& message);

// A whole number lo..hi, or a DataTableError naming `what`.
long ParseWhole(const std::filesystem::path& path, int line, std::string_view text, long lo, long hi, const char* what);

// Splits on a separator, each part trimmed of blanks.
std::vector<std::string> SplitTrimmed(std::string_view text, char separator);

}  // namespace league
