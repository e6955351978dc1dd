#include "players/historical_tables.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <string_view>
#include <vector>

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

struct TableLine {
  int number = 0;
  std::vector<std::string> fields;
};

[[noreturn]] void Fail(const std::filesystem::path& path, int line, const std::string& message) {
  throw league::FileError(path.filename().string() + ", line " + std::to_string(line) + ": " + message);
}

// The entries of a "|"-separated table; a missing file has none.
std::vector<TableLine> ReadTable(const std::filesystem::path& path, std::size_t fieldCount) {
  std::vector<TableLine> lines;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (!std::filesystem::exists(path)) return lines;
    throw league::FileError("Cannot read \"" + path.string() + "\"");
  }
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    const std::string trimmed = league::Trim(text);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    TableLine line{number, {}};
    std::string_view rest = trimmed;
    while (true) {
      const std::size_t bar = rest.find('|');
      line.fields.push_back(league::Trim(rest.substr(0, bar)));
      if (bar == std::string_view::npos) break;
      rest.remove_prefix(bar + 1);
    }
    if (line.fields.size() != fieldCount)
      Fail(path, number,
           "expected " + std::to_string(fieldCount) + " field" + (fieldCount == 1 ? "" : "s") +
               " separated by \"|\", found " + std::to_string(line.fields.size()));
    if (line.fields[0].empty()) Fail(path, number, "the full name is empty");
    lines.push_back(std::move(line));
  }
  if (in.bad()) throw league::FileError("Cannot read \"" + path.string() + "\"");
  return lines;
}

void CheckUnique(const std::filesystem::path& path, const TableLine& line, bool inserted) {
  if (!inserted) Fail(path, line.number, "\"" + line.fields[0] + "\" is listed twice");
}

}  // namespace

void LoadUniformNumberTable(const std::filesystem::path& path) {
  std::map<std::string, std::string> table;
  for (const TableLine& line : ReadTable(path, 2)) {
    const std::string& text = line.fields[1];
    int number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || text.size() > 2 || text[0] == '0' || ec != std::errc() || end != text.data() + text.size() ||
        number < 1 || number > 99)
      Fail(path, line.number, "the uniform number must be 1 to 99 without a leading zero, found \"" + text + "\"");
    CheckUnique(path, line, table.emplace(line.fields[0], text.size() == 1 ? text + " " : text).second);
  }
  HistoricalTables().UniformNumbers = std::move(table);
}

void LoadNicknameTable(const std::filesystem::path& path) {
  std::map<std::string, std::string> table;
  for (const TableLine& line : ReadTable(path, 2)) {
    const std::string& nickname = line.fields[1];
    if (nickname.empty() || nickname.size() > 24)
      Fail(path, line.number, "the nickname must have 1 to 24 characters");
    CheckUnique(path, line, table.emplace(line.fields[0], nickname).second);
  }
  HistoricalTables().Nicknames = std::move(table);
}

void LoadSportsmanshipNameTable(const std::filesystem::path& path) {
  std::set<std::string> table;
  for (const TableLine& line : ReadTable(path, 1)) CheckUnique(path, line, table.insert(line.fields[0]).second);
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
  double e = eraPenaltyMinutesPerGame / 2 / 5;
  if (e == 0) e = 9;
  const double r = penaltyMinutesPer60 / e;
  int rating = 10;
  for (const Row& row : kRateRows)
    if (r >= row.threshold) {
      rating = row.rating;
      break;
    }
  if (p.MinorPenaltiesReal > 0 || p.MajorPenaltiesReal > 0) {
    const double m = p.MajorPenaltiesReal / (real.TimeOnIce / 60.0 + 0.1) * 1000;
    rating = 10;
    for (const Row& row : kMajorRows)
      if (m > row.threshold) {
        rating = row.rating;
        break;
      }
  }
  if (real.PenaltyMinutes > 100 && HistoricalTables().SportsmanshipNames.count(NameKey(p)) != 0)
    rating = std::clamp(rating - 1, 0, 2);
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

void SetHistoricalSportsmanship(PlayerRecord& p, double penaltyMinutesPer60) {
  const int year = p.SeasonYear < 1920 || p.SeasonYear > 2050 ? 2013 : p.SeasonYear;
  const double era = league::EraRow(year).PimPerGamePro;
  p.SportsmanshipRating = static_cast<league::Byte>(HistoricalSportsmanship(p, penaltyMinutesPer60, era));
}

}  // namespace players
