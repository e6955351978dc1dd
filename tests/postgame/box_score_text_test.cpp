#include <gtest/gtest.h>

#include <algorithm>

#include "league/rules_file.h"
#include "league/setup_file.h"
#include "postgame/box_score_text.h"
#include "postgame/text_lines.h"
#include "postgame/three_stars.h"
#include "posting_fixture.h"

using namespace postgame;
using posting_test::PostingTest;

namespace {

class BoxTextTest : public PostingTest {
 protected:
  std::vector<std::string> lines;
  void Write() { lines = BoxScoreLines(); }
  const std::string* Find(const std::string& start) const {
    auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); });
    return it == lines.end() ? nullptr : &*it;
  }
};

TEST(TextLines, TabsRightAlignmentAndTimes) {
  TextLines t;
  t.Put("abc").Tab(6).Put("x").Tab(3).Put("y").End();
  EXPECT_EQ(t.Lines(), (std::vector<std::string>{"abc  x", "  y"}));
  EXPECT_EQ(Right("12345", 3), "345");
  EXPECT_EQ(Right("7", 3), "  7");
  EXPECT_EQ(MinSec(65), "1:05");
  EXPECT_EQ(MinSec(3600, 3), " 60:00");
}

TEST(TextLines, PutRightAlignsAsRight) {
  const struct {
    const char* text;
    int width;
  } cases[] = {{"7", 3}, {"123", 3}, {"12345", 3}, {"", 2}, {"-4", 4}, {"1:05", 6}};
  for (const auto& c : cases) {
    TextLines t;
    t.Put("x").PutRight(c.text, c.width).End();
    EXPECT_EQ(t.Lines()[0], "x" + Right(c.text, c.width)) << c.text << " in " << c.width;
  }
}

// Times put straight into the line give Right(MinSec(...)) exactly: padded,
// cut to their last characters, or below zero as 0:00.
TEST(TextLines, PutMinSecGivesMinSecRightAligned) {
  const struct {
    long long seconds;
    int minutesWidth, width;
    const char* text;
  } cases[] = {{65, 0, 0, "1:05"},         {-5, 0, 0, "0:00"},     {3600, 3, 0, " 60:00"},
               {600000, 3, 0, "000:00"},   {59, 2, 0, " 0:59"},    {65, 3, 6, "  1:05"},
               {65, 3, 8, "    1:05"},     {6000, 3, 5, "00:00"},  {1234567, 3, 6, "576:07"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.seconds) + " " + std::to_string(c.minutesWidth) + " " + std::to_string(c.width));
    TextLines t;
    t.Put("x").PutMinSec(c.seconds, c.minutesWidth, c.width).Put("|").End();
    EXPECT_EQ(t.Lines()[0], "x" + std::string(c.text) + "|");
    const std::string formatted = MinSec(c.seconds, c.minutesWidth);
    EXPECT_EQ(c.width > 0 ? Right(formatted, c.width) : formatted, c.text);
  }
}

// Percentages and ratios in the patterns ("##0.0", ".000"): the exact
// quotient, an exact half away from zero (12.25 shows 12.3, where printf
// gives 12.2), quotients that round up, negatives, and quotients too large
// to count in small integers.
TEST(TextLines, DecimalsRoundTheExactQuotientsHalfAwayFromZero) {
  auto printed = [](long long n, long long d, int decimals) {
    long long scale = 1;
    for (int k = 0; k < decimals; ++k) scale *= 10;
    const long long m = (n < 0 ? -n : n) * scale;
    const long long units = m / d + (2 * (m % d) >= d ? 1 : 0);
    std::string fraction = std::to_string(units % scale);
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    return (n < 0 && units != 0 ? "-" : "") + std::to_string(units / scale) + "." + fraction;
  };
  EXPECT_EQ(Decimals(1225, 100, 1), "12.3");
  EXPECT_EQ(Decimals(1224, 100, 1), "12.2");  // just below the half
  EXPECT_EQ(Decimals(-1225, 100, 1), "-12.3");
  EXPECT_EQ(Decimals(1, 16, 3), "0.063");
  EXPECT_EQ(Decimals(1275, 100, 1), "12.8");
  EXPECT_EQ(Decimals(200, 3, 1), "66.7");
  EXPECT_EQ(Decimals(29, 31, 3), "0.935");
  EXPECT_EQ(Decimals(-3, 10, 1), "-0.3");
  EXPECT_EQ(Decimals(0, 7, 1), "0.0");
  for (int decimals = 1; decimals <= 3; ++decimals)
    for (long long d = 1; d <= 600; ++d)
      for (long long n : {0LL, 1LL, d / 3, d / 2, d - 1, d, 7 * d + 3, 100 * (d / 8), 100 * (d / 3), -d / 4}) {
        ASSERT_EQ(Decimals(n, d, decimals), printed(n, d, decimals)) << n << "/" << d << " to " << decimals;
        ASSERT_EQ(Decimals(100 * n, d, decimals), printed(100 * n, d, decimals)) << 100 * n << "/" << d;
      }
  for (long long won = 0; won <= 255; ++won)
    for (long long draws = std::max(won, 1LL); draws <= 510; ++draws)
      ASSERT_EQ(Decimals(100 * won, draws, 1), printed(100 * won, draws, 1)) << won << "/" << draws;
  EXPECT_EQ(Decimals(5'000'000'001, 1000, 1), printed(5'000'000'001, 1000, 1));
}

