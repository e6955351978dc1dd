// The team strategy window QVTEAMSTRATEGY: the game plan of the team in
// hand (CurrentTeam in team slot SideSlot) over five tabs - strategies, line
// strategies with the usage box, the daily dressed list, third-period
// adjustments and shadows. It edits GamePlans and GamePlayers in memory and
// writes no file; the window that opened it saves the team.
//
// The window is split over two files:
//   strategy_window.cpp  layout, activation, loading and saving the plan,
//                        the strategy controls, line grids, shadows, usage;
//   strategy_daily.cpp   the "Daily Dressed" tab.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "league/game_plan.h"
#include "league/player_record.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace teams {

// What the window asks of the parts above it (the game and the internet
// play); the program sets them at start-up. An empty link does nothing.
struct StrategyHooks {
  // Save during a game: the plan's tactics into the live settings of the side.
  std::function<void(int side, const league::GamePlan& plan)> CopyLiveSettings;
  // Save on an internet client: the plan of the client's side to the host.
  std::function<void(const league::GamePlan& plan)> SendClientCoachData;
  // During a game: the roster slot in forward spot 1..3 of a side's unit
  // (LineChoiceB), which the line grids show in place of LineMembers.
  std::function<int(int spot, int side, int lineSlot)> LineChoice;
  std::string BackgroundPicture;  // the main window's leader picture
};
StrategyHooks& StrategyLinks();

// Tabs of SSTab1.
enum StrategyTab : int {
  StrategiesTab = 0,
  LineStrategyTab = 1,
  DailyDressedTab = 2,
  ThirdPeriodTab = 3,
  ShadowTab = 4,
};

class QVTEAMSTRATEGY : public ui::Form {
 public:
  QVTEAMSTRATEGY();

  // Public methods.
  void LoadCoach();
  void DisplayCoach();
  void DisplayLineUsageBox();
  void UpdateLineScrollNumbers();
  void SetOffenseLabel();
  void DisplayLogo();
  void DisplayDailyTab();
  void DisplayDailyGrid();
  void UpdateLineSetLabels();
  void UpdateScratchedAndDressedLists();
  // Per-line strategies from the forwards now in each unit.
  void DefaultLineStrategy();

  // Outside the tabs.
  ui::CommandButton SaveCommand{*this, "SaveCommand"};
  ui::CommandButton Command3{*this, "Command3"};  // Cancel
  ui::Image TeamImage{*this, "TeamImage"};
  ui::Label TeamNameLabel{*this, "TeamNameLabel"};
  ui::TabControl SSTab1{*this, "SSTab1", 5};

