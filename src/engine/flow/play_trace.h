// The developer's trace of a play: the state of the play just resolved, as
// one text. Debug builds log it when PlayTraceSwitch is set; it never stops
// the game and changes nothing.
#pragma once

#include <string>

namespace engine {

std::string PlayDebugTraceText();
// Logs the trace in a debug build when PlayTraceSwitch is 1; clears the switch.
void TracePlay();

}  // namespace engine
