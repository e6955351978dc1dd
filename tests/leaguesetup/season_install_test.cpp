#include "leaguesetup/season_install.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/season_runner.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "leaguesetup/league_folder_windows.h"
#include "leaguesetup/league_folders.h"
#include "leaguesetup/league_tools.h"
#include "leaguesetup/league_tools_window.h"
#include "leaguesetup_fixture.h"
#include "platform/archive.h"
#include "season/schedule_order.h"

using namespace league;
using namespace leaguesetup;
namespace fs = std::filesystem;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// A zip file made with libzip holding these entries (name, content).
void MakeZip(const fs::path& file, const Entries& entries) {
  int err = 0;
  zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(z, nullptr);
  for (const auto& [name, content] : entries) {
    zip_source_t* src = zip_source_buffer(z, content.data(), content.size(), 0);
    ASSERT_NE(src, nullptr);
    ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8), 0) << name;
  }
  ASSERT_EQ(zip_close(z), 0);
}

// Every file of a folder as zip entries.
Entries FolderEntries(const fs::path& folder) {
  Entries entries;
  for (const auto& e : fs::directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    entries.emplace_back(e.path().filename().string(), std::string(std::istreambuf_iterator<char>(in), {}));
  }
  return entries;
}

TEST(InstallNames, FolderNameRuleAndArchiveNames) {
  EXPECT_EQ(FolderNameOfArchive("QV2019.zip"), "QV2019");
  EXPECT_EQ(FolderNameOfArchive("QV2020.zip"), "QV2020");
  const std::pair<const char*, const char*> typed[] = {
      {"--2019", "2019"}, {"20-19", "20-19"}, {"  ", ""}, {"#%= *\\/QV", "QV"}, {"QV 2019", "QV 2019"},
  };
  for (const auto& [in, out] : typed) EXPECT_EQ(ApplyFolderNameRule(in), out) << in;
  const std::tuple<const char*, bool, bool> offered[] = {
      {"QV2019.zip", false, true},    {"qv2019.ZIP", false, true},  {"Season2020.zip", false, false},
      {"Season2020.zip", true, true}, {"QVnotes.txt", true, false},
  };
  for (const auto& [name, all, ok] : offered) EXPECT_EQ(OfferedArchive(name, all), ok) << name;
  const std::pair<const char*, bool> names[] = {
      {"QV2019", true}, {"My League", true}, {"", false},    {".", false},   {"..", false},
      {"a/b", false},   {"..\\x", false},    {"C:x", false}, {"a*b", false},
  };
  for (const auto& [name, ok] : names) EXPECT_EQ(FolderNameProblem(name).empty(), ok) << name;
}

TEST(ArchiveNames, UnsafeEntriesAreNamed) {
  const std::pair<const char*, bool> cases[] = {
      {"QVTEAMS", true}, {"league/QVTEAMS", true}, {"../QVTEAMS", false}, {"a/../../b", false}, {"a\\..\\b", false},
      {"/etc/x", false}, {"\\x", false},           {"C:\\x", false},      {"C:x", false},       {"", false},
      {"..", false},
  };
  for (const auto& [name, ok] : cases) EXPECT_EQ(platform::IsSafeEntryName(name), ok) << name;
}

class InstallTest : public leaguesetup_test::DemoLeagueTest {
 protected:
  void SetUp() override {
    DemoLeagueTest::SetUp();
    ASSERT_TRUE(SaveSetup());
    before = Program().LeagueFolder;
  }
  std::string before;
};

TEST_F(InstallTest, CopiesSmallQvArchivesOfTheProgramFolder) {
  std::ofstream(programDir / "qvsmall.zip", std::ios::binary) << std::string(999999, 'x');
  std::ofstream(programDir / "QVbig.zip", std::ios::binary) << std::string(1000000, 'x');
  std::ofstream(programDir / "Other.zip", std::ios::binary) << "x";
  EXPECT_EQ(CopyProgramArchives(programDir, SeasonsFolder()), 1);
  EXPECT_TRUE(fs::exists(SeasonsFolder() / "qvsmall.zip"));
  EXPECT_FALSE(fs::exists(SeasonsFolder() / "QVbig.zip"));
  EXPECT_FALSE(fs::exists(SeasonsFolder() / "Other.zip"));
}

TEST_F(InstallTest, EntriesLeavingTheFolderRefuseTheWholeArchive) {
  const char* evil[] = {"../escaped", "/tmp/escaped-abs", "C:\\escaped", "x\\..\\..\\escaped"};
  for (const char* name : evil) {
    SCOPED_TRACE(name);
    const fs::path zip = root / "QVevil.zip";
    MakeZip(zip, {{"QVTEAMS", std::string(1500, '\0')}, {name, "bad"}});
    const InstallResult r = InstallSeason(zip, "Evil");
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Message, "Installation Complete!");
    EXPECT_FALSE(fs::exists(SeasonsFolder() / "Evil"));
    EXPECT_FALSE(fs::exists(SeasonsFolder() / "escaped"));
    EXPECT_FALSE(fs::exists(root / "escaped"));
    EXPECT_EQ(Program().LeagueFolder, before);
  }
}

