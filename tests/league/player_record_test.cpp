/*
 * Checks the player record at two levels: the packed image of one record, and the QVPLAYER file in
 * which such images lie one after another. The layout tests need no file; they hold field offsets,
 * packing and record counting to numbers written out by hand. The file tests each build a QVPLAYER
 * in the fixture's league folder, then read it back by single record, by team and by roster.
 * Records are mostly compared through Pack, so a difference in a reserved or marker byte fails as
 * surely as one in a named value. Within a file test the steps build on each other: an expected
 * list depends on the writes made before it.
 */
#include "league/player_record.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "league/program_state.h"
#include "league/record_file.h"
#include "support/fixture.h"

using namespace league;
using testing_support::ProgramTest;

namespace {

// One row of an offset table: the offset written by hand, the one worked out from the record, and
// the field's name, which is streamed into the failure message because the two numbers alone would
// not say which field moved.
struct OffsetCase {
  long expected;
  long actual;
  const char* name;
};

// The standard fixes the output of mt19937 for a given seed, so a seed printed by a failing test
// is enough to get the same image again. The mask keeps the low 8 bits of each 32-bit number,
// which lets bytes take values that no sensible record would hold.
std::vector<Byte> RandomImage(std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::vector<Byte> img(n);
  for (auto& b : img) b = static_cast<Byte>(gen() & 0xFF);
  return img;
}

// Adds nothing to ProgramTest but a suite name. GoogleTest does not allow TEST and TEST_F in one
// suite, so the tests that need the league folder are kept apart from the PlayerRecordLayout ones.
class PlayerRecordFileTest : public ProgramTest {};

}  // namespace

// The packed sizes are the sums of the field widths, without alignment padding. The last StatLine
// field is one byte at offset 57, which gives 58; a record whose packed size differed from the
// slot length would no longer fit the slot it is written to.
TEST(PlayerRecordLayout, PackedLengthsFillTheSlot) {
  EXPECT_EQ(PackedSize<StatLine>(), 58u);
  EXPECT_EQ(PackedSize<PlayerRecord>(), PlayerRecordLength);
}

