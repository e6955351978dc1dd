// A team's coach settings (GamePlan): the 31337-byte image kept in the
// 32000-byte records of "QVgameplan" (record n = team n) and as record 1 of a
// coach file (".coa"), the load-time upgrade of older plans, the range check
// for plans that arrive from outside, and the shared table GamePlans.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "league/record.h"

namespace league {

// The league's game-plan file: record n = team n, a 31337-byte image in each
// 32000-byte slot.
inline constexpr const char* GamePlanFileName = "QVgameplan";
inline constexpr std::size_t kGamePlanRecordLength = 32000;
inline constexpr std::size_t GamePlanRecordLength = kGamePlanRecordLength;
inline constexpr std::size_t GamePlanImageLength = 31337;
// The layout version byte (FormatVersion) and the value of the current layout.
inline constexpr std::size_t GamePlanFormatVersionOffset = 4949;
inline constexpr int kGamePlanFormatVersion = 22;
inline constexpr Byte GamePlanCurrentFormat = kGamePlanFormatVersion;

// Markers: the value a marker holds once its one-time step has run.
inline constexpr Integer kInitMarkerDone = 44;
inline constexpr Byte kGoalieHookMarkerDone = 22;
inline constexpr Byte kLineDefaultsMarkerDone = 99;
inline constexpr Byte kActivateAdditionalMarkerDone = 99;
inline constexpr Byte kActiveDefensemenMarkerDone = 123;
inline constexpr Byte kFaceoffTakerMarkerDone = 123;
inline constexpr Byte kUseDailyLineupsMarkerDone = 33;
inline constexpr Byte kShadowMarkerDone = 99;
inline constexpr Byte kExportUsageMarkerDone = 199;
inline constexpr Byte kUsageMarkerDone = 222;
inline constexpr Byte kDailyLineSetMarkerDone = 99;
inline constexpr Byte kThreeOnThreeMarkerDone = 44;
inline constexpr Byte kFaceoffLineMarkerDone = 99;
inline constexpr Byte kDoubleShiftMarkerDone = 55;

// One byte per roster slot 1..50.
using RosterBytes = Arr<Byte, 1, 50>;
// One byte per (season month 1..12, day 1..31), the month varying fastest.
using DateTable = Arr2<Byte, 1, 12, 1, 31>;

struct GamePlan {
  Integer TeamNumber = 0;  // written only by the coach export
  Integer InitMarker = 0;
  Integer Forecheck = 0;    // 1..7
  Integer PkForecheck = 0;  // 1..3
  Integer DzDepth = 0;      // 1..5
  Integer PkDzDepth = 0;
  Integer DzAggressiveness = 0;  // 1..5
  Integer PkDzAggressiveness = 0;
  Byte OffenseSystem = 0;  // 0 Balanced, 1 Point Emphasis, 2 Cycle Low, 3 Defensive
  Byte ZoneEntry = 0;      // 1..5
  Byte DontPullGoalieWhenHuman = 0;
  Integer PullTrailingByTwo = 0;  // seconds left
  Byte WaitPossessionTrailingByTwo = 0;
  Integer PullTrailingByOne = 0;
  Byte WaitPossessionTrailingByOne = 0;
  Filler<11> PlanSpare1;
  Byte BalancedMatching = 0;
  Byte DefVsScoring = 0;
  Byte StartingForwardLine = 0;  // 1..4
  Byte StartingDefensePair = 0;  // 1..3
  Byte RotateLines = 0;          // rotates only when exactly 1
  Byte FillFromDepth = 0;
  Byte PlanSpare2 = 0;
  Byte Breakout = 0;
  Byte BreakoutAdjHighPotential = 0;
  Byte BreakoutAdjLowPotential = 0;
  Byte BreakoutAdjLeading = 0;
  Byte BreakoutAdjTrailing = 0;
  Byte BreakoutAdjOvermatched = 0;
  Byte BreakoutAdjUndermatched = 0;
  Byte BreakoutAdjForecheckLessTwo = 0;
  Byte BreakoutAdjForecheckMoreTwo = 0;
  Byte DontAdjustWhenHuman = 0;
  Byte NeverMoreThanTwoForecheckers = 0;
  Byte NeverLessThanOneForechecker = 0;
  Byte NeverChangeByMoreThanOne = 0;
  Arr<Byte, 1, 3> IncreaseTrailingByOne;  // per period
  Arr<Byte, 1, 3> IncreaseTrailingByTwo;
  Arr<Byte, 1, 3> DecreaseLeadingByOne;
  Arr<Byte, 1, 3> DecreaseLeadingByTwo;
  Byte PlanSpare3 = 0;
  Arr<Byte, 1, 4> GoalieHook;  // per period 1..3, 0..4; element 4 unused
  Byte GoalieHookMarker = 0;
  DateTable DailyGoalie;  // roster slot of the starting goalie, 0 = none
  Byte PlanSpare4 = 0;
  Byte IgnoreLineStrategies = 0;
  Byte LineDefaultsMarker = 0;
  Arr<Byte, 1, 30> LineSystem;               // per line slot, codes as OffenseSystem
  Arr<Byte, 1, 30> LineForecheck;            // per line slot, 0..7
  Arr<Integer, 1, 30> LineDzAggressiveness;  // per line slot, -2..2
  Filler<180> PlanSpare5;