TEST_F(BoxTextTest, StarsPickedByRoundedScoresAndWrittenAsLines) {
  SelectThreeStars();
  // Home skater 1: 2 goals and an assist in a win.
  EXPECT_EQ(Post().StarSide[1], 2);
  EXPECT_EQ(Post().StarSlot[1], skater(2, 1));
  EXPECT_NE(Post().StarNames[1].find(" 2 G, 3 Pts"), std::string::npos);
  EXPECT_EQ(teams::Slots().GamePlayers(2, skater(2, 1)).Stars[1], 1);
  // A player who did not play is never a star.
  engine::Game().TimeOnIce(2, skater(2, 1)) = 0;
  EXPECT_EQ(StarGameScore(2, skater(2, 1)), -999);
}

// A winning goalie's shutout bonuses: one each above 10, 15 and 20 saves,
// half a point more above 20 in a win.
TEST_F(BoxTextTest, GoalieGameScoreAtTheSaveSteps) {
  engine::Game().Goals = {0, 0, 3};
  const struct {
    int saves;
    double score;
  } cases[] = {{10, 1.75}, {11, 2.85}, {15, 3.25}, {16, 4.35}, {20, 4.75}, {21, 6.35}};
  for (const auto& c : cases) {
    Line(2, goalie[2]) = league::StatLine{};
    Line(2, goalie[2]).Saves = static_cast<league::Integer>(c.saves);
    EXPECT_NEAR(StarGameScore(2, goalie[2]), c.score, 1e-9) << c.saves;
  }
}

// A candidate's score is kept rounded half to even: 2.5 keeps 2, which a
// later 2.0 equals and takes; 3.5 keeps 4.
TEST_F(BoxTextTest, LaterPlayersMeetTheCandidatesRoundedScore) {
  auto& g = engine::Game();
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 50; ++slot) g.TimeOnIce(side, slot) = 0;
  const int first = skater(1, 1), later = skater(1, 2);  // the losing side, in scan order
  for (int minutes : {10, 0}) {
    Line(1, first) = league::StatLine{};
    Line(1, first).Goals = 1;
    Line(1, first).Assists = 2;
    Line(1, first).PenaltyMinutes = static_cast<league::Integer>(minutes);
    Line(1, later) = league::StatLine{};
    Line(1, later).Goals = 1;
    g.TimeOnIce(1, first) = g.TimeOnIce(1, later) = 600;
    SelectThreeStars();
    EXPECT_EQ(Post().StarSlot[1], minutes == 10 ? later : first) << minutes;
  }
}

TEST_F(BoxTextTest, AssistsOnlyStarLineAndGoalieSaves) {
  auto& g = engine::Game();
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 50; ++slot) g.TimeOnIce(side, slot) = 0;
  g.TimeOnIce(1, skater(1, 2)) = 600;  // 1 assist
  g.TimeOnIce(2, goalie[2]) = 3600;    // 23 saves, 2 against
  SelectThreeStars();
  EXPECT_EQ(Post().StarSide[3], 0);
  const std::string assists = Post().StarSide[1] == 1 ? Post().StarNames[1] : Post().StarNames[2];
  const std::string saves = Post().StarSide[1] == 2 ? Post().StarNames[1] : Post().StarNames[2];
  EXPECT_TRUE(assists.ends_with("  1 A")) << assists;
  EXPECT_TRUE(saves.ends_with(" 23 saves")) << saves;
}

