// The box-search windows: QVPLAYERGAMELOGS, "Box Search: Players" (one
// row per player and game from the boxes) and QVTeamGameLogs, "Box Search:
// Teams" (one row per team and game from the results). Each activation
// reloads the results and the team list and goes back to "All Teams"; the
// grid keeps the last search. A double click shows the row's box score;
// "View/Print/Disk" writes the grid as the "GAMELOGS" report. The rows come
// from game_logs.h; a chosen team is loaded into game-team slot 1. The
// player search reads the players by record number from the active-player
// list, which the main window's "Box Search - Players" fills with the whole
// players file.
#pragma once

#include <array>
#include <vector>

#include "reports/game_logs/game_logs.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace reports {

class QVPLAYERGAMELOGS : public ui::Form {
 public:
  QVPLAYERGAMELOGS();

  ui::Frame Frame1{*this, "Frame1"};
  ui::Label TeamLabel{Frame1, "TeamLabel"};
  ui::ComboBox TeamList{Frame1, "TeamList"};
  ui::Label PlayerLabel{Frame1, "PlayerLabel"};
  ui::ComboBox PlayerList{Frame1, "PlayerList"};
  ui::TextBox GText{Frame1, "GText"}, AstText{Frame1, "AstText"}, PTStext{Frame1, "PTStext"},
      SogText{Frame1, "SogText"}, PimText{Frame1, "PimText"}, TkAtext{Frame1, "TkAtext"},
      GvAtext{Frame1, "GvAtext"}, Hittext{Frame1, "Hittext"}, BkStext{Frame1, "BkStext"}, gAtext{Frame1, "gAtext"},
      SaveText{Frame1, "SaveText"}, PPGoalsText{Frame1, "PPGoalsText"};
  std::array<ui::Label, PlayerMinimumCount> MinimumLabels{
      ui::Label{Frame1, "GLabel"},   ui::Label{Frame1, "AstLabel"}, ui::Label{Frame1, "PtsLabel"},
      ui::Label{Frame1, "SogLabel"}, ui::Label{Frame1, "PimLabel"}, ui::Label{Frame1, "TkALabel"},
      ui::Label{Frame1, "GvALabel"}, ui::Label{Frame1, "HitLabel"}, ui::Label{Frame1, "BkSLabel"},
      ui::Label{Frame1, "GALabel"},  ui::Label{Frame1, "SaveLabel"}, ui::Label{Frame1, "PPLabel"}};
  ui::Label MaxGALabel{Frame1, "MaxGALabel"};
  ui::ComboBox MaxGAList{Frame1, "MaxGAList"};
  ui::CommandButton Command2{*this, "Command2"};
  ui::CommandButton Command3{*this, "Command3"};
  ui::CommandButton Command4{*this, "Command4"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::Grid Grid{*this, "Grid"};
  ui::Label Label12{*this, "Label12"};

  std::vector<int> TeamMap = std::vector<int>(1);  // list position: team number (0 "All Teams")
  std::vector<league::PlayerRecord> PlayerSlotMap;  // list position - 1: the listed player
  std::vector<int> RowGame = std::vector<int>(1);   // grid row: PlayedGames record
  int ChosenTeam = 0;
  long SelectedPlayer = 0;

  // The minimum boxes in PlayerMinimum order.
  std::array<ui::TextBox*, PlayerMinimumCount> MinimumBoxes();

  void TeamList_Click();
  void PlayerList_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Grid_DblClick();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
};

class QVTeamGameLogs : public ui::Form {
 public:
  QVTeamGameLogs();

  ui::Label TeamLabel{*this, "TeamLabel"};
  ui::ComboBox TeamList{*this, "TeamList"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::Label OneTeamLabel{Frame1, "OneTeamLabel"};
  ui::Label BothTeamsLabel{Frame1, "BothTeamsLabel"};
  ui::TextBox GoalsText{Frame1, "GoalsText"}, AstText{Frame1, "AstText"}, SogText{Frame1, "SogText"},
      PPText{Frame1, "PPText"}, PKtext{Frame1, "PKtext"}, PimText{Frame1, "PimText"},
      MaxGoalsOneTeamText{Frame1, "MaxGoalsOneTeamText"}, BothGoalsText{Frame1, "BothGoalsText"},
      BothAstText{Frame1, "BothAstText"}, BothSogText{Frame1, "BothSogText"}, BothPPText{Frame1, "BothPPText"},
      BothPKText{Frame1, "BothPKText"}, BothPimText{Frame1, "BothPimText"},
      MaxGoalsBothTeamsText{Frame1, "MaxGoalsBothTeamsText"};
  std::array<ui::Label, TeamFilterBoxCount> FilterLabels{
      ui::Label{Frame1, "OneGoalsLabel"}, ui::Label{Frame1, "OneAstLabel"},  ui::Label{Frame1, "OneSogLabel"},
      ui::Label{Frame1, "OnePPLabel"},    ui::Label{Frame1, "OneSHLabel"},   ui::Label{Frame1, "OnePimLabel"},
      ui::Label{Frame1, "OneMaxLabel"},   ui::Label{Frame1, "BothGoalsLabel"}, ui::Label{Frame1, "BothAstLabel"},
      ui::Label{Frame1, "BothSogLabel"},  ui::Label{Frame1, "BothPPLabel"},  ui::Label{Frame1, "BothSHLabel"},
      ui::Label{Frame1, "BothPimLabel"},  ui::Label{Frame1, "BothMaxLabel"}};
  ui::CommandButton Command2{*this, "Command2"};
  ui::CommandButton Command3{*this, "Command3"};
  ui::CommandButton Command4{*this, "Command4"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::Grid Grid{*this, "Grid"};
  ui::Label Label12{*this, "Label12"};

  std::vector<int> TeamMap = std::vector<int>(1);
  std::vector<int> RowGame = std::vector<int>(1);
  int ChosenTeam = 0;

  // The fourteen boxes in TeamFilterBox order.
  std::array<ui::TextBox*, TeamFilterBoxCount> FilterBoxes();

  void TeamList_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Grid_DblClick();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
};

QVPLAYERGAMELOGS& PlayerGameLogsWindow();
void ShowPlayerGameLogs();
void ResetPlayerGameLogsWindow();
QVTeamGameLogs& TeamGameLogsWindow();
void ShowTeamGameLogs();
void ResetTeamGameLogsWindow();

}  // namespace reports
