// The report pipeline's shared state: the lines of the report text file
// "VZ.txt" as last read, and the viewer's flags. ReportKind lives with the
// program's variables (league::Program().ReportKind).
#pragma once

#include <string>
#include <vector>

namespace reports {

// Lines a reading keeps at most (ReportLines 1..kMaxReportLines).
inline constexpr int kMaxReportLines = 10000;

struct ReportState {
  // Index 0 is never written; a reading fills 1 upward.
  std::vector<std::string> ReportLines = std::vector<std::string>(kMaxReportLines + 1);
  int ReportLineCount = 0;     // lines the viewer read
  int HtmlLineCount = 0;       // lines the HTML writer writes
  int ReportWordA = 0;         // 1 while the viewer shows a box report as the box score screen
  int ReportScrollRedraw = 0;  // 1 while the viewer redraws for a scroll
  int ReportViewerOpen = 0;    // 1 while the viewer is up
};

ReportState& Reports();

// The report line i, or "" outside 1..kMaxReportLines.
const std::string& ReportLine(int i);

// True for the box kinds ("BOX", "BOXSCORE"): the first three characters
// are "BOX", as the router tests them.
bool IsBoxKind(const std::string& kind);

// The league folder's report text file and HTML page.
std::string ReportTextPath();
std::string HtmlPagePath();

// Reads the report text file into ReportLines from index 1 (at most
// kMaxReportLines; the rest are left out); returns the
// count read, 0 for a missing or unreadable file. With clear the entries
// past the count are emptied too.
int ReadReportText(bool clear);

}  // namespace reports
