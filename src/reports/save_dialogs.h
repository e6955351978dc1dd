// The shared save-file dialog QvVornSaveFile ("Choose file name and
// location."), the file-exists dialog QVDISKCHOICE ("File already exits")
// and the grid export QvCsv ("Export To CSV File"). The dialogs answer
// through SaveFiles(); the callers write the files.
#pragma once

#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace reports {

struct SaveFileProtocol {
  std::string SaveFileExtension;  // ".txt", ".htm": set by the caller
  std::string SaveFileFolder;     // the folder chosen; empty after Cancel
  std::string SaveFileName;       // the name typed with the extension; empty after Cancel
  std::string DiskChoice;         // "OUTPUT", "APPEND" or "CANCEL"
};
SaveFileProtocol& SaveFiles();

// A typed name is taken as typed (a folder part too, which the chosen
// folder's own folders take); only a name holding a null character is not:
// the file system would stop at it and write another file.
bool TypedNameFits(const std::string& name);

// The folder list shared by the dialogs: ".." and the sub-folders of the
// folder shown; a double click opens one.
class FolderList : public ui::ListBox {
 public:
  using ui::ListBox::ListBox;
  const std::string& Folder() const { return folder_; }
  void SetFolder(const std::string& folder);
  // Opens the entry (".." goes up).
  void OpenEntry(int index);
  ui::Event<> FolderChange;

 private:
  std::string folder_;
};

// The drive list: the roots of this machine's file systems the user can
// reach ("/", the home folder and mounted media); the entry chosen is the
// folder a folder list moves to.
class DriveList : public ui::ComboBox {
 public:
  DriveList(ui::Form& form, std::string name);
  // The entry holding folder (the longest root it lies under) is selected.
  void SetDrive(const std::string& folder);
  // The entry holding folder, -1 with none.
  int DriveOf(const std::string& folder) const;
  // The selected root, "" with none.
  std::string Drive() const { return Text(); }

 private:
  void Fill();
};

class QvVornSaveFile : public ui::Form {
 public:
  QvVornSaveFile();
  DriveList Drive1{*this, "Drive1"};
  ui::Label FolderLabel{*this, "FolderLabel"};
  FolderList Dir1{*this, "Dir1"};
  ui::FileList File1{*this, "File1"};
  ui::TextBox FileNameText{*this, "FileNameText"};
  ui::Label FileNameExtLabel{*this, "FileNameExtLabel"};
  ui::CommandButton SaveCommand{*this, "SaveCommand"};
  ui::CommandButton CancelCommand{*this, "CancelCommand"};

  void SaveCommand_Click();
  void CancelCommand_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

class QVDISKCHOICE : public ui::Form {
 public:
  QVDISKCHOICE();
  ui::Label Label1{*this, "Label1"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::CommandButton Command2{*this, "Command2"};
  ui::CommandButton Command3{*this, "Command3"};

 protected:
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void Answer(const std::string& choice);
};

class QvCsv : public ui::Form {
 public:
  QvCsv();
  ui::Grid Grid{*this, "Grid"};
  DriveList Drive1{*this, "Drive1"};
  ui::Label FolderLabel{*this, "FolderLabel"};
  FolderList Dir1{*this, "Dir1"};
  ui::FileList File1{*this, "File1"};
  ui::TextBox FileNameText{*this, "FileNameText"};
  ui::Label FileNameExtLabel{*this, "FileNameExtLabel"};
  ui::CommandButton SaveCommand{*this, "SaveCommand"};
  ui::CommandButton CancelCommand{*this, "CancelCommand"};

  void SaveCommand_Click();
  void CancelCommand_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
};

QvVornSaveFile& SaveFileForm();
QVDISKCHOICE& DiskChoiceForm();
QvCsv& CsvForm();

// Shows the save-file dialog for the extension: the chosen path, "" when
// cancelled.
std::string AskSaveFilePath(const std::string& extension);
// Whether to write path: "OUTPUT" for a missing file or one of fewer than 20
// bytes, else the file-exists dialog's answer.
std::string AskDiskChoice(const std::string& path, bool beep);

// The lines of the grid's CSV file: every visible column (width above 0) its
// trimmed cell, never quoted, followed by "," unless it is the grid's last
// column; the heading gets one more "," after each of columns 0 to 4 whose
// row-1 cell holds a comma. A text cell beginning with =, +, - or @ gets a
// leading apostrophe (a number such as "-3" stays a number); cells below a
// heading beginning "VAL" or "SAL" are written as whole numbers.
std::vector<std::string> CsvLines(const ui::Grid& grid);

}  // namespace reports
