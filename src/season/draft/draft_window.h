// The draft window QVDRAFTFORM ("Vantor Zareze Draft"): the pool of
// unsigned players with its filters, the player panel, manual signing and
// the round-by-round draft with its computer general managers, the pool and
// team draft reports, the pool's CSV export and the pool player's card.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "season/draft/draft.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace season {

// The draft windows built elsewhere, opened by the draft window's commands
// (start-up sets them).
struct DraftWindowPort {
  std::string BackgroundPicture;  // the main window's leader picture
  std::function<void()> OpenDraftOrder;
  std::function<void()> OpenGeneralManagers;
};
DraftWindowPort& DraftWindowLinks();

// The pool grid's columns that every display has.
inline constexpr int PoolIndexColumn = 0;
inline constexpr int PoolNameColumn = 1;

class QVDRAFTFORM : public ui::Form {
 public:
  QVDRAFTFORM();

  ui::Grid HeaderGrid{*this, "HeaderGrid"};
  ui::Grid Grid{*this, "Grid"};
  ui::Frame Frame4{*this, "Frame4"};
  ui::ComboBox DisplayList{Frame4, "DisplayList"};
  ui::ComboBox PositionList{Frame4, "PositionList"};
  ui::ComboBox MinimumList{Frame4, "MinimumList"};
  ui::Label NameLabel{Frame4, "NameLabel"};
  ui::TextBox SearchText{Frame4, "SearchText"};
  ui::Label YearLabel{Frame4, "YearLabel"};
  ui::TextBox FirstYearText{Frame4, "FirstYearText"};
  ui::TextBox LastYearText{Frame4, "LastYearText"};
  ui::CheckBox SalaryCheck{Frame4, "SalaryCheck"};
  ui::CommandButton Command6{Frame4, "Command6"};
  ui::CommandButton Command7{Frame4, "Command7"};
  ui::CommandButton CsvCommand{Frame4, "CsvCommand"};
  ui::Label Label4{*this, "Label4"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::Label TeamLabel{Frame1, "TeamLabel"};
  ui::Label PickLabel{Frame1, "PickLabel"};
  ui::Frame Frame2{*this, "Frame2"};
  ui::ControlArray<ui::OptionButton> DraftOption{Frame2, "DraftOption"};
  ui::ComboBox TeamList{Frame2, "TeamList"};
  ui::CommandButton ContinueCommand{Frame2, "ContinueCommand"};
  ui::CommandButton Command5{Frame2, "Command5"};
  ui::CommandButton Command3{Frame2, "Command3"};
  ui::CommandButton Command2{Frame2, "Command2"};
  ui::Frame Frame3{Frame2, "Frame3"};
  ui::ControlArray<ui::OptionButton> PauseOption{Frame3, "PauseOption"};
  ui::Frame Frame5{*this, "Frame5"};
  ui::ComboBox ViewPicksList{Frame5, "ViewPicksList"};
  ui::Label Label5{Frame5, "Label5"};
  ui::Frame PlayerFrame{*this, "PlayerFrame"};
  ui::Grid RatingsGrid{PlayerFrame, "RatingsGrid"};
  ui::CommandButton DraftCommand{PlayerFrame, "DraftCommand"};
  ui::CommandButton Command4{PlayerFrame, "Command4"};
  ui::CommandButton Command8{PlayerFrame, "Command8"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::Menu TOOLS{*this, "TOOLS"};
  ui::Menu DELETEPARTIALPLAYERS{TOOLS, "DELETEPARTIALPLAYERS"};
  ui::Menu SetDraftEligibiltyMenu{TOOLS, "SetDraftEligibiltyMenu"};

  // Reads the pool from the players file (writing nothing) and shows it.
  void LoadAgents();
  // Rebuilds the pool grid and its header strip from the pool and filters.
  void DisplayAgents();
  // Shows pool entry SelectedPlayer in the player panel.
  void DisplayPlayer();

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void Command7_Click();
  void Command8_Click();
  void CsvCommand_Click();
  void ContinueCommand_Click();
  void DraftCommand_Click();
  void DraftOption_Click(int index);
  void PauseOption_Click(int index);
  void TeamList_Click();
  void ViewPicksList_Click();
  void DisplayList_Click();
  void Grid_Click();
  void HeaderGrid_MouseDown();
  void DELETEPARTIALPLAYERS_Click();
  void SetDraftEligibiltyMenu_Click();

  // The pool as loaded (entry n = record n of the players file).
  DraftPool& Pool() { return pool_; }
  // The lines of the pool list report ("View/Print").
  std::vector<std::string> PoolReportLines() const;

  // Draft state of the window; the drafting team is the program's
  // DraftStartTeam, which the openers set.
  int& DraftRound = CurrentDraftPick().Round;
  int& DraftPick = CurrentDraftPick().Pick;
  int SuggestedPlayer = 0;
  int SelectedPlayer = 0;  // pool entry shown in the panel (0 = none)
  std::string PoolLoaded = "N";
  std::string DisplaySuspended = "N";
  std::vector<int> SortedTeams;  // teams in use by name; list position p = entry p
  int SalaryColumn = 0;
  int SalaryValueColumn = 0;
  HeaderSort Sort;

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void ShowTeamOnClock(int team);
  void FillRow(int entry, int row);
  bool Listed(const league::PlayerRecord& p) const;
  void ApplyModeControls(int mode);
  // Sorts the player rows by column, descending or not.
  void SortRows(int column, bool descending);

  DraftPool pool_;
  int currentColumn_ = 0;  // the grid column last clicked or sorted by
};

// The pool entries that are partial-season records of a player whose
// season (first and last name, season year, age) has a record with more
// games; same-named players of other seasons or ages are not matched.
std::vector<int> PartialSeasonRecords(const DraftPool& pool);

QVDRAFTFORM& DraftWindow();
// The draft window for team (0: none chosen), shown modally.
void ShowDraftWindow();
void ResetDraftWindow();

}  // namespace season
