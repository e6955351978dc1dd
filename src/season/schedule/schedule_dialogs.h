// The schedule window's dialogs: the schedule name window, the computer
// generator window, the CSV import window and the CSV export dialog.
#pragma once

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
  ui::CommandButton GENERATECommand{*this, "GENERATECommand"};
  ui::CommandButton Command1{*this, "Command1"};

  void GENERATECommand_Click();
  void Command1_Click();
  // Generates from the boxes and stores the schedule, all passes in one go;
  // a failed check shows its message and leaves the window open.
  void COMPUTERGENERATESCHEDULE();

 protected:
  void Form_Load() override;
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
