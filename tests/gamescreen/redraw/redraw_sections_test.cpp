// The later sections of the redraw: power-play indicators and the
// special-teams strip, the faceoff prompts, the rink scroll and colours, the
// shooter panel, the shootout shooter, the puck and the extra-line frames.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <filesystem>

#include <filesystem>
#include <vector>

#include "engine/game_state.h"
#include "engine/lineups/goalie_penalty_server_window.h"
#include "engine/state_screen.h"
#include "gamescreen/presentation/presentation_cues.h"
#include "gamescreen/redraw/redraw.h"
#include "gamescreen/redraw/redraw_sections.h"
#include "gamescreen/video/audio_fixture.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamescreen/window/shown_screen.h"
#include "league/dice.h"
#include "league/ice_display_file.h"
#include "league/labels.h"
#include "league/media_pictures.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/stock_pictures.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "support/test_host.h"
#include "teams/team_slots.h"

using namespace gamescreen;

namespace {

// --- Texts and places.

TEST(RedrawSectionTexts, SpecialTeamsPercentagesAndRanks) {
  league::LoadStatLabels();
  struct Case {
    int goals, chances, percent;
  };
  for (const Case& c : {Case{7, 33, 21}, Case{1, 2, 50}, Case{2, 3, 67}, Case{3, 0, 0}})
    EXPECT_EQ(PowerPlayPercent(c.goals, c.chances), c.percent) << c.goals << "/" << c.chances;
  for (const Case& c : {Case{40, 8, 80}, Case{3, 1, 67}, Case{0, 0, 0}})
    EXPECT_EQ(PenaltyKillPercent(c.goals, c.chances), c.percent) << c.goals << "/" << c.chances;
  EXPECT_EQ(SpecialTeamsLine("Harbor Town", true, 21, 2, 30), "Harbor Town Power Play:  21% (2nd/30) ");
  EXPECT_EQ(SpecialTeamsLine("Lakeside", false, 80, 11, 30), "Lakeside Penalty Kill:  80% (11th/30) ");
  EXPECT_EQ(SpecialTeamsLine("Lakeside", false, 80, 21, 30), "Lakeside Penalty Kill:  80% (21st/30) ");
  EXPECT_EQ(SpecialTeamsLine("Lakeside", true, 0, 112, 200), "Lakeside Power Play:  0% (112th/200) ");
}

TEST(RedrawSectionTexts, RinkScrollBySituationAndSide) {
  struct Case {
    const char* state;
    int side;
    long top;
  };
  // A picture 1000 high in a frame 600 high.
  for (const Case& c : {Case{"OFFENSE-ZONE", 1, -400}, Case{"OFFENSE-ZONE", 2, 0}, Case{"NEUTRAL-ZONE", 1, -200},
                        Case{"FACEOFF-DEFENSE-2-1", 1, -400}, Case{"FACEOFF-DEFENSE-2-1", 2, -400},
                        Case{"FACEOFF-NEUTRAL-1-2", 2, 0}, Case{"FACEOFF-CENTER", 2, -200},
                        Case{"FACEOFF-CENTER-1", 1, -200}, Case{"DEFENSE-ZONE", 1, 0}, Case{"DEFENSE-ZONE", 2, -400},
                        Case{"CONTINUE", 1, -400}, Case{"PENALTY-SHOT", 2, 0}, Case{"", 1, 0}})
    EXPECT_EQ(RinkScrollTop(c.state, c.side, 600, 1000), c.top) << c.state << " " << c.side;
}

TEST(RedrawSectionTexts, ShooterRowsLineUpWithTheHeader) {
  league::StatLine s;
  s.GamesPlayed = 12;
  s.Goals = 1;
  s.Assists = 3;
  s.PenaltyMinutes = 2;
  s.PlusMinus = -4;
  s.ShotsOnGoal = 4;
  EXPECT_EQ(ShooterStatRow(s), " 12   1   3   4   2   -4  25.0");
  EXPECT_EQ(ShooterStatRow(s).size(), std::string(" GP   G Ast Pts PIM  +/-    S%").size());
  // Goals without shots, or shots without goals: the row ends after +/-.
  s.ShotsOnGoal = 0;
  EXPECT_EQ(ShooterStatRow(s), " 12   1   3   4   2   -4");
  s.ShotsOnGoal = 9;
  s.Goals = 0;
  EXPECT_EQ(ShooterStatRow(s), " 12   0   3   3   2   -4");
  // A number too long for its field keeps its last characters.
  s.PenaltyMinutes = 12345;
  EXPECT_EQ(ShooterStatRow(s).substr(15, 4), "2345");
}

TEST(RedrawSectionTexts, ShooterNameAndShootoutMarker) {
  league::PlayerRecord p;
  p.FirstName = "Ari";
  p.LastName = "Tamm";
  p.ShortName = "Tamm";
  p.OffenseRating = 75;
  struct Case {
    const char* number;
    bool option;
    const char* caption;
  };
  for (const Case& c : {Case{"00", true, "00 Ari Tamm C"}, Case{"0", true, "0 Ari Tamm C"}, Case{"17", true, "17 Ari Tamm C"},
                        Case{"-", true, "Ari Tamm C"}, Case{"", true, "Ari Tamm C"}, Case{"17", false, "Ari Tamm C"}}) {
    p.UniformNumber = c.number;
    EXPECT_EQ(ShooterNameCaption(p, "C", c.option), c.caption) << c.number << c.option;
  }
  EXPECT_EQ(ShooterNameCaption(p, "", false), "Ari Tamm");
  p.UniformNumber = "17";
  struct Style {
    int style;
    const char* caption;
  };
  for (const Style& s : {Style{0, "7.5"}, Style{1, "AT"}, Style{2, "17"}, Style{3, "AT"}, Style{4, "Tamm"}})
    EXPECT_EQ(ShootoutMarkerCaption(p, s.style), s.caption) << s.style;
}

TEST(RedrawSectionTexts, EmptyNetAdvanceAtFaceoffs) {
  struct Case {
    const char* state;
    int side;
    bool allowed;
  };
  for (const Case& c : {Case{"FACEOFF-CENTER-1", 1, false}, Case{"FACEOFF-CENTER-2", 2, false},
                        Case{"FACEOFF-DEFENSE-1-1", 1, true}, Case{"FACEOFF-DEFENSE-1-2", 2, false},
                        Case{"FACEOFF-DEFENSE-2-1", 2, true}, Case{"FACEOFF-DEFENSE-2-2", 1, false},
                        Case{"NEUTRAL-ZONE", 2, true}})
    EXPECT_EQ(EmptyNetAdvanceAllowed(c.state, c.side), c.allowed) << c.state << " " << c.side;
}

// --- On the shown game screen.

class RedrawSectionsTest : public testing_support::ProgramTest {
 protected:
  testing_support::TestHost host;
  void SetUp() override {
    ProgramTest::SetUp();
    league::LoadStatLabels();
    league::LoadWordTables();
    league::TeamRecord& visitors = league::Teams().LeagueTeams[7];
    league::TeamRecord& home = league::Teams().LeagueTeams[9];
    visitors.City = "Harbor Town";
    visitors.Nickname = "Gulls";
    visitors.Abbrev = "HBT";
    visitors.HomeForeColor = 0x111111;
    visitors.HomeBackColor = 0x222222;
    home.City = "Lakeside";
    home.Nickname = "Pikes";
    home.Abbrev = "LKS";
    home.HomeForeColor = 0x333333;
    home.HomeBackColor = 0x444444;
    league::Teams().TeamsInUse = 30;
    league::ProgramState& p = league::Program();
    p.GameTeam = {0, 7, 9};
    p.GameInProgress = "Y";
    league::Rules().RegulationPeriods = 3;
    engine::GameState& g = engine::Game();
    g.Period = 2;
    g.ClockSeconds = 725;
    g.SkatersOnIce = {0, 5, 5};
    g.IceState = "NEUTRAL-ZONE";
    g.PuckSide = 1;
    g.OtherSide = 2;
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 6; ++k) {
        g.OnIce(k, side) = k;
        league::PlayerRecord& r = teams::Slots().GamePlayers(side, k);
        r.FirstName = side == 1 ? "Ari" : "Bo";
        r.LastName = "Player" + std::to_string(k);
        r.ShortName = "P" + std::to_string(side) + std::to_string(k);
      }
    testing_support::ShowGameScreenQuietly();
  }
  void TearDown() override {
    GameScreenForm().Hide();
    ProgramTest::TearDown();
  }
};

