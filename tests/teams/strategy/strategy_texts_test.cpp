// The strategy window's value texts and click cycles.
#include "teams/strategy/strategy_texts.h"

#include <gtest/gtest.h>

#include "league/season_date.h"
#include "teams/strategy/daily_tab.h"

using namespace teams;

// The argument is in seconds. Below 60 only the seconds follow the colon; from 60 on, whole
// minutes are split off and the rest is padded to two digits, so 65 gives 1 and 5, shown as "Under
// 1:05".
TEST(StrategyTexts, GoaliePullTimes) {
  const std::pair<int, const char*> cases[] = {{20, "Under :20"},  {40, "Under :40"},  {60, "Under 1:00"},
                                               {65, "Under 1:05"}, {69, "Under 1:09"}, {100, "Under 1:40"},
                                               {120, "Under 2:00"}};
  // The streamed value names the failing row, since every row shares this one line.
  for (auto [v, text] : cases) EXPECT_EQ(PullTimeText(v), text) << v;
}

TEST(StrategyTexts, ZoneEntryAndForecheckTables) {
  EXPECT_EQ(ZoneEntryText(2), "Slightly fewer neutral zone turnovers and shot opportunities");  // no full stop
  EXPECT_EQ(ZoneEntryText(3), "Balanced zone entry.");
  // 0, an unset entry, reads like the middle value 3 instead of giving an empty text.
  EXPECT_EQ(ZoneEntryText(0), "Balanced zone entry.");
  EXPECT_EQ(ZoneEntryText(5), "More neutral zone turnovers and shot opportunities.");
  EXPECT_EQ(ForecheckLabelText(4), "Forecheck: 1-2");
  EXPECT_EQ(ForecheckDescription(4), "1 to 2 forecheckers used (balanced).");
  // One past the scale's top of 7 gives an empty label, neither the last entry nor a balanced
  // default.
  EXPECT_EQ(ForecheckLabelText(8), "");
  // The penalty kill has its own scale: 3 means 2 forecheckers here, while a line's forecheck of 3
  // reads "1".
  EXPECT_EQ(PkForecheckLabelText(3), "Penalty Kill: 2");
  EXPECT_EQ(PkForecheckDescription(3), "2 forecheckers used (very aggressive).");
  EXPECT_EQ(DzDepthText(3), "Average depth.");
  EXPECT_EQ(DzAggressivenessText(5), "Higher opponent shooting %. Higher potential turnovers.");
  EXPECT_EQ(OffenseSystemDescription(255), "A balanced offensive system.");
}

TEST(StrategyTexts, LineGridCells) {
  // Three forwards with offence 70, 80 and 90 (tenths) show 8.0.
  EXPECT_EQ(UnitRatingText(70 + 80 + 90), "8.0");
  // An empty unit still prints a number, not a blank cell.
  EXPECT_EQ(UnitRatingText(0), "0.0");
  // The sum of three ratings in tenths is divided by 30: 135 / 30 = 4.5.
  EXPECT_EQ(UnitRatingText(135), "4.5");
  // From 1 up, odd values are a whole count, (v - 1) / 2, and even values the range between their
  // neighbours: 5 is "2", 6 is "2-3". 0 shares the text of 1.
  const std::pair<int, const char*> forecheck[] = {{0, "0"},   {1, "0"}, {2, "0-1"}, {3, "1"},
                                                   {4, "1-2"}, {5, "2"}, {6, "2-3"}, {7, "3"}};
  for (auto [v, text] : forecheck) EXPECT_EQ(LineForecheckText(v), text) << v;
  EXPECT_EQ(LineSystemText(0), "Balanced");
  EXPECT_EQ(LineSystemText(2), "Cycle Low");
  // A system outside the table falls back to the text of 0.
  EXPECT_EQ(LineSystemText(9), "Balanced");
}

TEST(StrategyTexts, ClickCycles) {
  // Even strength 4 -> 5, and back to 4 after seven clicks.
  int f = 4;
  f = NextLineForecheck(f, false);
  EXPECT_EQ(f, 5);
  // The remaining six clicks run 6, 7, 1, 2, 3, 4; the wrap goes to 1 and skips 0.
  for (int i = 0; i < 6; ++i) f = NextLineForecheck(f, false);
  EXPECT_EQ(f, 4);
  struct Case {
    int from;
    // True selects the short cycle 1 to 3, false the cycle 1 to 7, so 3 wraps to 1 only on the
    // penalty kill.
    bool pk;
    int to;
  };
  // Each cycle's top and one past it.
  const Case cases[] = {{3, true, 1},  {0, true, 1},     {0, false, 1}, {6, false, 7},
                        {7, false, 1}, {255, false, 1}, {2, true, 3},  {1, true, 2}};
  for (const Case& c : cases) EXPECT_EQ(NextLineForecheck(c.from, c.pk), c.to) << c.from << " " << c.pk;
  EXPECT_EQ(NextLineSystem(2), 3);
  // 0 is a real choice here ("Balanced"), so this cycle wraps to 0, unlike the forecheck's.
  EXPECT_EQ(NextLineSystem(3), 0);
  EXPECT_EQ(NextLineSystem(0), 1);
  EXPECT_EQ(NextLineDzAggressiveness(1), 2);
  // The values are signed and run from -2 to 2, so the top wraps to the negative end and not to 0.
  EXPECT_EQ(NextLineDzAggressiveness(2), -2);
  EXPECT_EQ(NextLineDzAggressiveness(-2), -1);
  EXPECT_EQ(NextLineDzAggressiveness(-5), -4);  // below the cycle: one step up
}

