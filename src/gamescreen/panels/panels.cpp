// The panels on QvGamescreen: each takes its figures from panel_figures.h
// and puts them on the form's controls.
#include <algorithm>
#include <iterator>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/game_state.h"
#include "engine/lineups/lineups.h"
#include "engine/state_screen.h"
#include "gamescreen/media_files.h"
#include "gamescreen/panels/panel_figures.h"
#include "gamescreen/panels/panel_text.h"
#include "gamescreen/panels/panels.h"
#include "gamescreen/redraw/redraw.h"
#include "gamescreen/rink/rink_scene.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/labels.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "league/ticker_file.h"
#include "teams/team_slots.h"

namespace gamescreen {

namespace {



int Opponent(int side) { return side == 1 ? 2 : 1; }

// A value the control can take: its range within the setting's own range.
int ClampToControl(const ui::ScrollBar& bar, int value, int lo, int hi) {
  int min = std::max(std::min(bar.Min(), bar.Max()), lo), max = std::min(std::max(bar.Min(), bar.Max()), hi);
  if (min > max) return std::min(std::max(bar.Min(), bar.Max()), std::max(std::min(bar.Min(), bar.Max()), value));
  return std::clamp(value, min, max);
}

void SetScroll(ui::ScrollBar& bar, int value, int lo, int hi) { bar.SetValue(ClampToControl(bar, value, lo, hi)); }

std::string ShadowEntry(const league::PlayerRecord& p) {
  const auto& abbrev = league::Labels().PositionAbbrev;
  std::string text;
  for (int k = 1; k <= 3; ++k)
    if (p.PositionFlags[k] == 1) text += " " + abbrev[k];
  if (p.PositionFlags[1] == 1 && p.PositionFlags[2] == 1 && p.PositionFlags[3] == 1) text = "F";
  if (p.PositionFlags[4] == 1) text += " D";
  if (p.PositionFlags[5] == 1) text += " G";
  return league::Trim(league::Trim(p.ShortName.str()) + " " + league::Trim(text));
}

}  // namespace

void FillTeamLineupGrid() {
  if (!ScreenDrawing()) return;
  QvGamescreen& f = GameScreenForm();
  LineupGrids grids;
  for (int side = 1; side <= 2; ++side) {
    if (!f.TeamGrid.Exists(side) || !f.TeamRatingGrid.Exists(side) || !f.PenaltyBoxGrid.Exists(side)) return;
    grids.TeamGrid[side] = &f.TeamGrid[side];
    grids.TeamRatingGrid[side] = &f.TeamRatingGrid[side];
    grids.PenaltyBoxGrid[side] = &f.PenaltyBoxGrid[side];
  }
  if (engine::Game().NoDisplay == 1 || league::Program().GameInProgress != "Y") return;
  FillTeamLineupGrid(grids);
  f.FocusPlayList();
}

void ShowPenaltyBox() {
  if (!ScreenDrawing()) return;
  QvGamescreen& f = GameScreenForm();
  const engine::GameState& g = engine::Game();
  const league::SetupRecord& setup = league::Settings().ProgramSetup;
  for (int n = 1; n <= 20; ++n) {
    if (!f.PenaltyBoxLabel.Exists(n) || !f.PenaltyGuyImage.Exists(n)) return;
    ui::Label& label = f.PenaltyBoxLabel[n];
    label.SetAutoSize(true);
    const int goalie = n <= 10 ? 6 : 12;
    if (f.oLab.Exists(goalie)) {
      label.SetForeColor(f.oLab[goalie].ForeColor());
      label.SetBackColor(f.oLab[goalie].BackColor());
      // The side's colours together: its fore colour alone may be the
      // scoreboard's own.
      label.SetBackStyle(ui::vbOpaque);
    }
    label.SetVisible(false);
    f.PenaltyGuyImage[n].SetVisible(false);
  }
  const ui::Label& clock = f.ClockLabel;
  for (int side = 1; side <= 2; ++side) {
    std::vector<PenaltyBoxEntry> list = PenaltyBoxListing(side);
    double left = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const int L = (side - 1) * 10 + static_cast<int>(i) + 1;
      ui::Label& label = f.PenaltyBoxLabel[L];
      label.SetCaption(list[i].Caption);
      if (side == 1)
        left = i == 0 ? clock.Left() - clock.Width() * 0.5 - label.Width() : left - label.Width() - 40;
      else
        left = i == 0 ? clock.Left() + clock.Width() * 1.5
                      : f.PenaltyBoxLabel[L - 1].Left() + f.PenaltyBoxLabel[L - 1].Width() + 40;
      // The row runs outwards as far as its side's shots label.
      const bool fits = side == 1 ? left - label.Width() - 40 >= f.ShotsLabel[1].Left()
                                  : left + label.Width() + 40 <= f.ShotsLabel[2].Left();
      label.Move(left, f.IceStatusLabel.Top());
      label.SetVisible(fits);
      if (setup.PenaltyBoxPlayerImages != 1) continue;
      ui::Image& image = f.PenaltyGuyImage[L];
      EndPhotoFolderWithSeparator();
      image.SetHeight(clock.Top() + clock.Height());
      image.SetWidth(image.Height() * 0.666);
      image.Move(label.Left() + label.Width() / 2 - image.Width() / 2, f.PenaltyBoxLabel[1].Top() - image.Height() - 10);
      if (g.PendingAction != "NONE") continue;
      const league::PlayerRecord& p = teams::Slots().GamePlayers(side, list[i].Slot);
      bool shown = ShowPicture(image, MediaPicture(league::Program().PhotoFolder, p.PhotoFile.str(), kPlayerPhotoRule));
      if (!shown && setup.UseGenericPhotos == 1) {
        const int element = p.PositionFlags[5] == 1 ? (g.PlaySideTable[side] == 1 ? 1 : 5) : p.PositionFlags[4] == 1 ? 4 : 1;
        shown = ShowPicture(image, GenericPicture(element));
      }
      image.SetVisible(shown && label.Visible());
    }
  }
}