// Every full redraw shows both teams' logos on the scoreboard, a team
// without one keeping the stock picture.
TEST_F(RedrawSectionsTest, ScoreboardShowsTheTeamLogos) {
  QvGamescreen& f = GameScreenForm();
  league::ProgramState& p = league::Program();
  p.LogoFolder = (root / "TeamLogos").string() + "/";
  std::filesystem::create_directories(root / "TeamLogos");
  std::ofstream(root / "TeamLogos" / "Gulls.gif", std::ios::binary) << testing_support::PictureBytes(11);
  league::Teams().LeagueTeams[7].LogoFile = "Gulls.gif";
  league::Teams().LeagueTeams[9].LogoFile = "";
  f.TeamImage[1].SetPicture("");
  RefreshGameScreen();
  EXPECT_EQ(f.TeamImage[1].Picture(), (root / "TeamLogos" / "Gulls.gif").string());
  EXPECT_TRUE(f.TeamImage[1].Visible());
  EXPECT_NE(f.TeamImage[2].Picture(), (root / "TeamLogos" / "Gulls.gif").string());
  // A logo given to the home team shows at the next redraw.
  league::Teams().LeagueTeams[9].LogoFile = "Gulls.gif";
  RefreshGameScreen();
  EXPECT_EQ(f.TeamImage[2].Picture(), (root / "TeamLogos" / "Gulls.gif").string());
}

TEST_F(RedrawSectionsTest, PowerPlayLabelWithItsShotsBesideIt) {
  engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  const ui::Label& shots = f.PowerPlayShotsLabel;
  g.GameCounterA = 3;
  g.ShotsOnGoal = {0, 12, 7};
  // Visitors 5, home 4: the shots 10 right of the visitors' label, on its top.
  g.SkatersOnIce = {0, 5, 4};
  RefreshGameScreen();
  ASSERT_TRUE(f.PowerPlayLabel[1].Visible());
  EXPECT_FALSE(f.PowerPlayLabel[2].Visible());
  EXPECT_EQ(f.PowerPlayLabel[1].Caption(), " Power Play ");
  EXPECT_EQ(shots.Caption(), " Shots: 3 ");
  EXPECT_TRUE(shots.Visible());
  EXPECT_DOUBLE_EQ(shots.Left(), f.PowerPlayLabel[1].Left() + f.PowerPlayLabel[1].Width() + 10);
  EXPECT_DOUBLE_EQ(shots.Top(), f.PowerPlayLabel[1].Top());

  // Visitors 4, home 5: captioned first, then ending 10 before the home label.
  g.GameCounterA = 12;
  g.SkatersOnIce = {0, 4, 5};
  RefreshGameScreen();
  ASSERT_TRUE(f.PowerPlayLabel[2].Visible());
  EXPECT_FALSE(f.PowerPlayLabel[1].Visible());
  EXPECT_EQ(shots.Caption(), " Shots: 12 ");
  EXPECT_DOUBLE_EQ(shots.Left() + shots.Width() + 10, f.PowerPlayLabel[2].Left());
  EXPECT_DOUBLE_EQ(shots.Top(), f.PowerPlayLabel[2].Top());

  g.SkatersOnIce = {0, 5, 5};
  RefreshGameScreen();
  EXPECT_FALSE(f.PowerPlayLabel[1].Visible());
  EXPECT_FALSE(f.PowerPlayLabel[2].Visible());
  EXPECT_FALSE(shots.Visible());
  // Even again: the next power play counts from 0.
  EXPECT_EQ(g.GameCounterA, 0);
}

// The shots labels under the names: the visitors' from the name's left edge,
// the home side's ending 45 before the home team picture.
TEST_F(RedrawSectionsTest, ShotsLabelsAtTheNamesOuterEdges) {
  engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  g.ShotsOnGoal = {0, 0, 31};
  RefreshGameScreen();
  EXPECT_EQ(f.ShotsLabel[1].Caption(), "Shots: 0");
  EXPECT_EQ(f.ShotsLabel[2].Caption(), "Shots: 31");
  EXPECT_DOUBLE_EQ(f.ShotsLabel[1].Left(), f.TeamLabel[1].Left());
  EXPECT_DOUBLE_EQ(f.ShotsLabel[2].Left(), f.TeamImage[2].Left() - f.ShotsLabel[2].Width() - 45);
}

