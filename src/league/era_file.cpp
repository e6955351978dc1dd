/*
 * Holds league averages in memory, one row per season year, and moves them to and from a
 * fixed-record file. InstallShippedEraTable makes that file from a comma-separated table when it
 * is missing or empty, so it belongs before LoadEra. LoadEra reads the records, repairs each year
 * by itself, overrides some years and lastly copies figures forward into what is still 0. EraRow
 * clamps the year for its readers, and SaveEra writes the rows as they stand in memory.
 */
#include "league/file_door.h"
#include "league/era_file.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "league/program_state.h"
#include "league/record_file.h"

namespace league {

EraTableState& EraTable() {
  static EraTableState s;
  return s;
}

void ResetEraTableState() {
  EraTableState& s = EraTable();
  std::destroy_at(&s);
  std::construct_at(&s);
}

int ClampEraYear(int year) { return std::clamp(year, FirstEraYear, LastEraYear); }

const EraRecord& EraRow(int year) { return EraTable().Era[ClampEraYear(year)]; }

// The fallback is clamped as well: year 0 with fallback 1990 gives the row of 1990, and with
// fallback 2060 the row of 2050.
const EraRecord& EraRow(int year, int fallbackYear) {
  if (year < FirstEraYear || year > LastEraYear) year = fallbackYear;
  return EraRow(year);
}

namespace {

struct YearSpan {
  int from, to;
  double value;
};

// Fights per game per team by season.
constexpr YearSpan FightTable[] = {
    {1900, 1962, 0.3},         {1963, 1963, 0.4}, {1964, 1968, 0.3}, {1969, 1969, 0.4}, {1970, 1972, 0.4},
    {1973, 1976, 0.5},         {1977, 1979, 0.8}, {1980, 1981, 0.9}, {1982, 1982, 0.8}, {1983, 1983, 1.0},
    {1984, 1985, 1.1},         {1986, 1986, 1.2}, {1987, 1987, 1.3}, {1988, 1988, 1.1}, {1989, 1989, 1.0},
    {1990, 1991, 1.1},         {1992, 1992, 0.7}, {1993, 1994, 0.9}, {1995, 1995, 0.8}, {1996, 1996, 1.0},
    {1997, 1997, 0.9},         {1998, 1998, 0.7}, {1999, 2000, 0.6}, {2001, 2001, 0.7}, {2002, 2002, 0.6},
    {2003, 2003, 0.7},         {2004, 2006, 0.4}, {2007, 2010, 0.6}, {2011, 2012, 0.5}, {2013, 2016, 0.4},
    {2017, LastEraYear, 0.27},
};

// The early years, when fights were rare.
constexpr YearSpan EarlyFightTable[] = {{1900, 1939, 0.01}, {1940, 1945, 0.05}, {1946, 1949, 0.07}};

double EarlyFightsPerGame(int year) {
  for (const auto& s : EarlyFightTable)
    if (year >= s.from && year <= s.to) return s.value;
  return BuiltInFightsPerGame(year);
}

// Works on one year alone, deriving missing College figures from the Pro column. Where the Pro
// figure is 0 too, the product stays 0 and is left for FillForward.
void RepairYear(EraRecord& e) {
  if (e.SavePctPro < 50 || e.SavePctPro > 97) e.SavePctPro = 90.6;
  if (e.SavePctCollege < 50 || e.SavePctCollege > 97) e.SavePctCollege = 90.6;
  if (e.GamesCollege == 0) e.GamesCollege = 35;
  if (e.AssistsPerGoalCollege == 0) e.AssistsPerGoalCollege = e.AssistsPerGoalPro;
  if (e.GoalsPerGameCollege == 0) e.GoalsPerGameCollege = e.GoalsPerGamePro * 1.1;
  if (e.PimPerGameCollege == 0) e.PimPerGameCollege = e.PimPerGamePro * 0.75;
  if (e.PowerPlayPctCollege == 0) e.PowerPlayPctCollege = e.PowerPlayPctPro;
  // With both save percentages missing, each became 90.6 above; this sets College to 87.882 so
  // that the two columns differ. A College figure that differs from Pro is kept.
  if (e.SavePctCollege == 0 || e.SavePctCollege == e.SavePctPro) e.SavePctCollege = e.SavePctPro * 0.97;
}

template <class T>
void FillFrom(T& field, const T& previous) {
  if (field == 0) field = previous;
}

// Treats 0 as missing. LoadEra calls it in rising year order, so a figure travels across a whole
// gap: 3.0 in 2020 followed by zeros reaches 2050. FightsPerGame is not carried.
void FillForward(EraRecord& e, const EraRecord& prev) {
  FillFrom(e.AssistsPerGoalPro, prev.AssistsPerGoalPro);
  FillFrom(e.AssistsPerGoalCollege, prev.AssistsPerGoalCollege);
  FillFrom(e.GamesCollege, prev.GamesCollege);
  FillFrom(e.GoalsPerGameCollege, prev.GoalsPerGameCollege);
  FillFrom(e.PimPerGameCollege, prev.PimPerGameCollege);
  FillFrom(e.PowerPlayPctCollege, prev.PowerPlayPctCollege);
  FillFrom(e.SavePctCollege, prev.SavePctCollege);
  FillFrom(e.GamesPro, prev.GamesPro);
  FillFrom(e.GoalsPerGamePro, prev.GoalsPerGamePro);
  FillFrom(e.PimPerGamePro, prev.PimPerGamePro);
  FillFrom(e.PowerPlayPctPro, prev.PowerPlayPctPro);
  FillFrom(e.SavePctPro, prev.SavePctPro);
}

// Records count from 1: 1900 is record 1 and 2050 is record 151.
long RecordOfYear(int year) { return year - (FirstEraYear - 1); }

}  // namespace

double BuiltInFightsPerGame(int year) {
  for (const auto& s : FightTable)
    if (year >= s.from && year <= s.to) return s.value;
  return 0;
}

void LoadEra() {
  auto& era = EraTable().Era;
  {
    RecordFile file(ProgramFile(EraFileName), EraRecordLength);
    for (int y = FirstEraYear; y <= LastEraYear; ++y) {
      file.Get(RecordOfYear(y), era[y]);
      RepairYear(era[y]);
    }
  }

  // These figures replace whatever the file holds, and are set before the fill forward so that
  // later years still at 0 can inherit them.
  EraRecord& e2010 = era[2010];
  e2010.GamesCollege = 35;
  e2010.AssistsPerGoalCollege = 1.75;
  e2010.GoalsPerGameCollege = 3.1;
  e2010.PimPerGameCollege = 20.0;
  e2010.PowerPlayPctCollege = 17.8;
  e2010.SavePctCollege = 90.0;
  era[2014].PowerPlayPctPro = 18.7;

  // A 1960 figure above 0.7 has the whole fight column rebuilt from FightTable. That puts 0.3 in
  // 1927, so the 1927 test below then fires and lays the early spans over it; the order of the two
  // steps matters.
  if (era[1960].FightsPerGame > 0.7)
    for (int y = FirstEraYear; y <= LastEraYear; ++y) era[y].FightsPerGame = BuiltInFightsPerGame(y);
  for (int y = 2018; y <= LastEraYear; ++y)
    if (era[y].FightsPerGame == 0.4) era[y].FightsPerGame = 0.21;
  if (era[1927].FightsPerGame > 0.2)
    for (const auto& s : EarlyFightTable)
      for (int y = s.from; y <= s.to; ++y) era[y].FightsPerGame = s.value;

  if (era[1976].GoalsPerGamePro > 3.8) {
    era[1976].GoalsPerGamePro = 3.3;
    era[1976].GoalsPerGameCollege = 3.6;
  }
  if (era[1980].GoalsPerGamePro > 4.4) {
    era[1980].GoalsPerGamePro = 3.8;
    // Reads 1981 after its own repair but before the fill forward. If 1981 is still 0 here, 1980
    // becomes 0 too and then takes the figure of 1979.
    era[1980].GoalsPerGameCollege = era[1981].GoalsPerGameCollege;
  }

  for (int y = FirstEraYear + 1; y <= LastEraYear; ++y) FillForward(era[y], era[y - 1]);
}

void SaveEra() {
  FileRewrite rewrite(ProgramFile(EraFileName), EraRecordLength);
  for (int y = FirstEraYear; y <= LastEraYear; ++y) rewrite.File().Put(RecordOfYear(y), EraTable().Era[y]);
  rewrite.Commit();
}

namespace {

// Quote marks switch comma splitting off and on and are dropped, so "a,b",c gives the cells a,b
// and c. A trailing comma gives an empty last cell, and an empty line one empty cell.
std::vector<std::string> SplitCsvLine(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      cells.push_back(cell);
      cell.clear();
    } else if (c != '\r') {
      cell += c;
    }
  }
  cells.push_back(cell);
  return cells;
}

