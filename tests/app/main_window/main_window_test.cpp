#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "app/main_window/about_window.h"
#include "app/app_state.h"
#include "app/game_link/game_launch.h"
#include "app/game_link/game_link.h"
#include "app/main_window/linked_windows.h"
#include "app/main_window/main_menu.h"
#include "app/main_window/outside_services.h"
#include "app/startup.h"
#include "exchange/league_exchange/colours_window.h"
#include "exchange/league_exchange/player_import_window.h"
#include "league/program_state.h"
#include "league/stock_pictures.h"
#include "reports/encyclopedia/encyclopedia_window.h"
#include "league/record_file.h"
#include "league/league_lock.h"
#include "league/player_record.h"
#include "league/playoff_file.h"
#include "season/season_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "postgame/game_over_window.h"
#include "season/playoffs/playoff_window.h"
#include "app/main_window_fixture.h"
#include "support/fixture.h"
#include "support/journal_records.h"
#include "teams/team_slots.h"

namespace app_tests {
namespace {

namespace fs = std::filesystem;

class MainWindowCommands : public MainWindowTest {
 protected:
  // Writes the league and shows the window; beforeShow runs in between
  // (writing the league resets the program's state).
  void Start(const std::function<void()>& beforeShow = {}) {
    WriteLeague({1, 2, 999});
    WriteSetup(leagueDir.string());
    if (beforeShow) beforeShow();
    window.Form_Initialize();
    window.Show();
  }
  league::SetupRecord SetupOnDisk() {
    return league::RecordFile(programDir / league::kSetupFileName, league::kSetupRecordLength)
        .Get<league::SetupRecord>(1);
  }
  app::QVMAINMENU window;
};

// First run: the media marker is set only when the packages were unpacked,
// and a failure is reported as one.
TEST_F(MainWindowCommands, MediaMarkerSetOnlyWhenThePackagesWereUnpacked) {
  std::ofstream(programDir / "Rinks.zip") << "zip";
  std::ofstream(programDir / "VevudaLogos.zip") << "zip";
  std::vector<fs::path> unpacked;
  Start([&] {
    app::SetMediaUnpacker([&](const fs::path& zip, const fs::path& folder) {
      unpacked.push_back(folder);
      return zip.filename() != "VevudaLogos.zip";  // the logos fail
    });
  });

  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].prompt.find("could not be installed"), std::string::npos);
  EXPECT_NE(host.messages[0].prompt.find("VevudaLogos.zip"), std::string::npos);
  EXPECT_NE(SetupOnDisk().UnzipDoneMarker, 129);
  // The failed logo package is unpacked once more.
  EXPECT_EQ(unpacked, (std::vector<fs::path>{dataRoot / "Rinks", dataRoot / "TeamLogos", dataRoot / "TeamLogos"}));

  // Tried once per run: the next activation does not ask again.
  host.messages.clear();
  window.Hide();
  window.Show();
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(MainWindowCommands, MediaInstalledOnceAndReported) {
  std::ofstream(programDir / "Rinks.zip") << "zip";
  int calls = 0;
  Start([&] { app::SetMediaUnpacker([&](const fs::path&, const fs::path&) { return ++calls > 0; }); });

  EXPECT_EQ(calls, 1);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "Installation complete!");
  EXPECT_EQ(host.messages[0].title, "Installation complete!");
  EXPECT_EQ(SetupOnDisk().UnzipDoneMarker, 129);
}

// A new installation: the three packages unpack in their order, the
// message comes next and the season installation window after it; both
// markers are then 129 and the next activation does neither. With the
// media marker already 129 only the installation window shows.
TEST_F(MainWindowCommands, FirstRunUnpacksThenInstallsOnce) {
  for (const char* zip : {"Rinks.zip", "VevudaSoundPackage.zip", "VevudaLogos.zip"})
    std::ofstream(programDir / zip) << "zip";
  std::vector<std::string> steps;
  host.modalScripts["QVINSTALLFORM"] = [&](ui::Form& f) {
    steps.push_back("install after " + std::to_string(host.messages.size()) + " message(s)");
    f.Hide();
  };
  Start([&] {
    app::SetMediaUnpacker([&](const fs::path& zip, const fs::path&) {
      steps.push_back(zip.filename().string());
      return true;
    });
  });
  EXPECT_EQ(steps, (std::vector<std::string>{"Rinks.zip", "VevudaSoundPackage.zip", "VevudaLogos.zip",
                                             "install after 1 message(s)"}));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "Installation complete!");
  EXPECT_EQ(SetupOnDisk().UnzipDoneMarker, 129);
  EXPECT_EQ(SetupOnDisk().InstallDoneMarker, 129);
  steps.clear();
  window.Hide();
  window.Show();
  EXPECT_TRUE(steps.empty());

  // The media marker 129 and the season marker 0: only the window.
  {
    league::RecordFile file(programDir / league::kSetupFileName, league::kSetupRecordLength);
    league::SetupRecord r = file.Get<league::SetupRecord>(1);
    r.InstallDoneMarker = 0;
    file.Put(1, r);
  }
  app::MainWindowData().MediaStepTried = false;
  host.messages.clear();
  window.Hide();
  window.Show();
  EXPECT_EQ(steps, std::vector<std::string>{"install after 0 message(s)"});
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(SetupOnDisk().InstallDoneMarker, 129);
}

TEST_F(MainWindowCommands, NoPackagesNoInstallation) {
  Start([] { app::SetMediaUnpacker([](const fs::path&, const fs::path&) { return true; }); });
  EXPECT_TRUE(host.messages.empty());
  EXPECT_NE(SetupOnDisk().UnzipDoneMarker, 129);
}

TEST_F(MainWindowCommands, SeasonInstallationShownOnceOnTheFirstRun) {
  int shown = 0;
  host.modalScripts["QVINSTALLFORM"] = [&](ui::Form& f) {
    ++shown;
    // What the window leaves in memory is replaced by the schedule read
    // after it, the activation's last step.
    league::ScheduleTables().ScheduleCount = 4321;
    f.Hide();
  };
  Start();
  EXPECT_NE(league::ScheduleTables().ScheduleCount, 4321);
  window.Hide();
  window.Show();
  window.Hide();
  window.Show();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(SetupOnDisk().InstallDoneMarker, 129);
}

// "Real Team Stats", "Generate Default Player Data" and "Team Records" are
// unavailable from the start and stay so through activations; a click on
// them shows no window and no message.
TEST_F(MainWindowCommands, DesignedUnavailableCommandsStayUnavailableAndDoNothing) {
  Start();
  host.onModal = [](ui::Form& form) {
    ADD_FAILURE() << form.Name() << " was shown";
    form.Hide();
  };
  struct Case {
    ui::Menu& menu;
    const char* caption;
  } cases[] = {
      {window.REALTEAMSTATS, "Real Team Stats"},
      {window.GENERATEDEFAULT, "Generate Default Player Data"},
      {window.TEAMRECORDSMENU, "Team Records"},
  };
  for (int activation = 0; activation < 2; ++activation) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.caption);
      EXPECT_EQ(c.menu.Caption(), c.caption);
      EXPECT_FALSE(c.menu.Enabled());
      EXPECT_FALSE(static_cast<bool>(c.menu.Click)) << "the command does something";
      c.menu.UserClick();
    }
    window.Hide();
    window.Show();
  }
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(window.ORGANIZEMENU.Enabled());
}

TEST_F(MainWindowCommands, EveryLinkHasItsWindowOrCommand) {
  const std::vector<app::Link> links = app::AllLinks();
  EXPECT_EQ(links.size(), static_cast<std::size_t>(app::Link::ForwardPortRouter) + 1) << "one entry a link";
  for (std::size_t k = 0; k < links.size(); ++k) EXPECT_EQ(links[k], static_cast<app::Link>(k));
  Start();
  int shown = 0;
  host.modalScripts["QVLEAGUEREPORTS"] = [&](ui::Form& f) {
    ++shown;
    f.Hide();
  };
  window.MainCommand[5].UserClick();  // "Compare"
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(window.Visible());
}

