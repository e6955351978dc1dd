// The game screen's menus and auxiliary commands: rosters, options, reports,
// simulate ahead, chat, manuals, replay and the goal music cut-off.
#include <filesystem>
#include "engine/state_screen.h"
#include "league/internet_game.h"
#include "ui/form_registry.h"

#include "engine/game_state.h"
#include "engine/internet_calls.h"
#include "engine/lineups/lineups.h"
#include "engine/playbox/play_commands.h"
#include "engine/playbox/playbox.h"
#include "gamescreen/panels/panels.h"
#include "gamescreen/redraw/redraw.h"
#include "gamescreen/video/translation_editor_window.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/program_state.h"
#include "league/setup_file.h"
#include "postgame/box_score_text.h"
#include "postgame/game_reports.h"
#include "teams/roster/roster_window.h"
#include "teams/strategy/strategy_window.h"
#include "ui/colour.h"
#include "ui/host.h"

namespace gamescreen {

namespace {

using engine::Game;
using engine::GameState;

// Callers write the report text before coming here. With no link set the command ends quietly,
// unlike OpenLinkedWindow, which reports the window as missing.
void ShowReport() {
  if (GameScreenLinks().ShowReport) GameScreenLinks().ShowReport();
}

// Only 0 and 1 are swapped; another stored value is left as it is.
void Toggle(league::Byte& b) {
  if (b == 0)
    b = 1;
  else if (b == 1)
    b = 0;
}

}  // namespace

void OpenLinkedWindow(const std::string& window) {
  if (GameScreenLinks().OpenWindow)
    GameScreenLinks().OpenWindow(window);
  else
    ui::NoSuchWindow(window);
}

void OpenManual(const std::string& fileName) {
  const std::string folder = league::Program().ProgramFolder;
  std::error_code ec;
  const std::filesystem::path file = league::ToPath(folder) / fileName;
  // The error code keeps a missing file from throwing. A file under 100 bytes is treated as absent
  // too, so the user gets the message instead of an empty document.
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size < 100) {
    const std::string text = "Unable to locate '" + fileName + "' in " + folder;
    ui::MsgBox(text, ui::vbOKOnly, text);
    return;
  }
  // What the desktop answers is not looked at.
  ui::TheHost().OpenDocument(file.string());
}

// Shared by the box score menu and entry 7 of the options menu, so the guards sit here and not in
// the callers. The kind "BOXSCORE" sets this report apart from the "BOX" of BoxCommand_Click,
// though both write the same text.
void QvGamescreen::BoxScoreView() {
  if (TurnGuard() || PauseGuard()) return;
  postgame::WriteBoxScoreText();
  league::Program().ReportKind = "BOXSCORE";
  ShowReport();
}

void QvGamescreen::BoxMenu_Click() { BoxScoreView(); }

void QvGamescreen::BoxCommand_Click() {
  if (TurnGuard() || PauseGuard()) return;
  postgame::WriteBoxScoreText();
  league::Program().ReportKind = "BOX";
  ShowReport();
}

// Handler names and reports cross here: this one writes the scoring summary, while
// SummaryMenu_Click writes the play-by-play.
void QvGamescreen::PLAYBYPLAYMENU_Click() {
  if (TurnGuard() || PauseGuard()) return;
  postgame::WriteScoringSummaryText();
  ShowReport();
}

void QvGamescreen::SummaryMenu_Click() {
  if (TurnGuard() || PauseGuard()) return;
  postgame::WritePlayByPlayText();
  league::Program().ReportKind = "DATABASE";
  ShowReport();
}

// The "PBP" button shows the game's summary of events, as the menu
// "Play-By-Play" does.
void QvGamescreen::SummaryCommand_Click() {
  if (TurnGuard() || PauseGuard()) return;
  postgame::WriteScoringSummaryText();
  ShowReport();
}

void QvGamescreen::HomeMenu_Click() {
  if (TurnGuard() || PauseGuard()) return;
  league::ProgramState& p = league::Program();
  // The roster window is opened by name alone, so the team and side are put into the program state
  // beforehand. Slot 2 is the home side, slot 1 the visitors.
  p.CurrentTeam = p.GameTeam.at(2);
  p.SideSlot = 2;
  OpenLinkedWindow("QVROSTER");
}

