#include <gtest/gtest.h>

#include <vector>

#include "league/program_state.h"
#include "teams/roster_builders.h"
#include "support/fixture.h"
#include "teams/lines/line_members_version.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/team_slots.h"

using namespace league;
using namespace teams;
using roster_test::Put;
using testing_support::ProgramTest;

namespace {
class LineAutofillTest : public ProgramTest {};
constexpr int kSide = 1;
constexpr int kTeam = 7;
PlayerRecord& P(int slot) { return SlotPlayer(kSide, slot); }
Byte& Fwd(int slot, int line) { return Slots().LineMembers(slot, kSide, line); }
Byte& Def(int slot, int line) { return Slots().LineMembersB(slot, kSide, line); }
// The roster slot holding a forward place of a line slot, 0 for nobody.
int HolderF(int line, int place) {
  for (int slot = 1; slot <= 50; ++slot)
    if (Fwd(slot, line) == place && P(slot).TeamCode == kTeam) return slot;
  return 0;
}
}  // namespace

// The game keeps units built from the lines while their version stands:
// every writer of the lines moves it on.
TEST_F(LineAutofillTest, WritersOfTheLinesMoveTheirVersionOn) {
  Put(kSide, 1, kTeam, {1}).DepthLW = 10;
  Put(kSide, 2, kTeam, {4}).DepthDef = 10;
  const std::vector<void (*)()> writers = {
      [] { AutofillForwardLines(kSide, kTeam); },
      [] { AutofillDefensePairs(kSide, kTeam); },
      [] { ResetTeamSlots(); },
  };
  for (std::size_t i = 0; i < writers.size(); ++i) {
    const auto before = LineMembersVersion();
    writers[i]();
    EXPECT_NE(LineMembersVersion(), before) << "writer " << i;
  }
}

TEST_F(LineAutofillTest, SideRuleAndCentreFlag) {
  // A right-side forward at left wing with depth 10 scores 10100 x 0.1 =
  // 1010 and loses to a left-side one with depth 2 (2100).
  Put(kSide, 1, kTeam, {1}).PreferredSide = 2;
  P(1).DepthLW = 10;
  P(1).DepthC = 10;  // no centre byte: never a centre
  Put(kSide, 2, kTeam, {1}).PreferredSide = 1;
  P(2).DepthLW = 2;
  AutofillForwardLines(kSide, kTeam);
  EXPECT_EQ(HolderF(1, 1), 2);
  EXPECT_EQ(HolderF(1, 2), 0);
  EXPECT_EQ(HolderF(2, 1), 1);  // a forward used on lines 1-4 is not used again there
  EXPECT_EQ(Fwd(2, 2), 0);
}

TEST_F(LineAutofillTest, SideRuleIsATenth) {
  // The right-side forward at left wing: (0 + 1000 x 10 + 100) x 0.1 = 1010,
  // against a left wing at depth 1 with his byte (1100) and one whose byte
  // is 2 (1000): a tenth loses to the first and beats the second.
  struct Case {
    int otherWingByte;
    int leftWing;
  };
  for (Case c : {Case{1, 2}, Case{2, 1}}) {
    Put(kSide, 1, kTeam, {1}).PreferredSide = 2;
    P(1).DepthLW = 10;
    Put(kSide, 2, kTeam, {}).PositionFlags[1] = static_cast<Byte>(c.otherWingByte);
    P(2).DepthLW = 1;
    for (int slot : {1, 2})
      for (int line = 1; line <= 30; ++line) Fwd(slot, line) = 0;
    AutofillForwardLines(kSide, kTeam);
    EXPECT_EQ(HolderF(1, 1), c.leftWing) << c.otherWingByte;
  }
}

TEST_F(LineAutofillTest, RoundedLeaderKeepsTheLead) {
  // Power-play unit 1, first forward: Off / 10 + 100 with a non-1 wing byte.
  Put(kSide, 1, kTeam, {}, 75).PositionFlags[1] = 2;  // 107.5, kept as 108
  Put(kSide, 2, kTeam, {}, 76).PositionFlags[1] = 2;  // 107.6
  AutofillForwardLines(kSide, kTeam);
  EXPECT_EQ(HolderF(7, 1), 1);
  EXPECT_EQ(HolderF(7, 3), 2);
  EXPECT_EQ(HolderF(8, 1), 0);  // unit 1 shuts both out of unit 2
}

