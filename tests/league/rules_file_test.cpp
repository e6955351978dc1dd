/*
 * Pins the byte layout of the league rules record and the way a load turns stored bytes into
 * usable rules. Most fixture tests build a settled record, change a few fields, write it straight
 * to disk, call LoadRules and compare what Rules() then holds. Loading fills groups of fields
 * whose marker is 0, repairs values out of range even where the markers are set, and reads the
 * teams file when a default depends on the season year. Rules, teams and program folders are
 * shared program state, so the order of saving, changing memory and loading is part of what each
 * test checks.
 */
#include "league/rules_file.h"

#include <gtest/gtest.h>

#include <random>

#include "league/program_state.h"
#include "league/record_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "support/test_host.h"

using namespace league;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

namespace {

// Fixture whose helpers put bytes on disk without going through SaveRules, so a test can store
// values that a load has yet to repair. Every helper works on the rules file in leagueDir,
// whatever Program().LeagueFolder says at the time.
class RulesTest : public testing_support::ProgramTest {
 protected:
  std::filesystem::path File() const { return leagueDir / "QVRULES"; }
  // Writes record 1, the first in the file, and leaves Rules() in memory as it was; a test sees
  // the stored values after the next LoadRules.
  void Store(const RulesRecord& r) { RecordFile(File(), kRulesRecordLength).Put(1, r); }
  // Team 1's season year, in the teams file and in memory.
  void SeasonYear(int year) {
    // The year is set in memory and then saved, because a load of the rules may read the teams
    // file again and would replace a year held in memory alone.
    TeamRecord& t = Teams().LeagueTeams[1];
    t.InUse = 1;
    t.SeasonYear = static_cast<Integer>(year);
    SaveTeams();
  }
  // A record as a load of a zero file leaves it: every marker set.
  RulesRecord Settled() {
    // An empty file gives a load nothing but zeros, so the defaults are filled in. The result is
    // returned by value: tests change their copy, and Rules() keeps its own until the next load.
    // Defaults that depend on the season follow team 1's year at the time of the call.
    WriteFileBytes(File(), {});
    LoadRules();
    return Rules();
  }
};

// Fixed-length fields come back padded to their full length, so they are trimmed before being
// compared with a literal.
std::string Text(const std::string& stored) { return TrimText(stored); }

}  // namespace