TEST_F(RedrawSectionsTest, SpecialTeamsStripOverThePowerPlayPanel) {
  engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  league::TeamRecord& visitors = league::Teams().LeagueTeams[7];
  league::TeamRecord& home = league::Teams().LeagueTeams[9];
  visitors.PowerPlayGoalsTotal[2] = 7;
  visitors.PowerPlayChancesTotal[2] = 33;
  home.PenaltyKillChances[2] = 40;
  home.PenaltyKillGoalsAgainst[2] = 8;
  g.SkatersOnIce = {0, 5, 4};
  // Five against four on the puck side: the power-play panel shows.
  struct Case {
    const char* state;
    int ppRank, pkRank;
    bool shown;
  };
  for (const Case& c : {Case{"NEUTRAL-ZONE", 2, 5, true}, Case{"DEFENSE-ZONE", 2, 5, true}, Case{"RUSH", 2, 5, false},
                        Case{"NEUTRAL-ZONE", 0, 5, false}, Case{"NEUTRAL-ZONE", 2, 0, false}}) {
    g.IceState = c.state;
    g.PowerPlayRank[7] = c.ppRank;
    g.PenaltyKillRank[9] = c.pkRank;
    RefreshGameScreen();
    EXPECT_EQ(f.PowerPlayStatPicture.Visible(), c.shown) << c.state << c.ppRank << c.pkRank;
    // The labels stand whether or not the strip does.
    EXPECT_TRUE(f.PowerPlayLabel[1].Visible()) << c.state;
  }
  g.IceState = "NEUTRAL-ZONE";
  g.PowerPlayRank[7] = 2;
  g.PenaltyKillRank[9] = 5;
  RefreshGameScreen();
  EXPECT_EQ(f.PowerPlayStatPictureLabel[0].Caption(), "Harbor Town Power Play:  21% (2nd/30) ");
  EXPECT_EQ(f.PowerPlayStatPictureLabel[1].Caption(), "Lakeside Penalty Kill:  80% (5th/30) ");
  EXPECT_EQ(f.PowerPlayStatPictureLabel[0].BackColor(), f.TeamLabel[1].BackColor());
  // The team's back colour is drawn, so its text colour reads on it.
  for (int k = 0; k <= 1; ++k) EXPECT_EQ(f.PowerPlayStatPictureLabel[k].BackStyle(), ui::vbOpaque) << k;
  const ui::PictureBox& box = f.PlayBoxPicture;
  EXPECT_NEAR(f.PowerPlayStatPicture.Left() + f.PowerPlayStatPicture.Width() / 2, box.Left() + box.Width() / 2, 1);
  // It overlaps the power-play panel's lower part: its top 1.15 of its
  // height above the panel's bottom.
  const ui::PictureBox& panel = f.PowerPlayPlayCallPicture;
  EXPECT_NEAR(f.PowerPlayStatPicture.Top(),
              box.Top() + panel.Top() + panel.Height() - 1.15 * f.PowerPlayStatPicture.Height(), 1);
}

// The strip goes with the power-play or short-handed panel as shown: at
// even strength the puck side is the advantaged one; a panel that a pulled
// goalie hid takes the strip with it. A faceoff leaves SideSlot at the puck side.
TEST_F(RedrawSectionsTest, StripFollowsThePanelsAsAFaceoffLeavesThem) {
  engine::GameState& g = engine::Game();
  league::ProgramState& p = league::Program();
  QvGamescreen& f = GameScreenForm();
  g.PowerPlayRank[7] = 3;
  g.PenaltyKillRank[7] = 4;
  g.PowerPlayRank[9] = 2;
  g.PenaltyKillRank[9] = 5;
  // Even strength, the home side on the puck with its own goalie pulled.
  g.IceState = "FACEOFF-NEUTRAL-1-2";
  g.PuckSide = 2;
  g.OtherSide = 1;
  g.SkatersOnIce = {0, 5, 5};
  g.PlaySideTable = {0, 0, 1};
  p.SideSlot = 0;
  RefreshGameScreen();
  ASSERT_TRUE(f.PowerPlayPlayCallPicture.Visible());
  EXPECT_TRUE(f.PowerPlayStatPicture.Visible());
  EXPECT_EQ(f.PowerPlayStatPictureLabel[0].Caption().rfind("Lakeside Power Play:", 0), 0u);
  EXPECT_EQ(f.PowerPlayStatPictureLabel[1].Caption().rfind("Harbor Town Penalty Kill:", 0), 0u);
  EXPECT_EQ(p.SideSlot, 2);

  // Visitors on the puck, five against four, the home goalie pulled: the
  // power-play and short-handed panels are hidden, so is the strip.
  g.IceState = "FACEOFF-NEUTRAL-2-1";
  g.PuckSide = 1;
  g.OtherSide = 2;
  g.SkatersOnIce = {0, 5, 4};
  g.Panel.PowerPlayPicture = 1;
  RefreshGameScreen();
  EXPECT_FALSE(f.PowerPlayPlayCallPicture.Visible());
  EXPECT_FALSE(f.ShortHandPlayCallPicture.Visible());
  EXPECT_TRUE(f.PowerPlayLabel[1].Visible());
  EXPECT_FALSE(f.PowerPlayStatPicture.Visible());
  EXPECT_EQ(p.SideSlot, 1);
}

TEST_F(RedrawSectionsTest, FaceoffWithAPulledGoalie) {
  engine::GameState& g = engine::Game();
  league::ProgramState& p = league::Program();
  QvGamescreen& f = GameScreenForm();
  g.IceState = "FACEOFF-NEUTRAL-2-1";
  p.SideControl[1] = "H";
  g.PlaySideTable = {0, 0, 1};
  RefreshGameScreen();
  EXPECT_TRUE(f.EmptyNetPlayCallPicture.Visible());
  for (const ui::PictureBox* panel : {&f.BalancedPlayCallPicture, &f.PowerPlayPlayCallPicture, &f.ShortHandPlayCallPicture})
    EXPECT_FALSE(panel->Visible()) << panel->Name();
  // Coached from the home side's program, the calls are not offered here.
  engine::ShownGame().LocalSlotB = 2;
  RefreshGameScreen();
  EXPECT_FALSE(f.EmptyNetPlayCallPicture.Visible());

  engine::ShownGame().LocalSlotB = 0;
  g.PlaySideTable = {0, 1, 0};
  RefreshGameScreen();
  EXPECT_TRUE(f.PowerPlayPlayCallPicture.Visible());
  EXPECT_EQ(f.PowerPlayCommand[1].Caption(), "Continue");
  EXPECT_FALSE(f.PowerPlayCommand[2].Visible());
  EXPECT_FALSE(f.ShortHandPlayCallPicture.Visible());
}

