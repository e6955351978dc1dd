/*
 * Moves a team's record to a blank slot and rewrites what names the old slot number. MoveTeam
 * makes its refusals and asks its question first, then loads the team into team slot 1, whose
 * player records it recodes and writes. The changes run from schedule and scores through players
 * and game plan to the blanked old record, inside one posting closed by Finish. An exception on
 * the way restores team records, plan and team codes in memory and goes on to the caller.
 */
#include "teams/trades/team_move.h"

#include "league/game_plan.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "ui/host.h"

namespace teams {

namespace {
constexpr int kSide = 1;
league::TeamRecord& TeamRec(int team) { return league::Teams().LeagueTeams[team]; }

// The table counts from 1, and both sides of a game are tested on their own. With from 5 and to
// 30, a game of 5 against 12 becomes 30 against 12.
void RenumberGames(league::GameTable& games, int count, int from, int to) {
  for (int g = 1; g <= count; ++g)
    for (int s = 1; s <= 2; ++s)
      if (games[g].Team[s] == from) games[g].Team[s] = static_cast<league::Integer>(to);
}

// Former players of the old slot become former players of the new one, so
// a team made later in the old slot does not inherit them.
void RecodeFormerPlayers(int from, int to) {
  league::RecordFile file(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
  const auto former = static_cast<league::Integer>(from + league::PlayerTeamCode::FormerPlayerBase);
  for (long n : league::StoredPlayersOf(file, former)) {
    PlayerRecord p;
    league::GetPlayer(file, n, p);
    p.TeamCode = static_cast<league::Integer>(to + league::PlayerTeamCode::FormerPlayerBase);
    league::WritePlayerRecord(p);
  }
}
}  // namespace

std::string MoveListLine(int slot) {
  const std::string group = league::Trim(league::Rules().GroupNames[league::TeamBlockOf(slot)].view());
  return std::to_string(slot) + " " + group.substr(0, 3) + "-" + league::Trim(TeamRec(slot).City.view());
}

bool MoveTeam(int team, int targetSlot) {
  league::ProgramState& program = league::Program();
  if (program.GameInProgress == "Y") {
    ui::Beep();
    return false;
  }
  if (!league::TeamInUse(team) || !league::IsTeamNumber(targetSlot)) return false;
  // The team itself has just passed the in-use test, so its own slot as target is refused here
  // too.
  if (TeamRec(targetSlot).InUse == 1) {
    ui::MsgBox("This spot is not available!", ui::vbOKOnly, "This spot is not available!");
    return false;
  }
  const std::string question = "Move " + league::Trim(TeamRec(team).City.view()) + "?";
  if (ui::MsgBox(question, ui::vbYesNo, question) != ui::vbYes) return false;

  // Month and day are held across LoadTeam and put back, so the load cannot leave another date
  // behind.
  const int month = program.TodayMonth, day = program.TodayDay;
  LoadTeam(team, kSide);
  program.TodayMonth = month;
  program.TodayDay = day;

  // Copies, not references: the handler needs the values from before the first assignment below.
  const league::TeamRecord oldRecord = TeamRec(team), targetRecord = TeamRec(targetSlot);
  const league::GamePlan targetPlan = league::GamePlans(targetSlot);
  try {
    league::FolderSyncBatch posting;
    TeamRec(targetSlot) = oldRecord;
    const std::string schedule = league::SafeScheduleFileName(league::Rules().ScheduleFileName.str());
    league::LoadSchedule(schedule);
    league::ScheduleState& games = league::ScheduleTables();
    RenumberGames(games.Schedule, games.ScheduleCount, team, targetSlot);
    league::SaveSchedule(schedule);
    league::LoadScores();
    RenumberGames(games.PlayedGames, games.PlayedGamesCount, team, targetSlot);
    league::SaveScores();

    for (int k = 1; k <= 50; ++k) {
      PlayerRecord& p = SlotPlayer(kSide, k);
      // p refers to the record in team slot 1, so the new code is set in memory as well as
      // written; that is why the handler has to turn it back.
      if (p.TeamCode != team || !league::IsPlayerNumber(p.PlayerNumber)) continue;
      p.TeamCode = static_cast<league::Integer>(targetSlot);
      league::WritePlayerRecord(p);
    }
    RecodeFormerPlayers(team, targetSlot);
    // The plan follows the team; the old slot's plan starts again empty.
    league::GamePlans(targetSlot) = league::GamePlans(team);
    league::SaveGamePlan(targetSlot);
    {
      league::RecordFile plans(league::LeagueFile(league::GamePlanFileName), league::GamePlanRecordLength);
      const std::vector<league::Byte> zeros(league::GamePlanRecordLength, 0);
      // A file too short to hold this team's plan has nothing to clear: for team 5 it must be at
      // least five records long.
      if (plans.Length() >= static_cast<std::uint64_t>(team) * league::GamePlanRecordLength)
        plans.PutBytes(team, zeros.data(), zeros.size());
    }
    // Blanked only once the target holds its copy. Fields not named here keep their values in the
    // old slot.
    league::TeamRecord& old = TeamRec(team);
    old.RosterPlayers.Fill(0);
    old.InUse = 0;
    old.ArenaName = "";
    old.City = "";
    old.Nickname = "";
    old.Abbrev = "";
    old.CoachName = "";
    league::SaveTeams();
    posting.Finish();
  } catch (...) {
    TeamRec(team) = oldRecord;
    TeamRec(targetSlot) = targetRecord;
    league::GamePlans(targetSlot) = targetPlan;
    for (int k = 1; k <= 50; ++k)
      if (SlotPlayer(kSide, k).TeamCode == targetSlot)
        SlotPlayer(kSide, k).TeamCode = static_cast<league::Integer>(team);
    throw;
  }
  league::LoadTeams();
  program.NewsStale = "Y";
  return true;
}

}  // namespace teams