// Existing files are read by position, so a field that is added, resized or moved shifts
// everything behind it. The gaps give the sizes: 36 group names in bytes 0 to 539 are 15 bytes
// each, and the league name from 540 to 569 is 30.
TEST(RulesRecordLayout, PackedLengthAndOffsets) {
  RulesRecord r;
  // The last field is one byte at offset 1731, which makes the length 1732. No padding may appear
  // between fields or at the end.
  EXPECT_EQ(PackedSize<RulesRecord>(), 1732u);
  const std::pair<long, long> offsets[] = {
      {FieldOffset(r, r.GroupNames), 0},
      {FieldOffset(r, r.LeagueName), 540},
      {FieldOffset(r, r.GameEra), 570},
      {FieldOffset(r, r.GameEraMarker), 571},
      {FieldOffset(r, r.Injuries), 572},
      {FieldOffset(r, r.UseTransactionDates), 573},
      {FieldOffset(r, r.NoGoalieInjuries), 574},
      {FieldOffset(r, r.SkaterLimit), 575},
      {FieldOffset(r, r.Dec1SkaterLimit), 576},
      {FieldOffset(r, r.GoalieLimit), 577},
      {FieldOffset(r, r.RegulationPeriods), 578},
      {FieldOffset(r, r.PeriodMinutes), 579},
      {FieldOffset(r, r.OvertimeLength), 580},
      {FieldOffset(r, r.OvertimeType), 581},
      {FieldOffset(r, r.Overtime5on5), 582},
      {FieldOffset(r, r.Overtime4on4), 583},
      {FieldOffset(r, r.Shootout), 584},
      {FieldOffset(r, r.PlayoffOvertimeLength), 585},
      {FieldOffset(r, r.PlayoffOvertimeType), 586},
      {FieldOffset(r, r.PlayoffOvertime5on5), 587},
      {FieldOffset(r, r.PlayoffOvertime4on4), 588},
      {FieldOffset(r, r.PlayoffShootout), 589},
      {FieldOffset(r, r.OvertimeLossRule), 590},
      {FieldOffset(r, r.MinorPenalties), 591},
      {FieldOffset(r, r.MinorLength), 592},
      {FieldOffset(r, r.MinorEndsOnGoal), 593},
      {FieldOffset(r, r.DoubleMinors), 594},
      {FieldOffset(r, r.SubOnCoincidentalMinors), 595},
      {FieldOffset(r, r.MajorPenalties), 596},
      {FieldOffset(r, r.MajorLength), 597},
      {FieldOffset(r, r.MajorEndsOnGoal), 598},
      {FieldOffset(r, r.SubOnCoincidentalMajors), 599},
      {FieldOffset(r, r.MatchPenalties), 600},
      {FieldOffset(r, r.Suspensions), 601},
      {FieldOffset(r, r.SuspensionLength), 602},
      {FieldOffset(r, r.MaxSportsmanship), 603},
      {FieldOffset(r, r.PenaltyShotRule), 604},
      {FieldOffset(r, r.PenaltyShotByFouled), 605},
      {FieldOffset(r, r.PenaltyShotByAnyone), 606},
      {FieldOffset(r, r.Offsides), 607},
      {FieldOffset(r, r.Icing), 608},
      {FieldOffset(r, r.NoDelayedPenalties), 609},
      {FieldOffset(r, r.GoaliesServePenalties), 610},
      {FieldOffset(r, r.VideoReview), 611},
      {FieldOffset(r, r.HighSchoolRules), 612},
      {FieldOffset(r, r.PassToDefensiveZoneMinor), 613},
      {FieldOffset(r, r.NoGoaliePassing), 614},
      {FieldOffset(r, r.TwoLinePassNotAllowed), 615},
      {FieldOffset(r, r.GoaliesCantFreezePuck), 616},
      {FieldOffset(r, r.ImmediateSubsOnAllPenalties), 617},
      {FieldOffset(r, r.LineChangesOnIcing), 618},
      {FieldOffset(r, r.GameRulesMarker), 619},
      {FieldOffset(r, r.Misconducts), 620},
      {FieldOffset(r, r.MisconductLength), 621},
      {FieldOffset(r, r.PossibleGameMisconduct), 622},
      {FieldOffset(r, r.ExhibitionRosterLimits), 623},
      {FieldOffset(r, r.NoFighting), 624},
      {FieldOffset(r, r.ReuseShootoutShooters), 625},
      {FieldOffset(r, r.TvTimeouts), 626},
      {FieldOffset(r, r.TvTimeoutsMarker), 627},
      {FieldOffset(r, r.AutoLinesAlways), 628},
      {FieldOffset(r, r.AutoLinesMarker), 629},
      {FieldOffset(r, r.NoGoalieConsecutivePenalty), 630},
      {FieldOffset(r, r.ReservedVariants), 631},
      {FieldOffset(r, r.Reserved641), 641},
      {FieldOffset(r, r.NoComputerPlayCalls), 642},
      {FieldOffset(r, r.TimeoutsAllowed), 643},
      {FieldOffset(r, r.TimeoutsMarker), 644},
      {FieldOffset(r, r.SaveGameFilms), 645},
      {FieldOffset(r, r.GameFilmsMarker), 646},
      {FieldOffset(r, r.StandingsBy), 647},
      {FieldOffset(r, r.Reserved648), 648},
      {FieldOffset(r, r.Reserved688), 688},
      {FieldOffset(r, r.FavoriteTeams), 689},
      {FieldOffset(r, r.HighlightAllTeams), 978},
      {FieldOffset(r, r.SeasonStateMarker), 979},
      {FieldOffset(r, r.LeagueState), 980},
      {FieldOffset(r, r.PlayoffLeagueCreated), 981},
      {FieldOffset(r, r.RegularSeasonFolder), 982},
      {FieldOffset(r, r.AlternateReality), 1082},
      {FieldOffset(r, r.AlternateRealityMarker), 1083},
      {FieldOffset(r, r.ThreeFightMajorsMisconduct), 1084},
      {FieldOffset(r, r.FightMajorsMarker), 1085},
      {FieldOffset(r, r.AllGamesNeutralIce), 1086},
      {FieldOffset(r, r.NeutralIceMarker), 1087},
      {FieldOffset(r, r.HighlightMarker), 1088},
      {FieldOffset(r, r.InstigatorMarker), 1089},
      {FieldOffset(r, r.FightInstigator), 1090},
      {FieldOffset(r, r.AllTimeRecordMarker), 1091},
      {FieldOffset(r, r.AllTimeRecordBook), 1092},
      {FieldOffset(r, r.OffensiveZoneCallsMarker), 1093},
      {FieldOffset(r, r.AllowOffensiveZonePlayCalls), 1094},
      {FieldOffset(r, r.LeaguePhotoFolder), 1095},
      {FieldOffset(r, r.Base82GamesMarker), 1096},
      {FieldOffset(r, r.UsageLevelsMarker), 1097},
      {FieldOffset(r, r.SkaterUsageLevels), 1098},
      {FieldOffset(r, r.GoalieUsageLevels), 1101},
      {FieldOffset(r, r.SkaterUsagePenalties), 1104},
      {FieldOffset(r, r.GoalieUsagePenalties), 1105},
      {FieldOffset(r, r.InjuryLimitMarker), 1106},
      {FieldOffset(r, r.OneGameInjuryLimit), 1107},
      {FieldOffset(r, r.ConferenceNamesMarker), 1108},
      {FieldOffset(r, r.ConferenceNames), 1109},
      {FieldOffset(r, r.StandingsScrollMarker), 1259},
      {FieldOffset(r, r.StandingsScroll), 1260},
      {FieldOffset(r, r.GameScoreTicker), 1261},
      {FieldOffset(r, r.TickerMarker), 1262},
      {FieldOffset(r, r.ThreeOnThreeMarker), 1263},
      {FieldOffset(r, r.Overtime3on3), 1264},
      {FieldOffset(r, r.PlayoffOvertime3on3), 1265},
      {FieldOffset(r, r.FightFrequencyMarker), 1266},
      {FieldOffset(r, r.FightFrequency), 1267},
      {FieldOffset(r, r.OvertimeFormatMarker), 1268},
      {FieldOffset(r, r.CoincidentalMajorsMarker), 1269},
      {FieldOffset(r, r.PauseSettingsMarker), 1270},
      {FieldOffset(r, r.PauseTeams), 1271},
      {FieldOffset(r, r.KeyPlayPauseTime), 1560},
      {FieldOffset(r, r.SkipPausesInBlowouts), 1561},
      {FieldOffset(r, r.PauseAtEndOfGame), 1562},
      {FieldOffset(r, r.PauseAtEndOfPeriod), 1563},
      {FieldOffset(r, r.LastPeriodScoreWithin), 1564},
      {FieldOffset(r, r.LastPeriodTimeRemaining), 1565},
      {FieldOffset(r, r.PlayerReaches), 1566},
      {FieldOffset(r, r.Reserved1569), 1569},
      {FieldOffset(r, r.PlayerReachesHigh), 1570},
      {FieldOffset(r, r.PauseOnInjury), 1573},
      {FieldOffset(r, r.PauseOnEjection), 1574},
      {FieldOffset(r, r.PauseOnFight), 1575},
      {FieldOffset(r, r.PauseOnPowerPlay), 1576},
      {FieldOffset(r, r.PauseOnGoal), 1577},
      {FieldOffset(r, r.StandingsScoringMarker), 1578},
      {FieldOffset(r, r.StandingsScoring), 1579},
      {FieldOffset(r, r.DraftFilterMarker), 1580},
      {FieldOffset(r, r.DraftMinutesMin), 1581},
      {FieldOffset(r, r.DraftMinutesMax), 1583},
      {FieldOffset(r, r.DraftGamesMin), 1585},
      {FieldOffset(r, r.DraftGamesMax), 1587},
      {FieldOffset(r, r.DraftAgeMin), 1589},
      {FieldOffset(r, r.DraftAgeMax), 1591},
      {FieldOffset(r, r.DraftYearMin), 1593},
      {FieldOffset(r, r.DraftYearMax), 1595},
      {FieldOffset(r, r.RowMarker), 1597},
      {FieldOffset(r, r.ShowRow), 1598},
      {FieldOffset(r, r.SuspensionRulesMarker), 1599},
      {FieldOffset(r, r.ComputerGmMarker), 1600},
      {FieldOffset(r, r.ComputerGmRosterChanges), 1601},
      {FieldOffset(r, r.SalaryDisplayMarker), 1602},
      {FieldOffset(r, r.SalaryDisplay), 1603},
      {FieldOffset(r, r.LeagueLogoMarker), 1604},
      {FieldOffset(r, r.LeagueLogoFile), 1605},
      {FieldOffset(r, r.AutolineFaceoffs), 1655},
      {FieldOffset(r, r.AutolineFaceoffsMarker), 1656},
      {FieldOffset(r, r.ScheduleFileMarker), 1657},
      {FieldOffset(r, r.ScheduleFileName), 1658},
      {FieldOffset(r, r.MyNameMarker), 1688},
      {FieldOffset(r, r.MyName), 1689},
      {FieldOffset(r, r.RecapMarker), 1714},
      {FieldOffset(r, r.RecapTeamChoice), 1715},
      {FieldOffset(r, r.RecapGameStars), 1716},
      {FieldOffset(r, r.RecapBox), 1717},
      {FieldOffset(r, r.RecapGoals), 1718},
      {FieldOffset(r, r.DurabilityMarker), 1719},
      {FieldOffset(r, r.UniversalDurability), 1720},
      {FieldOffset(r, r.HideRealStatsMarker), 1721},
      {FieldOffset(r, r.HideRealStats), 1722},
      {FieldOffset(r, r.PlayoffUsageMarker), 1723},
      {FieldOffset(r, r.PlayoffSkaterUsageLevels), 1724},
      {FieldOffset(r, r.PlayoffGoalieUsageLevels), 1727},
      {FieldOffset(r, r.PlayoffSkaterUsagePenalties), 1730},
      {FieldOffset(r, r.PlayoffGoalieUsagePenalties), 1731},
  };
  // A failure prints just the two offsets, so look up the wanted number in the table to find the
  // field.
  for (auto [got, want] : offsets) EXPECT_EQ(got, want);
  // Slots count from 1 and take two bytes each: 631 + (5 - 1) * 2 = 639. The fifth ends at 640,
  // just before Reserved641.
  EXPECT_EQ(FieldOffset(r, r.ReservedVariants[5]), 639);
  // PlayerReach joins two separate runs of bytes. Positions 1 to 3 lie at 1566 to 1568,
  // Reserved1569 is skipped, and position 4 starts the second run at 1570.
  EXPECT_EQ(FieldOffset(r, r.PlayerReach(3)), 1568);
  EXPECT_EQ(FieldOffset(r, r.PlayerReach(4)), 1570);
  // The array keeps an element 0, so 289 bytes start at 1271 and index 288 is at 1271 + 288 =
  // 1559.
  EXPECT_EQ(FieldOffset(r, r.PauseTeams[288]), 1559);
  // The five Variant slots are written as five Empty type codes.
  auto image = Pack(r);
  for (int i = 631; i < 641; ++i) EXPECT_EQ(image[i], 0) << i;
}