  // Export block A: copies of per-player settings, by roster slot.
  RosterBytes ExportAlwaysActiveWhenAvailable;
  RosterBytes ExportOnlyActiveInEmergencies;
  RosterBytes ExportInactiveFlag;
  Arr2<Byte, 1, 50, 1, 30> ExportLineMembers;  // (roster slot, line slot)
  Arr2<Byte, 1, 50, 1, 30> ExportLineMembersB;
  // Export block B.
  RosterBytes ExportExtraAttackerRank;
  RosterBytes ExportShootoutRank;
  RosterBytes ExportDepthLW;
  RosterBytes ExportDepthRW;
  RosterBytes ExportDepthC;
  RosterBytes ExportDepthDef;
  RosterBytes ExportDepthGoalie;
  RosterBytes ExportDepthPowerPlayLW;
  RosterBytes ExportDepthPowerPlayRW;
  RosterBytes ExportDepthPowerPlayC;
  RosterBytes ExportDepthPowerPlayDef;
  RosterBytes ExportDepthPenaltyKillLW;
  RosterBytes ExportDepthPenaltyKillC;
  RosterBytes ExportDepthPenaltyKillRW;
  RosterBytes ExportUsageDefaultsMarker;
  RosterBytes ExportShotAggressionOffensiveZone;
  RosterBytes PlanSpare6;
  RosterBytes PlanSpare7;
  RosterBytes ExportShotAggressionPenetrate;
  RosterBytes ExportShotAggressionDeflect;
  RosterBytes ExportShotAggressionRush;

  Byte FormatVersion = 0;
  Arr3<Byte, 1, 5, 1, 30, 1, 50> ExportLineSetForward;  // (line set, line slot, roster slot)
  Arr3<Byte, 1, 5, 1, 30, 1, 50> ExportLineSetDefense;
  Arr2<Integer, 1, 100, 1, 50> ExportUnavailableDates;  // (entry, roster slot): a slot's 100 dates together
  Byte ActivateAdditionalPlayers = 0;
  Byte ActivateAdditionalMarker = 0;
  Byte ActiveDefensemen = 0;  // 0..3 for 4..7 defencemen
  Byte ActiveDefensemenMarker = 0;
  Byte FaceoffTaker = 0;  // 0 centre, 1 top-rated player
  Byte FaceoffTakerMarker = 0;
  Byte UseDailyLineups = 0;
  Byte UseDailyLineupsMarker = 0;
  Byte ShadowMarker = 0;
  Arr<Integer, 1, 5> ShadowOpponent;    // opponent team number, 0 = none
  Arr2<Byte, 1, 5, 1, 2> ShadowTarget;  // (set-up, shadow): the opponent's roster slot
  Arr2<Byte, 1, 5, 1, 2> ShadowPlayer;  // (set-up, shadow): the own roster slot
  Byte PlanSpare8 = 0;

  // Export block C: copies of per-player usage limits.
  Byte ExportUsageMarker = 0;
  RosterBytes ExportPullWhenFatigueBelow;
  RosterBytes PlanSpare9;
  RosterBytes ExportPlayerReserved24;
  RosterBytes ExportNeverUseOnPowerPlay;
  RosterBytes ExportNeverUseAsExtraAttacker;
  RosterBytes ExportHeavyUseForward;
  RosterBytes ExportDoubleShiftWhenBehindLate;
  RosterBytes ExportNeverUseOnPenaltyKill;
  RosterBytes ExportNeverUseLateInGameWithLead;
  RosterBytes ExportHeavyUseDefense;
  RosterBytes ExportNeverUseOnFaceoffs;
  RosterBytes ExportPreferredSide;

