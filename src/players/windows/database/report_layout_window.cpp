/*
 * Edits report names and column codes directly in the program's setup record. Form_Load fills the
 * statistic lists from the label table; after that a click on a grid row sets selectedSlot_, and a
 * click on a statistic turns its text back into a code and stores it in that slot of report
 * reportNumber_. DisplayKeyReport then redraws the grid from the record, which stays the one
 * source of what is shown. Without a picked slot, neither a statistic nor "Delete Column" changes
 * anything.
 */
#include "players/windows/database/report_layout_window.h"

#include <cstdio>

#include "league/labels.h"
#include "league/setup_file.h"
#include "players/windows/database/database_cells.h"
#include "players/windows/database/database_viewer.h"
#include "ui/host.h"

namespace players {

namespace {

// Hands out a reference, so whatever is assigned through it changes the live settings and not a
// copy.
league::SetupRecord& Setup() { return league::Settings().ProgramSetup; }

// Fills a list with the labels of codes first..last, in code order.
void FillFamily(ui::ComboBox& list, int first, int last) {
  const league::LabelTables& t = league::Labels();
  list.Clear();
  for (int code = first; code <= last; ++code) {
    // Codes without a label are left out, so a position in the list is not a code;
    // StatisticList_Click has to find the code again by the label's text.
    const std::string label = league::Trim(t.StatLabelLong[code]);
    if (!label.empty() && label != "Hidden Salary") list.AddItem(t.StatLabelLong[code]);
  }
}

}  // namespace

QVVIEWDATAPREFERENCES::QVVIEWDATAPREFERENCES() : Form("QVVIEWDATAPREFERENCES") {
  SetCaption("Report Layout");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 10200, 7620);

  ModifyFrame.SetCaption("Modify Report");
  ModifyFrame.Move(120, 60, 3480, 1560);
  ReportList.SetStyle(2);
  ReportList.Move(120, 300, 3240, 315);
  ReportTextLabel.SetCaption("Report Name");
  ReportTextLabel.Move(120, 780, 3240, 255);
  ReportText.SetMaxLength(20);
  ReportText.Move(120, 1050, 3240, 315);

  ColumnLabel.SetCaption("Column/Statistic");
  ColumnLabel.Move(120, 1740, 3480, 255);
  ColumnList.Move(120, 2010, 3480, 5000);
  ColumnList.SetFixedRows(0);
  ColumnList.SetFixedCols(0);
  ColumnList.SetCols(1);
  ColumnList.SetRows(LayoutWindowSlots);
  ColumnList.SetColWidth(0, 3000);
  ColumnList.SetSelectionMode(ui::flexSelectionByRow);

  AvailableFrame.SetCaption("Available Columns");
  AvailableFrame.Move(3720, 60, 6060, 5640);
  struct Entry {
    ui::Label& label;
    const char* caption;
    ui::ComboBox& list;
  };
  int k = 0;
  for (const Entry& e :
       {Entry{MainLabel, "Statistical Categories Available", MainList}, Entry{ShootingLabel, "Shooting", ShootingList},
        Entry{SpecialLabel, "Special Stats", SpecialList}, Entry{PerGameLabel, "Per Game", PerGameList},
        Entry{Per48Label, "Per 60 Minutes", Per48List}, Entry{HomeLabel, "At Home", HomeList},
        Entry{RoadLabel, "On Road", RoadList}, Entry{HILabel, "High Game", HIlist}}) {
    // A label and its list take 600 units together: the third pair (k = 2) has its label at 1500
    // and its list at 1755.
    const double top = 300 + 600.0 * k++;
    e.label.SetCaption(e.caption);
    e.label.Move(120, top, 5760, 255);
    e.list.SetStyle(2);
    e.list.Move(120, top + 255, 5760, 315);
    // The handler outlives the loop's entry, so it captures a pointer to the list, which is a
    // member of the window, and not e.
    ui::ComboBox* list = &e.list;
    e.list.Click = [this, list] { StatisticList_Click(*list); };
  }
  HintLabel.SetCaption("To enter a statistic, highlight the column at left and click on a statistic from above.");
  HintLabel.SetWordWrap(true);
  HintLabel.Move(120, 5100, 5760, 450);

  DELETECommand2.SetCaption("Delete Column");
  DELETECommand2.Move(3720, 5880, 1800, 375);
  Command1.SetCaption("&Ok");
  Command1.SetDefault(true);
  Command1.Move(7980, 5880, 1800, 375);

  ReportList.Click = [this] { ReportList_Click(); };
  ReportText.LostFocus = [this] { ReportText_LostFocus(); };
  ColumnList.Click = [this] { ColumnList_Click(); };
  DELETECommand2.Click = [this] { DELETECommand2_Click(); };
  Command1.Click = [this] { Command1_Click(); };
}

void QVVIEWDATAPREFERENCES::Form_Load() {
  if (!ViewerLinks().BackgroundPicture.empty()) SetPicture(ViewerLinks().BackgroundPicture);
  selectedSlot_ = 0;
  // The lists by code family; every code up to 299 is in the main list too.
  FillFamily(MainList, 1, 299);
  FillFamily(ShootingList, 140, 159);
  FillFamily(SpecialList, 250, 275);
  FillFamily(PerGameList, 50, 60);
  FillFamily(Per48List, 70, 78);
  FillFamily(HomeList, 79, 94);
  FillFamily(RoadList, 116, 131);
  FillFamily(HIlist, 132, 148);
  // The first statistic stands ready; with no slot picked it stores nothing.
  if (MainList.ListCount() > 0) MainList.SetListIndex(0);
}

