// Draws what the engine's play box decided for the coming decision: the
// play-call panel, the command row, the turn marker and the line-change
// panel. It alone decides which play-call pictures and commands show, and
// runs after the redraw. Only reads the game state.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/game_state.h"
#include "gamescreen/panels/panels.h"
#include "gamescreen/redraw/redraw.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "ui/colour.h"
#include "ui/host.h"

namespace gamescreen {

namespace {

// Continue while it resumes a held play, the computer-call button before a
// decision, and the option buttons.
constexpr long kOptionGreen = ui::RGB(0, 192, 0);

using engine::Game;
using engine::GameState;

const league::TeamRecord* TeamOfSide(int side) {
  if (side != 1 && side != 2) return nullptr;
  const int team = league::Program().GameTeam.at(static_cast<std::size_t>(side));
  if (team < 1 || team > 288) return nullptr;
  return &league::Teams().LeagueTeams[team];
}

void Colours(ui::Control& c, int side) {
  if (const league::TeamRecord* t = TeamOfSide(side)) {
    c.SetForeColor(t->HomeForeColor);
    c.SetBackColor(t->HomeBackColor);
  }
}

void Fill(ui::Grid& grid, int rows, int cols, const auto& cell) {
  if (grid.Rows() < rows) grid.SetRows(rows);
  if (grid.Cols() < cols) grid.SetCols(cols);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) grid.SetTextMatrix(r, c, cell(r, c));
}

// The line grids' columns as shares of the forwards grid's width as it
// stands: position, the player on the ice, his energy, an unused column,
// then each unit's player and energy. The forwards grid's header row is
// never seen (its header grid shows the texts). The defence grid and both
// header grids take the forwards grid's columns.
int Share(double share, double of) { return static_cast<int>(league::RoundHalfEven(share * of)); }

void LayOutLineGrids(ui::Grid& forwards, ui::Grid& defence, ui::Grid& forwardsHeader, ui::Grid& defenceHeader) {
  static const double kShares[] = {0.05, 0.133, 0.055, 0, 0.133, 0.055, 0.133, 0.055, 0.133, 0.055, 0.133, 0.055};
  const int forwardCols = std::min(forwards.Cols(), 12);
  for (int c = 0; c < forwardCols; ++c) forwards.SetColWidth(c, Share(kShares[c], forwards.Width()));
  forwards.SetRowHeight(0, 0);
  for (int r = 1; r < forwards.Rows(); ++r) forwards.SetRowHeight(r, Share(0.34, forwards.Height()));
  for (int c = 0; c < std::min(defence.Cols(), forwardCols); ++c) defence.SetColWidth(c, forwards.ColWidth(c));
  for (int r = 0; r < defence.Rows(); ++r) defence.SetRowHeight(r, Share(0.51, defence.Height()));
  for (int c = 0; c < std::min(forwardsHeader.Cols(), forwardCols); ++c)
    forwardsHeader.SetColWidth(c, forwards.ColWidth(c));
  defenceHeader.SetWidth(defence.Width());
  for (int c = 0; c < std::min(defenceHeader.Cols(), defence.Cols()); ++c)
    defenceHeader.SetColWidth(c, defence.ColWidth(c));
  // A header's one row fills it, less the grid lines.
  for (ui::Grid* header : {&forwardsHeader, &defenceHeader})
    header->SetRowHeight(0, static_cast<int>(std::max(0.0, header->Height() - 75)));
}

// The team picture the box puts on its panels, each made square.
void TeamPicture(ui::Image& image, const ui::Image& team) {
  image.SetPicture(team.Picture());
  image.SetWidth(image.Height());
}

}  // namespace

// The potential line as the box's headline left it, in the addressed
// team's colours: the play's figures, or for a set-up shooter his defender
// in the defending team's colours. Drawn before the redraw too, whose
// shooter panel may write the line again.
void QvGamescreen::ShowPotentialLine() {
  const GameState& g = Game();
  const engine::PlayBoxPanel& p = g.Panel;
  PlayPotentialLabel.SetVisible(p.PotentialVisible == 1);
  Colours(PlayPotentialLabel, p.PotentialColourSide);
  if (p.PotentialCaption.empty()) {
    ShowPlayPotential();
    return;
  }
  PlayPotentialLabel.SetCaption(p.PotentialCaption);
  if (p.PotentialDefenderColours == 1 && IsSide(g.OtherSide) && oLab.Exists(g.OtherSide * 6)) {
    const ui::Label& goalie = oLab[g.OtherSide * 6];
    PlayPotentialLabel.SetBackColor(goalie.BackColor());
    PlayPotentialLabel.SetForeColor(goalie.ForeColor());
  }
}

