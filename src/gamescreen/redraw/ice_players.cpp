// The players on the rink: each marker's caption and visibility for the
// situation, the shootout's shooter and goalies, the extra attackers, the
// upright rink's overlapping markers pushed apart, then the marker pictures,
// edge photos and colours. Works on the places the rink placement gave.
#include <cmath>
#include <cstdlib>

#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamescreen/redraw/ice_players.h"
#include "gamescreen/panels/panel_figures.h"
#include "gamescreen/panels/panel_text.h"
#include "gamescreen/panels/panels.h"
#include "gamescreen/rink/rink_scene.h"
#include "gamescreen/redraw/redraw.h"
#include "gamescreen/view_state.h"
#include "league/labels.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "teams/team_slots.h"

namespace gamescreen {

namespace {

using league::Trim;

const league::SetupRecord& Setup() { return league::Settings().ProgramSetup; }
bool Vertical() { return Setup().VerticalRink == 1; }
bool IsRosterSlot(int slot) { return slot >= 1 && slot <= 51; }

void FollowOutline(QvGamescreen& f, int m) {
  ui::Shape& s = f.OlabShape[m];
  s.Move(f.oLab[m].Left() - s.BorderWidth(), f.oLab[m].Top() - s.BorderWidth());
}

void MoveMarker(QvGamescreen& f, int m, double left, double top) {
  f.oLab[m].Move(RoundHalfEven(left), RoundHalfEven(top));
  FollowOutline(f, m);
}

// The player a marker shows: the players still on the ice while a change
// of that side is pending.
int ShownSlot(int side, int position) {
  const engine::GameState& g = engine::Game();
  if (g.PlayFlagB == 1 && side == g.PendingChangeSide) return g.PrevOnIce(position, side);
  return g.OnIce(position, side);
}

// The rating the horizontal rink's "Rating" label shows, in tenths.
int ShownRating(const league::PlayerRecord& p, int side, int position) {
  const engine::GameState& g = engine::Game();
  const bool pulled = g.PlaySideTable[side] == 1;
  int rating = position <= 3 ? p.OffenseRating : position <= 5 ? p.DefenseRating : pulled ? p.OffenseRating : p.GoalieRating;
  const std::string& s = g.IceState;
  if (s.rfind("OFFENSE", 0) == 0 || s.rfind("DEFENSE", 0) == 0 || s.rfind("NEUTRAL", 0) == 0 || s == "RUSH")
    rating = side == g.PuckSide ? p.OffenseRating : p.DefenseRating;
  if (position == 6 && !pulled) rating = p.GoalieRating;
  return rating;
}

// Only the shooter (marker 1) and the goalies stand for a shot from the spot.
void PlaceShootoutMarkers(QvGamescreen& f) {
  const engine::GameState& g = engine::Game();
  const double W = f.IcePicture.Width(), H = f.IcePicture.Height();
  const double w1 = f.oLab[1].Width(), h1 = f.oLab[1].Height();
  ViewState& v = View();
  const int puck = g.PuckSide == 2 ? 2 : 1;
  if (g.IceState == "SHOOTOUT") {
    if (Vertical()) f.oLab[1].Move(RoundHalfEven(W / 2 - w1 / 2), RoundHalfEven(H / 2));
    FollowOutline(f, 1);
    f.oLab[1].SetVisible(true);
    f.OlabShape[1].SetVisible(true);
    const ui::Label& m = f.oLab[1];
    if (Vertical()) {
      v.RinkX = RoundHalfEven(w1 / 2 + m.Left() - 130);
      v.RinkY = RoundHalfEven(puck == 1 ? m.Top() + h1 : m.Top() - f.PuckShape.Width());
    } else {
      v.RinkY = RoundHalfEven(m.Top() + std::round(f.PuckShape.Width()) / 2);
    }
    f.PuckShape.Move(v.RinkX, v.RinkY);
  }
  // The defending goalie's side, kept for the rest of the redraw.
  const int other = g.PuckSide == 1 ? 2 : 1;
  engine::Game().OtherSide = other;
  if (!Vertical()) {
    v.RinkY = RoundHalfEven(H / 2 - h1 / 2);
    v.RinkX = RoundHalfEven(other == 1 ? W * 0.055 + w1 * 0.4 : W * 0.925 - w1 * 0.6);
    const int goalie = other == 1 ? 6 : 12;
    f.oLab[goalie].Move(v.RinkX, v.RinkY);
    FollowOutline(f, goalie);
  } else {
    const int goalie = other == 1 ? 6 : 12;
    ui::Label& m = f.oLab[goalie];
    m.Move(RoundHalfEven(W / 2 - m.Width() / 2), RoundHalfEven(H * (other == 1 ? 0.1 : 0.87)));
    FollowOutline(f, 6);
    FollowOutline(f, 12);
  }
}

// The shootout refresh: the goalies, the shooter and the puck.
void RefreshShootoutPlayers(QvGamescreen& f) {
  const engine::GameState& g = engine::Game();
  const int puck = g.PuckSide == 2 ? 2 : 1;
  for (int k = 1; k <= kMarkers; ++k) f.oLab[k].SetVisible(k == 6 || k == 12);
  const league::PlayerRecord& shooter = teams::Slots().GamePlayers(puck, IsRosterSlot(g.ShooterSlot) ? g.ShooterSlot : 0);
  if (Vertical()) f.oLab[1].SetCaption(Trim(shooter.FirstName.str()) + " " + Trim(shooter.LastName.str()));
  if (g.IceState == "SHOOTOUT")
    if (const league::TeamRecord* t = GameTeamRecord(puck)) {
      f.oLab[1].SetForeColor(t->HomeForeColor);
      f.oLab[1].SetBackColor(t->HomeBackColor);
    }
  PlaceShootoutMarkers(f);
  for (int side = 1; side <= 2; ++side) {
    if (g.PlaySideTable[side] != 0) continue;
    const int goalie = side == 1 ? 6 : 12;
    f.oLab[goalie].SetVisible(true);
    f.OlabShape[goalie].SetVisible(true);
  }
}

// Which markers a rush shows: on the upright rink the attackers in it and
// the defencemen back, across all of them.
void SetRushHiddenPositions() {
  const engine::GameState& g = engine::Game();
  auto& hidden = View().HiddenMarkerPositions;
  // Across, every marker of a rush is shown.
  hidden.Fill(0);
  if (!Vertical()) return;
  if (g.PuckSide != 1 && g.PuckSide != 2) return;
  const int puck = g.PuckSide, other = puck == 1 ? 2 : 1;
  for (int k = 1; k <= (g.PlaySideTable[puck] == 1 ? 6 : 5); ++k) hidden(puck, k) = g.SlotFlagA[k] == 0 ? 1 : 0;
  for (int k = 1; k <= (g.PlaySideTable[other] == 1 ? 6 : 5); ++k) hidden(other, k) = 1;
  for (int k = 4; k <= 5; ++k)
    if (g.SlotFlagB[k] == 1) hidden(other, k) = 0;
}

// The sixth skater of a side with its goalie pulled.
void PlaceExtraAttackers(QvGamescreen& f) {
  const engine::GameState& g = engine::Game();
  const double w1 = f.oLab[1].Width(), h1 = f.oLab[1].Height();
  for (int side = 1; side <= 2; ++side) {
    if (g.PlaySideTable[side] != 1) continue;
    const int d1 = side == 1 ? 4 : 10, d2 = d1 + 1, m = side * 6;
    const double left = (f.oLab[d1].Left() + f.oLab[d2].Left()) / 2;
    const double top = (f.oLab[d1].Top() + f.oLab[d2].Top()) / 2 + (side == 1 ? 2.5 : -2.5) * h1;
    MoveMarker(f, m, left, top);
    if (g.IceState.rfind("FACEOFF", 0) != 0) continue;
    // Both takers stand at the dot: the visitors' marker of the side's taker
    // position serves for both (a taker not recorded is the centre).
    const int taker = g.FaceoffTakerPosition[side] >= 1 && g.FaceoffTakerPosition[side] <= 3
                          ? g.FaceoffTakerPosition[side] : 2;
    const ui::Label& t = f.oLab[taker];
    if (Vertical())
      MoveMarker(f, m, t.Left(), t.Top() + (side == 1 ? -6 : 8) * h1);
    else
      MoveMarker(f, m, t.Left() + (side == 1 ? -4 : 6) * w1, t.Top());
  }
}

// Overlapping markers of the upright rink are pushed apart along it, away
// from the end in view; skaters on top of their goalie move off him.
void SeparateVerticalMarkers(QvGamescreen& f) {
  const engine::GameState& g = engine::Game();
  View().MarkerWidth = static_cast<int>(RoundHalfEven(f.oLab[1].Width()));
  const double DX = View().MarkerWidth * 1.1, DY = f.oLab[1].Height() * 1.5;
  const bool topEnd = f.IceImage.Top() == 0;
  for (int i = 1; i <= 11; ++i)
    for (int j = i + 1; j <= 11; ++j) {
      if (i == 6 || j == 6) continue;
      ui::Label& a = f.oLab[i];
      ui::Label& b = f.oLab[j];
      if (!a.Visible() || !b.Visible() || a.Left() <= 10 || b.Left() <= 10) continue;
      if (std::fabs(a.Left() - b.Left()) > DX || std::fabs(a.Top() - b.Top()) > DY) continue;
      if (topEnd) {
        if (a.Top() > b.Top())
          a.SetTop(b.Top() + DY);
        else
          b.SetTop(a.Top() + DY);
      } else {
        if (a.Top() < b.Top())
          a.SetTop(b.Top() - DY);
        else
          b.SetTop(a.Top() - DY);
      }
      FollowOutline(f, j);
      FollowOutline(f, i);
    }
  const ui::Label& g6 = f.oLab[6];
  const ui::Label& g12 = f.oLab[12];
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 5; ++k) {
      if (g.OnIce(k, side) <= 0) continue;
      const int m = MarkerOf(side, k);
      ui::Label& marker = f.oLab[m];
      if (topEnd) {
        if (std::fabs(marker.Left() - g6.Left()) <= DX && std::fabs(marker.Top() - g6.Top()) <= DY)
          marker.SetTop(g6.Top() + DY);
      } else if (g12.Visible() && std::fabs(marker.Left() - g12.Left()) <= DX &&
                 std::fabs(marker.Top() - g12.Top()) <= DY) {
        marker.SetTop(g12.Top() - DY);
      }
      FollowOutline(f, m);
    }
}

}  // namespace

