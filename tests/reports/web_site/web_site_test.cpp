#include "reports/web_site/web_site.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "reports/league_reports/game_recaps.h"
#include "reports/league_reports/league_reports_window.h"
#include "reports/team_reports/team_reports_window.h"
#include "support/fixture.h"
#include "support/test_host.h"

using namespace reports;

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class WebSiteTest : public testing_support::ProgramTest {
 protected:
  league::TeamRecord& Put(int t, const std::string& city, int w, int l, int ti, int ol, int gf = 0, int ga = 0) {
    league::TeamRecord& r = league::Teams().LeagueTeams[t];
    r.InUse = 1;
    r.City = city;
    r.Nickname = city;
    r.Wins = w, r.Losses = l, r.Ties = ti, r.OvertimeLosses = ol;
    r.TeamTotals[2].Goals = gf;
    r.OpponentTotals[2].Goals = ga;
    return r;
  }
  void Played(int n, const char* status = "P") {
    league::ScheduleState& s = league::ScheduleTables();
    for (int k = 1; k <= n; ++k) {
      league::GameRecord& g = s.PlayedGames[++s.PlayedGamesCount];
      g.Team[1] = 1, g.Team[2] = 2, g.Goals[1] = k % 5, g.Goals[2] = 2;
      g.Status = status;
      g.BoxFile = "BOX" + std::to_string(s.PlayedGamesCount) + ".BOX";
    }
  }
};

TEST_F(WebSiteTest, EscapingAndBoxPageNames) {
  EXPECT_EQ(HtmlEscape("<b>&x \"y\" 'z'"), "&lt;b&gt;&amp;x &quot;y&quot; &#39;z&#39;");
  struct Case {
    const char* box;
    const char* page;
  } cases[] = {{"BOX12.BOX", "box12.htm"}, {"BOX1.BOX", "box1.htm"}, {"B..\\..\\x", ""},
               {"BOX12.BOX/../a", ""},     {"TempBox", ""},          {"box3.box", ""}};
  for (const Case& c : cases) EXPECT_EQ(BoxPageName(c.box), c.page) << c.box;
}

TEST_F(WebSiteTest, RecentGamesAreThePlayedOnesNewestFirst) {
  Played(20);
  Played(1, "D");  // a deleted record
  Played(4);
  Played(1, "U");
  EXPECT_EQ(RecentWebGames(0), std::vector<int>{});
  const std::vector<int> ten = RecentWebGames(1);
  EXPECT_EQ(ten, (std::vector<int>{25, 24, 23, 22, 20, 19, 18, 17, 16, 15}));
  EXPECT_EQ(RecentWebGames(6).size(), 24u);
}

TEST_F(WebSiteTest, StandingsBlockByWinPercentageRepairsDamagedCountsInMemory) {
  league::Rules().LeagueName = "Test League";
  league::Rules().GroupNames[1] = "North";
  league::Rules().OvertimeLossRule = 1;
  Put(1, "Tenfive", 10, 5, 2, 3, 50, 40);
  Put(2, "Eighttwo", 8, 2, 0, 0, 30, 20);
  league::TeamRecord& bad = Put(3, "Broken", 7, 3, 150, 0, 30, 20);
  Put(25, "Far", 0, 0, 0, 0, 5, 5);
  const auto lines = WebStandingsLines();
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "Test League Standings");
  EXPECT_EQ(lines[3], "North          W  L OL  PTS   GF  GA");
  EXPECT_EQ(lines[4], "Eighttwo       8  2  0   16   30  20");
  EXPECT_EQ(lines[5], "Broken         7  3  0    0    0   0");
  EXPECT_EQ(lines[6], "Tenfive       10  5  3   25   50  40");
  EXPECT_EQ(lines[9], "Far            0  0  0    0    0   0");
  // Afterwards the damaged team's counts are 0 in the team table.
  EXPECT_EQ(bad.Wins, 0);
  EXPECT_EQ(bad.Losses, 0);
  EXPECT_EQ(bad.Ties, 0);
  EXPECT_EQ(bad.OvertimeLosses, 0);
  EXPECT_EQ(bad.TeamTotals[2].Goals, 0);
  EXPECT_EQ(bad.OpponentTotals[2].Goals, 0);
  // A sound team keeps its counts.
  EXPECT_EQ(league::Teams().LeagueTeams[1].Wins, 10);
  EXPECT_EQ(league::Teams().LeagueTeams[1].TeamTotals[2].Goals, 50);
}