TEST_F(BoxTextTest, FinishedGameShowsStarsNotablesAndDecisions) {
  SelectThreeStars();
  Post().GoalieWinCredit = 2;
  Post().GoalieLossCredit = 1;
  Write();
  ASSERT_TRUE(Find("Star 1: "));
  ASSERT_TRUE(Find("Notables: PMG None"));
  const std::string* heading = Find("         Port Merrow    G A P +/-");
  ASSERT_TRUE(heading);
  EXPECT_EQ(heading->substr(24), "G A P +/-  PIM   S Hit  FW FL    TOI Shft");
  auto decision = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("G ") && l.find(" -W") != std::string::npos; });
  EXPECT_NE(decision, lines.end());
  // The line score: periods 1 to 3 in columns 35 to 46, the final under "F".
  const std::string* score = Find("2005-06 Eastmarch");
  ASSERT_TRUE(score);
  EXPECT_EQ(score->substr(34), "   1   1   1     3");
}

// The season record stands at column 22, also right after a label that
// fills columns 1 to 21 (13 characters of the club's name).
TEST_F(BoxTextTest, SeasonRecordAtColumnTwentyTwo) {
  league::Rules().OvertimeLossRule = 1;
  league::TeamRecord& t = league::Teams().LeagueTeams[home];
  t.Wins = 12, t.Losses = 3, t.Ties = 1, t.OvertimeLosses = 2;
  for (const std::string city : {"Havelock Flats", "Havelock"}) {
    t.City = city;
    Write();
    const std::string label = "2005-06 " + city.substr(0, 13);
    const std::string* score = Find(label);
    ASSERT_TRUE(score) << city;
    EXPECT_EQ(score->substr(0, 21), label + std::string(21 - label.size(), ' ')) << city;
    EXPECT_EQ(score->substr(21, 9), "12-3-1-2 ") << city;
    EXPECT_EQ(score->substr(34), "   1   1   1     3") << city;
  }
}

TEST_F(BoxTextTest, PenaltySummaryPrintsEveryStoredLineFromTheFirst) {
  engine::GameState& g = engine::Game();
  g.PenaltySummaryLines = {"", " 1  4:00 PMG Tarvo (2), 2:00 - tripping", " 2 12:34 EAS Kettle (2), 2:00 - hooking"};
  g.PenaltySummaryCount = 2;
  Write();
  auto head = std::find(lines.begin(), lines.end(), "Per Time Team");
  ASSERT_NE(head, lines.end());
  ASSERT_GE(lines.end() - head, 4);
  EXPECT_EQ(head[1], g.PenaltySummaryLines[1]);
  EXPECT_EQ(head[2], g.PenaltySummaryLines[2]);
  EXPECT_EQ(head[3], "");
}

TEST_F(BoxTextTest, BoxDuringPlayHasNoEndOfGameLines) {
  engine::Game().GameOver = "N";
  engine::Game().FaceoffsWon = {0, 0, 0};
  league::Settings().ProgramSetup.DisplayGoalieRating = 1;
  Write();
  EXPECT_FALSE(Find("Star 1: "));
  EXPECT_FALSE(Find("GWG: "));
  EXPECT_FALSE(Find("Notables: "));
  const std::string* fo = Find("FO%");
  ASSERT_TRUE(fo);
  EXPECT_EQ(*fo, "FO%             0.0        0.0");
  auto goalie = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("G "); });
  ASSERT_NE(goalie, lines.end());
  EXPECT_TRUE(goalie->ends_with("   ----"));
}

