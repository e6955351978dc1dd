// The encyclopedia window VUZORORIZAVORI ("Vantor Encyclopedia"): one of ten
// named encyclopedias, the seasons it holds, the skater, goalie and team
// searches over its files (single seasons or careers, with a totals row),
// the record book, the list report and CSV export, and the Tools menu's
// maintenance commands and name editors.
#pragma once

#include <vector>

#include "reports/encyclopedia/encyclopedia.h"
#include "reports/encyclopedia/encyclopedia_tools.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace reports {

class VUZORORIZAVORI : public ui::Form {
 public:
  VUZORORIZAVORI();

  ui::Label Label1{*this, "Label1"};
  ui::ComboBox EncyclopediaList{*this, "EncyclopediaList"};
  ui::Label Label3{*this, "Label3"};
  ui::ComboBox SeasonsIncludedList{*this, "SeasonsIncludedList"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::Label Label5{Frame1, "Label5"};
  ui::ComboBox PlayerZList{Frame1, "PlayerZList"};
  ui::ComboBox PlayerSingleCareerList{Frame1, "PlayerSingleCareerList"};
  ui::Label Label9{Frame1, "Label9"};
  ui::ComboBox TeamReportList{Frame1, "TeamReportList"};
  ui::ComboBox TeamStatsTypeList{Frame1, "TeamStatsTypeList"};
  ui::Label Label2{*this, "Label2"};
  ui::TextBox Firsttext{*this, "Firsttext"};
  ui::Label Label4{*this, "Label4"};
  ui::TextBox Lasttext{*this, "Lasttext"};
  ui::Label Label6{*this, "Label6"};
  ui::ControlArray<ui::TextBox> AbbrevText{*this, "AbbrevText"};
  ui::Label Label7{*this, "Label7"};
  ui::TextBox StartYearText{*this, "StartYearText"};
  ui::Label Label8{*this, "Label8"};
  ui::TextBox LastYearText{*this, "LastYearText"};
  ui::Frame Frame2{*this, "Frame2"};
  ui::ControlArray<ui::CheckBox> PlayerTypeCheck{Frame2, "PlayerTypeCheck"};
  ui::Frame Frame3{*this, "Frame3"};
  ui::OptionButton SkaterOption{Frame3, "SkaterOption"};
  ui::OptionButton GoalieOption{Frame3, "GoalieOption"};
  ui::Label Label10{*this, "Label10"};
  ui::ComboBox MaxRecordList{*this, "MaxRecordList"};
  ui::Frame Frame4{*this, "Frame4"};
  ui::ControlArray<ui::Label> MinimumLabel{Frame4, "MinimumLabel"};
  ui::TextBox GText{Frame4, "GText"};
  ui::TextBox GoalText{Frame4, "GoalText"};
  ui::TextBox AstText{Frame4, "AstText"};
  ui::TextBox PTStext{Frame4, "PTStext"};
  ui::TextBox PimText{Frame4, "PimText"};
  ui::TextBox TOItext{Frame4, "TOItext"};
  ui::TextBox WText{Frame4, "WText"};
  ui::TextBox LText{Frame4, "LText"};
  ui::TextBox SOText{Frame4, "SOText"};
  ui::TextBox SvText{Frame4, "SvText"};
  ui::TextBox SvPctText{Frame4, "SvPctText"};
  ui::TabControl EncTab{*this, "EncTab", 3};
  ui::Grid Grid{*this, "Grid"};
  ui::Grid HeaderGrid{*this, "HeaderGrid"};
  ui::ControlArray<ui::Grid> RecordGrid{*this, "RecordGrid"};
  ui::Label RecordsFoundLabel{*this, "RecordsFoundLabel"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::CommandButton Command2{*this, "Command2"};
  ui::CommandButton Command3{*this, "Command3"};
  ui::CommandButton Command4{*this, "Command4"};
  ui::CommandButton CsvCommand{*this, "CsvCommand"};
  ui::Menu TOOLSMENU{*this, "TOOLSMENU"};
  ui::Menu ADDDATA{TOOLSMENU, "ADDDATA"};
  ui::Menu DELETEFOUNDRECORDS{TOOLSMENU, "DELETEFOUNDRECORDS"};
  ui::Menu ERASEENCYCLOPEDIA{TOOLSMENU, "ERASEENCYCLOPEDIA"};
  ui::Menu CLEANENCYCLOPEDIA{TOOLSMENU, "CLEANENCYCLOPEDIA"};
  ui::Menu EditEncyclopediaTeamAbbreviationsMenu{TOOLSMENU, "EditEncyclopediaTeamAbbreviationsMenu"};
  ui::Menu EditEncyclopediaPlayerNamesMenu{TOOLSMENU, "EditEncyclopediaPlayerNamesMenu"};
  ui::Menu EditEncyclopediaNamesMenu{TOOLSMENU, "EditEncyclopediaNamesMenu"};

  // The rows of the last listing: record numbers in file order, of the
  // file of the tab FoundTab (0 players, 1 teams; -1 none), FoundFile.
  std::vector<long> FoundRecords;
  int FoundTab = -1;
  std::filesystem::path FoundFile;
  // 1 when the last display ran with "Career Stats" chosen: the report's
  // totals then stand 14 places further left.
  int CareerMode = 0;
  int LastSortColumn = -1;
  int SortDirection = 0;  // 1 ascending, 2 descending

  void BuildSeasonsIncludedList();
  void DisplayData();
  void DisplaySkaters();
  void DisplayTeamData();
  void DisplayRecords();
  // The search boxes as a filter.
  SkaterFilter CurrentFilter();

  void EncyclopediaList_Click();
  void SeasonsIncludedList_Click();
  void EncTab_Click();
  void Grid_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void CsvCommand_Click();
  void MaxRecordList_Click();
  void ADDDATA_Click();
  void DELETEFOUNDRECORDS_Click();
  void ERASEENCYCLOPEDIA_Click();
  void CLEANENCYCLOPEDIA_Click();
  void EditEncyclopediaTeamAbbreviationsMenu_Click();
  void EditEncyclopediaPlayerNamesMenu_Click();
  void EditEncyclopediaNamesMenu_Click();
  // The last listing's record numbers are dropped: its file has changed.
  void ForgetListing();
  // The window's width when it was loaded: the base of the listings' widths.
  double GridColumnX() const { return LoadWidth; }

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  bool filling_ = false;
  // The design width, before the window's fit.
  double LoadWidth = 0;
  // The season list and its text from counted seasons.
  void ShowSeasons(const SeasonCounts& counts);
  // Column widths: the design widths x the window's width over its width at
  // load x widthFactor; the grid's height capped at the tab control's height
  // less tabHeightsBelow tab heights, plus 20; the totals row directly below.
  void ShowListing(const Listing& listing, double widthFactor, int tabHeightsBelow);
  void ShowMessage(const std::string& text);
};

VUZORORIZAVORI& EncyclopediaWindow();
void ShowEncyclopedia();
void ResetEncyclopediaWindow();

}  // namespace reports
