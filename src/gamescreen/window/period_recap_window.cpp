/*
 * Shows the score and one period's figures in a modal window, and decides whether that window is
 * due. A pending mark in the game state is used up after a play, and if the conditions hold a
 * window is built on the stack and shown. The constructor only lays out the controls; sizing waits
 * for the load, and the texts are filled in on activation from the game state and the game screen.
 * Title and figures take their period from separate functions, because play can run past the last
 * recorded period. A file-level pointer to the open window stops a nested play from opening
 * another.
 */
#include "gamescreen/window/period_recap_window.h"

#include <algorithm>

#include "engine/game_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "ui/host.h"

namespace gamescreen {

namespace {

constexpr int kLastRecordedPeriod = 20;

// A side or period outside the table reads as "0" rather than being looked up.
std::string Figure(const engine::PeriodInts& table, int side, int period) {
  return std::to_string(table.InRange(side, period) ? table(side, period) : 0);
}

}  // namespace

// With the clock already at 4, the period just played is 3; if the game ended in period 4, current
// is true and the answer stays 4. A clock still at 1 would give 0 and is raised to 1.
int RecapTitlePeriod(int period, bool current) {
  const int p = current ? period : period - 1;
  return std::max(p, 1);
}

// Only the figures are capped: when period 21 has just ended the title function still returns 21,
// but the tables are read at 20.
int RecapFigurePeriod(int period, bool current) {
  return std::clamp(RecapTitlePeriod(period, current), 1, kLastRecordedPeriod);
}

std::string RecapTitle(int period, bool shootout) {
  if (shootout) return "Overtime Stats";
  // The empty first entry lets the period serve directly as the index.
  static const char* const kOrdinals[] = {"", "1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th"};
  return std::string(period >= 1 && period <= 9 ? kOrdinals[period] : "") + " Period Stats";
}

QvPeriodRecap::QvPeriodRecap() : Form("QvPeriodRecap") {
  SetCaption("Period Recap");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 7320, 4530);
  PeriodRecapPicture.Move(0, 0, 7080, 3960);
  PeriodRecapPicture.SetBackColor(ui::RGB(0, 0, 64));
  PeridoRecapLabelQuarter.Move(120, 90, 6840, 360);
  PeridoRecapLabelQuarter.SetAlignment(ui::vbCenter);
  PeridoRecapLabelQuarter.SetFontSize(12);
  PeridoRecapLabelQuarter.SetFontBold(true);
  PeridoRecapLabelQuarter.SetBackStyle(ui::vbTransparent);
  PeridoRecapLabelQuarter.SetForeColor(ui::vbWhite);
  for (int side = 1; side <= 2; ++side) {
    const double left = side == 1 ? 120 : 4860;
    RecapTeamImage.Add(side).Move(left + 480, 540, 1140, 840);
    RecapTeamImage[side].SetStretch(true);
    RecapTeamImage[side].SetVisible(false);
    ui::Label& team = RecapTeamLabel.Add(side);
    team.Move(left, 1440, 2100, 300);
    team.SetAlignment(ui::vbCenter);
    team.SetFontBold(true);
    ui::Label& score = RecapScoreLabel.Add(side);
    score.Move(side == 1 ? 2340 : 4140, 720, 600, 480);
    score.SetAlignment(ui::vbCenter);
    score.SetFontSize(16);
    score.SetFontBold(true);
    score.SetBackStyle(ui::vbTransparent);
    score.SetForeColor(ui::vbWhite);
  }
  for (int row = 0; row <= 4; ++row) {
    // Rows are 330 apart, so the fifth starts at 3180 and ends at 3465, just above the button at
    // 3480.
    const double top = 1860 + 330 * row;
    ui::Label& head = RecapHeaderLabel.Add(row);
    head.Move(2280, top, 2520, 285);
    head.SetAlignment(ui::vbCenter);
    head.SetBackStyle(ui::vbTransparent);
    head.SetForeColor(ui::RGB(255, 255, 160));
    for (int side = 1; side <= 2; ++side) {
      // Two labels a row, visitors on the even index: row 2 holds 4 and 5. Form_Activate writes by
      // the same numbering, so both must change together.
      ui::Label& stat = StatLabel.Add(2 * row + side - 1);
      stat.Move(side == 1 ? 630 : 5370, top, 1080, 285);  // under the team's name
      stat.SetAlignment(ui::vbCenter);
      stat.SetBackStyle(ui::vbTransparent);
      stat.SetForeColor(ui::vbWhite);
      stat.SetFontBold(true);
    }
  }
  HidePeriodRecapPictureCommand.SetCaption("Continue");
  HidePeriodRecapPictureCommand.Move(2940, 3480, 1200, 375);
  HidePeriodRecapPictureCommand.SetDefault(true);
  HidePeriodRecapPictureCommand.Click = [this] { HidePeriodRecapPictureCommand_Click(); };
}

