#include "app/startup.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/app_state.h"
#include "app/main_window/main_menu.h"
#include "app/main_window/main_menu_layout.h"
#include "app/program_state.h"
#include "engine/game_state.h"
#include "league/era_file.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "main_window_fixture.h"
#include "support/fixture.h"
#include "support/test_host.h"
#include "teams/loader/team_loader.h"
#include "teams/roster/roster_texts.h"
#include "teams/team_slots.h"
#include "tools/leaguebuilder/league_activation.h"
#include "tools/leaguebuilder/league_builder.h"

namespace app_tests {
namespace {

namespace fs = std::filesystem;

using StartUpTest = MainWindowTest;

// The league files of any folder under root (names without regard to case).
std::vector<fs::path> LeagueFilesUnder(const fs::path& root) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    for (const char* name : {"QVRULES", "QVTEAMS", "QVPLAYER", "Sked.skd"})
      if (league::EqualsNoCase(entry.path().filename().string(), name)) found.push_back(entry.path());
  return found;
}

TEST_F(StartUpTest, LoadsTheLeagueInOrderAndListsItsActivePlayers) {
  // Numbered 1..8 in file order: 1 288 999 listed; 0 289 1005 777 not.
  WriteLeague({1, 0, 288, 289, 999, 1005, 777, 2});
  WriteSetup(leagueDir.string(), true);
  league::Program().LeagueFolder.clear();  // only the setup names the league
  league::InstallShippedEraTable(testing_support::SourceDataFolder() / "era-averages.csv");
  app::QVMAINMENU window;
  window.Form_Initialize();
  window.Show();

  // LoadSetup saved the record with its defaults; LoadSetupRecord came after
  // it and changed memory only.
  const league::SetupRecord saved =
      league::RecordFile(programDir / league::kSetupFileName, league::kSetupRecordLength).Get<league::SetupRecord>(1);
  EXPECT_EQ(saved.PbpSpeedMarkerB, 111);
  EXPECT_EQ(saved.PbpSpeed, 5);
  EXPECT_EQ(saved.PbpSpeedMarker, 0);
  const league::SetupRecord& memory = league::Settings().ProgramSetup;
  EXPECT_EQ(memory.PbpSpeedMarker, 222);
  EXPECT_EQ(memory.PbpSpeed, 1);
  // The league's rules and teams were read from the folder LoadSetup took.
  EXPECT_EQ(league::Program().LeagueFolder, leagueDir.string());
  EXPECT_EQ(league::TrimText(league::Rules().LeagueName.str()), "Test League");
  EXPECT_EQ(league::Teams().TeamsInUse, 3);
  EXPECT_EQ(league::Teams().LeagueTeams[288].InUse, 1);
  EXPECT_EQ(league::Teams().HistoricalLeagueSize, 30);
  EXPECT_DOUBLE_EQ(league::EraRow(2019).GoalsPerGamePro, 2.98);  // the era table as shipped
  EXPECT_EQ(LeagueFilesUnder(programDir), std::vector<fs::path>{});

  const app::ActivePlayerState& list = app::ActivePlayers();
  ASSERT_EQ(list.PlayerCount, 4);
  std::vector<int> numbers, codes;
  for (int n = 1; n <= list.PlayerCount; ++n) {
    numbers.push_back(app::PlayerDatabase(n).PlayerNumber);
    codes.push_back(app::PlayerDatabase(n).TeamCode);
  }
  EXPECT_EQ(numbers, (std::vector<int>{1, 3, 5, 8}));
  EXPECT_EQ(codes, (std::vector<int>{1, 288, 999, 2}));

  for (const char* folder : {"Seasons", "PlayerPhotos", "TeamLogos", "Rinks", "Sounds", "Uniforms", "Arenas"})
    EXPECT_TRUE(fs::is_directory(dataRoot / folder)) << folder;
  EXPECT_EQ(league::Program().PhotoFolder, (dataRoot / "PlayerPhotos").string() + "/");
  EXPECT_EQ(league::Program().NewsStale, "N");  // the opening screen was painted
  EXPECT_TRUE(host.messages.empty()) << host.messages.front().prompt;
}

TEST_F(StartUpTest, StartsOnTheDemoLeague) {
  // The demo league as scripts/run makes it: built, then made the active one.
  fs::path demo = dataRoot / "Seasons" / "Demo League";
  const tools::BuiltLeague built =
      tools::BuildLeague(demo, tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv"));
  ResetProgramState();
  UseFolders();
  ASSERT_TRUE(tools::MakeActiveLeague(programDir, demo));
  ResetProgramState();
  UseFolders();
  league::Program().LeagueFolder.clear();
  league::InstallShippedEraTable(testing_support::SourceDataFolder() / "era-averages.csv");

  app::QVMAINMENU window;
  window.Form_Initialize();
  window.Show();

  EXPECT_EQ(league::Program().LeagueFolder, demo.string());
  EXPECT_EQ(league::Teams().TeamsInUse, 24);
  // 24 teams of 26 players and 24 free agents: all of them are active players.
  const app::ActivePlayerState& list = app::ActivePlayers();
  EXPECT_EQ(list.PlayerCount, 24 * 26 + 24);
  int freeAgents = 0;
  for (int n = 1; n <= list.PlayerCount; ++n) {
    const int code = app::PlayerDatabase(n).TeamCode;
    EXPECT_TRUE((code >= 1 && code <= 288) || code == 999) << code;
    freeAgents += code == 999;
  }
  EXPECT_EQ(freeAgents, 24);
  EXPECT_EQ(built.TeamNumbers.size(), 24u);
  EXPECT_TRUE(host.messages.empty()) << host.messages.front().prompt;
}

TEST_F(StartUpTest, MainButtonsHaveTheirCaptionsAndShareTheWindowWidth) {
  WriteLeague({1});
  WriteSetup(leagueDir.string());
  app::QVMAINMENU window;
  window.Form_Initialize();
  // The row's widths below are those for a window 15360 wide and 11520
  // high, its outer size.
  window.Move(0, 0, 15360, 11520);
  window.Show();
  ASSERT_EQ(window.Width(), 15360);
  ASSERT_EQ(window.Height(), 11520);
  ASSERT_LT(window.ScaleHeight(), 10980);  // Int(9.5 x inside / 9000) would be 11

  const std::vector<std::string> captions = {"Play",    "Exhibition", "Rosters",  "Standings",    "Team Reports",
                                             "Compare", "Leaders",    "Database", "Encyclopedia", "Rules",
                                             "Tools",   "Setup",      "Season",   "Exit"};
  const std::vector<double> widths = {936, 1174, 1055, 1293, 1651, 1055, 1055, 1174, 1651, 817, 817, 817, 936, 698};
  ASSERT_EQ(window.MainCommand.Count(), 14);
  double left = 15.36;
  for (int n = 0; n <= 13; ++n) {
    const ui::Label& b = window.MainCommand[n];
    EXPECT_EQ(b.Caption(), captions[static_cast<std::size_t>(n)]);
    EXPECT_EQ(b.Width(), widths[static_cast<std::size_t>(n)]) << captions[static_cast<std::size_t>(n)];
    EXPECT_DOUBLE_EQ(b.Left(), left);
    EXPECT_EQ(b.Top(), 23);
    EXPECT_EQ(b.Height(), 312);
    // Int(9.5 x 1.28), whatever room the captions take.
    EXPECT_EQ(b.FontSize(), 12);
    EXPECT_TRUE(b.Visible());
    left += b.Width() + 15.36;
  }
  EXPECT_NEAR(window.MainCommand[13].Left() + window.MainCommand[13].Width(), 15344, 1);
}

// The opening screen's line pools: standings lines 1..50 down the first
// column, 51 heads a second one beside it (40 twips apart) and 52..200 go
// on below it; leader lines from top 30, element 100 heading a second
// column at 0.51 of the panel. All start hidden.
TEST_F(StartUpTest, OpeningLinesStandInTwoColumnsEach) {
  WriteLeague({1});
  WriteSetup(leagueDir.string());
  app::QVMAINMENU window;
  window.Form_Initialize();
  window.Load();

  const ui::Label& s0 = window.StandingsLabel[0];
  ASSERT_EQ(window.StandingsLabel.Count(), 201);
  EXPECT_EQ(s0.Width(), window.NewsPicture.Width());
  EXPECT_EQ(s0.FontSize(), 12);
  EXPECT_EQ(s0.Top(), 110 - 2 * s0.Height());
  const double h = s0.Height();
  struct Line {
    int n;
    double left, top;
  };
  const double second = s0.Left() + s0.Width() + 40;
  const Line standings[] = {{1, s0.Left(), s0.Top() + h},        {50, s0.Left(), s0.Top() + 50 * h},
                            {51, second, s0.Top() + h},          {52, second, s0.Top() + 2 * h},
                            {200, second, s0.Top() + 150 * h}};
  for (const Line& l : standings) {
    SCOPED_TRACE("standings " + std::to_string(l.n));
    EXPECT_DOUBLE_EQ(window.StandingsLabel[l.n].Left(), l.left);
    EXPECT_DOUBLE_EQ(window.StandingsLabel[l.n].Top(), l.top);
    EXPECT_FALSE(window.StandingsLabel[l.n].Visible());
  }

  const ui::Label& b0 = window.BattingLabel[0];
  ASSERT_EQ(window.BattingLabel.Count(), 201);
  EXPECT_EQ(b0.FontSize(), 12);
  EXPECT_DOUBLE_EQ(b0.Width(), 0.48 * window.LeaderPicture.Width());
  EXPECT_EQ(b0.Top(), -9999);
  const double right = 0.51 * window.LeaderPicture.Width();
  const double hb = b0.Height();
  const Line leaders[] = {{1, b0.Left(), 30},   {2, b0.Left(), 30 + hb},   {99, b0.Left(), 30 + 98 * hb},
                          {100, right, 30},     {101, b0.Left(), 30 + hb}, {200, b0.Left(), 30 + 100 * hb}};
  for (const Line& l : leaders) {
    SCOPED_TRACE("leaders " + std::to_string(l.n));
    EXPECT_DOUBLE_EQ(window.BattingLabel[l.n].Left(), l.left);
    EXPECT_DOUBLE_EQ(window.BattingLabel[l.n].Top(), l.top);
    EXPECT_FALSE(window.BattingLabel[l.n].Visible());
  }
}

TEST(MainButtonLayout, WindowWidthSharedByCaptionLength) {
  const std::vector<std::string> captions = {"Play",    "Exhibition", "Rosters",  "Standings",    "Team Reports",
                                             "Compare", "Leaders",    "Database", "Encyclopedia", "Rules",
                                             "Tools",   "Setup",      "Season",   "Exit"};
  const app::MainButtonBar bar = app::LayOutMainButtons(15360, 11520, captions, 9.75);
  EXPECT_DOUBLE_EQ(bar.Scale, 1.28);
  EXPECT_DOUBLE_EQ(bar.Gap, 15.36);
  EXPECT_EQ(bar.FontSize, 12);
  EXPECT_EQ(bar.Total, 129);
  const std::vector<double> widths = {936, 1174, 1055, 1293, 1651, 1055, 1055, 1174, 1651, 817, 817, 817, 936, 698};
  ASSERT_EQ(bar.Buttons.size(), widths.size());
  for (std::size_t n = 0; n < widths.size(); ++n) EXPECT_EQ(bar.Buttons[n].Width, widths[n]) << captions[n];
  EXPECT_EQ(bar.Buttons[0].Top, 23);
  EXPECT_EQ(bar.Buttons[0].Height, 312);
}

// The font follows the window's height alone: Int(9.5 h), h = height / 9000
// but at least 0.3, the font at least 2.
TEST(MainButtonLayout, FontFollowsTheWindowHeight) {
  struct Case {
    double height, scale, font;
  } cases[] = {{11520, 1.28, 12}, {10980, 1.22, 11}, {9000, 1, 9}, {2700, 0.3, 2}, {2699, 0.3, 2}, {900, 0.3, 2}};
  for (const Case& c : cases) {
    const app::MainButtonBar bar = app::LayOutMainButtons(15360, c.height, {"Play", "Exhibition", "Exit"}, 9.75);
    EXPECT_NEAR(bar.Scale, c.scale, 1e-12) << c.height;
    EXPECT_EQ(bar.FontSize, c.font) << c.height;
  }
}

TEST(MainButtonLayout, LowWindowKeepsTheSmallestScale) {
  const app::MainButtonBar bar = app::LayOutMainButtons(9000, 2000, {"Play", "Exit"}, 9.75);
  EXPECT_DOUBLE_EQ(bar.Scale, 0.3);
  EXPECT_EQ(bar.FontSize, 2);
}

TEST(SplashLayout, TwoRowsOfEightPhotos) {
  const app::SplashPlaces s = app::LayOutSplash(19200, 19200, 14400, 2000, 300);
  EXPECT_DOUBLE_EQ(s.Panel.Width, 7680);
  EXPECT_DOUBLE_EQ(s.Panel.Height, 5376);
  EXPECT_DOUBLE_EQ(s.Logo.Width, 4608);
  EXPECT_DOUBLE_EQ(s.Logo.Left, 1536);
  EXPECT_NEAR(s.Margin, 161.28, 1e-9);
  EXPECT_NEAR(s.PhotoWidth, 778.56, 1e-9);
  EXPECT_NEAR(s.PhotoHeight, 1167.84, 1e-9);
  EXPECT_EQ(s.PhotoLeft[0], 161);
  EXPECT_EQ(s.PhotoLeft[8], 161);
  EXPECT_EQ(s.PhotoLeft[1], 1101);
  EXPECT_EQ(s.PhotoLeft[7], 6740);
  EXPECT_EQ(s.PhotoTop[0], 161);
  EXPECT_EQ(s.PhotoTop[15], 3886);
  // Centred across, a little above the middle; the logo, its frame and the
  // loading line between the rows.
  const double lh = 4608.0 * 705 / 2865;
  const double logoTop = 5376.0 / 2 - lh / 2 - 300;
  EXPECT_DOUBLE_EQ(s.Panel.Left, 9600 - 3840);
  EXPECT_DOUBLE_EQ(s.Panel.Top, 0.47 * 14400 - 2688);
  EXPECT_NEAR(s.Logo.Height, lh, 1e-9);
  EXPECT_NEAR(s.Logo.Top, logoTop, 1e-9);
  EXPECT_NEAR(s.Frame.Left, 1536 - 0.05 * 4608, 1e-9);
  EXPECT_NEAR(s.Frame.Top, logoTop - 0.05 * lh, 1e-9);
  EXPECT_NEAR(s.Frame.Width, 1.06 * 4608, 1e-9);
  EXPECT_NEAR(s.Frame.Height, 1.1 * lh, 1e-9);
  EXPECT_DOUBLE_EQ(s.LoadingLeft, 3840 - 1000);
  EXPECT_NEAR(s.LoadingTop, logoTop + 1.2 * lh, 1e-9);
}

TEST_F(StartUpTest, SplashShowsPhotosOfTheDataRootsPhotoFolder) {
  WriteLeague({1});
  WriteSetup(leagueDir.string());
  fs::create_directories(dataRoot / "PlayerPhotos");
  std::ofstream(dataRoot / "PlayerPhotos" / "Keller.jpg") << "BM picture of more than ten bytes";
  std::ofstream(dataRoot / "PlayerPhotos" / "notes.txt") << "not a picture";
  // A screen wider than the window: the panel takes the screen's width.
  host.screenWidth = 19200;
  host.screenHeight = 10800;
  app::QVMAINMENU window;
  int roundsShowing = 0;
  host.onDoEvents = [&] {
    if (window.SplashPicture.Visible()) ++roundsShowing;
  };
  window.Form_Initialize();
  window.Show();

  ASSERT_NE(window.Width(), 19200);
  EXPECT_DOUBLE_EQ(window.SplashPicture.Width(), 7680);
  EXPECT_DOUBLE_EQ(window.SplashPicture.Height(), 5376);
  EXPECT_EQ(window.SplashPlayerImage[15].Top(), 3886);
  EXPECT_EQ(window.SplashPhotoList.ListCount(), 1);
  for (int k = 0; k <= 15; ++k) {
    EXPECT_TRUE(window.SplashPlayerImage[k].Visible()) << k;
    EXPECT_EQ(fs::path(window.SplashPlayerImage[k].Picture()).filename(), "Keller.jpg") << k;
  }
  // The opening screen's painter let window events run ten times while the
  // panel showed, then hid it after about a second.
  EXPECT_EQ(roundsShowing, 10);
  EXPECT_FALSE(window.SplashPicture.Visible());
  EXPECT_EQ(host.sleptMilliseconds, 1000);
}

// GIF and JPEG files are not listed; a picture file of ten bytes or less
// is shown without a picture of its own.
TEST_F(StartUpTest, SplashPhotoFolderFilesByKindAndLength) {
  struct Case {
    const char* file;
    std::size_t bytes;
    int listed;
    bool shown, pictured;
  } cases[] = {
      {"a.gif", 40, 0, false, false}, {"b.jpeg", 40, 0, false, false}, {"c.JPG", 0, 1, true, false},
      {"d.bmp", 10, 1, true, false},  {"e.wmf", 11, 1, true, true},
  };
  WriteLeague({1});
  WriteSetup(leagueDir.string());
  for (const Case& c : cases) {
    const fs::path folder = dataRoot / "PlayerPhotos";
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / c.file) << testing_support::PictureBytes(c.bytes);
    app::QVMAINMENU window;
    window.Form_Initialize();
    window.Show();
    EXPECT_EQ(window.SplashPhotoList.ListCount(), c.listed) << c.file;
    EXPECT_EQ(window.SplashPlayerImage[15].Visible(), c.shown) << c.file;
    EXPECT_EQ(!window.SplashPlayerImage[15].Picture().empty(), c.pictured) << c.file;
  }
}

TEST_F(StartUpTest, WithoutALeagueTheProgramStartsAndSaysSo) {
  const std::string gone = (root / "Seasons" / "Gone").string();
  WriteSetup(gone);
  app::QVMAINMENU window;
  window.Form_Initialize();
  window.Show();

  EXPECT_TRUE(window.Visible());
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].prompt.find("The league folder " + gone + " named in the settings does not exist."),
            std::string::npos);
  EXPECT_EQ(app::ActivePlayers().PlayerCount, 0);
  EXPECT_FALSE(fs::exists(root / "Seasons" / "Gone"));
  // The season list still offers the leagues there are.
  EXPECT_EQ(window.OpeningSeasonList.ListCount(), 1);
  EXPECT_EQ(window.OpeningSeasonList.List(0), "Test League");
}