  // "Strategies".
  ui::Frame PullGoalieFrame{SSTab1, "PullGoalieFrame"};
  ui::CheckBox DontPullGoalieCheck{PullGoalieFrame, "DontPullGoalieCheck"};
  ui::ScrollBar PullTrailingByTwoScroll{PullGoalieFrame, "PullTrailingByTwoScroll"};
  ui::CheckBox WaitForPossessionTrailingByTwo{PullGoalieFrame, "WaitForPossessionTrailingByTwo"};
  ui::Label PullTrailingByTwoLabel{PullGoalieFrame, "PullTrailingByTwoLabel"};
  ui::ScrollBar PullTrailingByOneScroll{PullGoalieFrame, "PullTrailingByOneScroll"};
  ui::CheckBox WaitForPossessionTrailingByOne{PullGoalieFrame, "WaitForPossessionTrailingByOne"};
  ui::Label PullTrailingByOneLabel{PullGoalieFrame, "PullTrailingByOneLabel"};
  ui::Frame DefensiveZoneFrame{SSTab1, "DefensiveZoneFrame"};
  ui::ScrollBar dzDepthScroll{DefensiveZoneFrame, "dzDepthScroll"};
  ui::Label dzDepthText{DefensiveZoneFrame, "dzDepthText"};
  ui::ScrollBar PKdzDepthScroll{DefensiveZoneFrame, "PKdzDepthScroll"};
  ui::Label PKdzDepthText{DefensiveZoneFrame, "PKdzDepthText"};
  ui::ScrollBar dzAggressivenessScroll{DefensiveZoneFrame, "dzAggressivenessScroll"};
  ui::Label dzAggressivenessText{DefensiveZoneFrame, "dzAggressivenessText"};
  ui::ScrollBar PKdzAggressivenessScroll{DefensiveZoneFrame, "PKdzAggressivenessScroll"};
  ui::Label PKdzAggressivenessText{DefensiveZoneFrame, "PKdzAggressivenessText"};
  ui::Frame ForecheckFrame{SSTab1, "ForecheckFrame"};
  ui::ScrollBar ForecheckScroll{ForecheckFrame, "ForecheckScroll"};
  ui::Label ForecheckLabel{ForecheckFrame, "ForecheckLabel"};
  ui::Label ForecheckText{ForecheckFrame, "ForecheckText"};
  ui::ScrollBar PKForecheckScroll{ForecheckFrame, "PKForecheckScroll"};
  ui::Label PKForecheckLabel{ForecheckFrame, "PKForecheckLabel"};
  ui::Label PKForecheckText{ForecheckFrame, "PKForecheckText"};
  ui::Frame OffenseFrame{SSTab1, "OffenseFrame"};
  ui::OptionButton BalancedOption{OffenseFrame, "BalancedOption"};
  ui::OptionButton PointOption{OffenseFrame, "PointOption"};
  ui::OptionButton CycleLowOption{OffenseFrame, "CycleLowOption"};
  ui::OptionButton DefensiveOption{OffenseFrame, "DefensiveOption"};
  ui::Label OffenseSystemLabel{OffenseFrame, "OffenseSystemLabel"};
  ui::ScrollBar ZoneEntryScroll{OffenseFrame, "ZoneEntryScroll"};
  ui::Label ZoneEntryText{OffenseFrame, "ZoneEntryText"};
  ui::Frame SwitchGoaliesFrame{SSTab1, "SwitchGoaliesFrame"};
  ui::ControlArray<ui::ComboBox> YankGoalieList{SwitchGoaliesFrame, "YankGoalieList"};  // 1..3
  ui::Frame BreakoutFrame{SSTab1, "BreakoutFrame"};
  ui::ScrollBar BreakoutScroll{BreakoutFrame, "BreakoutScroll"};
  // The eight breakout adjustments, in plan order (high potential .. forecheck more than two).
  ui::ControlArray<ui::ScrollBar> BreakoutAdjScroll{BreakoutFrame, "BreakoutAdjScroll"};  // 1..8
  ui::Frame FaceoffFrame{SSTab1, "FaceoffFrame"};
  ui::ControlArray<ui::OptionButton> FaceoffOption{FaceoffFrame, "FaceoffOption"};  // 0..1
  ui::Frame RosterManagementFrame{SSTab1, "RosterManagementFrame"};
  // 0 on the "Daily Dressed" tab, 1 on "Strategies"; both show one field.
  ui::ControlArray<ui::CheckBox> ActivateAdditionalPlayersCheck{*this, "ActivateAdditionalPlayersCheck"};
  ui::ComboBox DefenseRosterCountList{RosterManagementFrame, "DefenseRosterCountList"};
  ui::CommandButton DefaultAllTeamStrategiesCommand{SSTab1, "DefaultAllTeamStrategiesCommand"};

