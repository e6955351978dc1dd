/*
 * Builds the main window and turns its menus, button row, lists and labels into actions: most run
 * a link that shows another window modally, and the rest launch games, load league files or
 * repaint the opening screen. The constructor designs and wires the controls, Form_Initialize and
 * Form_Load prepare folders, league data and the splash panel, and Form_Activate brings the
 * display up to date whenever the window becomes active. State is shared through
 * league::Program(), the setup record and MainWindowData(), so handlers set flags there before
 * running a link and often again after it returns. NewsStale set to "Y" asks the next activation
 * to call SetNews before PaintNews. Work that needs a league first asks RequireLeague and stops
 * when it answers false.
 */
#include "app/main_window/main_menu.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "app/app_state.h"
#include "app/game_link/game_launch.h"
#include "app/main_window/linked_windows.h"
#include "app/main_window/main_menu_layout.h"
#include "app/opening_screen/opening_screen.h"
#include "app/main_window/outside_services.h"
#include "app/startup.h"
#include "league/dice.h"
#include "league/league_lock.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_book_file.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "reports/encyclopedia/encyclopedia_window.h"
#include "reports/league_reports/league_reports.h"
#include "reports/pipeline/report_router.h"
#include "teams/team_slots.h"
#include "tools/calibration/calibration_report.h"
#include "ui/form_scaling.h"
#include "ui/host.h"

