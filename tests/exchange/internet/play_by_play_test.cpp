// The play-by-play of a hosted game: every play goes to the client before
// the host shows it, and the host goes on once the client has it; the
// client takes the play into its game and answers. Both ends share this
// one program's state, so the client's receiver is caught in the game and
// run afterwards.
#include "engine/state_screen.h"
#include "exchange/internet/play_by_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "engine/screen_port.h"
#include "exchange/internet/catalogue.h"
#include "exchange/internet/session.h"
#include "exchange/internet/session_windows.h"
#include "exchange/internet/update.h"
#include "exchange/exchange_fixture.h"
#include "gamescreen/presentation/play_panel_texts.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "platform/net.h"
#include "support/generated_league.h"

namespace exchange {
namespace {

class PlayByPlayTest : public testing_support::GeneratedLeagueTest {
 protected:
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    platform::SetNetService(&net);
    InstallSessionWindows();
    client.SetHandler(Role::Client, "PLAYBYPLAY", [this](const Message& m) {
      plays.push_back(m.Payload);
      // What the host's own panel heads the play with.
      hostNotes.push_back(engine::Game().ManpowerWords);
      stream.push_back({m.Type, m.Payload, gamescreen::PanelHeaderText()});
      // The host waits for this before it shows the play.
      EXPECT_EQ(TheSession().PbpReceivedFlag, 0);
      client.Send(Frame("CLIENT-RECEIVED-PBP"));
      client.Send(Frame("CLIENT-VIEWED-PBP"));
      return true;
    });
    client.SetHandler(Role::Client, "UPDATE", [this](const Message& m) {
      stream.push_back({m.Type, m.Payload, ""});
      return true;
    });
    client.SetHandler(Role::Client, "PLAYBOX", [](const Message&) { return true; });
    exchange_tests::HostTheCallOf(client, net);
    if (HasFatalFailure()) return;
    league::Program().InternetHost = "Y";
    league::Program().InternetClient = "N";
    league::Program().RemoteSlot = 2;  // the side the client coaches, as the host's chooser sets it
    const league::GameRecord& game = league::ScheduleTables().Schedule[1];
    // Shown plays, as the host's game is: its told shots record their steps.
    league::Settings().ProgramSetup.InstantPlay = 2;
    league::SeedRandom(52);
    ASSERT_TRUE(engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished);
    net.Pump();
  }
  // The play taken by the client while `screen` is its game screen:
  // whether it was taken.
  bool ReceiveOnScreen(engine::ScreenPort& screen, const std::string& play) {
    engine::SetScreenPort(&screen);
    const bool taken = ReceivePlayByPlay(client, play);
    engine::SetScreenPort(nullptr);
    return taken;
  }
  void TearDown() override {
    client.Disconnect();
    InternetDisconnect();
    net.Pump();
    platform::SetNetService(nullptr);
    GeneratedLeagueTest::TearDown();
  }
  platform::LoopbackNet net;
  Session client;
  std::vector<std::string> plays;
  std::vector<std::string> hostNotes;
  // The updates and plays in the order they came, each play with the
  // host's header.
  struct Sent {
    std::string type, payload, header;
  };
  std::vector<Sent> stream;
};

TEST_F(PlayByPlayTest, EveryPlayReachesTheClientAndTheLastCarriesTheGameOver) {
  ASSERT_GT(plays.size(), 30u);
  EXPECT_EQ(TheSession().PbpReceivedFlag, 1);
  EXPECT_EQ(TheSession().PbpViewedFlag, 1);
  for (const std::string& p : plays) ASSERT_EQ(p.size(), static_cast<std::size_t>(kPlayByPlayPayload));
  EXPECT_EQ(plays.back()[0], 'Y');
  EXPECT_EQ(plays.front()[0], 'N');
  EXPECT_LE(static_cast<unsigned char>(plays.front()[1]), 10);
  // The count of the game's event log rows grows from play to play.
  const auto count = [](const std::string& p) {
    return static_cast<unsigned char>(p[8129]) | static_cast<unsigned char>(p[8130]) << 8;
  };
  EXPECT_LE(count(plays.front()), count(plays.back()));
  EXPECT_EQ(count(plays.back()), engine::Game().PlayCount);
}

TEST_F(PlayByPlayTest, TheClientTakesThePlayAndAnswers) {
  // A play under way in the middle of the game.
  const std::string play = plays[plays.size() / 2];
  engine::GameState& g = engine::Game();
  engine::ResetGameState();
  g.PuckSide = 2;
  g.IceState = "CLIENT-OWN";
  TheSession().PbpReceivedFlag = 0;
  ASSERT_TRUE(ReceivePlayByPlay(client, play));
  net.Pump();
  EXPECT_EQ(TheSession().PbpReceivedFlag, 1);
  EXPECT_EQ(g.PlayCount, static_cast<unsigned char>(play[8129]) | static_cast<unsigned char>(play[8130]) << 8);
  for (int s = 1; s <= 2; ++s)
    for (int k = 1; k <= 6; ++k)
      EXPECT_EQ(g.OnIce(k, s), static_cast<unsigned char>(play[8589 + (s - 1) * 6 + (k - 1)]));
  // The situation comes with the next play box, not with the play.
  EXPECT_EQ(g.PuckSide, 2);
  EXPECT_EQ(g.IceState, "CLIENT-OWN");

  std::string bad = play;
  bad[8589] = 51;  // a slot past the roster on the ice
  EXPECT_FALSE(ReceivePlayByPlay(client, bad));
  // After the game's end nothing is taken and nothing answered.
  g.GameOver = "Y";
  TheSession().PbpReceivedFlag = 0;
  EXPECT_TRUE(ReceivePlayByPlay(client, play));
  net.Pump();
  EXPECT_EQ(TheSession().PbpReceivedFlag, 0);
}

// The header of the client's panel as it shows the play.
struct ShownHeader : engine::ScreenPort {
  void ShowPlay() override { header = gamescreen::PanelHeaderText(); }
  std::string header;
};

// The strength note of the play's header is the resolution's, which the
// client does not run: the client works it out from the play it gets, so
// that its header reads as the host's on every play.
TEST_F(PlayByPlayTest, TheClientsHeaderNotesTheStrengthAsTheHosts) {
  ASSERT_EQ(plays.size(), hostNotes.size());
  engine::GameState& g = engine::Game();
  int noted = 0;
  for (std::size_t n = 0; n + 1 < plays.size(); ++n) {
    g.GameOver = "N";
    g.ManpowerWords = " - Shorthanded";  // an earlier play's note
    ASSERT_TRUE(ReceivePlayByPlay(client, plays[n]));
    EXPECT_EQ(g.ManpowerWords, hostNotes[n]) << "play " << n + 1;
    noted += hostNotes[n].empty() ? 0 : 1;
  }
  EXPECT_GT(noted, 0) << "a game without a play at uneven strength";

  // A defensive-zone play, the side that had the puck and both sides'
  // skaters as it began.
  std::string play = plays[plays.size() / 2];
  play.replace(7989, 30, std::string("DEFENSE-ZONE").append(18, ' '));
  g.NoDisplay = 0;
  league::Program().InternetHost = "N";
  league::Program().InternetClient = "Y";
  league::Program().SideControl[2] = "H";  // the client's side
  struct Case {
    int side, visitors, home;
    const char* note;
  };
  for (const Case& c : {Case{2, 4, 5, " - Power Play"}, Case{2, 5, 4, " - Shorthanded"}, Case{1, 5, 3, " - Power Play"},
                        Case{1, 3, 4, " - Shorthanded"}, Case{2, 4, 4, ""}, Case{1, 5, 5, ""}}) {
    play[8048] = static_cast<char>(c.side);
    play[12988] = static_cast<char>(c.visitors);
    play[12989] = static_cast<char>(c.home);
    g.GameOver = "N";
    g.PendingAction = "NONE";
    g.ClockSeconds = 0;  // not the period's first play, which is headed "Faceoff"
    g.ManpowerWords = " - Power Play";
    ShownHeader screen;
    const bool taken = ReceiveOnScreen(screen, play);
    ASSERT_TRUE(taken);
    EXPECT_EQ(g.ManpowerWords, c.note) << c.side << " " << c.visitors << "-" << c.home;
    const std::string& header = screen.header;
    ASSERT_FALSE(header.empty());
    if (*c.note != '\0') {
      EXPECT_TRUE(header.ends_with(std::string(" ") + c.note)) << header;
    } else {
      EXPECT_TRUE(header.ends_with(")")) << header;  // the call's value instead
      EXPECT_EQ(header.find(" - Power Play"), std::string::npos) << header;
    }
  }
}

// The header reads the play's seconds, which do not travel: the client,
// taking the updates and plays as they came, heads every play as the host
// did, also the last play of a period, shown once the clock is reset.
TEST_F(PlayByPlayTest, TheClientHeadsEveryPlayAsTheHost) {
  engine::GameState& g = engine::Game();
  engine::ResetGameState();
  league::Program().InternetHost = "N";
  league::Program().InternetClient = "Y";
  ShownHeader screen;
  engine::SetScreenPort(&screen);
  int shown = 0, periodEnds = 0, lastPeriod = 1;
  for (const Sent& m : stream) {
    if (m.payload[0] == 'Y') break;  // the final state ends the client's game
    if (m.type == "UPDATE") {
      ASSERT_TRUE(ReceiveUpdate(m.payload));
      continue;
    }
    g.PendingAction = "NONE";
    screen.header.clear();
    ASSERT_TRUE(ReceivePlayByPlay(client, m.payload));
    ++shown;
    EXPECT_EQ(screen.header, m.header) << "play " << shown << " of period " << g.Period;
    if (g.Period != lastPeriod) ++periodEnds;
    lastPeriod = g.Period;
  }
  engine::SetScreenPort(nullptr);
  EXPECT_GT(shown, 30);
  EXPECT_GE(periodEnds, 2);
}

// What the client's screen reads while it shows a play.
struct ShownPlay : engine::ScreenPort {
  void ShowPlay() override {
    const engine::GameState& g = engine::Game();
    ++shown;
    for (int k = 1; k <= 3; ++k) {
      steps.push_back({g.StepRecorded[k], g.StepShooter[k], g.StepSide[k], g.VideoStepClock[k], g.CrowdCode[k]});
      texts.push_back(g.StepResult[k] + "|" + g.VideoStepText[k] + "|" + g.StepIceState[k] + "|" + g.AnnouncerLines[k]);
      levels.push_back(g.CrowdLevel[k]);
    }
    calls = g.SpokenTimeText + "|" + g.PenaltyAnnouncement;
    shots = g.PeriodShots(2, 3);
  }
  int shown = 0, shots = 0;
  std::vector<std::vector<int>> steps;
  std::vector<std::string> texts;
  std::vector<float> levels;
  std::string calls;
};

TEST_F(PlayByPlayTest, TheShotVideoTheAnnouncerAndTheCrowdTravelWithThePlay) {
  // The played game's plays carry their video steps and spoken lines.
  int withSteps = 0, withWords = 0;
  for (const std::string& p : plays) {
    const int count = std::min(static_cast<unsigned char>(p[552]), static_cast<unsigned char>(50));
    for (int k = 1; k <= count; ++k)
      if (p[static_cast<std::size_t>(8704 + k)] == 1) ++withSteps;
    for (int at = 13572, n = 0; n < 51; ++n) {
      const int length = static_cast<unsigned char>(p[static_cast<std::size_t>(at)]) |
                         static_cast<unsigned char>(p[static_cast<std::size_t>(at + 1)]) << 8;
      if (length > 0) ++withWords;
      at += 2 + length;
    }
  }
  // A game has a video step on about half its plays and a spoken line on
  // some ten of them, whatever its seed.
  EXPECT_GT(withSteps, 10);
  EXPECT_GT(withWords, 3);

  // A shot of three lines as the host has it, shown by the client.
  engine::GameState& g = engine::Game();
  engine::ResetGameState();
  g.PlayTextCount = 3;
  for (int k = 1; k <= 3; ++k) g.PlayText[k] = "line " + std::to_string(k);
  g.StepRecorded[2] = 1;
  g.StepShooter[2] = 17;
  g.StepSide[2] = 2;
  g.VideoStepClock[2] = 312;
  g.StepResult[2] = "GOAL";
  g.VideoStepText[2] = "SLAP SHOT";
  g.StepIceState[2] = "OFFENSE-SHOOTER";
  g.AnnouncerLines[2] = "He shoots... he scores!";
  g.AnnouncerLines[3] = std::string(2000, 'x');  // past the payload's room: travels empty
  g.CrowdCode[3] = 61;
  g.CrowdLevel[3] = 0.75F;
  g.SpokenTimeText = "at four twelve";
  g.PenaltyAnnouncement = "two minutes for hooking";
  g.PeriodShots(2, 3) = 14;
  const std::string play = PlayByPlayPayload();
  ASSERT_EQ(play.size(), static_cast<std::size_t>(kPlayByPlayPayload));

  engine::ResetGameState();
  g.NoDisplay = 0;
  league::Program().InternetHost = "N";
  league::Program().InternetClient = "Y";
  league::Program().SideControl[2] = "H";  // the client's side
  g.StepRecorded[3] = 1;                   // an earlier play's step does not stay
  g.AnnouncerLines[3] = "left over";
  ShownPlay screen;
  const bool taken = ReceiveOnScreen(screen, play);
  ASSERT_TRUE(taken);
  ASSERT_EQ(screen.shown, 1);
  EXPECT_EQ(screen.steps[0], (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(screen.steps[1], (std::vector<int>{1, 17, 2, 312, 0}));
  EXPECT_EQ(screen.steps[2], (std::vector<int>{0, 0, 0, 0, 61}));
  EXPECT_EQ(screen.texts[1], "GOAL|SLAP SHOT|OFFENSE-SHOOTER|He shoots... he scores!");
  EXPECT_EQ(screen.texts[2], "|||");
  EXPECT_FLOAT_EQ(screen.levels[2], 0.75F);
  EXPECT_EQ(screen.calls, "at four twelve|two minutes for hooking");
  EXPECT_EQ(screen.shots, 14);

  // Line words whose lengths run past the payload are refused.
  std::string bad = play;
  bad[13572] = static_cast<char>(0xFF);
  bad[13573] = static_cast<char>(0x7F);
  EXPECT_FALSE(ReceivePlayByPlay(client, bad));
  bad = play;
  bad[9571 + 2] = 3;  // a third side
  EXPECT_FALSE(ReceivePlayByPlay(client, bad));
  for (const int skaters : {6, 7}) {  // a goalie pulled on a full strength, and past it
    bad = play;
    bad[12989] = static_cast<char>(skaters);
    EXPECT_EQ(ReceivePlayByPlay(client, bad), skaters <= 6) << skaters;
  }
}

// The layout a peer reads: each field at its place in the payload. Line 7
// of the play carries a value in every per-line table; fields after the
// line words sit past the one word that travels.
struct LayoutField {
  const char* name;
  int at;  // after the line words: counted from their end
  bool afterWords;
  int value;                                 // a byte, or a 16-bit number
  int& (*number)(engine::GameState&);        // or
  std::string& (*text)(engine::GameState&);  // a text starting with the character value
  bool applied = true;                       // the client takes it from the message
};

using G = engine::GameState;
engine::EventLogRow& SecondRow(G& g) {
  if (g.ScoringPlayText.size() < 5) g.ScoringPlayText.resize(5);
  return g.ScoringPlayText[3];  // row 4 of 5: the second newest
}
std::string& ThirdPbpLine(G& g) {
  if (g.PbpLines.size() < 4) g.PbpLines.resize(4);
  return g.PbpLines[3];
}

const LayoutField kLayout[] = {
    {"GameOver", 0, false, 'N', nullptr, [](G& g) -> std::string& { return g.GameOver; }},
    {"PbpLineCount", 1, false, 3, [](G& g) -> int& { return g.PbpLineCount; }, nullptr},
    {"PbpLines 3", 112, false, 'L', nullptr, ThirdPbpLine},
    {"PlayTextCount", 552, false, 9, [](G& g) -> int& { return g.PlayTextCount; }, nullptr},
    {"PlayText 7", 883, false, 'P', nullptr, [](G& g) -> std::string& { return g.PlayText[7]; }},
    {"SlotFlagC 7", 3309, false, 101, [](G& g) -> int& { return g.SlotFlagC[7]; }, nullptr},
    {"CrowdCode 7", 3359, false, 61, [](G& g) -> int& { return g.CrowdCode[7]; }, nullptr},
    {"SpokenTimeText", 6103, false, 'T', nullptr, [](G& g) -> std::string& { return g.SpokenTimeText; }},
    {"PenaltyAnnouncement", 6403, false, 'U', nullptr, [](G& g) -> std::string& { return g.PenaltyAnnouncement; }},
    {"GoalieChangeSpeech", 6703, false, 'V', nullptr, [](G& g) -> std::string& { return g.GoalieChangeSpeech; }},
    {"SpokenSummaryText", 7003, false, 'W', nullptr, [](G& g) -> std::string& { return g.SpokenSummaryText; }},
    {"PlayTextSide 7", 7924, false, 2, [](G& g) -> int& { return g.PlayTextSide[7]; }, nullptr},
    {"PuckSide", 7968, false, 2, [](G& g) -> int& { return g.PuckSide; }, nullptr, false},
    {"IceState", 7969, false, 'I', nullptr, [](G& g) -> std::string& { return g.IceState; }, false},
    {"PrevIceState", 7989, false, 'R', nullptr, [](G& g) -> std::string& { return g.PrevIceState; }},
    {"SideValueC", 8019, false, 9, [](G& g) -> int& { return g.SideValueC[0]; }, nullptr},
    {"ShownPlayCall", 8020, false, 'C', nullptr, [](G& g) -> std::string& { return g.ShownPlayCall; }},
    {"PlayStartSide", 8048, false, 2, [](G& g) -> int& { return g.PlayStartSide; }, nullptr},
    {"PlayResult", 8049, false, 'V', nullptr, [](G& g) -> std::string& { return g.PlayResult; }},
    {"LastPlayCall", 8375, false, 'Q', nullptr, [](G& g) -> std::string& { return g.LastPlayCall; }},
    {"ActorName", 8556, false, 'K', nullptr, [](G& g) -> std::string& { return g.ActorName; }},
    {"SkatersAtPlayStart 1", 12988, false, 4, [](G& g) -> int& { return g.SkatersAtPlayStart[1]; }, nullptr},
    {"SkatersAtPlayStart 2", 12989, false, 5, [](G& g) -> int& { return g.SkatersAtPlayStart[2]; }, nullptr},
    {"StepSound 7", 8085, false, 99, [](G& g) -> int& { return g.StepSound[7]; }, nullptr},
    {"PlayCount", 8129, false, 5, [](G& g) -> int& { return g.PlayCount; }, nullptr},
    {"row 2 period", 8132, false, 3, [](G& g) -> int& { return SecondRow(g).Period; }, nullptr},
    {"row 2 time", 8139, false, '4', nullptr, [](G& g) -> std::string& { return SecondRow(g).Time; }},
    {"row 2 team", 8152, false, 'H', nullptr, [](G& g) -> std::string& { return SecondRow(g).Team; }},
    {"row 2 strength", 8160, false, 'P', nullptr, [](G& g) -> std::string& { return SecondRow(g).Strength; }},
    {"row 2 kind", 8174, false, 'G', nullptr, [](G& g) -> std::string& { return SecondRow(g).Kind; }},
    {"row 2 text", 8254, false, 'S', nullptr, [](G& g) -> std::string& { return SecondRow(g).Text; }},
    {"PlayFlagF", 8374, false, 1, [](G& g) -> int& { return g.PlayFlagF; }, nullptr},
    {"ClockTenths", 8455, false, 7, [](G& g) -> int& { return g.ClockTenths; }, nullptr},
    {"PlayerGameFlagB 2,7", 8512, false, 4, [](G& g) -> int& { return g.PlayerGameFlagB(2, 7); }, nullptr},
    {"GameCounterA", 8586, false, 6, [](G& g) -> int& { return g.GameCounterA; }, nullptr},
    {"ScoringChances 2", 8588, false, 8, [](G& g) -> int& { return g.ScoringChances[2]; }, nullptr},
    {"OnIce 3,2", 8597, false, 23, [](G& g) -> int& { return g.OnIce(3, 2); }, nullptr},
    {"StepDefender 7", 8609, false, 5, [](G& g) -> int& { return g.StepDefender[7]; }, nullptr},
    {"StepScreen 7", 8660, false, 4, [](G& g) -> int& { return g.StepScreen[7]; }, nullptr},
    {"StepRecorded 7", 8711, false, 1, [](G& g) -> int& { return g.StepRecorded[7]; }, nullptr},
    {"VideoStepClock 7", 8769, false, 0x1234, [](G& g) -> int& { return g.VideoStepClock[7]; }, nullptr},
    {"StepDeflectResult 7", 8927, false, 'D', nullptr, [](G& g) -> std::string& { return g.StepDeflectResult[7]; }},
    {"StepRebound 7", 9374, false, 11, [](G& g) -> int& { return g.StepRebound[7]; }, nullptr},
    {"StepBadAngle 7", 9425, false, 12, [](G& g) -> int& { return g.StepBadAngle[7]; }, nullptr},
    {"StepShooter 7", 9476, false, 17, [](G& g) -> int& { return g.StepShooter[7]; }, nullptr},
    {"StepShotRange 7", 9527, false, 13, [](G& g) -> int& { return g.StepShotRange[7]; }, nullptr},
    {"StepSide 7", 9578, false, 2, [](G& g) -> int& { return g.StepSide[7]; }, nullptr},
    {"StepResult 7", 9727, false, 'G', nullptr, [](G& g) -> std::string& { return g.StepResult[7]; }},
    {"StepIceState 7", 10492, false, 'O', nullptr, [](G& g) -> std::string& { return g.StepIceState[7]; }},
    {"StepPlayCall 7", 11257, false, 'B', nullptr, [](G& g) -> std::string& { return g.StepPlayCall[7]; }},
    {"VideoStepText 7", 12022, false, 'X', nullptr, [](G& g) -> std::string& { return g.VideoStepText[7]; }},
    {"StepDeflected 7", 12689, false, 14, [](G& g) -> int& { return g.StepDeflected[7]; }, nullptr},
    {"StepShooterSpot 7", 12740, false, 15, [](G& g) -> int& { return g.StepShooterSpot[7]; }, nullptr},
    {"StepPlaySideValue 7", 12791, false, 16, [](G& g) -> int& { return g.StepPlaySideValue[7]; }, nullptr},
    {"StepFaceoffValue 7", 12842, false, 18, [](G& g) -> int& { return g.StepFaceoffValue[7]; }, nullptr},
    {"StepDeflectorSpot 7", 12893, false, 19, [](G& g) -> int& { return g.StepDeflectorSpot[7]; }, nullptr},
    {"SideValueB 7", 13004, false, 2, [](G& g) -> int& { return g.SideValueB[7]; }, nullptr},
    {"PbpSideCodes 7", 13055, false, 'O', nullptr, [](G& g) -> std::string& { return g.PbpSideCodes[7]; }},
    {"ShownSkaterCount 2", 13152, false, 4, [](G& g) -> int& { return g.ShownSkaterCount[2]; }, nullptr},
    {"Period", 13154, false, 3, [](G& g) -> int& { return g.Period; }, nullptr},
    {"PeriodShots 2,3", 13167, false, 21, [](G& g) -> int& { return g.PeriodShots(2, 3); }, nullptr},
    {"GoalieStatA 2,3", 13207, false, 22, [](G& g) -> int& { return g.GoalieStatA(2, 3); }, nullptr},
    {"PowerPlayGoalsByPeriod 2,3", 13227, false, 23, [](G& g) -> int& { return g.PowerPlayGoalsByPeriod(2, 3); }, nullptr},
    {"GoalieStatC 2,3", 13247, false, 24, [](G& g) -> int& { return g.GoalieStatC(2, 3); }, nullptr},
    {"PlayerTableB 2,7", 13323, false, 25, [](G& g) -> int& { return g.PlayerTableB(2, 7); }, nullptr},
    {"PlayWordC", 13367, false, 1, [](G& g) -> int& { return g.PlayWordC; }, nullptr},
    {"FaceoffCueLines 7", 13375, false, 1, [](G& g) -> int& { return g.FaceoffCueLines[7]; }, nullptr},
    {"PbpLineKinds 7", 13477, false, 'S', nullptr,
     [](G&) -> std::string& { return engine::ShownGame().PbpLineKinds[7]; }},
    {"PbpLineValues 7", 13528, false, 2, [](G&) -> int& { return engine::ShownGame().PbpLineValues[7]; }, nullptr},
    {"line word 7", 13588, false, 'A', nullptr, [](G& g) -> std::string& { return g.AnnouncerLines[7]; }},
    {"PrevOnIce 3,2", 21, true, 26, [](G& g) -> int& { return g.PrevOnIce(3, 2); }, nullptr},
    {"PlayFlagE", 27, true, 2, [](G& g) -> int& { return g.PlayFlagE; }, nullptr},
    {"PlayFlagB", 1, true, 1, [](G& g) -> int& { return g.PlayFlagB; }, nullptr},
    {"GoaliePenaltySide", 11, true, 2, [](G& g) -> int& { return g.GoaliePenaltySide; }, nullptr},
    {"GoaliePenaltyServer", 12, true, 17, [](G& g) -> int& { return g.GoaliePenaltyServer; }, nullptr},
    {"EventLineText", 28, true, 'E', nullptr, [](G& g) -> std::string& { return g.EventLineText; }},
};

// The client's state as its screen shows the play.
struct SeenState : engine::ScreenPort {
  void ShowPlay() override { seen = std::make_unique<engine::GameState>(engine::Game()); }
  std::unique_ptr<engine::GameState> seen;
};

TEST_F(PlayByPlayTest, EveryFieldSitsAtItsPlaceInTheLayout) {
  engine::GameState& g = engine::Game();
  engine::ResetGameState();
  const std::string word = "A pass to the point";
  for (const LayoutField& f : kLayout) {
    if (f.number) f.number(g) = f.value;
    if (f.text) f.text(g) = std::string(1, static_cast<char>(f.value));
  }
  g.AnnouncerLines[7] = word;  // starts with its case's character
  g.CrowdLevel[7] = 0.625F;
  g.PlayStartPotential = 4.6;
  const std::string play = PlayByPlayPayload();
  ASSERT_EQ(play.size(), static_cast<std::size_t>(kPlayByPlayPayload));
  // The line words: entries 0..6 empty, entry 7 the sentence; what follows
  // starts after them.
  EXPECT_EQ(static_cast<unsigned char>(play[13586]), word.size());
  const int after = 13674 + static_cast<int>(word.size());
  const auto at = [after](const LayoutField& f) {
    return static_cast<std::size_t>(f.afterWords ? after + f.at : f.at);
  };
  for (const LayoutField& f : kLayout) {
    EXPECT_EQ(static_cast<unsigned char>(play[at(f)]), f.value & 0xFF) << f.name;
    if (f.value > 0xFF) {
      EXPECT_EQ(static_cast<unsigned char>(play[at(f) + 1]), f.value >> 8) << f.name;
    }
  }
  float level = 0;
  std::memcpy(&level, play.data() + 3403 + 4 * 6, sizeof level);
  EXPECT_FLOAT_EQ(level, 0.625F);
  double value = 0;
  std::memcpy(&value, play.data() + 8040, sizeof value);
  EXPECT_DOUBLE_EQ(value, 4.6);

  // The client reads each field back from its place.
  engine::ResetGameState();
  g.NoDisplay = 0;
  league::Program().InternetHost = "N";
  league::Program().InternetClient = "Y";
  league::Program().SideControl[2] = "H";
  SeenState screen;
  const bool taken = ReceiveOnScreen(screen, play);
  ASSERT_TRUE(taken);
  ASSERT_TRUE(screen.seen);
  G& seen = *screen.seen;
  for (const LayoutField& f : kLayout) {
    if (!f.applied) continue;
    if (f.number) {
      EXPECT_EQ(f.number(seen), f.value) << f.name;
    } else {
      EXPECT_EQ(f.text(seen).substr(0, 1), std::string(1, static_cast<char>(f.value))) << f.name;
    }
  }
  EXPECT_EQ(seen.AnnouncerLines[7], word);
  EXPECT_FLOAT_EQ(seen.CrowdLevel[7], 0.625F);
  EXPECT_DOUBLE_EQ(seen.PlayStartPotential, 4.6);
}

// The event log's rows are taken as they are: a time keeps the leading
// blanks that align it in the summary report and the box.
TEST_F(PlayByPlayTest, TheEventLogRowsKeepTheirAlignment) {
  engine::GameState& g = engine::Game();
  engine::ResetGameState();
  g.PlayCount = 3;
  g.ScoringPlayText.resize(4);
  g.ScoringPlayText[2].Time = "  :09";
  g.ScoringPlayText[2].Kind = "SHOT";
  g.ScoringPlayText[1].Time = "12:40";
  const std::string play = PlayByPlayPayload();
  engine::ResetGameState();
  g.NoDisplay = 0;
  league::Program().InternetHost = "N";
  league::Program().InternetClient = "Y";
  SeenState screen;
  const bool taken = ReceiveOnScreen(screen, play);
  ASSERT_TRUE(taken);
  ASSERT_TRUE(screen.seen);
  ASSERT_GE(screen.seen->ScoringPlayText.size(), 3u);
  EXPECT_EQ(screen.seen->ScoringPlayText[2].Time, "  :09");
  EXPECT_EQ(screen.seen->ScoringPlayText[2].Kind, "SHOT");
  EXPECT_EQ(screen.seen->ScoringPlayText[1].Time, "12:40");
}

// Fewer than three rows in the game: the rows travel newest first and a
// row number below 1 is skipped on both sides. The play's lines start at
// line 1; what lies before them stays empty.
TEST_F(PlayByPlayTest, AGameOfTwoRowsSendsTwoAndTheLinesStartAtTheFirst) {
  engine::GameState& g = engine::Game();
  engine::ResetGameState();
  g.PlayCount = 2;
  g.ScoringPlayText.resize(2);
  g.ScoringPlayText[0].Kind = "Faceoff";
  g.ScoringPlayText[1].Kind = "SHOT";
  g.PlayTextCount = 1;
  g.PlayText[1] = "the first line";
  const std::string play = PlayByPlayPayload();
  EXPECT_EQ(play.substr(8164, 10), "SHOT      ");       // row 1: table row 2
  EXPECT_EQ(play.substr(8174, 10), "Faceoff   ");       // row 2: table row 1
  EXPECT_EQ(play.substr(8184, 10), std::string(10, '\0'));  // row 3: none
  engine::ResetGameState();
  league::Program().InternetHost = "N";
  league::Program().InternetClient = "Y";
  g.ScoringPlayText.resize(1);
  g.ScoringPlayText[0].Kind = "client's own";
  for (int n = -5; n <= 0; ++n) g.PlayText[n] = "left over";
  ShownHeader screen;
  ASSERT_TRUE(ReceiveOnScreen(screen, play));
  EXPECT_EQ(g.PlayCount, 2);
  ASSERT_GE(g.ScoringPlayText.size(), 2u);
  EXPECT_EQ(g.ScoringPlayText[1].Kind, "SHOT");
  EXPECT_EQ(g.ScoringPlayText[0].Kind, "Faceoff");
  EXPECT_EQ(league::Trim(g.PlayText[1]), "the first line");
  for (int n = -4; n <= 0; ++n) EXPECT_TRUE(g.PlayText[n].empty()) << n;
}

TEST_F(PlayByPlayTest, ALongPlaySendsFiftyLinesAndBothSidesGoOnWithFifty) {
  engine::GameState& g = engine::Game();
  struct Case {
    int lines, sentCount, received;
  };
  for (const Case& c : {Case{50, 50, 50}, Case{60, 60, 50}}) {
    engine::ResetGameState();
    g.PlayTextCount = c.lines;
    for (int k = 1; k <= c.lines; ++k) g.PlayText[k] = "line " + std::to_string(k);
    const std::string play = PlayByPlayPayload();
    ASSERT_EQ(play.size(), static_cast<std::size_t>(kPlayByPlayPayload));
    // The count byte holds the play's own count; the lines' room holds 50.
    EXPECT_EQ(static_cast<unsigned char>(play[552]), c.sentCount) << c.lines;
    EXPECT_EQ(play.substr(553 + 55 * 49, 7), "line 50") << c.lines;
    EXPECT_EQ(g.PlayTextCount, c.received) << "the host goes on with the lines it sent";

    engine::ResetGameState();
    league::Program().InternetHost = "N";
    league::Program().InternetClient = "Y";
    league::Program().SideControl[2] = "H";
    ShownHeader screen;
    const bool taken = ReceiveOnScreen(screen, play);
    ASSERT_TRUE(taken) << c.lines;
    EXPECT_EQ(g.PlayTextCount, c.received) << c.lines;
    EXPECT_EQ(league::Trim(g.PlayText[50]), "line 50") << c.lines;
    EXPECT_TRUE(g.PlayText[51].empty()) << c.lines;
  }
}

}  // namespace
}  // namespace exchange