// The damaged-count repairs at their bound: 100 is a count, 101 is damage.
TEST_F(WebSiteTest, StandingsRepairsStartPastOneHundred) {
  league::Rules().LeagueName = "Test League";
  league::Rules().OvertimeLossRule = 0;
  const struct {
    int w, l, t, streak, ol = 0;
    const char* line;
  } cases[] = {
      {100, 0, 0, 0, 0, "Alder        100  0  0  200   30  20"}, {101, 0, 0, 0, 0, "Alder          0  0  0    0    0   0"},
      {2, 100, 0, 0, 0, "Alder          2100  0    4   30  20"}, {2, 101, 0, 0, 0, "Alder          0  0  0    0    0   0"},
      {2, 1, 0, 100, 0, "Alder          2  1  0    4   30  20"}, {2, 1, 0, 101, 0, "Alder          0  0  0    0    0   0"},
      {2, 1, 100, 0, 0, "Alder          2  1100  104   30  20"}, {2, 1, 101, 0, 0, "Alder          2  1  0    0    0   0"},
      {2, 1, 0, 0, 100, "Alder          2  1  0    4   30  20"}, {2, 1, 0, 0, 101, "Alder          2  1  0    0    0   0"},
  };
  for (const auto& c : cases) {
    league::TeamRecord& r = Put(1, "Alder", c.w, c.l, c.t, c.ol, 30, 20);
    r.Streak = static_cast<league::Integer>(c.streak);
    const auto lines = WebStandingsLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[4], c.line) << c.w << " " << c.l << " " << c.t << " " << c.streak;
  }
}

std::vector<std::string> PageLines(const fs::path& p) {
  const std::string text = ReadAll(p);
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  EXPECT_EQ(at, text.size()) << "every line ends in CR LF";
  return lines;
}

// Lines from..from+n of a page.
std::vector<std::string> Slice(const std::vector<std::string>& lines, std::size_t from, std::size_t n) {
  if (from + n > lines.size()) return {};
  return {lines.begin() + static_cast<std::ptrdiff_t>(from), lines.begin() + static_cast<std::ptrdiff_t>(from + n)};
}

const std::vector<std::string> kLeagueHead = {"<htmL>",
                                              "<HEAD>",
                                              "<TITLE>Test League</TITLE>",
                                              "<FONT  COLOR=BLUE>",
                                              "<H1>Test League</H1>",
                                              "</FONT>",
                                              "<HR>",
                                              "<FONT   FACE=COURIER NEW>",
                                              "<BODY>",
                                              "<PRE>",
                                              "<BASEFONT FACE=COURIER NEW>"};
const std::vector<std::string> kFootEnd = {"</ADDRESS>", "</BODY>", "</HEAD>", "</htmL>"};

