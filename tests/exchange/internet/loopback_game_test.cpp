// A hosted game over the loopback, the home side coached from the other end
// of the connection: it asks for the computer's call on every play box of
// its turn, with its side's settings, and answers every play. The host's
// game moves on under those calls to its end and every box of the client's
// turn shows the host's game as it stands. A faceoff decided from the other
// end goes on as the same command made here; a call the engine cannot carry
// out hands the decision back. A play the host's computer runs from its own
// turn sends the box that follows it, not the state on the way there. The
// host's screen shows its lineups around a call it takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/play_observer.h"
#include "engine/headless_game.h"
#include "engine/playbox/play_commands.h"
#include "engine/playbox/playbox.h"
#include "engine/screen_port.h"
#include "engine/state_screen.h"
#include "exchange/internet/catalogue.h"
#include "exchange/internet/play_box.h"
#include "exchange/internet/play_call.h"
#include "exchange/internet/session.h"
#include "exchange/internet/session_windows.h"
#include "gamescreen/redraw/redraw.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/dice.h"
#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "platform/net.h"
#include "postgame/post_game.h"
#include "support/generated_league.h"
#include "support/test_host.h"
#include "teams/team_slots.h"

namespace exchange {
namespace {

class LoopbackGameTest : public testing_support::GeneratedLeagueTest {
 protected:
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    platform::SetNetService(&net);
    InstallSessionWindows();
    TheSession().Hooks.Lost = [this](const std::string& why) { lost = why; };
    std::string error;
    ASSERT_TRUE(TheSession().StartHosting(0, error)) << error;
    peer = net.Connect("127.0.0.1", TheSession().ListeningPort());
    peer->Received = [this](std::string_view bytes) { Arrived(bytes); };
    net.Pump();
    TheSession().AcceptCall();
    net.Pump();
  }
  void TearDown() override {
    InternetDisconnect();
    peer.reset();
    net.Pump();
    platform::SetNetService(nullptr);
    GeneratedLeagueTest::TearDown();
  }
  // The coached side's end: what the host sends, as it arrives.
  void Arrived(std::string_view bytes) {
    reader.Add(bytes);
    while (auto m = reader.Next()) {
      types.push_back(m->Type);
      if (m->Type == "PLAYBYPLAY") peer->Send(Frame("CLIENT-RECEIVED-PBP") + Frame("CLIENT-VIEWED-PBP"));
      if (m->Type != "PLAYBOX") continue;
      ++boxes;
      received.push_back(m->Payload);
      // A box of the client's turn shows the host's game as it waits for it
      // (the computer's own turns go on at once).
      const bool clientsTurn = static_cast<unsigned char>(m->Payload[56]) == 2;
      if (!clientsTurn) continue;
      if (m->Payload != PlayBoxPayload()) ++stale;
      // A box sent twice is one decision: it is answered once.
      const bool again = m->Payload == lastBox;
      lastBox = m->Payload;
      if (answering && !again) Call("CPU");
    }
    EXPECT_EQ(reader.Error(), "");
  }
  // The call of the client's side with its settings, its players as the
  // last box of its turn had them.
  void Call(const std::string& word) {
    PlayCallMessage call = CurrentPlayCall(word);
    // The home side's players as the box holds them (the visitors' are the
    // game's own).
    if (league::Program().RemoteSlot == 2)
      for (int k = 1; k <= 6; ++k)
        call.OnIce[static_cast<std::size_t>(k)] = static_cast<unsigned char>(lastBox[1528 + 6 + k - 1]);
    peer->Send(Frame("PLAYCALL", PackPlayCall(call)));
    ++calls;
  }
  // The first game of the schedule, the host coaching the visitors (or the
  // home side) with the computer, started to the client's first decision (a
  // faceoff).
  void StartHostedGame(int hostSide = 1) {
    const league::GameRecord& game = league::ScheduleTables().Schedule[1];
    league::ProgramState& p = league::Program();
    engine::PrepareNewGame(game.Team[1], game.Team[2], hostSide == 1 ? "C" : "H", hostSide == 1 ? "H" : "C");
    p.InternetHost = "Y";
    p.RemoteSlot = 3 - hostSide;
    engine::GameState& g = engine::Game();
    engine::ShownGame().LocalSlotA = engine::ShownGame().LocalSlotB = hostSide;
    g.NoDisplay = 0;
    league::SeedRandom(52);
    lastBox.clear();
    engine::StartGame();
    PumpUntil([&] { return !lastBox.empty(); });
  }
  void PumpUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 100000 && !done() && TheSession().Connected(); ++i) net.Pump();
  }
  platform::LoopbackNet net;
  std::unique_ptr<platform::NetConnection> peer;
  MessageReader reader{Role::Client};
  std::vector<std::string> types;
  bool answering = true;
  int calls = 0, stale = 0, boxes = 0;
  std::string lost, lastBox;
  std::vector<std::string> received;
};