TEST_F(RedrawSectionsTest, FaceoffPromptAndLineChangeLabel) {
  engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  g.LineChangeState = "LINE-CHANGE-MADE";
  engine::ShownGame().IceQuality = 7;
  RefreshGameScreen();
  EXPECT_TRUE(f.LineChangeLabel.Visible());
  EXPECT_EQ(f.LineChangeLabel.Caption(), "Line Changes");
  EXPECT_EQ(f.IceQualityLabel.Caption(), "Ice: 7");

  // A faceoff asks the puck side for its lines from no change on: the state
  // and both flags are cleared, the puck side's team is the current team,
  // and the next redraw hides the label.
  // Outside a faceoff the lines to cancel back to are left alone.
  g.OnIce(3, 1) = 9;
  g.PlayBoxOnIce(3, 1) = 3;
  RefreshGameScreen();
  EXPECT_EQ(g.PlayBoxOnIce(3, 1), 3);
  g.IceState = "FACEOFF-DEFENSE-2-1";
  g.ForwardLineChanged = 1;
  g.DefencePairChanged = 1;
  league::Program().CurrentTeam = 0;
  league::Teams().LeagueTeams[7].RoadForeColor = 25000001;
  league::Teams().LeagueTeams[9].RoadForeColor = 25000001;
  RefreshGameScreen();
  // The snapshot of both sides' lines as the faceoff shows them.
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(g.PlayBoxOnIce(k, side), g.OnIce(k, side)) << side << k;
  EXPECT_EQ(g.PlayBoxOnIce(3, 1), 9);
  // The puck side's road text colour beyond the range is repaired; the
  // other side's is not, and the prompt keeps the home colours.
  EXPECT_EQ(league::Teams().LeagueTeams[7].RoadForeColor, 0);
  EXPECT_EQ(league::Teams().LeagueTeams[9].RoadForeColor, 25000001);
  EXPECT_EQ(f.PlayCallLabel.ForeColor(), 0x111111);
  // A rink-only redraw (a line picked at the faceoff) keeps the snapshot.
  g.OnIce(3, 1) = 3;
  engine::ShownGame().PlayFlagC = 1;
  RefreshGameScreen();
  engine::ShownGame().PlayFlagC = 0;
  EXPECT_EQ(g.PlayBoxOnIce(3, 1), 9);
  g.OnIce(3, 1) = 3;
  league::Teams().LeagueTeams[7].RoadForeColor = 25000000;
  EXPECT_EQ(f.PlayCallLabel.Caption(), "Faceoff - Harbor Town make line changes.");
  EXPECT_EQ(f.PlayCallLabel.BackColor(), 0x222222);
  EXPECT_EQ(g.LineChangeState, "");
  EXPECT_EQ(g.ForwardLineChanged, 0);
  EXPECT_EQ(g.DefencePairChanged, 0);
  EXPECT_EQ(league::Program().CurrentTeam, 7);
  EXPECT_EQ(f.LineChangeLabel.Caption(), "");
  RefreshGameScreen();
  EXPECT_EQ(f.LineChangeLabel.Caption(), "");
  EXPECT_FALSE(f.LineChangeLabel.Visible());
  // With the home side on the puck (the draw's last digit gives it the puck)
  // the prompt and the current team are its.
  g.IceState = "FACEOFF-DEFENSE-1-2";
  g.PuckSide = 2;
  g.OtherSide = 1;
  RefreshGameScreen();
  EXPECT_EQ(f.PlayCallLabel.Caption(), "Faceoff - Lakeside make line changes.");
  EXPECT_EQ(league::Program().CurrentTeam, 9);
  EXPECT_EQ(league::Teams().LeagueTeams[9].RoadForeColor, 0);
  EXPECT_EQ(league::Teams().LeagueTeams[7].RoadForeColor, 25000000);
}

// The game values the redraw settles while it shows them: momentum below
// 0.1 either way is 0, a shootout round of 0 is round 1, a faceoff taker
// not recorded is the centre, the power play's shots go at even strength.
TEST_F(RedrawSectionsTest, ValuesTheRedrawSettles) {
  engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  struct Balance {
    double value, stored;
    bool shown;
    const char* text;
  };
  for (const Balance& b : {Balance{0.05, 0, false, ""}, Balance{-0.05, 0, false, ""}, Balance{0.1, 0.1, true, ".1"},
                           Balance{-0.1, -0.1, true, ".1"}, Balance{1.5, 1.5, true, "1.5"}}) {
    g.PlayBalance = b.value;
    RefreshGameScreen();
    EXPECT_DOUBLE_EQ(g.PlayBalance, b.stored) << b.value;
    EXPECT_EQ(f.IntimidationLabel.Visible(), b.shown) << b.value;
    if (b.shown) EXPECT_EQ(f.IntimidationLabel.Caption(), b.text) << b.value;
  }
  g.PlayBalance = 0;

  g.GameCounterA = 4;
  g.SkatersOnIce = {0, 5, 4};
  RefreshGameScreen();
  EXPECT_EQ(g.GameCounterA, 4);
  EXPECT_EQ(f.PowerPlayShotsLabel.Caption(), " Shots: 4 ");
  g.SkatersOnIce = {0, 4, 4};
  RefreshGameScreen();
  EXPECT_EQ(g.GameCounterA, 0);
  EXPECT_FALSE(f.PowerPlayShotsLabel.Visible());

  // A faceoff's redraw picks the takers of the lines on the ice: at even
  // strength the centres.
  g.IceState = "FACEOFF-CENTER";
  g.SkatersOnIce = {0, 5, 5};
  g.FaceoffTakerPosition = {0, 0, 3};
  RefreshGameScreen();
  EXPECT_EQ(g.FaceoffTakerPosition[1], 2);
  EXPECT_EQ(g.FaceoffTakerPosition[2], 2);

  // Only the eleven faceoff layouts are placed: after a fight in the
  // attacking zone the markers keep their places and no takers are picked.
  struct Word { const char* state; bool placed; };
  for (const Word& w : {Word{"FACEOFF-OFFENSE-2-1", false}, Word{"FACEOFF-DEFENSE-2-2", true}}) {
    g.IceState = w.state;
    g.FaceoffTakerPosition = {0, 0, 3};
    engine::ShownGame().IcePositionY(1, 4) = 0.5;
    RefreshGameScreen();
    EXPECT_EQ(g.FaceoffTakerPosition[2] != 3, w.placed) << w.state;
    EXPECT_EQ(engine::ShownGame().IcePositionY(1, 4) != 0.5, w.placed) << w.state;
  }

  g.IceState = "SHOOTOUT";
  g.ShootoutRound = 0;
  RefreshGameScreen();
  EXPECT_EQ(g.ShootoutRound, 1);
  EXPECT_EQ(f.ShootOutRoundLabel.Caption(), "Shootout\rRound: 1");
  g.ShootoutRound = 3;
  RefreshGameScreen();
  EXPECT_EQ(g.ShootoutRound, 3);
  EXPECT_EQ(f.ShootOutRoundLabel.Caption(), "Shootout\rRound: 3");
}

// A rush across shows all twelve markers; upright only the attackers in it,
// the defencemen back and the goalies. Outside a rush a marker shows by the
// vacant positions alone, with a player on it or not.
TEST_F(RedrawSectionsTest, MarkersShownByTheRushAndTheVacantPositions) {
  engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  g.IceState = "RUSH";
  for (int k : {1, 2, 4}) g.SlotFlagA[k] = 1;
  g.SlotFlagB[4] = 1;
  league::Settings().ProgramSetup.VerticalRink = 0;
  RefreshGameScreen();
  for (int k = 1; k <= 12; ++k) EXPECT_TRUE(f.oLab[k].Visible()) << "across " << k;
  league::Settings().ProgramSetup.VerticalRink = 1;
  engine::ShownGame().NoRinkPictures = 0;
  RefreshGameScreen();
  for (int k = 1; k <= 12; ++k) {
    const bool shown = k == 1 || k == 2 || k == 4 || k == 6 || k == 10 || k == 12;
    EXPECT_EQ(f.oLab[k].Visible(), shown) << "upright " << k;
  }
  league::Settings().ProgramSetup.VerticalRink = 0;
  g.IceState = "NEUTRAL-ZONE";
  g.OnIce(3, 1) = 0;
  g.SkatersOnIce = {0, 5, 4};
  RefreshGameScreen();
  EXPECT_TRUE(f.oLab[3].Visible());
  // Captioned from the blank record: the rating label reads a rating of 0.
  league::Settings().ProgramSetup.HorizontalPlayerLabels = 0;
  RefreshGameScreen();
  EXPECT_EQ(f.oLab[3].Caption(), "0.0");
  // 5-4: the short side's centre is vacant.
  EXPECT_FALSE(f.oLab[8].Visible());
  EXPECT_TRUE(f.oLab[2].Visible());
}

