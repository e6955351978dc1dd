#include "app/season_runner/season_runner.h"

#include <exception>

#include "app/game_link/game_launch.h"
#include "app/main_window/linked_windows.h"
#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "engine/playbox/playbox.h"
#include "gamescreen/presentation/now_playing.h"
#include "gamescreen/redraw/redraw.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamesetup/game_options_window.h"
#include "gamesetup/gamesetup_state.h"
#include "league/record_file.h"
#include "league/league_lock.h"
#include "league/playoff_file.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "postgame/box_load.h"
#include "postgame/box_score_text.h"
#include "postgame/box_store.h"
#include "postgame/injuries_highlights.h"
#include "postgame/post_game.h"
#include "postgame/postgame_state.h"
#include "reports/pipeline/report_router.h"
#include "season/console/console_window.h"
#include "season/playoffs/playoffs.h"
#include "season/season_state.h"
#include "season/season_windows.h"
#include "season/schedule/schedule_order.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"

namespace app {

namespace {

// A league another copy of the program holds (or one that could not be
// locked) is not played here: its postings would be refused. False with the
// message then.
bool LeagueTakesPostings(std::string& message) {
  message = league::LeagueWriteRefusal(league::ToPath(league::Program().LeagueFolder));
  return message.empty();
}

// The schedule record `game` when it names two teams of the league; null
// with the message otherwise.
const league::GameRecord* PlayableGame(int game, std::string& message) {
  if (!LeagueTakesPostings(message)) return nullptr;
  league::ScheduleState& sked = league::ScheduleTables();
  if (game < 1 || game > sked.ScheduleCount) {
    message = "Game " + std::to_string(game) + " is not in the schedule.";
    return nullptr;
  }
  const league::GameRecord& record = sked.Schedule[game];
  const int visitors = record.Team[1], home = record.Team[2];
  if (!league::TeamInUse(visitors) || !league::TeamInUse(home) || visitors == home) {
    message = "Game " + std::to_string(game) + " does not name two teams of the league.";
    return nullptr;
  }
  league::ProgramState& program = league::Program();
  // Nothing of an earlier game's notes goes into this game's box score.
  postgame::Post().GameNoteText.clear();
  program.SelectedGame = game;
  program.GameType = "L";
  // A playoff game or not as the command that opened the console said: an
  // unplayed entry carries no playoff flag of its own. A playoff game
  // counts in the series its teams play.
  if (program.PlayoffGame == "Y") season::ClaimSeriesOfScheduledGame(visitors, home);
  program.GameBoxFlag = "Y";  // the game is the schedule entry chosen
  return &record;
}

// The series a scheduled playoff game claimed is its own: the next game
// claims its own, and no other launch finds it.
struct ScheduledGameScope {
  ~ScheduledGameScope() {
    league::ProgramState& program = league::Program();
    if (program.PlayoffGame != "Y") return;
    program.PlayoffSeries = 0;
    program.PlayoffRound = 0;
    program.PlayoffGameNumber = 0;
  }
};

// A failure after the posting's journal record stood: the game is posted.
std::string PostedButUnfinished(const std::string& game, const std::string& what) {
  return game + " was played and posted, but what follows its posting could not be finished: " + what +
         ". The posting stands; it is finished the next time the league is opened where its files can be written.";
}

bool Posted(int game, std::string& message, std::uint64_t committed) {
  if (league::ScheduleTables().Schedule[game].Status.str() == "P") return true;
  message = league::PostingsCommitted() != committed
                ? PostedButUnfinished("Game " + std::to_string(game), "the schedule was not brought up to date")
                : "Game " + std::to_string(game) + " was played but could not be posted.";
  return false;
}

// The game of GameTeam through the game options window, where the person
// may hand sides to the computer, and on the game screen while a person
// coaches or watches. A playoff game the computer coaches on both sides
// without being watched is played without display. A computer game the
// console's "Regular" mode shows (`watched`) goes to the game screen without
// the options window. True when it ended.
bool PlayThroughGameOptions(bool playoff, bool watched = false) {
  league::ProgramState& program = league::Program();
  engine::GameState& g = engine::Game();
  gamesetup::GameSetupState& gs = gamesetup::GameSetup();
  gs.ZoomLocked = 1;
  g.PendingAction = "NONE";
  teams::Slots().GamePlayers.Fill(league::PlayerRecord{});
  teams::Slots().InjuryText.clear();
  program.GameInProgress = "Y";
  program.GameScreenShown = "N";
  g.GameOver = "N";
  g.GameStopFlag = "N";
  if (playoff || watched) g.NoDisplay = 0;
  for (int side = 1; side <= 2; ++side) teams::LoadTeam(program.GameTeam[static_cast<std::size_t>(side)], side);
  gs.InitNewGame();
  if (!watched) gamesetup::ShowGameOptions();
  gs.ZoomLocked = 0;
  engine::StartGame();
  if (playoff && program.SideControl[1] == "C" && program.SideControl[2] == "C" &&
      league::Settings().ProgramSetup.InstantPlay != 1)
    g.NoDisplay = 1;
  if (g.NoDisplay == 1 && g.GameOver != "Y") engine::FinishGameWithoutDisplay();
  if (g.GameStopFlag == "N" && (!playoff || g.GameOver != "Y")) {
    program.GameLaunchFlag = 1;
    RunLink(Link::QvGamescreen);
  }
  return g.GameOver == "Y";
}

}  // namespace

bool EngineGameRunner::PlayOnItsDate(int game, std::string& message) {
  league::ProgramState& p = league::Program();
  const league::GameRecord& entry = league::ScheduleTables().Schedule[game];
  // The year too: the box header prints it.
  SetLeagueDateOf(entry);
  p.GameInProgress = "Y";
  p.GameScreenShown = "N";
  return PlayWithoutDisplay(game, message);
}

bool EngineGameRunner::PlayWithoutDisplay(int game, std::string& message) {
  const ScheduledGameScope scope;
  const league::GameRecord* record = PlayableGame(game, message);
  if (!record) return false;
  const std::uint64_t committed = league::PostingsCommitted();
  try {
    if (!engine::PlayGameWithoutDisplay(record->Team[1], record->Team[2]).Finished) {
      message = "Game " + std::to_string(game) + " did not come to an end and was not posted.";
      return false;
    }
  } catch (const std::exception& e) {
    message = league::PostingsCommitted() != committed
                  ? PostedButUnfinished("Game " + std::to_string(game), e.what())
                  : "Game " + std::to_string(game) + " could not be played: " + e.what();
    return false;
  }
  return Posted(game, message, committed);
}

bool EngineGameRunner::PlayPlayoffGameWithoutDisplay(std::string& message, const std::function<void()>& setUpDone) {
  if (!LeagueTakesPostings(message)) return false;
  league::ProgramState& program = league::Program();
  const int visitors = program.GameTeam[1], home = program.GameTeam[2];
  if (!league::TeamInUse(visitors) || !league::TeamInUse(home) || visitors == home) {
    message = "The playoff game does not name two teams of the league.";
    return false;
  }
  const int before = league::Playoffs().Bracket.TeamAWins[program.PlayoffSeries] +
                     league::Playoffs().Bracket.TeamBWins[program.PlayoffSeries];
  const std::uint64_t committed = league::PostingsCommitted();
  try {
    if (!engine::PlayGameWithoutDisplay(visitors, home, setUpDone).Finished) {
      message = "The playoff game did not come to an end and was not posted.";
      return false;
    }
  } catch (const std::exception& e) {
    message = league::PostingsCommitted() != committed ? PostedButUnfinished("The playoff game", e.what())
                                                       : std::string("The playoff game could not be played: ") + e.what();
    return false;
  }
  const league::PlayoffRecord& b = league::Playoffs().Bracket;
  if (b.TeamAWins[program.PlayoffSeries] + b.TeamBWins[program.PlayoffSeries] != before + 1) {
    message = "The playoff game was played but could not be posted.";
    return false;
  }
  return true;
}

bool EngineGameRunner::PlayPlayoffGameOnScreen(std::string& message) {
  if (!LeagueTakesPostings(message)) return false;
  league::ProgramState& program = league::Program();
  const int visitors = program.GameTeam[1], home = program.GameTeam[2];
  if (!league::TeamInUse(visitors) || !league::TeamInUse(home) || visitors == home) {
    message = "The playoff game does not name two teams of the league.";
    return false;
  }
  // Both sides are the person's until the options window says otherwise.
  program.SideControl = {"C", "H", "H"};
  const bool ended = PlayThroughGameOptions(true);
  if (!ended) message = season::PlayoffUnfinishedText;
  return ended;
}

bool EngineGameRunner::GameJoinable() const {
  const engine::GameState& g = engine::Game();
  // A game the console played to its end is over too: joining it would
  // post it a second time.
  if (g.GameOver == "Y") return false;
  return !(g.Goals[1] != g.Goals[2] && g.PeriodEndingFlag == 1 && g.Period >= 4);
}

bool EngineGameRunner::JoinGameInProgress() {
  if (!GameJoinable()) return false;
  engine::GameState& g = engine::Game();
  league::ProgramState& p = league::Program();
  p.SideControl = {"", "H", "H"};
  p.GameScreenShown = "Y";
  g.GameStopFlag = "N";
  g.NoDisplay = 0;
  if (!ui::FormShown("QvGamescreen")) {
    p.GameLaunchFlag = 1;
    // Joined from a hold, the game is in the middle of the console's play:
    // on the screen it is played as a game of its own.
    const engine::FreshPlayLoop onScreen;
    // The screen, shown for a game already under way, opens no play of its
    // own: the rink, the redraw and the play box come first.
    gamescreen::GameScreenForm();
    gamescreen::LoadRinkPicture();
    gamescreen::RefreshGameScreen();
    engine::SetPlayBox();
    season::Season().NowPlayingHold = 0;
    RunLink(Link::QvGamescreen);
    p.GameLaunchFlag = 1;
  }
  return true;
}

bool EngineGameRunner::PlayOnScreen(int game, std::string& message) {
  league::ProgramState& program = league::Program();
  const ScheduledGameScope scope;
  const league::GameRecord* record = PlayableGame(game, message);
  if (!record) return false;
  // A watched computer game is played on the game screen alone.
  const bool watched = program.SideControl[1] == "C" && program.SideControl[2] == "C";
  program.GameTeam = {0, record->Team[1], record->Team[2]};
  const std::uint64_t committed = league::PostingsCommitted();
  if (!PlayThroughGameOptions(false, watched)) {
    program.GameInProgress = "N";
    return false;  // the user has been told why
  }
  return Posted(game, message, committed);
}

bool EngineGameRunner::LoadBoxScore(const std::string& boxFile, std::vector<std::string>& lines,
                                    std::string& message) {
  std::string error;
  lines = postgame::BoxReportLines(boxFile, error);
  if (!error.empty()) {
    // A refused name has beeped: there is nothing to tell.
    message = error == postgame::BoxNameRefused ? "" : error;
    return false;
  }
  return true;
}

void EngineGameRunner::ShowReport(const std::string&) { reports::StatReport(); }

bool EngineGameRunner::BoxScoreOfGameInProgress(std::vector<std::string>& lines, std::string&) {
  // Stored as "Temp.box" in the league folder, from which the viewer's box
  // screen reads it; a box that cannot hold the game is told by the store.
  postgame::WriteBoxScoreText();
  lines = postgame::Post().BoxTextLines;
  return postgame::SaveBoxScore("Temp.box");
}

void InstallSeasonRunner() {
  static EngineGameRunner runner;
  season::SetRunner(&runner);
  postgame::NowPlayingFinal() = [] {
    if (!season::ConsoleExists() || !season::ConsoleWindow().Visible()) return;
    season::QVAUTOPLAY& console = season::ConsoleWindow();
    console.QuarterLabel.SetCaption("F");
    console.ClockLabel.SetCaption("0:00");
    console.QuarterLabel.Refresh();
    console.ClockLabel.Refresh();
  };
  postgame::PostedGameHold() = gamescreen::HoldPostedGame;
  // A posted game's highlights show on the console's grid while it is on screen.
  postgame::HighlightShown() = [](const std::string& text) {
    if (season::ConsoleExists() && season::ConsoleWindow().Visible()) season::ConsoleWindow().ShowNewHighlight(text);
  };
}

}  // namespace app