  // "Line Strategy".
  ui::Grid LinesGrid{SSTab1, "LinesGrid"};
  ui::Grid PPLinesGrid{SSTab1, "PPLinesGrid"};
  ui::Grid PKLinesGrid{SSTab1, "PKLinesGrid"};
  ui::Label LineNoteLabel{SSTab1, "LineNoteLabel"};
  ui::CheckBox DontUseLineSpecificSettingsCheck{SSTab1, "DontUseLineSpecificSettingsCheck"};
  ui::CommandButton Command1{SSTab1, "Command1"};  // Default Line Specific Strategies
  ui::PictureBox LineupStrategyBox{SSTab1, "LineupStrategyBox"};
  ui::Label LineUsageTeamLabel{LineupStrategyBox, "LineUsageTeamLabel"};
  ui::ControlArray<ui::Label> LineUsageLabel{LineupStrategyBox, "LineUsageLabel"};              // 1..4
  ui::ControlArray<ui::ScrollBar> LineUsageScroll{LineupStrategyBox, "LineUsageScroll"};        // 1..4
  ui::ControlArray<ui::Label> LineUsagePct{LineupStrategyBox, "LineUsagePct"};                  // 1..4
  ui::ControlArray<ui::Label> LineUsageMin{LineupStrategyBox, "LineUsageMin"};                  // 1..4
  ui::ControlArray<ui::Label> PairUsageLabel{LineupStrategyBox, "PairUsageLabel"};              // 1..3
  ui::ControlArray<ui::ScrollBar> PairUsageScroll{LineupStrategyBox, "PairUsageScroll"};        // 1..3
  ui::ControlArray<ui::Label> PairUsagePct{LineupStrategyBox, "PairUsagePct"};                  // 1..3
  ui::ControlArray<ui::Label> PairUsageMin{LineupStrategyBox, "PairUsageMin"};                  // 1..3
  ui::ControlArray<ui::Label> SpecialUsageLabel{LineupStrategyBox, "SpecialUsageLabel"};        // 1..4
  ui::ControlArray<ui::ScrollBar> SpecialUsageScroll{LineupStrategyBox, "SpecialUsageScroll"};  // 1..4
  ui::ControlArray<ui::Label> SpecialUsagePct{LineupStrategyBox, "SpecialUsagePct"};            // 1..4
  ui::Frame LinePreferencesFrame{SSTab1, "LinePreferencesFrame"};
  ui::Frame RotateFrame{LinePreferencesFrame, "RotateFrame"};
  ui::OptionButton RotateLinesOption{RotateFrame, "RotateLinesOption"};
  ui::OptionButton FillFromDepthOption{RotateFrame, "FillFromDepthOption"};
  ui::Frame MatchingFrame{LinePreferencesFrame, "MatchingFrame"};
  ui::OptionButton BalancedMatchingOption{MatchingFrame, "BalancedMatchingOption"};
  ui::OptionButton DefVsScoringOption{MatchingFrame, "DefVsScoringOption"};
  ui::Label OffZoneLabel{LinePreferencesFrame, "OffZoneLabel"};
  ui::ComboBox OffZoneFWDLineList{LinePreferencesFrame, "OffZoneFWDLineList"};
  ui::ComboBox OffZoneDEFLineList{LinePreferencesFrame, "OffZoneDEFLineList"};
  ui::Label DefZoneLabel{LinePreferencesFrame, "DefZoneLabel"};
  ui::ComboBox DefZoneFWDLineList{LinePreferencesFrame, "DefZoneFWDLineList"};
  ui::ComboBox DefZoneDEFLineList{LinePreferencesFrame, "DefZoneDEFLineList"};
  ui::Label StartPeriodLabel{LinePreferencesFrame, "StartPeriodLabel"};
  ui::ComboBox StartingFWDLineList{LinePreferencesFrame, "StartingFWDLineList"};
  ui::ComboBox StartingDEFPairList{LinePreferencesFrame, "StartingDEFPairList"};

