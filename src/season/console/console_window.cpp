/*
 * Builds the season console window and handles its calendar, day captions, team lists, option
 * buttons and tabs. The constructor places the controls and attaches the handlers, Form_Load then
 * sizes the window and makes the cards, and Form_Activate loads the schedule and moves the
 * calendar to the earliest open date. UpdateAutoplayCalendarDates carries the calendar's date into
 * the program state and has DisplaySked draw that day. The methods share their data through
 * league::Program(), Season(), the rules and the schedule tables rather than through arguments.
 * While busy_ is set, a date change or a renewed activation leaves the shown day alone.
 */
#include "season/console/console_window.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "league/league_lock.h"
#include "league/media_pictures.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/season_date.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "season/schedule/schedule_order.h"
#include "season/season_state.h"
#include "teams/roster/roster_window.h"
#include "ui/form_scaling.h"
#include "ui/host.h"
#include "ui/window_looks.h"

namespace season {

namespace {

// The template card (card 0) and its parts, in twips, relative to the card.
constexpr double kCardLeft = 60, kCardTop = 60, kCardWidth = 2760, kCardHeight = 1620;
// A coach button is narrower than the bar beside it; PlaceCard puts the bar 1.15 button widths to
// the right of the button's left edge, so a change of kCoachWidth moves the bars and the logos
// behind them too.
constexpr double kCoachWidth = 330, kCoachHeight = 315, kBarWidth = 1400, kBarHeight = 470;
constexpr double kBoxTop = 495;  // the Box button of every card lies this far below the card's top
constexpr int kStatLines = 25;

}  // namespace

// The call returns when the window is closed, as the form is shown modally.
void ShowConsole() { ConsoleWindow().Show(ui::vbModal); }

// Sets positions, captions and handlers without reading any league data. Sizes given here are the
// design sizes; Form_Load fits the form to the screen afterwards and from then on measures the
// controls themselves. Arrays of cards get element 0 alone, which serves as the pattern for the
// copies.
QVAUTOPLAY::QVAUTOPLAY() : Form("QVAUTOPLAY") {
  SetCaption("Vantor Zareze Scheduled Games");
  Move(0, 0, 19200, 12420);

  // Moving over the bare window hides the hover box.
  MouseMove = [this](int, int, double, double) {
    if (MouseBox.Visible()) MouseBox.SetVisible(false);
  };

  // Main command panel.
  Frame1.Move(120, 120, 4080, 10500);
  MonthView.Move(120, 240, 3840, 2760);
  MonthView.DateClick = [this](ui::Date) { MonthView_DateClick(); };
  MonthView.SelChange = [this](ui::Date, ui::Date) { MonthView_SelChange(); };
  // Over the calendar's title, between its month arrows (activation centres it).
  DatePicture.Move(840, 250, 2400, 390);
  DatePicture.SetBackColor(ui::RGB(255, 255, 255));
  DateLabel.Move(0, 45, 2400, 300);
  DateLabel.SetAlignment(ui::vbCenter);
  DateLabel.SetFontSize(12);
  DateLabel.SetFontBold(true);
  DateLabel.SetBackStyle(0);
  LeagueNameLabel.SetCaption("LeagueNameLabel");
  LeagueNameLabel.SetAlignment(ui::vbCenter);
  LeagueNameLabel.SetFontBold(true);
  LeagueNameLabel.SetForeColor(ui::RGB(255, 255, 255));
  LeagueNameLabel.Move(120, 3540, 3840, 330);
  static const char* const dayCaptions[] = {"Play Day", "Play Through", "Play Month", "Play All Games"};
  // The array counts from 1 and the captions from 0. The tops run 3960, 4440, 4920 and 5400, so
  // the last button ends at 5820, above Frame4 at 5940. ShowDayCommandCaptions later rewrites
  // captions 1 to 3, while "Play All Games" stays.
  for (int i = 1; i <= 4; ++i) {
    ui::CommandButton& b = PlayDayCommand.Add(i);
    b.SetCaption(dayCaptions[i - 1]);
    b.Move(120, 3960 + (i - 1) * 480, 3840, 420);
  }
  // One handler serves the whole array and is told which button was pressed, 1 to 4.
  PlayDayCommand.On(&ui::CommandButton::Click, [this](int i) { PlayDayCommand_Click(i); });
  Frame4.SetCaption("Comp vs Comp Speed");
  Frame4.Move(120, 5940, 3840, 780);
  InstantOption.SetCaption("Instant");
  InstantOption.Move(240, 330, 1500, 300);
  InstantOption.Click = [this] { InstantOption_Click(); };
  RegularOption.SetCaption("Regular");
  RegularOption.Move(1980, 330, 1500, 300);
  RegularOption.Click = [this] { RegularOption_Click(); };
  TickerCheck.SetCaption("Ticker (Hide Scores)");
  TickerCheck.Move(120, 6840, 3840, 300);
  TickerCheck.Click = [this] { TickerCheck_Click(); };
  PauseCommand.SetCaption("Pause");
  PauseCommand.Move(120, 7260, 1860, 420);
  PauseCommand.Click = [this] { PauseCommand_Click(); };
  Command1.SetCaption("Cancel");
  Command1.SetCancel(true);
  Command1.Move(2100, 7260, 1860, 420);
  Command1.Click = [this] { Command1_Click(); };
  SeasonCompleteLabel.SetCaption("Season Complete");
  SeasonCompleteLabel.SetAlignment(ui::vbCenter);
  SeasonCompleteLabel.SetFontBold(true);
  SeasonCompleteLabel.SetFontSize(12);
  SeasonCompleteLabel.Move(120, 7860, 3840, 420);
  SeasonCompleteLabel.SetVisible(false);
  Timer1.SetInterval(1);
  Timer1.Tick = [this] { Timer1_Timer(); };
  Label2.SetCaption("Select All Games For:");
  Label2.Move(120, 9300, 3840, 240);
  Label2.SetVisible(false);
  Label3.SetCaption("Deselect All Games For:");
  Label3.Move(120, 9600, 3840, 240);
  Label3.SetVisible(false);
  // Style 2 is a drop-down list without free typing, so a choice is always an item, and its index
  // can be looked up in TeamListTeams.
  UnselectTeamList.SetStyle(2);
  UnselectTeamList.Move(120, 9900, 3840, 315);
  UnselectTeamList.SetVisible(false);
  UnselectTeamList.Click = [this] { UnselectTeamList_Click(); };
  SelectFrame.SetCaption("Select");
  SelectFrame.Move(120, 8400, 3840, 780);
  // Stays hidden until AltTCommand_Click shows it, together with the SelectTeamList inside it.
  SelectFrame.SetVisible(false);
  SelectTeamList.SetStyle(2);
  SelectTeamList.Move(120, 300, 3600, 315);
  SelectTeamList.Click = [this] { SelectTeamList_Click(); };
  // The ampersand makes T the access key, which is what lets the keyboard press this button
  // although Form_Load puts it outside the window.
  AltTCommand.SetCaption("Alt-&T");
  AltTCommand.Click = [this] { AltTCommand_Click(); };

  // Card area and the template card.
  AutoplayOutsidePicture.Move(4320, 120, 8880, 7200);
  AutoplayOutsidePicture.SetBorderStyle(0);
  AutoPlayScroll.Move(8880 - 255, 0, 255, 7200);
  AutoPlayScroll.SetMax(0);
  AutoPlayScroll.Change = [this] { AutoPlayScroll_Change(); };
  AutoplayInsidePicture.SetBorderStyle(0);
  LeagueLogoImage.SetStretch(true);
  LeagueLogoImage.SetVisible(false);
  // Element 0 of each card array is both the first card and the template: BuildCards copies it and
  // PlaceCard derives the other positions from it. A part moved here therefore moves on the other
  // cards as well, apart from the parts PlaceCard computes itself.
  GameShape.Add(0).Move(kCardLeft, kCardTop, kCardWidth, kCardHeight);
  VisitorGameCoachCommand.Add(0).Move(kCardLeft + 60, kCardTop + 60, kCoachWidth, kCoachHeight);
  HomeGameCoachCommand.Add(0).Move(kCardLeft + 60, kCardTop + 540, kCoachWidth, kCoachHeight);
  VisitorGameCoachCommand[0].SetCaption("C");
  HomeGameCoachCommand[0].SetCaption("H");
  VisitorGameCoachCommand[0].SetToolTipText(" Computer\\Human Coach ");
  HomeGameCoachCommand[0].SetToolTipText(" Computer\\Human Coach ");
  // The bars, the game label and the logos start at 0, 0 because PlaceCard sets their positions
  // from the coach buttons and the card frame.
  VisitorShape.Add(0).Move(0, 0, kBarWidth, kBarHeight);
  HomeShape.Add(0).Move(0, 0, kBarWidth, kBarHeight);
  VisitorLabel.Add(0).Move(kCardLeft + 500, kCardTop + 75, 1300, 240);
  HomeLabel.Add(0).Move(kCardLeft + 500, kCardTop + 555, 1300, 240);
  VisitorRecordLabel.Add(0).Move(kCardLeft + 500, kCardTop + 300, 1300, 180);
  HomeRecordLabel.Add(0).Move(kCardLeft + 500, kCardTop + 780, 1300, 180);
  for (ui::Label* l : {&VisitorLabel[0], &HomeLabel[0]}) l->SetFontBold(true);
  for (ui::Label* l : {&VisitorRecordLabel[0], &HomeRecordLabel[0]}) {
    l->SetFontSize(6.75);
    l->SetBackStyle(0);
  }
  GamePlayCommand.Add(0).Move(kCardLeft + 440, kCardTop + 1230, 700, 300);
  GamePlayCommand[0].SetCaption("Play");
  GamePlayCommand[0].SetToolTipText(" Play This Game Manually. ");
  GameAutoCommand.Add(0).Move(kCardLeft + 1200, kCardTop + 1230, 700, 300);
  GameAutoCommand[0].SetCaption("Auto");
  GameAutoCommand[0].SetToolTipText(" Quick-Play This Game. ");
  // The button's left edge is 60 + 2330 = 2390 and its right edge 2790, which leaves 30 to the
  // card's right edge at 2820.
  GameBoxCommand.Add(0).Move(kCardLeft + 2330, kCardTop + kBoxTop, 400, 315);
  GameBoxCommand[0].SetCaption("Box");
  GameLabel.Add(0).Move(0, 0, 2600, 225);
  GameLabel[0].SetAlignment(ui::vbCenter);
  GameShapeVisitorImage.Add(0).Move(0, 0, 420, kBarHeight);
  GameShapeHomeImage.Add(0).Move(0, 0, 420, kBarHeight);
  GameShapeVisitorImage[0].SetStretch(true);
  GameShapeHomeImage[0].SetStretch(true);
  // The handlers belong to the array and receive the card number k. That number is a place on the
  // screen and not a schedule record; GameOfPanel translates one into the other.
  GamePlayCommand.On(&ui::CommandButton::Click, [this](int k) { GamePlayCommand_Click(k); });
  GameAutoCommand.On(&ui::CommandButton::Click, [this](int k) { GameAutoCommand_Click(k); });
  GameBoxCommand.On(&ui::CommandButton::Click, [this](int k) { GameBoxCommand_Click(k); });
  GameBoxCommand.On(&ui::CommandButton::MouseMove,
                    [this](int k, int, int, double, double) { GameBoxCommand_MouseMove(k); });
  VisitorGameCoachCommand.On(&ui::CommandButton::Click, [this](int k) { VisitorGameCoachCommand_Click(k); });
  HomeGameCoachCommand.On(&ui::CommandButton::Click, [this](int k) { HomeGameCoachCommand_Click(k); });

  // Information tabs.
  SSTab2.Move(13320, 120, 5640, 7200);
  SSTab2.SetTabCaption(0, "Leaders");
  SSTab2.SetTabCaption(1, "Live");
  SSTab2.SetTabCaption(2, "Highlights");
  SSTab2.Click = [this] { SSTab2_Click(); };
  // The second argument is the tab page: Frame3 lies on page 0, the now-playing controls on page 1
  // and the highlights on page 2, matching the captions above.
  Frame3.SetContainer(&SSTab2, 0);
  Frame3.Move(60, 360, 5520, 6780);
  // Eight grids in two columns of four, each with a heading row and five entries. Grid 6, for
  // example, goes to the right column at 60 + (5 % 4) * 1410 = 1470. Grids 4 and 8 end at 5670,
  // just above the photos at 5720.
  for (int k = 1; k <= 8; ++k) {
    ui::Grid& g = LeaderGrid.Add(k);
    g.SetRows(6);
    g.SetCols(3);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetFontSize(7);
    // Rows of 190 leave the photos a row of their own under the grids; the
    // grid keeps as much room for its frame as before.
    g.SetRowHeight(-1, 190);
    g.Move(k <= 4 ? 60 : 2790, 60 + ((k - 1) % 4) * 1410, 2670, 1380);
  }
  PointsLeaderImage.Move(60, 5720, 1000, 1000);
  GoalsLeaderImage.Move(1140, 5720, 1000, 1000);
  AssistsLeaderImage.Move(2220, 5720, 1000, 1000);
  SaveLeaderImage.Move(3300, 5720, 1000, 1000);
  FightsLeaderImage.Move(4380, 5720, 1000, 1000);
  for (ui::Image* i : {&PointsLeaderImage, &GoalsLeaderImage, &AssistsLeaderImage, &SaveLeaderImage,
                       &FightsLeaderImage})
    i->SetStretch(true);

  NowPlayingFrame.SetContainer(&SSTab2, 1);
  NowPlayingFrame.SetCaption("Now Playing");
  NowPlayingFrame.Move(60, 360, 5520, 6780);
  NowPlayingFrame.SetVisible(false);
  // Each row: the team's logo, room for the possession marker, the name.
  TeamLabel1.Move(660, 300, 3060, 300);
  TeamLabel2.Move(660, 660, 3060, 300);
  for (int side = 1; side <= 2; ++side) {
    ui::Image& logo = TeamImage.Add(side);
    logo.Move(120, side == 1 ? 300 : 660, 300, 300);
    logo.SetStretch(true);
    logo.SetVisible(false);
  }
  ScoreboardBK.SetShapeType(ui::vbShapeCircle);
  ScoreboardBK.SetFillStyle(ui::vbFSSolid);
  ScoreboardBK.SetFillColor(ui::vbYellow);
  // Centred on the first team's row: 300 + (300 - 180) / 2 = 360. It fills the space between the
  // logo's right edge at 420 and the name at 660.
  ScoreboardBK.Move(480, 360, 180, 180);
  ScoreLabel1.Move(3840, 300, 600, 300);
  ScoreLabel2.Move(3840, 660, 600, 300);
  ScoreLabel1.SetCaption("99");
  ScoreLabel2.SetCaption("99");
  ClockLabel.SetCaption(" 15:00 ");
  ClockLabel.Move(4560, 300, 840, 300);
  QuarterLabel.SetCaption(" 1 ");
  QuarterLabel.Move(4560, 660, 840, 300);
  PBPlist.Move(120, 1080, 5280, 4560);
  // The table holds references to the form's own controls, so the loop below changes the real
  // buttons. It lives only as long as the constructor, which is why the captions and tips are
  // handed over there.
  struct Btn {
    ui::CommandButton& b;
    const char* caption;
    const char* tip;
  };
  Btn buttons[] = {{ContinueCommand, "Continue", " Continue To Next Pause Situation. "},
                   {JoinGameCommand, "Join", " Join the current game in progress. "},
                   {BoxCommand, "Box", " View Boxscore. "},
                   {FinishGameCommand, "Finish", " Finish This Game Without Pausing. "},
                   {NextPlayCommand, "Next", " Move  Forward to next play. "},
                   {ExitCommand, "Exit", ""}};
  for (int i = 0; i < 6; ++i) {
    buttons[i].b.SetCaption(buttons[i].caption);
    buttons[i].b.SetToolTipText(buttons[i].tip);
    buttons[i].b.Move(120 + i * 880, 5760, 840, 375);
    // The buttons start disabled, since no game is running when the window is made. The sixth ends
    // at 120 + 5 * 880 + 840 = 5360, inside the frame's width of 5520.
    buttons[i].b.SetEnabled(false);
  }
  ContinueCommand.Click = [this] { ContinueCommand_Click(); };
  JoinGameCommand.Click = [this] { JoinGameCommand_Click(); };
  BoxCommand.Click = [this] { BoxCommand_Click(); };
  FinishGameCommand.Click = [this] { FinishGameCommand_Click(); };
  NextPlayCommand.Click = [this] { NextPlayCommand_Click(); };
  ExitCommand.Click = [this] { ExitCommand_Click(); };
  NowPlayingTimerLabel.SetCaption("0");
  NowPlayingTimerLabel.Move(120, 6240, 840, 300);
  NowPlayingTimerLabel.SetVisible(false);
  // One tick a second, but none until something enables the timer.
  NowPlayingTimer.SetInterval(1000);
  NowPlayingTimer.SetEnabled(false);
  NowPlayingTimer.Tick = [this] { NowPlayingTimer_Timer(); };
  NotAvailableLabel.SetContainer(&SSTab2, 1);
  NotAvailableLabel.SetCaption("  No Games Selected  ");
  NotAvailableLabel.Move(1200, 3000, 3240, 300);
  NotAvailableLabel.SetAlignment(ui::vbCenter);
  HighlightGrid.SetContainer(&SSTab2, 2);
  HighlightGrid.Move(60, 360, 5520, 6780);
  HighlightGrid.SetFontName("Courier New");
  HighlightGrid.SetRows(1);
  HighlightGrid.SetCols(1);
  HighlightGrid.SetFixedRows(0);
  HighlightGrid.SetFixedCols(0);
  HighlightGrid.SetBackColor(ui::RGB(255, 224, 192));

  // Hover box.
  MouseBox.Move(13320, 120, 5640, 7240);
  MouseBox.SetBackColor(ui::RGB(255, 255, 255));
  MouseBox.SetVisible(false);
  MouseBoxX.SetCaption(" X ");
  // The factor 1.2 leaves a fifth of the mark's size free at the right and lower edges: left is
  // 5640 - 432 = 5208 and top 7240 - 360 = 6880. Form_Activate repeats the sum with the sizes then
  // in force.
  MouseBoxX.Move(5640 - 1.2 * 360, 7240 - 1.2 * 300, 360, 300);
  MouseBoxX.Click = [this] { MouseBoxX_Click(); };
  MouseVisitorLabel.Move(1200, 120, 3240, 300);
  MouseHomeLabel.Move(1200, 780, 3240, 300);
  MouseVisitorRecord.Move(1200, 420, 3240, 240);
  MouseHomeRecord.Move(1200, 1080, 3240, 240);
  for (int k = 1; k <= 2; ++k) {
    ui::Image& logo = MouseImage.Add(k);
    logo.Move(120, k == 1 ? 120 : 780, 960, 540);
    logo.SetStretch(true);
    logo.SetVisible(false);
  }
  // The pattern for the other stat lines, which Form_Load copies from it; this array begins at 1,
  // unlike the card arrays.
  ui::Label& first = GameBoxStatLabel.Add(1);
  first.SetFontName("Courier New");
  first.Move(120, 1440, 5400, 210);

  // Standings and the hidden day grid.
  // Centred on the form (DisplayStandings), the standings clear the command panel.
  SSTab1.Move(4260, 7440, 10680, 4080);
  static const char* const tabs[] = {"Divisions 1-6", "Divisions 7-12", "Divisions 13-18", "Divisions 19-24"};
  for (int t = 0; t < 4; ++t) SSTab1.SetTabCaption(t, tabs[t]);
  SSTab1.Click = [this] { SSTab1_Click(); };
  StandingsGrid.Move(4320, 7800, 10560, 3660);
  StandingsGrid.SetRows(12);
  StandingsGrid.SetCols(36);
  StandingsGrid.SetFixedCols(0);
  StandingsGrid.SetFontSize(7);
  Grid.SetVisible(false);
  Grid.SetRows(2);
  Grid.SetCols(9);
  Grid.Click = [this] { Grid_Click(); };

  TOOLSMENU.SetCaption("Tools");
  SetAllCoachesComputerMenu.SetCaption("Set All Coaches To Computer");
  SetAllCoachesComputerMenu.Click = [this] { SetAllCoachesComputerMenu_Click(); };
  SetAllCoachesHumanMenu.SetCaption("Set All Coaches To Human");
  SetAllCoachesHumanMenu.Click = [this] { SetAllCoachesHumanMenu_Click(); };
}

// Finishes what needs the final window size. Fitting the form comes before the cards are built,
// because BuildCards and PlaceCard measure the controls; in the reverse order the copies would be
// laid out from sizes that the fitting then changes.
void QVAUTOPLAY::Form_Load() {
  ui::TakeBackground(*this);
  AutoplayInsidePicture.SetPicture(ui::MainWindowLooks().BackgroundPicture);
  AltTCommand.Move(-999, -999, 200, 200);
  ui::FitToScreenHeight(*this, 0.95);
  StandingsGrid.SetVisible(false);
  // The leaders' headings take the colour of the main window's first button.
  const long theme = ui::MainWindowLooks().ButtonColor;
  for (int k = 1; k <= 8; ++k) {
    LeaderGrid[k].SetBackColorFixed(theme);
    LeaderGrid[k].SetBackColor(ui::RGB(255, 255, 255));
  }
  GameBoxStatLabel[1].SetCaption("");
  for (int k = 2; k <= kStatLines; ++k) {
    ui::Label& l = GameBoxStatLabel.Load(k);
    l.Move(GameBoxStatLabel[1].Left(), GameBoxStatLabel[k - 1].Top() + GameBoxStatLabel[k - 1].Height());
    l.SetVisible(true);
  }
  // InstantPlay reads the other way round from its name: 0 means Instant, and other values mean
  // Regular.
  if (league::Settings().ProgramSetup.InstantPlay == 0)
    InstantOption.SetValue(true);
  else
    RegularOption.SetValue(true);
  // The scroll bar down the card area's right edge; the cards' picture beside
  // it, as tall as any day's cards may need.
  AutoPlayScroll.Move(AutoplayOutsidePicture.Width() - AutoPlayScroll.Width(), 0, AutoPlayScroll.Width(),
                      AutoplayOutsidePicture.Height());
  AutoplayInsidePicture.SetBorderStyle(0);
  AutoplayInsidePicture.Move(0, 0, AutoplayOutsidePicture.Width() - AutoPlayScroll.Width(), 9999999);
  BuildCards();
  for (ui::Label* l : {&MouseVisitorLabel, &MouseHomeLabel, &MouseVisitorRecord, &MouseHomeRecord}) l->SetCaption("");
  // A reference into the stored settings, so the correction changes the setting as well. The tabs
  // are numbered 0 to 2; a larger stored number falls back to Leaders.
  auto& tab = league::Settings().ProgramSetup.AutoplayOption;
  if (tab > 2) tab = 0;
  SSTab2.SetTab(tab);
  for (ui::Image* i : {&PointsLeaderImage, &GoalsLeaderImage, &AssistsLeaderImage, &SaveLeaderImage,
                       &FightsLeaderImage})
    i->SetVisible(false);
  DateLabel.SetCaption("Today");
  StandingsGrid.SetVisible(true);
  // Both tables have one entry more than the highest number, so that card and record numbers can
  // be used directly as indexes. Schedule records count from 1, which leaves 0 free to mean a card
  // without a game; for a game without a card the mark is -1, because card 0 is a real card.
  GameOfPanel.assign(LastCard + 1, 0);
  PanelOfGame.assign(league::MaxGames + 1, -1);
}

// Makes cards 1 to LastCard from card 0, sets the stacking order, lays the frames out in rows of
// three and lets PlaceCard arrange the parts. The frames must be in place first, as PlaceCard
// works from the distance between frame k and frame 0.
void QVAUTOPLAY::BuildCards() {
  // The template's texts are emptied before the copying so that the copies start empty too.
  for (ui::Label* l : {&VisitorLabel[0], &HomeLabel[0], &GameLabel[0], &VisitorRecordLabel[0], &HomeRecordLabel[0]})
    l->SetCaption("");
  for (int k = 1; k <= LastCard; ++k) {
    GameShape.Load(k);
    VisitorShape.Load(k);
    HomeShape.Load(k);
    VisitorLabel.Load(k);
    HomeLabel.Load(k);
    VisitorRecordLabel.Load(k);
    HomeRecordLabel.Load(k);
    GamePlayCommand.Load(k);
    GameAutoCommand.Load(k);
    GameBoxCommand.Load(k);
    VisitorGameCoachCommand.Load(k);
    HomeGameCoachCommand.Load(k);
    GameLabel.Load(k);
    GameShapeVisitorImage.Load(k);
    GameShapeHomeImage.Load(k);
  }
  // Within a card a part lies over the parts before it; later cards over earlier ones.
  for (int k = 0; k <= LastCard; ++k) {
    ui::Control* parts[] = {&GameShape[k], &VisitorShape[k], &HomeShape[k], &VisitorLabel[k], &HomeLabel[k],
                            &VisitorRecordLabel[k], &HomeRecordLabel[k], &GamePlayCommand[k], &GameAutoCommand[k],
                            &GameBoxCommand[k], &VisitorGameCoachCommand[k], &HomeGameCoachCommand[k],
                            &GameLabel[k], &GameShapeVisitorImage[k], &GameShapeHomeImage[k]};
    for (ui::Control* c : parts) {
      // ZOrder(0) brings a control to the front, so the order of the parts list is the stacking
      // order from bottom to top, with the logos uppermost. Reordering the list could hide a label
      // behind a bar.
      c->ZOrder(0);
      c->SetVisible(false);
    }
  }
  // Three cards a row.
  const double width = GameShape[0].Width(), height = GameShape[0].Height(), margin = GameShape[0].Left();
  // A small share of the width that three cards leave free. With the design sizes that is 8880 -
  // 255 - 3 * 2760 = 345, so gap is 10.35. Card 1 then goes to 60 + 2760 + 60 + 72.45, rounded to
  // 2952, and card 2 to 5844, ending at 8604 before the scroll bar at 8625.
  const double gap = 0.03 * (AutoplayOutsidePicture.Width() - AutoPlayScroll.Width() - 3 * width);
  for (int k = 1; k <= 2; ++k)
    GameShape[k].Move(std::round(GameShape[k - 1].Left() + width + margin + 7 * gap), GameShape[0].Top());
  // Each card takes its column from the card three places earlier and lies one row below it, so
  // the loop has to run upward. Card 3 goes to 60 + 1620 + 155.25, rounded to 1835.
  for (int k = 3; k <= LastCard; ++k)
    GameShape[k].Move(GameShape[k - 3].Left(), std::round(GameShape[k - 3].Top() + height + 15 * gap));
  for (int k = 0; k <= LastCard; ++k) PlaceCard(k);
}

// Arranges the parts of card k around its frame. The order matters: the bars are set from the
// coach buttons, and the game label and logos from the bars. Card 0 skips the shifted parts, since
// those are the pattern, but its bars, label and logos are placed here like the others.
void QVAUTOPLAY::PlaceCard(int k) {
  const double dx = GameShape[k].Left() - GameShape[0].Left(), dy = GameShape[k].Top() - GameShape[0].Top();
  // Gives a part the same distance from its own frame as the template part has from frame 0.
  auto shift = [&](ui::Control& c, const ui::Control& t) { c.Move(t.Left() + dx, t.Top() + dy); };
  if (k > 0) {
    shift(VisitorGameCoachCommand[k], VisitorGameCoachCommand[0]);
    shift(HomeGameCoachCommand[k], HomeGameCoachCommand[0]);
  }
  VisitorShape[k].Move(VisitorGameCoachCommand[k].Left() + 1.15 * VisitorGameCoachCommand[k].Width(),
                       VisitorGameCoachCommand[k].Top());
  HomeShape[k].Move(HomeGameCoachCommand[k].Left() + 1.15 * HomeGameCoachCommand[k].Width(),
                    HomeGameCoachCommand[k].Top());
  if (k > 0) {
    for (auto* arr : {&VisitorLabel, &HomeLabel, &VisitorRecordLabel, &HomeRecordLabel}) shift((*arr)[k], (*arr)[0]);
    shift(GamePlayCommand[k], GamePlayCommand[0]);
    shift(GameAutoCommand[k], GameAutoCommand[0]);
    GameBoxCommand[k].Move(GameBoxCommand[0].Left() + dx, GameShape[k].Top() + kBoxTop);
  }
  // Centres the label on the card, just under the home bar. On card 0 at design size the left edge
  // is 60 + 1380 - 1300 = 140 and the top 600 + 1.05 * 470 = 1093.5.
  GameLabel[k].Move(GameShape[k].Left() + GameShape[k].Width() / 2 - GameLabel[k].Width() / 2,
                    HomeShape[k].Top() + 1.05 * HomeShape[k].Height());
  GameLabel[k].SetFontBold(false);
  // Card 0's logos are square; the copies were made before and keep their size.
  if (k == 0)
    for (ui::Image* logo : {&GameShapeVisitorImage[0], &GameShapeHomeImage[0]}) logo->SetWidth(logo->Height());
  GameShapeVisitorImage[k].Move(VisitorShape[k].Left() + VisitorShape[k].Width() + 10, VisitorShape[k].Top());
  GameShapeHomeImage[k].Move(HomeShape[k].Left() + HomeShape[k].Width() + 10, HomeShape[k].Top());
}

// Moves the calendar to a date that may be incomplete or impossible. A date that cannot be
// repaired leaves the calendar where it was, and the caller is not told; Form_Activate therefore
// reads the date back from the calendar.
void QVAUTOPLAY::MoveCalendar(int month, int day, int year) {
  // A year the calendar cannot show (no season year stored) keeps its own.
  if (year < 1800) year = MonthView.Year() >= 1800 ? MonthView.Year() : 2000;
  // The day goes in after the month: a day the month lacks (an imported
  // April 31) leaves the calendar on the month's first.
  ui::Date date{year, month, day};
  if (!date.Valid()) date.Day = 1;
  // The second test of validity catches a month that does not exist, which setting the day to 1
  // cannot mend. Dates outside the calendar's own limits are dropped as well.
  if (!date.Valid() || date < MonthView.MinDate() || date > MonthView.MaxDate()) return;
  MonthView.SetValue(date);
}

// Runs each time the console comes to the front, not just the first time, so it rebuilds its lists
// and reloads the schedule. The early returns keep the screen as it is when the user comes back
// from another window or a game is still being played.
void QVAUTOPLAY::Form_Activate() {
  if (!Visible()) return;
  // A one-time request: the flag is cleared as it is used, so the activation after this one does
  // its full work again.
  if (SkipNextActivate == 1) {
    SkipNextActivate = 0;
    return;
  }
  SeasonCompleteLabel.SetVisible(false);
  // The game options window or the game screen of a game this console
  // plays, or a roster, is still showing.
  if (busy_ || teams::RosterWindowVisible()) return;
  DatePicture.Move(MonthView.Left() + MonthView.Width() / 2 - DatePicture.Width() / 2, MonthView.Top() + 10);
  HighlightGrid.SetColWidth(0, HighlightGrid.Width());
  // Rules never written hold NULs, not a name: nothing is shown for them.
  LeagueNameLabel.SetCaption(league::TrimText(league::Rules().LeagueName.str()));
  LeagueNameLabel.SetBackColor(Season().ThemeColor);
  Grid.SetBackColorFixed(Season().ThemeColor);
  StandingsGrid.SetBackColorFixed(Season().ThemeColor);
  StandingsGrid.SetForeColorFixed(ui::RGB(255, 255, 255));
  DisplayLeagueLogo();
  // Setting the box from the rules can look like a click. With the flag up, TickerCheck_Click
  // returns before it redraws a schedule that is loaded only further down.
  TickerLoading = 1;
  TickerCheck.SetValue(league::Rules().GameScoreTicker == 1 ? 1 : 0);
  TickerLoading = 0;
  // The photo folder ends in its separator: photo names are put after it.
  std::string& photos = league::Program().PhotoFolder;
  const std::string trimmed = league::Trim(photos);
  // An empty folder stays empty; adding the separator to it would turn it into the root folder.
  if (!trimmed.empty() && trimmed.back() != '/' && trimmed.back() != '\\') photos = trimmed + "/";
  SeasonState& s = Season();
  s.CalendarFollowsSelection = 1;
  s.TimerContinuation = "N";
  s.RunActive = "N";
  // A console shown again runs from game to game as before its Exit.
  s.ConsoleExitFlag = 0;
  // A return from a box score keeps the chosen day: the schedule is not read again and the
  // calendar does not jump to the earliest open date. The run flags above have been reset by then.
  if (BoxReturnPending == "Y") {
    BoxReturnPending = "N";
    return;
  }
  league::LoadSchedule(ScheduleFile());
  // The table and both lists are emptied and filled together, so that item n of either list is the
  // team in TeamListTeams[n]. If teams 3 and 7 alone are in use, item 1 is team 7. A team added to
  // one of the three but not the others would make the handlers pick the wrong team.
  TeamListTeams.clear();
  SelectTeamList.Clear();
  UnselectTeamList.Clear();
  for (int t = 1; t <= league::MaxTeams; ++t) {
    const auto& team = league::Teams().LeagueTeams[t];
    if (team.InUse != 1) continue;
    TeamListTeams.push_back(t);
    SelectTeamList.AddItem(team.City.str());
    UnselectTeamList.AddItem(team.City.str());
  }
  // Taken from the schedule just loaded: a flag left from an earlier
  // season would draw its last day in place of the first open one.
  s.SeasonComplete = ScheduleComplete() ? 1 : 0;
  const MonthDay first = EarliestOpenDate("UN");
  auto& p = league::Program();
  p.SelectedMonth = first.Month;
  p.TodayDay = first.Day;
  // The season year: the lowest-numbered team in use with a year, stored in
  // the schedule's first record; January to June lie in the next year.
  int seasonYear = 0;
  for (int t = league::MaxTeams; t >= 1; --t) {
    const auto& team = league::Teams().LeagueTeams[t];
    if (team.InUse == 1 && team.SeasonYear > 1900) seasonYear = team.SeasonYear;
  }
  if (seasonYear > 0) league::ScheduleTables().Schedule[1].Year = static_cast<league::Integer>(seasonYear);
  // For a season year of 2024, a first open date in October gives 2024 and one in January gives
  // 2025. Without a season year the 0 makes MoveCalendar choose the year.
  MoveCalendar(first.Month, first.Day, seasonYear > 0 ? seasonYear + (first.Month <= 6 ? 1 : 0) : 0);
  league::LoadTeams();
  // Must follow MoveCalendar, because it takes month and day from the calendar and overwrites the
  // values stored above. A day that MoveCalendar had to change is thus the day the console works
  // with.
  UpdateAutoplayCalendarDates();
  if (s.SeasonComplete == 1) ShowSeasonComplete();
  DisplayStandings();
  // The hover box lies over the information tabs, its close mark at its lower right.
  MouseBox.Move(SSTab2.Left(), SSTab2.Top(), SSTab2.Width(), SSTab2.Height() + 40);
  MouseBoxX.Move(MouseBox.Width() - 1.2 * MouseBoxX.Width(), MouseBox.Height() - 1.2 * MouseBoxX.Height());
}

// The first record with status U or N settles the answer; other status letters count as finished.
// A schedule without records is complete too, as the loop does not run.
bool QVAUTOPLAY::ScheduleComplete() {
  const auto& sk = league::ScheduleTables();
  for (int i = 1; i <= sk.ScheduleCount; ++i) {
    const char st = sk.Schedule[i].Status[0];
    if (st == 'U' || st == 'N') return false;
  }
  return true;
}

// The flag is set before DisplaySked because the drawing depends on it: a complete season shows
// its last day instead of an open one.
void QVAUTOPLAY::ShowSeasonComplete() {
  Season().SeasonComplete = 1;
  SeasonCompleteLabel.SetForeColor(ui::RGB(255, 255, 255));
  SeasonCompleteLabel.SetBackColor(ui::RGB(255, 0, 0));
  SeasonCompleteLabel.SetVisible(true);
  DisplaySked();
}

// Cancel is left untouched, so this handler does not hold up the closing.
void QVAUTOPLAY::Form_QueryUnload(int&, int) {
  league::Program().NewsStale = "Y";
}

void QVAUTOPLAY::MonthView_DateClick() {
  if (Visible() && !ui::FormShown("QvGamescreen") && !ui::FormShown("QVGAMEDONE")) UpdateAutoplayCalendarDates();
}

// Follows the calendar when its selection changes, by whatever means. Code that moves the calendar
// without wanting a new day sets CalendarFollowsSelection to 0 first.
void QVAUTOPLAY::MonthView_SelChange() {
  if (Season().CalendarFollowsSelection == 0 || busy_ || !Visible()) return;
  const auto& p = league::Program();
  if (p.GameInProgress == "Y" && p.GameScreenShown == "Y") return;
  for (const char* other : {"QvGamescreen", "QVSTATREPORT", "QVROSTER", "QVPLAYERCARD", "QVGAMEDONE"})
    if (ui::FormShown(other)) return;
  UpdateAutoplayCalendarDates();
}

// TodayMonth has to be a season month index here, not a calendar month. With a month name of
// October and day 9 the captions become "Play Oct 9", "Play Through Oct 9" and "Play October".
void QVAUTOPLAY::ShowDayCommandCaptions() {
  const auto& p = league::Program();
  const std::string name = league::SeasonMonthName(p.TodayMonth);
  const std::string dd = std::to_string(p.TodayDay);
  PlayDayCommand[1].SetCaption("Play " + name.substr(0, 3) + " " + dd);
  PlayDayCommand[2].SetCaption("Play Through " + name.substr(0, 3) + " " + dd);
  PlayDayCommand[3].SetCaption("Play " + name);
}

// The one place here where a calendar date becomes the console's date. It tests busy_ and the open
// windows itself, so callers may call it freely; when it returns early, the calendar can show
// another date than the cards do.
void QVAUTOPLAY::UpdateAutoplayCalendarDates() {
  if (busy_) return;
  // The date stays while a game, a roster, a report or a game's end is on screen.
  for (const char* other : {"QvGamescreen", "QVROSTER", "QVSTATREPORT", "QVGAMEDONE"})
    if (ui::FormShown(other)) return;
  auto& p = league::Program();
  p.SelectedMonth = MonthView.Month();
  p.TodayDay = MonthView.Day();
  // SelectedMonth is the calendar's month number, TodayMonth the same month as an index within the
  // season. The two change together, and both must be set before the captions and the day are
  // drawn.
  p.TodayMonth = SeasonMonthIndex(p.SelectedMonth);
  const std::string name = league::SeasonMonthName(p.TodayMonth);
  ShowDayCommandCaptions();
  league::SaveUnlessLookOnly([] { league::SaveRules(); });
  DisplaySked();
  std::string caption = name + league::NumberText(p.TodayDay);
  // Without a month name just the day number would remain, which is too short to be a date, so the
  // label says "Today".
  if (caption.size() < 5) caption = "Today";
  DateLabel.SetCaption(caption);
  DateLabel.Move(0, DateLabel.Top(), DatePicture.Width());
}

void QVAUTOPLAY::AutoPlayScroll_Change() {
  // One card row a step: a card's height and the gap of the free width.
  const double gap =
      (AutoplayOutsidePicture.Width() - AutoPlayScroll.Width() - 3 * GameShape[0].Width()) * 0.13 * 2;
  // The tall inner picture slides upward behind the fixed outer one, hence the minus sign; at
  // value 0 the two tops coincide.
  AutoplayInsidePicture.SetTop(-AutoPlayScroll.Value() * (GameShape[0].Height() + gap));
}

void QVAUTOPLAY::MouseBoxX_Click() { MouseBox.SetVisible(false); }

// Card 13 is the middle card of the fifth row, since 13 / 3 is 4 with remainder 1, and serves as
// the mark for the logo's height on the screen. BuildCards must therefore have run. ZOrder(1)
// sends the logo to the back, so a day with enough cards covers it.
void QVAUTOPLAY::DisplayLeagueLogo() {
  LeagueLogoImage.ZOrder(1);
  LeagueLogoImage.SetVisible(false);
  const double side = 0.53 * GameShape[13].Height();
  LeagueLogoImage.Move(AutoplayOutsidePicture.Width() / 2 - side / 2, GameShape[13].Top() + 2, side, side);
  // Clears the earlier logo, so that a league without a usable picture file does not keep the last
  // one. The image becomes visible again only if ShowPicture succeeds.
  LeagueLogoImage.SetPicture("");
  const std::string logo = league::MediaPicture(league::Program().LogoFolder, league::Rules().LeagueLogoFile.str(),
                                                league::kAnyPictureRule);
  if (league::ShowPicture(LeagueLogoImage, logo)) LeagueLogoImage.SetVisible(true);
}

// Where the developer folder is absent, pressing the key does nothing.
void QVAUTOPLAY::AltTCommand_Click() {
  if (league::DeveloperFolderPresent()) SelectFrame.SetVisible(true);
}

// Marks the team's unplayed games throughout the schedule, not just on the shown day, and starts
// the run at once. Only status U is changed to N, so finished games stay finished. Games marked
// earlier for other teams keep their marks and belong to the run as well.
void QVAUTOPLAY::SelectTeamList_Click() {
  if (busy_) return;
  const int i = SelectTeamList.ListIndex();
  // With nothing chosen the index is -1, which must not reach the table.
  if (i < 0 || i >= static_cast<int>(TeamListTeams.size())) return;
  const int team = TeamListTeams[static_cast<std::size_t>(i)];
  auto& s = league::ScheduleTables();
  for (int n = 1; n <= s.ScheduleCount; ++n) {
    league::GameRecord& g = s.Schedule[n];
    if (g.Status[0] == 'U' && (g.Team[1] == team || g.Team[2] == team)) g.Status = "N";
  }
  DisplaySked();
  StartRun();
  PlayCommandChosen();
}

// The reverse of SelectTeamList_Click, but it starts no run. A mark does not remember which team
// it was made for: if 4 against 9 was marked for team 4, deselecting team 9 removes it.
void QVAUTOPLAY::UnselectTeamList_Click() {
  const int i = UnselectTeamList.ListIndex();
  if (i < 0 || i >= static_cast<int>(TeamListTeams.size())) return;
  const int team = TeamListTeams[static_cast<std::size_t>(i)];
  auto& s = league::ScheduleTables();
  for (int n = 1; n <= s.ScheduleCount; ++n) {
    league::GameRecord& g = s.Schedule[n];
    if (g.Status[0] == 'N' && (g.Team[1] == team || g.Team[2] == team)) g.Status = "U";
  }
  DisplaySked();
}

// The choice is saved at once, so the next Form_Load finds it.
void QVAUTOPLAY::InstantOption_Click() {
  league::Settings().ProgramSetup.InstantPlay = 0;
  league::SaveSetup();
}

void QVAUTOPLAY::RegularOption_Click() {
  league::Settings().ProgramSetup.InstantPlay = 1;
  league::SaveSetup();
}

void QVAUTOPLAY::TickerCheck_Click() {
  // Reduces the box's value to 0 or 1, so that a greyed box, value 2, counts as off. The rule is
  // stored and saved even while TickerLoading is 1; that flag holds back just the redrawing.
  league::Rules().GameScoreTicker = static_cast<league::Byte>(TickerCheck.Value() == 1 ? 1 : 0);
  league::SaveUnlessLookOnly([] { league::SaveRules(); });
  if (TickerLoading == 1) return;
  DisplaySked();
  DisplayStandings();
}

// The four tabs share one StandingsGrid, which belongs to the form and not to a tab page, so it
// has to be filled again on each change.
void QVAUTOPLAY::SSTab1_Click() { DisplayStandings(); }

// Remembers the tab for the next opening of the console.
void QVAUTOPLAY::SSTab2_Click() {
  league::Settings().ProgramSetup.AutoplayOption = static_cast<league::Byte>(SSTab2.Tab());
  league::SaveSetupRecord();
  // Leaving the Live tab ends the countdown and the hold of the now-playing panel, which the user
  // could no longer see or answer there.
  if (SSTab2.Tab() != 1) {
    Season().NowPlayingCountdownActive = 0;
    Season().NowPlayingHold = 0;
  }
}

}  // namespace season
