/*
 * Drives the player status commands (active toggle, everyone active, roster limit, default usage)
 * through the shared program state. A test sets up that state, puts answers in the host, runs a
 * command, and then checks its return value, the message it raised and the slots and player
 * records it left. The toggle reads its target from Program().SelectedPlayer and clears that
 * selection when it succeeds, so a test must select a player again before the next toggle.
 * Refusals and No answers are checked for leaving the state as it was.
 */
#include "teams/roster/player_status.h"

#include <gtest/gtest.h>

#include <string>

#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "teams/roster_builders.h"
#include "support/fixture.h"
#include "support/test_host.h"
#include "teams/team_slots.h"

using namespace league;
using namespace teams;
using roster_test::Put;
using testing_support::ProgramTest;
using testing_support::TestHost;

namespace {
constexpr int kTeam = 5;
constexpr int kSide = 1;

PlayerRecord& P1() { return SlotPlayer(kSide, 1); }
// Counts the entries, 1 to 100, that equal the key. Copies(0) therefore counts empty entries, and
// a result of 100 means the whole list is empty.
int Copies(Integer key) {
  int n = 0;
  for (int e = 1; e <= 100; ++e) n += P1().UnavailableDates[e] == key ? 1 : 0;
  return n;
}

class PlayerStatusTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Reset();
  }
  // Kept apart from SetUp so that a table test can rebuild the same start between its rows. It
  // does not put back GameInProgress or UseTransactionDates; a row that changes those has to be
  // undone by the test.
  void Reset() {
    Program().CurrentTeam = kTeam;
    Program().SideSlot = kSide;
    Program().GameTeam[kSide] = kTeam;
    Program().TodayMonth = 2;  // October
    Program().TodayDay = 12;
    for (int s = 1; s <= 3; ++s) {
      PlayerRecord& p = Put(kSide, s, kTeam, {2});
      p.LastName = "Lenk";
      p.ShortName = "Lenk";
      // The window covers the whole year, so a date refusal needs a row that narrows it.
      p.StartMonth = 1, p.StartDay = 1, p.EndMonth = 12, p.EndDay = 31;
      Slots().AvailableToDress(kSide, s) = 1;
    }
    Program().SelectedPlayer = 1;
  }

  TestHost host;
  // Starts away from 0 because a successful toggle sets it to 0; a 7 left after a refusal shows
  // that the command did not touch it.
  int picked = 7;
};
}  // namespace

TEST_F(PlayerStatusTest, ActiveInactiveRefusals) {
  struct Case {
    const char* name;
    void (*setUp)(PlayerStatusTest&);
    std::string prompt, title;
  };
  // A row breaks one condition of a start that would otherwise toggle, so the message names the
  // check that stopped it. The injury row needs a game in progress, since the next test toggles an
  // injured player outside one.
  const Case cases[] = {
      {"no player", [](PlayerStatusTest&) { Program().SelectedPlayer = 0; }, "You must highlight a player!", ""},
      {"injured in a game",
       [](PlayerStatusTest&) {
         Program().GameInProgress = "Y";
         P1().InjuryReturnMonth = 3;
       },
       "Lenk is injured!", "Lenk is injured!"},
      {"not available today", [](PlayerStatusTest&) { Slots().AvailableToDress(kSide, 1) = 0; },
       "Lenk is not available for Oct 12!", "Invalid Choice!"},
      {"window not begun in a league game",
       [](PlayerStatusTest&) {
         Rules().UseTransactionDates = 1;
         Program().GameInProgress = "Y";
         // Month 3 lies after today's month 2, so his window has not opened yet.
         P1().StartMonth = 3;
       },
       "Lenk is not available for this date!", "Not Available Today!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    // Messages pile up in the host across rows; without the clear, the size check below would fail
    // from the second row on.
    host.messages.clear();
    c.setUp(*this);
    EXPECT_FALSE(ToggleActiveCommand(picked));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].prompt, c.prompt);
    EXPECT_EQ(host.messages[0].title, c.title);
    EXPECT_EQ(Slots().Scratched(kSide, 1), 0);
    EXPECT_EQ(picked, 7);
    // Reset leaves these two alone, so they are restored here or the next row would inherit a game
    // in progress or the date rule.
    Program().GameInProgress = "N";
    Rules().UseTransactionDates = 0;
  }
}

