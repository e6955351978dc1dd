/*
 * Clears statistics on two levels: the Zero functions change one record in memory, and the batches
 * carry such changes through the league's files. RewritePlayers is the common loop of the player
 * batches, which differ only in the change they pass in. zeroSTATS takes its steps in a fixed
 * order: players and results, schedule, box files, then teams. The list of played games in memory
 * must last until the box files are gone, since their names come from it.
 */
#include "leaguesetup/zero_stats.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "players/zero_player.h"
#include "postgame/box_file.h"
#include "teams/team_slots.h"

namespace leaguesetup {

namespace fs = std::filesystem;
using league::PlayerRecord;
using league::TeamRecord;

namespace {

void Show(const StatusLine& status, const std::string& text) {
  if (status) status(text);
}

// The files a reset empties or deletes; a missing one is no error.
void RemoveLeagueFile(const std::string& name) {
  // The error_code forms do not throw, so a missing file, or a folder under that name, is passed
  // over and the reset goes on.
  std::error_code ec;
  const fs::path path = league::LeagueFile(name);
  if (fs::is_regular_file(path, ec)) fs::remove(path, ec);
}

// Reads every record of the players file, changes it and writes it back in
// place, as one posting.
template <class Change>
void RewritePlayers(Change change) {
  // Opened before the file and finished after it is closed, so the batch spans every write. An
  // exception on the way leaves without reaching Finish.
  league::FolderSyncBatch batch;
  league::RecordFile file(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
  const long count = file.Count(league::PlayerCountConstant);
  PlayerRecord player;
  for (long r = 1; r <= count; ++r) {
    // A fresh record for each read, so nothing of the player before can carry over.
    player = PlayerRecord{};
    file.Get(r, player);
    change(player);
    file.Put(r, player);
  }
  file.Close();
  batch.Finish();
}

}  // namespace

void ZeroPlayer(PlayerRecord& p, int s) { players::ZeroPlayerStatistics(p, s); }

void ZeroTeam(TeamRecord& t) {
  t.Wins = 0;
  t.Losses = 0;
  t.Ties = 0;
  t.OvertimeLosses = 0;
  t.Streak = 0;
  t.HomeLosses = 0;
  t.HomeWins = 0;
  t.HomeTies = 0;
  t.HomeOvertimeLosses = 0;
  t.DivisionLosses = 0;
  t.DivisionWins = 0;
  for (int k = 1; k <= 10; ++k) t.RecentResults(k) = " ";
  for (int k = 1; k <= 10; ++k) {
    t.GoalsByPeriod(k, 1) = 0;
    t.GoalsByPeriod(k, 2) = 0;
  }
  t.MajorPenalties = 0;
  t.MinorPenalties = 0;
  t.Reserved9 = 0;
  t.Misconducts = 0;
  t.GameMisconducts = 0;
  t.Reserved10 = 0;
  t.ShootoutWins = 0;
  t.TimesShutOut = 0;
  // Starts at the Replay set, so this loop leaves the Real figures, set 1, as they are.
  for (int s = league::StatSetReplay; s <= league::StatSetGame; ++s) {
    t.Reserved11(s) = 0;
    t.Reserved12(s) = 0;
    t.GoalsFiveOnFive(s) = 0;
    t.GoalsFiveOnFour(s) = 0;
    t.GoalsFiveOnThree(s) = 0;
    t.GoalsFourOnFour(s) = 0;
    t.GoalsFourOnThree(s) = 0;
    t.GoalsThreeOnThree(s) = 0;
    t.GoalsThreeOnFour(s) = 0;
    t.GoalsThreeOnFive(s) = 0;
    t.GoalsFourOnFive(s) = 0;
    t.GoalsEmptyNet(s) = 0;
    t.GoalsPenaltyShot(s) = 0;
    t.PowerPlayChancesTotal(s) = 0;
    t.PowerPlayGoalsTotal(s) = 0;
    t.PenaltyKillChances(s) = 0;
    t.PenaltyKillGoalsAgainst(s) = 0;
    t.TeamTotals(s) = league::TeamStatTotals{};
    t.OpponentTotals(s) = league::TeamStatTotals{};
    t.HomeTotals(s) = league::TeamStatTotals{};
    t.Fights(s) = 0;
  }
  t.ScoringChancesFor = 0;
  t.ScoringChancesAgainst = 0;
  t.ResetIntegerA = 0;
  t.ResetIntegerB = 0;
  // Just these three fields of the block are set; the function touches nothing else in it.
  t.SpareStatBlock.GamesPlayed = 0;
  t.SpareStatBlock.Goals = 0;
  t.SpareStatBlock.ShotsOnGoal = 0;
}

// The bounds take in one slot on either side of the 1..MaxTeams that zeroSTATS rewrites, so 0 and
// MaxTeams + 1 can be cleared too. The check comes before the look-up.
void ZeroTeam(int teamNumber) {
  if (teamNumber < 0 || teamNumber > league::MaxTeams + 1)
    throw std::out_of_range("team number " + std::to_string(teamNumber));
  ZeroTeam(league::Teams().LeagueTeams(teamNumber));
}

void zeroSTATS(const StatusLine& status) {
  Show(status, "Deleting Player Stats..");
  for (const char* name : {"QvHighlights.txt", "QvLeaders", "QVTICKER"}) league::TruncateFile(league::LeagueFile(name));
  RewritePlayers([](PlayerRecord& p) { ZeroPlayer(p, league::StatSetReplay); });
  RemoveLeagueFile(league::ResultsFileName);

  Show(status, "Deleting Game Scores..");
  // One name serves the load and the save, so the cleared games go back to the file they came
  // from.
  const std::string scheduleName = league::SafeScheduleFileName(league::Rules().ScheduleFileName);
  league::LoadSchedule(scheduleName);
  auto& tables = league::ScheduleTables();
  for (int g = 1; g <= tables.ScheduleCount; ++g) {
    league::GameRecord& game = tables.Schedule[g];
    game.Status = std::string(1, league::GameStatus::Unplayed);
    game.Decision = 0;
    game.Goals(1) = 0;
    game.Goals(2) = 0;
    game.StandingText(1) = "";
    game.StandingText(2) = "";
  }
  league::SaveSchedule(scheduleName);
  RemoveLeagueFile("QvTop40");

  // The results file has been dealt with by now, so the box names come from the list in memory.
  // Its count is set to 0 only at the end; done earlier, this loop would delete nothing.
  const int played = tables.PlayedGamesCount;
  for (int i = 1; i <= played; ++i) {
    const std::string name = league::RTrim(tables.PlayedGames[i].BoxFile.str());
    Show(status, "Deleting Box" + std::to_string(i) + " Of" + std::to_string(played) + "...");
    if (postgame::IsPlayedGameBoxName(name)) RemoveLeagueFile(name);
  }

  Show(status, "Deleting Team Stats..");
  {
    league::FolderSyncBatch batch;
    league::RecordFile file(league::LeagueFile(league::TeamsFileName), league::TeamRecordLength);
    // A reference to the teams in memory: each record is read into its slot there, cleared and
    // written back from it.
    auto& teams = league::Teams().LeagueTeams;
    for (int t = 1; t <= league::MaxTeams; ++t) {
      teams(t) = TeamRecord{};
      file.Get(t, teams(t));
      ZeroTeam(teams(t));
      file.Put(t, teams(t));
    }
    file.Close();
    batch.Finish();
  }
  // Must follow the block above, which has closed the file and finished the batch by its end.
  league::LoadTeams();
  // The results in memory follow the deleted file: the next game's box is
  // named from them, and a deleted game's name must not count as taken.
  league::ScheduleTables().PlayedGamesCount = 0;
  Show(status, "");
}

void SetAllActive() {
  RewritePlayers([](PlayerRecord& p) { p.InactiveFlag = league::PlayerActive; });
}

void ResetInjuries(const StatusLine& status) {
  Show(status, "Injury Reset..");
  RewritePlayers([](PlayerRecord& p) {
    p.InjuryReturnMonth = 0;
    p.InjuryReturnDay = 0;
  });
}

void SetStartStop(int teamSlot) {
  // Tested before the loop, so a wrong slot changes no player.
  if (teamSlot < 0 || teamSlot > 2) throw std::out_of_range("team slot " + std::to_string(teamSlot));
  for (int i = 1; i <= 50; ++i) {
    PlayerRecord& p = teams::Slots().GamePlayers(teamSlot, i);
    p.StartMonth = 1;
    p.StartDay = 1;
    p.EndMonth = 12;
    p.EndDay = 31;
  }
}

}  // namespace leaguesetup
