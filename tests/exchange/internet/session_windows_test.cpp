#include "exchange/internet/session_windows.h"

#include <gtest/gtest.h>
#include <cerrno>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "exchange/internet/catalogue.h"
#include "exchange/internet/session.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "platform/clock.h"
#include "platform/net.h"
#include "platform/shell_open.h"
#include "platform/sound.h"
#include "support/test_host.h"
#include "ui/form.h"

namespace exchange {
namespace {

class RecordingOpener : public platform::AddressOpener {
 public:
  void Open(const std::string& address) override { opened.push_back(address); }
  std::vector<std::string> opened;
};

class SessionWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetNetService(&net);
    platform::SetAddressOpener(&opener);
    league::Program() = league::ProgramState{};
    engine::ResetGameState();
    SessionWindowLinks().Port = 0;
    SessionWindowLinks().RolesChanged = [this] { ++rolesChanged; };
    InstallSessionWindows();
  }
  void TearDown() override {
    InternetDisconnect();
    net.Pump();
    SessionWindowLinks() = SessionWindowHooks{};
    platform::SetAddressOpener(nullptr);
    platform::SetNetService(nullptr);
    league::Program() = league::ProgramState{};
  }
  testing_support::TestHost host;
  platform::LoopbackNet net;
  RecordingOpener opener;
  int rolesChanged = 0;
};

TEST_F(SessionWindowsTest, HostWindowRingsAcceptsAndDisconnectClearsEverything) {
  SessionWindowLinks().RingSound = [] { return std::string("/sounds/RING.WAV"); };
  platform::Sound().Player(platform::MediaChannel::Action).SetUrl("");
  ShowHostWindow();
  QVINTERNEThost* w = HostWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->MESSAGELABEL.Caption(), "Waiting For Incoming Call...");
  EXPECT_FALSE(w->ACCEPTCommand.Enabled());
  auto caller = net.Connect("127.0.0.1", TheSession().ListeningPort());
  std::string got;
  caller->Received = [&](std::string_view b) { got.append(b); };
  net.Pump();
  EXPECT_EQ(w->MESSAGELABEL.Caption(), "Call has arrived, accept or decline?");
  EXPECT_EQ(platform::Sound().Player(platform::MediaChannel::Action).Url(), "/sounds/RING.WAV");
  w->ACCEPTCommand.UserClick();
  net.Pump();
  EXPECT_FALSE(w->Visible());
  EXPECT_EQ(got, Frame("CALLACCEPTED"));
  EXPECT_EQ(league::Program().InternetHost, "Y");
  league::Program().RemoteSlot = 2;
  InternetDisconnect();
  EXPECT_EQ(league::Program().InternetHost, "N");
  EXPECT_EQ(league::Program().RemoteSlot, 0);
  EXPECT_GT(rolesChanged, 0);
  // The next "Host Game Session" waits for a call again, in a fresh window.
  ShowHostWindow();
  EXPECT_NE(HostWindow(), w);
  EXPECT_EQ(TheSession().State(), Phase::Listening);
}

// The program's clock at a moment the test sets.
class SetClock : public platform::Clock {
 public:
  SetClock() { platform::SetClock(this); }
  ~SetClock() override { platform::SetClock(nullptr); }
  platform::CalendarDate Today() const override { return {2026, 1, 5}; }
  double Seconds() const override { return now; }
  double now = 1000;
};

// A call that arrives while the user is in another window (the console,
// a game screen) brings the ringing window to the front.
TEST_F(SessionWindowsTest, ARingingCallComesToTheFront) {
  ShowHostWindow();
  ui::Form other("QvGamescreen");
  other.Show(ui::vbModeless);
  host.inFront.clear();
  auto caller = net.Connect("127.0.0.1", TheSession().ListeningPort());
  net.Pump();
  ASSERT_EQ(TheSession().State(), Phase::Ringing);
  EXPECT_EQ(host.inFront, std::vector<std::string>{"QVINTERNEThost"});
  EXPECT_TRUE(HostWindow()->Visible());
  other.Hide();
}

