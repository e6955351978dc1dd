/*
 * Checks the game plan record from its packed byte layout through saving, loading, upgrading,
 * validating and the stand-alone coach file, then the season-month date keys. Bytes pass through
 * Unpack into a GamePlan and back through Pack, so whole images can be compared as well as single
 * fields. Saving and loading work on the one shared table behind GamePlans(team), and
 * ResetGamePlans clears it where a test must prove that data came from disk. A plan without stored
 * bytes is upgraded first, which fills the settings its markers guard, and validated second, which
 * replaces values still out of range.
 */
#include "league/game_plan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "league/program_state.h"
#include "league/record_file.h"
#include "league/season_date.h"
#include "support/fixture.h"

using namespace league;
using testing_support::ProgramTest;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

namespace {

// Adds nothing to ProgramTest; it groups the tests that write files under leagueDir. Tests that
// need no file use plain TEST.
class GamePlanFileTest : public ProgramTest {};

// An image whose every byte differs from its neighbours, so a field read or
// written at the wrong place shows.
std::vector<Byte> PatternImage() {
  std::vector<Byte> image(PackedSize<GamePlan>());
  // The step of 7 separates neighbours, and i / 251 keeps the sequence from repeating every 256
  // bytes: byte 0 is 0, but byte 256 is (1792 + 1) & 0xFF = 1. A field displaced by 256 bytes
  // therefore shows as well.
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<Byte>((i * 7 + i / 251) & 0xFF);
  return image;
}

// Gives the plan of a team that has no stored bytes, brought up to the current format but not
// validated. Settings that the upgrade does not fill are still zero, so a test that needs a sound
// plan must call ValidateGamePlan on the result. The season year matters because ThreeOnThreeUnit
// becomes 2 before 2015 and 1 from 2015 on.
GamePlan UpgradedEmptyPlan(int seasonYear) {
  GamePlan plan;
  Unpack(plan, std::vector<Byte>{});
  UpgradeGamePlan(plan, seasonYear);
  return plan;
}

}  // namespace

