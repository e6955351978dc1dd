// The all-star folder of a small league's played season: East and West teams
// of the two divisions' best players, each read from the players file at
// his record number and renumbered in order; the season's files untouched;
// an existing folder kept on No. The playoff module's making on the main
// window's mode label.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/main_window/linked_windows.h"
#include "app/main_window/main_menu.h"
#include "app/startup.h"
#include "league/player_record.h"
#include "league/playoff_file.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "league/ticker_file.h"
#include "leaguesetup/league_utilities.h"
#include "played_season.h"
#include "postgame/post_game.h"
#include "reports/league_reports/standings.h"
#include "reports/pipeline/report_router.h"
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

// The handlers that know a main window go with it.
void ForgetWindowLinks() {
  using app::Link;
  for (Link l :
       {Link::AssignLogos,         Link::AssignRinks,         Link::CleanLeagueFolder, Link::CleanMediaFolders,
        Link::CreateAllStarFolder, Link::CreatePlayoffFolder, Link::QVDRAFTFORM,       Link::QVDRAFTGENERALMANAGERS,
        Link::QVDRAFTORDER,        Link::QVERAFORM,           Link::QVINSTALLFORM,     Link::QVMODIFYTEAM,
        Link::QVMOVETEAM,          Link::QVRULESFORM,         Link::QVSETUPFORM,       Link::QVTEAMORG,
        Link::QvDraftEligibility,  Link::ReinstallLogos,      Link::ReinstallRinks,    Link::ReinstallSounds,
        Link::SwitchToPlayoffs})
    app::SetLinkHandler(l, {});
}

class AllStarSeasonTest : public testing_support::GeneratedLeagueTest {
 protected:
  testing_support::TestHost host;
  fs::path season;

  void ShapeSmallLeague(tools::LeagueOptions& options) const override {
    options.Teams = 4;
    options.Divisions = 2;
    options.ScheduleGames = 8;
  }
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    postgame::InstallGameEnd();
    reports::SetStatReport([] {});
    ASSERT_NO_FATAL_FAILURE(app_tests::PlayScheduledSeason(7315));
    league::LoadTeams();
    league::LoadScores();
    season = league::ToPath(league::Program().LeagueFolder);
  }
  void TearDown() override {
    reports::SetStatReport(nullptr);
    postgame::UninstallGameEnd();
    GeneratedLeagueTest::TearDown();
  }
};

