/*
 * Checks the team scores report as exact text: the time-of-attack format, the heading, the
 * 99-character line of a played game and the list built for one team. The line tests build a game
 * record with the fixture's helper, change the fields under test and compare slices by column, so
 * widening one column breaks the slices after it. City names come from the shared team table,
 * which the fixture fills before each test, while the list test passes in its own schedule tables.
 */
#include "reports/team_reports/team_scores.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/fixture.h"

namespace {

using league::GameRecord;

class TeamScoresTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    auto& teams = league::Teams().LeagueTeams;
    teams[1].City = "Alder Bay";
    teams[2].City = "Northwind Harbour Cove";  // more than 15 letters
    teams[1].Wins = 3, teams[1].Losses = 1, teams[1].Ties = 0, teams[1].OvertimeLosses = 2;
    teams[1].CoachName = "Pat Rowe";
  }
  // Slot 1 of the paired arrays is the visitor, slot 2 the home side. The decision picks the mark
  // after the score: 0 leaves it blank, 1 gives "(ot)", 2 gives "(so)".
  static GameRecord Played(int visitor, int home, int gv, int gh, int decision) {
    GameRecord g;
    g.Team[1] = visitor, g.Team[2] = home, g.Goals[1] = gv, g.Goals[2] = gh, g.Decision = decision;
    g.Month = 10, g.MonthFormat = league::CalendarMonthFormat, g.Day = 5;  // October 5
    g.StandingText[1] = "3-1-0-2", g.StandingText[2] = "1-3-0-0";
    g.ShotsOnGoal[1] = 100, g.ShotsOnGoal[2] = 7;
    g.PowerPlayGoals[1] = 1, g.PowerPlayChances[1] = 4, g.PowerPlayGoalsAgainst[1] = 2, g.TimesShorthanded[1] = 5;
    g.TimeOfAttack[1] = 754, g.TimeOfAttack[2] = 65;
    g.Status = "P", g.PlayoffFlag = "N";
    return g;
  }
};

TEST_F(TeamScoresTest, TimeOfAttackAndHeading) {
  // 754 is 12 * 60 + 34. Seconds take two digits, so 69 gives "1:09" and 0 gives "00"; under a
  // minute the colon goes too.
  const struct {
    long seconds;
    const char* text;
  } cases[] = {{754, "12:34"}, {65, "1:05"}, {45, "45"}, {0, "00"}, {600, "10:00"}, {69, "1:09"}, {70, "1:10"}};
  for (const auto& c : cases) EXPECT_EQ(reports::TimeOfAttackText(c.seconds), c.text) << c.seconds;
  EXPECT_EQ(std::string(reports::TeamScoresHeading),
            " Date                    Result         Record      SOG     PIM      PP     PK      TOA       FOW");
}

TEST_F(TeamScoresTest, PlayedLineLayoutAndResults) {
  const std::string line = reports::PlayedGameLine(Played(1, 2, 2, 3, 1), 1);
  ASSERT_EQ(line.size(), 99u);
  EXPECT_EQ(line.substr(0, 6), "Oct 5 ");
  EXPECT_EQ(line.substr(6, 2), " @");
  EXPECT_EQ(line.substr(8, 15), "Northwind Harbo");
  EXPECT_EQ(line.substr(24, 2), "OL");
  EXPECT_EQ(line.substr(26, 5), " 2-3 ");
  EXPECT_EQ(line.substr(32, 4), "(ot)");
  EXPECT_EQ(line.substr(36, 10), "   3-1-0-2");
  EXPECT_EQ(line.substr(49, 8), " 100-7  ");
  EXPECT_EQ(line.substr(65, 8), "   1-4  ");
  // Goals allowed, then times shorthanded: 2 and 5, not the 3 penalties killed.
  EXPECT_EQ(line.substr(73, 7), "  2-5  ");
  EXPECT_EQ(line.substr(80, 11), "12:34-1:05 ");

  // A loss turns into "OL" when the decision is not 0, but level goals stay " T" even with
  // decision 2.
  const struct {
    int gv, gh, decision;
    const char* result;
    const char* mark;
  } results[] = {{3, 2, 1, " W", "(ot)"}, {1, 2, 0, " L", "    "}, {2, 2, 2, " T", "(so)"}, {1, 2, 2, "OL", "(so)"}};
  for (const auto& r : results) {
    const std::string l = reports::PlayedGameLine(Played(1, 2, r.gv, r.gh, r.decision), 1);
    EXPECT_EQ(l.substr(24, 2), r.result);
    EXPECT_EQ(l.substr(32, 4), r.mark);
  }
  // The home side reads its own figures.
  const std::string home = reports::PlayedGameLine(Played(1, 2, 2, 3, 0), 2);
  // A home game has two blanks where an away game has " @", and a short city is padded to 15
  // characters.
  EXPECT_EQ(home.substr(6, 17), "  Alder Bay      ");
  EXPECT_EQ(home.substr(24, 2), " W");
  EXPECT_EQ(reports::PlayedGameLine(Played(1, 300, 2, 3, 0), 1), "");
}

