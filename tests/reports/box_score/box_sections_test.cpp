// The box score screen's sections as data: each case fills a box and its
// text by hand and reads the cells back.
#include "reports/box_score/box_sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "reports/box_score/box_canvas.h"
#include "reports/box_score/box_film.h"
#include "reports/box_score/box_header.h"
#include "league/program_state.h"
#include "support/fixture.h"

using namespace reports;

namespace {

constexpr long kVisitorsRoadBack = 0x112233, kVisitorsRoadFore = 0x445566;
constexpr long kHomeBack = 0x778899, kHomeFore = 0xAABBCC;

struct GameBuilder {
  std::shared_ptr<postgame::BoxFile> box = std::make_shared<postgame::BoxFile>();
  BoxGame game;

  GameBuilder() {
    game.Teams[1].City = "Northport           ";
    game.Teams[1].Abbrev = "NOR";
    game.Teams[1].HomeForeColor = 0x010101;
    game.Teams[1].HomeBackColor = 0x020202;
    game.Teams[1].RoadForeColor = kVisitorsRoadFore;
    game.Teams[1].RoadBackColor = kVisitorsRoadBack;
    game.Teams[2].City = "Lakeside            ";
    game.Teams[2].Abbrev = "LAK";
    game.Teams[2].HomeForeColor = kHomeFore;
    game.Teams[2].HomeBackColor = kHomeBack;
    game.Teams[2].RoadForeColor = 0x030303;
    game.Teams[2].RoadBackColor = 0x040404;
    game.Box = box;
  }
  postgame::BoxScoreHead& head() { return box->Score.Head; }
  BoxGame& With(std::vector<std::string> lines) {
    game.Lines = std::move(lines);
    return game;
  }
};

std::vector<std::string> Captions(const BoxCanvas& c, std::size_t from = 0) {
  std::vector<std::string> out;
  for (std::size_t k = from; k < c.Cells.size(); ++k) out.push_back(c.Cells[k].Caption);
  return out;
}

BoxCanvas Canvas(double w = 10000) { return BoxCanvas(w, 300); }

TEST(BoxLineScore, ColumnsHeadersAndWidths) {
  struct Case {
    int period, vGoals, hGoals, vShootout, hShootout;
    std::vector<std::string> headers;
    std::vector<long> widths;  // at the design width
    std::string visitorsTotal, homeTotal;
  };
  const Case cases[] = {
      {3, 3, 2, 0, 0, {"", "1", "2", "3", " Final", ""}, {2600, 500, 500, 500, 700, 150}, "    3", "    2"},
      {4, 2, 3, 0, 0, {"", "1", "2", "3", "4", " Final", ""}, {2600, 500, 500, 500, 500, 700, 150}, "    2", "    3"},
      {5, 2, 2, 1, 2, {"", "1", "2", "3", "4", "5", "SO", " Final", ""}, {}, "   2 ", "   3"},
      {5, 2, 2, 3, 1, {"", "1", "2", "3", "4", "5", "SO", " Final", ""}, {}, "   3", "   2 "},
      {14, 1, 0, 0, 0, {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", " Final", ""}, {}, "    1", "    0"},
  };
  for (const Case& c : cases) {
    GameBuilder b;
    b.head().Period = static_cast<league::Byte>(c.period);
    b.head().Goals[1] = static_cast<league::Byte>(c.vGoals);
    b.head().Goals[2] = static_cast<league::Byte>(c.hGoals);
    b.head().ShootoutGoals[1] = static_cast<league::Byte>(c.vShootout);
    b.head().ShootoutGoals[2] = static_cast<league::Byte>(c.hShootout);
    BoxLineScore grid = BoxLineScoreGrid(b.With({}), 19560, 12000);
    std::vector<std::string> headers;
    for (const auto& col : grid.Columns) headers.push_back(col[0]);
    EXPECT_EQ(headers, c.headers) << "period " << c.period;
    if (!c.widths.empty()) {
      EXPECT_EQ(grid.Widths, c.widths);
    }
    const std::size_t total = grid.Columns.size() - 2;
    EXPECT_EQ(grid.Columns[total][1], c.visitorsTotal);
    EXPECT_EQ(grid.Columns[total][2], c.homeTotal);
    EXPECT_EQ(grid.Columns[0][1], "  Northport");
  }
  GameBuilder b;
  b.head().Period = 3;
  BoxLineScore half = BoxLineScoreGrid(b.With({}), 9780, 12000);
  EXPECT_EQ(half.Widths[0], 1300);
  EXPECT_EQ(half.Columns[4][0], "  Final");  // narrower than 1.3 times its height
  // The width scale's bound: no wider than 100 keeps the base widths.
  EXPECT_EQ(BoxLineScoreGrid(b.game, 100, 50).Widths, (std::vector<long>{2600, 500, 500, 500, 700, 150}));
  EXPECT_EQ(BoxLineScoreGrid(b.game, 101, 50).Widths, (std::vector<long>{13, 3, 3, 3, 4, 1}));
  // The total's header: one more blank only below 1.3 times (height + 1).
  EXPECT_EQ(BoxLineScoreGrid(b.game, 13000, 9999).Columns[4][0], " Final");
  EXPECT_EQ(BoxLineScoreGrid(b.game, 12999, 9999).Columns[4][0], "  Final");
  // The shootout cells: three blanks and each side's shootout goals.
  b.head().ShootoutGoals[1] = 1;
  b.head().ShootoutGoals[2] = 2;
  const BoxLineScore so = BoxLineScoreGrid(b.game, 19560, 12000);
  EXPECT_EQ(so.Columns[4][1], "   1");
  EXPECT_EQ(so.Columns[4][2], "   2");
  EXPECT_EQ(so.Widths[4], 500);
}

TEST(BoxHeader, HeadlineRaisesTheShootoutWinner) {
  GameBuilder b;
  b.head().Goals[1] = 2;
  b.head().Goals[2] = 2;
  EXPECT_EQ(BoxHeadline(b.With({})), "Northport 2 Lakeside 2");
  b.head().ShootoutGoals[1] = 1;
  b.head().ShootoutGoals[2] = 2;
  EXPECT_EQ(BoxHeadline(b.game), "Northport 2 Lakeside 3");
}

TEST(BoxTeamTotals, TimeOfAttackAndFaceoffShare) {
  const std::pair<int, const char*> times[] = {{0, "0:00"},  {9, "0:09"},  {59, "0:59"},   {60, "1:00"},
                                               {61, "1:01"}, {65, "1:05"}, {600, "10:00"}, {1234, "20:34"}};
  for (auto [seconds, text] : times) EXPECT_EQ(BoxTimeOfAttack(seconds), text) << seconds;
  const std::tuple<int, int, const char*> shares[] = {
      {13, 12, "52.0"}, {12, 13, "48.0"}, {0, 0, "0.0"}, {20, 0, "100.0"}, {0, 20, "0.0"},
      // A half rounds away from zero: 6.25, 31.25, 68.75 and 41.25; a third is no half.
      {1, 15, "6.3"}, {5, 11, "31.3"}, {11, 5, "68.8"}, {33, 47, "41.3"}, {1, 2, "33.3"}};
  for (auto [won, other, text] : shares) EXPECT_EQ(BoxFaceoffShare(won, other), text) << won << " of " << won + other;
}

TEST(BoxTeamTotals, ValuesLabelsAndColours) {
  GameBuilder b;
  auto& h = b.head();
  h.Period = 3;
  h.ShotsOnGoal = {};
  h.ShotsOnGoal[1] = 30;
  h.MissedNet[1] = 7;
  h.BlockedShots[2] = 9;
  h.BlockedShots[1] = 4;
  h.PeriodShots(2, 1) = 11;
  BoxCanvas c = Canvas();
  c.RinkY = 200;
  c.GridLeft = 3000;
  BoxTeamTotals(c, b.With({}));
  // 46 cells of the totals, then the injuries heading alone.
  ASSERT_EQ(c.Count(), 47);
  EXPECT_EQ(Captions(c, 0).at(0), "SOG 1");
  // The period columns start 100 right of the grid; the names end one gap
  // left of them.
  EXPECT_EQ(c.Cells[0].Left, 3100);
  EXPECT_EQ(c.LeftMargin, 3100);
  EXPECT_EQ(c.Cells[2].Caption, "SOG 3");
  EXPECT_EQ(c.Cells[3].Caption, " Northport           ");
  EXPECT_EQ(c.Cells[3].Left, 3100 - 1100 - 45);
  EXPECT_EQ(c.Cells[3].BackColor, kVisitorsRoadBack);
  EXPECT_EQ(c.Cells[5].Caption, "11");
  EXPECT_EQ(c.Cells[7].BackColor, kHomeBack);
  EXPECT_EQ(c.Cells[11].Caption, "LAK");
  EXPECT_EQ(c.Cells[12].Caption, "NOR");
  EXPECT_EQ(c.Cells[12].Left, 4200);
  EXPECT_EQ(c.Cells[11].Left, 4200 + 600 + 45);
  // Visitors' values follow the eleven captions; shot attempts add the
  // home side's blocks.
  EXPECT_EQ(c.Cells[13 + 6].Caption, " Shot Attempts");
  EXPECT_EQ(c.Cells[24 + 6].Caption, "46");
  EXPECT_EQ(c.Cells[24 + 9].Caption, "0-0");
  EXPECT_EQ(c.Cells[35 + 2].Caption, "0.0");
  EXPECT_EQ(c.Cells.back().Caption, " Injuries ");

  h.Period = 4;
  BoxCanvas four = Canvas();
  BoxTeamTotals(four, b.game);
  EXPECT_EQ(four.Cells[3].Caption, "SOG 4");
  EXPECT_EQ(four.Count(), 40 + 8 + 1 + 1);
}

TEST(BoxTeamTotals, StarsNotablesGoalAndInjuries) {
  GameBuilder b;
  b.head().Period = 3;
  BoxCanvas c = Canvas();
  BoxTeamTotals(c, b.With({" date", "Star 1: LAK Ann Example 2 G", "Star 3: NO Bo Sample", "", "GWG: Ann Example",
                           "Injuries: Cy Dummy (knee)", "Injuries: Di Dummy (back)", "Notables: NOR None",
                           "          LAK Ann Example hat trick"}));
  std::vector<std::string> rest = Captions(c, 46);
  const std::vector<std::string> expected = {" Star 1",
                                             " LAK",
                                             " Ann Example 2 G",
                                             " Star 3",
                                             " NO",
                                             " Bo Sample",
                                             "Notables",
                                             " NOR",
                                             " None",
                                             " LAK",
                                             " Ann Example hat trick",
                                             "GWG",
                                             " Ann Example",
                                             " Injuries ",
                                             " Cy Dummy (knee)",
                                             " Di Dummy (back)"};
  EXPECT_EQ(rest.size(), expected.size());
  EXPECT_EQ(rest[1], " LAK");
  EXPECT_EQ(c.Cells[47].BackColor, kHomeBack);
  EXPECT_EQ(rest[6], "Notables");
  EXPECT_EQ(rest[9], " LAK");
  EXPECT_EQ(c.Cells[46 + 7].Left, c.Cells[46 + 9].Left);  // both team columns line up
  EXPECT_EQ(rest[11], "GWG");
  EXPECT_EQ(rest[12], " Ann Example");
  // The second injury goes on the heading's row, a gap right of the first
  // (0.6 W wide), past the canvas; the row is left 1.5 rows below.
  EXPECT_EQ(c.Cells[46 + 13].Top, c.Cells[46 + 11].Top + 450);  // the injuries row 1.5 rows below the GWG row
  EXPECT_DOUBLE_EQ(c.Cells[46 + 14].Left, c.Cells[46 + 13].Left + 800 + 45);
  EXPECT_DOUBLE_EQ(c.Cells[46 + 15].Left, c.Cells[46 + 14].Left + 6000 + 45);
  EXPECT_EQ(c.Cells[46 + 15].Top, c.Cells[46 + 13].Top);
  EXPECT_EQ(c.RinkY, c.Cells[46 + 13].Top + 450);
  EXPECT_EQ(c.Cells[46 + 11].Left, 3300);  // the GWG tag at 0.33 W, the heading at 0.25 W
  EXPECT_EQ(c.Cells[46 + 13].Left, 2500);
}

TEST(BoxScoring, GoalRowsShootoutAndColours) {
  GameBuilder b;
  b.head().Goals[1] = 1;
  b.head().Goals[2] = 1;
  b.head().ShootoutGoals[1] = 2;
  const std::vector<std::string> text = {" date",
                                         "",
                                         "Scoring Summary",
                                         "Per Time Str Team",
                                         " 1  4:56  EV  NOR Ann Example (1), unassisted",
                                         " 2 12:01  PP  XYZ Bo Sample (3)",
                                         "",
                                         "Penalty Summary",
                                         "Per Time Team",
                                         "",
                                         "Shootout: ...",
                                         "    Shooter         Goaltender      Result",
                                         "NOR Ann Example     Cy Dummy        G",
                                         "LAK Di Dummy        Ed Dummy        X",
                                         "NOR Fy Dummy",
                                         ""};
  BoxCanvas c = Canvas();
  BoxScoreScoring(c, b.With(text));
  // Title and header, two goals, the shootout title, three attempts.
  ASSERT_EQ(c.Count(), 6 + 2 * 5 + 3 + 3 * 4);
  EXPECT_EQ(c.Cells[6].Caption, "1");
  EXPECT_EQ(c.Cells[7].Caption, "4:56 ");
  EXPECT_EQ(c.Cells[8].Caption, "EV");
  EXPECT_EQ(c.Cells[9].Caption, "NOR ");
  EXPECT_EQ(c.Cells[9].BackColor, kVisitorsRoadBack);
  EXPECT_EQ(c.Cells[10].Caption, " Ann Example (1), unassisted");
  EXPECT_EQ(c.Cells[14].BackColor, 0xFFFFFF);       // an abbreviation of neither team
  EXPECT_EQ(c.Cells[1].Top, c.Cells[0].Top + 345);  // the header row 1.15 rows below the title
  EXPECT_EQ(c.Cells[6].Top, c.Cells[1].Top + 300);  // the first goal one row below the header
  EXPECT_EQ(c.Cells[17].Caption, " Northport 2");
  EXPECT_EQ(c.Cells[18].Caption, " Lakeside 0");
  EXPECT_EQ(c.Cells[18].BackColor, kHomeBack);
  EXPECT_EQ(Captions(c, 19).at(0), " NOR ");
  EXPECT_EQ(c.Cells[21].Caption, " vs Cy Dummy");
  EXPECT_EQ(c.Cells[22].Caption, "G");
  EXPECT_EQ(c.Cells[22].Left, c.Cells[21].Left + c.Cells[21].Width + 90);
  EXPECT_EQ(c.Cells[26].Caption, "X");
  EXPECT_EQ(c.Cells.back().Caption, "");  // a line ending before the goaltender
  EXPECT_EQ(c.Cells[29].Caption, " vs ");

  EXPECT_EQ(c.Cells[16].Top, c.Cells[11].Top + 600);  // one empty row below the last goal

  b.head().ShootoutGoals[1] = 0;
  BoxCanvas none = Canvas();
  BoxScoreScoring(none, b.game);
  EXPECT_EQ(none.Count(), 16);  // no shootout part without shootout goals
}

// A game won in the shootout without a goal in play has no scoring block:
// the shootout title row follows the header row at once.
TEST(BoxScoring, ShootoutRowRightUnderTheHeaderWithoutAScoringBlock) {
  GameBuilder b;
  b.head().Goals[1] = 1;  // the shootout winner's added goal
  b.head().ShootoutGoals[1] = 1;
  BoxCanvas c = Canvas();
  BoxScoreScoring(c, b.With({" date", "", "Penalty Summary", "", "Shootout: ...",
                             "    Shooter         Goaltender      Result", "NOR Ann Example     Cy Dummy        G", ""}));
  ASSERT_EQ(c.Count(), 6 + 3 + 4);
  EXPECT_EQ(c.Cells[6].Caption, " Shootout");
  EXPECT_EQ(c.Cells[6].Top, c.Cells[1].Top + 300);
  EXPECT_EQ(c.Cells[9].Top, c.Cells[6].Top + 375);  // the attempts 1.25 rows below
}

TEST(BoxPenalties, TheColumnHeaderLineIsARowUnderTheHeaderAndTheBlockEnds) {
  GameBuilder b;
  const std::vector<std::string> text = {" date",
                                         "",
                                         "Penalty Summary",
                                         "Per Time Team",
                                         " 1  4:56 NOR Ann Example Hooking",
                                         " 2  4:56 LAK Bo Sample Tripping",
                                         " 3 19:00 XYZ Cy Dummy Slashing",
                                         "",
                                         "            SOG 1  SOG 2"};
  BoxCanvas c = Canvas();
  c.RinkY = 200;
  BoxPenaltySummary(c, b.With(text));
  // Title, header, the column-header line's row and three penalties.
  ASSERT_EQ(c.Count(), 5 + 4 * 4);
  EXPECT_EQ(c.Cells[0].Left, 2100);
  EXPECT_EQ(c.Cells[0].Width, 1200);
  const double widths[4] = {300, 400, 400, 4500};
  for (int k = 0; k < 4; ++k) {
    EXPECT_DOUBLE_EQ(c.Cells[static_cast<std::size_t>(1 + k)].Width, widths[k]) << k;
    EXPECT_DOUBLE_EQ(c.Cells[static_cast<std::size_t>(5 + k)].Width, widths[k]) << k;
    EXPECT_TRUE(c.Cells[static_cast<std::size_t>(1 + k)].Front) << k;  // the header shows over that row
    EXPECT_DOUBLE_EQ(c.Cells[static_cast<std::size_t>(5 + k)].Left, c.Cells[static_cast<std::size_t>(1 + k)].Left);
    EXPECT_EQ(c.Cells[static_cast<std::size_t>(5 + k)].Top, c.Cells[1].Top);
  }
  EXPECT_EQ(Captions(c, 5).at(0), "Pe");
  EXPECT_EQ(c.Cells[6].Caption, "Time ");
  EXPECT_EQ(c.Cells[7].Caption, "Team ");
  EXPECT_EQ(c.Cells[7].BackColor, 0xFFFFFF);
  EXPECT_EQ(c.Cells[8].Caption, " ");
  EXPECT_EQ(c.Cells[9].Caption, "1");
  EXPECT_EQ(c.Cells[9].Top - c.Cells[1].Top, 300);
  EXPECT_EQ(c.Cells[13].Caption, "2");
  EXPECT_EQ(c.Cells[14].Caption, "4:56 ");
  EXPECT_EQ(c.Cells[15].Caption, "LAK ");
  EXPECT_EQ(c.Cells[15].BackColor, kHomeBack);
  EXPECT_EQ(c.Cells[16].Caption, " Bo Sample Tripping");
  EXPECT_EQ(c.Cells[13].Top - c.Cells[1].Top, 600);  // second penalty two rows below the header
  EXPECT_EQ(c.Cells[19].BackColor, 0xFFFFFF);        // neither club
  EXPECT_EQ(c.RinkY, c.Cells[17].Top + 300);

  // The block ends at a line under 3 characters (3 is a row) or before a
  // line beginning "SOG".
  const struct {
    std::vector<std::string> tail;
    int rows;
  } ends[] = {{{"ab"}, 2}, {{"abc"}, 3}, {{" 2  1:00 LAK Ed Dummy Holding", "SOG 1"}, 2}, {{}, 2}};
  for (const auto& e : ends) {
    std::vector<std::string> lines = {"Penalty Summary", "Per Time Team", " 1  4:56 NOR Ann Example Hooking"};
    lines.insert(lines.end(), e.tail.begin(), e.tail.end());
    BoxCanvas end = Canvas();
    BoxPenaltySummary(end, b.With(lines));
    EXPECT_EQ(end.Count(), 5 + 4 * e.rows) << e.rows;
  }

  // No marker: title and header, RinkY left at the header row's top.
  BoxCanvas none = Canvas();
  BoxPenaltySummary(none, b.With({" date", "no penalties"}));
  EXPECT_EQ(none.Count(), 5);
  EXPECT_EQ(none.RinkY, none.Cells[1].Top);
  // The marker is found with leading blanks, not in lower case.
  const std::pair<const char*, int> markers[] = {{"  Penalty Summary", 9}, {"penalty summary", 5}};
  for (auto [marker, count] : markers) {
    BoxCanvas m = Canvas();
    BoxPenaltySummary(m, b.With({marker, " 1  4:56 NOR Ann Example Hooking"}));
    EXPECT_EQ(m.Count(), count) << marker;
  }
}

// Columns: name 1-16, GA 17-19, SV 20-22, save % 24-29, TOI 31-36, season
// record 39-47, rating 48-61.
const std::string kGoalieLine = std::string("G Ann Example -W") + "  2" + " 28" + " " + "  .933" + " " + " 60:00" +
                                "  " + " 12" + "  3" + "  1" + "    7.5" + " " + "(+1.2)";

std::string GoalieHeader(const std::string& name, const char* tail) {
  std::string line = "  " + (name + std::string(20, ' ')).substr(0, 13);
  line.resize(16, ' ');
  return line + tail;
}

TEST(BoxGoalies, CaptionsFollowTheLeaguesThirdColumn) {
  struct Case {
    const char* tail;
    std::string eighth;
  };
  const Case cases[] = {{" GA SV  Save%    TOI    W  L OL", "OL"},
                        {" GA SV  Save%    TOI    W  L  T", "T"},
                        {" GA SV  Save%    TOI    W  L OL   Rate", "OL"},
                        {" GA SV  Save%    TOI    W  L  T   Rate", "T"}};
  for (const Case& k : cases) {
    GameBuilder b;
    const std::vector<std::string> text = {"1",
                                           "2",
                                           "3",
                                           "4",
                                           "",
                                           GoalieHeader("Northport", k.tail),
                                           kGoalieLine,
                                           "",
                                           GoalieHeader("Lakeside", k.tail),
                                           "G Bo Sample -L    3 25   .893  58:30    9  8  2",
                                           "G Cy Dummy        0  4  1.000   1:30    1  0  0",
                                           ""};
    for (int side = 1; side <= 2; ++side) {
      BoxCanvas c = Canvas();
      BoxGoalieStats(c, b.With(text), side);
      std::vector<std::string> head = Captions(c);
      head.resize(9);
      const std::string name = side == 1 ? " Northport           " : " Lakeside            ";
      EXPECT_EQ(head, (std::vector<std::string>{name, "GA", "SV", "Save%", "TOI", "W", "L", k.eighth, "Rate"}));
      EXPECT_EQ(c.Count(), side == 1 ? 18 : 27);
      EXPECT_EQ(c.Cells[0].BackColor, side == 1 ? 0x020202 : kHomeBack);  // home colours for both
    }
  }
  GameBuilder b;
  BoxCanvas c = Canvas();
  BoxGoalieStats(
      c,
      b.With({"1", "2", "3", "4", "", GoalieHeader("Northport", " GA SV  Save%    TOI    W  L OL"), kGoalieLine, ""}),
      1);
  EXPECT_EQ(Captions(c, 9),
            (std::vector<std::string>{" G Ann Example -W", "2", "28", ".933", "60:00", "12", "3", "1", "7.5 (+1.2)"}));
  BoxCanvas missing = Canvas();
  BoxGoalieStats(missing, b.game, 2);  // the text holds no second block
  EXPECT_EQ(missing.Count(), 9);
  EXPECT_EQ(missing.Cells[7].Caption, "");
}

TEST(BoxGoalies, EachSideFindsTheHeaderOfItsOwnName) {
  const char* tail = " GA SV  Save%    TOI    W  L OL";
  const std::string twoGoalies[] = {"G Bo Sample -L    3 25   .893  58:30    9  8  2",
                                    "G Cy Dummy        0  4  1.000   1:30    1  0  0"};
  struct Case {
    const char* visitors;
    const char* home;
    const char* firstBlock;   // name in the text's first goaltender heading (one goalie)
    const char* secondBlock;  // and in its second (two goalies)
    int visitorsLabels, homeLabels;
  };
  const Case cases[] = {
      {"Northport           ", "Lakeside            ", "Lakeside", "Northport", 27, 18},  // home block first
      {"Eastport            ", "Lakeside            ", "Northport", "Lakeside", 9, 27},   // renamed since
      {"Harbourville Fl     ", "Harbourville Fx     ", "Harbourville Fl", "Harbourville Fx", 18, 27},
  };
  for (const Case& k : cases) {
    GameBuilder b;
    b.game.Teams[1].City = k.visitors;
    b.game.Teams[2].City = k.home;
    const std::vector<std::string> text = {"1", "2", "3", "4", "", GoalieHeader(k.firstBlock, tail), kGoalieLine, "",
                                           GoalieHeader(k.secondBlock, tail), twoGoalies[0], twoGoalies[1], ""};
    for (int side = 1; side <= 2; ++side) {
      BoxCanvas c = Canvas();
      BoxGoalieStats(c, b.With(text), side);
      EXPECT_EQ(c.Count(), side == 1 ? k.visitorsLabels : k.homeLabels) << k.visitors << " side " << side;
      EXPECT_EQ(c.Cells[7].Caption, c.Count() > 9 ? "OL" : "") << k.visitors << " side " << side;
      for (int n = 0; n < 9; ++n) EXPECT_EQ(c.Cells[static_cast<std::size_t>(n)].ToolTip, "") << n;
    }
  }
}

const std::string kNew = "G A P +/-  PIM P#   S SC Ms Hit Gv Tk Bs  FW FL    F%    TOI Shft   Avg     PP    SH     EV";
const std::string kOld = "G A P +/-  PIM P#   S Ms Hit Gv Tk Bs  FW FL    F%    TOI Shft   Avg     PP    SH     EV";
const std::string kBasic = "G A P +/-  PIM   S Hit  FW FL    TOI Shft";

std::string SkaterHeading(const std::string& name, const std::string& heading) {
  std::string line = std::string(9, ' ') + (name + std::string(20, ' ')).substr(0, 13);
  line.resize(24, ' ');
  return line + heading;
}

// A skater line with its fields placed at their columns.
std::string PlayerLine() {
  std::string line(116, ' ');
  auto put = [&](int col, const std::string& text) {
    line.replace(static_cast<std::size_t>(col - 1), text.size(), text);
  };
  put(1, "LW C");
  put(10, "Ann Example");
  put(25, "1");
  put(27, "-");
  put(29, "1");
  put(31, "   0");
  put(36, "  2");
  put(80, "18:12");
  put(111, "16:12");
  return line;
}

TEST(BoxPlayerLines, LayoutsLabelsAndMargins) {
  struct Case {
    std::string heading, layout;
    int headingLabels, rowLabels;
    long margin;
    bool blockFound;  // a heading ending otherwise than in "EV" or "Shft" opens no block
  };
  const std::string newLine = PlayerLine();
  const Case cases[] = {{kNew, "NEW", 23, 24, 100, true},
                        {kOld, "OLD", 22, 23, 270, true},
                        {kBasic, "BASIC", 12, 13, 2100, true},
                        {"G A P +/-  PIM  S", "BASIC", 12, 0, 2100, false}};
  for (const Case& k : cases) {
    GameBuilder b;
    const std::vector<std::string> text = {" date", "",      SkaterHeading("Northport", k.heading),
                                           newLine, "",      SkaterHeading("Lakeside", k.heading),
                                           newLine, newLine, ""};
    EXPECT_EQ(BoxPlayerLayout(b.With(text)), k.layout);
    BoxCanvas c = Canvas();
    c.RinkY = 1000;
    BoxScorePlayerStats(c, b.game, 1);
    EXPECT_EQ(c.Count(), k.headingLabels + k.rowLabels) << k.layout;
    EXPECT_EQ(c.Cells[0].Left, k.margin);
    EXPECT_EQ(c.Cells[0].Caption, k.blockFound ? " Northport" : " ");
    BoxCanvas home = Canvas();
    BoxScorePlayerStats(home, b.game, 2);
    EXPECT_EQ(home.Count(), k.headingLabels + 2 * k.rowLabels);
    EXPECT_EQ(home.Cells[0].BackColor, kHomeBack);
    if (k.blockFound) {
      EXPECT_EQ(home.Cells[0].Caption, " Lakeside");
    }
  }
  // The NEW heading's positions.
  GameBuilder b;
  BoxCanvas c = Canvas();
  BoxScorePlayerStats(c, b.With({SkaterHeading("Northport", kNew), PlayerLine(), "", ""}), 1);
  const std::pair<double, double> places[] = {{100, 1500}, {1825, 300}, {2170, 300},
                                              {2515, 300}, {2860, 400}, {3485, 300}};
  for (std::size_t k = 0; k < std::size(places); ++k) {
    EXPECT_DOUBLE_EQ(c.Cells[k].Left, places[k].first) << k;
    EXPECT_DOUBLE_EQ(c.Cells[k].Width, places[k].second) << k;
  }
  // The row: "+/-" 0 shows " 0", PIM one blank after, the G cell under "G".
  EXPECT_EQ(c.Cells[23].Caption, " LW C");
  EXPECT_EQ(c.Cells[24].Caption, " Ann Example");
  EXPECT_DOUBLE_EQ(c.Cells[25].Left, c.Cells[1].Left);
  EXPECT_EQ(c.Cells[28].Caption, " 0");
  EXPECT_EQ(c.Cells[29].Caption, "2 ");
}

// The side's block is found by the first 12 characters of its name on a
// heading ending in "EV" or "Shft"; two names alike in those 12 characters
// give the home side the second block.
TEST(BoxPlayerLines, EachSideFindsItsBlockByName) {
  const std::string row = PlayerLine();
  struct Case {
    std::string visitors, home;
    std::vector<std::string> text;
    int visitorsRows, homeRows;  // player rows drawn (24 labels each)
    std::string visitorsCaption, homeCaption;
  };
  const Case cases[] = {
      // Only the home block: the visitors' table is its heading alone.
      {"Northport", "Lakeside", {" date", "", SkaterHeading("Lakeside", kNew), row, "", ""}, 0, 1, " ", " Lakeside"},
      // Home block first: each side still takes its own.
      {"Northport",
       "Lakeside",
       {SkaterHeading("Lakeside", kNew), row, "", SkaterHeading("Northport", kNew), row, row, "", ""},
       2,
       1,
       " Northport",
       " Lakeside"},
      // A goalie heading beginning with the name is passed over.
      {"Northport",
       "Lakeside",
       {SkaterHeading("Northport", "GA SV Save%   TOI   W  L  T  Rate"), SkaterHeading("Northport", kNew), row, "", ""},
       1,
       0,
       " Northport",
       " "},
      // Names alike in 12 characters: visitors the first block, home the second.
      {"Saint Albans North",
       "Saint Albans South",
       {SkaterHeading("Saint Albans North", kNew), row, "", SkaterHeading("Saint Albans South", kNew), row, row, "",
        ""},
       1,
       2,
       " Saint Albans",  // the 13 characters the box text holds
       " Saint Albans"},
      // Alike in 11 characters only: the home block is found by its name.
      {"Saint AlbanX",
       "Saint AlbanY",
       {SkaterHeading("Saint AlbanY", kNew), row, "", SkaterHeading("Saint AlbanX", kNew), row, row, "", ""},
       2,
       1,
       " Saint AlbanX",
       " Saint AlbanY"},
  };
  for (const Case& k : cases) {
    GameBuilder b;
    b.game.Teams[1].City = (k.visitors + std::string(20, ' ')).substr(0, 20);
    b.game.Teams[2].City = (k.home + std::string(20, ' ')).substr(0, 20);
    b.With(k.text);
    for (int side = 1; side <= 2; ++side) {
      BoxCanvas c = Canvas();
      BoxScorePlayerStats(c, b.game, side);
      EXPECT_EQ(c.Count(), 23 + 24 * (side == 1 ? k.visitorsRows : k.homeRows)) << k.visitors << " side " << side;
      EXPECT_EQ(c.Cells[0].Caption, side == 1 ? k.visitorsCaption : k.homeCaption) << k.visitors << " side " << side;
    }
  }
}

TEST(BoxPlayerLines, AMissingTeamBlockDrawsOnlyTheHeading) {
  GameBuilder b;
  BoxCanvas c = Canvas();
  BoxScorePlayerStats(c, b.With({" date", "LW Ann Example 1", "C  Bo Sample 2", "", ""}), 2);
  EXPECT_EQ(c.Count(), 12);
}

// Every cell of a player row, in each layout: its start column and number
// of characters in the line, its added blanks, alignment, width and the
// colours (the team's for position and name, black on white for the rest).
TEST(BoxPlayerLines, EveryCellTakesItsColumnsInEachLayout) {
  struct Cell {
    int start[3];  // NEW, OLD, BASIC; 0: not in that layout
    int chars;
    const char *before, *after;
    int align;
    double width;
  };
  const Cell cells[] = {
      {{1, 1, 1}, 8, " ", "", AlignLeft, 0.05},        {{9, 9, 9}, 15, " ", "", AlignLeft, 0.1},
      {{25, 25, 25}, 1, "", "", AlignCentre, 0.03},    {{27, 27, 27}, 1, "", "", AlignCentre, 0.03},
      {{29, 29, 29}, 1, "", "", AlignCentre, 0.03},    {{31, 31, 31}, 4, "", "", AlignCentre, 0.04},
      {{36, 36, 36}, 3, "", " ", AlignRight, 0.03},    {{40, 40, 0}, 2, "", "", AlignCentre, 0.03},
      {{44, 44, 41}, 2, "", "", AlignCentre, 0.03},    {{47, 0, 0}, 2, "", "", AlignCentre, 0.03},
      {{50, 47, 0}, 2, "", "", AlignCentre, 0.03},     {{53, 50, 44}, 3, "", "", AlignCentre, 0.03},
      {{57, 54, 0}, 2, "", "", AlignCentre, 0.03},     {{60, 57, 0}, 2, "", "", AlignCentre, 0.03},
      {{63, 60, 0}, 2, "", "", AlignCentre, 0.03},     {{67, 64, 49}, 2, "", "  ", AlignRight, 0.03},
      {{70, 67, 52}, 2, "", "  ", AlignRight, 0.03},   {{73, 70, 0}, 5, "", "  ", AlignRight, 0.04},
      {{80, 77, 56}, 5, "", "  ", AlignRight, 0.04},   {{86, 83, 62}, 4, "", "   ", AlignRight, 0.04},
      {{91, 88, 0}, 5, "", "", AlignCentre, 0.04},     {{98, 95, 0}, 5, "", "", AlignCentre, 0.04},
      {{104, 101, 0}, 5, "", "", AlignCentre, 0.04},   {{111, 108, 0}, 5, "", "  ", AlignRight, 0.04},
  };
  const struct {
    const std::string& heading;
    int layout, headingLabels, rowLabels;
  } layouts[] = {{kNew, 0, 23, 24}, {kOld, 1, 22, 23}, {kBasic, 2, 12, 13}};
  for (const auto& l : layouts) {
    // Each cell's characters hold a text of their own: letters cut at the
    // cell's ends show a wrong start or length.
    std::string line(120, ' ');
    std::vector<std::string> texts;
    int n = 0;
    for (const Cell& c : cells) {
      if (c.start[l.layout] == 0) continue;
      std::string text(static_cast<std::size_t>(c.chars), static_cast<char>('a' + n++));
      if (c.chars > 1) text[0] = 'X';
      line.replace(static_cast<std::size_t>(c.start[l.layout] - 1), text.size(), text);
      texts.push_back(text);
    }
    GameBuilder b;
    BoxCanvas canvas = Canvas();
    BoxScorePlayerStats(canvas, b.With({SkaterHeading("Northport", l.heading), line, "", ""}), 1);
    ASSERT_EQ(canvas.Count(), l.headingLabels + l.rowLabels) << l.heading;
    std::size_t k = static_cast<std::size_t>(l.headingLabels), t = 0;
    for (const Cell& c : cells) {
      if (c.start[l.layout] == 0) continue;
      const BoxCell& cell = canvas.Cells[k];
      EXPECT_EQ(cell.Caption, c.before + texts[t] + c.after) << l.layout << " cell at " << c.start[l.layout];
      EXPECT_EQ(cell.Alignment, c.align) << l.layout << " cell at " << c.start[l.layout];
      EXPECT_DOUBLE_EQ(cell.Width, c.width * 10000 - (c.chars == 15 ? 45 : 0)) << c.start[l.layout];
      const bool team = t < 2;
      EXPECT_EQ(cell.BackColor, team ? 0x020202 : 0xFFFFFF) << c.start[l.layout];
      EXPECT_EQ(cell.ForeColor, team ? 0x010101 : 0x000000) << c.start[l.layout];
      ++k, ++t;
    }
  }
}

// Each cell of a row stands after the one before by the gaps of its column:
// five before "G", "PIM", "S", "FW" and "TOI", one before the others. A blank
// line in the block moves the next row down 0.3 of a row (the sum rounded,
// halves to even) and takes no label.
TEST(BoxPlayerLines, CellGapsAndTheBlankLineStep) {
  const int gaps[] = {0, 1, 5, 1, 1, 1, 5, 1, 5, 1, 1, 1, 1, 1, 1, 5, 1, 1, 5, 1, 1, 1, 1, 1};
  GameBuilder b;
  BoxCanvas c(10000, 285);
  c.RinkY = 1001;
  BoxScorePlayerStats(c, b.With({SkaterHeading("Northport", kNew), PlayerLine(), "   ", PlayerLine(), "", ""}), 1);
  ASSERT_EQ(c.Count(), 23 + 2 * 24);
  for (std::size_t row = 0; row < 2; ++row)
    for (std::size_t k = 1; k < 24; ++k) {
      const BoxCell& cell = c.Cells[23 + 24 * row + k];
      const BoxCell& before = c.Cells[23 + 24 * row + k - 1];
      EXPECT_DOUBLE_EQ(cell.Left, before.Left + before.Width + gaps[k] * 45) << "row " << row << " cell " << k;
    }
  EXPECT_EQ(c.Cells[0].Top, 1001);
  EXPECT_EQ(c.Cells[23].Top, 1286);
  // 1286 + 285 = 1571, + 85.5 = 1656.5 rounds to the even 1656.
  EXPECT_EQ(c.Cells[23 + 24].Top, 1656);
  EXPECT_EQ(c.RinkY, 1656 + 285);
}

TEST(BoxScoring, MarginWidthsAndGaps) {
  GameBuilder b;
  b.head().Goals[1] = 1;
  BoxCanvas c = Canvas(10000);
  BoxScoreScoring(c, b.With({"", "Scoring Summary", " 1  4:56  EV  NOR Ann Example (1)", ""}));
  ASSERT_EQ(c.Count(), 11);
  // The title at 0.19 of the width, 0.12 wide; the header row's cells
  // 0.03, 0.04, 0.03, 0.04 and 0.45 wide, 45 apart.
  EXPECT_EQ(c.Cells[0].Left, 1900);
  EXPECT_EQ(c.Cells[0].Width, 1200);
  const double widths[] = {300, 400, 300, 400, 4500};
  double left = 1900;
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(c.Cells[static_cast<std::size_t>(1 + k)].Left, left) << k;
    EXPECT_EQ(c.Cells[static_cast<std::size_t>(1 + k)].Width, widths[k]) << k;
    EXPECT_EQ(c.Cells[static_cast<std::size_t>(6 + k)].Left, left) << k;  // the goal row below it
    left += widths[k] + 45;
  }
}

TEST(BoxFeatured, AScoreOf150IsFeaturedAndOf151Not) {
  GameBuilder b;
  auto& h = b.head();
  h.PlayerNumber(1, 2) = 11;
  h.PlayerGameLine(1, 2).Goals = 10;  // 110 + 40 = 150
  h.PlayerGameLine(1, 2).Assists = 4;
  h.PlayerNumber(2, 2) = 12;
  h.PlayerGameLine(2, 2).Goals = 10;  // 151
  h.PlayerGameLine(2, 2).Assists = 4;
  h.PlayerGameLine(2, 2).BlockedShots = 1;
  const std::vector<BoxFeatured> shown = BoxFeaturedPlayers(b.With({}), "Complete");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].RosterSlot, 1);
  EXPECT_EQ(shown[0].Score, 150);
}

