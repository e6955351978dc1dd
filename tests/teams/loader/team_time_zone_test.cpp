/*
 * Checks how a team's time zone follows from its city, its kind and its conference. TimeZoneOf is
 * called with plain arguments from two tables of cases, while DeriveTeamTimeZone works on a team
 * record and takes the conference from the name of the team's block. The rows together fix an
 * order: whole names and the conference of a college team come first, then tests on the start or
 * end of the city, and a later match replaces an earlier one. Eastern is left when nothing
 * matches.
 */
#include "teams/loader/team_time_zone.h"

#include <gtest/gtest.h>

#include "league/rules_file.h"
#include "league/team_file.h"
#include "support/fixture.h"

using namespace teams;

namespace {

// One call of TimeZoneOf and its answer. The kind is 'C' for a college team and 'P' for a pro
// team, and the conference counts only for 'C'.
struct ZoneCase {
  const char* city;
  char kind;
  const char* conference;
  int zone;
};

// These rows hold the edges of the matching. Boise State with WCC shows the order: the conference
// gives Pacific, then the name test on Boise replaces it with Mountain. Lakeview meets no table
// and no name test, so its zone comes from the conference alone, or stays Eastern for a pro team.
const ZoneCase kZoneCases[] = {
    {"UC Davis", 'P', "", kPacific},            // "UC " with its blank
    {"North Dakota St", 'P', "", kMountain},    // ends with "Dakota St"
    {"North Dakota State", 'P', "", kEastern},  // no table, no test
    {"chicago", 'P', "", kEastern},             // case-sensitive
    {"Phoenix", 'P', "", kPacific},
    {"Arizona State", 'P', "", kMountain},
    {"Arizona", 'P', "", kMountain},
    {"", 'P', "", kEastern},
    {"Kansas City", 'P', "", kCentral},
    {"Texas Tech", 'P', "", kCentral},
    {"Utah State", 'P', "", kMountain},
    {"East Carolina", 'P', "", kMountain},  // as stated, though plainly Eastern
    {"TCU", 'P', "", kMountain},
    {"Eastern Washington", 'P', "", kCentral},
    {"UCLA", 'P', "", kPacific},
    {"  Dallas  ", 'P', "", kCentral},   // compared trimmed
    {"Lakeview", 'C', "WCC", kPacific},  // conference of a college team
    {"Lakeview", 'C', " SEC ", kCentral},
    {"Lakeview", 'P', "SEC", kEastern},      // conference ignored for a pro team
    {"Boise State", 'C', "WCC", kMountain},  // name tests come after the conference
};

}  // namespace

TEST(TeamTimeZone, ZoneOfCity) {
  for (const ZoneCase& c : kZoneCases)
    EXPECT_EQ(TimeZoneOf(c.city, c.kind, c.conference), c.zone) << '"' << c.city << "\" " << c.kind;
}

// DeriveTeamTimeZone works on the program-wide team and rules tables, so its test uses the program
// fixture; the TimeZoneOf tests pass everything in and do without.
class DeriveTimeZoneTest : public testing_support::ProgramTest {};

TEST_F(DeriveTimeZoneTest, CollegeTeamTakesItsBlockNameAsConference) {
  auto& team = league::Teams().LeagueTeams[14];
  team.City = "Lakeview";
  team.Kind = "C";
  // The block number is the index into GroupNames: team 14 is in block 2, block 2 is named Pac-12,
  // and Pac-12 gives Pacific.
  league::Teams().TeamBlock[14] = 2;
  league::Rules().GroupNames[2] = "Pac-12";
  DeriveTeamTimeZone(14);
  EXPECT_EQ(team.TimeZone, kPacific);

  // A team outside any block has no conference.
  league::Teams().TeamBlock[14] = 0;
  // The record still holds Pacific from the first call, so Eastern here shows that the zone is
  // written even when nothing matches.
  DeriveTeamTimeZone(14);
  EXPECT_EQ(team.TimeZone, kEastern);
}