// Unpack and Pack have to carry bytes through as they are, reserved ones included. Range repair
// belongs to the load; doing it in either of these would make this comparison fail.
TEST(RulesRecordLayout, ImageRoundTripsByteForByte) {
  // The fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 gen(11);
  std::vector<Byte> image(1732);
  // The cast keeps the low eight bits of each number, so values far outside the range of a switch
  // or choice turn up as well.
  for (auto& b : image) b = static_cast<Byte>(gen());
  RulesRecord r;
  Unpack(r, image);
  EXPECT_EQ(Pack(r), image);
}

// A missing file and a file of zeros have to give the same defaults. The second file is 2000
// bytes, longer than one record, so bytes behind the first 1732 must do no harm.
TEST_F(RulesTest, ZeroFilledRecordLoadsTheDefaults) {
  for (bool missing : {true, false}) {
    if (missing)
      std::filesystem::remove(File());
    else
      WriteFileBytes(File(), std::vector<Byte>(2000, 0));
    // A missing rules file in an existing folder counts as a successful load, unlike a missing
    // league folder, which returns false.
    EXPECT_TRUE(LoadRules());
    const RulesRecord& r = Rules();
    EXPECT_EQ(r.RegulationPeriods, 3);
    EXPECT_EQ(r.PeriodMinutes, 20);
    EXPECT_EQ(Text(r.ScheduleFileName.str()), "Sked.skd");
    // The program keeps the schedule name twice: padded in the record and trimmed in RulesData().
    // A load has to set both.
    EXPECT_EQ(RulesData().ScheduleNameText, "Sked.skd");
    EXPECT_EQ(Text(r.MyName.str()), "MyName");
    EXPECT_EQ(Text(r.LeagueLogoFile.str()), "LeagueLogo.jpg");
    for (int k = 1; k <= 36; ++k) EXPECT_EQ(Text(r.GroupNames[k].str()), "Division " + std::to_string(k));
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(Text(r.ConferenceNames[k].str()), "Conference " + std::to_string(k));
    for (int t = 1; t <= 288; ++t) EXPECT_EQ(r.PauseTeams[t], 255) << t;
    // Element 0 is stored but belongs to no team, so the fill with 255 runs from 1 to 288 and
    // leaves it at 0.
    EXPECT_EQ(r.PauseTeams[0], 0);
    EXPECT_EQ(r.FightFrequency, 3);
    EXPECT_EQ(r.SkaterLimit, 18);
    EXPECT_EQ(r.GoalieLimit, 2);
    EXPECT_EQ(r.OvertimeLength, 4);
    EXPECT_EQ(r.Overtime4on4, 1);
    EXPECT_EQ(r.PlayoffOvertimeType, 1);
    EXPECT_EQ(r.PlayoffOvertime5on5, 1);
    // This depends on the playoff overtime type being 1 by default. With type 0 or 2, a stored
    // shootout value of 0 would be raised to 4 by the load.
    EXPECT_EQ(r.PlayoffShootout, 0);
    EXPECT_EQ(r.Overtime3on3, 0);
    EXPECT_EQ(r.SuspensionLength, 2);
    EXPECT_EQ(r.MajorLength, 3);
    EXPECT_EQ(r.SkaterUsageLevels[3], 124);
    EXPECT_EQ(r.PlayoffSkaterUsageLevels[1], 0);  // regular season: the playoff set is left
    EXPECT_EQ(r.DraftMinutesMax, 9999);
    EXPECT_EQ(r.DraftAgeMax, 99);
    EXPECT_EQ(r.AllTimeRecordBook, 1);
    EXPECT_EQ(r.SaveGameFilms, 1);
    EXPECT_EQ(r.RecapGameStars, 1);
    EXPECT_EQ(r.StandingsScroll, 1);
    // An empty teams file gives team 1 an early season: the old-season values.
    EXPECT_EQ(r.TvTimeouts, 0);
    EXPECT_EQ(r.FightInstigator, 0);
    EXPECT_EQ(r.ShowRow, 0);
    // A marker of 0 tells the load that its group was not yet filled in; after filling, the load
    // sets the value listed here. The values differ between groups, so they can't be replaced by
    // one shared constant. The playoff usage marker is checked in the test of the usage sets.
    const std::pair<Byte, int> markers[] = {{r.GameEraMarker, 98},
                                            {r.GameRulesMarker, 98},
                                            {r.TvTimeoutsMarker, 33},
                                            {r.AutoLinesMarker, 99},
                                            {r.TimeoutsMarker, 99},
                                            {r.GameFilmsMarker, 22},
                                            {r.SeasonStateMarker, 99},
                                            {r.AlternateRealityMarker, 99},
                                            {r.FightMajorsMarker, 22},
                                            {r.NeutralIceMarker, 99},
                                            {r.HighlightMarker, 22},
                                            {r.InstigatorMarker, 22},
                                            {r.AllTimeRecordMarker, 99},
                                            {r.OffensiveZoneCallsMarker, 99},
                                            {r.UsageLevelsMarker, 66},
                                            {r.InjuryLimitMarker, 99},
                                            {r.ConferenceNamesMarker, 22},
                                            {r.StandingsScrollMarker, 99},
                                            {r.TickerMarker, 99},
                                            {r.ThreeOnThreeMarker, 99},
                                            {r.FightFrequencyMarker, 99},
                                            {r.OvertimeFormatMarker, 99},
                                            {r.CoincidentalMajorsMarker, 55},
                                            {r.PauseSettingsMarker, 22},
                                            {r.StandingsScoringMarker, 99},
                                            {r.DraftFilterMarker, 33},
                                            {r.RowMarker, 99},
                                            {r.SuspensionRulesMarker, 99},
                                            {r.ComputerGmMarker, 33},
                                            {r.SalaryDisplayMarker, 199},
                                            {r.LeagueLogoMarker, 199},
                                            {r.AutolineFaceoffsMarker, 99},
                                            {r.ScheduleFileMarker, 99},
                                            {r.MyNameMarker, 99},
                                            {r.RecapMarker, 199},
                                            {r.DurabilityMarker, 99},
                                            {r.HideRealStatsMarker, 99}};
    for (auto [got, want] : markers) EXPECT_EQ(got, want);
    // Loading writes nothing.
    EXPECT_EQ(std::filesystem::file_size(File()), missing ? 0u : 2000u);
  }
}