  // "Daily Dressed".
  ui::MonthView MonthView{SSTab1, "MonthView"};
  ui::Label DailyOpponentLabel{SSTab1, "DailyOpponentLabel"};
  ui::Grid Grid{SSTab1, "Grid"};
  ui::ComboBox RosterDisplayList{SSTab1, "RosterDisplayList"};
  ui::Frame DailyToolsFrame{SSTab1, "DailyToolsFrame"};
  ui::CommandButton AllActiveDateCommand{DailyToolsFrame, "AllActiveDateCommand"};
  ui::CommandButton AllInactiveDateCommand{DailyToolsFrame, "AllInactiveDateCommand"};
  ui::CommandButton AllActiveSeasonCommand{DailyToolsFrame, "AllActiveSeasonCommand"};
  ui::CommandButton AllInactiveSeasonCommand{DailyToolsFrame, "AllInactiveSeasonCommand"};
  ui::Label ActivatePlayerLabel{DailyToolsFrame, "ActivatePlayerLabel"};
  ui::ComboBox ActivatePlayerList{DailyToolsFrame, "ActivatePlayerList"};
  ui::Label InactivatePlayerLabel{DailyToolsFrame, "InactivatePlayerLabel"};
  ui::ComboBox InactivatePlayerList{DailyToolsFrame, "InactivatePlayerList"};
  ui::Frame DailyPreferencesFrame{SSTab1, "DailyPreferencesFrame"};
  ui::CheckBox UseDailyLinesIfAvailableCheck{DailyPreferencesFrame, "UseDailyLinesIfAvailableCheck"};
  ui::Label LineSetPreferenceLabel{DailyPreferencesFrame, "LineSetPreferenceLabel"};
  ui::ComboBox DailyLinePreferenceList{DailyPreferencesFrame, "DailyLinePreferenceList"};
  ui::Label ScratchListedInLineSetLabel{DailyPreferencesFrame, "ScratchListedInLineSetLabel"};
  ui::ListBox ScratchListedInLineSetList{DailyPreferencesFrame, "ScratchListedInLineSetList"};
  ui::Label DressNotListedInLineSetLabel{DailyPreferencesFrame, "DressNotListedInLineSetLabel"};
  ui::ListBox DressNotListedInLineSetList{DailyPreferencesFrame, "DressNotListedInLineSetList"};
  ui::Frame RosterCountsFrame{SSTab1, "RosterCountsFrame"};
  ui::Label DressedLabel{RosterCountsFrame, "DressedLabel"};
  ui::Label GoalieLabel{RosterCountsFrame, "GoalieLabel"};
  ui::Label SkaterLabel{RosterCountsFrame, "SkaterLabel"};
  ui::Label ForwardLabel{RosterCountsFrame, "ForwardLabel"};
  ui::Label DefensemenLabel{RosterCountsFrame, "DefensemenLabel"};

  // "3rd Period Adjustments": element i of each array is frame i
  // ("Under 5 Minutes", "Under 10 Minutes", "Under 15 Minutes").
  ui::ControlArray<ui::Frame> UnderMinutesFrame{SSTab1, "UnderMinutesFrame"};  // 1..3
  ui::ControlArray<ui::CheckBox> IncreaseForecheckTrailingOneCheck{*this, "IncreaseForecheckTrailingOneCheck"};
  ui::ControlArray<ui::CheckBox> IncreaseForecheckTrailingTwoCheck{*this, "IncreaseForecheckTrailingTwoCheck"};
  ui::ControlArray<ui::CheckBox> DecreaseForecheckLeadingOneCheck{*this, "DecreaseForecheckLeadingOneCheck"};
  ui::ControlArray<ui::CheckBox> DecreaseForecheckLeadingTwoCheck{*this, "DecreaseForecheckLeadingTwoCheck"};
  ui::CheckBox NeverMoreThanTwoCheck{SSTab1, "NeverMoreThanTwoCheck"};
  ui::CheckBox NeverLessThanOneCheck{SSTab1, "NeverLessThanOneCheck"};
  ui::CheckBox NeverChangeByTwoCheck{SSTab1, "NeverChangeByTwoCheck"};
  ui::CheckBox DontUseWhenHumanCoachedCheck{SSTab1, "DontUseWhenHumanCoachedCheck"};

  // "Shadow Strategy": rows 1..5.
  ui::Frame ShadowFrame{SSTab1, "ShadowFrame"};
  ui::CommandButton ClearShadowsCommand{ShadowFrame, "ClearShadowsCommand"};
  ui::Label NoShadowLabel{ShadowFrame, "NoShadowLabel"};
  ui::ControlArray<ui::Label> OpponentLabel{ShadowFrame, "OpponentLabel"};
  ui::ControlArray<ui::ComboBox> ShadowOpponentList{ShadowFrame, "ShadowOpponentList"};
  ui::ControlArray<ui::Label> Shadow1Label{ShadowFrame, "Shadow1Label"};
  ui::ControlArray<ui::ComboBox> ShadowOffenseList1{ShadowFrame, "ShadowOffenseList1"};
  ui::ControlArray<ui::Label> WithLabel1{ShadowFrame, "WithLabel1"};
  ui::ControlArray<ui::ComboBox> ShadowDefenseList1{ShadowFrame, "ShadowDefenseList1"};
  ui::ControlArray<ui::Label> Shadow2label{ShadowFrame, "Shadow2label"};
  ui::ControlArray<ui::ComboBox> ShadowOffenseList2{ShadowFrame, "ShadowOffenseList2"};
  ui::ControlArray<ui::Label> WithLabel2{ShadowFrame, "WithLabel2"};
  ui::ControlArray<ui::ComboBox> ShadowDefenseList2{ShadowFrame, "ShadowDefenseList2"};

