#include "reports/box_screen.h"

#include <algorithm>

#include "reports/report_state.h"
#include "reports/report_viewer.h"

namespace reports {

// Until the graphic screen is drawn here, a box report shows its text lines
// in the canvas cells, one line a cell, as the rows show any report.
void DisplayBoxScore2014(QVSTATREPORT& viewer) {
  const ReportState& r = Reports();
  viewer.BackgroundPicture.Move(100, viewer.HeaderShape.Top() + viewer.HeaderShape.Height() + 100,
                                std::max(1000.0, viewer.ScaleWidth() - viewer.VScroll1.Width() - 200),
                                std::max(1000.0, viewer.ScaleHeight() - viewer.HeaderShape.Height() - 400));
  viewer.BackgroundPicture.SetVisible(true);
  const double step = ReportRowHeight(10);
  const int lines = std::min(r.ReportLineCount, kBoxLabels);
  viewer.BoxLabelCount = 0;
  for (int i = 1; i <= lines; ++i) {
    ui::Label& cell = viewer.BoxLabel[i];
    if (!ReportLine(i).starts_with('.')) cell.SetCaption(" " + ReportLine(i));
    cell.SetFontName("Courier New");
    cell.SetFontSize(10);
    cell.SetAlignment(ui::vbLeftJustify);
    cell.Move(0, (i - 1) * step, viewer.BackgroundPicture.Width(), step);
    cell.SetVisible(true);
    viewer.BoxLabelCount = i;
  }
  for (int i = lines + 1; i <= kBoxLabels && viewer.BoxLabel[i].Visible(); ++i) viewer.BoxLabel[i].SetVisible(false);
  viewer.BoxPicture.Move(0, 0, viewer.BackgroundPicture.Width(), std::max(1.0, lines * step));
  viewer.BoxPicture.SetVisible(true);
  const int steps = static_cast<int>((viewer.BoxPicture.Height() - viewer.BackgroundPicture.Height()) / 300) + 1;
  viewer.VScroll1.SetMax(std::max(1, steps));
}

}  // namespace reports
