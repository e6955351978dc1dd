// The league tools window QVLEAGUETOOLS: the new-season reset, the playoff
// folder's removal and the draft, coaching, photo-name and team set-up
// tools of the open league, each run by its frame's command.
#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace leaguesetup {

// Each control is a public member built with its parent and its name. Members are constructed in
// the order they are declared, so a frame has to stand above the controls that take it as their
// parent; destruction runs the other way, controls before their frame.
class QVLEAGUETOOLS : public ui::Form {
 public:
  QVLEAGUETOOLS();

  ui::Frame Frame1{*this, "Frame1"};  // Reset Statistics
  ui::CheckBox EncyclopediaCheck{Frame1, "EncyclopediaCheck"};
  ui::CheckBox ZEROCheck{Frame1, "ZEROCheck"};
  ui::CheckBox SetAllActiveCheck{Frame1, "SetAllActiveCheck"};
  ui::CheckBox InjuryCheck{Frame1, "InjuryCheck"};
  ui::CheckBox RECORDCheck{Frame1, "RECORDCheck"};
  ui::CheckBox AllTimeRecordCheck{Frame1, "AllTimeRecordCheck"};
  ui::CommandButton RESETCommand{Frame1, "RESETCommand"};
  // Form_Activate enables it for a season league whose rules mark a playoff folder as made.
  ui::CommandButton DeletePlayoffFolderCommand{Frame1, "DeletePlayoffFolderCommand"};
  // Shows the progress of the reset; Status writes it and each activation empties it.
  ui::Label Label2{Frame1, "Label2"};

  ui::Frame Frame2{*this, "Frame2"};  // Draft Tools
  ui::CheckBox ReleaseALLPlayersCheck{Frame2, "ReleaseALLPlayersCheck"};
  ui::CheckBox DeleteALLTeamsCheck{Frame2, "DeleteALLTeamsCheck"};
  ui::CommandButton Command1{Frame2, "Command1"};

  ui::Frame Frame3{*this, "Frame3"};  // Coaching Tools
  ui::CheckBox SetAllRostersToLeagueLimitCheck{Frame3, "SetAllRostersToLeagueLimitCheck"};
  ui::CheckBox ClearAlwaysActiveCheck{Frame3, "ClearAlwaysActiveCheck"};
  ui::CheckBox LoadLineSetCheck{Frame3, "LoadLineSetCheck"};
  ui::CheckBox DefaultStrategyCheck{Frame3, "DefaultStrategyCheck"};
  ui::CheckBox DefaultPlayerUsageSettingsCheck{Frame3, "DefaultPlayerUsageSettingsCheck"};
  ui::CheckBox ClearLinesCheck{Frame3, "ClearLinesCheck"};
  ui::CheckBox ComputerLinesCheck{Frame3, "ComputerLinesCheck"};
  ui::CheckBox ClearDepthCheck{Frame3, "ClearDepthCheck"};
  ui::CheckBox ComputerDepthCheck{Frame3, "ComputerDepthCheck"};
  ui::CheckBox SetStartStopCheck{Frame3, "SetStartStopCheck"};
  ui::CommandButton Command2{Frame3, "Command2"};

  ui::Frame Frame4{*this, "Frame4"};  // Player Photo Tools
  ui::CheckBox PlayerYearSuffixCheck{Frame4, "PlayerYearSuffixCheck"};
  ui::CheckBox PlayerYearPrefixCheck{Frame4, "PlayerYearPrefixCheck"};
  ui::Label PhotoTypeLabel{Frame4, "PhotoTypeLabel"};
  ui::ComboBox PhotoTypeList{Frame4, "PhotoTypeList"};
  // This box and the next three are one choice between photo formats: OnlyFormat unticks the
  // others after a mouse click, and Command3_Click refuses none or several.
  ui::CheckBox LastFirstCheck{Frame4, "LastFirstCheck"};
  ui::CheckBox FirstLastCheck{Frame4, "FirstLastCheck"};
  ui::CheckBox ComaLastFirstCheck{Frame4, "ComaLastFirstCheck"};
  ui::CheckBox ComaFirstLastCheck{Frame4, "ComaFirstLastCheck"};
  ui::Label PhotoNoteLabel{Frame4, "PhotoNoteLabel"};
  ui::CommandButton Command3{Frame4, "Command3"};

  ui::Frame Frame5{*this, "Frame5"};  // Team Setup Tools
  ui::CheckBox ClearPlayerPreviousTeamAbbreviationsCheck{Frame5, "ClearPlayerPreviousTeamAbbreviationsCheck"};
  ui::CheckBox SetTeamTypeCheck{Frame5, "SetTeamTypeCheck"};
  // Read back by index, so the entry order matters; it counts only while SetTeamTypeCheck is
  // ticked.
  ui::ComboBox TeamTypeList{Frame5, "TeamTypeList"};
  ui::CheckBox SetTeamYearCheck{Frame5, "SetTeamYearCheck"};
  // Holds the years 1900 to 2050, read back as 1900 plus the index and only while SetTeamYearCheck
  // is ticked.
  ui::ComboBox YearList{Frame5, "YearList"};
  ui::CheckBox AssignTeamNameCheck{Frame5, "AssignTeamNameCheck"};
  ui::CheckBox AssignTeamCourtGraphicCheck{Frame5, "AssignTeamCourtGraphicCheck"};
  ui::CheckBox ResetSalariesCheck{Frame5, "ResetSalariesCheck"};
  ui::CommandButton SetupToolsCommand{Frame5, "SetupToolsCommand"};

  // Sits on the form itself and not in a frame, since it closes the window for every group of
  // tools.
  ui::CommandButton EXITCommand{*this, "EXITCommand"};

  void RESETCommand_Click();
  void DeletePlayoffFolderCommand_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void SetupToolsCommand_Click();
  void EXITCommand_Click();

 protected:
  void Form_Load() override;
  // Refreshes what may have changed since the last showing, while Form_Load does the work that
  // must not be repeated.
  void Form_Activate() override;

 private:
  void Status(const std::string& text);
  void OnlyFormat(ui::CheckBox& kept);
};

// The reference holds until the window is unloaded; the next call after that builds a new one.
QVLEAGUETOOLS& LeagueToolsWindow();
// The main window's "League Tools".
void ShowLeagueTools();

}  // namespace leaguesetup
