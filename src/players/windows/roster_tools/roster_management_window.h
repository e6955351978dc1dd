// The roster management window QVAVAIL: the players of the roster window's
// team in its order, the team's active and injured counts, two switches of
// the game plan, and for the player picked in the list his availability and
// usage settings, ratings, estimated ice time, lines, depth places and photo.
// Settings are stored into the player in memory as the user edits them; the
// roster window saves the team.
#pragma once

#include <string>
#include <vector>

#include "league/player_record.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace players {

// Texts of the player panel, worked out from the record alone.
// A rating in tenths: 75 "7.5", 80 "8", above 100 "10+".
std::string TenthsRatingText(int tenths);
// A rating of 0..10: above 10 "10+"; with no cap the number itself.
std::string WholeRatingText(int rating, bool capped = true);
// "Estimated TOI: 14-18" for 16 minutes; 30 minutes or more "30+".
std::string RosterManagementToiText(int minutes);
// The goalie-pull list's items: "Team Setting", "After 1 goal allowed",
// "After 2 goals allowed" .. "After 10 goals allowed".
std::string GoaliePullItem(int goals);

class QVAVAIL : public ui::Form {
 public:
  QVAVAIL();

  void ActiveCountDisplay();
  void DisplayRoster();
  void DisplayPlayer();
  // The roster slot the panel shows (0: none yet); the settings edit the
  // highlighted one (SelectedPlayer).
  int ShownPlayer() const { return shown_; }

  ui::Label TeamLabel{*this, "TeamLabel"};
  ui::ListBox PlayerList{*this, "PlayerList"};
  ui::Label PlayerLabel{*this, "PlayerLabel"};
  ui::Grid PlayerGrid{*this, "PlayerGrid"};
  ui::Image PlayerImage{*this, "PlayerImage"};

  ui::Frame Frame2{*this, "Frame2"};  // Roster Availability
  ui::CheckBox ActiveCheck{Frame2, "ActiveCheck"};
  ui::CheckBox AlwaysActiveWhenAvailableCheck{Frame2, "AlwaysActiveWhenAvailableCheck"};
  ui::CheckBox OnlyActiveInEmergenciesCheck{Frame2, "OnlyActiveInEmergenciesCheck"};
  ui::Label StartLabel{Frame2, "StartLabel"};
  ui::ComboBox StartMonthList{Frame2, "StartMonthList"};
  ui::ComboBox StartDayList{Frame2, "StartDayList"};
  ui::Label EndLabel{Frame2, "EndLabel"};
  ui::ComboBox EndMonthList{Frame2, "EndMonthList"};
  ui::ComboBox EndDayList{Frame2, "EndDayList"};

  ui::Frame Frame5{*this, "Frame5"};                                                // Additional Inactive Periods
  ui::ControlArray<ui::ComboBox> InactiveStartMonth{Frame5, "InactiveStartMonth"};  // 1..5
  ui::ControlArray<ui::ComboBox> InactiveStartDay{Frame5, "InactiveStartDay"};
  ui::ControlArray<ui::Label> ToLabel{Frame5, "ToLabel"};
  ui::ControlArray<ui::ComboBox> InactiveStopMonth{Frame5, "InactiveStopMonth"};
  ui::ControlArray<ui::ComboBox> InactiveStopDay{Frame5, "InactiveStopDay"};
  ui::CommandButton Command2{Frame5, "Command2"};

  ui::Frame Frame1{*this, "Frame1"};  // Usage Preferences
  ui::Label FatigueLabel{Frame1, "FatigueLabel"};
  ui::ComboBox PullWhenFatigueBelowList{Frame1, "PullWhenFatigueBelowList"};
  ui::Label SideLabel{Frame1, "SideLabel"};
  ui::ComboBox PreferredSideList{Frame1, "PreferredSideList"};
  ui::Label SogLabel{Frame1, "SogLabel"};
  ui::ControlArray<ui::Label> UsageLabel{Frame1, "UsageLabel"};   // 0..3
  ui::ControlArray<ui::ComboBox> UsageList{Frame1, "UsageList"};  // 0..3
  ui::Label NoteLabel{Frame1, "NoteLabel"};

