#include "exchange/internet/session_windows.h"

#include <cerrno>
#include <memory>
#include <string>

#include "engine/game_state.h"
#include "engine/internet_calls.h"
#include "engine/playbox/play_box_steps.h"
#include "engine/playbox/playbox.h"
#include "engine/state_screen.h"
#include "exchange/internet/catalogue.h"
#include "exchange/internet/play_box.h"
#include "exchange/internet/play_by_play.h"
#include "exchange/internet/play_call.h"
#include "exchange/internet/session.h"
#include "exchange/internet/setup_messages.h"
#include "exchange/internet/update.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/internet_game.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "platform/clock.h"
#include "platform/net.h"
#include "platform/shell_open.h"
#include "platform/sound.h"
#include "ui/host.h"

namespace exchange {

namespace {

// Help pages of the Internet menu (settings of the program).
const char* const kWhatIsMyIpPage = "https://ifconfig.me/";
const char* const kPortForwardingPage = "https://en.wikipedia.org/wiki/Port_forwarding";

std::unique_ptr<QVINTERNEThost>& HostSlot() {
  static std::unique_ptr<QVINTERNEThost> w;
  return w;
}
std::unique_ptr<QVINTERNETclient>& ClientSlot() {
  static std::unique_ptr<QVINTERNETclient> w;
  return w;
}
// A window whose connection has ended is made afresh at its next showing;
// it is not destroyed inside its own events.
bool hostStale = false, clientStale = false;

void RolesChanged() {
  if (SessionWindowLinks().RolesChanged) SessionWindowLinks().RolesChanged();
}

void ConnectionLost(const std::string& why) {
  hostStale = clientStale = true;
  if (HostSlot()) HostSlot()->Hide();
  if (ClientSlot()) ClientSlot()->Hide();
  league::ProgramState& p = league::Program();
  if (p.GameInProgress == "Y" && TheSession().DroppedSide != 0 && SessionWindowLinks().FinishLocally) {
    if (ui::MsgBox("The internet connection was lost: " + why + "\n\nFinish the game on this computer?",
                   ui::vbYesNo + ui::vbQuestion, "Internet Game") == ui::vbYes)
      SessionWindowLinks().FinishLocally(TheSession().DroppedSide);
  } else {
    ui::MsgBox("The internet connection was lost: " + why, ui::vbOKOnly + ui::vbExclamation, "Internet Game");
  }
  // A client's game is the host's: without the host it cannot go on.
  if (TheSession().DroppedRole == Role::Client && p.GameInProgress == "Y" && engine::Game().GameOver != "Y") {
    if (gamescreen::GameScreenExists() && gamescreen::GameScreenForm().Visible())
      gamescreen::GameScreenForm().EndClientGame();
    else
      p.GameInProgress = "N";
  }
  RolesChanged();
}

}  // namespace

SessionWindowHooks& SessionWindowLinks() {
  static SessionWindowHooks hooks;
  return hooks;
}

// ---- Host

QVINTERNEThost::QVINTERNEThost() : Form("QVINTERNEThost") {
  SetCaption("Waiting For Incoming Call...");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 6000, 2700);
  Image2.Move(120, 120, 1200, 1200);
  Image2.SetStretch(true);
  MESSAGELABEL.Move(1440, 240, 4080, 900);
  MESSAGELABEL.SetFontBold(true);
  ACCEPTCommand.SetCaption("&Accept Call");
  ACCEPTCommand.Move(1440, 1440, 1920, 480);
  DECLINECommand.SetCaption("&Decline Call");
  DECLINECommand.Move(3600, 1440, 1920, 480);
  ACCEPTCommand.Click = [this] { ACCEPTCommand_Click(); };
  DECLINECommand.Click = [this] { DECLINECommand_Click(); };
}

void QVINTERNEThost::Form_Load() {
  Image2.SetPicture(SessionWindowLinks().BackgroundPicture);
  SetCaption("Waiting For Incoming Call...");
  MESSAGELABEL.SetCaption("Waiting For Incoming Call...");
  ACCEPTCommand.SetEnabled(false);
  DECLINECommand.SetEnabled(false);
  Session& s = TheSession();
  if (s.State() != Phase::Idle) return;
  std::string error;
  if (!s.StartHosting(SessionWindowLinks().Port, error))
    MESSAGELABEL.SetCaption("Cannot wait for calls: " + error);
}

