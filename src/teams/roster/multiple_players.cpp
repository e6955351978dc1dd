/*
 * Deletes or releases a selection of roster slots of the team in hand. Both commands pass the same
 * Refused check, then ask the user, and only then touch players. Their result tells whether the
 * command went ahead, not how many players it changed.
 */
#include "teams/roster/multiple_players.h"

#include "league/player_record.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "teams/lines/line_editing.h"
#include "teams/roster/player_records.h"
#include "teams/team_slots.h"
#include "ui/host.h"

namespace teams {

namespace {
// The leading blank joins the count to the verb before it: "Delete" and 3 give "Delete 3 Players".
std::string Counted(int count) { return count == 1 ? " 1 Player" : " " + std::to_string(count) + " Players"; }

// A game in progress only beeps, and an invalid team is refused silently.
bool Refused(const std::vector<int>& rosterSlots) {
  const league::ProgramState& p = league::Program();
  if (p.GameInProgress == "Y") {
    ui::Beep();
    return true;
  }
  if (!league::IsTeamNumber(p.CurrentTeam)) return true;
  if (rosterSlots.empty()) {
    ui::MsgBox("No Players Selected!", ui::vbOKOnly, "No Players Selected!");
    return true;
  }
  return false;
}

bool Ask(const std::string& question, int icon) {
  return ui::MsgBox(question, ui::vbYesNo + icon, question) == ui::vbYes;
}
}  // namespace

std::string DeletePlayersQuestion(int count, bool confirm) {
  return std::string(confirm ? "Please confirm. " : "") + "Delete" + Counted(count) + " From The League Folder?";
}

std::string ReleasePlayersQuestion(int count) { return "Release" + Counted(count) + " To The Free Agent Pool?"; }

bool DeleteMultiplePlayers(const std::vector<int>& rosterSlots) {
  if (Refused(rosterSlots)) return false;
  const int n = static_cast<int>(rosterSlots.size());
  // The second question appears only after a Yes to the first; a No to either changes nothing.
  if (!Ask(DeletePlayersQuestion(n, false), ui::vbCritical) || !Ask(DeletePlayersQuestion(n, true), ui::vbCritical))
    return false;
  const league::ProgramState& program = league::Program();
  const int side = program.SideSlot, team = program.CurrentTeam;
  for (int k : rosterSlots) {
    // Slots out of range are skipped, though the question counted them.
    if (k < 1 || k > 50) continue;
    PlayerRecord& p = SlotPlayer(side, k);
    ClearPlayerPlaces(side, k, team);
    // Set before the write, so that the stored record carries the new code too.
    p.TeamCode = league::PlayerTeamCode::NoPlayer;
    if (league::IsPlayerNumber(p.PlayerNumber)) league::WritePlayerRecord(p);
    league::Teams().LeagueTeams[team].RosterPlayers[k] = 0;
  }
  return true;
}

bool ReleaseMultiplePlayers(const std::vector<int>& rosterSlots) {
  if (Refused(rosterSlots)) return false;
  if (!Ask(ReleasePlayersQuestion(static_cast<int>(rosterSlots.size())), 0)) return false;
  // The first release that fails ends the loop; players already released stay released and the
  // result is still true.
  for (int k : rosterSlots)
    if (k >= 1 && k <= 50 && !ReleaseRosterSlot(k)) break;
  return true;
}

}  // namespace teams
