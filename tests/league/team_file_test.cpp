/*
 * Checks that league team records and game plan files keep their on-disk form when they are
 * loaded, repaired, converted and saved. The layout tests work on records in memory, comparing
 * packed sizes and field offsets with fixed numbers. The TeamFileTest cases write small files into
 * the fixture's league folder, call LoadTeams and then inspect the shared Teams() state or the
 * bytes left on disk. Files must therefore be written before the load, and that state holds
 * whatever the latest load or reset put there. The old-plan tests also load twice, because a
 * converted file must not be converted again.
 */
#include "league/team_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "league/program_state.h"
#include "league/record_file.h"
#include "support/fixture.h"

using namespace league;
using testing_support::ProgramTest;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

namespace {

// One row of a layout table. The name is there only for the failure message, since a bare pair of
// numbers would not tell which field moved.
struct OffsetCase {
  // Bytes from the start of the packed record, counted from 0.
  long expected;
  long actual;
  const char* name;
};

// Builds input files through RecordFile, so a test states record numbers from 1 and leaves the
// byte position to the record length.
class TeamFileTest : public ProgramTest {
 protected:
  std::filesystem::path TeamsPath() const { return leagueDir / "QVTEAMS"; }
  std::filesystem::path PlansPath() const { return leagueDir / "QVgameplan"; }

  // The RecordFile is a temporary that ends with the statement, so none is left open on the team
  // file when LoadTeams runs.
  void PutTeam(int n, const TeamRecord& t) { RecordFile(TeamsPath(), TeamRecordLength).Put(n, t); }
  // Returns a record whose year, kind, abbreviation and colours already pass the checks of
  // LoadTeams, so a test sees a repair only in a field it has spoiled itself. "Quarry Bay" gets
  // the abbreviation "Qua".
  static TeamRecord TeamIn(const char* city, int year = 2010) {
    TeamRecord t;
    t.InUse = 1;
    t.City = city;
    t.Abbrev = std::string(city).substr(0, 3);
    t.SeasonYear = static_cast<Integer>(year);
    t.Kind = "P";
    // One non-zero home colour is enough to keep the load from treating the pair as unset and
    // making the foreground white.
    t.HomeBackColor = 1;
    return t;
  }
  // An old-layout plan file: plan n (5001 bytes, filled with n) at (n-1) * 15000.
  void WriteOldPlans(const std::vector<int>& teams) {
    RecordFile f(PlansPath(), OldGamePlanRecordLength);
    for (int n : teams) {
      // Filling the image with the plan's own number lets a test tell from a single byte which
      // plan ended up in a slot.
      std::vector<Byte> image(OldGamePlanImageLength, static_cast<Byte>(n));
      // Set after the fill, so the format byte differs from the bytes around it and can be
      // followed through a conversion. Only plan 21 has a fill of the same value.
      image[GamePlanFormatVersionOffset] = 21;
      f.PutBytes(n, image.data(), image.size());
    }
  }
};

}  // namespace

// These sizes are sums of field widths without padding. The 1479 bytes of a team are its image,
// which is shorter than the 1500 bytes from one record to the next in the file.
TEST(TeamRecordLayout, PackedLengths) {
  EXPECT_EQ(PackedSize<TeamStatTotals>(), 56u);
  EXPECT_EQ(PackedSize<Reserved1Entry>(), 48u);
  EXPECT_EQ(PackedSize<TeamRecord>(), 1479u);
  EXPECT_EQ(PackedSize<OldGamePlan>(), OldGamePlanImageLength);
}

