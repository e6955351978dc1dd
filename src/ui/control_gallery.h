// A window with one control of each kind, for looking at the front-end and
// for its smoke test.
#pragma once

#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace ui {

// Holds its controls as members, built in the order declared and destroyed in reverse. A control
// takes the form or its container by reference and registers at once, so a container has to stand
// above its contents: FileMenu before AskMenu, BoardPicture before ScoreLabel. The constructor
// body then sets their properties.
class ControlGallery : public Form {
 public:
  ControlGallery();

  Menu FileMenu{*this, "FileMenu"};
  Menu AskMenu{FileMenu, "AskMenu"};
  Menu SeparatorMenu{FileMenu, "SeparatorMenu"};
  Menu CloseMenu{FileMenu, "CloseMenu"};
  Menu ViewMenu{*this, "ViewMenu"};
  Menu GridLinesMenu{ViewMenu, "GridLinesMenu"};

  Label TitleLabel{*this, "TitleLabel"};
  CommandButton AskCommand{*this, "AskCommand"};
  CommandButton ColourCommand{*this, "ColourCommand"};
  TextBox NameText{*this, "NameText"};
  CheckBox BoldCheck{*this, "BoldCheck"};
  Frame SideFrame{*this, "SideFrame"};
  OptionButton HomeOption{SideFrame, "HomeOption"};
  OptionButton AwayOption{SideFrame, "AwayOption"};
  ComboBox TeamCombo{*this, "TeamCombo"};
  ListBox PlayerList{*this, "PlayerList"};
  PictureBox BoardPicture{*this, "BoardPicture"};
  Label ScoreLabel{BoardPicture, "ScoreLabel"};
  Image LogoImage{*this, "LogoImage"};
  Shape PuckShape{*this, "PuckShape"};
  Line RinkLine{*this, "RinkLine"};
  ScrollBar SpeedScroll{*this, "SpeedScroll"};
  Timer ClockTimer{*this, "ClockTimer"};
  FileList PhotoFiles{*this, "PhotoFiles"};
  Grid StatsGrid{*this, "StatsGrid"};
  // Three tabs, so captions may be set for 0 to 2; a higher number throws.
  TabControl ReportTab{*this, "ReportTab", 3};
  Label TabLabel{ReportTab, "TabLabel"};
  MonthView GameCalendar{*this, "GameCalendar"};
  ColourDialog ColourPicker{*this, "ColourPicker"};
  // Holds no labels until Add; it notes the form's last serial now so that they take this place
  // among the controls.
  ControlArray<Label> PeriodLabel{*this, "PeriodLabel"};

  // What the handlers saw, for the smoke test.
  int LastAnswer = 0;
  // Grows by one with each Tick of ClockTimer.
  int Ticks = 0;

 private:
  void AskCommand_Click();
  void ColourCommand_Click();
  void ClockTimer_Timer();
  void PeriodLabel_Click(int index);
};

}  // namespace ui