TEST(BoxFeatured, ScoresAndStatisticsLines) {
  struct Case {
    int goals, assists, takeaways, blocks, hits, score;
    const char* line;
  };
  const Case cases[] = {{1, 0, 0, 0, 3, 17, "1 G  3 H"},
                        {0, 0, 1, 1, 1, 6, "1 Tk  1 Bk  1 H"},
                        {0, 0, 2, 0, 1, 8, "2 Tk"},
                        {2, 1, 0, 0, 0, 32, "2 G  1 A"}};
  for (const Case& k : cases) {
    postgame::BoxPlayerLine line;
    line.Goals = static_cast<league::Byte>(k.goals);
    line.Assists = static_cast<league::Byte>(k.assists);
    line.Takeaways = static_cast<league::Byte>(k.takeaways);
    line.BlockedShots = static_cast<league::Byte>(k.blocks);
    line.Hits = static_cast<league::Byte>(k.hits);
    EXPECT_EQ(BoxPhotoScore(line, false), k.score);
    EXPECT_EQ(BoxPhotoStatsLine(line, false), k.line);
  }
}

TEST(BoxFeatured, ThreeASideByFallingScoreEqualScoresBySlot) {
  GameBuilder b;
  auto& h = b.head();
  const std::pair<int, int> visitors[] = {{4, 21}, {9, 21}, {12, 30}, {20, 5}, {30, 151}};  // slot, blocked shots
  for (auto [slot, blocks] : visitors) {
    h.PlayerNumber(slot, 1) = static_cast<league::Integer>(100 + slot);
    h.PlayerGameLine(slot, 1).BlockedShots = static_cast<league::Byte>(blocks);
  }
  h.PlayerNumber(7, 2) = 7;
  h.PlayerGameLine(7, 2).Goals = 1;
  h.PlayerGameLine(8, 2).Goals = 3;  // an empty roster slot
  const std::vector<BoxFeatured> shown = BoxFeaturedPlayers(b.With({}), "Complete");
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].RosterSlot, 12);
  EXPECT_EQ(shown[1].RosterSlot, 4);
  EXPECT_EQ(shown[2].RosterSlot, 9);
  EXPECT_EQ(shown[0].Slot, 1);
  EXPECT_EQ(shown[3].Slot, 11);
  EXPECT_EQ(shown[3].Caption, " \r1 G");
  // The home colours, swapped.
  EXPECT_EQ(shown[3].ForeColor, kHomeBack);
  EXPECT_EQ(shown[3].BackColor, kHomeFore);
}

