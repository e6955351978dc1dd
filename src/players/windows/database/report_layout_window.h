// The report layout window QVVIEWDATAPREFERENCES, "Report Layout": names
// the viewer's report layouts and fills their slots 1..20 with column codes.
// Edits go into the setup record at once; "&Ok" saves it. Picking a slot
// refuses the default reports 1..14, picking a statistic 1..13 (1..14 from
// the high-game list); an edit of a built-in layout 1..18 lasts until the
// setup loader writes them afresh.
#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace players {

// Slots of a layout the window edits.
inline constexpr int LayoutWindowSlots = 20;

// The messages for the default reports.
inline constexpr const char* DefaultReports14Message = "You can't change default reports 1 thru 14";
inline constexpr const char* DefaultReports13Message = "You can't change default reports 1 thru 13";

class QVVIEWDATAPREFERENCES : public ui::Form {
 public:
  QVVIEWDATAPREFERENCES();

  ui::Frame ModifyFrame{*this, "ModifyFrame"};
  ui::ComboBox ReportList{ModifyFrame, "ReportList"};
  ui::Label ReportTextLabel{ModifyFrame, "ReportTextLabel"};
  ui::TextBox ReportText{ModifyFrame, "ReportText"};
  ui::Label ColumnLabel{*this, "ColumnLabel"};
  ui::Grid ColumnList{*this, "ColumnList"};
  ui::Frame AvailableFrame{*this, "AvailableFrame"};
  ui::Label MainLabel{AvailableFrame, "MainLabel"};
  ui::ComboBox MainList{AvailableFrame, "MainList"};
  ui::Label ShootingLabel{AvailableFrame, "ShootingLabel"};
  ui::ComboBox ShootingList{AvailableFrame, "ShootingList"};
  ui::Label SpecialLabel{AvailableFrame, "SpecialLabel"};
  ui::ComboBox SpecialList{AvailableFrame, "SpecialList"};
  ui::Label PerGameLabel{AvailableFrame, "PerGameLabel"};
  ui::ComboBox PerGameList{AvailableFrame, "PerGameList"};
  ui::Label Per48Label{AvailableFrame, "Per48Label"};
  ui::ComboBox Per48List{AvailableFrame, "Per48List"};
  ui::Label HomeLabel{AvailableFrame, "HomeLabel"};
  ui::ComboBox HomeList{AvailableFrame, "HomeList"};
  ui::Label RoadLabel{AvailableFrame, "RoadLabel"};
  ui::ComboBox RoadList{AvailableFrame, "RoadList"};
  ui::Label HILabel{AvailableFrame, "HILabel"};
  ui::ComboBox HIlist{AvailableFrame, "HIlist"};
  ui::Label HintLabel{AvailableFrame, "HintLabel"};
  ui::CommandButton DELETECommand2{*this, "DELETECommand2"};
  ui::CommandButton Command1{*this, "Command1"};

  void DisplayKeyReport();
  void ReportList_Click();
  void ReportText_LostFocus();
  void ColumnList_Click();
  void StatisticList_Click(ui::ComboBox& list);
  void DELETECommand2_Click();
  void Command1_Click();

  int ReportNumber() const { return reportNumber_; }
  void SetReportNumber(int r) { reportNumber_ = r; }
  int SelectedSlot() const { return selectedSlot_; }

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  int reportNumber_ = 0;
  int selectedSlot_ = 0;
};

QVVIEWDATAPREFERENCES& ReportLayoutWindow();
// Shows the window modally on the layout given.
void ShowReportLayoutWindow(int reportNumber);

}  // namespace players
