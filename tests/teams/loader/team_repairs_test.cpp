/*
 * Drives the three repair steps over one team record in the program-wide table and checks which
 * stored values survive. A test puts blank or damaged values in the record, calls a repair and
 * reads the same record back. The order of calls matters, because a marker left by one call
 * decides what the next one does.
 */
#include "teams/loader/team_repairs.h"

#include <gtest/gtest.h>

#include "league/program_state.h"
#include "league/record.h"
#include "league/team_file.h"
#include "support/fixture.h"

using namespace teams;
using league::TeamRecord;

namespace {

class TeamRepairsTest : public testing_support::ProgramTest {
 protected:
  static constexpr int kTeam = 5;
  TeamRecord& T() { return league::Teams().LeagueTeams[kTeam]; }
  // A record as read from past the end of the teams file.
  void Zeroed() {
    // A full record of zero bytes clears the markers too, so the repairs treat the record as never
    // written.
    std::vector<league::Byte> zeros(league::PackedSize<TeamRecord>(), 0);
    league::Unpack(T(), zeros);
  }
  void RepairAll() {
    RepairTeamRecordOnRead(kTeam);
    RepairTeamPictureNames(kTeam);
    RepairTeamLogoAndRink(kTeam);
  }
  std::string Text(const auto& f) { return league::TrimText(f.str()); }
};

}  // namespace

TEST_F(TeamRepairsTest, NeverWrittenRecordGetsTheDefaults) {
  Zeroed();
  RepairAll();
  EXPECT_EQ(T().Anthem, 0);
  EXPECT_EQ(T().AkaAbbrevs[1].str(), "   ");
  EXPECT_EQ(T().Email.str(), std::string(50, ' '));
  EXPECT_EQ(Text(T().CoachName), "");
  EXPECT_EQ(T().TimeZoneMarker, 111);
  EXPECT_EQ(T().TimeZone, 0);
  EXPECT_EQ(Text(T().ArenaPictureFile), "Arena.jpg");
  EXPECT_EQ(Text(T().UniformFiles[1]), "Uni-Road-.jpg");
  EXPECT_EQ(Text(T().UniformFiles[2]), "Uni-Home-.jpg");
  EXPECT_EQ(Text(T().CoachPhotoFile), ".jpg");
  EXPECT_EQ(Text(T().LogoFile), "1.jpg");
  EXPECT_EQ(Text(T().VerticalRinkFile), "");
  EXPECT_EQ(T().RoadForeColor, T().HomeForeColor);
}

TEST_F(TeamRepairsTest, AnthemOnlyWhenItsMarkerIsSet) {
  T().City = "Toronto";
  RepairTeamRecordOnRead(kTeam);
  EXPECT_EQ(T().Anthem, 1);
  // The first repair has left its marker behind, so the new city no longer matters and Anthem
  // keeps the 1 it got for Toronto.
  T().City = "Boston";
  RepairTeamRecordOnRead(kTeam);
  EXPECT_EQ(T().Anthem, 1);
}

TEST_F(TeamRepairsTest, FightTotalsAboveThreeAGameAreCleared) {
  // The expected values fit two conditions, a total above 200 and a rate above 3, with the rate
  // taken over games plus one. So 300 / (99 + 1) = 3 stays and 301 / 100 goes, 200 stays even at
  // 10 games, -1 games makes the divisor zero and clears, and -2 gives 201 / -1, which is not
  // above 3.
  struct Case {
    int fights, games;
    int expected;
  } cases[] = {{250, 99, 250}, {250, 60, 0}, {200, 10, 200}, {201, 10, 0}, {201, -1, 0},
               {201, -2, 201},  // a negative rate stays
               {300, 99, 300}, {301, 99, 0}};  // exactly 3 a game stays; above it goes
  for (const auto& c : cases) {
    T().Fights[2] = static_cast<league::Integer>(c.fights);
    T().Wins = static_cast<league::Integer>(c.games);
    T().Losses = T().Ties = T().OvertimeLosses = 0;
    RepairTeamRecordOnRead(kTeam);
    EXPECT_EQ(T().Fights[2], c.expected) << c.fights << " fights, " << c.games << " games";
  }
}

