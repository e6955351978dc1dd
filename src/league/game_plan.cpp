/*
 * Keeps every team's coach settings in one shared table, copies single plans between that table
 * and the league's record file, and reads and writes coach files of one plan each. Loading takes a
 * record as stored; bringing an older plan up to date is a separate call left to the caller. The
 * upgrade steps go mostly by marker bytes inside the plan itself, while a plan from a coach file
 * passes a range check that reports what it set back. Upgrades and repairs change the plan in
 * memory only, so they reach the disk when the plan is next saved.
 */
#include "league/file_door.h"
#include "league/game_plan.h"

#include <fstream>

#include "league/program_state.h"
#include "league/record_file.h"
#include "league/team_file.h"

namespace league {

namespace {
constexpr int kRosterSlots = 50;
}  // namespace

namespace detail {
[[gnu::noinline, gnu::cold]] GamePlanTable& BuildGamePlanState() {
  static GamePlanTable table;
  return table;
}
}  // namespace detail

void ResetGamePlans() {
  // Entry by entry: a whole fresh table would not fit on the stack.
  for (auto& plan : GamePlanState().GamePlans) plan = GamePlan{};
}

// The record replaces whatever the table held for the team, unsaved changes included. Neither the
// upgrade nor the range check runs here.
void LoadGamePlan(int team) {
  if (!IsTeamNumber(team)) return;
  RecordFile file(LeagueFile(GamePlanFileName), kGamePlanRecordLength);
  file.Get(team, GamePlans(team));
}

void SaveGamePlan(int team) {
  if (!IsTeamNumber(team)) return;
  RecordFile file(LeagueFile(GamePlanFileName), kGamePlanRecordLength);
  file.Put(team, GamePlans(team));
}

// A step runs whenever its marker differs from the done value, so a record that reads as zeros
// takes all of them. The marker is part of the plan: unless the plan is saved afterwards, the same
// step runs again at the next load and resets its fields once more.
void UpgradeGamePlanBeforeTeamRepairs(GamePlan& plan, int seasonYear) {
  if (plan.FaceoffLineMarker != kFaceoffLineMarkerDone) {
    plan.FaceoffLineMarker = kFaceoffLineMarkerDone;
    plan.OffZoneFaceoffForwardLine = 0;
    plan.OffZoneFaceoffDefensePair = 0;
    plan.DefZoneFaceoffForwardLine = 0;
    plan.DefZoneFaceoffDefensePair = 0;
  }
  if (plan.ThreeOnThreeMarker != kThreeOnThreeMarkerDone) {
    plan.ThreeOnThreeMarker = kThreeOnThreeMarkerDone;
    // Season 2014 gives unit 2 (one forward), 2015 and later unit 1 (two forwards).
    plan.ThreeOnThreeUnit = seasonYear < 2015 ? 2 : 1;
  }
  // A zero first weight means the group was never set (or was zeroed out).
  if (plan.LineUsage[1] == 0 || plan.PairUsage[1] == 0 || plan.PowerPlayUsage[1] == 0 || plan.PenaltyKillUsage[1] == 0)
    plan.UsageMarker = 0;
  // One zero first weight in a single group is enough to get here, and then all four groups are
  // refilled together with both switches: with PairUsage[1] at 0, a LineUsage the coach had set
  // goes back to 13, 11, 9, 7 as well.
  if (plan.UsageMarker != kUsageMarkerDone) {
    plan.UsageMarker = kUsageMarkerDone;
    plan.LineUsage.items = {13, 11, 9, 7};
    plan.PairUsage.items = {13, 11, 9};
    plan.PowerPlayUsage.items = {15, 10};
    plan.PenaltyKillUsage.items = {15, 10};
    plan.RotateLines = 1;
    plan.FillFromDepth = 0;
  }
  if (plan.DailyLineSetMarker != kDailyLineSetMarkerDone) {
    plan.DailyLineSetMarker = kDailyLineSetMarkerDone;
    plan.DailyLineSet.Fill(0);
  }
}

void UpgradeGamePlanAfterTeamRepairs(GamePlan& plan) {
  if (plan.ShadowMarker != kShadowMarkerDone) {
    plan.ShadowMarker = kShadowMarkerDone;
    plan.ShadowOpponent.Fill(0);
    plan.ShadowTarget.Fill(0);
    plan.ShadowPlayer.Fill(0);
  }
  if (plan.UseDailyLineupsMarker != kUseDailyLineupsMarkerDone) {
    plan.UseDailyLineupsMarker = kUseDailyLineupsMarkerDone;
    plan.UseDailyLineups = 0;
  }
  if (plan.FaceoffTakerMarker != kFaceoffTakerMarkerDone) {
    plan.FaceoffTakerMarker = kFaceoffTakerMarkerDone;
    plan.FaceoffTaker = 0;
  }
  if (plan.ActivateAdditionalMarker != kActivateAdditionalMarkerDone) {
    plan.ActivateAdditionalPlayers = 1;
    plan.ActivateAdditionalMarker = kActivateAdditionalMarkerDone;
  }
  // These two have no marker and are checked at every call: a Forecheck of 0 or 8 becomes 4, while
  // 7 stays.
  if (plan.PkForecheck < 1 || plan.PkForecheck > 3) plan.PkForecheck = 1;
  if (plan.Forecheck < 1 || plan.Forecheck > 7) plan.Forecheck = 4;
  // Any version other than the current one, higher or lower, resets both pull times, which count
  // seconds left.
  if (plan.FormatVersion != kGamePlanFormatVersion) {
    plan.FormatVersion = kGamePlanFormatVersion;
    plan.PullTrailingByOne = 80;
    plan.PullTrailingByTwo = 100;
  }
}

void UpgradeGamePlan(GamePlan& plan, int seasonYear) {
  UpgradeGamePlanBeforeTeamRepairs(plan, seasonYear);
  UpgradeGamePlanAfterTeamRepairs(plan);
}

namespace {

// Collects the repairs of ValidateGamePlan, one entry per field name.
class RangeCheck {
 public:
  // Keeps a reference to the caller's list, which must outlive the checker.
  explicit RangeCheck(std::vector<PlanRepair>& out) : out_(out) {}

