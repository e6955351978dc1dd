/*
 * Fills a sample window with data and wires a few events. The constructor finds its controls
 * already built as members and sets their places, captions and contents; places inside a frame,
 * picture box or tab control count from that container. The menu item and the button for the
 * question share one handler. The handlers leave their results in LastAnswer, Ticks or the look of
 * the controls.
 */
#include "ui/control_gallery.h"

#include "ui/host.h"

namespace ui {

ControlGallery::ControlGallery() : Form("ControlGallery") {
  SetCaption("Control Gallery");
  Move(0, 0, 12000, 8400);

  FileMenu.SetCaption("&File");
  AskMenu.SetCaption("&Ask...");
  AskMenu.Click = [this] { AskCommand_Click(); };
  SeparatorMenu.SetCaption("-");
  CloseMenu.SetCaption("&Close");
  CloseMenu.Click = [this] { Hide(); };
  ViewMenu.SetCaption("&View");
  GridLinesMenu.SetCaption("Grid Lines");
  GridLinesMenu.SetChecked(true);
  // Turns its own check mark over and leaves the grid alone; the mark starts set, so the first
  // click clears it.
  GridLinesMenu.Click = [this] { GridLinesMenu.SetChecked(!GridLinesMenu.Checked()); };

  TitleLabel.SetCaption("Vantor Zareze Controls");
  TitleLabel.Move(120, 120, 4200, 360);
  TitleLabel.SetFontSize(12);
  TitleLabel.SetFontBold(true);
  TitleLabel.SetBackColor(RGB(0, 128, 128));
  TitleLabel.SetForeColor(vbWhite);

  AskCommand.Move(120, 600, 1500, 420);
  AskCommand.SetCaption("Ask");
  AskCommand.SetToolTipText("Shows a question");
  AskCommand.Click = [this] { AskCommand_Click(); };
  ColourCommand.Move(1740, 600, 1500, 420);
  ColourCommand.SetCaption("Colour...");
  ColourCommand.Click = [this] { ColourCommand_Click(); };

  NameText.Move(120, 1140, 3120, 315);
  NameText.SetText("Skaters");
  BoldCheck.Move(120, 1560, 3120, 300);
  BoldCheck.SetCaption("Bold names");
  BoldCheck.SetValue(vbChecked);

  SideFrame.Move(120, 1920, 3120, 1080);
  SideFrame.SetCaption("Side");
  HomeOption.Move(120, 300, 2800, 300);
  HomeOption.SetCaption("Home");
  // Choosing one option clears the others in the same container and on the same tab, so the frame
  // keeps this pair apart from options elsewhere.
  HomeOption.SetValue(true);
  AwayOption.Move(120, 660, 2800, 300);
  AwayOption.SetCaption("Visitors");

  TeamCombo.Move(120, 3120, 3120, 315);
  // Style 2 ties the text to the list: choosing index 1 below makes it "Ridge Foxes" with a Click
  // and no Change.
  TeamCombo.SetStyle(2);
  for (const char* team : {"Harbour Gulls", "Ridge Foxes", "Valley Owls"}) TeamCombo.AddItem(team);
  TeamCombo.SetListIndex(1);

  PlayerList.Move(120, 3540, 3120, 1200);
  for (const char* player : {"A. Keller", "B. Marsh", "C. Nyland", "D. Ortiz"}) PlayerList.AddItem(player);
  PlayerList.SetListIndex(0);

  BoardPicture.Move(3480, 600, 2400, 900);
  BoardPicture.SetBackColor(RGB(16, 16, 64));
  ScoreLabel.Move(120, 180, 2040, 420);
  ScoreLabel.SetCaption("3 - 2");
  ScoreLabel.SetFontSize(14);
  ScoreLabel.SetAlignment(vbCenter);
  ScoreLabel.SetBackStyle(vbTransparent);
  ScoreLabel.SetForeColor(RGB(255, 200, 0));

  LogoImage.Move(6000, 600, 900, 900);
  LogoImage.SetBorderStyle(vbBSFixedSingle);

  PuckShape.Move(7080, 780, 540, 540);
  PuckShape.SetShapeType(vbShapeCircle);
  PuckShape.SetFillStyle(vbFSSolid);
  PuckShape.SetFillColor(vbBlack);
  PuckShape.SetBorderColor(vbRed);
  PuckShape.SetBorderWidth(2);

  RinkLine.SetX1(7800);
  RinkLine.SetY1(600);
  RinkLine.SetX2(8400);
  RinkLine.SetY2(1500);
  RinkLine.SetBorderColor(vbBlue);
  RinkLine.SetBorderWidth(2);

  SpeedScroll.Move(3480, 1620, 3000, 255);
  SpeedScroll.SetMin(1);
  SpeedScroll.SetMax(10);
  SpeedScroll.SetValue(5);

  ClockTimer.SetInterval(1000);
  ClockTimer.SetEnabled(false);
  ClockTimer.Tick = [this] { ClockTimer_Timer(); };

  PhotoFiles.Move(8640, 600, 3120, 1020);

  StatsGrid.Move(3480, 2040, 5040, 1500);
  StatsGrid.SetRows(4);
  StatsGrid.SetCols(4);
  StatsGrid.SetMergeCells(flexMergeFree);
  StatsGrid.SetMergeRow(0, true);
  const char* header[] = {"Player", "Totals", "Totals", "Pos"};
  const char* rows[3][4] = {{"A. Keller", "12", "30", "C"}, {"B. Marsh", "7", "22", "LW"}, {"C. Nyland", "", "5", "D"}};
  for (int c = 0; c < 4; ++c) StatsGrid.SetTextMatrix(0, c, header[c]);
  // Row 0 holds the headers, so the data goes one row down: rows[0] lands in grid row 1.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) StatsGrid.SetTextMatrix(r + 1, c, rows[r][c]);
  StatsGrid.SetColWidth(0, 1800);
  StatsGrid.SetBackColorFixed(RGB(0, 128, 128));
  StatsGrid.SetForeColorFixed(vbWhite);
  // The cell setters take no position and work on the current cell, so row and column come first;
  // 1,1 holds "12".
  StatsGrid.SetRow(1);
  StatsGrid.SetCol(1);
  StatsGrid.SetCellBackColor(RGB(255, 255, 160));
  StatsGrid.SetCellFontBold(true);

  ReportTab.Move(3480, 3720, 5040, 1560);
  ReportTab.SetTabCaption(0, "Scoring");
  ReportTab.SetTabCaption(1, "Goalies");
  ReportTab.SetTabCaption(2, "Penalties");
  // Built inside the tab control without a tab number, the label would show on all three tabs; tab
  // 0 ties it to Scoring.
  TabLabel.SetContainer(&ReportTab, 0);
  TabLabel.Move(240, 540, 4200, 300);
  TabLabel.SetCaption("Scoring leaders");

  GameCalendar.Move(8640, 1800, 3120, 2700);
  GameCalendar.SetValue({2024, 10, 15});
  GameCalendar.SetDayBold({2024, 10, 18}, true);
  GameCalendar.SetDayBold({2024, 10, 22}, true);

  const char* periods[] = {"1st", "2nd", "3rd"};
  PeriodLabel.Add(0).Move(120, 4920, 900, 300);
  PeriodLabel[0].SetCaption(periods[0]);
  PeriodLabel[0].SetBorderStyle(vbBSFixedSingle);
  // Designed elements, as the first: loaded ones would go at the window's unload.
  for (int i = 1; i < 3; ++i) {
    Label& l = PeriodLabel.Add(i);
    // Left edges step by 1020, the 900 of a label plus a gap of 120: 120, 1140, 2160.
    l.Move(PeriodLabel[i - 1].Left() + 1020, 4920, 900, 300);
    l.SetCaption(periods[i]);
    l.SetBorderStyle(vbBSFixedSingle);
  }
  PeriodLabel.On(&Label::Click, [this](int index) { PeriodLabel_Click(index); });
}

void ControlGallery::AskCommand_Click() {
  LastAnswer = MsgBox("Play the next game?", vbYesNo + vbQuestion, "Vantor Zareze");
  // An answer other than Yes is shown as No, while LastAnswer keeps the real value.
  TitleLabel.SetCaption(LastAnswer == vbYes ? "Answer: Yes" : "Answer: No");
}

void ControlGallery::ColourCommand_Click() {
  // Starts the dialog from the present colour; when ShowColor returns false the picture keeps it.
  ColourPicker.SetColor(BoardPicture.BackColor());
  if (ColourPicker.ShowColor()) BoardPicture.SetBackColor(ColourPicker.Color());
}

void ControlGallery::ClockTimer_Timer() { ++Ticks; }

void ControlGallery::PeriodLabel_Click(int index) {
  // SetFontBold marks a label dirty when its value changes, so going from label 0 to 2 touches
  // those two and leaves 1 alone.
  for (int i : PeriodLabel.Indexes()) PeriodLabel[i].SetFontBold(i == index);
}

}  // namespace ui