TEST_F(WebSiteTest, IndexWithoutChoicesAndWithTheLastTenGames) {
  league::Rules().LeagueName = "  Test League ";
  Put(1, "Alder", 1, 0, 0, 0);
  Put(2, "Birch", 0, 1, 0, 0);
  league::SaveTeams();
  league::SaveScores();
  EXPECT_EQ(BuildWebSite({}), std::vector<std::string>{});
  // No option: the head, the base font, 14 blanks at the start of a line and the dated foot.
  const std::vector<std::string> bare = PageLines(leagueDir / "WEBSITE" / "index.htm");
  ASSERT_EQ(bare.size(), 22u);
  EXPECT_EQ(Slice(bare, 0, 11), kLeagueHead);
  EXPECT_EQ(Slice(bare, 11, 4),
            (std::vector<std::string>{std::string(14, ' ') + "</PRE>", "</FONT>", "<HR>", "<ADDRESS>"}));
  EXPECT_EQ(bare[16], "");
  EXPECT_TRUE(std::regex_match(bare[17], std::regex(" {11}Last Updated:\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d")))
      << bare[17];
  EXPECT_EQ(Slice(bare, 18, 4), kFootEnd);

  Played(25);
  league::SaveScores();
  WebSiteOptions o;
  o.GameList = 1;
  const std::vector<std::string> errors = BuildWebSite(o);
  EXPECT_EQ(errors.size(), 10u);  // the boxes were never written: "not available" pages
  const std::vector<std::string> index = PageLines(leagueDir / "WEBSITE" / "index.htm");
  // 10 games of 25, newest first, two lines each, after the heading on the blanks' line.
  ASSERT_EQ(index.size(), 22u + 2 + 20 + 2);  // and "</PRE>" on a line of its own
  EXPECT_EQ(Slice(index, 11, 5),
            (std::vector<std::string>{std::string(14, ' ') + "<FONT  COLOR=BLUE FACE=ARIAL>", "<H1>Recent Games</H1>",
                                      "</FONT>", "<A HREF=", "box25.htm>Alder 0 Birch 2</A>"}));
  EXPECT_EQ(Slice(index, 32, 3), (std::vector<std::string>{"<A HREF=", "box16.htm>Alder 1 Birch 2</A>", "<HR>"}));
  EXPECT_EQ(index[35], "</PRE>");
  const std::vector<std::string> box = PageLines(leagueDir / "WEBSITE" / "box16.htm");
  EXPECT_EQ(Slice(box, 0, 8), (std::vector<std::string>{"<htmL>", "<HEAD>", "<H1>Alder 1 Birch 2</H1>", "<HR>",
                                                        "<FONT   FACE=COURIER NEW>", "<BODY>", "<PRE>",
                                                        "<BASEFONT FACE=COURIER NEW COLOR=NAVY>"}));
  EXPECT_NE(box[8].find("not available"), std::string::npos);
  EXPECT_EQ(box.size(), 9u + 5 + 4);  // foot without the date
  EXPECT_EQ(Slice(box, 14, 4), kFootEnd);
  // The folder holds the pages alone, no write journal beside them.
  int pages = 0;
  for (const auto& e : std::filesystem::directory_iterator(leagueDir / "WEBSITE")) {
    EXPECT_EQ(e.path().extension(), ".htm") << e.path();
    ++pages;
  }
  EXPECT_EQ(pages, 11);
}

// The league pages' links, the team links and a team page, line by line.
// The team pages leave the team reports window on "Replay" and its first
// tab, with replay statistics chosen.
TEST_F(WebSiteTest, TeamPagesSetTheTeamReportsWindowToReplayOnItsFirstTab) {
  Put(1, "Alder", 3, 1, 0, 0, 9, 5);
  league::SaveTeams();
  league::SaveScores();
  QVTEAMREPORTS& w = TeamReportsWindow();
  w.Load();
  w.RealOption.SetValue(true);
  w.SSTab1.SetTab(3);
  league::Program().StatSet = league::StatSetReal;
  WebSiteOptions o;
  o.TeamPages = true;
  BuildWebSite(o);
  EXPECT_TRUE(w.ComputerOption.Value());
  EXPECT_FALSE(w.RealOption.Value());
  EXPECT_EQ(w.SSTab1.Tab(), 0);
  EXPECT_EQ(w.StatSet, league::StatSetReplay);
  EXPECT_EQ(league::Program().StatSet, league::StatSetReplay);
  EXPECT_TRUE(fs::exists(leagueDir / "WEBSITE" / "teampage1.htm"));
  ResetTeamReportsWindow();
}