// With no league chosen the league's loaders still run: the rules and teams
// in memory are the defaults, whatever was there, and no file is made.
TEST_F(StartUpTest, NoLeagueChosenLeavesTheDefaultsAndMakesNoFile) {
  WriteSetup("");
  league::Rules().PeriodMinutes = 12;
  league::Rules().LeagueName = "Stale";
  league::Teams().LeagueTeams[5].InUse = 1;
  league::Teams().TeamsInUse = 1;
  app::QVMAINMENU window;
  window.Form_Initialize();
  window.Show();

  EXPECT_EQ(league::Program().LeagueFolder, programDir.string());
  EXPECT_EQ(league::Rules().PeriodMinutes, 20);
  EXPECT_EQ(league::Rules().RegulationPeriods, 3);
  EXPECT_EQ(league::TrimText(league::Rules().ScheduleFileName.str()), "Sked.skd");
  EXPECT_EQ(league::TrimText(league::Rules().LeagueName.str()), "");
  EXPECT_EQ(league::Teams().TeamsInUse, 0);
  EXPECT_EQ(league::Teams().LeagueTeams[5].InUse, 0);
  EXPECT_EQ(LeagueFilesUnder(root), std::vector<fs::path>{});
  // Nor beside the process, where a league file of an empty folder would go.
  for (const char* name : {"QVRULES", "QVTEAMS", "QVPLAYER", "Sked.skd"})
    EXPECT_FALSE(fs::exists(league::ResolveName(fs::current_path(), name))) << name;
  EXPECT_EQ(Prompts(), (std::vector<std::string>{"No league folder has been chosen yet.\n\nThe program starts without "
                                                 "a league. Choose a season from the Seasons list to begin."}));
}

