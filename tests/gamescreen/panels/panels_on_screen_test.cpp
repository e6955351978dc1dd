// The panels and the editor on their windows: media names, the penalty-box
// labels, the coach tab's ranges, the ticker and the ice display editor.
#include <cmath>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/game_state.h"
#include "gamescreen/media_files.h"
#include "gamescreen/panels/panel_figures.h"
#include "gamescreen/panels/panels.h"
#include "gamescreen/rink/ice_display_editor.h"
#include "gamescreen/rink/rink_scene.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/labels.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "league/ticker_file.h"
#include "support/fixture.h"
#include "support/test_host.h"
#include "teams/team_slots.h"

namespace gamescreen {
namespace {

using engine::Game;

void WriteBytes(const std::filesystem::path& p, std::size_t n) {
  std::ofstream out(p, std::ios::binary);
  out << testing_support::PictureBytes(n);
}

class OnScreenTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    auto& p = league::Program();
    p.GameTeam = {0, 1, 2};
    p.GameInProgress = "Y";
    p.PhotoFolder = (root / "PlayerPhotos").string() + "/";
    std::filesystem::create_directories(root / "PlayerPhotos");
    auto& teams = league::Teams().LeagueTeams;
    teams[1].City = "Riverton";
    teams[2].City = "Lakeport";
    const char* names[] = {"LW", "C", "RW", "LD", "RD", "G"};
    for (int k = 1; k <= 6; ++k) league::Labels().PositionAbbrev[k] = names[k - 1];
  }
  testing_support::TestHost host;
};

TEST_F(OnScreenTest, MediaNamesStayInTheirFolder) {
  const std::string folder = league::Program().PhotoFolder;
  WriteBytes(root / "PlayerPhotos" / "Skater.jpg", 20);
  WriteBytes(root / "PlayerPhotos" / "Short.jpg", 19);
  WriteBytes(root / "PlayerPhotos" / "A.jpg", 40);
  WriteBytes(root / "outside.jpg", 40);
  WriteBytes(root / "PlayerPhotos" / "Photo.png", 40);
  WriteBytes(root / "PlayerPhotos" / "Smith Jr..jpg", 40);
  // A backslash, a colon and a device name are parts of ordinary names.
  WriteBytes(root / "PlayerPhotos" / "kit\\home.jpg", 40);
  WriteBytes(root / "PlayerPhotos" / "C:inside.jpg", 40);
  WriteBytes(root / "PlayerPhotos" / "CON.jpg", 40);
  WriteBytes(root / "PlayerPhotos" / "tab\tpic.jpg", 40);
  struct Case { const char* name; bool usable; };
  const std::string outside = (root / "outside.jpg").string();
  // "..\\outside.jpg" names a file of the photo folder, which is not there:
  // the one beside the folder is never reached.
  for (Case c : {Case{"Skater.jpg", true}, Case{" skater.JPG ", true}, Case{"Short.jpg", false}, Case{"A.jpg", false},
                 Case{"../outside.jpg", false}, Case{"..\\outside.jpg", false}, Case{"C:outside.jpg", false},
                 Case{outside.c_str(), false}, Case{"Photo.png", false}, Case{"Smith Jr..jpg", true}, Case{"..", false},
                 Case{"Missing.jpg", false}, Case{"kit\\home.jpg", true}, Case{"C:inside.jpg", true},
                 Case{"CON.jpg", true}, Case{"tab\tpic.jpg", false}, Case{"./Skater.jpg", false}}) {
    EXPECT_EQ(!MediaPicture(folder, c.name, kPlayerPhotoRule).empty(), c.usable) << c.name;
  }
  WriteBytes(root / "PlayerPhotos" / "Logo.jpeg", 11);
  WriteBytes(root / "PlayerPhotos" / "Tiny.gif", 10);
  EXPECT_FALSE(MediaPicture(folder, "Logo.jpeg", kTeamLogoRule).empty());
  EXPECT_TRUE(MediaPicture(folder, "Tiny.gif", kTeamLogoRule).empty());
}

TEST_F(OnScreenTest, PenaltyBoxLabelsAndCoachTabOnTheScreen) {
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  engine::GameState& g = Game();
  for (int slot = 1; slot <= 2; ++slot) {
    auto& p = teams::Slots().GamePlayers(1, slot);
    p.ShortName = "Box" + std::to_string(slot);
    p.TeamCode = 1;
    g.InPenaltyBox(1, slot) = 1;
  }
  g.PenaltySeconds(1, 1) = 100;
  g.PenaltyFlagH(1, 1) = 1;  // 300 belong to the next penalty: never a negative time
  g.PenaltySeconds(1, 2) = 45;
  // Room for the visitors' row: its shots label out of its way.
  f.ShotsLabel[1].SetLeft(-100000);
  ShowPenaltyBox();
  EXPECT_EQ(f.PenaltyBoxLabel[1].Caption(), " Box2 0:45 ");
  EXPECT_EQ(f.PenaltyBoxLabel[2].Caption(), " Box1 0:00 ");
  EXPECT_TRUE(f.PenaltyBoxLabel[1].Visible());
  EXPECT_LT(f.PenaltyBoxLabel[2].Left(), f.PenaltyBoxLabel[1].Left());
  EXPECT_FALSE(f.PenaltyBoxLabel[11].Visible());

  // The panel recounts the skaters: with both box players back, even strength.
  // A live setting of 0 is repaired and stays repaired; a value past its
  // control's range is shown clamped, and the depth's bar stores what it
  // shows, also while it is filled.
  g.InPenaltyBox(1, 1) = g.InPenaltyBox(1, 2) = 0;
  g.SkatersOnIce[1] = 3;
  league::Program().SideControl = {"C", "H", "C"};
  g.PuckSide = 1;
  g.StrategyOptionC[1] = 9;
  g.Forecheck[1] = 9;
  g.StrategyOptionE[1] = 7;
  g.StrategyOptionA[1] = 0;
  g.ZoneEntry[1] = 0;
  league::Program().PhotoFolder = (root / "PlayerPhotos").string();
  f.Show();
  for (ui::ScrollBar* s : {&f.AggressivenessScroll, &f.ForecheckScroll, &f.DefDepthScroll, &f.OffenseZoneScroll})
    s->SetMin(1), s->SetMax(7);
  ShowCoachSettings();
  EXPECT_EQ(g.SkatersOnIce[1], 5);
  EXPECT_EQ(f.DefDepthScroll.Value(), 5);
  EXPECT_EQ(f.ForecheckScroll.Value(), 7);
  EXPECT_EQ(g.Forecheck[1], 7);
  EXPECT_EQ(f.AggressivenessScroll.Value(), 3);
  EXPECT_EQ(g.StrategyOptionA[1], 3);
  EXPECT_EQ(f.OffenseZoneScroll.Value(), 1);
  EXPECT_EQ(g.ZoneEntry[1], 1);
  EXPECT_EQ(g.StrategyOptionC[1], 5);
  EXPECT_EQ(league::Program().PhotoFolder, (root / "PlayerPhotos").string() + "\\");
  EXPECT_EQ(f.CoachTabStrengthLabel.Caption(), " Even Strength Settings ");
  EXPECT_EQ(View().CoachPanelFilling, 0);
  // One visitor in the box: 4 against 5, the penalty-kill values.
  g.InPenaltyBox(1, 1) = 1;
  g.PkForecheck[1] = 99;
  g.StrategyOptionB[1] = 0;
  ShowCoachSettings();
  EXPECT_EQ(g.SkatersOnIce[1], 4);
  EXPECT_EQ(f.ForecheckScroll.Value(), 3);
  EXPECT_EQ(g.StrategyOptionB[1], 3);
  EXPECT_EQ(f.AggressivenessScroll.Value(), 3);
  EXPECT_EQ(f.CoachTabStrengthLabel.Caption(), " Penalty Kill Settings ");
  // No side in possession: the gate asks of side 0, whose settings were
  // never set up, and nothing is filled, not even the skater count.
  g.PuckSide = 0;
  league::Program().SideControl = {"H", "H", "H"};
  g.StrategyOptionC[0] = 0;
  g.StrategyOptionC[2] = 3;
  g.SkatersOnIce[2] = 99;
  ShowCoachSettings();
  EXPECT_EQ(g.SkatersOnIce[2], 99);
  g.StrategyOptionC[0] = 3;  // once set up, the home side's settings show
  ShowCoachSettings();
  EXPECT_NE(g.SkatersOnIce[2], 99);
  g.StrategyOptionC[0] = 0;
  f.Hide();
}

