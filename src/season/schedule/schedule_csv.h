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

// One field as a line of the file holds it: quoted (embedded quotes
// doubled) when it holds a comma, quote, line end or outer blank; a text
// starting with "=", "+", "-" or "@" gets a leading apostrophe first, so a
// spreadsheet never reads it as a formula.
std::string CsvField(const std::string& text);
std::string CsvLine(const CsvRow& fields);
// The fields of a file: separated by commas and line ends, blanks before a
// field skipped, quotes removed ("" inside quotes is one quote), blank
// lines and a leading byte-order mark ignored, and the apostrophe that
// CsvField put before a formula character taken off again.
std::vector<std::string> ParseCsvFields(const std::string& content);

// The rows of the export: every game with status "N", "P" or "U", in table
// order: month name, day, visitor city, home city.
std::vector<CsvRow> ScheduleCsvRows();
// Writes rows as the whole file; false when it cannot be written.
bool WriteCsvFile(const std::filesystem::path& path, const std::vector<CsvRow>& rows);

struct CsvImportResult {
  bool Ok = false;
  std::string Message;  // the message for the user, success or failure
  int Imported = 0;
};
// Replaces the league's schedule with the games of the file: every field is
// checked first (months as names, three-letter abbreviations or calendar
// numbers 1..12, real dates of the season, teams in use by city), and the
// first bad one stops the import with the schedule unchanged.
CsvImportResult ImportCsvSchedule(const std::filesystem::path& path);
// The same on the file's content, and on a stream: read a field at a time,
// no further than one past the largest schedule (MaxImportGames games).
CsvImportResult ImportCsvScheduleText(const std::string& content);
CsvImportResult ImportCsvSchedule(std::istream& in);

// Largest number of games one import takes.
inline constexpr int MaxImportGames = 9999;

}  // namespace season
