// The event-log ("SUMMARY") and play-by-play ("PLAYBYPLAY") reports of the
// game in hand, written to the report text file.
#pragma once

#include <string>
#include <vector>

namespace postgame {

std::vector<std::string> ScoringSummaryLines();
std::vector<std::string> PlayByPlayLines();
// Write the report text file and set ReportKind.
void WriteScoringSummaryText();
void WritePlayByPlayText();

}  // namespace postgame
