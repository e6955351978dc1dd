#include "reports/web_site/web_site.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "reports/league_reports/game_recaps.h"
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

TEST_F(WebSiteTest, StandingsBlockByWinPercentageShowsDamagedCountsAsNone) {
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
  EXPECT_EQ(bad.Ties, 150);  // kept as stored
  EXPECT_EQ(bad.TeamTotals[2].Goals, 30);
}

TEST_F(WebSiteTest, IndexWithoutChoicesAndWithTheLastTenGames) {
  league::Rules().LeagueName = "  Test League ";
  Put(1, "Alder", 1, 0, 0, 0);
  Put(2, "Birch", 0, 1, 0, 0);
  league::SaveTeams();
  league::SaveScores();
  EXPECT_EQ(BuildWebSite({}), std::vector<std::string>{});
  const std::string bare = ReadAll(leagueDir / "WEBSITE" / "index.htm");
  EXPECT_NE(bare.find("<title>Test League</title>"), std::string::npos);
  EXPECT_NE(bare.find("\r\n" + std::string(14, ' ') + "\r\n"), std::string::npos);
  EXPECT_NE(bare.find("           Last Updated:"), std::string::npos);
  EXPECT_EQ(bare.find("<a "), std::string::npos);

  Played(25);
  league::SaveScores();
  WebSiteOptions o;
  o.GameList = 1;
  const std::vector<std::string> errors = BuildWebSite(o);
  EXPECT_EQ(errors.size(), 10u);  // the boxes were never written: "not available" pages
  const std::string index = ReadAll(leagueDir / "WEBSITE" / "index.htm");
  EXPECT_NE(index.find("<a href=\"box25.htm\">Alder 0 Birch 2</a>"), std::string::npos);
  EXPECT_LT(index.find("box25.htm"), index.find("box16.htm"));
  EXPECT_EQ(index.find("box15.htm"), std::string::npos);
  EXPECT_NE(ReadAll(leagueDir / "WEBSITE" / "box16.htm").find("not available"), std::string::npos);
}

// "Build Website" in the window: the caption counts the pages as they are
// written and is put back at the end; the count is every page built.
TEST_F(WebSiteTest, WindowShowsThePagesAsTheyAreWritten) {
  testing_support::TestHost host;
  Put(1, "Alder", 1, 0, 0, 0);
  Put(2, "Birch", 0, 1, 0, 0);
  league::SaveTeams();
  Played(3);
  league::SaveScores();
  WebSiteOptions o;
  o.TeamPages = true;
  o.GameList = 6;
  EXPECT_EQ(WebSitePageCount(o), 1 + 2 + 3);
  std::vector<std::pair<int, int>> heard;
  BuildWebSite(o, [&](int done, int total) { heard.emplace_back(done, total); });
  ASSERT_EQ(heard.size(), 6u);
  EXPECT_EQ(heard.front(), std::make_pair(1, 6));
  EXPECT_EQ(heard.back(), std::make_pair(6, 6));

  QVCREATEWEBSITE& w = CreateWebSiteWindow();
  w.Show();
  w.TeamPagesCheck.UserClick();
  w.GameList.UserSelect(6);
  const int before = host.refreshes;
  w.Command1.UserClick();
  EXPECT_GE(host.refreshes - before, 6);  // the window drawn again at each page
  EXPECT_EQ(w.Caption(), "Create Website");
  EXPECT_TRUE(w.Command1.Enabled());
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.back().title, "Website");  // the boxes were never written
  ResetCreateWebSiteWindow();
}

TEST_F(WebSiteTest, RecapNamesAndMessages) {
  struct Case {
    const char* name;
    bool bare;
  } cases[] = {{"Recap-1", true}, {"../x", false}, {"a/b", false}, {"c:x", false}, {"..", false}, {"ok name", true}};
  for (const Case& c : cases) EXPECT_EQ(IsBareFileName(c.name), c.bare) << c.name;

  testing_support::TestHost host;
  Put(1, "Alder", 1, 0, 0, 0);
  Put(2, "Birch", 0, 1, 0, 0);
  Played(2);
  league::SaveScores();
  QvGameRecaps& w = GameRecapsWindow();
  host.modalScripts["QvGameRecaps"] = [&](ui::Form&) {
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
  EXPECT_FALSE(fs::exists(leagueDir / "abc.txt"));
}

}  // namespace
