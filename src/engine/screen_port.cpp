/*
 * Keeps one installed screen pointer and hands out a static do-nothing screen while it is null.
 */
#include "engine/screen_port.h"

namespace engine {

namespace {
ScreenPort& Quiet() {
  static ScreenPort quiet;
  return quiet;
}
ScreenPort* installed = nullptr;
}  // namespace

ScreenPort& Screen() { return installed ? *installed : Quiet(); }

void SetScreenPort(ScreenPort* port) { installed = port; }

}  // namespace engine
