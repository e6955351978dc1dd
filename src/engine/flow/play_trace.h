// The developer's trace of a play: the state of the play just resolved, as
// one text, asked as a Yes/No question when PlayTraceSwitch is set; No ends
// the program.
#pragma once

#include <string>

namespace engine {

// The text; it recounts the skaters each side may have (CountAvailableSkaters).
std::string PlayDebugTraceText();
// Asks the trace when PlayTraceSwitch is 1 (No ends the program at once);
// clears the switch after every play.
void TracePlay();

}  // namespace engine