TEST_F(MainWindowCommands, ButtonBarLightsOneButtonAndAClickHidesTheSplash) {
  Start();
  window.SplashPicture.SetVisible(true);
  const long normal = app::MainWindowData().ButtonNormalColor;
  window.MainCommand[0].UserMouseMove(0, 0, 10, 10);
  window.MainCommand[13].UserMouseMove(0, 0, 10, 10);
  for (int n = 0; n <= 13; ++n) EXPECT_EQ(window.MainCommand[n].BackColor(), n == 13 ? ui::vbWhite : normal) << n;

  league::Program().GameInProgress = "Y";
  window.MainCommand[11].UserClick();  // "Setup" does nothing during a game
  EXPECT_FALSE(window.SplashPicture.Visible());
  EXPECT_EQ(window.MainCommand[11].BackColor(), normal);
  EXPECT_TRUE(host.messages.empty());
}

// Lit: white back, text in the buttons' colour; normal: the reverse. The
// mouse from "Play" to "Exit" and back lights one button at a time; moving
// within a lit button changes nothing.
TEST_F(MainWindowCommands, HoverLightsTheButtonUnderTheMouseOnly) {
  Start();
  const long normal = app::MainWindowData().ButtonNormalColor;
  ASSERT_EQ(normal, ui::RGB(0, 128, 128));
  auto lit = [&] {
    std::string out;
    for (int n = 0; n <= 13; ++n) {
      const ui::Label& b = window.MainCommand[n];
      if (b.BackColor() == ui::vbWhite && b.ForeColor() == normal)
        out += "L";
      else if (b.BackColor() == normal && b.ForeColor() == ui::vbWhite)
        out += ".";
      else
        out += "?";
    }
    return out;
  };
  window.MainCommand[0].UserMouseMove(0, 0, 10, 10);
  EXPECT_EQ(lit(), "L.............");
  window.MainCommand[13].UserMouseMove(0, 0, 10, 10);
  EXPECT_EQ(lit(), ".............L");
  window.MainCommand[0].UserMouseMove(0, 0, 10, 10);
  EXPECT_EQ(lit(), "L.............");
  // A second button lit by hand stays lit while the mouse moves within the
  // lit one: nothing is repainted.
  window.MainCommand[5].SetBackColor(ui::vbWhite);
  window.MainCommand[5].SetForeColor(normal);
  window.MainCommand[0].UserMouseMove(0, 0, 20, 12);
  EXPECT_EQ(lit(), "L....L........");
  window.MainCommand[7].UserMouseMove(0, 0, 10, 10);
  EXPECT_EQ(lit(), ".......L......");
}

// The buttons that show a window, with the captions no button carries that
// the bar accepts all the same; any other caption does nothing.
TEST_F(MainWindowCommands, ButtonCaptionsShowTheirWindowsAndSetTheLaunchState) {
  Start();
  league::ProgramState& p = league::Program();
  std::string shown, stateWhileShown;
  const std::pair<app::Link, const char*> windows[] = {
      {app::Link::QVTEAMORG, "QVTEAMORG"},         {app::Link::QVTEAMREPORTS, "QVTEAMREPORTS"},
      {app::Link::QVLEAGUEREPORTS, "QVLEAGUEREPORTS"}, {app::Link::QVLEAGUETOOLS, "QVLEAGUETOOLS"},
      {app::Link::QVGAMEsetup, "QVGAMEsetup"},     {app::Link::QVSETUPFORM, "QVSETUPFORM"}};
  for (const auto& [link, name] : windows)
    app::SetLinkHandler(link, [&, name = name] {
      shown += name;
      stateWhileShown = p.GameInProgress + p.NewsStale;
    });
  struct Case {
    const char* caption;
    const char* inProgress;  // before the click
    const char* window;      // "" none
    const char* whileShown;  // GameInProgress, NewsStale while it shows
    const char* after;       // GameInProgress, NewsStale after ("" unchanged)
  };
  const Case cases[] = {
      {"Rosters", "Y", "QVTEAMORG", "NN", ""},
      {"Team Reports", "Y", "QVTEAMREPORTS", "YN", "YN"},
      {"Stats", "N", "QVTEAMREPORTS", "NN", "NN"},
      {"Team Stats", "N", "QVTEAMREPORTS", "NN", "NN"},
      {"Compare", "N", "QVLEAGUEREPORTS", "NN", "NN"},
      {"Tools", "Y", "QVLEAGUETOOLS", "YN", "YN"},
      {"Setup", "N", "QVGAMEsetup", "NN", "NY"},
      {"Preferences", "N", "QVGAMEsetup", "NN", "NY"},
      {"Setup", "Y", "", "", "YN"},
      {"Season", "Y", "QVSETUPFORM", "NY", ""},
      {"Active Season", "Y", "QVSETUPFORM", "NY", ""},
      {"Active", "Y", "QVSETUPFORM", "NY", ""},
      {"setup", "N", "", "", "NN"},
      {"Exhibition Game", "N", "", "", "NN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption + std::string("/") + c.inProgress);
    shown.clear();
    stateWhileShown.clear();
    p.GameInProgress = c.inProgress;
    p.NewsStale = "N";
    p.ReportFlagA = 1;
    window.MainCommand[2].SetCaption(c.caption);
    window.MainCommand[2].UserClick();
    EXPECT_EQ(shown, c.window);
    EXPECT_EQ(stateWhileShown, c.whileShown);
    if (*c.after) EXPECT_EQ(p.GameInProgress + p.NewsStale, c.after);
    if (std::string(c.caption) == "Rosters") EXPECT_EQ(p.ReportFlagA, 0);
    if (std::string(c.caption).find("Season") != std::string::npos || std::string(c.caption) == "Active")
      EXPECT_EQ(p.GameInProgress, "N");
  }
  window.MainCommand[2].SetCaption("Rosters");
  for (const auto& [link, name] : windows) app::SetLinkHandler(link, {});
  p.GameInProgress = "N";
  EXPECT_TRUE(host.messages.empty()) << host.messages.front().prompt;
}

TEST_F(MainWindowCommands, EncyclopediaButtonShowsItUnderTheHourglassThenSetsItBack) {
  Start();
  int pointerWhileShown = -1;
  app::SetLinkHandler(app::Link::VUZORORIZAVORI,
                      [&] { pointerWhileShown = reports::EncyclopediaWindow().MousePointer(); });
  window.MainCommand[8].UserClick();
  EXPECT_EQ(window.MainCommand[8].Caption(), "Encyclopedia");
  EXPECT_EQ(pointerWhileShown, ui::vbHourglass);
  EXPECT_EQ(reports::EncyclopediaWindow().MousePointer(), ui::vbDefault);
  app::SetLinkHandler(app::Link::VUZORORIZAVORI, {});
}

TEST_F(MainWindowCommands, ExitEndsWithoutSaving) {
  Start();
  const auto setup = testing_support::ReadFileBytes(programDir / league::kSetupFileName);
  const auto teams = testing_support::ReadFileBytes(leagueDir / "QVTEAMS");
  const auto players = testing_support::ReadFileBytes(leagueDir / "QVPLAYER");
  ASSERT_GT(app::ActivePlayers().PlayerCount, 0);

  window.EXITMENU.UserClick();

  EXPECT_FALSE(window.Visible());
  EXPECT_EQ(ui::ActiveForm(), nullptr);
  EXPECT_EQ(app::ActivePlayers().PlayerCount, 0);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(testing_support::ReadFileBytes(programDir / league::kSetupFileName), setup);
  EXPECT_EQ(testing_support::ReadFileBytes(leagueDir / "QVTEAMS"), teams);
  EXPECT_EQ(testing_support::ReadFileBytes(leagueDir / "QVPLAYER"), players);
}

// Escape anywhere in the main window, and the "Exit" button, end the program
// without a question.
TEST_F(MainWindowCommands, EscapeAndTheExitButtonEndTheProgram) {
  Start();
  EXPECT_TRUE(window.UserPressedButtonKey(true));
  EXPECT_FALSE(window.Visible());
  window.Show();
  window.MainCommand[13].UserClick();
  EXPECT_FALSE(window.Visible());
  EXPECT_EQ(ui::ActiveForm(), nullptr);
  EXPECT_TRUE(host.messages.empty());
}

// Closing the main window ends the program at once, also during a game:
// nothing is asked, posted or saved, and the tables are not freed first.
TEST_F(MainWindowCommands, ClosingTheWindowEndsTheProgramDuringAGame) {
  Start();
  const fs::path schedule = leagueDir / league::TrimText(league::Rules().ScheduleFileName.str());
  std::vector<fs::path> files = {programDir / league::kSetupFileName, leagueDir / "QVTEAMS", leagueDir / "QVPLAYER"};
  if (fs::exists(schedule)) files.push_back(schedule);
  std::vector<std::vector<league::Byte>> before;
  for (const fs::path& f : files) before.push_back(testing_support::ReadFileBytes(f));
  const bool scoresBefore = fs::exists(leagueDir / "SCORES");
  league::Program().GameInProgress = "Y";
  const int players = app::ActivePlayers().PlayerCount;
  ASSERT_GT(players, 0);

  window.UserClose();

  EXPECT_FALSE(window.Visible());
  EXPECT_EQ(ui::ActiveForm(), nullptr);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(app::ActivePlayers().PlayerCount, players);
  for (std::size_t k = 0; k < files.size(); ++k)
    EXPECT_EQ(testing_support::ReadFileBytes(files[k]), before[k]) << files[k];
  EXPECT_EQ(fs::exists(leagueDir / "SCORES"), scoresBefore);
  league::Program().GameInProgress = "N";
}

// The about box shows its two pictures, the splash logo and the program's
// crest, at its top, the text below them both; a picture missing from the
// program folder leaves its place hidden, and without either the text keeps
// the top.
// The game-over, playoff, player import and colours import windows take the
// main window's LeaderPicture as their background when they load.
TEST_F(MainWindowCommands, MoreWindowsTakeTheLeaderPictureAsTheirBackground) {
  std::ofstream(programDir / "VevudaTexture.jpg", std::ios::binary) << testing_support::PictureBytes(64);
  Start();
  const std::string picture = window.LeaderPicture.Picture();
  ASSERT_FALSE(picture.empty());
  postgame::QVGAMEDONE over;
  season::QvPlayoffs2011 playoffs;
  exchange::QVImportPlayer import(1);
  exchange::QvImportTeamColorsNicknamesLogos colours;
  for (ui::Form* form : std::initializer_list<ui::Form*>{&over, &playoffs, &import, &colours}) {
    form->Load();
    EXPECT_EQ(form->Picture(), picture) << form->Name();
  }
}

TEST_F(MainWindowCommands, AboutBoxShowsItsTwoPictures) {
  const fs::path logo = programDir / app::kLogoPicture;
  const fs::path crest = programDir / league::GenericTeamPictureName;
  for (int present = 0; present < 4; ++present) {
    const bool withLogo = present & 1, withCrest = present & 2;
    fs::remove(logo);
    fs::remove(crest);
    if (withLogo) std::ofstream(logo) << "BM picture";
    if (withCrest) std::ofstream(crest) << "BM picture";
    app::QVabout box;
    box.Load();
    EXPECT_EQ(box.Image2.Visible(), withLogo);
    EXPECT_EQ(box.Image2.Picture(), withLogo ? logo.string() : std::string());
    EXPECT_EQ(box.Image1.Visible(), withCrest);
    EXPECT_EQ(box.Image1.Picture(), withCrest ? crest.string() : std::string());
    double textTop = 0;
    for (const ui::Image* image : {&box.Image1, &box.Image2})
      if (image->Visible()) textTop = std::max(textTop, image->Top() + image->Height());
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{&box.Label1, &box.OwnershipLabel,
                                                                           &box.CurrentFileLabel, &box.Command1}) {
      EXPECT_GE(c->Top(), textTop) << c->Name() << " " << present;
      EXPECT_LE(c->Top() + c->Height(), box.Height()) << c->Name() << " " << present;
    }
    EXPECT_EQ(box.Label1.Top(), textTop + 240) << present;
  }
  fs::remove(logo);
  fs::remove(crest);
}