TEST_F(AllStarSeasonTest, BuildsEastAndWestFromTheSeasonAndKeepsAnOldFolderOnNo) {
  ASSERT_EQ(leaguesetup::AllStarRefusal(), "");
  const std::string seasonPlayers = ReadAll(season / league::PlayersFileName);
  const std::string seasonTeams = ReadAll(season / league::TeamsFileName);
  std::set<int> divisions;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::Teams().LeagueTeams[t].InUse == 1) divisions.insert(league::TeamBlockOf(t));
  ASSERT_EQ(divisions.size(), 2u);
  const int split = leaguesetup::AllStarSplitDivision(divisions);
  // Each side's coach is that of its team with most points (a side whose
  // best is shared is not checked); the year is that of team slot 1.
  std::string coach[3];
  int best[3] = {-1, -1, -1};
  for (int t = 1; t <= league::MaxTeams; ++t) {
    const league::TeamRecord& r = league::Teams().LeagueTeams[t];
    if (r.InUse != 1) continue;
    const int side = leaguesetup::AllStarSideOf(t, split);
    const int points = reports::StandingsPoints(r.Wins, r.Ties, r.OvertimeLosses, 0);
    if (points > best[side]) {
      best[side] = points;
      coach[side] = r.CoachName.str();
    } else if (points == best[side]) {
      coach[side] = "?";
    }
  }
  const int seasonYear = league::Teams().LeagueTeams[1].SeasonYear;

  host.answers = {ui::vbYes};
  leaguesetup::CreateAllStarFolderCommand();
  const fs::path allStar = season.string() + "-All-Star";
  ASSERT_EQ(fs::path(league::Program().LeagueFolder), allStar)
      << (host.messages.empty() ? "" : host.messages.back().prompt);
  EXPECT_EQ(ReadAll(season / league::PlayersFileName), seasonPlayers);
  EXPECT_EQ(ReadAll(season / league::TeamsFileName), seasonTeams);
  for (const char* empty : {league::ResultsFileName, league::TickerFileName, league::PlayoffFileName})
    EXPECT_EQ(fs::file_size(allStar / empty), 0u) << empty;

  // The active league is now the all-star league: two teams, one group.
  const league::TeamsState& teams = league::Teams();
  EXPECT_EQ(teams.LeagueTeams[1].City.str().substr(0, 4), "East");
  EXPECT_EQ(teams.LeagueTeams[2].City.str().substr(0, 4), "West");
  EXPECT_EQ(teams.LeagueTeams[1].HomeBackColor, 255);
  EXPECT_EQ(teams.LeagueTeams[2].HomeBackColor, 16711680);
  EXPECT_EQ(teams.LeagueTeams[3].InUse, 0);
  for (int side = 1; side <= 2; ++side) {
    const league::TeamRecord& r = teams.LeagueTeams[side];
    EXPECT_EQ(league::Trim(r.Abbrev.str()), side == 1 ? "E" : "W");
    EXPECT_EQ(league::Trim(r.Nickname.str()), side == 1 ? "East" : "West");
    EXPECT_EQ(r.HomeForeColor, 16777215);
    EXPECT_EQ(r.SeasonYear, seasonYear);
    if (coach[side] != "?") EXPECT_EQ(r.CoachName.str(), coach[side]) << side;
  }
  EXPECT_EQ(league::Trim(league::Rules().GroupNames[1].str()), "All-Stars");
  {
    // Stored blank (the loader shows blank groups under default names).
    league::RecordFile rules(allStar / league::kRulesFileName, league::kRulesRecordLength);
    EXPECT_EQ(league::Trim(rules.Get<league::RulesRecord>(1).GroupNames[2].str()), "");
  }

  // Each all-star is his season record at the number the season's file gives
  // him, with his new team and number: East first, numbers 1, 2, 3 ...
  league::RecordFile seasonFile(season / league::PlayersFileName, league::PlayerRecordLength);
  league::RecordFile file(allStar / league::PlayersFileName, league::PlayerRecordLength);
  const long count = file.Count(0.5);
  ASSERT_GE(count, 10);
  ASSERT_LE(count, 42);
  int lastSide = 1, onRoster[3] = {};
  for (long n = 1; n <= count; ++n) {
    const league::PlayerRecord p = file.Get<league::PlayerRecord>(n);
    EXPECT_EQ(p.PlayerNumber, n);
    ASSERT_TRUE(p.TeamCode == 1 || p.TeamCode == 2);
    EXPECT_GE(p.TeamCode, lastSide);
    lastSide = p.TeamCode;
    EXPECT_EQ(teams.LeagueTeams[p.TeamCode].RosterPlayers[++onRoster[p.TeamCode]], n);
    EXPECT_EQ(p.ForwardLinePositions[1] + p.DefensePairPositions[1] + p.DepthGoalie, 0);
    bool found = false;
    for (long s = 1; s <= seasonFile.Count(0.5) && !found; ++s) {
      const league::PlayerRecord o = seasonFile.Get<league::PlayerRecord>(s);
      if (o.FirstName.str() != p.FirstName.str() || o.LastName.str() != p.LastName.str()) continue;
      found = true;
      EXPECT_EQ(o.PlayerNumber, s);
      EXPECT_EQ(leaguesetup::AllStarSideOf(o.TeamCode, split), p.TeamCode) << league::Trim(p.LastName.str());
    }
    EXPECT_TRUE(found) << league::Trim(p.LastName.str());
  }
  EXPECT_GT(onRoster[1], 0);
  EXPECT_GT(onRoster[2], 0);
  file.Close();

  // Inside the all-star league the command refuses.
  EXPECT_NE(leaguesetup::AllStarRefusal(), "");

  // From the season again: the folder exists; No makes it active unchanged.
  ASSERT_TRUE(league::SetLeagueFolder(season.string()));
  league::SaveSetup();
  league::LoadTeams();
  league::LoadRules();
  const std::string allStarPlayers = ReadAll(allStar / league::PlayersFileName);
  std::ofstream(allStar / league::ResultsFileName, std::ios::binary) << "kept";
  host.messages.clear();
  host.answers = {ui::vbYes, ui::vbNo};
  leaguesetup::CreateAllStarFolderCommand();
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[1].prompt, "An All-Star folder already exists for this league. Overwrite?");
  EXPECT_EQ(fs::path(league::Program().LeagueFolder), allStar);
  EXPECT_EQ(ReadAll(allStar / league::ResultsFileName), "kept");
  EXPECT_EQ(ReadAll(allStar / league::PlayersFileName), allStarPlayers);
}