// A folder named in the setup that holds no league yet is taken as it
// stands: the league's loaders make its empty files there, and the setup
// keeps naming it.
TEST_F(StartUpTest, SetupNamingAFolderWithoutALeague) {
  const fs::path elsewhere = root / "elsewhere";
  fs::create_directories(elsewhere);
  fs::create_directories(root / "Seasons" / "Empty");
  for (const fs::path& folder : {root / "Seasons" / "Empty", elsewhere, leagueDir / ".." / "Empty"}) {
    ResetProgramState();
    UseFolders();
    WriteSetup(folder.string());
    host.messages.clear();
    app::QVMAINMENU window;
    window.Form_Initialize();
    window.Show();

    EXPECT_EQ(league::Program().LeagueFolder, folder.string());
    EXPECT_TRUE(league::LeagueChosen()) << folder;
    EXPECT_EQ(league::Teams().TeamsInUse, 0);
    EXPECT_TRUE(fs::exists(league::ResolveName(folder, "QVTEAMS"))) << folder;
    EXPECT_EQ(app::ActivePlayers().PlayerCount, 0);
    const league::SetupRecord saved =
        league::RecordFile(programDir / league::kSetupFileName, league::kSetupRecordLength)
            .Get<league::SetupRecord>(1);
    EXPECT_EQ(league::StoredLeagueFolder(saved), folder.string());
  }
}

