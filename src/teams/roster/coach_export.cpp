/*
 * Copies a roster's settings into the export area of the team's game plan and writes that plan out
 * as a coach file. ExportGamePlanCommand ties the steps together: BuildExportCoach fills the plan
 * held in memory, CoachFileName names the file, and the same plan is then written.
 * AddressBookUsable and GamePlanNumber stand apart and serve the sending of plans.
 */
#include "teams/roster/coach_export.h"

#include <cctype>

#include "league/address_book_file.h"
#include "league/game_plan.h"
#include "league/halted_game.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "teams/team_slots.h"
#include "ui/host.h"

namespace teams {

// Does nothing for an invalid team or a slot outside 0 to 2. The plan is changed in place through
// a reference, which is how the caller's later write sees the result.
void BuildExportCoach(int team, int slot) {
  if (!league::IsTeamNumber(team) || slot < 0 || slot > 2) return;
  league::GamePlan& g = league::GamePlans(team);
  g.TeamNumber = static_cast<league::Integer>(team);
  const int gameTeam = league::Program().GameTeam[static_cast<std::size_t>(slot)];
  // The slot's game team decides whose players count, while the plan stays that of the team passed
  // in. With team 5 passed and game team 12 in the slot, players coded 12 go into plan 5.
  const int owner = league::IsTeamNumber(gameTeam) ? gameTeam : team;
  for (int s = 1; s <= 50; ++s) {
    const PlayerRecord& p = SlotPlayer(slot, s);
    if (p.TeamCode != owner) continue;
    g.ExportAlwaysActiveWhenAvailable[s] = p.AlwaysActiveWhenAvailable;
    g.ExportOnlyActiveInEmergencies[s] = p.OnlyActiveInEmergencies;
    g.ExportInactiveFlag[s] = p.InactiveFlag;
    for (int k = 1; k <= 100; ++k) g.ExportUnavailableDates(k, s) = p.UnavailableDates[k];
    for (int j = 1; j <= 5; ++j)
      for (int n = 1; n <= 30; ++n) {
        g.ExportLineSetForward(j, n, s) = p.LineSetForwardPositions(j, n);
        g.ExportLineSetDefense(j, n, s) = p.LineSetDefensePositions(j, n);
      }
    for (int n = 1; n <= 30; ++n) {
      // Line places come from the slot's shared tables, not from the player record, whose line
      // bytes may lag behind until CopyLinesBack runs at a save.
      g.ExportLineMembers(s, n) = Slots().LineMembers(s, slot, n);
      g.ExportLineMembersB(s, n) = Slots().LineMembersB(s, slot, n);
    }
    g.ExportExtraAttackerRank[s] = p.ExtraAttackerRank;
    g.ExportShootoutRank[s] = p.ShootoutRank;
    g.ExportDepthLW[s] = p.DepthLW;
    g.ExportDepthRW[s] = p.DepthRW;
    g.ExportDepthC[s] = p.DepthC;
    g.ExportDepthDef[s] = p.DepthDef;
    g.ExportDepthGoalie[s] = p.DepthGoalie;
    g.ExportDepthPowerPlayLW[s] = p.DepthPowerPlayLW;
    g.ExportDepthPowerPlayRW[s] = p.DepthPowerPlayRW;
    g.ExportDepthPowerPlayC[s] = p.DepthPowerPlayC;
    g.ExportDepthPowerPlayDef[s] = p.DepthPowerPlayDef;
    g.ExportDepthPenaltyKillLW[s] = p.DepthPenaltyKillLW;
    g.ExportDepthPenaltyKillC[s] = p.DepthPenaltyKillC;
    g.ExportDepthPenaltyKillRW[s] = p.DepthPenaltyKillRW;
    g.ExportUsageDefaultsMarker[s] = p.UsageDefaultsMarker;
    g.ExportShotAggressionOffensiveZone[s] = p.ShotAggressionOffensiveZone;
    g.ExportShotAggressionPenetrate[s] = p.ShotAggressionPenetrate;
    g.ExportShotAggressionDeflect[s] = p.ShotAggressionDeflect;
    g.ExportShotAggressionRush[s] = p.ShotAggressionRush;
    // Set inside the loop, so a plan for which no player matched keeps its earlier marker.
    g.ExportUsageMarker = league::kExportUsageMarkerDone;
    g.ExportPullWhenFatigueBelow[s] = p.PullWhenFatigueBelow;
    g.ExportPlayerReserved24[s] = p.Reserved24;
    g.ExportNeverUseOnPowerPlay[s] = p.NeverUseOnPowerPlay;
    g.ExportNeverUseAsExtraAttacker[s] = p.NeverUseAsExtraAttacker;
    g.ExportHeavyUseForward[s] = p.HeavyUseForward;
    g.ExportDoubleShiftWhenBehindLate[s] = p.DoubleShiftWhenBehindLate;
    g.ExportNeverUseOnPenaltyKill[s] = p.NeverUseOnPenaltyKill;
    g.ExportNeverUseLateInGameWithLead[s] = p.NeverUseLateInGameWithLead;
    g.ExportHeavyUseDefense[s] = p.HeavyUseDefense;
    g.ExportNeverUseOnFaceoffs[s] = p.NeverUseOnFaceoffs;
    g.ExportPreferredSide[s] = p.PreferredSide;
  }
}

// Blanks are cut before the extension is added, so "Boston  " gives "Boston.coa".
std::string CoachFileName(const std::string& teamName) {
  // Only what would take the file out of the league folder goes.
  return league::RTrim(league::FileNameSafe(teamName)) + ".coa";
}

// Returns an empty path, without any message, when no valid team is in hand.
std::filesystem::path ExportGamePlanCommand() {
  league::ProgramState& p = league::Program();
  if (!league::IsTeamNumber(p.CurrentTeam)) return {};
  // Has to come before the write, or the file would carry the export area of an earlier build.
  BuildExportCoach(p.CurrentTeam, p.SideSlot);
  const std::string name = CoachFileName(league::Teams().LeagueTeams[p.CurrentTeam].City.str());
  const std::filesystem::path path = league::LeagueFile(name);
  // The team's own export: a new one takes the old one's place.
  league::WriteCoachFile(path, league::GamePlans(p.CurrentTeam));
  const std::string told = "The file " + name + " has been saved in the folder " + p.LeagueFolder;
  ui::MsgBox(told, ui::vbOKOnly, told);
  return path;
}

// Reloads the book on each call and stops at the first usable member. Lengths are taken after
// trimming: an address of 6 characters fails and one of 7 passes.
bool AddressBookUsable() {
  league::LoadAddressBook();
  const league::AddressBookRecord& book = league::AddressBooks().AddressBook[1];
  for (int k = 1; k <= 50; ++k)
    if (book.MemberInUse[k] == 1 && league::Trim(book.MemberEmail[k].view()).size() > 6 &&
        league::Trim(book.MemberName[k].view()).size() > 2)
      return true;
  const char* empty = "Your address book is empty!";
  ui::MsgBox(empty, ui::vbOKOnly, empty);
  return false;
}

// Hands out a reference to one shared number, so a value set through it is seen by every later
// caller.
int& GamePlanNumber() {
  static int number = 0;
  return number;
}

}  // namespace teams