void QVINTERNEThost::CallArrived(const std::string& /*peer*/) {
  ACCEPTCommand.SetEnabled(true);
  DECLINECommand.SetEnabled(true);
  MESSAGELABEL.SetCaption("Call has arrived, accept or decline?");
  Show(ui::vbModeless);
  BringToFront();
  if (SessionWindowLinks().RingSound)
    if (const std::string ring = SessionWindowLinks().RingSound(); !ring.empty())
      platform::Sound().Player(platform::MediaChannel::Action).SetUrl(ring);
}

void QVINTERNEThost::ACCEPTCommand_Click() {
  TheSession().AcceptCall();
  if (!TheSession().Connected()) return;
  Hide();
  RolesChanged();
}

void QVINTERNEThost::DECLINECommand_Click() {
  TheSession().DeclineCall();
  hostStale = true;
  Hide();
}

void QVINTERNEThost::Form_Unload(int& /*cancel*/) {
  // Closing the window while it waits stops the listening; a game in hand
  // stays connected.
  if (TheSession().CurrentRole() != Role::Host) TheSession().Disconnect();
  hostStale = true;
}

// ---- Client

QVINTERNETclient::QVINTERNETclient() : Form("QVINTERNETclient") {
  SetCaption("Join Internet Game Session");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 6000, 2900);
  Image2.Move(120, 120, 1200, 1200);
  Image2.SetStretch(true);
  MESSAGELABEL.Move(1440, 120, 4080, 720);
  IPText.Move(1440, 960, 4080, 360);
  CONNECTCommand.SetCaption("&Connect");
  CONNECTCommand.SetDefault(true);
  CONNECTCommand.Move(1440, 1560, 1920, 480);
  CancelCommand.SetCaption("&Cancel");
  CancelCommand.Move(3600, 1560, 1920, 480);
  CONNECTCommand.Click = [this] { CONNECTCommand_Click(); };
  CancelCommand.Click = [this] { CancelCommand_Click(); };
  CallTimer.SetInterval(1000);
  CallTimer.SetEnabled(false);
  CallTimer.Tick = [this] { CallTimer_Timer(); };
}

void QVINTERNETclient::Form_Activate() {
  Image2.SetPicture(SessionWindowLinks().BackgroundPicture);
  const Phase phase = TheSession().State();
  if (phase == Phase::Calling || phase == Phase::Waiting) return;  // a call is under way
  CONNECTCommand.SetEnabled(true);
  IPText.SetText("");
  MESSAGELABEL.SetCaption("Enter IP address of host computer and select connect.");
}

void QVINTERNETclient::CONNECTCommand_Click() {
  const std::string address = IPText.Text();
  if (address.find_first_not_of(' ') == std::string::npos) return ui::Beep();
  Session& s = TheSession();
  if (s.State() == Phase::Connected) {
    // A game of the host's in hand is not left by a new call.
    if (league::Program().GameInProgress == "Y") return ui::Beep();
    // The call of a finished game gives way to the new one.
    s.Disconnect();
  }
  s.Join(address, SessionWindowLinks().Port);
  CONNECTCommand.SetEnabled(false);
  MESSAGELABEL.SetCaption("Locating host computer...");
  callStarted_ = platform::TheClock().Seconds();
  CallTimer.SetEnabled(true);
}

void QVINTERNETclient::CancelCommand_Click() {
  CallTimer.SetEnabled(false);
  // Cancel ends the call, also one the host has taken.
  if (TheSession().CurrentRole() == Role::Client)
    InternetDisconnect();
  else
    TheSession().CancelCall();
  Hide();
}

void QVINTERNETclient::CallTimer_Timer() {
  const Phase phase = TheSession().State();
  if (phase != Phase::Calling && phase != Phase::Waiting) {
    CallTimer.SetEnabled(false);
    return;
  }
  if (platform::TheClock().Seconds() - callStarted_ < kCallAnswerSeconds) return;
  // A host that never answers (its user away, its window unseen) would
  // keep this computer waiting for good.
  CallTimer.SetEnabled(false);
  TheSession().CancelCall();
  MESSAGELABEL.SetCaption("The host computer did not answer the call.");
  CONNECTCommand.SetEnabled(true);
}

