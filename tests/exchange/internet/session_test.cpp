#include "exchange/internet/session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <vector>

#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "exchange/internet/play_call.h"
#include "league/game_plan.h"
#include "league/program_state.h"
#include "platform/clock.h"
#include "platform/net.h"
#include "support/test_host.h"
#include "teams/team_slots.h"

namespace exchange {
namespace {

// Each look at the clock is a second later: waits end without sleeping.
class SteppingClock : public platform::Clock {
 public:
  SteppingClock() { platform::SetClock(this); }
  ~SteppingClock() override { platform::SetClock(nullptr); }
  platform::CalendarDate Today() const override { return {2026, 1, 1}; }
  double Seconds() const override { return now += 1; }
  mutable double now = 0;
};

// A host session over the loopback, and a bare connection as its caller:
// the caller sends whatever a test wants, as a hostile peer would.
class HostSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetNetService(&net);
    league::Program() = league::ProgramState{};
    engine::ResetGameState();
    session = std::make_unique<Session>();
    session->Hooks.Lost = [this](const std::string& why) { lost.push_back(why); };
    session->Hooks.Ringing = [this](const std::string& peer) { ringingFrom = peer; };
    session->Hooks.Chat = [this](const std::string& line) { chat.push_back(line); };
    std::string error;
    ASSERT_TRUE(session->StartHosting(0, error)) << error;
    caller = net.Connect("127.0.0.1", session->ListeningPort());
    caller->Received = [this](std::string_view b) { callerGot.append(b); };
    caller->Closed = [this](const std::string&) { callerClosed = true; };
    net.Pump();
    ASSERT_EQ(session->State(), Phase::Ringing);
  }
  void TearDown() override {
    session.reset();
    caller.reset();
    net.Pump();
    platform::SetNetService(nullptr);
    league::Program() = league::ProgramState{};
  }
  void Accept() {
    session->AcceptCall();
    net.Pump();
  }
  void Send(const std::string& bytes) {
    caller->Send(bytes);
    net.Pump();
  }
  // A live game in which the client coaches the home side, whose skaters
  // 1..6 are dressed and on the ice.
  void LiveGame(int turnSide) {
    league::Program().GameInProgress = "Y";
    league::Program().RemoteSlot = 2;
    engine::GameState& g = engine::Game();
    engine::ShownGame().LocalSlotA = 1;
    g.TurnSide = turnSide;
    for (int slot = 1; slot <= 8; ++slot) teams::Slots().GamePlayers(2, slot).LastName = "Skater";
    for (int k = 1; k <= 6; ++k) g.OnIce(k, 2) = k;
  }
  std::string PlayCall(const std::function<void(PlayCallMessage&)>& edit) {
    PlayCallMessage m = CurrentPlayCall("LINES");
    edit(m);
    return Frame("PLAYCALL", PackPlayCall(m));
  }

  testing_support::TestHost host;
  SteppingClock clock;
  platform::LoopbackNet net;
  std::unique_ptr<Session> session;
  std::unique_ptr<platform::NetConnection> caller;
  std::string callerGot, ringingFrom;
  bool callerClosed = false;
  std::vector<std::string> lost, chat;
};

TEST_F(HostSessionTest, AcceptSetsTheRolesAndAnswersTheCaller) {
  EXPECT_EQ(ringingFrom, "127.0.0.1");
  EXPECT_EQ(league::Program().InternetHost, "N");
  Accept();
  EXPECT_EQ(session->CurrentRole(), Role::Host);
  EXPECT_EQ(league::Program().InternetHost, "Y");
  EXPECT_EQ(session->OpponentReady, "Y");
  EXPECT_EQ(callerGot, Frame("CALLACCEPTED"));
  EXPECT_EQ(session->ListeningPort(), 0);  // no longer listening
  // A chat line and a goalie substitution's neighbour in one chunk.
  Send(Frame("CHAT", "VIS>good game") + Frame("CLIENT-RECEIVED-PBP"));
  EXPECT_EQ(chat, std::vector<std::string>{"VIS>good game"});
  EXPECT_EQ(session->PbpReceivedFlag, 1);
  EXPECT_TRUE(session->Connected());
}