void ShowCoachSettings() {
  if (!ScreenDrawing()) return;
  QvGamescreen& f = GameScreenForm();
  engine::GameState& g = engine::Game();
  const league::ProgramState& prog = league::Program();
  // The fill is for the side in possession, the home side while none has
  // the puck; the gate asks of the puck's side itself.
  const int S = g.PuckSide == 1 ? 1 : 2, O = Opponent(S);
  const int P = g.PuckSide >= 0 && g.PuckSide <= 2 ? g.PuckSide : S;
  if (prog.SideControl[static_cast<std::size_t>(P)] == "C") return;
  if (prog.InternetHost == "Y" && g.PuckSide == prog.RemoteSlot) return;
  if (prog.InternetClient == "Y" && g.PuckSide == engine::ShownGame().LocalSlotA) return;
  if (g.StrategyOptionC[P] <= 0 || !f.Visible()) return;
  ViewState& v = View();
  v.CoachPanelSide = S;
  v.CoachPanelFilling = 1;
  struct Done {
    int& flag;
    ~Done() { flag = 0; }
  } done{v.CoachPanelFilling};
  engine::CountAvailableSkaters();

  f.ChangesApplyCheck.SetValue(g.SideFlagA[S] == 1 ? 1 : 0);
  f.CoachTabStrengthLabel.SetAutoSize(true);
  const bool shortHanded = g.SkatersOnIce[S] < g.SkatersOnIce[O];
  f.CoachTabStrengthLabel.SetCaption(shortHanded ? " Penalty Kill Settings " : " Even Strength Settings ");
  f.CoachTabStrengthLabel.SetForeColor(shortHanded ? 255 : 0);
  EndPhotoFolderWithSeparator();
  const league::TeamRecord* team = GameTeamRecord(S);
  f.CoachLabel.SetCaption(team ? league::Trim(team->CoachName.str()) : "");
  f.CoachImage.SetVisible(false);
  f.CoachImage.SetWidth(f.CoachImage.Height() * 0.666);
  f.CoachImage.SetPicture("");
  if (team) {
    const std::string file = league::Trim(team->CoachName.str()) + ".jpg";
    f.CoachImage.SetToolTipText(" " + file + " ");
    f.CoachImage.SetVisible(ShowPicture(f.CoachImage, MediaPicture(prog.PhotoFolder, file, kCoachPhotoRule)));
  }
  // The live settings get their repairs; every control is then given a
  // value it can take.
  if (g.StrategyOptionA[S] == 0) g.StrategyOptionA[S] = 3;
  g.Forecheck[S] = std::clamp(g.Forecheck[S], 1, 7);
  if (!shortHanded) {
    SetScroll(f.DefDepthScroll, g.StrategyOptionC[S], 1, 5);
    SetScroll(f.AggressivenessScroll, g.StrategyOptionA[S], 1, 5);
    SetScroll(f.ForecheckScroll, g.Forecheck[S], 1, 7);
  }
  const int system = std::clamp(g.StrategyOptionE[S], 0, 3);
  if (system < f.OffenseSystemList.ListCount()) f.OffenseSystemList.SetListIndex(system);
  if (g.ZoneEntry[S] == 0) g.ZoneEntry[S] = 1;
  SetScroll(f.OffenseZoneScroll, g.ZoneEntry[S], 1, 5);
  if (shortHanded) {
    SetScroll(f.DefDepthScroll, g.StrategyOptionD[S], 1, 5);
    if (g.StrategyOptionB[S] == 0) g.StrategyOptionB[S] = 3;
    SetScroll(f.AggressivenessScroll, g.StrategyOptionB[S], 1, 5);
    SetScroll(f.ForecheckScroll, g.PkForecheck[S], 1, 3);
  }
  const std::string city = team ? league::Trim(team->City.str()) : "";
  f.OffenseCoachFrame.SetCaption(city + " Offense");
  f.DefenseCoachFrame.SetCaption(city + " Defense");
  for (int r = 1; r <= 2; ++r) {
    const int T = r == 1 ? S : O;
    if (!f.TeamCompareAbbrev.Exists(r) || !f.TeamOffenseLabel.Exists(r) || !f.TeamDefenseLabel.Exists(r)) continue;
    const league::TeamRecord* t = GameTeamRecord(T);
    f.TeamCompareAbbrev[r].SetCaption(t ? league::Trim(t->Abbrev.str()) : "");
    if (f.TeamLabel.Exists(T)) {
      f.TeamCompareAbbrev[r].SetBackColor(f.TeamLabel[T].BackColor());
      f.TeamCompareAbbrev[r].SetForeColor(f.TeamLabel[T].ForeColor());
    }
    for (ui::Label* l : {&f.TeamDefenseLabel[r], &f.TeamOffenseLabel[r]}) {
      l->SetBackColor(f.TeamCompareAbbrev[r].BackColor());
      l->SetForeColor(f.TeamCompareAbbrev[r].ForeColor());
    }
    f.TeamOffenseLabel[r].SetCaption("Off:" + OneDecimal(g.UnitOffense[T]));
    f.TeamDefenseLabel[r].SetCaption("Def:" + OneDecimal(g.UnitDefense[T]));
  }
  // Shadow candidates: available forwards of the opponent, own skaters.
  auto available = [&](int side, int slot) {
    const league::PlayerRecord& p = teams::Slots().GamePlayers(side, slot);
    return p.TeamCode == prog.GameTeam[static_cast<std::size_t>(side)] && teams::Slots().Scratched(side, slot) == 0 &&
           g.GameMisconduct(side, slot) == 0 && p.InjuryReturnMonth == 0;
  };
  std::fill(std::begin(v.ShadowOpponentSlots), std::end(v.ShadowOpponentSlots), 0);
  std::fill(std::begin(v.ShadowOwnSlots), std::end(v.ShadowOwnSlots), 0);
  std::vector<int> forwards, skaters;
  for (int slot = 1; slot <= 50; ++slot) {
    const league::PlayerRecord& opp = teams::Slots().GamePlayers(O, slot);
    if (available(O, slot) && opp.PositionFlags[4] != 1 && opp.PositionFlags[5] != 1) forwards.push_back(slot);
    if (available(S, slot) && teams::Slots().GamePlayers(S, slot).PositionFlags[5] != 1) skaters.push_back(slot);
  }
  // Every pair is looked at, and two entries swap when the one at i names
  // below the one at j: equal names never swap with each other.
  auto sortByName = [](std::vector<int>& slots, int side) {
    auto name = [side](int slot) { return league::Trim(teams::Slots().GamePlayers(side, slot).ShortName.str()); };
    for (std::size_t i = 0; i < slots.size(); ++i)
      for (std::size_t j = 0; j < slots.size(); ++j)
        if (name(slots[i]) < name(slots[j])) std::swap(slots[i], slots[j]);
  };
  sortByName(forwards, O);
  sortByName(skaters, S);
  for (std::size_t i = 0; i < forwards.size(); ++i) v.ShadowOpponentSlots[i + 1] = forwards[i];
  for (std::size_t i = 0; i < skaters.size(); ++i) v.ShadowOwnSlots[i + 1] = skaters[i];
  for (int k = 1; k <= 2; ++k) {
    if (!f.ShadowOffenseList.Exists(k) || !f.ShadowDefenseList.Exists(k)) continue;
    auto fill = [&](ui::ComboBox& list, const std::vector<int>& slots, int side, int stored, const int* table) {
      list.Clear();
      list.AddItem("None");
      for (int slot : slots) list.AddItem(ShadowEntry(teams::Slots().GamePlayers(side, slot)));
      if (stored < 1) {
        list.SetListIndex(0);
        return;
      }
      for (int j = 1; j <= static_cast<int>(slots.size()); ++j)
        if (table[j] == stored) list.SetListIndex(j);
    };
    fill(f.ShadowOffenseList[k], forwards, O, g.ShadowOffenseSlot(S, k), v.ShadowOpponentSlots);
    fill(f.ShadowDefenseList[k], skaters, S, g.ShadowDefenseSlot(S, k), v.ShadowOwnSlots);
  }
}

