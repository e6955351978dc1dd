/*
 * Checks the functions that turn roster figures into the short texts shown in cells, labels and
 * charts. They take their input as arguments, a few numbers, a facts struct or a player record, so
 * the tests need no fixture and no program state. Most tests are tables of input and expected
 * text, with rows placed at a bound and just past it. Leading blanks, plus signs and " !" marks
 * are part of the result and are compared exactly.
 */
#include "teams/roster/roster_texts.h"

#include <gtest/gtest.h>

using namespace teams;

// The range is the estimate minus 2 to plus 2, held at 0 below. If the top passes the cap, it
// becomes the cap with a plus: 24 for a forward gives 22 to 26, shown as "22-25+". A top that just
// meets the cap gets no plus, as with 23, and an estimate at or over the cap shows the cap alone.
TEST(RosterTextsTest, EstimatedToiRangesCapForwardsAt25AndDefenceAt28) {
  struct Case {
    int minutes;
    bool defenceman;
    const char* text;
  } cases[] = {
      {24, false, "22-25+"}, {23, false, "21-25"}, {25, false, "25+"}, {31, false, "25+"}, {27, true, "25-28+"},
      {26, true, "24-28"},   {28, true, "28+"},    {1, false, "0-3"},  {0, true, "0-2"},   {12, false, "10-14"},
  };
  for (const Case& c : cases) EXPECT_EQ(EstimatedToiText(c.minutes, c.defenceman), c.text) << c.minutes;
  // An unavailable player whose range starts at 0 shows nothing.
  EXPECT_EQ(EstimatedToiCell(1, false, true), "");
  // Three minutes start the range at 1, so it is shown even for an unavailable player.
  EXPECT_EQ(EstimatedToiCell(3, false, true), "1-5");
  EXPECT_EQ(EstimatedToiCell(1, false, false), "0-3");
}

// After a usage move the column is redrawn with one cap of 30 for every
// skater; a player not available whose range starts at 0 shows nothing.
TEST(RosterTextsTest, UsageMoveRangesCapEveryoneAt30) {
  struct Case {
    int minutes;
    bool notAvailable;
    const char* text;
  };
  // The same plus or minus 2 applies: 28 reaches exactly 30 and stays plain, while 29 would reach
  // 31 and becomes "27-30+". For an unavailable player 2 minutes still start at 0 and show
  // nothing; 3 is the first value to appear.
  for (Case c : {Case{0, false, "0-2"}, Case{1, false, "0-3"}, Case{25, false, "23-27"}, Case{28, false, "26-30"},
                 Case{29, false, "27-30+"}, Case{30, false, "30+"}, Case{45, false, "30+"}, Case{0, true, ""},
                 Case{2, true, ""}, Case{3, true, "1-5"}})
    EXPECT_EQ(UsageMoveToiCell(c.minutes, c.notAvailable), c.text) << c.minutes << " " << c.notAvailable;
}

