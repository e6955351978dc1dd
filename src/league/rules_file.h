// The league's rules: one RulesRecord in record 1 of "QVRULES" in the league
// folder, held in memory for the whole program to read.
#pragma once

#include <string>

#include "league/record.h"

namespace league {

// Numbers after the fields are disk offsets. Switches are 0/1; a choice holds
// the list position (from 0) the rules editor shows. Markers: a field group
// added later is given its defaults once, when its marker differs.
struct RulesRecord {
  Arr<FixedString<15>, 1, 36> GroupNames;       // 0: division names
  FixedString<30> LeagueName;                   // 540
  Byte GameEra = 0;                             // 570: 0 blended, 1 average, n >= 2 the era year 1948 + n
  Byte GameEraMarker = 0;                       // 571
  Byte Injuries = 0;                            // 572: 0 off, 1 on, 2 random absences by real games missed
  Byte UseTransactionDates = 0;                 // 573
  Byte NoGoalieInjuries = 0;                    // 574
  Byte SkaterLimit = 0;                         // 575: 9 + list position (9..26)
  Byte Dec1SkaterLimit = 0;                     // 576: same encoding, from December 1
  Byte GoalieLimit = 0;                         // 577: 0 no limit, 1..3
  Byte RegulationPeriods = 0;                   // 578: 1..3
  Byte PeriodMinutes = 0;                       // 579: 1..30
  Byte OvertimeLength = 0;                      // 580: 0 none, 1..4 = 5..20 minutes
  Byte OvertimeType = 0;                        // 581: 0 sudden death, 1 continuous, 2 full period
  Byte Overtime5on5 = 0;                        // 582
  Byte Overtime4on4 = 0;                        // 583
  Byte Shootout = 0;                            // 584: 0 none, 1..4 = 3..6 shooters
  Byte PlayoffOvertimeLength = 0;               // 585: 0 straight to the shootout, 1..4 = 5..20 minutes
  Byte PlayoffOvertimeType = 0;                 // 586: as OvertimeType
  Byte PlayoffOvertime5on5 = 0;                 // 587
  Byte PlayoffOvertime4on4 = 0;                 // 588
  Byte PlayoffShootout = 0;                     // 589: as Shootout
  Byte OvertimeLossRule = 0;                    // 590
  Byte MinorPenalties = 0;                      // 591
  Byte MinorLength = 0;                         // 592: minutes - 1 (0..4)
  Byte MinorEndsOnGoal = 0;                     // 593
  Byte DoubleMinors = 0;                        // 594
  Byte SubOnCoincidentalMinors = 0;             // 595
  Byte MajorPenalties = 0;                      // 596
  Byte MajorLength = 0;                         // 597: minutes - 2 (0..8)
  Byte MajorEndsOnGoal = 0;                     // 598
  Byte SubOnCoincidentalMajors = 0;             // 599
  Byte MatchPenalties = 0;                      // 600
  Byte Suspensions = 0;                         // 601
  Byte SuspensionLength = 0;                    // 602: position in 1, 3, 5, 7, 10 games
  Byte MaxSportsmanship = 0;                    // 603
  Byte PenaltyShotRule = 0;                     // 604: 0..4
  Byte PenaltyShotByFouled = 0;                 // 605
  Byte PenaltyShotByAnyone = 0;                 // 606
  Byte Offsides = 0;                            // 607: 0 delayed tag-up, 1 delayed, 2 immediate
  Byte Icing = 0;                               // 608: 0 touch up, 1 no touch, 2 allowed, 3 hybrid
  Byte NoDelayedPenalties = 0;                  // 609
  Byte GoaliesServePenalties = 0;               // 610
  Byte VideoReview = 0;                         // 611
  Byte HighSchoolRules = 0;                     // 612
  Byte PassToDefensiveZoneMinor = 0;            // 613
  Byte NoGoaliePassing = 0;                     // 614
  Byte TwoLinePassNotAllowed = 0;               // 615
  Byte GoaliesCantFreezePuck = 0;               // 616
  Byte ImmediateSubsOnAllPenalties = 0;         // 617
  Byte LineChangesOnIcing = 0;                  // 618
  Byte GameRulesMarker = 0;                     // 619
  Byte Misconducts = 0;                         // 620
  Byte MisconductLength = 0;                    // 621: 0 game only, 1..3 = 5, 10, 20 minutes
  Byte PossibleGameMisconduct = 0;              // 622
  Byte ExhibitionRosterLimits = 0;              // 623
  Byte NoFighting = 0;                          // 624
  Byte ReuseShootoutShooters = 0;               // 625
  Byte TvTimeouts = 0;                          // 626
  Byte TvTimeoutsMarker = 0;                    // 627
  Byte AutoLinesAlways = 0;                     // 628
  Byte AutoLinesMarker = 0;                     // 629
  Byte NoGoalieConsecutivePenalty = 0;          // 630
  Arr<EmptyVariant, 1, 5> ReservedVariants;     // 631: always stored Empty
  Byte Reserved641 = 0;                         // 641
  Byte NoComputerPlayCalls = 0;                 // 642
  Byte TimeoutsAllowed = 0;                     // 643
  Byte TimeoutsMarker = 0;                      // 644
  Byte SaveGameFilms = 0;                       // 645
  Byte GameFilmsMarker = 0;                     // 646
  Byte StandingsBy = 0;                         // 647: 0 division, 1 conference
  FixedString<40> Reserved648;                  // 648
  Byte Reserved688 = 0;                         // 688
  Arr<Byte, 0, 288> FavoriteTeams;              // 689: by team, non-zero = favourite
  Byte HighlightAllTeams = 0;                   // 978
  Byte SeasonStateMarker = 0;                   // 979
  Byte LeagueState = 0;                         // 980: 0 regular season, 1 playoffs
  Byte PlayoffLeagueCreated = 0;                // 981
  FixedString<100> RegularSeasonFolder;         // 982: in a playoff league: the league it was made from
  Byte AlternateReality = 0;                    // 1082
  Byte AlternateRealityMarker = 0;              // 1083
  Byte ThreeFightMajorsMisconduct = 0;          // 1084
  Byte FightMajorsMarker = 0;                   // 1085
  Byte AllGamesNeutralIce = 0;                  // 1086
  Byte NeutralIceMarker = 0;                    // 1087
  Byte HighlightMarker = 0;                     // 1088
  Byte InstigatorMarker = 0;                    // 1089
  Byte FightInstigator = 0;                     // 1090
  Byte AllTimeRecordMarker = 0;                 // 1091
  Byte AllTimeRecordBook = 0;                   // 1092
  Byte OffensiveZoneCallsMarker = 0;            // 1093
  Byte AllowOffensiveZonePlayCalls = 0;         // 1094
  Byte LeaguePhotoFolder = 0;                   // 1095: 1 = photos in a sub-folder named after the league
  Byte Base82GamesMarker = 0;                   // 1096: 99 once the real figures are scaled to 82 games
  Byte UsageLevelsMarker = 0;                   // 1097
  Arr<Byte, 1, 3> SkaterUsageLevels;            // 1098: regular season: mild, moderate, major (percent)
  Arr<Byte, 1, 3> GoalieUsageLevels;            // 1101
  Byte SkaterUsagePenalties = 0;                // 1104
  Byte GoalieUsagePenalties = 0;                // 1105
  Byte InjuryLimitMarker = 0;                   // 1106
  Byte OneGameInjuryLimit = 0;                  // 1107
  Byte ConferenceNamesMarker = 0;               // 1108
  Arr<FixedString<15>, 1, 10> ConferenceNames;  // 1109
  Byte StandingsScrollMarker = 0;               // 1259
  Byte StandingsScroll = 0;                     // 1260
  Byte GameScoreTicker = 0;                     // 1261: 1 = scores of the day's computer games hidden
  Byte TickerMarker = 0;                        // 1262
  Byte ThreeOnThreeMarker = 0;                  // 1263
  Byte Overtime3on3 = 0;                        // 1264
  Byte PlayoffOvertime3on3 = 0;                 // 1265
  Byte FightFrequencyMarker = 0;                // 1266
  Byte FightFrequency = 0;                      // 1267: 0 none .. 10 brutal
  Byte OvertimeFormatMarker = 0;                // 1268
  Byte CoincidentalMajorsMarker = 0;            // 1269
  Byte PauseSettingsMarker = 0;                 // 1270
  Arr<Byte, 0, 288> PauseTeams;                 // 1271: by team, non-zero = key-play pauses in its games
  Byte KeyPlayPauseTime = 0;                    // 1560
  Byte SkipPausesInBlowouts = 0;                // 1561
  Byte PauseAtEndOfGame = 0;                    // 1562
  Byte PauseAtEndOfPeriod = 0;                  // 1563
  Byte LastPeriodScoreWithin = 0;               // 1564
  Byte LastPeriodTimeRemaining = 0;             // 1565
  Arr<Byte, 1, 3> PlayerReaches;                // 1566: pause thresholds 1..3
  Byte Reserved1569 = 0;                        // 1569
  Arr<Byte, 4, 6> PlayerReachesHigh;            // 1570: pause thresholds 4..6
  Byte PauseOnInjury = 0;                       // 1573
  Byte PauseOnEjection = 0;                     // 1574
  Byte PauseOnFight = 0;                        // 1575
  Byte PauseOnPowerPlay = 0;                    // 1576
  Byte PauseOnGoal = 0;                         // 1577
  Byte StandingsScoringMarker = 0;              // 1578
  Byte StandingsScoring = 0;                    // 1579: 0 2-1-0, 1 3-2-1-0
  Byte DraftFilterMarker = 0;                   // 1580
  Integer DraftMinutesMin = 0;                  // 1581
  Integer DraftMinutesMax = 0;                  // 1583
  Integer DraftGamesMin = 0;                    // 1585
  Integer DraftGamesMax = 0;                    // 1587
  Integer DraftAgeMin = 0;                      // 1589
  Integer DraftAgeMax = 0;                      // 1591
  Integer DraftYearMin = 0;                     // 1593
  Integer DraftYearMax = 0;                     // 1595
  Byte RowMarker = 0;                           // 1597
  Byte ShowRow = 0;                             // 1598
  Byte SuspensionRulesMarker = 0;               // 1599
  Byte ComputerGmMarker = 0;                    // 1600
  Byte ComputerGmRosterChanges = 0;             // 1601
  Byte SalaryDisplayMarker = 0;                 // 1602
  Byte SalaryDisplay = 0;                       // 1603: 0 computed value, 1 stored salary
  Byte LeagueLogoMarker = 0;                    // 1604
  FixedString<50> LeagueLogoFile;               // 1605: default "LeagueLogo.jpg"
  Byte AutolineFaceoffs = 0;                    // 1655
  Byte AutolineFaceoffsMarker = 0;              // 1656
  Byte ScheduleFileMarker = 0;                  // 1657
  FixedString<30> ScheduleFileName;             // 1658: default "Sked.skd"
  Byte MyNameMarker = 0;                        // 1688
  FixedString<25> MyName;                       // 1689: default "MyName"
  Byte RecapMarker = 0;                         // 1714
  Byte RecapTeamChoice = 0;                     // 1715
  Byte RecapGameStars = 0;                      // 1716
  Byte RecapBox = 0;                            // 1717
  Byte RecapGoals = 0;                          // 1718
  Byte DurabilityMarker = 0;                    // 1719
  Byte UniversalDurability = 0;                 // 1720: 0 own ratings, 1..10 everyone rated so
  Byte HideRealStatsMarker = 0;                 // 1721
  Byte HideRealStats = 0;                       // 1722
  Byte PlayoffUsageMarker = 0;                  // 1723
  Arr<Byte, 1, 3> PlayoffSkaterUsageLevels;     // 1724: playoffs: as SkaterUsageLevels
  Arr<Byte, 1, 3> PlayoffGoalieUsageLevels;     // 1727
  Byte PlayoffSkaterUsagePenalties = 0;         // 1730
  Byte PlayoffGoalieUsagePenalties = 0;         // 1731

