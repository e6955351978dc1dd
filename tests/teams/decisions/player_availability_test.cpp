#include <gtest/gtest.h>

#include <tuple>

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

constexpr int kSide = 1;
constexpr int kTeam = 7;

class AvailabilityTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Program().CurrentTeam = kTeam;
    Program().GameTeam[kSide] = kTeam;
    Program().TodayMonth = 5;
    Program().TodayDay = 10;
    Rules().UseTransactionDates = 1;
    Put(kSide, 1, kTeam, {1});
  }
  PlayerRecord& P() { return SlotPlayer(kSide, 1); }
  int Scratched() { return Slots().Scratched(kSide, 1); }
  int Available() { return Slots().AvailableToDress(kSide, 1); }
  void Check() { CheckPlayerAvailability(1, kSide); }
  void SetWindow(int sm, int sd, int em, int ed) {
    P().StartMonth = static_cast<Byte>(sm);
    P().StartDay = static_cast<Byte>(sd);
    P().EndMonth = static_cast<Byte>(em);
    P().EndDay = static_cast<Byte>(ed);
  }
  void AddGame(int calendarMonth, int day, char status) {
    ScheduleState& s = ScheduleTables();
    GameRecord& g = s.Schedule[++s.ScheduleCount];
    g.Month = static_cast<Byte>(calendarMonth);
    g.Day = static_cast<Byte>(day);
    g.Status = std::string(1, status);
    g.Team[1] = kTeam;
    g.Team[2] = kTeam + 1;
  }
};

}  // namespace

TEST_F(AvailabilityTest, WindowAndFaceoffRepairs) {
  struct Case {
    int sm, sd, em, ed;
    int esm, esd, eem, eed;
  };
  for (Case c : {Case{2, 1, 10, 15, 1, 1, 10, 15},   // October 1 opens on September 1
                 Case{2, 2, 10, 15, 2, 2, 10, 15},   // October 2 stays
                 Case{0, 5, 10, 15, 1, 1, 12, 31},   // no start month: whole season
                 Case{3, 3, 10, 32, 1, 1, 12, 31}}) {  // end day 32: whole season
    SetWindow(c.sm, c.sd, c.em, c.ed);
    Check();
    EXPECT_EQ(P().StartMonth, c.esm) << c.sm << "/" << c.sd;
    EXPECT_EQ(P().StartDay, c.esd);
    EXPECT_EQ(P().EndMonth, c.eem);
    EXPECT_EQ(P().EndDay, c.eed);
  }
  for (auto [given, kept] : {std::pair{11, 10}, std::pair{10, 10}}) {
    P().FaceoffRating = static_cast<Byte>(given);
    Check();
    EXPECT_EQ(P().FaceoffRating, kept);
  }
}

TEST_F(AvailabilityTest, WindowAndInactivePeriods) {
  SetWindow(6, 1, 12, 31);  // joins the team after the league date
  Check();
  EXPECT_EQ(Scratched(), 1);
  EXPECT_EQ(Available(), 0);
  Rules().UseTransactionDates = 0;  // windows off: available
  Check();
  EXPECT_EQ(Scratched(), 0);
  EXPECT_EQ(Available(), 1);

  SetWindow(1, 1, 12, 31);
  P().InactiveStartMonth[2] = 3;
  P().InactiveStartDay[2] = 10;
  P().InactiveStopMonth[2] = 3;
  P().InactiveStopDay[2] = 20;
  Program().TodayMonth = 3;
  for (auto [day, out] : {std::pair{9, 0}, std::pair{10, 1}, std::pair{20, 1}, std::pair{21, 0}}) {
    Program().TodayDay = day;
    Check();
    EXPECT_EQ(Scratched(), out) << day;
    EXPECT_EQ(Available(), 1 - out) << day;
  }
  // A period of one day holds on that day; one that starts after it stops
  // never applies.
  for (auto [start, stop, out] : {std::tuple{15, 15, 1}, std::tuple{16, 14, 0}}) {
    P().InactiveStartDay[2] = static_cast<Byte>(start);
    P().InactiveStopDay[2] = static_cast<Byte>(stop);
    Program().TodayDay = 15;
    Check();
    EXPECT_EQ(Scratched(), out) << start << "-" << stop;
  }
  P().InactiveStopDay[2] = 20;
  // A period with a 0 never applies; one with stop month 13 is erased.
  Program().TodayDay = 15;
  P().InactiveStartDay[2] = 0;
  Check();
  EXPECT_EQ(Scratched(), 0);
  P().InactiveStartDay[2] = 10;
  P().InactiveStopMonth[2] = 13;
  Check();
  EXPECT_EQ(Scratched(), 0);
  EXPECT_EQ(P().InactiveStartMonth[2], 0);
  EXPECT_EQ(P().InactiveStopDay[2], 0);
}