void ShowPlayCallAnalysis() {
  if (!ScreenDrawing()) return;
  QvGamescreen& f = GameScreenForm();
  const engine::GameState& g = engine::Game();
  const league::ProgramState& prog = league::Program();
  ui::Grid& grid = f.AnalGrid;
  f.AnalNotAvailableForInteretPicture.SetVisible(false);
  if (prog.InternetClient == "Y" || prog.InternetHost == "Y" || league::Rules().AlternateReality == 1) {
    f.AnalNotAvailableForInteretPicture.SetVisible(true);
    return;
  }
  if (f.LineupTab.Tab() != 3) {
    grid.SetVisible(false);
    return;
  }
  const std::string& state = g.IceState;
  if (state == "OFFENSE-SHOOTER" || state == "OFFENSE-ZONE" || state == "RUSH" || prog.GameScreenShown != "Y") {
    grid.SetVisible(false);
    f.AnalNotAvailableForInteretPicture.SetVisible(true);
    return;
  }
  engine::GameState& live = engine::Game();
  grid.SetVisible(true);
  f.AnalNotAvailableForInteretPicture.SetVisible(false);
  live.SkipShooterList = 1;
  struct CallBack {
    engine::GameState& g;
    std::string call = g.PlayCall;
    ~CallBack() {
      g.PlayCall = call;
      g.SkipShooterList = 0;
    }
  } callBack{live};
  grid.SetRows(14);
  grid.SetCols(5);
  grid.SetFixedRows(1);
  grid.SetFixedCols(1);
  grid.SetBackColorBkg(grid.BackColorFixed());
  grid.SetWidth(0.6 * f.LineupTab.Width());
  grid.Clear();
  grid.SetColWidth(0, static_cast<int>(RoundHalfEven(0.32 * grid.Width())));
  for (int c = 1; c <= 3; ++c) grid.SetColWidth(c, static_cast<int>(RoundHalfEven(0.23 * grid.Width())));
  grid.SetColWidth(4, 0);
  grid.SetHeight(f.LineupTab.Height() * 2274 / 2694);
  grid.SetTop(10);
  for (int r = 0; r < grid.Rows(); ++r)
    grid.SetRowHeight(r, static_cast<int>(RoundHalfEven(grid.Height() / grid.Rows() * 1.07)));
  live.OtherSide = live.PuckSide == 1 ? 2 : 1;
  auto options = AnalysisOptions();
  for (int c = 1; c <= 4; ++c) {
    grid.SetTextMatrix(0, c, options[c].Caption);
    if (options[c].Hidden) grid.SetColWidth(c, 0);
  }
  static const char* kLabels[] = {"",           "Shot",        "Setup",       "",           "To-Offense",
                                  "To-Neutral", "To-Defense",  "To-Rush",     "",           "Penalty-Def",
                                  "Penalty-Off", "Penalty-Both", "",          "Misc"};
  for (int r = 1; r <= 13; ++r) grid.SetTextMatrix(r, 0, kLabels[r]);
  for (int r : {3, 8, 12}) grid.SetRowHeight(r, static_cast<int>(RoundHalfEven(0.2 * grid.RowHeight(1))));
  if (static_cast<float>(f.Width()) / static_cast<float>(f.Height() + 1) > 1.66f)
    for (int c = 0; c < grid.Cols(); ++c) grid.SetTextMatrix(0, c, "         " + grid.TextMatrix(0, c));
  for (int r = 1; r <= 13; ++r)
    for (int c = 1; c <= 4; ++c) grid.SetTextMatrix(r, c, "---------------");
  if (state == "DEFENSE-ZONE" || state == "NEUTRAL-ZONE" || state.rfind("FACEOFF", 0) == 0) {
    for (int c = 1; c <= 4; ++c) {
      auto figures = AnalysisFigures(EvaluateAnalysisCall(options[c].Call));
      for (int r = 1; r <= 13; ++r) grid.SetTextMatrix(r, c, figures[r]);
    }
  }
  double height = 0.3 * grid.RowHeight(0), width = 0.3 * grid.RowHeight(0);
  for (int r = 0; r < grid.Rows(); ++r) height += grid.RowHeight(r);
  for (int c = 0; c < grid.Cols(); ++c) width += grid.ColWidth(c);
  grid.SetHeight(height);
  grid.SetWidth(width);
  grid.Move(f.LineupTab.Width() / 2 - width / 2, 20);
  grid.SetVisible(true);
}