  // The six "player reaches" pause thresholds, 1..6, around the reserved byte.
  Byte& PlayerReach(int k) { return k <= 3 ? PlayerReaches[k] : PlayerReachesHigh[k]; }

  template <class V>
  void Fields(V& v) {
    v(GroupNames);
    v(LeagueName);
    v(GameEra);
    v(GameEraMarker);
    v(Injuries);
    v(UseTransactionDates);
    v(NoGoalieInjuries);
    v(SkaterLimit);
    v(Dec1SkaterLimit);
    v(GoalieLimit);
    v(RegulationPeriods);
    v(PeriodMinutes);
    v(OvertimeLength);
    v(OvertimeType);
    v(Overtime5on5);
    v(Overtime4on4);
    v(Shootout);
    v(PlayoffOvertimeLength);
    v(PlayoffOvertimeType);
    v(PlayoffOvertime5on5);
    v(PlayoffOvertime4on4);
    v(PlayoffShootout);
    v(OvertimeLossRule);
    v(MinorPenalties);
    v(MinorLength);
    v(MinorEndsOnGoal);
    v(DoubleMinors);
    v(SubOnCoincidentalMinors);
    v(MajorPenalties);
    v(MajorLength);
    v(MajorEndsOnGoal);
    v(SubOnCoincidentalMajors);
    v(MatchPenalties);
    v(Suspensions);
    v(SuspensionLength);
    v(MaxSportsmanship);
    v(PenaltyShotRule);
    v(PenaltyShotByFouled);
    v(PenaltyShotByAnyone);
    v(Offsides);
    v(Icing);
    v(NoDelayedPenalties);
    v(GoaliesServePenalties);
    v(VideoReview);
    v(HighSchoolRules);
    v(PassToDefensiveZoneMinor);
    v(NoGoaliePassing);
    v(TwoLinePassNotAllowed);
    v(GoaliesCantFreezePuck);
    v(ImmediateSubsOnAllPenalties);
    v(LineChangesOnIcing);
    v(GameRulesMarker);
    v(Misconducts);
    v(MisconductLength);
    v(PossibleGameMisconduct);
    v(ExhibitionRosterLimits);
    v(NoFighting);
    v(ReuseShootoutShooters);
    v(TvTimeouts);
    v(TvTimeoutsMarker);
    v(AutoLinesAlways);
    v(AutoLinesMarker);
    v(NoGoalieConsecutivePenalty);
    v(ReservedVariants);
    v(Reserved641);
    v(NoComputerPlayCalls);
    v(TimeoutsAllowed);
    v(TimeoutsMarker);
    v(SaveGameFilms);
    v(GameFilmsMarker);
    v(StandingsBy);
    v(Reserved648);
    v(Reserved688);
    v(FavoriteTeams);
    v(HighlightAllTeams);
    v(SeasonStateMarker);
    v(LeagueState);
    v(PlayoffLeagueCreated);
    v(RegularSeasonFolder);
    v(AlternateReality);
    v(AlternateRealityMarker);
    v(ThreeFightMajorsMisconduct);
    v(FightMajorsMarker);
    v(AllGamesNeutralIce);
    v(NeutralIceMarker);
    v(HighlightMarker);
    v(InstigatorMarker);
    v(FightInstigator);
    v(AllTimeRecordMarker);
    v(AllTimeRecordBook);
    v(OffensiveZoneCallsMarker);
    v(AllowOffensiveZonePlayCalls);
    v(LeaguePhotoFolder);
    v(Base82GamesMarker);
    v(UsageLevelsMarker);
    v(SkaterUsageLevels);
    v(GoalieUsageLevels);
    v(SkaterUsagePenalties);
    v(GoalieUsagePenalties);
    v(InjuryLimitMarker);
    v(OneGameInjuryLimit);
    v(ConferenceNamesMarker);
    v(ConferenceNames);
    v(StandingsScrollMarker);
    v(StandingsScroll);
    v(GameScoreTicker);
    v(TickerMarker);
    v(ThreeOnThreeMarker);
    v(Overtime3on3);
    v(PlayoffOvertime3on3);
    v(FightFrequencyMarker);
    v(FightFrequency);
    v(OvertimeFormatMarker);
    v(CoincidentalMajorsMarker);
    v(PauseSettingsMarker);
    v(PauseTeams);
    v(KeyPlayPauseTime);
    v(SkipPausesInBlowouts);
    v(PauseAtEndOfGame);
    v(PauseAtEndOfPeriod);
    v(LastPeriodScoreWithin);
    v(LastPeriodTimeRemaining);
    v(PlayerReaches);
    v(Reserved1569);
    v(PlayerReachesHigh);
    v(PauseOnInjury);
    v(PauseOnEjection);
    v(PauseOnFight);
    v(PauseOnPowerPlay);
    v(PauseOnGoal);
    v(StandingsScoringMarker);
    v(StandingsScoring);
    v(DraftFilterMarker);
    v(DraftMinutesMin);
    v(DraftMinutesMax);
    v(DraftGamesMin);
    v(DraftGamesMax);
    v(DraftAgeMin);
    v(DraftAgeMax);
    v(DraftYearMin);
    v(DraftYearMax);
    v(RowMarker);
    v(ShowRow);
    v(SuspensionRulesMarker);
    v(ComputerGmMarker);
    v(ComputerGmRosterChanges);
    v(SalaryDisplayMarker);
    v(SalaryDisplay);
    v(LeagueLogoMarker);
    v(LeagueLogoFile);
    v(AutolineFaceoffs);
    v(AutolineFaceoffsMarker);
    v(ScheduleFileMarker);
    v(ScheduleFileName);
    v(MyNameMarker);
    v(MyName);
    v(RecapMarker);
    v(RecapTeamChoice);
    v(RecapGameStars);
    v(RecapBox);
    v(RecapGoals);
    v(DurabilityMarker);
    v(UniversalDurability);
    v(HideRealStatsMarker);
    v(HideRealStats);
    v(PlayoffUsageMarker);
    v(PlayoffSkaterUsageLevels);
    v(PlayoffGoalieUsageLevels);
    v(PlayoffSkaterUsagePenalties);
    v(PlayoffGoalieUsagePenalties);
  }
};

constexpr std::size_t kRulesRecordLength = 2000;
inline constexpr const char* kRulesFileName = "QVRULES";

struct RulesState {
  RulesRecord Record;
  // The trimmed schedule file name, the schedule window's working copy.
  std::string ScheduleNameText;
};

// A header-defined variable: a file's static objects that reach it come after
// it, so it is ready for them; the many calls a play makes pay no first-use
// check.
inline RulesState TheRules;
RulesState& RulesData();
// The rules of the open league.
inline RulesRecord& Rules() { return TheRules.Record; }
void ResetRules();

// Reads the league folder's rules into Rules(), gives every field group an
// older file lacks its defaults, repairs invalid values and recomputes
// PhotoFolder; writes nothing. Season-dependent defaults follow team 1's
// SeasonYear as LeagueTeams holds it; a record without its
// coincidental-majors marker loads the teams (LoadTeams) first. When the file cannot be read (the league
// folder is gone) it says so in a message, keeps LeagueFolder, puts the
// default rules in memory and returns false. With no league chosen it puts
// the defaults in memory, touches no file and returns false.
bool LoadRules();
// PhotoFolder from the league's photo choice: the data root's
// "PlayerPhotos" folder, or its sub-folder named after the league folder
// (made here; failing to make it is ignored).
void SetPhotoFolder(const RulesRecord& r);
// Writes Rules() as record 1 of the league folder's "QVRULES", the whole
// file replaced at once.
void SaveRules();

}  // namespace league
