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

// Lines a film frame holds, and those of a long play's second frame.
inline constexpr int FilmFrameLines = 30;
inline constexpr int SecondFrameLines = 20;
// Frames a game's film records; a full film writes each new frame over its last.
inline constexpr int MaxRecordedFilmFrames = 500;
// Entries the box-score play-by-play log keeps.
inline constexpr int MaxPbpTextLines = 1000;

// Records the play in the film: a frame of lines 1 to 30 counting all the
// play's lines, and for a play of 31 lines or more a second frame of lines
// 31 to 50 counting the lines past 30. Once MaxRecordedFilmFrames are
// recorded, each new frame is written over the last one.
void RecordFilmFrames();
// PlaySummaryLine: the last five lines of 2 or more characters among lines
// 1 to 20, each followed by " / ".
void BuildPlaySummaryLine();
// Appends the play's short lines (PbpLines) to the box-score log behind the
// play's 26-column event prefix and clears the prefix. A full log keeps its
// first MaxPbpTextLines entries.
void AppendPbpLines();
// The same for a shown play, which it also counts (ShownPlayCount).
void AppendPbpLog();

}  // namespace gamescreen