TEST_F(OnScreenTest, TickerReadsTodaysRecordsAnywhereInTheFileInRecordOrder) {
  auto& p = league::Program();
  p.TodayMonth = 3, p.TodayDay = 4;
  league::Ticker().TickerSequence = 20;
  auto& teams = league::Teams().LeagueTeams;
  for (int t = 3; t <= 8; ++t) teams[t].City = "Town" + std::to_string(t);
  league::ScheduleTables().ScheduleCount = 0;
  auto record = [](int slot, int visitor, int home, int final) {
    league::TickerRecord r;
    r.TickerSequence = static_cast<league::Byte>(slot);
    r.TickerMonth = 3, r.TickerDay = 4;
    r.TickerFinal = static_cast<league::Byte>(final);
    r.TickerVisitors = static_cast<league::Integer>(visitor), r.TickerHome = static_cast<league::Integer>(home);
    return r;
  };
  {
    // Today's records may stand anywhere: one before 5000 records of other
    // days, then the evening's, many at another slot.
    league::RecordFile file(league::LeagueFile(league::TickerFileName), league::TickerRecordLength);
    file.Put(1, record(20, 3, 4, 0));
    file.Put(5002, record(20, 5, 6, 0));
    for (long n = 5003; n <= 6500; ++n) file.Put(n, record(21, 5, 6, 0));
    file.Put(6501, record(10, 7, 8, 1));
  }
  const auto entries = TickerEntries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].Kind, TickerEntry::InProgress);
  EXPECT_EQ(entries[0].Visitor, 3);
  EXPECT_EQ(entries[1].Kind, TickerEntry::InProgress);
  EXPECT_EQ(entries[1].Visitor, 5);
  EXPECT_EQ(entries[2].Kind, TickerEntry::Final);
  EXPECT_EQ(entries[2].Visitor, 7);
}

TEST_F(OnScreenTest, TickerListsTodaysGamesOnceAndStopsWhenLabelsRunOut) {
  auto& p = league::Program();
  p.TodayMonth = 3, p.TodayDay = 4;
  league::Ticker().TickerSequence = 20;
  auto& teams = league::Teams().LeagueTeams;
  for (int t = 3; t <= 10; ++t) teams[t].City = "Town" + std::to_string(t);
  auto record = [](int slot, int visitor, int home, int final) {
    league::TickerRecord r;
    r.TickerSequence = static_cast<league::Byte>(slot);
    r.TickerMonth = 3, r.TickerDay = 4, r.TickerPeriod = 2, r.TickerClock = 754;
    r.TickerFinal = static_cast<league::Byte>(final);
    r.TickerVisitors = static_cast<league::Integer>(visitor), r.TickerHome = static_cast<league::Integer>(home);
    r.TickerVisitorGoals = 1, r.TickerHomeGoals = 2;
    return r;
  };
  {
    league::RecordFile file(league::LeagueFile(league::TickerFileName), league::TickerRecordLength);
    file.Put(1, record(20, 3, 4, 0));
    file.Put(2, record(19, 5, 6, 1));
    file.Put(3, record(20, 1, 2, 0));  // the current game
    file.Put(4, record(20, 3, 4, 0));  // listed already
    file.Put(5, record(20, 9, 10, 1));  // final at the current slot
    file.PutBytes(6, "abc", 3);         // a partial record is no record
  }
  auto& sked = league::ScheduleTables();
  sked.ScheduleCount = 2;
  sked.Schedule[1].Month = 3, sked.Schedule[1].Day = 4, sked.Schedule[1].Team = {7, 8};
  sked.Schedule[2].Month = 3, sked.Schedule[2].Day = 4, sked.Schedule[2].Team = {5, 6};
  auto entries = TickerEntries();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].Lines[1], "2   12:34");
  EXPECT_EQ(entries[0].Lines[2], " Town3 1");
  EXPECT_EQ(entries[1].Lines[1], "Final");
  EXPECT_EQ(entries[2].Lines[1], "Final");
  EXPECT_EQ(entries[2].Lines[2], " Town9 1");
  EXPECT_EQ(entries[3].Lines[1], "Later");
  EXPECT_EQ(entries[3].Lines[3], " @Town8");
  // A long evening: the slot stays at the byte's last value, as it is stored.
  {
    league::RecordFile file(league::LeagueFile(league::TickerFileName), league::TickerRecordLength);
    file.Put(1, record(255, 3, 4, 0));
  }
  league::Ticker().TickerSequence = 300;
  EXPECT_EQ(TickerEntries()[0].Lines[1], "2   12:34");

  // A day with more games than labels: the ticker fills what fits.
  for (int t = 9; t <= 288; ++t) teams[t].City = "C";
  sked.ScheduleCount = 140;
  for (int i = 1; i <= 140; ++i) {
    league::GameRecord& game = sked.Schedule[i];
    game.Month = 3, game.Day = 4;
    game.Team = {static_cast<league::Integer>(7 + 2 * i), static_cast<league::Integer>(8 + 2 * i)};
  }
  league::Rules().GameScoreTicker = 1;
  p.GameType = "L";
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  f.LineupTab.SetTab(7);
  f.TickerScroll.SetMin(1), f.TickerScroll.SetMax(50), f.TickerScroll.SetValue(1);
  ShowScoreTicker();
  EXPECT_TRUE(f.TickerPicture.Visible());
  EXPECT_EQ(f.TickerLabel[1].Caption(), "2   12:34");
  EXPECT_TRUE(f.TickerLabel[297].Visible());
  // Three entries to a row, 0.31 W apart; in progress 0.01 W in, the others
  // 0.04 W; lines one label high, rows 4.5 lines apart. A later entry's
  // fourth label is the next entry's first.
  const double W = f.TickerPicture.Width(), H = f.TickerLabel[1].Height();
  struct Place { int label; double left, top; const char* caption; };
  for (Place c : {Place{1, 0.01 * W, 0, "2   12:34"}, Place{2, 0.01 * W, H, " Town3 1"},
                  Place{4, 0.01 * W, 3 * H, " "}, Place{5, 0.31 * W + 0.04 * W, 0, "Final"},
                  Place{9, 0.62 * W + 0.04 * W, 0, "Final"}, Place{13, 0.04 * W, 4.5 * H, "Later"},
                  Place{16, 0.31 * W + 0.04 * W, 4.5 * H, "Later"}}) {
    EXPECT_NEAR(f.TickerLabel[c.label].Left(), c.left, 1e-6) << c.label;
    EXPECT_NEAR(f.TickerLabel[c.label].Top(), c.top, 1e-6) << c.label;
    EXPECT_EQ(f.TickerLabel[c.label].Caption(), c.caption) << c.label;
  }
  EXPECT_NEAR(f.TickerLabel[1].Width(), W * 0.31 * 2130 / 2490, 1e-6);
  f.TickerScroll.SetValue(3);
  ShowScoreTicker();
  EXPECT_NEAR(f.TickerLabel[1].Top(), -2 * H, 1e-6);
  EXPECT_NEAR(f.TickerLabel[13].Top(), 2.5 * H, 1e-6);
  // Heading and team lines in their own colours, not on the tab's grey.
  for (int k : {1, 2, 3}) EXPECT_EQ(f.TickerLabel[k].BackStyle(), ui::vbOpaque) << k;
}

TEST_F(OnScreenTest, ATeamWithoutAUsableLogoShowsTheStockPicture) {
  // The stock pictures ship with the program.
  auto& p = league::Program();
  p.ProgramFolder = std::string(ZZ_SOURCE_DIR) + "/data";
  for (int element : {1, 4, 5}) EXPECT_FALSE(GenericPicture(element).empty()) << element;
  const std::string stock = GenericTeamPicture();
  ASSERT_FALSE(stock.empty());

  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  GameScreenLinks().SkateImage = stock;
  p.LogoFolder = (root / "TeamLogos").string() + "/";
  std::filesystem::create_directories(root / "TeamLogos");
  WriteBytes(root / "TeamLogos" / "Riverton.gif", 11);
  WriteBytes(root / "TeamLogos" / "Tiny.gif", 10);
  auto& teams = league::Teams().LeagueTeams;
  struct Case { const char* logo; bool own; };
  for (Case c : {Case{"Riverton.gif", true}, Case{"", false}, Case{"Tiny.gif", false}, Case{"Missing.gif", false}}) {
    teams[1].LogoFile = c.logo;
    ShowGameTeamLogo(1);
    EXPECT_EQ(f.TeamImage[1].Picture(), c.own ? (root / "TeamLogos" / "Riverton.gif").string() : stock) << c.logo;
  }
  GameScreenLinks().SkateImage.clear();
}

TEST_F(OnScreenTest, MarkersOfTheTwoSidesStandOnTheirOwnColours) {
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  auto& teams = league::Teams().LeagueTeams;
  teams[1].RoadForeColor = 0x800000;
  teams[1].RoadBackColor = 0x00FF00;
  teams[1].HomeForeColor = 0x123456;
  teams[1].HomeBackColor = 0x654321;
  teams[2].HomeForeColor = 0x00008B;
  teams[2].HomeBackColor = 0xFFFF00;
  teams[2].RoadForeColor = 0x0000FF;
  teams[2].RoadBackColor = 0x00FFFF;
  for (int k = 1; k <= 12; ++k) f.OlabShape[k].SetFillColor(0x010203 * k);
  ColorIceMarkers();
  // The visitors in their road colours, the home side in its home colours,
  // on the label itself; the ring keeps its designed kind and takes no fill.
  struct Case { int k; long fore, back; } cases[] = {
      {1, 0x800000, 0x00FF00}, {6, 0x800000, 0x00FF00}, {7, 0x00008B, 0xFFFF00}, {12, 0x00008B, 0xFFFF00}};
  for (const Case& c : cases) {
    EXPECT_EQ(f.oLab[c.k].ForeColor(), c.fore) << c.k;
    EXPECT_EQ(f.oLab[c.k].BackColor(), c.back) << c.k;
    EXPECT_EQ(f.oLab[c.k].BackStyle(), ui::vbOpaque) << c.k;
    EXPECT_EQ(f.OlabShape[c.k].ShapeType(), ui::vbShapeCircle) << c.k;
    EXPECT_EQ(f.OlabShape[c.k].FillStyle(), ui::vbFSTransparent) << c.k;
    EXPECT_EQ(f.OlabShape[c.k].FillColor(), 0x010203 * c.k) << c.k;
  }
}

