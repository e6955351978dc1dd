// Redraw: the rink picture scrolled to the play and the team colours, and
// the end of the redraw: the shootout marker, the empty-net advance, the
// marker pictures, the puck beside the faceoff or the carrier, the colours.
#include <cmath>

#include "engine/game_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamescreen/panels/panel_figures.h"
#include "gamescreen/panels/panel_text.h"
#include "gamescreen/panels/panels.h"
#include "gamescreen/rink/rink_scene.h"
#include "gamescreen/redraw/redraw_sections.h"
#include "gamescreen/rink/rink.h"
#include "gamescreen/view_state.h"
#include "league/program_state.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "teams/team_slots.h"
#include "ui/window_looks.h"

namespace gamescreen {

namespace {

using league::Trim;

bool Vertical() { return league::Settings().ProgramSetup.VerticalRink == 1; }

// A third colour beyond the colour range is drawn black.
long ThirdColour(int side) {
  const league::TeamRecord* t = GameTeamRecord(side);
  if (t == nullptr) return 0;
  return t->ThirdColor > 99999999 ? 0 : t->ThirdColor;
}

// A third colour beyond the colour range becomes black in the team table
// (not saved from here).
void RepairThirdColours() {
  for (int side = 1; side <= 2; ++side) {
    const int team = league::Program().GameTeam[static_cast<std::size_t>(side)];
    if (!league::IsTeamNumber(team)) continue;
    league::TeamRecord& t = league::Teams().LeagueTeams[team];
    if (t.ThirdColor > 99999999) t.ThirdColor = 0;
  }
}

bool OneOf(const std::string& s, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (s == w) return true;
  return false;
}

// Marker 1 stands for the shooter of a shootout or penalty shot.
void ShowShootoutMarker(QvGamescreen& f, int puck) {
  const engine::GameState& g = engine::Game();
  ViewState& v = View();
  ui::Label& m = f.oLab[1];
  const int slot = g.ShooterSlot >= 0 && g.ShooterSlot <= 51 ? g.ShooterSlot : 0;
  const league::PlayerRecord& p = teams::Slots().GamePlayers(puck, slot);
  if (Vertical())
    m.SetCaption(g.ActorName);
  else
    m.SetCaption(ShootoutMarkerCaption(p, league::Settings().ProgramSetup.HorizontalPlayerLabels));
  m.SetBackColor(f.TeamLabel[puck].BackColor());
  m.SetForeColor(f.TeamLabel[puck].ForeColor());
  const double W = f.IcePicture.Width(), H = f.IcePicture.Height();
  if (Vertical())
    m.Move(std::round(W / 2 - m.Width() / 2), std::round(H / 2));
  else
    m.Move(std::round((puck == 1 ? 0.76 : 0.21) * W), std::round(0.49 * H));
  ui::Shape& circle = f.OlabShape[1];
  circle.Move(m.Left() - circle.BorderWidth(), m.Top() - circle.BorderWidth());
  m.SetVisible(true);
  if (Vertical()) {
    v.RinkX = std::lround(m.Left() + m.Width() / 2 - 130);
    v.RinkY = std::lround(puck == 1 ? m.Top() + m.Height() : m.Top() - f.PuckShape.Height());
  } else {
    // Across, the puck keeps the shooter panel's centre.
    v.RinkY = std::lround(m.Top() + std::round(f.PuckShape.Height()) / 2);
  }
  f.PuckShape.Move(v.RinkX, v.RinkY);
}

// The puck between the two faceoff takers on the upright rink.
void PlaceFaceoffPuck(QvGamescreen& f) {
  engine::GameState& g = engine::Game();
  ViewState& v = View();
  v.MarkerWidth = static_cast<int>(std::lround(f.oLab[1].Width()));
  const double h = f.oLab[1].Height();
  // A taker not recorded is the centre.
  for (int side = 1; side <= 2; ++side)
    if (g.FaceoffTakerPosition[side] == 0) g.FaceoffTakerPosition[side] = 2;
  if (!Vertical()) return;
  // Both takers stand at the dot, so the visitors' markers of the two taker
  // positions place the puck.
  const int visitors = g.FaceoffTakerPosition[1];
  const int home = g.FaceoffTakerPosition[2];
  if (visitors < 1 || visitors > 3 || home < 1 || home > 3) return;
  const ui::Label& m1 = f.oLab[visitors];
  const ui::Label& m2 = f.oLab[home];
  const double puckSize = std::round(f.PuckShape.Height());
  f.PuckShape.Move(std::round(m1.Left() + v.MarkerWidth / 2.0 - puckSize / 2),
                   std::round((h + m1.Top() + m2.Top()) / 2 + h));
}

// The marker pictures of the players on the ice; a pending defensive-zone
// change shows the players still out there.
void ShowOnIceMarkerPictures(QvGamescreen& f) {
  const engine::GameState& g = engine::Game();
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 6; ++k) {
      const int marker = MarkerOf(side, k);
      if (f.OlabImage.Exists(marker)) f.OlabImage[marker].SetVisible(false);
      const bool pending = g.PlayFlagB == 1 && side == g.PendingChangeSide;
      ShowMarkerPictures(marker, side, k, pending ? g.PrevOnIce(k, side) : g.OnIce(k, side));
    }
}

// The puck beside the carrier (or the player of a takeaway in the back zones).
void PlaceCarrierPuck(QvGamescreen& f) {
  const engine::GameState& g = engine::Game();
  const std::string& state = g.IceState;
  if (state.rfind("FACEOFF", 0) == 0 || OneOf(state, {"RUSH", "SHOOTOUT", "PENALTY-SHOT"})) return;
  if ((g.PuckSide != 1 && g.PuckSide != 2) || g.PlayStep < 1 || g.PlayStep > 6) return;
  int p = g.PlayStep;
  if (g.TakeawayPosition >= 1 && g.TakeawayPosition <= 6 && (state == "DEFENSE-ZONE" || state == "NEUTRAL-ZONE"))
    p = g.TakeawayPosition;
  int corner = g.PuckSide;
  // Behind the net the puck goes to his other side.
  if (state.rfind("OFFENSE", 0) == 0 && g.AttackerSpot[p] == 1) corner = corner == 1 ? 2 : 1;
  ViewState& v = View();
  const ui::Label& m = f.oLab[MarkerOf(g.PuckSide, p)];
  const ui::Shape& puck = f.PuckShape;
  v.RinkY = std::lround(m.Top() + m.Height() / 2 - puck.Height() / 2);
  v.RinkX = std::lround(corner == 1 ? m.Left() + v.MarkerWidth - 0.2 * puck.Width() : m.Left() - 0.8 * puck.Width());
  f.PuckShape.Move(v.RinkX, v.RinkY);
}

}  // namespace