void QvGamescreen::VisitorMenu_Click() {
  if (TurnGuard() || PauseGuard()) return;
  league::ProgramState& p = league::Program();
  p.CurrentTeam = p.GameTeam.at(1);
  p.SideSlot = 1;
  OpenLinkedWindow("QVROSTER");
  engine::ComputeEffectiveRatings();
  FillTeamLineupGrid();
}

// The "Strategy" button opens the plan of the side in possession, whoever
// coaches it, and leaves the situation as it found it.
void QvGamescreen::StrategyCommand_Click() {
  if (TurnGuard() || PauseGuard()) return;
  GameState& g = Game();
  league::ProgramState& p = league::Program();
  if (!IsSide(g.PuckSide)) return;
  // A copy, not a reference: the window and the redraw work on the same game state, and the value
  // is written back at the end.
  const std::string iceState = g.IceState;
  const int side = g.PuckSide;
  // The flag stays at 1 while the strategy window is open and through the faceoff redraw, and
  // drops to 0 as the last step so that later redraws are whole again.
  engine::ShownGame().PlayFlagC = 1;
  p.SideSlot = side;
  p.CurrentTeam = p.GameTeam.at(static_cast<std::size_t>(side));
  OpenSideStrategy(side);
  // At a faceoff the screen is redrawn at once, and the side with the puck is set again after it
  // in case the redraw moved it.
  if (g.IceState.starts_with("FACEOFF")) {
    RefreshGameScreen();
    g.PuckSide = side;
  }
  g.IceState = iceState;
  p.SideSlot = g.PuckSide;
  engine::ShownGame().PlayFlagC = 0;
}

// The strategy window over the game for the side's team, then the side's
// live settings from its plan.
void QvGamescreen::OpenSideStrategy(int side) {
  // The team comes from CurrentTeam, not from the side argument, so a caller must set CurrentTeam
  // to that side's team first.
  teams::OpenTeamStrategy(league::Program().CurrentTeam, side, teams::StrategyOpener::GameScreen);
  // Possession is set back to the side before its plan is applied and its settings are shown,
  // since the window may have left another value.
  Game().PuckSide = side;
  engine::ApplyGamePlanAdjustments();
  ShowCoachSettings();
}

void QvGamescreen::OptionMenu_Click(int index) {
  GameState& g = Game();
  league::ProgramState& p = league::Program();
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  // Entries that break fall through to the save and redraw at the end; those that return have
  // either refused the command or done that work themselves.
  switch (index) {
    case 0:
      if (TurnGuard() || ClickToShootCommand.Visible()) return;
      // Steps between the two layouts: 0 becomes 1, and 1 would become 2, which wraps to 0.
      setup.VerticalRink = setup.VerticalRink + 1 == 2 ? 0 : setup.VerticalRink + 1;
      engine::ShownGame().NoRinkPictures = 0;
      league::SaveSetup();
      // The picture for the new layout is loaded before the redraw that uses it, and the play box
      // is rebuilt last. RunStep beeps and skips that rebuild if another command is still running.
      LoadRinkPicture();
      RefreshGameScreen();
      RunStep([] { engine::SetPlayBox(); });
      return;
    case 1:
      if (ClickToShootCommand.Visible()) return;
      Toggle(setup.DisplayShotVideo);
      break;
    case 2: Toggle(setup.SoundOn); break;
    case 3: Toggle(setup.NarratorOn); break;
    case 4: {
      if (TurnGuard() || PauseGuard() || !IsSide(g.PuckSide)) return;
      const int side = g.PuckSide;
      p.CurrentTeam = p.GameTeam.at(static_cast<std::size_t>(side));
      p.SideSlot = side;
      engine::ShownGame().PlayFlagC = 1;
      // A side coached by the computer is refused here with a beep, while StrategyCommand_Click
      // opens the plan whoever coaches.
      if (p.SideControl.at(static_cast<std::size_t>(side)) == "C") {
        ui::Beep();
        return;
      }
      OpenSideStrategy(side);
      if (g.IceState.starts_with("FACEOFF")) {
        RefreshGameScreen();
        engine::ShownGame().PlayFlagC = 0;
      }
      g.PuckSide = side;
      break;
    }
    case 5: ShowTranslationEditor(); break;
    case 6:
      if (!GameScreenLinks().ShowRules) ui::NoSuchWindow("QVRULESFORM");
      GameScreenLinks().ShowRules();
      break;
    case 7: BoxScoreView(); break;
    // Returns without the common ending because SetupCommand_Click refreshes the players and
    // rebuilds the play box on its own.
    case 8: SetupCommand_Click(); return;
    default: return;
  }
  league::SaveSetup();
  RefreshGameScreen();
}

