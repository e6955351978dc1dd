// The game export window QVEXPORTGAMES ("Export Games") and the game import
// window QVIMPORTGAMES ("Import Games").
#pragma once

#include <string>
#include <vector>

#include "reports/save_dialogs.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace exchange {

// Window that offers the league's played games for export. MarkedGames returns what
// WriteExportFile takes: results record numbers in list order, so the marked rows' order from top
// to bottom becomes the order of the games in the file.
class QVEXPORTGAMES : public ui::Form {
 public:
  QVEXPORTGAMES();

  ui::Grid GameGrid{*this, "GameGrid"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label5{*this, "Label5"};
  ui::TextBox MyNameText{*this, "MyNameText"};
  ui::Label Label2{*this, "Label2"};
  ui::TextBox ExportText{*this, "ExportText"};
  ui::Label Label3{*this, "Label3"};
  // Must stay declared before the label, folder list and three buttons below it: members are
  // constructed in declaration order, and those controls take Frame1 as their parent when they are
  // built.
  ui::Frame Frame1{*this, "Frame1"};
  ui::Label FolderLabel{Frame1, "FolderLabel"};
  reports::FolderList Dir1{Frame1, "Dir1"};
  ui::CommandButton LookInDownloadsFolderCommand{Frame1, "LookInDownloadsFolderCommand"};
  ui::CommandButton LookInLeagueFolderFolderCommand{Frame1, "LookInLeagueFolderFolderCommand"};
  ui::CommandButton LookInGameCommand{Frame1, "LookInGameCommand"};
  // Of the four numbered buttons, only Command3 has a click method declared in this class.
  ui::CommandButton Command1{*this, "Command1"};
  ui::CommandButton Command2{*this, "Command2"};
  ui::CommandButton Command3{*this, "Command3"};
  ui::CommandButton Command4{*this, "Command4"};
  ui::Label Label4{*this, "Label4"};

  void DisplayGames();
  void SetExportName();
  void GameGrid_Click();
  void Command3_Click();
  // Results record numbers of the marked rows, top to bottom.
  std::vector<int> MarkedGames() const;

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  std::vector<int> rowGame_;  // results record number of each grid row (from 1)
  bool filling_ = false;      // the name box filled by code is no edit
  std::vector<char> marks_;
};

// Window that lists export files found in a folder. ImportGameFiles takes full paths, while
// ExportFilesIn gives bare names, so the folder has to be joined to a name before the import.
class QVIMPORTGAMES : public ui::Form {
 public:
  QVIMPORTGAMES();

  // Declared ahead of its child controls for the same reason as in the export window: they are
  // constructed with a reference to it.
  ui::Frame Frame1{*this, "Frame1"};
  ui::Label FolderLabel{Frame1, "FolderLabel"};
  reports::FolderList Dir1{Frame1, "Dir1"};
  ui::CommandButton LookInDownloadsFolderCommand{Frame1, "LookInDownloadsFolderCommand"};
  ui::CommandButton LookInGameCommand{Frame1, "LookInGameCommand"};
  ui::CommandButton LookInLeagueFolderFolderCommand{Frame1, "LookInLeagueFolderFolderCommand"};
  ui::Grid ImportGrid{*this, "ImportGrid"};
  ui::CommandButton Command2{*this, "Command2"};
  ui::CommandButton Command1{*this, "Command1"};

  void DisplayImportGrid();
  void ImportGrid_Click();
  void Command2_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  std::vector<std::string> files_;
  std::vector<char> marks_;
};

void ShowExportGames();
void ShowImportGames();

}  // namespace exchange
