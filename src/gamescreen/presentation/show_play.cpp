/*
 * Runs a finished play across the game screen: it covers and disables the controls, walks the
 * play's lines one by one, then gives the screen back. For each line ShowPlayOnScreen draws the
 * zone formation if the line carries a side, places the text in the panel, then adds banner,
 * animation, lamp, sound, video step, pause and speech. The helpers share the engine's game state
 * and the view state: LastDrawnZone stops a formation from being drawn twice in a row, and
 * LastPbpLabel and PbpLabelOffset carry the panel's position from line to line and play to play.
 * Sleeps and event pumping happen throughout, so state can change between two lines.
 */
#include "gamescreen/presentation/film_recording.h"

#include <algorithm>
#include <cmath>

#include "engine/lineups/lineups.h"
#include "engine/game_state.h"
#include "engine/internet_calls.h"
#include "engine/commentary/video_steps.h"
#include "engine/state_screen.h"
#include "gamescreen/presentation/formations.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamescreen/panels/panels.h"
#include "gamescreen/window/period_recap_window.h"
#include "gamescreen/presentation/play_panel_texts.h"
#include "gamescreen/presentation/presentation_cues.h"
#include "gamescreen/video/rink_animations.h"
#include "gamescreen/screen_dice.h"
#include "gamescreen/video/shot_prompt.h"
#include "gamescreen/presentation/show_play.h"
#include "gamescreen/redraw/redraw.h"
#include "gamescreen/video/shown_speech.h"
#include "gamescreen/video/sound_effects.h"
#include "gamescreen/view_state.h"
#include "league/halted_game.h"
#include "league/internet_game.h"
#include "league/labels.h"
#include "league/program_state.h"
#include "league/dice.h"
#include "league/record.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "league/game_plan.h"
#include "teams/team_slots.h"
#include "ui/host.h"

