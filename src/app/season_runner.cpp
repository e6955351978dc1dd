/*
 * Lets the season code play scheduled games through the engine without a display and read box
 * scores. InstallSeasonRunner registers the runner; a method that fails returns false and leaves a
 * sentence in message.
 */
#include "app/season_runner.h"

#include <exception>

#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "postgame/box_load.h"
#include "postgame/box_score_text.h"

namespace app {

bool EngineGameRunner::PlayWithoutDisplay(int game, std::string& message) {
  league::ScheduleState& sked = league::ScheduleTables();
  // Checked before Schedule is indexed; games count from 1.
  if (game < 1 || game > sked.ScheduleCount) {
    message = "Game " + std::to_string(game) + " is not in the schedule.";
    return false;
  }
  const league::GameRecord& record = sked.Schedule[game];
  const int visitors = record.Team[1], home = record.Team[2];
  if (!league::TeamInUse(visitors) || !league::TeamInUse(home) || visitors == home) {
    message = "Game " + std::to_string(game) + " does not name two teams of the league.";
    return false;
  }
  league::ProgramState& program = league::Program();
  // Set before the engine starts, and not put back here afterwards, even when the game fails.
  program.SelectedGame = game;
  program.GameType = "L";
  program.PlayoffGame = record.PlayoffFlag.str() == "Y" ? "Y" : "N";
  program.GameBoxFlag = "Y";  // the game is the schedule entry chosen
  try {
    if (!engine::PlayGameWithoutDisplay(visitors, home).Finished) {
      message = "Game " + std::to_string(game) + " did not come to an end and was not posted.";
      return false;
    }
  } catch (const std::exception& e) {
    message = "Game " + std::to_string(game) + " could not be played: " + e.what();
    return false;
  }
  // A finished game is not enough: its schedule entry must read "P" afterwards to count as posted.
  if (sked.Schedule[game].Status.str() != "P") {
    message = "Game " + std::to_string(game) + " was played but could not be posted.";
    return false;
  }
  return true;
}

bool EngineGameRunner::PlayOnScreen(int, std::string& message) {
  message = season::NotAvailableText("The game screen");
  return false;
}

bool EngineGameRunner::LoadBoxScore(const std::string& boxFile, std::vector<std::string>& lines,
                                    std::string& message) {
  std::string error;
  // lines is replaced before the error is looked at, so the caller's earlier text is lost on
  // failure too.
  lines = postgame::BoxReportLines(boxFile, error);
  if (!error.empty()) {
    message = error;
    return false;
  }
  return true;
}

bool EngineGameRunner::BoxScoreOfGameInProgress(std::vector<std::string>& lines, std::string&) {
  lines = postgame::BoxScoreLines();
  return true;
}

void InstallSeasonRunner() {
  // Static because SetRunner is given its address, which must stay valid after this function
  // returns.
  static EngineGameRunner runner;
  season::SetRunner(&runner);
}

}  // namespace app
