// The player database viewer QVVIEWDATAPLAYER, "Vantor Zareze Database ":
// the league's player list in one grid, one row per player that passes the
// filters, with the columns of one of the 100 report layouts; sorts by
// heading, prints as the "DATABASE" report, exports to CSV and opens the
// player card of a row. The list is the active-player list as LoadDataBase
// rebuilt it; drawing only reads it.
#pragma once

#include <string>
#include <vector>

#include "players/windows/database/database_cells.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace players {

// What the viewer takes from the main window; start-up sets them.
struct ViewerHooks {
  std::string BackgroundPicture;  // the main window's LeaderPicture
  long HeadingColour = 0x800000;  // back colour of the main window's CurrentLabel
};
ViewerHooks& ViewerLinks();

class QVVIEWDATAPLAYER : public ui::Form {
 public:
  QVVIEWDATAPLAYER();

  ui::Frame FilterFrame{*this, "FilterFrame"};
  ui::Label ReportLabel{FilterFrame, "ReportLabel"};
  ui::ComboBox ReportList{FilterFrame, "ReportList"};
  ui::Label StatsLabel{FilterFrame, "StatsLabel"};
  ui::ComboBox Zlist{FilterFrame, "Zlist"};
  ui::Label TeamsLabel{FilterFrame, "TeamsLabel"};
  ui::ComboBox TeamList{FilterFrame, "TeamList"};
  ui::Label PositionsLabel{FilterFrame, "PositionsLabel"};
  ui::ComboBox PositionList{FilterFrame, "PositionList"};
  ui::Label MinimumLabel{FilterFrame, "MinimumLabel"};
  ui::ComboBox MinimumList{FilterFrame, "MinimumList"};
  ui::Label FirstNameLabel{FilterFrame, "FirstNameLabel"};
  ui::TextBox FirstNameText{FilterFrame, "FirstNameText"};
  ui::Label LastNameLabel{FilterFrame, "LastNameLabel"};
  ui::TextBox LastNameText{FilterFrame, "LastNameText"};
  ui::Label YearsLabel{FilterFrame, "YearsLabel"};
  ui::TextBox FirstYearText{FilterFrame, "FirstYearText"};
  ui::Label ToLabel{FilterFrame, "ToLabel"};
  ui::TextBox LastYearText{FilterFrame, "LastYearText"};
  ui::Frame DisplayFrame{*this, "DisplayFrame"};
  ui::CheckBox AgeCheck{DisplayFrame, "AgeCheck"};
  ui::CheckBox PositionCheck{DisplayFrame, "PositionCheck"};
  ui::CheckBox FreeAgentCheck{DisplayFrame, "FreeAgentCheck"};
  ui::CheckBox SalaryCheck{DisplayFrame, "SalaryCheck"};
  ui::Frame PrintFrame{*this, "PrintFrame"};
  ui::Label PrintMaxLabel{PrintFrame, "PrintMaxLabel"};
  ui::ComboBox PrintMaxList{PrintFrame, "PrintMaxList"};
  ui::CommandButton PrintCommand{PrintFrame, "PrintCommand"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::CommandButton PreferencesCommand{*this, "PreferencesCommand"};
  ui::Image LeagueLogoImage{*this, "LeagueLogoImage"};
  ui::CommandButton CsvCommand{*this, "CsvCommand"};
  ui::CommandButton ExitCommand{*this, "ExitCommand"};
  ui::Label PlayoffModuleLabel{*this, "PlayoffModuleLabel"};
  ui::Grid HeaderGrid{*this, "HeaderGrid"};
  ui::Grid DATAgrid{*this, "DATAgrid"};

  void DisplayData();
  void DisplayHeader();
  void DisplayPlayer(int row, int entry);
  void DisplayLeagueLogo();

  void ReportList_Click();
  void Zlist_Click();
  void TeamList_Click();
  void Command1_Click();
  void HeaderGrid_MouseDown(int button);
  void DATAgrid_DblClick();
  void CsvCommand_Click();
  void PrintCommand_Click();
  void PreferencesCommand_Click();
  void ExitCommand_Click();

  int StatSet() const { return statSet_; }
  int ReportNumber() const { return reportNumber_; }
  int RowCount() const { return rowCount_; }
  // The column of the list entry number of each row (hidden).
  int EntryColumn() const { return DATAgrid.Cols() - 1; }
  // The report's lines as "View/Print" writes them to "VZ.txt".
  std::vector<std::string> ReportLines() const;

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;

 private:
  void SortRows(int column, int order);
  void Renumber();
  RowFilter Filter() const;

  int statSet_ = ViewerReal;
  int reportNumber_ = 0;
  std::vector<char> teamShown_ = std::vector<char>(TeamMarkCount, 0);
  std::vector<int> teamOrder_ = std::vector<int>(1, 0);
  int rowCount_ = 0;
  bool skipNextActivation_ = false;
  std::vector<std::string> slotKeywords_;  // of the layout's slots in use
};

QVVIEWDATAPLAYER& DatabaseViewer();
// The main window's "Database": shows the viewer modally over the list that
// LoadDataBase built.
void ShowDatabaseViewer();

}  // namespace players
