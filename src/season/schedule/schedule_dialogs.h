// The schedule window's dialogs: the schedule name window, the computer
// generator window, the CSV import window and the CSV export dialog.
#pragma once

#include <memory>
#include <vector>

#include "reports/save_dialogs.h"
#include "season/schedule/schedule_csv.h"
#include "season/schedule/schedule_generator.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace season {

// The longest schedule file name the rules record holds.
inline constexpr std::size_t ScheduleNameLength = 30;
// "" when name (without ".skd") makes a plain schedule file name that fits
// the rules record, else the message.
std::string CheckScheduleName(const std::string& name);

class QVNEWSCHEDULE : public ui::Form {
 public:
  QVNEWSCHEDULE();
  ui::Label Label1{*this, "Label1"};
  ui::TextBox Text1{*this, "Text1"};
  ui::Label Label2{*this, "Label2"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::CommandButton Command2{*this, "Command2"};
  void Command1_Click();
  void Command2_Click();
};
QVNEWSCHEDULE& NewScheduleWindow();

class QVCOMPUTERSCHEDULE : public ui::Form {
 public:
  QVCOMPUTERSCHEDULE();
  ui::Frame Frame1{*this, "Frame1"};
  ui::Label Label1{Frame1, "Label1"};
  ui::ComboBox MonthList{Frame1, "MonthList"};
  ui::ComboBox DayList{Frame1, "DayList"};
  ui::Label Label3{Frame1, "Label3"};
  ui::TextBox GAMETEXT{Frame1, "GAMETEXT"};
  ui::Label Label5{Frame1, "Label5"};
  ui::TextBox DIVISIONTEXT{Frame1, "DIVISIONTEXT"};
  ui::Label ProgressLabel{Frame1, "ProgressLabel"};
  ui::CommandButton GENERATECommand{*this, "GENERATECommand"};
  ui::CommandButton Command1{*this, "Command1"};
  // Runs the generation one pass a tick, so the window stays live.
  ui::Timer StepTimer{*this, "StepTimer"};

  void GENERATECommand_Click();
  void Command1_Click();
  // Starts a generation from the boxes; false after a check message.
  bool COMPUTERGENERATESCHEDULE();
  void StepTimer_Timer();
  bool Generating() const { return generator_ != nullptr; }

 protected:
  void Form_Load() override;

 private:
  void Finish();
  std::unique_ptr<ScheduleGenerator> generator_;
};
QVCOMPUTERSCHEDULE& GeneratorWindow();

class QvImportCsvSchedule : public ui::Form {
 public:
  QvImportCsvSchedule();
  reports::DriveList Drive1{*this, "Drive1"};
  reports::FolderList Dir1{*this, "Dir1"};
  ui::FileList File1{*this, "File1"};
  ui::CommandButton ImportCommand{*this, "ImportCommand"};
  ui::CommandButton SaveCommand{*this, "SaveCommand"};
  ui::CommandButton CancelCommand{*this, "CancelCommand"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label4{*this, "Label4"};
  ui::Label Label3{*this, "Label3"};
  void Drive1_Change();
  void Dir1_Change();
  void ImportCommand_Click();
};
QvImportCsvSchedule& ImportWindow();

}  // namespace season