void QVINTERNETclient::CallAccepted() {
  CallTimer.SetEnabled(false);
  MESSAGELABEL.SetCaption("Call Accepted!");
  Hide();
}

void QVINTERNETclient::CallFailed(const std::string& why) {
  CallTimer.SetEnabled(false);
  MESSAGELABEL.SetCaption("The host computer could not be reached: " + why);
  CONNECTCommand.SetEnabled(true);
}

// ---- Opponent's side

QVINTCHOOSETEAM::QVINTCHOOSETEAM() : Form("QVINTCHOOSETEAM") {
  SetCaption("Choose Team For Internet Opponent");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 5400, 2760);
  Label1.SetCaption(" Choose team for internet opponent:");
  Label1.Move(240, 120, 4800, 285);
  for (int side = 1; side <= 2; ++side) {
    TeamCommand.Add(side).Move(240, 480 + 600 * (side - 1), 4800, 480);
    TeamCommand[side].Click = [this, side] { TeamCommand_Click(side); };
  }
  Command1.SetCaption("&Cancel");
  Command1.Move(3360, 1680, 1680, 420);
  Command1.Click = [this] { Command1_Click(); };
}

void QVINTCHOOSETEAM::Form_Activate() {
  league::ProgramState& p = league::Program();
  engine::ShownGame().LocalSlotA = 0;
  p.RemoteSlot = 0;
  for (int side = 1; side <= 2; ++side) {
    const int team = p.GameTeam[static_cast<std::size_t>(side)];
    const std::string name = league::IsTeamNumber(team) ? league::RTrim(league::Teams().LeagueTeams[team].City.str()) : "";
    TeamCommand[side].SetCaption("Opponent coach " + name);
  }
}

void QVINTCHOOSETEAM::TeamCommand_Click(int side) {
  if (TheSession().OpponentReady != "Y") {
    ui::Beep();
    ui::MsgBox("Your opponent is not ready!", ui::vbOKOnly);
    return;
  }
  engine::GameState& g = engine::Game();
  league::Program().RemoteSlot = side;
  // The opponent's side has a coach of its own: the other computer's user.
  league::Program().SideControl[static_cast<std::size_t>(side)] = "H";
  engine::ShownGame().LocalSlotA = side == 1 ? 2 : 1;
  engine::ShownGame().LocalSlotB = engine::ShownGame().LocalSlotA;
  g.TurnSide = 2;
  Hide();
}

void QVINTCHOOSETEAM::Command1_Click() { Hide(); }

void ChooseOpponentSide() {
  static std::unique_ptr<QVINTCHOOSETEAM> window;
  if (!window) window = std::make_unique<QVINTCHOOSETEAM>();
  window->Show(ui::vbModal);
}

// ---- Showing

void ShowHostWindow() {
  // Without a session in hand the window starts afresh and waits again.
  if (!HostSlot() || hostStale || TheSession().State() == Phase::Idle) {
    if (HostSlot()) HostSlot()->Hide();
    HostSlot() = std::make_unique<QVINTERNEThost>();
    hostStale = false;
  }
  HostSlot()->Show(ui::vbModeless);
}

void ShowClientWindow() {
  if (!ClientSlot() || clientStale || TheSession().State() == Phase::Idle) {
    if (ClientSlot()) ClientSlot()->Hide();
    ClientSlot() = std::make_unique<QVINTERNETclient>();
    clientStale = false;
  }
  ClientSlot()->Show(ui::vbModeless);
}

QVINTERNEThost* HostWindow() { return HostSlot().get(); }
QVINTERNETclient* ClientWindow() { return ClientSlot().get(); }

void ClientPlayBoxArrived() {
  league::ProgramState& p = league::Program();
  // After the game (or the role) has ended nothing brings the client back.
  if (engine::Game().GameOver == "Y" || p.InternetClient != "Y" || p.GameInProgress != "Y") return;
  engine::SetPlayBox();  // stops early on a client: the box is the host's
  if (!SessionWindowLinks().ShowGameScreen) return;
  if (gamescreen::GameScreenExists() && gamescreen::GameScreenForm().Visible()) return;  // it shows the box
  // The plays the host ran before this box were taken without a screen: the
  // screen's first showing still sets up the game and draws the box.
  p.GameScreenShown = "N";
  SessionWindowLinks().ShowGameScreen();  // modal: returns when the screen closes
  // The user closed the screen before the host's game ended: the client
  // leaves, and the host is told. After the game's end the call stays.
  if (TheSession().CurrentRole() == Role::Client && TheSession().ClientGameEnded == 0 && p.GameInProgress != "Y")
    InternetDisconnect();
}