TEST_F(TeamRepairsTest, GoalsByStrengthClearedWhenDamagedAndGameElementAlways) {
  RepairTeamRecordOnRead(kTeam);  // markers set
  T().GoalsFiveOnFive[2] = 120;
  T().GoalsFiveOnFive[3] = 4;
  T().GoalsEmptyNet[3] = 1;
  T().MajorPenalties = 30;
  RepairTeamRecordOnRead(kTeam);
  EXPECT_EQ(T().GoalsFiveOnFive[2], 120);
  // Element 3 goes even while element 2 is in range. The 3001 in element 2 further down takes
  // MajorPenalties with it.
  EXPECT_EQ(T().GoalsFiveOnFive[3], 0);
  EXPECT_EQ(T().GoalsEmptyNet[3], 0);
  EXPECT_EQ(T().MajorPenalties, 30);

  T().GoalsFiveOnFive[2] = 3001;
  RepairTeamRecordOnRead(kTeam);
  EXPECT_EQ(T().GoalsFiveOnFive[2], 0);
  EXPECT_EQ(T().MajorPenalties, 0);
}

TEST_F(TeamRepairsTest, RealRecordAbove120IsCleared) {
  // With the marker set, the size of the record is the reason for clearing; 121 wins clear the
  // losses too.
  T().RealRecordMarker = 199;
  T().RealWins = 121;
  T().RealLosses = 30;
  RepairTeamPictureNames(kTeam);
  EXPECT_EQ(T().RealWins, 0);
  EXPECT_EQ(T().RealLosses, 0);
  T().RealWins = 120;
  T().RealLosses = 30;
  RepairTeamPictureNames(kTeam);
  EXPECT_EQ(T().RealWins, 120);
}

TEST_F(TeamRepairsTest, LogoNamesEndingInBmpOrJpgAreKept) {
  T().City = "Harbour";
  T().LogoMarker = 11;
  // The last three letters decide, in either case and without needing a point: LogoJPG passes,
  // while Logo.jpeg ends in "peg" and is replaced by the city name plus ".jpg".
  struct Case {
    const char* stored;
    const char* expected;
  } cases[] = {
      {"Logo.Jpg", "Logo.Jpg"},    {"Logo.bmp", "Logo.bmp"},    {"Logo.jpeg", "Harbour.jpg"},
      {"Logo.GIF", "Harbour.jpg"}, {"Logo.wmf", "Harbour.jpg"}, {"Logo.png", "Harbour.jpg"},
      {"", "Harbour.jpg"},      {"Logo", "Harbour.jpg"},  {"LogoJPG", "LogoJPG"},
  };
  for (const auto& c : cases) {
    T().LogoFile = c.stored;
    RepairTeamLogoAndRink(kTeam);
    EXPECT_EQ(Text(T().LogoFile), c.expected) << c.stored;
  }
}

TEST_F(TeamRepairsTest, VerticalRinkNamedAfterTheRink) {
  T().RinkFile = " Ice.jpg ";
  RepairTeamLogoAndRink(kTeam);
  EXPECT_EQ(Text(T().VerticalRinkFile), "Ice-h.jpg");
  EXPECT_EQ(league::Program().MessageText, "Ice.jpg");
  for (auto [stored, expected] : {std::pair{"Rink.jpeg", "Rink-h.jpeg"}, std::pair{"My.Rink.gif", "My.Rink-h.gif"}}) {
    // The marker goes back to 0 so that the name is derived again. The "-h" goes before the last
    // point, as in My.Rink-h.gif.
    T().VerticalRinkMarker = 0;
    T().RinkFile = stored;
    RepairTeamLogoAndRink(kTeam);
    EXPECT_EQ(Text(T().VerticalRinkFile), expected) << stored;
  }
}