namespace gamescreen {

namespace {

constexpr long kBlack = 0, kWhite = 16777215, kRed = 255, kGreen = 65280;

const league::SetupRecord& Setup() { return league::Settings().ProgramSetup; }
bool Horizontal() { return Setup().VerticalRink == 0; }
bool AllSounds() { return Setup().SoundOn == 1; }

// Null for a side other than 1 or 2 and for a side without a valid team number; callers must test
// the result before reading colours.
const league::TeamRecord* TeamOf(int side) {
  if (side != 1 && side != 2) return nullptr;
  const int team = league::Program().GameTeam[static_cast<std::size_t>(side)];
  return league::IsTeamNumber(team) ? &league::Teams().LeagueTeams[team] : nullptr;
}

// A position that is empty now falls back to the player who held it before, so a marker keeps a
// name during a change. The result can still be 0 when both are empty.
int SlotAt(int side, int position) {
  const engine::GameState& g = engine::Game();
  const int slot = g.OnIce(position, side);
  return slot != 0 ? slot : g.PrevOnIce(position, side);
}

int ThreeOnThreeFormation(int side) {
  const int team = league::Program().GameTeam[static_cast<std::size_t>(side)];
  return league::IsTeamNumber(team) ? league::GamePlans(team).ThreeOnThreeUnit : 0;
}

// A goal, a penalty, a stoppage that penalised both sides, or a late
// faceoff: the game is saved so it can be resumed from here. `client`: the
// play was shown as an internet client's, also when the connection was lost
// while it was shown. That game is the host's, of the host's league: saved
// here it could be resumed and posted into this computer's league.
void SaveAtTellingMoments(bool client) {
  const engine::GameState& g = engine::Game();
  if (client) return;
  // The prefix test takes in every state whose name starts with FACEOFF. With whole seconds, 60
  // left on the clock counts as late and 61 does not.
  const bool lateFaceoff = g.IceState.rfind("FACEOFF", 0) == 0 && g.ClockSeconds < 61;
  if (!(g.PlayResult == "GOAL" || g.PlayResult == "PENALTY" || g.ScrumKind == 2 || lateFaceoff)) return;
  league::HaltedGameInput in;
  in.PendingAction = g.PendingAction;
  in.NoDisplay = g.NoDisplay;
  in.Period = g.Period;
  in.ClockSeconds = g.ClockSeconds;
  // The leading 0 fills the unused place, so that the goals are indexed by side, 1 and 2, as in
  // the engine.
  in.Goals = {0, static_cast<league::Integer>(g.Goals[1]), static_cast<league::Integer>(g.Goals[2])};
  league::SaveHaltedGame(in);
}

// The step sound of line n; none past the play's last line.
int SoundAt(int n) {
  // ShowPlayOnScreen also asks for lines n + 1 and n + 2, which near the end can lie outside the
  // table; the range test turns those into "no sound".
  const engine::GameState& g = engine::Game();
  return g.StepSound.InRange(n) ? g.StepSound[n] : 0;
}

// The host goes on, its screen still disabled, once the client has shown
// the play too; the client says so and stays disabled until the host's next
// play.
void TellPlayViewed(QvGamescreen& f) {
  const league::ProgramState& program = league::Program();
  // The host blocks here until the client has reported. The client must therefore send its report
  // on every way out of a shown play, including the early return in ShowPlayOnScreen.
  if (league::HostsInternetGame()) engine::AwaitPlayViewed();
  if (program.InternetClient == "Y") {
    f.SetEnabled(false);
    engine::SendPlayViewed();
  }
}

}  // namespace

void WritePanelHeader() {
  QvGamescreen& f = GameScreenForm();
  f.PbpHeader.SetCaption(PanelHeaderText());
  f.ExtraPbpHeader.SetCaption(league::Trim(f.ClockLabel.Caption()) + "   ");
  // Right-aligns the clock with the panel: its left edge is the panel's right edge less its own
  // width. The caption is set first so that the width read here belongs to the new text.
  f.ExtraPbpHeader.Move(f.PbpHeader.Left() + f.PlayByPlayPicture.Width() - f.ExtraPbpHeader.Width(), f.PbpHeader.Top());
}

void LayOutPanelLines() {
  QvGamescreen& f = GameScreenForm();
  const int size = PbpFontSizeOf(Setup().PbpFontSize);
  for (int k = 0; k <= kPbpRows; ++k) {
    ui::Label& l = f.PbpLabel[k];
    l.SetFontBold(Setup().PbpFontBold == 1);
    l.SetFontSize(size);
    // Read back from the label, not from the setting: a font size of 10 gives a height of 283.
    l.SetHeight(l.FontSize() * 28 + 3);
    l.SetWidth(f.PlayByPlayPicture.Width());
    // Each label hangs from the one above, overlapping it by 8, so the loop must run upwards from
    // 0. Label 0 keeps its own top and anchors the whole column.
    if (k > 0) l.SetTop(f.PbpLabel[k - 1].Top() + l.Height() - 8);
    ui::Label& mark = f.PbpIconLabel[k];
    mark.SetHeight(l.Height());
    mark.SetTop(l.Top());
    mark.SetLeft(std::max(0.0, f.PlayByPlayPicture.Width() - 1.1 * mark.Width()));
    mark.ZOrder(0);
  }
  const double row = std::max(1.0, f.PbpLabel[1].Height());
  // Takes two and a half header heights and one spare row off the box before dividing. With a box
  // of 6000, a header of 240 and rows of 283, (6000 - 600 - 283) / 283 is 18.08, so 18. The row is
  // kept at 1 or more to avoid a division by zero.
  const double fit = (f.PlayBoxPicture.Height() - 2.5 * f.PbpHeader.Height() - row) / row;
  View().PbpVisibleLines = std::clamp(static_cast<int>(std::floor(fit)), 0, 24);
}

void PlacePanelLine(int n) {
  engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  ViewState& v = View();
  if (engine::ShownGame().PbpLabelOffset < 0) engine::ShownGame().PbpLabelOffset = 0;
  int i = engine::ShownGame().PbpLabelOffset + n - 1;
  if (i > v.PbpVisibleLines) {
    // Copies from the top down, so each label is read before it is overwritten. The text and its
    // mark must move together, or a mark would end up beside another line.
    for (int k = 0; k < v.PbpVisibleLines; ++k) {
      ui::Label &to = f.PbpLabel[k], &from = f.PbpLabel[k + 1];
      to.SetForeColor(from.ForeColor());
      to.SetBackColor(from.BackColor());
      to.SetBackStyle(from.BackStyle());
      to.SetCaption(from.Caption());
      ui::Label &markTo = f.PbpIconLabel[k], &markFrom = f.PbpIconLabel[k + 1];
      markTo.SetForeColor(markFrom.ForeColor());
      markTo.SetBackColor(markFrom.BackColor());
      markTo.SetVisible(markFrom.Visible());
      markTo.SetCaption(markFrom.Caption());
    }
    i = v.PbpVisibleLines;
  }
  // Guards the label array itself; the scroll above limits the line only to what fits in the
  // panel.
  i = std::clamp(i, 0, kPbpRows);
  v.LastPbpLabel = i;
  ui::Label& mark = f.PbpIconLabel[i];
  const LineMark m = LineMarkOf(g.SlotFlagC[n]);
  mark.SetVisible(m.Shown);
  if (m.Shown) {
    mark.SetCaption(m.Caption);
    if (m.BackColor >= 0) mark.SetBackColor(m.BackColor);
    mark.SetForeColor(m.ForeColor);
  }
  ui::PictureBox& penalty = f.PenaltyCalledPicture;
  if (g.SlotFlagC[n] == 1) {
    if (Horizontal())
      penalty.Move(f.IcePicture.Left() + (f.IcePicture.Width() - penalty.Width()) / 2,
                   f.IcePicture.Top() + f.IcePicture.Height() - penalty.Height() - 80);
    else
      penalty.Move(f.PlayCallLabel.Left(), f.PlayCallLabel.Top() - penalty.Height());
    penalty.SetVisible(true);
    penalty.Refresh();
  }
  // An awarded penalty shot keeps the picture up until it is taken.
  if (g.IceState != "PENALTY-SHOT" && engine::ShownGame().PbpLabelOffset <= 1) penalty.SetVisible(false);
  ui::Label& line = f.PbpLabel[i];
  // Black on white stands for "no team colours" and is what the background test below looks for.
  // Side 1 takes its team's road colours and side 2 the home colours.
  long fore = kBlack, back = kWhite;
  const int side = g.PlayTextSide[n];
  if (Setup().TeamColorsOnPbp == 1 && (side == 1 || side == 2)) {
    if (const league::TeamRecord* t = TeamOf(side)) {
      fore = side == 1 ? t->RoadForeColor : t->HomeForeColor;
      back = side == 1 ? t->RoadBackColor : t->HomeBackColor;
    }
  }
  line.SetForeColor(fore);
  line.SetBackColor(back);
  // A line in team colours stands on its team's back colour, not on the panel.
  line.SetBackStyle(fore != kBlack || back != kWhite ? ui::vbOpaque : ui::vbTransparent);
  std::string text = g.PlayText[n].substr(0, 75);
  // For a line of blanks find_last_not_of returns npos, which wraps to 0 when 1 is added, so the
  // whole text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  line.SetCaption(" " + text);
  line.SetVisible(true);
}

// The word's background is green for a goal and white otherwise, and PlayFlagF then overrides
// either with red. A play without a result word leaves the label blank.
void ShowResultWord() {
  engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  const std::string word = ResultWordOf(g.PlayResult, g.ActorName);
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 6; ++k) {
      const int slot = g.OnIce(k, side);
      // Raises PlayFlagF when a player on the ice at either side carries the flag that puts "NS!"
      // before a name on the upright rink. The flag is only raised here, not cleared.
      if (slot >= 1 && slot <= 51 && g.PlayerGameFlagB(side, slot) == 1) g.PlayFlagF = 1;
    }
  f.PbpStatLabel.SetCaption("");
  if (!word.empty()) {
    f.PbpStatLabel.SetCaption(" " + word + " ");
    f.PbpStatLabel.SetBackColor(g.PlayResult == "GOAL" ? kGreen : kWhite);
    if (g.PlayFlagF == 1) f.PbpStatLabel.SetBackColor(kRed);
    f.PbpStatLabel.SetVisible(true);
  }
  f.PlayerReturnLabel.SetCaption("");
  f.PlayerReturnLabel.SetTop(std::max(0.0, f.PlayByPlayPicture.Height() - f.PlayerReturnLabel.Height() - 10));
  const std::string notice = league::Trim(g.ReturnNotice);
  if (!notice.empty()) {
    f.PlayerReturnLabel.SetCaption(" " + notice + " ");
    f.PlayerReturnLabel.SetVisible(true);
  }
}

