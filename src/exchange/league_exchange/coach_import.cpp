/*
 * Applies a coach file's game plan and roster set-up to the team whose number is stored in the
 * file. ReadPlan loads and checks the file for both public functions, so the team that
 * CoachFileTeam announces is found by the same rules ApplyCoachFile uses. Applying loads that team
 * into team slot 1, passes the plan through a scratch file into the league's game plans, then
 * rewrites the set-up of the 50 roster slots and saves the team. The helpers for players work on
 * whatever team slot 1 holds, so the team must be loaded before they run.
 */
#include "exchange/league_exchange/coach_import.h"

#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/team_file.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"

namespace exchange {

namespace {

// Clears the set-up a coach file carries of the player in roster slot s of
// team slot 1.
void ClearSetUp(int s) {
  // The usage limits that RestoreSetUp copies last are not cleared here, so a file without them
  // leaves the player's own values standing.
  league::PlayerRecord& p = teams::SlotPlayer(1, s);
  p.AlwaysActiveWhenAvailable = 0;
  p.OnlyActiveInEmergencies = 0;
  p.InactiveFlag = 0;
  for (int k = 1; k <= 100; ++k) p.UnavailableDates[k] = 0;
  for (int j = 1; j <= 5; ++j)
    for (int n = 1; n <= 30; ++n) {
      p.LineSetForwardPositions(j, n) = 0;
      p.LineSetDefensePositions(j, n) = 0;
    }
  // Line members are held in the shared slot tables and not in the player record, so they need
  // clearing on their own.
  for (int n = 1; n <= 30; ++n) {
    teams::Slots().LineMembers(s, 1, n) = 0;
    teams::Slots().LineMembersB(s, 1, n) = 0;
  }
  p.ExtraAttackerRank = p.ShootoutRank = 0;
  p.DepthLW = p.DepthRW = p.DepthC = p.DepthDef = p.DepthGoalie = 0;
  p.DepthPowerPlayLW = p.DepthPowerPlayRW = p.DepthPowerPlayC = p.DepthPowerPlayDef = 0;
  p.DepthPenaltyKillLW = p.DepthPenaltyKillC = p.DepthPenaltyKillRW = 0;
  p.UsageDefaultsMarker = 0;
  p.ShotAggressionOffensiveZone = p.ShotAggressionPenetrate = p.ShotAggressionDeflect = p.ShotAggressionRush = 0;
}

// The copies of slot s back into the player (the reverse of the export).
void RestoreSetUp(const league::GamePlan& g, int s) {
  league::PlayerRecord& p = teams::SlotPlayer(1, s);
  p.AlwaysActiveWhenAvailable = g.ExportAlwaysActiveWhenAvailable[s];
  p.OnlyActiveInEmergencies = g.ExportOnlyActiveInEmergencies[s];
  p.InactiveFlag = g.ExportInactiveFlag[s];
  // Dates and line sets take the roster slot as the last index, while the line members below take
  // it first. Swapping them would read another player's set-up.
  for (int k = 1; k <= 100; ++k) p.UnavailableDates[k] = g.ExportUnavailableDates(k, s);
  for (int j = 1; j <= 5; ++j)
    for (int n = 1; n <= 30; ++n) {
      p.LineSetForwardPositions(j, n) = g.ExportLineSetForward(j, n, s);
      p.LineSetDefensePositions(j, n) = g.ExportLineSetDefense(j, n, s);
    }
  for (int n = 1; n <= 30; ++n) {
    teams::Slots().LineMembers(s, 1, n) = g.ExportLineMembers(s, n);
    teams::Slots().LineMembersB(s, 1, n) = g.ExportLineMembersB(s, n);
  }
  p.ExtraAttackerRank = g.ExportExtraAttackerRank[s];
  p.ShootoutRank = g.ExportShootoutRank[s];
  p.DepthLW = g.ExportDepthLW[s];
  p.DepthRW = g.ExportDepthRW[s];
  p.DepthC = g.ExportDepthC[s];
  p.DepthDef = g.ExportDepthDef[s];
  p.DepthGoalie = g.ExportDepthGoalie[s];
  p.DepthPowerPlayLW = g.ExportDepthPowerPlayLW[s];
  p.DepthPowerPlayRW = g.ExportDepthPowerPlayRW[s];
  p.DepthPowerPlayC = g.ExportDepthPowerPlayC[s];
  p.DepthPowerPlayDef = g.ExportDepthPowerPlayDef[s];
  p.DepthPenaltyKillLW = g.ExportDepthPenaltyKillLW[s];
  p.DepthPenaltyKillC = g.ExportDepthPenaltyKillC[s];
  p.DepthPenaltyKillRW = g.ExportDepthPenaltyKillRW[s];
  p.UsageDefaultsMarker = g.ExportUsageDefaultsMarker[s];
  p.ShotAggressionOffensiveZone = g.ExportShotAggressionOffensiveZone[s];
  p.ShotAggressionPenetrate = g.ExportShotAggressionPenetrate[s];
  p.ShotAggressionDeflect = g.ExportShotAggressionDeflect[s];
  p.ShotAggressionRush = g.ExportShotAggressionRush[s];
  // Everything below is copied only when the plan's marker says its export filled these fields;
  // otherwise their contents would overwrite the player's limits.
  if (g.ExportUsageMarker != league::kExportUsageMarkerDone) return;
  p.PullWhenFatigueBelow = g.ExportPullWhenFatigueBelow[s];
  p.Reserved24 = g.ExportPlayerReserved24[s];
  p.NeverUseOnPowerPlay = g.ExportNeverUseOnPowerPlay[s];
  p.NeverUseAsExtraAttacker = g.ExportNeverUseAsExtraAttacker[s];
  p.HeavyUseForward = g.ExportHeavyUseForward[s];
  p.DoubleShiftWhenBehindLate = g.ExportDoubleShiftWhenBehindLate[s];
  p.NeverUseOnPenaltyKill = g.ExportNeverUseOnPenaltyKill[s];
  p.NeverUseLateInGameWithLead = g.ExportNeverUseLateInGameWithLead[s];
  p.HeavyUseDefense = g.ExportHeavyUseDefense[s];
  p.NeverUseOnFaceoffs = g.ExportNeverUseOnFaceoffs[s];
  p.PreferredSide = g.ExportPreferredSide[s];
}

// True means t.Team and t.TeamName are filled in. False comes with a reason in t.Refusal, or with
// an empty one when the file names no team: number 300 gives a message, number 0 gives none.
bool ReadPlan(const std::filesystem::path& file, league::GamePlan& plan, CoachFileTarget& t) {
  try {
    league::ReadCoachFile(file, plan);
  } catch (const std::exception& e) {
    t.Refusal = "The coach file " + file.filename().string() + " cannot be read: " + e.what();
    return false;
  }
  // A file naming no team (0 or less) is passed over without a word.
  if (plan.TeamNumber <= 0) return false;
  // Checked before the number is used as an index into the league's team table below.
  if (!league::IsTeamNumber(plan.TeamNumber)) {
    t.Refusal = "The coach file " + file.filename().string() + " names team " + std::to_string(plan.TeamNumber) +
                ", which is not a team number of this league; it was not applied.";
    return false;
  }
  t.Team = plan.TeamNumber;
  t.TeamName = league::RTrim(league::Teams().LeagueTeams[t.Team].City.str());
  return true;
}

}  // namespace

CoachFileTarget CoachFileTeam(const std::filesystem::path& file) {
  CoachFileTarget t;
  // The plan carries set-up tables for 50 roster slots, thousands of entries, so it is put on the
  // heap and not on the stack.
  auto plan = std::make_unique<league::GamePlan>();
  // The result is not needed: on failure the target keeps Team 0 and any refusal text, which is
  // what the caller looks at.
  ReadPlan(file, *plan, t);
  return t;
}

bool ApplyCoachFile(const std::filesystem::path& file, std::string& error) {
  CoachFileTarget t;
  auto plan = std::make_unique<league::GamePlan>();
  league::ProgramState& prog = league::Program();
  const bool read = ReadPlan(file, *plan, t);
  prog.GameInProgress = "N";
  if (!read) {
    error = t.Refusal;
    return false;
  }
  prog.SideSlot = 1;
  prog.CurrentTeam = t.Team;
  // Fills team slot 1, which the roster loop below reads and changes and SaveTeam writes back.
  teams::LoadTeam(t.Team, 1);
  // The plan goes in through the scratch file "TEMPCOACH" of the program
  // folder, which is left in place.
  const std::filesystem::path scratch =
      league::ResolveName(league::ToPath(prog.ProgramFolder), CoachScratchFileName);
  try {
    league::WriteCoachFile(scratch, *plan);
    // Reading the scratch file back is what puts the plan into the league's game plan for this
    // team.
    league::ReadCoachFile(scratch, league::GamePlans(t.Team));
  } catch (const std::exception& e) {
    error = "The game plan could not be passed through " + scratch.string() + ": " + e.what();
    // Leaves before the roster loop and SaveTeam, so no roster set-up is changed or saved.
    return false;
  }
  for (int s = 1; s <= 50; ++s) {
    // Clearing comes first for every slot. A slot whose player has another team code then stays
    // cleared, while the team's own player gets the file's values for that same slot number.
    ClearSetUp(s);
    if (teams::SlotPlayer(1, s).TeamCode == t.Team) RestoreSetUp(*plan, s);
  }
  teams::SaveTeam(t.Team, 1);
  return true;
}

}  // namespace exchange