// Each notable rule at its bound and one past it: only the value past the
// bound earns the part (for points, "at least" 5: 4 earns nothing).
TEST_F(BoxTextTest, NotablesEachRuleAtItsBoundAndOnePast) {
  struct Case {
    void (*set)(league::StatLine&, int);
    int at, past;
    const char* part;  // after the name and the value
  };
  const Case cases[] = {
      {[](league::StatLine& s, int v) { s.Goals = static_cast<league::Byte>(v); }, 3, 4, " goals,"},
      {[](league::StatLine& s, int v) { s.Assists = static_cast<league::Integer>(v); }, 2, 3, " assists,"},
      {[](league::StatLine& s, int v) { s.Takeaways = static_cast<league::Integer>(v); }, 4, 5, " takeaways,"},
      {[](league::StatLine& s, int v) { s.BlockedShots = static_cast<league::Integer>(v); }, 4, 5, " blocks,"},
      {[](league::StatLine& s, int v) { s.Hits = static_cast<league::Integer>(v); }, 9, 10, " hits,"},
      {[](league::StatLine& s, int v) { s.FaceoffsWon = static_cast<league::Integer>(v); }, 14, 15, " faceoffs won,"},
      {[](league::StatLine& s, int v) { s.PenaltyMinutes = static_cast<league::Integer>(v); }, 9, 10, " PIM,"},
      {[](league::StatLine& s, int v) { s.Saves = static_cast<league::Integer>(v); }, 29, 30, " saves,"},
  };
  const int slot = skater(1, 3);
  const std::string name = league::Trim(teams::Slots().GamePlayers(1, slot).ShortName.str());
  auto clear = [&] {
    for (int side = 1; side <= 2; ++side)
      for (int s = 1; s <= 50; ++s) Line(side, s) = league::StatLine{};
  };
  for (const Case& c : cases) {
    clear();
    c.set(Line(1, slot), c.at);
    Write();
    // Three goals are the hat trick's, not the goals rule's.
    const std::string atBound = c.at == 3 && std::string(c.part) == " goals," ? " " + name + " hat trick," : "";
    EXPECT_EQ(Post().BoxNotables[1], atBound) << c.part << " at " << c.at;
    c.set(Line(1, slot), c.past);
    Write();
    EXPECT_EQ(Post().BoxNotables[1], " " + name + " " + std::to_string(c.past) + c.part) << c.part << " past " << c.at;
  }
  // Points at 5 (with the hat trick first), not at 4; the line drops the
  // last comma after the side's abbreviation.
  clear();
  Line(1, slot).Goals = 2;
  Line(1, slot).Assists = 2;
  Write();
  EXPECT_EQ(Post().BoxNotables[1], "");
  Line(1, slot).Goals = 3;
  Write();
  EXPECT_EQ(Post().BoxNotables[1], " " + name + " hat trick, " + name + " 5 points,");
  EXPECT_EQ(Post().BoxNotables[2], "");
  const std::string* line = Find("Notables: ");
  ASSERT_TRUE(line);
  EXPECT_EQ(*line, "Notables: " + SideAbbrev(1) + " " + name + " hat trick, " + name + " 5 points");
  const auto home = std::find(lines.begin(), lines.end(), *line) + 1;
  ASSERT_NE(home, lines.end());
  EXPECT_EQ(*home, "          " + SideAbbrev(2) + " None");
}

TEST_F(BoxTextTest, SkaterColumnsOfTheExpandedLayout) {
  league::Settings().ProgramSetup.BoxScoreType = 1;
  Line(1, skater(1, 3)).PlusMinus = -2;
  engine::Game().PowerPlaySeconds(1, skater(1, 3)) = 120;
  Write();
  const std::string name = teams::Slots().GamePlayers(1, skater(1, 3)).ShortName.str().substr(0, 12);
  auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.size() > 21 && l.substr(9, 12) == name; });
  ASSERT_NE(line, lines.end());
  EXPECT_EQ(line->size(), 115u);
  EXPECT_EQ(line->substr(29, 4), "  -2");  // +/- ends in column 33
  EXPECT_EQ(line->substr(95, 7), "   2:00");  // PP
}

// Shifts in columns 85 to 89 (61 to 65 in BASIC, where the line ends) and
// the average shift, rounded half up, in 90 to 95; no shift gives both
// placeholders.
TEST_F(BoxTextTest, ShiftsAndAverageShiftColumns) {
  const int slot = skater(1, 3);
  Line(1, slot).Shifts = 12;
  engine::Game().TimeOnIce(1, slot) = 906;  // 75.5 seconds a shift: 1:16
  const std::string name = teams::Slots().GamePlayers(1, slot).ShortName.str().substr(0, 12);
  auto skaterLine = [&]() -> std::string {
    Write();
    auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.size() > 21 && l.substr(9, 12) == name; });
    return it == lines.end() ? "" : *it;
  };
  league::Settings().ProgramSetup.BoxScoreType = 0;
  std::string line = skaterLine();
  ASSERT_EQ(line.size(), 65u) << line;
  EXPECT_EQ(line.substr(60, 5), "   12");
  league::Settings().ProgramSetup.BoxScoreType = 1;
  line = skaterLine();
  ASSERT_EQ(line.size(), 115u) << line;
  EXPECT_EQ(line.substr(77, 7), "  15:06");
  EXPECT_EQ(line.substr(84, 5), "   12");
  EXPECT_EQ(line.substr(89, 6), "  1:16");
  Line(1, slot).Shifts = 0;
  line = skaterLine();
  EXPECT_EQ(line.substr(84, 5), "    -");
  EXPECT_EQ(line.substr(89, 6), "     -");
}