// The team loader's corrections come from the program folder's file as the
// program starts: a left-wing entry added to the shipped table gives the
// player the left wing on his team's roster; the shipped table alone does not.
TEST_F(StartUpTest, RosterCorrectionsOfTheProgramFolderReachTheLoadedRoster) {
  const fs::path shipped = testing_support::SourceDataFolder() / "roster-corrections.txt";
  for (const bool added : {true, false}) {
    SCOPED_TRACE(added ? "entry added" : "shipped table");
    ResetProgramState();
    UseFolders();
    WriteLeague({1, 1});
    league::PlayerRecord wing = league::ReadPlayerRecord(2);
    wing.LastName = "Wingate";
    wing.SeasonYear = 2010;
    wing.PositionFlags[1] = 0;
    wing.PositionFlags[2] = 1;
    league::WritePlayerRecord(wing);
    fs::copy_file(shipped, programDir / "roster-corrections.txt", fs::copy_options::overwrite_existing);
    if (added) std::ofstream(programDir / "roster-corrections.txt", std::ios::app) << "LeftWing | 2010 | | Wingate |\n";
    WriteSetup(leagueDir.string(), true);
    league::Program().LeagueFolder.clear();
    app::QVMAINMENU window;
    window.Form_Initialize();
    window.Show();
    ASSERT_EQ(league::Program().LeagueFolder, leagueDir.string());

    teams::LoadTeam(1, 1);
    int slot = 0;
    for (int i = 1; i <= 50; ++i)
      if (teams::SlotPlayer(1, i).PlayerNumber == 2) slot = i;
    ASSERT_GT(slot, 0);
    EXPECT_EQ(teams::SlotPlayer(1, slot).PositionFlags[1], added ? 1 : 0);
    EXPECT_EQ(teams::SlotPlayer(1, slot).PositionFlags[2], 1);
  }
}

