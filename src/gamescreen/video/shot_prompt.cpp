#include "gamescreen/video/shot_prompt.h"

#include <initializer_list>
#include <string>

#include "engine/commentary/video_steps.h"
#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "gamescreen/video/play_step.h"
#include "gamescreen/video/shot_video.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/program_state.h"
#include "league/setup_file.h"
#include "ui/host.h"

namespace gamescreen {

namespace {

const league::SetupRecord& Setup() { return league::Settings().ProgramSetup; }

// What the prompt leaves usable: the prompt itself and the panel's lines.
void EnablePlayControls(QvGamescreen& f, bool on) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&f.ScoreboardPicture, &f.IcePicture, &f.PlayBoxPicture,
                                                            &f.LineupTab, &f.LineChangeFrame})
    c->SetEnabled(on);
  for (ui::Menu* m : {&f.VisitorMenu, &f.HomeMenu, &f.PLAYBYPLAYMENU, &f.SummaryMenu}) m->SetEnabled(on);
}

// Below the label that took the line, or at the panel's foot when that
// would run past it.
void PlacePrompt(QvGamescreen& f, int label) {
  ui::CommandButton& b = f.ClickToShootCommand;
  const ui::Label& line = f.PbpLabel[label];
  b.SetWidth(f.PlayByPlayPicture.Width() - 120);
  double y = line.Top() + line.Height() + 60;
  if (y + b.Height() > f.PlayByPlayPicture.Height() - 60) y = f.PlayBoxPicture.Height() - b.Height() - 60;
  b.Move(60, y);
  b.SetVisible(true);
}

}  // namespace

bool ShotVideoOn() { return Setup().DisplayShotVideo == 1; }

int VideoDelayIndex(int n) {
  const engine::GameState& g = engine::Game();
  const int side = g.StepSide.InRange(n) ? g.StepSide[n] : 0;
  const bool computer = (side == 1 || side == 2) && league::Program().SideControl.at(side) == "C";
  return computer ? Setup().VideoDelayComputer : Setup().VideoDelayHuman;
}

bool WaitForShotClick() {
  QvGamescreen& f = GameScreenForm();
  f.SetMousePointer(ui::vbDefault);
  f.SetEnabled(true);
  EnablePlayControls(f, false);
  PlacePrompt(f, View().LastPbpLabel);
  // Any key answers too: the key gate opens for it, and the key list takes
  // the keys.
  engine::ShownGame().KeyWaiting = 1;
  f.FocusPlayList();
  ui::RunEventsUntil([&f] { return !GameScreenExists() || !f.Visible() || !f.ClickToShootCommand.Visible(); });
  if (!GameScreenExists() || !f.Visible()) return false;
  // Nobody to answer (no user at all): the play goes on as if clicked.
  f.ClickToShootCommand.SetVisible(false);
  // The key that answered restarted the key timer; no key counts again
  // until the play is over.
  f.KeyPressTimer.SetEnabled(false);
  engine::ShownGame().KeyWaiting = 0;
  f.SetMousePointer(ui::vbHourglass);
  f.SetEnabled(true);
  return true;
}

bool ShowVideoStepLine(int n) {
  engine::GameState& g = engine::Game();
  if (!engine::StepRecordedAt(n)) return true;
  const int playStep = g.PlayStep;
  // The step is laid out as the play began.
  const std::string ice = g.IceState;
  g.IceState = g.PrevIceState;
  ShowPlayStep(n);
  g.IceState = ice;
  int pauseMs = 0;
  if (ShotVideoOn()) {
    const int d = VideoDelayIndex(n);
    if (d == 1 && !WaitForShotClick()) {
      g.PlayStep = playStep;
      return false;
    }
    if (d > 1) pauseMs = (d - 1) * 100;
  }
  ui::Sleep(pauseMs);
  ui::DoEvents();
  if (ShotVideoOn()) {
    if (Setup().VerticalRink == 0)
      AnimateShotHorizontal(n);
    else
      AnimateShotVertical(n);
  }
  g.PlayStep = playStep;
  return true;
}

}  // namespace gamescreen