// The joiner's call waits for the host to answer for a minute at most; a
// call that cannot reach the host says so in the window, which stays for
// another try. Neither is a lost connection.
TEST_F(SessionWindowsTest, ACallUnansweredOrUnreachedEndsInTheJoinWindow) {
  SetClock clock;
  std::vector<std::unique_ptr<platform::NetConnection>> held;  // a host that never answers
  std::string error;
  auto listener = net.Listen(0, error);
  ASSERT_TRUE(listener) << error;
  listener->Incoming = [&](std::unique_ptr<platform::NetConnection> c) { held.push_back(std::move(c)); };
  struct Case {
    double seconds;
    bool givenUp;
  };
  for (const Case& c : {Case{59, false}, Case{60, true}}) {
    SCOPED_TRACE(c.seconds);
    SessionWindowLinks().Port = listener->Port();
    ShowClientWindow();
    QVINTERNETclient* w = ClientWindow();
    ASSERT_NE(w, nullptr);
    w->IPText.SetText("127.0.0.1");
    const double start = clock.now;
    w->CONNECTCommand.UserClick();
    net.Pump();
    ASSERT_EQ(TheSession().State(), Phase::Waiting);
    ASSERT_EQ(held.size(), 1u);
    clock.now = start + c.seconds;
    EXPECT_TRUE(host.FireTimer(w->CallTimer));
    if (c.givenUp) {
      EXPECT_EQ(TheSession().State(), Phase::Idle);
      EXPECT_EQ(w->MESSAGELABEL.Caption(), "The host computer did not answer the call.");
      EXPECT_TRUE(w->CONNECTCommand.Enabled());
      EXPECT_FALSE(w->CallTimer.Running());
      net.Pump();
      EXPECT_FALSE(held[0]->IsOpen());
    } else {
      EXPECT_EQ(TheSession().State(), Phase::Waiting);
      EXPECT_EQ(w->MESSAGELABEL.Caption(), "Locating host computer...");
      EXPECT_FALSE(w->CONNECTCommand.Enabled());
      InternetDisconnect();
      net.Pump();
    }
    held.clear();
  }
  EXPECT_TRUE(host.messages.empty());

  // Nobody listens there: the call is refused.
  const int port = listener->Port();
  listener.reset();
  SessionWindowLinks().Port = port;
  ShowClientWindow();
  QVINTERNETclient* w = ClientWindow();
  w->IPText.SetText("127.0.0.1");
  w->CONNECTCommand.UserClick();
  net.Pump();
  EXPECT_EQ(TheSession().State(), Phase::Idle);
  EXPECT_EQ(w->MESSAGELABEL.Caption(), "The host computer could not be reached: Connection refused.");
  EXPECT_TRUE(w->CONNECTCommand.Enabled());
  EXPECT_TRUE(w->Visible());
  EXPECT_TRUE(host.messages.empty()) << host.messages.front().prompt;
}

// "&Cancel" closes the socket, also after the host has taken the call.
TEST_F(SessionWindowsTest, CancelInTheJoinWindowEndsAnAcceptedCall) {
  std::string error;
  auto listener = net.Listen(0, error);
  ASSERT_TRUE(listener) << error;
  std::unique_ptr<platform::NetConnection> hostEnd;
  listener->Incoming = [&](std::unique_ptr<platform::NetConnection> c) { hostEnd = std::move(c); };
  SessionWindowLinks().Port = listener->Port();
  ShowClientWindow();
  QVINTERNETclient* w = ClientWindow();
  ASSERT_NE(w, nullptr);
  w->IPText.SetText(" 127.0.0.1 ");
  w->CONNECTCommand.UserClick();
  net.Pump();
  ASSERT_TRUE(hostEnd);
  hostEnd->Send(Frame("CALLACCEPTED"));
  net.Pump();
  ASSERT_EQ(TheSession().CurrentRole(), Role::Client);
  EXPECT_EQ(league::Program().InternetClient, "Y");
  EXPECT_EQ(w->MESSAGELABEL.Caption(), "Call Accepted!");
  EXPECT_FALSE(w->Visible());
  ShowClientWindow();
  ASSERT_EQ(ClientWindow(), w);
  EXPECT_EQ(w->MESSAGELABEL.Caption(), "Enter IP address of host computer and select connect.");
  w->CancelCommand.UserClick();
  net.Pump();
  EXPECT_EQ(TheSession().State(), Phase::Idle);
  EXPECT_EQ(league::Program().InternetClient, "N");
  EXPECT_FALSE(hostEnd->IsOpen());
  EXPECT_FALSE(w->Visible());
}

