// The announcer's two composed sentences: the goal call and the pre-game
// announcement. They are texts only; the game screen speaks them.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The call of the goal just credited (scorer, assistants, season count) into
// MessageText and SpokenTimeText (the goal call, to which SpokenEventTime
// then adds the time). Reads PuckSide, ShooterSlot, and Assist1Slot/Assist2Slot
// unless the goal is unassisted (a penalty shot's).
void BuildGoalCall(bool assisted = true);
// The arena, the teams and both starting lineups into MessageText; nothing
// once StartingLineupsSpoken is "Y".
void BuildPregameSpeech();
// A season goal count as spoken: the ordinal table's text ("21st"), or the
// plain number past the table.
std::string SpokenOrdinal(int n);
// A trimmed uniform number is shown and announced when its leading digits
// make a number above 0, or it is "0" or "00" (never a blank or letters).
bool UniformNumberShown(std::string_view number);

}  // namespace engine
