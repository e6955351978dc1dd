// A small league's season played and posted: every game's box opens in the
// report viewer through the router and every section button draws, the
// league's text reports read what the season posted, and nothing of the
// league folder but the report text file changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>

#include "app/season_runner/season_runner.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "played_season.h"
#include "postgame/box_load.h"
#include "postgame/post_game.h"
#include "reports/league_reports/league_reports.h"
#include "reports/pipeline/report_router.h"
#include "reports/pipeline/report_state.h"
#include "reports/pipeline/report_viewer.h"
#include "season/schedule/schedule_order.h"
#include "support/generated_league.h"
#include "support/test_host.h"
#include "tools/leaguebuilder/league_builder.h"

namespace {

namespace fs = std::filesystem;

// The league's files but the report text file and the store's journal
// (which a later open settles), by name.
std::map<std::string, std::vector<league::Byte>> FolderBytes(const fs::path& folder) {
  std::map<std::string, std::vector<league::Byte>> files;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (e.is_regular_file() && name != "VZ.txt" && name != "Folder.jnl~")
      files[name] = testing_support::ReadFileBytes(e.path());
  }
  return files;
}

// Names of the files added, removed or changed.
std::vector<std::string> Changed(const std::map<std::string, std::vector<league::Byte>>& a,
                                 const std::map<std::string, std::vector<league::Byte>>& b) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : a)
    if (!b.count(name) || b.at(name) != bytes) names.push_back(name);
  for (const auto& [name, bytes] : b)
    if (!a.count(name)) names.push_back(name);
  return names;
}

class ReportViewerSeasonTest : public testing_support::GeneratedLeagueTest {
 protected:
  testing_support::TestHost host;

  void ShapeSmallLeague(tools::LeagueOptions& options) const override {
    options.Teams = 4;
    options.ScheduleGames = 6;
  }
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    postgame::InstallGameEnd();
  }
  void TearDown() override {
    postgame::UninstallGameEnd();
    GeneratedLeagueTest::TearDown();
  }

  void PlaySeason() { ASSERT_NO_FATAL_FAILURE(app_tests::PlayScheduledSeason(2021)); }
};

TEST_F(ReportViewerSeasonTest, EveryBoxOfAPlayedSeasonOpensInTheViewerAndChangesNothing) {
  PlaySeason();
  league::LoadScores();
  const league::ScheduleState& s = league::ScheduleTables();
  ASSERT_GT(s.PlayedGamesCount, 0);
  league::Settings().ProgramSetup.BoxOutputMode = 0;
  league::Settings().ProgramSetup.ReportFontSize = 12;

  league::ProgramState& p = league::Program();
  p.CurrentTeam = 3;
  p.SideSlot = 1;
  p.GameTeam = {0, 2, 4};
  const auto before = FolderBytes(leagueDir);

  int shown = 0;
  host.modalScripts["QVSTATREPORT"] = [&](ui::Form& f) {
    auto& v = static_cast<reports::QVSTATREPORT&>(f);
    ++shown;
    EXPECT_TRUE(v.Box.has_value()) << v.BoxError;
    EXPECT_EQ(reports::Reports().ReportWordA, 1);
    for (int side : {1, 2}) EXPECT_TRUE(league::IsTeamNumber(v.BoxTeam[side]));
    EXPECT_TRUE(v.HeadlineLabel.Visible());
    for (int k = 1; k <= reports::kBoxButtons; ++k) v.BoxButton[k].UserClick();
    EXPECT_GT(v.BoxLabelCount, 0);
    v.EXITCommand.UserClick();
  };
  for (int k = 1; k <= s.PlayedGamesCount; ++k) {
    const std::string box = league::Trim(s.PlayedGames[k].BoxFile.str());
    ASSERT_FALSE(box.empty());
    std::string error;
    const std::vector<std::string> lines = postgame::BoxReportLines(box, error);
    ASSERT_TRUE(error.empty()) << box << ": " << error;
    p.BoxFileName = box;
    reports::PublishReport(lines, "BOX");
  }
  EXPECT_EQ(shown, s.PlayedGamesCount);
  EXPECT_EQ(p.CurrentTeam, 3);
  EXPECT_EQ(p.SideSlot, 1);
  EXPECT_EQ(p.GameTeam, (std::array<int, 3>{0, 2, 4}));
  // The setup file lies in the program folder; the league's files are as found.
  EXPECT_EQ(Changed(before, FolderBytes(leagueDir)), std::vector<std::string>{});

  // The season's reports: its top performances and team against team.
  const auto top = reports::TopPerformancesLines();
  ASSERT_GT(top.size(), 3u);
  EXPECT_NE(league::Trim(top[2]), "");  // the best points game of the season
  const auto vs = reports::TeamVsTeamLines();
  const std::regex won(R"((^|\s)[1-9][0-9]*-[0-9])");
  EXPECT_TRUE(std::any_of(vs.begin() + 1, vs.end(), [&](const std::string& l) { return std::regex_search(l, won); }));

  // In the viewer each line shows in its row from its first character.
  league::Settings().ProgramSetup.ReportOutputMode = 0;
  bool viewed = false;
  host.modalScripts["QVSTATREPORT"] = [&](ui::Form& f) {
    auto& v = static_cast<reports::QVSTATREPORT&>(f);
    viewed = true;
    for (int row = 2; row <= std::min<int>(100, static_cast<int>(vs.size()) + 1); ++row)
      EXPECT_EQ(league::RTrim(v.StatLabel[row].Caption()), league::RTrim(" " + vs[row - 2].substr(0, 250))) << row;
    v.EXITCommand.UserClick();
  };
  reports::PublishReport(vs, "POWER");
  EXPECT_TRUE(viewed);
}

}  // namespace