// The rink view names the rushers in the attackers' colours, and shows a
// set-up shooter's photo and his inside and outside ratings.
TEST_F(RedrawSectionsTest, RushersAndTheSetUpShootersPicture) {
  engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  g.IceState = "RUSH";
  g.PuckSide = 2;
  g.OtherSide = 1;
  const char* names[] = {"", "A", "B", "C", "D", "E", "G"};
  for (int k = 1; k <= 6; ++k) teams::Slots().GamePlayers(2, k).ShortName = names[k];
  for (int k : {1, 2, 4}) g.SlotFlagA[k] = 1;
  RefreshGameScreen();
  EXPECT_EQ(f.RushPlayersLabel.Caption(), " A - B - D ");
  EXPECT_EQ(f.RushPlayersLabel.BackColor(), f.TeamLabel[2].BackColor());
  EXPECT_EQ(f.RushPlayersLabel.ForeColor(), f.TeamLabel[2].ForeColor());
  g.SlotFlagA = {};
  RefreshGameScreen();
  EXPECT_EQ(f.RushPlayersLabel.Caption(), "  ");

  namespace fs = std::filesystem;
  const fs::path photos = root / "Photos";
  fs::create_directories(photos);
  testing_support::WriteFileBytes(photos / "long.jpg", testing_support::PictureByteVector(11));
  testing_support::WriteFileBytes(photos / "short.jpg", testing_support::PictureByteVector(10));
  testing_support::WriteFileBytes(photos / "other.png", testing_support::PictureByteVector(40));
  testing_support::WriteFileBytes(photos / "broken.jpg", testing_support::PictureByteVector(40));
  league::Program().PhotoFolder = photos.string() + "/";
  host.unreadablePictures.push_back((photos / "broken.jpg").string());
  league::Settings().ProgramSetup.UseGenericPhotos = 0;
  league::PlayerRecord& shooter = teams::Slots().GamePlayers(2, 3);
  shooter.ScoringInsideRating = 7;
  shooter.ScoringOutsideRating = 5;
  g.IceState = "OFFENSE-SHOOTER";
  g.PlayStep = 3;
  g.ShooterSlot = 3;
  struct Case {
    const char* photo;
    double widthOverHeight;
  };
  // A photo that cannot be read leaves the team's picture, in the photo's shape.
  for (const Case& c : {Case{"long.jpg", 0.666}, Case{"short.jpg", 1}, Case{"other.png", 1}, Case{"", 1},
                        Case{"broken.jpg", 0.666}}) {
    shooter.PhotoFile = c.photo;
    RefreshGameScreen();
    const ui::Image& image = f.PlayerShootImage;
    EXPECT_TRUE(image.Visible()) << c.photo;
    if (std::string_view(c.photo) == "broken.jpg") EXPECT_EQ(image.Picture(), f.TeamImage[2].Picture());
    EXPECT_NEAR(image.Width(), c.widthOverHeight * image.Height(), 1) << c.photo;
    EXPECT_EQ(f.PlayerShootRatingLabel.Caption(), "Inside 7  Outside 5");
  }
}

// The player on the carrier's position carries the puck, and the lines name
// him; a shot from the spot keeps its shooter.
TEST_F(RedrawSectionsTest, CarrierIsThePlayerOnHisPosition) {
  engine::GameState& g = engine::Game();
  teams::Weights().PlayerShortNames(1, 4) = "Dee";
  teams::Weights().PlayerShortNames(1, 2) = "Cee";
  g.PlayStep = 4;
  g.ShooterSlot = 2;
  RefreshGameScreen();
  EXPECT_EQ(g.ShooterSlot, 4);
  EXPECT_EQ(g.ActorName, "Dee");
  g.IceState = "PENALTY-SHOT";
  g.ShooterSlot = 2;
  g.ActorName = "Cee";
  RefreshGameScreen();
  EXPECT_EQ(g.ShooterSlot, 2);
  EXPECT_EQ(g.ActorName, "Cee");
}

// With no carrier on the ice the back zones give the puck to a defenceman,
// by one game die; a known carrier, or another zone, draws none.
TEST_F(RedrawSectionsTest, ABackZoneWithoutACarrierGivesThePuckToADefenceman) {
  engine::GameState& g = engine::Game();
  league::SavedIceDisplays().IceDisplaysCount = 0;  // no saved display to choose
  g.PlayLane = 1;                                    // the markers' lane is drawn already
  league::Settings().ProgramSetup.HorizontalPlayerLabels = 4;  // names on the markers: no grid search
  struct Case {
    const char* state;
    int step, onStep;  // PlayStep and the slot on it (0: nobody there)
    float die;
    int carrier;
    std::size_t draws;
  };
  for (const Case& c : {Case{"DEFENSE-ZONE", 0, 0, 0.2f, 4, 1}, Case{"DEFENSE-ZONE", 0, 0, 0.7f, 5, 1},
                        Case{"NEUTRAL-ZONE", 1, 0, 0.7f, 5, 1}, Case{"NEUTRAL-ZONE", 1, 1, 0.7f, 1, 0},
                        Case{"OFFENSE-ZONE", 0, 0, 0.7f, 0, 0}}) {
    g.IceState = c.state;
    g.PlayStep = c.step;
    g.OnIce(1, 1) = c.onStep;
    g.ShooterSlot = 40;  // not on the ice
    std::size_t used = 0;
    {
      league::ScriptedRandom dice{c.die};
      RefreshGameScreen();
      used = dice.Used();
    }
    EXPECT_EQ(g.PlayStep, c.carrier) << c.state << " " << c.step;
    EXPECT_EQ(used, c.draws) << c.state << " " << c.step;
    if (c.carrier >= 4) EXPECT_EQ(g.ShooterSlot, c.carrier) << c.state;
    g.OnIce(1, 1) = 1;
  }
}

// A zone takes a saved display while none stands; one chosen for this
// situation stays, and a set-up shot takes one afresh at every redraw.
TEST_F(RedrawSectionsTest, TheRinkViewChoosesTheSavedDisplay) {
  engine::GameState& g = engine::Game();
  league::IceDisplayTable& t = league::SavedIceDisplays();
  t.IceDisplaysCount = 2;
  for (int n = 1; n <= 2; ++n) {
    t.IceDisplays[n].DisplayInUse = 1;
    t.IceDisplays[n].DisplayZone = n == 1 ? "NEUTRAL" : "OFFENSE";
    t.IceDisplays[n].DisplayManpower = "5-5";
    t.IceDisplays[n].DisplayPuckCarrier = 2;
  }
  g.Manpower = "5-5";
  g.PlayStep = 3;
  g.PlayLane = 1;  // the markers' lane is drawn already
  league::Settings().ProgramSetup.HorizontalPlayerLabels = 4;  // names on the markers: no grid search
  g.GameWordA = 0;
  {
    league::ScriptedRandom dice{std::vector<float>{0.9f, 0.2f}, true};  // display 2 (wrong zone), then 1
    RefreshGameScreen();
  }
  EXPECT_EQ(g.GameWordA, 1);
  EXPECT_EQ(g.PlayStep, 2);  // the display's carrier
  {
    league::ScriptedRandom dice{0.9f};
    RefreshGameScreen();
    EXPECT_EQ(dice.Used(), 0u);
  }
  EXPECT_EQ(g.GameWordA, 1);
  g.IceState = "OFFENSE-SHOOTER";
  g.PlayStep = 0;
  g.ShooterSlot = 40;  // no carrier: any offensive display fits
  for (int round = 1; round <= 2; ++round) {
    league::ScriptedRandom dice{std::vector<float>{0.9f}, true};
    RefreshGameScreen();
    EXPECT_EQ(dice.Used(), 1u) << round;
    EXPECT_EQ(g.GameWordA, 2) << round;
  }
}