// The user phrase file is replaced by the built-in one only when it is
// shorter than 1000 bytes and the built-in one longer than 50000.
TEST_F(StartUpTest, PhraseFileRepair) {
  struct Case {
    long user;     // bytes; -1 missing
    long builtIn;  // bytes; -1 missing
    bool replaced;
  };
  const Case cases[] = {
      {999, 50001, true}, {1000, 50001, false}, {999, 50000, false}, {-1, 50001, true}, {-1, -1, false},
  };
  for (const Case& c : cases) {
    const fs::path user = programDir / "QVpbp.QVp";
    const fs::path builtIn = programDir / "ZulyPbp";
    fs::remove(user);
    fs::remove(builtIn);
    if (c.user >= 0) std::ofstream(user) << std::string(static_cast<std::size_t>(c.user), 'u');
    if (c.builtIn >= 0) std::ofstream(builtIn) << std::string(static_cast<std::size_t>(c.builtIn), 'b');

    app::RepairPhraseFile();

    const auto bytes = testing_support::ReadFileBytes(user);
    const std::size_t expected =
        c.replaced ? static_cast<std::size_t>(c.builtIn) : static_cast<std::size_t>(std::max(c.user, 0L));
    EXPECT_EQ(bytes.size(), expected) << c.user << "/" << c.builtIn;
    if (c.replaced) {
      ASSERT_FALSE(bytes.empty());
      EXPECT_EQ(bytes.front(), 'b');
    }
    EXPECT_TRUE(fs::exists(user));
    EXPECT_TRUE(fs::exists(builtIn));
  }
}

