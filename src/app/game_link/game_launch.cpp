#include "app/game_link/game_launch.h"

#include "app/game_link/game_link.h"
#include "app/main_window/linked_windows.h"
#include "app/startup.h"
#include "league/league_lock.h"
#include "league/playoff_file.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "season/season_state.h"
#include "teams/lines/line_members_version.h"
#include "teams/team_slots.h"
#include "ui/form.h"
#include "ui/host.h"

namespace app {

namespace {

void EmptyGamePlayers() { teams::Slots().GamePlayers.Fill(league::PlayerRecord{}); }

// The box file of a halted game, read and checked; false (the user told)
// when it was refused or holds values that cannot be used.
bool ReadHaltedGame(GameLink& game, bool restore, HaltedGame& halted) {
  league::ProgramState& p = league::Program();
  if (!game.LoadBoxScore(true, restore, halted)) {
    p.GameInProgress = "N";
    return false;
  }
  const std::string bad = CheckHaltedGame(halted);
  if (bad.empty()) return true;
  p.GameInProgress = "N";
  ui::MsgBox("The saved game " + p.BoxFileName + " cannot be resumed: its " + bad + " is out of range.",
             ui::vbOKOnly + ui::vbExclamation, "Resume Saved Game");
  return false;
}

// The line tables' reverse index of one side, from the halted game's units.
void RebuildLineMembers(const HaltedGame& halted, int side) {
  auto& slots = teams::Slots();
  // Every roster slot is cleared, so no unit of an earlier game survives.
  for (int slot = 0; slot <= 51; ++slot)
    for (int unit = 0; unit <= 30; ++unit) {
      slots.LineMembers(slot, side, unit) = 0;
      slots.LineMembersB(slot, side, unit) = 0;
    }
  for (int unit = 1; unit <= 30; ++unit) {
    for (int k = 1; k <= 3; ++k)
      slots.LineMembers(halted.LineChoiceB(k, side, unit), side, unit) = static_cast<league::Byte>(k);
    for (int k = 1; k <= 2; ++k)
      slots.LineMembersB(halted.LineChoiceA(k, side, unit), side, unit) = static_cast<league::Byte>(k);
  }
  teams::LineMembersChanged();
}

}  // namespace

LeagueDate LeagueDateOf(int calendarMonth, int seasonYear) {
  LeagueDate d;
  d.Month = calendarMonth <= 8 ? calendarMonth + 4 : calendarMonth - 8;
  d.Year = d.Month > 4 ? seasonYear + 1 : seasonYear;
  return d;
}

void SetLeagueDateOf(const league::GameRecord& record) {
  league::ProgramState& p = league::Program();
  p.SelectedMonth = record.Month;
  p.TodayDay = record.Day;
  const LeagueDate date = LeagueDateOf(record.Month, league::ScheduleTables().Schedule[1].Year);
  p.TodayMonth = date.Month;
  p.TodayYear = date.Year;
}

void ReloadSchedule() { league::LoadSchedule(league::TrimText(league::Rules().ScheduleFileName.str())); }

bool RequireLeague() {
  const std::string reason = NoLeagueReason();
  if (reason.empty()) return true;
  ui::MsgBox(reason + "\n\nChoose a season from the Seasons list first.", ui::vbOKOnly + ui::vbInformation,
             "No League");
  return false;
}

void LaunchExhibitionGame(int scenario) {
  league::ProgramState& p = league::Program();
  p.ScenarioGame = scenario;
  GameFlow().InitNewGame();
  p.PlayoffGame = "N";
  p.NewsStale = "N";
  p.GameInProgress = "Y";
  p.GameType = "E";
  p.GameBoxFlag = "N";
  p.SideControl[1] = "H";
  p.SideControl[2] = "H";
  RunLink(Link::QVGameTeams2008);
}

namespace {

// A league game the team chooser picks; the chooser and the game options
// set up the rest.
void LaunchUnscheduledGame(const char* playoffGame) {
  // A league game of a league another copy of the program holds could not
  // be posted: none is begun.
  if (!league::ActiveLeagueWritable()) return;
  league::ProgramState& p = league::Program();
  p.PlayoffGame = playoffGame;
  p.GameInProgress = "Y";
  p.GameType = "L";
  RunLink(Link::QVGameTeams2008);
}

}  // namespace

void LaunchUnscheduledLeagueGame() { LaunchUnscheduledGame("N"); }

void LaunchUnscheduledPlayoffGame() { LaunchUnscheduledGame("Y"); }

void LaunchScheduledLeagueGames(const NewsRefresh& refresh) {
  league::ProgramState& p = league::Program();
  p.ScenarioGame = 0;
  p.PlayoffGame = "N";
  p.GameInProgress = "Y";
  p.AutoPlayActive = 1;
  RunLink(Link::QVAUTOPLAY);
  p.AutoPlayActive = 0;
  p.GameInProgress = "N";
  p.NewsStale = "Y";
  refresh();
}

void LaunchScheduledPlayoffGames() {
  league::ProgramState& p = league::Program();
  p.PlayoffGame = "Y";
  p.AutoPlayActive = 1;
  RunLink(Link::QVAUTOPLAY);
  p.AutoPlayActive = 0;
}

void LaunchPlayoffBracket(ui::Form& window) {
  if (!RequireLeague()) return;
  league::ProgramState& p = league::Program();
  window.SetMousePointer(ui::vbHourglass);
  EmptyGamePlayers();
  p.GameInProgress = "Y";
  p.GameBoxFlag = "N";
  p.GameType = "E";
  p.PlayoffGame = "Y";
  league::LoadPlayoffs();
  RunLink(Link::QvPlayoffs2011);
  // The playoff window clears GameInProgress when it is closed.
  league::SavePlayoffs();
  window.SetMousePointer(ui::vbDefault);
}

void ResumeSavedGame() {
  league::ProgramState& p = league::Program();
  GameLink& game = GameFlow();
  if (!RequireLeague() || !league::ActiveLeagueWritable()) return;
  EmptyGamePlayers();
  p.BoxFileName.clear();
  RunLink(Link::QVRESUMECHOICES);
  game.ClearGameTexts();
  teams::Slots().InjuryText.clear();
  league::LoadScores();
  ReloadSchedule();
  if (league::TrimText(p.BoxFileName).empty()) return;

  // A resumed game keeps the dressing its box holds, as an internet game
  // keeps the one both ends agreed (the next main-window activation ends it).
  p.GameInProgress = "Y";
  p.InternetGame = "Y";
  game.InitNewGame();
  HaltedGame halted;
  if (!ReadHaltedGame(game, false, halted)) return;
  // The first reading only gives the teams; with both loaded the second
  // restores the game into them.
  for (int side = 1; side <= 2; ++side) {
    p.GameTeam[side] = halted.Team[side];
    game.LoadTeam(halted.Team[side], side);
  }
  game.InitNewGame();
  if (!ReadHaltedGame(game, true, halted)) return;
  p.SelectedMonth = p.TodayMonth + 8 > 12 ? p.TodayMonth + 8 - 12 : p.TodayMonth + 8;
  // After the last reset, so that the game stays marked as resumed.
  game.MarkResumed();

  p.PlayoffGame = league::TrimText(halted.PlayoffFlag);
  if (p.PlayoffGame == "Y") {
    league::LoadPlayoffs();
    p.PlayoffGameNumber = halted.PlayoffGameNumber;
    p.PlayoffSeries = halted.PlayoffSeries;
    p.PlayoffRound = halted.PlayoffRound;
    p.PlayoffFlags = halted.PlayoffFlags;
  }
  for (int side = 1; side <= 2; ++side) RebuildLineMembers(halted, side);
  for (int side = 1; side <= 2; ++side) {
    p.SideSlot = side;
    game.SelectUnits(side);
    game.RestoreOnIce(halted, side);
  }
  game.RestoreAttackerTables(halted);

  if (p.InternetHost == "Y") {
    p.RemoteSlot = 0;
    RunLink(Link::QVINTCHOOSETEAM);
    if (p.RemoteSlot == 0) {
      ui::Beep();
      return;
    }
    game.SendGameToClient();
  }
  game.ResumeIceState();
  p.GameScreenShown = "N";
  p.GameLaunchFlag = 1;
  RunLink(Link::QvGamescreen);
  game.AfterResumedGameScreen();
}

void PlayUpcomingGame(int scheduleGame, const NewsRefresh& refresh) {
  league::ProgramState& p = league::Program();
  league::ScheduleState& schedule = league::ScheduleTables();
  if (scheduleGame < 1 || scheduleGame > schedule.ScheduleCount) return;
  p.SelectedGame = scheduleGame;
  p.PreviewPlayChoice = 0;
  RunLink(Link::QvUpcomingGamePreview);
  if (p.PreviewPlayChoice != 1) return;
  // The preview only looks; a game of a league another copy of the program
  // holds could not be posted, so none is begun.
  if (!league::ActiveLeagueWritable()) return;
  GameLink& game = GameFlow();
  const league::GameRecord& record = schedule.Schedule[p.SelectedGame];
  for (int side = 1; side <= 2; ++side)
    if (!league::IsTeamNumber(record.Team[side])) {
      ui::MsgBox("This game of the schedule names no valid team (" + std::to_string(record.Team[side]) + ").",
                 ui::vbOKOnly + ui::vbExclamation, "Upcoming Games");
      return;
    }

  p.PlayoffGame = "N";
  p.GameBoxFlag = "Y";
  p.NewsStale = "N";
  p.GameTeam[1] = record.Team[1];
  p.GameTeam[2] = record.Team[2];
  SetLeagueDateOf(record);
  EmptyGamePlayers();
  p.GameInProgress = "Y";
  p.GameType = "L";
  game.ClearGameTexts();
  teams::Slots().InjuryText.clear();
  p.GameScreenShown = "N";
  p.SideControl[1] = "H";
  p.SideControl[2] = "H";
  for (int side = 1; side <= 2; ++side) game.LoadTeam(p.GameTeam[side], side);
  game.PrepareScheduledGame(record.NeutralIce == 1 && p.SelectedGame > 0);
  game.InitNewGame();
  RunLink(Link::QVGAMEsetup);
  game.StartGame();
  // A watched game of two computer sides is played on the game screen too.
  if (p.SideControl[1] == "H" || p.SideControl[2] == "H" || game.GameGoesOn()) {
    p.GameLaunchFlag = 1;
    RunLink(Link::QvGamescreen);
    season::Season().AnyGamesMarked = "N";
  }
  ReloadSchedule();
  p.NewsStale = "Y";
  p.GameInProgress = "N";
  refresh();
}

}  // namespace app