// "Complete": the title over the canvas at top 40, each section 1.75 rows
// below the last cell of the one before; "Scoring" alone from top 200;
// "Goalies" under its header over the line score grid, 1.5 rows below it.
TEST(BoxDisplay, EachSectionStartsBelowTheLastCellDrawn) {
  GameBuilder b;
  b.head().Goals[1] = 1;
  const std::vector<std::string> text = {"   October 5 2005", "", "Scoring Summary", "Per Time Str Team",
                                         " 1  4:56  EV  NOR Ann Example (1)", "", "Penalty Summary", "Per Time Team",
                                         ""};
  auto first = [](const BoxCanvas& c, const std::string& caption) {
    for (const BoxCell& cell : c.Cells)
      if (cell.Caption == caption) return cell;
    ADD_FAILURE() << "no cell " << caption;
    return BoxCell{};
  };
  BoxCanvas c = Canvas(10000);
  DrawBoxSection(c, b.With(text), "Complete", nullptr, "");
  const BoxCell& title = c.Cells[0];
  EXPECT_EQ(title.Caption, "October 5 2005");
  EXPECT_EQ(title.Top, 40);
  EXPECT_EQ(title.Left, 0);
  EXPECT_EQ(title.Width, 10000);
  EXPECT_EQ(title.Alignment, AlignCentre);
  EXPECT_EQ(title.BackColor, 0x000000);
  EXPECT_EQ(title.ForeColor, 0xFFFFFF);
  EXPECT_EQ(c.Cells[1].Caption, " Scoring Summary");
  EXPECT_EQ(c.Cells[1].Top, 40 + 525);
  // The goal row stands 1.15 rows and one row below the scoring title.
  EXPECT_EQ(c.Cells[10].Top, 565 + 345 + 300);
  EXPECT_EQ(first(c, " Penalty Summary").Top, 1210 + 525);

  BoxCanvas alone = Canvas(10000);
  DrawBoxSection(alone, b.game, "Scoring", nullptr, "");
  EXPECT_EQ(alone.Cells.at(0).Top, 200);

  BoxCanvas goalies = Canvas(10000);
  goalies.GridLeft = 3000;
  goalies.GridWidth = 5000;
  DrawBoxSection(goalies, b.game, "Goalies", nullptr, "");
  EXPECT_EQ(goalies.Cells.at(0).Caption, "Goalies");
  EXPECT_EQ(goalies.Cells[0].Left, 3000);
  EXPECT_EQ(goalies.Cells[0].Width, 5000);
  EXPECT_EQ(goalies.Cells[0].Top, 40);
  EXPECT_EQ(goalies.Cells.at(1).Top, 40 + 450);  // the visitors' goalie lines 1.5 rows below

  // Team names are compared before "Scoring": a visitors' team of that name
  // draws its players, not the scoring section.
  b.game.Teams[1].City = "Scoring";
  BoxCanvas named = Canvas(10000);
  DrawBoxSection(named, b.game, "Scoring", nullptr, "");
  for (const BoxCell& cell : named.Cells) EXPECT_NE(cell.Caption, " Scoring Summary");
}

