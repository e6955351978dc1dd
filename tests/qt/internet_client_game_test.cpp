// The client's side of an internet game on the desktop front-end (offscreen,
// real widgets, real TCP on the loopback address): the client window calls
// a host session of this test, the host accepts and sends the game's set-up,
// the first play box opens the client's game screen with the host's game on
// it, a click on a play call of the client's turn reaches the host, which
// runs it, and the play comes back and is shown and answered. Both ends
// share this one program's state: the host's steps run with the host's
// roles and senders, and the client's are put back after each.
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QMessageBox>
#include <QPushButton>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/main_window/linked_windows.h"
#include "app/main_window/main_menu.h"
#include "app/startup.h"
#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "engine/internet_calls.h"
#include "engine/screen_port.h"
#include "engine/state_screen.h"
#include "exchange/internet/catalogue.h"
#include "exchange/internet/play_box.h"
#include "exchange/internet/play_by_play.h"
#include "exchange/internet/play_call.h"
#include "exchange/internet/session.h"
#include "exchange/internet/session_windows.h"
#include "exchange/internet/setup_messages.h"
#include "gamescreen/presentation/play_panel_texts.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_port.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "menu_clicks.h"
#include "platform/shell_open.h"
#include "support/generated_league.h"
#include "teams/team_slots.h"
#include "ui/colour.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/qt_network.h"

namespace {

using exchange::Frame;
using exchange::Role;

class InternetOnScreen : public testing_support::GeneratedLeagueTest {
 protected:
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    // Past the first run's season installation.
    league::Settings().ProgramSetup.InstallDoneMarker = 129;
    league::SaveSetup();
    league::SetupRecord& setup = league::Settings().ProgramSetup;
    setup.PbpSpeed = 0;
    setup.PbpPause = 0;
    setup.DisplayShotVideo = 0;
    setup.SoundOn = 0;
    setup.NarratorOn = 0;
    setup.DisplayPeriodRecaps = 0;
    setup.DisplayPregameLineups = 0;
    setup.TurnoverIcon = 0;
    setup.Anthems = 0;
    qt = std::make_unique<ui::qt::QtHost>();
    qt->SetMessageBoxHook([this](QMessageBox& box) {
      prompts.push_back(box.text().toStdString());
      if (QPushButton* b = box.defaultButton())
        b->click();
      else
        box.close();
    });
    // The program's own wiring of the session windows and the Internet menu.
    main = app::CreateMainWindow();
    app::InstallInternetLinks(*main);
    platform::SetAddressOpener(&opener);
    remote.Hooks.Ringing = [this](const std::string& peer) { caller = peer; };
    remote.SetHandler(Role::Host, "PLAYCALL", [this](const exchange::Message& m) {
      calls.push_back(m.Payload);
      return true;
    });
    before = testing_support::FolderBytes(leagueDir);
  }
  void TearDown() override {
    platform::SetAddressOpener(nullptr);
    remote.Disconnect();
    exchange::InternetDisconnect();
    exchange::SessionWindowLinks() = {};
    for (app::Link l : {app::Link::QVINTCHOOSETEAM, app::Link::HostGameSession, app::Link::JoinGameSession,
                        app::Link::InternetDisconnect, app::Link::FindIpAddress, app::Link::OpenFirewallPort,
                        app::Link::ForwardPortRouter})
      app::SetLinkHandler(l, {});
    gamescreen::QvGamescreen& f = gamescreen::GameScreenForm();
    f.KeyPressTimer.SetEnabled(false);
    f.PlateTimer.SetEnabled(false);
    gamescreen::ResetGameScreen();
    gamescreen::ResetViewState();
    main.reset();
    qt.reset();
    GeneratedLeagueTest::TearDown();
  }