TEST_F(InstallTest, RefusalsChangeNothing) {
  const fs::path zip = root / "QV2019.zip";
  MakeZip(zip, FolderEntries(leagueDir));
  fs::create_directories(SeasonsFolder() / "Taken");
  std::ofstream(SeasonsFolder() / "Taken" / "note.txt") << "mine";
  const std::pair<std::string, std::string> cases[] = {
      {"   ", "You must select a season to install!"},
      {"Taken", "already exists!"},
      {"../Outside", "without \"/\""},
      {std::string(80, 'L'), "70 characters"},
  };
  for (const auto& [name, message] : cases) {
    SCOPED_TRACE(name);
    const InstallResult r = InstallSeason(zip, name);
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Message.find(message), std::string::npos) << r.Message;
    EXPECT_EQ(Program().LeagueFolder, before);
  }
  EXPECT_EQ(InstallSeason("", "Fresh").Message, "You must select a season to install!");
  EXPECT_FALSE(fs::exists(SeasonsFolder() / "Fresh"));
  EXPECT_FALSE(fs::exists(root / "Outside"));
  EXPECT_TRUE(fs::exists(SeasonsFolder() / "Taken" / "note.txt"));
}

TEST_F(InstallTest, ArchiveWithoutALeagueIsNeverActive) {
  const fs::path zip = root / "QVempty.zip";
  MakeZip(zip, {{"readme.txt", "no league"}});
  const InstallResult r = InstallSeason(zip, "NoLeague");
  EXPECT_FALSE(r.Ok);
  EXPECT_FALSE(fs::exists(SeasonsFolder() / "NoLeague"));
  EXPECT_EQ(Program().LeagueFolder, before);
}

// Headless: the demo league from a zip into a new folder, reset for a new
// season with only "Set Statistics To Zero" ticked, then a game played on it.
TEST_F(InstallTest, InstalledLeagueResetsAndPlays) {
  std::ofstream(leagueDir / "QvLeaders") << "old leaders";
  const fs::path zip = root / "QV2019.zip";
  MakeZip(zip, FolderEntries(leagueDir));
  const InstallResult r = InstallSeason(zip, FolderNameOfArchive("QV2019.zip"));
  ASSERT_TRUE(r.Ok) << r.Message;
  EXPECT_EQ(r.Message, "Installation Complete!");
  const fs::path installed = SeasonsFolder() / "QV2019";
  EXPECT_TRUE(fs::equivalent(ToPath(Program().LeagueFolder), installed));
  EXPECT_EQ(fs::file_size(installed / "QvLeaders"), 0u);
  EXPECT_EQ(StoredLeagueFolder(Settings().ProgramSetup), WithoutTrailingSeparator(installed.string()));
  EXPECT_EQ(Teams().TeamsInUse, static_cast<int>(built.TeamNumbers.size()));

  // A played game, then the reset.
  LoadSchedule(SafeScheduleFileName(Rules().ScheduleFileName));
  app::EngineGameRunner runner;
  auto play = [&](int game) {
    const GameRecord& g = ScheduleTables().Schedule[game];
    Program().SelectedMonth = g.Month;
    Program().TodayDay = g.Day;
    Program().TodayMonth = season::SeasonMonthIndex(g.Month);
    Program().GameInProgress = "Y";
    std::string message;
    EXPECT_TRUE(runner.PlayWithoutDisplay(game, message)) << message;
    Program().GameInProgress = "N";
  };
  SeedRandom(3);
  play(1);
  std::ofstream(installed / "Game1.HAL") << "halted";
  std::ofstream(leagueDir / "Other.HAL") << "other league's";
  const long recordsBefore = static_cast<long>(fs::file_size(installed / PlayersFileName));

  ResetOptions o;
  o.ZeroStatistics = true;
  ResetLeague(o);
  EXPECT_FALSE(fs::exists(installed / "Game1.HAL"));
  EXPECT_TRUE(fs::exists(leagueDir / "Other.HAL"));
  EXPECT_FALSE(fs::exists(installed / ResultsFileName));
  EXPECT_EQ(static_cast<long>(fs::file_size(installed / PlayersFileName)), recordsBefore);

  // The league reloads from the setup and a game plays on it.
  LoadSetup();
  EXPECT_TRUE(fs::equivalent(ToPath(Program().LeagueFolder), installed));
  LoadTeams();
  LoadRules();
  LoadSchedule(SafeScheduleFileName(Rules().ScheduleFileName));
  ASSERT_EQ(ScheduleTables().Schedule[1].Status.str(), "U");
  play(1);
  LoadScores();
  EXPECT_EQ(ScheduleTables().PlayedGamesCount, 1);
}

