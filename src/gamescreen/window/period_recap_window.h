// The period recap QvPeriodRecap, "Period Recap": between periods of a game
// watched on the game screen, the score and each side's shots, scoring
// chances, blocked shots and power plays of the period just played, under
// the teams' names and logos as the game screen shows them.
#pragma once

#include <string>

#include "gamescreen/window/game_screen_window.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace gamescreen {

// The period the title names: the one just ended (the clock has moved on),
// or the current one once the game is over or before a shootout (the
// clock stays on the period just played); never below 1.
int RecapTitlePeriod(int period, bool current);
// The period whose figures are shown: as the title's, at most the 20th.
int RecapFigurePeriod(int period, bool current);
// "2nd Period Stats"; beyond the ninth the bare " Period Stats"; before a
// shootout "Overtime Stats".
std::string RecapTitle(int period, bool shootout);

class QvPeriodRecap : public ui::Form {
 public:
  QvPeriodRecap();

  ui::PictureBox PeriodRecapPicture{*this, "PeriodRecapPicture"};
  ui::Label PeridoRecapLabelQuarter{PeriodRecapPicture, "PeridoRecapLabelQuarter"};
  ui::ControlArray<ui::Label> RecapTeamLabel{PeriodRecapPicture, "RecapTeamLabel"};
  ui::ControlArray<ui::Image> RecapTeamImage{PeriodRecapPicture, "RecapTeamImage"};
  ui::ControlArray<ui::Label> RecapScoreLabel{PeriodRecapPicture, "RecapScoreLabel"};
  ui::ControlArray<ui::Label> RecapHeaderLabel{PeriodRecapPicture, "RecapHeaderLabel"};
  ui::ControlArray<ui::Label> StatLabel{PeriodRecapPicture, "StatLabel"};
  ui::CommandButton HidePeriodRecapPictureCommand{PeriodRecapPicture, "HidePeriodRecapPictureCommand"};
  // Keeps the controls proportional to the window.
  ProportionalResize ReSize1;
  bool ResizesItsControls() const override { return true; }

  void HidePeriodRecapPictureCommand_Click();

 protected:
  // On a screen it can measure, the window takes 0.3 of the screen's height
  // and keeps its designed shape, its controls scaled with it.
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
};

// Shows the recap modally; returns when the user presses "Continue".
void ShowPeriodRecap();
// After a play: shows the recap when a period has just ended, the game
// screen is showing and the game options ask for recaps; the request is
// cleared in any case.
void ShowPeriodRecapIfDue();

}  // namespace gamescreen