namespace app {

namespace fs = std::filesystem;

namespace {

constexpr long kButtonColour = ui::RGB(0, 128, 128);
constexpr long kThemeColour = ui::RGB(0, 64, 128);
constexpr long kWindowColour = ui::RGB(24, 40, 56);
// Left and top given to controls that are moved out of view instead of being made invisible, so
// that they can still answer the keyboard.
constexpr double kHiddenAt = -9999;
// The value both first-run markers of the setup record take once their step is done. Any other
// stored value makes the step run.
constexpr int kFirstRunDone = 129;

// Captions by button index, 0 to 13. MainCommand_Click picks its action by comparing this text, so
// a caption changed here must be changed there too, and PlaceMainButtons counts on exactly
// fourteen entries.
const char* const kMainCaptions[] = {"Play",    "Exhibition", "Rosters",  "Standings",    "Team Reports",
                                     "Compare", "Leaders",    "Database", "Encyclopedia", "Rules",
                                     "Tools",   "Setup",      "Season",   "Exit"};

// The player reports at the head of the Players submenu and the database
// viewer's report each opens.
struct PlayerReport {
  const char* caption;
  // Stored in the setup record's DatabaseView as a Byte, so it must stay within 0 to 255.
  int report;
};
// Submenu item n shows row n - 1, and ReportsPlayerSubMenu_Click finds the row again by its
// caption, so captions must be unique. Item 3, for example, shows "Scoring" and selects report 11.
const PlayerReport kPlayerReports[] = {
    {"Skater Stats - Basic", 1},
    {"Skater Stats - Expanded", 2},
    {"Scoring", 11},
    {"Goalie Stats", 6},
    {"Special Teams", 4},
    {"Penalties", 5},
    {"Skater Ratings", 3},
    {"Goalie Ratings", 14},
    {"Real vs Replay - Skaters", 16},
    {"Real vs Replay - Goalies", 17},
    {"Advanced Metrics", 18},
};

// The manuals, looked for in the program folder; under 100 bytes counts as missing.
constexpr const char* kManual = "2020 Vantor Zareze Manual.pdf";
constexpr const char* kStrategyGuide = "2012 Zareze Strategy Guide.pdf";
constexpr std::uintmax_t kSmallestDocument = 100;

// The maker's tools answer only where the developer folder exists.
bool DeveloperFolderPresent() { return league::DeveloperFolderPresent(); }

// Worked out at every call and not kept, because Form_Activate may replace the data root while the
// program runs.
fs::path DataRootPath() { return league::ToPath(league::Program().DataRoot); }

fs::path SeasonsRoot() { return DataRootPath() / "Seasons"; }

// The league-folder line's designed height (one line of 10 points).
constexpr double kLeagueLineHeight = 285;

// The seasons root as the prefix of league folders below it.
std::string SeasonsPrefix() { return SeasonsRoot().string() + "/"; }

// The active league's folder name below the seasons root; "" for a league
// kept elsewhere.
std::string CurrentSeasonName() {
  // The test compares plain text, and the prefix ends in a slash. With the prefix "D/Seasons/",
  // the folder "D/Seasons/1990" gives "1990", while the root itself is not longer than the prefix
  // and gives "". A folder spelled with other separators or letter case does not match.
  const std::string& folder = league::Program().LeagueFolder;
  const std::string prefix = SeasonsPrefix();
  if (folder.size() > prefix.size() && folder.compare(0, prefix.size(), prefix) == 0)
    return folder.substr(prefix.size());
  return "";
}

// Looks at the team table in memory and reads no file, so the answer is as fresh as the last load.
// Slots count from 1, and a slot not in use is passed over even if it still holds a record.
bool AnyTeamHasPlayed() {
  const auto& teams = league::Teams().LeagueTeams;
  for (int n = 1; n <= league::MaxTeams; ++n) {
    const league::TeamRecord& t = teams[n];
    if (t.InUse == 1 && (t.Wins > 0 || t.Losses > 0 || t.Ties > 0 || t.OvertimeLosses > 0)) return true;
  }
  return false;
}

// Counts slots whose InUse is exactly 1 in the table in memory. Zero also results when no league
// has been loaded.
int TeamsInUse() {
  int count = 0;
  const auto& teams = league::Teams().LeagueTeams;
  for (int n = 1; n <= league::MaxTeams; ++n)
    if (teams[n].InUse == 1) ++count;
  return count;
}

}  // namespace

namespace {
// The window that Open() hands out, null while there is none. It does not own the window.
QVMAINMENU* openWindow = nullptr;
}  // namespace

// Needs no league: files are read later, in Form_Load. The window registers itself last, so Open()
// cannot return one whose controls are not yet designed and wired.
QVMAINMENU::QVMAINMENU() : Form("QVMAINMENU") {
  Design();
  WireMenus();
  openWindow = this;
}

// The comparison matters if a second window was built meanwhile: that one has taken over the
// pointer, and destroying the older one must not clear it.
QVMAINMENU::~QVMAINMENU() {
  if (openWindow == this) openWindow = nullptr;
}

QVMAINMENU* QVMAINMENU::Open() { return openWindow; }

// Sets the fixed properties only. Of most control arrays just the first elements are made here;
// PlaceFixedParts, GrowTextPools, PlaceOpeningLines and PlaceMainButtons load the others during
// Form_Load. Measures are in twips.
void QVMAINMENU::Design() {
  SetCaption("Vantor Zareze");
  // Two opening-screen panels of 8880 x 8430 twips side by side, the
  // league line above and a row of commands below them.
  Move(0, 0, 18360, 10980);
  SetBackColor(kWindowColour);

  // Holds a reference to the menu member, so setting the caption through the table changes the
  // window's own item.
  struct Caption {
    ui::Menu& menu;
    const char* text;
  };
  const Caption captions[] = {
      {PLAYGAME, "Play"},
      {EXHIBITIONGAME, "Exhibition Game"},
      {RESUMEGAMEMENU, "Resume Saved Game"},
      {ScenarioGameMenu, "Scenario Game"},
      {PlayoffMenu, "Playoffs"},
      {SwitchToPlayoffsMenu, "Switch To Playoffs"},
      {TOURNAMENTGAMEMENU, "Playoff Bracket"},
      {UnscheduledPlayoffGamesMenu, "Unscheduled Playoff Games"},
      {ScheduledPlayoffGamesMenu, "Scheduled Playoff Games"},
      {CreatePlayoffFolderMenu, "Create Playoff Folder"},
      {LEAGUEGAME, "Unscheduled League Game"},
      {SCHEDULEDGAME, "Scheduled League Game"},
      {ORGANIZEMENU, "Organize"},
      {TeamInformation, "Team Information"},
      {TeamS, "Rosters"},
      {RULES, "Rules"},
      {SCHEDULEMENU, "Schedule"},
      {LEAGUETOOLSMENU, "League Tools"},
      {ERAMENU, "Historical Era Data"},
      {REALTEAMSTATS, "Real Team Stats"},
      {PLAYERSEARCHMENU, "Player Search"},
      {GENERATEDEFAULT, "Generate Default Player Data"},
      {CreateAllStarFolder, "Create All-Star Folder"},
      {MODELLEAGUEMENU, "Model League"},
      {TransactionsAndRosterToolsMenu, "Transactions And Roster Tools"},
      {REPORTSMENU, "Reports"},
      {MainReportsPlayersMenu, "Players"},
      {DATABASEMENU, "Database"},
      {LeadersMenu2, "Leaders"},
      {TopMerformancesPlayerMenu, "Top Performances"},
      {MainReportsTeamMenu, "Teams"},
      {TEAMREPORTS, "Team Reports"},
      {TEAMCOMPAREMENU, "Team Compare"},
      {MainReportsGamesMenu, "Games"},
      {GameRecapsMenu, "Game Recaps"},
      {GameFilms, "Game Films"},
      {PLAYERGAMELOGSMENU, "Box Search - Players"},
      {TeamBoxSearch, "Box Search - Teams"},
      {MainReportsLeagueMenu, "League"},
      {STANDINGSMENU, "Standings - Division"},
      {StandingsConferenceMenu, "Standings - Conference"},
      {StandingsByDateMenu, "Standings - By Date"},
      {POWERRANKINGSMENU, "Power Rankings"},
      {TeamVsTeamMenu, "Team vs Team"},
      {SuspensionsMenu, "Suspensions"},
      {TeamSalariesMenu, "Team Salaries"},
      {TopPlayerSalariesMenu, "Top Player Salaries"},
      {AllStarTeamsMenu, "All-Star Teams"},
      {MvpAwardMenu, "MVP Award"},
      {LEAGUELEADERS, "Leader Boards"},
      {LeadersByDateMenu, "Leaders by Date"},
      {ENCYCLOPEDIAREPORTS, "Encyclopedia"},
      {InjuryMenu, "Injuries"},
      {RECORDSMENU, "Records"},
      {LeagueRecordsMenu, "League"},
      {AllTimeRecordsMenu, "All-Time"},
      {TEAMRECORDSMENU, "Team Records"},
      {PrintTransactions, "Print Transactions"},
      {HighlightsMenu, "Highlights"},
      {QuickLeagueReportMenu, "Quick League Report"},
      {DraftMainMenu, "Draft"},
      {DraftPlayersMenu, "Draft Players"},
      {DraftOrderMenu, "Draft Order"},
      {DraftGeneralManagers, "General Managers"},
      {DraftEligibilityRulesMenu, "Draft Eligibility Rules"},
      {INTERNETMENU, "Internet"},
      {HOSTGAMESESSION, "Host Game Session"},
      {JOINGAMESESSION, "Join Game Session"},
      {InternetDisconnect, "Disconnect"},
      {FINDIPADDRESS, "Find My &IP Address"},
      {OpenWindowsFirewallPort1450, "Open Windows Firewall Port 1452"},
      {ForwardPort1452Router, "Forward Port 1452 - Router"},
      {ServiceUpdates, "Service Updates"},
      {ShopForSeasonsMenu, "Shop For Zareze Seasons"},
      {LEAGUEADDRESSBOOK, "League Address Book"},
      {CREATEWEBSITE, "Create &Website"},
      {SETUPMENU, "Setup"},
      {SETUP, "Active Season"},
      {GAMEPREFERENCES, "Game Preferences"},
      {INSTALLSEASONFORM, "Install Season"},
      {PLAYBYPLAYMENU, "Play-By-Play"},
      {ImportMainMenu, "Import"},
      {ImportGamesMenu2019, "Import Games"},
      {ImportCoachesMenu2019, "Import Coaches"},
      {ImportColorsNicknamesLogosRinksMenu, "Import Colors, Nicknames, Logos, Rinks"},
      {ExportMainMenu, "Export"},
      {ExportGamesMenu2019, "Export Games"},
      {UTILITIESMENU, "Utilities"},
      {ZIPLEAGUEFILES, "Zip League Files"},
      {COPYCURRENTDATABASE, "Copy Current Data Base"},
      {CREATEBLANKLEAGUEMENU, "Create New Blank League"},
      {CreateNewDraftLeague, "Create New Draft League"},
      {CleanLeagueFolder, "Clean League Folder"},
      {CleanLogoPhotoUnformFoldersMenu, "Clean Logo, Photo, Uniform Folders"},
      {DeleteLeagueFolder, "Delete League Folder"},
      {EditNarratorTranslationsMenu, "Edit Narrator Translations"},
      {AssignWRQRinksMenu, "Assign WRQ Rinks To All Teams"},
      {AssignWRQLogosMenu, "Assign WRQ Logos To All Teams"},
      {InstallMenu, "Install"},
      {InstallSeason, "Season"},
      {ReinstallSoundsMenu, "Reinstall Sound Effects"},
      {ReinstallRinksMenu, "Reinstall Rinks"},
      {ReinstallGenericLogosMenu, "Reinstall Generic Logos"},
      {HelpMenu, "Help"},
      {VevudaManualMenu, "Zareze Manual"},
      {VevudaStartegyGuideMenu, "Zareze Strategy Guide"},
      {AboutMenu, "About"},
      {EXITMENU, "Exit"},
  };
  for (const Caption& c : captions) c.menu.SetCaption(c.text);
  // Set apart from the table because this text is put together at run time, while the table holds
  // plain character pointers that would outlive a temporary string.
  VisitWRQVADEDE.SetCaption(std::string("Visit ") + kSiteName);
  // Designed unavailable; nothing makes them available.
  REALTEAMSTATS.SetEnabled(false);
  GENERATEDEFAULT.SetEnabled(false);
  TEAMRECORDSMENU.SetEnabled(false);
  // Item 1 has to exist before PlaceFixedParts loads items 2 to 11 and captions all eleven.
  ReportsPlayerSubMenu.Add(1);

  // Button 0 sets the look of the row: PlaceMainButtons reads its background as the normal colour
  // and gives its font size to the layout.
  ui::Label& button = MainCommand.Add(0);
  button.Move(15, 23, 936, 312);
  button.SetFontName("Arial");
  button.SetFontSize(9.75);
  button.SetFontBold(true);
  button.SetBackColor(kButtonColour);
  button.SetForeColor(ui::vbWhite);
  button.SetAlignment(ui::vbCenter);
  button.SetCaption("Play");

  CurrentLabel.Move(120, 420, 8760, kLeagueLineHeight);
  CurrentLabel.SetBackStyle(ui::vbTransparent);
  // Not shown here (the label is transparent): the theme colour other
  // windows take for their headings, under white text.
  CurrentLabel.SetBackColor(kThemeColour);
  CurrentLabel.SetForeColor(ui::vbWhite);
  CurrentLabel.SetFontSize(10);
  CurrentLabel.SetFontBold(true);
  Label1.Move(9120, 450, 840, 255);
  Label1.SetCaption("Seasons");
  Label1.SetBackStyle(ui::vbTransparent);
  Label1.SetForeColor(ui::vbWhite);
  Label1.SetFontBold(true);
  OpeningSeasonList.Move(9960, 405, 3300, 315);
  WinsockLabel.Move(13380, 450, 4620, 255);
  WinsockLabel.SetBackStyle(ui::vbTransparent);
  WinsockLabel.SetForeColor(ui::vbYellow);

  // The two panels fill the width with equal gaps: the left one runs from 120 to 9000, the right
  // one from 9120 to 18000, and both end at 9270, above the commands that start at 9390. Changing
  // one panel's width means moving the other.
  NewsPicture.Move(120, 840, 8880, 8430);
  NewsPicture.SetBackColor(ui::RGB(244, 244, 236));
  LeaderPicture.Move(9120, 840, 8880, 8430);
  LeaderPicture.SetBackColor(ui::RGB(244, 244, 236));
  for (auto* pool : {&StandingsLabel, &BattingLabel}) {
    ui::Label& line = pool->Add(0);
    line.Move(60, 0, 8700, 285);
    line.SetFontName("Courier New");
    line.SetBackStyle(ui::vbTransparent);
    line.SetForeColor(ui::vbBlack);
  }
  for (auto* pool : {&Slab, &Llab})
    for (int n = 0; n <= 1; ++n) {
      // Elements 0 and 1 are made here because GrowTextPools starts loading at 2.
      ui::Label& cell = pool->Add(n);
      cell.SetVisible(false);
      cell.SetBackStyle(ui::vbTransparent);
      cell.SetFontName("Arial");
      cell.SetFontSize(8.25);
      cell.SetHeight(240);
    }
  for (int b = 1; b <= league::MaxTeamBlocks; ++b) {
    // One logo for each team block, numbered from 1. They stay hidden here, and GrowTextPools
    // later lifts them above the text cells.
    ui::Image& logo = DivisionLeaderImage.Add(b);
    logo.SetVisible(false);
    logo.SetStretch(true);
  }
  StandingsScroll.Move(2490, 5800, 2400, 255);
  // Minimum and maximum are equal, so there is nothing to scroll until a wider range is set.
  StandingsScroll.SetMin(1);
  StandingsScroll.SetMax(1);
  StandingsScroll.SetVisible(false);
  // The news area's game lists; the painter places them under the standings.
  for (ui::Grid* grid : {&RecentGamesGrid, &UpcomingGamesGrid}) {
    grid->SetVisible(false);
    grid->SetWidth(3300);
    // No column is fixed, so column 0 is an ordinary one. In RecentGamesGrid it carries the box
    // file name that RecentGamesGrid_Click reads.
    grid->SetFixedCols(0);
    grid->SetBackColorFixed(ui::vbBlack);
    grid->SetForeColorFixed(ui::vbWhite);
  }
  ScoringLeaderImage.SetVisible(false);
  ScoringLeaderImage.SetStretch(true);
  LeftCommand.SetCaption("<");
  RightCommand.SetCaption(">");
  for (ui::CommandButton* step : {&LeftCommand, &RightCommand}) step->SetWidth(375);
  // The label lies inside the filled shape with 30 twips to spare on every side: 15360 against
  // 15330 on the left and 18000 against 18030 on the right. The white border shape has the same
  // rectangle as the filled one, so the three must be moved together.
  SeasonModeLabel.Move(15360, 9420, 2640, 540);
  SeasonModeLabelShape.Move(15330, 9390, 2700, 600);
  SeasonModeLabelShape.SetFillStyle(ui::vbFSSolid);
  SeasonModeLabelShape.SetBorderStyle(0);
  VantorImageShape.Move(15330, 9390, 2700, 600);
  VantorImageShape.SetBorderColor(ui::vbWhite);
  VantorImageShape.SetBorderWidth(2);
  LeagueLogoImage.SetVisible(false);
  LeagueLogoImage.SetStretch(true);
  SeasonModeLabel.SetAlignment(ui::vbCenter);
  SeasonModeLabel.SetForeColor(ui::vbWhite);
  SeasonModeLabel.SetFontName("Arial");
  SeasonModeLabel.SetFontBold(true);
  SeasonModeLabel.SetWordWrap(true);
  SeasonModeLabel.SetToolTipText(" Click to toggle between regular season and playoff module. ");
  LeaderPictureList.Move(4440, 5880, 2880, 315);
  // Style 2 is the drop-down list without typing, so a choice is one of the listed entries and its
  // index can be stored as the news counter.
  LeaderPictureList.SetStyle(2);
  TeamLabel.SetVisible(false);
  TeamLabel.SetFontName("Arial");
  TeamLabel.SetFontSize(14.25);
  TeamLabel.SetFontBold(true);
  TeamLabel.SetHeight(360);
  CoachLabel.SetVisible(false);
  CoachLabel.SetFontName("Arial");
  CoachLabel.SetFontSize(11.25);
  CoachLabel.SetFontBold(true);
  CoachLabel.SetHeight(300);
  for (ui::Image* image : {&TeamImage, &CoachImage, &ScoringLeaderImage, &GoalsLeaderImage, &AssistsLeaderImage,
                           &PIMLeaderImage, &SavesLeaderImage, &GAALeaderImage}) {
    image->SetVisible(false);
    image->SetStretch(true);
  }

  // The opening-screen pages caption and place it; till then it would stand
  // as a blank patch behind the first main button.
  UpcomingGamesLabel.SetVisible(false);
  PlayoffBracketCommand.Move(12480, 9450, 2640, 420);
  PlayoffBracketCommand.SetCaption("Playoff Bracket");
  HideRealStatsLabel.Move(9120, 9530, 3240, 255);
  HideRealStatsLabel.SetCaption("Hide Real Stats Rule Selected  ");
  HideRealStatsLabel.SetBackStyle(ui::vbTransparent);
  HideRealStatsLabel.SetForeColor(ui::vbYellow);
  HideRealStatsLabel.SetVisible(false);
  AlternateRealityModeLabel.Move(120, 9530, 3000, 255);
  AlternateRealityModeLabel.SetCaption(" Alternate Reality Mode ");
  AlternateRealityModeLabel.SetBackStyle(ui::vbTransparent);
  AlternateRealityModeLabel.SetForeColor(ui::vbYellow);
  AlternateRealityModeLabel.SetVisible(false);

  EndCommand.SetCaption("End");
  // As the cancel button it answers the Esc key, which ends the program through ExitProgram even
  // though the button is parked out of view.
  EndCommand.SetCancel(true);
  VornsToolsCommand.SetCaption("&Vorns Tools Alt-D");
  HiddenPhotoList.SetVisible(false);

  // Stays hidden until LoadSplashScreen has placed its contents.
  SplashPicture.SetVisible(false);
  SplashPicture.SetBackColor(ui::RGB(0, 64, 64));
  SplashWRQImage.SetStretch(true);
  ui::Shape& frame = MainMenuShape.Add(0);
  frame.SetBorderColor(ui::vbWhite);
  frame.SetBorderWidth(2);
  SplashLoadingLabel.SetCaption("  Loading Vantor Zareze..");
  SplashLoadingLabel.SetBackStyle(ui::vbTransparent);
  SplashLoadingLabel.SetForeColor(ui::vbWhite);
  SplashLoadingLabel.SetFontSize(10);
  SplashLoadingLabel.SetFontBold(true);
  SplashLoadingLabel.SetAutoSize(true);
  SplashPlayerImage.Add(0).SetStretch(true);
  PlayerPhotoShape.Add(0).SetBorderColor(ui::vbWhite);
  SplashPhotoList.SetVisible(false);
  // The designed list also names GIF and JPEG files in quotation marks, which
  // match no file; only these three match.
  SplashPhotoList.SetPattern("*.JPG*;*.WMF*;*.BMP*");
}

// Single controls get their own handler, control arrays pass on the index of the element hit, and
// menu items are wired from two tables. The handlers capture this window by pointer, which holds
// because the controls are its members and go with it.
void QVMAINMENU::WireMenus() {
  MainCommand.On(&ui::Control::Click, [this](int index) { MainCommand_Click(index); });
  MainCommand.On(&ui::Control::MouseMove,
                 [this](int index, int, int, double, double) { MainCommand_MouseMove(index); });
  ReportsPlayerSubMenu.On(&ui::Control::Click, [this](int index) { ReportsPlayerSubMenu_Click(index); });
  EndCommand.Click = [this] { EndCommand_Click(); };
  VornsToolsCommand.Click = [this] { VornsToolsCommand_Click(); };
  CurrentLabel.Click = [this] { CurrentLabel_Click(); };
  SeasonModeLabel.Click = [this] { SeasonModeLabel_Click(); };
  Label1.Click = [this] { Label1_Click(); };
  HideRealStatsLabel.Click = [this] { HideRealStatsLabel_Click(); };
  OpeningSeasonList.Click = [this] { OpeningSeasonList_Click(); };
  UpcomingGamesGrid.Click = [this] { UpcomingGamesGrid_Click(); };
  PlayoffBracketCommand.Click = [this] { PlayoffBracketCommand_Click(); };
  Command1.SetCaption("&L Test");
  Command1.Click = [this] { Command1_Click(); };
  LeaderPictureList.Click = [this] { LeaderPictureList_Click(); };
  // A click on the panel itself only repaints; it does not call SetNews.
  LeaderPicture.Click = [this] { PaintNews(); };
  Llab.On(&ui::Control::Click, [this](int index) { FollowOpeningLink(*this, index); });
  Slab.On(&ui::Control::Click, [this](int index) { Slab_Click(index); });
  StandingsLabel.On(&ui::Control::Click, [this](int index) { StandingsLabel_Click(index); });
  for (ui::PictureBox* area : {&LeaderPicture, &NewsPicture})
    area->MouseMove = [this](int, int, double, double) { PictureArea_MouseMove(); };
  StandingsScroll.Change = [this] { StandingsScroll_Change(); };
  LeftCommand.Click = [this] { LeftCommand_Click(); };
  RightCommand.Click = [this] { RightCommand_Click(); };
  RecentGamesGrid.Click = [this] { RecentGamesGrid_Click(); };

  // Pairs a menu item with the method it runs. An item that needs a check, a flag or a repaint
  // around its window belongs here, not in the table of plain links below.
  struct Handler {
    ui::Menu& menu;
    void (QVMAINMENU::*run)();
  };
  const Handler handlers[] = {
      {EXHIBITIONGAME, &QVMAINMENU::EXHIBITIONGAME_Click},
      {RESUMEGAMEMENU, &QVMAINMENU::RESUMEGAMEMENU_Click},
      {ScenarioGameMenu, &QVMAINMENU::ScenarioGameMenu_Click},
      {TOURNAMENTGAMEMENU, &QVMAINMENU::TOURNAMENTGAMEMENU_Click},
      {UnscheduledPlayoffGamesMenu, &QVMAINMENU::UnscheduledPlayoffGamesMenu_Click},
      {ScheduledPlayoffGamesMenu, &QVMAINMENU::ScheduledPlayoffGamesMenu_Click},
      {LEAGUEGAME, &QVMAINMENU::LEAGUEGAME_Click},
      {SCHEDULEDGAME, &QVMAINMENU::SCHEDULEDGAME_Click},
      {TeamInformation, &QVMAINMENU::TeamInformation_Click},
      {TeamS, &QVMAINMENU::TeamS_Click},
      {RULES, &QVMAINMENU::RULES_Click},
      {SCHEDULEMENU, &QVMAINMENU::SCHEDULEMENU_Click},
      {ERAMENU, &QVMAINMENU::ERAMENU_Click},
      {PLAYERSEARCHMENU, &QVMAINMENU::PLAYERSEARCHMENU_Click},
      {DATABASEMENU, &QVMAINMENU::DATABASEMENU_Click},
      {LeadersMenu2, &QVMAINMENU::LEAGUELEADERS_Click},
      {LEAGUELEADERS, &QVMAINMENU::LEAGUELEADERS_Click},
      {PLAYERGAMELOGSMENU, &QVMAINMENU::PLAYERGAMELOGSMENU_Click},
      {TeamBoxSearch, &QVMAINMENU::TeamBoxSearch_Click},
      {CREATEWEBSITE, &QVMAINMENU::CREATEWEBSITE_Click},
      {GameRecapsMenu, &QVMAINMENU::GameRecapsMenu_Click},
      {STANDINGSMENU, &QVMAINMENU::STANDINGSMENU_Click},
      {StandingsConferenceMenu, &QVMAINMENU::StandingsConferenceMenu_Click},
      {POWERRANKINGSMENU, &QVMAINMENU::POWERRANKINGSMENU_Click},
      {DraftPlayersMenu, &QVMAINMENU::DraftPlayersMenu_Click},
      {ExportGamesMenu2019, &QVMAINMENU::ExportGamesMenu2019_Click},
      {ImportColorsNicknamesLogosRinksMenu, &QVMAINMENU::ImportColorsNicknamesLogosRinksMenu_Click},
      {ZIPLEAGUEFILES, &QVMAINMENU::ZIPLEAGUEFILES_Click},
      {COPYCURRENTDATABASE, &QVMAINMENU::COPYCURRENTDATABASE_Click},
      {CREATEBLANKLEAGUEMENU, &QVMAINMENU::CREATEBLANKLEAGUEMENU_Click},
      {SETUP, &QVMAINMENU::SETUP_Click},
      {GAMEPREFERENCES, &QVMAINMENU::GAMEPREFERENCES_Click},
      {AboutMenu, &QVMAINMENU::AboutMenu_Click},
      {VevudaManualMenu, &QVMAINMENU::VevudaManualMenu_Click},
      {VevudaStartegyGuideMenu, &QVMAINMENU::VevudaStartegyGuideMenu_Click},
      {ServiceUpdates, &QVMAINMENU::ServiceUpdates_Click},
      {ShopForSeasonsMenu, &QVMAINMENU::ShopForSeasonsMenu_Click},
      {VisitWRQVADEDE, &QVMAINMENU::VisitWRQVADEDE_Click},
      {EXITMENU, &QVMAINMENU::EXITMENU_Click},
  };
  // The method pointer is copied into the handler, because the table is a local array and is gone
  // when WireMenus returns.
  for (const Handler& h : handlers) h.menu.Click = [this, run = h.run] { (this->*run)(); };

  // Items that only show a window, or run a command of another part.
  struct Shows {
    // For items that need no league check, no flag and no repaint of their own. InstallSeason and
    // INSTALLSEASONFORM lead to the same link on purpose of the table: two menu places, one
    // window.
    ui::Menu& menu;
    Link link;
  };
  const Shows shows[] = {
      {LEAGUETOOLSMENU, Link::QVLEAGUETOOLS},
      {MODELLEAGUEMENU, Link::QvModelLeague},
      {TransactionsAndRosterToolsMenu, Link::QvTransactions},
      {TEAMREPORTS, Link::QVTEAMREPORTS},
      {TEAMCOMPAREMENU, Link::QVLEAGUEREPORTS},
      {GameFilms, Link::QVGameFilmsList},
      {StandingsByDateMenu, Link::QvStandingsByDate},
      {LeadersByDateMenu, Link::QvLeadersByDate},
      {ENCYCLOPEDIAREPORTS, Link::VUZORORIZAVORI},
      {DraftOrderMenu, Link::QVDRAFTORDER},
      {DraftGeneralManagers, Link::QVDRAFTGENERALMANAGERS},
      {DraftEligibilityRulesMenu, Link::QvDraftEligibility},
      {LEAGUEADDRESSBOOK, Link::QVADDRESSBOOK},
      {PLAYBYPLAYMENU, Link::QVDESCRIPS},
      {ImportGamesMenu2019, Link::QVIMPORTGAMES},
      {ImportCoachesMenu2019, Link::QVIMPORTCOACHES},
      {InstallSeason, Link::QVINSTALLFORM},
      {INSTALLSEASONFORM, Link::QVINSTALLFORM},
      {CreateNewDraftLeague, Link::QvCreateNewDraftLeagueForm},
      {DeleteLeagueFolder, Link::QvDeleteLeagueFolders},
      {EditNarratorTranslationsMenu, Link::QvTranslationEditor},
      {SwitchToPlayoffsMenu, Link::SwitchToPlayoffs},
      {CreatePlayoffFolderMenu, Link::CreatePlayoffFolder},
      {CreateAllStarFolder, Link::CreateAllStarFolder},
      {TopMerformancesPlayerMenu, Link::TopPerformances},
      {TeamVsTeamMenu, Link::TeamVsTeam},
      {SuspensionsMenu, Link::Suspensions},
      {AllStarTeamsMenu, Link::AllStarTeams},
      {MvpAwardMenu, Link::MvpAward},
      {InjuryMenu, Link::Injuries},
      {LeagueRecordsMenu, Link::LeagueRecords},
      {AllTimeRecordsMenu, Link::AllTimeRecords},
      {PrintTransactions, Link::PrintTransactions},
      {HighlightsMenu, Link::Highlights},
      {QuickLeagueReportMenu, Link::QuickLeagueReport},
      {CleanLeagueFolder, Link::CleanLeagueFolder},
      {CleanLogoPhotoUnformFoldersMenu, Link::CleanMediaFolders},
      {AssignWRQRinksMenu, Link::AssignRinks},
      {AssignWRQLogosMenu, Link::AssignLogos},
      {ReinstallSoundsMenu, Link::ReinstallSounds},
      {ReinstallRinksMenu, Link::ReinstallRinks},
      {ReinstallGenericLogosMenu, Link::ReinstallLogos},
      {HOSTGAMESESSION, Link::HostGameSession},
      {JOINGAMESESSION, Link::JoinGameSession},
      {InternetDisconnect, Link::InternetDisconnect},
  };
  // Captures a copy of the link and not the row, which does not outlive this method.
  for (const Shows& s : shows) s.menu.Click = [link = s.link] { RunLink(link); };
  // The salary reports load every team first: the busy pointer meanwhile.
  for (auto [menu, link] : {std::pair{&TeamSalariesMenu, Link::TeamSalaries},
                            std::pair{&TopPlayerSalariesMenu, Link::TopPlayerSalaries}})
    menu->Click = [this, link = link] {
      SetMousePointer(ui::vbHourglass);
      RunLink(link);
      SetMousePointer(ui::vbDefault);
    };
  // These run under the busy pointer, and the opening screen is repainted
  // after them.
  for (auto [menu, link] : {std::pair{&FINDIPADDRESS, Link::FindIpAddress},
                            std::pair{&OpenWindowsFirewallPort1450, Link::OpenFirewallPort},
                            std::pair{&ForwardPort1452Router, Link::ForwardPortRouter}})
    menu->Click = [this, link = link] {
      SetMousePointer(ui::vbHourglass);
      RunLink(link);
      SetMousePointer(ui::vbDefault);
      PaintNews();
    };
}

// ---- Start-up

void QVMAINMENU::Form_Initialize() {
  RepairPhraseFile();
  CreateDataRootTree();
  InstallShippedMedia();
  SetMediaFolders();
}

// The order matters. The text lines are made before the setup record is read, and placed after it;
// the league loads only when the window is laid out, so a failed load still leaves a usable
// window; the splash comes after that. Messages about a missing league come last.
void QVMAINMENU::Form_Load() {
  league::ProgramState& p = league::Program();
  // Seeded before anything is drawn at random, such as the photos in LoadSplashScreen; otherwise
  // the same sequence could come up at each start.
  SeedRandomFromClock();
  p.GameScreenShown = "N";
  WinsockLabel.SetCaption("");
  CurrentLabel.SetCaption("");
  PlaceFixedParts();
  LendMainWindowLooks(*this);
  FillVoiceList();
  GrowTextPools();
  league::LoadSetupRecord();
  PlaceOpeningLines();
  PlaceMainButtons();
  // An empty current folder must not wipe out the program folder, which ProgramFile and the
  // messages rely on. After loading, the value is copied back so that both name the same folder.
  if (!p.CurrentFolder.empty()) p.ProgramFolder = p.CurrentFolder;
  try {
    RunLoaders();
    // Makes the first activation call SetNews. A loader that throws skips this line and the player
    // list, and the catch below takes over.
    p.NewsStale = "Y";
    BuildActivePlayerList();
  } catch (const std::exception& e) {
    // The window still opens, so that another league can be chosen.
    ui::MsgBox(std::string("The league could not be loaded:\n") + e.what(), ui::vbOKOnly + ui::vbExclamation,
               "Vantor Zareze");
  }
  // Reached after a failed load as well, since the exception ends in the handler above.
  p.CurrentFolder = p.ProgramFolder;
  league::LoadSetupRecord();
  LoadSplashScreen();
  // A separate question from the failed load: a league may be missing without any loader throwing,
  // and after a failure both messages can appear.
  if (const std::string reason = NoLeagueReason(); !reason.empty())
    ui::MsgBox(reason + "\n\nThe program starts without a league. Choose a season from the Seasons list to begin.",
               ui::vbOKOnly + ui::vbInformation, "No League");
}

// Loads the array elements that Design left out and moves the keyboard-only commands away. It has
// to run before LoadSplashScreen, which expects sixteen photo places.
void QVMAINMENU::PlaceFixedParts() {
  for (ui::Control* hidden : std::initializer_list<ui::Control*>{&EndCommand, &HiddenPhotoList, &VornsToolsCommand})
    hidden->Move(kHiddenAt, kHiddenAt);
  // Loading starts at 2 because Design added item 1.
  for (int n = 2; n <= 11; ++n) ReportsPlayerSubMenu.Load(n).SetVisible(true);
  // Item numbers start at 1 and table rows at 0, hence n - 1: item 11 takes row 10, "Advanced
  // Metrics".
  for (int n = 1; n <= 11; ++n) ReportsPlayerSubMenu[n].SetCaption(kPlayerReports[n - 1].caption);
  PlayerPhotoShape[0].SetVisible(false);
  // With element 0 from Design this makes sixteen photos and sixteen frames, indexes 0 to 15, as
  // the loops in LoadSplashScreen expect.
  for (int n = 1; n <= 15; ++n) {
    SplashPlayerImage.Load(n);
    PlayerPhotoShape.Load(n);
  }
  try {
    NewsPicture.SetPicture(ui::LoadPicture(league::ProgramFile("VevudaTexture.jpg").string()));
    // Both panels share the picture loaded once. If loading throws, neither assignment takes place
    // and both keep their background colour.
    LeaderPicture.SetPicture(NewsPicture.Picture());
  } catch (const std::exception&) {
    // No background picture: the panels show their colour.
  }
  // The image holder QvPhotosGeneric only keeps pictures for other windows;
  // it comes with the first window that copies one.
}

void QVMAINMENU::FillVoiceList() {
  // Without a speech engine the list stays empty and start-up goes on.
  SetGameOptionsVoiceList(SpeechVoices());
}

// Grows both pools to index 1000, the upper limit that Slab_Click accepts. The images are raised
// after the labels are loaded, so that they lie above the new ones too.
void QVMAINMENU::GrowTextPools() {
  for (int n = 2; n <= 1000; ++n) Slab.Load(n);
  for (int n = 2; n <= 1000; ++n) Llab.Load(n);
  // The scoring leader's photo stands over his line, a group leader's logo
  // over the blanks of his group's heading.
  ScoringLeaderImage.ZOrder(0);
  for (int b = 1; b <= league::MaxTeamBlocks; ++b) DivisionLeaderImage[b].ZOrder(0);
}

void QVMAINMENU::PlaceOpeningLines() {
  const int fontSize = MainWindowData().OpeningFontSize;
  ui::Label& first = StandingsLabel[0];
  first.SetWidth(NewsPicture.Width());
  first.SetFontSize(fontSize);
  BattingLabel[0].SetFontSize(fontSize);
  first.SetCaption("");
  first.SetTop(110 - 2 * first.Height());
  for (int n = 1; n <= 200; ++n) {
    ui::Label& line = StandingsLabel.Load(n);
    if (n == 51) {
      // A second column beside the first.
      line.SetLeft(StandingsLabel[1].Left() + first.Width() + 40);
      line.SetTop(StandingsLabel[1].Top());
    } else {
      const ui::Label& above = StandingsLabel[n - 1];
      line.SetLeft(n <= 50 ? first.Left() : StandingsLabel[51].Left());
      line.SetTop(above.Top() + above.Height());
    }
    line.SetVisible(false);
  }

  ui::Label& leader = BattingLabel[0];
  leader.SetCaption("");
  leader.SetWidth(0.48 * LeaderPicture.Width());
  leader.SetTop(kHiddenAt);
  for (int n = 1; n <= 200; ++n) {
    ui::Label& line = BattingLabel.Load(n);
    if (n == 1) {
      line.SetTop(30);
    } else if (n == 100) {
      line.SetTop(BattingLabel[1].Top());
      line.SetLeft(0.51 * LeaderPicture.Width());
    } else {
      line.SetTop(BattingLabel[n - 1].Top() + line.Height());
    }
    line.SetVisible(false);
  }
}

// Loads buttons 1 to 13 beside button 0, captions them and lays out the row. Widths and font size
// come from LayOutMainButtons, so longer captions change the layout without new numbers here.
void QVMAINMENU::PlaceMainButtons() {
  for (int n = 1; n <= 13; ++n) MainCommand.Load(n).SetVisible(true);
  // Must be read while button 0 still has its designed colour: hovering turns a button white, and
  // both MainCommand_MouseMove and MainCommand_Click go back to the value kept here.
  MainWindowData().ButtonNormalColor = MainCommand[0].BackColor();
  std::vector<std::string> captions(std::begin(kMainCaptions), std::end(kMainCaptions));
  for (int n = 0; n <= 13; ++n) MainCommand[n].SetCaption(captions[static_cast<std::size_t>(n)]);
  // The row is laid on the window's outer size, as at the moment the window
  // is sized: the last button may end under the right-hand frame.
  const MainButtonBar bar = LayOutMainButtons(Width(), Height(), captions, MainCommand[0].FontSize());
  // Place n belongs to button n, and all fourteen take the one font size the layout chose.
  for (int n = 0; n <= 13; ++n) {
    const ButtonPlace& place = bar.Buttons[static_cast<std::size_t>(n)];
    ui::Label& b = MainCommand[n];
    b.SetWidth(place.Width);
    b.SetHeight(place.Height);
    b.SetFontSize(bar.FontSize);
    b.SetTop(place.Top);
    b.SetLeft(place.Left);
  }
}

// ---- Activation and first run

void QVMAINMENU::ShowLeagueFolder() {
  // A league another copy of the program holds stays marked while it is open here.
  const std::string note = league::LookOnlyNote();
  // Blanks set the text off from the label's edges. With a note the line reads folder, note,
  // blank; without one it ends after the folder.
  CurrentLabel.SetCaption(" " + league::Program().LeagueFolder + " " + (note.empty() ? "" : note + " "));
  if (CurrentLabel.FontSize() > 10) CurrentLabel.SetFontSize(10);
}

// Runs again whenever the window becomes active, so everything here must bear repeating; the two
// first-run steps guard themselves with markers. It rereads the setup record, shows the internet
// state, sets the menus and repaints.
void QVMAINMENU::Form_Activate() {
  league::ProgramState& p = league::Program();
  MainWindowState& state = MainWindowData();
  // Done first, because the season list and the splash photos are looked up below the data root.
  // An empty remembered folder leaves the present one alone.
  if (!state.Folders.DataRoot.empty()) p.DataRoot = state.Folders.DataRoot.string();
  ShowLeagueFolder();
  LeaderPicture.SetWidth(NewsPicture.Width());
  LeaderPicture.SetHeight(NewsPicture.Height());
  LeaderPicture.SetTop(NewsPicture.Top());
  Command1.Move(kHiddenAt, kHiddenAt);
  league::LoadSetupRecord();

  ui::Label& first = StandingsLabel[0];
  first.SetWidth(NewsPicture.Width());
  first.SetFontSize(state.OpeningFontSize);
  BattingLabel[0].SetFontSize(state.OpeningFontSize);
  first.SetCaption("");
  first.SetTop(30 - 2 * first.Height());

  WinsockLabel.SetCaption("");
  // The host text is set second, so it wins if both flags are "Y".
  if (p.InternetClient == "Y") WinsockLabel.SetCaption("Connected To Internet Game Session");
  if (p.InternetHost == "Y") WinsockLabel.SetCaption("Hosting Internet Game Session");

  // These menus lead to work that could disturb a game or a connection. They are opened again when
  // no game is in progress, and the client test comes afterwards, so a connected client finds them
  // shut in either case. During a game that is not a client's, their state is left as it was.
  ui::Menu* guarded[] = {&PLAYGAME, &REPORTSMENU, &ORGANIZEMENU, &UTILITIESMENU, &SETUPMENU};
  if (p.GameInProgress != "Y")
    for (ui::Menu* m : guarded) m->SetEnabled(true);
  if (p.InternetClient == "Y")
    for (ui::Menu* m : guarded) m->SetEnabled(false);

  p.InternetGame = "N";
  // SetNews runs only when a handler has marked the news stale; the repaint happens at every
  // activation.
  if (p.NewsStale == "Y") SetNews();
  PaintNews();
  // The media step comes before the season step, and both before the schedule is read.
  FirstRunMedia();
  FirstRunSeason();
  // Last, so that a season installed by the first run is the one read.
  if (p.GameInProgress != "Y" && NoLeagueReason().empty()) ReloadSchedule();
}

void QVMAINMENU::FirstRunMedia() {
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  MainWindowState& state = MainWindowData();
  // The stored marker skips the step for good; MediaStepTried skips it for the rest of this run.
  // Without the second test, every further activation after a failure would unpack and complain
  // again.
  if (setup.UnzipDoneMarker == kFirstRunDone || state.MediaStepTried) return;
  // Set before the work starts, because the message boxes below may cause another activation that
  // would otherwise enter this step again.
  state.MediaStepTried = true;

  struct Package {
    const char* name;
    UnpackResult result;
  };
  // All three packages are tried while this array is filled, in the order listed, so one that
  // fails does not keep the others from being installed.
  const Package packages[] = {
      {"Rinks.zip", UnzipRinks()}, {"VevudaSoundPackage.zip", UnzipSounds()}, {"VevudaLogos.zip", UnzipLogos()}};
  std::string failed;
  int unpacked = 0;
  for (const Package& package : packages) {
    if (package.result == UnpackResult::Unpacked) ++unpacked;
    if (package.result == UnpackResult::Failed) failed += std::string("\n") + package.name;
    if (package.result == UnpackResult::NoZipService)
      failed += std::string("\n") + package.name + " (zip files cannot be unpacked yet)";
  }
  league::ProgramState& p = league::Program();
  // A single failure counts for the whole step. If the rinks unpack and the logos fail, the marker
  // stays unset, and the next start unpacks the rinks again as well.
  if (!failed.empty()) {
    // The marker stays unset, so the next start tries again.
    p.MessageText = "These media packages could not be installed:" + failed +
                    "\n\nThe installation will be tried again at the next start.";
    ui::MsgBox(p.MessageText, ui::vbOKOnly + ui::vbExclamation, "Installation Failed");
    return;
  }
  // Missing packages are neither failures nor successes. With the rinks unpacked and the other two
  // missing, unpacked is 1 and the step is marked done; with all three missing, nothing is marked
  // and the next start looks again.
  if (unpacked == 0) return;  // no package in the program folder: nothing to install yet
  setup.UnzipDoneMarker = kFirstRunDone;
  league::SaveSetup();
  p.MessageText = "Installation complete!";
  ui::MsgBox(p.MessageText, ui::vbOKOnly, p.MessageText);
}

void QVMAINMENU::FirstRunSeason() {
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  // Skips the installation window once the marker is stored. RunLink returns when that window
  // hides, and the marker is then saved whatever was chosen in it, so the window is not offered at
  // later starts.
  if (setup.InstallDoneMarker == kFirstRunDone) return;
  RunLink(Link::QVINSTALLFORM);
  league::Settings().ProgramSetup.InstallDoneMarker = kFirstRunDone;
  league::SaveSetup();
}

namespace {

// attempts: how often a failed unpacking is run (the folder step once).
UnpackResult Unpack(const char* package, const std::string& folder, int attempts) {
  fs::path target = league::ToPath(folder);
  // A path such as "media/Rinks/" has no file name part, and its parent path is "media/Rinks"; a
  // path without the closing separator is used as it stands.
  if (!target.has_filename()) target = target.parent_path();  // the media folders end in a separator
  std::error_code ec;
  // The folder is made even if no package turns up. An error is not looked at here; an unpacker
  // that cannot write reports it by returning false.
  fs::create_directories(target, ec);
  const fs::path zip = league::ProgramFile(package);
  // Tested before the unpacker, so that a package that is not there counts as missing and not as a
  // failed installation.
  if (!fs::is_regular_file(zip, ec)) return UnpackResult::PackageMissing;
  const ZipUnpacker& unpacker = MediaUnpacker();
  // An empty function means that no unpacker has been supplied.
  if (!unpacker) return UnpackResult::NoZipService;
  // Stops at the first success. With attempts set to 2, a failed run is repeated once.
  for (int attempt = 1; attempt <= attempts; ++attempt)
    if (unpacker(zip, target)) return UnpackResult::Unpacked;
  return UnpackResult::Failed;
}

}  // namespace

UnpackResult QVMAINMENU::UnzipRinks() { return Unpack("Rinks.zip", league::Program().RinkFolder, 1); }

// Sounds and logos get a second attempt, the rinks do not.
UnpackResult QVMAINMENU::UnzipSounds() {
  return Unpack("VevudaSoundPackage.zip", league::Program().SoundFolder, 2);
}

UnpackResult QVMAINMENU::UnzipLogos() { return Unpack("VevudaLogos.zip", league::Program().LogoFolder, 2); }

// ---- Opening screen

void QVMAINMENU::SetNews() { app::SetNews(*this); }

// The app:: is needed: inside the class the plain name finds this method, which hides the free
// function of the same name.
void QVMAINMENU::PaintNews() { app::PaintNews(*this); }

// The repaint follows the report because the report may have changed what the opening screen
// shows; the normal pointer is back before it starts.
void QVMAINMENU::StatReportXXX() {
  SetMousePointer(ui::vbHourglass);
  reports::RouteReport();
  SetMousePointer(ui::vbDefault);
  PaintNews();
}

// Refills the box with the folder names below the seasons root and keeps a copy of them in
// SeasonFolderNames. It has to be called again after a league folder is added.
void QVMAINMENU::SetOpeningSeasonList() {
  league::ProgramState& p = league::Program();
  OpeningSeasonList.Clear();
  // Clears the old names first, so that a shorter list leaves none of them behind it.
  for (auto& name : p.SeasonFolderNames) name.clear();
  // A missing root or an unreadable entry ends the refill with what was listed.
  std::error_code ec;
  // Uses the error-code forms, so a missing root ends the loop without an exception. The order in
  // which a directory is read is not specified, so the names need not come sorted.
  for (fs::directory_iterator it(SeasonsRoot(), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kindError;
    const bool folder = it->is_directory(kindError);
    if (kindError) break;
    if (!folder) continue;
    const std::string name = it->path().filename().string();
    OpeningSeasonList.AddItem(name);
    // The count is taken after the name is added, so the copies start at element 1: the first
    // folder gives count 1. The last element filled is 998; further folders still appear in the
    // box but are not copied.
    if (OpeningSeasonList.ListCount() < 999)
      p.SeasonFolderNames[static_cast<std::size_t>(OpeningSeasonList.ListCount())] = name;
  }
  // An empty box names the active league's folder below the seasons root (a
  // league kept elsewhere has no name there: the box stays empty); a box
  // that shows a text keeps it.
  if (OpeningSeasonList.Text().empty()) OpeningSeasonList.SetText(CurrentSeasonName());
}

// Switches the program to the chosen season: sets the folder, saves it, reads the league's files
// again and repaints. The selected index is read while the box is disabled, and the box works
// again when the method ends.
void QVMAINMENU::OpeningSeasonList_Click() {
  // An index of -1 means that nothing in the list is selected.
  if (OpeningSeasonList.ListIndex() < 0) return;
  league::ProgramState& p = league::Program();
  // Keeps a second choice from starting while the files of the first are being read.
  OpeningSeasonList.SetEnabled(false);
  SetPointer(ui::vbHourglass);
  // Puts the pointer and the box back on every way out, including the early return below and an
  // exception from a loader. Without it the box could stay disabled.
  struct Restore {
    QVMAINMENU& w;
    ~Restore() {
      w.SetPointer(ui::vbDefault);
      w.OpeningSeasonList.SetEnabled(true);
    }
  } restore{*this};

  // League folders are composed below the seasons root itself, so a league
  // kept elsewhere does not lend its path to the chosen one.
  const std::string name = league::Trim(OpeningSeasonList.List(OpeningSeasonList.ListIndex()));
  // The folder is not checked: the loaders treat its missing files as always.
  const std::string folder = SeasonsPrefix() + name;
  // A refusal leaves before anything is saved or loaded, so the present league stays active.
  if (!league::SetLeagueFolder(folder)) return;
  p.ReportFlagA = 0;
  // SaveSetup stores the folder in the record as the data root's text and
  // writes the record.
  league::SaveSetup();
  // The folder is already stored at this point. Everything read from the former league has to be
  // replaced before SetNews runs, or the screen would mix two leagues.
  league::LoadSetupRecord();
  league::LoadRules();
  league::LoadTeams();
  ReloadSchedule();
  league::LoadRecords();
  p.NewsStale = "Y";
  SetNews();
  PaintNews();
  ShowLeagueFolder();
}

void QVMAINMENU::LeaderPictureList_Click() {
  // The painter's own restore of the selection is no choice of the user's.
  const OpeningNewsState& news = OpeningNews();
  // Restoring the selection raises this same event. Without the Painting and Filling tests
  // PaintNews would be called from within PaintNews.
  if (news.Painting || news.Filling || LeaderPictureList.ListIndex() < 0) return;
  // The index in the list is the setting itself and is saved at once, so the choice is still there
  // at the next start. Reordering the list would change what a stored number means.
  league::Settings().ProgramSetup.NewsCounter = static_cast<league::Integer>(LeaderPictureList.ListIndex());
  league::SaveSetup();
  PaintNews();
}

void QVMAINMENU::Slab_Click(int Index) {
  // Rosters stay closed during a game.
  if (league::Program().GameInProgress == "Y") return;
  const OpeningNewsState& news = OpeningNews();
  // The range is tested before the arrays are read. Cells of any kind but 1 are plain text and do
  // nothing when clicked.
  if (Index >= 1 && Index <= 1000 && news.SlabKind[static_cast<std::size_t>(Index)] == 1)
    OpenOpeningRoster(*this, news.SlabTeam[static_cast<std::size_t>(Index)]);
  SetMousePointer(ui::vbDefault);
}

// Nothing is redrawn here; the mark makes the next activation gather the news again. Which line
// was clicked does not matter.
void QVMAINMENU::StandingsLabel_Click(int) {
  league::ProgramState& p = league::Program();
  if (p.GameInProgress != "Y") p.NewsStale = "Y";
}

void QVMAINMENU::PictureArea_MouseMove() {
  // Mouse moves come in quick succession, so the usual case, a box that already shows a name,
  // leaves at once.
  if (!OpeningSeasonList.Text().empty()) return;
  if (const std::string active = CurrentSeasonName(); !active.empty()) OpeningSeasonList.SetText(active);
}

void QVMAINMENU::StandingsScroll_Change() { ScrollStandings(*this, StandingsScroll.Value()); }

void QVMAINMENU::LeftCommand_Click() { StepNewsWindow(*this, false); }

void QVMAINMENU::RightCommand_Click() { StepNewsWindow(*this, true); }

void QVMAINMENU::RecentGamesGrid_Click() {
  league::ProgramState& p = league::Program();
  p.GameInProgress = "N";
  // The clicked row's hidden name; the heading row's is empty and opens nothing.
  const int row = RecentGamesGrid.Row();
  // The row is checked before the cell is read. An empty name is stored too, so the name of an
  // earlier box does not linger.
  p.BoxFileName = row >= 0 && row < RecentGamesGrid.Rows() ? RecentGamesGrid.TextMatrix(row, 0) : std::string();
  ShowOpeningBox(p.BoxFileName);
}

void QVMAINMENU::UpcomingGamesGrid_Click() {
  const int row = UpcomingGamesGrid.Row();
  // One row means there is only the heading, and row 0 is that heading. The upper limit keeps the
  // row within UpcomingGameRows.
  if (UpcomingGamesGrid.Rows() <= 1 || row <= 0 || row > 999) return;
  PlayUpcomingGame(MainWindowData().UpcomingGameRows[static_cast<std::size_t>(row)], [this] {
    SetNews();
    PaintNews();
  });
}

// ---- Splash montage

void QVMAINMENU::LoadSplashScreen() {
  // Hidden while its parts are moved and shown again as the last step, so that the panel does not
  // appear half arranged.
  SplashPicture.SetVisible(false);
  // The window takes its on-screen size now, not at its first show, so that
  // shrinking it does not shrink the panel below its share of the screen.
  ui::KeepWithinScreen(*this);
  // Without a screen to measure, the window (designed to fill one) stands for it.
  double screenWidth = Width(), screenHeight = Height();
  // A failed call may have touched the variables, so the width is set again. The height needs no
  // such care, since the layout takes the window's own.
  if (!ui::TheHost().ScreenSize(screenWidth, screenHeight)) screenWidth = Width();
  const SplashPlaces s =
      LayOutSplash(screenWidth, Width(), Height(), SplashLoadingLabel.Width(), SplashLoadingLabel.Height());
  SplashPicture.Move(s.Panel.Left, s.Panel.Top, s.Panel.Width, s.Panel.Height);
  SplashWRQImage.Move(s.Logo.Left, s.Logo.Top, s.Logo.Width, s.Logo.Height);
  // Caught here so that a missing picture file costs just the logo.
  try {
    SplashWRQImage.SetPicture(ui::LoadPicture(league::ProgramFile(kLogoPicture).string()));
  } catch (const std::exception&) {
    // No logo: the frame shows around an empty place, and start-up goes on.
  }
  MainMenuShape[0].Move(s.Frame.Left, s.Frame.Top, s.Frame.Width, s.Frame.Height);
  SplashLoadingLabel.Move(s.LoadingLeft, s.LoadingTop);
  // The shared photo folder that start-up makes in the data root.
  SplashPhotoList.SetPath((DataRootPath() / "PlayerPhotos").string());
  // All places are cleared first; LoadOneSplashPicture then shows those whose photo could be
  // loaded.
  for (int k = 0; k <= 15; ++k) {
    SplashPlayerImage[k].SetBorderStyle(ui::vbBSNoBorder);
    SplashPlayerImage[k].SetVisible(false);
    PlayerPhotoShape[k].SetVisible(false);
  }
  for (int k = 0; k <= 15; ++k) {
    // Tells LoadOneSplashPicture which place to fill, so it must be set before that call.
    LoopK = k;
    ui::Image& photo = SplashPlayerImage[k];
    photo.SetWidth(s.PhotoWidth);
    photo.SetHeight(s.PhotoHeight);
    // Places 0 to 7 have their own tops in the layout. Places 8 to 15 share the bottom row, whose
    // top depends on the panel's height, the photo's height and the margin.
    const double top = k < 8 ? s.PhotoTop[static_cast<std::size_t>(k)]
                             : SplashBottomRowTop(s.Panel.Height, photo.Height(), s.Margin);
    photo.Move(s.PhotoLeft[static_cast<std::size_t>(k)], top);
    if (SplashPhotoList.ListCount() > 0) {
      // The draw counts from 1 and list indexes from 0: with 40 photos a draw of 40 picks index
      // 39. Draws are independent of one another, so a photo may appear twice.
      const int r = league::RandomInt(SplashPhotoList.ListCount());
      SplashPhotoList.SetListIndex(r - 1);
      LoadOneSplashPicture();
    }
  }
  SplashPicture.ZOrder(0);
  SplashPicture.Refresh();
  SplashPicture.SetVisible(true);
}

// Fills place LoopK with the photo selected in the list. The place is hidden first and shown at
// the end, so leaving early or by an exception keeps it hidden.
void QVMAINMENU::LoadOneSplashPicture() {
  if (SplashPhotoList.ListCount() == 0) return;
  ui::Image& photo = SplashPlayerImage[LoopK];
  photo.SetVisible(false);
  try {
    const fs::path path = league::ToPath(SplashPhotoList.Path()) / SplashPhotoList.FileName();
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    // A file of 10 bytes or fewer is not handed to the picture loader. This form of file_size
    // throws on an error, which ends in the handler below.
    if (fs::file_size(path) > 10) photo.SetPicture(ui::LoadPicture(path.string()));
    photo.SetVisible(true);
  } catch (const std::exception&) {
    // An unreadable picture leaves its place hidden.
  }
}

void QVMAINMENU::HideSplashAfterPause() {
  // The panel may have been hidden already, for instance by a click on a main button; then there
  // is no pause.
  if (!SplashPicture.Visible()) return;
  // Ten rounds of 100 milliseconds make about one second. Events are handled in between so that
  // the window keeps painting, which also means that a click can run its handler during the pause.
  for (int round = 0; round < 10; ++round) {
    ui::DoEvents();
    ui::Sleep(100);
  }
  SplashPicture.SetVisible(false);
}

// ---- Button bar

void QVMAINMENU::MainCommand_Click(int Index) {
  // Any main button puts the splash panel away before its command starts.
  SplashPicture.SetVisible(false);
  const long normal = MainWindowData().ButtonNormalColor;
  ui::Label& clicked = MainCommand[Index];
  // Hovering has turned the button white. It gets its normal colours back before the command,
  // since a modal window would leave it highlighted for as long as it is open.
  clicked.SetBackColor(normal);
  clicked.SetForeColor(ui::vbWhite);

  league::ProgramState& p = league::Program();
  const std::string caption = clicked.Caption();
  using Command = void (QVMAINMENU::*)();
  struct ButtonCommand {
    const char* caption;
    Command run;
  };
  // Buttons whose whole action is one method. The captions must match kMainCaptions letter for
  // letter; those that need extra steps are handled after the loop.
  static const ButtonCommand kCommands[] = {
      {"Play", &QVMAINMENU::SCHEDULEDGAME_Click},
      {"Exhibition", &QVMAINMENU::EXHIBITIONGAME_Click},
      {"Leaders", &QVMAINMENU::LEAGUELEADERS_Click},
      {"Database", &QVMAINMENU::DATABASEMENU_Click},
      {"Rules", &QVMAINMENU::RULES_Click},
      {"Standings", &QVMAINMENU::ShowTeamsStandings},
      {"Exit", &QVMAINMENU::ExitProgram},
  };
  for (const ButtonCommand& c : kCommands)
    if (caption == c.caption) return (this->*c.run)();

  if (caption == "Rosters") {
    // Set before the window opens, so that it does not start under the flag of a game.
    p.GameInProgress = "N";
    RunLink(Link::QVTEAMORG);
    p.ReportFlagA = 0;
    SetNews();
    PaintNews();
  } else if (caption == "Team Reports" || caption == "Stats" || caption == "Team Stats") {
    RunLink(Link::QVTEAMREPORTS);
  } else if (caption == "Compare") {
    RunLink(Link::QVLEAGUEREPORTS);
  } else if (caption == "Encyclopedia") {
    // It loads its pages under the busy pointer; the menu item shows it plain.
    reports::VUZORORIZAVORI& encyclopedia = reports::EncyclopediaWindow();
    encyclopedia.SetMousePointer(ui::vbHourglass);
    RunLink(Link::VUZORORIZAVORI);
    encyclopedia.SetMousePointer(ui::vbDefault);
  } else if (caption == "Tools") {
    RunLink(Link::QVLEAGUETOOLS);
  } else if (caption == "Setup" || caption == "Preferences") {
    // Game options cannot be opened from here during a game.
    if (p.GameInProgress == "Y") return;
    RunLink(Link::QVGAMEsetup);
    p.GameInProgress = "N";
    p.NewsStale = "Y";
  } else if (caption == "Season" || caption == "Active Season" || caption == "Active") {
    p.NewsStale = "Y";
    p.GameInProgress = "N";
    RunLink(Link::QVSETUPFORM);
    // Without a league there are no team files to read, so loading is skipped and the screen is
    // refreshed from what there is.
    if (NoLeagueReason().empty()) league::LoadTeams();
    // Set once more because the time in the window, including any activation of this one, may have
    // changed the flags set before it.
    p.NewsStale = "Y";
    p.GameInProgress = "N";
    SetNews();
    PaintNews();
  }
}

void QVMAINMENU::MainCommand_MouseMove(int Index) {
  // Already highlighted: without this test every small mouse movement would recolour the whole
  // row.
  if (MainCommand[Index].BackColor() == ui::vbWhite) return;
  const long normal = MainWindowData().ButtonNormalColor;
  for (int n : MainCommand.Indexes()) {
    ui::Label& b = MainCommand[n];
    // The two colours change places: the button under the mouse shows normal-coloured text on
    // white, the others white text on the normal colour. That also undoes the button highlighted
    // before.
    b.SetBackColor(n == Index ? ui::vbWhite : normal);
    b.SetForeColor(n == Index ? normal : ui::vbWhite);
  }
}

void QVMAINMENU::ShowTeamsStandings() {
  league::ProgramState& p = league::Program();
  p.StandingsDateLabel.clear();
  p.GameInProgress = "N";
  // The date label and the game flag are already reset at this point, even when there is no
  // league.
  if (!RequireLeague()) return;
  SetPointer(ui::vbHourglass);
  league::LoadTeams();
  // A rule value of 1 gives the standings by conference, any other value those by division.
  RunLink(league::Rules().StandingsBy == 1 ? Link::DisplayStandingsConference : Link::DisplayStandingsDivision);
  SetPointer(ui::vbDefault);
}

// ---- Shut-down

void QVMAINMENU::ExitProgram() {
  // Empties the tables in memory, not the files. This must come before the windows are hidden,
  // because hiding the last one ends the program.
  ClearPlayerDatabase();
  teams::Slots().GamePlayers.Fill(league::PlayerRecord{});
  league::Teams().LeagueTeams.Fill(league::TeamRecord{});
  // Nothing is saved: windows write their files when they change them. With
  // no window left the program ends.
  while (ui::Form* shown = ui::ActiveForm()) shown->Hide();
}

void QVMAINMENU::EndCommand_Click() { ExitProgram(); }

// The "Seasons" caption beside the list doubles as an exit: a click on it ends the program.
void QVMAINMENU::Label1_Click() {
  // An internet connection is closed before the program ends.
  RunLink(Link::InternetDisconnect);
  ExitProgram();
}

void QVMAINMENU::EXITMENU_Click() { ExitProgram(); }

// The cancel argument is left unnamed and untouched, so the close goes ahead. The loop depends on
// Hide taking a window out of ActiveForm. Unlike ExitProgram, this way out does not empty the
// tables in memory first.
void QVMAINMENU::Form_QueryUnload(int&, int) {
  // Closing the main window ends the program at once; the close is never refused.
  while (ui::Form* shown = ui::ActiveForm()) shown->Hide();
}

// ---- Game launches

void QVMAINMENU::EXHIBITIONGAME_Click() { LaunchExhibitionGame(0); }

// The same launcher as for an exhibition game, with 1 in place of 0 as its argument.
void QVMAINMENU::ScenarioGameMenu_Click() { LaunchExhibitionGame(1); }

void QVMAINMENU::LEAGUEGAME_Click() { LaunchUnscheduledLeagueGame(); }

void QVMAINMENU::SCHEDULEDGAME_Click() {
  // The refresh is handed over as a callback, so the launcher decides when it runs.
  LaunchScheduledLeagueGames([this] {
    SetNews();
    PaintNews();
  });
}

void QVMAINMENU::TOURNAMENTGAMEMENU_Click() { LaunchPlayoffBracket(*this); }

void QVMAINMENU::PlayoffBracketCommand_Click() { TOURNAMENTGAMEMENU_Click(); }

void QVMAINMENU::UnscheduledPlayoffGamesMenu_Click() { LaunchUnscheduledPlayoffGame(); }

void QVMAINMENU::ScheduledPlayoffGamesMenu_Click() { LaunchScheduledPlayoffGames(); }

void QVMAINMENU::RESUMEGAMEMENU_Click() { ResumeSavedGame(); }

// ---- Menu commands

void QVMAINMENU::SetPointer(int pointer) { SetMousePointer(pointer); }

void QVMAINMENU::TeamInformation_Click() {
  league::ProgramState& p = league::Program();
  p.CurrentTeam = 0;
  // The scope holds just while the editor is open. This works because RunLink returns after the
  // window hides; afterwards "TEAM" is put back for other ways into the editor.
  p.TeamEditorScope = "LEAGUE";
  RunLink(Link::QVMODIFYTEAM);
  p.TeamEditorScope = "TEAM";
}

void QVMAINMENU::TeamS_Click() {
  league::Program().GameInProgress = "N";
  RunLink(Link::QVTEAMORG);
}

void QVMAINMENU::RULES_Click() { RunLink(Link::QVRULESFORM); }

// The notice that real stats are hidden leads straight to the rules.
void QVMAINMENU::HideRealStatsLabel_Click() { RULES_Click(); }

void QVMAINMENU::CurrentLabel_Click() { RunLink(Link::QVSETUPFORM); }

void QVMAINMENU::SeasonModeLabel_Click() { RunLink(Link::SwitchToPlayoffs); }

void QVMAINMENU::SCHEDULEMENU_Click() {
  league::ProgramState& p = league::Program();
  p.ReportFlagA = 0;
  if (!RequireLeague()) return;
  ReloadSchedule();
  // Looks at the teams in memory. Only an answer of No stops the way to the schedule; without any
  // games played the question is not asked.
  if (AnyTeamHasPlayed()) {
    p.MessageText = "Warning: Games have already been played! Continue?";
    if (ui::MsgBox(p.MessageText, ui::vbYesNo + ui::vbCritical, p.MessageText) == ui::vbNo) return;
  }
  RunLink(Link::QVSCHEDULE);
  SetNews();
}

// Opens the era window only after an explicit Yes.
void QVMAINMENU::ERAMENU_Click() {
  ui::Beep();
  if (ui::MsgBox("Warning: Changing era data affects all aspects of the game! Continue?", ui::vbYesNo + ui::vbCritical,
                 "Warning!") == ui::vbYes)
    RunLink(Link::QVERAFORM);
}

void QVMAINMENU::PLAYERSEARCHMENU_Click() { RunLink(Link::QVPLAYERSEARCH); }

void QVMAINMENU::DATABASEMENU_Click() {
  if (!RequireLeague()) return;
  league::Program().NewsStale = "Y";
  league::LoadTeams();
  SetPointer(ui::vbHourglass);
  // Fills the player database before the viewer opens; the teams are read first, and the normal
  // pointer returns before the window takes over.
  LoadDataBase();
  SetPointer(ui::vbDefault);
  RunLink(Link::QVVIEWDATAPLAYER);
}

// Stores which report the viewer is to show and then opens it by the way the Database command
// uses. Item 4, "Goalie Stats", stores 6.
void QVMAINMENU::ReportsPlayerSubMenu_Click(int Index) {
  if (!RequireLeague()) return;
  league::Program().NewsStale = "Y";
  const std::string& caption = ReportsPlayerSubMenu[Index].Caption();
  for (const PlayerReport& r : kPlayerReports)
    if (caption == r.caption) league::Settings().ProgramSetup.DatabaseView = static_cast<league::Byte>(r.report);
  league::SaveSetup();
  league::LoadTeams();
  // Not reset here: DATABASEMENU_Click sets the normal pointer when the database is loaded.
  SetPointer(ui::vbHourglass);
  DATABASEMENU_Click();
}

void QVMAINMENU::LEAGUELEADERS_Click() {
  league::ProgramState& p = league::Program();
  SetPointer(ui::vbHourglass);
  p.NewsStale = "Y";
  LoadDataBase();
  SetPointer(ui::vbDefault);
  p.LeaderBoardTab = 99;
  RunLink(Link::QVLEADERBOARD);
  // The players are needed as long as the board is open, so they are cleared after RunLink
  // returns.
  ClearPlayerDatabase();
}

void QVMAINMENU::ReadWholePlayersFile() { ReadPlayersIntoDatabase(false); }

void QVMAINMENU::PLAYERGAMELOGSMENU_Click() {
  if (!RequireLeague()) return;
  ReadWholePlayersFile();
  RunLink(Link::QVPLAYERGAMELOGS);
}

void QVMAINMENU::TeamBoxSearch_Click() {
  if (!RequireLeague()) return;
  league::LoadTeams();
  RunLink(Link::QVTeamGameLogs);
}

void QVMAINMENU::CREATEWEBSITE_Click() {
  if (!RequireLeague()) return;
  // Reads the stored settings again, then the players, before the window opens on them.
  league::LoadSetupRecord();
  SetPointer(ui::vbHourglass);
  ReadWholePlayersFile();
  SetPointer(ui::vbDefault);
  RunLink(Link::QVCREATEWEBSITE);
}

void QVMAINMENU::GameRecapsMenu_Click() {
  league::Program().RecapsSkipActivation = 0;
  RunLink(Link::QvGameRecaps);
}

void QVMAINMENU::STANDINGSMENU_Click() {
  league::Program().StandingsDateLabel.clear();
  if (!RequireLeague()) return;
  league::LoadTeams();
  RunLink(Link::DisplayStandingsDivision);
}

void QVMAINMENU::StandingsConferenceMenu_Click() {
  league::Program().StandingsDateLabel.clear();
  RunLink(Link::DisplayStandingsConference);
}

void QVMAINMENU::POWERRANKINGSMENU_Click() {
  // Set before the command runs, so that no report kind left by an earlier report applies.
  league::Program().ReportKind = "DATABASE";
  RunLink(Link::DisplayPowerRankings);
}

// Offered, like the season-data tools, only while the developer folder
// exists; otherwise the key does nothing.
void QVMAINMENU::Command1_Click() {
  if (!DeveloperFolderPresent()) return;
  if (!RequireLeague()) return;
  SetMousePointer(ui::vbHourglass);
  const std::vector<std::string> lines = tools::calibration::CalibrationReportLines();
  SetMousePointer(ui::vbDefault);
  reports::PublishReport(lines, "DATABASE");
}

void QVMAINMENU::DraftPlayersMenu_Click() {
  league::Program().DraftStartTeam = 0;
  RunLink(Link::QVDRAFTFORM);
}

void QVMAINMENU::ExportGamesMenu2019_Click() {
  league::Program().GameInProgress = "N";
  if (!RequireLeague()) return;
  ReloadSchedule();
  RunLink(Link::QVEXPORTGAMES);
}

void QVMAINMENU::ImportColorsNicknamesLogosRinksMenu_Click() {
  // Counts the teams in memory; nothing is loaded for the test. With none in use the import has no
  // team to give its colours and names to.
  if (TeamsInUse() == 0) {
    ui::MsgBox("Your League Must Have Teams In Order To Import Colors, Logos, and Nicknames!", ui::vbOKOnly,
               "Invalid Choice!");
    return;
  }
  RunLink(Link::QvImportTeamColorsNicknamesLogos);
}

void QVMAINMENU::ZIPLEAGUEFILES_Click() { RunLink(Link::QVZIPLEAGUEFILES); }

void QVMAINMENU::COPYCURRENTDATABASE_Click() {
  RunLink(Link::QVCOPYDATABASE);
  // A copy can add a league folder, so the box is filled again before the repaint.
  SetOpeningSeasonList();
  league::Program().ReportFlagA = 0;
  SetNews();
  PaintNews();
}

void QVMAINMENU::CREATEBLANKLEAGUEMENU_Click() {
  RunLink(Link::QVCREATEBLANKLEAGUE);
  // Lets a newly created league appear in the box without a restart.
  SetOpeningSeasonList();
}

void QVMAINMENU::SETUP_Click() {
  league::ProgramState& p = league::Program();
  p.NewsStale = "Y";
  RunLink(Link::QVSETUPFORM);
  p.GameInProgress = "N";
  p.NewsStale = "Y";
  SetNews();
}

void QVMAINMENU::GAMEPREFERENCES_Click() {
  league::Program().GameInProgress = "N";
  RunLink(Link::QVGAMEsetup);
}

void QVMAINMENU::VornsToolsCommand_Click() {
  if (!DeveloperFolderPresent()) return;
  RunLink(Link::QvVornsToolForm);
}

// ---- Help and web pages

void QVMAINMENU::AboutMenu_Click() { AboutBox().Show(ui::vbModal); }

void QVMAINMENU::OpenManual(const std::string& fileName) {
  league::ProgramState& p = league::Program();
  const fs::path path = league::ProgramFile(fileName);
  std::error_code ec;
  std::uintmax_t length = fs::file_size(path, ec);
  // On an error file_size returns the largest possible value, which would pass the size test
  // below. Setting 0 gives a missing or unreadable file the same message as one that is too short.
  if (ec) length = 0;
  if (length < kSmallestDocument) {
    p.MessageText = "Unable to locate '" + fileName + "' in " + p.ProgramFolder;
    ui::MsgBox(p.MessageText, ui::vbOKOnly, p.MessageText);
    return;
  }
  // The system's default program takes it from here; what it answers is not
  // looked at, and nothing more is said.
  ui::TheHost().OpenDocument(path.string());
}

void QVMAINMENU::VevudaManualMenu_Click() { OpenManual(kManual); }

void QVMAINMENU::VevudaStartegyGuideMenu_Click() { OpenManual(kStrategyGuide); }

void QVMAINMENU::OpenWebPage(const std::string& address, const std::string& failure) {
  SetPointer(ui::vbHourglass);
  // The answer tells whether the system took the address, not whether the page loaded. The opening
  // screen is repainted on success only.
  if (!ui::TheHost().OpenDocument(address)) {
    // The message shows under the hourglass; the normal pointer comes after it.
    league::ProgramState& p = league::Program();
    p.MessageText = failure;
    ui::MsgBox(p.MessageText, ui::vbOKOnly, p.MessageText);
    SetPointer(ui::vbDefault);
    return;
  }
  SetPointer(ui::vbDefault);
  PaintNews();
}

void QVMAINMENU::ServiceUpdates_Click() { OpenWebPage(kServiceUpdatesAddress, "Unable To Find Find Page!"); }

void QVMAINMENU::ShopForSeasonsMenu_Click() { OpenWebPage(kShopForSeasonsAddress, "Unable To Connect To Page!"); }

void QVMAINMENU::VisitWRQVADEDE_Click() { OpenWebPage(kHomePageAddress, "Unable To Find Find Page!"); }

}  // namespace app