  // The host's step: its roles, its senders (what it would send is kept to
  // be sent by the test) and no drawing on this screen.
  void AsHost(const std::function<void()>& step) {
    league::ProgramState& p = league::Program();
    const int clientSlots[] = {engine::ShownGame().LocalSlotA, engine::ShownGame().LocalSlotB, p.RemoteSlot};
    // The host's coaches: its computer for its own side; the client's own
    // (both people's) stay the client's.
    const auto clientCoaches = p.SideControl;
    p.SideControl[static_cast<std::size_t>(clientSide)] = "H";
    p.SideControl[static_cast<std::size_t>(3 - clientSide)] = "C";
    p.InternetHost = "Y";
    p.InternetClient = "N";
    engine::ShownGame().LocalSlotA = engine::ShownGame().LocalSlotB = 3 - clientSide;
    p.RemoteSlot = clientSide;
    engine::InternetSenders senders;
    senders.SendPlayBox = [this] { box = exchange::PlayBoxPayload(); };
    senders.SendPlayByPlay = [this] { plays.push_back(exchange::PlayByPlayPayload()); };
    engine::SetInternetSenders(std::move(senders));
    const bool shown = gamescreen::GameScreenExists();
    engine::SetScreenPort(nullptr);
    step();
    if (shown) gamescreen::InstallGameScreenPort();
    exchange::InstallSessionWindows();
    p.InternetHost = "N";
    p.InternetClient = exchange::TheSession().CurrentRole() == Role::Client ? "Y" : "N";
    engine::ShownGame().LocalSlotA = clientSlots[0];
    engine::ShownGame().LocalSlotB = clientSlots[1];
    p.RemoteSlot = clientSlots[2];
    if (exchange::TheSession().CurrentRole() == Role::Client && p.GameInProgress == "Y") p.SideControl = clientCoaches;
  }

  std::string Text(const ui::Control& c) {
    qt->SyncAll();
    if (c.Kind() == ui::ControlKind::Label) return static_cast<const ui::Label&>(c).Caption();
    return "";
  }
  bool Takes(const ui::Control& c) {
    qt->SyncAll();
    QWidget* w = qt->WidgetOf(c);
    return w && w->isVisible() && w->isEnabled();
  }
  void Click(const ui::Control& c) {
    qt->SyncAll();
    QWidget* w = qt->WidgetOf(c);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
  }

  // The user joins by the client window; the host's user accepts; the host
  // sends the set-up of the schedule's first game, the client coaching its
  // side, and starts the game until the client's first decision.
  void JoinAndStart() {
    std::string error;
    ASSERT_TRUE(remote.StartHosting(0, error)) << error;
    exchange::SessionWindowLinks().Port = remote.ListeningPort();
    exchange::ShowClientWindow();
    exchange::QVINTERNETclient* window = exchange::ClientWindow();
    ASSERT_NE(window, nullptr);
    qt->SyncAll();
    QTest::keyClicks(qt->WidgetOf(window->IPText), "127.0.0.1");
    ASSERT_NO_FATAL_FAILURE(Click(window->CONNECTCommand));
    ASSERT_TRUE(QTest::qWaitFor([&] { return remote.State() == exchange::Phase::Ringing; }, 5000));
    EXPECT_EQ(caller, "127.0.0.1");
    remote.AcceptCall();
    ASSERT_TRUE(QTest::qWaitFor([&] { return exchange::TheSession().CurrentRole() == Role::Client; }, 5000));
    EXPECT_FALSE(window->Visible());

    const league::GameRecord& game = league::ScheduleTables().Schedule[1];
    AsHost([&] {
      engine::PrepareNewGame(game.Team[1], game.Team[2], clientSide == 1 ? "H" : "C", clientSide == 2 ? "H" : "C");
      league::Program().RemoteSlot = clientSide;
      engine::ShownGame().LocalSlotA = engine::ShownGame().LocalSlotB = 3 - clientSide;
      league::Program().GameInProgress = "Y";
      remote.OpponentReady = "N";
      exchange::SendGameSetup(remote);
    });
    // This computer, the client, has no game of its own under way.
    league::Program().GameInProgress = "N";
    ASSERT_TRUE(QTest::qWaitFor([&] { return remote.OpponentReady == "Y"; }, 5000));
    league::ProgramState& p = league::Program();
    EXPECT_EQ(p.GameInProgress, "Y");
    EXPECT_EQ(p.RemoteSlot, clientSide);
    EXPECT_EQ(p.GameTeam[clientSide], game.Team[clientSide]);

    AsHost([&] {
      league::SeedRandom(52);
      engine::Game().NoDisplay = 0;
      engine::StartGame();
    });
    ASSERT_FALSE(box.empty());
    ASSERT_EQ(static_cast<unsigned char>(box[56]), clientSide) << "the host waits for the client's call";
    opening = std::move(plays);
    plays.clear();
  }