// The outline of a marker: the visitors' home text colour, else their third
// colour, else their road text colour; the home side's third colour, else
// its home text colour even when white.
TEST_F(OnScreenTest, MarkerOutlinesFollowTheSidesColourRules) {
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  constexpr long kWhite = 0xFFFFFF;
  struct Case {
    const char* name;
    long homeFore, third, roadFore;
    long visitorsOutline, homeOutline;
  } cases[] = {
      {"home text colour set", 0x112233, 0x445566, 0x778899, 0x112233, 0x445566},
      {"home text white", kWhite, 0x445566, 0x778899, 0x445566, 0x445566},
      {"home text and third white", kWhite, kWhite, 0x778899, 0x778899, kWhite},
      {"third white", 0x112233, kWhite, 0x778899, 0x112233, 0x112233},
  };
  auto& teams = league::Teams().LeagueTeams;
  for (const Case& c : cases) {
    for (int t : {1, 2}) {
      teams[t].HomeForeColor = c.homeFore;
      teams[t].ThirdColor = c.third;
      teams[t].RoadForeColor = c.roadFore;
    }
    ColorIceMarkers();
    for (int k : {1, 6}) EXPECT_EQ(f.OlabShape[k].BorderColor(), c.visitorsOutline) << c.name << " " << k;
    for (int k : {7, 12}) EXPECT_EQ(f.OlabShape[k].BorderColor(), c.homeOutline) << c.name << " " << k;
  }
  // The outline stands the border width out from its label, hidden or not.
  f.oLab[3].Move(1000, 2000, 600, 225);
  f.oLab[3].SetVisible(false);
  for (int k = 1; k <= 12; ++k) f.OlabShape[k].SetBorderWidth(3);
  const double b = 3;
  ColorIceMarkers();
  EXPECT_FALSE(f.OlabShape[3].Visible());
  EXPECT_DOUBLE_EQ(f.OlabShape[3].Left(), 1000 - b);
  EXPECT_DOUBLE_EQ(f.OlabShape[3].Top(), 2000 - b);
  EXPECT_DOUBLE_EQ(f.OlabShape[3].Width(), 600 + 2 * b);
  EXPECT_DOUBLE_EQ(f.OlabShape[3].Height(), 225 + 2 * b);
  // Border width 0: the outline covers the label's rectangle exactly.
  for (int k = 1; k <= 12; ++k) f.OlabShape[k].SetBorderWidth(0);
  ColorIceMarkers();
  EXPECT_DOUBLE_EQ(f.OlabShape[3].Left(), 1000);
  EXPECT_DOUBLE_EQ(f.OlabShape[3].Top(), 2000);
  EXPECT_DOUBLE_EQ(f.OlabShape[3].Width(), 600);
  EXPECT_DOUBLE_EQ(f.OlabShape[3].Height(), 225);
  // A game played without display changes no control.
  Game().NoDisplay = 1;
  f.oLab[3].Move(1500, 2500, 600, 225);
  f.oLab[3].SetForeColor(0x010101);
  ColorIceMarkers();
  EXPECT_DOUBLE_EQ(f.OlabShape[3].Left(), 1000);
  EXPECT_EQ(f.oLab[3].ForeColor(), 0x010101);
  Game().NoDisplay = 0;
}

// The comparison grids stand beside the rink only while the margin left of
// it holds the grid, an edge photo and 240 twips more.
TEST_F(OnScreenTest, TeamComparisonGridsNeedRoomLeftOfTheRink) {
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  league::Settings().ProgramSetup.VerticalRink = 0;
  ASSERT_DOUBLE_EQ(f.HorTeamGrid[1].Width(), 1140);
  f.IcePicture.SetHeight(4180);  // edge photos 800 high, 533 wide
  struct Case { double left; bool shown; } cases[] = {{1140 + 533 + 240, false}, {1140 + 533 + 241, true}};
  for (const Case& c : cases) {
    f.IcePicture.SetLeft(c.left);
    f.HorTeamGrid[1].SetVisible(false);
    f.HorTeamGrid[2].SetVisible(false);
    ShowTeamComparison();
    EXPECT_EQ(f.HorTeamGrid[1].Visible(), c.shown) << c.left;
    EXPECT_EQ(f.HorTeamGrid[2].Visible(), c.shown) << c.left;
  }
  EXPECT_EQ(View().EdgePhotoWidth, 533);
  EXPECT_DOUBLE_EQ(f.HorTeamGrid[1].Height(), 800 * 2 + 45);
  EXPECT_EQ(f.HorTeamGrid[1].RowHeight(7), 189);  // 1645 x 0.115
  EXPECT_DOUBLE_EQ(f.HorTeamGrid[1].Left(), 45);
  // The home grid stands at the window's outer width less its width and 45.
  ASSERT_GT(f.Width(), f.ScaleWidth());
  EXPECT_DOUBLE_EQ(f.HorTeamGrid[2].Left(), f.Width() - 1140 - 45);
  EXPECT_DOUBLE_EQ(f.HorTeamImage[2].Left(), f.Width() - 1140 - 45);
  EXPECT_EQ(f.HorTeamGrid[2].TextMatrix(7, 0), "PP");
  EXPECT_EQ(f.HorTeamGrid[1].ColWidth(0), 695);  // 1140 x 0.61
  EXPECT_DOUBLE_EQ(f.HorTeamImage[1].Width(), 1140);
  EXPECT_DOUBLE_EQ(f.HorTeamImage[1].Top(), f.IcePicture.Top() + 4180 - 1140);
}

TEST_F(OnScreenTest, MarkerPhotoAndEdgePhotoPlaces) {
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  engine::GameState& g = Game();
  g.IceState = "OFFENSE-ZONE";
  g.PuckSide = 2;
  const double W = f.IcePicture.ScaleWidth();
  View().MarkerWidth = 600;
  f.OlabImage[1].SetHeight(450);
  struct Case { int marker, side; double left, photoX, markerLeft; };
  // A visitors' marker near the left edge moves right of its photo; a home
  // marker near the right edge stands MW + 40 left of its photo.
  for (Case c : {Case{1, 1, 100, 40, 340}, Case{7, 2, W - 500, W - 40 - 300, W - 40 - 300 - 600 - 40},
                 Case{2, 1, 2000, 1700, 2000}}) {
    f.oLab[c.marker].Move(c.left, 3000, 600, 225);
    if (c.marker == 7) f.OlabImage[7].SetHeight(450);
    PlaceMarkerPhoto(c.marker, c.side, c.marker == 7 ? 1 : c.marker, 300, 450);
    EXPECT_EQ(View().RinkX, static_cast<long>(c.photoX)) << c.marker;
    EXPECT_DOUBLE_EQ(f.oLab[c.marker].Left(), c.markerLeft) << c.marker;
  }

  // The side with the puck, deep in the attacked end: the visitors' photo
  // goes right of the marker past 0.89 W, the home side's left of it short of
  // 0.11 W, before the edges are kept; the side without the puck keeps its
  // photo beside the marker.
  ASSERT_EQ(W, 4080);  // 0.89 W = 3631.2, 0.11 W = 448.8
  struct Deep { int marker, side, puck; double left, width, photoX, markerLeft; };
  for (Deep c : {Deep{2, 1, 1, 3931, 600, 3631, 3931},
                 Deep{2, 1, 1, 3932, 600, 4080 - 40 - 300, 4080 - 40 - 300 - 600 - 40},  // 4232, then the edge
                 Deep{2, 1, 2, 3932, 600, 3632, 3932},
                 Deep{8, 2, 2, 249, 200, 449, 249},
                 Deep{8, 2, 2, 248, 200, 40, 300 + 40},  // -52, then the edge
                 Deep{8, 2, 1, 248, 200, 448, 248}}) {
    g.PuckSide = c.puck;
    f.oLab[c.marker].Move(c.left, 2000, c.width, 225);
    f.OlabImage[c.marker].SetHeight(450);
    PlaceMarkerPhoto(c.marker, c.side, 1, 300, 450);
    EXPECT_EQ(View().RinkX, static_cast<long>(c.photoX)) << c.side << " " << c.left << " puck " << c.puck;
    EXPECT_DOUBLE_EQ(f.oLab[c.marker].Left(), c.markerLeft) << c.side << " " << c.left << " puck " << c.puck;
  }

  // Edge photos: the visitors' left wing at the rink's top edge, their right
  // defenceman at its bottom; the home column turned over.
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 6; ++k) teams::Slots().GamePlayers(side, k).ShortName = "P" + std::to_string(k);
  f.IcePicture.Move(3000, 960, 9000, 2180);
  const double Y = 960, H = 2180;
  ShowRinkEdgePhotos(1, 1, 1);
  ShowRinkEdgePhotos(1, 5, 5);
  ShowRinkEdgePhotos(2, 1, 1);
  const double EH = f.HorOlabImage[1].Height();
  EXPECT_EQ(EH, 400);
  EXPECT_DOUBLE_EQ(f.HorOlabImage[1].Top(), Y);
  EXPECT_DOUBLE_EQ(f.HorOlabImage[5].Top(), Y + H - EH);
  EXPECT_DOUBLE_EQ(f.HorOlabImage[7].Top(), Y + H - EH);
  EXPECT_DOUBLE_EQ(f.HorOlabImage[1].Left(), 3000 - f.HorOlabImage[1].Width() - 90);
  EXPECT_EQ(f.HorOlabImage[1].ToolTipText(), "  LW P1  ");
  EXPECT_FALSE(f.HorOlabImage[1].Visible());  // no photo and no generic picture

  // The goalie's place in the column further out, level with the middle;
  // an extra attacker there is "XA" with the generic skater's picture.
  league::Program().ProgramFolder = std::string(ZZ_SOURCE_DIR) + "/data";
  league::Settings().ProgramSetup.UseGenericPhotos = 1;
  g.PlaySideTable = {0, 1, 0};
  ShowRinkEdgePhotos(1, 6, 6);
  ShowRinkEdgePhotos(2, 6, 6);
  const double EW = f.HorOlabImage[1].Width();  // 400 x 0.666 = 266.4
  EXPECT_EQ(EW, 266);
  EXPECT_DOUBLE_EQ(f.HorOlabImage[6].Left(), 3000 - 266 * 2 - 270);
  EXPECT_DOUBLE_EQ(f.HorOlabImage[12].Left(), 3000 + 9000 + 266 + 270);
  EXPECT_DOUBLE_EQ(f.HorOlabImage[6].Top(), Y + H / 2 - EH / 2);
  EXPECT_EQ(f.HorOlabImage[6].ToolTipText(), "  XA P6  ");
  EXPECT_EQ(f.HorOlabImage[12].ToolTipText(), "  G P6  ");
  EXPECT_EQ(f.HorOlabImage[6].Picture(), GenericPicture(1));
  EXPECT_EQ(f.HorOlabImage[12].Picture(), GenericPicture(5));
  EXPECT_TRUE(f.HorOlabImage[6].Visible());
  g.PlaySideTable = {0, 0, 0};
  // The home side's pending faceoff lineup hides its skaters' edge photos,
  // not its goalie's.
  g.IceState = "FACEOFF-DEFENSE-1-1";
  g.PuckSide = 1;
  g.PlayWordsD = 0;
  league::Program().SideControl = {"C", "H", "C"};
  ShowRinkEdgePhotos(2, 1, 1);
  ShowRinkEdgePhotos(2, 6, 6);
  ShowRinkEdgePhotos(1, 1, 1);
  EXPECT_FALSE(f.HorOlabImage[7].Visible());
  EXPECT_TRUE(f.HorOlabImage[12].Visible());
  EXPECT_TRUE(f.HorOlabImage[1].Visible());
  league::Program().SideControl = {"C", "C", "C"};
  league::Settings().ProgramSetup.UseGenericPhotos = 0;
}

