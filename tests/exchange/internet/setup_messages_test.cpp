#include "exchange/internet/setup_messages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "exchange/internet/catalogue.h"
#include "exchange/internet/session.h"
#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "platform/net.h"
#include "support/test_host.h"
#include "teams/team_slots.h"

namespace exchange {
namespace {

// A client session that a bare listener, playing the host, has accepted.
class SetupMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetNetService(&net);
    Reset();
    std::string error;
    listener = net.Listen(0, error);
    listener->Incoming = [this](std::unique_ptr<platform::NetConnection> c) {
      hostEnd = std::move(c);
      hostEnd->Received = [this](std::string_view b) { hostGot.append(b); };
    };
    session.Hooks.Lost = [this](const std::string& why) { lost.push_back(why); };
    session.Join("127.0.0.1", listener->Port());
    net.Pump();
    HostSends(Frame("CALLACCEPTED"));
    ASSERT_EQ(session.CurrentRole(), Role::Client);
  }
  void TearDown() override {
    session.Disconnect();
    platform::SetNetService(nullptr);
    Reset();
  }
  static void Reset() {
    league::Program() = league::ProgramState{};
    engine::ResetGameState();
    teams::ResetTeamSlots();
    league::Teams().LeagueTeams[5] = league::TeamRecord{};
    league::Teams().LeagueTeams[270] = league::TeamRecord{};
    league::GamePlans(270) = league::GamePlan{};
  }
  void HostSends(const std::string& bytes) {
    hostEnd->Send(bytes);
    net.Pump();
  }
  // The host's game: teams 5 and 270, the client coaching the home side.
  static void HostGame() {
    league::ProgramState& p = league::Program();
    engine::GameState& g = engine::Game();
    p.GameTeam = {0, 5, 270};
    p.RemoteSlot = 2;
    engine::ShownGame().LocalSlotA = 1;
    p.TodayMonth = 3;
    p.SelectedMonth = 4;
    p.TodayDay = 17;
    p.TodayYear = 2026;
    g.TurnSide = 2;
    g.IceState = "FACEOFF-CENTER-1";
    g.ClockSeconds = 1111;
    g.Period = 2;  // a halted game resumed in its second period: the play box carries it
    teams::Weights().RestSeconds(14, 2) = 4321;
    g.PuckSide = 1;
    g.OnIce(3, 2) = 14;
    g.Energy(2, 14) = 812;
    g.StepValues[1] = 1;
    teams::Slots().LineMembers(14, 2, 3) = 2;
    league::Teams().LeagueTeams[5].City = "Northvale";
    league::Teams().LeagueTeams[270].City = "Easthaven";
    teams::Slots().GamePlayers(2, 7).LastName = "Tester";
    teams::Slots().GamePlayers(2, 7).FirstName = "Imaginary";
    league::ValidateGamePlan(league::GamePlans(270));  // a sound plan: every setting in range
    league::GamePlans(270).Forecheck = 3;
  }
  std::string SetupBytes() {
    return Frame("GAMEDATA", GameDataPayload()) + Frame("TEAMGAMEDATA", TeamGameDataPayload()) +
           Frame("PLAYERGAMEDATA", PlayerGameDataPayload()) + Frame("TEAMCOACHDATA", TeamCoachDataPayload());
  }

  testing_support::TestHost host;
  platform::LoopbackNet net;
  std::unique_ptr<platform::NetListener> listener;
  std::unique_ptr<platform::NetConnection> hostEnd;
  Session session;
  std::string hostGot;
  std::vector<std::string> lost;
};

