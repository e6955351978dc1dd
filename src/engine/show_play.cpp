#include "engine/flow.h"
#include "engine/game_state.h"
#include "engine/screen_port.h"
#include "league/program_state.h"
#include "league/setup_file.h"

namespace engine {

// The engine's half of showing a play: the display mode is settled here
// (two computer sides in "Instant" play unseen), then the screen draws the
// play's lines. Drawing, pauses and sounds belong to the screen.
void ShowPlayResult() {
  GameState& g = Game();
  const league::ProgramState& program = league::Program();
  if (program.SideControl[1] == "C" && program.SideControl[2] == "C" &&
      league::Settings().ProgramSetup.InstantPlay == 0)
    g.NoDisplay = 1;
  if (g.NoDisplay == 0) Screen().ShowPlay();
}

}  // namespace engine