TEST_F(PlayerStatusTest, TogglingKeepsTheDailyScratchDatesInStep) {
  GamePlans(kTeam).UseDailyLineups = 1;
  // Dates are stored as month times 100 plus day, here 212 for month 2, day 12.
  const Integer today = 2 * 100 + 12;
  // Outside a game an injured player's status toggles.
  P1().InjuryReturnMonth = 3;
  ASSERT_TRUE(ToggleActiveCommand(picked));
  EXPECT_EQ(Slots().Scratched(kSide, 1), 1);
  EXPECT_EQ(P1().InactiveFlag, PlayerInactive);
  // The list was empty, so the date goes into its first entry.
  EXPECT_EQ(P1().UnavailableDates[1], today);
  EXPECT_EQ(Copies(today), 1);  // one copy
  EXPECT_EQ(picked, 0);
  EXPECT_EQ(Program().SelectedPlayer, 0);

  // Entries 2 to 4 stay empty between the copies, so activation has to search past the gap and
  // clear both, not stop at the first match.
  P1().UnavailableDates[5] = today;  // a second copy
  Program().SelectedPlayer = 1;
  ASSERT_TRUE(ToggleActiveCommand(picked));
  EXPECT_EQ(Slots().Scratched(kSide, 1), 0);
  EXPECT_EQ(P1().InactiveFlag, PlayerActive);
  for (int e = 1; e <= 100; ++e) EXPECT_NE(P1().UnavailableDates[e], today) << e;

  // Without a month or a day of the season the dates are left alone.
  for (auto [month, day] : {std::pair{0, 12}, std::pair{2, 0}}) {
    Program().TodayMonth = month;
    Program().TodayDay = day;
    // Two rounds scratch the player and bring him back, which covers adding and removing a date
    // and leaves him active for the next pass. The list must stay empty even though 0 and 12 would
    // still combine to a nonzero key.
    for (int round = 0; round < 2; ++round) {
      Program().SelectedPlayer = 1;
      ASSERT_TRUE(ToggleActiveCommand(picked));
      EXPECT_EQ(Copies(0), 100) << month << day;
    }
  }
  Program().TodayMonth = 2;
  Program().TodayDay = 12;

  // A full date list still toggles.
  for (int e = 1; e <= 100; ++e) P1().UnavailableDates[e] = 101;
  Program().SelectedPlayer = 1;
  ASSERT_TRUE(ToggleActiveCommand(picked));
  // No entry was free for today's date, yet the scratch itself still goes through.
  EXPECT_EQ(Slots().Scratched(kSide, 1), 1);

  // In a game, a daily-lineup scratch asks before activating; inactivating
  // clears his line spots.
  Program().GameInProgress = "Y";
  // The injury has to go first: during a game it would refuse the toggle before the daily lineup
  // question is reached.
  P1().InjuryReturnMonth = 0;
  // He is still scratched from the full-list step, so this toggle is an activation, and today's
  // date in his list is what raises the question.
  P1().UnavailableDates[1] = today;
  Program().SelectedPlayer = 1;
  host.answers = {ui::vbNo};
  EXPECT_FALSE(ToggleActiveCommand(picked));
  EXPECT_EQ(host.messages.back().prompt,
            "Lenk is marked as unavailable in the daily lineup for this date. Allow him to be activated?");
  EXPECT_EQ(Slots().Scratched(kSide, 1), 1);
  Slots().LineMembers(2, kSide, 4) = 2;
  Program().SelectedPlayer = 2;
  ASSERT_TRUE(ToggleActiveCommand(picked));
  EXPECT_EQ(Slots().LineMembers(2, kSide, 4), 0);
}