// A goal line as the game writes it, its period without a leading blank
// (clock in columns 3-7): the time cell holds the whole clock, not the
// strength's first letter; the Part's own layout is the row above it.
TEST(BoxScoring, AGoalLineWhosePeriodHasNoLeadingBlank) {
  GameBuilder b;
  b.head().Goals[1] = 2;
  BoxCanvas c = Canvas(10000);
  BoxScoreScoring(c, b.With({"", "Scoring Summary", "Per Time Str Team", " 1 15:32  EV  NOR Ann Example (1)",
                             "1 15:32  EV  NOR Ann Example (2)", ""}));
  ASSERT_EQ(c.Count(), 6 + 2 * 5);
  EXPECT_EQ(Captions(c, 6), (std::vector<std::string>{"1", "15:32 ", "EV", "NOR ", " Ann Example (1)", "1", "15:32 ",
                                                      "EV", "NOR ", " Ann Example (2)"}));
}

TEST(BoxFeatured, APhotoFolderWithoutItsSeparatorIsCompletedForLaterCallers) {
  league::ProgramState& p = league::Program();
  const std::string kept = p.PhotoFolder;
  GameBuilder b;
  b.head().PlayerNumber(3, 1) = 103;
  // No featured player: no photo is loaded and the folder stays as it is.
  p.PhotoFolder = "/nowhere/PlayerPhotos";
  EXPECT_TRUE(BoxFeaturedPlayers(b.With({}), "Complete").empty());
  EXPECT_EQ(p.PhotoFolder, "/nowhere/PlayerPhotos");
  b.head().PlayerGameLine(3, 1).Goals = 1;
  ASSERT_EQ(BoxFeaturedPlayers(b.game, "Complete").size(), 1u);
  EXPECT_EQ(p.PhotoFolder, "/nowhere/PlayerPhotos/");
  BoxFeaturedPlayers(b.game, "Complete");
  EXPECT_EQ(p.PhotoFolder, "/nowhere/PlayerPhotos/");  // completed once
  p.PhotoFolder = kept;
}

