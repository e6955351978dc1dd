/*
 * Shows one scheduled game in a modal dialog and reports whether the user wants to play it now.
 * The constructor lays out the controls, and Form_Activate fills them from the schedule record of
 * SelectedGame. The answer goes back through PreviewPlayChoice in the program state, because the
 * window is a local object that is gone once ShowUpcomingGamePreview returns. The background and
 * the date text come from the hooks in PreviewLinks(), which have to be set before the window
 * opens.
 */
#include "gamescreen/window/upcoming_game_preview.h"

#include "gamescreen/media_files.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"

namespace gamescreen {

PreviewHooks& PreviewLinks() {
  static PreviewHooks hooks;
  return hooks;
}

// Wins 30, losses 20, ties 3 and overtime losses 5 give "30-20-5" with overtimeLosses set and
// "30-20-3" without. The test for a played game adds up all four counts, whichever of the last two
// is printed.
std::string PreviewTeamText(const league::TeamRecord& t, bool exhibition, bool overtimeLosses) {
  std::string text = league::Trim(t.City.str());
  if (exhibition || t.Wins + t.Losses + t.Ties + t.OvertimeLosses <= 0) return text;
  return text + " " + std::to_string(t.Wins) + "-" + std::to_string(t.Losses) + "-" +
         std::to_string(overtimeLosses ? t.OvertimeLosses : t.Ties);
}

QvUpcomingGamePreview::QvUpcomingGamePreview() : Form("QvUpcomingGamePreview") {
  SetCaption("Game Preview");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 7920, 4560);
  SetBackColor(ui::RGB(0, 0, 64));
  // Side 1 spans 240 to 3480 and side 2 spans 4320 to 7560; the "at" label fills the 840 between
  // them. A logo of 1560 set in by 840 is centred over its 3240 wide team label.
  for (int side = 1; side <= 2; ++side) {
    const double left = side == 1 ? 240 : 4320;
    ui::Image& logo = TeamImage.Add(side);
    logo.Move(left + 840, 240, 1560, 1200);
    logo.SetStretch(true);
    logo.SetVisible(false);
    ui::Label& team = TeamLabel.Add(side);
    team.Move(left, 1560, 3240, 360);
    team.SetAlignment(ui::vbCenter);
    team.SetFontSize(10);
    team.SetFontBold(true);
  }
  VersusLabel.SetCaption("at");
  VersusLabel.Move(3480, 1590, 840, 300);
  VersusLabel.SetAlignment(ui::vbCenter);
  VersusLabel.SetBackStyle(ui::vbTransparent);
  VersusLabel.SetForeColor(ui::vbWhite);
  for (ui::Label* l : {&ArenaLabel, &GameDateLabel}) {
    l->SetAlignment(ui::vbCenter);
    l->SetBackStyle(ui::vbTransparent);
    l->SetForeColor(ui::vbWhite);
    l->SetFontSize(10);
  }
  ArenaLabel.Move(240, 2220, 7320, 330);
  GameDateLabel.Move(240, 2640, 7320, 330);
  PlayNowCommand.SetCaption("Play Now!");
  PlayNowCommand.Move(2280, 3360, 1560, 420);
  PlayNowCommand.SetDefault(true);
  OKCommand.SetCaption("Cancel");
  OKCommand.Move(4080, 3360, 1560, 420);
  OKCommand.SetCancel(true);
  PlayNowCommand.Click = [this] { PlayNowCommand_Click(); };
  OKCommand.Click = [this] { OKCommand_Click(); };
}

void QvUpcomingGamePreview::Form_Load() {
  // The background is only decoration.
  SetPicture(PreviewLinks().Background);
  for (int side = 1; side <= 2; ++side) TeamLabel[side].SetCaption("");
}

void QvUpcomingGamePreview::Form_Activate() {
  league::ProgramState& p = league::Program();
  const league::ScheduleState& schedule = league::ScheduleTables();
  // The number indexes the schedule just below, where games count from 1, so it is checked here as
  // well as in ShowUpcomingGamePreview.
  if (p.SelectedGame < 1 || p.SelectedGame > schedule.ScheduleCount) {
    p.PreviewPlayChoice = 0;
    Hide();
    return;
  }
  p.PreviewPlayChoice = 0;
  const league::GameRecord& game = schedule.Schedule[p.SelectedGame];
  const bool exhibition = p.GameType == "E";
  const bool overtimeLosses = league::Rules().OvertimeLossRule == 1;
  for (int side = 1; side <= 2; ++side) {
    const int team = game.Team[side];
    ui::Label& label = TeamLabel[side];
    // A side without a valid team number stays blank; the number must not reach LeagueTeams.
    if (!league::IsTeamNumber(team)) {
      label.SetCaption("");
      continue;
    }
    const league::TeamRecord& t = league::Teams().LeagueTeams[team];
    label.SetCaption(PreviewTeamText(t, exhibition, overtimeLosses));
    label.SetBackColor(t.HomeForeColor);
    label.SetForeColor(t.HomeBackColor);
  }
  const int home = game.Team[2];
  ArenaLabel.SetCaption(league::IsTeamNumber(home) ? league::Trim(league::Teams().LeagueTeams[home].ArenaName.str())
                                                   : "");
  // Calling an empty std::function throws, so an unset hook gives a blank date instead.
  GameDateLabel.SetCaption(PreviewLinks().GameDate ? PreviewLinks().GameDate() : "");
  // The logos last; a logo that fails to load ends the filling, and a logo
  // not yet loaded stays hidden.
  for (int side = 1; side <= 2; ++side) {
    // Cleared before the checks below, so that a side without a usable logo does not keep the one
    // from an earlier activation.
    TeamImage[side].SetVisible(false);
    TeamImage[side].SetPicture("");
    const int team = game.Team[side];
    if (!league::IsTeamNumber(team)) continue;
    const std::string logo = MediaPicture(p.LogoFolder, league::Teams().LeagueTeams[team].LogoFile.str(), kTeamLogoRule);
    if (logo.empty()) continue;
    if (!ShowPicture(TeamImage[side], logo)) break;
    TeamImage[side].SetVisible(true);
  }
}

void QvUpcomingGamePreview::PlayNowCommand_Click() {
  // Set before hiding, since the caller reads the choice once the modal showing ends. Cancel only
  // hides and leaves the 0 stored on activation.
  league::Program().PreviewPlayChoice = 1;
  Hide();
}

void QvUpcomingGamePreview::OKCommand_Click() { Hide(); }

void ShowUpcomingGamePreview() {
  league::ProgramState& p = league::Program();
  p.PreviewPlayChoice = 0;
  if (p.SelectedGame < 1 || p.SelectedGame > league::ScheduleTables().ScheduleCount) return;
  QvUpcomingGamePreview window;
  window.Show(ui::vbModal);
}

}  // namespace gamescreen