long RinkScrollTop(const std::string& state, int puckSide, double frameHeight, double pictureHeight) {
  enum { Top, Bottom, Centre };
  int where = Top;
  const bool home = puckSide == 2;
  if (OneOf(state, {"CONTINUE", "SHOOTOUT", "PENALTY-SHOT", "OFFENSE-SHOOTER", "OFFENSE-ZONE", "RUSH"}))
    where = home ? Top : Bottom;
  else if (OneOf(state, {"FACEOFF-CENTER", "FACEOFF-CENTER-1", "FACEOFF-CENTER-2", "NEUTRAL-ZONE"}))
    where = Centre;
  else if (OneOf(state, {"FACEOFF-DEFENSE-2-1", "FACEOFF-DEFENSE-2-2", "FACEOFF-NEUTRAL-2-1", "FACEOFF-NEUTRAL-2-2"}))
    where = Bottom;
  else if (state == "DEFENSE-ZONE")
    where = home ? Bottom : Top;
  if (where == Bottom) return std::lround(frameHeight - pictureHeight);
  if (where == Centre) return std::lround(frameHeight / 2 - pictureHeight / 2);
  return 0;
}

void ColourTeamLabels(QvGamescreen& f) {
  auto colour = [](ui::Label& l, long fore, long back) {
    l.SetForeColor(fore);
    l.SetBackColor(back);
  };
  if (const league::TeamRecord* visitors = GameTeamRecord(1))
    colour(f.TeamLabel[1], visitors->HomeForeColor, visitors->HomeBackColor);
  for (int side = 1; side <= 2; ++side) {
    f.HideTeamLabel[side].SetForeColor(f.TeamLabel[side].ForeColor());
    f.HideTeamLabel[side].SetBackColor(f.TeamLabel[side].BackColor());
  }
  f.TeamBorder[1].SetBorderColor(ThirdColour(1));
  // The home label takes the home markers' colours, as this redraw gives them.
  if (GameTeamRecord(2) != nullptr) {
    const SideColours home = MarkerColours(2);
    colour(f.TeamLabel[2], home.Fore, home.Back);
  }
  f.TeamBorder[2].SetBorderColor(ThirdColour(2));
}