TEST(BoxFilmFiles, NamesAndFrameCounts) {
  EXPECT_EQ(BoxFilmName(37, 2, 5, "Northport", 3, "Lakeside", 2), "37 0205 Oct 5 Northport 3 Lakeside 2.flm");
  EXPECT_EQ(OldBoxFilmName(37, 2, 5, "Northport", "Lakeside"), "  37 Oct 5 Northport @ Lakeside.flm");
  EXPECT_EQ(BoxFilmTeamPart("St. Albans-Rovers"), "St. AlbansRovers");
  EXPECT_EQ(BoxFilmTeamPart(" A:B?C<D>|E\"F "), "A:B?C<D>|E\"F");
  EXPECT_EQ(BoxFilmTeamPart("A\\B/C\tD"), "ABCD");
  EXPECT_EQ(OldBoxFilmName(12345, 13, 1, "A", "B"), "2345 Sep 1 A @ B.flm");
  EXPECT_EQ(OldBoxFilmName(7, 1, 1, "A", "B"), "   7 Sep 1 A @ B.flm");
  EXPECT_EQ(BoxFilmFrameCount(5869, 2000), 3);
  EXPECT_EQ(BoxFilmFrameCount(4150, 2000), 2);
  EXPECT_EQ(BoxFilmFrameCount(4199, 2000), 2);
  EXPECT_EQ(BoxFilmFrameCount(4200, 2000), 3);  // a tail of a tenth of a record counts
  EXPECT_EQ(BoxFilmFrameCount(2099, 1000), 2);
  EXPECT_EQ(BoxFilmFrameCount(2100, 1000), 3);
  EXPECT_EQ(BoxFilmFrameCount(0, 2000), 0);
  EXPECT_EQ(BoxFilmFrameCount(2000ull * 4000, 2000), postgame::MaxFilmFrames);
}

