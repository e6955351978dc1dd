/*
 * Keeps a do-nothing port as the fallback, so callers of Reports() need no null check.
 */
#include "teams/report_port.h"

namespace teams {

namespace {
ReportPort quiet;
ReportPort* installed = nullptr;
}  // namespace

ReportPort& Reports() { return installed != nullptr ? *installed : quiet; }
void SetReportPort(ReportPort* port) { installed = port; }

}  // namespace teams