// A manual under 100 bytes counts as missing; from 100 bytes it is handed to
// the desktop to open, and what the desktop answers is not looked at: no
// message follows, whether a program opened it or not.
TEST_F(MainWindowCommands, ManualsOpenFromTheProgramFolder) {
  struct Case {
    long bytes;  // -1 missing
    bool opened;
    bool desktopOpens;
  };
  for (const Case& c : {Case{-1, false, true}, Case{99, false, true}, Case{100, true, true}, Case{100, true, false}}) {
    const fs::path guide = programDir / "2012 Zareze Strategy Guide.pdf";
    fs::remove(guide);
    if (c.bytes >= 0) std::ofstream(guide) << std::string(static_cast<std::size_t>(c.bytes), '%');
    host.messages.clear();
    host.opened.clear();
    host.documentsOpen = c.desktopOpens;

    window.VevudaStartegyGuideMenu.UserClick();

    if (c.opened) {
      EXPECT_EQ(host.opened, std::vector<std::string>{guide.string()});
      EXPECT_TRUE(host.messages.empty()) << c.desktopOpens;
      EXPECT_TRUE(fs::exists(guide));
    } else {
      ASSERT_EQ(host.messages.size(), 1u) << c.bytes;
      const std::string expected = "Unable to locate '2012 Zareze Strategy Guide.pdf' in " + programDir.string();
      EXPECT_EQ(host.messages[0].prompt, expected);
      EXPECT_EQ(host.messages[0].title, expected);
      EXPECT_TRUE(host.opened.empty());
    }
  }
}

// Each web page item hands its address to the desktop; when the request
// fails, the item's own message is the prompt and the title.
TEST_F(MainWindowCommands, WebPagesGoThroughTheHost) {
  struct Case {
    ui::Menu* item;
    const char* address;
    const char* failure;
  };
  const Case cases[] = {
      {&window.ServiceUpdates, "https://vantorzareze.example/updates", "Unable To Find Find Page!"},
      {&window.ShopForSeasonsMenu, "https://vantorzareze.example/seasons", "Unable To Connect To Page!"},
      {&window.VisitWRQVADEDE, "https://vantorzareze.example/", "Unable To Find Find Page!"},
  };
  // The message is shown while the hourglass still stands; the normal
  // pointer comes after it.
  std::vector<int> pointerAtMessage;
  host.onMessage = [&](const testing_support::MessageBoxCall&) { pointerAtMessage.push_back(window.MousePointer()); };
  for (const Case& c : cases)
    for (bool opens : {true, false}) {
      host.opened.clear();
      host.messages.clear();
      pointerAtMessage.clear();
      host.documentsOpen = opens;
      c.item->UserClick();
      EXPECT_EQ(host.opened, std::vector<std::string>{c.address});
      EXPECT_EQ(window.MousePointer(), ui::vbDefault) << c.address;
      if (opens) {
        EXPECT_TRUE(host.messages.empty()) << c.address;
      } else {
        ASSERT_EQ(host.messages.size(), 1u) << c.address;
        EXPECT_EQ(host.messages[0].prompt, c.failure);
        EXPECT_EQ(host.messages[0].title, c.failure);
        EXPECT_EQ(pointerAtMessage, std::vector<int>{ui::vbHourglass}) << c.address;
      }
    }
  host.onMessage = nullptr;
  host.documentsOpen = true;
  EXPECT_EQ(window.VisitWRQVADEDE.Caption(), "Visit vantorzareze.example");
}

// The internet menu's page and port commands run under the busy pointer
// and repaint the opening screen after them.
TEST_F(MainWindowCommands, InternetCommandsBusyPointerThenTheOpeningScreen) {
  Start();
  EXPECT_EQ(window.OpenWindowsFirewallPort1450.Caption(), "Open Windows Firewall Port 1452");
  std::vector<int> pointers;
  const app::Link links[] = {app::Link::FindIpAddress, app::Link::OpenFirewallPort, app::Link::ForwardPortRouter};
  for (app::Link link : links) app::SetLinkHandler(link, [&] { pointers.push_back(window.MousePointer()); });
  for (ui::Menu* menu : {&window.FINDIPADDRESS, &window.OpenWindowsFirewallPort1450, &window.ForwardPort1452Router}) {
    league::Program().NewsStale = "Y";
    menu->UserClick();
    EXPECT_EQ(window.MousePointer(), ui::vbDefault) << menu->Caption();
    EXPECT_EQ(league::Program().NewsStale, "N") << menu->Caption();  // painted anew
  }
  EXPECT_EQ(pointers, std::vector<int>(3, ui::vbHourglass));
  for (app::Link link : links) app::SetLinkHandler(link, {});
}

