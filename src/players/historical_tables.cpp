/*
 * Loads three name tables into one shared state, applies two of them to player records, and works
 * out a sportsmanship rating from penalty figures. Each loader fills a local table and moves it
 * into the state only after its last line has passed, so a bad line leaves the earlier table in
 * place. Lookups go through NameKey. The rating also consults the third table, so the tables must
 * be loaded before players are rated.
 */
#include "players/historical_tables.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <string_view>
#include <vector>

#include "league/data_table.h"
#include "league/era_file.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/record_file.h"

namespace players {

using league::PlayerRecord;

HistoricalTableState& HistoricalTables() {
  static HistoricalTableState s;
  return s;
}

void ResetHistoricalTables() { HistoricalTables() = HistoricalTableState{}; }

namespace {

// The entries of a "|"-separated table whose first field is a full name.
std::vector<league::DataLine> ReadTable(const std::filesystem::path& path, std::size_t fieldCount) {
  std::vector<league::DataLine> lines = league::ReadDataTable(path, fieldCount);
  for (const league::DataLine& line : lines)
    if (line.Fields[0].empty()) league::DataTableError(path, line.Number, "the full name is empty");
  return lines;
}

void CheckUnique(const std::filesystem::path& path, const league::DataLine& line, bool inserted) {
  if (!inserted) league::DataTableError(path, line.Number, "\"" + line.Fields[0] + "\" is listed twice");
}

}  // namespace

void LoadUniformNumberTable(const std::filesystem::path& path) {
  std::map<std::string, std::string> table;
  for (const league::DataLine& line : ReadTable(path, 2)) {
    const std::string& text = line.Fields[1];
    int number = 0;
    // Parsing stops at the first character that is not a digit, so the end pointer is compared
    // below: "7a" parses as 7 but is refused.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || text.size() > 2 || text[0] == '0' || ec != std::errc() || end != text.data() + text.size() ||
        number < 1 || number > 99)
      league::DataTableError(path, line.Number, "the uniform number must be 1 to 99 without a leading zero, found \"" + text + "\"");
    // A single digit is stored with a trailing blank, "7" as "7 ". For a repeated name emplace
    // keeps the first entry and returns false, which CheckUnique reports.
    CheckUnique(path, line, table.emplace(line.Fields[0], text.size() == 1 ? text + " " : text).second);
  }
  HistoricalTables().UniformNumbers = std::move(table);
}

void LoadNicknameTable(const std::filesystem::path& path) {
  std::map<std::string, std::string> table;
  for (const league::DataLine& line : ReadTable(path, 2)) {
    const std::string& nickname = line.Fields[1];
    if (nickname.empty() || nickname.size() > 24)
      league::DataTableError(path, line.Number, "the nickname must have 1 to 24 characters");
    CheckUnique(path, line, table.emplace(line.Fields[0], nickname).second);
  }
  HistoricalTables().Nicknames = std::move(table);
}

void LoadSportsmanshipNameTable(const std::filesystem::path& path) {
  std::set<std::string> table;
  for (const league::DataLine& line : ReadTable(path, 1)) CheckUnique(path, line, table.insert(line.Fields[0]).second);
  HistoricalTables().SportsmanshipNames = std::move(table);
}

void LoadHistoricalTables() {
  LoadUniformNumberTable(league::ProgramFile(UniformNumbersFileName));
  LoadNicknameTable(league::ProgramFile(NicknamesFileName));
  LoadSportsmanshipNameTable(league::ProgramFile(SportsmanshipNamesFileName));
}

std::string NameKey(const PlayerRecord& p) {
  return league::Trim(p.FirstName.str()) + " " + league::Trim(p.LastName.str());
}

void SetHistoricalUniformNumber(PlayerRecord& p) {
  const auto& table = HistoricalTables().UniformNumbers;
  if (auto it = table.find(NameKey(p)); it != table.end()) p.UniformNumber = it->second;
}

void SetHistoricalNickname(PlayerRecord& p) {
  const auto& table = HistoricalTables().Nicknames;
  if (auto it = table.find(NameKey(p)); it != table.end()) p.Nickname = it->second;
}