// Covers positions 1 to 5 and leaves the goalie's marker alone. Any side other than 1 or 2 is
// ignored, so a line without a side can be passed in.
void LabelLineSide(int side) {
  if (side != 1 && side != 2) return;
  engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  for (int k = 1; k <= 5; ++k) {
    const int slot = SlotAt(side, k);
    if (slot < 1 || slot > 51) continue;
    if (f.TeamGrid.Exists(side)) {
      ui::Grid& grid = f.TeamGrid[side];
      // Row k and column 2 must exist before they are written; a grid still being filled may be
      // smaller.
      if (grid.Rows() > k && grid.Cols() > 2) {
        grid.SetTextMatrix(k, 1, teams::Slots().GamePlayers(side, slot).ShortName.str());
        const int energy = g.Energy(side, slot);
        grid.SetTextMatrix(k, 2, engine::TiredEnergyText(energy));
      }
    }
    // Six markers to a side: position 3 of side 2 is marker 9.
    f.oLab[(side - 1) * 6 + k].SetCaption(MarkerCaption(side, k, slot));
  }
}

// Sets each photo beside its marker and keeps it on the rink. Where a photo has to be pulled in
// from the edge, the marker is moved too, so the two stay next to each other. It must run after
// the markers have been placed.
void LabelBothSides() {
  QvGamescreen& f = GameScreenForm();
  const ViewState& v = View();
  const double pw = v.MarkerPhotoSize, ph = v.MarkerPhotoSizeLarge;
  const double iceW = f.IcePicture.Width(), iceH = f.IcePicture.Height();
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 5; ++k) {
      const int marker = (side - 1) * 6 + k;
      const int slot = SlotAt(side, k);
      ui::Label& m = f.oLab[marker];
      if (slot >= 1 && slot <= 51) m.SetCaption(MarkerCaption(side, k, slot));
      ui::Image& photo = f.OlabImage[marker];
      double x = 0, y = m.Top() + m.Height() / 2 - ph / 2;
      if (Horizontal()) {
        // Across, side 1 has its photos left of the marker and side 2 right of it, so the two
        // sides' photos face outwards.
        x = side == 1 ? m.Left() - pw : m.Left() + m.Width();
        if (y < 40) y = 40;
        if (y + 40 + photo.Height() > iceH) y = iceH - photo.Height() - 40;
        // A marker at 500 with a photo 600 wide would put the photo at -100; the photo goes to 40
        // and the marker to 640.
        if (x < 40) {
          x = 40;
          m.SetLeft(pw + x);
        }
        // On a rink 10000 wide with a 600 photo and a 500 marker, the photo stops at 9360 and the
        // marker goes to 8820. MarkerWidth has to be current for this; ShowZoneFormation sets it
        // for the rink across.
        if (x + pw + 40 > iceW) {
          x = iceW - 40 - pw;
          m.SetLeft(x - v.MarkerWidth - 40);
        }
      } else {
        x = m.Left() - pw;
        if (x < 40) {
          x = 40;
          m.SetLeft(pw + x);
        }
        // The bottom limit is applied first, so the top limit wins when the photo cannot meet
        // both.
        if (y + ph > f.Height() - 40) y = f.Height() - ph - 40;
        if (y < 40) y = 40;
      }
      photo.Move(std::round(x), std::round(y));
    }
}

