// The upcoming-game preview QvUpcomingGamePreview, "Game Preview": the two
// teams of a scheduled game with their records and logos, the arena and
// the date, and the choice to play the game now. The main window shows it
// for the game in SelectedGame and reads PreviewPlayChoice afterwards
// (1 after "Play Now!", 0 after "Cancel" or the close box).
#pragma once

#include <functional>
#include <string>

#include "league/team_file.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace gamescreen {

// What the preview takes from the main window.
struct PreviewHooks {
  std::string Background;                  // the main window's leader picture
  std::function<std::string()> GameDate;   // the date as its grid of upcoming games shows it
};
PreviewHooks& PreviewLinks();

// A side's line: the city, and outside exhibitions, once the team has a
// decision, its record "30-20-5" (overtime losses or ties as the rules count).
std::string PreviewTeamText(const league::TeamRecord& team, bool exhibition, bool overtimeLosses);

class QvUpcomingGamePreview : public ui::Form {
 public:
  QvUpcomingGamePreview();

  ui::ControlArray<ui::Label> TeamLabel{*this, "TeamLabel"};
  ui::ControlArray<ui::Image> TeamImage{*this, "TeamImage"};
  ui::Label VersusLabel{*this, "VersusLabel"};
  ui::Label ArenaLabel{*this, "ArenaLabel"};
  ui::Label GameDateLabel{*this, "GameDateLabel"};
  ui::CommandButton PlayNowCommand{*this, "PlayNowCommand"};
  ui::CommandButton OKCommand{*this, "OKCommand"};

  void PlayNowCommand_Click();
  void OKCommand_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
};

// Shows the preview of SelectedGame modally.
void ShowUpcomingGamePreview();

}  // namespace gamescreen