TEST_F(BoxTextTest, SkaterColumnsKeepTheLastDigitsOfWideValues) {
  Line(1, skater(1, 3)).Hits = 123;
  Line(1, skater(1, 3)).Goals = 0;
  Line(1, skater(1, 3)).PlusMinus = 12345;
  Write();
  const std::string name = teams::Slots().GamePlayers(1, skater(1, 3)).ShortName.str().substr(0, 12);
  auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.size() > 21 && l.substr(9, 12) == name; });
  ASSERT_NE(line, lines.end());
  EXPECT_EQ(line->substr(22, 3), "  -");   // no goals: the dash
  EXPECT_EQ(line->substr(29, 4), "2345");  // "+12345" cut to its last four
  EXPECT_EQ(line->substr(44, 2), "23");    // hits in two columns
}

// Star edge cases: a star with no goals, assists or saves is his abbreviation
// and last name alone; of equal scores the later in the scan order is the
// earlier star; a goalie who played without a save gets a skater's line; on
// an internet client nothing is chosen or counted.
TEST_F(BoxTextTest, StarLinesOfEqualScoresEmptyLinesAndTheInternetClient) {
  auto& g = engine::Game();
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 50; ++slot) {
      g.TimeOnIce(side, slot) = 0;
      Line(side, slot) = league::StatLine{};
    }
  g.Goals = {0, 1, 1};
  const int first = skater(1, 1), later = skater(1, 2);
  g.TimeOnIce(1, first) = g.TimeOnIce(1, later) = 600;
  g.TimeOnIce(2, goalie[2]) = 3600;
  Line(2, goalie[2]).Goals = 1;  // no save: 2 - 0.9 = 1.1, the first star
  Line(2, goalie[2]).GoalsAgainst = 1;
  SelectThreeStars();
  const auto last = [](int side, int slot) { return league::Trim(teams::Slots().GamePlayers(side, slot).LastName.str()); };
  EXPECT_EQ(Post().StarSide[1], 2);
  EXPECT_EQ(Post().StarNames[1], "EAS " + last(2, goalie[2]) + " 1 G");
  EXPECT_EQ(Post().StarSlot[2], later);
  EXPECT_EQ(Post().StarNames[2], "PMG " + last(1, later));
  EXPECT_EQ(Post().StarSlot[3], first);
  EXPECT_EQ(Post().StarNames[3], "PMG " + last(1, first));

  league::Program().InternetClient = "Y";
  Post().StarSide[1] = 0;
  const int counted = teams::Slots().GamePlayers(1, later).Stars[2];
  SelectThreeStars();
  EXPECT_EQ(Post().StarSide[1], 0);
  EXPECT_EQ(teams::Slots().GamePlayers(1, later).Stars[2], counted);
}

// The line score of a game won in overtime has a fourth period column; a
// club whose name begins with a year shows its trimmed name without the
// season label; the loser after regulation is marked " -OL" under the
// overtime-loss rule.
TEST_F(BoxTextTest, OvertimeColumnYearNamedClubAndOvertimeLoss) {
  auto& g = engine::Game();
  g.Period = 4;
  g.PeriodGoals(2, 4) = 1;
  g.Goals[2] += 1;
  g.GoalieOtLoss = 1;
  Post().GoalieWinCredit = 2;
  Post().GoalieLossCredit = 1;
  league::Rules().OvertimeLossRule = 1;
  league::Teams().LeagueTeams[home].City = "1972 Eastmarch";
  Write();
  const std::string* heading = Find(std::string(34, ' ') + "   1");
  ASSERT_TRUE(heading);
  EXPECT_EQ(heading->substr(34), "   1   2   3   4     F");
  const std::string* score = Find("1972 Eastmarch");
  ASSERT_TRUE(score);
  EXPECT_EQ(score->substr(34), "   1   1   1   1     4");
  const std::string name = league::Trim(teams::Slots().GamePlayers(1, goalie[1]).ShortName.str()).substr(0, 14);
  EXPECT_TRUE(Find("G " + name + " -OL"));
  league::Rules().OvertimeLossRule = 0;
  g.GoalieOtLoss = 0;
  Write();
  EXPECT_TRUE(Find("G " + name + " -L "));
}

