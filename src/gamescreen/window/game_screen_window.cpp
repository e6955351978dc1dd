#include "gamescreen/window/game_screen_window.h"

#include <algorithm>
#include <exception>

#include "engine/playbox/play_commands.h"
#include "gamescreen/redraw/screen_geometry.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_port.h"
#include "league/setup_file.h"
#include "ui/colour.h"
#include "ui/host.h"

namespace gamescreen {

namespace {

// The rink is 200 feet long and 85 wide.
constexpr double kRinkLength = 200, kRinkWidth = 85;

ui::FormSlot<QvGamescreen>& Slot() {
  static ui::FormSlot<QvGamescreen> slot;
  return slot;
}

QvGamescreen*& OwnedElsewhere() {
  static QvGamescreen* form = nullptr;
  return form;
}

void Command(ui::CommandButton& b, const std::string& caption, double left, double top, double width,
            double height = 375) {
  b.SetCaption(caption);
  b.Move(left, top, width, height);
}

void Text(ui::Label& l, const std::string& caption, double left, double top, double width, double height = 255) {
  l.SetCaption(caption);
  l.Move(left, top, width, height);
  l.SetBackStyle(ui::vbTransparent);
}

void Place(ui::PictureBox& p, double left, double top, double width, double height) {
  p.Move(left, top, width, height);
  p.SetBorderStyle(ui::vbBSNoBorder);
}

std::string FirstOptionCaption(int verticalRink, const std::string& design) {
  if (verticalRink == 0) return "Switch To Vertical Rink";
  if (verticalRink == 1) return "Switch To Horizontal Ice";
  return design;
}

}  // namespace

GameScreenHooks& GameScreenLinks() {
  static GameScreenHooks hooks;
  return hooks;
}

// --- Resize control.

void ProportionalResize::Record(double clientWidth, double clientHeight, std::vector<const ui::Control*> ownScale) {
  clientWidth_ = clientWidth;
  clientHeight_ = clientHeight;
  ownScale_ = std::move(ownScale);
}

bool ProportionalResize::InsideOwnScale(const ui::Control& c) const {
  for (const ui::Control* up = c.Container(); up; up = up->Container())
    if (std::find(ownScale_.begin(), ownScale_.end(), up) != ownScale_.end()) return true;
  return false;
}

void ProportionalResize::Apply(ui::Form& form) {
  const double width = form.ClientWidth(), height = form.ClientHeight();
  if (clientWidth_ <= 0 || clientHeight_ <= 0 || width <= 0 || height <= 0) return;
  if (width == clientWidth_ && height == clientHeight_) return;
  const double fx = width / clientWidth_, fy = height / clientHeight_;
  for (ui::Control* c : form.Controls()) {
    if (c->Kind() == ui::ControlKind::Menu || c->Kind() == ui::ControlKind::Timer) continue;
    if (c->Left() <= -999 || c->Top() <= -999 || InsideOwnScale(*c)) continue;
    // On a window with a scale of its own the scale carries them.
    if (!c->Container() && form.CustomScale()) continue;
    c->Move(c->Left() * fx, c->Top() * fy, c->Width() * fx, c->Height() * fy);
  }
  clientWidth_ = width;
  clientHeight_ = height;
}

// --- The window.

QvGamescreen::QvGamescreen() : Form("QvGamescreen") {
  SetCaption("Team vs Team");
  SetBackColor(ui::RGB(224, 224, 224));
  Move(0, 0, kDesignClientWidth + FrameWidth(), kDesignHeight);

  // Scoreboard strip in three rows between the team pictures: above each
  // name its power play, then the names with the period and the clock, and
  // under them the shots at each name's outer edge and the manpower under
  // the clock, whose row the penalty-box labels share (their photos stand
  // above them).
  Place(ScoreboardPicture, 0, 0, 14730, 900);
  ScoreboardPicture.SetBackColor(ui::RGB(16, 16, 40));
  for (int side = 1; side <= 2; ++side) {
    const double x = side == 1 ? 120 : 9240;
    TeamImage.Add(side).Move(x, 60, 780, 780);
    TeamImage[side].SetStretch(true);
    TeamBorder.Add(side).Move(x + 840, 255, 3600, 375);
    ui::Label& team = TeamLabel.Add(side);
    Text(team, "", x + 900, 270, 3480, 345);
    team.SetFontSize(12);
    team.SetFontBold(true);
    // The name in its team's colours, text and back (the redraw sets them).
    team.SetBackStyle(ui::vbOpaque);
    team.SetForeColor(ui::vbWhite);
    team.SetBackColor(ui::RGB(16, 16, 40));
    Text(ShotsLabel.Add(side), "", side == 1 ? 870 : 12840, 660, 1020, 225);
    ShotsLabel[side].SetForeColor(ui::vbWhite);
    Text(PowerPlayLabel.Add(side), "Power Play", side == 1 ? 870 : 12720, 15, 1140, 225);
    PowerPlayLabel[side].SetForeColor(ui::vbYellow);
    PowerPlayLabel[side].SetVisible(false);
  }
  // The home side's texts stand against its outer edge.
  ShotsLabel[2].SetAlignment(ui::vbRightJustify);
  PowerPlayLabel[2].SetAlignment(ui::vbRightJustify);
  Text(PeriodLabel, "3", 5400, 90, 600, 420);
  Text(ClockLabel, "20:00", 6120, 60, 1800, 480);
  for (ui::Label* l : {&PeriodLabel, &ClockLabel}) l->SetFontSize(18);
  Text(IceStatusLabel, "5-5", 6570, 660, 900, 225);
  IceStatusLabel.SetFontSize(10);
  for (ui::Label* l : {&PeriodLabel, &ClockLabel, &IceStatusLabel}) {
    l->SetFontBold(true);
    l->SetForeColor(ui::vbYellow);
    l->SetAlignment(ui::vbCenter);
  }
  Text(IceQualityLabel, "Ice:", 5400, 660, 900, 225);
  Text(IntimidationLabel, ".5", 4380, 300, 600, 255);
  // Sized to its caption: it stands beside the power-play label, before the
  // home side's.
  Text(PowerPlayShotsLabel, "", 2020, 15, 1020, 225);
  PowerPlayShotsLabel.SetAutoSize(true);
  for (ui::Label* l : {&IceQualityLabel, &IntimidationLabel, &PowerPlayShotsLabel}) l->SetForeColor(ui::vbWhite);
  ControlShape.Move(5040, 120, 240, 240);
  ControlShape.SetShapeType(ui::vbShapeCircle);
  ControlShape.SetFillStyle(ui::vbFSSolid);
  ControlShape.SetFillColor(ui::vbGreen);
  Text(PenaltyBoxLabel.Add(1), "", 4560, 660, 780, 225);
  PenaltyBoxLabel[1].SetForeColor(ui::vbWhite);
  PenaltyGuyImage.Add(1).Move(4320, 110, 360, 540);

  // The rink.
  Place(IcePicture, 60, 960, 4080, 9600);
  IcePicture.SetBackColor(ui::vbWhite);
  IceImage.Move(0, 0, 4080, 9600);
  IceImage.SetStretch(true);
  for (int k = 0; k <= 13; ++k) {
    ui::Shape& s = OlabShape.Add(k);
    // A ring about the marker: only its border is coloured, it holds no fill.
    s.SetShapeType(ui::vbShapeCircle);
    s.SetFillStyle(ui::vbFSTransparent);
    s.Move(-9999, -9999, 330, 330);
    if (k <= 12) {
      // The photo beside a marker fills the size the rink gives it.
      OlabImage.Add(k).Move(-9999, -9999, 600, 900);
      OlabImage[k].SetStretch(true);
    }
    Text(oLab.Add(k), "oLab", -9999, -9999, 1200, 225);
    oLab[k].SetFontSize(7);
    // The marker stands on its side's back colour.
    oLab[k].SetBackStyle(ui::vbOpaque);
  }
  oLabDummy.Move(-9999, -9999, 1200, 225);
  PuckShape.SetShapeType(ui::vbShapeCircle);
  PuckShape.SetFillStyle(ui::vbFSSolid);
  PuckShape.SetFillColor(ui::vbBlack);
  PuckShape.Move(1980, 4740, 120, 120);
  GoalLamp.Move(-9999, -9999, 600, 600);
  GoalLamp.SetVisible(false);
  RoundLampShape.SetShapeType(ui::vbShapeCircle);
  RoundLampShape.SetFillStyle(ui::vbFSSolid);
  RoundLampShape.SetFillColor(ui::vbRed);
  RoundLampShape.Move(1860, 120, 360, 360);
  RoundLampShape.SetVisible(false);
  for (int k = 0; k <= 9; ++k) {
    ui::Shape& b = BloodShape.Add(k);
    b.SetShapeType(ui::vbShapeOval);
    b.SetFillStyle(ui::vbFSSolid);
    b.SetFillColor(ui::vbRed);
    b.Move(-9999, -9999, 90, 60);
    b.SetVisible(false);
  }
  Text(TurnoverIcon, "Turnover", -9999, -9999, 900, 225);
  // The banner stands in the colours of a team: the rink must not show through.
  TurnoverIcon.SetBackStyle(ui::vbOpaque);
  TurnoverIcon.SetVisible(false);
  Text(LineChangePendingLabel, "Team Line Change Pending", 120, 9240, 3840, 255);
  LineChangePendingLabel.SetAlignment(ui::vbCenter);
  LineChangePendingLabel.SetVisible(false);
  Image4.Move(-9999, -9999, 600, 600);
  Image4.SetVisible(false);
  Place(LightsOutPicture, 0, 0, 4080, 9600);
  LightsOutPicture.SetBackColor(ui::vbBlack);
  LightsOutPicture.SetVisible(false);
  Command(PauseCommand, "Continue", 1440, 8880, 1200, 420);
  PauseCommand.SetVisible(false);
  // The player pop-up at its design places, in twips inside the panel.
  struct PopupLabel { ui::Label* label; const char* caption; double left, top, width, height; };
  Place(MouseOverPicture, 240, 2400, 3420, 2490);
  MouseOverPicture.SetBorderStyle(ui::vbBSFixedSingle);
  MouseOverPicture.SetVisible(false);
  MouseOverImage.Move(45, 450, 1020, 1515);
  MouseOverImage.SetStretch(true);
  for (const PopupLabel& r : {PopupLabel{&MouseOverLabel, "", 45, 90, 3300, 285},
                              PopupLabel{&MouseOverAbbrevLabel, "XXX", 45, 450, 915, 510},
                              PopupLabel{&MouseOverOffenseLabel, "", 1485, 450, 1860, 285},
                              PopupLabel{&MouseOverDefenseLabel, "", 1485, 855, 1860, 285},
                              PopupLabel{&MouseOverFaceoffLabel, "", 1485, 1260, 1860, 285},
                              PopupLabel{&MouseOverSportsmanshipLabel, "", 1485, 1665, 1860, 285},
                              PopupLabel{&MouseOverTodayLabel, "Today's stats.", 45, 2160, 3300, 240}}) {
    Text(*r.label, r.caption, r.left, r.top, r.width, r.height);
    // Each label shows the side's colours, its back colour included.
    r.label->SetBackStyle(ui::vbOpaque);
    r.label->SetFontName("Arial");
  }
  // The accent line under the name line, across the panel.
  MouseOverAccentLine.SetX1(45);
  MouseOverAccentLine.SetY1(405);
  MouseOverAccentLine.SetX2(3345);
  MouseOverAccentLine.SetY2(405);
  Place(PlayerShootPicture, 240, 4500, 3600, 2400);
  PlayerShootPicture.SetBorderStyle(ui::vbBSFixedSingle);
  PlayerShootPicture.SetVisible(false);
  PlayerShootImage.Move(60, 60, 800, 1200);
  PlayerShootImage.SetStretch(true);
  Text(PlayerShootLabel, "", 900, 60, 2640);
  Text(PlayerShootAbbrevLabel, "", 900, 330, 2640);
  Text(PlayerShootRatingLabel, "", 900, 600, 2640);
  Text(TeamPlayerShootLabel, "", 900, 870, 2640);
  // The shooter's name and team show in his team's colours, fore and back.
  for (ui::Label* l : {&PlayerShootLabel, &PlayerShootAbbrevLabel, &TeamPlayerShootLabel}) l->SetBackStyle(ui::vbOpaque);
  PlayerShootGrid.Move(60, 1320, 3480, 1020);
  // Sized to show its four rows whole: no scroll bars over them.
  PlayerShootGrid.SetScrollBars(ui::flexScrollBarNone);

  // Play-by-play panel.
  // The play-by-play panel and the play box share the bottom of the window's
  // right half (the redraw puts them there); the label above spans both.
  Place(PlayByPlayPicture, 7455, 6195, 3600, 4560);
  PlayByPlayPicture.SetBackColor(ui::RGB(240, 240, 232));
  // The header spans the panel, the clock laid over its right end: a long
  // situation runs on under the clock's blanks instead of wrapping.
  Text(PbpHeader, " Play-By-Play", 0, 0, 3600, 300);
  PbpHeader.SetBackStyle(ui::vbOpaque);
  PbpHeader.SetBackColor(ui::RGB(0, 0, 96));
  PbpHeader.SetForeColor(ui::vbWhite);
  PbpHeader.SetFontBold(true);
  Text(ExtraPbpHeader, "20:00", 2700, 0, 900, 300);
  ExtraPbpHeader.SetBackStyle(ui::vbOpaque);
  ExtraPbpHeader.SetBackColor(ui::RGB(0, 0, 96));
  ExtraPbpHeader.SetForeColor(ui::vbYellow);
  ExtraPbpHeader.SetAlignment(ui::vbRightJustify);
  // A row spans the panel from its left edge (its mark goes to the right end
  // when a play is laid out); a narrow face holds a commentary line of the
  // usual length whole at the panel's width.
  Text(PbpLabel.Add(0), "", 0, 330, 3600, 259);
  PbpLabel[0].SetFontName("Arial Narrow");
  Text(PbpIconLabel.Add(0), "", 40, 350, 219, 219);
  Text(PbpStatLabel, "", 60, 4260, 3480, 255);
  // A line's mark and the result word show their colours on the panel.
  PbpIconLabel[0].SetBackStyle(ui::vbOpaque);
  PbpStatLabel.SetBackStyle(ui::vbOpaque);
  Text(PlayerReturnLabel, "", 60, 3990, 3480, 255);
  PlayerReturnLabel.SetVisible(false);
  Command(ClickToShootCommand, "Click Or Press Any Key To Shoot", 90, 3420, 3420, 480);
  ClickToShootCommand.SetVisible(false);
  ReplayFrame.SetCaption("Replay");
  ReplayFrame.Move(90, 600, 3420, 3000);
  ReplayFrame.SetVisible(false);
  ReplayList.Move(120, 240, 3180, 2160);
  Command(HideReplayCommand, "Hide", 2220, 2460, 1080, 375);
  Command(Command4, "FO Mode", 1380, 3930, 1020, 300);
  Command(Command2, "SO Mode", 2460, 3930, 1020, 300);
  Command4.SetVisible(false);
  Command2.SetVisible(false);

  // Play box: the panels stacked at one place, the command row below them.
  Place(PlayBoxPicture, 11155, 6195, 3530, 4560);
  PlayBoxPicture.SetBackColor(ui::RGB(224, 224, 224));
  for (ui::PictureBox* p : {&ShooterPlayCallPicture, &RushPlayCallPicture, &BalancedPlayCallPicture,
                            &OffensePlayCallPicture, &PowerPlayPlayCallPicture, &ShortHandPlayCallPicture,
                            &EmptyNetPlayCallPicture, &ShootOutPlayCallPicture, &HidePicture}) {
    Place(*p, 60, 30, 3410, 3300);
    p->SetBackColor(ui::RGB(236, 236, 244));
  }
  Place(PenaltyShotPlayCallPicture, 60, 30, 3410, 3300);
  Place(PenaltyShootoutContinuePicture, 60, 30, 3410, 3300);
  PenaltyShotPlayCallPicture.SetBackColor(ui::RGB(236, 236, 244));
  PenaltyShootoutContinuePicture.SetBackColor(ui::RGB(236, 236, 244));
  PenaltyShootoutContinuePicture.SetVisible(false);
  for (ui::PictureBox* p : {&PowerPlayPlayCallPicture, &ShortHandPlayCallPicture, &EmptyNetPlayCallPicture,
                            &HidePicture, &BalancedPlayCallPicture})
    p->SetVisible(false);

  // Each panel: its calls down the left, its label and picture on the right.
  Command(ShootCommand, "1-Shoot", 120, 120, 1500);
  Command(PenetrateCommand, "2-Penetrate", 120, 540, 1500);
  Command(PassCommand, "3-Pass", 120, 960, 1500);
  Command(PassSafeCommand, "4-Clear", 120, 1380, 1500);
  Text(ShooterScoringLabel.Add(1), "Scoring:", 1740, 120, 1560);
  PlayerShootBoxImage.Move(1740, 1860, 960, 1380);
  PlayerShootBoxImage.SetStretch(true);

  Command(RushCommand, "1-Rush", 120, 120, 1500);
  Command(RushSetupCommand, "2-Setup", 120, 540, 1500);
  Command(RushClearCommand, "3-Clear", 120, 960, 1500);
  Text(RushLabel, "Rush!", 1740, 120, 1560, 375);
  RushLabel.SetFontSize(14);
  RushLabel.SetFontBold(true);
  Text(RushPlayersLabel, "Rush Players", 1740, 540, 1560, 1200);
  RushPlayersLabel.SetWordWrap(true);
  RushImage.Move(1740, 1800, 960, 1440);

  static const char* const kOffense[] = {"1-Balanced", "2-Aggressive", "3-Safe", "4-Clear"};
  // Graphical, so that the box's option green shows.
  for (int i = 1; i <= 4; ++i) {
    Command(OffenseCommand.Add(i), kOffense[i - 1], 120, 120 + 420 * (i - 1), 1500);
    OffenseCommand[i].SetStyle(1);
  }
  Text(SelectHowToProceed, "Select How To Proceed", 120, 120, 3180);
  SelectHowToProceed.SetFontBold(true);
  // The prompt stands in the club's colours, its background too.
  SelectHowToProceed.SetBackStyle(ui::vbOpaque);
  BalancedImage.Move(2220, 600, 1080, 1080);
  Text(CoachLabel, "Coach", 1740, 600, 480);
  CoachLabel.SetAutoSize(true);  // the coach panel's redraw writes the coach's name here
  CoachImage.Move(1740, 900, 450, 600);
  CoachImage.SetStretch(true);

  PlayCallList.Move(120, 120, 2100, 2280);
  PlayCallList.SetFontName("Courier New");
  Command(OffensePlayCallShootCommand, "7-Shoot", 2280, 120, 1080);
  Command(OffensePlayCallPassCommand, "8-Pass", 2280, 540, 1080);
  Command(OffensePlayCallClearCommand, "9-Dump", 2280, 960, 1080);
  Command(RetreatCommand, "0-Retreat", 2280, 1380, 1080);
  Command(ContinueOffenseZoneCommand, "Continue", 2280, 1800, 1080);
  Text(OffenseZoneLabel, "Offensive Zone", 120, 2520, 2100);
  OffenseZoneLabel.SetFontBold(true);
  OffenseZoneImage.Move(2280, 2280, 540, 720);
  OffenseZoneWrqImage.Move(2820, 2280, 540, 720);

  Command(PowerPlayCommand.Add(1), "1-Power Play", 120, 120, 1500);
  Command(PowerPlayCommand.Add(2), "2-Continue Safe", 120, 540, 1500);
  Text(PowerPlayCallLabel, "Power Play", 1740, 120, 1560, 375);
  PowerPlayCallLabel.SetFontBold(true);
  PowerPlayImage.Move(1740, 600, 1080, 1080);

  static const char* const kShortHand[] = {"1-Clear", "2-Safe", "3-Aggressive"};
  for (int i = 1; i <= 3; ++i) Command(ShortHandCommand.Add(i), kShortHand[i - 1], 120, 120 + 420 * (i - 1), 1500);
  Text(ShorthandedLabel, "Shorthanded", 1740, 120, 1560, 375);
  ShorthandedLabel.SetFontBold(true);
  ShortHandImage.Move(1740, 600, 1080, 1080);

  Command(EmptyNetShootCommand, "1-Shoot", 120, 120, 1500);
  Command(EmptyNetAdvanceCommand, "2-Advance", 120, 540, 1500);
  Command(EmptyNetClearCommand, "3-Clear", 120, 960, 1500);
  Text(EmptyNetLabel, "* Opponent Empty Net *", 1740, 120, 1560, 480);
  EmptyNetLabel.SetWordWrap(true);
  EmptyNetLabel.SetFontBold(true);
  EmptyNetImage.Move(1740, 660, 960, 1440);

  Command(PenaltyShotCommand, "1-Shoot", 120, 120, 1500);
  Text(PenaltyShotLabel, "Penalty Shot", 1740, 120, 1560, 375);
  PenaltyShotLabel.SetFontBold(true);
  Text(PenaltyShotPlayerLabel, "", 1740, 540, 1560);
  PenaltyShotImage.Move(1740, 900, 960, 1440);

  Command(PenaltyShootoutContinueCommand, "1-Continue", 120, 120, 1500);
  Text(PenaltyShootoutContinueLabel, "Shootout/Continue", 1740, 120, 1560, 375);
  Text(Label6, "", 1740, 540, 1560);

  Command(ShootOutCommand, "1-Shoot", 120, 120, 1500);
  ShootOutList.Move(120, 960, 3180, 315);
  // A drop-down combo: its text can name a shooter who is not listed.
  ShootOutList.SetStyle(0);
  Text(ShootOutRoundLabel, "Shoot Out", 1740, 120, 1560, 480);
  ShootOutRoundLabel.SetFontBold(true);
  ShootOutImage.Move(1740, 1440, 1440, 1440);
  // The play-call panels show the team's picture whole, whatever its size.
  for (ui::Image* i : {&BalancedImage, &PowerPlayImage, &ShortHandImage, &OffenseZoneImage, &EmptyNetImage, &ShootOutImage})
    i->SetStretch(true);

  for (int side = 1; side <= 2; ++side) {
    Text(HideTeamLabel.Add(side), "", 120, 240 + 480 * (side - 1), 3180, 375);
    HideTeamLabel[side].SetFontSize(14);
    HideTeamLabel[side].SetFontBold(true);
    HideTeamLabel[side].SetBackStyle(ui::vbOpaque);
  }
  Image2.Move(1005, 1320, 1400, 1400);

  // The frame stands in the play box's units, which count the window's outer
  // height down its inner one; its two rows in twips keep room to spare.
  PlayCallFrame.Move(60, 3555, 3410, 960);
  static ui::CommandButton QvGamescreen::*const kRow[] = {
      &QvGamescreen::ContinueCommand, &QvGamescreen::TimeoutCommand, &QvGamescreen::CPUCommand,
      &QvGamescreen::StrategyCommand, &QvGamescreen::BoxCommand,     &QvGamescreen::SummaryCommand,
      &QvGamescreen::ReplayCommand,   &QvGamescreen::SetupCommand};
  static const char* const kRowCaptions[] = {"Continue", "Timeout", "CPU", "Strategy", "Box", "PBP", "Replay", "Setup"};
  for (int i = 0; i < 8; ++i)
    Command(this->*kRow[i], kRowCaptions[i], 45 + 840 * (i % 4), 150 + 345 * (i / 4), 810, 330);
  // Continue and CPU are lit green when they are the way on: they show their colour.
  ContinueCommand.SetStyle(1);
  CPUCommand.SetStyle(1);
  LeagueLogoImage.Move(60, 3345, 270, 270);
  LeagueLogoImage.SetStretch(true);
  VantorImage.Move(3200, 3345, 270, 270);
  VantorImage.SetStretch(true);
  Text(PlayPotentialLabel, "", 360, 3390, 2780);

  // Line changes (hidden at load) and the tabbed panel share one place.
  LineChangeFrame.SetCaption("Line Changes");
  LineChangeFrame.Move(45, 8410, 7200, kDesignLineChangeHeight);
  // The grids on the left, the switches and commands in a column beside them.
  ForwardsGridHeader.Move(120, 210, 5640, 285);
  ForwardsGrid.Move(120, 495, 5640, 1020);
  DefensemenGridHeader.Move(120, 1530, 5640, 285);
  DefensemenGrid.Move(120, 1815, 5640, 510);
  // The units stand in fixed columns that fill the grids: no scroll bar
  // takes a row.
  for (ui::Grid* g : {&ForwardsGridHeader, &ForwardsGrid, &DefensemenGridHeader, &DefensemenGrid}) {
    g->SetFontSize(7);
    g->SetScrollBars(ui::flexScrollBarNone);
  }
  ForwardsGrid.SetToolTipText("Click to sub individual player.");
  DefensemenGrid.SetToolTipText("Click to sub individual player.");
  ForwardsGridHeader.SetToolTipText("Click to change lines.");
  DefensemenGridHeader.SetToolTipText("Click to change pairs.");
  // The forwards grid's header row and the first three columns of both
  // grids (position, the player on the ice, his energy) are fixed cells in
  // the team's colours; the defence grid has no header row, so its left
  // defence row is one to click like the right.
  ForwardsGrid.SetRows(4);
  ForwardsGrid.SetCols(12);
  ForwardsGrid.SetFixedRows(1);
  ForwardsGrid.SetFixedCols(3);
  DefensemenGrid.SetRows(2);
  DefensemenGrid.SetCols(10);
  DefensemenGrid.SetFixedRows(0);
  DefensemenGrid.SetFixedCols(3);
  ForwardsGridHeader.SetCols(12);
  DefensemenGridHeader.SetCols(11);
  // A header is one row of unit names, no fixed cells: nothing to scroll to.
  for (ui::Grid* g : {&ForwardsGridHeader, &DefensemenGridHeader}) {
    g->SetFixedRows(0);
    g->SetFixedCols(0);
    g->SetRows(1);
    g->SetRow(0);
  }
  AutoLinesCheck.Add(0).SetCaption("Auto-Lines");
  AutoLinesCheck[0].Move(5820, 270, 1380, 255);
  AutoLinesCheck[0].SetFontSize(7);
  Command(RollLinesCommand, "CPU Change", 5880, 900, 1200, 330);
  Command(PullGoalieCommand, "Goalie", 5880, 1275, 1200, 330);
  Command(CancelLineChangesCommand, "Cancel", 5880, 1650, 1200, 330);
  Text(LineChangeLabel, "Line Changes", 5820, 2025, 1380);
  LineChangeLabel.SetFontSize(7);

  LineupTab.Move(45, 5910, 7200, kDesignLineupTabHeight);
  static const char* const kTabs[] = {"Lineups", "Box", "Coach", "Analysis", "Game", "Real", "Replay", "Ticker"};
  for (int t = 0; t < 8; ++t) LineupTab.SetTabCaption(t, kTabs[t]);
  auto onTab = [this](ui::Control& c, int tab) { c.SetContainer(&LineupTab, tab); };
  for (int side = 1; side <= 2; ++side) {
    ui::Grid& team = TeamGrid.Add(side);
    onTab(team, 0);
    // A side's lineup with its ratings beside it, the two sides side by side.
    team.Move(60 + 3570 * (side - 1), 360, 1980, 1980);
    ui::Grid& rating = TeamRatingGrid.Add(side);
    onTab(rating, 0);
    rating.Move(2070 + 3570 * (side - 1), 360, 1470, 1980);
    ui::Grid& box = PenaltyBoxGrid.Add(side);
    onTab(box, 1);
    box.Move(60 + 3570 * (side - 1), 360, 3480, 1980);
    for (ui::Grid* g : {&team, &rating, &box}) g->SetFontSize(7);
    // The lineup and its ratings fill their grids row by row: no scroll bar
    // takes room from the labels.
    for (ui::Grid* g : {&team, &rating}) g->SetScrollBars(ui::flexScrollBarNone);
  }
  onTab(OffenseCoachFrame, 2);
  OffenseCoachFrame.SetCaption("Offense");
  // Three columns: offence, defence, shadows over the team compare.
  OffenseCoachFrame.Move(60, 360, 2700, 1500);
  Text(Label1.Add(5), "System:", 120, 270, 780);
  OffenseSystemList.Move(900, 240, 1680, 315);
  OffenseSystemList.SetStyle(2);
  Text(Label1.Add(3), "Zone Entry:", 120, 660, 1200);
  OffenseZoneScroll.Move(120, 930, 2460, 255);
  for (const char* item : {"Balanced", "Point/Screens", "Cycle Low", "Defensive"}) OffenseSystemList.AddItem(item);
  OffenseSystemList.SetText("Balanced");
  for (ui::ScrollBar* bar : {&OffenseZoneScroll, &AggressivenessScroll, &ForecheckScroll, &DefDepthScroll}) {
    bar->SetMin(1);
    bar->SetMax(bar == &ForecheckScroll ? 7 : 5);
    bar->SetValue(3);
  }
  Text(Label10, "Dump/Chase...........Skate/Pass", 120, 1200, 2460);
  onTab(DefenseCoachFrame, 2);
  DefenseCoachFrame.SetCaption("Defense");
  DefenseCoachFrame.Move(2820, 360, 2160, 1980);
  Text(Label1.Add(1), "DZ Aggressiveness:", 120, 210, 1920);
  Label1[1].SetContainer(&DefenseCoachFrame);
  AggressivenessScroll.Move(120, 450, 1920, 240);
  Text(ForecheckLabel, "Forecheck: 1-2", 120, 720, 1920);
  ForecheckScroll.Move(120, 960, 1920, 240);
  Text(Label1.Add(4), "DZ Depth:", 120, 1230, 960);
  Label1[4].SetContainer(&DefenseCoachFrame);
  DefDepthScroll.Move(120, 1470, 1920, 240);
  Text(Label11, "Net.....................Point", 120, 1710, 1920);
  // Which settings the tab shows, under the offence: the defence frame has
  // no room beside its forecheck.
  onTab(CoachTabStrengthLabel, 2);
  Text(CoachTabStrengthLabel, "Regular Settings", 60, 1890, 2700);
  CoachTabStrengthLabel.SetFontBold(true);
  onTab(Frame1, 2);
  Frame1.SetCaption("Shadows");
  Frame1.Move(5040, 360, 2220, 1080);
  for (int k = 1; k <= 2; ++k) {
    ShadowOffenseList.Add(k).Move(90, 270 + 390 * (k - 1), 840, 315);
    ShadowDefenseList.Add(k).Move(1350, 270 + 390 * (k - 1), 810, 315);
    ShadowOffenseList[k].SetStyle(2);
    ShadowDefenseList[k].SetStyle(2);
  }
  Text(Label7, "With >", 960, 300, 390);
  Text(Label8, "With >", 960, 690, 390);
  for (ui::Label* l : {&Label7, &Label8}) l->SetFontSize(7);
  onTab(ChangesApplyCheck, 2);
  ChangesApplyCheck.SetCaption("Changes Apply To This Shift Only");
  ChangesApplyCheck.Move(60, 2115, 2700, 225);
  ChangesApplyCheck.SetFontSize(7);
  onTab(TeamCompareFrame, 2);
  TeamCompareFrame.SetCaption("Team Compare");
  TeamCompareFrame.Move(5040, 1500, 2220, 840);
  for (int side = 1; side <= 2; ++side) {
    const double y = 240 + 270 * (side - 1);
    Text(TeamCompareAbbrev.Add(side), "", 90, y, 600);
    Text(TeamOffenseLabel.Add(side), "", 720, y, 700);
    Text(TeamDefenseLabel.Add(side), "", 1440, y, 700);
  }
  onTab(AnalGrid, 3);
  AnalGrid.Move(60, 360, 7080, 1980);
  AnalGrid.SetFontSize(7);
  onTab(AnalNotAvailableForInteretPicture, 3);
  Place(AnalNotAvailableForInteretPicture, 60, 360, 7080, 1980);
  AnalNotAvailableForInteretPicture.SetVisible(false);
  Text(Label2, "Play Analysis Not Available ", 240, 240, 6600, 375);
  Image3.Move(2940, 660, 1200, 1200);
  onTab(Label12, 3);
  Text(Label12, "Not Available", 240, 2040, 3000);
  Label12.SetVisible(false);
  onTab(Image1, 3);
  Image1.Move(6180, 1380, 900, 900);
  Image1.SetVisible(false);
  for (int k = 1; k <= 6; ++k) {
    ui::Grid& g = SkaterStatGrid.Add(k);
    onTab(g, 4 + (k - 1) / 2);
    g.Move(60 + 3570 * ((k - 1) % 2), 360, 3480, 1980);
    g.SetFontSize(7);
  }
  onTab(TickerPicture, 7);
  Place(TickerPicture, 60, 360, 7080, 1980);
  TickerPicture.SetBackColor(ui::vbWhite);
  Text(TickerLabel.Add(0), "", 60, 60, 6660, 240);
  TickerLabel[0].SetFontName("Courier New");
  TickerScroll.Move(6780, 0, 300, 1980);
  TickerScroll.SetMax(50);
  onTab(TickerNotAvailableLabel, 7);
  Text(TickerNotAvailableLabel, "Not Available", 240, 2040, 3000);
  TickerNotAvailableLabel.SetVisible(false);

  // Pre-game starting lineups at their design places, in twips: the
  // visitors' half (frame 1) on the left, the home half (frame 0) on the
  // right, six rows of a picture, a name and a statistics line each.
  Place(StartingLineupPicture, 60, 960, 10860, 8970);
  StartingLineupPicture.SetBackColor(ui::RGB(224, 224, 224));
  StartingLineupPicture.SetVisible(false);
  auto boldText = [](ui::Label& l, double left, double top, double width, double height, double points) {
    Text(l, "", left, top, width, height);
    l.SetFontName("Arial");
    l.SetFontSize(points);
    l.SetFontBold(true);
    // These take the team's colours, fore and back: the panel's picture
    // must not show through them.
    l.SetBackStyle(ui::vbOpaque);
  };
  for (int side = 1; side <= 2; ++side) {
    const bool visitors = side == 1;
    ui::Frame& f = StartingFrame.Add(visitors ? 1 : 0);
    f.Move(visitors ? 180 : 5490, 90, 5235, 8070);
    f.SetBackColor(ui::RGB(192, 192, 192));
    boldText(StartingTeamLabel.Add(side - 1, &f), 135, 225, 4965, 420, 15.75);
    for (int position = 1; position <= 6; ++position) {
      const int k = (side - 1) * 6 + position - 1;
      const double top = 720 + 1080 * (position - 1), left = visitors ? 855 : 135;
      StartingImage.Add(k, &f).Move(visitors ? 135 : 4410, top, 645, 960);
      StartingImage[k].SetStretch(true);
      boldText(StartingPlayerLabel.Add(k, &f), left, top, 4200, 285, 9.75);
      ui::Label& stats = StartingPlayerText.Add(k, &f);
      Text(stats, "", left, top + 315, 4200, 645);
      stats.SetFontName("Arial");
      stats.SetFontSize(9);
      stats.SetBackStyle(ui::vbOpaque);
      stats.SetBackColor(ui::vbWindowBackground);
      stats.SetForeColor(ui::vbWindowText);
    }
    StartingTeamImage.Add(side, &f).Move(visitors ? 135 : 4275, 7155, 780, 780);
    UniformImage.Add(side, &f).Move(visitors ? 4545 : 135, 7155, 520, 780);
    StartingTeamImage[side].SetStretch(true);
    UniformImage[side].SetStretch(true);
    if (visitors)
      boldText(StartingCoachLabel.Add(side, &f), 1665, 7425, 2490, 285, 9.75);
    else
      boldText(StartingCoachLabel.Add(side, &f), 855, 7425, 2760, 330, 9.75);
  }
  Command(HideStartingLineupCommand, "Hide", 4770, 8280, 1320, 555);
  HideStartingLineupCommand.SetFontName("Arial");
  HideStartingLineupCommand.SetFontSize(9.75);
  HideStartingLineupCommand.SetFontBold(true);

  // Line pop-up.
  // Line pop-up at its design places, in twips inside the pop-up: the caption,
  // the unit's averages and the close mark in a left column, the three
  // members 1800 apart to their right.
  Place(LineupMouseOverPicture, 4800, 3600, 7305, 2400);
  LineupMouseOverPicture.SetBorderStyle(ui::vbBSFixedSingle);
  LineupMouseOverPicture.SetVisible(false);
  auto lineupText = [](ui::Label& l, const std::string& caption, double left, double top, double width, double height,
                       double points, bool bold) {
    Text(l, caption, left, top, width, height);
    l.SetFontName("Arial");
    l.SetFontSize(points);
    l.SetFontBold(bold);
  };
  lineupText(MouseOverTeamLineupLabel, "", 90, 45, 1680, 255, 9, true);
  MouseOverTeamLineupLabel.SetBackStyle(ui::vbOpaque);
  lineupText(XLineupMouseOverLabel, "X", 90, 2070, 240, 240, 8.25, true);
  for (int k = 1; k <= 3; ++k) {
    const double x = 1890 + 1800 * (k - 1);
    lineupText(LineupMouseOverPlayerLabel.Add(k), "", x, 45, 1680, 255, 9, true);
    LineupMouseOverPlayerImage.Add(k).Move(x + 945, 360, 720, 1005);
    LineupMouseOverPlayerImage[k].SetStretch(true);
    lineupText(LineupMouseOverAbbrevLabel.Add(k), "", x, 675, 690, 375, 15.75, true);
    lineupText(LineupMouseOverRatingLabel.Add(k), "", x, 1395, 1680, 930, 8.25, true);
    for (ui::Label* l : {&LineupMouseOverPlayerLabel[k], &LineupMouseOverAbbrevLabel[k], &LineupMouseOverRatingLabel[k]})
      l->SetBackStyle(ui::vbOpaque);
  }
  LineupMouseOverGrid.Move(90, 360, 1680, 1545);
  // Six rows of two cells, none of them a heading.
  LineupMouseOverGrid.SetRows(6);
  LineupMouseOverGrid.SetCols(2);
  LineupMouseOverGrid.SetFixedRows(0);
  LineupMouseOverGrid.SetFixedCols(0);
  // Its columns fill its width: a scroll bar would only hide the row names.
  LineupMouseOverGrid.SetScrollBars(ui::flexScrollBarNone);
  LineupMouseOverGrid.SetFontName("Arial");
  LineupMouseOverGrid.SetFontSize(8.25);
  LineupMouseOverGrid.SetVisible(false);

  Place(MouseOverBoxPicture, 4800, 960, 5400, 4200);
  MouseOverBoxText.SetFontName("Courier New");
  MouseOverBoxText.SetBackStyle(ui::vbTransparent);
  MouseOverBoxText.SetWordWrap(false);
  MouseOverBoxPicture.SetBorderStyle(ui::vbBSFixedSingle);
  MouseOverBoxPicture.SetBackColor(ui::vbWhite);
  MouseOverBoxPicture.SetVisible(false);
  Place(PowerPlayStatPicture, 11180, 8900, 3480, 720);
  PowerPlayStatPicture.SetVisible(false);
  // Each line in its team's colours, its back colour included.
  for (int k = 0; k <= 1; ++k) {
    Text(PowerPlayStatPictureLabel.Add(k), "", 60, 60 + 300 * k, 3360);
    PowerPlayStatPictureLabel[k].SetBackStyle(ui::vbOpaque);
  }

  // Extra lines and pairs.
  ExtraForwardLineFrame.SetCaption("Double-Click To Select A Forward Line");
  ExtraForwardLineFrame.Move(4320, 6120, 6960, 4320);
  ExtraForwardLineFrame.SetVisible(false);
  ExtraForwardLineList.Move(120, 300, 6720, 3600);
  ExtraForwardLineList.SetFontName("Courier New");
  Text(xLabel1, "X", 6660, 0, 240);
  Text(Label3, "", 120, 3960, 6480);
  ExtraDefensePairFrame.SetCaption("Double-Click To Select A Defensive Pair");
  ExtraDefensePairFrame.Move(4320, 6120, 6960, 4320);
  ExtraDefensePairFrame.SetVisible(false);
  ExtraDefensePairList.Move(120, 300, 6720, 3300);
  ExtraDefensePairList.SetFontName("Courier New");
  Text(XLabel2, "X", 6660, 0, 240);
  Text(Label4, "", 120, 3660, 6480);
  Text(Label5, "", 120, 3960, 6480);

  // Chat.
  Place(ChatFrame, 11460, 6060, 3210, 4680);
  ChatFrame.SetBorderStyle(ui::vbBSFixedSingle);
  ChatFrame.SetVisible(false);
  ChatList.Move(60, 60, 3060, 3480);
  ChatSendText.Move(60, 3600, 3060, 315);
  ChatSendText.SetMaxLength(40);
  Command(SendCommand, "Send", 60, 4020, 960, 375);
  Command(ClearCommand, "Clear", 1080, 4020, 960, 375);
  Command(HideCommand, "Hide", 2100, 4020, 960, 375);

  Place(PenaltyCalledPicture, 11580, 6180, 2880, 2880);
  PenaltyCalledPicture.SetVisible(false);
  VevudaRefImage.Move(0, 0, 2880, 2880);
  VevudaRefImage.SetStretch(true);

  // Top level.
  Text(PlayCallLabel, "", 7455, 5910, 7230);
  PlayCallLabel.SetFontBold(true);
  // The play box's sentence and the labels of its panels are written in a
  // team's colours, back and fore: seen through, a light team colour on the
  // grey panel could not be read.
  for (ui::Label* l : {&PlayCallLabel, &PlayPotentialLabel, &OffenseZoneLabel, &PowerPlayCallLabel, &ShorthandedLabel,
                       &RushLabel, &SelectHowToProceed, &PenaltyShotLabel, &PenaltyShotPlayerLabel, &EmptyNetLabel,
                       &PenaltyShootoutContinueLabel})
    l->SetBackStyle(ui::vbOpaque);
  KeyPressList.Move(11520, 10200, 600, 315);
  AltLCommand.SetCaption("Alt&L");
  AltLCommand.Move(12240, 10200, 600, 315);
  KeyPressTimer.SetInterval(500);
  PlateTimer.SetInterval(1000);
  // The goal music cut-off counts from the window's load on.
  PlateTimer.SetEnabled(true);
  PauseWindowTimer.SetInterval(10 * 150);  // ten waits of 150 ms
  PauseWindowTimer.SetEnabled(false);
  for (int side = 1; side <= 2; ++side) {
    ui::Grid& g = HorTeamGrid.Add(side);
    g.Move(11460, 6060 + 1440 * (side - 1), 1140, 1380);
    g.SetFontName("Arial");
    g.SetFontSize(8.25);
    g.SetVisible(false);
    HorTeamImage.Add(side).Move(-9999, -9999, 900, 900);
    HorTeamImage[side].SetVisible(false);
    HiddenUniformImage.Add(side).Move(-9999, -9999, 600, 600);
    HiddenUniformImage[side].SetStretch(true);  // the uniform beside the logo fills its box
    HiddenUniformImage[side].SetVisible(false);
  }
  HorOlabImage.Add(1).Move(-9999, -9999, 600, 900);
  HorOlabImage[1].SetVisible(false);
  HorOlabImage[1].SetStretch(true);
  // The crowd picture, 2873 by 925 in shape, centred on the line-change frame
  // by the redraw.
  SpectatorImage.Move(291, 8500, 6709, 2160);
  SpectatorImage.SetStretch(true);
  ShootOutGrid.Move(4320, 3900, 5100, 1440);
  ShootOutGrid.SetVisible(false);

  // Menus.
  RosterMenu.SetCaption("Rosters");
  OptionsMenu.SetCaption("Options");
  OptionMenu.Add(0).SetCaption("Switch To Vertical Rink");
  MainZoomMenu.SetCaption("Zoom");
  ZoomMenu.Add(0).SetCaption(engine::ZoomCaption(0));
  REPORTSMENU.SetCaption("Reports");
  BoxMenu.SetCaption("Box");
  PLAYBYPLAYMENU.SetCaption("Play-By-Play");
  SummaryMenu.SetCaption("Summary");
  INTERNETMENU.SetCaption("Internet");
  ChatMenu.SetCaption("Chat");
  DisconnectMenu.SetCaption("Disconnect");
  InternetResetGameScreenMenu.SetCaption("Reset Game Screen");
  HelpMenu.SetCaption("Help");
  ManualMenu.SetCaption("Manual");
  StrategyGuideMenu.SetCaption("Strategy Guide");
  WireHandlers();
}

void QvGamescreen::WireHandlers() {
  using ui::CommandButton;
  Click = [this] { Form_Click(); };
  MouseMove = [this](int, int, double, double) { Form_MouseMove(); };
  struct Wire {
    CommandButton& button;
    void (QvGamescreen::*handler)();
  };
  for (const Wire& w : {Wire{ContinueCommand, &QvGamescreen::ContinueCommand_Click},
                        Wire{ContinueOffenseZoneCommand, &QvGamescreen::ContinueOffenseZoneCommand_Click},
                        Wire{CPUCommand, &QvGamescreen::CPUCommand_Click},
                        Wire{EmptyNetShootCommand, &QvGamescreen::EmptyNetShootCommand_Click},
                        Wire{EmptyNetAdvanceCommand, &QvGamescreen::EmptyNetAdvanceCommand_Click},
                        Wire{EmptyNetClearCommand, &QvGamescreen::EmptyNetClearCommand_Click},
                        Wire{RetreatCommand, &QvGamescreen::RetreatCommand_Click},
                        Wire{PenaltyShotCommand, &QvGamescreen::PenaltyShotCommand_Click},
                        Wire{PenaltyShootoutContinueCommand, &QvGamescreen::PenaltyShootoutContinueCommand_Click},
                        Wire{ShootOutCommand, &QvGamescreen::ShootOutCommand_Click},
                        Wire{ShootCommand, &QvGamescreen::ShootCommand_Click},
                        Wire{PenetrateCommand, &QvGamescreen::PenetrateCommand_Click},
                        Wire{PassCommand, &QvGamescreen::PassCommand_Click},
                        Wire{PassSafeCommand, &QvGamescreen::PassSafeCommand_Click},
                        Wire{RushCommand, &QvGamescreen::RushCommand_Click},
                        Wire{RushSetupCommand, &QvGamescreen::RushSetupCommand_Click},
                        Wire{RushClearCommand, &QvGamescreen::RushClearCommand_Click},
                        Wire{OffensePlayCallShootCommand, &QvGamescreen::OffensePlayCallShootCommand_Click},
                        Wire{OffensePlayCallPassCommand, &QvGamescreen::OffensePlayCallPassCommand_Click},
                        Wire{OffensePlayCallClearCommand, &QvGamescreen::OffensePlayCallClearCommand_Click},
                        Wire{TimeoutCommand, &QvGamescreen::TimeoutCommand_Click},
                        Wire{PullGoalieCommand, &QvGamescreen::PullGoalieCommand_Click},
                        Wire{RollLinesCommand, &QvGamescreen::RollLinesCommand_Click},
                        Wire{PauseCommand, &QvGamescreen::PauseCommand_Click},
                        Wire{HideStartingLineupCommand, &QvGamescreen::HideStartingLineupCommand_Click},
                        Wire{SetupCommand, &QvGamescreen::SetupCommand_Click},
                        Wire{ClickToShootCommand, &QvGamescreen::ClickToShootCommand_Click},
                        Wire{ClearCommand, &QvGamescreen::ClearCommand_Click},
                        Wire{CancelLineChangesCommand, &QvGamescreen::CancelLineChangesCommand_Click},
                        Wire{BoxCommand, &QvGamescreen::BoxCommand_Click},
                        Wire{StrategyCommand, &QvGamescreen::StrategyCommand_Click},
                        Wire{SummaryCommand, &QvGamescreen::SummaryCommand_Click},
                        Wire{ReplayCommand, &QvGamescreen::ReplayCommand_Click},
                        Wire{HideReplayCommand, &QvGamescreen::HideReplayCommand_Click},
                        Wire{HideCommand, &QvGamescreen::HideCommand_Click}})
    w.button.Click = [this, h = w.handler] { (this->*h)(); };
  PowerPlayCommand.On(&CommandButton::Click, [this](int i) { PowerPlayCommand_Click(i); });
  ShortHandCommand.On(&CommandButton::Click, [this](int i) { ShortHandCommand_Click(i); });
  OffenseCommand.On(&CommandButton::Click, [this](int i) { OffenseCommand_Click(i); });
  PlayCallList.DblClick = [this] { PlayCallList_DblClick(); };
  // A click only picks a row: the keys go back to the play-call keys' list.
  PlayCallList.GotFocus = [this] { FocusPlayList(); };
  ShootOutList.Click = [this] { ShootOutList_Click(); };
  oLab.On(&ui::Label::Click, [this](int k) { oLab_Click(k); });
  oLab.On(&ui::Label::MouseMove, [this](int k, int, int, double, double) { oLab_MouseMove(k); });
  OlabImage.On(&ui::Image::MouseMove, [this](int k, int, int, double, double) { OlabImage_MouseMove(k); });
  HorOlabImage.On(&ui::Image::MouseMove, [this](int k, int, int, double, double) { HorOlabImage_MouseMove(k); });
  ClockLabel.MouseMove = [this](int, int, double, double) { ClockLabel_MouseMove(); };
  IceImage.MouseMove = [this](int, int, double, double) {
    MouseOverPicture.SetVisible(false);
    MouseOverBoxPicture.SetVisible(false);
    LineupMouseOverPicture.SetVisible(false);
  };
  for (ui::Control* c : std::initializer_list<ui::Control*>{&PlayBoxPicture, &PlayByPlayPicture})
    c->MouseMove = [this](int, int, double, double) {
      MouseOverPicture.SetVisible(false);
      MouseOverBoxPicture.SetVisible(false);
    };
  PbpLabel.On(&ui::Label::MouseMove, [this](int, int, int, double, double) {
    MouseOverPicture.SetVisible(false);
    MouseOverBoxPicture.SetVisible(false);
  });
  PlayCallLabel.MouseMove = [this](int, int, double, double) { LineupMouseOverPicture.SetVisible(false); };
  IceImage.Click = [this] { FocusPlayList(); };
  ForwardsGridHeader.MouseMove = [this](int, int, double x, double) { GridHeader_MouseMove(true, x); };
  DefensemenGridHeader.MouseMove = [this](int, int, double x, double) { GridHeader_MouseMove(false, x); };
  XLineupMouseOverLabel.Click = [this] { LineupMouseOverPicture.SetVisible(false); };
  AggressivenessScroll.Change = [this] { AggressivenessScroll_Change(); };
  DefDepthScroll.Change = [this] { DefDepthScroll_Change(); };
  ForecheckScroll.Change = [this] { ForecheckScroll_Change(); };
  OffenseZoneScroll.Change = [this] { OffenseZoneScroll_Change(); };
  OffenseSystemList.Click = [this] { OffenseSystemList_Click(); };
  ShadowOffenseList.On(&ui::ComboBox::Click, [this](int k) { ShadowOffenseList_Click(k); });
  ShadowDefenseList.On(&ui::ComboBox::Click, [this](int k) { ShadowDefenseList_Click(k); });
  KeyPressTimer.Tick = [this] { KeyPressTimer_Timer(); };
  PlateTimer.Tick = [this] { PlateTimer_Timer(); };
  PauseWindowTimer.Tick = [this] { PauseWindowTimer_Timer(); };
  KeyPressList.KeyPress = [this](int& key) { KeyPressList_KeyPress(key); };
  ForwardsGrid.Click = [this] { ForwardsGrid_Click(); };
  DefensemenGrid.Click = [this] { DefensemenGrid_Click(); };
  ForwardsGridHeader.Click = [this] { ForwardsGridHeader_Click(); };
  DefensemenGridHeader.Click = [this] { DefensemenGridHeader_Click(); };
  for (ui::Grid* g : {&ForwardsGrid, &DefensemenGrid})
    g->MouseMove = [this](int, int, double, double) { LineupMouseOverPicture.SetVisible(false); };
  LineChangeFrame.MouseMove = [this](int, int, double, double) { LineupMouseOverPicture.SetVisible(false); };
  AutoLinesCheck.On(&ui::CheckBox::Click, [this](int i) { AutoLinesCheck_Click(i); });
  ChangesApplyCheck.Click = [this] { ChangesApplyCheck_Click(); };
  ExtraForwardLineList.DblClick = [this] { ExtraForwardLineList_DblClick(); };
  ExtraDefensePairList.DblClick = [this] { ExtraDefensePairList_DblClick(); };
  xLabel1.Click = [this] { xLabel1_Click(); };
  XLabel2.Click = [this] { ExtraDefensePairFrame.SetVisible(false); };
  LineupTab.Click = [this] { LineupTab_Click(); };
  LineupTab.MouseMove = [this](int, int, double, double) {
    MouseOverPicture.SetVisible(false);
    MouseOverBoxPicture.SetVisible(false);
  };
  VisitorMenu.Click = [this] { VisitorMenu_Click(); };
  HomeMenu.Click = [this] { HomeMenu_Click(); };
  OptionMenu.On(&ui::Menu::Click, [this](int i) { OptionMenu_Click(i); });
  ZoomMenu.On(&ui::Menu::Click, [this](int i) { ZoomMenu_Click(i); });
  BoxMenu.Click = [this] { BoxMenu_Click(); };
  PLAYBYPLAYMENU.Click = [this] { PLAYBYPLAYMENU_Click(); };
  SummaryMenu.Click = [this] { SummaryMenu_Click(); };
  ChatMenu.Click = [this] { ChatMenu_Click(); };
  InternetResetGameScreenMenu.Click = [this] { InternetResetGameScreenMenu_Click(); };
  ManualMenu.Click = [this] { ManualMenu_Click(); };
  StrategyGuideMenu.Click = [this] { StrategyGuideMenu_Click(); };
  WireLinkHandlers();
}

void QvGamescreen::Form_Load() {
  loadComplete_ = false;
  loadFailure_.clear();
  // A reset left over from an earlier closed game must not reach the game
  // this window opens for: that game was set up afresh by its launcher.
  View().ClosedGameResetDue = false;
  const GameScreenHooks& links = GameScreenLinks();
  SetPicture(links.Icon);
  ScoreboardPicture.SetTop(0);
  ScoreboardPicture.ZOrder(0);
  LineChangeFrame.SetVisible(false);
  LineupTab.SetVisible(false);
  LineupTab.SetWidth(0.49 * Width());
  LineChangeFrame.SetWidth(LineupTab.Width());
  PlayCallLabel.SetCaption("");
  PlayPotentialLabel.SetCaption("");
  try {
    LoadRunTimeControls();
  } catch (const std::exception& e) {
    // A half-built screen would index missing elements later: it does not open.
    loadFailure_ = e.what();
    ui::MsgBox("The game screen could not be opened: " + loadFailure_, ui::vbOKOnly + ui::vbCritical, "Team vs Team");
    Unload();
    return;
  }
  // The main window's picture is only decoration.
  PlayByPlayPicture.SetPicture(links.LeaderPicture);
  LineupTab.SetTab(0);
  PbpStatLabel.SetCaption("");
  for (int side = 1; side <= 2; ++side) TeamImage[side].SetPicture(links.SkateImage);
  ShooterPlayCallPicture.SetVisible(false);
  ShooterPlayCallPicture.Move(PlayCallFrame.Left(), 30);
  RushPlayCallPicture.SetVisible(false);
  ShootOutPlayCallPicture.SetVisible(false);
  PenaltyShotPlayCallPicture.SetVisible(false);
  const double panelLeft = ShooterPlayCallPicture.Left();
  for (ui::PictureBox* p : {&RushPlayCallPicture, &PowerPlayPlayCallPicture, &EmptyNetPlayCallPicture,
                            &ShortHandPlayCallPicture, &ShootOutPlayCallPicture})
    p->Move(panelLeft, 30);
  OffensePlayCallPicture.SetVisible(false);
  for (ui::PictureBox* p : {&OffensePlayCallPicture, &BalancedPlayCallPicture, &HidePicture}) p->Move(panelLeft, 30);
  IceImage.Move(0, 0, IcePicture.Width(), IcePicture.Width() * kRinkLength / kRinkWidth);
  for (int k = 1; k <= kMarkers; ++k) {
    oLab[k].SetVisible(false);
    OlabShape[k].SetVisible(false);
  }
  const double h = Height();
  PbpLabel[0].SetHeight(h * 259 / kDesignHeight);
  PbpLabel[0].SetFontSize(std::max(h * 8 / kDesignHeight, 7.0));
  PbpLabel[0].SetCaption("");
  PbpIconLabel[0].SetTop(PbpLabel[0].Top() + 20);
  PbpIconLabel[0].SetHeight(PbpLabel[0].Height() - 40);
  PbpIconLabel[0].SetWidth(PbpIconLabel[0].Height());
  for (int i = 1; i <= kPbpRows; ++i) {
    PbpIconLabel.Load(i);
    ui::Label& row = PbpLabel.Load(i);
    row.SetTop(PbpLabel[i - 1].Top() + PbpLabel[0].Height() - 15);
    PbpIconLabel[i].SetTop(row.Top() + 20);
  }
  ReSize1.Record(ClientWidth(), ClientHeight(), {&IcePicture});
  // The engine shows its plays on this screen while it is open.
  InstallGameScreenPort();
  loadComplete_ = true;
}

void QvGamescreen::LoadRunTimeControls() {
  const int vertical = league::Settings().ProgramSetup.VerticalRink;
  for (int i = 1; i <= 8; ++i) OptionMenu.Load(i);
  static const char* const kOptions[] = {"",      "Shot Video", "Sound Effects", "Narrator", "Strategy",
                                         "Edit Narrator Translations", "Rules", "Box", "Setup"};
  OptionMenu[0].SetCaption(FirstOptionCaption(vertical, OptionMenu[0].Caption()));
  for (int i = 1; i <= 8; ++i) {
    OptionMenu[i].SetCaption(kOptions[i]);
    OptionMenu[i].SetVisible(true);
  }
  ui::CheckBox& faceoffs = AutoLinesCheck.Load(1);
  faceoffs.SetCaption("Auto-Lines FO");
  faceoffs.SetToolTipText(" Auto-Lines On Faceoffs ");
  faceoffs.Move(AutoLinesCheck[0].Left(), AutoLinesCheck[0].Top() + 1.1 * AutoLinesCheck[0].Height());
  faceoffs.SetVisible(true);
  AltLCommand.Move(-999, -999);
  KeyPressList.Move(-999, -999);
  KeyPressList.Clear();
  KeyPressList.AddItem("X");
  KeyPressList.SetListIndex(0);
  RushPlayersLabel.SetCaption("");
  const double h = ShooterScoringLabel[1].Height();
  static const double kGaps[] = {0, 0, 1.1, 1.7, 1.1, 1.5};
  for (int i = 2; i <= 5; ++i) {
    ui::Label& l = ShooterScoringLabel.Load(i);
    l.SetTop(ShooterScoringLabel[i - 1].Top() + kGaps[i] * h);
    l.SetVisible(true);
  }
  for (int i = 1; i <= 12; ++i) ZoomMenu.Load(i);
  for (int i = 0; i <= 12; ++i) {
    ZoomMenu[i].SetCaption(engine::ZoomCaption(i));
    ZoomMenu[i].SetVisible(true);
  }
  for (int i = 2; i <= kPenaltyBoxRows; ++i) {
    PenaltyBoxLabel.Load(i);
    PenaltyGuyImage.Load(i);
  }
  MouseOverTeamLineupLabel.SetCaption("");
  for (int k = 1; k <= 3; ++k) {
    LineupMouseOverPlayerLabel[k].SetCaption("");
    LineupMouseOverRatingLabel[k].SetCaption("");
  }
  for (int k = 1; k <= kMarkers; ++k) {
    OlabImage[k].SetVisible(false);
    OlabImage[k].SetPicture("");
  }
  AnthemPlayer.Move(-999, -999);
  CrowdPlayer.Move(-999, -999);
  ActionPlayer.Move(-999, -999);
  TickerLabel[0].SetCaption("");
  TickerLabel[0].ZOrder(0);
  for (int i = 1; i <= kTickerLabels; ++i) TickerLabel.Load(i).ZOrder(0);
  for (int k = 0; k <= 11; ++k) {
    StartingPlayerLabel[k].SetCaption("");
    StartingPlayerText[k].SetCaption("");
  }
  for (int side = 0; side <= 1; ++side) StartingTeamLabel[side].SetCaption("");
  for (int side = 1; side <= 2; ++side) StartingCoachLabel[side].SetCaption("");
  for (int i = 2; i <= kMarkers; ++i) HorOlabImage.Load(i);
  for (int k = 1; k <= kMarkers; ++k) {
    oLab[k].SetVisible(false);
    oLab[k].Move(-9999, -9999);
    OlabShape[k].SetVisible(false);
  }
  IcePicture.SetScaleHeight(IcePicture.Height());
  IcePicture.SetScaleWidth(IcePicture.Width());
  PlayBoxPicture.SetLeft(PlayByPlayPicture.Left() + PlayByPlayPicture.Width() + 20);
  for (int side = 1; side <= 2; ++side) {
    TeamLabel[side].SetCaption("");
    HideTeamLabel[side].SetCaption("");
  }
}

void QvGamescreen::Form_Resize() {
  if (loadComplete_) ReSize1.Apply(*this);
}

QvGamescreen& GameScreenForm() { return OwnedElsewhere() ? *OwnedElsewhere() : Slot()(); }

bool GameScreenExists() {
  if (OwnedElsewhere()) return !OwnedElsewhere()->WasUnloaded();
  return Slot().Exists() && !GameScreenForm().WasUnloaded();
}

void UseGameScreen(QvGamescreen* form) { OwnedElsewhere() = form; }

QvGamescreen::~QvGamescreen() {
  if (OwnedElsewhere() == this) OwnedElsewhere() = nullptr;
}

bool LoadGameScreen() {
  QvGamescreen& form = GameScreenForm();
  form.Load();
  return form.Loaded() && form.LoadComplete();
}

void ResetGameScreen() { Slot().Reset(); }

void ShowGameScreen() {
  if (!LoadGameScreen()) return;
  GameScreenForm().Show(ui::vbModal);
}

}  // namespace gamescreen