class BoxFilmLookup : public testing_support::ProgramTest {};

TEST_F(BoxFilmLookup, AShootoutGamesFilmIsFoundUnderTheGoalsOfPlay) {
  // Tied 2-2, the home side wins the shootout 2-1: the film keeps the 2-2.
  auto box = std::make_shared<postgame::BoxFile>();
  postgame::BoxScoreHead& h = box->Score.Head;
  h.ScheduleGame = 37, h.GameMonth = 2, h.GameDay = 5;
  h.Goals[1] = h.Goals[2] = 2;
  h.ShootoutGoals[1] = 1, h.ShootoutGoals[2] = 2;
  BoxGame game;
  game.Box = box;
  game.Teams[1].City = "Northport";
  game.Teams[2].City = "Lakeside";
  {
    std::vector<postgame::FilmFrame> frames(4);
    postgame::WriteGameFilm("37 0205 Oct 5 Northport 2 Lakeside 2.flm", frames);
    EXPECT_EQ(LoadBoxGameFilm(game).Frames.size(), 4u);
  }
  // Without a film both names looked up are left as empty files.
  for (const auto& e : std::filesystem::directory_iterator(leagueDir)) std::filesystem::remove(e.path());
  EXPECT_TRUE(LoadBoxGameFilm(game).Frames.empty());
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(leagueDir)) {
    left.push_back(e.path().filename().string());
    EXPECT_EQ(std::filesystem::file_size(e.path()), 0u) << left.back();
  }
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"  37 Oct 5 Northport @ Lakeside.flm",
                                            "37 0205 Oct 5 Northport 2 Lakeside 2.flm"}));
  EXPECT_TRUE(LoadBoxGameFilm(game).Frames.empty());  // the empty files read as no film
  {
    // An earlier film: 1000-byte records under the earlier name, two blanks first.
    std::ofstream old(leagueDir / "  37 Oct 5 Northport @ Lakeside.flm", std::ios::binary | std::ios::trunc);
    old << std::string(2 * 1000 + 99, ' ');  // a tail under a tenth of a record is no frame
  }
  const BoxFilm earlier = LoadBoxGameFilm(game);
  EXPECT_EQ(earlier.Frames.size(), 2u);
  EXPECT_EQ(earlier.LineLimit, 20);

  // A stored game's film while a game is played: the message only.
  BoxFilm film;
  film.Frames.resize(2);
  league::Program().GameInProgress = "Y";
  BoxCanvas c = Canvas();
  BoxScoreGameFilm(c, game, &film, "");
  league::Program().GameInProgress = "N";
  ASSERT_EQ(c.Count(), 1);
  EXPECT_EQ(c.Cells[0].Caption, "Not available during a game.");
  BoxCanvas after = Canvas();
  BoxScoreGameFilm(after, game, &film, "");
  EXPECT_EQ(after.Count(), 2 * 2);
}

TEST(BoxFilmSection, HeadersScoresFilterAndMessages) {
  GameBuilder b;
  BoxFilm film;
  postgame::FilmFrame f;
  f.TeamName[1] = "Northport";
  f.TeamName[2] = "Twin Rivers-Fl";
  f.Period = 1;
  f.Clock = 1185;
  f.Score[1] = 2;
  f.Score[2] = 1;
  f.LineCount = 2;
  f.Line[1] = "  Faceoff won ";
  f.Line[2] = "A long PASS";
  f.FrameMark = 99;
  f.LineSide[1] = 1;
  f.LineSide[2] = 3;
  film.Frames = {f, f, f};
  film.Frames[1].Clock = 65;
  film.Frames[2].LineCount = 40;  // more than a frame holds
  BoxCanvas c = Canvas();
  c.CellHeight = 200;
  BoxScoreGameFilm(c, b.With({"x"}), &film, "");
  ASSERT_EQ(c.Count(), 3 * 4 + 28);
  EXPECT_EQ(c.Cells[0].Caption, "1 20:00");
  EXPECT_EQ(c.Cells[1].Caption, "Northport 2 Twin Rivers 1");
  EXPECT_EQ(c.Cells[2].Caption, " Faceoff won");
  EXPECT_EQ(c.Cells[2].BackColor, kVisitorsRoadBack);
  EXPECT_EQ(c.Cells[3].BackColor, 0xFFFFFF);
  EXPECT_EQ(c.Cells[4].Caption, "1  19:45");
  EXPECT_EQ(c.Cells[8].Caption, "1  1:05");
  EXPECT_EQ(c.Cells[3].Top - c.Cells[2].Top, 193);

  BoxCanvas filtered = Canvas();
  BoxScoreGameFilm(filtered, b.game, &film, " pass ");
  EXPECT_EQ(filtered.Count(), 3 * 4 + 28);
  BoxCanvas none = Canvas();
  BoxScoreGameFilm(none, b.game, &film, "rivers");  // team names are not searched
  EXPECT_EQ(none.Count(), 0);

  BoxCanvas missing = Canvas();
  BoxScoreGameFilm(missing, b.game, nullptr, "");
  ASSERT_EQ(missing.Count(), 1);
  EXPECT_EQ(missing.Cells[0].Caption, "Not available. Check league rules to verify game films are saved.");
  b.game.InProgress = true;
  BoxCanvas live = Canvas();
  BoxScoreGameFilm(live, b.game, &film, "");
  ASSERT_EQ(live.Count(), 1);
  EXPECT_EQ(live.Cells[0].Caption, "Not available during a game.");
}

TEST(BoxCanvasPool, DrawingStopsAtThePoolsEnd) {
  GameBuilder b;
  std::vector<std::string> text = {" date", "", "Penalty Summary", "Per Time Team"};
  for (int k = 0; k < 3000; ++k) text.push_back(" 1  4:56 NOR Ann Example Hooking");
  BoxCanvas c = Canvas();
  BoxPenaltySummary(c, b.With(text));
  EXPECT_EQ(c.Count(), BoxLabelPool);
  BoxTeamTotals(c, b.game);  // nothing more is kept, nothing fails
  EXPECT_EQ(c.Count(), BoxLabelPool);
}

TEST(BoxDisplay, SectionsByCaptionAndFontSize) {
  GameBuilder b;
  b.head().Period = 3;
  const std::vector<std::string> text = {" October 5 2005", "Star 1: NOR Ann Example"};
  const std::pair<std::string, int> firstCells[] = {{"Complete", 1},     {"Goalies", 1},    {"Scoring", 6},
                                                    {"Team Totals", 46}, {"Northport", 12}, {"nothing", 0}};
  for (const auto& [section, atLeast] : firstCells) {
    BoxCanvas c = Canvas();
    DrawBoxSection(c, b.With(text), section, nullptr, "");
    EXPECT_GE(c.Count(), atLeast) << section;
    if (section == "Complete") {
      EXPECT_EQ(c.Cells[0].Caption, "October 5 2005");
    }
    if (section == "nothing") {
      EXPECT_EQ(c.Count(), 0);
    }
  }
  BoxCanvas empty = Canvas();
  DrawBoxSection(empty, b.With({}), "Complete", nullptr, "");
  EXPECT_EQ(empty.Count(), 0);
  EXPECT_DOUBLE_EQ(BoxFontSize(14678, 1), 9.6);
  EXPECT_NEAR(BoxFontSize(14678, 0), 7.6, 1e-9);
  EXPECT_NEAR(BoxFontSize(14678, 7), 7.6, 1e-9);
  EXPECT_NEAR(BoxRowHeight(9.6), 250.8, 1e-9);
  EXPECT_EQ(BoxSectionCaption(b.game, 7), "Northport");
  EXPECT_EQ(BoxSectionCaption(b.game, 9), "Game Film");
}

}  // namespace