// The heading line: the venue from column 35 (the home arena as stored, or
// "Neutral Ice"), the computer's date of 10 characters from column 70.
TEST_F(BoxTextTest, HeadingVenueAndDateColumns) {
  league::Teams().LeagueTeams[home].ArenaName = "Stag Hall";
  Write();
  ASSERT_EQ(lines[0].size(), 79u) << lines[0];
  EXPECT_EQ(lines[0].substr(0, 16), " October 5 2005 ");
  EXPECT_EQ(lines[0].substr(34, 35), "Stag Hall" + std::string(26, ' '));
  EXPECT_EQ(lines[0][71], '-');
  EXPECT_EQ(lines[0][74], '-');
  engine::Game().NeutralIce = "Y";
  Write();
  EXPECT_EQ(lines[0].substr(34, 12), "Neutral Ice ");
  EXPECT_EQ(lines[0].size(), 79u);
}

// The mouse-over summary stops after the notables' blank line.
TEST_F(BoxTextTest, SummaryOnlyEndsAfterTheNotables) {
  SelectThreeStars();
  Post().BoxSummaryOnly = 1;
  Write();
  Post().BoxSummaryOnly = 0;
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.back(), "");
  EXPECT_TRUE(lines[lines.size() - 2].starts_with("          EAS ")) << lines[lines.size() - 2];
  EXPECT_FALSE(Find("G "));
}

// The listing runs down from the longest time of a player with a skater's
// position: one without any position is listed at that time or below, not
// above it.
TEST_F(BoxTextTest, UnflaggedPlayerListedOnlyUpToTheLongestSkaterTime) {
  auto& g = engine::Game();
  const int slot = skater(1, 3);
  league::PlayerRecord& pl = teams::Slots().GamePlayers(1, slot);
  for (int k = 1; k <= 6; ++k) pl.PositionFlags[k] = 0;
  long long longest = 0;
  for (int s = 1; s <= 50; ++s) {
    const auto& f = teams::Slots().GamePlayers(1, s).PositionFlags;
    if (f[1] == 1 || f[2] == 1 || f[3] == 1 || f[4] == 1) longest = std::max<long long>(longest, g.TimeOnIce(1, s));
  }
  ASSERT_GT(longest, 0);
  const std::string name = pl.ShortName.str().substr(0, 12);
  for (long long toi : {longest, longest + 1}) {
    g.TimeOnIce(1, slot) = toi;
    Write();
    const bool listed = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.size() > 21 && l.substr(9, 12) == name;
    });
    EXPECT_EQ(listed, toi == longest) << toi;
  }
}

}  // namespace

#include "postgame/game_reports.h"

namespace {

TEST_F(BoxTextTest, SummaryAndPlayByPlayReports) {
  std::vector<std::string> summary = ScoringSummaryLines();
  ASSERT_EQ(summary.size(), 2u);
  EXPECT_EQ(summary[0], "P  Time St     Event");
  EXPECT_EQ(summary[1].size(), 87u);
  EXPECT_EQ(summary[1].substr(0, 26), "1 15:00 EV PMG GOAL       ");
  league::Teams().LeagueTeams[visitors].Abbrev = "PM";
  std::vector<std::string> pbp = PlayByPlayLines();
  EXPECT_EQ(pbp[0], "Per  Time Team Zone  PM-EAS  Play");
  EXPECT_EQ(pbp[0].find("Play"), 29u);
  EXPECT_EQ(pbp.size(), 3u);
  WritePlayByPlayText();
  EXPECT_EQ(league::Program().ReportKind, "PLAYBYPLAY");

  // A two-letter home abbreviation keeps its blank: "Play" stays in column 30.
  league::Teams().LeagueTeams[home].Abbrev = "EA";
  EXPECT_EQ(PlayByPlayLines()[0], "Per  Time Team Zone  PM-EA   Play");
  // A period of 10 moves its line one column right.
  auto& g = engine::Game();
  g.ScoringPlayText[1].Period = 10;
  summary = ScoringSummaryLines();
  EXPECT_EQ(summary[1].size(), 88u);
  EXPECT_EQ(summary[1].substr(0, 27), "10 15:00 EV PMG GOAL       ");
  // No logged event: the heading alone.
  g.PlayCount = 0;
  WriteScoringSummaryText();
  EXPECT_EQ(league::Program().ReportKind, "SUMMARY");
  EXPECT_EQ(ScoringSummaryLines(), std::vector<std::string>{"P  Time St     Event"});
}

}  // namespace
