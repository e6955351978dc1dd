// The league reports window QVLEAGUEREPORTS, "Vantor Zareze League
// Reports": the team comparison tables on three tabs over a chosen group of
// teams, heading-click sorting, "View/Print", the standings, the power
// rankings, the injury report and the league logo. The reports themselves
// are in standings.h and team_compare.h; this window only shows them.
#pragma once

#include <string>
#include <vector>

#include "reports/league_reports/team_compare.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace reports {

// What the window takes from the main window (set at start-up).
struct LeagueReportsLooks {
  long LabelBackColor = 0x00800000;  // the main window's CurrentLabel colours
  long LabelForeColor = 0x00FFFFFF;
};
LeagueReportsLooks& LeagueReportsWindowLooks();

// The injury report: every team in use loaded into slot 1 in turn (the
// spare slot 0 during a game), its roster's players with a return date.
std::vector<std::string> LeagueInjuryLines();
// "LW C", "F D", "G": a player's position text.
std::string InjuryPositionText(const league::PlayerRecord& p);

// The table grid's height: its rows and one more, or, when that passes the
// tab's room less 2.5 rows, the tab's room less 3 rows (twips).
double CompareGridHeight(int rows, double row0, double row1, double tabHeight, double stripHeight);

class QVLEAGUEREPORTS : public ui::Form {
 public:
  QVLEAGUEREPORTS();

  ui::TabControl SSTab{*this, "SSTab", 3};
  ui::Grid Grid{*this, "Grid"};
  ui::Grid TotalGrid{*this, "TotalGrid"};
  ui::Frame Frame2{*this, "Frame2"};
  ui::ControlArray<ui::OptionButton> GeneralOption{Frame2, "GeneralOption"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::ComboBox TeamList{Frame1, "TeamList"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::CommandButton Command2{*this, "Command2"};
  ui::CommandButton Command3{*this, "Command3"};
  ui::CommandButton Command4{*this, "Command4"};
  ui::CommandButton Command5{*this, "Command5"};
  ui::CommandButton Command6{*this, "Command6"};
  ui::Image LeagueLogoImage{*this, "LeagueLogoImage"};
  ui::Label Label1{*this, "Label1"};

  // 1 for the team numbers of the chosen TeamList entry.
  std::vector<char> TeamShown = std::vector<char>(league::MaxTeams + 1, 0);
  int GridSortColumn = 0;
  int GridSortOrder = 0;  // 0 none yet, 1 ascending, 2 descending

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void TeamList_Click();
  void Grid_Click();
  // Builds the table of the current tab into the grids.
  void DisplayCurrentTab();
  // The "General" table into the grids, in the chosen Averages or Totals.
  void DisplayGrid();
  void DisplayLeagueLogo();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void ShowTable(const CompareTable& table);
};

QVLEAGUEREPORTS& LeagueReportsWindow();
void ShowLeagueReports();
void ResetLeagueReportsWindow();
// Every window of the league reports (this one, the standings by date, the
// web site, the recaps and the team reports) back to unmade.
void ResetLeagueReportWindows();

}  // namespace reports
