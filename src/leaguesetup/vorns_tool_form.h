// The season-data tool window QvVornsToolForm: the maker's batch commands
// that build and correct a season's league files from the outside league's
// exports. Opened by the main window's developer button only while the
// developer folder exists; each command runs over the active league folder
// and tells its end in a message box or a report.
#pragma once

#include <functional>
#include <string>

#include "tools/seasondata/conventions.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace leaguesetup {

class QvVornsToolForm : public ui::Form {
 public:
  QvVornsToolForm();

  ui::Frame Frame1{*this, "Frame1"};  // Hidden Tools
  ui::CommandButton CORRECTSkatersCommand{Frame1, "CORRECTSkatersCommand"};
  ui::CommandButton CorrectGoaliesCommand{Frame1, "CorrectGoaliesCommand"};
  ui::CommandButton Command2{Frame1, "Command2"};
  ui::CommandButton Command3{Frame1, "Command3"};
  ui::CommandButton Command4{Frame1, "Command4"};
  ui::CommandButton ImportCorrectTOICommand{Frame1, "ImportCorrectTOICommand"};
  ui::CommandButton ImportTOIcommand{Frame1, "ImportTOIcommand"};
  ui::CommandButton Base82GamesCommand{Frame1, "Base82GamesCommand"};
  ui::CommandButton BaseNewSeasonRatingsPartiallyOnLastSeasonCommand{
      Frame1, "BaseNewSeasonRatingsPartiallyOnLastSeasonCommand"};
  ui::CommandButton AddPartialPlayerPenaltiesForFreeAgentTotalsCommand{
      Frame1, "AddPartialPlayerPenaltiesForFreeAgentTotalsCommand"};
  ui::CommandButton CreateCombinedPlayerFreeAgentsCommand{Frame1, "CreateCombinedPlayerFreeAgentsCommand"};
  ui::CommandButton CreateProjectionStarterCommand{Frame1, "CreateProjectionStarterCommand"};
  ui::CommandButton GoalieProjectionsCommand{Frame1, "GoalieProjectionsCommand"};
  ui::CommandButton VevudaReferenceCommand{Frame1, "VevudaReferenceCommand"};
  ui::CommandButton ImportAgeOnlyCommand{Frame1, "ImportAgeOnlyCommand"};
  ui::CommandButton ImportHeightWeightCommand{Frame1, "ImportHeightWeightCommand"};
  ui::CommandButton ImportFightStatsCommand{Frame1, "ImportFightStatsCommand"};
  ui::CommandButton ImportCollegePlayersCommand{Frame1, "ImportCollegePlayersCommand"};
  ui::CommandButton ImportProjectionScheduleCommand{Frame1, "ImportProjectionScheduleCommand"};
  ui::CommandButton PossibleBadLineupPlayersCommand{Frame1, "PossibleBadLineupPlayersCommand"};
  ui::CommandButton YorlImportCommand{Frame1, "YorlImportCommand"};
  ui::CommandButton YorlImportBCommand{Frame1, "YorlImportBCommand"};
  ui::CommandButton ImportPenaltyStatsCommand{Frame1, "ImportPenaltyStatsCommand"};
  ui::CommandButton ImportSchedulesCommand{Frame1, "ImportSchedulesCommand"};
  ui::CommandButton ImportSpecialStatsCommand{Frame1, "ImportSpecialStatsCommand"};
  ui::CommandButton DisplayTestAreaCommand{Frame1, "DisplayTestAreaCommand"};
  ui::CommandButton ExitCommand{Frame1, "ExitCommand"};

  void CORRECTSkatersCommand_Click();
  void CorrectGoaliesCommand_Click();
  void Base82GamesCommand_Click();
  void CreateProjectionStarterCommand_Click();
  void VevudaReferenceCommand_Click();
  void DisplayTestAreaCommand_Click();
  void ExitCommand_Click();

 private:
  // Runs a command over the active league folder: its message box, its
  // report through the router, or the message it stopped with.
  // Whose mouse pointer shows the hourglass while a command runs.
  enum class Busy { ToolWindow, MainWindow, None };
  // How a stop is told: "Nothing Was Changed" with the exclamation icon, or
  // a plain OK box whose title is its text.
  enum class Stop { Told, Plain };
  void Run(const std::function<tools::CommandResult(const std::filesystem::path&)>& command,
           Busy busy = Busy::ToolWindow, Stop stopBox = Stop::Told);
  void SetBusyPointer(Busy busy, int pointer);
};

// Builds the projection league in the data root's seasons folder and makes
// it the active league (its news to be made afresh), whatever league is open
// (the argument, the open league's folder, is not used). A projection folder
// whose path the setup cannot hold is refused before anything is built.
tools::CommandResult CreateProjectionLeague(const std::filesystem::path& openLeague);

QvVornsToolForm& VornsToolWindow();
void ShowVornsTools();

// The ice display test area, shown modally (the game screen's module
// provides it at start-up).
void SetDisplayTestArea(std::function<void()> show);
// Rebuilds the active-player list from the players file (the main window's
// module provides it at start-up): run after every command, so the other
// windows never show the records a command replaced.
void SetActivePlayerListRebuild(std::function<void()> rebuild);
// Sets the main window's caption (its module provides it at start-up): the
// college import shows its progress there.
void SetMainWindowCaption(std::function<void(const std::string&)> set);
// Sets the main window's mouse pointer (its module provides it at
// start-up): the commands that show their busy cursor there.
void SetMainWindowPointer(std::function<void(int)> set);

}  // namespace leaguesetup
