// The era window QVERAFORM ("Yearly Statistical Averages"): the league
// averages of one season year at a time, the import of the pro averages
// from "NHL ERA DATA.CSV" and the save of the table "ZuRov".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "league/era_file.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace leaguesetup {

inline constexpr const char* kEraImportFileName = "NHL ERA DATA.CSV";

// " 2019-2020 Season ".
std::string EraYearCaption(int year);

struct EraImport {
  bool Ok = false;
  int BadLine = 0;      // the line number (from 1, the header 1) that failed
  std::string Message;  // why, for the user
};
// Reads the import text (a header line, then lines of ten fields: year,
// teams, games, three ignored, goals per game of both teams, assists per
// goal, penalty minutes per game, power-play percentage) into a copy of the
// table; the table takes the copy's pro fields only when every line passes.
EraImport ImportEraText(const std::string& text,
                        league::Arr<league::EraRecord, league::FirstEraYear, league::LastEraYear>& era);
// The import from the program folder's file into Era.
EraImport ImportEraFile();

class QVERAFORM : public ui::Form {
 public:
  QVERAFORM();

  ui::ListBox YearList{*this, "YearList"};
  ui::Label YearLabel{*this, "YearLabel"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::ControlArray<ui::TextBox> GText{Frame1, "GText"};
  ui::ControlArray<ui::TextBox> GoalsText{Frame1, "GoalsText"};
  ui::ControlArray<ui::TextBox> AstText{Frame1, "AstText"};
  ui::ControlArray<ui::TextBox> PimText{Frame1, "PimText"};
  ui::ControlArray<ui::TextBox> SavePctText{Frame1, "SavePctText"};
  ui::ControlArray<ui::TextBox> PowerPlayText{Frame1, "PowerPlayText"};
  ui::TextBox FightsPerGameText{Frame1, "FightsPerGameText"};
  ui::Label Label5{*this, "Label5"};
  ui::Label Label10{*this, "Label10"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::CommandButton OKCommand{*this, "OKCommand"};

  int SelectedYear() const { return selectedYear_; }
  void DisplayYear();
  void Command1_Click();
  void OKCommand_Click();

 protected:
  void Form_Load() override;

 private:
  // A box's typed number into the field, when within range.
  void Edited(ui::TextBox& box, double low, double high, double scale, double& field);
  std::vector<std::unique_ptr<ui::Label>> rowLabels_;
  int selectedYear_ = 2019;
};

QVERAFORM& EraWindow();
void ResetEraWindow();
void ShowEraWindow();

}  // namespace leaguesetup
