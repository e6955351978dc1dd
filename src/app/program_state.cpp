/*
 * Returns the shared state of the program's modules to its start values by calling their reset
 * functions in a fixed order, from the league data to the application's own state. It keeps no
 * state itself.
 */
#include "app/program_state.h"

#include "app/app_state.h"
#include "engine/engine_state.h"
#include "gamescreen/window/game_screen_port.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamescreen/video/narrator_table.h"
#include "gamescreen/view_state.h"
#include "gamesetup/game_options_window.h"
#include "gamesetup/gamesetup_state.h"
#include "league/league_state.h"
#include "players/players_state.h"
#include "players/windows/editors/ratings_window.h"
#include "season/season_state.h"
#include "season/season_windows.h"
#include "postgame/postgame_state.h"
#include "reports/game_logs/game_log_windows.h"
#include "reports/leaders/leader_board_window.h"
#include "reports/leaders/leaders_by_date.h"
#include "reports/pipeline/report_router.h"
#include "reports/league_reports/league_reports_window.h"
#include "teams/teams_state.h"

// A module that gains shared state needs its reset called here, or its values carry over from one
// test fixture to the next.
void ResetProgramState() {
  league::ResetLeagueState();
  players::ResetPlayersModuleState();
  playerwindows::ResetRatingsWindow();
  teams::ResetTeamsModuleState();
  engine::ResetEngineModuleState();
  gamesetup::ResetGameSetupState();
  gamesetup::ResetGameSetupWindows();
  season::ResetSeasonState();
  season::ResetSeasonWindows();
  postgame::ResetPostgameState();
  reports::ResetReportRouter();
  reports::ResetLeagueReportWindows();
  reports::ResetLeaderBoardWindow();
  reports::ResetLeadersByDateWindow();
  reports::ResetPlayerGameLogsWindow();
  reports::ResetTeamGameLogsWindow();
  gamescreen::ResetViewState();
  gamescreen::ResetGameScreen();
  gamescreen::ResetNarratorTable();
  // Puts something in place instead of clearing it, and so comes after the engine and game screen
  // resets.
  gamescreen::InstallPlayRecording();
  app::ResetAppState();
}
