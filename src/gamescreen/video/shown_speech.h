// The announcer's share of a shown play: the words that go with a line and
// the calls after the last line. Speech and the waits before it hold the
// caller through the host; nothing of the game runs meanwhile.
#pragma once

namespace gamescreen {

// The words of line n: its LineSpeech with "Misc", the line itself with
// "Full PBP" (said to its end, then the line's label is refreshed).
void SpeakShownLine(int n);
// After the lines: the goal call (the scoreboard brought up to the goal
// first), the penalty call, the goalie-change call and the period score.
// Each text is cleared whether or not it was spoken.
void SpeakPlayCalls();
// Holds the caller until the anthem, crowd and action players have stopped,
// so a call is not spoken over a goal song.
void WaitForMediaPlayers();

}  // namespace gamescreen