TEST(RosterTextsTest, PenaltyTimesInjuryDatesAndStatusPrefixes) {
  // Seconds are split at 60, so 135 gives 2:15. Below a minute the minutes are left out but the
  // seconds keep two digits, and the second argument appends a plus.
  EXPECT_EQ(PenaltyTimeText(135, false), "2:15");
  EXPECT_EQ(PenaltyTimeText(45, false), ":45");
  EXPECT_EQ(PenaltyTimeText(5, false), ":05");
  EXPECT_EQ(PenaltyTimeText(600, true), "10:00+");

  struct Case {
    PlayerStatusFacts facts;
    const char* status;
    const char* prefix;
  };
  // Months here count from September as 1, so month 5 prints as 1 for January and month 4 as 12
  // for December.
  PlayerStatusFacts injured;
  injured.injuryMonth = 5;
  injured.injuryDay = 12;
  PlayerStatusFacts lateInjury = injured;
  lateInjury.injuryMonth = 4;
  lateInjury.injuryDay = 30;
  PlayerStatusFacts suspended;
  suspended.suspension = 3;
  // Carries both conditions to show that a suspension comes before an injury in the status and in
  // the prefix.
  PlayerStatusFacts suspendedInjured = injured;
  suspendedInjured.suspension = 1;
  PlayerStatusFacts inactiveNa;
  inactiveNa.inactive = 99;
  inactiveNa.dressed = 1;
  PlayerStatusFacts unavailableToday;
  unavailableToday.dressed = 1;
  unavailableToday.dressedB = 1;
  unavailableToday.todayUnavailable = true;
  PlayerStatusFacts tired;
  tired.energy = 85;
  // Keeps the low energy, so the ejection has to win over the percentage.
  PlayerStatusFacts tiredEjected = tired;
  tiredEjected.penaltyFlagF = 1;
  PlayerStatusFacts out;
  out.gameOn = true;
  out.injuryState = 99;
  // The running penalty replaces "Out" in the status, but the prefix still says he is out. The
  // misconduct built from it next replaces the clock in turn.
  PlayerStatusFacts outInBox = out;
  outInBox.penaltySeconds = 45;
  PlayerStatusFacts misconduct = outInBox;
  misconduct.gameMisconduct = 1;
  PlayerStatusFacts notYet;
  notYet.notYetMonth = 3;
  notYet.notYetDay = 1;
  // The first row uses default facts: a player with nothing to report gives two empty texts.
  // Status and prefix are worked out separately, so a tired player has a status but no prefix, and
  // "   NA" goes with "ia-".
  const Case cases[] = {
      {PlayerStatusFacts{}, "", ""},
      {injured, "1/12", "inj-"},
      {lateInjury, "12/30", "inj-"},
      {suspended, "Su-3", "su-3-"},
      {suspendedInjured, "Su-1", "su-1-"},
      {inactiveNa, "    IA", "ia-"},
      {unavailableToday, "   NA", "ia-"},
      {tired, "  85%", ""},
      {tiredEjected, " EJ", "ej-"},
      {out, "Out", "out-"},
      {outInBox, ":45", "out-"},
      {misconduct, "Misc", "out-"},
      {notYet, "11/1", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RosterStatusText(c.facts), c.status);
    EXPECT_EQ(RosterStatusPrefix(c.facts), c.prefix);
  }
  // Unavailable on one of his own dates reads "IA" in the status only during a game.
  unavailableToday.gameOn = true;
  EXPECT_EQ(RosterStatusText(unavailableToday), "    IA");

  // These arrays count from 0 (LW, C, RW, D, G), unlike the record's PositionFlags, which the
  // other tests index from 1.
  const int wings[5] = {1, 0, 1, 0, 0}, all[5] = {1, 1, 1, 1, 0}, goalie[5] = {0, 0, 0, 0, 1};
  EXPECT_EQ(RosterPositionText(wings), "LW RW");
  EXPECT_EQ(RosterPositionText(all), "F D");
  EXPECT_EQ(RosterPositionText(goalie), "G");
  const int forwards[5] = {1, 1, 1, 0, 0}, rightDefence[5] = {0, 0, 1, 1, 0}, defenceGoalie[5] = {0, 0, 0, 1, 1};
  EXPECT_EQ(RosterPositionText(forwards), "F");
  EXPECT_EQ(RosterPositionText(rightDefence), "RW D");
  EXPECT_EQ(RosterPositionText(defenceGoalie), "D G");
}

TEST(RosterTextsTest, ProductionShootingAndRatings) {
  const std::string none(24, '-');
  // Seconds of ice time per point: 1000 / 3 is 333 whole seconds, or 5:33. Minutes do not roll
  // over into hours, so 3605 shows as 60:05, and a zero on either side gives dashes.
  EXPECT_EQ(ProductionText(1000, 3), "5:33");
  EXPECT_EQ(ProductionText(3605, 1), "60:05");
  EXPECT_EQ(ProductionText(3605, 0), none);
  EXPECT_EQ(ProductionText(0, 4), none);
  EXPECT_EQ(ShootingPercentText(2, 7), "28.6");
  EXPECT_EQ(ShootingPercentText(0, 0), none);
  EXPECT_EQ(RatingTenthsText(100), "10.0");
  // Ratings are held in tenths; anything above 100 no longer shows its value.
  EXPECT_EQ(RatingTenthsText(101), "10+");
  EXPECT_EQ(RatingTenthsText(85), "8.5");
  EXPECT_EQ(PenaltyKillMark(3), "  ***");
  EXPECT_EQ(PenaltyKillMark(0), "   -");
  EXPECT_EQ(PerGameMinutesText(36000, 0), "0.0");
  // 36000 seconds over 30 games is 1200 a game, or 20.0 minutes. Zero games gives "0.0" instead of
  // a division.
  EXPECT_EQ(PerGameMinutesText(36000, 30), "20.0");
  EXPECT_EQ(PerGameMinutesText(400 * 60, 20), "20.0");
  EXPECT_EQ(PenaltyKillMark(4), "   -");
}