TEST_F(LineAutofillTest, OnlyEmptyPlacesAreFilled) {
  Put(kSide, 1, kTeam, {1}).DepthLW = 10;
  Put(kSide, 2, kTeam, {1}).DepthLW = 1;
  Put(kSide, 3, kTeam + 1000, {1}).DepthLW = 9;  // a former player still in the roster
  Fwd(2, 1) = 1;                                 // held by a team player: kept
  Fwd(3, 2) = 1;                                 // held by the former player: empty
  // Slots the autofill does not use stay exactly as they were.
  const std::array<int, 15> untouched = {5, 6, 9, 10, 13, 14, 19, 24, 25, 26, 27, 28, 29, 30, 0};
  for (int line : untouched) Fwd(1, line) = 3;
  Slots().AutofillAllowInactive = 1;
  RunLineAutofill(kSide, kTeam);
  EXPECT_EQ(HolderF(1, 1), 2);   // kept, though slot 1 is better
  EXPECT_EQ(HolderF(2, 1), 1);   // the former player's place counted as empty
  EXPECT_EQ(Fwd(3, 2), 1);       // and his entry is not removed
  for (int line : untouched) EXPECT_EQ(Fwd(1, line), 3) << line;
}

TEST_F(LineAutofillTest, ScratchedPlayersAndFourManCopies) {
  Put(kSide, 1, kTeam, {1}).DepthLW = 10;
  Put(kSide, 2, kTeam, {1}).DepthLW = 5;
  Slots().Scratched(kSide, 1) = 1;
  AutofillForwardLines(kSide, kTeam);
  EXPECT_EQ(HolderF(1, 1), 2);

  struct Case {
    int allow;
    const char* gameInProgress;
    int expected;
  };
  for (Case c : {Case{1, "N", 1}, Case{1, "Y", 2}, Case{0, "N", 2}}) {
    Slots().LineMembers.Fill(0);
    Slots().AutofillAllowInactive = c.allow;
    Program().GameInProgress = c.gameInProgress;
    AutofillForwardLines(kSide, kTeam);
    EXPECT_EQ(HolderF(1, 1), c.expected) << c.allow << c.gameInProgress;
  }

  // Four-man even unit 1 writes its left wing into three-man unit 1 as well.
  Program().GameInProgress = "N";
  Slots().AutofillAllowInactive = 0;
  Slots().LineMembers.Fill(0);
  Put(kSide, 3, kTeam, {1}).DepthLW = 1;
  Fwd(3, 22) = 1;
  AutofillForwardLines(kSide, kTeam);
  EXPECT_EQ(Fwd(2, 20), 1);
  EXPECT_EQ(Fwd(2, 22), 1);
  EXPECT_EQ(Fwd(3, 22), 1);  // the other holder is not removed
}

TEST_F(LineAutofillTest, DefencePairs) {
  Put(kSide, 10, kTeam, {4}).DepthDef = 10;
  Put(kSide, 11, kTeam, {4}).DepthDef = 9;
  Put(kSide, 12, kTeam, {4}).DepthDef = 8;
  Put(kSide, 13, kTeam, {1, 2, 3}).DepthDef = 10;  // no defence flag
  Def(10, 2) = 1;  // already on pair 2: pair 1 may still take him
  AutofillDefensePairs(kSide, kTeam);
  EXPECT_EQ(Def(10, 1), 1);
  EXPECT_EQ(Def(11, 1), 2);
  EXPECT_EQ(Def(12, 2), 2);
  for (int slot = 10; slot <= 13; ++slot) EXPECT_EQ(Def(slot, 3), 0) << slot;
  EXPECT_EQ(Def(13, 1), 0);
  // Special pairs: equal ratings and no special-unit depth give 14500 each,
  // so the lower slots take unit 1 and unit 1 shuts them out of unit 2 (the
  // worked cases of the scores are in SpecialUnitScores).
  EXPECT_EQ(Def(10, 7), 1);
  EXPECT_EQ(Def(11, 7), 2);
  EXPECT_EQ(Def(12, 8), 1);
  EXPECT_EQ(Def(10, 8) + Def(11, 8), 0);
  EXPECT_EQ(Def(10, 11), 1);
  EXPECT_EQ(Def(11, 11), 2);
}

