// What the viewer prints and saves of a report: the printer's font size and
// each line's emphasis by report kind, and the HTML page of the report lines.
#pragma once

#include <string>
#include <vector>

namespace reports {

struct LineEmphasis {
  bool Bold = false;
  bool Underline = false;
};

// 9 points, or 8 when any of the lines is longer than 70 characters.
int PrintFontSize(const std::vector<std::string>& lines);
// Emphasis of report line i (from 1) of the kind.
LineEmphasis PrintEmphasis(const std::string& kind, int i, const std::string& line);

// The line with &, <, >, " and ' written as entities.
std::string HtmlEscaped(const std::string& line);
// The line with each "<" that would open markup (before a letter, "/", "!"
// or "?") written as an entity, and nothing else changed.
std::string MarkupOpenersEscaped(const std::string& line);
// The page of the lines (hidden lines, those beginning with a full stop, left
// out; the first line bold), one text line each, in the system code page;
// a name cannot carry markup into the page.
std::vector<std::string> HtmlPageLines(const std::vector<std::string>& lines);

}  // namespace reports