TEST(RosterTextsTest, UsagePaceMarksProjectionsBeyondTheRealSeason) {
  // The arguments are team games, season length, real games and games played so far. 40 in 41 team
  // games projects to 80 over 82; 40 of 82 real games is 49%, and 80 of 82 is 98%.
  UsagePace u = GamesPace(41, 82, 82, 40);
  EXPECT_EQ(u.pace, "80");
  EXPECT_EQ(u.realPercent, "49%");
  EXPECT_EQ(u.pacePercent, "98%");
  // With 70 real games the same projection of 80 overshoots, so the mark is added to both the pace
  // and its percentage.
  u = GamesPace(41, 82, 70, 40);
  EXPECT_EQ(u.pace, "80 !");
  EXPECT_EQ(u.pacePercent, "114% !");
  // No figures without team games or a season length.
  EXPECT_EQ(GamesPace(0, 82, 82, 40).pace, "");
  EXPECT_EQ(GamesPace(41, 0, 82, 40).pacePercent, "");
  // Ice time goes in as seconds and the pace comes out in minutes: 40 * 60 * 20 seconds is 800
  // minutes, doubled to 1600 over the season.
  u = MinutesPace(41, 82, 82 * 60 * 20, 40 * 60 * 20);
  EXPECT_EQ(u.pace, "1600");
  EXPECT_EQ(u.pacePercent, "98%");
}

TEST(RosterTextsTest, SeasonLabelsAndTheDressedCount) {
  // The second year is cut to two digits and keeps its leading zero, so the year after 2099 reads
  // 00.
  EXPECT_EQ(SeasonYearsText(2099), "2099-00");
  EXPECT_EQ(SeasonYearsText(2008), "2008-09");
  EXPECT_EQ(SeasonYearsText(2018), "2018-19");
  struct Case {
    int skaters, skaterLimit, goalies, goalieLimit;
    const char* caption;
    bool breach;
  } cases[] = {
      {19, 18, 2, 2, "Skaters 19 (Max-18), Goalies 2", true},
      {18, 18, 2, 2, "Skaters 18, Goalies 2", false},
      {18, 18, 3, 2, "Skaters 18, Goalies 3 (Max-2)", true},
      // 99 is no limit.
      {23, 99, 3, 99, "Skaters 23, Goalies 3", false},
  };
  for (const Case& c : cases) {
    const DressedCountLabel l = DressedCountText(c.skaters, c.skaterLimit, c.goalies, c.goalieLimit);
    EXPECT_EQ(l.caption, c.caption);
    EXPECT_EQ(l.breach, c.breach);
  }
}

TEST(RosterTextsTest, HistoryCells) {
  EXPECT_EQ(HistoryFightsText(250, 60), "0");
  EXPECT_EQ(HistoryFightsText(250, 100), "250");
  EXPECT_EQ(HistoryFightsText(150, 10), "150");
  // More goals than chances would be 166.7 percent; the result is held at 100.
  EXPECT_EQ(HistoryPowerPlayText(5, 3), "100.0");
  EXPECT_EQ(HistoryPowerPlayText(0, 0), "0.0");
  EXPECT_EQ(HistoryPowerPlayText(20, 100), "20.0");
  // The share of chances that did not end in a goal, so 20 in 100 gives 80.0.
  EXPECT_EQ(HistoryPenaltyKillText(20, 100), "80.0");
  EXPECT_EQ(HistorySavePercentText(0, 0), ".000");
  EXPECT_EQ(HistorySavePercentText(1000, 85), ".915");
  // Three thousand million does not fit a 32-bit signed integer, so the argument has to stay wide.
  EXPECT_EQ(FormatGrouped(3000000000LL), "3,000,000,000");
  EXPECT_DOUBLE_EQ(LeadingNumber("  52.5"), 52.5);
  EXPECT_DOUBLE_EQ(LeadingNumber(""), 0);
  // A text read as a number: digits, sign, point and exponent only.
  struct Read {
    const char* text;
    double value;
  } reads[] = {{"1972 Harbour", 1972}, {"-3", -3}, {".5 Bay", 0.5}, {"Infield", 0},
               {"Nantes", 0},          {"0x10", 0}, {"Harbour", 0},   {"1e2", 100}};
  // The C library's strtod would take "Infield" as infinity, "Nantes" as not-a-number and "0x10"
  // as hexadecimal 16. These rows hold the reader to plain decimal, where they give 0.
  for (const Read& r : reads) EXPECT_DOUBLE_EQ(LeadingNumber(r.text), r.value) << r.text;
}

