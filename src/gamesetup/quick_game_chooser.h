// The quick-game chooser QVGameTeams2008: the two teams of an exhibition
// (from any league folder), scenario or unscheduled league game, the game's
// date and a scenario's starting situation. Browsing another folder reads
// its teams into the chooser's own lists; the open league's team table is
// never replaced.
#pragma once

#include <string>
#include <vector>

#include "league/team_file.h"
#include "reports/save_dialogs.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace gamesetup {

// The teams in use of a league folder's teams file, read without creating
// anything: (team number, record), sorted by the stored city text.
std::vector<std::pair<int, league::TeamRecord>> FolderTeams(const std::string& folder);
// The roster preview lines of the team loaded in team slot `side`, its
// players in roster-slot order.
std::vector<std::string> RosterPreview(int side, int team);
// "10+" above 100, else the rating in tenths with one decimal.
std::string GoalieRatingText(int rating);

class QVGameTeams2008 : public ui::Form {
 public:
  QVGameTeams2008();

  ui::Frame Frame1{*this, "Frame1"};
  ui::Frame Frame3{*this, "Frame3"};
  std::vector<reports::FolderList*> TeamDir{nullptr, nullptr, nullptr};  // 1, 2
  std::vector<ui::ListBox*> TeamList{nullptr, nullptr, nullptr};
  std::vector<ui::Label*> TeamLabel{nullptr, nullptr, nullptr};
  std::vector<ui::Label*> TeamRosterPicture{nullptr, nullptr, nullptr};
  ui::MonthView MonthView{*this, "MonthView"};
  ui::Frame ScenarioFrame{*this, "ScenarioFrame"};
  ui::ComboBox ScenarioPeriodList{ScenarioFrame, "ScenarioPeriodList"};
  ui::TextBox ScenarioMinutesText{ScenarioFrame, "ScenarioMinutesText"};
  ui::TextBox ScenarioSecondsText{ScenarioFrame, "ScenarioSecondsText"};
  ui::ControlArray<ui::TextBox> ScenarioPointsText{ScenarioFrame, "ScenarioPointsText"};
  ui::ControlArray<ui::Label> ScenarioPointsLabel{ScenarioFrame, "ScenarioPointsLabel"};
  ui::ComboBox ScenarioSituationList{ScenarioFrame, "ScenarioSituationList"};
  // Over the folder lists in a league game: its teams are the league's.
  ui::PictureBox LeagueGamePicture{*this, "LeagueGamePicture"};
  ui::Label LeagueGameLabel{LeagueGamePicture, "LeagueGameLabel"};
  ui::Label LeagueGameNoteLabel{LeagueGamePicture, "LeagueGameNoteLabel"};
  ui::CommandButton PlayCommand{*this, "PlayCommand"};
  ui::CommandButton CancelCommand{*this, "CancelCommand"};

  // Team number behind each list position (from 0) of each side.
  std::vector<int> TeamIndex[3];

  void ListFolderTeams(int side);
  void TeamList_Click(int side);
  void ReadCalendarDate();
  void PlayCommand_Click();
  void CancelCommand_Click();
  // "" when the scenario boxes hold a situation the game can start from.
  std::string CheckScenario() const;

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  // The scenario's situation on the prepared game (Play, before the options).
  void SetUpScenario();
  // After the options window: the game played without display, or shown on
  // the game screen.
  void StartChosenGame();
  // A game that could not be started or finished: no game in progress.
  void AbandonGame();
  void FillSideTeamList(int side, const std::string& folder);
  // The folder a side's teams are read from: the open league's folder as
  // it is named when the list shows it.
  std::string SideFolder(int side) const;
  void ResetSide(int side);
  std::vector<std::unique_ptr<ui::Control>> own_;
};

QVGameTeams2008& ChooserWindow();
// Whether the chooser stands on the screen (never made just to ask).
bool ChooserWindowShown();
void ShowChooser();

}  // namespace gamesetup