// Pins the byte position of fields in the stored image. Inserting, removing or resizing a field
// moves those behind it, and plans already on disk would then be read into the wrong settings, so
// a changed number here means a changed file format.
TEST(GamePlanLayout, PackedLengthAndOffsets) {
  EXPECT_EQ(PackedSize<GamePlan>(), 31337u);
  GamePlan p;
  // The file constants the teams loader's conversion relies on.
  EXPECT_EQ(PackedSize<GamePlan>(), GamePlanImageLength);
  // FormatVersion has a constant of its own because code outside the record type finds it by
  // offset; field and constant must move together.
  EXPECT_EQ(FieldOffset(p, p.FormatVersion), static_cast<long>(GamePlanFormatVersionOffset));
  struct Case {
    const char* field;
    long actual, expected;
  };
  // Elements past the first show how arrays are laid out: indexes are 1-based and the first one
  // runs fastest. DailyGoalie(2,1) is one byte after (1,1), while (1,2) is 12 bytes after it, at
  // 74 + 12 = 86. With three indexes, ExportLineSetForward starts at 4950 and steps by 1, 5 and
  // 150, and its 5 * 30 * 50 = 7500 bytes end where ExportLineSetDefense begins, at 12450.
  // ExportUnavailableDates holds two-byte values, so (2,1) lies two bytes after 19950 and (1,2)
  // lies 200 bytes after it.
  const Case cases[] = {
      {"TeamNumber", FieldOffset(p, p.TeamNumber), 0},
      {"InitMarker", FieldOffset(p, p.InitMarker), 2},
      {"PkDzAggressiveness", FieldOffset(p, p.PkDzAggressiveness), 14},
      {"ZoneEntry", FieldOffset(p, p.ZoneEntry), 17},
      {"PullTrailingByTwo", FieldOffset(p, p.PullTrailingByTwo), 19},
      {"PullTrailingByOne", FieldOffset(p, p.PullTrailingByOne), 22},
      {"WaitPossessionTrailingByOne", FieldOffset(p, p.WaitPossessionTrailingByOne), 24},
      {"BalancedMatching", FieldOffset(p, p.BalancedMatching), 36},
      {"Breakout", FieldOffset(p, p.Breakout), 43},
      {"BreakoutAdjForecheckMoreTwo", FieldOffset(p, p.BreakoutAdjForecheckMoreTwo), 51},
      {"NeverChangeByMoreThanOne", FieldOffset(p, p.NeverChangeByMoreThanOne), 55},
      {"IncreaseTrailingByOne", FieldOffset(p, p.IncreaseTrailingByOne), 56},
      {"DecreaseLeadingByTwo(3)", FieldOffset(p, p.DecreaseLeadingByTwo[3]), 67},
      {"PlanSpare3", FieldOffset(p, p.PlanSpare3), 68},
      {"GoalieHook", FieldOffset(p, p.GoalieHook), 69},
      {"GoalieHookMarker", FieldOffset(p, p.GoalieHookMarker), 73},
      {"DailyGoalie(1,1)", FieldOffset(p, p.DailyGoalie(1, 1)), 74},
      {"DailyGoalie(2,1)", FieldOffset(p, p.DailyGoalie(2, 1)), 75},
      {"DailyGoalie(1,2)", FieldOffset(p, p.DailyGoalie(1, 2)), 86},
      {"IgnoreLineStrategies", FieldOffset(p, p.IgnoreLineStrategies), 447},
      {"LineDefaultsMarker", FieldOffset(p, p.LineDefaultsMarker), 448},
      {"LineSystem", FieldOffset(p, p.LineSystem), 449},
      {"LineForecheck", FieldOffset(p, p.LineForecheck), 479},
      {"LineDzAggressiveness(2)", FieldOffset(p, p.LineDzAggressiveness[2]), 511},
      {"PlanSpare5", FieldOffset(p, p.PlanSpare5), 569},
      {"ExportAlwaysActiveWhenAvailable", FieldOffset(p, p.ExportAlwaysActiveWhenAvailable), 749},
      {"ExportInactiveFlag", FieldOffset(p, p.ExportInactiveFlag), 849},
      {"ExportLineMembers(2,1)", FieldOffset(p, p.ExportLineMembers(2, 1)), 900},
      {"ExportLineMembers(1,2)", FieldOffset(p, p.ExportLineMembers(1, 2)), 949},
      {"ExportLineMembersB", FieldOffset(p, p.ExportLineMembersB), 2399},
      {"ExportExtraAttackerRank", FieldOffset(p, p.ExportExtraAttackerRank), 3899},
      {"ExportDepthLW", FieldOffset(p, p.ExportDepthLW), 3999},
      {"ExportDepthPenaltyKillRW", FieldOffset(p, p.ExportDepthPenaltyKillRW), 4549},
      {"ExportUsageDefaultsMarker", FieldOffset(p, p.ExportUsageDefaultsMarker), 4599},
      {"ExportShotAggressionOffensiveZone", FieldOffset(p, p.ExportShotAggressionOffensiveZone), 4649},
      {"PlanSpare6", FieldOffset(p, p.PlanSpare6), 4699},
      {"ExportShotAggressionPenetrate", FieldOffset(p, p.ExportShotAggressionPenetrate), 4799},
      {"ExportShotAggressionRush", FieldOffset(p, p.ExportShotAggressionRush), 4899},
      {"FormatVersion", FieldOffset(p, p.FormatVersion), 4949},
      {"ExportLineSetForward(2,1,1)", FieldOffset(p, p.ExportLineSetForward(2, 1, 1)), 4951},
      {"ExportLineSetForward(1,2,1)", FieldOffset(p, p.ExportLineSetForward(1, 2, 1)), 4955},
      {"ExportLineSetForward(1,1,2)", FieldOffset(p, p.ExportLineSetForward(1, 1, 2)), 5100},
      {"ExportLineSetDefense", FieldOffset(p, p.ExportLineSetDefense), 12450},
      {"ExportUnavailableDates(2,1)", FieldOffset(p, p.ExportUnavailableDates(2, 1)), 19952},
      {"ExportUnavailableDates(1,2)", FieldOffset(p, p.ExportUnavailableDates(1, 2)), 20150},
      {"ActivateAdditionalPlayers", FieldOffset(p, p.ActivateAdditionalPlayers), 29950},
      {"ActiveDefensemen", FieldOffset(p, p.ActiveDefensemen), 29952},
      {"FaceoffTaker", FieldOffset(p, p.FaceoffTaker), 29954},
      {"UseDailyLineups", FieldOffset(p, p.UseDailyLineups), 29956},
      {"ShadowMarker", FieldOffset(p, p.ShadowMarker), 29958},
      {"ShadowOpponent", FieldOffset(p, p.ShadowOpponent), 29959},
      {"ShadowTarget(2,1)", FieldOffset(p, p.ShadowTarget(2, 1)), 29970},
      {"ShadowTarget(1,2)", FieldOffset(p, p.ShadowTarget(1, 2)), 29974},
      {"ShadowPlayer", FieldOffset(p, p.ShadowPlayer), 29979},
      {"PlanSpare8", FieldOffset(p, p.PlanSpare8), 29989},
      {"ExportUsageMarker", FieldOffset(p, p.ExportUsageMarker), 29990},
      {"ExportPullWhenFatigueBelow", FieldOffset(p, p.ExportPullWhenFatigueBelow), 29991},
      {"ExportPlayerReserved24", FieldOffset(p, p.ExportPlayerReserved24), 30091},
      {"ExportPreferredSide", FieldOffset(p, p.ExportPreferredSide), 30541},
      {"PlanSpare10", FieldOffset(p, p.PlanSpare10), 30591},
      {"LineupRuleScope", FieldOffset(p, p.LineupRuleScope), 30743},
      {"UsageMarker", FieldOffset(p, p.UsageMarker), 30744},
      {"DailyLineSetMarker", FieldOffset(p, p.DailyLineSetMarker), 30745},
      {"DailyLineSet(1,2)", FieldOffset(p, p.DailyLineSet(1, 2)), 30758},
      {"ThreeOnThreeMarker", FieldOffset(p, p.ThreeOnThreeMarker), 31118},
      {"ThreeOnThreeUnit", FieldOffset(p, p.ThreeOnThreeUnit), 31119},
      {"FaceoffLineMarker", FieldOffset(p, p.FaceoffLineMarker), 31120},
      {"DefZoneFaceoffDefensePair", FieldOffset(p, p.DefZoneFaceoffDefensePair), 31124},
      {"LineUsage", FieldOffset(p, p.LineUsage), 31125},
      {"PairUsage", FieldOffset(p, p.PairUsage), 31129},
      {"PowerPlayUsage", FieldOffset(p, p.PowerPlayUsage), 31132},
      {"PenaltyKillUsage", FieldOffset(p, p.PenaltyKillUsage), 31134},
      {"DoubleShiftMarker", FieldOffset(p, p.DoubleShiftMarker), 31136},
      {"PlanSpare11", FieldOffset(p, p.PlanSpare11), 31137},
  };
  // The field name is streamed so that a failure tells which row moved; when a field changes size,
  // the first failing row is the one just behind it.
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.field;
}

