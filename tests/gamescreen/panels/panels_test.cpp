/*
 * Checks the text, figures and grid contents of the game screen's panels against hand-computed
 * values. The plain formatting tests call functions on literal arguments. The grid tests write a
 * situation into the one shared game state, call a fill or listing function, then read back cells,
 * captions and colours. Side 1 is the visitors and side 2 the home team, and most tables count
 * from 1, with row 0 as the grid header. A cell of 99 dashes stands for a blanked entry. The last
 * test plays a whole generated game before it evaluates a single call.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "gamescreen/panels/panel_text.h"
#include "gamescreen/panels/panel_figures.h"
#include "gamescreen/view_state.h"
#include "league/dice.h"
#include "league/game_plan.h"
#include "league/labels.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "support/generated_league.h"
#include "teams/team_slots.h"
#include "ui/form.h"

namespace gamescreen {
namespace {

using engine::Game;

// The two clock formats part only below one minute: 45 seconds is "0:45" as a penalty but ":45" on
// the ticker. Seconds keep two digits in both (65 gives "1:05"), and a negative time reads as
// zero.
TEST(PanelText, Times) {
  struct Case { long seconds; const char* penalty; const char* ticker; };
  for (Case c : {Case{125, "2:05", "2:05"}, Case{600, "10:00", "10:00"}, Case{45, "0:45", ":45"},
                 Case{5, "0:05", ":05"}, Case{0, "0:00", ":00"}, Case{754, "12:34", "12:34"},
                 Case{65, "1:05", "1:05"}, Case{70, "1:10", "1:10"}, Case{10, "0:10", ":10"},
                 Case{-40, "0:00", ":00"}}) {
    EXPECT_EQ(PenaltyTimeText(c.seconds), c.penalty) << c.seconds;
    EXPECT_EQ(TickerClockText(c.seconds), c.ticker) << c.seconds;
  }
  // A positive number gets a blank where the minus sign would stand, so both signs take the same
  // width.
  EXPECT_EQ(SignedNumber(7), " 7");
  EXPECT_EQ(SignedNumber(-2), "-2");
  EXPECT_EQ(FourWide(5), "   5");
  EXPECT_EQ(FourWide(123), " 123");
  EXPECT_EQ(OneDecimal(12.34), "12.3");
  EXPECT_EQ(OneDecimal(0), "0.0");
}

// Weights are in thousandths and shown as percentages, so 300 reads 30.0. ZoneMove's 500 is split
// by the shares: 0.55 gives 27.5, 0.12 gives 6.0, 0.04 gives 2.0, and the 0.29 left over gives the
// 14.5 listed ahead of them. The last row is what no weight claims: 1000 - 300 - 100 - 500 - 10 -
// 20 - 5 = 65, shown as 6.5.
TEST(PanelFigures, AnalysisColumn) {
  AnalysisColumn c;
  c.Shot = 300, c.Setup = 100, c.ZoneMove = 500, c.PenaltyDef = 10, c.PenaltyOff = 20, c.PenaltyBoth = 5;
  c.NeutralShare = 0.55, c.DefenseShare = 0.12, c.RushShare = 0.04;
  const char* want[] = {"30.0", "10.0", "", "14.5", "27.5", "6.0", "2.0", "", "1.0", "2.0", "0.5", "", "6.5"};
  auto rows = AnalysisFigures(c);
  // Rows count from 1 while the wanted texts count from 0. A figure carries two trailing blanks; a
  // spacer row must be wholly empty, without them.
  for (int r = 1; r <= 13; ++r) EXPECT_EQ(rows[r], *want[r - 1] ? std::string(want[r - 1]) + "  " : "") << r;
}

// Sets up a game in progress between teams 1 and 2 with six named players a side, and hands the
// fill functions real grids through LineupGrids.
class PanelTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    league::Program().GameTeam = {0, 1, 2};
    league::Program().GameInProgress = "Y";
    auto& teams = league::Teams().LeagueTeams;
    teams[1].Nickname = "Otters";
    teams[1].City = "Riverton";
    // Visitors get road colours and the home team home colours, all different, so a mix-up of side
    // or colour pair shows in the assertions.
    teams[1].RoadForeColor = 255, teams[1].RoadBackColor = 65280;
    teams[2].Nickname = "Herons";
    teams[2].City = "Lakeport";
    teams[2].HomeForeColor = 16711680, teams[2].HomeBackColor = 16777215;
    auto& abbrev = league::Labels().PositionAbbrev;
    const char* names[] = {"LW", "C", "RW", "LD", "RD", "G"};
    for (int k = 1; k <= 6; ++k) abbrev[k] = names[k - 1];
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 6; ++k) {
        // Position k holds slot k, and the previous lineup equals the current one. A test that
        // wants the two to differ must change one of them itself.
        g.OnIce(k, side) = g.PrevOnIce(k, side) = k;
        auto& p = teams::Slots().GamePlayers(side, k);
        p.ShortName = "Skater" + std::to_string(k);
        p.FirstName = "First" + std::to_string(k);
        p.LastName = "Last" + std::to_string(k);
        p.TeamCode = static_cast<league::Integer>(side);
        g.Energy(side, k) = 90;
      }
    for (int side = 1; side <= 2; ++side) {
      // LineupGrids keeps plain pointers to the fixture's own grids, so they hold only as long as
      // the fixture. The grid arrays count from 0, the sides from 1.
      grids.TeamGrid[side] = &team[side - 1];
      grids.TeamRatingGrid[side] = &rating[side - 1];
      grids.PenaltyBoxGrid[side] = &box[side - 1];
      // Seven rows are the header plus six positions. The penalty box grids get no size here;
      // their test expects the fill to set the row count.
      team[side - 1].SetRows(7), team[side - 1].SetCols(3);
      rating[side - 1].SetRows(7), rating[side - 1].SetCols(2);
    }
  }
  // Bound when the fixture is constructed, before SetUp runs, so it relies on Game() returning the
  // same object throughout.
  engine::GameState& g = Game();
  // Must stay declared ahead of the grids: members are built in declaration order, and each grid
  // takes the form in its constructor.
  ui::Form form{"PanelHost"};
  ui::Grid team[2] = {ui::Grid(form, "TeamGrid1"), ui::Grid(form, "TeamGrid2")};
  ui::Grid rating[2] = {ui::Grid(form, "TeamRatingGrid1"), ui::Grid(form, "TeamRatingGrid2")};
  ui::Grid box[2] = {ui::Grid(form, "PenaltyBoxGrid1"), ui::Grid(form, "PenaltyBoxGrid2")};
  LineupGrids grids;
};

TEST_F(PanelTest, LineupGridRowsEnergyAndGoalie) {
  g.Energy(1, 1) = 79;
  g.Energy(1, 2) = 80;
  // The goalie rating is shown in tenths up to 100 ("10.0"); from 101 it becomes "10+". The two
  // rating grids are mirrored, so the visitors' figure is in column 1 and the home team's in
  // column 0.
  teams::Slots().GamePlayers(1, 6).GoalieRating = 100;
  teams::Slots().GamePlayers(2, 6).GoalieRating = 101;
  g.SkatersOnIce[1] = 4;
  g.PlaySideTable[2] = 1;
  g.UnitOffense[1] = 9.9;  // stale: the grid computes the ratings afresh
  FillTeamLineupGrid(grids);
  EXPECT_NE(g.UnitOffense[1], 9.9);
  EXPECT_EQ(rating[0].TextMatrix(0, 1), OneDecimal(g.UnitOffense[1]));
  EXPECT_EQ(team[0].TextMatrix(0, 1), "Otters");
  EXPECT_EQ(team[0].TextMatrix(1, 2), "79!");
  EXPECT_EQ(team[0].TextMatrix(2, 0), std::string(99, '-'));  // four skaters: no centre
  EXPECT_EQ(team[0].TextMatrix(3, 2), "90");
  EXPECT_EQ(team[1].TextMatrix(6, 0), "XA");
  EXPECT_EQ(rating[0].TextMatrix(6, 1), "10.0");
  EXPECT_EQ(rating[1].TextMatrix(6, 0), "10+");
  EXPECT_EQ(rating[1].TextMatrix(0, 1), "    Offense");
  // The header background takes the text colour, so 255 appears both as foreground and as fixed
  // background.
  EXPECT_EQ(team[0].ForeColor(), 255);
  EXPECT_EQ(team[0].BackColorFixed(), 255);
  EXPECT_EQ(rating[0].BackColor(), 65280);
}

// With three skaters on each side, the plan's unit picks the rows: unit 1 leaves 1, 3, 4 and 6,
// unit 2 leaves 1, 4, 5 and 6, and unit 0 blanks none. Against five skaters the same unit 1 gives
// 2, 4, 5 and 6 instead, so the other side's count matters too.
TEST_F(PanelTest, LineupGridThreeOnThreeUnits) {
  struct Case { int own, other, unit; const char* shown; };
  for (Case c : {Case{3, 3, 1, "1346"}, Case{3, 3, 2, "1456"}, Case{3, 3, 0, "123456"}, Case{3, 5, 1, "2456"},
                 Case{5, 5, 0, "123456"}}) {
    g.SkatersOnIce[1] = c.own;
    g.SkatersOnIce[2] = c.other;
    league::GamePlans(1).ThreeOnThreeUnit = static_cast<league::Byte>(c.unit);
    FillTeamLineupGrid(grids);
    std::string shown;
    // Collects the numbers of the rows whose label is not blanked, so one string compares the
    // whole lineup.
    for (int k = 1; k <= 6; ++k)
      if (team[0].TextMatrix(k, 0) != std::string(99, '-')) shown += std::to_string(k);
    EXPECT_EQ(shown, c.shown) << c.own << "-" << c.other << " unit " << c.unit;
  }
}

TEST_F(PanelTest, HomeFaceoffLineupMaskedForComputerHome) {
  g.IceState = "FACEOFF-CENTER-1";
  g.PuckSide = 1;
  // Entry 0 belongs to no side; here the visitors are "H" and the home team "C".
  league::Program().SideControl = {"C", "H", "C"};
  FillTeamLineupGrid(grids);
  EXPECT_EQ(team[1].TextMatrix(0, 1), "Herons");
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(team[1].TextMatrix(k, 1), std::string(99, '-')) << k;
  EXPECT_EQ(rating[1].TextMatrix(3, 1), std::string(99, '-'));
  // Only the first seven characters are compared, so the cell may hold more text after the name.
  EXPECT_EQ(team[0].TextMatrix(1, 1).substr(0, 7), "Skater1");  // visitors never masked
  // The host's reveal of the home markers leaves the grids masked.
  g.RevealLineupFlag = 1;
  FillTeamLineupGrid(grids);
  EXPECT_EQ(team[1].TextMatrix(1, 1), std::string(99, '-'));
  EXPECT_EQ(rating[1].TextMatrix(0, 0), std::string(99, '-'));
  g.RevealLineupFlag = 0;
  // The coach looked at is the other side's; with the result on display the
  // lineup shows.
  struct Case { const char* control2; int otherSide; int words; bool masked; };
  for (Case c : {Case{"C", 2, 0, true}, Case{"C", 2, 1, false}, Case{"H", 2, 0, false}}) {
    league::Program().SideControl = {"H", "H", c.control2};
    g.OtherSide = c.otherSide;
    g.PlayWordsD = c.words;
    FillTeamLineupGrid(grids);
    EXPECT_EQ(team[1].TextMatrix(1, 1) == std::string(99, '-'), c.masked) << c.control2 << c.words;
  }
  g.PlayWordsD = 0;
}

TEST_F(PanelTest, PenaltyBoxGridListsInOrderAndMovesThePenaltyStateOn) {
  // Sets one slot of the visitors. The box flag follows the seconds, so a slot with no time left
  // counts as out of the box unless a test sets it otherwise. StoppageWait is left alone and has
  // to be set separately.
  auto pen = [&](int slot, int seconds, int misconduct, int kind) {
    g.InPenaltyBox(1, slot) = seconds > 0 ? 1 : 0;
    g.PenaltySeconds(1, slot) = seconds;
    g.MisconductSeconds(1, slot) = misconduct;
    g.PenaltyKind(1, slot) = kind;
  };
  pen(1, 120, 600, 4);
  pen(2, 45, 0, 1);
  pen(3, 0, 0, 1);
  g.StoppageWait(1, 3) = 99;  // time served, waits for the stoppage
  pen(4, 0, 300, 3);
  g.GameMisconduct(1, 4) = 1;  // a game misconduct alone is not listed
  pen(5, -5, 0, 1);            // a negative time is not listed and becomes 0
  pen(6, 0, 0, 1);
  g.StoppageWait(1, 6) = 99;
  g.MisconductSeconds(1, 6) = 0;
  g.PenaltySeconds(1, 6) = 1;  // a second left: he does not wait yet
  g.InPenaltyBox(1, 6) = 0;
  // Replaces the penalty's name in the last column with "Serving Only"; the time is still shown.
  g.ServingOnly(1, 2) = 1;
  // Without display nothing is drawn and nothing moves on.
  g.NoDisplay = 1;
  FillTeamLineupGrid(grids);
  EXPECT_EQ(g.StoppageWait(1, 3), 99);
  EXPECT_EQ(g.PenaltySeconds(1, 5), -5);
  EXPECT_EQ(box[0].TextMatrix(0, 1), "");
  g.NoDisplay = 0;
  FillTeamLineupGrid(grids);
  ui::Grid& b = box[0];
  // Header plus three entries, ordered by time left: slot 3 waiting with key 0, slot 2 with 45
  // seconds, slot 1 with 120. It is an ASSERT because the checks below read rows up to 3.
  ASSERT_EQ(b.Rows(), 4);
  EXPECT_EQ(b.TextMatrix(1, 1), " Wait");
  EXPECT_EQ(b.TextMatrix(1, 3), "Stoppage Wait");
  EXPECT_EQ(b.TextMatrix(2, 1), "0:45");
  EXPECT_EQ(b.TextMatrix(2, 2), "First2 Last2");
  EXPECT_EQ(b.TextMatrix(2, 3), "Serving Only");
  // The plus marks the 600 misconduct seconds that follow the two minutes; they are not added to
  // the time.
  EXPECT_EQ(b.TextMatrix(3, 1), "2:00+");
  EXPECT_EQ(b.TextMatrix(3, 3), "Minor+Misc");
  // Filling the grid also writes to the game: the served wait goes from 99 to 1 and the negative
  // time to 0. A fill is therefore not a pure redraw, and slot 6, with a second left, must keep
  // its 99.
  EXPECT_EQ(g.StoppageWait(1, 3), 1);
  EXPECT_EQ(g.PenaltySeconds(1, 5), 0);
  EXPECT_EQ(g.StoppageWait(1, 6), 99);
  EXPECT_EQ(b.TextMatrix(1, 0), "0");  // the sort key
}

TEST_F(PanelTest, PenaltyBoxLabelsByTimeLeft) {
  // Entry 0 is a filler so that the index equals the slot.
  int seconds[] = {0, 400, 30, 1000, 30, 150, 200, 250, 0};
  for (int slot = 1; slot <= 7; ++slot) {
    g.InPenaltyBox(2, slot) = 1;
    g.PenaltySeconds(2, slot) = seconds[slot];
    teams::Slots().GamePlayers(2, slot).ShortName = "P" + std::to_string(slot);
    teams::Slots().GamePlayers(2, slot).TeamCode = 2;
  }
  g.SubstituteAllowed(2, 7) = 1;  // coincidental: first of all
  g.PenaltyFlagH(2, 1) = 1;        // 300 of his 400 belong to the next penalty
  auto list = PenaltyBoxListing(2);
  ASSERT_EQ(list.size(), 6u);
  std::string order;
  for (const auto& e : list) order += std::to_string(e.Slot);
  // Slot 7 leads as coincidental despite its 250 seconds, then time ascends, with the tie at 30
  // seconds going to the lower slot. Slot 1 is sorted by its full 400 seconds, not by the 100 its
  // caption shows as 1:40, or it would come before slot 5's 150. Slot 3 is missing because of its
  // 1000 seconds.
  EXPECT_EQ(order, "724561");
  EXPECT_EQ(list[5].Caption, " P1 1:40 ");
  EXPECT_EQ(list[1].Caption, " P2 0:30 ");
  // The listing looks no further than 900 seconds: 900 is listed, 901 not,
  // unless the penalty is coincidental.
  g.InPenaltyBox(2, 6) = 0;
  struct Long { int seconds; int coincidental; bool listed; };
  for (Long c : {Long{1000, 0, false}, Long{901, 0, false}, Long{900, 0, true}, Long{1000, 1, true}}) {
    g.PenaltySeconds(2, 3) = c.seconds;
    g.SubstituteAllowed(2, 3) = c.coincidental;
    list = PenaltyBoxListing(2);
    bool found = false;
    for (const auto& e : list) found = found || e.Slot == 3;
    EXPECT_EQ(found, c.listed) << c.seconds << " " << c.coincidental;
    // With slot 6 out, five entries remain besides slot 3.
    EXPECT_EQ(list.size(), c.listed ? 6u : 5u) << c.seconds;
  }
}

TEST_F(PanelTest, PotentialComparisonAndShootoutTexts) {
  g.PlayCallValue = 12.34;
  g.UnitOffense[1] = 6.5;
  g.UnitDefense[2] = 4.0;
  g.SideWordsA[2] = 2;
  // Offence is the side's own, while defence and forecheck are read from the opposing side.
  EXPECT_EQ(PlayPotentialText(1), "Potential 12.3     O-6.5   D-4.0   Fore-2");

  g.FaceoffsWon[1] = 3, g.FaceoffsWon[2] = 4;
  // Attempts are 20 on goal + 6 wide + 4 blocked = 30. The blocks are counted under the side that
  // made them, hence index 2 for the visitors' shots.
  g.ShotsOnGoal[1] = 20, g.MissedNet[1] = 6, g.BlockedShots[2] = 4;
  auto visitors = TeamComparisonCells(1), home = TeamComparisonCells(2);
  EXPECT_EQ(visitors(1, 1), "42.9");
  EXPECT_EQ(home(1, 1), "57.1");
  EXPECT_EQ(visitors(4, 0), "Shot Att");
  EXPECT_EQ(visitors(4, 1), "30");
  EXPECT_EQ(visitors(7, 1), "0-0");
  // With no faceoffs the share must be 0.0 and not a division by zero.
  g.FaceoffsWon[1] = g.FaceoffsWon[2] = 0;
  EXPECT_EQ(TeamComparisonCells(1)(1, 1), "0.0");

  ui::Grid grid(form, "ShootOutGrid");
  // Nine round columns show the latest rounds, so at round 12 column 1 is round 4 and the goal
  // stored for round 4 lands there. The total in column 10 comes from ShootoutGoals, not from the
  // visible marks.
  g.ShootoutRound = 12;
  g.BoxLines(4, 1) = "G";
  g.ShootoutGoals[1] = 2;
  FillShootoutGrid(grid);
  EXPECT_EQ(grid.TextMatrix(0, 1), " 4");
  EXPECT_EQ(grid.TextMatrix(0, 9), " 12");
  EXPECT_EQ(grid.TextMatrix(0, 10), "Tot");
  EXPECT_EQ(grid.TextMatrix(1, 1), " G");
  EXPECT_EQ(grid.TextMatrix(1, 10), "  2");
  EXPECT_EQ(grid.TextMatrix(2, 0), "Lakeport");
  // Rows 0.3 of the grid's height; columns 0.26, nine of 0.07 and 0.11 of
  // its width, each rounded.
  for (int r = 0; r <= 2; ++r) EXPECT_EQ(grid.RowHeight(r), static_cast<int>(std::nearbyint(0.3 * grid.Height()))) << r;
  EXPECT_EQ(grid.ColWidth(0), static_cast<int>(std::nearbyint(0.26 * grid.Width())));
  for (int c = 1; c <= 9; ++c) EXPECT_EQ(grid.ColWidth(c), static_cast<int>(std::nearbyint(0.07 * grid.Width()))) << c;
  EXPECT_EQ(grid.ColWidth(10), static_cast<int>(std::nearbyint(0.11 * grid.Width())));
}

TEST_F(PanelTest, SkaterStatsAndEdgePhotoSizes) {
  ui::Grid grid(form, "SkaterStatGrid1");
  // Seconds are rounded to the nearest minute: 89 gives 1 and 90 gives 2.
  g.TimeOnIce(1, 1) = 89;
  g.TimeOnIce(1, 2) = 90;
  // Only season set 2 gets the 41 games, so the view with last argument 2 must show 41 and the
  // view with 1 must show 0. Argument 3 selects the figures of the current game.
  teams::Slots().GamePlayers(1, 3).SeasonStats[2].GamesPlayed = 41;
  g.OnIce(4, 1) = 0;
  FillSkaterStatGrid(grid, 1, 3);
  EXPECT_EQ(grid.TextMatrix(0, 2), "TOI");
  EXPECT_EQ(grid.TextMatrix(1, 2), "   1");
  EXPECT_EQ(grid.TextMatrix(2, 2), "   2");
  EXPECT_EQ(grid.TextMatrix(1, 3), "   0");
  EXPECT_EQ(grid.TextMatrix(4, 1), std::string(99, '-'));
  EXPECT_EQ(grid.TextMatrix(6, 1), "");  // goalie in net: no sixth row
  FillSkaterStatGrid(grid, 1, 2);
  EXPECT_EQ(grid.TextMatrix(0, 2), " GP");
  EXPECT_EQ(grid.TextMatrix(0, 3), "   G");
  EXPECT_EQ(grid.TextMatrix(3, 2), "  41");
  // Nickname as stored; both sides in their home colours, the header pair swapped.
  auto& visitors = league::Teams().LeagueTeams[1];
  visitors.HomeForeColor = 128, visitors.HomeBackColor = 32768;
  FillSkaterStatGrid(grid, 1, 1);
  EXPECT_EQ(grid.TextMatrix(0, 1), visitors.Nickname.str());
  EXPECT_EQ(grid.TextMatrix(3, 1), "Skater3");  // the same players as the other season set
  EXPECT_EQ(grid.TextMatrix(3, 2), "   0");
  EXPECT_EQ(grid.ForeColor(), 128);
  EXPECT_EQ(grid.BackColor(), 32768);
  EXPECT_EQ(grid.ForeColorFixed(), 32768);
  EXPECT_EQ(grid.BackColorFixed(), 128);
  EXPECT_EQ(grid.BackColorBkg(), 128);
  // A change pending for the side lists its old players; the goalie pulled,
  // row 6 is the extra attacker.
  g.OnIce(4, 1) = 4;
  g.PrevOnIce(2, 1) = 5;
  g.PlayFlagB = 1;
  // The old player from PrevOnIce appears only when the pending change belongs to the side being
  // drawn.
  for (int pending : {1, 2}) {
    g.PendingChangeSide = pending;
    FillSkaterStatGrid(grid, 1, 3);
    EXPECT_EQ(grid.TextMatrix(2, 1), pending == 1 ? "Skater5" : "Skater2") << pending;
  }
  g.PlayFlagB = 0;
  g.PlaySideTable[1] = 1;
  FillSkaterStatGrid(grid, 1, 3);
  EXPECT_EQ(grid.TextMatrix(6, 0), "XA");
  EXPECT_EQ(grid.TextMatrix(6, 1), "Skater6");
  g.PlaySideTable[1] = 0;

  struct Case { double height, left; long w, h; };
  // The two columns need 2 EW + 360 left of the rink: 844 for EW 242.
  // Sizes below 0 are kept at 0.
  for (Case c : {Case{2000, 5000, 242, 364}, Case{2000, 800, 200, 300}, Case{2000, 844, 242, 364},
                 Case{2000, 843, 217, 326}, Case{100, 5000, 0, 0}, Case{185, 5000, 1, 1}, Case{2000, 100, 0, 0},
                 Case{2000, 310, 4, 6}}) {
    EdgePhotoSize s = EdgePhotoSizeFor(c.height, c.left);
    EXPECT_EQ(s.Width, c.w) << c.height << " " << c.left;
    EXPECT_EQ(s.Height, c.h) << c.height << " " << c.left;
  }
}

// The options depend on the zone and on the skater counts: the same neutral zone offers
// "Skate/Pass" at five on five but "Continue" with a man more. The leading blanks are part of the
// captions and are compared too.
TEST_F(PanelTest, AnalysisOptionsBySituation) {
  struct Case { const char* state; int own, other; const char* first; const char* second; bool thirdHidden; };
  for (Case c : {Case{"DEFENSE-ZONE", 5, 5, "   Balanced", "        Safe", false},
                 Case{"NEUTRAL-ZONE", 5, 5, "Skate/Pass", "Dump/Chase", true},
                 Case{"NEUTRAL-ZONE", 5, 4, "     Continue", "           Safe", true},
                 Case{"FACEOFF-CENTER-1", 4, 5, "          Safe", " Aggressive", true}}) {
    g.IceState = c.state;
    g.PuckSide = 1;
    g.SkatersOnIce[1] = c.own;
    g.SkatersOnIce[2] = c.other;
    auto o = AnalysisOptions();
    EXPECT_EQ(o[1].Caption, c.first) << c.state;
    EXPECT_EQ(o[2].Caption, c.second) << c.state;
    EXPECT_EQ(o[3].Hidden, c.thirdHidden) << c.state;
    EXPECT_TRUE(o[4].Hidden);
  }
}

// Uses the generated league because the run needs full teams and a schedule to play from.
class AnalysisRunTest : public testing_support::GeneratedLeagueTest {};

TEST_F(AnalysisRunTest, TheEvaluateOnlyRunPutsTheCallBack) {
  const league::GameRecord& game = league::ScheduleTables().Schedule[1];
  // A fixed seed makes the game, and so the state left behind by it, repeatable.
  league::SeedRandom(77);
  ASSERT_TRUE(engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished);
  engine::GameState& g = Game();
  // Turns the finished game back into one under way in the second period, so that the evaluation
  // has a live situation to work on.
  g.GameOver = "N";
  g.Period = 2;
  g.ClockSeconds = 600;
  g.IceState = "NEUTRAL-ZONE";
  g.PuckSide = 1, g.OtherSide = 2;
  g.PlayCall = "SAFE";
  // The evaluated call differs from the one set above, so finding "SAFE" afterwards proves that it
  // was put back.
  AnalysisColumn c = EvaluateAnalysisCall("SKATE/PASS");
  // The run is the engine's evaluate-only play: the call comes back, no
  // result is drawn and the clock stands; its weights stay in the game.
  EXPECT_EQ(g.PlayCall, "SAFE");
  EXPECT_EQ(g.SkipShooterList, 0);
  EXPECT_EQ(g.ClockSeconds, 600);
  EXPECT_EQ(g.Period, 2);
  EXPECT_EQ(g.IceState, "NEUTRAL-ZONE");
  EXPECT_EQ(c.Shot, g.ChartShot);
  EXPECT_EQ(c.ZoneMove, g.ChartTurnover);
  EXPECT_GT(c.Shot + c.Setup + c.ZoneMove, 0);
  // The six weights share a total of 1000, and whatever they leave is the remainder row of the
  // figures.
  EXPECT_LE(c.Shot + c.Setup + c.ZoneMove + c.PenaltyDef + c.PenaltyOff + c.PenaltyBoth, 1000);
}

}  // namespace
}  // namespace gamescreen