// A record with its markers set and its values in range has to pass through load and save without
// a changed byte. New values used here must obey the load's rules, such as 1 to 30 for
// PeriodMinutes and 1 to 3 for RegulationPeriods.
TEST_F(RulesTest, SettledRecordRoundTripsUnchanged) {
  RulesRecord r = Settled();
  r.LeagueName = "Northern Ice League";
  r.GroupNames[3] = "Lakeshore";
  r.PeriodMinutes = 15;
  r.RegulationPeriods = 2;
  r.FavoriteTeams[17] = 1;
  r.ScheduleFileName = "Season2.skd";
  r.LeagueState = 1;
  // LeagueState 1 makes the load look after the playoff usage set. With this marker at 0 it would
  // fill in the defaults and overwrite the 40 stored below.
  r.PlayoffUsageMarker = 33;
  r.PlayoffGoalieUsageLevels[2] = 40;
  r.RegularSeasonFolder = "/leagues/Northern/";
  Store(r);
  // The bytes are taken before loading, so the comparison after SaveRules is with what the test
  // itself stored.
  auto saved = ReadFileBytes(File());
  LoadRules();
  // Comparing packed images covers every stored field, reserved bytes included, without naming
  // them.
  EXPECT_EQ(Pack(Rules()), Pack(r));
  SaveRules();
  EXPECT_EQ(ReadFileBytes(File()), saved);
  EXPECT_EQ(saved.size(), 1732u);
}

