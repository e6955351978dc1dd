// The play calls and game-flow commands of the game screen. Each button's
// handler only guards the click; the public method it calls records the call
// and runs the step through the engine, or on an internet client sends the
// call word to the host.
#include <string>

#include "engine/commentary/announcer_texts.h"
#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/internet_calls.h"
#include "engine/lineups/lineups.h"
#include "engine/playbox/play_commands.h"
#include "engine/playbox/play_keys.h"
#include "engine/lineups/quick_sub_window.h"
#include "engine/playbox/playbox.h"
#include "engine/screen_port.h"
#include "engine/state_screen.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/internet_game.h"
#include "teams/roster/roster_window.h"
#include "gamescreen/video/announcer.h"
#include "gamescreen/redraw/redraw.h"
#include "gamescreen/video/sound_effects.h"
#include "gamescreen/view_state.h"
#include "gamesetup/game_options_window.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "teams/team_slots.h"
#include "ui/colour.h"
#include "ui/host.h"

namespace gamescreen {

namespace {

using engine::Game;
using engine::GameState;

bool Client() { return league::Program().InternetClient == "Y"; }
bool Host() { return league::HostsInternetGame(); }
bool Faceoff() { return Game().IceState.starts_with("FACEOFF"); }
bool DisplayOn() { return Game().NoDisplay != 1; }

// The game stands at its very start: first period, full clock.
bool NotStarted() {
  const GameState& g = Game();
  return g.Period == 1 && g.ClockSeconds == league::Rules().PeriodMinutes * 60;
}

// A client's command goes to the host as a word instead of running here.
void SendWord(const std::string& word) {
  Game().RemoteCommand = word;
  engine::SendPlayCall();
}

// ValidateLineup for the side with the puck; false when the lineup is
// invalid (the check has told the user).
bool LineupValid() {
  GameState& g = Game();
  g.LineupValid = 1;
  league::Program().SideSlot = g.PuckSide;
  engine::ValidateLineup();
  return g.LineupValid == 1;
}

// "2-Advance" is not offered at a centre-ice faceoff nor in the opponent's
// defensive zone.
bool AdvanceRefused() {
  const GameState& g = Game();
  const std::string& s = g.IceState;
  if (s == "FACEOFF-CENTER-1" || s == "FACEOFF-CENTER-2") return true;
  if ((s == "FACEOFF-DEFENSE-1-1" || s == "FACEOFF-DEFENSE-1-2") && g.PuckSide != 1) return true;
  if ((s == "FACEOFF-DEFENSE-2-1" || s == "FACEOFF-DEFENSE-2-2") && g.PuckSide != 2) return true;
  return false;
}

const league::TeamRecord& TeamOf(int side) {
  const int team = league::Program().GameTeam.at(static_cast<std::size_t>(side));
  return league::Teams().LeagueTeams[team >= 1 && team <= 288 ? team : 0];
}

// In an internet game only the side coached on this computer may let the
// computer decide: on a client the remote slot, on the host its own.
bool CoachedHere() {
  const league::ProgramState& p = league::Program();
  const GameState& g = Game();
  if (Client()) return p.RemoteSlot == g.PuckSide;
  if (Host()) return engine::ShownGame().LocalSlotA == g.PuckSide;
  return true;
}

}  // namespace

bool QvGamescreen::TurnGuard() const {
  return ControlShape.FillColor() == ui::vbRed && engine::ShownGame().LocalSlotB >= 1;
}

bool QvGamescreen::PauseGuard() const { return PauseCommand.Visible(); }

void QvGamescreen::RunStep(const std::function<void()>& step) {
  gamescreen::WindowState& w = View();
  if (w.CommandRunning) {
    ui::Beep();
    return;
  }
  w.CommandRunning = true;
  struct Done {
    ~Done() { View().CommandRunning = false; }
  } done;
  step();
  if (View().ClosedGameResetDue) return FinishClosedGame();
  if (Game().NoDisplay != 1 && Game().GameOver != "Y") ShowPlayBox();
}

// --- Empty-net calls, retreat, continue, the computer's decision.

void QvGamescreen::EmptyNetShootCommandCalled() {
  RunStep([this] {
    GameState& g = Game();
    if (!LineupValid()) return;
    g.PlayCall = "SHOOT";
    if (Client()) return SendWord("SHOOT");
    engine::ShownGame().PreviousActorName = g.ActorName;
    if (Faceoff()) {
      engine::KeepEmptyNetFaceoffCall();
      engine::ContinueRoutine();
      EmptyNetPlayCallPicture.SetVisible(false);
    } else {
      engine::RunPlay();
    }
  });
}

void QvGamescreen::EmptyNetAdvanceCommandCalled() {
  RunStep([] {
    GameState& g = Game();
    if (!LineupValid()) return;
    if (AdvanceRefused()) {
      ui::Beep();
      return;
    }
    g.PlayCall = "ADVANCE";
    if (Client()) return SendWord("ADVANCE");
    engine::ShownGame().PreviousActorName = g.ActorName;
    if (Faceoff()) {
      engine::KeepEmptyNetFaceoffCall();
      engine::ContinueRoutine();
    } else {
      engine::RunPlay();
    }
  });
}

void QvGamescreen::EmptyNetClearCommandCalled() {
  RunStep([] {
    GameState& g = Game();
    if (!LineupValid()) return;
    g.PlayCall = "CLEAR";
    if (Client()) return SendWord("CLEAR");
    engine::ShownGame().PreviousActorName = g.ActorName;
    if (Faceoff()) {
      engine::KeepEmptyNetFaceoffCall();
      engine::ContinueRoutine();
    } else {
      engine::RunPlay();
    }
  });
}

void QvGamescreen::OffenseCalledRetreat() {
  RunStep([] { engine::OffenseCalledRetreat(); });
}

void QvGamescreen::ContinueRoutine() {
  RunStep([] { engine::ContinueRoutine(); });
}

void QvGamescreen::CPUcommandCalled() {
  RunStep([this] {
    engine::CPUcommandCalled();
    ReplayFrame.SetVisible(false);
  });
}

void QvGamescreen::ContinueCommand_Click() {
  if (TurnGuard() || PauseGuard()) return;
  if (View().CommandRunning) return ui::Beep();
  if (!LineupValid()) return;
  StopSoundEffects();
  GameState& g = Game();
  // The parked situation comes back before the routine moves the game on.
  g.IceState = g.HeldIceState;
  g.PlayCall = g.HeldPlayCall;
  g.PuckSide = g.HeldPuckSide;
  if (Client()) return SendWord("CONTINUE");
  if (DisplayOn()) {
    PowerPlayStatPicture.SetVisible(false);
    StartingLineupPicture.SetVisible(false);
  }
  ContinueRoutine();
}

void QvGamescreen::ContinueOffenseZoneCommand_Click() {
  if (TurnGuard() || PauseGuard() || !CoachedHere()) return;
  if (Client()) return SendWord("CPU");
  CPUcommandCalled();
}

void QvGamescreen::EmptyNetShootCommand_Click() {
  if (!TurnGuard() && !PauseGuard()) EmptyNetShootCommandCalled();
}
void QvGamescreen::EmptyNetAdvanceCommand_Click() {
  if (!TurnGuard() && !PauseGuard()) EmptyNetAdvanceCommandCalled();
}
void QvGamescreen::EmptyNetClearCommand_Click() {
  if (!TurnGuard() && !PauseGuard()) EmptyNetClearCommandCalled();
}
void QvGamescreen::RetreatCommand_Click() {
  if (!TurnGuard() && !PauseGuard()) OffenseCalledRetreat();
}

// --- The other play calls: the engine records the call and runs the step.

void QvGamescreen::PowerPlayCommandCalled() {
  KeepOffenseCaptions();
  RunStep([] { engine::PowerPlayCommandCalled(); });
}
void QvGamescreen::ShortHandCommandCalled() {
  KeepOffenseCaptions();
  RunStep([] { engine::ShortHandCommandCalled(); });
}
void QvGamescreen::OffenseCommandClicked() {
  KeepOffenseCaptions();
  RunStep([] { engine::OffenseCommandClicked(); });
}

// The call word is the chosen command's caption as the user saw it.
void QvGamescreen::KeepOffenseCaptions() {
  for (int i = 1; i <= 4; ++i) Game().OffenseCaptions(i) = OffenseCommand[i].Caption();
}
// The shooter's calls run the play here; a client's click or key sends them.
void QvGamescreen::ShootCalled() {
  RunStep([] {
    if (!Client()) return engine::ShootCalled();
    Game().PlayCall = "SHOOT";
    SendWord("SHOOT");
  });
}
void QvGamescreen::PenetrateCalled() {
  RunStep([] {
    if (!Client()) return engine::PenetrateCalled();
    Game().PlayCall = "PENETRATE";
    SendWord("PENETRATE");
  });
}
void QvGamescreen::PassCommandCalled() {
  RunStep([] { engine::PassCommandCalled(); });
}
void QvGamescreen::PassSafeCommandCalled() {
  RunStep([] { engine::PassSafeCommandCalled(); });
}
void QvGamescreen::RushCommandClicked() {
  RunStep([] { engine::RushCommandClicked(); });
}
void QvGamescreen::RushClearCalled() {
  RunStep([] { engine::RushClearCalled(); });
}
void QvGamescreen::OffenseCalledPass() {
  RunStep([] { engine::OffenseCalledPass(); });
}
void QvGamescreen::OffensePlayCallShootCommandCalled() {
  RunStep([] { engine::OffensePlayCallShootCommandCalled(); });
}
void QvGamescreen::OffensePlayCallClearCommandCalled() {
  RunStep([] { engine::OffensePlayCallClearCommandCalled(); });
}
void QvGamescreen::PlayCallListChosen() {
  // A row refused for the manpower or the attacker's spot does nothing.
  RunStep([] { engine::PlayCallListChosen(); });
}
void QvGamescreen::ShootoutCommandClicked() {
  RunStep([] { engine::ShootoutCommandClicked(); });
}
void QvGamescreen::PenaltyShotCommandClicked() {
  RunStep([] { engine::PenaltyShotCommandClicked(); });
}

void QvGamescreen::TimeoutCalled() {
  // The engine refuses a timeout the rules or the count left do not allow,
  // whoever asks for it.
  RunStep([] { engine::TimeoutCalled(); });
}

void QvGamescreen::PowerPlayCommand_Click(int index) {
  if (TurnGuard() || PauseGuard()) return;
  Game().SideFlagE[0] = index;
  PowerPlayCommandCalled();
}
void QvGamescreen::ShortHandCommand_Click(int index) {
  if (TurnGuard() || PauseGuard()) return;
  Game().SideFlagE[0] = index;
  ShortHandCommandCalled();
}
void QvGamescreen::ShootCommand_Click() {
  if (!TurnGuard() && !PauseGuard()) ShootCalled();
}
void QvGamescreen::PenetrateCommand_Click() {
  if (!TurnGuard() && !PauseGuard()) PenetrateCalled();
}
void QvGamescreen::PassCommand_Click() {
  if (!TurnGuard() && !PauseGuard()) PassCommandCalled();
}
void QvGamescreen::PassSafeCommand_Click() {
  if (!TurnGuard() && !PauseGuard()) PassSafeCommandCalled();
}
void QvGamescreen::RushCommand_Click() {
  if (!TurnGuard() && !PauseGuard()) RushCommandClicked();
}
void QvGamescreen::RushSetupCommand_Click() {
  if (TurnGuard() || PauseGuard() || !RushSetupCommand.Enabled()) return;
  Game().PlayCall = "PASS";
  OffenseCalledPass();
}
void QvGamescreen::RushClearCommand_Click() {
  if (!TurnGuard() && !PauseGuard()) RushClearCalled();
}
void QvGamescreen::OffensePlayCallShootCommand_Click() {
  if (TurnGuard() || PauseGuard()) return;
  // A refused spot has beeped once already.
  if (!engine::OffenseShotAllowed()) return;
  OffensePlayCallShootCommandCalled();
}
void QvGamescreen::OffensePlayCallPassCommand_Click() {
  if (!TurnGuard() && !PauseGuard()) OffenseCalledPass();
}
void QvGamescreen::OffensePlayCallClearCommand_Click() {
  if (TurnGuard() || PauseGuard()) return;
  LineupMouseOverPicture.SetVisible(false);
  OffensePlayCallClearCommandCalled();
}
void QvGamescreen::PlayCallList_DblClick() {
  if (TurnGuard() || PauseGuard()) return;
  // A double-click on a list with nothing selected picks nothing.
  const int row = PlayCallList.ListIndex();
  if (row < 0 || row >= Game().ShooterListCount) return;
  engine::ShownGame().ChosenListRow = row + 1;
  PlayCallListChosen();
}
void QvGamescreen::OffenseCommand_Click(int index) {
  if (TurnGuard() || PauseGuard()) return;
  Game().SideFlagE[0] = index;
  if (PregameCeremony()) return;
  StopSoundEffects();
  OffenseCommandClicked();
}
void QvGamescreen::TimeoutCommand_Click() {
  // The rules and the faceoff are told to either coach, before the turn light.
  const std::string refusal = engine::TimeoutRefusal();
  if (!refusal.empty() && (league::Rules().TimeoutsAllowed != 1 || !Faceoff())) {
    Refuse(refusal);
    return;
  }
  if (TurnGuard()) return;
  if (PauseGuard()) {
    Refuse("Not Available!");
    return;
  }
  if (!refusal.empty()) {
    Refuse(refusal);
    return;
  }
  if (Client()) return SendWord("TIME");
  TimeoutCalled();
}

// --- Penalty shot and shootout.

void QvGamescreen::PenaltyShotCommand_Click() {
  if (!TurnGuard() && !PauseGuard()) PenaltyShotCommandClicked();
}

void QvGamescreen::PenaltyShootoutContinueCommand_Click() {
  PenaltyShootoutContinuePicture.SetVisible(false);
  Game().Panel.ShootoutContinuePicture = 0;
  const std::string& s = Game().IceState;
  if (s == "SHOOTOUT")
    ShootoutCommandClicked();
  else if (s == "PENALTY-SHOT")
    PenaltyShotCommandClicked();
}

void QvGamescreen::ShootOutList_Click() {
  if (TurnGuard() || PauseGuard()) return;
  GameState& g = Game();
  const int row = ShootOutList.ListIndex() + 1;
  if (row < 1 || row > g.ShootoutCandidateCount || row > 50 || !IsSide(g.PuckSide)) return;
  const int slot = g.ShootoutCandidates(row);
  if (slot < 1 || slot > 50) return;
  g.ShooterSlot = slot;
  g.ActorName = league::Trim(teams::SlotPlayer(g.PuckSide, slot).LastName.str());
  RefreshGameScreen();
}

void QvGamescreen::ShootOutCommand_Click() {
  if (!TurnGuard() && !PauseGuard()) ShootoutCommandClicked();
}

// --- The computer decides, with the pre-game ceremony.

// The starting lineups, the anthems and the spoken lineups before the first
// step of a game. True when the click played an anthem and ends there.
bool QvGamescreen::PregameCeremony() {
  GameState& g = Game();
  const league::ProgramState& p = league::Program();
  const league::SetupRecord& setup = league::Settings().ProgramSetup;
  if (setup.DisplayPregameLineups == 1 && NotStarted() && !teams::RosterWindowVisible() &&
      engine::ShownGame().PregameLineupsShown != "Y")
    DisplayStartingLineupPicture();
  else
    StartingLineupPicture.SetVisible(false);
  if (TeamOf(1).Anthem == TeamOf(2).Anthem) engine::ShownGame().AnthemPlayed(1) = 1;
  const bool homeTurn = p.SideSlot == 2 || (p.SideSlot == 1 && p.SideControl.at(2) == "C");
  if (DisplayOn() && engine::ShownGame().AnthemPlayed(2) != 1 && setup.Anthems == 1 && g.IceState.starts_with("FACE") &&
      NotStarted() && g.OnIce(6, 1) >= 1 && g.OnIce(6, 2) >= 1 && homeTurn) {
    const int side = engine::ShownGame().AnthemPlayed(1) == 1 ? 2 : 1;
    engine::ShownGame().AnthemPlayed(side) = 1;
    g.StepSound(1) = 81 + TeamOf(side).Anthem;
    engine::Screen().PlaySound(g.StepSound(1));
    return true;
  }
  if (g.PendingAction == "NONE" && DisplayOn() && setup.NarratorStartingLineups == 1 && setup.NarratorOn == 1 &&
      engine::ShownGame().StartingLineupsSpoken != "Y" && NotStarted() && homeTurn) {
    StopSoundEffects();
    PbpHeader.SetBackColor(ui::vbBlack);
    PbpHeader.SetForeColor(ui::vbWhite);
    PbpHeader.SetCaption(" Starting Lineups.... ");
    ui::TheHost().RefreshForm(*this);
    engine::BuildPregameSpeech();
    engine::ShownGame().StartingLineupsSpoken = "Y";
    SpeakStartingLineups(p.MessageText);
    ui::TheHost().RefreshForm(*this);
  }
  return false;
}

void QvGamescreen::ComputerTakesSide(int side) {
  if (side != 1 && side != 2) return;
  league::Program().SideControl[static_cast<std::size_t>(side)] = "C";
  GameState& g = Game();
  // The call is over: no turn light, and nothing covers this computer's box
  // (a faceoff's second half is shown as the first left the panel).
  g.Panel.TurnIndicatorVisible = 0;
  g.Panel.HidePicture = 0;
  ControlShape.SetVisible(false);
  HidePicture.SetVisible(false);
  // Mid-step the engine finds the computer's side at its next decision.
  if (g.GameOver == "Y" || View().CommandRunning || g.RunPlayDepth > 0 || g.TurnSide != side || !Visible()) return;
  CPUcommandCalled();
}

void QvGamescreen::CPUCommand_Click() {
  if (TurnGuard() || PauseGuard() || !CoachedHere()) return;
  if (PregameCeremony()) return;
  if (Client()) return SendWord("CPU");
  StopSoundEffects();
  CPUcommandCalled();
}

// --- Start, pause and continue of a watched computer game.

void QvGamescreen::PauseCommand_Click() {
  GameState& g = Game();
  const std::string caption = PauseCommand.Caption();
  if (caption == "Pause") {
    PauseCommand.SetCaption("Continue");
    PauseCommand.SetBackColor(ui::vbGreen);
    g.PauseCaption = "Continue";
    return;
  }
  if (caption != "Continue" && caption != "Start") return;
  PauseCommand.SetVisible(false);
  PauseCommand.SetCaption("Pause");
  g.PauseCaption = "Pause";
  g.PauseVisible = 0;
  if (caption == "Continue") {
    g.StopRequest = 0;
    // A new pass, not the paused one: its values are drawn again and the
    // moment with "Pause" comes before its play.
    g.PaceResume = 0;
    RunStep([] { engine::SetPlayBox(); });
    return;
  }
  PauseCommand.Refresh();
  RunStep([] { engine::WatchedGameStarted(); });
}

// The end of the pause window between two plays of a watched computer game.
void QvGamescreen::PauseWindowTimer_Timer() {
  GameState& g = Game();
  if (!Visible() || g.GameOver == "Y") {
    PauseWindowTimer.SetEnabled(false);
    return;
  }
  // Another command is still running, or a window is shown modally over the
  // screen (a roster, the options): the moment ends after it.
  if (View().CommandRunning || g.RunPlayDepth > 0) return;
  if (const ui::Form* over = ui::ActiveForm(); over && over != this && over->ShowingModal()) return;
  PauseWindowTimer.SetEnabled(false);
  // "Pause" clicked meanwhile reads "Continue": the game waits for that click.
  if (PauseCommand.Caption() != "Pause") return;
  g.StopRequest = 0;
  RunStep([] { engine::SetPlayBox(); });
}

void QvGamescreen::HideStartingLineupCommand_Click() {
  StartingLineupPicture.SetVisible(false);
  ui::TheHost().RefreshForm(*this);
  GameState& g = Game();
  if (g.PendingAction != "NONE") RunStep([] { engine::SetPlayBox(); });
  const league::ProgramState& p = league::Program();
  if (p.SideControl.at(1) == "C" && p.SideControl.at(2) == "C" && league::Settings().ProgramSetup.InstantPlay == 1) {
    const std::string caption = p.GameScreenShown == "Y" ? "Continue" : "Start";
    PauseCommand.SetCaption(caption);
    g.PauseCaption = caption;
    g.PauseVisible = 1;
    PauseCommand.SetBackColor(ui::vbGreen);
    PauseCommand.SetVisible(true);
    PauseCommand.Move((IcePicture.Width() - PauseCommand.Width()) / 2,
                      IcePicture.Height() - 1.5 * PauseCommand.Height());
    PauseCommand.Refresh();
  }
}

void QvGamescreen::SetupCommand_Click() {
  if (TurnGuard() || (PauseCommand.Visible() && PauseCommand.Caption() == "Pause")) return;
  gamesetup::ShowGameOptions();
  RefreshIcePlayers();
  const league::ProgramState& p = league::Program();
  if (!(p.SideControl.at(1) == "C" && p.SideControl.at(2) == "C")) engine::ShownGame().RebuildBoxOnly = 1;
  RunStep([] { engine::SetPlayBox(); });
  engine::ShownGame().RebuildBoxOnly = 0;
}

// --- The keyboard: a key counts at most twice a second.

void QvGamescreen::KeyPressTimer_Timer() { engine::ShownGame().KeyWaiting = 1; }

void QvGamescreen::KeyPressList_KeyPress(int& keyAscii) {
  const GameState& g = Game();
  if (g.NoDisplay == 1 || g.PendingAction != "NONE" || TurnGuard() || MousePointer() == ui::vbHourglass) return;
  const char typed = static_cast<char>(std::toupper(static_cast<unsigned char>(keyAscii)));
  const bool waiting = engine::ShownGame().KeyWaiting == 1;
  engine::PlayKeyScreen screen;
  screen.listEnabled = KeyPressList.Enabled();
  screen.clickToShootShown = ClickToShootCommand.Visible();
  screen.continueEnabled = ContinueCommand.Enabled();
  screen.cpuEnabled = CPUCommand.Enabled();
  screen.rushSetupEnabled = RushSetupCommand.Enabled();
  screen.shootEnabled = OffensePlayCallShootCommand.Enabled();
  screen.passEnabled = OffensePlayCallPassCommand.Enabled();
  screen.clearEnabled = OffensePlayCallClearCommand.Enabled();
  screen.retreatEnabled = RetreatCommand.Enabled();
  screen.listCount = PlayCallList.ListCount();
  const engine::PlayKeyCommands commands = engine::HandlePlayKey(typed, screen);
  if (waiting) {
    KeyPressTimer.SetEnabled(false);
    KeyPressTimer.SetEnabled(true);
  }
  using K = engine::PlayKeyCommand;
  for (K command : {commands.first, commands.second}) {
    switch (command) {
      case K::None: break;
      case K::DismissClickToShoot: ClickToShootCommand_Click(); break;
      case K::Continue: ContinueRoutine(); break;
      case K::ComputerCall: CPUcommandCalled(); break;
      case K::Shootout: ShootoutCommandClicked(); break;
      case K::PenaltyShot: PenaltyShotCommandClicked(); break;
      case K::EmptyNetShoot: EmptyNetShootCommandCalled(); break;
      case K::EmptyNetAdvance: EmptyNetAdvanceCommandCalled(); break;
      case K::EmptyNetClear: EmptyNetClearCommandCalled(); break;
      case K::Rush: RushCommandClicked(); break;
      case K::OffensePass: OffenseCalledPass(); break;
      case K::RushClear: RushClearCalled(); break;
      case K::ShortHand: ShortHandCommandCalled(); break;
      case K::PowerPlay: PowerPlayCommandCalled(); break;
      case K::Shoot: ShootCalled(); break;
      case K::Penetrate: PenetrateCalled(); break;
      case K::Pass: PassCommandCalled(); break;
      case K::PassSafe: PassSafeCommandCalled(); break;
      case K::LineOption: OffenseCommandClicked(); break;
      case K::PlayCallListChosen:
        engine::ShownGame().ChosenListRow = Game().PlayListChoice;
        PlayCallListChosen();
        break;
      case K::OffenseShoot: OffensePlayCallShootCommandCalled(); break;
      case K::OffenseClear: OffensePlayCallClearCommandCalled(); break;
      case K::OffenseRetreat: OffenseCalledRetreat(); break;
    }
  }
  keyAscii = 0;
}

void QvGamescreen::ClickToShootCommand_Click() { ClickToShootCommand.SetVisible(false); }

void QvGamescreen::ClearCommand_Click() {
  ChatList.Clear();
  ChatSendText.SetText("");
}

// --- Goalie pull: the quick substitution at position 6 pulls or returns
// the goalie.

void QvGamescreen::PullGoalieCommand_Click() {
  if (TurnGuard() || PauseGuard()) return;
  GameState& g = Game();
  if (!IsSide(g.PuckSide) || View().CommandRunning) return;
  league::ProgramState& p = league::Program();
  const int side = g.PuckSide;
  p.SideSlot = side;
  p.CurrentTeam = p.GameTeam.at(side);
  if (g.SideFlagD(side) == 1 && league::Rules().LineChangesOnIcing != 1 && g.PlaySideTable(side) != 1 &&
      g.PlayFlagA != "Y") {
    Refuse("You may not change lines after icing!", ui::vbOKOnly, "Invalid Choice!");
    return;
  }
  const std::string& s = g.IceState;
  if (g.PlaySideTable(side) * g.FaceoffTable(side) == 1 &&
      (s == "OFFENSE-ZONE" || s == "OFFENSE-SHOOTER" || s == "RUSH")) {
    Refuse("You may not replace the goalie during an offensive zone play in progress!", ui::vbOKOnly,
               "Invalid Choice!");
    return;
  }
  engine::ShownGame().QuickSubPosition = 6;
  const int emptyBefore = g.PlaySideTable(side);
  engine::ShownGame().QuickSubSavedEmptyNet(side) = emptyBefore;
  engine::ShownGame().QuickSubSavedGoalie(side) = g.OnIce(6, side);
  const std::string iceState = g.IceState;
  ShowQuickSub();
  RefreshGameScreen();
  g.PuckSide = side;
  g.IceState = iceState;
  const bool pulled = g.PlaySideTable(side) == 1;
  if (Faceoff() && emptyBefore == 1 && !pulled) oLab[side == 1 ? 6 : 12].SetVisible(false);
  if (!pulled && PowerPlayPlayCallPicture.Visible()) {
    PowerPlayPlayCallPicture.SetVisible(false);
    BalancedPlayCallPicture.SetVisible(true);
  } else if (pulled && BalancedPlayCallPicture.Visible()) {
    BalancedPlayCallPicture.SetVisible(false);
    PowerPlayPlayCallPicture.SetVisible(true);
    PowerPlayCallLabel.SetCaption("* Own Empty Net *");
    PowerPlayCommand[1].SetCaption("Continue");
    PowerPlayCommand[2].SetVisible(false);
  }
  engine::ShownGame().PlayFlagC = 0;  // the substitution is handled
}

// A marker on the rink: the deciding side changes the player at that
// position through the quick substitution.
void QvGamescreen::oLab_Click(int index) {
  if (TurnGuard() || PauseGuard() || index < 1 || index > kMarkers || View().CommandRunning) return;
  GameState& g = Game();
  const std::string& s = g.IceState;
  const bool faceoff = Faceoff();
  if (!(s == "DEFENSE-ZONE" || s == "NEUTRAL-ZONE" || s == "CONTINUE-BOX" || faceoff)) return;
  const int side = index <= 6 ? 1 : 2;
  if (side != g.TurnSide) {
    ui::Beep();
    return;
  }
  if (!faceoff && s != "CONTINUE-BOX" && g.SkatersOnIce(g.PuckSide) < g.SkatersOnIce(g.PuckSide == 1 ? 2 : 1) &&
      g.PuckSide == g.TurnSide) {
    Refuse("You may not make a line change in this situation!");
    return;
  }
  const int position = index <= 6 ? index : index - 6;
  if (position != 6 && g.SideFlagD(side) == 1 && league::Rules().LineChangesOnIcing != 1 && g.PlaySideTable(side) != 1 &&
      g.PlayFlagA != "Y") {
    Refuse("You may not change lines after icing!", ui::vbOKOnly, "Invalid Choice!");
    return;
  }
  // Only the side in possession changes players; its goalie only at a
  // faceoff while he is in the net.
  if (side != g.PuckSide) return;
  if (position == 6 && g.PlaySideTable(side) != 1 && !faceoff) return;
  league::ProgramState& p = league::Program();
  p.SideSlot = side;
  p.CurrentTeam = p.GameTeam.at(static_cast<std::size_t>(side));
  engine::ShownGame().QuickSubPosition = position;
  engine::ShownGame().QuickSubSavedEmptyNet(side) = g.PlaySideTable(side);
  engine::ShownGame().QuickSubSavedGoalie(side) = g.OnIce(6, side);
  const std::string iceState = g.IceState;
  ShowQuickSub();
  engine::DetectLineChange();
  engine::ShowPendingLineChange();
  if (DisplayOn()) engine::DisplayGameLines();
  engine::ApplyGamePlanAdjustments();
  if (faceoff) {
    engine::ShownGame().PlayFlagC = 1;
    RefreshGameScreen();
    engine::ShownGame().PlayFlagC = 0;
  }
  RefreshIcePlayers();
  g.PuckSide = side;
  g.IceState = iceState;
  ShowLinesPanel();
  // The substitution is handled: the window's mark goes, so the screen's
  // next activation and redraw are whole again.
  engine::ShownGame().PlayFlagC = 0;
}

// "CPU Change": after icing it only says why lines cannot change.
void QvGamescreen::RollLinesCommand_Click() {
  if (TurnGuard() || PauseGuard()) return;
  const GameState& g = Game();
  if (IsSide(g.PuckSide) && g.SideFlagD(g.PuckSide) == 1 && league::Rules().LineChangesOnIcing != 1 &&
      g.PlayFlagA != "Y")
    Refuse("You may not change lines after icing!");
}

void QvGamescreen::ShowQuickSub() {
  if (GameScreenLinks().QuickSub) {
    GameScreenLinks().QuickSub();
    return;
  }
  engine::QVQUICKSUB sub;
  sub.Show(ui::vbModal);
}

}  // namespace gamescreen