// Every name of the city and college tables, every conference and every
// name test, each at the start and (where it counts) at the end of a city;
// the last test that matches decides ("Calgary" begins with "Cal").
TEST(TeamTimeZone, EveryTableNameConferenceAndNameTest) {
  // "Lake" is a neutral filler that puts a name at the start or the end. Cal and Los Angeles count
  // only at the start, so Lake Cal and Lake Los Angeles stay Eastern. Rows with two names pin down
  // the order of the tests: Iowa Florida and Florida Iowa are both Eastern because Florida is
  // tested after Iowa, wherever the names stand. Northern Arizona also ends in a tested name, so
  // its row alone does not prove its table entry.
  const ZoneCase cases[] = {
      {"Chicago", 'P', "", kCentral}, {"Milwaukee", 'P', "", kCentral}, {"Minnesota", 'P', "", kCentral},
      {"Kansas City", 'P', "", kCentral}, {"San Antonio", 'P', "", kCentral}, {"Dallas", 'P', "", kCentral},
      {"Houston", 'P', "", kCentral}, {"Oklahoma City", 'P', "", kCentral}, {"Memphis", 'P', "", kCentral},
      {"New Orleans", 'P', "", kCentral}, {"Winnipeg", 'P', "", kCentral},
      {"Denver", 'P', "", kMountain}, {"Utah", 'P', "", kMountain}, {"Edmonton", 'P', "", kMountain},
      {"Calgary", 'P', "", kPacific},
      {"Golden State", 'P', "", kPacific}, {"San Francisco", 'P', "", kPacific}, {"Oakland", 'P', "", kPacific},
      {"Sacramento", 'P', "", kPacific}, {"Los Angeles", 'P', "", kPacific}, {"Seattle", 'P', "", kPacific},
      {"Portland", 'P', "", kPacific}, {"Phoenix", 'P', "", kPacific}, {"San Diego", 'P', "", kPacific},
      {"San Jose", 'P', "", kPacific}, {"Vancouver", 'P', "", kPacific}, {"Anaheim", 'P', "", kPacific},
      {"Creighton", 'P', "", kCentral}, {"St. Louis", 'P', "", kCentral}, {"Marquette", 'P', "", kCentral},
      {"Xavier", 'P', "", kCentral}, {"DePaul", 'P', "", kCentral}, {"Eastern Washington", 'P', "", kCentral},
      {"Wisconsin", 'P', "", kCentral}, {"Northwestern", 'P', "", kCentral}, {"Ohio State", 'P', "", kCentral},
      {"Nebraska", 'P', "", kCentral}, {"Purdue", 'P', "", kCentral}, {"Baylor", 'P', "", kCentral},
      {"Evansville", 'P', "", kCentral}, {"Wichita State", 'P', "", kCentral},
      {"Idaho", 'P', "", kMountain}, {"Idaho State", 'P', "", kMountain}, {"Montana", 'P', "", kMountain},
      {"Montana State", 'P', "", kMountain}, {"North Dakota", 'P', "", kMountain}, {"South Dakota", 'P', "", kMountain},
      {"Northern Arizona", 'P', "", kMountain}, {"Northern Colorado", 'P', "", kMountain}, {"TCU", 'P', "", kMountain},
      {"Air Force", 'P', "", kMountain}, {"UNLV", 'P', "", kMountain}, {"Wyoming", 'P', "", kMountain},
      {"BYU", 'P', "", kMountain},
      {"UCLA", 'P', "", kPacific}, {"Hawaii", 'P', "", kPacific}, {"Long Beach State", 'P', "", kPacific},
      {"Fresno State", 'P', "", kPacific}, {"San Jose State", 'P', "", kPacific}, {"Portland State", 'P', "", kPacific},
      {"Lakeview", 'C', "Ohio Valley", kCentral}, {"Lakeview", 'C', "Southern", kCentral},
      {"Lakeview", 'C', "Southland", kCentral}, {"Lakeview", 'C', "Sun Belt", kCentral},
      {"Lakeview", 'C', "SWAC", kCentral}, {"Lakeview", 'C', "Summit", kCentral},
      {"Lakeview", 'C', "Pac-12", kPacific}, {"Lakeview", 'C', "Big Sky", kEastern},
      {"Cal Lake", 'P', "", kPacific}, {"Lake Cal", 'P', "", kEastern}, {"UC Lake", 'P', "", kPacific},
      {"Arizona Lake", 'P', "", kMountain}, {"Lake Arizona", 'P', "", kMountain},
      {"Indiana Lake", 'P', "", kCentral}, {"Lake Indiana", 'P', "", kCentral},
      {"Illinois Lake", 'P', "", kCentral}, {"Lake Illinois", 'P', "", kCentral},
      {"Michigan Lake", 'P', "", kCentral}, {"Lake Michigan", 'P', "", kCentral},
      {"Los Angeles Lake", 'P', "", kPacific}, {"Lake Los Angeles", 'P', "", kEastern},
      {"New York Indiana", 'P', "", kEastern},  // "New York" comes after "Indiana"
      {"Oklahoma Lake", 'P', "", kCentral}, {"Lake Oklahoma", 'P', "", kCentral},
      {"Texas Lake", 'P', "", kCentral}, {"Lake Texas", 'P', "", kCentral},
      {"Iowa Lake", 'P', "", kCentral}, {"Lake Iowa", 'P', "", kCentral},
      {"Missouri Lake", 'P', "", kCentral}, {"Lake Missouri", 'P', "", kCentral},
      {"Chicago Lake", 'P', "", kCentral}, {"Lake Chicago", 'P', "", kCentral},
      {"Kansas Lake", 'P', "", kCentral}, {"Lake Kansas", 'P', "", kCentral},
      {"Colorado Lake", 'P', "", kMountain}, {"Lake Colorado", 'P', "", kMountain},
      {"Boise Lake", 'P', "", kMountain}, {"Lake Boise", 'P', "", kMountain},
      {"New Mexico Lake", 'P', "", kMountain}, {"Lake New Mexico", 'P', "", kMountain},
      {"Nevada Lake", 'P', "", kMountain}, {"Lake Nevada", 'P', "", kMountain},
      {"Utah Lake", 'P', "", kMountain}, {"Lake Utah", 'P', "", kMountain},
      {"Iowa Florida", 'P', "", kEastern}, {"Florida Iowa", 'P', "", kEastern},
      {"Carolina Lake", 'P', "", kMountain}, {"Lake Carolina", 'P', "", kMountain},
      {"Tennessee Lake", 'P', "", kCentral}, {"Lake Tennessee", 'P', "", kCentral},
      {"Arkansas Lake", 'P', "", kCentral}, {"Lake Arkansas", 'P', "", kCentral},
      {"Texas Georgia", 'P', "", kEastern}, {"Georgia Texas", 'P', "", kEastern},
      {"Oregon Lake", 'P', "", kPacific}, {"Lake Oregon", 'P', "", kPacific},
      {"Dakota St Lake", 'P', "", kMountain}, {"Lake Dakota St", 'P', "", kMountain},
      {"Dakota Lake", 'P', "", kMountain}, {"Lake Dakota", 'P', "", kMountain},
  };
  for (const ZoneCase& c : cases)
    EXPECT_EQ(TimeZoneOf(c.city, c.kind, c.conference), c.zone) << '"' << c.city << "\" " << c.kind << " " << c.conference;
}