TEST(DailyTabLayout, DateKeysColumnWidthsAndLimits) {
  // A game on March 3 is keyed 703, September 30 is 130, October 5 is 205.
  EXPECT_EQ(league::DateKeyOf(league::SeasonMonthOf(3), 3), 703);
  // The key is season month times 100 plus day, with September as month 1: 1 * 100 + 30 = 130.
  // Keys therefore sort in season order, September before March.
  EXPECT_EQ(league::DateKeyOf(league::SeasonMonthOf(9), 30), 130);
  EXPECT_EQ(league::DateKeyOf(league::SeasonMonthOf(10), 5), 205);
  EXPECT_EQ(league::SeasonMonthOf(1), 5);
  // The six widths add up to the full grid width, here 4000, and scale in proportion to it.
  const std::array<int, 6> w4000{400, 450, 1150, 250, 500, 1250};
  EXPECT_EQ(DailyGridColumnWidths(4000), w4000);
  const std::array<int, 6> w8000{800, 900, 2300, 500, 1000, 2500};
  EXPECT_EQ(DailyGridColumnWidths(8000), w8000);
  // The team's season year for every month: 20 March with 2019 is in 2019;
  // 29 February of a year not divisible by 4 moves to the next year.
  struct YearCase {
    int seasonYear, month, day, year;
  };
  for (const YearCase& c : {YearCase{2019, 3, 20, 2019}, YearCase{2019, 10, 1, 2019}, YearCase{2019, 1, 5, 2019},
                            YearCase{2019, 12, 31, 2019}, YearCase{2019, 8, 31, 2019}, YearCase{2019, 2, 29, 2020},
                            YearCase{2020, 2, 29, 2020}, YearCase{2019, 2, 28, 2019}, YearCase{2021, 2, 29, 2022}})
    EXPECT_EQ(CalendarYearOf(c.seasonYear, c.month, c.day), c.year) << c.seasonYear << " " << c.month << "/" << c.day;

  // The suffix and the red flag go together: both appear whenever count and limit differ, below
  // the limit as well as above it. An exact match, 0 of 0 included, shows the bare count.
  struct Limit {
    const char* text;
    int count, limit;
    const char* caption;
    bool red;
  };
  const Limit limits[] = {
      {"Goalies", 2, 2, "Goalies 2", false},        {"Goalies", 1, 2, "Goalies 1 (Max-2)", true},
      {"Goalies", 3, 2, "Goalies 3 (Max-2)", true}, {"Goalies", 1, 99, "Goalies 1 (Max-99)", true},
      {"Goalies", 99, 99, "Goalies 99", false},     {"Skaters", 18, 99, "Skaters 18 (Max-99)", true},
      {"Goalies", 0, 0, "Goalies 0", false},        {"Skaters", 0, 18, "Skaters 0 (Max-18)", true},     {"Skaters", 17, 18, "Skaters 17 (Max-18)", true}};
  for (const Limit& l : limits) {
    // Reset for each row, so that a true from the row before cannot carry over.
    bool red = false;
    EXPECT_EQ(LimitedCountCaption(l.text, l.count, l.limit, red), l.caption);
    EXPECT_EQ(red, l.red) << l.caption;
  }
  // The recount after a status click appends two blanks and "Max-".
  const Limit afterClick[] = {{"Goalies", 2, 2, "Goalies 2", false},
                              {"Goalies", 1, 2, "Goalies 1  Max-2", true},
                              {"Goalies", 3, 2, "Goalies 3  Max-2", true},
                              {"Skaters", 19, 18, "Skaters 19  Max-18", true},
                              // 99 is compared like any limit: red unless 99 are dressed.
                              {"Goalies", 2, 99, "Goalies 2  Max-99", true},
                              {"Goalies", 99, 99, "Goalies 99", false},
                              {"Goalies", 100, 99, "Goalies 100  Max-99", true}};
  for (const Limit& l : afterClick) {
    bool red = false;
    // The last argument changes only the form of the suffix; when it appears and when the caption
    // turns red follow the same rule as above.
    EXPECT_EQ(LimitedCountCaption(l.text, l.count, l.limit, red, true), l.caption);
    EXPECT_EQ(red, l.red) << l.caption;
  }
}