TEST_F(LoopbackGameTest, CallsFromTheOtherEndPlayTheHostsGameToItsEnd) {
  ASSERT_EQ(TheSession().CurrentRole(), Role::Host);
  StartHostedGame();
  engine::GameState& g = engine::Game();
  // The host's attempt of a shootout or a penalty shot against the other
  // computer's coach waits for the host's own "1-Continue".
  PumpUntil([&] {
    if (g.Panel.ShootoutContinuePicture == 1) {
      g.Panel.ShootoutContinuePicture = 0;
      if (g.IceState == "SHOOTOUT")
        engine::ShootoutCommandClicked();
      else if (g.IceState == "PENALTY-SHOT")
        engine::PenaltyShotCommandClicked();
    }
    return g.GameOver == "Y";
  });
  ASSERT_TRUE(TheSession().Connected()) << lost;
  EXPECT_EQ(g.GameOver, "Y") << g.IceState << ", period " << g.Period << ", " << g.ClockSeconds << " s left";
  EXPECT_GT(calls, 50);
  EXPECT_EQ(stale, 0);
  EXPECT_EQ(TheSession().PbpViewedFlag, 1);
  EXPECT_GT(std::count(types.begin(), types.end(), "UPDATE"), 50);
  EXPECT_EQ(std::count(types.begin(), types.end(), "GAMEDONE"), 1);
  EXPECT_EQ(types.back(), "GAMEDONE");
}

// The client's first decision is the opening faceoff. A continue, the
// computer's call or a faceoff call takes the draw; "SHOOT" takes it only
// with the host on the home side, and with the host on the visitors' side
// runs the call's play at once, without a draw.
TEST_F(LoopbackGameTest, AFaceoffDecidedFromTheOtherEndTakesTheDraw) {
  answering = false;
  engine::GameState& g = engine::Game();
  struct Case {
    const char* word;
    int hostSide;
    bool draw;
  };
  for (const Case c : {Case{"SHOOT", 2, true}, Case{"SHOOT", 1, false}, Case{"CPU", 1, true},
                       Case{"CONTINUE", 1, true}, Case{"BALANCED", 1, true}}) {
    const std::string word = c.word;
    SCOPED_TRACE(word + " host " + std::to_string(c.hostSide));
    StartHostedGame(c.hostSide);
    ASSERT_TRUE(g.IceState.starts_with("FACEOFF-CENTER-"));
    const std::string opening = g.IceState;
    ASSERT_EQ(g.PlayCount, 0);
    const int before = boxes;
    g.PlayCall = word == "CPU" || word == "CONTINUE" ? g.PlayCall : word;  // as the client's screen sets it
    Call(word);
    PumpUntil([&] { return boxes > before; });
    ASSERT_TRUE(TheSession().Connected()) << lost;
    ASSERT_GE(g.PlayCount, 1);
    EXPECT_EQ(g.ScoringPlayText[1].Kind == "Faceoff", c.draw) << g.ScoringPlayText[1].Kind;
    EXPECT_NE(g.IceState, opening);
  }
}

// "ADVANCE" goes through the host's own advance button: at a centre-ice
// faceoff the button does not advance, so nothing runs and the decision
// comes back with a new box. Outside its refusals the advance takes the draw.
TEST_F(LoopbackGameTest, AnAdvanceTheButtonRefusesRunsNothing) {
  answering = false;
  engine::GameState& g = engine::Game();
  struct Case {
    const char* state;
    bool runs;
  };
  for (const Case c : {Case{"FACEOFF-CENTER-2", false}, Case{"FACEOFF-NEUTRAL-2-2", true}}) {
    SCOPED_TRACE(c.state);
    StartHostedGame();
    ASSERT_EQ(g.IceState, "FACEOFF-CENTER-2");
    g.IceState = c.state;
    ASSERT_EQ(g.PlayCount, 0);
    const int before = boxes;
    g.PlayCall = "ADVANCE";
    Call("ADVANCE");
    PumpUntil([&] { return boxes > before; });
    ASSERT_TRUE(TheSession().Connected()) << lost;
    EXPECT_GT(boxes, before);
    if (c.runs) {
      ASSERT_GE(g.PlayCount, 1);
      EXPECT_EQ(g.ScoringPlayText[1].Kind, "Faceoff");
    } else {
      EXPECT_EQ(g.PlayCount, 0);
      EXPECT_EQ(g.IceState, c.state);
      EXPECT_EQ(g.TurnSide, 2);
    }
  }
}

