/*
 * Holds the one launch-state record that the chooser and the options window share, and supplies
 * the default steps its hooks start with. A reset rebuilds the record at the same address, so
 * references from GameSetup() stay usable and replaced hooks return to their defaults.
 */
#include "gamesetup/gamesetup_state.h"

#include <memory>

#include "engine/flow/flow.h"
#include "engine/headless_game.h"
#include "ui/form_registry.h"
#include "ui/host.h"

namespace gamesetup {

void EngineInitNewGame() { engine::InitNewGame(); }

bool FinishUnshownGame() {
  const engine::HeadlessGameResult result = engine::FinishGameWithoutDisplay();
  // Handed back at a zoom-ahead's target, the game goes on on the screen.
  if (result.Finished || result.HandedBack) return true;
  ui::MsgBox("The game did not come to an end and was not posted.", ui::vbOKOnly + ui::vbExclamation,
             "Vantor Zareze");
  return false;
}

bool NoGameScreen() { ui::NoSuchWindow("QvGamescreen"); }

GameSetupState& GameSetup() {
  static GameSetupState s;
  return s;
}

void ResetGameSetupState() {
  GameSetupState& s = GameSetup();
  std::destroy_at(&s);
  std::construct_at(&s);
}

}  // namespace gamesetup