// The pending change of the side with the puck, under the rink (over it on
// the upright rink), in that team's colours.
void QvGamescreen::ShowPendingLineChange() {
  const GameState& g = Game();
  LineChangePendingLabel.SetVisible(false);
  if (g.LineChangePendingVisible != 1 || !IsSide(g.PuckSide)) return;
  ui::Label& l = LineChangePendingLabel;
  l.SetCaption(g.LineChangePendingCaption);
  // Two or three names are wider than the design's label: it takes its
  // caption's width, with room for the rink's fitted font, and stays centred.
  const double text = ui::TheHost().MeasureText(l.Caption(), l.FontName(), l.FontSize(), l.FontBold()).Width;
  l.SetWidth(std::ceil(text * 1.15) + 120);
  l.SetForeColor(TeamLabel[g.PuckSide].ForeColor());
  l.SetBackColor(TeamLabel[g.PuckSide].BackColor());
  const bool upright = league::Settings().ProgramSetup.VerticalRink == 1;
  l.Move(IceImage.Width() / 2 - l.Width() / 2, upright ? 0 : IceImage.Height() - l.Height() - 20);
  l.SetVisible(true);
}

void QvGamescreen::ShowPlayBox() {
  const GameState& g = Game();
  const engine::PlayBoxPanel& p = g.Panel;
  struct Shown {
    ui::PictureBox& picture;
    int on;
  };
  for (const Shown& s : {Shown{RushPlayCallPicture, p.RushPicture}, Shown{ShooterPlayCallPicture, p.ShooterPicture},
                         Shown{OffensePlayCallPicture, p.OffensePicture},
                         Shown{BalancedPlayCallPicture, p.BalancedPicture},
                         Shown{PowerPlayPlayCallPicture, p.PowerPlayPicture},
                         Shown{ShortHandPlayCallPicture, p.ShortHandPicture},
                         Shown{ShootOutPlayCallPicture, p.ShootOutPicture},
                         Shown{PenaltyShotPlayCallPicture, p.PenaltyShotPicture},
                         Shown{EmptyNetPlayCallPicture, p.EmptyNetPicture},
                         Shown{PenaltyShootoutContinuePicture, p.ShootoutContinuePicture},
                         Shown{HidePicture, p.HidePicture}})
    s.picture.SetVisible(s.on == 1);

  // A new game's panel starts empty: the first row and the marks too, which
  // the last game's final play left up.
  if (p.ClearPlayByPlay == 1)
    for (int k = 0; k <= kPbpRows; ++k) {
      if (PbpLabel.Exists(k)) PbpLabel[k].SetCaption("");
      if (PbpIconLabel.Exists(k)) PbpIconLabel[k].SetVisible(false);
    }
  if (IsSide(p.PictureSide)) {
    const ui::Image& team = TeamImage[p.PictureSide];
    for (ui::Image* i : {&BalancedImage, &PowerPlayImage, &ShortHandImage, &OffenseZoneImage, &RushImage,
                         &ShootOutImage, &PlayerShootBoxImage})
      TeamPicture(*i, team);
  }
  // The empty-net label keeps the colours of the side that last faced off
  // with its goalie pulled (its picture is the redraw's).
  Colours(EmptyNetLabel, p.EmptyNetColourSide);
  // Square, or in a back zone's empty-net box as wide as the shooter box's picture is high.
  EmptyNetImage.SetWidth(p.EmptyNetShooterWidth == 1 ? PlayerShootBoxImage.Height() : EmptyNetImage.Height());

  PlayCallLabel.SetCaption(p.PlayCallCaption);
  Colours(PlayCallLabel, p.PlayCallColourSide);
  for (ui::Label* l : {&OffenseZoneLabel, &PowerPlayCallLabel, &ShorthandedLabel, &RushLabel, &SelectHowToProceed}) {
    l->SetForeColor(PlayCallLabel.ForeColor());
    l->SetBackColor(PlayCallLabel.BackColor());
  }
  if (!p.SelectHowToProceed.empty()) SelectHowToProceed.SetCaption(p.SelectHowToProceed);

  ShowPotentialLine();

  // Lit green while it resumes a suspended play, else it blends into its frame.
  ContinueCommand.SetEnabled(p.ContinueEnabled == 1);
  ContinueCommand.SetBackColor(p.ContinueGreen == 1 ? kOptionGreen : PlayCallFrame.BackColor());
  // At a faceoff the side deciding may call a timeout while it has one left
  // (the panel's flag may still be the other side's after a faceoff phase).
  const bool faceoff = g.IceState.starts_with("FACEOFF");
  TimeoutCommand.SetEnabled(faceoff && (g.PuckSide == 1 || g.PuckSide == 2) ? g.StepValues(g.PuckSide) != 0
                                                                           : p.TimeoutEnabled == 1);
  PullGoalieCommand.SetEnabled(p.PullGoalieEnabled == 1);
  CPUCommand.SetBackColor(p.CpuCommandGreen == 1 ? kOptionGreen : ui::vbButtonFace);
  // Lit again before a decision, it takes clicks again; only the panel of a
  // penalty shot or a shootout attempt keeps it locked.
  const std::string& shown = View().DisplayState;
  if (p.CpuCommandGreen == 1 && shown != "SHOOTOUT" && shown != "PENALTY-SHOT") CPUCommand.SetEnabled(true);
  // A pending penalty shot: the notice over the sentence on the upright rink,
  // centred near the lower edge of the rink across.
  if (p.PenaltyCalledVisible == 1) {
    ui::PictureBox& notice = PenaltyCalledPicture;
    const int rink = league::Settings().ProgramSetup.VerticalRink;
    if (rink == 1)
      notice.Move(PlayCallLabel.Left(), PlayCallLabel.Top() - notice.Height());
    else if (rink == 0)
      notice.Move(IcePicture.Left() + IcePicture.Width() / 2 - notice.Width() / 2,
                  IcePicture.Top() + IcePicture.Height() - notice.Height() - 80);
  }
  PenaltyCalledPicture.SetVisible(p.PenaltyCalledVisible == 1);
  ControlShape.SetVisible(p.TurnIndicatorVisible == 1);
  // The command row stands for a decision at this computer; in an internet
  // game only on its own turn.
  PlayCallFrame.SetVisible(p.TurnIndicatorVisible != 1 || p.PlayCallFrameVisible == 1);
  ControlShape.SetFillColor(p.TurnIndicatorGreen == 1 ? ui::vbGreen : ui::vbRed);
  for (int side = 1; side <= 2; ++side)
    if (!p.TeamLabelCaption(side).empty()) TeamLabel[side].SetCaption(p.TeamLabelCaption(side));

  for (int i = 1; i <= 2; ++i)
    if (!p.PowerPlayCaption(i).empty()) PowerPlayCommand[i].SetCaption(p.PowerPlayCaption(i));
  PowerPlayCommand[2].SetVisible(p.PowerPlaySecondVisible == 1);
  ShortHandCommand[3].SetCaption(p.ShortHandThirdCaption);
  PowerPlayCallLabel.SetCaption(p.PowerPlayLabel);
  ShorthandedLabel.SetCaption(p.ShorthandedLabel);
  // The offence commands read as the situation has them (no first command in
  // the neutral zone, draw calls at a defensive-zone faceoff) and stack from
  // the top of the team picture, a hidden one taking no room.
  double top = BalancedImage.Top();
  for (int i = 1; i <= 4; ++i) {
    ui::CommandButton& b = OffenseCommand[i];
    b.SetCaption(OffenseCaption(i, g.IceState, g.PuckSide == 2 ? 2 : 1));
    b.SetVisible((p.OptionVisible(i) == 1 || p.BalancedPicture == 1) && !(i == 1 && g.IceState == "NEUTRAL-ZONE"));
    if (p.OptionVisible(i) == 1) b.SetBackColor(kOptionGreen);
    if (!b.Visible()) continue;
    b.SetTop(top);
    top += std::round(b.Height() + 75);
  }

  PlayCallList.Clear();
  // Each row leads with its on-ice position, the key that chooses it.
  for (int r = 1; r <= g.ShooterListCount && r <= 6; ++r)
    PlayCallList.AddItem(std::to_string(r) + " " + g.ShooterListRows(r));
  if (g.ShooterListSelected >= 1 && g.ShooterListSelected <= PlayCallList.ListCount())
    PlayCallList.SetListIndex(g.ShooterListSelected - 1);
  PlayCallList.SetVisible(p.PlayCallListVisible == 1);
  for (ui::CommandButton* b : {&OffensePlayCallClearCommand, &OffensePlayCallShootCommand, &OffensePlayCallPassCommand,
                               &RetreatCommand})
    b->SetVisible(p.OffenseCallsVisible == 1);
  OffenseZoneWrqImage.SetVisible(false);
  PlayCallList.SetEnabled(g.PlayCallListEnabled == 1);
  OffensePlayCallClearCommand.SetEnabled(p.ClearEnabled == 1);
  OffensePlayCallPassCommand.SetEnabled(p.PassEnabled == 1);
  OffensePlayCallShootCommand.SetEnabled(p.ShootEnabled == 1);
  OffensePlayCallShootCommand.SetCaption(p.OffenseShootCaption);
  OffensePlayCallShootCommand.SetToolTipText(p.OffenseShootTip);
  RetreatCommand.SetEnabled(p.RetreatEnabled == 1);
  ContinueOffenseZoneCommand.SetVisible(p.ContinueOffenseZoneVisible == 1);
  PassCommand.SetEnabled(p.ShooterPassEnabled == 1 || p.ShooterPicture != 1);
  ShootCommand.SetCaption(p.ShootCaption);

  if (p.ShootoutContinuePicture == 1) {
    PenaltyShootoutContinueLabel.SetCaption(g.CoachPanel.ShootoutContinueCaption);
    Colours(PenaltyShootoutContinueLabel, g.CoachPanel.ShootoutContinueSide);
  }
  PlayerShootRatingLabel.SetCaption(p.PlayerShootRatingCaption);
  PenaltyShotPlayerLabel.SetCaption(p.PenaltyShotPlayerCaption);
  if (g.IceState == "PENALTY-SHOT") {
    Colours(PenaltyShotPlayerLabel, p.PlayCallColourSide);
    Colours(PenaltyShotLabel, p.PlayCallColourSide);
  }
  RushSetupCommand.SetEnabled(p.RushSetupEnabled == 1);
  EmptyNetAdvanceCommand.SetEnabled(p.EmptyNetAdvanceEnabled == 1);

  ShootOutList.Clear();
  for (int k = 1; k <= g.ShootoutCandidateCount && k <= 50; ++k) ShootOutList.AddItem(g.ShootoutListItems(k));
  // The list's text is the engine's shooter, listed or not (one who has shot
  // already is still the one named until the coach picks another).
  ShootOutList.SetText(g.ShootoutListText);

  PauseCommand.SetVisible(g.PauseVisible == 1);
  if (!g.PauseCaption.empty()) PauseCommand.SetCaption(g.PauseCaption);
  PauseCommand.SetBackColor(g.PauseCaption == "Pause" ? ui::vbRed : ui::vbGreen);

  // The lines panel first, as the box's stages follow its redraw: the box's
  // lock and caption stand over its "<city> Lines".
  ShowLinesPanel();
  LineChangeFrame.SetVisible(p.LineChangeFrameVisible == 1 && g.IceState != "SHOOTOUT");
  LineChangeFrame.SetEnabled(p.LineChangeFrameEnabled == 1);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&ForwardsGrid, &DefensemenGrid, &ForwardsGridHeader,
                                                            &DefensemenGridHeader, &CancelLineChangesCommand,
                                                            &RollLinesCommand})
    c->SetEnabled(p.LineGridsEnabled == 1);
  if (!p.LineChangeFrameCaption.empty()) LineChangeFrame.SetCaption(p.LineChangeFrameCaption);
  LineChangeLabel.SetCaption(p.LineChangeLabelCaption);
  LineChangeLabel.SetVisible(p.LineChangeLabelVisible == 1);
}