// The salary reports run under the busy pointer, the default one after.
TEST_F(MainWindowCommands, SalaryReportsRunUnderTheHourglass) {
  Start();
  std::vector<int> pointers;
  const app::Link links[] = {app::Link::TeamSalaries, app::Link::TopPlayerSalaries};
  for (app::Link link : links) app::SetLinkHandler(link, [&] { pointers.push_back(window.MousePointer()); });
  for (ui::Menu* menu : {&window.TeamSalariesMenu, &window.TopPlayerSalariesMenu}) {
    menu->UserClick();
    EXPECT_EQ(window.MousePointer(), ui::vbDefault) << menu->Caption();
  }
  EXPECT_EQ(pointers, std::vector<int>(2, ui::vbHourglass));
  for (app::Link link : links) app::SetLinkHandler(link, {});
}

// A click on "Seasons" closes the connection and ends the program.
TEST_F(MainWindowCommands, TheSeasonsLabelDisconnectsAndEnds) {
  Start();
  int disconnects = 0;
  app::SetLinkHandler(app::Link::InternetDisconnect, [&] { ++disconnects; });
  EXPECT_EQ(window.Label1.Caption(), "Seasons");
  window.Label1.UserClick();
  EXPECT_EQ(disconnects, 1);
  EXPECT_FALSE(window.Visible());
  EXPECT_EQ(ui::ActiveForm(), nullptr);
  app::SetLinkHandler(app::Link::InternetDisconnect, {});
}

TEST_F(MainWindowCommands, PlayerReportsChooseTheDatabaseReport) {
  Start();
  struct Case {
    int item;
    int report;
  };
  int viewer = 0;
  app::SetLinkHandler(app::Link::QVVIEWDATAPLAYER, [&] { ++viewer; });
  for (const Case& c : {Case{3, 11}, Case{7, 3}, Case{8, 14}}) {
    window.ReportsPlayerSubMenu[c.item].UserClick();
    EXPECT_EQ(SetupOnDisk().DatabaseView, c.report) << window.ReportsPlayerSubMenu[c.item].Caption();
  }
  EXPECT_EQ(viewer, 3);
}

TEST_F(MainWindowCommands, SchedulingAfterPlayAsksFirst) {
  Start();
  int shown = 0;
  app::SetLinkHandler(app::Link::QVSCHEDULE, [&] { ++shown; });
  window.SCHEDULEMENU.UserClick();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(host.messages.empty());

  league::Teams().LeagueTeams[2].Ties = 1;
  league::SaveTeams();
  host.answers.push_back(ui::vbNo);
  window.SCHEDULEMENU.UserClick();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "Warning: Games have already been played! Continue?");
  EXPECT_EQ(shown, 1);
}

// Every season folder is listed; the shared table keeps the first 998 of them.
TEST_F(MainWindowCommands, SeasonListHoldsEveryFolderAndTheTableTheFirst998) {
  Start();
  for (int n = 1; n < 1200; ++n) fs::create_directories(root / "Seasons" / ("S" + std::to_string(n)));
  window.SetOpeningSeasonList();
  EXPECT_EQ(window.OpeningSeasonList.ListCount(), 1200);  // with the test league
  const auto& names = league::Program().SeasonFolderNames;
  EXPECT_EQ(names[1], window.OpeningSeasonList.List(0));
  EXPECT_EQ(names[998], window.OpeningSeasonList.List(997));
  EXPECT_EQ(names[999], "");
  EXPECT_EQ(names[0], "");
}

// An entry of the seasons root whose kind cannot be read (a link that leads
// back to itself) ends the list: the folders the walk met before it stay.
TEST_F(MainWindowCommands, SeasonListEndsAtAnUnreadableEntry) {
  Start();
  const fs::path seasons = root / "Seasons";
  for (int year = 1990; year < 2020; ++year) fs::create_directories(seasons / std::to_string(year));
  fs::create_symlink(seasons / "Loop", seasons / "Loop");
  std::vector<std::string> expected;
  for (const fs::directory_entry& e : fs::directory_iterator(seasons)) {
    if (e.path().filename() == "Loop") break;
    if (fs::is_directory(e.path())) expected.push_back(e.path().filename().string());
  }
  // The file system's own order decides where the link falls.
  if (expected.size() == 31) GTEST_SKIP() << "the file system lists the link last";
  window.SetOpeningSeasonList();
  std::vector<std::string> listed;
  for (int n = 0; n < window.OpeningSeasonList.ListCount(); ++n) listed.push_back(window.OpeningSeasonList.List(n));
  EXPECT_EQ(listed, expected);
  fs::remove(seasons / "Loop");
  window.SetOpeningSeasonList();
  EXPECT_EQ(window.OpeningSeasonList.ListCount(), 31);  // with the test league
}

// The refill names the active league only in an empty box: the folder name
// below the seasons root, nothing for a folder no longer than the root; a
// box that shows a text keeps it.
TEST_F(MainWindowCommands, SeasonListTextComesFromTheLeagueFolderOnlyWhenEmpty) {
  Start();
  const std::string seasons = (root / "Seasons").string();
  fs::create_directories(root / "Seasons" / "2019");
  const struct {
    std::string before, folder, after;
  } cases[] = {
      {"", seasons + "/2019", "2019"},
      {"", seasons + "/", ""},  // no longer than the root
      {"", seasons, ""},
      {"Test League", seasons + "/2019", "Test League"},
      // A league kept elsewhere, its path longer than the root's: no name of
      // a season is cut from it.
      {"", (root / "Elsewhere" / std::string(40, 'x')).string(), ""},
  };
  for (const auto& c : cases) {
    window.OpeningSeasonList.SetText(c.before);
    league::Program().LeagueFolder = c.folder;
    window.SetOpeningSeasonList();
    EXPECT_EQ(window.OpeningSeasonList.Text(), c.after) << c.before << " " << c.folder;
  }
}

TEST_F(MainWindowCommands, ChoosingASeasonMakesItTheActiveLeague) {
  Start();
  const fs::path other = root / "Seasons" / "2018";
  const fs::path empty = root / "Seasons" / "Empty";
  fs::create_directories(other);
  fs::create_directories(empty);
  std::ofstream(other / "qvteams");  // a league: its teams file, in any letter case
  std::ofstream(root / "Seasons" / "readme.txt") << "not a season";
  window.SetOpeningSeasonList();
  ASSERT_EQ(window.OpeningSeasonList.ListCount(), 3);
  EXPECT_EQ(league::Program().SeasonFolderNames[1].empty(), false);
  EXPECT_EQ(league::Program().SeasonFolderNames[4], "");
  auto indexOf = [&](const std::string& name) {
    for (int n = 0; n < window.OpeningSeasonList.ListCount(); ++n)
      if (window.OpeningSeasonList.List(n) == name) return n;
    return -1;
  };

  // A folder without a league is taken as any other: the choice asks nothing.
  window.OpeningSeasonList.UserSelect(indexOf("Empty"));
  EXPECT_TRUE(Prompts().empty());
  EXPECT_EQ(league::Program().LeagueFolder, empty.string());
  EXPECT_EQ(window.CurrentLabel.Caption(), " " + empty.string() + " ");
  EXPECT_EQ(league::TrimText(SetupOnDisk().LeagueFolder.str()), "C:\\wrqsports-data\\vevuda\\Seasons\\Empty");
  // Its loaders made the missing files, empty, as they do for any league.
  EXPECT_TRUE(fs::is_regular_file(empty / "QVTEAMS"));
  EXPECT_EQ(fs::file_size(empty / "QVTEAMS"), 0u);

  window.OpeningSeasonList.UserSelect(indexOf("2018"));

  EXPECT_EQ(league::Program().LeagueFolder, other.string());
  EXPECT_EQ(window.CurrentLabel.Caption(), " " + other.string() + " ");
  // Kept as the data root's text, as every other saver of the setup keeps it.
  EXPECT_EQ(league::TrimText(SetupOnDisk().LeagueFolder.str()), "C:\\wrqsports-data\\vevuda\\Seasons\\2018");
  EXPECT_TRUE(window.OpeningSeasonList.Enabled());
}

