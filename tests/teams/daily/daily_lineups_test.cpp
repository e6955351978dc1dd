/*
 * Checks the per-player list of scratched dates and the per-team choice of a line set by date. The
 * list tests work on a bare ScratchDateList, where 0 marks a free entry; the others use the
 * fixture because they read and write the teams' game plans. Both kinds of date count months from
 * September, so the calendar conversions are pinned down first.
 */
#include "teams/daily/daily_lineups.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "league/program_state.h"
#include "support/fixture.h"
#include "teams/team_slots.h"

using namespace league;
using namespace teams;
using testing_support::ProgramTest;

namespace {
class DailyLineupsTest : public ProgramTest {};

int Count(const ScratchDateList& d, Integer key) { return static_cast<int>(std::count(d.begin(), d.end(), key)); }
}  // namespace

TEST(ScratchDates, DateKeysOfTheSeasonCalendar) {
  struct Month {
    int calendar, season;
  };
  // September is month 1, so December is 4 and the count runs on over the new year: January is 5,
  // August 12.
  for (Month m : {Month{9, 1}, Month{12, 4}, Month{1, 5}, Month{8, 12}}) {
    EXPECT_EQ(SeasonMonthOf(m.calendar), m.season) << m.calendar;
    EXPECT_EQ(CalendarMonthOf(m.season), m.calendar) << m.season;
  }
  struct Key {
    int calendarMonth, day;
    Integer key;
  };
  // A key is the season month times 100 plus the day: October 5 gives 2 x 100 + 5 = 205.
  for (Key k : {Key{9, 1, 101}, Key{10, 5, 205}, Key{12, 31, 431}, Key{1, 15, 515}, Key{2, 29, 629}, Key{8, 31, 1231}})
    EXPECT_EQ(DateKeyOf(SeasonMonthOf(k.calendarMonth), k.day), k.key) << k.calendarMonth << "/" << k.day;
}

TEST(ScratchDates, ScratchDressAndLookUp) {
  ScratchDateList dates;
  dates[100] = 703;
  EXPECT_TRUE(IsScratchedOn(dates, 703));  // the last entry counts
  EXPECT_FALSE(IsScratchedOn(dates, 704));
  EXPECT_FALSE(IsScratchedOn(dates, 0));  // free entries are not a date

  EXPECT_TRUE(ScratchOn(dates, 205));
  EXPECT_EQ(dates[1], 205);  // lowest free entry
  EXPECT_TRUE(ScratchOn(dates, 205));
  EXPECT_EQ(dates[2], 205);  // not looked for first: a second entry
  EXPECT_EQ(Count(dates, 205), 2);
  EXPECT_FALSE(ScratchOn(dates, 0));

  // Every copy is freed; other entries keep their places.
  dates[40] = 205;
  DressOn(dates, 205);
  EXPECT_EQ(Count(dates, 205), 0);
  EXPECT_EQ(dates[100], 703);
  DressOn(dates, 999);
  EXPECT_EQ(dates[100], 703);

  ClearScratchDates(dates);
  EXPECT_EQ(Count(dates, 0), 100);
}

TEST(ScratchDates, FullListRefusesAndSaysSo) {
  ScratchDateList dates;
  // Fills the entries with 101 to 200, none of them 0, so no entry is free; 150 sits at entry 50.
  for (int i = 1; i <= 100; ++i) dates[i] = static_cast<Integer>(100 + i);
  ScratchDateList before = dates;
  EXPECT_FALSE(ScratchOn(dates, 1231));
  EXPECT_EQ(dates.items, before.items);
  EXPECT_FALSE(IsScratchedOn(dates, 1231));
  EXPECT_FALSE(ScratchOn(dates, 150));  // already listed, and no free entry for a copy
  EXPECT_EQ(dates.items, before.items);
}

TEST_F(DailyLineupsTest, LineSetByDate) {
  SetLineSetFor(4, 5, 15, 3);
  EXPECT_EQ(LineSetFor(4, 5, 15), 3);
  EXPECT_EQ(GamePlans(4).DailyLineSet(5, 15), 3);
  EXPECT_EQ(LineSetFor(5, 5, 15), 0);
  // A refused write must leave the stored 3 standing, not clear it.
  SetLineSetFor(4, 5, 15, 6);  // not a line set
  SetLineSetFor(4, 13, 1, 2);
  SetLineSetFor(4, 1, 0, 2);
  EXPECT_EQ(LineSetFor(4, 5, 15), 3);
  EXPECT_EQ(LineSetFor(4, 0, 0), 0);  // no league date: no preference
  EXPECT_EQ(LineSetFor(4, 12, 32), 0);
  // Written straight into the plan, past the setter that turned 6 away: the getter does not check
  // the value, so its callers may meet one that is no line set.
  GamePlans(4).DailyLineSet(12, 31) = 9;  // stored as read
  EXPECT_EQ(LineSetFor(4, 12, 31), 9);
}

TEST_F(DailyLineupsTest, DailyLineupsApplyByTheTeamsSwitch) {
  EXPECT_FALSE(DailyLineupsApply(4));
  GamePlans(4).UseDailyLineups = 1;
  EXPECT_TRUE(DailyLineupsApply(4));
  EXPECT_FALSE(DailyLineupsApply(0));  // no team
}