TEST(GamePlanLayout, ImageRoundTripsByteForByte) {
  std::vector<Byte> image = PatternImage();
  GamePlan plan;
  Unpack(plan, image);
  // Equality over the full image also covers the spare and marker bytes: Pack must return what was
  // stored there, not zeros, or a load followed by a save would alter them.
  EXPECT_EQ(Pack(plan), image);
  // Spot checks that the pattern landed in the right fields.
  EXPECT_EQ(plan.FormatVersion, image[4949]);
  // The value is stored low byte first. The pattern holds 168 and 175 here, giving 168 + 175 * 256
  // = 44968, which is negative as a signed 16-bit number, hence the cast before comparing.
  EXPECT_EQ(static_cast<std::uint16_t>(plan.ShadowOpponent[1]), image[29959] | image[29960] << 8);
}

TEST_F(GamePlanFileTest, SaveWritesOneRecordInItsSlotAndLoadReadsItBack) {
  std::vector<Byte> first = PatternImage();
  // Team 1 gets the pattern backwards, so its record cannot be mistaken for team 7's if a slot is
  // computed wrongly.
  std::reverse(first.begin(), first.end());
  Unpack(GamePlans(1), first);
  SaveGamePlan(1);
  std::vector<Byte> image = PatternImage();
  Unpack(GamePlans(7), image);
  SaveGamePlan(7);

  auto bytes = ReadFileBytes(leagueDir / "QVgameplan");
  // A team's record starts at (team - 1) * 32000, so team 7 begins at 192000. Only the 31337
  // packed bytes are written, not the full slot, and the file ends at 223337. The assertion stops
  // the test here on a wrong size, because the iterator arithmetic below relies on it.
  ASSERT_EQ(bytes.size(), 6u * 32000 + 31337);
  EXPECT_TRUE(std::equal(image.begin(), image.end(), bytes.begin() + 6 * 32000));
  EXPECT_TRUE(std::equal(first.begin(), first.end(), bytes.begin()));
  // The tail of a slot and the records between stay zero.
  EXPECT_TRUE(std::all_of(bytes.begin() + 31337, bytes.begin() + 6 * 32000, [](Byte b) { return b == 0; }));

  // Clearing the table first proves that the image compared below was read from the file and is
  // not what was left in memory.
  ResetGamePlans();
  LoadGamePlan(7);
  EXPECT_EQ(Pack(GamePlans(7)), image);
  // Team numbers outside 1..288 neither read nor write.
  SaveGamePlan(289);
  SaveGamePlan(0);
  // Entries 0 and 289 exist in the table but have no record. A write for 289 would have made the
  // file longer, which the size check catches.
  EXPECT_EQ(ReadFileBytes(leagueDir / "QVgameplan").size(), bytes.size());
}

