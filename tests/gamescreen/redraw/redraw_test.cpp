// The redraw of a shown game screen from the game state: guards, the
// scoreboard, the title, the panels by situation, the layout at the sizes a
// window really has (the design size, smaller and larger, wide and narrow
// ones, both rinks).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/incidents/incidents.h"
#include "engine/screen_port.h"
#include "engine/state_screen.h"
#include "gamescreen/window/game_screen_port.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/dice.h"
#include "gamescreen/redraw/redraw.h"
#include "gamescreen/redraw/ice_players.h"
#include "gamescreen/view_state.h"
#include "gamescreen/redraw/screen_geometry.h"
#include "league/labels.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "support/test_host.h"
#include "teams/team_slots.h"
#include "ui/container_scale.h"
#include "gamescreen/window/shown_screen.h"

using namespace gamescreen;

namespace {

struct Rect {
  std::string name;
  double left, top, width, height;
  double Right() const { return left + width; }
  double Bottom() const { return top + height; }
};

Rect RectOf(const ui::Control& c) { return {c.Name(), c.Left(), c.Top(), c.Width(), c.Height()}; }

bool Overlap(const Rect& a, const Rect& b) {
  if (a.width <= 0 || a.height <= 0 || b.width <= 0 || b.height <= 0) return false;
  return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

class RedrawTest : public testing_support::ProgramTest {
 protected:
  testing_support::TestHost host;
  void SetUp() override {
    ProgramTest::SetUp();
    league::Teams().LeagueTeams[7].City = "Harbor Town";
    league::Teams().LeagueTeams[9].City = "Lakeside";
    league::ProgramState& p = league::Program();
    p.GameTeam = {0, 7, 9};
    p.GameInProgress = "Y";
    league::Rules().RegulationPeriods = 3;
    engine::GameState& g = engine::Game();
    g.Period = 2;
    g.ClockSeconds = 725;
    g.Goals = {0, 3, 12};
    g.ShotsOnGoal = {0, 0, 21};
    g.SkatersOnIce = {0, 5, 4};
    g.Manpower = "5-4";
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
  EXPECT_EQ(f.Caption().substr(0, 19), "Vantor Zareze      ");
  EXPECT_EQ(f.ZoomMenu[3].Enabled(), false);  // the first period is over
  EXPECT_TRUE(f.ZoomMenu[4].Enabled());
  // The manpower word is the redraw's count of the skaters on the ice, a
  // pulled goalie's extra skater counted; red while the counts differ.
  struct Case {
    int first, second;
    const char* manpower;
    long colour;
  };
  for (const Case& c : {Case{5, 4, "5-4", 0xFF}, Case{4, 4, "4-4", 0xFFFFFF}, Case{3, 3, "3-3", 0xFFFFFF},
                        Case{6, 5, "6-5", 0xFF}, Case{4, 5, "4-5", 0xFF}}) {
    engine::Game().SkatersOnIce = {0, c.first, c.second};
    engine::Game().Manpower = c.manpower;
    RefreshGameScreen();
    EXPECT_EQ(f.IceStatusLabel.Caption(), c.manpower);
    EXPECT_EQ(f.IceStatusLabel.ForeColor(), c.colour) << c.manpower;
  }
}

// The redraw shows the play-call panel of the situation: by the skaters
// each side may have, with the offence commands captioned for the zone and
// stacked from the team picture down, 75 twips apart.
TEST_F(RedrawTest, ThePlayCallPanelIsTheSituations) {
  QvGamescreen& f = GameScreenForm();
  engine::GameState& g = engine::Game();
  enum Panel { Balanced, PowerPlay, ShortHand };
  struct Case {
    const char* state;
    int visitors, home;  // skaters each side may have; side 1 has the puck
    Panel shown;
    std::vector<std::string> captions;  // the visible offence commands, top down
  };
  const std::vector<std::string> plain = {"1-Balanced", "2-Aggressive", "3-Safe", "4-Clear"};
  const std::vector<std::string> draws = {"1-Normal", "2-Draw Back", "3-Draw Forward", "4-Clear"};
  for (const Case& c : {Case{"NEUTRAL-ZONE", 5, 5, Balanced, {"1-Dump and Chase", "2-Skate or Pass", "3-Clear"}},
                        Case{"DEFENSE-ZONE", 5, 5, Balanced, plain}, Case{"DEFENSE-ZONE", 5, 4, PowerPlay, {}},
                        Case{"DEFENSE-ZONE", 4, 5, ShortHand, {}}, Case{"FACEOFF-DEFENSE-2-1", 5, 5, Balanced, draws},
                        Case{"FACEOFF-DEFENSE-1-2", 5, 5, Balanced, draws},  // the home side takes this draw
                        Case{"FACEOFF-DEFENSE-1-1", 5, 5, Balanced, plain}}) {
    SCOPED_TRACE(std::string(c.state) + " " + std::to_string(c.visitors) + "-" + std::to_string(c.home));
    g.IceState = c.state;
    g.PuckSide = 1;
    g.SkatersOnIce = {0, c.visitors, c.home};
    f.PowerPlayCommand[1].SetCaption("Continue");
    f.PowerPlayCommand[2].SetVisible(false);
    RefreshGameScreen();
    EXPECT_EQ(f.BalancedPlayCallPicture.Visible(), c.shown == Balanced);
    EXPECT_EQ(f.PowerPlayPlayCallPicture.Visible(), c.shown == PowerPlay);
    EXPECT_EQ(f.ShortHandPlayCallPicture.Visible(), c.shown == ShortHand);
    if (c.shown == PowerPlay) {
      EXPECT_EQ(f.PowerPlayCommand[1].Caption(), "1-Power Play");
      EXPECT_TRUE(f.PowerPlayCommand[2].Visible());
    }
    if (c.shown != Balanced) continue;
    std::vector<std::string> seen;
    double top = f.BalancedImage.Top();
    for (int i = 1; i <= 4; ++i) {
      const ui::CommandButton& b = f.OffenseCommand[i];
      if (!b.Visible()) continue;
      seen.push_back(b.Caption());
      EXPECT_DOUBLE_EQ(b.Top(), top) << i;
      top += std::round(b.Height() + 75);
    }
    EXPECT_EQ(seen, c.captions);
  }

  // A set-up shot or a zone attack shows no panel of these; a penalty shot
  // hides the shootout grid, the line-change frame following the play box's
  // flag of a watched computer game.
  g.SkatersOnIce = {0, 5, 5};
  for (const char* state : {"OFFENSE-ZONE", "OFFENSE-SHOOTER"}) {
    g.IceState = state;
    f.RushPlayCallPicture.SetVisible(true);
    RefreshGameScreen();
    for (ui::PictureBox* panel : {&f.BalancedPlayCallPicture, &f.PowerPlayPlayCallPicture, &f.ShortHandPlayCallPicture,
                                  &f.RushPlayCallPicture, &f.ShootOutPlayCallPicture, &f.PenaltyShotPlayCallPicture})
      EXPECT_FALSE(panel->Visible()) << state << " " << panel->Name();
  }
  g.IceState = "PENALTY-SHOT";
  for (int flag : {0, 1}) {
    g.WatchedComputerGame = flag;
    f.ShootOutGrid.SetVisible(true);
    RefreshGameScreen();
    EXPECT_FALSE(f.ShootOutGrid.Visible());
    EXPECT_EQ(f.LineChangeFrame.Visible(), flag == 0) << flag;
  }
}

TEST_F(RedrawTest, GuardsLeaveTheScreenAndTheGameAlone) {
  QvGamescreen& f = GameScreenForm();
  engine::GameState& g = engine::Game();
  f.ClockLabel.SetCaption("untouched");
  for (auto setUp : {+[] { league::Program().GameInProgress = "N"; }, +[] { engine::Game().NoDisplay = 1; },
                     +[] { engine::Game().IceState = "CONTINUE-BOX"; },
                     +[] { league::Program().GameTeam[2] = 289; }}) {
    league::Program().GameInProgress = "Y";
    g.NoDisplay = 0;
    g.IceState = "NEUTRAL-ZONE";
    league::Program().GameTeam[2] = 9;
    setUp();
    RefreshGameScreen();
    EXPECT_EQ(f.ClockLabel.Caption(), "untouched");
  }
  // A puck side of 0 becomes side 1 against side 2.
  league::Program().GameTeam[2] = 9;
  league::Program().GameInProgress = "Y";
  g.NoDisplay = 0;
  g.IceState = "NEUTRAL-ZONE";
  g.PuckSide = 0;
  RefreshGameScreen();
  EXPECT_EQ(g.PuckSide, 1);
  EXPECT_EQ(g.OtherSide, 2);
  EXPECT_EQ(f.ClockLabel.Caption(), "12:05");
}

// The entry checks in their order: each ends the redraw with nothing after
// it done; team numbers up to 288 are drawn.
TEST_F(RedrawTest, EntryChecksRunInOrderAndTeamsUpTo288AreDrawn) {
  QvGamescreen& f = GameScreenForm();
  engine::GameState& g = engine::Game();
  league::ProgramState& p = league::Program();
  struct Case {
    const char* name;
    const char* inProgress;
    const char* client;
    const char* ice;
    int team1, team2, puckSide, otherSide;
    bool hidden;
    bool drawn;
    const char* pendingAfter;
    int puckAfter, otherAfter;
  } cases[] = {
      {"no game: the client's pending word stays", "N", "Y", "NEUTRAL-ZONE", 7, 9, 0, 0, false, false, "GOTO", 0, 0},
      {"a client's continue box: pending cleared, nothing drawn", "Y", "Y", "CONTINUE-BOX", 7, 9, 0, 0, false, false,
       "NONE", 0, 0},
      {"a continue box before the side repair", "Y", "N", "CONTINUE-BOX", 7, 9, 0, 0, false, false, "GOTO", 0, 0},
      {"team 289 of side 1 before the side repair", "Y", "N", "NEUTRAL-ZONE", 289, 9, 0, 0, false, false, "GOTO", 0, 0},
      {"team 289 of side 2", "Y", "N", "NEUTRAL-ZONE", 7, 289, 2, 1, false, false, "GOTO", 2, 1},
      {"a hidden screen after the side repair", "Y", "N", "NEUTRAL-ZONE", 7, 9, 0, 2, true, false, "GOTO", 1, 2},
      {"only the other side 0", "Y", "Y", "NEUTRAL-ZONE", 7, 9, 2, 0, false, true, "NONE", 1, 2},
      {"teams 288 are drawn", "Y", "N", "NEUTRAL-ZONE", 288, 288, 2, 1, false, true, "NONE", 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.GameInProgress = c.inProgress;
    p.InternetClient = c.client;
    g.NoDisplay = 0;
    // A pending word that a redraw on this program would keep.
    g.PendingAction = c.drawn ? "NONE" : "GOTO";
    g.IceState = c.ice;
    p.GameTeam = {0, c.team1, c.team2};
    g.PuckSide = c.puckSide;
    g.OtherSide = c.otherSide;
    if (c.hidden) f.Hide();
    f.ClockLabel.SetCaption("untouched");
    RefreshGameScreen();
    EXPECT_EQ(f.ClockLabel.Caption(), c.drawn ? "12:05" : "untouched");
    EXPECT_EQ(g.PendingAction, c.pendingAfter);
    EXPECT_EQ(g.PuckSide, c.puckAfter);
    EXPECT_EQ(g.OtherSide, c.otherAfter);
    if (c.hidden) testing_support::ShowGameScreenQuietly();
  }
  p.InternetClient = "N";
}

// A centre thrown out of the circle (removal die R of 8 or less, 5 on 5, away
// from centre ice) gives his marker's caption to the wing taking the draw,
// and the wing's to him, until the next redraw.
TEST_F(RedrawTest, ACentreThrownOutTradesCaptionsWithTheWingTakingTheDraw) {
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.VerticalRink = 0;
  setup.HorizontalPlayerLabels = 4;  // names
  const char* names[3][7] = {{}, {"", "Left1", "Centre1", "Right1", "Def1", "Def2", "Goal1"},
                             {"", "Left2", "Centre2", "Right2", "Def3", "Def4", "Goal2"}};
  struct Case {
    int side, removal, rightRating;
    bool removed;
    int wingMarker;
  };
  // Right wing rated above the left takes the draw (marker 3 or 9), else the left (1 or 7).
  for (const Case& c : {Case{1, 8, 9, true, 3}, Case{2, 1, 2, true, 7}, Case{1, 9, 9, false, 3}}) {
    SCOPED_TRACE(::testing::Message() << "side " << c.side << " removal " << c.removal);
    engine::GameState& g = engine::Game();
    g.IceState = "FACEOFF-NEUTRAL-1-2";
    g.SkatersOnIce = {0, 5, 5};
    g.NoDisplay = 0;
    g.PlayTextCount = 0;
    g.FaceoffTakerPosition = {0, 2, 2};
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 6; ++k) {
        const int slot = k + 10 * side;
        g.OnIce(k, side) = slot;
        league::PlayerRecord& p = teams::Slots().GamePlayers(side, slot);
        p.ShortName = names[side][k];
        teams::Weights().PlayerShortNames(side, slot) = names[side][k];
        p.FaceoffRating = static_cast<league::Byte>(k == 3 ? c.rightRating : 5);
      }
    RefreshGameScreen();  // the faceoff's markers, captioned from the players
    GameScreenPort port;
    engine::SetScreenPort(&port);
    {
      auto die = [](int k, int n) { return (static_cast<float>(k) - 0.5f) / static_cast<float>(n); };
      league::ScriptedRandom dice({die(c.side, 2), die(c.removal, 100), die(2, 50)}, true);
      engine::ResolveFaceoffDraw();
    }
    engine::SetScreenPort(nullptr);
    QvGamescreen& f = GameScreenForm();
    const int centre = (c.side - 1) * 6 + 2;
    const std::string centreName = names[c.side][2], wingName = names[c.side][c.wingMarker - (c.side - 1) * 6];
    const std::string expectCentre = c.removed ? wingName : centreName, expectWing = c.removed ? centreName : wingName;
    EXPECT_EQ(g.PlayText[1] == centreName + " is removed from the circle", c.removed);
    EXPECT_EQ(f.oLab[centre].Caption(), expectCentre);
    EXPECT_EQ(f.oLab[c.wingMarker].Caption(), expectWing);
    EXPECT_EQ(f.oLab[10 - centre].Caption(), names[3 - c.side][2]);  // the other centre keeps his own
    // The next redraw captions every marker from the players on the ice.
    RefreshGameScreen();
    EXPECT_EQ(f.oLab[centre].Caption(), centreName);
    EXPECT_EQ(f.oLab[c.wingMarker].Caption(), wingName);
  }
}

TEST_F(RedrawTest, ASmallWindowGetsNoNegativeSizes) {
  QvGamescreen& f = GameScreenForm();
  f.Move(0, 0, 900, 700);
  RefreshGameScreen();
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
  league::Teams().LeagueTeams[9].HomeBackColor = 4242;
  RefreshGameScreen();
  EXPECT_TRUE(f.TurnoverIcon.Visible());
  EXPECT_EQ(f.TurnoverIcon.Caption(), " < RUSH ");
  EXPECT_EQ(f.TurnoverIcon.BackColor(), 4242);
  // Left of centre: its right edge half a marker past the middle.
  EXPECT_NEAR(f.TurnoverIcon.Left() + f.TurnoverIcon.Width(), f.IcePicture.Width() / 2 + f.oLab[1].Width() / 2, 1);
  EXPECT_NEAR(f.TurnoverIcon.Top(), f.IcePicture.Height() / 2 - f.TurnoverIcon.Height() / 2, 1);
  g.PuckSide = 1;
  g.OtherSide = 2;
  RefreshGameScreen();
  EXPECT_EQ(f.TurnoverIcon.Caption(), " RUSH > ");
  EXPECT_NEAR(f.TurnoverIcon.Left(), f.IcePicture.Width() / 2 - f.oLab[1].Width() / 2, 1);
  // No side in possession: the banner keeps its caption and place, and shows.
  const double left = f.TurnoverIcon.Left();
  f.TurnoverIcon.SetVisible(false);
  g.PuckSide = 0;
  RefreshGameScreen();
  EXPECT_TRUE(f.TurnoverIcon.Visible());
  EXPECT_EQ(f.TurnoverIcon.Caption(), " RUSH > ");
  EXPECT_DOUBLE_EQ(f.TurnoverIcon.Left(), left);
}

TEST_F(RedrawTest, RinkPictureIsABareFileOfTheRinkFolder) {
  namespace fs = std::filesystem;
  const fs::path rinks = root / "Rinks";
  fs::create_directories(rinks);
  for (const char* file : {"abc.jpg", "Tall.jpg", "Rink.jpeg", "VZ Rink-h.bmp", "VZ Rink.bmp", "Broken.jpg"})
    testing_support::WriteFileBytes(rinks / file, testing_support::PictureByteVector(8));
  host.unreadablePictures = {(rinks / "Broken.jpg").string()};
  league::Program().RinkFolder = rinks.string();
  EXPECT_EQ(MediaFile(rinks.string(), "abc.jpg"), (rinks / "abc.jpg").string());
  for (const char* bad : {"", "../abc.jpg", "sub/abc.jpg", "sub\\abc.jpg", "C:abc.jpg", "Gone.jpg"})
    EXPECT_EQ(MediaFile(rinks.string(), bad), "") << bad;

  league::TeamRecord& home = league::Teams().LeagueTeams[9];
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  engine::ScreenState& shown = engine::ShownGame();
  ui::Image& ice = GameScreenForm().IceImage;
  struct Case {
    int vertical;
    const char *horizontalFile, *verticalFile, *picture;
    int flag;
  };
  // Horizontal rink: the horizontal file, whatever the vertical one holds;
  // vertical rink: the vertical file. A name under 7 characters keeps the
  // default but ends the work for the game; another ending, or none, sets
  // the default again at every call.
  const Case cases[] = {
      {0, "abc.jpg", "Tall.jpg", "abc.jpg", 1},
      {1, "abc.jpg", "Tall.jpg", "Tall.jpg", 1},
      {0, "Rink.jpeg", "", "Rink.jpeg", 1},
      {0, "ab.jpg", "Tall.jpg", "VZ Rink-h.bmp", 1},
      {0, "Rink.gif", "Tall.jpg", "VZ Rink-h.bmp", 0},
      {0, "", "Tall.jpg", "VZ Rink-h.bmp", 0},
      {1, "abc.jpg", "", "VZ Rink.bmp", 0},
      // A file that holds no picture keeps the default rink.
      {0, "Broken.jpg", "", "VZ Rink-h.bmp", 1},
      {1, "", "Broken.jpg", "VZ Rink.bmp", 1},
      // A name from outside the folder shows the default rink; the game goes on.
      {0, "..\\..\\abc.jpg", "", "VZ Rink-h.bmp", 1},
  };
  for (const Case& c : cases) {
    setup.VerticalRink = static_cast<league::Byte>(c.vertical);
    home.RinkFile = c.horizontalFile;
    home.VerticalRinkFile = c.verticalFile;
    shown.NoRinkPictures = 0;
    ice.SetPicture("");
    LoadRinkPicture();
    EXPECT_EQ(ice.Picture(), (rinks / c.picture).string()) << c.horizontalFile << " " << c.verticalFile;
    EXPECT_EQ(shown.NoRinkPictures, c.flag) << c.horizontalFile;
  }
  // Once set, the next call changes nothing.
  setup.VerticalRink = 0;
  home.RinkFile = "abc.jpg";
  shown.NoRinkPictures = 0;
  LoadRinkPicture();
  home.RinkFile = "Rink.jpeg";
  LoadRinkPicture();
  EXPECT_EQ(ice.Picture(), (rinks / "abc.jpg").string());
  // A rink setting other than 0 and 1 sets no default picture; the vertical
  // file is still the one looked at.
  setup.VerticalRink = 2;
  home.VerticalRinkFile = "Rink.gif";
  shown.NoRinkPictures = 0;
  ice.SetPicture("");
  LoadRinkPicture();
  EXPECT_EQ(ice.Picture(), "");
  EXPECT_EQ(shown.NoRinkPictures, 0);
  setup.VerticalRink = 0;
  // Without the default rink the picture stays empty.
  fs::remove(rinks / "VZ Rink-h.bmp");
  home.RinkFile = "";
  shown.NoRinkPictures = 0;
  LoadRinkPicture();
  EXPECT_EQ(ice.Picture(), "");
}

// The bottom band, the rink, the lineup tab and the line-change frame by
// their formulas from the controls' sizes at each window size, both rinks.
TEST_F(RedrawTest, TheBandTheRinkAndTheTabFollowTheirFormulasAtEveryWindowSize) {
  struct Case {
    const char* what;
    double width, height;  // outer size in twips
    bool roomy;            // room for the band and the rink side by side
  };
  const double designW = kDesignClientWidth + 240, designH = kDesignHeight;
  const std::vector<Case> sizes = {
      {"design (982 pixels)", designW, designH, true},
      {"smaller", designW * 0.6, designH * 0.6, false},
      {"full HD", 1920 * 15, 1050 * 15, true},
      {"wide and low", 1920 * 15, 600 * 15, true},
      {"narrow and tall", 700 * 15, 1000 * 15, false},
      {"tiny", 300 * 15, 200 * 15, false},
  };
  QvGamescreen& f = GameScreenForm();
  for (int vertical = 0; vertical <= 1; ++vertical) {
    league::Settings().ProgramSetup.VerticalRink = vertical;
    for (const Case& c : sizes) {
      const std::string at = std::string(c.what) + (vertical ? ", upright rink" : ", horizontal rink");
      // The window comes back to its design size first: the resize control
      // scales from the size it stands at, as a real window's does.
      f.HostResized(designW, designH);
      f.HostResized(c.width, c.height);
      RefreshGameScreen();
      const double W = f.ScaleWidth(), H = f.ScaleHeight();
      // The formulas count the window's outer size.
      EXPECT_DOUBLE_EQ(W, c.width) << at;
      EXPECT_DOUBLE_EQ(H, c.height) << at;
      const ui::Label& label = f.PlayCallLabel;
      const ui::PictureBox &pbp = f.PlayByPlayPicture, &box = f.PlayBoxPicture, &board = f.ScoreboardPicture;
      const double rinkX = std::round(W * 0.5 + 90);
      EXPECT_DOUBLE_EQ(label.Left(), rinkX) << at;
      EXPECT_DOUBLE_EQ(label.Top(), H - label.Height() - 45 - pbp.Height() - 45) << at;
      EXPECT_DOUBLE_EQ(pbp.Left(), rinkX) << at;
      EXPECT_DOUBLE_EQ(pbp.Top(), label.Top() + label.Height() + 30) << at;
      EXPECT_DOUBLE_EQ(box.Width(), pbp.Width() - 70) << at;
      EXPECT_DOUBLE_EQ(box.Height(), pbp.Height()) << at;
      EXPECT_DOUBLE_EQ(box.Left(), label.Width() + rinkX - box.Width()) << at;
      EXPECT_DOUBLE_EQ(box.Top(), pbp.Top()) << at;
      EXPECT_DOUBLE_EQ(f.PlayCallFrame.Top(), box.Height() - f.PlayCallFrame.Height() - 45) << at;
      if (vertical == 0) {
        const double h = std::floor(H - board.Height() - pbp.Height() - label.Height() - 220);
        EXPECT_DOUBLE_EQ(f.IcePicture.Height(), h) << at;
        EXPECT_DOUBLE_EQ(f.IcePicture.Width(), std::floor(h * 2.24)) << at;
        EXPECT_DOUBLE_EQ(f.IcePicture.Left(), W / 2 - f.IcePicture.Width() / 2) << at;
        EXPECT_EQ(f.IceImage.Width(), f.IcePicture.Width()) << at;
        EXPECT_EQ(f.IceImage.Height(), f.IcePicture.Height()) << at;
        EXPECT_DOUBLE_EQ(f.LineupTab.Left(), 45) << at;
        EXPECT_DOUBLE_EQ(f.LineupTab.Top(), label.Top()) << at;
        EXPECT_DOUBLE_EQ(f.LineChangeFrame.Top(), f.LineupTab.Top() + f.LineupTab.Height() + 100) << at;
      } else {
        EXPECT_DOUBLE_EQ(f.IcePicture.Width(), W * 0.497) << at;
        EXPECT_DOUBLE_EQ(f.IcePicture.Height(), std::floor(H - board.Height() - 90)) << at;
        EXPECT_DOUBLE_EQ(f.IcePicture.Left(), 45) << at;
        EXPECT_DOUBLE_EQ(f.IceImage.Width(), std::floor(f.IcePicture.Width())) << at;
        EXPECT_DOUBLE_EQ(f.IceImage.Height(), std::floor(200.0 / 85.0 * f.IcePicture.Width())) << at;
        EXPECT_DOUBLE_EQ(f.LineupTab.Left(), pbp.Left()) << at;
        EXPECT_DOUBLE_EQ(f.LineupTab.Top(), board.Top() + board.Height() + 45) << at;
        EXPECT_DOUBLE_EQ(f.LineChangeFrame.Top(), f.LineupTab.Top() + f.LineupTab.Height() + 180) << at;
      }
      EXPECT_DOUBLE_EQ(f.LineChangeFrame.Left(), f.LineupTab.Left()) << at;
      // The rink's inner units are its size: markers placed by its width land on it.
      ASSERT_GT(f.IcePicture.Width(), 0) << at;
      EXPECT_DOUBLE_EQ(f.IcePicture.ScaleWidth(), f.IcePicture.Width()) << at;
      EXPECT_DOUBLE_EQ(f.IcePicture.ScaleHeight(), f.IcePicture.Height()) << at;
      if (!c.roomy || vertical == 1) continue;
      // Where the window has room, nothing covers another and all stays inside.
      const std::vector<Rect> parts = {RectOf(f.IcePicture), RectOf(box), RectOf(pbp), RectOf(f.LineupTab),
                                       RectOf(f.LineChangeFrame), RectOf(label)};
      for (const Rect& r : parts) {
        EXPECT_GE(r.left, 0) << r.name << " at " << at;
        EXPECT_GE(r.top, 0) << r.name << " at " << at;
        EXPECT_LE(r.Right(), W + 0.5) << r.name << " at " << at;
        EXPECT_LE(r.Bottom(), H + 0.5) << r.name << " at " << at;
      }
      // The label spans the play-by-play panel and the play box above them.
      for (std::size_t i = 0; i + 1 < parts.size(); ++i)
        for (std::size_t j = i + 1; j + 1 < parts.size(); ++j)
          EXPECT_FALSE(Overlap(parts[i], parts[j])) << parts[i].name << " covers " << parts[j].name << " at " << at;
      EXPECT_FALSE(Overlap(RectOf(label), RectOf(f.IcePicture))) << at;
    }
  }
}

TEST_F(RedrawTest, AtTheDesignSizeThePanelsKeepTheirDesignSizes) {
  // The formulas' result at the design size: nothing held in, nothing shrunk.
  league::Settings().ProgramSetup.VerticalRink = 0;
  QvGamescreen& f = GameScreenForm();
  RefreshGameScreen();
  // The inner area counts the outer size; on the screen every panel keeps
  // its design size, the scoreboard the whole inner width.
  EXPECT_DOUBLE_EQ(f.ScaleWidth(), f.Width());
  EXPECT_DOUBLE_EQ(f.ScaleHeight(), f.Height());
  const double twipsAcross = f.ClientWidth() / f.ScaleWidth(), twipsDown = f.ClientHeight() / f.ScaleHeight();
  EXPECT_NEAR(f.LineupTab.Height() * twipsDown, kDesignLineupTabHeight, 1e-6);
  EXPECT_NEAR(f.LineChangeFrame.Height() * twipsDown, kDesignLineChangeHeight, 1e-6);
  EXPECT_NEAR(f.ScoreboardPicture.Width() * twipsAcross, kDesignClientWidth, 1e-6);
  // A second redraw at the same size moves nothing.
  const double tabLeft = f.LineupTab.Left(), boardWidth = f.ScoreboardPicture.Width();
  RefreshGameScreen();
  EXPECT_DOUBLE_EQ(f.LineupTab.Left(), tabLeft);
  EXPECT_DOUBLE_EQ(f.ScoreboardPicture.Width(), boardWidth);
  EXPECT_DOUBLE_EQ(f.PlayBoxPicture.Left() + f.PlayBoxPicture.Width(), f.PlayCallLabel.Left() + f.PlayCallLabel.Width());
  EXPECT_DOUBLE_EQ(f.PlayBoxPicture.Width(), f.PlayByPlayPicture.Width() - 70);
  EXPECT_DOUBLE_EQ(f.LineupTab.Top(), f.PlayCallLabel.Top());
  const double rinkHeight = std::floor(f.ScaleHeight() - f.ScoreboardPicture.Height() - f.PlayByPlayPicture.Height() -
                                       f.PlayCallLabel.Height() - 220);
  EXPECT_DOUBLE_EQ(f.IcePicture.Height(), rinkHeight);
  EXPECT_DOUBLE_EQ(f.IcePicture.Width(), std::floor(rinkHeight * 2.24));
}

TEST_F(RedrawTest, ThePuckTakesItsSizeFromTheOptionsAndTheWindowsWidth) {
  league::SetupRecord& s = league::Settings().ProgramSetup;
  QvGamescreen& f = GameScreenForm();
  struct Case {
    int vertical, size;
    double twipsAcross;  // at a window 14790 twips across
  };
  for (const Case& c : {Case{1, 10, 180}, Case{0, 1, 0.07 * 120 + 60}, Case{0, 10, 0.7 * 120 + 60}}) {
    s.VerticalRink = static_cast<league::Byte>(c.vertical);
    s.PuckSize = static_cast<league::Byte>(c.size);
    s.PuckBackColor = 0x123456;
    RefreshGameScreen();
    EXPECT_NEAR(f.PuckShape.Width(), c.twipsAcross / 14790 * f.ScaleWidth(), 1e-9) << c.vertical << " " << c.size;
    EXPECT_DOUBLE_EQ(f.PuckShape.Height(), f.PuckShape.Width());
    EXPECT_EQ(f.PuckShape.FillColor(), 0x123456);
  }
}

}  // namespace

namespace {

class RedrawStateTest : public RedrawTest {};

TEST_F(RedrawStateTest, AFullClockRestsEveryPlayerAndTheSituationComesBack) {
  engine::GameState& g = engine::Game();
  league::Rules().PeriodMinutes = 20;
  auto& rested = teams::Weights().SideByteTableA;
  struct Case { int clock; std::string call; bool rests; };
  for (Case c : {Case{1200, "BALANCED", true}, Case{1199, "BALANCED", false}, Case{725, "ENDPERIOD", true}}) {
    for (int side = 1; side <= 2; ++side)
      for (int slot = 0; slot <= 51; ++slot) {
        g.Energy(side, slot) = 10;
        g.ShiftSeconds(side, std::min(slot, 50)) = 45;
        rested(slot, side) = 90;
      }
    g.Period = 1;
    g.ClockSeconds = c.clock;
    g.PlayCall = c.call;
    g.IceState = "FACEOFF-DEFENSE-2-1";
    g.PuckSide = 2;
    RefreshGameScreen();
    for (int side = 1; side <= 2; ++side)
      for (int slot : {1, 50}) {
        EXPECT_EQ(g.Energy(side, slot), c.rests ? 90 : 10) << c.clock << " " << side << " " << slot;
        EXPECT_EQ(g.ShiftSeconds(side, slot), c.rests ? 0 : 45) << c.clock;
      }
    EXPECT_EQ(g.Energy(1, 51), 10);  // slots 0 and 51 are not players
    EXPECT_EQ(g.Energy(2, 0), 10);
    // The faceoff's word gives side 1 the puck while drawing; the game's own
    // side and situation are back afterwards.
    EXPECT_EQ(g.PuckSide, 2);
    EXPECT_EQ(g.IceState, "FACEOFF-DEFENSE-2-1");
    EXPECT_EQ(g.Manpower, std::to_string(g.SkatersOnIce[1]) + "-" + std::to_string(g.SkatersOnIce[2]));
  }
}

TEST_F(RedrawStateTest, ThePuckCarrierIsFoundAndThePhotoFolderEndsInASeparator) {
  engine::GameState& g = engine::Game();
  league::ProgramState& p = league::Program();
  g.IceState = "OFFENSE-ZONE";  // the back zones would draw a defenceman for a carrier not on the ice
  g.PuckSide = 1;
  g.ShooterSlot = 7;
  g.OnIce(3, 1) = 7;
  g.OnIce(5, 1) = 7;  // the last matching position wins
  g.PlayStep = 0;
  RefreshGameScreen();
  EXPECT_EQ(g.PlayStep, 5);
  g.PlayStep = 2;  // a carrier already known stays
  RefreshGameScreen();
  EXPECT_EQ(g.PlayStep, 2);
  g.PlayStep = 0;
  g.ShooterSlot = 9;  // not on the ice
  RefreshGameScreen();
  EXPECT_EQ(g.PlayStep, 0);

  struct Case { std::string stored, after; };
  for (Case c : {Case{" Photos ", "Photos\\"}, Case{"Photos\\ ", "Photos\\ "}, Case{"Photos/", "Photos/"}}) {
    p.PhotoFolder = c.stored;
    RefreshGameScreen();
    EXPECT_EQ(p.PhotoFolder, c.after) << c.stored;
  }
  EXPECT_EQ(p.SideSlot, 3);
}

TEST_F(RedrawStateTest, EveryPlayCallPanelTakesTheEvenStrengthPanelsSize) {
  QvGamescreen& f = GameScreenForm();
  f.ShootOutPlayCallPicture.SetWidth(100);
  f.RushPlayCallPicture.SetHeight(100);
  f.BloodShape[3].SetVisible(true);
  RefreshGameScreen();
  for (const ui::PictureBox* p : {&f.OffensePlayCallPicture, &f.ShooterPlayCallPicture, &f.PowerPlayPlayCallPicture,
                                  &f.ShortHandPlayCallPicture, &f.ShootOutPlayCallPicture,
                                  &f.PenaltyShotPlayCallPicture, &f.RushPlayCallPicture, &f.EmptyNetPlayCallPicture}) {
    EXPECT_DOUBLE_EQ(p->Width(), f.BalancedPlayCallPicture.Width()) << p->Name();
    EXPECT_DOUBLE_EQ(p->Height(), f.BalancedPlayCallPicture.Height()) << p->Name();
  }
  EXPECT_FALSE(f.BloodShape[3].Visible());
}

}  // namespace

// The clock's redraw gives a side whose road colours are one colour its
// home colours, in the team table; road colours that differ stay, and
// nothing changes while nothing is displayed.
TEST_F(RedrawTest, TheClockGivesOneColourRoadsTheHomeColours) {
  auto& teams = league::Teams().LeagueTeams;
  auto paint = [&](int t, long homeFore, long homeBack, long roadFore, long roadBack) {
    teams[t].HomeForeColor = homeFore;
    teams[t].HomeBackColor = homeBack;
    teams[t].RoadForeColor = roadFore;
    teams[t].RoadBackColor = roadBack;
  };
  engine::Game().PendingAction = "NONE";
  paint(7, 0xFFFFFF, 0x800000, 0, 0);
  paint(9, 0x00FF00, 0x0000FF, 0x111111, 0x222222);
  engine::Game().NoDisplay = 1;
  ShowGameClock();
  EXPECT_EQ(teams[7].RoadForeColor, 0);
  engine::Game().NoDisplay = 0;
  ShowGameClock();
  EXPECT_EQ(teams[7].RoadForeColor, 0xFFFFFF);
  EXPECT_EQ(teams[7].RoadBackColor, 0x800000);
  EXPECT_EQ(teams[9].RoadForeColor, 0x111111);
  EXPECT_EQ(teams[9].RoadBackColor, 0x222222);
}

// The period's clock text: minutes and seconds from a minute up, seconds
// and tenths below it; only while nothing is pending, or before the screen
// has been shown for the game.
TEST_F(RedrawTest, TheGameClockTextByTheSecondsLeft) {
  engine::GameState& g = engine::Game();
  league::ProgramState& p = league::Program();
  g.PendingAction = "NONE";
  struct Case { int seconds, tenths; const char* text; };
  for (Case c : {Case{1200, 0, "20:00"}, Case{605, 0, "10:05"}, Case{545, 0, "9:05"}, Case{61, 0, "1:01"},
                 Case{60, 0, "1:00"}, Case{59, 4, "59.4"}, Case{10, 3, "10.3"}, Case{9, 3, "09.3"},
                 Case{5, 0, "05.0"}, Case{0, 7, "00.7"}}) {
    g.ClockSeconds = c.seconds;
    g.ClockTenths = c.tenths;
    p.MessageText = "";
    ShowGameClock();
    EXPECT_EQ(p.MessageText, c.text) << c.seconds << "." << c.tenths;
  }
  struct Gate { const char* pending; const char* shown; bool runs; };
  for (Gate c : {Gate{"NONE", "Y", true}, Gate{"Sim To End", "Y", false}, Gate{"Sim To End", "N", true}}) {
    g.PendingAction = c.pending;
    p.GameScreenShown = c.shown;
    g.ClockSeconds = 605;
    p.MessageText = "";
    ShowGameClock();
    EXPECT_EQ(p.MessageText, c.runs ? "10:05" : "") << c.pending << " " << c.shown;
  }
  g.PendingAction = "NONE";
  g.NoDisplay = 1;
  p.MessageText = "";
  ShowGameClock();
  EXPECT_EQ(p.MessageText, "");
  g.NoDisplay = 0;
}

// The clock text goes to MessageText only: the labels keep what the redraw
// or the game's end put there, and the shown scoreboard is repainted.
TEST_F(RedrawTest, TheGameClockLeavesTheClockLabelsAndRepaintsTheScoreboard) {
  engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  g.PendingAction = "NONE";
  g.ClockSeconds = 0;
  g.ClockTenths = 0;
  f.ClockLabel.SetCaption("0:00");
  f.ExtraPbpHeader.SetCaption("0:00");
  for (bool visible : {true, false}) {
    if (!visible) f.SetVisible(false);
    const int before = host.refreshes;
    ShowGameClock();
    EXPECT_EQ(league::Program().MessageText, "00.0");
    EXPECT_EQ(f.ClockLabel.Caption(), "0:00");
    EXPECT_EQ(f.ExtraPbpHeader.Caption(), "0:00");
    EXPECT_EQ(host.refreshes > before, visible) << visible;
  }
  // The redraw's scoreboard shows the clock in both labels.
  g.ClockSeconds = 605;
  testing_support::ShowGameScreenQuietly();
  RefreshGameScreen();
  EXPECT_EQ(f.ClockLabel.Caption(), "10:05");
  EXPECT_EQ(f.ExtraPbpHeader.Caption(), "10:05");
}

// The marker captions: on the upright rink the name, then the position word
// and the number while each fits in 14 characters; across, by the label
// option; the home side's pending faceoff lineup masked.
TEST_F(RedrawTest, MarkerCaptionsByTheRinkAndTheLabelOption) {
  engine::GameState& g = engine::Game();
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  auto& slots = teams::Slots();
  const char* words[] = {"", "LW", "C", "RW", "LD", "RD", "G"};
  for (int k = 1; k <= 6; ++k) league::Labels().PositionAbbrev[k] = words[k];
  auto player = [&](int side, int slot, const char* first, const char* name, const char* number) {
    league::PlayerRecord& p = slots.GamePlayers(side, slot);
    p.FirstName = first;
    p.ShortName = name;
    p.UniformNumber = number;
    p.OffenseRating = 75;
    p.DefenseRating = 42;
    p.GoalieRating = 100;
  };
  league::Program().SideControl = {"H", "H", "H"};
  setup.VerticalRink = 1;
  setup.DisplayUniform = 1;
  g.IceState = "NEUTRAL-ZONE";
  g.PuckSide = 1;
  g.OtherSide = 2;
  struct Case { int position; const char* name; const char* number; int stick; const char* caption; };
  for (Case c : {Case{1, "Smith", "17", 0, "17-Smith-LW"},
                 Case{2, "Abcdefghij", "17", 0, "17-Abcdefghij-C"},     // 12 + 2 = 14: the number fits
                 Case{2, "Abcdefghijk", "17", 0, "Abcdefghijk-C"},      // 13 + 2 = 15: no number
                 Case{2, "Abcdefghijkl", "17", 0, "Abcdefghijkl-C"},    // 12 + 2 = 14: the word fits
                 Case{2, "Abcdefghijklm", "17", 0, "Abcdefghijklm"},    // 13 + 2: neither
                 Case{1, "Smith", "00", 0, "00-Smith-LW"}, Case{1, "Smith", "0", 0, "0-Smith-LW"},
                 Case{1, "Smith", "A", 0, "Smith-LW"}, Case{1, "Smith", "", 0, "Smith-LW"},
                 Case{3, "Abcdefghijklmn", "9", 1, "NS! Abcdefghijkl"},
                 Case{3, "Smith", "7", 1, "7-NS! Smith-RW"}}) {
    player(1, 3, "John", c.name, c.number);
    g.PlayerGameFlagB(1, 3) = c.stick;
    EXPECT_EQ(IceMarkerCaption(1, c.position, 3), c.caption) << c.name << " " << c.number;
  }
  g.PlayerGameFlagB(1, 3) = 0;
  setup.DisplayUniform = 0;
  player(1, 3, "John", "Smith", "17");
  EXPECT_EQ(IceMarkerCaption(1, 1, 3), "Smith-LW");
  g.PlaySideTable[1] = 1;
  EXPECT_EQ(IceMarkerCaption(1, 6, 3), "Smith-XA");
  g.PlaySideTable[1] = 0;
  // A position without a player still has its caption: an empty name and
  // number leave the position word.
  EXPECT_EQ(IceMarkerCaption(1, 1, 0), "-LW");

  // Across: initials, or by the option; the rating by the situation.
  setup.VerticalRink = 0;
  player(2, 4, "Karl", "Berg", "8");
  struct Across { int option; int side; int position; const char* state; const char* caption; };
  for (Across c : {Across{1, 1, 1, "NEUTRAL-ZONE", "JS"}, Across{2, 1, 1, "NEUTRAL-ZONE", "17"},
                   Across{3, 1, 4, "NEUTRAL-ZONE", "LD"}, Across{4, 1, 1, "NEUTRAL-ZONE", "Smith"},
                   Across{7, 1, 1, "NEUTRAL-ZONE", "JS"},
                   Across{0, 1, 1, "NEUTRAL-ZONE", "7.5"}, Across{0, 2, 1, "NEUTRAL-ZONE", "4.2"},
                   Across{0, 1, 4, "FACEOFF-CENTER-1", "4.2"}, Across{0, 2, 2, "FACEOFF-CENTER-1", "7.5"},
                   Across{0, 2, 6, "NEUTRAL-ZONE", "10.0"}}) {
    setup.HorizontalPlayerLabels = static_cast<league::Byte>(c.option);
    g.IceState = c.state;
    const int slot = c.side == 1 ? 3 : 4;
    EXPECT_EQ(IceMarkerCaption(c.side, c.position, slot), c.caption) << c.option << " " << c.state << " " << c.side;
  }
  // Without a player: a rating of 0, the position word, empty initials.
  for (Across c : {Across{0, 1, 1, "RUSH", "0.0"}, Across{3, 1, 3, "RUSH", "RW"}, Across{1, 1, 3, "RUSH", ""}}) {
    setup.HorizontalPlayerLabels = static_cast<league::Byte>(c.option);
    g.IceState = c.state;
    EXPECT_EQ(IceMarkerCaption(c.side, c.position, 0), c.caption) << c.option;
  }

  // A faceoff with the visitors' puck and a computer-coached home side hides
  // the home lineup: dashes upright, blank across except the goalie in net.
  league::Program().SideControl = {"H", "H", "C"};
  g.IceState = "FACEOFF-CENTER-1";
  g.PlayWordsD = 0;
  g.RevealLineupFlag = 0;
  setup.HorizontalPlayerLabels = 1;
  EXPECT_EQ(IceMarkerCaption(2, 1, 4), "");
  EXPECT_EQ(IceMarkerCaption(2, 6, 4), "KB");
  EXPECT_EQ(IceMarkerCaption(1, 1, 3), "JS");
  setup.VerticalRink = 1;
  EXPECT_EQ(IceMarkerCaption(2, 1, 4), std::string(21, '-'));
  EXPECT_EQ(IceMarkerCaption(2, 6, 4), std::string(21, '-'));
  g.RevealLineupFlag = 1;
  EXPECT_EQ(IceMarkerCaption(2, 1, 4), "Berg-LW");
  g.RevealLineupFlag = 0;
  league::Program().SideControl = {"H", "H", "H"};
  EXPECT_EQ(IceMarkerCaption(2, 1, 4), "Berg-LW");
}

// A shot from the spot: the defending goalie's side becomes the other side
// of the redraw, and that goalie stands at his end of the rink.
TEST_F(RedrawTest, TheShotFromTheSpotSetsTheDefendingSide) {
  engine::GameState& g = engine::Game();
  league::Settings().ProgramSetup.VerticalRink = 0;
  QvGamescreen& f = GameScreenForm();
  struct Case { int puck; int other; int goalie; };
  for (Case c : {Case{1, 2, 12}, Case{2, 1, 6}}) {
    g.IceState = "PENALTY-SHOT";
    g.PuckSide = c.puck;
    g.OtherSide = c.puck;  // left stale on purpose
    RefreshIcePlayers();
    EXPECT_EQ(g.OtherSide, c.other) << c.puck;
    const double W = f.IcePicture.Width(), H = f.IcePicture.Height();
    const double w1 = f.oLab[1].Width(), h1 = f.oLab[1].Height();
    const double left = c.other == 1 ? W * 0.055 + w1 * 0.4 : W * 0.925 - w1 * 0.6;
    EXPECT_NEAR(f.oLab[c.goalie].Left(), left, 0.5) << c.puck;
    EXPECT_NEAR(f.oLab[c.goalie].Top(), H / 2 - h1 / 2, 0.5) << c.puck;
    EXPECT_TRUE(f.oLab[c.goalie].Visible());
    EXPECT_FALSE(f.oLab[1].Visible());
  }
}

// A pulled goalie's place: between his defencemen, 2.5 marker heights
// towards his own end; at a faceoff upright, beside the marker whose number
// is the side's taker. Upright markers that overlap are pushed 1.5 marker
// heights apart along the rink, away from the end in view.
TEST_F(RedrawTest, ExtraAttackersAndUprightMarkersPushedApart) {
  engine::GameState& g = engine::Game();
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  QvGamescreen& f = GameScreenForm();
  g.PendingAction = "Sim To End";  // no marker pictures: they may move markers
  const double h1 = f.oLab[1].Height();
  setup.VerticalRink = 0;
  g.IceState = "NEUTRAL-ZONE";
  g.PlaySideTable = {0, 0, 1};
  f.oLab[10].Move(3000, 1000);
  f.oLab[11].Move(3400, 1600);
  RefreshIcePlayers();
  EXPECT_NEAR(f.oLab[12].Left(), 3200, 0.5);
  EXPECT_NEAR(f.oLab[12].Top(), 1300 - 2.5 * h1, 0.5);

  setup.VerticalRink = 1;
  g.IceState = "FACEOFF-NEUTRAL-1-1";
  g.FaceoffTakerPosition = {0, 2, 3};
  f.oLab[3].Move(2000, 2500);
  f.oLab[9].Move(900, 700);
  RefreshIcePlayers();
  EXPECT_NEAR(f.oLab[12].Left(), 2000, 0.5);
  EXPECT_NEAR(f.oLab[12].Top(), 2500 + 8 * h1, 0.5);
  g.PlaySideTable = {0, 0, 0};

  g.IceState = "NEUTRAL-ZONE";
  auto& hidden = View().HiddenMarkerPositions;
  for (int s = 1; s <= 2; ++s)
    for (int p = 1; p <= 6; ++p) hidden(s, p) = (s == 1 && p <= 2) ? 0 : 1;
  const double mw = f.oLab[1].Width();
  struct Case { double imageTop; int moved; double top; };
  for (Case c : {Case{0, 2, 3000 + 1.5 * h1}, Case{-500, 1, 3000 + 0.5 * h1 - 1.5 * h1}}) {
    f.IceImage.SetTop(c.imageTop);
    f.oLab[1].Move(2000, 3000);
    f.oLab[2].Move(2000 + 0.5 * mw, 3000 + 0.5 * h1);
    RefreshIcePlayers();
    EXPECT_DOUBLE_EQ(f.oLab[c.moved].Top(), c.top) << c.imageTop;
    EXPECT_DOUBLE_EQ(f.oLab[3 - c.moved].Top(), c.moved == 2 ? 3000 : 3000 + 0.5 * h1) << c.imageTop;
  }
  // Apart by more than 1.1 marker widths across, they stay.
  f.IceImage.SetTop(0);
  f.oLab[1].Move(2000, 3000);
  f.oLab[2].Move(2000 + 1.2 * mw, 3000 + 0.5 * h1);
  RefreshIcePlayers();
  EXPECT_DOUBLE_EQ(f.oLab[2].Top(), 3000 + 0.5 * h1);
  g.PendingAction = "NONE";
}

// Upright pairs: a marker at Left 10 or less, a hidden one and the goalies
// are left where they stand; 11 is far enough in.
TEST_F(RedrawTest, UprightMarkersLeftAloneByThePairPass) {
  engine::GameState& g = engine::Game();
  league::Settings().ProgramSetup.VerticalRink = 1;
  QvGamescreen& f = GameScreenForm();
  g.PendingAction = "Sim To End";
  g.IceState = "NEUTRAL-ZONE";
  g.PlaySideTable = {0, 0, 0};
  f.IceImage.SetTop(0);
  const double h1 = f.oLab[1].Height();
  auto& hidden = View().HiddenMarkerPositions;
  struct Case { double left; bool secondHidden; bool moved; };
  for (Case c : {Case{10, false, false}, Case{11, false, true}, Case{2000, true, false}}) {
    for (int s = 1; s <= 2; ++s)
      for (int p = 1; p <= 6; ++p) hidden(s, p) = (s == 1 && (p == 1 || (p == 2 && !c.secondHidden))) ? 0 : 1;
    f.oLab[1].Move(c.left, 3000);
    f.oLab[2].Move(c.left, 3000 + 0.5 * h1);
    RefreshIcePlayers();
    EXPECT_DOUBLE_EQ(f.oLab[2].Top(), c.moved ? 3000 + 1.5 * h1 : 3000 + 0.5 * h1) << c.left << c.secondHidden;
  }
  // The goalies: a skater on top of the visitors' goalie moves off him, the
  // goalie stays; the home goalie and a skater on him both stay.
  for (int s = 1; s <= 2; ++s)
    for (int p = 1; p <= 6; ++p) hidden(s, p) = (p == 1 || p == 6) ? 0 : 1;
  g.OnIce(1, 1) = g.OnIce(1, 2) = 5;  // the goalie pass looks at filled positions
  f.oLab[6].Move(2000, 500);
  f.oLab[1].Move(2000, 500 + 0.5 * h1);
  f.oLab[12].Move(2000, 6000);
  f.oLab[7].Move(2000, 6000 + 0.5 * h1);
  RefreshIcePlayers();
  EXPECT_DOUBLE_EQ(f.oLab[6].Top(), 500);
  EXPECT_DOUBLE_EQ(f.oLab[1].Top(), 500 + 1.5 * h1);
  EXPECT_DOUBLE_EQ(f.oLab[12].Top(), 6000);
  EXPECT_DOUBLE_EQ(f.oLab[7].Top(), 6000 + 0.5 * h1);
  g.OnIce(1, 1) = g.OnIce(1, 2) = 0;
  g.PendingAction = "NONE";
}

// The shootout upright: the shooter centred across with his top at
// mid-height, the puck at his feet 130 left of his centre, below him for the
// visitors and above him by its width for the home side; the defending
// goalie centred near his end, the other goalie where he stood.
TEST_F(RedrawTest, TheUprightShootoutPlacesShooterPuckAndGoalie) {
  engine::GameState& g = engine::Game();
  league::Settings().ProgramSetup.VerticalRink = 1;
  QvGamescreen& f = GameScreenForm();
  g.PendingAction = "Sim To End";
  g.IceState = "SHOOTOUT";
  g.PlaySideTable = {0, 0, 0};
  const double W = f.IcePicture.Width(), H = f.IcePicture.Height();
  const double w1 = f.oLab[1].Width(), h1 = f.oLab[1].Height();
  struct Case { int puck; int goalie; int stays; double goalieTop; };
  for (Case c : {Case{1, 12, 6, H * 0.87}, Case{2, 6, 12, H * 0.1}}) {
    g.PuckSide = c.puck;
    f.oLab[c.stays].Move(1234, 2345);
    f.OlabShape[c.stays].Move(0, 0);
    RefreshIcePlayers();
    const double left = league::RoundHalfEven(W / 2 - w1 / 2), top = league::RoundHalfEven(H / 2);
    EXPECT_DOUBLE_EQ(f.oLab[1].Left(), left) << c.puck;
    EXPECT_DOUBLE_EQ(f.oLab[1].Top(), top) << c.puck;
    EXPECT_NEAR(f.PuckShape.Left(), w1 / 2 + left - 130, 0.5) << c.puck;
    EXPECT_NEAR(f.PuckShape.Top(), c.puck == 1 ? top + h1 : top - f.PuckShape.Width(), 0.5) << c.puck;
    EXPECT_NEAR(f.oLab[c.goalie].Left(), W / 2 - f.oLab[c.goalie].Width() / 2, 0.5) << c.puck;
    EXPECT_NEAR(f.oLab[c.goalie].Top(), c.goalieTop, 0.5) << c.puck;
    EXPECT_DOUBLE_EQ(f.oLab[c.stays].Left(), 1234) << c.puck;
    EXPECT_DOUBLE_EQ(f.oLab[c.stays].Top(), 2345) << c.puck;
    for (int m : {6, 12})
      EXPECT_DOUBLE_EQ(f.OlabShape[m].Left(), f.oLab[m].Left() - f.OlabShape[m].BorderWidth()) << m;
  }
  g.PendingAction = "NONE";
}

namespace {

// The menus follow the setup on every redraw; the rules item is closed to
// both computers of an internet game, the host whether or not its game has
// a side coached from the other computer.
TEST_F(RedrawTest, MenusFollowTheSetupAndTheInternetRoles) {
  QvGamescreen& f = GameScreenForm();
  league::SetupRecord& s = league::Settings().ProgramSetup;
  league::ProgramState& p = league::Program();
  struct Case {
    int vertical, switches;
    const char *host, *client;
    int remote;
    const char* rotate;
    bool rules;
  };
  for (const Case& c : {Case{0, 0, "N", "N", 0, "Switch To Vertical Rink", true},
                        Case{1, 1, "Y", "N", 0, "Switch To Horizontal Rink", false},
                        Case{0, 2, "Y", "N", 1, "Switch To Vertical Rink", false},
                        Case{1, 0, "N", "Y", 0, "Switch To Horizontal Rink", false}}) {
    SCOPED_TRACE(std::string(c.host) + c.client + std::to_string(c.remote));
    s.VerticalRink = static_cast<league::Byte>(c.vertical);
    s.DisplayShotVideo = s.SoundOn = s.NarratorOn = static_cast<league::Byte>(c.switches);
    p.InternetHost = c.host;
    p.InternetClient = c.client;
    p.RemoteSlot = c.remote;
    f.OptionMenu[6].SetEnabled(!c.rules);
    RefreshGameScreen();
    EXPECT_EQ(f.OptionMenu[0].Caption(), c.rotate);
    for (int item = 1; item <= 3; ++item) EXPECT_EQ(f.OptionMenu[item].Checked(), c.switches != 0) << item;
    EXPECT_EQ(f.OptionMenu[6].Enabled(), c.rules);
  }
  p.InternetHost = p.InternetClient = "N";
  p.RemoteSlot = 0;
  for (int labels : {3, 4}) {
    s.HorizontalPlayerLabels = static_cast<league::Byte>(labels);
    RefreshGameScreen();
    EXPECT_EQ(View().NameLabelMode, labels == 4 ? 1 : 0) << labels;
  }
}

// Lines asked on the rink alone, or a simulate-ahead target pending on a
// shown screen: only the menus follow the game. Before the screen has been
// shown the whole screen is drawn.
TEST_F(RedrawTest, OnIceOnlyAndPendingRedrawsKeepTheScoreboard) {
  QvGamescreen& f = GameScreenForm();
  engine::GameState& g = engine::Game();
  league::ProgramState& p = league::Program();
  g.Period = 1;
  g.ClockSeconds = 1000;
  struct Case {
    int flagC;
    const char *pending, *shown;
    bool whole;
  };
  for (const Case& c : {Case{1, "NONE", "Y", false}, Case{0, "End 2nd Period", "Y", false},
                        Case{0, "End 2nd Period", "N", true}, Case{0, "NONE", "Y", true}}) {
    SCOPED_TRACE(std::to_string(c.flagC) + c.pending + c.shown);
    engine::ShownGame().PlayFlagC = c.flagC;
    g.PendingAction = c.pending;
    p.GameScreenShown = c.shown;
    f.ZoomMenu[0].SetEnabled(false);
    f.ClockLabel.SetCaption("kept");
    f.TeamLabel[1].SetCaption("kept");
    f.SetCaption("kept");
    RefreshGameScreen();
    EXPECT_TRUE(f.ZoomMenu[0].Enabled());
    EXPECT_EQ(f.ClockLabel.Caption(), c.whole ? "16:40" : "kept");
    EXPECT_EQ(f.TeamLabel[1].Caption(), c.whole ? " Harbor Town 3 " : "kept");
    EXPECT_EQ(f.Caption() == "kept", !c.whole);
  }
  engine::ShownGame().PlayFlagC = 0;
  g.PendingAction = "NONE";
  p.GameScreenShown = "Y";
}

// The redraw refreshes the ticker only with the league's ticker on: off,
// the Ticker tab is left as it stands; on, the ticker is redrawn (and in an
// exhibition hidden).
TEST_F(RedrawTest, TheTickerIsRedrawnOnlyWithTheTickerRuleOn) {
  QvGamescreen& f = GameScreenForm();
  league::ProgramState& p = league::Program();
  struct Case {
    int rule;
    const char* gameType;
    bool visible, labelKept;
  };
  for (const Case& c : {Case{0, "L", true, true}, Case{0, "E", true, true}, Case{1, "E", false, true},
                        Case{1, "L", true, false}}) {
    SCOPED_TRACE(std::to_string(c.rule) + c.gameType);
    league::Rules().GameScoreTicker = static_cast<league::Byte>(c.rule);
    p.GameType = c.gameType;
    f.LineupTab.SetTab(7);
    f.TickerPicture.SetVisible(true);
    ASSERT_TRUE(f.TickerLabel.Exists(1));
    f.TickerLabel[1].SetCaption("kept");
    RefreshGameScreen();
    EXPECT_EQ(f.TickerPicture.Visible(), c.visible);
    EXPECT_EQ(f.TickerLabel[1].Caption() == "kept", c.labelKept);
  }
  league::Rules().GameScoreTicker = 0;
}

// The marker photos by the oLab height and the photo size of the layout,
// the time-out command at faceoffs by the puck side's time-outs left, and
// the marker widths by the label option.
TEST_F(RedrawTest, MarkerPhotoSizesTimeoutAndMarkerWidths) {
  QvGamescreen& f = GameScreenForm();
  engine::GameState& g = engine::Game();
  league::SetupRecord& s = league::Settings().ProgramSetup;
  struct Photo { int vertical, size, photo, large; };
  for (const Photo& c : {Photo{0, 2, 462, 693}, Photo{0, 1, 396, 594}, Photo{0, 0, 330, 495},
                         Photo{1, 0, 200, 300}, Photo{1, 2, 280, 420}}) {
    s.VerticalRink = static_cast<league::Byte>(c.vertical);
    s.PhotoSize[0] = s.PhotoSize[1] = 0;
    s.PhotoSize[c.vertical] = static_cast<league::Byte>(c.size);
    f.oLab[1].SetHeight(300);
    RefreshGameScreen();
    EXPECT_EQ(View().MarkerPhotoSize, c.photo) << c.vertical << " " << c.size;
    EXPECT_EQ(View().MarkerPhotoSizeLarge, c.large) << c.vertical << " " << c.size;
  }
  struct Timeout { const char* state; int left; bool before, after; };
  for (const Timeout& c : {Timeout{"FACEOFF-CENTER-1", 0, true, false}, Timeout{"FACEOFF-CENTER-1", 1, false, true},
                           Timeout{"NEUTRAL-ZONE", 0, true, true}, Timeout{"NEUTRAL-ZONE", 1, false, false}}) {
    g.IceState = c.state;
    g.PuckSide = 1;
    g.OtherSide = 2;
    g.StepValues = {0, c.left, 1};
    f.TimeoutCommand.SetEnabled(c.before);
    RefreshGameScreen();
    EXPECT_EQ(f.TimeoutCommand.Enabled(), c.after) << c.state << " " << c.left;
  }
  g.IceState = "NEUTRAL-ZONE";
  struct Width { int vertical, labels; double share, font; };
  for (const Width& c : {Width{0, 4, 0.35, 0.7}, Width{0, 1, 0.15, 1.0}, Width{1, 4, 0, 1.0}}) {
    s.VerticalRink = static_cast<league::Byte>(c.vertical);
    s.HorizontalPlayerLabels = static_cast<league::Byte>(c.labels);
    RefreshGameScreen();
    const double w = f.IcePicture.Width();
    const double width = c.vertical == 0 ? std::floor(w * 1430 / 7364) * c.share : std::floor(1420.0 / 7364.0 * w);
    for (int k : {1, 12}) {
      EXPECT_DOUBLE_EQ(f.oLab[k].Width(), width) << c.vertical << " " << c.labels;
      EXPECT_DOUBLE_EQ(f.oLab[k].FontSize(), f.oLabDummy.FontSize() * c.font) << c.vertical << " " << c.labels;
    }
  }
}

// Each team name fits its caption, blanks of the stored city dropped; the
// home name stays 45 from its picture as it widens, each border on its
// name; the shooter's picture is square; the intimidation marker stands at
// the end of the visitors' name or just before the home name.
TEST_F(RedrawTest, TeamNamesFitTheirCaptionsAndTheMarkerStandsBesideThem) {
  QvGamescreen& f = GameScreenForm();
  engine::GameState& g = engine::Game();
  league::Teams().LeagueTeams[7].City = "Harbor Town       ";
  auto fitted = [&](const ui::Label& l) {
    const ui::TextSize t = host.MeasureText(l.Caption(), l.FontName(), l.FontSize(), l.FontBold());
    double sx = 1, sy = 1;
    ui::TwipsPerUnit(f, l.Container(), sx, sy);
    return t.Width / sx;
  };
  double homeLeft = 0;
  for (int goals : {9, 10}) {
    g.Goals = {0, 0, goals};
    RefreshGameScreen();
    RefreshGameScreen();  // the labels are placed by the widths the last redraw fitted
    EXPECT_EQ(f.TeamLabel[1].Caption(), " Harbor Town 0 ");
    EXPECT_EQ(f.TeamLabel[2].Caption(), " Lakeside " + std::to_string(goals) + " ");
    for (int side = 1; side <= 2; ++side) {
      EXPECT_NEAR(f.TeamLabel[side].Width(), fitted(f.TeamLabel[side]), 1e-6) << side;
      EXPECT_DOUBLE_EQ(f.TeamBorder[side].Left(), f.TeamLabel[side].Left()) << side;
      EXPECT_DOUBLE_EQ(f.TeamBorder[side].Width(), f.TeamLabel[side].Width()) << side;
      EXPECT_EQ(f.HideTeamLabel[side].Caption(), f.TeamLabel[side].Caption()) << side;
    }
    EXPECT_DOUBLE_EQ(f.TeamLabel[1].Left(), f.TeamImage[1].Left() + f.TeamImage[1].Width() + 45);
    EXPECT_DOUBLE_EQ(f.TeamLabel[2].Left() + f.TeamLabel[2].Width() + 45, f.TeamImage[2].Left());
    if (goals == 10) {
      EXPECT_LT(f.TeamLabel[2].Left(), homeLeft);
    }
    homeLeft = f.TeamLabel[2].Left();
  }
  f.PlayerShootImage.Move(60, 60, 800, 1200);
  RefreshGameScreen();
  EXPECT_DOUBLE_EQ(f.PlayerShootImage.Width(), 1200);

  ui::Label& mark = f.IntimidationLabel;
  struct Case { double balance; int side; };
  for (const Case& c : {Case{-0.1, 1}, Case{1.5, 2}}) {
    g.PlayBalance = c.balance;
    RefreshGameScreen();
    const ui::Label &one = f.TeamLabel[1], &two = f.TeamLabel[2];
    const double left = c.side == 1 ? one.Left() + one.Width() - 0.05 * mark.Width() : two.Left() - 0.95 * mark.Width();
    EXPECT_TRUE(mark.Visible());
    EXPECT_DOUBLE_EQ(mark.Left(), std::round(left)) << c.balance;
    EXPECT_DOUBLE_EQ(mark.Top(), std::round(one.Top())) << c.balance;
    EXPECT_EQ(mark.ToolTipText(), c.side == 1 ? " Harbor Town is being intimidated! " : " Lakeside is being intimidated! ");
  }
  g.PlayBalance = 0;

  for (int tab : {0, 3}) {
    f.LineupTab.SetTab(tab);
    RefreshGameScreen();
    EXPECT_EQ(f.Image1.Visible(), tab == 3) << tab;
  }
  f.LineupTab.SetTab(0);
}

}  // namespace

namespace {

// A faceoff's word gives the side in its last character the puck for the
// redraw (the faceoff panels are that side's); a word without a side
// keeps the puck side. The game's own side is back afterwards.
TEST_F(RedrawTest, AFaceoffsLastCharacterTakesThePuckWhileDrawing) {
  engine::GameState& g = engine::Game();
  struct Case { const char* state; int puck, drawnFor; };
  for (const Case& c : {Case{"FACEOFF-DEFENSE-2-1", 2, 1}, Case{"FACEOFF-NEUTRAL-1-2", 1, 2},
                        Case{"FACEOFF-CENTER", 2, 2}}) {
    g.IceState = c.state;
    g.PuckSide = c.puck;
    g.OtherSide = 3 - c.puck;
    league::Program().SideSlot = 0;
    RefreshGameScreen();
    EXPECT_EQ(league::Program().SideSlot, c.drawnFor) << c.state;
    EXPECT_EQ(g.PuckSide, c.puck) << c.state;
  }
}

}  // namespace

namespace {

// The play-by-play result word on pure red is taken away at a faceoff; on
// any other colour, or outside a faceoff, it stays.
TEST_F(RedrawTest, TheRedResultWordIsTakenAwayAtAFaceoff) {
  QvGamescreen& f = GameScreenForm();
  engine::GameState& g = engine::Game();
  struct Case { const char* state; long colour; bool shown; };
  for (const Case& c : {Case{"FACEOFF-CENTER-1", 255, false}, Case{"NEUTRAL-ZONE", 255, true},
                        Case{"FACEOFF-CENTER-1", 254, true}}) {
    g.IceState = c.state;
    g.PuckSide = 1;
    g.OtherSide = 2;
    f.PbpStatLabel.SetBackColor(c.colour);
    f.PbpStatLabel.SetVisible(true);
    RefreshGameScreen();
    EXPECT_EQ(f.PbpStatLabel.Visible(), c.shown) << c.state << " " << c.colour;
  }
}

}  // namespace

namespace {

// A pause button the laid-out rink would cut off comes to the rink's foot;
// one the rink holds stays where it was put.
TEST_F(RedrawTest, APauseButtonOffTheRinkComesBackToItsFoot) {
  QvGamescreen& f = GameScreenForm();
  league::Settings().ProgramSetup.VerticalRink = 0;
  RefreshGameScreen();
  const double w = f.IcePicture.Width(), h = f.IcePicture.Height();
  ui::CommandButton& pause = f.PauseCommand;
  struct Case { double left, top; bool moved; };
  for (const Case& c : {Case{100, h - pause.Height() + 1, true}, Case{100, h - pause.Height(), false},
                        Case{w - pause.Width() + 1, 100, true}, Case{100, 100, false}}) {
    pause.Move(c.left, c.top);
    RefreshGameScreen();
    EXPECT_DOUBLE_EQ(pause.Left(), c.moved ? (w - pause.Width()) / 2 : c.left) << c.left << " " << c.top;
    EXPECT_DOUBLE_EQ(pause.Top(), c.moved ? h - 1.5 * pause.Height() : c.top) << c.left << " " << c.top;
  }
}

}  // namespace