TEST(ProgramFolders, FollowTheEnvironment) {
  struct Env {
    const char* name;
    std::string saved;
    bool had;
  };
  std::vector<Env> env;
  for (const char* name : {"VEVUDA_HOME", "XDG_DATA_HOME", "HOME", "VEVUDA_DATA_DIR"}) {
    const char* v = std::getenv(name);
    env.push_back({name, v ? v : "", v != nullptr});
  }
  setenv("VEVUDA_HOME", "/srv/vz", 1);
  setenv("VEVUDA_DATA_DIR", "/opt/vz/data", 1);
  app::ProgramFolders f = app::ResolveProgramFolders();
  EXPECT_EQ(f.ProgramFolder, fs::path("/srv/vz/program"));
  EXPECT_EQ(f.DataRoot, fs::path("/srv/vz"));
  EXPECT_EQ(f.InstalledData, fs::path("/opt/vz/data"));

  unsetenv("VEVUDA_HOME");
  setenv("XDG_DATA_HOME", "/home/u/share", 1);
  f = app::ResolveProgramFolders();
  EXPECT_EQ(f.ProgramFolder, fs::path("/home/u/share/vevuda/program"));
  EXPECT_EQ(f.DataRoot, fs::path("/home/u/share/wrqsports-data/vevuda"));

  unsetenv("XDG_DATA_HOME");
  setenv("HOME", "/home/u", 1);
  f = app::ResolveProgramFolders();
  EXPECT_EQ(f.ProgramFolder, fs::path("/home/u/.local/share/vevuda/program"));
  EXPECT_EQ(f.DataRoot, fs::path("/home/u/.local/share/wrqsports-data/vevuda"));

  for (const Env& e : env)
    if (e.had)
      setenv(e.name, e.saved.c_str(), 1);
    else
      unsetenv(e.name);
}

