// The leader board window QVLEADERBOARD, "Vantor Zareze Leader Boards": the
// main board and the category boards of nine tabs, drawn from the leader
// lists of leader_boards.h, a division filter, real or replay statistics,
// a highlighted team and the custom "LEADERS" report.
#pragma once

#include <string>
#include <vector>

#include "reports/leaders/leader_boards.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace reports {

// One tab's section of the "LEADERS" report: the tab line, the main board
// in two columns of half primaryCount rows each, and secondaryCount lines
// of each category (none below 1).
struct LeaderCategoryLines {
  std::string Name;
  std::vector<std::string> Lines;
};
std::vector<std::string> LeadersReportSection(const std::string& tab, const LeaderList& board,
                                              const std::vector<LeaderCategoryLines>& categories, int primaryCount,
                                              int secondaryCount);
// Main-board lines per tab for a primary choice (5 to 50, 999 for "All").
int LeaderPrimaryCount(int choice);

class QVLEADERBOARD : public ui::Form {
 public:
  QVLEADERBOARD();

  ui::TabControl SSTab1{*this, "SSTab1", 9};
  ui::PictureBox LeaderPicture{*this, "LeaderPicture"};
  ui::ControlArray<ui::Label> MainLeaderLabel{LeaderPicture, "MainLeaderLabel"};
  ui::ControlArray<ui::Label> SecLabel{LeaderPicture, "SecLabel"};
  ui::Label Label3{*this, "Label3"};
  ui::ListBox List1{*this, "List1"};
  ui::ListBox List2{*this, "List2"};
  ui::ListBox List3{*this, "List3"};
  ui::Frame Frame4{*this, "Frame4"};
  ui::ComboBox ConferenceList{Frame4, "ConferenceList"};
  ui::ComboBox LeaderZlist{Frame4, "LeaderZlist"};
  ui::ComboBox HighlightList{Frame4, "HighlightList"};
  ui::Label Label7{Frame4, "Label7"};
  ui::CommandButton Command6{Frame4, "Command6"};
  ui::CommandButton Command2{Frame4, "Command2"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::ControlArray<ui::CheckBox> LeaderCheck{Frame1, "LeaderCheck"};
  ui::CommandButton Command4{Frame1, "Command4"};
  ui::CommandButton Command5{Frame1, "Command5"};
  ui::CommandButton VIEWCommand{Frame1, "VIEWCommand"};
  ui::ComboBox PrimaryList{Frame1, "PrimaryList"};
  ui::ComboBox SecondaryList{Frame1, "SecondaryList"};
  ui::Label Label5{Frame1, "Label5"};
  ui::Label Label6{Frame1, "Label6"};
  ui::Label Label4{*this, "Label4"};

  LeaderBoardWork Work;

  void SortOptionMain();
  void SortOptionSec();
  void DisplayLeadersByTab();
  void ViewCommandRoutine();

  void SSTab1_Click();
  void LeaderZlist_Click();
  void Command6_Click();
  void ConferenceList_Click();
  void HighlightList_Change();
  void HighlightList_Click();
  void PrimaryList_Click();
  void SecondaryList_Click();
  void Command2_Click();
  void VIEWCommand_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void Highlight(ui::Label& label, const std::string& team);
  // Handlers run by the load and activation steps draw once, at the end.
  void RequestDraw();
  void ReleaseDraws();
  LeaderList main_;
  int holdDraws_ = 0;
  bool drawPending_ = false;
};

QVLEADERBOARD& LeaderBoardWindow();
// The main window's "Leaders": the leader data loaded, the window shown
// modally on its first tab, the data released afterwards.
void ShowLeaderBoard();
void ResetLeaderBoardWindow();

}  // namespace reports
