/*
 * Keeps one installed game-end port and hands out a do-nothing one while none is set.
 */
#include "engine/game_end_port.h"

namespace engine {

namespace {
GameEndPort& Quiet() {
  static GameEndPort quiet;
  return quiet;
}
GameEndPort* installed = nullptr;
}  // namespace

GameEndPort& GameEnd() { return installed ? *installed : Quiet(); }

void SetGameEndPort(GameEndPort* port) { installed = port; }

}  // namespace engine