TEST_F(AllStarSeasonTest, AFileInTheFoldersPlaceIsACreationErrorNotAnOverwrite) {
  const fs::path allStar = season.string() + "-All-Star";
  std::ofstream(allStar) << "in the way";
  host.answers = {ui::vbYes};
  leaguesetup::CreateAllStarFolderCommand();
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_NE(host.messages[1].prompt.find("could not be created"), std::string::npos) << host.messages[1].prompt;
  EXPECT_EQ(fs::path(league::Program().LeagueFolder), season);
  EXPECT_EQ(ReadAll(allStar), "in the way");
}

// Through the main window's menu, as a person does it: the command makes
// the all-star folder the active league; the Seasons box, refilled with the
// news, keeps the text it showed.
TEST_F(AllStarSeasonTest, TheMenuCommandMakesTheAllStarFolderTheActiveLeague) {
  app::QVMAINMENU window;
  app::InstallLeagueUtilityLinks(window);
  window.SetOpeningSeasonList();
  EXPECT_EQ(window.OpeningSeasonList.Text(), season.filename().string());
  host.answers = {ui::vbYes};
  window.CreateAllStarFolder.UserClick();
  const fs::path allStar = season.string() + "-All-Star";
  EXPECT_EQ(fs::path(league::Program().LeagueFolder), allStar)
      << (host.messages.empty() ? "" : host.messages.back().prompt);
  EXPECT_EQ(window.OpeningSeasonList.Text(), season.filename().string());
  ForgetWindowLinks();
}

}  // namespace

namespace {

TEST_F(AllStarSeasonTest, ThePlayoffModulesMakingShowsOnTheModeLabelInRed) {
  app::QVMAINMENU window;
  app::InstallLeagueUtilityLinks(window);
  EXPECT_EQ(window.SeasonModeLabel.ToolTipText(), " Click to toggle between regular season and playoff module. ");
  window.SeasonModeLabel.SetBackColor(0);
  // Made without the opening screen's repaint after it: the label keeps the
  // last step's caption.
  ASSERT_TRUE(leaguesetup::CreatePlayoffModule()) << (host.messages.empty() ? "" : host.messages.back().prompt);
  EXPECT_EQ(window.SeasonModeLabel.Caption(), "Creating Playoffs....");
  EXPECT_EQ(window.SeasonModeLabel.BackColor(), 255);
  ForgetWindowLinks();
}

// A click on the mode label goes to the playoff module, offering to create
// it when there is none, and a second click back to the season.
TEST_F(AllStarSeasonTest, TheModeLabelTogglesBetweenTheSeasonAndItsModule) {
  app::QVMAINMENU window;
  app::InstallLeagueUtilityLinks(window);
  const fs::path module = season.string() + "-Playoffs";
  host.answers = {ui::vbYes, ui::vbYes};  // unplayed games, if any; then create it
  window.SeasonModeLabel.UserClick();
  ASSERT_EQ(fs::path(league::Program().LeagueFolder), module)
      << (host.messages.empty() ? "" : host.messages.back().prompt);
  EXPECT_TRUE(std::any_of(host.messages.begin(), host.messages.end(), [](const auto& m) {
    return m.prompt == "A playoff module does not exist for this league. Create it now?";
  }));
  EXPECT_EQ(league::Rules().LeagueState, 1);
  host.messages.clear();
  window.SeasonModeLabel.UserClick();
  EXPECT_EQ(fs::path(league::Program().LeagueFolder), season);
  EXPECT_EQ(league::Rules().LeagueState, 0);
  EXPECT_TRUE(host.messages.empty());
  ForgetWindowLinks();
}

}  // namespace