TEST_F(InstallTest, ResetDoesOnlyWhatIsTicked) {
  std::ofstream(leagueDir / "Kept.HAL") << "halted";
  std::ofstream(leagueDir / "QVRECORDS") << "records";
  {
    RecordFile file(LeagueFile(PlayersFileName), PlayerRecordLength);
    PlayerRecord p = file.Get<PlayerRecord>(1);
    p.InjuryReturnMonth = 3;
    p.InactiveFlag = PlayerInactive;
    p.SeasonStats(2).Goals = 4;
    file.Put(1, p);
  }
  ResetOptions o;
  o.ResetInjuries = true;
  o.LeagueRecords = true;
  ResetLeague(o);
  EXPECT_TRUE(fs::exists(leagueDir / "Kept.HAL"));
  EXPECT_EQ(fs::file_size(leagueDir / "QVRECORDS"), 0u);
  RecordFile file(LeagueFile(PlayersFileName), PlayerRecordLength);
  const PlayerRecord p = file.Get<PlayerRecord>(1);
  EXPECT_EQ(p.InjuryReturnMonth, 0);
  EXPECT_EQ(p.InactiveFlag, PlayerInactive);
  EXPECT_EQ(p.SeasonStats(2).Goals, 4);
}

TEST_F(InstallTest, EncyclopediaTakesTheSeasonOnce) {
  auto& setup = Settings().ProgramSetup;
  setup.CurrentEncyclopedia = 1;
  setup.EncyclopediaNames(1) = "TestPedia";
  ResetOptions o;
  o.AddToEncyclopedia = true;
  EXPECT_FALSE(ResetLeague(o).EncyclopediaSkipped);
  const auto size = fs::file_size(root / "TestPedia");
  EXPECT_GT(size, 0u);
  // The team seasons too: one row a team in use.
  int inUse = 0;
  for (int t = 1; t <= MaxTeams; ++t) inUse += Teams().LeagueTeams(t).InUse == 1;
  EXPECT_EQ(fs::file_size(root / "TestPedia-Team"), static_cast<std::uintmax_t>(inUse) * TeamRecordLength);
  EXPECT_TRUE(ResetLeague(o).EncyclopediaSkipped);
  EXPECT_EQ(fs::file_size(root / "TestPedia"), size);
  EXPECT_EQ(fs::file_size(root / "TestPedia-Team"), static_cast<std::uintmax_t>(inUse) * TeamRecordLength);
  RecordFile book(root / "TestPedia", PlayerRecordLength);
  const PlayerRecord first = book.Get<PlayerRecord>(1);
  const std::string abbrev = IsTeamNumber(first.TeamCode) ? Teams().LeagueTeams(first.TeamCode).Abbrev.str() : " FA";
  EXPECT_EQ(first.EncyclopediaTeam.str(), abbrev);
}

// The same through the windows, as a person does it: the archive picked in
// the seasons folder, installed, the new league reset with "Set Statistics
// To Zero" ticked, and a game played on it.
TEST_F(InstallTest, ThroughTheWindows) {
  MakeZip(SeasonsFolder() / "QV2021.zip", FolderEntries(leagueDir));
  host.modalScripts["QVINSTALLFORM"] = [&](ui::Form& f) {
    auto& w = static_cast<QVINSTALLFORM&>(f);
    w.LookInSeasonFolderCommand.UserClick();
    for (int i = 0; i < w.ZipFileList.ListCount(); ++i)
      if (w.ZipFileList.List(i) == "QV2021.zip") w.ZipFileList.UserSelect(i);
    w.Command1.UserClick();
  };
  ShowInstallForm();
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.back().prompt, "Installation Complete!");
  EXPECT_EQ(host.messages.back().title, "Season Installed");
  const fs::path installed = SeasonsFolder() / "QV2021";
  ASSERT_TRUE(fs::equivalent(ToPath(Program().LeagueFolder), installed));

  LoadSchedule(SafeScheduleFileName(Rules().ScheduleFileName));
  app::EngineGameRunner runner;
  auto play = [&] {
    const GameRecord& g = ScheduleTables().Schedule[1];
    Program().SelectedMonth = g.Month;
    Program().TodayDay = g.Day;
    Program().TodayMonth = season::SeasonMonthIndex(g.Month);
    Program().GameInProgress = "Y";
    std::string message;
    EXPECT_TRUE(runner.PlayWithoutDisplay(1, message)) << message;
    Program().GameInProgress = "N";
  };
  SeedRandom(5);
  play();
  LoadScores();
  ASSERT_EQ(ScheduleTables().PlayedGamesCount, 1);
  const std::string box = Trim(ScheduleTables().PlayedGames[1].BoxFile.str());
  ASSERT_TRUE(fs::exists(installed / box)) << box;

  host.modalScripts["QVLEAGUETOOLS"] = [&](ui::Form& f) {
    auto& w = static_cast<QVLEAGUETOOLS&>(f);
    w.ZEROCheck.SetValue(ui::vbChecked);
    w.RESETCommand.UserClick();
  };
  ShowLeagueTools();
  EXPECT_FALSE(fs::exists(installed / box));
  EXPECT_FALSE(fs::exists(installed / ResultsFileName));

  LoadSetup();
  LoadTeams();
  LoadRules();
  LoadSchedule(SafeScheduleFileName(Rules().ScheduleFileName));
  ASSERT_EQ(ScheduleTables().Schedule[1].Status.str(), "U");
  play();
  LoadScores();
  EXPECT_EQ(ScheduleTables().PlayedGamesCount, 1);
}

}  // namespace