// The expected offsets are literals on purpose: worked out from the record's own declaration, they
// would move along with a mistake in it.
TEST(PlayerRecordLayout, EveryFieldAtItsDiskOffset) {
  PlayerRecord p;
  // The gap between two neighbouring rows is the width of the upper field: FirstName at 5 and
  // LastName at 20 make a text of 15 bytes. A field that is added, dropped or resized shifts the
  // rows after it, so the first failing row points just past the change. The reserved fields are
  // listed too, since they hold the later ones in place.
  const OffsetCase cases[] = {
      {0, FieldOffset(p, p.PlayerNumber), "PlayerNumber"},
      {2, FieldOffset(p, p.TeamCode), "TeamCode"},
      {4, FieldOffset(p, p.InactiveFlag), "InactiveFlag"},
      {5, FieldOffset(p, p.FirstName), "FirstName"},
      {20, FieldOffset(p, p.LastName), "LastName"},
      {35, FieldOffset(p, p.ShortName), "ShortName"},
      {50, FieldOffset(p, p.SeasonYear), "SeasonYear"},
      {52, FieldOffset(p, p.Reserved1), "Reserved1"},
      {53, FieldOffset(p, p.Age), "Age"},
      {54, FieldOffset(p, p.SalaryValue), "SalaryValue"},
      {58, FieldOffset(p, p.Reserved2), "Reserved2"},
      {61, FieldOffset(p, p.GameFlagTotal), "GameFlagTotal"},
      {62, FieldOffset(p, p.OriginalTeam), "OriginalTeam"},
      {65, FieldOffset(p, p.OriginalTeamMarker), "OriginalTeamMarker"},
      {66, FieldOffset(p, p.FormMarker), "FormMarker"},
      {67, FieldOffset(p, p.Form), "Form"},
      {69, FieldOffset(p, p.UniformNumber), "UniformNumber"},
      {71, FieldOffset(p, p.UniformMarker), "UniformMarker"},
      {72, FieldOffset(p, p.TimeOnIceOnlyFlag), "TimeOnIceOnlyFlag"},
      {73, FieldOffset(p, p.EncyclopediaFlag), "EncyclopediaFlag"},
      {74, FieldOffset(p, p.SportsmanshipMarker), "SportsmanshipMarker"},
      {75, FieldOffset(p, p.EnforcerFlag), "EnforcerFlag"},
      {76, FieldOffset(p, p.EnforcerMarker), "EnforcerMarker"},
      {77, FieldOffset(p, p.AlwaysActiveWhenAvailable), "AlwaysActiveWhenAvailable"},
      {78, FieldOffset(p, p.CollegeInfo), "CollegeInfo"},
      {82, FieldOffset(p, p.TeamStrengthCopy), "TeamStrengthCopy"},
      {83, FieldOffset(p, p.PositionFlags), "PositionFlags"},
      {89, FieldOffset(p, p.StartMonth), "StartMonth"},
      {90, FieldOffset(p, p.EndMonth), "EndMonth"},
      {91, FieldOffset(p, p.StartDay), "StartDay"},
      {92, FieldOffset(p, p.EndDay), "EndDay"},
      {93, FieldOffset(p, p.InactiveStartMonth), "InactiveStartMonth"},
      {98, FieldOffset(p, p.InactiveStartDay), "InactiveStartDay"},
      {103, FieldOffset(p, p.InactiveStopMonth), "InactiveStopMonth"},
      {108, FieldOffset(p, p.InactiveStopDay), "InactiveStopDay"},
      {113, FieldOffset(p, p.FaceoffRating), "FaceoffRating"},
      {114, FieldOffset(p, p.PassingRating), "PassingRating"},
      {115, FieldOffset(p, p.ScoringInsideRating), "ScoringInsideRating"},
      {116, FieldOffset(p, p.ScoringOutsideRating), "ScoringOutsideRating"},
      {117, FieldOffset(p, p.SkatingRating), "SkatingRating"},
      {118, FieldOffset(p, p.PenaltyShotRating), "PenaltyShotRating"},
      {119, FieldOffset(p, p.SportsmanshipRating), "SportsmanshipRating"},
      {120, FieldOffset(p, p.ShotBlockingRating), "ShotBlockingRating"},
      {121, FieldOffset(p, p.HittingRating), "HittingRating"},
      {122, FieldOffset(p, p.TakeawayRating), "TakeawayRating"},
      {123, FieldOffset(p, p.Reserved3), "Reserved3"},
      {124, FieldOffset(p, p.PenaltyKillRating), "PenaltyKillRating"},
      {125, FieldOffset(p, p.GoalieRating), "GoalieRating"},
      {126, FieldOffset(p, p.OffenseRating), "OffenseRating"},
      {127, FieldOffset(p, p.DefenseRating), "DefenseRating"},
      {128, FieldOffset(p, p.Reserved4), "Reserved4"},
      {129, FieldOffset(p, p.Reserved5), "Reserved5"},
      {130, FieldOffset(p, p.Reserved6), "Reserved6"},
      {131, FieldOffset(p, p.Reserved7), "Reserved7"},
      {132, FieldOffset(p, p.Reserved8), "Reserved8"},
      {133, FieldOffset(p, p.UsageMarker), "UsageMarker"},
      {134, FieldOffset(p, p.Reserved9), "Reserved9"},
      {135, FieldOffset(p, p.Reserved10), "Reserved10"},
      {140, FieldOffset(p, p.Reserved11), "Reserved11"},
      {141, FieldOffset(p, p.Reserved12), "Reserved12"},
      {144, FieldOffset(p, p.Reserved13), "Reserved13"},
      {145, FieldOffset(p, p.DurabilityRating), "DurabilityRating"},
      {146, FieldOffset(p, p.SeasonStats), "SeasonStats"},
      {320, FieldOffset(p, p.HomeStats), "HomeStats"},
      {494, FieldOffset(p, p.GameHighs), "GameHighs"},
      {668, FieldOffset(p, p.Reserved14), "Reserved14"},
      {669, FieldOffset(p, p.Stars), "Stars"},
      {672, FieldOffset(p, p.PointStreak), "PointStreak"},
      {673, FieldOffset(p, p.GoalStreak), "GoalStreak"},
      {674, FieldOffset(p, p.AssistStreak), "AssistStreak"},
      {675, FieldOffset(p, p.ShotStreak), "ShotStreak"},
      {676, FieldOffset(p, p.GamesWithoutMisconduct), "GamesWithoutMisconduct"},
      {677, FieldOffset(p, p.ShutoutStreak), "ShutoutStreak"},
      {678, FieldOffset(p, p.SaveStreak), "SaveStreak"},
      {679, FieldOffset(p, p.MajorPenalties), "MajorPenalties"},
      {683, FieldOffset(p, p.Misconducts), "Misconducts"},
      {685, FieldOffset(p, p.GameMisconducts), "GameMisconducts"},
      {687, FieldOffset(p, p.MatchPenalties), "MatchPenalties"},
      {689, FieldOffset(p, p.GamesSuspended), "GamesSuspended"},
      {691, FieldOffset(p, p.PointsHigh), "PointsHigh"},
      {693, FieldOffset(p, p.Reserved15), "Reserved15"},
      {694, FieldOffset(p, p.InjuryReturnMonth), "InjuryReturnMonth"},
      {695, FieldOffset(p, p.InjuryReturnDay), "InjuryReturnDay"},
      {696, FieldOffset(p, p.LoadCount), "LoadCount"},
      {697, FieldOffset(p, p.Reserved16), "Reserved16"},
      {698, FieldOffset(p, p.EncyclopediaTeam), "EncyclopediaTeam"},
      {701, FieldOffset(p, p.Reserved18), "Reserved18"},
      {702, FieldOffset(p, p.PlayerKind), "PlayerKind"},
      {703, FieldOffset(p, p.ForwardLinePositions), "ForwardLinePositions"},
      {733, FieldOffset(p, p.DefensePairPositions), "DefensePairPositions"},
      {763, FieldOffset(p, p.ExtraAttackerRank), "ExtraAttackerRank"},
      {764, FieldOffset(p, p.ShootoutRank), "ShootoutRank"},
      {765, FieldOffset(p, p.DepthLW), "DepthLW"},
      {766, FieldOffset(p, p.DepthRW), "DepthRW"},
      {767, FieldOffset(p, p.DepthC), "DepthC"},
      {768, FieldOffset(p, p.DepthDef), "DepthDef"},
      {769, FieldOffset(p, p.DepthGoalie), "DepthGoalie"},
      {770, FieldOffset(p, p.DepthPowerPlayLW), "DepthPowerPlayLW"},
      {771, FieldOffset(p, p.DepthPowerPlayRW), "DepthPowerPlayRW"},
      {772, FieldOffset(p, p.DepthPowerPlayC), "DepthPowerPlayC"},
      {773, FieldOffset(p, p.DepthPowerPlayDef), "DepthPowerPlayDef"},
      {774, FieldOffset(p, p.DepthPenaltyKillLW), "DepthPenaltyKillLW"},
      {775, FieldOffset(p, p.DepthPenaltyKillC), "DepthPenaltyKillC"},
      {776, FieldOffset(p, p.DepthPenaltyKillRW), "DepthPenaltyKillRW"},
      {777, FieldOffset(p, p.HeightFeet), "HeightFeet"},
      {778, FieldOffset(p, p.HeightInches), "HeightInches"},
      {779, FieldOffset(p, p.Weight), "Weight"},
      {781, FieldOffset(p, p.Fights), "Fights"},
      {784, FieldOffset(p, p.UsageDefaultsMarker), "UsageDefaultsMarker"},
      {785, FieldOffset(p, p.ShotAggressionOffensiveZone), "ShotAggressionOffensiveZone"},
      {786, FieldOffset(p, p.Reserved19), "Reserved19"},
      {787, FieldOffset(p, p.Reserved20), "Reserved20"},
      {788, FieldOffset(p, p.ShotAggressionPenetrate), "ShotAggressionPenetrate"},
      {789, FieldOffset(p, p.ShotAggressionDeflect), "ShotAggressionDeflect"},
      {790, FieldOffset(p, p.ShotAggressionRush), "ShotAggressionRush"},
      {791, FieldOffset(p, p.UsageReserved1), "UsageReserved1"},
      {792, FieldOffset(p, p.UsageReserved2), "UsageReserved2"},
      {793, FieldOffset(p, p.UsageReserved3), "UsageReserved3"},
      {794, FieldOffset(p, p.UsageReserved4), "UsageReserved4"},
      {795, FieldOffset(p, p.ExtraLineMarker), "ExtraLineMarker"},
      {796, FieldOffset(p, p.ForwardLinePositionsX), "ForwardLinePositionsX"},
      {798, FieldOffset(p, p.DefensePairPositionsX), "DefensePairPositionsX"},
      {800, FieldOffset(p, p.Reserved21), "Reserved21"},
      {803, FieldOffset(p, p.OnIceMarker), "OnIceMarker"},
      {804, FieldOffset(p, p.OnIceGoals), "OnIceGoals"},
      {808, FieldOffset(p, p.OnIceShots), "OnIceShots"},
      {812, FieldOffset(p, p.OnIceMissedShots), "OnIceMissedShots"},
      {816, FieldOffset(p, p.OnIceBlockedShots), "OnIceBlockedShots"},
      {820, FieldOffset(p, p.ConsecutiveGoalieGames), "ConsecutiveGoalieGames"},
      {824, FieldOffset(p, p.MaxConsecutiveGoalieGames), "MaxConsecutiveGoalieGames"},
      {825, FieldOffset(p, p.MinorPenalties), "MinorPenalties"},
      {829, FieldOffset(p, p.PhotoFile), "PhotoFile"},
      {854, FieldOffset(p, p.LineSetForwardPositions), "LineSetForwardPositions"},
      {1004, FieldOffset(p, p.LineSetDefensePositions), "LineSetDefensePositions"},
      {1154, FieldOffset(p, p.SuspensionGames), "SuspensionGames"},
      {1155, FieldOffset(p, p.OnlyActiveInEmergencies), "OnlyActiveInEmergencies"},
      {1156, FieldOffset(p, p.Reserved22), "Reserved22"},
      {1157, FieldOffset(p, p.HittingRescaleMarker), "HittingRescaleMarker"},
      {1158, FieldOffset(p, p.UnavailableDates), "UnavailableDates"},
      {1358, FieldOffset(p, p.ShotsByType), "ShotsByType"},
      {1382, FieldOffset(p, p.GoalsByType), "GoalsByType"},
      {1394, FieldOffset(p, p.ShotTypeMarker), "ShotTypeMarker"},
      {1395, FieldOffset(p, p.PowerPlayShotsMarker), "PowerPlayShotsMarker"},
      {1396, FieldOffset(p, p.PowerPlayShots), "PowerPlayShots"},
      {1400, FieldOffset(p, p.NicknameMarker), "NicknameMarker"},
      {1401, FieldOffset(p, p.Nickname), "Nickname"},
      {1426, FieldOffset(p, p.LastGameMarker), "LastGameMarker"},
      {1427, FieldOffset(p, p.LastGameGoals), "LastGameGoals"},
      {1428, FieldOffset(p, p.LastGameAssists), "LastGameAssists"},
      {1429, FieldOffset(p, p.LastGamePenaltyMinutes), "LastGamePenaltyMinutes"},
      {1430, FieldOffset(p, p.LastGameGoalsAgainst), "LastGameGoalsAgainst"},
      {1431, FieldOffset(p, p.LastGameSaves), "LastGameSaves"},
      {1432, FieldOffset(p, p.LastGameShutout), "LastGameShutout"},
      {1433, FieldOffset(p, p.LastOpponent), "LastOpponent"},
      {1448, FieldOffset(p, p.PenaltyMarker), "PenaltyMarker"},
      {1449, FieldOffset(p, p.MinorPenaltiesReal), "MinorPenaltiesReal"},
      {1450, FieldOffset(p, p.MajorPenaltiesReal), "MajorPenaltiesReal"},
      {1451, FieldOffset(p, p.MisconductsReal), "MisconductsReal"},
      {1452, FieldOffset(p, p.GameMisconductsReal), "GameMisconductsReal"},
      {1453, FieldOffset(p, p.MatchPenaltiesReal), "MatchPenaltiesReal"},
      {1454, FieldOffset(p, p.GreatGamesMarker), "GreatGamesMarker"},
      {1455, FieldOffset(p, p.GreatGames), "GreatGames"},
      {1459, FieldOffset(p, p.UsageLimitsMarker), "UsageLimitsMarker"},
      {1460, FieldOffset(p, p.Reserved23), "Reserved23"},
      {1461, FieldOffset(p, p.PullWhenFatigueBelow), "PullWhenFatigueBelow"},
      {1462, FieldOffset(p, p.Reserved24), "Reserved24"},
      {1463, FieldOffset(p, p.NeverUseOnPowerPlay), "NeverUseOnPowerPlay"},
      {1464, FieldOffset(p, p.NeverUseAsExtraAttacker), "NeverUseAsExtraAttacker"},
      {1465, FieldOffset(p, p.HeavyUseForward), "HeavyUseForward"},
      {1466, FieldOffset(p, p.DoubleShiftWhenBehindLate), "DoubleShiftWhenBehindLate"},
      {1467, FieldOffset(p, p.NeverUseOnPenaltyKill), "NeverUseOnPenaltyKill"},
      {1468, FieldOffset(p, p.NeverUseLateInGameWithLead), "NeverUseLateInGameWithLead"},
      {1469, FieldOffset(p, p.HeavyUseDefense), "HeavyUseDefense"},
      {1470, FieldOffset(p, p.NeverUseOnFaceoffs), "NeverUseOnFaceoffs"},
      {1471, FieldOffset(p, p.PreferredSide), "PreferredSide"},
      {1472, FieldOffset(p, p.GoalieTargetStarts), "GoalieTargetStarts"},
      {1473, FieldOffset(p, p.GoaliePullAfterGoalsAllowed), "GoaliePullAfterGoalsAllowed"},
      {1474, FieldOffset(p, p.GoalieNeverPullInGamesStarted), "GoalieNeverPullInGamesStarted"},
      {1475, FieldOffset(p, p.GoalieEmptyNetMarker), "GoalieEmptyNetMarker"},
      {1476, FieldOffset(p, p.GoalieEmptyNetGoals), "GoalieEmptyNetGoals"},
      {1478, FieldOffset(p, p.Reserved25), "Reserved25"},
      {1485, FieldOffset(p, p.ScoringChancesMarker), "ScoringChancesMarker"},
      {1486, FieldOffset(p, p.ScoringChances), "ScoringChances"},
      {1488, FieldOffset(p, p.GamesStarted), "GamesStarted"},
      {1489, FieldOffset(p, p.GoaliePullMarker), "GoaliePullMarker"},
      {1490, FieldOffset(p, p.InjuryNameMarker), "InjuryNameMarker"},
      {1491, FieldOffset(p, p.InjuryName), "InjuryName"},
      {1492, FieldOffset(p, p.InjuryDetail), "InjuryDetail"},
      {1493, FieldOffset(p, p.HatTricksMarker), "HatTricksMarker"},
      {1494, FieldOffset(p, p.HatTricks), "HatTricks"},
      {1495, FieldOffset(p, p.SalaryMarker), "SalaryMarker"},
      {1496, FieldOffset(p, p.Salary), "Salary"},
  };
  // EXPECT rather than ASSERT, so one run reports each field that moved and not just the first.
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

// These offsets count from the start of a StatLine. Fields follow each other without alignment, so
// a four-byte value such as TimeOnIce (9 to 12) may start at an odd offset.
TEST(PlayerRecordLayout, StatLineFieldsAndSetsAtTheirOffsets) {
  StatLine s;
  const OffsetCase cases[] = {
      {0, FieldOffset(s, s.GamesPlayed), "GamesPlayed"},
      {1, FieldOffset(s, s.StatReserved), "StatReserved"},
      {2, FieldOffset(s, s.Goals), "Goals"},
      {3, FieldOffset(s, s.Assists), "Assists"},
      {5, FieldOffset(s, s.PlusMinus), "PlusMinus"},
      {7, FieldOffset(s, s.PenaltyMinutes), "PenaltyMinutes"},
      {9, FieldOffset(s, s.TimeOnIce), "TimeOnIce"},
      {13, FieldOffset(s, s.PowerPlayTimeOnIce), "PowerPlayTimeOnIce"},
      {17, FieldOffset(s, s.ShortHandedTimeOnIce), "ShortHandedTimeOnIce"},
      {21, FieldOffset(s, s.Shifts), "Shifts"},
      {23, FieldOffset(s, s.ShotsOnGoal), "ShotsOnGoal"},
      {25, FieldOffset(s, s.PowerPlayGoals), "PowerPlayGoals"},
      {26, FieldOffset(s, s.PowerPlayAssists), "PowerPlayAssists"},
      {27, FieldOffset(s, s.ShortHandedGoals), "ShortHandedGoals"},
      {28, FieldOffset(s, s.ShortHandedAssists), "ShortHandedAssists"},
      {29, FieldOffset(s, s.FaceoffsWon), "FaceoffsWon"},
      {31, FieldOffset(s, s.FaceoffsLost), "FaceoffsLost"},
      {33, FieldOffset(s, s.GameWinningGoals), "GameWinningGoals"},
      {34, FieldOffset(s, s.MissedShots), "MissedShots"},
      {36, FieldOffset(s, s.PenaltyShotAttempts), "PenaltyShotAttempts"},
      {37, FieldOffset(s, s.PenaltyShotGoals), "PenaltyShotGoals"},
      {38, FieldOffset(s, s.Giveaways), "Giveaways"},
      {40, FieldOffset(s, s.EmptyNetGoals), "EmptyNetGoals"},
      {41, FieldOffset(s, s.Hits), "Hits"},
      {43, FieldOffset(s, s.BlockedShots), "BlockedShots"},
      {45, FieldOffset(s, s.Takeaways), "Takeaways"},
      {47, FieldOffset(s, s.GoalsAgainst), "GoalsAgainst"},
      {49, FieldOffset(s, s.PenaltyShotsFaced), "PenaltyShotsFaced"},
      {50, FieldOffset(s, s.PenaltyShotGoalsAgainst), "PenaltyShotGoalsAgainst"},
      {51, FieldOffset(s, s.Wins), "Wins"},
      {52, FieldOffset(s, s.Losses), "Losses"},
      {53, FieldOffset(s, s.Ties), "Ties"},
      {54, FieldOffset(s, s.Saves), "Saves"},
      {56, FieldOffset(s, s.Shutouts), "Shutouts"},
      {57, FieldOffset(s, s.OvertimeLosses), "OvertimeLosses"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;

  // From here the nested positions are checked, which the tables above do not cover: an element's
  // offset is the array's start plus the elements before it, plus the field's offset inside the
  // element.
  PlayerRecord p;
  // The set arrays count from 1, so element 2 lies one StatLine after the start: 146 + 58 = 204,
  // and element 3 at 146 + 2 * 58 = 262.
  EXPECT_EQ(FieldOffset(p, p.SeasonStats[2]), 204);
  EXPECT_EQ(FieldOffset(p, p.SeasonStats[3]), 262);
  // Saves is at 54 in a StatLine, so in the first set it is at 146 + 54 = 200, and in the second
  // 58 bytes further on.
  EXPECT_EQ(FieldOffset(p, p.SeasonStats[1].Saves), 200);
  EXPECT_EQ(FieldOffset(p, p.SeasonStats[2].Saves), 258);
  EXPECT_EQ(FieldOffset(p, p.HomeStats[3]), 436);
  EXPECT_EQ(FieldOffset(p, p.GameHighs[2]), 552);
  // Two-dimensional arrays: first index fastest; (2 To 3) holds two elements.
  EXPECT_EQ(FieldOffset(p, p.LineSetForwardPositions(2, 1)), 855);
  // A step in the second index skips a whole run of the first, which has five elements: 854 + 5 =
  // 859. With the indexes swapped, this and the line before would trade their answers.
  EXPECT_EQ(FieldOffset(p, p.LineSetForwardPositions(1, 2)), 859);
  // The last element of a 5 by 30 array of bytes: 1004 + 29 * 5 + 4 = 1153, right before
  // SuspensionGames at 1154.
  EXPECT_EQ(FieldOffset(p, p.LineSetDefensePositions(5, 30)), 1153);
  // The second index starts at 2, so 3 is its second value and lies half way through the array's
  // 24 bytes: 1358 + 12 = 1370. GoalsByType has half the size, hence 1382 + 6 = 1388.
  EXPECT_EQ(FieldOffset(p, p.ShotsByType(1, 3)), 1370);
  EXPECT_EQ(FieldOffset(p, p.GoalsByType(1, 3)), 1388);
  // The lower bound differs from array to array. MajorPenalties counts from 1, so element 3 is at
  // 679 + 2; Reserved12 counts from 0, so element 2 is at 141 + 2 and is its last byte.
  EXPECT_EQ(FieldOffset(p, p.MajorPenalties[3]), 681);
  EXPECT_EQ(FieldOffset(p, p.Reserved12[2]), 143);
}

// Unpack must keep, and Pack must give back, bytes that mean nothing to the program. If either
// step tidied a text, a flag or a reserved byte, reading a record and writing it again would alter
// a league's file without anyone having changed the player.
TEST(PlayerRecordLayout, AnyImageRoundTripsByteForByte) {
  for (unsigned seed : {1u, 2u, 3u}) {
    auto img = RandomImage(PlayerRecordLength, seed);
    PlayerRecord p;
    Unpack(p, img);
    EXPECT_EQ(Pack(p), img) << seed;
  }
}

// Negative values are stored in two's complement, low byte first. Form has two bytes at 67, so -10
// is 0xFFF6 and lands as F6 and then FF.
TEST(PlayerRecordLayout, SignedFieldsAndZeroRecord) {
  PlayerRecord p;
  p.Form = -10;
  p.SeasonStats[2].PlusMinus = -7;
  auto img = Pack(p);
  EXPECT_EQ(img[67], 0xF6);
  EXPECT_EQ(img[68], 0xFF);
  PlayerRecord back;
  Unpack(back, img);
  EXPECT_EQ(back.Form, -10);
  EXPECT_EQ(back.SeasonStats[2].PlusMinus, -7);

  // Read from past the end of a file: zeros, texts of NULs, markers unset.
  PlayerRecord zero;
  // With a length of 0 there is no byte to read, so the null pointer is allowed here. The two
  // markers must then differ from their set values, or the fields they vouch for would be taken as
  // filled in an empty slot.
  Unpack(zero, nullptr, 0);
  EXPECT_EQ(zero.PlayerNumber, 0);
  EXPECT_TRUE(zero.LastName.IsNul());
  EXPECT_NE(zero.OriginalTeamMarker, PlayerMarker::OriginalTeamMarker);
  EXPECT_NE(zero.SalaryMarker, PlayerMarker::SalaryMarker);
}

// The count is the length divided by 1500, rounded to the nearest whole with halves going up: 749
// bytes are no record, 750 are one. 3750 is two and a half slots and counts as 3, which rounding
// halves to even would make 2.
TEST(PlayerRecordLayout, RecordCountRoundsHalfASlot) {
  struct Case {
    std::uint64_t length;
    long count;
  } cases[] = {{0, 0},     {749, 0},      {750, 1},         {3000, 2},       {3749, 2},
               {3750, 3},  {1500 * 10 + 700, 10}, {1500 * 10 + 800, 11}};
  for (auto c : cases) EXPECT_EQ(PlayerRecordCount(c.length), c.count) << c.length;
}

// PlayerNumber alone picks the slot: number n starts at byte (n - 1) * 1500, so number 3 starts at
// 3000.
TEST_F(PlayerRecordFileTest, WrittenAtItsOwnNumberAndReadBack) {
  PlayerRecord p;
  p.PlayerNumber = 3;
  p.TeamCode = 1005;  // former player of team 5
  p.LastName = "Kovar";
  p.SeasonStats[1].Goals = 31;
  WritePlayerRecord(p);
  auto bytes = testing_support::ReadFileBytes(leagueDir / "QVPLAYER");
  // Writing number 3 into a file without records makes it three slots long. The two skipped slots
  // must be zeros, which read back as empty records and not as leftover data.
  ASSERT_EQ(bytes.size(), 3 * PlayerRecordLength);
  for (std::size_t i = 0; i < 2 * PlayerRecordLength; ++i) ASSERT_EQ(bytes[i], 0) << i;

  PlayerRecord back = ReadPlayerRecord(3);
  EXPECT_EQ(Pack(back), Pack(p));
  EXPECT_EQ(ReadPlayerRecord(30000).PlayerNumber, 0);  // past the end: an empty slot

  // Numbers run from 1 to 30000. Inside that range a missing record is an empty slot, as just
  // shown; outside it the call throws, so a bad number cannot pass for an empty player.
  for (long bad : {0L, -1L, 30001L}) EXPECT_THROW(ReadPlayerRecord(bad), std::out_of_range) << bad;
  p.PlayerNumber = 30001;
  EXPECT_THROW(WritePlayerRecord(p), std::out_of_range);
  // The refused write must leave the file as it was: still three slots, not grown towards slot
  // 30001.
  EXPECT_EQ(testing_support::ReadFileBytes(leagueDir / "QVPLAYER").size(), 3 * PlayerRecordLength);
}

// The team index behind the roster scan is read once, and read again after
// any write of the file: through another handle, a whole-file rewrite, or a
// change on the disk from outside the program.
TEST_F(PlayerRecordFileTest, StoredPlayersOfFollowsEveryWriteOfTheFile) {
  const std::filesystem::path path = leagueDir / "QVPLAYER";
  // Takes the file by reference, so the same helper serves an ordinary handle and the one inside a
  // FileRewrite. The slot and the number stored in the record are kept equal.
  auto put = [](RecordFile& f, long n, int team) {
    PlayerRecord p;
    p.PlayerNumber = static_cast<Integer>(n);
    p.TeamCode = static_cast<Integer>(team);
    f.Put(n, p);
  };
  RecordFile file(path, PlayerRecordLength);
  put(file, 1, 7);
  put(file, 2, 8);
  put(file, 3, 7);
  EXPECT_EQ(StoredPlayersOf(file, 7), (std::vector<long>{1, 3}));
  // A team without players gives an empty list, not an error.
  EXPECT_EQ(StoredPlayersOf(file, 9), std::vector<long>{});
  {
    // The first handle stays open and has its index built when this second one moves player 2 to
    // team 7. Its next answer must include him although the write did not go through it.
    RecordFile other(path, PlayerRecordLength);
    put(other, 2, 7);
  }
  EXPECT_EQ(StoredPlayersOf(file, 7), (std::vector<long>{1, 2, 3}));
  file.Close();
  {
    // The rewrite begins without the old records: just the two put here exist after Commit.
    // Players 1 and 3, of team 7 before, are therefore missing from the lists that follow.
    FileRewrite rewrite(path, PlayerRecordLength);
    put(rewrite.File(), 2, 8);
    put(rewrite.File(), 4, 7);
    rewrite.Commit();
  }
  RecordFile again(path, PlayerRecordLength);
  EXPECT_EQ(StoredPlayersOf(again, 7), (std::vector<long>{4}));
  EXPECT_EQ(StoredPlayersOf(again, 8), (std::vector<long>{2}));
  {
    PlayerRecord p;
    p.PlayerNumber = 5;
    p.TeamCode = 7;
    const std::vector<Byte> image = Pack(p);
    // A plain stream bypasses RecordFile altogether. The file ends after slot 4, so the appended
    // image becomes slot 5, matching its PlayerNumber. The inner block closes the stream, and so
    // flushes it, before the index is asked again.
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
  }
  EXPECT_EQ(StoredPlayersOf(again, 7), (std::vector<long>{4, 5}));
  // A posting holds its writes until its end: the index follows the held
  // write, and drops it with a batch that never finishes.
  {
    // Player 4 leaves team 7 inside the batch, so the list shrinks to 5 at once. The block then
    // ends without Finish, the held write is dropped and 4 is back.
    FolderSyncBatch batch;
    put(again, 4, 8);
    EXPECT_EQ(StoredPlayersOf(again, 7), (std::vector<long>{5}));
  }
  EXPECT_EQ(StoredPlayersOf(again, 7), (std::vector<long>{4, 5}));
  {
    FolderSyncBatch batch;
    put(again, 5, 8);
    EXPECT_EQ(StoredPlayersOf(again, 8), (std::vector<long>{2, 5}));
    // Finish is what makes the held write last: player 5 is still with team 8 after the batch is
    // gone.
    batch.Finish();
  }
  EXPECT_EQ(StoredPlayersOf(again, 8), (std::vector<long>{2, 5}));
}

// A roster read in runs gives each player, and each whole slot, exactly as
// a read of his own record would: near records share a read, far ones, repeats, numbers out of
// range, records past the end and held writes all as GetPlayer.
TEST_F(PlayerRecordFileTest, RosterImagesReadAsSingleRecordsWould) {
  RecordFile file(leagueDir / "QVPLAYER", PlayerRecordLength);
  // The numbers leave gaps on purpose, short ones such as 4 and a long one from 10 to 19, so that
  // both near and far neighbours occur. The file ends with slot 20.
  for (long n : {1L, 2L, 3L, 5L, 9L, 20L}) {
    PlayerRecord p;
    p.PlayerNumber = static_cast<Integer>(n == 9 ? 44 : n);  // record 9 damaged: repaired on read
    p.TeamCode = static_cast<Integer>(n % 3 + 1);
    p.LastName = "Name" + std::to_string(n);
    p.SeasonStats[1].Goals = static_cast<Integer>(n * 2);
    file.Put(n, p);
  }
  // Opened after the records above are written, so just the write of player 3 below is held. It
  // stays open for the rest of the test and is never finished, so the reads meet the held record
  // while the batch is still running.
  FolderSyncBatch posting;
  {
    PlayerRecord held;
    held.PlayerNumber = 3;
    held.LastName = "Held";
    file.Put(3, held);
  }
  // Out of order, with 3 twice, 25 past the end of the file, and 0, -2 and 30001 outside the valid
  // numbers. The constructor must accept them all; a bad number counts only once its record is
  // asked for.
  const std::vector<long> roster = {20, 3, 0, 1, 3, 9, 5, 30001, 25, -2};
  StoredPlayerImages images(file, roster);
  // 2, 4 and 7 are not in the roster. They must be answered as well, the same as by a read of
  // their own.
  for (long n : {1L, 2L, 3L, 4L, 5L, 9L, 20L, 25L, 7L}) {
    PlayerRecord fromRun, single;
    images.Get(n, fromRun);
    GetPlayer(file, n, single);
    EXPECT_EQ(Pack(fromRun), Pack(single)) << n;
    // The decoded record of slot 9 has its number repaired, so comparing records would not show
    // what the slot itself gave. The raw bytes are therefore compared with a direct read too.
    std::vector<Byte> slot(PlayerRecordLength), direct(PlayerRecordLength);
    images.GetSlot(n, slot.data());
    file.GetBytes(n, direct.data(), direct.size());
    EXPECT_EQ(slot, direct) << n;
  }
  PlayerRecord p;
  images.Get(9, p);
  // The loop proves only that both ways of reading agree. This and the next check pin the answer
  // itself: the slot's number wins over the stored 44, and the held write over the one made before
  // it.
  EXPECT_EQ(p.PlayerNumber, 9);
  images.Get(3, p);
  // The name field is 15 bytes wide, so just the four letters written are compared, not what fills
  // the rest.
  EXPECT_EQ(p.LastName.str().substr(0, 4), "Held");
  EXPECT_THROW(images.Get(30001, p), std::out_of_range);
}

// A run that reaches past the file's end reads zeros there, whatever the
// freed memory the run's buffer may reuse held before.
TEST_F(PlayerRecordFileTest, RosterRunPastTheEndReadsZerosThere) {
  // Only slot 2 is put, so the file is two slots long, 3000 bytes, while the run read below spans
  // four slots, 6000 bytes.
  RecordFile file(leagueDir / "QVPLAYER", PlayerRecordLength);
  PlayerRecord last;
  last.PlayerNumber = 2;
  last.TeamCode = 4;
  last.LastName = "Last";
  file.Put(2, last);
  std::vector<Byte> zeros(PlayerRecordLength, 0), slot(PlayerRecordLength);
  // Which block the allocator hands out next is not fixed, so the check is made several times
  // over.
  for (int round = 0; round < 3; ++round) {
    // Leave a freed block of the run's size full of non-zero bytes.
    { std::vector<Byte>(4 * PlayerRecordLength, 0xA5).swap(slot); }
    // The swap left slot four records long. It has to be one record long again, since comparing
    // vectors compares their lengths as well.
    slot.assign(PlayerRecordLength, 0);
    StoredPlayerImages images(file, {2, 3, 5});  // one run, 2..5: 3..5 past the end
    for (long n : {3L, 4L, 5L}) {
      // Filled with a non-zero byte before each call, so a GetSlot that wrote nothing past the end
      // would show up instead of passing on zeros left from earlier.
      std::fill(slot.begin(), slot.end(), Byte{0x5A});
      images.GetSlot(n, slot.data());
      EXPECT_EQ(slot, zeros) << n;
      PlayerRecord p, single;
      // The same idea for the decoded record: Get must overwrite what the caller's record held,
      // even when the slot lies past the end of the file.
      p.LastName = "Stale";
      images.Get(n, p);
      GetPlayer(file, n, single);
      EXPECT_EQ(Pack(p), Pack(single)) << n;
    }
    // Slot 2 is in the same run but inside the file, so clearing the part past the end must not
    // reach back into it.
    images.GetSlot(2, slot.data());
    std::vector<Byte> direct(PlayerRecordLength);
    file.GetBytes(2, direct.data(), direct.size());
    EXPECT_EQ(slot, direct);
  }
}
