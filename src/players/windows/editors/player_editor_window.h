// The player editor QvModifyPlayer: one player of the team in hand (team
// slot SideSlot), his biography, positions, ratings and one statistics set
// (real life or replay). It edits the record in memory; the opener saves
// the team. A save writes back every box, except a time on ice left as
// shown in whole minutes, which keeps its seconds.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "players/windows/editors/player_editor_entries.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace players {

class QvModifyPlayer : public ui::Form {
 public:
  QvModifyPlayer();

  void SaveStats();
  void DisplayPlayer();
  // The roster slot shown and the set its statistics boxes show (1 real, 2 replay).
  int EditedSlot() const { return editedSlot_; }
  int ShownSet() const { return shownSet_; }
  // The numeric box of an entry (by its control name), nullptr for none.
  ui::TextBox* Box(const std::string& control);

  ui::Label PlayerLabel{*this, "PlayerLabel"};
  ui::ListBox PlayerList{*this, "PlayerList"};
  ui::Frame GeneralFrame{*this, "GeneralFrame"};
  ui::TextBox Firsttext{GeneralFrame, "Firsttext"};
  ui::TextBox Lasttext{GeneralFrame, "Lasttext"};
  ui::TextBox Shorttext{GeneralFrame, "Shorttext"};
  ui::TextBox NicknameText{GeneralFrame, "NicknameText"};
  ui::TextBox UniformText{GeneralFrame, "UniformText"};
  ui::TextBox OriginalTeamText{GeneralFrame, "OriginalTeamText"};
  ui::ControlArray<ui::Label> TextLabel{GeneralFrame, "TextLabel"};  // 1..6
  ui::CheckBox EnforcerCheck{GeneralFrame, "EnforcerCheck"};
  ui::ControlArray<ui::CheckBox> PositionCheck{GeneralFrame, "PositionCheck"};  // 1..5
  ui::Frame RatingsFrame{*this, "RatingsFrame"};
  ui::Frame StatsFrame{*this, "StatsFrame"};
  // The values the rating file gave the player in the generator's last run.
  ui::Label DBratingsLabel{RatingsFrame, "DBratingsLabel"};
  ui::Label NotAvailableForReplayLabel{StatsFrame, "NotAvailableForReplayLabel"};
  // The statistics' six groups.
  ui::Frame BasicFrame{StatsFrame, "BasicFrame"};
  ui::Frame OffenseFrame{StatsFrame, "OffenseFrame"};
  ui::Frame DefenseFrame{StatsFrame, "DefenseFrame"};
  ui::Frame GoalieFrame{StatsFrame, "GoalieFrame"};
  ui::Frame TimeFrame{StatsFrame, "TimeFrame"};
  ui::Frame PenaltiesFrame{StatsFrame, "PenaltiesFrame"};
  // The goalie group's copies of games, goals, assists and penalty minutes.
  ui::TextBox gGPtext{GoalieFrame, "gGPtext"};
  ui::TextBox gGtext{GoalieFrame, "gGtext"};
  ui::TextBox gAtext{GoalieFrame, "gAtext"};
  ui::TextBox gPIMtext{GoalieFrame, "gPIMtext"};
  ui::ControlArray<ui::Label> MirrorLabel{GoalieFrame, "MirrorLabel"};  // 1..4
  ui::Frame StatTypeFrame{*this, "StatTypeFrame"};
  ui::OptionButton Realopt{StatTypeFrame, "Realopt"};
  ui::OptionButton Computeropt{StatTypeFrame, "Computeropt"};
  ui::Frame SpecialFrame{*this, "SpecialFrame"};
  ui::CheckBox AllStatEditingCheck{SpecialFrame, "AllStatEditingCheck"};
  ui::Frame AdjustRealStatsFrame{*this, "AdjustRealStatsFrame"};
  ui::Label AdjustmentLabel{AdjustRealStatsFrame, "AdjustmentLabel"};
  ui::TextBox ProjectionText{AdjustRealStatsFrame, "ProjectionText"};
  ui::ControlArray<ui::CommandButton> ProjectionAdjustmentCommand{AdjustRealStatsFrame,
                                                                  "ProjectionAdjustmentCommand"};  // 0 -, 1 +
  ui::Label AdjustmentNote{AdjustRealStatsFrame, "AdjustmentNote"};
  ui::Frame Frame2{*this, "Frame2"};  // Create Stats Based On Attributes
  ui::Label GamesLabel{Frame2, "GamesLabel"};
  ui::ComboBox GameList{Frame2, "GameList"};
  ui::Label ToiLabel{Frame2, "ToiLabel"};
  ui::ComboBox ToiList{Frame2, "ToiList"};
  ui::ControlArray<ui::Label> AttributeLabel{Frame2, "AttributeLabel"};   // 0..6
  ui::ControlArray<ui::ComboBox> AttributeList{Frame2, "AttributeList"};  // 0..6
  ui::CommandButton CreateStatsCommand{Frame2, "CreateStatsCommand"};
  ui::CommandButton Command2{*this, "Command2"};  // &Save
  ui::CommandButton Command1{*this, "Command1"};  // &Cancel

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  struct NumericBox {
    const EditorEntry* entry;
    ui::TextBox* box;
  };
  league::PlayerRecord* Shown();
  void LayOut();
  void SetBox(ui::TextBox& box, const std::string& text);
  bool Edited(const ui::TextBox& box) const;
  void PlayerList_Click();
  void SwitchSet(int set);
  void Command1_Click();
  void Command2_Click();
  void AllStatEditingCheck_Click();
  void ProjectionAdjustmentCommand_Click(int index);
  void CreateStatsCommand_Click();
  // The statistics and rating boxes' texts, and writing them back as edits.
  std::map<std::string, std::string> BoxTexts() const;
  void PutBoxTexts(const std::map<std::string, std::string>& texts);
  // "" when the real set is shown with the special editing on, else the refusal.
  std::string SpecialEditingRefusal() const;

  std::deque<ui::TextBox> boxes_;
  std::deque<ui::Label> labels_;
  std::vector<NumericBox> numeric_;
  std::vector<int> rows_;  // list row -> roster slot
  // The text each box showed at the last display or save: a box still
  // holding it was not edited.
  std::vector<std::pair<const ui::TextBox*, std::string>> shownTexts_;
  int editedSlot_ = 0;
  int shownSet_ = 1;
  bool switching_ = false;
};

}  // namespace players