// A field that changes width shifts those behind it, so the first failing row points at the place
// of the change. The difference of two neighbouring offsets is the width: City runs from 2 to 22
// and so takes 20 bytes. Odd offsets such as 65 and 73 show that nothing is aligned.
TEST(TeamRecordLayout, EveryFieldAtItsDiskOffset) {
  TeamRecord t;
  // The rows at the end of the table pin the index bases and the array order. TeamTotals(3) is at
  // 328 = 272 + 56, the second entry, so that index starts at 2; UniformFiles(2) at 1330 = 1280 +
  // 50 starts at 1, and RecentResults(1) at 1182 = 1181 + 1 starts at 0. GoalsByPeriod(2,1) lies 2
  // bytes in and GoalsByPeriod(1,2) 20 bytes in, so the first index runs fastest.
  const OffsetCase cases[] = {
      {0, FieldOffset(t, t.InUse), "InUse"},
      {2, FieldOffset(t, t.City), "City"},
      {22, FieldOffset(t, t.Nickname), "Nickname"},
      {42, FieldOffset(t, t.OldCoachName), "OldCoachName"},
      {62, FieldOffset(t, t.Abbrev), "Abbrev"},
      {65, FieldOffset(t, t.HomeForeColor), "HomeForeColor"},
      {69, FieldOffset(t, t.HomeBackColor), "HomeBackColor"},
      {73, FieldOffset(t, t.SeasonYear), "SeasonYear"},
      {75, FieldOffset(t, t.Kind), "Kind"},
      {76, FieldOffset(t, t.Reserved1), "Reserved1"},
      {172, FieldOffset(t, t.RosterPlayers), "RosterPlayers"},
      {272, FieldOffset(t, t.TeamTotals), "TeamTotals"},
      {384, FieldOffset(t, t.OpponentTotals), "OpponentTotals"},
      {496, FieldOffset(t, t.Wins), "Wins"},
      {498, FieldOffset(t, t.Losses), "Losses"},
      {500, FieldOffset(t, t.Ties), "Ties"},
      {502, FieldOffset(t, t.OvertimeLosses), "OvertimeLosses"},
      {504, FieldOffset(t, t.Reserved2), "Reserved2"},
      {506, FieldOffset(t, t.HomeWins), "HomeWins"},
      {507, FieldOffset(t, t.HomeLosses), "HomeLosses"},
      {508, FieldOffset(t, t.DivisionWins), "DivisionWins"},
      {509, FieldOffset(t, t.DivisionLosses), "DivisionLosses"},
      {510, FieldOffset(t, t.SpareStatBlock), "SpareStatBlock"},
      {568, FieldOffset(t, t.Reserved3), "Reserved3"},
      {570, FieldOffset(t, t.ArenaName), "ArenaName"},
      {600, FieldOffset(t, t.TeamStrength), "TeamStrength"},
      {601, FieldOffset(t, t.LogoFile), "LogoFile"},
      {641, FieldOffset(t, t.RoadColorsMarker), "RoadColorsMarker"},
      {642, FieldOffset(t, t.RoadForeColor), "RoadForeColor"},
      {646, FieldOffset(t, t.RoadBackColor), "RoadBackColor"},
      {650, FieldOffset(t, t.RinkFile), "RinkFile"},
      {690, FieldOffset(t, t.Reserved4), "Reserved4"},
      {691, FieldOffset(t, t.GoalsByPeriod), "GoalsByPeriod"},
      {731, FieldOffset(t, t.Reserved5), "Reserved5"},
      {732, FieldOffset(t, t.ThirdColor), "ThirdColor"},
      {736, FieldOffset(t, t.NewTeamByteA), "NewTeamByteA"},
      {737, FieldOffset(t, t.ResetIntegerA), "ResetIntegerA"},
      {739, FieldOffset(t, t.ResetIntegerB), "ResetIntegerB"},
      {741, FieldOffset(t, t.NewTeamByteB), "NewTeamByteB"},
      {742, FieldOffset(t, t.HomeTotals), "HomeTotals"},
      {854, FieldOffset(t, t.AkaMarker), "AkaMarker"},
      {855, FieldOffset(t, t.AkaAbbrevs), "AkaAbbrevs"},
      {864, FieldOffset(t, t.Reserved6), "Reserved6"},
      {983, FieldOffset(t, t.EncyclopediaByte), "EncyclopediaByte"},
      {984, FieldOffset(t, t.Email), "Email"},
      {1034, FieldOffset(t, t.CoachNameMarker), "CoachNameMarker"},
      {1035, FieldOffset(t, t.CoachName), "CoachName"},
      {1076, FieldOffset(t, t.ChancesMarker), "ChancesMarker"},
      {1077, FieldOffset(t, t.ScoringChancesFor), "ScoringChancesFor"},
      {1079, FieldOffset(t, t.ScoringChancesAgainst), "ScoringChancesAgainst"},
      {1081, FieldOffset(t, t.EmailMarker), "EmailMarker"},
      {1082, FieldOffset(t, t.Reserved7), "Reserved7"},
      {1112, FieldOffset(t, t.Reserved8), "Reserved8"},
      {1113, FieldOffset(t, t.PenaltyTotalsMarker), "PenaltyTotalsMarker"},
      {1114, FieldOffset(t, t.MajorPenalties), "MajorPenalties"},
      {1116, FieldOffset(t, t.MinorPenalties), "MinorPenalties"},
      {1118, FieldOffset(t, t.Reserved9), "Reserved9"},
      {1120, FieldOffset(t, t.Misconducts), "Misconducts"},
      {1122, FieldOffset(t, t.GameMisconducts), "GameMisconducts"},
      {1124, FieldOffset(t, t.Reserved10), "Reserved10"},
      {1126, FieldOffset(t, t.Reserved11), "Reserved11"},
      {1128, FieldOffset(t, t.Reserved12), "Reserved12"},
      {1130, FieldOffset(t, t.GoalsFiveOnFive), "GoalsFiveOnFive"},
      {1134, FieldOffset(t, t.GoalsFiveOnFour), "GoalsFiveOnFour"},
      {1136, FieldOffset(t, t.GoalsFiveOnThree), "GoalsFiveOnThree"},
      {1138, FieldOffset(t, t.GoalsFourOnFour), "GoalsFourOnFour"},
      {1140, FieldOffset(t, t.GoalsFourOnThree), "GoalsFourOnThree"},
      {1142, FieldOffset(t, t.GoalsThreeOnThree), "GoalsThreeOnThree"},
      {1144, FieldOffset(t, t.GoalsThreeOnFour), "GoalsThreeOnFour"},
      {1146, FieldOffset(t, t.GoalsThreeOnFive), "GoalsThreeOnFive"},
      {1148, FieldOffset(t, t.GoalsFourOnFive), "GoalsFourOnFive"},
      {1150, FieldOffset(t, t.GoalsEmptyNet), "GoalsEmptyNet"},
      {1152, FieldOffset(t, t.GoalsPenaltyShot), "GoalsPenaltyShot"},
      {1154, FieldOffset(t, t.PowerPlayChancesTotal), "PowerPlayChancesTotal"},
      {1158, FieldOffset(t, t.PowerPlayGoalsTotal), "PowerPlayGoalsTotal"},
      {1162, FieldOffset(t, t.PenaltyKillChances), "PenaltyKillChances"},
      {1166, FieldOffset(t, t.PenaltyKillGoalsAgainst), "PenaltyKillGoalsAgainst"},
      {1170, FieldOffset(t, t.ShootoutWins), "ShootoutWins"},
      {1171, FieldOffset(t, t.TimesShutOut), "TimesShutOut"},
      {1172, FieldOffset(t, t.Fights), "Fights"},
      {1176, FieldOffset(t, t.LogoMarker), "LogoMarker"},
      {1177, FieldOffset(t, t.HomeTies), "HomeTies"},
      {1178, FieldOffset(t, t.HomeOvertimeLosses), "HomeOvertimeLosses"},
      {1179, FieldOffset(t, t.Streak), "Streak"},
      {1181, FieldOffset(t, t.RecentResults), "RecentResults"},
      {1192, FieldOffset(t, t.LineStrategyMarker), "LineStrategyMarker"},
      {1193, FieldOffset(t, t.GoalSongFile), "GoalSongFile"},
      {1233, FieldOffset(t, t.GoalSongSet), "GoalSongSet"},
      {1234, FieldOffset(t, t.PowerPlayCheckMarker), "PowerPlayCheckMarker"},
      {1235, FieldOffset(t, t.StreakMarker), "StreakMarker"},
      {1236, FieldOffset(t, t.TimeZoneMarker), "TimeZoneMarker"},
      {1237, FieldOffset(t, t.TimeZone), "TimeZone"},
      {1238, FieldOffset(t, t.VerticalRinkFile), "VerticalRinkFile"},
      {1278, FieldOffset(t, t.VerticalRinkMarker), "VerticalRinkMarker"},
      {1279, FieldOffset(t, t.UniformMarker), "UniformMarker"},
      {1280, FieldOffset(t, t.UniformFiles), "UniformFiles"},
      {1380, FieldOffset(t, t.CoachPhotoMarker), "CoachPhotoMarker"},
      {1381, FieldOffset(t, t.CoachPhotoFile), "CoachPhotoFile"},
      {1431, FieldOffset(t, t.ArenaPictureFile), "ArenaPictureFile"},
      {1471, FieldOffset(t, t.ArenaPictureMarker), "ArenaPictureMarker"},
      {1472, FieldOffset(t, t.RealRecordMarker), "RealRecordMarker"},
      {1473, FieldOffset(t, t.RealWins), "RealWins"},
      {1474, FieldOffset(t, t.RealLosses), "RealLosses"},
      {1475, FieldOffset(t, t.RealTies), "RealTies"},
      {1476, FieldOffset(t, t.RealOvertimeLosses), "RealOvertimeLosses"},
      {1477, FieldOffset(t, t.AnthemMarker), "AnthemMarker"},
      {1478, FieldOffset(t, t.Anthem), "Anthem"},
      {328, FieldOffset(t, t.TeamTotals[3]), "TeamTotals(3)"},
      {440, FieldOffset(t, t.OpponentTotals[3]), "OpponentTotals(3)"},
      {798, FieldOffset(t, t.HomeTotals[3]), "HomeTotals(3)"},
      {693, FieldOffset(t, t.GoalsByPeriod(2, 1)), "GoalsByPeriod(2,1)"},
      {711, FieldOffset(t, t.GoalsByPeriod(1, 2)), "GoalsByPeriod(1,2)"},
      {1330, FieldOffset(t, t.UniformFiles[2]), "UniformFiles(2)"},
      {1182, FieldOffset(t, t.RecentResults[1]), "RecentResults(1)"},
      {1135, FieldOffset(t, t.GoalsFiveOnFour[3]), "GoalsFiveOnFour(3)"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

// The offsets here are relative to one totals block. Inside a team record they add to the block's
// own place: Goals of TeamTotals(3) is at 328 + 4 = 332.
TEST(TeamRecordLayout, StatTotalsAtTheirOffsets) {
  TeamStatTotals s;
  // The three ice times at 10, 14 and 18 take 4 bytes, the other fields 2, which gives the 56
  // bytes of the block.
  const OffsetCase cases[] = {
      {0, FieldOffset(s, s.GamesPlayed), "GamesPlayed"},
      {2, FieldOffset(s, s.StatReserved), "StatReserved"},
      {4, FieldOffset(s, s.Goals), "Goals"},
      {6, FieldOffset(s, s.Assists), "Assists"},
      {8, FieldOffset(s, s.PenaltyMinutes), "PenaltyMinutes"},
      {10, FieldOffset(s, s.TimeOnIce), "TimeOnIce"},
      {14, FieldOffset(s, s.PowerPlayTimeOnIce), "PowerPlayTimeOnIce"},
      {18, FieldOffset(s, s.ShortHandedTimeOnIce), "ShortHandedTimeOnIce"},
      {22, FieldOffset(s, s.Shifts), "Shifts"},
      {24, FieldOffset(s, s.ShotsOnGoal), "ShotsOnGoal"},
      {26, FieldOffset(s, s.PowerPlayGoals), "PowerPlayGoals"},
      {28, FieldOffset(s, s.PowerPlayAssists), "PowerPlayAssists"},
      {30, FieldOffset(s, s.ShortHandedGoals), "ShortHandedGoals"},
      {32, FieldOffset(s, s.ShortHandedAssists), "ShortHandedAssists"},
      {34, FieldOffset(s, s.FaceoffsWon), "FaceoffsWon"},
      {36, FieldOffset(s, s.FaceoffsLost), "FaceoffsLost"},
      {38, FieldOffset(s, s.GameWinningGoals), "GameWinningGoals"},
      {40, FieldOffset(s, s.MissedShots), "MissedShots"},
      {42, FieldOffset(s, s.PenaltyShotAttempts), "PenaltyShotAttempts"},
      {44, FieldOffset(s, s.PenaltyShotGoals), "PenaltyShotGoals"},
      {46, FieldOffset(s, s.Giveaways), "Giveaways"},
      {48, FieldOffset(s, s.EmptyNetGoals), "EmptyNetGoals"},
      {50, FieldOffset(s, s.Hits), "Hits"},
      {52, FieldOffset(s, s.BlockedShots), "BlockedShots"},
      {54, FieldOffset(s, s.Takeaways), "Takeaways"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

// Random bytes include values that no valid team has. Pack and Unpack must carry them through
// unchanged, reserved bytes included; mending values is left to LoadTeams.
TEST(TeamRecordLayout, AnyImageRoundTripsByteForByte) {
  // The fixed seed gives the same image on every run, so a failure can be repeated.
  std::mt19937 gen(5);
  std::vector<Byte> img(PackedSize<TeamRecord>());
  for (auto& b : img) b = static_cast<Byte>(gen() & 0xFF);
  TeamRecord t;
  Unpack(t, img);
  EXPECT_EQ(Pack(t), img);
}

TEST_F(TeamFileTest, MissingAndZeroFilledFilesLoadAsEmptySlots) {
  // The first pass loads with no team file written by the test, the second with a file of zeros.
  // Both must end in the same state.
  for (bool zeroFilled : {false, true}) {
    // This covers the full length of the last record too, whereas a file written by SaveTeams
    // stops at the end of the last image.
    if (zeroFilled) WriteFileBytes(TeamsPath(), std::vector<Byte>(MaxTeams * TeamRecordLength, 0));
    LoadTeams();
    // On the first pass the load itself has to create the file.
    EXPECT_TRUE(std::filesystem::exists(TeamsPath()));
    const TeamsState& s = Teams();
    EXPECT_EQ(s.TeamsInUse, 0);
    // Team 1 has no usable year, which gives the smallest size, the same as for 1966.
    EXPECT_EQ(s.HistoricalLeagueSize, 6);
    // The first, a middle and the last team number.
    for (int n : {1, 144, 288}) {
      const TeamRecord& t = s.LeagueTeams[n];
      EXPECT_EQ(t.InUse, 0);
      EXPECT_EQ(t.SeasonYear, 1900);
      // Both stored home colours are zero, which counts as unset, so the foreground becomes white.
      EXPECT_EQ(t.HomeForeColor, 0xFFFFFF);
      EXPECT_EQ(t.Kind.str(), "P");
      EXPECT_TRUE(t.Abbrev.IsNul()) << "NULs are not blanks: no abbreviation is made";
      // Block numbers start at 1, so 0 marks a slot that is not in use.
      EXPECT_EQ(s.TeamBlock[n], 0);
    }
    // No team in use: no game plan to convert, but the file is there.
    ASSERT_TRUE(std::filesystem::exists(PlansPath()));
    EXPECT_EQ(std::filesystem::file_size(PlansPath()), 0u);
  }
}

TEST_F(TeamFileTest, LoadRepairsInvalidFields) {
  // stored spoils a valid record before it goes to disk, and check looks at the same slot after
  // the load. The kinds P, D, C and A are kept, while another letter or a NUL becomes P.
  struct Case {
    const char* what;
    std::function<void(TeamRecord&)> stored;
    std::function<void(const TeamRecord&)> check;
  } cases[] = {
      {"blank abbreviation from the city",
       [](TeamRecord& t) {
         // Three blanks, unlike the NULs of an empty slot, make the load take the first three
         // letters of the city.
         t.Abbrev = "   ";
         t.City = "Boston";
       },
       [](const TeamRecord& t) { EXPECT_EQ(t.Abbrev.str(), "Bos"); }},
      {"abbreviation kept",
       [](TeamRecord& t) {
         // One letter is enough for the abbreviation to count as given, and its trailing blanks
         // stay.
         t.Abbrev = "B  ";
         t.City = "Boston";
       },
       [](const TeamRecord& t) { EXPECT_EQ(t.Abbrev.str(), "B  "); }},
      {"year 1899", [](TeamRecord& t) { t.SeasonYear = 1899; },
       [](const TeamRecord& t) { EXPECT_EQ(t.SeasonYear, 1900); }},
      {"year 0", [](TeamRecord& t) { t.SeasonYear = 0; }, [](const TeamRecord& t) { EXPECT_EQ(t.SeasonYear, 1900); }},
      {"no home colours",
       [](TeamRecord& t) {
         t.HomeForeColor = 0;
         t.HomeBackColor = 0;
       },
       [](const TeamRecord& t) {
         EXPECT_EQ(t.HomeForeColor, 0xFFFFFF);
         EXPECT_EQ(t.HomeBackColor, 0);
       }},
      {"dark colours kept",
       [](TeamRecord& t) {
         t.HomeForeColor = 0;
         // The pair is replaced only when both colours are zero, so a black foreground on a nearly
         // black background stands.
         t.HomeBackColor = 1;
       },
       [](const TeamRecord& t) {
         EXPECT_EQ(t.HomeForeColor, 0);
         EXPECT_EQ(t.HomeBackColor, 1);
       }},
      {"kind x", [](TeamRecord& t) { t.Kind = "x"; }, [](const TeamRecord& t) { EXPECT_EQ(t.Kind.str(), "P"); }},
      {"kind NUL", [](TeamRecord& t) { t.Kind[0] = '\0'; }, [](const TeamRecord& t) { EXPECT_EQ(t.Kind.str(), "P"); }},
      {"kind D", [](TeamRecord& t) { t.Kind = "D"; }, [](const TeamRecord& t) { EXPECT_EQ(t.Kind.str(), "D"); }},
      {"kind C", [](TeamRecord& t) { t.Kind = "C"; }, [](const TeamRecord& t) { EXPECT_EQ(t.Kind.str(), "C"); }},
      {"kind A", [](TeamRecord& t) { t.Kind = "A"; }, [](const TeamRecord& t) { EXPECT_EQ(t.Kind.str(), "A"); }},
      {"home wins above wins",
       [](TeamRecord& t) {
         t.Wins = 4;
         // A home count above its total cannot be right. The home count is cleared and the total,
         // here 4, is kept.
         t.HomeWins = 5;
       },
       [](const TeamRecord& t) {
         EXPECT_EQ(t.HomeWins, 0);
         EXPECT_EQ(t.Wins, 4);
       }},
      {"home losses and ties above",
       [](TeamRecord& t) {
         t.Losses = 2;
         t.HomeLosses = 3;
         t.Ties = 1;
         // Equal to the total, so it is kept: a team may have all its ties at home. Only a home
         // count above the total is cleared.
         t.HomeTies = 1;
       },
       [](const TeamRecord& t) {
         EXPECT_EQ(t.HomeLosses, 0);
         EXPECT_EQ(t.HomeTies, 1);
       }},
      {"losses 101 clears the record",
       [](TeamRecord& t) {
         t.Wins = 40;
         // One count above 100 discards all four, even though 40 wins would be valid alone.
         t.Losses = 101;
         t.Ties = 5;
         t.OvertimeLosses = 3;
       },
       [](const TeamRecord& t) {
         EXPECT_EQ(t.Wins, 0);
         EXPECT_EQ(t.Losses, 0);
         EXPECT_EQ(t.Ties, 0);
         EXPECT_EQ(t.OvertimeLosses, 0);
       }},
      {"losses 100 kept",
       [](TeamRecord& t) {
         t.Wins = 40;
         // The limit itself is still valid.
         t.Losses = 100;
       },
       [](const TeamRecord& t) {
         EXPECT_EQ(t.Wins, 40);
         EXPECT_EQ(t.Losses, 100);
       }},
      {"ties 101",
       [](TeamRecord& t) {
         t.Wins = 7;
         t.Ties = 101;
       },
       [](const TeamRecord& t) { EXPECT_EQ(t.Wins, 0); }},
      {"overtime losses 101",
       [](TeamRecord& t) {
         t.Wins = 7;
         t.OvertimeLosses = 101;
       },
       [](const TeamRecord& t) { EXPECT_EQ(t.Wins, 0); }},
  };
  // Slots are numbered from 1, so the first case goes into team 1.
  int n = 1;
  for (auto& c : cases) {
    TeamRecord t = TeamIn("Anyville");
    c.stored(t);
    PutTeam(n++, t);
  }
  // A single load handles the cases together, which also shows that a bad record does not disturb
  // its neighbours.
  LoadTeams();
  // Both loops must walk the cases in the same order, because the slot number is the only link
  // between a stored record and its check.
  n = 1;
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.check(Teams().LeagueTeams[n++]);
  }
  // n ends one past the last case. Bad fields are mended and do not take a team out of use.
  EXPECT_EQ(Teams().TeamsInUse, n - 1);
}

TEST_F(TeamFileTest, HistoricalLeagueSizeFromTeamOne) {
  struct Case {
    // The years sit on both sides of the steps: 1966 gives 6 and 1967 gives 12, 1969 still 12 and
    // 1970 gives 18, 1999 still 24 and 2000 gives 30.
    int year, size;
  } cases[] = {{1966, 6}, {1967, 12}, {1969, 12}, {1970, 18}, {1980, 20}, {1992, 24}, {1999, 24}, {2000, 30}};
  for (auto c : cases) {
    // Slot 1 is overwritten on each round, so the size has to be worked out anew by every load.
    PutTeam(1, TeamIn("Anyville", c.year));
    LoadTeams();
    EXPECT_EQ(Teams().HistoricalLeagueSize, c.size) << c.year;
  }
}

TEST_F(TeamFileTest, BlocksOfTwelveAreWorkedOutForEachLoad) {
  for (int n : {12, 13, 288}) PutTeam(n, TeamIn("Anyville"));
  LoadTeams();
  const TeamsState& s = Teams();
  // The block of team n is (n - 1) / 12 + 1 in whole numbers: 11 / 12 + 1 = 1 for team 12, 12 / 12
  // + 1 = 2 for team 13 and 287 / 12 + 1 = 24 for team 288.
  EXPECT_EQ(s.TeamBlock[12], 1);
  EXPECT_EQ(s.TeamBlock[13], 2);
  EXPECT_EQ(s.TeamBlock[288], 24);
  // Team 1 lies within block 1 but is not in use, so it gets no number, while the block as a whole
  // is marked because of team 12.
  EXPECT_EQ(s.TeamBlock[1], 0);
  EXPECT_EQ(s.TeamBlockInUse[1], 1);
  EXPECT_EQ(s.TeamBlockInUse[3], 0);
  EXPECT_EQ(s.TeamBlockInUse[24], 1);
  EXPECT_EQ(s.TeamsInUse, 3);

  // Another league: the blocks of the first are no longer marked.
  std::filesystem::create_directories(root / "Other");
  // LoadTeams takes its folder from the program state, so changing it here is what switches
  // leagues.
  Program().LeagueFolder = (root / "Other").string();
  { RecordFile(root / "Other" / "QVTEAMS", TeamRecordLength).Put(30, TeamIn("Elsewhere")); }
  LoadTeams();
  // s still refers to the one shared table, so it now shows the second league. Marks left from the
  // first would fail here.
  EXPECT_EQ(s.TeamBlockInUse[1], 0);
  EXPECT_EQ(s.TeamBlockInUse[24], 0);
  // Team 30 gives 29 / 12 + 1 = 3.
  EXPECT_EQ(s.TeamBlockInUse[3], 1);
  EXPECT_EQ(s.TeamsInUse, 1);
}

TEST_F(TeamFileTest, TrailingSeparatorOfTheLeagueFolderIsDropped) {
  // The literal is a single backslash. The load writes the shortened folder back into the program
  // state, where later readers find it.
  Program().LeagueFolder = leagueDir.string() + "\\";
  LoadTeams();
  EXPECT_EQ(Program().LeagueFolder, leagueDir.string());
}

TEST_F(TeamFileTest, SaveWritesAllSlotsAndRoundTrips) {
  PutTeam(2, TeamIn("Boston"));
  LoadTeams();
  Teams().LeagueTeams[7] = TeamIn("Quarry Bay");
  // The last roster entry, at bytes 270 and 271 of the record, right in front of TeamTotals. A
  // roster one entry short would lose it.
  Teams().LeagueTeams[7].RosterPlayers[50] = 29999;
  // A negative value checks that the sign survives the trip through the two stored bytes.
  Teams().LeagueTeams[7].Streak = -3;
  SaveTeams();
  auto bytes = ReadFileBytes(TeamsPath());
  // The whole table is written although only two teams are in use. The last record ends with its
  // image and not at the full record length: 287 * 1500 + 1479 = 431979.
  ASSERT_EQ(bytes.size(), 287 * TeamRecordLength + 1479);
  // No temporary file may stay behind in the league folder after a save.
  EXPECT_FALSE(std::filesystem::exists(leagueDir / "QVTEAMS.tmp~"));
  // Slot 7 starts at 6 * 1500 = 9000, and only its 1479 image bytes are compared.
  std::vector<Byte> saved7(bytes.begin() + 6 * 1500, bytes.begin() + 6 * 1500 + 1479);
  EXPECT_EQ(saved7, Pack(Teams().LeagueTeams[7]));

  // Copies, not references, since the reset below clears the table they come from.
  TeamRecord before7 = Teams().LeagueTeams[7];
  TeamRecord before2 = Teams().LeagueTeams[2];
  // Without the reset the second load could pass on values still in memory.
  ResetTeamsState();
  LoadTeams();
  EXPECT_EQ(Pack(Teams().LeagueTeams[7]), Pack(before7));
  EXPECT_EQ(Pack(Teams().LeagueTeams[2]), Pack(before2));
  // Team 7 was only placed in the table, so it enters the count through the reload.
  EXPECT_EQ(Teams().TeamsInUse, 2);
}

TEST_F(TeamFileTest, ResetLeavesTheFreshTableBehind) {
  // The table is one constant-initialised object rebuilt in place: every
  // part of it must be back to its first value, blanks included.
  const TeamRecord fresh{};
  Teams().LeagueTeams[0] = TeamIn("Quarry Bay");
  // Slot 288 is the last team. Slots 0 and 289, compared below, lie outside the team numbers but
  // belong to the table and must be reset as well.
  Teams().LeagueTeams[288] = TeamIn("Quarry Bay");
  Teams().LeagueTeams[288].RosterPlayers[50] = 29999;
  Teams().TeamsInUse = 2;
  Teams().HistoricalLeagueSize = 24;
  Teams().TeamBlock[288] = 24;
  // 288 teams fill 24 blocks, but the table of marks is longer, and its far part has to be cleared
  // too.
  Teams().TeamBlockInUse[36] = 1;
  ResetTeamsState();
  for (int slot : {0, 288, 289}) EXPECT_EQ(Pack(Teams().LeagueTeams[slot]), Pack(fresh)) << slot;
  // Text fields start as blanks, so clearing the table with zero bytes would not be enough.
  EXPECT_EQ(Teams().LeagueTeams[288].City.bytes[0], ' ');
  EXPECT_EQ(Teams().TeamsInUse, 0);
  EXPECT_EQ(Teams().HistoricalLeagueSize, 0);
  EXPECT_EQ(Teams().TeamBlock[288], 0);
  EXPECT_EQ(Teams().TeamBlockInUse[36], 0);
}

// Both bounds are exclusive. The length alone also clears a converted file: with m teams it has m
// * 32000 - 663 bytes, which is above m * 24000 from m = 1 (31337 against 24000) onwards.
TEST(OldGamePlanTest, OldWhenLongerThan10000AndShorterThan24000PerTeam) {
  // The last row shows that the bounds do not decide alone: 9 * 32000 + 31337 = 319337 lies
  // between 10000 and 480000, yet the file is in the current layout.
  struct Case {
    std::uint64_t length;
    int highestTeam;
    bool old;
  } cases[] = {
      {300000, 20, true},             // 20 old records of 15000 bytes: below 480000
      {640000, 20, false},            // 20 current slots
      {5001, 1, false},               // one old plan: not above 10000
      {10000, 1, false},              // at the lower bound
      {10001, 1, true},               // one past it
      {479999, 20, true},             // one below 0.8 x 30000 x 20
      {480000, 20, false},            // at it
      {32 * 15000 + 5001, 33, true},  // old plans up to team 33
      {32 * 15000, 32, true},         // 32 full old slots
      {64 * 15000, 64, true},         // 64 full old slots
      {300000, 0, false},             // no team in use
      {9 * 32000 + 31337, 20, false}, // current layout, 10 of 20 plans saved so far
  };
  for (auto c : cases) EXPECT_EQ(IsOldGamePlanFile(c.length, c.highestTeam), c.old) << c.length << " " << c.highestTeam;
  // A converted file ends at a full plan, so it is never converted again.
  for (int m = 1; m <= 288; ++m) ASSERT_FALSE(IsOldGamePlanFile((m - 1) * 32000ull + 31337, m)) << m;
}

TEST_F(TeamFileTest, OldPlansUpToTeam33AreConverted) {
  std::vector<int> all;
  for (int n = 1; n <= 33; ++n) {
    PutTeam(n, TeamIn("Anyville"));
    all.push_back(n);
  }
  WriteOldPlans(all);
  // 32 full records of 15000 bytes and one image of 5001, which is below 33 * 24000 = 792000 and
  // so counts as old.
  ASSERT_EQ(ReadFileBytes(PlansPath()).size(), 485001u);
  LoadTeams();
  auto bytes = ReadFileBytes(PlansPath());
  ASSERT_EQ(bytes.size(), 32 * GamePlanRecordLength + GamePlanImageLength);
  // Old and new slots overlap: new plan 2 starts at 32000, inside old plan 3 at 30000 to 35000. A
  // conversion that wrote over plans it had not yet read would damage these low numbers first.
  for (int n : {1, 2, 3, 33}) {
    const std::size_t at = static_cast<std::size_t>(n - 1) * GamePlanRecordLength;
    EXPECT_EQ(bytes[at], n) << n;
    EXPECT_EQ(bytes[at + OldGamePlanImageLength - 1], n) << n;
    // The first byte after the old image. The longer new plan must continue with zeros, not with
    // bytes of the next old plan.
    EXPECT_EQ(bytes[at + OldGamePlanImageLength], 0) << n;
  }
}

TEST_F(TeamFileTest, OldGamePlanFileIsConvertedOnce) {
  // The highest team in use is 4, so the limit is 96000 and the old file of 3 * 15000 + 5001 =
  // 50001 bytes is below it.
  for (int n : {1, 2, 4}) PutTeam(n, TeamIn("Anyville"));
  WriteOldPlans({1, 2, 3, 4});  // team 3 is not in use: its plan is dropped
  LoadTeams();

  auto bytes = ReadFileBytes(PlansPath());
  // The dropped plan 3 keeps its place as a slot of zeros, because a plan is found by its team
  // number. Closing the gap would give team 4 the wrong position.
  ASSERT_EQ(bytes.size(), 3 * GamePlanRecordLength + GamePlanImageLength);
  for (int n : {1, 2, 3, 4}) {
    const std::size_t at = static_cast<std::size_t>(n - 1) * GamePlanRecordLength;
    const Byte fill = n == 3 ? 0 : static_cast<Byte>(n);
    EXPECT_EQ(bytes[at], fill) << n;
    EXPECT_EQ(bytes[at + OldGamePlanImageLength - 1], fill) << n;
    // The format byte is carried over as stored; the conversion changes the spacing of the plans
    // and not their format number.
    EXPECT_EQ(bytes[at + GamePlanFormatVersionOffset], n == 3 ? 0 : 21) << n;
    EXPECT_EQ(bytes[at + OldGamePlanImageLength], 0) << n;  // beyond the old image
  }
  EXPECT_FALSE(std::filesystem::exists(leagueDir / "QVgameplan.tmp~"));

  // Loading again leaves the converted file as it is.
  LoadTeams();
  EXPECT_EQ(ReadFileBytes(PlansPath()), bytes);
}

TEST_F(TeamFileTest, TwoTeamConversionIsNotRepeated) {
  // Two teams: the length test of old would convert the converted file again.
  for (int n : {1, 2}) PutTeam(n, TeamIn("Anyville"));
  // 15000 + 5001 = 20001 bytes, between 10000 and 2 * 24000 = 48000. After the conversion the file
  // has 63337 bytes and is above that limit.
  WriteOldPlans({1, 2});
  LoadTeams();
  auto once = ReadFileBytes(PlansPath());
  ASSERT_EQ(once.size(), GamePlanRecordLength + GamePlanImageLength);
  // The first byte of slot 2, so plan 2 has moved from 15000 to 32000.
  EXPECT_EQ(once[GamePlanRecordLength], 2);
  LoadTeams();
  EXPECT_EQ(ReadFileBytes(PlansPath()), once);
}

TEST_F(TeamFileTest, CurrentPlanFileWithFewerPlansThanTeamsIsLeftAlone) {
  for (int n = 1; n <= 20; ++n) PutTeam(n, TeamIn("Anyville"));
  {
    // f lives only in this block, so it is gone before the file is read back.
    RecordFile f(PlansPath(), GamePlanRecordLength);
    for (int n = 1; n <= 10; ++n) {
      std::vector<Byte> plan(GamePlanImageLength, static_cast<Byte>(n + 100));
      // Plan 1 carries format 0, so a zero in the format byte of a current-size plan must not make
      // the file look old.
      plan[GamePlanFormatVersionOffset] = n == 1 ? 0 : GamePlanCurrentFormat;
      f.PutBytes(n, plan.data(), plan.size());
    }
  }
  auto before = ReadFileBytes(PlansPath());
  // 9 * 32000 + 31337, below the limit of 480000 for 20 teams. Taken for an old file, it would be
  // cut up at steps of 15000 and its plans destroyed.
  ASSERT_EQ(before.size(), 319337u);
  LoadTeams();
  EXPECT_EQ(ReadFileBytes(PlansPath()), before);
}
