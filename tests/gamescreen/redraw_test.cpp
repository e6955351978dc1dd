// The redraw of a shown game screen from the game state: guards, the
// scoreboard, the title, the panels by situation, a small window.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/game_state.h"
#include "gamescreen/game_screen_window.h"
#include "gamescreen/redraw.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "support/test_host.h"
#include "gamescreen/shown_screen.h"

using namespace gamescreen;

namespace {

// Each test stages a game in the program's shared state, redraws, and reads the result back from
// the form's controls. SetUp builds one common position, a second period with side 1 a skater up,
// and shows the screen; a test then changes only what it is about and calls the redraw or the rink
// loader again. Game, league and form are reached through global accessors, so a change must come
// before the call meant to show it. TearDown hides the form before the base fixture cleans up.
class RedrawTest : public testing_support::ProgramTest {
 protected:
  testing_support::TestHost host;
  void SetUp() override {
    ProgramTest::SetUp();
    league::Teams().LeagueTeams[7].City = "Harbor Town";
    league::Teams().LeagueTeams[9].City = "Lakeside";
    league::ProgramState& p = league::Program();
    // Sides count from 1, so entry 0 is filler: side 1 is team 7 and side 2 is team 9.
    p.GameTeam = {0, 7, 9};
    p.GameInProgress = "Y";
    league::Rules().RegulationPeriods = 3;
    engine::GameState& g = engine::Game();
    g.Period = 2;
    // 725 seconds is 12 * 60 + 5, which the clock label must show as 12:05, with the seconds
    // padded to two digits.
    g.ClockSeconds = 725;
    g.Goals = {0, 3, 12};
    g.ShotsOnGoal = {0, 0, 21};
    g.SkatersOnIce = {0, 5, 4};
    g.IceState = "NEUTRAL-ZONE";
    g.PuckSide = 1;
    g.OtherSide = 2;
    testing_support::ShowGameScreenQuietly();
  }
  void TearDown() override {
    GameScreenForm().Hide();
    ProgramTest::TearDown();
  }
};

TEST_F(RedrawTest, ScoreboardTitleAndPanel) {
  RefreshGameScreen();
  QvGamescreen& f = GameScreenForm();
  EXPECT_EQ(f.TeamLabel[1].Caption(), " Harbor Town 3 ");
  EXPECT_EQ(f.TeamLabel[2].Caption(), " Lakeside 12 ");
  EXPECT_EQ(f.ClockLabel.Caption(), "12:05");
  EXPECT_EQ(f.PeriodLabel.Caption(), "2");
  EXPECT_EQ(f.ShotsLabel[1].Caption(), "Shots: 0");
  EXPECT_EQ(f.IceStatusLabel.Caption(), "5-4");
  EXPECT_EQ(f.IceStatusLabel.ForeColor(), 0xFF);
  // Only the first 19 characters are compared, the name and its padding, so the rest of the title
  // may vary.
  EXPECT_EQ(f.Caption().substr(0, 19), "Vantor Zareze      ");
  // Side 1 has the man advantage: the power-play panel.
  EXPECT_TRUE(f.PowerPlayPlayCallPicture.Visible());
  EXPECT_FALSE(f.BalancedPlayCallPicture.Visible());
  EXPECT_EQ(f.PowerPlayCommand[1].Caption(), "1-Power Play");
  EXPECT_EQ(f.ZoomMenu[3].Enabled(), false);  // the first period is over
  EXPECT_TRUE(f.ZoomMenu[4].Enabled());

  engine::Game().SkatersOnIce = {0, 5, 5};
  RefreshGameScreen();
  EXPECT_TRUE(f.BalancedPlayCallPicture.Visible());
  EXPECT_FALSE(f.OffenseCommand[1].Visible());
  // The number counts visible buttons, not array places: with button 1 hidden, button 2 is
  // captioned 1 and takes the top place.
  EXPECT_EQ(f.OffenseCommand[2].Caption(), "1-Dump and Chase");
  // Visible buttons stack from the panel's picture down, 75 apart.
  EXPECT_DOUBLE_EQ(f.OffenseCommand[2].Top(), f.BalancedImage.Top());
  EXPECT_DOUBLE_EQ(f.OffenseCommand[3].Top(), f.BalancedImage.Top() + f.OffenseCommand[2].Height() + 75);
  EXPECT_EQ(f.IceStatusLabel.ForeColor(), 0xFFFFFF);
}

TEST_F(RedrawTest, GuardsLeaveTheScreenAndTheGameAlone) {
  QvGamescreen& f = GameScreenForm();
  engine::GameState& g = engine::Game();
  // A sentinel: a redraw that got past a guard would replace it with the clock's time.
  f.ClockLabel.SetCaption("untouched");
  // The unary plus turns each lambda into a plain function pointer; without it the four would have
  // different types and the braced list would not compile.
  for (auto setUp : {+[] { league::Program().GameInProgress = "N"; }, +[] { engine::Game().NoDisplay = 1; },
                     +[] { engine::Game().IceState = "CONTINUE-BOX"; },
                     +[] { league::Program().GameTeam[2] = 289; }}) {
    // All four conditions are restored before each case, so only the one set by setUp can stop the
    // redraw.
    league::Program().GameInProgress = "Y";
    g.NoDisplay = 0;
    g.IceState = "NEUTRAL-ZONE";
    league::Program().GameTeam[2] = 9;
    setUp();
    RefreshGameScreen();
    EXPECT_EQ(f.ClockLabel.Caption(), "untouched");
  }
  // A puck side of 0 is drawn as side 1; the game's own value stays.
  league::Program().GameTeam[2] = 9;
  league::Program().GameInProgress = "Y";
  g.NoDisplay = 0;
  g.IceState = "NEUTRAL-ZONE";
  g.PuckSide = 0;
  RefreshGameScreen();
  EXPECT_EQ(g.PuckSide, 0);
  // The sentinel is gone, which proves that this redraw ran and that the unchanged puck side is
  // not just the result of a guard.
  EXPECT_EQ(f.ClockLabel.Caption(), "12:05");
}

TEST_F(RedrawTest, ASmallWindowGetsNoNegativeSizes) {
  QvGamescreen& f = GameScreenForm();
  f.Move(0, 0, 900, 700);
  RefreshGameScreen();
  // Naming the element type lets each address convert to a pointer to the common base, whatever
  // the control's own class.
  for (const ui::Control* c : std::initializer_list<const ui::Control*>{
           &f.IcePicture, &f.IceImage, &f.PlayBoxPicture, &f.oLab[1], &f.PlayCallLabel, &f.PlayByPlayPicture})
    EXPECT_GE(c->Width(), 0) << c->Name();
  EXPECT_GE(f.IcePicture.Height(), 0);
  EXPECT_GE(f.PlayCallFrame.Top(), 0);
}

TEST_F(RedrawTest, RushShowsItsBannerInTheAttackersColours) {
  engine::GameState& g = engine::Game();
  g.IceState = "RUSH";
  g.PuckSide = 2;
  g.OtherSide = 1;
  QvGamescreen& f = GameScreenForm();
  // The colour is set on the label of side 2, which has the puck, before the redraw, because the
  // banner must pick it up from there.
  f.TeamLabel[2].SetBackColor(4242);
  RefreshGameScreen();
  EXPECT_TRUE(f.TurnoverIcon.Visible());
  EXPECT_EQ(f.TurnoverIcon.Caption(), " < RUSH ");
  EXPECT_EQ(f.TurnoverIcon.BackColor(), 4242);
}

TEST_F(RedrawTest, RinkPictureIsABareFileOfTheRinkFolder) {
  namespace fs = std::filesystem;
  const fs::path rinks = root / "Rinks";
  fs::create_directories(rinks);
  // Three bytes make no real image; the lookups here need only a file of that name to exist.
  testing_support::WriteFileBytes(rinks / "Harbor-h.jpg", {1, 2, 3});
  league::Program().RinkFolder = rinks.string();
  EXPECT_EQ(HorizontalRinkName("Harbor.jpg"), "Harbor-h.jpg");
  EXPECT_EQ(HorizontalRinkName("Rink.jpeg"), "Rink-h.jpeg");
  EXPECT_EQ(MediaFile(rinks.string(), "Harbor-h.jpg"), (rinks / "Harbor-h.jpg").string());
  // The list covers an empty name, a parent folder, subfolders with either separator, a drive
  // prefix, and a bare name with no file behind it.
  for (const char* bad : {"", "../Harbor-h.jpg", "sub/Harbor-h.jpg", "sub\\Harbor-h.jpg", "C:Harbor-h.jpg", "Gone.jpg"})
    EXPECT_EQ(MediaFile(rinks.string(), bad), "") << bad;

  // The rink comes from side 2's team. Its upright file name is turned into Harbor-h.jpg, the only
  // one of the two present in the folder.
  league::Teams().LeagueTeams[9].VerticalRinkFile = "Harbor.jpg";
  LoadRinkPicture();
  EXPECT_EQ(GameScreenForm().IceImage.Picture(), (rinks / "Harbor-h.jpg").string());
  EXPECT_EQ(engine::Game().NoRinkPictures, 1);
  // A name from outside the folder shows the default rink; the game goes on.
  testing_support::WriteFileBytes(rinks / "VZ Rink-h.bmp", {1, 2, 3});
  league::Teams().LeagueTeams[9].VerticalRinkFile = "..\\..\\Harbor.jpg";
  // The first load left this at 1; resetting it lets the next load start from the same state.
  engine::Game().NoRinkPictures = 0;
  LoadRinkPicture();
  EXPECT_EQ(GameScreenForm().IceImage.Picture(), (rinks / "VZ Rink-h.bmp").string());
  // Without the default rink the picture stays empty.
  fs::remove(rinks / "VZ Rink-h.bmp");
  engine::Game().NoRinkPictures = 0;
  // The image still holds the default rink's path from the previous load, so an empty result shows
  // that the old picture is cleared.
  LoadRinkPicture();
  EXPECT_EQ(GameScreenForm().IceImage.Picture(), "");
}

}  // namespace
