// The card's two small dialogs on the shown player of a loaded team: the
// injury reset (return date and suspension) and the base year. Each edits
// only the record it is given, and only on Save or a double-click.
#pragma once

#include "league/player_record.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace players {

class QvInjuryReset : public ui::Form {
 public:
  QvInjuryReset();
  // The player the next showing works on.
  void UsePlayer(league::PlayerRecord* player) { player_ = player; }

  ui::Label SuspensionLabel{*this, "SuspensionLabel"};
  ui::TextBox SuspensionText{*this, "SuspensionText"};
  ui::Label MonthLabel{*this, "MonthLabel"};
  ui::ListBox ReturnMonthList{*this, "ReturnMonthList"};
  ui::Label DayLabel{*this, "DayLabel"};
  ui::ListBox ReturnDayList{*this, "ReturnDayList"};
  ui::CommandButton SaveCommand{*this, "SaveCommand"};
  ui::CommandButton CancelCommand{*this, "CancelCommand"};

  void SaveCommand_Click();
  void CancelCommand_Click() { Hide(); }

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  league::PlayerRecord* player_ = nullptr;
};

class QVPlayerBaseYear : public ui::Form {
 public:
  QVPlayerBaseYear();
  void UsePlayer(league::PlayerRecord* player) { player_ = player; }

  ui::ListBox YearList{*this, "YearList"};
  ui::Label Label1{*this, "Label1"};
  ui::CommandButton Command1{*this, "Command1"};

  void YearList_DblClick();

 protected:
  void Form_Load() override;

 private:
  league::PlayerRecord* player_ = nullptr;
};

}  // namespace players

namespace players {

// The image search for a player's photo: the search engine's (SearchEngine)
// "/search?q=" with the percent-encoded " First Last hockey Images".
std::string PhotoSearchAddress(const league::PlayerRecord& p);

class QvPlayerPhotoAssignment : public ui::Form {
 public:
  QvPlayerPhotoAssignment();
  // The player and the picture the card shows for him; the card's pointer
  // waits while the web image search is being opened.
  void UsePlayer(league::PlayerRecord* player, const std::string& shownPicture, ui::Form* card = nullptr) {
    player_ = player;
    shownPicture_ = shownPicture;
    card_ = card;
  }

  ui::Label Label1{*this, "Label1"};
  ui::Image CurrentImage{*this, "CurrentImage"};
  ui::FileList File1{*this, "File1"};
  ui::Image TempImage{*this, "TempImage"};
  ui::CommandButton AssignCommand{*this, "AssignCommand"};
  ui::CommandButton DeleteCommand{*this, "DeleteCommand"};
  ui::CommandButton InternetCommand{*this, "InternetCommand"};
  ui::CommandButton ExitCommand{*this, "ExitCommand"};

  void File1_Click();
  void AssignCommand_Click();
  void DeleteCommand_Click();
  void InternetCommand_Click();
  const std::string& ChosenFile() const { return chosenFile_; }

 protected:
  void Form_Activate() override;

 private:
  league::PlayerRecord* player_ = nullptr;
  ui::Form* card_ = nullptr;
  std::string shownPicture_;
  std::string chosenFile_ = "Blank.jpg";
  long chosenLength_ = 0;
};

}  // namespace players