// Covers a team whose slot starts past the end of the file: team 5 would begin at 128000, while
// the file holds 31337 bytes. Loading must succeed and give zeros, and the upgrade then has to
// recognise the zero markers and fill in the defaults.
TEST_F(GamePlanFileTest, NeverSavedPlanReadsAsZerosAndUpgradesToDefaults) {
  // Only team 1 has a record; team 5 lies beyond the end of the file.
  GamePlans(1).Forecheck = 6;
  SaveGamePlan(1);
  GamePlans(5).Forecheck = 3;  // stale memory is replaced by the read
  LoadGamePlan(5);
  std::vector<Byte> image = Pack(GamePlans(5));
  EXPECT_TRUE(std::all_of(image.begin(), image.end(), [](Byte b) { return b == 0; }));

  GamePlan& p = GamePlans(5);
  // Zero is no valid marker value, so each guarded step asserted below runs once, sets its
  // defaults and writes its own marker number.
  UpgradeGamePlan(p, 2014);
  EXPECT_EQ(p.FaceoffLineMarker, 99);
  EXPECT_EQ(p.ThreeOnThreeMarker, 44);
  EXPECT_EQ(p.ThreeOnThreeUnit, 2);  // season before 2015
  EXPECT_EQ(p.UsageMarker, 222);
  EXPECT_EQ(p.LineUsage.items, (std::array<Byte, 4>{13, 11, 9, 7}));
  EXPECT_EQ(p.PairUsage.items, (std::array<Byte, 3>{13, 11, 9}));
  EXPECT_EQ(p.PowerPlayUsage.items, (std::array<Byte, 2>{15, 10}));
  EXPECT_EQ(p.PenaltyKillUsage.items, (std::array<Byte, 2>{15, 10}));
  EXPECT_EQ(p.RotateLines, 1);
  EXPECT_EQ(p.FillFromDepth, 0);
  EXPECT_EQ(p.DailyLineSetMarker, 99);
  EXPECT_EQ(p.ShadowMarker, 99);
  EXPECT_EQ(p.UseDailyLineupsMarker, 33);
  EXPECT_EQ(p.UseDailyLineups, 0);
  EXPECT_EQ(p.FaceoffTakerMarker, 123);
  EXPECT_EQ(p.FaceoffTaker, 0);
  EXPECT_EQ(p.ActivateAdditionalMarker, 99);
  EXPECT_EQ(p.ActivateAdditionalPlayers, 1);
  EXPECT_EQ(p.PkForecheck, 1);
  EXPECT_EQ(p.Forecheck, 4);
  EXPECT_EQ(p.FormatVersion, 22);
  EXPECT_EQ(p.PullTrailingByOne, 80);
  EXPECT_EQ(p.PullTrailingByTwo, 100);
  // Markers of the later load stages are not this upgrade's business.
  EXPECT_EQ(p.InitMarker, 0);
  EXPECT_EQ(p.GoalieHookMarker, 0);
  EXPECT_EQ(p.LineDefaultsMarker, 0);
  EXPECT_EQ(p.DoubleShiftMarker, 0);
  EXPECT_EQ(p.ActiveDefensemenMarker, 0);

  // The other side of the season divide: the same empty plan gets unit 1 from 2015 on.
  EXPECT_EQ(UpgradedEmptyPlan(2015).ThreeOnThreeUnit, 1);
}

