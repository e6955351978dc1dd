#include <gtest/gtest.h>

#include <string>

#include <utility>

#include <vector>

#include "engine/lineups/lineups.h"
#include "engine/resolution/resolution.h"
#include "league/dice.h"
#include "league/rules_file.h"
#include "lineup_fixture.h"
#include "teams/lines/line_members_version.h"

namespace engine {
namespace {

using lineup_test::LineupTest;

int Fwd(int side, int slot, int line) { return teams::Slots().LineMembers(slot, side, line); }
int Def(int side, int slot, int line) { return teams::Slots().LineMembersB(slot, side, line); }
// The roster slot listed at a forward / defence place of a line slot.
int ForwardAt(int side, int line, int place) {
  for (int r = 1; r <= 50; ++r)
    if (Fwd(side, r, line) == place) return r;
  return 0;
}
int DefenceAt(int side, int line, int place) {
  for (int r = 1; r <= 50; ++r)
    if (Def(side, r, line) == place) return r;
  return 0;
}

TEST_F(LineupTest, GameStartPutsTheFirstUnitsOnAndLegalLineups) {
  league::SeedRandom(11);
  league::GamePlans(lineup_test::kTeam[1]).StartingForwardLine = 1;
  league::GamePlans(lineup_test::kTeam[1]).StartingDefensePair = 1;
  StartGame();
  GameState& g = Game();
  EXPECT_EQ(g.SkatersOnIce(1), 5);
  EXPECT_EQ(g.SkatersOnIce(2), 5);
  // Line 1 and pair 1 of side 1, the top goalie in net.
  EXPECT_EQ(g.OnIce(1, 1), 1);
  EXPECT_EQ(g.OnIce(2, 1), 5);
  EXPECT_EQ(g.OnIce(3, 1), 9);
  EXPECT_EQ(g.OnIce(4, 1), 13);
  EXPECT_EQ(g.OnIce(5, 1), 14);
  EXPECT_EQ(g.OnIce(6, 1), 20);
  ExpectLegal(1);
  ExpectLegal(2);
}

TEST_F(LineupTest, LinesFromTheGamePlanForEveryStrength) {
  league::SeedRandom(3);
  RebuildLinesFromGamePlan(1);
  // Power play 1: the top of the power-play charts.
  EXPECT_EQ(ForwardAt(1, 7, 1), 1);
  EXPECT_EQ(ForwardAt(1, 7, 2), 5);
  EXPECT_EQ(ForwardAt(1, 7, 3), 9);
  EXPECT_EQ(DefenceAt(1, 7, 1), 13);
  EXPECT_EQ(DefenceAt(1, 7, 2), 14);
  // Penalty kill 1: two forwards, two defencemen, no centre place.
  EXPECT_NE(ForwardAt(1, 11, 1), 0);
  EXPECT_NE(ForwardAt(1, 11, 3), 0);
  EXPECT_EQ(ForwardAt(1, 11, 2), 0);
  EXPECT_NE(DefenceAt(1, 11, 1), 0);
  EXPECT_NE(DefenceAt(1, 11, 2), 0);
  // 3-man penalty kill: a centre and two defencemen.
  EXPECT_NE(ForwardAt(1, 15, 2), 0);
  EXPECT_EQ(ForwardAt(1, 15, 1), 0);
  EXPECT_NE(DefenceAt(1, 15, 2), 0);
  // Even-strength lines keep the plan's players.
  EXPECT_EQ(ForwardAt(1, 2, 2), 6);
  EXPECT_EQ(DefenceAt(1, 3, 1), 17);
  EXPECT_EQ(Game().SkatersOnIce(1), 5);
  EXPECT_EQ(Game().SkatersOnIce(2), 5);
  EXPECT_EQ(Game().LineRebuildFlag, 0);
}

TEST_F(LineupTest, RebuildMovesPlayersUpIntoHolesAndClearsTheUnavailable) {
  Game().InjuryState(1, 1) = 99;  // the first-line left wing is out
  league::SeedRandom(3);
  RebuildLinesFromGamePlan(1);
  for (int n = 1; n <= 30; ++n) EXPECT_EQ(Fwd(1, 1, n), 0) << n;
  EXPECT_EQ(ForwardAt(1, 1, 1), 2);
  EXPECT_EQ(ForwardAt(1, 2, 1), 3);
  EXPECT_EQ(ForwardAt(1, 3, 1), 4);
}

// The saved line set of the date replaces the lines only when the plan
// uses daily lines and names a set 1..5; two players saved at one place of
// a unit: the lower roster slot plays it, the other's saved entry is cleared.
TEST_F(LineupTest, DailyLineSetOfTheDateAndItsRepair) {
  struct Case {
    int useDaily, set;
    int centre;     // centre of "Line 2" after the rebuild
    int savedOf8;   // slot 8's saved centre entry of line 2 in set 2
  } cases[] = {{1, 2, 7, 0}, {1, 0, 6, 2}, {1, 6, 6, 2}, {0, 2, 6, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.useDaily) + " " + std::to_string(c.set));
    TearDown();
    SetUp();
    auto& prog = league::Program();
    prog.TodayMonth = 3;
    prog.TodayDay = 14;
    auto& plan = league::GamePlans(lineup_test::kTeam[1]);
    plan.UseDailyLineups = static_cast<league::Byte>(c.useDaily);
    plan.DailyLineSet(3, 14) = static_cast<league::Byte>(c.set);
    // Set 2 as the fixture's lines, but slots 7 and 8 both at centre of line 2.
    for (int i = 1; i <= 50; ++i)
      for (int n = 1; n <= 30; ++n) {
        P(1, i).LineSetForwardPositions(2, n) = teams::Slots().LineMembers(i, 1, n);
        P(1, i).LineSetDefensePositions(2, n) = teams::Slots().LineMembersB(i, 1, n);
      }
    P(1, 6).LineSetForwardPositions(2, 2) = 0;
    P(1, 7).LineSetForwardPositions(2, 3) = 0;
    P(1, 7).LineSetForwardPositions(2, 2) = 2;
    P(1, 8).LineSetForwardPositions(2, 2) = 2;
    league::SeedRandom(3);
    RebuildLinesFromGamePlan(1);
    EXPECT_EQ(ForwardAt(1, 2, 2), c.centre);
    EXPECT_EQ(P(1, 8).LineSetForwardPositions(2, 2), c.savedOf8);
    EXPECT_EQ(P(1, 7).LineSetForwardPositions(2, 2), 2);
  }
}

// Holes move up only inside the first units of a group: a left wing of
// "Line 6" under an empty "Line 5" stays where he is (the units of every
// strength built afterwards may add players, never take him out).
TEST_F(LineupTest, RebuildMovesNoPlayerUpIntoLineFive) {
  teams::Slots().LineMembers(4, 1, 6) = 1;
  teams::LineMembersChanged();
  league::SeedRandom(3);
  RebuildLinesFromGamePlan(1);
  EXPECT_EQ(Fwd(1, 4, 6), 1);
}

TEST_F(LineupTest, PowerPlayPenaltyKillAndExtraAttackerUnitsGoOn) {
  league::SeedRandom(21);
  StartGame();
  GameState& g = Game();
  league::Program().GameScreenShown = "Y";
  g.ClockSeconds = 900;
  // A side-2 centre goes to the box: five on four.
  g.InPenaltyBox(2, 5) = 1;
  g.PenaltySeconds(2, 5) = 120;
  g.IceState = "FACEOFF-NEUTRAL-1-1";
  AutoLineChange(1);
  AutoLineChange(2);
  EXPECT_EQ(g.Manpower, "5-4");
  // Side 1 sends its best-scored power-play forward unit (the counts of the
  // rebuild already mark unit 1 as used above its share).
  int best = 7;
  for (int u = 8; u <= 10; ++u)
    if (g.ForwardUnitScore(u, 1) > g.ForwardUnitScore(best, 1)) best = u;
  EXPECT_EQ(best, 8);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(g.OnIce(k, 1), g.LineChoiceB(k, 1, best)) << k;
  EXPECT_EQ(g.OnIce(2, 2), 0);
  EXPECT_EQ(g.OnIce(1, 2), ForwardAt(2, 11, 1));
  EXPECT_EQ(g.OnIce(3, 2), ForwardAt(2, 11, 3));
  ExpectLegal(1);
  ExpectLegal(2);

  // Side 2 pulls its goalie: a ranked forward takes position 6, and is
  // replaced once he tires.
  g.PlaySideTable(2) = 1;
  g.OnIce(6, 2) = 0;
  AutoLineChange(2);
  const int extra = g.OnIce(6, 2);
  ASSERT_NE(extra, 0);
  EXPECT_EQ(teams::SlotPlayer(2, extra).PositionFlags[5], 0);
  EXPECT_GT(teams::SlotPlayer(2, extra).ExtraAttackerRank, 0);
  EXPECT_EQ(g.Manpower, "5-5");
  g.Energy(2, extra) = 72;
  AutoLineChange(2);
  EXPECT_NE(g.OnIce(6, 2), extra);
  EXPECT_NE(g.OnIce(6, 2), 0);
}

TEST_F(LineupTest, InjuriesAndPenaltiesThatLeaveASideShortStillGiveALegalLineup) {
  league::SeedRandom(8);
  StartGame();
  GameState& g = Game();
  league::Program().GameScreenShown = "Y";
  g.ClockSeconds = 700;
  g.IceState = "FACEOFF-CENTER-1";
  // Side 1: all but one left wing and one centre hurt, two players in the
  // box, the starting goalie hurt too.
  for (int slot : {2, 3, 4, 6, 7, 8, 10, 11}) g.InjuryState(1, slot) = 99;
  for (int slot : {9, 13}) {
    g.InPenaltyBox(1, slot) = 1;
    g.PenaltySeconds(1, slot) = 120;
  }
  g.InjuryState(1, 20) = 99;
  // The incidents take the hurt and penalised players off the ice.
  for (int k = 1; k <= 6; ++k) {
    const int p = g.OnIce(k, 1);
    if (g.InjuryState(1, p) != 0 || g.PenaltySeconds(1, p) != 0) g.OnIce(k, 1) = 0;
  }
  for (int side = 1; side <= 2; ++side) AutoLineChange(side);
  EXPECT_EQ(g.SkatersOnIce(1), 3);
  EXPECT_EQ(g.SkatersOnIce(2), 5);
  ExpectLegal(1);
  ExpectLegal(2);
  EXPECT_EQ(g.OnIce(6, 1), 21);  // the backup goalie
  g.PuckSide = 1;
  ValidateLineup();
  EXPECT_EQ(g.LineupValid, 1);

  // Side 2 at three on three overtime with its formation of one forward and
  // two defencemen.
  g.Period = 4;
  g.ClockSeconds = 300;
  league::Rules().Overtime3on3 = 1;
  for (int slot : {9, 13}) g.InPenaltyBox(1, slot) = g.PenaltySeconds(1, slot) = 0;
  league::GamePlans(lineup_test::kTeam[2]).ThreeOnThreeUnit = 2;
  for (int side = 1; side <= 2; ++side) AutoLineChange(side);
  CountAvailableSkaters();  // as the play box does next
  EXPECT_EQ(g.Manpower, "3-3");
  ExpectLegal(1);
  ExpectLegal(2);
  EXPECT_NE(g.OnIce(1, 2), 0);
  EXPECT_NE(g.OnIce(4, 2), 0);
  EXPECT_NE(g.OnIce(5, 2), 0);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(LineupTest, ASideOtherThanOneOrTwoChangesNothing) {
  const GameState before = Game();
  for (int side : {0, 3}) {
    RebuildLinesFromGamePlan(side);
    SelectUnitsForSituation(side);
    AutoLineChange(side);
    ChooseGoalie(side);
    FillOpenSkaterPositions(side, 1);
  }
  EXPECT_EQ(Game().OnIce.items, before.OnIce.items);
  EXPECT_EQ(Game().LineChoiceB.items, before.LineChoiceB.items);
  EXPECT_EQ(Game().SkatersOnIce.items, before.SkatersOnIce.items);
}

TEST_F(LineupTest, LineValuesOutOfRangeAreNoPlaces) {
  teams::Slots().LineMembers(20, 1, 2) = 7;   // a forward value above 3: cleared
  teams::Slots().LineMembersB(21, 1, 2) = 9;  // a defence value above 2: no place
  teams::LineMembersChanged();
  Game().NoDisplay = 1;
  league::SeedRandom(5);
  SelectUnitsForSituation(1);
  EXPECT_EQ(teams::Slots().LineMembers(20, 1, 2), 0);
  for (int k = 1; k <= 2; ++k) EXPECT_NE(Game().LineChoiceA(k, 1, 2), 21);
  EXPECT_EQ(Game().LineChoiceA(1, 1, 2), 15);
}

// A second selection follows what changed since the first: another player
// named in the lines, a player no longer available.
TEST_F(LineupTest, UnitsFollowChangedLinesAndPlayersBetweenSelections) {
  GameState& g = Game();
  g.NoDisplay = 1;
  league::SeedRandom(5);
  SelectUnitsForSituation(1);
  const int first = g.LineChoiceB(1, 1, 1);
  const int other = ForwardAt(1, 2, 1);
  ASSERT_GT(first, 0);
  ASSERT_GT(other, 0);
  ASSERT_NE(first, other);
  SelectUnitsForSituation(1);
  EXPECT_EQ(g.LineChoiceB(1, 1, 1), first);

  teams::Slots().LineMembers(first, 1, 1) = 0;
  teams::Slots().LineMembers(other, 1, 1) = 1;
  teams::LineMembersChanged();
  SelectUnitsForSituation(1);
  EXPECT_EQ(g.LineChoiceB(1, 1, 1), other);

  g.InjuryState(1, other) = 1;
  SelectUnitsForSituation(1);
  EXPECT_NE(g.LineChoiceB(1, 1, 1), other);
  EXPECT_NE(g.LineChoiceB(1, 1, 2), other);
  // Nor does the fill or the refill of an emptied place take him anywhere.
  for (int n = g.UnitGroupFirst; n <= g.UnitGroupLast; ++n) {
    for (int k = 1; k <= 3; ++k) EXPECT_NE(g.LineChoiceB(k, 1, n), other) << n << k;
    for (int k = 1; k <= 2; ++k) EXPECT_NE(g.LineChoiceA(k, 1, n), other) << n << k;
  }
}

// Units copied from the last build stand where a new build puts them: every
// place of rows 1..30 of the side, written over whatever stood there since,
// and nothing of the other side or of place 0 touched. Lines changed since
// the copy was kept are built anew, side by side with the copy's first use.
TEST_F(LineupTest, KeptUnitsComeBackInEveryPlaceAsABuildPutsThem) {
  GameState& g = Game();
  // Each place a value of its own, so a row or place copied to the wrong
  // spot, or one left out, shows.
  const auto scribble = [&g] {
    for (std::size_t i = 0; i < g.LineChoiceB.items.size(); ++i) g.LineChoiceB.items[i] = 1000 + static_cast<int>(i);
    for (std::size_t i = 0; i < g.LineChoiceA.items.size(); ++i) g.LineChoiceA.items[i] = 2000 + static_cast<int>(i);
  };
  struct Choices {
    decltype(g.LineChoiceB.items) forwards;
    decltype(g.LineChoiceA.items) defence;
  };
  const auto select = [&](bool newLines) {
    if (newLines) teams::LineMembersChanged();
    scribble();
    league::SeedRandom(9);
    SelectUnitsForSituation(1);
    return Choices{g.LineChoiceB.items, g.LineChoiceA.items};
  };
  league::SeedRandom(8);
  SelectUnitsForSituation(1);
  const Choices kept = select(false);
  const Choices built = select(true);
  EXPECT_EQ(kept.forwards, built.forwards);
  EXPECT_EQ(kept.defence, built.defence);
  EXPECT_GT(built.forwards[static_cast<std::size_t>(&g.LineChoiceB(1, 1, 1) - g.LineChoiceB.items.data())], 0);
  EXPECT_EQ(g.LineChoiceB(1, 2, 1), 1000 + static_cast<int>(&g.LineChoiceB(1, 2, 1) - g.LineChoiceB.items.data()));
  EXPECT_EQ(g.LineChoiceA(0, 1, 5), 2000 + static_cast<int>(&g.LineChoiceA(0, 1, 5) - g.LineChoiceA.items.data()));

  // A player taken out of the lines between the two selections is out of
  // the copied units too.
  const int first = g.LineChoiceB(1, 1, 1);
  teams::Slots().LineMembers(first, 1, 1) = 0;
  const Choices after = select(true);
  EXPECT_NE(after.forwards, built.forwards);
}

// A fill takes each player once in a strength group, in every place still
// open; a player a usage limit takes out of a place is there again for the
// places filled after it, whether he leaves before the fill's first search
// or after it.
TEST_F(LineupTest, AFillTakesEachPlayerOnceAndGivesBackWhomALimitTookOut) {
  const int limited = 6;  // a centre who never plays on the power play
  struct Case {
    const char* when;
    int row;     // his power-play row, with the places before his empty
    int before;  // else a forward already in the row's first place
  };
  for (const Case& c : {Case{"after the first search", 8, 0}, Case{"before any search", 7, 1}}) {
    GameState& g = Game();
    g.SkatersOnIce(1) = 5;
    g.SkatersOnIce(2) = 4;
    P(1, limited).NeverUseOnPowerPlay = 1;
    ClearLineWork(1);
    g.LineChoiceB.Fill(0);
    g.LineChoiceA.Fill(0);
    g.LineChoiceB(1, 1, c.row) = c.before;
    g.LineChoiceB(2, 1, c.row) = limited;
    g.UnitGroupFirst = 7;
    g.UnitGroupLast = 10;
    FillUnitPositions(1);
    std::vector<int> times(52);
    int emptyDefence = 0;
    for (int n = 7; n <= 10; ++n) {
      for (int k = 1; k <= 3; ++k) ++times[static_cast<std::size_t>(g.LineChoiceB(k, 1, n))];
      for (int k = 1; k <= 2; ++k) {
        const int d = g.LineChoiceA(k, 1, n);
        if (d == 0)
          ++emptyDefence;
        else
          ++times[static_cast<std::size_t>(d)];
      }
    }
    // Twelve forwards for twelve places, the limited one last; seven
    // defencemen for eight.
    for (int slot = 1; slot <= 19; ++slot) EXPECT_EQ(times[static_cast<std::size_t>(slot)], 1) << c.when << slot;
    EXPECT_EQ(emptyDefence, 1) << c.when;
    EXPECT_EQ(g.LineChoiceB(3, 1, 10), limited) << c.when;
  }
}

// The fill never chooses a worn-out player (rested energy 93 or less), even
// as the only one left; at 94 and above he is taken. The refill weighs no
// condition and may still take him for the place left empty.
TEST_F(LineupTest, AWornOutPlayerIsNeverChosenForAUnit) {
  GameState& g = Game();
  const int wing = 1;  // a left wing
  for (const int rested : {93, 94, 100}) {
    SCOPED_TRACE(rested);
    ClearLineWork(1);
    for (int slot = 1; slot <= 50; ++slot) g.SkaterAvailable(slot) = slot == wing ? 1 : 0;
    teams::Weights().SideByteTableA(wing, 1) = static_cast<league::Byte>(rested);
    g.LineChoiceB.Fill(0);
    g.LineChoiceA.Fill(0);
    g.UnitGroupFirst = g.UnitGroupLast = 1;
    ASSERT_EQ(g.UnitPositions(1, 1), 1);
    FillUnitPositions(1);
    EXPECT_EQ(g.LineChoiceB(1, 1, 1), rested <= 93 ? 0 : wing);
    RefillUnitPositions(1);
    EXPECT_EQ(g.LineChoiceB(1, 1, 1), wing);
  }
}

// The rested-energy factor 1 - 0.16 x (100 - rested energy) weighs a worn
// left wing against a fresh centre: 23200 x 0.2 = 4640 at 95 loses to the
// centre's 5100, 23200 x 0.36 = 8352 at 96 beats it.
TEST_F(LineupTest, RestedEnergyFactorWeighsAWornWingAgainstAFreshCentre) {
  GameState& g = Game();
  const int centre = 1, wing = 2;
  // 100 + 1000 for a forward, 1000 x 3 on the left-wing chart, 1000 for a forward.
  Put(1, centre, 2, 1).DepthLW = 3;
  // 200 + 2000 for the flag and a forward, 10000 on the chart, 11000 position points.
  Put(1, wing, 1, 10);
  g.SkatersOnIce(1) = g.SkatersOnIce(2) = 5;
  g.GameDecided = 0;
  g.LateSpecialTeamsMode = 0;
  struct Case {
    int rested, chosen;
  } cases[] = {{95, centre}, {96, wing}, {100, wing}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rested);
    teams::Weights().SideByteTableA(wing, 1) = static_cast<league::Byte>(c.rested);
    ClearLineWork(1);
    for (int slot = 1; slot <= 50; ++slot) g.SkaterAvailable(slot) = slot == centre || slot == wing ? 1 : 0;
    g.LineChoiceB.Fill(0);
    g.LineChoiceA.Fill(0);
    g.UnitGroupFirst = g.UnitGroupLast = 1;
    FillUnitPositions(1);
    EXPECT_EQ(g.LineChoiceB(1, 1, 1), c.chosen);
  }
}

// A defenceman never used short-handed leaves the penalty-kill pairs of line
// slots 11 to 16, and no other: slots 10 and 17 keep him.
TEST_F(LineupTest, NeverOnThePenaltyKillLeavesOnlyThePenaltyKillPairs) {
  GameState& g = Game();
  const int limited = 13;
  g.SkatersOnIce(1) = 5;
  g.SkatersOnIce(2) = 5;
  P(1, limited).NeverUseOnPenaltyKill = 1;
  for (const int n : {10, 11, 16, 17}) {
    SCOPED_TRACE(n);
    ClearLineWork(1);
    g.LineChoiceB.Fill(0);
    g.LineChoiceA.Fill(0);
    g.LineChoiceA(1, 1, n) = limited;
    g.UnitGroupFirst = g.UnitGroupLast = n;
    ASSERT_EQ(g.UnitPositions(n, 4), 1);
    FillUnitPositions(1);
    const bool killRow = n >= 11 && n <= 16;
    EXPECT_EQ(g.LineChoiceA(1, 1, n) == limited, !killRow);
    EXPECT_NE(g.LineChoiceA(1, 1, n), 0);
  }
}

// With fewer players than places in the group, the places the fill leaves
// empty are filled from the group's other units, never twice in one unit.
TEST_F(LineupTest, PlacesTheFillLeavesEmptyAreRefilledFromTheGroup) {
  GameState& g = Game();
  g.NoDisplay = 1;
  const int hurt[] = {4, 8, 12};  // the fourth line: nine forwards for twelve places
  for (int slot : hurt) g.InjuryState(1, slot) = 99;
  league::SeedRandom(5);
  SelectUnitsForSituation(1);
  ASSERT_EQ(g.UnitGroupFirst, 1);
  ASSERT_EQ(g.UnitGroupLast, 4);
  for (int n = 1; n <= 4; ++n) {
    const int members[6] = {0, g.LineChoiceB(1, 1, n), g.LineChoiceB(2, 1, n), g.LineChoiceB(3, 1, n),
                            g.LineChoiceA(1, 1, n), g.LineChoiceA(2, 1, n)};
    for (int k = 1; k <= 5; ++k) {
      const int m = members[k];
      if (k <= 3) {
        EXPECT_NE(m, 0) << n << k;
      }
      for (int slot : hurt) EXPECT_NE(m, slot) << n << k;
      for (int j = 1; j < k; ++j) {
        if (m != 0) {
          EXPECT_NE(m, members[j]) << n << k;
        }
      }
    }
  }
}

// Late with a lead a defenceman never used then leaves his place in a full
// even-strength pair, and someone takes it; tied, he stays.
TEST_F(LineupTest, ALateLeadTakesOutOfAFullPairWhomItsLimitForbids) {
  GameState& g = Game();
  g.NoDisplay = 1;
  g.Period = 3;
  g.ClockSeconds = 200;
  const int limited = DefenceAt(1, 1, 1);
  ASSERT_GT(limited, 0);
  P(1, limited).NeverUseLateInGameWithLead = 1;
  for (const int goals : {1, 2}) {
    g.Goals(1) = goals;
    g.Goals(2) = 1;
    league::SeedRandom(5);
    SelectUnitsForSituation(1);
    ASSERT_EQ(g.UnitGroupLast, 4);
    const bool leads = goals > 1;
    EXPECT_EQ(g.LineChoiceA(1, 1, 1) == limited, !leads) << goals;
    EXPECT_NE(g.LineChoiceA(1, 1, 1), 0) << goals;
  }
}

// Late in a decided game the computer rests its regulars by dice. Drawing
// those dice again on the tables of the last ClearLineWork gives what a
// second ClearLineWork gives, dice for dice; for another side it is one.
TEST_F(LineupTest, RedrawnRestsMatchASecondLineWork) {
  GameState& g = Game();
  g.Period = 3;
  g.ClockSeconds = 50;
  g.IceState = "NEUTRAL-ZONE";
  g.Goals(1) = 5;
  // 13 minutes a game: rested on about half the draws.
  for (int slot = 1; slot <= 19; ++slot) P(1, slot).SeasonStats[1].TimeOnIce = 82 * 13 * 60;
  using Work = lineup_test::LineWorkTables;
  const auto work = [](unsigned seed, auto steps) { return lineup_test::LineWorkAfter(seed, steps); };
  const Work once = work(31, [] { ClearLineWork(1); });
  const Work twice = work(31, [] {
    ClearLineWork(1);
    ClearLineWork(1);
  });
  EXPECT_EQ(work(31, [] {
              ClearLineWork(1);
              RedrawRestedRegulars(1);
            }),
            twice);
  EXPECT_NE(once.rested, twice.rested);  // the second dice do decide
  EXPECT_EQ(work(32, [] {
              ClearLineWork(2);
              RedrawRestedRegulars(1);
            }),
            work(32, [] {
              ClearLineWork(2);
              ClearLineWork(1);
            }));
  // Two goals up nobody may be rested, but the dice are spent all the same:
  // the game goes on from the same die as five goals up.
  g.Goals(1) = 2;
  const Work close = work(31, [] { ClearLineWork(1); });
  EXPECT_EQ(close.next, once.next);
  EXPECT_EQ(close.available, once.available);
  EXPECT_NE(close.rested, once.rested);
  league::Program().SideControl[1] = "H";  // nobody rested by dice: the tables without any draw
  EXPECT_EQ(close.rested, work(31, [] { ClearLineWork(1); }).rested);
}

// Where nobody may be rested the rest dice are only spent: three for each
// team player not rested yet, as many as where they decide, also with
// players rested already by fatigue, by a usage limit or by both.
TEST_F(LineupTest, SpentRestDiceCountEveryPlayerNotRestedYet) {
  GameState& g = Game();
  g.Period = 3;
  g.ClockSeconds = 50;
  g.IceState = "NEUTRAL-ZONE";
  g.SkatersOnIce(1) = 5;  // a power play, with enough fresh players for the limit to hold
  g.SkatersOnIce(2) = 4;
  for (int slot = 1; slot <= 21; ++slot) g.Energy(1, slot) = 100;
  g.Energy(1, 1) = 60;
  P(1, 2).NeverUseOnPowerPlay = 1;
  P(1, 3).NeverUseOnPowerPlay = 1;
  g.Energy(1, 3) = 60;
  auto nextDie = [&](int lead) {
    g.Goals(1) = 2 + lead;
    g.Goals(2) = 2;
    league::SeedRandom(41);
    ClearLineWork(1);
    return league::RandomInt(1000000);
  };
  const int spent = nextDie(2);
  for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(g.SkaterRested(slot), slot <= 3 ? 1 : 0) << slot;
  league::SeedRandom(41);
  league::SkipDraws(3 * 18);  // 21 players, 3 rested
  EXPECT_EQ(spent, league::RandomInt(1000000));
  EXPECT_EQ(spent, nextDie(5));
  // Redrawn on the kept tables: the same count again.
  g.Goals(1) = 4;
  league::SeedRandom(41);
  ClearLineWork(1);
  league::SeedRandom(41);
  RedrawRestedRegulars(1);
  EXPECT_EQ(league::RandomInt(1000000), spent);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// With the display on every strength's units are prepared, "3-3" to
// "5-5", and the even-strength group is left set; with it off only the
// current strength's.
TEST_F(LineupTest, EveryStrengthIsPreparedOnlyWithTheDisplayOn) {
  struct Group {
    int first, last;
  };
  const Group groups[] = {{1, 4}, {7, 10}, {11, 14}, {15, 16}, {17, 19}, {20, 21}, {22, 23}};
  for (int noDisplay : {1, 0}) {
    TearDown();
    SetUp();
    GameState& g = Game();
    g.NoDisplay = noDisplay;
    league::Program().GameScreenShown = "Y";
    g.IceState = "NEUTRAL-ZONE";
    g.InPenaltyBox(2, 6) = 1;  // 5 against 4
    g.PenaltySeconds(2, 6) = 120;
    league::SeedRandom(5);
    SelectUnitsForSituation(1);
    ASSERT_EQ(g.SkatersOnIce(1), 5);
    ASSERT_EQ(g.SkatersOnIce(2), 4);
    EXPECT_EQ(g.UnitGroupFirst, noDisplay == 1 ? 7 : 1) << noDisplay;
    EXPECT_EQ(g.UnitGroupLast, noDisplay == 1 ? 10 : 4) << noDisplay;
    EXPECT_EQ(g.UnitPositionsRow, g.UnitGroupFirst) << noDisplay;
    for (const Group& group : groups) {
      const bool prepared = noDisplay == 0 || group.first == 7;
      for (int n = group.first; n <= group.last; ++n) {
        // Scored, and (the special teams have no lines of their own) filled.
        EXPECT_EQ(g.ForwardUnitScore(n, 1) != 0 || g.DefenceUnitScore(n, 1) != 0, prepared)
            << "display " << (noDisplay == 0 ? "on" : "off") << ", slot " << n;
        if (n < 7) continue;
        int members = 0;
        for (int k = 1; k <= 3; ++k) members += g.LineChoiceB(k, 1, n) != 0;
        for (int k = 1; k <= 2; ++k) members += g.LineChoiceA(k, 1, n) != 0;
        EXPECT_EQ(members > 0, prepared) << "display " << (noDisplay == 0 ? "on" : "off") << ", slot " << n;
      }
    }
  }
}

// Who stays on away from a faceoff: the forwards while their energy plus the
// leeway averages 92 or more and none is at 75 or below; the defence while
// its sum is above 2 x (90 - leeway) and neither is below 75. The fourth line
// and third pair are on; a change brings the fresher first units.
TEST_F(LineupTest, UnitsStayOnUntilTheirFatigueBounds) {
  struct Case {
    const char* what;
    int period, clock;  // overtime at 1:00: a leeway of (4 + 1) x 2 = 10
    int forwards[3], defence[2];
    bool forwardsStay, defenceStay;
  } cases[] = {
      {"forwards at 92 on average", 2, 600, {92, 92, 92}, {100, 100}, true, true},
      {"forwards below 92", 2, 600, {92, 92, 91}, {100, 100}, false, true},
      {"a forward at 76", 4, 60, {76, 100, 100}, {100, 100}, true, true},
      {"a forward at 75", 4, 60, {75, 100, 100}, {100, 100}, false, true},
      {"defence summing 181", 2, 600, {100, 100, 100}, {91, 90}, true, true},
      {"defence summing 180", 2, 600, {100, 100, 100}, {90, 90}, true, false},
      {"a defenceman at 75", 4, 60, {100, 100, 100}, {75, 100}, true, true},
      {"a defenceman at 74", 4, 60, {100, 100, 100}, {74, 100}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState& g = FreshNeutralZoneGame();
    g.Period = c.period;
    g.ClockSeconds = c.clock;
    for (int slot = 1; slot <= 50; ++slot) {
      g.Energy(1, slot) = 100;
      teams::Weights().SideByteTableA(slot, 1) = 100;
      P(1, slot).PullWhenFatigueBelow = 0;
    }
    for (int k = 1; k <= 3; ++k) g.OnIce(k, 1) = g.LineChoiceB(k, 1, 4);
    for (int k = 1; k <= 2; ++k) g.OnIce(3 + k, 1) = g.LineChoiceA(k, 1, 3);
    int before[6] = {};
    for (int k = 1; k <= 5; ++k) {
      before[k] = g.OnIce(k, 1);
      ASSERT_NE(before[k], 0) << k;
      g.Energy(1, before[k]) = k <= 3 ? c.forwards[k - 1] : c.defence[k - 4];
    }
    AutoLineChange(1);
    int forwardsKept = 0, defenceKept = 0;
    for (int k = 1; k <= 3; ++k) forwardsKept += g.OnIce(k, 1) == before[k];
    for (int k = 4; k <= 5; ++k) defenceKept += g.OnIce(k, 1) == before[k];
    EXPECT_EQ(forwardsKept == 3, c.forwardsStay) << forwardsKept;
    EXPECT_EQ(defenceKept == 2, c.defenceStay) << defenceKept;
    if (!c.forwardsStay) EXPECT_EQ(forwardsKept, 0);
    if (!c.defenceStay) EXPECT_EQ(defenceKept, 0);
  }
}

// Wingers change sides at five skaters, defencemen at every strength but
// three on three: the left one when he prefers the right (2) and the right
// one does not, or the right one when he prefers the left (1) and the left
// one does not. The side iced the puck, so its skaters stay where they are.
TEST_F(LineupTest, PreferredSidesSwapWingersAtFiveAndDefenceButAtThreeOnThree) {
  struct Case {
    const char* what;
    int skaters;  // 5, 4 (one of side 1 in the box) or 3 (three-on-three overtime)
    int left, right;
    bool swapped;
  } cases[] = {
      {"left prefers right", 5, 2, 0, true},   {"both prefer right", 5, 2, 2, false},
      {"right prefers left", 5, 0, 1, true},   {"both prefer left", 5, 1, 1, false},
      {"each his own side", 5, 1, 2, false},   {"each the other side", 5, 2, 1, true},
      {"four skaters", 4, 2, 1, true},         {"three on three", 3, 2, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState& g = FreshNeutralZoneGame();
    g.ClockSeconds = 600;
    if (c.skaters == 4) {
      int bench = 1;
      for (int k = 1; k <= 6; ++k)
        for (int j = 1; j <= 6; ++j)
          if (g.OnIce(j, 1) == bench) ++bench;
      g.InPenaltyBox(1, bench) = 1;
    }
    if (c.skaters == 3) {
      g.Period = 4;
      league::Rules().Overtime3on3 = 255;
    }
    g.SideFlagD(1) = 1;
    CountAvailableSkaters();
    int before[7] = {};
    for (int k = 1; k <= 6; ++k) before[k] = g.OnIce(k, 1);
    for (int slot = 1; slot <= 50; ++slot) P(1, slot).PreferredSide = 0;
    for (const auto& [l, r] : {std::pair{1, 3}, std::pair{4, 5}}) {
      if (before[l] != 0) P(1, before[l]).PreferredSide = static_cast<league::Byte>(c.left);
      if (before[r] != 0) P(1, before[r]).PreferredSide = static_cast<league::Byte>(c.right);
    }
    AutoLineChange(1);
    const bool wingers = c.swapped && c.skaters == 5, defence = c.swapped && c.skaters != 3;
    if (before[1] != 0 && before[3] != 0) {
      EXPECT_EQ(g.OnIce(1, 1), wingers ? before[3] : before[1]);
      EXPECT_EQ(g.OnIce(3, 1), wingers ? before[1] : before[3]);
    }
    ASSERT_NE(before[4], 0);
    if (before[5] != 0) {
      EXPECT_EQ(g.OnIce(4, 1), defence ? before[5] : before[4]);
      EXPECT_EQ(g.OnIce(5, 1), defence ? before[4] : before[5]);
    }
  }
}

// A side that ices the puck keeps its skaters for the faceoff that follows
// and changes again at the stoppage after it: the next play's start lifts
// the lock. The other side changes at the icing's faceoff.
TEST_F(LineupTest, AnIcingSideKeepsItsSkatersForTheFaceoffOnly) {
  league::SeedRandom(31);
  league::Rules().LineChangesOnIcing = 0;
  league::Rules().Icing = 0;
  StartGame();
  GameState& g = Game();
  // A clear from the own zone at even strength that rolls 90: icing.
  g.IceState = g.PlayIceState = "DEFENSE-ZONE";
  g.PuckSide = 1;
  g.OtherSide = 2;
  g.PlayStep = 4;
  {
    league::ScriptedRandom dice({(90 - 0.5f) / 100}, true);
    ApplyClear();
  }
  ASSERT_EQ(g.ClearDestination, "ICING");
  EXPECT_EQ(g.IceState, "FACEOFF-DEFENSE-1-1");
  EXPECT_EQ(g.SideFlagD(1), 1);
  EXPECT_EQ(g.SideFlagD(2), 0);

  // Every skater on the ice is spent by the faceoff.
  int before[3][6] = {};
  auto spend = [&](int side) {
    for (int k = 1; k <= 5; ++k) {
      before[side][k] = g.OnIce(k, side);
      g.Energy(side, g.OnIce(k, side)) = 40;
    }
  };
  auto kept = [&](int side) {
    int n = 0;
    for (int k = 1; k <= 5; ++k) n += g.OnIce(k, side) == before[side][k];
    return n;
  };
  spend(1);
  spend(2);
  AutoLineChange(1);
  AutoLineChange(2);
  EXPECT_EQ(kept(1), 5);
  EXPECT_EQ(kept(2), 0);

  // The faceoff's play starts: the lock is over.
  g.PlayResult = "TO";
  DelayedPenaltiesAndHits();
  EXPECT_EQ(g.SideFlagD(1), 0);
  EXPECT_EQ(g.IcingCalled, 0);

  // At the stoppage after it the spent skaters go off.
  g.IceState = "FACEOFF-NEUTRAL-1-1";
  AutoLineChange(1);
  EXPECT_EQ(kept(1), 0);
  ExpectLegal(1);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The forwards' energy sum is divided by the skaters less two: at three on
// three with the plan's two forwards that is 1, so two forwards at 80 stay
// on; at five skaters three forwards at 80 average 80 and change.
TEST_F(LineupTest, ForwardsEnergySumOverSkatersLessTwo) {
  for (const bool threeOnThree : {true, false}) {
    SCOPED_TRACE(threeOnThree ? "three on three" : "five on five");
    GameState& g = FreshNeutralZoneGame();
    if (threeOnThree) {
      g.Period = 4;
      g.ClockSeconds = 200;
      league::Rules().Overtime3on3 = 255;
    } else {
      g.Period = 2;
      g.ClockSeconds = 600;
    }
    for (int slot = 1; slot <= 50; ++slot) P(1, slot).PullWhenFatigueBelow = 0;
    AutoLineChange(1);
    AutoLineChange(2);
    int before[4] = {}, on = 0;
    for (int k = 1; k <= 3; ++k) {
      before[k] = g.OnIce(k, 1);
      if (before[k] == 0) continue;
      ++on;
      g.Energy(1, before[k]) = 80;
    }
    ASSERT_EQ(on, threeOnThree ? 2 : 3);
    AutoLineChange(1);
    int kept = 0;
    for (int k = 1; k <= 3; ++k) kept += before[k] != 0 && g.OnIce(k, 1) == before[k];
    EXPECT_EQ(kept, threeOnThree ? 2 : 0);
  }
}

// The rebuild of the units: a later roster slot at the same place wins; a
// hole moves down its group by the rotation and never takes a player from
// the next group (line slot 6 from 7), while line slot 22 takes 23's; the
// rotation leaves the lines themselves alone, and a plan without it keeps
// the hole for the fill.
TEST_F(LineupTest, UnitsRebuiltAndRotatedWithinTheirGroups) {
  for (const int rotate : {1, 255, 0}) {
    SCOPED_TRACE(rotate);
    TearDown();
    SetUp();
    GameState& g = Game();
    auto& slots = teams::Slots();
    g.NoDisplay = 0;
    league::Program().GameScreenShown = "Y";
    g.IceState = "NEUTRAL-ZONE";
    league::GamePlans(lineup_test::kTeam[1]).RotateLines = static_cast<league::Byte>(rotate);
    for (int r = 22; r <= 25; ++r) Put(1, r, 1, 1);  // left wings off every chart's top
    slots.LineMembers(22, 1, 5) = 1;
    slots.LineMembers(23, 1, 6) = 1;
    slots.LineMembers(24, 1, 7) = 1;
    slots.LineMembers(25, 1, 23) = 1;
    slots.LineMembers(1, 1, 1) = 0;  // line 1 without its left wing
    slots.LineMembers(5, 1, 2) = 2;  // two centres named for line 2
    teams::LineMembersChanged();
    league::SeedRandom(3);
    SelectUnitsForSituation(1);
    EXPECT_EQ(g.LineChoiceB(2, 1, 2), 6);  // the later roster slot
    if (rotate != 0) {
      EXPECT_EQ(g.LineChoiceB(1, 1, 1), 2);
      EXPECT_EQ(g.LineChoiceB(1, 1, 3), 4);
      EXPECT_EQ(g.LineChoiceB(1, 1, 4), 22);
      EXPECT_EQ(g.LineChoiceB(1, 1, 5), 23);
      EXPECT_EQ(g.LineChoiceB(1, 1, 6), 0);
      EXPECT_EQ(g.LineChoiceB(1, 1, 22), 25);
      EXPECT_EQ(Fwd(1, 2, 2), 1);  // the lines keep their places
      EXPECT_EQ(Fwd(1, 2, 1), 0);
    } else {
      EXPECT_EQ(g.LineChoiceB(1, 1, 2), 2);
      EXPECT_EQ(g.LineChoiceB(1, 1, 5), 22);
      EXPECT_EQ(g.LineChoiceB(1, 1, 6), 23);
      EXPECT_NE(g.LineChoiceB(1, 1, 1), 0);  // filled
      EXPECT_NE(g.LineChoiceB(1, 1, 1), 2);
    }
  }
}

// One player at both places of a pair: both places are emptied in every
// line slot of the group but its last, where the pair stays as it is.
TEST_F(LineupTest, APairOfOnePlayerIsBrokenUpButInTheGroupsLastSlot) {
  struct Case {
    const char* what;
    int slot, player;
    bool kept;
  } cases[] = {{"line slot 2", 2, 15, false}, {"line slot 4, the group's last", 4, 19, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    GameState& g = Game();
    auto& slots = teams::Slots();
    g.NoDisplay = 1;
    league::Program().GameScreenShown = "Y";
    g.IceState = "NEUTRAL-ZONE";
    // The pair's left place is empty and the next slot's left defenceman
    // is its right one: the rotation moves him up beside himself.
    for (int r = 13; r <= 19; ++r)
      for (int n = 1; n <= 30; ++n) slots.LineMembersB(r, 1, n) = 0;
    const int pairs[3][2] = {{13, 14}, {15, 16}, {17, 18}};
    for (int n = 1; n <= 3; ++n)
      if (n != c.slot) {
        slots.LineMembersB(pairs[n - 1][0], 1, n) = 1;
        slots.LineMembersB(pairs[n - 1][1], 1, n) = 2;
      }
    slots.LineMembersB(c.player, 1, c.slot) = 2;
    slots.LineMembersB(c.player, 1, c.slot + 1) = 1;
    teams::LineMembersChanged();
    league::SeedRandom(3);
    SelectUnitsForSituation(1);
    ASSERT_EQ(g.UnitGroupLast, 4);
    EXPECT_EQ(g.LineChoiceA(1, 1, c.slot) == c.player && g.LineChoiceA(2, 1, c.slot) == c.player, c.kept);
    if (!c.kept) EXPECT_NE(g.LineChoiceA(1, 1, c.slot), g.LineChoiceA(2, 1, c.slot));
  }
}

// While the lines are rebuilt from the plan the penalty-kill group is line
// slots 11 and 12 and the 4-man power play 17 and 18.
TEST_F(LineupTest, TheRebuildPreparesTwoPenaltyKillAndTwoPowerPlayUnits) {
  GameState& g = Game();
  g.NoDisplay = 0;
  league::Program().GameScreenShown = "Y";
  g.IceState = "NEUTRAL-ZONE";
  for (const int flag : {1, 0}) {
    SCOPED_TRACE(flag);
    g.LineRebuildFlag = flag;
    league::SeedRandom(3);
    SelectUnitsForSituation(1);
    g.LineRebuildFlag = 0;
    for (int n = 11; n <= 19; ++n) {
      if (n == 15 || n == 16) continue;
      const bool prepared = flag == 0 || n == 11 || n == 12 || n == 17 || n == 18;
      EXPECT_EQ(g.ForwardUnitScore(n, 1) != 0, prepared) << n;
      int members = 0;
      for (int k = 1; k <= 3; ++k) members += g.LineChoiceB(k, 1, n) != 0;
      EXPECT_EQ(members != 0, prepared) << n;
    }
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The unit fill's score on small staged groups (players 22 and up, the
// others out): the penalty-kill right wing by the centre's chart, x 0.1
// for a player without the right-wing flag in the fill and not in the
// refill; a decided game's rest; the preferred side of forwards only at
// five skaters; the best score held rounded; the late special-teams charts.
TEST_F(LineupTest, UnitFillScoresOnStagedGroups) {
  GameState& g = Game();
  auto stage = [&](std::initializer_list<int> available, int first, int last) {
    ClearLineWork(1);
    for (int r = 1; r <= 50; ++r) g.SkaterAvailable(r) = 0;
    for (int r : available) g.SkaterAvailable(r) = 1;
    g.LineChoiceB.Fill(0);
    g.LineChoiceA.Fill(0);
    g.UnitGroupFirst = first;
    g.UnitGroupLast = last;
  };
  g.GameDecided = 0;
  g.LateSpecialTeamsMode = 0;

  // Short-handed, line slot 12: 23 a right wing off the centre's kill chart,
  // 22 a left wing on top of it.
  g.SkatersOnIce(1) = 4;
  g.SkatersOnIce(2) = 5;
  Put(1, 22, 1, 1).DepthPenaltyKillC = 10;
  P(1, 22).PenaltyKillRating = 150;
  Put(1, 23, 3, 1).PenaltyKillRating = 40;
  Put(1, 24, 1, 1);
  // Fill: 23 scores 2200 + 400 + 11000 = 13600; 22 (200 + 2000) x 0.1 +
  // 10000 + 1500 + 1000 = 12610.
  stage({22, 23, 24}, 12, 12);
  g.LineChoiceB(1, 1, 12) = 24;
  FillUnitPositions(1);
  EXPECT_EQ(g.LineChoiceB(3, 1, 12), 23);
  // Refill, both already in line slot 11: 23 scores 1000 + 400 + 11000,
  // 22 1000 + 10000 + 1500 + 1000.
  stage({22, 23, 24}, 11, 12);
  g.LineChoiceB(1, 1, 11) = 22;
  g.LineChoiceB(3, 1, 11) = 23;
  g.LineChoiceB(1, 1, 12) = 24;
  FillUnitPositions(1);
  EXPECT_EQ(g.LineChoiceB(3, 1, 12), 0);
  RefillUnitPositions(1);
  EXPECT_EQ(g.LineChoiceB(3, 1, 12), 22);

  // Even strength, line slot 1, left wing: 22 on top of the chart, 23 second.
  g.SkatersOnIce(1) = g.SkatersOnIce(2) = 5;
  Put(1, 22, 1, 10);
  Put(1, 23, 1, 9);
  struct Case {
    const char* what;
    int decided, option;
    const char* control;
    double minutes22, minutes23;
    float die;
    int chosen;
  } rests[] = {
      // 12200 past 1000: 25 minutes is above 18 + 2r for any r.
      {"25 minutes, r 0.99", 1, 3, "C", 25, 13, 0.99f, 23},
      {"25 minutes, r 0", 1, 3, "C", 25, 13, 0.0f, 23},
      // 13 minutes is never above 14 + 2r.
      {"13 minutes", 1, 3, "C", 13, 13, 0.0f, 22},
      {"a person's side's rest, computer side", 1, 1, "C", 25, 13, 0.0f, 22},
      {"a person's side's rest, a person's side", 1, 1, "H", 25, 13, 0.0f, 23},
      {"not decided", 0, 3, "C", 25, 13, 0.0f, 22},
  };
  for (const Case& c : rests) {
    SCOPED_TRACE(c.what);
    g.GameDecided = c.decided;
    league::GamePlans(lineup_test::kTeam[1]).LineupRuleScope = static_cast<league::Byte>(c.option);
    league::Program().SideControl[1] = c.control;
    teams::Weights().PlayerWeight(22, 1, 1) = c.minutes22;
    teams::Weights().PlayerWeight(23, 1, 1) = c.minutes23;
    stage({22, 23}, 1, 1);
    league::ScriptedRandom dice(std::vector<float>(16, c.die));
    FillUnitPositions(1);
    EXPECT_EQ(g.LineChoiceB(1, 1, 1), c.chosen);
  }
  g.GameDecided = 0;
  league::Program().SideControl[1] = "C";

  // The top wing prefers the right side: x 0.1 at five skaters only.
  P(1, 22).PreferredSide = 2;
  for (const int skaters : {5, 4}) {
    SCOPED_TRACE(skaters);
    g.SkatersOnIce(1) = g.SkatersOnIce(2) = skaters;
    stage({22, 23}, 1, 1);
    FillUnitPositions(1);
    EXPECT_EQ(g.LineChoiceB(1, 1, 1), skaters == 5 ? 23 : 22);
  }
  // A left defenceman who prefers the right side, at four skaters too.
  Put(1, 25, 4, 10).PreferredSide = 2;
  Put(1, 26, 4, 9);
  stage({25, 26}, 1, 1);
  FillUnitPositions(1);
  EXPECT_EQ(g.LineChoiceA(1, 1, 1), 26);
  EXPECT_EQ(g.LineChoiceA(2, 1, 1), 25);
  g.SkatersOnIce(1) = g.SkatersOnIce(2) = 5;
  P(1, 22).PreferredSide = 0;

  // Two alike: 15200 each, the lower slot stays best; without their
  // sticks 4200 x 0.0001 + 11000 = 11000.42 each, held as 11000, and the
  // later one wins.
  Put(1, 22, 1, 2);
  Put(1, 23, 1, 2);
  for (const int stick : {0, 1}) {
    SCOPED_TRACE(stick);
    g.PlayerGameFlagB(1, 22) = g.PlayerGameFlagB(1, 23) = stick;
    stage({22, 23}, 1, 1);
    FillUnitPositions(1);
    EXPECT_EQ(g.LineChoiceB(1, 1, 1), stick == 0 ? 22 : 23);
  }
  g.PlayerGameFlagB(1, 22) = g.PlayerGameFlagB(1, 23) = 0;

  // Late special teams, power-play slot 7: 22 tops the kill chart (and never
  // plays the power play), 23 the power-play chart. Leading, the kill chart
  // and no usage limit; tied, the power-play chart.
  Put(1, 22, 1, 1).DepthPenaltyKillLW = 10;
  P(1, 22).NeverUseOnPowerPlay = 1;
  Put(1, 23, 1, 1).DepthPowerPlayLW = 10;
  g.LateSpecialTeamsMode = 1;
  for (const int lead : {1, 0}) {
    SCOPED_TRACE(lead);
    g.Goals(1) = lead;
    g.Goals(2) = 0;
    stage({22, 23}, 7, 7);
    FillUnitPositions(1);
    EXPECT_EQ(g.LineChoiceB(1, 1, 7), lead == 1 ? 22 : 23);
  }
  g.LateSpecialTeamsMode = 0;
  g.Goals(1) = 0;

  // Outside a game the placement goes into the lines too; in a game not.
  for (const char* inGame : {"N", "Y"}) {
    SCOPED_TRACE(inGame);
    league::Program().GameInProgress = inGame;
    teams::Slots().LineMembers(23, 1, 1) = 0;
    stage({23}, 1, 1);
    FillUnitPositions(1);
    ASSERT_EQ(g.LineChoiceB(1, 1, 1), 23);
    EXPECT_EQ(Fwd(1, 23, 1), inGame[0] == 'N' ? 1 : 0);
  }
}

// A defenceman never used late with a lead leaves his pair with fewer than
// 300 seconds left in the last regulation period, not at 300.
TEST_F(LineupTest, LateLeadLimitFromUnderFiveMinutes) {
  GameState& g = Game();
  g.Period = 3;
  g.Goals(1) = 2;
  g.Goals(2) = 1;
  const int limited = 13;
  P(1, limited).NeverUseLateInGameWithLead = 1;
  for (const int clock : {299, 300}) {
    SCOPED_TRACE(clock);
    g.ClockSeconds = clock;
    ClearLineWork(1);
    g.LineChoiceB.Fill(0);
    g.LineChoiceA.Fill(0);
    g.LineChoiceA(1, 1, 1) = limited;
    g.UnitGroupFirst = g.UnitGroupLast = 1;
    FillUnitPositions(1);
    EXPECT_EQ(g.LineChoiceA(1, 1, 1) == limited, clock == 300);
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The goalie of record back in net at a period's start while he also holds
// a skater's place (a locked side keeps its skaters): that place is given
// to the best free player, so nobody stands twice. With the goalie of
// record off the skaters' places the skaters stay as they are.
TEST_F(LineupTest, TheOneBackInNetLeavesASkatersPlace) {
  for (const bool twice : {true, false}) {
    SCOPED_TRACE(twice ? "in net and at left wing" : "in net only");
    GameState& g = FreshNeutralZoneGame();
    g.Period = 2;
    g.ClockSeconds = 1200;
    g.IceState = "FACEOFF-CENTER-1";
    g.SideFlagD(1) = 1;
    int before[6] = {};
    for (int k = 1; k <= 5; ++k) before[k] = g.OnIce(k, 1);
    const int back = twice ? before[1] : 20;
    g.GoalieSlot(1) = back;
    g.OnIce(6, 1) = 0;
    league::SeedRandom(4);
    AutoLineChange(1);
    EXPECT_EQ(g.OnIce(6, 1), back);
    for (int k = 2; k <= 5; ++k) EXPECT_EQ(g.OnIce(k, 1), before[k]) << k;
    if (twice) {
      EXPECT_NE(g.OnIce(1, 1), back);
      EXPECT_NE(g.OnIce(1, 1), 0);
    } else {
      EXPECT_EQ(g.OnIce(1, 1), before[1]);
    }
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A shadowing defenceman is marked 2 while the opponent he shadows is on
// the ice, 1 while that opponent plays in the game off it, and 0 when the
// opponent is out of the game or no opponent is named.
TEST_F(LineupTest, ShadowMarksOfTheLineChange) {
  struct Case {
    const char* what;
    int target;
    bool onIce, outOfGame;
    int mark;
  } cases[] = {
      {"on the ice", 5, true, false, 2},
      {"off the ice", 5, false, false, 1},
      {"out of the game", 5, false, true, 0},
      {"nobody named", 0, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState& g = FreshNeutralZoneGame();
    g.ClockSeconds = 900;
    g.ShadowDefenseSlot(1, 1) = 15;
    g.ShadowOffenseSlot(1, 1) = c.target;
    for (int k = 1; k <= 5; ++k)
      if (g.OnIce(k, 2) == 5) g.OnIce(k, 2) = 0;
    if (c.onIce) g.OnIce(2, 2) = 5;
    teams::Slots().Scratched(2, 5) = c.outOfGame ? 1 : 0;
    g.ShadowState(15) = 7;
    g.ShadowState(16) = 7;  // another available defenceman's old mark is cleared
    AutoLineChange(1);
    EXPECT_EQ(g.ShadowState(15), c.mark);
    EXPECT_EQ(g.ShadowState(16), 0);
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// At the opening faceoff on a shown screen a complete lineup stays as it
// was chosen before the screen opened: nothing scored or counted, no die
// drawn. With a place empty the change runs.
TEST_F(LineupTest, TheOpeningFaceoffKeepsACompleteStartingLineup) {
  for (const bool complete : {true, false}) {
    SCOPED_TRACE(complete ? "complete" : "a place empty");
    TearDown();
    SetUp();
    league::SeedRandom(31);
    StartGame();
    GameState& g = Game();
    league::Program().GameScreenShown = "Y";
    ASSERT_EQ(g.Period, 1);
    ASSERT_EQ(g.ClockSeconds, 1200);
    if (!complete) g.OnIce(2, 1) = 0;
    const auto onIce = g.OnIce.items;
    const auto usage = g.ForwardUnitUsage.items;
    league::SeedRandom(77);
    AutoLineChange(1);
    const int next = league::RandomInt(1000000);
    league::SeedRandom(77);
    const int fresh = league::RandomInt(1000000);
    EXPECT_EQ(g.OnIce.items == onIce, complete);
    EXPECT_EQ(g.ForwardUnitUsage.items == usage, complete);
    EXPECT_EQ(next == fresh, complete);
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Two forward units with the same best score: the lower line slot goes on.
TEST_F(LineupTest, EqualBestUnitsSendTheLowerLineSlot) {
  GameState& g = FreshNeutralZoneGame();
  auto& plan = league::GamePlans(lineup_test::kTeam[1]);
  plan.LineUsage[1] = plan.LineUsage[2] = 5;
  g.ForwardUnitUsage.Fill(0);
  g.IceState = "FACEOFF-CENTER-1";
  g.ClockSeconds = 900;
  league::ScriptedRandom dice(std::vector<float>(4096, 0.0f));
  AutoLineChange(1);
  ASSERT_GT(g.ForwardUnitScore(1, 1), 0);
  ASSERT_EQ(g.ForwardUnitScore(1, 1), g.ForwardUnitScore(2, 1));
  for (int n = 3; n <= 6; ++n) ASSERT_LT(g.ForwardUnitScore(n, 1), g.ForwardUnitScore(1, 1)) << n;
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(g.OnIce(k, 1), g.LineChoiceB(k, 1, 1)) << k;
  EXPECT_EQ(g.ForwardUnitUsage(1, 1), 1);
  EXPECT_EQ(g.ForwardUnitUsage(2, 1), 0);
}

}  // namespace
}  // namespace engine
