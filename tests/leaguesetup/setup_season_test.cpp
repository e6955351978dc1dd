// The league set-up windows on a small generated league: a team created in
// team organisation, the rules edited (Cancel undoes, Save keeps) and a game
// played on them; deletion refused after any result and releasing the
// players; the season folder choice; the playoff module and the switch; the
// picture names and the clean-ups.
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>

#include "app/season_runner/season_runner.h"
#include "app/startup.h"
#include "league/dice.h"
#include "league/era_file.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "leaguesetup/era_window.h"
#include "leaguesetup/league_folders.h"
#include "leaguesetup/league_tools.h"
#include "leaguesetup/league_utilities.h"
#include "leaguesetup/rules_window.h"
#include "leaguesetup/season_install.h"
#include "leaguesetup/setup_form.h"
#include "leaguesetup/setup_links.h"
#include "leaguesetup/team_org.h"
#include "postgame/post_game.h"
#include "season/schedule/schedule_order.h"
#include "support/generated_league.h"
#include "support/test_host.h"
#include "tools/leaguebuilder/league_builder.h"

namespace {

namespace fs = std::filesystem;
using namespace leaguesetup;

class SetupSeasonTest : public testing_support::GeneratedLeagueTest {
 protected:
  void ShapeSmallLeague(tools::LeagueOptions& options) const override { options.Divisions = 2; }
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    // The media folders as the main window makes them at start.
    app::CreateDataRootTree();
    app::SetMediaFolders();
    postgame::InstallGameEnd();
  }
  void TearDown() override {
    Links() = SetupLinks{};
    ResetTeamOrganisationWindow();
    ResetRulesWindow();
    ResetSetupFormWindow();
    ResetEraWindow();
    postgame::UninstallGameEnd();
    GeneratedLeagueTest::TearDown();
  }
  static int FirstBlankSlot() {
    for (int t = 1; t <= league::MaxTeams; ++t)
      if (league::Teams().LeagueTeams[t].InUse != 1) return t;
    return 0;
  }
  static int FirstTeam() {
    for (int t = 1; t <= league::MaxTeams; ++t)
      if (league::Teams().LeagueTeams[t].InUse == 1) return t;
    return 0;
  }
  static void Select(QVTEAMORG& w, int slot) {
    const SlotPlace p = PlaceOfSlot(slot);
    w.SSTab1.SetTab(p.Page - 1);
    w.TeamList[p.Column].UserClickCell(p.Row, 0);
  }
  bool Said(const std::string& text) const {
    for (const auto& m : host.messages)
      if (m.prompt.find(text) != std::string::npos) return true;
    return false;
  }
  testing_support::TestHost host;
};

