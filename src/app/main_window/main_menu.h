// The main window QVMAINMENU: the program's start (Form_Initialize,
// Form_Load), its refresh after every window it opens (Form_Activate), the
// button bar, the menus, the splash montage, the opening screen's season
// list and the end of the program.
#pragma once

#include <string>

#include "app/main_window/about_window.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace app {

// What the unpacking of one media package achieved.
enum class UnpackResult { Unpacked, PackageMissing, Failed, NoZipService };

class QVMAINMENU : public ui::Form {
 public:
  QVMAINMENU();
  ~QVMAINMENU() override;
  // The main window that is open (the last one made), or nullptr.
  static QVMAINMENU* Open();

  // Before the window is built: phrase-file repair, the data-root folders,
  // the media folder paths. The creator calls it once.
  void Form_Initialize();

  // Methods other parts of the program call.
  void ExitProgram();
  void SetNews();
  void PaintNews();
  // The report router: shows "VZ.txt" by ReportKind, then repaints the
  // opening screen.
  void StatReportXXX();
  void SetOpeningSeasonList();
  void LoadSplashScreen();
  void LoadOneSplashPicture();
  // The unpacking of the program folder's media packages into the data
  // root's media folders.
  UnpackResult UnzipRinks();
  UnpackResult UnzipSounds();
  UnpackResult UnzipLogos();
  // The opening screen's painter hides the splash a second after it paints.
  void HideSplashAfterPause();

  // The splash photo place LoadOneSplashPicture fills.
  int LoopK = 0;

  // ---- Menus, in menu order.
  ui::Menu PLAYGAME{*this, "PLAYGAME"};
  ui::Menu EXHIBITIONGAME{PLAYGAME, "EXHIBITIONGAME"};
  ui::Menu RESUMEGAMEMENU{PLAYGAME, "RESUMEGAMEMENU"};
  ui::Menu ScenarioGameMenu{PLAYGAME, "ScenarioGameMenu"};
  ui::Menu PlayoffMenu{PLAYGAME, "PlayoffMenu"};
  ui::Menu SwitchToPlayoffsMenu{PlayoffMenu, "SwitchToPlayoffsMenu"};
  ui::Menu TOURNAMENTGAMEMENU{PlayoffMenu, "TOURNAMENTGAMEMENU"};
  ui::Menu UnscheduledPlayoffGamesMenu{PlayoffMenu, "UnscheduledPlayoffGamesMenu"};
  ui::Menu ScheduledPlayoffGamesMenu{PlayoffMenu, "ScheduledPlayoffGamesMenu"};
  ui::Menu CreatePlayoffFolderMenu{PlayoffMenu, "CreatePlayoffFolderMenu"};
  ui::Menu LEAGUEGAME{PLAYGAME, "LEAGUEGAME"};
  ui::Menu SCHEDULEDGAME{PLAYGAME, "SCHEDULEDGAME"};

  ui::Menu ORGANIZEMENU{*this, "ORGANIZEMENU"};
  ui::Menu TeamInformation{ORGANIZEMENU, "TeamInformation"};
  ui::Menu TeamS{ORGANIZEMENU, "TeamS"};
  ui::Menu RULES{ORGANIZEMENU, "RULES"};
  ui::Menu SCHEDULEMENU{ORGANIZEMENU, "SCHEDULEMENU"};
  ui::Menu LEAGUETOOLSMENU{ORGANIZEMENU, "LEAGUETOOLSMENU"};
  ui::Menu ERAMENU{ORGANIZEMENU, "ERAMENU"};
  ui::Menu REALTEAMSTATS{ORGANIZEMENU, "REALTEAMSTATS"};
  ui::Menu PLAYERSEARCHMENU{ORGANIZEMENU, "PLAYERSEARCHMENU"};
  ui::Menu GENERATEDEFAULT{ORGANIZEMENU, "GENERATEDEFAULT"};
  ui::Menu CreateAllStarFolder{ORGANIZEMENU, "CreateAllStarFolder"};
  ui::Menu MODELLEAGUEMENU{ORGANIZEMENU, "MODELLEAGUEMENU"};
  ui::Menu TransactionsAndRosterToolsMenu{ORGANIZEMENU, "TransactionsAndRosterToolsMenu"};