// The load settles the playoff shootout from the overtime type. Type 1 clears it, so 3 becomes 0;
// types 0 and 2 turn 0 into 4 and keep a valid value such as 3.
TEST_F(RulesTest, PlayoffShootoutFollowsTheOvertimeType) {
  struct Case {
    Byte type, shootout, want;
  };
  // The last two rows show the order of steps. With type 0, a 5 is repaired to 0 and is not raised
  // to 4 in the same load. With type 3, a 0 stays 0, because the type is still 3 when the shootout
  // rule looks at it.
  const Case cases[] = {{2, 0, 4}, {0, 0, 4}, {1, 3, 0}, {2, 3, 3}, {0, 5, 0}, {3, 0, 0}};
  RulesRecord base = Settled();
  for (const Case& c : cases) {
    // Each case starts from a fresh copy, so one row's values can't affect the next.
    RulesRecord r = base;
    r.PlayoffOvertimeType = c.type;
    r.PlayoffShootout = c.shootout;
    Store(r);
    LoadRules();
    EXPECT_EQ(Rules().PlayoffShootout, c.want) << int(c.type) << "/" << int(c.shootout);
  }
  // A type above 2 is repaired after the shootout rule has run.
  EXPECT_EQ(Rules().PlayoffOvertimeType, 0);
}