void ShowPlayPotential() {
  if (!ScreenDrawing()) return;
  QvGamescreen& f = GameScreenForm();
  engine::GameState& g = engine::Game();
  g.OtherSide = g.PuckSide == 1 ? 2 : 1;
  int attacker = g.PuckSide == 2 ? 2 : 1;
  const int boxSide = g.HeldPuckSide;
  const std::string prompt = league::Trim(f.PlayCallLabel.Caption());
  const bool lineChanges = prompt.size() >= 18 && prompt.ends_with("make line changes.");
  if (g.IceState.rfind("FACEOFF", 0) != 0 && boxSide != g.PuckSide && lineChanges && (boxSide == 1 || boxSide == 2)) {
    attacker = boxSide;
    if (const league::TeamRecord* t = GameTeamRecord(attacker)) {
      f.PlayPotentialLabel.SetForeColor(t->HomeForeColor);
      f.PlayPotentialLabel.SetBackColor(t->HomeBackColor);
    }
  }
  f.PlayPotentialLabel.SetCaption(PlayPotentialText(attacker));
}

void FillSkaterGameGrids() {
  if (!ScreenDrawing()) return;
  QvGamescreen& f = GameScreenForm();
  for (int side = 1; side <= 2; ++side)
    if (f.SkaterStatGrid.Exists(side)) FillSkaterStatGrid(f.SkaterStatGrid[side], side, 3);
}

