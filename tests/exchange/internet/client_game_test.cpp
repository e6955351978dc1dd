// The client's side of a hosted game, the host a bare connection that sends
// what a host's game of this league sends. The host's teams and plans are
// lent to the client's game and come back however it ends; once it has
// ended, or its screen has closed, no further box or update of the host
// brings the client's game back.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "engine/state_screen.h"
#include "exchange/internet/catalogue.h"
#include "exchange/internet/play_box.h"
#include "exchange/internet/play_by_play.h"
#include "exchange/internet/session.h"
#include "exchange/internet/session_windows.h"
#include "exchange/internet/setup_messages.h"
#include "exchange/internet/update.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/dice.h"
#include "league/game_plan.h"
#include "league/halted_game.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "platform/net.h"
#include "support/generated_league.h"
#include "support/test_host.h"

namespace exchange {
namespace {

// What the host sends for one game: its set-up, a play box, a play and the final update.
struct HostGame {
  std::string setup, box, play, finalUpdate;
  std::string shooterBox;  // the client's skater has the puck in the slot
};

class ClientGameTest : public testing_support::GeneratedLeagueTest {
 protected:
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    platform::SetNetService(&net);
    InstallSessionWindows();
    TheSession().Hooks.Lost = [this](const std::string& why) { lost.push_back(why); };
    std::string error;
    listener = net.Listen(0, error);
    ASSERT_TRUE(listener) << error;
    listener->Incoming = [this](std::unique_ptr<platform::NetConnection> c) {
      hostEnd = std::move(c);
      hostEnd->Received = [this](std::string_view b) { hostGot.append(b); };
    };
    home = league::ScheduleTables().Schedule[1].Team[2];
    game = HostsGame();
    ownCity = City();
    ownForecheck = league::GamePlans(home).Forecheck;
    ASSERT_NE(ownCity, "Peerton");
    ASSERT_NE(ownForecheck, peerForecheck);
    TheSession().Join("127.0.0.1", listener->Port());
    net.Pump();
    ASSERT_TRUE(hostEnd);
    HostSends(Frame("CALLACCEPTED"));
    ASSERT_EQ(TheSession().CurrentRole(), Role::Client);
  }
  void TearDown() override {
    InternetDisconnect();
    hostEnd.reset();
    listener.reset();
    net.Pump();
    SessionWindowLinks().ShowGameScreen = nullptr;
    platform::SetNetService(nullptr);
    GeneratedLeagueTest::TearDown();
  }
  void HostSends(const std::string& bytes) {
    hostEnd->Send(bytes);
    net.Pump();
  }
  // The host's game at its first call of the home side, which the client
  // coaches; the host's own record and plan of that team differ from this
  // computer's. This computer's state is its own again afterwards.
  HostGame HostsGame() {
    const league::GameRecord& record = league::ScheduleTables().Schedule[1];
    league::ProgramState& p = league::Program();
    engine::PrepareNewGame(record.Team[1], record.Team[2], "C", "H");
    engine::GameState& g = engine::Game();
    g.NoDisplay = 0;
    league::SeedRandom(52);
    engine::StartGame();
    p.RemoteSlot = 2;
    engine::ShownGame().LocalSlotA = 1;
    league::Teams().LeagueTeams[home].City = "Peerton";
    peerForecheck = 3;
    league::GamePlans(home).Forecheck = static_cast<league::Integer>(peerForecheck);
    HostGame out;
    out.setup = Frame("GAMEDATA", GameDataPayload()) + Frame("TEAMGAMEDATA", TeamGameDataPayload()) +
                Frame("PLAYERGAMEDATA", PlayerGameDataPayload()) + Frame("TEAMCOACHDATA", TeamCoachDataPayload());
    out.box = Frame("PLAYBOX", PlayBoxPayload());
    out.play = Frame("PLAYBYPLAY", PlayByPlayPayload());
    {
      const engine::GameState kept = g;
      g.IceState = "OFFENSE-SHOOTER";
      g.PuckSide = g.TurnSide = 2;
      g.OtherSide = 1;
      g.PlayStep = 1;
      g.ShooterSlot = g.OnIce(1, 2);
      out.shooterBox = Frame("PLAYBOX", PlayBoxPayload());
      g = kept;
    }
    g.GameOver = "Y";
    out.finalUpdate = Frame("UPDATE", UpdatePayload());
    // This computer: its league as the files hold it, no game under way.
    league::LoadTeams();
    league::LoadGamePlan(home);
    // A plan the game takes as it is (it fills in a forecheck or an aggressiveness of 0).
    league::GamePlans(home).Forecheck = 5;
    league::GamePlans(home).DzAggressiveness = 3;
    league::SaveGamePlan(home);
    engine::ResetGameState();
    p.GameInProgress = "N";
    p.RemoteSlot = 0;
    return out;
  }
  std::string City() const { return league::RTrim(league::Teams().LeagueTeams[home].City.str()); }
  std::vector<league::Byte> LeagueFile(const char* name) const {
    return testing_support::ReadFileBytes(leagueDir / name);
  }