// Values out of range are replaced by a default, not moved to the nearest limit: 31 minutes
// becomes 20, not 30. The base record has its markers set, so these checks run on each load and
// not just when a group is first filled.
TEST_F(RulesTest, SwitchesAndChoicesOutOfRangeAreRepaired) {
  struct Case {
    // A pointer to member lets one loop store and check any single-byte field. Fields of other
    // types need a test of their own.
    Byte RulesRecord::*field;
    Byte stored, want;
  };
  // Where a field has two or more rows, they mostly sit on both sides of a limit: GameEra keeps
  // 102 and drops 103, Icing keeps 3 and drops 4. Move both rows together when a limit changes.
  const Case cases[] = {
      {&RulesRecord::StandingsBy, 7, 0},
      {&RulesRecord::StandingsBy, 1, 1},
      {&RulesRecord::OvertimeType, 3, 0},
      {&RulesRecord::OvertimeType, 2, 2},
      {&RulesRecord::NoFighting, 2, 0},
      {&RulesRecord::ExhibitionRosterLimits, 9, 0},
      {&RulesRecord::ReuseShootoutShooters, 255, 0},
      {&RulesRecord::NoComputerPlayCalls, 2, 0},
      {&RulesRecord::NoGoalieConsecutivePenalty, 3, 0},
      // The length of a game: never 0.
      {&RulesRecord::PeriodMinutes, 0, 20},
      {&RulesRecord::PeriodMinutes, 31, 20},
      {&RulesRecord::PeriodMinutes, 30, 30},
      {&RulesRecord::PeriodMinutes, 1, 1},
      {&RulesRecord::RegulationPeriods, 0, 3},
      {&RulesRecord::RegulationPeriods, 4, 3},
      {&RulesRecord::RegulationPeriods, 2, 2},
      // List positions and table indexes.
      {&RulesRecord::GameEra, 103, 0},
      {&RulesRecord::GameEra, 102, 102},
      {&RulesRecord::SuspensionLength, 5, 2},
      {&RulesRecord::SuspensionLength, 4, 4},
      {&RulesRecord::OvertimeLength, 5, 4},
      {&RulesRecord::PlayoffOvertimeLength, 9, 4},
      {&RulesRecord::Shootout, 5, 1},
      {&RulesRecord::MinorLength, 5, 1},
      {&RulesRecord::MajorLength, 9, 3},
      {&RulesRecord::MajorLength, 8, 8},
      {&RulesRecord::MisconductLength, 4, 0},
      {&RulesRecord::PenaltyShotRule, 5, 0},
      {&RulesRecord::Offsides, 3, 0},
      {&RulesRecord::Icing, 4, 0},
      {&RulesRecord::Icing, 3, 3},
      {&RulesRecord::GoalieLimit, 4, 2},
      {&RulesRecord::FightFrequency, 11, 3},
      {&RulesRecord::FightFrequency, 10, 10},
      {&RulesRecord::UniversalDurability, 11, 0},
      {&RulesRecord::StandingsScoring, 2, 0},
      {&RulesRecord::SalaryDisplay, 2, 0},
  };
  RulesRecord base = Settled();
  for (const Case& c : cases) {
    RulesRecord r = base;
    // The member access binds first, so this reads as r.*(c.field) and sets the field named by the
    // row.
    r.*c.field = c.stored;
    Store(r);
    LoadRules();
    EXPECT_EQ(Rules().*c.field, c.want) << int(c.stored);
  }
}

// A leading blank counts as no name at all: " Lakeshore" becomes "Division 5" and is not trimmed.
// The schedule file name is treated differently and does get trimmed.
TEST_F(RulesTest, DivisionNamesThatAreBlankOrBlankLedAreFilled) {
  RulesRecord r = Settled();
  r.GroupNames[5] = " Lakeshore";
  r.GroupNames[6] = "Lakeshore";
  r.GroupNames[7] = "";
  // A name in a zero-filled record consists of zero bytes and not spaces, so they are written
  // straight into the field.
  r.GroupNames[8].bytes.fill('\0');
  Store(r);
  LoadRules();
  EXPECT_EQ(Text(Rules().GroupNames[5].str()), "Division 5");
  EXPECT_EQ(Text(Rules().GroupNames[6].str()), "Lakeshore");
  EXPECT_EQ(Text(Rules().GroupNames[7].str()), "Division 7");
  EXPECT_EQ(Text(Rules().GroupNames[8].str()), "Division 8");
}

