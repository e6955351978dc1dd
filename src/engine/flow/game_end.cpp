// The end of a game: the final line and score sentence, the series line of
// a playoff game, and the hand-back after a simulate-ahead run. Posting the
// game to the league is not part of the engine: the final state stays in
// Game() for the game-end processing.
#include "engine/flow/flow.h"
#include "engine/flow/flow_util.h"
#include "engine/engine.h"
#include "engine/game_end_port.h"
#include "engine/internet_calls.h"
#include "engine/lineups/lineups.h"
#include "engine/playbox/playbox.h"
#include "engine/play_observer.h"
#include "engine/screen_port.h"
#include "league/dice.h"
#include "league/halted_game.h"
#include "league/internet_game.h"
#include "league/playoff_file.h"

using namespace std::string_view_literals;

namespace engine {

using namespace flow;

namespace {

// Winner and loser of a finished game (0 and 0 in a tie).
void SetDecision() {
  GameState& g = Game();
  g.ShootoutBonus.Fill(0);
  if (g.ShootoutGoals[1] > 0 || g.ShootoutGoals[2] > 0)
    g.ShootoutBonus[g.ShootoutGoals[1] > g.ShootoutGoals[2] ? 1 : 2] = 1;
  const int home = g.Goals[2] + g.ShootoutGoals[2], visitors = g.Goals[1] + g.ShootoutGoals[1];
  const bool decided = home != visitors || g.ShootoutBonus[1] + g.ShootoutBonus[2] > 0;
  int first = home > visitors ? 2 : 1;
  if (g.ShootoutBonus[2] == 1 && home == visitors) first = 2;
  g.WinnerSide = decided ? first : 0;
  g.LoserSide = decided ? Other(first) : 0;
}

void WriteFinalLine();

void FinalLine() {
  GameState& g = Game();
  league::Program().MessageText = "Game Over";
  // The decision stands even when the end of the period already wrote the line.
  SetDecision();
  // The end of the period may have written the line already: it then keeps
  // its sentence and only takes the final sound and side below.
  if (g.PlayTextCount < 1 || g.PlayText[g.PlayTextCount] != "Game Over"sv) WriteFinalLine();
  g.StepSound[g.PlayTextCount] = g.Goals[2] > g.Goals[1] ? 99 : 10;
  g.PlayTextSide[g.PlayTextCount] = 0;
}

void WriteFinalLine() {
  GameState& g = Game();
  AddPlayText("Game Over", g.PlayTextSide[std::min(g.PlayTextCount + 1, 100)]);
  const bool tied = g.Goals[1] == g.Goals[2];
  std::string prefix = " the final score , ";
  if (tied) {
    prefix = " at the end of regulation , the score , ";
    if (g.Period > RegulationPeriods()) prefix = " at the end of overtime , the score , ";
    if (g.Period > RegulationPeriods() && !IsPlayoff() && league::Rules().OvertimeLength == 0)
      prefix = " the final score , ";
  }
  // A tie names no winner: the sentence reads visitors first.
  const int first = g.WinnerSide != 0 ? g.WinnerSide : 1;
  std::string sentence = prefix;
  for (int side : {first, Other(first)})
    sentence += " " + CityName(side) + " " + NumText(g.Goals[side] + g.ShootoutBonus[side]) + " , ";
  g.SpokenSummaryText = sentence;
}

}  // namespace

void EndGame() {
  GameState& g = Game();
  if (g.GameOver != "Y"sv || g.GameStopFlag == "Y"sv) return;
  if (g.ShootoutRound < 2) {
    FinalLine();
    if (IsPlayoff()) AnnounceSeriesStatus();
    ShowPlayResult();
  } else if (g.WinnerSide == 0) {
    // A shootout always has a winner: the side with more shootout goals.
    g.WinnerSide = g.Goals[2] + g.ShootoutGoals[2] > g.Goals[1] + g.ShootoutGoals[1] ? 2 : 1;
    g.LoserSide = Other(g.WinnerSide);
  }
  if (PlayObserver* observer = ActivePlayObserver()) observer->GameEnded();
  // The league posts the game with its own records, not the other computer's.
  if (league::HostsInternetGame()) HostGameEnds();
  // The three stars and the posting of the game into the league (nothing
  // without the game-end processing installed: the benchmark, engine tests).
  GameEnd().SelectStars();
  GameEnd().PostGame();
  // A posted game's saves go with it (resumed, it would be posted twice); an
  // exhibition posts nothing, and its saves stay.
  if (league::Program().GameType != "E"sv) league::DeleteHaltedFilesOfThisGame();
  league::ProgramState& program = league::Program();
  // The final state goes before the end: it ends the client's game.
  if (league::HostsInternetGame()) {
    SendUpdate();
    SendGameDone();
  }
  if (g.NoDisplay == 0) {
    Screen().ShowGameOver();
    g.StopRequest = 0;
  }
  g.GameStopFlag = "Y";
  // Games the season console plays unattended return quietly to it.
  // The console's hold on a posted game shows nothing either; the word is
  // this game's alone.
  const bool show = program.SkipGameOverWindow != 1 &&
                    (program.GameBoxFlag != "Y"sv || program.GameLaunchFlag == 1 || IsPlayoff() ||
                     (program.AutoPlayActive == 0 && g.NoDisplay == 1));
  program.SkipGameOverWindow = 0;
  if (show) {
    g.NoDisplay = 0;
    Screen().ShowGameResult();
    program.GameInProgress = "N";
    program.NewsStale = "Y";
    program.GameLaunchFlag = 0;
    program.GameEndWordA = 0;
  }
}

void AnnounceSeriesStatus() {
  GameState& g = Game();
  league::ProgramState& program = league::Program();
  const league::PlayoffRecord& bracket = league::Playoffs().Bracket;
  const int series = program.PlayoffSeries, round = program.PlayoffRound;
  if (series < 0 || series > 15 || round < 1 || round > 4) return;
  const int winnerSide = g.Goals[2] + g.ShootoutGoals[2] > g.Goals[1] + g.ShootoutGoals[1] ? 2 : 1;
  const bool winnerIsFirst = GameTeamOf(winnerSide) == bracket.TeamA[series];
  const std::string winner = CityName(winnerSide), loser = CityName(Other(winnerSide));
  const std::string first = winnerIsFirst ? winner : loser, second = winnerIsFirst ? loser : winner;
  int w1 = bracket.TeamAWins[series], w2 = bracket.TeamBWins[series];
  (winnerIsFirst ? w1 : w2) += 1;
  const int n = bracket.WinsNeeded[round];
  const int winnerWins = winnerIsFirst ? w1 : w2;
  std::string line;
  if (w1 == w2) {
    line = "the series is tied at " + std::to_string(w1);
    if (w1 == n - 1) line += "!";
  } else if (winnerWins == n - 1) {
    line = winner + " is one win away" + (round == 4 ? " from the Cup" : "") + "!";
  } else if (winnerWins == n) {
    int r = league::RandomInt(10);
    if (round == 4)
      line = winner + (r <= 4 ? " wins the Championship!" : " wins the Cup!");
    else
      line = winner + (r <= 4 ? " wins the series!" : " moves on!");
  } else {
    const bool firstLeads = w1 > w2;
    line = (firstLeads ? first : second) + " leads the series " + std::to_string(std::max(w1, w2)) + "-" +
           std::to_string(std::min(w1, w2));
  }
  AddPlayText(line, 0);
  program.MessageText = line;
}

void EndSimulateAhead() {
  league::ProgramState& program = league::Program();
  auto& control = program.SideControl;
  const GameState& g = Game();
  for (int side = 1; side <= 2; ++side)
    if (!g.SavedSideControl[side].empty()) control[static_cast<std::size_t>(side)] = g.SavedSideControl[side];
  if (control[1] == "C"sv && control[2] == "C"sv) control[1] = control[2] = "H";
  RefreshTeamLabelCaptions();
  if (g.NoDisplay == 0) Screen().ShowGameScreen();
  Screen().Refresh();
  // The run drew the lines panel last at its last faceoff; the changes made
  // since would leave it naming players no longer on the ice, also when the
  // computer has the puck at the stop.
  if (g.NoDisplay == 0) DisplayCoachedGameLinesAfterRun();
}

}  // namespace engine