std::string IceMarkerCaption(int side, int position, int slot) {
  // An empty position (slot 0) is captioned from the blank record, as any
  // marker is; only indexes off the tables give nothing.
  if (slot < 0 || slot > 51 || (side != 1 && side != 2) || position < 1 || position > 6) return "";
  const engine::GameState& g = engine::Game();
  const league::PlayerRecord& p = teams::Slots().GamePlayers(side, slot);
  const bool pulled = g.PlaySideTable[side] == 1;
  const std::string word = position == 6 && pulled ? "XA" : league::Labels().PositionAbbrev[position];
  const std::string name = p.ShortName.str();
  const bool masked = side == 2 && HomeLineupMasked();
  if (Vertical()) {
    std::string text = Trim(name.substr(0, 14));
    if (g.PlayerGameFlagB(side, slot) == 1) text = "NS! " + Trim(name.substr(0, 12));
    if (text.size() + 2 <= 14) text += "-" + word;
    const std::string number = Trim(p.UniformNumber.str());
    if (text.size() + 2 <= 14 && Setup().DisplayUniform == 1 && !number.empty() &&
        (number == "0" || number == "00" || std::atoi(number.c_str()) > 0))
      text = number + "-" + text;
    return masked ? std::string(21, '-') : text;
  }
  if (masked && (pulled || position != 6)) return "";
  switch (Setup().HorizontalPlayerLabels) {
    case 0: return OneDecimal(ShownRating(p, side, position) / 10.0);
    case 2: return Trim(p.UniformNumber.str());
    case 3: return word;
    case 4: return Trim(name);
    default: return Trim(p.FirstName.str()).substr(0, 1) + Trim(name).substr(0, 1);
  }
}