// Both markers are cleared, yet a load fills just the set that the league state selects: the
// playoff set for 1, the regular-season set for 0.
TEST_F(RulesTest, UsageSetsFollowTheLeagueState) {
  RulesRecord r = Settled();
  r.LeagueState = 1;
  r.UsageLevelsMarker = 0;
  // The levels count from 1, so this sets [1] to 1, [2] to 2 and [3] to 3. None of them equals the
  // default for its place, which shows whether the set was touched.
  r.SkaterUsageLevels = {{1, 2, 3}};
  r.PlayoffUsageMarker = 0;
  Store(r);
  LoadRules();
  EXPECT_EQ(Rules().SkaterUsageLevels[1], 1);  // regular-season set stays as stored
  EXPECT_EQ(Rules().UsageLevelsMarker, 0);
  EXPECT_EQ(Rules().PlayoffSkaterUsageLevels[1], 34);
  EXPECT_EQ(Rules().PlayoffGoalieUsageLevels[3], 54);
  EXPECT_EQ(Rules().PlayoffUsageMarker, 33);

  // The local record still has both markers at 0 and the levels 1, 2, 3, since the load changed
  // Rules() and not this copy. With state 0 the same data now gets the regular-season defaults,
  // and level 1 goes from 1 to 104.
  r.LeagueState = 0;
  Store(r);
  LoadRules();
  EXPECT_EQ(Rules().SkaterUsageLevels[1], 104);
  EXPECT_EQ(Rules().GoalieUsageLevels[2], 114);
  EXPECT_EQ(Rules().UsageLevelsMarker, 66);
}

// Defaults of a new league depend on team 1's season year. The 3-on-3 cut is pinned exactly
// between 2014 and 2015. The other rows just bracket a change: TV timeouts start after 1979 and by
// 1991, the instigator rule and ShowRow after 1991 and by 2014.
TEST_F(RulesTest, SeasonDependentDefaultsOfANewLeague) {
  struct Case {
    int year;
    // The columns are the three regular-season formats, the three playoff formats and three
    // further switches. The row for 2014 reads as 4-on-4 in the season, 5-on-5 in the playoffs and
    // all three switches on.
    Byte ot3, ot4, ot5, po3, po4, po5, tv, instigator, row;
  };
  // A new league gets one overtime format each for the season and playoffs.
  const Case cases[] = {{2015, 1, 0, 0, 1, 0, 0, 1, 1, 1},
                        {2014, 0, 1, 0, 0, 0, 1, 1, 1, 1},
                        {1991, 0, 1, 0, 0, 0, 1, 1, 0, 0},
                        {1979, 0, 1, 0, 0, 0, 1, 0, 0, 0}};
  for (const Case& c : cases) {
    SeasonYear(c.year);
    // Emptying the file clears the markers again. Otherwise a later pass could find its groups
    // already filled and keep another year's defaults.
    WriteFileBytes(File(), {});
    LoadRules();
    const RulesRecord& r = Rules();
    EXPECT_EQ(r.Overtime3on3, c.ot3) << c.year;
    EXPECT_EQ(r.Overtime4on4, c.ot4) << c.year;
    EXPECT_EQ(r.Overtime5on5, c.ot5) << c.year;
    EXPECT_EQ(r.PlayoffOvertime3on3, c.po3) << c.year;
    EXPECT_EQ(r.PlayoffOvertime4on4, c.po4) << c.year;
    EXPECT_EQ(r.PlayoffOvertime5on5, c.po5) << c.year;
    EXPECT_EQ(r.PlayoffShootout, 0) << c.year;
    EXPECT_EQ(r.TvTimeouts, c.tv) << c.year;
    EXPECT_EQ(r.FightInstigator, c.instigator) << c.year;
    EXPECT_EQ(r.ShowRow, c.row) << c.year;
  }
}

// A record with just some markers at 0 gets those groups filled, and its other choices stay. The
// two years pin the cut for coincidental majors: 0 for 1965, 1 for 1966.
TEST_F(RulesTest, OlderRecordGainsOnlyTheMissingGroups) {
  RulesRecord base = Settled();
  struct Case {
    int year;
    Byte wantMajors;
  };
  for (Case c : {Case{1965, 0}, Case{1966, 1}}) {
    RulesRecord r = base;
    r.CoincidentalMajorsMarker = 0;
    // A 7 is neither of the two defaults, so a 0 or 1 after the load must have been put there by
    // it.
    r.SubOnCoincidentalMajors = 7;
    r.ThreeOnThreeMarker = 0;
    // The overtime formats are already chosen here. Filling the 3-on-3 group has to add its
    // switches as 0 and leave these two at 1.
    r.Overtime4on4 = 1;
    r.PlayoffOvertime5on5 = 1;
    Store(r);
    // This has to come before the next line, because it writes the year to memory as well as to
    // disk and would undo the difference between them.
    SeasonYear(c.year);
    Teams().LeagueTeams[1].SeasonYear = 2020;  // what memory held before the load
    LoadRules();
    // The teams are loaded for the season year before the default is chosen.
    EXPECT_EQ(Teams().LeagueTeams[1].SeasonYear, c.year);
    EXPECT_EQ(Rules().SubOnCoincidentalMajors, c.wantMajors) << c.year;
    EXPECT_EQ(Rules().Overtime4on4, 1);
    EXPECT_EQ(Rules().Overtime3on3, 0);
    EXPECT_EQ(Rules().PlayoffOvertime5on5, 1);
    // Once the marker is saved, the teams are not loaded again.
    SaveRules();
    // The teams file still holds the case's year, so 2020 survives the next load just when the
    // teams are not read again.
    Teams().LeagueTeams[1].SeasonYear = 2020;
    LoadRules();
    EXPECT_EQ(Teams().LeagueTeams[1].SeasonYear, 2020);
  }
}

