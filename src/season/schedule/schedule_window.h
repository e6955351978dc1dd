// The schedule window QVSCHEDULE: the games of one date, one team's games,
// adding, deleting and restoring games, coach letters, the favourite team,
// box scores; the schedule files, print, CSV export and import and the
// computer generator through its menus.
#pragma once

#include <vector>

#include "season/schedule/schedule_order.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace season {

class QVSCHEDULE : public ui::Form {
 public:
  QVSCHEDULE();

  // Public methods.
  void BuildTeamLists();
  void DisplaySked();
  void UpdateScheduleLists();
  // Writes the schedule file in season order (and the table in that order).
  void UnloadSortedSchedule();

  ui::MonthView MonthView{*this, "MonthView"};
  ui::Grid Grid{*this, "Grid"};
  ui::Label Label3{*this, "Label3"};
  ui::ComboBox FavoriteTeamList{*this, "FavoriteTeamList"};
  ui::Label ScheduleFileLabel{*this, "ScheduleFileLabel"};
  ui::ComboBox ScheduleFileList{*this, "ScheduleFileList"};
  ui::FileList HiddenFileList{*this, "HiddenFileList"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::ComboBox SkedTeamList{Frame1, "SkedTeamList"};
  ui::Label Label4{Frame1, "Label4"};
  ui::ListBox BoxList{Frame1, "BoxList"};
  ui::CommandButton PrintCommand{Frame1, "PrintCommand"};
  ui::Frame Frame2{*this, "Frame2"};
  ui::Label Label1{Frame2, "Label1"};
  ui::Label Label2{Frame2, "Label2"};
  ui::ControlArray<ui::ListBox> TeamList{Frame2, "TeamList"};
  ui::CommandButton Command1{Frame2, "Command1"};
  ui::CommandButton SaveCommand{*this, "SaveCommand"};
  ui::CommandButton CancelCommand{*this, "CancelCommand"};
  ui::Menu TOOLSMENU{*this, "TOOLSMENU"};
  ui::Menu ERASESCHEDULE{TOOLSMENU, "ERASESCHEDULE"};
  ui::Menu EditScheduleNameMenu{TOOLSMENU, "EditScheduleNameMenu"};
  ui::Menu CreateNewBlankScheduleMenu{TOOLSMENU, "CreateNewBlankScheduleMenu"};
  ui::Menu COMPUTERGENERATESCHEDULE{TOOLSMENU, "COMPUTERGENERATESCHEDULE"};
  ui::Menu PRINTSCHEDULE{TOOLSMENU, "PRINTSCHEDULE"};
  ui::Menu ExportCSVScheduleMenu{TOOLSMENU, "ExportCSVScheduleMenu"};
  ui::Menu ImportCsvScheduleMenu{TOOLSMENU, "ImportCsvScheduleMenu"};
  ui::Menu CoachesMenu{*this, "CoachesMenu"};
  ui::Menu SETALLCOMPUTER{CoachesMenu, "SETALLCOMPUTER"};
  ui::Menu SETALLHUMAN{CoachesMenu, "SETALLHUMAN"};

  // Form data: the team behind each list position (from 1), the game behind
  // each grid row and each BoxList line (from 1).
  std::vector<int> ListTeams{0};
  std::vector<int> GridGames{0};
  std::vector<int> BoxListGames{0};

  void MonthView_DateClick();
  void Grid_Click();
  void SkedTeamList_Click();
  void BoxList_DblClick();
  void Command1_Click();
  void FavoriteTeamList_Click();
  void SETALLCOMPUTER_Click();
  void SETALLHUMAN_Click();
  void CancelCommand_Click();
  void SaveCommand_Click();
  void ScheduleFileList_Click();
  void CreateNewBlankScheduleMenu_Click();
  void EditScheduleNameMenu_Click();
  void ERASESCHEDULE_Click();
  void COMPUTERGENERATESCHEDULE_Click();
  void PRINTSCHEDULE_Click();
  void PrintCommand_Click();
  void ExportCSVScheduleMenu_Click();
  void ImportCsvScheduleMenu_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void ShowGameBoxScore();
  void SetCalendar(int month, int day);
  void Renumber(const Renumbering& map);
  // The shown date, a calendar month (SelectedMonth) and day; TodayMonth
  // follows as the season month.
  void SetShownDate(int calendarMonth, int day);
  int ListedTeam(int position) const;  // position from 0
  void RefreshFileList();
  bool refreshing_ = false;  // a list filled by code raises no command
};

QVSCHEDULE& ScheduleWindow();
// The main window's Schedule command: reload and show modally.
void ShowScheduleWindow();

// One line of a team's game list and of the whole-schedule print.
std::string TeamGameLine(const league::GameRecord& g, int team);
std::string PrintLine(const league::GameRecord& g);

}  // namespace season
