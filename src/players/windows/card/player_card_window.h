// The player card QVPLAYERCARD: one player's biography, status, pictures,
// ratings, on-ice metrics, statistics by season, game logs, usage settings
// and the commands and reports about him. Opened only through
// players::OpenPlayerCard. The usage settings are the one thing it edits:
// the user only for a roster's player outside a game, the settings' own
// steps whenever the tab shows a player.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "league/media_pictures.h"
#include "players/card_entry.h"
#include "players/windows/card/player_dialogs.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace players {

// The uniform pictures' rule: a picture name of 6 characters at least, a
// file of 50 bytes at least.
extern const league::PictureRule kUniformRule;

// The card's own copy of a played game of the log: its record number in
// PlayedGames and the box file it was read from.
struct LoggedGame {
  int PlayedGame = 0;
  std::string BoxFile;
};

class QVPLAYERCARD : public ui::Form {
 public:
  QVPLAYERCARD();

  // Takes what the card shows; Show then draws it.
  void UseContext(const CardContext& context);
  const CardContext& Context() const { return context_; }
  // The record on show: the team slot's player, or the card's own copy.
  const league::PlayerRecord& Shown() const;
  league::PlayerRecord* ShownRecord();  // the record itself, or none
  // The league team the card is about (1..288), or a player team code.
  int CardTeam() const;
  // The team loaded in the shown player's team slot, whose logo and
  // abbreviation the card's pictures use; CardTeam() without a team slot.
  int SlotTeam() const;

  void DisplayPlayer();
  void SetGrids();
  void DisplayGameLogs();
  void DisplayUsage();
  void DisplayHistory();
  void DisplayUniformImages(int k);
  const std::vector<LoggedGame>& GameLogRows() const { return logRows_; }