// An empty cell is 0 (no figure for that year).
bool ParseNumber(const std::string& text, double& value) {
  std::string t = TrimText(text);
  value = 0;
  if (t.empty()) return true;
  const char* end = t.data() + t.size();
  auto [ptr, ec] = std::from_chars(t.data(), end, value);
  return ec == std::errc() && ptr == end;
}

}  // namespace

void BuildShippedEraTable(const std::filesystem::path& csvPath, const std::filesystem::path& outPath) {
  DoorStream in(csvPath, kTextFileMostBytes, false);
  if (!in) throw FileError("Cannot read the league averages table \"" + csvPath.string() + "\"");
  auto fail = [&](int lineNo, const std::string& why) {
    throw FileError("The league averages table \"" + csvPath.string() + "\" is damaged (line " +
                    std::to_string(lineNo) + "): " + why);
  };

  // The order here fixes the meaning of v[0] to v[6] below. The file's own column order is free
  // and extra columns are ignored, as at holds each name's position in the header.
  const char* columns[] = {
      "year",           "games_per_team", "goals_per_game_per_team", "assists_per_goal", "pim_per_game_per_team",
      "power_play_pct", "save_pct"};
  std::string line;
  int lineNo = 1;
  if (!std::getline(in, line)) fail(1, "no header line");
  std::vector<std::string> header = SplitCsvLine(line);
  std::vector<std::size_t> at;
  for (const char* name : columns) {
    auto it = std::find_if(header.begin(), header.end(), [&](const std::string& h) { return TrimText(h) == name; });
    if (it == header.end()) fail(1, std::string("no column \"") + name + "\"");
    at.push_back(static_cast<std::size_t>(it - header.begin()));
  }

  std::map<int, EraRecord> rows;
  while (std::getline(in, line)) {
    ++lineNo;
    if (TrimText(line).empty()) continue;
    std::vector<std::string> cells = SplitCsvLine(line);
    double v[7];
    for (std::size_t i = 0; i < 7; ++i) {
      if (at[i] >= cells.size()) fail(lineNo, "too few fields");
      if (!ParseNumber(cells[at[i]], v[i])) fail(lineNo, std::string("\"") + columns[i] + "\" is not a number");
    }
    // Checked before the year filter, so a broken row is an error even when its year lies outside
    // the table. A year of 1999.5 fails here.
    if (v[0] != static_cast<int>(v[0]) || v[1] < 0 || v[1] > 32767) fail(lineNo, "year or games out of range");
    const int year = static_cast<int>(v[0]);
    if (year < FirstEraYear || year > LastEraYear) continue;  // outside the table's years
    if (rows.count(year)) fail(lineNo, "year " + std::to_string(year) + " given twice");
    EraRecord& e = rows[year];
    e.GamesPro = ToWhole<Integer>(v[1]);
    e.GoalsPerGamePro = v[2];
    e.AssistsPerGoalPro = v[3];
    e.PimPerGamePro = 2 * v[4];  // the record holds both teams together
    e.PowerPlayPctPro = v[5];
    e.SavePctPro = v[6];
  }

  // Opened after the whole table has parsed, so a failure above leaves outPath untouched. A year
  // without a row still gets a record, carrying just its fight figure.
  FileRewrite rewrite(outPath, EraRecordLength);
  for (int y = FirstEraYear; y <= LastEraYear; ++y) {
    auto it = rows.find(y);
    EraRecord e = it == rows.end() ? EraRecord{} : it->second;
    e.FightsPerGame = EarlyFightsPerGame(y);
    rewrite.File().Put(RecordOfYear(y), e);
  }
  rewrite.Commit();
}

bool InstallShippedEraTable(const std::filesystem::path& csvPath) {
  const auto target = ProgramFile(EraFileName);
  std::error_code ec;
  // file_size reports a failure as the largest value, which would pass the size test alone; the
  // check of ec, done last, catches it.
  if (std::filesystem::exists(target, ec) && std::filesystem::file_size(target, ec) > 0 && !ec) return false;
  BuildShippedEraTable(csvPath, target);
  return true;
}

}  // namespace league