  ui::Menu REPORTSMENU{*this, "REPORTSMENU"};
  ui::Menu MainReportsPlayersMenu{REPORTSMENU, "MainReportsPlayersMenu"};
  ui::ControlArray<ui::Menu> ReportsPlayerSubMenu{MainReportsPlayersMenu, "ReportsPlayerSubMenu"};
  ui::Menu DATABASEMENU{MainReportsPlayersMenu, "DATABASEMENU"};
  ui::Menu LeadersMenu2{MainReportsPlayersMenu, "LeadersMenu2"};
  ui::Menu TopMerformancesPlayerMenu{MainReportsPlayersMenu, "TopMerformancesPlayerMenu"};
  ui::Menu MainReportsTeamMenu{REPORTSMENU, "MainReportsTeamMenu"};
  ui::Menu TEAMREPORTS{MainReportsTeamMenu, "TEAMREPORTS"};
  ui::Menu TEAMCOMPAREMENU{MainReportsTeamMenu, "TEAMCOMPAREMENU"};
  ui::Menu MainReportsGamesMenu{REPORTSMENU, "MainReportsGamesMenu"};
  ui::Menu GameRecapsMenu{MainReportsGamesMenu, "GameRecapsMenu"};
  ui::Menu GameFilms{MainReportsGamesMenu, "GameFilms"};
  ui::Menu PLAYERGAMELOGSMENU{MainReportsGamesMenu, "PLAYERGAMELOGSMENU"};
  ui::Menu TeamBoxSearch{MainReportsGamesMenu, "TeamBoxSearch"};
  ui::Menu MainReportsLeagueMenu{REPORTSMENU, "MainReportsLeagueMenu"};
  ui::Menu STANDINGSMENU{MainReportsLeagueMenu, "STANDINGSMENU"};
  ui::Menu StandingsConferenceMenu{MainReportsLeagueMenu, "StandingsConferenceMenu"};
  ui::Menu StandingsByDateMenu{MainReportsLeagueMenu, "StandingsByDateMenu"};
  ui::Menu POWERRANKINGSMENU{MainReportsLeagueMenu, "POWERRANKINGSMENU"};
  ui::Menu TeamVsTeamMenu{MainReportsLeagueMenu, "TeamVsTeamMenu"};
  ui::Menu SuspensionsMenu{MainReportsLeagueMenu, "SuspensionsMenu"};
  ui::Menu TeamSalariesMenu{MainReportsLeagueMenu, "TeamSalariesMenu"};
  ui::Menu TopPlayerSalariesMenu{MainReportsLeagueMenu, "TopPlayerSalariesMenu"};
  ui::Menu AllStarTeamsMenu{MainReportsLeagueMenu, "AllStarTeamsMenu"};
  ui::Menu MvpAwardMenu{MainReportsLeagueMenu, "MvpAwardMenu"};
  ui::Menu LEAGUELEADERS{REPORTSMENU, "LEAGUELEADERS"};
  ui::Menu LeadersByDateMenu{REPORTSMENU, "LeadersByDateMenu"};
  ui::Menu ENCYCLOPEDIAREPORTS{REPORTSMENU, "ENCYCLOPEDIAREPORTS"};
  ui::Menu InjuryMenu{REPORTSMENU, "InjuryMenu"};
  ui::Menu RECORDSMENU{REPORTSMENU, "RECORDSMENU"};
  ui::Menu LeagueRecordsMenu{RECORDSMENU, "LeagueRecordsMenu"};
  ui::Menu AllTimeRecordsMenu{RECORDSMENU, "AllTimeRecordsMenu"};
  ui::Menu TEAMRECORDSMENU{RECORDSMENU, "TEAMRECORDSMENU"};
  ui::Menu PrintTransactions{REPORTSMENU, "PrintTransactions"};
  ui::Menu HighlightsMenu{REPORTSMENU, "HighlightsMenu"};
  ui::Menu QuickLeagueReportMenu{REPORTSMENU, "QuickLeagueReportMenu"};

  ui::Menu DraftMainMenu{*this, "DraftMainMenu"};
  ui::Menu DraftPlayersMenu{DraftMainMenu, "DraftPlayersMenu"};
  ui::Menu DraftOrderMenu{DraftMainMenu, "DraftOrderMenu"};
  ui::Menu DraftGeneralManagers{DraftMainMenu, "DraftGeneralManagers"};
  ui::Menu DraftEligibilityRulesMenu{DraftMainMenu, "DraftEligibilityRulesMenu"};