void QvGamescreen::ShowLinesPanel() {
  const engine::GameLinesPanel& lp = Game().LinesPanel;
  gamescreen::WindowState& w = View();
  Fill(ForwardsGrid, 4, 12, [&](int r, int c) { return lp.Forwards(r, c); });
  Fill(DefensemenGrid, 2, 10, [&](int r, int c) { return lp.Defence(r, c); });
  Fill(ForwardsGridHeader, 1, 12, [&](int, int c) { return lp.ForwardsHeader(c); });
  Fill(DefensemenGridHeader, 1, 11, [&](int, int c) { return lp.DefenceHeader(c); });
  LayOutLineGrids(ForwardsGrid, DefensemenGrid, ForwardsGridHeader, DefensemenGridHeader);
  if (!lp.FrameCaption.empty()) LineChangeFrame.SetCaption(lp.FrameCaption);
  // The fixed cells and the empty ground in the team's colours; the headers
  // take the grids' colours.
  if (!lp.FrameCaption.empty()) {
    for (ui::Grid* grid : {&ForwardsGrid, &DefensemenGrid}) {
      grid->SetBackColorFixed(lp.BackColour);
      grid->SetForeColorFixed(lp.TextColour);
      grid->SetBackColorBkg(lp.BackColour);
    }
    for (ui::Grid* header : {&ForwardsGridHeader, &DefensemenGridHeader}) {
      header->SetBackColor(lp.BackColour);
      header->SetForeColor(lp.TextColour);
      header->SetBackColorBkg(lp.BackColour);
    }
  }
  const bool enabled = lp.Locked != 1;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&ForwardsGrid, &DefensemenGrid, &ForwardsGridHeader,
                                                            &DefensemenGridHeader, &CancelLineChangesCommand,
                                                            &RollLinesCommand})
    c->SetEnabled(enabled);
  // Showing the switches is not a click on them.
  w.LinesPanelFilling = 1;
  AutoLinesCheck[0].SetValue(lp.AutoLinesDuringPlay == 1 ? ui::vbChecked : ui::vbUnchecked);
  if (AutoLinesCheck.Exists(1))
    AutoLinesCheck[1].SetValue(lp.AutoLinesAtFaceoffs == 1 ? ui::vbChecked : ui::vbUnchecked);
  w.LinesPanelFilling = 0;
}

}  // namespace gamescreen
