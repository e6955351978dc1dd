// Redraw: the empty-net panels of a faceoff, the power-play label and its
// shots, the special-teams strip and the line-change prompts.
#include <algorithm>
#include <cmath>

#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "gamescreen/panels/panel_figures.h"
#include "gamescreen/panels/panel_text.h"
#include "gamescreen/redraw/redraw_sections.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/labels.h"
#include "league/program_state.h"
#include "league/team_file.h"

namespace gamescreen {

namespace {

using league::Trim;

int TeamNumber(int side) {
  const int team = league::Program().GameTeam.at(static_cast<std::size_t>(side));
  return league::IsTeamNumber(team) ? team : 0;
}

std::string City(int side) {
  const league::TeamRecord* t = GameTeamRecord(side);
  return t != nullptr ? Trim(t->City.str()) : "";
}

void CopyColours(ui::Control& to, const ui::Control& from) {
  to.SetForeColor(from.ForeColor());
  to.SetBackColor(from.BackColor());
}

// The empty-net panels of a faceoff when a side has pulled its goalie.
void ShowFaceoffEmptyNetPanels(QvGamescreen& f, int puck, int other) {
  const engine::GameState& g = engine::Game();
  if (g.PlaySideTable[1] == 1 || g.PlaySideTable[2] == 1) f.BalancedPlayCallPicture.SetVisible(false);
  if (g.PlaySideTable[other] == 1) {
    f.PowerPlayPlayCallPicture.SetVisible(false);
    f.ShortHandPlayCallPicture.SetVisible(false);
    if (league::Program().SideControl.at(static_cast<std::size_t>(puck)) == "H")
      f.EmptyNetPlayCallPicture.SetVisible(true);
    // In an internet game only the program coaching the puck side offers them.
    if (engine::ShownGame().LocalSlotB >= 1 && engine::ShownGame().LocalSlotB != puck)
      f.EmptyNetPlayCallPicture.SetVisible(false);
  }
  if (g.PlaySideTable[puck] == 1) {
    f.PowerPlayPlayCallPicture.SetVisible(true);
    f.PowerPlayCommand[1].SetCaption("Continue");
    f.PowerPlayCommand[2].SetVisible(false);
    f.ShortHandPlayCallPicture.SetVisible(false);
  }
}

bool StripAllowed(const std::string& state, int advantaged, int other) {
  const engine::GameState& g = engine::Game();
  const int a = TeamNumber(advantaged), o = TeamNumber(other);
  if (a == 0 || o == 0 || g.PowerPlayRank[a] < 1 || g.PenaltyKillRank[o] < 1) return false;
  if (state == "OFFENSE-ZONE" || state == "OFFENSE-SHOOTER" || state == "RUSH" || state == "SHOOTOUT") return false;
  return g.PlaySideTable[other] * g.FaceoffTable[other] == 0;
}

std::string Ordinal(int rank) {
  const auto& ordinals = league::Labels().Ordinals;
  if (rank >= 1 && rank <= 200 && !ordinals[rank].empty()) return Trim(ordinals[rank]);
  return std::to_string(rank);
}

void FillStrip(QvGamescreen& f, const StripSides& s) {
  const engine::GameState& g = engine::Game();
  const league::TeamRecord* adv = GameTeamRecord(s.Advantaged);
  const league::TeamRecord* oth = GameTeamRecord(s.Other);
  if (adv == nullptr || oth == nullptr) return;
  const int teams = league::Teams().TeamsInUse;
  ui::Label& pp = f.PowerPlayStatPictureLabel[0];
  CopyColours(pp, f.TeamLabel[s.Advantaged]);
  pp.SetCaption(SpecialTeamsLine(Trim(adv->City.str()), true,
                                 PowerPlayPercent(adv->PowerPlayGoalsTotal[2], adv->PowerPlayChancesTotal[2]),
                                 g.PowerPlayRank[TeamNumber(s.Advantaged)], teams));
  ui::Label& pk = f.PowerPlayStatPictureLabel[1];
  CopyColours(pk, f.TeamLabel[s.Other]);
  pk.SetCaption(SpecialTeamsLine(Trim(oth->City.str()), false,
                                 PenaltyKillPercent(oth->PenaltyKillChances[2], oth->PenaltyKillGoalsAgainst[2]),
                                 g.PenaltyKillRank[TeamNumber(s.Other)], teams));
  f.PowerPlayStatPicture.SetVisible(true);
}

}  // namespace

int PowerPlayPercent(int goals, int chances) {
  if (chances < 1) return 0;
  return static_cast<int>(std::floor(goals * 100.0 / chances + 0.5));
}

int PenaltyKillPercent(int timesShortHanded, int goalsAgainst) {
  if (timesShortHanded < 1) return 0;
  return static_cast<int>(std::floor(static_cast<double>(timesShortHanded - goalsAgainst) / timesShortHanded * 100 + 0.5));
}

std::string SpecialTeamsLine(const std::string& city, bool powerPlay, int percent, int rank, int teams) {
  return city + (powerPlay ? " Power Play: " : " Penalty Kill: ") + " " + std::to_string(percent) + "% (" +
         Ordinal(rank) + "/" + std::to_string(teams) + ") ";
}

StripSides ShowPowerPlayIndicators(QvGamescreen& f) {
  engine::GameState& g = engine::Game();
  const std::string& state = View().DisplayState;
  const int puck = g.PuckSide == 2 ? 2 : 1;
  const int other = puck == 1 ? 2 : 1;
  // The strip is shown again only where it is placed below.
  f.PowerPlayStatPicture.SetVisible(false);
  if (state.rfind("FACEOFF", 0) == 0) {
    league::Program().SideSlot = puck;
    ShowFaceoffEmptyNetPanels(f, puck, other);
  }

  // At even strength the next power play counts its shots from 0 (the
  // engine clears them too, for games played without the screen).
  if (g.SkatersOnIce[puck] == g.SkatersOnIce[other]) {
    g.GameCounterA = 0;
    f.PowerPlayShotsLabel.SetVisible(false);
  }

  StripSides s;
  for (int side = 1; side <= 2; ++side) f.PowerPlayLabel[side].SetVisible(false);
  const int diff = g.SkatersOnIce[1] - g.SkatersOnIce[2];
  ui::Label& shots = f.PowerPlayShotsLabel;
  if (diff != 0) {
    s.Advantaged = diff > 0 ? 1 : 2;
    ui::Label& label = f.PowerPlayLabel[s.Advantaged];
    label.SetCaption(" Power Play ");
    label.SetVisible(true);
    // Sized to its caption first, so that beside the home label it ends 10
    // before it.
    shots.SetCaption(" Shots: " + std::to_string(g.GameCounterA) + " ");
    shots.Move(s.Advantaged == 1 ? label.Left() + label.Width() + 10 : label.Left() - shots.Width() - 10, label.Top());
    shots.SetVisible(true);
  }

  // Over the power-play or short-handed panel as the screen shows it now
  // (a pulled goalie may have changed the panels above).
  if (!f.ShortHandPlayCallPicture.Visible() && !f.PowerPlayPlayCallPicture.Visible()) return s;
  if (s.Advantaged == 0) s.Advantaged = puck;
  s.Other = s.Advantaged == 1 ? 2 : 1;
  if (!StripAllowed(state, s.Advantaged, s.Other)) return s;
  ui::PictureBox& strip = f.PowerPlayStatPicture;
  const ui::PictureBox& box = f.PlayBoxPicture;
  const ui::PictureBox& panel = f.PowerPlayPlayCallPicture;
  strip.Move(std::round(box.Left() + box.Width() / 2 - strip.Width() / 2),
             std::round(box.Top() + panel.Top() + panel.Height() - 1.15 * strip.Height()));
  s.Placed = true;
  return s;
}

void ShowSpecialTeamsAndPrompts(QvGamescreen& f, const StripSides& sides) {
  engine::GameState& g = engine::Game();
  if (sides.Placed) FillStrip(f, sides);

  f.LineChangeLabel.SetCaption("");
  f.LineChangeLabel.SetVisible(false);
  if (g.LineChangeState == "LINE-CHANGE-MADE") {
    f.LineChangeLabel.SetCaption("Line Changes");
    f.LineChangeLabel.SetVisible(true);
  }
  f.IceQualityLabel.SetCaption("Ice:" + SignedNumber(engine::ShownGame().IceQuality));

  // At a faceoff the puck side is asked for its lines, starting over from
  // no change: the lines on the ice now are the ones "Cancel" goes back to.
  // The grids' own redraws at a faceoff are rink-only and leave this copy.
  if (View().DisplayState.rfind("FACEOFF", 0) == 0) {
    const int puck = g.PuckSide == 2 ? 2 : 1;
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 6; ++k) g.PlayBoxOnIce(k, side) = g.OnIce(k, side);
    f.LineChangeLabel.SetCaption("");
    g.LineChangeState.clear();
    g.ForwardLineChanged = 0;
    g.DefencePairChanged = 0;
    f.PlayCallLabel.SetCaption("Faceoff - " + City(puck) + " make line changes.");
    if (TeamNumber(puck) != 0) {
      league::Program().CurrentTeam = TeamNumber(puck);
      // A road text colour beyond the colour range is black from here on.
      league::TeamRecord& t = league::Teams().LeagueTeams[TeamNumber(puck)];
      if (t.RoadForeColor > 25000000) t.RoadForeColor = 0;
    }
    if (const league::TeamRecord* t = GameTeamRecord(puck)) {
      f.PlayCallLabel.SetForeColor(t->HomeForeColor);
      f.PlayCallLabel.SetBackColor(t->HomeBackColor);
    }
  }

  for (int k = 1; k <= kMarkers; ++k) {
    if (k == 6 || k == 12) continue;
    f.oLab[k].SetVisible(false);
    f.OlabShape[k].SetVisible(false);
  }
}

}  // namespace gamescreen