// Upright, the rink picture scrolls by the situation's row; a faceoff
// without a row of its own (after a fight in the attacking zone) shows the
// top end, and a rink-only redraw leaves the picture where it stands.
TEST_F(RedrawSectionsTest, UprightRinkScrolledByTheSituation) {
  engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  league::Settings().ProgramSetup.VerticalRink = 1;
  struct Case {
    const char* state;
    int side;
    bool bottom;
  };
  for (const Case& c : {Case{"FACEOFF-DEFENSE-2-1", 1, true}, Case{"FACEOFF-OFFENSE-2-1", 2, false},
                        Case{"FACEOFF-OFFENSE-1-1", 1, false}, Case{"OFFENSE-ZONE", 1, true},
                        Case{"OFFENSE-ZONE", 2, false}}) {
    g.IceState = c.state;
    g.PuckSide = c.side;
    g.OtherSide = 3 - c.side;
    RefreshGameScreen();
    ASSERT_GT(f.IceImage.Height(), f.IcePicture.Height());
    const double bottom = std::round(f.IcePicture.Height() - f.IceImage.Height());
    EXPECT_DOUBLE_EQ(f.IceImage.Top(), c.bottom ? bottom : 0) << c.state << " " << c.side;
  }
  g.IceState = "FACEOFF-DEFENSE-2-1";
  RefreshGameScreen();
  f.IceImage.SetTop(-123);
  engine::ShownGame().PlayFlagC = 1;
  RefreshGameScreen();
  engine::ShownGame().PlayFlagC = 0;
  EXPECT_DOUBLE_EQ(f.IceImage.Top(), -123);
  league::Settings().ProgramSetup.VerticalRink = 0;
}

TEST_F(RedrawSectionsTest, ThirdColourRepairedInTheTeamTable) {
  QvGamescreen& f = GameScreenForm();
  league::Teams().LeagueTeams[7].ThirdColor = 99999999;
  league::Teams().LeagueTeams[9].ThirdColor = 100000000;
  RefreshGameScreen();
  EXPECT_EQ(f.TeamBorder[1].BorderColor(), 99999999);
  EXPECT_EQ(f.TeamBorder[2].BorderColor(), 0);
  EXPECT_EQ(league::Teams().LeagueTeams[7].ThirdColor, 99999999);
  EXPECT_EQ(league::Teams().LeagueTeams[9].ThirdColor, 0);
  EXPECT_EQ(f.TeamLabel[1].BackColor(), 0x222222);
  EXPECT_EQ(f.HideTeamLabel[1].BackColor(), 0x222222);
  // The home label in the home markers' colours.
  EXPECT_EQ(f.TeamLabel[2].BackColor(), 0x444444);
  EXPECT_EQ(f.oLab[7].BackColor(), 0x444444);
}

TEST_F(RedrawSectionsTest, ShooterPanelOfASetUpShooter) {
  engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  league::PlayerRecord& shooter = teams::Slots().GamePlayers(1, 2);
  shooter.ScoringOutsideRating = 7;
  shooter.ScoringInsideRating = 8;
  shooter.SkatingRating = 6;
  shooter.PassingRating = 5;
  shooter.SeasonStats[3].GamesPlayed = 1;
  shooter.SeasonStats[3].Goals = 1;
  shooter.SeasonStats[3].ShotsOnGoal = 4;
  teams::Slots().GamePlayers(2, 6).GoalieRating = 85;
  teams::Slots().GamePlayers(2, 4).DefenseRating = 101;
  g.IceState = "OFFENSE-SHOOTER";
  g.PlayStep = 2;
  g.ShooterSlot = 2;
  g.DefenderSlot = 4;
  RefreshGameScreen();
  ASSERT_TRUE(f.PlayerShootPicture.Visible());
  EXPECT_EQ(f.PlayerShootLabel.Caption(), "Ari Player2 C");
  EXPECT_EQ(f.TeamPlayerShootLabel.Caption(), "Gulls");
  EXPECT_EQ(f.PlayerShootAbbrevLabel.Caption(), "HBT");
  const ui::Grid& grid = f.PlayerShootGrid;
  EXPECT_EQ(grid.TextMatrix(0, 1), " GP   G Ast Pts PIM  +/-    S%");
  EXPECT_EQ(grid.TextMatrix(3, 0), "Game");
  EXPECT_EQ(grid.TextMatrix(3, 1), "  1   1   0   1   0    0  25.0");
  EXPECT_EQ(f.ShooterScoringLabel[1].Caption(), "Score-Out: 7");
  EXPECT_EQ(f.ShooterScoringLabel[3].Caption(), "Goalie: 8.5");
  EXPECT_EQ(f.ShooterScoringLabel[5].Caption(), "Passing: 5");
  EXPECT_EQ(f.PlayPotentialLabel.Caption(), "Defended by P24 10+");
  // The horizontal rink: the visitors' panel at the left.
  EXPECT_DOUBLE_EQ(f.PlayerShootPicture.Left(), 90);

  g.PlayStep = 6;
  g.PlaySideTable = {0, 0, 1};
  RefreshGameScreen();
  EXPECT_EQ(f.PlayerShootLabel.Caption(), "Ari Player2 XA");
  EXPECT_EQ(f.ShooterScoringLabel[3].Caption(), "Goalie: none");

  g.IceState = "NEUTRAL-ZONE";
  RefreshGameScreen();
  EXPECT_FALSE(f.PlayerShootPicture.Visible());
}

TEST_F(RedrawSectionsTest, ShootoutShowsTheShooterAndTheGoaliesOnly) {
  engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  league::PlayerRecord& shooter = teams::Slots().GamePlayers(2, 3);
  shooter.PenaltyShotRating = 7;
  shooter.OffenseRating = 82;
  league::Settings().ProgramSetup.HorizontalPlayerLabels = 0;
  g.IceState = "SHOOTOUT";
  g.PuckSide = 2;
  g.OtherSide = 1;
  g.ShooterSlot = 3;
  RefreshGameScreen();
  EXPECT_EQ(f.PlayCallLabel.Caption(), "Bo P23 (LKS) now shooting");
  EXPECT_EQ(f.PlayerShootRatingLabel.Caption(), "Breakaway  7");
  EXPECT_TRUE(f.PlayerShootImage.Visible());
  EXPECT_DOUBLE_EQ(f.PlayerShootImage.Width(), f.PlayerShootImage.Height());
  EXPECT_EQ(f.oLab[1].Caption(), "8.2");
  EXPECT_TRUE(f.oLab[1].Visible());
  EXPECT_NEAR(f.oLab[1].Left(), 0.21 * f.IcePicture.Width(), 1);
  for (int k : {2, 3, 4, 5, 7, 8, 9, 10, 11}) EXPECT_FALSE(f.oLab[k].Visible()) << k;
}