TEST_F(RulesTest, MissingLeagueFolderIsReportedAndKept) {
  // The host collects messages in place of showing them, so it has to exist before the load that
  // reports the folder.
  testing_support::TestHost host;
  std::string gone = (root / "Seasons" / "Gone League").string();
  Program().LeagueFolder = gone;
  // The teams of a folder that is gone are not loaded (that would fail too).
  EXPECT_FALSE(LoadRules());
  // The assertion stops the test unless there is exactly one message, which protects the index
  // below. A failed load of the teams would have added a second one.
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].prompt.find(gone), std::string::npos);
  EXPECT_EQ(Program().LeagueFolder, gone);
  // The defaults are in memory; nothing is written anywhere.
  EXPECT_EQ(Rules().PeriodMinutes, 20);
  EXPECT_EQ(Text(Rules().ScheduleFileName.str()), "Sked.skd");
  EXPECT_FALSE(std::filesystem::exists(gone));
  // With its folder gone, the load must not fall back to the data or program folder and leave a
  // rules file there.
  EXPECT_FALSE(std::filesystem::exists(dataRoot / "QVRULES"));
  EXPECT_FALSE(std::filesystem::exists(programDir / "QVRULES"));
}

TEST_F(RulesTest, ScheduleNameIsTrimmed) {
  RulesRecord r = Settled();
  r.ScheduleFileName = "  Spring.skd";
  Store(r);
  LoadRules();
  EXPECT_EQ(RulesData().ScheduleNameText, "Spring.skd");
  // The whole padded field is compared, without Text, so blanks left at the front of the record's
  // own copy would show up.
  EXPECT_EQ(Rules().ScheduleFileName.str(), FixedString<30>("Spring.skd").str());
}

TEST_F(RulesTest, PhotoFolderFollowsTheLeagueChoice) {
  RulesRecord r = Settled();
  // Settled() has just loaded a record with LeaguePhotoFolder at 0, which selects the shared
  // folder. The path ends in a slash in both cases, so a file name can be appended directly.
  EXPECT_EQ(Program().PhotoFolder, (dataRoot / "PlayerPhotos").string() + "/");
  r.LeaguePhotoFolder = 1;
  Store(r);
  LoadRules();
  std::filesystem::path own = dataRoot / "PlayerPhotos" / "Test League";
  EXPECT_EQ(Program().PhotoFolder, own.string() + "/");
  // The league's own folder has to exist by the time the load returns, not just be named in the
  // path.
  EXPECT_TRUE(std::filesystem::is_directory(own));
}

TEST_F(RulesTest, LoadSetupLoadsTheRulesOfItsLeague) {
  // The setup record holds at most 70 characters of the folder's path.
  std::filesystem::path shortDir = testing_support::MakeUniqueTempFolder("zzR");
  // A longer path would not fit the setup record, and the test would then fail for a reason
  // unrelated to loading.
  ASSERT_LE(shortDir.string().size(), 70u);
  Program().LeagueFolder = shortDir.string();
  // The helper empties the rules file in leagueDir, while LoadRules follows Program().LeagueFolder
  // to the short folder, which has no rules file yet. Either way the result is the defaults.
  RulesRecord r = Settled();
  r.PeriodMinutes = 12;
  // Store() would write to leagueDir, so the record is put into the short folder directly.
  RecordFile(shortDir / "QVRULES", kRulesRecordLength).Put(1, r);

  SetupRecord s;
  s.FirstUseMarker = 1;
  s.LeagueFolder = shortDir.string();
  RecordFile(programDir / "QuarnoSetup2020.dat", kSetupRecordLength).Put(1, s);
  // The rules are cleared and the folder is set back to leagueDir, whose rules file is empty. The
  // folder and the 12 minutes expected below can then come just from LoadSetup reading the setup
  // record and the rules it leads to.
  ResetRules();
  Program().LeagueFolder = leagueDir.string();
  LoadSetup();
  EXPECT_EQ(Program().LeagueFolder, shortDir.string());
  EXPECT_EQ(Rules().PeriodMinutes, 12);
  // This folder was made by the test itself, apart from leagueDir, so the test also removes it.
  std::filesystem::remove_all(shortDir);
}