// Away from centre ice the taker's photo goes 30 above his marker, centred
// on it; the others and every centre faceoff keep the photo beside the
// marker. The photo's top keeps 40 from either edge, on both rinks.
TEST_F(OnScreenTest, MarkerPhotoOfTheFaceoffTakerAndTheMargins) {
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  engine::GameState& g = Game();
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.VerticalRink = 0;
  g.PuckSide = 2;
  g.FaceoffTakerPosition = {0, 2, 2};
  View().MarkerWidth = 600;
  const double H = f.IcePicture.ScaleHeight();
  ASSERT_GT(H, 2000);
  struct Case { const char* state; int marker, position; double top; long x, y; };
  // Beside: 2000 - 300; level: 3000 + 112.5 - 225 = 2887.5, kept as 2888.
  // Lifted: 2000 + 300 - 150 and 3000 - 450 - 30.
  for (Case c : {Case{"FACEOFF-DEFENSE-1-1", 2, 2, 3000, 2150, 2520}, Case{"FACEOFF-NEUTRAL", 2, 2, 3000, 2150, 2520},
                 Case{"FACEOFF-DEFENSE-1-1", 1, 1, 3000, 1700, 2888}, Case{"FACEOFF-CENTER-1", 2, 2, 3000, 1700, 2888},
                 Case{"OFFENSE-ZONE", 2, 2, 3000, 1700, 2888}, Case{"OFFENSE-ZONE", 2, 2, 100, 1700, 40},
                 Case{"OFFENSE-ZONE", 2, 2, 153.5, 1700, 41}, Case{"OFFENSE-ZONE", 2, 2, H - 100, 1700, long(H) - 490}}) {
    g.IceState = c.state;
    f.oLab[c.marker].Move(2000, c.top, 600, 225);
    f.OlabImage[c.marker].SetHeight(450);
    PlaceMarkerPhoto(c.marker, 1, c.position, 300, 450);
    EXPECT_EQ(View().RinkX, c.x) << c.state << " " << c.marker << " " << c.top;
    EXPECT_EQ(View().RinkY, c.y) << c.state << " " << c.marker << " " << c.top;
  }
  // The other side's taker is not this one's.
  g.IceState = "FACEOFF-DEFENSE-1-1";
  g.FaceoffTakerPosition = {0, 2, 1};
  f.oLab[8].Move(2000, 3000, 600, 225);
  PlaceMarkerPhoto(8, 2, 2, 300, 450);
  EXPECT_EQ(View().RinkX, 2600);
  EXPECT_EQ(View().RinkY, 2888);

  // Upright: left of the marker, its Left moved on at the edge; the top and
  // the form's bottom keep 40.
  setup.VerticalRink = 1;
  g.IceState = "OFFENSE-ZONE";
  const double formH = f.Height();
  struct Up { double left, top; long x, y; double markerLeft; };
  for (Up c : {Up{2000, 3000, 1700, 2888, 2000}, Up{100, 3000, 40, 2888, 340}, Up{2000, 50, 1700, 40, 2000},
               Up{2000, formH - 100, 1700, long(formH) - 490, 2000}}) {
    f.oLab[3].Move(c.left, c.top, 600, 225);
    PlaceMarkerPhoto(3, 1, 3, 300, 450);
    EXPECT_EQ(View().RinkX, c.x) << c.left << " " << c.top;
    EXPECT_EQ(View().RinkY, c.y) << c.left << " " << c.top;
    EXPECT_DOUBLE_EQ(f.oLab[3].Left(), c.markerLeft) << c.left << " " << c.top;
  }
  // Without display, or on neither rink, the place stays as it was.
  View().RinkX = 12345;
  View().RinkY = 678;
  setup.VerticalRink = 2;
  PlaceMarkerPhoto(3, 1, 3, 300, 450);
  setup.VerticalRink = 0;
  g.NoDisplay = 1;
  PlaceMarkerPhoto(3, 1, 3, 300, 450);
  g.NoDisplay = 0;
  EXPECT_EQ(View().RinkX, 12345);
  EXPECT_EQ(View().RinkY, 678);
}

