/*
 * Shows the report text as a scrolled page of label rows, or, for a box kind, hands the window to
 * the box score screen. Activation reads the file, loads the matching box and calls ShowReport,
 * the central redraw that resizing, scrolling and the font menu also come back to.
 * ReportScrollRedraw and ReportWordA in the shared state steer it: the first cuts a redraw down to
 * what scrolling changes, the second tells that the box screen is up. Printing and saving work
 * from the lines last read, not from the labels.
 */
#include "reports/pipeline/report_viewer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "league/file_door.h"
#include "league/media_pictures.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "reports/box_score/box_screen.h"
#include "reports/pipeline/report_output.h"
#include "reports/pipeline/report_state.h"
#include "reports/save_dialogs.h"
#include "ui/host.h"

namespace reports {

namespace {

using league::RTrimmedView;
using league::TrimmedBlanksView;

constexpr long kBlack = 0x000000;
constexpr long kWhite = 0xFFFFFF;

league::SetupRecord& SetupRec() { return league::Settings().ProgramSetup; }

bool EndsWithAny(std::string_view text, std::initializer_list<std::string_view> endings) {
  return std::any_of(endings.begin(), endings.end(), [&](std::string_view e) { return text.ends_with(e); });
}

// A picture of the box header: an accepted extension, a trimmed name of at
// least 6 characters, an existing file of at least 50 bytes (only examined).
const league::PictureRule kHeaderPictureRule{{".JPG", ".BMP", ".GIF", ".WMF", ".JPEG"}, 6, 50};
// An empty result means that there is no picture to show; callers then hide the image instead of
// loading it.
std::string HeaderPicture(const std::string& folder, const std::string& field) {
  return league::MediaPicture(folder, field, kHeaderPictureRule);
}

// Accepts only BOX, at least one digit and .BOX, so a name cannot carry a folder or a path
// separator. BOX12.BOX passes; BOX.BOX, 7 characters long, has no digits and fails.
bool BareBoxName(const std::string& name) {
  if (name.size() <= 7 || !name.starts_with("BOX") || !name.ends_with(".BOX")) return false;
  return std::all_of(name.begin() + 3, name.end() - 4, [](char c) { return c >= '0' && c <= '9'; });
}

// The text of a line-score line from the team's name on: leading blanks and
// a season label ("2018-19 ") taken off.
std::string LineScoreName(const std::string& line) {
  std::string text = league::LTrim(line);
  // The length test comes first so that text[4] and text[7] exist and something is left after the
  // label. "2018-19 Boston" has its dash at 4 and its blank at 7, and gives "Boston".
  const bool label = text.size() > 8 && text[4] == '-' && text[7] == ' ' &&
                     std::all_of(text.begin(), text.begin() + 4, [](char c) { return c >= '0' && c <= '9'; });
  return label ? text.substr(8) : text;
}

// Whether a line-score name begins with the team's name (as far as the
// box text shows it: its first 13 characters).
bool NameShowsTeam(const std::string& name, int t) {
  const league::TeamRecord& team = league::Teams().LeagueTeams[t];
  if (team.InUse != 1) return false;
  const std::string city = league::Trim(team.City.str()).substr(0, 13);
  // The empty test matters: every string starts with an empty one, so a team slot without a city
  // would match any line.
  return !city.empty() && name.starts_with(city);
}

// The visitors' (1) and home (2) names of the box text's line score: the
// first two lines after the date line that begin with a team's name.
std::array<std::string, 3> LineScoreNames() {
  // Index 0 stays unused so that the index is the side, as in BoxTeam. A side for which no line is
  // found keeps an empty name, which ShowBoxHeader takes as nothing to correct.
  std::array<std::string, 3> names;
  int side = 1;
  for (int i = 2; i <= 8 && side <= 2; ++i) {
    const std::string name = LineScoreName(ReportLine(i));
    for (int t = 1; t <= league::MaxTeams; ++t)
      if (NameShowsTeam(name, t)) {
        names[side++] = name;
        // One line fills at most one side; without the break, two teams of the same city would
        // take both sides from a single line.
        break;
      }
  }
  return names;
}

}  // namespace

// For choice 12 this gives 26 x 14 + 2 = 366 twips. The 2 added to the size is the same that
// ShowReport adds to the font, so the two must change together.
int ReportRowHeight(int fontSize) { return 26 * (fontSize + 2) + 2; }

bool IsHeaderLine(const std::string& kind, int i, const std::string& line) {
  if (i == 1) return true;
  const std::string_view trimmed = TrimmedBlanksView(line);
  const std::string_view right = RTrimmedView(line);
  if (kind == "QUICKLEAGUEREPORT")
    return EndsWithAny(right, {"Last 10", "All-Star Teams", "Power Rankings", "League Leaders", "MVP Award Standings"});
  if (kind == "REALVSREPLAY") return EndsWithAny(trimmed, {"PROD", "Pen%", "SO", "BkS"});
  if (kind == "PLAYERREPORT")
    return trimmed.starts_with("Ratings") ||
           EndsWithAny(trimmed, {"PROD", "Pen%", "SHA", "Fight", "Deflect", "Streak"});
  if (kind == "GAMEPLAN") return trimmed.starts_with("Depth") || trimmed.starts_with("Rotat");
  if (kind == "TEAMREPORT")
    return EndsWithAny(right, {"  Avg", "Sport", "eturn", "  OR%", "  FO%", "Age", "Goal", "Dur", "PSv%", "TkA",
                               "Fights", "Inj Return"});
  if (kind == "DATABASE") return right.ends_with("FO%");
  if (kind == "STANDINGS") return right.ends_with("Last 10");
  if (kind == "RECORDS")
    return league::UpperCase(line).ends_with("SEASON)") || league::UpperCase(trimmed).ends_with("GAME)");
  return false;
}

int WheelTarget(int entry, int scrollMax) {
  int units = std::min(scrollMax, 50);
  if (units <= 0) units = 1;
  int position = static_cast<int>(static_cast<double>(entry) / units * scrollMax);
  if (position == 0) position = 1;
  if (position > scrollMax) position = scrollMax;
  return position;
}

// Sets up the controls that exist once and element 1 of each control array; Form_Load adds the
// other elements. Handlers are tied to a whole array and get the index, so they serve the later
// elements too.
QVSTATREPORT::QVSTATREPORT() : Form("QVSTATREPORT") {
  SetCaption("Vantor Zareze Stat Report");
  SetBackColor(kWhite);
  SetWidth(15360);
  SetHeight(11520);
  SetKeyPreview(false);

  ui::Label& row = StatLabel.Add(1);
  // Height and font belong to size choice 12: 366 twips and font 14. ShowReport replaces both with
  // the user's choice.
  row.Move(100, 100, 14000, ReportRowHeight(12));
  row.SetFontName("Courier New");
  row.SetFontSize(14);
  row.SetBackColor(kWhite);
  row.SetForeColor(kBlack);
  StatLabel.On(&ui::Label::Click, [this](int index) { StatLabel_Click(index); });

  VScroll1.Move(15000, 0, 255, 11000);
  VScroll1.Change = [this] { VScroll1_Change(); };
  VScroll1.Scroll = [this] { VScroll1_Scroll(); };
  WheelList.SetStyle(2);
  WheelList.Click = [this] { WheelList_Click(); };
  EXITCommand.SetCaption("EXIT");
  EXITCommand.SetCancel(true);
  EXITCommand.Click = [this] { ExitCommand_Click(); };

  SearchFrame.SetCaption("Search");
  SearchFrame.Move(0, 0, 3000, 700);
  SearchFrame.SetVisible(false);
  SearchText.Move(120, 260, 2760, 330);
  SearchText.Change = [this] { SearchText_Change(); };

  HeaderShape.SetVisible(false);
  HeaderShape.SetBorderColor(kBlack);
  HeaderShape.SetBackColor(kWhite);
  HeaderSpaceLine.SetVisible(false);
  for (int side : {1, 2}) {
    ui::Image& logo = TeamImage.Add(side);
    logo.Move(100, 100, 1500, 1410);
    logo.SetStretch(true);
    logo.SetVisible(false);
  }
  HeadlineLabel.SetFontName("Arial");
  HeadlineLabel.SetFontBold(true);
  HeadlineLabel.SetFontSize(24);
  HeadlineLabel.SetAutoSize(true);
  HeadlineLabel.SetBackStyle(ui::vbTransparent);
  // The headline at the band's top, the line score below it.
  HeadlineLabel.SetTop(40);
  HeadlineLabel.SetVisible(false);
  ArenaImage.SetStretch(true);
  ArenaImage.SetVisible(false);
  // The line score at its design size (three periods); no scroll bars.
  ScoreGrid.Move(0, 0, 4950, 880);
  ScoreGrid.SetScrollBars(ui::flexScrollBarNone);
  ScoreGrid.SetVisible(false);

  BackgroundPicture.SetBorderStyle(ui::vbBSNoBorder);
  BackgroundPicture.SetVisible(false);
  BoxPicture.SetBorderStyle(ui::vbBSNoBorder);
  BoxPicture.SetBackColor(kWhite);
  BoxPicture.Click = [this] { ExitCommand_Click(); };
  ui::Label& cell = BoxLabel.Add(1);
  cell.SetVisible(false);
  cell.SetBackColor(kWhite);
  cell.SetForeColor(kBlack);
  cell.SetAlignment(ui::vbRightJustify);
  ui::Image& photo = PlayerImage.Add(1);
  photo.SetStretch(true);
  photo.SetVisible(false);
  ui::Label& caption = PlayerImageLabel.Add(1);
  caption.SetVisible(false);
  caption.SetAlignment(ui::vbCenter);
  WrqImage.SetVisible(false);
  ui::Label& button = BoxButton.Add(1);
  button.SetHeight(420);
  button.SetVisible(false);
  button.SetAlignment(ui::vbCenter);
  button.SetBorderStyle(1);
  button.SetBackColor(kPeach);
  button.SetFontBold(true);
  BoxButton.On(&ui::Label::Click, [this](int index) { BoxButton_Click(index); });

  FILEMENU.SetCaption("&File");
  PRINTREPORT.SetCaption("&Print");
  PRINTREPORT.Click = [this] { PRINTREPORT_Click(); };
  DISKPRINT.SetCaption("&Disk");
  DISKPRINT.Click = [this] { DISKPRINT_Click(); };
  HTMLREPORTMENU.SetCaption("&Html");
  HTMLREPORTMENU.Click = [this] { HTMLREPORTMENU_Click(); };
  EXITPRINT.SetCaption("E&xit");
  EXITPRINT.Click = [this] { ExitCommand_Click(); };
  FontSizeMenu.SetCaption("Font Size");
  FontSizeSetting.Add(1).SetCaption("6");
  FontSizeSetting.On(&ui::Menu::Click, [this](int index) { FontSizeSetting_Click(index); });

  MouseDown = [this](int button, int, double, double) { Form_MouseDown(button); };
}

void QVSTATREPORT::Form_Load() {
  // Keeps ShowReport from drawing while rows are still being loaded, also when the size set
  // further down raises a resize. It must go back to 0 at the end, or the viewer would never draw.
  ViewerLoading = 1;
  HeadlineLabel.SetVisible(false);
  HeaderShape.SetVisible(false);
  TeamImage[1].SetVisible(false);
  TeamImage[2].SetVisible(false);
  // Placed far outside the window: the list serves as input only, its selected entry 0 to 50 being
  // turned into a line by WheelList_Click.
  WheelList.Move(-99999, -99999);
  WheelList.Clear();
  for (int k = 0; k < kWheelEntries; ++k) WheelList.AddItem(std::to_string(k));
  EXITCommand.SetLeft(-3000);
  PlayerImageLabel[1].SetWidth(PlayerImage[1].Width());
  for (int k = 2; k <= kBoxPhotos; ++k) {
    PlayerImage.Load(k);
    PlayerImageLabel.Load(k);
  }
  StatLabel[1].SetCaption("");
  StatLabel[1].SetLeft(100);
  for (int k = 2; k <= kReportRows; ++k) {
    ui::Label& row = StatLabel.Load(k);
    // Each row's top is taken from the row above, so the rows must be loaded in rising order.
    row.SetTop(StatLabel[k - 1].Top() + row.Height());
    row.SetCaption("");
    row.SetVisible(true);
  }
  for (int k = 2; k <= kBoxLabels; ++k) BoxLabel.Load(k);
  for (int k = 2; k <= kBoxButtons; ++k) BoxButton.Load(k);
  BackgroundPicture.SetBackColor(BoxPicture.BackColor());
  for (int k = 2; k <= kFontSizeEntries; ++k) {
    ui::Menu& entry = FontSizeSetting.Load(k);
    // Entry k stands for size k + 5, from 6 for entry 1 to 14 for entry 9; FontSizeSetting_Click
    // counts back the same way.
    entry.SetCaption(std::to_string(k + 5));
    entry.SetVisible(true);
  }
  TopLine = 1;
  double screenWidth = 0, screenHeight = 0;
  // When the host cannot tell the screen size, the window keeps the size set in the constructor.
  if (ui::TheHost().ScreenSize(screenWidth, screenHeight)) {
    SetWidth(0.95 * screenWidth);
    SetHeight(0.91 * screenHeight);
  }
  ViewerLoading = 0;
}

void QVSTATREPORT::Form_Activate() {
  league::SetupRecord& s = SetupRec();
  // A stored section outside the nine buttons falls back to button 2, so that it can serve as an
  // index into BoxButton.
  if (s.BoxScreenOptionB < 1 || s.BoxScreenOptionB > kBoxButtons) s.BoxScreenOptionB = 2;
  ReportState& r = Reports();
  r.ReportScrollRedraw = 0;
  r.ReportViewerOpen = 1;
  VScroll1.SetValue(0);
  const std::string& kind = league::Program().ReportKind;
  if (kind != "BOX" && kind != "BOXSCORE") ArenaImage.SetVisible(false);
  // The rows reach past the last line of a short report, so the old entries after the count have
  // to be emptied, or text of an earlier report would show there.
  r.ReportLineCount = ReadReportText(true);
  TopLine = 0;
  // Must follow the reading: the box is compared with the report lines just read.
  if (IsBoxKind(kind)) LoadBoxOfReport();
  // At least 1, so that an empty report still leaves a usable scroll range.
  VScroll1.SetMax(std::max(1, r.ReportLineCount));
  VScroll1.SetValue(TopLine);
  VScroll1.Move(ScaleWidth() - VScroll1.Width(), 0, VScroll1.Width(), std::max(300.0, ScaleHeight()));
  ScaleToOuterSize();
  ShowReport();
}

void QVSTATREPORT::ScaleToOuterSize() {
  if (Width() > 0) SetScaleWidth(Width());
  if (Height() > 0) SetScaleHeight(Height());
}

void QVSTATREPORT::Form_Resize() {
  // The inner places stay counted against the window's new full size.
  if (CustomScale()) ScaleToOuterSize();
  VScroll1.SetLeft(ScaleWidth() - VScroll1.Width());
  ShowReport();
}

// Finds the stored game behind a box report and the teams of its two sides. Without a usable box,
// Box stays empty and BoxTeam keeps the program's game teams for BOXSCORE, or zeros for other box
// kinds. An empty file name is no error and leaves BoxError empty.
void QVSTATREPORT::LoadBoxOfReport() {
  // The box is read into the viewer's own object: the live game, the team
  // slots and the program's game teams stay as they are.
  Box.reset();
  BoxError.clear();
  BoxTeam = {};
  // The game just played or in progress names its teams in the game flow.
  if (league::Program().ReportKind == "BOXSCORE") BoxTeam = league::Program().GameTeam;
  const std::string& name = league::Program().BoxFileName;
  if (BareBoxName(name)) {
    Box = postgame::ReadBoxFile(name, BoxError);
  } else if (!name.empty()) {
    BoxError = "box file name not accepted";
  }
  if (!Box) return;
  // A box whose text is not the report's (the game in progress shown from
  // its text while the name still names a stored game) is not this game.
  const postgame::BoxScoreHead& h = Box->Score.Head;
  // Compares at most four lines, and no more than either side has. Trailing blanks do not count as
  // a difference. When one side has no lines, nothing is compared and the box is kept.
  const int shared = std::min<int>({h.BoxTextCount, 4, Reports().ReportLineCount});
  for (int i = 1; i <= shared; ++i)
    if (league::RTrim(h.BoxText[i].str()) != league::RTrim(ReportLine(i))) {
      Box.reset();
      BoxError = "box file of another game";
      return;
    }
  // The teams stored in the box replace those taken from the program, but only once the text has
  // shown that it is the same game.
  for (int side : {1, 2}) BoxTeam[side] = h.Team[side];
}

void QVSTATREPORT::FocusWheel() {
  try {
    if (WheelList.VisibleOnScreen()) WheelList.SetFocus();
  } catch (const ui::ControlError&) {
    // Not yet shown: the focus follows with the next command.
  }
}

// Prepares the window for the box screen and, when full, places the logos, headline and band.
// Setting ReportWordA here is what makes ShowReport go on to draw the box score. A scroll redraw
// passes full as false and leaves the band as it stands.
void QVSTATREPORT::ShowBoxHeader(bool full) {
  ReportState& r = Reports();
  r.ReportWordA = 1;
  const league::TeamsState& teams = league::Teams();
  // The box keeps team numbers in a byte: a side whose team does not carry
  // the name its line-score line shows is found by that name, over every
  // team slot (the last of equal names wins).
  const std::array<std::string, 3> named = LineScoreNames();
  for (int side : {1, 2}) {
    const std::string& name = named[side];
    if (name.empty() || (league::IsTeamNumber(BoxTeam[side]) && NameShowsTeam(name, BoxTeam[side]))) continue;
    BoxTeam[side] = 0;
    for (int t = 1; t <= league::MaxTeams; ++t)
      if (NameShowsTeam(name, t)) BoxTeam[side] = t;
  }
  for (int k = 1; k <= kReportRows; ++k) StatLabel[k].SetVisible(false);
  for (int k = 1; k <= kBoxButtons; ++k) BoxButton[k].SetVisible(true);
  if (!full) return;
  for (int side : {1, 2}) {
    const std::string logo =
        BoxTeam[side] ? HeaderPicture(league::Program().LogoFolder, teams.LeagueTeams[BoxTeam[side]].LogoFile.str())
                      : "";
    TeamImage[side].SetPicture(logo);
    TeamImage[side].SetVisible(!logo.empty());
  }
  TeamImage[1].Move(100, 100);
  // The headline of the box the screen draws (the game in hand has no
  // stored box): a shootout's winner one goal up.
  HeadlineLabel.SetCaption(BoxScreenHeadline(*this));
  HeadlineLabel.SetVisible(true);
  const ui::Label& row = StatLabel[1];
  // Counts from the right edge of row 1, so LayOutTextRows must have run for the present window
  // width.
  TeamImage[2].SetLeft(row.Left() + row.Width() - TeamImage[2].Width() - 130);
  TeamImage[2].SetTop(100);
  HeadlineLabel.SetLeft(std::max(0.0, (ScaleWidth() / 2 - VScroll1.Width()) - HeadlineLabel.Width() / 2));
  // The margin under the logo equals the one above it: a logo at 100 and 1410 high makes a band of
  // 2 x 100 + 1410 = 1610.
  HeaderShape.Move(10, 10, std::max(100.0, ScaleWidth() - VScroll1.Width() - 40),
                   2 * TeamImage[1].Top() + TeamImage[1].Height());
  HeaderShape.SetVisible(true);
}

// Redraws the window for the current kind, TopLine and font size. A full redraw also places and
// sizes the rows; a scroll redraw only fills them again. For a box the text rows are hidden and
// the box screen draws instead.
void QVSTATREPORT::ShowReport() {
  if (ViewerLoading == 1) return;
  ReportState& r = Reports();
  FocusWheel();
  VScroll1.Move(ScaleWidth() - VScroll1.Width(), 0, VScroll1.Width(), std::max(300.0, ScaleHeight()));
  PageRows = kReportRows;
  // The stored size is held to 6 to 14, the range of the font menu, so that a stray value in the
  // setup cannot give unusable rows.
  const int fontSize = std::clamp<int>(SetupRec().ReportFontSize, 6, 14);
  const double rowHeight = ReportRowHeight(fontSize);
  SetFontSize(fontSize + 2);
  StatLabel[1].SetHeight(rowHeight);
  const std::string& kind = league::Program().ReportKind;
  const bool box = kind == "BOX" || kind == "BOXSCORE";
  // Cleared on every redraw and set again only by ShowBoxHeader, so it cannot survive a change
  // from a box report to a text report.
  r.ReportWordA = 0;
  if (box) {
    // Row 1 is laid out although it will be hidden, since the header places the home logo by its
    // width.
    LayOutTextRows();
    ShowBoxHeader(r.ReportScrollRedraw == 0);
  } else {
    ScoreGrid.SetVisible(false);
    BackgroundPicture.SetVisible(false);
    for (int k = 1; k <= kBoxButtons; ++k) BoxButton[k].SetVisible(false);
  }
  if (r.ReportScrollRedraw != 1) {
    SearchFrame.SetVisible(false);
    if (!box) {
      TeamImage[1].SetVisible(false);
      TeamImage[2].SetVisible(false);
      HeadlineLabel.SetVisible(false);
      BackgroundPicture.SetVisible(false);
      StatLabel[1].SetTop(100);
    }
    if (!box) LayOutTextRows();  // a box's rows were laid out before its header
    for (int k = 2; k <= kReportRows; ++k) {
      ui::Label& row = StatLabel[k];
      const ui::Label& above = StatLabel[k - 1];
      // Takes position and width from the rows before it, so row 1 needs its final top, left and
      // width first.
      row.Move(StatLabel[1].Left(), above.Top() + rowHeight, above.Width(), rowHeight);
      row.SetFontSize(fontSize + 2);
      row.SetForeColor(kBlack);
    }
    if (!box) {
      HeaderSpaceLine.SetVisible(false);
      HeaderShape.SetVisible(false);
    }
  }
  if (!box) {
    for (int k = 1; k <= kReportRows; ++k) {
      const int i = TopLine + k - 1;
      const std::string& line = ReportLine(i);
      ui::Label& row = StatLabel[k];
      if (!line.starts_with('.')) {
        const bool header = IsHeaderLine(kind, i, line);
        row.SetBackStyle(ui::vbOpaque);
        row.SetFontSize(fontSize + 2);
        row.SetBackColor(header ? kBlack : kWhite);
        row.SetForeColor(header ? kWhite : kBlack);
        // At most 250 characters of the line are shown; with the blank before and the 110 after, a
        // caption has 361 at most.
        row.SetCaption(" " + line.substr(0, 250) + std::string(110, ' '));
      }
      row.SetVisible(true);
    }
  }
  if (r.ReportWordA == 1) {
    for (int k = 1; k <= kReportRows; ++k) StatLabel[k].SetVisible(false);
    SetupBoxScore2014(*this);
    DisplayBoxScore2014(*this);
  }
  // The scroll flag holds for one redraw only; whoever wants the short form must set it again
  // before the call.
  r.ReportScrollRedraw = 0;
}

void QVSTATREPORT::LayOutTextRows() {
  // Row 1 as wide as the window less the scroll bar less 100; the font size
  // the user picks decides how much of a long line shows.
  ui::Label& row = StatLabel[1];
  row.SetLeft(100);
  row.SetWidth(std::max(100.0, ScaleWidth() - VScroll1.Width() - 100));
}

// Scrolls the canvas inside its viewport by 300 twips a step: value 1 gives top 0, value 5 gives
// -1200. With a canvas of 9000 in a viewport of 8000 the top stops at -1000, so the canvas never
// ends above the viewport's lower edge.
void QVSTATREPORT::MoveBoxPicture(int value) {
  double top = -300.0 * (value - 1);
  if (BoxPicture.Height() + top < BackgroundPicture.Height()) top = BackgroundPicture.Height() - BoxPicture.Height();
  // Has to come after the limit above, which would push a small canvas down: 5000 in 8000 would
  // start at 3000 instead of 0.
  if (BoxPicture.Height() <= BackgroundPicture.Height()) top = 0;
  BoxPicture.SetTop(top);
}

void QVSTATREPORT::VScroll1_Change() {
  ReportState& r = Reports();
  r.ReportScrollRedraw = 1;
  TopLine = VScroll1.Value();
  const std::string& kind = league::Program().ReportKind;
  const bool boxShown = IsBoxKind(kind) && r.ReportWordA == 1;
  // While the box screen is up, a value other than 1 needs no redraw, as moving the canvas is
  // enough; this spares drawing all cells for each step.
  if (!(boxShown && VScroll1.Value() != 1)) ShowReport();
  if ((kind == "BOX" || kind == "BOXSCORE") && r.ReportWordA == 1) {
    MoveBoxPicture(VScroll1.Value());
    // Only the picture moved: the next redraw lays out in full.
    r.ReportScrollRedraw = 0;
  }
}

void QVSTATREPORT::VScroll1_Scroll() {
  TopLine = VScroll1.Value();
  Reports().ReportScrollRedraw = 1;
  ShowReport();
}

void QVSTATREPORT::WheelList_Click() {
  const int entry = WheelList.ListIndex();
  if (entry < 0) return;
  ReportState& r = Reports();
  const int position = WheelTarget(entry, VScroll1.Max());
  VScroll1.SetValue(position);
  // Read back from the bar, so that TopLine follows the value the bar really took.
  TopLine = VScroll1.Value();
  // Set after the bar has moved: a redraw by VScroll1_Change ends with the flag at 0, and the one
  // below is to be a scroll redraw too.
  r.ReportScrollRedraw = 1;
  const std::string& kind = league::Program().ReportKind;
  if (!IsBoxKind(kind)) ShowReport();
  if ((kind == "BOX" || kind == "BOXSCORE") && r.ReportWordA == 1) {
    MoveBoxPicture(VScroll1.Value());
    r.ReportScrollRedraw = 0;
  }
}

void QVSTATREPORT::SearchText_Change() {
  Reports().ReportScrollRedraw = 0;
  ShowReport();
  try {
    if (SearchText.VisibleOnScreen()) SearchText.SetFocus();
  } catch (const ui::ControlError&) {
  }
}

void QVSTATREPORT::FontSizeSetting_Click(int index) {
  SetupRec().ReportFontSize = static_cast<league::Byte>(index + 5);
  league::SaveSetup();
  // Row heights and positions change with the font, and only a full redraw sets them for rows 2 to
  // 100.
  Reports().ReportScrollRedraw = 0;
  ShowReport();
  FocusWheel();
}

void QVSTATREPORT::BoxButton_Click(int index) {
  BoxSectionIndex = index;
  // A black button is the section already chosen, so a second click neither saves the setup nor
  // draws again.
  if (BoxButton[index].BackColor() == kBlack) return;
  for (int k = 1; k <= kBoxButtons; ++k) {
    BoxButton[k].SetBackColor(kPeach);
    BoxButton[k].SetForeColor(kBlack);
    BoxButton[k].SetFontBold(true);
  }
  BoxButton[index].SetBackColor(kBlack);
  BoxButton[index].SetForeColor(kPeach);
  // The choice is stored before the scroll bar goes back to 1, since VScroll1_Change may redraw
  // the box screen at that value.
  SetupRec().BoxScreenOptionB = static_cast<league::Byte>(index);
  BoxSection = BoxButton[index].Caption();
  if (VScroll1.Max() >= 1) VScroll1.SetValue(1);
  WheelList.SetListIndex(0);
  FocusWheel();
  league::SaveSetup();
  DisplayBoxScore2014(*this);
}

// Hides the window without unloading it, so the loaded rows and cells can serve the next report. A
// click on a text row passes false and leaves ReportViewerOpen at 1; HideStatReport tests whether
// the window is visible as well.
void QVSTATREPORT::CloseViewer(bool viewerClosed) {
  ReportState& r = Reports();
  r.ReportWordA = 0;
  r.ReportScrollRedraw = 0;
  if (viewerClosed) r.ReportViewerOpen = 0;
  Hide();
}

void QVSTATREPORT::ExitCommand_Click() { CloseViewer(true); }

void QVSTATREPORT::StatLabel_Click(int) { CloseViewer(false); }

void QVSTATREPORT::Form_MouseDown(int button) {
  if (button == 2) CloseViewer(true);
}

void QVSTATREPORT::QVStatReportPrint() {
  const ReportState& r = Reports();
  const std::string& kind = league::Program().ReportKind;
  std::vector<std::string> lines(r.ReportLines.begin() + 1, r.ReportLines.begin() + 1 + r.ReportLineCount);
  std::vector<ui::PrintLine> printed;
  printed.reserve(lines.size());
  for (int i = 1; i <= static_cast<int>(lines.size()); ++i) {
    const LineEmphasis e = PrintEmphasis(kind, i, lines[i - 1]);
    printed.push_back({lines[i - 1] + " ", e.Bold, e.Underline});
  }
  if (!ui::TheHost().PrintLines("Report", "Courier New", PrintFontSize(lines), printed))
    ui::MsgBox("The report could not be printed.", ui::vbOKOnly + ui::vbExclamation, "Print");
}

void QVSTATREPORT::PRINTREPORT_Click() {
  SetMousePointer(ui::vbHourglass);
  QVStatReportPrint();
  SetMousePointer(ui::vbDefault);
  FocusWheel();
}

namespace {

bool WriteLines(const std::string& path, bool append, const std::vector<std::string>& lines, std::string& error) {
  // The user's own choice of file: written where it stands.
  std::string text = append ? "\r\n\r\n" : "";
  for (const std::string& l : lines) text += l + "\r\n";
  // Tells the two failures apart: a file that could not be opened and one that opened but could
  // not be written.
  bool opened = false;
  if (!league::WriteUserFile(league::ToPath(path), text, append, &opened)) {
    if (!opened) {
      error = "The file " + path + " could not be opened for writing.";
      return false;
    }
    error = "The file " + path + " could not be written.";
    return false;
  }
  return true;
}

// The chosen file's path, trailing blanks off and its name in capitals
// (standings in a reports folder becomes STANDINGS.TXT there). The folder
// keeps its letters: on this file system another case names another folder.
std::string CapitalisedSavePath(const std::string& chosen) {
  const std::filesystem::path p = league::ToPath(league::RTrim(chosen));
  return (p.parent_path() / league::UpperCase(p.filename().string())).string();
}

}  // namespace

void QVSTATREPORT::SaveReportAsText() {
  std::string path = AskSaveFilePath(".txt");
  if (path.empty()) return;
  path = CapitalisedSavePath(path);
  // The name is in capitals by now, so one spelling of the ending is enough to test: standings
  // becomes STANDINGS.TXT.
  if (!path.ends_with(".TXT")) path += ".TXT";
  const std::string choice = AskDiskChoice(path, true);
  if (choice == "CANCEL") {
    ShowReport();
    return;
  }
  const ReportState& r = Reports();
  std::vector<std::string> lines(r.ReportLines.begin() + 1, r.ReportLines.begin() + 1 + r.ReportLineCount);
  std::string error;
  // Only APPEND keeps the old content; after CANCEL was handled, any other answer writes the file
  // anew.
  if (!WriteLines(path, choice == "APPEND", lines, error))
    ui::MsgBox(error, ui::vbOKOnly + ui::vbExclamation, "Save Report");
  ShowReport();
}

bool QVSTATREPORT::HtmlStatReport(const std::string& path, bool append, std::string& error) {
  const ReportState& r = Reports();
  const int count = std::clamp(r.HtmlLineCount, 0, kMaxReportLines);
  std::vector<std::string> lines(r.ReportLines.begin() + 1, r.ReportLines.begin() + 1 + count);
  return WriteLines(path, append, HtmlPageLines(lines), error);
}

void QVSTATREPORT::HtmlStatReportChoice() {
  std::string path = AskSaveFilePath(".htm");
  if (path.empty()) return;
  path = CapitalisedSavePath(path);
  if (!league::UpperCase(path).ends_with(".HTM")) path += ".htm";
  const std::string choice = AskDiskChoice(path, false);
  if (choice == "CANCEL") return;
  // Here the page is made from the report on show, so its count is the viewer's.
  Reports().HtmlLineCount = Reports().ReportLineCount;
  std::string error;
  if (!HtmlStatReport(path, choice == "APPEND", error))
    ui::MsgBox(error, ui::vbOKOnly + ui::vbExclamation, "Save Report");
}

void QVSTATREPORT::DISKPRINT_Click() {
  SaveReportAsText();
  // Put back on every path, also after a cancelled dialog, so that later work starts from the
  // program's folder.
  league::Program().CurrentFolder = league::Program().ProgramFolder;
  FocusWheel();
}

void QVSTATREPORT::HTMLREPORTMENU_Click() {
  HtmlStatReportChoice();
  league::Program().CurrentFolder = league::Program().ProgramFolder;
  FocusWheel();
}

// Loads the home side's arena picture and sizes the image to the header band. Without a home team
// or an accepted picture the image stays hidden, though it is still sized.
void QVSTATREPORT::StatReportDisplayArena() {
  ArenaImage.SetVisible(false);
  const int home = BoxTeam[2];
  const std::string picture =
      league::IsTeamNumber(home)
          ? HeaderPicture(league::Program().ArenaFolder, league::Teams().LeagueTeams[home].ArenaPictureFile.str())
          : "";
  if (!picture.empty()) {
    ArenaImage.SetPicture(picture);
    ArenaImage.SetVisible(true);
  }
  // With a band of 1610 and the logo at 100, the height is (1610 - 200) x 1.3 = 1833 and the width
  // twice that, 3666.
  const double height = std::max(0.0, (HeaderShape.Height() - 2 * TeamImage[2].Top()) * 1.3);
  ArenaImage.SetHeight(height);
  ArenaImage.SetWidth(2 * height);
}

namespace {
ui::FormSlot<QVSTATREPORT>& ViewerSlot() {
  static ui::FormSlot<QVSTATREPORT> slot;
  return slot;
}
}  // namespace

QVSTATREPORT& StatReportForm() { return ViewerSlot()(); }

void HideStatReport() {
  if (Reports().ReportViewerOpen != 1) return;
  // Exists is asked first, because StatReportForm may create the window, and hiding should not
  // bring one into being.
  if (ViewerSlot().Exists() && !StatReportForm().WasUnloaded() && StatReportForm().Visible()) StatReportForm().Hide();
}

}  // namespace reports