TEST_F(StartUpTest, SeedingInstallsTheEraTableAndKeepsTheUsersFiles) {
  const fs::path installed = root / "installed";
  fs::create_directories(installed);
  fs::copy_file(testing_support::SourceDataFolder() / "era-averages.csv", installed / "era-averages.csv");
  std::ofstream(installed / "ZulyPbp") << "shipped phrases";
  std::ofstream(programDir / "ZulyPbp") << "the user's own";
  app::ProgramFolders folders{programDir, dataRoot, installed};

  app::SeedProgramFolder(folders);

  EXPECT_GT(fs::file_size(programDir / league::EraFileName), 0u);
  EXPECT_FALSE(fs::exists(programDir / "era-averages.csv"));
  std::ifstream kept(programDir / "ZulyPbp");
  std::string text;
  std::getline(kept, text);
  EXPECT_EQ(text, "the user's own");
  EXPECT_TRUE(host.messages.empty());
}

// The roster's status cell reads the game in progress through the app: a
// player hurt, out, ejected or in the box shows it while the game is on.
TEST(RosterGameFacts, TheStatusCellShowsTheGameInProgress) {
  struct Case {
    const char* what;
    void (*set)(engine::GameState&);
    const char* text;
  };
  const Case cases[] = {
      {"healthy", [](engine::GameState&) {}, ""},
      {"hurt", [](engine::GameState& g) { g.InjuryState(2, 7) = 2; }, "Inj"},
      {"out", [](engine::GameState& g) { g.InjuryState(2, 7) = 99; }, "Out"},
      {"ejected", [](engine::GameState& g) { g.PenaltyFlagF(2, 7) = 1; }, " EJ"},
      {"in the box", [](engine::GameState& g) { g.PenaltySeconds(2, 7) = 135; }, "2:15"},
      {"misconduct", [](engine::GameState& g) { g.GameMisconduct(2, 7) = 1; }, "Misc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::ResetGameState();
    c.set(engine::Game());
    teams::PlayerStatusFacts facts;
    facts.gameOn = true;
    facts.dressedB = 1;
    app::FillRosterGameFacts(2, 7, facts);
    EXPECT_EQ(league::Trim(teams::RosterStatusText(facts)), league::Trim(c.text));
    // The other side's player of the same slot is not touched.
    teams::PlayerStatusFacts other;
    other.gameOn = true;
    app::FillRosterGameFacts(1, 7, other);
    EXPECT_EQ(other.injuryState + other.penaltyFlagF + other.penaltySeconds + other.gameMisconduct, 0);
  }
  engine::ResetGameState();
}

}  // namespace
}  // namespace app_tests
