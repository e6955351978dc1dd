/*
 * Carries out the steps of a game launch by moving values between the engine, the game screen, the
 * box files and the program's shared state; the link object itself holds no data. A resume calls
 * LoadBoxScore twice: first without restoring, to learn which teams to load, then with restore
 * once they are loaded and InitNewGame has run. The HaltedGame it fills later feeds RestoreOnIce
 * and RestoreAttackerTables, and ResumeIceState comes last before the screen opens.
 */
#include "app/game_link/engine_game_link.h"

#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/lineups/lineups.h"
#include "engine/playbox/playbox.h"
#include "engine/state_screen.h"
#include "exchange/internet/session.h"
#include "exchange/internet/setup_messages.h"
#include "gamescreen/redraw/redraw.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamesetup/gamesetup_state.h"
#include "league/halted_game.h"
#include "league/program_state.h"
#include "postgame/box_file.h"
#include "postgame/box_load.h"
#include "postgame/postgame_state.h"
#include "ui/host.h"

namespace app {

namespace {

// The two tables index the ice in opposite order: position 3 of side 2 moves from h.OnIce(3, 2) to
// game.OnIce(2, 3). Sides, positions and units all count from 1.
void FillHaltedGame(const postgame::BoxFile& box, HaltedGame& game) {
  const postgame::BoxScoreHead& h = box.Score.Head;
  for (int side = 1; side <= 2; ++side) {
    game.Team[side] = h.Team[side];
    for (int position = 1; position <= 6; ++position) game.OnIce(side, position) = h.OnIce(position, side);
    for (int unit = 1; unit <= 30; ++unit) {
      for (int k = 1; k <= 3; ++k) game.LineChoiceB(k, side, unit) = h.LineChoiceB(k, side, unit);
      for (int k = 1; k <= 2; ++k) game.LineChoiceA(k, side, unit) = h.LineChoiceA(k, side, unit);
    }
  }
  for (int k = 1; k <= 6; ++k) {
    game.AttackerSpot[k] = h.AttackerSpot[k];
    game.BoxByteTableA[k] = h.BoxByteTableA[k];
  }
  game.PlayoffFlag = h.PlayoffGame.str();
  game.PlayoffSeries = h.PlayoffSeries;
  game.PlayoffGameNumber = h.PlayoffGameNumber;
  game.PlayoffRound = h.PlayoffRound;
  game.PlayoffFlags = h.PlayoffFlag;
}

void Refuse(const std::string& message) { ui::MsgBox(message, ui::vbOKOnly + ui::vbExclamation, "Resume Saved Game"); }

}  // namespace

void EngineGameLink::InitNewGame() { engine::InitNewGame(); }

void EngineGameLink::StartGame() {
  engine::GameState& g = engine::Game();
  league::ProgramState& p = league::Program();
  engine::StartGame();
  // Without display nothing else will play the game: it is played here to
  // its end and posted.
  if (g.NoDisplay != 1 || g.GameOver == "Y") return;
  // On failure the game stops counting as in progress; on success this line leaves the flag alone.
  if (!gamesetup::FinishUnshownGame()) p.GameInProgress = "N";
}

// Asked after StartGame to decide whether a game of two computer sides still needs the game
// screen.
bool EngineGameLink::GameGoesOn() const {
  const engine::GameState& g = engine::Game();
  return league::Program().GameInProgress == "Y" && g.GameOver != "Y" && g.NoDisplay == 0;
}

// Runs before InitNewGame in a launch. StartGame and GameGoesOn both read GameOver and NoDisplay,
// so values left by an earlier game must not reach them.
void EngineGameLink::ClearGameTexts() {
  engine::GameState& g = engine::Game();
  g.GameOver = "N";
  g.GameStopFlag = "N";
  engine::ShownGame().PbpLabelOffset = 0;
  postgame::Post().GameNoteText.clear();
  g.EjectionText.clear();
  engine::ShownGame().NoRinkPictures = 0;
  g.NoDisplay = 0;
  g.PendingAction = "NONE";
}

// With anyName false no file is read and the general refusal is shown. A refusal leaves the
// caller's HaltedGame untouched.
bool EngineGameLink::LoadBoxScore(bool anyName, bool restore, HaltedGame& game) {
  const std::string name = league::TrimText(league::Program().BoxFileName);
  std::string error;
  // Only a halted game is resumed: a finished game's box would be posted twice.
  auto box = anyName ? postgame::ReadHaltedGame(name, error) : std::nullopt;
  if (!box) {
    Refuse(error.empty() ? "\"" + name + "\" is not a saved game of this league." : error);
    return false;
  }
  FillHaltedGame(*box, game);
  if (!restore) return true;
  postgame::RestoreGameFromBox(*box, true);
  return true;
}

void EngineGameLink::SendGameToClient() { exchange::SendGameSetup(exchange::TheSession()); }

// Call it after the last InitNewGame, or the resumed mark can be lost.
void EngineGameLink::MarkResumed() {
  engine::ShownGame().ResumedGame = "Y";
  league::HaltLabels().ResumedFile = league::TrimText(league::Program().BoxFileName);
  gamescreen::View().PregameRosterShown[1] = 1;
  gamescreen::View().PregameRosterShown[2] = 1;
}

void EngineGameLink::SelectUnits(int side) {
  engine::SelectUnitsForSituation(side);
  engine::ApplyGamePlanAdjustments();
}

// Called after SelectUnits for the same side, so the six players from the box replace the engine's
// own choice.
void EngineGameLink::RestoreOnIce(const HaltedGame& game, int side) {
  for (int position = 1; position <= 6; ++position) engine::Game().OnIce(position, side) = game.OnIce(side, position);
}

void EngineGameLink::RestoreAttackerTables(const HaltedGame& game) {
  engine::GameState& g = engine::Game();
  for (int k = 1; k <= 6; ++k) {
    g.AttackerSpot[k] = game.AttackerSpot[k];
    g.ShooterStars[k] = game.BoxByteTableA[k];
  }
}

void EngineGameLink::ResumeIceState() {
  engine::GameState& g = engine::Game();
  // The game screen's copy of the situation, with the puck side it goes with.
  gamescreen::View().SavedIceState = g.IceState;
  gamescreen::View().SavedPuckSide = g.PuckSide;
  // Changed only after the screen has its copy, which therefore keeps the CONTINUE text while the
  // engine goes on from DEFENSE-ZONE.
  if (g.IceState.starts_with("CONTINUE")) g.IceState = "DEFENSE-ZONE";
}

void EngineGameLink::PrepareScheduledGame(bool neutralIce) {
  engine::GameState& g = engine::Game();
  g.PuckSide = 1;
  g.OtherSide = 2;
  g.IceState = "OFFENSE";
  g.NeutralIce = neutralIce ? "Y" : "N";
  // The replays of the game shown before are no replays of this one.
  if (gamescreen::GameScreenExists()) gamescreen::GameScreenForm().ReplayList.Clear();
}

void EngineGameLink::AfterResumedGameScreen() {
  // A screen closed for good took its game with it: nothing is left to box.
  if (!gamescreen::GameScreenExists()) return;
  engine::GameState& g = engine::Game();
  // A finished game's loop would only offer a watched game's pause again,
  // on a screen nobody sees.
  auto box = [&g] {
    if (g.GameOver != "Y") engine::SetPlayBox();
    gamescreen::RefreshGameScreen();
  };
  // The lambda holds the game by reference, so GameOver is read afresh on each call: if the first
  // call ends the game, the second only redraws.
  box();
  gamescreen::GameScreenForm().ClickToShootCommand.SetVisible(false);
  box();
}

EngineGameLink& TheEngineGameLink() {
  static EngineGameLink link;
  return link;
}

}  // namespace app