// The client's choice of the skater who serves its goalie's minor moves
// the penalty (a chat in the same arrival is shown too); a choice that comes
// once the host has played on finds nothing to move and the call stays.
TEST_F(HostSessionTest, GoalieSubMovesTheMinorAndALateOneIsDropped) {
  Accept();
  LiveGame(1);
  engine::GameState& g = engine::Game();
  for (int k = 1; k <= 5; ++k) g.PrevOnIce(k, 2) = k;
  g.GoaliePenaltyPending = 1;
  g.GoaliePenaltySide = 2;
  g.GoaliePenaltyServer = 5;
  g.PenaltySeconds(2, 5) = 120;
  g.PenaltyKind(2, 5) = 1;
  g.InPenaltyBox(2, 5) = 1;
  Send(Frame("CLIENT-GOALIE-SUB", " 3") + Frame("CHAT", "VIS>he takes it"));
  ASSERT_TRUE(session->Connected());
  EXPECT_EQ(chat, std::vector<std::string>{"VIS>he takes it"});
  EXPECT_EQ(g.PenaltySeconds(2, 3), 120);
  EXPECT_EQ(g.PenaltyKind(2, 3), 1);
  EXPECT_EQ(g.InPenaltyBox(2, 3), 1);
  EXPECT_EQ(g.JustPenalized(2, 3), 0);
  EXPECT_EQ(g.SubstituteAllowed(2, 3), 0);
  EXPECT_EQ(g.PenaltySeconds(2, 5), 0);
  EXPECT_EQ(g.PenaltyKind(2, 5), 0);
  EXPECT_EQ(g.InPenaltyBox(2, 5), 0);

  // The host has played on: the penalty was settled with the last play.
  g.GoaliePenaltyPending = g.GoaliePenaltySide = g.GoaliePenaltyServer = 0;
  Send(Frame("CLIENT-GOALIE-SUB", " 4"));
  EXPECT_TRUE(session->Connected());
  EXPECT_TRUE(lost.empty());
  EXPECT_EQ(g.PenaltySeconds(2, 4), 0);
  EXPECT_EQ(g.InPenaltyBox(2, 4), 0);
  EXPECT_EQ(g.PenaltySeconds(2, 3), 120);
}

TEST_F(HostSessionTest, DeclineClosesTheCallAndLeavesTheRoles) {
  session->DeclineCall();
  net.Pump();
  EXPECT_TRUE(callerClosed);
  EXPECT_EQ(session->State(), Phase::Idle);
  EXPECT_EQ(league::Program().InternetHost, "N");
  std::string error;
  EXPECT_TRUE(session->StartHosting(0, error));  // listens again
}