// "TIME" calls the client's side's timeout on the host; a word the host's
// table does not name applies the call's settings and runs nothing.
TEST_F(LoopbackGameTest, TheHostsTableCarriesOutTheWordTheCallNames) {
  answering = false;
  engine::GameState& g = engine::Game();
  struct Case {
    const char* word;
    int timeoutsLeft;
  };
  for (const Case c : {Case{"TIME", 0}, Case{"TIMEOUT", 1}}) {
    SCOPED_TRACE(c.word);
    StartHostedGame();
    ASSERT_EQ(g.IceState, "FACEOFF-CENTER-2");
    league::Rules().TimeoutsAllowed = 1;
    g.StepValues(2) = 1;
    const int forecheck = g.Forecheck[2] == 2 ? 3 : 2;
    g.Forecheck[2] = forecheck;  // the client's setting, sent with the call
    const int before = boxes;
    Call(c.word);
    g.Forecheck[2] = 0;
    PumpUntil([&] { return boxes > before; });
    ASSERT_TRUE(TheSession().Connected()) << lost;
    EXPECT_EQ(g.StepValues(2), c.timeoutsLeft);
    // Nothing ran after the settings were applied: they stand as sent.
    if (c.timeoutsLeft == 1) EXPECT_EQ(g.Forecheck[2], forecheck);
    EXPECT_EQ(g.PlayCount, 0);
  }
}

// Each call word of the client's own plays runs a play on the host.
TEST_F(LoopbackGameTest, TheClientsPlayWordsRunAPlay) {
  answering = false;
  engine::GameState& g = engine::Game();
  for (const char* word : {"PENETRATE", "RUSH", "PASS", "PASS-SAFE", "DUMP/CHASE", "SKATE/PASS"}) {
    SCOPED_TRACE(word);
    StartHostedGame();
    // On to a box of the client's turn with its side holding the puck.
    for (int i = 0; i < 200; ++i) {
      const std::string state = lastBox.substr(0, 40);
      if (!state.starts_with("FACEOFF") && static_cast<unsigned char>(lastBox[54]) == 2) break;
      const int before = boxes;
      const std::string box = lastBox;
      Call("CPU");
      PumpUntil([&] { return boxes > before && lastBox != box; });
      ASSERT_TRUE(TheSession().Connected()) << lost;
    }
    ASSERT_FALSE(lastBox.substr(0, 40).starts_with("FACEOFF"));
    ASSERT_EQ(static_cast<unsigned char>(lastBox[54]), 2);
    // A play ran: not every play writes a row of the event log.
    struct Plays : engine::PlayObserver {
      int ended = 0;
      void PlayEnded() override { ++ended; }
    } plays;
    const int before = boxes;
    const std::string box = lastBox;
    engine::PlayObserver* previous = engine::ActivePlayObserver();
    engine::SetPlayObserver(&plays);
    Call(word);
    PumpUntil([&] { return boxes > before && lastBox != box; });
    engine::SetPlayObserver(previous);
    ASSERT_TRUE(TheSession().Connected()) << lost;
    EXPECT_GT(plays.ended, 0);
  }
}

// A faceoff the engine cannot start (a place of the client's lineup left
// empty) hands the box back instead of leaving the client waiting.
TEST_F(LoopbackGameTest, ACallTheEngineRefusesHandsTheDecisionBack) {
  answering = false;
  StartHostedGame();
  engine::GameState& g = engine::Game();
  ASSERT_EQ(g.IceState, "FACEOFF-CENTER-2");
  g.OnIce(1, 2) = 0;
  g.SideSettingB[2] = g.SideSettingC[2] = 0;  // no line changes for the client
  lastBox = PlayBoxPayload();
  const int before = boxes;
  Call("CPU");
  PumpUntil([&] { return boxes > before; });
  ASSERT_TRUE(TheSession().Connected()) << lost;
  EXPECT_EQ(boxes, before + 1);
  EXPECT_EQ(g.IceState, "FACEOFF-CENTER-2");
  EXPECT_EQ(g.TurnSide, 2);
}

