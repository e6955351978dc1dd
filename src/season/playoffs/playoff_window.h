// The playoff window QvPlayoffs2011: the sixteen seeds, the bracket of
// fifteen series with their Play, Auto and Detail buttons, the series
// lengths, re-seeding, the home-ice swaps of the last rounds, the pairings,
// clearing, the series detail with its calendar and the bracket report.
#pragma once

#include <vector>

#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace season {

class QvPlayoffs2011 : public ui::Form {
 public:
  QvPlayoffs2011();

  // Redraws the seeds, the bracket and the set-up controls from the
  // bracket in memory; re-selecting the seeded teams saves the bracket.
  void DisplayGames();
  // Fills the lists and captions from the bracket file and redraws.
  void LoadBoard();
  void ShowPlayoffDetail();
  // The April 10 fallback of a series without a date: told, and on the calendar.
  void ShowFallbackDate();

  // The two "Seedings" frames, each with its separator between the groups
  // of four.
  ui::ControlArray<ui::Frame> Frame1{*this, "Frame1"};
  ui::Line Line2{Frame1.Add(1), "Line2"};
  ui::Line Line3{Frame1.Add(2), "Line3"};
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};
  ui::ControlArray<ui::ComboBox> TeamList{*this, "TeamList"};
  ui::ControlArray<ui::Label> RoundLabel{*this, "RoundLabel"};
  ui::ControlArray<ui::ComboBox> RoundList{*this, "RoundList"};
  ui::ControlArray<ui::Label> VisitorLabel{*this, "VisitorLabel"};
  ui::ControlArray<ui::Label> HomeLabel{*this, "HomeLabel"};
  ui::ControlArray<ui::CommandButton> GameCommand{*this, "GameCommand"};
  ui::ControlArray<ui::CommandButton> AutoPlayCommand{*this, "AutoPlayCommand"};
  ui::ControlArray<ui::CommandButton> BoxCommand{*this, "BoxCommand"};
  ui::ControlArray<ui::CommandButton> SwapHomeIceAdvantageCommand{*this, "SwapHomeIceAdvantageCommand"};
  ui::Frame Frame2{*this, "Frame2"};
  ui::Label Label3{Frame2, "Label3"};
  ui::ComboBox TeamsPerBracketList{Frame2, "TeamsPerBracketList"};
  ui::CheckBox ReSeedCheck{Frame2, "ReSeedCheck"};
  ui::CommandButton PairingsCommand{Frame2, "PairingsCommand"};
  ui::CommandButton ClearSeedingCommand{Frame2, "ClearSeedingCommand"};
  ui::CommandButton Command2{Frame2, "Command2"};
  ui::CommandButton ViewBracketsCommand{Frame2, "ViewBracketsCommand"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::Frame PlayoffFrame{*this, "PlayoffFrame"};
  ui::ListBox PlayoffBoxList{PlayoffFrame, "PlayoffBoxList"};
  ui::MonthView MonthView{PlayoffFrame, "MonthView"};
  ui::Label XplayoffLabel{PlayoffFrame, "XplayoffLabel"};

  void TeamList_Click(int s);
  void TeamsPerBracketList_Click();
  void ReSeedCheck_Click();
  void RoundList_Click(int r);
  void SwapHomeIceAdvantageCommand_Click(int k);
  void PairingsCommand_Click();
  void ClearSeedingCommand_Click();
  void Command2_Click();
  void ViewBracketsCommand_Click();
  void GameCommand_Click(int s);
  void AutoPlayCommand_Click(int s);
  void BoxCommand_Click(int s);
  void PlayoffBoxList_DblClick();
  void MonthView_DateClick();
  void Command1_Click();

  int PlayoffSeries = 0;  // the series of the detail frame

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;

 private:
  bool refreshing_ = false;        // lists filled by code raise no command
  std::vector<int> listTeams_{0};  // team of each seed list entry (0 blank)
};

QvPlayoffs2011& PlayoffWindow();
// The main window's playoff command: the league's bracket, shown modally.
void ShowPlayoffWindow();
void ResetPlayoffWindow();

}  // namespace season