TEST_F(SetupSeasonTest, ATeamIsCreatedTheRulesEditedAndAGamePlaysOnThem) {
  const int slot = FirstBlankSlot();
  ASSERT_GT(slot, 0);
  // The team editor's Ok, as that window stores a new team.
  Links().OpenWindow = [](const std::string& window) {
    ASSERT_EQ(window, "QVMODIFYTEAM");
    league::ProgramState& p = league::Program();
    ASSERT_EQ(p.TeamEditorMode, "CREATE");
    league::TeamRecord& t = league::Teams().LeagueTeams[p.CurrentTeam];
    t.City = "Port Hawkesbury Sea";
    t.Nickname = "Gulls";
    t.Abbrev = "PHG";
    t.InUse = 1;
    league::SaveTeams();
  };
  bool listed = false;
  host.modalScripts["QVTEAMORG"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMORG&>(form);
    Select(w, slot);
    EXPECT_EQ(league::Program().CurrentTeam, slot);
    w.CreateCommand.UserClick();
    const SlotPlace p = PlaceOfSlot(slot);
    listed = w.TeamList[p.Column].TextMatrix(p.Row, 0) == "Port Hawkesbu";
    w.Command6.UserClick();
  };
  ShowTeamOrganisation();
  EXPECT_TRUE(listed);
  league::LoadTeams();
  const league::TeamRecord& created = league::Teams().LeagueTeams[slot];
  EXPECT_EQ(created.InUse, 1);
  EXPECT_EQ(league::Trim(created.LogoFile.str()), "DEFAULT.BMP");
  EXPECT_EQ(created.SeasonYear, 2011);

  // Cancel undoes every edit of the window.
  const int minutes = league::Rules().PeriodMinutes;
  const int injuries = league::Rules().Injuries;
  ASSERT_NE(minutes, 15);
  host.modalScripts["QVRULESFORM"] = [&](ui::Form& form) {
    auto& w = static_cast<QVRULESFORM&>(form);
    static_cast<ui::ComboBox*>(w.SettingControl("Minuteslist"))->UserSelect(14);
    w.SettingControl("InjuryCheck")->UserClick();
    w.SSTab1.SetTab(4);
    w.SelectAllTeamsFavoriteCommand.UserClick();
    w.CancelCommand.UserClick();
  };
  ShowRulesWindow();
  EXPECT_EQ(league::Rules().PeriodMinutes, minutes);
  EXPECT_EQ(league::Rules().FavoriteTeams[slot], 0);
  league::LoadRules();
  EXPECT_EQ(league::Rules().PeriodMinutes, minutes);
  EXPECT_EQ(league::Rules().Injuries, injuries);

  // Save stores them; the next showing shows them.
  host.modalScripts["QVRULESFORM"] = [&](ui::Form& form) {
    auto& w = static_cast<QVRULESFORM&>(form);
    static_cast<ui::ComboBox*>(w.SettingControl("Minuteslist"))->UserSelect(14);
    w.SettingControl("InjuryCheck")->UserClick();
    w.SaveCommand.UserClick();
  };
  ShowRulesWindow();
  league::LoadRules();
  EXPECT_EQ(league::Rules().PeriodMinutes, 15);
  EXPECT_EQ(league::Rules().Injuries, injuries == 1 ? 0 : 1);
  bool shownAgain = false;
  host.modalScripts["QVRULESFORM"] = [&](ui::Form& form) {
    auto& w = static_cast<QVRULESFORM&>(form);
    shownAgain = static_cast<ui::ComboBox*>(w.SettingControl("Minuteslist"))->Text() == "15:00";
    w.CancelCommand.UserClick();
  };
  ShowRulesWindow();
  EXPECT_TRUE(shownAgain);


  // The league reloads and a game plays on the saved rules.
  league::LoadTeams();
  league::LoadSchedule(season::ScheduleFile());
  league::SeedRandom(7);
  app::EngineGameRunner runner;
  league::ProgramState& p = league::Program();
  const league::GameRecord& game = league::ScheduleTables().Schedule[1];
  p.SelectedMonth = game.Month;
  p.TodayDay = game.Day;
  p.TodayMonth = season::SeasonMonthIndex(game.Month);
  p.GameInProgress = "Y";
  std::string message;
  ASSERT_TRUE(runner.PlayWithoutDisplay(1, message)) << message;
  p.GameInProgress = "N";
  league::LoadScores();
  ASSERT_GE(league::ScheduleTables().PlayedGamesCount, 1);
  EXPECT_EQ(league::Rules().PeriodMinutes, 15);
}

TEST_F(SetupSeasonTest, DeleteIsRefusedAfterAnyResultAndReleasesThePlayers) {
  const int team = FirstTeam();
  league::Teams().LeagueTeams[team].Ties = 1;  // a tie is a result too
  league::SaveTeams();
  const std::string name = league::Trim(league::Teams().LeagueTeams[team].City.str());
  host.modalScripts["QVTEAMORG"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMORG&>(form);
    Select(w, team);
    w.EraseCommand.UserClick();
    w.Command6.UserClick();
  };
  ShowTeamOrganisation();
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages[0].prompt, name + " has already played games and may not be deleted!");
  EXPECT_EQ(host.messages[0].title, name + " may not be deleted!");
  league::LoadTeams();
  EXPECT_EQ(league::Teams().LeagueTeams[team].InUse, 1);

  // Without results: two Yes answers delete; the players become free agents.
  league::Teams().LeagueTeams[team].Ties = 0;
  league::SaveTeams();
  std::vector<int> roster;
  for (int r = 1; r <= 50; ++r)
    if (league::Teams().LeagueTeams[team].RosterPlayers[r] > 0)
      roster.push_back(league::Teams().LeagueTeams[team].RosterPlayers[r]);
  ASSERT_FALSE(roster.empty());
  host.messages.clear();
  host.answers = {ui::vbYes, ui::vbYes};
  bool emptyListed = false;
  host.modalScripts["QVTEAMORG"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMORG&>(form);
    Select(w, team);
    w.EraseCommand.UserClick();
    const SlotPlace p = PlaceOfSlot(team);
    emptyListed = w.TeamList[p.Column].TextMatrix(p.Row, 0).empty();
    w.Command6.UserClick();
  };
  ShowTeamOrganisation();
  EXPECT_TRUE(emptyListed);
  league::LoadTeams();
  EXPECT_NE(league::Teams().LeagueTeams[team].InUse, 1);
  league::RecordFile players(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
  for (int n : roster) EXPECT_EQ(players.Get<league::PlayerRecord>(n).TeamCode, league::PlayerTeamCode::FreeAgent) << n;
  league::LoadSchedule(season::ScheduleFile());
  const league::ScheduleState& s = league::ScheduleTables();
  ASSERT_GT(s.ScheduleCount, 0);
  for (int g = 1; g <= s.ScheduleCount; ++g) {
    EXPECT_NE(s.Schedule[g].Team[1], team);
    EXPECT_NE(s.Schedule[g].Team[2], team);
  }
}