// The home side changed lines in the neutral zone and the visitors' computer
// continues the parked play two seconds from the end of the first period,
// both sides a man short with majors that outlast it. Every box the client
// gets reads the strength its skaters and pulled goalies make, and the
// second period opens at four on four, as the host plays it.
TEST_F(LoopbackGameTest, APlayTheHostsComputerRunsSendsTheBoxThatFollowsIt) {
  answering = false;
  StartHostedGame();
  engine::GameState& g = engine::Game();
  ASSERT_EQ(g.Period, 1);
  for (int side = 1; side <= 2; ++side) {
    const int wing = g.OnIce(2, side);
    ASSERT_GE(wing, 1);
    g.InPenaltyBox(side, wing) = 1;
    g.PenaltySeconds(side, wing) = 300;
    g.PenaltyKind(side, wing) = 2;
  }
  g.HeldIceState = "NEUTRAL-ZONE";
  g.HeldPlayCall = "SKATE/PASS";
  g.HeldPuckSide = 2;
  g.IceState = "CONTINUE-BOX";
  g.ClockSeconds = 2;
  received.clear();
  engine::SetPlayBox();
  PumpUntil([&] { return g.Period == 2 && !received.empty() && g.TurnSide == 2; });
  ASSERT_TRUE(TheSession().Connected()) << lost;
  ASSERT_EQ(g.Period, 2) << g.IceState << ", " << g.ClockSeconds << " s left";
  ASSERT_FALSE(received.empty());
  // Payload places: the period, the skaters on the ice (visitors, home),
  // the manpower text and the pulled-goalie marks, PlaySideTable (visitors, home).
  constexpr int kPeriod = 57, kSkaters = 103, kManpower = 117, kManpowerLength = 10, kGoaliePulled = 1540;
  auto byte = [](const std::string& box, int at) { return static_cast<int>(static_cast<unsigned char>(box[at])); };
  int secondPeriod = 0;
  for (const std::string& box : received) {
    const std::string manpower = league::Trim(box.substr(kManpower, kManpowerLength));
    const std::string counted = std::to_string(byte(box, kSkaters) + byte(box, kGoaliePulled)) + "-" +
                                std::to_string(byte(box, kSkaters + 1) + byte(box, kGoaliePulled + 1));
    EXPECT_EQ(manpower, counted) << "period " << byte(box, kPeriod) << ", " << league::Trim(box.substr(0, 40));
    if (byte(box, kPeriod) == 2) {
      ++secondPeriod;
      EXPECT_EQ(manpower, "4-4");
    }
  }
  EXPECT_GE(secondPeriod, 1);
}

