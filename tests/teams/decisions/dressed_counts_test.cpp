#include <gtest/gtest.h>

#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "teams/roster_builders.h"
#include "support/fixture.h"
#include "teams/daily/daily_lineups.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/team_slots.h"

using namespace league;
using namespace teams;
using roster_test::Put;
using testing_support::ProgramTest;

namespace {
constexpr int kTeam = 7;
class DressedCountsTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Program().CurrentTeam = kTeam;
    Program().GameTeam[1] = kTeam;
    Program().TodayMonth = 5;
    Program().TodayDay = 10;
  }
};
}  // namespace

TEST(DressLimits, EachListEntryGivesItsOwnLimit) {
  struct Case {
    int stored, side1, side2;
  };
  for (Case c : {Case{9, 10, 10}, Case{10, 11, 11}, Case{13, 14, 14}, Case{14, 15, 16}, Case{15, 15, 15},
                 Case{25, 25, 25}, Case{26, 99, 99}, Case{0, 99, 99}, Case{27, 99, 99}, Case{255, 99, 99}}) {
    EXPECT_EQ(DecodeSkaterLimit(c.stored, 1, 0), c.side1) << c.stored;
    EXPECT_EQ(DecodeSkaterLimit(c.stored, 2, 0), c.side2) << c.stored;
  }
  EXPECT_EQ(DecodeSkaterLimit(14, 0, 17), 17);  // slot 0 keeps what it had
  for (auto [stored, limit] : {std::pair{0, 99}, std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 3}, std::pair{4, 99}})
    EXPECT_EQ(DecodeGoalieLimit(stored), limit) << stored;
}

TEST_F(DressedCountsTest, OptionCodesFollowTheRulesAndExhibitions) {
  Rules().SkaterLimit = 14;
  Rules().GoalieLimit = 2;
  SetTeamGameOptionCodes(1);
  SetTeamGameOptionCodes(2);
  EXPECT_EQ(Slots().SideCodeA[1], 15);
  EXPECT_EQ(Slots().SideCodeA[2], 16);
  EXPECT_EQ(Slots().SideCodeB[2], 2);
  Program().GameType = "E";  // no game in progress: no effect
  SetTeamGameOptionCodes(1);
  EXPECT_EQ(Slots().SideCodeA[1], 15);
  Program().GameInProgress = "Y";
  SetTeamGameOptionCodes(1);
  EXPECT_EQ(Slots().SideCodeA[1], 99);
  EXPECT_EQ(Slots().SideCodeB[1], 99);
  Rules().ExhibitionRosterLimits = 1;
  SetTeamGameOptionCodes(1);
  EXPECT_EQ(Slots().SideCodeA[1], 15);
  EXPECT_EQ(Slots().SideCodeB[1], 2);
}

TEST_F(DressedCountsTest, ClassRuleAndCounts) {
  EXPECT_EQ(SkaterClass(Put(1, 1, kTeam, {3, 4}, 60, 59)), 'F');
  EXPECT_EQ(SkaterClass(Put(1, 2, kTeam, {3, 4}, 60, 60)), 'D');
  Put(1, 3, kTeam, {2, 4}, 50, 50);  // defenceman with a centre flag: not a centre
  Put(1, 4, kTeam, {2});
  Put(1, 5, kTeam, {1, 4, 5});  // a goalie with skater flags is only a goalie
  Put(1, 6, kTeam, {1}).InactiveFlag = PlayerInactive;
  Put(1, 7, kTeam, {1}).InjuryReturnMonth = 9;
  Put(1, 8, kTeam + 1, {1});  // another team's player: neither checked nor counted
  Slots().Scratched(1, 8) = 0;
  Slots().AvailableToDress(1, 8) = 7;
  roster_test::AddGameToPlayInOctober(kTeam);

  CountDressedPlayers(1, kTeam);
  const TeamSlotState& s = Slots();
  EXPECT_EQ(s.DressedSkaterCount[1], 4);
  EXPECT_EQ(s.DressedForwardCount[1], 2);
  EXPECT_EQ(s.DressedDefenseCount[1], 2);
  EXPECT_EQ(s.DressedCenterCount[1], 1);
  EXPECT_EQ(s.DressedGoalieCount[1], 1);
  EXPECT_EQ(s.Scratched(1, 6), 1);  // inactive: marked out
  EXPECT_EQ(s.Scratched(1, 7), 1);
  EXPECT_EQ(s.AvailableToDress(1, 8), 7);
  EXPECT_EQ(s.AvailabilitySettled[1], 0);  // only a game settles the side
}

TEST_F(DressedCountsTest, DailyScratchesAndSettling) {
  Put(1, 1, kTeam, {1});
  Put(1, 2, kTeam, {1});
  GamePlans(kTeam).UseDailyLineups = 1;
  ScratchOn(SlotPlayer(1, 2).UnavailableDates, 510);
  CountDressedPlayers(1, kTeam);
  EXPECT_EQ(Slots().DressedSkaterCount[1], 1);
  EXPECT_EQ(Slots().Scratched(1, 2), 1);

  // In a game the first count settles the side; a recount leaves the flags.
  Program().GameInProgress = "Y";
  CountDressedPlayers(1, kTeam);
  EXPECT_EQ(Slots().AvailabilitySettled[1], 1);
  EXPECT_EQ(Slots().DressedSkaterCount[1], 1);
  Slots().Scratched(1, 2) = 0;  // the general manager dressed him after all
  CountDressedPlayers(1, kTeam);
  EXPECT_EQ(Slots().DressedSkaterCount[1], 2);

  // Exhibition without limits: an inactive player counts, made active.
  Slots().AvailabilitySettled[1] = 0;
  GamePlans(kTeam).UseDailyLineups = 0;
  Program().GameType = "E";
  SlotPlayer(1, 1).InactiveFlag = PlayerInactive;
  CountDressedPlayers(1, kTeam);
  EXPECT_EQ(Slots().DressedSkaterCount[1], 2);
  EXPECT_EQ(SlotPlayer(1, 1).InactiveFlag, PlayerActive);
  // With the league's exhibition roster limits his status holds.
  Slots().AvailabilitySettled[1] = 0;
  Rules().ExhibitionRosterLimits = 1;
  SlotPlayer(1, 1).InactiveFlag = PlayerInactive;
  CountDressedPlayers(1, kTeam);
  EXPECT_EQ(Slots().DressedSkaterCount[1], 1);
  EXPECT_EQ(Slots().Scratched(1, 1), 1);
}

TEST_F(DressedCountsTest, InternetGameCountsWithoutMarkingAnyone) {
  // In an internet game the count's own test alone decides: the inactive
  // player is not counted and the one daily-scratched on the league date is,
  // and neither is marked out. Outside one both are marked out.
  GamePlans(kTeam).UseDailyLineups = 1;
  for (const char* internet : {"N", "Y"}) {
    Program().InternetGame = internet;
    Put(1, 1, kTeam, {1});
    Put(1, 2, kTeam, {1}).InactiveFlag = PlayerInactive;
    Put(1, 3, kTeam, {1});
    ScratchOn(SlotPlayer(1, 3).UnavailableDates, 510);
    CountDressedPlayers(1, kTeam);
    const bool marks = internet[0] == 'N';
    EXPECT_EQ(Slots().DressedSkaterCount[1], marks ? 1 : 2) << internet;
    EXPECT_EQ(Slots().Scratched(1, 2), marks ? 1 : 0) << internet;
    EXPECT_EQ(Slots().Scratched(1, 3), marks ? 1 : 0) << internet;
  }
}