  // Form data.
  // Shadow lists: list position -> team number / roster slot ("None" = 0).
  std::vector<int> OpponentTeamTable;
  std::array<int, 51> ShadowOwnSlots{};
  std::array<std::array<int, 51>, 6> ShadowOpponentSlots{};  // [shadow 1..5][position]
  // 1 while code fills the shadow lists: their handlers store nothing.
  int ShadowListsFilling = 0;
  int UsageScrollGuard = 0;
  // Daily tab.
  std::array<int, 52> GridRowSlots{};  // grid row -> roster slot
  int SelectedMonth = 0, SelectedSeasonMonth = 0, SelectedDay = 0;
  int DailyGridChanged = 0;
  int SuppressLineSetClick = 0;
  int FocusGridPending = 0;

  // Handlers.
  void SaveCommand_Click();
  void Command3_Click();
  void SSTab1_Click();
  void SSTab1_MouseMove();
  void ForecheckScroll_Change();
  void PKForecheckScroll_Change();
  void dzDepthScroll_Change();
  void PKdzDepthScroll_Change();
  void dzAggressivenessScroll_Change();
  void PKdzAggressivenessScroll_Change();
  void ZoneEntryScroll_Change();
  void PullTrailingByTwoScroll_Change();
  void PullTrailingByOneScroll_Change();
  void ActivateAdditionalPlayersCheck_Click(int index);
  void DontUseLineSpecificSettingsCheck_Click();
  void Command1_Click();
  void DefaultAllTeamStrategiesCommand_Click();
  void LinesGrid_Click();
  void PPLinesGrid_Click();
  void PKLinesGrid_Click();
  void ShadowOpponentList_Click(int k);
  void ShadowOffenseList1_Click(int k);
  void ShadowOffenseList2_Click(int k);
  void ShadowDefenseList1_Click(int k);
  void ShadowDefenseList2_Click(int k);
  void ClearShadowsCommand_Click();
  void LineUsageScroll_Change(int index);
  void PairUsageScroll_Change(int index);
  void SpecialUsageScroll_Change(int index);
  void UseDailyLinesIfAvailableCheck_Click();
  void DailyLinePreferenceList_Click();
  void MonthView_DateClick();
  void Grid_Click();
  void AllActiveDateCommand_Click();
  void AllInactiveDateCommand_Click();
  void AllActiveSeasonCommand_Click();
  void AllInactiveSeasonCommand_Click();
  void ActivatePlayerList_Click();
  void InactivatePlayerList_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void LayOut();
  // A descriptive label the window owns (captions beside bars and lists).
  ui::Label& CaptionLabel(ui::Control& container, const std::string& name);
  std::vector<std::unique_ptr<ui::Label>> captionLabels_;
  void LayOutDaily();  // strategy_daily.cpp
  void WireDaily();    // strategy_daily.cpp
  void DisplayShadowAssignments();
  void FillLineRow(ui::Grid& grid, int row, int lineSlot);
  void LineGridClick(ui::Grid& grid, int firstSlot, bool penaltyKill);
  void ShowCounts(bool afterClick = false);
  void AfterUsageMove();
};

// The window, made on first use.
QVTEAMSTRATEGY& TeamStrategyWindow();
// Drops the window (tests; the next use makes a new one).
void ResetTeamStrategyWindow();

// The one way into the strategy window, for the team in the team slot as
// the opener loaded it (the roster's slot 1, a game's side); tab -1 opens
// on the tab the user chose last. Shows it modally; returns when it hides.
// The player card's daily lineups open it on DailyDressedTab.
enum class StrategyOpener { Roster, GameScreen, PlayerCard };
void OpenTeamStrategy(int team, int slot, StrategyOpener opener, int tab = -1);

}  // namespace teams