TEST_F(SetupMessagesTest, ClientTakesTheGameAndAnswersReady) {
  HostGame();
  const std::string bytes = SetupBytes();
  const std::vector<league::Byte> player = league::Pack(teams::Slots().GamePlayers(2, 7));
  // The client's own league: other names under the same numbers.
  Reset();
  league::ProgramState& p = league::Program();
  p.InternetClient = "Y";
  league::Teams().LeagueTeams[270].City = "Own Club";
  league::GamePlans(270).Forecheck = 1;

  HostSends(bytes);
  ASSERT_TRUE(lost.empty()) << lost[0];
  const engine::GameState& g = engine::Game();
  EXPECT_EQ(p.GameTeam[1], 5);
  EXPECT_EQ(p.GameTeam[2], 270);  // above 255: carried whole
  EXPECT_EQ(p.RemoteSlot, 2);
  EXPECT_EQ(engine::ShownGame().LocalSlotA, 1);
  EXPECT_EQ(engine::ShownGame().LocalSlotB, 2);
  EXPECT_EQ(p.TodayDay, 17);
  EXPECT_EQ(p.TodayYear, 2026);
  EXPECT_EQ(p.SelectedMonth, 4);
  EXPECT_EQ(g.IceState, "FACEOFF-CENTER-1");
  EXPECT_EQ(g.ClockSeconds, 1111);
  EXPECT_EQ(g.Period, 1);  // the set-up's period field is always 1
  EXPECT_EQ(teams::Weights().RestSeconds(14, 2), 4321);
  EXPECT_EQ(g.OnIce(3, 2), 14);
  EXPECT_EQ(g.Energy(2, 14), 812);
  EXPECT_EQ(g.StepValues[1], 1);
  EXPECT_EQ(teams::Slots().LineMembers(14, 2, 3), 2);
  EXPECT_EQ(league::RTrim(league::Teams().LeagueTeams[270].City.str()), "Easthaven");
  EXPECT_EQ(league::Pack(teams::Slots().GamePlayers(2, 7)), player);  // byte for byte
  EXPECT_EQ(league::GamePlans(270).Forecheck, 3);
  EXPECT_EQ(hostGot, Frame("READY"));
  // A plan of the coached side the host sends later is stored for the game,
  // not applied to the play.
  const int forecheck = g.Forecheck[2];
  league::GamePlan later = league::GamePlans(270);
  later.Forecheck = forecheck == 5 ? 6 : 5;
  const std::vector<league::Byte> image = league::Pack(later);
  HostSends(Frame("CLIENT-COA", std::string(image.begin(), image.end())));
  ASSERT_TRUE(lost.empty()) << lost[0];
  EXPECT_EQ(league::GamePlans(270).Forecheck, later.Forecheck);
  EXPECT_EQ(g.Forecheck[2], forecheck);

  // The game ends with the connection: this computer's records come back.
  session.Disconnect();
  EXPECT_EQ(league::RTrim(league::Teams().LeagueTeams[270].City.str()), "Own Club");
  EXPECT_EQ(league::GamePlans(270).Forecheck, 1);
}