void ShowZoneFormation(int n) {
  engine::GameState& g = engine::Game();
  ViewState& v = View();
  // A rush keeps the markers it already has; no zone formation is drawn over it.
  if (g.IceState == "RUSH") return;
  const std::string zone = g.PbpSideCodes[n];
  if (zone == v.LastDrawnZone) return;
  QvGamescreen& f = GameScreenForm();
  const bool vertical = !Horizontal();
  // The upright rink starts from nothing shown, and the visibility loop below brings back just the
  // markers of this formation. Across, markers that are already visible stay so.
  if (vertical)
    for (int k = 1; k <= kMarkers; ++k) {
      f.oLab[k].SetVisible(false);
      f.OlabShape[k].SetVisible(false);
      f.OlabImage[k].SetVisible(false);
    }
  // Marker 1 lends its size to the whole calculation.
  const RinkMetrics m{f.IcePicture.Width(), f.IcePicture.Height(), f.oLab[1].Width(), f.oLab[1].Height()};
  const int puck = g.PuckSide;
  if (!vertical) {
    v.MarkerWidth = static_cast<int>(std::round(m.LW));
    for (int side = 1; side <= 2; ++side) {
      ui::Label& goalie = f.oLab[6 * side];
      // A side with its goalie pulled has marker 6 or 12 used for the extra skater, who is put at
      // mid-ice near the top instead of in the goal.
      if (g.PlaySideTable[side] == 1)
        goalie.Move(0.5 * m.W, 0.15 * m.H);
      else
        goalie.Move(v.GoalieMarkerLeft[side], v.GoalieMarkerTop[side]);
    }
  } else if (puck == 1 || puck == 2) {
    // The upright rink shows one end at a time: side 1's puck lines the image's bottom edge up
    // with the picture's, and side 2's lines up the top edges.
    f.IceImage.SetTop(puck == 1 ? m.H - f.IceImage.Height() : 0);
  }
  for (const MarkerMove& mv : ZoneFormationMoves(puck, zone, vertical, m, v.NameLabelMode, g.PlaySideTable))
    f.oLab[mv.Marker].Move(mv.Left, mv.Top);
  if (!vertical && (puck == 1 || puck == 2))
    for (int k : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11}) {
      ui::Label& l = f.oLab[k];
      // The differences of two draws shift a marker either way. Drawing in separate statements
      // fixes the order of the draws, which C++ would not promise for operands of one expression.
      const double r1 = ScreenDraw(), r2 = ScreenDraw();
      const double r3 = ScreenDraw(), r4 = ScreenDraw();
      l.Move(l.Left() + (r1 - r2) * 3 * m.LH, l.Top() + (r3 - r4) * 3 * m.LH);
    }
  engine::SideInts three{};
  for (int side = 1; side <= 2; ++side) three[side] = ThreeOnThreeFormation(side);
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 6; ++p)
      if (ShownInFormation(side, p, puck, g.ShownSkaterCount, three)) f.oLab[(side - 1) * 6 + p].SetVisible(true);
  // Runs after the loop above so that it has the last word: upright, just the goalie at the end in
  // view is shown, marker 6 when side 2 has the puck and 12 when side 1 has it.
  if (vertical && (puck == 1 || puck == 2)) {
    f.oLab[6].SetVisible(puck == 2);
    f.oLab[12].SetVisible(puck == 1);
  }
  f.PuckShape.Move(-999, -999);
  f.LineChangePendingLabel.SetVisible(false);
  LabelLineSide(g.SideValueB[n]);
  // A pending action leaves before the zone is remembered, so the next formation line draws again
  // even in the same zone. It also skips the pause.
  if (g.PendingAction != "NONE") return;
  LabelBothSides();
  ColorIceMarkers();
  v.LastDrawnZone = zone;
  f.SetMousePointer(ui::vbHourglass);
  ui::Sleep(ZoneFormationPauseMs(zone, Setup().PbpPause));
  ui::DoEvents();
}