  ui::Menu INTERNETMENU{*this, "INTERNETMENU"};
  ui::Menu HOSTGAMESESSION{INTERNETMENU, "HOSTGAMESESSION"};
  ui::Menu JOINGAMESESSION{INTERNETMENU, "JOINGAMESESSION"};
  ui::Menu InternetDisconnect{INTERNETMENU, "InternetDisconnect"};
  ui::Menu FINDIPADDRESS{INTERNETMENU, "FINDIPADDRESS"};
  ui::Menu OpenWindowsFirewallPort1450{INTERNETMENU, "OpenWindowsFirewallPort1450"};
  ui::Menu ForwardPort1452Router{INTERNETMENU, "ForwardPort1452Router"};
  ui::Menu ServiceUpdates{INTERNETMENU, "ServiceUpdates"};
  ui::Menu ShopForSeasonsMenu{INTERNETMENU, "ShopForSeasonsMenu"};
  ui::Menu VisitWRQVADEDE{INTERNETMENU, "VisitWRQVADEDE"};
  ui::Menu LEAGUEADDRESSBOOK{INTERNETMENU, "LEAGUEADDRESSBOOK"};
  ui::Menu CREATEWEBSITE{INTERNETMENU, "CREATEWEBSITE"};

  ui::Menu SETUPMENU{*this, "SETUPMENU"};
  ui::Menu SETUP{SETUPMENU, "SETUP"};
  ui::Menu GAMEPREFERENCES{SETUPMENU, "GAMEPREFERENCES"};
  ui::Menu INSTALLSEASONFORM{SETUPMENU, "INSTALLSEASONFORM"};
  ui::Menu PLAYBYPLAYMENU{SETUPMENU, "PLAYBYPLAYMENU"};

  ui::Menu ImportMainMenu{*this, "ImportMainMenu"};
  ui::Menu ImportGamesMenu2019{ImportMainMenu, "ImportGamesMenu2019"};
  ui::Menu ImportCoachesMenu2019{ImportMainMenu, "ImportCoachesMenu2019"};
  ui::Menu ImportColorsNicknamesLogosRinksMenu{ImportMainMenu, "ImportColorsNicknamesLogosRinksMenu"};

  ui::Menu ExportMainMenu{*this, "ExportMainMenu"};
  ui::Menu ExportGamesMenu2019{ExportMainMenu, "ExportGamesMenu2019"};

  ui::Menu UTILITIESMENU{*this, "UTILITIESMENU"};
  ui::Menu ZIPLEAGUEFILES{UTILITIESMENU, "ZIPLEAGUEFILES"};
  ui::Menu COPYCURRENTDATABASE{UTILITIESMENU, "COPYCURRENTDATABASE"};
  ui::Menu CREATEBLANKLEAGUEMENU{UTILITIESMENU, "CREATEBLANKLEAGUEMENU"};
  ui::Menu CreateNewDraftLeague{UTILITIESMENU, "CreateNewDraftLeague"};
  ui::Menu CleanLeagueFolder{UTILITIESMENU, "CleanLeagueFolder"};
  ui::Menu CleanLogoPhotoUnformFoldersMenu{UTILITIESMENU, "CleanLogoPhotoUnformFoldersMenu"};
  ui::Menu DeleteLeagueFolder{UTILITIESMENU, "DeleteLeagueFolder"};
  ui::Menu EditNarratorTranslationsMenu{UTILITIESMENU, "EditNarratorTranslationsMenu"};
  ui::Menu AssignWRQRinksMenu{UTILITIESMENU, "AssignWRQRinksMenu"};
  ui::Menu AssignWRQLogosMenu{UTILITIESMENU, "AssignWRQLogosMenu"};

  ui::Menu InstallMenu{*this, "InstallMenu"};
  ui::Menu InstallSeason{InstallMenu, "InstallSeason"};
  ui::Menu ReinstallSoundsMenu{InstallMenu, "ReinstallSoundsMenu"};
  ui::Menu ReinstallRinksMenu{InstallMenu, "ReinstallRinksMenu"};
  ui::Menu ReinstallGenericLogosMenu{InstallMenu, "ReinstallGenericLogosMenu"};