TEST_F(WebSiteTest, LinksAndTeamPagesAsTheirLines) {
  league::Rules().LeagueName = "Test League";
  league::TeamRecord& alder = Put(1, "Alder", 0, 0, 0, 0);
  alder.Nickname = "Aces";
  alder.CoachName = "Pat Coach";
  alder.LogoFile = "alder.jpg";
  league::TeamRecord& birch = Put(2, "Birch", 0, 0, 0, 0);
  birch.CoachName = "Lee Coach";
  league::SaveTeams();
  league::SaveScores();
  struct Case {
    bool records, compare;
    std::vector<std::string> links;  // from line 11 to the foot's "</FONT>"
  };
  const std::string blanks(14, ' ');
  const Case cases[] = {
      {true, false, {"<HR>", "<A HREF=", "records.htm>League Record Book</A>" + blanks + "</PRE>", "</FONT>"}},
      {false, true, {blanks + "<A HREF=", "teamcharts.htm>Team Charts</A><HR></PRE>", "</FONT>"}},
      {true,
       true,
       {"<HR>", "<A HREF=", "records.htm>League Record Book</A>" + blanks + "<A HREF=",
        "teamcharts.htm>Team Charts</A><HR></PRE>", "</FONT>"}},
  };
  for (const Case& k : cases) {
    WebSiteOptions o;
    o.Records = k.records;
    o.TeamCompare = k.compare;
    BuildWebSite(o);
    const std::vector<std::string> index = PageLines(leagueDir / "WEBSITE" / "index.htm");
    EXPECT_EQ(Slice(index, 11, k.links.size()), k.links) << k.records << k.compare;
  }
  const std::vector<std::string> charts = PageLines(leagueDir / "WEBSITE" / "teamcharts.htm");
  std::vector<std::string> chartsHead = kLeagueHead;
  chartsHead[4] = "<H1>Test League Team Charts</H1>";
  chartsHead.erase(chartsHead.begin() + 6);  // no rule under the heading
  EXPECT_EQ(Slice(charts, 0, 10), chartsHead);

  WebSiteOptions o;
  o.TeamPages = true;
  BuildWebSite(o);
  const std::vector<std::string> index = PageLines(leagueDir / "WEBSITE" / "index.htm");
  // By name; the nickname only when it differs, then the coach.
  EXPECT_EQ(Slice(index, 11, 7),
            (std::vector<std::string>{blanks + "<A HREF=", "teampage1.htm>Alder  Aces  Pat Coach", "</A>",
                                      "<A HREF=", "teampage2.htm>Birch  Lee Coach", "</A>", "</PRE>"}));
  const std::vector<std::string> page = PageLines(leagueDir / "WEBSITE" / "teampage1.htm");
  const std::string coach = "Pat Coach" + std::string(41 - 9, ' ');
  EXPECT_EQ(Slice(page, 0, 12),
            (std::vector<std::string>{"<htmL>", "<HEAD>",
                                      "<TITLE>Alder Aces</TITLE><IMG SRC=alder.jpg Align = RIGHT HEIGHT = 100>",
                                      "<FONT  COLOR=BLUE>", "<H1>Alder Aces    </H1></FONT>", "<H1>" + coach + "</H1>",
                                      "<HR>", "<FONT   FACE=COURIER NEW>", "<BODY>", "<PRE>",
                                      "<BASEFONT FACE=COURIER NEW COLOR=NAVY>", "Alder has not played any games."}));
  EXPECT_EQ(Slice(page, 12, 9), (std::vector<std::string>{"</PRE>", "</FONT>", "<HR>", "<ADDRESS>", page[16],
                                                          "</ADDRESS>", "</BODY>", "</HEAD>", "</htmL>"}));
  EXPECT_FALSE(fs::exists(leagueDir / "WEBSITE" / "alder.jpg"));  // no picture copied
  // An empty logo name: "SRC=" and the rest of the line at once.
  EXPECT_EQ(PageLines(leagueDir / "WEBSITE" / "teampage2.htm").at(2),
            "<TITLE>Birch</TITLE><IMG SRC= Align = RIGHT HEIGHT = 100>");
  // A name that would end the bare value and add markup is quoted.
  alder.LogoFile = "a onerror=x.jpg";
  league::SaveTeams();
  BuildWebSite(o);
  EXPECT_EQ(PageLines(leagueDir / "WEBSITE" / "teampage1.htm").at(2),
            "<TITLE>Alder Aces</TITLE><IMG SRC=\"a onerror=x.jpg\" Align = RIGHT HEIGHT = 100>");
}