// Indexes 0 to 289 are accepted, one beyond the stored teams 1 to 288 at either end, and anything
// outside throws instead of reaching foreign memory. Comparing addresses rather than contents
// proves that both accessors lead to the same object and not to a copy.
TEST(GamePlanTable, EveryTeamNumberReachesTheOneSharedTableAndOthersThrow) {
  GamePlanTable& table = GamePlanState();
  EXPECT_EQ(&GamePlanState(), &table);
  for (int team : {0, 1, 288, 289}) EXPECT_EQ(&GamePlans(team), &table.GamePlans[team]) << team;
  for (int team : {-1, 290}) EXPECT_THROW(GamePlans(team), std::out_of_range) << team;
  // A write through one accessor is what the other reads, until a reset.
  GamePlans(288).Forecheck = 6;
  EXPECT_EQ(table.GamePlans[288].Forecheck, 6);
  ResetGamePlans();
  EXPECT_EQ(GamePlans(288).Forecheck, 0);
}

// The upgrade must be repeatable, since running it on an already upgraded plan may not undo a
// coach's choices.
TEST(GamePlanUpgrade, SecondRunChangesNothing) {
  for (int year : {1990, 2014, 2015, 2030}) {
    GamePlan plan = UpgradedEmptyPlan(year);
    std::vector<Byte> once = Pack(plan);
    // 2014 is repeated as 2015, and 2015 and 2030 as 2014, so the second run crosses the divide
    // that chooses ThreeOnThreeUnit. If the step looked at the season without its marker, the unit
    // would flip between 2 and 1 here.
    UpgradeGamePlan(plan, year == 2014 ? 2015 : 2014);  // the season no longer matters either
    EXPECT_EQ(Pack(plan), once) << year;
  }
  // The same for a plan holding arbitrary stored bytes.
  GamePlan plan;
  // The pattern puts arbitrary numbers in markers and settings alike. The first run may change
  // them; what counts is that its result is stable.
  Unpack(plan, PatternImage());
  UpgradeGamePlan(plan, 2000);
  std::vector<Byte> once = Pack(plan);
  UpgradeGamePlan(plan, 2000);
  EXPECT_EQ(Pack(plan), once);
}

