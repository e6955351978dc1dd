// The team reports window QVTEAMREPORTS, "Vantor Zareze Team Reports": one
// team at a time, its statistics grid in nine column sets by tab, the
// roster list (a click opens the player card), its games (a double click on
// a played game shows its box) and the games list as a report. The grid and
// the games come from team_grid.h and team_scores.h; no team is loaded into
// a game slot.
#pragma once

#include <vector>

#include "reports/team_grid.h"
#include "reports/team_scores.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace reports {

// The in-game figures of the slot holding the team (the game screen sets
// this at start-up; without it the in-game cells stay empty).
using TeamLiveSource = std::function<TeamGridLive(int team)>;
void SetTeamLiveSource(TeamLiveSource source);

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
  ui::Frame Frame2{*this, "Frame2"};
  ui::OptionButton RealOption{Frame2, "RealOption"};
  ui::OptionButton ComputerOption{Frame2, "ComputerOption"};
  ui::CommandButton ViewPrintGameScoreCommand{*this, "ViewPrintGameScoreCommand"};
  ui::CommandButton Command1{*this, "Command1"};

  std::vector<int> TeamListNumbers;
  int CurrentTeam = 0;
  int StatSet = 2;
  int SortDirection = 0;  // 0 none yet, 1 ascending, 2 descending
  TeamGridSet Shown;      // the grid as built, in shown order
  std::vector<TeamGridPlayer> Players;
  TeamScores Scores;

  void TeamList_Click();
  void Grid_Click();
  void RosterGrid_Click();
  void BoxList_DblClick();
  void ViewPrintGameScoreCommand_Click();
  void DisplayTeam();
  void DisplayScores();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void FillGrid();
};

QVTEAMREPORTS& TeamReportsWindow();
void ShowTeamReports();
void ResetTeamReportsWindow();

}  // namespace reports
