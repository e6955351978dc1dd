#include "reports/pipeline/report_router.h"

#include <string>

#include "engine/game_state.h"
#include "league/program_state.h"
#include "league/setup_file.h"
#include "reports/pipeline/report_state.h"
#include "reports/pipeline/report_viewer.h"
#include "ui/form.h"
#include "ui/host.h"

namespace reports {

namespace {

void ShowInViewer() {
  QVSTATREPORT& viewer = StatReportForm();
  viewer.Show(ui::vbModal);
  // The window may have been unloaded by its close box meanwhile.
  QVSTATREPORT& after = StatReportForm();
  if (after.Loaded() && after.WheelList.ListCount() > 0) after.WheelList.SetListIndex(0);
}

// True once the user has been told that the desktop opens no report.
bool& DesktopFailureTold() {
  static bool told = false;
  return told;
}

// Opens the file with the desktop's program; when that fails the viewer
// shows the report, and the user is told so the first time in a run.
void OpenOrView(const std::string& path) {
  if (ui::TheHost().OpenDocument(path)) return;
  if (!DesktopFailureTold()) {
    DesktopFailureTold() = true;
    ui::MsgBox("No program of the desktop opened " + path + ". The report is shown here instead.",
               ui::vbOKOnly + ui::vbInformation, "Report");
  }
  ShowInViewer();
}

void ShowAsHtml() {
  ReportState& r = Reports();
  const int count = ReadReportText(false);
  r.HtmlLineCount = count;
  std::string error;
  if (!StatReportForm().HtmlStatReport(HtmlPagePath(), false, error)) {
    ui::MsgBox(error + " The report is shown here instead.", ui::vbOKOnly + ui::vbExclamation, "Report");
    ShowInViewer();
    return;
  }
  OpenOrView(HtmlPagePath());
}

}  // namespace

int ReportMode() {
  const league::SetupRecord& s = league::Settings().ProgramSetup;
  return IsBoxKind(league::Program().ReportKind) ? s.BoxOutputMode : s.ReportOutputMode;
}

namespace {
std::function<void()>& InstalledRouter() {
  static std::function<void()> router;
  return router;
}
}  // namespace

void StatReport() {
  if (InstalledRouter())
    InstalledRouter()();
  else
    RouteReport();
}

void ResetReportRouter() { DesktopFailureTold() = false; }

void SetStatReport(std::function<void()> router) { InstalledRouter() = std::move(router); }

void RouteReport() {
  engine::Game().PendingAction = "NONE";
  switch (ReportMode()) {
    case 0:
      ShowInViewer();
      break;
    case 1:
      OpenOrView(ReportTextPath());
      break;
    case 2:
      ShowAsHtml();
      break;
    default:
      break;
  }
  league::Program().CurrentFolder = league::Program().ProgramFolder;
  Reports().ReportWordA = 0;
  Reports().ReportScrollRedraw = 0;
}

}  // namespace reports