  ui::Label PlayerLabel{*this, "PlayerLabel"};
  ui::Label NicknameLabel{*this, "NicknameLabel"};
  ui::Label PositionLabel{*this, "PositionLabel"};
  ui::Label AgeLabel{*this, "AgeLabel"};
  ui::Label HeightWeightLabel{*this, "HeightWeightLabel"};
  ui::Label OriginalTeamLabel{*this, "OriginalTeamLabel"};
  ui::Label SalaryLabel{*this, "SalaryLabel"};
  ui::Label CollegeLabel{*this, "CollegeLabel"};
  ui::Label InjuryLabel{*this, "InjuryLabel"};
  ui::Label YearLabel{*this, "YearLabel"};
  ui::Label GoalieConseqLabel{*this, "GoalieConseqLabel"};
  ui::Label EnforcerLabel{*this, "EnforcerLabel"};
  ui::Shape PlayerBorder{*this, "PlayerBorder"};
  ui::Image PlayerImage{*this, "PlayerImage"};
  ui::Image TeamImage{*this, "TeamImage"};
  ui::ControlArray<ui::Image> UniformImage{*this, "UniformImage"};
  ui::Grid RatingsGrid{*this, "RatingsGrid"};
  ui::ListBox PlayerList{*this, "PlayerList"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::CommandButton InternetCommand{*this, "InternetCommand"};

  ui::TabControl SSTab1{*this, "SSTab1", 4};
  // Stats tab.
  ui::Grid Statsgrid{SSTab1, "Statsgrid"};
  ui::Grid StatsGrid2{SSTab1, "StatsGrid2"};
  ui::Grid STeamsGrid{SSTab1, "STeamsGrid"};
  ui::Label Label5{SSTab1, "Label5"};
  ui::Grid PenaltiesGrid{SSTab1, "PenaltiesGrid"};
  ui::Grid GoalieGrid{SSTab1, "GoalieGrid"};
  ui::Grid OtherGrid{SSTab1, "OtherGrid"};
  ui::Grid ShotGrid{SSTab1, "ShotGrid"};
  ui::Label MetricsCaption{SSTab1, "MetricsCaption"};
  ui::Grid OnIceMetricsGrid{SSTab1, "OnIceMetricsGrid"};
  ui::Label MetricsInfoLabel{SSTab1, "MetricsInfoLabel"};
  ui::CommandButton ViewPrintPlayerReportCommand{SSTab1, "ViewPrintPlayerReportCommand"};
  // Game Logs tab.
  ui::Grid HeaderGrid{SSTab1, "HeaderGrid"};
  ui::Grid GameLogGrid{SSTab1, "GameLogGrid"};
  ui::CommandButton Command3{SSTab1, "Command3"};
  // Usage tab.
  ui::Frame AvailabilityFrame{SSTab1, "AvailabilityFrame"};
  ui::Label StartLabel{AvailabilityFrame, "StartLabel"};
  ui::ComboBox StartMonthList{AvailabilityFrame, "StartMonthList"};
  ui::ComboBox StartDayList{AvailabilityFrame, "StartDayList"};
  ui::Label EndLabel{AvailabilityFrame, "EndLabel"};
  ui::ComboBox EndMonthList{AvailabilityFrame, "EndMonthList"};
  ui::ComboBox EndDayList{AvailabilityFrame, "EndDayList"};
  ui::CheckBox ActiveCheck{AvailabilityFrame, "ActiveCheck"};
  ui::CheckBox AlwaysActiveWhenAvailableCheck{AvailabilityFrame, "AlwaysActiveWhenAvailableCheck"};
  ui::CheckBox OnlyActiveInEmergenciesCheck{AvailabilityFrame, "OnlyActiveInEmergenciesCheck"};
  ui::Label TransactionRuleLabel{AvailabilityFrame, "TransactionRuleLabel"};
  ui::Frame InactiveFrame{SSTab1, "InactiveFrame"};
  ui::ControlArray<ui::ComboBox> InactiveStartMonth{InactiveFrame, "InactiveStartMonth"};
  ui::ControlArray<ui::ComboBox> InactiveStartDay{InactiveFrame, "InactiveStartDay"};
  ui::ControlArray<ui::Label> ToLabel{InactiveFrame, "ToLabel"};
  ui::ControlArray<ui::ComboBox> InactiveStopMonth{InactiveFrame, "InactiveStopMonth"};
  ui::ControlArray<ui::ComboBox> InactiveStopDay{InactiveFrame, "InactiveStopDay"};
  ui::CommandButton Command2{InactiveFrame, "Command2"};
  ui::Frame UsageFrame{SSTab1, "UsageFrame"};
  ui::Label FatigueLabel{UsageFrame, "FatigueLabel"};
  ui::ComboBox PullWhenFatigueBelowList{UsageFrame, "PullWhenFatigueBelowList"};
  ui::Label SideLabel{UsageFrame, "SideLabel"};
  ui::ComboBox PreferredSideList{UsageFrame, "PreferredSideList"};
  ui::Label AggressivenessLabel{UsageFrame, "AggressivenessLabel"};
  ui::ControlArray<ui::Label> UsageCaption{UsageFrame, "UsageCaption"};
  ui::ControlArray<ui::ComboBox> UsageList{UsageFrame, "UsageList"};
  ui::Label AggressivenessNote{UsageFrame, "AggressivenessNote"};
  ui::Frame SubbingFrame{SSTab1, "SubbingFrame"};
  ui::CheckBox NeverUseOnPowerPlayCheck{SubbingFrame, "NeverUseOnPowerPlayCheck"};
  ui::CheckBox NeverUseOnPenaltyKillCheck{SubbingFrame, "NeverUseOnPenaltyKillCheck"};
  ui::CheckBox NeverUseAsExtraAttackerCheck{SubbingFrame, "NeverUseAsExtraAttackerCheck"};
  ui::CheckBox NeverUseLateInGameWithLeadCheck{SubbingFrame, "NeverUseLateInGameWithLeadCheck"};
  ui::CheckBox DoubleShiftWhenBehindLateCheck{SubbingFrame, "DoubleShiftWhenBehindLateCheck"};
  ui::CheckBox NeverUseOnFaceoffsCheck{SubbingFrame, "NeverUseOnFaceoffsCheck"};
  ui::Label SubbingNote{SubbingFrame, "SubbingNote"};
  ui::Frame GoalieFrame{SSTab1, "GoalieFrame"};
  ui::Label TargetLabel{GoalieFrame, "TargetLabel"};
  ui::ComboBox GoalieTargetStartsList{GoalieFrame, "GoalieTargetStartsList"};
  ui::Label PullLabel{GoalieFrame, "PullLabel"};
  ui::ComboBox GoaliePullAfterGoalsAllowedList{GoalieFrame, "GoaliePullAfterGoalsAllowedList"};
  ui::CheckBox GoalieNeverPullInGamesStartedCheck{GoalieFrame, "GoalieNeverPullInGamesStartedCheck"};
  ui::Frame PlayingTimeFrame{SSTab1, "PlayingTimeFrame"};
  ui::Label EstimateToiLabel{PlayingTimeFrame, "EstimateToiLabel"};
  ui::Label RealToiLabel{PlayingTimeFrame, "RealToiLabel"};
  ui::Label LinesCaption{PlayingTimeFrame, "LinesCaption"};
  ui::Label LinesLabel{PlayingTimeFrame, "LinesLabel"};
  ui::Label DepthCaption{PlayingTimeFrame, "DepthCaption"};
  ui::Label DepthLabel{PlayingTimeFrame, "DepthLabel"};
  // History tab.
  ui::ComboBox EncyclopediaList{SSTab1, "EncyclopediaList"};
  ui::ComboBox EncyclopediaZlist{SSTab1, "EncyclopediaZlist"};
  ui::ComboBox HistorySeasons{SSTab1, "HistorySeasons"};
  ui::Grid HistoryGrid{SSTab1, "HistoryGrid"};
  ui::Label HistoryLabel{SSTab1, "HistoryLabel"};

  // The metrics help, over the card.
  ui::Frame MetricsFrame{*this, "MetricsFrame"};
  ui::Label MetricFrameX{MetricsFrame, "MetricFrameX"};
  ui::ControlArray<ui::Label> MetricsLabel{MetricsFrame, "MetricsLabel"};
  ui::ControlArray<ui::Label> MetricDescriptionLabel{MetricsFrame, "MetricDescriptionLabel"};

  void Command1_Click();
  void PlayerList_Click();
  void SSTab1_Click();
  void GameLogGrid_Click();
  void HeaderGrid_MouseDown(int button);
  void InternetCommand_Click();
  void MetricsInfoLabel_Click();
  void MetricFrameX_Click();
  void InjuryLabel_Click();
  void YearLabel_Click();
  void PlayerImage_Click();
  void ViewPrintPlayerReportCommand_Click();
  void Command3_Click();
  void Command2_Click();
  void EncyclopediaList_Click();
  void EncyclopediaZlist_Click();
  void HistorySeasons_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void LayOutStatsTab();
  void LayOutUsageTab();
  void LayOutHistoryTab();
  void FillUsageLists();
  void WireUsageHandlers();
  void ShowPictures();
  void ShowBiography();
  void ShowRatings();
  void ShowOnIceMetrics();
  void ShowStatistics();
  void ShowPlayingTime();
  bool MayEditUsage() const;
  league::PlayerRecord* Editable();
  // The usage handlers store only what the user changes.
  template <class F>
  void Store(F change);
  bool ShownTeamSlot(int& side, int& slot) const;
  // A copy handed over in a team slot (viewer, search, opening screen,
  // draft): shown like a copy, not as a player of the slot's team.
  bool HandsCopy() const;
  bool RosterPlayer(int& side, int& slot) const { return !HandsCopy() && ShownTeamSlot(side, slot); }

  CardContext context_;
  std::size_t current_ = 0;  // the shown entry of Records
  int shownSlot_ = 0;        // the shown roster slot of the team slot
  std::vector<LoggedGame> logRows_;
  // The encyclopedia's name keys by record (from 1), and the file they are of.
  std::vector<std::string> nameIndex_;
  std::string indexedFile_;
  long indexedLength_ = -1;
  bool skipNextDisplay_ = false;
  bool filling_ = false;  // controls are being set from the record
  // The load's selection of the history lists: the history is not drawn.
  bool suppressHistory_ = false;
  std::unique_ptr<QvInjuryReset> injuryDialog_;
  std::unique_ptr<QVPlayerBaseYear> yearDialog_;
  std::unique_ptr<QvPlayerPhotoAssignment> photoDialog_;
};

// Registers the card with the entry point (start-up).
void InstallPlayerCard();
// The window, made on first use; ResetPlayerCard drops it (tests).
QVPLAYERCARD& PlayerCard();
void ResetPlayerCard();

// The player report "PLAYERREPORT" and the game-log report "GAMELOGS" as
// the card's grids stand.
std::vector<std::string> PlayerReportLines(const QVPLAYERCARD& card);
std::vector<std::string> GameLogReportLines(const QVPLAYERCARD& card);

}  // namespace players
