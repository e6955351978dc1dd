// The rules window QVRULESFORM ("Vantor Zareze Rules Menu"): every league
// rule the game, the rosters, the standings and the console read, on six
// pages. It edits a copy of the rules: "Save" writes the copy to the rules
// file, "Cancel" drops every edit. The logo commands write the logo name to
// the rules file at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "league/rules_file.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace leaguesetup {

// One rule shown by a check box or a list: its control, caption, page and
// field, and for lists the items and the stored value of item 0.
struct RuleSetting {
  enum Kind { Check, List } kind;
  const char* control;
  const char* caption;
  int page;  // 0 General, 1 Penalties, 2 Misc, 3 Usage, 4 Display, 5 Quick Play,
             // InvisibleRulesPage: the frame outside the pages
  int (*get)(const league::RulesRecord&);
  void (*set)(league::RulesRecord&, int);
  std::vector<std::string> entries;
  int offset;  // stored value = list position + offset
};
inline constexpr int InvisibleRulesPage = 6;
const std::vector<RuleSetting>& RuleSettings();

// The list position a stored skater limit shows: position + 9 for 9..26;
// any other value shows "No Limit", as the games read it.
int SkaterLimitPosition(int stored);
// "Skater penalties start at ..." / "No skater usage penalties." for the
// three stored levels (positions) and the penalty check.
std::string SkaterPenaltyText(const int levels[3], bool penalties);
std::string GoaliePenaltyText(const int levels[3], bool penalties);
// The usage lists' item for a stored level (position): "105% Of Real Life Usage".
std::string UsageItem(int position);
// Team numbers in use, sorted by their stored names (character codes).
std::vector<int> TeamsByName();

class QVRULESFORM : public ui::Form {
 public:
  QVRULESFORM();

  ui::TabControl SSTab1{*this, "SSTab1", 6};
  // Overtime frames: 3-on-3, 4-on-4, 5-on-5 (1..3), regular season and playoffs.
  ui::Frame Frame6{SSTab1, "Frame6"};
  ui::Frame Frame7{SSTab1, "Frame7"};
  ui::OptionButton ThreeOption{Frame6, "ThreeOption"};
  ui::OptionButton Fouroption{Frame6, "Fouroption"};
  ui::OptionButton Fiveoption{Frame6, "Fiveoption"};
  ui::OptionButton PlayoffThreeOption{Frame7, "PlayoffThreeOption"};
  ui::OptionButton playofffourOption{Frame7, "playofffourOption"};
  ui::OptionButton playoffFiveoption{Frame7, "playoffFiveoption"};
  ui::Frame Frame2{SSTab1, "Frame2"};
  ui::OptionButton PShotFouledoption{Frame2, "PShotFouledoption"};
  ui::OptionButton PShotAnyoption{Frame2, "PShotAnyoption"};
  ui::CheckBox AlternateRealityCheck{SSTab1, "AlternateRealityCheck"};
  ui::Label AlternateRealityModeLabel{*this, "AlternateRealityModeLabel"};
  ui::Frame Frame3{*this, "Frame3"};  // "Invisible Rules", outside the pages
  // Usage page.
  ui::Frame Frame9{SSTab1, "Frame9"};
  ui::Frame Frame11{Frame9, "Frame11"};
  ui::Frame Frame12{Frame9, "Frame12"};
  ui::ControlArray<ui::Label> SkaterLevelLabel{Frame11, "SkaterLevelLabel"};
  ui::ControlArray<ui::Label> GoalieLevelLabel{Frame12, "GoalieLevelLabel"};
  ui::ControlArray<ui::ComboBox> SkaterUsageList{Frame11, "SkaterUsageList"};
  ui::ControlArray<ui::ComboBox> GoalieUsageList{Frame12, "GoalieUsageList"};
  ui::CheckBox SkaterGameUsagePenaltiesCheck{Frame11, "SkaterGameUsagePenaltiesCheck"};
  ui::CheckBox GoalieGameUsagePenaltiesCheck{Frame12, "GoalieGameUsagePenaltiesCheck"};
  ui::Label SkaterUsagePenaltiesStartLabel{Frame9, "SkaterUsagePenaltiesStartLabel"};
  ui::Label GoalieUsagePenaltiesStartLabel{Frame9, "GoalieUsagePenaltiesStartLabel"};
  ui::Label SkaterImpactLabel{Frame9, "SkaterImpactLabel"};
  ui::Frame Frame20{SSTab1, "Frame20"};
  ui::Label Label29{Frame20, "Label29"};
  ui::ControlArray<ui::Label> GameFatigueDescriptionLabel{Frame20, "GameFatigueDescriptionLabel"};
  ui::Label Label32{SSTab1, "Label32"};
  // Display page.
  ui::ListBox TeamList{SSTab1, "TeamList"};
  ui::CommandButton SelectAllTeamsFavoriteCommand{SSTab1, "SelectAllTeamsFavoriteCommand"};
  ui::CommandButton ClearFavoriteTeamSelectionCommand{SSTab1, "ClearFavoriteTeamSelectionCommand"};
  ui::ControlArray<ui::TextBox> ConferenceText{SSTab1, "ConferenceText"};
  ui::FileList File1{SSTab1, "File1"};
  ui::Image Image1{SSTab1, "Image1"};
  ui::CommandButton USELOGOCommand{SSTab1, "USELOGOCommand"};
  ui::CommandButton Command4{SSTab1, "Command4"};
  // Quick Play page.
  ui::ListBox PauseTeamList{SSTab1, "PauseTeamList"};
  ui::CommandButton SelectAllPauseTeamsCommand{SSTab1, "SelectAllPauseTeamsCommand"};
  ui::CommandButton ClearAllPauseTeamsCommand{SSTab1, "ClearAllPauseTeamsCommand"};
  ui::CommandButton SaveCommand{*this, "SaveCommand"};
  ui::CommandButton CancelCommand{*this, "CancelCommand"};