// Which markers show their pictures, how large and where: at a zone faceoff
// the takers' and the goalies', at the centre faceoff every visible
// marker's at 1.26 times the base beside it, a goalie's 40 in from its end.
TEST_F(OnScreenTest, MarkerPicturesBySituation) {
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  engine::GameState& g = Game();
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.VerticalRink = 0;
  setup.GoaliePhotos[0] = 1;
  setup.SkaterPhotos[0] = 2;
  setup.PhotoSize[0] = 0;
  setup.UseGenericPhotos = 0;
  g.PendingAction = "NONE";
  g.PlaySideTable = {0, 0, 0};
  g.FaceoffTakerPosition = {0, 2, 2};
  g.PuckSide = 1;
  g.OtherSide = 2;
  league::Program().SideControl = {"C", "H", "H"};
  const std::string folder = (root / "PlayerPhotos").string() + "/";
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 6; ++k) {
      league::PlayerRecord& p = teams::Slots().GamePlayers(side, k);
      p.FirstName = "F" + std::to_string(k);
      p.LastName = "L" + std::to_string(side * 10 + k);
      const std::string photo = "P" + std::to_string(side * 10 + k) + ".jpg";
      p.PhotoFile = photo;
      WriteBytes(root / "PlayerPhotos" / photo, 40);
      // Visitors in a column at 1500, the home side at 2500; goalies low.
      f.oLab[MarkerOf(side, k)].Move(side == 1 ? 1500 : 2500, k == 6 ? 6000 + 500 * (side - 1) : 1000 * k, 600, 225);
      f.oLab[MarkerOf(side, k)].SetVisible(true);
    }
  auto run = [&](const char* state) {
    g.IceState = state;
    league::Program().PhotoFolder = folder;
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 6; ++k) ShowMarkerPictures(MarkerOf(side, k), side, k, k);
  };
  auto file = [&](int m) { return std::filesystem::path(f.OlabImage[m].Picture()).filename().string(); };
  auto shown = [&] {
    std::string on;
    for (int m = 1; m <= 12; ++m) on += f.OlabImage[m].Visible() ? '1' : '0';
    return on;
  };
  run("FACEOFF-DEFENSE-1-1");
  EXPECT_EQ(shown(), "010001010001");
  run("FACEOFF-CENTER-1");
  EXPECT_EQ(shown(), "111111111111");
  // Base 225 x 1.1 = 247.5, kept as 248; x 1.26 = 312.48 -> 312 wide, 468 high.
  EXPECT_DOUBLE_EQ(f.OlabImage[1].Width(), 312);
  EXPECT_DOUBLE_EQ(f.OlabImage[1].Height(), 468);
  EXPECT_DOUBLE_EQ(f.OlabImage[1].Left(), 1500 - 312 - 40);
  EXPECT_DOUBLE_EQ(f.OlabImage[1].Top(), 878);  // 1000 + 112.5 - 234 = 878.5
  EXPECT_DOUBLE_EQ(f.OlabImage[7].Left(), 2500 + 600 + 40);
  // A goalie in net: 1.2 times the base (298 wide), 40 in from his end.
  EXPECT_DOUBLE_EQ(f.OlabImage[6].Width(), 298);
  EXPECT_DOUBLE_EQ(f.OlabImage[6].Left(), 40);
  EXPECT_DOUBLE_EQ(f.OlabImage[6].Top(), 5889);  // 6000 + 112.5 - 223.5
  EXPECT_DOUBLE_EQ(f.OlabImage[12].Left(), f.IceImage.Width() - 298 - 40);
  EXPECT_EQ(f.OlabImage[1].ToolTipText(), " LW F1 L11 ");
  EXPECT_EQ(f.OlabImage[12].ToolTipText(), " G F6 L26 ");
  EXPECT_EQ(file(1), "P11.jpg");
  EXPECT_EQ(View().MarkerPictureLoaded[1], 1);

  // The option "Puck Handler" shows the carrier's in the attack; "All Key
  // Skaters" the whole attacking side's; "None" no skater's at all.
  g.PlayStep = 3;
  setup.SkaterPhotos[0] = 1;
  run("OFFENSE-ZONE");
  EXPECT_EQ(shown(), "001001000001");
  setup.SkaterPhotos[0] = 2;
  run("OFFENSE-ZONE");
  EXPECT_EQ(shown(), "111111000001");
  setup.SkaterPhotos[0] = 0;
  run("FACEOFF-CENTER-1");
  EXPECT_EQ(shown(), "000001000001");
  setup.SkaterPhotos[0] = 2;
  setup.GoaliePhotos[0] = 0;
  run("FACEOFF-CENTER-1");
  EXPECT_EQ(shown(), "111110111110");
  setup.GoaliePhotos[0] = 1;
  f.ClickToShootCommand.SetVisible(true);
  run("FACEOFF-CENTER-1");
  EXPECT_EQ(shown(), "000000000000");
  f.ClickToShootCommand.SetVisible(false);

  // A pulled goalie's place holds an extra attacker.
  g.PlaySideTable = {0, 1, 0};
  run("FACEOFF-CENTER-1");
  EXPECT_EQ(f.OlabImage[6].ToolTipText(), " XA F6 L16 ");
  EXPECT_DOUBLE_EQ(f.OlabImage[6].Width(), 312);
  g.PlaySideTable = {0, 0, 0};

  // In a shootout every marker drawn, a goalie's too, looks up the shooter.
  g.ShooterSlot = 3;
  run("SHOOTOUT");
  for (int m : {1, 7, 12}) EXPECT_EQ(file(m), "P13.jpg") << m;

  // Photo names: 5 characters refused, 6 taken; 19 bytes refused, 20 taken;
  // "JPEG" passes without a dot before it.
  league::PlayerRecord& lw = teams::Slots().GamePlayers(1, 1);
  WriteBytes(root / "PlayerPhotos" / "A.jpg", 40);
  WriteBytes(root / "PlayerPhotos" / "AB.jpg", 20);
  WriteBytes(root / "PlayerPhotos" / "AC.jpg", 19);
  WriteBytes(root / "PlayerPhotos" / "PhotoJPEG", 40);
  struct Name { const char* file; bool usable; };
  for (Name c : {Name{"A.jpg", false}, Name{"AB.jpg", true}, Name{"AC.jpg", false}, Name{"PhotoJPEG", true}}) {
    lw.PhotoFile = c.file;
    run("FACEOFF-CENTER-1");
    EXPECT_EQ(f.OlabImage[1].Visible(), c.usable) << c.file;
    EXPECT_EQ(View().MarkerPictureLoaded[1], c.usable ? 1 : 0) << c.file;
  }

  // The home side's pending faceoff lineup: its skaters' pictures stay as
  // they were, its goalie's is drawn.
  league::Program().SideControl = {"C", "H", "C"};
  g.PlayWordsD = 0;
  g.RevealLineupFlag = 0;
  f.OlabImage[8].SetPicture("kept");
  f.OlabImage[8].SetVisible(true);
  f.OlabImage[12].SetVisible(false);
  run("FACEOFF-DEFENSE-1-1");
  EXPECT_EQ(f.OlabImage[8].Picture(), "kept");
  EXPECT_TRUE(f.OlabImage[8].Visible());
  EXPECT_TRUE(f.OlabImage[12].Visible());
  g.RevealLineupFlag = 1;
  run("FACEOFF-DEFENSE-1-1");
  EXPECT_EQ(file(8), "P22.jpg");
  g.RevealLineupFlag = 0;
  league::Program().SideControl = {"C", "H", "H"};

  // Without display nothing changes, not even the photo folder.
  g.NoDisplay = 1;
  league::Program().PhotoFolder = (root / "PlayerPhotos").string();
  f.OlabImage[1].SetPicture("before");
  ShowMarkerPictures(1, 1, 1, 1);
  EXPECT_EQ(league::Program().PhotoFolder, (root / "PlayerPhotos").string());
  EXPECT_EQ(f.OlabImage[1].Picture(), "before");
  g.NoDisplay = 0;
}

// A side's uniform: its own element of the team's two, a picture name of at
// least 6 characters with a known ending and a file of at least 50 bytes.
TEST_F(OnScreenTest, UniformPictureRulesAndTheUprightRink) {
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.VerticalRink = 0;
  league::Program().UniformFolder = (root / "Uniforms").string() + "/";
  std::filesystem::create_directories(root / "Uniforms");
  for (auto [name, bytes] : {std::pair{"Home.JPEG", 60}, {"Home.jpe", 60}, {"H.jpg", 60}, {"Home49.jpg", 49},
                             {"Home50.jpg", 50}, {"Home.png", 60}, {"Road.gif", 60}})
    WriteBytes(root / "Uniforms" / name, static_cast<std::size_t>(bytes));
  auto& teams = league::Teams().LeagueTeams;
  teams[2].UniformFiles[1] = "Road.gif";  // the home side wears its home uniform
  struct Case { const char* name; bool shown; };
  for (Case c : {Case{"Home.JPEG", true}, Case{"Home.jpe", true}, Case{"H.jpg", false}, Case{"Home49.jpg", false},
                 Case{"Home50.jpg", true}, Case{"Home.png", false}, Case{"", false}}) {
    teams[2].UniformFiles[2] = c.name;
    f.HiddenUniformImage[2].SetVisible(true);
    ShowGameUniforms(2);
    EXPECT_EQ(f.HiddenUniformImage[2].Visible(), c.shown) << c.name;
    if (c.shown)
      EXPECT_EQ(std::filesystem::path(f.HiddenUniformImage[2].Picture()).filename().string(), c.name) << c.name;
  }
  EXPECT_DOUBLE_EQ(f.HiddenUniformImage[2].Width(), f.HiddenUniformImage[2].Height() * 0.666);
  teams[1].UniformFiles[1] = "Road.gif";
  teams[1].UniformFiles[2] = "Home50.jpg";
  ShowGameUniforms(1);
  EXPECT_EQ(std::filesystem::path(f.HiddenUniformImage[1].Picture()).filename().string(), "Road.gif");
  // Upright: loaded, shown, but off the form.
  setup.VerticalRink = 1;
  ShowGameUniforms(1);
  EXPECT_TRUE(f.HiddenUniformImage[1].Visible());
  EXPECT_DOUBLE_EQ(f.HiddenUniformImage[1].Left(), -999);
  EXPECT_DOUBLE_EQ(f.HiddenUniformImage[1].Top(), -999);
  setup.VerticalRink = 0;
}

// The league logo is any picture file that is there; a team logo needs one
// of four endings and more than 10 bytes, else the stock picture.
TEST_F(OnScreenTest, LeagueAndTeamLogoRules) {
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  auto& p = league::Program();
  p.LogoFolder = (root / "TeamLogos").string() + "/";
  std::filesystem::create_directories(root / "TeamLogos");
  WriteBytes(root / "TeamLogos" / "Tiny.png", 2);  // a picture's mark, nothing more
  WriteBytes(root / "TeamLogos" / "Logo.wmf", 40);
  WriteBytes(root / "TeamLogos" / "JPG", 40);
  WriteBytes(root / "TeamLogos" / "Team.bmp", 40);
  WriteBytes(root / "TeamLogos" / "Broken.jpg", 40);
  host.unreadablePictures.push_back(league::ResolveName(league::ToPath(p.LogoFolder), "Broken.jpg").string());
  struct League { const char* name; bool shown; };
  for (League c : {League{"Tiny.png", true}, League{"", false}, League{"LeagueLogo.jpg", false},
                   League{"Broken.jpg", false}}) {
    league::Rules().LeagueLogoFile = c.name;
    f.LeagueLogoImage.SetPicture("before");
    f.LeagueLogoImage.SetVisible(true);
    ShowGameLeagueLogo();
    EXPECT_EQ(f.LeagueLogoImage.Visible(), c.shown) << c.name;
    EXPECT_EQ(f.LeagueLogoImage.Picture().empty(), !c.shown) << c.name;
  }
  GameScreenLinks().SkateImage = "stock";
  auto& teams = league::Teams().LeagueTeams;
  teams[1].LogoFile = "Team.bmp";
  f.TeamImage[1].SetVisible(false);
  ShowGameTeamLogo(1);
  EXPECT_TRUE(f.TeamImage[1].Visible());
  // Shown once, it stays shown with the stock picture.
  for (const char* name : {"Logo.wmf", "JPG", "Tiny.png", "Broken.jpg"}) {
    teams[1].LogoFile = name;
    ShowGameTeamLogo(1);
    EXPECT_EQ(f.TeamImage[1].Picture(), "stock") << name;
    EXPECT_TRUE(f.TeamImage[1].Visible()) << name;
  }
  // Without display neither image changes.
  Game().NoDisplay = 1;
  teams[1].LogoFile = "Team.bmp";
  league::Rules().LeagueLogoFile = "Tiny.png";
  ShowGameTeamLogo(1);
  ShowGameLeagueLogo();
  Game().NoDisplay = 0;
  EXPECT_EQ(f.TeamImage[1].Picture(), "stock");
  EXPECT_FALSE(f.LeagueLogoImage.Visible());
  GameScreenLinks().SkateImage.clear();
}