// The shooter from the penalty spot in his photo: a name ending (in any
// letter case) ".JPG", ".BMP" or "JPEG", a file longer than 10 bytes; a file
// of 10 bytes gives the generic player by the option, else the team's
// picture; another ending keeps the team's picture.
TEST_F(RedrawSectionsTest, ShooterFromTheSpotInHisPhoto) {
  namespace fs = std::filesystem;
  engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  league::ProgramState& p = league::Program();
  const fs::path photos = root / "SpotPhotos";
  fs::create_directories(photos);
  for (const char* name : {"long.jpg", "Wide.BMP", "tall.jpeg", "flatJPEG", "other.gif"})
    testing_support::WriteFileBytes(photos / name, testing_support::PictureByteVector(11));
  testing_support::WriteFileBytes(photos / "short.jpg", testing_support::PictureByteVector(10));
  p.PhotoFolder = photos.string() + "/";
  const auto stock = league::ResolveName(league::ToPath(p.ProgramFolder), league::GenericPictureName(1));
  fs::create_directories(stock.parent_path());
  std::ofstream(stock, std::ios::binary) << testing_support::PictureBytes(100);
  const std::string generic = league::GenericPicture(1);
  ASSERT_FALSE(generic.empty());
  league::PlayerRecord& shooter = teams::Slots().GamePlayers(2, 3);
  g.IceState = "PENALTY-SHOT";
  g.PuckSide = 2;
  g.OtherSide = 1;
  g.ShooterSlot = 3;
  struct Case {
    const char* photo;
    int generic;           // the option "Display Generic Photo ..."
    const char* shown;     // "" the team's picture, "*" the generic player
    double widthOverHeight;
  };
  for (const Case& c : {Case{"long.jpg", 0, "long.jpg", 0.666}, Case{"Wide.BMP", 0, "Wide.BMP", 0.666},
                        Case{"tall.jpeg", 0, "tall.jpeg", 0.666}, Case{"flatJPEG", 0, "flatJPEG", 0.666},
                        Case{"short.jpg", 0, "", 1}, Case{"short.jpg", 1, "*", 0.66},
                        Case{"other.gif", 1, "", 1}, Case{"missing.jpg", 1, "", 1}}) {
    shooter.PhotoFile = c.photo;
    league::Settings().ProgramSetup.UseGenericPhotos = static_cast<league::Byte>(c.generic);
    RefreshGameScreen();
    const ui::Image& image = f.PlayerShootImage;
    const std::string shown = std::string(c.shown) == "*" ? generic
                              : *c.shown == 0        ? f.TeamImage[2].Picture()
                                                     : (photos / c.shown).string();
    EXPECT_EQ(image.Picture(), shown) << c.photo << " " << c.generic;
    EXPECT_TRUE(image.Visible()) << c.photo;
    EXPECT_NEAR(image.Width(), c.widthOverHeight * image.Height(), 1) << c.photo << " " << c.generic;
  }
}

TEST_F(RedrawSectionsTest, PuckBesideTheTakeawayPlayer) {
  engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  g.IceState = "NEUTRAL-ZONE";
  g.PlayStep = 2;
  g.ShooterSlot = 2;
  for (int takeaway : {0, 4}) {
    g.TakeawayPosition = takeaway;
    RefreshGameScreen();
    const ui::Label& m = f.oLab[takeaway == 0 ? 2 : 4];
    const ui::Shape& puck = f.PuckShape;
    EXPECT_NEAR(puck.Top(), m.Top() + m.Height() / 2 - puck.Height() / 2, 1) << takeaway;
    EXPECT_NEAR(puck.Left(), m.Left() + View().MarkerWidth - 0.2 * puck.Width(), 1) << takeaway;
  }
  // The carrier and his slot are the engine's.
  EXPECT_EQ(g.PlayStep, 2);
  EXPECT_EQ(g.ShooterSlot, 2);
}

// In the offensive zone a carrier behind the net has the puck on his other
// side, at every on-ice position, the extra attacker's (6) included.
TEST_F(RedrawSectionsTest, PuckOnTheFarSideOfACarrierBehindTheNet) {
  engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  league::SavedIceDisplays().IceDisplaysCount = 0;
  g.IceState = "OFFENSE-ZONE";
  g.TakeawayPosition = 0;
  for (int p = 1; p <= 6; ++p)
    for (int spot : {1, 2}) {
      SCOPED_TRACE("position " + std::to_string(p) + " spot " + std::to_string(spot));
      g.PuckSide = 1;
      g.OtherSide = 2;
      g.PlayStep = p;
      g.ShooterSlot = g.OnIce(p, 1);
      g.AttackerSpot.Fill(3);
      g.AttackerSpot[p] = spot;
      RefreshGameScreen();
      ASSERT_EQ(g.PlayStep, p);
      ASSERT_EQ(g.AttackerSpot[p], spot);
      const ui::Label& m = f.oLab[p];
      const ui::Shape& puck = f.PuckShape;
      const double left = spot == 1 ? m.Left() - 0.8 * puck.Width() : m.Left() + View().MarkerWidth - 0.2 * puck.Width();
      EXPECT_NEAR(puck.Left(), left, 1);
      EXPECT_NEAR(puck.Top(), m.Top() + m.Height() / 2 - puck.Height() / 2, 1);
    }
}

TEST_F(RedrawSectionsTest, ExtraLineFramesFollowTheRink) {
  QvGamescreen& f = GameScreenForm();
  RefreshGameScreen();
  const ui::PictureBox& ice = f.IcePicture;
  for (const ui::Frame* frame : {&f.ExtraForwardLineFrame, &f.ExtraDefensePairFrame}) {
    EXPECT_NEAR(frame->Left() + frame->Width() / 2, ice.Left() + ice.Width() / 2, 1) << frame->Name();
    EXPECT_NEAR(frame->Top() + frame->Height() / 2, ice.Top() + ice.Height() / 2, 1) << frame->Name();
    EXPECT_DOUBLE_EQ(frame->Width(), f.LineChangeFrame.Width() + 30);
  }
  EXPECT_NEAR(f.ExtraForwardLineList.Height(), 0.75 * f.ExtraForwardLineFrame.Height(), 1);
  EXPECT_NEAR(f.ExtraDefensePairList.Height(), 0.66 * f.ExtraDefensePairFrame.Height(), 1);
  EXPECT_DOUBLE_EQ(f.xLabel1.Left() + f.xLabel1.Width(), f.ExtraForwardLineList.Left() + f.ExtraForwardLineList.Width());

  EXPECT_DOUBLE_EQ(f.xLabel1.Top(), f.ExtraForwardLineList.Top() + f.ExtraForwardLineList.Height() + 60);
  EXPECT_DOUBLE_EQ(f.XLabel2.Left() + f.XLabel2.Width(), f.ExtraDefensePairList.Left() + f.ExtraDefensePairList.Width());
  EXPECT_DOUBLE_EQ(f.XLabel2.Top(), f.ExtraDefensePairList.Top() + f.ExtraDefensePairList.Height() + 60);
  for (int side = 1; side <= 2; ++side) EXPECT_DOUBLE_EQ(f.TeamBorder[side].Width(), f.TeamLabel[side].Width());

  league::Settings().ProgramSetup.VerticalRink = 1;
  RefreshGameScreen();
  for (const ui::Frame* frame : {&f.ExtraForwardLineFrame, &f.ExtraDefensePairFrame}) {
    EXPECT_DOUBLE_EQ(frame->Left(), f.LineChangeFrame.Left());
    EXPECT_DOUBLE_EQ(frame->Top(), f.LineChangeFrame.Top() + f.LineChangeFrame.Height() + 40);
  }
}