// A member's league folder copied in from elsewhere, its journal holding
// records of another data root: one writes 17 bytes over this data root's
// record book, one makes a new file beside it. Choosing the league opens
// it: no file of the data root, its leagues or the program folder changes
// (but the setup, which names the league chosen), the journal is set aside
// and one message names the league and says why.
TEST_F(MainWindowCommands, ALeagueWhoseJournalCameFromAnotherDataRootOpensWithNothingOfItApplied) {
  Start();
  const fs::path copied = root / "Seasons" / "Copied";
  fs::copy(leagueDir, copied, fs::copy_options::recursive);
  std::vector<league::Byte> book(10 * 300);
  for (std::size_t k = 0; k < book.size(); ++k) book[k] = static_cast<league::Byte>(k % 251);
  testing_support::WriteFileBytes(dataRoot / "QvRecords", book);  // the all-time book
  testing_support::WriteFileBytes(copied / "QvRecords", book);    // the league's own
  const std::string inRoot(1, '\1');
  const std::vector<league::Byte> crafted(17, 7);
  std::vector<league::Byte> journal;
  for (const std::string name : {"QvRecords", "QvNew"}) {
    const auto record =
        testing_support::OneFileJournalRecord('4', inRoot + name, crafted, "/nowhere/Seasons/Copied", "/nowhere");
    journal.insert(journal.end(), record.begin(), record.end());
  }
  testing_support::WriteFileBytes(copied / "Folder.jnl~", journal);
  window.SetOpeningSeasonList();
  int index = -1;
  for (int n = 0; n < window.OpeningSeasonList.ListCount(); ++n)
    if (window.OpeningSeasonList.List(n) == "Copied") index = n;
  ASSERT_GE(index, 0);
  host.messages.clear();
  league::ForgetWholeImages();  // a run that has not seen the copied folder yet
  const auto before = testing_support::FolderBytes(root);

  window.OpeningSeasonList.UserSelect(index);

  EXPECT_EQ(league::Program().LeagueFolder, copied.string());
  EXPECT_EQ(league::TrimText(SetupOnDisk().LeagueFolder.str()), "C:\\wrqsports-data\\vevuda\\Seasons\\Copied");
  auto now = testing_support::FolderBytes(root);
  auto expected = before;
  const std::string setup = (fs::path("program") / league::kSetupFileName).string();
  expected[setup] = now[setup];
  expected["Seasons/Copied/Folder.jnl~.refused"] = expected["Seasons/Copied/Folder.jnl~"];
  expected.erase("Seasons/Copied/Folder.jnl~");
  for (const auto& [name, bytes] : now) {
    auto was = expected.find(name);
    EXPECT_TRUE(was != expected.end() && was->second == bytes)
        << name << (was == expected.end() ? " made" : " changed");
  }
  for (const auto& [name, bytes] : expected) EXPECT_TRUE(now.contains(name)) << name << " gone";
  ASSERT_EQ(Prompts().size(), 1u);
  EXPECT_NE(Prompts()[0].find(copied.string()), std::string::npos) << Prompts()[0];
  EXPECT_NE(Prompts()[0].find("data root"), std::string::npos) << Prompts()[0];
}

// "Switch To Playoffs" makes the playoff module and opens it, and the
// switch back opens the season: the folder line names each as it opens.
TEST_F(MainWindowCommands, FolderLineFollowsTheSeasonModeSwitch) {
  Start();
  app::InstallLeagueUtilityLinks(window);
  const std::string season = league::Program().LeagueFolder;
  host.answers = {ui::vbYes};  // create the module
  window.SwitchToPlayoffsMenu.UserClick();
  const std::string module = league::Program().LeagueFolder;
  ASSERT_NE(module, season);
  EXPECT_EQ(window.CurrentLabel.Caption(), " " + module + " ");
  window.SwitchToPlayoffsMenu.UserClick();
  ASSERT_EQ(league::Program().LeagueFolder, season);
  EXPECT_EQ(window.CurrentLabel.Caption(), " " + season + " ");
  app::MainWindowData().LinkHandlers.clear();  // they name this test's window
}

// The league-folder line shows the whole folder: a longer path takes a
// smaller font (10 points at most), one too long even at 7 points two lines.
// Activation shows the folder with a blank on each side and never a font
// above 10 points; a smaller font stays as it is.
TEST_F(MainWindowCommands, LeagueFolderLineShowsTheFolderAtTenPointsAtMost) {
  Start();
  struct Case {
    double before, after;
  } cases[] = {{15, 10}, {11, 10}, {10, 10}, {8, 8}};
  const std::string folder = "/leagues/a very long season folder name that runs past the end of the line/2019";
  league::Program().LeagueFolder = folder;
  for (const Case& c : cases) {
    window.CurrentLabel.SetFontSize(c.before);
    window.Hide();
    window.Show();
    EXPECT_EQ(window.CurrentLabel.FontSize(), c.after) << c.before;
    EXPECT_EQ(window.CurrentLabel.Caption(), " " + folder + " ");
  }
}