  // The control of a rule by its name.
  ui::Control* SettingControl(const std::string& name) const;
  // The rules as edited so far (what "Save" would store, before the
  // controls are read into it).
  const league::RulesRecord& Edited() const { return edited_; }
  const std::vector<int>& ListedTeams() const { return listedTeams_; }

  void DisplayLeagueLogo();
  void UpdateUsagePenaltyLabels();
  void SaveCommand_Click();
  void CancelCommand_Click();
  void USELOGOCommand_Click();
  void Command4_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void ShowRules();
  void FillTeamList(ui::ListBox& list, const league::Arr<league::Byte, 0, 288>& bytes);
  void TeamListClick(ui::ListBox& list, bool pause);
  void AllTeams(bool pause, bool select);
  void PlayoffOvertimeTypeClick();
  void UsageListClick(bool goalie, int k);
  // The usage levels the league state shows (regular season or playoffs), of
  // the window's copy or of record; null for another state.
  league::Arr<league::Byte, 1, 3>* UsageLevels(bool goalie, league::RulesRecord* record = nullptr);
  // The frames of the pages and the texts in them, placed once.
  void LayOutPages();
  double LayOutFrame(ui::Frame& frame, const std::vector<std::string>& items, double width);
  ui::Frame& FrameOf(const std::string& name);
  ui::Label& Text(ui::Control& container, const std::string& caption);
  std::vector<std::unique_ptr<ui::Frame>> frames_;
  std::vector<std::unique_ptr<ui::Label>> texts_;
  std::vector<std::unique_ptr<ui::Control>> settingControls_;
  std::vector<std::unique_ptr<ui::Label>> settingLabels_;
  league::RulesRecord edited_;
  std::vector<int> listedTeams_;
  bool showing_ = false;  // the window is setting its controls: handlers store nothing
  bool fresh_ = true;  // the next activation is a new showing
};

QVRULESFORM& RulesWindow();
void ResetRulesWindow();
// The main window's and the game screen's "Rules": shows it modally.
void ShowRulesWindow();

}  // namespace leaguesetup
