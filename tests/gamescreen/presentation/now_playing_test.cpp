// The season console's now-playing panel and the league's pause rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "gamescreen/presentation/now_playing.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "season/console/console_window.h"
#include "season/season_state.h"
#include "support/fixture.h"
#include "support/test_host.h"
#include "teams/team_slots.h"

using namespace gamescreen;

namespace {

class NowPlayingTest : public testing_support::ProgramTest {
 protected:
  testing_support::TestHost host;
  void SetUp() override {
    ProgramTest::SetUp();
    league::Teams().LeagueTeams[7].City = "Harbor Town";
    league::Teams().LeagueTeams[9].City = "Lakeside";
    league::Program().GameTeam = {0, 7, 9};
    league::RulesRecord& r = league::Rules();
    r.RegulationPeriods = 3;
    r.PauseTeams[9] = 255;
    engine::GameState& g = engine::Game();
    g.Period = 3;
    g.ClockSeconds = 500;
    g.Goals = {0, 3, 2};
  }
};

TEST_F(NowPlayingTest, LatePauseHoldsOnceAGame) {
  league::RulesRecord& r = league::Rules();
  r.LastPeriodTimeRemaining = 2;
  r.LastPeriodScoreWithin = 1;
  engine::GameState& g = engine::Game();
  g.ClockSeconds = 181;
  EXPECT_FALSE(AutoPlayPauseDue());
  g.ClockSeconds = 179;
  EXPECT_TRUE(AutoPlayPauseDue());
  g.ClockSeconds = 100;
  EXPECT_FALSE(AutoPlayPauseDue());
}

TEST_F(NowPlayingTest, PauseRulesInOrder) {
  league::RulesRecord& r = league::Rules();
  engine::GameState& g = engine::Game();
  season::SeasonState& s = season::Season();
  r.PauseOnGoal = 1;
  r.SkipPausesInBlowouts = 1;
  g.PlayResult = "GOAL";
  EXPECT_TRUE(AutoPlayPauseDue());
  // A blowout skips the key plays but not the "Next" request.
  g.Goals = {0, 5, 1};
  EXPECT_FALSE(AutoPlayPauseDue());
  s.PauseAfterNextPlay = 1;
  EXPECT_TRUE(AutoPlayPauseDue());
  EXPECT_EQ(s.PauseAfterNextPlay, 0);
  // Neither team pauses: never, not even after "Next".
  r.PauseTeams[7] = r.PauseTeams[9] = 0;
  s.PauseAfterNextPlay = 1;
  EXPECT_FALSE(AutoPlayPauseDue());
  r.PauseTeams[9] = 255;
  // "Finish": no further pause in this game.
  s.FinishWithoutPause = 1;
  g.Goals = {0, 3, 2};
  EXPECT_FALSE(AutoPlayPauseDue());
}

// The assists rule weighs the assistants the goal's shot showed: on a
// deflection those are the ones before it, not the credited pair.
TEST_F(NowPlayingTest, AssistsRuleWeighsTheShownAssistants) {
  league::Rules().PlayerReach(3) = 2;
  engine::GameState& g = engine::Game();
  g.PlayResult = "GOAL";
  g.PlayStartSide = 2;
  g.SideValueC[0] = 11;
  auto assists = [](int slot) -> auto& { return teams::Slots().GamePlayers(2, slot).SeasonStats[3].Assists; };
  assists(4) = 2;  // credited first assist, not shown
  assists(8) = 1;
  g.Assist1Slot = 4;
  g.Assist2Slot = 0;
  struct Row {
    int shownA, shownB, eightAssists;
    bool hold;
  } rows[] = {{8, 0, 1, false}, {8, 0, 2, true}, {0, 8, 2, true}, {0, 0, 2, false}, {4, 0, 1, true}};
  for (const Row& row : rows) {
    g.ShownAssistSlotA = row.shownA;
    g.ShownAssistSlotB = row.shownB;
    assists(8) = row.eightAssists;
    EXPECT_EQ(AutoPlayPauseDue(), row.hold) << row.shownA << "/" << row.shownB << " " << row.eightAssists;
  }
}

TEST_F(NowPlayingTest, EndOfGamePauseFiresOnTheRealEnd) {
  league::Rules().PauseAtEndOfGame = 1;
  engine::GameState& g = engine::Game();
  g.ClockSeconds = 0;
  g.PlayTextCount = 1;
  g.PlayText[1] = "the final horn sounds";
  EXPECT_FALSE(AutoPlayPauseDue());
  g.GameOver = "Y";
  EXPECT_TRUE(AutoPlayPauseDue());
  // Only a decided game holds at its end.
  g.Goals = {0, 2, 2};
  EXPECT_FALSE(AutoPlayPauseDue());
  g.Goals = {0, 3, 2};
  // Only once the clock has run out: an overtime goal with time left does
  // not hold; the same goal as the clock runs out does.
  g.Period = 4;
  g.ClockSeconds = 1;
  EXPECT_FALSE(AutoPlayPauseDue());
  g.ClockSeconds = 0;
  EXPECT_TRUE(AutoPlayPauseDue());
  // A finished game holds even after "Finish".
  season::Season().FinishWithoutPause = 1;
  EXPECT_FALSE(AutoPlayPauseDue());
}

TEST_F(NowPlayingTest, PanelKeepsTheFirstPlayAndFollowsTheRegulationPeriods) {
  season::QVAUTOPLAY& console = season::ConsoleWindow();
  engine::GameState& g = engine::Game();
  league::Program().SideControl = {"C", "C", "C"};
  console.PBPlist.AddItem("a line of the previous game");
  // A first play of one line is not listed, but the list is the new game's.
  g.PlayTextCount = 1;
  g.PlayText[1] = "one line";
  ListPlayOnConsole(console);
  EXPECT_EQ(console.PBPlist.ListCount(), 0);
  console.PBPlist.AddItem("a line of the previous game");
  g.PlayTextCount = 2;
  g.PlayText[1] = "first play";
  g.PlayText[2] = "its second line";
  ListPlayOnConsole(console);
  RefreshNowPlaying(console);
  ASSERT_EQ(console.PBPlist.ListCount(), 3);
  EXPECT_EQ(console.PBPlist.List(0), "first play");
  EXPECT_EQ(console.TeamLabel1.Caption(), " Harbor Town");
  EXPECT_EQ(console.ScoreLabel2.Caption(), "2  ");
  EXPECT_EQ(console.QuarterLabel.Caption(), " 3 ");
  EXPECT_EQ(console.ClockLabel.Caption(), "8:20");
  ListPlayOnConsole(console);
  EXPECT_EQ(console.PBPlist.ListCount(), 6);
  // A playoff's second overtime is played on: its number shows. The
  // shootout shows as final.
  g.Period = 5;
  g.IceState = "FACEOFF-CENTER";
  RefreshNowPlaying(console);
  EXPECT_EQ(console.QuarterLabel.Caption(), " 5 ");
  g.Period = 4;
  g.IceState = "SHOOTOUT";
  RefreshNowPlaying(console);
  EXPECT_EQ(console.QuarterLabel.Caption(), "F");
  // A league of two periods: its overtime (period 3) keeps the names.
  league::Rules().RegulationPeriods = 2;
  g.Period = 3;
  g.IceState = "FACEOFF-CENTER";
  league::Teams().LeagueTeams[7].City = "Renamed";
  RefreshNowPlaying(console);
  EXPECT_EQ(console.QuarterLabel.Caption(), " 3 ");
  EXPECT_EQ(console.TeamLabel1.Caption(), " Harbor Town");
}

// A held play waits, the pause commands offered, until a command or the
// countdown ends the hold; then the commands go and the console's own
// controls come back.
TEST_F(NowPlayingTest, AHeldPlayWaitsWithThePauseCommands) {
  season::QVAUTOPLAY& console = season::ConsoleWindow();
  league::Rules().PauseOnGoal = 1;
  league::Rules().KeyPlayPauseTime = 5;
  engine::Game().PlayResult = "GOAL";
  bool offered = false;
  std::string timerShown;
  host.queuedEvents.push_back([&] {
    EXPECT_EQ(season::Season().NowPlayingHold, 1);
    timerShown = console.NowPlayingTimerLabel.Caption();
    offered = console.ContinueCommand.Enabled() && console.JoinGameCommand.Enabled() &&
              console.NextPlayCommand.Enabled() && console.ExitCommand.Enabled() && console.BoxCommand.Enabled() &&
              console.FinishGameCommand.Enabled() && !console.Grid.Enabled() && !console.Frame1.Enabled();
    console.ContinueCommand_Click();
  });
  CheckAutoPlayPause(console);
  EXPECT_EQ(host.stalls, 0);
  EXPECT_TRUE(offered);
  EXPECT_EQ(timerShown, ":05");
  EXPECT_EQ(season::Season().NowPlayingHold, 0);
  for (const ui::CommandButton* b : {&console.ContinueCommand, &console.JoinGameCommand, &console.NextPlayCommand,
                                     &console.ExitCommand, &console.BoxCommand, &console.FinishGameCommand})
    EXPECT_FALSE(b->Enabled());
  EXPECT_TRUE(console.Grid.Enabled());
  EXPECT_TRUE(console.Frame1.Enabled());
  EXPECT_FALSE(console.NowPlayingTimerLabel.Visible());
  // Not held: no wait at all.
  engine::Game().PlayResult = "SAVE";
  const int waits = host.waits;
  CheckAutoPlayPause(console);
  EXPECT_EQ(host.waits, waits);
  EXPECT_EQ(season::Season().NowPlayingHold, 0);
  // A held goal counts down a second a tick; at ":00" the game goes on.
  engine::Game().PlayResult = "GOAL";
  std::vector<std::string> shown;
  for (int tick = 1; tick <= 5; ++tick)
    host.queuedEvents.push_back([&, tick] {
      EXPECT_EQ(season::Season().NowPlayingHold, 1) << tick;
      EXPECT_EQ(console.NowPlayingTimer.Interval(), 1000);
      host.FireTimer(console.NowPlayingTimer);
      shown.push_back(console.NowPlayingTimerLabel.Caption());
    });
  CheckAutoPlayPause(console);
  EXPECT_EQ(host.stalls, 0);
  EXPECT_EQ(shown, (std::vector<std::string>{":04", ":03", ":02", ":01", ":00"}));
  EXPECT_EQ(season::Season().NowPlayingHold, 0);
  EXPECT_FALSE(console.NowPlayingTimer.Enabled());
}

// The logos: a picture name of one of the five endings and at least 6
// characters, of a file of 50 bytes or more in the logo folder; any other
// leaves the side's image hidden.
TEST_F(NowPlayingTest, LogosShowOnlyFromUsableFiles) {
  season::QVAUTOPLAY& console = season::ConsoleWindow();
  const std::filesystem::path logos = root / "TeamLogos";
  std::filesystem::create_directories(logos);
  league::Program().LogoFolder = logos.string();
  auto write = [&](const std::string& name, std::size_t bytes) {
    std::ofstream(logos / name, std::ios::binary) << testing_support::PictureBytes(bytes);
  };
  struct Case { const char* name; std::size_t bytes; bool shown; };
  const Case cases[] = {
      {"Harbor.GIF", 50, true},  {"Harbor.gif", 49, false}, {"Hb.bmp", 50, true},     {"H.bmp", 50, false},
      {"Harbor.wmf", 60, true},  {"Harbor.jpeg", 60, true}, {"Harbor.JPG", 60, true}, {"Harbor.png", 400, false},
  };
  for (const Case& c : cases) {
    write(c.name, c.bytes);
    league::Teams().LeagueTeams[7].LogoFile = std::string(" ") + c.name + " ";
    league::Program().CurrentTeam = 0;
    ShowNowPlayingLogo(console, 1);
    EXPECT_EQ(console.TeamImage[1].Visible(), c.shown) << c.name << " " << c.bytes;
    EXPECT_EQ(league::Program().CurrentTeam, 7) << c.name;
    std::filesystem::remove(logos / c.name);
  }
  // A missing file: hidden. The first refresh of a game shows both logos.
  league::Teams().LeagueTeams[7].LogoFile = "Nothere.jpg";
  ShowNowPlayingLogo(console, 1);
  EXPECT_FALSE(console.TeamImage[1].Visible());
  write("Harbor.gif", 80);
  write("Lakeside.bmp", 80);
  league::Teams().LeagueTeams[7].LogoFile = "Harbor.gif";
  league::Teams().LeagueTeams[9].LogoFile = "Lakeside.bmp";
  engine::ShownGame().NowPlayingShown = 0;
  RefreshNowPlaying(console);
  EXPECT_TRUE(console.TeamImage[1].Visible());
  EXPECT_TRUE(console.TeamImage[2].Visible());
  EXPECT_EQ(league::Program().CurrentTeam, 9);
}

// The possession marker stands just left of the puck side's name, centred
// on it, and shows at a pause.
TEST_F(NowPlayingTest, PossessionMarkerBesideThePuckSidesName) {
  season::QVAUTOPLAY& console = season::ConsoleWindow();
  engine::GameState& g = engine::Game();
  const ui::Shape& marker = console.ScoreboardBK;
  for (int side : {1, 2}) {
    g.PuckSide = side;
    RefreshNowPlaying(console);
    const ui::Label& name = side == 1 ? console.TeamLabel1 : console.TeamLabel2;
    EXPECT_DOUBLE_EQ(marker.Left(), name.Left() - 0.99 * marker.Width()) << side;
    EXPECT_DOUBLE_EQ(marker.Top(), name.Top() + name.Height() / 2 - marker.Height() / 2) << side;
    EXPECT_LT(marker.Left() + marker.Width(), name.Left() + name.Width()) << side;
  }
  console.ScoreboardBK.SetVisible(false);
  league::Rules().PauseOnGoal = 1;
  g.PlayResult = "GOAL";
  CheckAutoPlayPause(console);
  EXPECT_TRUE(console.ScoreboardBK.Visible());
}

}  // namespace