TEST_F(PlayerStatusTest, AllActiveAndTheRosterLimit) {
  // A team code of the team plus 1000 marks a former player, who keeps a slot here but is passed
  // over by the command.
  Put(kSide, 4, kTeam + 1000, {2}).InactiveFlag = PlayerInactive;
  Slots().Scratched(kSide, 2) = 1;
  SlotPlayer(kSide, 2).InactiveFlag = PlayerInactive;
  host.answers = {ui::vbYes};
  ASSERT_TRUE(SetAllPlayersActiveCommand());
  EXPECT_EQ(host.messages.back().prompt, "Set All Players To Active Status?");
  EXPECT_EQ(Slots().Scratched(kSide, 2), 0);
  EXPECT_EQ(SlotPlayer(kSide, 2).InactiveFlag, PlayerActive);
  EXPECT_EQ(SlotPlayer(kSide, 4).InactiveFlag, PlayerInactive);  // a former player is left

  // A limit of 0 means the league has none, and the command refuses with a message before asking
  // anything.
  Rules().SkaterLimit = 0;
  EXPECT_FALSE(RosterLimitCommand());
  EXPECT_EQ(host.messages.back().prompt, "This league does not have an opening day roster limit!");
  Rules().SkaterLimit = 12;
  GamePlans(kTeam).UseDailyLineups = 1;
  host.answers = {ui::vbNo};
  EXPECT_FALSE(RosterLimitCommand());
  EXPECT_EQ(host.messages.back().title, "Continue?");
  EXPECT_TRUE(host.messages.back().prompt.ends_with(
      " Note: Daily lineup settings will override general player status settings."));
  // An empty text differs from both "Y" and "N", so the checks below can tell an untouched value
  // from the "N" that a Yes writes.
  Program().GameInProgress = "";
  host.answers = {ui::vbNo};
  EXPECT_FALSE(RosterLimitCommand());
  EXPECT_EQ(Program().GameInProgress, "");  // a No changes nothing
  host.answers = {ui::vbYes};
  EXPECT_TRUE(RosterLimitCommand());
  EXPECT_EQ(Program().GameInProgress, "N");
  EXPECT_EQ(Slots().RosterLimitMode, 0);
}

TEST_F(PlayerStatusTest, DefaultPlayerUsageAsksAndNoChangesNothing) {
  // The start values 5 and 1 lie on either side of the default 3, so a reset shows in both. Slot
  // 50 is far beyond the three players placed by Reset and must be covered too.
  SlotPlayer(kSide, 1).ShotAggressionRush = 5;
  SlotPlayer(kSide, 50).ShotAggressionOffensiveZone = 1;
  SlotPlayer(kSide, 50).UsageDefaultsMarker = 12;
  host.answers = {ui::vbNo};
  EXPECT_FALSE(DefaultPlayerUsageCommand());
  EXPECT_EQ(host.messages.back().prompt, "Default usage settings for all players?");
  EXPECT_EQ(host.messages.back().title, "Default usage settings for all players?");
  EXPECT_EQ(SlotPlayer(kSide, 1).ShotAggressionRush, 5);
  EXPECT_EQ(SlotPlayer(kSide, 50).ShotAggressionOffensiveZone, 1);
  host.answers = {ui::vbYes};
  EXPECT_TRUE(DefaultPlayerUsageCommand());
  EXPECT_EQ(SlotPlayer(kSide, 1).ShotAggressionRush, 3);
  EXPECT_EQ(SlotPlayer(kSide, 50).ShotAggressionOffensiveZone, 3);
  EXPECT_EQ(SlotPlayer(kSide, 50).UsageDefaultsMarker, 12);  // the marker is the loader's
}