namespace {

// Rows stand in falling order of threshold, and the search stops at the first hit; a row out of
// order would hide those after it.
struct Row {
  double threshold;
  int rating;
};

// Penalty minutes per 60 minutes against the era: the first row reached.
constexpr std::array<Row, 10> kRateRows = {
    {{6.5, 0}, {4.2, 1}, {3.3, 2}, {2.5, 3}, {2.0, 4}, {1.5, 5}, {1.1, 6}, {0.8, 7}, {0.5, 8}, {0.3, 9}}};
// Major penalties per 1000 minutes: the first row exceeded.
constexpr std::array<Row, 10> kMajorRows = {
    {{20, 0}, {12, 1}, {6, 2}, {4.5, 3}, {4, 4}, {3.5, 5}, {3, 6}, {2, 7}, {1, 8}, {0, 9}}};
// A goalie's penalty minutes per game: the first row reached.
constexpr std::array<Row, 9> kGoalieRows = {
    {{0.5, 0}, {0.35, 1}, {0.24, 2}, {0.21, 3}, {0.18, 4}, {0.15, 5}, {0.11, 6}, {0.08, 7}, {0.04, 8}}};

}  // namespace

int HistoricalSportsmanship(const PlayerRecord& p, double penaltyMinutesPer60, double eraPenaltyMinutesPerGame) {
  const league::StatLine& real = p.SeasonStats[league::StatSetReal];
  // Half of the two teams' figure, then a fifth of that: 27.91 gives 2.791. A player with 6
  // penalty minutes per 60 then has r = 2.15, which reaches the 2.0 row and rates 4.
  double e = eraPenaltyMinutesPerGame / 2 / 5;
  // Stands in when there is no era figure and keeps the division below from dividing by zero.
  if (e == 0) e = 9;
  const double r = penaltyMinutesPer60 / e;
  int rating = 10;
  for (const Row& row : kRateRows)
    if (r >= row.threshold) {
      rating = row.rating;
      break;
    }
  // Once minors or majors are recorded, the rate of majors replaces the rating above. Five majors
  // in 1200 minutes give about 4.17, above the 4 row, so 4; no majors give 10. The added 0.1 keeps
  // the divisor above zero without ice time.
  if (p.MinorPenaltiesReal > 0 || p.MajorPenaltiesReal > 0) {
    const double m = p.MajorPenaltiesReal / (real.TimeOnIce / 60.0 + 0.1) * 1000;
    rating = 10;
    for (const Row& row : kMajorRows)
      if (m > row.threshold) {
        rating = row.rating;
        break;
      }
  }
  // A listed name with more than 100 penalty minutes drops one step and ends no higher than 2: a 7
  // becomes 2, a 1 becomes 0.
  if (real.PenaltyMinutes > 100 && HistoricalTables().SportsmanshipNames.count(NameKey(p)) != 0)
    rating = std::clamp(rating - 1, 0, 2);
  // For a goalie this replaces whatever was worked out above. Ten minutes in 49 games give 10 / 50
  // = 0.2, so 4; a rate below 0.04 gives 9, and none at all 10. The extra game avoids dividing by
  // zero.
  if (p.PositionFlags[5] == 1) {
    const double perGame = static_cast<double>(real.PenaltyMinutes) / (real.GamesPlayed + 1);
    rating = perGame == 0 ? 10 : 9;
    for (const Row& row : kGoalieRows)
      if (perGame >= row.threshold) {
        rating = row.rating;
        break;
      }
  }
  return rating;
}

// Years outside 1920 to 2050 are rated by the 2013 era row.
int SportsmanshipEraYear(const PlayerRecord& p) {
  return p.SeasonYear < 1920 || p.SeasonYear > 2050 ? 2013 : p.SeasonYear;
}

void SetHistoricalSportsmanship(PlayerRecord& p, double penaltyMinutesPer60) {
  const double era = league::EraRow(SportsmanshipEraYear(p)).PimPerGamePro;
  p.SportsmanshipRating = static_cast<league::Byte>(HistoricalSportsmanship(p, penaltyMinutesPer60, era));
}

}  // namespace players