  // Tests in int, so byte fields and signed ones such as LineDzAggressiveness (-2..2) share the
  // same code. A value within lo..hi, both ends included, is left alone and leaves no entry.
  template <class T>
  void Value(const char* field, T& v, int lo, int hi, int fallback) {
    if (static_cast<int>(v) >= lo && static_cast<int>(v) <= hi) return;
    v = static_cast<T>(fallback);
    Note(field);
  }
  // Every element of an array (any shape) against one range.
  template <class A>
  void Each(const char* field, A& a, int lo, int hi, int fallback) {
    for (auto& v : a.items) Value(field, v, lo, hi, fallback);
  }

 private:
  // Looks only at the last entry, so all checks of one field must follow each other for it to get
  // a single entry. GoalieHook out of range in periods 1 and 3 gives one entry with Count 2;
  // another field's repair in between would split it in two.
  void Note(const char* field) {
    if (out_.empty() || out_.back().Field != field) out_.push_back({field, 0});
    ++out_.back().Count;
  }
  std::vector<PlanRepair>& out_;
};

}  // namespace

// Markers and FormatVersion are neither checked nor changed here, so a later upgrade still decides
// by what the plan brought along.
std::vector<PlanRepair> ValidateGamePlan(GamePlan& p) {
  std::vector<PlanRepair> repairs;
  RangeCheck c(repairs);
  c.Value("Forecheck", p.Forecheck, 1, 7, 4);
  c.Value("PkForecheck", p.PkForecheck, 1, 3, 1);
  c.Value("DzDepth", p.DzDepth, 1, 5, 3);
  c.Value("PkDzDepth", p.PkDzDepth, 1, 5, 3);
  c.Value("DzAggressiveness", p.DzAggressiveness, 1, 5, 3);
  c.Value("PkDzAggressiveness", p.PkDzAggressiveness, 1, 5, 2);
  c.Value("OffenseSystem", p.OffenseSystem, 0, 3, 0);
  c.Value("ZoneEntry", p.ZoneEntry, 1, 5, 3);
  c.Value("StartingForwardLine", p.StartingForwardLine, 1, 4, 1);
  c.Value("StartingDefensePair", p.StartingDefensePair, 1, 3, 1);
  c.Value("Breakout", p.Breakout, 1, 7, 4);
  c.Value("BreakoutAdjHighPotential", p.BreakoutAdjHighPotential, 1, 7, 5);
  c.Value("BreakoutAdjLowPotential", p.BreakoutAdjLowPotential, 1, 7, 3);
  c.Value("BreakoutAdjLeading", p.BreakoutAdjLeading, 1, 7, 2);
  c.Value("BreakoutAdjTrailing", p.BreakoutAdjTrailing, 1, 7, 6);
  c.Value("BreakoutAdjOvermatched", p.BreakoutAdjOvermatched, 1, 7, 3);
  c.Value("BreakoutAdjUndermatched", p.BreakoutAdjUndermatched, 1, 7, 5);
  c.Value("BreakoutAdjForecheckLessTwo", p.BreakoutAdjForecheckLessTwo, 1, 7, 4);
  c.Value("BreakoutAdjForecheckMoreTwo", p.BreakoutAdjForecheckMoreTwo, 1, 7, 4);
  // Goes by period instead of through Each, which would also check the unused element 4.
  for (int period = 1; period <= 3; ++period) c.Value("GoalieHook", p.GoalieHook[period], 0, 4, 0);
  c.Each("DailyGoalie", p.DailyGoalie, 0, kRosterSlots, 0);
  c.Each("LineSystem", p.LineSystem, 0, 3, 0);
  // Only the fallback depends on the slot: 9 becomes 0 in slot 12 but 4 in slot 5. A stored 0 is
  // in range for every slot and stays.
  for (int slot = 1; slot <= 30; ++slot)
    c.Value("LineForecheck", p.LineForecheck[slot], 0, 7, slot >= 11 && slot <= 14 ? 0 : 4);
  c.Each("LineDzAggressiveness", p.LineDzAggressiveness, -2, 2, 0);

  c.Each("ExportLineMembers", p.ExportLineMembers, 0, 3, 0);
  c.Each("ExportLineMembersB", p.ExportLineMembersB, 0, 2, 0);
  c.Each("ExportExtraAttackerRank", p.ExportExtraAttackerRank, 0, 15, 0);
  c.Each("ExportShootoutRank", p.ExportShootoutRank, 0, 15, 0);
  // Pairs each depth chart with its field name, so the charts share one range and still get
  // separate entries in the repairs.
  const std::pair<const char*, RosterBytes*> depthCharts[] = {
      {"ExportDepthLW", &p.ExportDepthLW},
      {"ExportDepthRW", &p.ExportDepthRW},
      {"ExportDepthC", &p.ExportDepthC},
      {"ExportDepthDef", &p.ExportDepthDef},
      {"ExportDepthGoalie", &p.ExportDepthGoalie},
      {"ExportDepthPowerPlayLW", &p.ExportDepthPowerPlayLW},
      {"ExportDepthPowerPlayRW", &p.ExportDepthPowerPlayRW},
      {"ExportDepthPowerPlayC", &p.ExportDepthPowerPlayC},
      {"ExportDepthPowerPlayDef", &p.ExportDepthPowerPlayDef},
      {"ExportDepthPenaltyKillLW", &p.ExportDepthPenaltyKillLW},
      {"ExportDepthPenaltyKillC", &p.ExportDepthPenaltyKillC},
      {"ExportDepthPenaltyKillRW", &p.ExportDepthPenaltyKillRW},
  };
  for (auto& [field, chart] : depthCharts) c.Each(field, *chart, 0, 10, 0);
  c.Each("ExportLineSetForward", p.ExportLineSetForward, 0, 3, 0);
  c.Each("ExportLineSetDefense", p.ExportLineSetDefense, 0, 2, 0);
  c.Each("ExportPreferredSide", p.ExportPreferredSide, 0, 2, 0);

  c.Value("FaceoffTaker", p.FaceoffTaker, 0, 1, 0);
  c.Each("ShadowOpponent", p.ShadowOpponent, 0, MaxTeams, 0);
  c.Each("ShadowTarget", p.ShadowTarget, 0, kRosterSlots, 0);
  c.Each("ShadowPlayer", p.ShadowPlayer, 0, kRosterSlots, 0);
  c.Value("LineupRuleScope", p.LineupRuleScope, 0, 3, 0);
  c.Each("DailyLineSet", p.DailyLineSet, 0, 5, 0);
  // The fallback is 1 whatever the season, since no season year is known here; the upgrade chooses
  // by year.
  c.Value("ThreeOnThreeUnit", p.ThreeOnThreeUnit, 1, 2, 1);
  c.Value("OffZoneFaceoffForwardLine", p.OffZoneFaceoffForwardLine, 0, 4, 0);
  c.Value("OffZoneFaceoffDefensePair", p.OffZoneFaceoffDefensePair, 0, 3, 0);
  c.Value("DefZoneFaceoffForwardLine", p.DefZoneFaceoffForwardLine, 0, 4, 0);
  c.Value("DefZoneFaceoffDefensePair", p.DefZoneFaceoffDefensePair, 0, 3, 0);
  // Usage weights run 0..25 on the usage scroll bars.
  const int lineUsage[] = {6, 5, 4, 3}, pairUsage[] = {5, 4, 3}, unitUsage[] = {5, 3};
  // The fallback arrays count from 0 and the plan's from 1, hence i - 1: a LineUsage[3] of 40
  // becomes lineUsage[2], which is 4. A weight of 0 passes, though a zero first weight makes the
  // upgrade refill the groups.
  for (int i = 1; i <= 4; ++i) c.Value("LineUsage", p.LineUsage[i], 0, 25, lineUsage[i - 1]);
  for (int i = 1; i <= 3; ++i) c.Value("PairUsage", p.PairUsage[i], 0, 25, pairUsage[i - 1]);
  for (int i = 1; i <= 2; ++i) c.Value("PowerPlayUsage", p.PowerPlayUsage[i], 0, 25, unitUsage[i - 1]);
  for (int i = 1; i <= 2; ++i) c.Value("PenaltyKillUsage", p.PenaltyKillUsage[i], 0, 25, unitUsage[i - 1]);
  return repairs;
}

// The bytes go into a separate buffer first, and plan is touched only after the size and the read
// have both been checked, so a FileError leaves it as it was. The caller gets a plan that is
// range-checked but not upgraded.
std::vector<PlanRepair> ReadCoachFile(const std::filesystem::path& path, GamePlan& plan) {
  DoorStream in(path, kRecordFileMostBytes, false, true);
  if (!in)
    throw FileError(in.Refusal().empty() ? "Cannot open the coach file \"" + path.string() + "\"" : in.Refusal());
  // A plan cut short, or a file longer than its one record, is not a coach
  // file: nothing of it is taken.
  std::vector<Byte> image(PackedSize<GamePlan>());
  // The length is measured by going to the end, and the position must return to the start before
  // the read. A failed tellg gives -1, which the size test below refuses as too short.
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0);
  // Accepts 31337 up to 32000 bytes: the record's unused tail may be missing, but no part of the
  // plan itself.
  if (size < static_cast<std::streamoff>(image.size()) || size > static_cast<std::streamoff>(kGamePlanRecordLength))
    throw FileError("it is " + std::to_string(size) + " bytes long, and a coach file holds one " +
                    std::to_string(image.size()) + "-byte game plan in a record of " +
                    std::to_string(kGamePlanRecordLength) + " bytes");
  in.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size()));
  // A short read must stop here, or the zeros left in the buffer would be unpacked as settings.
  if (in.bad() || in.gcount() != static_cast<std::streamsize>(image.size()))
    throw FileError("Cannot read the coach file \"" + path.string() + "\"");
  Unpack(plan, image);  // every field is rewritten
  return ValidateGamePlan(plan);
}

// The plan always goes in as record 1, whatever its team. An exception from Put skips Commit.
void WriteCoachFile(const std::filesystem::path& path, const GamePlan& plan) {
  FileRewrite rewrite(path, kGamePlanRecordLength);
  rewrite.File().Put(1, plan);
  rewrite.Commit();
}

}  // namespace league
