// A small league's season played and posted: every team's record agrees
// across the standings, the power rankings and the standings by the last
// date; the comparison tables list every team; the web site built from the
// league has every link resolving to a page, escapes a team's name and
// declares its code page; a recap of the season's games is written. With
// ZZ_WEBSITE_DIR set the site is copied there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "played_season.h"
#include "postgame/box_file.h"
#include "postgame/post_game.h"
#include "reports/league_reports/all_stars.h"
#include "reports/league_reports/game_recaps.h"
#include "reports/league_reports/league_reports.h"
#include "reports/pipeline/report_router.h"
#include "reports/league_reports/standings.h"
#include "reports/league_reports/standings_by_date.h"
#include "reports/league_reports/team_compare.h"
#include "reports/team_reports/team_grid.h"
#include "reports/web_site/web_site.h"
#include "support/generated_league.h"
#include "support/test_host.h"
#include "tools/leaguebuilder/league_builder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class LeagueReportsSeasonTest : public app_tests::PlayedSmallLeagueTest {
 protected:
  testing_support::TestHost host;
};

TEST_F(LeagueReportsSeasonTest, RecordsAgreeAcrossStandingsPowerRankingsAndStandingsByDate) {
  const league::ScheduleState& s = league::ScheduleTables();
  ASSERT_GT(s.PlayedGamesCount, 0);
  const reports::TeamTable& teams = league::Teams().LeagueTeams;
  const reports::StandingsTable table = reports::ComputeStandings(teams, {}, false);
  const std::vector<reports::PowerPlace> places = reports::DisplayPowerRankings(true);
  const league::GameRecord& last = s.PlayedGames[s.PlayedGamesCount];
  reports::CountedGames counted;
  const auto asOf = reports::StandingsAsOf(reports::StandingsPeriod::Date, last.Month, last.Day, counted);
  int decided = 0;
  for (const reports::StandingsRow& row : table.Rows) {
    const league::TeamRecord& r = teams[row.Team];
    const league::TeamRecord& d = (*asOf)[row.Team];
    SCOPED_TRACE(league::Trim(r.City.str()));
    EXPECT_EQ(row.Wins, r.Wins);
    EXPECT_EQ(row.Losses, r.Losses);
    EXPECT_EQ(row.OvertimeLosses, r.OvertimeLosses);
    EXPECT_EQ(d.Wins, r.Wins);
    EXPECT_EQ(d.Losses, r.Losses);
    EXPECT_EQ(d.Ties, r.Ties);
    EXPECT_EQ(d.OvertimeLosses, r.OvertimeLosses);
    EXPECT_EQ(d.HomeWins, r.HomeWins);
    EXPECT_EQ(d.TeamTotals[2].Goals, r.TeamTotals[2].Goals);
    EXPECT_EQ(d.OpponentTotals[2].Goals, r.OpponentTotals[2].Goals);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(d.RecentResults[k].str(), r.RecentResults[k].str()) << k;
    const auto place = std::find_if(places.begin(), places.end(), [&](const auto& p) { return p.Team == row.Team; });
    ASSERT_NE(place, places.end());
    EXPECT_EQ(league::Trim(place->Record), std::to_string(r.Wins) + "-" + std::to_string(r.Losses));
    decided += row.ExtraTimeWins;
  }
  EXPECT_EQ(table.Rows.size(), 4u);
  // The standings by date show the same lines as the standings.
  EXPECT_EQ(reports::StandingsDivisionLines(*asOf, counted, ""), reports::StandingsDivisionLines(teams, {}, ""));
  // Extra-time wins are counted from the results the season posted.
  int extra = 0;
  for (int k = 1; k <= s.PlayedGamesCount; ++k) extra += s.PlayedGames[k].Decision != 0;
  EXPECT_EQ(decided, extra);

  // The comparison tables list every team that played.
  const std::vector<char> all(league::MaxTeams + 1, 1);
  for (auto kind : {reports::CompareKind::General, reports::CompareKind::Goals, reports::CompareKind::Penalties})
    EXPECT_EQ(reports::BuildCompareTable(kind, teams, all, false).Rows.size(), 4u);
  // The quick league report opens with these standings and rankings.
  reports::InstallStandingsLinks();
  const auto quick = reports::QuickLeagueReportLines();
  reports::LeagueReportsLinks() = {};
  ASSERT_FALSE(quick.empty());
  EXPECT_EQ(quick[0], reports::StandingsDivisionLines(teams, {}, "")[0]);
  EXPECT_NE(std::find(quick.begin(), quick.end(), "  Power Rankings"), quick.end());
  // The all-stars and the MVP standings rate the season's players.
  EXPECT_GT(reports::LeagueMVP()[1].Score, 0);
  EXPECT_GT(reports::AllStarTeams().Slots[6][1].Score, 0);
}