TEST_F(HostSessionTest, HostilePeerIsRefusedAndTheGameStaysAsItWas) {
  std::deque<std::string> names;  // the generated rows' names
  struct Case {
    const char* name;
    bool acceptFirst;
    int turnSide;
    std::function<std::string()> bytes;
    bool closeAfter;
  };
  const Case cases[] = {
      {"before Accept", false, 2, [this] { return PlayCall([](PlayCallMessage& m) { m.Forecheck = 9; }); }, false},
      {"out of turn", true, 1, [this] { return PlayCall([](PlayCallMessage& m) { m.Forecheck = 9; }); }, false},
      {"slot 51 on the ice", true, 2,
       [this] { return PlayCall([](PlayCallMessage& m) { m.OnIce[3] = 51; }); }, false},
      {"slot 0 for a player", true, 2,
       [this] { return PlayCall([](PlayCallMessage& m) { m.OnIce[2] = 0; }); }, false},
      {"undressed player", true, 2,
       [this] { return PlayCall([](PlayCallMessage& m) { m.OnIce[1] = 30; }); }, false},
      {"in turn, bad setting", true, 2, [this] { return PlayCall([](PlayCallMessage& m) { m.Forecheck = 9; }); },
       false},
      {"in turn, goalie pulled flag 2", true, 2,
       [this] { return PlayCall([](PlayCallMessage& m) { m.PlaySideTable = 2; }); }, false},
      {"in turn, shooter not on the ice", true, 2,
       [this] {
         engine::Game().PuckSide = 2;
         return PlayCall([](PlayCallMessage& m) { m.ShooterSlot = 8; });  // dressed, on the bench
       },
       false},
      {"in turn, shooter not dressed", true, 2,
       [this] {
         engine::Game().PuckSide = 2;
         return PlayCall([](PlayCallMessage& m) { m.ShooterSlot = 30; });
       },
       false},
      {"client plan needing repairs", true, 2,
       [] {
         league::GamePlan plan;
         league::ValidateGamePlan(plan);
         plan.Forecheck = 9;
         const std::vector<league::Byte> image = league::Pack(plan);
         return Frame("CLIENT-COA", std::string(image.begin(), image.end()));
       },
       false},
      {"shadowed slot 51", true, 2,
       [this] { return PlayCall([](PlayCallMessage& m) { m.LineSetB[5] = 51; }); }, false},
      {"shadowing slot 51", true, 2,
       [this] { return PlayCall([](PlayCallMessage& m) { m.LineSetA[1] = 51; }); }, false},
      {"three-skater unit 3", true, 2,
       [this] { return PlayCall([](PlayCallMessage& m) { m.ThreeManEvenChoice = 3; }); }, false},
      {"goalie sub slot 0", true, 2, [] { return TypeField("CLIENT-GOALIE-SUB") + " 0"; }, false},
      {"goalie sub slot 51", true, 2, [] { return TypeField("CLIENT-GOALIE-SUB") + "51"; }, false},
      {"unknown type word", true, 2, [] { return Frame("HELLO", "there"); }, false},
      {"host-only type", true, 2, [] { return Frame("PLAYBOX"); }, false},
      {"truncated payload", true, 2,
       [this] { return PlayCall([](PlayCallMessage& m) { m.Forecheck = 9; }).substr(0, 300); }, true},
  };
  // Every number of the call outside what the engine keeps for it.
  std::vector<Case> rows(std::begin(cases), std::end(cases));
  const std::pair<const char*, double> values[] = {{"NaN", std::nan("")},
                                                   {"infinity", std::numeric_limits<double>::infinity()},
                                                   {"0", 0},
                                                   {"11", 11},
                                                   {"1e300", 1e300}};
  for (const auto& [what, v] : values) {
    names.push_back(std::string("play potential ") + what);
    const double value = v;
    rows.push_back({names.back().c_str(), true, 2,
                    [this, value] { return PlayCall([value](PlayCallMessage& m) { m.PlayCallValue = value; }); },
                    false});
  }
  using Field = int PlayCallMessage::*;
  const std::pair<const char*, Field> fields[] = {
      {"play list choice", &PlayCallMessage::PlayListChoice}, {"next-play flag", &PlayCallMessage::SideFlagE},
      {"auto lines", &PlayCallMessage::SideSettingB},          {"second setting", &PlayCallMessage::SideSettingC},
      {"goalie pulled", &PlayCallMessage::PlaySideTable},      {"hit flag", &PlayCallMessage::SideFlagA},
      {"option A", &PlayCallMessage::StrategyOptionA},         {"option B", &PlayCallMessage::StrategyOptionB},
      {"option C", &PlayCallMessage::StrategyOptionC},         {"option D", &PlayCallMessage::StrategyOptionD},
      {"system", &PlayCallMessage::StrategyOptionE},           {"forecheck", &PlayCallMessage::Forecheck},
      {"penalty-kill forecheck", &PlayCallMessage::PkForecheck}, {"zone entry", &PlayCallMessage::ZoneEntry}};
  for (const auto& [what, field] : fields) {
    names.push_back(std::string(what) + " 11");
    const Field f = field;
    rows.push_back(
        {names.back().c_str(), true, 2, [this, f] { return PlayCall([f](PlayCallMessage& m) { m.*f = 11; }); }, false});
  }
  for (const Case& c : rows) {
    SCOPED_TRACE(c.name);
    TearDown();
    lost.clear();
    callerGot.clear();
    callerClosed = false;
    SetUp();
    if (c.acceptFirst) Accept();
    LiveGame(c.turnSide);
    engine::Game().Forecheck[2] = 1;
    // A potential drawn already: a new game's 0, before its first draw, is
    // the engine's own and no refused value.
    engine::Game().PlayCallValue = 5;
    const engine::GameState before = engine::Game();
    Send(c.bytes());
    if (c.closeAfter) {
      caller->Close();
      net.Pump();
    }
    EXPECT_EQ(engine::Game().Forecheck[2], 1);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(engine::Game().OnIce(k, 2), before.OnIce(k, 2));
    EXPECT_EQ(engine::Game().PenaltySeconds(2, 0), before.PenaltySeconds(2, 0));
    EXPECT_EQ(engine::Game().RemoteCommand, before.RemoteCommand);
    EXPECT_EQ(engine::Game().PlaySideTable[2], before.PlaySideTable[2]);
    EXPECT_EQ(engine::Game().ShooterSlot, before.ShooterSlot);
    EXPECT_EQ(std::memcmp(&engine::Game().PlayCallValue, &before.PlayCallValue, sizeof(double)), 0);
    if (c.acceptFirst) {
      EXPECT_EQ(lost.size(), 1u);
      EXPECT_TRUE(callerClosed || c.closeAfter);
      EXPECT_EQ(league::Program().InternetHost, "N");  // roles cleared
      EXPECT_EQ(league::Program().RemoteSlot, 0);
    } else {
      EXPECT_GT(session->IgnoredBytes, 0u);
      EXPECT_EQ(session->State(), Phase::Ringing);
    }
  }
}

