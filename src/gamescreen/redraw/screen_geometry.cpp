#include "gamescreen/redraw/screen_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/game_state.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/setup_file.h"
#include "ui/form_scaling.h"

namespace gamescreen {

namespace {

double Size(double v) { return std::max(0.0, v); }

// The rink's inner units are its own size: the rink view places the markers
// by the rink's width and height.
void ScaleToSize(ui::PictureBox& p) {
  if (p.Height() > 0) p.SetScaleHeight(p.Height());
  if (p.Width() > 0) p.SetScaleWidth(p.Width());
}

void PlaceMarkerPhotos(QvGamescreen& f, bool vertical) {
  ViewState& v = View();
  double photo = std::nearbyint(f.oLab[1].Height() * (vertical ? 0.6666 : 1.1));
  const int sizeChoice = league::Settings().ProgramSetup.PhotoSize[vertical ? 1 : 0];
  if (sizeChoice == 1) photo = std::nearbyint(photo * 1.2);
  if (sizeChoice == 2) photo = std::nearbyint(photo * 1.4);
  v.MarkerPhotoSize = static_cast<int>(photo);
  v.MarkerPhotoSizeLarge = static_cast<int>(std::nearbyint(photo * 1.5));
}

// The puck as the game options size and colour it; smaller on the
// horizontal rink.
void SizePuck(QvGamescreen& f, bool vertical, double formW) {
  const league::SetupRecord& s = league::Settings().ProgramSetup;
  const double scale = s.PuckSize / 10.0 * (vertical ? 1.0 : 0.7);
  const double size = (scale * 120 + 60) / 14790 * formW;
  f.PuckShape.SetWidth(size);
  f.PuckShape.SetHeight(size);
  f.PuckShape.SetFillColor(s.PuckBackColor);
  f.PuckShape.SetBorderColor(s.PuckBorderColor);
}

// The play-call label, the play-by-play panel and the play box along the
// bottom of the window's right half; the play box's right edge on the label's.
void PlaceBottomBand(QvGamescreen& f, double formH, double rinkX) {
  ui::PictureBox &pbp = f.PlayByPlayPicture, &box = f.PlayBoxPicture;
  ui::Label& label = f.PlayCallLabel;
  box.SetHeight(Size(pbp.Height()));
  box.SetWidth(Size(pbp.Width() - 70));
  // Its rows are counted down its own height: the command frame stands at
  // its foot in the window's units.
  if (box.Height() > 0) box.SetScaleHeight(box.Height());
  f.PlayCallFrame.SetTop(Size(box.Height() - f.PlayCallFrame.Height() - 45));
  f.PlayPotentialLabel.SetTop(Size(f.PlayCallFrame.Top() - f.PlayPotentialLabel.Height() + 30));
  label.Move(rinkX, formH - label.Height() - 45 - pbp.Height() - 45);
  pbp.Move(rinkX, label.Top() + label.Height() + 45);
  box.Move(label.Width() + rinkX - box.Width(), label.Top() + label.Height() + 45);
  pbp.SetTop(label.Top() + label.Height() + 30);
  box.SetTop(pbp.Top());
}

// The lineup tab with the line-change frame under it, moved only: their
// sizes are the window's.
void PlaceTabAndFrame(QvGamescreen& f, double left, double top, double gap) {
  f.LineupTab.Move(left, top);
  f.LineChangeFrame.Move(f.LineupTab.Left(), f.LineupTab.Top() + f.LineupTab.Height() + gap);
}

void LayOutHorizontalRink(QvGamescreen& f, double formW, double formH) {
  const league::SetupRecord& s = league::Settings().ProgramSetup;
  const double h = std::floor(
      Size(formH - f.ScoreboardPicture.Height() - f.PlayByPlayPicture.Height() - f.PlayCallLabel.Height() - 220));
  const double w = std::floor(h * kHorizontalRinkRatio);
  f.IcePicture.SetHeight(h);
  f.IcePicture.SetWidth(w);
  f.IcePicture.SetLeft(formW / 2 - w / 2);
  // The horizontal picture fills the rink.
  f.IceImage.SetHeight(h);
  f.IceImage.SetWidth(w);
  PlaceTabAndFrame(f, 45, f.PlayCallLabel.Top(), 100);
  const double base = std::floor(w * 1430 / 7364);
  const bool names = s.HorizontalPlayerLabels == 4;
  for (int k = 1; k <= kMarkers; ++k) {
    f.oLab[k].SetWidth(base * (names ? 0.35 : 0.15));
    f.oLab[k].SetFontSize(f.oLabDummy.FontSize() * (names ? 0.7 : 1.0));
  }
}

void LayOutUprightRink(QvGamescreen& f, double formW, double formH) {
  f.IcePicture.SetWidth(Size(formW * 0.497));
  f.IcePicture.SetHeight(std::floor(Size(formH - f.ScoreboardPicture.Height() - 90)));
  f.IceImage.SetWidth(std::floor(f.IcePicture.Width()));
  f.IceImage.SetHeight(std::floor(200.0 / 85.0 * f.IcePicture.Width()));
  f.IcePicture.SetLeft(45);
  PlaceTabAndFrame(f, f.PlayByPlayPicture.Left(), f.ScoreboardPicture.Top() + f.ScoreboardPicture.Height() + 45, 180);
  for (int k = 1; k <= kMarkers; ++k) {
    f.oLab[k].SetWidth(std::floor(1420.0 / 7364.0 * f.IcePicture.Width()));
    f.oLab[k].SetFontSize(f.oLabDummy.FontSize());
  }
}

}  // namespace

void LayOutScreen(QvGamescreen& f) {
  const engine::GameState& g = engine::Game();
  // The special-teams strip over the power-play panel, hidden until the
  // strip's section shows it.
  ui::PictureBox& strip = f.PowerPlayStatPicture;
  strip.Move(f.PlayBoxPicture.Left() + f.PlayBoxPicture.Width() / 2 - strip.Width() / 2,
             f.PlayBoxPicture.Top() + f.PowerPlayPlayCallPicture.Top() + f.PowerPlayPlayCallPicture.Height() -
                 1.15 * strip.Height());
  strip.SetVisible(false);
  for (int k = 0; k <= kMarkers; ++k)
    if (f.OlabShape.Exists(k)) f.OlabShape[k].SetVisible(false);
  for (int k = 0; k <= 9; ++k)
    if (f.BloodShape.Exists(k)) f.BloodShape[k].SetVisible(false);
  ScaleToSize(f.IcePicture);
  f.ControlShape.SetWidth(f.ControlShape.Height());
  const bool vertical = league::Settings().ProgramSetup.VerticalRink == 1;
  PlaceMarkerPhotos(f, vertical);
  SizePuck(f, vertical, f.Width());
  f.LightsOutPicture.SetVisible(false);
  if (g.IceState.rfind("FACEOFF", 0) == 0 && IsSide(g.PuckSide))
    f.TimeoutCommand.SetEnabled(g.StepValues[g.PuckSide] != 0);
  // The window's inner area counts its outer size: every place below is
  // taken in those units.
  ui::SetFormScale(f, f.Width(), f.Height());
  const double formW = f.ScaleWidth(), formH = f.ScaleHeight();
  PlaceBottomBand(f, formH, std::round(formW * 0.5 + 90));
  // Every play-call panel takes the even-strength panel's size.
  for (ui::PictureBox* p : {&f.OffensePlayCallPicture, &f.ShooterPlayCallPicture, &f.PowerPlayPlayCallPicture,
                            &f.ShortHandPlayCallPicture, &f.ShootOutPlayCallPicture, &f.PenaltyShotPlayCallPicture,
                            &f.RushPlayCallPicture, &f.EmptyNetPlayCallPicture}) {
    p->SetWidth(f.BalancedPlayCallPicture.Width());
    p->SetHeight(f.BalancedPlayCallPicture.Height());
  }
  ScaleToSize(f.PlayByPlayPicture);
  ScaleToSize(f.OffensePlayCallPicture);
  ScaleToSize(f.BalancedPlayCallPicture);
  if (vertical)
    LayOutUprightRink(f, formW, formH);
  else
    LayOutHorizontalRink(f, formW, formH);
  // The rink's size changed: its inner units follow. A pause button the
  // smaller rink would cut off (the game waiting on its Start or Continue)
  // comes back to the rink's foot, where it can be seen and clicked.
  ScaleToSize(f.IcePicture);
  ui::CommandButton& pause = f.PauseCommand;
  if (pause.Left() < 0 || pause.Top() < 0 || pause.Left() + pause.Width() > f.IcePicture.Width() ||
      pause.Top() + pause.Height() > f.IcePicture.Height())
    pause.Move((f.IcePicture.Width() - pause.Width()) / 2, f.IcePicture.Height() - 1.5 * pause.Height());
}

}  // namespace gamescreen
