// The play box of a hosted game: the host's game stops for a person's call
// and the box goes over the loopback; the client's copy of the box, taken
// into the game state, gives back the same state. Both ends share this one
// program's state, so the client's receiver is caught and run by hand.
#include "engine/state_screen.h"
#include "exchange/internet/play_box.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "exchange/internet/catalogue.h"
#include "exchange/internet/session.h"
#include "exchange/internet/session_windows.h"
#include "exchange/exchange_fixture.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "platform/net.h"
#include "support/generated_league.h"
#include "support/test_host.h"
#include "teams/team_slots.h"
#include "ui/colour.h"

namespace exchange {
namespace {

class PlayBoxTest : public testing_support::GeneratedLeagueTest {
 protected:
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    platform::SetNetService(&net);
    InstallSessionWindows();
    client.SetHandler(Role::Client, "PLAYBOX", [this](const Message& m) {
      boxes.push_back(m.Payload);
      return true;
    });
    client.Hooks.PlayBoxArrived = [this] { ++arrivals; };
    client.SetHandler(Role::Client, "PLAYBYPLAY", [this](const Message&) {
      client.Send(Frame("CLIENT-RECEIVED-PBP"));
      client.Send(Frame("CLIENT-VIEWED-PBP"));
      return true;
    });
    exchange_tests::HostTheCallOf(client, net);
    if (HasFatalFailure()) return;
  }
  void TearDown() override {
    client.Disconnect();
    InternetDisconnect();
    net.Pump();
    platform::SetNetService(nullptr);
    GeneratedLeagueTest::TearDown();
  }
  // The host's game up to its first person's call: the visitors here, the
  // home side coached by the client.
  void StartHostedGame() {
    const league::GameRecord& game = league::ScheduleTables().Schedule[1];
    league::ProgramState& p = league::Program();
    engine::PrepareNewGame(game.Team[1], game.Team[2], "H", "H");
    p.InternetHost = "Y";
    p.InternetClient = "N";
    p.RemoteSlot = 2;
    engine::ShownGame().LocalSlotA = engine::ShownGame().LocalSlotB = 1;
    engine::Game().NoDisplay = 0;
    league::SeedRandom(52);
    engine::StartGame();
    net.Pump();
  }
  platform::LoopbackNet net;
  Session client;
  std::vector<std::string> boxes;
  int arrivals = 0;
};

// The bytes of the image that carry the game state (not the play box's
// controls, which the client sets up for itself, nor the fields it keeps).
std::string StateBytes(const std::string& payload) {
  std::string out = payload.substr(0, 1960 + 16);
  out.replace(58, 20, 20, '-');    // PendingAction
  out.replace(1544, 16, 16, '-');  // strategy options
  return out + payload.substr(2152, 192) + payload.substr(2382, 1) + payload.substr(2430, 3583 - 2430);
}

TEST_F(PlayBoxTest, TheHostsBoxReachesTheClientAndGivesBackTheSameState) {
  StartHostedGame();
  ASSERT_EQ(engine::Game().GameOver, "N");
  ASSERT_FALSE(boxes.empty());
  EXPECT_GE(arrivals, 1);  // an arrival that ends with a box puts it on the screen
  const std::string box = boxes.back();
  ASSERT_EQ(box.size(), static_cast<std::size_t>(kPlayBoxPayload));
  EXPECT_EQ(static_cast<unsigned char>(box[3112]), kPlayBoxMarker);
  EXPECT_EQ(box, PlayBoxPayload());  // the box is the host's state as it stands
  const std::string ice = engine::Game().IceState;

  // The client's state is anything else; the box makes it the host's.
  engine::GameState& g = engine::Game();
  league::ProgramState& p = league::Program();
  g.IceState = "RUSH";
  g.ClockSeconds = 17;
  for (int s = 1; s <= 2; ++s)
    for (int k = 1; k <= 6; ++k) g.OnIce(k, s) = 0;
  g.Energy(2, 3) = 1;
  g.PenaltySeconds(1, 4) = 99;
  teams::Slots().Scratched(2, 5) = 1;
  g.PendingAction = "CLIENT-OWN";
  p.InternetHost = "N";
  p.InternetClient = "N";
  ASSERT_NE(StateBytes(PlayBoxPayload()), StateBytes(box));

  ASSERT_TRUE(ReceivePlayBox(box));
  EXPECT_EQ(p.InternetClient, "N");  // a box takes up no role: only a game's set-up does
  EXPECT_EQ(g.IceState, ice);
  EXPECT_EQ(StateBytes(PlayBoxPayload()), StateBytes(box));
  EXPECT_EQ(g.PendingAction, "CLIENT-OWN");  // and its pending action
  // A second copy leaves the client where the first did.
  ASSERT_TRUE(ReceivePlayBox(box));
  EXPECT_EQ(StateBytes(PlayBoxPayload()), StateBytes(box));
}

TEST_F(PlayBoxTest, FieldsAreCutAndCountedAsTheLayoutSays) {
  StartHostedGame();
  engine::GameState& g = engine::Game();
  g.Panel.PlayCallCaption = std::string(70, 'A');
  g.ShooterListCount = 0;
  g.ShooterListRows[1] = "left over";
  const std::string box = PlayBoxPayload();
  EXPECT_EQ(box.substr(1977, 50), std::string(50, 'A'));
  // The headline's colours as the screen gives them: its team's home colours.
  const league::TeamRecord& team =
      league::Teams().LeagueTeams[league::Program().GameTeam[static_cast<std::size_t>(g.Panel.PlayCallColourSide)]];
  auto colourAt = [&box](int at) {
    std::int32_t v = 0;
    std::memcpy(&v, box.data() + at, sizeof v);
    return static_cast<long>(v);
  };
  EXPECT_EQ(colourAt(2027), team.HomeBackColor);
  EXPECT_EQ(colourAt(2031), team.HomeForeColor);
  EXPECT_EQ(colourAt(2144), team.HomeBackColor);  // the prompt under it takes the same
  EXPECT_EQ(colourAt(2387), g.Panel.ContinueGreen == 1 ? 49152 : static_cast<std::int32_t>(ui::vbButtonFace));
  EXPECT_EQ(box[2430], 0);
  EXPECT_EQ(box.substr(2431, 360), std::string(360, '\0'));  // no lines: zero bytes
  // Cancel and roll lines as the host's screen has them: enabled while line
  // changes are open, disabled while they are locked.
  for (const int locked : {0, 1}) {
    g.LineChangesLocked = locked;
    const std::string flags = PlayBoxPayload();
    EXPECT_EQ(static_cast<unsigned char>(flags[2382]), locked);
    EXPECT_EQ(static_cast<unsigned char>(flags[2384]), locked == 0 ? 255 : 0) << locked;
    EXPECT_EQ(static_cast<unsigned char>(flags[2385]), locked == 0 ? 255 : 0) << locked;
  }
  ASSERT_TRUE(ReceivePlayBox(box));
  EXPECT_EQ(g.ShooterListCount, 0);
  EXPECT_EQ(g.ShooterListRows[1], "");
  EXPECT_EQ(g.Panel.PlayCallCaption, std::string(50, 'A'));
}

// Only the box at the game's start empties the client's play-by-play lines;
// the box's own period and clock decide, whatever the client's last box held
// (a flag kept from the start wiped the lines of the play just shown).
TEST_F(PlayBoxTest, OnlyTheBoxAtTheGamesStartEmptiesTheClientsPlayByPlay) {
  StartHostedGame();
  engine::GameState& g = engine::Game();
  const int full = league::Rules().PeriodMinutes * 60;
  struct Case {
    const char* what;
    int period;
    int clock;
    int before;
    int clears;
  };
  for (Case c : {Case{"the game's start", 1, full, 0, 1}, Case{"a second in", 1, full - 1, 1, 0},
                 Case{"the second period's start", 2, full, 1, 0}}) {
    SCOPED_TRACE(c.what);
    g.Period = c.period;
    g.ClockSeconds = c.clock;
    const std::string box = PlayBoxPayload();
    g.Period = 1;
    g.ClockSeconds = c.clock == full ? full - 1 : full;
    g.Panel.ClearPlayByPlay = c.before;
    ASSERT_TRUE(ReceivePlayBox(box));
    EXPECT_EQ(g.ClockSeconds, c.clock);
    EXPECT_EQ(g.Panel.ClearPlayByPlay, c.clears);
  }
}

// A shootout box: the client names its own shooter for the side with the
// puck and lists the skaters its user may send instead, as its play box
// does on the host; a skater the box marks as having shot is in neither.
TEST_F(PlayBoxTest, AShootoutBoxGivesTheClientItsShooterAndItsList) {
  StartHostedGame();
  engine::GameState& g = engine::Game();
  g.IceState = "SHOOTOUT";
  g.PuckSide = 2;
  g.OtherSide = 1;
  const int team = league::Program().GameTeam[2];
  int shot = 0;  // a skater of the home side who has taken his attempt
  for (int slot = 1; slot <= 50 && shot == 0; ++slot) {
    const league::PlayerRecord& pl = teams::Slots().GamePlayers(2, slot);
    if (pl.TeamCode == team && pl.PositionFlags[5] != 1 && teams::Slots().Scratched(2, slot) == 0) shot = slot;
  }
  ASSERT_GT(shot, 0);
  g.ShootoutShotTaken(2, shot) = 1;
  const std::string box = PlayBoxPayload();
  // The client, coaching the home side, takes it; its own list and shooter
  // are anything before the box.
  league::Program().InternetHost = "N";
  league::Program().InternetClient = "Y";
  g.ShootoutShotTaken(2, shot) = 0;
  g.ShootoutCandidateCount = 0;
  g.ShootoutCandidates.Fill(0);
  g.ShooterSlot = 0;
  ASSERT_TRUE(ReceivePlayBox(box));
  EXPECT_EQ(g.Panel.ShootOutPicture, 1);
  EXPECT_EQ(g.ShootoutShotTaken(2, shot), 1);
  ASSERT_GE(g.ShootoutCandidateCount, 1);
  for (int k = 1; k <= g.ShootoutCandidateCount; ++k) {
    const int slot = g.ShootoutCandidates[k];
    SCOPED_TRACE(slot);
    ASSERT_GE(slot, 1);
    EXPECT_NE(slot, shot);
    EXPECT_EQ(teams::Slots().GamePlayers(2, slot).TeamCode, team);
    EXPECT_NE(teams::Slots().GamePlayers(2, slot).PositionFlags[5], 1);  // no goalie shoots from the list
    EXPECT_NE(g.ShootoutListItems[k], "");
  }
  EXPECT_GE(g.ShooterSlot, 1);
  EXPECT_NE(g.ShooterSlot, shot);
  EXPECT_EQ(teams::Slots().GamePlayers(2, g.ShooterSlot).TeamCode, team);
}

// The client's own rules for the offensive zone and the empty-net advance:
// the retreat is offered by the attacker's spot (never from spots 1 and 2,
// where the shot is off too) and the advance is off at a centre faceoff, in
// the neutral zone and at a defensive-zone faceoff of the side without the puck.
TEST_F(PlayBoxTest, TheClientsBoxOffersWhatTheSituationAllows) {
  StartHostedGame();
  engine::GameState& g = engine::Game();
  league::ProgramState& p = league::Program();
  auto clientTakes = [&](const std::string& box) {
    p.InternetHost = "N";
    p.InternetClient = "Y";
    EXPECT_TRUE(ReceivePlayBox(box));
    p.InternetHost = "Y";
    p.InternetClient = "N";
  };
  struct Zone {
    int spot;
    bool shoot;
    int retreatMost;  // retreats offered in 40 boxes, at most
  };
  for (const Zone z : {Zone{1, false, 0}, Zone{2, false, 0}, Zone{3, true, 40}, Zone{5, true, 40}}) {
    SCOPED_TRACE(z.spot);
    g.IceState = "OFFENSE-ZONE";
    g.PuckSide = 2;
    g.OtherSide = 1;
    g.PlayStep = 4;
    g.AttackerSpot[4] = z.spot;
    const std::string box = PlayBoxPayload();
    int retreats = 0;
    for (int n = 0; n < 40; ++n) {
      clientTakes(box);
      EXPECT_EQ(g.Panel.ShootEnabled, z.shoot ? 1 : 0);
      EXPECT_EQ(g.SavedShootEnabled, z.shoot ? -1 : 0);
      EXPECT_EQ(g.SavedRetreatEnabled, g.Panel.RetreatEnabled ? -1 : 0);
      retreats += g.Panel.RetreatEnabled;
    }
    EXPECT_LE(retreats, z.retreatMost);
    if (z.spot == 5) EXPECT_GE(retreats, 20);  // 90 in 100
  }
  // The retreat's die of 100 at each spot's threshold and one past it.
  struct Bound {
    int spot;
    float draw;  // every die of the box: Int(draw x 100 + 1) on the die of 100
    int retreat;
  };
  for (const Bound b : {Bound{2, 0.005F, 0}, Bound{3, 0.495F, 1}, Bound{3, 0.505F, 0}, Bound{4, 0.695F, 1},
                        Bound{4, 0.705F, 0}, Bound{5, 0.895F, 1}, Bound{5, 0.905F, 0}}) {
    g.IceState = "OFFENSE-ZONE";
    g.PuckSide = 2;
    g.OtherSide = 1;
    g.PlayStep = 4;
    g.AttackerSpot[4] = b.spot;
    const std::string box = PlayBoxPayload();
    league::DiceState& d = league::Dice();
    d.script.assign(1000, b.draw);
    d.scriptPos = 0;
    d.fallBackToEngine = true;
    d.scripted = true;
    clientTakes(box);
    d.scripted = false;
    d.script.clear();
    EXPECT_EQ(g.Panel.RetreatEnabled, b.retreat) << b.spot << " " << b.draw;
  }
  struct Faceoff {
    const char* state;
    int puck;
    int advance;
  };
  for (const Faceoff f : {Faceoff{"FACEOFF-DEFENSE-2-1", 1, 0}, Faceoff{"FACEOFF-DEFENSE-2-1", 2, 1},
                          Faceoff{"FACEOFF-DEFENSE-1-2", 1, 1}, Faceoff{"FACEOFF-DEFENSE-1-2", 2, 0},
                          Faceoff{"FACEOFF-CENTER-1", 2, 0}, Faceoff{"NEUTRAL-ZONE", 2, 0},
                          Faceoff{"FACEOFF-NEUTRAL-1-1", 2, 1}}) {
    SCOPED_TRACE(std::string(f.state) + " " + std::to_string(f.puck));
    g.IceState = f.state;
    g.PuckSide = f.puck;
    g.OtherSide = 3 - f.puck;
    clientTakes(PlayBoxPayload());
    EXPECT_EQ(g.Panel.EmptyNetAdvanceEnabled, f.advance);
  }
}

// "Reset Game Screen" on the host's screen sends the box in hand again;
// after the game's end it sends nothing.
TEST_F(PlayBoxTest, ResetGameScreenSendsTheBoxAgain) {
  testing_support::TestHost host;
  StartHostedGame();
  ASSERT_TRUE(gamescreen::LoadGameScreen());
  gamescreen::QvGamescreen& screen = gamescreen::GameScreenForm();
  EXPECT_EQ(screen.InternetResetGameScreenMenu.Caption(), "Reset Game Screen");
  boxes.clear();
  screen.InternetResetGameScreenMenu.UserClick();
  net.Pump();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.back(), PlayBoxPayload());
  engine::Game().GameOver = "Y";
  screen.InternetResetGameScreenMenu.UserClick();
  net.Pump();
  EXPECT_EQ(boxes.size(), 1u);
  screen.Hide();
}

TEST_F(PlayBoxTest, ABoxThatDoesNotFitIsRefusedAndNothingIsTakenAfterTheGame) {
  StartHostedGame();
  const std::string box = PlayBoxPayload();
  struct Case {
    const char* what;
    int at;
    int value;
  };
  for (Case c : {Case{"puck side 3", 54, 3}, Case{"slot 51 on the ice", 1528, 51}, Case{"seven list lines", 2430, 7},
                 Case{"chance level 0", 3111, 0}}) {
    SCOPED_TRACE(c.what);
    std::string bad = box;
    bad[static_cast<std::size_t>(c.at)] = static_cast<char>(c.value);
    engine::Game().IceState = "UNCHANGED";
    EXPECT_FALSE(ReceivePlayBox(bad));
    EXPECT_EQ(engine::Game().IceState, "UNCHANGED");
  }
  EXPECT_FALSE(ReceivePlayBox(box.substr(0, 3000)));
  engine::Game().GameOver = "Y";
  EXPECT_TRUE(ReceivePlayBox(box));
  EXPECT_EQ(engine::Game().IceState, "UNCHANGED");
  // Nothing is sent once the game is over.
  boxes.clear();
  SendPlayBox();
  net.Pump();
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace exchange
