// Windows fitted to the screen at load, the controls scaled with them, and
// the heading colours read against their text.
#include "ui/form_scaling.h"

#include <gtest/gtest.h>

#include "support/test_host.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/window_looks.h"

namespace {

using testing_support::TestHost;

TEST(ScreenFit, ShareOfTheScreenHeightHeldToTheWidth) {
  const struct {
    double designWidth, designHeight, screenWidth, screenHeight, share, width, height;
  } cases[] = {
      // The console's 95 %: 10,260 high and 18,810 wide, within 0.98 x 19,200 = 18,816.
      {22000, 12000, 19200, 10800, 0.95, 18810, 10260},
      // Too wide (20,900 > 15,680): 98 % of the width, the height in proportion.
      {22000, 12000, 16000, 12000, 0.95, 15680, 8553},
      // Half of 20,521 is 10,260.5: halves go to even.
      {1000, 1000, 100000, 20521, 0.5, 10260, 10260},
      // Equal to 98 % of the width keeps the first result.
      {9800, 8500, 10000, 10000, 0.85, 9800, 8500},
      // One twip past it narrows to the width.
      {9801, 8500, 10000, 10000, 0.85, 9800, 8499},
      // The player editor's 85 % and the encyclopedia's 94 % of a 1366 x 768 screen.
      {15000, 10000, 20490, 11520, 0.85, 14688, 9792},
      {15000, 10000, 20490, 11520, 0.94, 16244, 10829},
      // The game options' 75 %.
      {9000, 6000, 28800, 16200, 0.75, 18225, 12150},
  };
  for (const auto& c : cases) {
    const ui::FormSize size =
        ui::ScreenHeightFit(c.designWidth, c.designHeight, c.screenWidth, c.screenHeight, c.share);
    EXPECT_EQ(size.Width, c.width) << c.designWidth << " on " << c.screenWidth;
    EXPECT_EQ(size.Height, c.height) << c.designWidth << " on " << c.screenWidth;
  }
}

TEST(ScreenFit, ScreenWidthRuleSetsTheSharedScale) {
  const struct {
    double screenWidth, screenHeight, width, height;
  } cases[] = {
      {18270, 13000, 9000, 6000},   // the design screen: the design size
      {20490, 11520, 10094, 6729},  // 1366 x 768: a little wider
      {15360, 11520, 7567, 5044},   // 1024 x 768: narrower
      {36540, 9000, 12150, 8100},   // wide and low: 0.9 of the height
      {1001, 501, 493, 329},        // just past the smallest screen it scales on
      {1000, 8000, 9000, 6000},     // not wider than 1000: the design size
      {8000, 500, 9000, 6000},      // not taller than 500: the design size
  };
  for (const auto& c : cases) {
    const ui::FormSize size = ui::ScreenWidthFit(9000, 6000, c.screenWidth, c.screenHeight);
    EXPECT_EQ(size.Width, c.width) << c.screenWidth;
    EXPECT_EQ(size.Height, c.height) << c.screenWidth;
  }
  TestHost host;
  host.screenWidth = 27405;  // 1827 pixels: ScreenScale 1.5
  host.screenHeight = 16200;
  ui::Form form("Wide");
  form.Move(0, 0, 9000, 6000);
  ASSERT_TRUE(ui::FitToScreenWidth(form));
  EXPECT_DOUBLE_EQ(ui::ScreenScale(), 1.5);
  EXPECT_EQ(form.Width(), 13500);
  EXPECT_EQ(form.Height(), 9000);
}

struct Designed : ui::Form {
  Designed() : Form("Designed") {
    Move(0, 0, 10240, 7770);  // a client area of 10,000 x 7,200
    Caption.Move(1000, 700, 2000, 300);
    Caption.SetFontSize(10);
    Fitted.SetFontSize(8);
    Fitted.SetCaption("Fits");
    Fitted.SetAutoSize(true);
    Panel.Move(5000, 3600, 4000, 2000);
    Inside.Move(100, 200, 1000, 400);
    Scaled.Move(0, 0, 2000, 1000);
    Scaled.SetScaleWidth(2000);
    Scaled.SetScaleHeight(1000);
    Kept.Move(500, 250, 1000, 300);
    Table.Move(200, 2000, 6000, 3000);
    Table.SetCols(3);
    Table.SetColWidth(0, 1200);
    Table.SetColWidth(1, 3000);
    Table.SetRowHeight(0, 300);
    Rule.SetX1(0);
    Rule.SetX2(5000);
    Rule.SetY1(7000);
    Rule.SetY2(7000);
  }
  ui::Label Caption{*this, "Caption"};
  ui::Label Fitted{*this, "Fitted"};
  ui::PictureBox Panel{*this, "Panel"};
  ui::CommandButton Inside{Panel, "Inside"};
  ui::PictureBox Scaled{*this, "Scaled"};
  ui::CommandButton Kept{Scaled, "Kept"};
  ui::Grid Table{*this, "Table"};
  ui::Line Rule{*this, "Rule"};
  ui::Timer Tick{*this, "Tick"};
};

TEST(ScreenFit, ControlsFontsAndGridColumnsScaleWithTheWindow) {
  TestHost host;
  host.screenWidth = 40000;
  host.screenHeight = 10080;
  {
    Designed w;
    ASSERT_TRUE(ui::FitToScreenHeight(w, 0.85));  // 85 % of 10,080
    EXPECT_EQ(w.Height(), 8568);
    EXPECT_EQ(w.Width(), 11292);
    EXPECT_GT(w.Caption.Width(), 2000);
  }
  // The inner area 1.1 times the design's, across and down.
  Designed w;
  ui::ScaleFormTo(w, 11240, 8490);
  ASSERT_DOUBLE_EQ(w.ClientWidth(), 11000);
  ASSERT_DOUBLE_EQ(w.ClientHeight(), 7920);
  EXPECT_EQ(w.Caption.Left(), 1100);
  EXPECT_EQ(w.Caption.Top(), 770);
  EXPECT_EQ(w.Caption.Width(), 2200);
  EXPECT_EQ(w.Caption.FontSize(), 11);
  EXPECT_EQ(w.Inside.Left(), 110);
  EXPECT_EQ(w.Inside.Height(), 440);
  // Placed in the picture's own scale: the scale carries it.
  EXPECT_EQ(w.Scaled.Width(), 2200);
  EXPECT_EQ(w.Kept.Left(), 500);
  EXPECT_EQ(w.Kept.Width(), 1000);
  EXPECT_EQ(w.Table.ColWidth(0), 1320);
  EXPECT_EQ(w.Table.ColWidth(1), 3300);
  EXPECT_EQ(w.Table.ColWidth(2), 1056);  // the default 960
  EXPECT_EQ(w.Table.RowHeight(0), 330);
  EXPECT_EQ(w.Rule.X2(), 5500);
  EXPECT_EQ(w.Rule.Y1(), 7700);
  // A label sized to its text sizes itself to the larger font (8.8, to a
  // quarter point).
  EXPECT_EQ(w.Fitted.FontSize(), 8.75);
  EXPECT_EQ(w.Fitted.Width(), 350);
}

TEST(ScreenFit, WithoutAScreenTheWindowKeepsItsDesign) {
  TestHost host;  // no screen to measure
  Designed w;
  EXPECT_FALSE(ui::FitToScreenHeight(w, 0.85));
  EXPECT_FALSE(ui::FitToScreenWidth(w));
  ui::KeepWithinScreen(w);
  EXPECT_EQ(w.Width(), 10240);
  EXPECT_EQ(w.Caption.Left(), 1000);
}

TEST(ScreenFit, AWindowLargerThanTheScreenIsMadeToFitWhenShown) {
  TestHost host;
  host.screenWidth = 7680;  // 512 x 384 pixels
  host.screenHeight = 5760;
  Designed w;
  w.Show();
  EXPECT_LE(w.Width(), 7680);
  EXPECT_LE(w.Height(), 5760);
  EXPECT_NEAR(w.Width() / w.Height(), 10240.0 / 7770, 0.01);
  EXPECT_LT(w.Caption.Width(), 2000);
  w.Hide();
  // One that fits is left as it is, moved in when it would reach past the edge.
  host.screenWidth = 28800;
  host.screenHeight = 16200;
  Designed v;
  v.Move(25000, 100, 10240, 7770);
  v.Show();
  EXPECT_EQ(v.Width(), 10240);
  EXPECT_EQ(v.Left(), 28800 - 10240);
  EXPECT_EQ(v.Caption.Left(), 1000);
  v.Hide();
}

TEST(WindowLooks, HeadingsTakeTheMainWindowsColoursAndRead) {
  ui::Form form("Headings");
  ui::Grid grid{form, "Grid"};
  ui::ColourHeadings(grid);
  EXPECT_EQ(grid.BackColorFixed(), ui::MainWindowLooks().LabelBackColor);
  EXPECT_EQ(grid.ForeColorFixed(), ui::vbWhite);
  EXPECT_GE(ui::ContrastRatio(grid.ForeColorFixed(), grid.BackColorFixed()), 4.5);
  ui::ColourHeadingsAsButtons(grid);
  EXPECT_EQ(grid.BackColorFixed(), ui::MainWindowLooks().ButtonColor);
  EXPECT_GE(ui::ContrastRatio(grid.ForeColorFixed(), grid.BackColorFixed()), 4.5);
  // The ratio's ends and a pair that does not read (white on light grey).
  EXPECT_NEAR(ui::ContrastRatio(ui::vbBlack, ui::vbWhite), 21, 1e-9);
  EXPECT_NEAR(ui::ContrastRatio(ui::vbWhite, ui::vbWhite), 1, 1e-9);
  EXPECT_LT(ui::ContrastRatio(ui::vbWhite, ui::RGB(192, 192, 192)), 4.5);
}

TEST(WindowLooks, TextThatWouldVanishInItsBackgroundTakesBlackOrWhite) {
  struct Case {
    long fore, back, shown;
  };
  const long navy = ui::RGB(16, 16, 40);
  const Case cases[] = {
      {ui::vbBlack, navy, ui::vbWhite},                             // a dark team on the scoreboard
      {ui::vbWhite, ui::vbWhite, ui::vbBlack},                      // one colour twice
      {ui::RGB(0, 0, 128), ui::vbBlack, ui::vbWhite},               // navy on black
      {ui::RGB(192, 192, 192), ui::RGB(200, 200, 200), ui::vbBlack},  // grey on grey
      {ui::vbRed, ui::vbBlue, ui::vbRed},                           // two colours that read stay
      {ui::vbWhite, navy, ui::vbWhite},
      {ui::vbYellow, ui::RGB(0, 100, 0), ui::vbYellow},
  };
  for (const Case& c : cases) {
    const long shown = ui::ReadableOn(c.fore, c.back);
    EXPECT_EQ(shown, c.shown) << std::hex << c.fore << " on " << c.back;
    EXPECT_GE(ui::ContrastRatio(shown, c.back), 1.5);
  }
}

}  // namespace
