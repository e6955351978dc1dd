// The league-folder windows of the main window: season installation
// QVINSTALLFORM, saved-game choices QVRESUMECHOICES, the copy of the league
// QVCOPYDATABASE, folder deletion QvDeleteLeagueFolders and the blank league
// QVCREATEBLANKLEAGUE.
#pragma once

#include <filesystem>
#include <string>

#include "reports/save_dialogs.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace leaguesetup {

// Installs a season from an archive. Dir1, the drive list and both archive lists follow folder_,
// which ShowFolder alone changes; the highlighted archive proposes the target name in
// NewFolderText.
class QVINSTALLFORM : public ui::Form {
 public:
  QVINSTALLFORM();

  ui::Frame Frame1{*this, "Frame1"};
  ui::CommandButton LookInGameCommand{Frame1, "LookInGameCommand"};
  ui::CommandButton LookInDownloadsFolderCommand{Frame1, "LookInDownloadsFolderCommand"};
  ui::CommandButton LookInSeasonFolderCommand{Frame1, "LookInSeasonFolderCommand"};
  ui::Label Label3{*this, "Label3"};
  reports::DriveList Drive1{*this, "Drive1"};
  ui::Label DirLabel{*this, "DirLabel"};  // the folder Dir1 shows
  ui::ListBox Dir1{*this, "Dir1"};        // its sub-folders; a double-click opens one
  // Invisible; holds all archive names of the folder, as the source from which ZipFileList is
  // filtered.
  ui::FileList HiddenZipFileList{*this, "HiddenZipFileList"};
  ui::Label Label2{*this, "Label2"};
  // The archives on offer. Its highlighted row, joined with folder_, is what gets installed.
  ui::ListBox ZipFileList{*this, "ZipFileList"};
  ui::CheckBox ZipDisplayAllZipFilesCheck{*this, "ZipDisplayAllZipFilesCheck"};
  ui::Label Label1{*this, "Label1"};
  // Shows the seasons folder, followed by the proposed name once an archive is clicked.
  ui::Label GameDirLabel{*this, "GameDirLabel"};
  // The name of the folder to install into. Each edit goes through the folder-name rule.
  ui::TextBox NewFolderText{*this, "NewFolderText"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::CommandButton Command2{*this, "Command2"};

  // Rebuilds the offered archives from HiddenZipFileList.
  void BuildZipFileList();
  // Shows a folder in Dir1 and its archives.
  void ShowFolder(const std::string& folder);
  const std::string& Folder() const { return folder_; }
  void Command1_Click();
  void Command2_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  // The folder on show, the base for the rows of Dir1 and ZipFileList. Empty until the first
  // folder has been shown, and changed only for a folder that exists.
  std::string folder_;
};

// Lists the saved games of the league folder. A double-click puts the chosen name into the program
// state and hides the window; a right click offers to delete a file.
class QVRESUMECHOICES : public ui::Form {
 public:
  QVRESUMECHOICES();
  ui::FileList File1{*this, "File1"};
  ui::Label Label1{*this, "Label1"};
  ui::CommandButton CancelCommand{*this, "CancelCommand"};
  ui::CommandButton ClearCommand{*this, "ClearCommand"};

 protected:
  void Form_Activate() override;

 private:
  // Reads the league folder again; needed after each deletion, because the list does not follow
  // the disk by itself here.
  void Reread();
  void File1_MouseDown(int button);
  void ClearCommand_Click();
};

// Copies the current league to a folder typed by the user. It keeps no state of its own: both
// paths are set anew at each activation.
class QVCOPYDATABASE : public ui::Form {
 public:
  QVCOPYDATABASE();
  ui::Label Label4{*this, "Label4"};
  ui::Label Label3{*this, "Label3"};
  // The current league's path, shown only; the copy is not told this text.
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  // The target path. After an attempt that gets past the existing-folder test it is shown with a
  // closing separator.
  ui::TextBox Text1{*this, "Text1"};
  ui::CommandButton Command2{*this, "Command2"};
  ui::CommandButton Command1{*this, "Command1"};
  void Command2_Click();

 protected:
  void Form_Activate() override;
};

// Browses folders and deletes the open one after two confirmations. The highlighted row of Dir1
// matters only for a double-click.
class QvDeleteLeagueFolders : public ui::Form {
 public:
  QvDeleteLeagueFolders();
  ui::Label DirLabel{*this, "DirLabel"};
  ui::ListBox Dir1{*this, "Dir1"};  // the sub-folders of the open folder
  ui::CommandButton DeleteCommand{*this, "DeleteCommand"};
  ui::CommandButton ExitCommand{*this, "ExitCommand"};
  void DeleteCommand_Click();

 protected:
  void Form_Activate() override;