  Filler<152> PlanSpare10;
  Byte LineupRuleScope = 0;  // 0 none, 1 human-coached, 2 computer-coached, 3 both
  Byte UsageMarker = 0;
  Byte DailyLineSetMarker = 0;
  DateTable DailyLineSet;  // line set 1..5 per date, 0 = none
  Byte ThreeOnThreeMarker = 0;
  Byte ThreeOnThreeUnit = 0;  // 1 two forwards and a defenceman, 2 one forward and two
  Byte FaceoffLineMarker = 0;
  Byte OffZoneFaceoffForwardLine = 0;  // 0 no preference, 1..4
  Byte OffZoneFaceoffDefensePair = 0;  // 0 no preference, 1..3
  Byte DefZoneFaceoffForwardLine = 0;
  Byte DefZoneFaceoffDefensePair = 0;
  Arr<Byte, 1, 4> LineUsage;
  Arr<Byte, 1, 3> PairUsage;
  Arr<Byte, 1, 2> PowerPlayUsage;
  Arr<Byte, 1, 2> PenaltyKillUsage;
  Byte DoubleShiftMarker = 0;
  FixedString<200> PlanSpare11;

  template <class V>
  void Fields(V& v) {
    v(TeamNumber);
    v(InitMarker);
    v(Forecheck);
    v(PkForecheck);
    v(DzDepth);
    v(PkDzDepth);
    v(DzAggressiveness);
    v(PkDzAggressiveness);
    v(OffenseSystem);
    v(ZoneEntry);
    v(DontPullGoalieWhenHuman);
    v(PullTrailingByTwo);
    v(WaitPossessionTrailingByTwo);
    v(PullTrailingByOne);
    v(WaitPossessionTrailingByOne);
    v(PlanSpare1);
    v(BalancedMatching);
    v(DefVsScoring);
    v(StartingForwardLine);
    v(StartingDefensePair);
    v(RotateLines);
    v(FillFromDepth);
    v(PlanSpare2);
    v(Breakout);
    v(BreakoutAdjHighPotential);
    v(BreakoutAdjLowPotential);
    v(BreakoutAdjLeading);
    v(BreakoutAdjTrailing);
    v(BreakoutAdjOvermatched);
    v(BreakoutAdjUndermatched);
    v(BreakoutAdjForecheckLessTwo);
    v(BreakoutAdjForecheckMoreTwo);
    v(DontAdjustWhenHuman);
    v(NeverMoreThanTwoForecheckers);
    v(NeverLessThanOneForechecker);
    v(NeverChangeByMoreThanOne);
    v(IncreaseTrailingByOne);
    v(IncreaseTrailingByTwo);
    v(DecreaseLeadingByOne);
    v(DecreaseLeadingByTwo);
    v(PlanSpare3);
    v(GoalieHook);
    v(GoalieHookMarker);
    v(DailyGoalie);
    v(PlanSpare4);
    v(IgnoreLineStrategies);
    v(LineDefaultsMarker);
    v(LineSystem);
    v(LineForecheck);
    v(LineDzAggressiveness);
    v(PlanSpare5);
    v(ExportAlwaysActiveWhenAvailable);
    v(ExportOnlyActiveInEmergencies);
    v(ExportInactiveFlag);
    v(ExportLineMembers);
    v(ExportLineMembersB);
    v(ExportExtraAttackerRank);
    v(ExportShootoutRank);
    v(ExportDepthLW);
    v(ExportDepthRW);
    v(ExportDepthC);
    v(ExportDepthDef);
    v(ExportDepthGoalie);
    v(ExportDepthPowerPlayLW);
    v(ExportDepthPowerPlayRW);
    v(ExportDepthPowerPlayC);
    v(ExportDepthPowerPlayDef);
    v(ExportDepthPenaltyKillLW);
    v(ExportDepthPenaltyKillC);
    v(ExportDepthPenaltyKillRW);
    v(ExportUsageDefaultsMarker);
    v(ExportShotAggressionOffensiveZone);
    v(PlanSpare6);
    v(PlanSpare7);
    v(ExportShotAggressionPenetrate);
    v(ExportShotAggressionDeflect);
    v(ExportShotAggressionRush);
    v(FormatVersion);
    v(ExportLineSetForward);
    v(ExportLineSetDefense);
    v(ExportUnavailableDates);
    v(ActivateAdditionalPlayers);
    v(ActivateAdditionalMarker);
    v(ActiveDefensemen);
    v(ActiveDefensemenMarker);
    v(FaceoffTaker);
    v(FaceoffTakerMarker);
    v(UseDailyLineups);
    v(UseDailyLineupsMarker);
    v(ShadowMarker);
    v(ShadowOpponent);
    v(ShadowTarget);
    v(ShadowPlayer);
    v(PlanSpare8);
    v(ExportUsageMarker);
    v(ExportPullWhenFatigueBelow);
    v(PlanSpare9);
    v(ExportPlayerReserved24);
    v(ExportNeverUseOnPowerPlay);
    v(ExportNeverUseAsExtraAttacker);
    v(ExportHeavyUseForward);
    v(ExportDoubleShiftWhenBehindLate);
    v(ExportNeverUseOnPenaltyKill);
    v(ExportNeverUseLateInGameWithLead);
    v(ExportHeavyUseDefense);
    v(ExportNeverUseOnFaceoffs);
    v(ExportPreferredSide);
    v(PlanSpare10);
    v(LineupRuleScope);
    v(UsageMarker);
    v(DailyLineSetMarker);
    v(DailyLineSet);
    v(ThreeOnThreeMarker);
    v(ThreeOnThreeUnit);
    v(FaceoffLineMarker);
    v(OffZoneFaceoffForwardLine);
    v(OffZoneFaceoffDefensePair);
    v(DefZoneFaceoffForwardLine);
    v(DefZoneFaceoffDefensePair);
    v(LineUsage);
    v(PairUsage);
    v(PowerPlayUsage);
    v(PenaltyKillUsage);
    v(DoubleShiftMarker);
    v(PlanSpare11);
  }
};

// The shared table of plans, entries 0..289 by league team number (1..288
// used). About 9 MB, so it lives in static storage and is reset in place.
struct GamePlanTable {
  Arr<GamePlan, 0, 289> GamePlans;
};

namespace detail {
// Makes the table on first use; out of line, so the accessors below stay a
// check and a load where the engine reaches the plans, several times a play.
GamePlanTable& BuildGamePlanState();
}  // namespace detail

inline GamePlanTable& GamePlanState() {
  static GamePlanTable& table = detail::BuildGamePlanState();
  return table;
}
// GamePlans(team): the plan of a league team; throws for a number outside 0..289.
inline GamePlan& GamePlans(int team) { return GamePlanState().GamePlans[team]; }
void ResetGamePlans();

// Reads record `team` of the league's "QVgameplan" into GamePlans(team), as
// stored (a record never written reads as zeros). Teams outside 1..288 are
// left alone.
void LoadGamePlan(int team);
// Writes GamePlans(team) as record `team` of "QVgameplan" (1..288 only).
void SaveGamePlan(int team);

// The load-time upgrade of a plan read from the league file, in two halves
// because the team-record repairs run between them: the first half (faceoff
// lines, three-on-three unit, usage weights, daily line sets) needs the
// team's season year; the second (shadows, daily lineups switch, faceoff
// taker, activation switch, forecheck ranges, format version) needs nothing.
// Each step runs once per stored plan: its marker is set when it runs.
void UpgradeGamePlanBeforeTeamRepairs(GamePlan& plan, int seasonYear);
void UpgradeGamePlanAfterTeamRepairs(GamePlan& plan);
// Both halves, for callers with no team-record repairs in between.
void UpgradeGamePlan(GamePlan& plan, int seasonYear);

// One field that the range check of an outside plan repaired.
struct PlanRepair {
  std::string Field;
  int Count = 0;  // values of the field (array elements) set back
};

// Range check of a plan that comes from outside the league (coach file,
// internet coach message): every field used as an index or as a control's
// value is put back to its default when out of range. Returns what was
// changed, empty for a sound plan. TeamNumber is not checked: the importer
// decides what a team number outside 1..288 means.
std::vector<PlanRepair> ValidateGamePlan(GamePlan& plan);

// A coach file: one plan as record 1. Reading never creates the file and
// works on a read-only file; a missing file, or one shorter than a plan or
// longer than its record, is a FileError and leaves plan unchanged. The plan
// is range-checked (ValidateGamePlan) and the repairs returned.
std::vector<PlanRepair> ReadCoachFile(const std::filesystem::path& path, GamePlan& plan);
// Writes the plan as the whole file (a temporary file, then a rename).
void WriteCoachFile(const std::filesystem::path& path, const GamePlan& plan);

}  // namespace league