TEST_F(HostSessionTest, PlayCallOnTheClientsTurnAppliesItsSettings) {
  Accept();
  LiveGame(2);
  league::Program().GameTeam = {0, 3, 4};
  league::ValidateGamePlan(league::GamePlans(4));
  league::GamePlans(4).ThreeOnThreeUnit = 1;
  Send(PlayCall([](PlayCallMessage& m) {
    m.Forecheck = 3;
    m.OnIce[1] = 7;  // a dressed skater off the ice comes on
    // Its shadows: the other side's skater 9 by its own 4, 50 by 1 (the
    // last slot), and the unit of three it plays three on three.
    m.LineSetB[1] = 9;
    m.LineSetA[1] = 4;
    m.LineSetB[5] = 50;
    m.LineSetA[5] = 1;
    m.ThreeManEvenChoice = 2;
  }));
  EXPECT_TRUE(lost.empty()) << (lost.empty() ? "" : lost[0]);
  const engine::GameState& g = engine::Game();
  EXPECT_EQ(g.Forecheck[2], 3);
  EXPECT_EQ(g.OnIce(1, 2), 7);
  EXPECT_EQ(g.RemoteCommand, "LINES");
  EXPECT_EQ(g.ShadowOffenseSlot(2, 1), 9);
  EXPECT_EQ(g.ShadowDefenseSlot(2, 1), 4);
  EXPECT_EQ(g.ShadowOffenseSlot(2, 5), 50);
  EXPECT_EQ(g.ShadowDefenseSlot(2, 5), 1);
  EXPECT_EQ(g.ShadowOffenseSlot(1, 1), 0);  // the host's own side keeps its own
  // The game plays the client's unit; the host's plan is its own again once the call ends.
  EXPECT_EQ(league::GamePlans(4).ThreeOnThreeUnit, 2);
  session->Disconnect();
  EXPECT_EQ(league::GamePlans(4).ThreeOnThreeUnit, 1);
}

// The client's saved plan is its team's plan for the game in hand: stored,
// not applied to the play at once, and the host's own plan is back when the
// game is over (the league never keeps the other computer's).
TEST_F(HostSessionTest, ClientPlanIsTheGamesAndTheLeagueKeepsItsOwn) {
  Accept();
  LiveGame(1);
  league::Program().GameTeam = {0, 3, 4};
  league::ValidateGamePlan(league::GamePlans(4));  // a sound plan: every setting in range
  league::GamePlans(4).Forecheck = 1;
  engine::Game().Forecheck[2] = 5;
  const int hostSides = league::GamePlans(3).Forecheck;
  league::GamePlan plan = league::GamePlans(4);
  plan.Forecheck = 4;
  plan.ZoneEntry = 2;
  const std::vector<league::Byte> image = league::Pack(plan);
  Send(Frame("CLIENT-COA", std::string(image.begin(), image.end())));
  EXPECT_TRUE(lost.empty());
  EXPECT_EQ(league::GamePlans(4).Forecheck, 4);  // the game's plan of the client's team
  EXPECT_EQ(league::GamePlans(4).ZoneEntry, 2);
  EXPECT_EQ(league::GamePlans(3).Forecheck, hostSides);  // the host's side's is untouched
  EXPECT_EQ(engine::Game().Forecheck[2], 5);      // stored only: the play goes on as it was
  // Once the game is over it is refused, and the call ends with the host's own plan back.
  engine::Game().GameOver = "Y";
  Send(Frame("CLIENT-COA", std::string(image.begin(), image.end())));
  EXPECT_EQ(lost.size(), 1u);
  EXPECT_EQ(league::GamePlans(4).Forecheck, 1);
}

TEST_F(HostSessionTest, WaitsEndOnTheAcknowledgementTheTimeOrTheDrop) {
  Accept();
  // An acknowledgement that comes while the host waits.
  caller->Send(Frame("CLIENT-VIEWED-PBP"));
  EXPECT_TRUE(session->WaitFor([this] { return session->PbpViewedFlag == 1; }, kAcknowledgeSeconds));
  // None comes: the wait gives up after its seconds.
  const double start = clock.now;
  EXPECT_FALSE(session->WaitFor([this] { return session->PbpReceivedFlag == 1; }, kAcknowledgeSeconds));
  EXPECT_GE(clock.now - start, kAcknowledgeSeconds);
  EXPECT_TRUE(session->Connected());
  // The client leaves: the wait ends at once and the user is told.
  caller->Close();
  EXPECT_FALSE(session->WaitFor([this] { return session->PbpReceivedFlag == 1; }, kAcknowledgeSeconds));
  EXPECT_EQ(lost.size(), 1u);
  EXPECT_EQ(league::Program().InternetHost, "N");
}

