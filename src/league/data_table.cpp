/*
 * Reads a separated text table into numbered lines of trimmed fields and turns bad input into a
 * FileError that names the file and line. ReadDataTable checks only the field count; its callers
 * pass single fields to ParseWhole with the kept line number, so range errors point at the same
 * place.
 */
#include "league/file_door.h"
#include "league/data_table.h"

#include <charconv>
#include <fstream>

#include "league/record.h"
#include "league/record_file.h"

namespace league {

std::vector<std::string> SplitTrimmed(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    // Empty parts are kept: "a||b" gives three fields and an empty text gives one, so the field
    // count shows what the line really holds.
    parts.push_back(
        Trim(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

void DataTableError(const std::filesystem::path& path, int line, const std::string& message) {
  throw FileError(path.filename().string() + ", line " + std::to_string(line) + ": " + message);
}

std::vector<DataLine> ReadDataTable(const std::filesystem::path& path, std::size_t fieldCount) {
  std::vector<DataLine> lines;
  DoorStream in(path, kTextFileMostBytes, false);
  if (!in) {
    // Only a file that does not exist counts as an empty table; a refused or unreadable one
    // throws.
    if (in.Refusal().empty() && !std::filesystem::exists(path)) return lines;
    throw FileError(in.Refusal().empty() ? "Cannot read \"" + path.string() + "\"" : in.Refusal());
  }
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    // Skipped lines count too, so the number matches what an editor shows.
    ++number;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    const std::string trimmed = Trim(text);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    DataLine line{number, SplitTrimmed(trimmed, '|')};
    if (line.Fields.size() != fieldCount)
      DataTableError(path, number,
                     "expected " + std::to_string(fieldCount) + " fields separated by \"|\", found " +
                         std::to_string(line.Fields.size()));
    lines.push_back(std::move(line));
  }
  // getline stops at a read error as it does at the end, so without this test a cut-off table
  // would pass as whole.
  if (in.bad()) throw FileError("Cannot read \"" + path.string() + "\"");
  return lines;
}

long ParseWhole(const std::filesystem::path& path, int line, std::string_view text, long lo, long hi,
                const char* what) {
  long value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // from_chars takes a minus sign but no plus.
  if (!text.empty() && *first == '+') ++first;
  const auto [end, ec] = std::from_chars(first, last, value);
  // The end test refuses trailing characters: "12x" parses as 12 but stops at the x.
  if (text.empty() || ec != std::errc() || end != last || value < lo || value > hi)
    DataTableError(path, line,
                   std::string(what) + " must be a whole number from " + std::to_string(lo) + " to " +
                       std::to_string(hi) + ", found \"" + std::string(text) + "\"");
  return value;
}

}  // namespace league