// The host takes a call of the other end at the opening faceoff, the other
// end coaching the visitors: before it takes the call it shows its state as
// it stands, the home side's pending faceoff lineup shown on the rink; after
// it the lineup grids show the players the call put on the ice.
TEST_F(LoopbackGameTest, TheHostShowsTheLineupsAroundACallItTakes) {
  testing_support::TestHost host;
  const league::GameRecord& game = league::ScheduleTables().Schedule[1];
  league::ProgramState& p = league::Program();
  engine::PrepareNewGame(game.Team[1], game.Team[2], "H", "C");
  p.InternetHost = "Y";
  p.RemoteSlot = 1;
  engine::ShownGame().LocalSlotA = engine::ShownGame().LocalSlotB = 2;
  engine::GameState& g = engine::Game();
  g.NoDisplay = 0;
  ASSERT_TRUE(gamescreen::LoadGameScreen());
  gamescreen::QvGamescreen& screen = gamescreen::GameScreenForm();
  engine::ShownGame().PlayFlagC = 1;  // shown without running the game
  screen.Show();
  engine::ShownGame().PlayFlagC = 0;
  // Nothing but the host's own refreshes draws the screen from here.
  engine::SetScreenPort(nullptr);
  league::SeedRandom(52);
  answering = false;
  lastBox.clear();
  engine::StartGame();
  PumpUntil([&] { return !lastBox.empty(); });
  ASSERT_EQ(g.TurnSide, 1);
  ASSERT_TRUE(g.IceState.starts_with("FACEOFF"));

  // The home side's lineup waits for the visitors' call: not shown.
  gamescreen::RefreshIcePlayers();
  const int homeCentre = 6 + 2;
  ASSERT_EQ(screen.oLab[homeCentre].Caption(), "");
  // The call puts another skater in the visitors' left wing's place.
  PlayCallMessage call = CurrentPlayCall("LINES");
  int bench = 0;
  for (int slot = 1; slot <= 50 && bench == 0; ++slot) {
    const league::PlayerRecord& pl = teams::Slots().GamePlayers(1, slot);
    bool onIce = false;
    for (int k = 1; k <= 6; ++k) onIce = onIce || call.OnIce[static_cast<std::size_t>(k)] == slot;
    if (!onIce && !league::Trim(pl.LastName.str()).empty() && pl.PositionFlags[5] != 1 &&
        teams::Slots().Scratched(1, slot) == 0 && g.InjuryState(1, slot) == 0 && g.PenaltySeconds(1, slot) == 0)
      bench = slot;
  }
  ASSERT_GT(bench, 0);
  call.OnIce[1] = bench;
  peer->Send(Frame("PLAYCALL", PackPlayCall(call)));
  PumpUntil([&] { return g.OnIce(1, 1) == bench; });
  ASSERT_TRUE(lost.empty()) << lost;
  ASSERT_EQ(g.OnIce(1, 1), bench);
  // Before the call: the home side's pending lineup shown on the rink.
  EXPECT_NE(screen.oLab[homeCentre].Caption(), "");
  // After it: the visitors' grid holds the skater the call put on.
  EXPECT_NE(screen.TeamGrid[1].TextMatrix(1, 1).find(league::Trim(teams::Slots().GamePlayers(1, bench).ShortName.str())),
            std::string::npos)
      << screen.TeamGrid[1].TextMatrix(1, 1);
  screen.Hide();
}

// The client's saved plan (CLIENT-COA) and the unit of three its calls name
// are its team's for the game: the host's game plays with them, and the
// league posts the game with its own plan, which its file keeps.
TEST_F(LoopbackGameTest, TheClientsPlanIsItsTeamsForTheGameAndTheLeagueKeepsItsOwn) {
  postgame::InstallGameEnd();
  league::ProgramState& p = league::Program();
  p.GameType = "L";
  p.PlayoffGame = "N";
  p.SelectedGame = 1;
  p.GameBoxFlag = "Y";
  answering = false;
  StartHostedGame();
  p.GameInProgress = "Y";
  engine::GameState& g = engine::Game();
  const int team = p.GameTeam[2];
  const league::GamePlan own = league::GamePlans(team);
  league::GamePlan theirs = own;
  theirs.ThreeOnThreeUnit = own.ThreeOnThreeUnit == 1 ? 2 : 1;
  theirs.GoalieHook[1] = own.GoalieHook[1] == 4 ? 3 : 4;
  league::ValidateGamePlan(theirs);
  const std::vector<league::Byte> image = league::Pack(theirs);
  peer->Send(Frame("CLIENT-COA", std::string(image.begin(), image.end())));
  PumpUntil([&] { return league::GamePlans(team).GoalieHook[1] == theirs.GoalieHook[1]; });
  ASSERT_TRUE(lost.empty()) << lost;
  EXPECT_EQ(league::GamePlans(team).GoalieHook[1], theirs.GoalieHook[1]);
  EXPECT_EQ(league::GamePlans(team).ThreeOnThreeUnit, theirs.ThreeOnThreeUnit);
  // Each call names the client's unit of three; the game goes on to its end.
  answering = true;
  Call("CPU");
  PumpUntil([&] { return g.GameOver == "Y"; });
  ASSERT_TRUE(TheSession().Connected()) << lost;
  ASSERT_EQ(g.GameOver, "Y");
  EXPECT_EQ(league::GamePlans(team).GoalieHook[1], own.GoalieHook[1]);
  EXPECT_EQ(league::GamePlans(team).ThreeOnThreeUnit, own.ThreeOnThreeUnit);
  league::RecordFile plans(league::LeagueFile(league::GamePlanFileName), league::GamePlanRecordLength);
  const auto stored = plans.Get<league::GamePlan>(team);
  EXPECT_EQ(stored.GoalieHook[1], own.GoalieHook[1]);
  EXPECT_EQ(stored.ThreeOnThreeUnit, own.ThreeOnThreeUnit);
  postgame::UninstallGameEnd();
}

}  // namespace
}  // namespace exchange
