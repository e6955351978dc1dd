#include "teams/trades/player_trade.h"

#include <algorithm>

#include "league/game_plan.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/team_file.h"
#include "players/card_entry.h"
#include "players/zero_player.h"
#include "teams/lines/line_editing.h"
#include "teams/lines/line_members_version.h"
#include "teams/roster/player_records.h"
#include "teams/record_numbers.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "ui/host.h"

namespace teams {

namespace {
constexpr int kGiving = 1;
constexpr int kReceiving = 2;

league::TeamRecord& TeamRec(int team) { return league::Teams().LeagueTeams[team]; }
std::string City(int team) { return league::Trim(TeamRec(team).City.view()); }

// The receiving team's slot for the player: the lowest slot its roster
// leaves empty, else the lowest held by nobody of the team (nor by a former
// player with replay games); formerPlayers counts those.
int FreeSlotOf(int team, int& formerPlayers) {
  formerPlayers = 0;
  int free = 0;
  for (int k = 50; k >= 1; --k) {
    const PlayerRecord& p = SlotPlayer(kReceiving, k);
    if (p.TeamCode == team) continue;
    if (p.TeamCode == team + league::PlayerTeamCode::FormerPlayerBase && HasReplayGames(p)) {
      ++formerPlayers;
      continue;
    }
    free = k;
  }
  for (int k = 50; k >= 1; --k)
    if (TeamRec(team).RosterPlayers[k] == 0) free = k;
  return free;
}

// The lowest slot not held by a current player of the team.
int FormerPlayerSlotOf(int team) {
  for (int k = 1; k <= 50; ++k)
    if (SlotPlayer(kReceiving, k).TeamCode != team) return k;
  return 0;
}


// The places a traded player leaves: his lines and his five saved line sets
// (his depth ranks go with him), and the old team's daily-goalie dates.
void ClearTradedPlaces(int rosterSlot, int team) {
  PlayerRecord& p = SlotPlayer(kGiving, rosterSlot);
  for (int n = 1; n <= 30; ++n) {
    Slots().LineMembers(rosterSlot, kGiving, n) = 0;
    Slots().LineMembersB(rosterSlot, kGiving, n) = 0;
  }
  p.ForwardLinePositions.Fill(0);
  p.DefensePairPositions.Fill(0);
  p.ForwardLinePositionsX.Fill(0);
  p.DefensePairPositionsX.Fill(0);
  p.LineSetForwardPositions.Fill(0);
  p.LineSetDefensePositions.Fill(0);
  LineMembersChanged();
  league::DateTable& goalies = league::GamePlans(team).DailyGoalie;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 31; ++d)
      if (goalies(m, d) == rosterSlot) goalies(m, d) = 0;
}

// What a trade changes in memory, kept to put back when a write fails.
struct Snapshot {
  league::TeamRecord giving, receiving;
  league::GamePlan givingPlan, receivingPlan;
  PlayerRecord oldRecord, target;
  decltype(TeamSlotState::LineMembers) lines, linesB;
};
}  // namespace

std::vector<int> TradeTeams() {
  std::vector<int> teams;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (TeamRec(t).InUse == 1) teams.push_back(t);
  league::ExchangeSort(teams, [](int a, int b) { return TeamRec(a).City.view() > TeamRec(b).City.view(); });
  return teams;
}

std::string FullRosterQuestion(int formerPlayers) {
  return "Roster full! \rCurrent Roster: " + std::to_string(50 - formerPlayers) +
         "\rRoster slots occupied by players who played previously with the team: " + std::to_string(formerPlayers) +
         "\r\rUse a roster spot occupied by a player no longer with the team?";
}