void FillSkaterSeasonGrids(int statSet) {
  if (!ScreenDrawing()) return;
  QvGamescreen& f = GameScreenForm();
  const int set = statSet == 2 ? 2 : 1;
  for (int side = 1; side <= 2; ++side) {
    int element = side + (set == 2 ? 4 : 2);
    if (f.SkaterStatGrid.Exists(element)) FillSkaterStatGrid(f.SkaterStatGrid[element], side, set);
  }
}

void ShowPenaltyShotPanel() {
  if (!ScreenDrawing()) return;
  QvGamescreen& f = GameScreenForm();
  const engine::GameState& g = engine::Game();
  const league::SetupRecord& setup = league::Settings().ProgramSetup;
  f.CPUCommand.SetBackColor(f.PlayCallFrame.BackColor());
  f.CPUCommand.SetEnabled(false);
  f.CPUCommand.Refresh();
  f.ContinueCommand.SetEnabled(false);
  f.TimeoutCommand.SetEnabled(false);
  const int puck = g.PuckSide == 2 ? 2 : 1;
  auto caption = [&](const league::PlayerRecord& p, int rating, const std::string& position, bool name) {
    switch (setup.HorizontalPlayerLabels) {
      case 0: return OneDecimal(rating / 10.0);
      case 2: return league::Trim(p.UniformNumber.str());
      case 3: return position;
      case 4:
        if (name) return league::Trim(p.ShortName.str());
        [[fallthrough]];
      default: {
        std::string a = league::Trim(p.FirstName.str()), b = league::Trim(p.LastName.str());
        return a.substr(0, a.empty() ? 0 : 1) + b.substr(0, b.empty() ? 0 : 1);
      }
    }
  };
  for (int side = 1; side <= 2; ++side) {
    const int marker = 6 * side, slot = g.OnIce(6, side);
    if (!f.oLab.Exists(marker) || slot < 0 || slot > 51) continue;
    const league::PlayerRecord& goalie = teams::Slots().GamePlayers(side, slot);
    if (setup.VerticalRink == 0) {
      int rating = g.PlaySideTable[side] == 1 ? goalie.OffenseRating : goalie.GoalieRating;
      f.oLab[marker].SetCaption(caption(goalie, rating, league::Labels().PositionAbbrev[6], false));
    } else if (setup.VerticalRink == 1) {
      f.oLab[marker].SetCaption(league::Trim(goalie.ShortName.str()));
    }
  }
  if (!f.oLab.Exists(1)) return;
  const int shooterSlot = g.ShooterSlot >= 0 && g.ShooterSlot <= 51 ? g.ShooterSlot : 0;
  const league::PlayerRecord& shooter = teams::Slots().GamePlayers(puck, shooterSlot);
  // The shooter is known by his roster slot only: his first position stands.
  int shooterPosition = 1;
  for (int k = 1; k <= 5; ++k)
    if (shooter.PositionFlags[k] == 1) {
      shooterPosition = std::min(k, 5);
      break;
    }
  if (setup.VerticalRink == 0)
    f.oLab[1].SetCaption(caption(shooter, shooter.OffenseRating, league::Labels().PositionAbbrev[shooterPosition], true));
  ui::Label& marker = f.oLab[1];
  marker.Move(f.IcePicture.ScaleWidth() / 2 - marker.Width() / 2, f.IcePicture.ScaleHeight() / 2);
  if (f.OlabShape.Exists(1))
    f.OlabShape[1].Move(marker.Left() - f.OlabShape[1].BorderWidth(), marker.Top() - f.OlabShape[1].BorderWidth());
  marker.SetVisible(true);
  if (f.TeamImage.Exists(puck)) f.ShootOutImage.SetPicture(f.TeamImage[puck].Picture());
  f.ShootOutImage.SetVisible(true);
  f.ShootOutImage.SetWidth(f.ShootOutImage.Height());
  f.PenaltyShotImage.SetWidth(f.PenaltyShotImage.Height());
  if (g.ShooterSlot > 0) {
    // A name with a shooter photo's ending that is in the folder: a file of
    // more than 10 bytes is loaded; either way the penalty-shot picture then
    // copies the shootout picture.
    static const PictureRule kShooterPhotoName{kShooterPhotoRule.Endings, kShooterPhotoRule.MinNameLength, 0};
    const std::string path = MediaPicture(league::Program().PhotoFolder, shooter.PhotoFile.str(), kShooterPhotoName);
    if (!path.empty()) {
      std::error_code ec;
      const auto bytes = std::filesystem::file_size(path, ec);
      if (!ec && bytes >= static_cast<std::uintmax_t>(kShooterPhotoRule.MinBytes)) {
        // An unreadable photo leaves the team's logo.
        std::string picture;
        try {
          picture = ui::LoadPicture(path);
        } catch (const std::exception&) {
        }
        if (!picture.empty()) {
          f.ShootOutImage.SetPicture(picture);
          f.ShootOutImage.SetVisible(true);
          f.ShootOutImage.SetWidth(0.666 * f.ShootOutImage.Height());
          f.PenaltyShotImage.SetWidth(0.666 * f.PenaltyShotImage.Height());
        }
      }
      f.PenaltyShotImage.SetPicture(f.ShootOutImage.Picture());
      f.PenaltyShotImage.SetVisible(f.ShootOutImage.Visible());
    }
  }
  RefreshIcePlayers();
  if (g.IceState == "PENALTY-SHOT") return;
  f.ShootOutGrid.Move(f.LineChangeFrame.Left() + 1050, f.LineChangeFrame.Top() + 900);
  f.ShootOutGrid.SetVisible(true);
  FillShootoutGrid(f.ShootOutGrid);
  f.PlayPotentialLabel.SetVisible(false);
  if (g.IceState == "SHOOTOUT") marker.SetVisible(true);
}

}  // namespace gamescreen