TEST_F(LeagueReportsSeasonTest, WebSiteLinksResolveAndTextIsEscaped) {
  league::TeamRecord& first = league::Teams().LeagueTeams[1];
  ASSERT_EQ(first.InUse, 1);
  first.City = "<b>&x";
  // A team page names the team's logo by its stored name, quoted.
  league::TeamRecord& second = league::Teams().LeagueTeams[2];
  ASSERT_EQ(second.InUse, 1);
  second.LogoFile = "Second Logo.jpg";
  league::SaveTeams();
  reports::WebSiteOptions o;
  o.Standings = o.TeamPages = o.Records = o.TeamCompare = true;
  o.GameList = 6;
  const std::vector<std::string> errors = reports::BuildWebSite(o);
  EXPECT_EQ(errors, std::vector<std::string>{});
  const fs::path site = leagueDir / "WEBSITE";
  const std::string index = ReadAll(site / "index.htm");
  EXPECT_TRUE(index.starts_with("<htmL>\r\n<HEAD>\r\n<TITLE>"));
  EXPECT_NE(index.find("&lt;b&gt;&amp;x"), std::string::npos);
  EXPECT_EQ(index.find("<b>&x"), std::string::npos);
  EXPECT_NE(index.find(" Standings"), std::string::npos);
  std::set<std::string> pages;
  int links = 0, boxLinks = 0;
  // A link's target stands at the start of the line after "<A HREF=".
  const std::regex href("<A HREF=\r\n([^>\r]*)>");
  for (const auto& e : fs::directory_iterator(site)) {
    if (e.path().extension() != ".htm") continue;
    const std::string text = ReadAll(e.path());
    pages.insert(e.path().filename().string());
    EXPECT_TRUE(text.ends_with("</HEAD>\r\n</htmL>\r\n")) << e.path();
    EXPECT_EQ(text.find("<b>&x"), std::string::npos) << e.path();
    for (auto m = std::sregex_iterator(text.begin(), text.end(), href); m != std::sregex_iterator(); ++m) {
      ++links;
      const std::string target = (*m)[1].str();
      boxLinks += target.starts_with("box");
      EXPECT_TRUE(fs::is_regular_file(site / target)) << e.path().filename() << " links " << target;
    }
  }
  EXPECT_EQ(boxLinks, league::ScheduleTables().PlayedGamesCount);
  EXPECT_GE(links, boxLinks + 4 + 2);
  EXPECT_TRUE(pages.count("teampage1.htm"));
  EXPECT_NE(ReadAll(site / "teampage2.htm").find("<IMG SRC=\"Second Logo.jpg\" Align = RIGHT HEIGHT = 100>"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(site / "Second Logo.jpg"));
  EXPECT_NE(ReadAll(site / "teampage1.htm").find(" PROD"), std::string::npos);
  EXPECT_NE(ReadAll(site / "box1.htm").find("Scoring Summary"), std::string::npos);

  // With ZZ_WEBSITE_DIR set the site is kept there to be looked at.
  if (const char* keep = std::getenv("ZZ_WEBSITE_DIR"))
    fs::copy(site, keep, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  // A real browser draws the index when one is installed.
  if (std::system("command -v chromium >/dev/null 2>&1") == 0) {
    const fs::path shot = leagueDir / "index.png";
    std::string url = "file://" + (site / "index.htm").string();
    for (std::size_t at; (at = url.find(' ')) != std::string::npos;) url.replace(at, 1, "%20");
    const std::string cmd = "chromium --headless --no-sandbox --disable-gpu '--screenshot=" + shot.string() + "' '" +
                            url + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_GT(fs::file_size(shot), 1000u);
  }
}

TEST_F(LeagueReportsSeasonTest, RecapOfTheSeasonsFirstGames) {
  const league::ScheduleState& s = league::ScheduleTables();
  std::vector<std::string> boxes{league::Trim(s.PlayedGames[1].BoxFile.str()),
                                 league::Trim(s.PlayedGames[2].BoxFile.str())};
  std::vector<std::string> lines;
  std::string error;
  reports::RecapChoice choice;
  choice.Stars = choice.Goals = true;
  ASSERT_TRUE(reports::RecapLines(boxes, choice, lines, error)) << error;
  EXPECT_EQ(lines[1], std::string(132, '_'));
  EXPECT_NE(
      std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("Scoring Summary"); }),
      lines.end());
  // As a page: the six head lines, the same text, then the two closing tags.
  std::vector<std::string> page;
  choice.Html = true;
  ASSERT_TRUE(reports::RecapLines(boxes, choice, page, error)) << error;
  ASSERT_EQ(page.size(), lines.size() + 8);
  const std::vector<std::string> head{"<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>", "</HEAD>", "<BODY>", "<PRE>"};
  EXPECT_EQ(std::vector<std::string>(page.begin(), page.begin() + 6), head);
  EXPECT_EQ(page[6], "");
  EXPECT_EQ(page[7], std::string(132, '_'));
  EXPECT_EQ(page[page.size() - 2], "</BODY>");
  EXPECT_EQ(page.back(), "</HTML>");
  choice.Html = false;
  EXPECT_FALSE(reports::RecapLines({"BOX999.BOX"}, choice, lines, error));
  EXPECT_FALSE(error.empty());
}