// The shooter panel beside the photo: the grid 60 right of the picture, as
// wide as the name label less the picture and 200; the rating label takes
// the grid's width from before. Without display the scoreboard is not
// repainted, and the layout still runs.
TEST_F(RedrawSectionsTest, ShooterPanelLayoutBesideThePhoto) {
  QvGamescreen& f = GameScreenForm();
  f.PlayerShootImage.Move(60, 60, 800, 1200);
  f.PlayerShootLabel.SetWidth(2640);
  f.PlayerShootGrid.SetWidth(3480);
  for (int redraw = 1; redraw <= 2; ++redraw) {
    const int before = host.refreshes;
    engine::Game().NoDisplay = redraw == 1 ? 1 : 0;
    RefreshPanelsAndFrames(f);
    EXPECT_EQ(host.refreshes > before, redraw == 2);
    EXPECT_DOUBLE_EQ(f.PlayerShootGrid.Left(), 60 + 800 + 60);
    EXPECT_DOUBLE_EQ(f.PlayerShootGrid.Width(), 2640 - 800 - 200);
    EXPECT_DOUBLE_EQ(f.PlayerShootRatingLabel.Left(), f.PlayerShootGrid.Left());
    EXPECT_DOUBLE_EQ(f.PlayerShootRatingLabel.Width(), redraw == 1 ? 3480 : 2640 - 800 - 200) << redraw;
  }
}

// --- Cues of a shown play.

class PresentationCuesTest : public RedrawSectionsTest {
 protected:
  RecordingDevice device;
  void SetUp() override {
    RedrawSectionsTest::SetUp();
    league::Program().SoundFolder = (dataRoot / "Sounds").string() + "/";
    platform::SetSoundDevice(&device);
  }
  void TearDown() override {
    platform::SetSoundDevice(nullptr);
    RedrawSectionsTest::TearDown();
  }
};

TEST_F(PresentationCuesTest, LightsGoOutAtTheStoppagesLine) {
  engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  f.LightsOutPicture.SetVisible(false);
  g.StoppageKindFlags[4] = 1;
  g.StoppageTextLine[1] = 3;
  ShowMalfunctionCue(2, 6);
  EXPECT_FALSE(f.LightsOutPicture.Visible());
  ShowMalfunctionCue(3, 6);
  EXPECT_TRUE(f.LightsOutPicture.Visible());
  EXPECT_DOUBLE_EQ(f.LightsOutPicture.Width(), 1.3 * f.IcePicture.Width());
  // Only the sounds of their own kinds.
  for (const RecordingPlayer& p : device.players) EXPECT_TRUE(p.urls.empty());
}

TEST_F(PresentationCuesTest, ScoreboardShowsNonsenseFromItsLineOn) {
  engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  g.StoppageKindFlags[2] = 1;
  g.StoppageTextLine[0] = 2;
  f.ClockLabel.SetCaption("12:05");
  ShowMalfunctionCue(1, 5);
  EXPECT_EQ(f.ClockLabel.Caption(), "12:05");
  const long slept = host.sleptMilliseconds;
  ShowMalfunctionCue(2, 5);
  EXPECT_EQ(host.sleptMilliseconds - slept, 753);
  EXPECT_EQ(f.TeamLabel[1].Caption().rfind("Harbor Town ", 0), 0u);
  EXPECT_NE(f.ClockLabel.Caption(), "12:05");
  EXPECT_EQ(f.ExtraPbpHeader.Caption(), f.ClockLabel.Caption());
  EXPECT_EQ(f.ScoreboardPicture.BackColor(), 0);
  // The last line of the play is left alone.
  f.ClockLabel.SetCaption("1:00");
  ShowMalfunctionCue(5, 5);
  EXPECT_EQ(f.ClockLabel.Caption(), "1:00");
}

TEST_F(PresentationCuesTest, StuckHornAndBoosOnTheThreePlayers) {
  engine::GameState& g = engine::Game();
  for (int kind : {3, 1}) {
    g.StoppageKindFlags.Fill(0);
    g.StoppageKindFlags[kind] = 1;
    for (RecordingPlayer& p : device.players) p.urls.clear();
    const long slept = host.sleptMilliseconds;
    for (int n = 1; n <= 7; ++n) ShowMalfunctionCue(n, 8);
    const std::string file = (dataRoot / "Sounds" / (kind == 3 ? "VZ buzzer.wav" : "VZ Boo.wav")).string();
    EXPECT_EQ(device.Anthem().urls, std::vector<std::string>{file}) << kind;
    EXPECT_EQ(device.Crowd().urls, std::vector<std::string>{file}) << kind;
    EXPECT_EQ(device.Action().urls, std::vector<std::string>{file}) << kind;
    EXPECT_EQ(host.sleptMilliseconds - slept, 7 * 501) << kind;
  }
}

TEST_F(PresentationCuesTest, GoaliePenaltyServerAskedOfItsOwnCoachOnly) {
  engine::GameState& g = engine::Game();
  league::ProgramState& p = league::Program();
  int asked = 0;
  host.modalScripts["QvGoaliePenaltyServer"] = [&](ui::Form& form) {
    ++asked;
    form.Hide();
  };
  g.GoaliePenaltyPending = 1;
  g.GoaliePenaltySide = 2;
  p.SideControl[2] = "H";
  struct Case {
    const char* control;
    int localSide;
    const char* pending;
    int asked;
  };
  for (const Case& c : {Case{"H", 0, "NONE", 1}, Case{"H", 2, "NONE", 1}, Case{"H", 1, "NONE", 0},
                        Case{"C", 0, "NONE", 0}, Case{"H", 0, "End 2nd Period", 0}}) {
    asked = 0;
    p.SideControl[2] = c.control;
    engine::ShownGame().LocalSlotB = c.localSide;
    g.PendingAction = c.pending;
    OfferGoaliePenaltyServer();
    EXPECT_EQ(asked, c.asked) << c.control << c.localSide << c.pending;
  }
  g.PendingAction = "NONE";
  engine::ShownGame().LocalSlotB = 0;
  g.GoaliePenaltyPending = 0;
  asked = 0;
  OfferGoaliePenaltyServer();
  EXPECT_EQ(asked, 0);
}

}  // namespace
