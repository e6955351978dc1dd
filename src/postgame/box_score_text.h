// The box score text of the game in hand: header, line score, summaries,
// shootout, shots, team totals, incidents, stars, notables, goaltender and
// skater lines, in fixed columns that the box score screen reads back.
#pragma once

#include <string>
#include <vector>

namespace postgame {

// The lines of the box score as the game state holds it now.
std::vector<std::string> BoxScoreLines();

// Writes the box score into the report text file "VZ.txt", keeps its lines
// in Post().BoxTextLines (what a box store takes) and sets ReportKind to
// "BOXSCORE".
void WriteBoxScoreText();

}  // namespace postgame