void QVVIEWDATAPREFERENCES::Form_Activate() {
  league::SaveSetupRecord();
  // The caller's number is forced into 1..100 before it is used as an index: 0 opens report 1.
  if (reportNumber_ < 1) reportNumber_ = 1;
  if (reportNumber_ > 100) reportNumber_ = 100;
  ReportList.Clear();
  // Report r stands at list index r - 1, which ReportList_Click counts on.
  for (int r = 1; r <= 100; ++r) ReportList.AddItem(std::to_string(r) + " " + Setup().DatabaseViewNames[r].str());
  ReportText.SetText(league::RTrim(Setup().DatabaseViewNames[reportNumber_].str()));
  DisplayKeyReport();
}

void QVVIEWDATAPREFERENCES::DisplayKeyReport() {
  if (reportNumber_ < 0) reportNumber_ = 0;
  const league::LabelTables& t = league::Labels();
  league::SetupRecord& s = Setup();
  ColumnList.Clear();
  for (int slot = 1; slot <= LayoutWindowSlots; ++slot) {
    // A reference into the setup record: a negative code is set to 0 there too, not just in the
    // display.
    league::Integer& code = s.DatabaseViewColumns(reportNumber_, slot);
    if (code < 0) code = 0;
    char number[8];
    std::snprintf(number, sizeof number, "%3d", slot);
    const std::string label = code <= 400 ? t.StatLabelLong[code] : std::string();
    ColumnList.SetTextMatrix(slot - 1, 0, std::string(number) + "-" + label);
  }
  ColumnList.SetColWidth(0, 3000);
}

// Leaves selectedSlot_ as it was, so a statistic clicked next goes to the same slot number of the
// new report.
void QVVIEWDATAPREFERENCES::ReportList_Click() {
  reportNumber_ = std::max(1, ReportList.ListIndex() + 1);
  ReportText.SetText(league::RTrim(Setup().DatabaseViewNames[reportNumber_].str()));
  DisplayKeyReport();
}

// Writes to the report that reportNumber_ names at that moment, so it has to run before
// ReportList_Click changes the number. The line in ReportList keeps the old name until
// Form_Activate refills the list.
void QVVIEWDATAPREFERENCES::ReportText_LostFocus() {
  // Cut to 20 characters or padded with blanks by the fixed field.
  Setup().DatabaseViewNames[reportNumber_] = ReportText.Text().substr(0, 20);
}

void QVVIEWDATAPREFERENCES::ColumnList_Click() {
  if (reportNumber_ < 15) {
    ui::MsgBox(DefaultReports14Message, ui::vbOKOnly);
    return;
  }
  selectedSlot_ = ColumnList.Row() + 1;
}

void QVVIEWDATAPREFERENCES::StatisticList_Click(ui::ComboBox& list) {
  const int i = list.ListIndex();
  // Form_Load sets the first statistic while the window is still hidden; the Visible test keeps
  // that from bringing up the default-report message.
  if (i < 0 || !Visible()) return;
  const bool highs = &list == &HIlist;
  if (reportNumber_ <= (highs ? 14 : 13)) {
    ui::MsgBox(highs ? DefaultReports14Message : DefaultReports13Message, ui::vbOKOnly);
    return;
  }
  if (selectedSlot_ < 1 || selectedSlot_ > LayoutWindowSlots) return;
  const std::string text = league::Trim(list.List(i));
  // The search runs to 400, past the 299 where the main list ends, so a higher code with the same
  // label would be the one stored.
  const league::LabelTables& t = league::Labels();
  // Of several codes with the label, the last stays.
  for (int code = 1; code <= 400; ++code)
    if (league::Trim(t.StatLabelLong[code]) == text) Setup().DatabaseViewColumns(reportNumber_, selectedSlot_) = code;
  DisplayKeyReport();
}

void QVVIEWDATAPREFERENCES::DELETECommand2_Click() {
  if (selectedSlot_ < 1) return;
  // Code 0 empties the slot; the slots after it do not move up.
  Setup().DatabaseViewColumns(reportNumber_, selectedSlot_) = 0;
  DisplayKeyReport();
}

void QVVIEWDATAPREFERENCES::Command1_Click() {
  // Enter can press this default button while the text box still has the focus, so the name is
  // stored here before saving.
  ReportText_LostFocus();
  league::SaveSetupRecord();
  Hide();
}

QVVIEWDATAPREFERENCES& ReportLayoutWindow() {
  static ui::FormSlot<QVVIEWDATAPREFERENCES> slot;
  return slot();
}

void ShowReportLayoutWindow(int reportNumber) {
  QVVIEWDATAPREFERENCES& w = ReportLayoutWindow();
  // Has to come before Show, because Form_Activate draws the report this number names.
  w.SetReportNumber(reportNumber);
  w.Show(ui::vbModal);
}

}  // namespace players