// The team bytes name the teams; the spare bytes after the on-ice seconds
// give a team above 255 whole, and whatever else a host leaves there is not
// read.
TEST_F(SetupMessagesTest, TheTeamBytesNameTheTeamsWhateverTheSpareBytesHold) {
  struct Case {
    const char* name;
    int spare;  // the visitors' spare bytes, 16-bit
    int visitors;
  };
  for (const Case& c : {Case{"none", 0, 5}, Case{"another team below 256", 7, 5}, Case{"a number past 255, other low byte", 0x4433, 5},
                        Case{"the whole number of a team past 255", 0x0105, 261}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    lost.clear();
    SetUp();
    HostGame();
    std::string payload = GameDataPayload();
    payload[435] = static_cast<char>(c.spare & 0xFF);
    payload[436] = static_cast<char>(c.spare >> 8);
    Reset();
    HostSends(Frame("GAMEDATA", payload));
    ASSERT_TRUE(lost.empty()) << lost[0];
    EXPECT_EQ(league::Program().GameTeam[1], c.visitors);
    EXPECT_EQ(league::Program().GameTeam[2], 270);
  }
}

TEST_F(SetupMessagesTest, BadGameDataClosesTheConnectionAndTakesNothing) {
  struct Case {
    const char* name;
    int at;
    int value;
  };
  const Case cases[] = {{"team 0", 0, 0},          {"remote side 3", 2, 3}, {"host side equal", 3, 2},
                        {"turn side 0", 9, 0},     {"on-ice slot 51", 456 + 14 + 3, 51},
                        {"line place 9", 878, 9},  {"period 0", 30, 0},
                        {"period 21", 30, 21},     {"rest seconds below 0", 35 + 3, 0x80}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    lost.clear();
    hostGot.clear();
    SetUp();
    HostGame();
    std::string payload = GameDataPayload();
    payload[static_cast<std::size_t>(c.at)] = static_cast<char>(c.value);
    if (c.at == 0) payload[435] = payload[436] = 0;
    Reset();
    HostSends(Frame("GAMEDATA", payload) + Frame("PLAYERGAMEDATA", PlayerGameDataPayload()));
    EXPECT_EQ(lost.size(), 1u);
    EXPECT_EQ(league::Program().GameTeam[2], 0);
    EXPECT_EQ(hostGot, "");  // no READY
  }
  // A coach plan that needs repairs is refused whole: this computer's plan
  // stays.
  TearDown();
  lost.clear();
  hostGot.clear();
  SetUp();
  HostGame();
  league::GamePlans(270).PkForecheck = 9;
  const std::string badPlan = SetupBytes();
  Reset();
  league::GamePlans(270).Forecheck = 1;
  HostSends(badPlan);
  EXPECT_EQ(lost.size(), 1u);
  EXPECT_EQ(league::GamePlans(270).Forecheck, 1);
  EXPECT_EQ(league::GamePlans(270).PkForecheck, 0);
  // Teams or players before any game data are refused too.
  TearDown();
  lost.clear();
  SetUp();
  HostSends(Frame("TEAMGAMEDATA"));
  EXPECT_EQ(lost.size(), 1u);
}

// Rosters fill slots 1 to 50 of each side and no others; READY is the
// 20-character type field alone; the plan of side 1, coached here, becomes the
// visitors' plan and side 1's live settings follow it; an ice state
// padded with blanks is stored without them.
TEST_F(SetupMessagesTest, RostersReadyAndTheVisitorsPlan) {
  HostGame();
  league::ProgramState& p = league::Program();
  p.RemoteSlot = 1;
  engine::ShownGame().LocalSlotA = 2;
  league::GamePlans(5) = league::GamePlans(270);
  league::GamePlans(5).Forecheck = 6;
  std::string game = GameDataPayload();
  game.replace(10, 20, "FACEOFF-CENTER-1    ");
  const std::string bytes = Frame("GAMEDATA", game) + Frame("TEAMGAMEDATA", TeamGameDataPayload()) +
                            Frame("PLAYERGAMEDATA", PlayerGameDataPayload()) + Frame("TEAMCOACHDATA", TeamCoachDataPayload());
  Reset();
  league::GamePlans(5) = league::GamePlan{};
  for (int side = 1; side <= 2; ++side)
    for (int slot : {0, 51}) teams::Slots().GamePlayers(side, slot).LastName = "Kept";
  // Each payload passes through the program folder's scratch file.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "setup-scratch-test";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  p.ProgramFolder = folder.string();

  HostSends(bytes);
  EXPECT_EQ(std::filesystem::file_size(folder / "TEMPVZ"), 32000u + 2u);  // the plan's line, then its end
  ASSERT_TRUE(lost.empty()) << lost[0];
  EXPECT_EQ(hostGot.size(), 20u);  // the type field alone
  EXPECT_EQ(league::Trim(hostGot), "READY");
  EXPECT_EQ(engine::Game().IceState, "FACEOFF-CENTER-1");
  EXPECT_EQ(p.RemoteSlot, 1);
  EXPECT_EQ(engine::ShownGame().LocalSlotB, 1);
  for (int side = 1; side <= 2; ++side)
    for (int slot : {0, 51}) {
      SCOPED_TRACE(std::to_string(side) + "/" + std::to_string(slot));
      EXPECT_EQ(league::RTrim(teams::Slots().GamePlayers(side, slot).LastName.str()), "Kept");
    }
  EXPECT_EQ(league::RTrim(teams::Slots().GamePlayers(2, 7).LastName.str()), "Tester");
  EXPECT_EQ(league::GamePlans(5).Forecheck, 6);
  EXPECT_EQ(engine::Game().Forecheck[1], 6);
  EXPECT_EQ(p.CurrentTeam, 5);
  EXPECT_EQ(p.SideSlot, 1);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace exchange

namespace {

// A sender's records go through "TEMPVZ" of the program folder at their
// record length and come back unchanged; the file keeps what a longer record
// of an earlier message left beyond them.
TEST(SetupScratchFile, SendersPassTheirRecordsThroughTheScratchFile) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / "setup-sender-scratch-test";
  fs::remove_all(folder);
  fs::create_directories(folder);
  league::Program().ProgramFolder = folder.string();
  const fs::path scratch = folder / "TEMPVZ";
  auto fileBytes = [&] {
    std::ifstream in(scratch, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };

  const std::string teams = std::string(1500, 'a') + std::string(1500, 'b');
  EXPECT_EQ(exchange::SentThroughScratchFile(teams, 1500, false), teams);
  EXPECT_EQ(fileBytes(), teams);  // records 1 and 2

  const std::string players = std::string(1500, 'x') + std::string(1500, 'y') + std::string(1500, 'z');
  EXPECT_EQ(exchange::SentThroughScratchFile(players, 1500, true), players);
  EXPECT_EQ(fileBytes(), std::string(1500, 'z') + std::string(1500, 'b'));  // each in turn as record 1

  league::GamePlan plan;
  league::ValidateGamePlan(plan);
  plan.Forecheck = 4;
  std::vector<league::Byte> image = league::Pack(plan);
  image.resize(league::GamePlanRecordLength, 0);
  const std::string record(image.begin(), image.end());
  EXPECT_EQ(exchange::ClientCoachDataMessage(plan), exchange::Frame("CLIENT-COA", record));
  EXPECT_EQ(fileBytes(), record);
  EXPECT_EQ(fileBytes().size(), 32000u);
  league::Program() = league::ProgramState{};
  fs::remove_all(folder);
}

}  // namespace