TEST_F(SetupSeasonTest, TheSeasonFolderChoiceRefusesWhatHoldsNoLeague) {
  const std::string before = league::Program().LeagueFolder;
  const fs::path seasons = SeasonsFolder();
  fs::create_directories(seasons / "Empty");
  const struct {
    std::string path;
    FolderChoice expected;
  } cases[] = {
      {seasons.string(), FolderChoice::SeasonsFolder},
      {(seasons / "Empty").string(), FolderChoice::NoLeague},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseLeagueFolder(c.path), c.expected) << c.path;
    EXPECT_EQ(league::Program().LeagueFolder, before);
  }
  EXPECT_TRUE(fs::is_empty(seasons / "Empty"));  // nothing was created there
  EXPECT_TRUE(Said("Please select a season or hit cancel."));

  // A path the setup record cannot hold whole is refused, not cut.
  const fs::path deep = root / std::string(80, 'x');
  fs::create_directories(deep);
  fs::copy(leagueDir, deep, fs::copy_options::recursive);
  EXPECT_EQ(ChooseLeagueFolder(deep.string()), FolderChoice::TooLong);
  EXPECT_EQ(league::Program().LeagueFolder, before);

  // Through the window: another league of the seasons folder becomes active.
  const fs::path other = seasons / "Other";
  fs::copy(leagueDir, other, fs::copy_options::recursive);
  host.modalScripts["QVSETUPFORM"] = [&](ui::Form& form) {
    auto& w = static_cast<QVSETUPFORM&>(form);
    EXPECT_EQ(fs::path(w.OpenFolder()), seasons);
    w.SaveCommand.UserClick();  // the seasons folder itself: refused, still shown
    w.OpenFolderPath(other.string());
    w.SaveCommand.UserClick();
  };
  ShowSetupForm();
  EXPECT_EQ(fs::path(league::Program().LeagueFolder), other);
  EXPECT_EQ(league::StoredLeagueFolder(league::Settings().ProgramSetup), other.string());
}

