// The report viewer QVSTATREPORT, "Vantor Zareze Stat Report": the lines of
// the report text file in 100 rows (header lines white on black), scrolled
// by the scroll bar and the mouse wheel, in a chosen font size, printed, and
// saved as a text file or an HTML page. A box report ("BOX", "BOXSCORE")
// shows as the box score screen instead: its header band, the line score,
// nine section buttons and a canvas of cells drawn by the box screen
// (box_screen.h, DisplayBoxScore2014(QVSTATREPORT&)).
//
// The window owns every control of both faces; the box screen's files draw
// into them and keep their layout in the members under "Box score screen".
// The box screen never touches the live game or the program's team slots:
// it reads the game from Box (read-only) and names its teams in BoxTeam; the
// cells' layout is the canvas's (box_canvas.h).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "postgame/box_file.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace reports {

inline constexpr int kReportRows = 100;     // StatLabel 1..100
inline constexpr int kBoxLabels = 6000;     // BoxLabel 1..6000
inline constexpr int kBoxButtons = 9;       // BoxButton 1..9
inline constexpr int kBoxPhotos = 20;       // PlayerImage, PlayerImageLabel 1..20
inline constexpr int kWheelEntries = 51;    // WheelList "0".."50"
inline constexpr int kFontSizeEntries = 9;  // FontSizeSetting 1..9, "6".."14"
inline constexpr long kPeach = 12640511;    // red 255, green 224, blue 192

// Row height in twips for a font size choice (6..14): 26 x (size + 2) + 2.
int ReportRowHeight(int fontSize);
// Whether report line i of the kind is a header line (line 1 always).
bool IsHeaderLine(const std::string& kind, int i, const std::string& line);
// The line a wheel entry (0..50) jumps to for a scroll maximum.
int WheelTarget(int entry, int scrollMax);

class QVSTATREPORT : public ui::Form {
 public:
  QVSTATREPORT();

  ui::ControlArray<ui::Label> StatLabel{*this, "StatLabel"};
  ui::ScrollBar VScroll1{*this, "VScroll1", false};
  ui::ComboBox WheelList{*this, "WheelList"};
  ui::CommandButton EXITCommand{*this, "EXITCommand"};
  ui::Frame SearchFrame{*this, "SearchFrame"};
  ui::TextBox SearchText{SearchFrame, "SearchText"};

  // Box report header band.
  ui::Shape HeaderShape{*this, "HeaderShape"};
  ui::Line HeaderSpaceLine{*this, "HeaderSpaceLine"};
  ui::ControlArray<ui::Image> TeamImage{*this, "TeamImage"};
  ui::Label HeadlineLabel{*this, "HeadlineLabel"};
  ui::Grid ScoreGrid{*this, "ScoreGrid"};

  // Box score screen: viewport, canvas and its pools.
  ui::PictureBox BackgroundPicture{*this, "BackgroundPicture"};
  ui::PictureBox BoxPicture{BackgroundPicture, "BoxPicture"};
  ui::ControlArray<ui::Label> BoxLabel{BoxPicture, "BoxLabel"};
  ui::ControlArray<ui::Image> PlayerImage{BoxPicture, "PlayerImage"};
  ui::ControlArray<ui::Label> PlayerImageLabel{BoxPicture, "PlayerImageLabel"};
  ui::Image WrqImage{BoxPicture, "WrqImage"};
  // The home team's arena, on the canvas under the content.
  ui::Image ArenaImage{BoxPicture, "ArenaImage"};
  ui::ControlArray<ui::Label> BoxButton{*this, "BoxButton"};

  // Menus.
  ui::Menu FILEMENU{*this, "FILEMENU"};
  ui::Menu PRINTREPORT{FILEMENU, "PRINTREPORT"};
  ui::Menu DISKPRINT{FILEMENU, "DISKPRINT"};
  ui::Menu HTMLREPORTMENU{FILEMENU, "HTMLREPORTMENU"};
  ui::Menu EXITPRINT{FILEMENU, "EXITPRINT"};
  ui::Menu FontSizeMenu{*this, "FontSizeMenu"};
  ui::ControlArray<ui::Menu> FontSizeSetting{FontSizeMenu, "FontSizeSetting"};

  // Public operations.
  void ShowReport();
  void QVStatReportPrint();
  void HtmlStatReportChoice();
  // Writes ReportLines 1..HtmlLineCount as a page to path (anew, or at its
  // end with append); false with error set when it cannot.
  bool HtmlStatReport(const std::string& path, bool append, std::string& error);
  void StatReportDisplayArena();

  // Handlers.
  void VScroll1_Change();
  void VScroll1_Scroll();
  void WheelList_Click();
  void SearchText_Change();
  void FontSizeSetting_Click(int index);
  void BoxButton_Click(int index);
  void ExitCommand_Click();
  void StatLabel_Click(int index);
  void PRINTREPORT_Click();
  void DISKPRINT_Click();
  void HTMLREPORTMENU_Click();
  void Form_MouseDown(int button);

  // Window state.
  int TopLine = 1;
  int PageRows = kReportRows;
  int ViewerLoading = 0;

  // Box score screen (drawn by box_screen.h and its section files).
  std::optional<postgame::BoxFile> Box;  // the game on show, read from its box file
  std::string BoxError;                  // why Box is empty for a box kind
  std::array<int, 3> BoxTeam{};          // league team of each side (1 visitors, 2 home)
  std::string BoxSection;  // caption of the chosen section button
  int BoxSectionIndex = 0;
  int BoxLabelCount = 0;  // last box cell in use

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;

 private:
  void SaveReportAsText();
  void CloseViewer(bool viewerClosed);
  void MoveBoxPicture(int value);
  void FocusWheel();
  void LoadBoxOfReport();
  // The inner scale made the window's full size: inner places count
  // against the outer width and height.
  void ScaleToOuterSize();
  void ShowBoxHeader(bool full);
  void LayOutTextRows();
};

// The viewer's shared instance (made anew after the close box unloaded it).
QVSTATREPORT& StatReportForm();
// Hides the viewer when it is shown.
void HideStatReport();

}  // namespace reports