void QvGamescreen::ZoomMenu_Click(int index) {
  // Simulate ahead is not offered to an internet client: the host plays.
  if (league::Program().InternetClient == "Y") return;
  // Valid targets run from 0 to ZoomTargetCount - 1; any other index is ignored without a message.
  if (index < 0 || index >= engine::ZoomTargetCount) return;
  // A refused target shows its message once, through the engine's port.
  RunStep([index] { engine::ZoomMenuChosen(index); });
}

void QvGamescreen::ChatMenu_Click() {
  const league::ProgramState& p = league::Program();
  // Chat needs a second computer, so outside an internet game the menu does nothing.
  if (p.InternetHost == "Y" || p.InternetClient == "Y") ChatFrame.SetVisible(true);
}

// The host's play box again: a client whose screen went wrong is set right
// (nothing once the game is over).
void QvGamescreen::InternetResetGameScreenMenu_Click() {
  if (league::HostsInternetGame()) engine::SendPlayBox();
}

void QvGamescreen::ManualMenu_Click() { OpenManual("2020 Vantor Zareze Manual.pdf"); }
void QvGamescreen::StrategyGuideMenu_Click() { OpenManual("2012 Zareze Strategy Guide.pdf"); }

void QvGamescreen::ReplayCommand_Click() {
  // The replay frame covers the whole play-by-play picture, and its contents are then sized from
  // the frame, so this move has to come first.
  ReplayFrame.Move(0, 0, PlayByPlayPicture.Width(), PlayByPlayPicture.Height());
  ReplayList.SetWidth(ReplayFrame.Width() - 250);
  // Leaves three and a half button heights free under the list for the hide button. That button is
  // centred: a frame 6000 wide and a button of 1200 give a left edge of 2400.
  ReplayList.SetHeight(ReplayFrame.Height() - 3.5 * HideReplayCommand.Height());
  HideReplayCommand.Move(ReplayFrame.Width() / 2 - HideReplayCommand.Width() / 2,
                         ReplayFrame.Height() - HideReplayCommand.Height() - 500);
  // Selects the last entry, index 11 of 12, which brings the end of the list into view. An empty
  // list has nothing to select.
  if (ReplayList.ListCount() > 0) ReplayList.SetListIndex(ReplayList.ListCount() - 1);
  ReplayFrame.SetVisible(true);
}

void QvGamescreen::HideReplayCommand_Click() { ReplayFrame.SetVisible(false); }
void QvGamescreen::HideCommand_Click() { ChatFrame.SetVisible(false); }
void QvGamescreen::xLabel1_Click() { ExtraForwardLineFrame.SetVisible(false); }

void QvGamescreen::PlateTimer_Timer() {
  // The length is counted in timer ticks, and 0 turns the cut-off off, leaving the music to play
  // out.
  const int length = league::Settings().ProgramSetup.GoalMusic;
  // The count waits while the roster or the starting lineups are open.
  if (length == 0 || !Visible() || teams::RosterWindowVisible() || StartingLineupPicture.Visible()) return;
  gamescreen::WindowState& w = View();
  // The count lives in the view state because it must survive from one tick to the next. With a
  // length of 3 the first two ticks return below and the third stops the music.
  w.GoalMusicTicks = w.GoalMusicTicks + 1;
  if (w.GoalMusicTicks < length) return;
  // The count goes back to zero before the timer is switched off, so the next run starts afresh.
  // Clearing the URL is what silences the three players.
  w.GoalMusicTicks = 0;
  AnthemPlayer.URL.clear();
  CrowdPlayer.URL.clear();
  ActionPlayer.URL.clear();
  PlateTimer.SetEnabled(false);
}

}  // namespace gamescreen