bool AwaitStartingLineupsPutAway() {
  if (!GameScreenExists()) return false;
  QvGamescreen& f = GameScreenForm();
  const auto& control = league::Program().SideControl;
  // False means that nothing was waited for: a side is not computer-run, or no lineups are
  // showing.
  if (control[1] != "C" || control[2] != "C" || !f.StartingLineupPicture.Visible()) return false;
  // A closed screen ends the wait.
  ui::RunEventsUntil([&f] { return !GameScreenExists() || !f.Visible() || !f.StartingLineupPicture.Visible(); });
  // Asked again because the wait also ends when the screen goes away, and the form must not be
  // touched then. The caller gets true in that case too, so it has to check the screen for itself.
  if (GameScreenExists()) f.StartingLineupPicture.SetVisible(false);
  return true;
}

// The order matters throughout: disable, show the lines, report to the other computer, enable, and
// save last. Whatever is hidden or switched off at the start has its counterpart after the loop.
void ShowPlayOnScreen() {
  engine::GameState& g = engine::Game();
  league::ProgramState& program = league::Program();
  ViewState& v = View();
  if (!GameScreenExists()) return;
  QvGamescreen& f = GameScreenForm();
  const bool bothComputer = program.SideControl[1] == "C" && program.SideControl[2] == "C";
  // An empty zone differs from every zone code, so the play's first formation line is drawn even
  // in the zone where the last play ended.
  v.LastDrawnZone.clear();
  // The lines' waits let a lost connection clear the roles mid-play.
  const bool client = program.InternetClient == "Y";
  f.SetEnabled(false);
  f.PlayCallFrame.SetVisible(false);

  v.PauseWasVisible = f.PauseCommand.Visible();
  f.PauseCommand.SetVisible(false);
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &f.TurnoverIcon, &f.LineupMouseOverPicture, &f.RushPlayCallPicture, &f.ShooterPlayCallPicture,
           &f.OffensePlayCallPicture, &f.BalancedPlayCallPicture, &f.PowerPlayPlayCallPicture,
           &f.ShortHandPlayCallPicture, &f.ShootOutPlayCallPicture, &f.PenaltyShotPlayCallPicture,
           &f.EmptyNetPlayCallPicture, &f.PlayPotentialLabel})
    c->SetVisible(false);
  f.ControlShape.SetFillColor(kRed);
  f.PlayCallLabel.SetBackColor(kBlack);
  f.PlayCallLabel.SetForeColor(kWhite);
  f.PlayCallLabel.SetCaption("***  Play-By-Play  ***");
  f.HidePicture.SetVisible(true);

  WritePanelHeader();
  // A nonzero offset means that this play continues below the last one, so the old lines must stay
  // up.
  if (engine::ShownGame().PbpLabelOffset == 0)
    for (int k = 0; k <= kPbpRows; ++k) {
      f.PbpLabel[k].SetVisible(false);
      f.PbpIconLabel[k].SetVisible(false);
    }
  f.PbpStatLabel.SetVisible(false);
  f.PlayerReturnLabel.SetVisible(false);
  f.PbpStatLabel.SetCaption("");

  // Comes before the short-line option below, which overwrites PlayText in place.
  AppendPbpLog();
  f.SetMousePointer(ui::vbHourglass);
  f.KeyPressTimer.SetEnabled(false);
  engine::ShownGame().KeyWaiting = 0;
  ui::Sleep(300);
  LayOutPanelLines();

  if (Setup().PbpOption == 1) {
    const int count = std::min(ShortLineCount(), 100);
    for (int k = 1; k <= count; ++k) g.PlayText[k] = ShortLine(k);
    g.PlayTextCount = count;
  }
  // With the flags at 0, a shootout line neither brings up the penalty picture nor lights the goal
  // lamp.
  if (g.IceState == "SHOOTOUT") g.SlotFlagC.Fill(0);

  // Keeps the loop within 100 lines. With 0 lines the loop is skipped, but the screen is still
  // handed back below.
  const int count = std::clamp(g.PlayTextCount, 0, 100);
  for (int n = 1; n <= count; ++n) {
    ShowMalfunctionCue(n, count);
    const bool formationLine = g.SideValueB[n] > 0;
    if (formationLine) {
      // Any code but "N" or "D" becomes "O" before it is compared with the last zone, so different
      // codes for the same zone do not cause a redraw.
      if (g.PbpSideCodes[n] != "N" && g.PbpSideCodes[n] != "D") g.PbpSideCodes[n] = "O";
      f.LineChangePendingLabel.SetVisible(false);
      const int puck = g.PuckSide, other = g.OtherSide;
      // ShowZoneFormation reads the side from PuckSide, so the line's side is lent to it and the
      // real values are put back right after. Without that, a line about side 2 would leave side 2
      // with the puck.
      g.PuckSide = g.SideValueB[n];
      g.OtherSide = g.PuckSide == 1 ? 2 : 1;
      ShowZoneFormation(n);
      g.PuckSide = puck;
      g.OtherSide = other;
    }
    PlacePanelLine(n);
    if (Horizontal() && Setup().TurnoverIcon == 1 && !engine::ShownGame().PbpLineKinds[n].empty()) {
      static const std::pair<const char*, const char*> banners[] = {
          {"T", "  Takeaway!  "}, {"G", "  Giveaway!  "}, {"H", "  Hit!  "}, {"S", "  Great Save!  "}};
      for (const auto& [kind, caption] : banners)
        if (engine::ShownGame().PbpLineKinds[n] == kind) f.TurnoverIcon.SetCaption(caption);
      const int without = g.PlayFlagE == 2 ? 2 : 1;
      f.TurnoverIcon.SetForeColor(f.TeamLabel[without].ForeColor());
      f.TurnoverIcon.SetBackColor(f.TeamLabel[without].BackColor());
      f.TurnoverIcon.Move(std::round((f.IceImage.Width() - f.TurnoverIcon.Width()) / 2),
                          std::round((f.IceImage.Height() - f.TurnoverIcon.Height()) / 2));
      // Stays up over the lines that follow; it is hidden a second after the screen has been
      // handed back.
      f.TurnoverIcon.SetVisible(true);
    }
    if (Horizontal() && Setup().FightDisplay == 1 && g.PlayerTableB(1, n) > 0 && g.PlayerTableB(2, n) > 0)
      AnimateFight(n);
    // The clock stops on the period's end and on the one-minute warning as
    // their lines are shown, whatever the clock reads after the play.
    if (g.PlayTextClockOut[n] == 1) {
      f.ClockLabel.SetCaption("0.00");
      f.ClockLabel.Refresh();
    }
    if (g.OneMinuteLine[n] == 1) {
      f.ClockLabel.SetCaption("1.00");
      f.ClockLabel.Refresh();
    }
    f.ExtraPbpHeader.SetCaption(f.ClockLabel.Caption());
    f.ReplayList.AddItem(f.PbpLabel[v.LastPbpLabel].Caption());
    if (n >= 2 && g.SlotFlagC[n - 1] == 99) {
      f.GoalLamp.Move(0, 0, f.IcePicture.Width(), f.IcePicture.Height());
      f.GoalLamp.SetBorderWidth(7);
      f.GoalLamp.SetBorderColor(kRed);
      f.GoalLamp.SetVisible(true);
      f.RoundLampShape.SetVisible(true);
      if (Horizontal() && Setup().GoalCelebration == 1 && g.PlayResult == "GOAL") AnimateGoalCelebration();
    }
    // The sound routines take no line number, so the line is passed to them through StepIndex. It
    // is set again before the crowd's reaction, because the video step runs in between.
    View().StepIndex = n;
    // Zeroed in the table itself, so the later SoundAt checks see a silent line as well.
    if (g.StepSound[n] == 2 && Setup().MuteWhistle == 1) g.StepSound[n] = 0;
    // The shot video plays a step's own sound as the puck leaves the stick.
    const bool videoSounds = engine::StepRecordedAt(n) && ShotVideoOn();
    if (g.StepSound[n] >= 1 && !videoSounds &&
        (AllSounds() || (Setup().GoalSoundEffectsOnly == 1 && g.StepSound[n] == 99)))
      PlaySoundEffect();
    if (!ShowVideoStepLine(n)) {
      // The window was closed at the shot prompt; the close saved the game.
      // The host is not left waiting for this play.
      if (program.InternetClient == "Y") engine::SendPlayViewed();
      // Everything below writes to the form, so the play must end here once its window has been
      // closed.
      return;
    }
    if (AllSounds() && g.CrowdCode[n] > 0) {
      View().StepIndex = n;
      PlayCrowdReaction();
    }
    // A command given during the lines (a zoom) lets the video step stand a
    // while before the play runs on.
    if (engine::StepRecordedAt(n) && ShotVideoOn() && g.PendingAction != "NONE" &&
        (!AllSounds() || (SoundAt(n) == 0 && SoundAt(n + 1) == 0 && SoundAt(n + 2) == 0))) {
      // A VideoPause of 4 gives 600 milliseconds.
      ui::Sleep(static_cast<int>(std::lround(Setup().VideoPause * 0.15 * 1000)));
      ui::DoEvents();
    }
    ui::Sleep(LinePauseMs(Setup().PbpSpeed, AllSounds()));
    ui::DoEvents();
    SpeakShownLine(n);
    if (Horizontal() && Setup().FaceoffDisplays == 1 && g.FaceoffCueLines[n] == 1) AnimateFaceoff(n);
  }
  if (Horizontal() && Setup().FightDisplay == 1 && g.PlayWordC == 1) AnimateFight(count + 1);
  // These tables belong to one play; left filled, the next play would repeat this one's banners
  // and faceoffs.
  engine::ShownGame().PbpLineKinds.Fill("");
  engine::ShownGame().PbpLineValues.Fill(0);
  g.FaceoffCueLines.Fill(0);
  g.FaceoffCueSides.Fill(0);
  OfferGoaliePenaltyServer();

  if (!AllSounds() && Setup().GoalSoundEffectsOnly == 0) {
    // Divided by 3.0 to keep the fraction: a PbpPause of 5 gives 1667 milliseconds, not 1000.
    ui::Sleep(static_cast<int>(std::lround(Setup().PbpPause / 3.0 * 1000)));
    ui::DoEvents();
  }
  f.SetMousePointer(ui::vbDefault);
  ShowResultWord();
  // In an internet game the cover stays up on both computers.
  if (!league::HostsInternetGame() && program.InternetClient != "Y") f.HidePicture.SetVisible(false);
  if (bothComputer && Setup().InstantPlay == 1 && league::RandomInt(3) == 1) f.Refresh();
  if (g.GameOver == "Y") {
    // An overtime winner ends the game on its own play, with no redraw
    // after it: the cover shows the final score, not the one before.
    ShowFinalTeamLabels();
    f.HidePicture.SetVisible(true);
    f.HidePicture.Refresh();
    if (program.InternetClient == "Y") {
      f.ControlShape.SetFillColor(kRed);
      f.ControlShape.Refresh();
    }
  }
  f.ReplayList.AddItem(std::string(100, '-'));
  SpeakPlayCalls();

  // If the last line went into label 7, the offset becomes 8 and the next play's first line takes
  // label 8. Without scrolling, the next play starts again at label 0.
  engine::ShownGame().PbpLabelOffset = Setup().ScrollingPbp == 1 ? v.LastPbpLabel + 1 : 0;
  // Sent before the lamp's pause and the penalty animation, so the other computer does not wait
  // for those.
  TellPlayViewed(f);
  if (f.GoalLamp.Visible()) {
    ui::Sleep(1500);
    ui::DoEvents();
  }
  f.GoalLamp.SetVisible(false);
  f.RoundLampShape.SetVisible(false);
  if (Horizontal() && Setup().PenaltyGuysLeavingIce == 1 && g.PlayResult == "PENALTY") AnimatePenalty();

  // The form is still disabled here: a refused focus is no fault.
  if (g.GameOver != "Y") {
    try {
      f.SetFocus();
    } catch (const ui::ControlError&) {
    }
  }
  // Reads the role afresh: a client stays disabled until the host's next play, but one whose
  // connection was lost during the lines gets its screen back.
  if (program.InternetClient != "Y") f.SetEnabled(true);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&f.ScoreboardPicture, &f.IcePicture, &f.PlayBoxPicture,
                                                            &f.LineupTab, &f.LineChangeFrame})
    c->SetEnabled(true);
  for (ui::Menu* m : {&f.VisitorMenu, &f.HomeMenu, &f.BoxMenu, &f.PLAYBYPLAYMENU, &f.SummaryMenu}) m->SetEnabled(true);
  f.KeyPressTimer.SetEnabled(true);
  f.PlayCallFrame.SetVisible(true);
  if (f.TurnoverIcon.Visible()) {
    ui::Sleep(1000);
    f.TurnoverIcon.SetVisible(false);
  }
  // Still inside the play: the recap's "Continue" only lets the game go on.
  // The play's commands come back once it is put away.
  ShowPeriodRecapIfDue();
  // Restores what was found at the start; a pending action then shows the button whatever it was
  // before.
  f.PauseCommand.SetVisible(v.PauseWasVisible);
  if (g.PendingAction != "NONE") {
    if (bothComputer && Setup().InstantPlay == 1) {
      f.PauseCommand.SetBackColor(kRed);
      f.PauseCommand.SetCaption("Pause");
    }
    f.PauseCommand.SetVisible(true);
    f.PauseCommand.Refresh();
  }
  // Passes the role as it was at the start, since by now a lost connection may have cleared it.
  SaveAtTellingMoments(client);
}

}  // namespace gamescreen