// A charts line that begins with "League Le" is a red heading with an empty
// line after it; the league reports' team list is left at "All Teams".
TEST_F(WebSiteTest, TeamChartsHeadingsAndTheTeamChoice) {
  league::Rules().LeagueName = "Test League";
  Put(1, "League Leaders", 2, 1, 0, 0, 9, 5);
  Put(2, "Birch", 1, 2, 0, 0, 5, 9);
  league::SaveTeams();
  league::SaveScores();
  league::Settings().ProgramSetup.LeagueReportChoice = 3;
  QVLEAGUEREPORTS& window = LeagueReportsWindow();
  window.TeamList.AddItem("North");
  WebSiteOptions o;
  o.TeamCompare = true;
  EXPECT_EQ(BuildWebSite(o), std::vector<std::string>{});
  EXPECT_EQ(league::Settings().ProgramSetup.LeagueReportChoice, 0);
  // The window's list holds "All Teams" alone, selected, and every team shows.
  ASSERT_EQ(window.TeamList.ListCount(), 1);
  EXPECT_EQ(window.TeamList.List(0), "All Teams");
  EXPECT_EQ(window.TeamList.ListIndex(), 0);
  EXPECT_EQ(window.TeamShown[1], 1);
  EXPECT_EQ(window.TeamShown[288], 1);
  const std::vector<std::string> charts = PageLines(leagueDir / "WEBSITE" / "teamcharts.htm");
  ASSERT_GE(charts.size(), 16u);
  EXPECT_EQ(charts[9], "<BASEFONT FACE=COURIER NEW>");
  EXPECT_EQ(charts[10].substr(0, 11), std::string(11, ' '));  // the headings' line
  EXPECT_EQ(Slice(charts, 11, 2), (std::vector<std::string>{"<HR>", "<FONT COLOR=RED FACE=ARIAL>"}));
  EXPECT_TRUE(charts[13].starts_with("<H2>League Lead    3")) << charts[13];
  EXPECT_TRUE(charts[13].ends_with("  </H2>"));
  EXPECT_EQ(Slice(charts, 14, 2), (std::vector<std::string>{"</FONT>", ""}));
  EXPECT_TRUE(charts[16].starts_with("Birch      ")) << charts[16];
}

// The team charts are the league reports window's "General" grid, in the
// window's Averages or Totals, sorted by fights, most first: G 250 in 82
// games is 3.05 a game or 250 in all; fights of 250 are damage, shown 0.
TEST_F(WebSiteTest, TeamChartsFollowTheWindowsChoiceAndSortByFights) {
  league::Rules().LeagueName = "Test League";
  Put(1, "Alder", 40, 30, 5, 7, 250, 200).Fights[2] = 10;
  Put(2, "Birch", 41, 30, 5, 6, 164, 200).Fights[2] = 30;
  Put(3, "Cedar", 40, 30, 5, 7, 82, 200).Fights[2] = 250;
  league::SaveTeams();
  league::SaveScores();
  QVLEAGUEREPORTS& window = LeagueReportsWindow();
  const struct {
    int option;
    const char* alderGoals;
    const char* birchGoals;
  } cases[] = {{0, " 3.05", " 2.00"}, {1, "  250", "  164"}};
  for (const auto& c : cases) {
    window.GeneralOption[c.option].SetValue(true);
    WebSiteOptions o;
    o.TeamCompare = true;
    EXPECT_EQ(BuildWebSite(o), std::vector<std::string>{});
    const std::vector<std::string> charts = PageLines(leagueDir / "WEBSITE" / "teamcharts.htm");
    ASSERT_GE(charts.size(), 14u);
    ASSERT_TRUE(charts[11].starts_with("Birch      ")) << charts[11];
    ASSERT_TRUE(charts[12].starts_with("Alder      ")) << charts[12];
    ASSERT_TRUE(charts[13].starts_with("Cedar      ")) << charts[13];
    EXPECT_EQ(charts[11].substr(38, 5), c.birchGoals) << c.option;
    EXPECT_EQ(charts[12].substr(38, 5), c.alderGoals) << c.option;
    EXPECT_TRUE(charts[11].ends_with(std::string(6, ' ') + "30"));
    EXPECT_TRUE(charts[12].ends_with(std::string(6, ' ') + "10"));
    EXPECT_TRUE(charts[13].ends_with(std::string(7, ' ') + "0"));
    // The window's own grid holds the same table in the same order.
    EXPECT_EQ(window.Grid.TextMatrix(1, 0), "Birch");
    EXPECT_EQ(window.Grid.TextMatrix(2, 8), league::Trim(c.alderGoals));
  }
}

