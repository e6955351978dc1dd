// Recording of a shown play: the game film (postgame's GameFilm, frame
// count in engine::ShownGame().FilmFrameCount), the one-line summary for the debug trace,
// and the box-score play-by-play log (engine::ShownGame().PbpTextLines).
#pragma once
#include "engine/state_screen.h"

#include <string>

namespace gamescreen {

// The play's short lines (PbpLines 1..PbpLineCount).
int ShortLineCount();
std::string ShortLine(int k);

// Lines a film frame holds.
inline constexpr int FilmFrameLines = 30;
// Entries the box-score play-by-play log keeps.
inline constexpr int MaxPbpTextLines = 1000;

// Records the play's lines as film frames of 30 lines each, every line of
// the play, each frame counting the lines it holds. Once the film is full
// (postgame::MaxFilmFrames) further frames are not kept.
void RecordFilmFrames();
// PlaySummaryLine: the last five lines of 2 or more characters among lines
// 1 to 20, each followed by " / ".
void BuildPlaySummaryLine();
// Appends the play's short lines (PbpLines) to the box-score log behind the
// play's 26-column event prefix and clears the prefix. A full log keeps its
// first MaxPbpTextLines entries.
void AppendPbpLines();
// The same for a shown play (the engine counts every play in ShownPlayCount).
void AppendPbpLog();

}  // namespace gamescreen