// Each launch command leaves the launch state its window expects.
TEST_F(MainWindowCommands, LaunchCommandsSetTheLaunchStateAndShowTheirWindow) {
  Start();
  struct Seen {
    std::string inProgress, type, playoff, news, box, side1, side2;
    int scenario = -1, autoPlay = -1;
  };
  auto look = [] {
    const league::ProgramState& p = league::Program();
    return Seen{p.GameInProgress, p.GameType, p.PlayoffGame, p.NewsStale, p.GameBoxFlag,
                p.SideControl[1], p.SideControl[2], p.ScenarioGame, p.AutoPlayActive};
  };
  Seen chooser, console, bracket;
  int choosers = 0, consoles = 0, brackets = 0;
  app::SetLinkHandler(app::Link::QVAUTOPLAY, [&] { ++consoles, console = look(); });
  app::SetLinkHandler(app::Link::QvPlayoffs2011, [&] { ++brackets, bracket = look(); });
  // Only the exhibition and scenario commands reset the game, before their chooser.
  struct CountingGame : app::GameLink {
    int resets = 0;
    void InitNewGame() override { ++resets; }
  } game;
  app::SetGameLink(&game);
  int resetsBeforeChooser = -1;
  app::SetLinkHandler(app::Link::QVGameTeams2008, [&] { ++choosers, chooser = look(), resetsBeforeChooser = game.resets; });
  auto fresh = [] {
    league::ProgramState& p = league::Program();
    p.GameInProgress = "N";
    p.GameType = "L";
    p.PlayoffGame = "N";
    p.NewsStale = "Y";
    p.GameBoxFlag = "Y";
    p.SideControl[1] = p.SideControl[2] = "C";
    p.ScenarioGame = 7;
  };

  for (int scenario : {0, 1}) {
    fresh();
    game.resets = 0;
    (scenario == 0 ? window.EXHIBITIONGAME : window.ScenarioGameMenu).UserClick();
    EXPECT_EQ(resetsBeforeChooser, 1);
    EXPECT_EQ(game.resets, 1);
    EXPECT_EQ(chooser.scenario, scenario);
    EXPECT_EQ(chooser.inProgress, "Y");
    EXPECT_EQ(chooser.type, "E");
    EXPECT_EQ(chooser.playoff, "N");
    EXPECT_EQ(chooser.news, "N");
    EXPECT_EQ(chooser.box, "N");
    EXPECT_EQ(chooser.side1 + chooser.side2, "HH");
  }
  EXPECT_EQ(league::Program().GameInProgress, "Y");  // left for the game's own set-up

  fresh();
  game.resets = 0;
  window.LEAGUEGAME.UserClick();
  EXPECT_EQ(game.resets, 0);
  EXPECT_EQ(chooser.type + chooser.playoff + chooser.inProgress, "LNY");
  EXPECT_EQ(chooser.scenario, 7);  // no game reset here
  EXPECT_EQ(chooser.side1 + chooser.side2, "CC");
  // The opening screen disables the playoff entries in a regular season;
  // their commands are reached here as a playoff league's would be.
  fresh();
  window.UnscheduledPlayoffGamesMenu.SetEnabled(true);
  window.UnscheduledPlayoffGamesMenu.UserClick();
  EXPECT_EQ(game.resets, 0);
  EXPECT_EQ(chooser.type + chooser.playoff + chooser.inProgress, "LYY");
  EXPECT_EQ(choosers, 4);

  fresh();
  window.MainCommand[0].UserClick();  // "Play": the season console
  EXPECT_EQ(console.autoPlay, 1);
  EXPECT_EQ(console.inProgress + console.playoff, "YN");
  EXPECT_EQ(console.scenario, 0);
  EXPECT_EQ(league::Program().AutoPlayActive, 0);
  EXPECT_EQ(league::Program().GameInProgress, "N");
  EXPECT_EQ(league::Program().NewsStale, "N");  // the news rebuilt and painted
  fresh();
  league::Program().GameInProgress = "Y";
  window.ScheduledPlayoffGamesMenu.SetEnabled(true);
  window.ScheduledPlayoffGamesMenu.UserClick();
  EXPECT_EQ(console.autoPlay, 1);
  EXPECT_EQ(console.playoff, "Y");
  EXPECT_EQ(league::Program().AutoPlayActive, 0);
  EXPECT_EQ(league::Program().GameInProgress, "Y");  // left as it was
  EXPECT_EQ(league::Program().NewsStale, "Y");       // the opening screen not rebuilt
  EXPECT_EQ(consoles, 2);

  // The opening screen's button is the menu item; the bracket is written
  // back even when nothing was played.
  fs::remove(leagueDir / league::PlayoffFileName);
  fresh();
  teams::Slots().GamePlayers(2, 7).PlayerNumber = 3;  // a player of the last game
  int slotPlayerWhileShown = -1;
  app::SetLinkHandler(app::Link::QvPlayoffs2011, [&] {
    ++brackets, bracket = look();
    slotPlayerWhileShown = teams::Slots().GamePlayers(2, 7).PlayerNumber;
  });
  window.PlayoffBracketCommand.UserClick();
  EXPECT_EQ(brackets, 1);
  EXPECT_EQ(slotPlayerWhileShown, 0);  // both game-team slots emptied first
  // The bracket opens as a playoff exhibition in progress; the command
  // leaves that state for the playoff window to clear when it closes.
  EXPECT_EQ(bracket.inProgress + bracket.box + bracket.type + bracket.playoff, "YNEY");
  EXPECT_EQ(league::Program().GameInProgress + league::Program().PlayoffGame, "YY");
  EXPECT_TRUE(fs::exists(leagueDir / league::PlayoffFileName));
  EXPECT_TRUE(host.messages.empty()) << host.messages.front().prompt;
  app::SetGameLink(nullptr);
}

// Every activation brings the status line, the menus and the line fonts up
// to date.
TEST_F(MainWindowCommands, ActivationSetsMenusAndInternetStatus) {
  Start();
  league::ProgramState& p = league::Program();
  ui::Menu* guarded[] = {&window.PLAYGAME, &window.REPORTSMENU, &window.ORGANIZEMENU, &window.UTILITIESMENU,
                         &window.SETUPMENU};
  auto enabled = [&] {
    std::string out;
    for (ui::Menu* m : guarded) out += m->Enabled() ? "1" : "0";
    return out;
  };
  struct Case {
    const char* client;
    const char* hostFlag;
    const char* inProgress;
    const char* startMenus;  // "1": enabled before the activation
    const char* menus;
    const char* status;
  };
  const Case cases[] = {
      {"N", "N", "N", "0", "11111", ""},
      {"Y", "N", "N", "1", "00000", "Connected To Internet Game Session"},
      {"Y", "Y", "N", "1", "00000", "Hosting Internet Game Session"},
      {"N", "Y", "N", "0", "11111", "Hosting Internet Game Session"},
      {"N", "N", "Y", "0", "00000", ""},  // a game in progress leaves them
      {"N", "N", "Y", "1", "11111", ""},
  };
  for (const Case& c : cases) {
    for (ui::Menu* m : guarded) m->SetEnabled(std::string(c.startMenus) == "1");
    p.InternetClient = c.client;
    p.InternetHost = c.hostFlag;
    p.GameInProgress = c.inProgress;
    p.InternetGame = "Y";
    window.WinsockLabel.SetCaption("old");
    window.Hide();
    window.Show();
    EXPECT_EQ(enabled(), c.menus) << c.client << c.hostFlag << c.inProgress;
    EXPECT_EQ(window.WinsockLabel.Caption(), c.status);
    EXPECT_EQ(p.InternetGame, "N");
    EXPECT_EQ(window.CurrentLabel.Caption(), " " + leagueDir.string() + " ");
  }
  p.InternetClient = p.InternetHost = "N";
  p.GameInProgress = "N";

  window.CurrentLabel.SetFontSize(14);
  app::MainWindowData().OpeningFontSize = 15;
  window.Hide();
  window.Show();
  EXPECT_EQ(window.CurrentLabel.FontSize(), 10);
  EXPECT_EQ(window.StandingsLabel[0].FontSize(), 15);
  EXPECT_EQ(window.BattingLabel[0].FontSize(), 15);
  EXPECT_EQ(window.StandingsLabel[0].Top(), 30 - 2 * window.StandingsLabel[0].Height());
}

// Menu commands that check or prepare something before their window.
TEST_F(MainWindowCommands, MenuCommandsGuardAndPrepareTheirWindows) {
  Start();
  league::ProgramState& p = league::Program();

  int eraShown = 0;
  app::SetLinkHandler(app::Link::QVERAFORM, [&] { ++eraShown; });
  host.answers = {ui::vbNo, ui::vbYes};
  window.ERAMENU.UserClick();
  window.ERAMENU.UserClick();
  EXPECT_EQ(eraShown, 1);
  EXPECT_EQ(host.beeps, 2);
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[0].prompt, "Warning: Changing era data affects all aspects of the game! Continue?");
  EXPECT_EQ(host.messages[0].title, "Warning!");
  host.messages.clear();

  // The import needs a team in use.
  int imports = 0;
  app::SetLinkHandler(app::Link::QvImportTeamColorsNicknamesLogos, [&] { ++imports; });
  window.ImportColorsNicknamesLogosRinksMenu.UserClick();
  EXPECT_EQ(imports, 1);
  league::Teams().LeagueTeams.Fill(league::TeamRecord{});
  window.ImportColorsNicknamesLogosRinksMenu.UserClick();
  EXPECT_EQ(imports, 1);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "Your League Must Have Teams In Order To Import Colors, Logos, and Nicknames!");
  EXPECT_EQ(host.messages[0].title, "Invalid Choice!");

  // The team editor may choose any team while it is open.
  std::string scopeSeen;
  app::SetLinkHandler(app::Link::QVMODIFYTEAM, [&] { scopeSeen = p.TeamEditorScope; });
  p.CurrentTeam = 5;
  window.TeamInformation.UserClick();
  EXPECT_EQ(scopeSeen, "LEAGUE");
  EXPECT_EQ(p.TeamEditorScope, "TEAM");
  EXPECT_EQ(p.CurrentTeam, 0);

  // The leader boards open on their first tab and leave the player list empty.
  int leaderTab = 0;
  app::SetLinkHandler(app::Link::QVLEADERBOARD, [&] { leaderTab = p.LeaderBoardTab; });
  ASSERT_GT(app::ActivePlayers().PlayerCount, 0);
  window.MainCommand[6].UserClick();  // "Leaders"
  EXPECT_EQ(leaderTab, 99);
  EXPECT_EQ(app::ActivePlayers().PlayerCount, 0);

  // "Standings" by the rules' format.
  std::string standings;
  app::SetLinkHandler(app::Link::DisplayStandingsConference, [&] { standings += "C"; });
  app::SetLinkHandler(app::Link::DisplayStandingsDivision, [&] { standings += "D"; });
  for (int format : {1, 0, 2}) {
    league::Rules().StandingsBy = static_cast<league::Byte>(format);
    p.StandingsDateLabel = "Jan 5";
    window.MainCommand[3].UserClick();
    EXPECT_EQ(p.StandingsDateLabel, "");
  }
  EXPECT_EQ(standings, "CDD");
}

