/*
 * Hands out the installed port, or a quiet static one, so callers need no null test.
 */
#include "engine/play_record_port.h"

namespace engine {

namespace {
PlayRecordPort* installed = nullptr;
}  // namespace

PlayRecordPort& PlayRecording() {
  static PlayRecordPort quiet;
  return installed ? *installed : quiet;
}

void SetPlayRecordPort(PlayRecordPort* port) { installed = port; }

}  // namespace engine
