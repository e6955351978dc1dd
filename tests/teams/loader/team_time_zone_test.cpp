#include "teams/loader/team_time_zone.h"

#include <gtest/gtest.h>

#include "league/rules_file.h"
#include "league/team_file.h"
#include "support/fixture.h"

using namespace teams;

namespace {

struct ZoneCase {
  const char* city;
  char kind;
  const char* conference;
  int zone;
};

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

class DeriveTimeZoneTest : public testing_support::ProgramTest {};

TEST_F(DeriveTimeZoneTest, CollegeTeamTakesItsBlockNameAsConference) {
  auto& team = league::Teams().LeagueTeams[14];
  team.City = "Lakeview";
  team.Kind = "C";
  league::Teams().TeamBlock[14] = 2;
  league::Rules().GroupNames[2] = "Pac-12";
  DeriveTeamTimeZone(14);
  EXPECT_EQ(team.TimeZone, kPacific);

  // A team outside any block has no conference.
  league::Teams().TeamBlock[14] = 0;
  DeriveTeamTimeZone(14);
  EXPECT_EQ(team.TimeZone, kEastern);
}