  // What the screen must show of the host's game after a play box.
  void ExpectHostsState() {
    gamescreen::QvGamescreen& f = gamescreen::GameScreenForm();
    const engine::GameState& g = engine::Game();
    for (int side = 1; side <= 2; ++side) {
      const league::TeamRecord& t = league::Teams().LeagueTeams[league::Program().GameTeam[side]];
      EXPECT_EQ(league::Trim(Text(f.TeamLabel[side])),
                league::Trim(t.City.str()) + " " + std::to_string(g.Goals[side]));
      // The lineup grid names the players the box puts on the ice (the home
      // lineup may be kept from the visitors' coach until the faceoff). With
      // its Auto-Lines on, the client's own side takes the automatic line
      // change of the box's situation here: the grid names those players.
      const bool ownAutoLines = side == clientSide && g.SideSettingB[side] == 1;
      for (int k = 1; k <= 6; ++k) {
        const int boxed = static_cast<unsigned char>(box[1528 + 6 * (side - 1) + (k - 1)]);
        const int slot = ownAutoLines ? g.OnIce(k, side) : boxed;
        EXPECT_EQ(g.OnIce(k, side), slot);
        const bool masked = f.TeamGrid[side].TextMatrix(k, 1).starts_with("---") && side != clientSide;
        if (slot > 0 && !masked) {
          EXPECT_EQ(league::Trim(f.TeamGrid[side].TextMatrix(k, 1)),
                    league::Trim(teams::Slots().GamePlayers(side, slot).ShortName.str()))
              << side << " " << k;
        }
      }
    }
    const int clock = static_cast<unsigned char>(box[52]) | static_cast<unsigned char>(box[53]) << 8;
    EXPECT_EQ(g.ClockSeconds, clock);
    EXPECT_EQ(league::Trim(Text(f.ClockLabel)),
              std::to_string(clock / 60) + ":" + (clock % 60 < 10 ? "0" : "") + std::to_string(clock % 60));
  }

  // The first of the play-call commands offered for the situation.
  ui::Control* OfferedCall() {
    gamescreen::QvGamescreen& f = gamescreen::GameScreenForm();
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &f.ContinueCommand, &f.OffenseCommand[2], &f.OffenseCommand[1], &f.PowerPlayCommand[1],
             &f.ShortHandCommand[1], &f.EmptyNetClearCommand, &f.RushCommand, &f.ShootCommand,
             &f.OffensePlayCallShootCommand, &f.OffensePlayCallPassCommand, &f.CPUCommand})
      if (Takes(*c)) return c;
    return nullptr;
  }

  // Runs the script once the client's game screen shows (its modal loop
  // runs the rest of the test); false when it never showed.
  bool OnGameScreen(const std::function<void()>& script) {
    bool done = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (!gamescreen::GameScreenExists() || !gamescreen::GameScreenForm().Visible()) return;
      watch.stop();
      script();
      done = true;
    });
    watch.start();
    // As the host sends them: the plays it ran before the client's first
    // call, each answered, then the box.
    for (const std::string& play : opening) {
      remote.PbpReceivedFlag = 0;
      remote.Send(Frame("PLAYBYPLAY", play));
      if (!QTest::qWaitFor([&] { return remote.PbpReceivedFlag == 1; }, 5000)) return false;
    }
    remote.Send(Frame("PLAYBOX", box));
    return QTest::qWaitFor([&] { return done; }, 120000);
  }

  std::unique_ptr<ui::qt::QtHost> qt;
  std::unique_ptr<app::QVMAINMENU> main;
  ui::qt::QtNetServices net;
  exchange::Session remote;  // the host
  std::string caller, box;
  int clientSide = 2;  // the side coached from the client
  std::vector<std::string> calls, plays, opening, prompts;
  std::map<std::string, std::string> before;
  struct : platform::AddressOpener {
    void Open(const std::string& address) override { opened.push_back(address); }
    std::vector<std::string> opened;
  } opener;
};