TEST_F(HostSessionTest, AHandlerThatWaitsIsNotEnteredAgain) {
  Accept();
  int depth = 0, calls = 0, waited = 0;
  session->SetHandler(Role::Host, "PLAYCALL", [&](const Message&) {
    ++depth;
    ++calls;
    EXPECT_EQ(depth, 1);
    // While the host waits, the client sends its acknowledgement, and on the
    // first play also the next play call: that one waits its turn.
    caller->Send(calls == 1 ? Frame("PLAYCALL") + Frame("CLIENT-RECEIVED-PBP") : Frame("CLIENT-RECEIVED-PBP"));
    if (session->WaitFor([&] { return session->PbpReceivedFlag == 1; }, kAcknowledgeSeconds)) ++waited;
    session->PbpReceivedFlag = 0;
    --depth;
    return true;
  });
  Send(Frame("PLAYCALL"));
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(waited, 2);
  EXPECT_TRUE(lost.empty());
}

// A client session, called by a bare listener playing the host.
class ClientSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetNetService(&net);
    league::Program() = league::ProgramState{};
    std::string error;
    listener = net.Listen(0, error);
    listener->Incoming = [this](std::unique_ptr<platform::NetConnection> c) {
      hostEnd = std::move(c);
      hostEnd->Received = [this](std::string_view b) { hostGot.append(b); };
    };
    session.Hooks.Lost = [this](const std::string& why) { lost.push_back(why); };
    session.Hooks.CallAccepted = [this] { ++accepted; };
    session.Hooks.Chat = [this](const std::string& line) { chat.push_back(line); };
    session.Join("  localhost ", listener->Port());
    net.Pump();
    ASSERT_TRUE(hostEnd);
    ASSERT_EQ(session.State(), Phase::Waiting);
  }
  void TearDown() override {
    platform::SetNetService(nullptr);
    league::Program() = league::ProgramState{};
  }
  void HostSends(const std::string& bytes) {
    hostEnd->Send(bytes);
    net.Pump();
  }

  testing_support::TestHost host;
  platform::LoopbackNet net;
  std::unique_ptr<platform::NetListener> listener;
  std::unique_ptr<platform::NetConnection> hostEnd;
  Session session;
  std::string hostGot;
  std::vector<std::string> lost, chat;
  int accepted = 0;
};

TEST_F(ClientSessionTest, CallAcceptedThenChatAndGameDone) {
  HostSends(Frame("CALLACCEPTED") + Frame("CHAT", "HOM>welcome"));
  EXPECT_EQ(accepted, 1);
  EXPECT_EQ(session.CurrentRole(), Role::Client);
  EXPECT_EQ(league::Program().InternetClient, "Y");
  EXPECT_EQ(chat, std::vector<std::string>{"HOM>welcome"});
  EXPECT_TRUE(session.Send(Frame("READY")));
  net.Pump();
  EXPECT_EQ(hostGot, Frame("READY"));
  // Known types nothing sends are taken and dropped, not stalled on.
  HostSends(Frame("STRATEGY") + Frame("GAMEDONE"));
  EXPECT_EQ(league::Program().InternetClient, "N");
  EXPECT_TRUE(lost.empty());
}

TEST_F(ClientSessionTest, AnythingBeforeTheAnswerClosesTheConnection) {
  HostSends(Frame("PLAYBOX"));
  EXPECT_EQ(lost.size(), 1u);
  EXPECT_EQ(session.State(), Phase::Idle);
  EXPECT_EQ(league::Program().InternetClient, "N");
}

TEST_F(ClientSessionTest, TheHostLeavingClearsRolesAndTellsTheUser) {
  HostSends(Frame("CALLACCEPTED"));
  league::Program().RemoteSlot = 1;
  hostEnd->Close();
  net.Pump();
  EXPECT_EQ(lost.size(), 1u);
  EXPECT_EQ(league::Program().InternetClient, "N");
  EXPECT_EQ(league::Program().RemoteSlot, 0);
  EXPECT_FALSE(session.Send(Frame("READY")));
}

}  // namespace
}  // namespace exchange
