// What the roster reports ask of the report router, which lives in a
// module above this one: app installs the router at start-up with
// SetReportPort; without one a report is written to "VZ.txt" and not shown.
#pragma once

namespace teams {

class ReportPort {
 public:
  virtual ~ReportPort() = default;
  // Shows the league folder's "VZ.txt" of the kind in ReportKind by the
  // report-output setting.
  virtual void ShowReport() {}
};

// The installed router, or the one that does nothing.
ReportPort& Reports();
// Installs a router (nullptr: the one that does nothing); the caller keeps it alive.
void SetReportPort(ReportPort* port);

}  // namespace teams