TEST_F(InternetOnScreen, TheClientCoachesItsSideByClicksUntilTheHostLeaves) {
  ASSERT_NO_FATAL_FAILURE(JoinAndStart());
  gamescreen::QvGamescreen& f = gamescreen::GameScreenForm();
  engine::GameState& g = engine::Game();
  const bool ran = OnGameScreen([&] {
    ASSERT_NO_FATAL_FAILURE(ExpectHostsState());
    // The client's turn: green, and a play call takes the click.
    EXPECT_EQ(f.ControlShape.FillColor(), ui::vbGreen);
    ui::Control* call = OfferedCall();
    ASSERT_NE(call, nullptr) << g.IceState;
    ASSERT_NO_FATAL_FAILURE(Click(*call));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !calls.empty(); }, 5000))
        << call->Name() << " " << (prompts.empty() ? "" : prompts.back());
    ASSERT_EQ(calls.size(), 1u);

    // The host takes the call and runs it.
    bool applied = false;
    AsHost([&] {
      EXPECT_EQ(exchange::PlayCallRefusal(exchange::UnpackPlayCall(calls[0])), "");
      applied = exchange::ReceivePlayCall(calls[0]);
    });
    ASSERT_TRUE(applied);
    ASSERT_FALSE(plays.empty()) << "the call ran no play";

    // The play comes back: shown on the screen and answered twice.
    std::string first = plays[0].substr(553, 55);
    first.erase(first.find_last_not_of(' ') + 1);
    remote.PbpReceivedFlag = remote.PbpViewedFlag = 0;
    remote.Send(Frame("PLAYBYPLAY", plays[0]));
    ASSERT_TRUE(QTest::qWaitFor([&] { return remote.PbpViewedFlag == 1; }, 20000));
    EXPECT_EQ(remote.PbpReceivedFlag, 1);
    bool shown = false;
    for (int i = 0; i < f.ReplayList.ListCount(); ++i)
      if (league::Trim(f.ReplayList.List(i)) == league::Trim(first)) shown = true;
    EXPECT_TRUE(shown) << "\"" << first << "\" " << f.ReplayList.ListCount();

    // The next box of the host.
    remote.Send(Frame("PLAYBOX", box));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.ControlShape.FillColor() == ui::vbGreen; }, 5000))
        << g.IceState << " turn " << g.TurnSide << " puck " << g.PuckSide << " box turn " << static_cast<int>(box[56])
        << " puck " << static_cast<int>(box[54]);
    ASSERT_NO_FATAL_FAILURE(ExpectHostsState());

    // The host leaves: the user is told and the client's game ends.
    remote.Disconnect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return league::Program().InternetClient == "N"; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.Visible(); }, 5000));
  });
  ASSERT_TRUE(ran);
  ASSERT_FALSE(prompts.empty());
  EXPECT_NE(prompts.back().find("The internet connection was lost"), std::string::npos) << prompts.back();
  EXPECT_EQ(exchange::TheSession().CurrentRole(), Role::None);
  EXPECT_EQ(league::Program().GameInProgress, "N");
  // The host's game never reached this computer's league files.
  EXPECT_EQ(testing_support::FolderBytes(leagueDir), before);
}

TEST_F(InternetOnScreen, NothingRevivesTheClientAfterItsScreenCloses) {
  clientSide = 1;  // the visitors this time
  ASSERT_NO_FATAL_FAILURE(JoinAndStart());
  gamescreen::QvGamescreen& f = gamescreen::GameScreenForm();
  const bool ran = OnGameScreen([&] {
    ASSERT_NO_FATAL_FAILURE(ExpectHostsState());
    EXPECT_EQ(f.ControlShape.FillColor(), ui::vbGreen);
    // The user closes the screen and confirms.
    qt->SyncAll();
    qt->WindowOf(f)->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.Visible(); }, 5000));
  });
  ASSERT_TRUE(ran);
  ASSERT_FALSE(prompts.empty());
  EXPECT_EQ(prompts.front(), "Are you sure?");
  // The client has left: the host is told, and no message of the host's
  // game reaches this computer any more.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !remote.Connected(); }, 5000));
  EXPECT_EQ(league::Program().InternetClient, "N");
  EXPECT_EQ(league::Program().GameInProgress, "N");
  EXPECT_EQ(exchange::TheSession().CurrentRole(), Role::None);
  EXPECT_FALSE(remote.Send(Frame("PLAYBOX", box)));
  exchange::ClientPlayBoxArrived();
  EXPECT_FALSE(f.Visible());
  // Nothing of the host's game was kept here (no halted game either).
  EXPECT_EQ(testing_support::FolderBytes(leagueDir), before);
}