void InstallSessionWindows() {
  SessionHooks& h = TheSession().Hooks;
  h.Ringing = [](const std::string& peer) {
    if (!HostSlot() || hostStale) ShowHostWindow();
    HostSlot()->CallArrived(peer);
  };
  h.CallAccepted = [] {
    if (ClientSlot()) ClientSlot()->CallAccepted();
  };
  h.Lost = ConnectionLost;
  h.CallFailed = [](const std::string& why) {
    if (ClientSlot() && !clientStale) ClientSlot()->CallFailed(why);
    RolesChanged();
  };
  h.Chat = [](const std::string& line) {
    if (SessionWindowLinks().ShowChat) SessionWindowLinks().ShowChat(line);
  };
  h.GameDone = [] {
    // Internet mode is over: the turn shape red, the box covered.
    engine::playbox::ShowTurnIndicator();
    if (gamescreen::GameScreenExists()) gamescreen::GameScreenForm().ShowPlayBox();
  };
  h.RolesChanged = RolesChanged;
  h.PlayBoxArrived = ClientPlayBoxArrived;
  engine::InternetSenders senders;
  senders.SendPlayCall = [] { SendPlayCall(); };
  senders.ClientSendData = [](const std::string& message) { TheSession().Send(message); };
  senders.SendChatMessage = [](const std::string& message) { TheSession().Send(message); };
  senders.SendGameDone = [] {
    if (!league::HostsInternetGame()) return;
    TheSession().Send(Frame("GAMEDONE"));
    TheSession().OpponentReady = "N";
  };
  senders.HostGameEnds = [] {
    if (TheSession().CurrentRole() == Role::Host) RestoreLentRecords();
  };
  senders.SendPlayBox = [] { SendPlayBox(); };
  senders.SendUpdate = [] { SendUpdate(); };
  senders.SendPlayByPlay = [] { SendPlayByPlay(); };
  senders.AwaitPlayViewed = [] { AwaitPlayViewed(); };
  senders.SendPlayViewed = [] { SendPlayViewed(); };
  // The Parts have no message for leaving a game: the call ends, and the
  // host finds the drop and may finish the game alone.
  senders.LeaveClientGame = [] {
    if (TheSession().CurrentRole() == Role::Client) InternetDisconnect();
  };
  // Nor for a host's game ended before its end (GAMEDONE follows the
  // final update of a finished game): the call ends, the client tells its
  // user and ends its game, and the host may take a new call.
  senders.LeaveHostGame = [] {
    if (TheSession().CurrentRole() == Role::Host) InternetDisconnect();
  };
  engine::SetInternetSenders(std::move(senders));
}

// ---- The Internet menu

void InternetDisconnect() {
  TheSession().Disconnect();
  hostStale = clientStale = true;
  if (HostSlot()) HostSlot()->Hide();
  if (ClientSlot()) ClientSlot()->Hide();
  RolesChanged();
}

namespace {

void OpenPage(const char* address) {
  try {
    platform::OpenWebAddress(address);
  } catch (const std::exception& e) {
    ui::MsgBox(std::string("The page could not be opened: ") + e.what(), ui::vbOKOnly + ui::vbExclamation);
  }
}

}  // namespace

void FindIpAddress() {
  // A page that cannot be opened only gives the pointer back (the menu does).
  try {
    platform::OpenWebAddress(kWhatIsMyIpPage);
  } catch (const std::exception&) {
  }
}

void ForwardPortRouter() { OpenPage(kPortForwardingPage); }

std::string FirewallFailureText() { return "Adding the port failed. Error Number: " + std::to_string(EPERM); }

void OpenFirewallPort() {
  // A system firewall rule needs the administrator's rights, which this
  // program never takes: the rule is not added, and the user is told so.
  const std::string text = FirewallFailureText();
  ui::MsgBox(text, ui::vbOKOnly, text);
}

}  // namespace exchange
