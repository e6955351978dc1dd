// The table file, one entry a line:
//
//   kind | season | city | last name | dates
//
// kind       Window: the window becomes start - end ("m/d - m/d"), unless
//                    the player's StartMonth already is the entry's start month;
//            EndDate: the window's end becomes "m/d";
//            LateStart: a StartMonth of 7 becomes 8 (dates empty);
//            LeftWing: the player can play left wing (city and dates empty).
// season     Window, EndDate, LateStart: the loaded team's SeasonYear;
//            LeftWing: the player's own SeasonYear.
// city       the loaded team's City, compared trimmed and exactly.
// last name  the player's LastName, compared trimmed and exactly.
// dates      season months (1 = September .. 12 = August) and days.
#include "teams/loader/roster_corrections.h"

#include <map>

#include "league/team_file.h"
#include "league/data_table.h"
#include "teams/team_slots.h"

namespace teams {

namespace {

const std::map<std::string, RosterCorrection::Kind> kKinds = {
    {"Window", RosterCorrection::Window},
    {"EndDate", RosterCorrection::EndDate},
    {"LateStart", RosterCorrection::LateStart},
    {"LeftWing", RosterCorrection::LeftWing},
};

// "m/d" into month and day.
void ParseDate(const std::filesystem::path& path, int line, const std::string& text, int& month, int& day) {
  const auto parts = league::SplitTrimmed(text, '/');
  if (parts.size() != 2) league::DataTableError(path, line, "a date reads \"month/day\", found \"" + text + "\"");
  month = static_cast<int>(league::ParseWhole(path, line, parts[0], 1, 12, "The month"));
  day = static_cast<int>(league::ParseWhole(path, line, parts[1], 1, 31, "The day"));
}

RosterCorrection ParseEntry(const std::filesystem::path& path, const league::DataLine& line) {
  const auto& f = line.Fields;
  RosterCorrection e;
  const auto kind = kKinds.find(f[0]);
  if (kind == kKinds.end()) league::DataTableError(path, line.Number, "unknown kind \"" + f[0] + "\"");
  e.kind = kind->second;
  e.Season = static_cast<int>(league::ParseWhole(path, line.Number, f[1], 1900, 2100, "The season"));
  e.City = f[2];
  e.LastName = f[3];
  if (e.LastName.empty()) league::DataTableError(path, line.Number, "the last name is empty");
  if (e.kind != RosterCorrection::LeftWing && e.City.empty()) league::DataTableError(path, line.Number, "the city is empty");
  switch (e.kind) {
    case RosterCorrection::Window: {
      const auto ends = league::SplitTrimmed(f[4], '-');
      if (ends.size() != 2) league::DataTableError(path, line.Number, "a window reads \"m/d - m/d\"");
      ParseDate(path, line.Number, ends[0], e.StartMonth, e.StartDay);
      ParseDate(path, line.Number, ends[1], e.EndMonth, e.EndDay);
      break;
    }
    case RosterCorrection::EndDate:
      ParseDate(path, line.Number, f[4], e.EndMonth, e.EndDay);
      break;
    default:
      if (!f[4].empty()) league::DataTableError(path, line.Number, "this kind takes no dates");
      break;
  }
  return e;
}

}  // namespace

RosterCorrectionState& RosterCorrections() {
  static RosterCorrectionState s;
  return s;
}

void ResetRosterCorrections() { RosterCorrections() = RosterCorrectionState{}; }

void LoadRosterCorrectionTable(const std::filesystem::path& path) {
  std::vector<RosterCorrection> table;
  for (const league::DataLine& line : league::ReadDataTable(path, 5)) table.push_back(ParseEntry(path, line));
  RosterCorrections().RosterCorrectionTable = std::move(table);
}

void ApplySeasonWindowCorrections(int currentTeam, int sideSlot) {
  const league::TeamRecord& team = league::Teams().LeagueTeams[currentTeam];
  const std::string city = league::TrimText(team.City.str());
  for (const RosterCorrection& e : RosterCorrections().RosterCorrectionTable) {
    if (e.kind == RosterCorrection::LeftWing || e.Season != team.SeasonYear || e.City != city) continue;
    for (int i = 1; i <= 50; ++i) {
      PlayerRecord& p = SlotPlayer(sideSlot, i);
      if (league::TrimText(p.LastName.str()) != e.LastName) continue;
      switch (e.kind) {
        case RosterCorrection::Window:
          if (p.StartMonth == e.StartMonth) break;
          p.StartMonth = static_cast<league::Byte>(e.StartMonth);
          p.StartDay = static_cast<league::Byte>(e.StartDay);
          p.EndMonth = static_cast<league::Byte>(e.EndMonth);
          p.EndDay = static_cast<league::Byte>(e.EndDay);
          break;
        case RosterCorrection::EndDate:
          p.EndMonth = static_cast<league::Byte>(e.EndMonth);
          p.EndDay = static_cast<league::Byte>(e.EndDay);
          break;
        case RosterCorrection::LateStart:
          if (p.StartMonth == 7) p.StartMonth = 8;
          break;
        case RosterCorrection::LeftWing:
          break;
      }
    }
  }
}

void ApplyPositionCorrections(int sideSlot) {
  for (const RosterCorrection& e : RosterCorrections().RosterCorrectionTable) {
    if (e.kind != RosterCorrection::LeftWing) continue;
    for (int i = 1; i <= 50; ++i) {
      PlayerRecord& p = SlotPlayer(sideSlot, i);
      if (p.SeasonYear == e.Season && league::TrimText(p.LastName.str()) == e.LastName) p.PositionFlags[1] = 1;
    }
  }
}

}  // namespace teams
