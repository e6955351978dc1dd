#include <gtest/gtest.h>

#include <string>

#include "engine/lineups/lineups.h"
#include "engine/screen_port.h"
#include "lineup_fixture.h"

namespace engine {
namespace {

using lineup_test::LineupTest;

class SkaterCountsTest : public LineupTest {
 protected:
  void SetUp() override {
    LineupTest::SetUp();
    league::Program().GameScreenShown = "Y";
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 6; ++k) Game().OnIce(k, side) = k == 6 ? 20 : k * 2;
  }
  void Penalise(int side, int slot) {
    Game().InPenaltyBox(side, slot) = 1;
    Game().PenaltySeconds(side, slot) = 120;
  }
};

TEST_F(SkaterCountsTest, CountsByPenaltiesAndOvertimeFormat) {
  struct Case {
    const char* what;
    int period;
    int fourOnFour, threeOnThree;  // rules bytes of the regular season
    int penalisedSide1, penalisedSide2;
    int extraSide1;
    const char* manpower;
  } cases[] = {
      {"regulation, side 2 penalised", 1, 0, 0, 0, 1, 0, "5-4"},
      {"regulation, three in the box: never below 3", 2, 0, 0, 3, 0, 0, "3-5"},
      {"4-on-4 overtime, side 1 penalised", 4, 255, 0, 1, 0, 0, "3-4"},
      {"3-on-3 overtime, side 1 penalised twice", 4, 0, 255, 2, 0, 0, "3-5"},
      {"3-on-3 overtime, extra skater back, nobody penalised", 4, 0, 255, 0, 0, 1, "3-3"},
      {"both format bytes: three on three", 4, 255, 255, 0, 0, 0, "3-3"},
      {"the rules loader's 1 is on too", 4, 0, 1, 0, 0, 0, "3-3"},
      {"no format: five a side in overtime", 4, 0, 0, 0, 0, 0, "5-5"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    GameState& g = Game();
    g.Period = c.period;
    g.IceState = "OFFENSE-ZONE";
    league::Rules().Overtime4on4 = static_cast<league::Byte>(c.fourOnFour);
    league::Rules().Overtime3on3 = static_cast<league::Byte>(c.threeOnThree);
    for (int i = 0; i < c.penalisedSide1; ++i) Penalise(1, 1 + i);
    for (int i = 0; i < c.penalisedSide2; ++i) Penalise(2, 1 + i);
    g.OvertimeExtraSkater(1) = c.extraSide1;
    CountAvailableSkaters();
    EXPECT_EQ(g.Manpower, c.manpower) << c.what;
  }
}

// The text is kept while it stands and rewritten whenever it differs from
// the strength, whatever it held before.
TEST_F(SkaterCountsTest, ManpowerTextFollowsTheStrength) {
  GameState& g = Game();
  g.Period = 1;
  g.IceState = "OFFENSE-ZONE";
  g.PlaySideTable(2) = 1;  // an extra attacker counts in the text
  for (const char* before : {"", "5-6", "6-6", "5+6", "5-5", "5-6 ", "15-6"}) {
    g.Manpower = before;
    CountAvailableSkaters();
    EXPECT_EQ(g.Manpower, "5-6") << before;
  }
}

TEST_F(SkaterCountsTest, UnusedPositionsAreEmptiedAndServersDoNotCount) {
  GameState& g = Game();
  Penalise(2, 9);
  Penalise(2, 10);
  g.ServingOnly(2, 10) = 1;  // serves a team-mate's penalty
  CountAvailableSkaters();
  EXPECT_EQ(g.SkatersOnIce(1), 5);
  EXPECT_EQ(g.SkatersOnIce(2), 4);
  EXPECT_EQ(g.Manpower, "5-4");
  EXPECT_EQ(g.OnIce(2, 2), 0);  // the centre of the four
  EXPECT_EQ(g.OnIce(1, 2), 2);
  EXPECT_EQ(g.OnIce(2, 1), 4);

  // Three against more: the centre and both defencemen stay.
  Penalise(2, 11);
  CountAvailableSkaters();
  EXPECT_EQ(g.SkatersOnIce(2), 3);
  EXPECT_EQ(g.OnIce(1, 2), 0);
  EXPECT_EQ(g.OnIce(3, 2), 0);
  EXPECT_EQ(g.OnIce(4, 2), 8);

  // With the goalie pulled the text counts the extra attacker.
  g.PlaySideTable(1) = 1;
  CountAvailableSkaters();
  EXPECT_EQ(g.Manpower, "6-3");
}

// Three on three: formation 1 empties the centre and the right defence
// (two forwards, one defenceman), 2 the centre and the right wing (one
// forward, two defencemen), any other value nothing.
TEST_F(SkaterCountsTest, ThreeOnThreeEmptiesThePlacesOfTheFormation) {
  struct Case {
    int formation;
    bool kept[6];
  } cases[] = {
      {1, {false, true, false, true, true, false}},
      {2, {false, true, false, false, true, true}},
      {0, {false, true, true, true, true, true}},
      {3, {false, true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formation);
    TearDown();
    SetUp();
    GameState& g = Game();
    g.Period = 4;
    g.IceState = "OFFENSE-ZONE";
    league::Rules().Overtime3on3 = 255;
    league::GamePlans(league::Program().GameTeam[1]).ThreeOnThreeUnit = static_cast<league::Byte>(c.formation);
    CountAvailableSkaters();
    EXPECT_EQ(g.Manpower, "3-3");
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(g.OnIce(k, 1) != 0, c.kept[k]) << k;
    EXPECT_EQ(g.OnIce(6, 1), 20);
  }
}

// The slots found in the box are kept between counts: a game state put back
// from a copy, then changed, is counted from its own box.
TEST_F(SkaterCountsTest, CountsTheBoxOfAGameStatePutBackFromACopy) {
  GameState& g = Game();
  g.Period = 1;
  g.IceState = "OFFENSE-ZONE";
  Penalise(2, 9);
  CountAvailableSkaters();
  EXPECT_EQ(g.SkatersOnIce(2), 4);
  const GameState saved = g;
  g.InPenaltyBox(2, 9) = 0;
  CountAvailableSkaters();
  EXPECT_EQ(g.SkatersOnIce(2), 5);
  Game() = saved;
  CountAvailableSkaters();
  EXPECT_EQ(Game().SkatersOnIce(2), 4);
  Game() = saved;
  g.InPenaltyBox(2, 9) = 0;  // the same first change...
  CountAvailableSkaters();
  Game() = saved;
  g.InPenaltyBox(2, 10) = 1;  // ...and, from the copy again, another
  CountAvailableSkaters();
  EXPECT_EQ(Game().SkatersOnIce(2), 3);
  EXPECT_EQ(Game().Manpower, "5-3");
}

TEST_F(SkaterCountsTest, NothingCountedBeforeTheGameScreenOrWhileTheLinesAreRebuilt) {
  GameState& g = Game();
  Penalise(1, 1);
  league::Program().GameScreenShown = "N";
  CountAvailableSkaters();
  EXPECT_EQ(g.SkatersOnIce(1), 5);
  league::Program().GameScreenShown = "Y";
  g.LineRebuildFlag = 1;
  CountAvailableSkaters();
  EXPECT_EQ(g.SkatersOnIce(1), 5);
}

TEST_F(SkaterCountsTest, LineChangeDetectionAndItsCostInPotential) {
  struct Case {
    const char* iceState;
    bool forwards, defence;
    double base;
    const char* state;
    double potential;
  } cases[] = {
      {"DEFENSE-ZONE", true, false, 5.0, "LINE-CHANGE-MADE", 4.3},
      {"DEFENSE-ZONE", true, true, 6.0, "LINE-CHANGE-MADE", 4.0},
      {"NEUTRAL-ZONE", false, true, 8.0, "LINE-CHANGE-MADE", 4.5},
      {"NEUTRAL-ZONE", false, false, 8.0, "", 8.0},
      {"FACEOFF-CENTER-1", true, true, 5.0, "", 7.0},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    GameState& g = Game();
    g.IceState = c.iceState;
    g.PuckSide = 1;
    g.OtherSide = 2;
    g.PrevOnIce = g.OnIce;
    if (c.forwards) g.OnIce(2, 1) = 7;
    if (c.defence) g.OnIce(5, 1) = 15;
    g.PlayCallValueBeforeChanges = c.base;
    g.PlayCallValue = 7.0;
    DetectLineChange();
    EXPECT_EQ(g.LineChangeState, c.state) << c.iceState;
    EXPECT_DOUBLE_EQ(g.PlayCallValue, c.potential) << c.iceState;
  }
}

TEST_F(SkaterCountsTest, ContinueBoxGainGoesOnlyToTheOtherSide) {
  GameState& g = Game();
  g.IceState = "CONTINUE-BOX";
  g.PuckSide = 1;
  g.OtherSide = 2;
  g.InPenaltyBox(2, 1) = 1;  // not even strength: no limit
  CountAvailableSkaters();
  g.PrevOnIce = g.OnIce;
  g.OnIce(1, 1) = 3;
  g.PlayCallValueBeforeChanges = 5.0;
  g.HeldPuckSide = 2;
  DetectLineChange();
  EXPECT_DOUBLE_EQ(g.PlayCallValue, 5.8);
  g.HeldPuckSide = 1;
  g.PlayCallValue = 5.0;
  DetectLineChange();
  EXPECT_DOUBLE_EQ(g.PlayCallValue, 5.0);
}

// Away from even strength the cost or gain of a change stands as it is:
// 0.7, 0.6 and 1.0 in the own and neutral zones, 0.8, 0.7 and 1.2 in the
// other side's continue box; then held within 1..10.
TEST_F(SkaterCountsTest, LineChangeCostsAndGainsAtUnevenStrength) {
  struct Case {
    const char* iceState;
    bool forwards, defence;
    double base, potential;
  } cases[] = {
      {"DEFENSE-ZONE", true, false, 5.0, 4.3},  {"DEFENSE-ZONE", false, true, 5.0, 4.4},
      {"NEUTRAL-ZONE", true, true, 5.0, 4.0},   {"CONTINUE-BOX", false, true, 5.0, 5.7},
      {"CONTINUE-BOX", true, true, 5.0, 6.2},   {"DEFENSE-ZONE", false, true, 1.6, 1.0},
      {"DEFENSE-ZONE", false, true, 1.5, 1.0},  {"CONTINUE-BOX", true, true, 8.8, 10.0},
      {"CONTINUE-BOX", true, true, 9.0, 10.0},  {"CONTINUE-BOX", true, false, 9.1, 9.9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.iceState) + " " + std::to_string(c.base));
    TearDown();
    SetUp();
    GameState& g = Game();
    g.IceState = c.iceState;
    g.PuckSide = 1;
    g.OtherSide = 2;
    g.HeldPuckSide = 2;
    Penalise(2, 9);  // 5 on 4: no even-strength limit
    CountAvailableSkaters();
    g.PrevOnIce = g.OnIce;
    if (c.forwards) g.OnIce(2, 1) = 7;
    if (c.defence) g.OnIce(5, 1) = 15;
    g.PlayCallValueBeforeChanges = c.base;
    DetectLineChange();
    EXPECT_NEAR(g.PlayCallValue, c.potential, 1e-9);
  }
}

TEST_F(SkaterCountsTest, LineChangeStateFollowsEachCallInTurn) {
  GameState& g = Game();
  g.IceState = "DEFENSE-ZONE";
  g.PuckSide = 1;
  g.OtherSide = 2;
  g.PrevOnIce = g.OnIce;
  g.NoDisplay = 0;
  g.Panel.LineChangeLabelCaption = "Line Changes";
  g.Panel.LineChangeLabelVisible = 1;
  DetectLineChange();
  EXPECT_EQ(g.LineChangeState, "");
  EXPECT_EQ(g.Panel.LineChangeLabelCaption, "Line Changes");  // no change: the caption stands
  EXPECT_EQ(g.Panel.LineChangeLabelVisible, 0);               // the label is hidden alike
  g.OnIce(2, 1) = 7;
  DetectLineChange();
  EXPECT_EQ(g.LineChangeState, "LINE-CHANGE-MADE");
  EXPECT_EQ(g.Panel.LineChangeLabelCaption, "Lines");
  EXPECT_EQ(g.Panel.LineChangeLabelVisible, 0);
  g.PrevOnIce = g.OnIce;  // the change was taken: the next call finds none
  DetectLineChange();
  EXPECT_EQ(g.LineChangeState, "");
  g.OnIce(5, 1) = 15;
  DetectLineChange();
  EXPECT_EQ(g.LineChangeState, "LINE-CHANGE-MADE");
  g.IceState = "FACEOFF-CENTER-1";  // a faceoff clears a change left from before
  DetectLineChange();
  EXPECT_EQ(g.LineChangeState, "");
}

// A game screen that is showing; it counts the label's redraws.
class ShownScreen : public ScreenPort {
 public:
  bool Visible() const override { return true; }
  void ShowPendingLineChange() override { ++labelDraws; }
  int labelDraws = 0;
};

// The mark is dropped at uneven strength or for a side the screen is not
// editing only while the game screen shows; without it the zone's mark
// stands and the label is left as it was.
TEST_F(SkaterCountsTest, PendingChangeByStrengthWithAndWithoutTheScreen) {
  struct Case {
    const char* what;
    bool shown;
    int noDisplay, skaters2, sideSlot;
    const char* pendingAction;
    int flag, labelVisible;
    bool captioned;
  } cases[] = {
      {"shown, 5 against 5", true, 0, 5, 1, "NONE", 1, 1, true},
      {"shown, 5 against 4", true, 0, 4, 1, "NONE", 0, 0, false},
      {"shown, the screen edits the other side", true, 0, 5, 2, "NONE", 0, 0, false},
      {"shown, display off", true, 1, 5, 1, "NONE", 1, 0, false},
      {"shown, a simulate-ahead target", true, 0, 5, 1, "GOAL", 1, 0, false},
      {"not shown, 5 against 5", false, 0, 5, 1, "NONE", 1, 2, false},
      {"not shown, 5 against 4", false, 0, 4, 1, "NONE", 1, 2, false},
      {"not shown, the other side edited", false, 1, 5, 2, "NONE", 1, 2, false},
  };
  for (const Case& c : cases) {
    GameState& g = Game();
    ShownScreen screen;
    if (c.shown) SetScreenPort(&screen);
    league::Program().SideSlot = c.sideSlot;
    g.PuckSide = 1;
    g.IceState = "DEFENSE-ZONE";
    g.PrevOnIce = g.OnIce;
    g.OnIce(2, 1) = 7;
    g.SkatersAtPlayStart(1) = 5;
    g.SkatersAtPlayStart(2) = c.skaters2;
    g.NoDisplay = c.noDisplay;
    g.PendingAction = c.pendingAction;
    g.PendingChangeSide = 0;
    g.LineChangePendingCaption = "kept";
    g.LineChangePendingVisible = 2;  // what the label showed before
    ShowPendingLineChange();
    SetScreenPort(nullptr);
    EXPECT_EQ(g.PlayFlagB, c.flag) << c.what;
    EXPECT_EQ(g.PendingChangeSide, 1) << c.what;  // set by the zone's check
    EXPECT_EQ(g.LineChangePendingVisible, c.labelVisible) << c.what;
    EXPECT_EQ(g.LineChangePendingCaption, c.captioned ? " * Line Change Pending: P1-7 " : "kept") << c.what;
    EXPECT_EQ(screen.labelDraws, c.shown ? 1 : 0) << c.what;
    g.OnIce(2, 1) = 4;
  }
}

TEST_F(SkaterCountsTest, PendingChangeOnlyInTheDefensiveZone) {
  GameState& g = Game();
  ShownScreen screen;
  SetScreenPort(&screen);
  league::Program().SideSlot = 1;
  g.PuckSide = 1;
  g.PendingAction = "NONE";
  g.PrevOnIce = g.OnIce;
  g.OnIce(2, 1) = 7;
  g.OnIce(4, 1) = 0;  // a place left empty is no pending change
  g.IceState = "NEUTRAL-ZONE";
  ShowPendingLineChange();
  EXPECT_EQ(g.PlayFlagB, 0);
  g.IceState = "DEFENSE-ZONE";
  g.NoDisplay = 0;
  ShowPendingLineChange();
  EXPECT_EQ(g.PlayFlagB, 1);
  EXPECT_EQ(g.PendingChangeSide, 1);
  EXPECT_EQ(g.LineChangePendingCaption, " * Line Change Pending: P1-7 ");
  g.OnIce(3, 1) = 12;
  ShowPendingLineChange();
  EXPECT_EQ(g.LineChangePendingCaption, " * Line Change Pending: P1-7-P1-12 ");
  SetScreenPort(nullptr);
}

// A place empty before the change (a player back from the box) is no
// pending change; a list of one name keeps its "-" while it is no longer
// than 2 characters.
TEST_F(SkaterCountsTest, PendingChangeNeedsAPlayerBeforeAndTrimsOnlyAListPastTwoCharacters) {
  GameState& g = Game();
  ShownScreen screen;
  SetScreenPort(&screen);
  league::Program().SideSlot = 1;
  g.PuckSide = 1;
  g.PendingAction = "NONE";
  g.NoDisplay = 0;
  g.IceState = "DEFENSE-ZONE";
  g.PrevOnIce = g.OnIce;
  g.PrevOnIce(4, 1) = 0;
  g.OnIce(4, 1) = 15;  // back from the box into an empty place
  ShowPendingLineChange();
  EXPECT_EQ(g.PlayFlagB, 0);
  EXPECT_EQ(g.LineChangePendingVisible, 0);
  struct Case {
    const char* name;
    const char* caption;
  } cases[] = {{"X", " * Line Change Pending: X- "}, {"Ox", " * Line Change Pending: Ox "},
               {"Tolv   ", " * Line Change Pending: Tolv "}};
  for (const Case& c : cases) {
    P(1, 7).ShortName = c.name;
    g.OnIce(2, 1) = 7;
    ShowPendingLineChange();
    EXPECT_EQ(g.PlayFlagB, 1) << c.name;
    EXPECT_EQ(g.LineChangePendingVisible, 1) << c.name;
    EXPECT_EQ(g.LineChangePendingCaption, c.caption) << c.name;
  }
  SetScreenPort(nullptr);
}

}  // namespace
}  // namespace engine