// The scoring section runs from line 6 and stops after the line two above
// one beginning "PENALTY"; without one it writes lines 6 to 65. The box
// section runs from line 7 and stops after "GAME MVP"; with "Box" ticked
// the goals are not written again.
TEST_F(LeagueReportsSeasonTest, RecapScoringAndBoxSections) {
  const league::ScheduleState& s = league::ScheduleTables();
  std::string error;
  std::optional<postgame::BoxFile> box = postgame::ReadBoxFile(league::Trim(s.PlayedGames[1].BoxFile.str()), error);
  ASSERT_TRUE(box) << error;
  auto write = [&](const std::vector<std::string>& text) {
    postgame::BoxScoreHead& h = box->Score.Head;
    for (int k = 1; k <= 150; ++k) h.BoxText[k] = k <= static_cast<int>(text.size()) ? text[k - 1] : "";
    h.BoxTextCount = static_cast<league::Integer>(text.size());
    postgame::WriteBoxFile("BOX9001.BOX", *box);
  };
  const std::vector<std::string> text{"Head 1", "Head 2", "Head 3", "Head 4", "Head 5", "", "Scoring Summary",
                                      "goal 1", "goal 2", "", "Penalty Summary", "pen 1", "  Game MVP: Abe", "after"};
  auto full = [](const std::string& l) { return l + std::string(115 - l.size(), ' '); };
  auto section = [&](const reports::RecapChoice& choice) {
    std::vector<std::string> lines;
    EXPECT_TRUE(reports::RecapLines({"BOX9001.BOX"}, choice, lines, error)) << error;
    // The empty line and rule, lines 1 to 5, an empty line; the rule and an empty line at the end.
    if (lines.size() < 10) return std::vector<std::string>{};
    return std::vector<std::string>(lines.begin() + 8, lines.end() - 2);
  };
  write(text);
  reports::RecapChoice goals;
  goals.Goals = true;
  EXPECT_EQ(section(goals), (std::vector<std::string>{full(""), full("Scoring Summary"), full("goal 1"), full("goal 2")}));
  reports::RecapChoice boxed = goals;
  boxed.Box = true;
  std::vector<std::string> seven;
  for (int k = 7; k <= 13; ++k) seven.push_back(full(text[k - 1]));
  EXPECT_EQ(section(boxed), seven);
  // No "PENALTY" line: lines 6 to 65; no "GAME MVP" line: every line from 7.
  std::vector<std::string> plain(text.begin(), text.begin() + 10);
  write(plain);
  EXPECT_EQ(section(goals).size(), 60u);
  EXPECT_EQ(section(boxed).size(), 4u);
}

