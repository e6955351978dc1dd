// SaveTeam: the team record, the game plan and the slot's players back
// into the league folder.
//
// Which players are written. A roster entry above 0 whose slot holds a
// player number 1..30000 is written at that number (the record he was read
// from: the loader repairs a stored number that differs from the record's
// place) when
//  - the slot's player belongs to the saved team (TeamCode = the team) and
//    the stored record does not name another league team: a player whom
//    another window has since moved to another team keeps that move; or
//  - he does not belong to a league team (a former player, TeamCode team +
//    1000, a free agent ...) and the stored record still carries the
//    TeamCode the slot holds, so nobody has taken the record over since.
// A slot whose player belongs to another league team is never written. So
// a player moved to this team in memory only while his stored record still
// names his old team is not written either: whoever moves a player writes
// his record first. Slots without a valid player number clear their roster
// entry in memory (it reaches the teams file with the next save).
//
// Safety. The record files are written in place, each record in one write.
// Everything is prepared first: the three files are opened, the line bytes
// copied back and the stored records of the players examined, before the
// first byte is written; a folder or file that cannot be opened or read
// therefore leaves all three files as they were. The team record, the plan
// and the players then follow, each flushed.
#include <vector>

#include "league/game_plan.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/team_file.h"
#include "teams/team_loader.h"
#include "teams/team_slots.h"

namespace teams {

namespace {

void CopyLinesBack(int team, int side) {
  const TeamSlotState& s = Slots();
  for (int i = 1; i <= 50; ++i) {
    PlayerRecord& p = SlotPlayer(side, i);
    if (p.TeamCode != team) continue;
    for (int k = 1; k <= 21; ++k) {
      p.ForwardLinePositions[k] = s.LineMembers(i, side, k);
      p.DefensePairPositions[k] = s.LineMembersB(i, side, k);
    }
    p.ForwardLinePositionsX[1] = s.LineMembers(i, side, 22);
    p.ForwardLinePositionsX[2] = s.LineMembers(i, side, 23);
    p.DefensePairPositionsX[1] = s.LineMembersB(i, side, 22);
    p.DefensePairPositionsX[2] = s.LineMembersB(i, side, 23);
  }
}

}  // namespace

void SaveTeam(int currentTeam, int sideSlot) {
  if (!league::IsTeamNumber(currentTeam)) return;
  league::TeamRecord& team = league::Teams().LeagueTeams[currentTeam];
  league::RecordFile teams(league::LeagueFile(league::TeamsFileName), league::TeamRecordLength);
  league::RecordFile plans(league::LeagueFile(league::GamePlanFileName), league::GamePlanRecordLength);
  league::RecordFile players(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);

  if (league::Program().GameInProgress != "Y") CopyLinesBack(currentTeam, sideSlot);

  std::vector<int> toWrite;
  std::vector<int> toClear;
  for (int i = 1; i <= 50; ++i) {
    if (team.RosterPlayers[i] <= 0) continue;
    const PlayerRecord& p = SlotPlayer(sideSlot, i);
    if (!league::IsPlayerNumber(p.PlayerNumber)) {
      toClear.push_back(i);
      continue;
    }
    if (p.TeamCode != currentTeam && league::IsTeamNumber(p.TeamCode)) continue;  // another team's player
    const league::Integer storedCode = league::StoredTeamCode(players, p.PlayerNumber);
    const bool write = p.TeamCode == currentTeam
                           ? !(league::IsTeamNumber(storedCode) && storedCode != currentTeam)
                           : storedCode == p.TeamCode;
    if (write) toWrite.push_back(i);
  }

  teams.Put(currentTeam, team);
  teams.Flush();
  plans.Put(currentTeam, league::GamePlans(currentTeam));
  plans.Flush();
  for (int i : toWrite) {
    const PlayerRecord& p = SlotPlayer(sideSlot, i);
    players.Put(p.PlayerNumber, p);
  }
  players.Flush();
  for (int i : toClear) team.RosterPlayers[i] = 0;
}

}  // namespace teams
