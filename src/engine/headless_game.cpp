#include "engine/headless_game.h"

#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/play_observer.h"
#include "engine/playbox/playbox.h"
#include "league/program_state.h"
#include "teams/display_names.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace engine {

namespace {
// The play box returns only at a human decision, a pause or the game's end;
// a computer game that keeps returning without ending is a fault, not a
// reason to loop for ever.
constexpr int MaxPlayBoxCalls = 100;
}  // namespace

void PrepareNewGame(int visitors, int home, const std::string& visitorsControl, const std::string& homeControl) {
  league::ProgramState& program = league::Program();
  program.GameInProgress = "N";
  program.GameScreenShown = "N";
  program.SideControl = {"C", visitorsControl, homeControl};
  program.GameTeam = {0, visitors, home};
  teams::Slots().InjuryText.clear();
  // A playoff game is played on its series' date; the loads would move the
  // date to the teams' next season game.
  const bool playoff = program.PlayoffGame == "Y"sv;
  const int month = program.TodayMonth, day = program.TodayDay, calendarMonth = program.SelectedMonth,
            year = program.TodayYear;
  teams::LoadTeam(visitors, 1);
  teams::LoadTeam(home, 2);
  if (playoff) {
    program.TodayMonth = month;
    program.TodayDay = day;
    program.SelectedMonth = calendarMonth;
    program.TodayYear = year;
  }
  // The game's names, as a load for a game builds them: the play-by-play
  // and the event log name players by them.
  teams::BuildPlayerDisplayNames(1);
  teams::BuildPlayerDisplayNames(2);
  GameState& g = Game();
  g.GameOver = "N";
  g.GameStopFlag = "N";
  g.PendingAction = "NONE";
  InitNewGame();
}

HeadlessGameResult PlayGameWithoutDisplay(int visitors, int home, const std::function<void()>& setUpDone) {
  league::ProgramState& program = league::Program();
  PrepareNewGame(visitors, home, "C", "C");
  if (setUpDone) setUpDone();
  if (PlayObserver* observer = ActivePlayObserver()) observer->GameStarting();
  GameState& g = Game();
  g.NoDisplay = 1;
  StartGame();
  HeadlessGameResult result = FinishGameWithoutDisplay();
  ++result.PlayBoxCalls;  // StartGame's own
  program.GameInProgress = "N";
  return result;
}

HeadlessGameResult FinishGameWithoutDisplay() {
  GameState& g = Game();
  g.NoDisplay = 1;
  HeadlessGameResult result;
  const league::ProgramState& program = league::Program();
  while (g.GameOver != "Y"sv && result.PlayBoxCalls < MaxPlayBoxCalls - 1) {
    // The zoom-ahead's end (also in the game's start) handed the sides
    // back: nobody plays them here.
    if (g.StopRequest == 1 && (program.SideControl[1] != "C"sv || program.SideControl[2] != "C"sv)) {
      g.NoDisplay = 0;
      // The screen's Continue clears the stop and builds the next play box.
      g.PauseCaption = "Continue";
      g.PauseGreen = 1;
      g.PauseVisible = 1;
      result.HandedBack = true;
      break;
    }
    g.StopRequest = 0;
    SetPlayBox();
    ++result.PlayBoxCalls;
  }
  result.Finished = g.GameOver == "Y"sv;
  return result;
}

}  // namespace engine