void RefreshIcePlayers() {
  if (!ScreenDrawing()) return;
  engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  for (int k = 1; k <= kMarkers; ++k) f.OlabShape[k].SetVisible(false);
  if (g.IceState == "SHOOTOUT" || g.IceState == "PENALTY-SHOT") {
    RefreshShootoutPlayers(f);
    if (f.oLab.Exists(0)) f.oLab[0].SetVisible(false);
    if (f.OlabImage.Exists(0)) f.OlabImage[0].SetVisible(false);
    return;
  }
  if (g.IceState == "RUSH") SetRushHiddenPositions();
  const auto& hidden = View().HiddenMarkerPositions;
  for (int k = 1; k <= 6; ++k)
    for (int side = 1; side <= 2; ++side) {
      const int m = MarkerOf(side, k), slot = ShownSlot(side, k);
      f.oLab[m].SetCaption(IceMarkerCaption(side, k, slot));
      if (hidden(side, k) == 0) f.oLab[m].SetVisible(true);
      if (hidden(side, k) == 1) f.oLab[m].SetVisible(false);
      f.OlabShape[m].SetVisible(f.oLab[m].Visible());
    }
  const int puck = g.PuckSide == 2 ? 2 : 1;
  const int puckGoalie = puck * 6;
  if (g.IceState == "OFFENSE-SHOOTER" && g.PlaySideTable[puck] == 1 && g.PlayStep != 6) {
    f.oLab[puckGoalie].SetVisible(false);
    f.OlabShape[puckGoalie].SetVisible(false);
  }
  if (g.LineChangeState == "LINE-CHANGE-MADE") {
    f.LineChangeLabel.SetCaption("Line Changes");
    f.LineChangeLabel.SetVisible(true);
  }
  PlaceExtraAttackers(f);
  if (g.IceState == "OFFENSE-SHOOTER" && g.PlayStep == 6) {
    MoveMarker(f, puckGoalie, f.IcePicture.Width() / 2, f.IcePicture.Height() / 2);
    f.oLab[puckGoalie].SetVisible(true);
    f.OlabShape[puckGoalie].SetVisible(true);
  }
  if (Vertical() && g.IceState.rfind("FACEOFF", 0) != 0) SeparateVerticalMarkers(f);
  FillTeamLineupGrid();
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 6; ++k) ShowMarkerPictures(MarkerOf(side, k), side, k, ShownSlot(side, k));
  if (!Vertical() && Setup().DisplayBorderPhotos == 1)
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 6; ++k) {
        const int slot = ShownSlot(side, k), m = MarkerOf(side, k);
        if (slot > 0)
          ShowRinkEdgePhotos(side, k, slot);
        else if (f.HorOlabImage.Exists(m))
          f.HorOlabImage[m].SetVisible(false);
      }
  if (f.oLab.Exists(0)) f.oLab[0].SetVisible(false);
  if (f.OlabImage.Exists(0)) f.OlabImage[0].SetVisible(false);
  ColorIceMarkers();
}

}  // namespace gamescreen