TEST_F(LineAutofillTest, Ranks) {
  for (int slot = 1; slot <= 10; ++slot) Put(kSide, slot, kTeam, {1}, 10 * slot + 5);
  Put(kSide, 11, kTeam + 1, {1}, 99);
  Put(kSide, 12, kTeam, {1}, 0).ExtraAttackerRank = 15;  // earlier value: cleared
  P(11).ExtraAttackerRank = 12;
  RankExtraAttackers(kSide, kTeam);
  for (int slot = 10; slot >= 4; --slot) EXPECT_EQ(P(slot).ExtraAttackerRank, slot + 5) << slot;
  for (int slot : {1, 2, 3, 11, 12}) EXPECT_EQ(P(slot).ExtraAttackerRank, 0) << slot;

  // Shootout: penalty shot 10 with Off 50 leads penalty shot 9 with Off 90 by 600.
  for (int slot = 1; slot <= 12; ++slot) P(slot) = PlayerRecord{};
  Put(kSide, 1, kTeam, {1}, 90).PenaltyShotRating = 9;
  Put(kSide, 2, kTeam, {1}, 50).PenaltyShotRating = 10;
  P(1).SeasonStats[1].Goals = P(2).SeasonStats[1].Goals = 20;
  EXPECT_EQ(ShootoutScore(P(2)) - ShootoutScore(P(1)), 600);
  Put(kSide, 3, kTeam, {1}, 0).SeasonStats[1].Goals = 1;  // goals alone still rank
  Put(kSide, 4, kTeam, {1}, 0).SeasonStats[1].Goals = 1;  // tie: the lower slot first
  Put(kSide, 5, kTeam, {1}, 99).PenaltyShotRating = 10;
  Slots().Scratched(kSide, 5) = 1;
  RankShootoutShooters(kSide, kTeam);
  EXPECT_EQ(P(2).ShootoutRank, 15);
  EXPECT_EQ(P(1).ShootoutRank, 14);
  EXPECT_EQ(P(3).ShootoutRank, 13);
  EXPECT_EQ(P(4).ShootoutRank, 12);
  EXPECT_EQ(P(5).ShootoutRank, 0);
  // With the switch on, a scratched player is ranked even during a game.
  Slots().AutofillAllowInactive = 1;
  Program().GameInProgress = "Y";
  RankShootoutShooters(kSide, kTeam);
  EXPECT_EQ(P(5).ShootoutRank, 15);
}

TEST_F(LineAutofillTest, SpecialUnitScores) {
  // A few players with chosen ratings and the place each ends with in one
  // line slot (0 = none there). Forwards are left wings unless said.
  struct Player {
    std::vector<int> positions;
    int offense, penaltyKill, side, penaltyKillWingDepth;
  };
  struct Row {
    const char* what;
    bool defence;
    int line;
    std::vector<Player> players;
    std::vector<int> places;  // by roster slot 1..
  } rows[] = {
      // 100 x PK (+100 with the place's flag), halved above 70 offence:
      // 300 against 500; the first is left the right wing (250).
      {"penalty kill, above 70", false, 11, {{{1}, 71, 5, 0, 0}, {{1}, 70, 4, 0, 0}}, {3, 1}},
      // Halved again above 90: 275, 550 and 500 at the left wing.
      {"penalty kill, above 90", false, 11, {{{1}, 91, 10, 0, 0}, {{1}, 90, 10, 0, 0}, {{1}, 80, 9, 0, 0}}, {0, 1, 3}},
      // Three-man unit: 100 x Off + 100 + 100 x the penalty-kill wing rank:
      // 5200 against 5300, then 5500 against 5300.
      {"three-man penalty kill", false, 15, {{{2}, 51, 0, 0, 0}, {{2}, 49, 0, 0, 3}}, {0, 2}},
      {"three-man penalty kill", false, 15, {{{2}, 54, 0, 0, 0}, {{2}, 49, 0, 0, 3}}, {2, 0}},
      // Four-man power play: no side rule for forwards (160 against 150).
      {"four-man power play", false, 17, {{{1}, 60, 0, 2, 0}, {{1}, 50, 0, 1, 0}}, {1, 3}},
      // But for defencemen: a right-side one at the left place counts a
      // tenth (1540 against 14500) and takes the right place.
      {"four-man power play", true, 17, {{{4}, 60, 0, 2, 0}, {{4}, 50, 0, 0, 0}}, {2, 1}},
  };
  for (const Row& row : rows) {
    for (int slot = 1; slot <= 50; ++slot) P(slot) = PlayerRecord{};
    Slots().LineMembers.Fill(0);
    Slots().LineMembersB.Fill(0);
    int slot = 0;
    for (const Player& pl : row.players) {
      PlayerRecord& p = Put(kSide, ++slot, kTeam, {}, pl.offense);
      for (int k : pl.positions) p.PositionFlags[k] = 1;
      p.PenaltyKillRating = Byte(pl.penaltyKill);
      p.PreferredSide = Byte(pl.side);
      p.DepthPenaltyKillLW = Byte(pl.penaltyKillWingDepth);
    }
    if (row.defence)
      AutofillDefensePairs(kSide, kTeam);
    else
      AutofillForwardLines(kSide, kTeam);
    for (std::size_t k = 0; k < row.places.size(); ++k) {
      const int s = static_cast<int>(k) + 1;
      EXPECT_EQ(row.defence ? Def(s, row.line) : Fwd(s, row.line), row.places[k]) << row.what << ", slot " << s;
    }
  }
}