 private:
  void ShowFolder(const std::filesystem::path& folder);
  // The folder to be deleted, the same one DirLabel shows. Change it through ShowFolder, or the
  // label would name another folder than the one removed.
  std::filesystem::path open_;
};

// Creates a league with empty teams. The two count lists start with "None" at index 0, so an index
// is the count itself.
class QVCREATEBLANKLEAGUE : public ui::Form {
 public:
  QVCREATEBLANKLEAGUE();
  ui::Label Label1{*this, "Label1"};
  ui::Label FolderLabel{*this, "FolderLabel"};
  ui::TextBox BlankFolderText{*this, "BlankFolderText"};
  ui::Label YearLabel{*this, "YearLabel"};
  ui::ComboBox TeamYearList{*this, "TeamYearList"};
  ui::Frame NewFolderOptionsFrame{*this, "NewFolderOptionsFrame"};
  ui::Label DivisionsLabel{NewFolderOptionsFrame, "DivisionsLabel"};
  ui::ComboBox CreateDivisionsList{NewFolderOptionsFrame, "CreateDivisionsList"};
  ui::Label TeamsLabel{NewFolderOptionsFrame, "TeamsLabel"};
  ui::ComboBox CreateTeamsPerDivisionList{NewFolderOptionsFrame, "CreateTeamsPerDivisionList"};
  ui::CommandButton Command2{*this, "Command2"};
  ui::CommandButton Command1{*this, "Command1"};
  void Command2_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
};

// Gathers the options for a draft league: a folder name and year, teams that are absent, imported
// or created, and players that are absent or imported.
class QvCreateNewDraftLeagueForm : public ui::Form {
 public:
  QvCreateNewDraftLeagueForm();
  ui::Frame FolderFrame{*this, "FolderFrame"};  // League Folder
  ui::Label FolderNameLabel{FolderFrame, "FolderNameLabel"};
  // A text box in spite of its name: it takes the name of the new folder and is emptied at each
  // activation.
  ui::TextBox LeagueFolderLabel{FolderFrame, "LeagueFolderLabel"};
  ui::Label YearLabel{FolderFrame, "YearLabel"};
  // Its text is read, not its index, so it must hold a whole number; anything else is turned into
  // a year that is refused.
  ui::ComboBox YearList{FolderFrame, "YearList"};
  ui::CommandButton CreateCommand{FolderFrame, "CreateCommand"};
  ui::CommandButton CancelCommand{FolderFrame, "CancelCommand"};
  ui::Frame TeamFrame{*this, "TeamFrame"};  // Teams Names
  ui::OptionButton TeamOption0{TeamFrame, "TeamOption0"};
  ui::OptionButton TeamOption1{TeamFrame, "TeamOption1"};
  ui::OptionButton TeamOption2{TeamFrame, "TeamOption2"};
  // Row 0 is a line of dashes for no choice; the season folders follow and are listed again at
  // each activation. PlayerFolderList is filled in the same way.
  ui::ComboBox TeamFolderList{TeamFrame, "TeamFolderList"};
  ui::Frame NewTeamsFrame{TeamFrame, "NewTeamsFrame"};
  ui::Label DivisionsLabel{NewTeamsFrame, "DivisionsLabel"};
  // Starts at one division, so the count is the index plus one, unlike the lists of the blank
  // league window.
  ui::ComboBox DivisionsList{NewTeamsFrame, "DivisionsList"};
  ui::Label TeamsLabel{NewTeamsFrame, "TeamsLabel"};
  ui::ComboBox TeamsList{NewTeamsFrame, "TeamsList"};
  ui::Frame PlayerFrame{*this, "PlayerFrame"};  // Players
  ui::OptionButton PlayerOptions0{PlayerFrame, "PlayerOptions0"};
  ui::OptionButton PlayerOptions1{PlayerFrame, "PlayerOptions1"};
  ui::ComboBox PlayerFolderList{PlayerFrame, "PlayerFolderList"};
  void CreateCommand_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
};

// Builds a new league from an original one and a source of new data. Each of its three frames
// pairs a path box with a folder list; the boxes are what the work uses, and the lists only help
// to fill them.
class QvModelLeague : public ui::Form {
 public:
  QvModelLeague();
  ui::Frame OldFrame{*this, "OldFrame"};  // Original League Folder
  ui::TextBox OldText{OldFrame, "OldText"};
  ui::ListBox OldDir{OldFrame, "OldDir"};
  ui::Frame FromFrame{*this, "FromFrame"};  // Use New Data From
  ui::TextBox SourceText{FromFrame, "SourceText"};
  ui::ListBox FromDir{FromFrame, "FromDir"};
  ui::Frame NewFrame{*this, "NewFrame"};  // New League Folder
  ui::TextBox NewText{NewFrame, "NewText"};
  ui::ListBox NewDir{NewFrame, "NewDir"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::CommandButton CancelCommand{*this, "CancelCommand"};
  void Command1_Click();

 protected:
  void Form_Activate() override;

 private:
  // Each frame's folder list shows the folder it has open; opening another
  // one puts its path in the frame's box.
  void OpenFolder(ui::ListBox& list, std::filesystem::path& open, ui::TextBox& text, const std::filesystem::path& folder);
  // The folder each list has open, empty before the first showing. They outlast a Hide, which is
  // how Form_Activate tells a first showing from a later one.
  std::filesystem::path oldOpen_, fromOpen_, newOpen_;
};

// The main window's links.
void ShowInstallForm();
void ShowResumeChoices();
void ShowCopyDatabase();
void ShowDeleteLeagueFolders();
void ShowCreateBlankLeague();
void ShowCreateNewDraftLeague();
void ShowModelLeague();

}  // namespace leaguesetup
