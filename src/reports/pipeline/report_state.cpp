/*
 * Keeps the single report state and fills its lines from the league folder's text file, so router
 * and viewer share one vector.
 */
#include "league/file_door.h"
#include "reports/pipeline/report_state.h"

#include <fstream>

#include "league/program_state.h"

namespace reports {

ReportState& Reports() {
  static ReportState state;
  return state;
}

const std::string& ReportLine(int i) {
  static const std::string empty;
  const ReportState& r = Reports();
  return i >= 1 && i <= kMaxReportLines ? r.ReportLines[i] : empty;
}

bool IsBoxKind(const std::string& kind) { return kind.starts_with("BOX"); }

std::string ReportTextPath() { return league::LeagueFile("VZ.txt").string(); }

std::string HtmlPagePath() { return league::LeagueFile("TEMPVZ.htm").string(); }

int ReadReportText(bool clear) {
  ReportState& r = Reports();
  int count = 0;
  league::DoorStream in(ReportTextPath());
  std::string line;
  // Lines past the capacity are left out.
  while (count < kMaxReportLines && in && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    r.ReportLines[++count] = std::move(line);
  }
  // Without clear, a longer earlier report stays past the count: 50 lines, then 20, leave entries
  // 21 to 50 old, so the caller must stop at the count.
  if (clear)
    for (int i = count + 1; i <= kMaxReportLines; ++i) r.ReportLines[i].clear();
  return count;
}

}  // namespace reports