void ScrollRinkAndColourTeams(QvGamescreen& f) {
  const engine::GameState& g = engine::Game();
  ViewState& v = View();
  v.RinkY = RinkScrollTop(v.DisplayState, g.PuckSide == 2 ? 2 : 1, f.IcePicture.Height(), f.IceImage.Height());
  f.IceImage.Move(0, v.RinkY);

  RepairThirdColours();
  ColourTeamLabels(f);

  f.PuckShape.Move(-999, -999);

  for (int k = 1; k <= 4; ++k) f.OffenseCommand[k].Refresh();
  f.ShootCommand.Refresh();
  for (int k = 1; k <= 2; ++k) f.PowerPlayCommand[k].Refresh();
  for (int k = 1; k <= 3; ++k)
    if (f.ShortHandCommand.Exists(k)) f.ShortHandCommand[k].Refresh();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&f.OffensePlayCallPicture, &f.PowerPlayPlayCallPicture,
                                                            &f.ShooterPlayCallPicture, &f.PlayCallFrame,
                                                            &f.BalancedPlayCallPicture})
    c->Refresh();
}

bool EmptyNetAdvanceAllowed(const std::string& state, int puckSide) {
  if (state == "FACEOFF-CENTER-1" || state == "FACEOFF-CENTER-2") return false;
  if ((state == "FACEOFF-DEFENSE-1-1" || state == "FACEOFF-DEFENSE-1-2") && puckSide != 1) return false;
  if ((state == "FACEOFF-DEFENSE-2-1" || state == "FACEOFF-DEFENSE-2-2") && puckSide != 2) return false;
  return true;
}

std::string ShootoutMarkerCaption(const league::PlayerRecord& p, int labelStyle) {
  switch (labelStyle) {
    case 0: return OneDecimal(p.OffenseRating / 10.0);
    case 2: return Trim(p.UniformNumber.str());
    case 4: return Trim(p.ShortName.str());
    default: return Trim(p.FirstName.str()).substr(0, 1) + Trim(p.LastName.str()).substr(0, 1);
  }
}

void FinishRedraw(QvGamescreen& f) {
  engine::GameState& g = engine::Game();
  // The shooter's marker by the situation and side the redraw drew.
  if (g.IceState == "PENALTY-SHOT" || g.IceState == "SHOOTOUT") ShowShootoutMarker(f, g.PuckSide == 2 ? 2 : 1);
  // The situation and the puck side as this redraw found them (a faceoff's
  // redraw gives the puck to the side its word names meanwhile). A rink-only
  // redraw took no copies: an older one would undo the plays since.
  if (!View().SavedIceState.empty()) {
    g.IceState = View().SavedIceState;
    g.PuckSide = View().SavedPuckSide;
    View().SavedIceState.clear();
  }
  if (g.IceState == "SHOOTOUT") f.oLab[1].SetVisible(true);
  f.EmptyNetAdvanceCommand.SetEnabled(EmptyNetAdvanceAllowed(g.IceState, g.PuckSide));
  if (View().DisplayState.rfind("FACEOFF", 0) == 0) PlaceFaceoffPuck(f);
  for (int k : {0, 13})
    if (f.oLab.Exists(k)) f.oLab[k].SetVisible(false);
  if (f.OlabShape.Exists(13)) f.OlabShape[13].SetVisible(false);
  ShowOnIceMarkerPictures(f);
  PlaceCarrierPuck(f);
  ColorIceMarkers();
  for (int k = 1; k <= kMarkers; ++k)
    if (!f.oLab[k].Visible()) f.OlabShape[k].SetVisible(false);
  f.FocusPlayList();
}

}  // namespace gamescreen