  ui::Menu HelpMenu{*this, "HelpMenu"};
  ui::Menu VevudaManualMenu{HelpMenu, "VevudaManualMenu"};
  ui::Menu VevudaStartegyGuideMenu{HelpMenu, "VevudaStartegyGuideMenu"};
  ui::Menu AboutMenu{HelpMenu, "AboutMenu"};

  ui::Menu EXITMENU{*this, "EXITMENU"};

  // ---- The button bar and the opening screen.
  ui::ControlArray<ui::Label> MainCommand{*this, "MainCommand"};
  ui::Label CurrentLabel{*this, "CurrentLabel"};
  ui::Label Label1{*this, "Label1"};
  ui::ComboBox OpeningSeasonList{*this, "OpeningSeasonList"};
  ui::Label WinsockLabel{*this, "WinsockLabel"};
  ui::PictureBox NewsPicture{*this, "NewsPicture"};
  ui::ControlArray<ui::Label> StandingsLabel{NewsPicture, "StandingsLabel"};
  ui::ControlArray<ui::Label> Slab{NewsPicture, "Slab"};
  // The group leaders' logos (one per block) and the first group shown.
  ui::ControlArray<ui::Image> DivisionLeaderImage{NewsPicture, "DivisionLeaderImage"};
  ui::ScrollBar StandingsScroll{NewsPicture, "StandingsScroll"};
  ui::Grid RecentGamesGrid{NewsPicture, "RecentGamesGrid"};
  ui::Grid UpcomingGamesGrid{NewsPicture, "UpcomingGamesGrid"};
  // The season-mode title, on a shape of its own colour.
  ui::Shape SeasonModeLabelShape{*this, "SeasonModeLabelShape"};
  ui::Label SeasonModeLabel{*this, "SeasonModeLabel"};
  ui::PictureBox LeaderPicture{*this, "LeaderPicture"};
  // The page list and the favourite-team page's team panel.
  ui::ComboBox LeaderPictureList{LeaderPicture, "LeaderPictureList"};
  ui::Label TeamLabel{LeaderPicture, "TeamLabel"};
  ui::Label CoachLabel{LeaderPicture, "CoachLabel"};
  ui::Image TeamImage{LeaderPicture, "TeamImage"};
  ui::Image CoachImage{LeaderPicture, "CoachImage"};
  ui::ControlArray<ui::Label> BattingLabel{LeaderPicture, "BattingLabel"};
  ui::ControlArray<ui::Label> Llab{LeaderPicture, "Llab"};
  // The scoring leader's photo (the scoring page and the snapshot's scoring
  // box), the snapshot's other leader photos (the GAA box's photo goes into
  // SavesLeaderImage), and the page steps.
  ui::Image ScoringLeaderImage{LeaderPicture, "ScoringLeaderImage"};
  ui::Image GoalsLeaderImage{LeaderPicture, "GoalsLeaderImage"};
  ui::Image AssistsLeaderImage{LeaderPicture, "AssistsLeaderImage"};
  ui::Image PIMLeaderImage{LeaderPicture, "PIMLeaderImage"};
  ui::Image SavesLeaderImage{LeaderPicture, "SavesLeaderImage"};
  ui::Image GAALeaderImage{LeaderPicture, "GAALeaderImage"};
  ui::CommandButton LeftCommand{LeaderPicture, "LeftCommand"};
  ui::CommandButton RightCommand{LeaderPicture, "RightCommand"};
  ui::Label UpcomingGamesLabel{*this, "UpcomingGamesLabel"};
  // The frame of the season-mode title, and the league's logo beside it.
  ui::Shape VantorImageShape{*this, "VantorImageShape"};
  ui::Image LeagueLogoImage{*this, "LeagueLogoImage"};
  ui::CommandButton PlayoffBracketCommand{*this, "PlayoffBracketCommand"};
  ui::Label HideRealStatsLabel{*this, "HideRealStatsLabel"};
  ui::Label AlternateRealityModeLabel{*this, "AlternateRealityModeLabel"};

