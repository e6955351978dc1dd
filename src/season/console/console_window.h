// The season console QVAUTOPLAY: the calendar of game days, the chosen day's
// games as cards, the marking of games and the run that plays the marked
// games one at a time through the game runner, the now-playing panel, the
// leaders, highlights and standings.
#pragma once

#include <string>
#include <vector>

#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "season/console/leaders_file.h"

namespace season {

inline constexpr int LastCard = 150;  // cards 0..150

class QVAUTOPLAY : public ui::Form {
 public:
  QVAUTOPLAY();

  // Public methods.
  void PlayCommandChosen();
  void QuickAutoLoadAndPlay();
  void DisplaySked();
  void DisplayStandings();
  void DisplayLeaders();
  void ReloadHighlights();
  // A highlight just made, on top of the highlight grid.
  void ShowNewHighlight(const std::string& text);
  void DisplayGame2019Format();
  void UpdateAutoplayCalendarDates();
  // Shows element PreviewImageSlot of MouseImage with PreviewTeam's logo.
  void DisplayMouseImage();

  // Main command panel.
  ui::Frame Frame1{*this, "Frame1"};
  ui::MonthView MonthView{Frame1, "MonthView"};
  ui::PictureBox DatePicture{Frame1, "DatePicture"};
  ui::Label DateLabel{DatePicture, "DateLabel"};
  ui::Label LeagueNameLabel{Frame1, "LeagueNameLabel"};
  ui::ControlArray<ui::CommandButton> PlayDayCommand{Frame1, "PlayDayCommand"};
  ui::Frame Frame4{Frame1, "Frame4"};
  ui::OptionButton InstantOption{Frame4, "InstantOption"};
  ui::OptionButton RegularOption{Frame4, "RegularOption"};
  ui::CheckBox TickerCheck{Frame1, "TickerCheck"};
  ui::CommandButton PauseCommand{Frame1, "PauseCommand"};
  ui::CommandButton Command1{Frame1, "Command1"};
  ui::Label SeasonCompleteLabel{Frame1, "SeasonCompleteLabel"};
  ui::Timer Timer1{*this, "Timer1"};
  ui::Label Label2{Frame1, "Label2"};
  ui::Label Label3{Frame1, "Label3"};
  ui::ComboBox UnselectTeamList{Frame1, "UnselectTeamList"};
  ui::Frame SelectFrame{Frame1, "SelectFrame"};
  ui::ComboBox SelectTeamList{SelectFrame, "SelectTeamList"};

  // Game-card area.
  ui::PictureBox AutoplayOutsidePicture{*this, "AutoplayOutsidePicture"};
  ui::ScrollBar AutoPlayScroll{AutoplayOutsidePicture, "AutoPlayScroll", false};
  ui::PictureBox AutoplayInsidePicture{AutoplayOutsidePicture, "AutoplayInsidePicture"};
  ui::Image LeagueLogoImage{AutoplayInsidePicture, "LeagueLogoImage"};
  ui::ControlArray<ui::Shape> GameShape{AutoplayInsidePicture, "GameShape"};
  ui::ControlArray<ui::Shape> VisitorShape{AutoplayInsidePicture, "VisitorShape"};
  ui::ControlArray<ui::Shape> HomeShape{AutoplayInsidePicture, "HomeShape"};
  ui::ControlArray<ui::Label> VisitorLabel{AutoplayInsidePicture, "VisitorLabel"};
  ui::ControlArray<ui::Label> HomeLabel{AutoplayInsidePicture, "HomeLabel"};
  ui::ControlArray<ui::Label> VisitorRecordLabel{AutoplayInsidePicture, "VisitorRecordLabel"};
  ui::ControlArray<ui::Label> HomeRecordLabel{AutoplayInsidePicture, "HomeRecordLabel"};
  ui::ControlArray<ui::CommandButton> GamePlayCommand{AutoplayInsidePicture, "GamePlayCommand"};
  ui::ControlArray<ui::CommandButton> GameAutoCommand{AutoplayInsidePicture, "GameAutoCommand"};
  ui::ControlArray<ui::CommandButton> GameBoxCommand{AutoplayInsidePicture, "GameBoxCommand"};
  ui::ControlArray<ui::CommandButton> VisitorGameCoachCommand{AutoplayInsidePicture, "VisitorGameCoachCommand"};
  ui::ControlArray<ui::CommandButton> HomeGameCoachCommand{AutoplayInsidePicture, "HomeGameCoachCommand"};
  ui::ControlArray<ui::Label> GameLabel{AutoplayInsidePicture, "GameLabel"};
  ui::ControlArray<ui::Image> GameShapeVisitorImage{AutoplayInsidePicture, "GameShapeVisitorImage"};
  ui::ControlArray<ui::Image> GameShapeHomeImage{AutoplayInsidePicture, "GameShapeHomeImage"};