TEST_F(OnScreenTest, AnalysisTabOffersOrRefuses) {
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  engine::GameState& g = Game();
  auto& p = league::Program();
  p.GameScreenShown = "Y";
  g.PuckSide = 1;
  // remote: the side coached from the other computer. A host refuses
  // whatever the side; the grid keeps its visibility.
  struct Case { const char* state; int tab; const char* host; int remote; bool grid, picture; };
  for (Case c : {Case{"CONTINUE-BOX", 3, "N", 0, true, false}, Case{"OFFENSE-ZONE", 3, "N", 0, false, true},
                 Case{"CONTINUE-BOX", 2, "N", 0, false, false}, Case{"CONTINUE-BOX", 3, "Y", 2, true, true},
                 Case{"CONTINUE-BOX", 3, "Y", 0, true, true}, Case{"CONTINUE-BOX", 2, "Y", 0, true, true}}) {
    g.IceState = c.state;
    p.InternetHost = c.host;
    p.RemoteSlot = c.remote;
    f.LineupTab.SetTab(c.tab);
    f.AnalGrid.SetVisible(true);
    ShowPlayCallAnalysis();
    EXPECT_EQ(f.AnalGrid.Visible(), c.grid) << c.state << c.tab << c.host;
    EXPECT_EQ(f.AnalNotAvailableForInteretPicture.Visible(), c.picture) << c.state << c.tab << c.host << c.remote;
  }
  p.InternetHost = "N";
  p.RemoteSlot = 0;
  // Alternate reality refuses on any tab; before the screen was shown the
  // picture replaces the grid; a shot from the spot keeps the placeholders.
  struct More { int reality; const char* shown; const char* state; int tab; bool grid, picture; };
  for (More c : {More{1, "Y", "DEFENSE-ZONE", 0, true, true}, More{0, "N", "DEFENSE-ZONE", 3, false, true},
                 More{0, "Y", "SHOOTOUT", 3, true, false}, More{0, "Y", "PENALTY-SHOT", 3, true, false}}) {
    league::Rules().AlternateReality = static_cast<league::Byte>(c.reality);
    p.GameScreenShown = c.shown;
    g.IceState = c.state;
    f.LineupTab.SetTab(c.tab);
    f.AnalGrid.SetVisible(true);
    ShowPlayCallAnalysis();
    EXPECT_EQ(f.AnalGrid.Visible(), c.grid) << c.state << c.reality << c.shown;
    EXPECT_EQ(f.AnalNotAvailableForInteretPicture.Visible(), c.picture) << c.state << c.reality << c.shown;
    if (c.grid && !c.picture) EXPECT_EQ(f.AnalGrid.TextMatrix(7, 2), "---------------") << c.state;
  }
  league::Rules().AlternateReality = 0;
  p.GameScreenShown = "Y";
  g.IceState = "CONTINUE-BOX";
  f.LineupTab.SetTab(3);
  ShowPlayCallAnalysis();
  EXPECT_EQ(f.AnalGrid.TextMatrix(1, 1), "---------------");
  EXPECT_EQ(f.AnalGrid.TextMatrix(13, 0), "Misc");
  // Columns from a grid 0.6 of the tab wide: 0.32 of it for the labels,
  // 0.23 for each option; the grid then takes the columns' width and 0.3 of
  // row 0's height.
  const ui::Grid& grid = f.AnalGrid;
  const double laid = 0.6 * f.LineupTab.Width();
  EXPECT_EQ(grid.ColWidth(0), static_cast<int>(std::nearbyint(0.32 * laid)));
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(grid.ColWidth(c), static_cast<int>(std::nearbyint(0.23 * laid))) << c;
  double columns = 0;
  for (int c = 0; c < grid.Cols(); ++c) columns += grid.ColWidth(c);
  EXPECT_NEAR(grid.Width(), 0.3 * grid.RowHeight(0) + columns, 1);
  EXPECT_EQ(f.AnalGrid.ColWidth(4), 0);
  EXPECT_EQ(g.SkipShooterList, 0);
  // A wide form, more than 1.66 times as wide as its height + 1, puts nine
  // blanks before every caption, the corner's too.
  struct Wide { double width; bool wide; };
  for (Wide c : {Wide{14940, false}, Wide{14941, true}}) {
    f.SetHeight(8999);
    f.SetWidth(c.width);
    ShowPlayCallAnalysis();
    const std::string pad = c.wide ? "         " : "";
    EXPECT_EQ(f.AnalGrid.TextMatrix(0, 1), pad + "   Balanced") << c.width;
    EXPECT_EQ(f.AnalGrid.TextMatrix(0, 0), pad) << c.width;
  }
  // The analysis and the potential line set the other side by the puck's.
  for (int puck : {1, 2}) {
    g.PuckSide = puck;
    g.OtherSide = puck;
    g.PlayCall = "SAFE";
    ShowPlayCallAnalysis();
    EXPECT_EQ(g.OtherSide, 3 - puck);
    EXPECT_EQ(g.PlayCall, "SAFE");
    g.OtherSide = puck;
    ShowPlayPotential();
    EXPECT_EQ(g.OtherSide, 3 - puck);
  }
}

// The potential line speaks for the side asked to make its changes after it
// lost the puck at a stoppage, in that team's home colours.
TEST_F(OnScreenTest, PotentialLineOfTheSideMakingChanges) {
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  engine::GameState& g = Game();
  auto& teams = league::Teams().LeagueTeams;
  teams[2].HomeForeColor = 16711680, teams[2].HomeBackColor = 16777215;
  g.PlayCallValue = 12.34;
  g.UnitOffense = {0, 6.5, 3.0};
  g.UnitDefense = {0, 0.0, 4.0};
  g.SideWordsA = {0, 0, 2};
  g.PuckSide = 1;
  const std::string own = "Potential 12.3     O-6.5   D-4.0   Fore-2";
  const std::string changes = "Potential 12.3     O-3.0   D-0.0   Fore-0";
  struct Case { const char* state; int boxSide; const char* prompt; const std::string& text; bool colours; };
  for (Case c : {Case{"FACEOFF-CENTER-1", 2, "Faceoff - Lakeport make line changes.", own, false},
                 Case{"CONTINUE-BOX", 1, "Riverton make line changes.", own, false},
                 Case{"CONTINUE-BOX", 2, "Lakeport make line changes and click continue.", own, false},
                 Case{"CONTINUE-BOX", 2, "  Lakeport make line changes.   ", changes, true}}) {
    g.IceState = c.state;
    g.HeldPuckSide = c.boxSide;
    f.PlayCallLabel.SetCaption(c.prompt);
    f.PlayPotentialLabel.SetForeColor(255);
    f.PlayPotentialLabel.SetBackColor(0);
    ShowPlayPotential();
    EXPECT_EQ(f.PlayPotentialLabel.Caption(), c.text) << c.prompt;
    EXPECT_EQ(f.PlayPotentialLabel.ForeColor(), c.colours ? 16711680 : 255) << c.prompt;
    EXPECT_EQ(f.PlayPotentialLabel.BackColor(), c.colours ? 16777215 : 0) << c.prompt;
    EXPECT_EQ(g.OtherSide, 2);
  }
}

TEST_F(OnScreenTest, PenaltyBoxLabelsPlacesAndTheShotsLabelsBound) {
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  engine::GameState& g = Game();
  for (int side = 1; side <= 2; ++side) {
    auto& p = teams::Slots().GamePlayers(side, 1);
    p.ShortName = "Boxed";
    p.TeamCode = static_cast<league::Integer>(side);
    g.InPenaltyBox(side, 1) = 1;
    g.PenaltySeconds(side, 1) = 105;
  }
  f.ClockLabel.Move(6000, 300, 1000, 400);
  // Only the shots labels bound the rows: team names where the labels stand
  // hide none of them.
  f.TeamLabel[1].Move(5000 - 3000, f.IceStatusLabel.Top(), 3000, 300);
  f.TeamLabel[2].Move(7500, f.IceStatusLabel.Top(), 3000, 300);
  ShowPenaltyBox();
  ui::Label& visitor = f.PenaltyBoxLabel[1];
  ui::Label& home = f.PenaltyBoxLabel[11];
  EXPECT_EQ(visitor.Caption(), " Boxed 1:45 ");
  const double vw = visitor.Width(), hw = home.Width();
  EXPECT_DOUBLE_EQ(visitor.Left(), 6000 - 500 - vw);
  EXPECT_DOUBLE_EQ(home.Left(), 6000 + 1500);
  EXPECT_DOUBLE_EQ(visitor.Top(), f.IceStatusLabel.Top());
  struct Case { double shift; bool shown; };
  for (Case c : {Case{0, true}, Case{1, false}}) {
    f.ShotsLabel[1].SetLeft(6000 - 500 - vw - vw - 40 + c.shift);
    f.ShotsLabel[2].SetLeft(7500 + hw + 40 - c.shift);
    ShowPenaltyBox();
    EXPECT_EQ(visitor.Visible(), c.shown) << c.shift;
    EXPECT_EQ(home.Visible(), c.shown) << c.shift;
  }
  // With the photos on, the folder gains its separator.
  league::Settings().ProgramSetup.PenaltyBoxPlayerImages = 1;
  league::Program().PhotoFolder = (root / "PlayerPhotos").string();
  ShowPenaltyBox();
  EXPECT_EQ(league::Program().PhotoFolder, (root / "PlayerPhotos").string() + "\\");
}