TEST(RosterTextsTest, DepthChartTextPlacesAndExtraAttackerOrder) {
  struct Case {
    int xa;
    const char* text;
  } cases[] = {
      {13, "LW #1\rPP Def #2\r\rXA #3\r"}, {15, "LW #1\rPP Def #2\r\rXA #1\r"}, {9, "LW #1\rPP Def #2\r\rXA #7\r"},
      {1, "LW #1\rPP Def #2\r\rXA #15\r"}, {0, "LW #1\rPP Def #2\r"},           {16, "LW #1\rPP Def #2\r"},
  };
  // Depth values count down from 10, so the place is 11 minus the value: 9 is #2. The extra
  // attacker rank uses 16 minus the value, so 13 is #3 and 1 is #15; 0 and 16 fall outside and
  // drop the entry along with the blank line before it.
  for (const Case& c : cases) {
    league::PlayerRecord p;
    p.DepthLW = 10;
    p.DepthPowerPlayDef = 9;
    p.ExtraAttackerRank = static_cast<league::Byte>(c.xa);
    EXPECT_EQ(DepthChartText(p), c.text) << c.xa;
  }
  league::PlayerRecord pk;
  pk.DepthPenaltyKillLW = 10;
  pk.DepthPenaltyKillC = 9;
  pk.DepthPenaltyKillRW = 8;
  pk.DepthGoalie = 10;
  EXPECT_EQ(DepthChartText(pk), "PK LW #1\rPK C #2\rPK RW #3\rGoalie #1\r");
  EXPECT_EQ(DepthChartText(league::PlayerRecord{}), "");
}

namespace {

// The pace mark appears only once the projection passes the real figure:
// equal gets none, one game more gets " !".
TEST(RosterTextsTest, ThePaceMarkStartsOneGamePastTheRealCount) {
  struct Case {
    int real;
    const char* pace;
    const char* pacePercent;
  } cases[] = {{80, "80", "100%"}, {79, "80 !", "101% !"}};
  // At 79 real games the projection of 80 is one too many: 80 / 79 rounds to 101% and both texts
  // take the mark.
  for (const Case& c : cases) {
    const UsagePace u = GamesPace(41, 82, c.real, 40);
    EXPECT_EQ(u.pace, c.pace) << c.real;
    EXPECT_EQ(u.pacePercent, c.pacePercent) << c.real;
  }
}

// The penalty-killing mark for every byte value around its three stars.
TEST(RosterTextsTest, PenaltyKillMarksForEveryValue) {
  const char* const marks[] = {"   -", "   *", "   **", "  ***", "   -"};
  // The array index is the value itself. Both 0 and 4 lie outside the one to three stars and give
  // the dash.
  for (int v = 0; v <= 4; ++v) EXPECT_EQ(PenaltyKillMark(v), marks[v]) << v;
}

}  // namespace

namespace {

// A fights count is dropped only above 200 and above 3 a game (fights over
// games plus one): a row at each bound and one past it.
TEST(RosterTextsTest, HistoryFightsBoundsAt200AndThreeAGame) {
  struct Case {
    int fights, games;
    const char* shown;
  } cases[] = {{200, 10, "200"}, {201, 10, "0"}, {300, 99, "300"}, {300, 98, "0"}};
  // Both limits must be passed before a count is dropped. 200 in 10 games stays because it is not
  // above 200; 300 in 99 games is exactly 300 / 100 = 3 and stays, while 300 in 98 is just over 3
  // and shows 0.
  for (const Case& c : cases) EXPECT_EQ(HistoryFightsText(c.fights, c.games), c.shown) << c.fights << "/" << c.games;
}

}  // namespace