// Every played game's recap stars are the three star texts of its schedule
// entry, found by the box's teams, day and final score (a shootout's winner
// one goal more than the box counts). A later entry alike in all of these
// but its month does not lend its stars to the game.
TEST_F(LeagueReportsSeasonTest, RecapStarsComeFromTheGamesScheduleEntry) {
  league::ScheduleState& s = league::ScheduleTables();
  ASSERT_GT(s.PlayedGamesCount, 0);
  auto entryOf = [&](const std::string& box) -> league::GameRecord* {
    for (int k = 1; k <= s.ScheduleCount; ++k)
      if (league::Trim(s.Schedule[k].BoxFile.str()) == box) return &s.Schedule[k];
    return nullptr;
  };
  reports::RecapChoice choice;
  choice.Stars = true;
  for (int g = 1; g <= s.PlayedGamesCount; ++g) {
    const std::string box = league::Trim(s.PlayedGames[g].BoxFile.str());
    const league::GameRecord* entry = entryOf(box);
    ASSERT_NE(entry, nullptr) << box;
    std::vector<std::string> lines;
    std::string error;
    ASSERT_TRUE(reports::RecapLines({box}, choice, lines, error)) << error;
    // The empty line and rule, box lines 1 to 5, an empty line, the stars.
    ASSERT_GE(lines.size(), 11u) << box;
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(lines[7 + k], entry->Stars[k].str()) << box << " star " << k;
  }

  // A shootout: the box counts 2-2, the results 3-2 for the winner.
  {
    std::string error;
    std::optional<postgame::BoxFile> shootout = postgame::ReadBoxFile(league::Trim(s.PlayedGames[2].BoxFile.str()), error);
    ASSERT_TRUE(shootout) << error;
    postgame::BoxScoreHead& h = shootout->Score.Head;
    h.Goals[1] = h.Goals[2] = 2;
    h.ShootoutTurn = 4;
    h.GoalieWinCredit = 1;
    postgame::WriteBoxFile("BOX9000.BOX", *shootout);
    league::GameRecord entry = *entryOf(league::Trim(s.PlayedGames[2].BoxFile.str()));
    entry.Goals[1] = 3, entry.Goals[2] = 2;
    entry.Stars[1] = "Shootout star";
    entry.BoxFile = "";
    s.Schedule[++s.ScheduleCount] = entry;
    std::vector<std::string> lines;
    ASSERT_TRUE(reports::RecapLines({"BOX9000.BOX"}, choice, lines, error)) << error;
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[8], "Shootout star" + std::string(12, ' '));  // its full 25 characters
  }

  const std::string box = league::Trim(s.PlayedGames[1].BoxFile.str());
  league::GameRecord other = *entryOf(box);
  other.Month = static_cast<league::Byte>(other.Month % 12 + 1);
  other.Stars[1] = "Another game's star";
  other.BoxFile = "";
  s.Schedule[++s.ScheduleCount] = other;
  std::vector<std::string> lines;
  std::string error;
  ASSERT_TRUE(reports::RecapLines({box}, choice, lines, error)) << error;
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[8], entryOf(box)->Stars[1].str());
  // Neither entry in the box's month: the month is not compared, and the
  // later entry's stars are written.
  entryOf(box)->Month = other.Month;
  ASSERT_TRUE(reports::RecapLines({box}, choice, lines, error)) << error;
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[8], "Another game's star" + std::string(6, ' '));
}

}  // namespace
