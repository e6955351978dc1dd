/*
 * Builds a search window, turns its boxes into filters and shows what the history searches return.
 * A user action reaches a handler, which runs the listing for the current tab; skater, goalie and
 * team results go through ShowListing into one shared grid, while the record book fills three
 * grids of its own. ShowListing collects the record numbers behind the rows, and the display
 * methods then note the tab and file they belong to, because deletion works from those three
 * values together. The flag filling_ silences the list handlers while code fills the lists.
 * Form_Load must run before a listing, since it takes the width that column widths are scaled
 * from.
 */
#include "reports/encyclopedia/encyclopedia_window.h"

#include <algorithm>
#include <cmath>

#include "league/program_state.h"
#include "league/record_file.h"
#include "league/setup_file.h"
#include "players/card_entry.h"
#include "players/history_files.h"
#include "reports/encyclopedia/encyclopedia_add.h"
#include "reports/encyclopedia/encyclopedia_editors.h"
#include "reports/encyclopedia/encyclopedia_records.h"
#include "reports/pipeline/report_router.h"
#include "reports/save_dialogs.h"
#include "ui/form_scaling.h"
#include "ui/host.h"
#include "ui/window_looks.h"

namespace reports {

namespace {

// The tab control; the listing grid stands 135 from its left and 270 below
// its top, as wide as the tab less those 135 on each side.
constexpr int kTabLeft = 120, kTabTop = 2340, kTabWidth = 14430, kTabHeight = 5400;
// With the tab at 120 and 2340 this puts the grid at left 255, top 2610, width 14160. It ends at
// 7110, inside the tab, which reaches down to 7740.
constexpr int kGridLeft = kTabLeft + 135, kGridTop = kTabTop + 270, kGridWidth = kTabWidth - 270, kGridHeight = 4500;
const char* const kTabs[3] = {"Player-Stats", "Team-Stats", "Records"};

// A search opens its history file as every reader does: a missing one is
// made empty.
void OpenHistoryFile(const std::filesystem::path& file) {
  try {
    // The object is wanted for the effect of opening alone and is destroyed at the end of the try
    // block, so the search that follows opens the file itself.
    league::RecordFile opened(file, league::PlayerRecordLength);
  } catch (const league::FileError&) {
    // The search lists nothing; the add or the editors tell what is wrong.
  }
}

// The slot is built on the first call and is the same one afterwards, so EncyclopediaWindow and
// ResetEncyclopediaWindow work on the same window.
ui::FormSlot<VUZORORIZAVORI>& Slot() {
  static ui::FormSlot<VUZORORIZAVORI> slot;
  return slot;
}

double BoxValue(const ui::TextBox& box) { return ui::LeadingNumber(box.Text()); }

// A record grid's five columns: 0.13, 0.565, 0.12, 0.12 and 0.005 of its
// width, to the nearest twip.
void SetRecordColumnWidths(ui::Grid& grid) {
  // The shares add up to 0.94, so a strip of the grid stays free on the right. A grid 4329 wide
  // gets columns of 563, 2446, 519, 519 and 22.
  const double widths[5] = {0.13, 0.565, 0.12, 0.12, 0.005};
  for (int c = 0; c < 5; ++c) grid.SetColWidth(c, static_cast<int>(std::lround(grid.Width() * widths[c])));
}

void Place(ui::Label& label, const std::string& caption, int left, int top, int width) {
  label.SetCaption(caption);
  label.Move(left, top, width, 255);
}

}  // namespace

// Creates the fixed layout and connects the handlers; whatever depends on stored settings waits
// for Form_Load and Form_Activate. The handlers capture this, so they are valid only as long as
// the window object itself.
VUZORORIZAVORI::VUZORORIZAVORI() : Form("VUZORORIZAVORI") {
  SetCaption("Vantor Encyclopedia");
  Move(0, 0, 14900, 9400);

  Place(Label1, "Encyclopedia", 135, 120, 1400);
  EncyclopediaList.SetStyle(2);
  EncyclopediaList.Move(135, 390, 2800, 315);
  EncyclopediaList.Click = [this] { EncyclopediaList_Click(); };
  Place(Label3, "Seasons In Encyclopedia", 3100, 120, 2600);
  SeasonsIncludedList.Move(3100, 390, 3200, 315);
  SeasonsIncludedList.SetToolTipText(" Click Season To View. ");
  SeasonsIncludedList.Click = [this] { SeasonsIncludedList_Click(); };

  Frame1.SetCaption("Report");
  Frame1.Move(6500, 60, 7400, 700);
  Place(Label5, "Player", 120, 330, 700);
  PlayerZList.SetStyle(2);
  PlayerZList.Move(760, 300, 1300, 315);
  // The order of the entries is part of the logic: CurrentFilter casts the index to StatsKind,
  // DisplayTeamData takes index 2 as playoffs, and StatSet is set to the index plus 1. The list
  // has no click handler, so a new choice shows with the next search.
  for (const char* s : {"Real Stats", "Replay Stats", "Playoff Stats"}) PlayerZList.AddItem(s);
  PlayerSingleCareerList.SetStyle(2);
  PlayerSingleCareerList.Move(2100, 300, 1680, 315);
  // Index 1 is tested as the career choice in CurrentFilter, DisplayData and DisplaySkaters, so
  // the two entries must keep their places.
  for (const char* s : {"Single Season Stats", "Career Stats"}) PlayerSingleCareerList.AddItem(s);
  Place(Label9, "Team Stats", 3840, 330, 900);
  TeamReportList.SetStyle(2);
  TeamReportList.Move(4760, 300, 1300, 315);
  for (const char* s : {"General", "Team Stats", "Opponent Stats"}) TeamReportList.AddItem(s);
  TeamStatsTypeList.SetStyle(2);
  TeamStatsTypeList.Move(6100, 300, 1220, 315);
  for (const char* s : {"Game Averages", "Totals"}) TeamStatsTypeList.AddItem(s);

  Place(Label2, "First Name", 135, 840, 1400);
  Firsttext.Move(135, 1100, 1600, 315);
  Place(Label4, "Last Name", 1850, 840, 1400);
  Lasttext.Move(1850, 1100, 1600, 315);
  Place(Label6, "Team Abbrev", 3560, 840, 1600);
  // The indexes run from 1 to 4, unlike the other control arrays here, which start at 0. The boxes
  // stand at 3560, 4080, 4600 and 5120; the last ends at 5600, short of the year box at 5720.
  for (int i = 1; i <= 4; ++i) AbbrevText.Add(i).Move(3560 + 520 * (i - 1), 1100, 480, 315);
  Place(Label7, "Year", 5720, 840, 600);
  StartYearText.Move(5720, 1100, 700, 315);
  Place(Label8, "to", 6460, 1130, 300);
  LastYearText.Move(6760, 1100, 700, 315);

  Frame2.SetCaption("Player Type");
  Frame2.Move(7600, 800, 3200, 640);
  const char* const kTypes[3] = {"Pro", "College", "Draft"};
  // CurrentFilter reads these boxes by index: 0 for Pro, 1 for College, 2 for Draft.
  for (int i = 0; i < 3; ++i) {
    ui::CheckBox& c = PlayerTypeCheck.Add(i);
    c.SetCaption(kTypes[i]);
    c.Move(120 + 1020 * i, 270, 980, 285);
  }
  PlayerTypeCheck[0].SetValue(1);
  Frame3.SetCaption("Display");
  Frame3.Move(10900, 800, 2400, 640);
  SkaterOption.SetCaption("Skaters");
  SkaterOption.Move(120, 270, 1050, 285);
  GoalieOption.SetCaption("Goalies");
  GoalieOption.Move(1200, 270, 1100, 285);
  SkaterOption.SetValue(true);

  Place(Label10, "Records Max", 13420, 840, 1300);
  MaxRecordList.SetStyle(2);
  MaxRecordList.Move(13420, 1100, 1100, 315);
  MaxRecordList.Click = [this] { MaxRecordList_Click(); };

  Frame4.SetCaption("Minimums");
  Frame4.Move(135, 1500, 13200, 780);
  // Runs parallel to kMinimums: the same index gives a box and its caption, so a change to one
  // array needs the same change in the other. Index 3 puts "Pts" above PTStext, both at left 120 +
  // 3 * 1180 = 3660.
  ui::TextBox* const boxes[11] = {&GText, &GoalText, &AstText, &PTStext, &PimText,  &TOItext,
                                  &WText, &LText,    &SOText,  &SvText,  &SvPctText};
  const char* const kMinimums[11] = {"GP", "G", "Ast", "Pts", "PIM", "Toi", "W", "L", "SO", "Sv", "Sv%"};
  for (int i = 0; i < 11; ++i) {
    Place(MinimumLabel.Add(i), kMinimums[i], 120 + 1180 * i, 240, 1000);
    boxes[i]->Move(120 + 1180 * i, 420, 1000, 300);
  }

  EncTab.Move(kTabLeft, kTabTop, kTabWidth, kTabHeight);
  for (int t = 0; t < 3; ++t) EncTab.SetTabCaption(t, kTabs[t]);
  EncTab.Click = [this] { EncTab_Click(); };
  Grid.Move(kGridLeft, kGridTop, kGridWidth, kGridHeight);
  Grid.SetFixedRows(1);
  Grid.SetFixedCols(1);
  Grid.Click = [this] { Grid_Click(); };
  // This place is provisional: ShowListing moves the totals row directly under the grid once the
  // grid's height is known.
  HeaderGrid.Move(kGridLeft, kGridTop + kGridHeight + 20, kGridWidth, 300);
  HeaderGrid.SetFixedRows(0);
  HeaderGrid.SetFixedCols(1);
  HeaderGrid.SetRows(1);
  HeaderGrid.SetVisible(false);
  RecordsFoundLabel.Move(135, 7900, 3800, 285);
  // The record book's three grids side by side on the Records tab, the
  // middle one centred on it, 135 below its top, in front of the tab.
  const int bookWidth = static_cast<int>(EncTab.Width() * 0.3);
  // At the design size bookWidth is 4329 and middle is 120 + 7215 - 2164 = 5171. The outer grids
  // then start at 642 and 9700, and the right one ends at 14029, inside the tab's right edge of
  // 14550.
  const int middle = static_cast<int>(EncTab.Left() + EncTab.Width() / 2) - bookWidth / 2;
  for (int g = 0; g < 3; ++g) {
    ui::Grid& book = RecordGrid.Add(g);
    book.Move(middle + (g - 1) * (bookWidth + 200), EncTab.Top() + 135, bookWidth, EncTab.Height() - 255);
    book.SetCols(5);
    book.SetRows(1);
    book.SetFixedRows(1);
    book.SetFixedCols(0);
    book.SetVisible(false);
    book.ZOrder(0);
  }

  // Pairs a button with its caption and a member function pointer, so one loop can place and
  // connect them. The left edge moves on by 1920 for buttons 1800 wide, which leaves gaps of 120.
  struct Button {
    ui::CommandButton* button;
    const char* caption;
    void (VUZORORIZAVORI::*handler)();
  } buttons[] = {{&Command2, "&Refresh", &VUZORORIZAVORI::Command2_Click},
                 {&Command3, "View/Print", &VUZORORIZAVORI::Command3_Click},
                 {&Command4, "Clear Filter", &VUZORORIZAVORI::Command4_Click},
                 {&CsvCommand, "CSV", &VUZORORIZAVORI::CsvCommand_Click},
                 {&Command1, "E&xit", &VUZORORIZAVORI::Command1_Click}};
  int left = 4080;
  for (const Button& b : buttons) {
    b.button->SetCaption(b.caption);
    b.button->Move(left, 7850, 1800, 420);
    // The handler pointer is copied into the lambda because the table is local to the constructor
    // and is gone by the time a button is clicked.
    b.button->Click = [this, h = b.handler] { (this->*h)(); };
    left += 1920;
  }
  Command4.SetToolTipText(" Clear The Search Filter ");
  CsvCommand.SetToolTipText(" Export Current List To A CSV File ");
  Command1.SetCancel(true);
  TOOLSMENU.SetCaption("Tools");
  ADDDATA.SetCaption("Add Data To Encyclopedia");
  ADDDATA.Click = [this] { ADDDATA_Click(); };
  struct Entry {
    ui::Menu* menu;
    const char* caption;
    void (VUZORORIZAVORI::*handler)();
  } entries[] = {
      {&DELETEFOUNDRECORDS, "Delete Found Records", &VUZORORIZAVORI::DELETEFOUNDRECORDS_Click},
      {&ERASEENCYCLOPEDIA, "Delete Encyclopedia", &VUZORORIZAVORI::ERASEENCYCLOPEDIA_Click},
      {&CLEANENCYCLOPEDIA, "Clean Encyclopedia", &VUZORORIZAVORI::CLEANENCYCLOPEDIA_Click},
      {&EditEncyclopediaTeamAbbreviationsMenu, "Edit Encyclopedia Team Abbreviations",
       &VUZORORIZAVORI::EditEncyclopediaTeamAbbreviationsMenu_Click},
      {&EditEncyclopediaPlayerNamesMenu, "Edit Encyclopedia Player Names",
       &VUZORORIZAVORI::EditEncyclopediaPlayerNamesMenu_Click},
      {&EditEncyclopediaNamesMenu, "Edit Encyclopedia Names", &VUZORORIZAVORI::EditEncyclopediaNamesMenu_Click}};
  for (const Entry& e : entries) {
    e.menu->SetCaption(e.caption);
    e.menu->Click = [this, h = e.handler] { (this->*h)(); };
  }
}

void VUZORORIZAVORI::Form_Load() {
  ui::TakeBackground(*this);
  // Must be read before FitToScreenHeight resizes the form. Read afterwards, the ratio in
  // ShowListing would be 1 and the columns would keep their design widths in a resized window.
  LoadWidth = Width();
  ui::FitToScreenHeight(*this, 0.94);
  ui::ColourHeadings(Grid);
  ui::ColourHeadings(HeaderGrid);
  HeaderGrid.SetBackColor(ui::MainWindowLooks().LabelBackColor);
  HeaderGrid.SetForeColor(ui::vbWhite);
  // Of the lists touched up to the reset of the flag, MaxRecordList is the one with a click
  // handler. The flag keeps the filling of that list from saving a setting.
  filling_ = true;
  PlayerZList.SetListIndex(1);
  PlayerSingleCareerList.SetListIndex(0);
  TeamReportList.SetListIndex(0);
  TeamStatsTypeList.SetListIndex(0);
  // Places per record-book category, 1 to 40: entry i stands for i + 1,
  // and the list reads "1" to "20" twice.
  for (int k = 1; k <= 40; ++k) MaxRecordList.AddItem(std::to_string((k - 1) % 20 + 1));
  filling_ = false;
  // Selected as the user would: the setting is stored and saved again.
  const int places = league::Settings().ProgramSetup.EncyclopediaOption;
  // The clamp keeps a stored value outside 1 to 40 from selecting a missing entry: 0 selects the
  // first one. A stored 25 selects index 24, which reads "5".
  MaxRecordList.SetListIndex(std::clamp(places, 1, 40) - 1);
  // One heading row, its first cell across the whole grid.
  Grid.Clear();
  Grid.SetRows(1);
  Grid.SetColWidth(0, 130000);
  RecordsFoundLabel.SetCaption("");
}

// Fills the list of encyclopedias from the setup and then selects the stored one with filling_
// off, so that EncyclopediaList_Click runs and the season list follows.
void VUZORORIZAVORI::Form_Activate() {
  for (ui::Control* c : Controls())
    if (c->Kind() == ui::ControlKind::Label)
      if (auto* label = static_cast<ui::Label*>(c); label->Caption() != "Year") label->SetAutoSize(true);
  filling_ = true;
  EncyclopediaList.Clear();
  const league::SetupRecord& setup = league::Settings().ProgramSetup;
  for (int k = 1; k <= 10; ++k) EncyclopediaList.AddItem(setup.EncyclopediaNames[k].str());
  // The stored number counts from 1 and the list from 0. A number outside 1 to 10 falls back to
  // the first encyclopedia.
  const int which = setup.CurrentEncyclopedia >= 1 && setup.CurrentEncyclopedia <= 10 ? setup.CurrentEncyclopedia : 1;
  filling_ = false;
  // Selecting the stored entry is a choice like the user's: it is saved and
  // the seasons are counted again.
  EncyclopediaList.SetListIndex(which - 1);
}

void VUZORORIZAVORI::ShowMessage(const std::string& text) {
  ui::MsgBox(text, ui::vbOKOnly + ui::vbExclamation, "Vantor Encyclopedia");
}

void VUZORORIZAVORI::EncyclopediaList_Click() {
  if (filling_ || EncyclopediaList.ListIndex() < 0) return;
  // Stored before the seasons are counted, so that the count runs with the new choice already in
  // the settings.
  league::Settings().ProgramSetup.CurrentEncyclopedia = static_cast<league::Byte>(EncyclopediaList.ListIndex() + 1);
  league::SaveSetupRecord();
  league::Program().EncyclopediaLoaded = 0;  // the card reads the names again
  BuildSeasonsIncludedList();
}

// Counts the seasons of the current encyclopedia and shows them. After a file error the counts
// keep their initial state and are still passed to ShowSeasons, so the lists do not go on showing
// the seasons of the encyclopedia chosen before.
void VUZORORIZAVORI::BuildSeasonsIncludedList() {
  SeasonCounts counts;
  try {
    const players::HistoryFiles files = players::CurrentHistoryFiles();
    OpenHistoryFile(files.Players);
    OpenHistoryFile(files.Teams);
    counts = CountSeasons(files);
  } catch (const league::FileError& e) {
    RecordsFoundLabel.SetCaption(e.what());
  }
  ShowSeasons(counts);
}

void VUZORORIZAVORI::ShowSeasons(const SeasonCounts& counts) {
  // Without the flag, a click raised by the changes below could pass the guard in
  // SeasonsIncludedList_Click and start a search.
  filling_ = true;
  SeasonsIncludedList.Clear();
  // The add-data window's list holds the seasons alone.
  ui::ListBox& included = AddDataWindow().IncludedList;
  included.Clear();
  for (const std::string& entry : SeasonListEntries(counts)) {
    SeasonsIncludedList.AddItem(entry);
    if (entry != "None" && !entry.starts_with("Seasons: All ")) included.AddItem(entry);
  }
  SeasonsIncludedList.SetText(SeasonListText(counts));
  SeasonsIncludedList.SetEnabled(true);
  filling_ = false;
}

void VUZORORIZAVORI::SeasonsIncludedList_Click() {
  if (filling_ || SeasonsIncludedList.ListIndex() < 0) return;
  const std::string text = SeasonsIncludedList.List(SeasonsIncludedList.ListIndex());
  if (text == "None") return;
  // The entry for the whole range empties both year boxes, which takes the year limit off. Any
  // other entry is taken to begin with a four-digit year, and that year goes into both boxes, so
  // the search covers a single season.
  if (text.starts_with("Seasons")) {
    StartYearText.SetText("");
    LastYearText.SetText("");
  } else {
    StartYearText.SetText(text.substr(0, 4));
    LastYearText.SetText(text.substr(0, 4));
  }
  if (EncTab.Tab() == 0)
    DisplayData();
  else
    DisplayTeamData();
  // The focus is moved only when the list can take it, that is, when it is both shown and enabled
  // on screen.
  if (EncyclopediaList.VisibleOnScreen() && EncyclopediaList.EnabledOnScreen()) EncyclopediaList.SetFocus();
}

// Adapts the window to the chosen tab and then runs that tab's display at once. The totals row is
// only hidden here; on the two listing tabs ShowListing decides whether it shows.
void VUZORORIZAVORI::EncTab_Click() {
  league::Program().StatSet = PlayerZList.ListIndex() + 1;
  const bool teamTab = EncTab.Tab() == 1, recordsTab = EncTab.Tab() == 2;
  DELETEFOUNDRECORDS.SetEnabled(!recordsTab);
  Label2.SetCaption(teamTab ? "Team Name" : "First Name");
  Label4.SetVisible(!teamTab);
  Lasttext.SetVisible(!teamTab);
  Grid.SetVisible(!recordsTab);
  if (recordsTab) HeaderGrid.SetVisible(false);
  for (int g = 0; g < 3; ++g) RecordGrid[g].SetVisible(recordsTab);
  DisplayData();
}

SkaterFilter VUZORORIZAVORI::CurrentFilter() {
  SkaterFilter f;
  // With nothing selected the index is -1; the clamp turns that into 0 before the cast, so the
  // value stays within the three kinds.
  f.Kind = static_cast<StatsKind>(std::clamp(PlayerZList.ListIndex(), 0, 2));
  f.Career = PlayerSingleCareerList.ListIndex() == 1;
  f.Goalies = GoalieOption.Value();
  f.First = Firsttext.Text();
  f.Last = Lasttext.Text();
  // The control array counts from 1 and the filter's array from 0, hence the shift by one.
  for (int i = 1; i <= 4; ++i) f.Abbrevs[static_cast<std::size_t>(i - 1)] = AbbrevText[i].Text();
  f.StartYear = static_cast<int>(BoxValue(StartYearText));
  f.LastYear = static_cast<int>(BoxValue(LastYearText));
  // Kept apart from the number, so that the search can tell an empty last-year box from one with
  // something typed in it.
  f.LastYearTyped = !league::Trim(LastYearText.Text()).empty();
  f.Pro = PlayerTypeCheck[0].Value() == 1;
  f.College = PlayerTypeCheck[1].Value() == 1;
  f.Draft = PlayerTypeCheck[2].Value() == 1;
  f.MinGames = BoxValue(GText);
  f.MinGoals = BoxValue(GoalText);
  f.MinAssists = BoxValue(AstText);
  f.MinPoints = BoxValue(PTStext);
  f.MinPenaltyMinutes = BoxValue(PimText);
  f.MinMinutes = BoxValue(TOItext);
  f.MinWins = BoxValue(WText);
  f.MinLosses = BoxValue(LText);
  f.MinShutouts = BoxValue(SOText);
  f.MinSaves = BoxValue(SvText);
  f.MinSavePercent = BoxValue(SvPctText);
  f.CareerScratch = league::ProgramFile(players::TempPlayerFile);
  return f;
}

void VUZORORIZAVORI::DisplayData() {
  // Recorded for whichever tab is shown, because Command3_Click uses it later to lay out the
  // report.
  CareerMode = PlayerSingleCareerList.ListIndex() == 1 ? 1 : 0;
  // The record grids start afresh: five columns, the main button's colour
  // behind white headings, one row.
  for (int g = 0; g < 3; ++g) {
    ui::Grid& book = RecordGrid[g];
    book.Clear();
    book.SetCols(5);
    ui::ColourHeadingsAsButtons(book);
    SetRecordColumnWidths(book);
    book.SetRows(1);
  }
  SetMousePointer(ui::vbHourglass);
  if (EncTab.Tab() == 0) {
    DisplaySkaters();
  } else if (EncTab.Tab() == 1) {
    DisplayTeamData();
  } else {
    DisplayRecords();
  }
  SetMousePointer(ui::vbDefault);
}

void VUZORORIZAVORI::DisplayRecords() {
  SetMousePointer(ui::vbHourglass);
  RecordsFoundLabel.SetCaption(" Building Record Book.. ");
  // Paints the caption now. The build below keeps this thread busy, so the message might otherwise
  // not appear before the work is over.
  RecordsFoundLabel.Refresh();
  RecordBook book;
  try {
    const players::HistoryFiles files = players::CurrentHistoryFiles();
    OpenHistoryFile(files.Players);
    OpenHistoryFile(files.Teams);
    book = BuildRecordBook(files, CurrentFilter(), MaxRecordList.ListIndex() + 1);
  } catch (const league::FileError& e) {
    ShowMessage(e.what());
  }
  // Runs after a failed build too: the grids are then filled from a book in its initial state, so
  // they do not keep earlier records.
  for (int g = 0; g < 3; ++g) {
    ui::Grid& grid = RecordGrid[g];
    // A row has four texts for five columns, so the last, very narrow column stays empty. The
    // first row returned lands in row 0, the grid's heading row.
    const std::vector<std::array<std::string, 4>> rows = RecordGridRows(book, g);
    grid.SetRedraw(false);
    grid.Clear();
    grid.SetCols(5);
    grid.SetRows(static_cast<int>(rows.size()));
    SetRecordColumnWidths(grid);
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (int c = 0; c < 4; ++c) grid.SetTextMatrix(static_cast<int>(r), c, rows[r][static_cast<std::size_t>(c)]);
    grid.SetRedraw(true);
  }
  RecordsFoundLabel.SetCaption("");
  SetMousePointer(ui::vbDefault);
}

// Lists skaters or goalies, depending on GoalieOption. CurrentFilter carries the same choice into
// the search, so the heading set and the rows come back together in one Listing.
void VUZORORIZAVORI::DisplaySkaters() {
  SetMousePointer(ui::vbHourglass);
  // The goalie listing reads, and leaves, the block of its kind: playoff
  // figures are the replay block of the playoff rows.
  if (GoalieOption.Value() != 0)
    league::Program().StatSet = StatsSetFor(static_cast<StatsKind>(std::clamp(PlayerZList.ListIndex(), 0, 2)));
  Listing listing;
  try {
    OpenHistoryFile(players::CurrentHistoryFiles().Players);
    listing = SearchSkaters(players::CurrentHistoryFiles().Players, CurrentFilter());
  } catch (const league::FileError& e) {
    // The old record numbers go together with the old rows, so a delete after a failed search
    // finds nothing to mark.
    FoundRecords.clear();
    Grid.Clear();
    Grid.SetRows(1);
    RecordsFoundLabel.SetCaption(e.what());
    SetMousePointer(ui::vbDefault);
    ShowMessage(e.what());
    return;
  }
  // Skaters: widths x 1.05 and room down to two tab heights; goalies: the
  // widths as designed and three tab heights.
  if (GoalieOption.Value() != 0)
    ShowListing(listing, 1.0, 3);
  else
    ShowListing(listing, 1.05, 2);
  // Set after ShowListing has filled FoundRecords: tab and file tell DELETEFOUNDRECORDS_Click
  // where those record numbers belong.
  FoundTab = 0;
  FoundFile = players::CurrentHistoryFiles().Players;
  CareerMode = PlayerSingleCareerList.ListIndex() == 1 ? 1 : 0;
  SetMousePointer(ui::vbDefault);
}

void VUZORORIZAVORI::DisplayTeamData() {
  TeamFilter f;
  // Real and replay statistics give the same team listing; only the playoff entry changes it.
  f.Playoffs = PlayerZList.ListIndex() == 2;
  f.Totals = TeamStatsTypeList.ListIndex() == 1;
  f.StartYear = static_cast<int>(BoxValue(StartYearText));
  f.LastYear = static_cast<int>(BoxValue(LastYearText));
  for (int i = 1; i <= 4; ++i) f.Abbrevs[static_cast<std::size_t>(i - 1)] = AbbrevText[i].Text();
  SetMousePointer(ui::vbHourglass);
  RecordsFoundLabel.SetCaption("  Searching records..  ");
  RecordsFoundLabel.SetForeColor(ui::vbRed);
  RecordsFoundLabel.Refresh();
  Listing listing;
  try {
    OpenHistoryFile(players::CurrentHistoryFiles().Teams);
    listing = SearchTeamSeasons(players::CurrentHistoryFiles().Teams, f);
  } catch (const league::FileError& e) {
    ShowMessage(e.what());
  }
  ShowListing(listing, 1.0, 3);
  RecordsFoundLabel.SetForeColor(ui::vbBlack);
  FoundTab = 1;
  try {
    FoundFile = players::CurrentHistoryFiles().Teams;
  } catch (const league::FileError&) {
    FoundFile.clear();  // no encyclopedia: nothing to delete
  }
  // Comes after ShowListing, which writes a count into the same label and would replace this text.
  if (listing.Rows.empty()) RecordsFoundLabel.SetCaption("  No records found.  ");
  SetMousePointer(ui::vbDefault);
}

// Puts a search result into the shared grid. Widths must hold an entry for each heading, and so
// must Totals unless it is empty, as both are read by column number without a length check.
void VUZORORIZAVORI::ShowListing(const Listing& listing, double widthFactor, int tabHeightsBelow) {
  const int cols = static_cast<int>(listing.Headers.size());
  FoundRecords.clear();
  if (cols == 0) {
    Grid.Clear();
    Grid.SetRows(1);
    HeaderGrid.SetVisible(false);
    RecordsFoundLabel.SetCaption(FoundLabel(0));
    return;
  }
  Grid.SetRedraw(false);
  Grid.Clear();
  Grid.SetCols(cols);
  Grid.SetRows(static_cast<int>(listing.Rows.size()) + 1);
  Grid.SetFixedRows(1);  // the heading row again after a deletion
  // The design widths follow the window as it was fitted to the screen.
  const double fit = LoadWidth > 0 ? Width() / LoadWidth : 1;
  for (int c = 0; c < cols; ++c) {
    Grid.SetTextMatrix(0, c, listing.Headers[static_cast<std::size_t>(c)]);
    // To the nearest twip, halves to the even one.
    Grid.SetColWidth(c,
                     static_cast<int>(std::nearbyint(fit * listing.Widths[static_cast<std::size_t>(c)] * widthFactor)));
  }
  FoundRecords.clear();
  for (std::size_t r = 0; r < listing.Rows.size(); ++r) {
    FoundRecords.push_back(listing.Rows[r].Record);
    // A row with fewer cells than headings leaves its remaining columns blank, and surplus cells
    // are ignored.
    for (int c = 0; c < cols && c < static_cast<int>(listing.Rows[r].Cells.size()); ++c)
      Grid.SetTextMatrix(static_cast<int>(r) + 1, c, listing.Rows[r].Cells[static_cast<std::size_t>(c)]);
  }
  // In the order the rows were found (file order), whatever the grid's sort.
  std::sort(FoundRecords.begin(), FoundRecords.end());
  Grid.SetRedraw(true);
  const double most = EncTab.Height() - tabHeightsBelow * EncTab.TabHeight();
  // The grid shrinks to its rows when they are few. Ten rows of 240 need 2400 and give a height of
  // 2420; with a cap of 4800, a hundred rows give 4820 and the grid has to scroll.
  Grid.SetHeight(std::min(static_cast<double>(Grid.Rows()) * Grid.RowHeight(0), most) + 20);
  HeaderGrid.SetVisible(!listing.Totals.empty());
  if (!listing.Totals.empty()) {
    HeaderGrid.SetCols(cols);
    for (int c = 0; c < cols; ++c) {
      HeaderGrid.SetColWidth(c, Grid.ColWidth(c));
      HeaderGrid.SetTextMatrix(0, c, listing.Totals[static_cast<std::size_t>(c)]);
    }
    // Depends on the height set above, so it has to follow it; otherwise the totals would stand
    // under the previous listing's last row.
    HeaderGrid.SetTop(Grid.Top() + Grid.Height());
    HeaderGrid.SetLeft(Grid.Left());
  }
  // A search that lists nothing shows that count too.
  RecordsFoundLabel.SetCaption(listing.FoundText.empty() ? FoundLabel(static_cast<long>(listing.Rows.size()))
                                                         : listing.FoundText);
}

void VUZORORIZAVORI::Grid_Click() {
  if (Grid.Row() > 1) return;
  // Every heading click turns the direction, also on a grid of one data row
  // or none, where the sort itself has nothing to order.
  const int order = SortDirection == 1 ? ui::flexSortGenericDescending : ui::flexSortGenericAscending;
  SortDirection = SortDirection == 1 ? 2 : 1;
  LastSortColumn = Grid.Col();
  if (Grid.Rows() < 3) return;
  // The selection spans row 1 to the last row in the clicked column alone, which makes that column
  // the sort key and leaves the heading row in place.
  Grid.SetRow(1);
  Grid.SetRowSel(Grid.Rows() - 1);
  Grid.SetColSel(Grid.Col());
  Grid.Sort(order);
}

// The window is hidden, not destroyed, so its boxes and last listing are still there when it is
// shown again before a reset.
void VUZORORIZAVORI::Command1_Click() { Hide(); }

void VUZORORIZAVORI::Command2_Click() {
  league::Program().StatSet = PlayerZList.ListIndex() + 1;
  // The tab's listing itself, not the tab change's dispatch: the modes stay
  // as the last player listing or tab change left them.
  if (EncTab.Tab() == 0)
    DisplaySkaters();  // the goalies' listing with GoalieOption set
  else if (EncTab.Tab() == 1)
    DisplayTeamData();
  else
    DisplayRecords();
  SetMousePointer(ui::vbDefault);
}

// Empties the text boxes alone: player types, skater or goalie choice and the lists keep their
// settings. No search runs, so the old listing stays until the next refresh.
void VUZORORIZAVORI::Command4_Click() {
  for (ui::TextBox* box : {&Firsttext, &Lasttext, &StartYearText, &LastYearText, &GText, &GoalText, &AstText, &PTStext,
                           &PimText, &TOItext, &WText, &LText, &SOText, &SvText, &SvPctText})
    box->SetText("");
  for (int i = 1; i <= 4; ++i) AbbrevText[i].SetText("");
}

// Copies the grid as it stands, headings included and in its present sort order, into the export
// form. The totals row lives in HeaderGrid and is not copied.
void VUZORORIZAVORI::CsvCommand_Click() {
  QvCsv& csv = CsvForm();
  csv.Grid.SetCols(Grid.Cols());
  csv.Grid.SetRows(Grid.Rows());
  for (int c = 0; c < Grid.Cols(); ++c) {
    csv.Grid.SetColWidth(c, Grid.ColWidth(c));
    for (int r = 0; r < Grid.Rows(); ++r) csv.Grid.SetTextMatrix(r, c, Grid.TextMatrix(r, c));
  }
  csv.Show(ui::vbModal);
}

// Writes the listing on screen to a text file and then hands over to StatReport. A failed write
// returns early, so no report is opened on a file left from an earlier run.
void VUZORORIZAVORI::Command3_Click() {
  league::Program().StatSet = PlayerZList.ListIndex() + 1;
  // The totals block follows the option buttons as they stand now.
  const std::string text =
      EncyclopediaReportText(Grid, SkaterOption.Value() ? ReportBlock::Skaters : ReportBlock::Goalies, CareerMode == 1);
  try {
    league::WriteTextFileAtomically(league::LeagueFile("VZ.txt"), text);
  } catch (const league::FileError& e) {
    ShowMessage(e.what());
    return;
  }
  league::Program().ReportKind = "DATA";
  StatReport();
}

// Stores the choice without rebuilding anything; DisplayRecords reads the list the next time the
// record book is shown.
void VUZORORIZAVORI::MaxRecordList_Click() {
  if (filling_ || MaxRecordList.ListIndex() < 0) return;
  league::Settings().ProgramSetup.EncyclopediaOption = static_cast<league::Byte>(MaxRecordList.ListIndex() + 1);
  league::SaveSetup();  // with the current league folder
}

void VUZORORIZAVORI::ADDDATA_Click() { AddDataWindow().Show(ui::vbModal); }

void VUZORORIZAVORI::ForgetListing() {
  // Record numbers of a file that has changed mark nothing any more.
  FoundRecords.clear();
  // No tab has the index -1, so DELETEFOUNDRECORDS_Click refuses until a new search sets a tab.
  FoundTab = -1;
  FoundFile.clear();
}

// Marks the rows of the last listing as deleted, but only while that listing belongs to the tab in
// view and to the current encyclopedia's file.
void VUZORORIZAVORI::DELETEFOUNDRECORDS_Click() {
  if (EncTab.Tab() >= 2) {
    ui::MsgBox("Not available for league records.", ui::vbOKOnly, "Invalid Choice");
    return;
  }
  // Record numbers of another encyclopedia (chosen or renamed since the
  // listing) would mark unrelated rows.
  bool current = false;
  try {
    const players::HistoryFiles files = players::CurrentHistoryFiles();
    current = FoundFile == (FoundTab == 0 ? files.Players : files.Teams);
  } catch (const league::FileError&) {
  }
  if (FoundRecords.empty() || FoundTab != EncTab.Tab() || !current) {
    ui::MsgBox("No records found to delete!", ui::vbOKOnly, "No records found to delete!");
    return;
  }
  // Both questions need a Yes; any other answer ends the command before a file is touched.
  for (const char* q : {"Delete all found records?", "Confirm..Delete all found records?"})
    if (ui::MsgBox(q, ui::vbYesNo, q) != ui::vbYes) return;
  try {
    const players::HistoryFiles files = players::CurrentHistoryFiles();
    if (FoundTab == 0)
      MarkPlayerSeasonsDeleted(files.Players, FoundRecords);
    else
      MarkTeamSeasonsDeleted(files.Teams, FoundRecords);
  } catch (const league::FileError& e) {
    ShowMessage(e.what());
    return;
  }
  Grid.SetRows(1);  // the heading row alone, its headings kept
  RecordsFoundLabel.SetCaption("");
  HeaderGrid.SetVisible(false);
  // Counted again because the deletion may have taken the last rows of a season.
  BuildSeasonsIncludedList();
}

void VUZORORIZAVORI::ERASEENCYCLOPEDIA_Click() {
  const std::string name = players::EncyclopediaName(league::Settings().ProgramSetup.CurrentEncyclopedia);
  for (const std::string& q :
       {"Delete the current encyclopedia: " + name + "?", "Please confirm. Delete the current encyclopedia: " + name + "?"})
    if (ui::MsgBox(q, ui::vbYesNo + ui::vbCritical, q) != ui::vbYes) return;
  try {
    players::DeleteHistoryFiles(players::CurrentHistoryFiles());
  } catch (const league::FileError& e) {
    ShowMessage(e.what());
    return;
  }
  // Reached only after the files were deleted; a failure returns above and leaves the listing as
  // it was.
  ForgetListing();
  // No rows at all, not even the heading row.
  Grid.Clear();
  // The fixed row is given up first, so the grid is not asked for fewer rows than it has fixed
  // ones. ShowListing sets the fixed row back with the next result.
  Grid.SetFixedRows(0);
  Grid.SetRows(0);
  RecordsFoundLabel.SetCaption("");
  HeaderGrid.SetVisible(false);
}

void VUZORORIZAVORI::CLEANENCYCLOPEDIA_Click() {
  const char* const q = "Clean encyclopedia and remove duplicate entries?";
  if (ui::MsgBox(q, ui::vbYesNo, q) != ui::vbYes) return;
  std::filesystem::path file;
  try {
    // Only the player file is cleaned; the team file is left alone.
    file = players::CurrentHistoryFiles().Players;
  } catch (const league::FileError& e) {
    ShowMessage(e.what());
    return;
  }
  OpenHistoryFile(file);  // the length check makes a missing file empty
  std::error_code ec;
  const std::uintmax_t length = std::filesystem::file_size(file, ec);
  // A file whose size cannot be read, or one below 1000 bytes, ends the command without a message:
  // 999 bytes stops here, 1000 goes on.
  if (ec || length < 1000) return;
  SetMousePointer(ui::vbHourglass);
  RecordsFoundLabel.SetCaption("Cleaning encyclopedia..");
  RecordsFoundLabel.SetForeColor(255);
  RecordsFoundLabel.Refresh();
  try {
    CleanPlayerSeasons(file);
  } catch (const league::FileError& e) {
    RecordsFoundLabel.SetCaption("");
    SetMousePointer(ui::vbDefault);
    ShowMessage(e.what());
    return;
  }
  // Must follow the clean-up: the numbers held from the last search may point at other rows of the
  // changed file.
  ForgetListing();
  // The clean-up leaves no scratch copy, an older one included.
  std::error_code gone;
  // The error code overload does not throw when the removal fails, and a file that is not there
  // counts as no error, so the completion message still appears.
  std::filesystem::remove(league::ResolveName(file.parent_path(), "TempEncyclopedia"), gone);
  RecordsFoundLabel.SetCaption("");
  SetMousePointer(ui::vbDefault);
  ui::MsgBox("Cleanup Complete!", ui::vbOKOnly, "Cleanup Complete!");
}

void VUZORORIZAVORI::EditEncyclopediaTeamAbbreviationsMenu_Click() {
  EncyclopediaAbbreviationsEditor().Show(ui::vbModal);
}

void VUZORORIZAVORI::EditEncyclopediaPlayerNamesMenu_Click() { EncyclopediaPlayerNamesEditor().Show(ui::vbModal); }

void VUZORORIZAVORI::EditEncyclopediaNamesMenu_Click() { EncyclopediaNamesEditor().Show(ui::vbModal); }

// The first call fetches the slot and the second asks the slot for its window.
VUZORORIZAVORI& EncyclopediaWindow() { return Slot()(); }

void ShowEncyclopedia() { EncyclopediaWindow().Show(ui::vbModal); }

// Resets the add-data window and the editors along with this one, as they are opened from its menu
// and ShowSeasons writes into the add-data window. A reference taken from EncyclopediaWindow
// should not be kept across this call.
void ResetEncyclopediaWindow() {
  Slot().Reset();
  ResetAddDataWindow();
  ResetEncyclopediaEditors();
}

}  // namespace reports
