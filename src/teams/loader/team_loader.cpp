#include "teams/loader/team_loader.h"

#include <algorithm>
#include <array>
#include <exception>
#include <stdexcept>

#include "league/era_file.h"
#include "league/game_plan.h"
#include "league/playoff_file.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/season_date.h"
#include "league/team_file.h"
#include "players/historical_tables.h"
#include "teams/lines/line_members_version.h"
#include "teams/loader/player_corrections.h"
#include "teams/loader/roster_corrections.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/loader/team_repairs.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace teams {

namespace {

// Days of each season month (September first). February has 28: league
// dates carry no year, and the playoff and calendar code count it so.
constexpr std::array<int, 13> kSeasonMonthDays = {0, 30, 31, 30, 31, 31, 28, 31, 30, 31, 30, 31, 31};

// The day after (month, day) in the season; after August 31 comes
// September 1.
void NextSeasonDay(int& month, int& day) {
  ++day;
  if (month >= 1 && month <= 12 && day > kSeasonMonthDays[static_cast<std::size_t>(month)]) {
    day = 1;
    month = month == 12 ? 1 : month + 1;
  }
}

// The team's next playoff date: the day after its series' start.
void SetPlayoffDate(int team) {
  league::ProgramState& prog = league::Program();
  prog.TodayMonth = 8;
  prog.TodayDay = 1;
  const league::PlayoffRecord& bracket = league::Playoffs().Bracket;
  for (int series = 15; series >= 1; --series) {
    if (bracket.TeamA[series] != team && bracket.TeamB[series] != team) continue;
    int month = league::SeasonMonthOf(bracket.NextGameMonth[series]);
    if (month == 0) month = 8;  // no start month stored: the playoffs' month
    int day = bracket.NextGameDay[series];
    NextSeasonDay(month, day);
    prog.TodayMonth = month;
    prog.TodayDay = day;
    return;
  }
}

// Holds GameTeam(side) at the loaded team while the load checks its
// players' availability (the check compares each player's team with the
// slot's game team), and gives the caller's value back afterwards unless
// the load itself set the slot's game team (its first line strategy).
class GameTeamDuringLoad {
 public:
  GameTeamDuringLoad(int team, int side) : slot_(league::Program().GameTeam[static_cast<std::size_t>(side)]) {
    saved_ = slot_;
    team_ = team;
    slot_ = team;
  }
  // Called with the team as read, before the post-load stage: a team whose
  // line strategy is still to be derived takes the slot's game team for good.
  void NoteStoredTeam(const league::TeamRecord& t) {
    keep_ = t.LineStrategyMarker != league::TeamMarker::LineStrategyMarker;
  }
  ~GameTeamDuringLoad() {
    if (!keep_ || league::Teams().LeagueTeams[team_].LineStrategyMarker != league::TeamMarker::LineStrategyMarker)
      slot_ = saved_;
  }
  GameTeamDuringLoad(const GameTeamDuringLoad&) = delete;
  GameTeamDuringLoad& operator=(const GameTeamDuringLoad&) = delete;

 private:
  int& slot_;
  int saved_ = 0;
  int team_ = 0;
  bool keep_ = false;
};

}  // namespace