  // Information tabs.
  ui::TabControl SSTab2{*this, "SSTab2", 3};
  ui::Frame Frame3{SSTab2, "Frame3"};
  ui::ControlArray<ui::Grid> LeaderGrid{Frame3, "LeaderGrid"};
  ui::Image PointsLeaderImage{Frame3, "PointsLeaderImage"};
  ui::Image GoalsLeaderImage{Frame3, "GoalsLeaderImage"};
  ui::Image AssistsLeaderImage{Frame3, "AssistsLeaderImage"};
  ui::Image FightsLeaderImage{Frame3, "FightsLeaderImage"};
  ui::Image SaveLeaderImage{Frame3, "SaveLeaderImage"};
  ui::Frame NowPlayingFrame{SSTab2, "NowPlayingFrame"};
  ui::Label TeamLabel1{NowPlayingFrame, "TeamLabel1"};
  ui::Label TeamLabel2{NowPlayingFrame, "TeamLabel2"};
  ui::ControlArray<ui::Image> TeamImage{NowPlayingFrame, "TeamImage"};
  // The possession marker, beside the name of the side with the puck.
  ui::Shape ScoreboardBK{NowPlayingFrame, "ScoreboardBK"};
  ui::Label ScoreLabel1{NowPlayingFrame, "ScoreLabel1"};
  ui::Label ScoreLabel2{NowPlayingFrame, "ScoreLabel2"};
  ui::Label ClockLabel{NowPlayingFrame, "ClockLabel"};
  ui::Label QuarterLabel{NowPlayingFrame, "QuarterLabel"};
  ui::ListBox PBPlist{NowPlayingFrame, "PBPlist"};
  ui::CommandButton ContinueCommand{NowPlayingFrame, "ContinueCommand"};
  ui::CommandButton JoinGameCommand{NowPlayingFrame, "JoinGameCommand"};
  ui::CommandButton BoxCommand{NowPlayingFrame, "BoxCommand"};
  ui::CommandButton FinishGameCommand{NowPlayingFrame, "FinishGameCommand"};
  ui::CommandButton NextPlayCommand{NowPlayingFrame, "NextPlayCommand"};
  ui::CommandButton ExitCommand{NowPlayingFrame, "ExitCommand"};
  ui::Label NowPlayingTimerLabel{NowPlayingFrame, "NowPlayingTimerLabel"};
  ui::Timer NowPlayingTimer{*this, "NowPlayingTimer"};
  ui::Label NotAvailableLabel{SSTab2, "NotAvailableLabel"};
  ui::Grid HighlightGrid{SSTab2, "HighlightGrid"};

  // Hover box of a played game's "Box" button.
  ui::PictureBox MouseBox{*this, "MouseBox"};
  ui::Label MouseBoxX{MouseBox, "MouseBoxX"};
  ui::Label MouseVisitorLabel{MouseBox, "MouseVisitorLabel"};
  ui::Label MouseHomeLabel{MouseBox, "MouseHomeLabel"};
  ui::Label MouseVisitorRecord{MouseBox, "MouseVisitorRecord"};
  ui::Label MouseHomeRecord{MouseBox, "MouseHomeRecord"};
  ui::ControlArray<ui::Image> MouseImage{MouseBox, "MouseImage"};  // 1 visitor, 2 home
  ui::ControlArray<ui::Label> GameBoxStatLabel{MouseBox, "GameBoxStatLabel"};

