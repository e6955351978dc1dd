// The game options window QVGAMEsetup ("Vantor Zareze Preferences"): the
// program's display, sound, speed, announcer and report settings of the
// setup record, and for a game being launched who coaches each side,
// neutral ice and a zoom-ahead target. Its Ok command stores the settings
// and turns the per-game choices into the game state.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "league/setup_file.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace gamesetup {

// One stored setting: its control, its field and how it is shown (check
// box, list or scroll bar).
struct Setting {
  enum Kind { Check, List, Scroll } kind;
  const char* control;
  const char* caption;
  int (*get)(const league::SetupRecord&);
  void (*set)(league::SetupRecord&, int);
  bool atOnce;              // the control's handler stores it at once
  int maximum;              // scroll bars: 0..maximum
  std::vector<std::string> entries;  // lists
  int offset;               // the stored value is list index + offset
};
const std::vector<Setting>& Settings();

// A group of the window's tabs: a frame with its caption (none for a
// caption-less place), on a tab or inside another group, at left, top and
// width in twips; its height follows from its members. Members, top down:
// a setting's control, "=text" a line of text, "@Group" a group inside,
// "PBPOption" the two length buttons, "PuckCommands" the colour buttons and
// the puck sample.
struct SettingGroup {
  const char* caption;
  int tab;  // 0 "Game Setup", 1 "Graphics and Sound", 2 "Reports"
  double left, top, width;
  std::vector<std::string> members;
};
const std::vector<SettingGroup>& SettingGroups();

// The 13 zoom-ahead targets, in list order.
const std::vector<std::string>& ZoomTargets();
// True when the target's point of the game has passed.
bool ZoomTargetPassed(const std::string& target, int period, int clockSeconds);
// Side of the puck sample for puck size 1..10, twips.
int PuckSampleSize(int size);

class QVGAMEsetup : public ui::Form {
 public:
  QVGAMEsetup();

  ui::TabControl SSTab1{*this, "SSTab1", 3};
  ui::ControlArray<ui::OptionButton> PBPOption{SSTab1, "PBPOption"};
  ui::Label PlaySpeedLabel{SSTab1, "PlaySpeedLabel"};
  ui::Label PbpPauseLabel{SSTab1, "PbpPauseLabel"};
  ui::Label PuckSpeedLabel{SSTab1, "PuckSpeedLabel"};
  ui::Label VideoPauseLabel{SSTab1, "VideoPauseLabel"};
  ui::CommandButton PuckBackgroundCommand{SSTab1, "PuckBackgroundCommand"};
  ui::CommandButton PuckBorderCommand{SSTab1, "PuckBorderCommand"};
  ui::Shape PuckShape{SSTab1, "PuckShape"};
  ui::ColourDialog CommonDialog1{*this, "CommonDialog1"};
  ui::ControlArray<ui::Frame> CoachFrame{*this, "CoachFrame"};
  std::vector<std::unique_ptr<ui::Label>> TeamLabel;           // 1, 2
  std::vector<std::unique_ptr<ui::OptionButton>> HumanOption;  // 1, 2
  std::vector<std::unique_ptr<ui::OptionButton>> ComputerOption;
  ui::CheckBox NeutralCheck{*this, "NeutralCheck"};
  ui::Frame Frame4{*this, "Frame4"};
  ui::ControlArray<ui::OptionButton> ZoomOption{Frame4, "ZoomOption"};
  ui::ListBox ZoomList{Frame4, "ZoomList"};
  ui::CommandButton SaveGameSetupCommand{*this, "SaveGameSetupCommand"};
  ui::Label GameFolderLabel{*this, "GameFolderLabel"};

  // The control of a setting by its name.
  ui::Control* SettingControl(const std::string& name) const;

  void SaveGameSetupCommand_Click();
  void ZoomList_Click();
  void ZoomOption_Click(int index);
  void PuckColourCommand_Click(bool border);
  void SoundBox_MouseUp(bool allSounds);
  void DrawPuck();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  // Puts a group's frame and members on the tab (or in the frame given);
  // its height.
  double LayOutGroup(const SettingGroup& group, ui::Control* in, int tab, double left, double top, double width);
  // The setting controls from the record: the first group (step 5), the
  // second (step 9) or the scroll bars (step 15).
  enum class Fill { First, Second, Scrolls };
  void FillFromSetup(Fill part);
  std::vector<std::unique_ptr<ui::Control>> settingControls_;
  std::vector<std::unique_ptr<ui::Label>> settingLabels_;
  std::vector<std::unique_ptr<ui::Frame>> groupFrames_;
  // The neutral-ice box was ticked for a scheduled neutral site, not by the
  // user: the next game does not inherit it.
  bool neutralTickedBySchedule_ = false;
};

QVGAMEsetup& GameOptionsWindow();
// Whether the options window stands on the screen (never made just to ask).
bool GameOptionsWindowShown();
void ResetGameOptionsWindow();
// Drops the options window and the chooser; the next use makes new ones.
void ResetGameSetupWindows();
// The main window's Game Preferences and the launchers: shows it modally.
void ShowGameOptions();

}  // namespace gamesetup