// The month of a played game: a calendar month (marker 99) 8 or less plus
// 4, 9 or more minus 8; a season month index as it is, minus 12 above 12.
// A two-digit day fills both characters.
TEST_F(TeamScoresTest, PlayedDateFromCalendarMonthOrSeasonIndex) {
  // Season month 1 is September: calendar 1 becomes 1 + 4 = 5, January, and season index 24
  // becomes 12, August.
  const struct {
    int marker, month, day;
    const char* date;
  } cases[] = {{99, 1, 3, "Jan 3 "},  {99, 8, 31, "Aug 31"}, {99, 9, 15, "Sep 15"}, {99, 12, 1, "Dec 1 "},
               {0, 1, 10, "Sep 10"},  {0, 12, 2, "Aug 2 "},  {0, 13, 2, "Sep 2 "},  {0, 24, 9, "Aug 9 "}};
  for (const auto& c : cases) {
    GameRecord g = Played(1, 2, 1, 0, 0);
    g.MonthFormat = static_cast<league::Byte>(c.marker), g.Month = static_cast<league::Byte>(c.month);
    g.Day = static_cast<league::Byte>(c.day);
    EXPECT_EQ(reports::PlayedGameLine(g, 1).substr(0, 6), c.date) << c.marker << "/" << c.month;
  }
  // Penalty minutes and faceoffs of 100 or more fill their three places
  // on either side of the "-".
  GameRecord g = Played(1, 2, 1, 0, 0);
  g.PenaltyMinutes[1] = 9, g.PenaltyMinutes[2] = 120, g.FaceoffsWon[1] = 255, g.FaceoffsWon[2] = 4;
  const std::string line = reports::PlayedGameLine(g, 1);
  EXPECT_EQ(line.substr(57, 8), "   9-120");
  EXPECT_EQ(line.substr(91, 8), " 255-4  ");
}

TEST_F(TeamScoresTest, ListsPlayedThenUnplayedAndBoundsMonths) {
  auto tables = std::make_unique<league::ScheduleState>();
  tables->PlayedGames[1] = Played(2, 3, 1, 0, 0);  // not the team's game
  tables->PlayedGames[2] = Played(2, 1, 1, 4, 0);
  tables->PlayedGames[3] = Played(1, 2, 1, 4, 0);
  // 30 - 12 is 18, still past the twelfth month, so the line keeps its day but shows blanks for
  // the month.
  tables->PlayedGames[3].MonthFormat = 0, tables->PlayedGames[3].Month = 30;  // damaged month index
  tables->PlayedGamesCount = 3;
  GameRecord next;
  next.Team[1] = 2, next.Team[2] = 1, next.Status = "U", next.Month = 1, next.Day = 12;
  GameRecord done = next;
  // A schedule entry already marked played is skipped, which leaves two played lines and one
  // unplayed.
  done.Status = "P";
  tables->Schedule[1] = done, tables->Schedule[2] = next;
  tables->ScheduleCount = 2;
  const reports::TeamScores s = reports::TeamGameScores(1, *tables);
  ASSERT_EQ(s.Lines.size(), 3u);
  // These are indexes into PlayedGames, in the order of the played lines; the unplayed line adds
  // none.
  EXPECT_EQ(s.PlayedRecords, (std::vector<int>{2, 3}));
  EXPECT_EQ(s.Lines[1].substr(0, 6), "    5 ");
  // An unplayed game's line cuts the city at 20 characters, not 15.
  EXPECT_EQ(s.Lines[2], "Jan 12  Northwind Harbour Co");
  EXPECT_EQ(s.RecordText, "Record: 3-1-0-2");
  EXPECT_EQ(s.CoachText, "Pat Rowe");
}

}  // namespace