bool TradePlayer(int team, int rosterSlot, int receivingTeam) {
  league::ProgramState& program = league::Program();
  if (program.GameInProgress == "Y") {
    ui::Beep();
    return false;
  }
  if (!league::IsTeamNumber(team) || rosterSlot < 1 || rosterSlot > 50) return false;
  // A trade to his own team would list him twice: refused like no choice.
  if (!league::TeamInUse(receivingTeam) || receivingTeam == team) {
    ui::MsgBox("You must select a new team!", ui::vbOKOnly, "No team selected!");
    return false;
  }
  PlayerRecord& player = SlotPlayer(kGiving, rosterSlot);
  const std::string name = league::Trim(player.ShortName.view());
  if (ui::MsgBox("Trade " + name + " to " + City(receivingTeam) + "?", ui::vbYesNo + ui::vbCritical,
                 "Trade " + name + "?") != ui::vbYes)
    return false;

  // Loading the receiving team must not move the league date.
  const int month = program.TodayMonth, day = program.TodayDay;
  LoadTeam(receivingTeam, kReceiving);
  program.TodayMonth = month;
  program.TodayDay = day;

  int formerPlayers = 0;
  int freeSlot = FreeSlotOf(receivingTeam, formerPlayers);
  if (freeSlot == 0 && formerPlayers > 0) {
    if (ui::MsgBox(FullRosterQuestion(formerPlayers), ui::vbYesNo, "Allow trade to full roster?") != ui::vbYes)
      return false;
    freeSlot = FormerPlayerSlotOf(receivingTeam);
  }
  if (freeSlot == 0) {
    const std::string full = City(receivingTeam) + " has a full roster!";
    ui::MsgBox(full, ui::vbOKOnly, full);
    return false;
  }
  bool resetStatistics = false;
  if (HasReplayGames(player)) {
    const std::string reset = "Reset statistics to zero with his new team?";
    resetStatistics = ui::MsgBox(reset, ui::vbYesNo, reset) == ui::vbYes;
  }
  const long number = AllocatePlayerRecordNumber();
  if (number == 0) {
    ui::MsgBox("Data base is full!", ui::vbOKOnly, "Data base is full!");
    return false;
  }

  Snapshot before{
      TeamRec(team), TeamRec(receivingTeam),           league::GamePlans(team), league::GamePlans(receivingTeam),
      player,        SlotPlayer(kReceiving, freeSlot), Slots().LineMembers,     Slots().LineMembersB};
  try {
    league::FolderSyncBatch posting;
    ClearTradedPlaces(rosterSlot, team);
    // The copy passes through record 1 of the scratch file "TRADEPLAYER".
    PlayerRecord copy;
    players::CopyThroughScratchFile(players::TradePlayerFile, player, copy);
    copy.PlayerNumber = static_cast<league::Integer>(number);
    copy.TeamCode = static_cast<league::Integer>(receivingTeam);
    if (resetStatistics) players::ZeroPlayerStatistics(copy, league::StatSetReplay);
    SlotPlayer(kReceiving, freeSlot) = copy;
    TeamRec(receivingTeam).RosterPlayers[freeSlot] = static_cast<league::Integer>(number);
    // The slot's line places are the copy's (none), not the last occupant's.
    for (int n = 1; n <= 30; ++n) {
      Slots().LineMembers(freeSlot, kReceiving, n) = 0;
      Slots().LineMembersB(freeSlot, kReceiving, n) = 0;
    }
    LineMembersChanged();
    league::WritePlayerRecord(SlotPlayer(kReceiving, freeSlot));

    player.TeamCode =
        HasReplayGames(player) ? static_cast<league::Integer>(team + league::PlayerTeamCode::FormerPlayerBase) : 0;
    // The team's save writes only its current players: the re-code is
    // stored here.
    league::WritePlayerRecord(player);
    SaveTeam(receivingTeam, kReceiving);
    SaveTeam(team, kGiving);
    posting.Finish();
  } catch (...) {
    TeamRec(team) = before.giving;
    TeamRec(receivingTeam) = before.receiving;
    league::GamePlans(team) = before.givingPlan;
    league::GamePlans(receivingTeam) = before.receivingPlan;
    player = before.oldRecord;
    SlotPlayer(kReceiving, freeSlot) = before.target;
    Slots().LineMembers = before.lines;
    Slots().LineMembersB = before.linesB;
    LineMembersChanged();
    throw;
  }
  return true;
}

}  // namespace teams