void QvPeriodRecap::Form_Load() {
  SetPicture(GameScreenLinks().Icon);
  // The designed size has to be recorded before the window is resized below, as the controls are
  // scaled against it.
  ReSize1.Record(ClientWidth(), ClientHeight(), {});
  double screenWidth = 0, screenHeight = 0;
  // If the screen cannot be measured, or the measure is too small to be plausible, the designed
  // size stays.
  if (!ui::TheHost().ScreenSize(screenWidth, screenHeight) || screenWidth <= 1000 || screenHeight <= 500) return;
  const double height = 0.3 * screenHeight;
  // The width goes first, while Width() and Height() still hold the designed shape. On a screen
  // 15000 high the height is 4500 and the width about 7272; with the height set first, the ratio
  // would cancel out and the width stay at 7320.
  SetWidth(height * Width() / Height());  // each raises the resize
  SetHeight(height);
}

void QvPeriodRecap::Form_Resize() { ReSize1.Apply(*this); }

void QvPeriodRecap::Form_Activate() {
  const engine::GameState& g = engine::Game();
  // Blanks all ten labels; the last row has no heading and gets no figures, so its two stay empty.
  for (int k = 0; k <= 9; ++k) StatLabel[k].SetCaption("");
  static const char* const kHeadings[] = {"SHOTS", "SCORING CHANCES", "BLOCKED SHOTS", "POWER PLAYS", ""};
  for (int row = 0; row <= 4; ++row) RecapHeaderLabel[row].SetCaption(kHeadings[row]);
  const bool over = g.GameOver == "Y";
  const bool shootout = g.IceState == "SHOOTOUT";
  // Before a shootout the clock has not moved on: the period just played
  // is the current one (the last overtime, or the last of regulation).
  const bool current = over || shootout;
  PeridoRecapLabelQuarter.SetCaption(RecapTitle(RecapTitlePeriod(g.Period, current), shootout));
  const league::ProgramState& p = league::Program();
  for (int side = 1; side <= 2; ++side) {
    const int team = p.GameTeam[static_cast<std::size_t>(side)];
    // A number that is no team gives a blank name instead of a lookup.
    const std::string nickname =
        league::IsTeamNumber(team) ? league::Trim(league::Teams().LeagueTeams[team].Nickname.str()) : "";
    ui::Label& label = RecapTeamLabel[side];
    label.SetCaption(" " + nickname + " ");
    ui::Image& logo = RecapTeamImage[side];
    // The teams look as they do on the game screen at this moment.
    if (GameScreenExists()) {
      const QvGamescreen& screen = GameScreenForm();
      label.SetForeColor(screen.TeamLabel[side].ForeColor());
      label.SetBackColor(screen.TeamLabel[side].BackColor());
      logo.SetPicture(screen.TeamImage[side].Picture());
      logo.SetVisible(screen.TeamImage[side].Visible());
    } else {
      logo.SetVisible(false);
    }
    // These are the goals of the whole game, unlike the figures below, which cover one period.
    RecapScoreLabel[side].SetCaption(std::to_string(g.Goals[side]));
  }
  const int period = RecapFigurePeriod(g.Period, current);
  for (int side = 1; side <= 2; ++side) {
    const int k = side - 1;
    StatLabel[k].SetCaption(Figure(g.PeriodShots, side, period));
    StatLabel[2 + k].SetCaption(Figure(g.GoalieStatC, side, period));
    StatLabel[4 + k].SetCaption(Figure(g.SideTableD, side, period));
    // Two counts share this label, joined by a hyphen: 1 and 3 read "1-3".
    StatLabel[6 + k].SetCaption(Figure(g.PowerPlayGoalsByPeriod, side, period) + "-" +
                                Figure(g.GoalieStatA, side, period));
  }
}

// Hiding the window ends its modal wait, and so lets ShowPeriodRecap return.
void QvPeriodRecap::HidePeriodRecapPictureCommand_Click() { Hide(); }

namespace {

// The recap on screen, if one is: a play shown from inside its wait opens
// no second one.
const QvPeriodRecap* shownRecap = nullptr;

}  // namespace

void ShowPeriodRecap() {
  QvPeriodRecap window;
  // The window is a local, so the pointer must not outlive this call. The earlier value is put
  // back on the normal path and also when Show throws, before the exception goes on.
  const QvPeriodRecap* outer = shownRecap;
  shownRecap = &window;
  try {
    window.Show(ui::vbModal);
  } catch (...) {
    shownRecap = outer;
    throw;
  }
  shownRecap = outer;
}

void ShowPeriodRecapIfDue() {
  engine::GameState& g = engine::Game();
  const bool due = g.PeriodRecapPending == 1;
  // Cleared before the tests and before the modal wait: a recap that is turned down does not pop
  // up after a later play, and a play run during the wait does not find the same request again.
  g.PeriodRecapPending = 0;
  if (!due || !GameScreenExists() || !GameScreenForm().Visible()) return;
  if (shownRecap != nullptr && shownRecap->Visible()) return;
  if (league::Settings().ProgramSetup.DisplayPeriodRecaps == 1) ShowPeriodRecap();
}

}  // namespace gamescreen
