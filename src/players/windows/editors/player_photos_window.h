// The player photos window QVPHOTOS: photo files of the photo folder given
// to the players of the roster window's team, one at a time or all at once,
// suggestions by name, default names by a pattern, and the selected
// player's nickname and uniform number. It changes the records in memory
// only; the roster window saves the team.
#pragma once

#include <string>
#include <vector>

#include "league/player_record.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace players {

enum class PhotoPattern { FirstLast, LastFirst, CommaFirstLast, CommaLastFirst };
struct PhotoNameRule {
  PhotoPattern pattern = PhotoPattern::FirstLast;
  bool yearPrefix = false, yearSuffix = false;
  std::string customSuffix;  // replaces the year decoration when not empty
  std::string extension = "jpg";
};
// The default photo name of a player: "1957-Smith,John-1957.bmp"; cut to the
// 25 characters of PhotoFile as the record stores it.
std::string DefaultPhotoName(const PhotoNameRule& rule, const std::string& first, const std::string& last, int year);
// The name with its decoration, before the extension and the field's cut.
std::string DecoratedPhotoName(const PhotoNameRule& rule, const std::string& first, const std::string& last,
                               int year);
// The example the question shows: John Smith of 1957, decorated, with "."
// and the extension, whole.
std::string PhotoNameExample(const PhotoNameRule& rule);
// The uniform number a box stores: its leading number in shortest form, cut
// to 2 characters ("07" -> "7", "123" -> "12", letters -> "0"); "" for "".
std::string UniformBoxNumber(const std::string& text);
// The column (1..3) of place k of count photos.
int PhotoColumn(int k, int count);
// A nickname as stored: one quote at each end; "" for a blank box.
std::string QuotedNickname(const std::string& text);

class QVPHOTOS : public ui::Form {
 public:
  QVPHOTOS();

  ui::Label TeamLabel{*this, "TeamLabel"};
  ui::Label FolderLabel{*this, "FolderLabel"};
  ui::ListBox PlayerList{*this, "PlayerList"};
  ui::Label PlayerLabel{*this, "PlayerLabel"};
  ui::Label FileNameLabel{*this, "FileNameLabel"};
  ui::Frame CurrentFrame{*this, "CurrentFrame"};
  ui::Image LOGOImage{CurrentFrame, "LOGOImage"};
  ui::Label Label1{CurrentFrame, "Label1"};
  ui::Label AllLabel{*this, "AllLabel"};
  ui::ControlArray<ui::ListBox> PhotoList{*this, "PhotoList"};  // 1..3
  ui::Label SuggestedLabel{*this, "SuggestedLabel"};
  ui::ListBox SuggestedList{*this, "SuggestedList"};
  ui::Image AVAILImage{*this, "AVAILImage"};
  ui::CommandButton USECommand{*this, "USECommand"};
  ui::CommandButton AssignAllCommand{*this, "AssignAllCommand"};
  ui::CommandButton DeleteCommand{*this, "DeleteCommand"};
  ui::CommandButton DELETEALLCommand{*this, "DELETEALLCommand"};
  ui::Label NicknameLabel{*this, "NicknameLabel"};
  ui::TextBox NicknameText{*this, "NicknameText"};
  ui::Label UniformLabel{*this, "UniformLabel"};
  ui::TextBox UniformText{*this, "UniformText"};
  ui::Frame ResetFrame{*this, "ResetFrame"};
  ui::CheckBox FirstLastCheck{ResetFrame, "FirstLastCheck"};
  ui::CheckBox LastFirstCheck{ResetFrame, "LastFirstCheck"};
  ui::CheckBox ComaFirstLastCheck{ResetFrame, "ComaFirstLastCheck"};
  ui::CheckBox ComaLastFirstCheck{ResetFrame, "ComaLastFirstCheck"};
  ui::CheckBox PlayerYearPrefixCheck{ResetFrame, "PlayerYearPrefixCheck"};
  ui::CheckBox PlayerYearSuffixCheck{ResetFrame, "PlayerYearSuffixCheck"};
  ui::Label CustomSuffixLabel{ResetFrame, "CustomSuffixLabel"};
  ui::TextBox CustomSuffixText{ResetFrame, "CustomSuffixText"};
  ui::Label PhotoTypeLabel{ResetFrame, "PhotoTypeLabel"};
  ui::ComboBox PhotoTypeList{ResetFrame, "PhotoTypeList"};
  ui::CommandButton DefaultPhotoCommand{ResetFrame, "DefaultPhotoCommand"};
  ui::Label PleaseWaitLabel{*this, "PleaseWaitLabel"};
  ui::CommandButton Command1{*this, "Command1"};

  int CurrentSlot() const { return current_; }
  const std::string& ChosenPhoto() const { return chosen_; }

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void LayOut();
  league::PlayerRecord* Current();
  bool ShowPhoto(ui::Image& image, const std::string& name);
  void PlayerList_Click();
  void PhotoChosen(const std::string& name);
  void USECommand_Click();
  void AssignAllCommand_Click();
  void DeleteCommand_Click();
  void DELETEALLCommand_Click();
  void DefaultPhotoCommand_Click();
  void NicknameText_Change();
  void UniformText_Change();

  std::vector<int> listed_;
  std::vector<std::string> photos_;
  std::string chosen_;
  int current_ = 0;
  bool filling_ = false;
};

}  // namespace players