  ui::Frame Frame6{*this, "Frame6"};  // Goalie Usage
  ui::Label TargetLabel{Frame6, "TargetLabel"};
  ui::ComboBox GoalieTargetStartsList{Frame6, "GoalieTargetStartsList"};
  ui::Label PullLabel{Frame6, "PullLabel"};
  ui::ComboBox GoaliePullAfterGoalsAllowedList{Frame6, "GoaliePullAfterGoalsAllowedList"};
  ui::CheckBox GoalieNeverPullInGamesStartedCheck{Frame6, "GoalieNeverPullInGamesStartedCheck"};

  ui::Frame Frame4{*this, "Frame4"};  // Subbing Preferences
  ui::CheckBox NeverUseOnPowerPlayCheck{Frame4, "NeverUseOnPowerPlayCheck"};
  ui::CheckBox NeverUseAsExtraAttackerCheck{Frame4, "NeverUseAsExtraAttackerCheck"};
  ui::CheckBox NeverUseOnPenaltyKillCheck{Frame4, "NeverUseOnPenaltyKillCheck"};
  ui::CheckBox NeverUseLateInGameWithLeadCheck{Frame4, "NeverUseLateInGameWithLeadCheck"};
  ui::CheckBox NeverUseOnFaceoffsCheck{Frame4, "NeverUseOnFaceoffsCheck"};
  ui::CheckBox DoubleShiftWhenBehindLateCheck{Frame4, "DoubleShiftWhenBehindLateCheck"};

  ui::Frame Frame3{*this, "Frame3"};  // Playing Time
  ui::Label EstimateToiLabel{Frame3, "EstimateToiLabel"};
  ui::Label LinesHeading{Frame3, "LinesHeading"};
  ui::Label LinesLabel{Frame3, "LinesLabel"};
  ui::Label DepthHeading{Frame3, "DepthHeading"};
  ui::Label DepthLabel{Frame3, "DepthLabel"};

  ui::Frame TeamRosterManagementPreferencesFrame{*this, "TeamRosterManagementPreferencesFrame"};
  ui::CheckBox UseDailyLinesIfAvailableCheck{TeamRosterManagementPreferencesFrame, "UseDailyLinesIfAvailableCheck"};
  ui::CheckBox ActivateAdditionalPlayersCheck{TeamRosterManagementPreferencesFrame, "ActivateAdditionalPlayersCheck"};
  ui::ControlArray<ui::Label> CountCaption{TeamRosterManagementPreferencesFrame, "CountCaption"};  // 1..8
  ui::Label ActiveForwardsLabel{TeamRosterManagementPreferencesFrame, "ActiveForwardsLabel"};
  ui::Label ActiveDefensemenLabel{TeamRosterManagementPreferencesFrame, "ActiveDefensemenLabel"};
  ui::Label ActiveGoaliesLabel{TeamRosterManagementPreferencesFrame, "ActiveGoaliesLabel"};
  ui::Label InjuredForwardsLabel{TeamRosterManagementPreferencesFrame, "InjuredForwardsLabel"};
  ui::Label InjuredDefensemenLabel{TeamRosterManagementPreferencesFrame, "InjuredDefensemenLabel"};
  ui::Label InjuredGoaliesLabel{TeamRosterManagementPreferencesFrame, "InjuredGoaliesLabel"};
  ui::Label ActiveSkatersLabel{TeamRosterManagementPreferencesFrame, "ActiveSkatersLabel"};
  ui::Label TotalActiveLabel{TeamRosterManagementPreferencesFrame, "TotalActiveLabel"};

  ui::CommandButton Command1{*this, "Command1"};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void LayOut();
  void Wire();
  void PlayerList_Click();
  void Command1_Click();
  void Command2_Click();
  void ActiveCheck_Click();
  void AlwaysActiveWhenAvailableCheck_Click();
  void SetFramesEnabled(bool on);
  // The shown player, whose record the update steps write; nullptr before a
  // player is shown.
  league::PlayerRecord* Editing(bool tell);
  void ShowPhoto(const league::PlayerRecord& p);
  std::vector<int> rows_;  // list row -> roster slot
  int shown_ = 0;
};

}  // namespace players
