/*
 * Starts every team at Eastern and lets a chain of name tests overwrite that zone, so the latest
 * match wins. TimeZoneOf goes through the exact-name tables first and the looser affix tests last,
 * while DeriveTeamTimeZone feeds it from the team record and the rules and stores the answer in
 * memory. The order of the tables and of the affix rows therefore matters as much as their
 * contents.
 */
#include "teams/loader/team_time_zone.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "league/record.h"
#include "league/rules_file.h"
#include "league/team_file.h"

namespace teams {

namespace {

struct ZoneRow {
  int zone;
  std::vector<std::string_view> names;
};

// Professional cities.
const std::array<ZoneRow, 3> kCityZones = {{
    {kCentral,
     {"Chicago", "Milwaukee", "Minnesota", "Kansas City", "San Antonio", "Dallas", "Houston", "Oklahoma City",
      "Memphis", "New Orleans", "Winnipeg"}},
    {kMountain, {"Denver", "Utah", "Edmonton", "Calgary"}},
    {kPacific,
     {"Golden State", "San Francisco", "Oakland", "Sacramento", "Los Angeles", "Seattle", "Portland", "Phoenix",
      "San Diego", "San Jose", "Vancouver", "Anaheim"}},
}};

// College names, for teams of every kind.
const std::array<ZoneRow, 3> kCollegeZones = {{
    {kCentral,
     {"Creighton", "St. Louis", "Marquette", "Xavier", "DePaul", "Eastern Washington", "Wisconsin", "Minnesota",
      "Northwestern", "Ohio State", "Nebraska", "Purdue", "Baylor", "Milwaukee", "Evansville", "Wichita State"}},
    {kMountain,
     {"Idaho", "Idaho State", "Montana", "Montana State", "North Dakota", "South Dakota", "Arizona", "Northern Arizona",
      "Arizona State", "Northern Colorado", "TCU", "Air Force", "UNLV", "Wyoming", "BYU"}},
    {kPacific,
     {"UCLA", "Hawaii", "Long Beach State", "Fresno State", "San Diego", "San Jose State", "Seattle", "Portland",
      "Portland State"}},
}};

// Looked up before the college names, so a listed college overrides the zone of its conference.
const std::array<ZoneRow, 2> kConferenceZones = {{
    {kCentral, {"Ohio Valley", "SEC", "Southern", "Southland", "Sun Belt", "SWAC", "Summit"}},
    {kPacific, {"Pac-12", "WCC"}},
}};

// Tests on the beginning (and, where `orEnd`, the end) of the name, applied
// in this order; the last that matches decides.
struct AffixTest {
  // Case and blanks count: the blank in "UC " keeps "UConn" from matching.
  std::string_view text;
  bool orEnd;
  int zone;
};
// The Eastern rows are needed although Eastern is the default, because they undo an earlier match:
// college "Florida" in the "SEC" goes 0, then 1 by conference, then back to 0 here. "Dakota St"
// catches "North Dakota St", which neither begins nor ends with "Dakota".
constexpr std::array<AffixTest, 27> kAffixTests = {{
    {"Cal", false, kPacific},         {"UC ", false, kPacific},        {"Arizona", true, kMountain},
    {"Indiana", true, kCentral},      {"Illinois", true, kCentral},    {"Michigan", true, kCentral},
    {"Los Angeles", false, kPacific}, {"New York", false, kEastern},   {"Oklahoma", true, kCentral},
    {"Texas", true, kCentral},        {"Iowa", true, kCentral},        {"Missouri", true, kCentral},
    {"Chicago", true, kCentral},      {"Kansas", true, kCentral},      {"Colorado", true, kMountain},
    {"Boise", true, kMountain},       {"New Mexico", true, kMountain}, {"Nevada", true, kMountain},
    {"Utah", true, kMountain},        {"Florida", true, kEastern},     {"Carolina", true, kMountain},
    {"Tennessee", true, kCentral},    {"Arkansas", true, kCentral},    {"Georgia", true, kEastern},
    {"Oregon", true, kPacific},       {"Dakota St", true, kMountain},  {"Dakota", true, kMountain},
}};

// Only a whole, equal name matches. Without a match zone keeps its value, so the result of an
// earlier table survives.
template <std::size_t N>
void ApplyRows(const std::array<ZoneRow, N>& rows, std::string_view name, int& zone) {
  for (const ZoneRow& row : rows)
    if (std::find(row.names.begin(), row.names.end(), name) != row.names.end()) zone = row.zone;
}

}  // namespace

int TimeZoneOf(std::string_view rawCity, char kind, std::string_view rawConference) {
  const std::string city = league::TrimText(rawCity);
  int zone = kEastern;
  ApplyRows(kCityZones, city, zone);
  if (kind == league::TeamKindCollege) ApplyRows(kConferenceZones, league::TrimText(rawConference), zone);
  ApplyRows(kCollegeZones, city, zone);
  const std::string_view c = city;
  for (const AffixTest& t : kAffixTests)
    if (c.starts_with(t.text) || (t.orEnd && c.ends_with(t.text))) zone = t.zone;
  return zone;
}

// The team number is used as an index unchecked, so the caller must pass a valid one.
void DeriveTeamTimeZone(int currentTeam) {
  league::TeamRecord& team = league::Teams().LeagueTeams[currentTeam];
  // A college team's conference is the name of its block of twelve.
  std::string conference;
  const int block = league::Teams().TeamBlock[currentTeam];
  // A team outside blocks 1 to 36 keeps an empty conference, and its zone then rests on the city
  // alone.
  if (block >= 1 && block <= 36) conference = league::Rules().GroupNames[block].str();
  team.TimeZone = static_cast<league::Byte>(TimeZoneOf(team.City.str(), team.Kind[0], conference));
}

}  // namespace teams