TEST_F(AvailabilityTest, InjuryReturnDuringAGame) {
  Program().GameInProgress = "Y";
  struct Case {
    int month, day;
    int expectMonth, expectDay;
    int out;
  };
  // The game is on month 5 day 10.
  for (Case c : {Case{4, 30, 0, 0, 0}, Case{5, 10, 0, 10, 0}, Case{5, 11, 5, 11, 1}, Case{13, 1, 0, 0, 0}}) {
    P().InjuryReturnMonth = static_cast<Byte>(c.month);
    P().InjuryReturnDay = static_cast<Byte>(c.day);
    Check();
    EXPECT_EQ(P().InjuryReturnMonth, c.expectMonth) << c.month << "/" << c.day;
    EXPECT_EQ(P().InjuryReturnDay, c.expectDay) << c.month << "/" << c.day;
    EXPECT_EQ(Scratched(), c.out) << c.month << "/" << c.day;
  }
}

TEST_F(AvailabilityTest, InjuryReturnOutsideAGame) {
  AddGame(10, 20, 'P');  // played: not a remaining game
  AddGame(1, 5, 'U');    // the next game: January 5 = season month 5, day 5
  AddGame(2, 1, 'N');
  struct Case {
    int month, day, expectMonth;
  };
  for (Case c : {Case{5, 5, 0}, Case{5, 6, 5}, Case{4, 28, 0}, Case{13, 1, 0}}) {
    P().InjuryReturnMonth = static_cast<Byte>(c.month);
    P().InjuryReturnDay = static_cast<Byte>(c.day);
    Check();
    EXPECT_EQ(P().InjuryReturnMonth, c.expectMonth) << c.month << "/" << c.day;
  }
  // In the playoffs nothing is healed this way.
  Rules().LeagueState = 1;
  P().InjuryReturnMonth = 4;
  Check();
  EXPECT_EQ(P().InjuryReturnMonth, 4);

  // No unplayed game left (only played ones, or none at all): month 13 is
  // later than any return date, so every injury of the team is cleared,
  // whatever the league date.
  Rules().LeagueState = 0;
  Program().TodayMonth = 9;
  Program().TodayDay = 1;
  for (const int games : {1, 0}) {
    ScheduleTables().ScheduleCount = games;  // game 1 is the played one
    for (Case c : {Case{10, 5, 0}, Case{12, 31, 0}, Case{1, 1, 0}}) {
      P().InjuryReturnMonth = static_cast<Byte>(c.month);
      P().InjuryReturnDay = static_cast<Byte>(c.day);
      Check();
      EXPECT_EQ(P().InjuryReturnMonth, 0) << games << " " << c.month << "/" << c.day;
      EXPECT_EQ(P().InjuryReturnDay, 0) << games << " " << c.month << "/" << c.day;
      EXPECT_EQ(Scratched(), 0) << games << " " << c.month << "/" << c.day;
    }
  }
}