void SetLeagueDateFromSchedule(int currentTeam, int sideSlot) {
  TeamSlotState& slots = Slots();
  league::ProgramState& prog = league::Program();
  const league::ScheduleState& sched = league::ScheduleTables();
  const int count = std::min<int>(sched.ScheduleCount, league::MaxGames);

  int games = 0;
  bool open = false;
  int openKey = 0, openMonth = 0, openDay = 0;
  int playedKey = 0, playedMonth = 0, playedDay = 0;
  // Entries 0..MaxGames lie in one block, and k never passes MaxGames: the
  // scan reads them through one pointer, without a check per entry.
  const league::GameRecord* const entries = &sched.Schedule[0];
  for (int k = 1; k <= count; ++k) {
    const league::GameRecord& g = entries[k];
    if (g.Team[1] != currentTeam && g.Team[2] != currentTeam) continue;
    ++games;
    const char status = g.Status[0];
    const bool isOpen = status == league::GameStatus::Unplayed || status == league::GameStatus::Marked;
    open = open || isOpen;
    // A game without a valid month has no date to move to.
    const int month = league::SeasonMonthOf(g.Month);
    if (month == 0) continue;
    const int key = month * 100 + g.Day;
    if (isOpen && (openKey == 0 || key < openKey)) {
      openKey = key;
      openMonth = month;
      openDay = g.Day;
    }
    if (status == league::GameStatus::Played && key > playedKey) {
      playedKey = key;
      playedMonth = month;
      playedDay = g.Day;
    }
  }
  if (games < 10) games = league::EraRow(league::Teams().LeagueTeams[currentTeam].SeasonYear).GamesPro;
  slots.SeasonGames[sideSlot] = static_cast<league::Integer>(games);

  if (prog.GameInProgress == "Y"sv) return;
  const bool playoffs = league::Rules().LeagueState == 1;
  prog.TodayMonth = 2;
  prog.TodayDay = 1;
  if (playoffs) {
    prog.TodayMonth = 8;
    slots.SeasonGames[sideSlot] = 0;
  }
  if (slots.SeasonGames[sideSlot] != 0) {
    if (open) {
      if (openKey != 0) {
        prog.TodayMonth = openMonth;
        prog.TodayDay = openDay;
      }
    } else if (playedKey != 0) {
      int month = playedMonth, day = playedDay;
      NextSeasonDay(month, day);
      prog.TodayMonth = month;
      prog.TodayDay = day;
    }
  } else if (playoffs) {
    SetPlayoffDate(currentTeam);
  }
}

void LoadTeam(int currentTeam, int sideSlot) {
  if (!league::IsTeamNumber(currentTeam)) return;
  if (sideSlot < 0 || sideSlot > 2) throw std::out_of_range("team slot " + std::to_string(sideSlot));
  GameTeamDuringLoad gameTeam(currentTeam, sideSlot);
  TeamSlotState& slots = Slots();

  slots.AvailabilitySettled[sideSlot] = 0;
  SetTeamGameOptionCodes(sideSlot);
  SetLeagueDateFromSchedule(currentTeam, sideSlot);
  // Roster slots 1..50 of one line slot lie side by side (the first index
  // runs fastest): each line slot is cleared in one run.
  static_assert(decltype(slots.LineMembers)::Count1 > 50 && decltype(slots.LineMembersB)::Count1 > 50);
  for (int k = 1; k <= 30; ++k) {
    std::fill_n(&slots.LineMembers(1, sideSlot, k), 50, league::Byte{0});
    std::fill_n(&slots.LineMembersB(1, sideSlot, k), 50, league::Byte{0});
  }
  LineMembersChanged();

  league::TeamRecord& team = league::Teams().LeagueTeams[currentTeam];
  league::RecordFile(league::LeagueFile(league::TeamsFileName), league::TeamRecordLength).Get(currentTeam, team);
  RepairTeamRecordOnRead(currentTeam);

  league::LoadGamePlan(currentTeam);
  league::GamePlan& plan = league::GamePlans(currentTeam);
  league::UpgradeGamePlanBeforeTeamRepairs(plan, team.SeasonYear);
  RepairTeamPictureNames(currentTeam);
  league::UpgradeGamePlanAfterTeamRepairs(plan);
  RepairTeamLogoAndRink(currentTeam);

  LoadRosterPlayers(currentTeam, sideSlot);
  gameTeam.NoteStoredTeam(team);
  PrepareLoadedTeam(currentTeam, sideSlot);
}

void LoadTeamLoaderTables() {
  std::exception_ptr first;
  try {
    LoadPlayerCorrectionTable(league::ProgramFile(PlayerCorrectionsFileName));
  } catch (const league::FileError&) {
    first = std::current_exception();
  }
  try {
    LoadRosterCorrectionTable(league::ProgramFile(RosterCorrectionsFileName));
  } catch (const league::FileError&) {
    if (!first) first = std::current_exception();
  }
  try {
    players::LoadHistoricalTables();
  } catch (const league::FileError&) {
    if (!first) first = std::current_exception();
  }
  if (first) std::rethrow_exception(first);
}

}  // namespace teams
