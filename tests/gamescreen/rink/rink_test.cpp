#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "gamescreen/rink/rink.h"
#include "gamescreen/video/audio_fixture.h"
#include "gamescreen/view_state.h"
#include "league/dice.h"
#include "league/setup_file.h"
#include "support/fixture.h"

namespace gamescreen {
namespace {

class RinkTest : public testing_support::ProgramTest {
 protected:
  // A rink 9000 x 4500 with 600 x 300 markers and a 150 x 150 puck.
  RinkScene Scene(double w = 9000, double h = 4500) {
    RinkScene s;
    s.W = s.IW = w;
    s.H = s.IH = h;
    s.FrameBorder = 15;
    for (int k = 0; k <= 12; ++k) s.Markers[k].Width = 600, s.Markers[k].Height = 300;
    s.Puck.Width = s.Puck.Height = 150;
    s.Lamp.Width = s.Lamp.Height = 100;
    return s;
  }
  engine::GameState& g = engine::Game();
  ViewState& v = View();
};

TEST_F(RinkTest, CentreFaceoffFormation) {
  g.IceState = "FACEOFF-CENTER-1";
  RinkScene s = Scene();
  ASSERT_TRUE(PlaceMarkersHorizontal(s));
  EXPECT_EQ(v.CenterX, 4500);
  EXPECT_EQ(v.ZoneLine[1], 3060);
  EXPECT_EQ(v.ZoneLine[2], 5715);
  struct Want { int marker; double left, top; };
  for (Want w : {Want{2, 3555, 2055}, Want{8, 4905, 2055}, Want{1, 3555, 1245}, Want{3, 3555, 2865},
                 Want{4, 3660, 1650}, Want{5, 3660, 2460}, Want{11, 5115, 1650}, Want{10, 5115, 2460}}) {
    EXPECT_DOUBLE_EQ(s.Markers[w.marker].Left, w.left) << w.marker;
    EXPECT_DOUBLE_EQ(s.Markers[w.marker].Top, w.top) << w.marker;
  }
  // The puck on the dot; frames about their labels.
  EXPECT_DOUBLE_EQ(s.Puck.Left, 4455);
  EXPECT_DOUBLE_EQ(s.Frames[2].Left, 3555 - 15);
  EXPECT_DOUBLE_EQ(s.Frames[2].Width, 630);
}

TEST_F(RinkTest, FaceoffVariantsAndTaker) {
  // Neutral-zone dot on the right and lower side; the last digit does not matter.
  g.IceState = "FACEOFF-NEUTRAL-2-1";
  g.PlayLane = 2;
  RinkScene s = Scene();
  PlaceMarkersHorizontal(s);
  EXPECT_DOUBLE_EQ(v.FaceoffPointX, 9000 * 0.615);
  EXPECT_DOUBLE_EQ(v.FaceoffPointY, 4500 * 0.727);

  // The left wing takes the draw: he stands where the centre would.
  g.IceState = "FACEOFF-CENTER-1";
  RinkScene plain = Scene();
  PlaceMarkersHorizontal(plain);
  g.FaceoffTakerPosition[1] = 1;
  RinkScene swapped = Scene();
  PlaceMarkersHorizontal(swapped);
  EXPECT_DOUBLE_EQ(swapped.Markers[1].Left, plain.Markers[2].Left);
  EXPECT_DOUBLE_EQ(swapped.Markers[1].Top, plain.Markers[2].Top);
  EXPECT_DOUBLE_EQ(swapped.Markers[2].Top, plain.Markers[1].Top);
}

// The defensive-zone draw on a 9000 x 4500 rink, 600 x 300 markers, a
// 150 x 150 puck: goalies at Left 735 (510 with names) and 7965, Top 2100.
TEST_F(RinkTest, DefensiveZoneFaceoffVariants) {
  struct Want { int marker; double left, top; };
  struct Case { const char* state; int lane, names; std::vector<Want> want; };
  const Case cases[] = {
      {"FACEOFF-DEFENSE-1-1", 1, 0,
       {{2, 513, 945}, {8, 1863, 945}, {1, 513, 135}, {5, 513, 1755}, {4, 735, 945}, {3, 513, 2100},
        {9, 1863, 135}, {7, 1863, 1755}, {11, 2430, 135}, {10, 2430, 1755}}},
      {"FACEOFF-DEFENSE-1-1", 1, 1, {{5, 513, 1305}, {4, 150, 495}, {3, 513, 1650}, {11, 2430, 135}}},
      {"FACEOFF-DEFENSE-1-2", 2, 0,
       {{2, 513, 3226.5}, {8, 1863, 3226.5}, {3, 513, 4036.5}, {4, 513, 2416.5}, {5, 735, 3226.5},
        {1, 513, 2100}, {9, 1863, 2416.5}, {7, 1863, 4036.5}, {11, 2430, 2416.5}, {10, 2430, 4036.5}}},
      {"FACEOFF-DEFENSE-2-1", 1, 0,
       {{2, 6678, 945}, {8, 8028, 945}, {1, 6678, 135}, {3, 6678, 1755}, {4, 6300, 135}, {5, 6300, 1755},
        {9, 8028, 135}, {10, 8028, 1755}, {7, 8028, 2100}, {11, 7965, 945}}},
      {"FACEOFF-DEFENSE-2-1", 1, 1, {{4, 5700, 135}, {10, 7668, 1455}, {7, 8028, 1650}, {11, 8265, 1395}}},
      {"FACEOFF-DEFENSE-2-2", 2, 0,
       {{2, 6678, 3226.5}, {8, 8028, 3226.5}, {1, 6678, 2416.5}, {3, 6678, 4036.5}, {4, 5778, 2416.5},
        {5, 5778, 4036.5}, {11, 8028, 2416.5}, {7, 8028, 4036.5}, {9, 8028, 2100}, {10, 7965, 3226.5}}},
      // Another board side or end: the centres move, the others stay.
      {"FACEOFF-DEFENSE-1-1", 3, 0, {{2, 513, 945}, {8, 1863, 945}, {1, 0, 0}, {11, 0, 0}}},
      {"FACEOFF-DEFENSE-3-1", 1, 0, {{2, 513, 945}, {1, 0, 0}, {10, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " lane " + std::to_string(c.lane) + " names " + std::to_string(c.names));
    g.IceState = c.state;
    g.PlayLane = c.lane;
    v.NameLabelMode = c.names;
    RinkScene s = Scene();
    ASSERT_TRUE(PlaceMarkersHorizontal(s));
    EXPECT_DOUBLE_EQ(s.Markers[6].Left, c.names == 1 ? 510 : 735);
    for (const Want& w : c.want) {
      EXPECT_DOUBLE_EQ(s.Markers[w.marker].Left, w.left) << w.marker;
      EXPECT_DOUBLE_EQ(s.Markers[w.marker].Top, w.top) << w.marker;
    }
  }
  // Names on: the centre-draw defencemen stand on the blue lines.
  g.IceState = "FACEOFF-CENTER-1";
  v.NameLabelMode = 1;
  RinkScene s = Scene();
  PlaceMarkersHorizontal(s);
  for (int k : {4, 5}) EXPECT_DOUBLE_EQ(s.Markers[k].Left, 3060) << k;
  for (int k : {10, 11}) EXPECT_DOUBLE_EQ(s.Markers[k].Left, 5715) << k;
  v.NameLabelMode = 0;
}

// Names shown: no jitter and no cell snapping, so the state's formation
// shows plainly. Every position at PosY 0.5, each on its own row; the
// visitors have the puck.
TEST_F(RinkTest, DefendersShiftTowardsTheAttackBySituation) {
  g.PuckSide = 1, g.OtherSide = 2;
  v.NameLabelMode = 1;
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 6; ++k) FormationX()(side, k) = 0.05 + 0.2 * (k - 1), FormationY()(side, k) = 0.5;
  struct Case { const char* state; double attacker, forward, defence; };
  // LH 300: each shift 450, the anchor 120 back.
  for (Case c : {Case{"NEUTRAL-ZONE", 4455 - 120, 4455 + 450 - 120, 4455 + 900 - 120},
                 Case{"DEFENSE-ZONE", 1890 - 120, 1890 + 450 - 120, 1890 + 900 - 120},
                 Case{"OFFENSE-ZONE", 6300 - 120, 6300 - 120, 6300 - 120},
                 Case{"OFFENSE-SHOOTER", 6300 - 120, 6300 + 450 - 120, 6300 + 450 - 120}}) {
    g.IceState = c.state;
    RinkScene s = Scene();
    PlaceMarkersHorizontal(s);
    for (int k = 1; k <= 5; ++k) {
      EXPECT_DOUBLE_EQ(s.Markers[k].Left, c.attacker) << c.state << " " << k;
      EXPECT_DOUBLE_EQ(s.Markers[6 + k].Left, k >= 4 ? c.defence : c.forward) << c.state << " " << k;
    }
  }
  v.NameLabelMode = 0;
}

TEST_F(RinkTest, HeldMarkersAndLockedLayout) {
  g.IceState = "FACEOFF-CENTER-1";
  engine::ShownGame().HoldMarkers = 1;
  RinkScene s = Scene();
  s.Lamp.Left = 77;
  EXPECT_FALSE(PlaceMarkersHorizontal(s));
  EXPECT_DOUBLE_EQ(s.Lamp.Left, 77);

  engine::ShownGame().HoldMarkers = 0;
  league::Settings().ProgramSetup.FixedPlayerDisplayLocations = 1;
  for (const char* state : {"OFFENSE-ZONE", "FACEOFF-DEFENSE-1-1"}) {
    g.IceState = state;
    RinkScene locked = Scene();
    PlaceMarkersHorizontal(locked);
    EXPECT_DOUBLE_EQ(locked.Markers[2].Left, 4500 - 900) << state;
    EXPECT_DOUBLE_EQ(locked.Markers[2].Top, 2100) << state;
    EXPECT_DOUBLE_EQ(locked.Markers[11].Left, 5715 + 900) << state;
  }
  EXPECT_DOUBLE_EQ(v.FaceoffPointX, 4500);  // the puck sits at centre ice
}

TEST_F(RinkTest, OpenPlayKeepsInsideAndPlacesPulledGoalie) {
  g.IceState = "OFFENSE-ZONE";
  g.PuckSide = 1;
  g.OtherSide = 2;
  for (int k = 1; k <= 6; ++k) FormationX()(1, k) = 0.5, FormationY()(1, k) = 0.0;
  RinkScene s = Scene();
  PlaceMarkersHorizontal(s);
  for (int k = 1; k <= 5; ++k) EXPECT_LE(s.Markers[k].Left, 9000 - 600 - 40) << k;
  EXPECT_DOUBLE_EQ(s.Markers[6].Left, v.GoalieMarkerLeft[1]);  // goalie stays in net

  g.PlaySideTable[1] = 1;
  RinkScene pulled = Scene();
  PlaceMarkersHorizontal(pulled);
  EXPECT_GT(pulled.Markers[6].Left, 4500);  // placed as a skater, at the attacked end
}

TEST_F(RinkTest, BoardSideByTheGamesDieAndJitterFromTheScreens) {
  // A play that left no board side: RandomInt(2) of the game's dice, kept.
  g.IceState = "FACEOFF-NEUTRAL-2-1";
  g.PlayLane = 0;
  {
    league::ScriptedRandom dice{0.9f};
    RinkScene s = Scene();
    PlaceMarkersHorizontal(s);
    EXPECT_EQ(dice.Used(), 1u);
    EXPECT_EQ(g.PlayLane, 2);
    EXPECT_DOUBLE_EQ(v.FaceoffPointX, 9000 * 0.615);
    EXPECT_DOUBLE_EQ(v.FaceoffPointY, 4500 * 0.727);
  }
  {
    league::ScriptedRandom dice{0.1f};
    g.PlayLane = 0;
    RinkScene s = Scene();
    PlaceMarkersHorizontal(s);
    EXPECT_EQ(g.PlayLane, 1);
    EXPECT_DOUBLE_EQ(v.FaceoffPointY, 4500 * 0.22);
    // A side already set draws nothing.
    PlaceMarkersHorizontal(s);
    EXPECT_EQ(dice.Used(), 1u);
  }
}

// The formation's jitter is the screen's own; a marker sent to a taken
// point of the grid searches with the game's dice.
TEST_F(RinkTest, OnlyTheGridSearchRollsTheGamesDice) {
  g.IceState = "DEFENSE-ZONE";
  g.PlayResult = "SHOT";  // no turnover and a board side: both are the game's dice too
  g.PlayLane = 1;
  g.PlayStep = 2;
  for (int names : {1, 0}) {
    SCOPED_TRACE(names);
    v.NameLabelMode = names;
    league::SeedRandom(5);
    const float before = league::RandomDraw();
    league::SeedRandom(5);
    RinkScene s = Scene();
    PlaceMarkersHorizontal(s);  // every formation entry 0: the markers meet on one point
    if (names == 1)
      EXPECT_EQ(league::RandomDraw(), before);
    else
      EXPECT_NE(league::RandomDraw(), before);
  }
}

TEST_F(RinkTest, TurnoverPushAndNameRows) {
  // Names on the markers: no grid and no jitter, so only the push differs.
  g.IceState = "DEFENSE-ZONE";
  g.PuckSide = 1;
  g.OtherSide = 2;
  g.PlayStep = 2;
  v.NameLabelMode = 1;
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 5; ++k) FormationX()(side, k) = 0.1 + 0.15 * (k - 1) + 0.05 * (side - 1), FormationY()(side, k) = 0.5;
  auto place = [&](const char* result) {
    g.PlayResult = result;
    g.PlayLane = 1;
    league::ScriptedRandom dice(std::vector<float>(40, 0.0f));  // every game die shows 1
    RinkScene s = Scene();
    PlaceMarkersHorizontal(s);
    // Four dice a marker after a turnover, none otherwise.
    EXPECT_EQ(dice.Used(), std::string(result) == "TO" && g.PlayStep != 6 ? 40u : 0u) << result;
    return s;
  };
  RinkScene still = place("SHOT"), pushed = place("TO");
  for (int m : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11}) {
    EXPECT_DOUBLE_EQ(pushed.Markers[m].Left - still.Markers[m].Left, 300 + 2) << m;
    // Rows: even for the side with the puck, odd for the other.
    int row = static_cast<int>(std::lround((still.Markers[m].Top + 0.4 * 300) / (0.05 * 4500)));
    EXPECT_EQ(row % 2, m <= 6 ? 0 : 1) << m;
  }
  g.PlayStep = 6;  // the goalie's play: nothing moves
  RinkScene goalie = place("TO");
  EXPECT_DOUBLE_EQ(goalie.Markers[2].Left, still.Markers[2].Left);
}

TEST_F(RinkTest, MarkerGridSnapsAndSearches) {
  RinkScene s = Scene(1400, 800);
  // Net point (4, 14), all free: row 3, column 14, at X = W without pull.
  v.RinkX = 1400, v.RinkY = 400;
  SnapMarkerToGrid(s);
  EXPECT_EQ(v.RinkX, 1400);
  EXPECT_EQ(v.RinkY, 300);
  EXPECT_EQ(v.MarkerGrid(3, 14), 1);
  // Column 14 full: column 12 row 4, pulled half a marker to the centre.
  for (int r : {3, 5, 2, 6, 1, 7, 0, 8}) v.MarkerGrid(r, 14) = 1;
  v.RinkX = 1400, v.RinkY = 400;
  SnapMarkerToGrid(s);
  EXPECT_EQ(v.RinkX, 1200 - 300);
  EXPECT_EQ(v.RinkY, 400);
  // A free point in column 1 is pulled a whole marker.
  v.RinkX = 100, v.RinkY = 0;
  SnapMarkerToGrid(s);
  EXPECT_EQ(v.RinkX, 100 + 600);
  // Names on the markers: nothing changes.
  v.NameLabelMode = 1;
  v.RinkX = 123, v.RinkY = 456;
  SnapMarkerToGrid(s);
  EXPECT_EQ(v.RinkX, 123);
  EXPECT_EQ(v.RinkY, 456);
}

TEST_F(RinkTest, MarkerGridFullGivesUpAfterItsTries) {
  RinkScene s = Scene(1400, 800);
  v.MarkerGrid.Fill(1);
  v.RinkX = 700, v.RinkY = 400;
  // 1001 tries: two dice each, and four more for every band above 20, 40,
  // 80, 120, 200 and 300 tries.
  int draws = 0;
  for (int n = 1; n <= 1001; ++n) {
    draws += 2;
    for (int band : {20, 40, 80, 120, 200, 300})
      if (n > band) draws += 4;
  }
  ASSERT_EQ(draws, 22986);
  league::ScriptedRandom dice(std::vector<float>(static_cast<std::size_t>(draws), 0.0f));
  SnapMarkerToGrid(s);  // returns although every point is taken
  EXPECT_EQ(dice.Used(), static_cast<std::size_t>(draws));
  EXPECT_EQ(v.RinkX, 700);  // every offset 0: the anchor, taken
  EXPECT_EQ(v.RinkY, 400);
  for (int r = 0; r <= 8; ++r)
    for (int c = 0; c <= 14; ++c) EXPECT_EQ(v.MarkerGrid(r, c), 1);
}

// A taken anchor: the first twenty tries move only up or down a row, the
// twenty-first may move a column too; every roll is the game's.
TEST_F(RinkTest, MarkerGridSearchWidensAfterTwentyTries) {
  RinkScene s = Scene(1400, 800);
  for (int r : {3, 4, 5}) v.MarkerGrid(r, 7) = 1;  // the anchor and both rows beside it
  std::vector<float> script;
  for (int n = 1; n <= 20; ++n)
    for (float d : {Face(2, 2), Face(1, 2)}) script.push_back(d);  // row + 1: taken
  // Try 21: the first row roll, then the band's row and column rolls.
  for (float d : {Face(2, 2), Face(2, 2), Face(1, 2), Face(2, 2), Face(2, 2), Face(1, 2)}) script.push_back(d);
  league::ScriptedRandom dice(script);
  v.RinkX = 700, v.RinkY = 400;
  SnapMarkerToGrid(s);
  EXPECT_EQ(dice.Used(), 46u);
  EXPECT_EQ(v.RinkY, 300);   // row 3 (row offset -1)
  EXPECT_EQ(v.RinkX, 800);   // column 8 (column offset +1)
  EXPECT_EQ(v.MarkerGrid(3, 8), 1);
}

// Rounding to the lattice: a half goes to the right-hand or lower point;
// spots off the picture go to its edge rows and columns. Names on the
// markers leave the grid and the marker width alone.
TEST_F(RinkTest, MarkerGridRoundsHalvesUpAndClampsToTheEdges) {
  RinkScene s = Scene(1400, 800);
  struct Case { long x, y; int row, col; };
  // Points are 100 apart across and 100 down; (350, 250) lies half-way.
  for (Case c : {Case{350, 250, 3, 4}, Case{349, 249, 2, 3}, Case{-500, -70, 0, 0}, Case{2000, 1500, 8, 14},
                 Case{700, 800, 8, 7}}) {
    v.MarkerGrid.Fill(0);
    v.RinkX = c.x, v.RinkY = c.y;
    SnapMarkerToGrid(s);
    EXPECT_EQ(v.MarkerGrid(c.row, c.col), 1) << c.x << "," << c.y;
    EXPECT_EQ(v.RinkY, c.row * 100) << c.x << "," << c.y;
  }
  // The same spot twice without clearing: the second marker goes elsewhere.
  v.MarkerGrid.Fill(0);
  v.RinkX = 700, v.RinkY = 400;
  SnapMarkerToGrid(s);
  const long x1 = v.RinkX, y1 = v.RinkY;
  v.RinkX = 700, v.RinkY = 400;
  SnapMarkerToGrid(s);
  EXPECT_TRUE(v.RinkX != x1 || v.RinkY != y1);

  v.MarkerGrid.Fill(0);
  v.MarkerWidth = 77;
  v.NameLabelMode = 1;
  v.RinkX = 700, v.RinkY = 400;
  SnapMarkerToGrid(s);
  EXPECT_EQ(v.MarkerWidth, 77);
  for (int r = 0; r <= 8; ++r)
    for (int c = 0; c <= 14; ++c) EXPECT_EQ(v.MarkerGrid(r, c), 0);
}

// The upright rink's goalies by situation, the faceoff mirror, the home
// side's 40 lower, the held placement, the extra attacker hidden at a shot
// and the skaters kept inside the picture (r = 0.602 throughout).
TEST_F(RinkTest, UprightRinkGoaliesBySituationAndSkatersInside) {
  const double W = 4000, H = 6020;
  auto place = [&](const char* state, int puck) {
    g.IceState = v.DisplayState = state;
    g.PuckSide = puck;
    g.OtherSide = 3 - puck;
    for (int side = 1; side <= 2; ++side)
      for (int p = 1; p <= 6; ++p) FormationX()(side, p) = 0.5, FormationY()(side, p) = 0.5;
    FormationX()(2, 1) = 0.3, FormationY()(2, 1) = 0.25;
    RinkScene s = Scene(W, H);
    s.IH = 10000;
    PlaceMarkersVertical(s);
    return s;
  };
  RinkScene faceoff = place("FACEOFF-DEFENSE-1-2", 2);
  EXPECT_DOUBLE_EQ(faceoff.Markers[6].Top, 0.09 * H);
  EXPECT_DOUBLE_EQ(faceoff.Markers[6].Left, W / 2 - 300);
  EXPECT_DOUBLE_EQ(faceoff.Markers[12].Top, 9999 * H);
  EXPECT_DOUBLE_EQ(faceoff.Markers[7].Left, 0.7 * W - 600);
  EXPECT_DOUBLE_EQ(faceoff.Markers[7].Top, 0.25 * H);  // no offset at a faceoff

  RinkScene centre = place("FACEOFF-CENTER-1", 1);
  EXPECT_DOUBLE_EQ(centre.Markers[6].Top, 9999 * H);
  EXPECT_DOUBLE_EQ(centre.Markers[12].Top, 9999 * H);

  RinkScene home = place("OFFENSE-ZONE", 2);
  EXPECT_DOUBLE_EQ(home.Markers[6].Top, RoundHalfEven(0.12 * H - 300));
  EXPECT_DOUBLE_EQ(home.Markers[12].Top, RoundHalfEven(9999 * H - 300));
  EXPECT_DOUBLE_EQ(home.Markers[7].Left, 0.3 * W);
  EXPECT_DOUBLE_EQ(home.Markers[7].Top, RoundHalfEven(0.25 * H - 300) + 40);
  EXPECT_DOUBLE_EQ(home.Markers[1].Top, RoundHalfEven(0.5 * H - 300) + 40);

  // A visitors' skater at depth 0 is drawn at the bottom edge: kept 20
  // inside it; one drawn 300 above the picture comes down to 20.
  g.IceState = v.DisplayState = "OFFENSE-ZONE";
  g.PuckSide = 1, g.OtherSide = 2;
  FormationY()(1, 1) = 0, FormationY()(1, 2) = 1 + 300 / H, FormationY()(1, 3) = 321 / H;
  RinkScene inside = Scene(W, H);
  inside.IH = 10000;
  PlaceMarkersVertical(inside);
  EXPECT_DOUBLE_EQ(inside.Markers[1].Top, H - 300 - 20);
  EXPECT_DOUBLE_EQ(inside.Markers[2].Top, 20);
  EXPECT_DOUBLE_EQ(inside.Markers[3].Top, 5699);  // one inside the bound: as drawn

  // The extra attacker of the side in possession at a shot: hidden unless
  // he takes it; his frame keeps the visibility he had.
  g.PlaySideTable[1] = 1;
  for (int step : {2, 6}) {
    g.PlayStep = step;
    RinkScene shot = place("OFFENSE-SHOOTER", 1);
    EXPECT_EQ(shot.Markers[6].Visible, step == 6) << step;
    EXPECT_TRUE(shot.Frames[6].Visible) << step;
  }
  g.PlaySideTable[1] = 0;

  // Held for a lineup-tab redraw: nothing moves or hides, the zone mark stays.
  engine::ShownGame().HoldMarkers = 1;
  v.LastDrawnZone = "";
  g.IceState = v.DisplayState = "NEUTRAL-ZONE";
  RinkScene held = Scene(W, H);
  held.Frames[3].Visible = true;
  held.Markers[3].Left = 123;
  PlaceMarkersVertical(held);
  EXPECT_DOUBLE_EQ(held.Markers[3].Left, 123);
  EXPECT_TRUE(held.Frames[3].Visible);
  EXPECT_EQ(v.LastDrawnZone, "");
  engine::ShownGame().HoldMarkers = 0;
  PlaceMarkersVertical(held);
  EXPECT_EQ(v.LastDrawnZone, "N");
}

TEST_F(RinkTest, UprightRinkOffenseZone) {
  g.IceState = v.DisplayState = "OFFENSE-ZONE";
  g.PuckSide = 1;
  g.OtherSide = 2;
  RinkScene s = Scene(4000, 6020);
  s.IH = 10000;  // r = 0.602
  FormationX()(1, 1) = 0.3;
  FormationY()(1, 1) = 0.25;
  PlaceMarkersVertical(s);
  EXPECT_DOUBLE_EQ(s.Markers[12].Top, RoundHalfEven(0.87 * 6020));
  EXPECT_DOUBLE_EQ(s.Markers[12].Left, 2000 - 300);
  EXPECT_DOUBLE_EQ(s.Markers[1].Left, 0.7 * 4000 - 600);
  EXPECT_DOUBLE_EQ(s.Markers[1].Top, RoundHalfEven(0.75 * 6020));
  // The goalie entries stay in the table: the home goalie at 0.13, the
  // visitors' far outside; both centred across.
  EXPECT_DOUBLE_EQ(FormationY()(2, 6), 0.13);
  EXPECT_DOUBLE_EQ(FormationY()(1, 6), 9999);
  EXPECT_DOUBLE_EQ(FormationX()(1, 6), 0.5 - 300.0 / 4000);
  EXPECT_DOUBLE_EQ(FormationX()(1, 1), 0.3);
  EXPECT_DOUBLE_EQ(FormationY()(1, 1), 0.25);
  EXPECT_FALSE(s.TeamGrids[1].Visible);

  // A pulled goalie: the extra attacker between his defencemen, 0.1 ahead.
  g.PlaySideTable[1] = 1;
  FormationX()(1, 4) = 0.2, FormationY()(1, 4) = 0.5;
  FormationX()(1, 5) = 0.6, FormationY()(1, 5) = 0.7;
  PlaceMarkersVertical(s);
  EXPECT_NEAR(FormationY()(1, 6), 0.5, 1e-12);
  EXPECT_NEAR(FormationX()(1, 6), 0.4, 1e-12);
  EXPECT_NEAR(s.Markers[6].Left, (1 - 0.4) * 4000 - 600, 1e-9);
  EXPECT_DOUBLE_EQ(s.Markers[6].Top, RoundHalfEven(0.5 * 6020));
}

// The visitors' goalie in his own zone stands 0.02 nearer the middle for
// each of the depth factor's steps it passes (above 1.07, 1.14, 1.21), then
// takes the picture's correction.
TEST_F(RinkTest, UprightRinkDefensiveGoalieByTheDepthFactor) {
  g.IceState = v.DisplayState = "DEFENSE-ZONE";
  g.PuckSide = 1;
  g.OtherSide = 2;
  struct Case { double imageHeight; int steps; };  // q = 0.602 / (6020 / IH)
  for (Case c : {Case{10600, 0}, Case{10700, 0}, Case{10800, 1}, Case{11400, 1}, Case{11500, 2},
                 Case{12100, 2}, Case{12200, 3}}) {
    RinkScene s = Scene(4000, 6020);
    s.IH = c.imageHeight;
    PlaceMarkersVertical(s);
    const double r = 6020 / c.imageHeight;
    EXPECT_NEAR(FormationY()(1, 6), 0.91 - 0.02 * c.steps + (0.602 - r) * 0.2, 1e-12) << c.imageHeight;
    EXPECT_DOUBLE_EQ(s.Markers[6].Top, RoundHalfEven((1 - FormationY()(1, 6)) * 6020)) << c.imageHeight;
  }
}

TEST_F(RinkTest, UprightRinkClearanceComparesLikeUnits) {
  g.IceState = v.DisplayState = "DEFENSE-ZONE";
  g.PuckSide = 2;
  g.OtherSide = 1;
  RinkScene s = Scene(4000, 6020);
  s.IH = 10000;
  // Home goalie at depth 0.9; one skater at his depth in front of him, one
  // at the same depth across the rink.
  FormationX()(2, 1) = 0.5 - 300.0 / 4000;
  FormationY()(2, 1) = 0.9;
  FormationX()(2, 2) = 0.05;
  FormationY()(2, 2) = 0.9;
  FormationX()(2, 3) = 0.5 - 300.0 / 4000;
  FormationY()(2, 3) = 0.93;  // 0.03 from his goalie: not moved
  FormationX()(2, 4) = 0.5 - 300.0 / 4000;
  FormationY()(2, 4) = 0.92;  // 0.02 from his goalie: the bound is included
  PlaceMarkersVertical(s);
  EXPECT_DOUBLE_EQ(FormationY()(2, 4), 0.92 - 0.01);
  EXPECT_DOUBLE_EQ(s.Markers[7].Top, RoundHalfEven(0.89 * 6020 - 300) + 40);
  EXPECT_DOUBLE_EQ(s.Markers[8].Top, RoundHalfEven(0.9 * 6020 - 300) + 40);
  EXPECT_DOUBLE_EQ(s.Markers[9].Top, RoundHalfEven(0.93 * 6020 - 300) + 40);
  // The nudge stays in the table: the next placement moves him on by 0.01.
  EXPECT_DOUBLE_EQ(FormationY()(2, 1), 0.9 - 0.01);
  PlaceMarkersVertical(s);
  EXPECT_DOUBLE_EQ(FormationY()(2, 1), 0.9 - 0.01 - 0.01);
  EXPECT_DOUBLE_EQ(s.Markers[7].Top, RoundHalfEven((0.9 - 0.01 - 0.01) * 6020 - 300) + 40);
  EXPECT_DOUBLE_EQ(FormationY()(2, 3), 0.93);
}

// The zone and half of the rink where the puck side's left wing stands, for
// the formation the engine left in its own tables. Visitors attack the
// right-hand end and the home side the left-hand end in every period.
TEST_F(RinkTest, ZonePlayStandsWhereTheEnginesFormationPutsIt) {
  struct Case {
    const char* state;
    int puckSide, period;
    double across, along;  // the engine's IcePositionX/Y of position 1
    const char* zone;      // "left", "neutral", "right" of the blue lines
    const char* half;      // "upper", "lower"
  };
  const Case cases[] = {
      {"OFFENSE-ZONE", 1, 1, 0.2, 0.3, "right", "upper"},
      {"OFFENSE-ZONE", 2, 1, 0.2, 0.3, "left", "lower"},
      {"OFFENSE-ZONE", 1, 2, 0.8, 0.3, "right", "lower"},
      {"NEUTRAL-ZONE", 1, 2, 0.2, 0.5, "neutral", "upper"},
      {"NEUTRAL-ZONE", 2, 2, 0.2, 0.5, "neutral", "lower"},
      {"NEUTRAL-ZONE", 2, 3, 0.8, 0.5, "neutral", "upper"},
      {"DEFENSE-ZONE", 1, 3, 0.8, 0.5, "left", "lower"},
      {"DEFENSE-ZONE", 2, 3, 0.8, 0.7, "right", "upper"},
  };
  for (const Case& c : cases) {
    g.IceState = c.state;
    g.PuckSide = c.puckSide;
    g.OtherSide = 3 - c.puckSide;
    g.Period = c.period;
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 6; ++k)
        engine::ShownGame().IcePositionX(side, k) = engine::ShownGame().IcePositionY(side, k) = 0;
    engine::ShownGame().IcePositionX(c.puckSide, 1) = c.across;
    engine::ShownGame().IcePositionY(c.puckSide, 1) = c.along;
    RinkScene s = Scene();
    PlaceMarkersHorizontal(s);
    const Place& m = s.Markers[MarkerOf(c.puckSide, 1)];
    const double x = m.Left + m.Width / 2, y = m.Top + m.Height / 2;
    const std::string zone = x < v.ZoneLine[1] ? "left" : x > v.ZoneLine[2] ? "right" : "neutral";
    EXPECT_EQ(zone, c.zone) << c.state << " side " << c.puckSide << " period " << c.period << " x " << x;
    EXPECT_EQ(std::string(y < s.H / 2 ? "upper" : "lower"), c.half) << c.state << " side " << c.puckSide << " y " << y;
  }
}

}  // namespace
}  // namespace gamescreen