TEST_F(AvailabilityTest, ExhibitionsHealEveryPlayerAndWithoutLimitsActivateHim) {
  // Roster limits for exhibitions off: healthy and active; on: healthy only.
  for (const int limits : {0, 1}) {
    Rules().ExhibitionRosterLimits = static_cast<Byte>(limits);
    Program().GameInProgress = "Y";
    Program().GameType = "E";
    P().InjuryReturnMonth = 7;
    P().InjuryReturnDay = 1;
    P().InactiveFlag = PlayerInactive;
    P().SuspensionGames = 2;
    SetWindow(8, 1, 12, 31);  // windows and periods do not apply either
    Check();
    EXPECT_EQ(Scratched(), 0) << limits;
    EXPECT_EQ(Available(), 1) << limits;
    EXPECT_EQ(P().InjuryReturnMonth, 0) << limits;
    EXPECT_EQ(P().InjuryReturnDay, 0) << limits;
    EXPECT_EQ(P().InactiveFlag, limits == 0 ? PlayerActive : PlayerInactive) << limits;
    EXPECT_EQ(P().SuspensionGames, 2) << limits;
  }
  // A league game keeps the injury.
  Program().GameType = "L";
  SetWindow(1, 1, 12, 31);
  P().InjuryReturnMonth = 7;
  P().InjuryReturnDay = 1;
  Check();
  EXPECT_EQ(P().InjuryReturnMonth, 7);
  EXPECT_EQ(Scratched(), 1);
}

TEST_F(AvailabilityTest, SuspensionTeamDailyLineupsAndStarter) {
  P().SuspensionGames = 1;
  Check();
  EXPECT_EQ(Scratched(), 1);
  EXPECT_EQ(Available(), 1);
  P().SuspensionGames = 0;

  P().TeamCode = kTeam + 1000;  // no longer on the side's team
  Check();
  EXPECT_EQ(Scratched(), 1);
  P().TeamCode = kTeam;

  // A daily scratch counts only in a game, with the team's daily lineups on.
  GamePlans(kTeam).ActivateAdditionalPlayers = 1;
  ScratchOn(P().UnavailableDates, 510);
  Program().GameInProgress = "Y";
  Check();
  EXPECT_EQ(Scratched(), 0);
  GamePlans(kTeam).UseDailyLineups = 1;
  Check();
  EXPECT_EQ(Scratched(), 1);

  // The plan's permission for the general manager follows each check while
  // the daily lineups are on, and stays as it was when they are off.
  for (const Byte allow : {Byte{0}, Byte{1}}) {
    GamePlans(kTeam).ActivateAdditionalPlayers = allow;
    Check();
    EXPECT_EQ(Slots().GmChangesAllowed(kSide, 1), allow);
  }
  GamePlans(kTeam).UseDailyLineups = 0;
  GamePlans(kTeam).ActivateAdditionalPlayers = 0;
  Check();
  EXPECT_EQ(Slots().GmChangesAllowed(kSide, 1), 1);

  // The day's starting goalie is made active.
  GamePlans(kTeam).UseDailyLineups = 0;
  P().InactiveFlag = PlayerInactive;
  GamePlans(kTeam).DailyGoalie(5, 10) = 1;
  Check();
  EXPECT_EQ(P().InactiveFlag, PlayerActive);
  EXPECT_EQ(Scratched(), 0);
}

TEST_F(AvailabilityTest, SettledAndInternetGames) {
  Program().GameInProgress = "Y";
  Slots().AvailabilitySettled[kSide] = 1;
  P().SuspensionGames = 3;
  Check();
  EXPECT_EQ(Scratched(), 0);  // frozen for the game in progress

  Slots().AvailabilitySettled[kSide] = 0;
  Program().InternetGame = "Y";
  Slots().Scratched(kSide, 1) = 5;
  Check();
  EXPECT_EQ(Scratched(), 1);
  EXPECT_EQ(P().InactiveFlag, PlayerInactive);
  EXPECT_EQ(Available(), 0);
  Slots().Scratched(kSide, 1) = 0;
  Check();
  EXPECT_EQ(P().InactiveFlag, PlayerActive);
  EXPECT_EQ(Available(), 1);

  // Out-of-range slots and sides are ignored: nothing changes.
  Program().GameInProgress = "N";
  Program().InternetGame = "N";
  for (int slot : {0, 51}) {
    Slots().Scratched(kSide, slot) = 4;
    Slots().AvailableToDress(kSide, slot) = 4;
    CheckPlayerAvailability(slot, kSide);
    EXPECT_EQ(Slots().Scratched(kSide, slot), 4) << slot;
    EXPECT_EQ(Slots().AvailableToDress(kSide, slot), 4) << slot;
  }
  CheckPlayerAvailability(1, 3);  // no such team slot
}