TEST_F(SetupSeasonTest, ThePlayoffModuleTakesTheLeagueButItsBoxesAndTheSwitchGoesBoth) {
  const fs::path season = leagueDir;
  std::ofstream(season / "BOX12.BOX") << "box";
  std::ofstream(season / "Game.hal") << "halted";
  std::ofstream(season / "Final.flm") << "film";
  std::ofstream(season / "TempBox") << "temp";
  host.answers = {ui::vbYes};  // there are unplayed games: go on
  std::vector<std::string> progress;
  SetPlayoffModuleProgress([&](const std::string& caption) { progress.push_back(caption); });
  CreatePlayoffFolderCommand();
  SetPlayoffModuleProgress({});
  EXPECT_EQ(progress, (std::vector<std::string>{"Creating Playoffs..", "Creating Playoffs..", "Creating Playoffs...",
                                                "Creating Playoffs...."}));
  const fs::path module = season.string() + "-Playoffs";
  ASSERT_TRUE(fs::is_directory(module));
  EXPECT_FALSE(fs::exists(module / "BOX12.BOX"));
  EXPECT_FALSE(fs::exists(module / "Game.hal"));
  EXPECT_FALSE(fs::exists(module / "Final.flm"));
  EXPECT_TRUE(fs::exists(module / "TempBox"));
  EXPECT_EQ(fs::path(league::Program().LeagueFolder), module);
  EXPECT_EQ(league::Rules().LeagueState, 1);
  EXPECT_EQ(league::Trim(league::Rules().RegularSeasonFolder.str()),
            season.string().size() < 100 ? season.string() + "/" : "");
  EXPECT_EQ(fs::file_size(module / season::ScheduleFile()), 0u);
  // The season's own files stay.
  EXPECT_TRUE(fs::exists(season / "BOX12.BOX"));

  SwitchSeasonMode();
  EXPECT_EQ(fs::path(league::Program().LeagueFolder), season);
  EXPECT_EQ(league::Rules().LeagueState, 0);
  EXPECT_EQ(league::Rules().PlayoffLeagueCreated, 1);
  host.answers = {ui::vbYes};
  SwitchSeasonMode();
  EXPECT_EQ(fs::path(league::Program().LeagueFolder), module);
  host.messages.clear();
  CreatePlayoffFolderCommand();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "This is a playoff module!");
}

TEST_F(SetupSeasonTest, AFailedPlayoffModuleLeavesTheSeasonWithoutOne) {
  const fs::path season = leagueDir;
  std::ofstream(season.string() + "-Playoffs") << "a file where the folder goes";
  host.answers = {ui::vbYes};
  EXPECT_FALSE(CreatePlayoffModule());
  EXPECT_EQ(fs::path(league::Program().LeagueFolder), season);
  league::LoadRules();
  EXPECT_EQ(league::Rules().PlayoffLeagueCreated, 0);  // a later try is not refused
}

TEST_F(SetupSeasonTest, TheAllStarFolderChecks) {
  const fs::path scores = league::LeagueFile(league::ResultsFileName);
  fs::remove(scores);
  EXPECT_EQ(AllStarRefusal(), "No games have been played in this league!");
  EXPECT_FALSE(fs::exists(scores));  // the check made no file
  std::ofstream(scores, std::ios::binary) << std::string(19, 'x');
  EXPECT_EQ(AllStarRefusal(), "No games have been played in this league!");
  std::ofstream(scores, std::ios::binary) << std::string(20, 'x');
  EXPECT_EQ(AllStarRefusal(), "");
  const fs::path allStar = leagueDir.string() + "-All-Star";
  fs::create_directories(allStar);
  std::ofstream(allStar / league::ResultsFileName, std::ios::binary) << std::string(20, 'x');
  league::Program().LeagueFolder = allStar.string();
  EXPECT_EQ(AllStarRefusal(), "This folder is already an All-Star folder!");
}

TEST_F(SetupSeasonTest, PictureNamesAreAssignedWithoutMakingFilesAndOneSummary) {
  const fs::path logos = league::ToPath(league::Program().LogoFolder);
  const fs::path rinks = league::ToPath(league::Program().RinkFolder);
  fs::create_directories(logos);
  auto count = [](const fs::path& folder) {
    std::error_code ec;
    return std::distance(fs::directory_iterator(folder, ec), fs::directory_iterator{});
  };
  const auto logosBefore = count(logos), rinksBefore = count(rinks);
  const int team = FirstTeam();
  const std::string city = league::Trim(league::Teams().LeagueTeams[team].City.str());
  std::ofstream(logos / (city + "1.jpg"), std::ios::binary) << std::string(200, 'x');
  AssignLogos();
  AssignRinks();
  EXPECT_EQ(count(logos), logosBefore + 1);
  EXPECT_EQ(count(rinks), rinksBefore);
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[0].prompt.find(city + "1.jpg"), std::string::npos);  // found, not reported
  league::LoadTeams();
  EXPECT_EQ(league::Trim(league::Teams().LeagueTeams[team].LogoFile.str()), city + "1.jpg");
  EXPECT_EQ(league::Trim(league::Teams().LeagueTeams[team].UniformFiles[1].str()), "Uni-Road-" + city + ".jpg");
  EXPECT_EQ(league::Trim(league::Teams().LeagueTeams[team].RinkFile.str()), RinkNamesFor(city).Horizontal);
}

