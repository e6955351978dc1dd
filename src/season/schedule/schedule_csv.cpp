#include "league/file_door.h"
#include "season/schedule/schedule_csv.h"

#include <fstream>
#include <istream>
#include <sstream>
#include <string>

#include "league/program_state.h"
#include "league/record.h"
#include "league/record_file.h"
#include "league/schedule_file.h"
#include "league/season_date.h"
#include "league/team_file.h"
#include "season/schedule/schedule_order.h"

namespace season {

namespace {

bool FormulaStart(char c) { return c == '=' || c == '+' || c == '-' || c == '@'; }

// The value of a text's leading number, as typed (no rounding); 0 with none.
double LeadingValue(const std::string& t) {
  std::size_t n = 0;
  if (n < t.size() && (t[n] == '-' || t[n] == '+')) ++n;
  const std::size_t digits = n;
  bool point = false;
  while (n < t.size() && (std::isdigit(static_cast<unsigned char>(t[n])) || (t[n] == '.' && !point))) {
    point = point || t[n] == '.';
    ++n;
  }
  if (n == digits) return 0;
  try {
    return std::stod(t.substr(0, n));
  } catch (...) {
    return 0;
  }
}

// Leading number of a text (its whole-number part, halves to even); 0 with none.
long LeadingNumber(const std::string& text) {
  return static_cast<long>(league::RoundHalfEven(LeadingValue(league::Trim(text))));
}

// Calendar month of a month text, 0 when none matches. Season month k
// (September 1 .. August 12) matches its full name, its first three letters
// or the number k itself; the last match wins.
int MonthOfText(const std::string& text) {
  const std::string t = league::UpperCase(league::Trim(text));
  const double value = LeadingValue(t);
  int found = 0;
  for (int k = 1; k <= 12; ++k) {
    const std::string name = league::UpperCase(league::SeasonMonthName(k));
    if (t == name || (t.size() >= 3 && t.substr(0, 3) == name.substr(0, 3)) || value == k)
      found = league::CalendarMonthOf(k);
  }
  return found;
}

// Days a month takes in an import: 29 in February, 31 in every other month.
int ImportMonthLength(int calendarMonth) { return calendarMonth == 2 ? 29 : 31; }

// Team slot of a city, in use or not (the save keeps only teams in use); the
// last match wins, 0 for none.
int TeamOfText(const std::string& text) {
  const std::string t = league::Trim(text);
  int found = 0;
  for (int n = 1; n <= league::MaxTeams; ++n)
    if (league::EqualsNoCase(league::TrimText(league::Teams().LeagueTeams[n].City.str()), t)) found = n;
  return found;
}

}  // namespace

namespace {

// A field longer than this is no month name, day or city of a schedule:
// only its first characters are kept (a month's first three letters and a
// day's number are read from those), so a file without separators costs no
// more memory than this.
constexpr std::size_t MaxFieldLength = 1000;

// The fields of a stream, read one at a time: only the field being read is
// held, so a file of any size costs no more memory than its longest field.
class CsvFieldReader {
 public:
  explicit CsvFieldReader(std::istream& in) : in_(in) {
    static constexpr char bom[] = "\xEF\xBB\xBF";
    for (int k = 0; k < 3 && in_.peek() == static_cast<unsigned char>(bom[k]); ++k) in_.get();
  }
  // False at the end of the stream.
  bool Next(std::string& field) {
    field.clear();
    for (;;) {
      int c = in_.peek();
      while (c == ' ' || c == '\t') {
        in_.get();
        c = in_.peek();
      }
      if (c == Eof) {
        if (!afterComma_) return false;
        afterComma_ = false;
        return true;
      }
      if (LineEnd(c)) {
        in_.get();
        if (!afterComma_) continue;
        afterComma_ = false;
        return true;
      }
      break;
    }
    if (in_.peek() == ',') {
      in_.get();
      afterComma_ = true;
      return true;
    }
    if (in_.peek() == '"') {
      in_.get();
      for (int c = in_.get(); c != Eof; c = in_.get()) {
        if (c != '"') {
          Add(field, c);
        } else if (in_.peek() == '"') {
          in_.get();
          Add(field, c);
        } else {
          break;
        }
      }
      // Anything between the closing quote and the separator is skipped.
      for (int c = in_.peek(); c != Eof && c != ',' && !LineEnd(c); c = in_.peek()) in_.get();
    } else {
      for (int c = in_.peek(); c != Eof && c != ',' && !LineEnd(c); c = in_.peek()) Add(field, in_.get());
      field = league::RTrim(field);
    }
    if (field.size() >= 2 && field[0] == '\'' && FormulaStart(field[1])) field.erase(0, 1);
    afterComma_ = in_.peek() == ',';
    if (afterComma_) in_.get();
    return true;
  }
 private:
  static constexpr int Eof = std::char_traits<char>::eof();
  static bool LineEnd(int c) { return c == '\r' || c == '\n'; }
  static void Add(std::string& field, int c) {
    if (field.size() < MaxFieldLength) field += static_cast<char>(c);
  }
  std::istream& in_;
  bool afterComma_ = false;  // a separator was read: a field follows, maybe empty
};

}  // namespace

std::vector<std::string> ParseCsvFields(const std::string& content) {
  std::istringstream in(content);
  CsvFieldReader reader(in);
  std::vector<std::string> out;
  for (std::string field; reader.Next(field);) out.push_back(field);
  return out;
}

std::vector<CsvRow> ScheduleCsvRows() {
  const auto& s = league::ScheduleTables();
  const auto& teams = league::Teams().LeagueTeams;
  std::vector<CsvRow> rows;
  for (int i = 1; i <= s.ScheduleCount; ++i) {
    const league::GameRecord& g = s.Schedule[i];
    const char st = g.Status[0];
    if (st != 'N' && st != 'P' && st != 'U') continue;
    auto city = [&](int side) {
      const int t = g.Team[side];
      return league::IsTeamNumber(t) ? league::TrimText(teams[t].City.str()) : std::string();
    };
    rows.push_back({league::SeasonMonthName(SeasonMonthIndex(g.Month)), std::to_string(g.Day), city(1), city(2)});
  }
  return rows;
}


CsvImportResult ImportCsvSchedule(const std::filesystem::path& path) {
  league::DoorStream in(path, league::kTextFileMostBytes, true, true);
  if (!in) return {false, "The file " + path.string() + " cannot be read.", 0};
  return ImportCsvSchedule(in);
}

CsvImportResult ImportCsvScheduleText(const std::string& content) {
  std::istringstream in(content);
  return ImportCsvSchedule(in);
}

CsvImportResult ImportCsvSchedule(std::istream& in) {
  // Read no further than one field past the largest schedule.
  constexpr std::size_t MaxFields = 4 * static_cast<std::size_t>(MaxImportGames);
  std::vector<std::string> fields;
  CsvFieldReader reader(in);
  for (std::string field; fields.size() <= MaxFields && reader.Next(field);) fields.push_back(field);
  if (fields.size() > MaxFields)
    return {false,
            "This file holds more than " + std::to_string(MaxImportGames) + " games; a schedule takes at most " +
                std::to_string(MaxImportGames) + ".",
            0};
  if (fields.size() % 4 != 0)
    return {false, "This file is not in the proper format!", 0};
  const int n = static_cast<int>(fields.size() / 4);

  // The games carry team 1's season year.
  const int teamYear = league::Teams().LeagueTeams[1].SeasonYear;
  std::vector<league::GameRecord> games(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    const std::string& monthText = fields[static_cast<std::size_t>(4 * k)];
    const std::string& dayText = fields[static_cast<std::size_t>(4 * k + 1)];
    const int m = MonthOfText(monthText);
    if (m == 0) return {false, "Invalid month: " + monthText + " Game:" + league::NumberText(k + 1), 0};
    const long d = LeadingNumber(dayText);
    if (d < 1 || d > ImportMonthLength(m))
      return {false, "Invalid Day For " + league::SeasonMonthName(SeasonMonthIndex(m)) + " : " + dayText, 0};
    games[static_cast<std::size_t>(k)].Month = static_cast<league::Byte>(m);
    games[static_cast<std::size_t>(k)].Day = static_cast<league::Byte>(d);
  }
  for (int k = 0; k < n; ++k)
    for (int side = 1; side <= 2; ++side) {
      const std::string& text = fields[static_cast<std::size_t>(4 * k + 1 + side)];
      const int t = TeamOfText(text);
      if (t == 0) return {false, "Invalid Team: " + text, 0};
      games[static_cast<std::size_t>(k)].Team[side] = static_cast<league::Integer>(t);
    }

  league::Program().TodayYear = teamYear;
  auto& s = league::ScheduleTables();
  for (int i = 1; i <= s.ScheduleCount; ++i) s.Schedule[i] = league::GameRecord{};
  for (int k = 0; k < n; ++k) {
    league::GameRecord g = games[static_cast<std::size_t>(k)];
    g.Status = "U";
    g.SideControl[1] = "C";
    g.SideControl[2] = "C";
    g.NeutralIce = 0;
    g.Year = static_cast<league::Integer>(teamYear);
    s.Schedule[k + 1] = g;
  }
  s.ScheduleCount = static_cast<league::Integer>(n);
  SaveScheduleKeepingNumbers();
  // With no team in use the save writes nothing: the file is still emptied,
  // since it keeps none of these games.
  bool anyInUse = false;
  for (int t = 1; t <= league::MaxTeams && !anyInUse; ++t) anyInUse = league::TeamInUse(t);
  if (!anyInUse) league::WriteTextFileAtomically(league::LeagueFile(ScheduleFile()), "");
  // The count is of the games read, those of a team not in use (which the
  // save leaves out) included.
  return {true, "Imported" + league::NumberText(n) + " games!", n};
}

}  // namespace season