namespace {

TEST(BoxPhotos, AcceptedNamesAndLengthsElseTheStockPicture) {
  const std::filesystem::path folder = testing_support::MakeUniqueTempFolder("box-photos");
  auto file = [&](const std::string& name, std::size_t bytes) {
    std::ofstream(folder / name, std::ios::binary) << std::string(bytes, 'x');
  };
  file("goalie.jpg", 20000);
  file("short.jpg", 30);
  file("fifty.bmp", 50);
  file("forty-nine.gif", 49);
  file("big.jpeg", 51);
  file("picture.png", 20000);
  struct Case {
    const char* name;
    int position;
    bool shown;
    int generic;
  };
  const Case cases[] = {{" goalie.jpg ", 5, true, 0},
                        {"short.jpg", 5, false, 5},
                        {"fifty.bmp", 1, false, 0},
                        {"forty-nine.gif", 4, false, 4},
                        {"big.jpeg", 4, true, 0},
                        {"picture.png", 4, false, 4},
                        {"missing.gif", 1, false, 1},
                        {"", 1, false, 1},
                        {"../goalie.jpg", 5, false, 5}};
  for (const Case& k : cases) {
    int generic = -1;
    const std::string path = BoxPhotoPath(folder.string(), k.name, k.position, generic);
    EXPECT_EQ(!path.empty(), k.shown) << k.name;
    EXPECT_EQ(generic, k.generic) << k.name;
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 6);  // nothing created
  std::filesystem::remove_all(folder);
}

// A photo that is there but cannot be opened keeps the length 2: the stock
// picture by position, not an empty image.
TEST(BoxPhotos, APhotoThatCannotBeOpenedGetsTheStockPicture) {
  namespace fs = std::filesystem;
  const fs::path folder = testing_support::MakeUniqueTempFolder("box-photos");
  std::ofstream(folder / "locked.jpg", std::ios::binary) << std::string(20000, 'x');
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  auto outcome = [&] {
    int generic = -1;
    const std::string path = BoxPhotoPath(folder.string(), "locked.jpg", 5, generic);
    return (path.empty() ? 0 : 1) + (generic == 5 ? 0 : 2);  // 0: stock goalie picture
  };
  fs::permissions(folder / "locked.jpg", fs::perms::owner_read | fs::perms::others_read);
  EXPECT_EQ(outcome(), 3);  // readable: loaded, no stock picture
  fs::permissions(folder / "locked.jpg", fs::perms::none);
  if (::geteuid() != 0) {
    EXPECT_EQ(outcome(), 0);
  } else {
    // The administrator opens any file: the look-up runs as another user.
    EXPECT_EXIT(
        {
          if (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0) std::_Exit(9);
          std::_Exit(outcome());
        },
        testing::ExitedWithCode(0), "");
  }
  fs::remove_all(folder);
}

}  // namespace

namespace {

std::string Padded(const std::string& s, std::size_t n) { return (s + std::string(n, ' ')).substr(0, n); }

// The closing rows of the team totals: every line whose trimmed text begins
// "GWG" (exactly, case included) gives a row 1.5 rows below the one before,
// its scorer from character 5 of the stored line; the injuries heading
// always follows 1.5 rows lower, then the cursor 1.5 rows lower again.
TEST(BoxTeamTotals, GoalRowsByTheirMarkerAndTheInjuriesRow) {
  GameBuilder b;
  b.head().Period = 3;
  BoxCanvas reference = Canvas();
  BoxTeamTotals(reference, b.With({}));
  const long r = static_cast<long>(reference.Cells.back().Top) - 450;  // the cursor the stars leave
  EXPECT_EQ(reference.RinkY, r + 900);
  const struct {
    std::vector<std::string> lines;
    std::vector<std::string> captions;  // after the 46 totals cells
    std::vector<long> tops;             // of each, less r
  } cases[] = {
      {{}, {" Injuries "}, {450}},
      {{"  GWG: Ann Example"}, {"GWG", " G: Ann Example", " Injuries "}, {450, 450, 900}},
      {{"gwg: Ann Example"}, {" Injuries "}, {450}},
      {{"GWGX Ann"}, {"GWG", " Ann", " Injuries "}, {450, 450, 900}},
      {{"GWG: Ann Example", "GWG: Bo Sample"},
       {"GWG", " Ann Example", "GWG", " Bo Sample", " Injuries "},
       {450, 450, 900, 900, 1350}},
      {{"GWG", "Injuries"}, {"GWG", " ", " Injuries ", " "}, {450, 450, 900, 900}},
      // The text is characters 11 to 70 of the line, trimmed: 60 at most.
      {{"Injuries: " + std::string(59, 'a') + "bc"}, {" Injuries ", " " + std::string(59, 'a') + "b"}, {450, 450}},
  };
  for (const auto& k : cases) {
    BoxCanvas c = Canvas();
    BoxTeamTotals(c, b.With(k.lines));
    EXPECT_EQ(Captions(c, 46), k.captions) << k.lines.size();
    for (std::size_t i = 0; i < k.tops.size() && 46 + i < c.Cells.size(); ++i)
      EXPECT_EQ(c.Cells[46 + i].Top, r + k.tops[i]) << i;
    EXPECT_EQ(c.RinkY, r + k.tops.back() + 450);
  }
  // Tags and headings white on black; the scorer and the injury text black
  // on white, whatever the teams' colours.
  BoxCanvas c = Canvas();
  BoxTeamTotals(c, b.With({"GWG: Ann Example", "Injuries: Cy Dummy (knee)"}));
  ASSERT_EQ(c.Count(), 50);
  const long colours[4][2] = {{0xFFFFFF, 0x000000}, {0x000000, 0xFFFFFF}, {0xFFFFFF, 0x000000}, {0x000000, 0xFFFFFF}};
  const int aligns[4] = {AlignCentre, AlignLeft, AlignLeft, AlignLeft};
  const double widths[4] = {400, 1600, 800, 6000};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(c.Cells[46 + i].ForeColor, colours[i][0]) << i;
    EXPECT_EQ(c.Cells[46 + i].BackColor, colours[i][1]) << i;
    EXPECT_EQ(c.Cells[46 + i].Alignment, aligns[i]) << i;
    EXPECT_DOUBLE_EQ(c.Cells[46 + i].Width, widths[i]) << i;
  }
  EXPECT_DOUBLE_EQ(c.Cells[47].Left, 3300 + 400 + 45);
  EXPECT_DOUBLE_EQ(c.Cells[49].Left, 2500 + 800 + 45);
}

// Goalie rows as the box text gives them: ratings off (no rating column),
// during a game (----), ten goals against, a long name cutting the mark.
TEST(BoxGoalies, RowsTakeTheirColumnsAsWritten) {
  const char* tail = " GA SV  Save%    TOI    W  L OL   Rate";
  const struct {
    std::string line;
    std::vector<std::string> cells;
  } cases[] = {
      {"G Bo Sample -L    3 25   .893  58:30    9  8  2", {" G Bo Sample -L", "3", "25", ".893", "58:30", "9", "8", "2", ""}},
      {"G Bo Sample -L    3 25   .893  58:30    9  8  2   ----",
       {" G Bo Sample -L", "3", "25", ".893", "58:30", "9", "8", "2", "----"}},
      {std::string("G Ann Example -W") + " 12" + " 20" + " " + "  .625" + " " + " 60:00" + "  " + " 12" + "  3" + "  1" +
           "    4.0" + " " + "(-2.5)",
       {" G Ann Example -W", "12", "20", ".625", "60:00", "12", "3", "1", "4.0 (-2.5)"}},
      {std::string("G Bartholomewxx ") + "  2" + " 28" + " " + "  .933" + " " + " 60:00" + "  " + "112" + "  3" + "  1" +
           "   10.0" + " " + "(+3.0)",
       {" G Bartholomewxx", "2", "28", ".933", "60:00", "12", "3", "1", "10.0 (+3.0)"}},
  };
  for (const auto& k : cases) {
    GameBuilder b;
    BoxCanvas c = Canvas();
    BoxGoalieStats(c, b.With({"1", "2", "3", "4", "", GoalieHeader("Northport", tail), k.line, ""}), 1);
    ASSERT_EQ(c.Count(), 18) << k.line;
    EXPECT_EQ(Captions(c, 9), k.cells) << k.line;
    for (std::size_t i = 10; i < 18; ++i) {
      EXPECT_EQ(c.Cells[i].BackColor, 0xFFFFFF);
      EXPECT_EQ(c.Cells[i].ForeColor, 0x000000);
      EXPECT_EQ(c.Cells[i].Alignment, AlignCentre);
    }
    EXPECT_EQ(c.Cells[9].BackColor, 0x020202);  // the name in the home colours
    EXPECT_EQ(c.Cells[9].Alignment, AlignLeft);
  }
  // Two goalies: their rows in the text's order, one row apart below the
  // header row, the cursor a row below the last.
  GameBuilder b;
  BoxCanvas c = Canvas();
  c.RinkY = 1000;
  BoxGoalieStats(c,
                 b.With({"1", "2", "3", "4", "", GoalieHeader("Lakeside", tail), "G Bo Sample -L    3 25   .893  58:30    9  8  2",
                         "G Cy Dummy        0  4  1.000   1:30    1  0  0", ""}),
                 2);
  ASSERT_EQ(c.Count(), 27);
  EXPECT_EQ(c.Cells[9].Caption, " G Bo Sample -L");
  EXPECT_EQ(c.Cells[18].Caption, " G Cy Dummy");
  EXPECT_EQ(c.Cells[0].Left, 2400);
  EXPECT_EQ(c.Cells[18].Left, 2400);
  EXPECT_EQ(c.Cells[9].Top, 1300);
  EXPECT_EQ(c.Cells[18].Top, 1600);
  EXPECT_EQ(c.RinkY, 1900);
}


// Two shootout rows at the end of the text (no blank line after them): one
// row apart, the pen a row below the last, the last cell its result.
TEST(BoxScoring, ShootoutRowsRunToTheLastLine) {
  GameBuilder b;
  b.head().ShootoutGoals[1] = 1;
  BoxCanvas c = Canvas();
  BoxScoreScoring(c, b.With({" date", "    Shooter         Goaltender      Result",
                             "NOR Ann Example     Cy Dummy        G", "LAK Di Dummy        Ed Dummy        X"}));
  ASSERT_EQ(c.Count(), 6 + 3 + 2 * 4);
  const BoxCell& first = c.Cells[c.Cells.size() - 5];
  const BoxCell& last = c.Cells.back();
  EXPECT_EQ(first.Caption, "G");
  EXPECT_EQ(last.Caption, "X");
  EXPECT_EQ(last.Top - first.Top, 300);
  EXPECT_EQ(c.RinkY, last.Top + 300);
}