// Changes settings on an upgraded plan and checks which survive another run. The usage group is
// reset as a whole, while settings behind an intact marker keep their values.
TEST(GamePlanUpgrade, StepsTouchOnlyWhatTheirMarkersGuard) {
  GamePlan plan = UpgradedEmptyPlan(2010);
  plan.LineUsage.items = {6, 5, 4, 3};
  plan.PowerPlayUsage.items = {5, 3};
  plan.PenaltyKillUsage.items = {5, 3};
  plan.PairUsage.items = {0, 4, 3};  // a zero first weight undoes the usage marker
  plan.RotateLines = 0;
  plan.FillFromDepth = 1;
  plan.ThreeOnThreeUnit = 1;  // marker already 44: left alone whatever the season
  plan.DailyLineSet(4, 20) = 3;
  plan.ShadowOpponent[2] = 17;
  plan.PullTrailingByOne = 45;
  plan.PullTrailingByTwo = 90;
  plan.DzDepth = 5;
  UpgradeGamePlan(plan, 2010);
  // One zero in PairUsage sends the complete usage step round again: the four weight lists,
  // RotateLines and FillFromDepth go back to defaults, although only the pair list was unusable.
  EXPECT_EQ(plan.LineUsage.items, (std::array<Byte, 4>{13, 11, 9, 7}));
  EXPECT_EQ(plan.PairUsage.items, (std::array<Byte, 3>{13, 11, 9}));
  EXPECT_EQ(plan.PowerPlayUsage.items, (std::array<Byte, 2>{15, 10}));
  EXPECT_EQ(plan.PenaltyKillUsage.items, (std::array<Byte, 2>{15, 10}));
  EXPECT_EQ(plan.RotateLines, 1);
  EXPECT_EQ(plan.FillFromDepth, 0);
  EXPECT_EQ(plan.ThreeOnThreeUnit, 1);
  EXPECT_EQ(plan.DailyLineSet(4, 20), 3);
  EXPECT_EQ(plan.ShadowOpponent[2], 17);
  EXPECT_EQ(plan.PullTrailingByOne, 45);  // format version already 22
  EXPECT_EQ(plan.PullTrailingByTwo, 90);
  EXPECT_EQ(plan.DzDepth, 5);

  // Going one below the current version makes the pull settings step run again, so the stored 45
  // and 90 give way to 80 and 100. The function called here performs this step without the rest of
  // UpgradeGamePlan.
  plan.FormatVersion = 21;
  UpgradeGamePlanAfterTeamRepairs(plan);
  EXPECT_EQ(plan.FormatVersion, 22);
  EXPECT_EQ(plan.PullTrailingByOne, 80);
  EXPECT_EQ(plan.PullTrailingByTwo, 100);

  // Forecheck ranges: {stored, loaded}.
  const std::pair<int, int> forecheck[] = {{0, 4}, {8, 4}, {7, 7}, {1, 1}, {-3, 4}};
  for (auto [stored, loaded] : forecheck) {
    plan.Forecheck = static_cast<Integer>(stored);
    UpgradeGamePlanAfterTeamRepairs(plan);
    EXPECT_EQ(plan.Forecheck, loaded) << stored;
  }
  // The penalty-kill setting has the narrower range 1 to 3 and falls back to 1.
  const std::pair<int, int> pkForecheck[] = {{0, 1}, {4, 1}, {3, 3}, {2, 2}};
  for (auto [stored, loaded] : pkForecheck) {
    plan.PkForecheck = static_cast<Integer>(stored);
    UpgradeGamePlanAfterTeamRepairs(plan);
    EXPECT_EQ(plan.PkForecheck, loaded) << stored;
  }
}