TEST_F(OnScreenTest, ShooterPhotoOrLogoOnTheAttemptPictures) {
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  engine::GameState& g = Game();
  g.IceState = "PENALTY-SHOT";
  g.PuckSide = 1;
  g.ShooterSlot = 3;
  WriteBytes(root / "PlayerPhotos" / "Ten.JpEg", 10);
  WriteBytes(root / "PlayerPhotos" / "Eleven.jpg", 11);
  WriteBytes(root / "PlayerPhotos" / "Big.gif", 400);
  const std::string logo = (root / "Logo.gif").string();
  struct Case { const char* photo; bool shooter, copied; };
  // Usable names copy the shootout picture to the penalty-shot one, a photo
  // of more than 10 bytes is loaded; another ending leaves both as they were.
  for (Case c : {Case{"Ten.JpEg", false, true}, Case{"Eleven.jpg", true, true}, Case{"Big.gif", false, false}}) {
    teams::Slots().GamePlayers(1, 3).PhotoFile = c.photo;
    f.TeamImage[1].SetPicture(logo);
    f.PenaltyShotImage.SetPicture("before");
    f.PenaltyShotImage.SetVisible(false);
    f.ShootOutImage.SetHeight(900);
    ShowPenaltyShotPanel();
    const std::string photo = (root / "PlayerPhotos" / c.photo).string();
    EXPECT_EQ(f.ShootOutImage.Picture(), c.shooter ? photo : logo) << c.photo;
    EXPECT_DOUBLE_EQ(f.ShootOutImage.Width(), c.shooter ? 0.666 * 900 : 900) << c.photo;
    EXPECT_EQ(f.PenaltyShotImage.Picture(), c.copied ? f.ShootOutImage.Picture() : "before") << c.photo;
    EXPECT_EQ(f.PenaltyShotImage.Visible(), c.copied) << c.photo;
  }
}

// The attempt locks the calls, captions the goalies' markers by the label
// option (a pulled goalie by his skating rating) and, for a shootout only,
// lays the rounds' grid below the line-change frame.
TEST_F(OnScreenTest, AttemptPanelGoalieCaptionsAndTheShootoutGrid) {
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  engine::GameState& g = Game();
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  g.PuckSide = 1;
  g.ShooterSlot = 3;
  for (int side = 1; side <= 2; ++side) {
    g.OnIce(6, side) = 2;
    league::PlayerRecord& goalie = teams::Slots().GamePlayers(side, 2);
    goalie.FirstName = "Ansel ";
    goalie.LastName = "Voss  ";
    goalie.UniformNumber = "30";
    goalie.ShortName = " Voss ";
    goalie.GoalieRating = side == 1 ? 75 : 100;
    goalie.OffenseRating = 41;
  }
  league::PlayerRecord& shooter = teams::Slots().GamePlayers(1, 3);
  shooter.FirstName = "Brant ";
  shooter.LastName = "Kell ";
  shooter.UniformNumber = "17";
  shooter.ShortName = " Kell ";
  shooter.OffenseRating = 83;
  // The shooter's marker by the same rule, his skating rating and his
  // display name; on the upright rink his caption is not set here.
  struct Case { int labels, vertical, pulled2; const char* visitors; const char* home; const char* shooter; };
  for (Case c : {Case{0, 0, 0, "7.5", "10.0", "8.3"}, Case{0, 0, 1, "7.5", "4.1", "8.3"},
                 Case{1, 0, 0, "AV", "AV", "BK"}, Case{2, 0, 0, "30", "30", "17"}, Case{3, 0, 0, "G", "G", nullptr},
                 Case{4, 0, 0, "AV", "AV", "Kell"}, Case{9, 0, 0, "AV", "AV", "BK"},
                 Case{0, 1, 0, "Voss", "Voss", nullptr}}) {
    SCOPED_TRACE(std::to_string(c.labels) + " " + std::to_string(c.vertical) + " " + std::to_string(c.pulled2));
    setup.HorizontalPlayerLabels = static_cast<league::Byte>(c.labels);
    setup.VerticalRink = static_cast<league::Byte>(c.vertical);
    g.PlaySideTable[2] = c.pulled2;
    g.IceState = "PENALTY-SHOT";
    f.CPUCommand.SetEnabled(true);
    f.ContinueCommand.SetEnabled(true);
    f.TimeoutCommand.SetEnabled(true);
    f.oLab[1].SetCaption("before");
    ShowPenaltyShotPanel();
    if (c.shooter) EXPECT_EQ(f.oLab[1].Caption(), c.shooter);
    // Centred on the rink: half its width less half the marker's, half its height.
    EXPECT_DOUBLE_EQ(f.oLab[1].Left(), f.IcePicture.ScaleWidth() / 2 - f.oLab[1].Width() / 2);
    EXPECT_DOUBLE_EQ(f.oLab[1].Top(), f.IcePicture.ScaleHeight() / 2);
    EXPECT_FALSE(f.CPUCommand.Enabled());
    EXPECT_FALSE(f.ContinueCommand.Enabled());
    EXPECT_FALSE(f.TimeoutCommand.Enabled());
    EXPECT_EQ(f.oLab[6].Caption(), c.visitors);
    EXPECT_EQ(f.oLab[12].Caption(), c.home);
  }
  g.PlaySideTable[2] = 0;
  setup.VerticalRink = 0;
  // A penalty shot stops before the grid; a shootout round shows it.
  f.LineChangeFrame.Move(2000, 3000, 4000, 1500);
  f.ShootOutGrid.Move(10, 20);
  f.ShootOutGrid.SetVisible(false);
  f.PlayPotentialLabel.SetVisible(true);
  ShowPenaltyShotPanel();
  EXPECT_FALSE(f.ShootOutGrid.Visible());
  EXPECT_DOUBLE_EQ(f.ShootOutGrid.Left(), 10);
  EXPECT_TRUE(f.PlayPotentialLabel.Visible());
  g.IceState = "SHOOTOUT";
  g.ShootoutRound = 1;
  f.oLab[1].SetVisible(false);
  ShowPenaltyShotPanel();
  EXPECT_TRUE(f.oLab[1].Visible());  // shown again after the markers' redraw
  EXPECT_TRUE(f.ShootOutGrid.Visible());
  EXPECT_DOUBLE_EQ(f.ShootOutGrid.Left(), 2000 + 1050);
  EXPECT_DOUBLE_EQ(f.ShootOutGrid.Top(), 3000 + 900);
  EXPECT_FALSE(f.PlayPotentialLabel.Visible());
}

TEST_F(OnScreenTest, MarkerPhotoBaseSizeAndTheSidesUniform) {
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  engine::GameState& g = Game();
  g.IceState = "OFFENSE-ZONE";
  g.PendingAction = "NONE";
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.VerticalRink = 0;
  f.oLab[1].SetHeight(285);
  f.oLab[1].SetVisible(true);
  league::Program().PhotoFolder = (root / "PlayerPhotos").string();
  // 285 x 1.1 = 313.5 is kept as 314 before the size's factor.
  struct Case { int size; int width, height; };
  for (Case c : {Case{0, 314, 471}, Case{1, 377, 566}, Case{2, 471, 706}}) {
    setup.PhotoSize[0] = static_cast<league::Byte>(c.size);
    ShowMarkerPictures(1, 1, 1, 1);
    EXPECT_EQ(View().PhotoBaseWidth, c.width) << c.size;
    EXPECT_EQ(View().PhotoBaseHeight, c.height) << c.size;
  }
  EXPECT_EQ(league::Program().PhotoFolder, (root / "PlayerPhotos").string() + "\\");
  // A side's uniform leaves its team the current one.
  league::Program().CurrentTeam = 5;
  ShowGameUniforms(2);
  EXPECT_EQ(league::Program().CurrentTeam, 2);
  ShowGameUniforms(1);
  EXPECT_EQ(league::Program().CurrentTeam, 1);
}