TEST_F(LineAutofillTest, SpecialPairsWeighTheirDepthOneThousandAndOneTimes) {
  // Slot 1 rates 100 (defence, and offence for the four-man power play) and
  // ranks nowhere; slot 2 rates 0 and ranks 9 on the power-play and
  // penalty-kill defence charts: 9 x 1001 = 9009 beats 90 x 100 = 9000 by 9,
  // where a weight of 1000 would tie and leave the place to the lower slot.
  Put(kSide, 1, kTeam, {4}, 100, 100);
  PlayerRecord& ranked = Put(kSide, 2, kTeam, {4}, 0, 0);
  ranked.DepthPowerPlayDef = 9;
  ranked.DepthPenaltyKillRW = 9;
  AutofillDefensePairs(kSide, kTeam);
  for (int line : {7, 11, 15, 17}) {
    EXPECT_EQ(Def(2, line), 1) << line;
    EXPECT_EQ(Def(1, line), 2) << line;
  }
}

TEST_F(LineAutofillTest, UnitKindsDoNotCrossAndGoaliesStayOffThePowerPlay) {
  PlayerRecord& all = Put(kSide, 1, kTeam, {1, 2, 3});
  all.DepthC = all.DepthLW = all.DepthRW = 10;
  all.DepthPowerPlayLW = 10;  // power play, first forward: 5 + 100 + 100 + 10000 + 100
  all.PenaltyKillRating = 9;
  all.DepthPenaltyKillLW = 10;
  Put(kSide, 2, kTeam, {1}).DepthLW = 5;
  Put(kSide, 3, kTeam, {3}).DepthRW = 5;
  // A goalie with a wing byte would lead the power play's first place
  // (9.9 + 100 + 100 + 10000 + 100) but is never put there.
  Put(kSide, 4, kTeam, {1, 5}, 99).DepthPowerPlayLW = 10;
  // The centre of power-play unit 2 from before may still be taken for unit 1.
  Put(kSide, 5, kTeam, {1, 2}).DepthPowerPlayC = 9;
  Fwd(5, 8) = 2;
  RunLineAutofill(kSide, kTeam);

  // Line 1: the best centre first, then the best wings among the others.
  EXPECT_EQ(HolderF(1, 2), 1);
  EXPECT_EQ(HolderF(1, 1), 2);
  EXPECT_EQ(HolderF(1, 3), 3);
  // The same forward on line 1, power-play unit 1 and penalty-kill unit 1.
  EXPECT_EQ(HolderF(7, 1), 1);
  EXPECT_EQ(HolderF(11, 1), 1);
  EXPECT_EQ(HolderF(7, 2), 5);
  EXPECT_EQ(Fwd(5, 8), 2);
  for (int line : {7, 8}) EXPECT_EQ(Fwd(4, line), 0) << line;
  // Nobody has a defence byte: no defence place anywhere.
  for (int slot = 1; slot <= 5; ++slot)
    for (int line = 1; line <= 30; ++line) EXPECT_EQ(Def(slot, line), 0) << slot << "/" << line;
}