// "Box Search - Players" hands its window the whole players file, former
// and empty records included; start-up's list holds only active players.
TEST_F(MainWindowCommands, BoxSearchReadsTheWholePlayersFile) {
  Start();
  ASSERT_EQ(app::ActivePlayers().PlayerCount, 3);
  league::PlayerRecord former;
  former.PlayerNumber = 4;
  former.TeamCode = 1005;
  league::WritePlayerRecord(former);
  int count = 0;
  app::SetLinkHandler(app::Link::QVPLAYERGAMELOGS, [&] { count = app::ActivePlayers().PlayerCount; });
  window.PLAYERGAMELOGSMENU.UserClick();
  EXPECT_EQ(count, 4);
  EXPECT_EQ(app::PlayerDatabase(4).TeamCode, 1005);
}

// "Database" rebuilds the list start-up built, in place: the viewer reads
// that one table, which then holds the active players the file gained since
// start-up and still leaves out former players.
TEST_F(MainWindowCommands, DatabaseRebuildsTheStartUpListTheViewerReads) {
  Start();
  ASSERT_EQ(app::ActivePlayers().PlayerCount, 3);
  for (int code : {1005, 999}) {
    league::PlayerRecord player;
    player.PlayerNumber = static_cast<league::Integer>(app::ActivePlayers().PlayerCount + (code == 999 ? 2 : 1));
    player.TeamCode = static_cast<league::Integer>(code);
    player.LastName = "Later" + std::to_string(code);
    league::WritePlayerRecord(player);
  }
  std::vector<int> seen;
  app::SetLinkHandler(app::Link::QVVIEWDATAPLAYER, [&] {
    for (int n = 1; n <= app::ActivePlayers().PlayerCount; ++n) seen.push_back(app::PlayerDatabase(n).PlayerNumber);
  });
  window.DATABASEMENU.UserClick();
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 5}));
}

TEST(AboutBox, EditionLineFromTheVersion) {
  EXPECT_EQ(app::EditionLine({2021, 12, 3}), "2020 Edition   12-3-2021");
  EXPECT_EQ(app::EditionLine({2021, 5, 19}), "2020 Edition   5-19-2021");
}

// No empty picture place shows: without pictures the text starts at the top.
TEST(AboutBox, NoEmptyRoomAboveTheText) {
  app::QVabout box;
  for (const ui::Image* image : {&box.Image1, &box.Image2})
    EXPECT_TRUE(!image->Visible() || !image->Picture().empty()) << image->Name();
  double top = box.Height();
  for (const ui::Control* c : std::initializer_list<const ui::Control*>{&box.Label1, &box.OwnershipLabel,
                                                                         &box.CurrentFileLabel, &box.Command1})
    top = std::min(top, c->Top());
  EXPECT_EQ(top, 240);
}

// A game resumed from a halted game's box file, through a stand-in game flow.
class RecordingGame : public app::GameLink {
 public:
  void InitNewGame() override { calls.push_back("InitNewGame"); }
  void LoadTeam(int team, int side) override {
    calls.push_back("LoadTeam " + std::to_string(team) + "/" + std::to_string(side));
  }
  bool LoadBoxScore(bool anyName, bool restore, app::HaltedGame& game) override {
    calls.push_back(std::string(anyName ? "LoadBoxScore any" : "LoadBoxScore") + (restore ? " restore" : ""));
    game = box;
    return true;
  }
  void MarkResumed() override { calls.push_back("MarkResumed"); }
  void StartGame() override { calls.push_back("StartGame"); }
  void PrepareScheduledGame(bool neutralIce) override {
    calls.push_back(neutralIce ? "PrepareScheduledGame neutral" : "PrepareScheduledGame");
  }
  void SelectUnits(int side) override { calls.push_back("SelectUnits " + std::to_string(side)); }
  void RestoreOnIce(const app::HaltedGame&, int side) override {
    calls.push_back("RestoreOnIce " + std::to_string(side));
  }
  void ResumeIceState() override { calls.push_back("ResumeIceState"); }
  void AfterResumedGameScreen() override { calls.push_back("AfterResumedGameScreen"); }
  app::HaltedGame box;
  std::vector<std::string> calls;
};

class ResumeTest : public MainWindowCommands {
 protected:
  void SetUp() override {
    MainWindowCommands::SetUp();
    Start();
    app::SetGameLink(&game);
    app::SetLinkHandler(app::Link::QVRESUMECHOICES, [] { league::Program().BoxFileName = "Halted1"; });
    app::SetLinkHandler(app::Link::QvGamescreen, [this] { ++screens; });
    game.box.Team[1] = 2;
    game.box.Team[2] = 288;
    game.box.OnIce(1, 6) = 30;
    game.box.LineChoiceB(1, 1, 1) = 12;
    game.box.LineChoiceA(2, 2, 4) = 41;
  }
  void TearDown() override {
    app::SetGameLink(nullptr);
    MainWindowCommands::TearDown();
  }
  RecordingGame game;
  int screens = 0;
};

TEST_F(ResumeTest, RebuildsTheGameAndShowsTheGameScreen) {
  // A unit of an earlier game in a roster slot above 30.
  teams::Slots().LineMembers(45, 1, 9) = 2;
  window.RESUMEGAMEMENU.UserClick();

  EXPECT_EQ(game.calls, (std::vector<std::string>{"InitNewGame", "LoadBoxScore any", "LoadTeam 2/1", "LoadTeam 288/2",
                                                  "InitNewGame", "LoadBoxScore any restore", "MarkResumed", "SelectUnits 1",
                                                  "RestoreOnIce 1", "SelectUnits 2", "RestoreOnIce 2", "ResumeIceState",
                                                  "AfterResumedGameScreen"}));
  EXPECT_EQ(screens, 1);
  EXPECT_EQ(league::Program().GameTeam[2], 288);
  EXPECT_EQ(league::Program().GameInProgress, "Y");
  // A resume marks the game an internet game, so its dressing stands; the
  // next main-window activation clears the mark.
  EXPECT_EQ(league::Program().InternetGame, "Y");
  EXPECT_EQ(teams::Slots().LineMembers(12, 1, 1), 1);
  EXPECT_EQ(teams::Slots().LineMembersB(41, 2, 4), 2);
  EXPECT_EQ(teams::Slots().LineMembers(45, 1, 9), 0);
}

// The calendar month of the resumed game's league date: season month + 8,
// less 12 past December (season month 4 is December, 5 January).
TEST_F(ResumeTest, ResumedGameTakesTheCalendarMonthOfItsLeagueDate) {
  const std::pair<int, int> months[] = {{1, 9}, {4, 12}, {5, 1}, {6, 2}, {12, 8}};
  for (auto [season, calendar] : months) {
    league::Program().TodayMonth = season;
    league::Program().SelectedMonth = 0;
    window.RESUMEGAMEMENU.UserClick();
    EXPECT_EQ(league::Program().SelectedMonth, calendar) << season;
  }
}

// Hosting an internet game, the opponent's side must be chosen: without it a
// beep, and the game screen is not shown; with it the game data go first.
TEST_F(ResumeTest, HostWithoutAnOpponentsSideBeepsAndStops) {
  league::ProgramState& p = league::Program();
  p.InternetHost = "Y";
  int chosen = 0;
  app::SetLinkHandler(app::Link::QVINTCHOOSETEAM, [&] { league::Program().RemoteSlot = chosen; });
  const int beeps = host.beeps;
  window.RESUMEGAMEMENU.UserClick();
  EXPECT_EQ(host.beeps, beeps + 1);
  EXPECT_EQ(screens, 0);
  EXPECT_TRUE(host.messages.empty()) << host.messages.front().prompt;

  chosen = 2;
  game.calls.clear();
  window.RESUMEGAMEMENU.UserClick();
  EXPECT_EQ(host.beeps, beeps + 1);
  EXPECT_EQ(screens, 1);
  p.InternetHost = "N";
}