// Each league page is made through the report text file: after the build
// it holds the text of the last page made from it, the standings block
// leaving the report kind "STANDINGS".
TEST_F(WebSiteTest, PagesAreMadeThroughTheReportFile) {
  league::Rules().LeagueName = "Test League";
  league::Rules().GroupNames[1] = "North";
  Put(1, "Alder", 2, 1, 0, 0, 9, 5);
  Put(2, "Birch", 0, 0, 0, 0);
  league::SaveTeams();
  league::SaveScores();
  auto reportFile = [&] {
    std::vector<std::string> lines = PageLines(leagueDir / "VZ.txt");
    return lines;
  };
  league::Program().ReportKind = "DATABASE";
  WebSiteOptions o;
  o.Standings = true;
  EXPECT_EQ(BuildWebSite(o), std::vector<std::string>{});
  const std::vector<std::string> standings = reportFile();
  ASSERT_EQ(standings.size(), 6u);
  EXPECT_EQ(standings[0], "Test League Standings");
  EXPECT_EQ(standings[3], "North          W  L  T  PTS   GF  GA");
  EXPECT_EQ(league::Program().ReportKind, "STANDINGS");

  o.TeamCompare = true;
  EXPECT_EQ(BuildWebSite(o), std::vector<std::string>{});
  const std::vector<std::string> charts = reportFile();
  ASSERT_EQ(charts.size(), 3u);  // headings, Alder, the empty line after the last row
  EXPECT_EQ(charts[0].substr(0, 11), std::string(11, ' '));
  EXPECT_TRUE(charts[1].starts_with("Alder      ")) << charts[1];
  EXPECT_EQ(charts[2], "");

  o.TeamPages = true;
  EXPECT_EQ(BuildWebSite(o), std::vector<std::string>{});
  EXPECT_EQ(reportFile(), std::vector<std::string>{"Birch has not played any games."});

  // The record book goes through the file as the records report.
  league::Program().ReportKind = "DATABASE";
  WebSiteOptions records;
  records.Records = true;
  EXPECT_EQ(BuildWebSite(records), std::vector<std::string>{});
  EXPECT_EQ(reportFile().at(0), "Vantor Zareze Records");
  EXPECT_EQ(league::Program().ReportKind, "RECORDS");
}

// The index links every team in use, one with a blank name too (first, by
// its empty name); such a team gets no page of its own.
TEST_F(WebSiteTest, IndexLinksEveryTeamInUse) {
  league::Rules().LeagueName = "Test League";
  Put(1, "Alder", 0, 0, 0, 0).CoachName = "Pat Coach";
  league::TeamRecord& blank = Put(3, "", 0, 0, 0, 0);
  blank.Nickname = "Owls";
  blank.CoachName = "Lee Coach";
  league::SaveTeams();
  league::SaveScores();
  WebSiteOptions o;
  o.TeamPages = true;
  BuildWebSite(o);
  const std::vector<std::string> index = PageLines(leagueDir / "WEBSITE" / "index.htm");
  EXPECT_EQ(Slice(index, 11, 7),
            (std::vector<std::string>{std::string(14, ' ') + "<A HREF=", "teampage3.htm>  Owls  Lee Coach", "</A>",
                                      "<A HREF=", "teampage1.htm>Alder  Pat Coach", "</A>", "</PRE>"}));
  EXPECT_TRUE(fs::exists(leagueDir / "WEBSITE" / "teampage1.htm"));
  EXPECT_FALSE(fs::exists(leagueDir / "WEBSITE" / "teampage3.htm"));
}

// "Build Website" in the window: the caption stays, the hourglass is shown
// while it builds, "Website finished!" when every page was written (a
// missing box file is reported instead), then the window hides.
TEST_F(WebSiteTest, WindowBuildsAndTellsWhenItIsFinished) {
  testing_support::TestHost host;
  Put(1, "Alder", 1, 0, 0, 0);
  Put(2, "Birch", 0, 1, 0, 0);
  league::SaveTeams();
  league::SaveScores();
  QVCREATEWEBSITE& w = CreateWebSiteWindow();
  w.Show();
  EXPECT_EQ(w.GameList.ListIndex(), 0);
  EXPECT_EQ(w.GameList.List(6), "All Games");
  w.TeamPagesCheck.UserClick();
  w.Command1.UserClick();
  EXPECT_EQ(w.Caption(), "Create Website");
  EXPECT_EQ(w.MousePointer(), ui::vbDefault);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "Website finished!");
  EXPECT_EQ(host.messages[0].title, "Website finished!");
  EXPECT_FALSE(w.Visible());
  EXPECT_TRUE(fs::is_regular_file(leagueDir / "WEBSITE" / "teampage2.htm"));
  // Each team that played was loaded into slot 1; the last one stays.
  EXPECT_EQ(league::Program().CurrentTeam, 2);
  EXPECT_EQ(league::Program().SideSlot, 1);

  Played(3);
  league::SaveScores();
  w.Show();
  w.GameList.UserSelect(6);
  w.Command1.UserClick();
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[1].title, "Website");  // the boxes were never written
  ResetCreateWebSiteWindow();
}