TEST_F(SetupSeasonTest, CleanUpsKeepFormerPlayersAndNumbersAndDropOnlyBlankPictures) {
  const fs::path path = league::LeagueFile(league::PlayersFileName);
  long count = 0;
  int former = 0, stray = 0;
  {
    league::RecordFile players(path, league::PlayerRecordLength);
    count = players.Count(0.5);
    league::PlayerRecord p = players.Get<league::PlayerRecord>(1);
    p.TeamCode = static_cast<league::Integer>(league::PlayerTeamCode::FormerPlayerBase + FirstTeam());
    former = static_cast<int>(count) + 1;
    stray = former + 1;
    players.Put(former, p);
    p.TeamCode = 200;  // a copy of a team no longer in use: no roster lists it
    players.Put(stray, p);
  }
  const league::PlayerRecord first = league::RecordFile(path, league::PlayerRecordLength).Get<league::PlayerRecord>(1);
  EXPECT_EQ(CleanLeagueFolder(false), 1);
  league::RecordFile players(path, league::PlayerRecordLength);
  EXPECT_EQ(players.Count(0.5), former);  // the blanked last record dropped
  EXPECT_EQ(players.Get<league::PlayerRecord>(former).TeamCode, league::PlayerTeamCode::FormerPlayerBase + FirstTeam());
  EXPECT_EQ(players.Get<league::PlayerRecord>(1).LastName, first.LastName);
  EXPECT_TRUE(Said("Clean Complete!"));

  const fs::path logos = league::ToPath(league::Program().LogoFolder);
  fs::create_directories(logos);
  std::ofstream(logos / "Blank.jpg", std::ios::binary) << std::string(10, 'x');
  std::ofstream(logos / "Small.BMP", std::ios::binary) << std::string(11, 'x');
  std::ofstream(logos / "notes.txt", std::ios::binary) << "";
  const std::vector<std::string> deleted = CleanMediaFolders(false);
  EXPECT_EQ(deleted, std::vector<std::string>{"Blank.jpg"});
  EXPECT_TRUE(fs::exists(logos / "Small.BMP"));
  EXPECT_TRUE(fs::exists(logos / "notes.txt"));
}

TEST_F(SetupSeasonTest, TheEraWindowStoresOnlyWhatIsTyped) {
  league::Program().SeasonYear = 2019;
  league::EraRecord& row = league::EraTable().Era[2019];
  row.GoalsPerGamePro = 3.14159;
  row.PimPerGamePro = 25.37;
  host.modalScripts["QVERAFORM"] = [&](ui::Form& form) {
    auto& w = static_cast<QVERAFORM&>(form);
    EXPECT_EQ(w.YearLabel.Caption(), " 2019-2020 Season ");
    EXPECT_EQ(w.GoalsText[0].Text(), "3.1");
    EXPECT_EQ(w.PimText[0].Text(), "12.7");
    w.YearList.UserSelect(0);
    w.YearList.UserSelect(119);
    EXPECT_DOUBLE_EQ(row.GoalsPerGamePro, 3.14159);  // shown, not stored
    w.PimText[0].UserEdit("12");
    EXPECT_DOUBLE_EQ(row.PimPerGamePro, 24);
    w.PimText[0].UserEdit("0.5");
    EXPECT_DOUBLE_EQ(row.PimPerGamePro, 24);
    host.answers = {ui::vbNo};
    w.OKCommand.UserClick();
  };
  ShowEraWindow();
  // No: the table is read back from the file.
  EXPECT_NE(league::EraTable().Era[2019].PimPerGamePro, 24);
}

