// The game recaps window QvGameRecaps: recaps of chosen played games (the
// opening lines of each stored box score and, by choice, its stars and
// notables, its scoring plays or its whole box score) written as a text or
// HTML file in the league folder and opened with the desktop's program.
// Boxes are read read-only; the recap name must be a bare file name.
#pragma once

#include <string>
#include <vector>

#include "league/schedule_file.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace reports {

// "October 15 Alder Bay 3 Birch Falls 2" as the game list shows a game.
std::string RecapListEntry(const league::GameRecord& game);

// A name the user may give a recap: no folder, drive or "..", and none of
// the characters a file name may not hold.
bool IsBareFileName(const std::string& name);

struct RecapChoice {
  bool Stars = false, Goals = false, Box = false, Html = false;
};
// The recap of the games (box names, the oldest first); false with error
// set when a box cannot be read (nothing is written then).
bool RecapLines(const std::vector<std::string>& boxNames, const RecapChoice& choice, std::vector<std::string>& lines,
                std::string& error);

class QvGameRecaps : public ui::Form {
 public:
  QvGameRecaps();

  ui::Label Label1{*this, "Label1"};
  ui::ComboBox TeamList{*this, "TeamList"};
  ui::Label Label2{*this, "Label2"};
  ui::ListBox BoxList{*this, "BoxList"};
  ui::CommandButton SelectAllCommand{*this, "SelectAllCommand"};
  ui::CommandButton ClearCommand{*this, "ClearCommand"};
  ui::Label Label3{*this, "Label3"};
  ui::CheckBox LeadersCheck{*this, "LeadersCheck"};
  ui::CheckBox GameScoringPlaysCheck{*this, "GameScoringPlaysCheck"};
  ui::CheckBox BoxScoreCheck{*this, "BoxScoreCheck"};
  ui::Label Label4{*this, "Label4"};
  ui::ComboBox RecapFileTypeList{*this, "RecapFileTypeList"};
  ui::Label Label5{*this, "Label5"};
  ui::TextBox RecapText{*this, "RecapText"};
  ui::Label FileExtLabel{*this, "FileExtLabel"};
  ui::Label Label6{*this, "Label6"};
  ui::CommandButton CreateRecapReportCommand{*this, "CreateRecapReportCommand"};
  ui::CommandButton ExitCommand{*this, "ExitCommand"};

  std::vector<int> RecapTeamOrder;
  std::vector<std::string> RecapBoxNames;

  void BuildBoxList();
  void CreateRecapReportCommand_Click();
  void ExitCommand_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
};

QvGameRecaps& GameRecapsWindow();
void ShowGameRecaps();
void ResetGameRecapsWindow();

}  // namespace reports