  // Standings and the hidden day grid.
  ui::TabControl SSTab1{*this, "SSTab1", 4};
  ui::Grid StandingsGrid{*this, "StandingsGrid"};
  ui::Grid Grid{*this, "Grid"};

  // Pressed with Alt+T only: it lies outside the window.
  ui::CommandButton AltTCommand{*this, "AltTCommand"};

  ui::Menu TOOLSMENU{*this, "TOOLSMENU"};
  ui::Menu SetAllCoachesComputerMenu{TOOLSMENU, "SetAllCoachesComputerMenu"};
  ui::Menu SetAllCoachesHumanMenu{TOOLSMENU, "SetAllCoachesHumanMenu"};

  // Form data.
  std::vector<int> GameOfRow;    // day-grid row -> schedule record (0: header)
  std::vector<int> GameOfPanel;  // card 0..150 -> schedule record
  std::vector<int> PanelOfGame;  // schedule record -> card (-1: none)
  int DayUnplayedCount = 0, DayPlayedCount = 0;
  int PanelIndex = 0, PanelGame = 0;
  int SkipNextActivate = 0;
  std::string BoxReturnPending = "N";
  int TickerLoading = 0;
  int PreviewGame = 0;
  int PreviewTeam = 0;       // whose logo DisplayMouseImage loads
  int PreviewImageSlot = 0;  // 1 visitor, 2 home, 0 none
  std::vector<int> TeamListTeams;  // entry n: the team of item n of the team lists (from 0 here)
  // True while a game is being played from this console.
  bool Busy() const { return busy_; }

  // Handlers.
  void Timer1_Timer();
  void PlayDayCommand_Click(int index);
  void MonthView_DateClick();
  void MonthView_SelChange();
  void Grid_Click();
  void GamePlayCommand_Click(int k);
  void GameAutoCommand_Click(int k);
  void GameBoxCommand_Click(int k);
  void GameBoxCommand_MouseMove(int k);
  void VisitorGameCoachCommand_Click(int k);
  void HomeGameCoachCommand_Click(int k);
  void SetAllCoachesComputerMenu_Click();
  void SetAllCoachesHumanMenu_Click();
  void InstantOption_Click();
  void RegularOption_Click();
  void PauseCommand_Click();
  void FinishGameCommand_Click();
  void NextPlayCommand_Click();
  void ContinueCommand_Click();
  void JoinGameCommand_Click();
  void BoxCommand_Click();
  void ExitCommand_Click();
  void NowPlayingTimer_Timer();
  void TickerCheck_Click();
  void SSTab1_Click();
  void SSTab2_Click();
  void Command1_Click();
  void AutoPlayScroll_Change();
  void MouseBoxX_Click();
  void AltTCommand_Click();
  void SelectTeamList_Click();
  void UnselectTeamList_Click();
  void DisplayLeagueLogo();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;

 private:
  void BuildCards();
  void PlaceCard(int k);
  void FillDayGrid();
  void HideUnusedCards(int used);
  void ShowLeaderPhoto(int category, ui::Image& frame);
  void EnableCardButtons(int card, bool enabled);
  void SetPlayButtons(bool enabled);
  void ShowBoxScoreOf(int game);
  void ReleaseHold();
  int CardsInUse() const;
  void MoveCalendar(int month, int day, int year);
  // The day commands name the console's date (TodayMonth, TodayDay).
  void ShowDayCommandCaptions();
  void SetSeasonCompleteDate();
  // No game of the schedule unplayed or marked.
  static bool ScheduleComplete();
  // "Season Complete" in white on red, and the season's last day drawn.
  void ShowSeasonComplete();
  void CoachButtonLook(ui::CommandButton& b);
  void ToggleCoach(int k, int side);
  void StartRun();
  bool busy_ = false;
  LeadersRecord leaders_;  // as the last DisplayLeaders read it
  int chosenGame_ = 0;
};

QVAUTOPLAY& ConsoleWindow();
// The main window's Season command: shows the console modally.
void ShowConsole();

}  // namespace season