TEST_F(SetupSeasonTest, TheEraWindowShowsTheLeaguesSeasonAndAsksOnlyAfterAChange) {
  struct Case {
    int seasonYear;
    const char* caption;
  };
  for (const Case c : {Case{2018, " 2018-2019 Season "}, Case{0, " 2019-2020 Season "}}) {
    league::Program().SeasonYear = c.seasonYear;
    host.messages.clear();
    host.modalScripts["QVERAFORM"] = [&](ui::Form& form) {
      auto& w = static_cast<QVERAFORM&>(form);
      EXPECT_EQ(w.YearLabel.Caption(), c.caption);
      w.YearList.UserSelect(50);  // looking only
      w.OKCommand.UserClick();
    };
    ShowEraWindow();
    EXPECT_TRUE(host.messages.empty()) << c.seasonYear;
  }
  host.modalScripts["QVERAFORM"] = [&](ui::Form& form) {
    auto& w = static_cast<QVERAFORM&>(form);
    w.GText[0].UserEdit("80");
    host.answers = {ui::vbNo};
    w.OKCommand.UserClick();
  };
  ShowEraWindow();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "Save Era Changes?");
}

TEST_F(SetupSeasonTest, AnInstalledLeagueIsOrganisedResetAndPlayed) {
  // The league as an archive, made here, installed into a new folder.
  const fs::path zipFile = programDir / "QVSmall.zip";
  {
    int err = 0;
    zip_t* z = zip_open(zipFile.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    for (const auto& e : fs::directory_iterator(leagueDir)) {
      if (!e.is_regular_file()) continue;
      zip_source_t* src = zip_source_file(z, e.path().c_str(), 0, -1);
      ASSERT_NE(src, nullptr);
      ASSERT_GE(zip_file_add(z, e.path().filename().c_str(), src, 0), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
  }
  const InstallResult installed = InstallSeason(zipFile, "Installed");
  ASSERT_TRUE(installed.Ok) << installed.Message;
  const fs::path folder = SeasonsFolder() / "Installed";
  ASSERT_EQ(fs::path(league::Program().LeagueFolder), folder);

  // A team created in team organisation.
  const int slot = FirstBlankSlot();
  Links().OpenWindow = [](const std::string&) {
    league::TeamRecord& t = league::Teams().LeagueTeams[league::Program().CurrentTeam];
    t.City = "Lakeview";
    t.InUse = 1;
    league::SaveTeams();
  };
  host.modalScripts["QVTEAMORG"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMORG&>(form);
    Select(w, slot);
    w.CreateCommand.UserClick();
    w.Command6.UserClick();
  };
  ShowTeamOrganisation();
  // The rules edited and saved.
  host.modalScripts["QVRULESFORM"] = [&](ui::Form& form) {
    auto& w = static_cast<QVRULESFORM&>(form);
    static_cast<ui::ComboBox*>(w.SettingControl("Minuteslist"))->UserSelect(9);
    w.SaveCommand.UserClick();
  };
  ShowRulesWindow();

  // A game played, then the league reset for a new season.
  league::LoadTeams();
  league::LoadSchedule(season::ScheduleFile());
  league::SeedRandom(3);
  app::EngineGameRunner runner;
  league::ProgramState& p = league::Program();
  auto play = [&](int game) {
    const league::GameRecord& g = league::ScheduleTables().Schedule[game];
    p.SelectedMonth = g.Month;
    p.TodayDay = g.Day;
    p.TodayMonth = season::SeasonMonthIndex(g.Month);
    p.GameInProgress = "Y";
    std::string message;
    EXPECT_TRUE(runner.PlayWithoutDisplay(game, message)) << message;
    p.GameInProgress = "N";
  };
  play(1);
  league::LoadTeams();
  int results = 0;
  for (int t = 1; t <= league::MaxTeams; ++t) results += league::Teams().LeagueTeams[t].Wins;
  EXPECT_EQ(results, 1);
  ResetOptions reset;
  reset.ZeroStatistics = true;
  ResetLeague(reset);

  // The league reloads from its folder and a game plays on it.
  league::LoadSetup();
  league::LoadRules();
  league::LoadTeams();
  league::LoadSchedule(season::ScheduleFile());
  EXPECT_EQ(fs::path(p.LeagueFolder), folder);
  EXPECT_EQ(league::Rules().PeriodMinutes, 10);
  EXPECT_EQ(league::Teams().LeagueTeams[slot].InUse, 1);
  results = 0;
  for (int t = 1; t <= league::MaxTeams; ++t) results += league::Teams().LeagueTeams[t].Wins;
  EXPECT_EQ(results, 0);
  play(1);
  league::LoadScores();
  EXPECT_EQ(league::ScheduleTables().PlayedGamesCount, 1);
}

}  // namespace