// Star lines are "Star 1" to "Star 3" as written; each notables line opens a
// pair of rows 1.5 rows below the pen.
TEST(BoxTeamTotals, StarKeysAndTwoNotablesPairs) {
  GameBuilder b;
  b.head().Period = 3;
  BoxCanvas c = Canvas();
  BoxTeamTotals(c, b.With({"star 1: NOR Ann Example", "Star 4: NOR Bo Sample", "Notables: NOR None",
                           "          LAK None", "Notables: NOR Cy Dummy 3 goals", "          LAK None"}));
  const std::vector<std::string> rest = Captions(c, 46);
  ASSERT_EQ(rest.size(), 5u + 5u + 1u);  // two notables pairs and the injuries heading, no star
  EXPECT_EQ(rest[0], "Notables");
  EXPECT_EQ(rest[5], "Notables");
  EXPECT_EQ(rest[7], " Cy Dummy 3 goals");
  const long y = static_cast<long>(c.Cells[45].Top) + 300;  // the row below " TOA"
  EXPECT_EQ(c.Cells[46].Top, y + 900 + 450);                // the three star rows stay empty
  EXPECT_EQ(c.Cells[51].Top, c.Cells[46].Top + 750);        // the second pair 2.5 rows below the first
  EXPECT_EQ(c.Cells[54].Top, c.Cells[51].Top + 300);
  EXPECT_EQ(c.Cells[54].Left, c.Cells[52].Left);
}

// An abbreviation stored with a trailing blank heads its column without it,
// and the block's widths follow the canvas while its gaps and steps stay.
TEST(BoxTeamTotals, TrimmedAbbreviationAndWidthsOfTheCanvas) {
  for (const double w : {10000.0, 20000.0}) {
    GameBuilder b;
    b.head().Period = 3;
    b.game.Teams[2].Abbrev = "LA ";
    BoxCanvas c = Canvas(w);
    c.GridLeft = 3000;
    BoxTeamTotals(c, b.With({}));
    EXPECT_EQ(c.Cells[11].Caption, "LA");
    EXPECT_DOUBLE_EQ(c.Cells[0].Width, 0.05 * w);
    EXPECT_DOUBLE_EQ(c.Cells[1].Left, 3100 + 0.05 * w + 45);
    EXPECT_EQ(c.Cells[12].Left, BoxCanvas::Nearest(0.42 * w));
    EXPECT_EQ(c.Cells[11].Left, BoxCanvas::Nearest(BoxCanvas::Nearest(0.42 * w) + 0.06 * w + 45));
    EXPECT_EQ(c.Cells[7].Top - c.Cells[3].Top, 300);  // the home row one row below the visitors'
  }
}

postgame::FilmFrame FilmPlay(const char* line, int period, int clock, int visitors, int home) {
  postgame::FilmFrame f;
  f.TeamName[1] = "Harbourville Fl";
  f.TeamName[2] = "Lakeside";
  f.Period = static_cast<league::Byte>(period);
  f.Clock = clock;
  f.Score[1] = static_cast<league::Byte>(visitors);
  f.Score[2] = static_cast<league::Byte>(home);
  f.LineCount = 1;
  f.Line[1] = line;
  return f;
}

// The film's clocks and names, a filter that skips plays and the frames of
// the earlier form.
TEST(BoxFilmSection, ClocksNamesFilterAndEarlierFrames) {
  GameBuilder b;
  BoxFilm film;
  film.Frames = {FilmPlay("Faceoff", 1, 9, 0, 0), FilmPlay("Shot wide", 1, 0, 1, 0), FilmPlay("A pass", 2, 1185, 1, 2)};
  film.Frames[2].LineCount = 3;
  film.Frames[2].Line[2] = "then";
  film.Frames[2].Line[3] = "more";
  BoxCanvas c = Canvas();
  c.CellHeight = 200;
  BoxScoreGameFilm(c, b.With({"x"}), &film, "   ");  // blanks only: every play
  ASSERT_EQ(c.Count(), 3 + 3 + 5);                    // a play of 3 lines takes 5 labels
  EXPECT_EQ(c.Cells[1].Caption, "Harbourville 0 Lakeside 0");
  EXPECT_EQ(c.Cells[3].Caption, "1  0:09");
  EXPECT_EQ(c.Cells[6].Caption, "1  0:00");
  EXPECT_EQ(c.Cells[8].Top - c.Cells[6].Top, 193);
  EXPECT_EQ(c.Cells[10].Top - c.Cells[9].Top, 193);

  // Only the third play matches: its header and score still come from the
  // second frame, which is not drawn.
  BoxCanvas filtered = Canvas();
  filtered.CellHeight = 200;
  BoxScoreGameFilm(filtered, b.game, &film, "PASS");
  ASSERT_EQ(filtered.Count(), 5);
  EXPECT_EQ(filtered.Cells[0].Caption, "1  0:00");
  EXPECT_EQ(filtered.Cells[1].Caption, "Harbourville 1 Lakeside 0");

  // Sides colour a line only with the frame's mark 99.
  film.Frames[0].LineSide[1] = 1;
  BoxCanvas unmarked = Canvas();
  BoxScoreGameFilm(unmarked, b.game, &film, "faceoff");
  ASSERT_EQ(unmarked.Count(), 3);
  EXPECT_EQ(unmarked.Cells[2].BackColor, 0xFFFFFF);
  EXPECT_EQ(unmarked.Cells[2].ForeColor, 0x000000);

  // A frame of the earlier form holds 20 lines: more are neither drawn nor searched.
  BoxFilm earlier;
  earlier.LineLimit = 20;
  earlier.Frames = {FilmPlay("Faceoff", 1, 1200, 0, 0)};
  earlier.Frames[0].LineCount = 25;
  for (int k = 2; k <= 25; ++k) earlier.Frames[0].Line[k] = k == 21 ? "hidden" : "line";
  BoxCanvas old = Canvas();
  BoxScoreGameFilm(old, b.game, &earlier, "");
  EXPECT_EQ(old.Count(), 2 + 20);
  BoxCanvas oldSearch = Canvas();
  BoxScoreGameFilm(oldSearch, b.game, &earlier, "hidden");
  EXPECT_EQ(oldSearch.Count(), 0);
}

class BoxFilmFormats : public testing_support::ProgramTest {};

// A current-name file without 2017 at offset 1867 holds frames of the
// earlier form: it is read in 1000-byte records.
TEST_F(BoxFilmFormats, ACurrentNameFileOfEarlierFramesIsReadAsThem) {
  auto box = std::make_shared<postgame::BoxFile>();
  postgame::BoxScoreHead& h = box->Score.Head;
  h.ScheduleGame = 37, h.GameMonth = 2, h.GameDay = 5;
  h.Goals[1] = 3, h.Goals[2] = 2;
  BoxGame game;
  game.Box = box;
  game.Teams[1].City = "Northport";
  game.Teams[2].City = "Lakeside";
  std::vector<league::Byte> bytes(3 * 1000, ' ');
  bytes[35] = 1;  // the first frame's line count
  testing_support::WriteFileBytes(leagueDir / "37 0205 Oct 5 Northport 3 Lakeside 2.flm", bytes);
  const BoxFilm film = LoadBoxGameFilm(game);
  EXPECT_EQ(film.Frames.size(), 3u);
  EXPECT_EQ(film.LineLimit, 20);
  EXPECT_EQ(film.Frames[0].LineCount, 1);
  EXPECT_FALSE(std::filesystem::exists(leagueDir / "  37 Oct 5 Northport @ Lakeside.flm"));
}

// The layout comes from the last column heading of the whole text, compared
// exactly after trimming its ends; a block running to the last line of the
// text finds no end and draws only its heading row.
TEST(BoxPlayerLines, LayoutFromTheLastHeadingAndABlockWithoutEnd) {
  const std::string row = PlayerLine();
  std::string spaced = kNew;
  spaced.insert(spaced.find(" SC"), " ");
  std::string lower = kNew;
  lower[lower.find("Hit")] = 'h';
  const struct {
    std::string visitors, home, layout;
  } cases[] = {{kNew, kOld, "OLD"}, {kOld, kNew, "NEW"}, {kNew, kBasic, "BASIC"}, {kNew, spaced, "BASIC"},
               {lower, lower, "BASIC"}};
  for (const auto& k : cases) {
    GameBuilder b;
    b.With({SkaterHeading("Northport", k.visitors), row, "", SkaterHeading("Lakeside", k.home), row, "", ""});
    EXPECT_EQ(BoxPlayerLayout(b.game), k.layout) << k.home;
  }
  GameBuilder b;
  BoxCanvas c = Canvas();
  BoxScorePlayerStats(c, b.With({SkaterHeading("Northport", kNew), row, row}), 1);
  EXPECT_EQ(c.Count(), 23);
  BoxCanvas ended = Canvas();
  BoxScorePlayerStats(ended, b.With({SkaterHeading("Northport", kNew), row, row, ""}), 1);
  EXPECT_EQ(ended.Count(), 23 + 2 * 24);
}

// Player rows: a signed plus-minus and the "-" of a zero shown as written;
// the home table's position and name cells in the home team's colours.
TEST(BoxPlayerLines, SignedValuesDashesAndTheHomeColours) {
  std::string line = PlayerLine();
  line.replace(30, 4, "  -2");
  GameBuilder b;
  BoxCanvas c = Canvas();
  BoxScorePlayerStats(c,
                      b.With({SkaterHeading("Northport", kNew), PlayerLine(), "", SkaterHeading("Lakeside", kNew), line, "", ""}),
                      2);
  ASSERT_EQ(c.Count(), 23 + 24);
  EXPECT_EQ(c.Cells[23 + 3].Caption, "-");  // "A": a zero printed as "-"
  EXPECT_EQ(c.Cells[23 + 5].Caption, "-2");
  for (std::size_t i = 23; i < 25; ++i) {
    EXPECT_EQ(c.Cells[i].BackColor, kHomeBack);
    EXPECT_EQ(c.Cells[i].ForeColor, kHomeFore);
  }
  EXPECT_EQ(c.Cells[0].ForeColor, kHomeFore);
  EXPECT_EQ(c.Cells[25].BackColor, 0xFFFFFF);
}

}  // namespace