TEST_F(OnScreenTest, CoachShadowListsOfferAvailablePlayers) {
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  engine::GameState& g = Game();
  league::Program().SideControl = {"C", "C", "H"};
  g.PuckSide = 2;
  g.StrategyOptionC[2] = 3;
  struct P { int side, slot; const char* name; int flag; };  // flag: position 1..5
  for (P p : {P{1, 1, "Zed", 2}, P{1, 2, "Abe", 1}, P{1, 3, "Dee", 4}, P{1, 4, "Hurt", 3}, P{1, 5, "Gus", 5},
              P{2, 1, "Own", 4}, P{2, 2, "Net", 5}}) {
    auto& r = teams::Slots().GamePlayers(p.side, p.slot);
    r.ShortName = p.name;
    r.TeamCode = static_cast<league::Integer>(p.side);
    r.PositionFlags[p.flag] = 1;
  }
  teams::Slots().GamePlayers(1, 4).InjuryReturnMonth = 2;
  g.ShadowOffenseSlot(2, 1) = 2;  // stored pairing: Abe
  f.Show();
  ShowCoachSettings();
  ui::ComboBox& offense = f.ShadowOffenseList[1];
  ASSERT_EQ(offense.ListCount(), 3);
  EXPECT_EQ(offense.List(1), "Abe LW");
  EXPECT_EQ(offense.List(2), "Zed C");
  EXPECT_EQ(offense.ListIndex(), 1);
  EXPECT_EQ(View().ShadowOpponentSlots[1], 2);
  EXPECT_EQ(f.ShadowDefenseList[1].ListCount(), 2);  // the goalie is in neither list
  EXPECT_EQ(f.ShadowDefenseList[1].List(1), "Own D");
  EXPECT_EQ(g.ShadowOffenseSlot(2, 1), 2);
  EXPECT_EQ(View().CoachPanelSide, 2);
  f.Hide();
}

class EditorTest : public OnScreenTest {};

TEST_F(EditorTest, LocationCodesAndListLine) {
  struct Case { double left, top; int code; };
  for (Case c : {Case{3000, 1000, 2}, Case{1000, 2000, 4}, Case{6000, 500, 1}, Case{3000, 2000, 3},
                 Case{3000, 3000, 4}, Case{3000, 5000, 5},
                 // at each line: behind 855, box sides 1350 and 5310 and bottom 1575, in 2655, mid 4185
                 Case{3000, 855, 2}, Case{3000, 854, 1}, Case{1350, 1000, 3}, Case{1351, 1000, 2},
                 Case{5310, 1000, 3}, Case{5309, 1000, 2}, Case{1349, 2000, 4}, Case{5311, 2000, 4},
                 Case{3000, 1575, 3}, Case{3000, 1574, 2}, Case{3000, 2655, 4}, Case{3000, 2654, 3},
                 Case{3000, 4185, 5}, Case{3000, 4184, 4}}) {
    EXPECT_EQ(ShooterLocationCode(c.left, c.top), c.code) << c.left << "," << c.top;
  }
  league::IceDisplayRecord d;
  d.DisplayZone = "OFFENSE";
  d.DisplayManpower = "5-4";
  d.DisplayPuckCarrier = 2;
  d.DisplayFlags[2] = 3;
  d.DisplayForecheckers = 2;
  d.DisplayShotQuality = 1;
  d.DisplayUsage = 2;
  EXPECT_EQ(SavedDisplayLine(d), " OFFENSE  5-4    C-In   Fore: 2 Shot: Good      Very Rare");
}

TEST_F(EditorTest, SavingKeepsOtherDisplaysAndTheListSetsTheVisitorsForecheck) {
  league::IceDisplayTable& t = league::SavedIceDisplays();
  t.IceDisplaysCount = 1;
  t.IceDisplays[1].DisplayInUse = 1;
  t.IceDisplays[1].DisplayZone = "DEFENSE";
  t.IceDisplays[1].DisplayPuckCarrier = 1;
  Game().SideWordsA[1] = 3;
  QvaaaaDisplayTestArea editor;
  editor.Load();
  editor.Show();
  // Each showing sets none, then selects "0-Forechecks", whose click gives 1.
  EXPECT_EQ(Game().SideWordsA[1], 1);
  editor.ForecheckersList.SetListIndex(2);
  EXPECT_EQ(Game().SideWordsA[1], 3);
  editor.IceStatusList.SetListIndex(3);  // 4-5: the centre is hidden, still stored
  editor.oLab_MouseDown(1, 0, 0);
  editor.IceImage_DragDrop(3000, 900);
  editor.SaveDisplayCommand_Click();
  ASSERT_EQ(t.IceDisplaysCount, 2);
  EXPECT_EQ(league::Trim(t.IceDisplays[1].DisplayZone.str()), "OFFENSE");
  EXPECT_EQ(league::Trim(t.IceDisplays[2].DisplayZone.str()), "DEFENSE");
  EXPECT_EQ(t.IceDisplays[1].DisplayForecheckers, 2);
  EXPECT_EQ(t.IceDisplays[1].DisplayManpower.str(), "4-5");
  EXPECT_EQ(editor.SavedDisplayList.ListIndex(), 0);
  EXPECT_EQ(Game().SideWordsA[1], 3);
  EXPECT_GT(t.IceDisplays[1].AttackX[2], 0);

  // Only the right edge is tested: a marker whose right side reaches the
  // window's edge can be saved, one unit past it cannot; past the left or
  // the top edge it can.
  const double w = editor.IcePicture.Width(), mw = editor.oLab[1].Width();
  struct Case { double left, top; bool enabled; };
  for (Case c : {Case{w - mw, 900, true}, Case{w - mw + 1, 900, false}, Case{-500, -300, true}}) {
    editor.oLab[3].Move(c.left, c.top);
    editor.SetLocations();
    EXPECT_EQ(editor.SaveDisplayCommand.Enabled(), c.enabled) << c.left << "," << c.top;
  }
  editor.oLab[3].Move(w - mw + 1, 900);
  editor.SetLocations();
  editor.SaveDisplayCommand_Click();
  EXPECT_EQ(t.IceDisplaysCount, 2);
  editor.Hide();
}

// The same placement saved twice is two displays, each selected where the
// order by zone and carrier put it; a "SHOOTER" display opens on
// "OFFENSE"; deleting needs a selected line.
TEST_F(EditorTest, SavingTwiceSelectingAndDeleting) {
  league::IceDisplayTable& t = league::SavedIceDisplays();
  t.IceDisplaysCount = 2;
  for (int i : {1, 2}) {
    t.IceDisplays[i].DisplayInUse = 1;
    t.IceDisplays[i].DisplayPuckCarrier = 1;
    t.IceDisplays[i].DisplayManpower = "5-5";
  }
  t.IceDisplays[1].DisplayZone = "OFFENSE";
  t.IceDisplays[2].DisplayZone = "DEFENSE";
  QvaaaaDisplayTestArea editor;
  editor.Load();
  editor.Show();
  editor.PlayboxList.SetListIndex(1);  // NEUTRAL, carrier 2-C: between the two
  editor.SaveDisplayCommand_Click();
  ASSERT_EQ(t.IceDisplaysCount, 3);
  EXPECT_EQ(editor.SavedDisplayList.ListIndex(), 1);
  editor.SaveDisplayCommand_Click();
  ASSERT_EQ(t.IceDisplaysCount, 4);
  EXPECT_EQ(league::Trim(t.IceDisplays[2].DisplayZone.str()), "NEUTRAL");
  EXPECT_EQ(league::Trim(t.IceDisplays[3].DisplayZone.str()), "NEUTRAL");
  EXPECT_EQ(editor.SavedDisplayList.ListIndex(), 2);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(t.IceDisplays[i].LastSaved, 0) << i;

  t.IceDisplays[1].DisplayZone = "SHOOTER";
  editor.PlayboxList.SetListIndex(2);
  editor.SavedDisplayList.SetListIndex(0);
  EXPECT_EQ(editor.PlayboxList.ListIndex(), 0);

  editor.SavedDisplayList.SetListIndex(-1);
  const int beeps = host.beeps;
  editor.DeleteCommand_Click();
  EXPECT_EQ(host.beeps, beeps + 1);
  EXPECT_EQ(t.IceDisplaysCount, 4);
  editor.SavedDisplayList.SetListIndex(2);
  editor.DeleteCommand_Click();
  EXPECT_EQ(t.IceDisplaysCount, 3);
  EXPECT_EQ(editor.SavedDisplayList.ListCount(), 3);
  editor.Hide();
}

// The markers are placed over the stock upright rink of the rink folder.
TEST_F(EditorTest, TheRinkWindowShowsTheUprightRink) {
  const std::filesystem::path rinks = root / "Rinks";
  std::filesystem::create_directories(rinks);
  std::ofstream(rinks / "VZ Rink.bmp") << "BM rink";
  league::Program().RinkFolder = rinks.string();
  QvaaaaDisplayTestArea editor;
  editor.Load();
  editor.Show();
  EXPECT_EQ(editor.IceImage.Picture(), (rinks / "VZ Rink.bmp").string());
  EXPECT_DOUBLE_EQ(editor.IceImage.Height(), editor.IcePicture.Width() * 200 / 85);
  editor.Hide();
}

TEST_F(EditorTest, AFullTableRefusesWithAMessage) {
  league::IceDisplayTable& t = league::SavedIceDisplays();
  t.IceDisplaysCount = league::kMaxIceDisplays;
  QvaaaaDisplayTestArea editor;
  editor.Load();
  editor.Show();
  editor.SaveDisplayCommand_Click();
  EXPECT_EQ(t.IceDisplaysCount, league::kMaxIceDisplays);
  ASSERT_FALSE(host.messages.empty());
  EXPECT_NE(host.messages.back().prompt.find("full"), std::string::npos);
  editor.Hide();
}

}  // namespace
}  // namespace gamescreen