// A resumed playoff game takes its series, game number and round from the
// box before the game screen shows.
TEST_F(ResumeTest, PlayoffGameResumesItsSeries) {
  league::ProgramState& p = league::Program();
  game.box.PlayoffFlag = " Y ";
  game.box.PlayoffSeries = 15;
  game.box.PlayoffGameNumber = 6;
  game.box.PlayoffRound = 4;
  game.box.PlayoffFlags = 1;
  std::vector<int> atScreen;
  app::SetLinkHandler(app::Link::QvGamescreen, [&] {
    atScreen = {p.PlayoffSeries, p.PlayoffGameNumber, p.PlayoffRound, p.PlayoffFlags};
  });
  window.RESUMEGAMEMENU.UserClick();
  EXPECT_EQ(p.PlayoffGame, "Y");
  EXPECT_EQ(atScreen, (std::vector<int>{15, 6, 4, 1}));
}

// Values of the box file used as indexes are checked before anything is resumed.
TEST_F(ResumeTest, RefusesOutOfRangeValues) {
  struct Case {
    const char* what;
    std::function<void(app::HaltedGame&)> spoil;
  };
  const Case cases[] = {
      {"team number 289", [](app::HaltedGame& g) { g.Team[2] = 289; }},
      {"team number 0", [](app::HaltedGame& g) { g.Team[1] = 0; }},
      {"on-ice roster slot 51", [](app::HaltedGame& g) { g.OnIce(2, 3) = 51; }},
      {"forward line slot -1", [](app::HaltedGame& g) { g.LineChoiceB(3, 2, 30) = -1; }},
      {"defence pair slot 60", [](app::HaltedGame& g) { g.LineChoiceA(1, 1, 2) = 60; }},
      {"playoff series 16",
       [](app::HaltedGame& g) {
         g.PlayoffFlag = "Y";
         g.PlayoffSeries = 16;
       }},
  };
  const app::HaltedGame good = game.box;
  for (const Case& c : cases) {
    game.box = good;
    c.spoil(game.box);
    game.calls.clear();
    host.messages.clear();

    window.RESUMEGAMEMENU.UserClick();

    ASSERT_EQ(host.messages.size(), 1u) << c.what;
    EXPECT_NE(host.messages[0].prompt.find(c.what), std::string::npos) << host.messages[0].prompt;
    EXPECT_EQ(std::count(game.calls.begin(), game.calls.end(), "SelectUnits 1"), 0) << c.what;
    EXPECT_EQ(league::Program().GameInProgress, "N");
    EXPECT_EQ(screens, 0);
  }
}

// A game of the upcoming list: previewed, set up from its schedule record
// and played on the game screen while a side is coached by hand.
TEST_F(ResumeTest, UpcomingGamePlaysFromItsScheduleRecord) {
  auto& schedule = league::ScheduleTables();
  schedule.ScheduleCount = 1;
  league::GameRecord& game1 = schedule.Schedule[1];
  game1.Team[1] = 2;
  game1.Team[2] = 288;
  game1.Month = 2;  // February
  game1.Day = 14;
  game1.Year = 2018;
  game1.NeutralIce = 1;
  // Row 1 of the list offers schedule record 1 (the news build refills the
  // list after each game, so it is offered again before each click).
  auto offerGame = [&] {
    app::MainWindowData().UpcomingGameRows[1] = 1;
    window.UpcomingGamesGrid.SetRows(2);
  };
  offerGame();
  int choice = 1;
  app::SetLinkHandler(app::Link::QvUpcomingGamePreview, [&] { league::Program().PreviewPlayChoice = choice; });
  std::string coaches = "CH";
  app::SetLinkHandler(app::Link::QVGAMEsetup, [&] {
    league::Program().SideControl[1] = coaches.substr(0, 1);
    league::Program().SideControl[2] = coaches.substr(1, 1);
  });

  season::Season().AnyGamesMarked = "Y";
  window.UpcomingGamesGrid.UserClickCell(1, 0);
  const league::ProgramState& p = league::Program();
  EXPECT_EQ(game.calls, (std::vector<std::string>{"LoadTeam 2/1", "LoadTeam 288/2", "PrepareScheduledGame neutral",
                                                  "InitNewGame", "StartGame"}));
  EXPECT_EQ(screens, 1);
  EXPECT_EQ(p.SelectedGame, 1);
  EXPECT_EQ(p.TodayMonth, 6);
  EXPECT_EQ(p.TodayYear, 2019);
  EXPECT_EQ(p.TodayDay, 14);
  EXPECT_EQ(p.GameType, "L");
  EXPECT_EQ(p.GameInProgress, "N");
  EXPECT_EQ(p.NewsStale, "N");  // the news rebuilt and painted after the game
  EXPECT_EQ(season::Season().AnyGamesMarked, "N");  // set after the game screen

  // Two computer sides play without the game screen; a preview closed
  // without choosing to play, or the header row, does nothing more.
  schedule.ScheduleCount = 1;
  offerGame();
  coaches = "CC";
  game.calls.clear();
  window.UpcomingGamesGrid.UserClickCell(1, 0);
  EXPECT_EQ(game.calls.back(), "StartGame");
  EXPECT_EQ(screens, 1);
  schedule.ScheduleCount = 1;
  offerGame();
  choice = 0;
  game.calls.clear();
  window.UpcomingGamesGrid.UserClickCell(1, 0);
  window.UpcomingGamesGrid.UserClickCell(0, 0);
  EXPECT_TRUE(game.calls.empty());
  EXPECT_TRUE(host.messages.empty()) << host.messages.front().prompt;
}

// A league another copy of the program holds may still be looked at: its
// upcoming game is previewed, and only the choice to play it is refused,
// with the reason and no team loaded.
TEST_F(ResumeTest, UpcomingGameOfALeagueHeldElsewhereIsPreviewedNotPlayed) {
  auto& schedule = league::ScheduleTables();
  schedule.ScheduleCount = 1;
  schedule.Schedule[1].Team[1] = 2;
  schedule.Schedule[1].Team[2] = 288;
  league::ReleaseLeagueFolder();
  const int other = ::open((leagueDir / league::kLeagueLockFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_FALSE(league::HoldLeagueFolder(leagueDir));
  int previews = 0, choice = 0;
  app::SetLinkHandler(app::Link::QvUpcomingGamePreview, [&] {
    ++previews;
    league::Program().PreviewPlayChoice = choice;
  });
  for (int chosen : {0, 1}) {
    SCOPED_TRACE(chosen);
    choice = chosen;
    host.messages.clear();
    app::MainWindowData().UpcomingGameRows[1] = 1;
    window.UpcomingGamesGrid.SetRows(2);
    window.UpcomingGamesGrid.UserClickCell(1, 0);
    EXPECT_EQ(previews, chosen + 1);
    EXPECT_EQ(league::Program().SelectedGame, 1);
    ASSERT_EQ(host.messages.size(), chosen == 1 ? 1u : 0u);
    if (chosen == 1) {
      EXPECT_NE(host.messages[0].prompt.find("in use by another copy of the program"), std::string::npos);
    }
  }
  EXPECT_TRUE(game.calls.empty());
  EXPECT_EQ(screens, 0);
  ::close(other);
}

TEST(LeagueDate, ScheduledGameMonths) {
  EXPECT_EQ(app::LeagueDateOf(2, 2018).Month, 6);
  EXPECT_EQ(app::LeagueDateOf(2, 2018).Year, 2019);
  EXPECT_EQ(app::LeagueDateOf(10, 2018).Month, 2);
  EXPECT_EQ(app::LeagueDateOf(10, 2018).Year, 2018);
  EXPECT_EQ(app::LeagueDateOf(12, 2018).Year, 2018);
  EXPECT_EQ(app::LeagueDateOf(1, 2018).Year, 2019);
}

}  // namespace
}  // namespace app_tests