// Repairs a plan, plants values on and just past the limits, and checks both the repaired fields
// and the report. The report has one entry per field name with a count, not one per element.
TEST(GamePlanValidate, RepairsOutOfRangeIndexesAndReportsThem) {
  GamePlan plan = UpgradedEmptyPlan(2020);
  // A never-initialised plan holds zeros where 1-based settings belong.
  auto first = ValidateGamePlan(plan);
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(plan.DzDepth, 3);
  EXPECT_EQ(plan.BreakoutAdjTrailing, 6);
  // A second pass must find nothing, both because repaired values have to be valid themselves and
  // because the exact list below may contain only the faults planted next.
  EXPECT_TRUE(ValidateGamePlan(plan).empty()) << "a repaired plan is sound";

  // Edge values that are in range stay.
  plan.DailyGoalie(3, 6) = 50;
  plan.ShadowOpponent[1] = 288;
  plan.LineDzAggressiveness[6] = -2;
  plan.DailyLineSet(1, 1) = 5;
  plan.LineForecheck[13] = 7;
  plan.ExportDepthC[11] = 10;
  plan.ExportShootoutRank[2] = 15;
  // Out of range.
  plan.DailyGoalie(3, 5) = 77;
  plan.DailyGoalie(12, 31) = 51;
  plan.ShadowOpponent[2] = 300;
  plan.ShadowOpponent[3] = -1;
  plan.ShadowTarget(1, 2) = 51;
  plan.ShadowPlayer(5, 1) = 200;
  plan.DailyLineSet(12, 31) = 6;
  plan.OffZoneFaceoffForwardLine = 5;
  plan.DefZoneFaceoffDefensePair = 4;
  plan.LineSystem[3] = 4;
  plan.LineForecheck[12] = 9;
  plan.LineForecheck[1] = 8;
  plan.LineDzAggressiveness[5] = -3;
  plan.ExportLineMembers(50, 30) = 4;
  plan.ExportLineMembersB(1, 1) = 3;
  plan.ExportDepthC[10] = 11;
  plan.ExportShootoutRank[1] = 16;
  plan.ExportLineSetDefense(5, 30, 50) = 3;
  plan.Forecheck = 9;

  auto repairs = ValidateGamePlan(plan);
  std::vector<std::pair<std::string, int>> got;
  for (auto& r : repairs) got.emplace_back(r.Field, r.Count);
  // The order is part of the check. It follows the validator and not the planting above: Forecheck
  // was damaged last but is reported first. LineForecheck counts 2 for its slots 1 and 12.
  const std::vector<std::pair<std::string, int>> expected = {
      {"Forecheck", 1},
      {"DailyGoalie", 2},
      {"LineSystem", 1},
      {"LineForecheck", 2},
      {"LineDzAggressiveness", 1},
      {"ExportLineMembers", 1},
      {"ExportLineMembersB", 1},
      {"ExportShootoutRank", 1},
      {"ExportDepthC", 1},
      {"ExportLineSetDefense", 1},
      {"ShadowOpponent", 2},
      {"ShadowTarget", 1},
      {"ShadowPlayer", 1},
      {"DailyLineSet", 1},
      {"OffZoneFaceoffForwardLine", 1},
      {"DefZoneFaceoffDefensePair", 1},
  };
  EXPECT_EQ(got, expected);

  EXPECT_EQ(plan.Forecheck, 4);
  EXPECT_EQ(plan.DailyGoalie(3, 5), 0);
  EXPECT_EQ(plan.DailyGoalie(12, 31), 0);
  EXPECT_EQ(plan.ShadowOpponent[2], 0);
  EXPECT_EQ(plan.ShadowOpponent[3], 0);
  EXPECT_EQ(plan.ShadowTarget(1, 2), 0);
  EXPECT_EQ(plan.ShadowPlayer(5, 1), 0);
  EXPECT_EQ(plan.DailyLineSet(12, 31), 0);
  EXPECT_EQ(plan.OffZoneFaceoffForwardLine, 0);
  EXPECT_EQ(plan.DefZoneFaceoffDefensePair, 0);
  EXPECT_EQ(plan.LineSystem[3], 0);
  EXPECT_EQ(plan.LineForecheck[12], 0);  // penalty-kill slots default to 0
  // The replacement depends on the slot within one array: slot 1 gets 4, where slot 12 got 0. A
  // single default for the entire array would fail one of the two.
  EXPECT_EQ(plan.LineForecheck[1], 4);
  EXPECT_EQ(plan.LineDzAggressiveness[5], 0);
  EXPECT_EQ(plan.ExportLineMembers(50, 30), 0);
  EXPECT_EQ(plan.ExportDepthC[10], 0);
  EXPECT_EQ(plan.ExportShootoutRank[1], 0);
  EXPECT_EQ(plan.ExportLineSetDefense(5, 30, 50), 0);

  EXPECT_EQ(plan.DailyGoalie(3, 6), 50);
  EXPECT_EQ(plan.ShadowOpponent[1], 288);
  EXPECT_EQ(plan.LineDzAggressiveness[6], -2);
  EXPECT_EQ(plan.DailyLineSet(1, 1), 5);
  EXPECT_EQ(plan.LineForecheck[13], 7);
  EXPECT_EQ(plan.ExportDepthC[11], 10);
  EXPECT_EQ(plan.ExportShootoutRank[2], 15);
}