// The host's side by the Internet menu of the main window: the host window
// waits, shows the caller's address, declines and accepts by clicks; the
// menu's other entries open their windows or tell their message.
TEST_F(InternetOnScreen, TheInternetMenuHostsDeclinesAcceptsAndDisconnects) {
  ui::Dispatch([&] { main->Show(); });
  qt->SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(qt->WindowOf(*main)));
  exchange::SessionWindowLinks().Port = 0;  // any free port
  const auto menu = [&](const char* item) { return qt_tests::ClickMenu(*qt, *main, {"Internet", item}); };

  ASSERT_TRUE(menu("Host Game Session"));
  exchange::QVINTERNEThost* window = exchange::HostWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->Visible(); }, 2000));
  EXPECT_EQ(Text(window->MESSAGELABEL), "Waiting For Incoming Call...");
  EXPECT_FALSE(Takes(window->ACCEPTCommand));
  const int port = exchange::TheSession().ListeningPort();
  ASSERT_GT(port, 0);

  // A caller is declined: its connection closes, the host waits no more.
  QTcpSocket first;
  first.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Takes(window->DECLINECommand); }, 5000));
  EXPECT_EQ(Text(window->MESSAGELABEL), "Call has arrived, accept or decline?");
  ASSERT_NO_FATAL_FAILURE(Click(window->DECLINECommand));
  ASSERT_TRUE(QTest::qWaitFor([&] { return first.state() == QAbstractSocket::UnconnectedState; }, 5000));
  EXPECT_FALSE(window->Visible());
  EXPECT_EQ(exchange::TheSession().State(), exchange::Phase::Idle);
  EXPECT_EQ(league::Program().InternetHost, "N");

  // Hosting again waits afresh; the next caller is accepted.
  ASSERT_TRUE(menu("Host Game Session"));
  window = exchange::HostWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->Visible(); }, 2000));
  EXPECT_EQ(Text(window->MESSAGELABEL), "Waiting For Incoming Call...");
  QTcpSocket second;
  second.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(exchange::TheSession().ListeningPort()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Takes(window->ACCEPTCommand); }, 5000));
  ASSERT_NO_FATAL_FAILURE(Click(window->ACCEPTCommand));
  EXPECT_FALSE(window->Visible());
  EXPECT_EQ(league::Program().InternetHost, "Y");
  EXPECT_EQ(Text(main->WinsockLabel), "Hosting Internet Game Session");
  ASSERT_TRUE(QTest::qWaitFor([&] { return second.bytesAvailable() >= 20; }, 5000));
  EXPECT_EQ(second.readAll().toStdString(), Frame("CALLACCEPTED"));

  // Disconnect ends the call and clears the roles.
  ASSERT_TRUE(menu("Disconnect"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return second.state() == QAbstractSocket::UnconnectedState; }, 5000));
  EXPECT_EQ(league::Program().InternetHost, "N");
  EXPECT_EQ(Text(main->WinsockLabel), "");

  ASSERT_TRUE(menu("Join Game Session"));
  ASSERT_NE(exchange::ClientWindow(), nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return exchange::ClientWindow()->Visible(); }, 2000));
  EXPECT_EQ(Text(exchange::ClientWindow()->MESSAGELABEL), "Enter IP address of host computer and select connect.");
  ASSERT_NO_FATAL_FAILURE(Click(exchange::ClientWindow()->CancelCommand));
  EXPECT_FALSE(exchange::ClientWindow()->Visible());

  prompts.clear();
  ASSERT_TRUE(menu("Open Windows Firewall Port 1452"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.empty(); }, 2000));
  EXPECT_EQ(prompts[0], "Adding the port failed. Error Number: 1") << prompts[0];
  ASSERT_TRUE(menu("Find My IP Address"));
  ASSERT_TRUE(menu("Forward Port 1452 - Router"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return opener.opened.size() == 2; }, 2000));
  for (const std::string& a : opener.opened) EXPECT_EQ(a.rfind("https://", 0), 0u) << a;
  main->Hide();
}

}  // namespace