TEST_F(SessionWindowsTest, ChooserSetsTheSidesOnlyWhenTheOpponentIsReady) {
  league::Program().GameTeam = {0, 3, 4};
  league::Teams().LeagueTeams[3].City = "Northvale   ";  // trailing blanks are not shown
  league::Teams().LeagueTeams[4].City = "Easthaven";
  QVINTCHOOSETEAM chooser;
  host.modalScripts["QVINTCHOOSETEAM"] = [](ui::Form& f) {
    auto& c = static_cast<QVINTCHOOSETEAM&>(f);
    c.TeamCommand[2].UserClick();  // not ready: refused, stays open
    c.Command1.UserClick();
  };
  TheSession().OpponentReady = "N";
  chooser.Show(ui::vbModal);
  EXPECT_EQ(chooser.TeamCommand[1].Caption(), "Opponent coach Northvale");
  EXPECT_EQ(host.messages.back().prompt, "Your opponent is not ready!");
  EXPECT_EQ(league::Program().RemoteSlot, 0);

  TheSession().OpponentReady = "Y";
  host.modalScripts["QVINTCHOOSETEAM"] = [](ui::Form& f) { static_cast<QVINTCHOOSETEAM&>(f).TeamCommand[2].UserClick(); };
  chooser.Show(ui::vbModal);
  EXPECT_EQ(league::Program().RemoteSlot, 2);
  EXPECT_EQ(engine::ShownGame().LocalSlotA, 1);
  EXPECT_EQ(engine::ShownGame().LocalSlotB, 1);
  EXPECT_EQ(engine::Game().TurnSide, 2);
  EXPECT_EQ(chooser.TeamCommand[2].Caption(), "Opponent coach Easthaven");

  // The visitors chosen: the host coaches the home side; the home side
  // decides first whatever was deciding before.
  engine::Game().TurnSide = 1;
  host.modalScripts["QVINTCHOOSETEAM"] = [](ui::Form& f) { static_cast<QVINTCHOOSETEAM&>(f).TeamCommand[1].UserClick(); };
  chooser.Show(ui::vbModal);
  EXPECT_EQ(league::Program().RemoteSlot, 1);
  EXPECT_EQ(engine::ShownGame().LocalSlotA, 2);
  EXPECT_EQ(engine::ShownGame().LocalSlotB, 2);
  EXPECT_EQ(engine::Game().TurnSide, 2);

  // Every showing clears the sides first: a cancel after an earlier choice
  // leaves none.
  host.modalScripts["QVINTCHOOSETEAM"] = [](ui::Form& f) { static_cast<QVINTCHOOSETEAM&>(f).Command1.UserClick(); };
  chooser.Show(ui::vbModal);
  EXPECT_EQ(league::Program().RemoteSlot, 0);
  EXPECT_EQ(engine::ShownGame().LocalSlotA, 0);
}

// A listening socket of this test on a free loopback port, set up as the
// program's listener is (its address reusable).
int ListenOnSomePort(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  const int on = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
  EXPECT_EQ(::listen(fd, 1), 0);
  socklen_t len = sizeof at;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&at), &len);
  port = ntohs(at.sin_port);
  return fd;
}

// The rule cannot be added here: the failure with its error number, no
// success message, nothing opened.
TEST_F(SessionWindowsTest, FirewallCommandReportsThatAddingThePortFailed) {
  int port = 0;
  const int fd = ListenOnSomePort(port);
  const platform::PortCheck held = platform::CheckPort(port);
  EXPECT_TRUE(held.Checked);
  EXPECT_FALSE(held.Free);
  ::close(fd);
  EXPECT_TRUE(platform::CheckPort(port).Free);

  OpenFirewallPort();
  ASSERT_EQ(host.messages.size(), 1u);
  const std::string& text = host.messages[0].prompt;
  EXPECT_EQ(text, "Adding the port failed. Error Number: " + std::to_string(EPERM));
  EXPECT_EQ(host.messages[0].title, text);
  EXPECT_EQ(host.messages[0].buttons, ui::vbOKOnly);
  EXPECT_EQ(text.find("Has Been Opened"), std::string::npos);
  EXPECT_TRUE(opener.opened.empty());
}

TEST_F(SessionWindowsTest, APortOfASessionJustEndedIsFree) {
  // The side that closes first keeps the port waiting after the session;
  // no program holds it.
  int port = 0;
  const int listener = ListenOnSomePort(port);
  const int caller = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  at.sin_port = htons(static_cast<uint16_t>(port));
  ASSERT_EQ(::connect(caller, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
  const int taken = ::accept(listener, nullptr, nullptr);
  ASSERT_GE(taken, 0);
  ::close(listener);
  ::close(taken);
  char byte;
  EXPECT_EQ(::read(caller, &byte, 1), 0);  // the host's close has arrived
  ::close(caller);
  const platform::PortCheck check = platform::CheckPort(port);
  EXPECT_TRUE(check.Checked);
  EXPECT_TRUE(check.Free);
}

TEST_F(SessionWindowsTest, APortThatCannotBeCheckedSaysWhy) {
  // No descriptor left for a socket: the check fails, it does not claim
  // the port is in use.
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
  rlimit none = before;
  none.rlim_cur = 3;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
  const platform::PortCheck check = platform::CheckPort(kInternetPort);
  ::setrlimit(RLIMIT_NOFILE, &before);
  EXPECT_FALSE(check.Checked);
  EXPECT_FALSE(check.Error.empty());
}

TEST_F(SessionWindowsTest, HelpPagesOpenInTheBrowser) {
  FindIpAddress();
  ForwardPortRouter();
  ASSERT_EQ(opener.opened.size(), 2u);
  for (const std::string& a : opener.opened) EXPECT_EQ(a.rfind("https://", 0), 0u);
  EXPECT_TRUE(host.messages.empty());

  // No browser to open the pages: the address page says nothing, the
  // port-forwarding page tells why.
  class FailingOpener : public platform::AddressOpener {
   public:
    void Open(const std::string&) override { throw platform::ShellOpenError("no browser"); }
  } failing;
  platform::SetAddressOpener(&failing);
  FindIpAddress();
  EXPECT_TRUE(host.messages.empty());
  ForwardPortRouter();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].prompt.find("The page could not be opened"), std::string::npos);
  platform::SetAddressOpener(&opener);
}

}  // namespace
}  // namespace exchange