  // ---- Controls that act only through keys or code, kept off the window.
  ui::CommandButton EndCommand{*this, "EndCommand"};
  ui::CommandButton VornsToolsCommand{*this, "VornsToolsCommand"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::FileList HiddenPhotoList{*this, "HiddenPhotoList"};

  // ---- The splash montage, above everything else.
  ui::PictureBox SplashPicture{*this, "SplashPicture"};
  ui::Image SplashWRQImage{SplashPicture, "SplashWRQImage"};
  ui::ControlArray<ui::Shape> MainMenuShape{SplashPicture, "MainMenuShape"};
  ui::Label SplashLoadingLabel{SplashPicture, "SplashLoadingLabel"};
  ui::ControlArray<ui::Image> SplashPlayerImage{SplashPicture, "SplashPlayerImage"};
  ui::ControlArray<ui::Shape> PlayerPhotoShape{SplashPicture, "PlayerPhotoShape"};
  ui::FileList SplashPhotoList{*this, "SplashPhotoList"};

  // The about box, loaded on first use and kept.
  ui::FormSlot<QVabout> AboutBox;

  // " " & LeagueFolder & " " in CurrentLabel, at 10 points at most; a league
  // open to look at only is marked so after it.
  void ShowLeagueFolder();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;

 private:
  void Design();
  void WireMenus();
  // Layout steps of the load step.
  void PlaceFixedParts();
  void FillVoiceList();
  void GrowTextPools();
  void PlaceOpeningLines();
  void PlaceMainButtons();
  // Activation's first-run steps.
  void FirstRunMedia();
  void FirstRunSeason();

  // Handlers.
  void MainCommand_Click(int Index);
  void MainCommand_MouseMove(int Index);
  void EndCommand_Click();
  void Label1_Click();
  void EXITMENU_Click();
  void VornsToolsCommand_Click();
  void CurrentLabel_Click();
  void HideRealStatsLabel_Click();
  void OpeningSeasonList_Click();
  void UpcomingGamesGrid_Click();
  void PlayoffBracketCommand_Click();
  // The mode label toggles between the season and its playoff module.
  void SeasonModeLabel_Click();
  // The league calibration report ("&L Test", Alt+L), for the league's maker.
  void Command1_Click();
  void LeaderPictureList_Click();
  void Slab_Click(int Index);
  void StandingsLabel_Click(int Index);
  // The mouse over the page or the news area names the open season in an
  // empty season box.
  void PictureArea_MouseMove();
  void StandingsScroll_Change();
  void LeftCommand_Click();
  void RightCommand_Click();
  void RecentGamesGrid_Click();

  void EXHIBITIONGAME_Click();
  void ScenarioGameMenu_Click();
  void LEAGUEGAME_Click();
  void SCHEDULEDGAME_Click();
  void TOURNAMENTGAMEMENU_Click();
  void UnscheduledPlayoffGamesMenu_Click();
  void ScheduledPlayoffGamesMenu_Click();
  void RESUMEGAMEMENU_Click();

  void TeamInformation_Click();
  void TeamS_Click();
  void RULES_Click();
  void SCHEDULEMENU_Click();
  void ERAMENU_Click();
  void PLAYERSEARCHMENU_Click();
  void DATABASEMENU_Click();
  void ReportsPlayerSubMenu_Click(int Index);
  void LEAGUELEADERS_Click();
  void PLAYERGAMELOGSMENU_Click();
  void TeamBoxSearch_Click();
  void CREATEWEBSITE_Click();
  void GameRecapsMenu_Click();
  void STANDINGSMENU_Click();
  void StandingsConferenceMenu_Click();
  void POWERRANKINGSMENU_Click();
  void DraftPlayersMenu_Click();
  void ExportGamesMenu2019_Click();
  void ImportColorsNicknamesLogosRinksMenu_Click();
  void ZIPLEAGUEFILES_Click();
  void COPYCURRENTDATABASE_Click();
  void CREATEBLANKLEAGUEMENU_Click();
  void SETUP_Click();
  void GAMEPREFERENCES_Click();
  void AboutMenu_Click();
  void VevudaManualMenu_Click();
  void VevudaStartegyGuideMenu_Click();
  void ServiceUpdates_Click();
  void ShopForSeasonsMenu_Click();
  void VisitWRQVADEDE_Click();

  // Shared steps of several commands.
  void SetPointer(int pointer);
  void ShowTeamsStandings();
  void OpenManual(const std::string& fileName);
  void OpenWebPage(const std::string& address, const std::string& failure);
  void ReadWholePlayersFile();
};

}  // namespace app