TEST_F(WebSiteTest, RecapNamesAndMessages) {
  struct Case {
    const char* name;
    bool bare;
  } cases[] = {{"Recap-1", true}, {"../x", false}, {"a/b", false}, {"c:x", true},  {"..", false},
                {".", false},      {"ok name", true}, {"a\\b", true}, {"Jr..txt", true}, {"x\ty", false}};
  for (const Case& c : cases) EXPECT_EQ(IsBareFileName(c.name), c.bare) << c.name;

  testing_support::TestHost host;
  Put(1, "Alder", 1, 0, 0, 0);
  Put(2, "Birch", 0, 1, 0, 0);
  Played(2);
  league::SaveScores();
  // The window's first load selects the stored file type, and stores it.
  ResetGameRecapsWindow();
  league::Settings().ProgramSetup.RecapOption = 1;
  QvGameRecaps& w = GameRecapsWindow();
  host.modalScripts["QvGameRecaps"] = [&](ui::Form&) {
    EXPECT_EQ(w.FileExtLabel.Caption(), ".htm");
    league::Settings().ProgramSetup.RecapOption = 0;
    league::LoadSetupRecord();
    EXPECT_EQ(league::Settings().ProgramSetup.RecapOption, 1);
    ASSERT_EQ(w.BoxList.ListCount(), 2);
    EXPECT_EQ(w.RecapBoxNames[0], "BOX2.BOX");
    w.RecapText.SetText("ab");
    w.CreateRecapReportCommand.UserClick();
    w.RecapText.SetText("abc");
    w.CreateRecapReportCommand.UserClick();
    w.BoxList.SetSelected(0, true);
    w.CreateRecapReportCommand.UserClick();  // the box was never written
    w.ExitCommand.UserClick();
  };
  ShowGameRecaps();
  ASSERT_EQ(host.messages.size(), 3u);
  EXPECT_EQ(host.messages[0].prompt, "Please specify a recap file name!");
  EXPECT_EQ(host.messages[1].prompt, "You must select at least one game!");
  EXPECT_EQ(host.messages[1].title, "Invalid Selection!");
  EXPECT_EQ(host.messages[2].title, "Invalid File Name!");
  EXPECT_EQ(host.messages[2].prompt, "Invalid file name or missing box file! Path not required. Text file name only!");
  EXPECT_EQ(w.RecapText.Text().rfind("Recap-", 0), 0u);
  EXPECT_FALSE(fs::exists(leagueDir / "abc.htm"));
}

// The repair is made in the team table the rest of the build reads: the
// damaged team's own page, made after the standings in the same run, finds
// no games either; nothing is saved. (A damaged streak: the team loader
// leaves it to the standings block.)
TEST_F(WebSiteTest, TeamPagesAfterTheStandingsReadTheRepairedCounts) {
  league::Rules().LeagueName = "Test League";
  Put(1, "Alder", 2, 1, 0, 0, 9, 5);
  league::TeamRecord& broken = Put(2, "Broken", 7, 3, 0, 0, 30, 20);
  broken.Streak = 150;
  broken.StreakMarker = league::TeamMarker::StreakMarker;  // a streak the loader keeps
  league::SaveTeams();
  league::SaveScores();
  WebSiteOptions o;
  o.Standings = true;
  o.TeamPages = true;
  EXPECT_EQ(BuildWebSite(o), std::vector<std::string>{});
  const std::vector<std::string> page = PageLines(leagueDir / "WEBSITE" / "teampage2.htm");
  ASSERT_GE(page.size(), 12u);
  EXPECT_EQ(page[11], "Broken has not played any games.");
  EXPECT_EQ(broken.Wins, 0);
  EXPECT_EQ(broken.Losses, 0);
  EXPECT_EQ(broken.Streak, 0);
  EXPECT_EQ(broken.TeamTotals[2].Goals, 0);
  EXPECT_EQ(league::Teams().LeagueTeams[1].Wins, 2);
  // The file still holds the stored counts.
  league::LoadTeams();
  EXPECT_EQ(league::Teams().LeagueTeams[2].Wins, 7);
  EXPECT_EQ(league::Teams().LeagueTeams[2].Streak, 150);
}

}  // namespace