  testing_support::TestHost host;
  platform::LoopbackNet net;
  std::unique_ptr<platform::NetListener> listener;
  std::unique_ptr<platform::NetConnection> hostEnd;
  std::string hostGot;
  std::vector<std::string> lost;
  int home = 0;
  std::string ownCity;
  int ownForecheck = 0, peerForecheck = 0;
  HostGame game;
};

TEST_F(ClientGameTest, ClosingTheScreenEndsTheClientsPartAndSavesLeaveTheOwnRecords) {
  // The files as this computer's own records save them.
  league::SaveTeams();
  league::SaveGamePlan(home);
  const std::vector<league::Byte> teams = LeagueFile(league::TeamsFileName);
  const std::vector<league::Byte> plans = LeagueFile(league::GamePlanFileName);
  SessionWindowLinks().ShowGameScreen = [] { gamescreen::ShowGameScreen(); };
  bool shown = false;
  host.modalScripts["QvGamescreen"] = [&](ui::Form& f) {
    shown = true;
    // The host's records serve the game while it is under way.
    EXPECT_EQ(City(), "Peerton");
    EXPECT_EQ(league::GamePlans(home).Forecheck, peerForecheck);
    EXPECT_EQ(league::Program().InternetClient, "Y");
    host.answers = {ui::vbYes};
    f.UserClose();
  };
  HostSends(game.setup + game.box);
  ASSERT_TRUE(shown);
  ASSERT_TRUE(lost.empty()) << lost[0];

  // The close ended the call: the host finds the drop, no role is left.
  EXPECT_EQ(TheSession().State(), Phase::Idle);
  EXPECT_EQ(TheSession().CurrentRole(), Role::None);
  net.Pump();
  EXPECT_FALSE(hostEnd->IsOpen());
  const league::ProgramState& p = league::Program();
  EXPECT_EQ(p.InternetClient, "N");
  EXPECT_EQ(p.GameInProgress, "N");
  EXPECT_EQ(City(), ownCity);
  EXPECT_EQ(league::GamePlans(home).Forecheck, ownForecheck);
  // Saving the teams and the plans writes this computer's own records; the
  // host's game left no halted copy here.
  league::SaveTeams();
  league::SaveGamePlan(home);
  EXPECT_EQ(LeagueFile(league::TeamsFileName), teams);
  EXPECT_EQ(LeagueFile(league::GamePlanFileName), plans);
  for (const auto& e : std::filesystem::directory_iterator(leagueDir))
    EXPECT_NE(e.path().extension(), league::HaltedGameExtension) << e.path();
}

TEST_F(ClientGameTest, NoBoxOrPlayRevivesAGameThatIsNotInHand) {
  struct Step {
    const char* what;
    bool playedFirst;  // a game set up and ended first
    std::string HostGame::*message;
  };
  for (Step s :
       {Step{"a box before any game", false, &HostGame::box}, Step{"a box after the game", true, &HostGame::box},
        Step{"a play after the game", true, &HostGame::play},
        Step{"an update before any game", false, &HostGame::finalUpdate}}) {
    SCOPED_TRACE(s.what);
    if (s.playedFirst) {
      HostSends(game.setup + game.box);
      ASSERT_EQ(City(), "Peerton");
      // The final update ends the game and gives the own records back at
      // once; GAMEDONE then finds the client role left.
      HostSends(game.finalUpdate);
      EXPECT_EQ(City(), ownCity);
      EXPECT_EQ(league::GamePlans(home).Forecheck, ownForecheck);
      HostSends(Frame("GAMEDONE"));
      ASSERT_TRUE(lost.empty()) << lost[0];
      ASSERT_EQ(league::Program().InternetClient, "N");
    }
    engine::Game().IceState = "UNCHANGED";
    HostSends(game.*s.message);
    EXPECT_EQ(lost.size(), 1u);  // refused: the connection closes
    EXPECT_EQ(TheSession().State(), Phase::Idle);
    EXPECT_EQ(engine::Game().IceState, "UNCHANGED");
    EXPECT_EQ(league::Program().InternetClient, "N");
    EXPECT_EQ(league::Program().GameInProgress, "N");
    EXPECT_EQ(City(), ownCity);
    // The next case calls again.
    lost.clear();
    hostEnd.reset();
    TheSession().Join("127.0.0.1", listener->Port());
    net.Pump();
    HostSends(Frame("CALLACCEPTED"));
    ASSERT_EQ(TheSession().CurrentRole(), Role::Client);
  }
}

// The final update ends the client's game: its roles and sides go, it says
// it is ready for the host's next game, and the call stays. A later update
// only updates the state; it ends nothing a second time.
TEST_F(ClientGameTest, TheFinalUpdateEndsTheGameOnceAndTheCallStaysForTheNextGame) {
  HostSends(game.setup + game.box);
  ASSERT_EQ(league::Program().InternetClient, "Y");
  ASSERT_TRUE(gamescreen::LoadGameScreen());
  gamescreen::GameScreenForm().PbpHeader.SetCaption("Play-By-Play");
  hostGot.clear();
  HostSends(game.finalUpdate);
  EXPECT_EQ(gamescreen::GameScreenForm().PbpHeader.Caption(), "0:00");
  const league::ProgramState& p = league::Program();
  EXPECT_EQ(p.InternetClient, "N");
  EXPECT_EQ(p.InternetHost, "N");
  EXPECT_EQ(p.GameInProgress, "N");
  EXPECT_EQ(p.RemoteSlot, 0);
  EXPECT_EQ(engine::ShownGame().LocalSlotA, 0);
  EXPECT_EQ(engine::ShownGame().LocalSlotB, 0);
  EXPECT_EQ(p.GameScreenShown, "N");
  EXPECT_EQ(p.GameLaunchFlag, 0);
  EXPECT_EQ(engine::Game().GameOver, "N");
  EXPECT_EQ(TheSession().ClientGameEnded, 1);
  EXPECT_EQ(City(), ownCity);
  net.Pump();
  EXPECT_EQ(hostGot, Frame("READY"));

  // The same final state again, then the host's GAMEDONE: the state is
  // taken, the game stays ended and the call stays up.
  engine::Game().Goals[1] = 77;
  hostGot.clear();
  HostSends(game.finalUpdate + Frame("GAMEDONE"));
  EXPECT_TRUE(lost.empty()) << lost[0];
  EXPECT_EQ(TheSession().State(), Phase::Connected);
  EXPECT_NE(engine::Game().Goals[1], 77);
  EXPECT_EQ(engine::Game().GameOver, "Y");
  EXPECT_EQ(p.GameInProgress, "N");
  EXPECT_EQ(p.InternetClient, "N");
  EXPECT_EQ(City(), ownCity);
  net.Pump();
  EXPECT_TRUE(hostGot.empty());  // no second end, no second READY

  // The host's next game on the same call is taken as the first.
  HostSends(game.setup);
  EXPECT_TRUE(lost.empty()) << lost[0];
  EXPECT_EQ(p.InternetClient, "Y");
  EXPECT_EQ(p.GameInProgress, "Y");
  EXPECT_EQ(City(), "Peerton");
  EXPECT_EQ(TheSession().ClientGameEnded, 0);
}

// The client's shooter box ("... has the puck MID-RANGE"): "1-Shoot" and
// "2-Penetrate", by a click or by their keys, go to the host as the call.
TEST_F(ClientGameTest, TheShooterBoxSendsItsCallsByClickAndByKey) {
  SessionWindowLinks().ShowGameScreen = [] { gamescreen::ShowGameScreen(); };
  std::vector<std::string> sent;
  auto sentCall = [&] {
    net.Pump();
    MessageReader reader(Role::Host);
    reader.Add(hostGot);
    hostGot.clear();
    std::string word;
    while (auto m = reader.Next())
      if (m->Type == "PLAYCALL") word = league::RTrim(m->Payload.substr(0, 30));
    return word;
  };
  struct Step {
    const char* what;
    int key;  // 0: a click
    const char* word;
  };
  host.modalScripts["QvGamescreen"] = [&](ui::Form& f) {
    auto& screen = static_cast<gamescreen::QvGamescreen&>(f);
    for (Step s : {Step{"a click on 1-Shoot", 0, "SHOOT"}, Step{"a click on 2-Penetrate", 0, "PENETRATE"},
                   Step{"the key 1", '1', "SHOOT"}, Step{"the key 2", '2', "PENETRATE"}}) {
      SCOPED_TRACE(s.what);
      HostSends(game.shooterBox);  // the host's box for this call
      sentCall();
      ASSERT_TRUE(screen.ShooterPlayCallPicture.Visible());
      if (s.key == 0) {
        (std::string(s.word) == "SHOOT" ? screen.ShootCommand : screen.PenetrateCommand).UserClick();
      } else {
        engine::ShownGame().KeyWaiting = 1;
        int key = s.key;
        screen.KeyPressList_KeyPress(key);
      }
      EXPECT_EQ(sentCall(), s.word);
      // The box waits for the host's next: nothing more is sent meanwhile.
      EXPECT_FALSE(screen.ShooterPlayCallPicture.Visible());
      screen.ShootCommand.UserClick();
      EXPECT_EQ(sentCall(), "");
    }
    host.answers = {ui::vbYes};
    f.UserClose();
  };
  HostSends(game.setup + game.shooterBox);
  ASSERT_TRUE(lost.empty()) << lost[0];
}

// The host's end closes while the client's game screen shows its game.
TEST_F(ClientGameTest, TheHostLeavingIsToldAndTheClientsGameEnds) {
  InstallSessionWindows();  // the user is told of a lost connection
  league::SaveTeams();
  const std::vector<league::Byte> teams = LeagueFile(league::TeamsFileName);
  SessionWindowLinks().ShowGameScreen = [] { gamescreen::ShowGameScreen(); };
  bool shown = false;
  host.modalScripts["QvGamescreen"] = [&](ui::Form& f) {
    shown = true;
    ASSERT_EQ(City(), "Peerton");
    ASSERT_EQ(league::Program().GameInProgress, "Y");
    // The host's user ends the game there: its end of the call closes.
    hostEnd->Close();
    net.Pump();
    // The screen is hidden by the client's end of game, not by the script.
    EXPECT_FALSE(f.Visible());
  };
  HostSends(game.setup + game.box);
  ASSERT_TRUE(shown);

  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "The internet connection was lost: The other computer closed the connection.");
  EXPECT_EQ(host.messages[0].title, "Internet Game");
  const league::ProgramState& p = league::Program();
  EXPECT_EQ(TheSession().State(), Phase::Idle);
  EXPECT_EQ(p.InternetClient, "N");
  EXPECT_EQ(p.GameInProgress, "N");
  EXPECT_EQ(p.RemoteSlot, 0);
  // This computer's league is as it was: its own records, no halted game.
  EXPECT_EQ(City(), ownCity);
  league::SaveTeams();
  EXPECT_EQ(LeagueFile(league::TeamsFileName), teams);
  for (const auto& e : std::filesystem::directory_iterator(leagueDir))
    EXPECT_NE(e.path().extension(), league::HaltedGameExtension) << e.path();
}

}  // namespace
}  // namespace exchange
