// What the game screen does when it becomes active (a game's showing begins,
// or a window opened over it closed), when its background is clicked or
// crossed, and when the user closes it in the middle of a game.
#include <cmath>
#include <exception>

#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/internet_calls.h"
#include "engine/lineups/lineups.h"
#include "engine/playbox/playbox.h"
#include "engine/state_screen.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamesetup/game_options_window.h"
#include "gamesetup/gamesetup_state.h"
#include "gamesetup/quick_game_chooser.h"

#include "gamescreen/window/game_screen_port.h"
#include "gamescreen/redraw/redraw.h"
#include "gamescreen/view_state.h"
#include "league/halted_game.h"
#include "league/internet_game.h"
#include "league/rules_file.h"
#include "league/program_state.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "season/season_state.h"
#include "teams/roster/roster_window.h"
#include "ui/colour.h"
#include "ui/host.h"

namespace gamescreen {

namespace {

using engine::Game;
using engine::GameState;

std::string City(int side) {
  const int team = league::Program().GameTeam.at(static_cast<std::size_t>(side));
  return league::Trim(league::Teams().LeagueTeams[team >= 1 && team <= 288 ? team : 0].City.str());
}

// Stores the game in progress as a halted game; the file's name, or "" when
// nothing could be written.
std::string SaveHalted() {
  const GameState& g = Game();
  league::HaltedGameInput in;
  // A game left while it runs towards a simulate-ahead target or without
  // display is abandoned: the store writes nothing then.
  in.PendingAction = g.PendingAction;
  in.NoDisplay = g.NoDisplay;
  in.Period = static_cast<league::Integer>(g.Period);
  in.ClockSeconds = g.ClockSeconds;
  in.Goals = {0, static_cast<league::Integer>(g.Goals(1)), static_cast<league::Integer>(g.Goals(2))};
  try {
    return league::SaveHaltedGame(in);
  } catch (const std::exception&) {
    return "";
  }
}

// An engine step is on the stack: a command's step or a play being shown.
bool EngineMidPlay() { return View().CommandRunning || Game().RunPlayDepth > 0; }

}  // namespace

void QvGamescreen::Form_Activate() {
  // A roster window shown from here returns into this same activation (an
  // activation is not entered twice): the next human side's roster follows.
  for (int k = 0; k < 3; ++k)
    if (!ActivateOnce()) return;
}

// One pass of the activation; true when it stopped to show a roster window
// and should run again.
bool QvGamescreen::ActivateOnce() {
  GameState& g = Game();
  league::ProgramState& p = league::Program();
  // The auto-play console and the game end wait no longer.
  season::Season().NowPlayingHold = 0;
  if (engine::ShownGame().PlayFlagC == 1) return false;
  if (Visible()) {
    IceImage.SetVisible(true);
    if (Width() > 500 && Height() > 500) LineupTab.SetTabHeight(LineupTab.Height() * 300 / 2694);
    if (ClickToShootCommand.Visible()) return false;
    InternetResetGameScreenMenu.SetEnabled(league::HostsInternetGame());
    if (p.ScenarioGame == 1) {
      RefreshGameScreen();
      p.ScenarioGame = 0;
    }
    if (p.GameScreenShown == "Y") FocusPlayList();
    IcePicture.SetTop(ScoreboardPicture.Top() + ScoreboardPicture.Height() + 45);
    ChatFrame.Move(IcePicture.Left(), IcePicture.Top());
    PauseCommand.Move((IcePicture.Width() - PauseCommand.Width()) / 2,
                      IcePicture.Height() - 1.5 * PauseCommand.Height());
    // A zoom-ahead that reached its target unseen hands the game over here:
    // its stop waits for Continue.
    if (g.StopRequest == 1 && g.PauseVisible == 1 && g.PauseCaption == "Continue") {
      PauseCommand.SetCaption(g.PauseCaption);
      PauseCommand.SetBackColor(ui::vbGreen);
      PauseCommand.SetVisible(true);
    }
    VisitorMenu.SetCaption(City(1) + " Roster");
    HomeMenu.SetCaption(City(2) + " Roster");
    for (int k = 2; k <= kMarkers; ++k) {
      oLab[k].SetWidth(std::trunc(oLab[1].Width()));
      oLab[k].SetHeight(std::trunc(oLab[1].Height()));
      oLab[k].SetFontSize(std::trunc(oLab[1].FontSize()));
    }
    if (p.InternetClient == "Y" && View().ClientScreenRefreshed != 1) {
      View().ClientScreenRefreshed = 1;
      RefreshGameScreen();
    }
    ControlShape.SetWidth(ControlShape.Height());
    IcePicture.SetScaleHeight(IcePicture.Height());
    IcePicture.SetScaleWidth(IcePicture.Width());
  }
  if (engine::ShownGame().PlayFlagC == 1) return false;
  if (p.GameScreenShown != "Y") {
    if (g.NoDisplay == 0) engine::DisplayGameLines();
    if (!league::HostsInternetGame() && p.InternetClient != "Y") {
      for (int side = 1; side <= 2; ++side) {
        p.SideSlot = side;
        p.CurrentTeam = p.GameTeam.at(static_cast<std::size_t>(side));
        if (p.SideControl.at(static_cast<std::size_t>(side)) != "H" || View().PregameRosterShown[side] == 1 ||
            !GameScreenLinks().OpenWindow)
          continue;
        View().PregameRosterShown[side] = 1;
        RefreshGameScreen();
        p.SideSlot = side;
        p.CurrentTeam = p.GameTeam.at(static_cast<std::size_t>(side));
        for (int i = 0; i <= kPbpRows; ++i) {
          PbpLabel[i].SetCaption("");
          PbpLabel[i].SetVisible(false);
        }
        OpenLinkedWindow("QVROSTER");
        return true;
      }
    }
  }
  engine::ShownGame().ResumedGame = "N";
  const bool atStart = g.Period == 1 && g.ClockSeconds == league::Rules().PeriodMinutes * 60;
  if (league::Settings().ProgramSetup.DisplayPregameLineups == 1 && atStart && !teams::RosterWindowVisible() &&
      engine::ShownGame().PregameLineupsShown != "Y")
    DisplayStartingLineupPicture();
  else
    StartingLineupPicture.SetVisible(false);
  // A screen opened with no game under way runs nothing.
  if (p.GameScreenShown != "Y" && engine::ShownGame().PlayFlagC != 1 && p.GameInProgress == "Y") {
    RunStep([&] {
      engine::SetPlayBox();
      p.SideSlot = g.PuckSide;
      if (g.NoDisplay == 0) RefreshGameScreen();
      p.SideSlot = g.PuckSide;
      if (g.NoDisplay == 0) engine::DisplayGameLines();
    });
  }
  p.GameScreenShown = "Y";
  return false;
}

void QvGamescreen::Form_Click() { FocusPlayList(); }

void QvGamescreen::Form_MouseMove() {
  MouseOverPicture.SetVisible(false);
  MouseOverBoxPicture.SetVisible(false);
  LineupMouseOverPicture.SetVisible(false);
}

// The keyboard goes to the play commands' key list when a command may be given.
void QvGamescreen::FocusPlayList() {
  if (league::Program().GameInProgress == "N") return;
  const GameState& g = Game();
  if (Visible() && !gamesetup::ChooserWindowShown() && !gamesetup::GameOptionsWindowShown()) {
    if (g.PendingAction == "NONE" && g.GameOver != "Y" && g.NoDisplay == 0 && KeyPressList.ListCount() >= 1) {
      KeyPressList.SetListIndex(0);
      try {
        KeyPressList.SetFocus();
      } catch (const ui::ControlError&) {
        // Not focusable now; the next activation tries again.
      }
      KeyPressList.SetEnabled(true);
    }
    return;
  }
  // Hidden, or under the team choice or the preferences: no key counts.
  KeyPressList.SetEnabled(false);
  engine::ShownGame().KeyWaiting = 0;
}

void QvGamescreen::Refuse(const std::string& prompt, int buttons, const std::string& title) {
  ui::MsgBox(prompt, buttons, title);
  FocusPlayList();
}

void QvGamescreen::ResetClosedGame() {
  league::ProgramState& p = league::Program();
  View().ClosedGameResetDue = false;
  p.GameInProgress = "N";
  if (p.GameType == "E" && gamesetup::GameSetup().MixedFolderGame == "Y") {
    league::LoadSetup();
    league::LoadTeams();
  }
  engine::ShownGame().KeyWaiting = 0;
  // A game of this computer's own, closed while it hosts a call, leaves the
  // call waiting for its game.
  if (p.InternetHost != "Y" || league::HostsInternetGame()) {
    p.RemoteSlot = 0;
    engine::ShownGame().LocalSlotA = 0;
    engine::ShownGame().LocalSlotB = 0;
    p.InternetClient = "N";
    p.InternetHost = "N";
  }
  p.GameBoxFlag = "N";
  PauseCommand.SetVisible(false);
  PauseCommand.SetCaption("");
  p.GameLaunchFlag = 0;
  engine::InitNewGame();
  p.GameInProgress = "N";
}

void QvGamescreen::FinishClosedGame() {
  if (View().ClosedGameResetDue && Game().RunPlayDepth == 0) ResetClosedGame();
}

void QvGamescreen::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  // A window whose load failed closes without a question.
  if (!loadComplete_) return;
  GameState& g = Game();
  if (g.GameOver == "Y") return;
  if (ui::MsgBox("Are you sure?", ui::vbYesNo + ui::vbExclamation, "End The Game In Progress?") != ui::vbYes) {
    cancel = 1;
    return;
  }
  // The halted game is written first: when it cannot be, the user decides
  // whether the game is lost. A play being shown has its result and time
  // applied already, so the game is kept as it stands after that play.
  // A client's game is the host's to resume; its players are not this league's.
  const bool client = league::Program().InternetClient == "Y";
  const bool storable = !client && g.PendingAction == "NONE" && g.NoDisplay != 1;
  std::string saved = client ? std::string() : SaveHalted();
  if (storable && saved.empty() &&
      ui::MsgBox("The game could not be saved, so it cannot be resumed later. End it anyway?",
                 ui::vbYesNo + ui::vbExclamation, "End The Game In Progress?") != ui::vbYes) {
    cancel = 1;
    return;
  }
  if (!client && g.Period >= 2 && g.ClockSeconds == league::Rules().PeriodMinutes * 60) {
    league::HaltLabels().HaltTimeLabel = league::HaltTimeKeyword;
    SaveHalted();
  }
  // A client's game is run by the host: leaving it ends this computer's
  // part at once (its own records come back), so no later box revives it,
  // not even one that arrives before a deferred reset.
  if (client) engine::LeaveClientGame();
  // A host's game stopped here is stored and the call ends: the client
  // would otherwise wait for plays that never come.
  if (league::HostsInternetGame()) engine::LeaveHostGame();
  // The loop sees the stop and plays no further play; mid-play, the reset
  // would pull the game from under the engine, so it waits for the step.
  g.GameStopFlag = "Y";
  if (EngineMidPlay()) {
    View().ClosedGameResetDue = true;
    return;
  }
  ResetClosedGame();
}

void QvGamescreen::EndClientGame() {
  Game().GameStopFlag = "Y";
  if (EngineMidPlay())
    View().ClosedGameResetDue = true;
  else
    ResetClosedGame();
  Hide();
}

void QvGamescreen::Form_Unload(int& /*cancel*/) { UninstallGameScreenPort(); }

}  // namespace gamescreen
