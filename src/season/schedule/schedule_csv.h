// The schedule as a comma-separated file of month name, day, visitor and
// home, one game a line, and its import back into the league's schedule.
#pragma once

#include <array>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace season {

using CsvRow = std::vector<std::string>;

// The fields of a file: separated by commas and line ends, blanks before a
// field skipped, quotes removed ("" inside quotes is one quote), blank
// lines and a leading byte-order mark ignored, and the apostrophe that the
// export puts before a formula taken off again.
std::vector<std::string> ParseCsvFields(const std::string& content);

// The rows of the export: every game with status "N", "P" or "U", in table
// order: month name, day, visitor city, home city.
std::vector<CsvRow> ScheduleCsvRows();

struct CsvImportResult {
  bool Ok = false;
  std::string Message;  // the message for the user, success or failure
  int Imported = 0;
};
// Replaces the league's schedule with the games of the file: every field is
// checked first (months as names, three-letter abbreviations or season month
// numbers 1..12 from September, days 1..29 in February and 1..31 otherwise,
// teams by city), and the first bad one stops the import with the schedule
// unchanged.
CsvImportResult ImportCsvSchedule(const std::filesystem::path& path);
// The same on the file's content, and on a stream: read a field at a time,
// no further than one past the largest schedule (MaxImportGames games).
CsvImportResult ImportCsvScheduleText(const std::string& content);
CsvImportResult ImportCsvSchedule(std::istream& in);

// Largest number of games one import takes.
inline constexpr int MaxImportGames = 9999;

}  // namespace season
