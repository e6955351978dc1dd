// The team reports window QVTEAMREPORTS, "Vantor Zareze Team Reports": one
// team at a time, its statistics grid in nine column sets by tab, the
// roster list (a click opens the player card), its games (a double click on
// a played game shows its box), the games list as a report and the grid as
// the "TEAMREPORT" report of one team or of every team. The grid and the
// games come from team_grid.h and team_scores.h. Outside a game the chosen
// team is also loaded into team slot 1, where the card shows its players; a
// game in progress keeps its slots. A heading click's sort is kept in the
// setup for its tab.
#pragma once

#include <string>
#include <vector>

#include "reports/team_reports/team_grid.h"
#include "reports/team_reports/team_scores.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace reports {

// The in-game figures of the slot holding the team (the game screen sets
// this at start-up; without it the in-game cells stay empty).
using TeamLiveSource = std::function<TeamGridLive(int team)>;
void SetTeamLiveSource(TeamLiveSource source);

// The report lines of a grid's cells (row 0 the headings, column 0 the
// hidden roster slot) as shown on tab: the name in 12 characters, then each
// column right-aligned in the width its heading gives (6 on "Per 60" and
// "Game Ave", 15 on "Status").
std::vector<std::string> TeamReportLines(const std::vector<std::vector<std::string>>& cells, int tab);
// A column's report width by its heading.
int TeamReportColumnWidth(const std::string& heading);

class QVTEAMREPORTS : public ui::Form {
 public:
  QVTEAMREPORTS();

  ui::TabControl SSTab1{*this, "SSTab1", 9};
  ui::ListBox TeamList{*this, "TeamList"};
  ui::Grid Grid{*this, "Grid"};
  ui::Grid RosterGrid{*this, "RosterGrid"};
  ui::ListBox BoxList{*this, "BoxList"};
  ui::Label HeaderLabel{*this, "HeaderLabel"};
  ui::Label RecordLabel{*this, "RecordLabel"};
  ui::Label CoachLabel{*this, "CoachLabel"};
  ui::Label TeamLabel{*this, "TeamLabel"};
  ui::Label LogoLabel{*this, "LogoLabel"};
  ui::Image LOGOImage{*this, "LOGOImage"};
  ui::Label PlayoffModuleLabel{*this, "PlayoffModuleLabel"};
  ui::Frame Frame2{*this, "Frame2"};
  ui::OptionButton RealOption{Frame2, "RealOption"};
  ui::OptionButton ComputerOption{Frame2, "ComputerOption"};
  ui::CommandButton ViewPrintGameScoreCommand{*this, "ViewPrintGameScoreCommand"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::OptionButton OneTeamOption{Frame1, "OneTeamOption"};
  ui::OptionButton AllTeamsOption{Frame1, "AllTeamsOption"};
  ui::CommandButton Command2{Frame1, "Command2"};

  std::vector<int> TeamListNumbers;
  int CurrentTeam = 0;
  int StatSet = 2;
  int SortDirection = 0;  // 0 none yet, 1 ascending, 2 descending
  // The rows chosen before a box, card or report, chosen again after it.
  int SavedTeamIndex = 0;
  int SavedBoxIndex = 0;
  int SavedTeam = 0;
  // 1 while the next activation (the box viewer closing) is to do nothing.
  int SkipNextActivation = 0;
  TeamGridSet Shown;      // the grid as built, in shown order
  std::vector<TeamGridPlayer> Players;
  TeamScores Scores;

  void TeamList_Click();
  void Grid_Click();
  void RosterGrid_Click();
  void BoxList_DblClick();
  void ViewPrintGameScoreCommand_Click();
  void Command2_Click();
  // Appends the grid as shown to the report lines.
  void TeamDiskStats(std::vector<std::string>& lines) const;
  void DisplayTeam();
  void DisplayScores();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void FillGrid();
  void SaveRows();
  void RestoreRows();
  void ChooseTeamRowAgain();
  void ChooseBoxRowAgain();
};

QVTEAMREPORTS& TeamReportsWindow();
void ShowTeamReports();
void ResetTeamReportsWindow();

}  // namespace reports