// A coach file is the packed plan with no header, and reading one runs the same range check as
// ValidateGamePlan.
TEST_F(GamePlanFileTest, CoachFileRoundTripAndRangeCheckOnRead) {
  GamePlan plan = UpgradedEmptyPlan(2020);
  // Without this call the zeros left by the upgrade would be reported as repairs on reading, and
  // the empty result expected below would fail.
  ValidateGamePlan(plan);
  plan.TeamNumber = 12;
  plan.DailyGoalie(2, 3) = 31;
  auto path = leagueDir / "Example City.coa";
  WriteCoachFile(path, plan);
  EXPECT_EQ(ReadFileBytes(path), Pack(plan));

  GamePlan back;
  EXPECT_TRUE(ReadCoachFile(path, back).empty());
  EXPECT_EQ(Pack(back), Pack(plan));

  // A damaged plan: the bad index comes back repaired and reported.
  auto bytes = ReadFileBytes(path);
  // The array starts at 74; the first index adds 2 - 1 = 1 and the second adds 12 * (3 - 1) = 24,
  // so byte 99 is overwritten. 200 is above the limit of 50.
  bytes[74 + 1 + 12 * 2] = 200;  // DailyGoalie(2, 3)
  WriteFileBytes(path, bytes);
  auto repairs = ReadCoachFile(path, back);
  ASSERT_EQ(repairs.size(), 1u);
  EXPECT_EQ(repairs[0].Field, "DailyGoalie");
  EXPECT_EQ(back.DailyGoalie(2, 3), 0);
  EXPECT_EQ(back.TeamNumber, 12);

  // A short file is no coach file: refused, the plan in hand unchanged.
  WriteFileBytes(path, {7, 0});
  EXPECT_THROW(ReadCoachFile(path, back), FileError);
  EXPECT_EQ(back.TeamNumber, 12);

  // A missing file is an error and is not created.
  auto missing = leagueDir / "Nobody.coa";
  EXPECT_THROW(ReadCoachFile(missing, back), FileError);
  EXPECT_FALSE(std::filesystem::exists(missing));
}

// The season year starts in September, so calendar month 9 is season month 1 and August is 12.
// Months outside 1 to 12 map to 0 instead of throwing.
TEST(SeasonDate, MonthsAndKeys) {
  const std::pair<int, int> months[] = {{9, 1}, {12, 4}, {1, 5}, {8, 12}, {0, 0}, {13, 0}};
  for (auto [calendar, season] : months) {
    EXPECT_EQ(SeasonMonthOf(calendar), season) << calendar;
    // Both 0 and 13 give season month 0, so there is no way back from it to the calendar month;
    // the reverse check is limited to real months.
    if (season) {
      EXPECT_EQ(CalendarMonthOf(season), calendar) << season;
    }
  }
  EXPECT_EQ(CalendarMonthOf(0), 0);
  EXPECT_EQ(DateKeyOf(1, 1), 101);
  EXPECT_EQ(DateKeyOf(12, 31), 1231);
  // A key is season month * 100 + day, so keys sort in season order: 5 October is 2 * 100 + 5 =
  // 205 and comes before 29 February, 629. DateKeyOf expects a season month, hence the conversion
  // first.
  EXPECT_EQ(DateKeyOf(SeasonMonthOf(10), 5), 205);
  EXPECT_EQ(DateKeyOf(SeasonMonthOf(2), 29), 629);
  EXPECT_EQ(DateKeyOf(SeasonMonthOf(3), 3), 703);
  // An impossible month or day gives 0, which no real date can produce, as the smallest valid key
  // is 101.
  EXPECT_EQ(DateKeyOf(0, 5), 0);
  EXPECT_EQ(DateKeyOf(3, 32), 0);
}
